#include "JxToastCard.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QSize>

#include <cmath>

namespace Jxen {
namespace JxToastCard {

QString borderColorName(Tone tone)
{
    switch (tone) {
    case Tone::Success: return QStringLiteral("#2CD2DB");
    case Tone::Failure: return QStringLiteral("#E55149");
    case Tone::Info: break;
    }
    return QStringLiteral("#2674F4");
}

QString frameStyleSheet(Tone tone)
{
    return QStringLiteral("QFrame{border: 1px solid %1; border-radius: %2px;background-color:#FFFFFF}")
        .arg(borderColorName(tone))
        .arg(kRadius);
}

void paint(QPainter& painter, const QSize& size, const QColor& border)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (std::abs(ratio - std::round(ratio)) < 1e-6) {
        painter.setBrush(QColor(QStringLiteral("#FFFFFF")));
        painter.setPen(QPen(border, 1.0));
        QPainterPath path;
        path.addRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), kRadius, kRadius, Qt::AbsoluteSize);
        painter.drawPath(path);
        return;
    }
    // At a scale that is no whole number a line of one logical pixel covers
    // two device columns in part, and none of them opaque: where the screen
    // does not composite, the window shows only the device pixels it paints
    // opaque (JxPopupSurface), and the border was left out there. The card is
    // drawn in device pixels instead, inside those the widget covers whole:
    // its straight edges fill whole device columns and rows.
    const int width = int(std::floor(size.width() * ratio + 1e-6));
    const int height = int(std::floor(size.height() * ratio + 1e-6));
    const qreal line = qMax(1.0, qreal(qRound(ratio)));
    const qreal radius = kRadius * ratio;
    const QRectF outer(1, 1, width - 2, height - 2);
    const QRectF inner = outer.adjusted(line, line, -line, -line);
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    painter.setPen(Qt::NoPen);
    QPainterPath edge;
    edge.addRoundedRect(outer, radius, radius, Qt::AbsoluteSize);
    QPainterPath body;
    body.addRoundedRect(inner, radius - line, radius - line, Qt::AbsoluteSize);
    // The border's colour under the whole card, the white body over it.
    painter.setBrush(border);
    painter.drawPath(edge);
    painter.setBrush(QColor(QStringLiteral("#FFFFFF")));
    painter.drawPath(body);
    painter.restore();
}

}  // namespace JxToastCard
}  // namespace Jxen
