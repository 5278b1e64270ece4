// Layer order, turn and mirror queries, and the ordering predicates of the
// align, distribute, paste and layer code.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGGlobal.h"

using namespace svgedit;

namespace {

// The element's first position among its parent's children, -1 when it is
// null, not a shape, without parent or not found.
int positionOf(CSVGElement* element, CSVGElement*& parent)
{
    parent = nullptr;
    if (!element || !element->IsShape() || !element->getParentNode())
        return -1;
    parent = element->getParentNode();
    for (unsigned int i = 0; i < parent->getChildCount(); ++i)
        if (parent->getChild(i) == element)
            return static_cast<int>(i);
    return -1;
}

std::wstring idIfShape(CSVGElement* e)
{
    return e && e->IsShape() ? e->getAttributeId() : std::wstring();
}

bool bothShapes(CSVGElement* a, CSVGElement* b)
{
    return a && b && a->IsShape() && b->IsShape();
}

QRectF matrixRect(CSVGElement* e)
{
    return static_cast<CSVGElementShape*>(e)->getMatrixRect();
}

QPointF centre(CSVGElement* e)
{
    return static_cast<CSVGElementShape*>(e)->getCenter();
}

CSVGRectF usedBox(CSVGElement* e)
{
    return static_cast<CSVGElementShape*>(e)->getBBox().matrixTransform(e->getUsedMatrix());
}

}  // namespace

std::wstring CSVGDocument::GetLayerUp(CSVGElement* element)
{
    CSVGElement* parent = nullptr;
    const int i = positionOf(element, parent);
    if (i < 0)
        return {};
    for (unsigned int k = static_cast<unsigned int>(i) + 1; k < parent->getChildCount(); ++k)
        if (CSVGElement* c = parent->getChild(k); c && c->IsShape())
            return idIfShape(c);
    return {};
}

std::wstring CSVGDocument::GetLayerDown(CSVGElement* element)
{
    CSVGElement* parent = nullptr;
    const int i = positionOf(element, parent);
    if (i <= 0)
        return {};
    for (int k = i - 1; k >= 0; --k)
        if (CSVGElement* c = parent->getChild(static_cast<unsigned int>(k)); c && c->IsShape())
            return idIfShape(c);
    return {};
}

std::wstring CSVGDocument::GetLayerTop(CSVGElement* element)
{
    CSVGElement* parent = nullptr;
    const int i = positionOf(element, parent);
    if (i < 0)
        return {};
    for (int k = static_cast<int>(parent->getChildCount()) - 1; k > i; --k)
        if (CSVGElement* c = parent->getChild(static_cast<unsigned int>(k)); c && c->IsShape())
            return idIfShape(c);
    return {};
}

std::wstring CSVGDocument::GetLayerBottom(CSVGElement* element)
{
    if (!element || !element->IsShape() || !element->getParentNode())
        return {};
    CSVGElement* first = element->getParentNode()->getChild(0);
    if (!first || first == element)
        return {};
    return first->getAttributeId();
}

namespace {

std::wstring turned(CSVGElement* e, float angle)
{
    if (!e || !e->IsShape())
        return {};
    const CSVGRectF b = static_cast<CSVGElementShape*>(e)->getMatrixBBox();
    const float cx = b.x + b.width * 0.5f;
    const float cy = b.y + b.height * 0.5f;
    const CSVGMatrix used = e->getUsedMatrix();
    CSVGMatrix inverse = used;
    inverse.Inverse();
    CSVGMatrix m = e->getMatrix();
    m.Add(inverse);
    m.Translate(cx, cy);
    m.Rotate(angle);
    m.Translate(-cx, -cy);
    m.Add(used);
    return m.getText();
}

}  // namespace

std::wstring CSVGDocument::GetTurnRight(CSVGElement* element)
{
    return turned(element, 90.0f);
}

std::wstring CSVGDocument::GetTurnLeft(CSVGElement* element)
{
    return turned(element, -90.0f);
}

