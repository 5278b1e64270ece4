#include "imgloader.h"

#include "DorvikLog.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

constexpr int kDefaultMaxSide = 20000;
constexpr qint64 kDefaultMaxPixels = 200LL * 1000 * 1000;

std::atomic<int> g_maxSide{kDefaultMaxSide};
std::atomic<qint64> g_maxPixels{kDefaultMaxPixels};
std::atomic<qint64> g_wholeInflateLimit{128LL << 20};

// How far into a GIF whose logical screen has a side of 0 its first frame
// is looked for (past the colour table and the extensions before it).
constexpr qint64 kGifFrameScanBytes = 1 << 20;

// The reason a size is refused, for the debug line.
const char* refusal(const QSize& size)
{
    return size.isValid() ? "Image refused, larger than the size cap:"
                          : "Image refused, its size is not known before decoding:";
}

// False (with a debug line) when the file's size, as its decoder will
// allocate it, is above the cap or cannot be known before decoding.
bool withinCap(const QString& path, const QSize& size)
{
    if (ImgLoader::fitsSizeCap(size))
        return true;
    qCDebug(lcDorvik) << refusal(size) << path << size;
    return false;
}

QSize declaredSize(const QString& path)
{
    QImageReader reader(path);
    return ImgLoader::allocationSize(reader);
}

// The first `length` bytes of the reader's stream, read without moving its
// position; empty when they cannot be read so.
QByteArray headOf(QIODevice* device, qint64 length)
{
    if (!device || !device->isOpen() || device->isSequential())
        return QByteArray();
    const qint64 position = device->pos();
    QByteArray head;
    if (device->seek(0))
        head = device->read(length);
    device->seek(position);
    return head;
}

// The little-endian word at `at` (the caller has checked the length).
int wordAt(const QByteArray& bytes, qint64 at)
{
    return int(quint8(bytes[int(at)])) | (int(quint8(bytes[int(at + 1)])) << 8);
}

// The right and bottom edges of a GIF's first frame (its left plus width,
// its top plus height), from the image descriptor that follows the screen,
// its colour table and the extensions before the frame; invalid when none
// is found.
QSize firstGifFrameEdges(const QByteArray& gif)
{
    if (gif.size() < 13)
        return QSize();
    const quint8 flags = quint8(gif[10]);
    qint64 at = 13 + ((flags & 0x80) ? 3 * (qint64(1) << ((flags & 7) + 1)) : 0);
    while (at < gif.size()) {
        const quint8 block = quint8(gif[int(at)]);
        if (block == 0x2C) {
            if (at + 9 > gif.size())
                return QSize();
            return QSize(wordAt(gif, at + 1) + wordAt(gif, at + 5), wordAt(gif, at + 3) + wordAt(gif, at + 7));
        }
        if (block != 0x21)
            return QSize();  // the trailer or damage: no frame
        // An extension: its label, then data blocks up to one of length 0.
        at += 2;
        while (at < gif.size()) {
            const int length = quint8(gif[int(at)]);
            at += 1 + length;
            if (length == 0)
                break;
        }
    }
    return QSize();
}

}  // namespace

QSize ImgLoader::allocationSize(QImageReader& reader)
{
    const QSize declared = reader.size();
    const QByteArray head = headOf(reader.device(), 18);
    const QByteArray format = reader.format().toLower();
    // The GIF decoder runs when the content or the file name says GIF (a
    // reader takes the handler of the suffix even for a head it does not
    // recognise), and it does not check the signature.
    const bool gif = format == "gif" || head.startsWith("GIF")
                     || QFileInfo(reader.fileName()).suffix().toLower() == QLatin1String("gif");
    if (!gif) {
        // Qt's TGA reader declares no size, and decodes the one its header
        // gives (whatever the data that follows holds).
        if (!declared.isValid() && format == "tga" && head.size() >= 18)
            return QSize(wordAt(head, 12), wordAt(head, 14));
        return declared;
    }
    if (head.size() < 10)
        return declared;
    // Qt's GIF decoder makes every frame a picture of the logical screen,
    // whatever size the frame itself declares; a side of the screen that is
    // 0 it takes from the first frame's edge.
    QSize screen(wordAt(head, 6), wordAt(head, 8));
    if (screen.width() == 0 || screen.height() == 0) {
        const QSize edges = firstGifFrameEdges(headOf(reader.device(), kGifFrameScanBytes));
        if (!edges.isValid())
            return QSize();
        screen = QSize(screen.width() > 0 ? screen.width() : edges.width(),
                       screen.height() > 0 ? screen.height() : edges.height());
    }
    return declared.isValid() ? declared.expandedTo(screen) : screen;
}

