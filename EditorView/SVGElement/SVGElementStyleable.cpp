#include "SVGElementStyleable.h"
#include "SVGPrefetch.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElementStyleClass.h"
#include "SVGGlobal.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cwchar>
#include <string_view>

namespace {

// Attribute indices this layer interprets.
enum : int {
    kFill = 0,
    kFillOpacity = 1,
    kOpacity = 20,
    kStyle = 23,
    kStroke = 24,
    kStrokeDasharray = 25,
    kStrokeDashoffset = 26,
    kStrokeOpacity = 30,
    kStrokeWidth = 31,
    kVisibility = 32,
    kDisplay = 33,
    kClass = 35
};

bool isWhite(wchar_t c)
{
    return CSVGGlobal::ISSpace(c);
}

QColor colorWithAlpha(unsigned int packed, int alpha)
{
    if (alpha < 0 || alpha > 255)
        return QColor();
    return QColor(static_cast<int>(packed & 0xFF), static_cast<int>((packed >> 8) & 0xFF),
                  static_cast<int>((packed >> 16) & 0xFF), alpha);
}

// The paint (brush or pen) made last on a thread and the key it was made
// from.
template <typename Key, typename Paint>
struct LastPaint {
    Key from;
    Paint paint;
};

// The bits of a number read, so that equal readings compare equal, a
// reading that is not a number included.
quint32 bitsOf(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The number whose bits bitsOf gave.
float floatOf(quint32 bits)
{
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The packed colour of a text, as StrToColor reads it. Shapes of one design
// share a few colours: the last text read at each place is remembered, a
// "#rrggbb" one (the form nearly every design writes) in a room of its own
// length, compared and kept without a call.
struct LastColor {
    std::wstring text;
    unsigned int color = 0;
    bool read = false;
    std::array<wchar_t, 7> hex{};
    unsigned int hexColor = 0;
    bool hexRead = false;

    unsigned int of(const std::wstring& value)
    {
        if (value.size() == hex.size() && value[0] == L'#') {
            if (!hexRead || !std::equal(hex.begin(), hex.end(), value.begin())) {
                hexColor = global.StrToColor(value);
                std::copy(value.begin(), value.end(), hex.begin());
                hexRead = true;
            }
            return hexColor;
        }
        if (!read || text != value) {
            color = global.StrToColor(value);
            text = value;
            read = true;
        }
        return color;
    }
};

// Whether `text` is the word `word`, its length compared first.
template <size_t N>
bool isWord(const std::wstring& text, const wchar_t (&word)[N])
{
    return text.size() == N - 1 && std::wmemcmp(text.data(), word, N - 1) == 0;
}

// The values of the properties `indices` (in ascending order) in `map`,
// an empty text for each one it has not, read in one walk over the map.
template <size_t N>
std::array<const std::wstring*, N> valuesOf(const SVGAttributeMap& map, const std::array<int, N>& indices)
{
    static const std::wstring none;
    std::array<const std::wstring*, N> out;
    out.fill(&none);
    size_t k = 0;
    for (const auto& entry : map) {
        while (k < N && indices[k] < entry.first)
            ++k;
        if (k == N)
            break;
        if (indices[k] == entry.first)
            out[k++] = &entry.second;
    }
    return out;
}

// The used values a brush and a pen are made of, in index order.
enum PaintValue { Fill, FillOpacity, Opacity, Stroke, Dash, Offset, StrokeOpacity, StrokeWidth, PaintValueCount };
constexpr std::array<int, PaintValueCount> kPaintIndices = {
    kFill, kFillOpacity, kOpacity, kStroke, kStrokeDasharray, kStrokeDashoffset, kStrokeOpacity, kStrokeWidth};
using PaintValues = std::array<const std::wstring*, PaintValueCount>;

// The defaults and caps a used style adds to the paint values its own and
// inherited values give, in this order: a black fill where neither a fill
// nor a fill opacity is given; a fill of "none" on an element without
// children has fill opacity 0, any other fill without an opacity has 1; a
// stroke without an opacity has 1; "opacity" caps both opacities; the
// stroke opacity of a thin stroke is written again in the normal number
// form. A value added points at a text of its own or at the value of
// "opacity" in `used`; the others stay as they are. Answers the number the
// stroke width reads as.
Q_ALWAYS_INLINE float addPaintDefaults(PaintValues& used, bool childless)
{
    static const std::wstring black(L"#000000");
    static const std::wstring one(L"1");
    static const std::wstring zero(L"0");
    if (used[Fill]->empty() && used[FillOpacity]->empty()) {
        used[Fill] = &black;
        used[FillOpacity] = &one;
    }
    if (isWord(*used[Fill], L"none")) {
        if (childless)
            used[FillOpacity] = &zero;
    } else if (!used[Fill]->empty() && used[FillOpacity]->empty()) {
        used[FillOpacity] = &one;
    }
    if (!used[Stroke]->empty() && !isWord(*used[Stroke], L"none") && used[StrokeOpacity]->empty())
        used[StrokeOpacity] = &one;
    if (!used[Opacity]->empty()) {
        const float op = global.atof_3(*used[Opacity]);
        if (global.atof_3(*used[FillOpacity]) > op)
            used[FillOpacity] = used[Opacity];
        if (global.atof_3(*used[StrokeOpacity]) > op)
            used[StrokeOpacity] = used[Opacity];
    }
    const float strokeWidth = global.atof_3(*used[StrokeWidth]);
    // The opacity text of a thin stroke is written again from the one it
    // was written from last, where that is the same.
    thread_local std::wstring thinOpacity;
    thread_local std::wstring thinFrom;
    thread_local bool thinWritten = false;
    if (strokeWidth > 0.001f && strokeWidth < 1.0f) {
        if (!thinWritten || *used[StrokeOpacity] != thinFrom) {
            thinFrom = *used[StrokeOpacity];
            global.ftostringInto(global.atof_3(thinFrom), thinOpacity);
            thinWritten = true;
        }
        used[StrokeOpacity] = &thinOpacity;
    }
    return strokeWidth;
}

// The vocabulary's name of `index` (an empty text where it has none), and
// that name appended to `text`. The names are kept per thread once read (a name never changes once the vocabulary
// has it): a load writes the style text of every shape.
const std::wstring& styleName(int index)
{
    static const std::wstring none;
    thread_local std::vector<std::wstring> names;
    if (index < 0)
        return none;
    const auto at = static_cast<size_t>(index);
    if (at < names.size() && !names[at].empty())
        return names[at];
    std::wstring name;
    if (!global.appendAttrNameByIndex(name, index))
        return none;
    if (at >= names.size())
        names.resize(at + 1);
    names[at] = std::move(name);
    return names[at];
}

void appendStyleName(std::wstring& text, int index)
{
    text += styleName(index);
}

// MakeStyleString's text written into `text`, in the room it has: the
// names are appended in place, into room made once for the values and
// names of usual length.
template <typename Entries>
void writeStyleText(Entries begin, Entries end, std::wstring& text)
{
    size_t room = 0;
    for (Entries it = begin; it != end; ++it)
        room += it->second.size() + 20;
    text.clear();
    text.reserve(room);
    for (Entries it = begin; it != end; ++it) {
        const auto& entry = *it;
        appendStyleName(text, entry.first);
        text += L':';
        text += entry.second;
        text += L';';
    }
}

void writeStyleText(const SVGAttributeMap& map, std::wstring& text)
{
    writeStyleText(map.begin(), map.end(), text);
}

// A copy of a style text with room for a few characters more.
std::wstring withRoom(const std::wstring& text)
{
    constexpr size_t kRoom = 16;
    std::wstring copy;
    copy.reserve(text.size() + kRoom);
    copy.assign(text);
    return copy;
}

// Calls `declaration(name, nameLength, valueStart, valueLength)` for each
// declaration of a style text, in order: the name is what precedes the
// colon, at most 32 characters of it; the value runs from after the colon
// and the blanks after it to the semicolon.
template <typename Declaration>
void forEachDeclaration(const std::wstring& text, Declaration declaration)
{
    const size_t n = text.size();
    const wchar_t* t = text.data();
    // The place of the first `c` from `from` on, or the end.
    const auto next = [t, n](size_t from, wchar_t c) {
        const wchar_t* at = from < n ? std::wmemchr(t + from, c, n - from) : nullptr;
        return at ? static_cast<size_t>(at - t) : n;
    };
    size_t i = 0;
    while (true) {
        while (i < n && isWhite(t[i]))
            ++i;
        if (i >= n)
            break;
        const size_t nameEnd = next(i, L':');
        const size_t name = i;
        const size_t nameLength = std::min<size_t>(nameEnd - i, 32);
        i = nameEnd;
        while (i < n && (t[i] == L':' || isWhite(t[i])))
            ++i;
        const size_t valueEnd = next(i, L';');
        declaration(name, nameLength, i, valueEnd - i);
        i = valueEnd;
        while (i < n && t[i] == L';')
            ++i;
    }
}

// The declarations of a style text as vocabulary indices and the places of
// their values in `text`, a copy of the text they were read from.
struct StyleDeclarations {
    struct Entry {
        int index;
        size_t value;
        size_t length;
    };
    std::wstring text;
    std::vector<Entry> entries;
};

// The declarations of `text`, in order. Those of the text read last are
// kept (per thread: a worker imports too): a text is read several times
// while an element's style is worked out and written, and is split and its
// names looked up once. The text may be a value of a map the caller adds
// entries to, which can move it: the values are read from the copy kept.
const StyleDeclarations& styleDeclarations(const std::wstring& text)
{
    thread_local StyleDeclarations last;
    // The names of the texts read before, by their place in the text with
    // their indices: the shapes of one design mostly name the same
    // properties in the same order, with other values (a name is looked up
    // in the vocabulary only where it differs from the one read before at
    // its place).
    struct Named {
        std::wstring name;
        int index;
    };
    thread_local std::vector<Named> named;
    if (text == last.text)
        return last;
    last.text = text;
    last.entries.clear();
    forEachDeclaration(last.text, [](size_t name, size_t nameLength, size_t value, size_t valueLength) {
        const wchar_t* at = last.text.data() + name;
        const size_t place = last.entries.size();
        if (place == named.size())
            named.push_back({std::wstring(), -1});
        Named& seen = named[place];
        const bool sameName = seen.name.size() == nameLength && std::wmemcmp(seen.name.data(), at, nameLength) == 0;
        if (seen.index < 0 || !sameName) {
            seen.name.assign(at, nameLength);
            seen.index = global.getIndexByAttrName(at, nameLength);
        }
        last.entries.push_back({seen.index, value, valueLength});
    });
    return last;
}

// What a style text declares, one value per property in index order, as
// ParseStyle reads it into an empty map: each value as its place in the
// text read or written last, which the caller keeps as it stands. Reading
// a text copies none of its values; writing one copies each once, into the
// text written.
class StyleTable {
public:
    void read(const std::wstring& text)
    {
        m_entries.clear();
        for (const StyleDeclarations::Entry& d : styleDeclarations(text).entries) {
            Entry& slot = slotOf(d.index);
            if (slot.length == 0) {
                slot.at = d.value;
                slot.length = d.length;
            }
        }
    }
    // The value of `index` in `text` (the text read or written last), or
    // an empty one.
    std::wstring_view valueOf(int index, const std::wstring& text) const
    {
        const size_t at = placeOf(index);
        if (at == m_entries.size() || m_entries[at].index != index)
            return {};
        return std::wstring_view(text).substr(m_entries[at].at, m_entries[at].length);
    }
    // `text` (the text read or written last) written again, "name:value;"
    // for every entry in index order (as writeStyleText writes a map), with
    // `value` as the value of `index`, which has an entry.
    void write(std::wstring& text, int index, const std::wstring& value)
    {
        // Its length first; then each part is copied into its place.
        size_t length = 0;
        for (const Entry& e : m_entries)
            length += styleName(e.index).size() + (e.index == index ? value.size() : e.length) + 2;
        m_written.resize(length);
        wchar_t* const start = &m_written[0];
        wchar_t* out = start;
        const auto put = [&out](const wchar_t* from, size_t n) {
            std::wmemcpy(out, from, n);
            out += n;
        };
        for (Entry& e : m_entries) {
            const std::wstring& name = styleName(e.index);
            put(name.data(), name.size());
            *out++ = L':';
            const size_t at = static_cast<size_t>(out - start);
            if (e.index == index)
                put(value.data(), value.size());
            else
                put(text.data() + e.at, e.length);
            e.at = at;
            e.length = static_cast<size_t>(out - start) - at;
            *out++ = L';';
        }
        text.swap(m_written);
    }

private:
    struct Entry {
        int index;
        size_t at;
        size_t length;
    };
    // The place of the first entry whose index is not below `index`. A
    // text holds a few entries, and mostly names its properties in index
    // order: the walk starts at the last one.
    size_t placeOf(int index) const
    {
        size_t at = m_entries.size();
        while (at > 0 && m_entries[at - 1].index >= index)
            --at;
        return at;
    }
    // The entry of `index`, an empty one added in its place when there is
    // none.
    Entry& slotOf(int index)
    {
        const size_t at = placeOf(index);
        if (at != m_entries.size() && m_entries[at].index == index)
            return m_entries[at];
        return *m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(at), Entry{index, 0, 0});
    }

    std::vector<Entry> m_entries;
    // The room the next text is written in.
    std::wstring m_written;
};

}  // namespace

CSVGElementStyleable::CSVGElementStyleable(CSVGDocument* document, const std::wstring& tagName, unsigned short nodeType)
    : CSVGElement(document, tagName, nodeType)
{}

CSVGElementStyleable::~CSVGElementStyleable() = default;

void CSVGElementStyleable::prefetchFreedBlocks() const
{
    CSVGElement::prefetchFreedBlocks();
    for (const auto& entry : m_selfStyle)
        svgPrefetchText(entry.second);
    for (const auto& entry : m_usedStyle)
        svgPrefetchText(entry.second);
    // The brush's and the pen's own data (shared ones are asked for too, at
    // no cost beyond the request).
    if (const void* brush = const_cast<QBrush&>(m_singleBrush).data_ptr().data())
        svgPrefetchBlock(brush);
    if (const void* pen = const_cast<QPen&>(m_pen).data_ptr())
        svgPrefetchBlock(pen);
}

void CSVGElementStyleable::prefetchAhead(AheadStep step) const
{
    CSVGElement::prefetchAhead(step);
    prefetchAttributeMap(m_selfStyle, step);
    prefetchAttributeMap(m_usedStyle, step);
    if (step != AheadStep::Arrays)
        return;
    if (const void* brush = const_cast<QBrush&>(m_singleBrush).data_ptr().data())
        svgPrefetch(brush);
    if (const void* pen = const_cast<QPen&>(m_pen).data_ptr())
        svgPrefetch(pen);
}

CSVGElement* CSVGElementStyleable::cloneNode(bool deep)
{
    CSVGElement* copy = CSVGElement::cloneNode(deep);
    if (copy && copy->IsStyleable()) {
        auto* styled = static_cast<CSVGElementStyleable*>(copy);
        styled->m_usedStyle = m_usedStyle;
        styled->m_selfStyle = m_selfStyle;
        styled->m_styleTextRead = m_styleTextRead;
    }
    return copy;
}

bool CSVGElementStyleable::addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    const int index = global.getIndexByAttrName(name);
    if (!global.IsStyleAttr(index))
        return false;
    setStyleAttribute(index, value, notify);
    return true;
}

