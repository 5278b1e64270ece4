#include "CanvasGroupBounds.h"

#include "CanvasGroup.h"
#include "CanvasItem.h"

#include <QPainterPath>
#include <QSet>

#include <cmath>

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

QPointF turn(const QPointF& p, const QPointF& centre, double degrees)
{
    const double a = degrees * kRadiansPerDegree;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const QPointF d = p - centre;
    return centre + QPointF(d.x() * c - d.y() * s, d.x() * s + d.y() * c);
}

// The running union of the rectangle-union rule.
void unite(QRectF& result, const QRectF& r)
{
    if (result.width() == 0 && result.height() == 0)
        result = r;
    else
        result = result.united(r);
}

// The paper points an item contributes: a group's frame corners, else the
// corners of its selection box mapped into the paper.
QVector<QPointF> paperCorners(CanvasItem* item, QQuickItem* paper)
{
    if (auto* group = qobject_cast<CanvasGroup*>(item)) {
        const CanvasGroupBounds::OrientedFrame frame = group->orientedFrame();
        if (!frame.isDegenerate())
            return frame.corners();
    }
    const QRectF r = item->selectionLocalRect();
    return {item->mapToItem(paper, r.topLeft()), item->mapToItem(paper, r.topRight()),
            item->mapToItem(paper, r.bottomRight()), item->mapToItem(paper, r.bottomLeft())};
}

CanvasGroupBounds::IdLookup orDefault(const CanvasGroupBounds::IdLookup& lookup, QQuickItem* paper)
{
    return lookup ? lookup : CanvasGroupBounds::lookupBelow(paper);
}

void structuralChange(CanvasGroup* group, QQuickItem* paper, const CanvasGroupBounds::IdLookup& lookup,
                      QSet<const CanvasGroup*>& visited)
{
    if (visited.contains(group))
        return;
    visited.insert(group);
    for (int id : group->childIds()) {
        if (auto* member = qobject_cast<CanvasGroup*>(lookup(id)))
            structuralChange(member, paper, lookup, visited);
    }
    CanvasGroupBounds::syncSelectionFrameKeepAngle(group, paper, lookup);
}

}  // namespace

// --- OrientedFrame. ---

QPolygonF CanvasGroupBounds::OrientedFrame::corners() const
{
    if (isDegenerate())
        return QPolygonF();
    const QPointF c = center();
    return QPolygonF({turn(QPointF(x, y), c, rotation), turn(QPointF(x + w, y), c, rotation),
                      turn(QPointF(x + w, y + h), c, rotation), turn(QPointF(x, y + h), c, rotation)});
}

QRectF CanvasGroupBounds::OrientedFrame::aabb() const
{
    const QPolygonF points = corners();
    return points.isEmpty() ? QRectF() : points.boundingRect();
}

bool CanvasGroupBounds::OrientedFrame::containsPaperPoint(const QPointF& p) const
{
    const QPolygonF points = corners();
    return !points.isEmpty() && points.containsPoint(p, Qt::OddEvenFill);
}

QPointF CanvasGroupBounds::OrientedFrame::mapFromPaper(const QPointF& p) const
{
    return turn(p, center(), -rotation);
}

QPointF CanvasGroupBounds::OrientedFrame::mapToPaper(const QPointF& p) const
{
    return turn(p, center(), rotation);
}

QPointF CanvasGroupBounds::OrientedFrame::topCenterPaper() const
{
    return isDegenerate() ? QPointF() : mapToPaper(QPointF(x + w / 2, y));
}

QPointF CanvasGroupBounds::OrientedFrame::bottomCenterPaper() const
{
    return isDegenerate() ? QPointF() : mapToPaper(QPointF(x + w / 2, y + h));
}

QPointF CanvasGroupBounds::OrientedFrame::rightCenterPaper() const
{
    return isDegenerate() ? QPointF() : mapToPaper(QPointF(x + w, y + h / 2));
}

