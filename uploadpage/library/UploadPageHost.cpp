#include "UploadPageHost.h"

static void registerUploadLibraryResources()
{
    Q_INIT_RESOURCE(uploadlibrary);
}

void UploadPageHost::initResources()
{
    static const bool done = (registerUploadLibraryResources(), true);
    Q_UNUSED(done)
}

UploadPageHost* UploadPageHost::instance()
{
    static UploadPageHost host;
    return &host;
}

void UploadPageHost::showShadowMask(const QString& styleSheet) const
{
    if (showShadowMaskHook && mainWindow())
        showShadowMaskHook(styleSheet);
}

void UploadPageHost::hideShadowMask() const
{
    if (hideShadowMaskHook && mainWindow())
        hideShadowMaskHook();
}

void UploadPageHost::sendMsg(const QString& page, const QString& method, const QString& value) const
{
    if (sendMsgHook)
        sendMsgHook(page, method, value);
}

void UploadPageHost::clearHooks()
{
    mainWindowHook = nullptr;
    frameWidgetHook = nullptr;
    showShadowMaskHook = nullptr;
    hideShadowMaskHook = nullptr;
    sendMsgHook = nullptr;
}