void CSVGElementStyleable::setStyleAttribute(int index, const std::wstring& value, bool notify)
{
    // A new style text is read again; so is the old one where a value is
    // emptied, which the text may give.
    if (index == kStyle || value.empty())
        m_styleTextRead = false;
    if (index == kStyle && m_selfStyle.valueRef(kStyle).capacity() < value.size()) {
        // A style text new to the element is kept, in its own values and
        // its attributes, in room for what writing it again in index order
        // adds (its closing semicolon, a value written anew): an import
        // rewrites the text of each shape as it sets its first property.
        const std::wstring& stored = m_selfStyle.assign(index, withRoom(value));
        if (notify)
            SetStyleChange(true);
        storeAttribute(index, withRoom(stored), notify);
        return;
    }
    // `value` may be one of this element's own values, which the first
    // store can move: the attribute takes the stored copy.
    const std::wstring& stored = m_selfStyle.assign(index, value);
    if (notify)
        SetStyleChange(true);
    storeAttribute(index, stored, notify);
}

void CSVGElementStyleable::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    setStyleableAttribute(global.getIndexByAttrName(name), value, notify);
}

void CSVGElementStyleable::setStyleableAttribute(int index, const std::wstring& value, bool notify)
{
    if (!global.IsStyleAttr(index)) {
        storeAttribute(index, value, notify);
        return;
    }
    setStyleAttribute(index, value, notify);
    // A property the element's own "style" text names is changed there too.
    const std::wstring& style = m_selfStyle.valueRef(kStyle);
    if (!notify || style.empty())
        return;
    // The table of the text read or written last is kept with it (per
    // thread: a worker imports too): an import sets one property after
    // another of the same element, each time on the text the one before
    // wrote, which reads back into that table. The text names the
    // property where the table gives it a value.
    thread_local std::wstring read;
    thread_local bool readWritten = false;
    thread_local StyleTable fresh;
    if (style != read) {
        fresh.read(style);
        read = style;
        readWritten = false;
    }
    const std::wstring_view given = fresh.valueOf(index, read);
    if (given.empty())
        return;
    // A text written here that already gives the property this value stays
    // as it is: writing it again makes the same text.
    const std::wstring& own = m_selfStyle.valueRef(index);
    if (readWritten && given == own && m_attrs.valueRef(kStyle) == style)
        return;
    fresh.write(read, index, own);
    readWritten = true;
    // The text written declares what the one before did, the new value
    // aside: when that text was read into the own values, reading this one
    // adds nothing, unless the value holds declarations of its own.
    if (own.find(L';') != std::wstring::npos)
        m_styleTextRead = false;
    m_selfStyle.assign(kStyle, read);
    storeAttribute(kStyle, read, notify);
}

