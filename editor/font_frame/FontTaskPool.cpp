#include "FontTaskPool.h"

#include "WorkerThreadEnd.h"
#include "DorvikLog.h"

#include <algorithm>

FontTaskPool::FontTaskPool(int maxRunning, QObject* parent) : QObject(parent), m_maxRunning(qMax(1, maxRunning)) {}

FontTaskPool::~FontTaskPool()
{
    dropPending();
    for (const QPointer<QThread>& thread : qAsConst(m_running)) {
        if (!thread)
            continue;
        disconnect(thread, nullptr, this, nullptr);
        Jxen::releaseWorkerThread(thread, lcDorvik, "font task");
    }
}

QThread* FontTaskPool::submit(QObject* task, std::function<void()> launch, quint64 tag)
{
    auto* thread = new QThread;
    task->moveToThread(thread);
    connect(thread, &QThread::finished, task, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::finished, this, [this, thread] { onThreadFinished(thread); });
    m_pending.append(Entry{thread, task, std::move(launch), tag});
    startNext();
    return thread;
}

void FontTaskPool::finish(QThread* thread)
{
    Jxen::WorkerThreads::finish(thread);
}

void FontTaskPool::release(const Entry& entry)
{
    delete entry.task.data();
    delete entry.thread.data();
}

void FontTaskPool::dropPending()
{
    const QList<Entry> pending = m_pending;
    m_pending.clear();
    for (const Entry& entry : pending)
        release(entry);
}

void FontTaskPool::dropPendingBefore(quint64 tag)
{
    QList<Entry> kept;
    for (const Entry& entry : m_pending) {
        if (entry.tag != 0 && entry.tag < tag)
            release(entry);
        else
            kept.append(entry);
    }
    m_pending = kept;
}

void FontTaskPool::startNext()
{
    while (m_running.size() < m_maxRunning && !m_pending.isEmpty()) {
        const Entry entry = m_pending.first();
        if (!entry.thread) {
            m_pending.removeFirst();
            continue;
        }
        // Should the pool still be there at the program's end, the end asks
        // the thread to stop and gives it the end's one bound. From the end
        // on no task starts: those waiting stay until the pool goes (or
        // drops them) and are released then, never run.
        if (!Jxen::endWithProgram(entry.thread, lcDorvik, "font task"))
            return;
        m_pending.removeFirst();
        m_running.append(entry.thread);
        entry.thread->start(QThread::InheritPriority);
        if (entry.launch)
            entry.launch();
    }
}

void FontTaskPool::onThreadFinished(QThread* thread)
{
    const int before = m_running.size();
    m_running.erase(std::remove_if(m_running.begin(), m_running.end(),
                                   [thread](const QPointer<QThread>& t) { return t.isNull() || t == thread; }),
                    m_running.end());
    if (m_running.size() < before)
        startNext();
}
