#include "DocumentLink.h"

DocumentLink::Lease::Lease(DocumentLink* link) : m_link(link)
{
    if (m_link)
        take();
}

DocumentLink::Lease::~Lease()
{
    if (m_link)
        give();
}

void DocumentLink::Lease::take()
{
    if (m_link->heldByCurrentThread()) {
        ++m_link->m_depth;
    } else {
        m_link->m_gate.lock();
        m_link->m_holder.store(QThread::currentThreadId());
        m_link->m_depth = 1;
    }
    m_document = m_link->cancelled() ? nullptr : m_link->m_document;
}

void DocumentLink::Lease::give()
{
    if (--m_link->m_depth != 0)
        return;
    m_link->m_holder.store(nullptr);
    m_link->m_gate.unlock();
    std::function<void()> whenFree;
    {
        QMutexLocker guard(&m_link->m_notifyGuard);
        whenFree.swap(m_link->m_whenFree);
    }
    if (whenFree)
        whenFree();
}

bool DocumentLink::cutOrNotify(std::function<void()> whenFree)
{
    cancel();
    // Under the guard, a release that comes after the failed try finds the
    // notice set; one before it leaves the gate free for the try.
    QMutexLocker guard(&m_notifyGuard);
    if (!m_gate.tryLock()) {
        m_whenFree = std::move(whenFree);
        return false;
    }
    m_whenFree = nullptr;
    m_document = nullptr;
    m_gate.unlock();
    return true;
}

bool DocumentLink::isCut() const
{
    QMutexLocker lock(&m_gate);
    return m_document == nullptr;
}
