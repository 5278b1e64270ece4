// The element report record: a value snapshot of an element and its shape
// descendants for the layer panel, the toolbars, the make page and the
// project writer.

#include "SVGElement.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGComplianceSource.h"
#include "SVGRecordPaint.h"
#include "SVGElementShape.h"

#include "SVGElementImage/SVGElementImage.h"
#include "SVGElementTextServices.h"
#include "SVGGlobal.h"
#include "SVGPrefetch.h"
#include "ThreadCopy.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <limits>
#include <map>
#include <numeric>
#include <unordered_set>
#include <vector>

namespace {

QString textUpToNul(const std::wstring& text)
{
    const size_t nul = text.find(L'\0');
    return svgToQString(nul == std::wstring::npos ? text : text.substr(0, nul));
}

// The name of a vocabulary index as text. A name never changes once its
// index is given, so each thread keeps the texts it has made.
const QString& attributeName(int index)
{
    static const QString none;
    if (index < 0)
        return none;
    thread_local std::vector<QString> names;
    const size_t at = static_cast<size_t>(index);
    if (at >= names.size())
        names.resize(at + 1);
    if (names[at].isNull())
        names[at] = QString::fromStdWString(global.getAttrNameByIndex(index));
    return names[at];
}

// The value of attribute `index` as text. Values repeat from element to
// element (colours, opacities, cut types, the file's name): the last short
// text made on this thread for each attribute is handed out again, shared,
// where a new one would hold the same characters.
QString attributeValue(int index, const std::wstring& value)
{
    constexpr size_t kShort = 24;
    if (index < 0 || value.empty() || value.size() > kShort)
        return svgToQString(value);
    thread_local std::vector<QString> last;
    const size_t at = static_cast<size_t>(index);
    if (at >= last.size())
        last.resize(at + 1);
    QString& cached = last[at];
    if (static_cast<size_t>(cached.size()) == value.size()) {
        const QChar* c = cached.constData();
        size_t i = 0;
        while (i < value.size() && static_cast<quint32>(c[i].unicode()) == static_cast<quint32>(value[i]))
            ++i;
        if (i == value.size())
            return cached;
    }
    QString text = svgToQString(value);
    // Only a text of one unit per character compares as above.
    if (static_cast<size_t>(text.size()) == value.size())
        cached = text;
    return text;
}

// An element's attributes in name order, so that the record is filled in
// order, each entry after the last.
struct NameOrder {
    std::vector<int> indices;    // the vocabulary indices, in index order
    std::vector<int> positions;  // their positions, sorted by name
    std::vector<QString> names;  // the names, in the same order
    // Each name comes after the one before it in the record's own order:
    // the record takes the entries as they come, without comparing names.
    // Not so where two attributes share a name (indices that name nothing
    // all have the empty one).
    bool ascending = true;
};

// Whether `order` is that of the attributes of `attrs`.
bool orderOf(const NameOrder& order, const SVGAttributeMap& attrs)
{
    if (order.indices.size() != attrs.size())
        return false;
    size_t i = 0;
    for (const auto& entry : attrs)
        if (order.indices[i++] != entry.first)
            return false;
    return true;
}

// The name order of `attrs`. Elements of one design mostly carry one of a
// few sets of attributes (a group's, a path's, a text's): the orders of the
// sets asked for last are kept, the one asked for first in front.
const NameOrder& nameOrder(const SVGAttributeMap& attrs)
{
    constexpr size_t kKept = 4;
    thread_local std::array<NameOrder, kKept> kept;
    size_t found = 0;
    while (found < kKept && !orderOf(kept[found], attrs))
        ++found;
    // The order found, or the one asked for longest ago, moves to the
    // front.
    std::rotate(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(std::min(found, kKept - 1)),
                kept.begin() + static_cast<std::ptrdiff_t>(std::min(found, kKept - 1)) + 1);
    NameOrder& last = kept.front();
    if (found == kKept) {
        last.indices.clear();
        for (const auto& entry : attrs)
            last.indices.push_back(entry.first);
        last.positions.resize(last.indices.size());
        std::iota(last.positions.begin(), last.positions.end(), 0);
        std::stable_sort(last.positions.begin(), last.positions.end(), [&last](int a, int b) {
            // A copy: the second look-up may grow the table of names.
            const QString first = attributeName(last.indices[static_cast<size_t>(a)]);
            return first < attributeName(last.indices[static_cast<size_t>(b)]);
        });
        last.names.clear();
        for (const int at : last.positions)
            last.names.push_back(attributeName(last.indices[static_cast<size_t>(at)]));
        last.ascending = std::adjacent_find(last.names.begin(), last.names.end(),
                                            [](const QString& a, const QString& b) { return !(a < b); })
                         == last.names.end();
    }
    return last;
}

// Asks for the characters of every value of `attrs` at once. A load makes
// the rows after it has written the values of thousands of elements: they
// have mostly left the cache, each lies on its own, and reading them one
// after the other would wait for each in turn.
// Measured on loads of 10,000 paths against the same build without it (18
// alternating rounds of each design, callgrind, perf): it costs 1.7 to 2.1
// million instructions (0.3 to 0.4 %) and saves about 2 % of the wall time of a
// flat design's load (slower without it in 15 of 18 rounds; the rows'
// share of the samples 19.5 % without, 17.6 % with), under 1 % of a design
// in layers and groups (16.8 % and 15.3 %).
void prefetchValues(const SVGAttributeMap& attrs)
{
    constexpr size_t kLine = 64;
    constexpr size_t kLinesAhead = 4;
    for (const auto& entry : attrs) {
        const char* at = reinterpret_cast<const char*>(entry.second.data());
        const size_t bytes = entry.second.size() * sizeof(wchar_t);
        for (size_t line = 0; line < kLinesAhead && line * kLine < bytes; ++line)
            svgPrefetch(at + line * kLine);
    }
}

// The record's attributes: every attribute but the picture sources, in
// name order. A name stands for one index: the two left out are told by
// index.
RecordAttributes recordAttributes(const SVGAttributeMap& attrs)
{
    static const int hrefIndex = global.getIndexByAttrName(L"href");
    static const int xlinkHrefIndex = global.getIndexByAttrName(L"xlink:href");
    const NameOrder& order = nameOrder(attrs);
    prefetchValues(attrs);
    RecordAttributes out;
    out.reserve(static_cast<int>(order.positions.size()));
    if (!order.ascending) {
        for (size_t i = 0; i < order.positions.size(); ++i) {
            const auto& entry = *(attrs.begin() + order.positions[i]);
            if (entry.first != hrefIndex && entry.first != xlinkHrefIndex)
                out.append(order.names[i], attributeValue(entry.first, entry.second));
        }
        return out;
    }
    // The values lie one after another in the record's pool: a record of a
    // dozen values is two blocks to make and to free, not thirteen.
    size_t units = 0;
    for (const auto& entry : attrs)
        if (entry.first != hrefIndex && entry.first != xlinkHrefIndex)
            units += entry.second.size();
    QString& pool = out.pooledText();
    pool.reserve(static_cast<int>(std::min<size_t>(units, static_cast<size_t>(std::numeric_limits<int>::max() / 2))));
    for (size_t i = 0; i < order.positions.size(); ++i) {
        const auto& entry = *(attrs.begin() + order.positions[i]);
        if (entry.first == hrefIndex || entry.first == xlinkHrefIndex)
            continue;
        if (entry.second.empty()) {
            out.appendInOrder(order.names[i], attributeValue(entry.first, entry.second));
            continue;
        }
        const int at = pool.size();
        appendSvgText(pool, entry.second);
        out.appendPooledInOrder(order.names[i], at, pool.size() - at);
    }
    return out;
}

bool isPaintServer(CSVGElement* e)
{
    const unsigned short type = e ? e->getNodeType() : 0;
    return type == SVGNode::LinearGradient || type == SVGNode::RadialGradient || type == SVGNode::Pattern;
}

thread_local bool t_paintLeftOut = false;

bool holdsPaintServer(CSVGElement* e)
{
    if (!e)
        return false;
    if (isPaintServer(e))
        return true;
    for (CSVGElement* child : e->childList())
        if (holdsPaintServer(child))
            return true;
    return false;
}

// The paint markup of a record (STRUCT_ELEMENT_DATA::paint).
QString paintMarkup(CSVGElementShape* shape)
{
    static const int fillIndex = global.getIndexByAttrName(L"fill");
    static const int strokeIndex = global.getIndexByAttrName(L"stroke");
    CSVGDocument* doc = shape->getOwnerDocument();
    if (!doc)
        return QString();
    std::vector<CSVGElement*> servers;
    std::unordered_set<CSVGElement*> met;
    std::wstring path = L"<path";
    for (const int index : {fillIndex, strokeIndex}) {
        const std::wstring& paint = shape->usedStyleValue(index);
        if (paint.find(L"url(") == std::wstring::npos)
            continue;
        CSVGElement* server = doc->getElementById(global.UrlStringGetId(paint));
        if (!isPaintServer(server))
            continue;
        path += (index == fillIndex ? L" fill=\"url(#" : L" stroke=\"url(#") + server->getAttributeId() + L")\"";
        if (met.insert(server).second)
            servers.push_back(server);
    }
    if (servers.empty())
        return QString();
    // What those take in turn, each once: the gradient whose stops a
    // gradient takes, the pattern whose tiles a pattern takes, as far as the
    // names lead, and the servers a tile's shapes paint with (a pattern
    // inside a pattern).
    const auto take = [doc, &servers, &met](const std::wstring& id) {
        CSVGElement* e = id.empty() ? nullptr : doc->getElementById(id);
        if (isPaintServer(e) && met.insert(e).second)
            servers.push_back(e);
    };
    for (size_t i = 0; i < servers.size(); ++i) {
        CSVGElement* server = servers[i];
        std::wstring href = server->getAttribute(L"xlink:href");
        if (href.empty())
            href = server->getAttribute(L"href");
        if (href.size() > 1 && href.front() == L'#')
            take(href.substr(1));
        if (server->getNodeType() != SVGNode::Pattern)
            continue;
        std::vector<CSVGElement*> content;
        server->GetAllElementFlat(content, false);
        for (CSVGElement* e : content) {
            if (!e)
                continue;
            for (const auto& entry : e->storedAttributes()) {
                const std::wstring& value = entry.second;
                for (size_t at = value.find(L"url(#"); at != std::wstring::npos; at = value.find(L"url(#", at + 5)) {
                    const size_t end = value.find_first_of(L") '\"", at + 5);
                    take(value.substr(at + 5, end == std::wstring::npos ? std::wstring::npos : end - at - 5));
                }
            }
        }
    }
    std::wstring out = L"<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"><defs>";
    // Written whether or not the design's own writer would leave them out
    // (a gradient only another one names).
    for (CSVGElement* server : servers)
        server->CSVGElement::Toxml(out, 0);
    out += L"</defs>" + path + L"/></svg>";
    return QString::fromStdWString(out);
}

}  // namespace

