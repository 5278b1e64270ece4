// Loading picture files: the suffix decides the way, large pictures shrink
// while decoding, GIF files give their first frame, HEIC files load at full
// size, and sizes above the cap (declared, or read from a TGA's header or a
// GIF's first frame where the reader declares none) are refused. PNG bytes decoded
// straight to a smaller size look as Qt's reader and smooth scaling make
// them, and pictures that decoder does not take give null.

#include "TestSupport.h"

#include "AddressSpaceLimit.h"
#include "CatalogueTranslator.h"
#include "PictureData.h"

#include "imgloader.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QPainter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <zlib.h>

#include <functional>
#include <memory>

namespace {

// An animated GIF of two 4 × 3 frames, red then blue.
const char kTwoFrameGif[] =
    "\x47\x49\x46\x38\x39\x61\x04\x00\x03\x00\x81\x00\x00\xff\x00\x00\x00\x00\xff\x00\xff\x00\xff\xff\xff\x21"
    "\xf9\x04\x00\x0a\x00\x00\x00\x2c\x00\x00\x00\x00\x04\x00\x03\x00\x00\x02\x03\x84\x8f\x56\x00\x21\xf9\x04"
    "\x00\x0a\x00\x00\x00\x2c\x00\x00\x00\x00\x04\x00\x03\x00\x00\x02\x03\x8c\x8f\x56\x00\x3b";

// 35 bytes: a logical screen of 16000 × 16000 holding one 2 × 2 frame. Qt's
// reader reports the frame, its decoder allocates the screen (1 GB).
const char kHugeScreenGif[] =
    "GIF89a\x80\x3e\x80\x3e\x80\x00\x00\x00\x00\x00\xff\xff\xff\x2c\x00\x00\x00\x00\x02\x00\x02\x00\x00"
    "\x02\x02\x44\x01\x00\x3b";

// 85 bytes: a TGA header of an uncompressed 24-bit picture of 20000 × 20000
// pixels (twice the pixel cap), without its pixels. Qt's TGA reader declares
// no size, picks the file by its content whatever its name, and decodes the
// size of its header (1.6 GB).
QByteArray hugeTgaHeader()
{
    QByteArray tga(85, '\0');
    tga[2] = 2;  // uncompressed true colour
    for (int at : {12, 14}) {
        tga[at] = char(20000 & 0xFF);
        tga[at + 1] = char(20000 >> 8);
    }
    tga[16] = 24;
    tga[17] = 0x20;  // rows from the top
    return tga;
}

// 29 bytes: a GIF whose logical screen is 0 × 65535, with one frame of
// 4000 × 1 at x 55. Qt's reader reports the frame's 4055 × 1; its decoder
// takes the screen's width from the frame's edge and allocates 4055 × 65535
// pixels (1 GB).
const char kZeroWidthScreenGif[] =
    "GIF89a\x00\x00\xff\xff\x00\x00\x00\x2c\x37\x00\x00\x00\xa0\x0f\x01\x00\x00"
    "\x02\x02\x44\x01\x00\x3b";

// The loader's log lines while a test runs.
QStringList g_lines;
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (context.category && QByteArray(context.category) == "dorvik.imgloader")
        g_lines << text;
    else if (g_previous)
        g_previous(type, context, text);
}

// PNG file bytes of the picture, as Qt writes them.
QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A picture of `format` with a diagonal colour ramp, an opaque disc and
// (with alpha) a ground fading from transparent to opaque.
QImage ramp(const QSize& size, QImage::Format format)
{
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(
                x, y, qRgba(x * 255 / size.width(), y * 255 / size.height(), 90, x < 4 ? 0 : y * 255 / size.height()));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x60, 0xC0));
    p.drawEllipse(QRectF(size.width() * 0.2, size.height() * 0.2, size.width() * 0.5, size.height() * 0.5));
    return image;
}

// The PNG with a tRNS chunk after its header: the colour key (RGB only).
QByteArray withColourKey(const QByteArray& png, const QColor& key)
{
    QByteArray chunk("tRNS");
    for (int c : {key.red(), key.green(), key.blue()})
        chunk += char(0) + QByteArray(1, char(c));
    QByteArray out = png.left(33);  // signature and IHDR
    const auto be32 = [&out](quint32 v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out += char((v >> shift) & 0xFF);
    };
    be32(6);
    out += chunk;
    be32(quint32(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(chunk.size()))));
    return out + png.mid(33);
}

void appendChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    const auto be32 = [&out](quint32 v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out += char((v >> shift) & 0xFF);
    };
    const QByteArray chunk = QByteArray(type, 4) + data;
    be32(quint32(data.size()));
    out += chunk;
    be32(quint32(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(chunk.size()))));
}