std::wstring CSVGElementStyleable::getAttribute(const std::wstring& name)
{
    return attributeAt(global.getIndexByAttrName(name));
}

const std::wstring& CSVGElementStyleable::attributeAt(int index)
{
    // The base's answer read in place, without a second call.
    if (m_selfStyle.isEmpty() || !global.IsStyleAttr(index))
        return m_attrs.valueRef(index);
    return m_selfStyle.valueRef(index);
}

std::set<std::wstring> CSVGElementStyleable::getAttrNames()
{
    std::set<std::wstring> names = CSVGElement::getAttrNames();
    for (const auto& entry : m_selfStyle) {
        const std::wstring name = global.getAttrNameByIndex(entry.first);
        if (!name.empty())
            names.insert(name);
    }
    names.insert(L"fill");
    names.insert(L"fill-opacity");
    names.insert(L"stroke");
    names.insert(L"stroke-opacity");
    return names;
}

void CSVGElementStyleable::ParseStyle(SVGAttributeMap& map, const std::wstring& text)
{
    const StyleDeclarations& read = styleDeclarations(text);
    for (const StyleDeclarations::Entry& d : read.entries)
        map.assignIfEmpty(d.index, read.text.data() + d.value, d.length);
}

void CSVGElementStyleable::ParseClass(const std::wstring& text)
{
    // A rule may give the own values a style text.
    m_styleNoted = false;
    std::wstring list = global.g_replace_all_distinct(text, L" ", L",");
    list = global.g_replace_all_distinct(list, L";", L",");
    if (!m_ownerDocument)
        return;
    for (const std::wstring& className : global.tokenize(list, L",")) {
        CSVGElementStyleClass* rule = m_ownerDocument->getClassByName(className);
        if (!rule)
            continue;
        const auto& attrs = rule->getAttrs();
        for (auto it = attrs.constBegin(); it != attrs.constEnd(); ++it) {
            std::wstring& slot = m_selfStyle[global.getIndexByAttrName(it.key())];
            if (slot.empty())
                slot = it.value();
        }
    }
}

