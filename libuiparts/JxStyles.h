#pragma once
// Style sheet text shared by the library's message boxes. It styles buttons
// ("FIRST_BTN", "FIRST_BTN_SMALL", "SECOND_BTN", "SECOND_BTN_SMALL",
// "SECOND_BTN_NO_BORDER") and line edits ("WITH_CLEAR_BUTTON") by object name.

#include "uiparts_global.h"

#include <QString>

namespace Jxen {

extern UIPARTS_EXPORT const QString STYLES_COMMON;

}  // namespace Jxen
