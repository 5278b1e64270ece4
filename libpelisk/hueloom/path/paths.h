#pragma once
// Closed outlines: lists of pixel corners (integer points) or of smoothed
// points (reals). A closed path repeats its first point as its last.

#include "hueloom/image.h"
#include "hueloom/point.h"
#include "hueloom/result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hueloom::path::paths {

// Outline form: raw pixel-edge outlines, simplified polygons, or smoothed
// cubic Bézier outlines.
enum class TraceMode { None = 0, Polygon = 1, Spline = 2 };

template <typename T>
struct Path {
    std::vector<point::Point2<T>> path;

    Path() = default;
    explicit Path(std::vector<point::Point2<T>> points) : path(std::move(points)) {}

    std::size_t len() const { return path.size(); }
    bool is_empty() const { return path.empty(); }
    void add(const point::Point2<T>& p) { path.push_back(p); }
    // Every point moved by the offset.
    void offset(const point::Point2<T>& by)
    {
        for (point::Point2<T>& p : path)
            p = p + by;
    }

    friend bool operator==(const Path& p, const Path& q) { return p.path == q.path; }
    friend bool operator!=(const Path& p, const Path& q) { return !(p == q); }

    // The outline of the picture's first shape in row order as the boundary
    // walk gives it: closed, clockwise on screen for the outer outline, or
    // anticlockwise (for a hole's own picture). Empty for an empty picture.
    // Defined for integer paths.
    static Result<Path<std::int32_t>> image_to_path_baseline(const image::BinaryImage& image, bool clockwise);
    // The baseline; in polygon mode without its staircase steps and with the
    // points dropped that a chord replaces within the tolerance.
    static Result<Path<std::int32_t>> image_to_path(const image::BinaryImage& image, bool clockwise, TraceMode mode);
    // Rounds an integer outline off by subdivision that leaves its corners
    // (turns of at least the threshold, radians) alone. Refuses 0 iterations.
    static Result<Path<double>> smooth(const Path<std::int32_t>& path, double corner_threshold, double outset_ratio,
                                       double segment_length, std::uint64_t max_iterations);
    // Path data text: "M", then "L" per point, each point as "x,y" and a
    // space; when closing, the repeated last point becomes "Z ".
    std::string to_svg_string(bool close, const point::Point2<T>& shift, std::optional<std::uint32_t> decimals) const;
};

template <>
Result<Path<std::int32_t>> Path<std::int32_t>::image_to_path_baseline(const image::BinaryImage& image, bool clockwise);
template <>
Result<Path<std::int32_t>> Path<std::int32_t>::image_to_path(const image::BinaryImage& image, bool clockwise,
                                                             TraceMode mode);
template <>
Result<Path<double>> Path<std::int32_t>::smooth(const Path<std::int32_t>& path, double corner_threshold,
                                                double outset_ratio, double segment_length,
                                                std::uint64_t max_iterations);

template <typename T>
std::string Path<T>::to_svg_string(bool close, const point::Point2<T>& shift,
                                   std::optional<std::uint32_t> decimals) const
{
    std::string text;
    if (path.empty())
        return text;
    const std::size_t end = close ? path.size() - 1 : path.size();
    text += "M";
    text += point::ToSvgString::to_svg_string(path[0] + shift, decimals);
    text += " ";
    for (std::size_t i = 1; i < end; ++i) {
        text += "L";
        text += point::ToSvgString::to_svg_string(path[i] + shift, decimals);
        text += " ";
    }
    if (close)
        text += "Z ";
    return text;
}

using PathI32 = Path<std::int32_t>;
using PathF64 = Path<double>;

}  // namespace hueloom::path::paths
