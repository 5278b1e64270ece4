#include "SVGElementPath.h"
#include "SVGPrefetch.h"

#include "SVGElementShapeKinds.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGGlobal.h"
#include "SVGMatrix.h"

#include "SVGNumbers.h"
#include "SVGTextFormat.h"

#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

CSVGPointF reflect(const CSVGPointF& end, const CSVGPointF& control)
{
    return CSVGPointF(2.0f * end.x - control.x, 2.0f * end.y - control.y);
}

// The cubic that draws exactly the quadratic from p0 over q to end.
std::pair<CSVGPointF, CSVGPointF> quadraticControls(const CSVGPointF& p0, const CSVGPointF& q, const CSVGPointF& end)
{
    return {CSVGPointF((p0.x + 2.0f * q.x) / 3.0f, (p0.y + 2.0f * q.y) / 3.0f),
            CSVGPointF((end.x + 2.0f * q.x) / 3.0f, (end.y + 2.0f * q.y) / 3.0f)};
}

bool isLineCode(unsigned short type)
{
    return type == CSVGPathSeg::PATHSEG_LINETO || type == 10 || type == 12;
}

bool isCloseCode(unsigned short type)
{
    return type == CSVGPathSeg::PATHSEG_CLOSEPATH || type == 19;
}

// One walk over a segment list with the current point, the reflection point
// and the two "last was" flags; the visitor receives straight pieces and
// cubic pieces with all controls resolved.
template <typename Visitor>
void walkSegments(const CSVGPathSegList& segments, Visitor& v)
{
    CSVGPointF C;
    CSVGPointF R;
    CSVGPointF S;  // start of the current subpath: where a close leaves the pen
    bool lastCubic = false;
    bool lastQuadratic = false;
    bool needStart = true;  // the first move-to and the first after a close set R
    for (CSVGPathSeg* seg : segments) {
        if (!seg)
            continue;
        const unsigned short type = seg->getType();
        if (type > 19 || (type % 2 == 1 && type != 19))
            continue;
        bool cubic = false;
        bool quadratic = false;
        if (type == CSVGPathSeg::PATHSEG_MOVETO) {
            auto* s = static_cast<CSVGPathSegMoveto*>(seg);
            C = CSVGPointF(s->x, s->y);
            S = C;
            if (needStart) {
                R = C;
                needStart = false;
            }
            v.moveTo(C);
        } else if (isLineCode(type)) {
            auto* s = static_cast<CSVGPathSegLineto*>(seg);
            const CSVGPointF end(s->x, s->y);
            v.lineTo(C, end);
            C = end;
        } else if (type == CSVGPathSeg::PATHSEG_CURVETO_CUBIC) {
            auto* s = static_cast<CSVGPathSegCurvetoCubic*>(seg);
            const CSVGPointF c2(s->ctrl2X, s->ctrl2Y), end(s->x, s->y);
            v.cubicTo(C, CSVGPointF(s->ctrl1X, s->ctrl1Y), c2, end);
            R = reflect(end, c2);
            C = end;
            cubic = true;
        } else if (type == CSVGPathSeg::PATHSEG_CURVETO_QUADRATIC) {
            auto* s = static_cast<CSVGPathSegCurvetoQuadratic*>(seg);
            const CSVGPointF q(s->ctrl1X, s->ctrl1Y), end(s->x, s->y);
            const auto c = quadraticControls(C, q, end);
            v.cubicTo(C, c.first, c.second, end);
            R = reflect(end, q);
            C = end;
            quadratic = true;
        } else if (type == CSVGPathSeg::PATHSEG_ARC) {
            auto* s = static_cast<CSVGPathSegArc*>(seg);
            CSVGArcPieces pieces;
            global.arcPieces(C.x, C.y, s->r1, s->r2, s->angle, s->largeArcFlag, s->sweepFlag, s->x, s->y, pieces);
            for (const CSVGBezierPiece& p : pieces)
                v.cubicTo(p[0], p[1], p[2], p[3]);
            C = CSVGPointF(s->x, s->y);
        } else if (type == CSVGPathSeg::PATHSEG_CURVETO_CUBIC_SMOOTH) {
            auto* s = static_cast<CSVGPathSegCurvetoCubicSmooth*>(seg);
            const CSVGPointF c2(s->ctrl2X, s->ctrl2Y), end(s->x, s->y);
            const CSVGPointF c1 = lastCubic ? R : C;
            v.cubicTo(C, c1, c2, end);
            R = reflect(end, c2);
            C = end;
            cubic = true;
        } else if (type == CSVGPathSeg::PATHSEG_CURVETO_QUADRATIC_SMOOTH) {
            auto* s = static_cast<CSVGPathSegCurvetoQuadraticSmooth*>(seg);
            const CSVGPointF end(s->x, s->y);
            const CSVGPointF q = lastQuadratic ? R : C;
            const auto c = quadraticControls(C, q, end);
            v.cubicTo(C, c.first, c.second, end);
            R = reflect(end, q);
            C = end;
            quadratic = true;
        } else if (isCloseCode(type)) {
            v.close(C);
            C = S;
            needStart = true;
        } else {
            continue;
        }
        lastCubic = cubic;
        lastQuadratic = quadratic;
    }
}

