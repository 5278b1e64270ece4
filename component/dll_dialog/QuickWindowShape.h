#pragma once
// A QML window of its own drawn as one rounded card, possibly on a clear
// margin (the About dialog, the user menu, the account window). Where the
// screen does not composite its windows (an X11 desktop without a
// compositing manager), the clear parts come out black; there the window is
// masked to the pixels its card covers whole (device pixels, at any scale),
// at every size it takes, so it keeps its own shape without dark pixels
// along its rounded corners. On
// a screen that composites it stays as it is (a shadow may use the margin).
// At a scale that is no whole number the mask leaves out the last device
// column or row that the window's software renderer does not reach, which
// would show as a black line along its edge.
//
// GUI thread only.

class QQuickWindow;

namespace QuickWindowShape {

// Follows the window from now on (once per window): its card lies `margin`
// inside its edges, with corners of `radius`.
void keepShaped(QQuickWindow* window, int margin, int radius);

}  // namespace QuickWindowShape
