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

QString writable(const QString& target)
{
    if (target.isEmpty())
        return QString();
    const QFileInfo info(target);
    const QString path = info.fileName() == target ? file(target) : target;
    const QFileInfo at(path);
    if (at.isDir())
        return QString();
    if (at.exists() || at.isSymLink())
        return holds(path) ? path : QString();
    const QString folder = QFileInfo(UploadWorkDir::path()).canonicalFilePath();
    const QString within = QFileInfo(at.absolutePath()).canonicalFilePath();
    if (folder.isEmpty() || (within != folder && !within.startsWith(folder + QLatin1Char('/'))))
        return QString();
    return path;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    if (FileUtil::writeToFile(path, bytes))
        return true;
    qCWarning(lcDorvik) << "the work file" << QFileInfo(path).fileName() << "could not be written";
    return false;
}

}  // namespace UploadWorkDir
