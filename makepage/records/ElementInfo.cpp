#include "ElementInfo.h"

#include "CutTypes.h"
#include "ThreadCopy.h"

#include <QMap>
#include <QPainter>

#include <cmath>

PATH_INFO unshared(const PATH_INFO& record)
{
    PATH_INFO copy = record;
    copy.path = unsharedPath(record.path);
    copy.elementData = unshared(record.elementData);
    copy.children = unshared(record.children);
    return copy;
}

ELEMENT_INFO unshared(const ELEMENT_INFO& element)
{
    ELEMENT_INFO copy = element;
    copy.pathInfos = unshared(element.pathInfos);
    copy.path = unsharedPath(element.path);
    copy.elementData = unshared(element.elementData);
    return copy;
}

void registerElementInfoMetaTypes()
{
    static const bool done = [] {
        registerPlateDataMetaTypes();
        registerElementRecordMetaTypes();
        qRegisterMetaType<PATH_INFO>("PATH_INFO");
        qRegisterMetaType<ELEMENT_INFO>("ELEMENT_INFO");
        qRegisterMetaType<QList<ELEMENT_INFO>>("QList<ELEMENT_INFO>");
        qRegisterMetaType<QMap<int, ELEMENT_INFO>>("QMap<int,ELEMENT_INFO>");
        return true;
    }();
    Q_UNUSED(done)
}

namespace MatGeometry {

double roundTo2(double value)
{
    return QString::number(value, 'f', 2).toDouble();
}

bool colorsClose(const QColor& a, const QColor& b)
{
    return std::abs(a.redF() - b.redF()) <= 0.15 && std::abs(a.greenF() - b.greenF()) <= 0.15
           && std::abs(a.blueF() - b.blueF()) <= 0.15 && std::abs(a.alphaF() - b.alphaF()) <= 0.15;
}

bool closeToBlack(const QColor& color)
{
    return colorsClose(color, QColor(0, 0, 0, 255));
}

bool isFlattenPart(const PATH_INFO& part)
{
    return part.elementData.nodeType == ElementNode::Merge && part.elementData.mergeType == ElementNode::MergeFlatten;
}

void forEachLeafPart(ELEMENT_INFO& element, const std::function<void(PATH_INFO&)>& fn)
{
    for (PATH_INFO& part : element.pathInfos) {
        if (isFlattenPart(part)) {
            for (PATH_INFO& child : part.children)
                fn(child);
        } else {
            fn(part);
        }
    }
}

void transformElement(ELEMENT_INFO& element, const QTransform& t, bool withPartTransforms)
{
    forEachLeafPart(element, [&](PATH_INFO& part) {
        part.path = t.map(part.path);
        if (withPartTransforms)
            part.transform = part.transform * t;
    });
    element.path = t.map(element.path);
    element.topLeft = t.map(element.topLeft);
    element.topRight = t.map(element.topRight);
    element.bottomLeft = t.map(element.bottomLeft);
    element.bottomRight = t.map(element.bottomRight);
}

QRectF selectableRect(const QRectF& rect)
{
    if (rect.height() < 1 && rect.width() > 1)
        return QRectF(rect.x(), rect.y() - 10, rect.width(), rect.height() + 20);
    if (rect.width() < 1 && rect.height() > 1)
        return QRectF(rect.x() - 10, rect.y(), rect.width() + 20, rect.height());
    return rect;
}

void setCorners(ELEMENT_INFO& element, const QRectF& r)
{
    element.topLeft = QPointF(r.x(), r.y());
    element.topRight = QPointF(r.x() + r.width(), r.y());
    element.bottomLeft = QPointF(r.x(), r.y() + r.height());
    element.bottomRight = QPointF(r.x() + r.width(), r.y() + r.height());
    element.center = QPointF(r.x() + r.width() / 2, r.y() + r.height() / 2);
}

QTransform rotationAbout(const QPointF& point, double angle)
{
    QTransform t;
    t.translate(point.x(), point.y());
    t.rotate(angle);
    t.translate(-point.x(), -point.y());
    return t;
}

void paintPart(QPainter& painter, const PATH_INFO& part, const QPen& pen, const QBrush& brush, const QTransform& view)
{
    painter.setPen(pen);
    painter.setBrush(brush);
    if (part.elementData.nodeType == ElementNode::Image) {
        painter.setTransform(part.transform * view);
        painter.drawImage(QPointF(0, 0), part.image);
        painter.setTransform(view);
    } else {
        painter.drawPath(part.path);
    }
}

}  // namespace MatGeometry
