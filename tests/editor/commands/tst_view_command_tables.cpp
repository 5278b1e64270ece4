// The dash patterns, the merge-undo labels and the keep-on-screen shift of
// the design window's pop-up menu.

#include "TestSupport.h"

#include "ViewCommandTables.h"

class TestViewCommandTables : public QObject {
    Q_OBJECT

private slots:
    void dashPatternsByIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("solid") << 0 << QString();
        QTest::newRow("1") << 1 << "18 8 10 10";
        QTest::newRow("3") << 3 << "12 5 5 5 8 8";
        QTest::newRow("4") << 4 << "12 5 5 5 5 5 8 8";
        QTest::newRow("7") << 7 << "18 6 14 14";
        QTest::newRow("10") << 10 << "10 12";
        QTest::newRow("13") << 13 << "2 3";
        QTest::newRow("14") << 14 << "1 2";
        QTest::newRow("past the table") << 15 << QString();
        QTest::newRow("negative") << -1 << QString();
    }

    void dashPatternsByIndex()
    {
        QFETCH(int, index);
        QFETCH(QString, pattern);
        QCOMPARE(viewcmd::dashPattern(index), pattern);
        QVERIFY(!viewcmd::dashPattern(index).isNull() || pattern.isEmpty());
    }

    void mergeUndoLabels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("unify") << 2 << "cut_UndoUnification"
                               << "merge_undo_unified";
        QTest::newRow("subtract") << 3 << "cut_UndoSub"
                                  << "merge_undo_sub";
        QTest::newRow("intersect") << 4 << "cut_UndoIntersect"
                                   << "merge_undo_intersect";
        QTest::newRow("difference") << 5 << "cut_UndoDifferrnce"
                                    << "merge_undo_difference";
        for (int other : {-1, 0, 1, 6})
            QTest::newRow(qPrintable(QStringLiteral("other %1").arg(other))) << other << "cut_UndoMultiple"
                                                                             << "merge_undo_other";
    }

    void mergeUndoLabels()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const viewcmd::MergeUndoLabel label = viewcmd::mergeUndoLabel(type);
        QCOMPARE(QString::fromLatin1(label.textKey), key);
        QCOMPARE(label.value, value);
    }

    void menuIsKeptOnScreen_data()
    {
        QTest::addColumn<QRect>("menu");
        QTest::addColumn<QPoint>("shift");
        // Screen (0,0)-(1919,1049); the entry the menu opens beside is 120 wide.
        QTest::newRow("inside") << QRect(500, 300, 200, 250) << QPoint(0, 0);
        QTest::newRow("beyond the right edge flips left") << QRect(1800, 300, 200, 250) << QPoint(-320, 0);
        QTest::newRow("right edge exactly on the screen") << QRect(1720, 300, 200, 250) << QPoint(0, 0);
        QTest::newRow("below the bottom is lifted") << QRect(500, 900, 200, 250) << QPoint(0, -100);
        QTest::newRow("above the top is lowered") << QRect(500, -30, 200, 250) << QPoint(0, 30);
        QTest::newRow("left of the screen") << QRect(-40, 300, 200, 250) << QPoint(40, 0);
        QTest::newRow("corner") << QRect(1800, 1000, 200, 250) << QPoint(-320, -200);
    }

    void menuIsKeptOnScreen()
    {
        QFETCH(QRect, menu);
        QFETCH(QPoint, shift);
        QCOMPARE(viewcmd::keepOnScreenShift(menu, QRect(0, 0, 1920, 1050), 120), shift);
    }
};

DORVIK_TEST_MAIN(TestViewCommandTables)
#include "tst_view_command_tables.moc"
