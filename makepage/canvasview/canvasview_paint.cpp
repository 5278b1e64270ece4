// Painting of the canvas, the overlap marks and the re-layout of the elements
// into a new content rectangle.

#include "canvasview.h"

#include "CutTypes.h"

#include <QPainter>
#include <QPolygonF>

namespace {

QPen withMiterSquare(QPen pen)
{
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

const QColor kMarkColor(QStringLiteral("#DD33FF"));
const QColor kDarkColor(QStringLiteral("#191A1A"));

}  // namespace

QColor CanvasView::materColor() const
{
    return QColor(m_plateData.materColor);
}

void CanvasView::drawPart(QPainter& painter, const PATH_INFO& part, const QColor& material) const
{
    QPen pen = withMiterSquare(part.pen);
    QBrush brush = part.brush;
    const QString& ctype = part.ctype;
    const STRUCT_ELEMENT_DATA& data = part.elementData;

    if (ctype == CutType::Pen || ctype == CutType::Foil) {
        brush = Qt::NoBrush;
    } else if (ctype == CutType::Hole) {
        pen.setDashPattern({10, 5});
        pen.setWidthF(1.0);
        brush = Qt::NoBrush;
    } else if (ctype == CutType::Embossing || ctype == CutType::Scoring) {
        pen.setDashPattern({20, 10});
        pen.setWidthF(1.0);
        brush = Qt::NoBrush;
    } else if (ctype == CutType::Guide) {
        pen.setStyle(Qt::DashLine);
        pen.setColor(Qt::gray);
        brush = Qt::NoBrush;
    } else if (ctype == CutType::PrintCut) {
        if (data.svgFont) {
            pen.setColor(QColor(data.attrs.value(QStringLiteral("fill"))));
            pen.setWidthF(1);
            brush = Qt::NoBrush;
        } else if (part.preCtype == CutType::Guide) {
            brush.setColor(QColor(QStringLiteral("#494949")));
        } else if (part.preCtype == CutType::Pen) {
            pen.setWidthF(data.attrs.value(QStringLiteral("stroke-width")).toDouble());
            pen.setColor(QColor(data.attrs.value(QStringLiteral("stroke"))));
            brush = Qt::NoBrush;
        }
    } else if (ctype == CutType::Sunken) {
        pen.setWidthF(2.0);
        brush = Qt::NoBrush;
    } else if (ctype == CutType::Sculpture) {
        pen.setWidthF(1.0);
        brush = Qt::NoBrush;
    } else {
        pen.setWidthF(1.0);
    }

    if (ctype != CutType::Foil && MatGeometry::colorsClose(pen.color(), material))
        pen.setColor(Qt::white);
    if (ctype == CutType::PrintCut && brush.color() == QColor(QStringLiteral("#FFFFFF")))
        pen.setColor(kDarkColor);

    painter.setPen(pen);
    painter.setBrush(brush);
    if (data.nodeType == ElementNode::Image) {
        painter.setTransform(part.transform * m_screenMat);
        painter.drawImage(QPointF(0, 0), part.image);
        painter.setTransform(m_screenMat);
    } else {
        painter.drawPath(part.path);
    }
}

void CanvasView::paintEvent(QPaintEvent* event)
{
    if (m_updateImage || m_plateImage.devicePixelRatio() != devicePixelRatioF()) {
        drawCanvasImage();
        m_updateImage = false;
    }
    if (m_updateContentRect) {
        updateContentRect();
        m_updateContentRect = false;
    }
    if (m_updateIntersect) {
        updateIntersectElement();
        m_updateIntersect = false;
    }

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, m_viewRect.width(), m_viewRect.height()), m_plateImage,
                      QRectF(0, 0, m_plateImage.width(), m_plateImage.height()));
    painter.setTransform(m_screenMat);

    bool anySelected = false;
    for (const ELEMENT_INFO& e : qAsConst(m_elementInfoMap))
        anySelected = anySelected || e.isSelected;
    const bool showFrame = m_cutPadAfterPrinting ? anySelected : m_mouseInPlate;
    if (showFrame) {
        QPen frame;
        frame.setColor(Qt::red);
        frame.setDashPattern({8, 8});
        painter.setPen(frame);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(m_contentRect.x() - 1, m_contentRect.y() - 1, m_contentRect.width() + 2,
                                m_contentRect.height() + 2));
    }

    const QColor material = materColor();
    QPolygonF selection;
    for (const ELEMENT_INFO& e : qAsConst(m_elementInfoMap)) {
        if (!e.isVisible)
            continue;
        for (const PATH_INFO& part : e.pathInfos) {
            if (MatGeometry::isFlattenPart(part)) {
                for (const PATH_INFO& child : part.children)
                    drawPart(painter, child, material);
            } else {
                drawPart(painter, part, material);
            }
        }
        if (e.isSelected)
            selection << e.topLeft << e.topRight << e.bottomRight << e.bottomLeft << e.topLeft;
    }
    if (!selection.isEmpty()) {
        const QColor blue(QStringLiteral("#558EF0"));
        QPen pen;
        pen.setColor(MatGeometry::colorsClose(blue, material) ? QColor(Qt::white) : blue);
        pen.setWidthF(2);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(selection, Qt::OddEvenFill);
    }
    painter.setTransform(QTransform());
    QWidget::paintEvent(event);
}

