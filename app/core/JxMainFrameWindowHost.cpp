// What the main window and its overlays ask of the frame: the hooks of the
// process-wide JxWindowHost reach the frame and its managers (looked up at
// each call, so managers made later are found and missing ones are
// skipped), and the frame's notices are relayed to it.

#include "JxMainFrame.h"

#include "JxTestMachine.h"
#include "UploadPageHost.h"
#include "makepagewindow.h"

#include "AppLauncher.h"
#include "CGlobalNotifyCenter.h"
#include "CommonManager.h"
#include "JxCanvasMgr.h"
#include "JxDeviceMgr.h"
#include "JxLoginMgr.h"
#include "JxTestMachine.h"
#include "JxTitleMgr.h"
#include "JxUserInfoViewMgr.h"
#include "JxWindowHost.h"
#include "device_manager.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"
#include "jxwebcommgr.h"
#include "view_mainwindow.h"

#include <QQuickWindow>

void JxMainFrame::installWindowHost()
{
    JxWindowHost* host = JxWindowHost::instance();
    host->mainPageUrlHook = [this] { return getMainPageUrl(); };
    host->sendMsgHook = [this](const QString& page, const QString& method, const QString& payload) {
        sendMsg(page, method, payload);
    };
    host->mainWindowHook = [this] { return m_mainWindow; };
    host->poolOwnerHook = [this]() -> QObject* { return this; };
    host->sharedBridgeHook = [] { return Jxen::CommonManager::Instance(); };
    host->showLoginViewHook = [this] { showLoginView(); };

    host->connectWebcomHook = [this](JxWebCommon* bridge) {
        if (m_webComMgr)
            m_webComMgr->connectWebcom(bridge);
    };
    host->restartHeartbeatHook = [this] {
        if (m_webComMgr)
            m_webComMgr->restart();
    };

    // The title bar's "Log in now": the user asks to sign in.
    host->openLoginHook = [this] { askSignIn(); };
    host->clearFirstLoginOrSkipOccursHook = [this] {
        if (m_loginMgr)
            m_loginMgr->clearFirstLoginOrSkipOccurs();
    };
    host->showCaptchaWindowHook = [this](const QString& path) {
        if (m_loginMgr)
            m_loginMgr->showCaptchaWindow(path);
    };
    host->loginHook = [this](const QString& a, const QString& b, const QString& c, const QString& d) {
        if (m_loginMgr)
            m_loginMgr->onlogin2(a, b, c, d);
    };

    // The device manager opens its connection dialog over the main window or
    // over another parent (the calibration mask) and hides it on request.
    host->showDeviceConnectionViewHook = [this] {
        if (m_deviceMgr)
            m_deviceMgr->showDeviceConnectionView(false, false, false);
    };
    host->showDeviceConnectionViewOverHook = [this](QWidget* parent, bool flag) {
        if (m_deviceMgr)
            m_deviceMgr->showDeviceConnectionView(parent, flag, false);
    };
    host->hideDeviceConnectionViewHook = [this] {
        if (m_deviceMgr)
            m_deviceMgr->hideDeviceConnectionView();
    };

    host->queryLatestVersionHook = [this] {
        if (m_userInfoViewMgr)
            m_userInfoViewMgr->queryLatestVersion(true);
    };
    host->saveLanguageForRestartHook = [this] {
        if (m_userInfoViewMgr && m_userInfoViewMgr->isForSwitchLanguageRestartApp())
            m_userInfoViewMgr->saveLanguageForRestart();
    };
    host->openHelpCenterHook = [this] {
        if (m_userInfoViewMgr)
            m_userInfoViewMgr->openHelpCenter();
    };

    host->hasCanvasManagerHook = [this] { return m_canvasMgr != nullptr; };
    host->flushCanvasSaveHook = [this] {
        if (m_canvasMgr)
            m_canvasMgr->flushSaveCurrCanvasProject();
    };
    host->reportMakeBtnPositionHook = [this](int step, const QRect& rect) {
        if (m_canvasMgr)
            emit m_canvasMgr->sig_getMakeBtnPosition(step, rect);
    };

    host->announceCanvasNeedSaveHook = [this](bool dirty) { emit canvasNeedSaveChange(dirty); };
    host->titleManagerHook = [this] { return m_titleMgr; };
    host->accountWindowHook = []() -> QWindow* { return jxSubWinManager::instance()->getQQuickWindow(); };
    host->setLogoutDisabledHook = [](bool disabled) { jxSubWinManager::instance()->setLogoutDisabled(disabled); };

    host->startDeviceManagerHook = [this] {
        JxTestMachine::offerConfigured(Jxen::DeviceManager::instance());
        Jxen::DeviceManager::instance().initDeviceManager();
        if (m_deviceMgr)
            m_deviceMgr->initLoopForLastConnection();
    };
    host->startFirstGuideHook = [this] { startFirstGuide(); };
    host->restartForMachineSwitchHook = [] { AppLauncher::restartToApplyMachineSwitch(); };
    host->showCanvasLoadingHook = [this] {
        if (m_canvasMgr)
            m_canvasMgr->slot_showLoading();
    };
    host->hideCanvasLoadingHook = [this] {
        if (m_canvasMgr)
            m_canvasMgr->slot_hideLoading();
    };

    // The pressure calibration and alignment pages.
    host->plateToAlignHook = [this] {
        if (MakePageWindow* page = m_mainWindow ? m_mainWindow->existingMakePage() : nullptr)
            page->getPlateToAlign();
    };
    host->showMakeViewHook = [this] {
        if (m_mainWindow)
            m_mainWindow->setMakeViewVisible(true, false);
    };
    host->calicationReturnToMakeHook = [this](bool finished) {
        if (m_canvasMgr)
            m_canvasMgr->calicationReturnToMake(finished);
    };
    host->makeBtnClickedHook = [this] {
        if (m_canvasMgr)
            m_canvasMgr->makeBtnClicked(ProjectJsonInfo());
    };
    connect(this, &JxMainFrame::sigLogin, host, &JxWindowHost::accountLoggedIn);
    connect(this, &JxMainFrame::sigLogout, host, &JxWindowHost::accountLoggedOut);

    connect(this, &JxMainFrame::canvasNeedSaveChange, host, &JxWindowHost::canvasNeedSaveChange);
    connect(this, &JxMainFrame::reloadView, host, &JxWindowHost::reloadView);
    CGlobalNotifyCenter* hub = CGlobalNotifyCenter::instance();
    connect(hub, &CGlobalNotifyCenter::exitLoginSuccess, host, &JxWindowHost::exitLoginSuccess);
    UploadPageHost* upload = UploadPageHost::instance();
    connect(hub, &CGlobalNotifyCenter::loginOrSkipLoginOccurs, upload, &UploadPageHost::loginOrSkipLoginOccurs,
            Qt::UniqueConnection);
    connect(hub, &CGlobalNotifyCenter::sig_uploadSetChange, upload, &UploadPageHost::uploadSettingChanged,
            Qt::UniqueConnection);
    connect(hub, &CGlobalNotifyCenter::sig_showLoadding, host, &JxWindowHost::showLoadding);
    connect(hub, &CGlobalNotifyCenter::sig_hideLoadding, host, &JxWindowHost::hideLoadding);
    connect(host, &JxWindowHost::mainWindowMoved, hub, &CGlobalNotifyCenter::sig_mainWindowMovePos);
    connect(host, &JxWindowHost::mainWindowResized, hub, &CGlobalNotifyCenter::sig_mainWindowResize);
}

