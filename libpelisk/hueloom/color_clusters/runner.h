#pragma once
// One colour clustering run from its settings.

#include "hueloom/color.h"
#include "hueloom/color_clusters/builder.h"
#include "hueloom/color_clusters/container.h"
#include "hueloom/image.h"
#include "hueloom/result.h"

#include <cstddef>
#include <cstdint>

namespace hueloom::color_clusters {

struct ClusteringConfig {
    // Taken over by the run.
    image::ColorImage image;
    // A patch must have more pixels than this to be deepened; when non-zero
    // the perimeter check of the deepen test is on.
    std::size_t min_area = 0;
    // A patch must have fewer pixels than this to be deepened.
    std::size_t max_area = 0;
    // A deepened patch with at most this many neighbours is recorded as a
    // hole of its target.
    std::size_t hollow_max_neighbours = 0;
    // Larger clusters are never merged; 0 skips merging; 4294967295 turns
    // the deepen test on.
    std::uint32_t merge_limit = 0;
    // Pixels per tick of the clustering stage, at least 1.
    std::uint32_t pixels_per_tick = 25600;
    // Low bits dropped from each channel before comparing; below 8.
    std::int32_t is_same_color_a = 0;
    std::int32_t same_color_tolerance = 1;
    // Distance to the nearest neighbour above which a patch becomes a layer.
    std::int32_t deepen_threshold = 0;
    // Colour of keyed pixels; all zero means no keying.
    color::Color keying_color;
    bool join_diagonals = false;
    // Keyed pixels belong to no cluster (off: to cluster 0).
    bool discard_keyed = false;
};

namespace runner {

struct Runner {
    // Refuses an is_same_color_a of 8 or more and 0 pixels per tick.
    static Result<builder::Builder> builder(ClusteringConfig config);
    static Result<container::Clusters> run(ClusteringConfig config);
};

}  // namespace runner
}  // namespace hueloom::color_clusters
