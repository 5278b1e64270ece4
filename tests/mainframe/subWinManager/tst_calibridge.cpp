// The pressure calibration bridge: its properties, test pattern, rectangle
// paths, page messages, saved offsets, mat checks, the test grid and the
// alignment cut against the simulated K9 cutter, the device relays with
// their warning boxes and dialogs, and the local custom materials.
#include "TestSupport.h"

#include "ProgramLanguage.h"

#include "CNCTool.h"
#include "Common.h"
#include "FileUtil.h"
#include "JxCommonDialog.h"
#include "JxConfigManager.h"
#include "JxLoopbackLink.h"
#include "JxWarningWidget.h"
#include "JxWindowHost.h"
#include "SimulatedMachine.h"
#include "SimulatedTaggedCutter.h"
#include "calibridge.h"
#include "device_manager.h"
#include "plt_manager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include <memory>

using testsupport::SimulatedMachine;
using testsupport::SimulatedTaggedCutter;

namespace {

const QString kK9 = QStringLiteral("M760");
const QString kK7 = QStringLiteral("M720");

void setMachine(const QString& model, bool connected, const QString& series = QStringLiteral("Velta Lumo"))
{
    Jxen::_Jx_DEVICE_DATA record = Common::Instance()->getCurrentDevice();
    record.type = model;
    record.series = series;
    record.isConnected = connected;
    Common::Instance()->setCurrentDeviceData(record);
}

STRUCT_BASE_PLATE_DATA generalMat(double width, double height, STRUCT_EDGE_DATA border, STRUCT_EDGE_DATA offsets = {})
{
    STRUCT_BASE_PLATE_DATA plate;
    plate.type = QStringLiteral("General");
    plate.width = width;
    plate.height = height;
    plate.border = border;
    plate.contentOffset = offsets;
    return plate;
}

QString cutConfigPath()
{
    return FileUtil::getAppdataDir() + QStringLiteral("/cutConfig.ini");
}

QVariantMap blade(int min, int max, int def)
{
    return {{"materialTypeId", 12},      {"materialId", 345},
            {"localizedName", "Vinyl"},  {"minCutPressure", min},
            {"maxCutPressure", max},     {"defaultCutTimes", 1},
            {"defaultCutPressure", def}, {"shapeAngleCompensation", 0.0},
            {"closureCompensation", 0.0}};
}

int commandsOf(const QByteArray& path, int radius, int passes)
{
    std::string text = path.toStdString();
    const std::string plt =
        CNCTool::getPLTString(text, CNCDeviceType(0), CNCToolType(3), radius, passes, false, 0, 0, {}, {}, true);
    return QString::fromStdString(plt).split(QLatin1Char(';'), Qt::SkipEmptyParts).size();
}

// Records the dialogs the bridge runs and answers each with a button id.
struct DialogScript {
    QStringList titles;
    QList<int> answers;  // ids to click, in order; none: closed unanswered

    void install()
    {
        CaliBridge::dialogRunner() = [this](QDialog* dialog) {
            auto* common = qobject_cast<Jxen::JxCommonDialog*>(dialog);
            titles << (common ? common->title() : QString());
            auto* group = dialog->findChild<QButtonGroup*>();
            if (!answers.isEmpty() && group)
                group->button(answers.takeFirst())->click();
        };
    }
};

QList<MakeWarningWidgetK7*> shownErrorBoxes()
{
    QList<MakeWarningWidgetK7*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<MakeWarningWidgetK7*>(widget); box && box->isVisible())
            boxes << box;
    }
    return boxes;
}

}  // namespace

class TestCaliBridge : public QObject {
    Q_OBJECT

    std::unique_ptr<SimulatedMachine> machine;
    std::shared_ptr<SimulatedTaggedCutter> cutter;
    std::unique_ptr<CaliBridge> bridge;
    DialogScript dialogs;
    std::function<void(QDialog*)> m_defaultRunner;
    QStringList hostCalls;
    qint64 clockMs = 0;

    QList<QByteArray> plainCommands() const
    {
        QList<QByteArray> out;
        for (const QByteArray& block : machine->receivedBlocks()) {
            if (!block.contains("TOVA"))
                out << block;
        }
        return out;
    }

    // What the program sent the machine so far has arrived: a marker sent
    // the same way after it has (the link keeps the order of the writes).
    bool sentSoFarArrived()
    {
        const QByteArray marker("LINK-MARK;");
        emit PLT_Manager::Instance()->sig_sendData(marker);
        return testsupport::waitUntil([&] { return machine->receivedBlocks().contains(marker); });
    }

private slots:
    void initTestCase()
    {
        m_defaultRunner = CaliBridge::dialogRunner();
        Common::Instance()->setBasePlateDataOfSeries(Common::Instance()->currentSeries(),
                                                     {generalMat(30, 30, {1, 1, 1, 1}, {0, 0.5, 0, 0.5})});
        setMachine(kK9, true);
        Jxen::DeviceManager& front = Jxen::DeviceManager::instance();
        front.setBackends({std::make_shared<Jxen::JxLoopbackBackend>()});
        machine = std::make_unique<SimulatedMachine>();
        cutter = SimulatedTaggedCutter::install(*machine, SimulatedTaggedCutter::factorySecrets());
        front.connectToDevice(machine->record(), false);
        QVERIFY(testsupport::waitUntil([&] { return front.isDeviceConnected(); }));
        PLT_Manager::Instance();

        JxWindowHost* host = JxWindowHost::instance();
        host->showDeviceConnectionViewOverHook = [this](QWidget*, bool flag) {
            hostCalls << QStringLiteral("connectionOverCalibration:%1").arg(flag);
        };
        host->openHelpCenterHook = [this] { hostCalls << QStringLiteral("helpCenter"); };
        host->makeBtnClickedHook = [this] { hostCalls << QStringLiteral("makeBtnClicked"); };
        host->plateToAlignHook = [this] { hostCalls << QStringLiteral("plateToAlign"); };
        CaliBridge::debounceClock() = [this] { return clockMs; };
    }

