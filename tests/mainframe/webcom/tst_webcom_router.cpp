#include "TestSupport.h"

#include "AesBase64.h"
#include "AppConstants.h"
#include "Common.h"
#include "FakeWebComHost.h"
#include "JxConfigManager.h"
#include "JxHttp.h"
#include "JxWebCommon.h"
#include "JxWebEngine.h"
#include "jxwebcommgr.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <memory>

namespace {

QString indented(const QJsonObject& o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
}

// Every message the bridge sent to its page, as "method|payload".
QStringList sentToPage(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toString() + "|" + args.at(1).toString();
    return out;
}

// Messages written to the log while it is alive.
struct LogCapture {
    static QStringList& lines()
    {
        static QStringList l;
        return l;
    }
    QtMessageHandler previous;
    LogCapture()
    {
        lines().clear();
        previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { lines() << text; });
    }
    ~LogCapture() { qInstallMessageHandler(previous); }
};

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

const QString kMain = QStringLiteral("file:///pages/index.html?page=");

}  // namespace

class TestWebComRouter : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeWebComHost> host;
    std::unique_ptr<JxWebComMgr> router;
    std::unique_ptr<JxWebCommon> page;

    void route(const QString& name, const QString& data, JxWebCommon* sender)
    {
        router->_recvFromJs(name, data, sender);
    }

