#include "hueloom/point.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace hueloom::point {

namespace {

// A double needs at most 1074 decimals to be written exactly; more decimals
// only add zeros, which are trimmed anyway.
constexpr std::uint32_t kMostDecimals = 1100;

}  // namespace

std::string NumberFormat::number_format(std::int32_t value, std::optional<std::uint32_t>)
{
    char buffer[16];
    const auto done = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, done.ptr);
}

std::string NumberFormat::number_format(double value, std::optional<std::uint32_t> decimals)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value < 0 ? "-inf" : "inf");
    std::vector<char> buffer(1500);
    if (!decimals) {
        const auto done = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
        return std::string(buffer.data(), done.ptr);
    }
    const int places = int(std::min(*decimals, kMostDecimals));
    const auto done =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, places);
    std::string text(buffer.data(), done.ptr);
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    return text;
}

}  // namespace hueloom::point