std::wstring CSVGElementStyleable::MakeStyleString(const SVGAttributeMap& map)
{
    std::wstring text;
    writeStyleText(map, text);
    return text;
}

void CSVGElementStyleable::StyleOrClasstoAttr()
{
    // The brush and the pen stay those of the used style worked out last.
    ensurePaint();
    if (!m_selfStyle.isEmpty() && !m_selfStyle.value(kStyle).empty()) {
        SVGAttributeMap fresh;
        ParseStyle(fresh, m_selfStyle.value(kStyle));
        for (const auto& entry : fresh) {
            m_selfStyle.assign(entry.first, entry.second);
            m_usedStyle.assign(entry.first, entry.second);
        }
        m_selfStyle[kStyle] = std::wstring();
        m_styleTextRead = false;
        m_styleNoted = false;
    }
    if (!m_selfStyle.isEmpty() && !m_selfStyle.value(kClass).empty()) {
        CSVGElementStyleClass* rule =
            m_ownerDocument ? m_ownerDocument->getClassByName(m_selfStyle.value(kClass)) : nullptr;
        if (rule) {
            const auto& attrs = rule->getAttrs();
            for (auto it = attrs.constBegin(); it != attrs.constEnd(); ++it) {
                const int index = global.getIndexByAttrName(it.key());
                if (m_selfStyle.value(index).empty()) {
                    m_selfStyle.assign(index, it.value());
                    m_usedStyle.assign(index, it.value());
                }
            }
        }
        m_selfStyle[kClass] = std::wstring();
    }
    for (CSVGElement* child : m_children)
        if (child && child->IsShape())
            static_cast<CSVGElementStyleable*>(child)->StyleOrClasstoAttr();
}

