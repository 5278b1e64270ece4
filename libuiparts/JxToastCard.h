#pragma once
// The card of the program's light toasts (JxToastEx and the upload pages'
// result toast): white, corner radius 16, a 1 px border in the colour of
// its tone: "#2CD2DB" for success, "#E55149" for a warning or a failure,
// "#2674F4" for information. The two toasts draw it in their own ways (a
// painted path, a frame's style sheet); this holds what they share.

#include "uiparts_global.h"

#include <QString>

class QColor;
class QPainter;
class QSize;

namespace Jxen {
namespace JxToastCard {

enum class Tone { Success, Failure, Info };

constexpr int kRadius = 16;

// "#2CD2DB", "#E55149" or "#2674F4".
UIPARTS_EXPORT QString borderColorName(Tone tone);

// The card as the style sheet of a QFrame.
UIPARTS_EXPORT QString frameStyleSheet(Tone tone);

// Paints the card over a widget of the size: antialiased, white, a pen of
// width 1.0 in the border colour, the rounded rectangle (1, 1, width − 2,
// height − 2) drawn as a path. At a scale that is no whole number the card
// is drawn in the device pixels the widget covers whole, from the second
// column and row to the last but one, its border a whole device pixel wide.
UIPARTS_EXPORT void paint(QPainter& painter, const QSize& size, const QColor& border);

}  // namespace JxToastCard
}  // namespace Jxen
