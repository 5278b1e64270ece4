#include "SVGElementEscape.h"

#include <QChar>

#include <algorithm>
#include <cwctype>
#include <cwchar>
#include <iterator>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace SVGEscape {

namespace {

// What each character an attribute escapes is written as.
const wchar_t* const kAttributeEntity[] = {L"&amp;", L"&lt;", L"&quot;"};
constexpr size_t kAttributeKinds = sizeof kAttributeEscaped / sizeof kAttributeEscaped[0];
static_assert(sizeof kAttributeEntity / sizeof kAttributeEntity[0] == kAttributeKinds, "an entity for each");

// Most values are short (colours, numbers, ids): one pass over one
// without a character to escape costs less than a search for each.
constexpr size_t kShortValue = 32;

// The characters below 64 an attribute value escapes or leaves out.
constexpr unsigned long long kNotPlainBits = kAttributeEscapedBits | (0xFFFFFFFFull & ~kAllowedControlBits);

// Whether an attribute value writes `c` as it stands.
constexpr bool plainCharacter(wchar_t c)
{
    const auto u = static_cast<unsigned long>(static_cast<char32_t>(c));
    return u < 64 ? ((kNotPlainBits >> u) & 1) == 0 : u < 0xD800 || allowedInXml(c);
}

// One pass over a short value.
inline bool plainShortValue(const wchar_t* value, size_t length)
{
    return std::all_of(value, value + length, [](wchar_t c) { return plainCharacter(c); });
}

// Whether every character of the `length` at `value` lies in the Basic
// Multilingual Plane below the surrogates, from the space on: the
// characters nearly every text holds alone. One pass without a branch per
// character, four at a time where the processor compares four at once
// (path data runs to megabytes).
bool allPlainRange(const wchar_t* value, size_t length)
{
    size_t i = 0;
#if defined(__SSE2__)
    static_assert(sizeof(wchar_t) == 4, "four characters in 16 bytes");
    const __m128i below = _mm_set1_epi32(0x20);
    const __m128i above = _mm_set1_epi32(0xD7FF);
    __m128i outside = _mm_setzero_si128();
    for (; i + 4 <= length; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(value + i));
        outside = _mm_or_si128(outside, _mm_or_si128(_mm_cmplt_epi32(v, below), _mm_cmpgt_epi32(v, above)));
    }
    if (_mm_movemask_epi8(outside) != 0)
        return false;
#endif
    unsigned rest = 0;
    for (; i < length; ++i)
        rest |= static_cast<unsigned>(static_cast<char32_t>(value[i])) - 0x20u >= 0xD800u - 0x20u;
    return rest == 0;
}

bool allAllowed(const wchar_t* value, size_t length)
{
    return allPlainRange(value, length)
           || std::all_of(value, value + length, [](wchar_t c) { return allowedInXml(c); });
}

// Where each character an attribute escapes comes next in a text (its end
// where none is left), and the nearest of them. A character is looked for
// again only once the writing passes it, so a text is searched a few times
// over at most, each search a quick one for one character.
class NextToEscape {
public:
    NextToEscape(const wchar_t* begin, const wchar_t* end) : m_end(end)
    {
        for (size_t k = 0; k < kAttributeKinds; ++k)
            m_next[k] = find(begin, k);
    }
    // The kind of the nearest one.
    size_t nearest() const
    {
        size_t k = 0;
        for (size_t other = 1; other < kAttributeKinds; ++other)
            if (m_next[other] < m_next[k])
                k = other;
        return k;
    }
    const wchar_t* at(size_t kind) const { return m_next[kind]; }
    // The next of `kind` after the one at `at(kind)`.
    void pass(size_t kind) { m_next[kind] = find(m_next[kind] + 1, kind); }

private:
    const wchar_t* find(const wchar_t* from, size_t kind) const
    {
        const wchar_t* found = std::wmemchr(from, kAttributeEscaped[kind], static_cast<size_t>(m_end - from));
        return found ? found : m_end;
    }

    const wchar_t* const m_end;
    const wchar_t* m_next[kAttributeKinds];
};

}  // namespace

std::wstring keptInXml(const std::wstring& value)
{
    if (allAllowed(value.data(), value.size()))
        return value;
    std::wstring out;
    out.reserve(value.size());
    std::copy_if(value.begin(), value.end(), std::back_inserter(out), [](wchar_t c) { return allowedInXml(c); });
    return out;
}

std::wstring attribute(const std::wstring& value)
{
    if (plainAttribute(value.data(), value.size()))
        return value;
    std::wstring out;
    out.reserve(value.size() + 16);
    appendAttribute(out, value);
    return out;
}

bool plainAttribute(const wchar_t* value, size_t length)
{
    if (length <= kShortValue)
        return plainShortValue(value, length);
    return std::none_of(std::begin(kAttributeEscaped), std::end(kAttributeEscaped),
                        [value, length](wchar_t c) { return std::wmemchr(value, c, length) != nullptr; })
           && allAllowed(value, length);
}

