#include "SVGElementMerge.h"

namespace {

bool isPaintAttribute(const std::wstring& name)
{
    static const wchar_t* const names[] = {L"ctype",       L"stroke-dasharray", L"stroke", L"stroke-width",
                                           L"stroke-opacity", L"fill",          L"fill-opacity", L"color-name",
                                           L"style",       L"opacity",          L"class"};
    for (const wchar_t* n : names)
        if (name == n)
            return true;
    return false;
}

// Symmetric difference of two outlines.
QPainterPath exclusive(const QPainterPath& a, const QPainterPath& b)
{
    const QPainterPath u = a.united(b);
    const QPainterPath i = a.intersected(b);
    return i.isEmpty() ? u : u.subtracted(i);
}

QPainterPath unionOf(const QList<QPainterPath>& paths)
{
    QPainterPath result;
    for (const QPainterPath& p : paths)
        result += p;
    return result;
}

QPainterPath subtractOf(const QList<QPainterPath>& paths)
{
    if (paths.isEmpty())
        return QPainterPath();
    QPainterPath result = paths.first();
    for (int i = 1; i < paths.size(); ++i)
        result = result.subtracted(paths.at(i));
    return result;
}

QPainterPath intersectOf(const QList<QPainterPath>& paths)
{
    if (paths.isEmpty())
        return QPainterPath();
    QPainterPath result = paths.first();
    for (int i = 1; i < paths.size(); ++i)
        result = result.intersected(paths.at(i));
    result.closeSubpath();
    return result;
}

QPainterPath appendedOf(const QList<QPainterPath>& paths)
{
    QPainterPath result;
    for (const QPainterPath& p : paths)
        result.addPath(p);
    return result;
}

QPainterPath differenceFromLeft(const QList<QPainterPath>& paths)
{
    if (paths.isEmpty())
        return QPainterPath();
    QPainterPath result = paths.first();
    for (int i = 1; i < paths.size(); ++i) {
        const QPainterPath& b = paths.at(i);
        result = result.united(b).subtracted(result.intersected(b));
    }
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
    if (hi == lo + 1)
        return exclusive(paths.at(lo), paths.at(hi));
    const int mid = (lo + hi) / 2;
    return exclusive(batchUnionSubtract(paths, lo, mid), batchUnionSubtract(paths, mid + 1, hi));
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
        case SVGNode::Text:
            break;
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

    m_originalPath = QPainterPath();
    switch (m_mergeType) {
    case MERGE_WELD:
    case MERGE_UNIFY:
    case MERGE_MERGE: m_originalPath = unionOf(outlines); break;
    case MERGE_SUBTRACT: m_originalPath = subtractOf(outlines); break;
    case MERGE_INTERSECT: m_originalPath = intersectOf(outlines); break;
    case MERGE_DIFFERENCE:
        if (!outlines.isEmpty())
            m_originalPath = batchUnionSubtract(outlines, 0, outlines.size() - 1);
        break;
    case MERGE_ATTACH:
    case MERGE_FLATTEN: m_originalPath = appendedOf(outlines); break;
    default: break;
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
    case MERGE_WELD:
    case MERGE_UNIFY:
    case MERGE_ATTACH:
    case MERGE_FLATTEN:
    case MERGE_MERGE: return unionOf(outlines);
    case MERGE_SUBTRACT: return subtractOf(outlines);
    case MERGE_INTERSECT: return intersectOf(outlines);
    case MERGE_DIFFERENCE: return differenceFromLeft(outlines);
    default: return QPainterPath();
    }
}
