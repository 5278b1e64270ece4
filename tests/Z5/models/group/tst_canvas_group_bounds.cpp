// Frame geometry of groups and selections: corners, boxes, mappings, rotate
// icon, frames around items at an angle, alignment deltas, rigid rotation,
// id lookup and member resolution.
#include "TestSupport.h"

#include "CanvasGroup.h"
#include "CanvasGroupBounds.h"
#include "CanvasImage.h"
#include "TestCanvasPaper.h"

#include <cmath>

namespace {

using Frame = CanvasGroupBounds::OrientedFrame;
using Geom = CanvasGroupBounds::ItemGeom;

bool near(double a, double b, double tolerance = 1e-9)
{
    return std::abs(a - b) < tolerance;
}

bool near(QPointF a, QPointF b)
{
    return near(a.x(), b.x()) && near(a.y(), b.y());
}

bool nearRect(const QRectF& a, const QRectF& b)
{
    return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width()) && near(a.height(), b.height());
}

bool nearFrame(const Frame& a, const Frame& b)
{
    return near(a.x, b.x) && near(a.y, b.y) && near(a.w, b.w) && near(a.h, b.h) && near(a.rotation, b.rotation);
}

QString show(const Frame& f)
{
    return QStringLiteral("(%1, %2, %3, %4, %5)").arg(f.x).arg(f.y).arg(f.w).arg(f.h).arg(f.rotation);
}

}  // namespace

class TestCanvasGroupBounds : public QObject {
    Q_OBJECT

private slots:
    void frameCornersAndBox()
    {
        const Frame f{0, 0, 100, 50, 90};
        const QPolygonF c = f.corners();
        QCOMPARE(c.size(), 4);
        QVERIFY(near(c[0], QPointF(75, -25)));
        QVERIFY(near(c[1], QPointF(75, 75)));
        QVERIFY(near(c[2], QPointF(25, 75)));
        QVERIFY(near(c[3], QPointF(25, -25)));
        QVERIFY(nearRect(f.aabb(), QRectF(25, -25, 50, 100)));
        QVERIFY(f.containsPaperPoint(QPointF(50, 70)));
        QVERIFY(!f.containsPaperPoint(QPointF(90, 25)));
        QVERIFY(near(f.topCenterPaper(), QPointF(75, 25)));
        QVERIFY(near(f.bottomCenterPaper(), QPointF(25, 25)));
        QVERIFY(near(f.rightCenterPaper(), QPointF(50, 75)));
        // Mapping in and out are inverse for any frame.
        const QPointF p(13, -7);
        QVERIFY(near(f.mapToPaper(f.mapFromPaper(p)), p));
        QVERIFY(near(f.mapFromPaper(QPointF(75, -25)), QPointF(0, 0)));
    }

