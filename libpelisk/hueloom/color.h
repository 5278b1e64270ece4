#pragma once
// Colours of the tracer: four bytes, red, green, blue, alpha.

#include <cstdint>
#include <string>

namespace hueloom::color {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // "#RRGGBB": upper-case hexadecimal, zero-padded, alpha left out.
    std::string to_hex_string() const;

    // Transparent black, which the colour clustering reads as "no keying".
    bool is_zero() const { return r == 0 && g == 0 && b == 0 && a == 0; }

    friend bool operator==(const Color& x, const Color& y)
    {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend bool operator!=(const Color& x, const Color& y) { return !(x == y); }
};

}  // namespace hueloom::color
