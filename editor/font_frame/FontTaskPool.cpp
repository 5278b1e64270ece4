#include "FontTaskPool.h"

#include "WorkerThreadEnd.h"

namespace {
// Bound of the wait for a task's thread to leave its event loop.
constexpr unsigned long kFinishWaitMs = 10000;
}  // namespace

FontTaskPool::FontTaskPool(int maxRunning, QObject* parent) : QObject(parent), m_maxRunning(qMax(1, maxRunning)) {}

FontTaskPool::~FontTaskPool()
{
    dropPending();
    for (QThread* thread : m_running) {
        disconnect(thread, nullptr, this, nullptr);
        finish(thread);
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
    // A task still busy after the bound is let go: its thread ends on its
    // own and deletes itself (and the task).
    if (thread && thread->isRunning())
        Jxen::endWorkerThread(thread, kFinishWaitMs, "font task");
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
        const Entry entry = m_pending.takeFirst();
        if (!entry.thread)
            continue;
        m_running.append(entry.thread);
        entry.thread->start(QThread::InheritPriority);
        if (entry.launch)
            entry.launch();
    }
}

void FontTaskPool::onThreadFinished(QThread* thread)
{
    if (m_running.removeAll(thread) > 0)
        startNext();
}
