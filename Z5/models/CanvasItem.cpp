#include "CanvasItem.h"

#include "CanvasRotateCursor.h"
#include "DorvikLog.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGRectangleNode>
#include <QSGRendererInterface>
#include <QSGTransformNode>

#include <private/qquickitem_p.h>
#include <private/qsgadaptationlayer_p.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kPi = 3.141592653589793;
constexpr double kHandleScreenSize = 12;
constexpr double kEdgeHandleMinScreenLength = 29;
constexpr double kRotateIconScreenSize = 28;
constexpr double kRotateIconScreenGap = 10;
constexpr double kFrameScreenWidth = 2;

QPointF roundedPoint(const QPointF& p)
{
    return QPointF(qRound(p.x()), qRound(p.y()));
}

bool shiftOrCtrl(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
}

bool isLeftSide(int h)
{
    return h == CanvasItem::TopLeft || h == CanvasItem::Left || h == CanvasItem::BottomLeft;
}

bool isRightSide(int h)
{
    return h == CanvasItem::TopRight || h == CanvasItem::Right || h == CanvasItem::BottomRight;
}

bool isTopSide(int h)
{
    return h == CanvasItem::TopLeft || h == CanvasItem::Top || h == CanvasItem::TopRight;
}

bool isBottomSide(int h)
{
    return h == CanvasItem::BottomLeft || h == CanvasItem::Bottom || h == CanvasItem::BottomRight;
}

bool isResizeHandle(int h)
{
    return h >= CanvasItem::TopLeft && h <= CanvasItem::BottomRight;
}

}  // namespace

int CanvasItem::s_nextId = 1;

CanvasItem::CanvasItem(QQuickItem* parent) : QQuickItem(parent), m_itemId(s_nextId++)
{
    setFlag(ItemHasContents, true);
    setClip(false);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptHoverEvents(true);
}

CanvasItem::~CanvasItem()
{
    // An item deleted in the middle of its own drag (say by an undo from a
    // shortcut) must not leave its cursor on the whole application.
    if (m_overrideCursorActive) {
        m_overrideCursorActive = false;
        QGuiApplication::restoreOverrideCursor();
    }
}

bool CanvasItem::differs(double a, double b)
{
    return std::abs(a - b) * 1e12 > std::min(std::abs(a), std::abs(b));
}

// --- Virtual operations: base behaviour. ---

void CanvasItem::applyLayoutGeometry(double x, double y, double w, double h, double rot)
{
    const GeomSnapshot before = snapshot();
    setGeometrySilent(x, y, w, h, rot);
    onLayoutGeometryApplied();
    const GeomSnapshot after = snapshot();
    if (differs(before.x, after.x) || differs(before.y, after.y) || differs(before.w, after.w)
        || differs(before.h, after.h) || differs(before.rotation, after.rotation))
        emit geometryCommitted(this, before, after);
}

double CanvasItem::selectionPad() const
{
    return 0;
}

bool CanvasItem::isEditing() const
{
    return false;
}

QString CanvasItem::itemType() const
{
    return QStringLiteral("CanvasItem");
}

QString CanvasItem::createPlacementKind() const
{
    return itemType();
}

bool CanvasItem::isGroup() const
{
    return false;
}

QRectF CanvasItem::visualBounds() const
{
    return QRectF(0, 0, width(), height());
}

QSizeF CanvasItem::minimumTransformSize() const
{
    return minSize();
}

bool CanvasItem::paperDrawsSelectionFrame() const
{
    return false;
}

void CanvasItem::onCreated() {}

void CanvasItem::paint(QPainter*) {}

void CanvasItem::onLayoutGeometryApplied() {}

void CanvasItem::onFlipChanged() {}

bool CanvasItem::isMovable() const
{
    return !m_locked;
}

QSizeF CanvasItem::minSize() const
{
    return QSizeF(10, 10);
}

QList<int> CanvasItem::supportedHandles() const
{
    return {TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight, Rotate};
}

void CanvasItem::updateContentNode(QSGNode*) {}

void CanvasItem::invalidateContentNode() {}

// --- State setters. ---

void CanvasItem::markSelectionDirty()
{
    m_selectionDirty = true;
    update();
}

void CanvasItem::setSelected(bool on)
{
    if (m_selected == on)
        return;
    m_selected = on;
    markSelectionDirty();
    emit selectedChanged();
}

void CanvasItem::setHighlightOnly(bool on)
{
    if (m_highlightOnly == on)
        return;
    m_highlightOnly = on;
    markSelectionDirty();
    emit highlightOnlyChanged();
}

void CanvasItem::setLocked(bool on)
{
    if (m_locked == on)
        return;
    m_locked = on;
    markSelectionDirty();
    emit lockedChanged();
}

void CanvasItem::setSelectionColor(const QColor& color)
{
    if (m_selectionColor == color)
        return;
    m_selectionColor = color;
    markSelectionDirty();
    emit selectionColorChanged();
}

void CanvasItem::setParentGroupId(int id)
{
    if (m_parentGroupId == id)
        return;
    m_parentGroupId = id;
    emit parentGroupIdChanged();
}

void CanvasItem::setAspectRatioLocked(bool on)
{
    if (m_aspectRatioLocked == on)
        return;
    m_aspectRatioLocked = on;
    emit aspectRatioLockedChanged();
}