void CSVGElementStyleable::SetStyleChange(bool changed)
{
    if (!changed) {
        m_styleChange = false;
        return;
    }
    m_styleChange = true;
    for (CSVGElement* child : m_children) {
        if (!child || !child->IsShape())
            continue;
        auto* styled = static_cast<CSVGElementStyleable*>(child);
        if (!styled->m_styleChange)
            styled->SetStyleChange(true);
    }
}

void CSVGElementStyleable::ResetParentIfStyleHasChange()
{
    if (m_parent && m_parent->IsShape()) {
        auto* parent = static_cast<CSVGElementStyleable*>(m_parent);
        if (parent->m_styleChange)
            parent->ResetStyleUsed(nullptr);
    }
}

void CSVGElementStyleable::readOwnStyleText()
{
    if (m_styleTextRead)
        return;
    const std::wstring& style = m_selfStyle.valueRef(kStyle);
    if (!style.empty())
        ParseStyle(m_selfStyle, style);
    m_styleTextRead = true;
}

void CSVGElementStyleable::readStyleTexts()
{
    // The texts are read in place: ParseStyle reads its own copy of the text
    // once the entries can move, and ParseClass splits the text first.
    readOwnStyleText();
    if (!m_selfStyle.valueRef(kClass).empty())
        ParseClass(m_selfStyle.valueRef(kClass));
}

