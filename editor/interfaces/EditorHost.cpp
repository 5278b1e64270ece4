#include "EditorHost.h"

EditorHost* EditorHost::instance()
{
    static EditorHost host;
    return &host;
}

void EditorHost::sendMsg(const QString& page, const QString& method, const QString& payload) const
{
    sendMsgHook(page, method, payload);
}

QString EditorHost::mainPageUrl() const
{
    return mainPageUrlHook();
}

QWidget* EditorHost::mainWindow() const
{
    return mainWindowHook();
}

QWidget* EditorHost::offsetPanelAnchor() const
{
    return offsetPanelAnchorHook();
}

void EditorHost::editProject(const QString& path, const QString& id, const QString& name, int projectType,
                             bool flag) const
{
    editProjectHook(path, id, name, projectType, flag);
}

void EditorHost::addImageToCanvas(const QString& id, MaterialType type, const QString& path, const QString& name,
                                  const QString& extra) const
{
    addImageToCanvasHook(id, type, path, name, extra);
}
