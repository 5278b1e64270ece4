// Which operations the toolbar offers for the selection: slice, the boolean
// kinds, attach, flatten and distortion, decided from the selected elements
// and their leaves; and the structure queries of the property report.
//
// A leaf counts as visible when its "visibility" is "visible" or empty; the
// visible count decides how many leaves an operation sees, while the tests
// that rule an operation out look at every leaf, hidden ones included.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "AppConstants.h"
#include "SVGElementDistort.h"

#include <algorithm>
#include <iterator>

using namespace svgedit;

namespace {

using Availability = QHash<QString, QVariant>;

// Read in place: the tool bar's report asks this of every leaf of the
// selection, several times.
bool visibleByValue(CSVGElement* e)
{
    static const int visibility = global.getIndexByAttrName(L"visibility");
    const std::wstring& v = e->attributeAt(visibility);
    return v.empty() || v == L"visible";
}

int visibleCount(const QList<CSVGElement*>& leaves)
{
    int n = 0;
    for (CSVGElement* leaf : leaves)
        if (leaf && visibleByValue(leaf))
            ++n;
    return n;
}

bool isMergeKind(CSVGElement* e, int kind)
{
    return e && e->getNodeType() == SVGNode::Merge && e->getMergeType() == kind;
}

int lineTypeOf(CSVGElement* e)
{
    CSVGElementShape* s = shape(e);
    return s ? static_cast<int>(s->getLineType()) : 0;
}

bool hasToolCutType(CSVGElement* e)
{
    static const int ctype = global.getIndexByAttrName(L"ctype");
    static const std::wstring tools[] = {CTYPE_YW.toStdWString(), CTYPE_DK.toStdWString(), CTYPE_CK.toStdWString(),
                                         CTYPE_WL.toStdWString(), CTYPE_KH.toStdWString(), CTYPE_BZY.toStdWString()};
    const std::wstring& c = e->attributeAt(ctype);
    return !c.empty() && std::find(std::begin(tools), std::end(tools), c) != std::end(tools);
}

enum class Leaves { Attach, AttachAndFlat };

QList<CSVGElement*> leavesOf(CSVGElement* e, Leaves kind)
{
    if (!e)
        return {};
    return kind == Leaves::Attach ? e->GetAllChildElementByAttach() : e->GetAllChildElementByAttachAndFlat();
}

QList<CSVGElement*> joinedLeaves(const QVector<CSVGElement*>& selection, Leaves kind)
{
    QList<CSVGElement*> out;
    for (CSVGElement* e : selection)
        out += leavesOf(e, kind);
    return out;
}

void setAll(Availability& out, std::initializer_list<const char*> keys, const QVariant& value)
{
    for (const char* key : keys)
        out.insert(QLatin1String(key), value);
}

// The boolean kinds on a list of leaves.
void mergeLeafRule(const QList<CSVGElement*>& leaves, Availability& out)
{
    if (visibleCount(leaves) < 2) {
        out.insert(QStringLiteral("merge"), false);
        return;
    }
    // The kinds are on once a leaf allows them, and merging is off again at
    // the first leaf that cannot be merged (the keys set once, not per leaf).
    bool allowed = false;
    bool refused = false;
    for (CSVGElement* leaf : leaves) {
        if (!leaf)
            continue;
        const unsigned short type = leaf->getNodeType();
        if (isMergeKind(leaf, MERGE_FLATTEN) || type == SVGNode::Image || type == SVGNode::Polyline
            || lineTypeOf(leaf) != 0) {
            refused = true;
            break;
        }
        allowed = true;
    }
    if (allowed) {
        setAll(out, {"merge", "weld", "unified", "sub", "intersect", "difference"}, true);
        out.insert(QStringLiteral("merge_undo"), false);
        out.insert(QStringLiteral("merge_undo_type"), -1);
        out.insert(QStringLiteral("merge_merge"), false);
    }
    if (refused)
        out.insert(QStringLiteral("merge"), false);
}

void flattenLeafRule(const QList<CSVGElement*>& leaves, Availability& out)
{
    if (visibleCount(leaves) < 2) {
        setAll(out, {"flat", "unflat"}, false);
        return;
    }
    bool allowed = false;
    for (CSVGElement* leaf : leaves) {
        if (!leaf)
            continue;
        const int line = lineTypeOf(leaf);
        if (leaf->getNodeType() == SVGNode::Polyline || line == 1 || line == 2 || hasToolCutType(leaf)) {
            setAll(out, {"flat", "unflat"}, false);
            return;
        }
        allowed = true;
    }
    if (allowed) {
        out.insert(QStringLiteral("flat"), true);
        out.insert(QStringLiteral("unflat"), false);
    }
}

}  // namespace

bool CSVGDocument::CanSlice()
{
    if (m_selection.isEmpty())
        return false;
    QList<CSVGElement*> leaves;
    if (m_selection.size() == 1) {
        leaves = leavesOf(m_selection.first(), Leaves::Attach);
    } else {
        for (CSVGElement* e : m_selection) {
            if (!e)
                continue;
            if (e->containsDistortElement())
                return false;
            leaves += e->GetAllChildElementByAttach();
        }
    }
    if (visibleCount(leaves) != 2)
        return false;
    for (CSVGElement* leaf : leaves) {
        if (!leaf)
            continue;
        if (isMergeKind(leaf, MERGE_FLATTEN) || leaf->getNodeType() == SVGNode::Polyline || lineTypeOf(leaf) != 0)
            return false;
    }
    return true;
}