void CSVGElementStyleable::ResetStyleUsed(CSVGElementStyleable* source)
{
    m_styleChange = false;
    m_usedPending = false;
    ResetParentIfStyleHasChange();

    readStyleTexts();
    if (!m_selfStyle.isEmpty()) {
        // Room for the values the parent and the defaults below add, made
        // before the copy: the copy then fills the room the used style
        // already has, and no value moves when one is added.
        constexpr size_t kAddedRoom = 8;
        m_usedStyle.reserve(m_selfStyle.size() + kAddedRoom);
        m_usedStyle = m_selfStyle;
    }

    CSVGElementStyleable* from = source;
    if (!from && m_parent && m_parent->IsStyleable())
        from = static_cast<CSVGElementStyleable*>(m_parent);
    if (from && from != this && !from->GetUseStyle().isEmpty() && !m_usedStyle.isEmpty()) {
        // The giver's used style is complete once read: its values are
        // taken as they stand.
        const SVGAttributeMap& given = from->GetUseStyle();
        for (auto it = given.begin(); it != given.end(); ++it) {
            const int index = it->first;
            if (index == kDisplay && usedValue(kDisplay) != L"none")
                m_usedStyle[kDisplay] = std::wstring();
            // "visibility" is inherited like any property: a child that
            // says "visible" is shown inside a hidden group.
            std::wstring& slot = m_usedStyle[index];
            if (slot.empty() && !it->second.empty())
                slot = it->second;
        }
    }

    if (!m_usedStyle.isEmpty()) {
        PaintValues used = valuesOf<PaintValueCount>(m_usedStyle, kPaintIndices);
        const PaintValues given = used;
        addPaintDefaults(used, m_children.empty());
        // The values added go into the used style. Adding an entry may move
        // the others: the value of "opacity", which a capped opacity takes,
        // is copied first.
        std::array<bool, PaintValueCount> added{};
        std::wstring opacity;
        for (size_t k = 0; k < used.size(); ++k) {
            added[k] = used[k] != given[k];
            if (added[k] && used[k] == given[Opacity]) {
                if (opacity.empty())
                    opacity = *given[Opacity];
                used[k] = &opacity;
            }
        }
        for (size_t k = 0; k < used.size(); ++k)
            if (added[k])
                m_usedStyle.assign(kPaintIndices[k], *used[k]);
    }
    m_paintStale = true;
}

std::wstring CSVGElementStyleable::getUseStyle(int index)
{
    ensureStyle();
    return m_usedStyle.value(index);
}