void CanvasItem::setFlip(int value)
{
    const int kept = value & 3;
    if (kept == m_flip)
        return;
    m_flip = kept;
    emit flipChanged();
    onFlipChanged();
    update();
}

void CanvasItem::invalidate()
{
    m_contentDirty = true;
    update();
}

void CanvasItem::refreshSelectionForZoom()
{
    markSelectionDirty();
}

double CanvasItem::contentScale() const
{
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const double scale = effectiveZoom() * (ratio > 0 ? ratio : 1.0);
    return std::min(1.0, scale);
}

void CanvasItem::zoomChanged()
{
    const double wanted = contentScale();
    if (wanted > m_paintedScale * 1.5 || wanted < m_paintedScale * 0.5)
        invalidate();
    else
        update();  // the filtering may change (updateContentFiltering)
}

void CanvasItem::updateContentFiltering()
{
    if (!m_imageNode)
        return;
    // A picture shown one texel to a pixel is drawn as it is (far faster in
    // the software renderer); magnified or shrunk, it is filtered.
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const double onScreen = effectiveZoom() * (ratio > 0 ? ratio : 1.0) / m_paintedScale;
    const QSGTexture::Filtering filtering =
        std::abs(onScreen - 1.0) < 0.05 && !m_contentImage.isNull() ? QSGTexture::Nearest : QSGTexture::Linear;
    if (m_imageNode->filtering() != filtering)
        m_imageNode->setFiltering(filtering);
}

// --- Paper space. ---

QQuickItem* CanvasItem::paperItem() const
{
    for (QQuickItem* p = parentItem(); p; p = p->parentItem()) {
        if (p->inherits("CanvasPaper"))
            return p;
    }
    return nullptr;
}

double CanvasItem::ix() const
{
    QQuickItem* paper = paperItem();
    if (!paper)
        return x();
    return mapToItem(paper, QPointF(width() / 2, height() / 2)).x() - width() / 2;
}

double CanvasItem::iy() const
{
    QQuickItem* paper = paperItem();
    if (!paper)
        return y();
    return mapToItem(paper, QPointF(width() / 2, height() / 2)).y() - height() / 2;
}

double CanvasItem::irot() const
{
    QQuickItem* paper = paperItem();
    if (!paper)
        return rotation();
    const QPointF a = mapToItem(paper, QPointF(0, 0));
    const QPointF b = mapToItem(paper, QPointF(1, 0));
    return std::atan2(b.y() - a.y(), b.x() - a.x()) * kDegreesPerRadian;
}

double CanvasItem::effectiveZoom() const
{
    double z = 1;
    for (QQuickItem* p = parentItem(); p; p = p->parentItem()) {
        if (p->scale() > 0)
            z *= p->scale();
        if (p->inherits("CanvasPaper"))
            break;
    }
    return z > 0 ? z : 1;
}

double CanvasItem::paperPxPerMm() const
{
    QQuickItem* paper = paperItem();
    if (!paper)
        return kDefaultPxPerMm;
    bool ok = false;
    const double value = paper->property("pxPerMm").toDouble(&ok);
    return ok ? value : kDefaultPxPerMm;
}

void CanvasItem::applyPaperGeometry(double x, double y, double w, double h, double rot)
{
    QQuickItem* parent = parentItem();
    QQuickItem* paper = paperItem();
    if (parent && paper) {
        const QPointF centre = parent->mapFromItem(paper, QPointF(x + w / 2, y + h / 2));
        const QPointF a = parent->mapToItem(paper, QPointF(0, 0));
        const QPointF b = parent->mapToItem(paper, QPointF(1, 0));
        const double parentRotation = std::atan2(b.y() - a.y(), b.x() - a.x()) * kDegreesPerRadian;
        setX(centre.x() - w / 2);
        setY(centre.y() - h / 2);
        setWidth(w);
        setHeight(h);
        setRotation(rot - parentRotation);
        return;
    }
    setX(x);
    setY(y);
    setWidth(w);
    setHeight(h);
    setRotation(rot);
}

void CanvasItem::setIx(double v)
{
    if (!differs(ix(), v))
        return;
    applyPaperGeometry(v, iy(), width(), height(), irot());
    emit ixChanged();
    if (m_selected)
        markSelectionDirty();
}

void CanvasItem::setIy(double v)
{
    if (!differs(iy(), v))
        return;
    applyPaperGeometry(ix(), v, width(), height(), irot());
    emit iyChanged();
    if (m_selected)
        markSelectionDirty();
}

void CanvasItem::setIw(double v)
{
    if (!differs(width(), v))
        return;
    setWidth(v);
    emit iwChanged();
    invalidate();
    if (m_selected)
        markSelectionDirty();
}

void CanvasItem::setIh(double v)
{
    if (!differs(height(), v))
        return;
    setHeight(v);
    emit ihChanged();
    invalidate();
    if (m_selected)
        markSelectionDirty();
}

void CanvasItem::setIrot(double v)
{
    if (!differs(irot(), v))
        return;
    applyPaperGeometry(ix(), iy(), width(), height(), v);
    emit irotChanged();
    if (m_selected)
        markSelectionDirty();
}

// --- Geometry operations. ---

