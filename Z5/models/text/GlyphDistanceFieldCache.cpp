#include "GlyphDistanceFieldCache.h"

#include "CanvasTextPerf.h"
#include "DorvikLog.h"
#include "TextLayoutInternal.h"
#include "TextRasterInternal.h"
#include "ThreadCopy.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QPainter>
#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <vector>

void markDistanceFieldBorder(QImage& image, int width)
{
    if (image.isNull() || width <= 0 || image.width() <= 0 || image.height() <= 0)
        return;
    const QImage::Format format = image.format();
    if (format != QImage::Format_RGBA8888 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_RGBA8888);
    const int w = image.width();
    const int h = image.height();
    const int b = std::min(width, std::min(w, h) / 2);
    if (b <= 0)
        return;
    const bool rgba = image.format() == QImage::Format_RGBA8888;
    for (int y = 0; y < h; ++y) {
        uchar* row = image.scanLine(y);
        const bool edgeRow = y < b || y >= h - b;
        for (int x = 0; x < w; ++x) {
            if (!edgeRow && x >= b && x < w - b)
                continue;
            if (rgba) {
                uchar* p = row + 4 * x;
                p[0] = 255;
                p[1] = 0;
                p[2] = 0;
                p[3] = 255;
            } else {
                reinterpret_cast<QRgb*>(row)[x] = 0xFFFF0000u;
            }
        }
    }
}

namespace GlyphDistanceFieldCache {

namespace {

constexpr float kFar = 1e12f;
constexpr int kMaxFieldSide = 1008;

// Scratch arrays of one thread; they keep their capacity between calls.
struct Scratch {
    std::vector<float> grid;
    std::vector<float> line;
    std::vector<float> result;
    std::vector<int> v;
    std::vector<float> z;
    std::vector<float> block;
};

Scratch& scratch()
{
    thread_local Scratch s;
    return s;
}

const unsigned char* sqrtTable()
{
    static unsigned char table[65026];
    static std::once_flag once;
    std::call_once(once, [] {
        for (int i = 0; i <= 65025; ++i) {
            int r = int(std::sqrt(double(i)));
            while ((r + 1) * (r + 1) <= i)
                ++r;
            while (r * r > i)
                --r;
            table[i] = static_cast<unsigned char>(r);
        }
    });
    return table;
}

struct StepTimes {
    qint64 horizontal = 0;
    qint64 vertical = 0;
    qint64 topology = 0;
    qint64 encode = 0;
};

void horizontalPass(float* grid, int w, int h, Scratch& s)
{
    const int n = std::max(w, h);
    s.line.resize(size_t(n));
    s.result.resize(size_t(n));
    s.v.resize(size_t(n));
    s.z.resize(size_t(n) + 1);
    for (int y = 0; y < h; ++y) {
        float* row = grid + size_t(y) * size_t(w);
        std::copy(row, row + w, s.line.begin());
        distanceTransform1D(s.line.data(), s.result.data(), w, s.v.data(), s.z.data());
        std::copy(s.result.begin(), s.result.begin() + w, row);
    }
}

void verticalPass(float* grid, int w, int h, Scratch& s)
{
    const int n = std::max(w, h);
    s.result.resize(size_t(n));
    s.v.resize(size_t(n));
    s.z.resize(size_t(n) + 1);
    s.block.resize(size_t(8) * size_t(h));
    for (int x0 = 0; x0 < w; x0 += 8) {
        const int m = std::min(8, w - x0);
        for (int y = 0; y < h; ++y) {
            const float* row = grid + size_t(y) * size_t(w) + size_t(x0);
            for (int j = 0; j < m; ++j)
                s.block[size_t(j) * size_t(h) + size_t(y)] = row[j];
        }
        for (int j = 0; j < m; ++j) {
            float* column = s.block.data() + size_t(j) * size_t(h);
            distanceTransform1D(column, s.result.data(), h, s.v.data(), s.z.data());
            std::copy(s.result.begin(), s.result.begin() + h, column);
        }
        for (int y = 0; y < h; ++y) {
            float* row = grid + size_t(y) * size_t(w) + size_t(x0);
            for (int j = 0; j < m; ++j)
                row[j] = s.block[size_t(j) * size_t(h) + size_t(y)];
        }
    }
}

// The steps of the encoding on a greyscale image, each timed when times is
// given.
QImage encodeGrey(const QImage& grey, bool withTopology, StepTimes* times)
{
    const int w = grey.width();
    const int h = grey.height();
    if (w < 1 || h < 1)
        return QImage();
    Scratch& s = scratch();
    QElapsedTimer step;
    step.start();
    const size_t count = size_t(w) * size_t(h);
    try {
        s.grid.resize(count);
    } catch (const std::bad_alloc&) {
        return QImage();
    }
    for (int y = 0; y < h; ++y) {
        const uchar* src = grey.constScanLine(y);
        float* row = s.grid.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x)
            row[x] = (src[x] & 0x80) ? 0.0f : kFar;
    }
    horizontalPass(s.grid.data(), w, h, s);
    if (times)
        times->horizontal = step.nsecsElapsed();
    step.restart();
    verticalPass(s.grid.data(), w, h, s);
    if (times)
        times->vertical = step.nsecsElapsed();
    step.restart();
    QImage holes;
    if (withTopology) {
        holes = topologyMask(grey);
        if (holes.isNull())
            return QImage();
    }
    if (times)
        times->topology = step.nsecsElapsed();
    step.restart();
    QImage out(w, h, QImage::Format_RGBA8888);
    if (out.isNull())
        return QImage();
    const unsigned char* table = sqrtTable();
    for (int y = 0; y < h; ++y) {
        const uchar* src = grey.constScanLine(y);
        const uchar* hole = withTopology ? holes.constScanLine(y) : nullptr;
        const float* row = s.grid.data() + size_t(y) * size_t(w);
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const float g = row[x];
            uchar r = 255;
            if (g < 65025.0f) {
                const int i = g < 1.0f ? 0 : int(std::floor(g + 0.5f));
                r = table[std::min(i, 65025)];
            }
            dst[4 * x] = r;
            dst[4 * x + 1] = hole ? hole[x] : 0;
            dst[4 * x + 2] = src[x];
            dst[4 * x + 3] = 255;
        }
    }
    if (times)
        times->encode = step.nsecsElapsed();
    markDistanceFieldBorder(out, 2);
    return out;
}

