#pragma once
// CSVGElementText: the text node of the SVG model (tag "text", node type 85).
// Its outline is assembled from the glyph outlines of its children: text
// content runs and, in imported files, tspans holding runs. The text passes
// its attributes (all but the id) and its value down to the children, keeps
// the per-character glyph outlines and their distorted and bent variants,
// a small cache of its font description, the curvature of curved text with
// its base angle and guide circle, and the characters selected while it is
// edited.
//
// After its value, font or size change, callers re-run the layout with
// resetPath(true), resetMatrix(true), then the document's
// updateParentElementRect. Moves, scales and rotations map the stored
// outlines with updateTextMat; they do not lay the glyphs out again.
//
// No locks: it runs on the caller's thread (the GUI thread, or the
// document's worker when curvature is applied in bulk).

#include "SVGElement/SVGElementShape.h"
#include "SVGElement/SVGElementKindServices.h"
#include "SVGElementTextServices.h"
#include "SVGGlyphUnion.h"

#include <QChar>
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <map>
#include <string>
#include <utility>
#include <vector>

class CSVGElementTextContent;
class QPainter;

class CSVGElementText : public CSVGElementShape, public CSVGTextServices, public CSVGTextShapeServices {
public:
    explicit CSVGElementText(CSVGDocument* document);
    ~CSVGElementText() override;

    // ---- Overridden slots -------------------------------------------------------
    // Copies: the value given to the copy must not leave an extra run beside
    // the copied runs.
    CSVGElement* cloneNode(bool deep) override;
    CSVGElement* cloneNodeWithId(bool deep) override;
    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    std::wstring getNodeValue() override;
    std::wstring getBaseNodeValue() override;
    void setNodeValue(const std::wstring& value, bool notify) override;
    void resetpatternPath(int width, int height) override;
    // In a file a text is written as SVG readers place it: its characters
    // as content (not its runs), "x" and "y" at the anchor of the first line
    // on its baseline, "transform" carrying the placement the canvas shows
    // and "font-size" the size the glyphs are laid out at.
    bool Toxml(std::wstring& out, int depth) override;
    bool IsPtInShape(float x, int y, std::wstring& first, std::wstring& second) override;
    void calBBox() override;
    // ---- Added slots -------------------------------------------------------------
    virtual void setBaseValue(const std::wstring& value);
    // Lays every child out anew and rebuilds all outlines; `curved` also
    // bends the glyphs again when the text is curved.
    void resetPath(bool curved) override;
    using CSVGElementShape::resetPath;

