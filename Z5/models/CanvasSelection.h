#pragma once
// What the canvas selection is. The canvas document keeps it; every group
// rule is keyed on it. Visible in QML as CanvasSelection.None ... SingleChild
// (an uncreatable type holding only the enumeration).

#include <QObject>

namespace CanvasSelection {
Q_NAMESPACE

enum Kind {
    // Nothing selected.
    None = 0,
    // One item that is in no group.
    SingleRoot = 1,
    // Several items.
    MultiRoot = 2,
    // One group item.
    SingleGroup = 3,
    // A member selected inside its group (the document's context group).
    SingleChild = 4,
};
Q_ENUM_NS(Kind)

}  // namespace CanvasSelection