const std::wstring& CSVGElementStyleable::usedStyleValue(int index)
{
    // The opacities are the values the defaults below the inheritance
    // change; an element without own values keeps its last used style; a
    // class text adds the values of its rules to the own values when the
    // style is worked out. These are answered from the whole used style.
    if (!m_styleChange || m_selfStyle.isEmpty() || index == kFillOpacity || index == kStrokeOpacity
        || !m_selfStyle.valueRef(kClass).empty()) {
        ensureStyle();
        return m_usedStyle.valueRef(index);
    }
    // A style text adds its declarations to the own values that have none,
    // as working out the whole style does first (reading it once more then
    // adds nothing).
    readOwnStyleText();
    // What ResetStyleUsed makes of the property: the own value, else the
    // parent's (its "display" only where the own one is not "none"), and a
    // black fill where neither a fill nor a fill opacity is given.
    const SVGAttributeMap* given = nullptr;
    if (m_parent && m_parent->IsStyleable() && m_parent != this) {
        const SVGAttributeMap& parentStyle = static_cast<CSVGElementStyleable*>(m_parent)->GetUseStyle();
        if (!parentStyle.isEmpty())
            given = &parentStyle;
    }
    const auto valueOf = [this, given](int i) -> const std::wstring& {
        const std::wstring& own = m_selfStyle.valueRef(i);
        const auto it = given ? given->find(i) : SVGAttributeMap::const_iterator();
        if (!given || it == given->end())
            return own;
        if (i == kDisplay)
            return own == L"none" ? own : it->second;
        return own.empty() ? it->second : own;
    };
    static const std::wstring black(L"#000000");
    if (index == kFill && valueOf(kFill).empty() && valueOf(kFillOpacity).empty())
        return black;
    return valueOf(index);
}

SVGAttributeMap& CSVGElementStyleable::GetUseStyle()
{
    ensureStyle();
    return m_usedStyle;
}

SVGAttributeMap& CSVGElementStyleable::GetSelfStyle()
{
    ensureStyle();
    // The caller may change the values: the text is read again next time.
    m_styleTextRead = false;
    m_styleNoted = false;
    return m_selfStyle;
}

const std::wstring& CSVGElementStyleable::ownStyleValue(int index)
{
    // Working out the used style changes the own values by reading the
    // texts into them, and nothing else of them.
    if (m_styleChange)
        readStyleTexts();
    return m_selfStyle.valueRef(index);
}

QBrush& CSVGElementStyleable::GetSingleBrush()
{
    preparePaint();
    return m_singleBrush;
}

QPen& CSVGElementStyleable::GetPen()
{
    preparePaint();
    return m_pen;
}

void CSVGElementStyleable::preparePaint()
{
    if (m_styleChange) {
        if (paintFromUsedValues())
            return;
        ResetStyleUsed(nullptr);
    } else if (m_usedPending) {
        // Made from the used values, which have not changed since.
        return;
    }
    ensurePaint();
}

bool CSVGElementStyleable::paintFromUsedValues()
{
    if (!m_children.empty() || !m_selfStyle.valueRef(kClass).empty())
        return false;
    // What ResetStyleUsed does first: the parent's used style brought up to
    // date, the style text read into the own values.
    ResetParentIfStyleHasChange();
    readOwnStyleText();
    if (m_selfStyle.isEmpty() || !m_selfStyle.valueRef(kClass).empty())
        return false;
    const SVGAttributeMap* given = nullptr;
    if (m_parent && m_parent->IsStyleable() && m_parent != this) {
        const SVGAttributeMap& parentStyle = static_cast<CSVGElementStyleable*>(m_parent)->GetUseStyle();
        if (!parentStyle.isEmpty())
            given = &parentStyle;
    }

    // The own value of each, else the parent's.
    PaintValues used = valuesOf<PaintValueCount>(m_selfStyle, kPaintIndices);
    if (given) {
        const PaintValues inherited = valuesOf<PaintValueCount>(*given, kPaintIndices);
        for (size_t k = 0; k < used.size(); ++k)
            if (used[k]->empty())
                used[k] = inherited[k];
    }
    const float strokeWidth = addPaintDefaults(used, true);
    buildbrushFrom(*used[Fill], *used[FillOpacity]);
    buildpenFrom(*used[Stroke], *used[Dash], *used[Offset], *used[StrokeOpacity], *used[StrokeWidth], strokeWidth);
    m_styleChange = false;
    m_usedPending = true;
    m_paintStale = false;
    return true;
}

void CSVGElementStyleable::settlePendingChildren()
{
    // Only while this used style is up to date: a child told of a change
    // works out its used style from the values as they then stand, as it
    // did before its paint was made from them.
    if (m_styleChange)
        return;
    for (CSVGElement* child : m_children) {
        if (!child || !child->IsShape())
            continue;
        auto* styled = static_cast<CSVGElementStyleable*>(child);
        if (styled->m_usedPending && !styled->m_styleChange)
            styled->ResetStyleUsed(nullptr);
    }
}

