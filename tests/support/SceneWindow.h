#pragma once
// A shown Qt Quick window for the tests that render through the scene graph,
// the items a test puts on it, and an item whose content node a test fills.

#include "TestSupport.h"

#include <QImage>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGNode>
#include <QSignalSpy>
#include <QSize>
#include <QSizeF>

#include <memory>

namespace testsupport {

// The item of that object name in the tree below the item (the item itself
// included), searched depth first; null when there is none.
inline QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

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

// A test class whose functions share one shown scene window, `m_window`:
// shown by showWindow() (in initTestCase), gone with the test object.
class SceneWindowTest : public QObject {
public:
    ~SceneWindowTest() override { delete m_window; }

protected:
    bool showWindow(const QSize& size)
    {
        m_window = showSceneWindow(size);
        return m_window != nullptr;
    }
    QImage grab() const { return m_window->grabWindow(); }

    QQuickWindow* m_window = nullptr;
};

// An item whose content node the test fills, as the canvas items' do. Each
// scene-graph update hands fill() the content node (a new one where there
// is none, or where the test set `newNode`) and is counted; repaint() asks
// for one update and waits for it.
class SceneHost : public QQuickItem {
public:
    SceneHost() { setFlag(ItemHasContents, true); }

    bool newNode = false;  // hand fill() a new content node in the next update
    int paints = 0;
    QSGNode* content = nullptr;

    bool repaint()
    {
        const int before = paints;
        update();
        return waitUntil([&] { return paints > before; });
    }

protected:
    // `replacing`: the node takes the place of one the test had dropped.
    virtual void fill(QSGNode* root, bool replacing) = 0;

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) final
    {
        QSGNode* root = old;
        const bool replacing = old && newNode;
        if (!root || newNode) {
            root = new QSGNode;
            newNode = false;
        }
        content = root;
        fill(root, replacing);
        ++paints;
        return root;
    }
};

}  // namespace testsupport
