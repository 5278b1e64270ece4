// The bounded pool of font tasks: a few tasks run at a time, the others wait
// in order and start exactly once when a running one ends; tasks not started
// yet can be dropped.

#include "TestSupport.h"

#include "FontTaskPool.h"

#include <QPointer>

class TestFontTaskPool : public QObject {
    Q_OBJECT
private slots:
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
        QThread* first = pool.submit(new QObject, [&launched] { launched << "first"; });
        QPointer<QObject> waiting = new QObject;
        pool.submit(waiting, [&launched] { launched << "waiting"; });
        pool.dropPending();
        QVERIFY(waiting.isNull());
        QCOMPARE(pool.pendingCount(), 0);
        FontTaskPool::finish(first);
        QTRY_COMPARE(pool.runningCount(), 0);
        QCOMPARE(launched, QStringList{"first"});
    }
};

DORVIK_TEST_CORE_MAIN(TestFontTaskPool)
#include "tst_font_task_pool.moc"
