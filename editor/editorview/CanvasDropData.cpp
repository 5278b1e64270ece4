#include "CanvasDropData.h"
#include "imgloader.h"

#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace canvasdrop {

std::optional<LibraryItem> parseLibraryItem(const QString& text)
{
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    if (!doc.isObject())
        return std::nullopt;
    const QJsonObject object = doc.object();
    if (!object.contains(QLatin1String("id")))
        return std::nullopt;
    LibraryItem item;
    item.path = object.value(QLatin1String("path")).toString();
    item.id = object.value(QLatin1String("id")).toString();
    item.type = object.value(QLatin1String("type")).toInt();
    item.projectType = object.value(QLatin1String("projectType")).toInt();
    item.localName = object.value(QLatin1String("localName")).toString();
    return item;
}

const QStringList& pictureSuffixes()
{
    static const QStringList suffixes = {
        QStringLiteral("jpg"),  QStringLiteral("bmp"),  QStringLiteral("png"),  QStringLiteral("jpeg"),
        QStringLiteral("gif"),  QStringLiteral("tiff"), QStringLiteral("jfif"), QStringLiteral("tif"),
        QStringLiteral("pcx"),  QStringLiteral("tga"),  QStringLiteral("exif"), QStringLiteral("fpx"),
        QStringLiteral("avif"),
    };
    return suffixes;
}

bool isSvgFilePath(const QString& path)
{
    const QFileInfo info(path);
    return !info.completeBaseName().isEmpty() && info.suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
}

QPoint dropPoint(const QPointF& position)
{
    return QPoint(int(std::floor(position.x() + 0.5)), int(std::floor(position.y() + 0.5)));
}

QString textUpToNul(const QByteArray& bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

QString pictureElement(const QPoint& documentCentre, const QString& suffix, const QByteArray& base64Data,
                       ImgLoader::Refusal* why)
{
    const int nul = base64Data.indexOf('\0');
    const QByteArray raw = QByteArray::fromBase64(nul < 0 ? base64Data : base64Data.left(nul));
    const QImage picture = ImgLoader::decode(raw, nullptr, why);
    const int width = picture.isNull() ? 0 : picture.width();
    const int height = picture.isNull() ? 0 : picture.height();
    const double x = documentCentre.x() - width / 2;
    const double y = documentCentre.y() - height / 2;
    return QStringLiteral(
               "<image x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" xlink:href=\"data:image/%5; base64, %6\"/>")
        .arg(QString::number(x, 'g', 6), QString::number(y, 'g', 6), QString::number(width), QString::number(height),
             suffix, QString::fromLatin1(raw.toBase64()));
}

QString svgFileText(const QString& svg)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n") + svg;
}

}  // namespace canvasdrop
