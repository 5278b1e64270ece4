#include "SVGElementTextGlyphs.h"

#include <QString>

#include <cmath>

namespace svgtext {

namespace {

// Pens and outlines within this range are placed: their numbers stay exact
// in the sums below (and a pen cut to 1/64 fits an int).
constexpr double kRange = 1 << 20;

// addText draws a glyph from the pen cut to 1/64, toward zero.
double cut(double pen)
{
    return static_cast<double>(static_cast<int>(pen * 64.0)) / 64.0;
}

// The points of an outline addText draws are the font's points and the
// midpoints between them (on a grid of 1/128) moved by the pen; the
// controls of its curves are sums of three such points, divided by three
// and rounded once. Three times a coordinate at the origin, put back on
// the grid, is that sum (a point on the grid is a third of three times
// itself).
double sumOf(double atOrigin)
{
    return std::round(atOrigin * 384.0) / 128.0;
}

bool tellsItsSum(double atOrigin)
{
    return std::fabs(atOrigin) < kRange && sumOf(atOrigin) / 3.0 == atOrigin;
}

// The coordinate addText gives at the (cut) pen: the sum moved by three
// pens, divided by three, as addText divides it.
double placed(double atOrigin, double pen)
{
    return (3.0 * pen + sumOf(atOrigin)) / 3.0;
}

// A character drawn alone from left to right: addText moves the pen of
// one drawn from the right by its advance and back.
bool drawnLeftToRight(QChar c)
{
    if (c.isSurrogate())
        return false;
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI: return false;
    default: return true;
    }
}

}  // namespace

GlyphOutlines::Face::Face(GlyphOutlines* owner, const QFont& font, const QRawFont& raw)
    : m_owner(owner), m_font(font), m_raw(raw), m_decorated(font.underline() || font.overline() || font.strikeOut())
{}

QPainterPath GlyphOutlines::Face::outline(QChar c, const QPointF& pen)
{
    const auto drawn = [&] {
        QPainterPath p;
        p.addText(pen, m_font, QString(c));
        return p;
    };
    if (m_decorated || !drawnLeftToRight(c) || !(std::fabs(pen.x()) < kRange) || !(std::fabs(pen.y()) < kRange))
        return drawn();
    auto it = m_glyphs.find(c.unicode());
    if (it == m_glyphs.end()) {
        if (m_owner->m_glyphs >= kMaxGlyphs)
            return drawn();
        Glyph glyph;
        glyph.atOrigin.addText(QPointF(0, 0), m_font, QString(c));
        glyph.placeable = true;
        for (int i = 0; i < glyph.atOrigin.elementCount() && glyph.placeable; ++i) {
            const QPainterPath::Element e = glyph.atOrigin.elementAt(i);
            glyph.placeable = tellsItsSum(e.x) && tellsItsSum(e.y);
        }
        it = m_glyphs.insert(c.unicode(), glyph);
        ++m_owner->m_glyphs;
    }
    if (!it->placeable)
        return drawn();
    QPainterPath outline = it->atOrigin;
    // Nothing drawn (a space): the path starts at the origin wherever the pen is.
    if (outline.isEmpty())
        return outline;
    const double x = cut(pen.x());
    const double y = cut(pen.y());
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        outline.setElementPositionAt(i, placed(e.x, x), placed(e.y, y));
    }
    return outline;
}

bool GlyphOutlines::Face::knownKerning(QChar c, QChar next, qreal& value) const
{
    const auto it = m_kerning.constFind((quint32(c.unicode()) << 16) | next.unicode());
    if (it == m_kerning.constEnd())
        return false;
    value = *it;
    return true;
}

void GlyphOutlines::Face::keepKerning(QChar c, QChar next, qreal value)
{
    if (m_kerning.size() >= kMaxPairs)
        m_kerning.clear();
    m_kerning.insert((quint32(c.unicode()) << 16) | next.unicode(), value);
}

GlyphOutlines::Face& GlyphOutlines::face(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    for (const std::unique_ptr<Face>& f : m_faces)
        if (f->m_raw == raw && f->m_font == font)
            return *f;
    if (m_glyphs >= kMaxGlyphs || static_cast<int>(m_faces.size()) >= kMaxFaces)
        clear();
    m_faces.emplace_back(new Face(this, font, raw));
    return *m_faces.back();
}

void GlyphOutlines::clear()
{
    m_faces.clear();
    m_glyphs = 0;
}

}  // namespace svgtext
