#pragma once
// Patches of a one-bit picture: the 4-connected regions of set pixels that
// BinaryImage::to_clusters finds.

#include "hueloom/image.h"
#include "hueloom/path/compound.h"
#include "hueloom/point.h"
#include "hueloom/result.h"

#include <cstddef>
#include <vector>

namespace hueloom::clusters {

struct Cluster {
    // One per member pixel, in the order they joined.
    std::vector<point::PointI32> points;
    image::PixelRect rect;

    std::size_t size() const { return points.size(); }

    // A picture of the patch's rectangle with the patch's pixels set.
    image::BinaryImage to_binary_image() const;

    // Outline then holes of the picture as integer paths (modes None and
    // Polygon); empty paths dropped.
    static Result<std::vector<path::paths::PathI32>> image_to_paths(const image::BinaryImage& image,
                                                                    path::paths::TraceMode mode);
    // Outline then holes as splines; splines of 3 points or fewer dropped.
    static Result<std::vector<path::spline::Spline>> image_to_splines(const image::BinaryImage& image,
                                                                      const path::compound::TraceSettings& settings);
    // The picture's outlines moved by the offset, in the settings' form.
    static Result<path::compound::CompoundPath> image_to_compound_path(const point::PointI32& offset,
                                                                       const image::BinaryImage& image,
                                                                       const path::compound::TraceSettings& settings);
    // The patch's outlines in picture coordinates.
    Result<path::compound::CompoundPath> to_compound_path(const path::compound::TraceSettings& settings) const;
};

struct Clusters {
    std::vector<Cluster> clusters;
    // Rect of every set pixel of the picture.
    image::PixelRect rect;

    std::size_t size() const { return clusters.size(); }
    // The patch at that index; refused past the end.
    Result<const Cluster*> get_cluster(std::size_t index) const;
};

}  // namespace hueloom::clusters
