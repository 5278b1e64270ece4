// Reading the writer's own text back: what a load of that text into a new
// document and a write of that document give (see Toxml).
//
// The full reading loads the text into a temporary document. Most large
// designs are groups (layers, groups in them) of plain paths, which the
// import changes in few ways: it gives every element a new id (the old one
// goes to "layer-id"; what a group holds is taken up before the group),
// takes their names, sets the cut type their id gives, styles the paths as
// cuts (their own paint, from their attributes or, where these say nothing,
// their style text, which follows each property the import sets, or their
// classes), measures them anew from their path data and moves them to the
// origin. The quick reading does just that, on the text, for a text that
// holds nothing else: the root with its size (in pixels, or in physical
// units over a drawing in points), the page's style sheet, its
// definitions (gradients, patterns, clip paths and the shapes of uses,
// which the import keeps), one group, groups in it, paths and pictures with
// the attributes the writer gives imported groups, paths and pictures, in
// the values the import keeps (colours by their number or name, the page's
// gradients and patterns, paint without units or references). A picture is
// placed as the import places one it wrote: by its transform as written,
// at the pixel size its header gives, without decoding it. Texts are laid
// out again from the numbers the text gives them, as a load lays them out:
// by a load of a text that holds them alone in their groups. It checks
// what the import checks of such a text (numbers in range, path data that
// starts with a move and reads to its end) with the import's own rules, and
// gives up on anything else, which the full reading then reads.

#include "SVGDocument.h"
#include "SVGImportRules.h"
#include "SVGWriteRoom.h"

#include "SVGElement/SVGElementEscape.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementImage/SVGElementImage.h"
#include "SVGMatrix.h"
#include "SVGElementPath.h"
#include "SVGGlobal.h"
#include "SVGTextFormat.h"
#include "SVGUnits.h"

#include <QLocale>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <cwctype>
#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

const wchar_t* const kSvgNamespace = L"http://www.w3.org/2000/svg";
const wchar_t* const kXlinkNamespace = L"http://www.w3.org/1999/xlink";

// The attributes one kind of element of the quick reading may have, in the
// order of their vocabulary index, the order an element writes its
// attributes in. Each has a slot; `names` gives the slots in order.
class AttributeSlots {
public:
    // One name for each slot of an enumeration of `Slots` slots.
    template <size_t Slots, size_t N>
    static AttributeSlots of(const wchar_t* const (&names)[N])
    {
        static_assert(N == Slots, "a name for each slot");
        return AttributeSlots(std::vector<const wchar_t*>(std::begin(names), std::end(names)));
    }

private:
    explicit AttributeSlots(const std::vector<const wchar_t*>& names)
    {
        for (const wchar_t* name : names) {
            Q_ASSERT(!std::wcspbrk(name, L" =\">/"));
            m_names.emplace_back(name);
            m_index.push_back(global.getIndexByAttrName(m_names.back()));
            m_opening.push_back(L' ' + m_names.back() + L"=\"");
        }
        for (size_t slot = 0; slot < m_index.size(); ++slot)
            m_order.push_back(slot);
        std::stable_sort(m_order.begin(), m_order.end(),
                         [this](size_t a, size_t b) { return m_index[a] < m_index[b]; });
    }

public:
    // The slots in the order of their vocabulary index.
    const std::vector<size_t>& order() const { return m_order; }
    const std::wstring& name(size_t slot) const { return m_names[slot]; }
    // ` name="`
    const std::wstring& opening(size_t slot) const { return m_opening[slot]; }
    int index(size_t slot) const { return m_index[slot]; }

private:
    std::vector<std::wstring> m_names;
    std::vector<int> m_index;
    std::vector<std::wstring> m_opening;
    std::vector<size_t> m_order;
};

enum RootSlot {
    kRootId,
    kRootX,
    kRootY,
    kRootWidth,
    kRootHeight,
    kRootViewBox,
    kRootVersion,
    kRootSpace,
    kRootXmlns,
    kRootXlink,
    kRootStyle,
    kRootSlots
};
enum GroupSlot {
    kGroupVisibility,
    kGroupId,
    kGroupLayerId,
    kGroupName,
    kGroupRectX,
    kGroupRectY,
    kGroupRectWidth,
    kGroupRectHeight,
    kGroupCtype,
    kGroupFill,
    kGroupSlots
};
enum PathSlot {
    kFill,
    kFillOpacity,
    kFillRule,
    kStroke,
    kStrokeOpacity,
    kStrokeWidth,
    kD,
    kId,
    kLayerId,
    kName,
    kRectX,
    kRectY,
    kRectWidth,
    kRectHeight,
    kCtype,
    kVisibility,
    kPenGroupId,
    kPenColorId,
    kStyle,
    kStrokeDasharray,
    kStrokeDashoffset,
    kStrokeLinecap,
    kStrokeLinejoin,
    kStrokeMiterlimit,
    kClass,
    kTransform,
    kFilter,
    kPathSlots
};
enum ImageSlot {
    kImageX,
    kImageY,
    kImageWidth,
    kImageHeight,
    kImageD,
    kImageXlinkHref,
    kImageHref,
    kImageId,
    kImageLayerId,
    kImageTransform,
    kImageName,
    kImageRectX,
    kImageRectY,
    kImageRectWidth,
    kImageRectHeight,
    kImageCtype,
    kImageVisibility,
    kImageAspectRatio,
    kImageSlots
};

const AttributeSlots& rootSlots()
{
    static const wchar_t* const names[] = {L"id",      L"x",         L"y",     L"width",       L"height", L"viewBox",
                                           L"version", L"xml:space", L"xmlns", L"xmlns:xlink", L"style"};
    static const AttributeSlots table = AttributeSlots::of<kRootSlots>(names);
    return table;
}

const AttributeSlots& groupSlots()
{
    static const wchar_t* const names[] = {L"visibility", L"id",         L"layer-id",    L"name",  L"rect-x",
                                           L"rect-y",     L"rect-width", L"rect-height", L"ctype", L"fill"};
    static const AttributeSlots table = AttributeSlots::of<kGroupSlots>(names);
    return table;
}

const AttributeSlots& pathSlots()
{
    static const wchar_t* const names[] = {L"fill",
                                           L"fill-opacity",
                                           L"fill-rule",
                                           L"stroke",
                                           L"stroke-opacity",
                                           L"stroke-width",
                                           L"d",
                                           L"id",
                                           L"layer-id",
                                           L"name",
                                           L"rect-x",
                                           L"rect-y",
                                           L"rect-width",
                                           L"rect-height",
                                           L"ctype",
                                           L"visibility",
                                           L"pen-group-id",
                                           L"pen-color-id",
                                           L"style",
                                           L"stroke-dasharray",
                                           L"stroke-dashoffset",
                                           L"stroke-linecap",
                                           L"stroke-linejoin",
                                           L"stroke-miterlimit",
                                           L"class",
                                           L"transform",
                                           L"filter"};
    static const AttributeSlots table = AttributeSlots::of<kPathSlots>(names);
    return table;
}

const AttributeSlots& imageSlots()
{
    static const wchar_t* const names[] = {
        L"x",      L"y",          L"width",       L"height",    L"d",          L"xlink:href",
        L"href",   L"id",         L"layer-id",    L"transform", L"name",       L"rect-x",
        L"rect-y", L"rect-width", L"rect-height", L"ctype",     L"visibility", L"preserveAspectRatio"};
    static const AttributeSlots table = AttributeSlots::of<kImageSlots>(names);
    return table;
}

// The texts of the reading's own values, kept until the reading ends (in
// place: a text kept is never moved). One reading's on the thread at a
// time; a reading within one keeps its own.
class OwnTexts {
public:
    OwnTexts() : m_outer(current()) { current() = this; }
    ~OwnTexts() { current() = m_outer; }
    OwnTexts(const OwnTexts&) = delete;
    OwnTexts& operator=(const OwnTexts&) = delete;

    static const std::wstring& keep(const std::wstring& text)
    {
        Q_ASSERT(current());
        return current()->m_texts.emplace_back(text);
    }

private:
    static OwnTexts*& current()
    {
        thread_local OwnTexts* reading = nullptr;
        return reading;
    }

    OwnTexts* const m_outer;
    std::deque<std::wstring> m_texts;
};

// One attribute of an element: the value as the text writes it (still
// escaped), a value of the reading's own, or none. Small, as a path has
// many slots and a design thousands of paths: its length in 32 bits (the
// reading takes texts of fewer characters), a value of its own kept apart.
struct Value {
    const wchar_t* raw = nullptr;  // as written, or the own value
    uint32_t length = 0;
    bool given = false;      // the text gives it
    bool escaped = false;    // `raw` is written as it stands
    bool references = true;  // it may hold a reference ("&"): false where the whole text holds none

    bool present() const { return raw && length > 0; }
    bool holdsReference() const { return references && std::wmemchr(raw, L'&', length) != nullptr; }
    // The value as the text writes it (the one a load stores where it
    // holds no reference).
    std::wstring_view view() const { return std::wstring_view(raw, length); }
    // The value as a load stores it.
    std::wstring text() const
    {
        if (!present())
            return std::wstring();
        std::wstring value(raw, length);
        return escaped && holdsReference() ? SVGEscape::decode(std::move(value)) : value;
    }
    bool is(const wchar_t* expected) const
    {
        return given && escaped && length == std::wcslen(expected) && std::wmemcmp(raw, expected, length) == 0;
    }
    // A value of the reading's own: a text that lives until the value is
    // written, or one the reading keeps.
    void set(const wchar_t* value)
    {
        raw = value;
        length = static_cast<uint32_t>(std::wcslen(value));
        escaped = false;
    }
    void set(const std::wstring& value)
    {
        const std::wstring& kept = OwnTexts::keep(value);
        raw = kept.data();
        length = static_cast<uint32_t>(kept.size());
        escaped = false;
    }
    // The value another attribute of the text gives (written the same way).
    void set(const Value& written)
    {
        raw = written.raw;
        length = written.length;
        escaped = written.escaped;
        references = written.references;
    }
};

