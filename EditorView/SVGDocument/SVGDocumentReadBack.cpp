// Reading the writer's own text back: what a load of that text into a new
// document and a write of that document give (see Toxml).
//
// The full reading loads the text into a temporary document. Most large
// designs are one group of plain paths, which the import changes in few
// ways: it gives every element a new id (the old one goes to "layer-id"),
// takes their names, sets the cut type their id gives, measures them anew
// from their path data and moves them to the origin. The quick reading
// does just that, on the text, for a text that holds nothing else: the
// root with its size, one group, and paths with the attributes the writer
// gives imported paths, in the values the import keeps. It checks what the
// import checks of such a text (numbers in range, path data that starts
// with a move and reads to its end) with the import's own rules, and gives
// up on anything else, which the full reading then reads.

#include "SVGDocument.h"
#include "SVGImportRules.h"

#include "SVGElement/SVGElementEscape.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementPath.h"
#include "SVGGlobal.h"
#include "SVGTextFormat.h"
#include "SVGUnits.h"

#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <array>
#include <climits>
#include <deque>
#include <charconv>
#include <cstring>
#include <cwctype>
#include <initializer_list>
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
    explicit AttributeSlots(std::initializer_list<const wchar_t*> names)
    {
        for (const wchar_t* name : names) {
            m_names.emplace_back(name);
            m_index.push_back(global.getIndexByAttrName(m_names.back()));
            m_opening.push_back(L' ' + m_names.back() + L"=\"");
        }
        for (size_t slot = 0; slot < m_index.size(); ++slot)
            m_order.push_back(slot);
        std::stable_sort(m_order.begin(), m_order.end(),
                         [this](size_t a, size_t b) { return m_index[a] < m_index[b]; });
    }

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
    kPathSlots
};

const AttributeSlots& rootSlots()
{
    static const AttributeSlots table{L"id",      L"x",       L"y",         L"width", L"height",
                                      L"viewBox", L"version", L"xml:space", L"xmlns", L"xmlns:xlink"};
    return table;
}

const AttributeSlots& groupSlots()
{
    static const AttributeSlots table{L"visibility", L"id",         L"layer-id",    L"name", L"rect-x",
                                      L"rect-y",     L"rect-width", L"rect-height", L"ctype"};
    return table;
}

const AttributeSlots& pathSlots()
{
    static const AttributeSlots table{
        L"fill",       L"fill-opacity", L"fill-rule", L"stroke",     L"stroke-opacity", L"stroke-width",
        L"d",          L"id",           L"layer-id",  L"name",       L"rect-x",         L"rect-y",
        L"rect-width", L"rect-height",  L"ctype",     L"visibility", L"pen-group-id",   L"pen-color-id"};
    return table;
}

// One attribute of an element: the value as the text writes it (still
// escaped), a value of the reading's own, or none.
struct Value {
    const wchar_t* raw = nullptr;  // as written, or the own value
    size_t length = 0;
    bool given = false;    // the text gives it
    bool escaped = false;  // `raw` is written as it stands
    std::wstring own;

    bool present() const { return raw && length > 0; }
    bool holdsReference() const { return std::wmemchr(raw, L'&', length) != nullptr; }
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
    // A value of the reading's own: a text that lives as long as the
    // reading, or one kept here.
    void set(const wchar_t* value)
    {
        raw = value;
        length = std::wcslen(value);
        escaped = false;
    }
    void set(const std::wstring& value)
    {
        own = value;
        raw = own.data();
        length = own.size();
        escaped = false;
    }
    // The value another attribute of the text gives (written the same way).
    void set(const Value& written)
    {
        raw = written.raw;
        length = written.length;
        escaped = written.escaped;
    }
};

template <size_t N>
using Values = std::array<Value, N>;

