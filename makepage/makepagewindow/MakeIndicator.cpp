#include "MakeIndicator.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

MakeIndicator::MakeIndicator(QWidget* parent) : QLabel(parent)
{
    setFixedSize(280, 18);
}

void MakeIndicator::setType(bool vertical)
{
    m_vertical = vertical;
    if (vertical)
        setFixedSize(18, 184);
    else
        setFixedSize(280, 18);
    update();
}

void MakeIndicator::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor colour(QStringLiteral("#2CD2DB"));
        const int w = width();
        const int h = height();
        painter.setPen(QPen(colour, 3));
        QPainterPath arrow;
        if (m_vertical) {
            painter.drawLine(QPoint(w / 2, 0), QPoint(w / 2, h - 6));
            arrow.moveTo(w - 1, h - 1);
            arrow.lineTo(0, h - 1);
            arrow.lineTo(w / 2, h - 19);
        } else {
            painter.drawLine(QPoint(0, h / 2), QPoint(w - 6, h / 2));
            arrow.moveTo(w - 1, 0);
            arrow.lineTo(w - 1, h - 1);
            arrow.lineTo(w - 19, h / 2);
        }
        arrow.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.fillPath(arrow, colour);
    }
    QLabel::paintEvent(event);
}
