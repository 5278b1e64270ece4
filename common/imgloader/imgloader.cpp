#include "imgloader.h"

#include "DorvikLog.h"
#include "pictureheads.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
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

// The reason a size is refused, for the debug line.
const char* refusal(const QSize& size)
{
    return size.isValid() && !size.isEmpty() ? "Image refused, larger than the size cap:"
                                             : "Image refused, its size is not known before decoding:";
}

// The head of the picture on the device when it is one the loader reads
// and its size fits the cap; otherwise none (with a debug line naming
// `what`).
pictureheads::Head checkedHead(QIODevice& device, const QByteArray& only, const QString& what)
{
    const pictureheads::Head head = pictureheads::read(device, only);
    if (head.format.isEmpty()) {
        qCDebug(lcDorvik) << "Image refused, not a raster picture the loader reads:" << what;
        return pictureheads::Head();
    }
    if (!ImgLoader::fitsSizeCap(head.size)) {
        qCDebug(lcDorvik) << refusal(head.size) << what << head.size;
        return pictureheads::Head();
    }
    return head;
}

// A reader of the device for the format alone: no other reader looks at
// the bytes.
void readWith(QImageReader& reader, QIODevice& device, const QByteArray& format)
{
    device.seek(0);
    reader.setDevice(&device);
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
}

// The size within `limit` on the longer side of a picture of `size`;
// invalid when it fits already.
QSize within(const QSize& size, int limit)
{
    const int w = size.width();
    const int h = size.height();
    if (limit <= 0 || h <= 0 || w <= 0)
        return QSize();
    const double ratio = static_cast<double>(w) / static_cast<double>(h);
    if (w >= h && w > limit)
        return QSize(limit, std::max(1, static_cast<int>(limit / ratio)));
    if (h > w && h > limit)
        return QSize(std::max(1, static_cast<int>(ratio * limit)), limit);
    return QSize();
}

// The file at the path open for reading, when its suffix names a format
// the loader reads.
bool openPicture(QFile& file)
{
    const QByteArray suffix = QFileInfo(file.fileName()).suffix().toLower().toLatin1();
    return pictureheads::suffixes().contains(suffix) && file.open(QIODevice::ReadOnly);
}

}  // namespace

QSize ImgLoader::allocationSize(QIODevice& device)
{
    return pictureheads::read(device).size;
}

QByteArray ImgLoader::formatOf(const QByteArray& encoded)
{
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    return pictureheads::formatOf(buffer);
}

bool ImgLoader::fitsSizeCap(const QSize& size)
{
    // A size that is not known before decoding could be any; a side of 0
    // is no size.
    if (!size.isValid() || size.isEmpty())
        return false;
    const qint64 pixels = static_cast<qint64>(size.width()) * static_cast<qint64>(size.height());
    return size.width() <= g_maxSide.load() && size.height() <= g_maxSide.load() && pixels <= g_maxPixels.load();
}

QImage ImgLoader::decode(const QByteArray& encoded, const char* format)
{
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    const pictureheads::Head head = checkedHead(buffer, QByteArray(format), QStringLiteral("bytes"));
    if (head.format.isEmpty())
        return QImage();
    QImageReader reader;
    readWith(reader, buffer, head.format);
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
    if (suffix == QLatin1String("gif"))
        return loadGif(path);
    QFile file(path);
    if (!openPicture(file))
        return QImage();
    const pictureheads::Head head = checkedHead(file, QByteArray(), path);
    if (head.format.isEmpty())
        return QImage();
    QImageReader reader;
    readWith(reader, file, head.format);
    // HEIC files at full size; the icon and cursor files hold pictures of
    // their own sizes, the one read shrunk once it is read.
    const int limit = suffix == QLatin1String("heic") ? 0 : sizeLimit;
    const bool several = pictureheads::holdsSeveral(head.format);
    const QSize scaled = several ? QSize() : within(head.size, limit);
    if (scaled.isValid())
        reader.setScaledSize(scaled);
    qCDebug(lcDorvik) << "Image size" << head.size << "scaled size" << scaled;
    QImage image;
    if (!reader.read(&image)) {
        qCDebug(lcDorvik).noquote() << QStringLiteral("Image load failed, last error:%1\n").arg(reader.errorString())
                                    << reader.error();
        return QImage();
    }
    if (several && within(image.size(), limit).isValid())
        image = image.scaled(within(image.size(), limit), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qCDebug(lcDorvik) << "Image load success!";
    return image;
}

QImage ImgLoader::loadGif(const QString& path)
{
    QFile file(path);
    if (!openPicture(file))
        return QImage();
    const pictureheads::Head head = checkedHead(file, QByteArray(), path);
    if (head.format.isEmpty())
        return QImage();
    QImageReader reader;
    readWith(reader, file, head.format);
    const int count = reader.imageCount();
    for (int i = 0; i < count; ++i) {
        reader.jumpToImage(i);
        const QImage frame = reader.read();
        if (!frame.isNull())
            return frame.copy();
    }
    return QImage();
}
