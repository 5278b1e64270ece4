#include "CanvasGroupTransformSession.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

using Session = CanvasGroupTransformSession;

Session::State begin(int kind, const Session::OrientedFrame& frame, const QList<Session::ItemStart>& items)
{
    Session::State state;
    state.kind = kind;
    state.frame = frame;
    state.centre = frame.center();
    state.items = items;
    state.corner = Session::BottomRight;
    state.startRotation = frame.rotation;
    return state;
}

Session::GroupTransformPreview invalidPreview()
{
    return Session::GroupTransformPreview();
}

bool hasArea(const Session::OrientedFrame& frame)
{
    return frame.w > 0 && frame.h > 0;
}

}  // namespace

Session::State CanvasGroupTransformSession::beginMove(const OrientedFrame& frame, const QList<ItemStart>& items,
                                                      const QPointF& startPoint)
{
    State state = begin(1, frame, items);
    state.startPoint = startPoint;
    return state;
}

Session::State CanvasGroupTransformSession::beginRotate(const OrientedFrame& frame, const QList<ItemStart>& items,
                                                        const QPointF& centre, const QPointF& startPoint,
                                                        const QPointF& startScenePoint)
{
    State state = begin(2, frame, items);
    state.centre = centre;
    state.startPoint = startPoint;
    state.startScenePoint = startScenePoint;
    return state;
}

Session::State CanvasGroupTransformSession::beginResize(const OrientedFrame& frame, const QList<ItemStart>& items,
                                                        CornerHandle corner, const QPointF& startPoint)
{
    State state = begin(3, frame, items);
    state.corner = corner;
    state.startPoint = startPoint;
    return state;
}

Session::GroupTransformPreview CanvasGroupTransformSession::previewMove(const State& state, const QPointF& point)
{
    if (state.kind != 1 || !hasArea(state.frame))
        return invalidPreview();
    const QPointF d = point - state.startPoint;
    GroupTransformPreview preview;
    preview.valid = true;
    preview.delta = makeMoveDelta(d);
    preview.frame = state.frame;
    preview.frame.x += d.x();
    preview.frame.y += d.y();
    preview.rotation = state.startRotation;
    for (const ItemStart& start : state.items) {
        ItemGeom g = start.geom;
        g.x += d.x();
        g.y += d.y();
        preview.items.append(g);
    }
    return preview;
}

Session::GroupTransformPreview CanvasGroupTransformSession::previewRotate(const State& state, const QPointF& scenePoint,
                                                                          const QPointF& sceneCentre)
{
    if (state.kind != 2 || !hasArea(state.frame))
        return invalidPreview();
    const QPointF s = state.startScenePoint - sceneCentre;
    const QPointF c = scenePoint - sceneCentre;
    const double swept = (std::atan2(c.y(), c.x()) - std::atan2(s.y(), s.x())) * kDegreesPerRadian;
    GroupTransformPreview preview;
    preview.valid = true;
    preview.delta = makeRotateDelta(state.centre, swept);
    preview.frame = state.frame;
    preview.frame.rotation = state.startRotation + swept;
    preview.rotation = preview.frame.rotation;
    for (const ItemStart& start : state.items)
        preview.items.append(mapItemByRigidDelta(start.geom, preview.delta));
    return preview;
}

Session::GroupTransformPreview CanvasGroupTransformSession::previewResize(const State& state, const QPointF& point)
{
    if (state.kind != 3 || !hasArea(state.frame))
        return invalidPreview();
    const double w = state.frame.w;
    const double h = state.frame.h;
    double minScale = std::max(10 / w, 10 / h);
    double maxScale = std::numeric_limits<double>::infinity();
    for (const ItemStart& start : state.items) {
        if (start.textFontSize > 0) {
            maxScale = std::min(maxScale, 240.0 / start.textFontSize);
            minScale = std::max(minScale, 6.0 / start.textFontSize);
        } else {
            if (start.geom.w > 0)
                minScale = std::max(minScale, start.minSize.width() / start.geom.w);
            if (start.geom.h > 0)
                minScale = std::max(minScale, start.minSize.height() / start.geom.h);
        }
    }
    const bool bounded = std::isfinite(maxScale);
    const CornerResizeResult r =
        resizeFromCorner(state.frame, state.corner, state.startPoint, point, QSizeF(w * minScale, h * minScale), true,
                         bounded ? QSizeF(w * maxScale, h * maxScale) : QSizeF(-1, -1));
    if (!r.valid)
        return invalidPreview();
    GroupTransformPreview preview;
    preview.valid = true;
    preview.frame = r.frame;
    preview.rotation = r.frame.rotation;
    preview.scaleX = r.scaleX;
    preview.scaleY = r.scaleY;
    preview.anchor = r.anchor;
    const QPointF o = scalePaperPoint(state.frame, QPointF(0, 0), r.anchor, r.scaleX, r.scaleY);
    const QPointF ex = scalePaperPoint(state.frame, QPointF(1, 0), r.anchor, r.scaleX, r.scaleY) - o;
    const QPointF ey = scalePaperPoint(state.frame, QPointF(0, 1), r.anchor, r.scaleX, r.scaleY) - o;
    preview.delta = QTransform(ex.x(), ex.y(), ey.x(), ey.y(), o.x(), o.y());
    for (const ItemStart& start : state.items) {
        const ItemGeom& g = start.geom;
        const QPointF c =
            scalePaperPoint(state.frame, QPointF(g.x + g.w / 2, g.y + g.h / 2), r.anchor, r.scaleX, r.scaleY);
        const double nw = std::max(1.0, g.w * r.scaleX);
        const double nh = std::max(1.0, g.h * r.scaleY);
        preview.items.append(ItemGeom{c.x() - nw / 2, c.y() - nh / 2, nw, nh, g.rotation});
    }
    return preview;
}

