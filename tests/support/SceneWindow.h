#pragma once
// A shown Qt Quick window for the tests that render through the scene graph,
// and the items a test puts on it.

#include "TestSupport.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QSize>
#include <QSizeF>

#include <memory>

namespace testsupport {

// A white window of the given size, shown, once its first frame is swapped;
// null (and the window gone) when no frame comes. The caller owns it.
inline QQuickWindow* showSceneWindow(const QSize& size)
{
    auto* window = new QQuickWindow;
    window->setColor(Qt::white);
    window->resize(size);
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    window->show();
    if (waitForSignal(swapped))
        return window;
    delete window;
    return nullptr;
}

// An item of the caller's type on the window's content item, of the size.
template <typename Item>
std::unique_ptr<Item> sceneItem(QQuickWindow* window, const QSizeF& size)
{
    auto item = std::make_unique<Item>();
    item->setParentItem(window->contentItem());
    item->setSize(size);
    return item;
}

}  // namespace testsupport
