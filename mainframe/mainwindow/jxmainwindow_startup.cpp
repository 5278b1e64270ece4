// One-time start-up steps of the main window: clean-up after a fresh
// installation and binding the beginner-guide overlay.

#include "jxmainwindow.h"

#include "JxBeginner.h"
#include "JxPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtDebug>

namespace {

QString& installMarkerOverride()
{
    static QString path;
    return path;
}

}  // namespace

QString JxMainWindow::installMarkerPath()
{
    if (!installMarkerOverride().isEmpty())
        return installMarkerOverride();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("install.ini"));
}

void JxMainWindow::setInstallMarkerPath(const QString& path)
{
    installMarkerOverride() = path;
}

void JxMainWindow::checkIsUpdate()
{
    const QString marker = installMarkerPath();
    if (!QFileInfo::exists(marker))
        return;
    {
        QSettings install(marker, QSettings::IniFormat);
        if (!install.value(QStringLiteral("Installed"), false).toBool())
            return;
    }
    QFile::remove(marker);

    const QString configPath = QDir(Jxen::JxPath::getAppDataPath()).filePath(QStringLiteral("config.ini"));
    if (!QFile::setPermissions(configPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        qWarning().noquote() << "Failed to set permissions for" << configPath;

    QSettings config(configPath, QSettings::IniFormat);
    for (const char* key : {"userAlreadyLogged", "debugH5", "test", "deginnerGuide"}) {
        const QString name = QString::fromLatin1(key);
        if (config.contains(name)) {
            config.remove(name);
            config.sync();
        }
    }
}

void JxMainWindow::initBeginner()
{
    Jxen::JxBeginner* guide = Jxen::JxBeginner::instance();
    if (m_windowFrame) {
        guide->setMainWidget(m_windowFrame);
        guide->setGeometry(m_windowFrame->rect());
    }
    if (m_frameResizeEnabled)
        resetResizableWidget(false);
}

void JxMainWindow::initBeginner(QWidget* host, int x, int y, int width, int height)
{
    Jxen::JxBeginner* guide = Jxen::JxBeginner::instance();
    guide->setMainWidget(host);
    guide->setGeometry(x, y, width, height);
    if (m_draggableWidget)
        m_draggableWidget->raise();
    if (m_frameResizeEnabled)
        resetResizableWidget(false);
}