template <size_t N>
using Values = std::array<Value, N>;

// Reads ` name="value"` ... up to the end of a start tag, into the slots
// of `table`; `p` is left after ">" or "/>". False for anything the writer
// does not write, and for an attribute without a slot: the writer writes
// each attribute once, in the order of the vocabulary, as `table` lists
// them. `references` tells whether the text holds any reference.
template <size_t N>
bool readAttributes(const wchar_t*& p, const wchar_t* end, const AttributeSlots& table, Values<N>& values, bool& closed,
                    bool references)
{
    const std::vector<size_t>& order = table.order();
    size_t next = 0;
    while (p < end) {
        if (*p == L'>') {
            ++p;
            closed = false;
            return true;
        }
        if (*p == L'/') {
            if (end - p < 2 || p[1] != L'>')
                return false;
            p += 2;
            closed = true;
            return true;
        }
        if (*p != L' ')
            return false;
        // The name, up to the first blank, "=", quote, ">" or "/", is one of
        // the table's from the last one's on, and `="` follows it. The
        // table's names hold none of those characters: a text that starts
        // with one of them and `="` names it.
        const wchar_t* const name = ++p;
        const size_t left = static_cast<size_t>(end - name);
        size_t nameLength = 0;
        while (next < order.size()) {
            const std::wstring& known = table.name(order[next]);
            nameLength = known.size();
            if (left > nameLength + 1 && name[nameLength] == L'=' && name[nameLength + 1] == L'"'
                && std::wmemcmp(known.data(), name, nameLength) == 0)
                break;
            ++next;
        }
        if (next == order.size())
            return false;
        p = name + nameLength + 2;
        const wchar_t* raw = p;
        p = std::wmemchr(p, L'"', static_cast<size_t>(end - p));
        if (!p || p == raw)
            return false;
        Value& v = values[order[next++]];
        v.raw = raw;
        v.length = static_cast<uint32_t>(p - raw);
        v.given = true;
        v.escaped = true;
        v.references = references;
        ++p;
    }
    return false;
}

bool take(const wchar_t*& p, const wchar_t* end, const wchar_t* text)
{
    const size_t n = std::wcslen(text);
    if (static_cast<size_t>(end - p) < n || std::wmemcmp(p, text, n) != 0)
        return false;
    p += n;
    return true;
}

// The start tag of an element as it writes itself: its attributes in the
// order of their vocabulary index, escaped. A value the text gives is
// written as it was, unless it holds a reference, which is written as the
// decoded value is.
template <size_t N>
void writeElement(std::wstring& out, const wchar_t* open, const AttributeSlots& table, const Values<N>& values)
{
    // Most values need no escaping: the text's own as they stand (they
    // were escaped when written), the reading's own when they hold no
    // character to escape. They are appended into the room the reading
    // made for the whole text, each looked at once.
    const auto plain = [](const Value& v) {
        return v.escaped ? !v.holdsReference() : SVGEscape::plainAttribute(v.raw, v.length);
    };
    out += open;
    for (size_t slot : table.order()) {
        const Value& v = values[slot];
        if (!v.present())
            continue;
        if (plain(v)) {
            out += table.opening(slot);
            out.append(v.raw, v.length);
            out += L'"';
        } else {
            CSVGElement::appendAttributeText(out, table.index(slot), v.text());
        }
    }
}

// A colour the import keeps as the file gives it: "#" and hexadecimal digits.
bool plainColor(const Value& v)
{
    if (!v.given || v.length < 2 || v.raw[0] != L'#')
        return false;
    for (size_t i = 1; i < v.length; ++i)
        if (!std::iswxdigit(v.raw[i]))
            return false;
    return true;
}

// A number without a unit (the import converts lengths with units).
bool plainNumber(const Value& v)
{
    for (size_t i = 0; i < v.length; ++i) {
        const wchar_t c = v.raw[i];
        if (!(c >= L'0' && c <= L'9') && c != L'.' && c != L'-' && c != L'+')
            return false;
    }
    return true;
}

// The number "<prefix>_<number>" gives, written as GenerateId writes its
// numbers, or -1.
long long generatedNumber(const std::wstring& id, const wchar_t* prefix)
{
    const size_t n = std::wcslen(prefix);
    if (id.size() <= n + 1 || id.compare(0, n, prefix) != 0 || id[n] != L'_'
        || (id[n + 1] == L'0' && id.size() > n + 2))
        return -1;
    long long number = 0;
    for (size_t i = n + 1; i < id.size(); ++i) {
        if (id[i] < L'0' || id[i] > L'9' || number > INT_MAX)
            return -1;
        number = number * 10 + (id[i] - L'0');
    }
    return number <= INT_MAX ? number : -1;
}

// The ids of the document a load makes: those the text gives are held,
// and a new one is the first free "<prefix>_<counter>", as GenerateId
// makes it. The counter passes the number of every id it registers; an id
// it did not pass may be met again and is kept to be refused.
class Ids {
public:
    explicit Ids(std::initializer_list<const wchar_t*> prefixes) : m_prefixes(prefixes) {}

    void hold(const std::wstring& id)
    {
        m_counter = CSVGDocument::idCounterAfter(m_counter, id);
        for (size_t k = 0; k < m_prefixes.size(); ++k) {
            const long long number = generatedNumber(id, m_prefixes[k]);
            // Held after ids were made: taken now if the counter is still
            // to pass it.
            if (number >= 0 && !m_readSettled)
                m_read.emplace_back(k, number);
            else if (number >= m_counter)
                m_taken.insert(id);
        }
    }

    static void write(const wchar_t* prefix, int number, std::wstring& id)
    {
        id.assign(prefix);
        id += L'_';
        char digits[16];
        const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, number);
        id.append(digits, r.ptr);
    }

    // The number of the id "<prefix>_<number>" made. False where the
    // counter would start again from 1 (the quick reading does not follow
    // that).
    bool make(const wchar_t* prefix, int& made)
    {
        if (!m_readSettled) {
            // Only the ids the counter has not passed can be made again.
            for (const auto& [k, number] : m_read) {
                if (number >= m_counter) {
                    write(m_prefixes[k], static_cast<int>(number), m_id);
                    m_taken.insert(m_id);
                }
            }
            m_read.clear();
            m_readSettled = true;
        }
        for (;;) {
            write(prefix, m_counter, m_id);
            if (m_taken.empty() || !m_taken.count(m_id))
                break;
            if (m_counter == INT_MAX)
                return false;
            ++m_counter;
        }
        made = m_counter;
        m_counter = CSVGDocument::idCounterAfter(m_counter, m_id);
        if (m_counter <= made)
            m_taken.insert(m_id);
        return true;
    }

private:
    std::vector<const wchar_t*> m_prefixes;
    int m_counter = CSVGDocument::loadIdCounterStart();
    std::vector<std::pair<size_t, long long>> m_read;  // prefix and number of the ids read in that form
    bool m_readSettled = false;
    std::unordered_set<std::wstring> m_taken;
    std::wstring m_id;
};

// The texts of a box's sides (x, y, width, height), as the import writes
// them.
using RectTexts = std::array<std::wstring, 4>;

void setRect(RectTexts& texts, const QRectF& r)
{
    const qreal sides[] = {r.x(), r.y(), r.width(), r.height()};
    for (size_t i = 0; i < 4; ++i)
        global.ftostringInto(static_cast<float>(sides[i]), texts[i]);
}

// A colour the import keeps as the file gives it, as a text.
bool plainColorText(std::wstring_view v)
{
    Value value;
    value.raw = v.data();
    value.length = static_cast<uint32_t>(v.size());
    value.given = true;
    return plainColor(value);
}

bool plainNumberText(std::wstring_view v)
{
    Value value;
    value.raw = v.data();
    value.length = static_cast<uint32_t>(v.size());
    return plainNumber(value);
}

// The opacity attribute the import gives a path of a base or ripple cut
// type whose own style says `given` for it, and whose group and root say
// nothing (the attribute, if the text gives one, is that value).
void setImportedOpacity(Value& v, const std::wstring& given)
{
    if (v.is(L"1"))
        return;
    float value = 1.0f;
    if (!importstyle::opacityValue(given, value) || value >= 1.0f)
        v.set(L"1");
    else
        v.set(svgNumber(value));
}

// A colour by its name ("black"), which the import keeps as it stands: not
// one of the words that take a colour from elsewhere.
bool namedColor(std::wstring_view v)
{
    if (v.empty() || !std::all_of(v.begin(), v.end(), [](wchar_t c) {
            return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
        }))
        return false;
    const QString name = QString::fromWCharArray(v.data(), static_cast<int>(v.size()));
    return name.compare(QLatin1String("inherit"), Qt::CaseInsensitive) != 0
           && name.compare(QLatin1String("currentColor"), Qt::CaseInsensitive) != 0;
}

// The paint properties of a path the quick reading follows, by the kind of
// value the import takes as it stands: a colour or "none", a number
// without a unit, a keyword, a list of numbers without units; an opacity,
// which the import reads as a number whatever it is.
enum class PaintKind { None, Paint, Number, Opacity, Word, Numbers };

