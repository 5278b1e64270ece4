#include "SVGElementStyleable.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElementStyleClass.h"
#include "SVGGlobal.h"

#include <array>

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

// The paint (brush or pen) made last on a thread and the `N` used values
// it was made from.
template <size_t N, typename Paint>
struct LastPaint {
    std::array<std::wstring, N> from;
    Paint paint;
    bool made = false;

    bool madeFrom(const std::array<const std::wstring*, N>& values) const
    {
        if (!made)
            return false;
        for (size_t i = 0; i < N; ++i)
            if (from[i] != *values[i])
                return false;
        return true;
    }
    void keep(const std::array<const std::wstring*, N>& values, const Paint& kept)
    {
        for (size_t i = 0; i < N; ++i)
            from[i] = *values[i];
        paint = kept;
        made = true;
    }
};

}  // namespace

CSVGElementStyleable::CSVGElementStyleable(CSVGDocument* document, const std::wstring& tagName, unsigned short nodeType)
    : CSVGElement(document, tagName, nodeType)
{}

CSVGElementStyleable::~CSVGElementStyleable() = default;

CSVGElement* CSVGElementStyleable::cloneNode(bool deep)
{
    CSVGElement* copy = CSVGElement::cloneNode(deep);
    if (copy && copy->IsStyleable()) {
        auto* styled = static_cast<CSVGElementStyleable*>(copy);
        styled->m_usedStyle = m_usedStyle;
        styled->m_selfStyle = m_selfStyle;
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
    if (notify && !m_selfStyle.valueRef(kStyle).empty()) {
        SVGAttributeMap fresh;
        ParseStyle(fresh, m_selfStyle.value(kStyle));
        if (!fresh.valueRef(index).empty()) {
            fresh.assign(index, m_selfStyle.valueRef(index));
            const std::wstring text = MakeStyleString(fresh);
            m_selfStyle.assign(kStyle, text);
            CSVGElement::setAttribute(L"style", text, notify);
        }
    }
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
    const std::wstring copy = text;
    const size_t n = copy.size();
    size_t i = 0;
    while (true) {
        while (i < n && isWhite(copy[i]))
            ++i;
        if (i >= n)
            break;
        size_t nameEnd = i;
        while (nameEnd < n && copy[nameEnd] != L':')
            ++nameEnd;
        std::wstring name = copy.substr(i, std::min<size_t>(nameEnd - i, 32));
        i = nameEnd;
        while (i < n && (copy[i] == L':' || isWhite(copy[i])))
            ++i;
        size_t valueEnd = i;
        while (valueEnd < n && copy[valueEnd] != L';')
            ++valueEnd;
        const std::wstring value = copy.substr(i, valueEnd - i);
        i = valueEnd;
        const int index = global.getIndexByAttrName(name);
        std::wstring& slot = map[index];
        if (slot.empty())
            slot = value;
        while (i < n && copy[i] == L';')
            ++i;
    }
}

void CSVGElementStyleable::ParseClass(const std::wstring& text)
{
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
    for (const auto& entry : map) {
        text += global.getAttrNameByIndex(entry.first);
        text += L":";
        text += entry.second;
        text += L";";
    }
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

void CSVGElementStyleable::ResetStyleUsed(CSVGElementStyleable* source)
{
    m_styleChange = false;
    ResetParentIfStyleHasChange();

    if (!m_selfStyle.isEmpty() && !m_selfStyle.value(kStyle).empty())
        ParseStyle(m_selfStyle, m_selfStyle.value(kStyle));
    if (!m_selfStyle.isEmpty() && !m_selfStyle.value(kClass).empty())
        ParseClass(m_selfStyle.value(kClass));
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
        if (usedValue(kFill).empty() && usedValue(kFillOpacity).empty()) {
            m_usedStyle[kFill] = L"#000000";
            m_usedStyle[kFillOpacity] = L"1";
        }
        const std::wstring& usedFill = usedValue(kFill);
        if (usedFill == L"none") {
            if (m_children.empty())
                m_usedStyle[kFillOpacity] = L"0";
        } else if (!usedFill.empty() && usedValue(kFillOpacity).empty()) {
            m_usedStyle[kFillOpacity] = L"1";
        }
        const std::wstring& stroke = usedValue(kStroke);
        if (!stroke.empty() && stroke != L"none" && usedValue(kStrokeOpacity).empty())
            m_usedStyle[kStrokeOpacity] = L"1";
        const std::wstring& opacityText = usedValue(kOpacity);
        if (!opacityText.empty()) {
            const std::wstring opacity = opacityText;
            const float op = global.atof_3(opacity);
            if (global.atof_3(usedValue(kFillOpacity)) > op)
                m_usedStyle[kFillOpacity] = opacity;
            if (global.atof_3(usedValue(kStrokeOpacity)) > op)
                m_usedStyle[kStrokeOpacity] = opacity;
        }
        // A thin stroke keeps its opacity, written back in the normal
        // number form.
        const float strokeWidth = global.atof_3(usedValue(kStrokeWidth));
        if (strokeWidth > 0.001f && strokeWidth < 1.0f)
            m_usedStyle[kStrokeOpacity] = global.ftostring(global.atof_3(usedValue(kStrokeOpacity)));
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
    // style or class text adds to the own values when the style is worked
    // out. These are answered from the whole used style.
    if (!m_styleChange || m_selfStyle.isEmpty() || index == kFillOpacity || index == kStrokeOpacity
        || !m_selfStyle.valueRef(kStyle).empty() || !m_selfStyle.valueRef(kClass).empty()) {
        ensureStyle();
        return m_usedStyle.valueRef(index);
    }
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
    return m_selfStyle;
}

QBrush& CSVGElementStyleable::GetSingleBrush()
{
    ensureStyle();
    ensurePaint();
    return m_singleBrush;
}

QPen& CSVGElementStyleable::GetPen()
{
    ensureStyle();
    ensurePaint();
    return m_pen;
}

const std::wstring& CSVGElementStyleable::usedValue(int index) const
{
    static const std::wstring none;
    const auto it = m_usedStyle.find(index);
    return it == m_usedStyle.end() ? none : it->second;
}

void CSVGElementStyleable::buildbrush()
{
    const std::wstring& fill = usedValue(kFill);
    const std::wstring& fillOpacity = usedValue(kFillOpacity);
    // The brush is made from these two values alone: the same values give
    // the brush already made.
    if (m_brushMade && m_brushFrom[0] == fill && m_brushFrom[1] == fillOpacity)
        return;
    m_brushFrom[0] = fill;
    m_brushFrom[1] = fillOpacity;
    m_brushMade = true;

    m_hasSingleBrush = false;
    if (fill.size() >= 5 && fill.compare(0, 5, L"url(#") == 0)
        return;
    // Shapes of one design share a few colours: the brush made last on this
    // thread from the same two values is shared instead of made again.
    thread_local LastPaint<2, QBrush> last;
    const std::array<const std::wstring*, 2> from{&fill, &fillOpacity};
    m_hasSingleBrush = true;
    if (last.madeFrom(from)) {
        m_singleBrush = last.paint;
        return;
    }
    const unsigned int color = global.StrToColor(fill);
    const float opacity = global.atof_3(fillOpacity);
    if (opacity <= 0.01f) {
        m_singleBrush = QBrush();
    } else {
        const int alpha = static_cast<int>(opacity * static_cast<float>(color >> 24));
        m_singleBrush = QBrush(colorWithAlpha(color, alpha), Qt::SolidPattern);
    }
    last.keep(from, m_singleBrush);
}

void CSVGElementStyleable::buildpen()
{
    const std::wstring& stroke = usedValue(kStroke);
    const std::wstring& strokeOpacity = usedValue(kStrokeOpacity);
    const std::wstring& strokeWidth = usedValue(kStrokeWidth);
    const std::wstring& dashText = usedValue(kStrokeDasharray);
    const std::wstring& offset = usedValue(kStrokeDashoffset);
    // The pen is made from these five values alone: the same values give
    // the pen already made.
    if (m_penMade && m_penFrom[0] == stroke && m_penFrom[1] == strokeOpacity && m_penFrom[2] == strokeWidth
        && m_penFrom[3] == dashText && m_penFrom[4] == offset)
        return;
    m_penFrom[0] = stroke;
    m_penFrom[1] = strokeOpacity;
    m_penFrom[2] = strokeWidth;
    m_penFrom[3] = dashText;
    m_penFrom[4] = offset;
    m_penMade = true;

    // Shapes of one design mostly share their stroke: the pen made last on
    // this thread from the same five values is shared instead of made again.
    thread_local LastPaint<5, QPen> last;
    const std::array<const std::wstring*, 5> from{&stroke, &strokeOpacity, &strokeWidth, &dashText, &offset};
    if (last.madeFrom(from)) {
        m_pen = last.paint;
        return;
    }

    const std::wstring dash = dashText == L"none" ? std::wstring() : dashText;
    const unsigned int packed = global.StrToColor(stroke);
    const int alpha = static_cast<int>(global.atof_3(strokeOpacity) * 255.0f);
    const QColor color = colorWithAlpha(packed, alpha);
    const float width = strokeWidth.empty() ? 0.0f : global.atof_3(strokeWidth);
    if (!strokeWidth.empty() && width < 0.01f) {
        m_pen = QPen(Qt::NoPen);
    } else {
        m_pen = QPen(QBrush(color, Qt::SolidPattern), static_cast<qreal>(width));
        if (!dash.empty()) {
            QVector<double> pattern;
            decodeStrokeDasharray(dash, width, pattern);
            if (!pattern.isEmpty())
                m_pen.setDashPattern(pattern);
            if (!offset.empty())
                m_pen.setDashOffset(static_cast<qreal>(global.atof_3(offset)));
        }
    }
    last.keep(from, m_pen);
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
