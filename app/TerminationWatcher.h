#pragma once
#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into an orderly QCoreApplication::quit(), so
// a session end or a service manager stopping the program still runs the
// normal shut-down path (state saved, log closed) instead of dying mid-write.
class TerminationWatcher : public QObject {
    Q_OBJECT
public:
    explicit TerminationWatcher(QObject* parent = nullptr);
    ~TerminationWatcher() override;

    bool isInstalled() const { return m_notifier != nullptr; }

    // Called first thing in main(): holds SIGTERM, SIGINT and SIGHUP pending
    // (for every thread started meanwhile) until a watcher is installed, so a
    // stop request during the slow first steps of start-up (web engine,
    // application object) is not the default action that kills the process.
    static void holdSignals();

signals:
    void terminationRequested(int signalNumber);

private:
    void onReadable();
    QSocketNotifier* m_notifier = nullptr;
};
