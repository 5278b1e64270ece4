#include "WorkerThreadEnd.h"

#include "DorvikLog.h"

#include <QDeadlineTimer>
#include <QThread>

namespace Jxen {

bool endWorkerThread(QThread* thread, unsigned long boundMs, const char* what)
{
    if (!thread)
        return true;
    thread->quit();
    if (thread->wait(boundMs))
        return true;
    qCWarning(lcDorvik) << what << "did not end within" << boundMs << "ms; it is left to end on its own";
    thread->setParent(nullptr);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater, Qt::UniqueConnection);
    // It may have finished between the wait and the connection.
    if (thread->isFinished())
        thread->deleteLater();
    return false;
}

void WorkerThreads::add(QThread* thread)
{
    m_threads.removeAll(QPointer<QThread>());
    if (thread && !m_threads.contains(thread))
        m_threads.append(thread);
}

void WorkerThreads::finish(QThread* thread)
{
    if (thread)
        thread->quit();
}

void WorkerThreads::endAll()
{
    const QList<QPointer<QThread>> threads = m_threads;
    m_threads.clear();
    for (const QPointer<QThread>& thread : threads) {
        if (thread)
            thread->quit();
    }
    const QDeadlineTimer deadline{qint64(m_boundMs)};
    for (const QPointer<QThread>& thread : threads) {
        if (thread)
            endWorkerThread(thread, ulong(qMax<qint64>(0, deadline.remainingTime())), m_what);
    }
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
