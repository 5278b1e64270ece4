#include "SVGElementTextShaping.h"

#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>

#include <private/qtextengine_p.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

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

// The outlines of the glyphs a line draws, each made once: the font's
// outline of a glyph does not depend on where it is placed, and making it
// runs the font's hinting program, which a long line of few letters would
// run again for every character.
class GlyphShapes {
public:
    const QPainterPath& outline(const QRawFont& font, quint32 glyph)
    {
        auto face = std::find_if(m_faces.begin(), m_faces.end(), [&font](const Face& f) { return f.font == font; });
        if (face == m_faces.end())
            face = m_faces.insert(m_faces.end(), Face{font, {}});
        auto it = face->glyphs.find(glyph);
        if (it == face->glyphs.end())
            it = face->glyphs.insert(glyph, font.pathForGlyph(glyph));
        return it.value();
    }

private:
    struct Face {
        QRawFont font;
        QHash<quint32, QPainterPath> glyphs;
    };
    std::vector<Face> m_faces;
};

// Hands the glyphs of one item, laid out in `runs` (the layout's runs of
// the whole item), to its characters as the layout's runs of each character
// would: a character takes its cluster's glyphs, from the first its log
// cluster names to the one before the next character's. Only for an item in
// one run, whose glyphs are the run's but those not printed, which take no
// room; false (nothing taken) otherwise.
template <typename Take>
bool assignItem(QTextEngine* engine, const QScriptItem& si, int length, const QList<QGlyphRun>& runs, Take take)
{
    if (si.analysis.flags >= QScriptAnalysis::TabOrObject)
        return runs.isEmpty();
    if (runs.size() != 1 || si.num_glyphs == 0 || length <= 0)
        return false;
    const QGlyphRun& run = runs.first();
    const QVector<quint32> glyphs = run.glyphIndexes();
    const QVector<QPointF> positions = run.positions();
    if (glyphs.size() != positions.size())
        return false;
    const QGlyphLayout layout = engine->shapedGlyphs(&si);
    // The run's entry of each glyph of the item (-1: not printed).
    std::vector<int> entry(size_t(si.num_glyphs), -1);
    int printed = 0;
    for (int g = 0; g < si.num_glyphs; ++g) {
        if (layout.attributes[g].dontPrint) {
            if (layout.advances[g] != 0)
                return false;
            continue;
        }
        if (printed >= glyphs.size() || glyphs[printed] != (layout.glyphs[g] & 0xffffff))
            return false;
        entry[size_t(g)] = printed++;
    }
    if (printed != glyphs.size())
        return false;
    const unsigned short* clusters = engine->logClusters(&si);
    for (int c = 0; c < length; ++c) {
        if (clusters[c] >= si.num_glyphs || (c + 1 < length && clusters[c + 1] > si.num_glyphs))
            return false;
    }
    const QRawFont raw = run.rawFont();
    const QVector<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    for (int c = 0; c < length; ++c) {
        const int first = clusters[c];
        const int next = c + 1 < length ? clusters[c + 1] : si.num_glyphs;
        const int last = std::max(first, next - 1);
        for (int g = first; g <= last; ++g) {
            const int e = entry[size_t(g)];
            if (e >= 0)
                take(si.position + c, raw, glyphs[e], positions[e], e < advances.size() ? advances[e].x() : 0.0);
        }
    }
    return true;
}

// Whether the character at `first`, whose glyphs take the room from `left`
// to `right`, is set from right to left: whether its caret's leading edge
// lies nearer the right end. The caret of a character that starts a
// grapheme and a cluster of its item is at the cluster's leading edge, its
// right end in an item of odd bidirectional level: the level tells it
// without the caret, whose cost grows with the item. Any other character
// asks for its caret.
bool leadsFromRight(const QTextLine& text, QTextEngine* engine, int first, qreal left, qreal right)
{
    const int item = engine->findItem(first);
    const QCharAttributes* attributes = engine->attributes();
    if (item >= 0 && attributes && attributes[first].graphemeBoundary) {
        const QScriptItem& si = engine->layoutData->items.at(item);
        const unsigned short* clusters = engine->logClusters(&si);
        const int at = first - si.position;
        const bool startsCluster = at == 0 || clusters[at] != clusters[at - 1];
        if (startsCluster && si.num_glyphs > 0 && si.analysis.flags < QScriptAnalysis::TabOrObject)
            return si.analysis.bidiLevel % 2 != 0;
    }
    const qreal lead = text.cursorToX(first, QTextLine::Leading);
    return std::fabs(lead - right) < std::fabs(lead - left);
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
    GlyphShapes shapes;
    QVector<bool> bringsGlyphs(line.size(), false);
    QVector<bool> spanned(line.size(), false);
    const auto take = [&](int i, const QRawFont& raw, quint32 glyph, const QPointF& position, qreal advance) {
        if (!taken.insert(keyOf(raw, glyph, position)).second)
            return;
        LaidOutLine::Character& character = result.characters[i];
        bringsGlyphs[i] = true;
        if (glyph != 0)
            result.drawn = true;
        const QPointF at(position.x(), position.y() - baseline);
        character.outline.addPath(shapes.outline(raw, glyph).translated(at));
        const qreal right = at.x() + advance + (advance > 0 ? spacing : 0.0);
        character.left = spanned[i] ? std::min(character.left, at.x()) : at.x();
        character.right = spanned[i] ? std::max(character.right, right) : right;
        spanned[i] = true;
    };
    const auto takeRuns = [&](int i, const QList<QGlyphRun>& runs) {
        for (const QGlyphRun& run : runs) {
            const QRawFont raw = run.rawFont();
            const QVector<quint32> glyphs = run.glyphIndexes();
            const QVector<QPointF> positions = run.positions();
            const QVector<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
            for (int g = 0; g < glyphs.size() && g < positions.size(); ++g)
                take(i, raw, glyphs[g], positions[g], g < advances.size() ? advances[g].x() : 0.0);
        }
    };
    // The layout's runs of one character cost as much as the glyphs before
    // it in its item (up to 4,096 characters): each item's glyphs are asked
    // for once and handed to their characters by the item's clusters. An
    // item drawn from more than one font keeps asking character by
    // character.
    QTextEngine* engine = layout.engine();
    const int items = engine->layoutData ? engine->layoutData->items.size() : 0;
    for (int item = 0; item < items; ++item) {
        const int start = engine->layoutData->items.at(item).position;
        const int length = engine->length(item);
        // The runs first: they shape the item.
        const QList<QGlyphRun> runs = layout.glyphRuns(start, length);
        if (!assignItem(engine, engine->layoutData->items.at(item), length, runs, take)) {
            for (int i = start; i < start + length; ++i)
                takeRuns(i, layout.glyphRuns(i, 1));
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
        const bool rightToLeft =
            right > left ? leadsFromRight(text, engine, first, left, right) : startsRightToLeft(line.at(first));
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