quint8 CanvasItem::setGeometryBatched(double x, double y, double w, double h, double rot)
{
    quint8 mask = 0;
    if (differs(ix(), x))
        mask |= 1;
    if (differs(iy(), y))
        mask |= 2;
    if (differs(width(), w))
        mask |= 4;
    if (differs(height(), h))
        mask |= 8;
    if (differs(irot(), rot))
        mask |= 16;
    applyPaperGeometry(x, y, w, h, rot);
    return mask;
}

void CanvasItem::emitGeometryNotifications(quint8 mask)
{
    if (mask & 1)
        emit ixChanged();
    if (mask & 2)
        emit iyChanged();
    if (mask & 4)
        emit iwChanged();
    if (mask & 8)
        emit ihChanged();
    if (mask & 16)
        emit irotChanged();
}

void CanvasItem::refreshAfterGeometryEdit(bool sizeChanged)
{
    if (sizeChanged)
        invalidate();
    if (m_selected)
        markSelectionDirty();
}

void CanvasItem::setGeometrySilent(double x, double y, double w, double h, double rot)
{
    const quint8 mask = setGeometryBatched(x, y, w, h, rot);
    emitGeometryNotifications(mask);
    refreshAfterGeometryEdit(mask & (4 | 8));
}

void CanvasItem::setLocalGeometrySilent(double x, double y, double w, double h, double rot)
{
    bool sizeChanged = false;
    if (differs(this->x(), x)) {
        setX(x);
        emit ixChanged();
    }
    if (differs(this->y(), y)) {
        setY(y);
        emit iyChanged();
    }
    if (differs(width(), w)) {
        setWidth(w);
        emit iwChanged();
        sizeChanged = true;
    }
    if (differs(height(), h)) {
        setHeight(h);
        emit ihChanged();
        sizeChanged = true;
    }
    if (differs(rotation(), rot)) {
        setRotation(rot);
        emit irotChanged();
    }
    refreshAfterGeometryEdit(sizeChanged);
}

CanvasItem::GeomSnapshot CanvasItem::snapshot() const
{
    return GeomSnapshot{ix(), iy(), width(), height(), irot(), contentState()};
}

QVariant CanvasItem::contentState() const
{
    return QVariant();
}

void CanvasItem::restore(const GeomSnapshot& s)
{
    setGeometrySilent(s.x, s.y, s.w, s.h, s.rotation);
}

void CanvasItem::captureDragStartGeometry()
{
    m_dragStartSnapshot = snapshot();
    m_dragStartLocal = GeomSnapshot{x(), y(), width(), height(), rotation(), QVariant()};
}

void CanvasItem::commitGeometryChange()
{
    if (!m_moved)
        return;
    m_moved = false;
    emit geometryCommitted(this, m_dragStartSnapshot, snapshot());
}

void CanvasItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    // The content and the selection frame are in the item's own
    // coordinates: a move alone repaints neither (the scene graph moves the
    // item's nodes), which keeps dragging many items from rebuilding each.
    if (differs(newGeometry.width(), oldGeometry.width()) || differs(newGeometry.height(), oldGeometry.height())) {
        if (!m_dragging)
            m_contentDirty = true;
        update();
        if (m_selected)
            markSelectionDirty();
    }
}

// --- Handles. ---

QRectF CanvasItem::handleRect(int handle) const
{
    const QRectF b = visualBounds();
    const double z = effectiveZoom();
    const double s = z > 0 ? kHandleScreenSize / z : kHandleScreenSize;
    const double l = b.x() - s / 2;
    const double t = b.y() - s / 2;
    const double r = b.x() + b.width() - s / 2;
    const double bottom = b.y() + b.height() - s / 2;
    switch (handle) {
    case TopLeft: return QRectF(l, t, s, s);
    case Top: return QRectF(l + s, t, b.width() - s, s);
    case TopRight: return QRectF(r, t, s, s);
    case Left: return QRectF(l, t + s, s, b.height() - s);
    case Right: return QRectF(r, t + s, s, b.height() - s);
    case BottomLeft: return QRectF(l, bottom, s, s);
    case Bottom: return QRectF(l + s, bottom, b.width() - s, s);
    case BottomRight: return QRectF(r, bottom, s, s);
    case Rotate: return rotateIconRect();
    default: return QRectF();
    }
}

bool CanvasItem::horizontalEdgeHandlesVisible() const
{
    return effectiveZoom() * visualBounds().width() >= kEdgeHandleMinScreenLength;
}

bool CanvasItem::verticalEdgeHandlesVisible() const
{
    return effectiveZoom() * visualBounds().height() >= kEdgeHandleMinScreenLength;
}

QRectF CanvasItem::rotateIconRect() const
{
    const QRectF b = visualBounds();
    const double z = effectiveZoom();
    const double r = kRotateIconScreenSize / z;
    const double g = kRotateIconScreenGap / z;
    return QRectF(b.x() + b.width() / 2 - r / 2, b.y() + b.height() + g, r, r);
}

int CanvasItem::handleAt(const QPointF& local) const
{
    if (!m_selected || m_locked)
        return None;
    const QList<int> supported = supportedHandles();
    if (supported.contains(Rotate) && rotateIconRect().contains(local))
        return Rotate;
    const bool horizontal = horizontalEdgeHandlesVisible();
    const bool vertical = verticalEdgeHandlesVisible();
    for (int h : {TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight}) {
        const bool enabled = (h == Top || h == Bottom) ? horizontal : (h == Left || h == Right) ? vertical : true;
        if (enabled && supported.contains(h) && handleRect(h).contains(local))
            return h;
    }
    return None;
}

