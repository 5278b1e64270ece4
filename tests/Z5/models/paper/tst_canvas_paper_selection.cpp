// The selection model (primary item, kinds, highlight-only members, the
// multi-item frame and its angle), the click rules for free items, the right
// click, the questions items ask the paper, and the multi-item drag recorded
// as one undo step, through calls and through the mouse.
#include "TestSupport.h"

#include "CanvasCommand.h"
#include "CanvasCommandStack.h"
#include "PaperFixture.h"

#include <QQuickWindow>
#include <QSignalSpy>

using namespace paperfixture;

class TestCanvasPaperSelection : public QObject {
    Q_OBJECT

private slots:
    void selectingTheSelectedItemEmitsNothing()
    {
        ThreeShapes s;
        s.paper.selectItem(s.a);
        QCOMPARE(s.paper.selectionKind(), int(CanvasSelection::SingleRoot));
        QVERIFY(s.a->isSelected());
        QVERIFY(!s.a->highlightOnly());
        QSignalSpy item(&s.paper, &CanvasPaper::selectedItemChanged);
        QSignalSpy kind(&s.paper, &CanvasPaper::selectionChanged);
        s.paper.selectItem(s.a);
        QCOMPARE(item.count(), 0);
        QCOMPARE(kind.count(), 0);
        s.paper.selectItem(s.b);
        QCOMPARE(item.count(), 1);
        QCOMPARE(kind.count(), 0);
        QVERIFY(!s.a->isSelected());
        QCOMPARE(s.paper.selectedItems(), (QVariantList{QVariant::fromValue<CanvasItem*>(s.b)}));
    }

    void clearingAnEmptySelection()
    {
        ThreeShapes s;
        QSignalSpy item(&s.paper, &CanvasPaper::selectedItemChanged);
        s.paper.clearSelection();
        QCOMPARE(item.count(), 0);
        s.paper.selectItem(nullptr);
        QCOMPARE(item.count(), 1);
        CanvasShape stray;
        s.paper.selectItem(&stray);
        QCOMPARE(item.count(), 1);
        QVERIFY(!stray.isSelected());
    }

    void multiRootMembersAreHighlightOnly()
    {
        ThreeShapes s;
        QSignalSpy kind(&s.paper, &CanvasPaper::selectionChanged);
        s.paper.selectItem(s.a);
        s.paper.addItemToSelection(s.b);
        QCOMPARE(s.paper.selectionKind(), int(CanvasSelection::MultiRoot));
        QCOMPARE(s.paper.selectedItem(), s.b);
        QVERIFY(s.a->highlightOnly());
        QVERIFY(s.b->highlightOnly());
        QVERIFY(!s.c->highlightOnly());
        QCOMPARE(kind.count(), 2);
        QCOMPARE(s.paper.outerSelectionRect(), QRectF(100, 100, 300, 100));
        QVERIFY(s.paper.multiRootFrameItem()->isVisible());
        QVERIFY(s.paper.hasActiveOuterSelectionBox());
        QVERIFY(s.paper.hasSelectionRotateTarget());
        // Removing one leaves a single free item that draws its own frame.
        s.paper.toggleItemSelection(s.b);
        QCOMPARE(s.paper.selectionKind(), int(CanvasSelection::SingleRoot));
        QCOMPARE(s.paper.selectedItem(), s.a);
        QVERIFY(!s.a->highlightOnly());
        QVERIFY(!s.b->isSelected());
        QVERIFY(!s.b->highlightOnly());
        QVERIFY(!s.paper.multiRootFrameItem()->isVisible());
        QVERIFY(s.paper.outerSelectionRect().isEmpty());
    }

    void togglingThePrimaryOffMakesThePreviousOnePrimary()
    {
        ThreeShapes s;
        s.paper.selectMultipleItems({s.a, s.b, s.c});
        s.paper.toggleItemSelection(s.c);
        QCOMPARE(s.paper.selectedItem(), s.b);
        s.paper.toggleItemSelection(s.c);
        QCOMPARE(s.paper.selectedItem(), s.c);
        s.paper.addItemToSelection(s.a);
        QCOMPARE(s.paper.selectedItem(), s.c);
        QCOMPARE(s.paper.selectionList().size(), 3);
    }

