#pragma once
// CSVGElementPath: the "path" element. Its outline is an owned list of path
// segments read from "d" (standard SVG order: a cubic lists its controls
// before its end point) or built by the drawing tools. It turns the segments
// into the original painter path, a sampled chain of outline points that
// gives the bounding box, and a scaled copy for pattern tiles; it answers the
// point hit test of paths and offers the segment edits of the pen, resize and
// move code.
//
// A "d" replaces the outline only while the path-changed flag is set; callers
// that want a new "d" to take effect set the flag first.

#include "SVGElement/SVGElementShape.h"
#include "SVGGlobal.h"
#include "SVGPathSeg.h"

#include <vector>

// Builds a painter path from segments: quadratics become their exact cubics,
// smooth forms reflect the previous control, arcs become cubic pieces, and a
// close leaves the pen at the subpath's start. Every point is scaled by (sx, sy)
// before it reaches the painter path. Shared by the path and image elements.
QPainterPath svgSegmentsToPainterPath(const CSVGPathSegList& segments, float sx = 1.0f, float sy = 1.0f);

// Removes the entity texts the path readers ignore in "d" (carriage return,
// line feed, tab and the malformed "&#20;"; "&#x20;" is kept).
std::wstring svgCleanPathData(const std::wstring& text);

// Hit test on a rotated rectangle (corners turned by `angle` degrees about
// `centre`), winding rule. A thin rectangle (one side above 1, the other
// below 1) is replaced by the unrotated box of `outline` widened by 10 units
// on each side across the line.
bool svgRotatedRectHit(const QRectF& rect, const QPointF& centre, qreal angle, const QPainterPath* outline,
                       const QPointF& point);

class CSVGElementPath : public CSVGElementShape {
public:
    explicit CSVGElementPath(CSVGDocument* document);
    ~CSVGElementPath() override;
    void prefetchFreedBlocks() const override;

    // A copy with the attributes and the geometry read from them.
    CSVGElement* cloneNode(bool deep) override;

    // Final: what a path does on an attribute write depends on the name
    // being "d" or not alone, which setAttributeAt tells from the index.
    void setAttribute(const std::wstring& name, const std::wstring& value, bool notify) final;
    void setAttributeAt(int index, const std::wstring& value, bool notify) final;
    // Writes "d" as standard path data of the outline the canvas shows:
    // the stored text (";" separators turned into spaces) while the outline
    // is still the one it describes, else the outline itself, which moves
    // and transforms carry without rewriting "d".
    bool Toxml(std::wstring& out, int depth) override;
    void SetTwoPrecision() override;
    void resetpatternPath(int width, int height) override;
    bool IsPtInShape(float x, int y, std::wstring& first, std::wstring& second) override;
    void resetPath() override;
    void calBBox() override;

    // True for "d" only: cleans and (while the path-changed flag is set)
    // parses it, then sets the flag when notify is true.
    bool addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify);
    // Replaces the segment list by the segments of a path-data text (noting
    // what the text holds into `notes` when given).
    void parseD(const wchar_t* text, CSVGGlobal::PathDataNotes* notes = nullptr);
    // As setAttribute(L"d", value, false) while the path is marked changed,
    // with the segments of `value` read already (by
    // global.parseSVGFontD(value), on any thread; `value` holds no entity):
    // takes them, leaving `segments` empty, and moves `value` in. `outline`
    // is the painter path svgSegmentsToPainterPath makes of `segments`
    // (made on any thread): the outline the path would build of them next
    // is taken as built.
    void adoptPathData(std::wstring&& value, CSVGPathSegList& segments, const QPainterPath& outline);

    // What the reading of "d" told of its text, while the stored "d" is the
    // text read (whole, in place): that it holds no exponent letter, that
    // it is path data without error to its end (see
    // CSVGGlobal::PathDataNotes). False when that is not known.
    bool dataHoldsNoExponentLetter() const;
    bool dataKnownWhole() const;

    // The numbers are stored directly (a design holds paths by the ten
    // thousand), the path's knowledge of its data kept.
    void storeRectNumbers(const int* indices, const float* values) override;

    // Moves the outline as CSVGElementShape::updateTransfrom does (`type`
    // is the transform's) where it is the outline "d" describes and the
    // move takes it clearly off that one: what the writer needs to know of
    // that outline is kept without a copy. False, with nothing moved, where
    // the plain move is left to do it.
    bool moveOutlineOffData(const QTransform& transform, QTransform::TransformationType type);

    std::vector<CSVGPointF> getPathpoints();
    // The "d" a file gets for this path (see Toxml).
    std::wstring writtenPathData();
    // The "d" a file gets for a path whose "d" is `d` and whose outline is
    // `shown`, where `described` is the outline of `d` (outlineOfPathData).
    static std::wstring writtenPathData(const std::wstring& d, const QPainterPath& shown,
                                        const QPainterPath& described);
    // The outline a path builds from "d" (as readPathData and resetPath
    // read and build it).
    static QPainterPath outlineOfPathData(const std::wstring& d);
    // The "d" of `outline` written in the coordinates of its stroke's
    // transform `t`, as a load reads it back (see the definition).
    static std::wstring strokeFrameData(const QPainterPath& outline, const QTransform& t);

    // ---- Curve helpers --------------------------------------------------------
    static void getBezierpoints(const CSVGPointF& p0, const CSVGPointF& p1, const CSVGPointF& p2, const CSVGPointF& p3,
                                std::vector<CSVGPointF>& points);
    static CSVGPointF GetPt(const CSVGPointF& p0, const CSVGPointF& p1, const CSVGPointF& p2, const CSVGPointF& p3,
                            float t);
    static CSVGRectF GetBezierBox(const CSVGPointF& p0, const CSVGPointF& p1, const CSVGPointF& p2,
                                  const CSVGPointF& p3);
    static std::vector<CSVGBezierPiece> arctobezier(float x0, float y0, float rx, float ry, float angle,
                                                    unsigned short largeArc, unsigned short sweep, float x, float y)
    {
        return global.arctobezier(x0, y0, rx, ry, angle, largeArc, sweep, x, y);
    }
    static double calculatevectorangle(double ux, double uy, double vx, double vy)
    {
        return global.calculatevectorangle(ux, uy, vx, vy);
    }

    // ---- Segment editing (append at the back; nothing is rebuilt) ------------
    CSVGPathSegMoveto* createSVGPathSegMoveto(float x, float y);
    CSVGPathSegLineto* createSVGPathSegLineto(float x, float y);
    CSVGPathSegCurvetoCubic* createSVGPathSegCurvetoCubic(float ctrl1X, float ctrl1Y, float ctrl2X, float ctrl2Y,
                                                          float x, float y);
    CSVGPathSegArc* createSVGPathSegArc(float r1, float r2, float angle, float x, float y);
    void createSVGPathSegClose();
    void ClosePath();
    void unClosePath();
    void changeCurvetoCubic(CSVGPathSeg* segment, float ctrl1X, float ctrl1Y, float ctrl2X, float ctrl2Y);
    void removeSeg(CSVGPathSeg* segment);
    CSVGPathSeg* getLastSeg(int n) const;
    CSVGPathSeg* getBeginSeg(int n) const;
    int GetPathSegSize() const { return static_cast<int>(m_segments.size()); }
    const CSVGPathSegList& GetPathSeg() const
    {
        shareSegments();
        return m_segments;
    }
    void clear();

    // Segment texts joined by " " (a close right after a close is left out).
    std::wstring pathToString() const;