int scaleBucket(double scale)
{
    if (!std::isfinite(scale))
        scale = 1.0;
    return int(std::floor(std::clamp(scale, 0.5, 8.0) * 8.0 + 0.5));
}

int clampSpread(int spread)
{
    return std::clamp(spread, 2, 254);
}

bool hasOutline(const TextLayoutEngine::GlyphInstance& glyph)
{
    return glyph.rawFont.isValid()
           && !TextLayoutInternal::glyphOutline(glyph.rawFont, glyph.glyphIndex, glyph.embolden).isEmpty();
}

QSharedPointer<Field> generateField(const TextLayoutEngine::GlyphInstance& glyph, double scale, int spread)
{
    QElapsedTimer total;
    total.start();
    if (!glyph.rawFont.isValid())
        return {};
    const QPainterPath outline = TextLayoutInternal::glyphOutline(glyph.rawFont, glyph.glyphIndex, glyph.embolden);
    if (outline.isEmpty())
        return {};
    const QRectF b = outline.boundingRect();
    const std::optional<GlyphImageFit> fit = GlyphImageFit::of(b.size(), std::clamp(scale, 0.5, 8.0), spread + 2,
                                                               kMaxFieldSide, GlyphImageFit::shrinkAnyScale);
    if (!fit)
        return {};
    const auto [c, pad, size, w, h] = *fit;
    const QPointF origin = b.topLeft() - QPointF(pad, pad);

    QElapsedTimer step;
    step.start();
    QImage mask(w, h, QImage::Format_Grayscale8);
    if (mask.isNull())
        return {};
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.translate(-origin.x() * c, -origin.y() * c);
        painter.scale(c, c);
        painter.fillPath(outline, Qt::white);
    }
    const qint64 maskNs = step.nsecsElapsed();
    StepTimes times;
    QImage image = encodeGrey(mask, true, &times);
    if (image.isNull())
        return {};

    QSharedPointer<Field> field(new Field);
    field->image = image;
    field->origin = origin;
    field->size = size;
    field->scale = c;
    field->spread = spread;

    const qint64 totalNs = total.nsecsElapsed();
    if (perfDetailEnabled() && totalNs > 1000000) {
        qCInfo(lcDorvik).noquote() << QStringLiteral("[TextGlyphCacheDetail] op=generate total=")
                                          + CanvasTextPerf::ms(totalNs) + QStringLiteral(" mask=")
                                          + CanvasTextPerf::ms(maskNs) + QStringLiteral(" distance=")
                                          + CanvasTextPerf::ms(times.horizontal + times.vertical)
                                          + QStringLiteral(" horizontal=") + CanvasTextPerf::ms(times.horizontal)
                                          + QStringLiteral(" vertical=") + CanvasTextPerf::ms(times.vertical)
                                          + QStringLiteral(" topology=") + CanvasTextPerf::ms(times.topology)
                                          + QStringLiteral(" encode=") + CanvasTextPerf::ms(times.encode)
                                          + QStringLiteral(" glyph=") + QString::number(glyph.glyphIndex)
                                          + QStringLiteral(" size=") + QString::number(w) + QLatin1Char('x')
                                          + QString::number(h) + QStringLiteral(" scale=") + QString::number(c, 'g', 6)
                                          + QStringLiteral(" spread=") + QString::number(spread);
    }
    return field;
}

}  // namespace

