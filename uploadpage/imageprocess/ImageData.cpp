#include "ImageData.h"

#include "FileUtil.h"

#include <QDir>

void registerImageDataMetaTypes()
{
    qRegisterMetaType<IMAGE_DATA>("IMAGE_DATA");
    qRegisterMetaType<QList<IMAGE_DATA>>("QList<IMAGE_DATA>");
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

} // namespace UploadWorkDir
