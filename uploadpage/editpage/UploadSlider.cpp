#include "UploadSlider.h"

#include <QMouseEvent>
#include <QPainter>

UploadSlider::UploadSlider(QWidget* parent, Edit_Opt_Type type) : QFrame(parent), m_type(type)
{
    setFixedHeight(25);
    if (type != EDIT_OPT_UPLOAD) {
        m_left = 14;
        m_right = 24;
    }
}

void UploadSlider::setRange(float minimum, float maximum)
{
    m_max = maximum;
    m_min = minimum > maximum ? maximum : minimum;
    update();
}

QRectF UploadSlider::trackRect() const
{
    const int mid = (height() - 1) / 2;
    return QRectF(m_left, mid, width() - m_left - m_right, 4);
}

void UploadSlider::setCurValue(float value)
{
    float v = value > m_max ? m_max : value;
    v = v < m_min ? m_min : v;
    m_value = v;
    m_committed = v;
    const float track = width() - m_left - m_right;
    const float cx = (m_max == 0 || m_max == m_min) ? m_left : m_left + track * (v - m_min) / (m_max - m_min);
    const int cy = (height() - 1) / 2 + 2;
    m_handle = QPainterPath();
    m_handle.addEllipse(QRectF(cx - 10, cy - 10, 20, 20));
    update();
}

void UploadSlider::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    const QRectF track = trackRect();
    painter.setBrush(QColor(Qt::gray));
    painter.drawRoundedRect(track, 2, 2);
    const float span = m_max - m_min;
    if (span > 0) {
        painter.setBrush(QColor(QStringLiteral("#30CCD8")));
        painter.drawRoundedRect(QRectF(track.x(), track.y(), track.width() * (m_value - m_min) / span, 4), 2, 2);
    }
    const QRect handle = m_handle.boundingRect().adjusted(2, 2, -2, -2).toRect();
    const QPixmap picture(QStringLiteral(":/images/upload_page/handle.png"));
    if (!picture.isNull()) {
        painter.drawPixmap(handle, picture);
    } else {
        painter.setBrush(Qt::white);
        painter.setPen(QPen(QColor(QStringLiteral("#30CCD8")), 2));
        painter.drawEllipse(handle);
    }
    if (m_type == EDIT_OPT_UPLOAD) {
        const int mid = (height() - 1) / 2;
        painter.setBrush(QColor(QStringLiteral("#FFFFFF")));
        painter.setPen(QColor(QStringLiteral("#000000")));
        painter.drawEllipse(QRect(10, mid, 4, 4));
        painter.drawEllipse(QRect(width() - 27, mid - 4, 10, 10));
    }
}

void UploadSlider::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->pos();
    m_dragging = m_handle.boundingRect().contains(p);
    if (m_dragging) {
        m_lastX = p.x();
        m_lastY = p.y();
    }
    update();
}

void UploadSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    const QPoint p = event->pos();
    const QPainterPath shifted = m_handle.translated(p.x() - m_lastX, 0);
    const double c = shifted.boundingRect().center().x();
    if (c >= m_left && c <= width() - m_right) {
        m_handle = shifted;
        m_value = float(m_min + (m_max - m_min) * (c - m_left) / (width() - m_left - m_right));
    } else if (c < m_left) {
        m_value = m_min;
    } else {
        m_value = m_max;
    }
    emit sig_valueChanged(m_value);
    m_lastX = p.x();
    m_lastY = p.y();
    update();
}

void UploadSlider::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
    if (m_value != m_committed)
        emit sig_mouseRelease();
    m_committed = m_value;
}

void UploadSlider::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    setCurValue(m_value);
}
