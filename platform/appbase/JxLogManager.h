#pragma once
// The program's log. init() installs a Qt message handler that writes one
// line per message to "<app data>/logs/dorvik.log":
//   "yyyy-MM-dd hh:mm:ss.zzz [level] [category] file:line function - message"
// (the first line of a run, "... - ------------------ Application start
// ------------------ <arguments>", too) and passes the message on to the handler installed before it. The file is
// rotated when it grows past config.ini "log/maxBytes" (default 5 MiB):
// dorvik.log -> dorvik.1.log -> dorvik.2.log -> dorvik.3.log (the oldest is
// dropped). The log files are readable and writable by the owner only.
// Callers never pass tokens or credentials to the log, nor what the user types.
//
// Debug output is off: init() sets the filter rules "*.debug=false" followed
// by the config.ini value "log/rules" (Qt's rule syntax, rules separated by
// ";" or new lines, e.g. "dorvik.traffic.debug=true"), so areas are turned
// on one by one; QT_LOGGING_RULES in the environment still overrides them.
//
// Log uploads: there is no log-collection service in this build. A request
// to upload is answered, later on the event loop, with an empty log address
// through the signal of its kind (0 cut, 1 search, 2 connection), so the
// reports that wait for the answer still go out.

#include <QFile>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QtGlobal>

class JxLogManager : public QObject {
    Q_OBJECT
public:
    enum UploadType { UploadCut = 0, UploadSearch = 1, UploadConnect = 2 };

    static JxLogManager& Instance();

    void init(int argc, char** argv);
    // Removes the handler and closes the file.
    void shutdown();
    bool isInitialised() const { return m_installed; }
    QString logFilePath() const;
    void setMaxBytes(qint64 bytes);

    // Writes one already formatted line (also used by the message handler).
    void writeLine(const QString& line);
    // A copy of the program that does not run (the one the single-instance
    // guard refuses) adds one line to the log of the copy that runs, without
    // taking the file over: no message handler, no rotation, the file closed
    // again at once. False when the file cannot be written.
    // The context names the caller's file, line, function and category.
    static bool appendLine(QtMsgType type, const QMessageLogContext& context, const QString& message);

    // Device the next uploaded log belongs to (filled by the device side).
    QString m_deviceName;
    QString m_deviceAddress;

    // Answers with the signal of the kind and an empty address (see above).
    // uploadRequested(type) tells of the request at once.
    void uploadLogFile(int type);
    // Nothing is kept back for a later upload: nothing is sent;
    // failedLogUploadRequested() tells of the request.
    void uploadFailedLog();

    static QString formatLine(QtMsgType type, const QMessageLogContext& context, const QString& message);
    // The filter rules init() sets for the configured rules (see above).
    static QString filterRules(const QString& configured);

signals:
    void uploadRequested(int type);
    void failedLogUploadRequested();
    void PCPerformanceCutLog(const QString& fileUrl);
    void PCPerformanceSearchLog(const QString& fileUrl);
    void PCPerformanceConnectLog(const QString& fileUrl);

private:
    JxLogManager() = default;
    void openLocked();
    void rotateIfNeededLocked();
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QMutex m_mutex;
    QFile m_file;
    qint64 m_maxBytes = 5 * 1024 * 1024;
    bool m_installed = false;
    QtMessageHandler m_previous = nullptr;
};
