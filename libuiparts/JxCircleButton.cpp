#include "JxCircleButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace Jxen {

JxCircleButton::JxCircleButton(QWidget* parent, bool clickEnabled, bool pointingHandCursor)
    : QWidget(parent), m_clickEnabled(clickEnabled), m_pointingHand(pointingHandCursor)
{
    setMouseTracking(true);
}

void JxCircleButton::setPixmap(const QString& path)
{
    m_pixmapPath = path;
    update();
}

bool JxCircleButton::isClickEnabled() const
{
    return m_clickEnabled;
}

void JxCircleButton::setClickEnabled(bool enabled)
{
    if (m_clickEnabled == enabled)
        return;
    m_clickEnabled = enabled;
    emit clickEnabledChanged(enabled);
}

bool JxCircleButton::isPointingHandCursorEnabled() const
{
    return m_pointingHand;
}

void JxCircleButton::setPointingHandCursorEnabled(bool enabled)
{
    if (m_pointingHand == enabled)
        return;
    m_pointingHand = enabled;
    if (enabled)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    emit pointingHandCursorChanged(enabled);
}

void JxCircleButton::setJxMargins(const QMargins& margins)
{
    m_margins = margins;
}

QRect JxCircleButton::innerRect() const
{
    return QRect(m_margins.left(), m_margins.top(), width() - m_margins.left() - m_margins.right(),
                 height() - m_margins.top() - m_margins.bottom());
}

bool JxCircleButton::insideCircle(const QPoint& pos) const
{
    QPainterPath circle;
    circle.addEllipse(innerRect());
    return circle.contains(pos);
}

void JxCircleButton::mousePressEvent(QMouseEvent* event)
{
    if (m_clickEnabled && insideCircle(event->pos()))
        emit clicked();
}

void JxCircleButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_clickEnabled && m_pointingHand && insideCircle(event->pos()))
        setCursor(Qt::PointingHandCursor);
    else
        setCursor(Qt::ArrowCursor);
}

void JxCircleButton::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        QPainterPath circle;
        circle.addEllipse(innerRect());
        painter.setClipPath(circle);
        const QPixmap picture(m_pixmapPath);
        if (!picture.isNull())
            painter.drawPixmap(innerRect(), picture);
    }
    QWidget::paintEvent(event);
}

}  // namespace Jxen
