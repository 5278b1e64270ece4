// Selecting, dragging and rotating elements on the canvas, and panning with
// the middle button.

#include "canvasview.h"

#include "shadowlabel.h"

#include <QCursor>
#include <QLineF>
#include <QMouseEvent>
#include <QPolygonF>

#include <cmath>

namespace {

bool fuzzyEqualRect(const QRectF& a, const QRectF& b)
{
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y()) && qFuzzyCompare(a.width(), b.width())
           && qFuzzyCompare(a.height(), b.height());
}

bool insideRect(const QRectF& inner, const QRectF& outer)
{
    return outer.left() <= inner.left() && inner.right() <= outer.right() && outer.top() <= inner.top()
           && inner.bottom() <= outer.bottom();
}

}  // namespace

int CanvasView::firstSelectedKey() const
{
    for (auto it = m_elementInfoMap.constBegin(); it != m_elementInfoMap.constEnd(); ++it)
        if (it.value().isSelected)
            return it.key();
    return -1;
}

// The shift that brings the path's bounding box back into the content
// rectangle; both corrections of an axis are summed.
bool CanvasView::correctionInto(const QPainterPath& path, double& cx, double& cy, bool singlePrecision) const
{
    const QRectF b = path.boundingRect();
    const QRectF& c = m_contentRect;
    if (singlePrecision) {
        float fx = b.left() < c.left() ? float(c.left() - b.left()) : 0.0f;
        if (c.right() < b.right())
            fx = fx + float(c.right() - b.right());
        float fy = b.top() < c.top() ? float(c.top() - b.top()) : 0.0f;
        if (c.bottom() < b.bottom())
            fy = fy + float(c.bottom() - b.bottom());
        cx = fx;
        cy = fy;
    } else {
        cx = (c.right() < b.right() ? c.right() - b.right() : 0.0) + (b.left() < c.left() ? c.left() - b.left() : 0.0);
        cy = (c.bottom() < b.bottom() ? c.bottom() - b.bottom() : 0.0) + (b.top() < c.top() ? c.top() - b.top() : 0.0);
    }
    return cx != 0 || cy != 0;
}

void CanvasView::switchCardPosition(const QPointF& mouse)
{
    for (auto it = m_cardContentRects.constBegin(); it != m_cardContentRects.constEnd(); ++it) {
        for (const QRectF& r : it.value()) {
            if (fuzzyEqualRect(r, m_contentRect))
                break;
            if (m_screenMat.mapRect(r).contains(mouse) && r.width() == m_contentRect.width()
                && r.height() == m_contentRect.height()) {
                m_contentRect = r;
                return;
            }
        }
    }
}

void CanvasView::mousePressEvent(QMouseEvent* event)
{
    const QPointF P = QPointF(mapFromGlobal(event->globalPos()));
    const QPointF L = QPointF(event->pos());
    switch (event->button()) {
    case Qt::MiddleButton:
        m_midPressPos = P;
        m_opType = 0;
        break;
    case Qt::RightButton: m_opType = 0; break;
    case Qt::LeftButton: {
        m_pressPos = P;
        int hit = -1;
        for (auto it = m_elementInfoMap.constEnd(); it != m_elementInfoMap.constBegin();) {
            --it;
            const ELEMENT_INFO& e = it.value();
            if (!e.isVisible)
                continue;
            const QPolygonF outline =
                m_screenMat.map(QPolygonF({e.topLeft, e.topRight, e.bottomRight, e.bottomLeft, e.topLeft}));
            if (outline.containsPoint(L, Qt::WindingFill)) {
                hit = it.key();
                break;
            }
        }
        for (auto it = m_elementInfoMap.begin(); it != m_elementInfoMap.end(); ++it)
            it.value().isSelected = hit != -1 && it.key() == hit;
        if (hit != -1) {
            m_curElementInfo = m_elementInfoMap.value(hit);
            m_opType = 1;
            placeToolbar(m_curElementInfo);
        } else {
            m_opType = 0;
            m_shadowLabel->hide();
        }
        emit sig_updateElementData(m_elementInfoMap);
        break;
    }
    default: break;
    }
    update();
    QWidget::mousePressEvent(event);
}

