// Colour keywords and colour texts of the SVG model.

#include "SVGGlobal.h"

#include <QStringList>

#include <cwchar>

namespace {

struct ColorKeyword {
    const wchar_t* name;
    const wchar_t* value;
};

// The SVG 1.1 colour keywords (the CSS3 extended colour keywords) with their
// standard values, all but "grey" (every other "grey"/"gray" pair is there).
const ColorKeyword kColorKeywords[] = {
    {L"aliceblue", L"rgb(240,248,255)"},
    {L"antiquewhite", L"rgb(250,235,215)"},
    {L"aqua", L"rgb(0,255,255)"},
    {L"aquamarine", L"rgb(127,255,212)"},
    {L"azure", L"rgb(240,255,255)"},
    {L"beige", L"rgb(245,245,220)"},
    {L"bisque", L"rgb(255,228,196)"},
    {L"black", L"rgb(0,0,0)"},
    {L"blanchedalmond", L"rgb(255,235,205)"},
    {L"blue", L"rgb(0,0,255)"},
    {L"blueviolet", L"rgb(138,43,226)"},
    {L"brown", L"rgb(165,42,42)"},
    {L"burlywood", L"rgb(222,184,135)"},
    {L"cadetblue", L"rgb(95,158,160)"},
    {L"chartreuse", L"rgb(127,255,0)"},
    {L"chocolate", L"rgb(210,105,30)"},
    {L"coral", L"rgb(255,127,80)"},
    {L"cornflowerblue", L"rgb(100,149,237)"},
    {L"cornsilk", L"rgb(255,248,220)"},
    {L"crimson", L"rgb(220,20,60)"},
    {L"cyan", L"rgb(0,255,255)"},
    {L"darkblue", L"rgb(0,0,139)"},
    {L"darkcyan", L"rgb(0,139,139)"},
    {L"darkgoldenrod", L"rgb(184,134,11)"},
    {L"darkgray", L"rgb(169,169,169)"},
    {L"darkgreen", L"rgb(0,100,0)"},
    {L"darkgrey", L"rgb(169,169,169)"},
    {L"darkkhaki", L"rgb(189,183,107)"},
    {L"darkmagenta", L"rgb(139,0,139)"},
    {L"darkolivegreen", L"rgb(85,107,47)"},
    {L"darkorange", L"rgb(255,140,0)"},
    {L"darkorchid", L"rgb(153,50,204)"},
    {L"darkred", L"rgb(139,0,0)"},
    {L"darksalmon", L"rgb(233,150,122)"},
    {L"darkseagreen", L"rgb(143,188,143)"},
    {L"darkslateblue", L"rgb(72,61,139)"},
    {L"darkslategray", L"rgb(47,79,79)"},
    {L"darkslategrey", L"rgb(47,79,79)"},
    {L"darkturquoise", L"rgb(0,206,209)"},
    {L"darkviolet", L"rgb(148,0,211)"},
    {L"deeppink", L"rgb(255,20,147)"},
    {L"deepskyblue", L"rgb(0,191,255)"},
    {L"dimgray", L"rgb(105,105,105)"},
    {L"dimgrey", L"rgb(105,105,105)"},
    {L"dodgerblue", L"rgb(30,144,255)"},
    {L"firebrick", L"rgb(178,34,34)"},
    {L"floralwhite", L"rgb(255,250,240)"},
    {L"forestgreen", L"rgb(34,139,34)"},
    {L"fuchsia", L"rgb(255,0,255)"},
    {L"gainsboro", L"rgb(220,220,220)"},
    {L"ghostwhite", L"rgb(248,248,255)"},
    {L"gold", L"rgb(255,215,0)"},
    {L"goldenrod", L"rgb(218,165,32)"},
    {L"gray", L"rgb(128,128,128)"},
    {L"green", L"rgb(0,128,0)"},
    {L"greenyellow", L"rgb(173,255,47)"},
    {L"honeydew", L"rgb(240,255,240)"},
    {L"hotpink", L"rgb(255,105,180)"},
    {L"indianred", L"rgb(205,92,92)"},
    {L"indigo", L"rgb(75,0,130)"},
    {L"ivory", L"rgb(255,255,240)"},
    {L"khaki", L"rgb(240,230,140)"},
    {L"lavender", L"rgb(230,230,250)"},
    {L"lavenderblush", L"rgb(255,240,245)"},
    {L"lawngreen", L"rgb(124,252,0)"},
    {L"lemonchiffon", L"rgb(255,250,205)"},
    {L"lightblue", L"rgb(173,216,230)"},
    {L"lightcoral", L"rgb(240,128,128)"},
    {L"lightcyan", L"rgb(224,255,255)"},
    {L"lightgoldenrodyellow", L"rgb(250,250,210)"},
    {L"lightgray", L"rgb(211,211,211)"},
    {L"lightgreen", L"rgb(144,238,144)"},
    {L"lightgrey", L"rgb(211,211,211)"},
    {L"lightpink", L"rgb(255,182,193)"},
    {L"lightsalmon", L"rgb(255,160,122)"},
    {L"lightseagreen", L"rgb(32,178,170)"},
    {L"lightskyblue", L"rgb(135,206,250)"},
    {L"lightslategray", L"rgb(119,136,153)"},
    {L"lightslategrey", L"rgb(119,136,153)"},
    {L"lightsteelblue", L"rgb(176,196,222)"},
    {L"lightyellow", L"rgb(255,255,224)"},
    {L"lime", L"rgb(0,255,0)"},
    {L"limegreen", L"rgb(50,205,50)"},
    {L"linen", L"rgb(250,240,230)"},
    {L"magenta", L"rgb(255,0,255)"},
    {L"maroon", L"rgb(128,0,0)"},
    {L"mediumaquamarine", L"rgb(102,205,170)"},
    {L"mediumblue", L"rgb(0,0,205)"},
    {L"mediumorchid", L"rgb(186,85,211)"},
    {L"mediumpurple", L"rgb(147,112,219)"},
    {L"mediumseagreen", L"rgb(60,179,113)"},
    {L"mediumslateblue", L"rgb(123,104,238)"},
    {L"mediumspringgreen", L"rgb(0,250,154)"},
    {L"mediumturquoise", L"rgb(72,209,204)"},
    {L"mediumvioletred", L"rgb(199,21,133)"},
    {L"midnightblue", L"rgb(25,25,112)"},
    {L"mintcream", L"rgb(245,255,250)"},
    {L"mistyrose", L"rgb(255,228,225)"},
    {L"moccasin", L"rgb(255,228,181)"},
    {L"navajowhite", L"rgb(255,222,173)"},
    {L"navy", L"rgb(0,0,128)"},
    {L"oldlace", L"rgb(253,245,230)"},
    {L"olive", L"rgb(128,128,0)"},
    {L"olivedrab", L"rgb(107,142,35)"},
    {L"orange", L"rgb(255,165,0)"},
    {L"orangered", L"rgb(255,69,0)"},
    {L"orchid", L"rgb(218,112,214)"},
    {L"palegoldenrod", L"rgb(238,232,170)"},
    {L"palegreen", L"rgb(152,251,152)"},
    {L"paleturquoise", L"rgb(175,238,238)"},
    {L"palevioletred", L"rgb(219,112,147)"},
    {L"papayawhip", L"rgb(255,239,213)"},
    {L"peachpuff", L"rgb(255,218,185)"},
    {L"peru", L"rgb(205,133,63)"},
    {L"pink", L"rgb(255,192,203)"},
    {L"plum", L"rgb(221,160,221)"},
    {L"powderblue", L"rgb(176,224,230)"},
    {L"purple", L"rgb(128,0,128)"},
    {L"red", L"rgb(255,0,0)"},
    {L"rosybrown", L"rgb(188,143,143)"},
    {L"royalblue", L"rgb(65,105,225)"},
    {L"saddlebrown", L"rgb(139,69,19)"},
    {L"salmon", L"rgb(250,128,114)"},
    {L"sandybrown", L"rgb(244,164,96)"},
    {L"seagreen", L"rgb(46,139,87)"},
    {L"seashell", L"rgb(255,245,238)"},
    {L"sienna", L"rgb(160,82,45)"},
    {L"silver", L"rgb(192,192,192)"},
    {L"skyblue", L"rgb(135,206,235)"},
    {L"slateblue", L"rgb(106,90,205)"},
    {L"slategray", L"rgb(112,128,144)"},
    {L"slategrey", L"rgb(112,128,144)"},
    {L"snow", L"rgb(255,250,250)"},
    {L"springgreen", L"rgb(0,255,127)"},
    {L"steelblue", L"rgb(70,130,180)"},
    {L"tan", L"rgb(210,180,140)"},
    {L"teal", L"rgb(0,128,128)"},
    {L"thistle", L"rgb(216,191,216)"},
    {L"tomato", L"rgb(255,99,71)"},
    {L"turquoise", L"rgb(64,224,208)"},
    {L"violet", L"rgb(238,130,238)"},
    {L"wheat", L"rgb(245,222,179)"},
    {L"white", L"rgb(255,255,255)"},
    {L"whitesmoke", L"rgb(245,245,245)"},
    {L"yellow", L"rgb(255,255,0)"},
    {L"yellowgreen", L"rgb(154,205,50)"},
};

bool startsWith(const std::wstring& text, const wchar_t* prefix)
{
    return text.compare(0, std::wcslen(prefix), prefix) == 0;
}

// Reads "#%x": a "#", optional white space and sign, an optional "0x", then
// hexadecimal digits. Only the low 32 bits of a longer number are kept.
bool scanHexColor(const std::wstring& text, unsigned int& value)
{
    size_t i = 0;
    const size_t n = text.size();
    if (i >= n || text[i] != L'#')
        return false;
    ++i;
    while (i < n && (text[i] == L' ' || (text[i] >= 9 && text[i] <= 13)))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == L'+' || text[i] == L'-')) {
        negative = text[i] == L'-';
        ++i;
    }
    auto hexDigit = [](wchar_t c) -> int {
        if (c >= L'0' && c <= L'9')
            return c - L'0';
        if (c >= L'a' && c <= L'f')
            return c - L'a' + 10;
        if (c >= L'A' && c <= L'F')
            return c - L'A' + 10;
        return -1;
    };
    if (i + 2 < n && text[i] == L'0' && (text[i + 1] == L'x' || text[i + 1] == L'X') && hexDigit(text[i + 2]) >= 0)
        i += 2;
    unsigned int result = 0;
    bool any = false;
    for (; i < n; ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0)
            break;
        result = (result << 4) | static_cast<unsigned int>(digit);
        any = true;
    }
    if (!any)
        return false;
    value = negative ? 0u - result : result;
    return true;
}

}  // namespace

