// Resolving the structure of a freshly read SVG file before its elements are
// turned into the canvas form: lengths in units become user units; a
// switch keeps the first child that applies; links, nested svg elements
// and switches become groups (a nested svg's viewport as the group's
// transform); use elements become copies of what they show, with the use's
// position, transform, viewport and styles; symbols leave the drawing;
// clip paths are applied to the outlines they clip (texts are marked and
// clipped once laid out); texts take the font
// size, anchor and letter spacing they inherit; leaves take the visibility
// they inherit.

#include "SVGDocument.h"
#include "SVGImportRules.h"

#include "SVGElement/SVGElementShape.h"
#include "SVGElementPath.h"
#include "SVGElementStyle.h"
#include "SVGElementStyleClass.h"
#include "SVGElementText.h"
#include "SVGElementTspan.h"
#include "SVGGlobal.h"
#include "SVGMatrix.h"
#include "SVGNumbers.h"
#include "SVGTextFormat.h"
#include "SVGTextProperties.h"
#include "SVGUnits.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QLocale>
#include <QPainterPath>
#include <QPolygonF>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>
#include <cstdint>
#include <cwctype>
#include <functional>
#include <iterator>
#include <memory>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

using svgunits::Axis;

namespace {

// Uses inside what a use shows are followed this deep at most.
constexpr int kMaxUseDepth = 16;
// Internal attribute of a group made from a viewport (a nested svg, or a
// symbol or svg shown by a use): the viewport rectangle in the group's own
// coordinates, which clips its content.
const wchar_t* const kViewportClip = L"viewport-clip";

inline bool isQtSpace(wchar_t c)
{
    // Most characters read are printable ASCII, which holds no space but
    // the blank.
    if (c > L' ' && c < 0x7F)
        return false;
    return static_cast<unsigned long>(c) < 0x10000 && QChar(static_cast<char16_t>(c)).isSpace();
}

// The part [from, to) of the text without the white space (as Qt tells it)
// at its ends, as its start and length.
inline std::pair<size_t, size_t> trimmedRange(const std::wstring& s, size_t from, size_t to)
{
    while (from < to && isQtSpace(s[from]))
        ++from;
    while (to > from && isQtSpace(s[to - 1]))
        --to;
    return {from, to - from};
}

std::wstring trimmed(const std::wstring& s)
{
    const auto [from, length] = trimmedRange(s, 0, s.size());
    return s.substr(from, length);
}

// Vocabulary indices of the names this pass reads most.
int indexOf(const wchar_t* name)
{
    return global.getIndexByAttrName(name);
}

QTransform transformOf(CSVGElement* e)
{
    static const int transform = indexOf(L"transform");
    const std::wstring& text = e->attributeAt(transform);
    if (text.empty())
        return QTransform();
    CSVGMatrix m;
    m.setText(text);
    return global.SVGMatrixToQTransform(m);
}

void setTransform(CSVGElement* e, const QTransform& t)
{
    if (t.isIdentity())
        e->RemoveAttrByName({L"transform"});
    else
        e->setAttribute(L"transform", global.QTransformToSVGMatrix(t).getText(), false);
}

// ---- Style texts ----------------------------------------------------------------

struct Declaration {
    std::wstring name;
    std::wstring value;
};

// What the import met in the paint of the text it reads on this thread
// (style texts as they are read, paint attributes in canonicalPaints):
// "context-fill" or "context-stroke" (what no use gives a context to paints
// nothing), "currentColor", a paint server's name.
thread_local bool t_contextPaint = false;
thread_local bool t_currentColor = false;
thread_local bool t_paintNamed = false;

bool isContextPaint(const std::wstring& value)
{
    const size_t start = value.find_first_not_of(L" \t\r\n");
    return start != std::wstring::npos && value.compare(start, 8, L"context-") == 0;
}

bool isCurrentColor(const std::wstring& value)
{
    const QString v = QString::fromStdWString(value).trimmed();
    return v.compare(QLatin1String("currentColor"), Qt::CaseInsensitive) == 0;
}

// Whether a value may hold "currentColor" (of any case).
bool mayNameCurrentColor(const std::wstring& value)
{
    return value.find(L"urrent") != std::wstring::npos || value.find(L"URRENT") != std::wstring::npos;
}

// Notes a context paint or "currentColor" among the paint values
// [from, to): both start with a "c" (most paint does not, and is not read
// further).
void notePaintWordsFrom(const wchar_t* from, const wchar_t* to)
{
    while (from < to && isQtSpace(*from))
        ++from;
    if (from == to || (*from != L'c' && *from != L'C'))
        return;
    const std::wstring value(from, to);
    t_contextPaint = t_contextPaint || isContextPaint(value);
    t_currentColor = t_currentColor || isCurrentColor(value);
}

inline void notePaintWords(const wchar_t* from, const wchar_t* to)
{
    if (from != to && (*from == L'c' || *from == L'C' || isQtSpace(*from)))
        notePaintWordsFrom(from, to);
}

// The declarations of a style text: its non-empty parts between semicolons
// that hold a colon after their first character, as name (before the
// colon) and value without the white space at their ends (Qt's notion of
// it). They are read in one walk over the text and kept as places in a copy
// of it: the passes ask an element for one property after another (its
// transform, its lengths, its font size), and the text read last is kept
// with them (per thread: a worker imports too). Names and values are
// compared in place; reading another text reuses the room of the last one.
class StyleReading {
public:
    struct Place {
        size_t name;
        size_t nameLength;
        size_t value;
        size_t valueLength;
    };

    static const StyleReading& of(const std::wstring& style)
    {
        StyleReading& last = kept();
        if (style != last.m_text)
            last.read(style);
        return last;
    }
    // Forgets the text read last: the next one is read (and its paint
    // noted) whatever it is.
    static void forget()
    {
        kept().m_text = L";";
        kept().m_places.clear();
    }

    const std::vector<Place>& declarations() const { return m_places; }
    std::wstring_view nameOf(const Place& p) const { return std::wstring_view(m_text).substr(p.name, p.nameLength); }
    std::wstring_view valueOf(const Place& p) const { return std::wstring_view(m_text).substr(p.value, p.valueLength); }
    // The first value given to `name` that is not empty (empty when none
    // is), and whether any declaration names it.
    std::wstring_view declared(std::wstring_view name) const
    {
        for (const Place& p : m_places)
            if (p.valueLength > 0 && nameOf(p) == name)
                return valueOf(p);
        return {};
    }
    bool names(std::wstring_view name) const
    {
        for (const Place& p : m_places)
            if (nameOf(p) == name)
                return true;
        return false;
    }
    // Whether "font" stands anywhere in the text (a value included).
    bool holdsFont() const { return m_holdsFont; }
    // Which of the properties the passes ask every element for (bit k for
    // kNamed[k]) the text declares with a value, as declared() tells.
    static constexpr std::wstring_view kNamed[] = {L"visibility", L"clip-path", L"font-size"};
    quint32 namedBits() const { return m_named; }

private:
    void read(const std::wstring& style)
    {
        m_text = style;
        m_places.clear();
        m_holdsFont = m_text.find(L"font") != std::wstring::npos;
        const size_t n = m_text.size();
        const wchar_t* t = m_text.data();
        // The parts between semicolons; a part is a declaration when its
        // first colon comes after its first character.
        for (size_t at = 0; at < n;) {
            const wchar_t* semicolon = std::wmemchr(t + at, L';', n - at);
            const size_t end = semicolon ? static_cast<size_t>(semicolon - t) : n;
            const wchar_t* colon = std::wmemchr(t + at, L':', end - at);
            if (colon && colon > t + at)
                m_places.push_back(place(at, static_cast<size_t>(colon - t), end));
            at = end + 1;
        }
        // The names asked for are of a few lengths: the others are passed
        // over without a look at their letters.
        constexpr auto lengths = [] {
            std::pair<size_t, size_t> out{kNamed[0].size(), kNamed[0].size()};
            for (const std::wstring_view name : kNamed) {
                out.first = std::min(out.first, name.size());
                out.second = std::max(out.second, name.size());
            }
            return out;
        }();
        m_named = 0;
        for (const Place& p : m_places) {
            // The values hold no blanks at their ends.
            if (p.valueLength > 0 && (t[p.value] == L'c' || t[p.value] == L'C'))
                notePaintWordsFrom(t + p.value, t + p.value + p.valueLength);
            if (p.valueLength == 0 || p.nameLength < lengths.first || p.nameLength > lengths.second)
                continue;
            const std::wstring_view name = nameOf(p);
            for (size_t k = 0; k < std::size(kNamed); ++k)
                if (name == kNamed[k])
                    m_named |= quint32(1) << k;
        }
    }
    // The name [start, colon) and the value (colon, end) without the white
    // space at their ends.
    Place place(size_t start, size_t colon, size_t end) const
    {
        const auto name = trimmedRange(m_text, start, colon);
        const auto value = trimmedRange(m_text, colon + 1, end);
        return {name.first, name.second, value.first, value.second};
    }

    static StyleReading& kept()
    {
        thread_local StyleReading last;
        return last;
    }

