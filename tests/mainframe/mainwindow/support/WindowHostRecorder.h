#pragma once
// A main-window host for tests: every hook of JxWindowHost records its call
// as "name" or "name:arguments" in calls; the main page address, the shared
// bridge and the main window are whatever the test sets. install() fills
// the process-wide host, uninstall() clears it again.
//
// registerFakeQmlModules() gives QML the modules the main window's pages
// import: "JxenCore" 1.0 with the singleton CommonManager (the shared bridge
// given) and "NuvoCore" 1.0.

#include "JxTitleMgr.h"
#include "JxWebCommon.h"
#include "JxWindowHost.h"
#include "jxmainwindow.h"

#include <QPointer>
#include <QQmlEngine>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <QtQml>

#include <memory>

struct WindowHostRecorder {
    QStringList calls;
    QString mainUrl = QStringLiteral("file:///pages/index.html");
    QPointer<JxWebCommon> shared;
    QPointer<JxMainWindow> window;
    QPointer<JxTitleMgr> titles;
    QWidget* lastDeviceParent = nullptr;

    void install()
    {
        JxWindowHost* host = JxWindowHost::instance();
        host->clearHooks();
        host->mainPageUrlHook = [this] { return mainUrl; };
        host->sendMsgHook = [this](const QString& page, const QString& method, const QString& payload) {
            calls << QStringLiteral("sendMsg:%1:%2:%3").arg(page, method, payload);
        };
        host->mainWindowHook = [this] { return window.data(); };
        host->sharedBridgeHook = [this] { return shared.data(); };
        host->showLoginViewHook = [this] { calls << QStringLiteral("showLoginView"); };
        host->connectWebcomHook = [this](JxWebCommon* bridge) {
            calls << QStringLiteral("connectWebcom:%1").arg(bridge ? QStringLiteral("bridge") : QStringLiteral("null"));
            connected << bridge;
        };
        host->restartHeartbeatHook = [this] { calls << QStringLiteral("restartHeartbeat"); };
        host->openLoginHook = [this] { calls << QStringLiteral("openLogin"); };
        host->clearFirstLoginOrSkipOccursHook = [this] { calls << QStringLiteral("clearFirstLoginOrSkipOccurs"); };
        host->showCaptchaWindowHook = [this](const QString& path) {
            calls << QStringLiteral("showCaptchaWindow:") + path;
        };
        host->loginHook = [this](const QString& a, const QString&, const QString&, const QString&) {
            calls << QStringLiteral("login:") + a;
        };
        host->showDeviceConnectionViewHook = [this] { calls << QStringLiteral("showDeviceConnectionView"); };
        host->showDeviceConnectionViewOverHook = [this](QWidget* parent, bool flag) {
            lastDeviceParent = parent;
            calls << QStringLiteral("showDeviceConnectionViewOver:%1").arg(flag);
        };
        host->hideDeviceConnectionViewHook = [this] { calls << QStringLiteral("hideDeviceConnectionView"); };
        host->queryLatestVersionHook = [this] { calls << QStringLiteral("queryLatestVersion"); };
        host->saveLanguageForRestartHook = [this] { calls << QStringLiteral("saveLanguageForRestart"); };
        host->openHelpCenterHook = [this] { calls << QStringLiteral("openHelpCenter"); };
        host->hasCanvasManagerHook = [] { return true; };
        host->flushCanvasSaveHook = [this] { calls << QStringLiteral("flushCanvasSave"); };
        host->announceCanvasNeedSaveHook = [this](bool dirty) {
            calls << QStringLiteral("announceCanvasNeedSave:%1").arg(dirty);
        };
        host->reportMakeBtnPositionHook = [this](int step, const QRect& rect) {
            calls << QStringLiteral("reportMakeBtnPosition:%1").arg(step);
            emit JxWindowHost::instance()->sig_getMakeBtnPosition(step, rect);
        };
        host->titleManagerHook = [this] { return titles.data(); };
        host->startDeviceManagerHook = [this] { calls << QStringLiteral("startDeviceManager"); };
        host->startFirstGuideHook = [this] { calls << QStringLiteral("startFirstGuide"); };
        host->restartForMachineSwitchHook = [this] { calls << QStringLiteral("restartForMachineSwitch"); };
        host->showCanvasLoadingHook = [this] { calls << QStringLiteral("showCanvasLoading"); };
        host->hideCanvasLoadingHook = [this] { calls << QStringLiteral("hideCanvasLoading"); };
        host->setLogoutDisabledHook = [this](bool on) { calls << QStringLiteral("setLogoutDisabled:%1").arg(on); };
    }

    static void uninstall() { JxWindowHost::instance()->clearHooks(); }

    // A new main window on the given pages, 1200 x 800 and shown, that the
    // host answers as the main window; the calls recorded so far are dropped.
    std::unique_ptr<JxMainWindow> openWindow(JxWindowPages* pages)
    {
        calls.clear();
        auto created = std::make_unique<JxMainWindow>(nullptr, pages);
        window = created.get();
        created->resize(1200, 800);
        created->show();
        return created;
    }

    int count(const QString& call) const { return calls.count(call); }

    QList<JxWebCommon*> connected;
};

inline JxWebCommon*& fakeCommonManager()
{
    static JxWebCommon* bridge = nullptr;
    return bridge;
}

inline void registerFakeQmlModules(JxWebCommon* shared)
{
    fakeCommonManager() = shared;
    qmlRegisterSingletonType<JxWebCommon>("JxenCore", 1, 0, "CommonManager", [](QQmlEngine*, QJSEngine*) -> QObject* {
        QQmlEngine::setObjectOwnership(fakeCommonManager(), QQmlEngine::CppOwnership);
        return fakeCommonManager();
    });
    qmlRegisterModule("NuvoCore", 1, 0);
}
