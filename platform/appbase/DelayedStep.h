#pragma once
// A delayed step that a test can take over: code that runs something a
// moment later (a delayed close, a query after a page change) keeps a
// scheduler beside its delay. Unset, a Qt timer runs the step; a test sets one
// that keeps the steps and runs them when it chooses, so that it decides by
// what happened instead of by the clock.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <utility>

namespace Jxen {

using DelayScheduler = std::function<void(int delayMs, std::function<void()> step)>;

// Runs `step` once `delayMs` have passed, unless `context` (when given) has
// gone by then: through `scheduler` when one is set, else through a Qt timer.
inline void runAfter(const DelayScheduler& scheduler, int delayMs, QObject* context, std::function<void()> step)
{
    if (!scheduler) {
        QTimer::singleShot(delayMs, context, std::move(step));
        return;
    }
    scheduler(delayMs, [bound = context != nullptr, context = QPointer<QObject>(context), step = std::move(step)] {
        if (!bound || context)
            step();
    });
}

}  // namespace Jxen