    std::wstring m_text;
    std::vector<Place> m_places;
    bool m_holdsFont = false;
    quint32 m_named = 0;
};

// The declarations of a style text as names and values of their own.
std::vector<Declaration> parseStyle(const std::wstring& style)
{
    const StyleReading& reading = StyleReading::of(style);
    std::vector<Declaration> out;
    out.reserve(reading.declarations().size());
    for (const StyleReading::Place& d : reading.declarations())
        out.push_back({std::wstring(reading.nameOf(d)), std::wstring(reading.valueOf(d))});
    return out;
}

std::wstring styleText(const std::vector<Declaration>& declarations)
{
    std::wstring out;
    for (const Declaration& d : declarations)
        out += d.name + L":" + d.value + L";";
    return out;
}

// What getAttribute answers for the name of vocabulary index `index`, read
// in place.
const std::wstring& ownValue(CSVGElement* e, int index)
{
    return e->IsStyleable() ? e->attributeAt(index) : e->storedAttributes().valueRef(index);
}

// The bit of StyleReading::namedBits for vocabulary index `index`, or 0.
quint32 namedBit(int index)
{
    static const auto indices = [] {
        std::array<int, std::size(StyleReading::kNamed)> out{};
        for (size_t k = 0; k < out.size(); ++k)
            out[k] = global.getIndexByAttrName(std::wstring(StyleReading::kNamed[k]));
        return out;
    }();
    for (size_t k = 0; k < indices.size(); ++k)
        if (index == indices[k])
            return quint32(1) << k;
    return 0;
}

// Notes with a styled element which of those properties its style text
// declares, while the text is the one read last.
void noteNamedProperties(CSVGElement* e, const std::wstring& style)
{
    if (e->IsStyleable())
        static_cast<CSVGElementStyleable*>(e)->noteStyleText(style.empty() ? 0 : StyleReading::of(style).namedBits());
}

// Whether the style text of `e` may give the property of vocabulary index
// `index` a value: not where the element keeps a note of its text that
// tells it does not (the text itself is then not looked at).
bool mayDeclare(CSVGElement* e, int index)
{
    quint32 noted = 0;
    if (const quint32 bit = namedBit(index);
        bit && e->IsStyleable() && static_cast<CSVGElementStyleable*>(e)->styleTextNote(noted))
        return (noted & bit) != 0;
    return true;
}

// What the element itself says about a presentation property: its "style"
// text first, then its class rules, then the attribute. The 12pt a new text
// starts with is not something the file said. `index` is the vocabulary
// index of `name`.
std::wstring specifiedValue(CSVGDocument* doc, CSVGElement* e, const std::wstring& name, int index)
{
    static const int style = indexOf(L"style");
    static const int classIndex = indexOf(L"class");
    // A style text that does not hold the name declares nothing of it, and
    // is not read.
    if (mayDeclare(e, index)) {
        const std::wstring& styleText = e->attributeAt(style);
        if (styleText.find(name) != std::wstring::npos)
            if (const std::wstring_view value = StyleReading::of(styleText).declared(name); !value.empty())
                return std::wstring(value);
    }
    const std::wstring& classes = e->attributeAt(classIndex);
    if (!classes.empty() && doc) {
        for (const QString& c : QString::fromStdWString(classes).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (CSVGElementStyleClass* rule = doc->getClassByName(c.toStdWString())) {
                const auto it = rule->getAttrs().find(name);
                if (it != rule->getAttrs().end() && !it.value().empty())
                    return it.value();
            }
        }
    }
    if (e->getNodeType() == SVGNode::Text && name == L"font-size") {
        auto* text = dynamic_cast<CSVGElementText*>(e);
        if (text && !text->hasOwnFontSize())
            return std::wstring();
    }
    return trimmed(ownValue(e, index));
}

// The same for a name whose index is looked up.
std::wstring specifiedValue(CSVGDocument* doc, CSVGElement* e, const std::wstring& name)
{
    return specifiedValue(doc, e, name, global.getIndexByAttrName(name));
}

// Sets a property on the element; a "style" text that names it is updated
// as well, since the style text wins over the attribute.
void setProperty(CSVGElement* e, const std::wstring& name, const std::wstring& value)
{
    std::vector<Declaration> style = parseStyle(e->getAttribute(L"style"));
    bool inStyle = false;
    for (Declaration& d : style) {
        if (d.name == name) {
            d.value = value;
            inStyle = true;
        }
    }
    if (inStyle)
        e->setAttribute(L"style", styleText(style), false);
    e->setAttribute(name, value, false);
}

// ---- Lengths ----------------------------------------------------------------------

struct LengthAttribute {
    const wchar_t* name;
    Axis axis;
};

const std::vector<LengthAttribute>& lengthAttributes()
{
    static const std::vector<LengthAttribute> names{{L"x", Axis::X},
                                                    {L"y", Axis::Y},
                                                    {L"width", Axis::X},
                                                    {L"height", Axis::Y},
                                                    {L"rx", Axis::X},
                                                    {L"ry", Axis::Y},
                                                    {L"cx", Axis::X},
                                                    {L"cy", Axis::Y},
                                                    {L"r", Axis::Other},
                                                    {L"x1", Axis::X},
                                                    {L"y1", Axis::Y},
                                                    {L"x2", Axis::X},
                                                    {L"y2", Axis::Y},
                                                    {L"dx", Axis::X},
                                                    {L"dy", Axis::Y},
                                                    {L"stroke-width", Axis::Other},
                                                    {L"letter-spacing", Axis::X}};
    return names;
}

// Elements whose lengths are fractions of a box or of their own units.
bool keepsOwnLengths(CSVGElement* e)
{
    const unsigned short t = e->getNodeType();
    return t == SVGNode::LinearGradient || t == SVGNode::RadialGradient || t == SVGNode::Pattern || t == SVGNode::Stop;
}

bool isViewportElement(CSVGElement* e)
{
    return e->getNodeType() == SVGNode::Svg || e->getNodeType() == SVGNode::Symbol;
}

std::wstring numberText(double v)
{
    return svgNumber(v, 4);
}

// A font size in user units: a percentage or em of the inherited size.
// The named font sizes: a step of 1.2 between neighbours around "medium"
// (16 px), "larger" and "smaller" a step from the inherited size.
bool namedFontSize(const std::wstring& name, double inherited, double& size)
{
    static const std::pair<const wchar_t*, int> steps[] = {{L"xx-small", -3}, {L"x-small", -2}, {L"small", -1},
                                                           {L"medium", 0},    {L"large", 1},    {L"x-large", 2},
                                                           {L"xx-large", 3}};
    const QString lower = QString::fromStdWString(name).toLower();
    for (const auto& step : steps) {
        if (lower == QString::fromWCharArray(step.first)) {
            size = svgunits::kDefaultFontSize * std::pow(1.2, step.second);
            return true;
        }
    }
    if (lower == QLatin1String("larger")) {
        size = inherited * 1.2;
        return true;
    }
    if (lower == QLatin1String("smaller")) {
        size = inherited / 1.2;
        return true;
    }
    return false;
}

bool fontSizeOf(const std::wstring& text, const svgunits::Viewport& viewport, double inherited, double& size)
{
    const std::wstring t = trimmed(text);
    if (namedFontSize(t, inherited, size))
        return true;
    bool ok = false;
    if (!t.empty() && t.back() == L'%') {
        const double share = svgunits::toUserUnits(t, Axis::X, svgunits::Viewport{100, 100, 100, 100}, 0, &ok);
        size = share / 100.0 * inherited;
    } else {
        size = svgunits::toUserUnits(t, Axis::Other, viewport, inherited, &ok);
    }
    return ok && size >= 0;
}

// The size a relative font size of the outermost element is taken of, and
// what lengths in em or ex measure where no font size is given around them:
// SVG renderers take 12 px there (a text that names no size at all is
// another matter: it is drawn at medium, 16 px).
constexpr double kOutermostFontSize = 12.0;

struct LengthContext {
    svgunits::Viewport viewport;
    double fontSize = kOutermostFontSize;
};

// Whether a value may carry a unit: it ends in a letter or "%".
bool mayHaveUnit(const std::wstring& value)
{
    size_t end = value.size();
    while (end > 0 && (value[end - 1] == L' ' || value[end - 1] == L'\t'))
        --end;
    if (end == 0)
        return false;
    const wchar_t c = value[end - 1];
    return c == L'%' || (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

const LengthAttribute* lengthAttribute(std::wstring_view name)
{
    // Most names asked are none of these: the length tells most of them
    // apart, without a look at the names of other lengths.
    constexpr size_t kLongest = 32;
    using Named = std::pair<std::wstring_view, const LengthAttribute*>;
    static const std::array<std::vector<Named>, kLongest> bySize = [] {
        std::array<std::vector<Named>, kLongest> out;
        for (const LengthAttribute& a : lengthAttributes()) {
            const std::wstring_view n(a.name);
            out[n.size()].emplace_back(n, &a);
        }
        return out;
    }();
    if (name.size() >= kLongest)
        return nullptr;
    for (const Named& n : bySize[name.size()])
        if (name == n.first)
            return n.second;
    return nullptr;
}

// The declarations of a style text that may be lengths written with a
// unit (the name of a length, a value that may carry a unit), as names and
// values of their own. The others ("stroke-linecap:round") are passed over
// without being copied.
template <typename Length>
void forEachStyleLength(const std::wstring& style, Length length)
{
    const StyleReading& reading = StyleReading::of(style);
    for (const StyleReading::Place& d : reading.declarations()) {
        const std::wstring_view value = reading.valueOf(d);
        if (value.empty())
            continue;
        const wchar_t last = value.back();
        if (last != L'%' && !(last >= L'a' && last <= L'z') && !(last >= L'A' && last <= L'Z'))
            continue;
        const std::wstring_view name = reading.nameOf(d);
        if (lengthAttribute(name))
            length(std::wstring(name), std::wstring(value));
    }
}

// Whether vocabulary index `index` names a length attribute, by a table
// over the indices.
bool isLengthAttributeAt(int index)
{
    static const std::vector<bool> lengths = [] {
        std::vector<bool> out;
        for (const LengthAttribute& a : lengthAttributes()) {
            const int at = global.getIndexByAttrName(a.name);
            if (at < 0)
                continue;
            if (static_cast<size_t>(at) >= out.size())
                out.resize(static_cast<size_t>(at) + 1, false);
            out[static_cast<size_t>(at)] = true;
        }
        return out;
    }();
    return index >= 0 && static_cast<size_t>(index) < lengths.size() && lengths[static_cast<size_t>(index)];
}

// A geometry attribute of a basic shape that is no length ("44mmx") counts
// as not given, as SVG reads it: a rectangle without its width, a circle
// without its radius is not rendered; a position without its value is 0.
void dropInvalidGeometry(CSVGElement* e, const std::wstring& name, const std::wstring& value)
{
    const unsigned short t = e->getNodeType();
    if (t != SVGNode::Rect && t != SVGNode::Circle && t != SVGNode::Ellipse && t != SVGNode::Line)
        return;
    qCDebug(lcDorvik).noquote() << "import: the" << QString::fromStdWString(name) << "of a"
                                << QString::fromStdWString(e->getTagName())
                                << "is no length:" << QString::fromStdWString(value);
    e->RemoveAttrByName({name});
}

// Whether path data is in the form the writer gives an outline: absolute
// moves, lines and cubics of plain numbers, and closes, one blank between
// parts, starting with a move. Such data is read whole (see
// CSVGGlobal::pathDataExtent), without looking closer.
bool writtenOutlineData(const std::wstring& d)
{
    const wchar_t* p = d.data();
    const wchar_t* const end = p + d.size();
    const auto digits = [&p, end]() {
        const wchar_t* start = p;
        while (p < end && *p >= L'0' && *p <= L'9')
            ++p;
        return p > start;
    };
    const auto number = [&]() {
        if (p < end && *p == L'-')
            ++p;
        if (!digits())
            return false;
        if (p < end && *p == L'.') {
            ++p;
            return digits();
        }
        return true;
    };
    bool first = true;
    while (p < end) {
        if (!first && (*p++ != L' ' || p == end))
            return false;
        const wchar_t command = *p++;
        const int count = command == L'M' || command == L'L' ? 2 : command == L'C' ? 6 : command == L'Z' ? 0 : -1;
        if (count < 0 || (first && command != L'M'))
            return false;
        for (int k = 0; k < count; ++k)
            if ((k > 0 && (p == end || *p++ != L' ')) || !number())
                return false;
        first = false;
    }
    return !first;
}

// Path data after an error is not drawn: the import keeps what comes
// before it.
void dropPathDataAfterError(CSVGElement* e)
{
    static const int dIndex = indexOf(L"d");
    // The path's reading of "d" may have found it whole already.
    if (static_cast<CSVGElementPath*>(e)->dataKnownWhole())
        return;
    const std::wstring& d = e->attributeAt(dIndex);
    if (writtenOutlineData(d))
        return;
    const CSVGGlobal::PathDataExtent extent = CSVGGlobal::pathDataExtent(d);
    if (extent.whole)
        return;
    qCDebug(lcDorvik).noquote() << "import: path data" << QString::fromStdWString(e->getAttributeId())
                                << "is drawn up to its error at" << extent.valid;
    e->setAttribute(L"d", d.substr(0, extent.valid), false);
}

// Converts the lengths of `e` itself (`context` is the one its parent
// gives) and answers the context `e` gives its children.
LengthContext convertLengths(CSVGDocument* doc, CSVGElement* e, LengthContext context, bool root)
{
    const svgunits::Viewport outer = context.viewport;
    double size = 0;
    // Every element is asked: the name is made once.
    static const std::wstring fontSizeName(L"font-size");
    static const int fontSizeIndex = indexOf(L"font-size");
    const std::wstring fontSize = specifiedValue(doc, e, fontSizeName, fontSizeIndex);
    if (!fontSize.empty() && fontSizeOf(fontSize, outer, context.fontSize, size)) {
        context.fontSize = size;
        double named = 0;
        if (svgunits::hasUnit(fontSize) || namedFontSize(trimmed(fontSize), size, named))
            setProperty(e, L"font-size", numberText(size));
    }
    if (!keepsOwnLengths(e)) {
        // The lengths written with a unit, in the attributes and the style
        // text; most values have none and are passed over quickly.
        // Attributes are read in place; only the lengths are taken.
        static const int styleIndex = global.getIndexByAttrName(L"style");
        struct Length {
            std::wstring name;
            std::wstring value;
            bool attribute;
        };
        std::vector<Length> withUnits;
        // The name is asked first: the end of a value that is no length
        // (path data, ids) is not read.
        for (const auto& entry : e->storedAttributes()) {
            if (entry.first == styleIndex) {
                if (!mayHaveUnit(entry.second))
                    continue;
                // Declarations of other properties ("stroke-linecap:round")
                // are no lengths: they are not taken.
                forEachStyleLength(entry.second, [&withUnits](std::wstring name, std::wstring value) {
                    withUnits.push_back({std::move(name), std::move(value), false});
                });
            } else if (isLengthAttributeAt(entry.first) && mayHaveUnit(entry.second)) {
                withUnits.push_back({global.getAttrNameByIndex(entry.first), entry.second, true});
            }
        }
        for (const Length& length : withUnits) {
            const LengthAttribute* a = lengthAttribute(length.name);
            if (!a
                || (root
                    && (length.name == L"x" || length.name == L"y" || length.name == L"width"
                        || length.name == L"height")))
                continue;
            bool ok = false;
            const double v = svgunits::toUserUnits(length.value, a->axis, outer, context.fontSize, &ok);
            if (ok && svgunits::hasUnit(length.value))
                setProperty(e, length.name, numberText(v));
            else if (!ok && length.attribute)
                dropInvalidGeometry(e, length.name, length.value);
        }
    }
    // The viewport its children measure percentages against.
    if (isViewportElement(e)) {
        QRectF box;
        if (svgunits::parseViewBox(e->getAttribute(L"viewBox"), box)) {
            context.viewport.width = box.width();
            context.viewport.height = box.height();
        } else {
            bool ok = false;
            const std::wstring w = e->getAttribute(L"width");
            const std::wstring h = e->getAttribute(L"height");
            const double vw = svgunits::toUserUnits(w.empty() ? L"100%" : w, Axis::X, outer, context.fontSize, &ok);
            if (ok && vw > 0)
                context.viewport.width = vw;
            const double vh = svgunits::toUserUnits(h.empty() ? L"100%" : h, Axis::Y, outer, context.fontSize, &ok);
            if (ok && vh > 0)
                context.viewport.height = vh;
        }
        if (root) {
            context.viewport.rootWidth = context.viewport.width;
            context.viewport.rootHeight = context.viewport.height;
        }
    }
    return context;
}

// ---- Paint references ------------------------------------------------------------------------

// Whether the paint server `server` paints `e`: a gradient or pattern
// measured in the box of what it paints has nothing to span on a box
// without width or height (a horizontal or vertical line).
bool paintsOn(CSVGElement* server, CSVGElement* e)
{
    const unsigned short t = server->getNodeType();
    const bool gradient = t == SVGNode::LinearGradient || t == SVGNode::RadialGradient;
    if (!gradient && t != SVGNode::Pattern)
        return false;
    const std::wstring units = server->getAttribute(gradient ? L"gradientUnits" : L"patternUnits");
    if (units == L"userSpaceOnUse" || !e->IsShape())
        return true;
    const unsigned short kind = e->getNodeType();
    if (kind != SVGNode::Path && kind != SVGNode::Line && kind != SVGNode::Polyline && kind != SVGNode::Polygon
        && kind != SVGNode::Rect && kind != SVGNode::Circle && kind != SVGNode::Ellipse)
        return true;
    auto* s = static_cast<CSVGElementShape*>(e);
    s->resetPath();
    const QRectF box = s->GetOriginalPath().boundingRect();
    return box.width() > 0 && box.height() > 0;
}

// "url('#a')", "url( \"#a\" )" and "url(#a) red" become "url(#a)", the one
// form the model reads as a paint server. Where the reference does not
// paint `e` (it names nothing, or no paint server, or one that cannot span
// e's box) a fallback colour after it is the paint.
std::wstring canonicalPaint(CSVGDocument* doc, CSVGElement* e, const std::wstring& value)
{
    const QString v = QString::fromStdWString(value).trimmed();
    if (!v.startsWith(QLatin1String("url("), Qt::CaseInsensitive))
        return value;
    const int close = v.indexOf(QLatin1Char(')'));
    if (close < 0)
        return value;
    QString inner = v.mid(4, close - 4).trimmed();
    if (inner.size() >= 2 && (inner.front() == QLatin1Char('\'') || inner.front() == QLatin1Char('"'))
        && inner.back() == inner.front())
        inner = inner.mid(1, inner.size() - 2).trimmed();
    const QString fallback = v.mid(close + 1).trimmed();
    const QString id = inner.startsWith(QLatin1Char('#')) ? inner.mid(1) : inner;
    if (!fallback.isEmpty()) {
        CSVGElement* server = doc->getElementById(id.toStdWString());
        if (!server || !paintsOn(server, e))
            return fallback.toStdWString();
    }
    return (QStringLiteral("url(#") + id + QLatin1Char(')')).toStdWString();
}

void canonicalPaints(CSVGDocument* doc, CSVGElement* e)
{
    static const int fill = indexOf(L"fill");
    static const int stroke = indexOf(L"stroke");
    static const int stopColor = indexOf(L"stop-color");
    static const int styleIndex = indexOf(L"style");
    if (e->getNodeType() == SVGNode::Stop) {
        const std::wstring& value = e->attributeAt(stopColor);
        notePaintWords(value.data(), value.data() + value.size());
    }
    for (const auto& [name, index] : {std::pair<const wchar_t*, int>{L"fill", fill}, {L"stroke", stroke}}) {
        const std::wstring& value = e->attributeAt(index);
        if (!value.empty())
            notePaintWords(value.data(), value.data() + value.size());
        // Only a reference can change, and every reference has a "(".
        if (value.find(L'(') != std::wstring::npos) {
            t_paintNamed = true;
            const std::wstring canonical = canonicalPaint(doc, e, value);
            if (canonical != value)
                e->setAttribute(name, canonical, false);
        }
    }
    const std::wstring& own = e->attributeAt(styleIndex);
    if (own.find(L'(') == std::wstring::npos)
        return;
    t_paintNamed = true;
    std::vector<Declaration> style = parseStyle(own);
    bool changed = false;
    for (Declaration& d : style) {
        if (d.name == L"fill" || d.name == L"stroke") {
            const std::wstring canonical = canonicalPaint(doc, e, d.value);
            changed = changed || canonical != d.value;
            d.value = canonical;
        }
    }
    if (changed)
        e->setAttribute(L"style", styleText(style), false);
}

// ---- Groups made of other elements --------------------------------------------------------

// Takes the id off `from`, which is about to be freed, so that freeing it
// leaves the id in the id set. The map entry that names `from` names `to`
// (its replacement, which carries the same id) instead, or nothing: the map
// never keeps an element that is gone.
void releaseId(CSVGDocument* doc, CSVGElement* from, CSVGElement* to)
{
    const std::wstring id = from->getAttribute(L"id");
    if (id.empty())
        return;
    if (doc->getElementById(id) == from) {
        if (to)
            doc->buildIdElement(to, id);
        else
            doc->forgetIdEntry(id, from);
    }
    from->delAttribute(L"id");
}

// Attributes a group made from `from` does not take over.
bool staysBehind(const std::wstring& name)
{
    static const std::set<std::wstring> names{L"x",
                                              L"y",
                                              L"width",
                                              L"height",
                                              L"viewBox",
                                              L"preserveAspectRatio",
                                              L"href",
                                              L"xlink:href",
                                              L"target",
                                              L"xmlns",
                                              L"xmlns:xlink",
                                              L"version",
                                              L"overflow",
                                              L"requiredFeatures",
                                              L"requiredExtensions",
                                              L"systemLanguage"};
    return names.count(name) > 0;
}

// Replaces `e` by a "g" holding its children, with its attributes (except
// the ones of its own kind) and the given transform. Returns the group.
CSVGElement* becomeGroup(CSVGDocument* doc, CSVGElement* e, const QTransform& transform)
{
    CSVGElement* parent = e->getParentNode();
    CSVGElement* g = doc->createElement(L"g");
    if (!g)
        return e;
    for (const auto& entry : e->getMapAttrValue()) {
        const std::wstring name = global.getAttrNameByIndex(entry.first);
        if (!name.empty() && !staysBehind(name) && name != L"transform")
            g->setAttribute(name, entry.second, false);
    }
    const std::wstring clip = e->getAttribute(L"clip-path");
    if (!clip.empty())
        g->setAttribute(L"clip-path", clip, false);
    setTransform(g, transform);
    for (CSVGElement* child : e->removeChildrenOnly([](CSVGElement*) { return true; }))
        g->addChild(child, false, false);
    releaseId(doc, e, g);
    if (parent) {
        parent->insertBefore(g, e, false, false);
        parent->deleteChild(e);
    } else {
        delete e;
    }
    return g;
}

// Takes the clip path reference off an element (attribute and style text).
void dropClipReference(CSVGElement* e)
{
    e->setAttribute(L"clip-path", std::wstring(), false);
    std::vector<Declaration> style = parseStyle(e->getAttribute(L"style"));
    const size_t before = style.size();
    style.erase(std::remove_if(style.begin(), style.end(), [](const Declaration& d) { return d.name == L"clip-path"; }),
                style.end());
    if (style.size() != before)
        e->setAttribute(L"style", styleText(style), false);
}

// Puts `e` (placed by `transform` in all) into a new group that takes the
// clip path `clip` in the coordinates `clipSpace` places: a clip path
// clips in the coordinates of the element naming it, which are not those
// of the content of a viewport, nor of the copy a use shows (which has
// its own transform inside the use's). `moved`: the
// clip path is e's, and leaves it.
void clipInItsSpace(CSVGDocument* doc, CSVGElement* e, const std::wstring& clip, const QTransform& transform,
                    const QTransform& clipSpace, bool moved)
{
    CSVGElement* parent = e->getParentNode();
    CSVGElement* outer = parent && clipSpace.isInvertible() ? doc->createElement(L"g") : nullptr;
    if (!outer)
        return;
    if (moved)
        dropClipReference(e);
    outer->setAttribute(L"clip-path", clip, false);
    setTransform(outer, clipSpace);
    setTransform(e, transform * clipSpace.inverted());
    parent->insertBefore(outer, e, false, false);
    parent->removeChildOnly(e);
    outer->addChild(e, false, false);
}

// Whether a child of a switch applies: it asks for no extension (the
// program supports none) and the languages it names, if any, include
// English, the language the program reads files in.
bool applies(CSVGElement* e)
{
    const auto attrs = e->getMapAttrValue();
    if (attrs.count(global.getIndexByAttrName(L"requiredExtensions")))
        return false;
    const auto languages = attrs.find(global.getIndexByAttrName(L"systemLanguage"));
    if (languages == attrs.end())
        return true;
    for (const QString& l : QString::fromStdWString(languages->second).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString tag = l.trimmed().toLower();
        if (tag == QLatin1String("en") || tag.startsWith(QLatin1String("en-")))
            return true;
    }
    return false;
}

// The viewport transform of a nested svg (or of a symbol or svg shown by a
// use with the use's size): its viewBox fitted into (x, y, width, height).
// `clip` receives the viewport rectangle in the new group's coordinates
// (empty when the content may overflow).
QTransform viewportTransform(CSVGElement* e, double x, double y, double width, double height, QRectF& clip)
{
    const QRectF viewport(x, y, width, height);
    QRectF box;
    QTransform t = QTransform::fromTranslate(x, y);
    if (svgunits::parseViewBox(e->getAttribute(L"viewBox"), box))
        t = svgunits::viewBoxTransform(box, viewport, e->getAttribute(L"preserveAspectRatio"));
    clip = QRectF();
    const std::wstring overflow = specifiedValue(nullptr, e, L"overflow");
    if (overflow != L"visible" && overflow != L"auto" && width > 0 && height > 0 && t.isInvertible())
        clip = t.inverted().mapRect(viewport);
    return t;
}

double lengthOr(CSVGElement* e, const wchar_t* name, double fallback)
{
    const std::wstring v = e->getAttribute(name);
    if (v.empty())
        return fallback;
    return global.atof_3(v);
}

void markViewport(CSVGElement* g, const QRectF& clip)
{
    if (clip.isValid())
        g->setAttribute(kViewportClip,
                        numberText(clip.x()) + L" " + numberText(clip.y()) + L" " + numberText(clip.width()) + L" "
                            + numberText(clip.height()),
                        false);
}

// What a property of an element says, its own or inherited.
std::wstring inheritedValue(CSVGDocument* doc, CSVGElement* e, const wchar_t* name)
{
    std::wstring value;
    for (CSVGElement* at = e; at && (value.empty() || value == L"inherit"); at = at->getParentNode())
        value = specifiedValue(doc, at, name);
    return value == L"inherit" ? std::wstring() : value;
}

class StructureResolver {
public:
    StructureResolver(CSVGDocument* doc, CSVGElement* root) : m_doc(doc)
    {
        QRectF box;
        if (svgunits::parseViewBox(root->getAttribute(L"viewBox"), box)) {
            m_rootSize = box.size();
        } else {
            m_rootSize = QSizeF(lengthOr(root, L"width", 0), lengthOr(root, L"height", 0));
        }
        m_viewport = m_rootSize;
    }

    // Switches, links and nested svg elements become groups.
    void groupContainers(CSVGElement* e)
    {
        for (CSVGElement* child : std::vector<CSVGElement*>(e->childList())) {
            if (!child)
                continue;
            CSVGElement* now = child;
            const unsigned short type = child->getNodeType();
            if (type == SVGNode::Switch) {
                bool chosen = false;
                for (CSVGElement* option : std::vector<CSVGElement*>(child->childList())) {
                    if (!option)
                        continue;
                    if (!chosen && option->IsShape() && applies(option))
                        chosen = true;
                    else if (option->IsShape())
                        child->deleteChild(option);
                }
                now = becomeGroup(m_doc, child, transformOf(child));
            } else if (type == SVGNode::A) {
                now = becomeGroup(m_doc, child, transformOf(child));
            } else if (type == SVGNode::Svg) {
                // Without a size of its own it fills the viewport it stands
                // in (100 %), which its own viewBox or size then replaces
                // for its content.
                const double x = lengthOr(child, L"x", 0), y = lengthOr(child, L"y", 0);
                const double w = lengthOr(child, L"width", m_viewport.width());
                const double h = lengthOr(child, L"height", m_viewport.height());
                // A viewport without area shows nothing (what it defines
                // stays for the references to it).
                if (!(w > 0) || !(h > 0))
                    child->setAttribute(L"display", L"none", false);
                QRectF clip;
                const QTransform t = viewportTransform(child, x, y, w, h, clip);
                const QTransform own = transformOf(child);
                const std::wstring clipPath = specifiedValue(m_doc, child, L"clip-path");
                QRectF box;
                const QSizeF inner =
                    svgunits::parseViewBox(child->getAttribute(L"viewBox"), box) ? box.size() : QSizeF(w, h);
                now = becomeGroup(m_doc, child, t * own);
                markViewport(now, clip);
                if (!clipPath.empty() && clipPath != L"none")
                    clipInItsSpace(m_doc, now, clipPath, t * own, own, true);
                const QSizeF outer = m_viewport;
                m_viewport = inner;
                groupContainers(now);
                m_viewport = outer;
                continue;
            }
            groupContainers(now);
        }
    }

    // Every use becomes a copy of what it shows. `chain` holds the targets
    // of the uses whose copies hold e: a use of one of them belongs to a
    // cycle of references and is dropped, like a use of its own ancestor.
    void expandUses(CSVGElement* e, int depth, const std::vector<const CSVGElement*>& chain = {})
    {
        for (CSVGElement* child : std::vector<CSVGElement*>(e->childList())) {
            if (!child)
                continue;
            // A use may show another use: each is replaced in turn.
            CSVGElement* node = child;
            int level = depth;
            std::vector<const CSVGElement*> through = chain;
            while (node && node->getNodeType() == SVGNode::Use) {
                const CSVGElement* target = targetOf(node);
                if (target && std::find(through.begin(), through.end(), target) != through.end()) {
                    qCWarning(lcDorvik).noquote() << "import: a use that refers back to itself through"
                                                  << QString::fromStdWString(hrefOf(node)) << "is dropped";
                    if (CSVGElement* parent = node->getParentNode())
                        parent->deleteChild(node);
                    node = nullptr;
                    break;
                }
                through.push_back(target);
                node = expandUse(node, level++);
            }
            if (node)
                expandUses(node, level, through);
        }
    }

    // Symbols are drawn only through uses, which now hold copies of them.
    void dropSymbols(CSVGElement* e)
    {
        for (CSVGElement* child : std::vector<CSVGElement*>(e->childList())) {
            if (!child)
                continue;
            if (child->getNodeType() == SVGNode::Symbol)
                e->deleteChild(child);
            else
                dropSymbols(child);
        }
    }

private:
    static std::wstring hrefOf(CSVGElement* use)
    {
        const std::wstring href = use->getAttribute(L"xlink:href");
        return href.empty() ? use->getAttribute(L"href") : href;
    }

    CSVGElement* targetOf(CSVGElement* use) const
    {
        const std::wstring id = global.UrlStringGetId(hrefOf(use));
        const auto expanded = m_expanded.find(id);
        CSVGElement* named = m_doc->getElementById(id);
        // The copy a use became carries its id; what it names is the use.
        return expanded != m_expanded.end() && named && named->getAttributeId() == id ? expanded->second.get() : named;
    }

    CSVGElement* expandUse(CSVGElement* use, int depth)
    {
        CSVGElement* parent = use->getParentNode();
        // A use the file does not display shows nothing, whatever its
        // target says of its own display.
        if (specifiedValue(m_doc, use, L"display") == L"none") {
            if (parent)
                parent->deleteChild(use);
            return nullptr;
        }
        CSVGElement* target = targetOf(use);
        CSVGElement* copy = nullptr;
        const size_t limit = static_cast<size_t>(std::max(0, CSVGDocument::maxUseCopies()));
        if (target && target != use && !target->containsElement(use) && depth < kMaxUseDepth) {
            if (m_copies < limit) {
                copy = target->cloneNode(true);
            } else if (!m_limitReported) {
                m_limitReported = true;
                qCWarning(lcDorvik) << "import: uses dropped, more than" << limit << "elements were copied for uses";
            }
        }
        if (copy) {
            std::vector<CSVGElement*> all;
            copy->GetAllElementFlat(all, true);
            m_copies += all.size();
        }
        if (!copy || !parent) {
            delete copy;
            if (parent)
                parent->deleteChild(use);
            return nullptr;
        }

        const double x = lengthOr(use, L"x", 0), y = lengthOr(use, L"y", 0);
        const QTransform place = QTransform::fromTranslate(x, y) * transformOf(use);
        const std::wstring clipPath = specifiedValue(m_doc, use, L"clip-path");
        parent->insertBefore(copy, use, false, false);
        const unsigned short kind = copy->getNodeType();
        if (kind == SVGNode::Symbol || kind == SVGNode::Svg) {
            // The use's size, else the target's, else all of the viewport.
            const double w = lengthOr(use, L"width", lengthOr(copy, L"width", m_rootSize.width()));
            const double h = lengthOr(use, L"height", lengthOr(copy, L"height", m_rootSize.height()));
            const double vx = kind == SVGNode::Svg ? lengthOr(copy, L"x", 0) : 0;
            const double vy = kind == SVGNode::Svg ? lengthOr(copy, L"y", 0) : 0;
            QRectF clip;
            const QTransform viewport = viewportTransform(copy, vx, vy, w, h, clip);
            // A symbol has no transform of its own (SVG 1.1 gives it none,
            // and renderers pass one over): its viewport is placed by the use.
            const QTransform own = kind == SVGNode::Symbol ? QTransform() : transformOf(copy);
            copy = becomeGroup(m_doc, copy, own * viewport * place);
            markViewport(copy, clip);
        } else {
            setTransform(copy, transformOf(copy) * place);
        }
        inheritFromUse(use, copy);
        resolveContextPaint(use, copy, inDefinitions(parent));
        // The use's x and y move a copy inside the use's coordinates; for
        // a symbol or svg they place its viewport, as the reference
        // renderers read them.
        const bool viewport = kind == SVGNode::Symbol || kind == SVGNode::Svg;
        if (!clipPath.empty() && clipPath != L"none")
            clipInItsSpace(m_doc, copy, clipPath, transformOf(copy), viewport ? transformOf(use) : place, false);
        const std::wstring id = use->getAttributeId();
        use->delAttribute(L"id");
        if (!id.empty()) {
            // A use of this use met later shows what this one showed, in
            // its own context: the use is kept as the file gave it.
            parent->removeChildOnly(use);
            m_expanded.emplace(id, std::unique_ptr<CSVGElement>(use));
            copy->setAttribute(L"id", id, false);
        } else {
            parent->deleteChild(use);
        }
        return copy;
    }

    // The use's presentation attributes reach the copy as inherited values:
    // set where the copy does not say otherwise.
    void inheritFromUse(CSVGElement* use, CSVGElement* copy)
    {
        std::vector<std::pair<std::wstring, std::wstring>> given;
        for (const auto& entry : use->getMapAttrValue()) {
            const std::wstring name = global.getAttrNameByIndex(entry.first);
            // "color" is inherited too (what "currentColor" names).
            if (name.empty() || name == L"style" || name == L"id" || name == L"transform" || staysBehind(name)
                || !(global.IsStyleAttr(entry.first) || name == L"color"))
                continue;
            given.emplace_back(name, entry.second);
        }
        for (const Declaration& d : parseStyle(use->getAttribute(L"style")))
            given.emplace_back(d.name, d.value);
        const std::wstring classes = use->getAttribute(L"class");
        if (!classes.empty() && copy->getAttribute(L"class").empty())
            copy->setAttribute(L"class", classes, false);
        for (const auto& g : given) {
            if (g.second.empty())
                continue;
            // "inherit" in what the use shows takes the use's value; the
            // use's opacity and the copy's own make one (opacity is not
            // inherited: both apply).
            const std::wstring own = specifiedValue(m_doc, copy, g.first);
            if (g.first == L"opacity" && !own.empty() && own != L"inherit")
                setProperty(copy, g.first,
                            svgNumber(std::clamp(global.atof_3(own), 0.0f, 1.0f)
                                          * std::clamp(global.atof_3(g.second), 0.0f, 1.0f),
                                      4));
            else if (own.empty() || own == L"inherit")
                setProperty(copy, g.first, g.second);
        }
    }

    // Whether `e` lies among definitions, drawn only through the uses that
    // show it.
    static bool inDefinitions(CSVGElement* e)
    {
        for (; e; e = e->getParentNode())
            if (e->getNodeType() == SVGNode::Defs || e->getNodeType() == SVGNode::Symbol)
                return true;
        return false;
    }

    // "context-fill" and "context-stroke" inside what a use shows are the
    // use's own fill and stroke, given or inherited: the copy stands outside
    // any use, where they would mean nothing. A use that gives no paint at
    // all is a context without paint, and the context paint it would hand on
    // is none (not SVG's initial black fill). A use among
    // definitions is drawn through the uses that show it, whose paint it
    // inherits: what it does not paint itself is left to them, and a
    // context paint of its own names theirs (the use that shows it gives
    // its fill or stroke on to what it shows).
    void resolveContextPaint(CSVGElement* use, CSVGElement* copy, bool definition)
    {
        // A use outside the definitions that names a context paint itself
        // has no context element: that paint is none.
        const auto paintOf = [this, use, definition](const wchar_t* name) {
            const std::wstring value = definition ? specifiedValue(m_doc, use, name) : inheritedValue(m_doc, use, name);
            if (definition && (value.empty() || value == L"inherit"))
                return std::wstring();
            if (definition && isContextPaint(value))
                return trimmed(value);
            return value.empty() || isContextPaint(value) ? std::wstring(L"none") : value;
        };
        const std::wstring fill = paintOf(L"fill");
        const std::wstring stroke = paintOf(L"stroke");
        const auto resolved = [&](const std::wstring& value) -> const std::wstring* {
            const std::wstring v = trimmed(value);
            const std::wstring* to = v == L"context-fill" ? &fill : v == L"context-stroke" ? &stroke : nullptr;
            return to && !to->empty() ? to : nullptr;
        };
        std::vector<CSVGElement*> all;
        copy->GetAllElementFlat(all, true);
        for (CSVGElement* e : all) {
            if (!e)
                continue;
            for (const wchar_t* name : {L"fill", L"stroke"})
                if (const std::wstring* to = resolved(e->getAttribute(name)))
                    e->setAttribute(name, *to, false);
            std::vector<Declaration> style = parseStyle(e->getAttribute(L"style"));
            bool changed = false;
            for (Declaration& d : style) {
                const std::wstring* to = d.name == L"fill" || d.name == L"stroke" ? resolved(d.value) : nullptr;
                if (to) {
                    d.value = *to;
                    changed = true;
                }
            }
            if (changed)
                e->setAttribute(L"style", styleText(style), false);
        }
    }

    CSVGDocument* m_doc;
    // The outermost viewport (what a symbol shown without a size fills) and
    // the one of the nested svg being resolved (what one inside it without
    // a size fills).
    QSizeF m_rootSize;
    QSizeF m_viewport;
    size_t m_copies = 0;
    bool m_limitReported = false;
    // The uses already replaced by copies of what they show, by their ids.
    std::unordered_map<std::wstring, std::unique_ptr<CSVGElement>> m_expanded;
};

// ---- Clipping -------------------------------------------------------------------------------


// A text laid out the way a clip needs it before the import lays it out:
// its runs one after another from its x / y, each in its own font (a tspan
// gives its own family, size, weight and slant, and may start anew at its
// own x / y or move by dx / dy), anchored as the text says.
struct ClipText {
    struct Run {
        QString characters;
        QFont font;
        QPointF origin;
        // The font's pixels per user unit: a size of a fraction of a unit
        // (a clip in the units of the object's box) is laid out larger and
        // scaled back.
        double scale = 1;
        double advance() const { return QFontMetricsF(font).horizontalAdvance(characters) / scale; }
    };
    std::vector<Run> runs;

    // The first number of a coordinate list, or `fallback`.
    static double first(CSVGElement* e, const wchar_t* name, double fallback, bool* given = nullptr)
    {
        const QStringList values = QString::fromStdWString(e->getAttribute(name))
                                       .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
        if (given)
            *given = !values.isEmpty();
        return values.isEmpty() ? fallback : values.first().toDouble();
    }

    static QFont fontOf(CSVGDocument* doc, CSVGElement* e, double& scale)
    {
        // The characters of a run take the font of the element they stand in.
        if (e->getNodeType() == SVGNode::TextContent && e->getParentNode())
            e = e->getParentNode();
        QFont font;
        QString family =
            QString::fromStdWString(inheritedValue(doc, e, L"font-family")).section(QLatin1Char(','), 0, 0);
        family.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
        if (!family.trimmed().isEmpty())
            font.setFamily(family.trimmed());
        double size = svgunits::kDefaultFontSize;
        bool ok = false;
        QString sizeText = QString::fromStdWString(inheritedValue(doc, e, L"font-size")).trimmed();
        if (sizeText.endsWith(QLatin1String("px"), Qt::CaseInsensitive))
            sizeText.chop(2);
        const double given = sizeText.toDouble(&ok);
        if (ok && given > 0)
            size = given;
        constexpr double kLaidOutSize = 64;
        scale = size < kLaidOutSize ? kLaidOutSize / size : 1;
        font.setPixelSize(std::max(1, int(std::lround(size * scale))));
        const QString weight = QString::fromStdWString(inheritedValue(doc, e, L"font-weight"));
        font.setBold(weight == QLatin1String("bold") || weight == QLatin1String("bolder") || weight.toInt() >= 600);
        const QString style = QString::fromStdWString(inheritedValue(doc, e, L"font-style"));
        font.setItalic(style == QLatin1String("italic") || style == QLatin1String("oblique"));
        return font;
    }

    static QString charactersOf(CSVGElement* e)
    {
        QString characters;
        if (e->getNodeType() == SVGNode::TextContent) {
            characters = QString::fromStdWString(e->getNodeValue());
        } else {
            for (CSVGElement* run : e->childList())
                if (run && run->getNodeType() == SVGNode::TextContent)
                    characters += QString::fromStdWString(run->getNodeValue());
        }
        characters.remove(QLatin1Char('\r'));
        characters.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return characters;
    }

    bool read(CSVGDocument* doc, CSVGElement* e)
    {
        auto* text = dynamic_cast<CSVGElementText*>(e);
        if (!text)
            return false;
        // The characters as SVG's white-space rule leaves them, which the
        // text keeps (the clip is cut before the texts are laid out): a line
        // break and the indent after it are one blank, none at the start or
        // the end.
        if (!text->hasFileRuns())
            text->collapseWhiteSpace();
        runs.clear();
        const std::wstring anchor = inheritedValue(doc, e, L"text-anchor");
        const double share = anchor == L"middle" ? 0.5 : anchor == L"end" ? 1.0 : 0.0;
        // Each chunk (a tspan's own x starts one) is anchored by its width.
        size_t chunk = 0;
        const auto anchorChunk = [this, share, &chunk]() {
            if (share > 0 && chunk < runs.size()) {
                const Run& last = runs.back();
                const double width = last.origin.x() + last.advance() - runs[chunk].origin.x();
                for (size_t i = chunk; i < runs.size(); ++i)
                    runs[i].origin.rx() -= share * width;
            }
            chunk = runs.size();
        };
        QPointF pen(first(e, L"x", 0) + first(e, L"dx", 0), first(e, L"y", 0) + first(e, L"dy", 0));
        for (CSVGElement* child : e->childList()) {
            const unsigned short type = child ? child->getNodeType() : 0;
            if (type != SVGNode::TextContent && type != SVGNode::Tspan)
                continue;
            if (type == SVGNode::Tspan) {
                if (specifiedValue(doc, child, L"display") == L"none")
                    continue;
                bool givesX = false;
                const double x = first(child, L"x", pen.x(), &givesX);
                if (givesX)
                    anchorChunk();
                pen.setX(x);
                pen.setY(first(child, L"y", pen.y()));
                pen += QPointF(first(child, L"dx", 0), first(child, L"dy", 0));
            }
            const QString characters = charactersOf(child);
            if (characters.isEmpty())
                continue;
            Run run{characters, QFont(), pen};
            run.font = fontOf(doc, child, run.scale);
            pen.rx() += run.advance();
            runs.push_back(run);
        }
        anchorChunk();
        return std::any_of(runs.begin(), runs.end(), [](const Run& r) { return !r.characters.trimmed().isEmpty(); });
    }

    // The glyph outline.
    QPainterPath outline() const
    {
        QPainterPath path;
        for (const Run& run : runs) {
            QPainterPath glyphs;
            glyphs.addText(run.origin * run.scale, run.font, run.characters);
            path.addPath(QTransform::fromScale(1 / run.scale, 1 / run.scale).map(glyphs));
        }
        return path;
    }

    // The box SVG gives a text: the advance of each run along its line,
    // from the font's ascent to its descent.
    QRectF box() const
    {
        QRectF all;
        for (const Run& run : runs) {
            const QFontMetricsF metrics(run.font);
            all |= QRectF(run.origin.x(), run.origin.y() - metrics.ascent() / run.scale, run.advance(),
                          (metrics.ascent() + metrics.descent()) / run.scale);
        }
        return all;
    }
};

// The glyph outline of a text inside a clip path. (The text itself is laid
// out only once the import places it; a clip needs its outline before.)
QPainterPath clipTextOutline(CSVGDocument* doc, CSVGElement* e)
{
    ClipText text;
    return text.read(doc, e) ? text.outline() : QPainterPath();
}

// Clip paths whose children name clip paths are followed this deep at most
// (a file may make them name each other).
constexpr int kMaxClipDepth = 8;

QPainterPath clipRegion(CSVGDocument* doc, CSVGElement* clipPath, const QRectF& box, int depth = 0);

// The clip path a "clip-path" value names ("url(#a)", also with the name in
// quotes or blanks around it), or null.
CSVGElement* clipPathOf(CSVGDocument* doc, const std::wstring& reference)
{
    if (reference.empty() || reference == L"none")
        return nullptr;
    std::wstring id = global.UrlStringGetId(reference);
    const auto unwanted = [](wchar_t c) { return c == L'\'' || c == L'"' || c == L' ' || c == L'#'; };
    while (!id.empty() && unwanted(id.back()))
        id.pop_back();
    id.erase(id.begin(), std::find_if_not(id.begin(), id.end(), unwanted));
    CSVGElement* clipPath = doc->getElementById(id);
    return clipPath && clipPath->getNodeType() == SVGNode::ClipPath ? clipPath : nullptr;
}

// The outline of a clip path's content in the coordinates of the element
// it clips. `box` is that element's bounding box (for objectBoundingBox).
// Children that are not rendered (hidden, not displayed) add nothing; a
// child's own clip path cuts what it adds, the clip path's own clip path
// what they add together.
QPainterPath clipRegion(CSVGDocument* doc, CSVGElement* clipPath, const QRectF& box, int depth)
{
    QTransform t = transformOf(clipPath);
    if (clipPath->getAttribute(L"clipPathUnits") == L"objectBoundingBox")
        t = t * QTransform(box.width(), 0, 0, box.height(), box.x(), box.y());
    QPainterPath region;
    region.setFillRule(Qt::WindingFill);
    for (CSVGElement* child : clipPath->childList()) {
        if (!child || !child->IsShape())
            continue;
        const std::wstring visibility = inheritedValue(doc, child, L"visibility");
        if (visibility == L"hidden" || visibility == L"collapse" || specifiedValue(doc, child, L"display") == L"none")
            continue;
        QPainterPath outline;
        if (child->getNodeType() == SVGNode::Text) {
            outline = clipTextOutline(doc, child);
        } else {
            auto* s = static_cast<CSVGElementShape*>(child);
            s->resetPath();
            outline = s->GetOriginalPath();
            // "clip-rule" is inherited: from the clip path and the groups
            // around it when the shape does not say.
            std::wstring rule;
            for (CSVGElement* at = child; at && rule.empty(); at = at->getParentNode())
                rule = specifiedValue(doc, at, L"clip-rule");
            outline.setFillRule(rule == L"evenodd" ? Qt::OddEvenFill : Qt::WindingFill);
        }
        if (outline.isEmpty())
            continue;
        // Curves are flattened where the clip lies (in the units of the
        // object's box a circle would come out as a polygon).
        const QTransform place = transformOf(child) * t;
        QPainterPath placed = place.map(outline).simplified();
        CSVGElement* own = clipPathOf(doc, specifiedValue(doc, child, L"clip-path"));
        if (own && own != clipPath && depth < kMaxClipDepth)
            placed = placed.intersected(place.map(clipRegion(doc, own, outline.boundingRect(), depth + 1)));
        region = region.united(placed);
    }
    // A clip path clipped itself keeps what both leave, in the coordinates
    // of the element they clip.
    CSVGElement* own = clipPathOf(doc, specifiedValue(doc, clipPath, L"clip-path"));
    if (own && own != clipPath && depth < kMaxClipDepth)
        region = region.intersected(clipRegion(doc, own, box, depth + 1));
    return region;
}

QRectF parseRect(const std::wstring& text)
{
    const QStringList p = QString::fromStdWString(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (p.size() != 4)
        return QRectF();
    return QRectF(p[0].toDouble(), p[1].toDouble(), p[2].toDouble(), p[3].toDouble());
}

// The part [t0, t1] of the line from a to b that lies within the box; false
// when the line misses it.
bool lineInBox(const QPointF& a, const QPointF& b, const QRectF& box, double& t0, double& t1)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(), box.bottom() - a.y()};
    t0 = 0;
    t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            if (r > t1)
                return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0)
                return false;
            t1 = std::min(t1, r);
        }
    }
    return t0 <= t1;
}

