#pragma once
// Closed outlines of cubic Bézier curves: the start point, then three points
// per curve (first control point, second control point, end point).

#include "hueloom/image.h"
#include "hueloom/path/paths.h"
#include "hueloom/result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hueloom::path::spline {

struct Spline {
    std::vector<point::PointF64> points;

    std::size_t len() const { return points.size(); }
    void offset(const point::PointF64& by)
    {
        for (point::PointF64& p : points)
            p = p + by;
    }

    // The polygon outline of the picture's first shape, smoothed, cut at its
    // splice points and fitted with one curve per piece.
    static Result<Spline> from_image(const image::BinaryImage& image, bool clockwise, double corner_threshold,
                                     double outset_ratio, double segment_length, std::uint64_t max_iterations,
                                     double splice_threshold);
    // One curve per piece between splice points; the single point (0, 0) for
    // fewer than three points.
    static Spline from_path_f64(const paths::PathF64& path, double splice_threshold);
    // "M x y ", then "C" and six numbers per curve, each followed by a space,
    // then "Z " when closing; empty for fewer than four points. A length
    // other than 1 + 3k is refused.
    Result<std::string> to_svg_string(bool close, const point::PointF64& shift,
                                      std::optional<std::uint32_t> decimals) const;
};

}  // namespace hueloom::path::spline