private:
    // The "d" part of addorsetAttribute: parses `value` while the
    // path-changed flag is set, then sets the flag when notify is true.
    void readPathData(const std::wstring& value, bool notify);
    void buildPathPoints();
    // The outline is rebuilt whenever the path is marked changed, and it is
    // marked again after every rebuild, so the same segments would be
    // flattened over and over: the values the outline was last built from are
    // kept and a rebuild from equal values is skipped. Segments can be edited
    // in place through the pointers this class hands out, so the values
    // themselves are compared, not a flag.
    //
    // Keeping those values takes an allocation per path and comparing them
    // a walk over every segment at each rebuild asked for (a file read asks
    // several times per path). Until a segment changes or a pointer to one
    // leaves this class, the segments are those the outline was built from:
    // the values are kept only then, taken before the change.
    bool builtFromCurrentSegments() const;
    // resetPath, with the outline of the segments made already when `made` is given.
    void buildOutline(const QPainterPath* made);
    void rememberBuiltSegments() const;
    // Called before the segments change: keeps the values of the last build
    // if they are not kept yet.
    void keepBuiltValues() const;
    // Called before a segment pointer is handed out: from then on each build
    // keeps its values, as the segments may change where this class does not
    // see it.
    void shareSegments() const;

    // What is known of "d" holds while the attributes are at version
    // m_dataVersion: every store through this class that leaves "d" as it
    // is moves it along, any other change of the attributes ends it.
    bool dataOutlineCurrent() const { return m_dataVersion == attributesVersion(); }
    // The attributes just stored left "d" as it was (or gave the one the
    // segments were read from): what was known of "d" still holds.
    void keptPathData(bool kept)
    {
        if (kept)
            m_dataVersion = attributesVersion();
    }

    CSVGPathSegList m_segments;
    // The writer compares the outline with the one "d" describes: that one
    // is kept (while "d" stays) from the first build of the segments read
    // from "d", before anything moves or edits them.
    QPainterPath m_dataOutline;
    quint32 m_dataVersion = ~0u;
    bool m_dataOutlineKnown = false;
    // Once a move takes the outline off the one "d" describes, that one is
    // no longer kept (m_dataOutline is empty): its first point and how far
    // the first point of an outline must lie from it to differ from it are.
    bool m_dataOutlineMoved = false;
    QPointF m_dataFirstPoint;
    qreal m_dataApart = 0;
    // What the reading of the whole of "d" noted (see CSVGGlobal::PathDataNotes),
    // false when it was not read whole and in place; it holds while current.
    bool m_dataNoExponentLetter = false;
    bool m_dataWhole = false;
    mutable bool m_segmentsFromData = false;  // the segments are those read from "d", unchanged
    std::vector<CSVGPointF> m_pathPoints;
    mutable std::vector<quint32> m_builtFrom;  // kind and value bits of each segment, in order
    bool m_builtValid = false;              // m_originalPath (and m_pathPoints once made) are those of the last build
    mutable bool m_builtKept = false;       // m_builtFrom holds the values of the last build
    mutable bool m_segmentsShared = false;  // a segment pointer has left this class
};
