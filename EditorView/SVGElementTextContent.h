#pragma once
// CSVGElementTextContent: one run of characters of a text (tag "textcontent",
// node type 94). Its node value holds the characters; resetTextPath lays them
// out at an origin, one outline and one box per character index (1-based
// UTF-16 code units; lines break only at line feeds), with a system font
// through Qt or with an SVG font of the application's SVG font table, where
// one em is laid out as 50 units. A system font places the characters one
// by one (Latin, CJK ...); a line of a script that joins its letters or runs
// from right to left is shaped and ordered by Qt's text layout (see
// SVGElementTextShaping.h), and a character the font lacks is drawn from a
// font that has it. It also measures lines for the text anchor,
// turns the layout boxes into edit boxes, answers caret and selection hit
// tests and carries its boxes, outlines and curve guide through transforms.
//
// The text element (CSVGElementText) reads the maps below, replaces some of
// them through the setters and writes the bent outlines and the curve guide
// directly. No locks: one caller at a time, on the caller's thread.

#include <functional>
#include <initializer_list>
#include <tuple>
#include "SVGElement/SVGElementShape.h"
#include "SVGElementTextShaping.h"
#include "SVGPointF.h"
#include "SVGRectF.h"

#include <QChar>
#include <QFont>
#include <QHash>
#include <QPair>
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QSet>
#include <QTransform>

#include <string>

class CSVGElementText;
class QThread;

class CSVGElementTextContent : public CSVGElementShape {
    friend class CSVGElementText;

public:
    explicit CSVGElementTextContent(CSVGDocument* document);
    ~CSVGElementTextContent() override;

    void setNodeValue(const std::wstring& value, bool notify) override;
    // In a file a run of a text is the text's character data (in its place
    // among the text's tspans); a tspan writes the run it holds itself.
    bool Toxml(std::wstring& out, int depth) override;
    bool IsShapeInRect(const CSVGRectF& rect) override;

    // ---- Font --------------------------------------------------------------
    // Refreshes the font members from the used style; the arguments are not
    // consulted.
    void ResetTextFont(const std::wstring& text, float x, float y);
    // True when the font has a glyph for the character. The raw font is
    // built once per layout and reused while the font stays the same.
    bool doesFontSupportChar(QFont font, QChar ch);
    // The font the system-font layout uses: family, pixel size, the lines
    // of "text-decoration" (underline, overline, line-through), style and
    // weight of the first style flag set, letter spacing.
    QFont layoutFont() const;
    // The same font sized in points and without letter spacing (text boxes).
    QFont boxFont() const;
    // The lines of the run's "text-decoration" where its last layout put
    // them (each glyph's outline holds them too), for characters laid out
    // along a line.
    QPainterPath decorationOutline() const;
    // The same for the lines a "text-decoration" value names.
    QPainterPath decorationOutline(const std::wstring& lines) const;

    int GetFontPixelSize() const { return static_cast<int>(fontPixelSize); }
    CSVGPointF GetContentPos() const { return CSVGPointF(contentX, contentY); }
    int GetTextLength() const { return static_cast<int>(m_nodeValue.size()); }
    // Tabs become spaces, line feeds are dropped.
    void FormatSpaceString();

    // ---- Maps -----------------------------------------------------------------
    QMap<int, QPainterPath> GetPaths() const { return paths; }
    QMap<int, QPainterPath> getBasePaths() const { return basePaths; }
    void setBasePaths(const QMap<int, QPainterPath>& map) { basePaths = map; }
    QMap<int, CSVGRectF> getBoundingRects() const { return boundingRects; }
    QMap<int, CSVGRectF> getBaseBoundingRects() const { return baseBoundingRects; }
    void setBaseBoundingRects(const QMap<int, CSVGRectF>& map) { baseBoundingRects = map; }
    QMap<int, QChar> getCharValueData() const { return charValueData; }
    void setCharValueData(const QMap<int, QChar>& map) { charValueData = map; }
    QMap<int, QPointF> getGlyphOrigins() const { return glyphOrigins; }
    QMap<int, QPainterPath> getCurvedPaths() const { return curvedPaths; }
    QMap<int, int> getLineWidths() const { return lineWidths; }
    QMap<int, int> getLineAnchorOffsets() const { return lineAnchorOffsets; }
    // Whether the character of the index is set from right to left (its
    // box starts at its right end; the caret after it is at its left).
    bool runsRightToLeft(int index) const { return m_rightToLeft.contains(index); }

    // ---- Font members (read-only views) -------------------------------------------
    std::wstring getFontFamily() const { return fontFamily; }
    std::wstring getJsonFontId() const { return jsonFontId; }
    std::wstring getTextAnchor() const { return textAnchor; }
    float getFontPixelSizeF() const { return fontPixelSize; }
    float getLetterSpacing() const { return letterSpacing; }
    float getLeading() const { return leading; }
    bool isUnderline() const { return underline; }
    bool isBold() const { return bold; }
    bool isItalic() const { return italic; }
    bool isRegular() const { return regular; }
    bool isMedium() const { return medium; }
    bool isBlack() const { return black; }
    bool isMediumItalic() const { return mediumItalic; }
    bool isBoldItalic() const { return boldItalic; }
    bool isBlackItalic() const { return blackItalic; }
    // True when the run uses an SVG font of the application's table.
    bool usesSvgFont() const;