void CanvasView::updateIntersectElement()
{
    QMap<int, ELEMENT_INFO> overlapping;
    for (const ELEMENT_INFO& a : qAsConst(m_elementInfoMap)) {
        if (!a.isVisible)
            continue;
        for (const ELEMENT_INFO& b : qAsConst(m_elementInfoMap)) {
            if (b.index == a.index || !b.isVisible)
                continue;
            if (a.path.intersected(b.path).elementCount() > 0 || a.path.intersects(b.path)) {
                if (!overlapping.contains(a.index))
                    overlapping.insert(a.index, a);
                if (!overlapping.contains(b.index))
                    overlapping.insert(b.index, b);
            }
        }
    }

    const QColor material = materColor();
    for (auto it = m_elementInfoMap.begin(); it != m_elementInfoMap.end(); ++it) {
        const bool overlaps = overlapping.contains(it.key());
        for (PATH_INFO& part : it.value().pathInfos) {
            const bool flatten = MatGeometry::isFlattenPart(part);
            auto mark = [&](PATH_INFO& p, bool child) {
                QPen pen;
                if (overlaps && !m_cutPadAfterPrinting) {
                    pen = withMiterSquare(p.pen);
                    pen.setColor(MatGeometry::colorsClose(kMarkColor, material) ? kDarkColor : kMarkColor);
                } else if (overlaps) {
                    pen = withMiterSquare(p.pen);
                    if (p.ctype == CutType::PrintCut) {
                        const QColor fill = p.brush.color();
                        if (fill.red() == 255 && fill.green() == 255 && fill.blue() == 255) {
                            pen.setColor(kDarkColor);
                            pen.setWidthF(1);
                        } else {
                            pen.setWidthF(0);
                        }
                    } else if (child) {
                        pen.setWidthF(0);
                    }
                } else if (p.ctype == CutType::Base || p.ctype == CutType::Ripple) {
                    pen = p.pen;
                    pen.setColor(MatGeometry::closeToBlack(p.brush.color()) ? QColor(Qt::white) : QColor(Qt::black));
                } else {
                    pen = withMiterSquare(p.elementData.pen);
                    const QString& ctype = p.ctype;
                    if (ctype == CutType::Pen || ctype == CutType::Foil) {
                    } else if (ctype == CutType::Hole) {
                        pen.setDashPattern({10, 5});
                        pen.setColor(Qt::black);
                        pen.setWidthF(1.0);
                    } else if (ctype == CutType::Embossing) {
                        pen.setDashPattern({20, 10});
                        pen.setColor(Qt::black);
                        pen.setWidthF(1.0);
                    } else if (ctype == CutType::Guide) {
                        pen.setStyle(Qt::DashLine);
                        pen.setColor(Qt::gray);
                    } else if (ctype == CutType::PrintCut) {
                        if (p.preCtype == CutType::Pen) {
                            const RecordAttributes& attrs = p.elementData.attrs;
                            pen.setWidthF(attrs.value(QStringLiteral("stroke-width")).toDouble());
                            pen.setColor(QColor(attrs.value(QStringLiteral("stroke"))));
                        } else {
                            pen.setWidthF(0);
                        }
                    } else if (ctype == CutType::Sunken) {
                        pen.setColor(Qt::black);
                        pen.setWidthF(2.0);
                    } else {
                        pen.setColor(Qt::black);
                        pen.setWidthF(1.0);
                    }
                }
                p.pen = pen;
            };
            if (flatten) {
                for (PATH_INFO& child : part.children)
                    mark(child, true);
            } else {
                mark(part, false);
            }
        }
    }
}

