#pragma once
// What one outer move, rotate or resize of a selection frame does to the
// frame and to every item under it, computed without touching any item: the
// document records a State when the drag starts (begin...), asks for a
// preview on every pointer move (preview...) and applies it itself. Paper
// coordinates; angles in degrees, clockwise on screen. Pure, GUI thread.
//
// A resize keeps the aspect ratio (the dragged size is projected onto the
// frame's diagonal), never makes the frame smaller than 10 paper pixels on a
// side, keeps text font sizes within 6 ... 240 and items at least 1 wide and
// high.

#include "CanvasGroupBounds.h"

#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QTransform>

class CanvasGroupTransformSession {
public:
    CanvasGroupTransformSession() = delete;

    using OrientedFrame = CanvasGroupBounds::OrientedFrame;
    using ItemGeom = CanvasGroupBounds::ItemGeom;

    // The corner dragged; the opposite one stays.
    enum CornerHandle { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

    struct ItemStart {
        ItemGeom geom;
        // A text item's font size at the start; 0 for other items.
        int textFontSize = 0;
        // minimumTransformSize(); -1, -1 when unknown.
        QSizeF minSize = QSizeF(-1, -1);
    };

    struct State {
        // 0 none, 1 move, 2 rotate, 3 resize.
        int kind = 0;
        OrientedFrame frame;
        QPointF centre;
        QPointF startPoint;
        // Rotation only: the start in the coordinates of later rotate calls.
        QPointF startScenePoint;
        QList<ItemStart> items;
        CornerHandle corner = BottomRight;
        double startRotation = 0;
        QTransform delta;
    };

    struct GroupTransformPreview {
        bool valid = false;
        OrientedFrame frame;
        QList<ItemGeom> items;
        QTransform delta;
        double rotation = 0;
        double scaleX = 1;
        double scaleY = 1;
        // Resize: the fixed corner in the frame's unrotated coordinates.
        QPointF anchor;
    };

    struct CornerResizeResult {
        bool valid = false;
        OrientedFrame frame;
        QPointF localTopLeft;
        QSizeF localSize;
        QPointF anchor;
        double scaleX = 1;
        double scaleY = 1;
    };

    static State beginMove(const OrientedFrame& frame, const QList<ItemStart>& items, const QPointF& startPoint);
    static State beginRotate(const OrientedFrame& frame, const QList<ItemStart>& items, const QPointF& centre,
                             const QPointF& startPoint, const QPointF& startScenePoint);
    static State beginResize(const OrientedFrame& frame, const QList<ItemStart>& items, CornerHandle corner,
                             const QPointF& startPoint);

    static GroupTransformPreview previewMove(const State& state, const QPointF& point);
    // The pointer and the rotation centre in the coordinates of the start
    // scene point. No snapping here.
    static GroupTransformPreview previewRotate(const State& state, const QPointF& scenePoint,
                                               const QPointF& sceneCentre);
    static GroupTransformPreview previewResize(const State& state, const QPointF& point);

    // A maximum size with a side not above 0 means no maximum.
    static CornerResizeResult resizeFromCorner(const OrientedFrame& frame, int corner, const QPointF& startPoint,
                                               const QPointF& currentPoint, const QSizeF& minimumSize, bool keepAspect,
                                               const QSizeF& maximumSize);
    // The point's offset from the anchor (unrotated frame coordinates)
    // scaled, back in paper coordinates.
    static QPointF scalePaperPoint(const OrientedFrame& frame, const QPointF& point, const QPointF& anchor, double sx,
                                   double sy);
    static QTransform makeMoveDelta(const QPointF& d);
    static QTransform makeRotateDelta(const QPointF& centre, double degrees);
    static ItemGeom mapItemByRigidDelta(const ItemGeom& geom, const QTransform& transform);
};
