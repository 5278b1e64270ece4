#pragma once
// The canvas look of a cut type: which elements get their plain-colour fill
// and which pen outlines them. Cut types are the "ctype" codes of elements;
// "pre-ctype" is the code an element had before its last change.

#include <QBrush>
#include <QPen>
#include <QString>

namespace svgdraw {

// A plain-colour fill is painted for the base, print-then-cut and ripple
// cut types only (paint servers are painted whatever the cut type).
bool fillsPlainColour(const QString& ctype);

// The fill brush for such an element: a print-then-cut element that was a
// guide before is shown in dark grey.
QBrush plainFill(const QBrush& singleBrush, const QString& ctype, const QString& preCtype);

// The outline pen. `stylePen` is the element's own pen; `scale` the canvas
// zoom (widths given as 1 / scale stay one pixel wide on screen);
// `hasDocument` whether the element belongs to a document (the pen cut
// types divide their width only then); `svgFontText` and `fillName` serve
// print-then-cut texts in stroke fonts. Qt::NoPen when no outline is drawn.
QPen cutTypePen(const QPen& stylePen, const QString& ctype, const QString& preCtype, double scale, bool hasDocument,
                bool svgFontText = false, const QString& fillName = QString());

}  // namespace svgdraw