// The paint properties by their names, in the order of their index, with
// the kind of their values and whether the vocabulary writes the name as
// it is given here (not as another name of the same index).
struct PaintName {
    std::wstring_view name;
    int index;
    PaintKind kind;
    bool written;
};

const std::vector<PaintName>& paintNames()
{
    static const std::vector<PaintName> names = [] {
        const std::pair<const wchar_t*, PaintKind> kinds[] = {
            {L"fill", PaintKind::Paint},
            {L"stroke", PaintKind::Paint},
            {L"fill-opacity", PaintKind::Opacity},
            {L"stroke-opacity", PaintKind::Opacity},
            {L"stroke-width", PaintKind::Number},
            {L"stroke-miterlimit", PaintKind::Number},
            {L"stroke-dashoffset", PaintKind::Number},
            {L"fill-rule", PaintKind::Word},
            {L"stroke-linecap", PaintKind::Word},
            {L"stroke-linejoin", PaintKind::Word},
            {L"stroke-dasharray", PaintKind::Numbers},
        };
        std::vector<PaintName> known;
        for (const auto& [name, kind] : kinds) {
            const int index = global.getIndexByAttrName(name);
            if (index >= 0)
                known.push_back({name, index, kind, global.getAttrNameByIndex(index) == name});
        }
        std::stable_sort(known.begin(), known.end(),
                         [](const PaintName& a, const PaintName& b) { return a.index < b.index; });
        return known;
    }();
    return names;
}

PaintKind paintKindOf(int index)
{
    // By index, the first name of an index deciding.
    static const std::vector<PaintKind> kinds = [] {
        std::vector<PaintKind> byIndex;
        for (const PaintName& known : paintNames()) {
            const size_t at = static_cast<size_t>(known.index);
            if (at >= byIndex.size())
                byIndex.resize(at + 1, PaintKind::None);
            if (byIndex[at] == PaintKind::None)
                byIndex[at] = known.kind;
        }
        return byIndex;
    }();
    return index >= 0 && static_cast<size_t>(index) < kinds.size() ? kinds[static_cast<size_t>(index)]
                                                                   : PaintKind::None;
}

// The ids of the paint servers (gradients, patterns) the page defines.
using PaintServers = std::set<std::wstring>;

// A reference to one of `servers` as the import writes it ("url(#id)",
// without a fallback), which it keeps as it stands.
bool serverReference(std::wstring_view v, const PaintServers* servers)
{
    static const std::wstring_view open = L"url(#";
    return servers && v.size() > open.size() + 1 && v.compare(0, open.size(), open) == 0 && v.back() == L')'
           && servers->count(std::wstring(v.substr(open.size(), v.size() - open.size() - 1)));
}

// Whether the import keeps `value` of a property of that kind as it stands.
bool keptAsGiven(PaintKind kind, std::wstring_view value, const PaintServers* servers = nullptr)
{
    switch (kind) {
    case PaintKind::None: return false;
    case PaintKind::Paint:
        return value == L"none" || plainColorText(value) || namedColor(value) || serverReference(value, servers);
    case PaintKind::Number: return plainNumberText(value);
    case PaintKind::Opacity: return true;
    case PaintKind::Word:
        return !value.empty() && std::all_of(value.begin(), value.end(), [](wchar_t c) {
            return (c >= L'a' && c <= L'z') || c == L'-';
        });
    case PaintKind::Numbers:
        return value == L"none" || std::all_of(value.begin(), value.end(), [](wchar_t c) {
                   return (c >= L'0' && c <= L'9') || c == L'.' || c == L'-' || c == L'+' || c == L' ' || c == L',';
               });
    }
    return false;
}

// A path's "style" text: the paint properties it names, in values the
// import takes as they stand, and the text the import's changes to them
// leave. A text as the writer writes a style ("name:value;" for each
// property, in the order of their index, each once) is read in place: the
// import writes it again as it stands unless it changes a value, and only
// then is it read as the import reads it.
class PathStyle {
public:
    // False for a text naming anything else, or a value the import would
    // read differently.
    bool read(const Value& text, const PaintServers& servers)
    {
        if (!text.present())
            return true;
        if (text.holdsReference())
            return false;
        m_text = text.view();
        if (readInPlace()) {
            for (size_t k = 0; k < m_count; ++k)
                if (!keptAsGiven(paintKindOf(m_inPlace[k].index), m_inPlace[k].value, &servers))
                    return false;
            return true;
        }
        readDeclared();
        for (const auto& [index, value] : m_declared)
            if (!keptAsGiven(paintKindOf(index), value, &servers))
                return false;
        return true;
    }
    // The value the text gives the property, or an empty text.
    std::wstring_view value(int index) const
    {
        if (!m_readInPlace)
            return m_declared.valueRef(index);
        const InPlace* at = find(index);
        return at ? at->value : std::wstring_view();
    }
    // The import sets a property: a text naming it is written anew.
    void set(int index, const std::wstring& value)
    {
        if (m_readInPlace) {
            const InPlace* at = find(index);
            if (!at || at->value == value)
                return;
            readDeclared();
        }
        if (m_declared.valueRef(index).empty())
            return;
        m_declared.assign(index, value);
        m_changed = true;
    }
    // The text written: the one given unless the import changed it.
    void finish(Value& text)
    {
        if (m_changed)
            text.set(CSVGElementStyleable::MakeStyleString(m_declared));
    }

private:
    struct InPlace {
        int index;
        std::wstring_view value;
    };

    // Reads the text in place where the writer wrote it: each name one of
    // the paint properties' after the one before, each value neither empty
    // nor starting with what the import skips (":", blanks) and ending at
    // its ";", and nothing the writer escapes. What the import reads of
    // such a text are those values, and what it writes of them is the text
    // again, as it stands.
    bool readInPlace()
    {
        // Of what the writer escapes, a value as the text writes it holds no
        // quote, and the text was read holding no reference.
        if (std::wmemchr(m_text.data(), L'<', m_text.size()))
            return false;
        const std::vector<PaintName>& names = paintNames();
        const wchar_t* p = m_text.data();
        const wchar_t* const end = p + m_text.size();
        size_t next = 0;
        m_count = 0;
        while (p < end) {
            const wchar_t* const colon = std::wmemchr(p, L':', static_cast<size_t>(end - p));
            if (!colon)
                return false;
            const std::wstring_view name(p, static_cast<size_t>(colon - p));
            while (next < names.size() && (names[next].name != name || !names[next].written))
                ++next;
            if (next == names.size())
                return false;
            const wchar_t* const value = colon + 1;
            const wchar_t* const semicolon = std::wmemchr(value, L';', static_cast<size_t>(end - value));
            if (!semicolon || semicolon == value || *value == L':' || CSVGGlobal::ISSpace(*value))
                return false;
            m_inPlace[m_count++] = {names[next++].index,
                                    std::wstring_view(value, static_cast<size_t>(semicolon - value))};
            p = semicolon + 1;
        }
        m_readInPlace = true;
        return true;
    }
    // Reads the text as the import reads it.
    void readDeclared()
    {
        m_readInPlace = false;
        CSVGElementStyleable::ParseStyle(m_declared, std::wstring(m_text));
    }
    const InPlace* find(int index) const
    {
        for (size_t k = 0; k < m_count; ++k)
            if (m_inPlace[k].index == index)
                return &m_inPlace[k];
        return nullptr;
    }

    std::wstring_view m_text;
    bool m_readInPlace = false;
    std::array<InPlace, 11> m_inPlace;
    size_t m_count = 0;
    SVGAttributeMap m_declared;
    bool m_changed = false;
};

// The class rules of the page's style sheet, as the writer writes them:
// ".name {property:value;...}" with a line break after each, each name
// once, the properties in the order of their names. Only paint properties
// in values the import takes as they stand.
class ClassRules {
public:
    // Reads the sheet's text; false for anything else.
    bool read(const wchar_t* p, const wchar_t* end)
    {
        while (p < end) {
            if (!take(p, end, L"."))
                return false;
            const wchar_t* name = p;
            while (p < end && (std::iswalnum(*p) || *p == L'-' || *p == L'_'))
                ++p;
            const auto [added, fresh] = m_rules.try_emplace(std::wstring(name, p));
            if (added->first.empty() || !fresh || !take(p, end, L" {"))
                return false;
            SVGAttributeMap& values = added->second;
            std::wstring previous;
            while (p < end && *p != L'}') {
                const wchar_t* colon = std::find(p, end, L':');
                const wchar_t* semicolon = std::find(p, end, L';');
                if (colon == end || semicolon == end || colon > semicolon)
                    return false;
                const std::wstring property(p, colon);
                const std::wstring value(colon + 1, semicolon);
                const int index = global.getIndexByAttrName(property);
                if (property <= previous || value.empty() || !keptAsGiven(paintKindOf(index), value))
                    return false;
                values.assign(index, value);
                previous = property;
                p = semicolon + 1;
            }
            if (!take(p, end, L"}\r\n"))
                return false;
        }
        return true;
    }
    // The value the classes of the text `classes` give the property, the
    // first class that gives one deciding (as a styled element reads its
    // classes); empty for none.
    std::wstring value(const std::wstring& classes, int index) const
    {
        size_t at = 0;
        while (at < classes.size()) {
            size_t next = classes.find_first_of(L" ;,", at);
            if (next == std::wstring::npos)
                next = classes.size();
            if (next > at) {
                const auto rule = m_rules.find(classes.substr(at, next - at));
                if (rule != m_rules.end() && !rule->second.valueRef(index).empty())
                    return rule->second.valueRef(index);
            }
            at = next + 1;
        }
        return std::wstring();
    }

private:
    std::map<std::wstring, SVGAttributeMap> m_rules;
};

