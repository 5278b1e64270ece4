#pragma once
// Point sizes written for the original 72-dpi platform, converted so that they
// render at the same pixel size here.

#include <QString>

class DpiUtil {
public:
    // v × 72 / logical DPI of the primary screen (96 when there is none).
    static double Scaled(int v);
    // The same at a given logical DPI (dpi <= 0 counts as 96).
    static double scaledAt(double v, double dpi);
    // Logical DPI of the primary screen, 96 without a screen.
    static double primaryLogicalDpi();

    // The system's locale name ("de_DE").
    static QString getLanguageFromSystem();
    // True when the system locale is Chinese as used in mainland China.
    static bool IsDomesticUsers();
};
