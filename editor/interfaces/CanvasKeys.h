#pragma once
// The keys of the design window belong to the canvas. The bars around it
// (the tool bar above, the layer panel beside it) hand a click's keyboard
// focus on to the canvas: their buttons take no focus from a click, so the
// click's focus goes to the nearest ancestor that takes it, whose focus
// proxy is the canvas (the design window, the layer panel). The arrow keys,
// Delete and the editing keys then act on the canvas after a click on a
// bar, as they did before it.

#include <QWidget>

namespace canvaskeys {

// A click on the button leaves the keys with the canvas; Tab still reaches
// the button.
inline void leaveKeysWithCanvas(QWidget* button)
{
    button->setFocusPolicy(Qt::TabFocus);
}

}  // namespace canvaskeys
