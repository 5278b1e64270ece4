#include "LabelConversion.h"

#include "imgloader.h"
#include "DorvikLog.h"

#include <QBuffer>
#include <QDebug>

namespace CanvasJson {

QString colorToString(const QColor& color)
{
    return color.isValid() ? color.name() : QString();
}

QColor colorFromString(const QString& text)
{
    QColor color;
    if (!text.isEmpty())
        color.setNamedColor(text);
    return color;
}

QImage downscaleForSerialization(const QImage& image)
{
    if (image.isNull() || (image.width() <= kMaxSerializedSide && image.height() <= kMaxSerializedSide))
        return image;
    const double s = double(kMaxSerializedSide) / std::max(image.width(), image.height());
    const QSize size(std::max(1, int(image.width() * s)), std::max(1, int(image.height() * s)));
    qCDebug(lcDorvik) << "[SAVE] downscale image" << image.size() << "->" << size << "scale=" << s;
    return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString imageToBase64(const QImage& image)
{
    if (image.isNull())
        return QString();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    downscaleForSerialization(image).save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

QImage decodePng(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QImage();
    // A PNG alone, its size from its header checked before it is decoded.
    PictureReader picture(bytes, "png");
    const QSize declared = picture.size();
    if (declared.width() > kMaxDecodedSide || declared.height() > kMaxDecodedSide) {
        qCWarning(lcDorvik) << "[LOAD] refusing a picture of" << declared << "pixels";
        PictureRefusalTally::note();
        return QImage();
    }
    return picture.read();
}

QImage base64ToImage(const std::string& text)
{
    if (text.empty())
        return QImage();
    const QByteArray decoded = QByteArray::fromBase64(QByteArray::fromStdString(text));
    qCDebug(lcDorvik) << "[LOAD] base64ToImage: rawStrLen=" << text.size() << "decodedLen=" << decoded.size();
    const QImage image = decodePng(decoded);
    if (image.isNull())
        qCWarning(lcDorvik) << "[LOAD] QImage::fromData returned null. decodedLen=" << decoded.size()
                            << "(if >0, likely OOM in 32-bit process decoding PNG)";
    return image;
}

}  // namespace CanvasJson