    void selectMultipleSkipsStrangersAndRepeats()
    {
        ThreeShapes s;
        CanvasShape stray;
        s.paper.selectMultipleItems({s.a, nullptr, &stray, s.a, s.c});
        QCOMPARE(s.paper.selectionList(), (QList<CanvasItem*>{s.a, s.c}));
        QCOMPARE(s.paper.selectedItem(), s.c);
        QVERIFY(!stray.isSelected());
    }

    void selectAllTakesRootUnits()
    {
        ThreeShapes s;
        CanvasShape* member = addShape(s.paper, QStringLiteral("member"), 0, 0);
        member->setParentGroupId(900001);
        s.paper.selectAll();
        QCOMPARE(s.paper.selectionList(), (QList<CanvasItem*>{s.a, s.b, s.c}));
        QCOMPARE(s.paper.selectedItem(), s.c);
        QVERIFY(!member->isSelected());
        QCOMPARE(s.paper.selectionKind(), int(CanvasSelection::MultiRoot));
    }

    // A group member whose group is gone cannot be promoted to its unit.
    void promotionDropsMembersWithoutAGroup()
    {
        ThreeShapes s;
        s.paper.selectMultipleItems({s.a, s.b});
        s.b->setParentGroupId(900001);
        s.paper.toggleItemSelection(s.c);
        QCOMPARE(s.paper.selectionList(), (QList<CanvasItem*>{s.a, s.c}));
        QVERIFY(!s.b->isSelected());
        QCOMPARE(s.paper.selectionKind(), int(CanvasSelection::MultiRoot));
    }

    void multiRootFrameKeepsItsAngleForTheSameSet()
    {
        ThreeShapes s;
        s.paper.selectMultipleItems({s.a, s.b});
        s.paper.setMultiRootFrame(s.paper.multiRootFrameRect(), 30);
        s.paper.selectMultipleItems({s.b, s.a});
        QCOMPARE(s.paper.outerSelectionRotation(), 30.0);
        // The frame at 30 degrees holds both items: wider than the axis one.
        QVERIFY(s.paper.outerSelectionFrameRect().height() > 100);
        s.paper.selectMultipleItems({s.a, s.c});
        QCOMPARE(s.paper.outerSelectionRotation(), 0.0);
        QCOMPARE(s.paper.outerSelectionFrameRect(), QRectF(100, 100, 500, 100));
        s.paper.selectMultipleItems({s.a, s.b});
        QCOMPARE(s.paper.outerSelectionRotation(), 0.0);
    }

    void rotateIconSitsBelowTheFrame()
    {
        ThreeShapes s;
        s.paper.selectMultipleItems({s.a, s.b});
        QCOMPARE(s.paper.selectionRotateIconCenter(), QPointF(250, 200 + 10 + 14));
        QCOMPARE(s.paper.outerSelectionTopCenter(), QPointF(250, 100));
        QCOMPARE(s.paper.outerSelectionRotateLabelAnchor(), QPointF(250, 100));
        s.paper.setZoom(2);
        QCOMPARE(s.paper.selectionRotateIconCenter(), QPointF(250, 200 + 5 + 7));
        QVERIFY(s.paper.selectionRotateHandleVisible());
        s.paper.setLayoutPropertyDragging(true);
        QVERIFY(s.paper.dragging());
        QVERIFY(!s.paper.selectionRotateHandleVisible());
        s.paper.setLayoutPropertyDragging(false);
        QVERIFY(!s.paper.dragging());
        s.paper.clearSelection();
        QCOMPARE(s.paper.selectionRotateIconCenter(), QPointF());
    }