void distanceTransform1D(const float* f, float* d, int n, int* v, float* z)
{
    if (n <= 0)
        return;
    const float inf = std::numeric_limits<float>::infinity();
    int k = 0;
    v[0] = 0;
    z[0] = -inf;
    z[1] = inf;
    auto intersection = [&](int q, int vk) {
        return ((f[q] + float(q * q)) - (float(vk * vk) + f[vk])) / float(2 * (q - vk));
    };
    for (int q = 1; q < n; ++q) {
        float s = intersection(q, v[k]);
        while (z[k] >= s) {
            --k;
            if (k < 0)
                break;
            s = intersection(q, v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = inf;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < float(q))
            ++k;
        const float dq = float(q - v[k]);
        d[q] = dq * dq + f[v[k]];
    }
}

void distanceTransform2D(float* grid, int width, int height)
{
    if (width < 1 || height < 1)
        return;
    Scratch& s = scratch();
    horizontalPass(grid, width, height, s);
    verticalPass(grid, width, height, s);
}

QImage topologyMask(const QImage& grey)
{
    const int w = grey.width();
    const int h = grey.height();
    QImage mask(w, h, QImage::Format_Grayscale8);
    if (mask.isNull())
        return QImage();
    mask.fill(0);
    const std::vector<unsigned char> outside = TextRasterInternal::edgeConnectedZeros(grey);
    if (outside.size() != size_t(w) * size_t(h))
        return QImage();
    for (int y = 0; y < h; ++y) {
        const uchar* src = grey.constScanLine(y);
        uchar* dst = mask.scanLine(y);
        for (int x = 0; x < w; ++x) {
            if (src[x] == 0 && !outside[size_t(y) * size_t(w) + size_t(x)])
                dst[x] = 255;
        }
    }
    return mask;
}

QImage encodeCoverageDistanceField(const QImage& coverage, bool withTopology)
{
    if (coverage.isNull())
        return QImage();
    const QImage grey =
        coverage.format() == QImage::Format_Grayscale8 ? coverage : coverage.convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull() || grey.width() < 1 || grey.height() < 1)
        return QImage();
    return encodeGrey(grey, withTopology, nullptr);
}

bool perfDetailEnabled()
{
    static const bool enabled = qEnvironmentVariableIntValue("DORVIK_TEXT_PERF_DETAIL") > 0;
    return enabled;
}

struct Cache::PrewarmJob {
    QElapsedTimer timer;
    QAtomicInt remaining;
    int workers = 1;
    int glyphCount = 0;
    QAtomicInt canceled;
    QSet<QString> keys;
};

Cache& Cache::instance()
{
    static Cache cache;
    return cache;
}

Cache::Cache() : GlyphCacheCore<Field>(0x3000000) {}

QString Cache::key(const TextLayoutEngine::GlyphInstance& glyph, double scale, int spread)
{
    const QRawFont& font = glyph.rawFont;
    const QChar separator(0x1F);
    QString k = font.familyName();
    k += separator;
    k += font.styleName();
    k += separator;
    k += QString::number(font.weight());
    k += separator;
    k += QString::number(int(font.style()));
    k += separator;
    k += QString::number(qint64(std::floor(font.pixelSize() * 64.0 + 0.5)));
    k += separator;
    k += QString::number(glyph.glyphIndex);
    k += separator;
    k += QString::number(scaleBucket(scale));
    k += separator;
    k += QString::number(clampSpread(spread));
    // A synthetic bold glyph is a shape of its own.
    if (glyph.embolden > 0) {
        k += separator;
        k += QStringLiteral("b") + QString::number(qint64(std::llround(glyph.embolden * 64)));
    }
    return k;
}

