#include "SVGElementGradient.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementShapeKinds.h"
#include "SVGGlobal.h"
#include "SVGNumbers.h"
#include "SVGUnits.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

constexpr unsigned short kLinearGradient = 66;
constexpr unsigned short kPattern = 73;
constexpr unsigned short kRadialGradient = 76;
constexpr unsigned short kStop = 80;

// Picture side and scale factor for a side of `extent` document units,
// capped at the largest rasterised side.
double rasterScale(double extent)
{
    const double cap = CSVGElementGradient::kMaxBrushSide;
    return extent > cap ? cap / extent : 1.0;
}

QColor packedToColor(uint32_t c, int alpha)
{
    QColor colour(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
    if (alpha < 0 || alpha > 255)
        return QColor();
    colour.setAlpha(alpha);
    return colour;
}

bool isPaintServerWritten(CSVGElement* e, CSVGDocument* doc)
{
    return doc && doc->IsUrlIdUsedByShape(e->getAttribute(L"id"));
}

CSVGElement* namedServer(CSVGDocument* doc, CSVGElement* server);

// The first value of attribute `name` along a chain of servers.
std::wstring chainValue(const std::vector<CSVGElement*>& chain, const wchar_t* name)
{
    for (CSVGElement* s : chain)
        if (const std::wstring& value = s->getAttribute(name); !value.empty())
            return value;
    return std::wstring();
}

// The stop children of `server`.
std::vector<CSVGElementStop*> stopsOf(CSVGElement* server)
{
    std::vector<CSVGElementStop*> stops;
    for (CSVGElement* child : server->childList())
        if (child && child->getNodeType() == kStop)
            stops.push_back(static_cast<CSVGElementStop*>(child));
    return stops;
}

}  // namespace

// ---- Gradient base -----------------------------------------------------------------

CSVGElementGradient::CSVGElementGradient(CSVGDocument* document, const std::wstring& tagName, unsigned short nodeType)
    : CSVGElement(document, tagName, nodeType)
{}

CSVGElementGradient::~CSVGElementGradient() = default;

bool CSVGElementGradient::addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    std::wstring* field = name == L"gradientTransform" ? &m_transform
                          : name == L"xlink:href"      ? &m_reference
                          : name == L"gradientUnits"   ? &m_units
                                                       : nullptr;
    if (!field)
        return false;
    *field = value;
    if (notify)
        pathHasChange();
    return true;
}

void CSVGElementGradient::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    addorsetAttribute(name, value, notify);
    CSVGElement::setAttribute(name, value, notify);
}

bool CSVGElementGradient::Toxml(std::wstring& out, int depth)
{
    if (!isPaintServerWritten(this, m_ownerDocument))
        return false;
    return CSVGElement::Toxml(out, depth);
}

CSVGMatrix CSVGElementGradient::GetGradientMatrix() const
{
    CSVGMatrix m;
    if (!m_transform.empty())
        m.setText(m_transform);
    return m;
}

void CSVGElementGradient::BuildFromStopElement()
{
    m_colors.clear();
    m_offsets.clear();
    // What the gradient does not give itself it takes from the gradients
    // it names, as far as the names lead: its transform and its units; the
    // stops of the first that has any follow its own.
    std::vector<CSVGElementStop*> stops = stopsOf(this);
    if (!m_reference.empty() && m_ownerDocument) {
        const std::vector<CSVGElement*> chain = paintServerChain(m_ownerDocument, this);
        if (m_transform.empty())
            m_transform = chainValue(chain, L"gradientTransform");
        if (m_units.empty())
            m_units = chainValue(chain, L"gradientUnits");
        std::vector<CSVGElementStop*> named;
        for (size_t i = 1; i < chain.size() && named.empty(); ++i)
            named = stopsOf(chain[i]);
        stops.insert(stops.end(), named.begin(), named.end());
    }
    m_count = static_cast<int>(stops.size()) + 2;
    m_colors.assign(static_cast<size_t>(m_count), 0xFFFFFFFFu);
    m_offsets.assign(static_cast<size_t>(m_count), 0.0f);
    for (size_t i = 0; i < stops.size(); ++i) {
        CSVGElementStop* stop = stops[i];
        m_offsets[i + 1] = stop->getOffset();
        std::wstring opacity = stop->getOpacity();
        if (opacity.empty())
            opacity = L"1";
        const uint32_t alpha =
            static_cast<uint32_t>(svgToInt(static_cast<double>(global.atof_3(opacity)) * 255.0)) & 0xFFu;
        const uint32_t rgb = global.StrToColor(stop->getStopColor()) & 0x00FFFFFFu;
        m_colors[i + 1] = (alpha << 24) | rgb;
    }
    Sort();
}