QRectF CanvasGroupBounds::OrientedFrame::bottomRotateIconRect(double size, double gap) const
{
    if (isDegenerate())
        return QRectF();
    const QPointF c = mapToPaper(QPointF(x + w / 2, y + h + gap + size / 2));
    return QRectF(c.x() - size / 2, c.y() - size / 2, size, size);
}

// --- Boxes. ---

QRectF CanvasGroupBounds::itemAabbInPaper(const ItemGeom& g)
{
    const OrientedFrame frame{g.x, g.y, g.w, g.h, g.rotation};
    return frame.aabb();
}

QRectF CanvasGroupBounds::unionAabb(const QList<ItemGeom>& geoms)
{
    QRectF result;
    for (const ItemGeom& g : geoms) {
        if (g.w > 0 && g.h > 0)
            unite(result, itemAabbInPaper(g));
    }
    return result;
}

QRectF CanvasGroupBounds::unionItemGeomAabb(const QList<ItemGeom>& geoms)
{
    return unionAabb(geoms);
}

QRectF CanvasGroupBounds::unionUnrotatedItemGeomBounds(const QList<ItemGeom>& geoms)
{
    QRectF result;
    for (const ItemGeom& g : geoms) {
        if (g.w > 0 && g.h > 0)
            unite(result, QRectF(g.x, g.y, g.w, g.h));
    }
    return result;
}

QRectF CanvasGroupBounds::unionItemsInPaper(const QList<CanvasItem*>& items, QQuickItem* paper)
{
    QRectF result;
    if (!paper)
        return result;
    for (CanvasItem* item : items) {
        if (!item)
            continue;
        const QRectF box = QPolygonF(paperCorners(item, paper)).boundingRect();
        if (box.width() > 0 && box.height() > 0)
            unite(result, box);
    }
    return result;
}

CanvasGroupBounds::OrientedFrame CanvasGroupBounds::orientedFrameForItems(const QList<CanvasItem*>& items,
                                                                          QQuickItem* paper, double angle)
{
    if (!paper)
        return OrientedFrame();
    QPolygonF turned;
    for (CanvasItem* item : items) {
        if (!item)
            continue;
        for (const QPointF& p : paperCorners(item, paper))
            turned.append(turn(p, QPointF(0, 0), -angle));
    }
    if (turned.isEmpty())
        return OrientedFrame();
    const QRectF b = turned.boundingRect();
    if (!(b.width() > 0 && b.height() > 0))
        return OrientedFrame();
    const QPointF c = turn(b.center(), QPointF(0, 0), angle);
    return OrientedFrame{c.x() - b.width() / 2, c.y() - b.height() / 2, b.width(), b.height(), angle};
}

QRectF CanvasGroupBounds::localAabbFromPaperPoints(const OrientedFrame& frame, const QVector<QPointF>& points)
{
    if (points.isEmpty() || frame.isDegenerate())
        return QRectF();
    QPolygonF local;
    for (const QPointF& p : points)
        local.append(frame.mapFromPaper(p));
    return local.boundingRect();
}

bool CanvasGroupBounds::computeAlignDeltaToOrientedFrame(const OrientedFrame& frame, const QVector<QPointF>& points,
                                                         const QString& mode, QPointF* delta)
{
    if (!delta || frame.isDegenerate() || points.isEmpty())
        return false;
    const QRectF l = localAabbFromPaperPoints(frame, points);
    if (!(l.width() > 0 && l.height() > 0))
        return false;
    double gx = l.x();
    double gy = l.y();
    if (mode == QLatin1String("left"))
        gx = frame.x;
    else if (mode == QLatin1String("hCenter"))
        gx = frame.x + (frame.w - l.width()) / 2;
    else if (mode == QLatin1String("right"))
        gx = frame.x + frame.w - l.width();
    else if (mode == QLatin1String("top"))
        gy = frame.y;
    else if (mode == QLatin1String("vCenter"))
        gy = frame.y + (frame.h - l.height()) / 2;
    else if (mode == QLatin1String("bottom"))
        gy = frame.y + frame.h - l.height();
    else
        return false;
    const QPointF d(gx - l.x(), gy - l.y());
    if (std::abs(d.x()) <= 1e-12 && std::abs(d.y()) <= 1e-12) {
        *delta = QPointF(0, 0);
        return false;
    }
    *delta = turn(d, QPointF(0, 0), frame.rotation);
    return true;
}

