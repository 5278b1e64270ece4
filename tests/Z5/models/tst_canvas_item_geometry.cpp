// The canvas item base: identity, defaults, the change rule, paper-space
// geometry through rotated and zoomed ancestors, the silent, batched and
// local setters, undo snapshots and the dirty marks.
#include "TestSupport.h"

#include "CanvasItem.h"
#include "TestCanvasPaper.h"

#include <QQuickItem>

#include <memory>

namespace {

// Reaches the dirty marks a subclass sees.
class ProbeItem : public CanvasItem {
public:
    using CanvasItem::CanvasItem;
    void markClean()
    {
        m_contentDirty = false;
        m_selectionDirty = false;
    }
    bool selectionDirty() const { return m_selectionDirty; }
};

// Records the order of the five geometry signals of an item.
QStringList* recordGeometrySignals(CanvasItem* item, QStringList* log)
{
    QObject::connect(item, &CanvasItem::ixChanged, [log] { log->append("ix"); });
    QObject::connect(item, &CanvasItem::iyChanged, [log] { log->append("iy"); });
    QObject::connect(item, &CanvasItem::iwChanged, [log] { log->append("iw"); });
    QObject::connect(item, &CanvasItem::ihChanged, [log] { log->append("ih"); });
    QObject::connect(item, &CanvasItem::irotChanged, [log] { log->append("irot"); });
    return log;
}

struct Commit {
    CanvasItem* item = nullptr;
    CanvasItem::GeomSnapshot before;
    CanvasItem::GeomSnapshot after;
};

QList<Commit>* recordCommits(CanvasItem* item, QList<Commit>* commits)
{
    QObject::connect(item, &CanvasItem::geometryCommitted,
                     [commits](CanvasItem* i, CanvasItem::GeomSnapshot b, CanvasItem::GeomSnapshot a) {
                         commits->append(Commit{i, b, a});
                     });
    return commits;
}

}  // namespace

class TestCanvasItemGeometry : public QObject {
    Q_OBJECT

private slots:
    // Runs first: no item exists yet in this process.
    void idsCountFromOneAndAreNeverReused()
    {
        auto first = std::make_unique<CanvasItem>();
        QCOMPARE(first->itemId(), 1);
        auto second = std::make_unique<CanvasItem>();
        QCOMPARE(second->itemId(), 2);
        first.reset();
        second.reset();
        CanvasItem third;
        QCOMPARE(third.itemId(), 3);
    }

    void newItemDefaults()
    {
        ProbeItem item;
        QVERIFY(item.aspectRatioLocked());
        QCOMPARE(item.selectionColor(), QColor(QStringLiteral("#30CCD8")));
        QCOMPARE(item.selectionColor().alpha(), 255);
        QVERIFY(!item.isSelected());
        QVERIFY(!item.isLocked());
        QVERIFY(!item.highlightOnly());
        QCOMPARE(item.parentGroupId(), 0);
        QCOMPARE(item.flip(), 0);
        QVERIFY(item.isContentDirty());
        QVERIFY(item.selectionDirty());
        QVERIFY(item.flags() & QQuickItem::ItemHasContents);
        QVERIFY(!item.clip());
        QCOMPARE(item.acceptedMouseButtons(), Qt::LeftButton | Qt::RightButton);
        QVERIFY(item.acceptHoverEvents());
        QCOMPARE(item.itemType(), QStringLiteral("CanvasItem"));
        QCOMPARE(item.createPlacementKind(), QStringLiteral("CanvasItem"));
        QCOMPARE(item.minSize(), QSizeF(10, 10));
        QCOMPARE(item.minimumTransformSize(), QSizeF(10, 10));
        QCOMPARE(item.supportedHandles(), QList<int>({2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QVERIFY(item.isMovable());
        item.setLocked(true);
        QVERIFY(!item.isMovable());
    }

    void changeRule_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("differs");
        QTest::newRow("zero to 1e-20") << 0.0 << 1e-20 << true;
        QTest::newRow("1e-20 to zero") << 1e-20 << 0.0 << true;
        QTest::newRow("five to five plus 1e-13") << 5.0 << 5.0 + 1e-13 << false;
        QTest::newRow("five to five plus 1e-10") << 5.0 << 5.0 + 1e-10 << true;
        QTest::newRow("equal") << 3.25 << 3.25 << false;
        QTest::newRow("zero and minus zero") << 0.0 << -0.0 << false;
        QTest::newRow("sign change") << -1.0 << 1.0 << true;
    }
    void changeRule()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, differs);
        QCOMPARE(CanvasItem::differs(a, b), differs);
    }

