// Vocabulary tables, numbers and text helpers of the SVG model.

#include "SVGGlobal.h"

#include "SVGNumbers.h"
#include "SVGTextFormat.h"

#include <QDateTime>
#include <QByteArray>
#include <QLocale>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>

CSVGGlobal global;

namespace {

const wchar_t* const kTagNames[CSVGGlobal::kTagCount] = {
    L"element_node",
    L"attribute_node",
    L"text_node",
    L"[CDATA[",
    L"entity_reference_node",
    L"entity_node",
    L"processing_instruction_node",
    L"comment_node",
    L"document_node",
    L"DOCTYPE",
    L"document_fragment_node",
    L"notation_node",
    L"a",
    L"altglyph",
    L"altglyphdef",
    L"altglyphitem",
    L"animate",
    L"animatecolor",
    L"animatemotion",
    L"animatetransform",
    L"circle",
    L"clipPath",
    L"color-profile",
    L"cursor",
    L"definition-src",
    L"defs",
    L"desc",
    L"ellipse",
    L"feblend",
    L"fecolormatrix",
    L"fecomponenttransfer",
    L"fecomposite",
    L"feconvolvematrix",
    L"fediffuselighting",
    L"fedisplacementmap",
    L"fedistantlight",
    L"feflood",
    L"fefunca",
    L"fefuncb",
    L"fefuncg",
    L"fefuncr",
    L"fegaussianblur",
    L"feimage",
    L"femerge",
    L"femergenode",
    L"femorphology",
    L"feoffset",
    L"fepointlight",
    L"fespecularlighting",
    L"fespotlight",
    L"fetile",
    L"feturbulence",
    L"filter",
    L"font",
    L"font-face",
    L"font-face-format",
    L"font-face-name",
    L"font-face-src",
    L"font-face-uri",
    L"foreignobject",
    L"g",
    L"glyph",
    L"glyphref",
    L"hkern",
    L"image",
    L"line",
    L"linearGradient",
    L"marker",
    L"mask",
    L"metadata",
    L"missing-glyph",
    L"mpath",
    L"path",
    L"pattern",
    L"polygon",
    L"polyline",
    L"radialGradient",
    L"rect",
    L"script",
    L"set",
    L"stop",
    L"style",
    L"svg",
    L"switch",
    L"symbol",
    L"text",
    L"textpath",
    L"title",
    L"tref",
    L"tspan",
    L"use",
    L"view",
    L"vkern",
    L"a:audio",
    L"textcontent",
    L"gtemp",
    L"vqlayout",
    L"merge",
    L"distort",
};

const wchar_t* const kAttrNames[CSVGGlobal::kFixedAttrCount] = {
    L"fill",
    L"fill-opacity",
    L"fill-rule",
    L"font-family",
    L"font-id",
    L"units-per-em",
    L"cap-height",
    L"x-height",
    L"accent",
    L"descent",
    L"font-size",
    L"font-size-adjust",
    L"font-stretch",
    L"font-style",
    L"font-variant",
    L"font-weight",
    L"text-decoration",
    L"text-anchor",
    L"letter-spacing",
    L"leading",
    L"opacity",
    L"stop-color",
    L"stop-opacity",
    L"style",
    L"stroke",
    L"stroke-dasharray",
    L"stroke-dashoffset",
    L"stroke-linecap",
    L"stroke-linejoin",
    L"stroke-miterlimit",
    L"stroke-opacity",
    L"stroke-width",
    L"visibility",
    L"display",
    L"writing-mode",
    L"class",
    L"filter",
    L"clip-path",
    L"x",
    L"y",
    L"dx",
    L"dy",
    L"width",
    L"height",
    L"rx",
    L"ry",
    L"x1",
    L"x2",
    L"y1",
    L"y2",
    L"cx",
    L"cy",
    L"r",
    L"points",
    L"d",
    L"horiz-adv-x",
    L"unicode",
    L"glyph-name",
    L"u1",
    L"g1",
    L"u2",
    L"g2",
    L"k",
    L"xmlns",
    L"xmlns:a",
    L"xmlns:xlink",
    L"fx",
    L"fy",
    L"offset",
    L"gradientUnits",
    L"xlink:href",
    L"href",
    L"id",
    L"layer-id",
    L"refX",
    L"refY",
    L"markerWidth",
    L"markerHeight",
    L"markerUnits",
    L"orient",
    L"patternContentUnits",
    L"transform",
    L"translate-transform",
    L"scale-transform",
    L"rotate-transform",
    L"gradientTransform",
    L"patternTransform",
    L"onload",
    L"viewBox",
    L"vqvisibility",
    L"name",
    L"child-checked",
    L"angle",
    L"rect-x",
    L"rect-y",
    L"rect-width",
    L"rect-height",
    L"color-name",
    L"font-name",
    L"json-font-id",
    L"pen-group-id",
    L"pen-color-id",
    L"ft-style",
    L"srcImage",
    L"distortType",
    L"distortValue",
    L"text-curvature",
    L"text-curvature-circle",
    L"ai-make",
    L"ai-style-id",
    L"offset-preview",
};

// Presentation attributes, read from an element's style map when it has
// one: the attribute names from the first through kLastLeadingStyleAttr,
// and these.
const wchar_t* const kLastLeadingStyleAttr = L"display";
const wchar_t* const kMoreStyleAttrNames[] = {
    L"class",
    L"clip-path",
    L"k",
    L"vqvisibility",
};

// Attributes whose change re-derives the distortion of the element.
const wchar_t* const kCustomAttrNames[] = {
    L"font-family", L"font-id", L"font-size",    L"font-style",  L"text-anchor",  L"letter-spacing", L"leading",
    L"visibility",  L"display", L"vqvisibility", L"distortType", L"distortValue", L"text-curvature",
};

// Only flags 0 to 254 are consulted.
bool flagSet(const int* flags, int index)
{
    return static_cast<unsigned int>(index) < 255u && flags[index] == 1;
}

int truncatedInt(double t)
{
    return static_cast<int>(t);
}

bool fitsInt(double t)
{
    return t >= static_cast<double>(INT_MIN) && t <= static_cast<double>(INT_MAX);
}

std::wstring fixedText(double value, int decimals)
{
    return svgFixed(value, decimals);
}

// The text "%d" gives, without the cost of a formatted print.
std::wstring intText(int value)
{
    char buffer[16];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::wstring(buffer, r.ptr);
}

// The fixed text of `value`, the value of a float, with 1 to 4 decimals,
// written to end at `end` and starting at the pointer answered (null where
// this does not apply). A float's value times 10^decimals is exact in a
// double, so rounding that product to the nearest integer, ties to even,
// gives the digits to_chars gives (it rounds the exact value the same way)
// without its general conversion; attributes and path data write
// thousands of such numbers. Written from the last digit on, the text
// needs no second copy.
template <typename Char>
Char* fixedOfFloatBefore(double value, int decimals, Char* end)
{
    static const double kScales[] = {1, 10, 100, 1000, 10000};
    if (decimals < 1 || decimals > 4 || !(std::fabs(value) < 1e12))
        return nullptr;
    // Rounded as nearbyint rounds in the default mode, without its library
    // call: a double from 2^52 on is an integer, and below that adding 2^52
    // rounds to the nearest integer, ties to even (the sum is exact again
    // once 2^52 is taken away; IEEE arithmetic keeps the two steps apart).
    constexpr double kIntegral = 4503599627370496.0;  // 2^52
    const double magnitude = std::fabs(value) * kScales[decimals];
    uint64_t scaled = magnitude >= kIntegral ? static_cast<uint64_t>(magnitude)
                                             : static_cast<uint64_t>((magnitude + kIntegral) - kIntegral);
    // The decimals, the point and at least one digit before it.
    Char* first = end;
    for (int i = 0; i < decimals; ++i) {
        *--first = static_cast<Char>('0' + scaled % 10);
        scaled /= 10;
    }
    *--first = '.';
    do {
        *--first = static_cast<Char>('0' + scaled % 10);
        scaled /= 10;
    } while (scaled != 0);
    if (std::signbit(value))
        *--first = '-';
    return first;
}

// The text to_chars gives for an int, ending at `end`; answers its start.
wchar_t* intDigitsBefore(int value, wchar_t* end)
{
    unsigned int magnitude = value < 0 ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
    wchar_t* first = end;
    do {
        *--first = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--first = L'-';
    return first;
}

// "%d" of the truncated value when the value is within 0.0001 of it, else
// the value with the given number of decimals. Integral values beyond the
// int range are written without decimals.
std::wstring formatFloat(float number, int decimals)
{
    const double value = svgFinite(static_cast<double>(number));
    const double t = std::trunc(static_cast<double>(value));
    if (std::fabs(value - t) <= 0.0001) {
        if (fitsInt(t))
            return intText(truncatedInt(t));
        return fixedText(t, 0);
    }
    char buffer[48];
    char* const end = buffer + sizeof buffer;
    if (const char* first = fixedOfFloatBefore(value, decimals, end))
        return std::wstring(first, static_cast<const char*>(end));
    return fixedText(value, decimals);
}

// formatFloat into `out`, without a text of its own: the digits are
// written as wide characters in place, the same as formatFloat's.
void formatFloatInto(float number, int decimals, std::wstring& out)
{
    const double value = svgFinite(static_cast<double>(number));
    const double t = std::trunc(static_cast<double>(value));
    wchar_t text[48];
    wchar_t* const end = text + sizeof text / sizeof text[0];
    wchar_t* first = nullptr;
    if (std::fabs(value - t) <= 0.0001) {
        if (fitsInt(t))
            first = intDigitsBefore(truncatedInt(t), end);
    } else {
        first = fixedOfFloatBefore(value, decimals, end);
    }
    if (!first) {
        out = formatFloat(number, decimals);
        return;
    }
    // Appended to the emptied text: assign would first see whether the
    // digits lie inside the text itself.
    out.clear();
    out.append(first, static_cast<size_t>(end - first));
}

}  // namespace

CSVGGlobal::CSVGGlobal()
{
    InitColor();
    InitTagNameMap();
    InitAttrNameMap();
    std::memset(whiteSpaceTable, 0, sizeof(whiteSpaceTable));
    whiteSpaceTable[9] = whiteSpaceTable[10] = whiteSpaceTable[13] = whiteSpaceTable[32] = 1;
    textScaleFactor = 1.0f;
}

CSVGGlobal::~CSVGGlobal() = default;

void CSVGGlobal::InitTagNameMap()
{
    m_tagNames.clear();
    for (const wchar_t* name : kTagNames)
        m_tagNames.emplace_back(name);
    for (int i = 0; i < static_cast<int>(m_tagNames.size()); ++i)
        m_tagHash.AddHash(m_tagNames[static_cast<size_t>(i)], i);
}

void CSVGGlobal::InitAttrNameMap()
{
    m_attrNames.clear();
    for (const wchar_t* name : kAttrNames)
        m_attrNames.emplace_back(name);
    for (int i = 0; i < static_cast<int>(m_attrNames.size()); ++i)
        m_attrHash.AddHash(m_attrNames[static_cast<size_t>(i)], i);
    InitStyleAttr();
    InitCustomAttr();
}

void CSVGGlobal::InitStyleAttr()
{
    std::memset(m_styleAttr, 0, sizeof(m_styleAttr));
    const auto mark = [this](const wchar_t* name) {
        const int index = m_attrHash.FindIndex(name);
        if (index >= 0 && index < 256)
            m_styleAttr[index] = 1;
    };
    for (const wchar_t* name : kAttrNames) {
        mark(name);
        if (std::wcscmp(name, kLastLeadingStyleAttr) == 0)
            break;
    }
    for (const wchar_t* name : kMoreStyleAttrNames)
        mark(name);
}

void CSVGGlobal::InitCustomAttr()
{
    std::memset(m_customAttr, 0, sizeof(m_customAttr));
    for (const wchar_t* name : kCustomAttrNames) {
        const int index = m_attrHash.FindIndex(name);
        if (index >= 0 && index < 256)
            m_customAttr[index] = 1;
    }
}

// ---- Vocabulary -----------------------------------------------------------

unsigned short CSVGGlobal::getIndexByTagName(const std::wstring& name) const
{
    const int index = m_tagHash.FindIndex(name);
    return index < 0 ? kUnknownTag : static_cast<unsigned short>(index);
}

const std::wstring* CSVGGlobal::tagNameText(int index, const std::wstring& name) const
{
    if (index < 0 || index >= static_cast<int>(m_tagNames.size()))
        return nullptr;
    const std::wstring& text = m_tagNames[static_cast<size_t>(index)];
    return text == name ? &text : nullptr;
}

std::wstring CSVGGlobal::getTagNameByIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_tagNames.size()))
        return std::wstring();
    return m_tagNames[static_cast<size_t>(index)];
}

