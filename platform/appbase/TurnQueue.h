#pragma once
// Pieces of GUI-thread work that take turns: each runs alone in a turn of
// the event loop (a timer's), so that between two pieces, whoever queued
// them, the loop delivers input, paints and the other timers. Two parts of
// a window that each split their work into pieces on timers of their own
// would otherwise often have a piece of each due at once and run them in
// one stretch. A job split into pieces queues its next piece at the end of
// each.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <utility>

namespace Jxen {

class TurnQueue : public QObject {
public:
    // The queue of the GUI thread (made on first use, there).
    static TurnQueue& gui();

    explicit TurnQueue(QObject* parent = nullptr);

    // Queues `piece` behind the pieces waiting; it is dropped when `owner`
    // is gone by its turn.
    void queue(QObject* owner, std::function<void()> piece);
    int waiting() const { return int(m_pieces.size()); }

private:
    void takeTurn();

    QTimer m_timer;
    std::deque<std::pair<QPointer<QObject>, std::function<void()>>> m_pieces;
};

}  // namespace Jxen
