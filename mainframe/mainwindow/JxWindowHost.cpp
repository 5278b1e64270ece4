#include "JxWindowHost.h"

JxWindowHost* JxWindowHost::instance()
{
    static JxWindowHost host;
    return &host;
}

void JxWindowHost::sendMsg(const QString& page, const QString& method, const QString& payload) const
{
    if (sendMsgHook)
        sendMsgHook(page, method, payload);
}

void JxWindowHost::clearHooks()
{
    mainPageUrlHook = nullptr;
    sendMsgHook = nullptr;
    mainWindowHook = nullptr;
    poolOwnerHook = nullptr;
    sharedBridgeHook = nullptr;
    showLoginViewHook = nullptr;
    connectWebcomHook = nullptr;
    restartHeartbeatHook = nullptr;
    openLoginHook = nullptr;
    clearFirstLoginOrSkipOccursHook = nullptr;
    showCaptchaWindowHook = nullptr;
    loginHook = nullptr;
    showDeviceConnectionViewHook = nullptr;
    showDeviceConnectionViewOverHook = nullptr;
    hideDeviceConnectionViewHook = nullptr;
    queryLatestVersionHook = nullptr;
    saveLanguageForRestartHook = nullptr;
    openHelpCenterHook = nullptr;
    hasCanvasManagerHook = nullptr;
    flushCanvasSaveHook = nullptr;
    announceCanvasNeedSaveHook = nullptr;
    reportMakeBtnPositionHook = nullptr;
    titleManagerHook = nullptr;
    startDeviceManagerHook = nullptr;
    startFirstGuideHook = nullptr;
    restartForMachineSwitchHook = nullptr;
    showCanvasLoadingHook = nullptr;
    hideCanvasLoadingHook = nullptr;
    accountWindowHook = nullptr;
    setLogoutDisabledHook = nullptr;
    plateToAlignHook = nullptr;
    showMakeViewHook = nullptr;
    calicationReturnToMakeHook = nullptr;
    makeBtnClickedHook = nullptr;
}
