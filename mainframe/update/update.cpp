#include "update.h"
#include "FileUtil.h"

#include "JxPath.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

update::update(QObject* parent) : QObject(parent), m_settings(UpdateInstallerSettings::load())
{
    quitAction = [] { QCoreApplication::quit(); };
    connect(this, &update::installationFinished, this, &update::onInstallationFinished);
}

update::~update() = default;

void update::setExpectedSha256(const QString& hex)
{
    const QString digits = hex.trimmed().toLower();
    static const QRegularExpression sha256(QStringLiteral("^[0-9a-f]{64}$"));
    m_expectedSha256 = sha256.match(digits).hasMatch() ? digits : QString();
}

// ---- download ----

void update::downloadNewVersion(QString latestVersion, QString downloadUrl)
{
    Q_UNUSED(latestVersion);
    FileDownLoader(downloadUrl);
}

void update::FileDownLoader(QString url)
{
    dropReply();
    discardDownload();
    m_stopped = false;
    m_total = -1;
    ++m_download;
    if (!m_settings.acceptsDownloadUrl(url)) {
        qCWarning(lcDorvik) << "refused download address";
        refuseLater(QString());
        return;
    }
    if (m_expectedSha256.isEmpty()) {
        // Nothing could tell a genuine package from a forged one.
        qCWarning(lcDorvik) << "update refused: the version information carries no checksum of the package";
        refuseLater(QStringLiteral("missing"));
        return;
    }
    if (!m_manager)
        m_manager = new QNetworkAccessManager(this);
    QNetworkRequest request(QUrl(url, QUrl::TolerantMode));
    // A transfer that stalls (a server that stops sending, an answer Qt
    // keeps waiting on) ends as a failed download.
    request.setTransferTimeout(transferTimeoutMs);
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &update::onDownloadProgress);
    connect(m_reply, &QNetworkReply::finished, this, &update::onDownloadFinished);
    connect(m_reply, &QNetworkReply::readyRead, this, &update::onReadyRead);
    // The download lands in a folder of the user's own (0700), never under a
    // fixed name in the shared temporary folder where another user could
    // have put a link or a file of theirs first.
    m_downloadedFilePath =
        Jxen::JxPath::ensurePrivateFolder(Jxen::JxPath::getAppCachePath() + QStringLiteral("/update"))
        + QDir::separator() + m_settings.imageName;
    m_downloadFile.setFileName(m_downloadedFilePath);
    if (!FileUtil::openPrivate(m_downloadFile, QIODevice::WriteOnly | QIODevice::Truncate)) {
        qCWarning(lcDorvik) << "cannot write the update download:" << m_downloadFile.errorString();
        m_reply->abort();
        return;
    }
    qCDebug(lcDorvik) << "=================download file position is: " << m_downloadedFilePath;
}

void update::onReadyRead()
{
    if (m_reply && m_downloadFile.isOpen())
        m_downloadFile.write(m_reply->readAll());
}

void update::onDownloadProgress(qint64 received, qint64 total)
{
    if (total <= 0)
        return;
    m_total = total;
    const double value = static_cast<double>(received) / static_cast<double>(total) * 100.0;
    qCDebug(lcDorvik) << "下载进度:" << value << "%";
    emit updateProgress(value);
}

void update::refuseLater(const QString& reason)
{
    const int download = m_download;
    QMetaObject::invokeMethod(
        this,
        [this, download, reason] {
            if (download != m_download)
                return;  // a newer download was started meanwhile
            if (!reason.isEmpty())
                emit downloadRefused(reason);
            emit updateProgress(-1.0);
        },
        Qt::QueuedConnection);
}

bool update::downloadVerified(qint64 total)
{
    const QFileInfo info(m_downloadedFilePath);
    if (!info.exists())
        return false;
    if (total > 0 && info.size() != total) {
        qCWarning(lcDorvik) << "incomplete download:" << info.size() << "of" << total << "bytes";
        return false;
    }
    QFile file(m_downloadedFilePath);
    if (m_expectedSha256.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    if (QString::fromLatin1(hash.result().toHex()) != m_expectedSha256) {
        qCWarning(lcDorvik) << "download checksum mismatch";
        emit downloadRefused(QStringLiteral("mismatch"));
        return false;
    }
    return true;
}

void update::onDownloadFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    if (reply->error() == QNetworkReply::NoError && m_downloadFile.isOpen())
        m_downloadFile.write(reply->readAll());
    if (m_downloadFile.isOpen()) {
        m_downloadFile.flush();
        m_downloadFile.close();
    }
    qint64 total = m_total;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid())
        total = length.toLongLong();
    // Only a complete, checked package is kept; every other end deletes
    // what was written.
    const QNetworkReply::NetworkError error = reply->error();
    reply->deleteLater();
    m_reply = nullptr;
    if (error != QNetworkReply::NoError) {
        qCWarning(lcDorvik) << "update download failed:" << error;
        discardDownload();
        emit updateProgress(-1.0);
    } else if (!downloadVerified(total)) {
        discardDownload();
        emit updateProgress(-1.0);
    } else {
        qCDebug(lcDorvik) << "下载完成";
        m_verified = true;
        installUpdate();
    }
}

void update::discardDownload()
{
    m_verified = false;
    if (m_downloadFile.isOpen())
        m_downloadFile.close();
    if (!m_downloadedFilePath.isEmpty())
        QFile::remove(m_downloadedFilePath);
}

void update::dropReply()
{
    if (!m_reply)
        return;
    disconnect(m_reply, nullptr, this, nullptr);
    m_reply->abort();
    m_reply->deleteLater();
    m_reply = nullptr;
}

