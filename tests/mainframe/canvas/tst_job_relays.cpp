// The canvas manager's relays of the make page's job to the web main page,
// and its handling of a change of the current machine.

#include "PictureData.h"
#include "TestSupport.h"
#include "TrackRecorder.h"

#include "Common.h"
#include "CutReportContext.h"
#include "FileUtil.h"
#include "JxCanvasMgr.h"
#include "JxConfigManager.h"
#include "JxTrack.h"
#include "fake_design.h"
#include "jxSubWinManager.h"
#include "main_window_fixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

QString pictureOf(const QImage& image)
{
    return testsupport::pngDataUrl(image);
}

QJsonObject objectOf(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

Jxen::_Jx_DEVICE_DATA machine(const QString& model, const QString& series, bool connected = false)
{
    Jxen::_Jx_DEVICE_DATA d;
    d.type = model;
    d.series = series;
    d.name = model + QStringLiteral(" name");
    d.isConnected = connected;
    return d;
}

QString paperFile()
{
    return QDir(FileUtil::getAppdataDir()).filePath(QStringLiteral("recently used/paper/last_paper_seralize.dat"));
}

void writePaperFile()
{
    QDir().mkpath(QFileInfo(paperFile()).absolutePath());
    QFile file(paperFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("3");
}

using Relay = std::function<void(JxCanvasMgr&)>;

}  // namespace

Q_DECLARE_METATYPE(Relay)

class TestJobRelays : public QObject {
    Q_OBJECT

    canvasfix::MainWindowFixture fixture;
    std::unique_ptr<JxMainWindow>& window = fixture.window;
    canvasfix::FakeDesign design;
    std::unique_ptr<JxCanvasMgr> mgr;
    QStringList services;

    QStringList sent(const QSignalSpy& spy) const
    {
        QStringList out;
        for (const auto& call : spy) {
            if (call.at(0).toString() == QLatin1String("MainPage"))
                out << call.at(1).toString();
        }
        return out;
    }

private slots:
    void initTestCase() { fixture.start(); }
    void cleanupTestCase()
    {
        mgr.reset();
        fixture.stop();
    }

    void init()
    {
        design = canvasfix::FakeDesign();
        services.clear();
        mgr.reset(new JxCanvasMgr);
        mgr->setDesignSource(&design);
        mgr->setMainWindow(window.get());
        JxCanvasMgr::AppServices s;
        s.setUserCentreDevice = [this](const Jxen::_Jx_DEVICE_DATA& d, bool rebuild) {
            services << QStringLiteral("setCurrentDevice:%1,%2").arg(d.type).arg(rebuild);
        };
        s.restartToApplyMachineSwitch = [this] { services << QStringLiteral("restart"); };
        s.notifyDeviceChange = [this] { services << QStringLiteral("notify"); };
        mgr->setAppServices(s);
    }

    // ---- machine change (the first change of the process comes first)

    void firstChangeOfTheRunKeepsThePaperFile()
    {
        writePaperFile();
        mgr->slot_deviceChange(machine(QStringLiteral("M760"), QStringLiteral("Series A")));
        QCOMPARE(QFileInfo(paperFile()).size(), qint64(1));
        mgr->slot_deviceChange(machine(QStringLiteral("M760"), QStringLiteral("Series A")));
        QCOMPARE(QFileInfo(paperFile()).size(), qint64(1));
    }

    void seriesChangeEmptiesThePaperFile()
    {
        writePaperFile();
        QTest::ignoreMessage(QtDebugMsg, "设备变化: 上次 = \"Series A\"  这次 = \"Series B\"");
        mgr->slot_deviceChange(machine(QStringLiteral("M74"), QStringLiteral("Series B")));
        QVERIFY(QFileInfo::exists(paperFile()));
        QCOMPARE(QFileInfo(paperFile()).size(), qint64(0));
        // A missing folder is created.
        QVERIFY(QDir(QFileInfo(paperFile()).absolutePath()).removeRecursively());
        mgr->slot_deviceChange(machine(QStringLiteral("M760"), QStringLiteral("Series A")));
        QVERIFY(QFileInfo::exists(paperFile()));
    }

    void machineChangeUpdatesStateAndNotifiesOrRestarts_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("last");
        QTest::newRow("widget editor model") << "M760"
                                             << "notify";
        QTest::newRow("Z5 restarts into the QML editor") << "Z5"
                                                         << "restart";
    }
    void machineChangeUpdatesStateAndNotifiesOrRestarts()
    {
        QFETCH(QString, model);
        QFETCH(QString, last);
        testsupport::TrackRecorder::clear();
        mgr->slot_deviceChange(machine(model, QStringLiteral("Series A")));
        QCOMPARE(services, (QStringList{QStringLiteral("setCurrentDevice:%1,1").arg(model), last}));
        QCOMPARE(design.calls, QStringList{QStringLiteral("deviceChange:") + model});
        QCOMPARE(Common::Instance()->getCurrentDevice().type, model);
        QString stored;
        Common::Instance()->deseralizeRecentUsedMachine(stored);
        QCOMPARE(stored, model);
        QCOMPARE(Jxen::JxConfigManager::instance()->getLastConnectedModelType(), model);
        const auto calls = testsupport::TrackRecorder::calls();
        QVERIFY(std::find(calls.begin(), calls.end(), "refreshMakeSessionId:model=" + model.toStdString())
                != calls.end());
    }

    void settingsPageDisconnectsFirst_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("connected machine") << true;
        QTest::newRow("no connection") << false;
    }
    void settingsPageDisconnectsFirst()
    {
        QFETCH(bool, connected);
        Common::Instance()->setCurrentDeviceData(machine(QStringLiteral("M760"), QStringLiteral("A"), connected));
        QStringList order;
        connect(mgr.get(), &JxCanvasMgr::sig_sendMsg, this,
                [&order](const QString&, const QString& verb, const QString& value) { order << verb + "=" + value; });
        connect(mgr.get(), &JxCanvasMgr::sig_updateSettingPageMachine, this,
                [&order](int index) { order << QStringLiteral("index=%1").arg(index); });
        mgr->slot_selectMachineValidate(machine(QStringLiteral("M74"), QStringLiteral("B")), 3);
        QStringList want{QStringLiteral("index=3")};
        if (connected)
            want.prepend(QStringLiteral("DeviceConnect=0"));
        QCOMPARE(order, want);
        QCOMPARE(Common::Instance()->getCurrentDevice().type, QStringLiteral("M74"));
        QCOMPARE(design.calls, QStringList{QStringLiteral("deviceChange:M74")});
        QVERIFY(services.isEmpty());  // no restart, no notice
    }

    void webListChoice_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("sends");
        QTest::newRow("known, connected: nothing") << "M74" << true << "M760" << false;
        QTest::newRow("known, not connected: switches") << "M74" << false << "M74" << true;
        QTest::newRow("unknown: only tells the page") << "M999" << false << "M760" << true;
    }
    void webListChoice()
    {
        QFETCH(QString, model);
        QFETCH(bool, connected);
        QFETCH(QString, current);
        QFETCH(bool, sends);
        Common::Instance()->setServerDeviceData({machine(QStringLiteral("M760"), QStringLiteral("A")),
                                                 machine(QStringLiteral("M74"), QStringLiteral("B"))});
        Common::Instance()->setCurrentDeviceData(machine(QStringLiteral("M760"), QStringLiteral("A"), connected));
        QSignalSpy web(mgr.get(), &JxCanvasMgr::sig_sendMsg);
        Jxen::_Jx_DEVICE_DATA picked = machine(model, QStringLiteral("Picked series"));
        mgr->slot_deviceQT2WebChange(picked);
        QCOMPARE(Common::Instance()->getCurrentDevice().type, current);
        QCOMPARE(web.size(), sends ? 1 : 0);
        if (sends) {
            QCOMPARE(web.at(0).at(1).toString(), QStringLiteral("machineSelection"));
            const QJsonObject o = objectOf(web.at(0).at(2).toString());
            QCOMPARE(o,
                     (QJsonObject{{"deviceName", model + " name"}, {"series", "Picked series"}, {"localName", model}}));
        }
        const bool switched = current == model;
        QCOMPARE(services, switched ? QStringList{QStringLiteral("setCurrentDevice:M74,1")} : QStringList());
        QCOMPARE(design.calls, switched ? QStringList{QStringLiteral("deviceChange:M74")} : QStringList());
        Common::Instance()->setServerDeviceData({});
    }

    void sizeChangeChecksTheLayers()
    {
        mgr->slot_sizeChange();
        QCOMPARE(design.calls, QStringList{QStringLiteral("updateLayerWarn")});
    }

    // ---- job relays

    void relaysSendOneMessageEach_data()
    {
        QTest::addColumn<Relay>("relay");
        QTest::addColumn<QStringList>("verbs");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("cutType");
        QTest::newRow("mat check not done") << Relay([](JxCanvasMgr& m) { m.onMaterialChecking(false, true); })
                                            << QStringList() << QString() << QString();
        QTest::newRow("mat check done") << Relay([](JxCanvasMgr& m) { m.onMaterialChecking(true, false); })
                                        << QStringList{"onMaterialCheckComplete"} << QString() << QString();
        QTest::newRow("start") << Relay([](JxCanvasMgr& m) { m.onStartCut(3, true); }) << QStringList{"onStartCut"}
                               << "3" << QString();
        QTest::newRow("progress") << Relay([](JxCanvasMgr& m) { m.onUpdateCutCurrRate(100, false); })
                                  << QStringList{"onUpdateCutCurrRate"} << "100" << QString();
        QTest::newRow("reset") << Relay([](JxCanvasMgr& m) { m.onInitCut(); }) << QStringList{"onInitCut"} << QString()
                               << QString();
        const QString tool = QString::fromUtf8(
            QJsonDocument(
                QJsonObject{{"type", 1}, {"colorName", "Red"}, {"colorCode", "#FF0000"}, {"curKnife", "_ct_pc"}})
                .toJson(QJsonDocument::Indented));
        QTest::newRow("tool change, known code")
            << Relay([](JxCanvasMgr& m) { m.onSwitchTool(1, "#FF0000", "_ct_pc", "Red"); })
            << QStringList{"onSwitchTool"} << tool << "PrintThenCut";
        QTest::newRow("tool change, unknown code")
            << Relay([](JxCanvasMgr& m) { m.onSwitchTool(0, QString(), "_ct_zz", QString()); })
            << QStringList{"onSwitchTool"}
            << QString::fromUtf8(
                   QJsonDocument(QJsonObject{{"type", 0}, {"colorName", ""}, {"colorCode", ""}, {"curKnife", "_ct_zz"}})
                       .toJson(QJsonDocument::Indented))
            << "";
        QImage picture(4, 3, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        QTest::newRow("live picture") << Relay([picture](JxCanvasMgr& m) { m.onUpdateCutImage(picture); })
                                      << QStringList{"onUpdateCutImage"} << pictureOf(picture) << QString();
        QTest::newRow("picture that cannot be encoded")
            << Relay([](JxCanvasMgr& m) { m.onUpdateCutImage(QImage()); }) << QStringList{"onUpdateCutImage"}
            << "data:image/png;base64," << QString();
    }
    void relaysSendOneMessageEach()
    {
        QFETCH(Relay, relay);
        QFETCH(QStringList, verbs);
        QFETCH(QString, value);
        QFETCH(QString, cutType);
        CutReportContext::set(QStringLiteral("cut_type"), QStringLiteral("before"));
        QSignalSpy web(mgr.get(), &JxCanvasMgr::sig_sendMsg);
        QSignalSpy image(mgr.get(), &JxCanvasMgr::sig_updateCutImage);
        relay(*mgr);
        QCOMPARE(sent(web), verbs);
        if (!verbs.isEmpty())
            QCOMPARE(web.at(0).at(2).toString(), value);
        if (verbs == QStringList{"onUpdateCutImage"}) {
            QCOMPARE(image.size(), 1);
            QCOMPARE(image.at(0).at(0).toString(), web.at(0).at(2).toString());
        }
        if (verbs == QStringList{"onSwitchTool"})
            QCOMPARE(CutReportContext::get(QStringLiteral("cut_type")), cutType);
        else
            QCOMPARE(CutReportContext::get(QStringLiteral("cut_type")), QStringLiteral("before"));
    }

    void selectionTellsThePageAndTheCalibrationBridge()
    {
        MATER_INFO info;
        info.id = 42;
        info.localizedName = QStringLiteral("Vinyl");
        info.materialTypeId = 99999;
        info.localizedMaterialType = QStringLiteral("Custom");
        QSignalSpy web(mgr.get(), &JxCanvasMgr::sig_sendMsg);
        mgr->onSelectChange(info, {QStringLiteral("_ct_jc"), QStringLiteral("_ct_hb")}, QStringLiteral("CardBasePlate"),
                            true);
        QCOMPARE(sent(web), QStringList{"onMakeSelectChange"});
        const QString text = web.at(0).at(2).toString();
        QVERIFY(text.contains(QLatin1Char('\n')));
        const QJsonObject want{{"makeInfo", QJsonObject{{"id", 42},
                                                        {"localizedName", "Vinyl"},
                                                        {"materialTypeId", 99999},
                                                        {"localizedMaterialType", "Custom"},
                                                        {"print", true}}},
                               {"typeList", QJsonArray{"_ct_jc", "_ct_hb"}},
                               {"plateType", "CardBasePlate"}};
        QCOMPARE(objectOf(text), want);
    }

    void finishedJobSendsTheDesignAfterShowingTheMakePage_data()
    {
        QTest::addColumn<bool>("withDesign");
        QTest::newRow("design window") << true;
        QTest::newRow("no design window") << false;
    }
    void finishedJobSendsTheDesignAfterShowingTheMakePage()
    {
        QFETCH(bool, withDesign);
        if (!withDesign)
            mgr->setDesignSource(nullptr);
        QImage passed(2, 2, QImage::Format_ARGB32);
        passed.fill(Qt::green);
        QImage rendered(1000, 1000, QImage::Format_ARGB32);
        rendered.fill(Qt::red);
        QSignalSpy web(mgr.get(), &JxCanvasMgr::sig_sendMsg);
        mgr->onCutAllFinish(passed);
        QCOMPARE(int(window->currentPage()), 5);  // the finished step opens at once
        QVERIFY(web.isEmpty());
        // The design follows the page's 100 ms (coarse: 95 at the earliest):
        // not yet when the timers due within 50 ms have fired.
        QVERIFY(testsupport::letTimersFire(50));
        QVERIFY(web.isEmpty());
        QVERIFY(testsupport::waitForSignal(web, web.count() + 1));
        QCOMPARE(sent(web), QStringList{"onCutAllFinish"});
        QCOMPARE(web.at(0).at(2).toString(), pictureOf(withDesign ? rendered : passed));
        QCOMPARE(design.calls, withDesign ? QStringList{"SaveElementImage:1000x1000"} : QStringList());
    }

    void pressCalibrationIsOpenedFromTheMakeFlow()
    {
        QSignalSpy adapter(window.get(), &JxMainWindow::sig_makePageAdapter);
        mgr->showPressCalibration();
        // The calibration window took the machine from the make page.
        QVERIFY(!adapter.isEmpty());
        QCOMPARE(adapter.first(), (QList<QVariant>{9, false}));
        jxSubWinManager::instance()->hidePressCalibration();
    }
};

DORVIK_TEST_MAIN(TestJobRelays)
#include "tst_job_relays.moc"
