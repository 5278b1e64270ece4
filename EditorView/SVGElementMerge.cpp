#include "SVGElementMerge.h"

#include "SVGBooleanOps.h"

namespace {

bool isPaintAttribute(const std::wstring& name)
{
    static const wchar_t* const names[] = {
        L"ctype",        L"stroke-dasharray", L"stroke", L"stroke-width", L"stroke-opacity", L"fill",
        L"fill-opacity", L"color-name",       L"style",  L"opacity",      L"class"};
    for (const wchar_t* n : names)
        if (name == n)
            return true;
    return false;
}

QPainterPath appendedOf(const QList<QPainterPath>& paths)
{
    QPainterPath result;
    for (const QPainterPath& p : paths)
        result.addPath(p);
    return result;
}

bool isHidden(CSVGElement* e)
{
    const std::wstring v = e->getAttribute(L"visibility");
    return v == L"hidden" || v == L"none";
}

}  // namespace

CSVGElementMerge::CSVGElementMerge(CSVGDocument* document) : CSVGElementG(document, L"merge", SVGNode::Merge) {}

CSVGElementMerge::~CSVGElementMerge() = default;

void CSVGElementMerge::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (notify)
        pathHasChange();
    if (m_mergeType >= MERGE_UNIFY && m_mergeType <= MERGE_DIFFERENCE && isPaintAttribute(name)) {
        // The child list is copied: an operand's setAttribute must not
        // disturb the walk.
        const std::vector<CSVGElement*> children = m_children;
        for (CSVGElement* child : children) {
            if (!child)
                continue;
            for (CSVGElement* leaf : child->GetAllChildElement())
                if (leaf && leaf != this)
                    leaf->setAttribute(name, value, notify);
        }
    }
    CSVGElementStyleable::setAttribute(name, value, notify);
}

void CSVGElementMerge::storeRectNumbers(const int* indices, const float* values)
{
    CSVGElement::storeRectNumbers(indices, values);
}

QList<CSVGElement*> CSVGElementMerge::collectOperands()
{
    if (m_mergeType == MERGE_ATTACH || m_mergeType == MERGE_FLATTEN)
        return GetAllChildElement();
    QList<CSVGElement*> operands;
    for (CSVGElement* child : m_children)
        if (child)
            operands += child->GetAllChildElementByAttach();
    return operands;
}

QPainterPath CSVGElementMerge::batchUnionSubtract(const QList<QPainterPath>& paths, int lo, int hi)
{
    if (lo < 0 || hi >= paths.size() || lo > hi)
        return QPainterPath();
    if (lo == hi)
        return paths.at(lo);
    return svgbool::exclusive(paths.mid(lo, hi - lo + 1));
}

QPainterPath CSVGElementMerge::combine(int kind, const QList<QPainterPath>& outlines)
{
    switch (kind) {
    case MERGE_WELD:
    case MERGE_UNIFY:
    case MERGE_MERGE: return svgbool::unite(outlines);
    case MERGE_SUBTRACT: return svgbool::subtract(outlines);
    case MERGE_INTERSECT: {
        QPainterPath result = svgbool::intersect(outlines);
        result.closeSubpath();
        return result;
    }
    case MERGE_DIFFERENCE: return outlines.size() == 1 ? outlines.first() : svgbool::exclusive(outlines);
    case MERGE_ATTACH:
    case MERGE_FLATTEN: return appendedOf(outlines);
    default: return QPainterPath();
    }
}

void CSVGElementMerge::keepOutline(const QList<QPainterPath>& operands, const QPainterPath& outline)
{
    m_keptOperands = operands;
    m_keptOutline = outline;
    m_hasKept = true;
}

void CSVGElementMerge::resetPath()
{
    if (!m_pathChange)
        return;
    m_pathChange = false;

    const QList<CSVGElement*> operands = collectOperands();
    if (operands.size() == 1 && operands.first() == this) {
        CSVGElementShape::resetPath();
        return;
    }

    QList<QPainterPath> outlines;
    for (CSVGElement* e : operands) {
        if (!e || e == this || !e->IsShape() || isHidden(e))
            continue;
        auto* shape = static_cast<CSVGElementShape*>(e);
        switch (e->getNodeType()) {
        case SVGNode::Text: break;
        case SVGNode::Line:
            shape->resetPath();
            outlines.append(shape->GetPainterPath());
            continue;
        default:
            // Nested merges and plain shapes answer their cached outline.
            shape->setPathHasChanged(false);
            break;
        }
        const QPainterPath& path = shape->GetPainterPath();
        if (path.elementCount() > 0)
            outlines.append(path);
    }

    // The outline is rebuilt only when an operand changed since it was
    // last computed (here or by the layer command that made the group).
    // A group whose operands are out of it for a moment (an undone merge)
    // draws nothing and keeps the outline for their return.
    if (outlines.isEmpty()) {
        m_originalPath = QPainterPath();
    } else {
        if (!m_hasKept || m_keptOperands != outlines)
            keepOutline(outlines, combine(m_mergeType, outlines));
        m_originalPath = m_keptOutline;
    }
    CSVGElementShape::resetPath();
}

QPainterPath CSVGElementMerge::getMergePath()
{
    if (!m_distortPath.isEmpty())
        return m_distortPath;
    if (!m_curvedPath.isEmpty())
        return m_curvedPath;

    QList<QPainterPath> outlines;
    for (CSVGElement* e : collectOperands()) {
        if (!e || e == this || !e->IsShape())
            continue;
        QPainterPath path;
        if (e->getNodeType() == SVGNode::Merge && isHidden(e)) {
            if (auto* nested = dynamic_cast<CSVGElementMerge*>(e))
                path = nested->getMergePath();
        } else {
            path = static_cast<CSVGElementShape*>(e)->GetPainterPath();
        }
        if (path.elementCount() > 0)
            outlines.append(path);
    }

    switch (m_mergeType) {
    case MERGE_ATTACH:
    case MERGE_FLATTEN: return svgbool::unite(outlines);
    default: return combine(m_mergeType, outlines);
    }
}
