#pragma once
// Rules of the import of SVG text (SVGDocumentImport.cpp and
// SVGDocumentImportPrepare.cpp) that the read-back of the writer
// (SVGDocumentReadBack.cpp) applies to the text it reads (internal).

#include <string>
#include <vector>

class CSVGDocument;
class CSVGElement;
class CSVGElementShape;
class QPainterPath;
class QPointF;
class QRectF;
class QTransform;

namespace importstyle {

// The cut-type marker an id carries ("_ct_jc" ... ; "_ct_kh" is read as
// "_ct_yw"): the best-ranked one found anywhere in the id, else "_ct_jc"
// with `found` false. The marker is one of the texts findMarker keeps.
struct Marker {
    const std::wstring& marker;
    bool found = false;
};
Marker findMarker(const std::wstring& id);

// The cut types whose import style sets the stroke opacity itself.
bool cutTypeSetsStrokeOpacity(const std::wstring& marker);

// Whether a number lies within the single-precision range the model keeps
// coordinates in, and whether every number of a number list ("d",
// "points") does.
bool inFloatRange(double v);
bool numberListInRange(const std::wstring& text);

// An opacity as the file writes it ("0.5", "50%"), clamped to [0, 1];
// false for a text that gives none (empty, "inherit", no number), where
// the opacity is inherited.
bool opacityValue(const std::wstring& text, float& value);

// The pen of width `w` whose colour list holds a colour containing
// `stroke` (the first pen of that width decides): false when there is none.
bool penOf(float w, const std::wstring& stroke, int& groupId, int& colorId);

// Whether a stroke width the file gives is a number (0 included): one that
// is not, or none at all, is imported as SVG's initial width, 1.
bool strokeWidthGiven(const std::wstring& width);

// Whether path data starts with a move, after blanks (SVG draws no path
// whose data does not).
bool startsWithMove(const std::wstring& d);

// Whether SVG reads all of the path data: no error ends it early (blanks
// and ";" after the last complete segment aside).
bool pathDataReadWhole(const std::wstring& d);

// Whether a visibility value hides what inherits it ("none" is the
// program's own word for hidden).
bool hidesContent(const std::wstring& visibility);

// The ids of the paint servers the shapes below `e` fill or stroke with
// (inherited paint included), in the order met; definitions are not
// looked into.
void collectPaintedBy(CSVGElement* e, std::vector<std::wstring>& ids);

// The "patternTransform" (`pattern`) or "gradientTransform" a paint server
// in `units` ("patternUnits", "gradientUnits") that gives `transform`
// takes when the design it paints moves by `by` as a whole, so that it
// paints the design as before: false where it stays as it is (a gradient
// in the units of the shape's box).
bool movedPaintTransform(bool pattern, const std::wstring& units, const std::wstring& transform, const QPointF& by,
                         std::wstring& moved);

// A transform `t` given to the outline of `to` (made from, or being,
// `from`, whose box was `box` before) carried into the paint servers that
// fill and stroke it: each becomes one of its own whose "gradientTransform"
// or "patternTransform" takes `t`, beside the one it names.
void carryPaint(CSVGDocument* doc, CSVGElementShape* from, CSVGElementShape* to, const QTransform& t,
                const QRectF& box);
// The same, the box being that of `outline` as it is when asked (before
// anything is written): worked out only for a shape a server paints.
void carryPaint(CSVGDocument* doc, CSVGElementShape* from, CSVGElementShape* to, const QTransform& t,
                const QPainterPath& outline);

}  // namespace importstyle
