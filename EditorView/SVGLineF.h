#pragma once
// Single-precision line segment of the SVG model: start point, then end point.

#include "SVGPointF.h"

class CSVGMatrix;

class CSVGLineF {
public:
    CSVGLineF() = default;
    CSVGLineF(float sx, float sy, float ex, float ey) : startX(sx), startY(sy), endX(ex), endY(ey) {}
    CSVGLineF(const CSVGPointF& start, const CSVGPointF& end)
        : startX(start.x), startY(start.y), endX(end.x), endY(end.y)
    {}
    CSVGLineF(const CSVGLineF& other) = default;
    CSVGLineF& operator=(const CSVGLineF& other) = default;

    // Each coordinate within 0.0001 of the other's.
    bool operator==(const CSVGLineF& other) const;
    bool operator!=(const CSVGLineF& other) const { return !(*this == other); }

    void SetEmpty() { startX = startY = endX = endY = 0.0f; }
    // True when all four coordinates are within 0.0001 of 0.
    bool IsEmpty() const;
    // The line between the two transformed end points; this line is unchanged.
    CSVGLineF matrixTransform(const CSVGMatrix& matrix) const;

    CSVGPointF start() const { return CSVGPointF(startX, startY); }
    CSVGPointF end() const { return CSVGPointF(endX, endY); }

    float startX = 0.0f;
    float startY = 0.0f;
    float endX = 0.0f;
    float endY = 0.0f;
};
