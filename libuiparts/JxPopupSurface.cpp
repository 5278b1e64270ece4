#include "JxPopupSurface.h"

#include "JxHelper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsEffect>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QVector>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <cmath>

namespace Jxen {

namespace {

const char kMasked[] = "jxPopupSurfaceMasked";
const char kEffectOff[] = "jxPopupSurfaceEffectOff";
const char kFitPending[] = "jxPopupSurfaceFitPending";

// Once the events in hand are done (the window's layout has placed what it
// paints), fit it; several requests meanwhile give one fit.
void fitSoon(QWidget* window)
{
    if (window->property(kFitPending).toBool())
        return;
    window->setProperty(kFitPending, true);
    QTimer::singleShot(0, window, [window] {
        window->setProperty(kFitPending, false);
        JxPopupSurface::fit(window);
    });
}

// Soft shadows paint the translucent margins the mask cuts away: they are
// switched off while the window is masked (a widget's effect also moves what
// the widget renders once it has been painted), and on again after.
void setShadows(QWidget* window, bool on)
{
    const QList<QWidget*> widgets = window->findChildren<QWidget*>() << window;
    for (QWidget* widget : widgets) {
        QGraphicsEffect* effect = widget->graphicsEffect();
        if (!effect)
            continue;
        if (!on && effect->isEnabled()) {
            effect->setEnabled(false);
            effect->setProperty(kEffectOff, true);
        } else if (on && effect->property(kEffectOff).toBool()) {
            effect->setEnabled(true);
            effect->setProperty(kEffectOff, false);
        }
    }
}

}  // namespace

void JxPopupSurface::install(QCoreApplication* application)
{
    static QPointer<JxPopupSurface> installed;
    if (!application || installed)
        return;
    installed = new JxPopupSurface(application);
    application->installEventFilter(installed);
}

bool JxPopupSurface::isTranslucentPopup(const QWidget* window)
{
    if (!window || !window->isWindow() || !window->testAttribute(Qt::WA_TranslucentBackground))
        return false;
    const Qt::WindowType type = window->windowType();
    // A frameless dialog is drawn the same way (a box on a clear margin).
    const bool framelessDialog = type == Qt::Dialog && window->windowFlags().testFlag(Qt::FramelessWindowHint);
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::Tool || framelessDialog;
}

QRegion JxPopupSurface::opaqueRegion(QWidget* window, qreal ratio, int minimumAlpha)
{
    if (!window || window->width() <= 0 || window->height() <= 0)
        return QRegion();
    QImage image(QSize(qRound(window->width() * ratio), qRound(window->height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // The whole window at its own place in the picture, the mask given
    // before left out (a window rendered through its mask is drawn from the
    // mask's corner).
    window->render(&image, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
    // Row by row, the runs of pixels at least half opaque; rows with the
    // same runs as the row above make one band with it, so that the window's
    // shape is a few rectangles rather than one per row (on an X server
    // without compositing, a shape of one rectangle per row showed single
    // rows missing as black lines across the menus).
    QVector<QRect> bands;
    int bandStart = 0;  // index in bands of the band the last row joined
    QVector<QRect> row;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        row.clear();
        int start = -1;
        for (int x = 0; x <= image.width(); ++x) {
            const bool opaque = x < image.width() && qAlpha(line[x]) >= minimumAlpha;
            if (opaque && start < 0) {
                start = x;
            } else if (!opaque && start >= 0) {
                row.append(QRect(start, y, x - start, 1));
                start = -1;
            }
        }
        const int previous = bands.size() - bandStart;
        bool same = previous == row.size() && !row.isEmpty() && bands.at(bandStart).bottom() == y - 1;
        for (int i = 0; same && i < row.size(); ++i)
            same = bands.at(bandStart + i).left() == row.at(i).left()
                   && bands.at(bandStart + i).width() == row.at(i).width();
        if (same) {
            for (int i = 0; i < row.size(); ++i)
                bands[bandStart + i].setBottom(y);
        } else {
            bandStart = bands.size();
            bands += row;
        }
    }
    QRegion region;
    region.setRects(bands.constData(), bands.size());
    return region;
}

void JxPopupSurface::fit(QWidget* window)
{
    if (!isTranslucentPopup(window))
        return;
    if (JxHelper::screenComposites()) {
        if (window->property(kMasked).toBool()) {
            window->clearMask();
            window->setProperty(kMasked, false);
            setShadows(window, true);
        }
        return;
    }
    setShadows(window, false);
    const qreal ratio = window->devicePixelRatioF();
    QWindow* handle = window->windowHandle();
    if (!handle || !handle->handle() || std::abs(ratio - std::round(ratio)) < 1e-6) {
        const QRegion opaque = opaqueRegion(window);
        if (opaque.isEmpty())
            return;
        window->setMask(opaque);
        window->setProperty(kMasked, true);
        return;
    }
    // At a scale that is no whole number the logical mask reaches the device
    // pixels rounded, a pixel beyond what is drawn here and there along the
    // edges: the window shows the device pixels it paints wholly opaque
    // (one its edge covers in part, drawn half clear, comes out dark). The
    // widget paints only within its own mask, in logical pixels: that mask
    // takes in every logical pixel that reaches one of those device pixels,
    // so that none of them is left unpainted (black there).
    const QRegion shown = opaqueRegion(window, ratio, 255);
    if (shown.isEmpty())
        return;
    QRegion painted;
    for (const QRect& rect : shown) {
        const QPoint topLeft(int(std::floor(rect.left() / ratio)), int(std::floor(rect.top() / ratio)));
        const QPoint end(int(std::ceil((rect.right() + 1) / ratio)), int(std::ceil((rect.bottom() + 1) / ratio)));
        painted += QRect(topLeft, end - QPoint(1, 1));
    }
    window->setMask(painted);
    window->setProperty(kMasked, true);
    handle->handle()->setMask(shown);
}

bool JxPopupSurface::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Resize || type == QEvent::LayoutRequest) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (isTranslucentPopup(widget)) {
            // At once, so that the first frame has its shape, and again
            // once the layout is done.
            if (type == QEvent::Show)
                fit(widget);
            fitSoon(widget);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace Jxen