int CSVGGlobal::getIndexByAttrName(const std::wstring& name)
{
    return getIndexByAttrName(name.data(), name.size());
}

int CSVGGlobal::getIndexByAttrName(const wchar_t* name, size_t length)
{
    const std::wstring_view key(name, length);
    {
        QReadLocker reader(&m_attrLock);
        const int index = m_attrHash.FindIndex(key);
        if (index >= 0)
            return index;
    }
    QWriteLocker writer(&m_attrLock);
    // Another thread may have added the name between the two locks.
    int index = m_attrHash.FindIndex(key);
    if (index >= 0)
        return index;
    const std::wstring copy(key);
    index = m_attrHash.GetNextIndex();
    m_attrHash.AddHash(copy, index);
    m_attrNames.push_back(copy);
    return index;
}

std::wstring CSVGGlobal::getAttrNameByIndex(int index) const
{
    QReadLocker reader(&m_attrLock);
    if (index < 0 || index >= static_cast<int>(m_attrNames.size()))
        return std::wstring();
    return m_attrNames[static_cast<size_t>(index)];
}

bool CSVGGlobal::appendAttrNameByIndex(std::wstring& out, int index) const
{
    if (index < 0)
        return false;
    // A name never changes once given: each thread keeps a copy of the
    // names it has written and takes the lock only for one it has not. An
    // index not given yet is not kept (it may be given later).
    struct Known {
        const CSVGGlobal* owner = nullptr;
        std::vector<std::wstring> names;
        std::vector<bool> given;
    };
    thread_local Known known;
    const size_t at = static_cast<size_t>(index);
    if (known.owner != this) {
        known.owner = this;
        known.names.clear();
        known.given.clear();
    }
    if (at >= known.given.size() || !known.given[at]) {
        QReadLocker reader(&m_attrLock);
        if (at >= m_attrNames.size())
            return false;
        if (at >= known.given.size()) {
            known.names.resize(at + 1);
            known.given.resize(at + 1);
        }
        known.names[at] = m_attrNames[at];
        known.given[at] = true;
    }
    const std::wstring& name = known.names[at];
    out += name;
    return !name.empty();
}