int CanvasItem::handleIdAt(double localX, double localY) const
{
    return handleAt(QPointF(localX, localY));
}

bool CanvasItem::supportsRotateHandle() const
{
    return supportedHandles().contains(Rotate);
}

QPointF CanvasItem::rotateIconCenterInParent() const
{
    const QPointF centre = rotateIconRect().center();
    if (QQuickItem* paper = paperItem())
        return mapToItem(paper, centre);
    return parentItem() ? mapToItem(parentItem(), centre) : centre;
}

QPointF CanvasItem::rotationTopCenter() const
{
    const QRectF b = visualBounds();
    const QPointF top(b.x() + b.width() / 2, b.y());
    if (QQuickItem* paper = paperItem())
        return mapToItem(paper, top);
    return parentItem() ? mapToItem(parentItem(), top) : top;
}

int CanvasItem::cursorFor(int handle) const
{
    if (handle == Move)
        return Qt::SizeAllCursor;
    if (handle == Rotate)
        return Qt::PointingHandCursor;
    double base = 0;
    switch (handle) {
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
    return resizeCursorAt(irot() + base);
}

int CanvasItem::resizeCursorAt(double degrees)
{
    double a = std::fmod(degrees, 180.0);
    if (a < 0)
        a += 180;
    if (a < 22.5 || a >= 157.5)
        return Qt::SizeHorCursor;
    if (a < 67.5)
        return Qt::SizeFDiagCursor;
    if (a < 112.5)
        return Qt::SizeVerCursor;
    return Qt::SizeBDiagCursor;
}

int CanvasItem::cursorShapeAt(double localX, double localY) const
{
    const int h = handleAt(QPointF(localX, localY));
    if (h == None && m_dragging && m_activeHandle == Move)
        return Qt::SizeAllCursor;
    return cursorFor(h);
}

void CanvasItem::updateCursor(const QPointF& local)
{
    if (askPaper("hasSelectionChrome")) {
        unsetCursor();
        return;
    }
    const int h = handleAt(local);
    if (h == None)
        unsetCursor();
    else if (h == Rotate)
        setCursor(CanvasRotateCursor::atAngle(irot()));
    else
        setCursor(QCursor(static_cast<Qt::CursorShape>(cursorFor(h))));
}

bool CanvasItem::contains(const QPointF& local) const
{
    QRectF r = visualBounds();
    if (m_selected) {
        if (m_highlightOnly || askPaper("hasSelectionChrome"))
            return r.contains(local);
        const double z = effectiveZoom();
        const double s = kHandleScreenSize / z;
        r.adjust(-s, -s, s, s);
        if (supportsRotateHandle())
            r.setHeight(r.height() + (kRotateIconScreenGap + kRotateIconScreenSize) / z);
        return r.contains(local);
    }
    if (!r.contains(local))
        return false;
    if (shiftOrCtrl(QGuiApplication::queryKeyboardModifiers()))
        return true;
    QQuickItem* paper = paperItem();
    if (!paper)
        return true;
    if (askPaperAboutItem("isActiveGroupSelectionMemberItem"))
        return true;
    return !askPaperAboutPoint("outerSelectionConsumesPaperPoint", mapToItem(paper, local));
}

// --- Paper questions. ---

bool CanvasItem::askPaper(const char* method) const
{
    QQuickItem* paper = paperItem();
    bool answer = false;
    if (!paper || !QMetaObject::invokeMethod(paper, method, Qt::DirectConnection, Q_RETURN_ARG(bool, answer)))
        return false;
    return answer;
}

bool CanvasItem::askPaperAboutItem(const char* method) const
{
    QQuickItem* paper = paperItem();
    bool answer = false;
    CanvasItem* self = const_cast<CanvasItem*>(this);
    if (!paper
        || !QMetaObject::invokeMethod(paper, method, Qt::DirectConnection, Q_RETURN_ARG(bool, answer),
                                      Q_ARG(CanvasItem*, self)))
        return false;
    return answer;
}

bool CanvasItem::askPaperAboutPoint(const char* method, const QPointF& paperPoint) const
{
    QQuickItem* paper = paperItem();
    bool answer = false;
    if (!paper
        || !QMetaObject::invokeMethod(paper, method, Qt::DirectConnection, Q_RETURN_ARG(bool, answer),
                                      Q_ARG(QPointF, paperPoint)))
        return false;
    return answer;
}

int CanvasItem::paperSelectionKind() const
{
    QQuickItem* paper = paperItem();
    return paper ? paper->property("selectionKind").toInt() : 0;
}

// --- Drag helpers. ---

QPointF CanvasItem::dragDeltaInParent(double dx, double dy) const
{
    QQuickItem* parent = parentItem();
    if (!parent)
        return QPointF(dx, dy);
    return parent->mapFromScene(QPointF(dx, dy)) - parent->mapFromScene(QPointF(0, 0));
}

QPointF CanvasItem::handleDragDeltaInLocalAxes(double dx, double dy) const
{
    const double theta = m_dragStartLocal.rotation / kDegreesPerRadian;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    return QPointF(c * dx + s * dy, -s * dx + c * dy);
}

QPointF CanvasItem::handleResizeParentTopLeft(double newW, double newH) const
{
    const double w = m_dragStartLocal.w;
    const double h = m_dragStartLocal.h;
    const int handle = m_activeHandle;
    const double sx = isLeftSide(handle) ? (w - newW) / 2 : isRightSide(handle) ? (newW - w) / 2 : 0;
    const double sy = isTopSide(handle) ? (h - newH) / 2 : isBottomSide(handle) ? (newH - h) / 2 : 0;
    const double theta = m_dragStartLocal.rotation / kDegreesPerRadian;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const QPointF centre(m_dragStartLocal.x + w / 2 + sx * c - sy * s, m_dragStartLocal.y + h / 2 + sx * s + sy * c);
    return QPointF(centre.x() - newW / 2, centre.y() - newH / 2);
}

void CanvasItem::applyResize(double dx, double dy)
{
    const QPointF inParent = dragDeltaInParent(dx, dy);
    const QPointF local = handleDragDeltaInLocalAxes(inParent.x(), inParent.y());
    const double lx = local.x();
    const double ly = local.y();
    const QSizeF min = minSize();
    const double mw = min.width();
    const double mh = min.height();
    const double w = m_dragStartLocal.w;
    const double h = m_dragStartLocal.h;
    const bool ratioLocked = m_aspectRatioLocked && w > 0 && h > 0;
    const int handle = m_activeHandle;
    double newW = w;
    double newH = h;
    switch (handle) {
    case Top: newH = std::max(mh, h - ly); break;
    case Bottom: newH = std::max(mh, h + ly); break;
    case Left: newW = std::max(mw, w - lx); break;
    case Right: newW = std::max(mw, w + lx); break;
    default: {
        const double freeW = std::max(mw, isLeftSide(handle) ? w - lx : w + lx);
        const double freeH = std::max(mh, isTopSide(handle) ? h - ly : h + ly);
        if (!ratioLocked) {
            newW = freeW;
            newH = freeH;
        } else if (std::abs(lx) * h < std::abs(ly) * w) {
            newH = freeH;
            newW = std::max(mw, w / h * newH);
        } else {
            newW = freeW;
            newH = std::max(mh, newW / (w / h));
        }
        break;
    }
    }
    const QPointF topLeft = handleResizeParentTopLeft(newW, newH);
    setLocalGeometrySilent(topLeft.x(), topLeft.y(), newW, newH, m_dragStartLocal.rotation);
    invalidate();
}

void CanvasItem::applyHandleDrag(double dx, double dy)
{
    const int handle = m_activeHandle;
    if (handle == Move) {
        if (m_multiDragActive) {
            QQuickItem* paper = paperItem();
            const QPointF delta =
                paper ? paper->mapFromScene(QPointF(dx, dy)) - paper->mapFromScene(QPointF(0, 0)) : QPointF(dx, dy);
            emit multiDragMoved(delta);
            return;
        }
        const QPointF d = dragDeltaInParent(dx, dy);
        setLocalGeometrySilent(m_dragStartLocal.x + d.x(), m_dragStartLocal.y + d.y(), m_dragStartLocal.w,
                               m_dragStartLocal.h, m_dragStartLocal.rotation);
        return;
    }
    if (isResizeHandle(handle)) {
        applyResize(dx, dy);
        return;
    }
    setLocalGeometrySilent(m_dragStartLocal.x, m_dragStartLocal.y, m_dragStartLocal.w, m_dragStartLocal.h,
                           m_dragStartLocal.rotation);
}

double CanvasItem::rotationSincePress(const QPointF& scenePos) const
{
    const QPointF c = mapToScene(QPointF(m_dragStartLocal.w / 2, m_dragStartLocal.h / 2));
    return (std::atan2(scenePos.y() - c.y(), scenePos.x() - c.x())
            - std::atan2(m_pressScenePos.y() - c.y(), m_pressScenePos.x() - c.x()))
           * 180 / kPi;
}

void CanvasItem::rotateStep(const QPointF& scenePos, bool snap)
{
    double delta = rotationSincePress(scenePos);
    if (snap)
        delta = qRound(delta / 15) * 15;
    setLocalGeometrySilent(m_dragStartLocal.x, m_dragStartLocal.y, m_dragStartLocal.w, m_dragStartLocal.h,
                           m_dragStartLocal.rotation + delta);
    if (m_overrideCursorActive)
        QGuiApplication::changeOverrideCursor(CanvasRotateCursor::atAngle(irot()));
    markSelectionDirty();
}

// --- Drag state. ---

void CanvasItem::pushDragCursor()
{
    QCursor cursor;
    if (m_activeHandle == Move)
        cursor = QCursor(Qt::SizeAllCursor);
    else if (m_activeHandle == Rotate)
        cursor = CanvasRotateCursor::atAngle(irot());
    else if (m_activeHandle > Rotate)
        cursor = QCursor(Qt::ArrowCursor);
    else
        cursor = QCursor(static_cast<Qt::CursorShape>(cursorFor(m_activeHandle)));
    QGuiApplication::setOverrideCursor(cursor);
    m_overrideCursorActive = true;
}

void CanvasItem::setDraggingState(bool on)
{
    if (m_dragging == on)
        return;
    m_dragging = on;
    if (on && !m_overrideCursorActive && m_activeHandle != None)
        pushDragCursor();
    if (!on && m_overrideCursorActive) {
        m_overrideCursorActive = false;
        QGuiApplication::restoreOverrideCursor();
    }
    markSelectionDirty();
    emit draggingChanged();
}

// --- Mouse and hover. ---

void CanvasItem::startBodyDrag(QMouseEvent* event)
{
    m_activeHandle = Move;
    m_pressScenePos = event->windowPos();
    captureDragStartGeometry();
    setDraggingState(true);
    m_moved = false;
    setCursor(QCursor(Qt::SizeAllCursor));
}

void CanvasItem::mousePressEvent(QMouseEvent* event)
{
    QPointer<CanvasItem> self(this);
    if (paperItem())
        QMetaObject::invokeMethod(paperItem(), "takeKeyboardFocus", Qt::DirectConnection);
    if (!self)
        return;
    if (event->button() == Qt::RightButton) {
        event->accept();
        emit rightClicked(this, event->windowPos());
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPointF p = roundedPoint(event->localPos());
    const bool modified = shiftOrCtrl(event->modifiers());
    event->accept();
    if (m_locked) {
        if (!(m_selected && !modified))
            emit clicked(this);
        return;
    }
    if (modified) {
        emit clicked(this);
        return;
    }
    m_groupMemberPress = false;
    m_clickEmittedOnPress = false;
    if (m_highlightOnly && isMovable()) {
        if (!visualBounds().contains(p)) {
            event->ignore();
            return;
        }
        startBodyDrag(event);
        m_multiDragActive = true;
        emit multiDragStarted(this);
        return;
    }
    if (m_parentGroupId != 0 && !m_selected && isMovable()) {
        if (!visualBounds().contains(p)) {
            event->ignore();
            return;
        }
        startBodyDrag(event);
        m_multiDragActive = false;
        if (askPaperAboutItem("isMemberOfSelectedRootGroupInMultiRoot")) {
            m_groupMemberPress = true;
            m_multiDragActive = true;
            emit multiDragStarted(this);
        } else if (askPaperAboutItem("shouldSelectGroupMemberOnClick")) {
            m_groupMemberPress = true;
            m_multiDragActive = paperSelectionKind() == 3;
            if (m_multiDragActive)
                emit multiDragStarted(this);
        } else {
            m_clickEmittedOnPress = true;
            emit clicked(this);
            if (!self)
                return;
            m_multiDragActive = true;
            emit multiDragStarted(this);
        }
        return;
    }
    const int h = handleAt(p);
    if (m_selected && h != None) {
        m_activeHandle = h;
    } else if (isMovable() && visualBounds().contains(p)) {
        m_activeHandle = Move;
        if (!m_selected) {
            emit clicked(this);
            if (!self)
                return;
        }
    } else {
        event->ignore();
        return;
    }
    m_pressScenePos = event->windowPos();
    captureDragStartGeometry();
    setDraggingState(true);
    m_moved = false;
    m_multiDragActive = false;
    if (m_activeHandle == Rotate)
        setCursor(CanvasRotateCursor::atAngle(irot()));
    else
        setCursor(QCursor(static_cast<Qt::CursorShape>(cursorFor(m_activeHandle))));
}

void CanvasItem::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    event->accept();
    QPointer<CanvasItem> self(this);
    const QPointF d = event->windowPos() - m_pressScenePos;
    const double threshold = m_highlightOnly ? 4 : 1;
    if (std::abs(d.x()) + std::abs(d.y()) < threshold && !m_moved)
        return;
    m_moved = true;
    if (m_groupMemberPress && m_parentGroupId != 0) {
        const int kind = paperSelectionKind();
        if (kind == 4 && !m_selected) {
            emit clicked(this);
        } else if (kind == 3 && !m_multiDragActive) {
            m_multiDragActive = true;
            emit multiDragStarted(this);
        }
        if (!self)
            return;
    }
    if (m_activeHandle == Move && !m_multiDragActive && m_parentGroupId != 0 && !m_selected && !m_groupMemberPress) {
        emit clicked(this);
        if (!self)
            return;
        m_multiDragActive = true;
        emit multiDragStarted(this);
        if (!self)
            return;
    }
    if (m_activeHandle == Rotate)
        rotateStep(event->windowPos(), event->modifiers() & Qt::ShiftModifier);
    else
        applyHandleDrag(d.x(), d.y());
}

void CanvasItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        event->ignore();
        return;
    }
    event->accept();
    QPointer<CanvasItem> self(this);
    setDraggingState(false);
    const int handle = m_activeHandle;
    m_activeHandle = None;
    ungrabMouse();
    unsetCursor();
    if (m_groupMemberPress) {
        m_groupMemberPress = false;
        if (m_moved) {
            if (m_multiDragActive) {
                m_multiDragActive = false;
                emit multiDragFinished();
            } else {
                commitGeometryChange();
            }
        } else {
            if (m_multiDragActive) {
                m_multiDragActive = false;
                emit multiDragFinished();
            }
            if (self)
                emit clicked(this);
        }
    } else if (m_multiDragActive) {
        const bool click = !m_moved && !m_clickEmittedOnPress;
        m_multiDragActive = false;
        m_clickEmittedOnPress = false;
        emit multiDragFinished();
        if (self && click)
            emit clicked(this);
    } else if (!m_moved && handle == Move) {
        emit clicked(this);
    } else {
        commitGeometryChange();
    }
    if (self)
        invalidate();
}

