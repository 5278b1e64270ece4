// The paper's pointer and key front end: the outer frame's hit tests and
// cursors, press / move / release routing (Qt Quick events on the paper and
// the QML entry points in view coordinates for presses beside it), the
// context menu, the wheel, and the application-wide filter for Space panning,
// Escape, deactivation and the trackpad pinch.
#include "CanvasPaper.h"

#include "CanvasGroupDocumentOps.h"
#include "CanvasGroupGraph.h"
#include "CanvasGroupLogic.h"

#include "CanvasRotateCursor.h"
#include "CanvasSelectionChrome.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QQuickWindow>
#include <QWheelEvent>

#include <cmath>


namespace {

constexpr double kHandleScreen = 12;
constexpr double kHandleInsetScreen = 1;
constexpr double kRotateIconScreen = 28;
constexpr double kRotateGapScreen = 10;

bool shiftOrControl()
{
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    return m & (Qt::ShiftModifier | Qt::ControlModifier);
}

}  // namespace

double CanvasPaper::hitZoom() const
{
    return m_zoom > 0 ? m_zoom : 1.0;
}

QPointF CanvasPaper::viewToPaper(double viewX, double viewY) const
{
    const double z = hitZoom();
    return QPointF((viewX - x()) / z, (viewY - y()) / z);
}

// --- Hit tests. ---

int CanvasPaper::cornerHandleAt(const QRectF& r, const QPointF& q) const
{
    const double z = hitZoom();
    const double half = kHandleScreen / z / 2;
    const double inset = kHandleInsetScreen / z;
    const struct {
        int handle;
        QPointF centre;
    } corners[] = {{TopLeft, QPointF(r.left() + inset, r.top() + inset)},
                   {TopRight, QPointF(r.right() - inset, r.top() + inset)},
                   {BottomLeft, QPointF(r.left() + inset, r.bottom() - inset)},
                   {BottomRight, QPointF(r.right() - inset, r.bottom() - inset)}};
    for (const auto& c : corners) {
        if (QRectF(c.centre.x() - half, c.centre.y() - half, 2 * half, 2 * half).contains(q))
            return c.handle;
    }
    return None;
}

int CanvasPaper::hitTestOuterHandleOriented(const OrientedFrame& frame, const QPointF& p) const
{
    if (frame.isDegenerate())
        return None;
    const double z = hitZoom();
    if (frame.bottomRotateIconRect(kRotateIconScreen / z, kRotateGapScreen / z).contains(p))
        return Rotate;
    const int corner = cornerHandleAt(frame.rect(), frame.mapFromPaper(p));
    if (corner != None)
        return corner;
    return frame.containsPaperPoint(p) ? Body : None;
}

int CanvasPaper::hitTestOuterHandle(const QPointF& p) const
{
    if (m_selectionKind == CanvasSelection::SingleGroup) {
        if (CanvasGroup* group = asGroup(m_selectedItem)) {
            if (!(m_selectedItem->width() == 0 && m_selectedItem->height() == 0))
                return hitTestOuterHandleOriented(group->orientedFrame(), p);
        }
    }
    if (m_selectionKind == CanvasSelection::MultiRoot) {
        const OrientedFrame frame = multiRootOrientedFrame();
        if (!frame.isDegenerate())
            return hitTestOuterHandleOriented(frame, p);
    }
    const QRectF r = m_outerRect;
    if (!(r.width() > 0) || !(r.height() > 0))
        return None;
    const double z = hitZoom();
    if (m_selectionKind == CanvasSelection::MultiRoot || m_selectionKind == CanvasSelection::SingleGroup) {
        OrientedFrame frame;
        setFrameRect(frame, r);
        if (frame.bottomRotateIconRect(kRotateIconScreen / z, kRotateGapScreen / z).contains(p))
            return Rotate;
    }
    if (m_outerHandleMode == 3 || m_selectionKind == CanvasSelection::MultiRoot) {
        const int corner = cornerHandleAt(r, p);
        if (corner != None)
            return corner;
    }
    return r.contains(p) ? Body : None;
}

