// PNG pictures decoded row by row by libspng and shrunk as the rows come:
// each row is averaged across into the target width and added into the
// target rows it overlaps, so the full-size picture is never held. The
// average is over the area each target pixel covers, on premultiplied
// colours (as Qt's smooth scaling does), then straight colours again. The
// rows are decoded on a thread of their own while the caller's thread
// shrinks the ones before them.

#include "imgloader.h"

#include "DorvikLog.h"

#include <QLoggingCategory>

#include <spng.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct ContextFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

// The source pixels a target pixel covers along one axis and how much of
// each: source index and covered share, for target pixel i in
// [offsets[i], offsets[i + 1]).
struct Spans {
    std::vector<int> offsets;
    std::vector<int> source;
    std::vector<float> weight;
};

Spans spansOf(int from, int to)
{
    Spans spans;
    const double step = double(from) / double(to);
    spans.offsets.reserve(size_t(to) + 1);
    for (int i = 0; i < to; ++i) {
        spans.offsets.push_back(int(spans.source.size()));
        const double start = i * step, end = std::min(double(from), (i + 1) * step);
        for (int s = int(std::floor(start)); s < from && s < end; ++s) {
            const double covered = std::min(end, s + 1.0) - std::max(start, double(s));
            if (covered > 1e-9) {
                spans.source.push_back(s);
                spans.weight.push_back(float(covered));
            }
        }
    }
    spans.offsets.push_back(int(spans.source.size()));
    return spans;
}

// Four channels in one vector register.
using Channels = float __attribute__((vector_size(16)));

// One decoded RGBA row averaged across into premultiplied target sums (red,
// green and blue times alpha, and alpha times 255); false when the row is
// fully transparent (all sums zero, nothing written).
bool shrinkRow(const unsigned char* rgba, int sourceWidth, const Spans& across, int width, Channels* out)
{
    // Transparent pixels add nothing: a row without any opaque pixel is
    // passed over whole, and within a row they are skipped.
    int opaque = 0;
    for (int x = 0; x < sourceWidth && !opaque; ++x)
        opaque = rgba[4 * x + 3];
    if (!opaque)
        return false;
    for (int x = 0; x < width; ++x) {
        Channels sum = {0, 0, 0, 0};
        for (int k = across.offsets[size_t(x)]; k < across.offsets[size_t(x) + 1]; ++k) {
            const unsigned char* p = rgba + 4 * across.source[size_t(k)];
            if (!p[3])
                continue;
            const Channels pixel = {float(p[0]), float(p[1]), float(p[2]), 255.0f};
            sum += pixel * (across.weight[size_t(k)] * float(p[3]));
        }
        out[x] = sum;
    }
    return true;
}

// A target row from its sums over `area` source pixels.
void writeRow(const Channels* sums, int width, float area, QRgb* out)
{
    const float toAlpha = 1.0f / (255.0f * area);
    for (int x = 0; x < width; ++x) {
        const Channels sum = sums[x];
        const int alpha = std::min(255, int(sum[3] * toAlpha + 0.5f));
        if (alpha == 0) {
            out[x] = 0;
            continue;
        }
        // Straight colour: the premultiplied sum over the alpha sum.
        const Channels colour = sum * (255.0f / sum[3]) + 0.5f;
        out[x] =
            qRgba(std::min(255, int(colour[0])), std::min(255, int(colour[1])), std::min(255, int(colour[2])), alpha);
    }
}

// The rows of a picture whose decoding has started (progressive, not
// interlaced), decoded on a thread of their own into a ring of row buffers
// ahead of the reader. The context is the thread's until the queue is
// destroyed.
class RowQueue {
public:
    RowQueue(spng_ctx* ctx, size_t rowBytes, int rows)
        : m_rows(kSlots, std::vector<unsigned char>(rowBytes)), m_count(rows), m_thread([this, ctx] { decode(ctx); })
    {}
    ~RowQueue()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    RowQueue(const RowQueue&) = delete;
    RowQueue& operator=(const RowQueue&) = delete;

    // The next row (the one handed before is given back); null after the
    // last one or when the decoding failed.
    const unsigned char* next()
    {
        // Rows are handed over in batches: each side wakes the other only
        // when a batch is ready or room for one is made (a woken thread may
        // wait for a processor on a busy machine).
        if (m_holding && ++m_read < m_ready)
            return m_rows[size_t(m_read % kSlots)].data();
        m_holding = false;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done = m_read;
        if (m_decoderWaiting)
            m_changed.notify_all();
        m_readerWaiting = true;
        m_changed.wait(lock, [this] { return m_decoded - m_read >= kBatch || m_finished; });
        m_readerWaiting = false;
        m_ready = m_decoded;
        if (m_read == m_ready)
            return nullptr;
        m_holding = true;
        return m_rows[size_t(m_read % kSlots)].data();
    }
    // After next() gave null: libspng's last status (SPNG_EOI when every
    // row was decoded).
    int status()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_status;
    }

