#include "QuickWholeRepaint.h"

#include <QBackingStore>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <private/qquickwindow_p.h>
#include <private/qsgabstractsoftwarerenderer_p.h>
#include <private/qsgsoftwarerenderer_p.h>
#include <private/qsgsoftwarerenderloop_p.h>

#include <cmath>

namespace QuickWholeRepaint {

namespace {

const QString kName = QStringLiteral("QuickWholeRepaint");

// Whether the window is drawn by the software renderer at a ratio that is
// no whole number.
bool fractionalSoftware(const QQuickWindow* window)
{
    const QSGRendererInterface* api = window->rendererInterface();
    if (!api || api->graphicsApi() != QSGRendererInterface::Software)
        return false;
    const qreal ratio = window->effectiveDevicePixelRatio();
    return std::abs(ratio - std::round(ratio)) >= 1e-6;
}

// Runs where the window renders, before the renderer works out what changed.
void markWholeWindow(QQuickWindow* window)
{
    if (!fractionalSoftware(window))
        return;
    if (auto* renderer = dynamic_cast<QSGAbstractSoftwareRenderer*>(QQuickWindowPrivate::get(window)->renderer))
        renderer->markDirty();
}

// Qt does not export the type information of its software render loop: the
// undefined-behaviour sanitizer's check of the cast below would need it, and
// a library holding that check could not be loaded. The loop's class is
// checked by name instead.
#if defined(__clang__)
#define DORVIK_NO_TYPE_CHECK __attribute__((no_sanitize("vptr")))
#else
#define DORVIK_NO_TYPE_CHECK
#endif

// The window's picture, where the software render loop of the GUI thread
// draws it; null under another loop.
DORVIK_NO_TYPE_CHECK QBackingStore* backingStore(QQuickWindow* window)
{
    QSGRenderLoop* loop = QSGRenderLoop::instance();
    if (!loop || qstrcmp(loop->metaObject()->className(), "QSGSoftwareRenderLoop") != 0)
        return nullptr;
    return static_cast<QSGSoftwareRenderLoop*>(loop)->m_backingStores.value(window);
}

#undef DORVIK_NO_TYPE_CHECK

// The renderer draws the whole logical pixels within a picture's device
// pixels; a device column or row past them keeps what the picture held
// before (an earlier, larger frame, or the memory a new picture was given).
// They take the clear colour; returns the picture's logical size, or an
// empty size where nothing lies past them.
QSize clearPastScene(const QImage* picture, const QColor& clear)
{
    const qreal ratio = picture->devicePixelRatio();
    const QSize logical(int(picture->width() / ratio), int(picture->height() / ratio));
    // The device pixels the renderer reaches: those mostly within them.
    const int drawnWidth = qRound(logical.width() * ratio);
    const int drawnHeight = qRound(logical.height() * ratio);
    if (drawnWidth >= picture->width() && drawnHeight >= picture->height())
        return QSize();
    // The same pixels, addressed in device pixels.
    QImage pixels(const_cast<uchar*>(picture->constBits()), picture->width(), picture->height(),
                  picture->bytesPerLine(), picture->format());
    QPainter painter(&pixels);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(QRect(drawnWidth, 0, picture->width() - drawnWidth, picture->height()), clear);
    painter.fillRect(QRect(0, drawnHeight, picture->width(), picture->height() - drawnHeight), clear);
    return logical;
}

// Runs after the frame is drawn, before it is shown: the pixels past the
// scene take the window's clear colour.
void fillPastScene(QQuickWindow* window)
{
    if (!fractionalSoftware(window))
        return;
    QBackingStore* store = backingStore(window);
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return;
    const QSize logical = clearPastScene(static_cast<const QImage*>(device), window->color());
    if (logical.isEmpty())
        return;
    // Shown with the frame (a logical pixel more on each side covers the
    // rounding to device pixels).
    QRegion past(QRect(logical.width() - 1, 0, 2, logical.height() + 1));
    past += QRect(0, logical.height() - 1, logical.width() + 1, 2);
    store->flush(past);
}

// The same for a Qt Quick widget, whose scene is drawn into a picture of
// its own that the widget then paints: its pixels past the scene take the
// widget's clear colour (clear in a translucent widget, so what lies
// beneath shows there).
void fillWidgetPastScene(QQuickWidget* widget)
{
    QQuickWindow* window = widget->quickWindow();
    if (!window || !fractionalSoftware(window))
        return;
    auto* renderer = dynamic_cast<QSGSoftwareRenderer*>(QQuickWindowPrivate::get(window)->renderer);
    QPaintDevice* device = renderer ? renderer->currentPaintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return;
    clearPastScene(static_cast<const QImage*>(device), window->color());
}

}  // namespace

void install(QQuickWindow* window)
{
    if (!window || isInstalled(window))
        return;
    auto* watcher = new QObject(window);
    watcher->setObjectName(kName);
    QObject::connect(
        window, &QQuickWindow::beforeRendering, watcher, [window] { markWholeWindow(window); }, Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::afterRendering, watcher, [window] { fillPastScene(window); }, Qt::DirectConnection);
}

bool isInstalled(const QQuickWindow* window)
{
    return window && window->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly);
}

void install(QQuickWidget* widget)
{
    if (!widget || isInstalled(widget))
        return;
    QQuickWindow* window = widget->quickWindow();
    if (!window)
        return;
    auto* watcher = new QObject(widget);
    watcher->setObjectName(kName);
    QObject::connect(
        window, &QQuickWindow::afterRendering, watcher, [widget] { fillWidgetPastScene(widget); },
        Qt::DirectConnection);
}

bool isInstalled(const QQuickWidget* widget)
{
    return widget && widget->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly);
}

}  // namespace QuickWholeRepaint
