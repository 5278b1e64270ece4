// Construction of the main window, its title bar and status buttons, the
// wiring of the main web page, the page-reload handler and the close request.

#include "jxmainwindow.h"

#include "AIChatController.h"
#include "JxWholeRepaint.h"
#include "JxConfigManager.h"
#include "JxHelper.h"
#include "JxAccountManager.h"
#include "JxWebCommon.h"
#include "JxWindowHost.h"
#include "JxWindowPages.h"
#include "JxToastEx.h"
#include "ButtonFactory.h"
#include "JxCommonDialog.h"
#include "NumberText.h"
#include "NoDragSplitter.h"
#include "QuickWholeRepaint.h"
#include "WindowControls.h"
#include "WindowTabButton.h"
#include "makepagewindow.h"
#include "DorvikLog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QQuickWidget>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const char kHomeIcon[] = ":/images/main_title/homepage.png";
const char kDeviceIcon[] = ":/images/main_title/connected.png";
const char kHeadIcon[] = ":/images/main_title/head.png";

JxMainWindow::Timing& timingStore()
{
    static JxMainWindow::Timing timing;
    return timing;
}

Jxen::DelayScheduler& delaySchedulerStore()
{
    static Jxen::DelayScheduler scheduler;
    return scheduler;
}

JxWindowHost* host()
{
    return JxWindowHost::instance();
}

}  // namespace

void JxMainWindow::setTiming(const Timing& timing)
{
    timingStore() = timing;
}

JxMainWindow::Timing JxMainWindow::timing()
{
    return timingStore();
}

void JxMainWindow::setDelayScheduler(Jxen::DelayScheduler scheduler)
{
    delaySchedulerStore() = std::move(scheduler);
}

void JxMainWindow::runAfter(int delayMs, QObject* context, std::function<void()> step)
{
    Jxen::runAfter(delaySchedulerStore(), delayMs, context, std::move(step));
}

std::function<void()>& JxMainWindow::quitApplication()
{
    static std::function<void()> quit = [] { QCoreApplication::quit(); };
    return quit;
}

JxMainWindow::JxMainWindow(QWidget* parent, JxWindowPages* pages) : QMainWindow(parent)
{
    const QString base = host()->mainPageUrl();
    m_mainPageUrl = base + QStringLiteral("?page=MainPage");
    m_msgBoxUrl = base + QStringLiteral("?page=MsgBox");

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    // See-through only where a compositing manager shows what lies behind:
    // without one the see-through pixels are black, and at a scale that is
    // no whole number a repaint clears device pixels it does not paint again.
    if (Jxen::JxHelper::screenComposites())
        setAttribute(Qt::WA_TranslucentBackground);
    installEventFilter(this);
    setAttribute(Qt::WA_MouseTracking);

    if (!pages)
        pages = new JxWebViewPoolPages(host()->poolOwner(), 1, this);
    else if (!pages->parent())
        pages->setParent(this);
    m_pages = pages;

    connect(m_pages, &JxWindowPages::memoryThresholdExceeded, this, &JxMainWindow::onMemoryThresholdExceeded);
    m_pages->appendUrl(m_mainPageUrl);
    m_pages->appendUrl(aboutPageUrl());

    createAiChatController();
    _createWidget();
    initWin();

    if (centralWidget())
        installChromeMouseFilterOn(centralWidget());
}

QString JxMainWindow::aboutPageUrl()
{
    return host()->mainPageUrl() + QStringLiteral("?page=") + Jxen::JxConfigManager::instance()->aboutPageName();
}

JxWindowPages* JxMainWindow::pages() const
{
    return m_pages;
}

QQuickWidget* JxMainWindow::upperBar() const
{
    return m_upperBar;
}

NoDragSplitter* JxMainWindow::splitter() const
{
    return m_splitter;
}

