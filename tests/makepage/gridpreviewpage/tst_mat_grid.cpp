// The grid of mat thumbnails: selection, live reorder while dragging,
// renumbering on drop, moves by the page and the auto-scroll bands.

#include "TestSupport.h"

#include "GridPreviewPage.h"
#include "JxFlowLayout.h"
#include "PlatePushButton.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace {

STRUCT_BASE_PLATE_DATA generalMat()
{
    STRUCT_BASE_PLATE_DATA p;
    p.type = QStringLiteral("General");
    p.width = 10;
    p.height = 10;
    return p;
}

void fill(GridPreviewPage& grid, int count)
{
    for (int i = 1; i <= count; ++i)
        grid.addPlate(i, generalMat(), STRUCT_ADAPTER_SIZES_DATA(), STRUCT_PAPER_DATA(), {},
                      QStringLiteral("GeneralBasePlate"), false);
}

QList<int> indexes(const GridPreviewPage& grid)
{
    QList<int> list;
    for (PlatePushButton* b : grid.orderedButtons())
        list << b->getIndex();
    return list;
}

}  // namespace

class TestMatGrid : public QObject {
    Q_OBJECT

private slots:
    void thumbnailsAreStyledDropTargets()
    {
        GridPreviewPage grid;
        fill(grid, 2);
        QCOMPARE(grid.flowLayout()->contentsMargins(), QMargins(40, 40, 40, 40));
        QCOMPARE(grid.flowLayout()->horizontalSpacing(), 16);
        QCOMPARE(grid.flowLayout()->verticalSpacing(), 16);
        QCOMPARE(grid.scrollTimer()->interval(), 50);
        PlatePushButton* b = grid.plateButton(2);
        QCOMPARE(b->objectName(), QStringLiteral("MAKE_PLATE_PB_FIRST"));
        QVERIFY(b->acceptDrops());
        QCOMPARE(b->getIndex(), 2);
        // A second thumbnail under an index already present: both stay, the map takes the newer.
        grid.addPlate(2, generalMat(), {}, {}, {}, QString(), false);
        QCOMPARE(grid.flowLayout()->count(), 3);
        QVERIFY(grid.plateButton(2) != b);
    }