bool ImgLoader::fitsSizeCap(const QSize& size)
{
    // A size that is not known before decoding could be any.
    if (!size.isValid())
        return false;
    const qint64 pixels = static_cast<qint64>(size.width()) * static_cast<qint64>(size.height());
    return size.width() <= g_maxSide.load() && size.height() <= g_maxSide.load() && pixels <= g_maxPixels.load();
}

QImage ImgLoader::decode(const QByteArray& encoded, const char* format)
{
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    const QSize size = allocationSize(reader);
    if (!fitsSizeCap(size)) {
        qCDebug(lcDorvik) << refusal(size) << size;
        return QImage();
    }
    return reader.read();
}

void ImgLoader::setSizeCap(int side, qint64 pixels)
{
    if (side > 0)
        g_maxSide.store(side);
    if (pixels > 0)
        g_maxPixels.store(pixels);
}

int ImgLoader::maxSide()
{
    return g_maxSide.load();
}

qint64 ImgLoader::maxPixels()
{
    return g_maxPixels.load();
}

void ImgLoader::setWholeInflateLimit(qint64 bytes)
{
    if (bytes >= 0)
        g_wholeInflateLimit.store(bytes);
}

qint64 ImgLoader::wholeInflateLimit()
{
    return g_wholeInflateLimit.load();
}

QImage ImgLoader::load(const QString& path, int sizeLimit)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("heic")) {
        if (!withinCap(path, declaredSize(path)))
            return QImage();
        QImage image;
        image.load(path);
        return image;
    }
    if (suffix == QLatin1String("gif"))
        return loadGif(path);

    bool known = false;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        if (QString::fromLatin1(format).toLower() == suffix) {
            known = true;
            break;
        }
    }
    if (!known)
        return QImage();

    QImageReader reader;
    reader.setDecideFormatFromContent(true);
    reader.setFileName(path);
    const QSize size = reader.size();
    if (!withinCap(path, allocationSize(reader)))
        return QImage();
    QSize scaled;
    if (sizeLimit > 0 && size.isValid() && size.height() > 0) {
        const int w = size.width();
        const int h = size.height();
        const double ratio = static_cast<double>(w) / static_cast<double>(h);
        if (w >= h && w > sizeLimit)
            scaled = QSize(sizeLimit, std::max(1, static_cast<int>(sizeLimit / ratio)));
        else if (h > w && h > sizeLimit)
            scaled = QSize(std::max(1, static_cast<int>(ratio * sizeLimit)), sizeLimit);
        if (scaled.isValid())
            reader.setScaledSize(scaled);
    }
    if (!reader.canRead())
        return QImage();
    qCDebug(lcDorvik) << "Image size" << size << "scaled size" << scaled;
    QImage image;
    if (reader.read(&image)) {
        qCDebug(lcDorvik) << "Image load success!";
        return image;
    }
    qCDebug(lcDorvik).noquote() << QStringLiteral("Image load failed, last error:%1\n").arg(reader.errorString())
                                << reader.error();
    return QImage();
}

QImage ImgLoader::loadGif(const QString& path)
{
    QImageReader reader(path);
    if (!withinCap(path, allocationSize(reader)))
        return QImage();
    const int count = reader.imageCount();
    for (int i = 0; i < count; ++i) {
        reader.jumpToImage(i);
        const QImage frame = reader.read();
        if (!frame.isNull())
            return frame.copy();
    }
    return QImage();
}