void CanvasItem::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    emit doubleClicked(this);
}

void CanvasItem::hoverMoveEvent(QHoverEvent* event)
{
    updateCursor(roundedPoint(event->posF()));
    event->accept();
}

// --- Drags driven by QML. ---

void CanvasItem::beginHandleDrag(int handleId)
{
    m_activeHandle = handleId;
    if (handleId == None)
        return;
    captureDragStartGeometry();
    setDraggingState(true);
    m_moved = false;
}

void CanvasItem::updateHandleDrag(double deltaX, double deltaY)
{
    if (!m_dragging)
        return;
    if (std::abs(deltaX) + std::abs(deltaY) >= 1 || m_moved) {
        m_moved = true;
        if (m_activeHandle != Rotate)
            applyHandleDrag(deltaX, deltaY);
    }
}

void CanvasItem::endHandleDrag()
{
    if (!m_dragging)
        return;
    setDraggingState(false);
    const int handle = m_activeHandle;
    m_activeHandle = None;
    unsetCursor();
    QPointer<CanvasItem> self(this);
    if (m_moved && handle != Move)
        commitGeometryChange();
    if (self)
        invalidate();
}

bool CanvasItem::beginRotateDragAt(double windowX, double windowY)
{
    if (!m_selected || m_locked || isEditing() || !supportsRotateHandle())
        return false;
    m_activeHandle = Rotate;
    captureDragStartGeometry();
    m_pressScenePos = QPointF(windowX, windowY);
    setDraggingState(true);
    m_moved = false;
    m_multiDragActive = false;
    setCursor(CanvasRotateCursor::atAngle(irot()));
    markSelectionDirty();
    return true;
}