int CSVGGlobal::getAttrCount() const
{
    QReadLocker reader(&m_attrLock);
    return static_cast<int>(m_attrNames.size());
}

bool CSVGGlobal::IsCustomAttr(const std::wstring& name)
{
    return flagSet(m_customAttr, getIndexByAttrName(name));
}

// ---- Numbers ----------------------------------------------------------------

float CSVGGlobal::atof_3(const std::wstring& input) const
{
    return atof_3(input.data(), input.size());
}

float CSVGGlobal::atof_3(const wchar_t* text, size_t length) const
{
    // The number text ends at the first zero character (read in place).
    size_t n = 0;
    while (n < length && text[n] != L'\0')
        ++n;
    size_t i = 0;
    while (i < n && ISSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < n && text[i] == L'-') {
        negative = true;
        ++i;
    }

    // Digits accumulate in 64 bits and saturate at the top of the range.
    int64_t number = 0;
    auto addDigit = [&number](wchar_t c) {
        const int digit = c - L'0';
        if (number > (INT64_MAX - digit) / 10)
            number = INT64_MAX;
        else
            number = number * 10 + digit;
    };
    while (i < n && ISDigit(text[i]))
        addDigit(text[i++]);
    int64_t divisor = 1;
    if (i < n && text[i] == L'.') {
        ++i;
        for (int k = 0; k < 3 && i < n && ISDigit(text[i]); ++k) {
            addDigit(text[i++]);
            divisor *= 10;
        }
    }
    float value = static_cast<float>(number) / static_cast<float>(divisor);
    if (negative)
        value = -value;

    // Unit scan: skip to the first unit or exponent letter.
    for (; i < n; ++i) {
        const wchar_t c = text[i];
        const wchar_t next = i + 1 < n ? text[i + 1] : L'\0';
        switch (c) {
        case L'%': return value / 100;
        case L'c': return next == L'm' ? value * 28 : value;
        case L'i': return next == L'n' ? value * 96 : value;
        case L'p': return next == L't' ? value * textScaleFactor : value;
        case L'P':
        case L'm': return value;
        case L'e':
            if (next == L'm')
                return value * 16;
            break;
        case L'E':
            if (next == L'm')
                return value;
            break;
        default: continue;
        }
        // Exponent: the rest after the letter as a plain base-10 integer.
        bool ok = false;
        const int exponent = QString::fromWCharArray(text + i + 1, static_cast<int>(n - i - 1)).toInt(&ok, 10);
        if (!ok || exponent == 0 || value == 0.0f)
            return value;
        return static_cast<float>(static_cast<double>(value) * std::pow(10.0, exponent));
    }
    return value;
}

