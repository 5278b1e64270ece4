#include "ColorGlyphCache.h"

#include "CanvasTextPerf.h"
#include "DorvikLog.h"
#include "GlyphDistanceFieldCache.h"
#include "ThreadCopy.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QGlyphRun>
#include <QMetaObject>
#include <QPainter>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace ColorGlyphCache {

namespace {

constexpr int kMaxSide = 1008;

int clampSpread(int spread)
{
    return std::clamp(spread, 2, 254);
}

// One colour glyph is rasterised at a time in the process.
QMutex& generationMutex()
{
    static QMutex mutex;
    return mutex;
}

QSharedPointer<Entry> generateEntry(const TextLayoutEngine::ColorGlyphInstance& instance, qreal scale, int spread)
{
    QMutexLocker serial(&generationMutex());
    QElapsedTimer timer;
    timer.start();
    const int d = clampSpread(spread);
    const QPointF o = Cache::origin(instance);
    const QRectF b = instance.bounds;
    const std::optional<GlyphImageFit> fit =
        GlyphImageFit::of(b.size(), Cache::scaleCode(scale) * 0.125, d + 4, kMaxSide, GlyphImageFit::shrinkInEighths);
    if (!fit)
        return {};
    const auto [s, p, P, W, H] = *fit;

    QImage color(W, H, QImage::Format_ARGB32_Premultiplied);
    if (color.isNull())
        return {};
    color.fill(Qt::transparent);
    {
        QPainter painter;
        if (!painter.begin(&color))
            return {};
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.translate(s * (o.x() + p - b.x()), s * (o.y() + p - b.y()));
        painter.scale(s, s);
        painter.setPen(Qt::black);
        for (const auto& run : instance.runs) {
            if (!run.rawFont.isValid() || run.glyphIndexes.isEmpty())
                continue;
            QVector<QPointF> positions = run.positions;
            for (QPointF& position : positions)
                position -= o;
            QGlyphRun glyphs;
            glyphs.setRawFont(run.rawFont);
            glyphs.setGlyphIndexes(run.glyphIndexes);
            glyphs.setPositions(positions);
            painter.drawGlyphRun(QPointF(0, 0), glyphs);
        }
        painter.end();
    }

    QImage coverage(W, H, QImage::Format_Grayscale8);
    if (coverage.isNull())
        return {};
    bool ink = false;
    for (int y = 0; y < H; ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(color.constScanLine(y));
        uchar* dst = coverage.scanLine(y);
        for (int x = 0; x < W; ++x) {
            dst[x] = uchar(qAlpha(src[x]));
            ink = ink || dst[x] != 0;
        }
    }
    if (!ink)
        return {};
    QImage field = GlyphDistanceFieldCache::encodeCoverageDistanceField(coverage, false);
    if (field.isNull())
        return {};
    markDistanceFieldBorder(field, 2);

    QSharedPointer<Entry> entry(new Entry);
    entry->colorImage = color;
    entry->distanceField = field;
    entry->offset = QPointF(b.x() - o.x() - p, b.y() - o.y() - p);
    entry->size = P;
    entry->scale = s;
    entry->spread = d;
    const qint64 ns = timer.nsecsElapsed();
    if (ns / 1000000 > 2) {
        qCInfo(lcDorvik).noquote() << QStringLiteral("[TextColorGlyphCachePerf] op=generate total=")
                                          + CanvasTextPerf::ms(ns) + QStringLiteral(" size=") + QString::number(W)
                                          + QLatin1Char('x') + QString::number(H) + QStringLiteral(" parts=")
                                          + QString::number(instance.runs.size()) + QStringLiteral(" spread=")
                                          + QString::number(d);
    }
    return entry;
}

}  // namespace

struct Cache::PrewarmJob {
    QElapsedTimer timer;
    QAtomicInt pendingWorkers;
    QAtomicInt canceled;
    int workers = 1;
    int clusters = 0;
    QSet<QString> keys;
};

Cache& Cache::instance()
{
    static Cache cache;
    return cache;
}

Cache::Cache() : GlyphCacheCore<Entry>(0x2000000) {}

QPointF Cache::origin(const TextLayoutEngine::ColorGlyphInstance& instance)
{
    for (const auto& run : instance.runs) {
        if (!run.positions.isEmpty())
            return run.positions.first();
    }
    return QPointF(0, 0);
}

int Cache::scaleCode(qreal scale)
{
    if (!std::isfinite(scale))
        scale = 1.0;
    return qRound(std::min(std::max(scale, qreal(0.5)), qreal(8)) * 8);
}