    // ---- Curve guide of the bent glyphs ----------------------------------------------
    bool curveGuideValid() const { return guideValid; }
    QPointF curveGuideCenter() const { return guideCenter; }
    double curveGuideRadius() const { return guideRadius; }
    double curveGuideThetaStart() const { return guideThetaStart; }
    double curveGuideThetaEnd() const { return guideThetaEnd; }
    double curveGuideBendDir() const { return guideBendDir; }

    // ---- Layout ---------------------------------------------------------------------
    // Lays the characters out with the top of the first line at (x, y).
    void resetTextPath(float x, float y);
    // The same with the first baseline at `baseline`, as SVG places text.
    void resetTextPathAtBaseline(float x, float baseline);
    // Where the text goes on after this run: the pen after its last
    // character, on its last baseline (the last layout's coordinates).
    QPointF endPen() const { return m_endPen; }
    // The right end of the run's widest line, for anchoring a chunk.
    float rightExtent() const { return m_rightExtent; }

    // ---- Anchor, edit boxes, hit tests, transforms --------------------------------------
    void CalculateTextAnchor(const std::wstring& text, QFont font);
    QMap<int, CSVGRectF> CalculateTextEditRect(QMap<int, CSVGRectF> rects);
    static CSVGRectF transformTextEditRect(const CSVGRectF& box, const QTransform& t);
    CSVGRectF GetTextBox(const std::wstring& text, float x, float y);
    CSVGRectF GetTextBox(int index);
    int GetTextBoxIndex(float x, float y);
    void updateMat(QTransform t);
    void updateMatForRect(QTransform t);
    // Moves every laid-out glyph by the transform `placeOf` gives for it
    // from its character and its box in the layout (pen x, line top,
    // advance, line height); the run's outline, boxes and pen points follow.
    void placeGlyphs(const std::function<QTransform(QChar, const QRectF&)>& placeOf);
    QList<int> updateSelectIndex(CSVGRectF sel);

private:
    QPainterPath decorationOutline(bool under, bool over, bool through) const;
    void layoutSystemFont();
    void layoutSvgFont();
    void computeAnchorOffsets();
    void resetCurveGuide();
    void refreshBox();
    // The line as Qt's text layout lays it out in the font, kept for the
    // rest of the layout (the anchor's measure and the placement take the
    // same lines).
    const svgtext::LaidOutLine& laidOutLine(const QString& text, const QFont& font);
    // A character the font lacks, drawn from a font that has it: its
    // outline from the pen at the origin and its advance without letter
    // spacing; false when no font has it.
    bool fromAnotherFont(QChar c, const QFont& glyphFont, QPainterPath* outline, qreal& advance);
    // The stretch of a "font-stretch" value for this run's family (see
    // `stretch`), and the baseline its position names (see `baselineName`).
    int stretchOfFace(const std::wstring& value) const;
    std::wstring usedBaseline();

    std::wstring fontFamily = L"SimSun";
    std::wstring jsonFontId;
    std::wstring textAnchor = L"start";
    bool underline = false;
    bool bold = false;
    bool italic = false;
    bool regular = false;
    bool medium = false;
    bool black = false;
    bool mediumItalic = false;
    bool boldItalic = false;
    bool blackItalic = false;
    // The light face ("Light", "LightItalic"), which has no flag above.
    bool light = false;
    bool overline = false;
    bool lineThrough = false;
    float fontPixelSize;
    float letterSpacing = 0.0f;
    float leading = 0.0f;
    // The QFont stretch of "font-stretch" where the family has a face of
    // that width (0 otherwise: drawn at its normal width, as renderers
    // that pick faces by width draw it).
    int stretch = 0;
    // The baseline "y" names ("dominant-baseline", or "alignment-baseline"
    // of the tspan holding the run); empty for the alphabetic one.
    std::wstring baselineName;
    float contentX = 0.0f;
    float contentY = 0.0f;
    QMap<int, QChar> charValueData;
    QMap<int, QPainterPath> paths;
    QMap<int, QPainterPath> basePaths;
    QMap<int, CSVGRectF> boundingRects;
    QMap<int, CSVGRectF> baseBoundingRects;
    QMap<int, int> lineWidths;
    QMap<int, int> lineAnchorOffsets;
    bool guideValid = false;
    QPointF guideCenter;
    double guideRadius = 0.0;
    double guideThetaStart = 0.0;
    double guideThetaEnd = 0.0;
    double guideBendDir = 1.0;
    QMap<int, QPointF> glyphOrigins;
    // The indices of the characters set from right to left.
    QSet<int> m_rightToLeft;
    // The lines laid out by the text layout in this layout (see laidOutLine).
    QHash<QPair<QFont, QString>, svgtext::LaidOutLine> m_laidOutLines;
    QMap<int, QPainterPath> curvedPaths;

