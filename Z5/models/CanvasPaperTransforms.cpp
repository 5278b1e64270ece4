// Moving, resizing and rotating the selection through its outer frame.
//
// A gesture captures the frame, the targets and their snapshots at its start;
// every preview is computed from that start, written without change signals
// (the change bits are gathered per item) and the signals go out once at the
// end, when one undo step is recorded for the whole gesture.
#include "CanvasPaper.h"

#include "CanvasGroupDocumentOps.h"
#include "CanvasGroupGraph.h"
#include "CanvasGroupLogic.h"

#include "CanvasRotateCursor.h"

#include <QGuiApplication>
#include <QLineF>

#include <QtMath>

#include <cmath>


namespace {

bool isCorner(int handle)
{
    return handle == CanvasPaper::TopLeft || handle == CanvasPaper::TopRight || handle == CanvasPaper::BottomLeft
           || handle == CanvasPaper::BottomRight;
}

int sessionCorner(int handle)
{
    switch (handle) {
    case CanvasPaper::TopRight: return 1;
    case CanvasPaper::BottomLeft: return 2;
    case CanvasPaper::BottomRight: return 3;
    default: return 0;
    }
}

QPointF turned(const QPointF& p, const QPointF& pivot, double degrees)
{
    const double r = qDegreesToRadians(degrees);
    const QPointF d = p - pivot;
    return pivot + QPointF(d.x() * std::cos(r) - d.y() * std::sin(r), d.x() * std::sin(r) + d.y() * std::cos(r));
}

}  // namespace

bool CanvasPaper::outerResizing() const
{
    return m_outerHandle != None && m_outerHandle != Body && m_outerHandle != Rotate;
}

bool CanvasPaper::outerRotating() const
{
    return m_outerHandle == Rotate;
}

// --- Override cursor. ---

void CanvasPaper::pushAppCursor(const QCursor& cursor)
{
    if (m_appCursorActive) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        m_appCursorActive = true;
    }
}

void CanvasPaper::restoreAppCursor()
{
    if (!m_appCursorActive)
        return;
    QGuiApplication::restoreOverrideCursor();
    m_appCursorActive = false;
    m_rotateCursorActive = false;
}

void CanvasPaper::clearRotateCursor()
{
    if (m_rotateCursorActive && m_outerHandle != Rotate && m_appCursorActive)
        restoreAppCursor();
}

QCursor CanvasPaper::outerRotateCursor(double angle) const
{
    return CanvasRotateCursor::atAngle(angle);
}

void CanvasPaper::applyOuterRotateCursor(double angle)
{
    pushAppCursor(outerRotateCursor(angle));
    m_rotateCursorActive = true;
}

// --- Gesture bookkeeping. ---

void CanvasPaper::startOuterGesture(int handle)
{
    m_pendingGeomSignals.clear();
    m_outerHandle = handle;
    m_outerMoved = false;
    m_outerStartFrame = OrientedFrame();
    if (m_selectionKind == CanvasSelection::MultiRoot) {
        m_outerStartFrame = multiRootOrientedFrame();
    } else if (m_selectionKind == CanvasSelection::SingleGroup && asGroup(m_selectedItem)) {
        CanvasGroup* group = asGroup(m_selectedItem);
        if (m_selectedItem->width() == 0 && m_selectedItem->height() == 0)
            CanvasGroupBounds::resetSelectionFrameFromMembers(group, this, lookup());
        setFrameRect(m_outerStartFrame, QRectF(m_selectedItem->ix(), m_selectedItem->iy(), m_selectedItem->width(),
                                               m_selectedItem->height()));
        m_outerStartFrame.rotation = m_selectedItem->irot();
    } else {
        setFrameRect(m_outerStartFrame, m_outerRect);
    }
    m_outerTargets = outerTransformTargets();
    m_outerStartGeoms.clear();
    m_outerStartFontSizes.clear();
    for (CanvasItem* target : qAsConst(m_outerTargets)) {
        m_outerStartGeoms.append(target ? target->snapshot() : CanvasItem::GeomSnapshot());
        CanvasText* text = handle == Rotate ? nullptr : asText(target);
        m_outerStartFontSizes.append(text ? text->fontSize() : 0);
    }
    m_outerGroupFramesAtStart = selectedRootGroupFrames();
    for (CanvasItem* target : qAsConst(m_outerTargets)) {
        if (target)
            target->setDraggingState(true);
    }
}