    void init()
    {
        QFile::remove(cutConfigPath());
        setMachine(kK9, true);
        Common::Instance()->m_isCalibration.store(true);
        Common::Instance()->setMetric(false);
        bridge = std::make_unique<CaliBridge>();
        dialogs = DialogScript();
        dialogs.install();
        hostCalls.clear();
        CaliBridge::resetDebounce();
        clockMs = 100000;
        // A fresh cutter: what it read and answered starts empty.
        cutter = SimulatedTaggedCutter::install(*machine, SimulatedTaggedCutter::factorySecrets());
        machine->clearRecording();
    }

    void cleanup()
    {
        bridge.reset();
        for (MakeWarningWidgetK7* box : shownErrorBoxes())
            delete box;
        Common::Instance()->m_isCalibration.store(false);
    }

    void startsWithItsDefaults()
    {
        QCOMPARE(bridge->subplateCode(), QStringLiteral("GeneralBasePlate"));
        QCOMPARE(bridge->operateList(), QStringList{"_ct_jc"});
        QVERIFY(!bridge->selectIndex().isValid());
        QVERIFY(!bridge->inMake() && !bridge->canNext() && !bridge->chcekingLoad() && !bridge->login()
                && !bridge->isAlign());
        QCOMPARE(bridge->currentLocale(), QString());
        // usable length of the series' General mat: 30 - (1 + 1 + 0.5 + 0.5)
        QCOMPARE(bridge->plateLength(), 27.0);
    }

    void testPatternHasNineSquaresRowByRow()
    {
        const QList<QByteArray> parts = bridge->cutPathParts();
        QCOMPARE(parts.size(), 9);
        QCOMPARE(parts[0], QByteArray("M330,330;L1330,330;L1330,1330;L330,1330;L330,330;"));
        QCOMPARE(parts[1], QByteArray("M1660,330;L2660,330;L2660,1330;L1660,1330;L1660,330;"));
        QCOMPARE(parts[4], QByteArray("M1660,1660;L2660,1660;L2660,2660;L1660,2660;L1660,1660;"));
        QCOMPARE(parts[8], QByteArray("M2990,2990;L3990,2990;L3990,3990;L2990,3990;L2990,2990;"));
    }

    void isAlignFromQmlNotifiesOnlyOnChange()
    {
        QSignalSpy changed(bridge.get(), &CaliBridge::isAlignChanged);
        QVERIFY(bridge->setProperty("isAlign", true));
        QVERIFY(bridge->setProperty("isAlign", true));
        QCOMPARE(changed.count(), 1);
        bridge->setAlign(true);
        bridge->setAlign(true);
        QCOMPARE(changed.count(), 3);
        // Setters notify also when the value stays.
        QSignalSpy next(bridge.get(), &CaliBridge::canNextChanged);
        bridge->setCanNext(false);
        bridge->setCanNext(false);
        QCOMPARE(next.count(), 2);
        bridge->setSelectIndex(QVariant());
        QCOMPARE(bridge->selectIndex().userType(), int(QMetaType::QVariantMap));
    }

    void loginFollowsTheFrame()
    {
        QSignalSpy changed(bridge.get(), &CaliBridge::loginChanged);
        emit JxWindowHost::instance()->accountLoggedIn();
        QVERIFY(bridge->login());
        emit JxWindowHost::instance()->accountLoggedOut();
        QVERIFY(!bridge->login());
        QCOMPARE(changed.count(), 2);
    }

