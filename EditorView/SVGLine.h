#pragma once
// Integer line segment of the SVG model: start point, then end point.

#include "SVGPoint.h"

class CSVGLine {
public:
    CSVGLine() = default;
    CSVGLine(int sx, int sy, int ex, int ey) : startX(sx), startY(sy), endX(ex), endY(ey) {}
    CSVGLine(const CSVGPoint& start, const CSVGPoint& end) : startX(start.x), startY(start.y), endX(end.x), endY(end.y)
    {}
    CSVGLine(const CSVGLine& other) = default;
    CSVGLine& operator=(const CSVGLine& other) = default;

    bool operator==(const CSVGLine& other) const
    {
        return startX == other.startX && startY == other.startY && endX == other.endX && endY == other.endY;
    }
    bool operator!=(const CSVGLine& other) const { return !(*this == other); }

    void SetEmpty() { startX = startY = endX = endY = 0; }
    // True when all four coordinates are 0.
    bool IsEmpty() const { return startX == 0 && startY == 0 && endX == 0 && endY == 0; }

    int startX = 0;
    int startY = 0;
    int endX = 0;
    int endY = 0;
};
