#include "CanvasSelectionChrome.h"

#include "CanvasItem.h"
#include "CanvasPaper.h"
#include "CanvasRotateCursor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGTransformNode>
#include <QSvgRenderer>

#include <private/qquickitem_p.h>
#include <private/qsgadaptationlayer_p.h>

#include <cmath>

using OrientedFrame = CanvasPaper::OrientedFrame;

namespace {

constexpr double kLine = 2;
constexpr double kDash = 4;
constexpr double kHandleBorder = 1;
constexpr double kCorner = 12;
constexpr double kPillLong = 16;
constexpr double kPillShort = 6;
constexpr double kInset = 1;
constexpr double kIcon = 28;
constexpr double kIconHitExtra = 2;

void clearRect(QSGInternalRectangleNode* node)
{
    if (!node)
        return;
    node->setRect(QRectF());
    node->setColor(Qt::transparent);
    node->setPenWidth(0);
    node->update();
}

void styleFrame(QSGInternalRectangleNode* node, const QRectF& rect, double penWidth, const QColor& colour,
                bool antialias)
{
    node->setRect(rect);
    node->setRadius(0);
    node->setPenWidth(penWidth);
    node->setPenColor(colour);
    node->setColor(Qt::transparent);
    node->setAntialiasing(antialias);
    node->setAligned(false);
    node->update();
}

void styleHandle(QSGInternalRectangleNode* node, const QRectF& rect, double radius, double z)
{
    node->setRect(rect);
    node->setRadius(radius);
    node->setPenWidth(kHandleBorder / z);
    node->setPenColor(CanvasSelectionMetrics::HandleBorderColor);
    node->setColor(CanvasSelectionMetrics::HandleFillColor);
    node->setAntialiasing(true);
    node->setAligned(false);
    node->update();
}

QRectF centredSquare(const QPointF& c, double side)
{
    return QRectF(c.x() - side / 2, c.y() - side / 2, side, side);
}

QMatrix4x4 rotationAbout(const QPointF& centre, double degrees)
{
    QMatrix4x4 m;
    m.translate(centre.x(), centre.y());
    m.rotate(degrees, 0, 0, 1);
    m.translate(-centre.x(), -centre.y());
    return m;
}

bool offAxis(double degrees, double tolerance)
{
    double a = std::fmod(std::abs(degrees), 90.0);
    return a > tolerance && a < 90 - tolerance;
}

}  // namespace

