#pragma once
// The arc of the canvas text: the first line of a one-paragraph text bent
// onto a circle, one text outline per character. A positive curve arches the
// text over a circle below it, a negative one bows it along a circle above
// it; ±100 closes a full circle. Emoji code points are left out.
//
// A step of TextLayoutEngine::layout(), kept apart so that its geometry can
// be checked on its own. Call-local data only.

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QVector>

class QTextLayout;

namespace TextCurveLayout {

// One bent character at its straight position.
struct Piece {
    QPainterPath outline;
    double x = 0.0;  // left edge of its advance
    double baseline = 0.0;
    double advance = 0.0;
};

// Where one piece goes on the circle.
struct Placement {
    QPointF point;       // the point on the arc its anchor moves to
    double angle = 0.0;  // rotation in degrees, within [−180, 180]
    QPointF anchor;      // advance centre at the ink bottom (arch) or top (bowl)
};

struct Arc {
    double sweep = 0.0;  // radians
    double radius = 0.0;
    QPointF centre;
    double width = 0.0;             // straight text width
    QVector<Placement> placements;  // one per piece, in order
};

// The pieces of the first line of the layout (laid out from the paragraph
// with the font).
QVector<Piece> pieces(const QTextLayout& layout, const QString& paragraph, const QFont& font);

// The sweep in radians for a curve value: 0 for |curve| ≤ 0.01, 2π from
// |curve| ≥ 100.
double sweepFor(double curveValue);

// The circle and the placements of the pieces; false when the pieces cannot
// be bent (none, no sweep, no width).
bool arcFor(const QVector<Piece>& pieces, double curveValue, Arc* arc);

// The curved outline (winding fill), empty when nothing can be bent.
QPainterPath buildCurvedOutline(const QTextLayout& layout, const QString& paragraph, const QFont& font,
                                double curveValue);

}  // namespace TextCurveLayout
