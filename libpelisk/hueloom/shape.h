#pragma once
// Boundary pixels of a one-bit picture: set pixels with at least one of their
// four neighbours clear or outside the picture.

#include "hueloom/image.h"
#include "hueloom/point.h"

#include <optional>
#include <vector>

namespace hueloom::shape::geometry {

struct Shape {
    // The first boundary pixel in row order; absent for an empty picture.
    static std::optional<point::PointI32> image_boundary_and_position_length(const image::BinaryImage& image);
    // Every boundary pixel, rows from the top, each row from the left.
    static std::vector<point::PointI32> image_boundary_list_transpose(const image::BinaryImage& image);
    // Whether the set pixel (x, y) lies on the boundary.
    static bool is_boundary(const image::BinaryImage& image, std::int64_t x, std::int64_t y);
};

}  // namespace hueloom::shape::geometry
