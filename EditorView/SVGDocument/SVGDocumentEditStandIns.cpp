// TEMPORARY MINIMAL STAND-IN. Placeholders for the members of the document's
// operations half (getParentDistortElement, isCloseedPath, undoStatckEmpty)
// that the editing core calls, for the availability predicates the property report reads
// (CanSlice, CanMerge, CanAttach, CanFlat, CanDistort, IsParentHasMerge,
// IsChildHasImageElement: they offer no boolean operation, attach, flatten,
// slice or distortion, their hashes holding the report's keys with false and
// -1 for kinds and values) and for the corners of regular polygons
// (GetRegularPoints). Each does what its interface promises in the simplest
// way and nothing more.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElementDistort.h"
#include "SVGElementImage/SVGElementImage.h"
#include "SVGGlobal.h"

#include <algorithm>
#include <cmath>

using namespace svgedit;

CSVGElement* CSVGDocument::getParentDistortElement(CSVGElement* element)
{
    if (!element)
        return nullptr;
    CSVGElement* outer = nullptr;
    for (CSVGElement* p = element->getParentNode(); p && p != m_root && p != this; p = p->getParentNode())
        if (p->getNodeType() == SVGNode::Distort)
            outer = p;
    return outer;
}

bool CSVGDocument::isCloseedPath(const QPainterPath& path)
{
    for (const QPolygonF& sub : path.toSubpathPolygons()) {
        if (sub.isEmpty() || !(sub.first() == sub.last()))
            return false;
    }
    return true;
}

bool CSVGDocument::undoStatckEmpty() const
{
    return m_undoManager && m_undoManager->count() == 0;
}

// ---------------------------------------------------------------------------
// Availability predicates of the property report

bool CSVGDocument::CanSlice()
{
    return false;
}

QHash<QString, QVariant> CSVGDocument::CanMerge()
{
    QHash<QString, QVariant> out;
    for (const char* key : {"merge", "weld", "unified", "sub", "intersect", "difference", "merge_undo", "merge_merge"})
        out.insert(QLatin1String(key), false);
    out.insert(QStringLiteral("merge_undo_type"), -1);
    return out;
}

QHash<QString, QVariant> CSVGDocument::CanAttach()
{
    return {{QStringLiteral("attach"), false}, {QStringLiteral("unattach"), false}};
}

QHash<QString, QVariant> CSVGDocument::CanFlat()
{
    return {{QStringLiteral("flat"), false}, {QStringLiteral("unflat"), false}};
}

QHash<QString, QVariant> CSVGDocument::CanDistort()
{
    return {{QStringLiteral("bDistort"), false},
            {QStringLiteral("bUnDistort"), false},
            {QStringLiteral("distortType"), -1},
            {QStringLiteral("distortValue"), -1}};
}

bool CSVGDocument::IsParentHasMerge(CSVGElement* element)
{
    if (!element)
        return false;
    for (CSVGElement* p = element->getParentNode(); p && p->IsShape(); p = p->getParentNode()) {
        const int kind = p->getMergeType();
        if (p->getNodeType() == SVGNode::Merge && kind >= 2 && kind <= 5)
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
    for (unsigned int i = 0; i < element->getChildCount(); ++i)
        if (IsChildHasImageElement(element->getChild(i)))
            return true;
    return false;
}

QList<CSVGPointF> GetRegularPoints(CSVGPointF centre, CSVGPointF start, int n)
{
    QList<CSVGPointF> points{start};
    const float dx = start.x - centre.x;
    const float dy = start.y - centre.y;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float phi = std::atan2(dy, dx);
    const double step = 2 * 3.141592653589793 / n;
    for (int i = 1; i < n; ++i) {
        const float a = phi + static_cast<float>(step * i);
        points.append(CSVGPointF(centre.x + r * std::cos(a), centre.y + r * std::sin(a)));
    }
    return points;
}
