// PNG pictures decoded and shrunk as their rows come: each row is averaged
// across into the target width and added into the target rows it overlaps,
// so the full-size picture is never held. The average is over the area
// each target pixel covers, on premultiplied colours (as Qt's smooth scaling
// does), then straight colours again.
//
// The rows come from the image data inflated in one piece by libdeflate
// (several times as fast as zlib's inflate), each row's filter undone in
// place; the container around them is walked here (length, type and CRC of
// each chunk), the header and the chunks before the image data read by
// libspng. Larger pictures, whose rows would take too much memory, are
// decoded by libspng row by row on a thread of their own while the caller's
// thread shrinks the rows before them.

#include "imgloader.h"

#include "DorvikLog.h"

#include <QLoggingCategory>
#include <QThread>

#include <libdeflate.h>
#include <spng.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct ContextFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

// Where each source pixel goes along one axis when `from` pixels shrink to
// `to` (at most `from`): source pixel s covers share first[s] of target
// pixel target[s] and share second[s] of the one after it (zero when it
// lies within one).
struct Columns {
    std::vector<int> target;
    std::vector<float> first;
    std::vector<float> second;
};

Columns columnsOf(int from, int to)
{
    Columns columns;
    const double step = double(from) / double(to);
    for (int s = 0; s < from; ++s) {
        const int t = std::min(to - 1, int(s / step));
        const double border = (t + 1) * step;
        const double inFirst = std::min(1.0, border - s);
        columns.target.push_back(t);
        columns.first.push_back(float(inFirst));
        columns.second.push_back(t + 1 < to ? float(1.0 - inFirst) : 0.0f);
    }
    return columns;
}

// Four channels in one vector register.
using Channels = float __attribute__((vector_size(16)));
using Ints = int __attribute__((vector_size(16)));
using Bytes4 = unsigned char __attribute__((vector_size(4)));

