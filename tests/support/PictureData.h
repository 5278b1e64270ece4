#pragma once
// A picture as the PNG data URL that designs embed.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

namespace testsupport {

inline QString pngDataUrl(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

}  // namespace testsupport