void CSVGGlobal::InitColor()
{
    for (const ColorKeyword& keyword : kColorKeywords)
        m_colorMap.emplace(keyword.name, keyword.value);
}

std::wstring CSVGGlobal::GetColorByWord(const std::wstring& word) const
{
    const auto it = m_colorMap.find(word);
    return it == m_colorMap.end() ? std::wstring() : it->second;
}

int CSVGGlobal::GetColorType(const std::wstring& text) const
{
    if (text.empty())
        return 0;
    if (startsWith(text, L"url"))
        return 4;
    if (text[0] == L'#')
        return 1;
    if (text.size() >= 3 && (startsWith(text, L"rgb") || startsWith(text, L"RGB")))
        return 2;
    if (text.size() < 4)
        return 3;
    if (startsWith(text, L"none"))
        return 0;
    return 3;
}

unsigned int CSVGGlobal::StrToColor(const std::wstring& text) const
{
    // The forms nearly every design uses, "#rrggbb" and no colour at all,
    // answered without the general reading below (which gives the same).
    if (text.empty())
        return 0xFF000000u;
    if (text.size() == 7 && text[0] == L'#') {
        unsigned int number = 0;
        size_t i = 1;
        for (; i < 7; ++i) {
            const wchar_t c = text[i];
            unsigned int digit;
            if (c >= L'0' && c <= L'9')
                digit = static_cast<unsigned int>(c - L'0');
            else if (c >= L'a' && c <= L'f')
                digit = static_cast<unsigned int>(c - L'a' + 10);
            else if (c >= L'A' && c <= L'F')
                digit = static_cast<unsigned int>(c - L'A' + 10);
            else
                break;
            number = (number << 4) | digit;
        }
        if (i == 7)
            return 0xFF000000u | (number & 0xFF) << 16 | (number & 0xFF00) | (number >> 16 & 0xFF);
    }

    std::wstring work = text;
    if (GetColorType(text) == 3)
        work = GetColorByWord(text);

    if (startsWith(work, L"rgb") || startsWith(work, L"RGB")) {
        const QString q = QString::fromStdWString(work);
        const int open = q.indexOf(QLatin1Char('('));
        const int close = q.indexOf(QLatin1Char(')'));
        if (close - open <= 0)
            return 0;
        const QStringList parts = q.mid(open + 1, close - open - 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        int red = 0, green = 0, blue = 0;
        if (parts.size() == 3) {
            red = parts.at(0).toInt();
            green = parts.at(1).toInt();
            blue = parts.at(2).toInt();
        }
        return 0xFF000000u | (static_cast<unsigned int>(blue) & 0xFF) << 16
               | (static_cast<unsigned int>(green) & 0xFF) << 8 | (static_cast<unsigned int>(red) & 0xFF);
    }
    if (work == L"none")
        return 0;

    work = g_replace_all_distinct(work, L"$", L"#");
    if (work.size() == 4)
        work = std::wstring(L"#") + work[1] + work[1] + work[2] + work[2] + work[3] + work[3];

    unsigned int number = 0;
    if (!scanHexColor(work, number))
        number = 0;
    const unsigned int blue = number & 0xFF;
    const unsigned int green = (number >> 8) & 0xFF;
    const unsigned int red = (number >> 16) & 0xFF;
    return 0xFF000000u | blue << 16 | green << 8 | red;
}

QColor CSVGGlobal::StdToQColor(const std::wstring& text) const
{
    return SVGColorToQ(StrToColor(text));
}

QColor CSVGGlobal::StrToQColor(const QString& text) const
{
    return StdToQColor(text.toStdWString());
}

QColor CSVGGlobal::SVGColorToQ(unsigned int color) const
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

std::wstring CSVGGlobal::ColorToStr(unsigned int color) const
{
    static const wchar_t digits[] = L"0123456789ABCDEF";
    std::wstring out = L"#";
    for (int shift : {0, 8, 16}) {
        const unsigned int channel = (color >> shift) & 0xFF;
        out += digits[channel >> 4];
        out += digits[channel & 0xF];
    }
    return out;
}

std::wstring CSVGGlobal::QColorToStr(const QColor& color) const
{
    const unsigned int packed = static_cast<unsigned int>(color.red()) | static_cast<unsigned int>(color.green()) << 8
                                | static_cast<unsigned int>(color.blue()) << 16
                                | static_cast<unsigned int>(color.alpha()) << 24;
    return ColorToStr(packed);
}
