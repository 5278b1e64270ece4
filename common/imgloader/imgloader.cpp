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

// False (with a debug line) when the file declares a size above the cap. A
// file that declares no size is let through to its reader.
bool withinCap(const QString& path, const QSize& size)
{
    if (ImgLoader::fitsSizeCap(size))
        return true;
    qCDebug(lcDorvik) << "Image refused, larger than the size cap:" << path << size;
    return false;
}

QSize declaredSize(const QString& path)
{
    QImageReader reader(path);
    return ImgLoader::allocationSize(reader);
}

// The first ten bytes of the reader's stream, read without moving its
// position; empty when they cannot be read so.
QByteArray headOf(QIODevice* device)
{
    if (!device || !device->isOpen() || device->isSequential())
        return QByteArray();
    const qint64 position = device->pos();
    QByteArray head;
    if (device->seek(0))
        head = device->read(10);
    device->seek(position);
    return head;
}

}  // namespace

QSize ImgLoader::allocationSize(QImageReader& reader)
{
    const QSize declared = reader.size();
    const QByteArray head = headOf(reader.device());
    // The GIF decoder runs when the content or the file name says GIF (a
    // reader takes the handler of the suffix even for a head it does not
    // recognise), and it does not check the signature.
    const bool gif = reader.format().toLower() == "gif" || head.startsWith("GIF")
                     || QFileInfo(reader.fileName()).suffix().toLower() == QLatin1String("gif");
    if (!gif || head.size() < 10)
        return declared;
    // Qt's GIF decoder makes every frame a picture of the logical screen,
    // whatever size the frame itself declares.
    const auto word = [&head](int at) { return int(quint8(head[at])) | (int(quint8(head[at + 1])) << 8); };
    const QSize screen(word(6), word(8));
    if (screen.isEmpty())
        return declared;
    return declared.isValid() ? declared.expandedTo(screen) : screen;
}

bool ImgLoader::fitsSizeCap(const QSize& size)
{
    if (!size.isValid())
        return true;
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
        qCDebug(lcDorvik) << "Image refused, larger than the size cap:" << size;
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
