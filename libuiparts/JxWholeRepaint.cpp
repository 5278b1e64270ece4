#include "JxWholeRepaint.h"

#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include <cmath>

namespace Jxen {

JxWholeRepaint::JxWholeRepaint(QWidget* widget) : QObject(widget)
{
    setObjectName(QStringLiteral("JxWholeRepaint"));
    widget->installEventFilter(this);
}

void JxWholeRepaint::install(QWidget* widget)
{
    if (widget && !isInstalled(widget))
        new JxWholeRepaint(widget);
}

bool JxWholeRepaint::isInstalled(const QWidget* widget)
{
    return widget && widget->findChild<JxWholeRepaint*>(QString(), Qt::FindDirectChildrenOnly);
}

bool JxWholeRepaint::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        auto* widget = static_cast<QWidget*>(watched);
        const qreal ratio = widget->devicePixelRatioF();
        const bool whole = std::abs(ratio - std::round(ratio)) < 1e-6;
        const QRegion painted = static_cast<QPaintEvent*>(event)->region();
        if (!whole && !QRegion(widget->rect()).subtracted(painted).isEmpty())
            widget->update();
    }
    return false;
}

}  // namespace Jxen