using Session = CanvasGroupTransformSession;

static QList<Session::ItemStart> itemStartsOf(const QList<CanvasItem*>& targets,
                                              const QList<CanvasItem::GeomSnapshot>& geoms, const QList<int>& fonts)
{
    QList<Session::ItemStart> starts;
    for (int i = 0; i < targets.size(); ++i) {
        Session::ItemStart s;
        if (i < geoms.size())
            s.geom = CanvasGroupBounds::ItemGeom{geoms[i].x, geoms[i].y, geoms[i].w, geoms[i].h, geoms[i].rotation};
        s.textFontSize = fonts.value(i, 0);
        s.minSize = targets[i] ? targets[i]->minimumTransformSize() : QSizeF(-1, -1);
        starts.append(s);
    }
    return starts;
}

void CanvasPaper::resetOuterGesture()
{
    m_outerTargets.clear();
    m_outerStartGeoms.clear();
    m_outerStartFontSizes.clear();
    m_outerGroupFramesAtStart.clear();
    m_pendingGeomSignals.clear();
    m_outerSession = Session::State();
}

void CanvasPaper::applyPreviewToTargets(const Session::GroupTransformPreview& preview)
{
    for (int i = 0; i < m_outerTargets.size() && i < preview.items.size(); ++i) {
        CanvasItem* target = m_outerTargets[i];
        if (!target)
            continue;
        const CanvasGroupBounds::ItemGeom& it = preview.items[i];
        m_pendingGeomSignals[target] |= target->setGeometryBatched(it.x, it.y, it.w, it.h, it.rotation);
    }
}

void CanvasPaper::announceOuterFrame()
{
    m_outerRectDirty = true;
    m_contextRectDirty = true;
    emit outerSelectionRectChanged();
    emit contextSelectionRectChanged();
    update();
}

void CanvasPaper::applySelectedGroupFramesForPreview(const std::function<QPointF(const QPointF&)>& transform,
                                                     double scale, double rotationDelta)
{
    const double s = std::max(scale, 0.0);
    for (auto it = m_outerGroupFramesAtStart.constBegin(); it != m_outerGroupFramesAtStart.constEnd(); ++it) {
        CanvasGroup* group = groupById(it.key());
        if (!group)
            continue;
        const OrientedFrame& start = it.value();
        const QPointF centre = transform(start.rect().center());
        const QSizeF size(start.rect().width() * s, start.rect().height() * s);
        group->setOrientedFrame(
            QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height()),
            start.rotation + rotationDelta);
    }
}

// --- Move. ---

void CanvasPaper::beginOuterMoveAt(const QPointF& p)
{
    startOuterGesture(Body);
    m_outerMoveActive = true;
    m_pressedGroupId = 0;
    if (m_selectionKind == CanvasSelection::MultiRoot) {
        for (int i = m_items.size() - 1; i >= 0; --i) {
            CanvasGroup* group = asGroup(m_items[i]);
            if (group && m_selectedItems.contains(m_items[i]) && group->orientedFrame().containsPaperPoint(p)) {
                m_pressedGroupId = m_items[i]->itemId();
                break;
            }
        }
    }
    m_outerPressPoint = p;
    m_outerSession = Session::beginMove(m_outerStartFrame,
                                        itemStartsOf(m_outerTargets, m_outerStartGeoms, m_outerStartFontSizes), p);
    m_rotateCursorActive = false;
    pushAppCursor(QCursor(Qt::SizeAllCursor));
    recomputeDragging();
}

void CanvasPaper::applyOuterMoveAt(const QPointF& p)
{
    const Session::GroupTransformPreview preview = Session::previewMove(m_outerSession, p);
    if (!preview.valid)
        return;
    const QPointF d = p - m_outerPressPoint;
    if (std::abs(d.x()) + std::abs(d.y()) >= 1)
        m_outerMoved = true;
    if (m_selectionKind == CanvasSelection::MultiRoot) {
        applySelectedGroupFramesForMove(d);
        applyPreviewToTargets(preview);
        m_outerRect = preview.frame.rect();
        setMultiRootFrame(m_outerRect, multiRootFrameRotation());
    } else if (CanvasGroup* group =
                   m_selectionKind == CanvasSelection::SingleGroup ? asGroup(m_selectedItem) : nullptr) {
        group->setOrientedFrame(preview.frame.rect(), preview.frame.rotation);
        m_outerRect = preview.frame.rect();
        clearMultiRootFrame();
    }
    announceOuterFrame();
}

