#include "ProjectSaveWorker.h"

#include "CProjectSqliteOperator.h"
#include "CSVGParse/ElementNodeConverter.h"
#include "CSVGParse/ProjectCipher.h"
#include "FileUtil.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSet>

namespace ProjectSave {

QString jsonFolder(const QString& account)
{
    return CProjectSqliteOperator::jsonFolder(account);
}

namespace {

// The names of the files being written in this process (one program runs
// per data folder): a name is taken when neither a file nor a write in
// progress has it, and is given back once its write has ended.
class NameClaims {
public:
    // A new name of the folder for the moment, or "" when none is free.
    QString claim(const QString& folder, const QDateTime& now)
    {
        const QString stem =
            QStringLiteral("project_save_") + QLocale::c().toString(now, QStringLiteral("yyyy-MM-dd hh-mm-ss-zzz"));
        QMutexLocker lock(&m_mutex);
        for (int n = 1; n < 100000; ++n) {
            const QString name = n == 1 ? stem : stem + QStringLiteral("_%1").arg(n);
            const QString path = folder + QDir::separator() + name + QStringLiteral(".json");
            if (m_claimed.contains(path) || QFileInfo::exists(path))
                continue;
            m_claimed.insert(path);
            return path;
        }
        return QString();
    }
    void release(const QString& path)
    {
        QMutexLocker lock(&m_mutex);
        m_claimed.remove(path);
    }

private:
    QMutex m_mutex;
    QSet<QString> m_claimed;
};

NameClaims& nameClaims()
{
    static NameClaims claims;
    return claims;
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
    if (content.isEmpty())
        return result;
    const QString path = nameClaims().claim(folder, now);
    if (path.isEmpty())
        return result;
    const auto released = qScopeGuard([&path] { nameClaims().release(path); });
    // The name appears only once the whole content is on disk under it: the
    // bytes go to a file without a name in the folder, which is renamed
    // into place when complete, so that a save interrupted at any point
    // (also a killed process) leaves no file behind.
    QSaveFile file(path);
    if (!FileUtil::openPrivate(file, QIODevice::WriteOnly))
        return result;
    try {
        const bool written = file.write(content) == content.size();
        if (interrupt)
            interrupt();
        result.success = written && FileUtil::commitSaveFile(file);
    } catch (...) {
        file.cancelWriting();
        throw;
    }
    if (!result.success) {
        file.cancelWriting();
        return result;
    }
    result.filePath = path;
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
