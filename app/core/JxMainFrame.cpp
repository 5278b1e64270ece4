#include "JxMainFrame.h"

#include "AppConstants.h"
#include "CProjectSqliteOperator.h"
#include "Common.h"
#include "CommonManager.h"
#include "CCosManager.h"
#include "FileUtil.h"
#include "CGlobalNotifyCenter.h"
#include "ComponentHost.h"
#include "EditorHost.h"
#include "JxAccountManager.h"
#include "JxCanvasMgr.h"
#include "JxConfigManager.h"
#include "CGlobalNotifyCenter.h"
#include "JxDeviceMgr.h"
#include "JxDeviceNotifier.h"
#include "JxMainFrameDeviceHost.h"
#include "JxHelper.h"
#include "JxHttp.h"
#include "JxBeginner.h"
#include "JxWarningWidget.h"
#include "makepagewindow.h"
#include "JxLoginMgr.h"
#include "jxmainwindow.h"
#include "JxPath.h"
#include "JxTestMachine.h"
#include "JxTitleMgr.h"
#include "JxTrack.h"
#include "JxUserInfoViewMgr.h"
#include "JxWebComFrameHost.h"
#include "JxWebCommon.h"
#include "JxWebEngine.h"
#include "SVGDocument/SVGDocumentHost.h"
#include "SubBridge.h"
#include "captchawidget.h"
#include "device_manager.h"
#include "jxSubWinManager.h"
#include "jxfont_view.h"
#include "jxwebcommgr.h"
#include "plt_manager.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTimer>
#include <QThreadPool>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtGlobal>

#include <atomic>

namespace {

constexpr int kDefaultWidth = 900;
constexpr int kDefaultHeight = 600;
const char kDefaultHead[] = ":/images/main_title/head.png";

}  // namespace

JxMainFrame* JxMainFrame::install()
{
    static JxMainFrame frame;
    return &frame;
}

JxMainFrame::JxMainFrame() : QObject(nullptr)
{
    connect(CCosManager::instance(), &CCosManager::getCosTempSecret, this, [this] { getServerTime(); });
    connect(JxHttp::notifyCenter(), &JxHttpNotifyCenter::requireRelogin, this, &JxMainFrame::onRelogin,
            Qt::QueuedConnection);
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [] { quittingFlag().store(true); });
    JxDeviceNotifier* device = JxDeviceNotifier::instance();
    connect(device, &JxDeviceNotifier::deviceChange, this, &JxMainFrame::deviceChange);
    // The pages read the machine from their bridge: it follows the machine
    // the program connected (the main page names it beside "Connected").
    connect(device, &JxDeviceNotifier::deviceChange, this, [this] {
        const QString device = getDevice();
        for (JxWebCommon* bridge :
             {Jxen::CommonManager::Instance(), JxWebEngine::install()->getWebCommon(QStringLiteral("MainPage"))}) {
            if (bridge)
                bridge->setDevice(device);
        }
    });
    connect(device, &JxDeviceNotifier::showLoading, CGlobalNotifyCenter::instance(),
            &CGlobalNotifyCenter::sig_showLoadding);
    connect(device, &JxDeviceNotifier::hideLoading, CGlobalNotifyCenter::instance(),
            &CGlobalNotifyCenter::sig_hideLoadding);
    installWindowHost();
    installEditorHost();
    // The hub's request to hide the connection dialogs reaches the device
    // panels; the device manager's own request goes out through the hub.
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_hideDeviceConnect, device,
            &JxDeviceNotifier::hideDeviceConnect);
    connect(device, &JxDeviceNotifier::requestHideDeviceConnect, CGlobalNotifyCenter::instance(),
            &CGlobalNotifyCenter::sig_hideDeviceConnect);
    // A firmware check that found nothing newer goes on to the module check.
    connect(device, &JxDeviceNotifier::requestModuleUpgradeCheck, this,
            [] { jxSubWinManager::instance()->checkUpgradeVersion(); });
    preheatPrintSystem();
}

