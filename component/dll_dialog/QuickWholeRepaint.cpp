#include "QuickWholeRepaint.h"

#include <QObject>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <private/qquickwindow_p.h>
#include <private/qsgabstractsoftwarerenderer_p.h>

#include <cmath>

namespace QuickWholeRepaint {

namespace {

const QString kName = QStringLiteral("QuickWholeRepaint");

// Runs where the window renders, before the renderer works out what changed.
void markWholeWindow(QQuickWindow* window)
{
    const QSGRendererInterface* api = window->rendererInterface();
    if (!api || api->graphicsApi() != QSGRendererInterface::Software)
        return;
    const qreal ratio = window->effectiveDevicePixelRatio();
    if (std::abs(ratio - std::round(ratio)) < 1e-6)
        return;
    if (auto* renderer = dynamic_cast<QSGAbstractSoftwareRenderer*>(QQuickWindowPrivate::get(window)->renderer))
        renderer->markDirty();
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
}

bool isInstalled(const QQuickWindow* window)
{
    return window && window->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly);
}

}  // namespace QuickWholeRepaint
