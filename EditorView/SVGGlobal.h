#pragma once
// The SVG model's vocabulary object. The one instance `global` holds the tag
// table (tag name <-> node type), the attribute table (attribute name <->
// attribute index, growing at run time), the style and custom attribute
// flags, the white-space table, the text scale factor and the colour-keyword
// map, and carries the number, colour, path and geometry helpers of the model.
//
// Thread safety: the attribute table may be looked up and extended from any
// thread (the GUI thread and the document's parse worker); it is guarded by a
// read-write lock. Every other table is read-only after construction.

#include "SVGMatrix.h"
#include "SVGPathSeg.h"
#include "SVGPointF.h"
#include "SVGStringHash.h"
#include "ToolPathTypes.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QReadWriteLock>
#include <QString>
#include <QTransform>

#include <array>
#include <atomic>
#include <map>
#include <string>
#include <vector>

// Attribute index: position of an attribute name in the attribute table.
// 0 "fill" to 110 "offset-preview" are fixed; later names get 111 and up on
// first use and are valid only within one run of the process.
typedef int SVGDOM_ATTR;

// One cubic Bezier piece: start, first control, second control, end.
typedef std::array<CSVGPointF, 4> CSVGBezierPiece;

// The cubic pieces of one arc, kept where they are made: an arc sweeps at
// most a full turn, which gives at most four pieces of at most 90 degrees.
struct CSVGArcPieces {
    static constexpr int kMost = 4;
    CSVGBezierPiece piece[kMost];
    int count = 0;
    const CSVGBezierPiece* begin() const { return piece; }
    const CSVGBezierPiece* end() const { return piece + count; }
};

// Quadrant of b seen from a: 0 (b.x >= a.x, b.y >= a.y), 1 (left, not above),
// 2 (left and above), 3 (not left, above).
int quad(const CSVGPointF& a, const CSVGPointF& b);

class CSVGGlobal {
public:
    // Tag-name table size (node types 0 to 98) and the node type of unknown tags.
    static constexpr int kTagCount = 99;
    static constexpr unsigned short kUnknownTag = 65535;
    // Number of attribute names fixed at start-up.
    static constexpr int kFixedAttrCount = 111;

    CSVGGlobal();
    ~CSVGGlobal();
    CSVGGlobal(const CSVGGlobal&) = delete;
    CSVGGlobal& operator=(const CSVGGlobal&) = delete;

    // ---- Vocabulary -------------------------------------------------------
    // Node type of a tag name; 65535 for a name not in the table (exact case).
    unsigned short getIndexByTagName(const std::wstring& name) const;
    // Tag name of a node type; empty when out of range.
    std::wstring getTagNameByIndex(int index) const;
    // The table's own text of a tag name when `name` is the name of node
    // type `index`, else null; it lives as long as the vocabulary.
    const std::wstring* tagNameText(int index, const std::wstring& name) const;
    // Attribute index of a name; a new name is added with the next free index.
    int getIndexByAttrName(const std::wstring& name);
    // The same for the name of `length` characters at `name` (read in
    // place, as the readers do).
    int getIndexByAttrName(const wchar_t* name, size_t length);
    // Attribute name of an index; empty when out of range.
    std::wstring getAttrNameByIndex(int index) const;
    // Appends the name of `index` to `out` without a copy of its own;
    // false (nothing appended) for an index without a name.
    bool appendAttrNameByIndex(std::wstring& out, int index) const;
    // Current size of the attribute table.
    int getAttrCount() const;
    // True for presentation attributes (index 0 to 254 with its flag set).
    bool IsStyleAttr(int index) const { return static_cast<unsigned int>(index) < 255u && m_styleAttr[index] == 1; }
    // True when a change of the attribute must re-derive the element's
    // distortion. Looks the name up (adding a new one) like getIndexByAttrName.
    bool IsCustomAttr(const std::wstring& name);
    // White space by character code: 9, 10, 13 and 32 only.
    bool IsWhiteSpaceCode(unsigned int code) const { return code < 256 && whiteSpaceTable[code] == 1; }

