#include "TestSupport.h"

#include "FileSizeLimit.h"

#include "Common.h"
#include "FakeHttpServer.h"
#include "FakeWindowPages.h"
#include "FileUtil.h"
#include "JxCanvasCommon.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "JxLoopbackLink.h"
#include "JxPageHost.h"
#include "WindowHostRecorder.h"
#include "WindowTabButton.h"
#include "jxmainwindow.h"
#include "SimulatedK7.h"
#include "SimulatedMachine.h"
#include "SimulatedTextCutter.h"
#include "device_adapter_k7.h"
#include "device_manager.h"
#include "makepagewindow.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStackedWidget>

#include <memory>

using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

namespace {

QString verb(const QString& id, const QJsonObject& extra = QJsonObject())
{
    QJsonObject object = extra;
    object.insert(QStringLiteral("id"), id);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString dataVerb(const QString& id, const QJsonObject& data)
{
    return verb(id, {{"data", QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact))}});
}

QString canvasFolder()
{
    return FileUtil::getAppdataDir() + QStringLiteral("/canvas");
}

}  // namespace

// The make requests of the main web page and the make log of the main window.
class TestMainWindowMakeFlow : public QObject {
    Q_OBJECT

    WindowHostRecorder host;
    JxWebCommon shared;
    JxWebCommon sender;  // the bridge of the page that sends the requests
    FakeWindowPages* pages = nullptr;
    std::unique_ptr<JxMainWindow> window;
    QStringList pageCalls;  // calls of the managers the pages reach
    FakeHttpServer server;

