#pragma once
// Lengths and viewports of SVG files as SVG defines them: lengths with units
// (px, mm, cm, in, pt, pc, em, ex, %, vw, vh, vmin, vmax) in user units at
// 96 per inch, viewBox rectangles and the viewBox-to-viewport transform that
// preserveAspectRatio asks for. Used when files are read; the model itself
// keeps plain numbers in user units.

#include <QRectF>
#include <QTransform>

#include <string>

namespace svgunits {

constexpr double kUserUnitsPerInch = 96.0;
// The font size of text that names none (CSS "medium").
constexpr double kDefaultFontSize = 16.0;

// Which side of the viewport a percentage refers to.
enum class Axis { X, Y, Other };

// The viewport percentages are taken of (the nearest svg or symbol) and the
// outermost one, which the vw, vh, vmin and vmax units refer to.
struct Viewport {
    double width = 100.0;
    double height = 100.0;
    double rootWidth = 100.0;
    double rootHeight = 100.0;
};

// The length in user units. `fontSize` (user units) is what em and ex
// refer to; a percentage of the Other axis is taken of the viewport's
// normalised diagonal. False in `ok` (and 0) when the text does not start
// with a number or names a unit that is not a length unit.
double toUserUnits(const std::wstring& text, Axis axis, const Viewport& viewport, double fontSize, bool* ok = nullptr);
// True when the text is a number followed by a unit other than "px" (a
// plain number or a px length needs no conversion).
bool hasUnit(const std::wstring& text);
// The four numbers of a viewBox; false unless width and height are positive.
bool parseViewBox(const std::wstring& text, QRectF& box);
// Maps `viewBox` onto `viewport` as preserveAspectRatio says: "none"
// stretches, otherwise a uniform scale ("meet" the smaller, "slice" the
// larger) aligned by xMin/xMid/xMax and YMin/YMid/YMax (xMidYMid by default).
QTransform viewBoxTransform(const QRectF& viewBox, const QRectF& viewport, const std::wstring& preserveAspectRatio);
// Whether preserveAspectRatio asks for "slice" (content may overflow).
bool isSlice(const std::wstring& preserveAspectRatio);
// True when the text is a number with a physical unit (mm, cm, in, pt, pc).
bool isPhysicalLength(const std::wstring& text);
// Points per user unit: the document measures in points (72 per inch).
constexpr double kPointsPerUserUnit = 72.0 / kUserUnitsPerInch;

}  // namespace svgunits