// ---- installation ----

bool update::stepFailed(int exitCode, QProcess::ExitStatus status) const
{
    return exitCode != 0 || (status == QProcess::CrashExit && !m_stopped);
}

QProcess* update::ensureProcess(QPointer<QProcess>& slot)
{
    if (!slot)
        slot = new QProcess(this);
    return slot;
}

void update::startStep(QPointer<QProcess>& slot, const QString& program, const QStringList& arguments,
                       std::function<void(bool)> done)
{
    QProcess* process = ensureProcess(slot);
    // Handlers of an earlier attempt never run again.
    disconnect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, nullptr);
    qRegisterMetaType<QProcess::ExitStatus>("QProcess::ExitStatus");
    const int attempt = m_attempt;
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, attempt, done](int exitCode, QProcess::ExitStatus status) {
                if (attempt != m_attempt)
                    return;
                done(!stepFailed(exitCode, status));
            });
    process->start(program, arguments, QIODevice::ReadWrite);
}

void update::reInstall()
{
    // Only the package a finished download checked is installed again; a
    // partial or refused file was deleted and is never opened.
    if (!m_verified || !QFileInfo::exists(m_downloadedFilePath)) {
        qCWarning(lcDorvik) << "reinstall refused: no checked update package";
        emit installationCompleted(false);
        return;
    }
    installUpdate();
}

void update::installUpdate()
{
    ++m_attempt;
    const int attempt = m_attempt;
    if (!QDir(m_settings.mountPoint).exists()) {
        if (QDir().mkpath(m_settings.mountPoint))
            qCDebug(lcDorvik) << "目录创建成功";
        else
            qCDebug(lcDorvik) << "目录创建失败";
    }
    startStep(m_mountProcess, m_settings.mountProgram, m_settings.mountArguments(m_downloadedFilePath),
              [this, attempt](bool mounted) {
                  if (!mounted) {
                      qCWarning(lcDorvik) << "Failed to mount .dmg file";
                      qCWarning(lcDorvik)
                          << "安装失败:" << (m_mountProcess ? m_mountProcess->errorString() : QString());
                      emit installationCompleted(false);
                      emit installationFinished(false);
                      return;
                  }
                  QDir(stagingPath()).removeRecursively();
                  startStep(m_copyProcess, m_settings.copyProgram, m_settings.copyArguments(stagingPath()),
                            [this, attempt](bool copied) {
                                // A copy stopped half-way never replaces the installed program.
                                if (copied && m_copyProcess && m_copyProcess->exitStatus() != QProcess::NormalExit)
                                    copied = false;
                                if (copied && !swapStagingIntoTarget())
                                    copied = false;
                                if (!copied) {
                                    QDir(stagingPath()).removeRecursively();
                                    qCWarning(lcDorvik) << "Failed to copy application";
                                    qCWarning(lcDorvik)
                                        << "安装失败:" << (m_copyProcess ? m_copyProcess->errorString() : QString());
                                    emit installationCompleted(false);
                                    emit installationFinished(false);
                                    return;
                                }
                                startStep(m_unmountProcess, m_settings.unmountProgram, m_settings.unmountArguments(),
                                          [this, attempt](bool unmounted) {
                                              if (attempt != m_attempt)
                                                  return;
                                              if (unmounted)
                                                  emit installationFinished(true);
                                              else
                                                  qCWarning(lcDorvik) << "Failed to unmount .dmg file";
                                          });
                            });
              });
    if (!m_mountProcess->waitForStarted(mountStartTimeoutMs)) {
        qCWarning(lcDorvik) << "安装程序启动失败!";
        disconnect(m_mountProcess.data(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, nullptr);
        emit installationCompleted(false);
    }
}

bool update::swapStagingIntoTarget()
{
    const QString target = m_settings.installTarget;
    const QString old = target + QStringLiteral(".old");
    QDir(old).removeRecursively();
    const bool hadTarget = QFileInfo::exists(target);
    if (hadTarget && !QDir().rename(target, old))
        return false;
    if (!QDir().rename(stagingPath(), target)) {
        if (hadTarget)
            QDir().rename(old, target);
        return false;
    }
    QDir(old).removeRecursively();
    return true;
}

void update::onInstallationFinished(bool install)
{
    if (!install)
        return;
    qCDebug(lcDorvik) << "安装完成!";
    emit installationCompleted(true);
    discardDownload();
}

// ---- restart ----

void update::restart()
{
    m_restartRequested = true;
    Jxen::runAfter(restartScheduler, restartDelayMs, this, [this] { doRestart(); });
}

void update::onRestart()
{
    if (m_restartRequested)
        Jxen::runAfter(restartScheduler, restartDelayMs, this, [this] { doRestart(); });
}

void update::doRestart()
{
    qCDebug(lcDorvik) << "准备重启....";
    emit sig_clearUpdateView();
    if (QProcess::startDetached(m_settings.restartProgram, QStringList())) {
        if (quitAction)
            quitAction();
    } else {
        qCCritical(lcDorvik) << "启动程序失败:" << m_settings.restartProgram;
    }
}

// ---- stopping ----

void update::clear()
{
    for (QProcess* process : {m_mountProcess.data(), m_copyProcess.data(), m_unmountProcess.data()}) {
        if (process && process->state() != QProcess::NotRunning) {
            m_stopped = true;
            process->kill();
        }
    }
    if (m_reply || m_downloadFile.isOpen())
        discardDownload();
    dropReply();
    if (m_manager) {
        m_manager->deleteLater();
        m_manager = nullptr;
    }
}
