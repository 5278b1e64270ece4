#pragma once
// What the design window asks of the application frame. The window lives in a
// library below the frame, so the frame fills this process-wide host once at
// start-up: sendMsg reaches JxMainFrame::sendMsg, mainPageUrl the frame's
// main page address, mainWindow the frame's main window (the anchor of
// toasts and the parent of the offset panel), offsetPanelAnchor the widget
// the offset panel goes under. A hook that is not set stands
// for a frame that does not have that object: the helpers then do nothing
// and answer an empty text or null, and the caller skips that step.
//
// Notices of the frame that the window follows (the main window moved) are
// signals of this host, which the frame emits.
//
// GUI thread only.

#include "CSVGParse/ProjectNodes.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

class EditorHost : public QObject {
    Q_OBJECT
public:
    // The process-wide host (function-local static, never null).
    static EditorHost* instance();

    std::function<void(const QString& page, const QString& method, const QString& payload)> sendMsgHook;
    std::function<QString()> mainPageUrlHook;
    std::function<QWidget*()> mainWindowHook;
    // The widget of the main window that the offset panel is stacked just
    // below when it is placed over the main window (none: no stacking).
    std::function<QWidget*()> offsetPanelAnchorHook;

    void sendMsg(const QString& page, const QString& method, const QString& payload) const;
    QString mainPageUrl() const;
    QWidget* mainWindow() const;
    QWidget* offsetPanelAnchor() const;

    // ---- Canvas manager: library items dropped on the canvas ----
    // Opens a project for editing (path, id, name, project type, flag).
    std::function<void(const QString& path, const QString& id, const QString& name, int projectType, bool flag)>
        editProjectHook;
    // Loads a library item by kind (id, kind, path, name, extra).
    std::function<void(const QString& id, MaterialType type, const QString& path, const QString& name,
                       const QString& extra)>
        addImageToCanvasHook;
    void editProject(const QString& path, const QString& id, const QString& name, int projectType, bool flag) const;
    void addImageToCanvas(const QString& id, MaterialType type, const QString& path, const QString& name,
                          const QString& extra) const;

    // Forgets every hook (tests start from an empty host).
    void clearHooks();

signals:
    // The main window was moved (the process-wide notify hub's
    // sig_mainWindowMovePos, relayed by the frame).
    void mainWindowMoved(int x, int y);

private:
    EditorHost() = default;
};
