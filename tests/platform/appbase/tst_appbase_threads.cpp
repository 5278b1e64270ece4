#include "TestSupport.h"

#include "WorkerThreadEnd.h"

#include <QPointer>
#include <QSemaphore>
#include <QThread>

#include <memory>
#include <thread>

namespace {

// A worker whose step holds its thread until the test lets it go.
class BlockingWorker : public QObject {
    Q_OBJECT
public:
    QSemaphore started;
    QSemaphore release;

public slots:
    void step()
    {
        started.release();
        release.acquire();
    }
};

// A thread with a worker, wired the way the program's owners wire theirs:
// the worker goes with the thread's end.
struct Worker {
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    QPointer<QThread> thread;
    QPointer<BlockingWorker> worker;

    Worker()
    {
        thread = new QThread(owner.get());
        worker = new BlockingWorker;
        worker->moveToThread(thread);
        QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
        thread->start();
    }

    // Starts the step and waits until the worker is inside it.
    bool busy()
    {
        QMetaObject::invokeMethod(worker, "step", Qt::QueuedConnection);
        return worker->started.tryAcquire(1, testsupport::kDefaultWaitMs);
    }
};

}  // namespace

// Ending a worker thread with a bounded wait.
class TestAppbaseThreads : public QObject {
    Q_OBJECT

private slots:
    void noThreadHasEnded() { QVERIFY(Jxen::endWorkerThread(nullptr, 0, "no worker")); }

    void idleThreadEndsWithinTheBound()
    {
        Worker w;
        QVERIFY(Jxen::endWorkerThread(w.thread, ulong(testsupport::kDefaultWaitMs), "idle worker"));
        QVERIFY(w.thread->isFinished());
        // It stays its owner's, which deletes it.
        QCOMPARE(w.thread->parent(), w.owner.get());
        w.owner.reset();
        QVERIFY(!w.thread);
        QTRY_VERIFY(!w.worker);
    }

    void busyThreadThatEndsInTimeIsWaitedFor()
    {
        Worker w;
        QVERIFY(w.busy());
        // The step ends while the owner waits.
        std::thread releaser([&w] { w.worker->release.release(); });
        const bool ended = Jxen::endWorkerThread(w.thread, ulong(testsupport::kDefaultWaitMs), "worker");
        releaser.join();
        QVERIFY(ended);
        QVERIFY(w.thread->isFinished());
        QCOMPARE(w.thread->parent(), w.owner.get());
    }

    void busyThreadPastTheBoundIsLetGoAndDeletesItself()
    {
        Worker w;
        QVERIFY(w.busy());
        BlockingWorker* worker = w.worker;
        QTest::ignoreMessage(QtWarningMsg, "stuck worker did not end within 0 ms; it is left to end on its own");
        QVERIFY(!Jxen::endWorkerThread(w.thread, 0, "stuck worker"));
        QVERIFY(w.thread);
        QVERIFY(w.thread->isRunning());
        QVERIFY(!w.thread->parent());
        // The owner goes while the step is in hand: the running thread is
        // not deleted with it (that would end the program).
        w.owner.reset();
        QVERIFY(w.thread);
        worker->release.release();
        // Both go once the step is over and the thread has finished.
        QTRY_VERIFY(!w.thread);
        QTRY_VERIFY(!w.worker);
    }

    // An owner's record of its threads: one that is gone leaves it; those
    // still busy when the owner goes are let go together (the GUI thread does
    // not wait for them) and delete themselves once their steps are over.
    void recordLetsGoOfWhatIsStillBusy()
    {
        Worker first;
        Worker second;
        Worker gone;
        QVERIFY(first.busy());
        QVERIFY(second.busy());
        auto record = std::make_unique<Jxen::WorkerThreads>("recorded worker", 0);
        for (Worker* w : {&first, &second, &gone})
            record->add(w->thread);
        record->add(first.thread);
        QCOMPARE(record->threads().size(), 3);
        QVERIFY(Jxen::endWorkerThread(gone.thread, ulong(testsupport::kDefaultWaitMs), "gone worker"));
        gone.owner.reset();
        QVERIFY(!gone.thread);
        QCOMPARE(record->threads().size(), 2);

        for (int i = 0; i < 2; ++i)
            QTest::ignoreMessage(QtWarningMsg, "recorded worker did not end within 0 ms; it is left to end on its own");
        BlockingWorker* firstWorker = first.worker;
        BlockingWorker* secondWorker = second.worker;
        testsupport::StuckGuiRescue rescue([&] {
            firstWorker->release.release();
            secondWorker->release.release();
        });
        record.reset();
        QVERIFY(rescue.back());
        for (Worker* w : {&first, &second}) {
            QVERIFY(w->thread && w->thread->isRunning());
            QVERIFY(!w->thread->parent());
            w->owner.reset();
            QVERIFY(w->thread);
        }
        firstWorker->release.release();
        secondWorker->release.release();
        QTRY_VERIFY(!first.thread && !second.thread);
        QTRY_VERIFY(!first.worker && !second.worker);
    }
};

DORVIK_TEST_CORE_MAIN(TestAppbaseThreads)
#include "tst_appbase_threads.moc"
