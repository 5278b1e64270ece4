#include "hueloom/clusters.h"

#include <cstdint>
#include <string>
#include <utility>

namespace hueloom::clusters {

image::BinaryImage Cluster::to_binary_image() const
{
    image::BinaryImage out = image::BinaryImage::new_w_h(std::size_t(rect.width()), std::size_t(rect.height()));
    for (const point::PointI32& p : points)
        out.set_pixel(std::size_t(p.x - rect.left), std::size_t(p.y - rect.top), true);
    return out;
}

Result<const Cluster*> Clusters::get_cluster(std::size_t index) const
{
    if (index >= clusters.size())
        return error("cluster index " + std::to_string(index) + " out of range");
    return &clusters[index];
}

}  // namespace hueloom::clusters

namespace hueloom::image {

namespace {

// Labels are 16-bit; 65534 and above are never handed out.
constexpr std::uint32_t kLabelLimit = 65534;

// The scan's state: the patches by label and the labels of the row above and
// of the current row (a patch's earlier pixels never need their label again).
struct PatchScan {
    std::vector<clusters::Cluster> patches;
    std::vector<std::uint16_t> above;
    std::vector<std::uint16_t> current;
    std::uint32_t next_label = 0;
    std::int32_t row = 0;

    void relabel(std::uint16_t label, const point::PointI32& p)
    {
        if (p.y == row)
            current[std::size_t(p.x)] = label;
        else if (p.y == row - 1)
            above[std::size_t(p.x)] = label;
    }

    // Moves every point of `from` into `to`.
    void combine_cluster(std::uint16_t from, std::uint16_t to)
    {
        clusters::Cluster& source = patches[from];
        clusters::Cluster& target = patches[to];
        for (const point::PointI32& p : source.points)
            relabel(to, p);
        target.points.insert(target.points.end(), source.points.begin(), source.points.end());
        source.points.clear();
        source.points.shrink_to_fit();
        target.rect.merge(source.rect);
    }
};

}  // namespace

Result<clusters::Clusters> BinaryImage::to_clusters() const
{
    clusters::Clusters result;
    if (m_width == 0 || m_height == 0)
        return result;
    PatchScan scan;
    scan.above.assign(m_width, 0);
    scan.current.assign(m_width, 0);
    for (std::size_t y = 0; y < m_height; ++y) {
        scan.row = std::int32_t(y);
        std::swap(scan.above, scan.current);
        std::fill(scan.current.begin(), scan.current.end(), std::uint16_t(0));
        for (std::size_t x = 0; x < m_width; ++x) {
            const bool c = get_pixel_at(y * m_width + x);
            const bool up = y > 0 && get_pixel_at((y - 1) * m_width + x);
            const bool left = x > 0 && get_pixel_at(y * m_width + x - 1);
            std::uint16_t u = y > 0 ? scan.above[x] : 0;
            std::uint16_t l = x > 0 ? scan.current[x - 1] : 0;
            if (c && up && left && l != u) {
                if (scan.patches[l].size() > scan.patches[u].size()) {
                    scan.combine_cluster(u, l);
                    u = l;
                } else {
                    scan.combine_cluster(l, u);
                    // The emptied newest patch gives its label back.
                    if (scan.next_label != 0 && l == scan.next_label - 1 && scan.patches.size() == scan.next_label)
                        scan.next_label = l;
                    l = u;
                }
            }
            if (!c)
                continue;
            const std::int32_t px = std::int32_t(x);
            const std::int32_t py = std::int32_t(y);
            result.rect.add_point(px, py);
            std::uint16_t label;
            if (up) {
                label = u;
            } else if (left) {
                label = l;
            } else {
                if (scan.next_label >= kLabelLimit)
                    return error("overflow");
                label = std::uint16_t(scan.next_label);
                clusters::Cluster fresh;
                if (label < scan.patches.size())
                    scan.patches[label] = std::move(fresh);
                else
                    scan.patches.push_back(std::move(fresh));
                ++scan.next_label;
            }
            scan.current[x] = label;
            clusters::Cluster& patch = scan.patches[label];
            patch.points.push_back({px, py});
            patch.rect.add_point(px, py);
        }
    }
    for (clusters::Cluster& patch : scan.patches)
        if (!patch.points.empty())
            result.clusters.push_back(std::move(patch));
    return result;
}

}  // namespace hueloom::image

namespace hueloom::clusters {

using path::compound::CompoundPath;
using path::compound::TraceSettings;
using path::paths::PathI32;
using path::spline::Spline;

Result<std::vector<PathI32>> Cluster::image_to_paths(const image::BinaryImage& image, path::paths::TraceMode mode)
{
    auto list = path::compound::boundary_list(image);
    if (!list)
        return list.failure();
    std::vector<PathI32> out;
    bool outline = true;
    for (const auto& [picture, offset] : list.value()) {
        Result<PathI32> path = PathI32::image_to_path(picture, outline, mode);
        outline = false;
        if (!path)
            return path.failure();
        if (path.value().is_empty())
            continue;
        path.value().offset(offset);
        out.push_back(std::move(path).value());
    }
    return out;
}

Result<std::vector<Spline>> Cluster::image_to_splines(const image::BinaryImage& image, const TraceSettings& settings)
{
    auto list = path::compound::boundary_list(image);
    if (!list)
        return list.failure();
    std::vector<Spline> out;
    bool outline = true;
    for (const auto& [picture, offset] : list.value()) {
        Result<Spline> spline =
            Spline::from_image(picture, outline, settings.corner_threshold, path::compound::kOutsetRatio,
                               settings.segment_length, settings.max_iterations, settings.splice_threshold);
        outline = false;
        if (!spline)
            return spline.failure();
        if (spline.value().len() <= 3)
            continue;
        spline.value().offset(offset.to<double>());
        out.push_back(std::move(spline).value());
    }
    return out;
}

Result<CompoundPath> Cluster::image_to_compound_path(const point::PointI32& offset, const image::BinaryImage& image,
                                                     const TraceSettings& settings)
{
    CompoundPath out;
    if (settings.mode == path::paths::TraceMode::Spline) {
        auto splines = image_to_splines(image, settings);
        if (!splines)
            return splines.failure();
        for (Spline& spline : splines.value()) {
            spline.offset(offset.to<double>());
            out.append(std::move(spline));
        }
        return out;
    }
    auto paths = image_to_paths(image, settings.mode);
    if (!paths)
        return paths.failure();
    for (PathI32& path : paths.value()) {
        path.offset(offset);
        out.append(std::move(path));
    }
    return out;
}

Result<CompoundPath> Cluster::to_compound_path(const TraceSettings& settings) const
{
    return image_to_compound_path({rect.left, rect.top}, to_binary_image(), settings);
}

}  // namespace hueloom::clusters
