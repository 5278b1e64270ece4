#pragma once
// Outlined text drawn with QPainter: a round-joined stroke of the outline
// colour around every glyph contour, then the fill colour inside the glyphs
// or, without a fill colour, a transparent interior punched out of the
// stroke. The same drawing goes onto any painter, into one image, into a
// grid of raster tiles; the glyph outline also becomes tiles of a distance
// field (red = distance outside the ink in pixels, blue = coverage) for the
// outline material of the canvas text.
//
// All coordinates are the glyph path's own (logical pixels of the text
// item). An outline width of 0 or less means there is no outlined text: the
// painting and raster operations draw nothing and return false (the
// underline bars of paint() of a LayoutInput are still drawn). The distance
// fields depend on their spread, not on the outline width.
//
// Static operations without state; reentrant, no locks. The distance-field
// tiles run on pool workers, so they use only images, paths, fonts and
// painters on images.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QVector>

class QPainter;

class TextOutlinePainter {
public:
    TextOutlinePainter() = delete;

    // The text part of an outline request: the layout engine fills it from
    // its own request (TextLayoutEngine::toOutlineLayoutInput) and the
    // painter lays it out again. A plain value.
    struct LayoutInput {
        QString text;
        QFont font;                    // pixel-sized, letter spacing included
        double layoutWidth = 1.0;      // line width; below 1 acts as 1
        double layoutHeight = 0.0;     // box height for vertical alignment of the glyph path
        double lineSpacing = 0.0;      // extra line advance as a fraction of the line height
        int alignment = 1;             // Qt::Alignment flags, as in the layout request
        int wrapMode = 4;              // QTextOption::WrapMode, low 4 bits used
        bool resolveOverlaps = false;  // unite overlapping outlines under negative line spacing
        double embolden = 0.0;         // synthetic bold, as in the layout request
    };

    struct PaintOptions {
        QColor outlineColor = Qt::white;
        double outlineWidth = 0.0;  // band outside the glyph edge; the stroke is twice as wide
        QColor fillColor;           // invalid or fully transparent: interior cleared
        bool underline = false;     // underline bars in the fill colour (with a LayoutInput)
        bool antialias = true;      // antialiasing, text antialiasing and smooth pixmap hints
        double scale = 1.0;         // device pixels per logical pixel; below 1 acts as 1
    };

    struct RasterTile {
        QImage image;  // Format_ARGB32_Premultiplied
        QRectF rect;   // the tile's area in path coordinates
    };

    struct DistanceFieldTile {
        QImage image;  // Format_RGBA8888: R distance, G 0, B coverage, A 255
        QRectF rect;   // the tile's area in path coordinates, without its halo
    };

    // The area a stroke of the width covers around the path: the bounding
    // rectangle grown by max(width, 0) on every side; (0, 0, 0, 0) for an
    // empty path.
    static QRectF outlineBounds(const QPainterPath& path, double outlineWidth);

    // The straight, ink-aligned glyph outline of the input, vertically
    // aligned in its layoutHeight; empty for empty text or a width of 0 or
    // less.
    static QPainterPath buildGlyphPath(const LayoutInput& input);

    // The contours of a path, each as a path of its own.
    static QVector<QPainterPath> splitSubpaths(const QPainterPath& path);

    static void paint(QPainter* painter, const QPainterPath& path, const PaintOptions& options);
    // The glyph path of the input painted as above, then its underline bars.
    static void paint(QPainter* painter, const LayoutInput& input, const PaintOptions& options);

    // One image of the whole outline with a margin of
    // max(width + 1, 1.08 × width) around the path, at options.scale
    // reduced so that neither side exceeds maxDimension (0 or less: no
    // limit). outRect receives the area in path coordinates.
    static bool renderToImage(const QPainterPath& path, const PaintOptions& options, QImage* outImage, QRectF* outRect,
                              int maxDimension = 0, const LayoutInput* input = nullptr);
    static bool renderToImage(const LayoutInput& input, const PaintOptions& options, QImage* outImage, QRectF* outRect,
                              int maxDimension = 0);

    // Raster tiles of at most maxTilePixels (at least 64) on a side, row
    // major, top row first; false when any tile fails (then none is kept).
    static bool renderToTiles(const QPainterPath& path, const PaintOptions& options, QVector<RasterTile>* tiles,
                              int maxTilePixels, const LayoutInput* input = nullptr);

    // Distance-field tiles of the path (plus the input's underline bars when
    // an input with text is given) reaching min(spread × scale + 2, 254) /
    // scale beyond the ink; every tile sees the ink of a halo around it, so
    // neighbours join without seams.
    static bool renderDistanceFieldTiles(const QPainterPath& path, const LayoutInput* input, double spread,
                                         double scale, QVector<DistanceFieldTile>* tiles, int maxTilePixels);

    // The underline bars of an input, laid out from its raw text in one
    // text layout (no normalisation, no ink or vertical alignment).
    static QVector<QRectF> underlineBars(const LayoutInput& input);
};