// The bounds of outlines put together one after another
// (QPainterPath::addPath): the smallest and the largest sides of theirs,
// an empty outline adding nothing. (An outline that ends in a move loses
// that move when another follows: those are put together as outlines.)
struct Extent {
    bool empty = true;
    double left = 0, top = 0, right = 0, bottom = 0;

    void add(const QPainterPath& outline)
    {
        if (!outline.isEmpty())
            add(outline.boundingRect());
    }
    void add(const QRectF& r) { add(Extent{false, r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}); }
    void add(const Extent& other)
    {
        if (other.empty)
            return;
        if (empty) {
            *this = other;
            return;
        }
        left = std::min(left, other.left);
        top = std::min(top, other.top);
        right = std::max(right, other.right);
        bottom = std::max(bottom, other.bottom);
    }
    QRectF rect() const { return empty ? QRectF(0, 0, 0, 0) : QRectF(left, top, right - left, bottom - top); }
};

// An element of the tree the quick reading follows: the root's group, a
// group in it, a path or a picture.
struct Node {
    bool group = false;
    bool image = false;
    bool text = false;
    int depth = 0;
    // Where the text writes the element: a group's start tag, a leaf whole
    // (the blanks before it included).
    const wchar_t* begin = nullptr;
    const wchar_t* end = nullptr;
    int runs = 0;                                      // a text's runs of characters, which the parse gives ids
    int number = 0;                                    // of the id the load makes
    std::vector<std::wstring> innerIds;                // those of a text's runs
    std::unique_ptr<Values<kGroupSlots>> groupValues;  // a group's; a path has its own below
    std::unique_ptr<Values<kImageSlots>> imageValues;  // a picture's
    Values<kPathSlots> values;
    std::vector<size_t> children;
    size_t parent = 0;  // the group it is in
    std::wstring d;
    std::wstring id;  // as the text gives it
    QPainterPath outline;
    std::unique_ptr<QTransform> placed;  // a picture's total transform, before the move
    // A path's bounds where its own transform was folded into its outline
    // (the outline mapped, before its data is written), and the transform
    // its stroke keeps, as a text ("" for none).
    std::unique_ptr<QRectF> mappedBox;
    std::wstring strokeTransform;
    Extent extent;  // a group's bounds
};

// The text kept on the thread (SVGWriteRoom.h).
std::wstring& keptText()
{
    thread_local std::wstring room;
    return room;
}

// The nodes of a reading, in room kept on the thread from one reading to
// the next (SVGWriteRoom.h): a design of thousands of elements then takes
// no fresh memory for them on each write, nor frees them one by one. What
// the nodes hold is freed when the reading ends.
struct KeptNodes {
    KeptNodes() { nodes.swap(kept()); }
    ~KeptNodes()
    {
        nodes.clear();
        if (nodes.capacity() * sizeof(Node) + keptText().capacity() * sizeof(wchar_t) > writeroom::kRoomKept)
            std::vector<Node>().swap(nodes);
        else if (nodes.capacity() > kept().capacity())
            nodes.swap(kept());
    }
    KeptNodes(const KeptNodes&) = delete;
    KeptNodes& operator=(const KeptNodes&) = delete;
    static std::vector<Node>& kept()
    {
        thread_local std::vector<Node> room;
        return room;
    }
    std::vector<Node> nodes;
};

// The import folds a path's own transform into its outline, and gives its
// stroke the transform where it cannot widen it evenly (a skew, an uneven
// scale), which the path is written with again (CSVGElementPath::Toxml);
// the writer writes a path's transform only for that. False for a
// transform the import would refuse, and a stroke it widens.
bool foldTransform(Node& path, const std::wstring& stroke)
{
    Values<kPathSlots>& v = path.values;
    CSVGMatrix m;
    m.setText(v[kTransform].text());
    for (float number : {m.a, m.b, m.c, m.d, m.e, m.f})
        if (!importstyle::inFloatRange(number))
            return false;
    const QTransform t = global.SVGMatrixToQTransform(m);
    const QPainterPath mapped = t.map(CSVGElementPath::outlineOfPathData(path.d));
    for (int i = 0; i < mapped.elementCount(); ++i)
        if (!importstyle::inFloatRange(mapped.elementAt(i).x) || !importstyle::inFloatRange(mapped.elementAt(i).y))
            return false;
    path.mappedBox = std::make_unique<QRectF>(mapped.boundingRect());
    path.d = global.pathToSvgData(mapped);
    v[kD].set(path.d);
    v[kTransform] = Value();
    const QTransform linear(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0);
    if (linear.isIdentity() || stroke.empty() || stroke == L"none")
        return true;
    const double a = t.m11(), b = t.m12(), c = t.m21(), d = t.m22();
    const double lengthA = a * a + b * b, lengthB = c * c + d * d;
    const double tolerance = 1e-6 * std::max(lengthA, lengthB);
    if (std::fabs(lengthA - lengthB) <= tolerance && std::fabs(a * c + b * d) <= tolerance)
        return false;
    path.strokeTransform = global.QTransformToSVGMatrix(linear).getText();
    return true;
}

// What the import makes of one path, all but its id, its bounds and its
// move; false where the quick reading does not follow it. The path's own
// style is its attributes, and where it has none its style text's values.
bool importPath(Node& path, const std::vector<Node>& nodes, const ClassRules& rules, const PaintServers& servers,
                const PaintServers& filters)
{
    const Node& parent = nodes[path.parent];
    Values<kPathSlots>& v = path.values;
    PathStyle style;
    if (!style.read(v[kStyle], servers))
        return false;
    const Value& classes = v[kClass];
    if (classes.given
        && (classes.holdsReference() || std::any_of(classes.raw, classes.raw + classes.length, [](wchar_t c) {
                return !std::iswalnum(c) && c != L'-' && c != L'_' && c != L' ' && c != L';' && c != L',';
            })))
        return false;
    const std::wstring classText = classes.text();
    const auto own = [&](size_t slot) {
        if (v[slot].given)
            return v[slot].text();
        const int index = pathSlots().index(slot);
        const std::wstring_view styled = style.value(index);
        return styled.empty() && !classText.empty() ? rules.value(classText, index) : std::wstring(styled);
    };
    // The import sets the property: the attribute takes the value (one the
    // text gives it as that value is written as it was).
    const auto set = [&](size_t slot, const std::wstring& value) {
        style.set(pathSlots().index(slot), value);
        const Value& given = v[slot];
        if (!given.present() || given.holdsReference() || given.length != value.size()
            || std::wmemcmp(given.raw, value.data(), value.size()) != 0)
            v[slot].set(value);
    };
    // The paint attributes, in values the import keeps.
    for (size_t slot : {kFill, kStroke, kFillOpacity, kStrokeOpacity, kStrokeWidth, kFillRule, kStrokeDasharray,
                        kStrokeDashoffset, kStrokeLinecap, kStrokeLinejoin, kStrokeMiterlimit})
        if (v[slot].given
            && (v[slot].holdsReference()
                || !keptAsGiven(paintKindOf(pathSlots().index(slot)), v[slot].view(), &servers)))
            return false;
    std::wstring fill = own(kFill);
    const std::wstring stroke = own(kStroke);
    if ((v[kVisibility].given && !v[kVisibility].is(L"visible")) || !v[kId].given || !v[kD].given)
        return false;
    // A filter of the page's, which the import keeps.
    if (v[kFilter].given && (v[kFilter].holdsReference() || !serverReference(v[kFilter].view(), &filters)))
        return false;
    // The fill of the nearest group that gives one.
    for (size_t at = path.parent; fill.empty(); at = nodes[at].parent) {
        fill = (*nodes[at].groupValues)[kGroupFill].text();
        if (at == 0)
            break;
    }
    if (fill.empty()) {
        // The black a used style starts with: the path's own where it gives
        // no fill opacity either, else its group's, which a group has when
        // it gives a style property (its visibility); none where neither.
        if (!std::any_of(v.begin(), v.end(), [](const Value& value) { return value.given; }))
            return false;
        if (own(kFillOpacity).empty() || (*parent.groupValues)[kGroupVisibility].given)
            fill = L"#000000";
    }
    // Checks of the import: numbers in range, path data read whole from a
    // first move, a stroke width without a unit.
    path.d = v[kD].text();
    if (!importstyle::numberListInRange(path.d) || !importstyle::startsWithMove(path.d)
        || !importstyle::pathDataReadWhole(path.d))
        return false;
    const std::wstring width = own(kStrokeWidth);
    const float w = width.empty() ? 0.0f : global.atof_3(width);
    if (!importstyle::inFloatRange(w))
        return false;
    if (v[kTransform].given && !foldTransform(path, stroke))
        return false;
    path.id = v[kId].text();
    const importstyle::Marker marker = importstyle::findMarker(path.id);
    if (marker.marker != L"_ct_jc" && marker.marker != L"_ct_bw")
        return false;
    const std::wstring fillOpacity = own(kFillOpacity);
    const std::wstring strokeOpacity = own(kStrokeOpacity);

    // The import style of a base or ripple cut (styleOwn), in its order:
    // the style text follows each property it names.
    v[kCtype].set(marker.marker.c_str());
    v[kName].set(L"");
    v[kLayerId].set(v[kId]);
    set(kFill, fill);
    if (!stroke.empty())
        set(kStroke, stroke);
    if (fill == L"none")
        set(kFill, L"#FFFFFF");
    const bool noWidth = width.empty() || (w == 0.0f && !importstyle::strokeWidthGiven(width));
    if (noWidth)
        set(kStrokeWidth, L"1");
    setImportedOpacity(v[kFillOpacity], fillOpacity);
    setImportedOpacity(v[kStrokeOpacity], strokeOpacity);
    style.set(pathSlots().index(kFillOpacity), v[kFillOpacity].text());
    style.set(pathSlots().index(kStrokeOpacity), v[kStrokeOpacity].text());
    style.finish(v[kStyle]);
    int group = 0;
    int color = 0;
    if (!stroke.empty() && importstyle::penOf(noWidth ? 1.0f : w, stroke, group, color)) {
        v[kPenGroupId].set(std::to_wstring(group));
        v[kPenColorId].set(std::to_wstring(color));
    }
    path.outline = CSVGElementPath::outlineOfPathData(path.d);
    return true;
}

