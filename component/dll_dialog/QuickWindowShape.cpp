#include "QuickWindowShape.h"

#include "JxHelper.h"

#include <QPainterPath>
#include <QPointer>
#include <QQuickWindow>
#include <QRegion>

namespace QuickWindowShape {

namespace {

const char kFollowed[] = "quickWindowShapeFollowed";

void fit(QQuickWindow* window, int margin, int radius)
{
    if (Jxen::JxHelper::screenComposites()) {
        window->setMask(QRegion());
        return;
    }
    const QRect card = QRect(QPoint(0, 0), window->size()).adjusted(margin, margin, -margin, -margin);
    if (card.isEmpty())
        return;
    QPainterPath path;
    path.addRoundedRect(card, radius, radius);
    window->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

}  // namespace

void keepShaped(QQuickWindow* window, int margin, int radius)
{
    if (!window || window->property(kFollowed).toBool())
        return;
    window->setProperty(kFollowed, true);
    QPointer<QQuickWindow> guarded(window);
    const auto follow = [guarded, margin, radius] {
        if (guarded)
            fit(guarded, margin, radius);
    };
    QObject::connect(window, &QWindow::visibleChanged, window, follow);
    QObject::connect(window, &QWindow::widthChanged, window, follow);
    QObject::connect(window, &QWindow::heightChanged, window, follow);
    fit(window, margin, radius);
}

}  // namespace QuickWindowShape
