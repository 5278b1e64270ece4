// TEMPORARY MINIMAL STAND-IN: see PaperNeighbourSeam.h.
#include "PaperNeighbourSeam.h"

#include <QLineF>
#include <QtMath>
#include <QPolygonF>
#include <QQuickItem>
#include <QTransform>

#include <cmath>
#include <limits>

namespace PaperSeam {

namespace {

QPointF rotated(const QPointF& p, double degrees)
{
    const double r = qDegreesToRadians(degrees);
    const double c = std::cos(r);
    const double s = std::sin(r);
    return QPointF(p.x() * c - p.y() * s, p.x() * s + p.y() * c);
}

} // namespace

QList<QPointF> OrientedFrame::corners() const
{
    if (rect.isNull())
        return {};
    return {mapToPaper(rect.topLeft()), mapToPaper(rect.topRight()), mapToPaper(rect.bottomRight()),
            mapToPaper(rect.bottomLeft())};
}

QRectF OrientedFrame::aabb() const
{
    if (!(rect.width() > 0) || !(rect.height() > 0))
        return QRectF();
    const QList<QPointF> c = corners();
    double minX = c[0].x(), maxX = c[0].x(), minY = c[0].y(), maxY = c[0].y();
    for (const QPointF& p : c) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

QPointF OrientedFrame::mapToPaper(const QPointF& p) const
{
    const QPointF c = rect.center();
    return c + rotated(p - c, rotation);
}

QPointF OrientedFrame::mapFromPaper(const QPointF& p) const
{
    const QPointF c = rect.center();
    return c + rotated(p - c, -rotation);
}

bool OrientedFrame::containsPaperPoint(const QPointF& p) const
{
    const QList<QPointF> c = corners();
    if (c.size() != 4)
        return false;
    return QPolygonF(QVector<QPointF>(c.begin(), c.end())).containsPoint(p, Qt::OddEvenFill);
}

QRectF OrientedFrame::bottomRotateIconRect(double size, double gap) const
{
    if (!isValid())
        return QRectF();
    const QPointF local(rect.center().x(), rect.bottom() + gap + size / 2);
    const QPointF centre = mapToPaper(local);
    return QRectF(centre.x() - size / 2, centre.y() - size / 2, size, size);
}

QPointF OrientedFrame::topCenterPaper() const
{
    if (!isValid())
        return QPointF();
    return mapToPaper(QPointF(rect.center().x(), rect.top()));
}

CanvasGroup* asGroup(QObject*) { return nullptr; }
CanvasItem* asItem(CanvasGroup*) { return nullptr; }
QList<int> childIds(const CanvasGroup*) { return {}; }
OrientedFrame orientedFrame(const CanvasGroup*) { return {}; }
void setOrientedFrame(CanvasGroup*, const QRectF&, double) {}
void setGroupRotationDeg(CanvasGroup*, double) {}
void invalidateBounds(CanvasGroup*) {}
bool boundsStale(const CanvasGroup*) { return false; }
QRectF cachedPaperBounds(const CanvasGroup*) { return QRectF(); }
void cachePaperBounds(CanvasGroup*, const QRectF&) {}
void syncOrientedFrameBoundsFromMembers(CanvasGroup*, QQuickItem*) {}

bool attachChild(CanvasGroup*, CanvasItem*, const Lookup&) { return false; }
bool detachChild(CanvasGroup*, CanvasItem*) { return false; }
bool replaceChildren(CanvasGroup*, const QList<CanvasItem*>&, const Lookup&) { return false; }

bool graphConsistent(const QList<CanvasItem*>& items, const Lookup&)
{
    // Without groups, consistent means nobody claims a group.
    for (CanvasItem* item : items) {
        if (item && item->parentGroupId() != 0)
            return false;
    }
    return true;
}

QList<CanvasItem*> flattenGroupMembers(CanvasGroup*, const Lookup&) { return {}; }

OrientedFrame orientedFrameForItems(const QList<CanvasItem*>& items, QQuickItem* paper, double angle)
{
    double minX = std::numeric_limits<double>::infinity();
    double minY = minX;
    double maxX = -minX;
    double maxY = -minX;
    bool any = false;
    for (CanvasItem* item : items) {
        if (!item || !paper)
            continue;
        const QRectF r = item->visualBounds();
        for (const QPointF& local : {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}) {
            const QPointF u = rotated(item->mapToItem(paper, local), -angle);
            minX = std::min(minX, u.x());
            maxX = std::max(maxX, u.x());
            minY = std::min(minY, u.y());
            maxY = std::max(maxY, u.y());
            any = true;
        }
    }
    if (!any || !(maxX - minX > 0) || !(maxY - minY > 0))
        return {};
    const QPointF centre = rotated(QPointF((minX + maxX) / 2, (minY + maxY) / 2), angle);
    const QSizeF size(maxX - minX, maxY - minY);
    OrientedFrame frame;
    frame.rect = QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height());
    frame.rotation = angle;
    return frame;
}

QRectF unionItemsInPaper(const QList<CanvasItem*>& items, QQuickItem* paper)
{
    QRectF result;
    for (CanvasItem* item : items) {
        if (!item || !paper)
            continue;
        const QRectF r = item->mapRectToItem(paper, item->visualBounds());
        result = result.isNull() ? r : result.united(r);
    }
    return result;
}

OrientedFrame groupSelectionFrame(CanvasGroup*, QQuickItem*, const Lookup&) { return {}; }
void syncSelectionFrameKeepAngle(CanvasGroup*, QQuickItem*, const Lookup&) {}
void resetSelectionFrameFromMembers(CanvasGroup*, QQuickItem*, const Lookup&) {}

CanvasSelection::Kind inferSelectionKind(int count, bool isGroup, int parentGroupId)
{
    if (count <= 0)
        return CanvasSelection::None;
    if (count == 1 && isGroup)
        return CanvasSelection::SingleGroup;
    if (parentGroupId != 0)
        return CanvasSelection::SingleChild;
    return count == 1 ? CanvasSelection::SingleRoot : CanvasSelection::MultiRoot;
}

bool shouldHighlightOnly(CanvasSelection::Kind kind, CanvasItem* item, CanvasItem*, bool selected)
{
    return item && selected && kind == CanvasSelection::MultiRoot;
}

bool canGroupSelection(const QList<CanvasItem*>& selection)
{
    if (selection.size() < 2)
        return false;
    for (CanvasItem* item : selection) {
        if (!item || item->isLocked() || item->parentGroupId() != 0)
            return false;
    }
    return true;
}

bool canUngroupSelection(CanvasItem* primary, CanvasSelection::Kind kind, CanvasGroup* contextGroup)
{
    if (kind == CanvasSelection::SingleChild)
        return contextGroup != nullptr;
    if (kind == CanvasSelection::SingleGroup)
        return primary && primary->isGroup();
    return false;
}

bool shouldDrillIntoGroupMember(int, CanvasItem*, CanvasGroup*, CanvasItem*)
{
    // Only members of the selected group or of the context group drill, and
    // no group exists yet to be either.
    return false;
}

int resolveItemClick(CanvasSelection::Kind kind, CanvasItem* item, bool shift, bool control, bool drill,
                     bool itemIsSelectedPrimary)
{
    if (!item)
        return 0;
    if (item->parentGroupId() != 0) {
        if (item->isGroup())
            return 2;
        if (shift || control)
            return 3;
        if (drill)
            return kind == CanvasSelection::SingleChild && itemIsSelectedPrimary ? 0 : 1;
        return 2;
    }
    return shift || control ? 3 : 1;
}

int resolveDoubleClick(CanvasSelection::Kind kind, CanvasItem* item, bool isMember, bool isText,
                       bool selectedChildOfContext)
{
    if (!item)
        return 0;
    if (!isMember)
        return isText ? 3 : 0;
    return isText && selectedChildOfContext && kind != CanvasSelection::MultiRoot ? 2 : 1;
}

int resolvePriorityBlankPress(CanvasSelection::Kind kind, bool insideContextFrame, bool topmostIsContextMember,
                              bool insideContextFrameSingleChild)
{
    if (kind == CanvasSelection::SingleChild && insideContextFrame && !topmostIsContextMember)
        return 1;
    return insideContextFrameSingleChild ? 2 : 0;
}

int degenerateGroupActionAfterMemberRemoval(int memberCount)
{
    if (memberCount <= 0)
        return 1;
    return memberCount == 1 ? 2 : 0;
}

QList<CanvasItem*> outerTransformTargets(CanvasSelection::Kind kind, CanvasItem* primary,
                                         const QList<CanvasItem*>& selection,
                                         const std::function<QList<CanvasItem*>(CanvasGroup*)>& flatten)
{
    if (kind == CanvasSelection::SingleGroup) {
        CanvasGroup* group = asGroup(primary);
        return group ? flatten(group) : QList<CanvasItem*>();
    }
    if (kind == CanvasSelection::MultiRoot) {
        QList<CanvasItem*> out;
        for (CanvasItem* item : selection) {
            if (CanvasGroup* group = asGroup(item))
                out += flatten(group);
            else
                out.append(item);
        }
        return out;
    }
    return selection;
}

bool hasActiveOuterSelectionBox(CanvasSelection::Kind kind, bool offered, bool frameValid)
{
    if (kind == CanvasSelection::SingleChild)
        return false;
    if (kind == CanvasSelection::SingleGroup)
        return frameValid;
    return offered;
}

SessionState beginMove(const OrientedFrame& frame, const QList<ItemStart>& items, const QPointF& press)
{
    SessionState s;
    s.kind = 1;
    s.startFrame = frame;
    s.items = items;
    s.pressPoint = press;
    s.startRotation = frame.rotation;
    return s;
}

SessionState beginRotate(const OrientedFrame& frame, const QList<ItemStart>& items, const QPointF& pivot,
                         const QPointF& press, const QPointF& pressScene)
{
    SessionState s;
    s.kind = 2;
    s.startFrame = frame;
    s.items = items;
    s.pivot = pivot;
    s.pressPoint = press;
    s.pressScenePoint = pressScene;
    s.startRotation = frame.rotation;
    return s;
}

SessionState beginResize(const OrientedFrame& frame, const QList<ItemStart>& items, int corner, const QPointF& press)
{
    SessionState s;
    s.kind = 3;
    s.startFrame = frame;
    s.items = items;
    s.corner = corner;
    s.pressPoint = press;
    s.startRotation = frame.rotation;
    return s;
}

Preview previewMove(const SessionState& state, const QPointF& point)
{
    Preview p;
    if (state.kind != 1 || !state.startFrame.isValid())
        return p;
    const QPointF d = point - state.pressPoint;
    p.valid = true;
    p.translation = d;
    p.frame = state.startFrame;
    p.frame.rect.translate(d);
    for (const ItemStart& s : state.items)
        p.items.append(PreviewItem{s.x + d.x(), s.y + d.y(), s.w, s.h, s.rotation});
    return p;
}

Preview previewRotate(const SessionState& state, const QPointF& current, const QPointF& pivotScene)
{
    Preview p;
    if (state.kind != 2 || !state.startFrame.isValid())
        return p;
    const QPointF a = state.pressScenePoint - pivotScene;
    const QPointF b = current - pivotScene;
    const double d = qRadiansToDegrees(std::atan2(b.y(), b.x()) - std::atan2(a.y(), a.x()));
    p.valid = true;
    p.angle = d;
    p.frame = state.startFrame;
    p.frame.rotation = state.startFrame.rotation + d;
    for (const ItemStart& s : state.items) {
        const QPointF c(s.x + s.w / 2, s.y + s.h / 2);
        const QPointF n = state.pivot + rotated(c - state.pivot, d);
        p.items.append(PreviewItem{n.x() - s.w / 2, n.y() - s.h / 2, s.w, s.h, s.rotation + d});
    }
    return p;
}

QPointF scalePaperPoint(const OrientedFrame& frame, const QPointF& point, const QPointF& anchor, double sx, double sy)
{
    const QPointF q = frame.mapFromPaper(point);
    const QPointF scaled(anchor.x() + (q.x() - anchor.x()) * sx, anchor.y() + (q.y() - anchor.y()) * sy);
    return frame.mapToPaper(scaled);
}

Preview previewResize(const SessionState& state, const QPointF& point)
{
    Preview p;
    const OrientedFrame& f = state.startFrame;
    if (state.kind != 3 || !f.isValid())
        return p;
    const double W = f.rect.width();
    const double H = f.rect.height();
    double minScale = std::max(10 / W, 10 / H);
    double maxScale = std::numeric_limits<double>::infinity();
    for (const ItemStart& s : state.items) {
        if (s.fontSize > 0) {
            minScale = std::max(minScale, 6.0 / s.fontSize);
            maxScale = std::min(maxScale, 240.0 / s.fontSize);
        } else {
            if (s.w > 0 && s.minWidth > 0)
                minScale = std::max(minScale, s.minWidth / s.w);
            if (s.h > 0 && s.minHeight > 0)
                minScale = std::max(minScale, s.minHeight / s.h);
        }
    }
    const bool left = state.corner == 0 || state.corner == 2;
    const bool top = state.corner == 0 || state.corner == 1;
    const QPointF d = rotated(point - state.pressPoint, -f.rotation);
    double w = W + (left ? -d.x() : d.x());
    double h = H + (top ? -d.y() : d.y());
    w = std::max(w, W * minScale);
    h = std::max(h, H * minScale);
    double s = (W * std::max(w, 0.0) + H * std::max(h, 0.0)) / (W * W + H * H);
    s = std::min(std::max(s, minScale), maxScale);
    const QPointF anchor(left ? f.rect.right() : f.rect.left(), top ? f.rect.bottom() : f.rect.top());
    const QPointF anchorPaper = f.mapToPaper(anchor);
    const QPointF toCentre((left ? -1 : 1) * s * W / 2, (top ? -1 : 1) * s * H / 2);
    const QPointF centre = anchorPaper + rotated(toCentre, f.rotation);
    p.valid = true;
    p.scale = s;
    p.anchor = anchor;
    p.frame.rect = QRectF(centre.x() - s * W / 2, centre.y() - s * H / 2, s * W, s * H);
    p.frame.rotation = f.rotation;
    for (const ItemStart& it : state.items) {
        const QPointF c = scalePaperPoint(f, QPointF(it.x + it.w / 2, it.y + it.h / 2), anchor, s, s);
        const double nw = std::max(it.w * s, 1.0);
        const double nh = std::max(it.h * s, 1.0);
        p.items.append(PreviewItem{c.x() - nw / 2, c.y() - nh / 2, nw, nh, it.rotation});
    }
    return p;
}

void groupSelection(CanvasPaper*, const QVariant&) {}
void ungroupSelection(CanvasPaper*, const QVariant&) {}
bool dissolveDegenerateGroupIfNeeded(CanvasPaper*, CanvasGroup*) { return false; }
void reconcileGroupOrientedFrame(CanvasGroup*, QQuickItem*) {}

CanvasText* asText(QObject*) { return nullptr; }
CanvasItem* newText(QQuickItem*) { return nullptr; }
void finishEdit(CanvasText*) {}
void beginTextEdit(CanvasText*) {}
void prepareAfterRestore(CanvasText*) {}
void setText(CanvasText*, const QString&) {}
int fontSize(const CanvasText*) { return 0; }
void beginGroupScalePreview(CanvasText*) {}
void updateGroupScalePreview(CanvasText*, double, double) {}
void endGroupScalePreview(CanvasText*) {}
void applyUniformGroupScaleCentered(CanvasText*, double, const QPointF&, double) {}
void connectTextSignals(CanvasText*, QObject*, const std::function<void(const QString&, const QString&)>&,
                        const std::function<void()>&)
{
}

} // namespace PaperSeam
