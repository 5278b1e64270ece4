#include "hueloom/path/compound.h"

#include "hueloom/clusters.h"

namespace hueloom::path::compound {

using point::PointF64;
using point::PointI32;

Result<std::pair<std::string, PointF64>> CompoundPath::to_svg_string(bool close, const PointF64& offset,
                                                                     std::optional<std::uint32_t> decimals) const
{
    if (paths.empty())
        return std::pair<std::string, PointF64>{std::string(), offset};
    PointF64 origin;
    std::visit(
        [&](const auto& element) {
            using T = std::decay_t<decltype(element)>;
            if constexpr (std::is_same_v<T, spline::Spline>) {
                if (!element.points.empty())
                    origin = element.points.front();
            } else {
                if (!element.path.empty())
                    origin = element.path.front().template to<double>();
            }
        },
        paths.front());
    std::string text;
    for (const CompoundPathElement& element : paths) {
        if (const auto* integer = std::get_if<paths::PathI32>(&element)) {
            text += integer->to_svg_string(close, (-origin).to<std::int32_t>(), decimals);
        } else if (const auto* real = std::get_if<paths::PathF64>(&element)) {
            text += real->to_svg_string(close, -origin, decimals);
        } else {
            Result<std::string> curves = std::get<spline::Spline>(element).to_svg_string(close, -origin, decimals);
            if (!curves)
                return curves.failure();
            text += curves.value();
        }
    }
    return std::pair<std::string, PointF64>{std::move(text), offset + origin};
}

Result<std::vector<std::pair<image::BinaryImage, PointI32>>> boundary_list(const image::BinaryImage& image)
{
    std::vector<std::pair<image::BinaryImage, PointI32>> list;
    list.emplace_back(image, PointI32{0, 0});
    Result<clusters::Clusters> clear = image.negative().to_clusters();
    if (!clear)
        return clear.failure();
    const std::int64_t w = std::int64_t(image.width());
    const std::int64_t h = std::int64_t(image.height());
    for (const clusters::Cluster& region : clear.value().clusters) {
        const image::PixelRect& r = region.rect;
        if (r.left == 0 || r.top == 0 || r.right == w || r.bottom == h)
            continue;
        for (const PointI32& p : region.points)
            list.front().first.set_pixel(std::size_t(p.x), std::size_t(p.y), true);
        list.emplace_back(region.to_binary_image(), PointI32{r.left, r.top});
    }
    return list;
}

}  // namespace hueloom::path::compound
