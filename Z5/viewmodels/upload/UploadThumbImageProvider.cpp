#include "UploadThumbImageProvider.h"

#include "CanvasImageCache.h"
#include "imgloader.h"

#include <QUrl>

UploadThumbImageProvider::UploadThumbImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage UploadThumbImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QString path = QUrl::fromPercentEncoding(id.toUtf8());
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        path = QUrl(path).toLocalFile();
    if (path.isEmpty()) {
        if (size)
            *size = QSize(-1, -1);
        return QImage();
    }
    const int side = requestedSize.width() > 0 || requestedSize.height() > 0
                         ? qMax(requestedSize.width(), requestedSize.height())
                         : kDefaultSide;
    QImage image;
    const QString key = CanvasImageCache::md5KeyFromFileName(path);
    const QImage cached = key.isEmpty() ? QImage() : CanvasImageCache::instance().get(key);
    if (!cached.isNull()) {
        image = cached.width() > side || cached.height() > side
                    ? cached.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                    : cached;
    } else {
        image = ImgLoader::load(path, side);
    }
    if (size)
        *size = image.size();
    return image;
}
