#include "PngWriter.h"

#include <QBuffer>
#include <QImage>
#include <QtConcurrent/QtConcurrentMap>

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Filtered bytes a band holds at most (whole rows, at least one).
constexpr int kBandBytes = 1 << 20;
// The window a deflate stream looks back into.
constexpr int kWindow = 32768;
constexpr int kLevel = 6;

void appendBigEndian(QByteArray& out, quint32 value)
{
    out.append(char(value >> 24));
    out.append(char(value >> 16));
    out.append(char(value >> 8));
    out.append(char(value));
}

void appendChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    appendBigEndian(out, quint32(data.size()));
    const int start = out.size();
    out.append(type, 4);
    out.append(data);
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(out.constData() + start), uInt(out.size() - start));
    appendBigEndian(out, quint32(crc));
}

// One row with its filter byte: of None, Sub and Up the one whose bytes,
// read as signed, sum smallest in magnitude (the usual choice of encoders).
void filterRow(const uchar* row, const uchar* above, int bytes, int pixelBytes, uchar* out)
{
    long sumNone = 0, sumSub = 0, sumUp = 0;
    for (int i = 0; i < bytes; ++i) {
        const uchar left = i >= pixelBytes ? row[i - pixelBytes] : 0;
        const uchar up = above ? above[i] : 0;
        sumNone += std::abs(int(static_cast<signed char>(row[i])));
        sumSub += std::abs(int(static_cast<signed char>(uchar(row[i] - left))));
        sumUp += std::abs(int(static_cast<signed char>(uchar(row[i] - up))));
    }
    uchar* data = out + 1;
    if (above && sumUp < sumSub && sumUp < sumNone) {
        out[0] = 2;
        for (int i = 0; i < bytes; ++i)
            data[i] = uchar(row[i] - above[i]);
    } else if (sumSub < sumNone) {
        out[0] = 1;
        for (int i = 0; i < bytes; ++i)
            data[i] = uchar(row[i] - (i >= pixelBytes ? row[i - pixelBytes] : 0));
    } else {
        out[0] = 0;
        std::copy(row, row + bytes, data);
    }
}

struct Band {
    int firstRow = 0;
    int rows = 0;
    bool last = false;
    QByteArray filtered;  // the band's rows, each with its filter byte
    QByteArray deflated;  // raw deflate, ended by a sync flush or, last, the end
    uLong adler = 1;
    bool ok = false;
};

}  // namespace

namespace Jxen {

QByteArray encodePng(const QImage& image)
{
    if (image.isNull())
        return QByteArray();
    if (image.depth() > 32) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    const bool alpha = image.hasAlphaChannel();
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int width = pixels.width();
    const int height = pixels.height();
    const int pixelBytes = alpha ? 4 : 3;
    const int rowBytes = width * pixelBytes;
    const int rowsPerBand = std::max(1, kBandBytes / (rowBytes + 1));

    std::vector<Band> bands;
    for (int y = 0; y < height; y += rowsPerBand) {
        Band band;
        band.firstRow = y;
        band.rows = std::min(rowsPerBand, height - y);
        bands.push_back(band);
    }
    bands.back().last = true;

    // Filtering first (every band needs the end of the one before it as its
    // dictionary), then deflating.
    QtConcurrent::blockingMap(bands, [&](Band& band) {
        band.filtered.resize(band.rows * (rowBytes + 1));
        auto* out = reinterpret_cast<uchar*>(band.filtered.data());
        for (int r = 0; r < band.rows; ++r) {
            const int y = band.firstRow + r;
            filterRow(pixels.constScanLine(y), y > 0 ? pixels.constScanLine(y - 1) : nullptr, rowBytes, pixelBytes,
                      out + r * (rowBytes + 1));
        }
        band.adler = adler32(1L, reinterpret_cast<const Bytef*>(band.filtered.constData()), uInt(band.filtered.size()));
    });
    QtConcurrent::blockingMap(bands, [&](Band& band) {
        z_stream stream{};
        if (deflateInit2(&stream, kLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            return;
        const size_t index = size_t(&band - bands.data());
        if (index > 0) {
            const QByteArray& before = bands[index - 1].filtered;
            const int take = std::min(kWindow, before.size());
            deflateSetDictionary(&stream, reinterpret_cast<const Bytef*>(before.constData() + before.size() - take),
                                 uInt(take));
        }
        band.deflated.resize(int(deflateBound(&stream, uLong(band.filtered.size()))) + 64);
        stream.next_in = reinterpret_cast<Bytef*>(band.filtered.data());
        stream.avail_in = uInt(band.filtered.size());
        stream.next_out = reinterpret_cast<Bytef*>(band.deflated.data());
        stream.avail_out = uInt(band.deflated.size());
        const int flush = band.last ? Z_FINISH : Z_SYNC_FLUSH;
        const int status = deflate(&stream, flush);
        band.ok = band.last ? status == Z_STREAM_END : (status == Z_OK && stream.avail_in == 0);
        band.deflated.resize(int(stream.total_out));
        deflateEnd(&stream);
    });

    QByteArray zlibStream;
    // The zlib header of a 32 KB window at the default level.
    zlibStream.append(char(0x78));
    zlibStream.append(char(0x9C));
    uLong adler = 1;
    for (const Band& band : bands) {
        if (!band.ok)
            return QByteArray();
        zlibStream.append(band.deflated);
        adler = adler32_combine(adler, band.adler, z_off_t(band.filtered.size()));
    }
    appendBigEndian(zlibStream, quint32(adler));

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    appendBigEndian(header, quint32(width));
    appendBigEndian(header, quint32(height));
    header.append(char(8));              // bits per channel
    header.append(char(alpha ? 6 : 2));  // RGBA or RGB
    header.append(char(0));              // deflate
    header.append(char(0));              // adaptive filtering
    header.append(char(0));              // no interlace
    appendChunk(png, "IHDR", header);
    // The resolution, as Qt's writer keeps it.
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        QByteArray resolution;
        appendBigEndian(resolution, quint32(image.dotsPerMeterX()));
        appendBigEndian(resolution, quint32(image.dotsPerMeterY()));
        resolution.append(char(1));  // per metre
        appendChunk(png, "pHYs", resolution);
    }
    appendChunk(png, "IDAT", zlibStream);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

}  // namespace Jxen