void JxMainFrame::relayManagersToWindowHost()
{
    JxWindowHost* host = JxWindowHost::instance();
    if (m_canvasMgr)
        connect(m_canvasMgr, &JxCanvasMgr::sig_getMakeBtnPosition, host, &JxWindowHost::sig_getMakeBtnPosition);
    if (m_loginMgr)
        connect(m_loginMgr, &JxLoginMgr::sig_closeVerificationCodeView, host, &JxWindowHost::closeVerificationCodeView);
}

void JxMainFrame::wireMainWindow()
{
    JxMainWindow* window = m_mainWindow;
    connect(window, &JxMainWindow::sig_makePageCreated, this, &JxMainFrame::connectMakePage);
    connect(window, &JxMainWindow::sig_designWindowCreated, this, &JxMainFrame::connectDesignWindow);
    connect(window, &JxMainWindow::canvasRestoreEnded, this, &JxMainFrame::guideAfterRestore);
    // The window makes its design window while it is built.
    if (View_MainWindow* design = window->designWindow())
        connectDesignWindow(design);
    if (m_canvasMgr) {
        connect(window, &JxMainWindow::sig_selectDevice, m_canvasMgr, &JxCanvasMgr::slot_deviceQT2WebChange);
        connect(m_canvasMgr, &JxCanvasMgr::sig_make, window, &JxMainWindow::slot_make);
        connect(window, &JxMainWindow::sig_showBigImg, m_canvasMgr, &JxCanvasMgr::slot_showBigImg);
    }
    if (m_deviceMgr)
        connect(m_deviceMgr, &JxDeviceMgr::sig_updateDeviceConnectionStatus, window,
                &JxMainWindow::onUpdateDeviceConnectionStatus);
    connect(window, &JxMainWindow::sig_showUserInfo, this, &JxMainFrame::showUserInfoView);
    connect(window, &JxMainWindow::sig_hideUserInfo, this, &JxMainFrame::hideUserInfoView);
    connect(jxSubWinManager::instance(), &jxSubWinManager::recvFromCali, window, &JxMainWindow::onSlotCalication);
    connect(JxWindowHost::instance(), &JxWindowHost::exitLoginSuccess, window,
            [window] { window->onUpdateLoginStatus(QString(), QString()); });
}
