#pragma once
// Number text of the SVG documents this library writes. Numbers are written
// the way a default output stream writes a double (at most six significant
// digits, %g style: 12.5, 100, 1234.57, 1e+07), always with a "." as the
// decimal point, whatever locale the program or the C library runs under.

#include <charconv>
#include <string>

namespace photohandle {

inline void appendNumber(std::string& out, double value)
{
    char buffer[32];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 6);
    out.append(buffer, r.ptr);
}

inline void appendInteger(std::string& out, long long value)
{
    char buffer[24];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), value);
    out.append(buffer, r.ptr);
}

}  // namespace photohandle