int CSVGGlobal::strtoi(const std::wstring& text) const
{
    return text.empty() ? 0 : svgToInt(atof_3(text));
}

std::wstring CSVGGlobal::ftostring(float value) const
{
    return formatFloat(value, 2);
}

void CSVGGlobal::ftostringInto(float value, std::wstring& out) const
{
    formatFloatInto(value, 2, out);
}

std::wstring CSVGGlobal::ftostring4(float value) const
{
    return formatFloat(value, 4);
}

std::wstring CSVGGlobal::itostring(int value) const
{
    return intText(value);
}

// ---- Text ---------------------------------------------------------------------

std::vector<std::wstring> CSVGGlobal::tokenize(const std::wstring& text, const std::wstring& delimiters) const
{
    std::vector<std::wstring> tokens;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = text.find_first_not_of(delimiters, pos);
        if (start == std::wstring::npos)
            break;
        size_t end = text.find_first_of(delimiters, start);
        if (end == std::wstring::npos)
            end = text.size();
        tokens.push_back(text.substr(start, end - start));
        pos = end;
    }
    return tokens;
}

std::wstring CSVGGlobal::g_replace_all_distinct(const std::wstring& text, const std::wstring& from,
                                                const std::wstring& to) const
{
    if (from.empty())
        return text;
    std::wstring result = text;
    size_t pos = 0;
    while ((pos = result.find(from, pos)) != std::wstring::npos) {
        result.replace(pos, from.size(), to);
        pos += to.size();
    }
    return result;
}