    // ---- Colours (packed: red bits 0-7, green 8-15, blue 16-23, alpha 24-31)
    // Colour text of a keyword ("rgb(r,g,b)"), empty when not a keyword.
    std::wstring GetColorByWord(const std::wstring& word) const;
    // 0 none, 1 "#...", 2 "rgb...", 3 keyword or other, 4 paint reference ("url...").
    int GetColorType(const std::wstring& text) const;
    // Packed colour of a colour text; unreadable text gives opaque black,
    // "none" and a functional text without ")" give 0.
    unsigned int StrToColor(const std::wstring& text) const;
    QColor StdToQColor(const std::wstring& text) const;
    QColor StrToQColor(const QString& text) const;
    // Opaque QColor of the red, green and blue bytes (alpha ignored).
    QColor SVGColorToQ(unsigned int color) const;
    // "#RRGGBB" in upper-case hexadecimal; alpha is not written.
    std::wstring ColorToStr(unsigned int color) const;
    std::wstring QColorToStr(const QColor& color) const;
    const std::map<std::wstring, std::wstring>& colorMap() const { return m_colorMap; }

    // ---- Numbers and text -------------------------------------------------
    // Number at the start of the text with its unit applied ("2cm" 56, "1in"
    // 96, "2em" 32, "50%" 0.5, "12pt" 12, "1e-3" 0.001). At most three
    // decimals are read. Digits beyond the 64-bit range saturate.
    float atof_3(const std::wstring& text) const;
    // The same for the `length` characters at `text`, read in place.
    float atof_3(const wchar_t* text, size_t length) const;
    // 0 for an empty text, else atof_3 truncated toward zero (clamped to int).
    int strtoi(const std::wstring& text) const;
    // "%d" of the truncated value when it is within 0.0001 of it, else "%.2f".
    std::wstring ftostring(float value) const;
    // Writes the text of ftostring into `out`, whose room is used again.
    void ftostringInto(float value, std::wstring& out) const;
    // As ftostring with "%.4f".
    std::wstring ftostring4(float value) const;
    std::wstring itostring(int value) const;
    static bool ISSpace(wchar_t c) { return c == 9 || c == 10 || c == 13 || c == 32; }
    static bool ISDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
    // Maximal runs of characters not in the delimiter set; no empty tokens.
    std::vector<std::wstring> tokenize(const std::wstring& text, const std::wstring& delimiters) const;
    // Replaces every occurrence of `from`, never matching replaced text again.
    // An empty `from` returns the text unchanged.
    std::wstring g_replace_all_distinct(const std::wstring& text, const std::wstring& from,
                                        const std::wstring& to) const;
    // "url(#grad1)" -> "grad1", "#a" -> "a"; text without "#" and ")" unchanged.
    std::wstring UrlStringGetId(const std::wstring& text) const;
    // Local time "MMddhhmmss" followed by the process-wide counter (from 1).
    std::wstring MakeId();
    // Local time "yyyy_MM_dd_hh_mm_ss_" followed by the same counter.
    std::wstring MakeRandStr();
    // text + ` name="number"` (number written by ftostring).
    std::wstring AddAttrTextValue(const std::wstring& name, float number, const std::wstring& text) const;
    // text + ` name="value"`; the text unchanged when name or value is empty.
    std::wstring AddAttrTextValue(const std::wstring& name, const std::wstring& value, const std::wstring& text) const;
    // Decodes Base64 into the caller's buffer; bytes written, 0 on failure.
    int base64_decode(const char* input, int inputLength, unsigned char* output, int outputLength) const;
    // The bytes up to the first zero byte as UTF-8; null for a null array.
    QString GetCorrectUnicode(const QByteArray& bytes) const;
    // Any map of index to wide text (a std::map, an element's attributes).
    template <typename Map>
    QMap<int, QString> stdmapToQMap(const Map& map) const
    {
        QMap<int, QString> result;
        for (const auto& entry : map)
            result.insert(entry.first, QString::fromStdWString(entry.second));
        return result;
    }

