#include "PictureFit.h"

#include "imgloader.h"

#include <QtMath>

#include <algorithm>

namespace picturefit {

QSize fitted(const QSize& size, int maxWidth, int maxHeight)
{
    if (maxWidth < 1 || maxHeight < 1 || size.isEmpty())
        return QSize();
    if (size.width() <= maxWidth && size.height() <= maxHeight)
        return size;
    const double scale = std::min(double(maxWidth) / size.width(), double(maxHeight) / size.height());
    return QSize(std::max(1, qRound(size.width() * scale)), std::max(1, qRound(size.height() * scale)));
}

QImage read(const QString& path, int maxWidth, int maxHeight, QString* why, QSize* onFile)
{
    if (onFile)
        *onFile = QSize();
    if (maxWidth < 1 || maxHeight < 1) {
        if (why)
            *why = ImgLoader::refusalText(ImgLoader::Refusal::Unreadable);
        return QImage();
    }
    PictureReader picture(path);
    if (picture.refused()) {
        if (why)
            *why = ImgLoader::refusalText(picture.refusal());
        return QImage();
    }
    // A file of several pictures (an icon of several sizes, frames) may give
    // one of another size than the largest it holds: it is read as it is
    // (within the cap) and shrunk afterwards.
    const QSize target = fitted(picture.size(), maxWidth, maxHeight);
    if (target != picture.size() && picture.reader().imageCount() <= 1)
        picture.reader().setScaledSize(target);
    QImage image = picture.read();
    if (image.isNull()) {
        if (why)
            *why = ImgLoader::refusalText(ImgLoader::Refusal::Unreadable);
        return QImage();
    }
    const QSize shown = fitted(image.size(), maxWidth, maxHeight);
    if (shown != image.size())
        image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (onFile)
        *onFile = picture.size();
    if (why)
        why->clear();
    return image;
}

}  // namespace picturefit