STRUCT_ELEMENT_DATA unshared(const STRUCT_ELEMENT_DATA& record)
{
    STRUCT_ELEMENT_DATA copy = record;
    copy.path = unsharedPath(record.path);
    copy.originalPath = unsharedPath(record.originalPath);
    copy.children = unshared(record.children);
    copy.runs = unshared(record.runs);
    return copy;
}

RecordPaintScope::RecordPaintScope(CSVGElement* design) : m_outer(!t_paintLeftOut)
{
    // The servers a shape names are found by id anywhere in the document:
    // the whole of it is looked through once.
    CSVGElement* top = design;
    while (top && top->getParentNode())
        top = top->getParentNode();
    if (m_outer)
        t_paintLeftOut = !holdsPaintServer(top);
}

RecordPaintScope::~RecordPaintScope()
{
    if (m_outer)
        t_paintLeftOut = false;
}

bool RecordPaintScope::paintLeftOut()
{
    return t_paintLeftOut;
}

STRUCT_ELEMENT_DATA CSVGElement::getElementInfo()
{
    if (IsShape())
        return static_cast<CSVGElementShape*>(this)->getElementInfo();
    return STRUCT_ELEMENT_DATA();
}

STRUCT_ELEMENT_DATA CSVGElementShape::getElementInfo()
{
    STRUCT_ELEMENT_DATA data;
    fillElementInfo(data);
    return data;
}

