#include "SVGElementTextShaping.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>
#include <set>
#include <tuple>

namespace svgtext {

namespace {

// Scripts of the Basic Multilingual Plane whose letters join or combine, so
// that a letter's glyph depends on its neighbours. Right-to-left scripts
// (Hebrew, Arabic, Syriac, Thaana, N'Ko ...) are found by their direction.
bool shapedScript(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Arabic:
    case QChar::Script_Syriac:
    case QChar::Script_Mongolian:
    case QChar::Script_Nko:
    case QChar::Script_PhagsPa:
    case QChar::Script_Devanagari:
    case QChar::Script_Bengali:
    case QChar::Script_Gurmukhi:
    case QChar::Script_Gujarati:
    case QChar::Script_Oriya:
    case QChar::Script_Tamil:
    case QChar::Script_Telugu:
    case QChar::Script_Kannada:
    case QChar::Script_Malayalam:
    case QChar::Script_Sinhala:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Tibetan:
    case QChar::Script_Myanmar:
    case QChar::Script_Khmer:
    case QChar::Script_Tagalog:
    case QChar::Script_Hanunoo:
    case QChar::Script_Buhid:
    case QChar::Script_Tagbanwa:
    case QChar::Script_Limbu:
    case QChar::Script_TaiLe:
    case QChar::Script_NewTaiLue:
    case QChar::Script_Buginese:
    case QChar::Script_TaiTham:
    case QChar::Script_Balinese:
    case QChar::Script_Sundanese:
    case QChar::Script_Lepcha:
    case QChar::Script_Javanese:
    case QChar::Script_Cham:
    case QChar::Script_TaiViet:
    case QChar::Script_MeeteiMayek:
    case QChar::Script_Batak:
    case QChar::Script_Saurashtra:
    case QChar::Script_KayahLi:
    case QChar::Script_Rejang:
    case QChar::Script_SylotiNagri: return true;
    default: return false;
    }
}

bool reorders(QChar c)
{
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirPDF:
    case QChar::DirRLI:
    case QChar::DirLRI:
    case QChar::DirFSI:
    case QChar::DirPDI: return true;
    default: return false;
    }
}

bool startsRightToLeft(QChar c)
{
    return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}

// A glyph of the line, told apart by its font, index and place.
using GlyphKey = std::tuple<QString, QString, qreal, quint32, qint64, qint64>;

GlyphKey keyOf(const QRawFont& font, quint32 glyph, const QPointF& at)
{
    return GlyphKey(font.familyName(), font.styleName(), font.pixelSize(), glyph, std::llround(at.x() * 64),
                    std::llround(at.y() * 64));
}

}  // namespace

bool needsTextLayout(const QString& line)
{
    for (const QChar c : line)
        if (c.isSurrogate() || reorders(c) || shapedScript(c.script()))
            return true;
    return false;
}

LaidOutLine layOutLine(const QString& line, const QFont& font)
{
    LaidOutLine result;
    result.characters.resize(line.size());
    if (line.isEmpty())
        return result;

    QTextLayout layout(line, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine text = layout.createLine();
    if (!text.isValid()) {
        layout.endLayout();
        return result;
    }
    text.setLineWidth(1e9);
    layout.endLayout();
    result.width = text.horizontalAdvance();
    const qreal baseline = text.y() + text.ascent();
    const qreal spacing = font.letterSpacingType() == QFont::AbsoluteSpacing ? font.letterSpacing() : 0.0;

    // Each character takes the glyphs of its cluster no character before it
    // took: a cluster's glyphs go to its first character.
    std::set<GlyphKey> taken;
    QVector<bool> bringsGlyphs(line.size(), false);
    for (int i = 0; i < line.size(); ++i) {
        LaidOutLine::Character& character = result.characters[i];
        bool spanned = false;
        for (const QGlyphRun& run : layout.glyphRuns(i, 1)) {
            const QRawFont raw = run.rawFont();
            const QVector<quint32> glyphs = run.glyphIndexes();
            const QVector<QPointF> positions = run.positions();
            const QVector<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
            for (int g = 0; g < glyphs.size() && g < positions.size(); ++g) {
                if (!taken.insert(keyOf(raw, glyphs[g], positions[g])).second)
                    continue;
                bringsGlyphs[i] = true;
                if (glyphs[g] != 0)
                    result.drawn = true;
                const QPointF at(positions[g].x(), positions[g].y() - baseline);
                character.outline.addPath(raw.pathForGlyph(glyphs[g]).translated(at));
                const qreal advance = g < advances.size() ? advances[g].x() : 0.0;
                const qreal right = at.x() + advance + (advance > 0 ? spacing : 0.0);
                character.left = spanned ? std::min(character.left, at.x()) : at.x();
                character.right = spanned ? std::max(character.right, right) : right;
                spanned = true;
            }
        }
    }

    // A cluster's room is shared by its characters in their reading order.
    for (int first = 0; first < line.size();) {
        int end = first + 1;
        while (end < line.size() && !bringsGlyphs[end])
            ++end;
        const LaidOutLine::Character& head = result.characters[first];
        const qreal left = head.left;
        const qreal right = std::max(head.left, head.right);
        const qreal lead = text.cursorToX(first, QTextLine::Leading);
        const bool rightToLeft =
            right > left ? std::fabs(lead - right) < std::fabs(lead - left) : startsRightToLeft(line.at(first));
        const qreal share = (right - left) / (end - first);
        for (int k = first; k < end; ++k) {
            LaidOutLine::Character& character = result.characters[k];
            const int step = k - first;
            character.rightToLeft = rightToLeft;
            character.left = rightToLeft ? right - (step + 1) * share : left + step * share;
            character.right = character.left + share;
        }
        first = end;
    }
    return result;
}

}  // namespace svgtext