struct PainterPathBuilder {
    QPainterPath path;
    float sx = 1.0f;
    float sy = 1.0f;
    QPointF q(const CSVGPointF& p) const
    {
        return QPointF(static_cast<double>(p.x * sx), static_cast<double>(p.y * sy));
    }
    void moveTo(const CSVGPointF& p) { path.moveTo(q(p)); }
    void lineTo(const CSVGPointF&, const CSVGPointF& end) { path.lineTo(q(end)); }
    void cubicTo(const CSVGPointF&, const CSVGPointF& c1, const CSVGPointF& c2, const CSVGPointF& end)
    {
        path.cubicTo(q(c1), q(c2), q(end));
    }
    void close(const CSVGPointF&) { path.closeSubpath(); }
};

struct PathPointsBuilder {
    std::vector<CSVGPointF>& points;
    CSVGPointF start;
    bool open = false;
    void moveTo(const CSVGPointF& p)
    {
        if (!open) {
            start = p;
            open = true;
        }
    }
    void lineTo(const CSVGPointF& from, const CSVGPointF& end)
    {
        points.push_back(from);
        points.push_back(end);
    }
    void cubicTo(const CSVGPointF& p0, const CSVGPointF& c1, const CSVGPointF& c2, const CSVGPointF& end)
    {
        CSVGElementPath::getBezierpoints(p0, c1, c2, end, points);
    }
    void close(const CSVGPointF& current)
    {
        points.push_back(start);
        points.push_back(current);
        open = false;
    }
};

}  // namespace

QPainterPath svgSegmentsToPainterPath(const CSVGPathSegList& segments, float sx, float sy)
{
    PainterPathBuilder b;
    b.sx = sx;
    b.sy = sy;
    walkSegments(segments, b);
    return b.path;
}

std::wstring svgCleanPathData(const std::wstring& text)
{
    // Every text removed starts with "&": most path data has none.
    if (text.find(L'&') == std::wstring::npos)
        return text;
    QString q = QString::fromStdWString(text);
    q.remove(QStringLiteral("&#xD;"));
    q.remove(QStringLiteral("&#xA;"));
    q.remove(QStringLiteral("&#x9;"));
    q.remove(QStringLiteral("&#20;"));
    return q.toStdWString();
}

bool svgRotatedRectHit(const QRectF& rect, const QPointF& centre, qreal angle, const QPainterPath* outline,
                       const QPointF& point)
{
    auto turn = [&centre](qreal a) {
        QTransform t;
        t.translate(centre.x(), centre.y());
        t.rotate(a);
        t.translate(-centre.x(), -centre.y());
        return t;
    };
    const bool thin = (rect.width() > 1 && rect.height() < 1) || (rect.width() < 1 && rect.height() > 1);
    QPolygonF corners;
    if (thin && outline) {
        QPainterPath path = *outline;
        if (angle != 0)
            path = turn(-angle).map(path);
        QRectF r = path.boundingRect();
        if (r.width() > 1 && r.height() < 1)
            r = QRectF(r.left(), r.top() - 10, r.width(), r.height() + 20);
        else if (r.width() < 1 && r.height() > 1)
            r = QRectF(r.left() - 10, r.top(), r.width() + 20, r.height());
        corners << r.topLeft() << r.topRight() << r.bottomRight() << r.bottomLeft();
        if (angle != 0)
            corners = turn(angle).map(corners);
    } else {
        corners << rect.topLeft() << rect.topRight() << rect.bottomRight() << rect.bottomLeft();
        corners = turn(angle).map(corners);
    }
    corners << corners.first();
    return corners.containsPoint(point, Qt::WindingFill);
}