    void settersEmitOnlyOnChange()
    {
        ProbeItem item;
        QSignalSpy selected(&item, &CanvasItem::selectedChanged);
        QSignalSpy locked(&item, &CanvasItem::lockedChanged);
        QSignalSpy colour(&item, &CanvasItem::selectionColorChanged);
        QSignalSpy group(&item, &CanvasItem::parentGroupIdChanged);
        QSignalSpy ratio(&item, &CanvasItem::aspectRatioLockedChanged);
        QSignalSpy highlight(&item, &CanvasItem::highlightOnlyChanged);
        item.markClean();
        item.setSelected(true);
        item.setSelected(true);
        QCOMPARE(selected.count(), 1);
        QVERIFY(item.selectionDirty());
        QVERIFY(!item.isContentDirty());
        item.setLocked(true);
        item.setLocked(true);
        item.setHighlightOnly(true);
        item.setHighlightOnly(true);
        item.setSelectionColor(QColor(1, 2, 3));
        item.setSelectionColor(QColor(1, 2, 3));
        item.setParentGroupId(7);
        item.setParentGroupId(7);
        item.setAspectRatioLocked(false);
        item.setAspectRatioLocked(false);
        QCOMPARE(locked.count(), 1);
        QCOMPARE(highlight.count(), 1);
        QCOMPARE(colour.count(), 1);
        QCOMPARE(group.count(), 1);
        QCOMPARE(ratio.count(), 1);
        QCOMPARE(item.parentGroupId(), 7);
        item.markClean();
        item.refreshSelectionForZoom();
        QVERIFY(item.selectionDirty());
        QVERIFY(!item.isContentDirty());
        item.invalidate();
        QVERIFY(item.isContentDirty());
    }

    void flipKeepsTheTwoLowBits()
    {
        CanvasItem item;
        QSignalSpy spy(&item, &CanvasItem::flipChanged);
        item.setFlip(6);
        QCOMPARE(item.flip(), 2);
        QCOMPARE(spy.count(), 1);
        item.setFlip(2);
        QCOMPARE(spy.count(), 1);
        item.setFlip(7);
        QCOMPARE(item.flip(), 3);
        QCOMPARE(spy.count(), 2);
    }

    void withoutPaperPaperSpaceIsParentSpace()
    {
        QQuickItem root;
        root.setScale(3);
        CanvasItem item(&root);
        item.setGeometrySilent(10, 20, 30, 40, 25);
        QCOMPARE(item.x(), 10.0);
        QCOMPARE(item.y(), 20.0);
        QCOMPARE(item.ix(), 10.0);
        QCOMPARE(item.iy(), 20.0);
        QCOMPARE(item.irot(), 25.0);
        QCOMPARE(item.rotation(), 25.0);
        QVERIFY(!item.paperItem());
        QCOMPARE(item.effectiveZoom(), 3.0);
    }

