#pragma once
// Least-squares fitting of cubic Bézier curves to point runs (internal).

#include "Geometry.h"

#include <vector>

namespace toolpath {

// Fits cubics through points[first..last] (at least two points) within
// `tolerance` of every point. `startTangent` points from the first point into
// the run, `endTangent` from the last point back into the run (unit vectors;
// a zero vector asks for a one-sided estimate). The curves are appended to
// `out`; the first starts exactly at points[first] and the last ends exactly
// at points[last]. Runs of two points become a straight cubic.
void fitCubics(const std::vector<Vec2>& points, size_t first, size_t last, Vec2 startTangent, Vec2 endTangent,
               double tolerance, std::vector<FitCurves::BezierCurve>& out);

// Fits a closed polygon (points without a repeated last point) with cubics:
// corners (turns above 35 degrees) and the ends of straight edges (edges far
// longer than a chord of the curvature beside them) split the chain; straight edges become
// straight cubics, the smooth runs between them fitted cubics. The chain is
// closed: its last curve ends where its first starts.
std::vector<FitCurves::BezierCurve> fitClosedPolygon(std::vector<Vec2> points, double tolerance);

}  // namespace toolpath
