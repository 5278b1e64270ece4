#pragma once
// The process-wide store of rasterised colour glyphs (emoji and other glyphs
// that carry their own colours) of the canvas text. A colour cluster of the
// layout (TextLayoutEngine::ColorGlyphInstance) becomes, at one scale and
// one distance-field spread, an Entry: a premultiplied colour image of the
// cluster and a distance field of its coverage (for its outline), with the
// placement that draws them.
//
// Keys: the scale code (scale clamped to 0.5 … 8, in eighths: 4 … 64), the
// spread (2 … 254), then per run the font (family, style name, weight,
// style, pixel size × 64) and its glyphs with their positions relative to
// the cluster origin (in 64ths), joined by U+001F: the same cluster at
// another place has the same key. Entries are kept under a memory limit (32
// MiB by default) with least-recently-used eviction that never drops a key a
// prewarm job builds or an open request wants. One colour glyph is
// rasterised at a time in the process. prewarm() generates a text's missing
// clusters in one global-pool task (priority −1) and tells the receiver by a
// queued call of its "update" slot when the request's keys are all
// resolved. Clusters that can never have an entry (no runs, no ink,
// transparent, too large) are remembered as failed until clear(), so their
// requests still complete and containsAll() does not wait for them.
//
// Logs (info) "[TextColorGlyphCachePerf] op=prewarm ..." after every job and
// "... op=generate ..." for a cluster slower than 2 ms. Any thread may call.

#include "GlyphCacheCore.h"
#include "TextLayoutEngine.h"

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVector>

namespace ColorGlyphCache {

struct Entry {
    QImage colorImage;     // Format_ARGB32_Premultiplied, W × H
    QImage distanceField;  // RGBA8888 of the coverage, same size
    QPointF offset;        // top-left of the images relative to the cluster origin, layout units
    QSizeF size;           // extent of the images in layout units
    qreal scale = 1.0;     // pixels per layout unit used (eighths, 0.5 … 8)
    int spread = 0;
};

class Cache : public GlyphCacheCore<Entry> {
public:
    // hits, misses, inserts, evictions, bytes, entries and prewarmCanceled.
    struct Stats : GlyphCacheCounts {
        qint64 prewarmCanceled = 0;
    };

    static Cache& instance();
    Cache();

    // The cluster origin: the first position of the first run that has one.
    static QPointF origin(const TextLayoutEngine::ColorGlyphInstance& instance);
    static int scaleCode(qreal scale);

    static QString key(const TextLayoutEngine::ColorGlyphInstance& instance, qreal scale, int spread);
    QSharedPointer<Entry> get(const TextLayoutEngine::ColorGlyphInstance& instance, qreal scale, int spread)
    {
        return getFrom(book(), instance, scale, spread);
    }
    // get() on a book (the cache's, or its job's).
    static QSharedPointer<Entry> getFrom(Book& book, const TextLayoutEngine::ColorGlyphInstance& instance, qreal scale,
                                         int spread);
    bool containsAll(const QVector<TextLayoutEngine::ColorGlyphInstance>& instances, qreal scale, int spread) const;
    void prewarm(const QVector<TextLayoutEngine::ColorGlyphInstance>& instances, qreal scale, int spread,
                 quint64 requestId, QObject* receiver);
    Stats stats() const;

private:
    struct PrewarmJob;
    static void runTask(Book& book, const QVector<TextLayoutEngine::ColorGlyphInstance>& pending, qreal scale,
                        int spread, quint64 requestId, quint64 generation, const QSharedPointer<PrewarmJob>& job);
};

}  // namespace ColorGlyphCache
