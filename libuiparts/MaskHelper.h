#pragma once
// Opens a veil (MaskWidget) over a parent and shows a content widget on it,
// bound to the veil by a MaskBinder.

#include "uiparts_global.h"

class QWidget;

namespace Jxen {

class MaskWidget;

class UIPARTS_EXPORT MaskHelper {
public:
    // The content keeps its own parent and geometry; the caller places it
    // above the veil and gives the veil its geometry. Null when either
    // argument is null.
    static MaskWidget* showWithMask(QWidget* parent, QWidget* content);
    // The content becomes a child of the veil, centred on it at its preferred
    // size. Null when either argument is null.
    static MaskWidget* showWithMaskLayout(QWidget* parent, QWidget* content);
};

}  // namespace Jxen