void CSVGElementGradient::Sort()
{
    if (m_count < 3 || static_cast<int>(m_offsets.size()) < m_count)
        return;
    // Bubble sort of the stops (entries 1 .. count - 2); equal offsets keep their order.
    for (int pass = 1; pass < m_count - 1; ++pass) {
        for (int i = 1; i < m_count - 1 - pass; ++i) {
            if (m_offsets[i] > m_offsets[i + 1]) {
                std::swap(m_offsets[i], m_offsets[i + 1]);
                std::swap(m_colors[i], m_colors[i + 1]);
            }
        }
    }
    m_offsets[0] = 0.0f;
    m_colors[0] = m_colors[1];
    m_offsets[m_count - 1] = 1.0f;
    m_colors[m_count - 1] = m_colors[m_count - 2];
}

QGradientStops CSVGElementGradient::qtStops(float opacity, bool applyOpacity) const
{
    QGradientStops stops;
    for (int i = 0; i < m_count && i < static_cast<int>(m_offsets.size()); ++i) {
        const uint32_t c = m_colors[i];
        const int alpha = applyOpacity ? svgToInt((c >> 24) * static_cast<double>(opacity)) : static_cast<int>(c >> 24);
        const qreal offset = std::clamp(static_cast<qreal>(m_offsets[i]), 0.0, 1.0);
        // A later stop at the same position replaces the earlier one, as
        // QGradient::setColorAt does.
        auto same =
            std::find_if(stops.begin(), stops.end(), [offset](const QGradientStop& s) { return s.first == offset; });
        if (same != stops.end())
            same->second = packedToColor(c, alpha);
        else
            stops.append(QGradientStop(offset, packedToColor(c, alpha)));
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const QGradientStop& a, const QGradientStop& b) { return a.first < b.first; });
    return stops;
}

// ---- Linear ------------------------------------------------------------------------

namespace {

// The geometry `names` a gradient does not give itself, from the gradients
// it names (its fields alone: the attributes stay its own).
template <typename Gradient>
void takeNamedGeometry(Gradient* gradient, std::initializer_list<const wchar_t*> names)
{
    CSVGDocument* doc = gradient->getOwnerDocument();
    if (!doc || (gradient->getAttribute(L"xlink:href").empty() && gradient->getAttribute(L"href").empty()))
        return;
    const std::vector<CSVGElement*> chain = paintServerChain(doc, gradient);
    for (const wchar_t* name : names)
        if (gradient->getAttribute(name).empty())
            if (const std::wstring named = chainValue(chain, name); !named.empty())
                gradient->addorsetAttribute(name, named, false);
}

}  // namespace

CSVGElementLinearGradient::CSVGElementLinearGradient(CSVGDocument* document)
    : CSVGElementGradient(document, L"linearGradient", kLinearGradient)
{}

CSVGElementLinearGradient::~CSVGElementLinearGradient() = default;

bool CSVGElementLinearGradient::addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    return svgshape::setNumberAttribute(*this, name, value, notify,
                                        {{L"x1", &m_x1}, {L"y1", &m_y1}, {L"x2", &m_x2}, {L"y2", &m_y2}});
}

void CSVGElementLinearGradient::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (addorsetAttribute(name, value, notify))
        CSVGElement::setAttribute(name, value, notify);
    else
        CSVGElementGradient::setAttribute(name, value, notify);
}

