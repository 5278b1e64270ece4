#pragma once
// Draws a Qt Quick window whole in each frame while it is drawn in software
// at a device pixel ratio that is no whole number (a scale of 1.25, or the
// 100 dpi of a virtual display). The software renderer repaints and shows
// only the rectangles its scene changed, in logical pixels; at such a ratio
// the device pixels along their edges can be left out and keep what was
// shown before, such as thin lines beside the buttons of the account window.
// The device column and row past the last whole logical pixel, which the
// renderer never reaches, take the window's clear colour each frame. At
// whole ratios, and where Qt Quick draws through a graphics API, frames
// stay as the renderer makes them. A Qt Quick widget drawn so draws its
// scene into a picture of its own: there the same column and row take the
// widget's clear colour each frame (clear in a translucent widget, so what
// lies beneath it shows instead of what the picture held before).

class QQuickWidget;
class QQuickWindow;

namespace QuickWholeRepaint {

// Watches the window for as long as it lives; a second call adds nothing.
void install(QQuickWindow* window);
// Whether the window is watched.
bool isInstalled(const QQuickWindow* window);
// The same for a widget.
void install(QQuickWidget* widget);
bool isInstalled(const QQuickWidget* widget);

}  // namespace QuickWholeRepaint