void CanvasItem::updateRotateDragAt(double windowX, double windowY, bool shiftSnap)
{
    if (!m_dragging || m_activeHandle != Rotate)
        return;
    double delta = rotationSincePress(QPointF(windowX, windowY));
    const double unroundedStart = m_dragStartLocal.rotation;
    double rotationValue = 0;
    double candidate = 0;
    double start = unroundedStart;
    if (shiftSnap) {
        delta = qRound(delta / 15) * 15;
        start = qRound(unroundedStart / 15) * 15;
        m_dragStartLocal.rotation = start;
        rotationValue = start + delta;
        candidate = rotationValue;
    } else {
        rotationValue = unroundedStart + delta;
        candidate = qRound(unroundedStart + delta);
    }
    if (!m_moved && !differs(candidate + 1, start + 1))
        return;
    m_moved = true;
    setLocalGeometrySilent(m_dragStartLocal.x, m_dragStartLocal.y, m_dragStartLocal.w, m_dragStartLocal.h,
                           rotationValue);
    if (m_overrideCursorActive)
        QGuiApplication::changeOverrideCursor(CanvasRotateCursor::atAngle(irot()));
    markSelectionDirty();
}

void CanvasItem::endRotateDrag()
{
    if (m_dragging && m_activeHandle == Rotate)
        endHandleDrag();
}

