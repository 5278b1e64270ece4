#pragma once
// Geometry helpers shared by the tool-path calls (internal).

#include "PathText.h"
#include "ToolPathTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace toolpath {

// Rounds to the nearest integer, halves away from zero, clamped to int32.
inline int32_t roundCoordinate(double v)
{
    if (std::isnan(v))
        return 0;
    const double r = std::round(v);
    return static_cast<int32_t>(std::clamp(r, -2147483647.0, 2147483647.0));
}

inline CNCPoint toCNCPoint(Vec2 p)
{
    return {roundCoordinate(p.x), roundCoordinate(p.y)};
}

inline double dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}
inline double cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}
inline double length(Vec2 a)
{
    return std::hypot(a.x, a.y);
}
inline double distance(Vec2 a, Vec2 b)
{
    return length(a - b);
}
inline Vec2 normalized(Vec2 a)
{
    const double l = length(a);
    return l > 0.0 ? Vec2{a.x / l, a.y / l} : Vec2{0.0, 0.0};
}

// Most line pieces a single curve is flattened into.
constexpr int kMaxFlattenSteps = 10000;

// Points one call may create by flattening, sampling and turning arcs. Far
// beyond any real job; past it, curves are drawn as their chords, so that no
// input text, however large or strange, makes a call run away.
constexpr size_t kPointBudget = 4000000;

struct PointBudget {
    size_t left = kPointBudget;
    // Grants up to `wanted` points (at least one).
    int take(int wanted)
    {
        const size_t granted = std::max<size_t>(1, std::min<size_t>(size_t(std::max(wanted, 1)), left));
        left -= std::min(left, granted);
        return int(granted);
    }
};
constexpr double kPi = 3.14159265358979323846;

// Inline: the curve fit evaluates it at every point of every trial curve.
inline Vec2 cubicPoint(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3, double t)
{
    const double s = 1.0 - t;
    const double b0 = s * s * s, b1 = 3 * s * s * t, b2 = 3 * s * t * t, b3 = t * t * t;
    return {b0 * p0.x + b1 * c1.x + b2 * c2.x + b3 * p3.x, b0 * p0.y + b1 * c1.y + b2 * c2.y + b3 * p3.y};
}
Vec2 quadraticPoint(Vec2 p0, Vec2 c, Vec2 p2, double t);

// Appends the points of the curve after its start (the end included), with
// the chord polyline within `tolerance` of the curve.
void flattenCubic(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3, double tolerance, std::vector<Vec2>& out,
                  PointBudget* budget = nullptr);
void flattenQuadratic(Vec2 p0, Vec2 c, Vec2 p2, double tolerance, std::vector<Vec2>& out,
                      PointBudget* budget = nullptr);

// The polyline of a sub-path (start included). A closed sub-path gets its
// closing point when it does not already end at the start.
std::vector<Vec2> flattenSubPath(const SubPath& sub, double tolerance, bool closeIfMarked,
                                 PointBudget* budget = nullptr);

struct Box {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool valid = false;
    void add(Vec2 p)
    {
        if (!valid) {
            minX = maxX = p.x;
            minY = maxY = p.y;
            valid = true;
            return;
        }
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    double width() const { return valid ? maxX - minX : 0.0; }
    double height() const { return valid ? maxY - minY : 0.0; }
};

// Bounding box of all points of the sub-paths, control points included.
void addToBox(const std::vector<SubPath>& subs, Box& box);

FitCurves::Point toFitPoint(Vec2 p);
// A cubic along the straight line from a to b.
FitCurves::BezierCurve straightCubic(Vec2 a, Vec2 b);

}  // namespace toolpath