    void clickSignalsBeforeTheChecksAreSet()
    {
        GridPreviewPage grid;
        fill(grid, 3);
        grid.setCurIndex(1);
        QVERIFY(grid.plateButton(1)->isChecked());
        QList<bool> firstCheckedAtSignal;
        connect(&grid, &GridPreviewPage::sig_selectIndex, this,
                [&](int) { firstCheckedAtSignal << grid.plateButton(1)->isChecked(); });
        QSignalSpy selected(&grid, &GridPreviewPage::sig_selectIndex);
        grid.plateButton(3)->click();
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().first().toInt(), 3);
        QCOMPARE(firstCheckedAtSignal, QList<bool>{true});
        QVERIFY(!grid.plateButton(1)->isChecked());
        QVERIFY(grid.plateButton(3)->isChecked());
        // A second click would toggle it off; the grid checks it again.
        grid.plateButton(3)->click();
        QVERIFY(grid.plateButton(3)->isChecked());
        grid.clearPlatePbSelect();
        QVERIFY(!grid.plateButton(3)->isChecked());
    }

    void dragReordersLiveAndDropRenumbers()
    {
        GridPreviewPage grid;
        fill(grid, 4);
        PlatePushButton* first = grid.plateButton(1);
        grid.setCurIndex(4);
        PlatePushButton* checked = grid.plateButton(4);
        QSignalSpy moved(&grid, &GridPreviewPage::sig_dragMove);

        // Over itself: order kept, its own place recorded.
        grid.slot_dragMove(1, 1, true);
        QCOMPARE(indexes(grid), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(grid.lastDropPosition(), 0);

        // Thumbnail 1 dragged over thumbnail 3 through a real drag-move event.
        QMimeData data;
        data.setData(PlatePushButton::kDragFormat, PlatePushButton::kDragFormat.toLatin1());
        data.setData(QStringLiteral("index"), "1");
        QSignalSpy passing(grid.plateButton(3), &PlatePushButton::sig_curIndex);
        QDragMoveEvent over(QPoint(20, 20), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        static_cast<QObject*>(grid.plateButton(3))->event(&over);  // the application only delivers platform drags
        QCOMPARE(passing.count(), 1);
        QCOMPARE(indexes(grid), (QList<int>{2, 3, 1, 4}));
        QCOMPARE(grid.lastDropPosition(), 2);
        // Unknown indexes change nothing.
        grid.slot_dragMove(9, 1, true);
        QCOMPARE(grid.lastDropPosition(), 2);
        QCOMPARE(moved.count(), 0);

        QDropEvent drop(QPointF(20, 20), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        static_cast<QObject*>(grid.plateButton(3))->event(&drop);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.first().at(0).toInt(), 2);
        QCOMPARE(moved.first().at(1).toInt(), 1);
        QCOMPARE(indexes(grid), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(grid.plateButton(3), first);
        QCOMPARE(grid.plateButton(4), checked);
        QVERIFY(checked->isChecked());
        QCOMPARE(grid.lastDropPosition(), -1);
        QVERIFY(!grid.scrollTimer()->isActive());

        // A drop without a drag move since reports -1.
        grid.slot_dropOver(2);
        QCOMPARE(moved.last().at(0).toInt(), -1);
    }

    void pageMovesAThumbnail()
    {
        GridPreviewPage grid;
        fill(grid, 3);
        PlatePushButton* moved = grid.plateButton(1);
        moved->showDragOverlay();
        grid.updateDropGridPlate(1, -1);  // only ends the drag look
        QVERIFY(moved->dragOverlay()->isHidden());
        QCOMPARE(grid.orderedButtons().first(), moved);

        moved->showDragOverlay();
        grid.updateDropGridPlate(1, 2);
        QVERIFY(moved->dragOverlay()->isHidden());
        QCOMPARE(grid.orderedButtons().last(), moved);
        QCOMPARE(indexes(grid), (QList<int>{1, 2, 3}));
        QCOMPARE(grid.plateButton(3), moved);
        grid.updateDropGridPlate(7, 0);  // unknown: nothing
        QCOMPARE(grid.plateButton(3), moved);

        grid.plateButton(2)->showDragOverlay();
        grid.overDrag();
        QVERIFY(grid.plateButton(2)->dragOverlay()->isHidden());
    }

    void autoScrollBands_data()
    {
        QTest::addColumn<int>("fromBottom");  // -1: measured from the top
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("running");
        QTest::newRow("top band y 61") << -1 << 61 << 0 << true;
        QTest::newRow("y 62 still") << -1 << 62 << 1 << false;
        QTest::newRow("h - 62 still") << 62 << 0 << 1 << false;
        QTest::newRow("h - 61 down") << 61 << 0 << 2 << true;
    }
    void autoScrollBands()
    {
        QFETCH(int, fromBottom);
        QFETCH(int, y);
        QFETCH(int, mode);
        QFETCH(bool, running);
        GridPreviewPage grid;
        grid.resize(400, 500);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const int h = grid.scrollArea()->height();
        grid.updateScrollMode(fromBottom < 0 ? y : h - fromBottom);
        QCOMPARE(grid.scrollMode(), mode);
        QCOMPARE(grid.scrollTimer()->isActive(), running);
    }

    void ticksScrollOneStepAndStopAtTheEnds()
    {
        GridPreviewPage grid;
        grid.resize(400, 300);
        fill(grid, 12);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QScrollBar* bar = grid.scrollArea()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        bar->setSingleStep(20);
        grid.updateScrollMode(grid.scrollArea()->height());  // bottom band
        grid.scrollTimer()->stop();                          // ticks by hand
        grid.scrollDown();
        QCOMPARE(bar->value(), 20);
        bar->setValue(bar->maximum());
        grid.scrollTimer()->start();
        grid.scrollDown();
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(!grid.scrollTimer()->isActive());

        grid.updateScrollMode(0);  // top band
        QVERIFY(grid.scrollTimer()->isActive());
        grid.scrollDown();
        QCOMPARE(bar->value(), bar->maximum() - 20);
        bar->setValue(0);
        grid.scrollDown();
        QVERIFY(!grid.scrollTimer()->isActive());
        QCOMPARE(bar->value(), 0);
    }

    void clearingRemovesEveryThumbnail()
    {
        GridPreviewPage grid;
        fill(grid, 3);
        QPointer<PlatePushButton> b = grid.plateButton(2);
        grid.updateData(2, {{5, ELEMENT_INFO()}});
        QCOMPARE(b->elements().size(), 1);
        grid.updateData(8, {});  // unknown index: ignored
        grid.clearPlatePb();
        QCOMPARE(grid.flowLayout()->count(), 0);
        QVERIFY(grid.plateButtons().isEmpty());
        QTRY_VERIFY(b.isNull());
    }
};

DORVIK_TEST_MAIN(TestMatGrid)
#include "tst_mat_grid.moc"
