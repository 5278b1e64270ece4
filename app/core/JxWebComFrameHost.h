#pragma once
// The web message router's view of the application: the frame, its
// managers and the main window behind the router's interfaces. Each
// accessor answers null while the frame has no such object. Made by
// JxMainFrame::init before the router, with the frame as parent.
//
// Parts of the program the router names that this build does not have (the
// application-update window, the product mock-up maker) answer null or do
// nothing. The canvas-common requests reach the main window's
// project-loading front.

#include "JxWebComHost.h"

class JxMainFrame;

class JxWebComFrameHost : public JxWebComHost,
                          public JxWebComCanvas,
                          public JxWebComWindow,
                          public JxWebComUserInfo,
                          public JxWebComLogin,
                          public JxWebComDevices,
                          public JxWebComTitles,
                          public JxWebComCanvasCommon {
    Q_OBJECT
public:
    explicit JxWebComFrameHost(JxMainFrame* frame);

    JxWebComCanvas* canvas() override;
    JxWebComWindow* window() override;
    JxWebComCanvasCommon* canvasCommon() override;
    JxWebComUserInfo* userInfo() override;
    JxWebComLogin* login() override;
    JxWebComDevices* devices() override;
    JxWebComTitles* titles() override;
    JxWebComUpdateWindow* updateWindow() override { return nullptr; }
    JxWebCommon* sharedBridge() override;

    QString deviceJson() override;
    QString mainPageUrl() override;
    void sendMsg(const QString& page, const QString& method, const QString& payload) override;
    void showLoginView() override;
    void hideLoginView() override;
    void showUserInfoView() override;
    void hideUserInfoView() override;
    void addSubGuide(const QString& text) override;
    void openSubject(const QString& a, const QString& b) override;
    void queryLatestFirmwareVersion() override;
    void hideDeviceConnect() override;
    void restartApplication() override;
    void quitApplication() override;
    void destroyBeginnerGuide() override;
    // Product mock-ups of the main page (JxSceneGraph answers "getPhotoList").
    void getPhoto(const QString& logo, int operateTypeId, int type) override;
    void requestPaperEjectionRightNow() override;
    void execCommand(int command) override;
    void registerCommonProperties(const std::string& json) override;
    void trackEvent(const std::string& name) override;
    void trackEvent(const std::string& name, const std::string& json) override;
    void flushTrack() override;

    // The main window's project-loading front (JxWebComFrameHostCanvasCommon.cpp).
    void setNeedSave(bool needSave) override;
    void importSVG() override;
    void uploadPhrase() override;
    void uploadProject() override;
    void deleteProject(const QString& id) override;

    // Canvas manager.
    void showSaveProjectWindow(bool flag) override;
    void makeBtnClicked() override;
    void showMakeTip(bool show, int delayMs) override;
    void newCanvas(const QString& target) override;
    void saveCanvas(bool flag) override;
    void replaceCanvas(bool first, bool second) override;
    QList<JxWebComLocalProject> queryLocalDbLocalProject() override;
    void editProject(const QString& fileKey, const QString& id, const QString& name, int projectType,
                     bool isEncrypt) override;
    void makeProject(const QString& fileKey, const QString& id, const QString& name, int projectType,
                     const QString& reportInfo, bool isEncrypt) override;
    void drawText(bool flag) override;
    void resetProjectId(const QString& id) override;
    void loadDefaultCanvasProject(bool asSaved) override;
    void openSampleProject() override;
    void closePadSettingWidget() override;
    void stopGuideRevertCanvas() override;
    void addImageToCanvas(const QString& materialId, int materialType, const QString& url, const QString& name,
                          const QString& extra) override;

    // Main window.
    void showMsgBox(const QString& description) override;
    void hideMsgBox() override;
    bool dataIsEmpty() override;
    void setDraggable(int x, int y, int width, int height) override;
    void setToastClearance(int height) override;
    void addTab(int pageType) override;
    void showCanvasView() override;
    void setUpDistort() override;
    void showWebView(int x, int y, int width, int height, const QString& styleSheet, int webWidth, int webHeight,
                     const QString& url, const QString& id, const QString& data, const QString& rx, const QString& ry,
                     bool& created, bool isToast, int inset) override;
    void hideWebView(const QString& url) override;
    void setWebView(const QString& url, int width, int height, int webWidth, int webHeight) override;
    void onMakeView(const QString& data, JxWebCommon* sender) override;
    void clearDirty() override;
    void showManualView() override;
    void hideManualView() override;
    void resizeWeb(const QString& data) override;
    void hideAiChatPanel() override;
    void showMainPage() override;
    void closeWindow() override;
    void closeCanvasTab() override;
    void resetResizableWidget(bool resizable) override;
    void resetCanvsTab() override;
    void showTargetPage(int pageType, const QString& data) override;

    // User information.
    void onRestart() override;
    void onLoginBtnMouseLeave() override;
    void showAboutView(bool a, bool b) override;
    void hideAboutView() override;
    void exitLoginSuccess() override;
    void showSettingView() override;
    void closeSettingDialog() override;
    void openHelpCenter() override;
    void deleteLocal(int id) override;
    void uploadCustom() override;
    bool isForSwitchLanguageRestartApp() override;
    void clearLanguageRestart() override;
    void openSetDialog(const QString& text, int n) override;

    // Login, device connection, title tip.
    void showViewByType(const QString& page, bool isEmail) override;
    void loginPageMessage(JxWebCommon* page, const QString& name, const QString& content) override;
    void showDeviceConnectionView() override;
    void show(const QString& data) override;
    void hide() override;

private:
    JxMainFrame* m_frame;
};
