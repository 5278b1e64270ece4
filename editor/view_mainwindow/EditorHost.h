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
    // ---- Notifications, beginner guide and font panel ---------------------------------------
    // JxCanvasCommon::isAboutAdding: whether content was announced as about to
    // be added; reading clears the announcement. False when not set.
    std::function<bool()> isAboutAddingHook;
    // JxMainWindow::loadSVGSuccess: the result of adding content to the canvas.
    std::function<void(bool ok)> loadSvgSuccessHook;
    // The main window's central frame, which carries the guide overlay.
    std::function<QWidget*()> guideFrameHook;
    // Makes the guide overlay anew (JxBeginner::destroyInstance, then
    // JxMainWindow::initBeginner, then JxBeginner::instance) and answers it.
    std::function<Jxen::JxMaskWidgetBase*()> renewGuideOverlayHook;
    // The canvas manager's sig_getMakeBtnPosition(step, rect); nothing
    // without a canvas manager.
    std::function<void(int step, const QRect& rect)> makeBtnPositionHook;
    // JxCanvasMgr::makeBtnClicked; nothing without a canvas manager.
    std::function<void(const ProjectJsonInfo& info)> makeBtnClickedHook;
    // JxCanvasMgr::slot_closePadSettingWidget; nothing without a canvas manager.
    std::function<void()> closePadSettingHook;
    // JxMainWindow::showShadowMask / hideShadowMask.
    std::function<void(bool raiseDraggable, const QString& styleSheet)> showShadowMaskHook;
    std::function<void()> hideShadowMaskHook;
    // JxMainFrame::reportEvent: one analytics event (name, common
    // properties, event properties).
    std::function<void(const QString& name, const QJsonObject& common, const QJsonObject& properties)>
        reportEventHook;

    bool isAboutAdding() const { return isAboutAddingHook && isAboutAddingHook(); }
    void loadSvgSuccess(bool ok) const { call(loadSvgSuccessHook, ok); }
    QWidget* guideFrame() const { return guideFrameHook ? guideFrameHook() : nullptr; }
    Jxen::JxMaskWidgetBase* renewGuideOverlay() const
    {
        return renewGuideOverlayHook ? renewGuideOverlayHook() : nullptr;
    }
    void reportMakeBtnPosition(int step, const QRect& rect) const { call(makeBtnPositionHook, step, rect); }
    void makeBtnClicked(const ProjectJsonInfo& info) const { call(makeBtnClickedHook, info); }
    void closePadSetting() const { call(closePadSettingHook); }
    void showShadowMask(bool raiseDraggable, const QString& styleSheet) const
    {
        call(showShadowMaskHook, raiseDraggable, styleSheet);
    }
    void hideShadowMask() const { call(hideShadowMaskHook); }
    void reportEvent(const QString& name, const QJsonObject& common, const QJsonObject& properties) const
    {
        call(reportEventHook, name, common, properties);
    }

    template <typename Hook, typename... Args>
    static void call(const Hook& hook, Args&&... args)
    {
        if (hook)
            hook(std::forward<Args>(args)...);
    }

    // Forgets every hook (tests start from an empty host).
    void clearHooks();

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