Session::CornerResizeResult CanvasGroupTransformSession::resizeFromCorner(const OrientedFrame& frame, int corner,
                                                                          const QPointF& startPoint,
                                                                          const QPointF& currentPoint,
                                                                          const QSizeF& minimumSize, bool keepAspect,
                                                                          const QSizeF& maximumSize)
{
    CornerResizeResult result;
    if (!hasArea(frame))
        return result;
    const QPointF a = frame.mapFromPaper(startPoint);
    const QPointF b = frame.mapFromPaper(currentPoint);
    const QPointF d = b - a;
    const QPointF t(frame.x, frame.y);
    const QPointF v(frame.x + frame.w, frame.y + frame.h);
    const double mw = std::max(0.0, minimumSize.width());
    const double mh = std::max(0.0, minimumSize.height());
    QPointF topLeft = t;
    QPointF bottomRight = v;
    QPointF anchor;
    switch (corner) {
    case TopLeft:
        topLeft = QPointF(std::min(t.x() + d.x(), v.x() - mw), std::min(t.y() + d.y(), v.y() - mh));
        anchor = v;
        break;
    case TopRight:
        bottomRight.setX(std::max(t.x() + mw, v.x() + d.x()));
        topLeft.setY(std::min(t.y() + d.y(), v.y() - mh));
        anchor = QPointF(t.x(), v.y());
        break;
    case BottomLeft:
        topLeft.setX(std::min(t.x() + d.x(), v.x() - mw));
        bottomRight.setY(std::max(t.y() + mh, v.y() + d.y()));
        anchor = QPointF(v.x(), t.y());
        break;
    case BottomRight:
        bottomRight = QPointF(std::max(t.x() + mw, v.x() + d.x()), std::max(t.y() + mh, v.y() + d.y()));
        anchor = t;
        break;
    default: break;
    }
    QSizeF size(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y());
    if (keepAspect) {
        const double sw = std::max(0.0, size.width());
        const double sh = std::max(0.0, size.height());
        double k = (frame.w * sw + frame.h * sh) / (frame.w * frame.w + frame.h * frame.h);
        k = std::max({k, mw / frame.w, mh / frame.h});
        if (maximumSize.width() > 0 && maximumSize.height() > 0)
            k = std::min({k, maximumSize.width() / frame.w, maximumSize.height() / frame.h});
        size = QSizeF(k * frame.w, k * frame.h);
        // The anchor corner stays: the new rectangle grows away from it.
        const bool anchorRight = anchor.x() > t.x() + frame.w / 2;
        const bool anchorBottom = anchor.y() > t.y() + frame.h / 2;
        if (corner >= TopLeft && corner <= BottomRight) {
            topLeft = QPointF(anchorRight ? anchor.x() - size.width() : anchor.x(),
                              anchorBottom ? anchor.y() - size.height() : anchor.y());
        }
    }
    result.valid = true;
    result.localTopLeft = topLeft;
    result.localSize = size;
    result.anchor = anchor;
    result.scaleX = size.width() / frame.w;
    result.scaleY = size.height() / frame.h;
    const QPointF centre = frame.mapToPaper(QPointF(topLeft.x() + size.width() / 2, topLeft.y() + size.height() / 2));
    result.frame = OrientedFrame{centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(),
                                 size.height(), frame.rotation};
    return result;
}

QPointF CanvasGroupTransformSession::scalePaperPoint(const OrientedFrame& frame, const QPointF& point,
                                                     const QPointF& anchor, double sx, double sy)
{
    const QPointF local = frame.mapFromPaper(point);
    const QPointF scaled(anchor.x() + (local.x() - anchor.x()) * sx, anchor.y() + (local.y() - anchor.y()) * sy);
    return frame.mapToPaper(scaled);
}

QTransform CanvasGroupTransformSession::makeMoveDelta(const QPointF& d)
{
    return QTransform::fromTranslate(d.x(), d.y());
}

QTransform CanvasGroupTransformSession::makeRotateDelta(const QPointF& centre, double degrees)
{
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(degrees, Qt::ZAxis);
    t.translate(-centre.x(), -centre.y());
    return t;
}

Session::ItemGeom CanvasGroupTransformSession::mapItemByRigidDelta(const ItemGeom& geom, const QTransform& transform)
{
    const QPointF c = transform.map(QPointF(geom.x + geom.w / 2, geom.y + geom.h / 2));
    const QPointF unit = transform.map(QPointF(1, 0)) - transform.map(QPointF(0, 0));
    const double added = std::atan2(unit.y(), unit.x()) * kDegreesPerRadian;
    return ItemGeom{c.x() - geom.w / 2, c.y() - geom.h / 2, geom.w, geom.h, geom.rotation + added};
}
