#include "SVGTextFormat.h"

#include "SVGNumbers.h"

#include <clocale>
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

std::wstring svgNumber(double value, int decimals)
{
    std::wstring text = svgFormat(L"%.*f", decimals, svgFinite(value));
    const size_t dot = text.find(L'.');
    if (dot != std::wstring::npos) {
        size_t end = text.size();
        while (end > dot + 1 && text[end - 1] == L'0')
            --end;
        if (end == dot + 1)
            end = dot;
        text.resize(end);
    }
    if (text == L"-0")
        text = L"0";
    return text;
}