    QPointF m_endPen;
    float m_rightExtent = 0.0f;

    // Raw font of the current layout (see doesFontSupportChar), and the
    // thread it was made on: its font engine is that thread's.
    QRawFont m_rawFont;
    QThread* m_rawFontThread = nullptr;
    QFont m_rawFontSource;
    bool m_rawFontReady = false;
    bool m_rawFontWarned = false;
};

namespace svgtext {
// Largest font size taken from a "font-size" (document units); larger sizes,
// which no design uses, are held at it so that every size converts to the
// integers of QFont.
constexpr float kMaxFontSize = 10000.0f;
// "font-size" rule shared by the text classes: a value with "pt" from its
// second character on is in points (every "pt" removed, times the point
// factor); otherwise every "px" is removed. The size is held within 0 and
// kMaxFontSize. False for an empty value or one that is not a number.
bool parseFontSize(const std::wstring& value, float& size);
// Attribute index of a style name in the global table.
int attrIndex(const wchar_t* name);
// A "writing-mode" that lays text out top to bottom ("tb", "tb-rl",
// "vertical-rl", "vertical-lr"; a single line is placed alike in all).
bool isVerticalMode(const std::wstring& mode);
// Characters a vertical line sets upright (CJK ideographs, kana, hangul,
// full-width forms); the others are turned with the line.
bool uprightInVerticalText(QChar c);
// The face flags of a "font-style" value, compared without case: bold,
// italic, regular, medium, black, medium italic, bold italic, black italic;
// at most one is set.
std::tuple<bool, bool, bool, bool, bool, bool, bool, bool> faceFlags(const std::wstring& fontStyle);
// Whether a "font-size" is one relative to the parent's ("%", "em",
// "larger", "smaller"), and by what factor.
bool relativeFontSize(const std::wstring& value, double& factor);
// Whether a "font-style" value of the model names the light face ("Light",
// "LightItalic"), and whether that one is slanted.
bool isLightFace(const std::wstring& fontStyle, bool* italic = nullptr);
// The face name of the model ("Regular", "Bold", "Italic", "Medium",
// "Black", "Light", "BoldItalic" ...) for SVG's "font-weight" and
// "font-style": bold and bolder or 600 and up bold, 800 and up black, 500
// medium, 300 and below light; italic and oblique italic.
std::wstring faceOfSvg(const std::wstring& fontWeight, const std::wstring& fontStyle);
// The number of a CSS "font-weight" under a parent of weight `parent`:
// normal 400, bold 700, bolder and lighter by CSS's table, the parent's
// for none or one that is no weight.
int cssWeight(const std::wstring& fontWeight, int parent);
// SVG's "font-weight" and "font-style" for a face name of the model, as
// attribute overrides of a file (an empty value leaves the attribute out).
// Under a `parent` that gives a weight or a slant of its own, a regular or
// upright face writes "normal" so that it reads back as it is.
std::vector<std::pair<std::wstring, std::wstring>> svgOfFace(const std::wstring& face, CSVGElement* parent = nullptr);
// The attribute a text or a tspan keeps the "font-family" list of its file
// in, after the family the import draws it in ("family|list"), while that
// list names more than the family: the internal copies of a design (undo,
// the clipboard) hold it, a saved file writes the list in its place.
extern const wchar_t* const kFileFamilyList;
// Keeps `list`, the "font-family" the file gave `e`, which is drawn in
// `family`; a list that names just that family is not kept.
void keepFileFamilyList(CSVGElement* e, const std::wstring& list, const std::wstring& family);
// The "font-family" a saved file gives `e`, as CSS writes it: its file's
// list while it is drawn in the family the import took from that list,
// else its own family, quoted where CSS needs it; empty when it names none.
std::wstring writtenFontFamily(CSVGElement* e);
// A decoration drawn under, over or through a run of a text: the lines of
// "text-decoration" and the element whose paint they are drawn in (null
// for a paint of `paint`, one the import kept of a tspan around the run).
struct DecorationLayer {
    std::wstring lines;
    CSVGElementShape* naming = nullptr;
    std::wstring paint;
};
// The decorations of a run drawn in other paints than its own, outermost
// first: the text's, those of the tspans the run was read in; with one of
// those, the run's own last. None for a run outside a text.
std::vector<DecorationLayer> decorationLayers(CSVGElementTextContent* run);
// The brush of a paint the import kept for a decoration (a colour; none
// for "none" or a paint server).
QBrush decorationPaint(const std::wstring& paint);
// The union of the non-empty boxes of the children of the given kinds.
CSVGRectF unionOfChildBoxes(const std::vector<CSVGElement*>& children, std::initializer_list<unsigned short> kinds);
}  // namespace svgtext