// What the import makes of a picture this program wrote (its box and
// outline in its own pixels, placed by its transform), all but its id, its
// bounds and its move; false where the quick reading does not follow it.
// The load reads its pixel size from the picture's header, keeps its
// outline (a picture without one is traced anew) and places both by the
// transform as the text writes it, in single precision.
bool importImage(Node& image)
{
    Values<kImageSlots>& v = *image.imageValues;
    if ((v[kImageVisibility].given && !v[kImageVisibility].is(L"visible")) || !v[kImageId].given
        || !v[kImageRectX].present() || !v[kImageD].present())
        return false;
    for (size_t slot : {kImageX, kImageY, kImageWidth, kImageHeight})
        if (v[slot].given && (!plainNumber(v[slot]) || !importstyle::inFloatRange(global.atof_3(v[slot].text()))))
            return false;
    const std::wstring d = v[kImageD].text();
    const std::wstring transform = v[kImageTransform].text();
    if (!importstyle::numberListInRange(d) || !importstyle::numberListInRange(transform))
        return false;
    image.id = v[kImageId].text();
    // The source a load keeps is the one it reads last.
    const QSize natural =
        CSVGElementImage::decodedSize(v[kImageHref].given ? v[kImageHref].text() : v[kImageXlinkHref].text());
    if (!natural.isValid())
        return false;

    CSVGPathSegList segments = global.parseSVGFontD(svgCleanPathData(d).c_str());
    QPainterPath outline = svgSegmentsToPainterPath(segments);
    deletePathSegList(segments);
    const QRectF frame(0, 0, natural.width(), natural.height());
    if (outline.isEmpty())
        outline.addRect(frame);
    QTransform t;
    if (!transform.empty()) {
        CSVGMatrix m;
        m.setText(transform);
        t = global.SVGMatrixToQTransform(m);
    }
    image.placed = std::make_unique<QTransform>(svgunits::viewBoxTransform(frame, frame, std::wstring()) * t);
    image.outline = image.placed->map(outline);
    image.d = d;

    v[kImageX].set(L"0");
    v[kImageY].set(L"0");
    v[kImageWidth].set(global.ftostring(static_cast<float>(natural.width())));
    v[kImageHeight].set(global.ftostring(static_cast<float>(natural.height())));
    v[kImageAspectRatio] = Value();
    v[kImageCtype].set(L"_ct_pc");
    v[kImageName].set(L"");
    v[kImageLayerId].set(v[kImageId]);
    return true;
}

// What the import makes of a group, all but its id and its bounds; false
// where the quick reading does not follow it.
bool importGroup(Node& group, const PaintServers& servers)
{
    Values<kGroupSlots>& v = *group.groupValues;
    if ((v[kGroupVisibility].given && !v[kGroupVisibility].is(L"visible")) || !v[kGroupId].given)
        return false;
    // A fill its paths without one of their own take.
    const Value& fill = v[kGroupFill];
    if (fill.given && (fill.holdsReference() || !keptAsGiven(PaintKind::Paint, fill.view(), &servers)))
        return false;
    group.id = v[kGroupId].text();
    // A marker in the group's id is given to all it holds; "_ct_fs" makes
    // it a foil attach group.
    if (importstyle::findMarker(group.id).found || group.id.find(L"_ct_fs") != std::wstring::npos)
        return false;
    v[kGroupCtype].set(L"_ct_jc");
    v[kGroupName].set(L"");
    v[kGroupLayerId].set(v[kGroupId]);
    return true;
}

// Reads a text element whose start tag's name is behind `p`, up to its end
// tag, and the ids it and its runs give; `p` is left after it. False for a
// text the load places otherwise than its own (on a path, clipped, hidden,
// painted by a definition) or whose ids hold references.
bool readText(const wchar_t*& p, const wchar_t* end, Node& node)
{
    const wchar_t* const closing = L"</text>\n";
    const wchar_t* const last = std::search(p, end, closing, closing + std::wcslen(closing));
    if (last == end)
        return false;
    const std::wstring element(p, last);
    for (const wchar_t* word : {L"<text", L"<textPath", L"url(", L"hidden", L"display", L"clip", L"/>"})
        if (element.find(word) != std::wstring::npos)
            return false;
    static const std::wstring idOpening = L" id=\"";
    for (size_t at = element.find(idOpening); at != std::wstring::npos; at = element.find(idOpening, at)) {
        at += idOpening.size();
        const size_t quote = element.find(L'"', at);
        if (quote == std::wstring::npos || element.find(L'&', at) < quote)
            return false;
        (node.id.empty() ? node.id : node.innerIds.emplace_back()) = element.substr(at, quote - at);
    }
    if (node.id.empty() || element.find(idOpening) > element.find(L'>'))
        return false;
    p = last + std::wcslen(closing);
    return true;
}

// Reads the elements of the root's group, which starts at `p`, in the
// order of the text, into `nodes` (the first is that group); `p` is left
// after its end tag. False for anything but groups of groups and paths as
// the writer writes them. `references` tells whether the text holds any
// reference.
bool readTree(const wchar_t*& p, const wchar_t* end, std::vector<Node>& nodes, bool references)
{
    std::vector<size_t> open;  // the groups whose end tag is still to come
    for (;;) {
        // An element one deeper than the group it is in, or that group's
        // end tag, as deep as the group.
        const int depth = static_cast<int>(open.size()) + 1;
        const wchar_t* const line = p;
        while (p < end && *p == L' ')
            ++p;
        const int blanks = static_cast<int>(p - line);
        bool closed = false;
        if (!open.empty() && blanks == depth - 1 && take(p, end, L"</g>\n")) {
            if (nodes[open.back()].children.empty())
                return false;
            open.pop_back();
            if (open.empty())
                return true;
            continue;
        }
        if (blanks != depth)
            return false;
        const bool group = take(p, end, L"<g");
        const bool image = !group && !open.empty() && take(p, end, L"<image");
        const bool text = !group && !image && !open.empty() && take(p, end, L"<text ");
        if (!group && !image && !text && (open.empty() || !take(p, end, L"<path")))
            return false;
        const size_t at = nodes.size();
        nodes.emplace_back();
        Node& node = nodes.back();
        node.group = group;
        node.image = image;
        node.text = text;
        node.depth = depth;
        node.begin = line;
        if (!open.empty()) {
            node.parent = open.back();
            nodes[open.back()].children.push_back(at);
        }
        if (group) {
            node.groupValues = std::make_unique<Values<kGroupSlots>>();
            if (!readAttributes(p, end, groupSlots(), *node.groupValues, closed, references) || closed)
                return false;
            open.push_back(at);
        } else if (text) {
            if (!readText(p, end, node))
                return false;
        } else if (image) {
            node.imageValues = std::make_unique<Values<kImageSlots>>();
            if (!readAttributes(p, end, imageSlots(), *node.imageValues, closed, references) || !closed
                || !take(p, end, L"\n"))
                return false;
        } else if (!readAttributes(p, end, pathSlots(), node.values, closed, references) || !closed
                   || !take(p, end, L"\n")) {
            return false;
        }
        node.end = p;
    }
}

// The page's definitions as the writer writes them (" <defs>" and the
// elements in it, "\n </defs>\n"): gradients with their stops, patterns and
// clip paths with the shapes they hold, in values without references. A
// load keeps them as they stand (what the clip paths clip is clipped
// already) but for the transforms of the paint that moves with the design
// (QuickReading::movePaint), and the writer writes a paint server again where a path
// paints with it or an element refers to it ("xlink:href"): when it
// writes every one again, their text is written as it was, and their ids
// stay taken.
struct Definitions {
    std::vector<std::wstring> ids;
    PaintServers servers;
    PaintServers filters;
    std::set<std::wstring> referred;  // by "xlink:href"
    // A paint server's start tag: its name, where its attributes end (at
    // ">" or "/>"), and its attributes' names and values as written.
    struct Server {
        std::wstring tag;
        const wchar_t* attributesEnd = nullptr;
        std::vector<std::pair<std::wstring, std::pair<const wchar_t*, const wchar_t*>>> attributes;
        // The value of `name` it gives, or null.
        const std::pair<const wchar_t*, const wchar_t*>* given(const wchar_t* name) const
        {
            for (const auto& [attribute, value] : attributes)
                if (attribute == name)
                    return &value;
            return nullptr;
        }
    };
    std::map<std::wstring, Server> serverTags;
    bool idGivenTwice = false;

