#pragma once
// A white or coloured card with rounded corners and a border of one pixel,
// painted in the device pixels its widget covers whole. At a scale that is
// no whole number (the 100 dpi of a virtual display, 1.04) a line of one
// logical pixel covers two device columns in part and none of them opaque;
// where the screen does not composite, a pop-up window shows only the device
// pixels it paints opaque (JxPopupSurface), and such a border was left out
// along whole edges. Drawn here, the card's straight edges fill whole device
// columns and rows at every scale.

#include "uiparts_global.h"

class QColor;
class QPainter;
class QSize;

namespace Jxen {
namespace JxCardPaint {

// Paints over a widget of `size` (logical pixels) a card `inset` device
// pixels inside the device pixels the widget covers whole: its border in
// `border`, as many device pixels wide as the scale rounded (one at least),
// its body in `fill`, its outer corners of `radius` logical pixels.
UIPARTS_EXPORT void paint(QPainter& painter, const QSize& size, int inset, qreal radius, const QColor& fill,
                          const QColor& border);

}  // namespace JxCardPaint
}  // namespace Jxen
