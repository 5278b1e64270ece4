// Glyph layout of a text run: system fonts through Qt, SVG fonts from the
// application's SVG font table.

#include "SVGElementTextContent.h"

#include "Common.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGGlobal.h"
#include "SVGNumbers.h"
#include "SVGElementTextShaping.h"
#include "SVGTextProperties.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QtEndian>
#include <QString>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

CSVGRectF fromQRect(const QRectF& r)
{
    return CSVGRectF(static_cast<float>(r.x()), static_cast<float>(r.y()), static_cast<float>(r.width()),
                     static_cast<float>(r.height()));
}

// A box with both diagonals: how a character without glyph is shown.
QPainterPath crossedBox(const QRectF& r)
{
    QPainterPath p;
    p.addRect(r);
    p.moveTo(r.topLeft());
    p.lineTo(r.bottomRight());
    p.moveTo(r.bottomLeft());
    p.lineTo(r.topRight());
    p.closeSubpath();
    return p;
}

}  // namespace

namespace svgtext {
// Units per em of an SVG font face; a face without a usable value counts as
// 1000 units, so the layout scale stays finite.
float unitsPerEm(const SVGFontElementAttributes& face)
{
    const float u = std::fabs(face.value(QStringLiteral("units-per-em")).toFloat());
    return (u > 0.0f && std::isfinite(u)) ? u : 1000.0f;
}

// The first glyph entry (most recently added first) for a character, or null.
const SVGFontElementAttributes* findGlyph(const QList<SVGFontElementAttributes>& glyphs, QChar c)
{
    const QString key(c);
    for (const SVGFontElementAttributes& g : glyphs)
        if (g.value(QStringLiteral("unicode")) == key)
            return &g;
    return nullptr;
}
}  // namespace svgtext

void CSVGElementTextContent::resetTextPath(float x, float y)
{
    contentX = x;
    contentY = y;
    ResetStyleUsed(nullptr);
    ResetTextFont(m_nodeValue, x, y);

    m_originalPath = QPainterPath();
    charValueData.clear();
    basePaths.clear();
    baseBoundingRects.clear();
    glyphOrigins.clear();
    m_rightToLeft.clear();
    m_laidOutLines.clear();
    curvedPaths.clear();
    m_curvedPath = QPainterPath();
    resetCurveGuide();
    m_rawFontReady = false;
    m_rawFontWarned = false;

    const QString value = QString::fromStdWString(m_nodeValue);
    for (int i = 0; i < value.size(); ++i)
        charValueData.insert(i + 1, value.at(i));

    if (usesSvgFont())
        layoutSvgFont();
    else
        layoutSystemFont();
    paths = basePaths;
    refreshBox();
}

void CSVGElementTextContent::resetTextPathAtBaseline(float x, float baseline)
{
    ResetStyleUsed(nullptr);
    ResetTextFont(m_nodeValue, x, baseline);
    if (!usesSvgFont()) {
        // The position names the baseline the text aligns by: the glyphs'
        // alphabetic baseline lies that far below it (not in vertical
        // lines, which sit on their central baseline).
        const QFont font = layoutFont();
        const qreal offset =
            svgtext::isVerticalMode(getAttribute(L"writing-mode")) ? 0.0 : svgtext::baselineOffset(baselineName, font);
        resetTextPath(x, baseline + static_cast<float>(offset - QFontMetricsF(font).ascent()));
        m_endPen.ry() -= offset;
        return;
    }
    // SVG fonts lay out in font units (50 document units to the em), the
    // top of a line one ascent above its baseline, shifted up by one em.
    const SVGFontElementAttributes face = Common::Instance()
                                              ->getSVGFontFamilyData()
                                              .value(QString::fromStdWString(jsonFontId))
                                              .value(QStringLiteral("font-face"));
    const float U = svgtext::unitsPerEm(face);
    const float A = std::fabs(face.value(QStringLiteral("ascent")).toFloat());
    const float s = 50.0f / U;
    resetTextPath(x / s, baseline / s - A + U);
}

