#pragma once
// For the tests of owners that go away while their workers are at work.

#include "TestSupport.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

// How long an owner may hold the GUI thread while it lets go of busy
// workers (closing a window, asking again): well above what letting go
// costs, far below any wait for a worker.
constexpr qint64 kGuiHoldLimitMs = 100;

// An event-loop probe: runs `act` on the GUI thread and returns how long,
// in ms, from its start the GUI thread was kept from its event loop: until
// a zero-time timer started with `act` has fired (after the events `act`
// left behind, and those posted before it, were handled).
inline qint64 guiHeldMs(const std::function<void()>& act)
{
    QElapsedTimer clock;
    qint64 held = -1;
    QObject context;
    clock.start();
    QTimer::singleShot(0, &context, [&] { held = clock.elapsed(); });
    act();
    if (!waitUntil([&held] { return held >= 0; }))
        return clock.elapsed();
    return held;
}

// Holds every thread busy (ThreadHold), runs `end` (which lets the owner go
// or end its workers) and tells what went wrong, empty when nothing did: the
// GUI thread must come back without waiting for the busy workers (held less
// than kGuiHoldLimitMs, measured by guiHeldMs), their
// threads must still run (a running thread destroyed with its owner ends the
// program), and each must delete itself once its step is over.
inline QString endWhileBusy(const QList<QThread*>& threads, const std::function<void()>& end)
{
    QList<QPointer<QThread>> guarded;
    std::vector<std::unique_ptr<ThreadHold>> holds;
    for (QThread* thread : threads) {
        guarded << thread;
        holds.push_back(std::make_unique<ThreadHold>(thread));
    }
    for (const auto& hold : holds) {
        if (!hold->held())
            return QStringLiteral("a worker could not be held busy");
    }
    const auto releaseAll = [&holds] {
        for (const auto& hold : holds)
            hold->release();
    };
    {
        StuckGuiRescue rescue(releaseAll);
        const qint64 held = guiHeldMs(end);
        if (!rescue.back())
            return QStringLiteral("the GUI thread waited for a busy worker");
        if (held >= kGuiHoldLimitMs)
            return QStringLiteral("the GUI thread was held %1 ms").arg(held);
    }
    for (const QPointer<QThread>& thread : guarded) {
        if (!thread || !thread->isRunning())
            return QStringLiteral("a busy worker's thread was destroyed or ended");
    }
    releaseAll();
    const bool gone = waitUntil([&guarded] {
        for (const QPointer<QThread>& thread : guarded) {
            if (thread)
                return false;
        }
        return true;
    });
    return gone ? QString() : QStringLiteral("a thread let go did not delete itself");
}

}  // namespace testsupport