namespace {

// Moves the element's working path and parts by t (paths and transforms).
void moveBy(ELEMENT_INFO& e, QPainterPath& working, const QTransform& t)
{
    working = t.map(working);
    MatGeometry::forEachLeafPart(e, [&](PATH_INFO& part) {
        part.path = t.map(part.path);
        part.transform = part.transform * t;
    });
}

void bookkeeping(ELEMENT_INFO& e, const QRectF& r)
{
    MatGeometry::setCorners(e, MatGeometry::selectableRect(r));
}

}  // namespace

void CanvasView::updateContentRect()
{
    using MatGeometry::roundTo2;
    if (m_plateData.type == QLatin1String("Card")) {
        const STRUCT_EDGE_DATA& co = m_plateData.contentOffset;
        const double cl = co.left * kMatUnitsPerCm, ct = co.top * kMatUnitsPerCm;
        const double cr = co.right * kMatUnitsPerCm, cb = co.bottom * kMatUnitsPerCm;
        const double expW = roundTo2(m_materSize.width() - cr - cl);
        const double expH = roundTo2(m_materSize.height() - cb - ct);
        for (auto it = m_cardContentRects.constBegin(); it != m_cardContentRects.constEnd(); ++it) {
            for (const QRectF& q : it.value()) {
                if (roundTo2(q.width()) == expW && roundTo2(q.height()) == expH) {
                    if (it.key() == 0)
                        m_contentRect = QRectF(q.x(), q.y(), roundTo2(q.width()), roundTo2(q.height()));
                    break;
                }
            }
        }
        const QRectF R = m_contentRect;
        for (auto it = m_elementInfoMap.begin(); it != m_elementInfoMap.end(); ++it) {
            ELEMENT_INFO& e = it.value();
            QPainterPath working = e.path;
            QRectF b = working.boundingRect();
            QRectF r(b.x(), b.y(), roundTo2(b.width()), roundTo2(b.height()));
            if (expW < r.width() && r.height() <= expW) {
                moveBy(e, working, MatGeometry::rotationAbout(r.center(), 90));
                r = working.boundingRect();
            }
            moveBy(e, working,
                   QTransform::fromTranslate((R.x() + R.width() / 2) - (r.x() + r.width() / 2),
                                             (R.y() + R.height() / 2) - (r.y() + r.height() / 2)));
            e.path = working;
            bookkeeping(e, working.boundingRect());
        }
        return;
    }

    const double cx = m_contentRect.x();
    const double cy = m_contentRect.y();
    const double cw = m_contentRect.width();
    double rowWidth = 0;
    double rowHeight = 0;
    double nextX = cx;
    double rowY = cy;
    int count = 0;
    for (auto it = m_elementInfoMap.begin(); it != m_elementInfoMap.end(); ++it, ++count) {
        ELEMENT_INFO& e = it.value();
        QPainterPath working = e.path;
        QRectF r = working.boundingRect();
        double w = roundTo2(r.width());
        double h = roundTo2(r.height());
        if (cw < w && h <= cw) {
            moveBy(e, working, MatGeometry::rotationAbout(QPointF(r.x() + w / 2, r.y() + h / 2), 90));
            r = working.boundingRect();
            w = r.width();
            h = r.height();
        }
        rowWidth += count == 0 ? w : w + kElementGap;
        QTransform t;
        if (rowWidth > cw) {
            rowY += rowHeight + (count == 0 ? 0 : kElementGap);
            t = QTransform::fromTranslate(cx - r.x(), rowY - r.y());
            rowWidth = w + kElementGap;
            nextX = cx + w + kElementGap;
            rowHeight = h;
        } else {
            t = QTransform::fromTranslate(nextX - r.x(), rowY - r.y());
            nextX += w + kElementGap;
            rowHeight = count == 0 ? h : qMax(rowHeight, h);
        }
        moveBy(e, working, t);
        e.path = working;
        const QPointF c = working.boundingRect().center();
        if (e.angle != 0) {
            const QRectF upright = MatGeometry::rotationAbout(c, -e.angle).map(working).boundingRect();
            bookkeeping(e, upright);
            const QTransform back = MatGeometry::rotationAbout(c, e.angle);
            e.topLeft = back.map(e.topLeft);
            e.topRight = back.map(e.topRight);
            e.bottomLeft = back.map(e.bottomLeft);
            e.bottomRight = back.map(e.bottomRight);
        } else {
            bookkeeping(e, working.boundingRect());
        }
    }
}
