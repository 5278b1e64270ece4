#include "TextLayoutEngine.h"

#include "DorvikLog.h"
#include "TextCurveLayout.h"
#include "TextLayoutInternal.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QTextOption>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unordered_map>

using Stats = TextLayoutEngine::LayoutPerfStats;

namespace TextLayoutInternal {

Stats*& currentStats()
{
    thread_local Stats* stats = nullptr;
    return stats;
}

void mergeOutline(QPainterPath* target, QPainterPath piece, bool unite)
{
    if (!target || piece.isEmpty())
        return;
    piece.setFillRule(Qt::WindingFill);
    if (target->isEmpty()) {
        *target = piece;
    } else if (unite) {
        StatTimer timer(&Stats::unionNs);
        *target = target->united(piece);
        if (Stats* stats = currentStats())
            ++stats->unionOps;
    } else {
        target->addPath(piece);
        if (Stats* stats = currentStats())
            ++stats->addOps;
    }
    target->setFillRule(Qt::WindingFill);
}

// The outline of a glyph of a raw font, kept for the process: layouts of the
// same font ask for the same glyphs again and again (every text of a label,
// every relayout of an edited text), and each answer runs the font's hinting.
// Raw fonts of one font engine are equal and hash alike; the outlines are
// those pathForGlyph answers, emboldened when asked (below). At most
// kKeptOutlines are kept (then the table starts again), and any thread may
// ask.
QPainterPath glyphOutline(const QRawFont& font, quint32 index, double embolden)
{
    struct Key {
        QRawFont font;
        quint32 index;
        qint64 embolden;
        bool operator==(const Key& other) const
        {
            return index == other.index && embolden == other.embolden && font == other.font;
        }
    };
    struct KeyHash {
        size_t operator()(const Key& key) const { return size_t(qHash(key.font, key.index) ^ qHash(key.embolden)); }
    };
    constexpr int kKeptOutlines = 16384;
    static QMutex mutex;
    static std::unordered_map<Key, QPainterPath, KeyHash> outlines;
    Key key{font, index, embolden > 0 ? qint64(std::llround(embolden * 64)) : 0};
    {
        QMutexLocker lock(&mutex);
        const auto found = outlines.find(key);
        if (found != outlines.end())
            return found->second;
    }
    QPainterPath outline = emboldenedOutline(font.pathForGlyph(index), key.embolden / 64.0);
    QMutexLocker lock(&mutex);
    if (outlines.size() >= size_t(kKeptOutlines))
        outlines.clear();
    outlines.emplace(std::move(key), outline);
    return outline;
}

// Synthetic bold of a face without a bold one, as FreeType makes it: the
// outline grows by half the strength on every side (the union with a stroke
// of that width, round joins) and moves by half of it to the right and up, so
// that it keeps its left edge and its baseline and takes the strength more
// of width and height; the advance takes the strength more as well (the
// font's letter spacing, which the caller sets).
QPainterPath emboldenedOutline(const QPainterPath& outline, double strength)
{
    if (!(strength > 0) || outline.isEmpty())
        return outline;
    QPainterPathStroker stroker;
    stroker.setWidth(strength);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath grown = outline.united(stroker.createStroke(outline));
    grown.setFillRule(Qt::WindingFill);
    return grown.translated(strength / 2, -strength / 2);
}

QRectF emboldenedBounds(const QRectF& bounds, double strength)
{
    if (!(strength > 0) || bounds.isEmpty())
        return bounds;
    return bounds.adjusted(0, -strength, strength, 0);
}

bool wordBreakAllowed(const QString& text, int p)
{
    if (p <= 0 || p >= text.size())
        return true;
    if (isKatakanaWordPart(text.at(p - 1)) && isKatakanaWordPart(text.at(p)))
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    finder.setPosition(p);
    return finder.isAtBoundary();
}

QVector<QTextLayout::FormatRange> joinedRunFormats(const QString& text, const QFont& font)
{
    QVector<QTextLayout::FormatRange> ranges;
    const double spacing = font.letterSpacing();
    const bool spaced =
        font.letterSpacingType() == QFont::PercentageSpacing ? spacing != 0.0 && spacing != 100.0 : spacing != 0.0;
    if (!spaced)
        return ranges;
    QTextCharFormat unspaced;
    unspaced.setFontLetterSpacingType(QFont::PercentageSpacing);
    unspaced.setFontLetterSpacing(100.0);
    int runStart = -1;
    auto close = [&](int end) {
        if (runStart >= 0 && end > runStart)
            ranges.append(QTextLayout::FormatRange{runStart, end - runStart, unspaced});
        runStart = -1;
    };
    for (int i = 0; i < text.size();) {
        int units = 1;
        const QChar::JoiningType joining = QChar::joiningType(codePointAt(text, i, &units));
        const bool joins = joining == QChar::Joining_Dual || joining == QChar::Joining_Right
                           || joining == QChar::Joining_Left || joining == QChar::Joining_Causing;
        if (joins) {
            if (runStart < 0)
                runStart = i;
        } else if (joining != QChar::Joining_Transparent) {
            close(i);
        }
        i += units;
    }
    close(text.size());
    return ranges;
}

void setLayoutText(QTextLayout& layout, const QString& text, const QFont& font)
{
    layout.setText(text);
    layout.setFont(font);
    layout.setFormats(joinedRunFormats(text, font));
}

bool isColorClusterMark(uint cp)
{
    return TextLayoutEngine::isEmojiCodePoint(cp) || cp == 0x200D || cp == 0x20E3 || cp == 0xFE0E || cp == 0xFE0F
           || (cp >= 0xE0020 && cp <= 0xE007F);
}

}  // namespace TextLayoutInternal