void CSVGElementLinearGradient::endPoints(const CSVGRectF& box, QPointF& start, QPointF& finalStop) const
{
    if (m_units == L"userSpaceOnUse") {
        const CSVGMatrix m = GetGradientMatrix();
        const CSVGPointF s = CSVGPointF(m_x1, m_y1).matrixTransform(m);
        const CSVGPointF e = CSVGPointF(m_x2, m_y2).matrixTransform(m);
        start = QPointF(s.x, s.y);
        finalStop = QPointF(e.x, e.y);
        return;
    }
    // 0 or 1 within 0.0001; -1 for any other coordinate.
    auto unit = [](float v) { return std::fabs(v) <= 0.0001f ? 0 : std::fabs(v - 1.0f) <= 0.0001f ? 1 : -1; };
    const int x1 = unit(m_x1), y1 = unit(m_y1), x2 = unit(m_x2), y2 = unit(m_y2);
    auto corner = [&box](int ux, int uy) { return CSVGPointF(box.x + ux * box.width, box.y + uy * box.height); };
    auto toQ = [](const CSVGPointF& p) { return QPointF(p.x, p.y); };

    if (x1 < 0 || y1 < 0 || x2 < 0 || y2 < 0) {
        // Other coordinates: the vector is mapped through the box as the
        // bounding-box transform maps it; the final stop is moved along the
        // box-space normal of the colour lines so they keep their slant.
        const QPointF p1(box.x + m_x1 * box.width, box.y + m_y1 * box.height);
        const QPointF p2(box.x + m_x2 * box.width, box.y + m_y2 * box.height);
        const QPointF isoLine(-(m_y2 - m_y1) * box.width, (m_x2 - m_x1) * box.height);
        const QPointF normal(isoLine.y(), -isoLine.x());
        const double nn = normal.x() * normal.x() + normal.y() * normal.y();
        start = p1;
        if (nn <= 0.0) {
            finalStop = p2;
            return;
        }
        const QPointF d = p2 - p1;
        const double k = (d.x() * normal.x() + d.y() * normal.y()) / nn;
        finalStop = p1 + normal * k;
        return;
    }
    if (x1 == x2 && y1 == y2) {
        start = toQ(corner(0, 0));
        finalStop = toQ(corner(1, 0));
        return;
    }
    if (x1 == x2 || y1 == y2) {
        start = toQ(corner(x1, y1));
        finalStop = toQ(corner(x2, y2));
        return;
    }
    // Diagonal: the colour lines run parallel to the other diagonal.
    float w = box.width;
    if (std::fabs(w) <= 0.0001f)
        w = 0.0001f;
    // UL-LR diagonals: the other one (LL-UR) falls by h over w; LL-UR: rises.
    float k = (x1 == y1) ? -box.height / w : box.height / w;
    if (std::fabs(k) <= 0.0001f)
        k = 0.0001f;
    const float m = -1.0f / k;
    const CSVGPointF c(box.x + box.width / 2.0f, box.y + box.height / 2.0f);
    auto foot = [&](const CSVGPointF& a) {
        const float x = (k * a.x - a.y - m * c.x + c.y) / (k - m);
        const float y = k * (x - a.x) + a.y;
        return QPointF(x, y);
    };
    start = foot(corner(x1, y1));
    finalStop = foot(corner(x2, y2));
}

QBrush CSVGElementLinearGradient::getBrush(const CSVGRectF& box, float opacity)
{
    if (IsAttrChange()) {
        BuildFromStopElement();
        takeNamedGeometry(this, {L"x1", L"y1", L"x2", L"y2"});
        setAttrChange(false);
    }
    QPointF start, finalStop;
    endPoints(box, start, finalStop);
    QLinearGradient gradient(start, finalStop);
    gradient.setStops(qtStops(opacity, true));
    return QBrush(gradient);
}

// ---- Radial -----------------------------------------------------------------------

CSVGElementRadialGradient::CSVGElementRadialGradient(CSVGDocument* document)
    : CSVGElementGradient(document, L"radialGradient", kRadialGradient)
{}

CSVGElementRadialGradient::~CSVGElementRadialGradient() = default;

bool CSVGElementRadialGradient::addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    std::wstring* field = svgshape::attributeField<std::wstring>(
        name, {{L"cx", &m_cx}, {L"cy", &m_cy}, {L"r", &m_r}, {L"fx", &m_fx}, {L"fy", &m_fy}});
    if (!field)
        return false;
    *field = value;
    if (notify)
        pathHasChange();
    return true;
}

void CSVGElementRadialGradient::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (addorsetAttribute(name, value, notify))
        CSVGElement::setAttribute(name, value, notify);
    else
        CSVGElementGradient::setAttribute(name, value, notify);
}

