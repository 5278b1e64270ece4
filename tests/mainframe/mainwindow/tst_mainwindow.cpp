#include "TestSupport.h"

#include "FakeWindowPages.h"
#include "JxAccountManager.h"
#include "NoDragSplitter.h"
#include "WindowControls.h"
#include "WindowHostRecorder.h"
#include "WindowTabButton.h"
#include "jxmainwindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QQuickWidget>
#include <QStackedWidget>

#include <memory>

namespace {

const QString kBase = QStringLiteral("file:///pages/index.html");
const QString kMain = kBase + QStringLiteral("?page=MainPage");
const QString kMsgBox = kBase + QStringLiteral("?page=MsgBox");

void hover(QWidget* widget, bool enter)
{
    QEvent event(enter ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

// The main window's construction, title bar, status buttons, the main page's
// wiring, the page-reload handler and the close request.
class TestMainWindow : public QObject {
    Q_OBJECT

    WindowHostRecorder host;
    JxWebCommon shared;
    FakeWindowPages* pages = nullptr;
    std::unique_ptr<JxMainWindow> window;
    int quits = 0;

    void makeWindow()
    {
        window.reset();
        host.calls.clear();
        host.connected.clear();
        pages = new FakeWindowPages;
        window = std::make_unique<JxMainWindow>(nullptr, pages);
        host.window = window.get();
        window->resize(1000, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

private slots:
    void initTestCase()
    {
        registerFakeQmlModules(&shared);
        host.shared = &shared;
        host.install();
        JxMainWindow::Timing timing;
        timing.msgBoxReshowMs = 20;
        timing.heartbeatRestartMs = 30;
        timing.msgBoxInfoMs = 10;
        timing.reusedViewShowMs = 10;
        timing.titleHideMs = 10;
        JxMainWindow::setTiming(timing);
        JxMainWindow::quitApplication() = [this] { ++quits; };
    }

    void init() { makeWindow(); }
    void cleanup() { JxMainWindow::setDelayScheduler({}); }

    void cleanupTestCase()
    {
        window.reset();
        WindowHostRecorder::uninstall();
    }

    // While the program quits the pooled pages go at once, the main page
    // too although it sits in the splitter.
    void releasingWebViewsDeletesTheMainPage()
    {
        QPointer<QWidget> mainPage = window->mainPageView();
        QVERIFY(mainPage);
        QCOMPARE(mainPage->parentWidget(), window->splitter());
        window->releaseWebViews();
        QVERIFY(!mainPage);
        QVERIFY(!window->mainPageView());
        QVERIFY(pages->closedUrls.contains(kMain));
        QCOMPARE(window->splitter()->count(), 1);
    }

    void constructionBuildsTheWidgetTree()
    {
        QCOMPARE(window->mainPageUrl(), kMain);
        QCOMPARE(window->msgBoxUrl(), kMsgBox);
        QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(window->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(window->centralWidget()->objectName(), QStringLiteral("TRANSPARENT_FRAME"));
        QCOMPARE(window->windowFrame()->objectName(), QStringLiteral("windowFrame"));
        QCOMPARE(window->titleBar()->height(), 40);
        QVERIFY(window->windowFrame()->isAncestorOf(window->titleBar()));

        // The pool knows the main page and the About page, not the message box.
        QCOMPARE(pages->urls(), (QStringList{kMain, kBase + QStringLiteral("?page=AboutPage")}));

        // Upper bar: hidden, 38 high, the QML strip.
        QVERIFY(window->upperBar()->isHidden());
        QCOMPARE(window->upperBar()->height(), 38);
        QCOMPARE(window->upperBar()->source(), QUrl(QStringLiteral("qrc:/qml/UpperBar.qml")));
        QCOMPARE(window->upperBar()->status(), QQuickWidget::Ready);

        // Splitter: main page first, the hidden page stack second; the user
        // cannot drag the boundary.
        NoDragSplitter* splitter = window->splitter();
        QCOMPARE(splitter->count(), 2);
        QCOMPARE(splitter->widget(0), pages->getWebViewFromUrl(kMain));
        QCOMPARE(splitter->widget(1), window->stack());
        QVERIFY(window->mainPageView()->isVisible());
        QVERIFY(window->stack()->isHidden());
        QCOMPARE(window->stack()->minimumWidth(), 330);
        QVERIFY(!splitter->handle(1)->isEnabled());
        QCOMPARE(window->stack()->indexOf(window->canvasContainer()), 0);

        // The message box page is ready and hidden; both page bridges are
        // handed to the router.
        QVERIFY(window->msgBoxContainer() && window->msgBoxContainer()->isHidden());
        QVERIFY(window->msgBoxContent() && window->msgBoxView());
        QCOMPARE(host.connected, (QList<JxWebCommon*>{pages->viewBridge(pages->getWebViewFromUrl(kMsgBox)),
                                                      pages->viewBridge(window->mainPageView())}));
        QCOMPARE(window->shadowMargin(), 0);

        // The first show asks for the application update check, later ones not.
        QCOMPARE(host.count(QStringLiteral("queryLatestVersion")), 1);
        window->hide();
        window->show();
        QCOMPARE(host.count(QStringLiteral("queryLatestVersion")), 1);
    }

    void titleBarHoldsHomeDeviceAndLogin()
    {
        // Left to right after the caption buttons: home tab, device, login.
        QList<WindowTabButton*> buttons = window->findChildren<WindowTabButton*>();
        std::sort(buttons.begin(), buttons.end(),
                  [](QWidget* a, QWidget* b) { return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x(); });
        QCOMPARE(buttons.size(), 3);
        QCOMPARE(buttons.at(0), window->tabButton(BAR_HOME_TAB));
        QCOMPARE(buttons.at(1), window->tabButton(BAR_DEVICE_BTN));
        QCOMPARE(buttons.at(2), window->tabButton(BAR_LOGIN_BTN));
        QVERIFY(window->windowControls()->mapToGlobal(QPoint()).x() < buttons.at(0)->mapToGlobal(QPoint()).x());

        WindowTabButton* home = buttons.at(0);
        QVERIFY(home->isCheckable() && home->isChecked());
        QCOMPARE(home->tabText(), QStringLiteral("cut_Home"));
        QCOMPARE(home->property("page").toString(), QStringLiteral("main"));
        QCOMPARE(home->property("tab_type").toString(), QStringLiteral("main"));
        QCOMPARE(home->iconPath(), QStringLiteral(":/images/main_title/homepage.png"));
        QVERIFY(home->width() >= 100 && home->width() <= 170);

        WindowTabButton* device = buttons.at(1);
        QCOMPARE(device->objectName(), QStringLiteral("TAB_BTN_2"));
        QCOMPARE(device->tabText(), QStringLiteral("cut_ConnectedDevice"));
        QCOMPARE(device->iconPath(), QStringLiteral(":/images/main_title/connected.png"));

        WindowTabButton* login = buttons.at(2);
        QCOMPARE(login->objectName(), QStringLiteral("TAB_BTN_2"));
        QCOMPARE(login->tabText(), QStringLiteral("cut_LoginNow"));
        QCOMPARE(login->iconPath(), QStringLiteral(":/images/main_title/head.png"));
        QVERIFY(login->iconLabel()->styleSheet().contains(QStringLiteral("border-radius: 8px;")));

        // The two buttons are white: their icons show on white, more than a
        // quarter of each icon dark enough to be seen.
        for (WindowTabButton* onWhite : {device, login}) {
            const QImage icon = QImage(onWhite->iconPath()).convertToFormat(QImage::Format_ARGB32);
            QVERIFY(!icon.isNull());
            int seen = 0;
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x) {
                    const QColor c = icon.pixelColor(x, y);
                    seen += c.alpha() > 128 && c.lightness() < 160;
                }
            QVERIFY2(seen * 4 > icon.width() * icon.height(), qPrintable(onWhite->iconPath()));
        }
    }

    void statusButtonsAct()
    {
        host.calls.clear();
        Jxen::JxAccountManager::Instance()->setLoginState(false);
        window->tabButton(BAR_DEVICE_BTN)->click();
        QCOMPARE(host.calls, QStringList{"showDeviceConnectionView"});

        QSignalSpy show(window.get(), &JxMainWindow::sig_showUserInfo);
        QSignalSpy hide(window.get(), &JxMainWindow::sig_hideUserInfo);
        hover(window->tabButton(BAR_LOGIN_BTN), true);
        hover(window->tabButton(BAR_LOGIN_BTN), false);
        QCOMPARE(show.count(), 1);
        QCOMPARE(hide.count(), 1);

        host.calls.clear();
        window->tabButton(BAR_LOGIN_BTN)->click();
        Jxen::JxAccountManager::Instance()->setLoginState(true);
        window->tabButton(BAR_LOGIN_BTN)->click();
        QCOMPARE(host.calls, QStringList{"openLogin"});  // signed in: nothing to open
        Jxen::JxAccountManager::Instance()->setLoginState(false);
    }

    void loginStatus_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("avatar");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("radius");
        const QString head = QStringLiteral(":/images/main_title/head.png");
        QTest::newRow("signed in") << true << "/tmp/a b/ava.png"
                                   << "Ada"
                                   << "Ada"
                                   << "/tmp/a b/ava.png" << 8;
        QTest::newRow("signed in, no name") << true << "/tmp/ava.png"
                                            << ""
                                            << "cut_LoginNow" << head << 0;
        QTest::newRow("signed out, a name") << false << ""
                                            << "Ada"
                                            << "cut_LoginNow" << head << 0;
        QTest::newRow("signed out, nothing") << false << ""
                                             << ""
                                             << "cut_LoginNow" << head << 0;
    }

    void loginStatus()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, avatar);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, icon);
        QFETCH(int, radius);
        Jxen::JxAccountManager::Instance()->setLoginState(signedIn);
        window->onUpdateLoginStatus(avatar, name);
        WindowTabButton* login = window->tabButton(BAR_LOGIN_BTN);
        QCOMPARE(login->tabText(), text);
        QCOMPARE(login->iconPath(), icon);
        QVERIFY(login->iconLabel()->styleSheet().startsWith(QStringLiteral("border-radius: %1px;").arg(radius)));
        Jxen::JxAccountManager::Instance()->setLoginState(false);
    }

    void accountChangesRefreshTheLoginButton()
    {
        Jxen::JxAccountManager* account = Jxen::JxAccountManager::Instance();
        account->setLoginState(true);
        account->setAccountAvatarFileLocalPath(QStringLiteral("/tmp/face.png"));
        account->setAccountNickName(QStringLiteral("Grace"));
        QCOMPARE(window->tabButton(BAR_LOGIN_BTN)->tabText(), QStringLiteral("Grace"));
        QCOMPARE(window->tabButton(BAR_LOGIN_BTN)->iconPath(), QStringLiteral("/tmp/face.png"));
        account->resetAccount();
        QCOMPARE(window->tabButton(BAR_LOGIN_BTN)->tabText(), QStringLiteral("cut_LoginNow"));
    }

    void deviceStatus_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("connected") << true << "M760"
                                   << "M760";
        QTest::newRow("disconnected with a name") << false << "M760"
                                                  << "cut_ConnectedDevice";
        QTest::newRow("disconnected") << false << ""
                                      << "cut_ConnectedDevice";
    }

