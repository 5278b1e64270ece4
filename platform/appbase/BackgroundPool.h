#pragma once
// The pool of work done while the user goes on and waits for none of it
// (layer thumbnails): its threads run below the GUI thread's priority. On
// a machine whose cores are all taken, a pool thread sharing the GUI
// thread's core would otherwise take half of it (and one woken for a new
// task takes the core at once), and the window would answer half as fast.
// Work the user waits for (an offset, a restored canvas) stays on Qt's
// global pool, at the program's own priority.

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace Jxen {

// The niceness background work runs at (Linux's per-thread priority, 0 to
// 19: the higher, the smaller its share of a contended core; the GUI thread
// stays at 0). A thread cannot be raised again once lowered.
constexpr int kBackgroundNiceness = 10;

// The process-wide background pool (Qt's global pool's size).
QThreadPool* backgroundPool();

// Lowers the calling thread to the background priority for the rest of its
// life; a thread already as low stays; nothing where the system has no
// per-thread priority. Each task of the background pool calls it first.
void lowerToBackgroundPriority();

// The calling thread's niceness (0 where the system has none).
int threadNiceness();

// Runs `work` on the background pool, at the background priority.
template <typename Work>
auto runInBackground(Work work) -> QFuture<decltype(work())>
{
    return QtConcurrent::run(backgroundPool(), [work = std::move(work)]() mutable {
        lowerToBackgroundPriority();
        return work();
    });
}

}  // namespace Jxen