    // ---- Attributes and values -------------------------------------------------------
    // Handles "x", "y" and "text-curvature"; false for any other name.
    bool addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify);
    std::wstring GetText();
    QList<CSVGElementTextContent*> GetTextContentArray() const;
    bool HasChildTSpan() const override;
    // True once "font-size" was set on the text itself; the 12pt a new text
    // starts with does not count.
    bool hasOwnFontSize() const { return fontSizeGiven; }
    // The point SVG places the text by, in the coordinates of its last
    // layout: "x" at the start, middle or end of the first line as
    // "text-anchor" says, "y" on the first baseline; `box` is the box of the
    // laid-out glyphs. False when no run has laid out a glyph.
    bool svgAnchor(QPointF& anchor, QRectF& box);
    // The transform a saved file gives the text: from the coordinates of
    // its layout (those of "x" and "y", where its paint lies) to the
    // canvas.
    QTransform userSpace();
    // Files written before carried the text's run beside its characters:
    // such runs are dropped and the text keeps one run holding its
    // characters. True when the file held runs of its own.
    bool takeFileRuns();
    // Whether the runs of a file are there for takeFileRuns to drop.
    bool hasFileRuns() const;
    // SVG's white-space handling of the characters: where "xml:space" (of
    // the tspan holding them, else of the text or what holds it) is not
    // "preserve", line breaks and tabs become spaces, runs of spaces one
    // (also where one run or tspan meets the next, or meets a preserved
    // space), and none is left at either end of the text; preserved
    // characters stay as they are.
    void collapseWhiteSpace();
    // Whether the text or a tspan of it keeps its blanks ("xml:space"
    // "preserve"): its runs' blanks are then taken run by run.
    bool keepsSomeBlanks();
    // keepsSomeBlanks of the text being written (its tspans ask).
    bool writtenKeepsSomeBlanks() const { return writingKeepsBlanks; }
    // Whether "xml:space" of the element or the nearest element around it
    // that gives one is "preserve".
    static bool preservesSpace(CSVGElement* element);
    // Character data read after a tspan (or another child) of the text: a
    // run of its own behind what came before; the first characters become
    // the text's value as setNodeValue makes it.
    void appendRun(const std::wstring& characters);
    // Whether character data read now follows a tspan: its leading blanks
    // then count (they part it from the tspan's characters).
    bool readsAfterTspan() const;
    // Where character data inside `element` goes while a file is read: a
    // text appends it as a run, anything else takes it as its value.
    static void takeCharacters(CSVGElement* element, const std::wstring& characters);
    // Moves the positions the tspans give themselves by (dx, dy): the
    // import moves the text's own position into its transform.
    void moveTspans(float dx, float dy);
    bool isTextBottom();
    bool isSvgFont() override;
    void ResetTextFont();

    // ---- Geometry queries -------------------------------------------------------------
    QPointF getPos() const { return QPointF(static_cast<qreal>(textX), static_cast<qreal>(textY)); }
    QPointF getTextCenter() const;
    QRectF getBoundingRect() const;

    // ---- Glyph outline stores ------------------------------------------------------------
    QList<QPainterPath> GetPaths() override;
    QMap<int, QPainterPath> GetTextPaths() const override { return textPaths; }
    void setTextPaths(const QMap<int, QPainterPath>& map) override { textPaths = map; }
    QList<QPainterPath> GetDistortPaths() override { return distortPathList; }
    void setDistortPathList(const QList<QPainterPath>& list) override;
    QList<QPainterPath> GetCurvedPaths() override { return curvedPathList; }
    void setCurvedPathList(const QList<QPainterPath>& list) override;
    QList<QPainterPath> GetBasePaths() const override;

    // ---- Child collectors and distributors --------------------------------------------------
    // Edit boxes per character index over all runs (a later run wins on the
    // same index); an ordered map, as the drawing interface takes it.
    std::map<int, CSVGRectF> getContentRectData() override;
    QMap<int, CSVGRectF> getBaseBoundingRects() const;
    void setBaseBoundingRects(const QMap<int, CSVGRectF>& map);
    QMap<int, QPainterPath> getContentPathData() const;
    QMap<int, QPainterPath> getBasePaths() const;
    void setBasePaths(const QMap<int, QPainterPath>& map);
    QMap<int, QChar> getCharValueData() const;
    void setCharValueData(const QMap<int, QChar>& map);

    // ---- Outline assembly and placement ----------------------------------------------------
    void updateMat(QTransform t, bool curved);
    void resetMatrix(bool curved) override;
    void updateTextMat(QTransform t) override;
    void updateMatForRect(QTransform t) override;
    bool runOutlines(QList<QPair<QPainterPath, CSVGElementShape*>>& out) override;
    bool decorationOutlines(QList<QPair<QPainterPath, QBrush>>& out) override;
    // A text holding tspans, straight, flat and written from left to right:
    // each run that draws as a text of its own, in the run's paint, font,
    // size, face and spacing, with the matrix that puts a text of those
    // characters alone (laid out from its own origin, placed by the box of
    // its glyphs as every text is) where the run's glyphs are now. A text
    // of characters on a path: one record without characters, which keeps
    // the text as the outline of its glyphs.
    bool runRecords(const STRUCT_ELEMENT_DATA& text, QList<STRUCT_ELEMENT_DATA>& runs) override;

    // ---- Text on a path --------------------------------------------------------------------
    // The child "textPath" whose characters follow a path, or null.
    CSVGElement* textPathChild() const;
    // Notes the transforms around the path the textPath names, as the file
    // is read (before the import folds them into drawn paths), followed by
    // `page`, the map of a page measured in physical units from its user
    // units to points: the file places the glyphs in the text's
    // coordinates, the canvas along the drawn path.
    void noteOnPathSpace(const QTransform& page = QTransform());
    // Gives the textPath the path it names as its own ("path", in the
    // text's coordinates: the path's data through its own transform), so
    // that the text follows it without the element (the definitions of a
    // material do not join the design).
    void keepOwnPath();
    // Lays the textPath's characters along the path it names: `fresh` as
    // the file places them (after a load), otherwise where `shown` (the
    // glyphs before) lay, on the path as it is now.
    void layOutOnPath(bool fresh, const QList<QPainterPath>& shown = {});
    // Lays them out as the file places them, once the import has placed
    // the paths (a load), and the runs again beside them (those after the
    // textPath go on from its end).
    void placeOnPathAsRead();
    // Notes the transform the file gives the text (in the canvas's
    // coordinates), before the import moves the text so that its runs'
    // anchor lies where the file puts it: the glyphs on the path are laid
    // out in the file's coordinates of the text, not from that anchor.
    void noteFilePlacement(const QTransform& file);
    // The glyphs on the path, as the canvas shows them.
    QList<QPainterPath> onPathGlyphs() const;
    // The "transform" the text is written with so that its characters,
    // laid along the path as the file holds it, lie where the canvas shows
    // them; false for a text not on a path. `toWritten` maps the path in
    // the text's coordinates onto the path as written (a drawn path is
    // written where the canvas shows it); `copyNeeded` tells that the
    // characters laid along the written path would not be those shown (the
    // path is scaled apart from the text), so that they follow a copy.
    bool onPathTransform(QTransform& transform, QTransform& toWritten, bool& copyNeeded);
    // The transform of the runs' glyphs from the layout (whose glyph box is
    // `box`) to where the canvas shows them.
    QTransform runsPlacement(const QRectF& box, bool alongPath);
    // The runs shown (hidden ones left out) and the map from their layout
    // to where the canvas shows them, where they can be told apart from the
    // text's outline (more than one run, neither bent nor distorted).
    bool separateRuns(QList<CSVGElementTextContent*>& runs, QTransform& map);

    // ---- Curved text ------------------------------------------------------------------------
    void setCurvature(float value) override;
    float getCurvature() const override { return curvature; }
    void syncCurveParamsFromAttr();
    void setBaseAngle(float degrees);
    float getBaseAngle() const { return baseAngle; }
    void applyCurvatureToContent(CSVGElementTextContent* content, float value, float baseAngleDegrees, bool unused);
    void resetMatrixToCurve();
    void updateMatToCurve(QTransform t);
    void setCurveGuideData(const QPointF& centre, double radius, double thetaStart, double thetaEnd, double bendDir,
                           bool unused = false);
    void clearCurveGuideData();
    void syncCurveGuideDataFromContent(CSVGElementTextContent* content);
    bool curveGuideValid() const { return guideValid; }
    QPointF curveGuideCenter() const { return guideCenter; }
    double curveGuideRadius() const { return guideRadius; }
    double curveGuideThetaStart() const { return guideThetaStart; }
    double curveGuideThetaEnd() const { return guideThetaEnd; }
    double curveGuideBendDir() const { return guideBendDir; }
    void setCurveGuideCircle(const QPointF& centre, double radius);
    void setCurveGuideCirclePath(const QPainterPath& path, const QPointF& centre, double radius);
    void clearCurveGuideCircle();
    bool hasCurveGuideCircle() const override { return guideCircleShown && !guideCirclePath.isEmpty(); }
    QPainterPath getCurveGuideCirclePath() const override { return guideCirclePath; }
    QPointF curveGuideCircleCenter() const { return guideCircleCenter; }
    double curveGuideCircleRadius() const { return guideCircleRadius; }
    void updateCurveGuideCircleMat(const QTransform& t);
    void drawCurveGuideCircle(QPainter* painter, double scale) const;
    void drawCurveGuideCircle(QPainter* painter, double scale) override
    {
        static_cast<const CSVGElementText*>(this)->drawCurveGuideCircle(painter, scale);
    }
    double curveGuideDisplayRadius() const;

    // ---- Editing ------------------------------------------------------------------------------
    int GetTextPos(float x, float y);
    QRectF getEditBoundingRect() override;
    CSVGRectF GetLeftTextBox(int index);
    // Whether the caret after the character of that index (of the box
    // GetLeftTextBox gives) stands at the box's left: the character is set
    // from right to left.
    bool caretAtLeftOf(int index);
    int GetLeftFontPixelSize();
    void updateSelectIndex(const CSVGRectF& rect) override;
    QList<int> getSelectTextIndex() override;
    void drawEditText(QPainter* painter) override;
    void drawEditSelection(QPainter* painter);

    // ---- Font cache (read-only views) ----------------------------------------------------------
    float getTextX() const { return textX; }
    float getTextY() const { return textY; }
    std::wstring getFontFamily() const { return fontFamily; }
    float getFontPixelSize() const { return fontPixelSize; }
    float getLetterSpacing() const { return letterSpacing; }
    bool isVertical() const { return vertical; }
    bool isUnderline() const { return underline; }
    bool isBold() const { return bold; }
    bool isItalic() const { return italic; }
    bool isRegular() const { return regular; }
    bool isMedium() const { return medium; }
    bool isBlack() const { return black; }
    bool isMediumItalic() const { return mediumItalic; }
    bool isBoldItalic() const { return boldItalic; }
    bool isBlackItalic() const { return blackItalic; }

