#include "TurnQueue.h"

#include <QCoreApplication>
#include <QThread>

namespace Jxen {

TurnQueue& TurnQueue::gui()
{
    // Asked for on the GUI thread; goes with the application (a test may
    // make another).
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
    static QPointer<TurnQueue> queue;
    if (!queue)
        queue = new TurnQueue(QCoreApplication::instance());
    return *queue;
}

TurnQueue::TurnQueue(QObject* parent) : QObject(parent), m_timer(this)
{
    // A timer rather than a posted call: posted calls run together with the
    // paints and layouts already posted, in one stretch of the loop, where
    // the timers that are due take their turns between two of these.
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1);
    connect(&m_timer, &QTimer::timeout, this, &TurnQueue::takeTurn);
}

void TurnQueue::queue(QObject* owner, std::function<void()> piece)
{
    m_pieces.emplace_back(QPointer<QObject>(owner), std::move(piece));
    if (!m_timer.isActive())
        m_timer.start();
}

void TurnQueue::takeTurn()
{
    // Pieces whose owner is gone take no turn.
    while (!m_pieces.empty() && !m_pieces.front().first)
        m_pieces.pop_front();
    if (m_pieces.empty())
        return;
    std::function<void()> piece = std::move(m_pieces.front().second);
    m_pieces.pop_front();
    piece();
    // The next piece in a turn of its own, after the timers due meanwhile.
    if (!m_pieces.empty() && !m_timer.isActive())
        m_timer.start();
}

}  // namespace Jxen
