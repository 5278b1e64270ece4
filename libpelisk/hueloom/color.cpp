#include "hueloom/color.h"

namespace hueloom::color {

std::string Color::to_hex_string() const
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (std::uint8_t byte : {r, g, b}) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

}  // namespace hueloom::color
