#pragma once
// Least-squares fitting of cubic Bézier curves to a run of points: chord-length
// parameters, a least-squares solve for the two control-point distances along
// the end tangents, Newton reparametrisation while the error is moderate, and
// a split at the worst point (with the tangent there) when it is not.
// The error bound is a squared distance.

#include "hueloom/point.h"

#include <array>
#include <cstddef>
#include <vector>

namespace hueloom::path::bezier {

using Curve = std::array<point::PointF64, 4>;

// Curves that together follow the points from first to last, each within the
// error bound; none for fewer than two points. Stops after `most` curves
// (the caller that needs only the first curve saves the rest of the work).
std::vector<Curve> fit_curve(const std::vector<point::PointF64>& points, double error,
                             std::size_t most = std::size_t(-1));

// The point at parameter t of a cubic curve.
point::PointF64 evaluate(const Curve& curve, double t);

}  // namespace hueloom::path::bezier
