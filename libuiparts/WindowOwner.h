#pragma once
// A window of its own that belongs to another (a pop-up of the main window:
// a QML view, a panel or a dialog made without a parent widget) is made the
// other's transient window, so that the window manager keeps it above its
// owner in every state of the owner, a full-screen owner included (whose
// layer lies above the windows that belong to no one). Call before each
// show: the owner's native window may have been made anew since.

#include "uiparts_global.h"

class QWidget;
class QWindow;

namespace Jxen {

// The owner's top-level window becomes the pop-up's transient parent.
// Nothing happens when either is missing or the owner has no native
// window yet.
UIPARTS_EXPORT void keepAboveOwner(QWindow* popup, QWindow* owner);
// The same for a top-level widget (its native window is made here when it
// has none yet) and an owner widget (its window's).
UIPARTS_EXPORT void keepAboveOwner(QWidget* popup, QWidget* owner);
UIPARTS_EXPORT void keepAboveOwner(QWindow* popup, QWidget* owner);

}  // namespace Jxen
