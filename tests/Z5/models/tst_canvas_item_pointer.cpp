// Handles, hit tests, cursors and the pointer rules of canvas items: presses,
// moves past the start threshold, releases and double clicks sent to a Qt
// Quick window, resizes in the item's axes, rotation with and without
// snapping, the group-member and multi-selection cases handed to the paper,
// the application override cursor, and the drags QML drives by calls.
#include "TestSupport.h"

#include "CanvasItem.h"
#include "CanvasRotateCursor.h"
#include "TestCanvasPaper.h"

#include <QQuickWindow>

#include <cmath>
#include <memory>

namespace {

struct Commit {
    CanvasItem::GeomSnapshot before;
    CanvasItem::GeomSnapshot after;
};

// A paper in a shown window with one item at (100, 100), 100 x 50.
struct Scene {
    Scene()
    {
        window.resize(800, 600);
        paper = new CanvasPaper(window.contentItem());
        paper->setSize(QSizeF(800, 600));
        paper->setTransformOrigin(QQuickItem::TopLeft);
        item = new CanvasItem(paper);
        item->setGeometrySilent(100, 100, 100, 50, 0);
        QObject::connect(item, &CanvasItem::geometryCommitted,
                         [this](CanvasItem*, CanvasItem::GeomSnapshot b, CanvasItem::GeomSnapshot a) {
                             commits.append(Commit{b, a});
                         });
        window.show();
    }
    ~Scene()
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&window); }
    QPoint at(double x, double y) const { return item->mapToScene(QPointF(x, y)).toPoint(); }

    QQuickWindow window;
    CanvasPaper* paper = nullptr;
    CanvasItem* item = nullptr;
    QList<Commit> commits;
};

void press(Scene& s, QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(&s.window, button, modifiers, p);
}

void move(Scene& s, QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A move with the button held, as QTest::mouseMove sends for windows.
    QMouseEvent event(QEvent::MouseMove, p, s.window.mapToGlobal(p), Qt::NoButton, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(&s.window, &event);
}

void release(Scene& s, QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseRelease(&s.window, Qt::LeftButton, modifiers, p);
}

// The QML invokable (protected in C++).
int cursorShapeAt(CanvasItem* item, double x, double y)
{
    int shape = -1;
    QMetaObject::invokeMethod(item, "cursorShapeAt", Qt::DirectConnection, Q_RETURN_ARG(int, shape), Q_ARG(double, x),
                              Q_ARG(double, y));
    return shape;
}

bool near(double a, double b, double tolerance = 1e-6)
{
    return std::abs(a - b) < tolerance;
}

}  // namespace