QString Cache::key(const TextLayoutEngine::ColorGlyphInstance& instance, qreal scale, int spread)
{
    const QChar separator(0x1F);
    const QPointF o = origin(instance);
    QString k = QString::number(scaleCode(scale));
    k += separator;
    k += QString::number(clampSpread(spread));
    for (const auto& run : instance.runs) {
        const QRawFont& font = run.rawFont;
        k += separator + font.familyName();
        k += separator + font.styleName();
        k += separator + QString::number(font.weight());
        k += separator + QString::number(int(font.style()));
        k += separator + QString::number(qRound(font.pixelSize() * 64));
        const int n = std::min(run.glyphIndexes.size(), run.positions.size());
        k += separator + QString::number(n);
        for (int i = 0; i < n; ++i) {
            k += separator + QString::number(run.glyphIndexes.at(i));
            k += separator + QString::number(qRound64((run.positions.at(i).x() - o.x()) * 64));
            k += separator + QString::number(qRound64((run.positions.at(i).y() - o.y()) * 64));
        }
    }
    return k;
}

QSharedPointer<Entry> Cache::getFrom(Book& book, const TextLayoutEngine::ColorGlyphInstance& instance, qreal scale,
                                     int spread)
{
    return book.lookupOrBuild(
        key(instance, scale, spread),
        [&] {
            if (instance.runs.isEmpty() || !(instance.bounds.width() > 0) || !(instance.bounds.height() > 0))
                return QSharedPointer<Entry>();
            return generateEntry(instance, scale, spread);
        },
        [](const Entry& entry) { return entry.colorImage.sizeInBytes() + entry.distanceField.sizeInBytes(); });
}

bool Cache::containsAll(const QVector<TextLayoutEngine::ColorGlyphInstance>& instances, qreal scale, int spread) const
{
    if (instances.isEmpty())
        return true;
    QMutexLocker lock(&book().mutex);
    for (const auto& instance : instances) {
        if (!book().resolvedLocked(key(instance, scale, spread)))
            return false;
    }
    return true;
}

void Cache::prewarm(const QVector<TextLayoutEngine::ColorGlyphInstance>& instances, qreal scale, int spread,
                    quint64 requestId, QObject* receiver)
{
    QVector<QString> keys;
    keys.reserve(instances.size());
    QSet<QString> keySet;
    for (const auto& instance : instances) {
        keys.append(key(instance, scale, spread));
        keySet.insert(keys.last());
    }
    quint64 signature = 0xCBF29CE484222325ull;
    for (const QString& k : Book::sortedKeys(keySet))
        signature = (signature ^ quint64(qHash(k, 0))) * 0x100000001B3ull;

    const auto scheduled = book().schedulePrewarm(instances, keys, keySet, signature, requestId, receiver);
    if (scheduled.items.isEmpty()) {
        book().completeIfResolved(keySet, requestId, receiver);
        return;
    }

    QSharedPointer<PrewarmJob> job(new PrewarmJob);
    job->timer.start();
    job->pendingWorkers.storeRelaxed(1);
    job->canceled.storeRelaxed(0);
    job->clusters = scheduled.items.size();
    job->keys = scheduled.keys;
    // The pool draws with fonts of its own: this thread lays out and draws
    // text in the same fonts meanwhile.
    QVector<TextLayoutEngine::ColorGlyphInstance> pending = scheduled.items;
    UnsharedRawFonts own;
    for (TextLayoutEngine::ColorGlyphInstance& instance : pending)
        for (TextLayoutEngine::ColorGlyphRun& run : instance.runs)
            run.rawFont = own(run.rawFont);
    const quint64 generation = scheduled.generation;
    startJob([pending, scale, spread, requestId, generation, job](Book& book) {
        runTask(book, pending, scale, spread, requestId, generation, job);
    });
}

void Cache::runTask(Book& book, const QVector<TextLayoutEngine::ColorGlyphInstance>& pending, qreal scale, int spread,
                    quint64 requestId, quint64 generation, const QSharedPointer<PrewarmJob>& job)
{
    book.runPrewarmWorker<Cache>(pending, scale, spread, requestId, generation, job->canceled, job->pendingWorkers,
                                 job->keys, [&](const Finish& done) {
                                     qCInfo(lcDorvik).noquote()
                                         << QStringLiteral("[TextColorGlyphCachePerf] op=prewarm total=")
                                                + CanvasTextPerf::ms(job->timer.nsecsElapsed())
                                                + Book::logFields({{"clusters", job->clusters},
                                                                   {"workers", job->workers},
                                                                   {"canceled", job->canceled.loadRelaxed()},
                                                                   {"entries", done.entries},
                                                                   {"bytes", done.bytes}});
                                 });
}

Cache::Stats Cache::stats() const
{
    return book().statsWith(&Stats::prewarmCanceled);
}

}  // namespace ColorGlyphCache
