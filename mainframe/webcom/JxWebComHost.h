#pragma once
// What the web message router asks of the rest of the program. The router
// lives below the application frame and the windows, so it reaches the frame,
// its managers and the main window only through these interfaces; the
// application frame implements them over its real objects and hands the
// router one host.
//
// Each accessor of JxWebComHost returns null while the object it stands for
// does not exist (no canvas manager, no main window ...): the router then
// skips what it would have asked of it, as it does for any missing object.
//
// GUI thread only.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <string>

class JxWebCommon;

// One row of the local project table.
struct JxWebComLocalProject {
    QString id;
    QString thumbnail;  // Base64 PNG text
    QString localName;
    QString projectName;
    QString fileKey;  // project JSON file path
    QString updateTime;
    bool isEncrypt = false;
};

// The canvas manager.
class JxWebComCanvas {
public:
    virtual ~JxWebComCanvas() = default;
    virtual void showSaveProjectWindow(bool flag) = 0;
    // The Make action with a default project header.
    virtual void makeBtnClicked() = 0;
    virtual void showMakeTip(bool show, int delayMs) = 0;
    virtual void newCanvas(const QString& target) = 0;
    virtual void saveCanvas(bool flag) = 0;
    virtual void replaceCanvas(bool first, bool second) = 0;
    virtual QList<JxWebComLocalProject> queryLocalDbLocalProject() = 0;
    virtual void editProject(const QString& fileKey, const QString& id, const QString& name, int projectType,
                             bool isEncrypt) = 0;
    virtual void makeProject(const QString& fileKey, const QString& id, const QString& name, int projectType,
                             const QString& reportInfo, bool isEncrypt) = 0;
    virtual void drawText(bool flag) = 0;
    virtual void resetProjectId(const QString& id) = 0;
    // The auto-saved canvas back on the canvas: as unsaved work, or
    // (asSaved) as the project it holds was saved.
    virtual void loadDefaultCanvasProject(bool asSaved) = 0;
    // The sample project bundled with the program, on the canvas.
    virtual void openSampleProject() = 0;
    virtual void closePadSettingWidget() = 0;
    virtual void stopGuideRevertCanvas() = 0;
    // A library item (id, MaterialType, storage key, display name) to the canvas.
    virtual void addImageToCanvas(const QString& materialId, int materialType, const QString& url, const QString& name,
                                  const QString& extra) = 0;
};

// The main window and its design window.
class JxWebComWindow {
public:
    virtual ~JxWebComWindow() = default;
    virtual void showMsgBox(const QString& description) = 0;
    virtual void hideMsgBox() = 0;
    virtual bool dataIsEmpty() = 0;
    virtual void setDraggable(int x, int y, int width, int height) = 0;
    // The main page's controls at its top end this many pixels below its
    // top: the window's toasts go below them.
    virtual void setToastClearance(int height) = 0;
    virtual void addTab(int pageType) = 0;
    virtual void showCanvasView() = 0;
    // The design window's distortion settings (nothing without a design window).
    virtual void setUpDistort() = 0;
    virtual void showWebView(int x, int y, int width, int height, const QString& styleSheet, int webWidth,
                             int webHeight, const QString& url, const QString& id, const QString& data,
                             const QString& rx, const QString& ry, bool& created, bool isToast, int inset) = 0;
    virtual void hideWebView(const QString& url) = 0;
    virtual void setWebView(const QString& url, int width, int height, int webWidth, int webHeight) = 0;
    virtual void onMakeView(const QString& data, JxWebCommon* sender) = 0;
    virtual void clearDirty() = 0;
    virtual void showManualView() = 0;
    virtual void hideManualView() = 0;
    virtual void resizeWeb(const QString& data) = 0;
    virtual void hideAiChatPanel() = 0;
    virtual void showMainPage() = 0;
    virtual void closeWindow() = 0;
    virtual void closeCanvasTab() = 0;
    virtual void resetResizableWidget(bool resizable) = 0;
    virtual void resetCanvsTab() = 0;
    virtual void showTargetPage(int pageType, const QString& data) = 0;
};

// The main window's canvas-common object.
class JxWebComCanvasCommon {
public:
    virtual ~JxWebComCanvasCommon() = default;
    virtual void setNeedSave(bool needSave) = 0;
    virtual void importSVG() = 0;
    virtual void uploadPhrase() = 0;
    virtual void uploadProject() = 0;
    virtual void deleteProject(const QString& id) = 0;
};