void JxMainFrame::init(QTranslator* translator, const QString& i18nName, bool show)
{
    if (m_initialised) {
        showMainWindow(show);
        return;
    }
    m_initialised = true;

    setI18nName(i18nName);

    connect(this, &JxMainFrame::sigLogout, this, &JxMainFrame::onLogout);
    connect(this, &JxMainFrame::sigLogin, this, &JxMainFrame::onLogin);

    PLT_Manager::Instance(nullptr);
    CCaptchaWidget::languageProvider() = [] { return JxMainFrame::install()->getLanguage(); };

    // What the design documents ask of the main window (they cannot reach
    // it themselves); looked up when called, so a later window is found.
    SVGDocumentHost& host = SVGDocumentHost::instance();
    host.projectLoaded = [](bool changedSince) {
        if (JxMainWindow* window = JxMainFrame::install()->getMainWindow())
            window->projectLoaded(changedSince);
    };
    host.styleItemForId = [](qint64 id) {
        JxMainWindow* window = JxMainFrame::install()->getMainWindow();
        return window ? window->getStyleItemForId(id) : AIChatStyleItem();
    };
    host.reportEvent = [](const QString& name, const QJsonObject& common, const QJsonObject& properties) {
        JxMainFrame::install()->reportEvent(name, common, properties);
    };

    // What the shared small widgets ask of the main window: its draggable
    // title strip, looked up when asked, and its resizes.
    ComponentHost* widgets = ComponentHost::instance();
    widgets->draggableWidget = []() -> QWidget* {
        JxMainWindow* window = JxMainFrame::install()->getMainWindow();
        return window ? window->getDraggableWidget() : nullptr;
    };
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, widgets,
            &ComponentHost::mainWindowResized, Qt::UniqueConnection);

    // What the design window asks of the frame: page messages, the main
    // page's address and the main window, looked up when asked; and the
    // main window's moves.
    EditorHost* editor = EditorHost::instance();
    editor->sendMsgHook = [](const QString& page, const QString& method, const QString& payload) {
        JxMainFrame::install()->sendMsg(page, method, payload);
    };
    editor->mainPageUrlHook = [] { return JxMainFrame::install()->getMainPageUrl(); };
    editor->mainWindowHook = []() -> QWidget* { return JxMainFrame::install()->getMainWindow(); };
    // The offset panel stays under the web message box when one is open.
    editor->offsetPanelAnchorHook = []() -> QWidget* {
        JxMainWindow* window = JxMainFrame::install()->getMainWindow();
        return window ? window->msgBoxContainer() : nullptr;
    };
    // Library items dropped on the canvas go to the canvas manager.
    editor->editProjectHook = [](const QString& path, const QString& id, const QString& name, int type, bool flag) {
        if (JxCanvasMgr* canvas = JxMainFrame::install()->m_canvasMgr)
            canvas->editProject(path, id, name, type, flag);
    };
    editor->addImageToCanvasHook = [](const QString& id, MaterialType type, const QString& path, const QString& name,
                                      const QString& extra) {
        if (JxCanvasMgr* canvas = JxMainFrame::install()->m_canvasMgr)
            canvas->addImageToCanvas(id, type, path, name, extra);
    };
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowMovePos, editor,
            &EditorHost::mainWindowMoved, Qt::UniqueConnection);

    // A test start offers its simulated machine before any search runs.
    JxTestMachine::offerConfigured(Jxen::DeviceManager::instance());
    m_deviceMgr = new JxDeviceMgr(this);
    m_deviceHost = new JxMainFrameDeviceHost(this);
    m_deviceMgr->setWindowHost(m_deviceHost);
    m_canvasMgr = new JxCanvasMgr(this);
    // What saves of earlier runs left that no row names (a save stopped
    // before its row was written, files a later save replaced) goes before
    // any save of this run begins.
    CProjectSqliteOperator::removeAllUnnamedProjectFiles();
    connect(m_canvasMgr, &JxCanvasMgr::sig_showCanvasGuide, EditorHost::instance(), &EditorHost::canvasGuideShown);
    // Make pressed on the guide's last step (or anywhere while it runs): the
    // guide ends, keeping the design, and the make goes on without it.
    connect(m_canvasMgr, &JxCanvasMgr::sig_makePressedInGuide, this, [this] {
        if (pageLeadsGuide())
            endFirstGuide();
    });
    m_webComMgr = new JxWebComMgr(this, new JxWebComFrameHost(this));
    m_userInfoViewMgr = createUserInfoViewMgr();
    m_userInfoViewMgr->m_translator = translator;
    m_userInfoViewMgr->m_currentLanguage = i18nName.contains(CHINESE_FLAG) ? LANG_CHINESE : LANG_ENGLISH;
    m_titleMgr = new JxTitleMgr(this);
    m_titleMgr->setMainWindow([this]() -> QWidget* { return m_mainWindow; });
    m_loginMgr = new JxLoginMgr(this);
    connect(m_loginMgr, &JxLoginMgr::sig_installLoginToken, this, &JxMainFrame::setLoginToken);
    connect(m_loginMgr, &JxLoginMgr::loginOrSkipLoginOccurs, CGlobalNotifyCenter::instance(),
            &CGlobalNotifyCenter::loginOrSkipLoginOccurs);
    connect(m_loginMgr, &JxLoginMgr::sig_hideLoginView, this, &JxMainFrame::hideLoginView);
    connect(m_loginMgr, &JxLoginMgr::sig_accountLoggedIn, this, &JxMainFrame::sigLogin);
    connect(m_loginMgr, &JxLoginMgr::sig_notice, this, [this](const QString& title, const QString& text) {
        if (m_mainWindow)
            m_mainWindow->showNotice(title, text);
    });
    if (SubBridge* bridge = jxSubWinManager::instance()->getSubBridge())
        connect(bridge, &SubBridge::sig_closeLogin, this, &JxMainFrame::hideLoginView);
    m_userInfoViewMgr->setLoginMgr(m_loginMgr);
    relayManagersToWindowHost();
    installPageHost();

    JxUserInfoViewMgr* user = m_userInfoViewMgr;
    JxCanvasMgr* canvas = m_canvasMgr;
    JxDeviceMgr* device = m_deviceMgr;
    connect(user, &JxUserInfoViewMgr::sig_deviceChange, canvas, &JxCanvasMgr::slot_deviceChange);
    connect(user, &JxUserInfoViewMgr::sig_sizeChange, canvas, &JxCanvasMgr::slot_sizeChange);
    connect(user, &JxUserInfoViewMgr::sig_selectMachineValidate, canvas, &JxCanvasMgr::slot_selectMachineValidate);
    connect(canvas, &JxCanvasMgr::sig_updateSettingPageMachine, user, &JxUserInfoViewMgr::slot_machineCbIndexChanged);
    connect(canvas, &JxCanvasMgr::sig_closeLangUpdate, &Jxen::DeviceManager::instance(),
            &Jxen::DeviceManager::sig_closeLangUpdate);
    connect(canvas, &JxCanvasMgr::sig_canvasContentReplaced, CGlobalNotifyCenter::instance(),
            &CGlobalNotifyCenter::replaceCanvasContentOccurs);
    // The device front reports a disconnection; the pages learn it here.
    connect(&Jxen::DeviceManager::instance(), &Jxen::DeviceManager::sig_deviceDisconnected, this,
            [this] { sendMsg(QStringLiteral("MainPage"), QStringLiteral("DeviceConnect"), QStringLiteral("0")); });
    connect(device, &JxDeviceMgr::sig_currentDeviceDataChanged, canvas, &JxCanvasMgr::slot_deviceChange);
    connect(device, &JxDeviceMgr::sig_closePadSettingWidget, canvas, &JxCanvasMgr::slot_closePadSettingWidget);
    connect(user, &JxUserInfoViewMgr::sig_showLoading, canvas, &JxCanvasMgr::slot_showLoading);
    connect(user, &JxUserInfoViewMgr::sig_hideLoading, canvas, &JxCanvasMgr::slot_hideLoading);
    connect(user, &JxUserInfoViewMgr::sig_hideLoading2, canvas, &JxCanvasMgr::slot_hideSettingLoading);
    connect(user, &JxUserInfoViewMgr::getDeviceDatas, device, &JxDeviceMgr::slot_getServerDeviceInfo);
    connect(user, &JxUserInfoViewMgr::sig_closeLangUpdate, &Jxen::DeviceManager::instance(),
            &Jxen::DeviceManager::sig_closeLangUpdate);
    connect(device, &JxDeviceMgr::sig_updateDeviceList, user, &JxUserInfoViewMgr::slot_updateDeviceList);
    // The user centre re-emits a newly connected machine as its
    // sig_deviceChange (what its sendDeviceData does).
    connect(device, &JxDeviceMgr::sig_deviceDataForUserCentre, user, &JxUserInfoViewMgr::sig_deviceChange);
    connect(device, &JxDeviceMgr::sig_sendPageMessage, this, &JxMainFrame::sendMsg);
    // The make road of the canvas manager.
    canvas->setDeviceMgr(device);
    canvas->setMainWindow(m_mainWindow);
    connect(canvas, &JxCanvasMgr::sig_sendMsg, this, &JxMainFrame::sendMsg);
    connect(canvas, &JxCanvasMgr::sig_reportEvent, this, &JxMainFrame::reportEvent);
    installCanvasAppServices();
    JxFramedWarningBox::setResizeSource(CGlobalNotifyCenter::instance(), SIGNAL(sig_mainWindowResize(QSize)));
    MakeWarningWidgetK7::setGuideReset([this] {
        MakePageWindow* page = m_mainWindow ? m_mainWindow->findChild<MakePageWindow*>() : nullptr;
        if (!page)
            return;
        Jxen::JxBeginner::destroyInstance();
        m_mainWindow->initBeginner(page, 0, 0, page->width(), page->height());
        if (Jxen::JxBeginner* guide = Jxen::JxBeginner::instance())
            guide->setFocusArea(QRect(QPoint(0, 0), QPoint(-1, -1)), 0, true, false,
                                Jxen::JxBubbleWidget::ArrowDirection(0), QString(), QString(), false);
    });
    connect(m_webComMgr, &JxWebComMgr::hideQtView, canvas, &JxCanvasMgr::slot_hideCanvasView);
    // Hiding the design canvas forgets the font panel's filter choices. These
    // two handlers stand for JxMainWindow::hideCanvasView: the canvas
    // manager's handler already hides the canvas by going back to the first
    // tab, so what is left of it is clearing the filters, done here whether
    // or not a main window exists yet.
    connect(m_webComMgr, &JxWebComMgr::hideQtView, this, [] { JxFontWidget::clearFilterData(); });
    connect(m_webComMgr, &JxWebComMgr::recreateWebView, this, &JxMainFrame::recreateWebView);
    connect(JxWebEngine::install(), &JxWebEngine::hideQtView, canvas, &JxCanvasMgr::slot_hideCanvasView);
    connect(JxWebEngine::install(), &JxWebEngine::hideQtView, this, [] { JxFontWidget::clearFilterData(); });
    connect(JxWebEngine::install(), &JxWebEngine::recreateWebView, this, &JxMainFrame::recreateWebView_page);
    if (JxWebCommon* shared = Jxen::CommonManager::Instance())
        connect(shared, &JxWebCommon::sig_reportEvent, this, &JxMainFrame::reportEvent);

    updateIPRegion();
    getServerTime();
    getTopicInfo();

    showMainWindow(show);
}

