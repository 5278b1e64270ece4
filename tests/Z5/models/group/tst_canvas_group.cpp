// The group item: member ids, the bounds cache, no pointer of its own, its
// handles, and refitting the frame while members keep their paper geometry.
#include "TestSupport.h"

#include "CanvasGroup.h"
#include "TestCanvasPaper.h"

#include <cmath>

namespace {

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

bool sameGeometry(const CanvasItem::GeomSnapshot& a, const CanvasItem::GeomSnapshot& b)
{
    return near(a.x, b.x) && near(a.y, b.y) && near(a.w, b.w) && near(a.h, b.h) && near(a.rotation, b.rotation);
}

}  // namespace

class TestCanvasGroup : public QObject {
    Q_OBJECT

private slots:
    void identity()
    {
        CanvasGroup group;
        QCOMPARE(group.itemType(), QStringLiteral("CanvasGroup"));
        QVERIFY(group.isGroup());
        QVERIFY(group.paperDrawsSelectionFrame());
        QCOMPARE(group.supportedHandles(), QList<int>({2, 4, 7, 9, 10}));
        QVERIFY(!(group.flags() & QQuickItem::ItemHasContents));
        QCOMPARE(group.acceptedMouseButtons(), Qt::NoButton);
        QVERIFY(!group.acceptHoverEvents());
        group.setSize(QSizeF(100, 100));
        QVERIFY(!group.contains(QPointF(50, 50)));
        group.setSelected(true);
        QVERIFY(!group.contains(QPointF(50, 50)));
        // Corners and rotate only.
        QCOMPARE(group.handleAt(QPointF(50, 0)), int(CanvasItem::None));
        QCOMPARE(group.handleAt(QPointF(100, 100)), int(CanvasItem::BottomRight));
    }

    void memberIds()
    {
        CanvasGroup group;
        QSignalSpy changed(&group, &CanvasGroup::childIdsChanged);
        group.cachePaperBounds(QRectF(1, 2, 3, 4));
        QVERIFY(!group.boundsDirty());
        group.addChildId(5);
        group.addChildId(5);
        QCOMPARE(group.childIds(), QList<int>{5});
        QCOMPARE(changed.count(), 1);
        QVERIFY(group.boundsDirty());
        QVERIFY(!group.removeChildId(7));
        QCOMPARE(changed.count(), 1);
        group.setChildIds({7, 3, 7});
        QCOMPARE(changed.count(), 2);
        QVERIFY(group.removeChildId(7));
        QCOMPARE(group.childIds(), QList<int>{3});
        QCOMPARE(changed.count(), 3);
        group.setChildIds({3});
        QCOMPARE(changed.count(), 3);
        group.clearChildIds();
        group.clearChildIds();
        QCOMPARE(changed.count(), 4);
        group.cachePaperBounds(QRectF(1, 2, 3, 4));
        QCOMPARE(group.cachedPaperBounds(), QRectF(1, 2, 3, 4));
        group.invalidateBounds();
        QVERIFY(group.boundsDirty());
    }

    void frameSetters()
    {
        CanvasPaper paper;
        CanvasGroup group(&paper);
        group.setOrientedFrame(QRectF(10, 20, 30, 40), 15);
        const CanvasGroupBounds::OrientedFrame f = group.orientedFrame();
        QVERIFY(near(f.x, 10) && near(f.y, 20) && near(f.w, 30) && near(f.h, 40) && near(f.rotation, 15));
        group.setGroupRotationDeg(-20);
        QVERIFY(near(group.irot(), -20));
        QVERIFY(near(group.ix(), 10));
    }

    // Members keep their paper geometry while the frame is refitted.
    void refittingKeepsMembersInPlace()
    {
        CanvasPaper paper;
        auto* group = new CanvasGroup;
        auto* a = new CanvasItem;
        auto* b = new CanvasItem;
        paper.add(group);
        paper.add(a);
        paper.add(b);
        a->setGeometrySilent(0, 0, 20, 10, 0);
        b->setGeometrySilent(50, 30, 10, 10, 45);
        group->setOrientedFrame(QRectF(0, 0, 60, 40), 0);
        paper.replaceGroupChildren(group, {a, b});
        QCOMPARE(a->parentItem(), group);
        group->setGroupRotationDeg(30);
        const CanvasItem::GeomSnapshot aBefore = a->snapshot();
        const CanvasItem::GeomSnapshot bBefore = b->snapshot();
        QVERIFY(near(aBefore.rotation, 30));
        QSignalSpy memberSignals(a, &CanvasItem::ixChanged);

        group->syncOrientedFrameFromMembers(&paper);
        QVERIFY(near(group->irot(), 0));
        const QRectF box = CanvasGroupBounds::unionItemsInPaper({a, b}, &paper);
        const CanvasGroupBounds::OrientedFrame f = group->orientedFrame();
        QVERIFY(near(f.x, box.x()) && near(f.y, box.y()) && near(f.w, box.width()) && near(f.h, box.height()));
        QVERIFY(sameGeometry(a->snapshot(), aBefore));
        QVERIFY(sameGeometry(b->snapshot(), bBefore));
        QCOMPARE(memberSignals.count(), 0);

        group->setGroupRotationDeg(10);
        const CanvasItem::GeomSnapshot aTurned = a->snapshot();
        group->syncOrientedFrameBoundsFromMembers(&paper);
        QVERIFY(near(group->irot(), 10));
        QVERIFY(sameGeometry(a->snapshot(), aTurned));
    }

    void emptyFramesKeepTheGeometry()
    {
        CanvasPaper paper;
        CanvasGroup group(&paper);
        group.setOrientedFrame(QRectF(5, 5, 50, 50), 12);
        group.syncOrientedFrameFromMembers({}, &paper);
        QVERIFY(near(group.irot(), 12));
        CanvasItem flat(&paper);
        flat.setGeometrySilent(0, 0, 0, 0, 0);
        group.syncOrientedFrameFromMembers({&flat, nullptr}, &paper);
        QVERIFY(near(group.ix(), 5));
        QVERIFY(near(group.iw(), 50));
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasGroup)
#include "tst_canvas_group.moc"
