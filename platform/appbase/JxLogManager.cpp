#include "JxLogManager.h"

#include "JxConfigManager.h"
#include "JxPath.h"
#include "MainThreadObject.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QRegularExpression>

namespace {
thread_local bool t_inHandler = false;
constexpr int kKeptFiles = 3;

const char* levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    }
    return "debug";
}
}  // namespace

JxLogManager& JxLogManager::Instance()
{
    static JxLogManager* manager = Jxen::movedToMainThread(new JxLogManager);
    return *manager;
}

void JxLogManager::uploadFailedLog()
{
    emit failedLogUploadRequested();
}

void JxLogManager::uploadLogFile(int type)
{
    emit uploadRequested(type);
    QMetaObject::invokeMethod(
        this,
        [this, type] {
            switch (type) {
            case UploadCut: emit PCPerformanceCutLog(QString()); break;
            case UploadSearch: emit PCPerformanceSearchLog(QString()); break;
            case UploadConnect: emit PCPerformanceConnectLog(QString()); break;
            default: break;
            }
        },
        Qt::QueuedConnection);
}

QString JxLogManager::logFilePath() const
{
    return QDir(Jxen::JxPath::getAppDataPath()).filePath(QStringLiteral("logs/dorvik.log"));
}

void JxLogManager::setMaxBytes(qint64 bytes)
{
    QMutexLocker lock(&m_mutex);
    m_maxBytes = bytes > 0 ? bytes : m_maxBytes;
}

QString JxLogManager::formatLine(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString category =
        context.category && *context.category ? QString::fromLatin1(context.category) : QStringLiteral("default");
    QString file = context.file ? QFileInfo(QString::fromUtf8(context.file)).fileName() : QString();
    return QStringLiteral("%1 [%2] [%3] %4:%5 %6 - %7")
        .arg(QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")),
             QString::fromLatin1(levelName(type)), category, file, QString::number(context.line),
             context.function ? QString::fromUtf8(context.function) : QString(), message);
}

QString JxLogManager::filterRules(const QString& configured)
{
    QStringList rules{QStringLiteral("*.debug=false")};
    for (const QString& rule : configured.split(QRegularExpression(QStringLiteral("[;\\n]")), Qt::SkipEmptyParts)) {
        if (!rule.trimmed().isEmpty())
            rules << rule.trimmed();
    }
    return rules.join(QLatin1Char('\n'));
}

void JxLogManager::init(int argc, char** argv)
{
    QLoggingCategory::setFilterRules(
        filterRules(Jxen::JxConfigManager::instance()->value(QStringLiteral("log/rules")).toString()));
    QMutexLocker lock(&m_mutex);
    const qint64 configured =
        Jxen::JxConfigManager::instance()->value(QStringLiteral("log/maxBytes"), m_maxBytes).toLongLong();
    if (configured > 0)
        m_maxBytes = configured;
    if (!m_file.isOpen()) {
        Jxen::JxPath::ensurePrivateFolder(QFileInfo(logFilePath()).absolutePath());
        m_file.setFileName(logFilePath());
        openLocked();
    }
    if (!m_installed) {
        m_previous = qInstallMessageHandler(&JxLogManager::handler);
        m_installed = true;
    }
    QStringList args;
    for (int i = 0; i < argc && argv; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const QString start = QStringLiteral("------------------ Application start ------------------ ") + args.join(' ');
    if (m_file.isOpen()) {
        const QMessageLogContext context(__FILE__, __LINE__, Q_FUNC_INFO, "default");
        m_file.write(formatLine(QtInfoMsg, context, start).toUtf8() + '\n');
        m_file.flush();
    }
}

void JxLogManager::openLocked()
{
    // Owner-only like config.ini, also for a file an older run left readable.
    if (m_file.open(QIODevice::Append | QIODevice::Text))
        m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void JxLogManager::shutdown()
{
    QMutexLocker lock(&m_mutex);
    if (m_installed) {
        qInstallMessageHandler(m_previous);
        m_installed = false;
        m_previous = nullptr;
    }
    m_file.close();
}

void JxLogManager::rotateIfNeededLocked()
{
    if (!m_file.isOpen() || m_file.size() < m_maxBytes)
        return;
    const QString path = m_file.fileName();
    m_file.close();
    const QString base = path.left(path.size() - 4);  // without ".log"
    QFile::remove(base + QStringLiteral(".%1.log").arg(kKeptFiles));
    for (int i = kKeptFiles - 1; i >= 1; --i)
        QFile::rename(base + QStringLiteral(".%1.log").arg(i), base + QStringLiteral(".%1.log").arg(i + 1));
    QFile::rename(path, base + QStringLiteral(".1.log"));
    m_file.setFileName(path);
    openLocked();
}

bool JxLogManager::appendLine(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString path = Instance().logFilePath();
    Jxen::JxPath::ensurePrivateFolder(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray line = formatLine(type, context, message).toUtf8() + '\n';
    return file.write(line) == line.size() && file.flush();
}

void JxLogManager::writeLine(const QString& line)
{
    QMutexLocker lock(&m_mutex);
    if (!m_file.isOpen())
        return;
    m_file.write(line.toUtf8() + '\n');
    m_file.flush();
    rotateIfNeededLocked();
}

void JxLogManager::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    JxLogManager& self = Instance();
    if (!t_inHandler) {
        t_inHandler = true;
        self.writeLine(formatLine(type, context, message));
        t_inHandler = false;
    }
    QtMessageHandler previous = self.m_previous;
    if (previous)
        previous(type, context, message);
}