CanvasSelectionChrome::CanvasSelectionChrome(CanvasPaper* paper) : QQuickItem(paper), m_paper(paper)
{
    setFlag(ItemHasContents, true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setZ(1000000);
    setClip(false);
    setPosition(QPointF(0, 0));
    if (!paper)
        return;
    setSize(QSizeF(paper->width(), paper->height()));
    connect(paper, &QQuickItem::widthChanged, this, [this] {
        if (m_paper)
            setWidth(m_paper->width());
    });
    connect(paper, &QQuickItem::heightChanged, this, [this] {
        if (m_paper)
            setHeight(m_paper->height());
    });
    for (auto signal :
         {&CanvasPaper::selectionChanged, &CanvasPaper::selectedItemChanged, &CanvasPaper::outerSelectionRectChanged,
          &CanvasPaper::zoomChanged, &CanvasPaper::draggingChanged, &CanvasPaper::outerRotateAngleChanged,
          &CanvasPaper::selectionColorChanged})
        connect(paper, signal, this, &CanvasSelectionChrome::syncFromPaper);
}

double CanvasSelectionChrome::zoom() const
{
    return m_paper && m_paper->zoom() > 0 ? m_paper->zoom() : 1.0;
}

CanvasItem* CanvasSelectionChrome::targetItem() const
{
    return m_target.data();
}

QPointF CanvasSelectionChrome::viewPoint(const QPointF& p) const
{
    return QPointF(p.x() * zoom() + m_paper->x(), p.y() * zoom() + m_paper->y());
}

// --- Hit test and gestures. ---

CanvasSelectionChrome::HitResult CanvasSelectionChrome::hitTest(const QPointF& p) const
{
    HitResult hit;
    if (!m_paper || (m_paper->dragging() && !m_active))
        return hit;
    const double z = zoom();
    const int kind = m_paper->selectionKind();
    if (m_paper->hasActiveOuterSelectionBox()) {
        const int h = m_paper->hitTestOuterHandle(p);
        if (h == CanvasPaper::Rotate) {
            hit.kind = Rotate;
            return hit;
        }
        if (h >= CanvasPaper::TopLeft && h <= CanvasPaper::BottomRight) {
            hit.kind = OuterHandle;
            hit.handle = h;
            return hit;
        }
        if (m_paper->hasSelectionRotateTarget()
            && (kind == CanvasSelection::MultiRoot || kind == CanvasSelection::SingleGroup)
            && centredSquare(m_paper->selectionRotateIconCenter(), kIcon / z + 2 * kIconHitExtra / z).contains(p)) {
            hit.kind = Rotate;
            return hit;
        }
    }
    CanvasItem* item = m_paper->selectedItem();
    if (item && item->isSelected() && !item->highlightOnly() && !item->paperDrawsSelectionFrame()
        && !item->isLocked()) {
        const QPointF local = item->mapFromItem(m_paper, p);
        int id = 0;
        QMetaObject::invokeMethod(item, "handleIdAt", Qt::DirectConnection, Q_RETURN_ARG(int, id),
                                  Q_ARG(double, local.x()), Q_ARG(double, local.y()));
        if (id == CanvasItem::Rotate) {
            if (!item->isEditing()) {
                hit.kind = Rotate;
                hit.handle = id;
                hit.item = item;
            }
        } else if (id != CanvasItem::None && id != CanvasItem::Move) {
            hit.kind = ItemHandle;
            hit.handle = id;
            hit.item = item;
        }
    }
    return hit;
}

bool CanvasSelectionChrome::contains(const QPointF& p) const
{
    return hitTest(p).kind != None;
}

bool CanvasSelectionChrome::beginAtPaperPoint(const QPointF& p, const QPointF& scene)
{
    if (!m_paper || m_active)
        return false;
    const HitResult hit = hitTest(p);
    if (hit.kind == None)
        return false;
    m_paper->takeKeyboardFocus();
    m_active = true;
    m_kind = hit.kind;
    m_pressPaper = p;
    m_pressScene = scene;
    m_target = hit.item;
    if (hit.kind == OuterHandle) {
        m_paper->beginOuterResizeAt(hit.handle, p);
    } else if (hit.kind == Rotate) {
        const QPointF v = viewPoint(p);
        m_paper->beginSelectionRotateAt(v.x(), v.y(), scene.x(), scene.y());
    } else if (hit.item) {
        hit.item->beginHandleDrag(hit.handle);
    }
    update();
    return true;
}

bool CanvasSelectionChrome::updateAtPaperPoint(const QPointF& p, const QPointF& scene)
{
    if (!m_active || !m_paper)
        return false;
    if (m_kind == OuterHandle) {
        m_paper->applyOuterResizeAt(p);
    } else if (m_kind == Rotate) {
        const QPointF v = viewPoint(p);
        m_paper->updateSelectionRotateAt(v.x(), v.y(), scene.x(), scene.y());
    } else {
        if (!m_target) {
            resetInteraction();
            ungrabMouse();
            unsetCursor();
            return false;
        }
        const QPointF d = scene - m_pressScene;
        m_target->updateHandleDrag(d.x(), d.y());
    }
    update();
    return true;
}

bool CanvasSelectionChrome::endAtPaperPoint()
{
    const bool running = m_active;
    if (m_active && m_paper) {
        if (m_kind == ItemHandle) {
            if (m_target)
                m_target->endHandleDrag();
        } else if (m_kind == OuterHandle) {
            m_paper->finishOuterTransform();
        } else if (m_kind == Rotate) {
            m_paper->endSelectionRotate();
        }
    }
    resetInteraction();
    update();
    return running;
}

void CanvasSelectionChrome::resetInteraction()
{
    m_active = false;
    m_kind = None;
    m_target = nullptr;
}

void CanvasSelectionChrome::cancelInteraction()
{
    endAtPaperPoint();
    ungrabMouse();
    unsetCursor();
}

void CanvasSelectionChrome::syncFromPaper()
{
    if (m_active && (m_kind == ItemHandle || m_kind == Rotate) && !m_target) {
        const bool outerRotate = m_kind == Rotate && m_paper && m_paper->outerHandle() == CanvasPaper::Rotate;
        if (!outerRotate) {
            // The dragged item went away: the gesture ends before anything
            // touches it.
            resetInteraction();
            ungrabMouse();
            unsetCursor();
        }
    }
    update();
}

void CanvasSelectionChrome::mousePressEvent(QMouseEvent* event)
{
    if (m_paper && event->button() == Qt::LeftButton && beginAtPaperPoint(QPointF(event->pos()), event->windowPos())) {
        setKeepMouseGrab(true);
        event->accept();
        return;
    }
    event->ignore();
}

void CanvasSelectionChrome::mouseMoveEvent(QMouseEvent* event)
{
    event->setAccepted(updateAtPaperPoint(QPointF(event->pos()), event->windowPos()));
}

void CanvasSelectionChrome::mouseReleaseEvent(QMouseEvent* event)
{
    if (endAtPaperPoint()) {
        setKeepMouseGrab(false);
        ungrabMouse();
        unsetCursor();
        update();
        event->accept();
        return;
    }
    event->ignore();
}

void CanvasSelectionChrome::mouseUngrabEvent()
{
    endAtPaperPoint();
    ungrabMouse();
    unsetCursor();
    QQuickItem::mouseUngrabEvent();
}

void CanvasSelectionChrome::hoverMoveEvent(QHoverEvent* event)
{
    const HitResult hit = hitTest(QPointF(event->pos()));
    if (hit.kind == OuterHandle && m_paper) {
        setCursor(QCursor(static_cast<Qt::CursorShape>(m_paper->outerHandleCursorShape(hit.handle))));
    } else if (hit.kind == Rotate) {
        setCursor(CanvasRotateCursor::atAngle(hit.item ? hit.item->irot() : m_paper->outerRotateAngle()));
    } else if (hit.kind == ItemHandle && hit.item) {
        hit.item->updateCursor(hit.item->mapFromItem(this, QPointF(event->pos())));
        setCursor(hit.item->cursor());
    } else {
        unsetCursor();
    }
    event->accept();
}

void CanvasSelectionChrome::hoverLeaveEvent(QHoverEvent* event)
{
    unsetCursor();
    QQuickItem::hoverLeaveEvent(event);
}

// --- Painting. ---

QVector<QLineF> CanvasSelectionChrome::dashesAlong(const QPointF& a, const QPointF& b, double dash, double gap)
{
    QVector<QLineF> dashes;
    const QPointF v = b - a;
    const double len = std::hypot(v.x(), v.y());
    if (dash < 1e-6 || len < 0.001)
        return dashes;
    const int n = std::max(1, static_cast<int>(std::round((len + gap) / (std::max(gap, 0.0) + dash))));
    const double total = n * dash + (n - 1) * gap;
    if (total > 1e-6) {
        dash *= len / total;
        gap *= len / total;
    }
    const QPointF u = v / len;
    double pos = 0;
    for (int i = 0; i < n; ++i) {
        const double d = std::min(dash, len - pos);
        if (d > 1e-6)
            dashes.append(QLineF(a + u * pos, a + u * (pos + d)));
        pos += dash;
        if (i + 1 < n)
            pos += gap;
    }
    return dashes;
}

void CanvasSelectionChrome::appendDashedQuads(QVector<QPointF>* out, const QPointF& a, const QPointF& b, double dash,
                                              double gap, double halfThickness)
{
    if (halfThickness < 1e-6)
        return;
    const QVector<QLineF> dashes = dashesAlong(a, b, dash, gap);
    if (dashes.isEmpty())
        return;
    const QPointF u = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    const QPointF normal(-u.y() * halfThickness, u.x() * halfThickness);
    for (const QLineF& d : dashes)
        *out << d.p1() - normal << d.p1() + normal << d.p2() + normal << d.p1() - normal << d.p2() + normal
             << d.p2() - normal;
}

QPointF CanvasSelectionChrome::snapToDevicePixel(const QPointF& p) const
{
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QPointF scene = mapToScene(p) * dpr;
    return mapFromScene(QPointF(std::round(scene.x()), std::round(scene.y())) / dpr);
}

QSGInternalRectangleNode* CanvasSelectionChrome::acquireRect(QSGNode* parent)
{
    QSGInternalRectangleNode* node = QQuickItemPrivate::get(this)->sceneGraphContext()->createInternalRectangleNode();
    node->setAntialiasing(true);
    parent->appendChildNode(node);
    return node;
}

static QSGGeometryNode* newTriangleNode()
{
    auto* node = new QSGGeometryNode;
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    auto* material = new QSGFlatColorMaterial;
    node->setMaterial(material);
    node->setFlag(QSGNode::OwnsMaterial);
    return node;
}

void CanvasSelectionChrome::ensureTree(QSGNode* root)
{
    m_opacity = new QSGOpacityNode;
    m_opacity->setOpacity(1);
    root->appendChildNode(m_opacity);
    m_contextOutline = newTriangleNode();
    m_opacity->appendChildNode(m_contextOutline);
    m_groupContainer = new QSGNode;
    m_opacity->appendChildNode(m_groupContainer);
    m_itemTransform = new QSGTransformNode;
    m_opacity->appendChildNode(m_itemTransform);
    m_itemRects.clear();
    for (int i = 0; i < 9; ++i)
        m_itemRects.append(acquireRect(m_itemTransform));
    m_outerTransform = new QSGTransformNode;
    m_opacity->appendChildNode(m_outerTransform);
    m_outerBox = acquireRect(m_outerTransform);
    m_outerDashed = newTriangleNode();
    m_opacity->appendChildNode(m_outerDashed);
    m_outerHandles.clear();
    for (int i = 0; i < 8; ++i)
        m_outerHandles.append(acquireRect(m_opacity));
    m_icon = window()->createImageNode();
    m_icon->setFiltering(QSGTexture::Linear);
    m_icon->setOwnsTexture(true);
    QImage blank(1, 1, QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    m_icon->setTexture(window()->createTextureFromImage(blank));
    m_icon->setRect(QRectF());
    m_opacity->appendChildNode(m_icon);
    m_highlightTransforms.clear();
    m_highlightRects.clear();
    m_iconTextureMade = false;
    m_treeBuilt = true;
}

void CanvasSelectionChrome::releaseResources()
{
    m_treeBuilt = false;
    m_iconTextureMade = false;
    m_opacity = nullptr;
    m_contextOutline = nullptr;
    m_groupContainer = nullptr;
    m_itemTransform = nullptr;
    m_itemRects.clear();
    m_outerTransform = nullptr;
    m_outerBox = nullptr;
    m_outerDashed = nullptr;
    m_outerHandles.clear();
    m_icon = nullptr;
    m_highlightTransforms.clear();
    m_highlightRects.clear();
}

void CanvasSelectionChrome::setDashedGeometry(QSGGeometryNode* node, const QList<QPointF>& corners, double dash,
                                              double half)
{
    QVector<QPointF> points;
    for (int i = 0; i < corners.size(); ++i)
        appendDashedQuads(&points, corners[i], corners[(i + 1) % corners.size()], dash, dash, half);
    QSGGeometry* geometry = node->geometry();
    geometry->allocate(points.size());
    QSGGeometry::Point2D* v = geometry->vertexDataAsPoint2D();
    for (int i = 0; i < points.size(); ++i)
        v[i].set(float(points[i].x()), float(points[i].y()));
    static_cast<QSGFlatColorMaterial*>(node->material())
        ->setColor(m_paper ? m_paper->selectionColor() : CanvasSelectionMetrics::BorderColor);
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
}

void CanvasSelectionChrome::clearAllChrome()
{
    setDashedGeometry(m_contextOutline, {}, 1, 1);
    setDashedGeometry(m_outerDashed, {}, 1, 1);
    for (int i = 0; i < m_highlightRects.size(); ++i) {
        clearRect(m_highlightRects[i]);
        m_highlightTransforms[i]->setMatrix(QMatrix4x4());
    }
    m_itemTransform->setMatrix(QMatrix4x4());
    m_outerTransform->setMatrix(QMatrix4x4());
    for (QSGInternalRectangleNode* node : qAsConst(m_itemRects))
        clearRect(node);
    clearRect(m_outerBox);
    for (QSGInternalRectangleNode* node : qAsConst(m_outerHandles))
        clearRect(node);
    m_icon->setRect(QRectF());
}

QSGNode* CanvasSelectionChrome::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (!window() || !m_paper)
        return old;
    QSGNode* root = old ? old : new QSGNode;
    if (!m_treeBuilt)
        ensureTree(root);
    clearAllChrome();
    paintContextBox();
    paintGroupHighlights();
    CanvasItem* item = m_paper->selectedItem();
    if (m_paper->hasActiveOuterSelectionBox())
        paintOuterBox();
    else if (item && item->isSelected() && !item->highlightOnly() && !item->paperDrawsSelectionFrame())
        paintSingleItem(item, item->isDragging() && !item->isEditing());
    const QPointF c = m_paper->selectionRotateIconCenter();
    if (m_paper->selectionRotateHandleVisible() && std::isfinite(c.x()) && std::isfinite(c.y()))
        paintRotateAt(centredSquare(c, kIcon / zoom()));
    return root;
}

void CanvasSelectionChrome::paintContextBox()
{
    if (m_paper->selectionKind() != CanvasSelection::SingleChild)
        return;
    OrientedFrame frame = m_paper->contextSelectionFrame();
    if (frame.isDegenerate())
        return;
    const double z = zoom();
    CanvasPaper::setFrameRect(frame, frame.rect().adjusted(-kInset / z, -kInset / z, kInset / z, kInset / z));
    QList<QPointF> corners;
    for (const QPointF& corner : frame.corners())
        corners.append(snapToDevicePixel(corner));
    setDashedGeometry(m_contextOutline, corners, kDash / z, kLine / z / 2);
}

void CanvasSelectionChrome::paintGroupHighlights()
{
    if (m_paper->selectionKind() != CanvasSelection::MultiRoot)
        return;
    const double z = zoom();
    int used = 0;
    for (CanvasItem* item : m_paper->selectionList()) {
        CanvasGroup* group = CanvasPaper::asGroup(item);
        if (!group || !item->isSelected() || !item->highlightOnly())
            continue;
        const OrientedFrame frame = group->orientedFrame();
        if (frame.isDegenerate())
            continue;
        if (used == m_highlightRects.size()) {
            auto* transform = new QSGTransformNode;
            m_groupContainer->appendChildNode(transform);
            m_highlightTransforms.append(transform);
            m_highlightRects.append(acquireRect(transform));
        }
        m_highlightTransforms[used]->setMatrix(rotationAbout(frame.rect().center(), frame.rotation));
        styleFrame(m_highlightRects[used], frame.rect(), kLine / z, m_paper->selectionColor(),
                   offAxis(frame.rotation, 0.05));
        ++used;
    }
}

void CanvasSelectionChrome::paintOuterBox()
{
    const QRectF r = m_paper->outerSelectionRect();
    if (!(r.width() > 0) || !(r.height() > 0) || !m_paper->hasActiveOuterSelectionBox())
        return;
    const double z = zoom();
    const int kind = m_paper->selectionKind();
    OrientedFrame frame;
    bool dashed = false;
    bool oriented = false;
    if (kind == CanvasSelection::MultiRoot) {
        frame = m_paper->multiRootOrientedFrame();
        dashed = true;
        oriented = !frame.isDegenerate();
    } else if (kind == CanvasSelection::SingleGroup) {
        CanvasItem* g = m_paper->selectedItem();
        if (CanvasGroup* group = CanvasPaper::asGroup(g)) {
            if (!(g->width() == 0 && g->height() == 0)) {
                frame = group->orientedFrame();
                oriented = !frame.isDegenerate();
            }
        }
    }
    QList<QPointF> positions;  // TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight
    QList<bool> shown;
    if (oriented) {
        QList<QPointF> c;
        for (const QPointF& corner : frame.corners())
            c.append(snapToDevicePixel(corner));
        if (dashed) {
            setDashedGeometry(m_outerDashed, c, kDash / z, kLine / z / 2);
        } else {
            m_outerTransform->setMatrix(rotationAbout(frame.rect().center(), frame.rotation));
            styleFrame(m_outerBox, frame.rect(), kLine / z, m_paper->selectionColor(), true);
            // The handles sit on the rotated corners, outside the transform.
        }
        const QPointF tl = c[0], tr = c[1], br = c[2], bl = c[3];
        positions = {tl, (tl + tr) / 2, tr, (tl + bl) / 2, (tr + br) / 2, bl, (bl + br) / 2, br};
        shown = {true, false, true, false, false, true, false, true};
    } else {
        const QPointF a = snapToDevicePixel(r.topLeft());
        const QPointF b = snapToDevicePixel(r.bottomRight());
        const QRectF box = QRectF(a, b).normalized();
        styleFrame(m_outerBox, box, kLine / z, m_paper->selectionColor(), false);
        const double i = kInset / z;
        const double l = box.left() + i, t = box.top() + i, rr = box.right() - i, bb = box.bottom() - i;
        const double cx = box.center().x(), cy = box.center().y();
        for (const QPointF& p : {QPointF(l, t), QPointF(cx, t), QPointF(rr, t), QPointF(l, cy), QPointF(rr, cy),
                                 QPointF(l, bb), QPointF(cx, bb), QPointF(rr, bb)})
            positions.append(snapToDevicePixel(p));
        const bool corners = m_paper->outerHandleMode() == 3;
        shown = {corners, false, corners, false, false, corners, false, corners};
    }
    if (m_paper->dragging())
        return;
    for (int i = 0; i < 8; ++i) {
        if (shown[i])
            styleHandle(m_outerHandles[i], centredSquare(positions[i], kCorner / z), kCorner / z / 2, z);
    }
}

void CanvasSelectionChrome::paintSingleItem(CanvasItem* item, bool hideHandles)
{
    bool ok = false;
    const QTransform t = item->itemTransform(m_paper, &ok);
    if (!ok)
        return;
    m_itemTransform->setMatrix(QMatrix4x4(t));
    const double z = zoom();
    const QRectF v = item->visualBounds();
    styleFrame(m_itemRects[0], v, kLine / z, m_paper->selectionColor(), offAxis(item->irot(), 0.05));
    if (hideHandles)
        return;
    const QList<int> supported = item->supportedHandles();
    const double i = kInset / z;
    const struct {
        int id;
        QPointF centre;
    } corners[] = {{CanvasItem::TopLeft, QPointF(v.left() + i, v.top() + i)},
                   {CanvasItem::TopRight, QPointF(v.right() - i, v.top() + i)},
                   {CanvasItem::BottomRight, QPointF(v.right() - i, v.bottom() - i)},
                   {CanvasItem::BottomLeft, QPointF(v.left() + i, v.bottom() - i)}};
    for (int k = 0; k < 4; ++k) {
        if (supported.contains(corners[k].id))
            styleHandle(m_itemRects[1 + k], centredSquare(corners[k].centre, kCorner / z), kCorner / z / 2, z);
    }
    const double lw = kPillLong / z;
    const double sw = kPillShort / z;
    const bool horizontal = item->horizontalEdgeHandlesVisible();
    const bool vertical = item->verticalEdgeHandlesVisible();
    const struct {
        int id;
        bool visible;
        QRectF rect;
    } edges[] = {
        {CanvasItem::Top, horizontal, QRectF(v.center().x() - lw / 2, v.top() + i - sw / 2, lw, sw)},
        {CanvasItem::Right, vertical, QRectF(v.right() - i - sw / 2, v.center().y() - lw / 2, sw, lw)},
        {CanvasItem::Bottom, horizontal, QRectF(v.center().x() - lw / 2, v.bottom() - i - sw / 2, lw, sw)},
        {CanvasItem::Left, vertical, QRectF(v.left() + i - sw / 2, v.center().y() - lw / 2, sw, lw)},
    };
    for (int k = 0; k < 4; ++k) {
        if (edges[k].visible && supported.contains(edges[k].id))
            styleHandle(m_itemRects[5 + k], edges[k].rect, 3 / z, z);
    }
}

// The canvas icons are compiled into a static library: named once before use.
static void initCanvasIcons()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(canvasitems);
        return true;
    }();
    Q_UNUSED(loaded);
}

QImage CanvasSelectionChrome::renderRotateIconImage() const
{
    initCanvasIcons();
    QImage image(56, 56, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 28));
    painter.drawEllipse(QRectF(2, 3, 52, 52));
    painter.setPen(QPen(QColor(0xE0, 0xE2, 0xE6), 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(1, 1, 52, 52));
    QSvgRenderer glyph(QStringLiteral(":/canvas/icon/rotate_hint.svg"));
    if (glyph.isValid())
        glyph.render(&painter, QRectF(12.94, 12.94, 29.12, 29.12));
    return image;
}

void CanvasSelectionChrome::paintRotateAt(const QRectF& rect)
{
    if (!m_icon || !window())
        return;
    if (!(rect.width() > 0) || !(rect.height() > 0)) {
        m_icon->setRect(QRectF());
        return;
    }
    if (!m_iconTextureMade) {
        if (m_iconImage.isNull())
            m_iconImage = renderRotateIconImage();
        m_icon->setTexture(window()->createTextureFromImage(m_iconImage));
        m_icon->markDirty(QSGNode::DirtyMaterial);
        m_iconTextureMade = true;
    }
    m_icon->setRect(rect);
    m_icon->markDirty(QSGNode::DirtyGeometry);
}
