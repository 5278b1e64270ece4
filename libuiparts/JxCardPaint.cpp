#include "JxCardPaint.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPaintDevice>
#include <QSize>

#include <cmath>

namespace Jxen {
namespace JxCardPaint {

void paint(QPainter& painter, const QSize& size, int inset, qreal radius, const QColor& fill, const QColor& border)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const int width = int(std::floor(size.width() * ratio + 1e-6));
    const int height = int(std::floor(size.height() * ratio + 1e-6));
    const qreal line = qMax(1.0, qreal(qRound(ratio)));
    const QRectF outer(inset, inset, width - 2 * inset, height - 2 * inset);
    const QRectF inner = outer.adjusted(line, line, -line, -line);
    if (inner.isEmpty())
        return;
    const qreal corner = radius * ratio;
    QPainterPath edge;
    edge.addRoundedRect(outer, corner, corner, Qt::AbsoluteSize);
    QPainterPath body;
    body.addRoundedRect(inner, qMax(0.0, corner - line), qMax(0.0, corner - line), Qt::AbsoluteSize);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(1 / ratio, 1 / ratio);
    painter.setPen(Qt::NoPen);
    // The border's colour under the whole card, the body over it.
    painter.setBrush(border);
    painter.drawPath(edge);
    painter.setBrush(fill);
    painter.drawPath(body);
    painter.restore();
}

}  // namespace JxCardPaint
}  // namespace Jxen