using namespace TextLayoutInternal;

namespace {

thread_local Stats t_lastStats;

// The process-wide log window, shared by every thread that lays out text.
struct PerfWindow {
    QMutex mutex;
    QElapsedTimer timer;
    qint64 sumNs = 0;
    qint64 count = 0;
};

PerfWindow& perfWindow()
{
    static PerfWindow window;
    return window;
}

QString ms(qint64 ns)
{
    return QString::number(double(ns) / 1000000.0, 'g', 6) + QStringLiteral("ms");
}

QString num(double value)
{
    return QString::number(value, 'g', 6);
}

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

void logLayoutPerf(const TextLayoutEngine::LayoutRequest& request, const Stats& stats, qint64 totalNs, int glyphs,
                   int lines)
{
    PerfWindow& window = perfWindow();
    bool summary = false;
    qint64 windowSum = 0;
    qint64 windowCount = 0;
    {
        QMutexLocker lock(&window.mutex);
        const bool first = !window.timer.isValid();
        if (first)
            window.timer.start();
        window.sumNs += totalNs;
        window.count += 1;
        const qint64 elapsed = window.timer.elapsed();
        const bool firstOfWindow = first || window.count == 1;
        if (!firstOfWindow && totalNs <= 8000000 && elapsed < 1000)
            return;
        if (elapsed >= 1000) {
            summary = true;
            windowSum = window.sumNs;
            windowCount = window.count;
            window.sumNs = 0;
            window.count = 0;
            window.timer.restart();
        }
    }
    const QString sample =
        QStringLiteral("[TextLayoutPerf] sample total=") + ms(totalNs) + QStringLiteral(" qtext=") + ms(stats.qtextNs)
        + QStringLiteral(" glyphRuns=") + ms(stats.glyphRunsNs) + QStringLiteral(" pathForGlyph=")
        + ms(stats.pathForGlyphNs) + QStringLiteral(" glyphPath=") + ms(stats.glyphPathNs) + QStringLiteral(" union=")
        + ms(stats.unionNs) + QStringLiteral(" bounds=") + ms(stats.boundsNs) + QStringLiteral(" curve=")
        + ms(stats.curveNs) + QStringLiteral(" textLen=") + QString::number(request.text.size())
        + QStringLiteral(" paragraphs=") + QString::number(stats.paragraphs) + QStringLiteral(" lines=")
        + QString::number(lines) + QStringLiteral(" glyphs=") + QString::number(glyphs)
        + QStringLiteral(" glyphRunCalls=") + QString::number(stats.glyphRunCalls) + QStringLiteral(" pathCalls=")
        + QString::number(stats.pathCalls) + QStringLiteral(" fallbackAddText=")
        + QString::number(stats.fallbackAddText) + QStringLiteral(" unionOps=") + QString::number(stats.unionOps)
        + QStringLiteral(" addOps=") + QString::number(stats.addOps) + QStringLiteral(" letter=")
        + num(request.letterSpacing) + QStringLiteral(" line=") + num(request.lineSpacing) + QStringLiteral(" resolve=")
        + flag(request.resolveOverlaps) + QStringLiteral(" buildPath=") + flag(request.buildPath)
        + QStringLiteral(" outline=") + num(request.outlineWidth) + QStringLiteral(" layoutW=")
        + num(request.layoutWidth) + QStringLiteral(" thread=0x")
        + QString::number(quintptr(QThread::currentThreadId()), 16);
    qCInfo(lcDorvik).noquote() << sample;
    if (summary) {
        qCInfo(lcDorvik).noquote() << QStringLiteral("[TextLayoutPerf] op=layout frames=")
                                          + QString::number(windowCount) + QStringLiteral(" avg.total=")
                                          + num(double(windowSum) / double(std::max<qint64>(windowCount, 1))
                                                / 1000000.0)
                                          + QStringLiteral("ms");
    }
}

bool positive(const QRectF& r)
{
    return r.width() > 0 && r.height() > 0;
}

// The font, glyph indexes and positions of a glyph run; count is the number
// of glyphs that have both.
struct RunGlyphs {
    explicit RunGlyphs(const QGlyphRun& run)
        : font(run.rawFont()),
          indexes(run.glyphIndexes()),
          positions(run.positions()),
          count(std::min(indexes.size(), positions.size()))
    {}
    bool usable() const { return font.isValid() && count > 0; }
    QRawFont font;
    QVector<quint32> indexes;
    QVector<QPointF> positions;
    int count;
};

// Line breaking of one paragraph; y is the running line top.
void layoutParagraph(QTextLayout& layout, const TextLayoutEngine::LayoutRequest& request, double* y, double* bottom)
{
    StatTimer timer(&Stats::qtextNs);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapMode(request.wrapMode & 0xF));
    if (request.alignment & 0x2)
        option.setAlignment(Qt::AlignRight);
    else if (request.alignment & 0x4)
        option.setAlignment(Qt::AlignHCenter);
    else
        option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    const double width = std::max(1.0, request.layoutWidth);
    double lastTop = 0.0;
    double lastHeight = 0.0;
    bool any = false;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0.0, *y));
        lastTop = *y;
        lastHeight = line.height();
        any = true;
        if (Stats* stats = currentStats())
            ++stats->lines;
        *y += (request.lineSpacing + 1.0) * line.height();
    }
    layout.endLayout();
    const double end = any ? lastTop + lastHeight : *y;
    if (bottom)
        *bottom = end;
}

