#pragma once
// A picture as the PNG data URL that designs embed, and small files that the
// picture readers refuse: a PNG that declares a size past the cap without
// its pixels, a drawing (SVGZ) under a picture's name, a PNG cut short.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

namespace testsupport {

inline QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QString pngDataUrl(const QImage& image)
{
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(pngBytes(image).toBase64());
}

// The CRC-32 of zlib, PNG and gzip.
inline quint32 crc32Of(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// 57 bytes: a PNG's signature, header and end, declaring an 8-bit RGBA
// picture of width × height; its decoder would allocate width × height × 4
// bytes.
inline QByteArray pngHeaderOf(quint32 width, quint32 height)
{
    const auto big = [](quint32 v) {
        QByteArray out;
        for (int shift = 24; shift >= 0; shift -= 8)
            out += char((v >> shift) & 0xFF);
        return out;
    };
    const auto chunk = [&big](const char* type, const QByteArray& data) {
        const QByteArray body = QByteArray(type, 4) + data;
        return big(quint32(data.size())) + body + big(crc32Of(body));
    };
    return QByteArray("\x89PNG\r\n\x1a\n", 8)
           + chunk("IHDR", big(width) + big(height) + QByteArray("\x08\x06\0\0\0", 5)) + chunk("IEND", QByteArray());
}

// The SVG text as an SVGZ file (gzip, stored without compression), which
// Qt's own readers open as a picture when they are asked to guess.
inline QByteArray svgzOf(const QByteArray& svg)
{
    const auto little = [](quint32 v, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out += char((v >> (8 * i)) & 0xFF);
        return out;
    };
    const quint32 length = quint32(svg.size());
    return QByteArray("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10) + QByteArray(1, '\x01') + little(length, 2)
           + little(~length & 0xFFFF, 2) + svg + little(crc32Of(svg), 4) + little(length, 4);
}

// A drawing of 40 × 30 as an SVGZ file.
inline QByteArray drawingSvgz()
{
    return svgzOf(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
        "<rect width=\"40\" height=\"30\" fill=\"#3060c0\"/></svg>");
}

// A PNG of noise cut off half-way: its header is whole, its pixels are not.
inline QByteArray truncatedPng()
{
    QImage noise(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x * 7 + y * 91) % 256));
    const QByteArray png = pngBytes(noise);
    return png.left(png.size() / 2);
}

}  // namespace testsupport
