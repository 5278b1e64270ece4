#pragma once
// A host for the web message router that records every call it receives as
// "name" or "name:arguments". Each manager or window can be made missing.

#include "JxWebComHost.h"
#include "JxWebCommon.h"

#include <QStringList>

class FakeWebComHost : public JxWebComHost,
                       public JxWebComCanvas,
                       public JxWebComWindow,
                       public JxWebComCanvasCommon,
                       public JxWebComUserInfo,
                       public JxWebComLogin,
                       public JxWebComDevices,
                       public JxWebComTitles {
    Q_OBJECT
public:
    QStringList calls;
    bool hasCanvas = true, hasWindow = true, hasCommon = true, hasUser = true, hasLogin = true, hasDevices = true,
         hasTitles = true, hasUpdate = true;
    bool emptyCanvas = true;
    bool languageRestart = false;
    QList<JxWebComLocalProject> projects;
    JxWebCommon shared;

    void setAll(bool present)
    {
        hasCanvas = hasWindow = hasCommon = hasUser = hasLogin = hasDevices = hasTitles = hasUpdate = present;
    }
    void rec(const QString& call) { calls << call; }
    static QString b(bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); }

    JxWebComCanvas* canvas() override { return hasCanvas ? this : nullptr; }
    JxWebComWindow* window() override { return hasWindow ? this : nullptr; }
    JxWebComCanvasCommon* canvasCommon() override { return hasCommon ? this : nullptr; }
    JxWebComUserInfo* userInfo() override { return hasUser ? this : nullptr; }
    JxWebComLogin* login() override { return hasLogin ? this : nullptr; }
    JxWebComDevices* devices() override { return hasDevices ? this : nullptr; }
    JxWebComTitles* titles() override { return hasTitles ? this : nullptr; }
    JxWebComUpdateWindow* updateWindow() override { return hasUpdate ? &update : nullptr; }
    JxWebCommon* sharedBridge() override { return &shared; }

    QString device = QStringLiteral("{\"id\":7}");
    QString deviceJson() override { return device; }
    QString mainPageUrl() override { return QStringLiteral("file:///pages/index.html"); }
    void sendMsg(const QString& page, const QString& method, const QString& payload) override
    {
        rec(QStringLiteral("sendMsg:%1,%2,%3").arg(page, method, payload));
    }
    void showLoginView() override { rec("showLoginView"); }
    void hideLoginView() override { rec("hideLoginView"); }
    void showUserInfoView() override { rec("showUserInfoView"); }
    void hideUserInfoView() override { rec("hideUserInfoView"); }
    void addSubGuide(const QString& text) override { rec("addSubGuide:" + text); }
    void openSubject(const QString& a, const QString& b) override { rec("openSubject:" + a + "," + b); }
    void queryLatestFirmwareVersion() override { rec("queryLatestFirmwareVersion"); }
    void hideDeviceConnect() override { rec("hideDeviceConnect"); }
    void restartApplication() override { rec("restartApplication"); }
    void quitApplication() override { rec("quitApplication"); }
    void destroyBeginnerGuide() override { rec("destroyBeginnerGuide"); }
    void getPhoto(const QString& text, int a, int b) override
    {
        rec(QStringLiteral("getPhoto:%1,%2,%3").arg(text).arg(a).arg(b));
    }
    void requestPaperEjectionRightNow() override { rec("requestPaperEjectionRightNow"); }
    void execCommand(int command) override { rec(QStringLiteral("execCommand:%1").arg(command)); }
    void registerCommonProperties(const std::string& json) override
    {
        rec("registerCommonProperties:" + QString::fromStdString(json));
    }
    void trackEvent(const std::string& name) override { rec("trackEvent:" + QString::fromStdString(name)); }
    void trackEvent(const std::string& name, const std::string& json) override
    {
        rec("trackEvent:" + QString::fromStdString(name) + "," + QString::fromStdString(json));
    }
    void flushTrack() override { rec("flushTrack"); }

    void showSaveProjectWindow(bool flag) override { rec("showSaveProjectWindow:" + b(flag)); }
    void makeBtnClicked() override { rec("makeBtnClicked"); }
    void showMakeTip(bool show, int delayMs) override
    {
        rec(QStringLiteral("showMakeTip:%1,%2").arg(b(show)).arg(delayMs));
    }
    void newCanvas(const QString& target) override { rec("newCanvas:" + target); }
    void saveCanvas(bool flag) override { rec("saveCanvas:" + b(flag)); }
    void replaceCanvas(bool first, bool second) override { rec("replaceCanvas:" + b(first) + "," + b(second)); }
    QList<JxWebComLocalProject> queryLocalDbLocalProject() override
    {
        rec("queryLocalDbLocalProject");
        return projects;
    }
    void editProject(const QString& fileKey, const QString& id, const QString& name, int type, bool enc) override
    {
        rec(QStringLiteral("editProject:%1,%2,%3,%4,%5").arg(fileKey, id, name).arg(type).arg(b(enc)));
    }
    void makeProject(const QString& fileKey, const QString& id, const QString& name, int type, const QString& report,
                     bool enc) override
    {
        rec(QStringLiteral("makeProject:%1,%2,%3,%4,%5,%6").arg(fileKey, id, name).arg(type).arg(report, b(enc)));
    }
    void drawText(bool flag) override { rec("drawText:" + b(flag)); }
    void resetProjectId(const QString& id) override { rec("resetProjectId:" + id); }
    void loadDefaultCanvasProject(bool asSaved) override
    {
        rec(asSaved ? "loadDefaultCanvasProject:saved" : "loadDefaultCanvasProject");
    }
    void openSampleProject() override { rec("openSampleProject"); }
    void closePadSettingWidget() override { rec("closePadSettingWidget"); }
    void stopGuideRevertCanvas() override { rec("stopGuideRevertCanvas"); }
    void addImageToCanvas(const QString& file, int type, const QString& name, const QString& id,
                          const QString& extra) override
    {
        rec(QStringLiteral("addImageToCanvas:%1,%2,%3,%4,%5").arg(file).arg(type).arg(name, id, extra));
    }

    void showMsgBox(const QString& description) override { rec("showMsgBox:" + description); }
    void hideMsgBox() override { rec("hideMsgBox"); }
    bool dataIsEmpty() override
    {
        rec("dataIsEmpty");
        return emptyCanvas;
    }
    void setDraggable(int x, int y, int w, int h) override
    {
        rec(QStringLiteral("setDraggable:%1,%2,%3,%4").arg(x).arg(y).arg(w).arg(h));
    }
    void setToastClearance(int height) override { rec(QStringLiteral("setToastClearance:%1").arg(height)); }
    void addTab(int page) override { rec(QStringLiteral("addTab:%1").arg(page)); }
    void showCanvasView() override { rec("showCanvasView"); }
    void setUpDistort() override { rec("setUpDistort"); }
    void showWebView(int x, int y, int w, int h, const QString& style, int ww, int wh, const QString& url,
                     const QString& id, const QString& data, const QString& rx, const QString& ry, bool& created,
                     bool isToast, int inset) override
    {
        rec(QStringLiteral("showWebView:%1,%2,%3,%4,%5,%6,%7,%8,%9,")
                .arg(x)
                .arg(y)
                .arg(w)
                .arg(h)
                .arg(style)
                .arg(ww)
                .arg(wh)
                .arg(url, id)
            + QStringLiteral("%1,%2,%3,%4,%5,%6").arg(data, rx, ry, b(created), b(isToast)).arg(inset));
    }
    void hideWebView(const QString& url) override { rec("hideWebView:" + url); }
    void setWebView(const QString& url, int w, int h, int ww, int wh) override
    {
        rec(QStringLiteral("setWebView:%1,%2,%3,%4,%5").arg(url).arg(w).arg(h).arg(ww).arg(wh));
    }
    void onMakeView(const QString& data, JxWebCommon* sender) override
    {
        rec("onMakeView:" + data + (sender ? ",sender" : ",none"));
    }
    void clearDirty() override { rec("clearDirty"); }
    void showManualView() override { rec("showManualView"); }
    void hideManualView() override { rec("hideManualView"); }
    void resizeWeb(const QString& data) override { rec("resizeWeb:" + data); }
    void hideAiChatPanel() override { rec("hideAiChatPanel"); }
    void showMainPage() override { rec("showMainPage"); }
    void closeWindow() override { rec("closeWindow"); }
    void closeCanvasTab() override { rec("closeCanvasTab"); }
    void resetResizableWidget(bool on) override { rec("resetResizableWidget:" + b(on)); }
    void resetCanvsTab() override { rec("resetCanvsTab"); }
    void showTargetPage(int page, const QString& data) override
    {
        rec(QStringLiteral("showTargetPage:%1,%2").arg(page).arg(data));
    }

    void setNeedSave(bool needSave) override { rec("setNeedSave:" + b(needSave)); }
    void importSVG() override { rec("importSVG"); }
    void uploadPhrase() override { rec("uploadPhrase"); }
    void uploadProject() override { rec("uploadProject"); }
    void deleteProject(const QString& id) override { rec("deleteProject:" + id); }

    void onRestart() override { rec("onRestart"); }
    void onLoginBtnMouseLeave() override { rec("onLoginBtnMouseLeave"); }
    void showAboutView(bool a, bool c) override { rec("showAboutView:" + b(a) + "," + b(c)); }
    void hideAboutView() override { rec("hideAboutView"); }
    void exitLoginSuccess() override { rec("exitLoginSuccess"); }
    void showSettingView() override { rec("showSettingView"); }
    void closeSettingDialog() override { rec("closeSettingDialog"); }
    void openHelpCenter() override { rec("openHelpCenter"); }
    void deleteLocal(int id) override { rec(QStringLiteral("deleteLocal:%1").arg(id)); }
    void uploadCustom() override { rec("uploadCustom"); }
    bool isForSwitchLanguageRestartApp() override { return languageRestart; }
    void clearLanguageRestart() override
    {
        rec("clearLanguageRestart");
        languageRestart = false;
    }
    void openSetDialog(const QString& text, int n) override
    {
        rec(QStringLiteral("openSetDialog:%1,%2").arg(text).arg(n));
    }

    void showViewByType(const QString& page, bool isEmail) override
    {
        rec("showViewByType:" + page + "," + b(isEmail));
    }
    void showDeviceConnectionView() override { rec("showDeviceConnectionView"); }
    void show(const QString& data) override { rec("showTitle:" + data); }
    void hide() override { rec("hideTitle"); }

    struct UpdateWindow : JxWebComUpdateWindow {
        explicit UpdateWindow(FakeWebComHost* h) : host(h) {}
        FakeWebComHost* host;
        void setDraggable(int x, int y, int w, int h) override
        {
            host->rec(QStringLiteral("updateSetDraggable:%1,%2,%3,%4").arg(x).arg(y).arg(w).arg(h));
        }
    };
    UpdateWindow update{this};
};
