#include "WorkerThreadEnd.h"

#include "JxConfigManager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <limits>
#include <vector>

namespace Jxen {

namespace {

std::atomic<bool> g_programEnded{false};

struct Released {
    QPointer<QThread> thread;
    WorkerLogCategory category;
    const char* what;
};

// GUI thread only.
std::vector<Released>& released()
{
    static std::vector<Released> threads;
    return threads;
}

// The threads named with endWithProgram. GUI thread only.
std::vector<Released>& endingWithProgram()
{
    static std::vector<Released> threads;
    return threads;
}

void dropEnded()
{
    std::vector<Released>& threads = released();
    threads.erase(std::remove_if(threads.begin(), threads.end(),
                                 [](const Released& r) { return !r.thread || r.thread->isFinished(); }),
                  threads.end());
}

// The application object's end: threads still running would see the
// application and its platform torn down under them. Within the program's
// end, what is left of its deadline.
void waitAtApplicationEnd()
{
    waitForReleasedWorkerThreads(programEndDeadline());
}

// Once per application object: its end waits for the threads let go and
// those still with their owners.
void waitAtEndOfThisApplication()
{
    static QPointer<QCoreApplication> registeredWith;
    if (QCoreApplication::instance() && registeredWith != QCoreApplication::instance()) {
        registeredWith = QCoreApplication::instance();
        qAddPostRoutine(waitAtApplicationEnd);
    }
}

}  // namespace

unsigned long workerStopBoundMs()
{
    const int ms =
        JxConfigManager::instance()->value(QStringLiteral("app/workerStopBoundMs"), kDefaultWorkerStopBoundMs).toInt();
    return ulong(qMax(0, ms));
}

QDeadlineTimer programEndDeadline()
{
    // GUI thread only, as the rest of the end.
    static const QDeadlineTimer deadline{qint64(workerStopBoundMs())};
    return deadline;
}

int remainingMs(const QDeadlineTimer& deadline)
{
    if (deadline.isForever())
        return -1;
    return int(qBound(qint64(0), deadline.remainingTime(), qint64(std::numeric_limits<int>::max())));
}

void setProgramEnded(bool ended)
{
    g_programEnded.store(ended);
}

bool programEnded()
{
    return g_programEnded.load();
}

void releaseWorkerThread(QThread* thread, WorkerLogCategory category, const char* what)
{
    if (!thread)
        return;
    // Its end is in hand now: the process end need not let go of it again.
    std::vector<Released>& named = endingWithProgram();
    named.erase(std::remove_if(named.begin(), named.end(),
                               [thread](const Released& r) { return !r.thread || r.thread == thread; }),
                named.end());
    thread->requestInterruption();
    thread->quit();
    thread->setParent(nullptr);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater, Qt::UniqueConnection);
    if (thread->isFinished() || !thread->isRunning()) {
        // It has ended already, or never ran (then it never finishes).
        thread->deleteLater();
        return;
    }
    dropEnded();
    waitAtEndOfThisApplication();
    released().push_back(Released{thread, category, what});
}

bool endWithProgram(QThread* thread, WorkerLogCategory category, const char* what)
{
    if (!thread)
        return false;
    if (programEnded()) {
        // Nothing starts from the end on; what runs already ends with it.
        if (thread->isRunning())
            releaseWorkerThread(thread, category, what);
        return false;
    }
    std::vector<Released>& threads = endingWithProgram();
    threads.erase(std::remove_if(threads.begin(), threads.end(), [](const Released& r) { return !r.thread; }),
                  threads.end());
    if (std::any_of(threads.begin(), threads.end(), [thread](const Released& r) { return r.thread == thread; }))
        return true;
    waitAtEndOfThisApplication();
    threads.push_back(Released{thread, category, what});
    return true;
}

void releaseWorkerThreadsAtProgramEnd()
{
    std::vector<Released> threads;
    threads.swap(endingWithProgram());
    for (const Released& r : threads)
        releaseWorkerThread(r.thread, r.category, r.what);
}

bool waitForReleasedWorkerThreads(const QDeadlineTimer& deadline)
{
    releaseWorkerThreadsAtProgramEnd();
    dropEnded();
    bool all = true;
    for (const Released& r : released()) {
        // What the deadline still gives this wait: all of the bound's rest,
        // nothing once an earlier wait has used it up.
        const int givenMs = remainingMs(deadline);
        if (!r.thread || r.thread->wait(deadline))
            continue;
        all = false;
        qCWarning(r.category).nospace() << r.what << " did not end within the bound of the program's end (" << givenMs
                                        << " ms of it left at its wait); it is left running";
    }
    // Those still running stay in the record: a later end waits for them
    // again.
    dropEnded();
    return all;
}

bool waitForReleasedWorkerThreads(unsigned long boundMs)
{
    return waitForReleasedWorkerThreads(QDeadlineTimer(qint64(boundMs)));
}

int releasedWorkerThreadsRunning()
{
    dropEnded();
    return int(released().size());
}

bool WorkerThreads::add(QThread* thread)
{
    m_threads.removeAll(QPointer<QThread>());
    if (!endWithProgram(thread, m_category, m_what))
        return false;
    if (!m_threads.contains(thread))
        m_threads.append(thread);
    return true;
}

void WorkerThreads::finish(QThread* thread)
{
    if (thread)
        thread->quit();
}

void WorkerThreads::releaseAll()
{
    const QList<QPointer<QThread>> threads = m_threads;
    m_threads.clear();
    for (const QPointer<QThread>& thread : threads)
        releaseWorkerThread(thread, m_category, m_what);
}

QList<QThread*> WorkerThreads::threads() const
{
    QList<QThread*> live;
    for (const QPointer<QThread>& thread : m_threads) {
        if (thread)
            live.append(thread);
    }
    return live;
}

}  // namespace Jxen
