#include "JxParfaitManager.h"

#include "FileUtil.h"
#include "JxPath.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>

JxParfaitManager& JxParfaitManager::Instance()
{
    static JxParfaitManager manager;
    return manager;
}

QString JxParfaitManager::markerPath() const
{
    return QDir(Jxen::JxPath::getAppDataPath()).filePath(QStringLiteral("crash/running.marker"));
}

void JxParfaitManager::init()
{
    const QString path = markerPath();
    m_previousCrashed = QFile::exists(path);
    if (m_previousCrashed)
        qCWarning(lcDorvik) << "the previous run did not end normally";
    const QByteArray content = QByteArray::number(QCoreApplication::applicationPid()) + ' '
                               + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1();
    FileUtil::writeToFile(path, content);
    if (!m_connected && QCoreApplication::instance()) {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, QCoreApplication::instance(),
                         [] { JxParfaitManager::Instance().markCleanExit(); });
        m_connected = true;
    }
}

void JxParfaitManager::markCleanExit()
{
    QFile::remove(markerPath());
}
