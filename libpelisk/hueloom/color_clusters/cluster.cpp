#include "hueloom/color_clusters/cluster.h"

#include "hueloom/clusters.h"
#include "hueloom/color_clusters/container.h"
#include "hueloom/shape.h"

#include <algorithm>
#include <unordered_set>

namespace hueloom::color_clusters {

color::Color ColorSum::average() const
{
    if (count == 0)
        return {};
    return color::Color{std::uint8_t(r / count), std::uint8_t(g / count), std::uint8_t(b / count),
                        std::uint8_t(a / count)};
}

namespace cluster {

image::BinaryImage Cluster::to_image_with_hole(std::uint32_t width, bool hole) const
{
    const std::int64_t w = rect.width();
    const std::int64_t h = rect.height();
    image::BinaryImage out = image::BinaryImage::new_w_h(std::size_t(w), std::size_t(h));
    if (width == 0)
        return out;
    const auto mark = [&](std::uint32_t index, bool value) {
        const std::int64_t x = std::int64_t(index % width) - rect.left;
        const std::int64_t y = std::int64_t(index / width) - rect.top;
        if (x >= 0 && y >= 0 && x < w && y < h)
            out.set_pixel(std::size_t(x), std::size_t(y), value);
    };
    for (std::uint32_t index : pixels)
        mark(index, true);
    if (hole)
        for (std::uint32_t index : holes)
            mark(index, false);
    return out;
}

std::size_t Cluster::perimeter_internal(std::uint32_t width) const
{
    return shape::geometry::Shape::image_boundary_list_transpose(to_image_with_hole(width, true)).size();
}

std::vector<std::uint32_t> Cluster::neighbours_internal(const std::vector<std::uint32_t>& labels, std::uint32_t width,
                                                        std::uint32_t height) const
{
    std::vector<std::uint32_t> out;
    if (pixels.empty() || width == 0)
        return out;
    const std::uint32_t own = labels[pixels.front()];
    std::unordered_set<std::uint32_t> seen;
    const auto look = [&](std::size_t index) {
        const std::uint32_t label = labels[index];
        if (label != 0 && label != own)
            seen.insert(label);
    };
    for (std::uint32_t i : pixels) {
        const std::uint32_t x = i % width;
        const std::uint32_t y = i / width;
        if (y > 0)
            look(std::size_t(i) - width);
        if (y + 1 < height)
            look(std::size_t(i) + width);
        if (x > 0)
            look(std::size_t(i) - 1);
        if (x + 1 < width)
            look(std::size_t(i) + 1);
    }
    out.assign(seen.begin(), seen.end());
    std::sort(out.begin(), out.end());
    return out;
}

Result<path::compound::CompoundPath> Cluster::to_compound_path(const container::ClustersView& view, bool hole,
                                                               const path::compound::TraceSettings& settings) const
{
    path::compound::CompoundPath out;
    Result<clusters::Clusters> pieces = to_image_with_hole(view.width(), hole).to_clusters();
    if (!pieces)
        return pieces.failure();
    for (const clusters::Cluster& piece : pieces.value().clusters) {
        const point::PointI32 offset{piece.rect.left + rect.left, piece.rect.top + rect.top};
        Result<path::compound::CompoundPath> traced =
            clusters::Cluster::image_to_compound_path(offset, piece.to_binary_image(), settings);
        if (!traced)
            return traced.failure();
        out.extend(std::move(traced).value());
    }
    return out;
}

}  // namespace cluster
}  // namespace hueloom::color_clusters