    // ---- Path data --------------------------------------------------------
    // Reads path data into segments owned by the caller. In this dialect (the
    // project's node paths) a cubic lists its end point first.
    CSVGPathSegList parseD(const wchar_t* text) const;
    // The same reader with cubics in standard SVG order (SVG path data and
    // SVG-font glyphs); an arc's flags are single characters there, which
    // may run into each other and into the end point ("A5 5 0 01100 100").
    CSVGPathSegList parseSVGFontD(const wchar_t* text) const;
    // What a reading of path data tells of its text, noted as it is read:
    // the checks an import makes of the same text answer from it.
    struct PathDataNotes {
        // Characters read: up to the first zero.
        size_t length = 0;
        // No "e" or "E" stands in the text read (false when one may).
        bool noExponentLetter = false;
        // The text read is path data without error up to its end, blanks
        // and ";" after the last segment aside, as SVG reads it: a first
        // move, known commands each with whole groups of numbers separated
        // by blanks and at most one comma, arc flags of one digit each.
        // False also where the reading cannot tell (a "+", an exponent, a
        // character outside ASCII): such a text has to be looked at again.
        bool wholeData = false;
    };
    // How much of path data SVG reads: it draws a path up to the first error
    // in its data (a first command other than a move, an unknown command, a
    // missing or unreadable number, an arc flag other than one "0" or "1").
    struct PathDataExtent {
        // The length up to the end of the last complete segment.
        size_t valid = 0;
        // Nothing but blanks and ";" (no form feed) follows that: the
        // data is read whole.
        bool whole = false;
    };
    static PathDataExtent pathDataExtent(const std::wstring& d);
    // parseSVGFontD, noting what the text holds into `notes`.
    CSVGPathSegList parseSVGFontD(const wchar_t* text, PathDataNotes& notes) const;
    // For path data of absolute moves, lines, cubics (in standard order) and
    // closes, each with all its numbers, as the writer gives an outline:
    // the painter path svgSegmentsToPainterPath makes of the segments
    // parseSVGFontD reads, made without them. False, and `out` untouched,
    // for any other data.
    bool outlineOfPlainPathData(const std::wstring& text, QPainterPath& out) const;
    // Cleans entity texts, reads with parseD and builds a painter path.
    QPainterPath StringToPath(const std::wstring& text) const;
    QPainterPath SVGFontStringToPath(const std::wstring& text) const;
    // Painter path of a segment list (absolute segments as the readers make
    // them); quadratics become cubics with both controls on the quadratic
    // control, arcs become cubic pieces.
    QPainterPath SegListToPath(const CSVGPathSegList& segments) const;
    // Cubic pieces (at most 90 degrees each) approximating an elliptical arc
    // from (x0, y0) to (x, y). Both radii 0 or equal end points give none;
    // exactly one zero radius gives one straight piece to the end point.
    std::vector<CSVGBezierPiece> arctobezier(float x0, float y0, float rx, float ry, float angle,
                                             unsigned short largeArcFlag, unsigned short sweepFlag, float x,
                                             float y) const;
    // The same pieces, written into `pieces` (an outline built from many arcs
    // allocates nothing for them).
    void arcPieces(float x0, float y0, float rx, float ry, float angle, unsigned short largeArcFlag,
                   unsigned short sweepFlag, float x, float y, CSVGArcPieces& pieces) const;
    // Shared path text "M%1,%2;L%1,%2;C%1,%2 %3,%4 %5,%6;" with every
    // subpath ended by "Z;" (numbers in Qt's 'g' form), as UTF-8.
    std::string pathToString2(const QPainterPath& path) const;
    // The commands and numbers of that text, without the text: each number
    // is the value the tool-path library reads from it (six significant
    // digits, rounded as the text is), so that the library's outline
    // reader gets what its text reader would have read.
    CNCOutline pathToOutline(const QPainterPath& path) const;
    // "C<c1x>,<c1y> <c2x>,<c2y> <x>,<y>;" for the cubic whose first control
    // point is element `i` of `path` (elements i + 1 and i + 2 must exist);
    // numbers in QString::arg's default form.
    static QString cubicStepText(const QPainterPath& path, int i);
    // Segment texts joined by ";" (a repeated close is written once).
    std::wstring pathToString(const CSVGPathSegList& segments) const;
    // Segment path data of a painter path: "M%.2f %.2f", "L%.2f %.2f",
    // "C%.2f %.2f %.2f %.2f %.2f %.2f" (controls first), joined by ";".
    std::wstring pathToString(const QPainterPath& path) const;
    // The same text, with the segments parseSVGFontD reads from it put into
    // `segments` (owned by the caller), made from the numbers as written.
    std::wstring pathToString(const QPainterPath& path, CSVGPathSegList& segments) const;
    // Standard SVG path data of a painter path, as SVG files carry it:
    // "M", "L" and "C" (controls first) and "Z" for a subpath that ends on
    // its start point, separated by spaces, numbers with at most three
    // decimals.
    std::wstring pathToSvgData(const QPainterPath& path) const;
    // Path data as SVG files carry it: the ";" that this model's older
    // segment path data uses between segments becomes a space.
    static std::wstring standardPathData(const std::wstring& d);
    // The output of pathToString(QPainterPath) with each cubic's end point
    // moved first (the project form before SVGCommon::reparseCmdPath).
    std::wstring pathToProjectString(const std::wstring& text) const;
    // Painter path of the tool-path library's runs (integer coordinates).
    QPainterPath getPathFromCNCPath(const std::vector<CNCPath>& paths) const;

