#pragma once
// Runs font tasks, each on a QThread of its own, with at most a few running
// at a time; the others wait in submission order. A task is started exactly
// once: when its turn comes the pool starts its thread and calls the launch
// function given with it (on the pool's thread), which triggers the task's
// road. A task's turn ends when its thread finishes; the thread's finished()
// also releases the task and the thread (deferred deletion).
//
// finish() ends a task's thread once the task has reported its last signal:
// its event loop is asked to quit, nobody waits for it, and the thread (which
// has no parent) deletes itself when it has finished. The pool going away
// lets go of the tasks still running without waiting for them: they finish
// on their own. A pool that is still there at the program's end has its
// running tasks asked to stop there, within the end's one bound
// (Jxen::endWithProgram); from the program's end on (Jxen::programEnded) no
// task starts, whether it waited or comes later: it is released with the
// pool (or by dropPending) without ever running.
// A task may carry a tag (a load it belongs to, counted upwards; 0 for none):
// dropPendingBefore(tag) releases the tasks with a smaller non-zero tag that
// have not started yet, dropPending() every task not started yet.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QThread>

#include <functional>

class FontTaskPool : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultMaxRunning = 3;

    explicit FontTaskPool(int maxRunning = kDefaultMaxRunning, QObject* parent = nullptr);
    ~FontTaskPool() override;

    // Takes a task created without parent; moves it to a new thread that the
    // pool starts when a place is free. Returns that thread.
    QThread* submit(QObject* task, std::function<void()> launch, quint64 tag = 0);
    // Asks the thread to quit, without waiting.
    static void finish(QThread* thread);
    void dropPending();
    void dropPendingBefore(quint64 tag);

    int maxRunning() const { return m_maxRunning; }
    int runningCount() const { return m_running.size(); }
    int pendingCount() const { return m_pending.size(); }

private:
    struct Entry {
        QPointer<QThread> thread;
        QPointer<QObject> task;
        std::function<void()> launch;
        quint64 tag = 0;
    };
    void release(const Entry& entry);
    void startNext();
    void onThreadFinished(QThread* thread);

    int m_maxRunning;
    QList<Entry> m_pending;
    QList<QPointer<QThread>> m_running;
};
