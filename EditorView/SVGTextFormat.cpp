#include "SVGTextFormat.h"

#include "SVGNumbers.h"

#include <charconv>
#include <clocale>
#include <cstring>
#include <cmath>
#include <cstdarg>
#include <cwchar>
#include <locale.h>
#include <vector>

namespace {

// The "C" numeric conventions, made once for the process.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

std::wstring svgFormat(const wchar_t* format, ...)
{
    const locale_t c = cLocale();
    const locale_t previous = c ? uselocale(c) : static_cast<locale_t>(nullptr);

    std::vector<wchar_t> buffer(128);
    std::wstring result;
    while (true) {
        va_list args;
        va_start(args, format);
        const int written = std::vswprintf(buffer.data(), buffer.size(), format, args);
        va_end(args);
        if (written >= 0 && static_cast<size_t>(written) < buffer.size()) {
            result.assign(buffer.data(), static_cast<size_t>(written));
            break;
        }
        // vswprintf reports -1 both for a short buffer and for an encoding
        // error; give up at a size no number text can reach.
        if (buffer.size() >= (1u << 20))
            break;
        buffer.resize(buffer.size() * 2);
    }

    if (c)
        uselocale(previous);
    return result;
}

void appendSvgNumber(std::wstring& out, double value, int decimals)
{
    char buffer[400];
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer, svgFinite(value), std::chars_format::fixed, decimals);
    if (r.ec != std::errc()) {
        out += svgFormat(L"%.*f", decimals, svgFinite(value));
        return;
    }
    const char* end = r.ptr;
    const char* dot = static_cast<const char*>(std::memchr(buffer, '.', size_t(end - buffer)));
    if (dot) {
        while (end > dot + 1 && end[-1] == '0')
            --end;
        if (end == dot + 1)
            end = dot;
    }
    if (end - buffer == 2 && buffer[0] == '-' && buffer[1] == '0') {
        out += L'0';
        return;
    }
    out.append(static_cast<const char*>(buffer), end);
}

std::wstring svgNumber(double value, int decimals)
{
    std::wstring text;
    appendSvgNumber(text, value, decimals);
    return text;
}

std::wstring svgFixed(double value, int decimals)
{
    char buffer[400];
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (r.ec != std::errc())
        return svgFormat(L"%.*f", decimals, value);
    return std::wstring(buffer, r.ptr);
}