namespace {

QFont withoutSpacing(QFont font)
{
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    return font;
}

// The lines of a decoration are drawn apart from the glyphs.
QFont withoutDecorations(QFont font)
{
    font.setUnderline(false);
    font.setOverline(false);
    font.setStrikeOut(false);
    return font;
}

// The line of `value` from `start` up to its line feed (or the end, given
// in `end`), when the text layout lays it out whole.
bool laidOutWhole(const QString& value, int start, QString& line, int& end)
{
    if (start > 0 && value.at(start - 1) != QChar(0x0A))
        return false;
    end = value.indexOf(QChar(0x0A), start);
    if (end < 0)
        end = value.size();
    line = value.mid(start, end - start);
    return svgtext::needsTextLayout(line);
}

}  // namespace

const svgtext::LaidOutLine& CSVGElementTextContent::laidOutLine(const QString& text, const QFont& font)
{
    const QPair<QFont, QString> key(font, text);
    auto it = m_laidOutLines.constFind(key);
    if (it == m_laidOutLines.constEnd())
        it = m_laidOutLines.insert(key, svgtext::layOutLine(text, font));
    return *it;
}

bool CSVGElementTextContent::fromAnotherFont(QChar c, const QFont& glyphFont, QPainterPath* outline, qreal& advance)
{
    const svgtext::LaidOutLine& alone = laidOutLine(QString(c), withoutSpacing(glyphFont));
    if (!alone.drawn)
        return false;
    if (outline)
        *outline = alone.characters.first().outline;
    advance = alone.width;
    return true;
}

namespace {

// The font's kerning between two neighbouring characters: how much the
// pair's shaped advance differs from the two advances on their own (the
// shaper applies the font's pair adjustments, as renderers do).
// The pairs met before are kept in `known` (the document's, for one font):
// shaping each pair again took as long as drawing its glyphs.
class PairKerning {
public:
    explicit PairKerning(const QFont& font, svgtext::GlyphOutlines::Face* known = nullptr)
        : m_metrics(withoutSpacing(font)), m_kerning(font.kerning()), m_known(known)
    {}

    qreal after(QChar c, QChar next) const
    {
        if (!m_kerning || next.isNull() || next == QChar(0x0A) || c == QChar(0x0A) || c.isSurrogate()
            || next.isSurrogate())
            return 0;
        qreal value = 0;
        if (m_known && m_known->knownKerning(c, next, value))
            return value;
        value = m_metrics.horizontalAdvance(QString(c) + next) - m_metrics.horizontalAdvance(c)
                - m_metrics.horizontalAdvance(next);
        if (m_known)
            m_known->keepKerning(c, next, value);
        return value;
    }

private:
    QFontMetricsF m_metrics;
    bool m_kerning;
    svgtext::GlyphOutlines::Face* m_known;
};

}  // namespace

namespace {

// Where the lines of "text-decoration" lie for a font: the line through the
// text where the font says (its OS/2 table), as other renderers draw it.
struct DecorationMetrics {
    DecorationMetrics(const QFont& font, bool lineThrough)
    {
        const QFontMetricsF metrics(font);
        underlinePos = metrics.underlinePos();
        overlinePos = metrics.overlinePos();
        lineWidth = metrics.lineWidth();
        strikeTop = metrics.strikeOutPos();
        strikeHeight = lineWidth;
        if (!lineThrough)
            return;
        const QRawFont raw = QRawFont::fromFont(font);
        const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
        constexpr int kStrikeoutSize = 26, kStrikeoutPosition = 28;
        if (os2.size() >= kStrikeoutPosition + 2 && raw.unitsPerEm() > 0) {
            const qreal scale = raw.pixelSize() / raw.unitsPerEm();
            const qint16 size = qFromBigEndian<qint16>(os2.constData() + kStrikeoutSize);
            const qint16 position = qFromBigEndian<qint16>(os2.constData() + kStrikeoutPosition);
            if (size > 0 && position > 0) {
                strikeTop = position * scale;
                strikeHeight = size * scale;
            }
        }
    }
    // The lines of a character from x on the baseline `base`, `width` wide.
    QPainterPath at(bool under, bool over, bool through, qreal x, qreal base, qreal width) const
    {
        QPainterPath lines;
        if (under)
            lines.addRect(x, base + underlinePos, width, lineWidth);
        if (over)
            lines.addRect(x, base - overlinePos, width, lineWidth);
        if (through)
            lines.addRect(x, base - strikeTop, width, strikeHeight);
        return lines;
    }