QSize JxMainFrame::minimumWindowSizeFor(const QSize& screen, const QSize& available)
{
    const float sx = float(screen.width()) / 1920.0f;
    const float sy = float(screen.height()) / 1080.0f;
    const int minWidth = sx < 1.0f ? kDefaultWidth : qRound(kDefaultWidth * sx);
    const int minHeight = sy < 1.0f ? kDefaultHeight : qRound(kDefaultHeight * sy);
    return QSize(minWidth, minHeight).boundedTo(available.isValid() ? available : screen);
}

QSize JxMainFrame::windowSizeFor(const QSize& screen, const QSize& saved, const QSize& available)
{
    const QSize minimum = minimumWindowSizeFor(screen, available);
    int width = qMax(saved.width(), minimum.width());
    int height = qMax(saved.height(), minimum.height());
    if (width >= screen.width() || height >= screen.height())
        return minimum;
    // Smaller than the screen, it may still reach under a panel.
    return QSize(width, height).boundedTo(available.isValid() ? available : screen);
}

void JxMainFrame::showMainWindow(bool show)
{
    if (!m_mainWindow) {
        JxWindowPages* pages = windowPagesFactory() ? windowPagesFactory()() : nullptr;
        m_mainWindow = new JxMainWindow(nullptr, pages);  // no parent; never deleted by the frame
        wireMainWindow();
        if (m_canvasMgr)
            m_canvasMgr->setMainWindow(m_mainWindow);
    }

    QSize screenSize(kDefaultWidth, kDefaultHeight);
    QSize available;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        screenSize = screen->size();
        available = Jxen::JxHelper::fittingWindowSize(screen);
        qCInfo(lcDorvik) << "主屏幕缩放比例:" << screenSize << screen->devicePixelRatio() << available;
    }
    const QSize minimum = minimumWindowSizeFor(screenSize, available);
    m_mainWindow->setMinimumSize(minimum);

    int width = kDefaultWidth;
    int height = kDefaultHeight;
    _deseralizeLastUsedWindowSize(width, height);
    const QSize size = windowSizeFor(screenSize, QSize(width, height), available);
    qCInfo(lcDorvik) << "设置窗口大小:" << size;
    m_mainWindow->resize(size);
    qCInfo(lcDorvik) << "====showMainWindow====" << minimum;
    m_mainWindow->centerWidget(0, -60);

    if (show) {
        // As it was closed: maximised or full screen stays so (the normal
        // size above is where it goes back to).
        const Qt::WindowStates state = JxMainWindow::savedWindowState();
        if (state.testFlag(Qt::WindowFullScreen))
            m_mainWindow->showFullScreen();
        else if (state.testFlag(Qt::WindowMaximized))
            m_mainWindow->showMaximized();
        else
            m_mainWindow->show();
        m_mainWindow->activateWindow();
        if (m_mainWindow->x() < 0 || m_mainWindow->y() < 0)
            m_mainWindow->move(0, 0);
        // Once the events of the showing have run (the window and its
        // scenes are on screen); the start-up test waits for this line.
        QTimer::singleShot(0, m_mainWindow, [] { qCInfo(lcDorvik) << "Main window is up"; });
    } else {
        m_mainWindow->hide();
    }
}