// Steps of at most half a unit find where a line crosses the clip's edge;
// a line crossing a larger clip is looked at in this many steps at most.
constexpr int kMaxClipSteps = 20000;

// An open outline clipped to the region: the parts of its lines inside.
QPainterPath clipOpen(const QPolygonF& line, const QPainterPath& region)
{
    QPainterPath out;
    bool drawing = false;
    const QRectF bounds = region.boundingRect();
    auto inside = [&region](const QPointF& p) { return region.contains(p); };
    for (int i = 0; i + 1 < line.size(); ++i) {
        const QPointF a = line[i], b = line[i + 1];
        // Only the part of the line within the region's bounds is stepped
        // through: everything else is outside.
        std::vector<double> at;
        double t0 = 0;
        double t1 = 1;
        if (lineInBox(a, b, bounds, t0, t1)) {
            const double span = QLineF(a, b).length() * (t1 - t0);
            const int steps = std::clamp(svgToInt(std::ceil(span / 0.5)), 1, kMaxClipSteps);
            for (int k = 0; k <= steps; ++k)
                at.push_back(t0 + (t1 - t0) * (static_cast<double>(k) / steps));
        }
        at.push_back(1.0);
        QPointF previous = a;
        bool previousInside = inside(a);
        if (previousInside && !drawing) {
            out.moveTo(a);
            drawing = true;
        }
        for (const double t : at) {
            if (t <= 0)
                continue;
            const QPointF p = t >= 1 ? b : a + (b - a) * t;
            const bool in = inside(p);
            if (in && !drawing) {
                out.moveTo(previousInside ? previous : p);
                drawing = true;
            } else if (!in && drawing) {
                out.lineTo(previous);
                drawing = false;
            }
            previous = p;
            previousInside = in;
        }
        if (drawing)
            out.lineTo(b);
    }
    return out;
}

