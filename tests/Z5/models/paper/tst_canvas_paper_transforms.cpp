// The outer selection frame and what acts on it: the frame per selection kind,
// hit tests and cursors at several zooms, outer move / resize / rotate
// sessions with their undo steps, the rubber band, align and flip, and the
// layout panel's edits and programmatic moves.
#include "TestSupport.h"

#include "CanvasCommand.h"
#include "CanvasCommandStack.h"
#include "CanvasSelectionChrome.h"
#include "PaperFixture.h"

#include <QQuickWindow>
#include <QSignalSpy>

#include <cmath>

using namespace paperfixture;

namespace {

bool near(double a, double b, double eps = 1e-6)
{
    return std::abs(a - b) <= eps;
}

int steps(const CanvasPaper& paper)
{
    return paper.commandStack()->undoList().size();
}

QString lastStep(const CanvasPaper& paper)
{
    return paper.commandStack()->undoList().isEmpty() ? QString()
                                                      : paper.commandStack()->undoList().last()->description();
}

// Two shapes A (100,100) and B (300,100), both 100 x 100, selected together:
// the multi-root frame is (100, 100, 300, 100).
struct TwoSelected {
    TwoSelected()
    {
        a = addShape(paper, QStringLiteral("A"), 100, 100);
        b = addShape(paper, QStringLiteral("B"), 300, 100);
        paper.selectMultipleItems({a, b});
    }
    CanvasPaper paper;
    CanvasShape* a = nullptr;
    CanvasShape* b = nullptr;
};

}  // namespace

