#pragma once
// Distance fields of single glyphs for the glyph atlas of the canvas text.
//
// A field is an RGBA8888 image: R the distance in pixels (between pixel
// centres, floored) from the pixel to the nearest inside pixel (coverage ≥
// 128), 0 inside and 255 from 255 pixels on; G 255 on hole pixels (zero
// coverage that no 4-connected zero path joins to the edge: the counter of
// an "o"), B the coverage, A 255. A frame of min(2, ⌊min(w, h) / 2⌋)
// pixels at the edges reads "far, no hole, no coverage". The field is
// unsigned: the inside edge is carried by B alone.
//
// Cache is the one process-wide store of such fields: keyed by font, glyph,
// scale (steps of 1/8 within 0.5 … 8) and spread (2 … 254), bounded by a
// memory limit (48 MiB by default) with least-recently-used eviction that
// never drops a key a prewarm job still builds or wants. prewarm() builds a
// text's fields on the global pool (priority −1, at most two workers per
// call) and tells its owner by a queued call of its "update" slot once all
// the job's keys are resolved. Keys whose glyph can never have a field (no
// outline, invalid font, too large) are remembered as failed until clear(),
// so such a job still completes and containsAll() does not wait for them.
//
// Each prewarm job logs "[TextGlyphCachePerf] op=prewarm ..." (info); with
// the environment variable DORVIK_TEXT_PERF_DETAIL above 0, a build slower
// than 1 ms logs "[TextGlyphCacheDetail] op=generate ...".
//
// Every operation may be called from any thread. One mutex guards the
// tables; it is never held while a field is built (containsAll extracts
// outlines under it).

#include "GlyphCacheCore.h"
#include "TextLayoutEngine.h"

#include <QAtomicInt>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QSizeF>
#include <QString>
#include <QVector>

// Frames an image with opaque red ("far, no hole, no coverage") of
// min(width, ⌊min(w, h) / 2⌋) pixels. Other formats than RGBA8888, ARGB32
// and ARGB32_Premultiplied are converted to RGBA8888 first. Nothing for a
// null or empty image or a width of 0 or less.
void markDistanceFieldBorder(QImage& image, int width);

namespace GlyphDistanceFieldCache {

// The distance field of a coverage image (converted to 8-bit greyscale
// unless it is already); with topology off G stays 0. Null for a null or
// empty input or when an image cannot be allocated. Reentrant, no lock.
QImage encodeCoverageDistanceField(const QImage& coverage, bool withTopology);

// The steps of the encoding, usable on their own.
// Squared distance transform of one line of n feature values (0 inside,
// 1e12 outside) into n results; v takes n ints, z n + 1 floats.
void distanceTransform1D(const float* f, float* d, int n, int* v, float* z);
// Rows, then blocks of 8 columns: grid (w × h feature values, row major)
// becomes squared distances to the nearest inside pixel.
void distanceTransform2D(float* grid, int width, int height);
// The hole mask of a greyscale coverage image: 255 on holes, 0 elsewhere;
// null when it cannot be made.
QImage topologyMask(const QImage& grey);
// Whether the environment variable DORVIK_TEXT_PERF_DETAIL (read once per
// process) is above 0.
bool perfDetailEnabled();

struct Field {
    QImage image;        // RGBA8888 with the topology channel on
    QPointF origin;      // glyph-outline coordinates of the image's top-left
    QSizeF size;         // covered size in glyph-outline coordinates
    double scale = 1.0;  // image pixels per glyph-outline unit
    int spread = 0;
};

class Cache : public GlyphCacheCore<Field> {
public:
    // hits, misses, inserts, evictions, bytes, entries and canceled.
    struct Stats : GlyphCacheCounts {
        qint64 canceled = 0;
    };

    static Cache& instance();

    Cache();

    static QString key(const TextLayoutEngine::GlyphInstance& glyph, double scale, int spread);
    QSharedPointer<Field> get(const TextLayoutEngine::GlyphInstance& glyph, double scale, int spread)
    {
        return getFrom(book(), glyph, scale, spread);
    }
    // get() on a book (the cache's, or its job's).
    static QSharedPointer<Field> getFrom(Book& book, const TextLayoutEngine::GlyphInstance& glyph, double scale,
                                         int spread);
    void prewarm(const QVector<TextLayoutEngine::GlyphInstance>& glyphs, double scale, int spread, quint64 jobId,
                 QObject* owner);
    bool containsAll(const QVector<TextLayoutEngine::GlyphInstance>& glyphs, double scale, int spread) const;
    Stats stats() const;

private:
    struct PrewarmJob;

    static void runWorker(Book& book, const QVector<TextLayoutEngine::GlyphInstance>& slice, double scale, int spread,
                          quint64 jobId, quint64 generation, const QSharedPointer<PrewarmJob>& job);
};

}  // namespace GlyphDistanceFieldCache
