#include "hueloom/color_clusters/container.h"

#include <string>

namespace hueloom::color_clusters::container {

Result<const cluster::Cluster*> ClustersView::get_cluster(std::uint32_t label) const
{
    if (label >= m_result->clusters.size())
        return error("cluster label " + std::to_string(label) + " out of range");
    return &m_result->clusters[label];
}

Result<image::ColorImage> ClustersView::to_color_image() const
{
    Result<image::ColorImage> made = image::ColorImage::new_w_h(m_result->width, m_result->height);
    if (!made)
        return made;
    image::ColorImage& picture = made.value();
    const std::size_t count = std::size_t(m_result->width) * m_result->height;
    for (auto it = m_result->output_order.rbegin(); it != m_result->output_order.rend(); ++it) {
        Result<const cluster::Cluster*> found = get_cluster(*it);
        if (!found)
            return found.failure();
        const cluster::Cluster& c = *found.value();
        const color::Color own = c.own_sum.average();
        for (std::uint32_t index : c.pixels)
            if (index < count)
                picture.set_pixel_at(index, own);
    }
    return made;
}

}  // namespace hueloom::color_clusters::container
