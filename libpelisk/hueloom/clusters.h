#pragma once
// Patches of a one-bit picture: the 4-connected regions of set pixels that
// BinaryImage::to_clusters finds.

#include "hueloom/image.h"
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