// Glyph runs to glyph instances and (with buildPath) outlines merged into the
// line path.
void appendGlyphRuns(const QList<QGlyphRun>& runs, QPainterPath* linePath,
                     QVector<TextLayoutEngine::GlyphInstance>* glyphs, bool unite, bool buildPath, int sourceStart,
                     int sourceLength, double embolden)
{
    if (!linePath)
        return;
    for (const QGlyphRun& glyphRun : runs) {
        const RunGlyphs run(glyphRun);
        if (!run.usable())
            continue;
        const QRawFont& font = run.font;
        const QVector<quint32>& indexes = run.indexes;
        const QVector<QPointF>& positions = run.positions;
        const int n = run.count;
        QSet<quint32> blanks;
        if (!buildPath) {
            const QVector<quint32> blankIndexes =
                font.glyphIndexesForString(QString::fromUtf16(u"\u0020\u0009\u00A0\u3000"));
            for (quint32 index : blankIndexes) {
                if (index != 0)
                    blanks.insert(index);
            }
        }
        for (int i = 0; i < n; ++i) {
            const quint32 index = indexes.at(i);
            const QPointF position = positions.at(i);
            QRectF bounds;
            if (!buildPath) {
                if (blanks.contains(index))
                    continue;
                bounds = emboldenedBounds(font.boundingRect(index), embolden).translated(position);
                if (!positive(bounds))
                    continue;
            } else {
                QPainterPath outline;
                {
                    StatTimer timer(&Stats::pathForGlyphNs);
                    outline = glyphOutline(font, index, embolden);
                    if (Stats* stats = currentStats())
                        ++stats->pathCalls;
                }
                if (outline.isEmpty())
                    continue;
                outline.translate(position);
                bounds = outline.boundingRect();
                mergeOutline(linePath, outline, unite);
            }
            if (glyphs) {
                TextLayoutEngine::GlyphInstance glyph;
                glyph.rawFont = font;
                glyph.glyphIndex = index;
                glyph.position = position;
                glyph.bounds = bounds;
                glyph.textStart = sourceStart;
                glyph.textLength = sourceLength;
                glyph.embolden = embolden;
                glyphs->append(glyph);
            }
        }
    }
}

