#include "QuickWholeRepaint.h"

#include <QBackingStore>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <private/qquickwindow_p.h>
#include <private/qsgabstractsoftwarerenderer_p.h>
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

// The window's picture, where the software render loop of the GUI thread
// draws it; null under another loop.
QBackingStore* backingStore(QQuickWindow* window)
{
    QSGRenderLoop* loop = QSGRenderLoop::instance();
    if (!loop || qstrcmp(loop->metaObject()->className(), "QSGSoftwareRenderLoop") != 0)
        return nullptr;
    return static_cast<QSGSoftwareRenderLoop*>(loop)->m_backingStores.value(window);
}

// Runs after the frame is drawn, before it is shown. The renderer draws the
// whole logical pixels within the window's device pixels; a device column
// or row past them would keep what an earlier, larger frame left there.
// They take the window's clear colour.
void fillPastScene(QQuickWindow* window)
{
    if (!fractionalSoftware(window))
        return;
    QBackingStore* store = backingStore(window);
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return;
    const auto* picture = static_cast<const QImage*>(device);
    const qreal ratio = picture->devicePixelRatio();
    const QSize logical(int(picture->width() / ratio), int(picture->height() / ratio));
    // The device pixels the renderer reaches: those mostly within them.
    const int drawnWidth = qRound(logical.width() * ratio);
    const int drawnHeight = qRound(logical.height() * ratio);
    if (drawnWidth >= picture->width() && drawnHeight >= picture->height())
        return;
    // The same pixels, addressed in device pixels.
    QImage pixels(const_cast<uchar*>(picture->constBits()), picture->width(), picture->height(),
                  picture->bytesPerLine(), picture->format());
    {
        QPainter painter(&pixels);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QColor clear = window->color();
        painter.fillRect(QRect(drawnWidth, 0, picture->width() - drawnWidth, picture->height()), clear);
        painter.fillRect(QRect(0, drawnHeight, picture->width(), picture->height() - drawnHeight), clear);
    }
    // Shown with the frame (a logical pixel more on each side covers the
    // rounding to device pixels).
    QRegion past(QRect(logical.width() - 1, 0, 2, logical.height() + 1));
    past += QRect(0, logical.height() - 1, logical.width() + 1, 2);
    store->flush(past);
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

}  // namespace QuickWholeRepaint