// --- Rendering. ---

double CanvasItem::framePenWidth() const
{
    const double z = effectiveZoom();
    return z > 0 ? kFrameScreenWidth / z : kFrameScreenWidth;
}

bool CanvasItem::frameAntialiased() const
{
    const double a = std::fmod(std::abs(rotation()), 90.0);
    return a > 0.05 && a < 89.95;
}

QSGNode* CanvasItem::acquireRectNode(QSGNode* parent)
{
    QSGInternalRectangleNode* node = QQuickItemPrivate::get(this)->sceneGraphContext()->createInternalRectangleNode();
    node->setAntialiasing(true);
    node->setAligned(false);
    parent->appendChildNode(node);
    return node;
}

void CanvasItem::buildSelectionTree()
{
    m_selectionFrameNode = static_cast<QSGInternalRectangleNode*>(acquireRectNode(m_selectionOpacityNode));
}

QSGNode* CanvasItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (!window() || width() <= 0 || height() <= 0) {
        qCDebug(lcDorvik) << "[Render] updatePaintNode - SKIP (no window or invalid size):"
                          << "window=" << window() << "w=" << width() << "h=" << height() << "type=" << itemType();
        return old;
    }
    const QRectF full(0, 0, width(), height());
    const bool wasDirty = m_contentDirty;
    if (wasDirty) {
        renderContent();
        m_contentDirty = false;
    }
    if (old) {
        m_rootNode = old;
        if (m_rootRect)
            m_rootRect->setRect(full);
        if (wasDirty && !m_contentImage.isNull())
            updateContentTexture();
        else if (m_imageNode)
            m_imageNode->setRect(full);
        invalidateContentNode();
    } else {
        // The root draws nothing. On OpenGL it is a plain node: a
        // transparent rectangle between the items' pictures would keep the
        // renderer from drawing them in one batch. The software renderer
        // redraws moved items far faster under a (transparent) rectangle of
        // the item's size, so there the root is one.
        if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
            m_rootRect = window()->createRectangleNode();
            m_rootRect->setColor(Qt::transparent);
            m_rootRect->setRect(full);
            m_rootNode = m_rootRect;
        } else {
            m_rootRect = nullptr;
            m_rootNode = new QSGNode;
        }
        m_flipNode = new QSGTransformNode;
        m_rootNode->appendChildNode(m_flipNode);
        QImage placeholder(1, 1, QImage::Format_ARGB32_Premultiplied);
        placeholder.fill(Qt::transparent);
        m_imageNode = window()->createImageNode();
        m_imageNode->setFiltering(QSGTexture::Linear);
        m_imageNode->setMipmapFiltering(QSGTexture::None);
        m_imageNode->setOwnsTexture(true);
        m_imageNode->setTexture(window()->createTextureFromImage(placeholder));
        m_imageNode->setRect(full);
        m_flipNode->appendChildNode(m_imageNode);
        updateContentNode(m_flipNode);
        m_selectionOpacityNode = new QSGOpacityNode;
        m_rootNode->appendChildNode(m_selectionOpacityNode);
        buildSelectionTree();
        updateContentTexture();
        invalidateContentNode();
        m_selectionDirty = true;
    }
    updateContentFiltering();
    updateFlipMatrix();
    if (m_selectionDirty) {
        updateSelectionAppearance();
        m_selectionDirty = false;
    }
    if (m_selected)
        updateSelectionGeometry();
    return m_rootNode;
}

