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

void EditorHost::editProject(const QString& path, const QString& id, const QString& name, int projectType,
                             bool flag) const
{
    if (editProjectHook)
        editProjectHook(path, id, name, projectType, flag);
}

void EditorHost::addImageToCanvas(const QString& id, MaterialType type, const QString& path, const QString& name,
                                  const QString& extra) const
{
    if (addImageToCanvasHook)
        addImageToCanvasHook(id, type, path, name, extra);
}

void EditorHost::clearHooks()
{
    editProjectHook = nullptr;
    addImageToCanvasHook = nullptr;
    sendMsgHook = nullptr;
    mainPageUrlHook = nullptr;
    mainWindowHook = nullptr;
    offsetPanelAnchorHook = nullptr;
    isAboutAddingHook = nullptr;
    loadSvgSuccessHook = nullptr;
    guideFrameHook = nullptr;
    renewGuideOverlayHook = nullptr;
    makeBtnPositionHook = nullptr;
    makeBtnClickedHook = nullptr;
    closePadSettingHook = nullptr;
    showShadowMaskHook = nullptr;
    hideShadowMaskHook = nullptr;
    reportEventHook = nullptr;
}