    void deviceStatus()
    {
        QFETCH(bool, connected);
        QFETCH(QString, name);
        QFETCH(QString, text);
        window->onUpdateDeviceConnectionStatus(connected, name);
        QCOMPARE(window->tabButton(BAR_DEVICE_BTN)->tabText(), text);
        QCOMPARE(window->tabButton(BAR_DEVICE_BTN)->iconPath(), QStringLiteral(":/images/main_title/connected.png"));
    }

    void homeTabAsksForItsPage_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("opened");
        // What the main page is told: the home page, or the upload page on
        // the home tab (its panel beside the upload page).
        QTest::addColumn<QString>("told");
        QTest::newRow("main") << "main" << int(PAGE_HOME) << "[0, false]";
        QTest::newRow("upload") << "upload" << int(PAGE_UPLOAD) << "[0, false, true]";
        QTest::newRow("other") << "canvas" << int(PAGE_UPLOAD) << "[0, false, true]";
    }

    void homeTabAsksForItsPage()
    {
        QFETCH(QString, page);
        QFETCH(int, opened);
        QFETCH(QString, told);
        JxMainWindow::PageTiming timing;
        timing.pageOpenMs = 1;
        JxMainWindow::setPageTiming(timing);
        window->showCanvasView();
        window->tabButton(BAR_HOME_TAB)->setProperty("page", page);
        QSignalSpy toWeb(&shared, &JxWebCommon::sigSendMsgToWeb);
        window->tabButton(BAR_HOME_TAB)->click();
        QCOMPARE(toWeb.count(), 1);
        QCOMPARE(toWeb.at(0), (QList<QVariant>{"MainPage", "titlerbarClick", told}));
        QTRY_COMPARE(int(window->currentPage()), opened);
        JxMainWindow::setPageTiming(JxMainWindow::PageTiming());
    }

    void stackChangeAllowsLogoutWithoutMakeStep()
    {
        host.calls.clear();
        auto* page = new QWidget;
        window->stack()->addWidget(page);
        window->stack()->setCurrentWidget(page);
        QCOMPARE(host.calls, QStringList{"setLogoutDisabled:0"});
    }

    void calibrationMessages_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("unloads");
        QTest::addColumn<int>("restarts");
        QTest::newRow("makeUnload") << "makeUnload" << 1 << 0;
        QTest::newRow("restart") << "restart" << 0 << 1;
        QTest::newRow("other case") << "MakeUnload" << 0 << 0;
        QTest::newRow("Restart") << "Restart" << 0 << 0;
    }

    void calibrationMessages()
    {
        QFETCH(QString, id);
        QFETCH(int, unloads);
        QFETCH(int, restarts);
        QSignalSpy unload(window.get(), &JxMainWindow::sig_makeUnload);
        QSignalSpy restart(window.get(), &JxMainWindow::sig_restartFromCail);
        window->onSlotCalication(id, QStringLiteral("ignored"));
        QCOMPARE(unload.count(), unloads);
        QCOMPARE(restart.count(), restarts);
    }

    // A registered tab's unsaved-changes flag goes to the frame.
    void tabDirtyStateReachesTheFrame()
    {
        auto* canvasTab = new WindowTabButton(window->titleBar());
        window->registerTabButton(BAR_CANVAS_TAB, canvasTab);
        QCOMPARE(window->tabButton(BAR_CANVAS_TAB), canvasTab);
        host.calls.clear();
        canvasTab->setDirtyState(true);
        canvasTab->setDirtyState(false);
        QCOMPARE(host.calls, (QStringList{"announceCanvasNeedSave:1", "announceCanvasNeedSave:0"}));
    }

    void needsSaveReachesBothBridgesOnce()
    {
        JxWebCommon* main = pages->viewBridge(window->mainPageView());
        // A page reload connects again; still one relay.
        pages->closeView(kMain);
        emit JxWindowHost::instance()->reloadView(kMain);
        main = pages->viewBridge(window->mainPageView());
        QSignalSpy toShared(&shared, &JxWebCommon::canvasNeedSaveChange);
        QSignalSpy toMain(main, &JxWebCommon::canvasNeedSaveChange);
        emit JxWindowHost::instance()->canvasNeedSaveChange(true);
        QCOMPARE(toShared.count(), 1);
        QCOMPARE(toMain.count(), 1);
        QVERIFY(shared.m_canvasNeedSave && main->m_canvasNeedSave);
        emit JxWindowHost::instance()->canvasNeedSaveChange(false);
        QVERIFY(!shared.m_canvasNeedSave && !main->m_canvasNeedSave);
        // The reload's delayed heartbeat restart is over before the next test.
        QTRY_VERIFY(host.calls.contains(QStringLiteral("showLoginView")));
    }

    void reloadHandler_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("kind");  // msgbox, main, none
        QTest::newRow("message box") << kMsgBox << "msgbox";
        QTest::newRow("both names") << kBase + "?page=MsgBox&from=MainPage"
                                    << "msgbox";
        QTest::newRow("main page") << kMain << "main";
        QTest::newRow("user-centre page") << kBase + "?page=UserInfoPage"
                                          << "none";
        QTest::newRow("lower case") << kBase + "?page=msgbox"
                                    << "none";
    }

    void reloadHandler()
    {
        QFETCH(QString, url);
        QFETCH(QString, kind);
        const QString box = QStringLiteral("{\"type\":1,\"contentText\":\"hi\"}");
        window->showMsgBox(box);
        window->hideMsgBox();
        QWidget* oldView = window->mainPageView();
        if (kind == QLatin1String("main"))
            pages->closeView(kMain);  // what the frame did before asking
        host.calls.clear();
        host.connected.clear();
        // The reload's delayed steps run when the test says.
        QList<QPair<int, std::function<void()>>> delayed;
        JxMainWindow::setDelayScheduler(
            [&delayed](int ms, std::function<void()> step) { delayed << qMakePair(ms, std::move(step)); });
        const auto runDelayed = [&delayed] {
            while (!delayed.isEmpty())
                delayed.takeFirst().second();
        };

        emit JxWindowHost::instance()->reloadView(url);

        if (kind == QLatin1String("msgbox")) {
            QVERIFY(window->msgBoxContainer()->isHidden());
            QCOMPARE(delayed.size(), 1);
            QCOMPARE(delayed.first().first, JxMainWindow::timing().msgBoxReshowMs);
            runDelayed();
            QTRY_VERIFY(window->msgBoxContainer()->isVisible());
            QCOMPARE(window->msgBoxJson(), box);
            QVERIFY2(host.calls.isEmpty(), qPrintable(host.calls.join(' ')));
        } else if (kind == QLatin1String("main")) {
            QWidget* view = window->mainPageView();
            QVERIFY(view && view != oldView);
            QCOMPARE(window->splitter()->widget(0), view);
            QCOMPARE(window->splitter()->widget(1), window->stack());
            QCOMPARE(host.connected, QList<JxWebCommon*>{pages->viewBridge(view)});
            QCOMPARE(host.calls.first(), QStringLiteral("clearFirstLoginOrSkipOccurs"));
            QVERIFY(!host.calls.contains(QStringLiteral("restartHeartbeat")));
            QCOMPARE(delayed.size(), 1);
            QCOMPARE(delayed.first().first, JxMainWindow::timing().heartbeatRestartMs);
            runDelayed();
            QCOMPARE(host.calls.mid(host.calls.size() - 2), (QStringList{"restartHeartbeat", "showLoginView"}));
        } else {
            // Nothing is on its way that could act later.
            QVERIFY(delayed.isEmpty());
            QVERIFY(host.calls.isEmpty());
            QVERIFY(window->msgBoxContainer()->isHidden());
            QCOMPARE(window->mainPageView(), oldView);
        }
        JxMainWindow::setDelayScheduler({});
    }

    void closeRequest_data()
    {
        QTest::addColumn<bool>("bridge");
        QTest::addColumn<bool>("loadFailed");
        QTest::addColumn<bool>("fromControl");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<int>("quitCount");
        QTest::addColumn<bool>("flushed");
        QTest::newRow("page answers") << true << false << true << true << 0 << false;
        QTest::newRow("page failed to load") << true << true << true << true << 1 << false;
        QTest::newRow("page gone") << false << true << true << false << 1 << true;
        QTest::newRow("close event, page answers") << true << true << false << true << 0 << false;
        QTest::newRow("close event, page gone") << false << false << false << false << 1 << true;
    }

    void closeRequest()
    {
        QFETCH(bool, bridge);
        QFETCH(bool, loadFailed);
        QFETCH(bool, fromControl);
        QFETCH(bool, sent);
        QFETCH(int, quitCount);
        QFETCH(bool, flushed);
        JxWebCommon* main = pages->viewBridge(window->mainPageView());
        QSignalSpy toMain(main, &JxWebCommon::qtToJs);
        if (!bridge)
            pages->dropBridge(kMain);
        pages->loadStatus = loadFailed;
        quits = 0;
        host.calls.clear();

        if (fromControl) {
            window->windowControls()->closeButton()->click();
        } else {
            QCloseEvent event;
            QApplication::sendEvent(window.get(), &event);
            QVERIFY(!event.isAccepted());
        }

        QCOMPARE(toMain.count(), sent ? 1 : 0);
        if (sent) {
            QCOMPARE(toMain.at(0).at(0).toString(), QStringLiteral("CloseWindow"));
            QCOMPARE(toMain.at(0).at(1).toString(), QString());
        }
        QCOMPARE(quits, quitCount);
        QCOMPARE(host.count(QStringLiteral("flushCanvasSave")), flushed ? 1 : 0);
        QVERIFY(window->isVisible());
    }

    void showViewClosesOnlyForFour()
    {
        JxWebCommon* main = pages->viewBridge(window->mainPageView());
        QSignalSpy toMain(main, &JxWebCommon::qtToJs);
        window->showView(ShowWindowType(3));
        QCOMPARE(toMain.count(), 0);
        window->showView(SHOW_WINDOW_CLOSE);
        QCOMPARE(toMain.count(), 1);  // the close is asked of the main page
        QVERIFY(window->isVisible());
    }

    void showWebPlacesThePageInTheHost()
    {
        QWidget hostWidget;
        QString url = kBase + QStringLiteral("?page=Helper");
        window->showWeb(&hostWidget, url);
        QCOMPARE(hostWidget.size(), QSize(1000, 900));
        QCOMPARE(hostWidget.minimumSize(), hostWidget.maximumSize());
        QVERIFY(hostWidget.isVisible());
        QCOMPARE(pages->getContainer(url)->parentWidget(), &hostWidget);
        QCOMPARE(pages->getContainer(url)->geometry(), QRect(100, 100, 700, 800));
    }
};

DORVIK_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
