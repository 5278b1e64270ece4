#include "hueloom/path/paths.h"

#include "hueloom/path/walker.h"
#include "hueloom/shape.h"

namespace hueloom::path::paths {

template <>
Result<Path<std::int32_t>> Path<std::int32_t>::image_to_path_baseline(const image::BinaryImage& image, bool clockwise)
{
    PathI32 out;
    const std::optional<point::PointI32> start = shape::geometry::Shape::image_boundary_and_position_length(image);
    if (!start)
        return out;
    walker::PathWalker walk(image, *start, clockwise);
    for (;;) {
        Result<std::optional<point::PointI32>> corner = walk.next();
        if (!corner)
            return corner.failure();
        if (!corner.value())
            break;
        out.add(*corner.value());
    }
    return out;
}

}  // namespace hueloom::path::paths

#include "hueloom/path/simplify.h"

namespace hueloom::path::paths {

template <>
Result<Path<std::int32_t>> Path<std::int32_t>::image_to_path(const image::BinaryImage& image, bool clockwise,
                                                             TraceMode mode)
{
    Result<PathI32> baseline = image_to_path_baseline(image, clockwise);
    if (!baseline || mode != TraceMode::Polygon)
        return baseline;
    return simplify::PathSimplify::limit_penalties(
        simplify::PathSimplify::remove_staircase(baseline.value(), clockwise));
}

}  // namespace hueloom::path::paths