// The outline clipped to the region: closed subpaths as areas, open ones as
// lines.
QPainterPath clipOutline(const QPainterPath& outline, const QPainterPath& region)
{
    // Curves are flattened at a size where their steps do not show: a
    // small outline (a viewBox of a few units drawn large) is scaled up for
    // it and back.
    constexpr qreal kFlatteningSize = 200;
    const QRectF box = outline.boundingRect();
    const qreal size = std::max(box.width(), box.height());
    const qreal k = size > 0 && size < kFlatteningSize ? kFlatteningSize / size : 1;
    const QTransform up = QTransform::fromScale(k, k);
    const QPainterPath scaledRegion = k == 1 ? region : up.map(region);
    QPainterPath closed;
    closed.setFillRule(outline.fillRule());
    QPainterPath open;
    for (const QPolygonF& sub : outline.toSubpathPolygons(up)) {
        if (sub.size() > 1 && sub.isClosed())
            closed.addPolygon(sub);
        else
            open.addPath(clipOpen(sub, scaledRegion));
    }
    QPainterPath result;
    if (!closed.isEmpty()) {
        // The areas left are closed outlines (the intersection may leave
        // a polygon's last side out).
        result.setFillRule(Qt::OddEvenFill);
        for (QPolygonF area : closed.intersected(scaledRegion).toSubpathPolygons()) {
            if (area.size() > 2 && area.first() != area.last())
                area.append(area.first());
            result.addPolygon(area);
        }
    }
    result.addPath(open);
    return k == 1 ? result : QTransform::fromScale(1 / k, 1 / k).map(result);
}

