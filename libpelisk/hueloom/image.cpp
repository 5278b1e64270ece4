#include "hueloom/image.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <limits>

namespace hueloom::image {

void PixelRect::add_point(std::int32_t x, std::int32_t y)
{
    if (is_empty()) {
        *this = PixelRect{x, y, x + 1, y + 1};
        return;
    }
    if (x < left)
        left = x;
    else if (x + 1 > right)
        right = x + 1;
    if (y < top)
        top = y;
    else if (y + 1 > bottom)
        bottom = y + 1;
}

void PixelRect::merge(const PixelRect& other)
{
    if (other.is_empty())
        return;
    if (is_empty()) {
        *this = other;
        return;
    }
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

Status check_picture_size(std::size_t width, std::size_t height)
{
    constexpr std::uint64_t side = std::numeric_limits<std::int32_t>::max();
    if (width > side || height > side)
        return error("picture too large: a side exceeds 2147483647 pixels");
    const std::uint64_t count = std::uint64_t(width) * std::uint64_t(height);
    if (count > std::numeric_limits<std::uint32_t>::max())
        return error("picture too large: 4294967296 pixels or more");
    if (count > std::numeric_limits<std::size_t>::max() / 4)
        return error("picture too large for memory");
    return Done{};
}

Result<ColorImage> ColorImage::new_w_h(std::size_t width, std::size_t height)
{
    const Status size = check_picture_size(width, height);
    if (!size)
        return size.failure();
    return from_rgba(std::vector<std::uint8_t>(width * height * 4, 0), width, height);
}

Result<ColorImage> ColorImage::from_rgba(std::vector<std::uint8_t> pixels, std::size_t width, std::size_t height)
{
    const Status size = check_picture_size(width, height);
    if (!size)
        return size.failure();
    if (pixels.size() != width * height * 4)
        return error("pixel data does not match the picture size");
    ColorImage image;
    image.m_pixels = std::move(pixels);
    image.m_width = width;
    image.m_height = height;
    return image;
}

color::Color ColorImage::get_pixel_at(std::size_t index) const
{
    const std::uint8_t* p = m_pixels.data() + index * 4;
    return color::Color{p[0], p[1], p[2], p[3]};
}

void ColorImage::set_pixel_at(std::size_t index, const color::Color& c)
{
    std::uint8_t* p = m_pixels.data() + index * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

BinaryImage ColorImage::to_binary_image() const
{
    BinaryImage out = BinaryImage::new_w_h(m_width, m_height);
    for (std::size_t y = 0; y < m_height; ++y)
        for (std::size_t x = 0; x < m_width; ++x)
            if (m_pixels[(x + y * m_width) * 4] < 128)
                out.set_pixel(x, y, true);
    return out;
}

BinaryImage BinaryImage::new_w_h(std::size_t width, std::size_t height)
{
    BinaryImage image;
    image.m_width = width;
    image.m_height = height;
    image.m_words.assign((width * height + 31) / 32, 0u);
    return image;
}

void BinaryImage::set_pixel(std::size_t x, std::size_t y, bool value)
{
    const std::size_t bit = y * m_width + x;
    const std::uint32_t mask = 1u << (bit & 31);
    if (value)
        m_words[bit >> 5] |= mask;
    else
        m_words[bit >> 5] &= ~mask;
}

bool BinaryImage::get_pixel(std::int64_t x, std::int64_t y) const
{
    if (x < 0 || y < 0 || std::uint64_t(x) >= m_width || std::uint64_t(y) >= m_height)
        return false;
    return get_pixel_at(std::size_t(y) * m_width + std::size_t(x));
}

BinaryImage BinaryImage::negative() const
{
    BinaryImage out = *this;
    for (std::uint32_t& word : out.m_words)
        word = ~word;
    // Bits past the last pixel stay clear, so counting and comparing words
    // sees only pixels.
    const std::size_t used = (m_width * m_height) & 31;
    if (used != 0 && !out.m_words.empty())
        out.m_words.back() &= (1u << used) - 1u;
    return out;
}

std::size_t BinaryImage::count_set() const
{
    std::size_t count = 0;
    for (std::uint32_t word : m_words)
        count += std::bitset<32>(word).count();
    return count;
}

}  // namespace hueloom::image