QSharedPointer<Field> Cache::getFrom(Book& book, const TextLayoutEngine::GlyphInstance& glyph, double scale, int spread)
{
    const double qs = scaleBucket(scale) / 8.0;
    const int sp = clampSpread(spread);
    return book.lookupOrBuild(
        key(glyph, qs, sp), [&] { return generateField(glyph, qs, sp); },
        [](const Field& field) { return field.image.sizeInBytes(); });
}

void Cache::prewarm(const QVector<TextLayoutEngine::GlyphInstance>& glyphs, double scale, int spread, quint64 jobId,
                    QObject* owner)
{
    QVector<TextLayoutEngine::GlyphInstance> unique;
    QVector<QString> uniqueKeys;
    QSet<QString> keySet;
    for (const auto& glyph : glyphs) {
        const QString k = key(glyph, scale, spread);
        if (keySet.contains(k))
            continue;
        keySet.insert(k);
        unique.append(glyph);
        uniqueKeys.append(k);
    }
    quint64 signature = 0x14650FB0739D0383ull;
    const quint64 prime = 0x100000001B3ull;
    for (const QString& k : Book::sortedKeys(keySet))
        signature = (((signature ^ quint64(qHash(k, 0))) * prime) ^ quint64(uint(k.size()))) * prime;

    const auto scheduled = book().schedulePrewarm(unique, uniqueKeys, keySet, signature, jobId, owner);
    const QVector<TextLayoutEngine::GlyphInstance>& work = scheduled.items;
    if (work.isEmpty()) {
        book().completeIfResolved(keySet, jobId, owner);
        return;
    }

    QSharedPointer<PrewarmJob> job(new PrewarmJob);
    job->timer.start();
    job->workers = work.size() < 16 ? 1 : 2;
    job->remaining.storeRelaxed(job->workers);
    job->glyphCount = work.size();
    job->canceled.storeRelaxed(0);
    job->keys = scheduled.keys;

    const quint64 generation = scheduled.generation;
    for (int i = 0; i < job->workers; ++i) {
        // Each worker reads outlines through fonts of its own: this thread
        // lays out and draws text in the same fonts meanwhile.
        QVector<TextLayoutEngine::GlyphInstance> slice;
        UnsharedRawFonts own;
        for (int j = i; j < work.size(); j += job->workers) {
            slice.append(work.at(j));
            slice.last().rawFont = own(slice.last().rawFont);
        }
        startJob([slice, scale, spread, jobId, generation, job](Book& book) {
            runWorker(book, slice, scale, spread, jobId, generation, job);
        });
    }
}

void Cache::runWorker(Book& book, const QVector<TextLayoutEngine::GlyphInstance>& slice, double scale, int spread,
                      quint64 jobId, quint64 generation, const QSharedPointer<PrewarmJob>& job)
{
    book.runPrewarmWorker<Cache>(
        slice, scale, spread, jobId, generation, job->canceled, job->remaining, job->keys, [&](const Finish& done) {
            qCInfo(lcDorvik).noquote() << QStringLiteral("[TextGlyphCachePerf] op=prewarm total=")
                                              + CanvasTextPerf::ms(job->timer.nsecsElapsed())
                                              + Book::logFields({{"glyphs", job->glyphCount},
                                                                 {"spread", spread},
                                                                 {"workers", job->workers},
                                                                 {"canceled", job->canceled.loadRelaxed()},
                                                                 {"entries", done.entries},
                                                                 {"bytes", done.bytes},
                                                                 {"evictions", done.evictions}});
        });
}

bool Cache::containsAll(const QVector<TextLayoutEngine::GlyphInstance>& glyphs, double scale, int spread) const
{
    QMutexLocker lock(&book().mutex);
    for (const auto& glyph : glyphs) {
        if (!hasOutline(glyph))
            continue;
        if (!book().resolvedLocked(key(glyph, scale, spread)))
            return false;
    }
    return true;
}

Cache::Stats Cache::stats() const
{
    return book().statsWith(&Stats::canceled);
}

}  // namespace GlyphDistanceFieldCache