    void rotateIconRect_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<QRectF>("rect");
        QTest::newRow("upright") << 0.0 << QRectF(38, 60, 24, 24);
        QTest::newRow("turned 90") << 90.0 << QRectF(-9, 13, 24, 24);
    }
    void rotateIconRect()
    {
        QFETCH(double, rotation);
        QFETCH(QRectF, rect);
        const Frame f{0, 0, 100, 50, rotation};
        QVERIFY(nearRect(f.bottomRotateIconRect(24, 10), rect));
    }

    void degenerateFrames()
    {
        const Frame f{5, 5, 0, 20, 30};
        QVERIFY(f.isDegenerate());
        QVERIFY(f.corners().isEmpty());
        QCOMPARE(f.aabb(), QRectF());
        QVERIFY(!f.containsPaperPoint(QPointF(5, 10)));
        QCOMPARE(f.topCenterPaper(), QPointF());
        QCOMPARE(f.bottomCenterPaper(), QPointF());
        QCOMPARE(f.rightCenterPaper(), QPointF());
        QCOMPARE(f.bottomRotateIconRect(24, 10), QRectF());
        QVERIFY(near(f.mapToPaper(f.mapFromPaper(QPointF(1, 2))), QPointF(1, 2)));
        QPointF delta(9, 9);
        QVERIFY(
            !CanvasGroupBounds::computeAlignDeltaToOrientedFrame(f, {QPointF(0, 0), QPointF(1, 1)}, "left", &delta));
        QCOMPARE(delta, QPointF(9, 9));
    }

    void itemBoxes()
    {
        QVERIFY(nearRect(CanvasGroupBounds::itemAabbInPaper(Geom{0, 0, 100, 50, 90}), QRectF(25, -25, 50, 100)));
        QCOMPARE(CanvasGroupBounds::itemAabbInPaper(Geom{0, 0, 0, 50, 0}), QRectF());
        const QList<Geom> geoms{Geom{0, 0, 10, 10, 0}, Geom{20, 0, 10, 10, 45}, Geom{-50, -50, 0, 10, 0}};
        const QRectF turned = CanvasGroupBounds::unionAabb(geoms);
        QVERIFY(near(turned.left(), 0) && near(turned.right(), 25 + 5 * std::sqrt(2.0)));
        QCOMPARE(CanvasGroupBounds::unionItemGeomAabb(geoms), turned);
        QCOMPARE(CanvasGroupBounds::unionUnrotatedItemGeomBounds(geoms), QRectF(0, 0, 30, 10));
    }

    void framesAroundItems()
    {
        CanvasPaper paper;
        CanvasItem a(&paper);
        CanvasItem b(&paper);
        a.setGeometrySilent(0, 0, 10, 10, 0);
        b.setGeometrySilent(20, 0, 10, 10, 0);
        const Frame upright = CanvasGroupBounds::orientedFrameForItems({&a, &b}, &paper, 0);
        QVERIFY2(nearFrame(upright, Frame{0, 0, 30, 10, 0}), qPrintable(show(upright)));
        const Frame turned = CanvasGroupBounds::orientedFrameForItems({&a, &b}, &paper, 90);
        QVERIFY2(nearFrame(turned, Frame{10, -10, 10, 30, 90}), qPrintable(show(turned)));
        QVERIFY(nearFrame(CanvasGroupBounds::orientedFrameForItems({&a, nullptr}, nullptr, 0), Frame()));
        QVERIFY(nearFrame(CanvasGroupBounds::orientedFrameForItems({nullptr}, &paper, 0), Frame()));
        QCOMPARE(CanvasGroupBounds::unionItemsInPaper({&a, &b}, nullptr), QRectF());
        QCOMPARE(CanvasGroupBounds::unionItemsInPaper({nullptr}, &paper), QRectF());
        QCOMPARE(CanvasGroupBounds::unionItemsInPaper({&a, &b}, &paper), QRectF(0, 0, 30, 10));
        // A picture's box includes its outline margin.
        CanvasImage picture(&paper);
        picture.setGeometrySilent(100, 100, 10, 10, 0);
        picture.setOutlineWidth(4);
        QCOMPARE(CanvasGroupBounds::unionItemsInPaper({&picture}, &paper), QRectF(95, 95, 20, 20));
        // A group counts by its frame, not by its (empty) item box.
        CanvasGroup group(&paper);
        group.setOrientedFrame(QRectF(40, 40, 20, 10), 90);
        QVERIFY(nearRect(CanvasGroupBounds::unionItemsInPaper({&group}, &paper), QRectF(45, 35, 10, 20)));
    }

    void alignDeltas_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<QPointF>("delta");
        QTest::newRow("right") << 0.0 << "right" << true << QPointF(70, 0);
        QTest::newRow("left") << 0.0 << "left" << true << QPointF(-10, 0);
        QTest::newRow("hCenter") << 0.0 << "hCenter" << true << QPointF(30, 0);
        QTest::newRow("bottom") << 0.0 << "bottom" << true << QPointF(0, 70);
        QTest::newRow("vCenter") << 0.0 << "vCenter" << true << QPointF(0, 30);
        QTest::newRow("top") << 0.0 << "top" << true << QPointF(0, -10);
        QTest::newRow("right in a turned frame") << 90.0 << "right" << true << QPointF(0, 70);
        QTest::newRow("unknown mode") << 0.0 << "middle" << false << QPointF(5, 5);
    }
    void alignDeltas()
    {
        QFETCH(double, rotation);
        QFETCH(QString, mode);
        QFETCH(bool, moves);
        QFETCH(QPointF, delta);
        const Frame frame{0, 0, 100, 100, rotation};
        QVector<QPointF> square{QPointF(10, 10), QPointF(30, 10), QPointF(30, 30), QPointF(10, 30)};
        if (rotation != 0) {
            for (QPointF& p : square)
                p = frame.mapToPaper(p);
        }
        QPointF got(5, 5);
        QCOMPARE(CanvasGroupBounds::computeAlignDeltaToOrientedFrame(frame, square, mode, &got), moves);
        QVERIFY2(near(got, delta), qPrintable(QStringLiteral("%1 %2").arg(got.x()).arg(got.y())));
    }

    void alignedAlready()
    {
        const Frame frame{0, 0, 100, 100, 0};
        QPointF got(5, 5);
        QVERIFY(!CanvasGroupBounds::computeAlignDeltaToOrientedFrame(frame, {QPointF(80, 0), QPointF(100, 20)}, "right",
                                                                     &got));
        QCOMPARE(got, QPointF(0, 0));
        QVERIFY(!CanvasGroupBounds::computeAlignDeltaToOrientedFrame(frame, {}, "right", &got));
        QVERIFY(!CanvasGroupBounds::computeAlignDeltaToOrientedFrame(frame, {QPointF(1, 1)}, "right", nullptr));
    }

    void rigidRotation()
    {
        QVERIFY(near(CanvasGroupBounds::rotatePointAround(QPointF(10, 0), QPointF(0, 0), 90), QPointF(0, 10)));
        CanvasPaper paper;
        CanvasItem a(&paper);
        CanvasItem b(&paper);
        a.setGeometrySilent(0, 0, 10, 10, 0);
        b.setGeometrySilent(20, 0, 10, 10, 10);
        QSignalSpy irot(&a, &CanvasItem::irotChanged);
        const QList<Geom> starts{Geom{0, 0, 10, 10, 0}, Geom{20, 0, 10, 10, 10}};
        CanvasGroupBounds::rotateItemsAsRigidBody({&a, &b, nullptr}, starts, QPointF(15, 5), 180);
        QVERIFY(near(a.x(), 20) && near(a.y(), 0) && near(a.rotation(), 180));
        QVERIFY(near(b.x(), 0) && near(b.y(), 0) && near(b.rotation(), 190));
        QCOMPARE(a.size(), QSizeF(10, 10));
        QCOMPARE(irot.count(), 0);
    }

    void idLookupAndMembers()
    {
        CanvasPaper paper;
        QQuickItem layer(&paper);
        CanvasItem nested(&layer);
        QQuickItem deeper(&layer);
        CanvasItem deepest(&deeper);
        QCOMPARE(CanvasGroupBounds::findItemById(nested.itemId(), &paper), &nested);
        QCOMPARE(CanvasGroupBounds::findItemById(deepest.itemId(), &paper), &deepest);
        QCOMPARE(CanvasGroupBounds::findItemById(999999, &paper), nullptr);
        QCOMPARE(CanvasGroupBounds::findItemById(nested.itemId(), nullptr), nullptr);

        // Members (3, 8, 12): 8 does not resolve and 12 is a group.
        CanvasItem three(&paper);
        CanvasGroup twelve(&paper);
        CanvasGroup group(&paper);
        group.setChildIds({three.itemId(), 999998, twelve.itemId()});
        QCOMPARE(CanvasGroupBounds::flattenGroupMembers(&group, &paper), QList<CanvasItem*>{&three});
        QVERIFY(CanvasGroupBounds::flattenGroupMembers(nullptr, &paper).isEmpty());
    }

    void structuralChangesRefitMemberGroupsFirst()
    {
        CanvasPaper paper;
        CanvasGroup outer(&paper);
        CanvasGroup inner(&paper);
        CanvasItem a(&paper);
        CanvasItem b(&paper);
        a.setGeometrySilent(0, 0, 10, 10, 0);
        b.setGeometrySilent(50, 50, 10, 10, 0);
        inner.setChildIds({a.itemId(), b.itemId()});
        // A cycle through the groups must not hang the walk.
        outer.setChildIds({inner.itemId(), outer.itemId()});
        inner.addChildId(outer.itemId());
        CanvasGroupBounds::onStructuralChange(&outer, &paper);
        QVERIFY(nearFrame(inner.orientedFrame(), Frame{0, 0, 60, 60, 0}));
        QCOMPARE(a.ix(), 0.0);
        CanvasGroupBounds::onStructuralChange(nullptr, &paper);
        // Keep the angle, or reset it.
        inner.setGroupRotationDeg(30);
        CanvasGroupBounds::syncSelectionFrameKeepAngle(&inner, &paper);
        QVERIFY(near(inner.irot(), 30));
        CanvasGroupBounds::resetSelectionFrameFromMembers(&inner, &paper);
        QVERIFY(near(inner.irot(), 0));
        QVERIFY(nearFrame(CanvasGroupBounds::groupSelectionFrame(&inner, &paper), Frame{0, 0, 60, 60, 0}));
        QVERIFY(nearRect(CanvasGroupBounds::groupBoundsInPaper(&inner, &paper), QRectF(0, 0, 60, 60)));
        QVERIFY(nearFrame(CanvasGroupBounds::groupSelectionFrame(nullptr, &paper), Frame()));
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasGroupBounds)
#include "tst_canvas_group_bounds.moc"
