#pragma once
// Small helpers shared by the editing core of the document (internal).

#include "SVGElement/SVGElement.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementTextServices.h"
#include "SVGGlobal.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <QVector>

#include <string_view>
#include <unordered_set>
#include <vector>

class CSVGDocument;

namespace svgedit {

// Elements listed once each, in the order first noted: many selected
// shapes in one layer note the layer once, not once per shape.
class ElementsOnce {
public:
    void note(CSVGElement* e)
    {
        if (e && m_seen.insert(e).second)
            m_list.append(e);
    }
    const QVector<CSVGElement*>& list() const { return m_list; }

private:
    QVector<CSVGElement*> m_list;
    std::unordered_set<CSVGElement*> m_seen;
};

// The smallest side an element is scaled up to, in document units.
constexpr float kMinimumElementSize = 4.2525f;

inline CSVGElementShape* shape(CSVGElement* e)
{
    return e && e->IsShape() ? static_cast<CSVGElementShape*>(e) : nullptr;
}

inline CSVGTextServices* text(CSVGElement* e)
{
    return e && e->getNodeType() == SVGNode::Text ? dynamic_cast<CSVGTextServices*>(e) : nullptr;
}

inline bool isGroupLike(const CSVGElement* e)
{
    const unsigned short t = e->getNodeType();
    return t == SVGNode::G || t == SVGNode::Distort || t == SVGNode::Merge;
}

inline bool isHidden(CSVGElement* e)
{
    // Read in place: group bounds ask this of every leaf.
    // Compared as views: the lengths first, most leaves saying "visible".
    static const int visibility = global.getIndexByAttrName(L"visibility");
    const std::wstring_view v = e->attributeAt(visibility);
    return v == L"hidden" || v == L"none";
}

// Calls `visit` with each shape CSVGElement::GetAllChildElementByGroup
// lists for the container `e`, in the same order, without the list: the
// groups, switches and distortions below are opened.
template <typename Visit>
void forEachLeaf(CSVGElement* e, Visit& visit)
{
    for (CSVGElement* child : e->childList()) {
        if (!child || !child->IsShape())
            continue;
        switch (child->getNodeType()) {
        case SVGNode::G:
        case SVGNode::Switch:
        case SVGNode::Distort: forEachLeaf(child, visit); break;
        default: visit(child); break;
        }
    }
}

// The records of `elements` (each as getElementInfo gives it), in their
// order. The record of an element listed below another listed element is
// the one the record above holds among its children: a change of many
// shapes in one layer reports the layer, whose record holds the records of
// all its shapes, and the groups and shapes changed in it, each made once.
QVector<STRUCT_ELEMENT_DATA> recordsOf(const QVector<CSVGElement*>& elements);

// Gives `records` (their children's included) the indices their elements,
// found by id in `document`, have now: records made before the design was
// numbered again carry the indices from before.
void restampIndices(QVector<STRUCT_ELEMENT_DATA>& records, const CSVGDocument& document);

// Whether the box of `e` is that of the leaves below it
// (CSVGElement::GetAllChildElementByGroup walks these kinds).
inline bool boxesItsLeaves(const CSVGElement* e)
{
    switch (e->getNodeType()) {
    case SVGNode::G:
    case SVGNode::Svg:
    case SVGNode::Switch:
    case SVGNode::Symbol:
    case SVGNode::Distort:
    case SVGNode::A: return true;
    default: return false;
    }
}

// What CSVGElement::GetAllChildElementByGroup answers for `e`, in one
// vector (a group of thousands of leaves is not gathered list by list).
inline std::vector<CSVGElement*> leavesByGroup(CSVGElement* e)
{
    std::vector<CSVGElement*> leaves;
    if (!boxesItsLeaves(e)) {
        if (e->IsShape())
            leaves.push_back(e);
        return leaves;
    }
    leaves.reserve(e->getChildCount());
    auto take = [&leaves](CSVGElement* leaf) { leaves.push_back(leaf); };
    forEachLeaf(e, take);
    return leaves;
}

// translate(c), rotate(angle), translate(-c).
inline QTransform rotationAbout(const QPointF& c, qreal angle)
{
    QTransform t;
    t.translate(c.x(), c.y());
    t.rotate(angle);
    t.translate(-c.x(), -c.y());
    return t;
}

inline void writeRectAttributes(CSVGElement* e, const QRectF& r)
{
    CSVGElementShape::writeRectAttributes(e, r);
}

// Centre, rectangle and the four rect attributes.
inline void refreshRect(CSVGElementShape* s, const QPointF& centre, const QRectF& r)
{
    s->setCenter(centre);
    s->setRect(r);
    writeRectAttributes(s, r);
}

// The correction that keeps `view` covered by the canvas rectangle `c`
// (both in widget pixels); (0, 0) when it is covered.
inline QPointF viewCoverShift(const QRectF& view, const QRectF& c)
{
    QPainterPath viewPath;
    viewPath.addRect(view);
    QPainterPath canvasPath;
    canvasPath.addRect(c);
    const QPainterPath gap = viewPath.subtracted(canvasPath);
    if (gap.elementCount() == 0)
        return QPointF();
    const QRectF b = gap.boundingRect();
    if (b.contains(c.topLeft()))
        return QPointF(view.left() - c.left(), view.top() - c.top());
    if (b.contains(c.topRight()))
        return QPointF(view.right() - c.right(), view.top() - c.top());
    if (b.contains(c.bottomRight()))
        return QPointF(view.right() - c.right(), view.bottom() - c.bottom());
    if (b.contains(c.bottomLeft()))
        return QPointF(view.left() - c.left(), view.bottom() - c.bottom());
    if (c.top() > b.top())
        return QPointF(0, view.top() - c.top());
    if (b.right() > c.right())
        return QPointF(view.right() - c.right(), 0);
    if (b.bottom() > c.bottom())
        return QPointF(0, view.bottom() - c.bottom());
    if (c.left() > b.left())
        return QPointF(view.left() - c.left(), 0);
    return QPointF();
}

// The bounding rectangle of the outlines added one after the other into
// one painter path (QPainterPath::addPath), to the last bit, made without
// copying outlines that cannot hold its sides.
QRectF unitedBoundingRect(const std::vector<const QPainterPath*>& outlines);

// Shown, or with no visibility of its own.
inline bool isVisibleOrUnset(CSVGElement* e)
{
    const std::wstring v = e->getAttribute(L"visibility");
    return v.empty() || v == L"visible";
}

}  // namespace svgedit
