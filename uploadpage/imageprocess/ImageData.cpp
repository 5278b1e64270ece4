#include "ImageData.h"

#include "FileUtil.h"
#include "DorvikLog.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

void registerImageDataMetaTypes()
{
    qRegisterMetaType<IMAGE_DATA>("IMAGE_DATA");
    qRegisterMetaType<QList<IMAGE_DATA>>("QList<IMAGE_DATA>");
}

QImage renderSvgImage(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    const QSize size = renderer.defaultSize();
    if (!renderer.isValid() || size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

namespace UploadWorkDir {

QString path()
{
    return FileUtil::getAppdataDir() + QStringLiteral("/upload");
}

QString ensure()
{
    const QString dir = path();
    if (!FileUtil::isDirExist(dir))
        FileUtil::createDir(dir);
    return dir;
}

QString file(const QString& name)
{
    return path() + QLatin1Char('/') + name;
}

bool holds(const QString& path)
{
    const QString folder = QFileInfo(UploadWorkDir::path()).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    return !folder.isEmpty() && file.startsWith(folder + QLatin1Char('/'));
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    if (FileUtil::writeToFile(path, bytes))
        return true;
    qCWarning(lcDorvik) << "the work file" << QFileInfo(path).fileName() << "could not be written";
    return false;
}

}  // namespace UploadWorkDir