void CanvasView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF P = QPointF(mapFromGlobal(event->globalPos()));
    const QPointF L = QPointF(event->pos());
    const QTransform inv = m_screenMat.inverted();
    const QPointF Pm = inv.map(P);
    const QPointF Qm = inv.map(m_pressPos);
    m_mousePos = L;
    m_mouseInPlate = m_screenMat.mapRect(m_plateRect).contains(m_mousePos);
    const bool card = m_plateData.type == QLatin1String("Card");

    if ((event->buttons() & Qt::LeftButton) && m_opType == 1) {
        const QTransform t = QTransform::fromTranslate(Pm.x() - Qm.x(), Pm.y() - Qm.y());
        m_mouseInPlate = true;
        const int key = firstSelectedKey();
        if (key != -1) {
            ELEMENT_INFO e = m_elementInfoMap.value(key);
            double cx = 0;
            double cy = 0;
            if (!card) {
                MatGeometry::transformElement(e, t, true);
                if (correctionInto(e.path, cx, cy, true)) {
                    cx = MatGeometry::roundTo2(cx);
                    cy = MatGeometry::roundTo2(cy);
                    MatGeometry::transformElement(e, QTransform::fromTranslate(cx, cy), true);
                }
                e.center = e.path.boundingRect().center();
            } else {
                MatGeometry::transformElement(e, t, false);
                e.center = t.map(e.center);
                if (correctionInto(e.path, cx, cy, false)) {
                    MatGeometry::transformElement(e, QTransform::fromTranslate(cx, cy), false);
                    e.center = e.path.boundingRect().center();
                }
            }
            m_elementInfoMap.insert(key, e);
            if (card)
                switchCardPosition(L);
            placeToolbar(e);
        }
        m_updateIntersect = true;
    } else if ((event->buttons() & Qt::LeftButton) && m_opType == 3) {
        setCursor(QCursor(QPixmap(QStringLiteral(":/images/Make_icon/rotate_clicked.png")), 24, 24));
        const int key = firstSelectedKey();
        if (key == -1) {
            m_shadowLabel->hide();
        } else {
            ELEMENT_INFO e = m_elementInfoMap.value(key);
            const QPointF cs = m_screenMat.map(e.center);
            double a = QLineF(cs, m_pressPos).angle() - QLineF(cs, m_mousePos).angle();
            a = std::fmod(a, 360.0);
            if (a < 0)
                a += 360.0;
            const float step = float(a);
            MatGeometry::transformElement(e, MatGeometry::rotationAbout(e.center, step), true);
            float angle = std::fmod(step + e.angle, 360.0f);
            if (angle < 0)
                angle += 360.0f;
            e.angle = angle;
            m_elementInfoMap.insert(key, e);
            m_curElementInfo = e;
            m_updateIntersect = true;
            m_shadowLabel->hide();
        }
    } else if (!(event->buttons() & Qt::LeftButton) && (event->buttons() & Qt::MiddleButton)) {
        applyStep(QTransform::fromTranslate(P.x() - m_pressPos.x(), P.y() - m_pressPos.y()));
        updateScrollBarValue();
        updatePlatePixmap();
        m_updateImage = true;
    }
    m_pressPos = P;
    update();
    QWidget::mouseMoveEvent(event);
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF P = QPointF(mapFromGlobal(event->globalPos()));
    const QPointF L = QPointF(event->pos());
    m_mouseInPlate = m_screenMat.mapRect(m_plateRect).contains(L);
    setCursor(Qt::ArrowCursor);
    const bool card = m_plateData.type == QLatin1String("Card");

    if (event->button() == Qt::LeftButton) {
        if (m_opType != 0) {
            const int key = firstSelectedKey();
            if (key != -1) {
                ELEMENT_INFO e = m_elementInfoMap.value(key);
                double cx = 0;
                double cy = 0;
                if (correctionInto(e.path, cx, cy, true)) {
                    cx = MatGeometry::roundTo2(cx);
                    cy = MatGeometry::roundTo2(cy);
                }
                const QTransform k = QTransform::fromTranslate(cx, cy);
                const QPainterPath q = k.map(e.path);
                bool finish = true;
                if (insideRect(q.boundingRect(), m_contentRect)) {
                    if (cx == 0 && cy == 0) {
                        placeToolbar(e);
                        showViewPos(e);
                        finish = false;
                    } else {
                        MatGeometry::transformElement(e, k, !card);
                        e.center = e.path.boundingRect().center();
                        m_elementInfoMap.insert(key, e);
                        placeToolbar(e);
                    }
                } else if (m_opType == 3) {
                    const QTransform undo = MatGeometry::rotationAbout(e.center, m_rotateAngle - e.angle);
                    MatGeometry::transformElement(e, undo, !card);
                    e.center = e.path.boundingRect().center();
                    e.angle = float(m_rotateAngle);
                    m_elementInfoMap.insert(key, e);
                    if (!card)
                        placeToolbar(e);
                }
                if (finish) {
                    m_curElementInfo = e;
                    if (card)
                        switchCardPosition(L);
                    showViewPos(e);
                }
            }
            m_rotateAngle = 0;
            emit sig_updateElementData(m_elementInfoMap);
            m_pressPos = P;
        } else if (event->buttons() & Qt::MiddleButton) {
            updatePlatePixmap();
            m_screenMat.translate(P.x() - m_midPressPos.x(), P.y() - m_midPressPos.y());
            m_updateImage = true;
            m_midPressPos = L;
        }
        m_updateIntersect = true;
        m_opType = 0;
    }
    m_pressPos = P;
    update();
    releaseMouse();
    QWidget::mouseReleaseEvent(event);
}