QList<QGlyphRun> timedGlyphRuns(const QTextLine& line, int from, int length)
{
    StatTimer timer(&Stats::glyphRunsNs);
    if (Stats* stats = currentStats())
        ++stats->glyphRunCalls;
    return line.glyphRuns(from, length);
}

bool hasColorMark(const QString& text, int from, int to)
{
    for (int i = from; i < to;) {
        int units = 1;
        if (isColorClusterMark(codePointAt(text, i, &units)))
            return true;
        i += units;
    }
    return false;
}

TextLayoutEngine::ColorGlyphInstance colorCluster(const QList<QGlyphRun>& runs, int textStart, int textLength)
{
    TextLayoutEngine::ColorGlyphInstance cluster;
    cluster.textStart = textStart;
    cluster.textLength = textLength;
    bool haveBounds = false;
    for (const QGlyphRun& glyphRun : runs) {
        const RunGlyphs run(glyphRun);
        if (!run.usable())
            continue;
        const QRawFont& font = run.font;
        const QVector<quint32>& indexes = run.indexes;
        const QVector<QPointF>& positions = run.positions;
        const int n = run.count;
        TextLayoutEngine::ColorGlyphRun colorRun;
        colorRun.rawFont = font;
        colorRun.glyphIndexes = indexes.mid(0, n);
        colorRun.positions = positions.mid(0, n);
        for (int i = 0; i < n; ++i) {
            const QRectF r = font.boundingRect(indexes.at(i)).translated(positions.at(i));
            if (!positive(r))
                continue;
            cluster.bounds = haveBounds ? (cluster.bounds | r) : r;
            haveBounds = true;
        }
        cluster.runs.append(colorRun);
    }
    return cluster;
}