QPointF CanvasGroupBounds::rotatePointAround(const QPointF& p, const QPointF& pivot, double degrees)
{
    return turn(p, pivot, degrees);
}

void CanvasGroupBounds::rotateItemsAsRigidBody(const QList<CanvasItem*>& items, const QList<ItemGeom>& starts,
                                               const QPointF& pivot, double delta)
{
    for (int i = 0; i < items.size() && i < starts.size(); ++i) {
        CanvasItem* item = items.at(i);
        if (!item)
            continue;
        const ItemGeom& s = starts.at(i);
        const QPointF c = turn(QPointF(s.x + s.w / 2, s.y + s.h / 2), pivot, delta);
        item->setX(c.x() - s.w / 2);
        item->setY(c.y() - s.h / 2);
        item->setRotation(s.rotation + delta);
    }
}

// --- Lookup and members. ---

CanvasItem* CanvasGroupBounds::findItemById(int id, QQuickItem* root)
{
    if (!root)
        return nullptr;
    for (QQuickItem* child : root->childItems()) {
        auto* item = qobject_cast<CanvasItem*>(child);
        if (item && item->itemId() == id)
            return item;
        if (CanvasItem* found = findItemById(id, child))
            return found;
    }
    return nullptr;
}

CanvasGroupBounds::IdLookup CanvasGroupBounds::lookupBelow(QQuickItem* root)
{
    return [root](int id) { return findItemById(id, root); };
}

QList<CanvasItem*> CanvasGroupBounds::flattenGroupMembers(const CanvasGroup* group, const IdLookup& lookup)
{
    QList<CanvasItem*> members;
    if (!group || !lookup)
        return members;
    for (int id : group->childIds()) {
        CanvasItem* item = lookup(id);
        if (item && !item->isGroup())
            members.append(item);
    }
    return members;
}

QList<CanvasItem*> CanvasGroupBounds::flattenGroupMembers(const CanvasGroup* group, QQuickItem* paper)
{
    return flattenGroupMembers(group, lookupBelow(paper));
}

QRectF CanvasGroupBounds::groupBoundsInPaper(const CanvasGroup* group, QQuickItem* paper, const IdLookup& lookup)
{
    return unionItemsInPaper(flattenGroupMembers(group, orDefault(lookup, paper)), paper);
}

CanvasGroupBounds::OrientedFrame CanvasGroupBounds::groupSelectionFrame(const CanvasGroup* group, QQuickItem* paper,
                                                                        const IdLookup& lookup)
{
    if (!group || !paper)
        return OrientedFrame();
    return orientedFrameForItems(flattenGroupMembers(group, orDefault(lookup, paper)), paper, group->irot());
}

void CanvasGroupBounds::syncSelectionFrameKeepAngle(CanvasGroup* group, QQuickItem* paper, const IdLookup& lookup)
{
    if (!group)
        return;
    group->syncOrientedFrameBoundsFromMembers(flattenGroupMembers(group, orDefault(lookup, paper)), paper);
}

void CanvasGroupBounds::resetSelectionFrameFromMembers(CanvasGroup* group, QQuickItem* paper, const IdLookup& lookup)
{
    if (!group)
        return;
    group->syncOrientedFrameFromMembers(flattenGroupMembers(group, orDefault(lookup, paper)), paper);
}

void CanvasGroupBounds::onStructuralChange(CanvasGroup* group, QQuickItem* paper, const IdLookup& lookup)
{
    if (!group || !paper)
        return;
    QSet<const CanvasGroup*> visited;
    structuralChange(group, paper, orDefault(lookup, paper), visited);
}
