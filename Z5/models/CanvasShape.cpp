#include "CanvasShape.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

CanvasShape::CanvasShape(QQuickItem* parent) : CanvasItem(parent) {}

void CanvasShape::setShapeType(int type)
{
    if (m_shapeType == type)
        return;
    m_shapeType = type;
    invalidate();
    emit shapeTypeChanged();
}

void CanvasShape::setFillColor(const QColor& color)
{
    if (m_fillColor == color)
        return;
    m_fillColor = color;
    invalidate();
    emit fillColorChanged();
}

void CanvasShape::setBorderColor(const QColor& color)
{
    if (m_borderColor == color)
        return;
    m_borderColor = color;
    invalidate();
    emit borderColorChanged();
}

void CanvasShape::setBorderWidth(double width)
{
    width = std::max(0.0, width);
    if (!differs(m_borderWidth, width))
        return;
    m_borderWidth = width;
    invalidate();
    emit borderWidthChanged();
}

void CanvasShape::setRadius(double radius)
{
    radius = std::max(0.0, radius);
    if (!differs(m_radius, radius))
        return;
    m_radius = radius;
    invalidate();
    emit radiusChanged();
}

void CanvasShape::onCreated()
{
    invalidate();
    emit iwChanged();
    emit ihChanged();
}

QString CanvasShape::itemType() const
{
    return QStringLiteral("CanvasShape");
}

QSizeF CanvasShape::minSize() const
{
    return QSizeF(10, 10);
}

void CanvasShape::paint(QPainter* p)
{
    const double w = width();
    const double h = height();
    if (w <= 0 || h <= 0)
        return;
    const double z = effectiveZoom();
    const double b = m_borderWidth / z;
    QRectF r(0, 0, w, h);
    if (b > 0)
        r = QRectF(b / 2, b / 2, w - b, h - b);
    p->setRenderHint(QPainter::Antialiasing, true);
    if (b > 0)
        p->setPen(QPen(QBrush(m_borderColor), b, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    else
        p->setPen(Qt::NoPen);
    p->setBrush(m_fillColor.isValid() ? m_fillColor : QColor(QRgb(0)));
    switch (m_shapeType) {
    case Rect: p->drawRect(r); break;
    case RoundedRect: {
        const double radius = std::min(m_radius / z, std::min(r.width(), r.height()) / 2);
        p->drawRoundedRect(r, radius, radius, Qt::AbsoluteSize);
        break;
    }
    case Ellipse: p->drawEllipse(r); break;
    case Triangle: {
        QPainterPath path;
        path.moveTo(r.x() + r.width() / 2, r.y());
        path.lineTo(r.x() + r.width(), r.y() + r.height());
        path.lineTo(r.x(), r.y() + r.height());
        path.closeSubpath();
        p->drawPath(path);
        break;
    }
    case Line:
        p->setBrush(Qt::NoBrush);
        p->drawLine(QPointF(r.x(), r.y() + r.height() / 2), QPointF(r.x() + r.width(), r.y() + r.height() / 2));
        break;
    default: break;
    }
}