    // A member of a group turned 30 degrees keeps its paper-space box.
    void paperSpaceThroughARotatedGroup()
    {
        CanvasPaper paper;
        paper.setScale(2);
        QQuickItem zoomView;
        paper.setParentItem(&zoomView);
        zoomView.setScale(5);  // Outside the paper: not part of the zoom.
        CanvasItem group(&paper);
        group.setGeometrySilent(40, 30, 200, 100, 30);
        CanvasItem member(&group);
        QCOMPARE(member.paperItem(), &paper);
        QCOMPARE(member.effectiveZoom(), 2.0);
        member.setGeometrySilent(100, 50, 40, 20, 45);
        QVERIFY2(qAbs(member.ix() - 100) < 1e-9, qPrintable(QString::number(member.ix())));
        QVERIFY2(qAbs(member.iy() - 50) < 1e-9, qPrintable(QString::number(member.iy())));
        QVERIFY2(qAbs(member.irot() - 45) < 1e-9, qPrintable(QString::number(member.irot())));
        QVERIFY2(qAbs(member.rotation() - 15) < 1e-9, qPrintable(QString::number(member.rotation())));
        QCOMPARE(member.iw(), 40.0);
        QCOMPARE(member.ih(), 20.0);
        const CanvasItem::GeomSnapshot s = member.snapshot();
        QVERIFY(qAbs(s.x - 100) < 1e-9 && qAbs(s.y - 50) < 1e-9 && qAbs(s.rotation - 45) < 1e-9);
        QCOMPARE(s.w, 40.0);
        QCOMPARE(s.h, 20.0);
        // Turning the group moves the member with it: its paper angle follows.
        group.setRotation(60);
        QVERIFY(qAbs(member.irot() - 75) < 1e-9);
    }

    void setGeometrySilentEmitsInOrderAndNeverCommits()
    {
        CanvasPaper paper;
        ProbeItem item(&paper);
        item.setGeometrySilent(0, 0, 10, 10, 0);
        QStringList log;
        QList<Commit> commits;
        recordGeometrySignals(&item, &log);
        recordCommits(&item, &commits);
        item.markClean();
        item.setGeometrySilent(5, 0, 20, 10, 30);
        QCOMPARE(log, QStringList({"ix", "iw", "irot"}));
        QVERIFY(item.isContentDirty());
        QVERIFY(!item.selectionDirty());
        QVERIFY(commits.isEmpty());
        // A move alone leaves the content clean; selected, the frame is marked.
        log.clear();
        item.setSelected(true);
        item.markClean();
        item.setGeometrySilent(6, 1, 20, 10, 30);
        QCOMPARE(log, QStringList({"ix", "iy"}));
        QVERIFY(!item.isContentDirty());
        QVERIFY(item.selectionDirty());
        // restore() is the same setter.
        log.clear();
        item.restore(CanvasItem::GeomSnapshot{6, 1, 20, 12, 30, QVariant()});
        QCOMPARE(log, QStringList({"ih"}));
        QVERIFY(commits.isEmpty());
    }

    void batchedPlacementReportsTheMask()
    {
        CanvasPaper paper;
        ProbeItem item(&paper);
        item.setGeometrySilent(0, 0, 10, 10, 0);
        QStringList log;
        recordGeometrySignals(&item, &log);
        item.markClean();
        QCOMPARE(int(item.setGeometryBatched(3, 0, 10, 10, 0)), 1);
        QVERIFY(log.isEmpty());
        QVERIFY(!item.isContentDirty());
        QCOMPARE(item.ix(), 3.0);
        item.emitGeometryNotifications(1);
        QCOMPARE(log, QStringList({"ix"}));
        log.clear();
        QCOMPARE(int(item.setGeometryBatched(4, 5, 11, 12, 13)), 1 | 2 | 4 | 8 | 16);
        QVERIFY(log.isEmpty());
        item.emitGeometryNotifications(31);
        QCOMPARE(log, QStringList({"ix", "iy", "iw", "ih", "irot"}));
        item.markClean();
        item.refreshAfterGeometryEdit(false);
        QVERIFY(!item.isContentDirty());
        item.refreshAfterGeometryEdit(true);
        QVERIFY(item.isContentDirty());
    }

    void localGeometryComparesParentSpaceValues()
    {
        CanvasPaper paper;
        QQuickItem group(&paper);
        group.setPosition(QPointF(100, 100));
        ProbeItem item(&group);
        item.setLocalGeometrySilent(1, 2, 30, 40, 0);
        QCOMPARE(item.position(), QPointF(1, 2));
        QCOMPARE(item.ix(), 101.0);
        QStringList log;
        recordGeometrySignals(&item, &log);
        item.markClean();
        item.setLocalGeometrySilent(1, 2, 30, 40, 0);
        QVERIFY(log.isEmpty());
        item.setLocalGeometrySilent(1, 3, 30, 40, 10);
        QCOMPARE(log, QStringList({"iy", "irot"}));
        QVERIFY(!item.isContentDirty());
    }

