#include "ImageLabel.h"

#include <QPainter>
#include <QPainterPath>

void ImageLabel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(0, 0, width(), height()), 27, 27);
        const int side = 20;
        const int columns = (width() + side - 1) / side;
        const int rows = (height() + side - 1) / side;
        const QColor grey(QStringLiteral("#E3E2E3"));
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r) {
                QPainterPath square;
                square.addRect(c * side, r * side, side, side);
                painter.setBrush((c + r) % 2 == 0 ? grey : QColor(Qt::white));
                painter.drawPath(square.intersected(clip));
            }
        }
    }
    QLabel::paintEvent(event);
}
