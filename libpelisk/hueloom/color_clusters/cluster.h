#pragma once
// A cluster of like-coloured pixels of the colour clustering, with the colour
// sums it keeps and the measures the merging asks for.

#include "hueloom/color.h"
#include "hueloom/image.h"
#include "hueloom/path/compound.h"
#include "hueloom/result.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hueloom::color_clusters {

namespace container {
class ClustersView;
}

// Channel sums and pixel count. The sums are 64-bit: a one-colour region of
// more than 16.8 million pixels would wrap 32-bit sums and give a wrong mean.
struct ColorSum {
    std::uint64_t r = 0;
    std::uint64_t g = 0;
    std::uint64_t b = 0;
    std::uint64_t a = 0;
    std::uint64_t count = 0;

    void add(const color::Color& c)
    {
        r += c.r;
        g += c.g;
        b += c.b;
        a += c.a;
        count += 1;
    }
    void merge(const ColorSum& other)
    {
        r += other.r;
        g += other.g;
        b += other.b;
        a += other.a;
        count += other.count;
    }
    // Each channel sum divided by the count (integer division); transparent
    // black for an empty sum.
    color::Color average() const;

    friend bool operator==(const ColorSum& p, const ColorSum& q)
    {
        return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a && p.count == q.count;
    }
};

// A neighbouring cluster and its colour distance from the cluster at hand.
struct NeighbourEntry {
    std::uint32_t label = 0;
    std::int32_t distance = 0;
};

namespace cluster {

struct Cluster {
    // Pixel indices y × width + x of the members, in the order they joined.
    std::vector<std::uint32_t> pixels;
    // Pixel indices of the patches recorded as holes of this cluster.
    std::vector<std::uint32_t> holes;
    image::PixelRect rect;
    std::uint32_t holes_recorded = 0;
    // Number of patches deepened into this cluster.
    std::uint32_t depth = 0;
    // Colours of every member, deepened layers included.
    ColorSum sum;
    // Colours without the deepened layers: its mean is the cluster's own colour.
    ColorSum own_sum;
    // Label of the cluster this one was deepened into.
    std::uint32_t merged_into = 0;

    std::size_t area() const { return pixels.size(); }
    // Adds pixel `index` = (x, y) of colour c (its label is the caller's).
    void add_pixel(std::uint32_t index, std::int32_t x, std::int32_t y, const color::Color& c)
    {
        pixels.push_back(index);
        sum.add(c);
        rect.add_point(x, y);
    }

    // A picture of the cluster's rectangle with its pixels set; with `hole`
    // the pixels of its recorded holes are cleared again.
    image::BinaryImage to_image_with_hole(std::uint32_t width, bool hole) const;
    // Number of boundary pixels of the cluster's picture with holes cleared.
    std::size_t perimeter_internal(std::uint32_t width) const;
    // The distinct labels 4-adjacent to the cluster's pixels, ascending,
    // without 0 and without the cluster's own label (that of its first
    // pixel). Never looks outside the picture. Empty for an empty cluster.
    std::vector<std::uint32_t> neighbours_internal(const std::vector<std::uint32_t>& labels, std::uint32_t width,
                                                   std::uint32_t height) const;

    // Outlines of every 4-connected piece of the cluster's picture (holes
    // cleared when `hole`), in picture coordinates.
    Result<path::compound::CompoundPath> to_compound_path(const container::ClustersView& view, bool hole,
                                                          const path::compound::TraceSettings& settings) const;
};

}  // namespace cluster
}  // namespace hueloom::color_clusters
