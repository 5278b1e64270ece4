#pragma once
// What the main window and the overlays around it ask of the application
// frame and its managers. The window lives in a library below the frame, so
// the frame fills this process-wide host once (JxMainFrame::init): each hook
// reaches one of its managers, and the frame relays the notices below.
//
// A hook that is not set stands for an object the frame does not have (no
// router, no login manager ...): the helpers then do nothing and answer
// null, false or an empty text, and the caller skips what it would have
// asked, as it does for any missing object.
//
// The window announces its moves and resizes here (mainWindowMoved,
// mainWindowResized); the frame passes them on to the process-wide notify
// hub, and the overlays of this library follow them here.
//
// GUI thread only.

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

class JxWindowHost : public QObject {
    Q_OBJECT
public:
    // The process-wide host (function-local static, never null).
    static JxWindowHost* instance();

    // --- The frame ---
    std::function<QString()> mainPageUrlHook;
    std::function<void(const QString& page, const QString& method, const QString& payload)> sendMsgHook;
    std::function<JxMainWindow*()> mainWindowHook;
    // Parent of the main window's web-view pool (the pool outlives the window).
    std::function<QObject*()> poolOwnerHook;
    // The process-wide bridge shared with QML.
    std::function<JxWebCommon*()> sharedBridgeHook;
    std::function<void()> showLoginViewHook;

    // --- The web message router ---
    std::function<void(JxWebCommon*)> connectWebcomHook;
    std::function<void()> restartHeartbeatHook;

    // --- The login manager ---
    std::function<void()> openLoginHook;  // JxLoginMgr::showView
    std::function<void()> clearFirstLoginOrSkipOccursHook;
    std::function<void(const QString& path)> showCaptchaWindowHook;
    std::function<void(const QString&, const QString&, const QString&, const QString&)> loginHook;  // onlogin2

    // --- The device manager ---
    std::function<void()> showDeviceConnectionViewHook;  // (false, false, false)
    std::function<void(QWidget* parent, bool flag)> showDeviceConnectionViewOverHook;  // (parent, flag, false)
    std::function<void()> hideDeviceConnectionViewHook;

    // --- The user-information manager ---
    std::function<void()> queryLatestVersionHook;  // queryLatestVersion(true)
    std::function<void()> saveLanguageForRestartHook;  // only when a language restart is pending
    std::function<void()> openHelpCenterHook;

    // --- The canvas manager ---
    std::function<bool()> hasCanvasManagerHook;
    std::function<void()> flushCanvasSaveHook;
    // Announces a tab's unsaved-changes flag as the frame's
    // canvasNeedSaveChange (which comes back below to the pages).
    std::function<void(bool dirty)> announceCanvasNeedSaveHook;
    // Emits the canvas manager's make-button report (relayed back below).
    std::function<void(int step, const QRect& rect)> reportMakeBtnPositionHook;

    // --- The title tip and the QML sub-windows ---
    // Start-up: the device manager's start (initDeviceManager of the
    // process-wide device manager, then the reconnect loop of the last
    // machine), the first beginner guide, the restart into the editor of
    // another machine family, and the canvas manager's loading indicator.
    std::function<void()> startDeviceManagerHook;
    std::function<void()> startFirstGuideHook;
    std::function<void()> restartForMachineSwitchHook;
    std::function<void()> showCanvasLoadingHook;
    std::function<void()> hideCanvasLoadingHook;
    std::function<JxTitleMgr*()> titleManagerHook;
    std::function<QWindow*()> accountWindowHook;
    std::function<void(bool)> setLogoutDisabledHook;

    // --- The pressure calibration and alignment pages ---
    // The make page's mat check of its current mat for the alignment cut
    // (MakePageWindow::getPlateToAlign).
    std::function<void()> plateToAlignHook;
    // Back to making: shows the make page (without clearing it) and tells the
    // main web page that the calibration returned to making, finished or
    // given up.
    std::function<void()> showMakeViewHook;
    std::function<void(bool finished)> calicationReturnToMakeHook;
    // Starts the make flow again as the design canvas's Make button does,
    // with a default project header.
    std::function<void()> makeBtnClickedHook;

    // Helpers: call the hook when it is set.
    QString mainPageUrl() const { return mainPageUrlHook ? mainPageUrlHook() : QString(); }
    void sendMsg(const QString& page, const QString& method, const QString& payload) const;
    JxMainWindow* mainWindow() const { return mainWindowHook ? mainWindowHook() : nullptr; }
    QObject* poolOwner() const { return poolOwnerHook ? poolOwnerHook() : nullptr; }
    JxWebCommon* sharedBridge() const { return sharedBridgeHook ? sharedBridgeHook() : nullptr; }
    JxTitleMgr* titleManager() const { return titleManagerHook ? titleManagerHook() : nullptr; }
    QWindow* accountWindow() const { return accountWindowHook ? accountWindowHook() : nullptr; }
    bool hasCanvasManager() const { return hasCanvasManagerHook && hasCanvasManagerHook(); }

    template <typename Hook, typename... Args>
    static void call(const Hook& hook, Args&&... args)
    {
        if (hook)
            hook(std::forward<Args>(args)...);
    }

    // Forgets every hook (tests start from an empty host).
    void clearHooks();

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