// ---- Element ---------------------------------------------------------------------

namespace {

// The tag name, made once: a file may hold many thousands of paths.
const std::wstring& pathTagName()
{
    static const std::wstring name(L"path");
    return name;
}

}  // namespace

CSVGElementPath::CSVGElementPath(CSVGDocument* document) : CSVGElementShape(document, pathTagName(), SVGNode::Path)
{
    // An imported path ends up with about fourteen attributes (its own, the
    // import's style and its rectangle): room for them is made at once.
    constexpr size_t kImportedAttributes = 16;
    m_attrs.reserve(kImportedAttributes);
}

// A pass asks for a path whole ahead of its visit (visitChildrenAhead).
static_assert(sizeof(CSVGElementPath) <= kElementAheadBytes, "a path is asked for whole ahead of a pass");

void CSVGElementPath::prefetchFreedBlocks() const
{
    CSVGElementShape::prefetchFreedBlocks();
    svgPrefetchVector(m_segments);
    svgPrefetchVector(m_pathPoints);
    svgPrefetchVector(m_builtFrom);
}

CSVGElementPath::~CSVGElementPath()
{
    deletePathSegList(m_segments);
}

void CSVGElementPath::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    const bool current = dataOutlineCurrent();
    if (addorsetAttribute(name, value, notify)) {
        const bool parsed = m_segmentsFromData;
        CSVGElement::setAttribute(name, value, notify);
        keptPathData(parsed);
    } else {
        CSVGElementStyleable::setAttribute(name, value, notify);
        keptPathData(current);
    }
}

void CSVGElementPath::setAttributeAt(int index, const std::wstring& value, bool notify)
{
    static const int dIndex = global.getIndexByAttrName(L"d");
    const bool current = dataOutlineCurrent();
    if (index == dIndex) {
        // As setAttribute does for "d", with the index known already.
        readPathData(value, notify);
        const bool parsed = m_segmentsFromData;
        storeAttribute(index, value, notify);
        keptPathData(parsed);
    } else {
        setStyleableAttribute(index, value, notify);
        keptPathData(current);
    }
}

void CSVGElementPath::storeRectNumbers(const int* indices, const float* values)
{
    const bool current = dataOutlineCurrent();
    for (int i = 0; i < 4; ++i) {
        // The text is made in the stored value itself, where a copy of it
        // would be stored.
        global.ftostringInto(values[i], m_attrs[indices[i]]);
        ++m_attrsVersion;
    }
    m_attrXml.clear();
    SetCheckModify();
    setAttrChange(true);
    keptPathData(current);
}

bool CSVGElementPath::dataHoldsNoExponentLetter() const
{
    return m_dataNoExponentLetter && dataOutlineCurrent();
}

bool CSVGElementPath::dataKnownWhole() const
{
    return m_dataWhole && dataOutlineCurrent();
}

bool CSVGElementPath::addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (name != L"d")
        return false;
    readPathData(value, notify);
    return true;
}

void CSVGElementPath::readPathData(const std::wstring& value, bool notify)
{
    // Whatever was known of the old "d" goes (keptPathData takes the new
    // one in when its segments were read).
    m_dataVersion = attributesVersion() - 1;
    m_dataOutlineKnown = false;
    m_dataNoExponentLetter = m_dataWhole = false;
    m_segmentsFromData = false;
    if (m_pathChange) {
        // Most path data holds no entity to remove: it is read in place,
        // and what the reading notes of it holds for the text stored.
        if (value.find(L'&') == std::wstring::npos) {
            CSVGGlobal::PathDataNotes notes;
            parseD(value.c_str(), &notes);
            const bool readWhole = notes.length == value.size();
            m_dataNoExponentLetter = readWhole && notes.noExponentLetter;
            m_dataWhole = readWhole && notes.wholeData;
        } else {
            parseD(svgCleanPathData(value).c_str());
        }
        m_segmentsFromData = true;
    }
    if (notify)
        pathHasChange();
}