JxMainWindow::~JxMainWindow()
{
    qCDebug(lcDorvik) << "====delete JxMainWindow====";
    removeEventFilter(this);
    disconnect(m_needSaveConnection);
    for (const QMetaObject::Connection& connection : qAsConst(m_jsInitConnections))
        disconnect(connection);
    // The AI chat's pages go before the controller they bind to
    // ("mainWindowCpp"): made first, it would go first among the window's
    // children, and every binding of the panel and of the picture preview
    // would fail on its way out.
    if (m_aiChatController)
        delete m_aiChatController->previewWindow();
    delete m_aiChatWidget.data();
}

void JxMainWindow::_createWidget()
{
    if (m_pages)
        m_mainPageView = m_pages->showView(m_mainPageUrl, this, QRect(0, 0, width(), height()));
    watchMainPageLoads();
    _createMsgBox();
    _connect();
    connect(host(), &JxWindowHost::reloadView, this, &JxMainWindow::onReloadView);
}

void JxMainWindow::registerTabButton(WindowBarItem key, WindowTabButton* button)
{
    m_tabButtons.insert(key, button);
    connect(button, &WindowTabButton::sig_dirtyStateChanged, this,
            [](bool dirty) { JxWindowHost::call(JxWindowHost::instance()->announceCanvasNeedSaveHook, dirty); });
}

