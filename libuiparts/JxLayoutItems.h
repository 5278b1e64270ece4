#pragma once
// Emptying a layout whose widgets the layout's owner no longer needs.

#include "uiparts_global.h"

class QLayout;

namespace Jxen {

// Takes every item out of the layout from the front, schedules each item's
// widget for deletion and deletes the item. A null layout is ignored.
UIPARTS_EXPORT void deleteLayoutItems(QLayout* layout);

}  // namespace Jxen