const std::wstring& CSVGElementStyleable::usedValue(int index) const
{
    static const std::wstring none;
    const auto it = m_usedStyle.find(index);
    return it == m_usedStyle.end() ? none : it->second;
}

void CSVGElementStyleable::buildbrush()
{
    const auto used = valuesOf<2>(m_usedStyle, {kFill, kFillOpacity});
    buildbrushFrom(*used[0], *used[1]);
}

void CSVGElementStyleable::buildbrushFrom(const std::wstring& fill, const std::wstring& fillOpacity)
{
    BrushKey key;
    key.made = true;
    key.url = fill.size() >= 5 && fill[0] == L'u' && std::wmemcmp(fill.data(), L"url(#", 5) == 0;
    if (!key.url) {
        thread_local LastColor fillColor;
        key.color = fillColor.of(fill);
        key.opacity = bitsOf(global.atof_3(fillOpacity));
    }
    // The same key gives the brush already made.
    if (m_brushFrom == key)
        return;
    m_brushFrom = key;

    m_hasSingleBrush = !key.url;
    if (key.url)
        return;
    // Shapes of one design share a few colours: the brush made last on this
    // thread from the same key is shared instead of made again.
    thread_local LastPaint<BrushKey, QBrush> last;
    if (last.from == key) {
        m_singleBrush = last.paint;
        return;
    }
    const float opacity = floatOf(key.opacity);
    if (opacity <= 0.01f) {
        m_singleBrush = QBrush();
    } else {
        const int alpha = static_cast<int>(opacity * static_cast<float>(key.color >> 24));
        m_singleBrush = QBrush(colorWithAlpha(key.color, alpha), Qt::SolidPattern);
    }
    last.from = key;
    last.paint = m_singleBrush;
}

void CSVGElementStyleable::buildpen()
{
    const auto used =
        valuesOf<5>(m_usedStyle, {kStroke, kStrokeDasharray, kStrokeDashoffset, kStrokeOpacity, kStrokeWidth});
    buildpenFrom(*used[0], *used[1], *used[2], *used[3], *used[4], global.atof_3(*used[4]));
}

void CSVGElementStyleable::buildpenFrom(const std::wstring& stroke, const std::wstring& dashText,
                                        const std::wstring& offset, const std::wstring& strokeOpacity,
                                        const std::wstring& strokeWidth, float widthRead)
{
    // The key is kept on this thread: its dash text keeps its room.
    thread_local PenKey key;
    thread_local LastColor strokeColor;
    key.made = true;
    key.color = strokeColor.of(stroke);
    key.alpha = static_cast<int>(global.atof_3(strokeOpacity) * 255.0f);
    key.noWidth = strokeWidth.empty();
    key.width = bitsOf(key.noWidth ? 0.0f : widthRead);
    key.noOffset = offset.empty();
    key.offset = bitsOf(key.noOffset ? 0.0f : global.atof_3(offset));
    if (dashText.empty() || isWord(dashText, L"none"))
        key.dash.clear();
    else
        key.dash = dashText;
    // The same key gives the pen already made.
    if (m_penFrom == key)
        return;
    m_penFrom = key;

    // Shapes of one design mostly share their stroke: the pen made last on
    // this thread from the same key is shared instead of made again.
    thread_local LastPaint<PenKey, QPen> last;
    if (last.from == key) {
        m_pen = last.paint;
        return;
    }

    const QColor color = colorWithAlpha(key.color, key.alpha);
    const float width = floatOf(key.width);
    if (!key.noWidth && width < 0.01f) {
        m_pen = QPen(Qt::NoPen);
    } else {
        m_pen = QPen(QBrush(color, Qt::SolidPattern), static_cast<qreal>(width));
        if (!key.dash.empty()) {
            QVector<double> pattern;
            decodeStrokeDasharray(key.dash, width, pattern);
            if (!pattern.isEmpty())
                m_pen.setDashPattern(pattern);
            if (!key.noOffset)
                m_pen.setDashOffset(static_cast<qreal>(floatOf(key.offset)));
        }
    }
    last.from = key;
    last.paint = m_pen;
}

void CSVGElementStyleable::decodeStrokeDasharray(const std::wstring& text, float width, QVector<double>& pattern)
{
    if (text.empty()) {
        pattern.clear();
        return;
    }
    const float w = width <= 0.01f ? 1.0f : width;
    for (const std::wstring& piece : global.tokenize(text, L", "))
        pattern.append(static_cast<double>(global.atof_3(piece) / w));
}