std::wstring CSVGGlobal::UrlStringGetId(const std::wstring& text) const
{
    std::wstring id = text;
    const size_t hash = id.find(L'#');
    if (hash != std::wstring::npos)
        id = id.substr(hash + 1);
    const size_t close = id.find(L')');
    if (close != std::wstring::npos)
        id = id.substr(0, close);
    return id;
}

std::wstring CSVGGlobal::MakeId()
{
    const int counter = ++m_idCounter;
    return QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("MMddhhmmss")).toStdWString()
           + ftostring(static_cast<float>(counter));
}

std::wstring CSVGGlobal::MakeRandStr()
{
    const int counter = ++m_idCounter;
    return QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy_MM_dd_hh_mm_ss_")).toStdWString()
           + ftostring(static_cast<float>(counter));
}

std::wstring CSVGGlobal::AddAttrTextValue(const std::wstring& name, float number, const std::wstring& text) const
{
    return text + L" " + name + L"=\"" + ftostring(number) + L"\"";
}

std::wstring CSVGGlobal::AddAttrTextValue(const std::wstring& name, const std::wstring& value,
                                          const std::wstring& text) const
{
    if (name.empty() || value.empty())
        return text;
    return text + L" " + name + L"=\"" + value + L"\"";
}

int CSVGGlobal::base64_decode(const char* input, int inputLength, unsigned char* output, int outputLength) const
{
    if (!input || !output || inputLength <= 0 || outputLength <= 0)
        return 0;
    auto decode = [](unsigned char c) -> int {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        if (c == '+')
            return 62;
        if (c == '/')
            return 63;
        return -1;
    };
    int written = 0;
    unsigned int group = 0;
    int counted = 0;
    int padding = 0;
    for (int i = 0; i < inputLength; ++i) {
        const unsigned char c = static_cast<unsigned char>(input[i]);
        if (c == '\n' || c == '\r' || c == ' ')
            continue;
        int value;
        if (c == '=') {
            value = 0;
            ++padding;
        } else {
            value = decode(c);
            if (value < 0)
                return 0;
        }
        group = (group << 6) | static_cast<unsigned int>(value);
        if (++counted == 4) {
            const int bytes = 3 - std::min(padding, 2);
            if (written + bytes > outputLength)
                return 0;
            output[written++] = static_cast<unsigned char>((group >> 16) & 0xFF);
            if (bytes > 1)
                output[written++] = static_cast<unsigned char>((group >> 8) & 0xFF);
            if (bytes > 2)
                output[written++] = static_cast<unsigned char>(group & 0xFF);
            group = 0;
            counted = 0;
            padding = 0;
        }
    }
    return written;
}

