// The bounded pool of font tasks: a few tasks run at a time, the others wait
// in order and start exactly once when a running one ends; tasks not started
// yet can be dropped; the pool going never waits for a busy task; nothing
// starts once the program's end has begun.

#include "BusyWorkers.h"
#include "TestSupport.h"

#include "FontTaskPool.h"
#include "WorkerThreadEnd.h"

#include <QPointer>

class TestFontTaskPool : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Jxen::setProgramEnded(false); }

    void runsAFewAtATimeAndEachOnce()
    {
        FontTaskPool pool(2);
        QList<QThread*> threads;
        QList<QPointer<QObject>> tasks;
        QStringList launched;
        for (int i = 0; i < 5; ++i) {
            auto* task = new QObject;
            tasks.append(task);
            threads.append(pool.submit(task, [&launched, i] { launched.append(QString::number(i)); }));
        }
        QCOMPARE(launched, (QStringList{"0", "1"}));
        QCOMPARE(pool.runningCount(), 2);
        QCOMPARE(pool.pendingCount(), 3);
        QVERIFY(threads.at(0)->isRunning());
        QVERIFY(!threads.at(2)->isRunning());
        QCOMPARE(tasks.at(0)->thread(), threads.at(0));

        FontTaskPool::finish(threads.at(1));
        QTRY_COMPARE(launched, (QStringList{"0", "1", "2"}));
        QTRY_VERIFY(tasks.at(1).isNull());  // released with its thread
        FontTaskPool::finish(threads.at(0));
        FontTaskPool::finish(threads.at(2));
        QTRY_COMPARE(launched, (QStringList{"0", "1", "2", "3", "4"}));
        FontTaskPool::finish(threads.at(3));
        FontTaskPool::finish(threads.at(4));
        QTRY_COMPARE(pool.runningCount(), 0);
        QTRY_VERIFY(tasks.at(4).isNull());
        QCOMPARE(launched.size(), 5);
    }

    void droppedTasksNeverStart()
    {
        FontTaskPool pool(1);
        QStringList launched;
        QThread* first = pool.submit(
            new QObject, [&launched] { launched << "first"; }, 1);
        QPointer<QObject> olderLoad = new QObject;
        pool.submit(
            olderLoad, [&launched] { launched << "older"; }, 1);
        QPointer<QObject> untagged = new QObject;
        QThread* kept = pool.submit(untagged, [&launched] { launched << "untagged"; });
        QPointer<QObject> currentLoad = new QObject;
        QThread* current = pool.submit(
            currentLoad, [&launched] { launched << "current"; }, 2);
        pool.dropPendingBefore(2);
        QVERIFY(olderLoad.isNull());
        QVERIFY(!untagged.isNull());
        QVERIFY(!currentLoad.isNull());
        QCOMPARE(pool.pendingCount(), 2);

        FontTaskPool::finish(first);
        QTRY_COMPARE(launched, (QStringList{"first", "untagged"}));
        FontTaskPool::finish(kept);
        QTRY_COMPARE(launched, (QStringList{"first", "untagged", "current"}));
        FontTaskPool::finish(current);
        QTRY_COMPARE(pool.runningCount(), 0);

        QPointer<QObject> last = new QObject;
        QThread* busy = pool.submit(new QObject, {});
        pool.submit(last, [&launched] { launched << "last"; });
        pool.dropPending();
        QVERIFY(last.isNull());
        FontTaskPool::finish(busy);
        QTRY_COMPARE(pool.runningCount(), 0);
        QCOMPARE(launched.size(), 3);
    }

    // The pool goes while two of its tasks are busy (a font being read,
    // say) and one waits: the GUI thread does not wait for the busy ones,
    // which end on their own, and the waiting one never starts.
    void goingWhileTasksRun()
    {
        auto pool = std::make_unique<FontTaskPool>(2);
        QStringList launched;
        QList<QThread*> running;
        for (int i = 0; i < 2; ++i)
            running << pool->submit(new QObject, [&launched, i] { launched << QString::number(i); });
        QPointer<QObject> waiting = new QObject;
        pool->submit(waiting, [&launched] { launched << "waiting"; });
        const QString fault = testsupport::endWhileBusy(running, [&pool] { pool.reset(); });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(waiting.isNull());
        QCOMPARE(launched, (QStringList{"0", "1"}));
    }

    // The program's end has begun while one task runs and one waits: the
    // running one ending frees its place, but neither the waiting task nor
    // one submitted now starts a thread; both go with the pool, unrun.
    void nothingStartsAfterTheProgramsEnd()
    {
        auto pool = std::make_unique<FontTaskPool>(1);
        QStringList launched;
        QPointer<QThread> running = pool->submit(new QObject, [&launched] { launched << "running"; });
        QPointer<QObject> waiting = new QObject;
        QPointer<QThread> waitingThread = pool->submit(waiting, [&launched] { launched << "waiting"; });
        Jxen::setProgramEnded();
        FontTaskPool::finish(running);
        QTRY_VERIFY(running.isNull());
        QTRY_COMPARE(pool->runningCount(), 0);
        QPointer<QObject> late = new QObject;
        QPointer<QThread> lateThread = pool->submit(late, [&launched] { launched << "late"; });
        QCOMPARE(launched, (QStringList{"running"}));
        QCOMPARE(pool->pendingCount(), 2);
        QVERIFY(!waitingThread->isRunning() && !waitingThread->isFinished());
        QVERIFY(!lateThread->isRunning() && !lateThread->isFinished());
        pool.reset();
        QVERIFY(waiting.isNull() && late.isNull());
        QVERIFY(waitingThread.isNull() && lateThread.isNull());
        QCOMPARE(launched, (QStringList{"running"}));
    }
};

DORVIK_TEST_CORE_MAIN(TestFontTaskPool)
#include "tst_font_task_pool.moc"
