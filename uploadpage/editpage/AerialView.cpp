#include "AerialView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

AerialView::AerialView(QWidget* parent) : QFrame(parent)
{
    setFixedSize(132, 88);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("border-radius: 12px;"));
}

void AerialView::setImage(const QImage& picture)
{
    if (picture.isNull())
        return;
    m_image = picture;
    const double w = picture.width();
    const double h = picture.height();
    m_imageRect = QRectF(0, 0, w, h);
    const int W = width();
    const int H = height();
    double s;
    if (w > h) {
        m_drawOffset = QPointF(8, 0);
        s = (double(H) / (W - 16) >= h / w) ? (W - 16) / w : H / h;
    } else {
        m_drawOffset = QPointF(0, 8);
        s = (H - 16) / h;
    }
    const int hw = (W - 1) / 2;
    const int hh = (H - 1) / 2;
    m_transform = QTransform::fromTranslate(hw - w / 2, hh - h / 2) * QTransform::fromTranslate(-hw, -hh)
                  * QTransform::fromScale(s, s) * QTransform::fromTranslate(hw, hh);
    m_frameRect = m_transform.mapRect(m_imageRect);
    update();
}

void AerialView::setRect(const QRect& visible)
{
    m_frameRect = m_transform.mapRect(QRectF(visible));
    update();
}

void AerialView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    if (!m_image.isNull()) {
        painter.save();
        painter.setTransform(m_transform);
        painter.drawImage(QPoint(int(m_drawOffset.x()), int(m_drawOffset.y())), m_image);
        painter.restore();
    }
    QPainterPath outside;
    outside.addRoundedRect(QRectF(0, 0, width(), height()), 12, 12);
    QPainterPath frame;
    frame.addRoundedRect(m_frameRect, 12, 12);
    painter.setPen(Qt::NoPen);
    painter.setOpacity(0.5);
    painter.fillPath(outside.subtracted(frame), Qt::black);
    painter.setOpacity(1.0);
    painter.setPen(QPen(QColor(QStringLiteral("#23D0D8")), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(m_frameRect, 12, 12);
    painter.end();
    QFrame::paintEvent(event);
}

void AerialView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_lastPoint = event->pos();
    event->accept();
}

void AerialView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint c = event->pos();
    if ((event->buttons() & Qt::LeftButton) && parentWidget()) {
        const int rx = parentWidget()->width() / width();
        const int ry = parentWidget()->height() / height();
        emit sig_aerialViewMove(int(float(m_lastPoint.x() - c.x()) * rx), int(float(m_lastPoint.y() - c.y()) * ry));
    }
    m_lastPoint = c;
    QFrame::mouseMoveEvent(event);
}

void AerialView::mouseReleaseEvent(QMouseEvent* event)
{
    m_lastPoint = event->pos();
    update();
    QFrame::mouseReleaseEvent(event);
}

void AerialView::wheelEvent(QWheelEvent* event)
{
    const int ry = parentWidget() ? parentWidget()->height() / height() : 1;
    emit sig_aerialViewMove(0, event->angleDelta().y() > 0 ? int(-20.0f * ry) : int(20.0f * ry));
    event->ignore();  // the canvas handles the same turn too
}