int CanvasPaper::outerHandleCursor(int handle) const
{
    double base = 0;
    switch (handle) {
    case Body: return Qt::SizeAllCursor;
    case Rotate: return Qt::PointingHandCursor;
    case TopLeft:
    case BottomRight: base = 45; break;
    case Top:
    case Bottom: base = 90; break;
    case TopRight:
    case BottomLeft: base = 135; break;
    case Left:
    case Right: base = 0; break;
    default: return Qt::ArrowCursor;
    }
    double angle = base;
    if (m_selectionKind == CanvasSelection::MultiRoot)
        angle += multiRootFrameRotation();
    else if (m_selectionKind == CanvasSelection::SingleGroup && m_selectedItem)
        angle += m_selectedItem->irot();
    return CanvasItem::resizeCursorAt(angle);
}

double CanvasPaper::outerRotateCursorAngle() const
{
    if (m_outerHandle == Rotate)
        return m_outerRotateAngle;
    if (m_selectionKind == CanvasSelection::SingleGroup && m_selectedItem)
        return m_selectedItem->irot();
    if (m_selectionKind == CanvasSelection::MultiRoot)
        return multiRootFrameRotation();
    return 0;
}

int CanvasPaper::hitTestOuterHandleAt(double viewX, double viewY)
{
    return hitTestOuterHandle(viewToPaper(viewX, viewY));
}

int CanvasPaper::outerHandleCursorShape(int handleId) const
{
    return outerHandleCursor(handleId);
}

bool CanvasPaper::outerSelectionConsumesPaperPoint(QPointF paperLocal)
{
    if (m_rubberBandActive)
        return false;
    return hasActiveOuterSelectionBox() && hitTestOuterHandle(paperLocal) != None;
}

// --- Presses. ---

bool CanvasPaper::startOuterGestureAt(const QPointF& p, const QPointF& windowPos)
{
    if (m_rubberBandActive || !hasActiveOuterSelectionBox())
        return false;
    const int h = hitTestOuterHandle(p);
    if (h == None)
        return false;
    if (h == Rotate)
        beginOuterRotateAt(p, windowPos);
    else if (h == Body && shiftOrControl())
        tryUnSelectGroupAt(p);
    else if (h == Body)
        beginOuterMoveAt(p);
    else
        beginOuterResizeAt(h, p);
    return true;
}

void CanvasPaper::pressOnBlankOrGroup(const QPointF& p)
{
    if (applyPriorityBlankPress(p))
        return;
    const bool modified = shiftOrControl();
    if (modified && tryUnSelectGroupAt(p))
        return;
    if (trySelectGroupAt(p)) {
        m_pressSelectedGroup = true;
        beginOuterMoveAt(p);
        return;
    }
    beginRubberBandSelection(p, modified);
}

void CanvasPaper::mousePressEvent(QMouseEvent* event)
{
    takeKeyboardFocus();
    const QPointF p(event->pos());
    if (event->button() == Qt::LeftButton) {
        if (m_selectionKind == CanvasSelection::SingleChild && applyPriorityBlankPress(p)) {
            event->accept();
            return;
        }
        if (startOuterGestureAt(p, event->windowPos())) {
            setKeepMouseGrab(true);
            event->accept();
            return;
        }
        pressOnBlankOrGroup(p);
        setKeepMouseGrab(true);
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton) {
        if (tryShowContextMenuAt(p, event->windowPos()))
            event->accept();
        else
            event->ignore();
        return;
    }
    event->ignore();
}

void CanvasPaper::handlePressAt(double viewX, double viewY)
{
    takeKeyboardFocus();
    const QPointF p = viewToPaper(viewX, viewY);
    if (m_chrome && m_chrome->beginAtPaperPoint(p, mapToScene(p)))
        return;
    if (m_selectionKind == CanvasSelection::SingleChild && applyPriorityBlankPress(p))
        return;
    if (startOuterGestureAt(p, QPointF()))
        return;
    pressOnBlankOrGroup(p);
    if (m_rubberBandActive)
        update();
}