// Glyphs, colour clusters, placement and underline of every line of one
// paragraph; the result is the paragraph's outline.
QPainterPath buildParagraphGlyphs(const QTextLayout& layout, const TextLayoutEngine::LayoutRequest& request,
                                  const QFont& font, const QString& paragraph, QPainterPath* underlinePath,
                                  QVector<TextLayoutEngine::GlyphInstance>* glyphs,
                                  QVector<TextLayoutEngine::ColorGlyphInstance>* colorGlyphs, int paragraphOffset)
{
    StatTimer timer(&Stats::glyphPathNs);
    QPainterPath paragraphPath;
    paragraphPath.setFillRule(Qt::WindingFill);
    const QFontMetricsF metrics(font);
    const bool negativeLetter = request.letterSpacing < 0;
    const bool uniteGlyphs = request.resolveOverlaps && negativeLetter;
    const bool uniteLines = request.resolveOverlaps && (negativeLetter || request.lineSpacing < 0);
    for (int l = 0; l < layout.lineCount(); ++l) {
        const QTextLine line = layout.lineAt(l);
        const QString lineText = paragraph.mid(line.textStart(), line.textLength());
        if (lineText.isEmpty())
            continue;
        const double baseline = line.y() + line.ascent();
        QPainterPath linePath;
        linePath.setFillRule(Qt::WindingFill);
        QVector<TextLayoutEngine::GlyphInstance> lineGlyphs;
        QVector<TextLayoutEngine::ColorGlyphInstance> lineColors;
        if (!TextLayoutEngine::containsEmojiLikeGlyph(lineText)) {
            appendGlyphRuns(timedGlyphRuns(line, -1, -1), &linePath, &lineGlyphs, uniteGlyphs, request.buildPath,
                            paragraphOffset + line.textStart(), line.textLength(), request.embolden);
            if (request.buildPath && linePath.isEmpty()) {
                if (Stats* stats = currentStats())
                    ++stats->fallbackAddText;
                linePath.addText(QPointF(0.0, baseline), font, lineText);
            }
        } else {
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, lineText);
            finder.toStart();
            int p = 0;
            for (int n = finder.toNextBoundary(); n != -1; n = finder.toNextBoundary()) {
                if (n <= p)
                    continue;
                const QList<QGlyphRun> runs = timedGlyphRuns(line, line.textStart() + p, n - p);
                if (hasColorMark(lineText, p, n)) {
                    TextLayoutEngine::ColorGlyphInstance cluster =
                        colorCluster(runs, paragraphOffset + line.textStart() + p, n - p);
                    if (!cluster.runs.isEmpty() && positive(cluster.bounds))
                        lineColors.append(cluster);
                } else {
                    appendGlyphRuns(runs, &linePath, &lineGlyphs, uniteGlyphs, request.buildPath,
                                    paragraphOffset + line.textStart() + p, n - p, request.embolden);
                }
                p = n;
            }
        }

        QRectF ink;
        for (const auto& glyph : qAsConst(lineGlyphs))
            ink = ink | glyph.bounds;
        for (const auto& cluster : qAsConst(lineColors))
            ink = ink | cluster.bounds;
        double dx = line.x();
        if (positive(ink) && request.alignByInkBounds) {
            const double W = request.layoutWidth;
            if (request.alignment & 0x2)
                dx = W - (ink.x() + ink.width());
            else if (request.alignment & 0x4)
                dx = (W - ink.width()) / 2.0 - ink.x();
            else
                dx = -ink.x();
        }
        if (!linePath.isEmpty())
            linePath.translate(dx, 0.0);
        for (auto& glyph : lineGlyphs) {
            glyph.position += QPointF(dx, 0.0);
            glyph.bounds.translate(dx, 0.0);
            if (glyphs)
                glyphs->append(glyph);
        }
        for (auto& cluster : lineColors) {
            for (auto& run : cluster.runs) {
                for (QPointF& position : run.positions)
                    position += QPointF(dx, 0.0);
            }
            cluster.bounds.translate(dx, 0.0);
            if (colorGlyphs)
                colorGlyphs->append(cluster);
        }
        mergeOutline(&paragraphPath, linePath, uniteLines);
        if (underlinePath && request.underline) {
            const double thickness = std::max(metrics.lineWidth(), 1.0);
            const double y = baseline + metrics.underlinePos();
            if (positive(ink))
                underlinePath->addRect(QRectF(dx + ink.x(), y, ink.width(), thickness));
            else
                underlinePath->addRect(QRectF(line.x(), y, line.naturalTextWidth(), thickness));
        }
    }
    return paragraphPath;
}

}  // namespace

namespace {

std::atomic<quint64> g_layoutsRun{0};

}  // namespace

quint64 TextLayoutEngine::layoutsRun()
{
    return g_layoutsRun.load();
}

namespace {

// The request's text cut into paragraphs at every kind of line break.
QStringList paragraphsOf(const QString& source)
{
    QString text = source;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(0x000D), QChar(0x000A));
    text.replace(QChar(0x2029), QChar(0x000A));
    text.replace(QChar(0x2028), QChar(0x000A));
    return text.split(QChar(0x000A), Qt::KeepEmptyParts);
}

// Line breaking and placement: every paragraph broken into lines one below
// the other, its glyphs placed on them (the first paragraph's layout kept
// for the arc); the straight outline, the underline, the height the lines
// take and the widest line.
struct PlacedLines {
    QPainterPath straight;
    QPainterPath underline;
    double bottom = 0.0;
    double widest = 0.0;
    bool firstLaidOut = false;
};

PlacedLines placeLines(const TextLayoutEngine::LayoutRequest& request, const QStringList& paragraphs,
                       QTextLayout& firstLayout, TextLayoutEngine::LayoutResult& result)
{
    PlacedLines placed;
    placed.straight.setFillRule(Qt::WindingFill);
    placed.underline.setFillRule(Qt::WindingFill);
    const QFont& font = request.font;
    const QFontMetricsF metrics(font);
    const bool uniteLines = request.resolveOverlaps && (request.letterSpacing < 0 || request.lineSpacing < 0);
    double y = 0.0;
    int offset = 0;
    for (int p = 0; p < paragraphs.size(); ++p) {
        const QString& paragraph = paragraphs.at(p);
        if (Stats* stats = currentStats())
            ++stats->paragraphs;
        if (paragraph.isEmpty()) {
            const double h = metrics.height();
            placed.bottom = y + h;
            y += (request.lineSpacing + 1.0) * h;
        } else {
            QTextLayout fresh;
            QTextLayout* layout = &firstLayout;
            if (p != 0) {
                setLayoutText(fresh, paragraph, font);
                layout = &fresh;
            }
            layoutParagraph(*layout, request, &y, &placed.bottom);
            const QPainterPath paragraphPath = buildParagraphGlyphs(
                *layout, request, font, paragraph, &placed.underline, &result.glyphs, &result.colorGlyphs, offset);
            mergeOutline(&placed.straight, paragraphPath, uniteLines);
            for (int l = 0; l < layout->lineCount(); ++l) {
                const QTextLine line = layout->lineAt(l);
                placed.widest =
                    std::max({placed.widest, double(line.naturalTextWidth()), double(line.horizontalAdvance())});
            }
            if (p == 0)
                placed.firstLaidOut = true;
        }
        offset += paragraph.size() + 1;
    }
    return placed;
}