private:
    // The white-space handling of a text some of whose runs keep their
    // blanks (each run with whether it does).
    void collapseWhiteSpaceByRun(const std::vector<std::pair<CSVGElement*, bool>>& runs);
    // Whether a run is hidden in a text that is not (a hidden tspan).
    bool hiddenRun(CSVGElementTextContent* run);
    // The map from the layout's coordinates (the runs' base glyphs) to the
    // canvas, where the text's glyphs are now; false when no glyph tells.
    bool layoutToCanvas(QTransform& map);
    // The element the textPath names, when it is a shape to follow.
    CSVGElement* onPathTarget() const;
    // The path data the textPath gives itself ("path"), or nothing.
    std::wstring onPathData() const;
    // The copy, told whether the original's "font-size" was its own.
    CSVGElement* keepsItsSize(CSVGElement* copy) const;
    // The outline of the path the textPath names, in the text's coordinates
    // as the file gave them (a drawn path is taken back from the canvas
    // through the transforms around it), and whether it is drawn.
    bool onPathGeometry(QPainterPath& path, bool& drawn);
    // What writePathCopy changed on the textPath: the reference it had and
    // the path data it carried, given back by restore().
    struct PathCopy {
        CSVGElement* textPath = nullptr;
        std::wstring name;
        std::wstring href;
        std::wstring data;
        void restore();
    };
    // Writes, before the text, a definition of the path its textPath
    // follows, mapped by `toText`, and names it in the textPath until the
    // text is written.
    PathCopy writePathCopy(std::wstring& out, int depth, const QTransform& toText);
    // The glyphs of the textPath's characters laid along `path`; `end`
    // receives where the text goes on after them (the end of the last
    // glyph on the path, on its baseline).
    QList<QPainterPath> glyphsAlong(const QPainterPath& path, QPointF* end = nullptr);
    // Whether runs or tspans follow the textPath: they go on from its end.
    bool runsAfterPath() const;
    // Takes one child's glyph outlines into textPaths and, for an SVG font,
    // into the original path; system-font glyphs are collected in `glyphs`
    // for one union at the end (see svgtext::GlyphUnion).
    void mergeChildPaths(CSVGElementTextContent* child, bool svgFont, QList<QPainterPath>& glyphs);
    // A new run holding the characters, behind the text's other children.
    bool addRun(const std::wstring& characters, bool notify);
    // The map from where the runs laid their glyphs out last to where the
    // canvas shows them; false when no glyph of theirs is shown.
    bool shownRunsMap(const QList<CSVGElementTextContent*>& runs, QTransform& map) const;
    // The placement sequence of resetMatrix with the given step.
    template <typename Step>
    void placeOutlines(QRectF r, Step step);
    // The share of a chunk's width its anchor moves it left by (0, 0.5, 1).
    double anchorShare();
    // "textLength" on the laid-out runs: the characters spread (or the
    // glyphs stretch too, with "lengthAdjust" "spacingAndGlyphs") so that
    // the text spans that length, anchored as before.
    void applyTextLength(const std::vector<CSVGElementTextContent*>& runs, double share);