QHash<QString, QVariant> CSVGDocument::CanMerge()
{
    Availability out;
    if (m_selection.isEmpty()) {
        out.insert(QStringLiteral("merge"), false);
        return out;
    }
    if (m_selection.size() > 1) {
        mergeLeafRule(joinedLeaves(m_selection, Leaves::Attach), out);
        return out;
    }
    CSVGElement* e = m_selection.first();
    const int kind = e ? e->getMergeType() : 0;
    if (e && e->getNodeType() == SVGNode::Merge && kind >= MERGE_UNIFY && kind <= MERGE_DIFFERENCE) {
        setAll(out, {"weld", "unified", "sub", "intersect", "difference"}, false);
        out.insert(QStringLiteral("merge_undo"), true);
        out.insert(QStringLiteral("merge_undo_type"), kind);
        out.insert(QStringLiteral("merge_merge"), true);
        out.insert(QStringLiteral("merge"), true);
        return out;
    }
    if (e && e->getNodeType() == SVGNode::Distort) {
        out.insert(QStringLiteral("merge"), false);
        return out;
    }
    out.insert(QStringLiteral("merge_undo"), false);
    out.insert(QStringLiteral("merge_undo_type"), -1);
    out.insert(QStringLiteral("merge_merge"), false);
    mergeLeafRule(leavesOf(e, Leaves::Attach), out);
    return out;
}

QHash<QString, QVariant> CSVGDocument::CanAttach()
{
    bool attach = false;
    bool unattach = false;
    if (m_selection.size() == 1) {
        CSVGElement* e = m_selection.first();
        if (isMergeKind(e, MERGE_ATTACH))
            unattach = true;
        else if (e && e->getNodeType() == SVGNode::G)
            attach = visibleCount(e->GetAllChildElementByAttach()) >= 2;
    } else if (m_selection.size() > 1) {
        attach = visibleCount(joinedLeaves(m_selection, Leaves::Attach)) >= 2;
    }
    return {{QStringLiteral("attach"), attach}, {QStringLiteral("unattach"), unattach}};
}

QHash<QString, QVariant> CSVGDocument::CanFlat()
{
    Availability out;
    if (m_selection.isEmpty()) {
        setAll(out, {"flat", "unflat"}, false);
        return out;
    }
    if (m_selection.size() == 1) {
        CSVGElement* e = m_selection.first();
        if (isMergeKind(e, MERGE_FLATTEN)) {
            out.insert(QStringLiteral("flat"), false);
            out.insert(QStringLiteral("unflat"), true);
            return out;
        }
        if (e && e->getNodeType() == SVGNode::Distort) {
            setAll(out, {"flat", "unflat"}, false);
            return out;
        }
    }
    flattenLeafRule(joinedLeaves(m_selection, Leaves::AttachAndFlat), out);
    return out;
}

QHash<QString, QVariant> CSVGDocument::CanDistort()
{
    Availability out;
    auto refuse = [&out]() {
        setAll(out, {"bDistort", "bUnDistort"}, false);
        return out;
    };
    if (m_selection.isEmpty())
        return refuse();
    CSVGElement* only = m_selection.size() == 1 ? m_selection.first() : nullptr;
    if (only && only->getEditState())
        return refuse();
    const QList<CSVGElement*> leaves = joinedLeaves(m_selection, Leaves::AttachAndFlat);
    if (visibleCount(leaves) == 0)
        return refuse();
    if (only && only->getNodeType() == SVGNode::Distort) {
        setAll(out, {"bDistort", "bUnDistort"}, true);
        setAll(out, {"group", "ungroup"}, false);
        auto* distort = dynamic_cast<CSVGElementDistort*>(only);
        out.insert(QStringLiteral("distortType"), distort ? distort->getDistortType() : -1);
        out.insert(QStringLiteral("distortValue"), distort ? distort->getDistortValue() : -1);
        return out;
    }
    if (only && only->getNodeType() == SVGNode::Image)
        return refuse();
    bool ok = true;
    for (CSVGElement* leaf : leaves) {
        if (leaf && leaf->getNodeType() == SVGNode::Image) {
            ok = false;
            break;
        }
    }
    setAll(out, {"bDistort", "bUnDistort"}, ok);
    if (ok)
        setAll(out, {"distortType", "distortValue"}, -1);
    return out;
}

bool CSVGDocument::IsParentHasMerge(CSVGElement* element)
{
    if (!element)
        return false;
    for (CSVGElement* p = element->getParentNode(); p && p->IsShape(); p = p->getParentNode()) {
        if (p->getNodeType() != SVGNode::Merge)
            continue;
        const int kind = p->getMergeType();
        if ((kind >= MERGE_WELD && kind <= MERGE_DIFFERENCE) || kind == MERGE_MERGE)
            return true;
    }
    return false;
}

bool CSVGDocument::IsChildHasImageElement(CSVGElement* element)
{
    if (!element)
        return false;
    if (element->getNodeType() == SVGNode::Image)
        return true;
    for (CSVGElement* child : element->childList())
        if (IsChildHasImageElement(child))
            return true;
    return false;
}