// The arc: a one-line text with a curve value is bent round it (the
// straight outline stays for the rest).
void bendOntoArc(const TextLayoutEngine::LayoutRequest& request, const QTextLayout& firstLayout,
                 const QString& firstParagraph, bool firstLaidOut, TextLayoutEngine::LayoutResult& result)
{
    if (std::abs(request.curveValue) <= 0.01 || TextLayoutInternal::hasLineBreak(request.text) || !firstLaidOut
        || firstLayout.lineCount() <= 0)
        return;
    QPainterPath curvedPath;
    {
        StatTimer timer(&Stats::curveNs);
        curvedPath = TextCurveLayout::buildCurvedOutline(firstLayout, firstParagraph, request.font, request.curveValue);
    }
    if (!curvedPath.isEmpty()) {
        result.path = curvedPath;
        result.curved = true;
    }
}

// Vertical alignment in a box of the request's height: everything moved
// down by the free height (half of it when centred).
void alignInBox(const TextLayoutEngine::LayoutRequest& request, TextLayoutEngine::LayoutResult& result)
{
    if (request.layoutHeight <= 0 || result.contentHeight <= 0)
        return;
    double dy = 0.0;
    if (request.alignment & Qt::AlignVCenter)
        dy = (request.layoutHeight - result.contentHeight) / 2.0;
    else if (request.alignment & Qt::AlignBottom)
        dy = request.layoutHeight - result.contentHeight;
    if (dy <= 0)
        return;
    result.straightPath.translate(0.0, dy);
    result.path.translate(0.0, dy);
    result.underlinePath.translate(0.0, dy);
    for (auto& glyph : result.glyphs) {
        glyph.position.ry() += dy;
        glyph.bounds.translate(0.0, dy);
    }
    for (auto& cluster : result.colorGlyphs) {
        for (auto& run : cluster.runs) {
            for (QPointF& position : run.positions)
                position.ry() += dy;
        }
        cluster.bounds.translate(0.0, dy);
    }
}

// Bounds, natural width and outline bounds of the placed result (a curved
// outline moved to start at the origin).
void measure(const TextLayoutEngine::LayoutRequest& request, double widest, TextLayoutEngine::LayoutResult& result)
{
    StatTimer timer(&Stats::boundsNs);
    QRectF bounds = result.path.boundingRect();
    if (!result.pathBuilt) {
        for (const auto& glyph : qAsConst(result.glyphs))
            bounds = bounds | glyph.bounds;
    }
    for (const auto& cluster : qAsConst(result.colorGlyphs))
        bounds = bounds | cluster.bounds;

    if (!positive(bounds) && result.contentHeight > 0)
        bounds = QRectF(0.0, 0.0, result.layoutWidth, result.contentHeight);
    if (result.curved) {
        if (positive(bounds) && bounds.topLeft() != QPointF(0.0, 0.0)) {
            result.path.translate(-bounds.topLeft());
            bounds = result.path.boundingRect();
        }
        if (positive(bounds))
            result.contentHeight = std::max(result.contentHeight, bounds.height());
    }
    result.bounds = bounds;

    double w = result.straightPath.isEmpty() ? 0.0 : result.straightPath.boundingRect().width();
    if (!result.pathBuilt && positive(bounds))
        w = bounds.width();
    result.naturalWidth = std::max(w, widest);
    if (result.curved && positive(bounds))
        result.naturalWidth = std::max(bounds.width(), result.naturalWidth);

    const double o = request.outlineWidth;
    QRectF colorRect;
    for (const auto& cluster : qAsConst(result.colorGlyphs)) {
        QRectF r = cluster.bounds;
        if (o > 0)
            r.adjust(-o, -o, o, o);
        colorRect = colorRect | r;
    }
    if (!result.pathBuilt && positive(bounds) && o > 0)
        result.outlineBounds = bounds.adjusted(-o, -o, o, o);
    else if (result.path.isEmpty() || o <= 0)
        result.outlineBounds = bounds;
    else
        result.outlineBounds = TextOutlinePainter::outlineBounds(result.path, o);
    if (positive(colorRect))
        result.outlineBounds = result.outlineBounds | colorRect;
}

}  // namespace