void CSVGElementPath::adoptPathData(std::wstring&& value, CSVGPathSegList& segments, const QPainterPath& outline)
{
    static const int dIndex = global.getIndexByAttrName(L"d");
    // readPathData with the segments it would read, then what setAttribute
    // does for "d".
    m_dataVersion = attributesVersion() - 1;
    m_dataOutlineKnown = false;
    m_dataNoExponentLetter = m_dataWhole = false;
    keepBuiltValues();
    deletePathSegList(m_segments);
    m_segments.swap(segments);
    m_segmentsFromData = true;
    storeAttribute(dIndex, std::move(value), false);
    keptPathData(true);
    buildOutline(&outline);
}

void CSVGElementPath::parseD(const wchar_t* text, CSVGGlobal::PathDataNotes* notes)
{
    keepBuiltValues();
    deletePathSegList(m_segments);
    if (!text)
        return;
    m_segments = notes ? global.parseSVGFontD(text, *notes) : global.parseSVGFontD(text);
}

namespace {

quint32 bitsOf(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Calls `take` with the kind and then the bits of every value of a segment.
template <typename Take>
void segmentValues(const CSVGPathSeg* seg, Take&& take)
{
    if (!seg) {
        take(quint32(0xffffffffu));
        return;
    }
    take(quint32(seg->getType()));
    const auto values = [&take](std::initializer_list<float> list) {
        for (float v : list)
            take(bitsOf(v));
    };
    switch (seg->getType()) {
    case CSVGPathSeg::PATHSEG_MOVETO: {
        const auto* m = static_cast<const CSVGPathSegMoveto*>(seg);
        values({m->x, m->y});
        break;
    }
    case CSVGPathSeg::PATHSEG_LINETO: {
        const auto* l = static_cast<const CSVGPathSegLineto*>(seg);
        values({l->x, l->y});
        break;
    }
    case CSVGPathSeg::PATHSEG_CURVETO_CUBIC: {
        const auto* c = static_cast<const CSVGPathSegCurvetoCubic*>(seg);
        values({c->x, c->y, c->ctrl1X, c->ctrl1Y, c->ctrl2X, c->ctrl2Y});
        break;
    }
    case CSVGPathSeg::PATHSEG_CURVETO_QUADRATIC: {
        const auto* q = static_cast<const CSVGPathSegCurvetoQuadratic*>(seg);
        values({q->x, q->y, q->ctrl1X, q->ctrl1Y});
        break;
    }
    case CSVGPathSeg::PATHSEG_ARC: {
        const auto* a = static_cast<const CSVGPathSegArc*>(seg);
        values({a->x, a->y, a->r1, a->r2, a->angle});
        take(quint32(a->largeArcFlag) << 8 | a->sweepFlag);
        break;
    }
    case CSVGPathSeg::PATHSEG_CURVETO_CUBIC_SMOOTH: {
        const auto* c = static_cast<const CSVGPathSegCurvetoCubicSmooth*>(seg);
        values({c->x, c->y, c->ctrl2X, c->ctrl2Y});
        break;
    }
    case CSVGPathSeg::PATHSEG_CURVETO_QUADRATIC_SMOOTH: {
        const auto* q = static_cast<const CSVGPathSegCurvetoQuadraticSmooth*>(seg);
        values({q->x, q->y});
        break;
    }
    case CSVGPathSeg::PATHSEG_CLOSEPATH: {
        const auto* z = static_cast<const CSVGPathSegClosePath*>(seg);
        values({z->x, z->y});
        break;
    }
    default: break;
    }
}

}  // namespace

bool CSVGElementPath::builtFromCurrentSegments() const
{
    if (!m_builtValid)
        return false;
    if (!m_builtKept)
        return true;  // no segment changed or left this class since the build
    // Each segment's kind and values are gathered, then compared in one go.
    constexpr std::size_t kMostPerSegment = 8;
    std::size_t i = 0;
    for (const CSVGPathSeg* seg : m_segments) {
        quint32 bits[kMostPerSegment];
        std::size_t n = 0;
        segmentValues(seg, [&bits, &n](quint32 b) { bits[n++] = b; });
        if (m_builtFrom.size() - i < n || std::memcmp(bits, m_builtFrom.data() + i, n * sizeof(quint32)) != 0)
            return false;
        i += n;
    }
    return i == m_builtFrom.size();
}

void CSVGElementPath::rememberBuiltSegments() const
{
    // A kind and at most seven values per segment, written into room made
    // at once and cut to what was written.
    m_builtFrom.resize(m_segments.size() * 8);
    quint32* at = m_builtFrom.data();
    for (const CSVGPathSeg* seg : m_segments)
        segmentValues(seg, [&at](quint32 bits) { *at++ = bits; });
    m_builtFrom.resize(static_cast<std::size_t>(at - m_builtFrom.data()));
    m_builtKept = true;
}

void CSVGElementPath::keepBuiltValues() const
{
    m_segmentsFromData = false;
    if (m_builtValid && !m_builtKept)
        rememberBuiltSegments();
}

void CSVGElementPath::shareSegments() const
{
    keepBuiltValues();
    m_segmentsShared = true;
}

void CSVGElementPath::resetPath()
{
    buildOutline(nullptr);
}

void CSVGElementPath::buildOutline(const QPainterPath* made)
{
    if (!m_pathChange)
        return;
    if (!builtFromCurrentSegments()) {
        // The flattened points are made when they are first asked for.
        m_pathPoints.clear();
        m_originalPath = made ? *made : svgSegmentsToPainterPath(m_segments);
        if (m_segmentsFromData && dataOutlineCurrent()) {
            // The outline of "d" itself, kept for the writer (a shared copy
            // until the outline moves).
            m_dataOutline = m_originalPath;
            m_dataOutlineKnown = true;
            m_dataOutlineMoved = false;
        }
        m_builtValid = true;
        m_builtKept = false;
        if (m_segmentsShared)
            rememberBuiltSegments();
    }
    CSVGElementShape::resetPath();
}

namespace {

// Whether `a` lies farther than `apart` from `b` across or along.
bool pointsApart(const QPointF& a, const QPointF& b, qreal apart)
{
    return std::abs(a.x() - b.x()) > apart || std::abs(a.y() - b.y()) > apart;
}

// Where a move takes a point of an outline.
QPointF movedPoint(const QPointF& p, const QTransform& transform, QTransform::TransformationType type)
{
    if (type == QTransform::TxTranslate)
        return QPointF(p.x() + transform.dx(), p.y() + transform.dy());
    return transform.map(p);
}

}  // namespace

bool CSVGElementPath::moveOutlineOffData(const QTransform& transform, QTransform::TransformationType type)
{
    // Only the first move of the outline of "d" itself (shared with the
    // kept one, which a move would copy) is done here.
    if (type == QTransform::TxNone || m_originalPath.isEmpty() || !m_dataOutlineKnown || m_dataOutlineMoved
        || !dataOutlineCurrent() || m_dataOutline != m_originalPath)
        return false;
    // Outlines compare equal where every point lies within a millionth of
    // a millionth of the box's sides of the other's: a first point moved by
    // a thousand times that tells them apart for sure. A smaller move keeps
    // the copy, which the writer compares.
    const QRectF box = m_dataOutline.boundingRect();
    const qreal apart = 1e-9 * (box.width() + box.height());
    const QPointF first = m_dataOutline.elementAt(0);
    if (!pointsApart(movedPoint(first, transform, type), first, apart))
        return false;
    m_dataFirstPoint = first;
    m_dataApart = apart;
    m_dataOutlineMoved = true;
    // Moved where it is, unshared.
    m_dataOutline = QPainterPath();
    moveOutline(m_originalPath, transform);
    return true;
}

void CSVGElementPath::buildPathPoints()
{
    m_pathPoints.clear();
    PathPointsBuilder b{m_pathPoints, CSVGPointF(), false};
    walkSegments(m_segments, b);
}

std::vector<CSVGPointF> CSVGElementPath::getPathpoints()
{
    if (m_pathPoints.empty())
        buildPathPoints();
    return m_pathPoints;
}

void CSVGElementPath::calBBox()
{
    if (m_pathPoints.empty())
        buildPathPoints();
    if (m_pathPoints.empty()) {
        m_bbox.Empty();
        return;
    }
    float minX = m_pathPoints.front().x, maxX = minX;
    float minY = m_pathPoints.front().y, maxY = minY;
    for (const CSVGPointF& p : m_pathPoints) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    m_bbox = CSVGRectF(minX, minY, maxX - minX, maxY - minY);
}

void CSVGElementPath::resetpatternPath(int width, int height)
{
    if (!m_pathChange)
        return;
    m_pathChange = false;
    buildPathPoints();
    calBBox();
    // An empty box would give an infinite scale: leave the outline unfitted.
    if (std::fabs(m_bbox.width) < 1e-6f || std::fabs(m_bbox.height) < 1e-6f)
        return;
    const float sx = static_cast<float>(width / static_cast<double>(m_bbox.width) + 0.00001);
    const float sy = static_cast<float>(height / static_cast<double>(m_bbox.height) + 0.00001);
    m_bbox = CSVGRectF(m_bbox.x * sx, m_bbox.y * sy, m_bbox.width * sx, m_bbox.height * sy);
    m_originalPath = svgSegmentsToPainterPath(m_segments, sx, sy);
    m_builtValid = false;  // a fitted outline, not the one of the segments
}

bool CSVGElementPath::IsPtInShape(float x, int y, std::wstring&, std::wstring& second)
{
    const bool hit = svgRotatedRectHit(m_rect, m_center, m_rotate, &m_originalPath,
                                       QPointF(static_cast<qreal>(x), static_cast<qreal>(y)));
    if (hit)
        second = getAttributeId();
    return hit;
}

// ---- Curves ------------------------------------------------------------------------

void CSVGElementPath::getBezierpoints(const CSVGPointF& p0, const CSVGPointF& p1, const CSVGPointF& p2,
                                      const CSVGPointF& p3, std::vector<CSVGPointF>& points)
{
    points.push_back(p0);
    CSVGPointF last = p0;
    for (double t = 0.0; t <= 1.0; t += 0.05) {
        const double u = 1.0 - t;
        const double bx = u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x;
        const double by = u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y;
        const CSVGPointF b(static_cast<float>(bx), static_cast<float>(by));
        if (std::fabs(b.x - last.x) >= 1.0f || std::fabs(b.y - last.y) >= 1.0f) {
            points.push_back(b);
            last = b;
        }
    }
}

CSVGPointF CSVGElementPath::GetPt(const CSVGPointF& p0, const CSVGPointF& p1, const CSVGPointF& p2,
                                  const CSVGPointF& p3, float t)
{
    const float u = 1.0f - t;
    return CSVGPointF(u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
                      u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y);
}

CSVGRectF CSVGElementPath::GetBezierBox(const CSVGPointF& p0, const CSVGPointF& p1, const CSVGPointF& p2,
                                        const CSVGPointF& p3)
{
    CSVGPointF cand[4] = {p0, p0, p0, p0};
    auto roots = [&](float a, float b, float c, float d, CSVGPointF* out) {
        const float den = a - 3 * b + 3 * c - d;
        if (den == 0.0f) {
            // The derivative is linear here; its one root is the extreme
            // (a symmetric arch would otherwise get a flat box).
            const float slope = a - 2 * b + c;
            if (slope != 0.0f) {
                const float t = (a - b) / (2 * slope);
                if (t > 0.0f && t < 1.0f)
                    out[0] = GetPt(p0, p1, p2, p3, t);
            }
            return;
        }
        const float s = std::sqrt(b * b - a * c - b * c + c * c + a * d - b * d);
        const float t1 = (a - 2 * b + c - s) / den;
        const float t2 = (a - 2 * b + c + s) / den;
        if (t1 > 0.0f && t1 < 1.0f)
            out[0] = GetPt(p0, p1, p2, p3, t1);
        if (t2 > 0.0f && t2 < 1.0f)
            out[1] = GetPt(p0, p1, p2, p3, t2);
    };
    roots(p0.y, p1.y, p2.y, p3.y, cand);
    roots(p0.x, p1.x, p2.x, p3.x, cand + 2);
    float minX = std::min(p0.x, p3.x), maxX = std::max(p0.x, p3.x);
    float minY = std::min(p0.y, p3.y), maxY = std::max(p0.y, p3.y);
    for (const CSVGPointF& c : cand) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return CSVGRectF(minX, minY, maxX - minX, maxY - minY);
}

// ---- Segment editing -------------------------------------------------------------------

CSVGPathSegMoveto* CSVGElementPath::createSVGPathSegMoveto(float x, float y)
{
    shareSegments();
    auto* s = global.createSVGPathSegMoveto(x, y);
    m_segments.push_back(s);
    return s;
}

CSVGPathSegLineto* CSVGElementPath::createSVGPathSegLineto(float x, float y)
{
    shareSegments();
    auto* s = global.createSVGPathSegLineto(x, y);
    m_segments.push_back(s);
    return s;
}

CSVGPathSegCurvetoCubic* CSVGElementPath::createSVGPathSegCurvetoCubic(float ctrl1X, float ctrl1Y, float ctrl2X,
                                                                       float ctrl2Y, float x, float y)
{
    shareSegments();
    auto* s = global.createSVGPathSegCurvetoCubic(ctrl1X, ctrl1Y, ctrl2X, ctrl2Y, x, y);
    m_segments.push_back(s);
    return s;
}

CSVGPathSegArc* CSVGElementPath::createSVGPathSegArc(float r1, float r2, float angle, float x, float y)
{
    shareSegments();
    auto* s = global.createSVGPathSegArc(r1, r2, angle, x, y);
    m_segments.push_back(s);
    return s;
}

void CSVGElementPath::createSVGPathSegClose()
{
    keepBuiltValues();
    m_segments.push_back(global.createSVGPathSegClose());
}

void CSVGElementPath::ClosePath()
{
    createSVGPathSegClose();
    resetPath();
}

void CSVGElementPath::unClosePath()
{
    if (m_segments.empty() || !m_segments.back() || m_segments.back()->getType() != CSVGPathSeg::PATHSEG_CLOSEPATH)
        return;
    keepBuiltValues();
    delete m_segments.back();
    m_segments.pop_back();
    resetPath();
}

void CSVGElementPath::changeCurvetoCubic(CSVGPathSeg* segment, float ctrl1X, float ctrl1Y, float ctrl2X, float ctrl2Y)
{
    if (!segment || segment->getType() != CSVGPathSeg::PATHSEG_CURVETO_CUBIC)
        return;
    keepBuiltValues();
    auto* s = static_cast<CSVGPathSegCurvetoCubic*>(segment);
    s->ctrl1X = ctrl1X;
    s->ctrl1Y = ctrl1Y;
    s->ctrl2X = ctrl2X;
    s->ctrl2Y = ctrl2Y;
}

void CSVGElementPath::removeSeg(CSVGPathSeg* segment)
{
    const auto it = std::find(m_segments.begin(), m_segments.end(), segment);
    if (it == m_segments.end() || !segment)
        return;
    keepBuiltValues();
    m_segments.erase(it);
    delete segment;
}

CSVGPathSeg* CSVGElementPath::getLastSeg(int n) const
{
    if (n < 0 || n >= static_cast<int>(m_segments.size()))
        return nullptr;
    shareSegments();
    auto it = m_segments.rbegin();
    std::advance(it, n);
    return *it;
}

CSVGPathSeg* CSVGElementPath::getBeginSeg(int n) const
{
    if (n < 0 || n >= static_cast<int>(m_segments.size()))
        return nullptr;
    shareSegments();
    auto it = m_segments.begin();
    std::advance(it, n);
    return *it;
}

void CSVGElementPath::clear()
{
    keepBuiltValues();
    deletePathSegList(m_segments);
}

// ---- Text ---------------------------------------------------------------------------------

std::wstring CSVGElementPath::pathToString() const
{
    std::wstring out;
    bool first = true;
    bool lastClose = false;
    wchar_t buffer[256];
    buffer[0] = L'\0';
    for (CSVGPathSeg* seg : m_segments) {
        if (!seg)
            continue;
        const bool isClose = seg->getType() == CSVGPathSeg::PATHSEG_CLOSEPATH;
        if (isClose && lastClose)
            continue;
        std::wstring text;
        if (seg->Encode(buffer, 255) > 0) {
            text = buffer;
        } else if (seg->getType() == CSVGPathSeg::PATHSEG_CURVETO_QUADRATIC_SMOOTH) {
            // The smooth quadratic has no text of its own: write its plain
            // SVG form so the outline survives the round trip.
            auto* s = static_cast<CSVGPathSegCurvetoQuadraticSmooth*>(seg);
            text = svgFormat(L"T%.2f %.2f", svgFinite(s->x), svgFinite(s->y));
        } else if (seg->getType() == CSVGPathSeg::PATHSEG_ARC) {
            auto* s = static_cast<CSVGPathSegArc*>(seg);
            text =
                svgFormat(L"A%.2f %.2f %.2f %d %d %.2f %.2f", svgFinite(s->r1), svgFinite(s->r2), svgFinite(s->angle),
                          int(s->largeArcFlag), int(s->sweepFlag), svgFinite(s->x), svgFinite(s->y));
        }
        if (text.empty())
            continue;
        if (!first)
            out += L' ';
        out += text;
        first = false;
        lastClose = isClose;
    }
    return out;
}

QPainterPath CSVGElementPath::outlineOfPathData(const std::wstring& d)
{
    // As a path reads its "d" (readPathData) and builds its outline.
    const bool clean = d.find(L'&') == std::wstring::npos;
    QPainterPath outline;
    if (clean && global.outlineOfPlainPathData(d, outline))
        return outline;
    CSVGPathSegList segments =
        clean ? global.parseSVGFontD(d.c_str()) : global.parseSVGFontD(svgCleanPathData(d).c_str());
    outline = svgSegmentsToPainterPath(segments);
    deletePathSegList(segments);
    return outline;
}

std::wstring CSVGElementPath::strokeFrameData(const QPainterPath& outline, const QTransform& t)
{
    // A load maps the data through the transform onto the page's
    // coordinates and keeps those to a thousandth, as it reads the data: two
    // roundings on two grids, which may change the last digits of both on
    // every save. The data written is the one that a load and a save give
    // again (a few rounds find it; the outline moves by less than a
    // thousandth of a unit).
    const QTransform back = t.inverted();
    std::wstring d = global.pathToSvgData(back.map(outline));
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        const QPainterPath read = outlineOfPathData(global.pathToSvgData(t.map(outlineOfPathData(d))));
        std::wstring again = global.pathToSvgData(back.map(read));
        if (again == d)
            break;
        d = std::move(again);
    }
    return d;
}

