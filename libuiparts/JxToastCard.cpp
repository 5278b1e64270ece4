#include "JxToastCard.h"

#include "JxCardPaint.h"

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
    // At a scale that is no whole number the card is drawn in the device
    // pixels the toast covers whole, so that its border shows on every side.
    JxCardPaint::paint(painter, size, 1, kRadius, QColor(QStringLiteral("#FFFFFF")), border);
}

}  // namespace JxToastCard
}  // namespace Jxen