    void applyLayoutGeometryRecordsOnlyRealChanges()
    {
        CanvasPaper paper;
        CanvasItem item(&paper);
        item.setGeometrySilent(10, 20, 100, 50, 0);
        QList<Commit> commits;
        recordCommits(&item, &commits);
        item.applyLayoutGeometry(10, 20, 100, 50, 0);
        QVERIFY(commits.isEmpty());
        item.applyLayoutGeometry(10, 20, 130, 50, 0);
        QCOMPARE(commits.size(), 1);
        const Commit& c = commits.first();
        QCOMPARE(c.item, &item);
        QCOMPARE(c.before.w, 100.0);
        QCOMPARE(c.after.w, 130.0);
        QCOMPARE(c.before.x, c.after.x);
        QCOMPARE(c.before.y, c.after.y);
        QCOMPARE(c.before.h, c.after.h);
        QCOMPARE(c.before.rotation, c.after.rotation);
    }

    void paperSpaceWritersPlaceThroughTheParent()
    {
        CanvasPaper paper;
        CanvasItem group(&paper);
        group.setGeometrySilent(0, 0, 200, 200, 90);
        CanvasItem item(&group);
        item.setGeometrySilent(10, 10, 20, 10, 0);
        QSignalSpy ix(&item, &CanvasItem::ixChanged);
        QSignalSpy iy(&item, &CanvasItem::iyChanged);
        QSignalSpy irot(&item, &CanvasItem::irotChanged);
        QSignalSpy iw(&item, &CanvasItem::iwChanged);
        item.setIx(50);
        QVERIFY(qAbs(item.ix() - 50) < 1e-9);
        QVERIFY(qAbs(item.iy() - 10) < 1e-9);
        QCOMPARE(ix.count(), 1);
        QCOMPARE(iy.count(), 0);
        item.setIx(50);
        QCOMPARE(ix.count(), 1);
        item.setIrot(30);
        QVERIFY(qAbs(item.irot() - 30) < 1e-9);
        QVERIFY(qAbs(item.rotation() + 60) < 1e-9);
        QVERIFY(qAbs(item.ix() - 50) < 1e-9);
        QCOMPARE(irot.count(), 1);
        item.setIy(70);
        QVERIFY(qAbs(item.iy() - 70) < 1e-9);
        QCOMPARE(iy.count(), 1);
        // The width writer keeps the parent-space left edge.
        const double left = item.x();
        item.setIw(60);
        QCOMPARE(item.width(), 60.0);
        QCOMPARE(item.x(), left);
        QCOMPARE(iw.count(), 1);
        item.setIw(60);
        QCOMPARE(iw.count(), 1);
    }

    void commitOnlyAfterAMove()
    {
        CanvasPaper paper;
        CanvasItem item(&paper);
        item.setGeometrySilent(0, 0, 40, 40, 0);
        QList<Commit> commits;
        recordCommits(&item, &commits);
        item.beginHandleDrag(CanvasItem::Right);
        item.endHandleDrag();
        QVERIFY(commits.isEmpty());
        item.beginHandleDrag(CanvasItem::Right);
        item.updateHandleDrag(10, 0);
        item.endHandleDrag();
        QCOMPARE(commits.size(), 1);
        QCOMPARE(commits[0].before.w, 40.0);
        QCOMPARE(commits[0].after.w, 50.0);
        // A second end, or a commit without a move, records nothing more.
        item.endHandleDrag();
        item.commitGeometryChange();
        QCOMPARE(commits.size(), 1);
    }

    void sizeChangeDuringADragOnlyStretches()
    {
        CanvasPaper paper;
        ProbeItem item(&paper);
        item.setGeometrySilent(0, 0, 40, 40, 0);
        item.markClean();
        item.setWidth(60);
        QVERIFY(item.isContentDirty());
        item.markClean();
        item.beginHandleDrag(CanvasItem::Move);
        QVERIFY(item.isDragging());
        item.setWidth(80);
        QVERIFY(!item.isContentDirty());
        item.endHandleDrag();
        QVERIFY(item.isContentDirty());
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasItemGeometry)
#include "tst_canvas_item_geometry.moc"