bool isBasicShape(CSVGElement* e)
{
    const unsigned short t = e->getNodeType();
    return t == SVGNode::Path || t == SVGNode::Rect || t == SVGNode::Circle || t == SVGNode::Ellipse
           || t == SVGNode::Line || t == SVGNode::Polyline || t == SVGNode::Polygon;
}

class Clipper {
public:
    explicit Clipper(CSVGDocument* doc) : m_doc(doc) {}

    // Applies the clips met on the way down; `region` is the clip in force
    // (in the coordinates e's parent places e in), empty for none.
    void apply(CSVGElement* e, QPainterPath region, bool clipped)
    {
        // Into e's own coordinates (only a clip in force is moved there).
        if (clipped) {
            const QTransform t = transformOf(e);
            if (!t.isInvertible())
                return;
            region = t.inverted().map(region);
        }
        // The names are made once: every shape of a design is asked.
        static const std::wstring clipPathName(L"clip-path");
        static const int clipPathIndex = indexOf(L"clip-path");
        static const int viewportIndex = indexOf(kViewportClip);
        const std::wstring reference = specifiedValue(m_doc, e, clipPathName, clipPathIndex);
        const std::wstring viewport = ownValue(e, viewportIndex);
        if (!viewport.empty()) {
            QPainterPath rect;
            rect.addRect(parseRect(viewport));
            region = clipped ? region.intersected(rect) : rect;
            clipped = true;
            // Its own mark alone: those of the viewports inside it are read
            // as the walk reaches them.
            e->delAttribute(kViewportClip);
        }
        const bool text = e->getNodeType() == SVGNode::Text;
        if (!reference.empty() && reference != L"none") {
            if (CSVGElement* clipPath = clipPathOf(m_doc, reference)) {
                if (text && clipPath->getAttribute(L"clipPathUnits") == L"objectBoundingBox") {
                    // The box of the glyphs is known once they are laid out.
                    e->setAttribute(CSVGDocument::kTextClipBox,
                                    global.pathToSvgData(clipRegion(m_doc, clipPath, QRectF(0, 0, 1, 1))), false);
                } else {
                    const QPainterPath own = clipRegion(m_doc, clipPath, localBox(e));
                    region = clipped ? region.intersected(own) : own;
                    clipped = true;
                }
            }
            dropClipReference(e);
        }
        if (clipped && region.isEmpty() && (text || e->getNodeType() == SVGNode::Image)) {
            // Nothing of it shows.
            removeClipped(e);
            return;
        }
        if (text) {
            // The glyphs are clipped where they are laid out (see the import).
            if (clipped)
                e->setAttribute(CSVGDocument::kTextClip, global.pathToSvgData(region), false);
            return;
        }
        if (!clipped) {
            for (CSVGElement* child : std::vector<CSVGElement*>(e->childList()))
                if (child && child->IsShape())
                    apply(child, QPainterPath(), false);
            return;
        }
        if (isBasicShape(e)) {
            clipShape(static_cast<CSVGElementShape*>(e), region);
            return;
        }
        if (e->getNodeType() == SVGNode::Image) {
            // The picture is clipped where its box is known (see the import).
            e->setAttribute(CSVGDocument::kPictureClip, global.pathToSvgData(region), false);
            return;
        }
        // Groups pass the clip on.
        for (CSVGElement* child : std::vector<CSVGElement*>(e->childList()))
            if (child && child->IsShape())
                apply(child, region, true);
    }

private:
    void removeClipped(CSVGElement* e)
    {
        if (CSVGElement* parent = e->getParentNode()) {
            releaseId(m_doc, e, nullptr);
            parent->deleteChild(e);
        }
    }

