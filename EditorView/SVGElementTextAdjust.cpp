// Adjustments of a laid-out text: its set length ("textLength",
// "lengthAdjust") and the vertical writing modes. Both move the glyphs the
// runs laid out on the horizontal line, so the drawing, the cut outline,
// the boxes and the written file follow them alike.

#include "SVGElementText.h"

#include "SVGElementTextContent.h"
#include "SVGGlobal.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>

namespace svgtext {

bool isVerticalMode(const std::wstring& mode)
{
    return mode == L"tb" || mode == L"tb-rl" || mode == L"vertical-rl" || mode == L"vertical-lr";
}

bool uprightInVerticalText(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x1100 && u <= 0x11FF) || (u >= 0x2E80 && u <= 0x2FDF) || (u >= 0x3000 && u <= 0x30FF)
           || (u >= 0x3100 && u <= 0x9FFF) || (u >= 0xA960 && u <= 0xA97F) || (u >= 0xAC00 && u <= 0xD7AF)
           || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60)
           || (u >= 0xFFE0 && u <= 0xFFE6);
}

}  // namespace svgtext

namespace {

bool isLineFeed(QChar c)
{
    return c == QChar(0x0A);
}

// The part of the em above the baseline where upright glyphs of a vertical
// line hang from: the font's typographic ascender over its units per em
// (as the shapers read it), else the share of ascent in ascent + descent.
qreal uprightAscent(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const qreal em = font.pixelSize() > 0 ? font.pixelSize() : QFontMetricsF(font).height();
    if (raw.isValid()) {
        const QByteArray os2 = raw.fontTable("OS/2");
        const QByteArray head = raw.fontTable("head");
        if (os2.size() >= 72 && head.size() >= 20) {
            const auto* o = reinterpret_cast<const uchar*>(os2.constData());
            const auto* h = reinterpret_cast<const uchar*>(head.constData());
            const qint16 ascender = qFromBigEndian<qint16>(o + 68);
            const qint16 descender = qFromBigEndian<qint16>(o + 70);
            const quint16 unitsPerEm = qFromBigEndian<quint16>(h + 18);
            if (unitsPerEm > 0 && ascender > 0 && ascender - descender > 0)
                return em * ascender / (ascender - descender);
        }
    }
    const QFontMetricsF metrics(font);
    const qreal height = metrics.ascent() + metrics.descent();
    return height > 0 ? em * metrics.ascent() / height : em;
}

}  // namespace

void CSVGElementText::applyTextLength(const std::vector<CSVGElementTextContent*>& runs, double share)
{
    const std::wstring lengthText = getAttribute(L"textLength");
    if (lengthText.empty())
        return;
    spreadToLength(runs, static_cast<double>(global.atof_3(lengthText)),
                   getAttribute(L"lengthAdjust") == L"spacingAndGlyphs", share, static_cast<double>(textX));
}

double CSVGElementText::spreadToLength(const std::vector<CSVGElementTextContent*>& runs, double length, bool glyphsToo,
                                       double share, double anchorX)
{
    if (!(length > 0.0) || !std::isfinite(length))
        return 0.0;
    // The span of the characters' advances and how many there are.
    double a = std::numeric_limits<double>::max();
    double b = std::numeric_limits<double>::lowest();
    int n = 0;
    for (CSVGElementTextContent* run : runs) {
        for (auto it = run->charValueData.constBegin(); it != run->charValueData.constEnd(); ++it) {
            const auto box = run->baseBoundingRects.constFind(it.key());
            if (isLineFeed(it.value()) || box == run->baseBoundingRects.constEnd())
                continue;
            a = std::min(a, static_cast<double>(box.value().x));
            b = std::max(b, static_cast<double>(box.value().x + box.value().width));
            ++n;
        }
    }
    if (n == 0 || !(b > a))
        return 0.0;
    const double natural = b - a;
    // The anchor keeps its point: the text spans the length from the
    // text's position back by the anchor's share of it.
    const double anchorShift = share == 0.0 ? 0.0 : anchorX - share * length - a;
    const double scale = length / natural;
    const double step = n > 1 ? (length - natural) / (n - 1) : 0.0;
    int k = 0;
    for (CSVGElementTextContent* run : runs) {
        run->placeGlyphs([&](QChar c, const QRectF&) {
            if (glyphsToo)
                return QTransform(scale, 0, 0, 1, a - a * scale + anchorShift, 0);
            const double shift = isLineFeed(c) ? 0.0 : step * k++;
            return QTransform::fromTranslate(shift + anchorShift, 0);
        });
    }
    return length - natural;
}

void CSVGElementText::applyVerticalMode(const std::vector<CSVGElementTextContent*>& runs,
                                        const std::vector<size_t>& chunkOfRun, const std::vector<ChunkStart>& chunks)
{
    if (!svgtext::isVerticalMode(getAttribute(L"writing-mode")) || chunks.empty())
        return;
    // Where each chunk starts in the vertical layout: the text's position,
    // then what each tspan gives; a column goes on downwards from where the
    // chunk before it ended (the pen's advance along the horizontal line).
    std::vector<QPointF> columns(chunks.size());
    columns[0] = chunks[0].at;
    for (size_t k = 1; k < chunks.size(); ++k) {
        const ChunkStart& c = chunks[k];
        columns[k].setX(c.givesX ? c.at.x() : columns[k - 1].x());
        columns[k].setY(c.givesY ? c.at.y() : columns[k - 1].y() + (c.penBefore.x() - chunks[k - 1].at.x()));
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        CSVGElementTextContent* run = runs[i];
        if (run->usesSvgFont())
            continue;
        const size_t chunk = i < chunkOfRun.size() && chunkOfRun[i] < chunks.size() ? chunkOfRun[i] : 0;
        const QPointF from = chunks[chunk].at;
        const QPointF to = columns[chunk];
        // A quarter turn clockwise about where the chunk starts, then to
        // its place: the line runs downwards, the tops of the glyphs face
        // right.
        const QTransform turn = QTransform::fromTranslate(-from.x(), -from.y()) * QTransform(0, 1, -1, 0, 0, 0)
                                * QTransform::fromTranslate(to.x(), to.y());
        const QFont font = run->layoutFont();
        const QFontMetricsF metrics(font);
        // The line sits on its central baseline, halfway between its
        // ascent and descent.
        const qreal central = (metrics.ascent() - metrics.descent()) / 2;
        const QTransform rotated = turn * QTransform::fromTranslate(-central, 0);
        const qreal ascent = metrics.ascent();
        const qreal hang = uprightAscent(font);
        run->placeGlyphs([&](QChar c, const QRectF& box) {
            if (!svgtext::uprightInVerticalText(c))
                return rotated;
            // Upright: centred on the line, its em box from where the line
            // has got to.
            const qreal top = to.y() + (box.x() - from.x());
            const qreal baseline = box.y() + ascent;
            return QTransform::fromTranslate(to.x() - box.width() / 2 - box.x(), top + hang - baseline);
        });
    }
}
