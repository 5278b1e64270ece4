#pragma once
// The result of a colour clustering run and its read-only view.

#include "hueloom/color_clusters/cluster.h"
#include "hueloom/image.h"
#include "hueloom/result.h"

#include <cstdint>
#include <vector>

namespace hueloom::color_clusters::container {

struct Clusters {
    // The picture's RGBA bytes.
    std::vector<std::uint8_t> pixels;
    // By label; label 0 holds the keyed pixels when they were kept.
    std::vector<cluster::Cluster> clusters;
    // One per pixel.
    std::vector<std::uint32_t> labels;
    // Labels in the order they were settled: small layers first, the
    // background last.
    std::vector<std::uint32_t> output_order;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Read-only access to a run's result; the result must outlive the view.
class ClustersView {
public:
    explicit ClustersView(const Clusters& result) : m_result(&result) {}

    const std::vector<std::uint8_t>& pixels() const { return m_result->pixels; }
    const std::vector<cluster::Cluster>& clusters() const { return m_result->clusters; }
    const std::vector<std::uint32_t>& labels() const { return m_result->labels; }
    const std::vector<std::uint32_t>& output_order() const { return m_result->output_order; }
    std::uint32_t width() const { return m_result->width; }
    std::uint32_t height() const { return m_result->height; }

    // The cluster of that label; refused past the end.
    Result<const cluster::Cluster*> get_cluster(std::uint32_t label) const;
    // A transparent black picture painted with each output cluster's own
    // colour, from the last output label to the first (so where two output
    // clusters share a pixel, the one nearer the start wins).
    Result<image::ColorImage> to_color_image() const;

private:
    const Clusters* m_result;
};

}  // namespace hueloom::color_clusters::container
