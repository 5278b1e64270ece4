#include "SVGElementG.h"

#include "SVGGlobal.h"

#include <QPolygonF>

CSVGElementG::CSVGElementG(CSVGDocument* document) : CSVGElementShape(document, L"g", SVGNode::G) {}

CSVGElementG::CSVGElementG(CSVGDocument* document, const std::wstring& tagName, unsigned short nodeType)
    : CSVGElementShape(document, tagName, nodeType)
{}

CSVGElementG::~CSVGElementG() = default;

void CSVGElementG::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    CSVGElementStyleable::setAttribute(name, value, notify);
}

void CSVGElementG::storeRectNumbers(const int* indices, const float* values)
{
    thread_local std::wstring text;
    for (int i = 0; i < 4; ++i) {
        global.ftostringInto(values[i], text);
        setStyleableAttribute(indices[i], text, i == 3);
    }
}

bool CSVGElementG::Toxml(std::wstring& out, int depth)
{
    CSVGElement::Toxml(out, depth);
    return true;
}

bool CSVGElementG::IsPtInShape(float x, int y, std::wstring&, std::wstring& second)
{
    const qreal angle = m_rotate;
    QPolygonF corners;
    if (isThin(m_rect)) {
        QPainterPath path = m_originalPath;
        if (angle != 0)
            path = turnAbout(m_center, -angle).map(path);
        QRectF r = path.boundingRect();
        if (r.width() > 1 && r.height() < 1)
            r = QRectF(r.left(), r.top() - 10, r.width(), r.height() + 20);
        else if (r.width() < 1 && r.height() > 1)
            r = QRectF(r.left() - 10, r.top(), r.width() + 20, r.height());
        corners << r.topLeft() << r.topRight() << r.bottomRight() << r.bottomLeft();
        if (angle != 0)
            corners = turnAbout(m_center, angle).map(corners);
    } else {
        corners << m_rect.topLeft() << m_rect.topRight() << m_rect.bottomRight() << m_rect.bottomLeft();
        corners = turnAbout(m_center, angle).map(corners);
    }
    corners << corners.first();
    const bool hit = corners.containsPoint(QPointF(static_cast<qreal>(x), static_cast<qreal>(y)), Qt::WindingFill);
    if (hit)
        second = getAttributeId();
    return hit;
}

void CSVGElementG::resetPath()
{
    for (CSVGElement* child : m_children)
        if (child && child->IsShape() && child->getNodeType() != SVGNode::Text)
            static_cast<CSVGElementShape*>(child)->resetPath();
    CSVGElementShape::resetPath();
}

bool CSVGElementG::IsShapeInRectByValue(CSVGRectF rect)
{
    for (CSVGElement* child : m_children)
        if (child && child->IsShape() && static_cast<CSVGElementShape*>(child)->IsShapeInRect(rect))
            return true;
    return false;
}

QList<CSVGElement*> CSVGElementG::getChildPaths()
{
    QList<CSVGElement*> leaves;
    for (CSVGElement* child : m_children) {
        if (!child || !child->IsShape())
            continue;
        const unsigned short type = child->getNodeType();
        // Groups, distortions and merges are all CSVGElementG.
        if ((type == SVGNode::G || type == SVGNode::Distort || type == SVGNode::Merge) && child->IsGroup())
            leaves += static_cast<CSVGElementG*>(child)->getChildPaths();
        else
            leaves.append(child);
    }
    return leaves;
}
