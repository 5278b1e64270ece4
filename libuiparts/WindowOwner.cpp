#include "WindowOwner.h"

#include <QWidget>
#include <QWindow>

namespace Jxen {

namespace {

QWindow* windowOf(QWidget* widget)
{
    return widget ? widget->window()->windowHandle() : nullptr;
}

}  // namespace

void keepAboveOwner(QWindow* popup, QWindow* owner)
{

    if (!popup || !owner)
        return;
    while (owner->parent())
        owner = owner->parent();
    if (owner != popup && popup->transientParent() != owner)
        popup->setTransientParent(owner);
}

void keepAboveOwner(QWidget* popup, QWidget* owner)
{
    if (!popup || !popup->isWindow() || !windowOf(owner))
        return;
    // Its native window, so that the window manager knows the owner before
    // the pop-up maps.
    popup->winId();
    keepAboveOwner(popup->windowHandle(), windowOf(owner));
}

void keepAboveOwner(QWindow* popup, QWidget* owner)
{
    keepAboveOwner(popup, windowOf(owner));
}

}  // namespace Jxen
