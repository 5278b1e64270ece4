#pragma once
// Geometry of groups and multi-selections in paper coordinates: the oriented
// frame (a rectangle turned about its centre) that encloses items at a given
// angle, items' bounding boxes, frame corners and edge midpoints, point
// mapping into and out of a frame, rigid rotation of items about a pivot,
// and the upkeep of a group's frame when its members change.
//
// Angles are degrees, clockwise on screen (paper y points down). Corner
// order: top-left, top-right, bottom-right, bottom-left of the unrotated
// rectangle, each turned about the centre. A frame whose width or height is
// not above 0 is degenerate: no corners, no area, (0, 0) edge midpoints;
// mapping points into and out of it still works. Static, no state.

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVector>

#include <functional>

class CanvasGroup;
class CanvasItem;
class QQuickItem;

class CanvasGroupBounds {
public:
    CanvasGroupBounds() = delete;

    // Item id to the item, or null.
    using IdLookup = std::function<CanvasItem*(int)>;

    struct OrientedFrame {
        double x = 0;
        double y = 0;
        double w = 0;
        double h = 0;
        double rotation = 0;

        bool isDegenerate() const { return !(w > 0 && h > 0); }
        QPointF center() const { return QPointF(x + w / 2, y + h / 2); }
        QRectF rect() const { return QRectF(x, y, w, h); }
        QPolygonF corners() const;
        QRectF aabb() const;
        bool containsPaperPoint(const QPointF& p) const;
        // Into the unrotated frame, where it is the rectangle (x, y, w, h).
        QPointF mapFromPaper(const QPointF& p) const;
        QPointF mapToPaper(const QPointF& p) const;
        QPointF topCenterPaper() const;
        QPointF bottomCenterPaper() const;
        QPointF rightCenterPaper() const;
        // An axis-aligned square of side `size` centred gap + size / 2 below
        // the bottom edge's midpoint, turned with the frame.
        QRectF bottomRotateIconRect(double size, double gap) const;
    };

    // One item's paper geometry: unrotated box and rotation about its centre.
    struct ItemGeom {
        double x = 0;
        double y = 0;
        double w = 0;
        double h = 0;
        double rotation = 0;
    };

    static QRectF itemAabbInPaper(const ItemGeom& geom);
    static QRectF unionAabb(const QList<ItemGeom>& geoms);
    static QRectF unionItemGeomAabb(const QList<ItemGeom>& geoms);
    static QRectF unionUnrotatedItemGeomBounds(const QList<ItemGeom>& geoms);
    // Paper bounding box of live items (groups by their frame).
    static QRectF unionItemsInPaper(const QList<CanvasItem*>& items, QQuickItem* paper);
    // The smallest frame at `angle` that encloses the items.
    static OrientedFrame orientedFrameForItems(const QList<CanvasItem*>& items, QQuickItem* paper, double angle);
    static QRectF localAabbFromPaperPoints(const OrientedFrame& frame, const QVector<QPointF>& points);
    // The paper displacement that aligns the points with a side ("left",
    // "right", "top", "bottom") or centre line ("hCenter", "vCenter") of the
    // frame; false when there is nothing to move or the mode is unknown.
    static bool computeAlignDeltaToOrientedFrame(const OrientedFrame& frame, const QVector<QPointF>& points,
                                                 const QString& mode, QPointF* delta);
    static QPointF rotatePointAround(const QPointF& p, const QPointF& pivot, double degrees);
    // Sets each item's own position and rotation from its start geometry
    // turned by `delta` about the pivot; no paper-geometry signals.
    static void rotateItemsAsRigidBody(const QList<CanvasItem*>& items, const QList<ItemGeom>& starts,
                                       const QPointF& pivot, double delta);
    // Depth-first search below the root (the root itself is not tested).
    static CanvasItem* findItemById(int id, QQuickItem* root);
    static IdLookup lookupBelow(QQuickItem* root);
    // The members that resolve, in member order; member groups are left
    // out (groups have one level).
    static QList<CanvasItem*> flattenGroupMembers(const CanvasGroup* group, const IdLookup& lookup);
    static QList<CanvasItem*> flattenGroupMembers(const CanvasGroup* group, QQuickItem* paper);
    static QRectF groupBoundsInPaper(const CanvasGroup* group, QQuickItem* paper, const IdLookup& lookup = {});
    static OrientedFrame groupSelectionFrame(const CanvasGroup* group, QQuickItem* paper, const IdLookup& lookup = {});
    // Refits the frame to the members at its current angle / at angle 0.
    static void syncSelectionFrameKeepAngle(CanvasGroup* group, QQuickItem* paper, const IdLookup& lookup = {});
    static void resetSelectionFrameFromMembers(CanvasGroup* group, QQuickItem* paper, const IdLookup& lookup = {});
    // After members were added or removed: member groups first (depth
    // first, each group once), then the group itself.
    static void onStructuralChange(CanvasGroup* group, QQuickItem* paper, const IdLookup& lookup = {});
};
