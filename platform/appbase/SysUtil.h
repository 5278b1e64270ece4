#pragma once
// System facts used by the widgets.

#include <QString>

class SysUtil {
public:
    // Family name of the system's regular UI font. Never empty: without a GUI
    // application or a known system font it answers "Sans Serif".
    static QString getRegularSystemFont();
};