void CSVGElementRadialGradient::reBuildBrush()
{
    BuildFromStopElement();
    takeNamedGeometry(this, {L"cx", L"cy", L"r", L"fx", L"fy"});
    for (std::wstring* v : {&m_cx, &m_cy, &m_r})
        if (v->empty())
            *v = L"0.5";
    if (m_fx.empty())
        m_fx = m_cx;
    if (m_fy.empty())
        m_fy = m_cy;
}

uint32_t CSVGElementRadialGradient::getOutColor() const
{
    return m_count > 0 && !m_colors.empty() ? m_colors[static_cast<size_t>(m_count - 1)] : 0u;
}

QBrush CSVGElementRadialGradient::getBrush(const CSVGRectF& box, float)
{
    if (IsAttrChange()) {
        reBuildBrush();
        setAttrChange(false);
    }
    const float cx = global.atof_3(m_cx), cy = global.atof_3(m_cy), r = global.atof_3(m_r);
    const float fx = global.atof_3(m_fx), fy = global.atof_3(m_fy);
    const QGradientStops stops = qtStops(1.0f, false);
    QImage texture;
    double f = 1.0;  // picture pixels per document unit

    if (m_units != L"userSpaceOnUse") {
        const double S = std::max(box.width, box.height);
        f = rasterScale(S);
        const int side = svgToInt(S * f);
        if (side <= 0)
            return QBrush();
        QImage picture(side, side, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QRadialGradient gradient(QPointF(cx * S * f, cy * S * f), r * S * f, QPointF(fx * S * f, fy * S * f));
        gradient.setStops(stops);
        {
            QPainter p(&picture);
            p.fillRect(picture.rect(), QBrush(gradient));
        }
        const int tw = svgToInt(box.width * f);
        const int th = svgToInt(box.height * f);
        if (tw <= 0 || th <= 0)
            return QBrush();
        texture = picture.scaled(tw, th, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        const CSVGMatrix M = GetGradientMatrix();
        const CSVGPointF C = CSVGPointF(cx, cy).matrixTransform(M);
        const CSVGPointF F = CSVGPointF(fx, fy).matrixTransform(M);
        const double ox = std::min<double>(box.x, C.x - r), oy = std::min<double>(box.y, C.y - r);
        const double ex = std::max<double>(box.x + box.width, C.x + r);
        const double ey = std::max<double>(box.y + box.height, C.y + r);
        f = rasterScale(std::max(ex - ox, ey - oy));
        const int w = svgToInt((ex - ox) * f);
        const int h = svgToInt((ey - oy) * f);
        if (w <= 0 || h <= 0)
            return QBrush();
        QImage picture(w, h, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QRadialGradient gradient(QPointF((C.x - ox) * f, (C.y - oy) * f), r * f,
                                 QPointF((F.x - ox) * f, (F.y - oy) * f));
        gradient.setStops(stops);
        {
            QPainter p(&picture);
            p.fillRect(picture.rect(), QBrush(gradient));
        }
        const QRect part(svgToInt((box.x - ox) * f), svgToInt((box.y - oy) * f), svgToInt(box.width * f),
                         svgToInt(box.height * f));
        if (part.width() <= 0 || part.height() <= 0)
            return QBrush();
        texture = picture.copy(part);
    }
    QBrush brush;
    brush.setTextureImage(texture);
    QTransform t;
    t.translate(box.x, box.y);
    t.scale(1.0 / f, 1.0 / f);
    brush.setTransform(t);
    return brush;
}

// ---- Stop ---------------------------------------------------------------------------

CSVGElementStop::CSVGElementStop(CSVGDocument* document) : CSVGElementStyleable(document, L"stop", kStop) {}

CSVGElementStop::~CSVGElementStop() = default;

bool CSVGElementStop::addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (name != L"offset")
        return false;
    m_offset = value;
    if (notify)
        pathHasChange();
    return true;
}

void CSVGElementStop::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (addorsetAttribute(name, value, notify))
        CSVGElement::setAttribute(name, value, notify);
    else
        CSVGElementStyleable::setAttribute(name, value, notify);
}

const std::wstring& CSVGElementStop::attributeAt(int index)
{
    static const int offset = global.getIndexByAttrName(L"offset");
    if (index == offset)
        return m_offset;
    return CSVGElementStyleable::attributeAt(index);
}

float CSVGElementStop::getOffset() const
{
    return global.atof_3(m_offset);
}

std::wstring CSVGElementStop::getStopColor()
{
    return CSVGElementStyleable::getUseStyle(global.getIndexByAttrName(L"stop-color"));
}

std::wstring CSVGElementStop::getOpacity()
{
    return CSVGElementStyleable::getUseStyle(global.getIndexByAttrName(L"stop-opacity"));
}

// ---- Pattern -------------------------------------------------------------------------

CSVGElementPattern::CSVGElementPattern(CSVGDocument* document) : CSVGElementStyleable(document, L"pattern", kPattern) {}

CSVGElementPattern::~CSVGElementPattern() = default;

bool CSVGElementPattern::addorsetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (name == L"patternContentUnits") {
        m_contentUnits = value;
    } else {
        float* field =
            svgshape::numberField(name, {{L"x", &m_x}, {L"y", &m_y}, {L"width", &m_width}, {L"height", &m_height}});
        if (!field)
            return false;
        *field = global.atof_3(value);
    }
    if (notify)
        pathHasChange();
    return true;
}