void CanvasItem::renderContent()
{
    const int w = int(width());
    const int h = int(height());
    if (w <= 0 || h <= 0) {
        m_contentImage = QImage();
        return;
    }
    // At the resolution the item shows at; at least one pixel a side.
    const double scale = contentScale();
    const int pw = std::max(1, int(std::ceil(w * scale - 1e-9)));
    const int ph = std::max(1, int(std::ceil(h * scale - 1e-9)));
    QImage image(pw, ph, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        qCWarning(lcDorvik) << "[Render] renderContent - QImage allocation FAILED:" << pw << "x" << ph
                            << "type=" << itemType();
        m_contentDirty = false;
        return;
    }
    image.setDevicePixelRatio(1);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    if (pw != w || ph != h)
        painter.scale(double(pw) / w, double(ph) / h);
    paint(&painter);
    painter.end();
    m_contentImage = image;
    m_paintedScale = scale;
}

void CanvasItem::updateContentTexture()
{
    if (!m_imageNode || m_contentImage.isNull()) {
        qCDebug(lcDorvik) << "[Render] updateContentTexture - SKIP: imageNode=" << static_cast<void*>(m_imageNode)
                          << "contentImageNull=" << (m_contentImage.isNull() ? "true" : "false");
        return;
    }
    if (!window()) {
        qCDebug(lcDorvik) << "[Render] updateContentTexture - SKIP: no window";
        return;
    }
    // Painted at the resolution it shows at, the picture needs no mipmaps
    // and may share an atlas texture with the other items.
    QSGTexture* texture = window()->createTextureFromImage(m_contentImage, QQuickWindow::TextureCanUseAtlas);
    texture->setFiltering(QSGTexture::Linear);
    texture->setMipmapFiltering(QSGTexture::None);
    m_imageNode->setOwnsTexture(true);
    m_imageNode->setTexture(texture);
    m_imageNode->setRect(QRectF(0, 0, width(), height()));
    m_imageNode->setFiltering(QSGTexture::Linear);
    m_imageNode->setMipmapFiltering(QSGTexture::None);
}

void CanvasItem::updateFlipMatrix()
{
    if (!m_flipNode)
        return;
    QMatrix4x4 matrix;
    if (m_flip & 3) {
        matrix.translate(width() / 2, height() / 2);
        matrix.scale((m_flip & 1) ? -1 : 1, (m_flip & 2) ? -1 : 1);
        matrix.translate(-width() / 2, -height() / 2);
    }
    m_flipNode->setMatrix(matrix);
}

void CanvasItem::updateSelectionAppearance()
{
    const bool visible = m_selected && m_highlightOnly && !paperDrawsSelectionFrame();
    if (m_selectionOpacityNode)
        m_selectionOpacityNode->setOpacity(visible ? 1 : 0);
    if (visible && m_selectionFrameNode) {
        m_selectionFrameNode->setRadius(0);
        m_selectionFrameNode->setPenWidth(framePenWidth());
        m_selectionFrameNode->setPenColor(m_selectionColor);
        m_selectionFrameNode->setColor(Qt::transparent);
        m_selectionFrameNode->setAntialiasing(frameAntialiased());
        m_selectionFrameNode->setAligned(false);
        m_selectionFrameNode->update();
    }
}

void CanvasItem::applyHighlightBorderGeometry(const QRectF& rect)
{
    if (!m_selectionFrameNode)
        return;
    m_selectionFrameNode->setRect(rect);
    m_selectionFrameNode->setPenWidth(framePenWidth());
    m_selectionFrameNode->setAntialiasing(frameAntialiased());
    m_selectionFrameNode->update();
}

void CanvasItem::updateSelectionGeometry()
{
    applyHighlightBorderGeometry(visualBounds());
}
