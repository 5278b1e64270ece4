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
    if (--m_link->m_depth == 0) {
        m_link->m_holder.store(nullptr);
        m_link->m_gate.unlock();
    }
}

bool DocumentLink::isCut() const
{
    QMutexLocker lock(&m_gate);
    return m_document == nullptr;
}
