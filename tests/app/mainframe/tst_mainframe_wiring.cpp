#include "TestSupport.h"
#include "LibraryItem.h"
#include "TrackRecorder.h"

#include "CGlobalNotifyCenter.h"
#include "CanvasToolBar.h"
#include "CShadowMaskWidget.h"
#include "Common.h"
#include "ComponentHost.h"
#include "EditorHost.h"
#include "CommonManager.h"
#include "FakeHttpServer.h"
#include "FakeWindowPages.h"
#include "JxDraggableWidget.h"
#include "JxAccountManager.h"
#include "JxCanvasMgr.h"
#include "JxSaveDialog.h"
#include "JxSwitchLangView.h"
#include "JxBeginner.h"
#include "JxConfigManager.h"
#include "JxDeviceMgr.h"
#include "JxDeviceWindowHost.h"
#include "JxHelper.h"
#include "JxHttp.h"
#include "JxK7PrintView.h"
#include "JxLoginEnvelope.h"
#include "JxLoginMgr.h"
#include "LayerCtrlFrame.h"
#include "JxMakeDesignSource.h"
#include "JxQuickWidget.h"
#include "JxDeviceSelection.h"
#include "JxMainFrame.h"
#include "device_connection_view.h"
#include "JxCanvasCommon.h"
#include "JxMainFrameDeviceHost.h"
#include "JxMakeToolTips.h"
#include "ImageFilterPageView.h"
#include <QLabel>
#include "UploadPageWindow.h"
#include "jxmainwindow.h"
#include "editorview.h"
#include "view_mainwindow.h"
#include "JxWarningWidget.h"
#include "makepagewindow.h"
#include "JxToastEx.h"
#include "JxTitleMgr.h"
#include "JxTrack.h"
#include "JxUserInfoViewMgr.h"
#include "JxSetting.h"
#include "JxPageHost.h"
#include "jxcalibrationlauncher.h"
#include "jxwebcommgr.h"
#include "WindowControls.h"
#include "WindowTabButton.h"
#include "JxWebCommon.h"

#include <QBuffer>
#include <QJsonArray>
#include "JxWindowHost.h"
#include "JxWebEngine.h"
#include "JxWebView.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGDocument/SVGDocumentHost.h"
#include "SubBridge.h"
#include "device_manager.h"
#include "jxSubWinManager.h"
#include "calibridge.h"

#include <QPageSize>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWebEnginePage>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A design window that records what the canvas manager asks of it.
class RecordingDesign : public JxMakeDesignSource {
public:
    QStringList calls;
    QList<STRUCT_ELEMENT_DATA> getMakeELementData() override { return {}; }
    QSizeF IsComplianceSize() override { return {0, 0}; }
    bool IsComplianceCutType() override { return true; }
    void resetTextFocus() override {}
    void loadDefaultCanvasProject(const std::function<void(const CanvasProjectIdentity&)>&) override {}
    void openSampleProject(const std::function<void(bool)>& done) override { done(false); }
    QWidget* tipParent() override { return nullptr; }
    void deviceChange(const Jxen::_Jx_DEVICE_DATA& d) override { calls << QStringLiteral("deviceChange:") + d.type; }
    void updateLayerWarn() override { calls << QStringLiteral("updateLayerWarn"); }
};

// Connections and calls the frame and the window make by signature text
// report a member they cannot find ("no connection:" / "no call:").
QStringList& unresolvedByName()
{
    static QStringList lines;
    return lines;
}

QtMessageHandler& previousMessageHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void recordUnresolved(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("no connection:")) || message.startsWith(QLatin1String("no call:")))
        unresolvedByName() << message;
    if (previousMessageHandler())
        previousMessageHandler()(type, context, message);
}

// The login manager's client clock, set by the tests: each session start
// notes it as its login start time.
qint64& clientMs()
{
    static qint64 ms = 1000;
    return ms;
}

QStringList trackCalls()
{
    QStringList list;
    for (const std::string& call : testsupport::TrackRecorder::calls())
        list << QString::fromStdString(call);
    return list;
}

}  // namespace

// The frame before and after init: managers, the connection table, page
// messages, login, logout and re-login, page rebuilding, analytics and the
// beginner guide. Web views are registered but pages need not load.
// Shows the window for a test that needs its widgets laid out, and hides it
// again afterwards when it was hidden.
struct ShownWindow {
    explicit ShownWindow(QWidget* window) : window(window), wasHidden(window->isHidden())
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            qWarning("the main window is not shown");
    }
    ~ShownWindow()
    {
        if (wasHidden)
            window->hide();
    }
    QWidget* window;
    bool wasHidden;
};

class TestMainFrameWiring : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;
    QTranslator translator;
    JxMainFrame* frame = nullptr;
    JxWebView* mainPage = nullptr;