// PNG row filters as the format defines them (filter 5 is none of them, and
// written as it is).
int paeth(int a, int b, int c)
{
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

QByteArray filtered(const QByteArray& row, const QByteArray& above, int filter, int bpp)
{
    QByteArray out(1, char(filter));
    for (int i = 0; i < row.size(); ++i) {
        const int x = quint8(row[i]), a = i >= bpp ? quint8(row[i - bpp]) : 0, b = quint8(above[i]),
                  c = i >= bpp ? quint8(above[i - bpp]) : 0;
        const int predicted = filter == 1   ? a
                              : filter == 2 ? b
                              : filter == 3 ? (a + b) / 2
                              : filter == 4 ? paeth(a, b, c)
                                            : 0;
        out += char(x - predicted);
    }
    return out;
}

// An 8-bit RGB (`alpha` false) or RGBA PNG of the picture, each row written
// with `filter` (-1: the five filters in turn), its image data in IDAT
// chunks of `chunk` bytes; `alter` changes the filtered rows before they are
// compressed.
QByteArray pngFiltered(const QImage& picture, bool alpha, int filter, int chunk = 1 << 20,
                       const std::function<void(QByteArray&)>& alter = nullptr)
{
    const QImage pixels = picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int bpp = alpha ? 4 : 3, rowBytes = pixels.width() * bpp;
    QByteArray rows, above(rowBytes, '\0');
    for (int y = 0; y < pixels.height(); ++y) {
        const QByteArray row(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes);
        rows += filtered(row, above, filter < 0 ? y % 5 : filter, bpp);
        above = row;
    }
    if (alter)
        alter(rows);
    QByteArray compressed(int(compressBound(uLong(rows.size()))), '\0');
    uLongf length = uLongf(compressed.size());
    compress2(reinterpret_cast<Bytef*>(compressed.data()), &length, reinterpret_cast<const Bytef*>(rows.constData()),
              uLong(rows.size()), 9);
    compressed.truncate(int(length));

    QByteArray png("\x89PNG\r\n\x1a\n", 8), header;
    for (int v : {pixels.width(), pixels.height()})
        for (int shift = 24; shift >= 0; shift -= 8)
            header += char((v >> shift) & 0xFF);
    header += QByteArray("\x08", 1) + char(alpha ? 6 : 2) + QByteArray(3, '\0');
    appendChunk(png, "IHDR", header);
    for (int at = 0; at < compressed.size(); at += chunk)
        appendChunk(png, "IDAT", compressed.mid(at, chunk));
    appendChunk(png, "IEND", QByteArray());
    return png;
}

// Noise over a ramp: every row filter meets every case of its predictor.
QImage noise(const QSize& size, bool alpha)
{
    QImage image = ramp(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if ((x + y) % 3 == 0) {
                seed = seed * 1103515245u + 12345u;
                image.setPixel(x, y, alpha ? seed : (seed | 0xFF000000u));
            }
    return image;
}

// The largest difference of two pictures' channels, premultiplied (as drawn).
int worstDifference(const QImage& a, const QImage& b)
{
    const QImage one = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage two = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int worst = 0;
    for (int y = 0; y < one.height(); ++y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const QRgb* q = reinterpret_cast<const QRgb*>(two.constScanLine(y));
        for (int x = 0; x < one.width(); ++x)
            worst = std::max({worst, std::abs(qAlpha(p[x]) - qAlpha(q[x])), std::abs(qRed(p[x]) - qRed(q[x])),
                              std::abs(qGreen(p[x]) - qGreen(q[x])), std::abs(qBlue(p[x]) - qBlue(q[x]))});
    }
    return worst;
}

// The bytes of the PNG with its IEND chunk left out.
QByteArray withoutEnd(const QByteArray& png)
{
    return png.left(png.size() - 12);
}


// Numbers as files store them.
QByteArray little(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
    return out;
}

QByteArray big(quint32 value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xFF);
    return out;
}

// A PNG's signature and header chunk of the size, and its end: no pixels.
QByteArray pngHeader(int width, int height)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", big(quint32(width), 4) + big(quint32(height), 4) + QByteArray("\x08\x06\0\0\0", 5));
    appendChunk(png, "IEND", QByteArray());
    return png;
}

// An icon (type 1) or cursor (type 2) file of one entry declaring 16 × 16,
// its picture the bytes.
QByteArray iconFile(const QByteArray& picture, int type = 1)
{
    return little(0, 2) + little(quint32(type), 2) + little(1, 2) + QByteArray("\x10\x10\0\0", 4) + little(1, 2)
           + little(32, 2) + little(quint32(picture.size()), 4) + little(22, 4) + picture;
}

QByteArray riffChunk(const char* id, const QByteArray& data)
{
    return QByteArray(id, 4) + little(quint32(data.size()), 4) + data + QByteArray(data.size() % 2, '\0');
}

// An animated cursor of the icon files as its frames; its header declares
// no size, as most do.
QByteArray animatedCursor(const QList<QByteArray>& frames)
{
    QByteArray header;
    for (quint32 v : {36u, quint32(frames.size()), quint32(frames.size()), 0u, 0u, 0u, 0u, 10u, 1u})
        header += little(v, 4);
    QByteArray list("fram");
    for (const QByteArray& frame : frames)
        list += riffChunk("icon", frame);
    const QByteArray body = "ACON" + riffChunk("anih", header) + riffChunk("LIST", list);
    return "RIFF" + little(quint32(body.size()), 4) + body;
}

// An icon set of one element of the kind.
QByteArray iconSet(const char* type, const QByteArray& data)
{
    const QByteArray element = QByteArray(type, 4) + big(quint32(data.size() + 8), 4) + data;
    return "icns" + big(quint32(element.size() + 8), 4) + element;
}

// A Radiance (HDR) picture: its header, the resolution line given and the
// pixels, flat RGBE quadruples.
QByteArray radiance(const char* resolution, int pixels)
{
    QByteArray out("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n");
    out += resolution;
    out += '\n';
    for (int i = 0; i < pixels; ++i)
        out += QByteArray("\x80\x40\x20\x81", 4);
    return out;
}

// Headers that declare 30000 × 30000 pixels, without the pixels: a 24-bit
// PCX, a 3-channel SGI, a Softimage PIC, an XBM (81 bytes), and a HEIF
// file's image extent.
QByteArray hugePcxHeader()
{
    QByteArray pcx(128, '\0');
    pcx.replace(0, 4, "\x0a\x05\x01\x08");
    pcx.replace(8, 4, little(29999, 2) + little(29999, 2));
    pcx[65] = 3;
    pcx.replace(66, 2, little(30000, 2));
    return pcx;
}

QByteArray hugeSgiHeader()
{
    QByteArray sgi(512, '\0');
    sgi.replace(0, 12, big(474, 2) + QByteArray("\0\x01", 2) + big(3, 2) + big(30000, 2) + big(30000, 2) + big(3, 2));
    return sgi;
}

QByteArray hugePicHeader()
{
    QByteArray pic(104, '\0');
    pic.replace(0, 4, "\x53\x80\xf6\x34");
    pic.replace(88, 8, "PICT" + big(30000, 2) + big(30000, 2));
    return pic;
}

const char kHugeXbm[] = "#define a_width 30000\n#define a_height 30000\nstatic char a_bits[] = {\n0x00, 0x01 };\n";

QByteArray isoBox(const char* type, const QByteArray& content)
{
    return big(quint32(content.size() + 8), 4) + QByteArray(type, 4) + content;
}

QByteArray hugeHeifHeader()
{
    const QByteArray extent = isoBox("ispe", QByteArray(4, '\0') + big(30000, 4) + big(30000, 4));
    return isoBox("ftyp", "heic" + big(0, 4) + "mif1heic")
           + isoBox("meta", QByteArray(4, '\0') + isoBox("iprp", isoBox("ipco", extent)));
}

