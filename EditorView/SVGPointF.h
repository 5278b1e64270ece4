#pragma once
// Single-precision point (or vector) of the SVG model, in user units.

class CSVGMatrix;

class CSVGPointF {
public:
    CSVGPointF() = default;
    CSVGPointF(float px, float py) : x(px), y(py) {}
    CSVGPointF(const CSVGPointF& other) = default;
    CSVGPointF& operator=(const CSVGPointF& other) = default;

    // True when both coordinates are exactly 0 (-0 counts as 0, NaN does not).
    bool operator!() const { return x == 0.0f && y == 0.0f; }
    // Exact comparison, no tolerance.
    bool operator==(const CSVGPointF& other) const { return x == other.x && y == other.y; }
    bool operator!=(const CSVGPointF& other) const { return !(*this == other); }

    // (a*x + c*y + e, b*x + d*y + f) in single precision; this point is unchanged.
    CSVGPointF matrixTransform(const CSVGMatrix& matrix) const;
    float length() const;
    // This vector scaled to length 1; a zero vector gives non-finite coordinates.
    CSVGPointF normalize() const;
    CSVGPointF add(const CSVGPointF& other) const { return CSVGPointF(x + other.x, y + other.y); }
    CSVGPointF multiply(float k) const { return CSVGPointF(x * k, y * k); }
    float dot(const CSVGPointF& other) const { return x * other.x + y * other.y; }
    // Angle between the two vectors in degrees (0 to 180); NaN when either is zero.
    float angle(const CSVGPointF& other) const;

    float x = 0.0f;
    float y = 0.0f;
};