private:
    static constexpr int kSlots = 64;
    static constexpr int kBatch = 16;

    void decode(spng_ctx* ctx)
    {
        int status = 0;
        for (int row = 0; row < m_count && status == 0; ++row) {
            if (row - m_seenDone >= kSlots) {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_decoderWaiting = true;
                m_changed.wait(lock, [this, row] { return m_stop || row - m_done <= kSlots - kBatch; });
                m_decoderWaiting = false;
                m_seenDone = m_done;
                if (m_stop)
                    break;
            }
            std::vector<unsigned char>& into = m_rows[size_t(row % kSlots)];
            status = spng_decode_row(ctx, into.data(), into.size());
            if (status != 0 && status != SPNG_EOI)
                break;
            if ((row + 1) % kBatch == 0) {
                const std::lock_guard<std::mutex> lock(m_mutex);
                m_decoded = row + 1;
                m_seenDone = m_done;
                if (m_readerWaiting)
                    m_changed.notify_all();
            }
        }
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_decoded = status == 0 || status == SPNG_EOI ? m_count : m_decoded;
        m_status = status;
        m_finished = true;
        m_changed.notify_all();
    }

    std::vector<std::vector<unsigned char>> m_rows;
    const int m_count;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Under the mutex: the rows decoded, the rows the reader is done with,
    // who waits, and the end.
    int m_decoded = 0;
    int m_done = 0;
    bool m_readerWaiting = false;
    bool m_decoderWaiting = false;
    bool m_finished = false;
    bool m_stop = false;
    int m_status = 0;
    // The reader's own: the row it reads, how far it may read, whether it
    // holds a row; the decoder's own: the rows it knows the reader is done
    // with.
    int m_read = 0;
    int m_ready = 0;
    bool m_holding = false;
    int m_seenDone = 0;
    std::thread m_thread;  // last: started once the rest is set up
};

}  // namespace

QImage ImgLoader::decodePngScaled(const QByteArray& png, const QSize& size)
{
    std::unique_ptr<spng_ctx, ContextFree> ctx(spng_ctx_new(0));
    if (!ctx || size.isEmpty())
        return QImage();
    spng_set_image_limits(ctx.get(), uint32_t(maxSide()), uint32_t(maxSide()));
    if (spng_set_png_buffer(ctx.get(), png.constData(), size_t(png.size())) != 0)
        return QImage();
    spng_ihdr header;
    if (spng_get_ihdr(ctx.get(), &header) != 0)
        return QImage();
    const int width = int(header.width), height = int(header.height);
    const bool rgb = header.color_type == SPNG_COLOR_TYPE_TRUECOLOR;
    if (header.bit_depth != 8 || header.interlace_method != SPNG_INTERLACE_NONE
        || (!rgb && header.color_type != SPNG_COLOR_TYPE_TRUECOLOR_ALPHA) || size.width() > width
        || size.height() > height || qint64(width) * height > maxPixels())
        return QImage();
    spng_trns transparency;
    const bool keyed = rgb && spng_get_trns(ctx.get(), &transparency) == 0;
    if (spng_decode_image(ctx.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_PROGRESSIVE | SPNG_DECODE_TRNS) != 0)
        return QImage();

    // The formats Qt's reader gives these pictures.
    QImage image(size, rgb && !keyed ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (image.isNull())
        return QImage();
    const int targetWidth = size.width();
    const Spans across = spansOf(width, targetWidth);
    const double down = double(height) / double(size.height());
    const float area = float(double(width) / targetWidth * down);
    std::vector<Channels> shrunk(size_t(targetWidth), Channels{0, 0, 0, 0});
    std::vector<Channels> sums(size_t(targetWidth), Channels{0, 0, 0, 0});
    int target = 0;
    int status = 0;
    {
        RowQueue rows(ctx.get(), size_t(width) * 4, height);
        int y = 0;
        for (const unsigned char* row = rows.next(); row; row = rows.next(), ++y) {
            const bool inked = shrinkRow(row, width, across, targetWidth, shrunk.data());
            // Source row y covers [y, y + 1); target row t covers
            // [t · down, (t + 1) · down).
            double from = y;
            while (from < y + 1 && target < size.height()) {
                const double end = std::min(y + 1.0, (target + 1) * down);
                const float share = float(end - from);
                if (inked)
                    for (size_t i = 0; i < sums.size(); ++i)
                        sums[i] += share * shrunk[i];
                from = end;
                if (end >= (target + 1) * down - 1e-9 || y == height - 1) {
                    writeRow(sums.data(), targetWidth, area, reinterpret_cast<QRgb*>(image.scanLine(target)));
                    std::fill(sums.begin(), sums.end(), Channels{0, 0, 0, 0});
                    ++target;
                }
            }
        }
        status = rows.status();
    }
    if (status != SPNG_EOI || target != size.height()) {
        qCDebug(lcDorvik) << "PNG decoding failed:" << spng_strerror(status);
        return QImage();
    }
    spng_phys phys;
    if (spng_get_phys(ctx.get(), &phys) == 0 && phys.unit_specifier == 1) {
        image.setDotsPerMeterX(int(phys.ppu_x));
        image.setDotsPerMeterY(int(phys.ppu_y));
    }
    return image;
}