void JxMainFrame::closeMainWindow()
{
    _seralizeLastUsedWindowSize();
    if (m_mainWindow)
        m_mainWindow->closeWebView();
}

void JxMainFrame::sendMsg(const QString& page, const QString& method, const QString& payload)
{
    if (JxWebCommon* shared = Jxen::CommonManager::Instance())
        shared->sendToJs(method, payload);
    if (JxWebCommon* bridge = JxWebEngine::install()->getWebCommon(page))
        bridge->sendToJs(method, payload);
}

void JxMainFrame::showLoginView()
{
    if (m_loginMgr)
        m_loginMgr->showView();
}

void JxMainFrame::askSignIn()
{
    if (!m_loginMgr)
        return;
    // Without the account window there is no form to sign in with: say so,
    // and only run the session start when it has not run yet.
    if (!jxSubWinManager::instance()->getQQuickWindow()) {
        if (m_mainWindow)
            m_mainWindow->showNotice(tr("cut_SignInUnavailable_title"), tr("cut_SignInUnavailable"));
        if (m_loginMgr->loginOrSkipDone())
            return;
    }
    m_loginMgr->showView();
}

void JxMainFrame::hideLoginView()
{
    if (!m_loginMgr)
        return;
    if (m_loginMgr->m_firstStart && m_mainWindow && Jxen::JxConfigManager::instance()->isBeginnerGuide())
        m_mainWindow->initDeviceSelection();
    m_loginMgr->hideView();
}