    void buildRectML_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QString>("path");
        QTest::newRow("origin") << QRectF(0, 0, 2, 3) << "M0,0;L800,0;L800,1200;L0,1200;L0,0;";
        QTest::newRow("corner kept, truncated") << QRectF(1.5, 2.7, 1, 1) << "M1,2;L401,2;L401,402;L1,402;L1,2;";
        QTest::newRow("usable area of a 30.5 mat")
            << QRectF(0, 0, 28.5, 29.5) << "M0,0;L11400,0;L11400,11800;L0,11800;L0,0;";
        QTest::newRow("negative truncates toward zero")
            << QRectF(-1.5, 0, 0.001, 0) << "M-1,0;L-1,0;L-1,0;L-1,0;L-1,0;";
    }

    void buildRectML()
    {
        QFETCH(QRectF, rect);
        QFETCH(QString, path);
        QCOMPARE(CaliBridge::buildRectML(rect), path);
    }

    void sendToCanvas_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("data");
        QTest::newRow("id only") << R"({"id":"makeUnload"})"
                                 << "makeUnload"
                                 << "";
        QTest::newRow("id and data") << R"({"id":"restart","data":"x"})"
                                     << "restart"
                                     << "x";
        QTest::newRow("data object, no id") << R"({"data":{"a":1}})"
                                            << ""
                                            << "";
        QTest::newRow("not json") << "makeUnload"
                                  << ""
                                  << "";
        QTest::newRow("id not a string") << R"({"id":5})"
                                         << ""
                                         << "";
    }

    void sendToCanvas()
    {
        QFETCH(QString, message);
        QFETCH(QString, id);
        QFETCH(QString, data);
        QSignalSpy sent(bridge.get(), &CaliBridge::recvFromCali);
        bridge->sendToCanvas(message);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toString(), id);
        QCOMPARE(sent.at(0).at(1).toString(), data);
    }

    void clampPressure_data()
    {
        QTest::addColumn<int>("pressure");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("kept");
        QTest::newRow("inside") << 650 << 600 << 700 << 650;
        QTest::newRow("above max") << 710 << 600 << 700 << 700;
        QTest::newRow("below min") << 590 << 600 << 700 << 600;
        QTest::newRow("at min gives min") << 600 << 600 << 700 << 600;
        QTest::newRow("min above max, above max") << 750 << 800 << 700 << 700;
        QTest::newRow("min above max, below max") << 650 << 800 << 700 << 800;
    }

    void clampPressure()
    {
        QFETCH(int, pressure);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, kept);
        QCOMPARE(CaliBridge::clampPressure(pressure, min, max), kept);
    }

    void testGridAgainstTheCutter_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("def");
        QTest::addColumn<QList<int>>("pressures");
        QTest::newRow("600-700 / 650") << 600 << 700 << 650 << QList<int>{600, 605, 620, 635, 650, 665, 680, 695, 700};
        QTest::newRow("500-1000 / 520") << 500 << 1000 << 520
                                        << QList<int>{500, 500, 500, 505, 520, 535, 550, 565, 580};
    }

    void testGridAgainstTheCutter()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(int, def);
        QFETCH(QList<int>, pressures);
        bridge->initConnect();
        QSignalSpy started(bridge.get(), &CaliBridge::canStartCalirate);
        QSignalSpy finished(bridge.get(), &CaliBridge::caliFnish);
        bridge->start_cut(blade(min, max, def));
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.at(0).at(0).toBool(), true);

        // Every square has come through, one packet per acknowledgement.
        QVERIFY(testsupport::waitUntil([&] { return cutter->toolTexts().size() == 1; }));
        QCOMPARE(cutter->pressures(), pressures);
        QCOMPARE(cutter->badPackets(), 0);
        QVERIFY(bridge->caliPackets().isEmpty());
        const QByteArray text = cutter->toolTexts().first();
        QVERIFY(text.startsWith("IN;PU"));
        QVERIFY(text.endsWith("!PG;"));
        QCOMPARE(text.count("IN;"), 1);

        // Count, then the blade-tip adjustment, before the first packet.
        int expected = 0;
        for (const QByteArray& part : bridge->cutPathParts())
            expected += commandsOf(part, 20, 1);
        QCOMPARE(bridge->cutCount(), expected);
        const QList<QByteArray> blocks = machine->receivedBlocks();
        const int first = blocks.indexOf(QByteArray("SSSDDDTOTALCUT:") + QByteArray::number(expected) + ';');
        QVERIFY(first >= 0 && first + 2 < blocks.size());
        QCOMPARE(blocks[first + 1], QByteArray("SSSAJTKNFTIP;"));
        QVERIFY(blocks[first + 2].startsWith("SP" + QByteArray::number(pressures.first()) + ";TOVA"));

        QMap<int, int> offsets;
        for (int k = 0; k < 9; ++k)
            offsets.insert(k, -60 + 15 * k);
        QCOMPARE(bridge->pressOffsets(), offsets);
        // The cutter's progress reports end the cut.
        QVERIFY(testsupport::waitUntil([&] { return finished.count() >= 1; }));
        QVERIFY(bridge->cutFinished());
    }

    void testGridKeysOfTheMaterial_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::newRow("custom material uses id") << -29 << "cutConfig/-29_77";
        QTest::newRow("server material uses materialId") << 3 << "cutConfig/3_5";
    }

    void testGridKeysOfTheMaterial()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QVariantMap data = blade(600, 700, 650);
        data["materialTypeId"] = type;
        data["id"] = 77;
        data["materialId"] = 5;
        bridge->start_cut(data);
        bridge->save_cutPress(8);
        QSettings settings(cutConfigPath(), QSettings::IniFormat);
        QCOMPARE(settings.value(key).toInt(), 60);
    }

    void savedOffsetsRoundTrip()
    {
        QCOMPARE(bridge->load_cutPress(1, 2), 0);  // no file yet
        bridge->start_cut(blade(600, 700, 650));
        bridge->save_cutPress(0);
        QCOMPARE(bridge->load_cutPress(12, 345), -60);
        QCOMPARE(bridge->pressOffset(), -60);
        bridge->save_cutPress(4);
        QCOMPARE(bridge->load_cutPress(12, 345), 0);
        bridge->save_cutPress(6);  // "7" picked on the page
        QCOMPARE(bridge->load_cutPress(12, 345), 30);
        QCOMPARE(bridge->load_cutPress(1, 2), 0);
    }

    void savingBeforeAnyGridStoresNothing()
    {
        bridge->save_cutPress(3);
        QVERIFY(!QFile::exists(cutConfigPath())
                || QSettings(cutConfigPath(), QSettings::IniFormat).allKeys().isEmpty());
        QCOMPARE(bridge->pressOffset(), 0);
    }

    void gridWithoutMachineAsksForAConnection()
    {
        setMachine(kK9, false);
        QSignalSpy written(PLT_Manager::Instance(), &PLT_Manager::sig_sendData);
        QSignalSpy started(bridge.get(), &CaliBridge::canStartCalirate);
        bridge->start_cut(blade(600, 700, 650));
        QCOMPARE(hostCalls, QStringList{"connectionOverCalibration:0"});
        QCOMPARE(bridge->materialTypeId(), 0);
        QCOMPARE(bridge->cutCount(), 0);
        QVERIFY(bridge->caliPackets().isEmpty());
        QCOMPARE(written.count(), 0);
        QCOMPARE(started.count(), 0);
    }

    void alignCutOfTheUsableArea()
    {
        bridge->setPlateData(generalMat(30.5, 30.5, {1, 0.5, 1, 0.5}));
        bridge->initConnect();
        QSignalSpy started(bridge.get(), &CaliBridge::canStartCalirate);
        QVariantMap data{
            {"minCutPressure", 600}, {"maxCutPressure", 660}, {"defaultCutPressure", 650}, {"cutPressureOffset", 20}};
        bridge->start_Aligncut(data);
        QCOMPARE(started.count(), 1);
        QVERIFY(testsupport::waitUntil([&] { return cutter->toolTexts().size() == 1; }));

        const QByteArray path("M0,0;L11400,0;L11400,11800;L0,11800;L0,0;");
        const int count = commandsOf(path, 20, 1) + 2;  // with "IN" and "!PG"
        QCOMPARE(bridge->cutCount(), count);
        const QList<QByteArray> plain = plainCommands();
        const int first = plain.indexOf(QByteArray("SSSDDDTOTALCUT:") + QByteArray::number(count) + ';');
        QVERIFY(first >= 0);
        QCOMPARE(plain.mid(first + 1, 2), (QList<QByteArray>{"SP660;", "SSSAJTKNFTIP;"}));
        // The whole rectangle reached the cutter, also when longer than one packet.
        std::string text = path.toStdString();
        const std::string plt =
            CNCTool::getPLTString(text, CNCDeviceType(0), CNCToolType(3), 20, 1, false, 0, 0, {}, {}, true);
        // (a packet of an earlier test may still arrive in front of it)
        QVERIFY(cutter->toolTexts().last().endsWith(QByteArray("IN;") + QByteArray::fromStdString(plt) + "!PG;"));
        QVERIFY(bridge->caliPackets().isEmpty());
    }

    void longAlignTextIsQueued()
    {
        // A long mat with ten passes' worth of radius arcs: many packets.
        bridge->setPlateData(generalMat(300, 300, {}));
        QVariantMap data{{"minCutPressure", 0}, {"maxCutPressure", 1000},        {"defaultCutPressure", 500},
                         {"toolRadius", 400},   {"shapeAngleCompensation", 5.0}, {"closureCompensation", 5.0}};
        // Silence: nothing is acknowledged, so the queue stays.
        cutter->queueAnswers({QByteArray()});
        bridge->start_Aligncut(data);
        const int total = PLT_Manager::Instance()
                              ->getPltData(QStringLiteral("TOVA"),
                                           QStringLiteral("IN;") + QString::fromStdString([&] {
                                               std::string text =
                                                   CaliBridge::buildRectML(QRectF(0, 0, 300, 300)).toStdString();
                                               return CNCTool::getPLTString(text, CNCDeviceType(0), CNCToolType(3), 400,
                                                                            1, false, 5, 5, {}, {}, true);
                                           }()) + QStringLiteral("!PG;"))
                              .size();
        QVERIFY2(total >= 2, "the rectangle's text should need several packets");
        QCOMPARE(bridge->caliPackets().size(), total - 1);
        // The cutter's next request takes the following packet.
        QSignalSpy written(PLT_Manager::Instance(), &PLT_Manager::sig_sendData);
        bridge->sendNextCali();
        QCOMPARE(bridge->caliPackets().size(), total - 2);
        QCOMPARE(written.count(), 1);
    }

    void matCheck_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("align");
        QTest::addColumn<bool>("fromMake");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("call");
        QTest::newRow("K9 outside align") << kK9 << false << false << QByteArray("SSSSTART:10800,1;") << "";
        QTest::newRow("K7 outside align") << kK7 << false << false << QByteArray("SSSSTART:27,1;") << "";
        QTest::newRow("argument ignored outside align")
            << kK9 << false << true << QByteArray("SSSSTART:10800,1;") << "";
        QTest::newRow("align from make") << kK9 << true << true << QByteArray() << "plateToAlign";
        QTest::newRow("align on K7") << kK7 << true << false << QByteArray() << "";
        // 30 x 30 mat, borders 1: width 28 cm in points, length in units.
        QTest::newRow("align on K9") << kK9 << true << false << QByteArray("SSSSTART:11200,794;") << "";
    }

    void matCheck()
    {
        QFETCH(QString, model);
        QFETCH(bool, align);
        QFETCH(bool, fromMake);
        QFETCH(QByteArray, sent);
        QFETCH(QString, call);
        setMachine(model, true);
        if (align)
            bridge->setPlateData(generalMat(30, 30, {1, 1, 1, 1}));
        bridge->checkedPlate(fromMake);
        if (sent.isEmpty()) {
            QCoreApplication::processEvents();
            for (const QByteArray& block : machine->receivedBlocks())
                QVERIFY2(!block.startsWith("SSSSTART:"), block.constData());
        } else {
            QTRY_VERIFY(machine->receivedBlocks().contains(sent));
        }
        QCOMPARE(hostCalls, call.isEmpty() ? QStringList() : QStringList{call});
    }

    void alignMatCheckOnlyForGeneralMats()
    {
        STRUCT_BASE_PLATE_DATA card = generalMat(30, 30, {1, 1, 1, 1});
        card.type = QStringLiteral("Card");
        bridge->setPlateData(card);
        bridge->checkedPlate(false);
        QCoreApplication::processEvents();
        for (const QByteArray& block : machine->receivedBlocks())
            QVERIFY2(!block.startsWith("SSSSTART:"), block.constData());
    }

    void progressAndFinish_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("finishes");
        QTest::addColumn<bool>("finished");
        QTest::newRow("99.9 truncates to 99") << "rate:99.9" << 0 << false;
        QTest::newRow("100") << "rate:100" << 1 << true;
        QTest::newRow("job end") << "end:1" << 1 << true;
        QTest::newRow("stage end") << "end:0" << 0 << false;
    }

    void progressAndFinish()
    {
        QFETCH(QString, event);
        QFETCH(int, finishes);
        QFETCH(bool, finished);
        bridge->initConnect();
        bridge->initConnect();  // not doubled
        QSignalSpy done(bridge.get(), &CaliBridge::caliFnish);
        const QString value = event.section(QLatin1Char(':'), 1);
        if (event.startsWith(QLatin1String("rate")))
            emit Jxen::DeviceManager::instance().sig_updateCutCurrRateK8(value.toFloat(), false);
        else
            emit PLT_Manager::Instance()->sig_cutFinish(value == QLatin1String("1"), false);
        QCOMPARE(done.count(), finishes);
        QCOMPARE(bridge->cutFinished(), finished);
    }

    void relaysStopAfterClear()
    {
        bridge->initConnect();
        bridge->setInMake(true);
        bridge->setCanNext(true);
        bridge->setAlign(true);
        QSignalSpy inMake(bridge.get(), &CaliBridge::inMakeChanged);
        QSignalSpy next(bridge.get(), &CaliBridge::canNextChanged);
        bridge->clear();
        QVERIFY(!bridge->inMake() && !bridge->canNext() && !bridge->isAlign());
        QCOMPARE(inMake.count() + next.count(), 0);  // cleared without notice
        QSignalSpy done(bridge.get(), &CaliBridge::caliFnish);
        emit PLT_Manager::Instance()->sig_cutFinish(true, false);
        QCOMPARE(done.count(), 0);
    }

    void matCheckState()
    {
        bridge->initConnect();
        QSignalSpy next(bridge.get(), &CaliBridge::canNextChanged);
        emit Jxen::DeviceManager::instance().sig_materialChecking(false, false);
        QVERIFY(bridge->chcekingLoad());
        QVERIFY(!bridge->canNext());
        emit Jxen::DeviceManager::instance().sig_materialChecking(true, false);
        QVERIFY(!bridge->chcekingLoad());
        QVERIFY(bridge->canNext());
        QCOMPARE(next.count(), 1);
        // The cutter's own mat check reply goes the same way.
        bridge->setCanNext(false);
        bridge->checkedPlate();
        QTRY_VERIFY(bridge->canNext());
    }

    void connectionDebounce_data()
    {
        QTest::addColumn<int>("later");
        QTest::addColumn<int>("handled");
        QTest::newRow("999 ms later ignored") << 999 << 1;
        QTest::newRow("1000 ms later handled") << 1000 << 2;
    }

    void connectionDebounce()
    {
        QFETCH(int, later);
        QFETCH(int, handled);
        QSignalSpy on(bridge.get(), &CaliBridge::connectOnCuting);
        Jxen::_Jx_DEVICE_DATA record;
        bridge->slot_connectStateChanged(record, true);
        clockMs += later;
        bridge->slot_connectStateChanged(record, true);
        QCOMPARE(on.count(), handled);
        QVERIFY(dialogs.titles.isEmpty());
    }

    void connectionIgnoredOutsideCalibration()
    {
        Common::Instance()->m_isCalibration.store(false);
        QSignalSpy off(bridge.get(), &CaliBridge::disconnectOnCuting);
        bridge->slot_connectStateChanged(Jxen::_Jx_DEVICE_DATA(), false);
        QCOMPARE(off.count(), 0);
        QVERIFY(dialogs.titles.isEmpty());
    }

    void connectionWarnings_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<bool>("cutFinished");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("empty series counts as supported") << "" << true << false << QStringList();
        QTest::newRow("supported, disconnect") << "Velta Lumo" << false << false << QStringList{"cut_DeviceDisconnect"};
        QTest::newRow("supported, disconnect after finish") << "Velta Lumo" << false << true << QStringList();
        QTest::newRow("other series, connect")
            << "Velta Orna" << true << false << QStringList{"cut_incompatible_calibration_title"};
        QTest::newRow("other series, disconnect: warning first")
            << "Velta Pivo" << false << false
            << QStringList{"cut_DeviceDisconnect", "cut_incompatible_calibration_title"};
    }

    void connectionWarnings()
    {
        QFETCH(QString, series);
        QFETCH(bool, connected);
        QFETCH(bool, cutFinished);
        QFETCH(QStringList, titles);
        if (cutFinished)
            bridge->slot_cutCurrRate(100);
        QSignalSpy off(bridge.get(), &CaliBridge::disconnectOnCuting);
        QSignalSpy on(bridge.get(), &CaliBridge::connectOnCuting);
        Jxen::_Jx_DEVICE_DATA record;
        record.series = series;
        bridge->slot_connectStateChanged(record, connected);
        QCOMPARE(on.count(), connected ? 1 : 0);
        QCOMPARE(off.count(), connected ? 0 : 1);
        QCOMPARE(dialogs.titles, titles);
    }

    void queuedConnectionChangeReachesTheBridge()
    {
        bridge->initConnect();
        QSignalSpy on(bridge.get(), &CaliBridge::connectOnCuting);
        Jxen::_Jx_DEVICE_DATA record;
        emit Jxen::DeviceManager::instance().sig_connectStateChanged(record, true, false, true, false);
        QCOMPARE(on.count(), 0);  // queued
        QTRY_COMPARE(on.count(), 1);
    }

    void errorBoxes_data()
    {
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("metric");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("ok");
        QTest::newRow("length in cm") << "Length" << false << "cut_make_checking_fail2"
                                      << "cut_MatLengthError" << 176 << "cut_I_know";
        QTest::newRow("X motor") << "X_Motor" << false << "cut_cutError_title"
                                 << "cut_XaxisError" << 152 << "cut_I_know";
        QTest::newRow("Y motor") << "Y_Motor" << false << "cut_cutError_title"
                                 << "cut_YaxisError" << 152 << "cut_I_know";
        QTest::newRow("middle sensor") << "M_Sensor" << false << "cut_Material_Error"
                                       << "cut_centerError" << 152 << "cut_Confirm";
        QTest::newRow("side sensors") << "L&R_Sensor" << false << "cut_Material_Error"
                                      << "cut_leftRightError" << 152 << "cut_Confirm";
        QTest::newRow("X limit") << "X_PLimit" << false << "cut_cutError_title"
                                 << "cut_XthanError" << 152 << "cut_I_know";
        QTest::newRow("unknown") << "Scan_Mrk_Err" << false << ""
                                 << "" << 0 << "";
    }

    void errorBoxes()
    {
        QFETCH(QString, error);
        QFETCH(bool, metric);
        QFETCH(QString, title);
        QFETCH(QString, content);
        QFETCH(int, height);
        QFETCH(QString, ok);
        Common::Instance()->setMetric(metric);
        bridge->setChcekingLoad(true);
        bridge->slot_readyPaperSuccess(error);
        QVERIFY(!bridge->chcekingLoad());
        const QList<MakeWarningWidgetK7*> boxes = shownErrorBoxes();
        if (title.isEmpty()) {
            QVERIFY(boxes.isEmpty());
            return;
        }
        QCOMPARE(boxes.size(), 1);
        MakeWarningWidgetK7* box = boxes.first();
        QCOMPARE(box->title(), title);
        QVERIFY(box->warnContent().startsWith(content));
        QCOMPARE(box->innerFrame()->minimumHeight(), height);
        QCOMPARE(box->okButton()->text(), ok);
        // OK checks the mat again on K9.
        machine->clearRecording();
        box->okButton()->click();
        QTRY_VERIFY(machine->receivedBlocks().contains("SSSSTART:10800,1;"));
        QTRY_VERIFY(shownErrorBoxes().isEmpty());
    }

    // The size in the program's language: its decimal sign, one form of size.
    void lengthErrorNamesTheMatSize_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("inch");
        QTest::addColumn<QString>("size");
        QTest::newRow("cm") << "en_US" << false << "28.48 × 28.48 cut_cm";
        QTest::newRow("inch") << "en_US" << true << "11.21 × 11.21 cut_inch";
        QTest::newRow("cm, German") << "de_DE" << false << "28,48 × 28,48 cut_cm";
    }

    void lengthErrorNamesTheMatSize()
    {
        QFETCH(QString, locale);
        QFETCH(bool, inch);
        QFETCH(QString, size);
        Common::Instance()->setMetric(inch);
        bridge->setPlateData(generalMat(30.48, 30.48, {1, 1, 1, 1}));
        QLocale::setDefault(QLocale(locale));
        const QString shown = bridge->matSizeText();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(shown, size);
    }

    void exitDialogBranches_data()
    {
        QTest::addColumn<bool>("align");
        QTest::addColumn<bool>("inMake");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("ejected");
        QTest::addColumn<bool>("restart");
        QTest::newRow("calibration, not from make: eject") << false << false << 1 << "cut_Prompt" << true << false;
        QTest::newRow("calibration from make: back to making") << false << true << 1 << "cut_Prompt" << false << true;
        QTest::newRow("continue") << false << true << 2 << "cut_Prompt" << false << false;
        QTest::newRow("alignment") << true << false << 1 << "cut_skipAlign_title" << false << false;
    }

    void exitDialogBranches()
    {
        QFETCH(bool, align);
        QFETCH(bool, inMake);
        QFETCH(int, answer);
        QFETCH(QString, title);
        QFETCH(bool, ejected);
        QFETCH(bool, restart);
        bridge->setAlign(align);
        bridge->setInMake(inMake);
        Jxen::JxConfigManager::instance()->setPrinterThenCut(true);
        QSignalSpy sent(bridge.get(), &CaliBridge::recvFromCali);
        QSignalSpy closed(bridge.get(), &CaliBridge::closeFromAlign);
        dialogs.answers = {answer};
        bridge->showExitCalibration();
        QCOMPARE(dialogs.titles, QStringList{title});
        QVERIFY(sentSoFarArrived());
        QCOMPARE(machine->receivedBlocks().contains("SSSUPLOAD;"), ejected);
        QCOMPARE(sent.count(), restart ? 1 : 0);
        if (restart)
            QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("restart"));
        QCOMPARE(closed.count(), align && answer == 1 ? 1 : 0);
        QCOMPARE(Jxen::JxConfigManager::instance()->isPrinterThenCut(), !(align && answer == 1));
    }

    void incompatibleMachineChoices_data()
    {
        QTest::addColumn<bool>("inMake");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("closed");
        QTest::newRow("reconnect") << false << 2 << QStringList{"connectionOverCalibration:0"} << false;
        QTest::newRow("reconnect from the make flow")
            << true << 2 << QStringList{"connectionOverCalibration:1"} << false;
        QTest::newRow("exit closes the calibration") << false << 1 << QStringList() << true;
    }

    void incompatibleMachineChoices()
    {
        QFETCH(bool, inMake);
        QFETCH(int, answer);
        QFETCH(QStringList, calls);
        QFETCH(bool, closed);
        bridge->setInMake(inMake);
        dialogs.answers = {answer};
        Jxen::_Jx_DEVICE_DATA record;
        record.series = QStringLiteral("Velta Orna");
        record.type = QStringLiteral("M720");
        bridge->showConectIncompatible(record, true);
        QCOMPARE(dialogs.titles, QStringList{"cut_incompatible_calibration_title"});
        QCOMPARE(hostCalls, calls);
        QCOMPARE(Common::Instance()->m_isCalibration.load(), !closed);
    }

    void disconnectionCancelAsksToExit()
    {
        dialogs.answers = {1, 2};  // cancel the warning, then continue
        bridge->showConnectWarnView();
        QCOMPARE(dialogs.titles, (QStringList{"cut_DeviceDisconnect", "cut_Prompt"}));
        dialogs.titles.clear();
        dialogs.answers = {2};  // reconnect over the calibration
        bridge->showConnectWarnView();
        QCOMPARE(hostCalls, QStringList{"connectionOverCalibration:0"});
    }

    // A dialog shown the program's way stays open without a local event
    // loop: the call comes back at once, the choice follows the click, and
    // the bridge going meanwhile takes the dialog with it, its choice running
    // nothing.
    void dialogsDoNotWaitForTheirAnswer()
    {
        CaliBridge::dialogRunner() = m_defaultRunner;
        bridge->showExitCalibration();
        QCOMPARE(bridge->openDialogs().size(), 1);
        QPointer<QDialog> dialog = bridge->openDialogs().first();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        dialog->findChild<QButtonGroup*>()->button(2)->click();  // continue
        QVERIFY(!dialog->isVisible());
        QTRY_VERIFY(!dialog);
        QVERIFY(bridge->openDialogs().isEmpty());

        QSignalSpy sent(bridge.get(), &CaliBridge::recvFromCali);
        bridge->setInMake(true);
        bool gone = false;
        QTimer::singleShot(0, [&] {
            dialog = bridge->openDialogs().value(0);
            bridge.reset();
            if (dialog)
                dialog->findChild<QButtonGroup*>()->button(1)->click();  // exit
            gone = true;
        });
        bridge->showExitCalibration();
        QVERIFY(bridge);
        QVERIFY(testsupport::waitUntil([&] { return gone; }));
        QVERIFY(!dialog);
        QCOMPARE(sent.count(), 0);
        QVERIFY(Common::Instance()->m_isCalibration.load());
        bridge = std::make_unique<CaliBridge>();
    }

    void navigation()
    {
        QSignalSpy height(bridge.get(), &CaliBridge::qmlHeightChanged);
        bridge->onQmlHeightChanged(548);
        QCOMPARE(height.at(0).at(0).toInt(), 548);
        bridge->openHelpCenter();
        bridge->returnPadSetting();
        QCOMPARE(hostCalls, (QStringList{"helpCenter", "makeBtnClicked"}));
        QTRY_VERIFY(machine->receivedBlocks().contains("SSSUPLOAD;"));

        Jxen::JxConfigManager::instance()->setPressCalibration(true);
        QSignalSpy sent(bridge.get(), &CaliBridge::recvFromCali);
        bridge->returnMake(false);  // not from make: nothing
        QCOMPARE(sent.count(), 0);
        bridge->setInMake(true);
        bridge->returnMake(true);
        QCOMPARE(sent.count(), 1);
        QVERIFY(!Jxen::JxConfigManager::instance()->isPressCalibration());

        bridge->setInMake(true);
        bridge->setCanNext(true);
        QSignalSpy next(bridge.get(), &CaliBridge::canNextChanged);
        bridge->initAlign();
        QVERIFY(!bridge->inMake() && !bridge->canNext());
        QCOMPARE(next.count(), 1);
        QVERIFY(bridge->selectIndex().toMap().isEmpty());
    }

    void alignNeedsAConnectedMachine()
    {
        QSignalSpy pre(bridge.get(), &CaliBridge::enterAlignPre);
        bridge->setAlign(true);
        bridge->checkDeviceConnectInAlign(true);
        QCOMPARE(pre.count(), 1);
        QCOMPARE(hostCalls, QStringList{"plateToAlign"});
        setMachine(kK9, false);
        bridge->checkDeviceConnectInAlign(true);
        QCOMPARE(pre.count(), 1);
    }

    void cutStopSendsThePausePacketEachTime()
    {
        bridge->cutStop();
        bridge->cutStop();
        QVERIFY(testsupport::waitUntil([&] { return cutter->jobCommands().size() == 2; }));
        QCOMPARE(cutter->jobCommands(), (QList<QByteArray>{"SSSPAUSE", "SSSPAUSE"}));
    }

    void localCustomMaterials_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("custom ones kept")
            << kK9 << QByteArray(R"([{"materialTypeId":-29,"id":5},{"materialTypeId":3}])")
            << QByteArray(R"([{"id":5,"materialTypeId":-29}])");
        QTest::newRow("top-level object") << kK9 << QByteArray(R"({"materialTypeId":-29})") << QByteArray("[]");
        QTest::newRow("malformed") << kK9 << QByteArray("[{") << QByteArray("[]");
        QTest::newRow("missing file") << kK9 << QByteArray() << QByteArray("[]");
        QTest::newRow("model code with a path")
            << QStringLiteral("x/../../M760") << QByteArray(R"([{"materialTypeId":-29}])") << QByteArray("[]");
    }

    void localCustomMaterials()
    {
        QFETCH(QString, model);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, expected);
        const QString dir = FileUtil::getAppdataDir() + QStringLiteral("/material");
        QDir().mkpath(dir);
        const QString file = dir + QStringLiteral("/customMater_%1_.json").arg(kK9);
        QFile::remove(file);
        if (!content.isEmpty()) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        // "x/../../M760" would name <app data>/M760_.json: only the refusal
        // keeps that file out.
        if (model.contains(QLatin1String(".."))) {
            QDir().mkpath(dir + QStringLiteral("/customMater_x"));
            QFile out(FileUtil::getAppdataDir() + QStringLiteral("/M760_.json"));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(R"([{"materialTypeId":-29}])");
        }
        setMachine(model, true);
        const QVariantMap result = bridge->getLocalCustomMaterials().toMap();
        QCOMPARE(QJsonDocument::fromVariant(result.value("data")).toJson(QJsonDocument::Compact), expected);
    }

    // The machine's material bundled with the program, shaped as one group
    // of the server's list; nothing for a machine of no known family.
    void bundledMaterialsOfTheMachine()
    {
        setMachine(kK9, true);
        const QVariantList groups = bridge->getBundledMaterials().toMap().value("data").toList();
        QCOMPARE(groups.size(), 1);
        const QVariantMap group = groups.first().toMap();
        const QVariantList materials = group.value("sourceMaterialVOList").toList();
        QCOMPARE(materials.size(), 1);
        QCOMPARE(group.value("materialTypeId"), materials.first().toMap().value("materialTypeId"));
        QVERIFY(!materials.first().toMap().value("supportKnifeConfigList").toList().isEmpty());

        setMachine(QStringLiteral("X1"), true);
        QVERIFY(bridge->getBundledMaterials().toMap().value("data").toList().isEmpty());
    }

    // The bundled material is named in the program's language, as the
    // server's catalogue names its materials; the rest of it as it is kept.
    void bundledMaterialIsNamedInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("en") << "en"
                            << "Vinyl";
        QTest::newRow("zh") << "zh" << QString::fromUtf8("乙烯基");
        QTest::newRow("de") << "de"
                            << "Vinylfolie";
        QTest::newRow("ru") << "ru" << QString::fromUtf8("Винил");
    }
    void bundledMaterialIsNamedInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        testsupport::ProgramLanguage shown(language);
        QVERIFY(shown.loaded());
        setMachine(kK9, true);
        const QVariantMap group = bridge->getBundledMaterials().toMap().value("data").toList().value(0).toMap();
        const QVariantMap material = group.value("sourceMaterialVOList").toList().value(0).toMap();
        QCOMPARE(group.value("localizedMaterialType").toString(), name);
        QCOMPARE(material.value("localizedName").toString(), name);
        QCOMPARE(material.value("localizedMaterialType").toString(), name);
        QCOMPARE(material.value("id").toInt(), 52);
        QCOMPARE(material.value("supportKnifeConfigList").toList().value(0).toMap().value("knifeName").toString(),
                 QStringLiteral("cut_fine_blade"));
    }
};

DORVIK_TEST_MAIN(TestCaliBridge)
#include "tst_calibridge.moc"
