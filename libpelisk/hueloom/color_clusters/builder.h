#pragma once
// The colour clustering run: Builder collects the picture, the settings and
// the four tests; BuilderImpl runs in ticks. Stage 1 scans the pixels once and
// groups 4-connected pixels of like colour; stage 2 settles the clusters from
// the smallest area upward, merging each flat into its nearest neighbour or
// keeping it as a layer deepened into that neighbour; stage 3 is done.
// The tick sizes only split the work; they never change the result.

#include "hueloom/color.h"
#include "hueloom/color_clusters/cluster.h"
#include "hueloom/color_clusters/container.h"
#include "hueloom/image.h"
#include "hueloom/result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace hueloom::color_clusters::builder {

class BuilderImpl;

using SameFn = std::function<bool(const color::Color&, const color::Color&)>;
using DiffFn = std::function<std::int32_t(const color::Color&, const color::Color&)>;
using PatchTestFn =
    std::function<bool(const BuilderImpl&, const cluster::Cluster&, const std::vector<NeighbourEntry>&)>;

// |Δr| + |Δg| + |Δb|; alpha is not used.
std::int32_t color_distance(const color::Color& c, const color::Color& d);

class Builder {
public:
    Builder() = default;

    Builder from(image::ColorImage image) &&;
    Builder merge_limit(std::uint32_t limit) &&;
    Builder pixels_per_tick(std::uint32_t count) &&;
    Builder keying_color(color::Color key) &&;
    Builder join_diagonals(bool on) &&;
    Builder discard_keyed(bool on) &&;

    // Same colour: for r, g and b, |(c >> s) − (d >> s)| ≤ tolerance with
    // s = is_same_color_a & 7.
    Builder same(std::int32_t is_same_color_a, std::int32_t tolerance) &&;
    Builder diff(DiffFn distance) &&;
    // Deepen: area > min_area, area < max_area, perimeter < area when
    // min_area ≠ 0, and the nearest neighbour farther than the threshold.
    Builder deepen(std::size_t min_area, std::size_t max_area, std::int32_t threshold) &&;
    // Hollow: at most that many neighbours.
    Builder hollow(std::size_t max_neighbours) &&;

    // Installs a test of one's own in a slot (replacing what was there).
    Builder same_fn(SameFn test) &&;
    Builder deepen_fn(PatchTestFn test) &&;
    Builder hollow_fn(PatchTestFn test) &&;

private:
    friend class BuilderImpl;

    std::optional<image::ColorImage> m_image;
    std::uint32_t m_merge_limit = 0;
    std::uint32_t m_pixels_per_tick = 0;
    color::Color m_keying_color;
    bool m_join_diagonals = false;
    bool m_discard_keyed = false;
    SameFn m_same;
    DiffFn m_diff;
    PatchTestFn m_deepen;
    PatchTestFn m_hollow;
};

class BuilderImpl {
public:
    // Takes over everything of the builder; refuses one without the picture,
    // without one of the four tests, or with 0 pixels per tick.
    static Result<BuilderImpl> from(Builder builder);

    // One step of work; true once the run is done.
    bool tick();
    // Hands the result over; the builder is spent.
    container::Clusters result() &&;

    // The pixel's colour; absent for a negative position or one past the
    // pixel data.
    std::optional<color::Color> pixel_at(std::int32_t x, std::int32_t y) const;

    // Moves every pixel and the colour sum of `from` into `to`.
    void combine_clusters(std::uint32_t from, std::uint32_t to);
    // Flat (deepen off): `to` takes from's pixels and own colour. Deepened:
    // `to` takes from's pixels, `from` stays whole as a layer over `to`.
    void merge_cluster_into(std::uint32_t from, std::uint32_t to, bool deepen, bool hollow);

    const std::vector<cluster::Cluster>& clusters() const { return m_clusters; }
    const std::vector<std::uint32_t>& labels() const { return m_labels; }
    const std::vector<std::uint32_t>& output_order() const { return m_output_order; }
    const std::vector<std::pair<std::uint64_t, std::uint64_t>>& area_counts() const { return m_area_counts; }
    std::uint32_t width() const { return m_width; }
    std::uint32_t height() const { return m_height; }
    std::uint32_t stage() const { return m_stage; }
    std::uint32_t cursor() const { return m_cursor; }
    std::uint32_t next_label() const { return m_next_label; }

private:
    BuilderImpl() = default;

    void cluster_pixels();
    void finish_clustering();
    void merge_entry();
    void add_pixel(std::uint32_t label, std::uint32_t index, const color::Color& c);
    std::uint32_t new_cluster(std::uint32_t index, const color::Color& c);
    void count_area(std::uint64_t area, std::int64_t change);

    std::vector<std::uint8_t> m_pixels;
    std::vector<cluster::Cluster> m_clusters;
    std::vector<std::uint32_t> m_labels;
    // (area, number of clusters of that area), ascending by area.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> m_area_counts;
    std::vector<std::uint32_t> m_output_order;
    // Labels that had each area when they reached it (stage 2 only): lets the
    // merging visit the clusters of one area without scanning every cluster.
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> m_labels_by_area;
    SameFn m_same;
    DiffFn m_diff;
    PatchTestFn m_deepen;
    PatchTestFn m_hollow;
    std::uint32_t m_merge_limit = 0;
    std::uint32_t m_pixels_per_tick = 1;
    color::Color m_keying_color;
    std::uint32_t m_width = 0;
    std::uint32_t m_height = 0;
    std::uint32_t m_stage = 1;
    std::uint32_t m_cursor = 0;
    std::uint32_t m_next_label = 1;
    bool m_join_diagonals = false;
    bool m_discard_keyed = false;
};

}  // namespace hueloom::color_clusters::builder