// The user-information manager.
class JxWebComUserInfo {
public:
    virtual ~JxWebComUserInfo() = default;
    virtual void onRestart() = 0;
    virtual void onLoginBtnMouseLeave() = 0;
    virtual void showAboutView(bool a, bool b) = 0;
    virtual void hideAboutView() = 0;
    virtual void exitLoginSuccess() = 0;
    virtual void showSettingView() = 0;
    virtual void closeSettingDialog() = 0;
    virtual void openHelpCenter() = 0;
    virtual void deleteLocal(int id) = 0;
    virtual void uploadCustom() = 0;
    virtual bool isForSwitchLanguageRestartApp() = 0;
    // Forgets a pending restart for another interface language.
    virtual void clearLanguageRestart() = 0;
    virtual void openSetDialog(const QString& text, int n) = 0;
};

// The login manager.
class JxWebComLogin {
public:
    virtual ~JxWebComLogin() = default;
    virtual void showViewByType(const QString& page, bool isEmail) = 0;
    // The login page's own messages ("onLoginBtnClick",
    // "showVerificationCodeView", "getCode", "onCopyClick") with the page
    // that sent them.
    virtual void loginPageMessage(JxWebCommon* page, const QString& name, const QString& content)
    {
        Q_UNUSED(page);
        Q_UNUSED(name);
        Q_UNUSED(content);
    }
};

// The device connection manager.
class JxWebComDevices {
public:
    virtual ~JxWebComDevices() = default;
    virtual void showDeviceConnectionView() = 0;
};

// The title tip manager.
class JxWebComTitles {
public:
    virtual ~JxWebComTitles() = default;
    virtual void show(const QString& data) = 0;
    virtual void hide() = 0;
};

// The application-update window.
class JxWebComUpdateWindow {
public:
    virtual ~JxWebComUpdateWindow() = default;
    virtual void setDraggable(int x, int y, int width, int height) = 0;
};

// The application frame and the process-wide services.
class JxWebComHost : public QObject {
    Q_OBJECT
public:
    explicit JxWebComHost(QObject* parent = nullptr) : QObject(parent) {}

    // Managers and windows; null while missing.
    virtual JxWebComCanvas* canvas() = 0;
    virtual JxWebComWindow* window() = 0;
    virtual JxWebComCanvasCommon* canvasCommon() = 0;
    virtual JxWebComUserInfo* userInfo() = 0;
    virtual JxWebComLogin* login() = 0;
    virtual JxWebComDevices* devices() = 0;
    virtual JxWebComTitles* titles() = 0;
    virtual JxWebComUpdateWindow* updateWindow() = 0;

    // The process-wide bridge shared with QML (null once destroyed).
    virtual JxWebCommon* sharedBridge() = 0;

    // The frame.
    virtual QString deviceJson() = 0;
    virtual QString mainPageUrl() = 0;
    virtual void sendMsg(const QString& page, const QString& method, const QString& payload) = 0;
    virtual void showLoginView() = 0;
    virtual void hideLoginView() = 0;
    virtual void showUserInfoView() = 0;
    virtual void hideUserInfoView() = 0;
    virtual void addSubGuide(const QString& text) = 0;
    virtual void openSubject(const QString& a, const QString& b) = 0;
    virtual void queryLatestFirmwareVersion() = 0;
    virtual void hideDeviceConnect() = 0;
    virtual void restartApplication() = 0;
    virtual void quitApplication() = 0;
    virtual void destroyBeginnerGuide() = 0;
    virtual void getPhoto(const QString& text, int a, int b) = 0;

    // Machines.
    virtual void requestPaperEjectionRightNow() = 0;
    virtual void execCommand(int command) = 0;

    // Analytics.
    virtual void registerCommonProperties(const std::string& json) = 0;
    virtual void trackEvent(const std::string& name) = 0;
    virtual void trackEvent(const std::string& name, const std::string& json) = 0;
    virtual void flushTrack() = 0;

signals:
    // The frame's own signals, passed on.
    void i18nNameChange();
    void sigLogin(const QByteArray& reply);
    void sigLogout();
};