void CSVGElementPattern::setAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (addorsetAttribute(name, value, notify))
        CSVGElement::setAttribute(name, value, notify);
    else
        CSVGElementStyleable::setAttribute(name, value, notify);
}

bool CSVGElementPattern::Toxml(std::wstring& out, int depth)
{
    if (!isPaintServerWritten(this, m_ownerDocument))
        return false;
    return CSVGElement::Toxml(out, depth);
}

namespace {

// The next server along the names: the one "xlink:href" or "href" names,
// when it is of the same kind (a pattern names a pattern, a gradient a
// gradient of either form).
CSVGElement* namedServer(CSVGDocument* doc, CSVGElement* server)
{
    std::wstring href = server->getAttribute(L"xlink:href");
    if (href.empty())
        href = server->getAttribute(L"href");
    CSVGElement* next = href.empty() || !doc ? nullptr : doc->getElementById(global.UrlStringGetId(href));
    if (!next)
        return nullptr;
    const auto gradient = [](unsigned short type) { return type == kLinearGradient || type == kRadialGradient; };
    const unsigned short from = server->getNodeType(), to = next->getNodeType();
    return from == to || (gradient(from) && gradient(to)) ? next : nullptr;
}

// The pattern whose children make the tile: the first along the names
// that has any.
CSVGElement* patternWithContent(const std::vector<CSVGElement*>& chain)
{
    for (CSVGElement* p : chain)
        for (CSVGElement* child : p->childList())
            if (child && child->IsShape())
                return p;
    return nullptr;
}

double lengthOf(const std::wstring& text, double fallback)
{
    return text.empty() ? fallback : static_cast<double>(global.atof_3(text));
}

// Paints the shapes below `e` as the file paints them (their fill and
// stroke, paint servers included), placed by `place`.
void paintContent(QPainter& painter, CSVGDocument* doc, CSVGElement* e, const QTransform& place)
{
    for (CSVGElement* child : e->childList()) {
        if (!child || !child->IsShape())
            continue;
        auto* shape = static_cast<CSVGElementShape*>(child);
        const std::wstring visibility = shape->getUseStyle(L"visibility");
        if (visibility == L"hidden" || visibility == L"collapse" || shape->getUseStyle(L"display") == L"none")
            continue;
        const QTransform t = global.transformOfText(child->getAttribute(L"transform")) * place;
        if (child->getNodeType() == SVGNode::G) {
            paintContent(painter, doc, child, t);
            continue;
        }
        shape->resetPath();
        const QPainterPath outline = t.map(shape->GetOriginalPath());
        if (outline.isEmpty())
            continue;
        QBrush brush;
        if (shape->HasSingleBrush()) {
            brush = shape->GetSingleBrush();
        } else if (doc) {
            const QRectF drawn = outline.boundingRect();
            brush = paintServerBrush(doc->getElementById(global.UrlStringGetId(shape->getUseStyle(L"fill"))),
                                     CSVGRectF(static_cast<float>(drawn.x()), static_cast<float>(drawn.y()),
                                               static_cast<float>(drawn.width()), static_cast<float>(drawn.height())),
                                     global.atof_3(shape->getUseStyle(L"fill-opacity")));
        }
        if (brush.style() != Qt::NoBrush)
            painter.fillPath(outline, brush);
        QPen pen = shape->GetPen();
        if (pen.style() != Qt::NoPen && pen.color().alpha() > 0) {
            // A stroke without a width is one unit wide, turned and scaled
            // with the shape.
            if (pen.widthF() <= 0)
                pen.setWidthF(1);
            painter.save();
            painter.setTransform(t, true);
            painter.strokePath(shape->GetOriginalPath(), pen);
            painter.restore();
        }
    }
}

}  // namespace

