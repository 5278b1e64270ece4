#pragma once
// Smoothing of outlines for spline output: subdivision that pushes new
// midpoints outward and leaves corners alone, the search for splice points
// where the outline is cut into pieces, and the fit of one cubic curve per
// piece.

#include "hueloom/path/paths.h"

#include <array>
#include <cstdint>
#include <vector>

namespace hueloom::path::smooth {

// Direction of a vector in (−π, π]: acos(x / |v|), negated when y / |v| has
// its sign bit set. Not a number for a zero vector.
double direction(const point::PointF64& v);
// Turn from direction a to direction b, in (−π, π].
double turn(double a, double b);

struct SubdivideSmooth {
    // Error bound handed to the curve fitter.
    static constexpr double kFitError = 10.0;

    // A point is a corner when the threshold ≤ |turn there|.
    static std::vector<bool> find_corners(const paths::PathI32& path, double threshold);

    struct Subdivided {
        paths::PathF64 path;
        std::vector<bool> corners;
        bool can_stop = true;
    };
    // One pass: every edge longer than the segment length, not short between
    // long ones and not between two corners, gets a midpoint pushed outward
    // by |m| ÷ outset ratio.
    static Subdivided subdivide_keep_corners(const paths::PathF64& path, const std::vector<bool>& corners,
                                             double outset_ratio, double segment_length);
    // Cuts where the bending changes sign, at a sharp turn, and where the
    // turn accumulated since the last cut reaches the threshold.
    static std::vector<bool> find_splice_points(const paths::PathF64& path, double threshold);
    // Start, the first fitted curve's two control points (untwisted), end;
    // four (0, 0) points when nothing is fitted.
    static std::array<point::PointF64, 4> fit_points_with_bezier(const std::vector<point::PointF64>& points);
};

}  // namespace hueloom::path::smooth