    // Segment factories; the caller owns the segment. Parse type 0.
    CSVGPathSegMoveto* createSVGPathSegMoveto(float x, float y) const;
    CSVGPathSegLineto* createSVGPathSegLineto(float x, float y) const;
    CSVGPathSegCurvetoCubic* createSVGPathSegCurvetoCubic(float ctrl1X, float ctrl1Y, float ctrl2X, float ctrl2Y,
                                                          float x, float y) const;
    // Both flags set to 1.
    CSVGPathSegArc* createSVGPathSegArc(float r1, float r2, float angle, float x, float y) const;
    CSVGPathSegClosePath* createSVGPathSegClose() const;

    // ---- Plane geometry ---------------------------------------------------
    // Direction from p1 to p2: 1 to 4 counter-clockwise from +x, 0 for p1 == p2.
    int GetQuadrant(const CSVGPointF& p1, const CSVGPointF& p2) const;
    // The point at `distance` from p1 (atFirst) or p2, perpendicular to p1-p2.
    CSVGPointF GetParaPostion(const CSVGPointF& p1, const CSVGPointF& p2, double distance, bool atFirst) const;
    void GetparallelLine(const CSVGPointF& p1, const CSVGPointF& p2, CSVGPointF& q1, CSVGPointF& q2,
                         double distance) const;
    // The point on the line at `distance` from p2 towards p1.
    CSVGPointF GetPosInLine(const CSVGPointF& p1, const CSVGPointF& p2, double distance) const;
    // Winding test by quadrants; the vertex order does not matter.
    bool PtInPolygonEx(const std::vector<CSVGPointF>& polygon, const CSVGPointF& point) const;
    bool PtInPolygonEx(const QList<CSVGPointF>& polygon, const CSVGPointF& point) const;
    // Counter-clockwise angle (radians, 0 to 2 pi) from vector a to vector b.
    double calculatevectorangle(double ax, double ay, double bx, double by) const;
    CSVGMatrix QTransformToSVGMatrix(const QTransform& transform) const;
    QTransform SVGMatrixToQTransform(const CSVGMatrix& matrix) const;
    // The transform a transform list names ("transform",
    // "patternTransform" ...); the identity for an empty text.
    QTransform transformOfText(const std::wstring& text) const;

    // ---- Tables read directly ----------------------------------------------
    // 1 for the white-space codes 9, 10, 13 and 32.
    int whiteSpaceTable[256];
    // Scale of "pt" units and of the text elements' default font size (12 x).
    float textScaleFactor = 1.0f;

private:
    void InitColor();
    void InitTagNameMap();
    void InitAttrNameMap();
    void InitStyleAttr();
    void InitCustomAttr();
    CSVGPathSegList readPathData(const wchar_t* text, bool standardCubicOrder, PathDataNotes* notes) const;

    std::map<std::wstring, std::wstring> m_colorMap;
    int m_styleAttr[256];
    int m_customAttr[256];
    CStringHash m_tagHash;
    CStringHash m_attrHash;
    std::vector<std::wstring> m_tagNames;
    std::vector<std::wstring> m_attrNames;
    mutable QReadWriteLock m_attrLock;
    std::atomic<int> m_idCounter{0};
};

extern CSVGGlobal global;

// A model text as a QString, always equal to QString::fromStdWString(text):
// texts within the basic plane are copied as they are, the empty text is one
// shared value, anything else takes Qt's conversion.
QString svgToQString(const std::wstring& text);
// Appends `text` to `out` as svgToQString converts it, without a text of its
// own in between.
void appendSvgText(QString& out, const std::wstring& text);
