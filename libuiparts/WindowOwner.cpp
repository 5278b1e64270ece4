#include "WindowOwner.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace Jxen {

namespace {

QWindow* windowOf(QWidget* widget)
{
    return widget ? widget->window()->windowHandle() : nullptr;
}

// The available area of the screen the owner's window is on.
QRect ownerScreenArea(const QWidget* owner)
{
    const QRect frame = owner->window()->frameGeometry();
    QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = owner->window()->screen();
    return screen ? screen->availableGeometry() : QRect();
}

// A widget or a window: its frame goes where placedOverOwner says, with
// moveFrameTo; its size shrinks with the frame. The frame of a window not yet
// shown is not known (the window manager adds it): its own size stands in.
template <typename Window, typename MoveFrame>
void centre(Window* popup, const QWidget* owner, MoveFrame moveFrameTo)
{
    if (!popup || !owner)
        return;
    const QRect frame = popup->isVisible() ? popup->frameGeometry() : QRect(popup->geometry().topLeft(), popup->size());
    const QRect placed = placedOverOwner(frame.size(), owner->window()->frameGeometry(), ownerScreenArea(owner));
    if (placed.size() != frame.size())
        popup->resize(placed.size() - (frame.size() - popup->size()));
    moveFrameTo(placed.topLeft());
}

}  // namespace

void keepAboveOwner(QWindow* popup, QWindow* owner)
{
    if (!popup || !owner)
        return;
    while (owner->parent())
        owner = owner->parent();
    if (owner == popup)
        return;
    // The window system is told whose window it is only for a window of a
    // dialog's kind (X11 writes WM_TRANSIENT_FOR for those alone): a plain
    // window becomes a dialog, or it would lie under its owner once the
    // owner goes full screen.
    const Qt::WindowType type = popup->type();
    if (type == Qt::Widget || type == Qt::Window)
        popup->setFlags((popup->flags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    if (popup->transientParent() != owner)
        popup->setTransientParent(owner);
}

void keepAboveOwner(QWidget* popup, QWidget* owner)
{
    if (!popup || !popup->isWindow() || !windowOf(owner))
        return;
    // A dialog of the owner's window, told to the widget too (its flags
    // would otherwise make its window a plain one again).
    if (popup->windowType() == Qt::Window && !popup->isVisible())
        popup->setWindowFlags((popup->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    // Its native window, so that the window manager knows the owner before
    // the pop-up maps.
    popup->winId();
    keepAboveOwner(popup->windowHandle(), windowOf(owner));
}

void keepAboveOwner(QWindow* popup, QWidget* owner)
{
    keepAboveOwner(popup, windowOf(owner));
}

QRect placedOverOwner(const QSize& size, const QRect& owner, const QRect& available)
{
    QRect placed(QPoint(0, 0), available.isValid() ? size.boundedTo(available.size()) : size);
    placed.moveCenter(owner.center());
    if (!available.isValid())
        return placed;
    placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() - placed.height() + 1));
    return placed;
}

void centreOverOwner(QWidget* popup, const QWidget* owner)
{
    centre(popup, owner, [popup](const QPoint& corner) { popup->move(corner); });
}

void centreOverOwner(QWindow* popup, const QWidget* owner)
{
    centre(popup, owner, [popup](const QPoint& corner) { popup->setFramePosition(corner); });
}

}  // namespace Jxen