    void makeWindow()
    {
        window.reset();
        pages = new FakeWindowPages;
        window = host.openWindow(pages);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // The make signals of the window emitted while running the request.
    QStringList emittedBy(const QString& value, JxWebCommon* bridge)
    {
        static const char* const signalNames[] = {
            SIGNAL(sig_cancel()),     SIGNAL(sig_start()),
            SIGNAL(sig_stop(bool)),   SIGNAL(sig_restart()),
            SIGNAL(sig_cutNext()),    SIGNAL(sig_resetMaterial()),
            SIGNAL(sig_makeUnload()), SIGNAL(sig_makeUnloadPlate()),
            SIGNAL(sig_hadprinted()), SIGNAL(sig_disconnetFromK7MakeStart()),
            SIGNAL(sig_showBigImg()), SIGNAL(sig_guideFeedPaperRead()),
        };
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const char* name : signalNames)
            spies.push_back(std::make_unique<QSignalSpy>(window.get(), name));
        window->onMakeView(value, bridge);
        QStringList emitted;
        for (size_t i = 0; i < spies.size(); ++i) {
            for (const QList<QVariant>& arguments : *spies[i]) {
                QString name = QString::fromLatin1(signalNames[i] + 1);
                name.truncate(name.indexOf(QLatin1Char('(')));
                if (!arguments.isEmpty())
                    name += QLatin1Char(':') + arguments.at(0).toString();
                emitted << name;
            }
        }
        return emitted;
    }

private slots:
    void initTestCase()
    {
        registerFakeQmlModules(&shared);
        host.shared = &shared;
        host.install();
        JxMainWindow::PageTiming timing;
        timing.pageOpenMs = 5;
        timing.feedPaperMs = 5;
        JxMainWindow::setPageTiming(timing);
        JxPageHost* pageHost = JxPageHost::instance();
        pageHost->getOfflineGuideMaterialHook = [this] { pageCalls << "getOfflineGuideMaterial"; };
        pageHost->showGoPrintHook = [this] { pageCalls << "showGoPrint"; };
        pageHost->showCailHook = [this] { pageCalls << "showCail"; };
        pageHost->showPressCalibrationHook = [this] { pageCalls << "showPressCalibration"; };
        pageHost->showFeedBackViewHook = [this](int function, const QStringList& arguments) {
            pageCalls << QStringLiteral("showFeedBackView:%1:%2").arg(function).arg(arguments.size());
        };
        pageHost->showMachineCalibraViewHook = [this](int type) {
            pageCalls << QStringLiteral("showMachineCalibraView:%1").arg(type);
        };
        pageHost->savedPressHook = [](int materialTypeId, int id) { return materialTypeId == 3 && id == 8 ? 25 : 0; };
        pageHost->setSelectIndexHook = [this](const QVariant& index) {
            const QVariantMap map = index.toMap();
            pageCalls << QStringLiteral("setSelectIndex:%1,%2")
                             .arg(map.value("materialTypeId").toInt())
                             .arg(map.value("id").toInt());
        };
        QVERIFY(server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
    }

    void init()
    {
        pageCalls.clear();
        Common::Instance()->setGuide(false);
        makeWindow();
    }

    void cleanupTestCase()
    {
        window.reset();
        WindowHostRecorder::uninstall();
        JxPageHost::instance()->clearHooks();
        JxMainWindow::setPageTiming(JxMainWindow::PageTiming());
        QDir(canvasFolder()).removeRecursively();
        QFile::remove(canvasFolder());
    }

    // --- Verbs ---

    void verbsBecomeMakeSignalsAndManagerCalls_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("signalsEmitted");
        QTest::addColumn<QStringList>("calls");
        const QStringList none;
        QTest::newRow("start") << verb("cutStrat") << QStringList{"sig_start"} << none;
        QTest::newRow("stop") << verb("cutStop", {{"state", true}}) << QStringList{"sig_stop:true"} << none;
        QTest::newRow("stop without state") << verb("cutStop") << QStringList{"sig_stop:false"} << none;
        QTest::newRow("restart") << verb("restart") << QStringList{"sig_restart"} << none;
        QTest::newRow("next mat") << verb("cutNext") << QStringList{"sig_cutNext"} << none;
        QTest::newRow("reset material") << verb("resetMaterial") << QStringList{"sig_resetMaterial"} << none;
        QTest::newRow("unload") << verb("makeUnload") << QStringList{"sig_makeUnload"} << none;
        QTest::newRow("unload mat") << verb("makeUnloadPlate") << QStringList{"sig_makeUnloadPlate"} << none;
        QTest::newRow("printed") << verb("hadprinted") << QStringList{"sig_hadprinted"} << none;
        QTest::newRow("K7 disconnect") << verb("disconnetFromK7MakeStart")
                                       << QStringList{"sig_disconnetFromK7MakeStart"} << none;
        QTest::newRow("big image") << verb("openBigImg") << QStringList{"sig_showBigImg"} << none;
        QTest::newRow("guide material") << verb("getOfflineGuideMaterial") << none
                                        << QStringList{"getOfflineGuideMaterial"};
        QTest::newRow("go print") << verb("goPrint") << none << QStringList{"showGoPrint"};
        QTest::newRow("align") << verb("makeToAlign") << none << QStringList{"showCail"};
        QTest::newRow("press calibration")
            << verb("showPressCalibration") << none << QStringList{"showPressCalibration"};
        QTest::newRow("feedback") << verb("showUnsatisfactoryWin") << none << QStringList{"showFeedBackView:1:0"};
        QTest::newRow("machine calibration")
            << verb("showMachineCal", {{"type", 3}}) << none << QStringList{"showMachineCalibraView:3"};
        QTest::newRow("case differs") << verb("CutStrat") << none << none;
        QTest::newRow("unknown verb") << verb("cutFaster") << none << none;
        QTest::newRow("empty verb") << verb("") << none << none;
        QTest::newRow("no id") << QStringLiteral("{\"data\":\"x\"}") << none << none;
        QTest::newRow("not JSON") << QStringLiteral("cutStrat") << none << none;
        QTest::newRow("feed paper outside the guide") << verb("readFeedPaper") << none << none;
    }

    void verbsBecomeMakeSignalsAndManagerCalls()
    {
        QFETCH(QString, value);
        QFETCH(QStringList, signalsEmitted);
        QFETCH(QStringList, calls);
        QSignalSpy replies(&sender, &JxWebCommon::qtToJs);
        QCOMPARE(emittedBy(value, &sender), signalsEmitted);
        QCOMPARE(pageCalls, calls);
        QCOMPARE(replies.count(), 0);
    }

    void previewFromExecutionCancelsTwice()
    {
        window->showMakeView(PAGE_MAKE_EXE);
        QCOMPARE(emittedBy(verb("showMakePreview"), &sender), (QStringList{"sig_cancel", "sig_cancel"}));
        QCOMPARE(window->currentPage(), PAGE_MAKE_VIEW);
        QCOMPARE(emittedBy(verb("showMakePreview"), &sender), QStringList{"sig_cancel"});
    }

