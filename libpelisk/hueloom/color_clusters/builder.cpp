#include "hueloom/color_clusters/builder.h"

#include <algorithm>
#include <cstdlib>

namespace hueloom::color_clusters::builder {

std::int32_t color_distance(const color::Color& c, const color::Color& d)
{
    return std::abs(std::int32_t(c.r) - std::int32_t(d.r)) + std::abs(std::int32_t(c.g) - std::int32_t(d.g))
           + std::abs(std::int32_t(c.b) - std::int32_t(d.b));
}

Builder Builder::from(image::ColorImage image) &&
{
    m_image = std::move(image);
    return std::move(*this);
}

Builder Builder::merge_limit(std::uint32_t limit) &&
{
    m_merge_limit = limit;
    return std::move(*this);
}

Builder Builder::pixels_per_tick(std::uint32_t count) &&
{
    m_pixels_per_tick = count;
    return std::move(*this);
}

Builder Builder::keying_color(color::Color key) &&
{
    m_keying_color = key;
    return std::move(*this);
}

Builder Builder::join_diagonals(bool on) &&
{
    m_join_diagonals = on;
    return std::move(*this);
}

Builder Builder::discard_keyed(bool on) &&
{
    m_discard_keyed = on;
    return std::move(*this);
}

Builder Builder::same(std::int32_t is_same_color_a, std::int32_t tolerance) &&
{
    const int shift = int(std::uint32_t(is_same_color_a) & 7u);
    return std::move(*this).same_fn([shift, tolerance](const color::Color& c, const color::Color& d) {
        for (auto [x, y] : {std::pair{c.r, d.r}, std::pair{c.g, d.g}, std::pair{c.b, d.b}})
            if (std::abs(std::int32_t(x >> shift) - std::int32_t(y >> shift)) > tolerance)
                return false;
        return true;
    });
}

Builder Builder::diff(DiffFn distance) &&
{
    m_diff = std::move(distance);
    return std::move(*this);
}

Builder Builder::deepen(std::size_t min_area, std::size_t max_area, std::int32_t threshold) &&
{
    return std::move(*this).deepen_fn([min_area, max_area, threshold](const BuilderImpl& impl,
                                                                      const cluster::Cluster& patch,
                                                                      const std::vector<NeighbourEntry>& entries) {
        const std::size_t area = patch.area();
        if (area <= min_area || area >= max_area)
            return false;
        if (min_area != 0 && patch.perimeter_internal(impl.width()) >= area)
            return false;
        return !entries.empty() && entries.front().distance > threshold;
    });
}

Builder Builder::hollow(std::size_t max_neighbours) &&
{
    return std::move(*this).hollow_fn(
        [max_neighbours](const BuilderImpl&, const cluster::Cluster&, const std::vector<NeighbourEntry>& entries) {
            return entries.size() <= max_neighbours;
        });
}

Builder Builder::same_fn(SameFn test) &&
{
    m_same = std::move(test);
    return std::move(*this);
}

Builder Builder::deepen_fn(PatchTestFn test) &&
{
    m_deepen = std::move(test);
    return std::move(*this);
}

Builder Builder::hollow_fn(PatchTestFn test) &&
{
    m_hollow = std::move(test);
    return std::move(*this);
}

Result<BuilderImpl> BuilderImpl::from(Builder builder)
{
    if (!builder.m_image)
        return error("clustering needs a picture");
    if (!builder.m_same || !builder.m_diff || !builder.m_deepen || !builder.m_hollow)
        return error("clustering needs all four tests");
    if (builder.m_pixels_per_tick == 0)
        return error("pixels_per_tick must be at least 1");
    image::ColorImage& picture = *builder.m_image;
    const Status size = image::check_picture_size(picture.width(), picture.height());
    if (!size)
        return size.failure();
    BuilderImpl impl;
    impl.m_width = std::uint32_t(picture.width());
    impl.m_height = std::uint32_t(picture.height());
    impl.m_pixels = std::move(picture).take_pixels();
    impl.m_labels.assign(impl.m_pixels.size() / 4, 0u);
    impl.m_clusters.emplace_back();
    impl.m_same = std::move(builder.m_same);
    impl.m_diff = std::move(builder.m_diff);
    impl.m_deepen = std::move(builder.m_deepen);
    impl.m_hollow = std::move(builder.m_hollow);
    impl.m_merge_limit = builder.m_merge_limit;
    impl.m_pixels_per_tick = builder.m_pixels_per_tick;
    impl.m_keying_color = builder.m_keying_color;
    impl.m_join_diagonals = builder.m_join_diagonals;
    impl.m_discard_keyed = builder.m_discard_keyed;
    return impl;
}

std::optional<color::Color> BuilderImpl::pixel_at(std::int32_t x, std::int32_t y) const
{
    if (x < 0 || y < 0)
        return std::nullopt;
    const std::uint64_t byte = (std::uint64_t(x) + std::uint64_t(y) * m_width) * 4;
    if (byte >= m_pixels.size())
        return std::nullopt;
    const std::uint8_t* p = m_pixels.data() + byte;
    return color::Color{p[0], p[1], p[2], p[3]};
}

void BuilderImpl::add_pixel(std::uint32_t label, std::uint32_t index, const color::Color& c)
{
    m_labels[index] = label;
    m_clusters[label].add_pixel(index, std::int32_t(index % m_width), std::int32_t(index / m_width), c);
}

std::uint32_t BuilderImpl::new_cluster(std::uint32_t index, const color::Color& c)
{
    const std::uint32_t label = m_next_label;
    if (label < m_clusters.size())
        m_clusters[label] = cluster::Cluster{};
    else
        m_clusters.emplace_back();
    add_pixel(label, index, c);
    m_next_label += 1;
    return label;
}

void BuilderImpl::combine_clusters(std::uint32_t from, std::uint32_t to)
{
    cluster::Cluster& source = m_clusters[from];
    cluster::Cluster& target = m_clusters[to];
    for (std::uint32_t index : source.pixels)
        m_labels[index] = to;
    target.pixels.insert(target.pixels.end(), source.pixels.begin(), source.pixels.end());
    source.pixels.clear();
    source.pixels.shrink_to_fit();
    target.sum.merge(source.sum);
    target.rect.merge(source.rect);
    source.rect = image::PixelRect{};
    source.sum = ColorSum{};
}

void BuilderImpl::merge_cluster_into(std::uint32_t from, std::uint32_t to, bool deepen, bool hollow)
{
    if (!deepen) {
        m_clusters[to].own_sum.merge(m_clusters[from].own_sum);
        combine_clusters(from, to);
        return;
    }
    std::vector<std::uint32_t> pixels = m_clusters[from].pixels;
    const image::PixelRect rect = m_clusters[from].rect;
    const ColorSum sum = m_clusters[from].sum;
    combine_clusters(from, to);
    cluster::Cluster& source = m_clusters[from];
    cluster::Cluster& target = m_clusters[to];
    source.pixels = std::move(pixels);
    source.rect = rect;
    source.sum = sum;
    if (hollow) {
        target.holes.insert(target.holes.end(), source.pixels.begin(), source.pixels.end());
        target.holes_recorded += 1;
    }
    source.merged_into = to;
    target.depth += 1;
}

bool BuilderImpl::tick()
{
    switch (m_stage) {
    case 1: cluster_pixels(); return false;
    case 2: {
        const std::uint32_t n = std::max<std::uint32_t>(m_cursor / 16, 1);
        for (std::uint32_t k = 0; k < n && m_stage == 2; ++k)
            merge_entry();
        return false;
    }
    default: return true;
    }
}

void BuilderImpl::cluster_pixels()
{
    const std::uint64_t count = m_labels.size();
    const std::uint64_t end = std::min<std::uint64_t>(std::uint64_t(m_cursor) + m_pixels_per_tick, count);
    for (std::uint64_t i64 = m_cursor; i64 < end; ++i64) {
        const std::uint32_t i = std::uint32_t(i64);
        const std::int32_t x = std::int32_t(i % m_width);
        const std::int32_t y = std::int32_t(i / m_width);
        const color::Color c = *pixel_at(x, y);
        const std::optional<color::Color> up = pixel_at(x, y - 1);
        const std::optional<color::Color> left = pixel_at(x - 1, y);
        const std::optional<color::Color> upleft = pixel_at(x - 1, y - 1);
        std::uint32_t u = y > 0 ? m_labels[i - m_width] : 0;
        std::uint32_t l = x > 0 ? m_labels[i - 1] : 0;
        std::uint32_t ul = x > 0 && y > 0 ? m_labels[i - m_width - 1] : 0;

        if (l != u && left && up && m_same(*up, *left) && (m_join_diagonals || (m_same(c, *left) && m_same(c, *up)))) {
            std::uint32_t emptied;
            std::uint32_t absorber;
            if (m_clusters[l].area() > m_clusters[u].area()) {
                combine_clusters(u, l);
                emptied = u;
                absorber = l;
                u = l;
            } else {
                combine_clusters(l, u);
                // The emptied newest cluster gives its label back.
                if (l != 0 && l == m_next_label - 1 && m_clusters.size() == m_next_label)
                    m_next_label = l;
                emptied = l;
                absorber = u;
                l = u;
            }
            if (ul == emptied)
                ul = absorber;
        }

        if (!m_keying_color.is_zero() && c == m_keying_color) {
            if (!m_discard_keyed)
                add_pixel(0, i, c);
            continue;
        }

        if (up && m_same(c, *up) && upleft && m_same(c, *upleft))
            add_pixel(u, i, c);
        else if (left && m_same(c, *left) && upleft && m_same(c, *upleft))
            add_pixel(l, i, c);
        else if (m_join_diagonals && upleft && m_same(c, *upleft))
            add_pixel(ul, i, c);
        else
            new_cluster(i, c);
    }
    m_cursor = std::uint32_t(std::min<std::uint64_t>(std::uint64_t(m_cursor) + m_pixels_per_tick, 0xFFFFFFFFull));
    if (count > m_cursor)
        return;
    finish_clustering();
}

void BuilderImpl::finish_clustering()
{
    std::unordered_map<std::uint64_t, std::uint64_t> census;
    for (cluster::Cluster& c : m_clusters) {
        c.own_sum = c.sum;
        if (c.area() > 0)
            census[c.area()] += 1;
    }
    m_area_counts.assign(census.begin(), census.end());
    std::sort(m_area_counts.begin(), m_area_counts.end());
    if (m_merge_limit == 0) {
        for (std::uint32_t label = 0; label < m_clusters.size(); ++label)
            if (m_clusters[label].area() > 0)
                m_output_order.push_back(label);
        const auto key = [this](std::uint32_t label) {
            return std::uint64_t(m_clusters[label].area()) * 65535u + label;
        };
        std::sort(m_output_order.begin(), m_output_order.end(),
                  [&](std::uint32_t p, std::uint32_t q) { return key(p) < key(q); });
        m_stage = 3;
        return;
    }
    for (std::uint32_t label = 0; label < m_clusters.size(); ++label)
        if (m_clusters[label].area() > 0)
            m_labels_by_area[m_clusters[label].area()].push_back(label);
    m_stage = 2;
    m_cursor = 0;
}

void BuilderImpl::count_area(std::uint64_t area, std::int64_t change)
{
    auto at = std::lower_bound(
        m_area_counts.begin(), m_area_counts.end(), area,
        [](const std::pair<std::uint64_t, std::uint64_t>& entry, std::uint64_t a) { return entry.first < a; });
    if (at != m_area_counts.end() && at->first == area) {
        if (change < 0 && at->second > 0)
            at->second -= 1;
        else if (change > 0)
            at->second += 1;
    } else if (change > 0) {
        m_area_counts.insert(at, {area, 1});
    }
}

void BuilderImpl::merge_entry()
{
    if (m_cursor >= m_area_counts.size()) {
        m_stage = 3;
        m_cursor = 0;
        m_labels_by_area.clear();
        return;
    }
    const auto [area, count] = m_area_counts[m_cursor];
    if (count != 0) {
        // The clusters that reached this area, in label order; those that
        // have grown since are passed over (a merge never makes a cluster
        // smaller than the area at hand, nor creates one).
        std::vector<std::uint32_t> candidates;
        auto indexed = m_labels_by_area.find(area);
        if (indexed != m_labels_by_area.end()) {
            candidates = std::move(indexed->second);
            m_labels_by_area.erase(indexed);
        }
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        for (std::uint32_t j : candidates) {
            if (m_clusters[j].area() != area)
                continue;
            if (area > m_merge_limit) {
                m_output_order.push_back(j);
                continue;
            }
            const color::Color mean = m_clusters[j].sum.average();
            std::vector<NeighbourEntry> entries;
            for (std::uint32_t n : m_clusters[j].neighbours_internal(m_labels, m_width, m_height))
                entries.push_back({n, m_diff(mean, m_clusters[n].sum.average())});
            if (entries.empty()) {
                const bool last = m_cursor + 1 == m_area_counts.size();
                if (last || (m_discard_keyed && !m_keying_color.is_zero()))
                    m_output_order.push_back(j);
                continue;
            }
            std::stable_sort(entries.begin(), entries.end(), [](const NeighbourEntry& p, const NeighbourEntry& q) {
                return std::int64_t(p.distance) * 65535 + p.label < std::int64_t(q.distance) * 65535 + q.label;
            });
            const std::uint32_t target = entries.front().label;
            bool deepen = false;
            bool hollow = false;
            if (m_merge_limit == 0xFFFFFFFFu) {
                deepen = m_deepen(*this, m_clusters[j], entries);
                hollow = m_hollow(*this, m_clusters[j], entries);
                if (deepen)
                    m_output_order.push_back(j);
            } else {
                hollow = m_hollow(*this, m_clusters[j], entries);
            }
            count_area(m_clusters[target].area(), -1);
            merge_cluster_into(j, target, deepen, hollow);
            const std::uint64_t grown = m_clusters[target].area();
            count_area(grown, +1);
            m_labels_by_area[grown].push_back(target);
        }
    }
    m_cursor += 1;
    if (m_cursor == m_area_counts.size()) {
        m_stage = 3;
        m_cursor = 0;
        m_labels_by_area.clear();
    }
}

container::Clusters BuilderImpl::result() &&
{
    container::Clusters out;
    out.pixels = std::move(m_pixels);
    out.clusters = std::move(m_clusters);
    out.labels = std::move(m_labels);
    out.output_order = std::move(m_output_order);
    out.width = m_width;
    out.height = m_height;
    m_area_counts.clear();
    m_labels_by_area.clear();
    m_same = nullptr;
    m_diff = nullptr;
    m_deepen = nullptr;
    m_hollow = nullptr;
    return out;
}

}  // namespace hueloom::color_clusters::builder