// --- Resize. ---

void CanvasPaper::beginOuterResizeAt(int handle, const QPointF& p)
{
    startOuterGesture(handle);
    m_outerPressPoint = p;
    if (!isCorner(handle)) {
        for (CanvasItem* target : qAsConst(m_outerTargets)) {
            if (target)
                target->setDraggingState(false);
        }
        resetOuterGesture();
        m_outerHandle = None;
        recomputeDragging();
        return;
    }
    m_outerSession =
        Session::beginResize(m_outerStartFrame, itemStartsOf(m_outerTargets, m_outerStartGeoms, m_outerStartFontSizes),
                             static_cast<Session::CornerHandle>(sessionCorner(handle)), p);
    for (CanvasItem* target : qAsConst(m_outerTargets)) {
        if (CanvasText* text = asText(target))
            text->beginGroupScalePreview();
    }
    recomputeDragging();
}

void CanvasPaper::applyOuterResizeAt(const QPointF& p)
{
    if (m_outerHandle == None || m_outerHandle == Body || m_outerHandle == Rotate)
        return;
    if (!(m_outerStartFrame.rect().width() > 0) || !(m_outerStartFrame.rect().height() > 0) || m_outerSession.kind != 3)
        return;
    const Session::GroupTransformPreview preview = Session::previewResize(m_outerSession, p);
    if (!preview.valid)
        return;
    if (QLineF(p, m_outerPressPoint).length() >= 1)
        m_outerMoved = true;
    const double s = preview.scaleX;
    const OrientedFrame start = m_outerStartFrame;
    const QPointF anchor = preview.anchor;
    if (m_selectionKind == CanvasSelection::MultiRoot) {
        applySelectedGroupFramesForPreview(
            [&](const QPointF& c) { return CanvasGroupTransformSession::scalePaperPoint(start, c, anchor, s, s); }, s,
            0);
        setMultiRootFrame(preview.frame.rect(), preview.frame.rotation);
    } else if (CanvasGroup* group =
                   m_selectionKind == CanvasSelection::SingleGroup ? asGroup(m_selectedItem) : nullptr) {
        group->setOrientedFrame(preview.frame.rect(), preview.frame.rotation);
    }
    for (int i = 0; i < m_outerTargets.size() && i < preview.items.size(); ++i) {
        CanvasItem* target = m_outerTargets[i];
        if (!target)
            continue;
        const CanvasGroupBounds::ItemGeom& it = preview.items[i];
        const CanvasItem::GeomSnapshot& g = m_outerStartGeoms[i];
        if (CanvasText* text = asText(target)) {
            text->updateGroupScalePreview(s, it.w);
            int f = m_outerStartFontSizes.value(i, 0);
            if (f <= 0)
                f = text->fontSize();
            const double f1 = std::max(f, 1);
            const int n = qBound(6, qRound(s * f1), 240);
            const double r = n / f1;
            const double w = std::max(15.0, 14 + r * (g.w - 14));
            const double h = std::max(13.0, 12 + r * (g.h - 12));
            const QPointF c(it.x + it.w / 2, it.y + it.h / 2);
            m_pendingGeomSignals[target] |= target->setGeometryBatched(c.x() - w / 2, c.y() - h / 2, w, h, g.rotation);
        } else {
            const QSizeF min = target->minSize();
            m_pendingGeomSignals[target] |= target->setGeometryBatched(it.x, it.y, std::max(it.w, min.width()),
                                                                       std::max(it.h, min.height()), it.rotation);
        }
    }
    m_outerRect = preview.frame.rect();
    notifySelectionRectsChanged();
    m_outerRectDirty = true;
    update();
}

// --- Rotate. ---