    qreal underlinePos = 0, overlinePos = 0, lineWidth = 0, strikeTop = 0, strikeHeight = 0;
};

}  // namespace

void CSVGElementTextContent::computeAnchorOffsets()
{
    textAnchor = getUseStyle(svgtext::attrIndex(L"text-anchor"));
    lineAnchorOffsets.clear();
    int maxWidth = 0;
    for (int w : lineWidths)
        maxWidth = std::max(maxWidth, w);
    for (auto it = lineWidths.constBegin(); it != lineWidths.constEnd(); ++it) {
        int offset = 0;
        if (textAnchor == L"end")
            offset = maxWidth - it.value();
        else if (textAnchor == L"middle")
            offset = (maxWidth - it.value()) / 2;
        lineAnchorOffsets.insert(it.key(), offset);
    }
}

void CSVGElementTextContent::layoutSystemFont()
{
    const QFont font = layoutFont();
    CalculateTextAnchor(m_nodeValue, font);
    int maxWidth = 0;
    for (int w : lineWidths)
        maxWidth = std::max(maxWidth, w);
    computeAnchorOffsets();

    const QFontMetricsF metrics(font);
    const qreal asc = metrics.ascent();
    const qreal desc = metrics.descent();
    const qreal lineHeight = asc + desc;
    const qreal spacing = font.letterSpacing();
    // The lines of the decoration of each character join its glyph into
    // one area (drawn within the glyph's outline, the line would cut holes
    // where it crosses the strokes); the line through the text lies where
    // the font says (its OS/2 table), as other renderers draw it.
    const QFont glyphFont = withoutDecorations(font);
    // The outlines of the document's glyphs, made once per font and
    // character (on the document's thread), and the kerning of its pairs
    // (decorations leave the advances as they are).
    svgtext::GlyphOutlines* outlines = m_ownerDocument ? m_ownerDocument->glyphOutlines() : nullptr;
    svgtext::GlyphOutlines::Face* glyphs = outlines ? &outlines->face(glyphFont) : nullptr;
    const PairKerning kerning(font, glyphs);
    const DecorationMetrics lines(font, lineThrough);
    auto decoration = [&](qreal x, qreal base, qreal width) {
        return lines.at(underline, overline, lineThrough, x, base, width);
    };

    qreal penX = contentX + lineAnchorOffsets.value(1, 0);
    qreal baseline = contentY + asc;
    int line = 1;
    const int halfMax = maxWidth / 2;

    if (charValueData.isEmpty())
        baseBoundingRects.insert(0, CSVGRectF(0, 0, 0, static_cast<float>(lineHeight)));

    // A character's box on its line; the first one's start is the caret box
    // in front of the text.
    auto placeBox = [&](int i, const QRectF& box, bool rightToLeft) {
        baseBoundingRects.insert(i, fromQRect(box));
        if (rightToLeft)
            m_rightToLeft.insert(i);
        if (i == 1)
            baseBoundingRects.insert(0, CSVGRectF(static_cast<float>(rightToLeft ? box.right() : box.x()),
                                                  static_cast<float>(box.y()), 0, static_cast<float>(box.height())));
    };
    auto placeGlyph = [&](int i, const QPainterPath& outline, const QRectF& box, bool rightToLeft) {
        m_originalPath.addPath(outline);
        glyphOrigins.insert(i, QPointF(box.x(), baseline));
        basePaths.insert(i, outline);
        placeBox(i, box, rightToLeft);
    };

    const QString value = QString::fromStdWString(m_nodeValue);
    const int last = charValueData.isEmpty() ? 0 : charValueData.lastKey();
    for (auto it = charValueData.constBegin(); it != charValueData.constEnd(); ++it) {
        const int i = it.key();
        const QChar c = it.value();
        if (c == QChar(0x0A)) {
            const int next = line + 1;
            penX = contentX + lineAnchorOffsets.value(next, 0);
            baseline = contentY + next * asc + line * (static_cast<qreal>(leading) + desc);
            QRectF box(penX, baseline - asc, 0, lineHeight);
            if (i == last)
                box.moveLeft(static_cast<qreal>(contentX) + halfMax);
            baseBoundingRects.insert(i, fromQRect(box));
            glyphOrigins.insert(i, QPointF(penX, baseline));
            line = next;
            continue;
        }
        // A line of a script that joins its letters or runs from right to
        // left is laid out whole by the text layout.
        QString text;
        int lineEnd = 0;
        if (laidOutWhole(value, i - 1, text, lineEnd)) {
            const svgtext::LaidOutLine& laid = laidOutLine(text, glyphFont);
            const QPointF pen(penX, baseline);
            for (int k = 0; k < laid.characters.size(); ++k) {
                const svgtext::LaidOutLine::Character& character = laid.characters.at(k);
                const QRectF box(penX + character.left, baseline - asc, character.right - character.left, lineHeight);
                QPainterPath outline = character.outline.translated(pen);
                const QPainterPath lines = decoration(box.x(), baseline, box.width());
                if (!lines.isEmpty())
                    outline = outline.united(lines);
                placeGlyph(i + k, outline, box, character.rightToLeft);
            }
            penX += laid.width;
            // On with the line feed after the line.
            it = charValueData.constFind(lineEnd);
            continue;
        }
        QPainterPath outline;
        qreal advance = 0;
        qreal own = 0;
        bool drawn = doesFontSupportChar(font, c);
        if (drawn) {
            const QPointF pen(penX, baseline);
            if (glyphs)
                outline = glyphs->outline(c, pen);
            else
                outline.addText(pen, glyphFont, QString(c));
            // The font's own advance: the whole-pixel bearings Qt reports
            // on top of the ink width fall short of it by up to a pixel.
            // The pair kerning with the next character is added to it.
            const auto next = std::next(it);
            own = metrics.horizontalAdvance(c);
            advance = own + spacing + (next != charValueData.constEnd() ? kerning.after(c, next.value()) : 0);
        } else if (fromAnotherFont(c, glyphFont, &outline, own)) {
            drawn = true;
            outline.translate(penX, baseline);
            advance = own + spacing;
        }
        if (drawn) {
            const QPainterPath lines = decoration(penX, baseline, own);
            if (!lines.isEmpty())
                outline = outline.united(lines);
            placeGlyph(i, outline, QRectF(penX, baseline - asc, advance, lineHeight), false);
        } else {
            const qreal w = metrics.averageCharWidth();
            const QRectF r(penX, baseline - asc, w, lineHeight);
            m_originalPath.addRect(r);
            outline = crossedBox(r);
            advance = w + spacing;
            basePaths.insert(i, outline);
            placeBox(i, QRectF(penX, baseline - asc, advance, lineHeight), false);
        }
        penX += advance;
    }
    boundingRects = baseBoundingRects;
    m_endPen = QPointF(penX, baseline);
    m_rightExtent = contentX + static_cast<float>(maxWidth);
}