std::vector<CSVGElement*> paintServerChain(CSVGDocument* doc, CSVGElement* server)
{
    std::vector<CSVGElement*> chain;
    std::unordered_set<CSVGElement*> met;
    for (CSVGElement* s = server; s && met.insert(s).second; s = namedServer(doc, s))
        chain.push_back(s);
    return chain;
}

std::wstring paintServerValue(CSVGDocument* doc, CSVGElement* server, const wchar_t* name)
{
    std::unordered_set<CSVGElement*> met;
    for (CSVGElement* s = server; s && met.insert(s).second; s = namedServer(doc, s))
        if (const std::wstring& value = s->getAttribute(name); !value.empty())
            return value;
    return std::wstring();
}

QBrush paintServerBrush(CSVGElement* server, const CSVGRectF& box, float opacity)
{
    if (!server)
        return QBrush();
    switch (server->getNodeType()) {
    case kLinearGradient:
        if (auto* g = dynamic_cast<CSVGElementLinearGradient*>(server))
            return g->getBrush(box, opacity);
        break;
    case kRadialGradient:
        if (auto* g = dynamic_cast<CSVGElementRadialGradient*>(server))
            return g->getBrush(box, opacity);
        break;
    case kPattern:
        if (auto* p = dynamic_cast<CSVGElementPattern*>(server))
            return p->getBrush(box);
        break;
    default: break;
    }
    return QBrush();
}

namespace {

// What the tiles of one shape's pattern may cost, patterns painted inside
// tiles included: a file whose tiles are filled with patterns whose tiles
// are filled again (thousands deep, or many to a tile) would fill the stack
// and the memory. Deeper than kMaxPatternDepth tiles, or beyond
// kMaxTilePixels pixels of tiles in all, a pattern gives no fill; each tile
// counts at least kTileCost pixels.
constexpr int kMaxPatternDepth = 16;
constexpr double kMaxTilePixels = 32.0 * 1024 * 1024;
constexpr double kTileCost = 4096;

struct TileWork {
    // The patterns whose tiles are being painted, each with the one whose
    // content makes its tile; two entries a level.
    std::vector<const CSVGElement*> painting;
    double pixels = 0;
};

TileWork& tileWork()
{
    thread_local TileWork work;
    return work;
}

}  // namespace

