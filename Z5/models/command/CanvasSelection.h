#pragma once
// The five kinds of selection of the QML canvas (QML: uncreatable, enums only).
//   None         nothing is selected
//   SingleRoot   one item that belongs to no group
//   MultiRoot    two or more units (free items or whole groups)
//   SingleGroup  exactly one item, and it is a group
//   SingleChild  the primary item is a member of a group (the context group)

#include <QObject>

namespace CanvasSelection {
Q_NAMESPACE

enum Kind {
    None = 0,
    SingleRoot = 1,
    MultiRoot = 2,
    SingleGroup = 3,
    SingleChild = 4,
};
Q_ENUM_NS(Kind)

} // namespace CanvasSelection
