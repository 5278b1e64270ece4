#pragma once
// The geometry check of the end-to-end tests: the PLT text a machine
// received is read back into paths (PLTTools::getPath, the program's own
// path reader) and compared with the outlines of the design, both in
// plotter units (400 per centimetre, 40 per millimetre).
//
//   const QList<road::Outline> cut = road::decodePlt(machine.tagged->toolTexts().first());
//   QList<road::Outline> expected = road::outlinesOf(designPathInMm, "rectangle");
//   const road::GeometryReport report = road::compareOutlines(cut, expected);
//   QVERIFY2(report.ok(), qPrintable(report.text()));
//
// The comparison finds, for every expected outline, one received path whose
// bounding box lies within the tolerance (0.5 mm by default) on every side,
// and that path is closed when the outline is; a received path left over, an
// outline without its path or one matched twice is a problem. Where the job
// lands on the mat is the layout's choice: by default both sets are first
// aligned on the top-left corner of their overall bounding boxes
// (Placement::AlignCorners); Placement::AsGiven compares them as they are;
// Placement::PerGroup lets every design element move on its own (the make
// page packs the elements of a design onto its mats).
//
// Pen and knife are checked apart: each tool's text is decoded and compared
// with that tool's outlines on its own.

#include <QList>
#include <QMap>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainterPath;
struct ELEMENT_INFO;
struct STRUCT_ELEMENT_DATA;

namespace road {

// Plotter units per millimetre.
constexpr double kUnitsPerMm = 40.0;
// Canvas units (the SVG user units of the program's designs) per
// millimetre: 72 per inch.
constexpr double kCanvasUnitsPerMm = 72.0 / 25.4;

struct Outline {
    QString name;
    QPolygonF points;
    bool closed = false;
    // The design element the outline belongs to (outlinesOf's name); the
    // outlines of one element keep their places relative to each other.
    QString group;

    QRectF box() const { return points.boundingRect(); }
};

// The runs of a PLT text ("PU x,y;PD x,y;..."; "IN;", "!PG;", pressure, speed
// and other commands are skipped), one outline per pen-down run, read with
// PLTTools::getPath. A run is closed when, after leaving its start, it passes
// within closeTolerance plotter units of it again (a blade's closing overlap
// runs past the start).
QList<Outline> decodePlt(const QByteArray& plt, double closeTolerance = 20.0);

// The outlines of a painter path given in millimetres, in plotter units: one
// per subpath, closed when the subpath ends where it began.
QList<Outline> outlinesOf(const QPainterPath& pathMm, const QString& name);

// The outlines of the design as the canvas hands it to the make road
// (View_MainWindow::getMakeELementData: painter paths in canvas units), in
// plotter units: one per subpath of every leaf (a text gives one per glyph
// contour); groups are opened to their children.
QList<Outline> canvasOutlines(const QList<STRUCT_ELEMENT_DATA>& elements);

// The outlines of a mat card's elements as the make page draws them (its mat
// canvas, mat thumbnails and previews draw these parts), in plotter units:
// one per subpath of every visible part, or of every child of a flattened
// part. Named by element id, as canvasOutlines names them.
QList<Outline> matOutlines(const QMap<int, ELEMENT_INFO>& elements);

// The outlines in pieces as a person sees them on the canvas: an outline
// whose box lies within the box of another element's outline (a hole, a
// shape drawn on another) joins that element's group, so their places
// relative to each other count; shapes apart stay groups of their own.
QList<Outline> piecesOf(QList<Outline> outlines);

// AlignCorners: both sets moved so that the top-left corners of their
// overall boxes meet. AsGiven: compared as they are. PerGroup: each design
// element (Outline::group) may lie anywhere, as the mat layout places
// elements one by one, but its own outlines keep their places relative to
// each other.
// PerGroupOrQuarterTurn: as PerGroup, and a group not found as given is
// looked for turned by 90 degrees about the centre of its box (the mat
// layout turns an element that fits the mat's width only so).
enum class Placement { AlignCorners, AsGiven, PerGroup, PerGroupOrQuarterTurn };

struct GeometryReport {
    QStringList problems;
    QPointF shift;  // added to the expected outlines before comparing (plotter units)

    bool ok() const { return problems.isEmpty(); }
    QString text() const { return problems.join(QLatin1Char('\n')); }
};

GeometryReport compareOutlines(const QList<Outline>& received, const QList<Outline>& expected,
                               Placement placement = Placement::AlignCorners, double toleranceMm = 0.5);

// The bounding box of all outlines (plotter units).
QRectF boundsOf(const QList<Outline>& outlines);

// How far two sets of outlines cover the same area: the area both cover over
// the area either covers (1 when they are the same shape at the same size,
// less for a smaller copy or a hole left out), each set filled by the
// even-odd rule (a hole inside a piece is not covered), after moving
// `expected` so that the centres of the two sets' boxes meet. A
// band of toleranceMm on either side of the expected outlines is left out
// of both areas (a blade's compensation: its overcut and swivel arcs lie
// there). With quarterTurns the expected set is also tried turned by 90
// degrees either way (the mat layout's choice), and the best share counts.
// Measured on a grid of at most 1000 cells along the longer side.
double overlapShare(const QList<Outline>& received, const QList<Outline>& expected, double toleranceMm = 0,
                    bool quarterTurns = false);

// The same for two painter paths as they lie (nothing moved), each filled by
// its own fill rule: the area both cover over the area either covers, on a
// grid of at most 1000 cells along the longer side of their boxes together.
double overlapShareInPlace(const QPainterPath& received, const QPainterPath& expected);

}  // namespace road
