#pragma once
// The small picture of a mat with its elements, drawn once for the mat card
// (160 x 170), for the move-to-mat dialog's thumbnails (113 x 120) and for
// the make page's mat thumbnails (150 x 160): mat
// body by kind, material or paper sheet, rulers, the family's feed marks,
// print-then-cut registration marks, card-mat slots and the elements in
// cut-type styles. Mat geometry stays in mat units (28.35 per cm); one
// painter transform fits it into the picture.
//
// A mat without extent (width or drawn height not positive, as a default
// record) gives the transparent picture with nothing drawn on it.

#include "ElementInfo.h"
#include "PlateData.h"

#include <QBrush>
#include <QMap>
#include <QPen>
#include <QPixmap>
#include <QRectF>
#include <QSize>

class QPainter;

namespace MatPreview {

// What differs between the card's preview and the dialog's thumbnail.
struct Style {
    QSize picture;  // 160 x 170 or 113 x 120
    float noneScaleX, noneScaleY;
    bool thumbnailRules;     // thumbnail rules: one top marker for every
                             // family, None body in the mat colour, solid
                             // hole/embossing/scoring lines, kept brushes,
                             // no contrast rule, no content rectangles
    bool gridRules = false;  // the make page's thumbnail grid: its own
                             // rulers (cm ticks, half-inch lines), an
                             // opaque Card sheet, plain 1-unit outlines on
                             // print-then-cut parts and the contrast test
                             // against the mat's second colour as stored
    static Style card() { return {QSize(160, 170), 0.875f, 0.88235295f, false}; }
    static Style thumbnail() { return {QSize(113, 120), 0.8230088f, 0.8333333f, true}; }
    static Style grid() { return {QSize(150, 160), 0.8666666746139526f, 0.875f, false, true}; }
};

struct Input {
    STRUCT_BASE_PLATE_DATA plate;
    STRUCT_ADAPTER_SIZES_DATA size;
    STRUCT_PAPER_DATA paper;
    bool printThenCut = false;
    QMap<int, ELEMENT_INFO> elements;
    QPixmap platePixmap;  // artwork of a Card mat
    qreal opacity = 1.0;
    qreal fourFrameX = 0;  // x of a four-card frame, mat units before the fit
    // Device pixels per picture pixel: the ratio of the screen the picture
    // shows on, so that it stays sharp at a scale of 2 (its size, and what
    // is drawn where, stay those of the style).
    qreal pixelRatio = 1.0;
};

// Content rectangles found while drawing (the card keeps them).
struct Output {
    bool hasContentRect = false;
    QRectF contentRect;
    QMap<int, QList<QRectF>> slotContentRects;
};

// The input of a mat shown on a button of the given width (a four-card mat
// is centred on the button's middle column).
Input inputFor(const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_ADAPTER_SIZES_DATA& size,
               const STRUCT_PAPER_DATA& paper, bool printThenCut, const QMap<int, ELEMENT_INFO>& elements,
               const QPixmap& platePixmap, int buttonWidth);

QPixmap draw(const Input& input, const Style& style, Output* output = nullptr);

// The path of a Card mat's artwork for the current family, unit and mat
// size (empty on K7 machines and for other kinds).
QString cardArtworkPath(const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_ADAPTER_SIZES_DATA& size);
// The picture of that path (null when there is none); `current` for mats
// that are not Card mats, which keep the artwork they had.
QPixmap cardArtwork(const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_ADAPTER_SIZES_DATA& size, const QPixmap& current);

// The print style of a print-then-cut part: a text in a single-line SVG
// font draws 1-unit outlines in its fill colour; a former guide part fills
// with #494949; a former pen part takes its stroke width and colour without
// fill; any other keeps its pen and brush.
void applyPrintStyle(const PATH_INFO& part, QPen& pen, QBrush& brush);

// The pen and brush of a part by its cut type: pen and foil parts and the
// lines (hole, embossing, scoring: dashed; sunken, sculpture) draw no fill,
// guides are grey dashes, print-then-cut parts take their print style. A
// thumbnail draws the lines solid and the guides filled, and a
// print-then-cut part there keeps only its fill (a former pen part only its
// stroke); a text in a single-line SVG font keeps its outline.
void applyCutTypeStyle(const PATH_INFO& part, bool thumbnail, QPen& pen, QBrush& brush);

// The mat's colour texts as colours ("#404040" for an empty text, "#" added,
// alpha from the mat's colour opacity).
QColor bodyColor(const STRUCT_BASE_PLATE_DATA& plate);
QColor secondColor(const STRUCT_BASE_PLATE_DATA& plate);

// Calls fn for every part that is drawn: parts with their drawn flag of
// visible elements, the sub-parts of a flattened group in its place
// (fn's second argument is the group part, or the part itself).
void forEachDrawnPart(const QMap<int, ELEMENT_INFO>& elements,
                      const std::function<void(const PATH_INFO&, const PATH_INFO&)>& fn);

}  // namespace MatPreview
