#include "JxPath.h"

#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QStandardPaths>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <sys/acl.h>
#include <sys/stat.h>

namespace Jxen {

namespace {

constexpr QFileDevice::Permissions kOwnerFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

int systemAccessListWriter(const char* folder)
{
    acl_t list = acl_from_text("u::rwx,g::---,o::---");
    if (!list)
        return -1;
    const int result = acl_set_file(folder, ACL_TYPE_DEFAULT, list);
    const int error = errno;
    acl_free(list);
    errno = error;
    return result;
}

std::atomic<JxPath::AccessListWriter> g_accessListWriter{&systemAccessListWriter};
std::atomic<bool> g_toldOfTheUmask{false};

// A folder as one look at it finds it: which folder it is and its rights.
struct Look {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    bool operator==(const Look& o) const { return device == o.device && inode == o.inode && mode == o.mode; }
};

bool look(const QString& folder, Look* found)
{
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    *found = Look{status.st_dev, status.st_ino, status.st_mode};
    return true;
}

// The folders made private in this run as they were found right after, and
// the failures told (once each). Any thread.
struct MadePrivate {
    QMutex mutex;
    QHash<QString, Look> folders;
    QSet<QString> told;
};

MadePrivate& madePrivate()
{
    static MadePrivate record;
    return record;
}

// Whether the folder was made private in this run and is still as it was
// found then (one look at it): another program, or a test, may have removed
// it, put another in its place or opened it to others since.
bool stillPrivate(const QString& folder)
{
    Look made;
    {
        MadePrivate& record = madePrivate();
        QMutexLocker lock(&record.mutex);
        const auto it = record.folders.constFind(folder);
        if (it == record.folders.constEnd())
            return false;
        made = *it;
    }
    Look now;
    return look(folder, &now) && now == made;
}

void rememberPrivate(const QString& folder)
{
    Look made;
    if (!look(folder, &made))
        return;
    MadePrivate& record = madePrivate();
    QMutexLocker lock(&record.mutex);
    record.folders.insert(folder, made);
}

// True the first time a failure of this kind is told for the folder.
bool firstTimeTold(const QString& what, const QString& folder)
{
    MadePrivate& record = madePrivate();
    QMutexLocker lock(&record.mutex);
    const QString key = what + QLatin1Char('\n') + folder;
    if (record.told.contains(key))
        return false;
    record.told.insert(key);
    return true;
}

// A folder of the user's data made private: created when missing, the
// user's alone (0700) even when an older run left it open to others, and
// what is created in it later too (keepNewEntriesPrivate). Done once per
// folder and run, again when the folder is gone or open to others since.
void makePrivate(const QString& folder)
{
    if (stillPrivate(folder))
        return;
    // A folder that cannot be made is told by the writer that needed it.
    if (!QDir().mkpath(folder))
        return;
    if (!QFile::setPermissions(folder, kOwnerFolder)) {
        if (firstTimeTold(QStringLiteral("chmod"), folder))
            qCWarning(lcDorvik).noquote()
                << "the folder" << folder << "cannot be made the user's alone: others may read what is kept there";
        return;
    }
    JxPath::keepNewEntriesPrivate(folder);
    rememberPrivate(folder);
}

// A top folder of the user's data (the data or cache folder), made private.
QString ensuredTop(const QString& path)
{
    if (path.isEmpty())
        return path;
    makePrivate(QDir::cleanPath(path));
    return path;
}

QString dataFolder()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString cacheFolder()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
}

// The data or cache folder holding the path, or nothing.
QString privateTopOf(const QString& path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const QString& top : {dataFolder(), cacheFolder()}) {
        if (!top.isEmpty() && (clean == top || clean.startsWith(top + QLatin1Char('/'))))
            return top;
    }
    return QString();
}

}  // namespace

bool JxPath::isPrivatePath(const QString& path)
{
    return !path.isEmpty() && !privateTopOf(path).isEmpty();
}

QString JxPath::ensurePrivateFolder(const QString& path)
{
    if (path.isEmpty())
        return path;
    const QString top = privateTopOf(path);
    if (top.isEmpty()) {
        QDir().mkpath(path);
        return path;
    }
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (stillPrivate(clean))
        return path;
    ensuredTop(top);
    // Every folder from the top down to this one, the top's first.
    QStringList below;
    for (QString folder = clean; folder.size() > top.size(); folder = QFileInfo(folder).absolutePath())
        below.prepend(folder);
    for (const QString& folder : qAsConst(below))
        makePrivate(folder);
    return path;
}

bool JxPath::keepNewEntriesPrivate(const QString& folder)
{
    // A default access list of the owner alone: what is created inside is
    // owner-only whatever the process's umask (file systems without access
    // lists keep the folder's own 0700).
    const QByteArray path = QFile::encodeName(folder);
    if (g_accessListWriter.load()(path.constData()) == 0)
        return true;
    const int error = errno;
    if (error == ENOTSUP || error == EOPNOTSUPP) {
        if (!g_toldOfTheUmask.exchange(true))
            qCInfo(lcDorvik).noquote() << "the file system of" << folder
                                       << "keeps no access lists: files that others than the program's own "
                                          "writers make there (Qt, SQLite, the web engine) follow the umask; the "
                                          "folders themselves stay the user's alone";
        return false;
    }
    if (firstTimeTold(QStringLiteral("acl"), folder))
        qCWarning(lcDorvik).noquote() << "the folder" << folder
                                      << "cannot keep what is made in it the user's alone:" << std::strerror(error);
    return false;
}

JxPath::AccessListWriter JxPath::setAccessListWriter(AccessListWriter writer)
{
    return g_accessListWriter.exchange(writer ? writer : &systemAccessListWriter);
}

QString JxPath::getAppDataPath()
{
    return ensuredTop(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString JxPath::getAppUserDataPath()
{
    QString account = JxAccountManager::Instance()->getAccountId();
    // The id names a folder: keep it to one safe path segment.
    account.replace(QRegExp(QStringLiteral("[^A-Za-z0-9_.@-]")), QStringLiteral("_"));
    if (account.isEmpty() || account == QLatin1String(".") || account == QLatin1String(".."))
        account = QStringLiteral("visitor");
    return ensurePrivateFolder(PathCombine({getAppDataPath(), QStringLiteral("users"), account}));
}

QString JxPath::getAppResPath()
{
    const QString configured = JxConfigManager::instance()->value(QStringLiteral("paths/resources")).toString();
    if (!configured.isEmpty())
        return QDir::cleanPath(configured) + QLatin1Char('/');
    const QString base = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return PathCombine(base, QStringLiteral("resources")) + QLatin1Char('/');
}

QString JxPath::getAppWebRespath()
{
    return PathCombine(getAppResPath(), QStringLiteral("web"));
}

QString JxPath::getAppCachePath()
{
    return ensuredTop(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
}

QString JxPath::UploadImageCacheDir()
{
    return ensurePrivateFolder(PathCombine(getAppCachePath(), QStringLiteral("uploadImage")));
}

QString JxPath::PathCombine(const QStringList& parts)
{
    QString out;
    for (const QString& part : parts) {
        if (part.isEmpty())
            continue;
        if (out.isEmpty())
            out = part;
        else
            out = out + QLatin1Char('/') + part;
    }
    return QDir::cleanPath(out);
}

QString JxPath::PathCombine(const QString& a, const QString& b)
{
    return PathCombine(QStringList{a, b});
}

}  // namespace Jxen