void CSVGElementShape::fillElementInfo(STRUCT_ELEMENT_DATA& data)
{
    const compliance::SizeVerdictScope sizeVerdicts;
    // First of all: a leaf of the groups being reported is measured before
    // anything of its record is read.
    const compliance::RecordSizeVerdict sizeVerdict(this);
    data.index = m_index;

    // Hole and embossing dashes follow the zoom: the first two entries of
    // the pattern times the document scale.
    data.pen = GetPen();
    static const int ctypeIndex = global.getIndexByAttrName(L"ctype");
    static const int aiStyleIndex = global.getIndexByAttrName(L"aiStyleInfo");
    const std::wstring& ctype = attributeAt(ctypeIndex);
    // Both cut types are six characters long: the length is compared first.
    constexpr size_t kDashedLength = 6;
    if (ctype.size() == kDashedLength
        && (std::wmemcmp(ctype.data(), L"_ct_ck", kDashedLength) == 0
            || std::wmemcmp(ctype.data(), L"_ct_yw", kDashedLength) == 0)) {
        const QVector<qreal> dashes = data.pen.dashPattern();
        if (dashes.size() >= 2) {
            const qreal scale = static_cast<qreal>(getScale());
            data.pen.setDashPattern(QVector<qreal>{dashes.at(0) * scale, dashes.at(1) * scale});
        }
    }
    data.brush = GetSingleBrush();

    data.center = m_center;
    data.rotate = m_rotate;
    data.path = GetPainterPath();
    data.originalPath = m_originalPath;
    data.rect = m_rect;
    data.scale = getScale();
    data.lineType = m_lineType;
    data.nodeType = m_nodeType;
    data.mergeType = m_mergeType;
    data.text = svgToQString(getNodeValue());

    data.goodsInfo = m_goodsInfo;
    data.topicInfo = m_topicIds;
    data.parentInfo = m_parentInfo;
    data.aiStyleInfo = svgToQString(attributeAt(aiStyleIndex));
    if (m_nodeType != SVGNode::Text && m_nodeType != SVGNode::Image && m_children.empty()
        && !RecordPaintScope::paintLeftOut())
        data.paint = paintMarkup(this);
    if (m_nodeType != SVGNode::Image && m_children.empty() && !HasSingleBrush()
        && getUseStyle(L"fill").find(L"url(") != std::wstring::npos)
        data.paintFill = paintServerFill();

    if (m_nodeType == SVGNode::Image) {
        if (auto* picture = dynamic_cast<CSVGElementImage*>(this)) {
            data.image = picture->getImage();
            std::wstring source = picture->getImageData();
            if (source.empty())
                source = getAttribute(L"href");
            if (source.empty())
                source = getAttribute(L"xlink:href");
            if (!source.empty())
                data.imageData = textUpToNul(source);
        }
    } else if (m_nodeType == SVGNode::Text) {
        data.editNameEnable = m_editNameEnable;
        if (auto* text = dynamic_cast<CSVGTextServices*>(this))
            data.svgFont = text->isSvgFont();
    }

    // A group's verdict is told after the records of its leaves; a path
    // measured as its record started has its own at hand.
    if (sizeVerdict.hasOwnVerdict())
        data.sizeCompliance = sizeVerdict.ownVerdict();
    else if (!sizeVerdict.isGroup())
        data.sizeCompliance = IsComplianceSize();
    data.cutTypeCompliant = IsComplianceCutType();

    if (m_reportAttrsVersion != attributesVersion()) {
        m_reportAttrs = recordAttributes(m_attrs);
        m_reportAttrsVersion = attributesVersion();
    }
    data.attrs = m_reportAttrs;

    if (m_nodeType != SVGNode::Text) {
        // Each row is filled in its place in the list, a copy of one blank
        // record: a group of thousands of leaves makes, copies and frees no
        // record of its own per leaf.
        static const STRUCT_ELEMENT_DATA blank;
        // Room for every child: counting the shapes among them would read
        // each child's element once more, ahead of its row.
        data.children.reserve(static_cast<int>(m_children.size()));
        visitChildrenAhead(m_children, [&data](CSVGElement* child) {
            if (!child || !child->IsShape())
                return;
            data.children.append(blank);
            static_cast<CSVGElementShape*>(child)->fillElementInfo(data.children.last());
        });
    }
    if (sizeVerdict.isGroup())
        data.sizeCompliance = sizeVerdict.groupVerdict();
    // Last, from the text's whole record: what its runs are as texts.
    if (m_nodeType == SVGNode::Text)
        if (auto* text = dynamic_cast<CSVGTextServices*>(this))
            text->runRecords(data, data.runs);
}
