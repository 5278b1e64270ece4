#pragma once
// Driving QML as a user does: items are found by the text they show (only
// items that are visible, with every ancestor visible and opaque enough to be
// seen), and clicked with real mouse events at their centre, on the window
// or QQuickWidget that shows them. Header only; the test links Qt Quick and
// Qt Quick Widgets.

#include <QApplication>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTest>
#include <QVariant>

#include <functional>

namespace quickui {

// Whether the item and every ancestor are visible and not transparent.
inline bool isShown(const QQuickItem* item)
{
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() <= 0.01)
            return false;
    }
    return item && item->width() > 0 && item->height() > 0;
}

// The first shown item (depth first, parents before children) that the test accepts.
inline QQuickItem* find(QQuickItem* root, const std::function<bool(QQuickItem*)>& accept)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (isShown(root) && accept(root))
        return root;
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = find(child, accept))
            return found;
    }
    return nullptr;
}

// The first shown item whose "text" is exactly `text`.
inline QQuickItem* findText(QQuickItem* root, const QString& text)
{
    return find(root, [&text](QQuickItem* item) {
        const QVariant value = item->property("text");
        return value.isValid() && value.toString() == text;
    });
}

// The same over the whole scene of a window (pop-ups included).
inline QQuickItem* findText(QQuickWindow* window, const QString& text)
{
    return window ? findText(window->contentItem(), text) : nullptr;
}

// The QQuickWidget that renders the item, or null when a window shows it.
inline QQuickWidget* widgetOf(const QQuickItem* item)
{
    if (!item || !item->window())
        return nullptr;
    const QList<QWidget*> widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        auto* quick = qobject_cast<QQuickWidget*>(widget);
        if (quick && quick->quickWindow() == item->window())
            return quick;
    }
    return nullptr;
}

// Left click at the item's centre. False when the item is not shown or its
// centre lies outside what its window or widget shows.
inline bool click(QQuickItem* item, Qt::MouseButton button = Qt::LeftButton)
{
    if (!isShown(item))
        return false;
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    if (QQuickWidget* widget = widgetOf(item)) {
        if (!widget->isVisible() || !widget->rect().contains(at))
            return false;
        QTest::mouseClick(widget, button, Qt::NoModifier, at);
        return true;
    }
    QQuickWindow* window = item->window();
    if (!window || !window->isVisible() || !QRect(QPoint(0, 0), window->size()).contains(at))
        return false;
    QTest::mouseClick(window, button, Qt::NoModifier, at);
    return true;
}

// Finds the shown item with that text under root and clicks it.
inline bool clickText(QQuickItem* root, const QString& text)
{
    return click(findText(root, text));
}

}  // namespace quickui
