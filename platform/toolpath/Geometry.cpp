#include "Geometry.h"

namespace toolpath {

Vec2 quadraticPoint(Vec2 p0, Vec2 c, Vec2 p2, double t)
{
    const double s = 1.0 - t;
    return {s * s * p0.x + 2 * s * t * c.x + t * t * p2.x, s * s * p0.y + 2 * s * t * c.y + t * t * p2.y};
}

namespace {

// Pieces needed so that the chords stay within the tolerance: the distance of
// a degree-d Bézier from its n-piece chord polyline is at most
// d(d-1)/8 * M / n², M the largest second difference of the control points.
int stepsFor(double secondDifference, double factor, double tolerance)
{
    if (!(tolerance > 0.0) || !std::isfinite(secondDifference))
        return 1;
    const double n = std::ceil(std::sqrt(factor * secondDifference / tolerance));
    if (!(n >= 1.0))
        return 1;
    return n > kMaxFlattenSteps ? kMaxFlattenSteps : static_cast<int>(n);
}

}  // namespace

void flattenCubic(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3, double tolerance, std::vector<Vec2>& out, PointBudget* budget)
{
    const double m = std::max(length(p0 - c1 * 2.0 + c2), length(c1 - c2 * 2.0 + p3));
    int n = stepsFor(m, 0.75, tolerance);
    if (budget)
        n = budget->take(n);
    for (int i = 1; i < n; ++i)
        out.push_back(cubicPoint(p0, c1, c2, p3, double(i) / n));
    out.push_back(p3);
}

void flattenQuadratic(Vec2 p0, Vec2 c, Vec2 p2, double tolerance, std::vector<Vec2>& out, PointBudget* budget)
{
    const double m = length(p0 - c * 2.0 + p2);
    int n = stepsFor(m, 0.25, tolerance);
    if (budget)
        n = budget->take(n);
    for (int i = 1; i < n; ++i)
        out.push_back(quadraticPoint(p0, c, p2, double(i) / n));
    out.push_back(p2);
}

std::vector<Vec2> flattenSubPath(const SubPath& sub, double tolerance, bool closeIfMarked, PointBudget* budget)
{
    std::vector<Vec2> points;
    points.push_back(sub.start);
    Vec2 current = sub.start;
    for (const PathPiece& piece : sub.pieces) {
        switch (piece.kind) {
        case PathPiece::Line: points.push_back(piece.end); break;
        case PathPiece::Quadratic: flattenQuadratic(current, piece.c1, piece.end, tolerance, points, budget); break;
        case PathPiece::Cubic: flattenCubic(current, piece.c1, piece.c2, piece.end, tolerance, points, budget); break;
        }
        current = piece.end;
    }
    if (closeIfMarked && sub.closed && !(points.back() == sub.start))
        points.push_back(sub.start);
    return points;
}

void addToBox(const std::vector<SubPath>& subs, Box& box)
{
    for (const SubPath& sub : subs) {
        box.add(sub.start);
        for (const PathPiece& piece : sub.pieces) {
            box.add(piece.end);
            if (piece.kind != PathPiece::Line)
                box.add(piece.c1);
            if (piece.kind == PathPiece::Cubic)
                box.add(piece.c2);
        }
    }
}

FitCurves::Point toFitPoint(Vec2 p)
{
    return {p.x, p.y};
}

FitCurves::BezierCurve straightCubic(Vec2 a, Vec2 b)
{
    const Vec2 d = b - a;
    return {toFitPoint(a), toFitPoint(a + d * (1.0 / 3.0)), toFitPoint(a + d * (2.0 / 3.0)), toFitPoint(b)};
}

}  // namespace toolpath