private slots:
    void init()
    {
        host = std::make_unique<FakeWebComHost>();
        router = std::make_unique<JxWebComMgr>(nullptr, host.get());
        router->stopTimer();
        page = std::make_unique<JxWebCommon>();
        JxHttp::setI18nName(QStringLiteral("en-US"));
    }

    void cleanup()
    {
        page.reset();
        router.reset();
        host.reset();
    }

    void messagesReachTheirReceivers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("calls");

        auto row = [](const char* tag, const QString& name, const QString& data, const QStringList& calls) {
            QTest::newRow(tag) << name << data << calls;
        };
        row("login view shown", "showLoginView", R"({"type":1})", {"showLoginView"});
        row("login view, empty object", "showLoginView", "{}", {"hideLoginView"});
        row("login view, not JSON", "showLoginView", "type=1", {"hideLoginView"});
        row("login view, type as text", "showLoginView", R"({"type":"1"})", {"hideLoginView"});
        row("user view", "showUserInfoView", R"({"type":1})", {"showUserInfoView"});
        row("user view hidden", "showUserInfoView", R"({"type":2})", {"hideUserInfoView"});
        row("device connection", "showDeviceConnectionView", "", {"showDeviceConnectionView"});
        row("message box type 2", "showMsgBox", R"({"type":2,"contentText":"x"})",
            {R"(showMsgBox:{"type":2,"contentText":"x"})"});
        row("message box other type", "showMsgBox", R"({"type":3})", {"hideMsgBox"});
        row("save dialog", "showSaveProjectView", "", {"showSaveProjectWindow:0"});
        row("make button", "makeBtnClick", "", {"makeBtnClicked"});
        row("make tip enter", "makeBtnMouseEvent", "mouseEnter", {"showMakeTip:1,0"});
        row("make tip leave", "makeBtnMouseEvent", "mouseLeave", {"showMakeTip:0,500"});
        row("make tip other", "makeBtnMouseEvent", "mouseenter", {"showMakeTip:0,0"});
        row("new canvas", "newCanvas", "home", {"newCanvas:home"});
        row("save canvas", "saveCanvas", "1", {"saveCanvas:1", "onRestart"});
        row("save canvas other", "saveCanvas", "yes", {"saveCanvas:0", "onRestart"});
        row("edit project", "editProject", R"({"fileKey":"k","id":"9","name":"n","type":3,"isEncrypt":true})",
            {"editProject:k,9,n,3,1"});
        row("make project", "makeProject",
            R"({"fileKey":"k","id":"9","name":"n","type":2,"reportInfo":"r","isEncrypt":"true"})",
            {"makeProject:k,9,n,2,r,0"});
        row("main window drag strip", "setMainWindowDraggable", R"({"x":1,"y":2,"width":300,"height":40})",
            {"setDraggable:1,2,300,40"});
        row("toasts below the page's controls", "setToastClearance", R"({"height":112})", {"setToastClearance:112"});
        row("update window drag strip", "setUpdateWinddowDraggable", R"({"x":0,"y":0,"width":500,"height":"9"})",
            {"updateSetDraggable:0,0,500,0"});
        row("text tool", "drawText", "text", {"drawText:1"});
        row("login leave", "onLoginBtnMouseLeave", "", {"onLoginBtnMouseLeave"});
        row("web view, numbers as texts", "showWebView",
            R"({"x":1,"y":2,"width":3,"height":4,"styleSheet":"s","webWidth":5,"webHeight":6,"page":"Toast",)"
            R"("id":"msg","data":"d","rx":0.5,"ry":"0.25","isToast":true})",
            {"showWebView:1,2,3,4,s,5,6," + kMain + "Toast,msg,d,,0.25,0,1,0"});
        row("hide web view", "hideWebView", R"({"page":"MsgBox"})", {"hideWebView:" + kMain + "MsgBox"});
        row("about shown", "showAboutView", R"({"type":1})", {"showAboutView:0,0"});
        row("about hidden", "showAboutView", "{}", {"hideAboutView"});
        row("logout", "exitLoginSuccess", "", {"exitLoginSuccess"});
        row("settings shown", "showSettingView", R"({"type":1})", {"showSettingView"});
        row("settings closed", "showSettingView", R"({"type":0})", {"closeSettingDialog"});
        row("settings resized", "resizeSettingView",
            R"({"page":"Setting","width":10,"height":20,"webWidth":30,"webHeight":40})",
            {"setWebView:" + kMain + "Setting,10,20,30,40"});
        row("import svg", "importSVG", "", {"importSVG"});
        row("upload phrase", "uploadPhrase", "", {"uploadPhrase"});
        row("upload project", "uploadProject", "", {"uploadProject"});
        row("title shown", "showTitle", "Project 1", {"showTitle:Project 1"});
        row("title hidden", "hideTitle", "", {"hideTitle"});
        row("delete project", "deleteProject", R"({"id":"p7"})", {"deleteProject:p7"});
        row("reset project id", "resetProjectId", "p7", {"resetProjectId:p7"});
        row("make view", "onMakeView", "isSave", {"onMakeView:isSave,sender"});
        row("save state", "getSaveStatue", "", {"onMakeView:,sender"});
        row("needs saving", "canvasNeedSave", R"({"needSave":true})", {"setNeedSave:1"});
        row("saved", "canvasNeedSave", R"({"needSave":false})", {"setNeedSave:0", "clearDirty"});
        row("account page", "showViewByType", R"({"id":"2","isEmail":true})", {"showViewByType:2,1"});
        row("help centre", "openHelpCenter", "", {"openHelpCenter"});
        row("common properties", "registerCommonProperties", R"({"a":1})", {R"(registerCommonProperties:{"a":1})"});
        row("event without properties", "trackEvent", R"({"id":"open"})", {"trackEvent:open", "flushTrack"});
        row("event with properties", "trackEvent", "{\"id\":\"open\",\"data\":\"{\\\"k\\\":2}\"}",
            {R"(trackEvent:open,{"k":2})", "flushTrack"});
        row("delete custom material", "deleteLocal", R"({"delId":7})", {"deleteLocal:7"});
        row("default project", "showDefaultCanvasProject", "", {"addTab:1", "loadDefaultCanvasProject"});
        row("default project as saved", "showDefaultCanvasProject", R"({"asSaved":true})",
            {"addTab:1", "loadDefaultCanvasProject:saved"});
        row("sample project", "openSampleProject", "", {"addTab:1", "openSampleProject"});
        row("manual shown", "showManualView", R"({"type":1})", {"addTab:7", "showManualView"});
        row("manual hidden", "showManualView", "{}", {"addTab:7", "hideManualView"});
        row("quit guide", "setQuitGuide", "", {"loadDefaultCanvasProject"});
        row("upload custom", "uploadCustom", "", {"uploadCustom"});
        row("resize web", "resizeWeb", "300", {"resizeWeb:300"});
        row("hide ai panel", "hideAiPanel", "", {"hideAiChatPanel"});
        row("main page", "showMainPage", "", {"showMainPage"});
        row("close canvas tab", "removeCanvasTab", "0", {"closeCanvasTab"});
        row("quit", "removeCanvasTab", "1", {"quitApplication"});
        row("remove tab, other data", "removeCanvasTab", "2", {});
        row("close given up", "closeWindowCancelled", "", {"clearLanguageRestart"});
        row("debug view off", "KeyboardEvents", "", {});
        row("name compared exactly", "ShowLoginView", R"({"type":1})", {});
        row("unknown name", "noSuchMessage", "{}", {});
    }

    void messagesReachTheirReceivers()
    {
        QFETCH(QString, name);
        QFETCH(QString, data);
        QFETCH(QStringList, calls);
        route(name, data, page.get());
        QCOMPARE(host->calls, calls);
    }

    void restartForLanguageSwitchClosesWindowFirst()
    {
        host->languageRestart = true;
        route("removeCanvasTab", "1", page.get());
        QCOMPARE(host->calls, QStringList({"closeWindow", "restartApplication"}));
    }

    // The main page's close question answered with Cancel: a later close
    // quits, without restarting for the language chosen before.
    void closeGivenUpForgetsTheLanguageRestart()
    {
        host->languageRestart = true;
        route("closeWindowCancelled", "", page.get());
        QVERIFY(!host->languageRestart);
        host->calls.clear();
        route("removeCanvasTab", "1", page.get());
        QCOMPARE(host->calls, QStringList({"quitApplication"}));
    }

    // Missing managers and windows: the row does nothing, and nothing is logged
    // for them, for unknown names or for data that is not JSON.
    void missingReceiversDoNothingSilently()
    {
        host->setAll(false);
        const QStringList names{"showDeviceConnectionView",
                                "showMsgBox",
                                "showSaveProjectView",
                                "makeBtnMouseEvent",
                                "newCanvas",
                                "editProject",
                                "canvasDataIsEmpty",
                                "setMainWindowDraggable",
                                "setUpdateWinddowDraggable",
                                "setToastClearance",
                                "drawText",
                                "showWebView",
                                "hideWebView",
                                "showAboutView",
                                "showSettingView",
                                "importSVG",
                                "showTitle",
                                "deleteProject",
                                "onMakeView",
                                "canvasNeedSave",
                                "showViewByType",
                                "showManualView",
                                "showDefaultCanvasProject",
                                "removeCanvasTab",
                                "closeWindowCancelled",
                                "resizeWeb",
                                "noSuchName"};
        LogCapture log;
        for (const QString& name : names)
            route(name, "not json {", page.get());
        QCOMPARE(host->calls, QStringList());
        QCOMPARE(LogCapture::lines(), QStringList());

        // Without any host the rows that need it do nothing either.
        JxWebComMgr bare;
        bare.stopTimer();
        bare._recvFromJs("showLoginView", R"({"type":1})", page.get());
        bare._recvFromJs("encryptRequest", "x", page.get());
        QCOMPARE(LogCapture::lines(), QStringList());
    }

    // The canvas manager is required for "onMakeView" and "showManualView".
    void rowsGatedByTheCanvasManager()
    {
        host->hasCanvas = false;
        route("onMakeView", "isSave", page.get());
        route("showManualView", R"({"type":1})", page.get());
        route("drawText", "distort", page.get());
        QCOMPARE(host->calls, QStringList());
    }

    void makeRequestFlagFollowsProjectRequests()
    {
        const QList<QPair<QString, QString>> steps{
            {"replaceCanvas", "0"}, {"replaceCanvas", "1"}, {"makeProject", "{}"},
            {"replaceCanvas", "0"}, {"replaceCanvas", "1"}, {"editProject", "{}"},
            {"replaceCanvas", "0"}, {"makeBtnClick", ""},   {"replaceCanvas", "x"},
        };
        for (const auto& step : steps)
            route(step.first, step.second, page.get());
        QStringList replaced;
        for (const QString& call : host->calls)
            if (call.startsWith("replaceCanvas"))
                replaced << call;
        QCOMPARE(replaced, QStringList({"replaceCanvas:0,0", "replaceCanvas:1,0", "replaceCanvas:0,1",
                                        "replaceCanvas:1,0", "replaceCanvas:0,0", "replaceCanvas:0,1"}));

        // "editProject" clears the flag also without a canvas manager.
        host->hasCanvas = false;
        route("editProject", "{}", page.get());
        QVERIFY(!router->makeRequest());
        route("makeProject", "{}", page.get());
        QVERIFY(router->makeRequest());
    }

    void distortionOpensTheCanvasThenTheSettings()
    {
        route("drawText", "distort", page.get());
        QCOMPARE(host->calls, QStringList({"addTab:1", "showCanvasView"}));
        QTRY_COMPARE(host->calls, QStringList({"addTab:1", "showCanvasView", "drawText:0", "setUpDistort"}));
    }

    void repliesGoToTheSender()
    {
        QSignalSpy toPage(page.get(), &JxWebCommon::qtToJs);
        QSignalSpy projects(page.get(), &JxWebCommon::sigQueryLocalDbLocalProject);
        QSignalSpy empty(page.get(), &JxWebCommon::sigCanvasDataIsEmpty);

        Jxen::JxConfigManager::instance()->setValue("router/test", "v1");
        Jxen::JxConfigManager::instance()->remove("router/unset");
        route("getConfigValue", R"({"key":"router/test"})", page.get());
        route("getConfigValue", R"({"key":"router/unset"})", page.get());
        QCOMPARE(sentToPage(toPage), QStringList({"onGetConfigValue|" + indented({{"router/test", "v1"}}),
                                                  "onGetConfigValue|" + indented({{"router/unset", ""}})}));

        route("setConfigValue", R"({"key":"router/test","value":"v2"})", page.get());
        QCOMPARE(Jxen::JxConfigManager::instance()->value("router/test").toString(), QStringLiteral("v2"));
        Jxen::JxConfigManager::instance()->setExistenceProject(true);
        route("existenceNotSaved", "", page.get());
        QVERIFY(!Jxen::JxConfigManager::instance()->isExistenceProject());

        host->projects = {{"1", "AAAA", "local", "name", "/p/1.json", "2024-01-02", true},
                          {"2", "", "l2", "n2", "/p/2.json", "", false}};
        route("queryLocalDbLocalProject", "", page.get());
        QCOMPARE(projects.count(), 1);
        const QJsonObject reply = QJsonDocument::fromJson(projects.at(0).at(0).toByteArray()).object();
        QCOMPARE(projects.at(0).at(0).toString(), indented(reply));
        const QJsonArray rows = reply.value("data").toArray();
        QCOMPARE(rows.size(), 2);
        const QJsonObject first = rows.at(0).toObject();
        QCOMPARE(first.value("id").toString(), QStringLiteral("1"));
        QCOMPARE(first.value("imageBytes").toString(), QStringLiteral("data:image/png;base64,AAAA"));
        QCOMPARE(first.value("localName").toString(), QStringLiteral("local"));
        QCOMPARE(first.value("projectName").toString(), QStringLiteral("name"));
        QCOMPARE(first.value("fileKey").toString(), QStringLiteral("/p/1.json"));
        QCOMPARE(first.value("updateTime").toString(), QStringLiteral("2024-01-02"));
        QCOMPARE(first.value("isEncrypt"), QJsonValue(true));
        QCOMPARE(rows.at(1).toObject().value("isEncrypt"), QJsonValue(false));

        host->emptyCanvas = false;
        route("canvasDataIsEmpty", "", page.get());
        QCOMPARE(empty.count(), 1);
        QCOMPARE(empty.at(0).at(0).toBool(), false);

        // Machine models.
        Jxen::_Jx_DEVICE_DATA model;
        model.id = 12;
        model.type = "M9";
        model.serieId = 3;
        model.series = "Lumo";
        model.maker = "mk";
        model.snPrefix = "SN";
        model.pid = 0x5740;
        model.vid = 0x2E3C;
        model.imgFileUrl = "https://img/x.png";
        Common::Instance()->setServerDeviceData({model});
        toPage.clear();
        route("getDevicesData", "", page.get());
        QCOMPARE(toPage.count(), 1);
        QCOMPARE(toPage.at(0).at(0).toString(), QStringLiteral("onGetDevicesData"));
        const QJsonArray devices =
            QJsonDocument::fromJson(toPage.at(0).at(1).toString().toUtf8()).object().value("data").toArray();
        QVERIFY(!devices.isEmpty());
        QJsonObject found;
        for (const QJsonValue& d : devices)
            if (d.toObject().value("id").toInt() == 12)
                found = d.toObject();
        QCOMPARE(found.value("localName").toString(), QStringLiteral("M9"));
        QCOMPARE(found.value("type").toString(), QStringLiteral("M9"));
        QCOMPARE(found.value("serieId"), QJsonValue(3));
        QCOMPARE(found.value("series").toString(), QStringLiteral("Lumo"));
        QCOMPARE(found.value("sn").toString(), QStringLiteral("SN"));
        QCOMPARE(found.value("pid"), QJsonValue(0x5740));
        QCOMPARE(found.value("vid"), QJsonValue(0x2E3C));
        QCOMPARE(found.value("imgFileUrl").toString(), QStringLiteral("https://img/x.png"));
        QVERIFY(found.contains("address") && found.contains("firmwareVer") && found.contains("maker"));
    }

    // A sender that is gone gets no reply, and the reply is not even built.
    void goneSenderGetsNoReply()
    {
        for (const char* name : {"queryLocalDbLocalProject", "canvasDataIsEmpty", "getConfigValue", "getDevicesData"})
            route(name, R"({"key":"k"})", nullptr);
        QCOMPARE(host->calls, QStringList());
        route("onMakeView", "x", nullptr);
        QCOMPARE(host->calls, QStringList({"onMakeView:x,none"}));
    }

    void encryptThenDecryptGivesTheTextBack()
    {
        const QString plain = QStringLiteral("{\"user\":\"ü@example\",\"n\":1}");
        route("encryptRequest", plain, page.get());
        QCOMPARE(host->calls.size(), 1);
        const QString prefix = QStringLiteral("sendMsg:MainPage,enRequest,");
        QVERIFY(host->calls.at(0).startsWith(prefix));
        const QString cipher = host->calls.at(0).mid(prefix.size());
        QVERIFY(cipher != plain && !cipher.isEmpty());
        QCOMPARE(qaes::decipherText(cipher, Key_Req, IvParameter_Req), plain);

        host->calls.clear();
        route("decryptResponse", cipher, nullptr);  // the reply does not depend on the sender
        QCOMPARE(host->calls, QStringList({"sendMsg:MainPage,deRespone," + plain}));
    }

    void decryptOfGarbageAnswersEmptyText_data()
    {
        QTest::addColumn<QString>("input");
        const QByteArray two =
            qaes::encipherToBase64("0123456789abcdefXYZ", Key_Req.toUtf8(), IvParameter_Req.toLatin1());
        QByteArray raw = QByteArray::fromBase64(two);
        raw[15] = char(raw[15] ^ 0x5A);  // the last plain byte (padding 13) becomes 87
        QTest::newRow("not base64") << "%%% not base64 %%%";
        QTest::newRow("length not a multiple of 16") << QString::fromLatin1(QByteArray(15, 'a').toBase64());
        QTest::newRow("bad padding") << QString::fromLatin1(raw.toBase64());
        QTest::newRow("empty") << QString();
    }

    void decryptOfGarbageAnswersEmptyText()
    {
        QFETCH(QString, input);
        route("decryptResponse", input, page.get());
        QCOMPARE(host->calls, QStringList({"sendMsg:MainPage,deRespone,"}));
    }

    void skipGuideRunsTheSequence_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QStringList>("tail");
        QTest::newRow("K7 ejects at once")
            << int(Common::FamilyK7) << true << QStringList{"requestPaperEjectionRightNow"};
        QTest::newRow("K8 eject command") << int(Common::FamilyK8) << true << QStringList{"execCommand:3"};
        QTest::newRow("K9 nothing") << int(Common::FamilyK9) << true << QStringList{};
        // Without a machine the check opens the connection dialog.
        QTest::newRow("K8 not connected") << int(Common::FamilyK8) << false << QStringList{"execCommand:3"};
    }

    void skipGuideRunsTheSequence()
    {
        QFETCH(int, family);
        QFETCH(bool, connected);
        QFETCH(QStringList, tail);
        const auto savedTable = Common::modelFamilyTable();
        const auto savedDevice = Common::Instance()->getCurrentDevice();
        Common::setModelFamilyTable({{"TESTMODEL", Common::MachineFamily(family)}});
        Jxen::_Jx_DEVICE_DATA device;
        device.type = "TESTMODEL";
        device.isConnected = connected;
        Common::Instance()->setCurrentDeviceData(device);
        Common::Instance()->setGuide(true);
        Jxen::JxConfigManager::instance()->setBeginnerGuide(true);
        host->shared.m_guide = true;
        QSignalSpy overlay(&host->shared, &JxWebCommon::guideOverlayChange);
        QSignalSpy toPage(page.get(), &JxWebCommon::qtToJs);

        route("skipGuide", "", page.get());

        QStringList want{"closePadSettingWidget", "hideDeviceConnect", "sendMsg:MainPage,stopGuideToMainPage,",
                         "stopGuideRevertCanvas", "queryLatestFirmwareVersion"};
        want << "resetResizableWidget:1"
             << "resetCanvsTab"
             << "destroyBeginnerGuide" << tail;
        QCOMPARE(host->calls, want);
        QCOMPARE(overlay.count(), 1);
        QCOMPARE(overlay.at(0).at(0).toBool(), false);
        QVERIFY(!host->shared.m_guide);
        QVERIFY(!Common::Instance()->isGuide());
        QVERIFY(!Jxen::JxConfigManager::instance()->isBeginnerGuide());
        QCOMPARE(toPage.count(), 1);
        QCOMPARE(toPage.at(0).at(0).toString(), QStringLiteral("setGuide"));
        const QJsonObject guide = QJsonDocument::fromJson(toPage.at(0).at(1).toString().toUtf8()).object();
        QCOMPARE(guide.value("on"), QJsonValue(false));
        QCOMPARE(guide.value("extra"), QJsonValue(false));

        // With the guide already off the firmware check is not started.
        host->calls.clear();
        route("skipGuide", "", page.get());
        QVERIFY(!host->calls.contains("queryLatestFirmwareVersion"));

        Common::setModelFamilyTable(savedTable);
        Common::Instance()->setCurrentDeviceData(savedDevice);
    }

    void connectingTwiceLinksOnce()
    {
        Jxen::JxConfigManager::instance()->setValue("router/probe", "x");
        router->connectWebcom(page.get());
        router->connectWebcom(page.get());
        QCOMPARE(page->m_device, QStringLiteral("{\"id\":7}"));
        QCOMPARE(page->m_language, QStringLiteral("en-US"));
        QVERIFY(router->pageState(page.get()).present);

        QSignalSpy toPage(page.get(), &JxWebCommon::qtToJs);
        QSignalSpy language(page.get(), &JxWebCommon::i18nNameChange);
        QSignalSpy machine(page.get(), &JxWebCommon::sigMachineChange);
        // The page reads the bridge's device when it hears of the change.
        QString deviceOnChange;
        connect(page.get(), &JxWebCommon::sigMachineChange, page.get(),
                [this, &deviceOnChange] { deviceOnChange = page->m_device; });
        host->device = QStringLiteral("{\"id\":9}");
        emit host->sigLogin(QByteArray("token\0tail", 10));
        emit host->sigLogout();
        // Arabic asks the server in English; the page's texts stay Arabic.
        const QString savedName = Common::Instance()->getI18nName();
        JxHttp::setI18nName(QStringLiteral("en-US"));
        Common::Instance()->setI18nName(QStringLiteral("ar"));
        emit host->i18nNameChange();
        QCOMPARE(page->m_language, QStringLiteral("en-US"));
        QCOMPARE(page->property("textLanguage").toString(), QStringLiteral("ar"));
        JxHttp::setI18nName(QStringLiteral("de-DE"));
        Common::Instance()->setI18nName(QStringLiteral("de"));
        emit host->i18nNameChange();
        Common::Instance()->setI18nName(savedName);
        emit Common::Instance()->sig_machineChange("M9", "Lumo");
        page->jsToQt("getConfigValue", R"({"key":"router/probe"})");
        page->subGuide("{}");

        QCOMPARE(sentToPage(toPage), QStringList({"UserLogin|token", "UserLogout|",
                                                  "onGetConfigValue|" + indented({{"router/probe", "x"}})}));
        QCOMPARE(language.count(), 2);
        QCOMPARE(page->m_language, QStringLiteral("de-DE"));
        QCOMPARE(page->property("textLanguage").toString(), QStringLiteral("de"));
        QCOMPARE(machine.count(), 1);
        QCOMPARE(deviceOnChange, QStringLiteral("{\"id\":9}"));
        QCOMPARE(host->calls, QStringList({"addSubGuide:{}"}));

        // The shared bridge is routed but gets no page entry and no login notices.
        QSignalSpy sharedToPage(&host->shared, &JxWebCommon::qtToJs);
        host->shared.jsToQt("showSaveProjectView", "");
        emit host->sigLogin("t");
        QCOMPARE(host->calls.last(), QStringLiteral("showSaveProjectWindow:0"));
        QVERIFY(!router->pageState(&host->shared).present);
        QCOMPARE(sharedToPage.count(), 0);

        // A bridge subscribed only to routing gets no page notices.
        JxWebCommon other;
        router->_recvFromJs(&other);
        router->_recvFromJs(&other);
        host->calls.clear();
        other.jsToQt("hideTitle", "");
        QCOMPARE(host->calls, QStringList({"hideTitle"}));
    }

    void pageRequestsAreForwarded()
    {
        router->connectWebcom(page.get());
        QSignalSpy dispatched(&host->shared, &JxWebCommon::propertyDispatched);
        page->addToCanvas("/f.svg", 3, "shape", "42");
        page->openSetDialog("{}", 2);
        page->showTargetPage(1, "d");
        page->getPhotoList("logo", 4, 5);
        page->openSubject("a", "b");
        page->makeStep(6);
        page->topic("topic-9");
        page->setPageProperty("color", QVariant(5));
        QCOMPARE(host->calls, QStringList({"addImageToCanvas:/f.svg,3,shape,42,", "openSetDialog:{},2",
                                           "showTargetPage:1,d", "getPhoto:logo,4,5", "openSubject:a,b"}));
        QCOMPARE(Common::Instance()->getK7MakeStepType(), 6);
        QCOMPARE(Common::Instance()->getCurrentTopic(), QStringLiteral("topic-9"));
        QCOMPARE(dispatched.count(), 0);  // queued
        QTRY_COMPARE(dispatched.count(), 1);
        QCOMPARE(host->shared.dispatchedValues().value("color").toInt(), 5);

        // Without a canvas manager or window those requests do nothing.
        host->calls.clear();
        host->hasCanvas = host->hasWindow = false;
        page->addToCanvas("/f.svg", 3, "shape", "42");
        page->showTargetPage(1, "d");
        QCOMPARE(host->calls, QStringList());
    }

    void agreementPagesOpenInTheBrowser()
    {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("https", &catcher, "open");
        Jxen::JxConfigManager::instance()->setValue("server/agreementHost", "legal.example");
        route("openUserAgreement", "", page.get());
        route("openPrivacyPolicy", "", page.get());
        QDesktopServices::unsetUrlHandler("https");
        QCOMPARE(catcher.urls, QList<QUrl>({QUrl("https://legal.example/agreement/user_agreement_en-US"),
                                            QUrl("https://legal.example/agreement/privacy_policy_en-US")}));
    }

    void pageLogIsOneBoundedLine()
    {
        LogCapture log;
        const QString longText(5000, QLatin1Char('x'));
        route("log",
              QString::fromUtf8(QJsonDocument(QJsonObject{{"key", "k\r\nforged line"}, {"data", longText}})
                                    .toJson(QJsonDocument::Compact)),
              page.get());
        QCOMPARE(LogCapture::lines().size(), 1);
        const QString line = LogCapture::lines().at(0);
        QVERIFY(!line.contains('\n') && !line.contains('\r'));
        QVERIFY(line.startsWith(QStringLiteral("k  forged line: xxx")));
        QVERIFY(line.size() < 2 * JxWebComMgr::kMaxLogText + 50);
    }
};

DORVIK_TEST_MAIN(TestWebComRouter)

#include "tst_webcom_router.moc"