void CanvasPaper::beginOuterRotateAt(const QPointF& p, const QPointF& sceneP)
{
    startOuterGesture(Rotate);
    m_outerMoveActive = false;
    const QPointF scene = sceneP.isNull() ? mapToScene(p) : sceneP;
    m_rotatePressPoint = p;
    m_rotatePressScene = scene;
    if (m_selectionKind == CanvasSelection::SingleGroup && asGroup(m_selectedItem)) {
        m_outerRect = m_outerStartFrame.rect();
        const QPointF c = m_outerStartFrame.rect().center();
        m_rotatePivot = c.isNull() ? p : c;
    } else {
        if (m_outerStartFrame.isDegenerate())
            setFrameRect(m_outerStartFrame, QRectF());
        m_rotatePivot = !m_outerStartFrame.isDegenerate() ? m_outerStartFrame.rect().center() : p;
    }
    m_rotatePivotScene = mapToScene(m_rotatePivot);
    m_outerSession =
        Session::beginRotate(m_outerStartFrame, itemStartsOf(m_outerTargets, m_outerStartGeoms, m_outerStartFontSizes),
                             m_rotatePivot, p, scene);
    m_outerRotateAngle = m_outerStartFrame.rotation;
    applyOuterRotateCursor(m_outerStartFrame.rotation);
    emit outerRotateAngleChanged();
    recomputeDragging();
}

void CanvasPaper::applyOuterRotateAt(const QPointF& p, const QPointF& sceneP)
{
    if (m_outerTargets.isEmpty() || m_outerTargets.size() != m_outerStartGeoms.size())
        return;
    QPointF current = sceneP.isNull() ? mapToScene(p) : sceneP;
    const double startRotation = m_outerStartFrame.rotation;
    if (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) {
        const QPointF a = m_rotatePressScene - m_rotatePivotScene;
        const QPointF b = current - m_rotatePivotScene;
        const double t = qRadiansToDegrees(std::atan2(b.y(), b.x()) - std::atan2(a.y(), a.x()));
        const double s15 = qRound(t / 15) * 15.0;
        if (!m_outerMoved && std::abs(s15) <= 1e-12)
            return;
        const double target = qRound(startRotation / 15) * 15.0 + s15;
        const double correction = target - (startRotation + t);
        if (std::abs(correction) > 1e-12)
            current = turned(current, m_rotatePivotScene, correction);
    }
    const Session::GroupTransformPreview preview = Session::previewRotate(m_outerSession, current, m_rotatePivotScene);
    if (!preview.valid)
        return;
    if (QLineF(current, m_rotatePressScene).length() >= 1)
        m_outerMoved = true;
    const double newRotation = preview.frame.rotation;
    if (m_selectionKind == CanvasSelection::MultiRoot) {
        const QPointF pivot = m_rotatePivot;
        const double d = newRotation - startRotation;
        applySelectedGroupFramesForPreview([&](const QPointF& c) { return turned(c, pivot, d); }, 1, d);
        applyPreviewToTargets(preview);
    } else if (CanvasGroup* group =
                   m_selectionKind == CanvasSelection::SingleGroup ? asGroup(m_selectedItem) : nullptr) {
        group->setGroupRotationDeg(newRotation);
    }
    m_outerRect = m_outerStartFrame.rect();
    m_outerRotateAngle = newRotation;
    m_outerRectDirty = true;
    if (m_selectionKind == CanvasSelection::MultiRoot)
        setMultiRootFrame(m_outerRect, newRotation);
    else
        clearMultiRootFrame();
    emit outerSelectionRectChanged();
    emit contextSelectionRectChanged();
    emit outerRotateAngleChanged();
    applyOuterRotateCursor(m_outerRotateAngle);
    update();
}

// --- Finish. ---