QPainterPath CSVGElementTextContent::decorationOutline() const
{
    return decorationOutline(underline, overline, lineThrough);
}

QPainterPath CSVGElementTextContent::decorationOutline(const std::wstring& value) const
{
    const QStringList names = QString::fromStdWString(value).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return decorationOutline(underline && names.contains(QLatin1String("underline")),
                             overline && names.contains(QLatin1String("overline")),
                             lineThrough && names.contains(QLatin1String("line-through")));
}

QPainterPath CSVGElementTextContent::decorationOutline(bool under, bool over, bool through) const
{
    QPainterPath out;
    if ((!under && !over && !through) || usesSvgFont())
        return out;
    const QFont font = layoutFont();
    const QFontMetricsF metrics(font);
    const DecorationMetrics lines(font, through);
    for (auto it = glyphOrigins.constBegin(); it != glyphOrigins.constEnd(); ++it) {
        const QChar c = charValueData.value(it.key());
        if (it.key() < 1 || c == QChar(0x0A) || !basePaths.contains(it.key()))
            continue;
        out.addPath(lines.at(under, over, through, it.value().x(), it.value().y(), metrics.horizontalAdvance(c)));
    }
    return out;
}

void CSVGElementTextContent::layoutSvgFont()
{
    const SVGFontElements fontData =
        Common::Instance()->getSVGFontFamilyData().value(QString::fromStdWString(jsonFontId));
    const SVGFontElementAttributes face = fontData.value(QStringLiteral("font-face"));
    const float U = svgtext::unitsPerEm(face);
    const float A = std::fabs(face.value(QStringLiteral("ascent")).toFloat());
    const float D = std::fabs(face.value(QStringLiteral("descent")).toFloat());

    QFont measureFont;
    measureFont.setFamily(face.value(QStringLiteral("font-family")));
    CalculateTextAnchor(m_nodeValue, measureFont);
    computeAnchorOffsets();

    const float s = 50.0f / U;
    // Font units to document units: up by one em, then scaled.
    QTransform toDocument;
    toDocument.scale(static_cast<qreal>(s), static_cast<qreal>(s));
    toDocument.translate(0, -static_cast<qreal>(U));
    auto place = [&](const QRectF& r) { return fromQRect(toDocument.mapRect(r)); };

    const QList<SVGFontElementAttributes> glyphs = fontData.values(QStringLiteral("glyph"));
    const QString fontAdvance = fontData.value(QStringLiteral("font")).value(QStringLiteral("horiz-adv-x"));
    const QString missingAdvance = fontData.value(QStringLiteral("missing-glyph")).value(QStringLiteral("horiz-adv-x"));

    float penX = contentX + static_cast<float>(lineAnchorOffsets.value(1, 0));
    float baseline = contentY + A;
    int line = 1;

    baseBoundingRects.insert(
        0, place(QRectF(static_cast<qreal>(penX), static_cast<qreal>(contentY + A + D), 0, static_cast<qreal>(A + D))));

    for (auto it = charValueData.constBegin(); it != charValueData.constEnd(); ++it) {
        const int i = it.key();
        const QChar c = it.value();
        if (c == QChar(0x0A)) {
            const int next = line + 1;
            penX = contentX + static_cast<float>(lineAnchorOffsets.value(next, 0));
            baseline = contentY + static_cast<float>(next) * A + static_cast<float>(line) * (D + leading / s);
            baseBoundingRects.insert(i, place(QRectF(static_cast<qreal>(penX), static_cast<qreal>(baseline - A), 2.0,
                                                     static_cast<qreal>(A + D))));
            basePaths.insert(i, QPainterPath());
            line = next;
            continue;
        }
        QString advanceText;
        QPainterPath outline;
        if (const SVGFontElementAttributes* glyph = svgtext::findGlyph(glyphs, c)) {
            advanceText = glyph->value(QStringLiteral("horiz-adv-x"));
            if (advanceText.isEmpty())
                advanceText = fontAdvance;
            outline = global.SVGFontStringToPath(glyph->value(QStringLiteral("d")).toStdWString());
            const qreal cx = outline.boundingRect().center().x();
            QTransform flip;
            flip.translate(cx, static_cast<qreal>(U) / 2);
            flip.scale(1, -1);
            flip.translate(-cx, -static_cast<qreal>(U) / 2);
            outline = flip.map(outline);
        } else {
            advanceText = missingAdvance;
            const float a = global.atof_3(advanceText.toStdWString());
            outline = crossedBox(QRectF(0, static_cast<qreal>(D), static_cast<qreal>(a), static_cast<qreal>(A + D)));
        }
        outline.translate(static_cast<qreal>(penX), static_cast<qreal>(baseline));
        const float advance = global.atof_3(advanceText.toStdWString()) + letterSpacing / s;
        const QRectF box(static_cast<qreal>(penX), static_cast<qreal>(baseline + D), static_cast<qreal>(advance),
                         static_cast<qreal>(A + D));
        outline = toDocument.map(outline);
        glyphOrigins.insert(i, toDocument.map(QPointF(static_cast<qreal>(penX), static_cast<qreal>(baseline))));
        baseBoundingRects.insert(i, place(box));
        basePaths.insert(i, outline);
        m_originalPath.addPath(outline);
        penX += advance;
    }
    boundingRects = CalculateTextEditRect(baseBoundingRects);
    m_endPen = toDocument.map(QPointF(static_cast<qreal>(penX), static_cast<qreal>(baseline)));
    m_rightExtent = static_cast<float>(m_endPen.x());
}