    // The bounding box of e's outlines in its own coordinates.
    QRectF localBox(CSVGElement* e)
    {
        QPainterPath all;
        collect(e, QTransform(), all, true);
        return all.boundingRect();
    }

    void collect(CSVGElement* e, const QTransform& toTop, QPainterPath& all, bool top)
    {
        // What is not displayed has no box (a group's box is that of what
        // it shows).
        static const std::wstring displayName(L"display");
        if (!top && specifiedValue(m_doc, e, displayName) == L"none")
            return;
        const QTransform t = top ? toTop : transformOf(e) * toTop;
        if (isBasicShape(e)) {
            auto* s = static_cast<CSVGElementShape*>(e);
            s->resetPath();
            all.addPath(t.map(s->GetOriginalPath()));
            return;
        }
        if (e->getNodeType() == SVGNode::Text) {
            // A text clipped with a group: its box before it is laid out.
            ClipText text;
            if (text.read(m_doc, e))
                all.addRect(t.mapRect(text.box()));
            return;
        }
        if (e->getNodeType() == SVGNode::Image) {
            // The picture's box as the file gives it.
            const QRectF box(lengthOr(e, L"x", 0), lengthOr(e, L"y", 0), lengthOr(e, L"width", 0),
                             lengthOr(e, L"height", 0));
            if (!box.isEmpty())
                all.addRect(t.mapRect(box));
            return;
        }
        for (CSVGElement* child : e->childList())
            if (child && child->IsShape())
                collect(child, t, all, false);
    }

    // Replaces the shape by a path of its clipped outline (or removes it when
    // nothing of it is left).
    void clipShape(CSVGElementShape* s, const QPainterPath& region)
    {
        s->resetPath();
        const QPainterPath outline = s->GetOriginalPath();
        if (region.contains(outline.boundingRect()))
            return;
        const QPainterPath kept = clipOutline(outline, region);
        CSVGElement* parent = s->getParentNode();
        if (!parent)
            return;
        if (kept.isEmpty()) {
            removeClipped(s);
            return;
        }
        auto* path = static_cast<CSVGElementShape*>(m_doc->createElement(L"path"));
        if (!path)
            return;
        for (const auto& entry : s->getMapAttrValue()) {
            const std::wstring name = global.getAttrNameByIndex(entry.first);
            static const std::set<std::wstring> geometry{L"d",  L"x",  L"y",  L"width", L"height",
                                                         L"rx", L"ry", L"cx", L"cy",    L"r",
                                                         L"x1", L"y1", L"x2", L"y2",    L"points"};
            if (!name.empty() && !geometry.count(name))
                path->setAttribute(name, entry.second, false);
        }
        path->setAttribute(L"d", global.pathToSvgData(kept), false);
        // The clipped outline's holes are odd-even holes: other programs
        // fill it with that rule too.
        path->setAttribute(L"fill-rule", L"evenodd", false);
        releaseId(m_doc, s, path);
        parent->insertBefore(path, s, false, false);
        parent->deleteChild(s);
    }

    CSVGDocument* m_doc;
};

// ---- Text properties ---------------------------------------------------------------------------

// The numbers of a coordinate list ("10", "10 20,30").
QStringList coordinateList(const std::wstring& text)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    return QString::fromStdWString(text).split(separators, Qt::SkipEmptyParts);
}

// A text's own "dx" / "dy" shift where its characters start: the first
// shift moves its (single) x / y, and the attributes go, so the canvas and
// the saved file place the text alike. Shifts of later characters are not
// kept (logged).
void foldTextShift(CSVGElement* text)
{
    for (const auto& pair : {std::make_pair(L"dx", L"x"), std::make_pair(L"dy", L"y")}) {
        const std::wstring shift = text->getAttribute(pair.first);
        if (shift.empty())
            continue;
        const QStringList shifts = coordinateList(shift);
        const QStringList at = coordinateList(text->getAttribute(pair.second));
        if (shifts.size() > 1)
            qCDebug(lcDorvik).noquote() << "import: a text's" << QString::fromWCharArray(pair.first)
                                        << "shifts after the first character are not kept";
        if (!shifts.isEmpty() && at.size() <= 1) {
            const double moved = (at.isEmpty() ? 0.0 : at.first().toDouble()) + shifts.first().toDouble();
            text->setAttribute(pair.second, numberText(moved), true);
        }
        // The text's own: its tspans keep the shifts they give themselves.
        text->setAttribute(pair.first, std::wstring(), true);
    }
}