void CanvasPaper::finishOuterTransform()
{
    if (m_outerHandle == None)
        return;
    const bool moveGesture = m_outerHandle == Body || m_outerMoveActive;
    const int sessionKind = m_outerSession.kind;
    const bool moved = m_outerMoved;
    const bool pressSelectedGroup = m_pressSelectedGroup;
    const int pressedGroupId = m_pressedGroupId;
    m_pressSelectedGroup = false;
    m_pressedGroupId = 0;
    m_outerHandle = None;
    m_outerMoveActive = false;
    m_outerMoved = false;

    m_batch = true;
    for (int i = 0; i < m_outerTargets.size(); ++i) {
        CanvasItem* target = m_outerTargets[i];
        if (!target)
            continue;
        if (sessionKind == 3) {
            if (CanvasText* text = asText(target))
                text->endGroupScalePreview();
        }
        target->emitGeometryNotifications(m_pendingGeomSignals.value(target, 0));
        target->setDraggingState(false);
        const CanvasItem::GeomSnapshot& g = m_outerStartGeoms.value(i);
        if (sessionKind == 3 || CanvasItem::differs(target->width(), g.w) || CanvasItem::differs(target->height(), g.h))
            target->invalidate();
    }
    m_batch = false;

    if (moveGesture && m_selectionKind == CanvasSelection::MultiRoot && !moved && !pressSelectedGroup
        && pressedGroupId == 0) {
        resetOuterGesture();
        restoreAppCursor();
        clearSelection();
        recomputeDragging();
        update();
        return;
    }

    if (moved) {
        m_batch = true;
        CanvasGroup* group = m_selectionKind == CanvasSelection::SingleGroup ? asGroup(m_selectedItem) : nullptr;
        const QString text = QStringLiteral("Transform selection");
        if (group && (sessionKind == 1 || sessionKind == 2))
            commitOuterGeometryMacro(text, {}, {}, group, m_outerStartFrame.rect(), m_outerStartFrame.rotation, {});
        else if (group)
            commitOuterGeometryMacro(text, m_outerTargets, m_outerStartGeoms, group, m_outerStartFrame.rect(),
                                     m_outerStartFrame.rotation, {});
        else
            commitOuterGeometryMacro(text, m_outerTargets, m_outerStartGeoms, nullptr, QRectF(), 0,
                                     m_outerGroupFramesAtStart);
        m_batch = false;
    }

    restoreAppCursor();
    m_outerRotateAngle = 0;
    emit outerRotateAngleChanged();
    resetOuterGesture();
    if (moveGesture && !moved && pressedGroupId != 0) {
        if (CanvasItem* pressed = itemById(pressedGroupId))
            setSelectedInternal(pressed, QVariant());
    }
    if (sessionKind != 0) {
        if (m_selectionKind == CanvasSelection::SingleGroup && m_selectedItem)
            m_outerRect =
                QRectF(m_selectedItem->ix(), m_selectedItem->iy(), m_selectedItem->width(), m_selectedItem->height());
        m_outerRectDirty = true;
        publishSelectionFrames();
    } else {
        updateMultiSelectState();
    }
    syncChrome();
    recomputeDragging();
    update();
}

// --- QML rotate entry points. ---

void CanvasPaper::beginSelectionRotateAt(double viewX, double viewY, double windowX, double windowY)
{
    takeKeyboardFocus();
    const bool outer = m_selectionKind == CanvasSelection::MultiRoot || m_selectionKind == CanvasSelection::SingleGroup;
    if (outer && !m_rubberBandActive && hasActiveOuterSelectionBox()) {
        const double z = m_zoom > 0 ? m_zoom : 1.0;
        beginOuterRotateAt(QPointF((viewX - x()) / z, (viewY - y()) / z), QPointF(windowX, windowY));
        return;
    }
    if (m_selectedItem)
        m_selectedItem->beginRotateDragAt(windowX, windowY);
}

void CanvasPaper::updateSelectionRotateAt(double viewX, double viewY, double windowX, double windowY)
{
    if (m_outerHandle == Rotate) {
        const double z = m_zoom > 0 ? m_zoom : 1.0;
        applyOuterRotateAt(QPointF((viewX - x()) / z, (viewY - y()) / z), QPointF(windowX, windowY));
        return;
    }
    if (m_selectedItem && m_selectedItem->isRotating())
        m_selectedItem->updateRotateDragAt(windowX, windowY,
                                           QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier);
}

void CanvasPaper::endSelectionRotate()
{
    if (m_outerHandle == Rotate) {
        finishOuterTransform();
        return;
    }
    if (m_selectedItem && m_selectedItem->isRotating())
        m_selectedItem->endRotateDrag();
}

void CanvasPaper::setLayoutPropertyDragging(bool active)
{
    if (active == m_layoutPropertyDragging)
        return;
    m_layoutPropertyDragging = active;
    recomputeDragging();
}
