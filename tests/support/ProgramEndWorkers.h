#pragma once
// For the tests of owners whose threads may still run when the program ends.

#include "TestSupport.h"
#include "WorkerThreadEnd.h"

#include <QPointer>
#include <QString>
#include <QThread>

namespace testsupport {

// The program's end while an owner's thread runs a step (held busy): tells
// what went wrong, empty when nothing did. The end must let the thread go
// (its step asked to stop, as Jxen::releaseWorkerThread does) without
// waiting, and its wait, within the end's bound, must see the thread end,
// which then deletes itself. Leaves the end flag set (the caller's cleanup
// clears it).
inline QString endOfProgramWaitsFor(QThread* thread)
{
    QPointer<QThread> guarded(thread);
    ThreadHold hold(thread);
    if (!hold.held())
        return QStringLiteral("the worker could not be held busy");
    Jxen::setProgramEnded();
    Jxen::releaseWorkerThreadsAtProgramEnd();
    if (!guarded || !guarded->isRunning())
        return QStringLiteral("the busy worker's thread was destroyed or ended");
    if (!guarded->isInterruptionRequested())
        return QStringLiteral("the program's end did not let the thread go");
    hold.release();
    if (!Jxen::waitForReleasedWorkerThreads(kDefaultWaitMs))
        return QStringLiteral("the program's end did not see the thread end");
    if (guarded && !guarded->isFinished())
        return QStringLiteral("the program's end did not wait for the thread");
    return waitUntil([&guarded] { return guarded.isNull(); })
               ? QString()
               : QStringLiteral("the thread let go did not delete itself");
}

}  // namespace testsupport
