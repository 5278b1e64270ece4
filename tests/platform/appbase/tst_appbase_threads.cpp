#include "BusyWorkers.h"
#include "TestSupport.h"

#include "BackgroundPool.h"
#include "JxConfigManager.h"
#include "TurnQueue.h"
#include "WorkerThreadEnd.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace {

Q_LOGGING_CATEGORY(lcThreadOwner, "dorvik.threadowner")

// A thread with a worker, wired the way the program's owners wire theirs:
// the worker goes with the thread's end.
struct Worker {
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    QPointer<QThread> thread;
    QPointer<QObject> worker;

    Worker()
    {
        thread = new QThread(owner.get());
        worker = new QObject;
        worker->moveToThread(thread);
        QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
        thread->start();
    }
};

// The warnings of the process-end wait, with their categories.
struct Warnings {
    static QStringList& lines()
    {
        static QStringList list;
        return list;
    }
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtWarningMsg)
            lines() << QString::fromLatin1(context.category) + QStringLiteral(": ") + text;
    }
    QtMessageHandler previous = qInstallMessageHandler(handler);
    Warnings() { lines().clear(); }
    ~Warnings() { qInstallMessageHandler(previous); }
};

}  // namespace

// Letting worker threads go without waiting for them, and the one bounded
// wait at the program's end.
class TestAppbaseThreads : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Jxen::setProgramEnded(false); }

    void noThreadIsNothingToLetGo() { Jxen::releaseWorkerThread(nullptr, lcThreadOwner, "no worker"); }

    void idleThreadLetGoDeletesItself()
    {
        Worker w;
        Jxen::releaseWorkerThread(w.thread, lcThreadOwner, "idle worker");
        QVERIFY(!w.thread || !w.thread->parent());
        w.owner.reset();
        QTRY_VERIFY(!w.thread);
        QTRY_VERIFY(!w.worker);
    }

    // A thread never started never finishes: it goes at once.
    void threadNeverStartedGoesAtOnce()
    {
        QPointer<QThread> thread = new QThread;
        Jxen::releaseWorkerThread(thread, lcThreadOwner, "unstarted worker");
        QTRY_VERIFY(!thread);
    }

    // The owner goes while the step is in hand: the GUI thread does not
    // wait, the running thread is not deleted with the owner (that would
    // end the program), and it deletes itself once the step is over.
    void busyThreadIsLetGoWithoutWaiting()
    {
        Worker w;
        const QString fault = testsupport::endWhileBusy({w.thread}, [&w] {
            Jxen::releaseWorkerThread(w.thread, lcThreadOwner, "busy worker");
            w.owner.reset();
        });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QTRY_VERIFY(!w.worker);
    }

    // An owner's record of its threads: one that is gone leaves it; those
    // still busy when the owner goes are let go together.
    void recordLetsGoOfWhatIsStillThere()
    {
        Worker first;
        Worker second;
        Worker gone;
        auto record = std::make_unique<Jxen::WorkerThreads>(lcThreadOwner, "recorded worker");
        for (Worker* w : {&first, &second, &gone})
            QVERIFY(record->add(w->thread));
        QVERIFY(record->add(first.thread));
        QCOMPARE(record->threads().size(), 3);
        Jxen::WorkerThreads::finish(gone.thread);
        QVERIFY(gone.thread->wait(testsupport::kDefaultWaitMs));
        gone.owner.reset();
        QVERIFY(!gone.thread);
        QCOMPARE(record->threads().size(), 2);

        const QString fault = testsupport::endWhileBusy({first.thread, second.thread}, [&] {
            record.reset();
            first.owner.reset();
            second.owner.reset();
        });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // At the program's end the threads let go get one bound together; one
    // still busy after it is reported under its owner's category and stays
    // running (never destroyed while it runs), and a later end waits for it
    // again.
    void programEndWaitsWithinTheBound()
    {
        Worker w;
        testsupport::ThreadHold hold(w.thread);
        QVERIFY(hold.held());
        Jxen::releaseWorkerThread(w.thread, lcThreadOwner, "held worker");
        w.owner.reset();
        QCOMPARE(Jxen::releasedWorkerThreadsRunning(), 1);
        {
            Warnings warnings;
            QVERIFY(!Jxen::waitForReleasedWorkerThreads(0));
            QCOMPARE(
                Warnings::lines(),
                QStringList{"dorvik.threadowner: held worker did not end within the bound of the program's end (0 ms "
                            "of it left at its wait); it is left running"});
        }
        QVERIFY(w.thread && w.thread->isRunning());
        QCOMPARE(Jxen::releasedWorkerThreadsRunning(), 1);
        hold.release();
        QVERIFY(Jxen::waitForReleasedWorkerThreads(testsupport::kDefaultWaitMs));
        QCOMPARE(Jxen::releasedWorkerThreadsRunning(), 0);
        QTRY_VERIFY(!w.thread);
    }

    // Owners the program keeps to its end (its main window and the pages in
    // it) never let go of their threads themselves: the end asks those
    // threads to stop, whether kept in an owner's record or named alone,
    // and its bounded wait covers them. The owners are still there
    // afterwards, without the threads (which they no longer parent).
    void programEndStopsTheThreadsOfOwnersStillThere()
    {
        Worker recorded;
        Worker named;
        Jxen::WorkerThreads record(lcThreadOwner, "recorded worker");
        QVERIFY(record.add(recorded.thread));
        QVERIFY(Jxen::endWithProgram(named.thread, lcThreadOwner, "named worker"));
        // Each step goes on until its thread is asked to end (or the test
        // gives up, so that a failure does not hang it).
        QSemaphore begun;
        QSemaphore giveUp;
        for (Worker* w : {&recorded, &named}) {
            QMetaObject::invokeMethod(w->worker, [&begun, &giveUp] {
                begun.release();
                while (!QThread::currentThread()->isInterruptionRequested() && !giveUp.tryAcquire(1, 5)) {
                }
            });
        }
        QVERIFY(begun.tryAcquire(2, testsupport::kDefaultWaitMs));
        const bool ended = Jxen::waitForReleasedWorkerThreads(testsupport::kDefaultWaitMs);
        const bool stopped =
            (!recorded.thread || recorded.thread->isFinished()) && (!named.thread || named.thread->isFinished());
        giveUp.release(2);
        QVERIFY(ended);
        QVERIFY(stopped);
        QTRY_VERIFY(!recorded.thread && !named.thread);
        QTRY_VERIFY(!recorded.worker && !named.worker);
        QVERIFY(record.threads().isEmpty());
        QCOMPARE(Jxen::releasedWorkerThreadsRunning(), 0);
    }

    // From the program's end on no owner starts a thread: naming one to the
    // end, alone or in an owner's record, answers false and keeps nothing,
    // so that the owner deletes it instead of starting it; one an owner
    // started already is let go, and the end's wait covers it.
    void nothingIsNamedOnceTheEndHasBegun()
    {
        Worker running;
        Jxen::setProgramEnded();
        Jxen::WorkerThreads record(lcThreadOwner, "recorded worker");
        auto unstarted = std::make_unique<QThread>();
        QVERIFY(!record.add(unstarted.get()));
        QVERIFY(!Jxen::endWithProgram(unstarted.get(), lcThreadOwner, "named worker"));
        QVERIFY(record.threads().isEmpty());
        QVERIFY(!unstarted->isRunning());
        unstarted.reset();

        QVERIFY(!record.add(running.thread));
        QVERIFY(record.threads().isEmpty());
        QVERIFY(!running.thread->parent());
        QVERIFY(Jxen::waitForReleasedWorkerThreads(testsupport::kDefaultWaitMs));
        QTRY_VERIFY(!running.thread);
        QTRY_VERIFY(!running.worker);
    }

    void programEndBoundIsOneSetting()
    {
        Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
        config->remove(QStringLiteral("app/workerStopBoundMs"));
        QCOMPARE(Jxen::workerStopBoundMs(), ulong(Jxen::kDefaultWorkerStopBoundMs));
        config->setValue(QStringLiteral("app/workerStopBoundMs"), 1234);
        QCOMPARE(Jxen::workerStopBoundMs(), 1234ul);
        config->setValue(QStringLiteral("app/workerStopBoundMs"), -5);
        QCOMPARE(Jxen::workerStopBoundMs(), 0ul);
        config->remove(QStringLiteral("app/workerStopBoundMs"));
    }
    // Two parts each split their work into pieces that queue the next one:
    // the pieces run in the order queued, one a turn, and a 1 ms timer
    // (what stands for input and paints here) gets its turn between any two
    // of them, whoever queued them.
    void queuedPiecesTakeTurnsWithTheLoopBetween()
    {
        Jxen::TurnQueue turns;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        ticker.setInterval(1);
        int ticks = 0;
        connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
        ticker.start();

        QStringList ran;
        QList<int> ticksAt;
        QObject a, b;
        std::function<void(QObject*, QString, int)> piece = [&](QObject* owner, QString name, int left) {
            turns.queue(owner, [&, owner, name, left] {
                ran << name + QString::number(left);
                ticksAt << ticks;
                if (left > 1)
                    piece(owner, name, left - 1);
            });
        };
        piece(&a, QStringLiteral("a"), 3);
        piece(&b, QStringLiteral("b"), 3);
        QCOMPARE(turns.waiting(), 2);
        QTRY_COMPARE(ran.size(), 6);
        QCOMPARE(ran, (QStringList{"a3", "b3", "a2", "b2", "a1", "b1"}));
        for (int i = 1; i < ticksAt.size(); ++i)
            QVERIFY2(ticksAt[i] > ticksAt[i - 1], qPrintable(ran[i]));
        QCOMPARE(turns.waiting(), 0);
    }

    // A piece whose owner is gone by its turn is dropped; the others run.
    void pieceOfAGoneOwnerIsDropped()
    {
        Jxen::TurnQueue turns;
        QStringList ran;
        auto gone = std::make_unique<QObject>();
        QObject kept;
        turns.queue(gone.get(), [&] { ran << QStringLiteral("gone"); });
        turns.queue(&kept, [&] { ran << QStringLiteral("kept"); });
        gone.reset();
        QTRY_COMPARE(ran, QStringList{QStringLiteral("kept")});
        QCOMPARE(turns.waiting(), 0);
    }

    // The background pool's tasks run below the GUI thread's priority; the
    // GUI thread and Qt's global pool (work the user waits for) keep theirs.
    void backgroundWorkRunsBelowTheGuiThread()
    {
        const int gui = Jxen::threadNiceness();
        QVERIFY(gui < Jxen::kBackgroundNiceness);
        QFuture<int> background = Jxen::runInBackground([] { return Jxen::threadNiceness(); });
        QFuture<int> global = QtConcurrent::run(QThreadPool::globalInstance(), [] { return Jxen::threadNiceness(); });
        QCOMPARE(background.result(), Jxen::kBackgroundNiceness);
        QCOMPARE(global.result(), gui);
        QCOMPARE(Jxen::threadNiceness(), gui);
        // A later task on the same pool finds its thread lowered still.
        QCOMPARE(Jxen::runInBackground([] { return Jxen::threadNiceness(); }).result(), Jxen::kBackgroundNiceness);
    }
};

DORVIK_TEST_CORE_MAIN(TestAppbaseThreads)
#include "tst_appbase_threads.moc"
