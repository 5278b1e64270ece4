#include "imgloader.h"

#include "DorvikLog.h"
#include "pictureheads.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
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

// The innermost refusal tally of this thread.
thread_local PictureRefusalTally* t_tally = nullptr;

// The reason a size is refused, for the debug line.
const char* refusal(const QSize& size)
{
    return size.isValid() && !size.isEmpty() ? "Image refused, larger than the size cap:"
                                             : "Image refused, its size is not known before decoding:";
}

// The head of the picture on the device when it is one the loader reads
// and its size fits the cap; otherwise none, the reason in `why` (with a
// debug line naming `what`).
pictureheads::Head checkedHead(QIODevice& device, const QByteArray& only, const QString& what, ImgLoader::Refusal& why)
{
    const pictureheads::Head head = pictureheads::read(device, only);
    if (head.format.isEmpty() || !ImgLoader::fitsSizeCap(head.size)) {
        if (device.size() > 0)
            PictureRefusalTally::note();
    }
    if (head.format.isEmpty()) {
        qCDebug(lcDorvik) << "Image refused, not a raster picture the loader reads:" << what;
        why = ImgLoader::Refusal::NotAPicture;
        return pictureheads::Head();
    }
    if (!ImgLoader::fitsSizeCap(head.size)) {
        qCDebug(lcDorvik) << refusal(head.size) << what << head.size;
        why =
            head.size.isValid() && !head.size.isEmpty() ? ImgLoader::Refusal::TooLarge : ImgLoader::Refusal::Unreadable;
        return pictureheads::Head();
    }
    why = ImgLoader::Refusal::None;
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

// The suffix of the path names a format the loader reads.
bool pictureSuffix(const QString& path)
{
    return pictureheads::suffixes().contains(QFileInfo(path).suffix().toLower().toLatin1());
}

// Sets `why`, when asked for, and gives the image.
QImage answered(const QImage& image, ImgLoader::Refusal refusal, ImgLoader::Refusal* why)
{
    if (why)
        *why = refusal;
    return image;
}

// The text with the cap's side (%1) and megapixels (%2) in the language's
// digits; a text without them (no catalogue installed) as it stands.
QString withCap(const QString& text)
{
    if (!text.contains(QLatin1String("%1")))
        return text;
    const QLocale locale;
    return text.arg(locale.toString(ImgLoader::maxSide()),
                    locale.toString(double(ImgLoader::maxPixels()) / 1e6, 'g', 4));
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

QImage ImgLoader::decode(const QByteArray& encoded, const char* format, Refusal* why)
{
    PictureReader picture(encoded, QByteArray(format));
    const QImage image = picture.read();
    return answered(image, picture.refusal(), why);
}

QString ImgLoader::refusalText(Refusal why)
{
    switch (why) {
    case Refusal::None: return QString();
    case Refusal::NotAPicture: return QCoreApplication::translate("ImgLoader", "cut_PictureNotAPicture");
    case Refusal::TooLarge: return withCap(QCoreApplication::translate("ImgLoader", "cut_PictureTooLarge"));
    case Refusal::Unreadable: break;
    }
    return QCoreApplication::translate("ImgLoader", "cut_PictureUnreadable");
}

QString ImgLoader::refusedInFileText()
{
    return withCap(QCoreApplication::translate("ImgLoader", "cut_PicturesInFileRefused"));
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

QImage ImgLoader::load(const QString& path, int sizeLimit, Refusal* why)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("gif"))
        return loadGif(path, why);
    if (!pictureSuffix(path))
        return answered(QImage(), Refusal::NotAPicture, why);
    PictureReader picture(path);
    if (picture.refused())
        return answered(QImage(), picture.refusal(), why);
    // HEIC files at full size; the icon and cursor files hold pictures of
    // their own sizes, the one read shrunk once it is read.
    const int limit = suffix == QLatin1String("heic") ? 0 : sizeLimit;
    const bool several = pictureheads::holdsSeveral(picture.format());
    const QSize scaled = several ? QSize() : within(picture.size(), limit);
    if (scaled.isValid())
        picture.reader().setScaledSize(scaled);
    qCDebug(lcDorvik) << "Image size" << picture.size() << "scaled size" << scaled;
    QImage image = picture.read();
    if (image.isNull())
        return answered(QImage(), picture.refusal(), why);
    if (several && within(image.size(), limit).isValid())
        image = image.scaled(within(image.size(), limit), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qCDebug(lcDorvik) << "Image load success!";
    return answered(image, Refusal::None, why);
}

QImage ImgLoader::loadGif(const QString& path, Refusal* why)
{
    if (!pictureSuffix(path))
        return answered(QImage(), Refusal::NotAPicture, why);
    PictureReader picture(path);
    if (picture.refused())
        return answered(QImage(), picture.refusal(), why);
    QImageReader& reader = picture.reader();
    const int count = reader.imageCount();
    for (int i = 0; i < count; ++i) {
        reader.jumpToImage(i);
        const QImage frame = reader.read();
        if (!frame.isNull())
            return answered(frame.copy(), Refusal::None, why);
    }
    return answered(QImage(), Refusal::Unreadable, why);
}

// ---- PictureReader ----------------------------------------------------------------------

PictureReader::PictureReader(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    const bool open = file->open(QIODevice::ReadOnly);
    m_device = std::move(file);
    if (open)
        check(QByteArray(), path);
    else
        qCDebug(lcDorvik) << "Image file could not be opened:" << path;
}

PictureReader::PictureReader(const QByteArray& encoded, const QByteArray& only)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(encoded);
    buffer->open(QIODevice::ReadOnly);
    m_device = std::move(buffer);
    check(only, QStringLiteral("bytes"));
}

PictureReader::~PictureReader() = default;

void PictureReader::check(const QByteArray& only, const QString& what)
{
    const pictureheads::Head head = checkedHead(*m_device, only, what, m_refusal);
    if (head.format.isEmpty())
        return;
    m_size = head.size;
    m_format = head.format;
    readWith(m_reader, *m_device, head.format);
}

QImage PictureReader::read()
{
    if (refused())
        return QImage();
    QImage image;
    if (!m_reader.read(&image)) {
        qCDebug(lcDorvik).noquote() << QStringLiteral("Image load failed, last error:%1\n").arg(m_reader.errorString())
                                    << m_reader.error();
        m_refusal = ImgLoader::Refusal::Unreadable;
        PictureRefusalTally::note();
        return QImage();
    }
    return image;
}

// ---- PictureRefusalTally ----------------------------------------------------------------

PictureRefusalTally::PictureRefusalTally() : m_outer(t_tally)
{
    t_tally = this;
}

PictureRefusalTally::~PictureRefusalTally()
{
    t_tally = m_outer;
}

void PictureRefusalTally::note()
{
    for (PictureRefusalTally* tally = t_tally; tally; tally = tally->m_outer)
        ++tally->m_count;
}