    void itemsWithoutExtentGiveNoFrame()
    {
        CanvasPaper paper;
        CanvasShape* a = addShape(paper, QStringLiteral("a"), 10, 10, 0, 0);
        CanvasShape* b = addShape(paper, QStringLiteral("b"), 10, 10, 0, 0);
        paper.selectMultipleItems({a, b});
        QCOMPARE(paper.selectionKind(), int(CanvasSelection::MultiRoot));
        QVERIFY(!paper.multiRootFrameItem()->isVisible());
        QVERIFY(!paper.hasSelectionRotateTarget());
        QCOMPARE(paper.selectionRotateIconCenter(), QPointF());
    }

    void clickRulesForFreeItems()
    {
        ThreeShapes s;
        s.paper.selectMultipleItems({s.a, s.b});
        emit s.c->clicked(s.c);
        QCOMPARE(s.paper.selectionList(), QList<CanvasItem*>{s.c});
        CanvasShape stray;
        emit stray.clicked(&stray);
        QCOMPARE(s.paper.selectionList(), QList<CanvasItem*>{s.c});
        // A double click on a shape changes nothing and asks for no editing.
        QSignalSpy edit(&s.paper, &CanvasPaper::textEditRequested);
        emit s.a->doubleClicked(s.a);
        QCOMPARE(edit.count(), 0);
        QCOMPARE(s.paper.selectionList(), QList<CanvasItem*>{s.c});
    }

    void rightClickSelectsThenAsksForTheMenu()
    {
        ThreeShapes s;
        s.paper.selectMultipleItems({s.a, s.b});
        QSignalSpy menu(&s.paper, &CanvasPaper::contextMenuRequested);
        emit s.b->rightClicked(s.b, QPointF(12, 34));
        QCOMPARE(s.paper.selectionList(), (QList<CanvasItem*>{s.a, s.b}));
        emit s.c->rightClicked(s.c, QPointF(56, 78));
        QCOMPARE(s.paper.selectionList(), QList<CanvasItem*>{s.c});
        QCOMPARE(menu.count(), 2);
        QCOMPARE(menu.last().at(0).toDouble(), 56.0);
        QCOMPARE(menu.last().at(1).toDouble(), 78.0);
        QCOMPARE(menu.last().at(2).toBool(), true);
    }

    void questionsTheItemsAsk()
    {
        ThreeShapes s;
        s.paper.selectMultipleItems({s.a, s.b});
        QVERIFY(!s.paper.shouldSelectGroupMemberOnClick(s.a));
        QVERIFY(!s.paper.isMemberOfSelectedRootGroupInMultiRoot(s.a));
        QVERIFY(!s.paper.isActiveGroupSelectionMemberItem(s.a));
        QVERIFY(!s.paper.isActiveGroupSelectionMemberItem(nullptr));
        // Asked by name, as the items do.
        bool answer = true;
        QVERIFY(QMetaObject::invokeMethod(&s.paper, "isActiveGroupSelectionMemberItem", Qt::DirectConnection,
                                          Q_RETURN_ARG(bool, answer), Q_ARG(CanvasItem*, s.a)));
        QVERIFY(!answer);
        QCOMPARE(s.paper.property("selectionKind").toInt(), int(CanvasSelection::MultiRoot));
        QVERIFY(s.paper.canDeleteSelection());
        QVERIFY(s.paper.canGroupSelection());
        QVERIFY(!s.paper.canUngroupSelection());
        s.a->setLocked(true);
        QVERIFY(!s.paper.canGroupSelection());
    }

    void topmostItemAndRubberBandCandidates()
    {
        ThreeShapes s;
        CanvasShape* over = addShape(s.paper, QStringLiteral("over"), 150, 150);
        QCOMPARE(s.paper.topmostItemAt(QPointF(160, 160)), over);
        QCOMPARE(s.paper.topmostItemAt(QPointF(110, 110)), s.a);
        over->setVisible(false);
        QCOMPARE(s.paper.topmostItemAt(QPointF(160, 160)), s.a);
        QCOMPARE(s.paper.topmostItemAt(QPointF(5, 5)), nullptr);
        QCOMPARE(s.paper.rootItemsIntersectingRect(QRectF(240, 150, 100, 10)), (QList<CanvasItem*>{s.b, over}));
    }

