#pragma once
// What the main window and the overlays around it ask of the application
// frame and its managers. The window lives in a library below the frame, so
// the frame fills this process-wide host once (JxMainFrame::init): each hook
// reaches one of its managers, and the frame relays the notices below.
//
// A hook that is not set stands for an object the frame does not have (no
// router, no login manager ...): the helpers then do nothing and answer
// null, false or an empty text, and the caller skips what it would have
// asked, as it does for any missing object. The first such call of a hook
// is logged (see HostHook.h), and the program's start-up test requires
// every hook to be set.
//
// The window announces its moves and resizes here (mainWindowMoved,
// mainWindowResized); the frame passes them on to the process-wide notify
// hub, and the overlays of this library follow them here.
//
// GUI thread only.

#include "HostHook.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class JxMainWindow;
class JxTitleMgr;
class JxWebCommon;
class QObject;
class QWidget;
class QWindow;

class JxWindowHost : public QObject, public HookRegistry {
    Q_OBJECT
public:
    // The process-wide host (function-local static, never null).
    static JxWindowHost* instance();

    // --- The frame ---
    HostHook<QString()> mainPageUrlHook{this, "mainPageUrlHook"};
    HostHook<void(const QString& page, const QString& method, const QString& payload)> sendMsgHook{this, "sendMsgHook"};
    HostHook<JxMainWindow*()> mainWindowHook{this, "mainWindowHook"};
    // Parent of the main window's web-view pool (the pool outlives the window).
    HostHook<QObject*()> poolOwnerHook{this, "poolOwnerHook"};
    // The process-wide bridge shared with QML.
    HostHook<JxWebCommon*()> sharedBridgeHook{this, "sharedBridgeHook"};
    HostHook<void()> showLoginViewHook{this, "showLoginViewHook"};

    // --- The web message router ---
    HostHook<void(JxWebCommon*)> connectWebcomHook{this, "connectWebcomHook"};
    HostHook<void()> restartHeartbeatHook{this, "restartHeartbeatHook"};

    // --- The login manager ---
    HostHook<void()> openLoginHook{this, "openLoginHook"};  // JxLoginMgr::showView
    HostHook<void()> clearFirstLoginOrSkipOccursHook{this, "clearFirstLoginOrSkipOccursHook"};
    HostHook<void(const QString& path)> showCaptchaWindowHook{this, "showCaptchaWindowHook"};
    HostHook<void(const QString&, const QString&, const QString&, const QString&)> loginHook{this,
                                                                                             "loginHook"};  // onlogin2

    // --- The device manager ---
    HostHook<void()> showDeviceConnectionViewHook{this, "showDeviceConnectionViewHook"};  // (false, false, false)
    HostHook<void(QWidget* parent, bool flag)> showDeviceConnectionViewOverHook{
        this, "showDeviceConnectionViewOverHook"};  // (parent, flag, false)
    HostHook<void()> hideDeviceConnectionViewHook{this, "hideDeviceConnectionViewHook"};

    // --- The user-information manager ---
    HostHook<void()> queryLatestVersionHook{this, "queryLatestVersionHook"};  // queryLatestVersion(true)
    HostHook<void()> saveLanguageForRestartHook{
        this, "saveLanguageForRestartHook"};  // only when a language restart is pending
    HostHook<void()> openHelpCenterHook{this, "openHelpCenterHook"};

    // --- The canvas manager ---
    HostHook<bool()> hasCanvasManagerHook{this, "hasCanvasManagerHook"};
    HostHook<void()> flushCanvasSaveHook{this, "flushCanvasSaveHook"};
    // Announces a tab's unsaved-changes flag as the frame's
    // canvasNeedSaveChange (which comes back below to the pages).
    HostHook<void(bool dirty)> announceCanvasNeedSaveHook{this, "announceCanvasNeedSaveHook"};
    // Emits the canvas manager's make-button report (relayed back below).
    HostHook<void(int step, const QRect& rect)> reportMakeBtnPositionHook{this, "reportMakeBtnPositionHook"};

    // --- The title tip and the QML sub-windows ---
    // Start-up: the device manager's start (initDeviceManager of the
    // process-wide device manager, then the reconnect loop of the last
    // machine), the first beginner guide, the restart into the editor of
    // another machine family, and the canvas manager's loading indicator.
    HostHook<void()> startDeviceManagerHook{this, "startDeviceManagerHook"};
    HostHook<void()> startFirstGuideHook{this, "startFirstGuideHook"};
    HostHook<void()> restartForMachineSwitchHook{this, "restartForMachineSwitchHook"};
    HostHook<void()> showCanvasLoadingHook{this, "showCanvasLoadingHook"};
    HostHook<void()> hideCanvasLoadingHook{this, "hideCanvasLoadingHook"};
    HostHook<JxTitleMgr*()> titleManagerHook{this, "titleManagerHook"};
    HostHook<QWindow*()> accountWindowHook{this, "accountWindowHook"};
    HostHook<void(bool)> setLogoutDisabledHook{this, "setLogoutDisabledHook"};

    // --- The pressure calibration and alignment pages ---
    // The make page's mat check of its current mat for the alignment cut
    // (MakePageWindow::getPlateToAlign).
    HostHook<void()> plateToAlignHook{this, "plateToAlignHook"};
    // Back to making: shows the make page (without clearing it) and tells the
    // main web page that the calibration returned to making, finished or
    // given up.
    HostHook<void()> showMakeViewHook{this, "showMakeViewHook"};
    HostHook<void(bool finished)> calicationReturnToMakeHook{this, "calicationReturnToMakeHook"};
    // Starts the make flow again as the design canvas's Make button does,
    // with a default project header.
    HostHook<void()> makeBtnClickedHook{this, "makeBtnClickedHook"};

    // Helpers: call the hook (unset: nothing, logged once).
    QString mainPageUrl() const { return mainPageUrlHook(); }
    void sendMsg(const QString& page, const QString& method, const QString& payload) const;
    JxMainWindow* mainWindow() const { return mainWindowHook(); }
    QObject* poolOwner() const { return poolOwnerHook(); }
    JxWebCommon* sharedBridge() const { return sharedBridgeHook(); }
    JxTitleMgr* titleManager() const { return titleManagerHook(); }
    QWindow* accountWindow() const { return accountWindowHook(); }
    bool hasCanvasManager() const { return hasCanvasManagerHook(); }

    template <typename Hook, typename... Args>
    static void call(const Hook& hook, Args&&... args)
    {
        hook(std::forward<Args>(args)...);
    }

signals:
    // Relayed by the frame.
    void canvasNeedSaveChange(bool needSave);
    void reloadView(const QString& url);
    void sig_getMakeBtnPosition(int step, const QRect& rect);
    void closeVerificationCodeView(const QString& result);
    void exitLoginSuccess();
    // The frame's account notices (JxMainFrame::sigLogin / sigLogout).
    void accountLoggedIn();
    void accountLoggedOut();
    // The process-wide loading indicator notices.
    void showLoadding();
    void hideLoadding();

    // Emitted by the main window.
    void mainWindowMoved(int dx, int dy);
    void mainWindowResized(const QSize& size);

private:
    JxWindowHost() = default;
};