// --- Moves and releases. ---

bool CanvasPaper::continueOuterGestureAt(const QPointF& p, const QPointF& windowPos)
{
    if (m_outerHandle == Rotate) {
        applyOuterRotateAt(p, windowPos);
        return true;
    }
    if (m_outerHandle >= TopLeft && m_outerHandle <= BottomRight) {
        applyOuterResizeAt(p);
        return true;
    }
    if (m_outerHandle == Body || (m_outerHandle == None && m_outerMoveActive)) {
        applyOuterMoveAt(p);
        return true;
    }
    return false;
}

void CanvasPaper::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p(event->pos());
    if (m_rubberBandActive) {
        moveRubberBandTo(p);
        event->accept();
        return;
    }
    if (continueOuterGestureAt(p, event->windowPos())) {
        event->accept();
        return;
    }
    event->ignore();
}

void CanvasPaper::handleMoveAt(double viewX, double viewY)
{
    const QPointF p = viewToPaper(viewX, viewY);
    if (m_chrome && m_chrome->interactionActive()) {
        m_chrome->updateAtPaperPoint(p, mapToScene(p));
        return;
    }
    if (continueOuterGestureAt(p, QPointF()))
        return;
    if (m_rubberBandActive)
        moveRubberBandTo(p);
}

void CanvasPaper::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_outerHandle != None) {
        finishOuterTransform();
        setKeepMouseGrab(false);
        ungrabMouse();
        event->accept();
        return;
    }
    if (m_rubberBandActive && event->button() == Qt::LeftButton) {
        finishRubberBandSelection(QPointF(event->pos()));
        setKeepMouseGrab(false);
        ungrabMouse();
        event->accept();
        return;
    }
    if (event->button() == Qt::RightButton && (!m_selectedItem || m_selectedItems.isEmpty())) {
        const QPointF scene = mapToScene(QPointF(event->pos()));
        emit contextMenuRequested(scene.x(), scene.y(), true);
        event->accept();
        return;
    }
    event->ignore();
}

void CanvasPaper::handleReleaseAt(double viewX, double viewY, int button)
{
    const QPointF p = viewToPaper(viewX, viewY);
    if (m_chrome && m_chrome->interactionActive()) {
        m_chrome->endAtPaperPoint();
        return;
    }
    if (button == Qt::RightButton && (!m_selectedItem || m_selectedItems.isEmpty())) {
        const QPointF scene = mapToScene(p);
        emit contextMenuRequested(scene.x(), scene.y(), false);
        return;
    }
    if (m_outerHandle != None)
        finishOuterTransform();
    else if (m_rubberBandActive)
        finishRubberBandSelection(p);
}

// --- Context menu. ---

bool CanvasPaper::tryShowContextMenuAt(const QPointF& p, const QPointF& scenePoint)
{
    if (m_selectedItems.isEmpty())
        return false;
    bool show = !m_rubberBandActive && hasActiveOuterSelectionBox() && hitTestOuterHandle(p) != None;
    for (CanvasItem* item : qAsConst(m_selectedItems)) {
        if (show)
            break;
        const QRectF b = itemBoundsInPaper(item);
        if (!b.isNull() && b.contains(p))
            show = true;
    }
    if (!show && m_contextGroup && m_selectionKind == CanvasSelection::SingleChild) {
        const OrientedFrame frame = contextSelectionFrame();
        if (!frame.rect().isNull() && frame.containsPaperPoint(p))
            show = true;
    }
    if (!show) {
        clearSelection();
        return false;
    }
    const QPointF at = scenePoint.x() == 0 && scenePoint.y() == 0 ? mapToScene(p) : scenePoint;
    emit contextMenuRequested(at.x(), at.y(), true);
    return true;
}

void CanvasPaper::handleContextMenuAt(double viewX, double viewY, double sceneX, double sceneY)
{
    QPointF scene(sceneX, sceneY);
    if (qIsNaN(sceneX) || qIsNaN(sceneY))
        scene = QPointF();
    tryShowContextMenuAt(viewToPaper(viewX, viewY), scene);
}

