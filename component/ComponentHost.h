#pragma once
// What the shared widgets ask of the main window. They live in a library
// below the application frame and the main window, so the application frame
// fills this host once at start-up (JxMainFrame::init): it installs the
// look-up of the main window's draggable title strip and relays the main
// window's resize notifications of the process-wide notify hub to
// mainWindowResized. Until then there is no strip and no notification.
// GUI thread only.

#include <QObject>
#include <QSize>

#include <functional>

class QWidget;

class ComponentHost : public QObject {
    Q_OBJECT
public:
    // The process-wide host (function-local static, never null).
    static ComponentHost* instance();

    // Looks up the main window's draggable title strip; empty, or answering
    // null, while there is no main window or the window has no strip.
    std::function<QWidget*()> draggableWidget;

    // The strip through the installed look-up (null without one).
    QWidget* mainWindowDraggableWidget() const;

signals:
    // The main window's new size, on every resize of the main window.
    void mainWindowResized(QSize size);

private:
    ComponentHost() = default;
};