// The decoration lines a text draws: those it names and those of the
// elements around it, each line once, its own first ("none" on an element
// takes none of those around away, as in CSS).
std::wstring decorationsAround(CSVGDocument* doc, CSVGElement* text)
{
    std::vector<std::wstring> lines;
    for (CSVGElement* at = text; at; at = at->getParentNode())
        for (const QString& line : QString::fromStdWString(specifiedValue(doc, at, L"text-decoration"))
                                       .split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if ((line == QLatin1String("underline") || line == QLatin1String("overline")
                 || line == QLatin1String("line-through"))
                && std::find(lines.begin(), lines.end(), line.toStdWString()) == lines.end())
                lines.push_back(line.toStdWString());
    std::wstring value;
    for (const std::wstring& line : lines)
        value += (value.empty() ? L"" : L" ") + line;
    return value;
}

void resolveTextProperties(CSVGDocument* doc, CSVGElement* e)
{
    for (CSVGElement* child : e->childList()) {
        if (!child)
            continue;
        if (child->getNodeType() == SVGNode::Text) {
            // A text this program wrote before keeps its characters as
            // they were written; any other follows SVG's white-space rule.
            auto* text = dynamic_cast<CSVGElementText*>(child);
            // A tspan holds its run only: a comment, a title or another
            // element a file put beside its characters is neither drawn
            // nor written with it.
            for (CSVGElement* run : child->childList()) {
                if (!run || run->getNodeType() != SVGNode::Tspan)
                    continue;
                for (CSVGElement* part : std::vector<CSVGElement*>(run->childList()))
                    if (part && part->getNodeType() != SVGNode::TextContent)
                        run->deleteChild(part);
            }
            if (text && !text->hasFileRuns())
                text->collapseWhiteSpace();
            // A tspan that held only tspans has handed them what it gives
            // (its decoration among the lines drawn around them).
            for (CSVGElement* run : std::vector<CSVGElement*>(child->childList())) {
                auto* tspan =
                    run && run->getNodeType() == SVGNode::Tspan ? dynamic_cast<CSVGElementTspan*>(run) : nullptr;
                if (tspan && tspan->onlyHeldTspans())
                    child->deleteChild(tspan);
            }
            foldTextShift(child);
            for (const wchar_t* name :
                 {L"font-size", L"text-anchor", L"letter-spacing", L"font-family", L"font-weight", L"font-style",
                  L"font-stretch", L"text-decoration", L"writing-mode", L"dominant-baseline"}) {
                std::wstring value;
                // Decorations are drawn for the text and for every element
                // around it that names some: the text draws them all.
                if (std::wstring(name) == L"text-decoration") {
                    value = decorationsAround(doc, child);
                    if (!value.empty())
                        setProperty(child, name, value);
                    continue;
                }
                for (CSVGElement* at = child; at && value.empty(); at = at->getParentNode()) {
                    value = specifiedValue(doc, at, name);
                    // A negative size is no size, and "inherit" names the
                    // value of the element around: the one around counts.
                    if ((std::wstring(name) == L"font-size" && !value.empty() && value.front() == L'-')
                        || value == L"inherit")
                        value.clear();
                }
                if (value.empty() && std::wstring(name) == L"font-size")
                    value = numberText(svgunits::kDefaultFontSize);
                if (!value.empty())
                    setProperty(child, name, value);
            }
            // A run's own style text or class names its font as an
            // attribute would: the layout reads them as attributes.
            std::vector<CSVGElement*> runs;
            child->GetAllElementFlat(runs, false);
            // A tspan the file does not display takes no room: its
            // characters go.
            for (CSVGElement* run : runs)
                if (run && run != child && run->getNodeType() == SVGNode::Tspan
                    && specifiedValue(doc, run, L"display") == L"none")
                    for (CSVGElement* part : run->childList())
                        if (part && part->getNodeType() == SVGNode::TextContent)
                            part->setNodeValue(std::wstring(), false);
            for (CSVGElement* run : runs) {
                if (!run || run == child || run->getNodeType() != SVGNode::Tspan)
                    continue;
                for (const wchar_t* name :
                     {L"font-size", L"letter-spacing", L"font-family", L"font-weight", L"font-style", L"font-stretch",
                      L"text-decoration", L"fill", L"dominant-baseline", L"alignment-baseline"}) {
                    const std::wstring value = specifiedValue(doc, run, name);
                    if (!value.empty() && value != L"inherit" && run->getAttribute(name) != value) {
                        setProperty(run, name, value);
                        if (auto* tspan = dynamic_cast<CSVGElementTspan*>(run))
                            tspan->markOwn(name);
                    }
                }
            }
            continue;
        }
        resolveTextProperties(doc, child);
    }
}

// ---- Visibility -------------------------------------------------------------------------------

// SVG hands a group's visibility down to the content that does not give
// its own; the canvas reads it on the leaves (a group shows when one of its
// children does). Each leaf below `e` therefore takes the visibility it
// inherits (`inherited`, what `e` itself resolves to) as its attribute: the
// content of a hidden group stays hidden, a child visible of its own stays
// visible, and a style text or class that hides a leaf hides its row and
// its cut as well.
// A hidden text whose tspans show some of its characters (a tspan visible
// of its own): the text shows, and what it hides is hidden run by run, its
// own characters in tspans that say so, so that the canvas, the cut and
// the saved file show those tspans alone. False for any other text.
bool showVisibleRuns(CSVGDocument* doc, CSVGElement* text)
{
    static const std::wstring visibilityName(L"visibility");
    const auto shows = [doc](CSVGElement* tspan) {
        return tspan && tspan->getNodeType() == SVGNode::Tspan
               && specifiedValue(doc, tspan, visibilityName) == L"visible";
    };
    const std::vector<CSVGElement*> parts = text->childList();
    if (std::none_of(parts.begin(), parts.end(), shows))
        return false;
    setProperty(text, visibilityName, L"visible");
    for (CSVGElement* part : parts) {
        if (!part || shows(part))
            continue;
        if (part->getNodeType() == SVGNode::Tspan) {
            setProperty(part, visibilityName, L"hidden");
            if (auto* tspan = dynamic_cast<CSVGElementTspan*>(part))
                tspan->markOwn(visibilityName);
        } else if (part->getNodeType() == SVGNode::TextContent) {
            auto* run = dynamic_cast<CSVGElementTspan*>(doc->createElement(L"tspan"));
            if (!run)
                continue;
            text->insertBefore(run, part, false, false);
            run->setAttribute(visibilityName, L"hidden", false);
            run->markOwn(visibilityName);
            run->setNodeValue(part->getNodeValue(), false);
            text->removeChildOnly(part);
            delete part;
        }
    }
    return true;
}

void resolveVisibility(CSVGDocument* doc, CSVGElement* e, const std::wstring& inherited)
{
    // The name is made once: every shape is asked.
    static const std::wstring visibilityName(L"visibility");
    static const int visibility = indexOf(L"visibility");
    for (CSVGElement* child : e->childList()) {
        if (!child || !child->IsShape())
            continue;
        std::wstring value = specifiedValue(doc, child, visibilityName, visibility);
        if (value.empty() || value == L"inherit")
            value = inherited;
        const unsigned short type = child->getNodeType();
        const bool group = type == SVGNode::G || type == SVGNode::Distort;
        if (!group) {
            // The attribute as stored: what the layer rows and the saved file read.
            const std::wstring& own = child->storedAttributes().valueRef(visibility);
            if (type == SVGNode::Text && importstyle::hidesContent(value) && showVisibleRuns(doc, child))
                continue;
            if (importstyle::hidesContent(value) && own != L"hidden" && own != L"none")
                setProperty(child, L"visibility", L"hidden");
            else if (value == L"visible" && importstyle::hidesContent(own))
                setProperty(child, L"visibility", L"visible");
        }
        if (group || type == SVGNode::Merge)
            resolveVisibility(doc, child, value);
    }
}

// ---- The size a file gives its page -----------------------------------------------------

// Drawing programs that work in millimetres give the page's size in physical
// units (width="210mm") and draw in the viewBox's units. The document
// measures in points, so such a file's drawing is mapped onto its physical
// size and cuts at the size it was drawn. Files sized in plain numbers or px
// keep one user unit per point.
struct PhysicalPage {
    QTransform drawing;  // from the file's user units to points
    QSizeF points;       // the page
};

// A side of a page in points: a physical length, or (`plain`) a plain
// number or px length at 96 user units per inch; 0 where there is none.
double pageSide(const std::wstring& length, Axis axis, bool plain)
{
    if (!svgunits::isPhysicalLength(length) && (!plain || length.empty() || svgunits::hasUnit(length)))
        return 0;
    bool ok = false;
    const double side = svgunits::toUserUnits(length, axis, svgunits::Viewport(), svgunits::kDefaultFontSize, &ok)
                        * svgunits::kPointsPerUserUnit;
    return ok && side > 0 && std::isfinite(side) ? side : 0;
}

// False for a page not sized in physical units.
bool physicalPage(CSVGElement* root, PhysicalPage& page)
{
    const std::wstring width = root->getAttribute(L"width");
    const std::wstring height = root->getAttribute(L"height");
    if (!svgunits::isPhysicalLength(width) && !svgunits::isPhysicalLength(height))
        return false;
    QRectF box;
    const bool viewBox = svgunits::parseViewBox(root->getAttribute(L"viewBox"), box);
    // Without a viewBox the drawing is in px, and so is a side in them.
    double w = pageSide(width, Axis::X, !viewBox);
    double h = pageSide(height, Axis::Y, !viewBox);
    if (!viewBox) {
        // A side without a length is as long as the other.
        page.drawing = QTransform::fromScale(svgunits::kPointsPerUserUnit, svgunits::kPointsPerUserUnit);
        page.points = QSizeF(w > 0 ? w : h, h > 0 ? h : w);
        return true;
    }
    // A side without a physical size follows the other side's scale (the
    // scale first: a viewBox of the page's own size in points gives 1).
    if (!(w > 0) && h > 0)
        w = box.width() * (h / box.height());
    if (!(h > 0) && w > 0)
        h = box.height() * (w / box.width());
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h))
        return false;
    page.drawing = svgunits::viewBoxTransform(box, QRectF(0, 0, w, h), root->getAttribute(L"preserveAspectRatio"));
    page.points = QSizeF(w, h);
    return true;
}

// Whether a child of the root is drawn (and so placed by the page's size).
bool drawnOnThePage(CSVGElement* e)
{
    static const std::set<std::wstring> drawn{L"g",    L"path",     L"rect",    L"circle", L"ellipse",
                                              L"line", L"polyline", L"polygon", L"text",   L"image",
                                              L"use",  L"a",        L"switch",  L"svg"};
    return drawn.count(e->getTagName()) > 0;
}

// Texts on paths, as the file holds them: the transforms around the path
// each names (the import folds them into a drawn path), the page's mapping
// of its drawing onto points included.
void noteOnPathSpaces(CSVGElement* root, const QTransform& page)
{
    std::vector<CSVGElement*> all;
    root->GetAllElementFlat(all, true);
    for (CSVGElement* e : all)
        if (auto* text = e && e->getNodeType() == SVGNode::Text ? dynamic_cast<CSVGElementText*>(e) : nullptr)
            text->noteOnPathSpace(page);
}

// Maps the drawing of a page sized in physical units onto its size in
// points; false for other pages.
bool applyPhysicalSize(CSVGElement* root, QSizeF& points)
{
    PhysicalPage page;
    const bool physical = physicalPage(root, page);
    noteOnPathSpaces(root, physical ? page.drawing : QTransform());
    if (!physical)
        return false;
    points = page.points;
    if (!page.drawing.isIdentity())
        for (CSVGElement* child : root->childList())
            if (child && drawnOnThePage(child))
                setTransform(child, transformOf(child) * page.drawing);
    return true;
}

// The page now holds its drawing in points: its viewBox says so, and keeps
// the physical size. Such a file is drawn at that size anywhere, and a
// load of it maps nothing again (its numbers are written to read back as
// the same ones).
void describePageInPoints(CSVGElement* root, const QSizeF& points)
{
    const auto number = [](double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest).toStdWString(); };
    root->setAttribute(L"viewBox", L"0 0 " + number(points.width()) + L" " + number(points.height()), false);
}

// A "transform" in a style text wins over the attribute: it becomes the
// attribute (and leaves the style text), so the canvas and the saved file
// both place the element by it. A "font" shorthand becomes the longhands
// the text classes read.
// The geometry a style text gives a basic shape ("rx: 10px"), as SVG 2
// reads it: it wins over the attribute. Whether it changed the element.
bool styleGeometry(CSVGElement* e, const std::wstring& style)
{
    const unsigned short type = e->getNodeType();
    if (style.empty() || (type != SVGNode::Rect && type != SVGNode::Circle && type != SVGNode::Ellipse))
        return false;
    static const std::set<std::wstring> geometry{L"x", L"y", L"width", L"height", L"rx", L"ry", L"cx", L"cy", L"r"};
    std::vector<Declaration> declarations = parseStyle(style);
    std::vector<Declaration> rest;
    bool changed = false;
    for (const Declaration& d : declarations) {
        if (geometry.count(d.name) && !d.value.empty() && d.value != L"auto") {
            e->setAttribute(d.name, d.value, false);
            changed = true;
        } else {
            rest.push_back(d);
        }
    }
    if (rest.size() != declarations.size())
        e->setAttribute(L"style", styleText(rest), false);
    return changed;
}

void styleTransforms(CSVGElement* e)
{
    static const int styleIndex = indexOf(L"style");
    static constexpr std::wstring_view transformName = L"transform";
    // The text is read once: it is read again only where a step below
    // changed the element.
    const std::wstring& own = e->attributeAt(styleIndex);
    bool changed = false;
    // Only a text that names a font can hold the shorthand: the others are
    // not copied to be looked at.
    if (StyleReading::of(own).holdsFont()) {
        std::wstring fonts = own;
        if (svgtext::expandFontShorthand(fonts)) {
            e->setAttribute(L"style", fonts, false);
            changed = true;
        }
    }
    if (styleGeometry(e, changed ? e->attributeAt(styleIndex) : own))
        changed = true;
    // Only a text that declares a transform gives one.
    const std::wstring& style = changed ? e->attributeAt(styleIndex) : own;
    if (StyleReading::of(style).names(transformName)) {
        std::vector<Declaration> declarations = parseStyle(style);
        std::wstring transform;
        std::vector<Declaration> rest;
        for (const Declaration& d : declarations) {
            if (d.name == transformName)
                transform = d.value;
            else
                rest.push_back(d);
        }
        if (rest.size() != declarations.size()) {
            e->setAttribute(L"style", styleText(rest), false);
            if (transform.empty() || transform == L"none")
                e->RemoveAttrByName({L"transform"});
            else
                e->setAttribute(L"transform", transform, false);
            changed = true;
        }
    }
    // The text as it now stands, read last, is what the passes after this
    // one ask.
    noteNamedProperties(e, changed ? e->attributeAt(styleIndex) : style);
}