    // --- Multi-item drag. ---

    void multiDragIsOneUndoStep()
    {
        ThreeShapes s;
        s.paper.selectMultipleItems({s.a, s.b, s.c});
        const int steps = s.paper.commandStack()->undoList().size();
        QSignalSpy dragging(&s.paper, &CanvasPaper::draggingChanged);
        emit s.b->multiDragStarted(s.b);
        QVERIFY(s.paper.dragging());
        emit s.b->multiDragMoved(QPointF(10, 5));
        emit s.b->multiDragMoved(QPointF(20, 10));
        QCOMPARE(s.a->ix(), 120.0);
        QCOMPARE(s.c->iy(), 110.0);
        // The frame follows the pointer during the drag.
        QCOMPARE(s.paper.outerSelectionRect(), QRectF(120, 110, 500, 100));
        emit s.b->multiDragFinished();
        QVERIFY(!s.paper.dragging());
        QCOMPARE(dragging.count(), 2);
        QCOMPARE(s.paper.commandStack()->undoList().size(), steps + 1);
        CanvasCommand* step = s.paper.commandStack()->undoList().last();
        QCOMPARE(step->description(), QStringLiteral("Move selection"));
        s.paper.undo();
        QCOMPARE(s.a->ix(), 100.0);
        QCOMPARE(s.b->ix(), 300.0);
        QCOMPARE(s.c->iy(), 100.0);
        s.paper.redo();
        QCOMPARE(s.b->ix(), 320.0);
    }

    void multiDragWithoutMovementRecordsNothing()
    {
        ThreeShapes s;
        s.paper.selectMultipleItems({s.a, s.b});
        const int steps = s.paper.commandStack()->undoList().size();
        QSignalSpy moved(s.a, &CanvasItem::ixChanged);
        emit s.a->multiDragStarted(s.a);
        emit s.a->multiDragMoved(QPointF(0, 0));
        emit s.a->multiDragFinished();
        QCOMPARE(s.paper.commandStack()->undoList().size(), steps);
        QCOMPARE(moved.count(), 0);
        // A stray finish only resets the state.
        emit s.a->multiDragFinished();
        QVERIFY(!s.paper.multiDragActive());
        QVERIFY(!s.paper.dragging());
    }

    // A real drag of a highlighted member of a multi-item selection.
    void mouseDragMovesTheWholeSelection()
    {
        QQuickWindow window;
        window.resize(900, 500);
        auto* paper = new CanvasPaper(window.contentItem());
        paper->setTransformOrigin(QQuickItem::TopLeft);
        CanvasShape* a = addShape(*paper, QStringLiteral("A"), 100, 100);
        CanvasShape* b = addShape(*paper, QStringLiteral("B"), 300, 100);
        paper->selectMultipleItems({a, b});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int steps = paper->commandStack()->undoList().size();
        const QPoint start = a->mapToScene(QPointF(50, 50)).toPoint();
        QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(&window, start + QPoint(5, 2));
        QTest::mouseMove(&window, start + QPoint(10, 5));
        QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, start + QPoint(10, 5));
        QCOMPARE(a->ix(), 110.0);
        QCOMPARE(b->ix(), 310.0);
        QCOMPARE(b->iy(), 105.0);
        QCOMPARE(paper->commandStack()->undoList().size(), steps + 1);
        QCOMPARE(paper->commandStack()->undoList().last()->description(), QStringLiteral("Move selection"));
        QCOMPARE(paper->selectionKind(), int(CanvasSelection::MultiRoot));
        paper->undo();
        QCOMPARE(a->ix(), 100.0);
        QCOMPARE(b->ix(), 300.0);
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasPaperSelection)
#include "tst_canvas_paper_selection.moc"
