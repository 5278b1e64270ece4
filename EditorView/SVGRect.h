#pragma once
// Integer rectangle of the SVG model: (x, y) is the top-left corner.

#include "SVGLine.h"

class CSVGRect {
public:
    CSVGRect() = default;
    CSVGRect(int px, int py, int w, int h) : x(px), y(py), width(w), height(h) {}

    // The diagonal from (x, y) to (x + width, y + height).
    CSVGLine ToLine() const { return CSVGLine(x, y, x + width, y + height); }

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