// --- Cursors. ---

void CanvasPaper::hoverMoveEvent(QHoverEvent* event)
{
    if (m_rubberBandActive) {
        unsetCursor();
    } else if (hasActiveOuterSelectionBox()) {
        const int h = hitTestOuterHandle(event->posF());
        if (h == Rotate)
            setCursor(outerRotateCursor(outerRotateCursorAngle()));
        else
            setCursor(QCursor(static_cast<Qt::CursorShape>(outerHandleCursor(h))));
    } else {
        unsetCursor();
    }
    QQuickItem::hoverMoveEvent(event);
}

int CanvasPaper::cursorShapeAtView(double viewX, double viewY)
{
    const QPointF p = viewToPaper(viewX, viewY);
    if (m_chrome) {
        const CanvasSelectionChrome::HitResult hit = m_chrome->hitTest(p);
        if (hit.kind == CanvasSelectionChrome::Rotate)
            return Qt::PointingHandCursor;
        if (hit.kind == CanvasSelectionChrome::OuterHandle)
            return outerHandleCursor(hit.handle);
        if (hit.kind == CanvasSelectionChrome::ItemHandle && hit.item) {
            const QPointF local = hit.item->mapFromItem(this, p);
            return itemCursorShapeAt(hit.item, local);
        }
    }
    if (!m_rubberBandActive && hasActiveOuterSelectionBox()) {
        if (m_outerMoveActive || m_outerHandle == Body)
            return Qt::SizeAllCursor;
        const int h = hitTestOuterHandle(p);
        if ((h >= TopLeft && h <= BottomRight) || h == Rotate)
            return outerHandleCursor(h);
        return Qt::ArrowCursor;
    }
    CanvasItem* target = m_selectedItem;
    if (!target && m_selectedItems.size() == 1)
        target = m_selectedItems.first();
    if (!target)
        return Qt::ArrowCursor;
    return itemCursorShapeAt(target, target->mapFromItem(this, p));
}

int CanvasPaper::itemCursorShapeAt(CanvasItem* item, const QPointF& local) const
{
    int shape = Qt::ArrowCursor;
    QMetaObject::invokeMethod(item, "cursorShapeAt", Qt::DirectConnection, Q_RETURN_ARG(int, shape),
                              Q_ARG(double, local.x()), Q_ARG(double, local.y()));
    return shape;
}

void CanvasPaper::updateOuterCursorAtView(double viewX, double viewY)
{
    const QPointF p = viewToPaper(viewX, viewY);
    if (m_outerHandle == Rotate) {
        applyOuterRotateCursor(m_outerRotateAngle);
        return;
    }
    bool onRotate = false;
    if (m_chrome)
        onRotate = m_chrome->hitTest(p).kind == CanvasSelectionChrome::Rotate;
    else
        onRotate = !m_rubberBandActive && hasActiveOuterSelectionBox() && hitTestOuterHandle(p) == Rotate;
    if (onRotate)
        applyOuterRotateCursor(outerRotateCursorAngle());
    else
        clearRotateCursor();
}

void CanvasPaper::clearOuterHoverCursor()
{
    clearRotateCursor();
}

void CanvasPaper::setAppCursor(int shape)
{
    m_rotateCursorActive = false;
    pushAppCursor(QCursor(static_cast<Qt::CursorShape>(shape)));
}

void CanvasPaper::clearAppCursor()
{
    restoreAppCursor();
}

void CanvasPaper::takeKeyboardFocus()
{
    forceActiveFocus(Qt::MouseFocusReason);
}

// --- Wheel. ---

