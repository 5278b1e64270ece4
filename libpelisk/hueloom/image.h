#pragma once
// Pictures of the tracer: ColorImage (8-bit RGBA, row-major) and BinaryImage
// (one bit per pixel, 32 pixels per word), with the half-open PixelRect they
// share with the clusters.
//
// Sizes are checked once, where a picture enters the tracer
// (ColorImage::from_rgba / new_w_h): a picture must have fewer than 2^32
// pixels and each side must fit a signed 32-bit coordinate, so every index and
// corner computed later fits its 32-bit type. Pictures derived from a checked
// one (patches, holes, cluster pictures) are never larger.

#include "hueloom/color.h"
#include "hueloom/result.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hueloom::clusters {
struct Clusters;
}

namespace hueloom::image {

// left and top inclusive, right and bottom exclusive. Empty when left == right
// and top == bottom.
struct PixelRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool is_empty() const { return left == right && top == bottom; }
    std::int32_t width() const { return right - left; }
    std::int32_t height() const { return bottom - top; }

    // Takes pixel (x, y) in: an empty rect becomes that pixel's rect,
    // otherwise each side moves out as far as the pixel needs.
    void add_point(std::int32_t x, std::int32_t y);
    // The union (smaller left and top, larger right and bottom); an empty
    // rect joined in changes nothing, joined into an empty rect it is copied.
    void merge(const PixelRect& other);

    friend bool operator==(const PixelRect& p, const PixelRect& q)
    {
        return p.left == q.left && p.top == q.top && p.right == q.right && p.bottom == q.bottom;
    }
    friend bool operator!=(const PixelRect& p, const PixelRect& q) { return !(p == q); }
};

class BinaryImage;

// Refuses sizes the tracer's 32-bit indices and coordinates cannot address.
Status check_picture_size(std::size_t width, std::size_t height);

class ColorImage {
public:
    ColorImage() = default;

    // A transparent black picture of that size.
    static Result<ColorImage> new_w_h(std::size_t width, std::size_t height);
    // Takes over 4 × width × height bytes r, g, b, a.
    static Result<ColorImage> from_rgba(std::vector<std::uint8_t> pixels, std::size_t width, std::size_t height);

    std::size_t width() const { return m_width; }
    std::size_t height() const { return m_height; }
    const std::vector<std::uint8_t>& pixels() const { return m_pixels; }
    std::vector<std::uint8_t> take_pixels() && { return std::move(m_pixels); }

    color::Color get_pixel(std::size_t x, std::size_t y) const { return get_pixel_at(x + y * m_width); }
    color::Color get_pixel_at(std::size_t index) const;
    void set_pixel(std::size_t x, std::size_t y, const color::Color& c) { set_pixel_at(x + y * m_width, c); }
    void set_pixel_at(std::size_t index, const color::Color& c);

    // Set exactly where the red byte is below 128.
    BinaryImage to_binary_image() const;

private:
    std::vector<std::uint8_t> m_pixels;
    std::size_t m_width = 0;
    std::size_t m_height = 0;
};

class BinaryImage {
public:
    BinaryImage() = default;

    // Every pixel clear. The size must be one of a checked picture or smaller.
    static BinaryImage new_w_h(std::size_t width, std::size_t height);

    std::size_t width() const { return m_width; }
    std::size_t height() const { return m_height; }
    const std::vector<std::uint32_t>& words() const { return m_words; }

    // Pixel (x, y) is bit y × width + x: bit p mod 32 of word p div 32.
    void set_pixel(std::size_t x, std::size_t y, bool value);
    // False outside the picture (negative, x ≥ width or y ≥ height).
    bool get_pixel(std::int64_t x, std::int64_t y) const;
    bool get_pixel_at(std::size_t bit) const { return (m_words[bit >> 5] >> (bit & 31)) & 1u; }

    // Every pixel inverted.
    BinaryImage negative() const;
    // Number of set pixels.
    std::size_t count_set() const;

    // The 4-connected patches of set pixels, in label order, and the rect of
    // every set pixel. Fails with "overflow" when a picture needs more than
    // 65534 patch labels at once.
    Result<clusters::Clusters> to_clusters() const;

private:
    std::vector<std::uint32_t> m_words;
    std::size_t m_width = 0;
    std::size_t m_height = 0;
};

}  // namespace hueloom::image