// The steps: paragraphs, line breaking and placement, the arc, the box's
// vertical alignment, the measures.
TextLayoutEngine::LayoutResult TextLayoutEngine::layout(const LayoutRequest& request)
{
    ++g_layoutsRun;
    QElapsedTimer total;
    total.start();
    Stats stats;
    Stats*& current = currentStats();
    Stats* const saved = current;
    current = &stats;

    LayoutResult result;
    result.lineHeightPercent = (request.lineSpacing + 1.0) * 100.0;
    result.layoutWidth = std::max(1.0, request.layoutWidth);
    result.pathBuilt = request.buildPath;

    auto finish = [&](int glyphs) {
        current = saved;
        t_lastStats = stats;
        logLayoutPerf(request, stats, total.nsecsElapsed(), glyphs, int(stats.lines));
    };

    if (request.text.isEmpty() || request.layoutWidth <= 0) {
        finish(0);
        return result;
    }

    const QStringList paragraphs = paragraphsOf(request.text);
    QTextLayout firstLayout;
    setLayoutText(firstLayout, paragraphs.value(0), request.font);
    const PlacedLines placed = placeLines(request, paragraphs, firstLayout, result);
    result.textHeight = placed.bottom;
    result.contentHeight = placed.bottom;
    result.straightPath = placed.straight;
    result.path = placed.straight;
    result.underlinePath = placed.underline;
    result.curved = false;

    bendOntoArc(request, firstLayout, paragraphs.value(0), placed.firstLaidOut, result);
    alignInBox(request, result);
    measure(request, placed.widest, result);

    finish(result.glyphs.size() + result.colorGlyphs.size());
    return result;
}

namespace {

// Where a paragraph laid out at the width first ends a line inside a word:
// the end of that word's text from the line's start, or -1 when every line
// ends where it may.
struct WordBreak {
    int lineStart = -1;
    int wordEnd = -1;
};

WordBreak firstWordBreak(const QString& paragraph, const QFont& font, int wrapMode, double width)
{
    QTextLayout layout;
    setLayoutText(layout, paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapMode(wrapMode & 0xF));
    layout.setTextOption(option);
    layout.beginLayout();
    WordBreak found;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const int end = line.textStart() + line.textLength();
        if (found.lineStart < 0 && end < paragraph.size() && !wordBreakAllowed(paragraph, end)) {
            int wordEnd = end + 1;
            while (wordEnd < paragraph.size() && !wordBreakAllowed(paragraph, wordEnd))
                ++wordEnd;
            found = WordBreak{line.textStart(), wordEnd};
        }
    }
    layout.endLayout();
    return found;
}

// The width a piece of text takes on one line, its trailing blanks left out.
double oneLineWidth(const QString& text, const QFont& font)
{
    QTextLayout layout;
    setLayoutText(layout, text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(1e7);
    layout.endLayout();
    return line.isValid() ? line.naturalTextWidth() : 0.0;
}

}  // namespace

// Whether no line of any paragraph ends inside a word at the width.
bool breaksNoWord(const QStringList& paragraphs, const QFont& font, int wrapMode, double width)
{
    return std::all_of(paragraphs.cbegin(), paragraphs.cend(), [&](const QString& paragraph) {
        return firstWordBreak(paragraph, font, wrapMode, width).lineStart < 0;
    });
}

double TextLayoutEngine::widestWordWidth(const LayoutRequest& request)
{
    double widest = 0;
    for (const QString& paragraph : paragraphsOf(request.text)) {
        int from = 0;
        for (int p = 1; p <= paragraph.size(); ++p) {
            if (p < paragraph.size() && !wordBreakAllowed(paragraph, p))
                continue;
            widest = std::max(widest, std::ceil(oneLineWidth(paragraph.mid(from, p - from), request.font) + 0.5));
            from = p;
        }
    }
    return widest;
}

