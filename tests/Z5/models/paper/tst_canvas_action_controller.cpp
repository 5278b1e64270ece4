// The action controller: availability of the 24 actions with the editing
// rule, running them on the paper, nudges, the deferred revision, and a paper
// that goes away.
#include "TestSupport.h"

#include "CanvasActionController.h"
#include "CanvasCommandStack.h"
#include "PaperFixture.h"

#include <QSignalSpy>

#include <memory>

using namespace paperfixture;

using A = CanvasActionController;

class TestCanvasActionController : public QObject {
    Q_OBJECT

private slots:
    void availabilityFollowsThePaper_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("oneSelected");
        QTest::newRow("clear selection") << int(A::ClearSelection) << false << true;
        QTest::newRow("delete") << int(A::DeleteSelection) << false << true;
        QTest::newRow("copy") << int(A::Copy) << false << true;
        QTest::newRow("cut") << int(A::Cut) << false << true;
        QTest::newRow("duplicate") << int(A::Duplicate) << false << true;
        QTest::newRow("select all") << int(A::SelectAll) << false << true;
        QTest::newRow("undo") << int(A::Undo) << false << true;
        QTest::newRow("redo") << int(A::Redo) << false << false;
        QTest::newRow("bring to front") << int(A::BringToFront) << false << true;
        QTest::newRow("send to back") << int(A::SendToBack) << false << true;
        QTest::newRow("group") << int(A::Group) << false << false;
        QTest::newRow("ungroup") << int(A::Ungroup) << false << false;
        QTest::newRow("move left") << int(A::MoveLeft) << false << true;
        QTest::newRow("shift move down") << int(A::ShiftMoveDown) << false << true;
        QTest::newRow("cancel") << int(A::Cancel) << false << true;
        QTest::newRow("below the range") << -1 << false << false;
        QTest::newRow("above the range") << 24 << false << false;
    }
    void availabilityFollowsThePaper()
    {
        QFETCH(int, action);
        QFETCH(bool, empty);
        QFETCH(bool, oneSelected);
        A controller;
        QVERIFY(!controller.canExecute(action));
        CanvasPaper paper;
        controller.setCanvas(&paper);
        QCOMPARE(controller.canExecute(action), empty);
        ThreeShapes s;
        controller.setCanvas(&s.paper);
        s.paper.selectItem(s.b);
        QCOMPARE(controller.canExecute(action), oneSelected);
        QCOMPARE(controller.canTrigger(action), oneSelected);
    }

    void nudgesMoveByTenthsAndMillimetres()
    {
        ThreeShapes s;
        A controller;
        controller.setCanvas(&s.paper);
        s.paper.selectItem(s.a);
        QVERIFY(controller.execute(A::MoveLeft));
        QCOMPARE(s.a->ix(), 100 - 2.362204724409449);
        QVERIFY(controller.execute(A::ShiftMoveLeft));
        QCOMPARE(s.a->ix(), 100 - 2.362204724409449 - 23.62204724409449);
        QVERIFY(controller.execute(A::MoveDown));
        QCOMPARE(s.a->iy(), 100 + 2.362204724409449);
        s.paper.selectMultipleItems({s.a, s.b});
        s.b->setLocked(true);
        QVERIFY(!controller.canExecute(A::MoveRight));
        QVERIFY(!controller.execute(A::MoveRight));
        QVERIFY(controller.canExecute(A::Copy));
    }

    void actionsRunOnThePaper()
    {
        ThreeShapes s;
        A controller;
        controller.setCanvas(&s.paper);
        QVERIFY(controller.execute(A::SelectAll));
        QCOMPARE(s.paper.selectionList().size(), 3);
        QVERIFY(controller.execute(A::Group));
        QCOMPARE(s.paper.selectionKind(), int(CanvasSelection::SingleGroup));
        QVERIFY(controller.execute(A::Ungroup));
        QCOMPARE(s.paper.selectionKind(), int(CanvasSelection::MultiRoot));
        QVERIFY(controller.execute(A::Undo));
        QVERIFY(controller.canExecute(A::Redo));
        QVERIFY(controller.execute(A::Cancel));
        QVERIFY(!controller.canExecute(A::ClearSelection));
        // C is a member of the regrouped three: deleting it keeps the group of two.
        s.paper.selectItem(s.c);
        QCOMPARE(s.paper.selectionKind(), int(CanvasSelection::SingleChild));
        QVERIFY(controller.executeFromSelectionUi(A::DeleteSelection));
        QCOMPARE(s.paper.items().size(), 3);
        QCOMPARE(s.paper.selectionKind(), int(CanvasSelection::SingleGroup));
    }

    void oneRevisionPerTurn()
    {
        ThreeShapes s;
        A controller;
        controller.setCanvas(&s.paper);
        QSignalSpy changed(&controller, &A::actionStateChanged);
        QVERIFY(changed.wait(10000));
        const quint64 start = controller.revision();
        for (int i = 0; i < 10; ++i)
            s.paper.selectItem(i % 2 ? s.a : s.b);
        QCOMPARE(controller.revision(), start);
        QVERIFY(changed.wait(10000));
        QCOMPARE(controller.revision(), start + 1);
        QCOMPARE(controller.property("actionStateRevision").toULongLong(), start + 1);
    }

    void aPaperThatGoesAway()
    {
        A controller;
        auto paper = std::make_unique<CanvasPaper>();
        addShape(*paper, QStringLiteral("x"), 0, 0);
        controller.setCanvas(paper.get());
        QVERIFY(controller.canExecute(A::SelectAll));
        QSignalSpy canvas(&controller, &A::canvasChanged);
        paper.reset();
        QCOMPARE(canvas.count(), 1);
        QCOMPARE(controller.canvas(), nullptr);
        QVERIFY(!controller.canExecute(A::SelectAll));
        QVERIFY(!controller.execute(A::SelectAll));
        // Re-targeting drops the old paper's connections.
        ThreeShapes first;
        ThreeShapes second;
        controller.setCanvas(&first.paper);
        controller.setCanvas(&second.paper);
        QSignalSpy changed(&controller, &A::actionStateChanged);
        QVERIFY(changed.wait(10000));
        const quint64 now = controller.revision();
        // A connected paper would post the update now; delivering what is
        // posted shows whether anything was.
        first.paper.selectItem(first.a);
        QCoreApplication::processEvents();
        QCOMPARE(controller.revision(), now);
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasActionController)
#include "tst_canvas_action_controller.moc"