// One decoded row of `N` channels (red, green, blue, and alpha when N is 4)
// averaged across into premultiplied target sums (red, green and blue times
// alpha, and alpha times 255), `width` + 1 of them; false when the row is
// fully transparent (nothing written). A three-channel pixel equal to `key`
// (when given) is transparent. Reads four bytes for each pixel: a
// three-channel row is followed by at least one more byte.
template <int N>
bool shrinkRow(const unsigned char* row, int sourceWidth, const Columns& across, int width, const unsigned char* key,
               Channels* out)
{
    const auto alphaOf = [key](const unsigned char* p) {
        if (N == 4)
            return int(p[3]);
        return key && p[0] == key[0] && p[1] == key[1] && p[2] == key[2] ? 0 : 255;
    };
    // Transparent pixels add nothing: a row without any opaque pixel is
    // passed over whole, and within a row they are skipped.
    if (N == 4 || key) {
        int opaque = 0;
        for (int x = 0; x < sourceWidth && !opaque; ++x)
            opaque = alphaOf(row + N * x);
        if (!opaque)
            return false;
    }
    // The sums of the current target pixel and of the one after it stay in
    // registers; each is stored once, as the source pixels move past it.
    std::fill(out, out + width + 1, Channels{0, 0, 0, 0});
    const int* target = across.target.data();
    const float* first = across.first.data();
    const float* second = across.second.data();
    int current = 0;
    Channels sum = {0, 0, 0, 0}, next = {0, 0, 0, 0};
    for (int x = 0; x < sourceWidth; ++x) {
        const unsigned char* p = row + N * x;
        const int alpha = alphaOf(p);
        if (!alpha)
            continue;
        if (target[x] != current) {
            out[current] = sum;
            out[current + 1] = next;
            sum = target[x] == current + 1 ? next : Channels{0, 0, 0, 0};
            next = Channels{0, 0, 0, 0};
            current = target[x];
        }
        Bytes4 bytes;
        std::memcpy(&bytes, p, 4);
        Channels pixel = __builtin_convertvector(__builtin_convertvector(bytes, Ints), Channels);
        pixel[3] = 255.0f;
        const float a = float(alpha);
        sum += pixel * (a * first[x]);
        next += pixel * (a * second[x]);
    }
    out[current] = sum;
    out[current + 1] = next;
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

// Source rows added, one after another, into the target rows they overlap:
// those of the picture, or of a band of it, [firstTarget, endTarget).
class RowShrinker {
public:
    RowShrinker(int sourceWidth, int sourceHeight, QImage& image, int firstTarget = 0, int endTarget = -1)
        : m_width(image.width()),
          m_across(columnsOf(sourceWidth, m_width)),
          m_down(double(sourceHeight) / double(image.height())),
          m_area(float(double(sourceWidth) / m_width * m_down)),
          m_sourceWidth(sourceWidth),
          m_sourceHeight(sourceHeight),
          m_bits(image.bits()),
          m_bytesPerLine(size_t(image.bytesPerLine())),
          m_endTarget(endTarget < 0 ? image.height() : endTarget),
          m_endRow(std::min(sourceHeight, int(std::ceil(m_endTarget * m_down)))),
          m_shrunk(size_t(m_width) + 1, Channels{0, 0, 0, 0}),
          m_sums(size_t(m_width), Channels{0, 0, 0, 0}),
          m_row(std::min(sourceHeight, int(firstTarget * m_down))),
          m_target(firstTarget)
    {}

    // The source rows of the band: [nextRow(), endRow()).
    int nextRow() const { return m_row; }
    int endRow() const { return m_endRow; }

    // The next source row, of N channels (see shrinkRow).
    template <int N>
    void add(const unsigned char* row, const unsigned char* key = nullptr)
    {
        const bool inked = shrinkRow<N>(row, m_sourceWidth, m_across, m_width, key, m_shrunk.data());
        // Source row y covers [y, y + 1); target row t covers
        // [t · down, (t + 1) · down).
        const int y = m_row++;
        double from = std::max(double(y), m_target * m_down);
        while (from < y + 1 && m_target < m_endTarget) {
            const double end = std::min(y + 1.0, (m_target + 1) * m_down);
            const float share = float(end - from);
            if (inked)
                for (int i = 0; i < m_width; ++i)
                    m_sums[size_t(i)] += share * m_shrunk[size_t(i)];
            from = end;
            if (end >= (m_target + 1) * m_down - 1e-9 || y == m_sourceHeight - 1) {
                writeRow(m_sums.data(), m_width, m_area,
                         reinterpret_cast<QRgb*>(m_bits + size_t(m_target) * m_bytesPerLine));
                std::fill(m_sums.begin(), m_sums.end(), Channels{0, 0, 0, 0});
                ++m_target;
            }
        }
    }
    // True once every source row was added and every target row written.
    bool complete() const { return m_row == m_endRow && m_target == m_endTarget; }

private:
    const int m_width;
    const Columns m_across;
    const double m_down;
    const float m_area;
    const int m_sourceWidth;
    const int m_sourceHeight;
    // The picture's pixels, taken once (several bands write into them).
    unsigned char* const m_bits;
    const size_t m_bytesPerLine;
    const int m_endTarget;
    const int m_endRow;
    std::vector<Channels> m_shrunk;
    std::vector<Channels> m_sums;
    int m_row;
    int m_target;
};

uint32_t bigEndian(const unsigned char* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// The zlib stream of a PNG file: its IDAT chunks' data, one after another.
// Every chunk up to IEND is walked with its length and CRC checked; empty
// when one is damaged, the IDAT chunks are not one run or the file ends
// before IEND.
std::vector<unsigned char> imageData(const QByteArray& png)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(png.constData());
    const size_t size = size_t(png.size());
    std::vector<unsigned char> data;
    bool seen = false, ended = false;
    for (size_t at = 8; at + 12 <= size;) {
        const uint32_t length = bigEndian(bytes + at);
        if (length > 0x7fffffffu || length > size - at - 12)
            return {};
        const unsigned char* type = bytes + at + 4;
        if (libdeflate_crc32(0, type, length + 4) != bigEndian(type + 4 + length))
            return {};
        const bool idat = std::memcmp(type, "IDAT", 4) == 0;
        if (idat && ended)
            return {};
        if (idat) {
            data.insert(data.end(), type + 4, type + 4 + length);
            seen = true;
        } else {
            ended = seen;
        }
        if (std::memcmp(type, "IEND", 4) == 0)
            return data;
        at += 12 + size_t(length);
    }
    return {};
}

// The most threads that shrink the rows inflated in one piece.
constexpr int kShrinkBands = 4;

struct MemoryFree {
    void operator()(unsigned char* p) const { std::free(p); }
};

struct DecompressorFree {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

// A pixel's channels as 16-bit lanes (lanes from Bpp on unused).
using Lanes = short __attribute__((vector_size(16)));
using Bytes8 = unsigned char __attribute__((vector_size(8)));
using Bytes16 = unsigned char __attribute__((vector_size(16)));

// Reads four bytes: the rows are followed by at least one more byte.
Lanes lanesAt(const unsigned char* p)
{
    Bytes8 bytes = {};
    std::memcpy(&bytes, p, 4);
    return __builtin_convertvector(bytes, Lanes);
}

template <int Bpp>
void storeLanes(unsigned char* p, Lanes lanes)
{
    const Bytes8 bytes = __builtin_convertvector(lanes & 0xff, Bytes8);
    std::memcpy(p, &bytes, Bpp);
}

Lanes absolute(Lanes v)
{
    const Lanes sign = v >> 15;
    return (v ^ sign) - sign;
}

// Undoes the filter of one row of `bytes` bytes (whole pixels of Bpp bytes)
// in place, `prior` being the row above, already unfiltered (zeros for the
// first row); false for an unknown filter. The filters that read the pixel
// to the left go pixel by pixel, all channels at once.
template <int Bpp>
bool unfilterRow(unsigned char filter, unsigned char* row, const unsigned char* prior, size_t bytes)
{
    if (filter == 0)
        return true;
    if (filter == 2) {
        size_t i = 0;
        for (; i + 16 <= bytes; i += 16) {
            Bytes16 a, b;
            std::memcpy(&a, row + i, 16);
            std::memcpy(&b, prior + i, 16);
            a += b;
            std::memcpy(row + i, &a, 16);
        }
        for (; i < bytes; ++i)
            row[i] = (unsigned char)(row[i] + prior[i]);
        return true;
    }
    if (filter > 4)
        return false;
    Lanes left = {}, upLeft = {};
    for (size_t i = 0; i < bytes; i += Bpp) {
        const Lanes raw = lanesAt(row + i);
        Lanes value;
        if (filter == 1) {
            value = raw + left;
        } else {
            const Lanes up = lanesAt(prior + i);
            if (filter == 3) {
                value = raw + ((left + up) >> 1);
            } else {
                const Lanes pa = absolute(up - upLeft), pb = absolute(left - upLeft),
                            pc = absolute(up + left - upLeft - upLeft);
                const Lanes takeLeft = (pa <= pb) & (pa <= pc), takeUp = ~takeLeft & (pb <= pc);
                value = raw + ((left & takeLeft) | (up & takeUp) | (upLeft & ~(takeLeft | takeUp)));
            }
            upLeft = up;
        }
        left = value & 0xff;
        storeLanes<Bpp>(row + i, left);
    }
    return true;
}

// The picture's rows inflated in one piece, unfiltered in place one after
// another, then shrunk in bands of target rows; false on any fault of the
// data.
template <int N>
bool shrinkWhole(const QByteArray& png, int width, int height, const unsigned char* key, QImage& image)
{
    const std::vector<unsigned char> compressed = imageData(png);
    if (compressed.empty())
        return false;
    const size_t rowBytes = size_t(width) * N, stride = rowBytes + 1;
    const size_t total = stride * size_t(height);
    // The rows in pages of 2 MiB where the system gives them (a fault for
    // each page of 4 KiB took longer than the inflating), with a spare byte
    // after the last row.
    constexpr size_t kPage = size_t(2) << 20;
    const size_t allocated = (total + 1 + kPage - 1) / kPage * kPage;
    const std::unique_ptr<unsigned char, MemoryFree> rows(
        static_cast<unsigned char*>(std::aligned_alloc(kPage, allocated)));
    const std::unique_ptr<libdeflate_decompressor, DecompressorFree> inflater(libdeflate_alloc_decompressor());
    if (!rows || !inflater)
        return false;
    madvise(rows.get(), allocated, MADV_HUGEPAGE);
    // The stream must fill the rows exactly.
    const libdeflate_result inflated =
        libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), rows.get(), total, nullptr);
    if (inflated != LIBDEFLATE_SUCCESS) {
        qCDebug(lcDorvik) << "PNG decoding failed: its image data does not inflate to its rows" << int(inflated);
        return false;
    }
    const std::vector<unsigned char> zeros(rowBytes + 1, 0);
    const unsigned char* prior = zeros.data();
    for (int y = 0; y < height; ++y) {
        unsigned char* row = rows.get() + size_t(y) * stride;
        if (!unfilterRow<N>(row[0], row + 1, prior, rowBytes)) {
            qCDebug(lcDorvik) << "PNG decoding failed: unknown row filter" << int(row[0]);
            return false;
        }
        prior = row + 1;
    }
    // Shrunk in bands of target rows, side by side on threads of their own
    // and the caller's.
    const int bands = std::max(1, std::min({kShrinkBands, QThread::idealThreadCount(), image.height() / 64}));
    std::vector<char> complete(size_t(bands), 0);
    const auto shrinkBand = [&](int band) {
        RowShrinker shrinker(width, height, image, image.height() * band / bands, image.height() * (band + 1) / bands);
        while (shrinker.nextRow() < shrinker.endRow())
            shrinker.add<N>(rows.get() + size_t(shrinker.nextRow()) * stride + 1, key);
        complete[size_t(band)] = shrinker.complete();
    };
    std::vector<std::thread> helpers;
    for (int band = 1; band < bands; ++band)
        helpers.emplace_back(shrinkBand, band);
    shrinkBand(0);
    for (std::thread& helper : helpers)
        helper.join();
    return std::all_of(complete.begin(), complete.end(), [](char c) { return c != 0; });
}

