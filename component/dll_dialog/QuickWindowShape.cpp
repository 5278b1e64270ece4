#include "QuickWindowShape.h"

#include "JxHelper.h"

#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QQuickWindow>
#include <QRegion>
#include <QScreen>
#include <qpa/qplatformwindow.h>

#include <cmath>

namespace QuickWindowShape {

namespace {

const char kFollowed[] = "quickWindowShapeFollowed";

// The part of the window its software renderer draws on: the whole logical
// pixels within its device pixels. At a scale that is no whole number the
// last device column or row can lie past them and keep the clear colour.
QSize drawnSize(const QQuickWindow* window)
{
    const qreal ratio = window->devicePixelRatio();
    const QPlatformWindow* platform = window->handle();
    if (!platform || std::abs(ratio - std::round(ratio)) < 1e-6)
        return window->size();
    const QSize native = platform->geometry().size();
    // As the renderer counts them.
    return QSize(int(native.width() / ratio), int(native.height() / ratio)).boundedTo(window->size());
}

void fit(QQuickWindow* window, int margin, int radius)
{
    if (Jxen::JxHelper::screenComposites()) {
        window->setMask(QRegion());
        return;
    }
    const QSize drawn = drawnSize(window);
    const QRectF card = QRectF(QPointF(0, 0), QSizeF(drawn)).adjusted(margin, margin, -margin, -margin);
    if (card.isEmpty())
        return;
    // Only the pixels the card covers whole: those its rounded edges cover
    // in part are drawn half clear and would show dark.
    window->setMask(Jxen::JxHelper::opaqueRoundedRegion(card, radius));
    // At a scale that is no whole number the logical mask reaches the
    // device pixels rounded, a pixel too far here and there along the
    // corners: the device pixels are masked as they are covered, and the
    // renderer, which places the corners' arcs to whole device pixels, is
    // given a pixel of room along them.
    const qreal ratio = window->devicePixelRatio();
    QPlatformWindow* platform = window->handle();
    if (platform && std::abs(ratio - std::round(ratio)) >= 1e-6) {
        const QRectF native(card.topLeft() * ratio, card.size() * ratio);
        platform->setMask(Jxen::JxHelper::opaqueRoundedRegion(native, radius * ratio, 1.0));
    }
}

// Fits the window again once it has its device pixels (a window is told it
// is shown before it gets them).
class SurfaceWatch : public QObject {
public:
    SurfaceWatch(QQuickWindow* window, int margin, int radius)
        : QObject(window), m_window(window), m_margin(margin), m_radius(radius)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
            fit(m_window, m_margin, m_radius);
        return false;
    }

private:
    QQuickWindow* m_window;
    int m_margin;
    int m_radius;
};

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
    QObject::connect(window, &QWindow::screenChanged, window, follow);
    new SurfaceWatch(window, margin, radius);
    fit(window, margin, radius);
}

}  // namespace QuickWindowShape