    void repliesGoToTheSenderWhileItLives_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("tabPage");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("text");
        QTest::newRow("making") << verb("isMake") << "make_exe"
                                << "onIsMake"
                                << "1";
        QTest::newRow("finished") << verb("isMake") << "make_finish"
                                  << "onIsMake"
                                  << "1";
        QTest::newRow("on the canvas") << verb("isMake") << "canvas"
                                       << "onIsMake"
                                       << "0";
        QTest::newRow("no save needed") << verb("isSave") << ""
                                        << "onIsSave"
                                        << "0";
        QTest::newRow("pressure kept") << dataVerb("adjustPressure", {{"materialTypeId", 3}, {"id", 8}}) << ""
                                       << "onAdjustPressure"
                                       << "25";
        QTest::newRow("pressure never saved") << dataVerb("adjustPressure", {{"materialTypeId", 3}, {"id", 9}}) << ""
                                              << "onAdjustPressure"
                                              << "0";
    }

    void repliesGoToTheSenderWhileItLives()
    {
        QFETCH(QString, value);
        QFETCH(QString, tabPage);
        QFETCH(QString, method);
        QFETCH(QString, text);
        window->addTab(PAGE_CANVAS);
        window->tabButton(BAR_CANVAS_TAB)->setProperty("page", tabPage);
        QSignalSpy replies(&sender, &JxWebCommon::qtToJs);
        window->onMakeView(value, &sender);
        QCOMPARE(replies.count(), 1);
        QCOMPARE(replies.at(0), (QList<QVariant>{method, text}));
        // The page is gone: no reply, no crash.
        window->onMakeView(value, nullptr);
        QCOMPARE(replies.count(), 1);
    }

    void needsSaveFlagIsAnswered()
    {
        window->canvasCommon()->m_needSave = true;
        QSignalSpy replies(&sender, &JxWebCommon::qtToJs);
        window->onMakeView(verb("isSave"), &sender);
        QCOMPARE(replies.at(0), (QList<QVariant>{"onIsSave", "1"}));
    }

    void materialTextsGoThroughTheCanvasFront()
    {
        window->onMakeView(verb("setCustomMaterData", {{"data", "[{\"id\":1}]"}}), &sender);
        window->onMakeView(verb("setRecentlyMaterData", {{"data", "[2]"}}), &sender);
        host.calls.clear();
        window->onMakeView(verb("getCustomMaterData"), nullptr);
        window->onMakeView(verb("getRecentlyMaterData"), nullptr);
        QCOMPARE(host.calls, (QStringList{"sendMsg:MainPage:onGetCustomMaterData:[{\"id\":1}]",
                                          "sendMsg:MainPage:onGetRecentlyMaterData:[2]"}));

        // A list that cannot be written (no file may grow past a few bytes)
        // leaves the stored one and the page is told.
        host.calls.clear();
        {
            testsupport::FileSizeLimit limit(4);
            QVERIFY(limit.active());
            window->onMakeView(verb("setCustomMaterData", {{"data", "[{\"id\":1},{\"id\":2}]"}}), &sender);
        }
        QCOMPARE(host.calls, QStringList{"sendMsg:MainPage:onSaveMater:2"});
        host.calls.clear();
        window->onMakeView(verb("getCustomMaterData"), nullptr);
        QCOMPARE(host.calls, QStringList{"sendMsg:MainPage:onGetCustomMaterData:[{\"id\":1}]"});
    }

    void materialPayloads_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("blades");  // "code/pressure/min/max/radius" each
        QTest::addColumn<QString>("pens");    // "code/pressure/times" each
        QTest::newRow("blade and pen") << "[{\"knifeCode\":\"R1\",\"defaultCutPressure\":300},{\"knifeCode\":\"Pen\"}]"
                                       << "Base/300/0/0/20"
                                       << "Pen/0/1";
        QTest::newRow("entry not an object") << "[7]"
                                             << "Base/0/0/0/20"
                                             << "";
        QTest::newRow("pen spelled otherwise") << "[{\"knifeCode\":\"pen\"}]"
                                               << "Base/0/0/0/20"
                                               << "";
        QTest::newRow("no settings") << "[]"
                                     << ""
                                     << "";
    }

    void materialPayloads()
    {
        QFETCH(QString, settings);
        QFETCH(QString, blades);
        QFETCH(QString, pens);
        const QJsonObject data{
            {"id", 8},
            {"materialTypeId", 3},
            {"localizedName", "Vinyl"},
            {"localizedMaterialType", "Film"},
            {"ironableFlag", true},
            {"supportKnifeConfigList", QJsonDocument::fromJson(settings.toUtf8()).array()},
            {"knifeSelectList", QJsonArray{QJsonObject{{"knifeCode", "R1"}, {"knifeName", "Fine"}}}}};
        QVector<std::pair<QString, QString>> choices;
        const MATER_INFO info = JxMainWindow::materialFromPayload(data, &choices);
        QCOMPARE(info.id, 8);
        QCOMPARE(info.materialTypeId, 3);
        QCOMPARE(info.localizedName, QStringLiteral("Vinyl"));
        QCOMPARE(info.localizedMaterialType, QStringLiteral("Film"));
        QVERIFY(info.ironableFlag);
        QStringList bladeTexts;
        for (const MATER_KNIFECONFIG_INFO& blade : info.supportKnifeConfigList)
            bladeTexts << QStringLiteral("%1/%2/%3/%4/%5")
                              .arg(blade.knifeCode)
                              .arg(blade.defaultCutPressure)
                              .arg(blade.minCutPressure)
                              .arg(blade.maxCutPressure)
                              .arg(blade.toolRadius);
        QStringList penTexts;
        for (const MATER_PAINTBRUSHCONFIG_INFO& pen : info.supportPaintingBrushConfigList)
            penTexts
                << QStringLiteral("%1/%2/%3").arg(pen.knifeCode).arg(pen.defaultCutPressure).arg(pen.defaultCutTimes);
        QCOMPARE(bladeTexts.join(QLatin1Char(' ')), blades);
        QCOMPARE(penTexts.join(QLatin1Char(' ')), pens);
        QCOMPARE(choices.size(), 1);
        QCOMPARE(choices.at(0).second, QStringLiteral("Fine"));
    }

    void materialVerbsSelectForCalibration()
    {
        QSignalSpy clicked(window.get(), &JxMainWindow::sig_materPbClicked);
        QSignalSpy updated(window.get(), &JxMainWindow::sig_updateMater);
        window->onMakeView(dataVerb("materPbClicked", {{"id", 8}, {"materialTypeId", 3}, {"localizedName", "Vinyl"}}),
                           &sender);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("Vinyl"));
        window->onMakeView(verb("updateMater", {{"data", "not json"}}), &sender);
        QCOMPARE(updated.count(), 1);  // sent all the same, with zero ids
        QCOMPARE(pageCalls, (QStringList{"setSelectIndex:3,8", "setSelectIndex:0,0"}));
    }

    void printerTipsPlacement_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("Chinese") << "zh-CN" << QPoint(113, 130);
        QTest::newRow("English") << "en-US" << QPoint(193, 130);
    }

    void printerTipsPlacement()
    {
        QFETCH(QString, language);
        QFETCH(QPoint, position);
        JxPageHost::instance()->languageHook = [language] { return language; };
        // Hidden until asked to show: created, not shown.
        window->onMakeView(dataVerb("showConnectPrinterTips", {{"visable", false}, {"x", 500}, {"y", 100}}), &sender);
        QPointer<QWidget> tips = window->connectPrinterTips();
        QVERIFY(tips);
        QVERIFY(!tips->isVisible());
        window->onMakeView(dataVerb("showConnectPrinterTips", {{"visable", true}, {"x", 500}, {"y", 100}}), &sender);
        QCOMPARE(window->connectPrinterTips(), tips.data());
        QVERIFY(tips->isVisible());
        QCOMPARE(tips->pos(), position);
        // Closing deletes the view and forgets it.
        tips->close();
        QTRY_VERIFY(!tips);
        QVERIFY(!window->connectPrinterTips());
        window->onMakeView(verb("showConnectPrinterTips", {{"data", "[1]"}}), &sender);
        QVERIFY(!window->connectPrinterTips());
        window->onMakeView(verb("showConnectPrinterTips", {{"data", "not json"}}), &sender);
        QVERIFY(!window->connectPrinterTips());
        // An empty object makes the view without showing it.
        window->onMakeView(verb("showConnectPrinterTips", {{"data", "{}"}}), &sender);
        QVERIFY(window->connectPrinterTips());
        QVERIFY(!window->connectPrinterTips()->isVisible());
        JxPageHost::instance()->languageHook = nullptr;
    }

    void feedPaperInsideTheGuideOnK7()
    {
        Common* common = Common::Instance();
        const Jxen::_Jx_DEVICE_DATA previous = common->getCurrentDevice();
        common->setCurrentDeviceData(common->getFirstDeviceK7());
        QVERIFY(common->currentMachineIsK7());
        common->setGuide(true);
        QSignalSpy read(window.get(), &JxMainWindow::sig_guideFeedPaperRead);
        window->onMakeView(verb("readFeedPaper"), &sender);
        QCOMPARE(read.count(), 0);  // only after the delay
        QTRY_COMPARE(read.count(), 1);
        common->setGuide(false);
        common->setCurrentDeviceData(previous);
    }

    void makeFinishWithoutAPage()
    {
        window->setMakeViewVisible(true, false);
        host.calls.clear();
        window->onMakeView(verb("makeFinish"), &sender);
        QCOMPARE(host.calls.first(), QStringLiteral("sendMsg:MainPage:onHideMakePage:"));
        QVERIFY(!window->existingMakePage());
        QCOMPARE(window->currentPage(), PAGE_CANVAS);
        QCOMPARE(window->stack()->currentWidget(), window->canvasContainer());
        QVERIFY(window->stack()->isVisible());
    }

    // The finished make clears the page and ejects the mat: the text command
    // of the K8 and K9 cutters, the K7's immediate ejection.
    void makeFinishEjectsTheMat_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("K7") << "K7";
        QTest::newRow("K8") << "K8";
        QTest::newRow("K9") << "K9";
    }

    void makeFinishEjectsTheMat()
    {
        QFETCH(QString, family);
        Jxen::DeviceManager& manager = Jxen::DeviceManager::instance();
        manager.setBackends({std::make_shared<Jxen::JxLoopbackBackend>()});
        testsupport::SimulatedMachine machine;
        std::shared_ptr<testsupport::SimulatedK7> k7;
        std::shared_ptr<testsupport::SimulatedTextCutter> text;
        if (family == QLatin1String("K7")) {
            const QByteArray key("0123456789abcdef");
            Jxen::JxConfigManager::instance()->setValue(Jxen::DeviceAdapterK7::linkKeySettingName(),
                                                        QString::fromLatin1(key));
            manager.initDeviceAdapter();
            k7 = testsupport::SimulatedK7::install(machine, key);
            Jxen::_Jx_DEVICE_DATA record = machine.record();
            record.type = QStringLiteral("M720");
            machine.setRecord(record);
        } else {
            text = testsupport::SimulatedTextCutter::install(machine, family == QLatin1String("K8")
                                                                          ? testsupport::SimulatedTextCutter::K8
                                                                          : testsupport::SimulatedTextCutter::K9);
        }
        Common* common = Common::Instance();
        const Jxen::_Jx_DEVICE_DATA previous = common->getCurrentDevice();
        Jxen::_Jx_DEVICE_DATA record = machine.record();
        record.isConnected = true;
        common->setCurrentDeviceData(record);
        QCOMPARE(common->currentMachineType(), family);
        manager.connectToDevice(machine.record(), false);
        QVERIFY(testsupport::waitUntil([&manager] { return manager.isDeviceConnected(); }));

        window->showMakeView(PAGE_MAKE_VIEW);
        QVERIFY(window->existingMakePage());
        const auto ejections = [&] {
            return k7 ? k7->commandsWithId(0xbb, 0x6a).size() : text->textCommands().count("SSSUPLOAD;");
        };
        const int before = ejections();
        window->onMakeView(verb("makeFinish"), &sender);
        QCOMPARE(window->currentPage(), PAGE_CANVAS);
        QCOMPARE(window->stack()->currentWidget(), window->canvasContainer());
        QVERIFY(testsupport::waitUntil([&] { return ejections() == before + 1; }));

        manager.disconnectDevice();
        QVERIFY(testsupport::waitUntil([&manager] { return !manager.isDeviceConnected(); }));
        common->setCurrentDeviceData(previous);
    }

    // --- Make log ---

    void makeLogChain_data()
    {
        QTest::addColumn<QByteArray>("pictureReply");
        QTest::addColumn<QByteArray>("projectReply");
        QTest::addColumn<int>("uploads");
        QTest::addColumn<QString>("pictureKey");  // empty: no make log
        QTest::addColumn<QString>("projectKey");
        QTest::newRow("all ok") << QByteArray("{\"ok\":true,\"data\":{\"fileKey\":\"pic-1\"}}")
                                << QByteArray("{\"ok\":true,\"data\":{\"fileKey\":\"proj-1\"}}") << 2 << "pic-1"
                                << "proj-1";
        QTest::newRow("picture refused") << QByteArray("{\"ok\":false}") << QByteArray("{\"ok\":true}") << 1 << ""
                                         << "";
        QTest::newRow("picture reply without ok")
            << QByteArray("{\"data\":{\"fileKey\":\"pic\"}}") << QByteArray("{\"ok\":true}") << 1 << ""
            << "";
        QTest::newRow("project refused") << QByteArray("{\"ok\":true,\"data\":{\"fileKey\":\"pic-2\"}}")
                                         << QByteArray("{\"ok\":false,\"msg\":\"full\",\"code\":7}") << 2 << ""
                                         << "";
        QTest::newRow("ok without data") << QByteArray("{\"ok\":true}") << QByteArray("{\"ok\":true}") << 2 << "-"
                                         << "";
    }

    void makeLogChain()
    {
        QFETCH(QByteArray, pictureReply);
        QFETCH(QByteArray, projectReply);
        QFETCH(int, uploads);
        QFETCH(QString, pictureKey);
        QFETCH(QString, projectKey);
        QDir(canvasFolder()).removeRecursively();
        server.clearRoutes();
        server.clearRequests();
        server.enqueue("POST", "/canvas/file/upload", FakeResponse::json(pictureReply));
        server.enqueue("POST", "/canvas/file/upload", FakeResponse::json(projectReply));
        server.route("POST", "/makeLog/add", FakeResponse::json("{\"ok\":true}"));
        QVERIFY(FileUtil::writeToFile(canvasFolder() + QStringLiteral("/curProject.json"), "{\"contents\":[]}"));
        QDir(canvasFolder()).remove(QStringLiteral("canvas.png"));

        window->slot_makeLog(3);
        const bool logged = !pictureKey.isEmpty();
        QTRY_COMPARE(server.requests("POST", "/canvas/file/upload").size(), uploads);
        if (logged)
            QTRY_COMPARE(server.requests("POST", "/makeLog/add").size(), 1);
        // Let a wrongly started next step show itself.
        QTRY_VERIFY(window->findChildren<JxHttp*>().isEmpty());
        QCOMPARE(server.requests("POST", "/canvas/file/upload").size(), uploads);
        QCOMPARE(server.requests("POST", "/makeLog/add").size(), logged ? 1 : 0);

        const QList<testsupport::RecordedRequest> sent = server.requests("POST", "/canvas/file/upload");
        QCOMPARE(sent.at(0).query.queryItemValue("userUploadType"), QStringLiteral("2"));
        QVERIFY(QImage::fromData(sent.at(0).parts.value(0).body).size() == QSize(450, 450));
        if (uploads > 1) {
            QCOMPARE(sent.at(1).query.queryItemValue("userUploadType"), QStringLiteral("1"));
            QCOMPARE(sent.at(1).parts.value(0).body, QByteArray("{\"contents\":[]}"));
        }
        if (logged) {
            const QJsonObject body =
                QJsonDocument::fromJson(server.requests("POST", "/makeLog/add").at(0).body).object();
            QCOMPARE(body.value("canvasImageFileKey").toString(), pictureKey == "-" ? QString() : pictureKey);
            QCOMPARE(body.value("projectFileKey").toString(), projectKey);
            QCOMPARE(body.value("makeTimes").toInt(), 3);
        }
    }

    void makeLogWithoutAFreshPictureUploadsNothing()
    {
        // A file where the canvas folder should be: no picture can be written.
        QDir(canvasFolder()).removeRecursively();
        QVERIFY(FileUtil::writeToFile(canvasFolder(), "not a folder"));
        server.clearRequests();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no canvas picture")));
        window->slot_makeLog(1);
        // No client of the window's own (the AI chat keeps its own requests).
        QVERIFY(window->findChildren<JxHttp*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
        QCOMPARE(server.requestCount(), 0);
        QFile::remove(canvasFolder());
    }
};

DORVIK_TEST_MAIN(TestMainWindowMakeFlow)
#include "tst_mainwindow_makeflow.moc"