    // Reads the definitions at `p`, if there are any, and leaves `p` after
    // them; false for definitions of another kind.
    bool read(const wchar_t*& p, const wchar_t* textEnd)
    {
        if (!take(p, textEnd, L" <defs>"))
            return true;
        const wchar_t* const closing = L"\n </defs>\n";
        const wchar_t* const last = std::search(p, textEnd, closing, closing + std::wcslen(closing));
        if (last == textEnd || std::find(p, last, L'&') != last)
            return false;
        static const std::set<std::wstring> kept{L"linearGradient", L"radialGradient", L"stop",     L"pattern",
                                                 L"clipPath",       L"path",           L"rect",     L"circle",
                                                 L"ellipse",        L"line",           L"polyline", L"polygon"};
        static const std::set<std::wstring> servesPaint{L"linearGradient", L"radialGradient", L"pattern"};
        static const std::set<std::wstring> filtering{L"feBlend",     L"feColorMatrix",    L"feComponentTransfer",
                                                      L"feComposite", L"feConvolveMatrix", L"feDropShadow",
                                                      L"feFlood",     L"feFuncA",          L"feFuncB",
                                                      L"feFuncG",     L"feFuncR",          L"feGaussianBlur",
                                                      L"feMerge",     L"feMergeNode",      L"feMorphology",
                                                      L"feOffset",    L"feTile",           L"feTurbulence"};
        for (const wchar_t* at = std::find(p, last, L'<'); at != last; at = std::find(at, last, L'<')) {
            ++at;
            if (at != last && *at == L'/') {
                ++at;
                continue;
            }
            const wchar_t* const name = at;
            while (at != last && std::iswalpha(*at))
                ++at;
            const std::wstring tag(name, at);
            if (!kept.count(tag) && tag != L"filter" && !filtering.count(tag))
                return false;
            Server server;
            server.tag = tag;
            // Its attributes, up to the end of its start tag.
            while (at != last && *at == L' ') {
                const wchar_t* const attribute = ++at;
                while (at != last && *at != L'=' && *at != L' ' && *at != L'>')
                    ++at;
                if (last - at < 2 || at[0] != L'=' || at[1] != L'"')
                    return false;
                const std::wstring attributeName(attribute, at);
                at += 2;
                const wchar_t* const value = at;
                at = std::find(at, last, L'"');
                if (at == last)
                    return false;
                server.attributes.emplace_back(attributeName, std::make_pair(value, at));
                if (attributeName == L"id") {
                    ids.emplace_back(value, at);
                    if (servesPaint.count(tag))
                        servers.insert(ids.back());
                    else if (tag == L"filter")
                        filters.insert(ids.back());
                } else if (attributeName == L"xlink:href") {
                    if (*value != L'#')
                        return false;
                    referred.emplace(value + 1, at);
                }
                ++at;
            }
            if (at == last || (*at != L'>' && *at != L'/'))
                return false;
            server.attributesEnd = at;
            if (const auto* id = server.given(L"id")) {
                const std::wstring named(id->first, id->second);
                idGivenTwice = idGivenTwice || serverTags.count(named);
                if (servesPaint.count(tag))
                    serverTags.emplace(named, std::move(server));
            }
        }
        p = last + std::wcslen(closing);
        return true;
    }
    // The value of `name` the server `id` gives, else the one the server it
    // names gives (of its kind, or a gradient of a gradient), as far as the
    // names lead; false for a server that names one by "href" alone.
    bool serverValue(const std::wstring& id, const wchar_t* name, std::wstring& value) const
    {
        const auto gradient = [](const std::wstring& tag) {
            return tag == L"linearGradient" || tag == L"radialGradient";
        };
        std::set<std::wstring> seen;
        for (auto it = serverTags.find(id); it != serverTags.end() && seen.insert(it->first).second;) {
            const Server& server = it->second;
            if (const auto* given = server.given(name)) {
                value.assign(given->first, given->second);
                if (!value.empty())
                    return true;
            }
            if (server.given(L"href"))
                return false;
            const auto* href = server.given(L"xlink:href");
            if (!href)
                break;
            const auto next = serverTags.find(std::wstring(href->first + 1, href->second));
            if (next == serverTags.end()
                || (next->second.tag != server.tag && !(gradient(next->second.tag) && gradient(server.tag))))
                break;
            it = next;
        }
        value.clear();
        return true;
    }
    // Whether the writer writes every paint server again, the paths `nodes`
    // painting as they do.
    bool serversWritten(const std::vector<Node>& nodes) const
    {
        if (servers.empty() && filters.empty())
            return true;
        std::set<std::wstring> used = referred;
        for (const Node& node : nodes)
            if (!node.group && !node.image)
                for (size_t slot : {kFill, kStroke, kFilter})
                    if (serverReference(node.values[slot].text(), slot == kFilter ? &filters : &servers))
                        used.insert(global.UrlStringGetId(node.values[slot].text()));
        return std::includes(used.begin(), used.end(), servers.begin(), servers.end())
               && std::includes(used.begin(), used.end(), filters.begin(), filters.end());
    }
};

// Whether a load keeps the drawing of the page as it stands: a page sized
// in pixels, or one sized in physical units that the writer describes in
// points (its viewBox "0 0 <width> <height>", the sides in points as the
// load writes them; a side without a physical size follows the other's
// scale), which the load maps onto itself and describes again in the same
// words.
bool pageKeepsItsDrawing(const Values<kRootSlots>& root)
{
    const std::wstring width = root[kRootWidth].text();
    const std::wstring height = root[kRootHeight].text();
    if (!svgunits::isPhysicalLength(width) && !svgunits::isPhysicalLength(height))
        return true;
    const std::wstring viewBox = root[kRootViewBox].text();
    QRectF box;
    if (!svgunits::parseViewBox(viewBox, box))
        return false;
    const auto points = [](const std::wstring& length, svgunits::Axis axis) {
        bool ok = false;
        const double side =
            svgunits::isPhysicalLength(length)
                ? svgunits::toUserUnits(length, axis, svgunits::Viewport(), svgunits::kDefaultFontSize, &ok)
                      * svgunits::kPointsPerUserUnit
                : 0;
        return ok && side > 0 && std::isfinite(side) ? side : 0;
    };
    double w = points(width, svgunits::Axis::X);
    double h = points(height, svgunits::Axis::Y);
    if (!(w > 0))
        w = box.width() * (h / box.height());
    if (!(h > 0))
        h = box.height() * (w / box.width());
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h))
        return false;
    const auto number = [](double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest).toStdWString(); };
    return viewBox == L"0 0 " + number(w) + L" " + number(h)
           && svgunits::viewBoxTransform(box, QRectF(0, 0, w, h), std::wstring()).isIdentity();
}

// The numbers of the ids a load of the text of `nodes` (of those `in`
// marks alone, when it is given) makes them, after the page and its
// definitions held `pageIds`: the parse holds the ids the text gives, in
// its order, and makes one for each run of characters of a text; the
// import makes one for each element, what a group holds before the group.
// False where the counter would start again from 1.
bool numberIds(const std::vector<std::wstring>& pageIds, const std::vector<Node>& nodes, const std::vector<char>* in,
               std::vector<int>& numbers)
{
    const auto taken = [in](size_t at) { return !in || (*in)[at]; };
    Ids ids{L"path", L"g", L"image", L"text", L"textcontent"};
    for (const std::wstring& id : pageIds)
        ids.hold(id);
    int run = 0;
    for (size_t at = 0; at < nodes.size(); ++at) {
        if (!taken(at))
            continue;
        const Node& node = nodes[at];
        ids.hold(node.id);
        for (const std::wstring& id : node.innerIds)
            ids.hold(id);
        for (int k = 0; k < node.runs; ++k)
            if (!ids.make(L"textcontent", run))
                return false;
    }
    numbers.assign(nodes.size(), 0);
    std::vector<std::pair<size_t, size_t>> stack{{0, 0}};  // a group and its next child
    while (!stack.empty()) {
        auto& [at, next] = stack.back();
        const Node& node = nodes[at];
        if (node.group && next < node.children.size()) {
            const size_t child = node.children[next++];
            if (taken(child))
                stack.emplace_back(child, 0);
            continue;
        }
        if (!ids.make(node.group ? L"g" : node.image ? L"image" : node.text ? L"text" : L"path", numbers[at]))
            return false;
        stack.pop_back();
    }
    return true;
}

// The runs of characters of a text (in its tspans too) that were given
// ids: those the parse added after the first.
int runsIn(CSVGElement* element)
{
    int runs = 0;
    for (CSVGElement* child : element->childList())
        if (child)
            runs += (child->getNodeType() == SVGNode::TextContent && !child->getAttribute(L"id").empty() ? 1 : 0)
                    + runsIn(child);
    return runs;
}

// Writes a picture read by importImage as the load writes it once the
// design is moved by `move` (see CSVGElementImage::Toxml).
void writeImage(std::wstring& out, Node& node, const QTransform& move, std::wstring& id)
{
    Values<kImageSlots>& v = *node.imageValues;
    Ids::write(L"image", node.number, id);
    v[kImageId].set(id.c_str());
    RectTexts rect;
    setRect(rect, move.mapRect(node.outline.boundingRect()));
    for (size_t k = 0; k < 4; ++k)
        v[kImageRectX + k].set(rect[k].c_str());
    const QTransform total = *node.placed * move;
    v[kImageTransform] = Value();
    if (!total.isIdentity())
        v[kImageTransform].set(global.QTransformToSVGMatrix(total).getText());
    // The outline in the picture's pixels: the one given where it lies in
    // the same box.
    QPainterPath shown = node.outline;
    CSVGElementShape::moveOutline(shown, move);
    bool invertible = false;
    const QTransform toPicture = total.inverted(&invertible);
    const QPainterPath inPicture = invertible ? toPicture.map(shown) : QPainterPath();
    if (!inPicture.isEmpty()
        && !CSVGElementImage::sameOutlineBox(inPicture, CSVGElementPath::outlineOfPathData(node.d)))
        v[kImageD].set(global.pathToSvgData(inPicture));
    else if (node.d.find(L';') != std::wstring::npos)
        v[kImageD].set(CSVGGlobal::standardPathData(node.d));
    writeElement(out, L"<image", imageSlots(), v);
    out += L"/>\n";
}