void JxMainWindow::initWin()
{
    auto* transparentFrame = new QFrame(this);
    transparentFrame->setObjectName(QStringLiteral("TRANSPARENT_FRAME"));
    transparentFrame->setAttribute(Qt::WA_TranslucentBackground);
    m_rootLayout = new QVBoxLayout;
    m_rootLayout->setContentsMargins(0, 0, 0, 0);
    m_rootLayout->setSpacing(0);

    m_windowFrame = new QWidget(transparentFrame);
    m_windowFrame->setObjectName(QStringLiteral("windowFrame"));
    m_windowFrame->setAttribute(Qt::WA_StyledBackground);
    auto* frameLayout = new QVBoxLayout(m_windowFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);

    m_titleBar = new QWidget(m_windowFrame);
    m_titleBar->setObjectName(QStringLiteral("titleBar"));
    m_titleBar->setFixedHeight(40);
    m_titleBar->setStyleSheet(QStringLiteral("#titleBar {   background-color: #232530;   border-top-left-radius: %1px;"
                                             "   border-top-right-radius: %1px;}")
                                  .arg(0));
    auto* titleLayout = new QHBoxLayout(m_titleBar);
    titleLayout->setContentsMargins(12, 0, 15, 0);

    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);

    m_windowControls = new WindowControls(this, m_titleBar);
    connect(m_windowControls, &WindowControls::closeRequested, this, &JxMainWindow::onCloseRequested);

    m_tabLayout = new QHBoxLayout;
    m_tabLayout->setContentsMargins(0, 0, 0, 0);
    m_tabLayout->setSpacing(12);

    auto* home = new WindowTabButton(this);
    home->setWidthRange(100, 170);
    home->setTabText(tr("cut_Home"));
    home->setIconPath(QString::fromLatin1(kHomeIcon), 0);
    home->setChecked(true);
    home->setProperty("page", QStringLiteral("main"));
    home->setProperty("tab_type", QStringLiteral("main"));
    m_tabGroup->addButton(home);
    m_tabLayout->addWidget(home);
    connect(home, &QPushButton::clicked, this, &JxMainWindow::onHomeTabClicked);
    registerTabButton(BAR_HOME_TAB, home);

    titleLayout->addWidget(m_windowControls);
    titleLayout->addSpacing(12);
    titleLayout->addLayout(m_tabLayout);
    titleLayout->addStretch();

    auto* device = new WindowTabButton(this);
    device->setObjectName(QStringLiteral("TAB_BTN_2"));
    device->setCheckable(false);
    device->setWidthRange(100, 180);
    device->setTabText(tr("cut_ConnectedDevice"));
    device->setIconPath(QString::fromLatin1(kDeviceIcon), 0);
    connect(device, &QPushButton::clicked, this, [] { JxWindowHost::call(host()->showDeviceConnectionViewHook); });
    titleLayout->addWidget(device);
    registerTabButton(BAR_DEVICE_BTN, device);

    auto* login = new WindowTabButton(this);
    login->setObjectName(QStringLiteral("TAB_BTN_2"));
    login->setCheckable(false);
    login->setWidthRange(100, 170);
    login->setTabText(tr("cut_LoginNow"));
    login->setIconPath(QString::fromLatin1(kHeadIcon), 8);
    connect(login, &WindowTabButton::sig_hovered, this, &JxMainWindow::sig_showUserInfo);
    connect(login, &WindowTabButton::sig_leave, this, &JxMainWindow::sig_hideUserInfo);
    connect(login, &QPushButton::clicked, this, &JxMainWindow::onLoginClicked);
    Jxen::JxAccountManager* account = Jxen::JxAccountManager::Instance();
    const auto refreshLogin = [this, account] {
        onUpdateLoginStatus(account->getAccountAvatarFileLocalPath(), account->getAccountNickName());
    };
    connect(account, &Jxen::JxAccountManager::sig_accountAvatarChanged, this, refreshLogin);
    connect(account, &Jxen::JxAccountManager::sig_accountNickNameChanged, this, refreshLogin);
    titleLayout->addWidget(login);
    registerTabButton(BAR_LOGIN_BTN, login);

    frameLayout->addWidget(m_titleBar);

    m_upperBar = new QQuickWidget(this);
    Jxen::JxWholeRepaint::install(m_upperBar);
    QuickWholeRepaint::install(m_upperBar);
    m_upperBar->setResizeMode(QQuickWidget::SizeRootObjectToView);
    m_upperBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_upperBar->setWindowFlags(Qt::FramelessWindowHint);
    m_upperBar->setAttribute(Qt::WA_TranslucentBackground);
    m_upperBar->setSource(QUrl(QStringLiteral("qrc:/qml/UpperBar.qml")));
    m_upperBar->setFixedHeight(38);
    // Its buttons (Save, Make) are clicked, never typed into: a click on
    // them leaves the keys with the canvas, so the arrow keys and the save
    // key still reach it after a click on Save.
    m_upperBar->setFocusPolicy(Qt::NoFocus);
    m_upperBar->hide();
    frameLayout->addWidget(m_upperBar);

    m_splitter = new NoDragSplitter(Qt::Horizontal, this);
    m_splitter->setContentsMargins(0, 0, 0, 0);
    m_splitter->setHandleWidth(0);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setStyleSheet(QStringLiteral("QSplitter::handle { background: transparent; }"));
    m_mainPageView = m_pages ? m_pages->getWebViewFromUrl(m_mainPageUrl) : nullptr;
    if (m_mainPageView)
        m_splitter->addWidget(m_mainPageView);
    m_stack = new QStackedWidget(this);
    m_stack->setMinimumWidth(330);
    connect(m_stack, &QStackedWidget::currentChanged, this, &JxMainWindow::onStackChanged);
    m_splitter->addWidget(m_stack);
    createViewEidtor();
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_stack->hide();
    frameLayout->addWidget(m_splitter);

    m_rootLayout->addWidget(m_windowFrame);
    transparentFrame->setLayout(m_rootLayout);
    setCentralWidget(transparentFrame);
    updateShadowForState();
}

void JxMainWindow::_connect()
{
    QPointer<JxWebCommon> bridge = m_pages ? m_pages->viewBridge(m_mainPageView) : nullptr;
    if (!bridge)
        return;
    disconnect(m_needSaveConnection);
    m_needSaveConnection = connect(host(), &JxWindowHost::canvasNeedSaveChange, this, [bridge](bool needSave) {
        for (JxWebCommon* target : {host()->sharedBridge(), bridge.data()}) {
            if (!target)
                continue;
            target->m_canvasNeedSave = needSave;
            emit target->canvasNeedSaveChange(needSave);
        }
    });
    JxWindowHost::call(host()->connectWebcomHook, bridge.data());
}

void JxMainWindow::watchMainPageLoads()
{
    if (!m_pages || !m_mainPageView)
        return;
    m_pages->onLoadFinished(m_mainPageView, this, [this](bool ok) {
        if (!ok)
            emit sig_mainPageLost();
    });
}