class TestCanvasItemPointer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<CanvasItem*>(); }

    void handleHitTests_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<int>("handle");
        QTest::newRow("top left corner") << QPointF(0, 0) << int(CanvasItem::TopLeft);
        QTest::newRow("corner square edge") << QPointF(-5.5, 5.5) << int(CanvasItem::TopLeft);
        QTest::newRow("top edge") << QPointF(50, 0) << int(CanvasItem::Top);
        QTest::newRow("top right") << QPointF(100, 0) << int(CanvasItem::TopRight);
        QTest::newRow("left edge") << QPointF(0, 25) << int(CanvasItem::Left);
        QTest::newRow("right edge") << QPointF(104, 25) << int(CanvasItem::Right);
        QTest::newRow("bottom left") << QPointF(0, 50) << int(CanvasItem::BottomLeft);
        QTest::newRow("bottom edge") << QPointF(50, 52) << int(CanvasItem::Bottom);
        QTest::newRow("bottom right") << QPointF(100, 50) << int(CanvasItem::BottomRight);
        QTest::newRow("rotate icon") << QPointF(50, 74) << int(CanvasItem::Rotate);
        QTest::newRow("rotate icon corner") << QPointF(37, 61) << int(CanvasItem::Rotate);
        QTest::newRow("between bottom and icon") << QPointF(50, 58) << int(CanvasItem::None);
        QTest::newRow("body") << QPointF(50, 25) << int(CanvasItem::None);
        QTest::newRow("outside") << QPointF(150, 25) << int(CanvasItem::None);
    }
    void handleHitTests()
    {
        QFETCH(QPointF, point);
        QFETCH(int, handle);
        CanvasItem item;
        item.setSize(QSizeF(100, 50));
        QCOMPARE(item.handleAt(point), int(CanvasItem::None));
        item.setSelected(true);
        QCOMPARE(item.handleAt(point), handle);
        item.setLocked(true);
        QCOMPARE(item.handleAt(point), int(CanvasItem::None));
    }

    // Edge strips exist only where the edge is at least 29 screen pixels.
    void edgeHandlesFollowTheZoom()
    {
        CanvasPaper paper;
        CanvasItem item(&paper);
        item.setSize(QSizeF(20, 100));
        item.setSelected(true);
        QVERIFY(!item.horizontalEdgeHandlesVisible());
        QVERIFY(item.verticalEdgeHandlesVisible());
        QCOMPARE(item.handleAt(QPointF(10, 0)), int(CanvasItem::None));
        QCOMPARE(item.handleAt(QPointF(0, 50)), int(CanvasItem::Left));
        paper.setScale(1.5);
        QVERIFY(item.horizontalEdgeHandlesVisible());
        QCOMPARE(item.handleAt(QPointF(10, 0)), int(CanvasItem::Top));
        // Handle squares keep 12 screen pixels: 8 paper units at zoom 1.5.
        QCOMPARE(item.handleRect(CanvasItem::TopLeft), QRectF(-4, -4, 8, 8));
        QCOMPARE(item.rotateIconRect().size(), QSizeF(28 / 1.5, 28 / 1.5));
        QVERIFY(near(item.rotateIconRect().top(), 100 + 10 / 1.5));
    }

    void cursorsFollowTheAngle_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("handle");
        QTest::addColumn<int>("shape");
        QTest::newRow("0 top left") << 0.0 << int(CanvasItem::TopLeft) << int(Qt::SizeFDiagCursor);
        QTest::newRow("0 top") << 0.0 << int(CanvasItem::Top) << int(Qt::SizeVerCursor);
        QTest::newRow("0 top right") << 0.0 << int(CanvasItem::TopRight) << int(Qt::SizeBDiagCursor);
        QTest::newRow("0 left") << 0.0 << int(CanvasItem::Left) << int(Qt::SizeHorCursor);
        QTest::newRow("30 top") << 30.0 << int(CanvasItem::Top) << int(Qt::SizeBDiagCursor);
        QTest::newRow("30 right") << 30.0 << int(CanvasItem::Right) << int(Qt::SizeFDiagCursor);
        QTest::newRow("90 left") << 90.0 << int(CanvasItem::Left) << int(Qt::SizeVerCursor);
        QTest::newRow("-100 right") << -100.0 << int(CanvasItem::Right) << int(Qt::SizeVerCursor);
        QTest::newRow("100 bottom right") << 100.0 << int(CanvasItem::BottomRight) << int(Qt::SizeBDiagCursor);
        QTest::newRow("move") << 30.0 << int(CanvasItem::Move) << int(Qt::SizeAllCursor);
        QTest::newRow("rotate") << 30.0 << int(CanvasItem::Rotate) << int(Qt::PointingHandCursor);
        QTest::newRow("none") << 30.0 << int(CanvasItem::None) << int(Qt::ArrowCursor);
        QTest::newRow("unknown") << 30.0 << 42 << int(Qt::ArrowCursor);
    }
    void cursorsFollowTheAngle()
    {
        QFETCH(double, angle);
        QFETCH(int, handle);
        QFETCH(int, shape);
        CanvasPaper paper;
        CanvasItem item(&paper);
        item.setGeometrySilent(0, 0, 100, 50, angle);
        QCOMPARE(item.cursorFor(handle), shape);
    }

    void rotateCursorsAreCachedPerFiveDegrees()
    {
        const int before = CanvasRotateCursor::cachedCount();
        const QCursor a = CanvasRotateCursor::atAngle(7);
        const QCursor b = CanvasRotateCursor::atAngle(3);
        QCOMPARE(CanvasRotateCursor::keyForAngle(7), 1);
        QCOMPARE(CanvasRotateCursor::keyForAngle(3), 1);
        QCOMPARE(CanvasRotateCursor::keyForAngle(-2), 0);
        QCOMPARE(a.pixmap().cacheKey(), b.pixmap().cacheKey());
        const QCursor c = CanvasRotateCursor::atAngle(-2);
        QCOMPARE(CanvasRotateCursor::cachedCount(), before + 2);
        QCOMPARE(a.pixmap().size(), QSize(32, 32));
        QCOMPARE(a.hotSpot(), QPoint(16, 16));
        QCOMPARE(c.hotSpot(), QPoint(16, 16));
        // The icon resource loads: the base cursor is not blank, and turned
        // cursors differ from it.
        const QImage straight = c.pixmap().toImage();
        bool painted = false;
        for (int y = 0; y < straight.height() && !painted; ++y)
            for (int x = 0; x < straight.width() && !painted; ++x)
                painted = qAlpha(straight.pixel(x, y)) > 0;
        QVERIFY(painted);
        QVERIFY(CanvasRotateCursor::atAngle(90).pixmap().toImage() != straight);
    }

    void containsRules()
    {
        Scene s;
        CanvasItem* item = s.item;
        // Unselected: the body only, and not where the outer selection takes the press.
        QVERIFY(item->contains(QPointF(50, 25)));
        QVERIFY(!item->contains(QPointF(-3, 25)));
        s.paper->outerSelectionArea = QRectF(140, 110, 20, 20);
        QVERIFY(!item->contains(QPointF(50, 25)));
        QCOMPARE(s.paper->askedPaperPoints.last(), QPointF(150, 125));
        s.paper->activeGroupMembers.insert(item);
        QVERIFY(item->contains(QPointF(50, 25)));
        s.paper->activeGroupMembers.clear();
        s.paper->outerSelectionArea = QRectF();
        // Selected without a chrome: room for the handles and the rotate icon.
        item->setSelected(true);
        QVERIFY(item->contains(QPointF(-11, 25)));
        QVERIFY(!item->contains(QPointF(-13, 25)));
        QVERIFY(item->contains(QPointF(50, 99)));
        QVERIFY(!item->contains(QPointF(50, 101)));
        // With the paper's chrome, or highlight-only: the body alone.
        s.paper->chrome = true;
        QVERIFY(!item->contains(QPointF(-11, 25)));
        s.paper->chrome = false;
        item->setHighlightOnly(true);
        QVERIFY(!item->contains(QPointF(-11, 25)));
        QVERIFY(item->contains(QPointF(1, 25)));
    }

    void clickCountsOnUnselectedAndSelectedItems()
    {
        Scene s;
        QVERIFY(s.exposed());
        QSignalSpy clicked(s.item, &CanvasItem::clicked);
        press(s, s.at(50, 25));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(s.paper->focusRequests, 1);
        QVERIFY(s.item->isDragging());
        release(s, s.at(50, 25));
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(clicked.last().first().value<CanvasItem*>(), s.item);
        QVERIFY(s.commits.isEmpty());
        s.item->setSelected(true);
        clicked.clear();
        press(s, s.at(50, 25));
        QCOMPARE(clicked.count(), 0);
        release(s, s.at(50, 25));
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!s.item->isDragging());
    }

    void movingPastTheThresholdMovesAndCommitsOnce()
    {
        Scene s;
        QVERIFY(s.exposed());
        s.item->setSelected(true);
        QSignalSpy clicked(s.item, &CanvasItem::clicked);
        const QPoint start = s.at(50, 25);
        press(s, start);
        move(s, start + QPoint(1, 0));
        QCOMPARE(s.item->x(), 101.0);
        move(s, start + QPoint(21, 10));
        QCOMPARE(s.item->position(), QPointF(121, 110));
        release(s, start + QPoint(21, 10));
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(s.commits.size(), 1);
        QCOMPARE(s.commits[0].before.x, 100.0);
        QCOMPARE(s.commits[0].after.x, 121.0);
        QCOMPARE(s.commits[0].after.y, 110.0);
    }

    // A highlight-only member drags the selection: nothing happens before 4
    // screen pixels, then every move reports the cumulative paper delta.
    void highlightOnlyItemsStartAtFourPixels()
    {
        Scene s;
        QVERIFY(s.exposed());
        s.paper->setScale(2);
        s.item->setSelected(true);
        s.item->setHighlightOnly(true);
        QSignalSpy started(s.item, &CanvasItem::multiDragStarted);
        QSignalSpy moved(s.item, &CanvasItem::multiDragMoved);
        QSignalSpy finished(s.item, &CanvasItem::multiDragFinished);
        QSignalSpy clicked(s.item, &CanvasItem::clicked);
        const QPoint start = s.at(50, 25);
        press(s, start);
        QCOMPARE(started.count(), 1);
        move(s, start + QPoint(2, 1));
        QCOMPARE(moved.count(), 0);
        move(s, start + QPoint(3, 1));
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.last().first().toPointF(), QPointF(1.5, 0.5));
        move(s, start + QPoint(4, 1));
        QCOMPARE(moved.count(), 2);
        QCOMPARE(moved.last().first().toPointF(), QPointF(2, 0.5));
        const QPointF before = s.item->position();
        release(s, start + QPoint(4, 1));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(s.item->position(), before);
        QVERIFY(s.commits.isEmpty());
        // A press and release without moving is a click.
        press(s, start);
        release(s, start);
        QCOMPARE(finished.count(), 2);
        QCOMPARE(clicked.count(), 1);
    }

    void lockedModifiedAndRightPresses()
    {
        Scene s;
        QVERIFY(s.exposed());
        QSignalSpy clicked(s.item, &CanvasItem::clicked);
        QSignalSpy right(s.item, &CanvasItem::rightClicked);
        s.item->setSelected(true);
        s.item->setLocked(true);
        const QPoint p = s.at(50, 25);
        press(s, p);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!s.item->isDragging());
        move(s, p + QPoint(20, 0));
        release(s, p + QPoint(20, 0));
        QCOMPARE(s.item->x(), 100.0);
        QCOMPARE(clicked.count(), 0);
        press(s, p, Qt::ShiftModifier);
        QCOMPARE(clicked.count(), 1);
        release(s, p, Qt::ShiftModifier);
        s.item->setLocked(false);
        press(s, p, Qt::ControlModifier);
        QCOMPARE(clicked.count(), 2);
        QVERIFY(!s.item->isDragging());
        release(s, p, Qt::ControlModifier);
        QTest::mousePress(&s.window, Qt::RightButton, Qt::NoModifier, p);
        QCOMPARE(right.count(), 1);
        QCOMPARE(right.last().at(1).toPointF(), QPointF(p));
        QTest::mouseRelease(&s.window, Qt::RightButton, Qt::NoModifier, p);
        QVERIFY(!s.item->isDragging());
    }

    void pressesOutsideTheBodyPassThrough()
    {
        Scene s;
        QVERIFY(s.exposed());
        // An item below takes what the upper item refuses.
        auto* below = new CanvasItem(s.paper);
        below->setGeometrySilent(0, 0, 800, 600, 0);
        below->setZ(-1);
        QSignalSpy belowClicked(below, &CanvasItem::clicked);
        QSignalSpy clicked(s.item, &CanvasItem::clicked);
        s.paper->outerSelectionArea = QRectF(100, 100, 100, 50);
        press(s, s.at(50, 25));
        release(s, s.at(50, 25));
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(belowClicked.count(), 0);  // The outer selection covers it too.
        s.paper->outerSelectionArea = QRectF();
        press(s, s.at(50, 25));
        release(s, s.at(50, 25));
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(belowClicked.count(), 0);
        press(s, s.at(300, 25));
        release(s, s.at(300, 25));
        QCOMPARE(belowClicked.count(), 2);
    }

    void doubleClickEmitsOnce()
    {
        Scene s;
        QVERIFY(s.exposed());
        QSignalSpy doubled(s.item, &CanvasItem::doubleClicked);
        QTest::mouseDClick(&s.window, Qt::LeftButton, Qt::NoModifier, s.at(50, 25));
        QCOMPARE(doubled.count(), 1);
        QCOMPARE(doubled.first().first().value<CanvasItem*>(), s.item);
    }

    // Unselected members of a group: what the paper's rules decide.
    void groupMemberPresses()
    {
        Scene s;
        QVERIFY(s.exposed());
        CanvasItem* item = s.item;
        item->setParentGroupId(99);
        QSignalSpy clicked(item, &CanvasItem::clicked);
        QSignalSpy started(item, &CanvasItem::multiDragStarted);
        QSignalSpy finished(item, &CanvasItem::multiDragFinished);
        const QPoint p = s.at(50, 25);

        // No rule takes the press: the member is clicked and drags its group.
        press(s, p);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(started.count(), 1);
        release(s, p);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(clicked.count(), 1);

        // A member of a selected group in a multi-selection drags the selection.
        clicked.clear();
        started.clear();
        finished.clear();
        s.paper->kind = 2;
        s.paper->multiRootGroupMembers.insert(item);
        press(s, p);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(started.count(), 1);
        release(s, p);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(clicked.count(), 1);
        s.paper->multiRootGroupMembers.clear();

        // Drilling into a selected group: the whole group drags.
        clicked.clear();
        started.clear();
        finished.clear();
        s.paper->kind = 3;
        s.paper->drillMembers.insert(item);
        press(s, p);
        QCOMPARE(started.count(), 1);
        QCOMPARE(clicked.count(), 0);
        move(s, p + QPoint(10, 0));
        release(s, p + QPoint(10, 0));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(item->x(), 100.0);

        // A member of the context group (SingleChild) moves itself: clicked
        // on the first move, committed at the end.
        clicked.clear();
        started.clear();
        finished.clear();
        s.paper->kind = 4;
        press(s, p);
        QCOMPARE(started.count(), 0);
        move(s, p + QPoint(10, 0));
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(item->x(), 110.0);
        release(s, p + QPoint(10, 0));
        QCOMPARE(finished.count(), 0);
        QCOMPARE(s.commits.size(), 1);
        QCOMPARE(s.commits[0].after.x, 110.0);
    }

    void resizeThroughTheMouse()
    {
        Scene s;
        QVERIFY(s.exposed());
        s.item->setSelected(true);
        const QPoint corner = s.at(100, 50);
        press(s, corner);
        QCOMPARE(s.item->activeHandle(), int(CanvasItem::BottomRight));
        QVERIFY(s.item->isResizing());
        move(s, corner + QPoint(10, 40));
        QCOMPARE(s.item->size(), QSizeF(180, 90));
        release(s, corner + QPoint(10, 40));
        QCOMPARE(s.commits.size(), 1);
        QCOMPARE(s.commits[0].before.w, 100.0);
        QCOMPARE(s.commits[0].after.w, 180.0);
        QCOMPARE(s.commits[0].after.h, 90.0);
        QVERIFY(s.item->isContentDirty());
    }

    void resizeSteps_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPointF>("delta");
        QTest::addColumn<bool>("ratioLocked");
        QTest::addColumn<double>("rotation");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("bottom right locked, height leads")
            << int(CanvasItem::BottomRight) << QPointF(10, 40) << true << 0.0 << QRectF(100, 100, 180, 90);
        QTest::newRow("bottom right free")
            << int(CanvasItem::BottomRight) << QPointF(10, 40) << false << 0.0 << QRectF(100, 100, 110, 90);
        QTest::newRow("top left locked, width leads")
            << int(CanvasItem::TopLeft) << QPointF(-20, -5) << true << 0.0 << QRectF(80, 90, 120, 60);
        QTest::newRow("top right free") << int(CanvasItem::TopRight) << QPointF(10, 10) << false << 0.0
                                        << QRectF(100, 110, 110, 40);
        QTest::newRow("bottom left free")
            << int(CanvasItem::BottomLeft) << QPointF(10, 10) << false << 0.0 << QRectF(110, 100, 90, 60);
        QTest::newRow("right edge ignores the lock")
            << int(CanvasItem::Right) << QPointF(5, 30) << true << 0.0 << QRectF(100, 100, 105, 50);
        QTest::newRow("top edge") << int(CanvasItem::Top) << QPointF(0, 10) << true << 0.0 << QRectF(100, 110, 100, 40);
        QTest::newRow("bottom edge") << int(CanvasItem::Bottom) << QPointF(7, -10) << false << 0.0
                                     << QRectF(100, 100, 100, 40);
        QTest::newRow("left edge past the right edge stops at the minimum")
            << int(CanvasItem::Left) << QPointF(150, 0) << false << 0.0 << QRectF(190, 100, 10, 50);
        QTest::newRow("top edge past the bottom edge")
            << int(CanvasItem::Top) << QPointF(0, 80) << false << 0.0 << QRectF(100, 140, 100, 10);
        QTest::newRow("locked corner shrinking to the minimum")
            << int(CanvasItem::BottomRight) << QPointF(-200, -10) << true << 0.0 << QRectF(100, 100, 10, 10);
        // Turned 90 degrees: a scene move down is along the item's width.
        QTest::newRow("right edge of a turned item")
            << int(CanvasItem::Right) << QPointF(0, 10) << false << 90.0 << QRectF(95, 105, 110, 50);
        QTest::newRow("unknown handle restores the start")
            << 42 << QPointF(30, 30) << false << 0.0 << QRectF(100, 100, 100, 50);
    }
    void resizeSteps()
    {
        QFETCH(int, handle);
        QFETCH(QPointF, delta);
        QFETCH(bool, ratioLocked);
        QFETCH(double, rotation);
        QFETCH(QRectF, expected);
        CanvasPaper paper;
        CanvasItem item(&paper);
        item.setGeometrySilent(100, 100, 100, 50, rotation);
        item.setAspectRatioLocked(ratioLocked);
        item.beginHandleDrag(handle);
        item.updateHandleDrag(delta.x(), delta.y());
        const QRectF got(item.x(), item.y(), item.width(), item.height());
        QVERIFY2(
            near(got.x(), expected.x()) && near(got.y(), expected.y()) && near(got.width(), expected.width())
                && near(got.height(), expected.height()),
            qPrintable(QStringLiteral("got %1 %2 %3 %4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
        QVERIFY(near(item.rotation(), rotation));
        item.endHandleDrag();
    }

    // Under a zoom the scene delta is mapped into the parent.
    void resizeUnderZoom()
    {
        CanvasPaper paper;
        paper.setScale(2);
        CanvasItem item(&paper);
        item.setGeometrySilent(0, 0, 100, 50, 0);
        item.setAspectRatioLocked(false);
        item.beginHandleDrag(CanvasItem::Right);
        item.updateHandleDrag(40, 0);
        QCOMPARE(item.width(), 120.0);
        // Deltas are cumulative: a second call replaces the first.
        item.updateHandleDrag(20, 0);
        QCOMPARE(item.width(), 110.0);
        item.endHandleDrag();
    }

    void qmlDragStartsAtOnePixel()
    {
        CanvasPaper paper;
        CanvasItem item(&paper);
        item.setGeometrySilent(0, 0, 100, 50, 0);
        QList<Commit> commits;
        connect(&item, &CanvasItem::geometryCommitted,
                [&commits](CanvasItem*, CanvasItem::GeomSnapshot b, CanvasItem::GeomSnapshot a) {
                    commits.append(Commit{b, a});
                });
        item.beginHandleDrag(CanvasItem::Right);
        item.updateHandleDrag(0.4, 0.4);
        QCOMPARE(item.width(), 100.0);
        item.updateHandleDrag(0.6, 0.4);
        QCOMPARE(item.width(), 100.6);
        item.updateHandleDrag(0.1, 0);  // Once moving, any step applies.
        QCOMPARE(item.width(), 100.1);
        item.endHandleDrag();
        QCOMPARE(commits.size(), 1);
        // A QML move drag is the paper's to record.
        item.beginHandleDrag(CanvasItem::Move);
        item.updateHandleDrag(5, 0);
        QCOMPARE(item.x(), 5.0);
        item.endHandleDrag();
        QCOMPARE(commits.size(), 1);
        // No handle, no drag.
        item.beginHandleDrag(CanvasItem::None);
        QVERIFY(!item.isDragging());
    }

    // With Shift the mouse rotation moves in 15-degree steps from the start.
    void mouseRotationSnapsFromTheStart()
    {
        Scene s;
        QVERIFY(s.exposed());
        s.item->setGeometrySilent(100, 100, 100, 50, 10);
        s.item->setSelected(true);
        const QPointF centre = s.item->mapToScene(QPointF(50, 25));
        const QPoint icon = s.item->mapToScene(s.item->rotateIconRect().center()).toPoint();
        QCOMPARE(s.item->handleAt(s.item->mapFromScene(icon)), int(CanvasItem::Rotate));
        press(s, icon);
        QVERIFY(s.item->isRotating());
        QVERIFY(QGuiApplication::overrideCursor());
        const double startAngle = std::atan2(icon.y() - centre.y(), icon.x() - centre.x());
        auto pointAt = [&](double degrees) {
            const double a = startAngle + degrees * M_PI / 180;
            return QPoint(qRound(centre.x() + 200 * std::cos(a)), qRound(centre.y() + 200 * std::sin(a)));
        };
        QList<double> seen;
        for (double d : {17.0, 29.0, 46.0}) {
            move(s, pointAt(d), Qt::ShiftModifier);
            seen << s.item->rotation();
        }
        QCOMPARE(seen, QList<double>({25, 40, 55}));
        move(s, pointAt(33));
        QVERIFY(std::abs(s.item->rotation() - 43) < 0.5);
        release(s, pointAt(33));
        QCOMPARE(s.commits.size(), 1);
        QCOMPARE(s.commits[0].before.rotation, 10.0);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The QML rotate drag lands on absolute multiples of 15 degrees.
    void qmlRotateDragSnapsToAbsoluteSteps()
    {
        Scene s;
        QVERIFY(s.exposed());
        CanvasItem* item = s.item;
        item->setGeometrySilent(100, 100, 100, 50, 10);
        const QPointF centre = item->mapToScene(QPointF(50, 25));
        auto pointAt = [&](double degrees) {
            const double a = M_PI / 2 + degrees * M_PI / 180;
            return QPointF(centre.x() + 100 * std::cos(a), centre.y() + 100 * std::sin(a));
        };
        QVERIFY(!item->beginRotateDragAt(pointAt(0).x(), pointAt(0).y()));  // Not selected.
        item->setSelected(true);
        item->setLocked(true);
        QVERIFY(!item->beginRotateDragAt(pointAt(0).x(), pointAt(0).y()));
        item->setLocked(false);
        QVERIFY(item->beginRotateDragAt(pointAt(0).x(), pointAt(0).y()));
        QVERIFY(item->isRotating());
        // A snapped result equal to the snapped start does not start the drag.
        item->updateRotateDragAt(pointAt(4).x(), pointAt(4).y(), true);
        QCOMPARE(item->rotation(), 10.0);
        QList<double> seen;
        for (double d : {20.0, 31.0, 2.0}) {
            const QPointF p = pointAt(d);
            item->updateRotateDragAt(p.x(), p.y(), true);
            seen << item->rotation();
        }
        QCOMPARE(seen, QList<double>({30, 45, 15}));
        item->endRotateDrag();
        QVERIFY(!item->isDragging());
        QCOMPARE(s.commits.size(), 1);
        QCOMPARE(s.commits[0].before.rotation, 10.0);
        QCOMPARE(s.commits[0].after.rotation, 15.0);

        // Without snapping the drag starts once the rounded angle leaves the start.
        QVERIFY(item->beginRotateDragAt(pointAt(0).x(), pointAt(0).y()));
        item->updateRotateDragAt(pointAt(0.3).x(), pointAt(0.3).y(), false);
        QCOMPARE(item->rotation(), 15.0);
        item->updateRotateDragAt(pointAt(0.6).x(), pointAt(0.6).y(), false);
        QVERIFY(std::abs(item->rotation() - 15.6) < 1e-6);
        item->updateRotateDragAt(pointAt(0.2).x(), pointAt(0.2).y(), false);
        QVERIFY(std::abs(item->rotation() - 15.2) < 1e-6);
        item->endRotateDrag();
        QCOMPARE(s.commits.size(), 2);
    }

    void overrideCursorLivesWithTheDrag()
    {
        Scene s;
        QVERIFY(s.exposed());
        s.item->setSelected(true);
        const QPoint corner = s.at(0, 0);
        press(s, corner);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::SizeFDiagCursor);
        QCOMPARE(s.item->cursor().shape(), Qt::SizeFDiagCursor);
        release(s, corner);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(s.item->cursor().shape(), Qt::ArrowCursor);
        press(s, s.at(50, 25));
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::SizeAllCursor);
        QCOMPARE(cursorShapeAt(s.item, 400, 400), int(Qt::SizeAllCursor));
        release(s, s.at(50, 25));
        QCOMPARE(cursorShapeAt(s.item, 400, 400), int(Qt::ArrowCursor));
    }

    // An item deleted during its own drag takes its cursor with it, and the
    // rest of the gesture reaches nothing.
    void itemDeletedDuringItsDrag()
    {
        Scene s;
        QVERIFY(s.exposed());
        s.item->setSelected(true);
        QPointer<CanvasItem> item = s.item;
        press(s, s.at(50, 25));
        move(s, s.at(50, 25) + QPoint(10, 0));
        QVERIFY(QGuiApplication::overrideCursor());
        delete s.item;
        QVERIFY(!QGuiApplication::overrideCursor());
        move(s, QPoint(170, 130));
        release(s, QPoint(170, 130));
        QVERIFY(!item);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void hoverSetsHandleCursors()
    {
        Scene s;
        QVERIFY(s.exposed());
        s.item->setSelected(true);
        s.item->updateCursor(QPointF(100, 50));
        QCOMPARE(s.item->cursor().shape(), Qt::SizeFDiagCursor);
        s.item->updateCursor(QPointF(50, 74));
        QCOMPARE(s.item->cursor().shape(), Qt::BitmapCursor);
        QTest::mouseMove(&s.window, s.at(50, 0));
        QTRY_COMPARE(s.item->cursor().shape(), Qt::SizeVerCursor);
        s.item->updateCursor(QPointF(50, 25));
        QCOMPARE(s.item->cursor().shape(), Qt::ArrowCursor);
        s.paper->chrome = true;
        s.item->updateCursor(QPointF(100, 50));
        QCOMPARE(s.item->cursor().shape(), Qt::ArrowCursor);
    }

    void rotateIconAndTopCentreInPaper()
    {
        CanvasPaper paper;
        CanvasItem item(&paper);
        item.setGeometrySilent(100, 100, 100, 50, 0);
        QCOMPARE(item.rotateIconCenterInParent(), QPointF(150, 174));
        QCOMPARE(item.rotationTopCenter(), QPointF(150, 100));
        item.setIrot(180);
        const QPointF top = item.rotationTopCenter();
        QVERIFY(near(top.x(), 150) && near(top.y(), 150));
        QVERIFY(item.supportsRotateHandle());
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasItemPointer)
#include "tst_canvas_item_pointer.moc"