QString CSVGGlobal::GetCorrectUnicode(const QByteArray& bytes) const
{
    if (bytes.isNull())
        return QString();
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

namespace {

// Narrows the `n` units at `from` into `to`, unit by unit, and tells
// whether each made one UTF-16 unit (below 0x10000 and not a surrogate).
// The pass goes in blocks of eight units with no branch inside, which the
// compiler turns into a few vector steps.
bool narrowed(const wchar_t* from, size_t n, ushort* to)
{
    constexpr size_t kBlock = 8;
    const auto odd = [](wchar_t c) {
        const auto code = static_cast<quint32>(c);
        return (code >> 16) | static_cast<quint32>(code - 0xd800u < 0x800u);
    };
    quint32 anyOdd = 0;
    size_t i = 0;
    for (; i + kBlock <= n; i += kBlock)
        for (size_t k = 0; k < kBlock; ++k) {
            anyOdd |= odd(from[i + k]);
            to[i + k] = static_cast<ushort>(from[i + k]);
        }
    for (; i < n; ++i) {
        anyOdd |= odd(from[i]);
        to[i] = static_cast<ushort>(from[i]);
    }
    return anyOdd == 0;
}

}  // namespace

QString svgToQString(const std::wstring& text)
{
    if (text.empty()) {
        // What Qt's conversion gives for no characters, made once.
        static const QString none = QString::fromStdWString(std::wstring());
        return none;
    }
    // A text holding a unit that does not narrow goes through Qt's
    // conversion instead.
    QString out(static_cast<int>(text.size()), Qt::Uninitialized);
    if (!narrowed(text.data(), text.size(), reinterpret_cast<ushort*>(out.data())))
        return QString::fromStdWString(text);
    return out;
}

void appendSvgText(QString& out, const std::wstring& text)
{
    const int at = out.size();
    out.resize(at + static_cast<int>(text.size()));
    if (!narrowed(text.data(), text.size(), reinterpret_cast<ushort*>(out.data()) + at)) {
        out.truncate(at);
        out += QString::fromStdWString(text);
    }
}