// The steps of the quick reading of a text the writer wrote, in their
// order (CSVGDocument::readBackQuickly runs them and lays the texts out);
// each step is false where the quick reading does not follow the text.
class QuickReading {
public:
    explicit QuickReading(const std::wstring& written)
        : m_written(written),
          m_p(written.data()),
          m_end(written.data() + written.size()),
          // Most texts hold no reference at all: their values are then not
          // looked through for one.
          m_references(std::wmemchr(m_p, L'&', written.size()) != nullptr)
    {}
    QuickReading(const QuickReading&) = delete;
    QuickReading& operator=(const QuickReading&) = delete;

    // The page: its namespaces and version, a size that keeps its drawing,
    // and a style text with nothing a path draws with.
    bool readPage()
    {
        bool closed = false;
        if (!take(m_p, m_end, L"<svg") || !readAttributes(m_p, m_end, rootSlots(), m_root, closed, m_references)
            || closed)
            return false;
        if (!m_root[kRootXmlns].is(kSvgNamespace) || !m_root[kRootXlink].is(kXlinkNamespace)
            || !m_root[kRootVersion].is(L"1.1"))
            return false;
        // A page sized in physical units scales what it holds, unless it
        // holds it in points already.
        if (!pageKeepsItsDrawing(m_root))
            return false;
        // The page's style text is handed on to all it holds: only what no
        // path draws with (the background a drawing program keeps there).
        if (m_root[kRootStyle].given) {
            static const int background = global.getIndexByAttrName(L"enable-background");
            SVGAttributeMap declared;
            CSVGElementStyleable::ParseStyle(declared, m_root[kRootStyle].text());
            for (const auto& declaration : declared)
                if (declaration.first != background || background < 0)
                    return false;
        }
        return true;
    }

    // The page's style sheet, written as it was read, and its definitions.
    bool readStyleSheetAndDefinitions()
    {
        m_sheet = m_p;
        if (take(m_p, m_end, L" <style><![CDATA[\r\n")
            || take(m_p, m_end, L" <style type=\"text/css\"><![CDATA[\r\n")) {
            const wchar_t* const rulesStart = m_p;
            const wchar_t* const closing = L"]]>\r\n </style>\n";
            const wchar_t* const rulesEnd = std::search(m_p, m_end, closing, closing + std::wcslen(closing));
            if (rulesEnd == m_end || !m_rules.read(rulesStart, rulesEnd))
                return false;
            m_p = rulesEnd + std::wcslen(closing);
        }
        if (!m_definitions.read(m_p, m_end))
            return false;
        m_sheetEnd = m_p;
        return true;
    }

    // The elements up to the page's end, which ends the text.
    bool readElements()
    {
        // Room for all of them at once: each starts with a "<", which values
        // never hold as they stand.
        size_t tags = 0;
        for (const wchar_t* at = m_p; (at = std::wmemchr(at, L'<', static_cast<size_t>(m_end - at))); ++at)
            ++tags;
        m_nodes.reserve(tags);
        return readTree(m_p, m_end, m_nodes, m_references) && take(m_p, m_end, L"</svg>\n") && m_p == m_end;
    }

    // What the import makes of each group, picture and path (the texts are
    // laid out apart), and the definitions they refer to written.
    bool importElements()
    {
        for (size_t at = 0; at < m_nodes.size(); ++at) {
            Node& node = m_nodes[at];
            if (node.text)
                m_texts.push_back(at);
            else if (!(node.group   ? importGroup(node, m_definitions.servers)
                       : node.image ? importImage(node)
                                    : importPath(node, m_nodes, m_rules, m_definitions.servers, m_definitions.filters)))
                return false;
        }
        if (!m_definitions.serversWritten(m_nodes))
            return false;
        m_pageIds = m_definitions.ids;
        if (m_root[kRootId].given)
            m_pageIds.insert(m_pageIds.begin(), m_root[kRootId].text());
        return true;
    }

    bool holdsTexts() const { return !m_texts.empty(); }

    // A text that holds the texts alone, in the groups they are in, beside
    // the page's style sheet and definitions, whose import places them
    // where the design's does.
    std::wstring textsAlone()
    {
        m_withTexts.assign(m_nodes.size(), 0);
        for (size_t at = m_nodes.size(); at-- > 0;)
            if (m_nodes[at].text || m_withTexts[at])
                m_withTexts[at] = m_withTexts[m_nodes[at].parent] = 1;
        std::wstring alone(m_written.data(), m_sheetEnd);
        std::vector<int> open;
        const auto closeGroups = [&](int depth) {
            while (!open.empty() && open.back() >= depth) {
                alone.append(static_cast<size_t>(open.back()), L' ');
                alone += L"</g>\n";
                open.pop_back();
            }
        };
        for (size_t at = 0; at < m_nodes.size(); ++at) {
            const Node& node = m_nodes[at];
            if (!m_withTexts[at])
                continue;
            closeGroups(node.depth);
            if (node.group)
                open.push_back(node.depth);
            alone.append(node.begin, node.end);
        }
        closeGroups(0);
        alone += L"</svg>\n";
        return alone;
    }

    // The texts as the load of textsAlone() laid them out, in their order:
    // their outlines and runs, and the ids that load made them, which must
    // be the ones the numbering of the whole design gives them.
    bool takeLaidOutTexts(const std::vector<CSVGElement*>& laidOut)
    {
        if (laidOut.size() != m_texts.size())
            return false;
        for (size_t k = 0; k < m_texts.size(); ++k) {
            Node& text = m_nodes[m_texts[k]];
            if (laidOut[k]->getAttribute(L"layer-id") != text.id)
                return false;
            text.outline = static_cast<CSVGElementShape*>(laidOut[k])->GetPainterPath();
            text.runs = runsIn(laidOut[k]);
        }
        // The ids the load of that text made its texts are the ones the
        // numbering below gives them: it follows the parse's runs.
        std::vector<int> numbers;
        if (!numberIds(m_pageIds, m_nodes, &m_withTexts, numbers))
            return false;
        std::wstring id;
        for (size_t k = 0; k < m_texts.size(); ++k) {
            Ids::write(L"text", numbers[m_texts[k]], id);
            if (laidOut[k]->getAttribute(L"id") != id)
                return false;
        }
        return true;
    }

    // New ids, and each group's bounds: those of its leaves' outlines put
    // together (what a group holds follows it in the nodes).
    bool numberAndBound()
    {
        std::vector<int> numbers;
        if (!numberIds(m_pageIds, m_nodes, nullptr, numbers))
            return false;
        // Where no leaf's outline ends in a move, the bounds of the leaves'
        // outlines put together are those of their bounds.
        const bool endsInMove = std::any_of(m_nodes.begin(), m_nodes.end(), [](const Node& node) {
            const int count = node.outline.elementCount();
            return !node.group && count > 1 && node.outline.elementAt(count - 1).isMoveTo();
        });
        for (size_t at = m_nodes.size(); at-- > 0;) {
            Node& node = m_nodes[at];
            node.number = numbers[at];
            if (node.group)
                boundGroup(node, endsInMove);
        }
        return true;
    }

    // The move to the origin.
    QTransform moveToOrigin() const { return CSVGDocument::moveToOrigin(m_nodes.front().extent.rect()); }