double TextLayoutEngine::wholeWordsWidth(const LayoutRequest& request, double maxWidth)
{
    const QStringList paragraphs = paragraphsOf(request.text);
    const double start = std::max(1.0, request.layoutWidth);
    const double limit = std::max(start, maxWidth);
    // First the widest word: a line at least that wide holds any word
    // that starts it.
    const double widest = std::min(std::max(start, widestWordWidth(request)), limit);
    // Then each line that still ends inside a word (a word after others on
    // its line, which Qt's wrapping breaks where the rules allow, as inside
    // katakana) is made to hold it.
    double width = widest;
    for (int round = 0; round < 64; ++round) {
        WordBreak broken;
        for (const QString& paragraph : paragraphs) {
            broken = firstWordBreak(paragraph, request.font, request.wrapMode, width);
            if (broken.lineStart >= 0) {
                const double needed = std::ceil(
                    oneLineWidth(paragraph.mid(broken.lineStart, broken.wordEnd - broken.lineStart), request.font)
                    + 0.5);
                width = needed > width ? needed : width + 1;
                break;
            }
        }
        if (broken.lineStart < 0)
            return width;
        if (width > limit)
            break;
    }
    // Too wide that way: the least width up to the limit, in steps of a
    // quarter of the font's size, at which no word is broken; none, and the
    // widest word's width it is (a word after others may then be broken).
    const double step = std::max(1.0, QFontMetricsF(request.font).height() / 4);
    for (double w = widest; w <= limit; w += step) {
        if (breaksNoWord(paragraphs, request.font, request.wrapMode, w))
            return w;
    }
    return widest;
}

QSizeF TextLayoutEngine::naturalSize(const LayoutRequest& request)
{
    LayoutRequest copy = request;
    copy.layoutWidth = 100000.0;
    copy.layoutHeight = 0.0;
    copy.alignment = (request.alignment & 0x1E0) | Qt::AlignLeft;
    const LayoutResult r = layout(copy);
    double width = r.naturalWidth;
    double height = r.contentHeight;
    if (r.curved) {
        const QSizeF size = positive(r.outlineBounds) ? r.outlineBounds.size() : r.bounds.size();
        if (size.width() > 0 && size.height() > 0) {
            width = std::max(size.width(), width);
            height = std::max(size.height(), height);
        }
    }
    if (width <= 0 && height <= 0) {
        const QSizeF size = QFontMetricsF(request.font).size(0, request.text);
        width = size.width();
        height = size.height();
    }
    return QSizeF(width, height);
}

TextOutlinePainter::LayoutInput TextLayoutEngine::toOutlineLayoutInput(const LayoutRequest& request)
{
    TextOutlinePainter::LayoutInput input;
    input.text = request.text;
    input.font = request.font;
    input.layoutWidth = std::max(1.0, request.layoutWidth);
    input.layoutHeight = request.layoutHeight;
    input.lineSpacing = request.lineSpacing;
    input.alignment = request.alignment;
    input.wrapMode = request.wrapMode;
    input.resolveOverlaps = request.resolveOverlaps;
    input.embolden = request.embolden;
    return input;
}

bool TextLayoutEngine::isEmojiCodePoint(uint cp)
{
    if ((cp >= 0x2300 && cp <= 0x23FF) || (cp >= 0x2B00 && cp <= 0x2BFF) || (cp >= 0x2600 && cp <= 0x27BF)
        || (cp >= 0x1F000 && cp <= 0x1FAFF))
        return true;
    switch (cp) {
    case 0x00A9:
    case 0x00AE:
    case 0x2122:
    case 0x2139:
    case 0x3030:
    case 0x303D:
    case 0x3297:
    case 0x3299: return true;
    default: return false;
    }
}

bool TextLayoutEngine::containsEmojiLikeGlyph(const QString& text)
{
    for (int i = 0; i < text.size();) {
        int units = 1;
        const uint cp = codePointAt(text, i, &units);
        if (cp == 0x20E3 || isEmojiCodePoint(cp))
            return true;
        i += units;
    }
    return false;
}

TextLayoutEngine::LayoutPerfStats TextLayoutEngine::lastLayoutStats()
{
    return t_lastStats;
}
