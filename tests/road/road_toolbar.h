#pragma once
// The canvas tool bar as a person uses it in a window narrower than its row:
// the row is scrolled by its right arrow until a button shows whole.

#include "CanvasToolBar.h"
#include "JxPushButton.h"
#include "LineEdit.h"
#include "RoadApp.h"
#include "TestSupport.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace road {

// Whether the widget is what lies under its own centre on screen (nothing
// of the program covers it there).
inline bool shownOnTop(QWidget* widget)
{
    QWidget* top = QApplication::widgetAt(widget->mapToGlobal(widget->rect().center()));
    return top && (top == widget || widget->isAncestorOf(top));
}

// The tool bar's row scrolled by its right arrow until the button shows
// whole; true once it does.
inline bool scrollToolBarTo(CanvasToolBar* bar, QWidget* button)
{
    QWidget* viewport = bar->scrollArea()->viewport();
    auto inView = [&] {
        return viewport->rect().contains(QRect(button->mapTo(viewport, QPoint(0, 0)), button->size()));
    };
    for (int click = 0; click < 20 && !inView(); ++click) {
        QScrollBar* scroll = bar->scrollArea()->horizontalScrollBar();
        const int before = scroll->value();
        // A note of the program (say "Project saved") may lie over the arrow
        // for a while; a person waits for it to go.
        QWidget* right = bar->rightScrollButton();
        testsupport::waitUntil([right] { return shownOnTop(right); });
        if (!clickWidget(right) || !testsupport::waitUntil([&] { return scroll->value() != before; }))
            return false;
        // The arrow scrolls in ticks until its timer ends.
        testsupport::waitUntil([&] { return bar->findChildren<QTimer*>().isEmpty(); });
    }
    return inView();
}

// The number typed into a field of the tool bar, as a person does: the row
// scrolled to it, a click into it, its text replaced, Return.
inline bool typeIntoToolBarField(CanvasToolBar* bar, JxPushButton* field, const QString& number)
{
    if (!field || !field->lineEdit() || !scrollToolBarTo(bar, field)
        || !testsupport::waitUntil([field] { return field->isEnabled(); }) || !clickWidget(field->lineEdit()))
        return false;
    pressKey(Qt::Key_A, Qt::ControlModifier);
    typeText(number);
    pressKey(Qt::Key_Return);
    return true;
}

}  // namespace road