void JxMainWindow::onReloadView(const QString& url)
{
    if (url.contains(QLatin1String("MsgBox"))) {
        runAfter(timing().msgBoxReshowMs, this, [this] { showMsgBox(m_msgBoxJson); });
        return;
    }
    if (!url.contains(QLatin1String("MainPage")))
        return;
    JxWindowHost::call(host()->clearFirstLoginOrSkipOccursHook);
    if (m_pages)
        m_pages->showView(m_mainPageUrl, this, rect());
    m_mainPageView = m_pages ? m_pages->getWebViewFromUrl(m_mainPageUrl) : nullptr;
    watchMainPageLoads();
    _connect();
    if (m_splitter) {
        if (m_mainPageView)
            m_splitter->insertWidget(0, m_mainPageView);
        m_splitter->insertWidget(1, m_stack);
        m_splitter->setStretchFactor(0, 0);
        m_splitter->setStretchFactor(1, 1);
        m_splitter->setSizes({m_webWidth});
    }
    runAfter(timing().heartbeatRestartMs, nullptr, [] {
        JxWindowHost::call(host()->restartHeartbeatHook);
        JxWindowHost::call(host()->showLoginViewHook);
    });
}

void JxMainWindow::onHomeTabClicked()
{
    m_homeTabActive = true;
    qCDebug(lcDorvik) << "首页";
    WindowTabButton* home = m_tabButtons.value(BAR_HOME_TAB);
    const QString page = home ? home->property("page").toString() : QString();
    qCDebug(lcDorvik) << "====click main tab====" << page;
    titlerbarClick(page == QLatin1String("main") ? PAGE_HOME : PAGE_UPLOAD);
}

void JxMainWindow::onStackChanged(int)
{
    bool makeStep = false;
    if (WindowTabButton* canvas = m_tabButtons.value(BAR_CANVAS_TAB)) {
        const QString page = canvas->property("page").toString();
        makeStep = page == QLatin1String("make_view") || page == QLatin1String("make_exe");
    }
    JxWindowHost::call(host()->setLogoutDisabledHook, makeStep);
}