// Reads ` name="value"` ... up to the end of a start tag, into the slots
// of `table`; `p` is left after ">" or "/>". False for anything the writer
// does not write, and for an attribute without a slot: the writer writes
// each attribute once, in the order of the vocabulary, as `table` lists
// them.
template <size_t N>
bool readAttributes(const wchar_t*& p, const wchar_t* end, const AttributeSlots& table, Values<N>& values, bool& closed)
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
        const wchar_t* name = ++p;
        while (p < end && *p != L'=' && *p != L' ' && *p != L'"' && *p != L'>' && *p != L'/')
            ++p;
        const size_t nameLength = static_cast<size_t>(p - name);
        if (nameLength == 0 || end - p < 2 || p[0] != L'=' || p[1] != L'"')
            return false;
        while (next < order.size()) {
            const std::wstring& known = table.name(order[next]);
            if (known.size() == nameLength && known[0] == name[0] && std::wmemcmp(known.data(), name, nameLength) == 0)
                break;
            ++next;
        }
        if (next == order.size())
            return false;
        p += 2;
        const wchar_t* raw = p;
        p = std::wmemchr(p, L'"', static_cast<size_t>(end - p));
        if (!p || p == raw)
            return false;
        Value& v = values[order[next++]];
        v.raw = raw;
        v.length = static_cast<size_t>(p - raw);
        v.given = true;
        v.escaped = true;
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
    out += open;
    for (size_t slot : table.order()) {
        const Value& v = values[slot];
        if (!v.present())
            continue;
        // Most values need no escaping: the text's own as they stand (they
        // were escaped when written), the reading's own when they hold no
        // character to escape.
        const bool plain = v.escaped ? !v.holdsReference() : std::find_if(v.raw, v.raw + v.length, [](wchar_t c) {
                                                                 return c == L'&' || c == L'<' || c == L'"';
                                                             }) == v.raw + v.length;
        if (plain) {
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
            if (number >= 0)
                m_read.emplace_back(k, number);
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

void setRect(Values<4>& texts, const QRectF& r)
{
    const qreal sides[] = {r.x(), r.y(), r.width(), r.height()};
    for (size_t i = 0; i < 4; ++i) {
        global.ftostringInto(static_cast<float>(sides[i]), texts[i].own);
        texts[i].raw = texts[i].own.data();
        texts[i].length = texts[i].own.size();
    }
}

// The opacity the import gives a path of a base or ripple cut type whose
// file says `given` (and whose group and root say nothing).
void setImportedOpacity(Value& v)
{
    if (v.is(L"1"))
        return;
    float value = 1.0f;
    if (!importstyle::opacityValue(v.text(), value) || value >= 1.0f)
        v.set(L"1");
    else
        v.set(svgNumber(value));
}

struct Path {
    Values<kPathSlots> values;
    std::wstring d;
    std::wstring id;
    QPainterPath outline;
};

// What the import makes of one path of the group, all but its id, its
// bounds and its move; false where the quick reading does not follow it.
bool importPath(Path& path)
{
    Values<kPathSlots>& v = path.values;
    const Value& fill = v[kFill];
    const Value& stroke = v[kStroke];
    if (!(plainColor(fill) || fill.is(L"none")) || (stroke.given && !plainColor(stroke) && !stroke.is(L"none")))
        return false;
    if ((v[kVisibility].given && !v[kVisibility].is(L"visible")) || !v[kId].given || !v[kD].given)
        return false;
    if (v[kFillRule].given && std::wmemchr(v[kFillRule].raw, L'(', v[kFillRule].length))
        return false;
    // Checks of the import: numbers in range, path data read whole from a
    // first move, a stroke width without a unit.
    path.d = v[kD].text();
    if (!importstyle::numberListInRange(path.d) || !importstyle::startsWithMove(path.d)
        || !importstyle::pathDataReadWhole(path.d))
        return false;
    const std::wstring width = v[kStrokeWidth].text();
    const float w = width.empty() ? 0.0f : global.atof_3(width);
    if (v[kStrokeWidth].given && (!plainNumber(v[kStrokeWidth]) || !importstyle::inFloatRange(w)))
        return false;
    path.id = v[kId].text();
    const importstyle::Marker marker = importstyle::findMarker(path.id);
    if (marker.marker != L"_ct_jc" && marker.marker != L"_ct_bw")
        return false;

    // The import style of a base or ripple cut (styleOwn).
    v[kCtype].set(marker.marker.c_str());
    v[kName].set(L"");
    v[kLayerId].set(v[kId]);
    if (fill.is(L"none"))
        v[kFill].set(L"#FFFFFF");
    const bool noWidth = w == 0.0f;
    if (noWidth)
        v[kStrokeWidth].set(L"1");
    setImportedOpacity(v[kFillOpacity]);
    setImportedOpacity(v[kStrokeOpacity]);
    int group = 0;
    int color = 0;
    if (stroke.given && importstyle::penOf(noWidth ? 1.0f : w, stroke.text(), group, color)) {
        v[kPenGroupId].set(std::to_wstring(group));
        v[kPenColorId].set(std::to_wstring(color));
    }
    path.outline = CSVGElementPath::outlineOfPathData(path.d);
    return true;
}

}  // namespace

bool CSVGDocument::readBackQuickly(const std::wstring& written, std::wstring& result)
{
    const wchar_t* p = written.data();
    const wchar_t* const end = p + written.size();
    bool closed = false;

    Values<kRootSlots> root;
    if (!take(p, end, L"<svg") || !readAttributes(p, end, rootSlots(), root, closed) || closed)
        return false;
    if (!root[kRootXmlns].is(kSvgNamespace) || !root[kRootXlink].is(kXlinkNamespace) || !root[kRootVersion].is(L"1.1"))
        return false;
    // A page sized in physical units scales what it holds.
    for (size_t side : {size_t(kRootWidth), size_t(kRootHeight)})
        if (root[side].given && svgunits::isPhysicalLength(root[side].text()))
            return false;

    Values<kGroupSlots> group;
    if (!take(p, end, L" <g") || !readAttributes(p, end, groupSlots(), group, closed) || closed)
        return false;
    if ((group[kGroupVisibility].given && !group[kGroupVisibility].is(L"visible")) || !group[kGroupId].given)
        return false;
    const std::wstring groupId = group[kGroupId].text();
    // A marker in the group's id is given to all it holds; "_ct_fs" makes
    // it a foil attach group.
    if (importstyle::findMarker(groupId).found || groupId.find(L"_ct_fs") != std::wstring::npos)
        return false;

    std::deque<Path> paths;
    while (take(p, end, L"  <path")) {
        paths.emplace_back();
        if (!readAttributes(p, end, pathSlots(), paths.back().values, closed) || !closed || !take(p, end, L"\n"))
            return false;
    }
    if (paths.empty() || !take(p, end, L" </g>\n</svg>\n") || p != end)
        return false;
    for (Path& path : paths)
        if (!importPath(path))
            return false;

    // New ids: the paths' first, in order, then the group's.
    Ids ids{L"path", L"g"};
    if (root[kRootId].given)
        ids.hold(root[kRootId].text());
    ids.hold(groupId);
    for (const Path& path : paths)
        ids.hold(path.id);
    std::vector<int> pathNumbers(paths.size());
    int groupNumber = 0;
    for (int& number : pathNumbers)
        if (!ids.make(L"path", number))
            return false;
    if (!ids.make(L"g", groupNumber))
        return false;
    std::wstring id;
    Ids::write(L"g", groupNumber, id);

    // The group's bounds are those of its paths' outlines put together.
    QPainterPath all;
    int elements = 0;
    for (const Path& path : paths)
        elements += path.outline.elementCount();
    all.reserve(elements);
    for (const Path& path : paths)
        all.addPath(path.outline);
    const QRectF box = all.isEmpty() ? QRectF(0, 0, 0, 0) : all.boundingRect();
    group[kGroupCtype].set(L"_ct_jc");
    group[kGroupName].set(L"");
    group[kGroupLayerId].set(group[kGroupId]);
    group[kGroupId].set(id);

    // The move to the origin.
    QTransform move;
    move.translate(-box.x(), -box.y());
    Values<4> rect;
    setRect(rect, move.mapRect(box));
    for (size_t i = 0; i < 4; ++i)
        group[kGroupRectX + i].set(rect[i].own);

    result.reserve(result.size() + written.size() + paths.size() * 16);
    writeElement(result, L"<svg", rootSlots(), root);
    result += L'>';
    writeElement(result, L" <g", groupSlots(), group);
    result += L'>';
    const bool moved = move.type() != QTransform::TxNone;
    std::wstring d;
    for (size_t i = 0; i < paths.size(); ++i) {
        Path& path = paths[i];
        Values<kPathSlots>& v = path.values;
        Ids::write(L"path", pathNumbers[i], id);
        v[kId].set(id.c_str());
        setRect(rect, move.mapRect(path.outline.boundingRect()));
        for (size_t k = 0; k < 4; ++k)
            v[kRectX + k].set(rect[k]);
        // The "d" written: that of an outline that did not move is its own
        // (";" written as blanks).
        if (moved) {
            QPainterPath shown = path.outline;
            CSVGElementShape::moveOutline(shown, move);
            d = CSVGElementPath::writtenPathData(path.d, shown, path.outline);
            v[kD].set(d.c_str());
        } else if (path.d.find(L';') != std::wstring::npos) {
            d = CSVGGlobal::standardPathData(path.d);
            v[kD].set(d.c_str());
        }
        writeElement(result, L"  <path", pathSlots(), v);
        result += L"/>\n";
    }
    result += L" </g>\n</svg>\n";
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
