#pragma once
// The application updater, handed to the QML About page as
// "UpdateInstance". It downloads the new version's image into the temporary
// folder, installs the application from it through the three installation
// steps (mount, copy, unmount; programs, arguments and folders come from
// UpdateInstallerSettings) and restarts the program on request. It has no
// window.
//
// Safety choices:
//   - only https addresses are downloaded (http only from the configured
//     test host); a refused address ends like a failed download;
//   - a download is installed only when it is complete (its byte count
//     equals the announced total, when the server announced one) and its
//     SHA-256 checksum is the one the version information (fetched over
//     HTTPS) gave through setExpectedSha256; anything else ends like a
//     failed download (updateProgress(-1.0)) and the file is deleted, as on
//     every other failure (an error reply, a body cut short, a file that
//     cannot be written); reInstall() installs only a package that a
//     finished download checked;
//   - without such a checksum (none, or not 64 hexadecimal digits) nothing
//     is downloaded: the program never runs code it cannot check. Both
//     refusals say why first (downloadRefused("missing") or
//     downloadRefused("mismatch")), then updateProgress(-1.0), always after
//     the call that started the download has returned;
//   - the copy goes into a staging folder beside the install target; the
//     staging folder replaces the installed program only after the copy
//     succeeded, so stopping during the copy leaves the old program intact.
// A download that receives nothing for 30 seconds ends as a failed one. The
// wait for the mount program to start, that transfer time-out, the restart
// delay and the quit after a restart are injectable. GUI thread only.

#include "DelayedStep.h"
#include "UpdateInstallerSettings.h"

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

class update : public QObject {
    Q_OBJECT
public:
    explicit update(QObject* parent = nullptr);
    ~update() override;

    Q_INVOKABLE void downloadNewVersion(QString latestVersion, QString downloadUrl);
    Q_INVOKABLE void reInstall();
    Q_INVOKABLE void restart();
    // SHA-256 (64 hexadecimal digits) the next download must have; anything
    // else leaves the updater without a checksum, so it downloads nothing.
    Q_INVOKABLE void setExpectedSha256(const QString& hex);
    QString expectedSha256() const { return m_expectedSha256; }

    void clear();
    void onRestart();

    QString downloadedFilePath() const { return m_downloadedFilePath; }
    const UpdateInstallerSettings& settings() const { return m_settings; }
    // Where the copy step writes before the swap.
    QString stagingPath() const { return m_settings.installTarget + QStringLiteral(".staging"); }

    // Injection points.
    int mountStartTimeoutMs = 30000;
    // How long a download may go without receiving anything.
    int transferTimeoutMs = 30000;
    int restartDelayMs = 1000;
    // Runs the restart once restartDelayMs have passed (a Qt timer when unset).
    Jxen::DelayScheduler restartScheduler;
    std::function<void()> quitAction;
    // True once restart() was asked for.
    bool restartRequested() const { return m_restartRequested; }

signals:
    void installationFinished(bool install);
    void getVersionInformation(bool isApp = false);
    void updateVeriosnInfo(bool success, QString curVersion, QString latestVersion, bool showWebVersion,
                           QString downloadUrl);
    void updateProgress(double value);
    // Why the download was refused: "missing" (no checksum to check it
    // against) or "mismatch" (the file is not the one announced). Followed
    // by updateProgress(-1.0).
    void downloadRefused(QString reason);
    void installationCompleted(bool success);
    void closeAboutDialog();
    // Asks the owner to drop its update window before a restart.
    void sig_clearUpdateView();

private slots:
    void onDownloadProgress(qint64 received, qint64 total);
    void onDownloadFinished();
    void onReadyRead();

private:
    void FileDownLoader(QString url);
    void installUpdate();
    void onInstallationFinished(bool install);
    bool stepFailed(int exitCode, QProcess::ExitStatus status) const;
    QProcess* ensureProcess(QPointer<QProcess>& slot);
    void startStep(QPointer<QProcess>& slot, const QString& program, const QStringList& arguments,
                   std::function<void(bool)> done);
    bool swapStagingIntoTarget();
    void doRestart();
    bool downloadVerified(qint64 total);
    // Closes and deletes the download file; nothing is installable after.
    void discardDownload();
    // Stops the running download's reply, which reports nothing more.
    void dropReply();
    // Refuses the download started last, after the current call returns.
    void refuseLater(const QString& reason);

    UpdateInstallerSettings m_settings;
    bool m_stopped = false;
    QPointer<QProcess> m_mountProcess;
    QPointer<QProcess> m_copyProcess;
    QPointer<QProcess> m_unmountProcess;
    QString m_downloadedFilePath;
    QFile m_downloadFile;
    QPointer<QNetworkAccessManager> m_manager;
    QNetworkReply* m_reply = nullptr;
    bool m_restartRequested = false;
    qint64 m_total = -1;
    QString m_expectedSha256;
    int m_attempt = 0;
    int m_download = 0;
    // The download file is complete and its checksum matched.
    bool m_verified = false;
};
