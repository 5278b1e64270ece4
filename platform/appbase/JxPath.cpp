#include "JxPath.h"

#include "JxAccountManager.h"
#include "JxConfigManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/acl.h>

namespace Jxen {

namespace {

constexpr QFileDevice::Permissions kOwnerFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// A top folder of the user's data: created when missing, and the user's
// alone even when an older run left it open to others.
QString ensuredTop(const QString& path)
{
    if (path.isEmpty())
        return path;
    QDir().mkpath(path);
    QFile::setPermissions(path, kOwnerFolder);
    JxPath::keepNewEntriesPrivate(path);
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
    QDir().mkpath(path);
    const QString top = privateTopOf(path);
    if (top.isEmpty())
        return path;
    ensuredTop(top);
    // Every folder from the top down to this one.
    QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (folder.size() > top.size()) {
        QFile::setPermissions(folder, kOwnerFolder);
        keepNewEntriesPrivate(folder);
        folder = QFileInfo(folder).absolutePath();
    }
    return path;
}

void JxPath::keepNewEntriesPrivate(const QString& folder)
{
    // A default access list of the owner alone: what is created inside is
    // owner-only whatever the process's umask (file systems without access
    // lists keep the folder's own 0700).
    acl_t list = acl_from_text("u::rwx,g::---,o::---");
    if (!list)
        return;
    const QByteArray path = QFile::encodeName(folder);
    acl_set_file(path.constData(), ACL_TYPE_DEFAULT, list);
    acl_free(list);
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
