#pragma once
// Single-precision axis-aligned rectangle of the SVG model: (x, y) is the
// corner with the smallest coordinates, (x + width, y + height) the opposite
// one. Negative sizes are kept as they are; every test uses the stored values.

#include "SVGLineF.h"
#include "SVGPointF.h"

class CSVGMatrix;

class CSVGRectF {
public:
    CSVGRectF() = default;
    CSVGRectF(float px, float py, float w, float h) : x(px), y(py), width(w), height(h) {}

    // Each field within 0.0001 of the other's.
    bool operator==(const CSVGRectF& other) const;
    bool operator!=(const CSVGRectF& other) const { return !(*this == other); }

    void Empty() { x = y = width = height = 0.0f; }
    // True when |width| or |height| is below 5e-7.
    bool IsEmpty() const;
    // Border points are inside.
    bool PtInRect(const CSVGPointF& p) const;
    // Rectangles that only touch intersect.
    bool Intersectrect(const CSVGRectF& r) const;
    // True when r lies inside this rectangle (borders included).
    bool IsIncludeRect(const CSVGRectF& r) const;
    bool RectInThis(const CSVGRectF& r) const { return IsIncludeRect(r); }
    // Axis-aligned bounds of the four transformed corners.
    CSVGRectF matrixTransform(const CSVGMatrix& matrix) const;
    // (x - dx, y - dy, width + 2dx, height + 2dy); negative amounts shrink.
    CSVGRectF Inflate(float dx, float dy) const;
    // Grows this rectangle to the union of both (the smallest rectangle
    // holding the two as stored).
    void AddRect(const CSVGRectF& r);
    // The diagonal from (x, y) to (x + width, y + height).
    CSVGLineF ToLineF() const { return CSVGLineF(x, y, x + width, y + height); }

    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};
