#pragma once
// What the design window asks of the application frame. The window lives in a
// library below the frame, so the frame fills this process-wide host once at
// start-up: sendMsg reaches JxMainFrame::sendMsg, mainPageUrl the frame's
// main page address, mainWindow the frame's main window (the anchor of
// toasts and the parent of the offset panel), offsetPanelAnchor the widget
// the offset panel goes under. A hook that is not set stands
// for a frame that does not have that object: the helpers then do nothing
// and answer an empty text or null, and the caller skips that step; the
// first such call of a hook is logged (see HostHook.h), and the program's
// start-up test requires every hook to be set.
//
// Notices of the frame that the window follows (the main window moved) are
// signals of this host, which the frame emits.
//
// GUI thread only.

#include "CSVGParse/ProjectNodes.h"
#include "HostHook.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>

class QRect;
class QWidget;
struct ProjectJsonInfo;
namespace Jxen {
class JxMaskWidgetBase;
}

class EditorHost : public QObject, public HookRegistry {
    Q_OBJECT
public:
    // The process-wide host (function-local static, never null).
    static EditorHost* instance();

    HostHook<void(const QString& page, const QString& method, const QString& payload)> sendMsgHook{this, "sendMsgHook"};
    HostHook<QString()> mainPageUrlHook{this, "mainPageUrlHook"};
    HostHook<QWidget*()> mainWindowHook{this, "mainWindowHook"};
    // The widget of the main window that the offset panel is stacked just
    // below when it is placed over the main window (none: no stacking).
    HostHook<QWidget*()> offsetPanelAnchorHook{this, "offsetPanelAnchorHook"};

    void sendMsg(const QString& page, const QString& method, const QString& payload) const;
    QString mainPageUrl() const;
    QWidget* mainWindow() const;
    QWidget* offsetPanelAnchor() const;

    // ---- Canvas manager: library items dropped on the canvas ----
    // Opens a project for editing (path, id, name, project type, flag).
    HostHook<void(const QString& path, const QString& id, const QString& name, int projectType, bool flag)>
        editProjectHook{this, "editProjectHook"};
    // Loads a library item by kind (id, kind, path, name, extra).
    HostHook<void(const QString& id, MaterialType type, const QString& path, const QString& name, const QString& extra)>
        addImageToCanvasHook{this, "addImageToCanvasHook"};
    void editProject(const QString& path, const QString& id, const QString& name, int projectType, bool flag) const;
    void addImageToCanvas(const QString& id, MaterialType type, const QString& path, const QString& name,
                          const QString& extra) const;
    // ---- Notifications, beginner guide and font panel ---------------------------------------
    // JxCanvasCommon::isAboutAdding: whether content was announced as about to
    // be added; reading clears the announcement. False when not set.
    HostHook<bool()> isAboutAddingHook{this, "isAboutAddingHook"};
    // JxMainWindow::loadSVGSuccess: the result of adding content to the canvas.
    HostHook<void(bool ok)> loadSvgSuccessHook{this, "loadSvgSuccessHook"};
    // The main window's central frame, which carries the guide overlay.
    HostHook<QWidget*()> guideFrameHook{this, "guideFrameHook"};
    // Makes the guide overlay anew (JxBeginner::destroyInstance, then
    // JxMainWindow::initBeginner, then JxBeginner::instance) and answers it.
    HostHook<Jxen::JxMaskWidgetBase*()> renewGuideOverlayHook{this, "renewGuideOverlayHook"};
    // The canvas manager's sig_getMakeBtnPosition(step, rect); nothing
    // without a canvas manager.
    HostHook<void(int step, const QRect& rect)> makeBtnPositionHook{this, "makeBtnPositionHook"};
    // JxCanvasMgr::makeBtnClicked; nothing without a canvas manager.
    HostHook<void(const ProjectJsonInfo& info)> makeBtnClickedHook{this, "makeBtnClickedHook"};
    // JxCanvasMgr::slot_closePadSettingWidget; nothing without a canvas manager.
    HostHook<void()> closePadSettingHook{this, "closePadSettingHook"};
    // JxMainWindow::showShadowMask / hideShadowMask.
    HostHook<void(bool raiseDraggable, const QString& styleSheet)> showShadowMaskHook{this, "showShadowMaskHook"};
    HostHook<void()> hideShadowMaskHook{this, "hideShadowMaskHook"};
    // Whether the canvas holds changes that are not saved, as its tab in the
    // title bar shows them (unset: the document's own mark of changes).
    HostHook<bool()> designUnsavedHook{this, "designUnsavedHook"};
    // JxMainFrame::reportEvent: one analytics event (name, common
    // properties, event properties).
    HostHook<void(const QString& name, const QJsonObject& common, const QJsonObject& properties)> reportEventHook{
        this, "reportEventHook"};

    bool isAboutAdding() const { return isAboutAddingHook(); }
    void loadSvgSuccess(bool ok) const { loadSvgSuccessHook(ok); }
    QWidget* guideFrame() const { return guideFrameHook(); }
    Jxen::JxMaskWidgetBase* renewGuideOverlay() const { return renewGuideOverlayHook(); }
    void reportMakeBtnPosition(int step, const QRect& rect) const { makeBtnPositionHook(step, rect); }
    void makeBtnClicked(const ProjectJsonInfo& info) const { makeBtnClickedHook(info); }
    void closePadSetting() const { closePadSettingHook(); }
    void showShadowMask(bool raiseDraggable, const QString& styleSheet) const
    {
        showShadowMaskHook(raiseDraggable, styleSheet);
    }
    void hideShadowMask() const { hideShadowMaskHook(); }
    void reportEvent(const QString& name, const QJsonObject& common, const QJsonObject& properties) const
    {
        reportEventHook(name, common, properties);
    }

    // Calls the hook (unset: nothing, logged once).
    template <typename Hook, typename... Args>
    static void call(const Hook& hook, Args&&... args)
    {
        hook(std::forward<Args>(args)...);
    }

signals:
    // The main window was moved (the process-wide notify hub's
    // sig_mainWindowMovePos, relayed by the frame).
    void mainWindowMoved(int x, int y);
    // The canvas manager replaced the canvas with a new one
    // (JxCanvasMgr::sig_showCanvasGuide, relayed by the frame).
    void canvasGuideShown();

private:
    EditorHost() = default;
};