void JxMainWindow::requestCloseFromMainPage(bool quitWhenLoadFailed)
{
    const MakePageWindow::RunningJob job = m_makePage ? m_makePage->runningJob() : MakePageWindow::RunningJob();
    if (!job.running) {
        sendCloseToMainPage(quitWhenLoadFailed);
        return;
    }
    if (m_closeDuringJobBox) {
        m_closeDuringJobBox->raise();
        m_closeDuringJobBox->activateWindow();
        return;
    }
    auto* dialog = new Jxen::JxCommonDialog(this);
    dialog->setObjectName(QStringLiteral("closeDuringJobQuestion"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setDialogSize(520);
    dialog->setTitle(tr("cut_CloseDuringCut"));
    auto* content =
        new QLabel(tr("cut_CloseDuringCutText")
                       .arg(job.machine, NumberText::number(job.cutMats, 0), NumberText::number(job.mats, 0)),
                   dialog);
    content->setObjectName(QStringLiteral("closeDuringJobText"));
    content->setWordWrap(true);
    content->setStyleSheet(QStringLiteral("font-size:14px; color:#5B5F70;"));
    dialog->setContentWidget(content);
    auto* keep =
        Jxen::ButtonFactory::createCalibrateBtn(tr("cut_KeepCutting"), dialog, QStringLiteral("SECOND_BTN_SMALL"));
    auto* stop =
        Jxen::ButtonFactory::createCalibrateBtn(tr("cut_StopAndClose"), dialog, QStringLiteral("FIRST_BTN_SMALL"));
    dialog->setButtons({keep, stop});
    m_closeDuringJobBox = dialog;
    showShadowMask2(false, QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
    connect(dialog, &QObject::destroyed, this, [this] { hideShadowMask2(); });
    // Keeping the job on (the button, the close button, Escape) only closes
    // the question.
    connect(keep, &QPushButton::clicked, dialog, &QDialog::reject);
    connect(stop, &QPushButton::clicked, this, [this, dialog, quitWhenLoadFailed] {
        dialog->accept();
        if (m_makePage && m_makePage->runningJob().running) {
            qCInfo(lcDorvik) << "the window closes during a cut job: the job is stopped";
            // As the make panel's way back from cutting does.
            m_makePage->stopJob();
            showMakeView(PAGE_MAKE_VIEW);
        }
        sendCloseToMainPage(quitWhenLoadFailed);
    });
    dialog->open();
    stop->setFocus(Qt::OtherFocusReason);
}

void JxMainWindow::sendCloseToMainPage(bool quitWhenLoadFailed)
{
    const bool hasBridge = m_pages && m_pages->getWebCommon(m_mainPageUrl);
    const bool loadFailed = _sendMsg(m_mainPageUrl, QStringLiteral("CloseWindow"), QByteArray());
    if (!hasBridge) {
        // Nobody can answer the request: keep the work and end here.
        qCWarning(lcDorvik) << "the main page cannot answer the close request: saving and quitting";
        JxWindowHost::call(host()->flushCanvasSaveHook);
        quitApplication()();
    } else if (quitWhenLoadFailed && loadFailed) {
        quitApplication()();
    }
    if (WindowTabButton* canvas = m_tabButtons.value(BAR_CANVAS_TAB))
        qCDebug(lcDorvik) << "====关闭程序时是否有表脏====" << (canvas->isDirty() ? "true" : "false");
}

void JxMainWindow::onCloseRequested()
{
    requestCloseFromMainPage(true);
}

void JxMainWindow::setToastClearance(int height)
{
    if (m_mainPageView)
        Jxen::JxToastEx::keepClearOfToasts(m_mainPageView, qMax(0, height));
}

void JxMainWindow::closeWindowByH5()
{
    _sendMsg(m_mainPageUrl, QStringLiteral("CloseWindow"), QByteArray());
}

void JxMainWindow::onLoginClicked()
{
    if (!Jxen::JxAccountManager::Instance()->getLoginState()) {
        JxWindowHost::call(host()->openLoginHook);
        qCDebug(lcDorvik) << "立即登录";
    }
}

void JxMainWindow::onUpdateLoginStatus(QString avatarPath, QString userName)
{
    WindowTabButton* login = m_tabButtons.value(BAR_LOGIN_BTN);
    if (!login) {
        qCDebug(lcDorvik) << "TabLogin button is nullptr";
        return;
    }
    if (!userName.isEmpty() && Jxen::JxAccountManager::Instance()->getLoginState()) {
        login->setTabText(userName);
        login->setIconPath(QDir::toNativeSeparators(avatarPath), 8);
    } else {
        login->setTabText(tr("cut_LoginNow"));
        login->setIconPath(QString::fromLatin1(kHeadIcon), 0);
    }
}

void JxMainWindow::onUpdateDeviceConnectionStatus(bool connect, QString displayName)
{
    WindowTabButton* device = m_tabButtons.value(BAR_DEVICE_BTN);
    if (!device) {
        qCDebug(lcDorvik) << "TabConnect button is nullptr";
        return;
    }
    device->setTabText(connect ? displayName : tr("cut_ConnectedDevice"));
}

void JxMainWindow::onSlotCalication(QString id, QString data)
{
    Q_UNUSED(data)
    if (id == QLatin1String("makeUnload")) {
        qCDebug(lcDorvik) << "=============makeUnload";
        emit sig_makeUnload();
    } else if (id == QLatin1String("restart")) {
        emit sig_restartFromCail();
    }
}

void JxMainWindow::showView(ShowWindowType type)
{
    if (type == SHOW_WINDOW_CLOSE)
        close();
}

void JxMainWindow::showWeb(QWidget* hostWidget, QString& url)
{
    if (!hostWidget || !m_pages)
        return;
    hostWidget->setFixedSize(1000, 900);
    m_pages->preload(url, 1);
    m_pages->showView(url, hostWidget, QRect(100, 100, 700, 800));
    hostWidget->show();
}