std::wstring CSVGDocument::GetMirrorRight(CSVGElement* element)
{
    CSVGElementShape* s = shape(element);
    if (!s)
        return {};
    const QPointF c = s->getCenter();
    QTransform t;
    t.translate(c.x(), c.y());
    t.scale(-1, 1);
    t.translate(-c.x(), -c.y());
    ScaleG(t, element, element, false);
    return s->getTotalMatrix().getText();
}

std::wstring CSVGDocument::GetMirrorBottom(CSVGElement* element)
{
    CSVGElementShape* s = shape(element);
    if (!s)
        return {};
    const QPointF c = s->getCenter();
    QTransform t;
    t.translate(c.x(), c.y());
    t.scale(1, -1);
    t.translate(-c.x(), -c.y());
    ScaleG(t, element, element, false);
    return s->getTotalMatrix().getText();
}

void CSVGDocument::IsInRoot(CSVGElement* root, CSVGElement* element, bool& found)
{
    if (!root || !element)
        return;
    for (unsigned int i = 0; i < root->getChildCount(); ++i) {
        CSVGElement* child = root->getChild(i);
        if (child == element) {
            found = true;
            return;
        }
        IsInRoot(child, element, found);
    }
}

// ---------------------------------------------------------------------------
// Predicates

bool IsXSmall(CSVGRectF a, CSVGRectF b)
{
    return a.x < b.x;
}

bool IsShapeXSmall(CSVGElement* a, CSVGElement* b)
{
    return bothShapes(a, b) && usedBox(a).x < usedBox(b).x;
}

bool IsShapeIndexSmall(CSVGElementShape* a, CSVGElementShape* b)
{
    return a && b && a->getIndex() < b->getIndex();
}

bool SortElementByPosX(CSVGElement* a, CSVGElement* b)
{
    return bothShapes(a, b) && matrixRect(a).left() < matrixRect(b).left();
}

bool SortElementByRight(CSVGElement* a, CSVGElement* b)
{
    if (!bothShapes(a, b))
        return false;
    const QRectF ra = matrixRect(a), rb = matrixRect(b);
    return ra.left() + ra.width() < rb.left() + rb.width();
}

bool SortElementByCenterX(CSVGElement* a, CSVGElement* b)
{
    return bothShapes(a, b) && centre(a).x() > centre(b).x();
}

bool SortElementByPosY(CSVGElement* a, CSVGElement* b)
{
    return bothShapes(a, b) && matrixRect(a).top() < matrixRect(b).top();
}

bool SortElementByBottom(CSVGElement* a, CSVGElement* b)
{
    if (!bothShapes(a, b))
        return false;
    const QRectF ra = matrixRect(a), rb = matrixRect(b);
    return ra.top() + ra.height() < rb.top() + rb.height();
}

bool SortElementByCenterY(CSVGElement* a, CSVGElement* b)
{
    return bothShapes(a, b) && centre(a).y() > centre(b).y();
}

bool SortElementByX(CSVGElement* a, CSVGElement* b)
{
    return bothShapes(a, b)
           && static_cast<CSVGElementShape*>(a)->getMatrixBBox().x
                  < static_cast<CSVGElementShape*>(b)->getMatrixBBox().x;
}

bool SortElementByY(CSVGElement* a, CSVGElement* b)
{
    return bothShapes(a, b)
           && static_cast<CSVGElementShape*>(a)->getMatrixBBox().y
                  < static_cast<CSVGElementShape*>(b)->getMatrixBBox().y;
}

bool SortElementByIndex(CSVGElement* a, CSVGElement* b)
{
    return a && b && a->getIndex() < b->getIndex();
}

bool IsYSmall(CSVGRectF a, CSVGRectF b)
{
    return a.y < b.y;
}

bool IsShapeYSmall(CSVGElement* a, CSVGElement* b)
{
    return bothShapes(a, b) && usedBox(a).y < usedBox(b).y;
}
