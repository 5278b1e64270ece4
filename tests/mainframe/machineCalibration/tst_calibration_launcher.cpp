// The calibration entry: which calibration opens for which cutter, the
// not-supported warning, and what the window's exits give back.

#include "TestSupport.h"

#include "CalibrationFixture.h"
#include "jxcalibrationlauncher.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTranslator>

using namespace calibrationtest;

namespace {

// Fills the not-supported text so that its two arguments can be read.
class ArgumentTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        if (QLatin1String(source) == QLatin1String("cut_calibration_supported"))
            return QStringLiteral("%1 | %2");
        return QString();
    }
};

struct LauncherFixture {
    std::shared_ptr<RecordingFront> front = std::make_shared<RecordingFront>();
    QWidget frame;
    JxCalibrationLauncher launcher;
    QStringList hooks;

    LauncherFixture()
    {
        setCalibrationDeviceFront(front);
        frame.resize(1000, 700);
        frame.show();
        JxCalibrationLauncher::Hooks& h = launcher.hooks();
        h.showDeviceConnectionView = [this] { hooks << QStringLiteral("connectionView"); };
        h.showPressCalibration = [this] { hooks << QStringLiteral("pressCalibration"); };
        h.connectAdapterK7 = [this](bool connect) { hooks << QStringLiteral("connectAdapterK7:%1").arg(connect); };
        h.closeSettingDialog = [this] { hooks << QStringLiteral("closeSettingDialog"); };
        h.centralFrame = [this] { return &frame; };
    }
    ~LauncherFixture()
    {
        delete launcher.calibrationWindow();
        setCalibrationDeviceFront(nullptr);
    }
};

}  // namespace

class TestCalibrationLauncher : public QObject {
    Q_OBJECT
private slots:
    void withoutACutterTheConnectionViewOpens()
    {
        LauncherFixture f;
        Common::Instance()->setCurrentDeviceData(k7(false));
        f.launcher.showMachineCalibraView(MachCal_CuttingTool, false);
        QCOMPARE(f.hooks, QStringList{"connectionView"});
        QVERIFY(f.launcher.isWaitingForMachine());
        QCOMPARE(f.launcher.lastType(), 0);
        QVERIFY(!f.launcher.calibrationWindow());
    }

    void pressureCalibrationOnK9()
    {
        LauncherFixture f;
        Common::Instance()->setCurrentDeviceData(machine(QStringLiteral("M760"), QStringLiteral("Velta Lumo"), true));
        f.launcher.showMachineCalibraView(MachCal_Pressure, false);
        QCOMPARE(f.hooks, QStringList{"pressCalibration"});
        QVERIFY(!f.launcher.warningBox());
    }

    void unsupportedCutterIsNamed_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("content");
        QTest::newRow("pressure on a K8") << 2 << "M74"
                                          << "Velta Pivo"
                                          << "M74 | M760";
        QTest::newRow("blade on a K9") << 0 << "M760"
                                       << "Velta Lumo"
                                       << "M760 | M720/M72/M74";
    }
    void unsupportedCutterIsNamed()
    {
        QFETCH(int, type);
        QFETCH(QString, model);
        QFETCH(QString, series);
        QFETCH(QString, content);
        ArgumentTranslator translator;
        QCoreApplication::installTranslator(&translator);
        LauncherFixture f;
        Common::Instance()->setCurrentDeviceData(machine(model, series, true));
        f.launcher.showMachineCalibraView(Type_MachCal(type), false);
        QCoreApplication::removeTranslator(&translator);
        QPointer<JxCalibraWarningWidget> box = f.launcher.warningBox();
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), &f.frame);
        QCOMPARE(box->size(), f.frame.size());
        QCOMPARE(box->contentLabel()->text(), content);
        QCOMPARE(box->messageFrame()->minimumSize(), QSize(480, 152));
        QVERIFY(!f.launcher.calibrationWindow());
        box->enterButton()->click();
        QCOMPARE(f.hooks, QStringList{"connectionView"});
    }

    void windowOpensOverTheCentralFrame()
    {
        LauncherFixture f;
        Common::Instance()->setCurrentDeviceData(k7());
        f.launcher.showMachineCalibraView(MachCal_PrintCutK7, true);
        QPointer<JxMachineCalibration> window = f.launcher.calibrationWindow();
        QVERIFY(window);
        QCOMPARE(window->parentWidget(), &f.frame);
        QCOMPARE(window->geometry(), f.frame.rect());
        QVERIFY(window->isVisible());
        QCOMPARE(window->calibraStack()->currentIndex(), 1);
        QCOMPARE(window->device().type, QStringLiteral("M720"));
        QCOMPARE(window->kbFinishButton()->text(), QStringLiteral("cut_ReturnToProject"));
        QCOMPARE(f.hooks, QStringList{"connectAdapterK7:0"});
        QVERIFY(!f.launcher.isWaitingForMachine());

        emit window->sig_exitCalibra();
        QCOMPARE(f.hooks, (QStringList{"connectAdapterK7:0", "closeSettingDialog", "connectAdapterK7:1"}));
        QTRY_VERIFY(window.isNull());
    }

    void returningToTheSettingsReleasesTheMat_data()
    {
        QTest::addColumn<bool>("k8Cutter");
        QTest::addColumn<QString>("command");
        QTest::newRow("K7 asks the feed switch") << false << "readFeedPaperSwitchState";
        QTest::newRow("K8 unloads") << true << "execCommand:3";
    }
    void returningToTheSettingsReleasesTheMat()
    {
        QFETCH(bool, k8Cutter);
        QFETCH(QString, command);
        LauncherFixture f;
        Common::Instance()->setCurrentDeviceData(k8Cutter ? k8() : k7());
        f.launcher.showMachineCalibraView(k8Cutter ? MachCal_PrintCutK8 : MachCal_CuttingTool, false);
        QPointer<JxMachineCalibration> window = f.launcher.calibrationWindow();
        QVERIFY(window);
        f.front->calls.clear();
        emit window->sig_showDeviceConnectView();
        emit window->sig_returnSettingView();
        QCOMPARE(f.hooks, (QStringList{"connectAdapterK7:0", "connectionView", "connectAdapterK7:1"}));
        QVERIFY(f.front->calls.contains(command));
        QTRY_VERIFY(window.isNull());
    }
};

DORVIK_TEST_MAIN(TestCalibrationLauncher)
#include "tst_calibration_launcher.moc"
