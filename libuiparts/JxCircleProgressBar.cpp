#include "JxCircleProgressBar.h"

#include <QApplication>
#include <QConicalGradient>
#include <QPainter>
#include <QPainterPath>

namespace Jxen {

namespace {

QPainterPath discPath(qreal radius)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), radius, radius);
    return path;
}

QPainterPath ringPath(qreal inner, qreal outer)
{
    return discPath(outer).subtracted(discPath(inner));
}

// Prepares a layer: antialiasing, origin at the centre, no pen.
void beginLayer(QPainter& painter, const QPoint& centre)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(centre);
    painter.setPen(Qt::NoPen);
}

}  // namespace

JxCircleProgressBar::JxCircleProgressBar(QWidget* parent) : QWidget(parent) {}

void JxCircleProgressBar::setCurrentProgress(int value)
{
    m_progress = qBound(0, value, 100);
    update();
}

void JxCircleProgressBar::paintEvent(QPaintEvent* event)
{
    const int radius = width() / 2;
    const QPoint centre(width() / 2, height() / 2);
    QPainter painter(this);

    // White disc.
    beginLayer(painter, centre);
    QConicalGradient white(0, 0, 0);
    white.setColorAt(0, QColor(QStringLiteral("#FFFFFF")));
    painter.setBrush(white);
    painter.drawPath(discPath(radius - 28));
    painter.restore();

    // Light outer ring.
    beginLayer(painter, centre);
    painter.fillPath(ringPath(radius - 18, radius), QColor(QStringLiteral("#61BAD4FC")));
    painter.restore();

    // Track.
    beginLayer(painter, centre);
    painter.fillPath(ringPath(radius - 30, radius - 18), QColor(QStringLiteral("#D7DAE0")));
    painter.restore();

    // Progress arc: a sector from 12 o'clock counter-clockwise, turned
    // clockwise by its own sweep so it runs clockwise on screen.
    beginLayer(painter, centre);
    const qreal sweep = m_progress / 100.0 * 360.0;
    const qreal outer = radius - 18;
    QPainterPath sector;
    sector.moveTo(0, 0);
    sector.arcTo(QRectF(-outer, -outer, 2 * outer, 2 * outer), 90, sweep);
    sector.closeSubpath();
    const QPainterPath arc = sector.subtracted(discPath(radius - 30));
    painter.rotate(sweep);
    QConicalGradient blue(0, 0, 0);
    blue.setColorAt(0, QColor(QStringLiteral("#1591F0")));
    blue.setColorAt(0.5, QColor(42, 71, 246));
    blue.setColorAt(1, QColor(QStringLiteral("#1591F0")));
    painter.fillPath(arc, blue);
    painter.restore();

    // Percentage.
    painter.setPen(QColor(QStringLiteral("#242421")));
    painter.setFont(QFont(QApplication::font().family(), 32));
    painter.drawText(QRect(centre.x() - 60, centre.y() - 25, 120, 50), Qt::AlignCenter,
                     QStringLiteral("%1%").arg(m_progress));
    painter.end();

    QWidget::paintEvent(event);
}

}  // namespace Jxen
