#pragma once
// A window of its own that belongs to another (a pop-up of the main window:
// a QML view, a panel or a dialog made without a parent widget) is made the
// other's transient window, so that the window manager keeps it above its
// owner in every state of the owner, a full-screen owner included (whose
// layer lies above the windows that belong to no one). Call before each
// show: the owner's native window may have been made anew since.
//
// Such a window is also placed over its owner: centred on the owner where
// it fits, and always wholly on the screen the owner is on.

#include "uiparts_global.h"

#include <QRect>

class QWidget;
class QWindow;

namespace Jxen {

// The owner's top-level window becomes the pop-up's transient parent; a
// pop-up made as a plain window becomes a dialog (the window system keeps
// only those above the window they belong to). Nothing happens when either
// is missing or the owner has no native window yet. Flags the pop-up is
// given afterwards must keep the dialog's kind.
UIPARTS_EXPORT void keepAboveOwner(QWindow* popup, QWindow* owner);
// The same for a top-level widget (its native window is made here when it
// has none yet) and an owner widget (its window's).
UIPARTS_EXPORT void keepAboveOwner(QWidget* popup, QWidget* owner);
UIPARTS_EXPORT void keepAboveOwner(QWindow* popup, QWidget* owner);

// The frame rectangle of a window of frame size `size` over an owner whose
// frame is `owner`: centred on it, then moved into `available` (the owner's
// screen) where it would stick out; a window larger than `available` is
// made as large as that. An invalid `available` leaves it centred.
UIPARTS_EXPORT QRect placedOverOwner(const QSize& size, const QRect& owner, const QRect& available);
// Moves a top-level widget or a window there, on the available area of the
// screen under the owner's centre (resized where larger than that area).
// Nothing happens when either is missing.
UIPARTS_EXPORT void centreOverOwner(QWidget* popup, const QWidget* owner);
UIPARTS_EXPORT void centreOverOwner(QWindow* popup, const QWidget* owner);

}  // namespace Jxen
