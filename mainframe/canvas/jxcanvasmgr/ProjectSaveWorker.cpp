#include "ProjectSaveWorker.h"

#include "CProjectSqliteOperator.h"
#include "CSVGParse/ElementNodeConverter.h"
#include "CSVGParse/ProjectCipher.h"
#include "FileUtil.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace ProjectSave {

QString jsonFolder(const QString& account)
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("project") + QDir::separator()
           + QStringLiteral("json") + QDir::separator() + CProjectSqliteOperator::accountFolderName(account);
}

namespace {

// Claims a new file name in the folder by creating the file exclusively.
QString claimFileName(const QString& folder, const QDateTime& now)
{
    const QString stem =
        QStringLiteral("project_save_") + QLocale::c().toString(now, QStringLiteral("yyyy-MM-dd hh-mm-ss-zzz"));
    for (int n = 1; n < 100000; ++n) {
        const QString name = n == 1 ? stem : stem + QStringLiteral("_%1").arg(n);
        const QString path = folder + QDir::separator() + name + QStringLiteral(".json");
        QFile file(path);
        if (FileUtil::openPrivate(file, QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        if (!file.exists())
            return QString();  // the folder refuses new files
    }
    return QString();
}

}  // namespace

ProjectSaveResult writeProjectFile(const QString& folder, const QByteArray& json, const QDateTime& now,
                                   const std::function<void()>& interrupt)
{
    ProjectSaveResult result;
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    QByteArray plain = json;
    const QByteArray content = ProjectCipher::encipherReleasing(plain);
    const QString path = claimFileName(folder, now);
    if (path.isEmpty())
        return result;
    QSaveFile file(path);
    if (!FileUtil::openPrivate(file, QIODevice::WriteOnly)) {
        file.cancelWriting();
        QFile::remove(path);
        return result;
    }
    result.filePath = path;
    try {
        const qint64 written = file.write(content);
        if (interrupt)
            interrupt();
        result.success =
            written >= 1 && !content.isEmpty() && FileUtil::commitSaveFile(file) && QFileInfo(path).size() >= 1;
    } catch (...) {
        file.cancelWriting();
        QFile::remove(path);  // the claimed, still empty name
        throw;
    }
    if (!result.success) {
        file.cancelWriting();
        if (QFileInfo(path).size() < 1)
            QFile::remove(path);
    }
    return result;
}

ProjectSaveResult Worker::operator()() const
{
    ProjectSaveResult result;
    result.thumbnail = snapshot.thumbnailPng.toBase64();
    try {
        const QByteArray json = ElementNodeConverter::projectDocument(snapshot.saveName, snapshot.viewStart,
                                                                      snapshot.zoom, snapshot.elements);
        const ProjectSaveResult written =
            writeProjectFile(jsonFolder(snapshot.account), json, QDateTime::currentDateTime(), interrupt);
        result.success = written.success;
        result.filePath = written.filePath;
    } catch (...) {
        qCWarning(lcDorvik) << "saveProject worker threw an exception";
        result.success = false;
    }
    return result;
}

}  // namespace ProjectSave