// A gzip stream of the SVG drawing with a comment of `blanks` spaces (a
// multiple of 1 MiB) in it, built from one deflated MiB of spaces repeated:
// about a thousandth of what it inflates to.
QByteArray svgzWithBlanks(qint64 blanks)
{
    const QByteArray head("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><!--");
    const QByteArray tail("--><rect width=\"10\" height=\"10\"/></svg>");
    const QByteArray mebibyte(1 << 20, ' ');
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    // Each piece ends on a full flush: it needs nothing before it.
    const auto piece = [&stream](const QByteArray& in, int flush) {
        QByteArray out(int(deflateBound(&stream, uLong(in.size()))) + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
        stream.avail_in = uInt(in.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = uInt(out.size());
        deflate(&stream, flush);
        out.truncate(out.size() - int(stream.avail_out));
        return out;
    };
    QByteArray gz("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10);
    gz += piece(head, Z_FULL_FLUSH);
    const QByteArray blank = piece(mebibyte, Z_FULL_FLUSH);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(head.constData()), uInt(head.size()));
    const uLong blankCrc = crc32(0, reinterpret_cast<const Bytef*>(mebibyte.constData()), uInt(mebibyte.size()));
    for (qint64 done = 0; done < blanks; done += mebibyte.size()) {
        gz += blank;
        crc = crc32_combine(crc, blankCrc, mebibyte.size());
    }
    gz += piece(tail, Z_FINISH);
    deflateEnd(&stream);
    crc =
        crc32_combine(crc, crc32(0, reinterpret_cast<const Bytef*>(tail.constData()), uInt(tail.size())), tail.size());
    return gz + little(quint32(crc), 4) + little(quint32(head.size() + blanks + tail.size()), 4);
}

}  // namespace

class TestImgLoader : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    // A picture of the size, red on the left half and green on the right.
    QString write(const QString& name, int width, int height, const char* format)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int y = 0; y < height; ++y)
            for (int x = width / 2; x < width; ++x)
                image.setPixel(x, y, qRgb(0, 255, 0));
        const QString file = path(name);
        QImageWriter writer(file, format);
        writer.write(image);
        return file;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QLoggingCategory::setFilterRules(QStringLiteral("dorvik.imgloader.debug=true"));
        g_previous = qInstallMessageHandler(collect);
    }
    void cleanupTestCase() { qInstallMessageHandler(g_previous); }
    void init() { g_lines.clear(); }

    void sizesFollowTheLimit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QSize>("loaded");
        QTest::newRow("wide JPEG") << "wide.jpg" << QSize(4000, 3000) << QByteArray("jpg") << 2000 << QSize(2000, 1500);
        QTest::newRow("tall JPEG") << "tall.jpeg" << QSize(3000, 4000) << QByteArray("jpg") << 2000
                                   << QSize(1500, 2000);
        QTest::newRow("fits") << "fits.jpg" << QSize(1500, 1000) << QByteArray("jpg") << 2000 << QSize(1500, 1000);
        QTest::newRow("square") << "square.png" << QSize(3000, 3000) << QByteArray("png") << 512 << QSize(512, 512);
        QTest::newRow("limit 0: full size")
            << "full.png" << QSize(3000, 2000) << QByteArray("png") << 0 << QSize(3000, 2000);
        QTest::newRow("upper-case suffix")
            << "Photo.PNG" << QSize(300, 200) << QByteArray("png") << 2000 << QSize(300, 200);
        // The suffix only admits the file; its content decides the format.
        QTest::newRow("PNG named .jpg") << "image.jpg" << QSize(640, 480) << QByteArray("png") << 320
                                        << QSize(320, 240);
        // A 1-pixel-high strip keeps at least one row.
        QTest::newRow("thin strip") << "strip.png" << QSize(5000, 1) << QByteArray("png") << 2000 << QSize(2000, 1);
    }
    void sizesFollowTheLimit()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);
        QFETCH(int, limit);
        QFETCH(QSize, loaded);
        const QString file = write(name, size.width(), size.height(), format.constData());
        const QImage image = ImgLoader::load(file, limit);
        QCOMPARE(image.size(), loaded);
        // Left red, right green: the whole picture, scaled.
        QCOMPARE(QColor(image.pixel(0, 0)).red() > 200, true);
        QCOMPARE(QColor(image.pixel(image.width() - 1, image.height() - 1)).green() > 200, true);
        QVERIFY(g_lines.contains(QStringLiteral("Image load success!")));
        QFile::remove(file);
    }

    void unknownSuffixesAndUnreadableFilesGiveNull()
    {
        // A PNG named .txt: the suffix names no format; nothing is logged.
        const QString text = write(QStringLiteral("picture.txt"), 10, 10, "png");
        QVERIFY(ImgLoader::load(text, 0).isNull());
        QVERIFY(g_lines.isEmpty());

        QVERIFY(ImgLoader::load(path(QStringLiteral("missing.png")), 0).isNull());
        QVERIFY(ImgLoader::load(QString(), 0).isNull());

        // A file with an admitted suffix that holds no picture.
        QFile broken(path(QStringLiteral("broken.png")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("\x89PNG\r\n\x1a\n this is not the rest of a PNG");
        broken.close();
        QVERIFY(ImgLoader::load(broken.fileName(), 100).isNull());

        // A picture cut off half-way: its reader starts and fails, which is
        // logged with the reader's error.
        QImage noise(64, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x * 7 + y * 91) % 256));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        noise.save(&buffer, "PNG");
        QFile cut(path(QStringLiteral("cut.png")));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(bytes.left(bytes.size() / 2));
        cut.close();
        g_lines.clear();
        QVERIFY(ImgLoader::load(cut.fileName(), 0).isNull());
        QVERIFY2(!g_lines.isEmpty() && g_lines.last().startsWith(QLatin1String("Image load failed, last error:")),
                 qPrintable(g_lines.join(QLatin1Char('|'))));
    }

    void gifGivesItsFirstFrame()
    {
        const QString file = path(QStringLiteral("two.GIF"));
        QFile gif(file);
        QVERIFY(gif.open(QIODevice::WriteOnly));
        gif.write(kTwoFrameGif, sizeof(kTwoFrameGif) - 1);
        gif.close();
        QCOMPARE(QImageReader(file).imageCount(), 2);

        for (const QImage& image : {ImgLoader::load(file, 2), ImgLoader::loadGif(file)}) {
            QCOMPARE(image.size(), QSize(4, 3));  // no limit for GIF files
            QCOMPARE(QColor(image.pixel(3, 2)), QColor(Qt::red));
        }
        // The first frame that decodes: the second frame read on its own is blue.
        QImageReader reader(file);
        reader.read();
        QCOMPARE(QColor(reader.read().pixel(0, 0)), QColor(Qt::blue));

        QFile empty(path(QStringLiteral("empty.gif")));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QVERIFY(ImgLoader::loadGif(empty.fileName()).isNull());
        QVERIFY(ImgLoader::load(empty.fileName(), 0).isNull());
    }

    void heicLoadsAtFullSize()
    {
        if (!QImageReader::supportedImageFormats().contains("heic"))
            QSKIP("Qt has no HEIF image plugin here");
        if (!QImageWriter::supportedImageFormats().contains("heic"))
            QSKIP("the HEIF image plugin cannot write test files here");
        const QString file = write(QStringLiteral("photo.HEIC"), 600, 400, "heic");
        const QImage image = ImgLoader::load(file, 100);
        QCOMPARE(image.size(), QSize(600, 400));
    }

    // The size checked is the one the decoder allocates: for a GIF its
    // logical screen, not the frame the reader reports; from a file and from
    // bytes alike.
    void gifScreensAboveTheCapAreRefused()
    {
        const QByteArray huge(kHugeScreenGif, sizeof(kHugeScreenGif) - 1);
        QCOMPARE(huge.size(), 35);
        const QString file = path(QStringLiteral("screen.gif"));
        QFile gif(file);
        QVERIFY(gif.open(QIODevice::WriteOnly));
        gif.write(huge);
        gif.close();
        QImageReader reader(file);
        QCOMPARE(reader.size(), QSize(2, 2));
        QVERIFY(gif.open(QIODevice::ReadOnly));
        QCOMPARE(ImgLoader::allocationSize(gif), QSize(16000, 16000));
        gif.close();
        for (const QImage& image : {ImgLoader::load(file, 0), ImgLoader::loadGif(file), ImgLoader::decode(huge)})
            QVERIFY(image.isNull());
        QCOMPARE(g_lines.filter(QStringLiteral("Image refused")).size(), 3);

        // A damaged signature: no reader is asked to read it (Qt's GIF
        // reader would take it by the file's suffix and allocate the screen).
        QByteArray damaged = huge;
        damaged.replace(0, 6, "GIF8a9");
        const QString damagedFile = path(QStringLiteral("damaged.gif"));
        QFile bad(damagedFile);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(damaged);
        bad.close();
        QVERIFY(ImgLoader::load(damagedFile, 0).isNull());
        QVERIFY(ImgLoader::loadGif(damagedFile).isNull());
        QCOMPARE(g_lines.filter(QStringLiteral("Image refused")).size(), 5);

        // A screen within the cap decodes, from a file and from bytes.
        const QByteArray small(kTwoFrameGif, sizeof(kTwoFrameGif) - 1);
        QCOMPARE(ImgLoader::decode(small).size(), QSize(4, 3));
        QByteArray widened = small;
        widened[6] = 9;  // the screen grows to 9 × 3: the decoder's picture too
        QCOMPARE(ImgLoader::decode(widened).size(), QSize(9, 3));
    }

    // Sizes the reader does not declare: a TGA's from its header, a GIF
    // screen's side of 0 from its first frame, as their decoders take them.
    // Above the cap they are refused before any decoding (the process may
    // not even map what the decoder would allocate), under whatever name,
    // from a file and from bytes; within it they decode to that size; a
    // size that cannot be known is refused.
    void undeclaredSizesAreCheckedBeforeDecoding()
    {
        const QByteArray tga = hugeTgaHeader();
        const QByteArray gif(kZeroWidthScreenGif, sizeof(kZeroWidthScreenGif) - 1);
        QCOMPARE(gif.size(), 29);
        QBuffer gifBytes;
        gifBytes.setData(gif);
        QVERIFY(gifBytes.open(QIODevice::ReadOnly));
        QImageReader gifReader(&gifBytes);
        QCOMPARE(gifReader.size(), QSize(4055, 1));
        QCOMPARE(ImgLoader::allocationSize(gifBytes), QSize(4055, 65535));

        QStringList files;
        const auto save = [this, &files](const char* name, const QByteArray& bytes) {
            files << path(QLatin1String(name));
            QFile file(files.last());
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        for (const char* name : {"huge.tga", "huge-tga.png", "huge-tga.jpg", "huge-tga.webp"})
            QVERIFY(save(name, tga));
        for (const char* name : {"zero.gif", "zero-gif.png"})
            QVERIFY(save(name, gif));
        {
            testsupport::AddressSpaceLimit limit(qint64(256) * 1024 * 1024);
            QVERIFY(limit.active());
            for (const QString& file : qAsConst(files))
                QVERIFY2(ImgLoader::load(file, 0).isNull() && ImgLoader::load(file, 500).isNull(), qPrintable(file));
            QVERIFY(ImgLoader::loadGif(files.last()).isNull());
            QVERIFY(ImgLoader::decode(tga).isNull());
            QVERIFY(ImgLoader::decode(gif).isNull());
        }
        QCOMPARE(g_lines.filter(QStringLiteral("Image refused, larger than the size cap")).size(),
                 2 * files.size() + 3);

        // Within the cap: a TGA Qt writes, and a GIF screen 0 wide whose
        // frame gives the width, decode to the size checked.
        const QString small = write(QStringLiteral("small.tga"), 6, 4, "tga");
        QVERIFY(!QImageReader(small).size().isValid());
        QFile smallFile(small);
        QVERIFY(smallFile.open(QIODevice::ReadOnly));
        QCOMPARE(ImgLoader::allocationSize(smallFile), QSize(6, 4));
        QCOMPARE(ImgLoader::load(small, 0).size(), QSize(6, 4));
        QByteArray narrow(kTwoFrameGif, sizeof(kTwoFrameGif) - 1);
        narrow[6] = 0;  // the screen 0 × 3, the frames 4 × 3
        QCOMPARE(ImgLoader::decode(narrow).size(), QSize(4, 3));

        // A screen side of 0 without a frame to take it from.
        g_lines.clear();
        QVERIFY(ImgLoader::decode(gif.left(13) + ";").isNull());
        QCOMPARE(g_lines.filter(QStringLiteral("Image refused, its size is not known before decoding")).size(), 1);
    }

    // Straight to the smaller size: the format Qt's reader gives the file,
    // the pixels of Qt's smooth scaling of the whole picture (compared
    // premultiplied, as drawn), with exact and uneven shares of pixels.
    void scaledPngLooksAsQtScalesIt_data()
    {
        QTest::addColumn<QByteArray>("png");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("format");
        const QImage rgba = ramp(QSize(60, 40), QImage::Format_ARGB32);
        const QImage rgb = ramp(QSize(60, 40), QImage::Format_RGB32);
        QTest::newRow("alpha, halved") << pngOf(rgba) << QSize(30, 20) << int(QImage::Format_ARGB32);
        QTest::newRow("alpha, by 1.2") << pngOf(rgba) << QSize(50, 33) << int(QImage::Format_ARGB32);
        QTest::newRow("alpha, one pixel") << pngOf(rgba) << QSize(1, 1) << int(QImage::Format_ARGB32);
        QTest::newRow("alpha, own size") << pngOf(rgba) << QSize(60, 40) << int(QImage::Format_ARGB32);
        // Tall enough to be shrunk in several bands of rows side by side.
        const QImage tall = ramp(QSize(40, 700), QImage::Format_ARGB32);
        QTest::newRow("alpha, by 2.7, in bands") << pngOf(tall) << QSize(15, 259) << int(QImage::Format_ARGB32);
        QTest::newRow("alpha, by 1.1, in bands") << pngOf(tall) << QSize(36, 636) << int(QImage::Format_ARGB32);
        QTest::newRow("opaque, by 7 across") << pngOf(rgb) << QSize(8, 40) << int(QImage::Format_RGB32);
        QTest::newRow("opaque, by 1.5") << pngOf(rgb) << QSize(40, 26) << int(QImage::Format_RGB32);
        // A colour key makes the keyed pixels transparent.
        QImage keyed = rgb;
        keyed.fill(Qt::white);
        QPainter(&keyed).fillRect(10, 10, 30, 20, Qt::black);
        QTest::newRow("colour key") << withColourKey(pngOf(keyed), Qt::white) << QSize(30, 20)
                                    << int(QImage::Format_ARGB32);
    }
    void scaledPngLooksAsQtScalesIt()
    {
        QFETCH(QByteArray, png);
        QFETCH(QSize, size);
        QFETCH(int, format);
        const QImage whole = QImage::fromData(png, "PNG");
        QCOMPARE(int(whole.format()), format);
        const QImage expected = whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Inflated in one piece, and decoded row by row.
        for (const qint64 limit : {ImgLoader::wholeInflateLimit(), qint64(0)}) {
            const qint64 before = ImgLoader::wholeInflateLimit();
            ImgLoader::setWholeInflateLimit(limit);
            const QImage read = ImgLoader::decodePngScaled(png, size);
            ImgLoader::setWholeInflateLimit(before);
            QCOMPARE(read.size(), size);
            QCOMPARE(int(read.format()), format);
            // Qt's scaling rounds to 8 bits on its way; a level or two apart.
            const int worst = worstDifference(read, expected);
            QVERIFY2(worst <= 3, qPrintable(QString::number(worst)));
        }
    }

    // Every row filter, of RGB, RGBA and colour-keyed RGB pictures, undone
    // exactly as Qt's reader undoes it (read at the picture's own size: no
    // averaging), with the image data in one chunk or in many.
    void everyRowFilterDecodesAsQtReadsIt_data()
    {
        QTest::addColumn<QByteArray>("png");
        const QSize size(37, 23);  // rows of 111 and 148 bytes: no multiple of 16
        for (int filter = -1; filter <= 4; ++filter) {
            const QString name = filter < 0 ? QStringLiteral("mixed") : QStringLiteral("filter %1").arg(filter);
            QTest::newRow(qPrintable(name + QStringLiteral(", RGB"))) << pngFiltered(noise(size, false), false, filter);
            QTest::newRow(qPrintable(name + QStringLiteral(", RGBA"))) << pngFiltered(noise(size, true), true, filter);
        }
        QImage keyed = noise(size, false);
        QPainter(&keyed).fillRect(5, 5, 20, 10, Qt::white);
        QTest::newRow("mixed, colour key") << withColourKey(pngFiltered(keyed, false, -1), Qt::white);
        QTest::newRow("mixed, chunks of 7 bytes") << pngFiltered(noise(size, true), true, -1, 7);
    }
    void everyRowFilterDecodesAsQtReadsIt()
    {
        QFETCH(QByteArray, png);
        const QImage whole = QImage::fromData(png, "PNG");
        QVERIFY(!whole.isNull());
        const QImage read = ImgLoader::decodePngScaled(png, whole.size());
        QCOMPARE(int(read.format()), int(whole.format()));
        QCOMPARE(worstDifference(read, whole), 0);
        // Shrunk, as Qt scales the picture it reads.
        const QSize half = whole.size() / 2;
        const int worst = worstDifference(ImgLoader::decodePngScaled(png, half),
                                          whole.scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        QVERIFY2(worst <= 3, qPrintable(QString::number(worst)));
    }

    // Pictures that decoder does not take, and bytes that do not decode,
    // give null (the callers read them with Qt).
    void otherPngsGiveNull_data()
    {
        QTest::addColumn<QByteArray>("png");
        QTest::addColumn<QSize>("size");
        const QImage rgba = ramp(QSize(60, 40), QImage::Format_ARGB32);
        const QByteArray png = pngOf(rgba);
        QTest::newRow("palette") << pngOf(rgba.convertToFormat(QImage::Format_Indexed8)) << QSize(30, 20);
        QTest::newRow("grey") << pngOf(rgba.convertToFormat(QImage::Format_Grayscale8)) << QSize(30, 20);
        QTest::newRow("16 bits") << pngOf(rgba.convertToFormat(QImage::Format_RGBA64)) << QSize(30, 20);
        QTest::newRow("cut short") << png.left(png.size() / 2) << QSize(30, 20);
        QByteArray damaged = png;
        damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x55);
        QTest::newRow("damaged") << damaged << QSize(30, 20);
        QTest::newRow("no PNG") << QByteArray(kTwoFrameGif, sizeof(kTwoFrameGif) - 1) << QSize(2, 2);
        QTest::newRow("wider than the picture") << png << QSize(61, 40);
        QTest::newRow("taller than the picture") << png << QSize(60, 41);
        QTest::newRow("empty size") << png << QSize(0, 20);
        // Damage a reader may take for a picture; this decoder gives null.
        const QImage picture = noise(QSize(60, 40), true);
        QTest::newRow("no end") << withoutEnd(pngFiltered(picture, true, -1)) << QSize(30, 20);
        QTest::newRow("unknown row filter") << pngFiltered(picture, true, 5) << QSize(30, 20);
        QTest::newRow("rows short") << pngFiltered(picture, true, -1, 1 << 20, [](QByteArray& rows) { rows.chop(10); })
                                    << QSize(30, 20);
        QTest::newRow("data past the rows")
            << pngFiltered(picture, true, -1, 1 << 20, [](QByteArray& rows) { rows += QByteArray(100, '\0'); })
            << QSize(30, 20);
        // IDAT chunks with another chunk between them.
        QByteArray apart = pngFiltered(picture, true, -1, 100);
        const int second = apart.indexOf("IDAT", apart.indexOf("IDAT") + 4) - 4;
        QByteArray text;
        appendChunk(text, "tEXt", QByteArray("Comment\0x", 9));
        QTest::newRow("image data apart") << apart.insert(second, text) << QSize(30, 20);
        // A damaged chunk after the image data.
        QByteArray late = pngFiltered(picture, true, -1);
        QByteArray comment;
        appendChunk(comment, "tEXt", QByteArray("Comment\0x", 9));
        comment[comment.size() - 1] = char(comment[comment.size() - 1] ^ 1);
        QTest::newRow("damaged chunk after the image data") << late.insert(late.size() - 12, comment) << QSize(30, 20);
    }
    void otherPngsGiveNull()
    {
        QFETCH(QByteArray, png);
        QFETCH(QSize, size);
        QVERIFY(ImgLoader::decodePngScaled(png, size).isNull());
    }

    void scaledPngKeepsToTheSizeCap()
    {
        const QByteArray png = pngOf(ramp(QSize(300, 200), QImage::Format_ARGB32));
        ImgLoader::setSizeCap(299, 0);
        QVERIFY(ImgLoader::decodePngScaled(png, QSize(30, 20)).isNull());
        ImgLoader::setSizeCap(300, 59999);
        QVERIFY(ImgLoader::decodePngScaled(png, QSize(30, 20)).isNull());
        ImgLoader::setSizeCap(300, 60000);
        QCOMPARE(ImgLoader::decodePngScaled(png, QSize(30, 20)).size(), QSize(30, 20));
        ImgLoader::setSizeCap(20000, 200000000);
    }

    // Drawings are no pictures here: SVG and SVGZ content, under any name,
    // as bytes and asked for by its format, is refused before any reader
    // sees it; 1 MB of SVGZ inflating to 1 GiB costs nothing.
    void drawingsAreNotRead()
    {
        const QByteArray svg(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
            "<rect width=\"10\" height=\"10\"/></svg>");
        const QByteArray smallSvgz = svgzWithBlanks(1 << 20);
        const QByteArray hugeSvgz = svgzWithBlanks(qint64(1) << 30);
        QVERIFY2(hugeSvgz.size() < 1200 * 1000, qPrintable(QString::number(hugeSvgz.size())));
        if (!QImageReader::supportedImageFormats().contains("svgz"))
            QSKIP("Qt has no SVG image plugin here: nothing would read the drawings");
        // Qt's own reader, chosen by the content, reads them.
        QCOMPARE(QImage::fromData(svg).size(), QSize(10, 10));
        QCOMPARE(QImage::fromData(smallSvgz).size(), QSize(10, 10));

        QStringList files;
        const auto save = [this, &files](const char* name, const QByteArray& bytes) {
            files << path(QLatin1String(name));
            QFile file(files.last());
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        QVERIFY(save("drawing.png", hugeSvgz));
        QVERIFY(save("drawing.gif", hugeSvgz));
        QVERIFY(save("small-drawing.jpg", smallSvgz));
        QVERIFY(save("drawing.tga", svg));
        int refused = 0;
        {
            testsupport::AddressSpaceLimit limit(qint64(256) * 1024 * 1024);
            QVERIFY(limit.active());
            for (const QString& file : qAsConst(files)) {
                QVERIFY2(ImgLoader::load(file, 0).isNull() && ImgLoader::load(file, 500).isNull(), qPrintable(file));
                QVERIFY(ImgLoader::loadGif(file).isNull());
                refused += 3;
            }
            for (const QByteArray& bytes : {hugeSvgz, smallSvgz, svg}) {
                for (const char* format : {static_cast<const char*>(nullptr), "svg", "svgz", "png"}) {
                    QVERIFY(ImgLoader::decode(bytes, format).isNull());
                    ++refused;
                }
            }
        }
        QCOMPARE(g_lines.filter(QStringLiteral("Image refused, not a raster picture the loader reads")).size(),
                 refused);
    }

    // The size checked is the one the decoder allocates, read from the
    // headers where the reader declares none, 0 × 0 or a smaller one: the
    // PNG inside an icon, cursor, animated cursor or icon set (decoded at
    // its own size), and the header's size of XBM, PCX, SGI, PIC and HEIF
    // files. Above the cap they are refused before any reader runs (the
    // process may not even map what the decoder would allocate), under
    // their own name and another, from a file and from bytes. A size of 0,
    // or none, is no size.
    void picturesAreCheckedAtTheSizeTheirDecoderAllocates_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        const QByteArray png = pngHeader(16000, 16000);
        const QByteArray smallIcon = iconFile(pngHeader(16, 16));
        QTest::newRow("ICO holding a PNG") << "ico" << iconFile(png) << QSize(16000, 16000);
        QTest::newRow("CUR holding a PNG") << "cur" << iconFile(png, 2) << QSize(16000, 16000);
        QTest::newRow("ANI, its second frame holding a PNG")
            << "ani" << animatedCursor({smallIcon, iconFile(png)}) << QSize(16000, 16000);
        QTest::newRow("ICNS element holding a PNG") << "icns" << iconSet("ic08", png) << QSize(16000, 16000);
        QTest::newRow("XBM") << "xbm" << QByteArray(kHugeXbm) << QSize(30000, 30000);
        QTest::newRow("PCX") << "pcx" << hugePcxHeader() << QSize(30000, 30000);
        QTest::newRow("SGI") << "rgb" << hugeSgiHeader() << QSize(30000, 30000);
        QTest::newRow("PIC") << "pic" << hugePicHeader() << QSize(30000, 30000);
        QTest::newRow("HEIF") << "heic" << hugeHeifHeader() << QSize(30000, 30000);
        QTest::newRow("HDR") << "hdr" << radiance("-Y 30000 +X 29000", 4) << QSize(29000, 30000);
        QTest::newRow("HDR, columns first") << "hdr" << radiance("+X 30000 -Y 3", 4) << QSize(30000, 3);
        // No size.
        QTest::newRow("PNG of 0 x 0") << "png" << pngHeader(0, 0) << QSize(0, 0);
        QTest::newRow("ANI without frames") << "ani" << animatedCursor({}) << QSize();
        QTest::newRow("ANI, its frame an icon of no entry")
            << "ani" << animatedCursor({iconFile(png).left(6)}) << QSize();
        QTest::newRow("ICNS of no picture") << "icns" << iconSet("icnV", big(0, 4)) << QSize();
        QTest::newRow("HDR without a resolution line") << "hdr" << radiance("", 4) << QSize();
        QTest::newRow("ICNS holding JPEG 2000")
            << "icns" << iconSet("ic09", QByteArray("\0\0\0\x0cjP  \r\n\x87\n", 12) + QByteArray(100, '\0')) << QSize();
    }
    void picturesAreCheckedAtTheSizeTheirDecoderAllocates()
    {
        QFETCH(QString, suffix);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QBuffer buffer;
        buffer.setData(bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(ImgLoader::allocationSize(buffer), size);
        QCOMPARE(buffer.pos(), qint64(0));

        QStringList files;
        for (const QString& name : {QStringLiteral("own.") + suffix, QStringLiteral("other.png")}) {
            files << path(name);
            QFile file(files.last());
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        }
        {
            testsupport::AddressSpaceLimit limit(qint64(64) * 1024 * 1024);
            QVERIFY(limit.active());
            for (const QString& file : qAsConst(files))
                QVERIFY2(ImgLoader::load(file, 0).isNull() && ImgLoader::load(file, 500).isNull(), qPrintable(file));
            QVERIFY(ImgLoader::decode(bytes).isNull());
        }
        const QString reason = size.isValid() && !size.isEmpty()
                                   ? QStringLiteral("Image refused, larger than the size cap")
                                   : QStringLiteral("Image refused, its size is not known before decoding");
        QCOMPARE(g_lines.filter(reason).size(), 5);
    }

    // A Radiance picture, which no writer here writes, reads at the size of
    // its resolution line.
    void radiancePictureLoads()
    {
        const QByteArray bytes = radiance("-Y 2 +X 3", 6);
        QCOMPARE(ImgLoader::decode(bytes).size(), QSize(3, 2));
        QCOMPARE(ImgLoader::decode(bytes, "hdr").size(), QSize(3, 2));
        QVERIFY(ImgLoader::decode(bytes, "png").isNull());
        ImgLoader::setSizeCap(2, 0);
        auto restore = qScopeGuard([] { ImgLoader::setSizeCap(20000, 200000000); });
        ImgLoader::Refusal why = ImgLoader::Refusal::None;
        QVERIFY(ImgLoader::decode(bytes, nullptr, &why).isNull());
        QCOMPARE(int(why), int(ImgLoader::Refusal::TooLarge));
    }

    void sizesOfNothingDoNotFit_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fits");
        QTest::newRow("unknown") << QSize() << false;
        QTest::newRow("0 x 0") << QSize(0, 0) << false;
        QTest::newRow("0 wide") << QSize(0, 10) << false;
        QTest::newRow("0 high") << QSize(10, 0) << false;
        QTest::newRow("one pixel") << QSize(1, 1) << true;
        QTest::newRow("at the cap") << QSize(20000, 10000) << true;
        QTest::newRow("a side too long") << QSize(20001, 1) << false;
        QTest::newRow("too many pixels") << QSize(20000, 10001) << false;
    }
    void sizesOfNothingDoNotFit()
    {
        QFETCH(QSize, size);
        QFETCH(bool, fits);
        QCOMPARE(ImgLoader::fitsSizeCap(size), fits);
    }

    // Every format the loader reads, as Qt's own writers write it, loads
    // from its file (under its name and another), decodes from its bytes,
    // shrinks to a limit, and is refused once the cap is below its size.
    void everyFormatLoadsWithinTheCap_data()
    {
        QTest::addColumn<QByteArray>("format");
        for (const char* format : {"png", "jpg", "bmp", "tif",  "webp", "tga", "pcx", "rgb", "bw",  "sgi",  "rgba",
                                   "pic", "ico", "cur", "icns", "pbm",  "pgm", "ppm", "xpm", "xbm", "heic", "avif"})
            QTest::newRow(format) << QByteArray(format);
    }
    void everyFormatLoadsWithinTheCap()
    {
        QFETCH(QByteArray, format);
        if (!QImageWriter::supportedImageFormats().contains(format))
            QSKIP("no writer of the format here");
        const QString file = write(QStringLiteral("small.") + QString::fromLatin1(format), 64, 48, format.constData());
        const QImage own = QImageReader(file).read();
        QVERIFY(!own.isNull());
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        const QByteArray bytes = read.readAll();
        const QString other = path(QStringLiteral("small-") + QString::fromLatin1(format) + QStringLiteral(".png"));
        QVERIFY(QFile::copy(file, other));

        QCOMPARE(ImgLoader::load(file, 0).size(), own.size());
        QCOMPARE(ImgLoader::load(other, 0).size(), own.size());
        QCOMPARE(ImgLoader::decode(bytes).size(), own.size());
        QCOMPARE(ImgLoader::decode(bytes, format).size(), own.size());
        // HEIC files load at full size.
        const QImage shrunk = ImgLoader::load(file, 20);
        if (format == "heic")
            QCOMPARE(shrunk.size(), own.size());
        else
            QCOMPARE(shrunk.size(), own.size().scaled(20, 20, Qt::KeepAspectRatio));

        g_lines.clear();
        ImgLoader::setSizeCap(own.width() - 1, 0);
        auto restore = qScopeGuard([] { ImgLoader::setSizeCap(20000, 200000000); });
        QVERIFY(ImgLoader::load(file, 0).isNull());
        QVERIFY(ImgLoader::decode(bytes).isNull());
        QCOMPARE(g_lines.filter(QStringLiteral("Image refused, larger than the size cap")).size(), 2);
        QFile::remove(file);
        QFile::remove(other);
    }

    void declaredSizesAboveTheCapAreRefused()
    {
        const int side = ImgLoader::maxSide();
        const qint64 pixels = ImgLoader::maxPixels();
        QCOMPARE(side, 20000);
        QCOMPARE(pixels, qint64(200000000));

        const QString png = write(QStringLiteral("cap.png"), 300, 200, "png");
        const QString gif = path(QStringLiteral("cap.gif"));
        QFile file(gif);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kTwoFrameGif, sizeof(kTwoFrameGif) - 1);
        file.close();

        ImgLoader::setSizeCap(299, 0);  // one side too long
        QVERIFY(ImgLoader::load(png, 100).isNull());
        QVERIFY(!g_lines.isEmpty() && g_lines.first().startsWith(QLatin1String("Image refused")));
        ImgLoader::setSizeCap(300, 59999);  // sides fit, too many pixels
        QVERIFY(ImgLoader::load(png, 0).isNull());
        ImgLoader::setSizeCap(3, 0);
        QVERIFY(ImgLoader::load(gif, 0).isNull());
        ImgLoader::setSizeCap(300, 60000);  // exactly at the cap
        QCOMPARE(ImgLoader::load(png, 0).size(), QSize(300, 200));
        ImgLoader::setSizeCap(side, pixels);
        QCOMPARE(ImgLoader::load(gif, 0).size(), QSize(4, 3));
    }

    // A picture not read says why, the same from a file (by the loader or
    // a reader the caller sets up) and from its bytes: no picture (a
    // drawing, text, under a picture's name), past the cap (declared or
    // read from the headers), of no size, or failing to decode. Nothing
    // big is allocated for any of them.
    void refusalsSayWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("why");
        using R = ImgLoader::Refusal;
        const QByteArray svg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>");
        QTest::newRow("a picture") << "fine.png" << testsupport::pngBytes(ramp(QSize(30, 20), QImage::Format_RGB32))
                                   << int(R::None);
        QTest::newRow("SVGZ named .png") << "drawing.png" << testsupport::drawingSvgz() << int(R::NotAPicture);
        QTest::newRow("SVG named .jpg") << "drawing.jpg" << svg << int(R::NotAPicture);
        QTest::newRow("text named .gif") << "words.gif" << QByteArray("GIF is not here") << int(R::NotAPicture);
        QTest::newRow("PNG declaring 16000 x 16000")
            << "huge.png" << testsupport::pngHeaderOf(16000, 16000) << int(R::TooLarge);
        QTest::newRow("PNG declaring 30000 x 1")
            << "long.png" << testsupport::pngHeaderOf(30000, 1) << int(R::TooLarge);
        QTest::newRow("TGA header of 20000 x 20000") << "huge.tga" << hugeTgaHeader() << int(R::TooLarge);
        QTest::newRow("GIF of a huge screen")
            << "screen.gif" << QByteArray(kHugeScreenGif, sizeof(kHugeScreenGif) - 1) << int(R::TooLarge);
        QTest::newRow("PNG of 0 x 0") << "empty.png" << testsupport::pngHeaderOf(0, 0) << int(R::Unreadable);
        QTest::newRow("PNG cut short") << "cut.png" << testsupport::truncatedPng() << int(R::Unreadable);
    }
    void refusalsSayWhy()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, why);
        const auto expected = ImgLoader::Refusal(why);
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        ImgLoader::Refusal loaded = ImgLoader::Refusal::None, decoded = loaded, first = loaded;
        bool nulls = true;
        {
            testsupport::AddressSpaceLimit limit(qint64(64) * 1024 * 1024);
            QVERIFY(limit.active());
            nulls = ImgLoader::load(file.fileName(), 0, &loaded).isNull();
            nulls = ImgLoader::decode(bytes, nullptr, &decoded).isNull() && nulls;
            if (name.endsWith(QLatin1String(".gif")))
                nulls = ImgLoader::loadGif(file.fileName(), &first).isNull() && nulls;
            else
                first = decoded;
        }
        QCOMPARE(int(loaded), why);
        QCOMPARE(int(decoded), why);
        QCOMPARE(int(first), why);
        QCOMPARE(nulls, expected != ImgLoader::Refusal::None);

        // A reader the caller sets up: refused before it reads, or failing
        // when it reads.
        for (PictureReader* reader : {new PictureReader(file.fileName()), new PictureReader(bytes)}) {
            std::unique_ptr<PictureReader> picture(reader);
            const bool beforeReading = expected == ImgLoader::Refusal::NotAPicture
                                       || expected == ImgLoader::Refusal::TooLarge || bytes.size() < 100;
            QCOMPARE(picture->refused(), beforeReading);
            QCOMPARE(picture->size().isValid(), !beforeReading);
            picture->reader().setScaledSize(QSize(3, 2));
            const QImage image = picture->read();
            QCOMPARE(int(picture->refusal()), why);
            QCOMPARE(image.size(), expected == ImgLoader::Refusal::None ? QSize(3, 2) : QSize(0, 0));
        }
        QVERIFY(ImgLoader::load(path(QStringLiteral("none.png")), 0, &loaded).isNull());
        QCOMPARE(loaded, ImgLoader::Refusal::Unreadable);
        QVERIFY(ImgLoader::load(path(QStringLiteral("fine.txt")), 0, &loaded).isNull());
        QCOMPARE(loaded, ImgLoader::Refusal::NotAPicture);
    }

    // Each reason has its own words for the user; the cap's figures are in
    // them as the language writes numbers, as the cap stands.
    void refusalTextsNameTheReasonAndTheCap()
    {
        testsupport::CatalogueTranslator english;
        QVERIFY(english.loadShipped(QStringLiteral("en_US")));
        QCoreApplication::installTranslator(&english);
        auto restore = qScopeGuard([&english] {
            QCoreApplication::removeTranslator(&english);
            ImgLoader::setSizeCap(20000, 200000000);
        });
        using R = ImgLoader::Refusal;
        QVERIFY(ImgLoader::refusalText(R::None).isEmpty());
        const QStringList texts = {ImgLoader::refusalText(R::NotAPicture), ImgLoader::refusalText(R::TooLarge),
                                   ImgLoader::refusalText(R::Unreadable), ImgLoader::refusedInFileText()};
        for (const QString& text : texts)
            QVERIFY2(!text.isEmpty() && !text.startsWith(QLatin1String("cut_")) && !text.contains(QLatin1Char('%')),
                     qPrintable(text));
        QCOMPARE(QSet<QString>(texts.begin(), texts.end()).size(), texts.size());
        const QLocale locale;
        QVERIFY2(texts.at(1).contains(locale.toString(20000)) && texts.at(1).contains(QLatin1String(" 200 ")),
                 qPrintable(texts.at(1)));
        ImgLoader::setSizeCap(1500, 2250000);
        const QString smaller = ImgLoader::refusalText(R::TooLarge);
        QVERIFY2(smaller.contains(locale.toString(1500)) && smaller.contains(locale.toString(2.25)),
                 qPrintable(smaller));
        QVERIFY(ImgLoader::refusedInFileText().contains(locale.toString(1500)));
    }
};

DORVIK_TEST_GUI_MAIN(TestImgLoader)
#include "tst_imgloader.moc"