// The picture decoded by libspng row by row into RGBA (colour key applied)
// and shrunk as the rows come; false on any fault of the data.
bool shrinkStreamed(spng_ctx* ctx, int width, int height, QImage& image)
{
    if (spng_decode_image(ctx, nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_PROGRESSIVE | SPNG_DECODE_TRNS) != 0)
        return false;
    RowShrinker shrinker(width, height, image);
    RowQueue rows(ctx, size_t(width) * 4, height);
    for (const unsigned char* row = rows.next(); row; row = rows.next())
        shrinker.add<4>(row);
    const int status = rows.status();
    if (status != SPNG_EOI) {
        qCDebug(lcDorvik) << "PNG decoding failed:" << spng_strerror(status);
        return false;
    }
    return shrinker.complete();
}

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
    // libspng reads (and checks) the chunks before the image data here.
    spng_trns transparency{};
    const int trns = rgb ? spng_get_trns(ctx.get(), &transparency) : SPNG_ECHUNKAVAIL;
    if (trns != 0 && trns != SPNG_ECHUNKAVAIL)
        return QImage();
    const bool keyed = trns == 0;

    // The formats Qt's reader gives these pictures.
    QImage image(size, rgb && !keyed ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (image.isNull())
        return QImage();
    const unsigned char key[3] = {(unsigned char)transparency.red, (unsigned char)transparency.green,
                                  (unsigned char)transparency.blue};
    const qint64 rowsBytes = qint64(height) * (1 + qint64(width) * (rgb ? 3 : 4));
    const bool decoded = rowsBytes > wholeInflateLimit() ? shrinkStreamed(ctx.get(), width, height, image)
                         : rgb ? shrinkWhole<3>(png, width, height, keyed ? key : nullptr, image)
                               : shrinkWhole<4>(png, width, height, nullptr, image);
    if (!decoded)
        return QImage();
    spng_phys phys;
    if (spng_get_phys(ctx.get(), &phys) == 0 && phys.unit_specifier == 1) {
        image.setDotsPerMeterX(int(phys.ppu_x));
        image.setDotsPerMeterY(int(phys.ppu_y));
    }
    return image;
}
