#pragma once
// The frame the colour pop-ups share: a frameless tool window holding a
// white panel (the style sheet's "TOOL_MENU") with a faint shadow, and the
// white scroll area their contents scroll in.

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

namespace colorpopup {

// Makes popup a frameless, translucent tool window with the shadowed panel;
// answers the panel's layout (margins 10, 15, 10, 15 and the spacing given).
// Escape hides the pop-up while it shows, wherever the keyboard focus is (the
// pop-up is a tool window: the focus mostly stays on the canvas below it).
QVBoxLayout* buildShadowPanel(QWidget* popup, int spacing);

// A white scroll area (vertical bar as needed, none across) whose widget is
// a white frame; `layout` is the frame's layout (no margins, the spacing
// given).
struct WhiteScroll {
    QScrollArea* area = nullptr;
    QFrame* content = nullptr;
    QVBoxLayout* layout = nullptr;
};
WhiteScroll buildWhiteScroll(QWidget* parent, int spacing);

// Whether widget lies inside ancestor (ancestor itself does not count).
bool isInside(const QWidget* ancestor, const QWidget* widget);

}  // namespace colorpopup