private slots:
    void initTestCase()
    {
        previousMessageHandler() = qInstallMessageHandler(recordUnresolved);
        QCoreApplication::setApplicationName(QStringLiteral("Dorvik-tst_mainframe_wiring"));
        Jxen::JxConfigManager::instance()->reload();
        Jxen::JxConfigManager::instance()->setTest(false);
        Jxen::JxConfigManager::instance()->setBeginnerGuide(true);
        QVERIFY(server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
        server.route("GET", "/user/getIPRegion", testsupport::FakeResponse::json("{\"code\":1}"));
        server.route("GET", "/verify/getTime", testsupport::FakeResponse::json("{\"data\":1}"));
        server.route("POST", "/specialTopic/app/queryList", testsupport::FakeResponse::json("{\"data\":[]}"));
        server.route("POST", "/login",
                     testsupport::FakeResponse::json(
                         "{\"ok\":true,\"data\":{\"account\":\"v\",\"userId\":5,\"token\":\"VISITOR-TOKEN\"}}"));
        Jxen::JxHelper::setVisitorUserId(-1);
        JxLoginEnvelope::clientClock() = [] { return clientMs(); };
        frame = JxMainFrame::install();
        JxMainFrame::windowPagesFactory() = [] { return new FakeWindowPages; };
        // The window opens a requested page on a timer. Without a delay Qt
        // posts the opening as a queued call, which cleanup() delivers: a page
        // asked for in one test opens (and tells the pages) before the next
        // test begins, never in the middle of a later one.
        JxMainWindow::PageTiming timing = JxMainWindow::pageTiming();
        timing.pageOpenMs = 0;
        JxMainWindow::setPageTiming(timing);
    }

    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

    void beforeInit()
    {
        QCOMPARE(JxMainFrame::install(), frame);
        QVERIFY(!frame->getMainWindow());
        QVERIFY(!frame->getUpdateWindow());
        QVERIFY(!frame->m_loginMgr && !frame->m_userInfoViewMgr && !frame->m_deviceMgr && !frame->m_canvasMgr
                && !frame->m_webComMgr && !frame->m_titleMgr);

        frame->showLoginView();
        frame->hideLoginView();
        frame->hideUserInfoView();
        frame->setLoginToken(QStringLiteral("early-token"));
        Common::Instance()->setGuide(false);
        frame->startFirstGuide();  // no main window: nothing happens
        QVERIFY(!Common::Instance()->isGuide());

        JxWebCommon* shared = Jxen::CommonManager::Instance();
        QSignalSpy name(shared, &JxWebCommon::projectNameChange);
        frame->setProjectName(QStringLiteral("Early"));
        QCOMPARE(shared->m_projectName, QStringLiteral("Early"));
        QCOMPARE(name.count(), 1);

        QVERIFY(!frame->getMainWindow());
        QVERIFY(!frame->m_loginMgr && !frame->m_userInfoViewMgr);
    }

    void mainPageUrl()
    {
        const QString url = frame->getMainPageUrl();
        QVERIFY2(url.startsWith(QStringLiteral("file://")), qPrintable(url));
        QVERIFY(url.endsWith(QStringLiteral("/mainpage/index.html")));
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/testPageUrl"),
                                                    QStringLiteral("http://127.0.0.1:3999/index.html"));
        Jxen::JxConfigManager::instance()->setTest(true);
        QCOMPARE(frame->getMainPageUrl(), QStringLiteral("http://127.0.0.1:3999/index.html"));
        Jxen::JxConfigManager::instance()->setTest(false);
        QCOMPARE(frame->getMainPageUrl(), url);
    }

    void sendMsgReachesOneOrTwoBridges()
    {
        JxWebCommon* shared = Jxen::CommonManager::Instance();
        QSignalSpy toShared(shared, &JxWebCommon::qtToJs);
        frame->sendMsg(QStringLiteral("MainPage"), QStringLiteral("m1"), QStringLiteral("{\"a\":1}"));
        QCOMPARE(toShared.count(), 1);
        QCOMPARE(toShared.at(0).at(0).toString(), QStringLiteral("m1"));
        QCOMPARE(toShared.at(0).at(1).toString(), QStringLiteral("{\"a\":1}"));

        // Register the main page under the frame's own address.
        mainPage = JxWebEngine::install()->createWebEngineView(QUrl(frame->getMainPageUrl() + "?page=MainPage"));
        QVERIFY(mainPage);
        mainPage->setUrl(QUrl(frame->getMainPageUrl() + "?page=MainPage"));
        JxWebCommon* main = JxWebEngine::install()->getWebCommon(QStringLiteral("MainPage"));
        QVERIFY(main && main != shared);
        QSignalSpy toMain(main, &JxWebCommon::qtToJs);
        frame->sendMsg(QStringLiteral("MainPage"), QStringLiteral("m2"), QStringLiteral("p"));
        frame->sendMsg(QStringLiteral("NoSuchPage"), QStringLiteral("m3"), QStringLiteral("q"));
        QCOMPARE(toShared.count(), 3);
        QCOMPARE(toMain.count(), 1);
        QCOMPARE(toMain.at(0).at(0).toString(), QStringLiteral("m2"));
        QCOMPARE(toMain.at(0).at(1).toString(), QStringLiteral("p"));
    }

    void initCreatesManagersAndWindow()
    {
        QSignalSpy language(frame, &JxMainFrame::i18nNameChange);
        frame->init(&translator, QStringLiteral("Mervo_zh_CN"), false);
        QCOMPARE(language.count(), 1);
        QCOMPARE(frame->i18nName(), QStringLiteral("Mervo_zh_CN"));

        const QList<QObject*> managers{frame->m_deviceMgr,       frame->m_canvasMgr, frame->m_webComMgr,
                                       frame->m_userInfoViewMgr, frame->m_titleMgr,  frame->m_loginMgr};
        for (QObject* manager : managers) {
            QVERIFY(manager);
            QCOMPARE(manager->parent(), frame);
        }
        // Created in this order.
        const QObjectList children = frame->children();
        QList<int> order;
        for (QObject* manager : managers)
            order << children.indexOf(manager);
        QVERIFY(std::is_sorted(order.begin(), order.end()));

        QCOMPARE(frame->m_userInfoViewMgr->m_translator, &translator);
        QCOMPARE(frame->m_userInfoViewMgr->m_currentLanguage, LANG_CHINESE);

        QVERIFY(frame->getMainWindow());
        QVERIFY(frame->getMainWindow()->isHidden());
        QVERIFY(!frame->getMainWindow()->parent());

        // The three start-up requests go out (answers come in any order).
        QVERIFY(testsupport::waitUntil(
            [&] {
                return server.requests("GET", "/user/getIPRegion").size() == 1
                       && server.requests("GET", "/verify/getTime").size() == 1
                       && server.requests("POST", "/specialTopic/app/queryList").size() == 1
                       && server.requests("POST", "/device/snprefix/list").size() == 1;
            },
            10000));

        // A second init only shows or hides.
        JxDeviceMgr* device = frame->m_deviceMgr;
        frame->init(&translator, QStringLiteral("Mervo_en_US"), false);
        QCOMPARE(frame->m_deviceMgr, device);
    }

    // The router carries page messages to the frame's managers and window and
    // sends the frame's notices to the pages it subscribed.
    void pageMessagesReachTheManagers()
    {
        JxWebCommon* shared = Jxen::CommonManager::Instance();
        QVERIFY(shared);
        delete frame->m_canvasMgr->saveDialog();
        clientMs() = 111111;
        shared->jsToQt(QStringLiteral("showSaveProjectView"), QString());
        shared->jsToQt(QStringLiteral("showLoginView"), QStringLiteral("{\"type\":1}"));
        auto* strip = new JxDraggableWidget(frame->getMainWindow());
        frame->getMainWindow()->setDraggableWidget(strip);
        frame->getMainWindow()->resize(1280, 800);
        shared->jsToQt(QStringLiteral("setMainWindowDraggable"),
                       QStringLiteral("{\"x\":0,\"y\":0,\"width\":300,\"height\":40}"));
        // The save dialog opens over the main window's central frame.
        QVERIFY(frame->m_canvasMgr->saveDialog());
        QVERIFY(!frame->m_canvasMgr->saveDialog()->isHidden());
        QCOMPARE(frame->m_canvasMgr->saveDialog()->parentWidget(), frame->getMainWindow()->windowFrame());
        frame->m_canvasMgr->closeSaveWindow();
        // The page's Sign in is the user's request to sign in: the login
        // manager starts (it notes the time of the start).
        QCOMPARE(frame->m_loginMgr->loginStartTime(), qint64(111111));
        // The session start signs the computer in as a visitor: its token
        // becomes the token of every later request.
        QTRY_COMPARE(Jxen::JxAccountManager::Instance()->getAccountToken(), QStringLiteral("VISITOR-TOKEN"));
        QVERIFY(Common::Instance()->hasToken());
        QCOMPARE(Jxen::JxAccountManager::Instance()->getAccountId(), QStringLiteral("Visitor"));
        // The login page's own messages reach the login manager, which
        // answers the page that asked.
        QSignalSpy codeAnswers(shared, &JxWebCommon::qtToJs);
        shared->jsToQt(QStringLiteral("getCode"), QStringLiteral("{\"account\":\"13800000000\"}"));
        QTRY_VERIFY(std::any_of(codeAnswers.cbegin(), codeAnswers.cend(),
                                [](const QList<QVariant>& call) { return call.at(0).toString() == "onGetCode"; }));
        QCOMPARE(strip->geometry(), QRect(0, 0, 980, 40));
        QCOMPARE(ComponentHost::instance()->mainWindowDraggableWidget(), strip);
        QCOMPARE(EditorHost::instance()->mainWindow(), static_cast<QWidget*>(frame->getMainWindow()));
        QCOMPARE(EditorHost::instance()->mainPageUrl(), frame->getMainPageUrl());
        QSignalSpy editorMoves(EditorHost::instance(), &EditorHost::mainWindowMoved);
        emit CGlobalNotifyCenter::instance()->sig_mainWindowMovePos(3, 4);
        QCOMPARE(editorMoves.count(), 1);
        QSignalSpy fromEditor(shared, &JxWebCommon::qtToJs);
        EditorHost::instance()->sendMsg(QStringLiteral("MainPage"), QStringLiteral("MakeEnableCheck"),
                                        QStringLiteral("{}"));
        QCOMPARE(fromEditor.count(), 1);
        QCOMPARE(fromEditor.at(0).at(0).toString(), QStringLiteral("MakeEnableCheck"));
        // Library items dropped on the canvas reach the loading front through
        // the canvas manager.
        JxCanvasCommon* front = frame->getMainWindow()->canvasCommon();
        QSignalSpy projectRequests(front, &JxCanvasCommon::sig_parseProjectJson);
        QSignalSpy shapeRequests(front, &JxCanvasCommon::sig_downloadShapeData);
        EditorHost::instance()->editProject(QStringLiteral("k.json"), QStringLiteral("7"), QStringLiteral("Card"), 1,
                                            false);
        EditorHost::instance()->addImageToCanvas(QStringLiteral("8"), MaterialType_Shape, QStringLiteral("s.svg"),
                                                 QStringLiteral("Star"), QString());
        QCOMPARE(frame->m_canvasMgr->m_projectType, 1);
        QVERIFY(frame->m_canvasMgr->m_isCloudProject);
        QCOMPARE(projectRequests.count(), 1);
        QCOMPARE(projectRequests.first().mid(0, 3), (QVariantList{"k.json", "7", "Card"}));
        QCOMPARE(shapeRequests.count(), 1);
        QCOMPARE(shapeRequests.first().at(0).toString(), QStringLiteral("8"));
        QCOMPARE(shapeRequests.first().at(2).toString(), QStringLiteral("s.svg"));
        QCOMPARE(shapeRequests.first().at(3).toString(), QStringLiteral("Star"));
        frame->getMainWindow()->setDraggableWidget(nullptr);
        delete strip;
        shared->jsToQt(QStringLiteral("showTitle"), QStringLiteral("{\"text\":\"T\"}"));
        QCOMPARE(frame->m_titleMgr->description(), QStringLiteral("{\"text\":\"T\"}"));
        shared->jsToQt(QStringLiteral("hideTitle"), QString());
        QCOMPARE(frame->m_titleMgr->description(), QString());

        JxWebCommon page;
        frame->m_webComMgr->connectWebcom(&page);
        QCOMPARE(page.m_device, frame->getDevice());
        QSignalSpy toPage(&page, &JxWebCommon::qtToJs);
        emit frame->sigLogin(QByteArray("{}"));
        QCOMPARE(toPage.count(), 1);
        QCOMPARE(toPage.at(0).at(0).toString(), QStringLiteral("UserLogin"));

        QSignalSpy toShared(shared, &JxWebCommon::qtToJs);
        page.jsToQt(QStringLiteral("encryptRequest"), QStringLiteral("plain"));
        QCOMPARE(toShared.count(), 1);
        QCOMPARE(toShared.at(0).at(0).toString(), QStringLiteral("enRequest"));
        QVERIFY(!toShared.at(0).at(1).toString().isEmpty());
    }

    // A page asking for product mock-ups gets the pictures through the main page.
    void mockUpsReachTheMainPage()
    {
        QImage logo(20, 20, QImage::Format_ARGB32);
        logo.fill(QColor(200, 30, 30, 180));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
        server.route("GET", "/mockup-logo.png", testsupport::FakeResponse::bytes(png, "image/png"));
        JxWebCommon page;
        frame->m_webComMgr->connectWebcom(&page);
        QSignalSpy toShared(Jxen::CommonManager::Instance(), &JxWebCommon::qtToJs);
        page.getPhotoList(server.url("/mockup-logo.png").toString(), 40, 0);
        QVERIFY(testsupport::waitUntil(
            [&] {
                for (const QList<QVariant>& call : toShared) {
                    if (call.at(0).toString() == QLatin1String("getPhotoList"))
                        return true;
                }
                return false;
            },
            60000));
        for (const QList<QVariant>& call : toShared) {
            if (call.at(0).toString() != QLatin1String("getPhotoList"))
                continue;
            const QJsonArray pictures = QJsonDocument::fromJson(call.at(1).toString().toUtf8()).array();
            QCOMPARE(pictures.size(), 2);
            QVERIFY(pictures.first().toString().startsWith(QStringLiteral("data:image/png;base64,")));
        }
    }

    void connectionTable_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("receiver");  // canvas, user, device, closeLang
        QTest::addColumn<QStringList>("canvasWant");
        // What the user centre did; "#n" stands for the model code of
        // position n of the settings page's machine table.
        QTest::addColumn<QStringList>("userWant");
        const QStringList none;
        QTest::newRow("1") << 1 << "canvas" << QStringList{"deviceChange:M760"} << QStringList{"setCurrentDevice:M760"};
        QTest::newRow("2") << 2 << "canvas" << QStringList{"updateLayerWarn"} << none;
        QTest::newRow("3") << 3 << "canvas" << QStringList{"deviceChange:M760", "deviceChange:#2"}
                           << QStringList{"slot_machineCbIndexChanged:#2", "setCurrentDevice:#2"};
        QTest::newRow("4") << 4 << "user" << QStringList{"deviceChange:#1"}
                           << QStringList{"slot_machineCbIndexChanged:#1", "setCurrentDevice:#1"};
        QTest::newRow("5") << 5 << "closeLang" << none << none;
        QTest::newRow("6") << 6 << "canvas" << QStringList{"deviceChange:M760"} << QStringList{"setCurrentDevice:M760"};
        QTest::newRow("7") << 7 << "canvas" << QStringList{"padSettingClosed"} << none;
        QTest::newRow("8") << 8 << "canvas" << QStringList{"slot_showLoading"} << none;
        QTest::newRow("9") << 9 << "canvas" << QStringList{"slot_hideLoading"} << none;
        QTest::newRow("10") << 10 << "canvas" << QStringList{"slot_hideSettingLoading"} << none;
        QTest::newRow("11") << 11 << "device" << none << none;
        QTest::newRow("12") << 12 << "closeLang" << none << none;
        QTest::newRow("13") << 13 << "user" << none << QStringList{"slot_updateDeviceList"};
        QTest::newRow("14") << 14 << "canvas" << QStringList{"slot_hideCanvasView"} << none;
        QTest::newRow("16") << 16 << "canvas" << QStringList{"slot_hideCanvasView"} << none;
        QTest::newRow("main window select")
            << 101 << "canvas" << QStringList{"deviceChange:M760"} << QStringList{"setCurrentDevice:M760"};
    }

    void connectionTable()
    {
        QFETCH(int, row);
        QFETCH(QString, receiver);
        QFETCH(QStringList, canvasWant);
        QFETCH(QStringList, userWant);
        JxUserInfoViewMgr* user = frame->m_userInfoViewMgr;
        JxCanvasMgr* canvas = frame->m_canvasMgr;
        JxDeviceMgr* device = frame->m_deviceMgr;
        RecordingDesign design;
        JxMakeDesignSource* sourceBefore = canvas->designSource();
        canvas->setDesignSource(&design);
        // The settings page's machine table, as the user centre builds it.
        user->loadMachineTable();
        const QMap<int, Jxen::_Jx_DEVICE_DATA> machines = user->machineTable();
        const auto resolve = [&machines](QStringList list) {
            for (QString& entry : list) {
                const int at = entry.indexOf(QLatin1Char('#'));
                if (at >= 0)
                    entry = entry.left(at) + machines.value(entry.mid(at + 1).toInt(), Jxen::_Jx_DEVICE_DATA()).type;
            }
            return list;
        };
        // What the user centre did, told by its effects.
        QStringList userSeen;
        QObject watcher;
        connect(user, &JxUserInfoViewMgr::sig_deviceChange, &watcher, [&](const Jxen::_Jx_DEVICE_DATA& d) {
            userSeen << QStringLiteral("slot_machineCbIndexChanged:") + d.type;
        });
        connect(user->setting(), &JxSetting::defaultMachineChanged, &watcher,
                [&] { userSeen << QStringLiteral("setCurrentDevice:") + user->setting()->defaultMachine(); });
        connect(user, &JxUserInfoViewMgr::sig_updateDeviceListFinished, &watcher,
                [&] { userSeen << QStringLiteral("slot_updateDeviceList"); });
        if (row == 9 || row == 10)
            canvas->slot_showLoading();
        QSignalSpy loading(canvas, &JxCanvasMgr::sig_loadingVisible);
        QSignalSpy toWeb(Jxen::CommonManager::Instance(), &JxWebCommon::sigSendMsgToWeb);
        const int deviceRequests = server.requests("POST", "/device/snprefix/list").size();
        QSignalSpy closeLang(&Jxen::DeviceManager::instance(), &Jxen::DeviceManager::sig_closeLangUpdate);
        if (row == 7)
            canvas->slot_showBigImg();
        QPointer<JxQuickWidget> padSetting = canvas->padSettingWidget();

        const Jxen::_Jx_DEVICE_DATA record;
        const QMap<int, std::function<void()>> emitters{
            {1, [&] { emit user->sig_deviceChange(record); }},
            {2, [&] { emit user->sig_sizeChange(); }},
            {3, [&] { emit user->sig_selectMachineValidate(record, 2); }},
            {4, [&] { emit canvas->sig_updateSettingPageMachine(1); }},
            {5, [&] { emit canvas->sig_closeLangUpdate(); }},
            {6, [&] { emit device->sig_currentDeviceDataChanged(record); }},
            {7, [&] { emit device->sig_closePadSettingWidget(); }},
            {8, [&] { emit user->sig_showLoading(); }},
            {9, [&] { emit user->sig_hideLoading(); }},
            {10, [&] { emit user->sig_hideLoading2(); }},
            {11, [&] { emit user->getDeviceDatas(); }},
            {12, [&] { emit user->sig_closeLangUpdate(); }},
            {13, [&] { emit device->sig_updateDeviceList(); }},
            {14, [&] { emit frame->m_webComMgr->hideQtView(); }},
            {16, [&] { emit JxWebEngine::install()->hideQtView(); }},
            {101, [&] { emit frame->getMainWindow()->sig_selectDevice(record); }},
        };
        emitters.value(row)();
        if (row == 1)
            userSeen.removeOne(QStringLiteral("slot_machineCbIndexChanged:M760"));  // the test's own emission
        // What the canvas manager did, told by its effects.
        QStringList canvasSeen = design.calls;
        for (const QList<QVariant>& shown : loading) {
            if (shown.first().toBool())
                canvasSeen << QStringLiteral("slot_showLoading");
            else if (canvas->loadingView())  // kept, hidden: the settings' hide
                canvasSeen << QStringLiteral("slot_hideSettingLoading");
            else
                canvasSeen << QStringLiteral("slot_hideLoading");
        }
        for (const QList<QVariant>& sent : toWeb)
            if (sent.at(1).toString() == QLatin1String("titlerbarClick") && sent.at(2).toString() == "[0, false]")
                canvasSeen << QStringLiteral("slot_hideCanvasView");
        if (canvas->loadingView())
            canvas->slot_hideLoading();
        if (padSetting && !canvas->padSettingWidget())
            canvasSeen << QStringLiteral("padSettingClosed");
        canvas->setDesignSource(sourceBefore);
        // The machine the rows leave behind is the default one again.
        Common::Instance()->setCurrentDeviceData(Jxen::_Jx_DEVICE_DATA());

        QCOMPARE(canvasSeen, resolve(canvasWant));
        // In any order: the user centre hears of its own changes after the
        // canvas manager's handlers ran.
        userSeen.sort();
        QStringList userExpected = resolve(userWant);
        userExpected.sort();
        QCOMPARE(userSeen, userExpected);
        if (receiver == "device")
            QTRY_COMPARE(server.requests("POST", "/device/snprefix/list").size() - deviceRequests, 1);
        else
            QCOMPARE(server.requests("POST", "/device/snprefix/list").size(), deviceRequests);
        QCOMPARE(closeLang.count(), receiver == "closeLang" ? 1 : 0);
    }

    // A machine change outside the Z5 model is announced on the signal hub.
    void machineChangeIsAnnounced()
    {
        QSignalSpy announced(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_deviceChange);
        emit frame->m_userInfoViewMgr->sig_deviceChange(Jxen::_Jx_DEVICE_DATA());
        QCOMPARE(announced.count(), 1);
    }

    // The make page's printer tips sit further left in a Chinese interface:
    // the frame's own language text decides, as the interface language set.
    void printerTipsFollowTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("Mervo_zh_CN") << "Mervo_zh_CN"
                                     << "zh-CN" << QPoint(113, 130);
        QTest::newRow("zh_CN") << "zh_CN"
                               << "zh-CN" << QPoint(113, 130);
        QTest::newRow("Mervo_en_US") << "Mervo_en_US"
                                     << "en-US" << QPoint(193, 130);
        QTest::newRow("Mervo_de") << "Mervo_de"
                                  << "de-DE" << QPoint(193, 130);
    }

    void printerTipsFollowTheInterfaceLanguage()
    {
        QFETCH(QString, name);
        QFETCH(QString, language);
        QFETCH(QPoint, position);
        frame->setI18nName(name);
        QCOMPARE(frame->getLanguage(), language);
        JxMainWindow* window = frame->getMainWindow();
        JxWebCommon sender;
        const QJsonObject payload{{"visable", true}, {"x", 500}, {"y", 100}};
        const QJsonObject message{{"id", "showConnectPrinterTips"},
                                  {"data", QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact))}};
        window->onMakeView(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)), &sender);
        QPointer<QWidget> tips = window->connectPrinterTips();
        QVERIFY(tips);
        QCOMPARE(tips->pos(), position);
        tips->close();
        QTRY_VERIFY(!tips);
        frame->setI18nName(QStringLiteral("Mervo_en_US"));
    }

    void mainWindowSignals()
    {
        JxMainWindow* window = frame->getMainWindow();
        // Hovering the login button shows the user pop-up, which refreshes
        // the profile of a signed-in user; leaving it hides the pop-up and
        // the window's mask.
        Jxen::JxAccountManager::Instance()->setLoginState(true);
        JxHttp::setVisitor(false);
        const int profiles = server.requests("GET", "/user/getInfo").size();
        emit window->sig_showUserInfo();
        // (The pop-up's own page may ask as well, in its own time.)
        QTRY_VERIFY(server.requests("GET", "/user/getInfo").size() > profiles);
        Jxen::JxAccountManager::Instance()->setLoginState(false);
        window->showShadowMask(false, QString());
        emit window->sig_hideUserInfo();
        QVERIFY(!window->shadowMask() || !window->shadowMask()->isVisible());

        emit frame->m_deviceMgr->sig_updateDeviceConnectionStatus(true, QStringLiteral("M760"));
        QCOMPARE(window->tabButton(BAR_DEVICE_BTN)->tabText(), QStringLiteral("M760"));
        emit frame->m_deviceMgr->sig_updateDeviceConnectionStatus(false, QStringLiteral("M760"));
        QCOMPARE(window->tabButton(BAR_DEVICE_BTN)->tabText(), QStringLiteral("cut_ConnectedDevice"));

        // The title bar's device button opens the connection dialog.
        QVERIFY(!window->findChild<DeviceConnectionView*>());
        window->tabButton(BAR_DEVICE_BTN)->click();
        QPointer<DeviceConnectionView> dialog = window->findChild<DeviceConnectionView*>();
        QVERIFY(dialog && !dialog->isHidden());
        frame->m_deviceMgr->hideDeviceConnectionView();
        QTRY_VERIFY(!dialog || dialog->isHidden());

        // A tab's unsaved-changes flag is the frame's announcement.
        auto* canvasTab = new WindowTabButton(window->titleBar());
        window->registerTabButton(BAR_CANVAS_TAB, canvasTab);
        QSignalSpy needSave(frame, &JxMainFrame::canvasNeedSaveChange);
        canvasTab->setDirtyState(true);
        QCOMPARE(needSave.count(), 1);
        QCOMPARE(needSave.first().at(0).toBool(), true);
        canvasTab->setDirtyState(false);

        // The calibration page's messages reach the window.
        QSignalSpy unload(window, &JxMainWindow::sig_makeUnload);
        emit jxSubWinManager::instance()->recvFromCali(QStringLiteral("makeUnload"), QString());
        QCOMPARE(unload.count(), 1);

        // The window's resizes reach the notify hub.
        QSignalSpy resized(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize);
        QSignalSpy moved(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowMovePos);
        // The first show runs the launch version check; when it is over the
        // start-up goes on: login view, device manager and reconnect loop.
        JxWindowHost* windowHost = JxWindowHost::instance();
        const std::function<void()> startDevices = windowHost->startDeviceManagerHook.function();
        auto devicesStarted = std::make_shared<int>(0);
        windowHost->startDeviceManagerHook = [devicesStarted, startDevices] {
            ++*devicesStarted;
            startDevices();
        };
        const int versionChecks = server.requests("POST", "/app/appInfo").size();
        clientMs() = 222222;
        window->show();
        QTRY_COMPARE(server.requests("POST", "/app/appInfo").size(), versionChecks + 1);
        QTRY_COMPARE(*devicesStarted, 1);
        QCOMPARE(frame->m_loginMgr->loginStartTime(), qint64(222222));
        windowHost->startDeviceManagerHook = startDevices;
        window->setGeometry(100, 100, 1000, 700);
        window->move(110, 95);
        QVERIFY(!resized.isEmpty());
        QCOMPARE(resized.last().at(0).toSize(), QSize(1000, 700));
        QVERIFY(!moved.isEmpty());
        QCOMPARE(moved.last(), (QList<QVariant>{10, -5}));
        window->hide();

        // Make on the canvas opens the make view with the same mat, elements and project.
        STRUCT_BASE_PLATE_DATA plate;
        plate.name = QStringLiteral("cut_StandardMat");
        QMap<int, QList<STRUCT_ELEMENT_DATA>> perMat{{0, {STRUCT_ELEMENT_DATA(), STRUCT_ELEMENT_DATA()}},
                                                     {1, {STRUCT_ELEMENT_DATA()}}};
        ProjectJsonInfo project;
        project.projectName = QStringLiteral("Card");
        emit frame->m_canvasMgr->sig_make(plate, perMat, QStringLiteral("30*30"), project,
                                          QList<STRUCT_ELEMENT_DATA>{STRUCT_ELEMENT_DATA()});
        QCOMPARE(window->currentPage(), PAGE_MAKE_VIEW);
        QCOMPARE(window->tabButton(BAR_CANVAS_TAB)->property("page").toString(), QStringLiteral("make_view"));

        // The design went to the one make page, now in the page stack and wired to the frame.
        MakePageWindow* page = window->existingMakePage();
        QVERIFY(page);
        QCOMPARE(window->stack()->currentWidget(), page);
        QCOMPARE(page->popupFrame(), window->centralWidget());
        emit frame->m_canvasMgr->sig_make(plate, perMat, QStringLiteral("30*30"), project, {});
        QCOMPARE(window->existingMakePage(), page);
        QCOMPARE(window->stack()->indexOf(page), window->stack()->count() - 1);
        QSignalSpy toMain(Jxen::CommonManager::Instance(), &JxWebCommon::qtToJs);
        emit frame->m_deviceMgr->sig_confirmDisconnectDeviceInMake();
        QCOMPARE(toMain.count(), 1);
        QCOMPARE(toMain.at(0).at(0).toString(), QStringLiteral("confirmDisconnectDeviceInMake"));
        // The page's Next reaches the main window.
        toMain.clear();
        emit page->sig_next({QStringLiteral("_ct_jc")}, QStringLiteral("General"));
        QVERIFY(toMain.count() >= 2);
        QCOMPARE(toMain.at(0), (QList<QVariant>{"onMakeViewType", "1"}));
        QCOMPARE(toMain.at(1).at(0).toString(), QStringLiteral("onMakeTypeList"));
        QTRY_COMPARE(window->currentPage(), PAGE_MAKE_EXE);
    }

    void closingWindowSavesPendingProject()
    {
        JxCanvasMgr* canvas = frame->m_canvasMgr;
        frame->getMainWindow()->createViewEidtor();
        Common::Instance()->setGuide(false);
        QSignalSpy snapshots(canvas, &JxCanvasMgr::sig_saveCurrCanvasProject);
        canvas->saveCurrCanvasProject();
        frame->getMainWindow()->closeWindow();
        QCOMPARE(snapshots.count(), 1);
        QVERIFY(!canvas->autoSaveTimer()->isActive());
        // Nothing pending: closing saves nothing.
        frame->getMainWindow()->closeWindow();
        QCOMPARE(snapshots.count(), 1);
    }

    void deviceDisconnectionReachesThePages()
    {
        QSignalSpy toShared(Jxen::CommonManager::Instance(), &JxWebCommon::qtToJs);
        emit Jxen::DeviceManager::instance().sig_deviceDisconnected();
        QCOMPARE(toShared.count(), 1);
        QCOMPARE(toShared.at(0).at(0).toString(), QStringLiteral("DeviceConnect"));
        QCOMPARE(toShared.at(0).at(1).toString(), QStringLiteral("0"));
    }

    // The make page's relays: web messages, loading view, refused moves and the shadow mask.
    void makePageReachesTheFrame()
    {
        MakePageWindow page;
        frame->connectMakePage(&page);
        QCOMPARE(page.popupFrame(), frame->getMainWindow()->centralWidget());
        QSignalSpy toShared(Jxen::CommonManager::Instance(), &JxWebCommon::qtToJs);
        page.slot_selectChange(1, STRUCT_BASE_PLATE_DATA(), {});
        QCOMPARE(toShared.count(), 2);
        QCOMPARE(toShared.at(0).at(0).toString(), QStringLiteral("clearFoilTransferStep"));
        // The mat's tools for the main page's tool line (no card: none).
        QCOMPARE(toShared.at(1).at(0).toString(), QStringLiteral("onMakeTypeList"));

        QSignalSpy loading(frame->m_canvasMgr, &JxCanvasMgr::sig_loadingVisible);
        emit page.sig_showLoading();
        QVERIFY(frame->m_canvasMgr->loadingView() && !frame->m_canvasMgr->loadingView()->isHidden());
        emit page.sig_hideLoading();
        QCOMPARE(loading.count(), 2);
        QCOMPARE(loading.at(0).at(0).toBool(), true);
        QCOMPARE(loading.at(1).at(0).toBool(), false);

        page.showShadowMask();
        QVERIFY(frame->getMainWindow()->shadowMask());
        QVERIFY(!frame->getMainWindow()->shadowMask()->isHidden());
        page.hideShadowMask();
        QVERIFY(frame->getMainWindow()->shadowMask()->isHidden());

        // The job's progress reaches the main web page.
        QSignalSpy pageMessages(Jxen::CommonManager::Instance(), &JxWebCommon::qtToJs);
        emit page.sig_startCut(3, false);
        emit page.sig_updateCutCurrRate(40, false);
        emit page.sig_materialChecking(true, false);
        emit page.sig_initCut();
        QStringList verbs;
        for (const auto& message : pageMessages)
            verbs << message.at(0).toString() + QLatin1Char('=') + message.at(1).toString();
        QCOMPARE(verbs,
                 (QStringList{"onStartCut=3", "onUpdateCutCurrRate=40", "onMaterialCheckComplete=", "onInitCut="}));

        // The page's analytics take the run id of the last Make press.
        frame->m_canvasMgr->makeBtnClicked(ProjectJsonInfo());
        const QString runId = frame->m_canvasMgr->cutProcessId();
        QCOMPARE(runId.size(), 38);
        QCOMPARE(page.cutProcessId(), runId);
    }

    // The guide ending on the make page ends it everywhere: configuration,
    // shared flag, web bridges, device panel, main page and canvas.
    void makePageGuideEndReachesEverything()
    {
        MakePageWindow page;
        frame->connectMakePage(&page);
        const bool guideBefore = Jxen::JxConfigManager::instance()->isBeginnerGuide();
        Jxen::JxConfigManager::instance()->setBeginnerGuide(true);
        Common::Instance()->setGuide(true);
        frame->getMainWindow()->resetResizableWidget(false);
        Jxen::CommonManager::Instance()->setGuideOverlay(true);
        if (!frame->getMainWindow()->designWindow())
            frame->getMainWindow()->createViewEidtor();
        QSignalSpy cleared(frame->m_canvasMgr, &JxCanvasMgr::manualCanvasAreaClicked);
        QSignalSpy hidePanel(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_hideDeviceConnect);
        QSignalSpy overlay(Jxen::CommonManager::Instance(), &JxWebCommon::guideOverlayChange);
        QSignalSpy toShared(Jxen::CommonManager::Instance(), &JxWebCommon::qtToJs);

        page.endGuiding();

        QVERIFY(!Jxen::JxConfigManager::instance()->isBeginnerGuide());
        QVERIFY(!Common::Instance()->isGuide());
        QCOMPARE(hidePanel.count(), 1);
        QCOMPARE(overlay.count(), 1);
        QCOMPARE(overlay.at(0).at(0).toBool(), false);
        QVERIFY(!Jxen::CommonManager::Instance()->property("guideOverlay").toBool());
        bool stopped = false;
        for (const QList<QVariant>& message : qAsConst(toShared))
            stopped = stopped || message.at(0).toString() == QLatin1String("stopGuideToMainPage");
        QVERIFY(stopped);
        // The canvas manager cleared the guide's canvas.
        QCOMPARE(cleared.count(), 1);
        QVERIFY(frame->getMainWindow()->frameResizeEnabled());
        Jxen::JxConfigManager::instance()->setBeginnerGuide(guideBefore);
    }

    // The make page's guide steps rebuild the overlay: pointing at an area
    // over the frame, or covering the page with nothing highlighted; a machine
    // change in the guide starts it again at the Make step.
    void makePageGuideOverlay()
    {
        MakePageWindow page(frame->getMainWindow()->centralWidget());
        page.resize(600, 400);
        frame->connectMakePage(&page);

        emit page.sig_guideFocus(QRect(40, 30, 120, 36), 4, QStringLiteral("next"));
        QVERIFY(Jxen::JxBeginner::exists());
        QCOMPARE(Jxen::JxBeginner::instance()->focusRect(), QRect(40, 30, 120, 36));
        QCOMPARE(Jxen::JxBeginner::instance()->cornerRadius(), 25);

        QPointer<Jxen::JxBeginner> before = Jxen::JxBeginner::instance();
        emit page.sig_guideFocus(QRect(), 0, QString());
        QTRY_VERIFY(before.isNull());
        QCOMPARE(Jxen::JxBeginner::instance()->mainWidget(), static_cast<QWidget*>(&page));
        QCOMPARE(Jxen::JxBeginner::instance()->cornerRadius(), 0);
        QVERIFY(Jxen::JxBeginner::instance()->clickThrough());

        frame->m_canvasMgr->makeBtnClicked(ProjectJsonInfo());
        const QString firstRun = frame->m_canvasMgr->cutProcessId();
        emit page.sig_guideRestartAtMake();
        QCOMPARE(Jxen::JxBeginner::instance()->step(), Jxen::SkipMakePressed);
        QCOMPARE(Jxen::JxBeginner::instance()->cornerRadius(), 16);
        QVERIFY(frame->m_canvasMgr->cutProcessId() != firstRun);
        Jxen::JxBeginner::destroyInstance();
        frame->getMainWindow()->resetResizableWidget(true);
    }

    // The window's design window and project-loading front reach the frame's
    // canvas manager, which uses the design window on its make road.
    // The page's distortion request selects the text tool and opens the
    // tool bar's distortion settings on the design window.
    void distortionRequestReachesTheDesignWindow()
    {
        View_MainWindow* design = frame->getMainWindow()->designWindow();
        QVERIFY(design);
        QSignalSpy distort(design->canvasToolBar(), &CanvasToolBar::sig_setUpDistort);
        const int before = design->getCanvasELementData().size();
        Jxen::CommonManager::Instance()->jsToQt(QStringLiteral("drawText"), QStringLiteral("distort"));
        QTRY_COMPARE(distort.count(), 1);
        QCOMPARE(design->getCanvasELementData().size(), before + 1);  // the text tool placed its text
    }

    void designWindowServesTheCanvasManager()
    {
        JxMainWindow* window = frame->getMainWindow();
        JxCanvasMgr* canvas = frame->m_canvasMgr;
        View_MainWindow* design = window->designWindow();
        QVERIFY(design);
        QSignalSpy loading(canvas, &JxCanvasMgr::sig_loadingVisible);
        emit design->sig_showLoading();
        emit window->canvasCommon()->sig_hideLoading();
        QCOMPARE(loading.count(), 2);
        QCOMPARE(loading.at(0).at(0).toBool(), true);
        QCOMPARE(loading.at(1).at(0).toBool(), false);
        // The design window's Save opens the save dialog over the central
        // frame; an opened SVG names the next project upload.
        canvas->resetProjectId(QString());
        emit design->sig_saveProject();
        QVERIFY(canvas->saveDialog() && !canvas->saveDialog()->isHidden());
        canvas->closeSaveWindow();
        window->hideShadowMask();
        emit design->loadSvgFilePath(QStringLiteral("/tmp/drawing.svg"));
        QCOMPARE(canvas->uploadProjectName(), QStringLiteral("drawing"));

        // The loading front's content and font notices are connected to the
        // design window's slots: a disconnect finds each connection, which is
        // made again right after.
        {
            JxCanvasCommon* common = window->canvasCommon();
            auto wired = [common, design](auto signal, auto slot) {
                const bool found = QObject::disconnect(common, signal, design, slot);
                QObject::connect(common, signal, design, slot);
                return found;
            };
            QVERIFY(wired(&JxCanvasCommon::sigPhraseDatas, &View_MainWindow::onPhraseDatas));
            QVERIFY(wired(&JxCanvasCommon::sigImageDatas, &View_MainWindow::onImageDatas));
            QVERIFY(wired(&JxCanvasCommon::sigFontData, &View_MainWindow::slot_fontData));
            QVERIFY(wired(&JxCanvasCommon::sigSVGFontData, &View_MainWindow::slot_SVGFontDataByAddText));
            QVERIFY(wired(&JxCanvasCommon::sigAddSVGShapeData, &View_MainWindow::slot_addSVGShapeData));
            QVERIFY(wired(&JxCanvasCommon::sig_materialNodeData, &View_MainWindow::slot_materialNodeData));
        }

        // The canvas manager's restore of the auto-saved canvas runs on the
        // hosted design window: it shows the loading view at once and hides
        // it when the restore has ended.
        {
            QSignalSpy shown(design, &View_MainWindow::sig_showLoading);
            QSignalSpy hidden(design, &View_MainWindow::sig_hideLoading);
            canvas->loadDefaultCanvasProject();
            QCOMPARE(shown.count(), 1);
            QTRY_VERIFY_WITH_TIMEOUT(hidden.count() >= 1, 20000);
        }

        // The main page's needs-save flag and import request reach the loading front.
        JxWebCommon* shared = Jxen::CommonManager::Instance();
        shared->jsToQt(QStringLiteral("canvasNeedSave"), QStringLiteral("{\"needSave\":true}"));
        QVERIFY(window->canvasCommon()->m_needSave);
        shared->jsToQt(QStringLiteral("canvasNeedSave"), QStringLiteral("{\"needSave\":false}"));
        QVERIFY(!window->canvasCommon()->m_needSave);

        // A project opened for making on the hosted design window presses Make
        // on the canvas manager (each press gets a new run id).
        const QString runBefore = canvas->cutProcessId();
        QVERIFY(design->editorView());
        emit design->editorView()->sig_makeProject(ProjectJsonInfo());
        QVERIFY(!canvas->cutProcessId().isEmpty());
        QVERIFY(canvas->cutProcessId() != runBefore);
        if (JxWarningWidget* box = canvas->lastWarning())
            box->close();

        // The design window's load notices: the announced addition is read
        // once; a finished load the upload page did not wait for leaves it
        // alone, and the answer to its library's "+" reaches it, which shows
        // the canvas and says so over the main window.
        window->canvasCommon()->addImageToCanvas(QStringLiteral("x"), MaterialType_UserSvg, QString(), QString());
        QVERIFY(EditorHost::instance()->isAboutAdding());
        QVERIFY(!EditorHost::instance()->isAboutAdding());
        const bool shown = window->isVisible();
        window->show();
        window->showUploadView(-1);
        QVERIFY(window->uploadPage());
        // Toasts shown earlier close on their own timers at any moment: only
        // the toasts that were not there before count (guarded, so that a new
        // toast at the address of a deleted one is still new).
        QList<QPointer<Jxen::JxToastEx>> toastsBefore;
        for (Jxen::JxToastEx* t : window->findChildren<Jxen::JxToastEx*>())
            toastsBefore.append(t);
        const auto newToasts = [window, toastsBefore] {
            QList<Jxen::JxToastEx*> added = window->findChildren<Jxen::JxToastEx*>();
            added.erase(std::remove_if(added.begin(), added.end(),
                                       [&](Jxen::JxToastEx* t) {
                                           return std::any_of(
                                               toastsBefore.begin(), toastsBefore.end(),
                                               [t](const QPointer<Jxen::JxToastEx>& b) { return b == t; });
                                       }),
                        added.end());
            return added;
        };
        QSignalSpy canvasAsked(window->uploadPage(), &UploadPageWindow::showCanvas);
        EditorHost::instance()->loadSvgSuccess(true);
        QVERIFY(newToasts().isEmpty());
        QCOMPARE(canvasAsked.count(), 0);
        QTemporaryDir folder;
        const SourceImageInfo kept = testsupport::keptLibraryItem(folder, QStringLiteral("dot"));
        QVERIFY(!kept.materialFileKey.isEmpty());
        window->uploadPage()->filterPage()->slot_addToCanvas(kept);
        QTRY_COMPARE_WITH_TIMEOUT(canvasAsked.count(), 1, 30000);
        const QList<Jxen::JxToastEx*> added = newToasts();
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first()->textLabel()->text(), ImageFilterPageView::tr("cut_AddToCanvasSuccess"));
        window->hideUploadView();
        window->setVisible(shown);

        // Machine and mat-size changes and the finished job's picture reach
        // the hosted design window.
        {
            JxMakeDesignSource* source = canvas->designSource();
            QVERIFY(source);
            LayerCtrlFrame* panel = design->layerCtrlFrame();
            QVERIFY(panel);
            STRUCT_ELEMENT_DATA record;
            record.nodeType = 72;
            record.attrs.insert(QStringLiteral("id"), QStringLiteral("tiny"));
            record.path.addRect(0, 0, 1, 1);
            panel->addSvgRootElement({record}, L"root", {});
            LayerCtrlFrameItem* row = panel->layerRow(QStringLiteral("tiny"));
            // A stale warning is recomputed by both notices.
            row->setWarnState(true);
            canvas->slot_sizeChange();
            QVERIFY(!row->warnState());
            row->setWarnState(true);
            source->deviceChange(Common::Instance()->getCurrentDevice());
            QVERIFY(!row->warnState());
            const QImage picture = source->SaveElementImage(40, 30);
            QCOMPARE(picture.size(), QSize(40, 30));
            QCOMPARE(picture, design->SaveElementImage(40, 30));
        }

        // The Make button's hover tip sits on the design window.
        canvas->setTipShowDelay(0);
        canvas->showMakeTip(true, 0);
        QVERIFY(canvas->makeTip());
        QCOMPARE(canvas->makeTip()->parentWidget(), design);
        delete canvas->makeTip();

        // The device manager finds the make page and its state through the window.
        QVERIFY(window->makeViewIsVisible() == frame->m_deviceHost->makeViewIsVisible());
        QCOMPARE(frame->m_deviceHost->makePage(), static_cast<QWidget*>(window->existingMakePage()));
        window->showMakeView(PAGE_MAKE_VIEW);
        QVERIFY(frame->m_deviceHost->makeViewIsVisible());
        QCOMPARE(frame->m_deviceHost->makePage(), static_cast<QWidget*>(window->existingMakePage()));
        frame->m_deviceHost->cancelMakePage();
        QVERIFY(!window->stack()->isVisible());
        QTRY_COMPARE(window->currentPage(), PAGE_CANVAS);
    }

    // The make page's job notices reach the canvas manager's signals of the
    // same names once.
    void makePageNoticesReachTheCanvasManager()
    {
        JxMainWindow* window = frame->getMainWindow();
        if (!window->existingMakePage())
            window->showMakeView(3);
        MakePageWindow* page = window->existingMakePage();
        QVERIFY(page);
        JxCanvasMgr* canvas = frame->m_canvasMgr;
        QSignalSpy total(canvas, &JxCanvasMgr::sig_cutTotalRate);
        QSignalSpy rate(canvas, &JxCanvasMgr::sig_cutRate);
        QSignalSpy checking(canvas, &JxCanvasMgr::sig_showChecking);
        QSignalSpy warn(canvas, &JxCanvasMgr::sig_showWarn);
        QSignalSpy checked(canvas, &JxCanvasMgr::sig_checkingMaterialSuccess);
        emit page->sig_cutTotalRate(4);
        emit page->sig_cutRate(2);
        emit page->sig_showChecking();
        emit page->sig_showWarn(QStringLiteral("jam"));
        emit page->sig_checkingMaterialSuccess();
        QCOMPARE(total.count(), 1);
        QCOMPARE(total.first().at(0).toInt(), 4);
        QCOMPARE(rate.count(), 1);
        QCOMPARE(checking.count(), 1);
        QCOMPARE(warn.count(), 1);
        QCOMPARE(warn.first().at(0).toString(), QStringLiteral("jam"));
        QCOMPARE(checked.count(), 1);
    }

    // The calibration page's way back to making: the make page shows again
    // and the main web page hears that the calibration returned.
    void calibrationReturnsToMaking()
    {
        JxWindowHost* host = JxWindowHost::instance();
        QVERIFY(host->showMakeViewHook && host->calicationReturnToMakeHook && host->plateToAlignHook);
        QSignalSpy toShared(Jxen::CommonManager::Instance(), &JxWebCommon::qtToJs);
        // Finished or given up, the page hears which.
        for (const bool finished : {true, false}) {
            host->calicationReturnToMakeHook(finished);
            QVERIFY(!toShared.isEmpty());
            QCOMPARE(toShared.last().at(0).toString(), QStringLiteral("calitionReturnMake"));
            QCOMPARE(toShared.last().at(1).toString(), QLatin1String(finished ? "1" : "0"));
        }
        JxMainWindow* window = frame->getMainWindow();
        window->setMakeViewVisible(false, false);
        QVERIFY(window->stack()->isHidden());
        host->showMakeViewHook();
        QVERIFY(!window->stack()->isHidden());
    }

    // The pages' calibration request reaches the frame's calibration
    // launcher: without a connected cutter it waits for one and asks for the
    // device connection view. The launcher closes the user centre's settings
    // dialog, and the calibration's boxes follow the user centre's language.
    void calibrationRequestReachesTheLauncher()
    {
        JxCalibrationLauncher* launcher = frame->calibrationLauncher();
        QVERIFY(launcher);
        QCOMPARE(frame->calibrationLauncher(), launcher);
        const auto connectionViews = std::make_shared<int>(0);
        launcher->hooks().showDeviceConnectionView = [connectionViews] { ++*connectionViews; };
        const Jxen::_Jx_DEVICE_DATA before = Common::Instance()->getCurrentDevice();
        Jxen::_Jx_DEVICE_DATA away = before;
        away.isConnected = false;
        Common::Instance()->setCurrentDeviceData(away);
        launcher->setWaitingForMachine(false);
        JxPageHost::instance()->showMachineCalibraViewHook(int(MachCal_PrintCutK8));
        Common::Instance()->setCurrentDeviceData(before);
        QCOMPARE(launcher->lastType(), int(MachCal_PrintCutK8));
        QVERIFY(launcher->isWaitingForMachine());
        QCOMPARE(*connectionViews, 1);
        launcher->setWaitingForMachine(false);
        launcher->hooks().showDeviceConnectionView = JxCalibrationLauncher::defaultHooks().showDeviceConnectionView;

        JxUserInfoViewMgr* user = frame->m_userInfoViewMgr;
        QVERIFY(user);
        user->showSettingPage();
        QPointer<QWidget> dialog = user->settingDialog();
        QVERIFY(dialog);
        QVERIFY(launcher->hooks().closeSettingDialog);
        launcher->hooks().closeSettingDialog();
        QVERIFY(!user->settingDialog());
        QTRY_VERIFY(dialog.isNull());

        const Type_Language language = user->m_currentLanguage;
        user->m_currentLanguage = LANG_JAPANESE;
        QVERIFY(JxMachineCalibration::languageValueHook());
        QCOMPARE(JxMachineCalibration::languageValueHook()(), int(LANG_JAPANESE));
        user->m_currentLanguage = language;
    }

    void reportEvent()
    {
        testsupport::TrackRecorder::clear();
        emit Jxen::CommonManager::Instance()->sig_reportEvent(
            QStringLiteral("click"), QJsonObject{{"page", "main"}, {"n", 2}}, QJsonObject{{"button", "make"}});
        QCOMPARE(trackCalls(), (QStringList{"registerCommonProperties:{\"n\":2,\"page\":\"main\"}",
                                            "trackEvent:click:{\"button\":\"make\"}", "flush"}));
        testsupport::TrackRecorder::clear();
        frame->reportEvent(QStringLiteral("view"), QJsonObject(), QJsonObject());
        QCOMPARE(trackCalls(), (QStringList{"trackEvent:view:{}", "flush"}));
    }

    void loginAndLogout()
    {
        JxMainWindow* window = frame->getMainWindow();
        Jxen::JxAccountManager::Instance()->setLoginState(true);
        Jxen::JxAccountManager::Instance()->setAccountNickName(QStringLiteral("Ada"));
        Jxen::JxAccountManager::Instance()->setAccountAvatarFileLocalPath(QString());
        WindowTabButton* loginButton = window->tabButton(BAR_LOGIN_BTN);
        loginButton->setTabText(QStringLiteral("before"));

        emit frame->sigLogin(QByteArray("{\"ok\":true}"));
        QCOMPARE(frame->m_userInfoViewMgr->lastUserInfo(), QByteArray("{\"ok\":true}"));
        QCOMPARE(loginButton->tabText(), QStringLiteral("Ada"));
        QCOMPARE(loginButton->iconPath(), QStringLiteral(":/images/main_title/head.png"));

        // The token a later request carries (clients given no token of their own).
        auto tokenSent = [this]() -> QByteArray {
            server.route("GET", "/probe", testsupport::FakeResponse::json("{}"));
            JxHttp http;
            QSignalSpy done(&http, &JxHttp::signalReceiveResults);
            http.get(QStringLiteral("HTTP_REQUEST_PROBE"), server.baseUrl() + "/probe");
            if (!testsupport::waitForSignal(done, 1, 10000))
                return "no answer";
            return server.requests("GET", "/probe").last().header("token");
        };

        frame->setLoginToken(QStringLiteral("tok-1"));
        QCOMPARE(window->property("loginAccountStr").toString(), QStringLiteral("tok-1"));
        QCOMPARE(tokenSent(), QByteArray("tok-1"));

        emit frame->sigLogout();
        QCOMPARE(window->property("loginAccountStr").toString(), QString());
        QCOMPARE(frame->m_userInfoViewMgr->lastUserInfo(), QByteArray());
        QCOMPARE(loginButton->tabText(), QStringLiteral("cut_LoginNow"));

        // A finished logout of the user centre resets the button as well.
        loginButton->setTabText(QStringLiteral("Ada"));
        emit CGlobalNotifyCenter::instance()->exitLoginSuccess();
        QCOMPARE(loginButton->tabText(), QStringLiteral("cut_LoginNow"));
        Jxen::JxAccountManager::Instance()->setLoginState(false);
        QCOMPARE(tokenSent(), QByteArray());
    }

    // A restart for another interface language is asked before the project
    // save prompt or the main page's close question; abandoning the close
    // there forgets the restart.
    void abandonedCloseForgetsTheLanguageRestart_data()
    {
        QTest::addColumn<bool>("fromPage");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("save prompt cancelled") << false << true;
        QTest::newRow("saved, the window closes") << false << false;
        QTest::newRow("page's close question cancelled") << true << true;
    }

    void abandonedCloseForgetsTheLanguageRestart()
    {
        QFETCH(bool, fromPage);
        QFETCH(bool, cancelled);
        JxUserInfoViewMgr* user = frame->m_userInfoViewMgr;
        user->slot_languageChange(3);
        JxSwitchLangView* prompt = user->switchLangView();
        QVERIFY(prompt);
        QCOMPARE(prompt->parentWidget(), frame->getMainWindow()->windowFrame());
        prompt->findChild<QPushButton*>(QStringLiteral("btnRestart"))->click();
        QVERIFY(user->isForSwitchLanguageRestartApp());

        if (fromPage) {
            Jxen::CommonManager::Instance()->jsToQt(QStringLiteral("closeWindowCancelled"), QStringLiteral("{}"));
            QVERIFY(!user->isForSwitchLanguageRestartApp());
            return;
        }
        delete frame->m_canvasMgr->saveDialog();
        Jxen::CommonManager::Instance()->jsToQt(QStringLiteral("showSaveProjectView"), QString());
        JxSaveDialog* dialog = frame->m_canvasMgr->saveDialog();
        QVERIFY(dialog);
        if (cancelled)
            emit dialog->closeWindow();
        else
            emit dialog->closeMainWindow();
        QCOMPARE(user->isForSwitchLanguageRestartApp(), !cancelled);
        user->setIsForSwitchLanguageRestartApp(false);
        frame->getMainWindow()->hideShadowMask();
    }

    void relogin_data()
    {
        QTest::addColumn<bool>("guide");
        QTest::newRow("no guide") << false;
        QTest::newRow("guide running") << true;
    }

    void relogin()
    {
        QFETCH(bool, guide);
        JxUserInfoViewMgr* user = frame->m_userInfoViewMgr;
        user->setLoginInfo(QByteArray("{\"ok\":true}"));
        Jxen::JxAccountManager::Instance()->setLoginState(true);
        const qint64 before = frame->m_loginMgr->loginStartTime();
        clientMs() = before + 1;
        SubBridge* bridge = jxSubWinManager::instance()->getSubBridge();
        Common::Instance()->setHasToken(true);
        Common::Instance()->setGuide(guide);
        // The guide goes off again however the test ends.
        const std::unique_ptr<void, void (*)(void*)> guideOff(this, [](void*) { Common::Instance()->setGuide(false); });
        const int visitorLogins = server.requests("POST", "/login").size();

        QStringList order;
        bool tokenAtRelogin = true;
        QSignalSpy relogin(bridge, &SubBridge::relogin);
        auto c1 = connect(Jxen::CommonManager::Instance(), &JxWebCommon::qtToJs, this,
                          [&](const QString& m, const QString& p) { order << "shared:" + m + ":" + p; });
        auto c2 = connect(JxWebEngine::install()->getWebCommon("MainPage"), &JxWebCommon::qtToJs, this,
                          [&](const QString& m, const QString& p) { order << "main:" + m + ":" + p; });
        auto c3 = connect(bridge, &SubBridge::relogin, this, [&] {
            order << "bridge";
            tokenAtRelogin = Common::Instance()->hasToken();
        });
        auto c4 = connect(frame, &JxMainFrame::sigLogout, this, [&] { order << "logout"; });

        emit JxHttp::notifyCenter()->requireRelogin();
        QVERIFY(Jxen::JxAccountManager::Instance()->getLoginState());  // queued
        QVERIFY(testsupport::waitForSignal(relogin));
        disconnect(c1);
        disconnect(c2);
        disconnect(c3);
        disconnect(c4);

        // The old token is gone when the pages hear of it; the user centre's
        // logout signs in as a visitor again (whose reply brings a new one).
        QVERIFY(!tokenAtRelogin);
        QVERIFY(testsupport::waitUntil([&] {
            return server.requests("POST", "/login").size() > visitorLogins && Common::Instance()->hasToken()
                   && Jxen::JxAccountManager::Instance()->getAccountToken() == QLatin1String("VISITOR-TOKEN");
        }));
        // (Listeners of the logout on the notify hub may send more afterwards.)
        QVERIFY2(order.mid(0, 4) == (QStringList{"logout", "shared:relogin:", "main:relogin:", "bridge"}),
                 qPrintable(order.join(QLatin1Char(' '))));
        // The user centre's logout ran and handed the empty profile on.
        QVERIFY(!Jxen::JxAccountManager::Instance()->getLoginState());
        QCOMPARE(user->lastUserInfo(), QByteArray());
        // The login view comes back unless the beginner guide runs.
        QCOMPARE(frame->m_loginMgr->loginStartTime(), guide ? before : before + 1);
    }

    void hideLoginView()
    {
        JxLoginMgr* login = frame->m_loginMgr;
        JxMainWindow* window = frame->getMainWindow();
        // The start-up machine chooser is offered on the first start with
        // the beginner guide on.
        Jxen::JxConfigManager::instance()->setShowDeviceSection(true);
        const auto chooserShown = [window] {
            JxDeviceSelection* chooser = window->deviceSelection();
            return chooser && chooser->isVisibleTo(window->windowFrame());
        };
        const auto hideChooser = [window] {
            if (JxDeviceSelection* chooser = window->deviceSelection())
                chooser->hide();
        };
        hideChooser();
        // Not a first start (the test's earlier session start was one).
        login->m_firstStart = false;
        frame->hideLoginView();
        QVERIFY(!chooserShown());

        login->m_firstStart = true;
        frame->hideLoginView();
        QVERIFY(chooserShown());
        hideChooser();
        Jxen::JxConfigManager::instance()->setBeginnerGuide(false);
        frame->hideLoginView();
        QVERIFY(!chooserShown());
        Jxen::JxConfigManager::instance()->setShowDeviceSection(false);
        Jxen::JxConfigManager::instance()->setBeginnerGuide(true);
        login->m_firstStart = false;

        clientMs() = 444444;
        frame->showLoginView();
        QCOMPARE(login->loginStartTime(), qint64(444444));
    }

    // The password-reset page (2) keeps the main window's shadow mask up,
    // also when the login view is hidden; another page takes it down.
    void loginPagesAndTheShadowMask()
    {
        JxMainWindow* window = frame->getMainWindow();
        JxWebCommon* shared = Jxen::CommonManager::Instance();
        const auto masked = [window] { return window->shadowMask() && window->shadowMask()->isVisibleTo(window); };
        window->showShadowMask(false, QString());
        QVERIFY(masked());
        shared->jsToQt(QStringLiteral("showViewByType"), QStringLiteral("{\"id\":\"2\",\"isEmail\":false}"));
        QVERIFY(masked());
        frame->hideLoginView();
        QVERIFY(masked());
        shared->jsToQt(QStringLiteral("showViewByType"), QStringLiteral("{\"id\":\"0\",\"isEmail\":false}"));
        QVERIFY(!masked());
        window->showShadowMask(false, QString());
        frame->hideLoginView();
        QVERIFY(!masked());
    }

    void projectName()
    {
        JxMainWindow* window = frame->getMainWindow();
        JxWebCommon* main = JxWebEngine::install()->getWebCommon("MainPage");
        QSignalSpy mainName(main, &JxWebCommon::projectNameChange);
        window->addTab(PAGE_CANVAS);
        WindowTabButton* canvasTab = window->tabButton(BAR_CANVAS_TAB);
        QVERIFY(canvasTab);
        frame->setProjectName(QStringLiteral("Cards"));
        QCOMPARE(canvasTab->tabText(), QStringLiteral("Cards"));
        QCOMPARE(main->m_projectName, QStringLiteral("Cards"));
        // An empty name leaves the tab's text as it is.
        frame->setProjectName(QString());
        QCOMPARE(canvasTab->tabText(), QStringLiteral("Cards"));
        QCOMPARE(main->m_projectName, QString());
        QCOMPARE(Jxen::CommonManager::Instance()->m_projectName, QString());
        QCOMPARE(mainName.count(), 2);
    }

    void recreateWebView()
    {
        JxMainWindow* window = frame->getMainWindow();
        auto* pages = qobject_cast<FakeWindowPages*>(window->pages());
        QVERIFY(pages);
        pages->closedUrls.clear();
        frame->m_loginMgr->onLoginSkipSuccess();
        QSignalSpy reload(frame, &JxMainFrame::reloadView);
        const QString url = mainPage->url().toString();
        QCOMPARE(url, frame->getMainPageUrl() + "?page=MainPage");

        QVERIFY(frame->m_webComMgr->isHeartbeatRunning());
        emit frame->m_webComMgr->recreateWebView(JxWebEngine::install()->getWebCommon("MainPage"));
        QVERIFY(!frame->m_webComMgr->isHeartbeatRunning());
        QCOMPARE(reload.count(), 1);
        QCOMPARE(reload.at(0).at(0).toString(), url);
        QCOMPARE(pages->closedUrls, QStringList{url});
        // The window shows the page again at once.
        QVERIFY(pages->getWebViewFromUrl(url));
        QCOMPARE(window->mainPageView(), pages->getWebViewFromUrl(url));
        // A reloaded main page starts a new login session.
        QVERIFY(!frame->m_loginMgr->loginOrSkipDone());

        emit JxWebEngine::install()->recreateWebView(mainPage->page());
        QCOMPARE(reload.count(), 2);
        QCOMPARE(reload.at(1).at(0).toString(), url);

        // Unknown bridge, null bridge, null page: nothing.
        JxWebCommon stray;
        frame->recreateWebView(&stray);
        frame->recreateWebView(nullptr);
        frame->recreateWebView_page(nullptr);
        QCOMPARE(reload.count(), 2);
        QCOMPARE(pages->closedUrls.size(), 2);
    }

    void firstGuide()
    {
        JxMainWindow* window = frame->getMainWindow();
        Common::Instance()->setGuide(false);
        QSignalSpy toMain(JxWebEngine::install()->getWebCommon("MainPage"), &JxWebCommon::qtToJs);

        Jxen::JxConfigManager::instance()->setBeginnerGuide(false);
        frame->startFirstGuide();
        QVERIFY(window->frameResizeEnabled());
        QVERIFY(!Common::Instance()->isGuide());

        Jxen::JxConfigManager::instance()->setBeginnerGuide(true);
        Jxen::JxConfigManager::instance()->setExistenceProject(false);
        frame->startFirstGuide();
        QVERIFY(!window->frameResizeEnabled());
        QVERIFY(!window->titleBarEnabled());
        QVERIFY(Common::Instance()->isGuide());
        QCOMPARE(toMain.count(), 1);
        QCOMPARE(toMain.at(0).at(0).toString(), QStringLiteral("setGuide"));
        // Locked, the title bar keeps its close button alone.
        QVERIFY(window->windowControls()->closeButton()->isEnabled());
        QVERIFY(!window->windowControls()->maximizeButton()->isEnabled());
        QVERIFY(!window->tabButton(BAR_HOME_TAB)->isEnabled());
        Common::Instance()->setGuide(false);
        window->resetResizableWidget(true);
        QVERIFY(window->tabButton(BAR_HOME_TAB)->isEnabled());
        QVERIFY(window->windowControls()->maximizeButton()->isEnabled());
    }

    // A canvas of an earlier run waits in the auto-save: the guide waits for
    // its restore. A design that came back keeps the guide away for good; a
    // restore that brought nothing back starts it.
    void firstGuideWaitsForTheRestore_data()
    {
        QTest::addColumn<bool>("restored");
        QTest::newRow("design back") << true;
        QTest::newRow("nothing back") << false;
    }

    void firstGuideWaitsForTheRestore()
    {
        QFETCH(bool, restored);
        JxMainWindow* window = frame->getMainWindow();
        if (!window->designWindow())
            window->createViewEidtor();
        Common::Instance()->setGuide(false);
        window->resetResizableWidget(true);
        Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
        config->setBeginnerGuide(true);
        config->setExistenceProject(true);
        frame->startFirstGuide();
        QVERIFY(!Common::Instance()->isGuide());
        QVERIFY(window->titleBarEnabled());
        QSignalSpy toMain(JxWebEngine::install()->getWebCommon("MainPage"), &JxWebCommon::qtToJs);
        // As the design window tells of the restore's end.
        emit window->designWindow()->canvasRestoreEnded(restored);
        QCOMPARE(config->isExistenceProject(), restored);
        QCOMPARE(config->isBeginnerGuide(), !restored);
        QCOMPARE(Common::Instance()->isGuide(), !restored);
        QStringList said;
        for (const QList<QVariant>& message : qAsConst(toMain))
            said << message.at(0).toString() + QLatin1Char(':') + message.at(1).toString();
        QCOMPARE(!said.filter(QRegularExpression(QStringLiteral("^setGuide:"))).isEmpty(), !restored);
        Common::Instance()->setGuide(false);
        window->resetResizableWidget(true);
        config->setExistenceProject(false);
        config->setBeginnerGuide(true);
    }

    // The main page's view, shown in a shown window, its bridges, and the
    // guide off, for a first guide to begin.
    JxWebCommon* mainPageReadyForTheGuide(JxMainWindow* window)
    {
        window->showMainPage();
        if (!testsupport::waitUntil(
                [window] { return window->mainPageView()->isVisible() && window->mainPageView()->width() > 0; }))
            return nullptr;
        Common::Instance()->setGuide(false);
        window->resetResizableWidget(true);
        return window->pages()->viewBridge(window->mainPageView());
    }

    // The page's first step on the overlay, around its element.
    static bool firstStepShown(JxMainWindow* window, const QRectF& inPage)
    {
        if (!Jxen::JxBeginner::exists())
            return false;
        Jxen::JxBeginner* guide = Jxen::JxBeginner::instance();
        const QRect element = window->mainPageRectInFrame(inPage);
        return guide->isVisible() && !element.isNull() && guide->focusRect().contains(element);
    }

    // At a start with a canvas in the auto-save, the restore (bringing
    // nothing back) and the first screens' request for the guide end in
    // either order: the guide starts once both came, and the first step
    // the page reports shows. Asked for again while it runs (the other of
    // the two asks too), the guide keeps its step and the step's Next.
    void firstStepShowsWhicheverEndsFirst_data()
    {
        QTest::addColumn<bool>("restoreFirst");
        QTest::newRow("restore ends, then the guide is asked for") << true;
        QTest::newRow("guide asked for, then the restore ends") << false;
    }

    void firstStepShowsWhicheverEndsFirst()
    {
        QFETCH(bool, restoreFirst);
        JxMainWindow* window = frame->getMainWindow();
        if (!window->designWindow())
            window->createViewEidtor();
        const ShownWindow shown(window);
        JxWebCommon* view = mainPageReadyForTheGuide(window);
        QVERIFY(view);
        Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
        config->setBeginnerGuide(true);
        config->setExistenceProject(true);
        if (restoreFirst) {
            emit window->designWindow()->canvasRestoreEnded(false);
            QVERIFY(!Common::Instance()->isGuide());
            frame->startFirstGuide();
        } else {
            frame->startFirstGuide();
            QVERIFY(!Common::Instance()->isGuide());
            emit window->designWindow()->canvasRestoreEnded(false);
        }
        QVERIFY(Common::Instance()->isGuide());
        QVERIFY(!window->titleBarEnabled());
        const QRectF machine(20, 10, 200, 30);
        view->subGuide(
            QStringLiteral("{\"1\":{\"x\":20,\"y\":10,\"width\":200,\"height\":30,"
                           "\"text\":\"This is your machine\",\"next\":true}}"));
        QVERIFY(firstStepShown(window, machine));

        frame->startFirstGuide();
        QVERIFY(frame->pageLeadsGuide());
        QVERIFY(firstStepShown(window, machine));
        QSignalSpy toPage(JxWebEngine::install()->getWebCommon(QStringLiteral("MainPage")), &JxWebCommon::qtToJs);
        emit Jxen::JxBeginner::instance()->bubble()->sig_clickNextStep();
        QVERIFY(sentTo(toPage).contains(QStringLiteral("guideNextStep:1")));
        frame->endFirstGuide();
        config->setExistenceProject(false);
        config->setBeginnerGuide(true);
    }

    // A step the page reports while its view is not on screen (the window
    // still to show, another page in front) shows once the view does.
    void stepReportedOffScreenShowsWithThePage()
    {
        JxMainWindow* window = frame->getMainWindow();
        const ShownWindow shown(window);
        JxWebCommon* view = mainPageReadyForTheGuide(window);
        QVERIFY(view);
        Jxen::JxConfigManager::instance()->setBeginnerGuide(true);
        Jxen::JxConfigManager::instance()->setExistenceProject(false);
        frame->startFirstGuide();
        QVERIFY(Common::Instance()->isGuide());
        window->mainPageView()->hide();
        const QRectF machine(20, 10, 200, 30);
        view->subGuide(
            QStringLiteral("{\"1\":{\"x\":20,\"y\":10,\"width\":200,\"height\":30,"
                           "\"text\":\"This is your machine\",\"next\":true}}"));
        QVERIFY(!frame->pageLeadsGuide());
        window->mainPageView()->show();
        QTRY_VERIFY(firstStepShown(window, machine));
        QVERIFY(frame->pageLeadsGuide());
        frame->endFirstGuide();
        Jxen::JxConfigManager::instance()->setBeginnerGuide(true);
    }

    // The running program leaves no hook of its hosts unset: an unset hook
    // would make the window's request a silent no-op.
    void everyHostHookIsSet()
    {
        QCOMPARE(EditorHost::instance()->unsetHooks(), QStringList());
        QCOMPARE(JxWindowHost::instance()->unsetHooks(), QStringList());
    }

    // The page's request to skip the guide ends the guide's overlay.
    void skippingTheGuideEndsItsOverlay()
    {
        JxMainWindow* window = frame->getMainWindow();
        window->initBeginner();
        QPointer<Jxen::JxBeginner> overlay = Jxen::JxBeginner::instance();
        QVERIFY(overlay);
        Common::Instance()->setGuide(true);
        Jxen::CommonManager::Instance()->jsToQt(QStringLiteral("skipGuide"), QString());
        QVERIFY(!Jxen::JxBeginner::exists());
        QTRY_VERIFY(overlay.isNull());
        QVERIFY(!Common::Instance()->isGuide());
        window->resetResizableWidget(true);
    }

    // The main page leads the first guide: a step it reports shows on the
    // overlay around its element, with its text, its Next button and the
    // clicks let through as the page asked; Next goes back to the page with
    // the step's number, and the design window's own highlight does not
    // take the overlay from the page meanwhile.
    void pageStepsShowOnTheGuideOverlay()
    {
        JxMainWindow* window = frame->getMainWindow();
        const ShownWindow shown(window);
        window->showMainPage();
        QTRY_VERIFY(window->mainPageView()->isVisible() && window->mainPageView()->width() > 0);
        JxWebCommon* page = JxWebEngine::install()->getWebCommon(QStringLiteral("MainPage"));
        QVERIFY(page);
        // The bridge of the window's main page view, routed by the web router.
        JxWebCommon* view = window->pages()->viewBridge(window->mainPageView());
        QVERIFY(view);
        Jxen::JxConfigManager::instance()->setBeginnerGuide(true);
        Jxen::JxConfigManager::instance()->setExistenceProject(false);
        frame->startFirstGuide();
        QVERIFY(Common::Instance()->isGuide());
        QSignalSpy toPage(page, &JxWebCommon::qtToJs);
        view->subGuide(
            QStringLiteral("{\"2\":{\"x\":10,\"y\":20,\"width\":100,\"height\":30,\"text\":\"Click New canvas\","
                           "\"next\":false,\"through\":true,\"finger\":false,\"arrow\":6}}"));
        QVERIFY(frame->pageLeadsGuide());
        QVERIFY(Jxen::JxBeginner::exists());
        Jxen::JxBeginner* guide = Jxen::JxBeginner::instance();
        QCOMPARE(guide->parentWidget(), window->windowFrame());
        const QRect element = window->mainPageRectInFrame(QRectF(10, 20, 100, 30));
        QVERIFY(!element.isNull());
        QVERIFY2(guide->focusRect().contains(element), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                                      .arg(guide->focusRect().x())
                                                                      .arg(guide->focusRect().y())
                                                                      .arg(element.x())
                                                                      .arg(element.y())));
        QVERIFY(guide->clickThrough());
        QCOMPARE(guide->step(), Jxen::SkipPageStep);
        QVERIFY(guide->bubble()->findChildren<QLabel*>().size() > 0);
        bool textShown = false;
        for (QLabel* label : guide->bubble()->findChildren<QLabel*>())
            textShown = textShown || label->text() == QLatin1String("Click New canvas");
        QVERIFY(textShown);
        QVERIFY(guide->skipButton() && !guide->skipButton()->isHidden());
        // The design window's highlight leaves the page's step alone.
        QVERIFY(!EditorHost::instance()->renewGuideOverlay());
        QCOMPARE(Jxen::JxBeginner::instance(), guide);

        // A step with Next: the bubble's Next is the page's.
        view->subGuide(QStringLiteral(
            "{\"3\":{\"x\":10,\"y\":60,\"width\":80,\"height\":30,\"text\":\"Add\",\"next\":true,\"through\":false}}"));
        QVERIFY(!guide->clickThrough());
        toPage.clear();
        emit guide->bubble()->sig_clickNextStep();
        QVERIFY(sentTo(toPage).contains(QStringLiteral("guideNextStep:3")));
        frame->endFirstGuide();
        QVERIFY(!frame->pageLeadsGuide());
    }

    // However the first guide ends, the window gets its title bar, buttons
    // and resizing back, the guide's overlay goes, and the guide does not
    // come again on the next start.
    void firstGuideEndsForGood_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("stepShown");
        QTest::newRow("skipped or finished by the page") << "skipGuide" << true;
        QTest::newRow("page closed") << "closed" << true;
        QTest::newRow("page reloaded") << "reloaded" << true;
        QTest::newRow("page failed to load") << "failed" << false;
        QTest::newRow("page reports no step") << "silent" << false;
    }

    void firstGuideEndsForGood()
    {
        QFETCH(QString, ending);
        QFETCH(bool, stepShown);
        JxMainWindow* window = frame->getMainWindow();
        auto* pages = qobject_cast<FakeWindowPages*>(window->pages());
        QVERIFY(pages);
        const ShownWindow shown(window);
        window->showMainPage();
        QTRY_VERIFY(window->mainPageView()->isVisible() && window->mainPageView()->width() > 0);
        JxWebCommon* page = JxWebEngine::install()->getWebCommon(QStringLiteral("MainPage"));
        QVERIFY(page);
        JxWebCommon* view = window->pages()->viewBridge(window->mainPageView());
        QVERIFY(view);
        const int wait = JxMainFrame::guideFirstStepWaitMs();
        const std::unique_ptr<void, std::function<void(void*)>> restoreWait(
            this, [wait](void*) { JxMainFrame::guideFirstStepWaitMs() = wait; });
        // Only the silent page waits for the time-out; every other ending
        // comes before it could.
        JxMainFrame::guideFirstStepWaitMs() = ending == QLatin1String("silent") ? 50 : 600000;
        Jxen::JxConfigManager::instance()->setBeginnerGuide(true);
        Jxen::JxConfigManager::instance()->setExistenceProject(false);
        window->resetResizableWidget(true);
        frame->startFirstGuide();
        QVERIFY(!window->titleBarEnabled());
        QVERIFY(!window->frameResizeEnabled());
        if (stepShown) {
            view->subGuide(
                QStringLiteral("{\"1\":{\"x\":4,\"y\":4,\"width\":60,\"height\":20,\"text\":\"Here\","
                               "\"next\":true}}"));
            QVERIFY(frame->pageLeadsGuide());
        }
        QPointer<Jxen::JxBeginner> overlay = Jxen::JxBeginner::exists() ? Jxen::JxBeginner::instance() : nullptr;
        QSignalSpy toPage(page, &JxWebCommon::qtToJs);

        if (ending == QLatin1String("skipGuide"))
            view->jsToQt(QStringLiteral("skipGuide"), QStringLiteral("{}"));
        else if (ending == QLatin1String("closed"))
            frame->recreateWebView(page);
        else if (ending == QLatin1String("reloaded"))
            emit page->jsInit();
        else if (ending == QLatin1String("failed"))
            pages->finishLoad(window->mainPageUrl(), false);
        QVERIFY(testsupport::waitUntil([] { return !Common::Instance()->isGuide(); }));

        QVERIFY(window->titleBarEnabled());
        QVERIFY(window->frameResizeEnabled());
        QVERIFY(!Jxen::JxConfigManager::instance()->isBeginnerGuide());
        QVERIFY(!Jxen::JxBeginner::exists());
        QTRY_VERIFY(overlay.isNull());
        QVERIFY2(sentTo(toPage).contains(QStringLiteral("stopGuideToMainPage:")), qPrintable(sentTo(toPage).join(' ')));
        // The next start: no guide, the window stays free.
        frame->startFirstGuide();
        QVERIFY(!Common::Instance()->isGuide());
        QVERIFY(window->titleBarEnabled());
    }

    // The offset panel goes under the web message box while one is open.
    void offsetPanelStaysUnderTheMessageBox()
    {
        JxMainWindow* window = frame->getMainWindow();
        window->showMsgBox(QStringLiteral("{\"type\":1,\"width\":300,\"height\":200}"));
        QVERIFY(window->msgBoxContainer());
        QCOMPARE(EditorHost::instance()->offsetPanelAnchor(), window->msgBoxContainer());
        window->hideMsgBox();
    }

    void designDocumentsReachTheMainWindow()
    {
        JxMainWindow* window = frame->getMainWindow();
        QVERIFY(window);
        // A loaded project clears the window's unsaved mark a moment later.
        CSVGDocument doc;
        window->addTab(PAGE_CANVAS);
        WindowTabButton* canvasTab = window->tabButton(BAR_CANVAS_TAB);
        canvasTab->setDirtyState(true);
        emit doc.svgParse()->sig_parseProjectResult({}, ProjectJsonInfo(), true, true);
        QVERIFY(canvasTab->isDirty());
        QVERIFY(testsupport::waitUntil([&] { return !canvasTab->isDirty(); }));

        // Style look-ups go to the window, which knows no AI style yet.
        QVERIFY(SVGDocumentHost::instance().styleItemForId);
        const AIChatStyleItem item = SVGDocumentHost::styleItem(7);
        QCOMPARE(item.id, qint64(0));
        QCOMPARE(item.type, qint64(0));
        QVERIFY(item.name.isEmpty() && item.previewUrl.isEmpty());
    }

    // The frame makes the framed warning boxes follow the main window, and a
    // cutting-job box shown over the running guide leaves the overlay over
    // the make page with nothing highlighted.
    void warningBoxesFollowTheWindowAndClearTheGuide()
    {
        JxMainWindow* window = frame->getMainWindow();
        QPointer<JxWarningWidget> box = new JxWarningWidget(window);
        box->show();
        emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(QSize(1001, 701));
        QCOMPARE(box->size(), QSize(1001, 701));
        box->close();
        QTRY_VERIFY(box.isNull());

        std::unique_ptr<MakePageWindow> own;
        MakePageWindow* page = window->findChild<MakePageWindow*>();
        if (!page) {
            own.reset(new MakePageWindow(window->centralWidget()));
            own->resize(600, 400);
            page = own.get();
        }
        const bool guideBefore = Common::Instance()->isGuide();
        Common::Instance()->setGuide(true);
        Jxen::JxBeginner::destroyInstance();
        auto* k7 = new MakeWarningWidgetK7(nullptr, false);  // a window of its own: shown at once
        k7->show();
        QVERIFY(Jxen::JxBeginner::exists());
        QCOMPARE(Jxen::JxBeginner::instance()->mainWidget(), static_cast<QWidget*>(page));
        QVERIFY(Jxen::JxBeginner::instance()->focusRect().isEmpty());
        QCOMPARE(Jxen::JxBeginner::instance()->cornerRadius(), 0);
        QVERIFY(Jxen::JxBeginner::instance()->clickThrough());
        QPointer<Jxen::JxBeginner> shown = Jxen::JxBeginner::instance();
        k7->close();
        QTRY_VERIFY(shown.isNull());
        QVERIFY(Jxen::JxBeginner::exists());
        QCOMPARE(Jxen::JxBeginner::instance()->mainWidget(), static_cast<QWidget*>(page));
        QVERIFY(Jxen::JxBeginner::instance()->focusRect().isEmpty());
        Jxen::JxBeginner::destroyInstance();
        Common::Instance()->setGuide(guideBefore);
        window->resetResizableWidget(true);
    }

    // The main page's make verbs reach the frame's canvas manager: the
    // alignment calibration view and the guide material.
    void makeVerbsReachTheCanvasManager()
    {
        JxMainWindow* window = frame->getMainWindow();
        JxCanvasMgr* canvas = frame->m_canvasMgr;
        QVERIFY(!canvas->padSettingWidget());
        // The make page's print-then-cut mat is the one the calibration gets.
        MakePageWindow page(window->centralWidget());
        frame->connectMakePage(&page);
        STRUCT_BASE_PLATE_DATA longMat;
        longMat.type = QStringLiteral("General");
        longMat.spec = QStringLiteral("long");
        longMat.width = 33;
        longMat.height = 66;
        emit page.sig_printPlateSize(longMat);
        window->onMakeView(QStringLiteral("{\"id\":\"makeToAlign\"}"), nullptr);
        QPointer<JxQuickWidget> view = canvas->padSettingWidget();
        QVERIFY(view);
        QVERIFY(Common::Instance()->m_isCalibration.load());
        QCOMPARE(jxSubWinManager::instance()->getCailBridge()->plateData(), longMat);
        QCOMPARE(Jxen::CommonManager::Instance()->property("selectPadIndex").toInt(), 2);
        canvas->slot_closePadSettingWidget();
        QTRY_VERIFY(view.isNull());
        QCOMPARE(Common::Instance()->m_isCalibration.load(), false);

        const Jxen::_Jx_DEVICE_DATA before = Common::Instance()->getCurrentDevice();
        Jxen::_Jx_DEVICE_DATA k8 = before;
        k8.type = QStringLiteral("M74");
        Common::Instance()->setCurrentDeviceData(k8);
        QSignalSpy sent(canvas, &JxCanvasMgr::sig_sendMsg);
        window->onMakeView(QStringLiteral("{\"id\":\"getOfflineGuideMaterial\"}"), nullptr);
        Common::Instance()->setCurrentDeviceData(before);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).at(1).toString(), QStringLiteral("getOfflineGuideMaterial"));
        QCOMPARE(QJsonDocument::fromJson(sent.at(0).at(2).toString().toUtf8()).object().value("id").toInt(), 52);
    }

    // "openBigImg" opens the big cut picture once, also after the make page
    // was connected: the window is the picture's.
    void bigPictureRequestOpensOneWindow()
    {
        JxMainWindow* window = frame->getMainWindow();
        JxCanvasMgr* canvas = frame->m_canvasMgr;
        MakePageWindow page(window->centralWidget());
        frame->connectMakePage(&page);
        QVERIFY(!canvas->padSettingWidget());
        emit window->sig_showBigImg();
        QPointer<JxQuickWidget> view = canvas->padSettingWidget();
        QVERIFY(view);
        QVERIFY(canvas->isBigImageShown());
        canvas->slot_closePadSettingWidget();
        QTRY_VERIFY(view.isNull());
        QVERIFY(!canvas->isBigImageShown());
    }

    void smallWidgetsFollowTheMainWindow()
    {
        QVERIFY(frame->getMainWindow());
        // The window has no draggable title strip; the look-up finds that out.
        QVERIFY(ComponentHost::instance()->draggableWidget);
        QVERIFY(!ComponentHost::instance()->mainWindowDraggableWidget());

        QWidget host;
        auto* mask = new CShadowMaskWidget(&host);
        mask->hide();
        emit CGlobalNotifyCenter::instance()->sig_mainWindowResize(QSize(1111, 777));
        QCOMPARE(mask->size(), QSize(1111, 777));
        host.show();
        mask->show();
        QVERIFY(mask->isVisible());
    }

    // The print view's page, paper and centre-line flag come from the main
    // window's make page; without a mat card there is nothing to print.
    void printDataComesFromTheMakePage()
    {
        JxDeviceWindowHost* host = frame->m_deviceHost;
        QVERIFY(host);
        if (!frame->getMainWindow()->existingMakePage())
            frame->getMainWindow()->showMakeView(3);  // the page is made on its first step
        QVERIFY(frame->getMainWindow()->existingMakePage());
        QImage image(4, 4, QImage::Format_RGB32);
        QPageSize size(QPageSize::A4);
        QString name = QStringLiteral("A4");
        bool centreLine = true;
        QVERIFY(host->makePagePrintData(&image, &size, &name, &centreLine));
        QVERIFY(image.isNull());
        QVERIFY(!size.isValid());
        QVERIFY(name.isEmpty());
        QVERIFY(!centreLine);
        host->finishPrint();  // no card to mark: nothing happens
    }

    // A make-page box that hides the shadow mask leaves an open print view
    // above the mask.
    void makePageMaskKeepsThePrintView()
    {
        Common::Instance()->setGuide(false);
        JxMainWindow* window = frame->getMainWindow();
        MakePageWindow page;
        frame->connectMakePage(&page);
        window->show();
        frame->m_deviceMgr->showGoPrint();
        QPointer<JxK7PrintView> view = frame->m_deviceHost->printView();
        QVERIFY(view && view->isVisible());
        QVERIFY(!window->shadowMask()->isHidden());
        page.hideShadowMask();
        QVERIFY(!window->shadowMask()->isHidden());
        QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
        QTRY_VERIFY(!view);
        QVERIFY(window->shadowMask()->isHidden());
        // Without a print view the mask simply goes.
        page.showShadowMask();
        page.hideShadowMask();
        QVERIFY(window->shadowMask()->isHidden());
        window->hide();
    }

    // The job's boxes sit on the main window's frame inside its shadow margin.
    void makePageJobBoxesSitOnTheWindowFrame()
    {
        QWidget* windowFrame = frame->getMainWindow()->findChild<QWidget*>(QStringLiteral("windowFrame"));
        QVERIFY(windowFrame);
        MakePageWindow page;
        frame->connectMakePage(&page);
        const auto boxesOnFrame = [windowFrame] {
            return windowFrame->findChildren<JxWarningWidget*>(QString(), Qt::FindDirectChildrenOnly);
        };
        const int before = boxesOnFrame().size();
        const Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
        Jxen::_Jx_DEVICE_DATA offline = device;
        offline.isConnected = false;
        Common::Instance()->setCurrentDeviceData(offline);
        page.slot_hadPrinted();  // not connected: the disconnect box
        Common::Instance()->setCurrentDeviceData(device);
        const QList<JxWarningWidget*> boxes = boxesOnFrame();
        QCOMPARE(boxes.size(), before + 1);
        QCOMPARE(boxes.last()->size(), windowFrame->size());
        delete boxes.last();
    }

    // Every member named in the frame's and the window's signature tables
    // exists on the parts of the program (nothing was skipped above).
    void everyConnectionByNameResolved() { QCOMPARE(unresolvedByName(), QStringList()); }

    void cleanupTestCase()
    {
        delete mainPage;
        delete frame->getMainWindow();
        qInstallMessageHandler(previousMessageHandler());
    }
};

DORVIK_TEST_WEB_MAIN(TestMainFrameWiring)

#include "tst_mainframe_wiring.moc"
