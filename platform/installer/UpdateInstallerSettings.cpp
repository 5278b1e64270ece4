#include "UpdateInstallerSettings.h"

#include "JxPath.h"

#include "JxConfigManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

UpdateInstallerSettings UpdateInstallerSettings::load()
{
    UpdateInstallerSettings defaults;
#ifdef Q_OS_MACOS
    defaults.mountProgram = QStringLiteral("hdiutil");
    defaults.copyProgram = QStringLiteral("ditto");
    defaults.unmountProgram = QStringLiteral("hdiutil");
    defaults.mountPoint = QStringLiteral("/Volumes/update_install");
    defaults.installTarget = QStringLiteral("/Applications/Dorvik.app");
    defaults.restartProgram = QStringLiteral("/Applications/Dorvik.app/Contents/MacOS/Dorvik");
#else
    const QString scripts = QCoreApplication::applicationDirPath() + QStringLiteral("/installer/");
    defaults.mountProgram = scripts + QStringLiteral("hdiutil");
    defaults.copyProgram = scripts + QStringLiteral("ditto");
    defaults.unmountProgram = scripts + QStringLiteral("hdiutil");
    defaults.mountPoint = Jxen::JxPath::getAppCachePath() + QStringLiteral("/update/update_install");
    defaults.installTarget = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/app");
    defaults.restartProgram = QCoreApplication::applicationFilePath();
#endif
    defaults.imageName = QStringLiteral("Dorvik.dmg");
    defaults.bundleName = QStringLiteral("Dorvik.app");

    auto* config = Jxen::JxConfigManager::instance();
    auto read = [config](const char* key, const QString& fallback) {
        return config->value(QStringLiteral("update/") + QLatin1String(key), fallback).toString();
    };
    UpdateInstallerSettings settings;
    settings.mountProgram = read("mountProgram", defaults.mountProgram);
    settings.copyProgram = read("copyProgram", defaults.copyProgram);
    settings.unmountProgram = read("unmountProgram", defaults.unmountProgram);
    settings.imageName = read("imageName", defaults.imageName);
    settings.mountPoint = read("mountPoint", defaults.mountPoint);
    settings.bundleName = read("bundleName", defaults.bundleName);
    settings.installTarget = read("installTarget", defaults.installTarget);
    settings.restartProgram = read("restartProgram", defaults.restartProgram);
    settings.allowHttpHost = read("allowHttpHost", QString());
    return settings;
}

QStringList UpdateInstallerSettings::mountArguments(const QString& image) const
{
    return {QStringLiteral("attach"), image, QStringLiteral("-mountpoint"), mountPoint};
}

QStringList UpdateInstallerSettings::copyArguments(const QString& destination) const
{
    return {QStringLiteral("--rsrc"),
            QStringLiteral("--arch"),
            QStringLiteral("x86_64"),
            QStringLiteral("--arch"),
            QStringLiteral("arm64"),
            QStringLiteral("--preserveHFSCompression"),
            mountPoint + QLatin1Char('/') + bundleName,
            destination};
}

QStringList UpdateInstallerSettings::unmountArguments() const
{
    return {QStringLiteral("detach"), mountPoint};
}

bool UpdateInstallerSettings::acceptsDownloadUrl(const QString& url) const
{
    const QUrl target(url, QUrl::TolerantMode);
    const QString scheme = target.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return !target.host().isEmpty();
    return scheme == QLatin1String("http") && !allowHttpHost.isEmpty()
           && target.host().compare(allowHttpHost, Qt::CaseInsensitive) == 0;
}
