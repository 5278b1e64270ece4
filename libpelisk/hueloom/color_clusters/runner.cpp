#include "hueloom/color_clusters/runner.h"

namespace hueloom::color_clusters::runner {

Result<builder::Builder> Runner::builder(ClusteringConfig config)
{
    if (config.is_same_color_a >= 8)
        return error("assertion failed: is_same_color_a < 8");
    if (config.pixels_per_tick == 0)
        return error("pixels_per_tick must be at least 1");
    return builder::Builder()
        .from(std::move(config.image))
        .merge_limit(config.merge_limit)
        .pixels_per_tick(config.pixels_per_tick)
        .keying_color(config.keying_color)
        .join_diagonals(config.join_diagonals)
        .discard_keyed(config.discard_keyed)
        .same(config.is_same_color_a, config.same_color_tolerance)
        .diff(&builder::color_distance)
        .deepen(config.min_area, config.max_area, config.deepen_threshold)
        .hollow(config.hollow_max_neighbours);
}

Result<container::Clusters> Runner::run(ClusteringConfig config)
{
    Result<builder::Builder> made = builder(std::move(config));
    if (!made)
        return made.failure();
    Result<builder::BuilderImpl> impl = builder::BuilderImpl::from(std::move(made).value());
    if (!impl)
        return impl.failure();
    builder::BuilderImpl& running = impl.value();
    while (!running.tick()) {
    }
    return std::move(running).result();
}

}  // namespace hueloom::color_clusters::runner