void JxMainFrame::showUserInfoView()
{
    if (!m_userInfoViewMgr)
        m_userInfoViewMgr = createUserInfoViewMgr();
    m_userInfoViewMgr->showView();
}

JxUserInfoViewMgr* JxMainFrame::createUserInfoViewMgr()
{
    auto* manager = new JxUserInfoViewMgr(this);
    connect(manager, &JxUserInfoViewMgr::sig_logout, this, &JxMainFrame::sigLogout);
    connect(manager, &JxUserInfoViewMgr::sig_exitLoginSuccess, CGlobalNotifyCenter::instance(),
            &CGlobalNotifyCenter::exitLoginSuccess);
    connect(manager, &JxUserInfoViewMgr::sig_uploadSetChange, CGlobalNotifyCenter::instance(),
            &CGlobalNotifyCenter::sig_uploadSetChange);
    connect(manager, &JxUserInfoViewMgr::sig_setI18nName, this, &JxMainFrame::setI18nName);
    connect(manager, &JxUserInfoViewMgr::sig_showLanguageLoading, this, [this] {
        if (m_canvasMgr)
            m_canvasMgr->showLoading();
    });
    manager->setDeviceMgr(m_deviceMgr);
    manager->setLoginMgr(m_loginMgr);
    return manager;
}