QBrush CSVGElementPattern::getBrush(const CSVGRectF& box)
{
    CSVGDocument* doc = m_ownerDocument;
    const std::vector<CSVGElement*> chain = paintServerChain(doc, this);
    CSVGElement* source = patternWithContent(chain);
    // A tile shape filled with a pattern being painted, or with one that
    // takes the tile being painted by its name, would paint that tile inside
    // itself: such a paint is dropped, as SVG renderers drop a paint that
    // refers to itself.
    TileWork& work = tileWork();
    const auto painted = [&work](const CSVGElement* p) {
        return p && std::find(work.painting.begin(), work.painting.end(), p) != work.painting.end();
    };
    if (painted(this) || painted(source))
        return QBrush();
    if (work.painting.size() >= 2 * static_cast<size_t>(kMaxPatternDepth))
        return QBrush();
    if (work.painting.empty())
        work.pixels = 0;

    // The tile (x, y, width, height) in the units "patternUnits" names: the
    // object's box by default.
    const QRectF object(static_cast<double>(box.x), static_cast<double>(box.y), static_cast<double>(box.width),
                        static_cast<double>(box.height));
    QRectF tile(lengthOf(chainValue(chain, L"x"), 0), lengthOf(chainValue(chain, L"y"), 0),
                lengthOf(chainValue(chain, L"width"), 0), lengthOf(chainValue(chain, L"height"), 0));
    if (chainValue(chain, L"patternUnits") != L"userSpaceOnUse")
        tile = QRectF(object.x() + tile.x() * object.width(), object.y() + tile.y() * object.height(),
                      tile.width() * object.width(), tile.height() * object.height());
    if (!(tile.width() > 0) || !(tile.height() > 0) || !std::isfinite(tile.width()) || !std::isfinite(tile.height()))
        return QBrush();
    // The content, from the tile's corner: through the viewBox onto the
    // tile, else in the units "patternContentUnits" names.
    QTransform content;
    QRectF viewBox;
    if (svgunits::parseViewBox(chainValue(chain, L"viewBox"), viewBox))
        content = svgunits::viewBoxTransform(viewBox, QRectF(QPointF(), tile.size()),
                                             chainValue(chain, L"preserveAspectRatio"));
    else if (chainValue(chain, L"patternContentUnits") == L"objectBoundingBox")
        content = QTransform::fromScale(object.width(), object.height());

    // Raster pixels per unit: fine enough for a small tile, at most the
    // largest rasterised side.
    constexpr double kPixelsPerUnit = 4;
    const double f =
        std::min(kPixelsPerUnit, rasterScale(std::max(tile.width(), tile.height()) * kPixelsPerUnit) * kPixelsPerUnit);
    const QSize side(std::max(1, svgToInt(tile.width() * f)), std::max(1, svgToInt(tile.height() * f)));
    const double cost = std::max(kTileCost, double(side.width()) * side.height());
    if (work.pixels + cost > kMaxTilePixels) {
        qCDebug(lcDorvik) << "pattern tiles beyond" << kMaxTilePixels << "pixels for one shape give no fill";
        return QBrush();
    }
    work.pixels += cost;
    QImage picture(side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(0);
    if (source) {
        const size_t depth = work.painting.size();
        work.painting.push_back(this);
        work.painting.push_back(source);
        struct Leave {
            TileWork& work;
            size_t depth;
            ~Leave() { work.painting.resize(depth); }
        } leave{work, depth};
        // The content is placed in the units of the tile, the painter
        // scaled to the picture: a pattern inside the tile sizes its own
        // picture by those units, not by the pixels of this one.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(f, f);
        paintContent(painter, doc, source, content);
    }
    // The tile's corner at (x, y), then "patternTransform" into the user
    // space of the shape.
    QBrush brush;
    brush.setTextureImage(picture);
    brush.setTransform(QTransform::fromScale(1.0 / f, 1.0 / f) * QTransform::fromTranslate(tile.x(), tile.y())
                       * global.transformOfText(chainValue(chain, L"patternTransform")));
    return brush;
}

// ---- Copies: the element base copies the attribute map without parsing it;
// the fields are read again from the copied values. ---------------------------

CSVGElement* CSVGElementLinearGradient::cloneNode(bool deep)
{
    CSVGElement* copy = CSVGElement::cloneNode(deep);
    svgshape::reparseClone<CSVGElementGradient>(this, copy, {L"gradientTransform", L"xlink:href", L"gradientUnits"});
    return svgshape::reparseClone(this, copy, {L"x1", L"y1", L"x2", L"y2"});
}

CSVGElement* CSVGElementRadialGradient::cloneNode(bool deep)
{
    CSVGElement* copy = CSVGElement::cloneNode(deep);
    svgshape::reparseClone<CSVGElementGradient>(this, copy, {L"gradientTransform", L"xlink:href", L"gradientUnits"});
    return svgshape::reparseClone(this, copy, {L"cx", L"cy", L"r", L"fx", L"fy"});
}

CSVGElement* CSVGElementStop::cloneNode(bool deep)
{
    return svgshape::reparseClone(this, CSVGElementStyleable::cloneNode(deep), {L"offset"});
}

CSVGElement* CSVGElementPattern::cloneNode(bool deep)
{
    return svgshape::reparseClone(this, CSVGElementStyleable::cloneNode(deep),
                                  {L"x", L"y", L"width", L"height", L"patternContentUnits"});
}