void appendAttribute(std::wstring& out, const std::wstring& value)
{
    if (value.size() <= kShortValue && plainShortValue(value.data(), value.size())) {
        out += value;
        return;
    }
    if (!allAllowed(value.data(), value.size())) {
        appendAttribute(out, keptInXml(value));
        return;
    }
    // Runs without a character to escape are appended in one piece.
    const wchar_t* from = value.data();
    const wchar_t* const end = from + value.size();
    NextToEscape next(from, end);
    while (true) {
        const size_t kind = next.nearest();
        const wchar_t* const at = next.at(kind);
        out.append(from, static_cast<size_t>(at - from));
        if (at == end)
            return;
        out += kAttributeEntity[kind];
        from = at + 1;
        next.pass(kind);
    }
}

std::wstring text(const std::wstring& value)
{
    if (allAllowed(value.data(), value.size())
        && std::none_of(value.begin(), value.end(), [](wchar_t c) { return c == L'&' || c == L'<' || c == L'>'; }))
        return value;
    std::wstring out;
    out.reserve(value.size() + 16);
    for (wchar_t c : value) {
        switch (c) {
        case L'&': out += L"&amp;"; break;
        case L'<': out += L"&lt;"; break;
        case L'>': out += L"&gt;"; break;
        default:
            if (allowedInXml(c))
                out += c;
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
        // A reference to a character XML does not allow names nothing a
        // document may hold: it reads as nothing, as the writer leaves it
        // out.
        if (allowedInXml(decoded))
            out += decoded;
        i = semi + 1;
    }
    return out;
}

namespace {

bool isBlankCharacter(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r';
}

// A character beyond ASCII as one of a name: a letter (`first`), or also a
// digit, a mark or a modifier (the rest), of Unicode 2.0 and without a
// compatibility form.
bool otherNameCharacter(char32_t c, bool first)
{
    if (c > 0xFFFF || c >= 0xF900 || c == 0xD7 || c == 0xF7)
        return false;
    const QChar q(static_cast<ushort>(c));
    if (q.unicodeVersion() > QChar::Unicode_2_0 || q.unicodeVersion() == QChar::Unicode_Unassigned)
        return false;
    const QChar::Decomposition form = q.decompositionTag();
    if (form != QChar::NoDecomposition && form != QChar::Canonical)
        return false;
    switch (q.category()) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Other:
    case QChar::Number_Letter: return true;
    case QChar::Letter_Modifier:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit: return !first;
    default: return c == 0xB7 && !first;
    }
}

bool nameCharacter(wchar_t c, bool first)
{
    const auto u = static_cast<char32_t>(c);
    if (u < 0x80) {
        if ((u >= L'a' && u <= L'z') || (u >= L'A' && u <= L'Z') || u == L'_')
            return true;
        return !first && ((u >= L'0' && u <= L'9') || u == L'-' || u == L'.');
    }
    return otherNameCharacter(u, first);
}

// A name without a colon.
bool isLocalName(const wchar_t* name, size_t length)
{
    if (length == 0 || !nameCharacter(name[0], true))
        return false;
    for (size_t i = 1; i < length; ++i)
        if (!nameCharacter(name[i], false))
            return false;
    return true;
}

// A name with at most one colon, between two names without one; its
// prefix's length (0 for none).
bool isQualifiedName(const wchar_t* name, size_t length, size_t& prefix)
{
    const wchar_t* colon = std::wmemchr(name, L':', length);
    if (!colon) {
        prefix = 0;
        return isLocalName(name, length);
    }
    prefix = static_cast<size_t>(colon - name);
    return isLocalName(name, prefix) && isLocalName(colon + 1, length - prefix - 1);
}

// `text` with every `from` replaced by `to`.
std::wstring replacedAll(std::wstring text, const wchar_t* from, const wchar_t* to)
{
    const size_t length = std::char_traits<wchar_t>::length(from);
    const size_t toLength = std::char_traits<wchar_t>::length(to);
    for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + toLength))
        text.replace(at, length, to);
    return text;
}

bool equals(const wchar_t* name, size_t length, const wchar_t* other)
{
    return std::char_traits<wchar_t>::length(other) == length && std::wmemcmp(name, other, length) == 0;
}

std::wstring keptComment(const std::wstring& markup)
{
    constexpr size_t kOpen = 4;   // "<!--"
    constexpr size_t kClose = 3;  // "-->"
    if (markup.size() < kOpen + kClose || markup.compare(markup.size() - kClose, kClose, L"-->") != 0)
        return std::wstring();
    std::wstring out = L"<!--";
    for (size_t i = kOpen; i < markup.size() - kClose; ++i) {
        const wchar_t c = markup[i];
        if (!allowedInXml(c))
            continue;
        if (c == L'-' && !out.empty() && out.back() == L'-' && out.size() > kOpen)
            out += L' ';
        out += c;
    }
    if (out.size() > kOpen && out.back() == L'-')
        out += L' ';
    out += L"-->";
    return out;
}

