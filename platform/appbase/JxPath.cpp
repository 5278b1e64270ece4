#include "JxPath.h"

#include "JxAccountManager.h"
#include "JxConfigManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace Jxen {

namespace {
QString ensured(const QString& path)
{
    if (!path.isEmpty())
        QDir().mkpath(path);
    return path;
}
}  // namespace

QString JxPath::getAppDataPath()
{
    return ensured(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString JxPath::getAppUserDataPath()
{
    QString account = JxAccountManager::Instance()->getAccountId();
    // The id names a folder: keep it to one safe path segment.
    account.replace(QRegExp(QStringLiteral("[^A-Za-z0-9_.@-]")), QStringLiteral("_"));
    if (account.isEmpty() || account == QLatin1String(".") || account == QLatin1String(".."))
        account = QStringLiteral("visitor");
    return ensured(PathCombine({getAppDataPath(), QStringLiteral("users"), account}));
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
    return ensured(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
}

QString JxPath::UploadImageCacheDir()
{
    return ensured(PathCombine(getAppCachePath(), QStringLiteral("uploadImage")));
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