void CanvasPaper::wheelEvent(QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    const QPoint pixel = event->pixelDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        const double d = angle.y() != 0 ? angle.y() : angle.x();
        const double step = d / 120.0 * 0.1;
        if (std::abs(step) > 1e-12) {
            const QPointF pos = event->position();
            zoomToAt(m_zoom + step, pos.x() * m_zoom + x(), pos.y() * m_zoom + y());
        }
        event->accept();
        return;
    }
    QQuickItem* flickable = enclosingFlickable();
    if (!flickable) {
        event->ignore();
        return;
    }
    const double cx = flickable->property("contentX").toDouble();
    const double cy = flickable->property("contentY").toDouble();
    if (event->modifiers() & Qt::ShiftModifier) {
        double d = 0;
        for (int v : {pixel.x(), pixel.y(), angle.x(), angle.y()}) {
            if (v != 0) {
                d = v;
                break;
            }
        }
        flickable->setProperty("contentX", cx - d);
        event->accept();
        return;
    }
    const double dx = pixel.x() != 0 ? pixel.x() : angle.x();
    const double dy = pixel.y() != 0 ? pixel.y() : angle.y();
    flickable->setProperty("contentX", cx - dx);
    flickable->setProperty("contentY", cy - dy);
    event->accept();
}

// --- Application-wide filter. ---

bool CanvasPaper::paperIsLive() const
{
    QQuickWindow* w = window();
    return isVisible() && w && w->isActive();
}

bool CanvasPaper::focusInWorkspace() const
{
    QQuickWindow* w = window();
    QQuickItem* focus = w ? w->activeFocusItem() : nullptr;
    if (!focus || focus == w->contentItem())
        return true;
    QQuickItem* workspace = parentItem() ? parentItem() : const_cast<CanvasPaper*>(this);
    if (QQuickItem* flickable = enclosingFlickable())
        workspace = flickable;
    for (QQuickItem* p = focus; p; p = p->parentItem()) {
        if (p == workspace || p == this)
            return true;
    }
    return false;
}

bool CanvasPaper::spaceBelongsToText() const
{
    QQuickWindow* w = window();
    for (QQuickItem* p = w ? w->activeFocusItem() : nullptr; p; p = p->parentItem()) {
        const QString name = QString::fromLatin1(p->metaObject()->className());
        if (name.contains(QLatin1String("TextInput")) || name.contains(QLatin1String("TextEdit"))
            || name.contains(QLatin1String("TextArea")))
            return true;
        if (asText(p) && static_cast<CanvasItem*>(p)->isEditing())
            return true;
    }
    for (CanvasItem* item : m_items) {
        if (asText(item) && item->isEditing())
            return true;
    }
    return false;
}

bool CanvasPaper::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ApplicationDeactivate:
    case QEvent::WindowDeactivate: cancelChromeInteraction(); break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Keys are taken where they reach this paper's window, and only while
        // the paper is the one shown in the active window.
        if (watched != window() || !paperIsLive())
            break;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && event->type() == QEvent::KeyPress) {
            if (!focusInWorkspace())
                break;
            cancelChromeInteraction();
            if (m_selectedItem || !m_selectedItems.isEmpty()) {
                clearSelection();
                return true;
            }
            break;
        }
        if (key->key() != Qt::Key_Space || spaceBelongsToText())
            break;
        if (!key->isAutoRepeat()) {
            const bool on = event->type() == QEvent::KeyPress;
            if (on != m_spacePanning) {
                m_spacePanning = on;
                emit spacePanningChanged();
            }
        }
        return true;
    }
    case QEvent::NativeGesture: {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() != Qt::ZoomNativeGesture)
            break;
        QQuickItem* flickable = enclosingFlickable();
        if (!paperIsLive() || !isEnabled() || !flickable || !flickable->isVisible())
            return false;
        const QPointF local = flickable->mapFromGlobal(gesture->globalPos());
        if (!QRectF(0, 0, flickable->width(), flickable->height()).contains(local))
            return false;
        const double v = gesture->value();
        if (std::abs(v) > 1e-12 && 1 + v > 0) {
            zoomToAt(m_zoom * (1 + v), flickable->property("contentX").toDouble() + local.x(),
                     flickable->property("contentY").toDouble() + local.y());
        }
        return true;
    }
    default: break;
    }
    return QQuickItem::eventFilter(watched, event);
}
