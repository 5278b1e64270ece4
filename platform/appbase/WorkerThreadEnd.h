#pragma once
// The end of a worker thread whose owner goes away (or no longer wants it).
// The GUI thread never waits for a worker: releaseWorkerThread() asks the
// thread's event loop to quit (and the step in hand to stop, for a step that
// looks at QThread::isInterruptionRequested), takes it from its parent, so
// that the parent's destruction does not delete a running thread (which ends
// the program), and lets it delete itself once it has finished. Whatever
// lives in the thread goes the way its owner arranged (usually finished ->
// deleteLater); it holds nothing of the owner (copies, or guarded pointers
// checked on the owner's thread), and answers still on their way are dropped
// with the owner or by identity (a request's thread compared with the one
// the owner still waits for).
//
// Until they have finished, the threads let go are kept in one record of the
// process. Only where the process ends does anything wait for them, within
// the end's one deadline: workerStopBoundMs() from the moment the end begins,
// shared by every wait of it (main after its loop, a restart, and the
// application object's end as a last resort); a thread still running after
// that is reported, under the category its owner gave, and left running
// (never destroyed while it runs).
//
// An owner may still be there when the process ends (the program keeps its
// main window, and the pages in it, to the end): the threads of such owners
// are named with endWithProgram(), and the process end lets go of those
// still there first, so that their steps in hand are asked to stop and get
// the same bound.
//
// WorkerThreads is the record of an owner that starts a thread per request:
// each thread added is kept behind a guarded pointer until it is gone, and
// releaseAll() (the owner's destructor calls it, and so does the record's
// own) lets go of those still there.
//
// GUI thread only (the thread that owns the QThread objects), never a worker
// thread itself.

#include <QDeadlineTimer>
#include <QList>
#include <QPointer>

class QLoggingCategory;
class QThread;

namespace Jxen {

// The category of the library that owns a thread: its lcDorvik.
using WorkerLogCategory = const QLoggingCategory& (*)();

// The bound, in ms, of the wait at process end for the threads let go:
// configuration key "app/workerStopBoundMs", 5000 by default.
constexpr int kDefaultWorkerStopBoundMs = 5000;
unsigned long workerStopBoundMs();

// The deadline of the program's end: workerStopBoundMs() from the first call
// (main calls it as its loop ends), the same deadline for every later call.
// Every wait of the end takes what is left of it, so that the end as a whole
// waits at most the bound, whatever it waits for.
QDeadlineTimer programEndDeadline();
// What is left of a deadline in ms, 0 once it has passed (for the waits that
// take a number).
int remainingMs(const QDeadlineTimer& deadline);

// The program's end has begun to let its workers go: from then on no owner
// starts new work (a thread, a task, a request); what is asked of it then
// fails or is dropped, and nothing is left running that nothing would ever
// end. The end (AppProcess::endWorkers) sets it before it lets the first
// thread go; it is read on any thread. A test that runs an end and goes on
// clears it again.
void setProgramEnded(bool ended = true);
bool programEnded();

// Lets the thread go without waiting for it (see above). `what` names it in
// the warning at process end; it must outlive the thread (a literal).
void releaseWorkerThread(QThread* thread, WorkerLogCategory category, const char* what);

// A thread that lives as long as its owner: should the owner still be there
// when the process ends, the end lets go of the thread (see above). A thread
// let go or deleted before leaves the record by itself; naming one twice
// keeps the first name. WorkerThreads::add names the threads it keeps.
// Owners name a thread before they start it: once the program's end has
// begun (programEnded) nothing is named and the answer is false; the owner
// then must not start the thread but deletes it (and its worker) instead. A
// thread that runs already is let go then (releaseWorkerThread), so that the
// end still waits for it.
[[nodiscard]] bool endWithProgram(QThread* thread, WorkerLogCategory category, const char* what);

// Process end only, without waiting: lets go of the threads named with
// endWithProgram that are still there. waitForReleasedWorkerThreads() does
// it first; main calls it as soon as its loop has ended.
void releaseWorkerThreadsAtProgramEnd();

// Process end only: lets go of the threads named with endWithProgram (see
// releaseWorkerThreadsAtProgramEnd), then waits until the deadline for the
// threads let go and still running. True when all of them have ended.
bool waitForReleasedWorkerThreads(const QDeadlineTimer& deadline);
// The same with a deadline boundMs from now.
bool waitForReleasedWorkerThreads(unsigned long boundMs);

// The threads let go that have not finished yet.
int releasedWorkerThreadsRunning();

class WorkerThreads {
public:
    WorkerThreads(WorkerLogCategory category, const char* what) : m_category(category), m_what(what) {}
    ~WorkerThreads() { releaseAll(); }
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // Keeps the thread until it is deleted (it should delete itself once it
    // has finished: finished -> deleteLater), and names it to the process
    // end (endWithProgram). False, keeping nothing, once the program's end
    // has begun: the thread must not be started then (see endWithProgram).
    [[nodiscard]] bool add(QThread* thread);
    // Asks the thread's event loop to quit, without waiting: for a worker
    // that has given its answer. It then finishes and deletes itself.
    static void finish(QThread* thread);
    // Lets go of every thread still there (releaseWorkerThread).
    void releaseAll();

    // The threads added and not yet deleted.
    QList<QThread*> threads() const;

private:
    WorkerLogCategory m_category;
    const char* m_what;
    QList<QPointer<QThread>> m_threads;
};

}  // namespace Jxen
