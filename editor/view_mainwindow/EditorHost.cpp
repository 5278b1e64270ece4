#include "EditorHost.h"

EditorHost* EditorHost::instance()
{
    static EditorHost host;
    return &host;
}

void EditorHost::sendMsg(const QString& page, const QString& method, const QString& payload) const
{
    if (sendMsgHook)
        sendMsgHook(page, method, payload);
}

QString EditorHost::mainPageUrl() const
{
    return mainPageUrlHook ? mainPageUrlHook() : QString();
}

QWidget* EditorHost::mainWindow() const
{
    return mainWindowHook ? mainWindowHook() : nullptr;
}

QWidget* EditorHost::offsetPanelAnchor() const
{
    return offsetPanelAnchorHook ? offsetPanelAnchorHook() : nullptr;
}

void EditorHost::clearHooks()
{
    sendMsgHook = nullptr;
    mainPageUrlHook = nullptr;
    mainWindowHook = nullptr;
    offsetPanelAnchorHook = nullptr;
}
