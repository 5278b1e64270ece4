#pragma once
// Closed outlines: lists of pixel corners (integer points) or of smoothed
// points (reals). A closed path repeats its first point as its last.

#include "hueloom/image.h"
#include "hueloom/point.h"
#include "hueloom/result.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hueloom::path::paths {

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
};

template <>
Result<Path<std::int32_t>> Path<std::int32_t>::image_to_path_baseline(const image::BinaryImage& image,
                                                                       bool clockwise);

using PathI32 = Path<std::int32_t>;
using PathF64 = Path<double>;

}  // namespace hueloom::path::paths