std::wstring keptInstruction(const std::wstring& markup)
{
    if (markup.size() < 4 || markup.compare(markup.size() - 2, 2, L"?>") != 0)
        return std::wstring();
    const wchar_t* target = markup.data() + 2;
    const wchar_t* const end = markup.data() + markup.size() - 2;
    const wchar_t* targetEnd = target;
    while (targetEnd < end && !isBlankCharacter(*targetEnd))
        ++targetEnd;
    const size_t length = static_cast<size_t>(targetEnd - target);
    const bool reserved = length == 3 && std::towlower(static_cast<wint_t>(target[0])) == L'x'
                          && std::towlower(static_cast<wint_t>(target[1])) == L'm'
                          && std::towlower(static_cast<wint_t>(target[2])) == L'l';
    if (reserved || !isLocalName(target, length))
        return std::wstring();
    return keptInXml(markup);
}

std::wstring keptDataSection(const std::wstring& markup)
{
    static const wchar_t kOpen[] = L"<![CDATA[";
    static const wchar_t kClose[] = L"]]>";
    const size_t open = std::char_traits<wchar_t>::length(kOpen);
    if (markup.compare(0, open, kOpen) != 0)
        return std::wstring();
    // What follows the section's end (blanks the style writer adds) is
    // characters; an end inside the section parts it in two.
    size_t close = markup.rfind(kClose);
    if (close == std::wstring::npos || close < open)
        close = markup.size();
    std::wstring out = kOpen;
    out += replacedAll(keptInXml(markup.substr(open, close - open)), kClose, L"]]]]><![CDATA[>");
    out += kClose;
    if (close + 3 < markup.size())
        out += text(markup.substr(close + 3));
    return out;
}

}  // namespace

bool isElementName(const wchar_t* name, size_t length)
{
    size_t prefix = 0;
    return isQualifiedName(name, length, prefix) && !(prefix > 0 && equals(name, prefix, L"xmlns"));
}

bool isAttributeName(const wchar_t* name, size_t length)
{
    size_t prefix = 0;
    return isQualifiedName(name, length, prefix) && !equals(name, length, L"xmlns:xml")
           && !equals(name, length, L"xmlns:xmlns");
}

const wchar_t* attributeNameBefore(const wchar_t* from, const wchar_t* eq, size_t& length)
{
    const wchar_t* end = eq;
    while (end > from && isBlankCharacter(end[-1]))
        --end;
    const wchar_t* start = end;
    while (start > from && !isBlankCharacter(start[-1]))
        --start;
    length = static_cast<size_t>(end - start);
    return isAttributeName(start, length) ? start : nullptr;
}

std::wstring keptMarkup(const std::wstring& markup)
{
    if (markup.compare(0, 4, L"<!--") == 0)
        return keptComment(markup);
    if (markup.compare(0, 2, L"<?") == 0)
        return keptInstruction(markup);
    if (markup.compare(0, 3, L"<![") == 0)
        return keptDataSection(markup);
    return std::wstring();
}

Namespace declaredNamespace(const wchar_t* p)
{
    static const std::wstring svg = L"http://www.w3.org/2000/svg";
    while (p && *p && *p != L'>') {
        if (*p == L'"' || *p == L'\'') {
            // A value (path data, a style text) may be long: its end is
            // looked for at once.
            const wchar_t* close = std::wcschr(p + 1, *p);
            if (!close)
                return Namespace::NotGiven;
            p = close + 1;
            continue;
        }
        // "xmlns" as a whole name, followed by "=" (a prefix's "xmlns:"
        // declares no default).
        const bool nameStart = p[-1] == L' ' || p[-1] == L'\t' || p[-1] == L'\n' || p[-1] == L'\r';
        if (nameStart && std::wcsncmp(p, L"xmlns", 5) == 0) {
            const wchar_t* q = p + 5;
            while (*q == L' ' || *q == L'\t' || *q == L'\n' || *q == L'\r')
                ++q;
            if (*q == L'=') {
                ++q;
                while (*q == L' ' || *q == L'\t' || *q == L'\n' || *q == L'\r')
                    ++q;
                if (*q != L'"' && *q != L'\'')
                    return Namespace::NotGiven;
                const wchar_t quote = *q++;
                const wchar_t* end = q;
                while (*end && *end != quote)
                    ++end;
                return std::wstring(q, end) == svg ? Namespace::Svg : Namespace::Other;
            }
        }
        ++p;
    }
    return Namespace::NotGiven;
}

}  // namespace SVGEscape
