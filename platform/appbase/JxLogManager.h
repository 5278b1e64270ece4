#pragma once
// The program's log. init() installs a Qt message handler that writes one
// line per message to "<app data>/logs/dorvik.log":
//   "yyyy-MM-dd hh:mm:ss.zzz [level] [category] file:line function - message"
// and passes the message on to the handler installed before it. The file is
// rotated when it grows past config.ini "log/maxBytes" (default 5 MiB):
// dorvik.log -> dorvik.1.log -> dorvik.2.log -> dorvik.3.log (the oldest is
// dropped). Uploading logs is not part of this build: the upload calls do
// nothing. Callers never pass tokens or credentials to the log.

#include <QFile>
#include <QMutex>
#include <QString>
#include <QtGlobal>

class JxLogManager {
public:
    static JxLogManager& Instance();

    void init(int argc, char** argv);
    // Removes the handler and closes the file.
    void shutdown();
    bool isInitialised() const { return m_installed; }
    QString logFilePath() const;
    void setMaxBytes(qint64 bytes);

    // Writes one already formatted line (also used by the message handler).
    void writeLine(const QString& line);

    // Uploads are not available here; these do nothing.
    void uploadFailedLog() {}
    void uploadLogFile(int /*type*/) {}

    static QString formatLine(QtMsgType type, const QMessageLogContext& context, const QString& message);

private:
    JxLogManager() = default;
    void rotateIfNeededLocked();
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QMutex m_mutex;
    QFile m_file;
    qint64 m_maxBytes = 5 * 1024 * 1024;
    bool m_installed = false;
    QtMessageHandler m_previous = nullptr;
};