std::wstring CSVGElementPath::writtenPathData(const std::wstring& d, const QPainterPath& shown,
                                              const QPainterPath& described)
{
    if (shown.isEmpty() || described == shown)
        return CSVGGlobal::standardPathData(d);
    return global.pathToSvgData(shown);
}

std::wstring CSVGElementPath::writtenPathData()
{
    static const int dIndex = global.getIndexByAttrName(L"d");
    // Read in place: nothing below changes the attributes.
    const std::wstring& d = attributeAt(dIndex);
    if (m_originalPath.isEmpty())
        return CSVGGlobal::standardPathData(d);
    if (m_dataOutlineKnown && dataOutlineCurrent()) {
        if (!m_dataOutlineMoved)
            return writtenPathData(d, m_originalPath, m_dataOutline);
        // Moved off the outline of "d": an outline whose first point lies
        // that far from the first point of that one differs from it.
        if (pointsApart(m_originalPath.elementAt(0), m_dataFirstPoint, m_dataApart))
            return global.pathToSvgData(m_originalPath);
    }
    return writtenPathData(d, m_originalPath, outlineOfPathData(d));
}

bool CSVGElementPath::Toxml(std::wstring& out, int depth)
{
    static const int dIndex = global.getIndexByAttrName(L"d");
    static const int strokeIndex = global.getIndexByAttrName(CSVGDocument::kStrokeTransform);
    const std::wstring& stroke = attributeAt(strokeIndex);
    if (!stroke.empty() && m_ownerDocument && m_ownerDocument->isWritingFile()) {
        // A stroke drawn under a transform of its own: the file holds the
        // outline in that transform's coordinates, under it, so that the
        // outline stays and the stroke is drawn as the file it came from.
        CSVGMatrix m;
        m.setText(stroke);
        const QTransform t = global.SVGMatrixToQTransform(m);
        if (t.isInvertible()) {
            const std::wstring& d = attributeAt(dIndex);
            const QPainterPath outline =
                m_originalPath.isEmpty() ? global.SVGFontStringToPath(d) : QPainterPath(m_originalPath);
            return writeXml(out, depth,
                            {{L"d", strokeFrameData(outline, t)},
                             {L"transform", stroke},
                             {CSVGDocument::kStrokeTransform, std::wstring()}},
                            nullptr, true);
        }
    }
    std::wstring written = writtenPathData();
    if (written == attributeAt(dIndex))
        return CSVGElementShape::Toxml(out, depth);
    // The stored "d" stays as it is: only the text written changes.
    AttributeOverrides overrides;
    overrides.emplace_back(L"d", std::move(written));
    return writeXml(out, depth, overrides, nullptr, true);
}

void CSVGElementPath::SetTwoPrecision()
{
    setAttribute(L"d", pathToString(), true);
}

CSVGElement* CSVGElementPath::cloneNode(bool deep)
{
    return svgshape::reparseClone(this, CSVGElementStyleable::cloneNode(deep), {L"d"});
}