    // The paint servers the design paints with that lie in its coordinates,
    // moved with it by `move` as the load moves them (movePaintServers);
    // false where the quick reading does not follow them.
    bool movePaint(const QTransform& move)
    {
        if (move.type() == QTransform::TxNone || m_definitions.serverTags.empty())
            return true;
        if (m_definitions.idGivenTwice)
            return false;
        std::set<std::wstring> painted;
        const auto paints = [&](const Value& v) {
            if (serverReference(v.view(), &m_definitions.servers))
                painted.insert(global.UrlStringGetId(v.text()));
        };
        for (const Node& node : m_nodes) {
            if (node.group)
                paints((*node.groupValues)[kGroupFill]);
            else if (!node.image && !node.text)
                for (size_t slot : {kFill, kStroke})
                    paints(node.values[slot]);
        }
        // Each server's new transform, from the values given before any
        // moved; then written into its start tag, in the order of the
        // vocabulary the writer writes attributes in.
        struct Change {
            const Definitions::Server* server;
            const wchar_t* name;
            std::wstring transform;
        };
        std::vector<Change> changes;
        const QPointF by(move.dx(), move.dy());
        for (const std::wstring& id : painted) {
            const auto it = m_definitions.serverTags.find(id);
            if (it == m_definitions.serverTags.end())
                return false;
            const bool pattern = it->second.tag == L"pattern";
            const wchar_t* name = pattern ? L"patternTransform" : L"gradientTransform";
            std::wstring units, transform, moved;
            if (!m_definitions.serverValue(id, pattern ? L"patternUnits" : L"gradientUnits", units)
                || !m_definitions.serverValue(id, name, transform))
                return false;
            if (importstyle::movedPaintTransform(pattern, units, transform, by, moved))
                changes.push_back({&it->second, name, moved});
        }
        if (changes.empty())
            return true;
        std::sort(changes.begin(), changes.end(),
                  [](const Change& a, const Change& b) { return a.server->attributesEnd < b.server->attributesEnd; });
        m_movedSheet.assign(m_sheet, m_sheetEnd);
        // From the last start tag back, so that the places before it stay.
        for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
            const Definitions::Server& server = *change->server;
            const std::wstring text = L" " + std::wstring(change->name) + L"=\"" + change->transform + L"\"";
            const auto offset = [this](const wchar_t* at) { return static_cast<size_t>(at - m_sheet); };
            if (const auto* given = server.given(change->name)) {
                m_movedSheet.replace(offset(given->first), static_cast<size_t>(given->second - given->first),
                                     change->transform);
                continue;
            }
            const int index = global.getIndexByAttrName(change->name);
            const wchar_t* before = server.attributesEnd;
            for (const auto& [attribute, value] : server.attributes)
                if (global.getIndexByAttrName(attribute) > index) {
                    // At the blank before the attribute's name.
                    before = value.first - attribute.size() - 3;
                    break;
                }
            m_movedSheet.insert(offset(before), text);
        }
        return true;
    }

    // The text read back, the design moved by `move`; the texts are written
    // by their elements in `laidOut`.
    void write(std::wstring& result, const QTransform& move, const std::vector<CSVGElement*>& laidOut)
    {
        const bool moved = move.type() != QTransform::TxNone;
        size_t writtenTexts = 0;
        // Room for the text read back at once: each element gains its
        // bounds, its cut type and its former id; room left unused is never
        // touched.
        result.reserve(result.size() + m_written.size() + m_nodes.size() * 192);
        writeElement(result, L"<svg", rootSlots(), m_root);
        result += L'>';
        if (m_movedSheet.empty())
            result.append(m_sheet, m_sheetEnd);
        else
            result += m_movedSheet;
        std::vector<size_t> open;
        const auto closeGroups = [&](int depth) {
            while (!open.empty() && m_nodes[open.back()].depth >= depth) {
                result.append(static_cast<size_t>(m_nodes[open.back()].depth), L' ');
                result += L"</g>\n";
                open.pop_back();
            }
        };
        for (size_t at = 0; at < m_nodes.size(); ++at) {
            Node& node = m_nodes[at];
            closeGroups(node.depth);
            if (node.text) {
                // The element writes its own blanks.
                Ids::write(L"text", node.number, m_id);
                CSVGElement* text = laidOut[writtenTexts++];
                text->setAttribute(L"id", m_id, true);
                text->Toxml(result, node.depth);
                continue;
            }
            result.append(static_cast<size_t>(node.depth), L' ');
            if (node.group) {
                writeGroup(result, node, move);
                open.push_back(at);
            } else if (node.image) {
                writeImage(result, node, move, m_id);
            } else {
                writePath(result, node, move, moved);
            }
        }
        closeGroups(0);
        result += L"</svg>\n";
    }

private:
    void boundGroup(Node& group, bool endsInMove)
    {
        if (!endsInMove) {
            for (size_t child : group.children) {
                const Node& inside = m_nodes[child];
                if (inside.group)
                    group.extent.add(inside.extent);
                else
                    group.extent.add(inside.outline);
            }
            return;
        }
        int elements = 0;
        for (size_t child : group.children)
            elements += m_nodes[child].outline.elementCount();
        group.outline.reserve(elements);
        for (size_t child : group.children)
            group.outline.addPath(m_nodes[child].outline);
        group.extent.add(group.outline);
    }

    // A group's start tag, with its new id and its bounds after the move.
    void writeGroup(std::wstring& result, Node& group, const QTransform& move)
    {
        Values<kGroupSlots>& v = *group.groupValues;
        Ids::write(L"g", group.number, m_id);
        v[kGroupId].set(m_id);
        setRect(m_rect, move.mapRect(group.extent.rect()));
        for (size_t i = 0; i < 4; ++i)
            v[kGroupRectX + i].set(m_rect[i].c_str());
        writeElement(result, L"<g", groupSlots(), v);
        result += L'>';
    }

    void writePath(std::wstring& result, Node& path, const QTransform& move, bool moved)
    {
        Values<kPathSlots>& v = path.values;
        Ids::write(L"path", path.number, m_id);
        v[kId].set(m_id.c_str());
        setRect(m_rect, move.mapRect(path.mappedBox ? *path.mappedBox : path.outline.boundingRect()));
        for (size_t k = 0; k < 4; ++k)
            v[kRectX + k].set(m_rect[k].c_str());
        // The "d" written: that of an outline that did not move is its own
        // (";" written as blanks); under the stroke's transform, that
        // outline in the transform's coordinates.
        if (!path.strokeTransform.empty()) {
            QPainterPath shown = path.outline;
            CSVGElementShape::moveOutline(shown, move);
            CSVGMatrix m;
            m.setText(path.strokeTransform);
            m_d = CSVGElementPath::strokeFrameData(shown, global.SVGMatrixToQTransform(m));
            v[kD].set(m_d.c_str());
            v[kTransform].set(path.strokeTransform);
        } else {
            // A move of a hair (the bounds of data written in rounded
            // numbers seldom start at 0 exactly) mostly leaves every number
            // of the data as it was written: the data is then written again
            // as it was, as where nothing moved.
            bool same = !moved;
            if (moved) {
                QPainterPath shown = path.outline;
                CSVGElementShape::moveOutline(shown, move);
                same = svgPathDataIs(shown, path.d);
                if (!same) {
                    m_d = CSVGElementPath::writtenPathData(path.d, shown, path.outline);
                    v[kD].set(m_d.c_str());
                }
            }
            if (same && path.d.find(L';') != std::wstring::npos) {
                m_d = CSVGGlobal::standardPathData(path.d);
                v[kD].set(m_d.c_str());
            }
        }
        writeElement(result, L"<path", pathSlots(), v);
        result += L"/>\n";
    }

    const std::wstring& m_written;
    const wchar_t* m_p;
    const wchar_t* const m_end;
    const bool m_references;
    Values<kRootSlots> m_root;
    ClassRules m_rules;
    const wchar_t* m_sheet = nullptr;
    const wchar_t* m_sheetEnd = nullptr;
    // The style sheet and definitions with the paint moved, where any moved.
    std::wstring m_movedSheet;
    Definitions m_definitions;
    KeptNodes m_room;
    std::vector<Node>& m_nodes = m_room.nodes;
    std::vector<size_t> m_texts;
    std::vector<char> m_withTexts;
    std::vector<std::wstring> m_pageIds;
    // Room the writing of one element after another takes again.
    std::wstring m_id;
    std::wstring m_d;
    RectTexts m_rect;
};

}  // namespace

std::wstring writeroom::takeText()
{
    std::wstring text;
    text.swap(keptText());
    return text;
}

void writeroom::keepText(std::wstring&& text)
{
    // The room the next write of the same design takes, a little over:
    // the room made for a text is mostly more.
    const size_t length = text.size() + text.size() / 16;
    if (length * sizeof(wchar_t) > kRoomKept || length <= keptText().capacity())
        return;
    if (text.capacity() > length) {
        std::wstring room;
        room.reserve(length);
        text.swap(room);
    }
    text.clear();
    // The text's room comes first: it is touched page by page as the text
    // is written, the nodes' room only as far as the design's elements.
    if ((text.capacity() * sizeof(wchar_t)) + KeptNodes::kept().capacity() * sizeof(Node) > kRoomKept)
        std::vector<Node>().swap(KeptNodes::kept());
    text.swap(keptText());
}

bool CSVGDocument::readBackQuickly(const std::wstring& written, std::wstring& result)
{
    // Its values' lengths are kept in 32 bits.
    if (written.size() >= UINT32_MAX)
        return false;
    OwnTexts ownTexts;
    QuickReading reading(written);
    if (!reading.readPage() || !reading.readStyleSheetAndDefinitions() || !reading.readElements()
        || !reading.importElements())
        return false;

    // The texts are laid out again as the load lays them out: by a load of
    // a text that holds them alone (the move to the origin follows below).
    std::unique_ptr<CSVGDocument> layout;
    std::vector<CSVGElement*> laidOut;
    if (reading.holdsTexts()) {
        layout = std::make_unique<CSVGDocument>();
        layout->importText(reading.textsAlone(), QString());
        std::vector<CSVGElement*> all;
        layout->GetRootSVGElement()->GetAllElementFlat(all, true);
        for (CSVGElement* e : all)
            if (e && e->getNodeType() == SVGNode::Text)
                laidOut.push_back(e);
        if (!reading.takeLaidOutTexts(laidOut))
            return false;
    }
    if (!reading.numberAndBound())
        return false;

    const QTransform move = reading.moveToOrigin();
    if (!reading.movePaint(move))
        return false;
    if (layout) {
        // As the load moves them, and writes them.
        for (CSVGElement* text : laidOut)
            layout->TranslateG(move, text, false);
        layout->finishImport(layout->GetRootSVGElement());
        layout->ResetUrlUsed();
        layout->RepairNameSpace();
        for (CSVGElement* child : layout->GetRootSVGElement()->childList())
            if (child && child->IsShape())
                child->resetUseMatrix(nullptr);
        layout->m_writingFile = true;
    }
    reading.write(result, move, laidOut);
    return true;
}

void CSVGDocument::readBackFully(const std::wstring& written, std::wstring& result)
{
    CSVGDocument temp;
    temp.LoadFromBuff(written, QString());
    temp.ResetUrlUsed();
    temp.RepairNameSpace();
    CSVGElement* root = temp.GetRootSVGElement();
    if (root) {
        for (CSVGElement* child : root->childList())
            if (child && child->IsShape())
                child->resetUseMatrix(nullptr);
        temp.m_writingFile = true;
        root->Toxml(result, 0);
        temp.m_writingFile = false;
    }
}
