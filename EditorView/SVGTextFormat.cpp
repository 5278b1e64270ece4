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

namespace {

// The integer of value * 10^decimals, rounded, where that rounding is
// beyond doubt (see below); false for every other value.
bool smallUnits(double value, int decimals, long long& rounded)
{
    static const double kScale[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6};
    if (decimals < 0 || decimals > 6)
        return false;
    const double scaled = value * kScale[decimals];
    // Below 2^31 the product is off by at most 2^-22 from the exact one.
    if (!(std::fabs(scaled) < 2147483648.0))
        return false;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;  // exact
    if (std::fabs(fraction - 0.5) < 1e-6)
        return false;
    rounded = static_cast<long long>(whole) + (fraction > 0.5 ? 1 : 0);
    return true;
}

// The text appendSvgNumber writes (trailing zeros of the decimals dropped,
// no "-0") or, with `fixed`, the one appendSvgFixed writes (all the
// decimals, and a minus before a negative value that rounds to zero),
// made from the rounded integer of value * 10^decimals where that rounding
// is beyond doubt: the product is small enough that its rounding error
// stays far below the distance to the next half. The text is written to
// end at `end` (kSmallNumberRoom characters before it are enough) and
// where it starts is returned; null (nothing written) for every other
// value, which takes the exact conversion. With `units`, the integer
// written (without its sign) is put there.
constexpr size_t kSmallNumberRoom = 16;

wchar_t* smallNumberText(wchar_t* const end, double value, int decimals, bool fixed = false, long long* units = nullptr)
{
    long long rounded = 0;
    if (!smallUnits(value, decimals, rounded))
        return nullptr;
    wchar_t* p = end;
    if (rounded == 0 && !fixed) {
        *--p = L'0';
        return p;
    }
    const bool negative = fixed ? std::signbit(value) : rounded < 0;
    // At most 2^31: the digits come from divisions by 10 of 32 bits.
    unsigned int n = static_cast<unsigned int>(rounded < 0 ? -rounded : rounded);
    if (units)
        *units = n;
    // The decimals, without their trailing zeros unless fixed.
    int digits = decimals;
    while (!fixed && digits > 0 && n % 10 == 0) {
        n /= 10;
        --digits;
    }
    // The digits are made from the last, two at a time where two are left.
    static const char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    const auto putDigits = [&p, &n](int count) {
        for (; count >= 2; count -= 2) {
            const char* pair = kPairs + 2 * (n % 100);
            n /= 100;
            *--p = static_cast<wchar_t>(pair[1]);
            *--p = static_cast<wchar_t>(pair[0]);
        }
        if (count > 0) {
            *--p = static_cast<wchar_t>(L'0' + n % 10);
            n /= 10;
        }
    };
    if (digits > 0) {
        putDigits(digits);
        *--p = L'.';
    }
    while (n >= 100)
        putDigits(2);
    if (n >= 10)
        putDigits(2);
    else
        putDigits(1);
    if (negative)
        *--p = L'-';
    return p;
}

// The same appended to `out`; false (nothing written) where the text is
// not made that way.
bool appendSmallNumber(std::wstring& out, double value, int decimals, bool fixed = false, long long* units = nullptr)
{
    wchar_t text[kSmallNumberRoom];
    wchar_t* const end = text + kSmallNumberRoom;
    const wchar_t* const begin = smallNumberText(end, value, decimals, fixed, units);
    if (!begin)
        return false;
    out.append(begin, static_cast<size_t>(end - begin));
    return true;
}

}  // namespace

void appendSvgNumber(std::wstring& out, double value, int decimals)
{
    if (appendSmallNumber(out, svgFinite(value), decimals))
        return;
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

void appendSvgPoint(std::wstring& out, double x, double y, int decimals)
{
    // Both texts in one piece where both are made from their rounded
    // integers, the second first from the end.
    wchar_t text[2 * kSmallNumberRoom + 1];
    wchar_t* const end = text + sizeof text / sizeof text[0];
    wchar_t* begin = smallNumberText(end, svgFinite(y), decimals);
    if (begin) {
        *--begin = L' ';
        begin = smallNumberText(begin, svgFinite(x), decimals);
    }
    if (begin) {
        out.append(begin, static_cast<size_t>(end - begin));
        return;
    }
    appendSvgNumber(out, x, decimals);
    out += L' ';
    appendSvgNumber(out, y, decimals);
}

bool takeSvgNumber(const wchar_t*& p, const wchar_t* end, double value, int decimals)
{
    // Most texts are read as what appendSmallNumber writes, beyond doubt:
    // a minus before a negative, the whole digits without a leading zero
    // (but "0"), up to `decimals` decimals after a point, the last not a
    // zero, the digits together an integer k (the sign left out) that is
    // value * 10^decimals rounded where that rounding is beyond doubt
    // (smallUnits; the text is then the one appendSmallNumber makes of k).
    // Every other text is compared with the text written.
    static const unsigned long long kUnits[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    long long rounded = 0;
    if (smallUnits(svgFinite(value), decimals, rounded)) {
        const wchar_t* q = p;
        const bool negative = q < end && *q == L'-';
        if (negative)
            ++q;
        unsigned long long units = 0;
        const auto readDigits = [&q, end, &units]() {
            const wchar_t* const first = q;
            for (; q < end; ++q) {
                const unsigned digit = static_cast<unsigned>(*q) - L'0';
                if (digit > 9)
                    break;
                units = units * 10 + digit;
            }
            return q - first;
        };
        const wchar_t* const whole = q;
        const std::ptrdiff_t wholeDigits = readDigits();
        std::ptrdiff_t read = 0;
        bool plain = wholeDigits > 0 && wholeDigits <= 10 && (*whole != L'0' || wholeDigits == 1);
        if (plain && q < end && *q == L'.') {
            ++q;
            read = readDigits();
            plain = read > 0 && read <= decimals && q[-1] != L'0';
        }
        if (plain) {
            units *= kUnits[decimals - read];
            const long long k = negative ? -static_cast<long long>(units) : static_cast<long long>(units);
            // k = 0 is written "0", without a minus.
            if ((units != 0 || !negative) && k == rounded) {
                p = q;
                return true;
            }
        }
    }
    std::wstring text;
    appendSvgNumber(text, value, decimals);
    if (static_cast<size_t>(end - p) < text.size() || std::wmemcmp(p, text.data(), text.size()) != 0)
        return false;
    p += text.size();
    return true;
}

std::wstring svgNumber(double value, int decimals)
{
    std::wstring text;
    appendSvgNumber(text, value, decimals);
    return text;
}

void appendSvgFixed(std::wstring& out, double value, int decimals)
{
    if (appendSmallNumber(out, value, decimals, true))
        return;
    char buffer[400];
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (r.ec != std::errc()) {
        out += svgFormat(L"%.*f", decimals, value);
        return;
    }
    out.append(static_cast<const char*>(buffer), static_cast<const char*>(r.ptr));
}

bool appendSvgFixedUnits(std::wstring& out, double value, int decimals, long long& units)
{
    if (appendSmallNumber(out, value, decimals, true, &units))
        return true;
    appendSvgFixed(out, value, decimals);
    return false;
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