public:
    // Spreads the laid-out runs (or stretches their glyphs too) so that
    // their advances span `length`, moved left so that `anchorX` stays at
    // `share` of it (nothing moves for a share of 0). Returns how much
    // longer the runs became.
    static double spreadToLength(const std::vector<CSVGElementTextContent*>& runs, double length, bool glyphsToo,
                                 double share, double anchorX);

private:
    // Where a chunk of the horizontal layout starts (its position before
    // the anchor's shift, on its baseline), the pen before it, and which
    // coordinates the tspan starting it gives.
    struct ChunkStart {
        QPointF at;
        QPointF penBefore;
        bool givesX = false;
        bool givesY = false;
    };
    // A vertical writing mode turns the laid-out lines downwards: each
    // chunk from its own position (a tspan's "x" starts a new column, its
    // "y" a new place in the column, the one it does not give goes on from
    // the chunk before), glyphs turned a quarter clockwise about the
    // line's central baseline, full-width (CJK) characters upright.
    void applyVerticalMode(const std::vector<CSVGElementTextContent*>& runs, const std::vector<size_t>& chunkOfRun,
                           const std::vector<ChunkStart>& chunks);
    // Lays the runs and tspans out one after another from the text's
    // position, each chunk moved left by its shift; `widths` receives the
    // width of every chunk, `chunks` where each starts, `run` and
    // `tspanDone` see each laid-out child with the index of its chunk.
    template <typename Run, typename Tspan>
    void flowChildren(const std::vector<float>& shifts, std::vector<float>* widths, std::vector<ChunkStart>* chunks,
                      Run run, Tspan tspanDone);

    float textX = 0.0f;
    float textY = 0.0f;
    std::wstring fontFamily = L"SimSun";
    bool underline = false;
    bool bold = false;
    bool italic = false;
    bool regular = false;
    bool medium = false;
    bool black = false;
    bool mediumItalic = false;
    bool boldItalic = false;
    bool blackItalic = false;
    float fontPixelSize;
    bool vertical = false;
    float letterSpacing = 0.0f;
    float curvature = 0.0f;
    float baseAngle = 0.0f;
    QList<int> selectIndexes;
    QMap<int, QPainterPath> textPaths;
    // The union of the system-font glyphs the original path was made of.
    svgtext::GlyphUnion glyphUnion;
    QTransform onPathSpace;
    QTransform onPathPlacement;
    // Where the text goes on after the glyphs on its path, as the canvas
    // shows them (set as they are laid out).
    QPointF onPathEnd;
    bool onPathEndKnown = false;
    // The glyphs on the path are laid out already: a layout of the runs
    // keeps them.
    bool onPathLaidOut = false;
    // The runs' placement: from the layout to their outlines (since the
    // last layout), and from the layout to the coordinates the text's
    // matrix maps onto the canvas (as the last placement left it; moves
    // change the matrix and the outlines alike and leave it).
    QTransform laidOutPlacement;
    QTransform layoutToMatrix;
    bool layoutToMatrixKnown = false;
    // A layout whose runs follow a textPath: the runs after it start at
    // `afterPathPen` (in the layout's coordinates), and all are placed by
    // `runsToCanvas`, which keeps them where they were beside the glyphs
    // on the path (a placement by their box would move that box with the
    // runs after the path).
    QPointF afterPathPen;
    bool afterPathKnown = false;
    QTransform runsToCanvas;
    // The text's transform is this one followed by the file's (as later
    // moves left it): what the import's anchoring added before it.
    QTransform anchorShift;
    bool writingKeepsBlanks = false;
    QList<QPainterPath> distortPathList;
    QList<QPainterPath> curvedPathList;
    bool guideCircleShown = false;
    QPointF guideCircleCenter;
    double guideCircleRadius = 0.0;
    QPainterPath guideCirclePath;
    bool guideValid = false;
    QPointF guideCenter;
    double guideRadius = 0.0;
    double guideThetaStart = 0.0;
    double guideThetaEnd = 0.0;
    double guideBendDir = 1.0;
    bool fontSizeGiven = false;
};