void JxMainFrame::hideUserInfoView()
{
    if (m_userInfoViewMgr)
        m_userInfoViewMgr->hideView();
}

void JxMainFrame::setLoginToken(QString token)
{
    // The token is never written to the log.
    JxHttp::setLoginTokenGlobal(token);
    if (m_mainWindow)
        m_mainWindow->setProperty("loginAccountStr", token);
}

int JxMainFrame::getSavedPress(int a, int b)
{
    return jxSubWinManager::instance()->getSavedPress(a, b);
}

QString JxMainFrame::getDevice()
{
    const Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    const QJsonObject object = Jxen::deviceWebForm(device);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

void JxMainFrame::setProjectName(const QString& name)
{
    if (JxWebCommon* shared = Jxen::CommonManager::Instance()) {
        shared->m_projectName = name;
        emit shared->projectNameChange(name);
    }
    if (JxWebCommon* main = JxWebEngine::install()->getWebCommon(QStringLiteral("MainPage"))) {
        main->m_projectName = name;
        emit main->projectNameChange(name);
    }
    if (m_mainWindow && !name.isEmpty())
        m_mainWindow->updateProjectName(name);
}

QString JxMainFrame::getMainPageUrl()
{
    // The test start shows the embedded pages too; a development server's
    // page only when its address is set.
    const Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
    if (config->isTest() && !config->testPageUrl().isEmpty())
        return config->testPageUrl();
    return QUrl::fromLocalFile(Jxen::JxPath::getAppWebRespath() + QStringLiteral("/mainpage/index.html")).toString();
}

void JxMainFrame::onLogin(const QByteArray& reply)
{
    Jxen::JxAccountManager* account = Jxen::JxAccountManager::Instance();
    const QString nickName = account->getAccountNickName();
    QString avatar = account->getAccountAvatarFileLocalPath();
    if (avatar.isEmpty())
        avatar = QString::fromLatin1(kDefaultHead);
    if (m_userInfoViewMgr)
        m_userInfoViewMgr->setLoginInfo(reply);
    if (m_mainWindow)
        m_mainWindow->onUpdateLoginStatus(avatar, nickName);
}

void JxMainFrame::onLogout()
{
    JxHttp::setLoginTokenGlobal(QString());
    if (m_mainWindow)
        m_mainWindow->setProperty("loginAccountStr", QString());
    if (m_userInfoViewMgr)
        m_userInfoViewMgr->setLoginInfo(QByteArray());
    if (m_mainWindow)
        m_mainWindow->onUpdateLoginStatus(QString(), QString());
}

void JxMainFrame::onRelogin()
{
    qCDebug(lcDorvik) << "=================== relogin, token is old";
    Common::Instance()->setHasToken(false);
    if (m_userInfoViewMgr)
        m_userInfoViewMgr->exitLoginSuccess();
    sendMsg(QStringLiteral("MainPage"), QStringLiteral("relogin"), QString());
    if (SubBridge* bridge = jxSubWinManager::instance()->getSubBridge())
        emit bridge->relogin();
    if (!Common::Instance()->isGuide() && m_loginMgr)
        m_loginMgr->showView();
}

void JxMainFrame::recreateWebViewFromUrl(const QString& url)
{
    if (m_webComMgr)
        m_webComMgr->stopTimer();
    if (m_mainWindow)
        m_mainWindow->closeWebView(url);
    emit reloadView(url);
}

void JxMainFrame::recreateWebView(JxWebCommon* bridge)
{
    if (!bridge)
        return;
    QWebEngineView* view = JxWebEngine::install()->getWebEngineView(bridge);
    if (!view || !view->page())
        return;
    recreateWebViewFromUrl(view->url().toString());
}

void JxMainFrame::recreateWebView_page(QWebEnginePage* page)
{
    if (!page)
        return;
    recreateWebViewFromUrl(page->url().toString());
}

void JxMainFrame::reportEvent(const QString& name, const QJsonObject& common, const QJsonObject& properties)
{
    if (!common.isEmpty())
        Jxen::JxTrack::registerCommonProperties(QJsonDocument(common).toJson(QJsonDocument::Compact).toStdString());
    Jxen::JxTrack::trackEvent(name.toUtf8().toStdString(),
                              QJsonDocument(properties).toJson(QJsonDocument::Compact).toStdString());
    Jxen::JxTrack::flush();
}

int JxMainFrame::warmUpPrinters(const QStringList& names, const std::function<void(const QString&)>& visit)
{
    int visited = 0;
    for (const QString& name : names) {
        if (!QCoreApplication::instance() || quittingFlag().load())
            break;
        visit(name);
        ++visited;
    }
    return visited;
}

void JxMainFrame::preheatPrintSystem()
{
    // Printers need the GUI platform; a program without it has none to load.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QThreadPool::globalInstance()->start([] {
        if (!QCoreApplication::instance() || quittingFlag().load())
            return;
        const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
        QStringList names;
        for (const QPrinterInfo& info : printers)
            names << info.printerName();
        warmUpPrinters(names, [](const QString& name) {
            const QPrinterInfo info = QPrinterInfo::printerInfo(name);
            QPrinter printer(info, QPrinter::ScreenResolution);
            (void)printer.pageLayout().pageSize();
            (void)printer.pageLayout();
        });
    });
}

bool JxMainFrame::moveFile(const QString& sourceFile, const QString& targetFolder)
{
    if (!QFile::exists(sourceFile)) {
        qCDebug(lcDorvik) << "源文件不存在" << sourceFile;
        return false;
    }
    if (!FileUtil::createDir(targetFolder)) {
        qCDebug(lcDorvik) << "无法创建目标目录" << targetFolder;
        return false;
    }
    const QString target = targetFolder + QStringLiteral("/") + QFileInfo(sourceFile).fileName();
    QFile file(sourceFile);
    const bool moved = file.rename(target);
    if (moved)
        qCDebug(lcDorvik) << "文件移动成功：" << target;
    else
        qCDebug(lcDorvik) << "移动失败：" << file.errorString();
    return moved;
}

std::atomic<bool>& JxMainFrame::quittingFlag()
{
    static std::atomic<bool> quitting{false};
    return quitting;
}

std::function<JxWindowPages*()>& JxMainFrame::windowPagesFactory()
{
    static std::function<JxWindowPages*()> factory;
    return factory;
}

std::function<qint64()>& JxMainFrame::localClock()
{
    static std::function<qint64()> clock = [] { return QDateTime::currentMSecsSinceEpoch(); };
    return clock;
}
