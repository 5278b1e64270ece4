#include "SVGElementEscape.h"

#include <algorithm>
#include <utility>

namespace SVGEscape {

namespace {

// The first character of `value` at or after `from` that an attribute
// escapes, or npos: one pass over the text, where find_first_of searches
// the set of three for every character.
size_t firstToEscape(const std::wstring& value, size_t from)
{
    const wchar_t* const begin = value.data();
    const wchar_t* const end = begin + value.size();
    for (const wchar_t* p = begin + from; p < end; ++p)
        if (*p == L'&' || *p == L'<' || *p == L'"')
            return static_cast<size_t>(p - begin);
    return std::wstring::npos;
}

}  // namespace

std::wstring attribute(const std::wstring& value)
{
    if (firstToEscape(value, 0) == std::wstring::npos)
        return value;
    std::wstring out;
    out.reserve(value.size() + 16);
    appendAttribute(out, value);
    return out;
}

void appendAttribute(std::wstring& out, const std::wstring& value)
{
    // Runs without a character to escape are appended in one piece.
    size_t from = 0;
    while (true) {
        const size_t at = firstToEscape(value, from);
        if (at == std::wstring::npos) {
            out.append(value, from, std::wstring::npos);
            return;
        }
        out.append(value, from, at - from);
        switch (value[at]) {
        case L'&': out += L"&amp;"; break;
        case L'<': out += L"&lt;"; break;
        default: out += L"&quot;"; break;
        }
        from = at + 1;
    }
}

std::wstring text(const std::wstring& value)
{
    if (std::none_of(value.begin(), value.end(), [](wchar_t c) { return c == L'&' || c == L'<' || c == L'>'; }))
        return value;
    std::wstring out;
    out.reserve(value.size() + 16);
    for (wchar_t c : value) {
        switch (c) {
        case L'&': out += L"&amp;"; break;
        case L'<': out += L"&lt;"; break;
        case L'>': out += L"&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

namespace {

// Value of a numeric reference body ("#65", "#x41"); -1 when malformed.
long numericReference(const std::wstring& body)
{
    if (body.size() < 2 || body[0] != L'#')
        return -1;
    size_t i = 1;
    int base = 10;
    if (body[1] == L'x' || body[1] == L'X') {
        base = 16;
        i = 2;
    }
    if (i >= body.size())
        return -1;
    long value = 0;
    for (; i < body.size(); ++i) {
        const wchar_t c = body[i];
        int digit;
        if (c >= L'0' && c <= L'9')
            digit = c - L'0';
        else if (base == 16 && c >= L'a' && c <= L'f')
            digit = c - L'a' + 10;
        else if (base == 16 && c >= L'A' && c <= L'F')
            digit = c - L'A' + 10;
        else
            return -1;
        value = value * base + digit;
        if (value > 0x10FFFF)
            return -1;
    }
    if (value == 0 || (value >= 0xD800 && value <= 0xDFFF))
        return -1;
    return value;
}

}  // namespace

std::wstring decode(std::wstring&& value)
{
    if (value.find(L'&') == std::wstring::npos)
        return std::move(value);
    return decode(static_cast<const std::wstring&>(value));
}

std::wstring decode(const std::wstring& value)
{
    if (value.find(L'&') == std::wstring::npos)
        return value;
    std::wstring out;
    out.reserve(value.size());
    size_t i = 0;
    while (i < value.size()) {
        const wchar_t c = value[i];
        if (c != L'&') {
            out += c;
            ++i;
            continue;
        }
        const size_t semi = value.find(L';', i + 1);
        // References are short; a far-away ";" belongs to other text.
        if (semi == std::wstring::npos || semi - i > 12) {
            out += c;
            ++i;
            continue;
        }
        const std::wstring body = value.substr(i + 1, semi - i - 1);
        wchar_t decoded = 0;
        if (body == L"amp")
            decoded = L'&';
        else if (body == L"lt")
            decoded = L'<';
        else if (body == L"gt")
            decoded = L'>';
        else if (body == L"quot")
            decoded = L'"';
        else if (body == L"apos")
            decoded = L'\'';
        else {
            const long code = numericReference(body);
            if (code > 0)
                decoded = static_cast<wchar_t>(code);
        }
        if (decoded == 0) {
            out += c;
            ++i;
            continue;
        }
        out += decoded;
        i = semi + 1;
    }
    return out;
}

}  // namespace SVGEscape