// The style transforms, lengths and paint references of `e` and the
// elements below it, in one walk down the tree: each element is read once
// for the three instead of once per pass, and nothing of one element
// depends on another's (the lengths on the context of the parent, which
// the walk has converted before). `transformsDone` tells that the style
// transforms of `e` are taken already.
void resolveStyles(CSVGDocument* doc, CSVGElement* e, const LengthContext& context, bool root, bool transformsDone)
{
    if (!transformsDone)
        styleTransforms(e);
    if (e->getNodeType() == SVGNode::Path)
        dropPathDataAfterError(e);
    const LengthContext inner = convertLengths(doc, e, context, root);
    canonicalPaints(doc, e);
    for (CSVGElement* child : std::vector<CSVGElement*>(e->childList()))
        if (child)
            resolveStyles(doc, child, inner, false, root);
}

}  // namespace

bool importstyle::hidesContent(const std::wstring& visibility)
{
    // Most shapes give no visibility: an empty text is none of the words.
    return !visibility.empty() && (visibility == L"hidden" || visibility == L"collapse" || visibility == L"none");
}

bool importstyle::pathDataReadWhole(const std::wstring& d)
{
    return writtenOutlineData(d) || CSVGGlobal::pathDataExtent(d).whole;
}

namespace {

// "context-fill" and "context-stroke" no use gave a context to (once every
// use is expanded) paint nothing. Definitions keep what they say: they are
// drawn only through uses, which have given their paint.
void dropContextPaint(CSVGElement* e)
{
    if (e->getNodeType() == SVGNode::Defs || e->getNodeType() == SVGNode::Symbol)
        return;
    for (const wchar_t* name : {L"fill", L"stroke"})
        if (isContextPaint(e->getAttribute(name)))
            e->setAttribute(name, L"none", false);
    const std::wstring own = e->getAttribute(L"style");
    if (own.find(L"context-") != std::wstring::npos) {
        std::vector<Declaration> style = parseStyle(own);
        for (Declaration& d : style)
            if ((d.name == L"fill" || d.name == L"stroke") && isContextPaint(d.value))
                d.value = L"none";
        e->setAttribute(L"style", styleText(style), false);
    }
    for (CSVGElement* child : e->childList())
        if (child)
            dropContextPaint(child);
}

// "currentColor" in paints and stop colours is the "color" the element
// gives or inherits (black where none is given), once the uses have handed
// theirs to the copies: the canvas and the saved file paint with it.
void resolveCurrentColor(CSVGDocument* doc, CSVGElement* e, const std::wstring& inherited)
{
    std::wstring color = specifiedValue(doc, e, L"color");
    if (color.empty() || color == L"inherit" || isCurrentColor(color))
        color = inherited;
    for (const wchar_t* name : {L"fill", L"stroke", L"stop-color"})
        if (isCurrentColor(e->getAttribute(name)))
            e->setAttribute(name, color, false);
    const std::wstring own = e->getAttribute(L"style");
    if (mayNameCurrentColor(own)) {
        std::vector<Declaration> style = parseStyle(own);
        for (Declaration& d : style)
            if ((d.name == L"fill" || d.name == L"stroke" || d.name == L"stop-color") && isCurrentColor(d.value))
                d.value = color;
        e->setAttribute(L"style", styleText(style), false);
    }
    for (CSVGElement* child : e->childList())
        if (child)
            resolveCurrentColor(doc, child, color);
}

// The pattern a paint value names ("url(#id)", a fallback after it), or null.
CSVGElement* namedPattern(CSVGDocument* doc, const std::wstring& paint)
{
    if (paint.find(L"url(") == std::wstring::npos)
        return nullptr;
    CSVGElement* server = doc->getElementById(global.UrlStringGetId(paint));
    return server && server->getNodeType() == SVGNode::Pattern ? server : nullptr;
}

// The patterns the shapes below `e` paint with.
void patternsPaintedBelow(CSVGDocument* doc, CSVGElement* e, std::set<CSVGElement*>& out)
{
    for (CSVGElement* child : e->childList()) {
        if (!child)
            continue;
        for (const wchar_t* name : {L"fill", L"stroke"})
            if (CSVGElement* pattern = namedPattern(doc, specifiedValue(doc, child, name)))
                out.insert(pattern);
        patternsPaintedBelow(doc, child, out);
    }
}

// A shape of a pattern's tile painted with a pattern that leads back to the
// one its tile belongs to (through the tiles of the patterns in between)
// would paint that tile inside itself: such a paint reaches itself and is
// dropped, on the canvas and in the saved file, and the tile keeps its
// other shapes.
void collectPatterns(CSVGElement* e, std::vector<CSVGElement*>& out)
{
    for (CSVGElement* child : e->childList()) {
        if (!child)
            continue;
        if (child->getNodeType() == SVGNode::Pattern)
            out.push_back(child);
        collectPatterns(child, out);
    }
}

void dropPaintsReachingThemselves(CSVGDocument* doc, CSVGElement* root)
{
    std::vector<CSVGElement*> patterns;
    collectPatterns(root, patterns);
    if (patterns.empty())
        return;
    std::map<CSVGElement*, std::set<CSVGElement*>> paints;
    for (CSVGElement* e : patterns) {
        // A pattern without content of its own takes that of the
        // patterns it names.
        CSVGElement* source = e;
        for (int step = 0; source && source->getChildCount() == 0 && step < 64; ++step) {
            std::wstring href = source->getAttribute(L"xlink:href");
            if (href.empty())
                href = source->getAttribute(L"href");
            CSVGElement* next = href.empty() ? nullptr : doc->getElementById(global.UrlStringGetId(href));
            source = next && next->getNodeType() == SVGNode::Pattern ? next : nullptr;
        }
        patternsPaintedBelow(doc, source ? source : e, paints[e]);
    }
    // The patterns each one leads to, worked out once for each pattern
    // painted in a tile (a file may chain thousands of them).
    std::map<CSVGElement*, size_t> ordinal;
    for (const auto& entry : paints)
        ordinal.emplace(entry.first, ordinal.size());
    std::map<CSVGElement*, std::vector<bool>> reached;
    const auto reaches = [&](CSVGElement* from, CSVGElement* to) {
        const auto target = ordinal.find(to);
        if (target == ordinal.end() || !ordinal.count(from))
            return false;
        auto known = reached.find(from);
        if (known == reached.end()) {
            std::vector<bool> seen(ordinal.size());
            std::vector<CSVGElement*> open{from};
            while (!open.empty()) {
                CSVGElement* at = open.back();
                open.pop_back();
                const auto atOrdinal = ordinal.find(at);
                if (atOrdinal == ordinal.end() || seen[atOrdinal->second])
                    continue;
                seen[atOrdinal->second] = true;
                const auto& next = paints[at];
                open.insert(open.end(), next.begin(), next.end());
            }
            known = reached.emplace(from, std::move(seen)).first;
        }
        return bool(known->second[target->second]);
    };
    // The shapes of the tiles, each once (a pattern inside a tile holds its
    // own).
    std::vector<CSVGElement*> all;
    std::function<void(CSVGElement*)> tileShapes = [&](CSVGElement* e) {
        for (CSVGElement* child : e->childList())
            if (child && child->getNodeType() != SVGNode::Pattern) {
                all.push_back(child);
                tileShapes(child);
            }
    };
    for (CSVGElement* pattern : patterns)
        tileShapes(pattern);
    for (CSVGElement* e : all) {
        if (!e || e->getNodeType() == SVGNode::Pattern)
            continue;
        for (const wchar_t* name : {L"fill", L"stroke"}) {
            CSVGElement* pattern = namedPattern(doc, specifiedValue(doc, e, name));
            if (!pattern)
                continue;
            for (CSVGElement* up = e->getParentNode(); up; up = up->getParentNode())
                if (up->getNodeType() == SVGNode::Pattern && reaches(pattern, up)) {
                    qCDebug(lcDorvik).noquote()
                        << "import: a paint of a tile of pattern" << QString::fromStdWString(up->getAttributeId())
                        << "leads back to it and is dropped";
                    setProperty(e, name, L"none");
                    break;
                }
        }
    }
}

// A textPath that names no path to lay its characters along (none of that
// id, or no shape) and gives none itself draws nothing: it is kept as the
// file wrote it, its characters none of the text's, its place parting the
// blanks before it from those after it as its characters did.
void keepTextPathsWithoutPath(CSVGDocument* doc, CSVGElement* e)
{
    // By index: a child kept in place of a textPath takes its index.
    for (size_t i = 0; i < e->childList().size(); ++i) {
        CSVGElement* child = e->childList()[i];
        if (!child)
            continue;
        if (child->getNodeType() != SVGNode::TextPath || !e || e->getNodeType() != SVGNode::Text) {
            keepTextPathsWithoutPath(doc, child);
            continue;
        }
        if (!child->getAttribute(L"path").empty())
            continue;
        std::wstring href = child->getAttribute(L"xlink:href");
        if (href.empty())
            href = child->getAttribute(L"href");
        std::wstring id = global.UrlStringGetId(href);
        if (id.empty() && !href.empty() && href.find_first_of(L"#:/(") == std::wstring::npos)
            id = href;  // a path named by its id without "#"
        CSVGElement* target = id.empty() ? nullptr : doc->getElementById(id);
        if (target && target->IsShape() && target->getNodeType() != SVGNode::Text)
            continue;
        CSVGElement* kept = doc->createElementOutsideSvg(child->getTagName());
        if (!kept)
            continue;
        kept->keepAsRead();
        for (const auto& attribute : child->storedAttributes()) {
            const std::wstring name = global.getAttrNameByIndex(attribute.first);
            if (!name.empty())
                kept->setAttribute(name, attribute.second, false);
        }
        kept->setNodeValue(child->getNodeValue(), false);
        e->insertBefore(kept, child, false, false);
        e->removeChildOnly(child);
        // Its id stays with the element kept in its place.
        child->RemoveAttrByName({L"id"});
        delete child;
    }
}

}  // namespace

void CSVGDocument::prepareImport(CSVGElement* root)
{
    if (!root)
        return;
    t_contextPaint = false;
    t_currentColor = false;
    t_paintNamed = false;
    StyleReading::forget();
    // The page's physical size goes onto the transforms of the root's
    // children, which their style texts may give: those come first.
    styleTransforms(root);
    for (CSVGElement* child : root->childList())
        if (child)
            styleTransforms(child);
    keepTextPathsWithoutPath(this, root);
    QSizeF page;
    const bool physical = applyPhysicalSize(root, page);
    resolveStyles(this, root, LengthContext(), true, true);
    StructureResolver structure(this, root);
    structure.groupContainers(root);
    structure.expandUses(root, 0);
    structure.dropSymbols(root);
    dropPaintsReachingThemselves(this, root);
    if (t_contextPaint)
        dropContextPaint(root);
    if (t_currentColor)
        resolveCurrentColor(this, root, L"#000000");
    // Paint servers named by class rules too (the shapes do not say so).
    // The worker's trees are not the design's: it leaves the note alone.
    if (!inTreeScope()) {
        m_paintServersNamed = t_paintNamed;
        for (CSVGElementStyle* style : m_styleElements)
            for (CSVGElementStyleClass* rule : style->GetClass())
                m_paintServersNamed = m_paintServersNamed || (rule && !rule->GetUrlIDs().empty());
    }
    const std::wstring pageVisibility = specifiedValue(this, root, L"visibility");
    resolveVisibility(this, root, pageVisibility == L"inherit" ? std::wstring() : pageVisibility);
    Clipper(this).apply(root, QPainterPath(), false);
    resolveTextProperties(this, root);
    // The passes above measure percentages against the file's own viewBox.
    if (physical && !page.isEmpty())
        describePageInPoints(root, page);
}