// ---- Line widths for the anchor -------------------------------------------------

void CSVGElementTextContent::CalculateTextAnchor(const std::wstring& text, QFont font)
{
    lineWidths.clear();
    const QString value = QString::fromStdWString(text);
    int line = 1;
    int width = 0;
    if (!usesSvgFont()) {
        // The advances the layout moves the pen by, summed per line and
        // rounded once.
        const QFontMetricsF metrics(font);
        const qreal spacing = font.letterSpacing();
        svgtext::GlyphOutlines* outlines = m_ownerDocument ? m_ownerDocument->glyphOutlines() : nullptr;
        const PairKerning kerning(font, outlines ? &outlines->face(font) : nullptr);
        const QFont glyphFont = withoutDecorations(font);
        qreal lineWidth = 0;
        for (int i = 0; i < value.size(); ++i) {
            const QChar c = value.at(i);
            if (c == QChar(0x0A)) {
                ++line;
                lineWidth = 0;
                continue;
            }
            // A line the text layout lays out whole is as wide as it says.
            QString text;
            int end = 0;
            if (laidOutWhole(value, i, text, end)) {
                lineWidths[line] = svgToInt(std::round(laidOutLine(text, glyphFont).width));
                i = end - 1;
                continue;
            }
            const bool drawn = doesFontSupportChar(font, c);
            qreal advance = drawn ? metrics.horizontalAdvance(c) : metrics.averageCharWidth();
            // A character the font lacks takes the room of the font it is drawn from.
            if (!drawn)
                fromAnotherFont(c, glyphFont, nullptr, advance);
            lineWidth += advance + spacing + (drawn && i + 1 < value.size() ? kerning.after(c, value.at(i + 1)) : 0);
            lineWidths[line] = svgToInt(std::round(lineWidth));
        }
        return;
    }
    const SVGFontElements fontData =
        Common::Instance()->getSVGFontFamilyData().value(QString::fromStdWString(jsonFontId));
    const float U = svgtext::unitsPerEm(fontData.value(QStringLiteral("font-face")));
    const float s = 50.0f / U;
    const QList<SVGFontElementAttributes> glyphs = fontData.values(QStringLiteral("glyph"));
    const QString missingAdvance = fontData.value(QStringLiteral("missing-glyph")).value(QStringLiteral("horiz-adv-x"));
    for (const QChar c : value) {
        if (c == QChar(0x0A)) {
            ++line;
            width = 0;
            continue;
        }
        const SVGFontElementAttributes* glyph = svgtext::findGlyph(glyphs, c);
        const QString advanceText = glyph ? glyph->value(QStringLiteral("horiz-adv-x")) : missingAdvance;
        const int w = svgToInt(static_cast<double>(global.atof_3(advanceText.toStdWString()))
                               + static_cast<double>(letterSpacing / s));
        width += w;
        lineWidths[line] = width;
    }
}