class TestCanvasPaperTransforms : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    // --- The frame per kind. ---

    void framePerKind()
    {
        TwoSelected s;
        QCOMPARE(s.paper.outerSelectionFrameRect(), QRectF(100, 100, 300, 100));
        QCOMPARE(s.paper.outerSelectionVisualRect(), QRectF(100, 100, 300, 100));
        QCOMPARE(s.paper.outerSelectionRotation(), 0.0);
        QCOMPARE(s.paper.outerSelectionRect(), QRectF(100, 100, 300, 100));
        // Rotated, the visual rectangle is the turned frame's bounding box.
        s.paper.setMultiRootFrame(QRectF(100, 100, 300, 100), 90);
        QCOMPARE(s.paper.outerSelectionRotation(), 90.0);
        const QRectF visual = s.paper.outerSelectionVisualRect();
        QVERIFY(near(visual.left(), 200) && near(visual.top(), 0) && near(visual.width(), 100)
                && near(visual.height(), 300));
        QVERIFY(near(s.paper.outerSelectionRotateLabelAnchor().x(), 250 + 50));

        s.paper.selectItem(s.a);
        QCOMPARE(s.paper.outerSelectionFrameRect(), QRectF());
        QCOMPARE(s.paper.outerSelectionRotation(), 0.0);
        QVERIFY(!s.paper.hasActiveOuterSelectionBox());
        QVERIFY(!s.paper.multiRootFrameItem()->isVisible());
        // A single item offers its own rotate icon.
        QVERIFY(s.paper.hasSelectionRotateTarget());
        QCOMPARE(s.paper.selectionRotateIconCenter(), s.a->rotateIconCenterInParent());
        s.a->setLocked(true);
        QVERIFY(!s.paper.hasSelectionRotateTarget());
        s.paper.clearSelection();
        QCOMPARE(s.paper.outerSelectionTopCenter(), QPointF());
    }

    // --- Hit tests and cursors. ---

    void hitTestsFollowTheZoom_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("handle");
        for (double z : {0.5, 1.0, 2.0}) {
            const double half = 6 / z;
            const double inset = 1 / z;
            const QByteArray tag = QByteArray::number(z);
            QTest::newRow(tag + " top left inside") << z << QPointF(100 + inset + half * 0.9, 100 + inset) << 1;
            QTest::newRow(tag + " top left outside") << z << QPointF(100 + inset + half * 1.1, 100 + inset) << 9;
            QTest::newRow(tag + " top right") << z << QPointF(400 - inset, 100 + inset) << 3;
            QTest::newRow(tag + " bottom left") << z << QPointF(100 + inset, 200 - inset) << 6;
            QTest::newRow(tag + " bottom right") << z << QPointF(400 - inset, 200 - inset) << 8;
            QTest::newRow(tag + " top edge is body") << z << QPointF(250, 100 + inset) << 9;
            QTest::newRow(tag + " rotate icon") << z << QPointF(250, 200 + 10 / z + 14 / z) << 10;
            QTest::newRow(tag + " outside") << z << QPointF(50, 50) << 0;
        }
    }
    void hitTestsFollowTheZoom()
    {
        QFETCH(double, zoom);
        QFETCH(QPointF, point);
        QFETCH(int, handle);
        TwoSelected s;
        s.paper.setZoom(zoom);
        QCOMPARE(s.paper.hitTestOuterHandle(point), handle);
        QCOMPARE(s.paper.outerSelectionConsumesPaperPoint(point), handle != 0);
        const QPointF view(point.x() * zoom + s.paper.x(), point.y() * zoom + s.paper.y());
        QCOMPARE(s.paper.hitTestOuterHandleAt(view.x(), view.y()), handle);
    }

    // A rotated frame offers corners, the rotate icon and the body only.
    void rotatedFrameOffersCornersOnly()
    {
        TwoSelected s;
        s.paper.setMultiRootFrame(QRectF(100, 100, 300, 100), 30);
        const CanvasPaper::OrientedFrame frame = s.paper.multiRootOrientedFrame();
        QCOMPARE(s.paper.hitTestOuterHandle(frame.mapToPaper(QPointF(101, 101))), int(CanvasPaper::TopLeft));
        QCOMPARE(s.paper.hitTestOuterHandle(frame.mapToPaper(QPointF(399, 199))), int(CanvasPaper::BottomRight));
        QCOMPARE(s.paper.hitTestOuterHandle(frame.mapToPaper(QPointF(250, 101))), int(CanvasPaper::Body));
        QCOMPARE(s.paper.hitTestOuterHandle(frame.mapToPaper(QPointF(101, 150))), int(CanvasPaper::Body));
        QCOMPARE(s.paper.hitTestOuterHandle(frame.bottomRotateIconRect(28, 10).center()), int(CanvasPaper::Rotate));
    }

    void cursorShapes_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<int>("handle");
        QTest::addColumn<int>("shape");
        QTest::newRow("body") << 0.0 << 9 << 9;
        QTest::newRow("rotate") << 0.0 << 10 << 13;
        QTest::newRow("none") << 0.0 << 0 << 0;
        QTest::newRow("top left") << 0.0 << 1 << 8;
        QTest::newRow("top") << 0.0 << 2 << 5;
        QTest::newRow("top right") << 0.0 << 3 << 7;
        QTest::newRow("left") << 0.0 << 4 << 6;
        QTest::newRow("top left turned 45") << 45.0 << 1 << 5;
        QTest::newRow("top right turned 30") << 30.0 << 3 << 6;
        QTest::newRow("left turned -100") << -100.0 << 4 << 5;
        QTest::newRow("bottom right turned 200") << 200.0 << 8 << 8;
    }
    void cursorShapes()
    {
        QFETCH(double, rotation);
        QFETCH(int, handle);
        QFETCH(int, shape);
        TwoSelected s;
        s.paper.setMultiRootFrame(s.paper.multiRootFrameRect(), rotation);
        QCOMPARE(s.paper.outerHandleCursorShape(handle), shape);
    }

    void cursorAtViewAndTheRotateOverride()
    {
        TwoSelected s;
        QCOMPARE(s.paper.cursorShapeAtView(250, 150), int(Qt::ArrowCursor));
        QCOMPARE(s.paper.cursorShapeAtView(101, 101), int(Qt::SizeFDiagCursor));
        s.paper.updateOuterCursorAtView(250, 224);
        QVERIFY(s.paper.appCursorActive());
        QVERIFY(QGuiApplication::overrideCursor());
        s.paper.updateOuterCursorAtView(250, 150);
        QVERIFY(!s.paper.appCursorActive());
        s.paper.setAppCursor(Qt::PointingHandCursor);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
        s.paper.clearOuterHoverCursor();
        QVERIFY(s.paper.appCursorActive());
        s.paper.clearAppCursor();
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // --- Move. ---

    void outerMoveIsOneStep()
    {
        TwoSelected s;
        const int before = steps(s.paper);
        QSignalSpy dragging(&s.paper, &CanvasPaper::draggingChanged);
        s.paper.handlePressAt(250, 150);
        QVERIFY(s.paper.dragging());
        s.paper.handleMoveAt(260, 155);
        QCOMPARE(s.a->ix(), 110.0);
        QCOMPARE(s.b->iy(), 105.0);
        QCOMPARE(s.paper.outerSelectionRect(), QRectF(110, 105, 300, 100));
        s.paper.handleReleaseAt(260, 155, Qt::LeftButton);
        QVERIFY(!s.paper.dragging());
        QCOMPARE(dragging.count(), 2);
        QCOMPARE(steps(s.paper), before + 1);
        QCOMPARE(lastStep(s.paper), QStringLiteral("Transform selection"));
        QCOMPARE(s.paper.selectionKind(), int(CanvasSelection::MultiRoot));
        s.paper.undo();
        QCOMPARE(s.a->ix(), 100.0);
        QCOMPARE(s.b->iy(), 100.0);
    }

    void tinyMoveRecordsNothingAndClickClears()
    {
        TwoSelected s;
        const int before = steps(s.paper);
        s.paper.handlePressAt(250, 150);
        s.paper.handleMoveAt(250.4, 150.4);
        s.paper.handleReleaseAt(250.4, 150.4, Qt::LeftButton);
        QCOMPARE(steps(s.paper), before);
        // A click on the body of a multi-item frame clears the selection.
        QCOMPARE(s.paper.selectionKind(), int(CanvasSelection::None));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // --- Resize. ---

    void cornerResizeIsUniformAndNeverMirrors()
    {
        TwoSelected s;
        const int before = steps(s.paper);
        s.paper.beginOuterResizeAt(CanvasPaper::BottomRight, QPointF(400, 200));
        QVERIFY(s.paper.outerResizing());
        s.paper.applyOuterResizeAt(QPointF(700, 300));
        // Projection of (600, 200) on (300, 100): scale 2.
        QVERIFY(near(s.paper.outerSelectionRect().width(), 600));
        QVERIFY(near(s.paper.outerSelectionRect().height(), 200));
        QVERIFY(near(s.b->ix(), 500));
        QVERIFY(near(s.b->iw(), 200));
        // Past the opposite corner the frame stops at its smallest size.
        s.paper.applyOuterResizeAt(QPointF(-1000, -1000));
        QVERIFY(s.paper.outerSelectionRect().width() > 0);
        QVERIFY(near(s.paper.outerSelectionRect().left(), 100));
        QVERIFY(s.a->iw() >= 10 - 1e-9);
        s.paper.applyOuterResizeAt(QPointF(550, 250));
        s.paper.finishOuterTransform();
        QVERIFY(!s.paper.outerResizing());
        QCOMPARE(steps(s.paper), before + 1);
        QVERIFY(near(s.a->iw(), 150));
        s.paper.undo();
        QCOMPARE(s.a->iw(), 100.0);
        QCOMPARE(s.b->ix(), 300.0);
    }

    void edgeResizeEndsAtOnce()
    {
        TwoSelected s;
        s.paper.beginOuterResizeAt(CanvasPaper::Top, QPointF(250, 100));
        QCOMPARE(s.paper.outerHandle(), int(CanvasPaper::None));
        QVERIFY(!s.paper.dragging());
        QVERIFY(!s.a->isDragging());
    }

    // --- Rotate. ---

    void rotationTurnsAboutTheFrameCentre()
    {
        TwoSelected s;
        const int before = steps(s.paper);
        QSignalSpy angle(&s.paper, &CanvasPaper::outerRotateAngleChanged);
        const QPointF pivot(250, 150);
        // Press straight below the pivot, move to its left: a quarter turn.
        s.paper.beginOuterRotateAt(QPointF(250, 250), QPointF(250, 250));
        QVERIFY(s.paper.outerRotating());
        s.paper.applyOuterRotateAt(QPointF(150, 150), QPointF(150, 150));
        QVERIFY(near(s.paper.outerRotateAngle(), 90));
        QVERIFY(near(s.a->irot(), 90));
        // A's centre (150, 150) turns to (250, 50).
        QVERIFY(near(s.a->ix() + 50, pivot.x()) && near(s.a->iy() + 50, 50));
        QVERIFY(near(s.paper.outerSelectionRotation(), 90));
        s.paper.finishOuterTransform();
        QCOMPARE(s.paper.outerRotateAngle(), 0.0);
        QVERIFY(angle.count() >= 3);
        QCOMPARE(steps(s.paper), before + 1);
        // The same set keeps its turned frame.
        QVERIFY(near(s.paper.outerSelectionRotation(), 90));
        s.paper.undo();
        QVERIFY(near(s.a->irot(), 0));
        QVERIFY(near(s.a->ix(), 100));
    }

    void shiftSnapsToFifteenDegrees()
    {
        QQuickWindow window;
        window.resize(800, 600);
        auto* paper = new CanvasPaper(window.contentItem());
        CanvasShape* a = addShape(*paper, QStringLiteral("A"), 100, 100);
        CanvasShape* b = addShape(*paper, QStringLiteral("B"), 300, 100);
        paper->selectMultipleItems({a, b});
        paper->setMultiRootFrame(paper->multiRootFrameRect(), 7);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyPress(&window, Qt::Key_Shift, Qt::ShiftModifier);
        QVERIFY(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier);
        const QPointF pivot = paper->multiRootOrientedFrame().rect().center();
        auto at = [&](double degrees) {
            const double r = qDegreesToRadians(90 + degrees);
            return pivot + QPointF(100 * std::cos(r), 100 * std::sin(r));
        };
        paper->beginOuterRotateAt(at(0), at(0));
        paper->applyOuterRotateAt(at(7), at(7));
        QVERIFY(near(paper->outerRotateAngle(), 7));
        paper->applyOuterRotateAt(at(7.6), at(7.6));
        QVERIFY(near(paper->outerRotateAngle(), 15));
        paper->applyOuterRotateAt(at(24), at(24));
        QVERIFY(near(paper->outerRotateAngle(), 30));
        paper->finishOuterTransform();
        QTest::keyRelease(&window, Qt::Key_Shift, Qt::NoModifier);
    }

    // --- Rubber band. ---

    void rubberBandSelectsTouchedUnits()
    {
        ThreeShapes s;
        QSignalSpy active(&s.paper, &CanvasPaper::rubberBandActiveChanged);
        s.paper.handlePressAt(90, 90);
        QVERIFY(s.paper.rubberBandActive());
        s.paper.handleMoveAt(310, 120);
        QCOMPARE(s.paper.selectionList(), (QList<CanvasItem*>{s.a, s.b}));
        QVERIFY(s.a->highlightOnly());
        QVERIFY(!s.paper.hasActiveOuterSelectionBox());
        QVERIFY(!s.paper.multiRootFrameItem()->isVisible());
        // Back over the start: the preview is empty again.
        s.paper.handleMoveAt(91, 91);
        QVERIFY(s.paper.selectionList().isEmpty());
        s.paper.handleMoveAt(510, 120);
        s.paper.handleReleaseAt(510, 120, Qt::LeftButton);
        QVERIFY(!s.paper.rubberBandActive());
        QCOMPARE(active.count(), 2);
        QCOMPARE(s.paper.selectionList(), (QList<CanvasItem*>{s.a, s.b, s.c}));
        QCOMPARE(s.paper.selectionKind(), int(CanvasSelection::MultiRoot));
        QVERIFY(s.paper.hasActiveOuterSelectionBox());
    }

    void rubberBandClickAndAdditiveBase()
    {
        ThreeShapes s;
        s.paper.selectItem(s.c);
        s.paper.handlePressAt(20, 20);
        s.paper.handleReleaseAt(21, 21, Qt::LeftButton);
        QVERIFY(s.paper.selectionList().isEmpty());

        s.paper.selectItem(s.c);
        s.paper.beginRubberBandSelection(QPointF(20, 20), true);
        QVERIFY(s.c->highlightOnly());
        QSignalSpy item(&s.paper, &CanvasPaper::selectedItemChanged);
        s.paper.updateRubberBandPreview();
        QCOMPARE(item.count(), 0);
        s.paper.finishRubberBandSelection(QPointF(150, 150));
        QCOMPARE(s.paper.selectionList(), (QList<CanvasItem*>{s.c, s.a}));
        // A click with the additive base keeps the selection as it was.
        s.paper.beginRubberBandSelection(QPointF(20, 20), true);
        s.paper.finishRubberBandSelection(QPointF(20.5, 21));
        QCOMPARE(s.paper.selectionList(), (QList<CanvasItem*>{s.c, s.a}));
    }

    // --- Align and flip. ---

    void alignTable_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QPointF>("topLeft");
        QTest::addColumn<bool>("known");
        QTest::newRow("left") << "left" << QPointF(10, 0) << true;
        QTest::newRow("hCenter") << "hCenter" << QPointF(40, 0) << true;
        QTest::newRow("right") << "right" << QPointF(70, 0) << true;
        QTest::newRow("top") << "top" << QPointF(5, 20) << true;
        QTest::newRow("vCenter") << "vCenter" << QPointF(5, 40) << true;
        QTest::newRow("bottom") << "bottom" << QPointF(5, 60) << true;
        QTest::newRow("capital Left") << "Left" << QPointF(5, 0) << false;
        QTest::newRow("center") << "center" << QPointF(5, 0) << false;
    }
    void alignTable()
    {
        QFETCH(QString, key);
        QFETCH(QPointF, topLeft);
        QFETCH(bool, known);
        QPointF result(5, 0);
        QCOMPARE(CanvasPaper::alignedTopLeft(QRectF(5, 0, 40, 60), QRectF(10, 20, 100, 100), key, &result), known);
        QCOMPARE(result, topLeft);
    }

    void alignSingleAndMultiple()
    {
        TwoSelected s;
        const int before = steps(s.paper);
        s.paper.alignSelection(QStringLiteral("top"));
        QCOMPARE(steps(s.paper), before);
        s.b->setIy(150);
        s.paper.selectMultipleItems({s.a, s.b});
        const int again = steps(s.paper);
        s.paper.alignSelection(QStringLiteral("bottom"));
        QCOMPARE(s.a->iy(), 150.0);
        QCOMPARE(steps(s.paper), again + 1);
        s.paper.alignOuterSelection(QStringLiteral("Left"));
        QCOMPARE(steps(s.paper), again + 1);

        // One item aligns to the safe area.
        s.paper.selectItem(s.a);
        s.paper.alignSelection(QStringLiteral("left"));
        QCOMPARE(s.a->ix(), 3 * s.paper.pxPerMm());
        s.paper.alignOuterSelection(QStringLiteral("right"));
        QCOMPARE(s.a->ix(), 3 * s.paper.pxPerMm());
    }

    void flipMirrorsInTheFrameAxes()
    {
        TwoSelected s;
        s.paper.setMultiRootFrame(s.paper.multiRootFrameRect(), 30);
        s.a->setIrot(10);
        s.paper.selectMultipleItems({s.a, s.b});
        const CanvasItem::GeomSnapshot a0 = s.a->snapshot();
        const CanvasItem::GeomSnapshot b0 = s.b->snapshot();
        const double r = s.paper.outerSelectionRotation();
        const int before = steps(s.paper);
        s.paper.flipSelection(QStringLiteral("horizontal"));
        QVERIFY(near(s.a->irot(), 2 * r - 10));
        QCOMPARE(s.a->flip(), 1);
        QCOMPARE(s.b->flip(), 1);
        QCOMPARE(steps(s.paper), before + 1);
        QCOMPARE(lastStep(s.paper), QStringLiteral("Flip horizontal"));
        s.paper.flipSelection(QStringLiteral("horizontal"));
        QCOMPARE(s.a->flip(), 0);
        QVERIFY(near(s.a->ix(), a0.x) && near(s.a->iy(), a0.y) && near(s.a->irot(), a0.rotation));
        QVERIFY(near(s.b->ix(), b0.x) && near(s.b->iy(), b0.y));
        s.paper.undo();
        s.paper.undo();
        QCOMPARE(s.a->flip(), 0);
        QVERIFY(near(s.a->ix(), a0.x));
        s.paper.flipSelection(QStringLiteral("diagonal"));
        QCOMPARE(steps(s.paper), before);
    }

    // A frame rotated by 30 turns an item at 10 into 50.
    void flipOfATurnedFrame()
    {
        TwoSelected s;
        s.a->setIrot(10);
        s.paper.selectMultipleItems({s.a, s.b});
        s.paper.setMultiRootFrame(s.paper.multiRootFrameRect(), 30);
        s.paper.flipSelection(QStringLiteral("vertical"));
        QVERIFY(near(s.a->irot(), 50));
        QCOMPARE(s.a->flip(), 2);
    }

    void flipOfASingleItem()
    {
        ThreeShapes s;
        s.paper.selectItem(s.a);
        const int before = steps(s.paper);
        s.paper.flipSelection(QStringLiteral("vertical"));
        QCOMPARE(s.a->flip(), 2);
        QCOMPARE(s.a->ix(), 100.0);
        QCOMPARE(lastStep(s.paper), QStringLiteral("Flip"));
        s.a->setLocked(true);
        s.paper.flipSelection(QStringLiteral("vertical"));
        QCOMPARE(s.a->flip(), 2);
        QCOMPARE(steps(s.paper), before + 1);
    }

    // --- Layout panel. ---

    void panelSizeScalesUniformly()
    {
        CanvasPaper paper;
        CanvasShape* a = addShape(paper, QStringLiteral("A"), 0, 0, 50, 100);
        CanvasShape* b = addShape(paper, QStringLiteral("B"), 50, 0, 50, 100);
        paper.selectMultipleItems({a, b});
        QCOMPARE(paper.outerSelectionFrameRect(), QRectF(0, 0, 100, 100));
        const int before = steps(paper);
        paper.setOuterSelectionSize(9, 50);
        QCOMPARE(steps(paper), before);
        paper.setOuterSelectionSize(200, 100);
        QVERIFY(near(paper.outerSelectionFrameRect().width(), 200));
        QVERIFY(near(paper.outerSelectionFrameRect().height(), 200));
        QVERIFY(near(b->ix(), 100) && near(b->iw(), 100));
        QCOMPARE(lastStep(paper), QStringLiteral("Resize selection"));
        paper.undo();
        QCOMPARE(b->ix(), 50.0);
    }

    void panelRotationAndPosition()
    {
        TwoSelected s;
        s.paper.setOuterSelectionRotation(30);
        QVERIFY(near(s.paper.outerSelectionRotation(), 30));
        QVERIFY(near(s.a->irot(), 30));
        QCOMPARE(lastStep(s.paper), QStringLiteral("Rotate selection"));
        s.paper.undo();
        // The same set would keep its turned frame: start a new one.
        s.paper.clearSelection();
        s.paper.selectMultipleItems({s.a, s.b});
        s.paper.setOuterSelectionPos(0, 20);
        QCOMPARE(s.a->ix(), 0.0);
        QCOMPARE(s.b->iy(), 20.0);
        QCOMPARE(lastStep(s.paper), QStringLiteral("Move selection"));
        // One item is not the panel's.
        s.paper.selectItem(s.a);
        const int before = steps(s.paper);
        s.paper.setOuterSelectionPos(300, 300);
        QCOMPARE(steps(s.paper), before);
    }

    void panelGestureIsOneStep()
    {
        TwoSelected s;
        const int before = steps(s.paper);
        s.paper.beginOuterPropertyGesture();
        for (int angle = 5; angle <= 30; angle += 5)
            s.paper.setOuterSelectionRotation(angle);
        QCOMPARE(steps(s.paper), before);
        s.paper.endOuterPropertyGesture();
        QCOMPARE(steps(s.paper), before + 1);
        QCOMPARE(lastStep(s.paper), QStringLiteral("Edit selection geometry"));
        s.paper.endOuterPropertyGesture();
        QCOMPARE(steps(s.paper), before + 1);
        s.paper.undo();
        QVERIFY(near(s.a->irot(), 0));
    }

    void moveSelectionByMovesEveryTarget()
    {
        TwoSelected s;
        s.paper.moveSelectionBy(0, 0);
        const int before = steps(s.paper);
        s.paper.moveSelectionBy(2.362204724409449, 0);
        QCOMPARE(s.a->ix(), 100 + 2.362204724409449);
        QCOMPARE(s.paper.outerSelectionRect().left(), 100 + 2.362204724409449);
        QCOMPARE(steps(s.paper), before + 1);
    }

    // --- Chrome hit tests. ---

    void chromeTakesHandlesOnly()
    {
        TwoSelected s;
        CanvasSelectionChrome* chrome = s.paper.selectionChrome();
        QVERIFY(chrome);
        QVERIFY(s.paper.hasSelectionChrome());
        QCOMPARE(chrome->hitTest(QPointF(101, 101)).kind, int(CanvasSelectionChrome::OuterHandle));
        QCOMPARE(chrome->hitTest(QPointF(101, 101)).handle, int(CanvasPaper::TopLeft));
        QVERIFY(!chrome->contains(QPointF(250, 150)));
        QCOMPARE(chrome->hitTest(QPointF(250, 224)).kind, int(CanvasSelectionChrome::Rotate));
        QVERIFY(chrome->beginAtPaperPoint(QPointF(399, 199), QPointF(399, 199)));
        QVERIFY(s.paper.outerResizing());
        chrome->updateAtPaperPoint(QPointF(699, 299), QPointF(699, 299));
        QVERIFY(chrome->endAtPaperPoint());
        QVERIFY(near(s.b->iw(), 200));
        QVERIFY(!chrome->interactionActive());

        s.paper.selectItem(s.a);
        const CanvasSelectionChrome::HitResult corner = chrome->hitTest(QPointF(100, 100));
        QCOMPARE(corner.kind, int(CanvasSelectionChrome::ItemHandle));
        QCOMPARE(corner.item, s.a);
        QCOMPARE(chrome->hitTest(QPointF(150, 150)).kind, int(CanvasSelectionChrome::None));
    }

    // Deleting the item whose handle the chrome drags ends the gesture.
    void deletingTheDraggedItemEndsTheGesture()
    {
        ThreeShapes s;
        s.paper.selectItem(s.a);
        CanvasSelectionChrome* chrome = s.paper.selectionChrome();
        QVERIFY(chrome->beginAtPaperPoint(QPointF(200, 200), QPointF(200, 200)));
        QCOMPARE(chrome->targetItem(), s.a);
        s.paper.deleteItem(s.a);
        QVERIFY(!chrome->interactionActive());
        QVERIFY(!s.a->isDragging());
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasPaperTransforms)
#include "tst_canvas_paper_transforms.moc"
