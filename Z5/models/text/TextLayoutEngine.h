#pragma once
// Text layout of the canvas text: one request gives the outline path of the
// glyphs (painted, outlined and cut), underline rectangles, the placed
// glyphs for the glyph atlas and its distance-field cache, the colour-glyph
// (emoji) clusters for the colour atlas, and the box metrics.
//
// All lengths are logical pixels of the text item. The request's font is
// already pixel-sized and carries the letter spacing; the engine applies the
// line spacing itself. Line breaks are CR LF, CR, LF, U+2028 and U+2029;
// each gives a paragraph. Text bent on an arc (curveValue beyond ±0.01, one
// paragraph) changes only `path`; glyph lists, underline and straightPath
// stay straight.
//
// Stateless and reentrant: every operation is a static function of its
// inputs. Each layout() measures itself; the process-wide log window writes
// an info line "[TextLayoutPerf] sample ..." for the first call of a window,
// for every call slower than 8 ms, and a summary "[TextLayoutPerf]
// op=layout ..." once per busy second.

#include "TextOutlinePainter.h"

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

class TextLayoutEngine {
public:
    TextLayoutEngine() = delete;

    struct LayoutRequest {
        QString text;
        QFont font;
        double layoutWidth = 1.0;    // wrap and alignment width; ≤ 0: nothing to lay out
        double layoutHeight = 0.0;   // box height for vertical alignment; ≤ 0: none
        double lineSpacing = 0.0;    // each line advances (1 + lineSpacing) × its height
        double letterSpacing = 0.0;  // read only to decide whether outlines are united
        bool underline = false;
        int alignment = 1;          // Qt::Alignment flags
        int wrapMode = 4;           // QTextOption::WrapMode, low 4 bits used
        double curveValue = 0.0;    // arc curvature −100..100
        double outlineWidth = 0.0;  // for outlineBounds
        bool alignByInkBounds = true;
        bool resolveOverlaps = true;
        bool buildPath = true;
        // Synthetic bold for a face without a bold one: the glyphs grow by
        // this many pixels in width and height (0: none); the font's letter
        // spacing is to carry the same extra advance.
        double embolden = 0.0;
    };

    struct GlyphInstance {
        QRawFont rawFont;
        quint32 glyphIndex = 0;
        QPointF position;    // origin on the baseline, layout coordinates
        QRectF bounds;       // ink rectangle, layout coordinates
        int textStart = -1;  // source range: the line, or the grapheme cluster on emoji lines
        int textLength = 0;
        double embolden = 0.0;  // the request's synthetic bold: its outline is glyphOutline(..., embolden)
    };

    struct ColorGlyphRun {
        QRawFont rawFont;
        QVector<quint32> glyphIndexes;
        QVector<QPointF> positions;
    };

    struct ColorGlyphInstance {
        QVector<ColorGlyphRun> runs;
        int textStart = 0;
        int textLength = 0;
        QRectF bounds;
    };

    struct LayoutResult {
        QPainterPath path;  // straightPath, or the curved outline starting at (0, 0)
        QPainterPath straightPath;
        QPainterPath underlinePath;
        QVector<GlyphInstance> glyphs;
        QVector<ColorGlyphInstance> colorGlyphs;
        double lineHeightPercent = 0.0;
        double layoutWidth = 0.0;
        double textHeight = 0.0;
        double naturalWidth = 0.0;
        QRectF bounds;
        QRectF outlineBounds;
        double contentHeight = 0.0;
        bool curved = false;
        bool pathBuilt = false;
    };

    // What one layout() call measured.
    struct LayoutPerfStats {
        qint64 qtextNs = 0;
        qint64 glyphRunsNs = 0;
        qint64 pathForGlyphNs = 0;
        qint64 glyphPathNs = 0;
        qint64 unionNs = 0;
        qint64 boundsNs = 0;
        qint64 curveNs = 0;
        quint32 paragraphs = 0;
        quint32 lines = 0;
        quint32 glyphRunCalls = 0;
        quint32 pathCalls = 0;
        quint32 fallbackAddText = 0;
        quint32 unionOps = 0;
        quint32 addOps = 0;
    };

    static LayoutResult layout(const LayoutRequest& request);
    // The size the text takes on one unbounded line.
    static QSizeF naturalSize(const LayoutRequest& request);
    // A layout width, from the request's on and up to maxWidth, at which the
    // request's wrapping ends no line inside a word (where the line-breaking
    // rules allow no break, or inside a run of katakana: one word, which they
    // would break anywhere): at least the widest word's width, more where a
    // line holding other text before a word would break it. A word wider
    // than maxWidth is broken at maxWidth; where no width up to maxWidth
    // keeps every word whole, the widest word's width.
    static double wholeWordsWidth(const LayoutRequest& request, double maxWidth);
    // The width of the request's widest word on one line (rounded up), the
    // least line width at which no word needs breaking.
    static double widestWordWidth(const LayoutRequest& request);
    static TextOutlinePainter::LayoutInput toOutlineLayoutInput(const LayoutRequest& request);
    static bool isEmojiCodePoint(uint codePoint);
    static bool containsEmojiLikeGlyph(const QString& text);

    // The statistics of the last layout() that finished on this thread.
    static LayoutPerfStats lastLayoutStats();
    // How many layout() calls the process has made (for diagnostics).
    static quint64 layoutsRun();
};
