#include "hueloom/shape.h"

namespace hueloom::shape::geometry {

bool Shape::is_boundary(const image::BinaryImage& image, std::int64_t x, std::int64_t y)
{
    return !image.get_pixel(x - 1, y) || !image.get_pixel(x + 1, y) || !image.get_pixel(x, y - 1)
           || !image.get_pixel(x, y + 1);
}

std::optional<point::PointI32> Shape::image_boundary_and_position_length(const image::BinaryImage& image)
{
    const std::size_t width = image.width();
    const std::vector<std::uint32_t>& words = image.words();
    const std::size_t count = width * image.height();
    for (std::size_t w = 0; w < words.size(); ++w) {
        std::uint32_t word = words[w];
        while (word != 0) {
            const unsigned bit = unsigned(__builtin_ctz(word));
            word &= word - 1;
            const std::size_t p = w * 32 + bit;
            if (p >= count)
                return std::nullopt;
            const std::int64_t x = std::int64_t(p % width);
            const std::int64_t y = std::int64_t(p / width);
            if (is_boundary(image, x, y))
                return point::PointI32{std::int32_t(x), std::int32_t(y)};
        }
    }
    return std::nullopt;
}

std::vector<point::PointI32> Shape::image_boundary_list_transpose(const image::BinaryImage& image)
{
    std::vector<point::PointI32> out;
    for (std::size_t y = 0; y < image.height(); ++y)
        for (std::size_t x = 0; x < image.width(); ++x)
            if (image.get_pixel_at(y * image.width() + x) && is_boundary(image, std::int64_t(x), std::int64_t(y)))
                out.push_back({std::int32_t(x), std::int32_t(y)});
    return out;
}

}  // namespace hueloom::shape::geometry
