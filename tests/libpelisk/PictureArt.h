#pragma once
// Small pictures for the tracer tests, drawn as rows of characters.

#include "hueloom/color.h"
#include "hueloom/image.h"

#include <QMap>
#include <QStringList>

namespace pictureart {

// '#' is a set pixel, anything else clear.
inline hueloom::image::BinaryImage binary(const QStringList& rows)
{
    const int width = rows.isEmpty() ? 0 : rows.first().size();
    auto image = hueloom::image::BinaryImage::new_w_h(std::size_t(width), std::size_t(rows.size()));
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < width; ++x)
            if (rows[y][x] == QLatin1Char('#'))
                image.set_pixel(std::size_t(x), std::size_t(y), true);
    return image;
}

inline hueloom::color::Color rgb(int r, int g, int b, int a = 255)
{
    return hueloom::color::Color{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), std::uint8_t(a)};
}

// Each character is looked up in the palette.
inline hueloom::image::ColorImage colors(const QStringList& rows, const QMap<QChar, hueloom::color::Color>& palette)
{
    const int width = rows.isEmpty() ? 0 : rows.first().size();
    auto image = hueloom::image::ColorImage::new_w_h(std::size_t(width), std::size_t(rows.size())).value();
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < width; ++x)
            image.set_pixel(std::size_t(x), std::size_t(y), palette.value(rows[y][x]));
    return image;
}

// A w × h picture of one colour with a filled rectangle of another.
inline hueloom::image::ColorImage squareOn(int w, int h, hueloom::color::Color background, int left, int top, int right,
                                           int bottom, hueloom::color::Color fill)
{
    auto image = hueloom::image::ColorImage::new_w_h(std::size_t(w), std::size_t(h)).value();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            image.set_pixel(std::size_t(x), std::size_t(y), inside ? fill : background);
        }
    return image;
}

}  // namespace pictureart
