#pragma once
// The end of a worker thread whose owner goes away (or no longer wants it):
// endWorkerThread() asks the thread's event loop to quit and waits for it at
// most boundMs. A thread still busy after that (a step in hand that does not
// look at interruption) is let go instead of waited for without end: it is
// taken from its parent, so that the parent's destruction does not delete a
// running thread (which ends the program), and it deletes itself once its
// step is over and it has finished. Whatever lives in the thread goes the way
// its owner arranged (usually finished -> deleteLater); its answers must not
// reach the owner any more, so the owner disconnects them or guards them.
//
// Returns true when the thread had ended (or never ran) within the bound,
// false when it was let go; a thread let go is reported once as a warning
// naming `what`. A bound of 0 does not wait at all. Call it on the thread
// that owns the QThread object (normally the GUI thread), never on the worker
// thread itself.
//
// WorkerThreads is the record of an owner that starts a thread per request:
// each thread added is kept behind a guarded pointer until it is gone, and
// endAll() (the owner's destructor calls it, and so does the record's own)
// ends those still there, all of them within one bound together.

#include <QList>
#include <QPointer>

class QThread;

namespace Jxen {

bool endWorkerThread(QThread* thread, unsigned long boundMs, const char* what);

class WorkerThreads {
public:
    WorkerThreads(const char* what, unsigned long boundMs) : m_what(what), m_boundMs(boundMs) {}
    ~WorkerThreads() { endAll(); }
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // Keeps the thread until it is deleted (it should delete itself once it
    // has finished: finished -> deleteLater).
    void add(QThread* thread);
    // Asks the thread's event loop to quit, without waiting: for a worker
    // that has given its answer. It then finishes and deletes itself.
    static void finish(QThread* thread);
    // Ends every thread still there: all are asked to quit at once, then
    // waited for until the bound is spent; those still busy are let go.
    void endAll();

    void setBound(unsigned long boundMs) { m_boundMs = boundMs; }
    unsigned long bound() const { return m_boundMs; }
    // The threads added and not yet deleted.
    QList<QThread*> threads() const;

private:
    const char* m_what;
    unsigned long m_boundMs;
    QList<QPointer<QThread>> m_threads;
};

}  // namespace Jxen
