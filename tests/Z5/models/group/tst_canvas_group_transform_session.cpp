// Outer move, rotate and resize previews of a selection frame, the corner
// resize with its limits, and the small transform helpers.
#include "TestSupport.h"

#include "CanvasGroupTransformSession.h"

#include <cmath>

namespace {

using Session = CanvasGroupTransformSession;
using Frame = CanvasGroupBounds::OrientedFrame;
using Geom = CanvasGroupBounds::ItemGeom;

bool near(double a, double b, double tolerance = 1e-9)
{
    return std::abs(a - b) < tolerance;
}

bool nearGeom(const Geom& a, const Geom& b)
{
    return near(a.x, b.x) && near(a.y, b.y) && near(a.w, b.w) && near(a.h, b.h) && near(a.rotation, b.rotation);
}

QString show(const Geom& g)
{
    return QStringLiteral("(%1, %2, %3, %4, %5)").arg(g.x).arg(g.y).arg(g.w).arg(g.h).arg(g.rotation);
}

Geom asGeom(const Frame& f)
{
    return Geom{f.x, f.y, f.w, f.h, f.rotation};
}

Session::ItemStart start(const Geom& geom, int fontSize = 0, QSizeF minSize = QSizeF(-1, -1))
{
    Session::ItemStart s;
    s.geom = geom;
    s.textFontSize = fontSize;
    s.minSize = minSize;
    return s;
}

}  // namespace

class TestCanvasGroupTransformSession : public QObject {
    Q_OBJECT

private slots:
    void movePreview()
    {
        const Frame frame{0, 0, 100, 50, 20};
        const Session::State state =
            Session::beginMove(frame, {start(Geom{0, 0, 10, 10, 5}), start(Geom{50, 20, 30, 20, 0})}, QPointF(10, 10));
        QCOMPARE(state.kind, 1);
        const Session::GroupTransformPreview p = Session::previewMove(state, QPointF(25, 6));
        QVERIFY(p.valid);
        QVERIFY(nearGeom(asGeom(p.frame), Geom{15, -4, 100, 50, 20}));
        QVERIFY(nearGeom(p.items[0], Geom{15, -4, 10, 10, 5}));
        QVERIFY(nearGeom(p.items[1], Geom{65, 16, 30, 20, 0}));
        QCOMPARE(p.delta, QTransform::fromTranslate(15, -4));
        QCOMPARE(p.rotation, 20.0);
        QCOMPARE(p.scaleX, 1.0);
    }

    void rotatePreview()
    {
        const Frame frame{0, 0, 100, 100, 0};
        const Session::State state = Session::beginRotate(frame, {start(Geom{90, 45, 10, 10, 0})}, QPointF(50, 50),
                                                          QPointF(150, 50), QPointF(150, 50));
        // From straight right of the centre to straight below it: 90 degrees.
        const Session::GroupTransformPreview p = Session::previewRotate(state, QPointF(50, 150), QPointF(50, 50));
        QVERIFY(p.valid);
        QVERIFY(near(p.rotation, 90));
        QVERIFY(near(p.frame.rotation, 90));
        QVERIFY(near(p.frame.x, 0) && near(p.frame.w, 100));
        QVERIFY2(nearGeom(p.items[0], Geom{45, 90, 10, 10, 90}), qPrintable(show(p.items[0])));
    }

    // 100 x 50 dragged from (100, 50) to (150, 50): k = 17500 / 12500 = 1.4.
    void resizeByProjection()
    {
        const Frame frame{0, 0, 100, 50, 0};
        const Session::State state =
            Session::beginResize(frame, {start(Geom{0, 0, 50, 50, 0}), start(Geom{50, 25, 50, 25, 10})},
                                 Session::BottomRight, QPointF(100, 50));
        const Session::GroupTransformPreview p = Session::previewResize(state, QPointF(150, 50));
        QVERIFY(p.valid);
        QVERIFY(near(p.scaleX, 1.4) && near(p.scaleY, 1.4));
        QVERIFY(nearGeom(asGeom(p.frame), Geom{0, 0, 140, 70, 0}));
        QCOMPARE(p.anchor, QPointF(0, 0));
        QVERIFY(nearGeom(p.items[0], Geom{0, 0, 70, 70, 0}));
        QVERIFY2(nearGeom(p.items[1], Geom{70, 35, 70, 35, 10}), qPrintable(show(p.items[1])));
        QVERIFY(near(p.delta.m11(), 1.4) && near(p.delta.m22(), 1.4) && near(p.delta.dx(), 0));
    }

    void resizeLimits_data()
    {
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<double>("scale");
        QTest::newRow("frame never below 10") << 0 << QPointF(-500, -500) << 0.2;
        QTest::newRow("font 120 caps at 2") << 120 << QPointF(1000, 500) << 2.0;
        QTest::newRow("font 12 floors at 0.5") << 12 << QPointF(1, 1) << 0.5;
    }
    void resizeLimits()
    {
        QFETCH(int, fontSize);
        QFETCH(QPointF, to);
        QFETCH(double, scale);
        const Frame frame{0, 0, 100, 50, 0};
        const Session::State state = Session::beginResize(frame, {start(Geom{0, 0, 100, 50, 0}, fontSize)},
                                                          Session::BottomRight, QPointF(100, 50));
        const Session::GroupTransformPreview p = Session::previewResize(state, to);
        QVERIFY(p.valid);
        QVERIFY2(near(p.scaleX, scale), qPrintable(QString::number(p.scaleX)));
        QVERIFY(near(p.frame.w, 100 * scale));
    }

    void itemsStayAtLeastOneUnit()
    {
        const Frame frame{0, 0, 1000, 1000, 0};
        const Session::State state =
            Session::beginResize(frame, {start(Geom{0, 0, 2, 3, 0})}, Session::BottomRight, QPointF(1000, 1000));
        const Session::GroupTransformPreview p = Session::previewResize(state, QPointF(10, 10));
        QVERIFY(p.valid);
        QVERIFY(p.scaleX < 0.5);
        QCOMPARE(p.items[0].w, 1.0);
        QCOMPARE(p.items[0].h, 1.0);
        // An item's own minimum size raises the lower limit.
        const Session::State limited = Session::beginResize(frame, {start(Geom{0, 0, 100, 100, 0}, 0, QSizeF(50, 20))},
                                                            Session::BottomRight, QPointF(1000, 1000));
        QVERIFY(near(Session::previewResize(limited, QPointF(10, 10)).scaleX, 0.5));
    }

    void cornersAndAnchors_data()
    {
        QTest::addColumn<int>("corner");
        QTest::addColumn<QPointF>("from");
        QTest::addColumn<QPointF>("anchor");
        QTest::addColumn<QPointF>("topLeft");
        QTest::newRow("top left") << int(Session::TopLeft) << QPointF(0, 0) << QPointF(100, 50) << QPointF(-40, -20);
        QTest::newRow("top right") << int(Session::TopRight) << QPointF(100, 0) << QPointF(0, 50) << QPointF(0, -20);
        QTest::newRow("bottom left") << int(Session::BottomLeft) << QPointF(0, 50) << QPointF(100, 0)
                                     << QPointF(-40, 0);
        QTest::newRow("bottom right") << int(Session::BottomRight) << QPointF(100, 50) << QPointF(0, 0)
                                      << QPointF(0, 0);
    }
    void cornersAndAnchors()
    {
        QFETCH(int, corner);
        QFETCH(QPointF, from);
        QFETCH(QPointF, anchor);
        QFETCH(QPointF, topLeft);
        const Frame frame{0, 0, 100, 50, 0};
        // Dragged outwards by 50 along x: k = 1.4 whichever corner.
        const QPointF outwards(corner == Session::TopLeft || corner == Session::BottomLeft ? -50 : 50, 0);
        const Session::CornerResizeResult r =
            Session::resizeFromCorner(frame, corner, from, from + outwards, QSizeF(0, 0), true, QSizeF(-1, -1));
        QVERIFY(r.valid);
        QCOMPARE(r.anchor, anchor);
        QVERIFY(near(r.localSize.width(), 140) && near(r.localSize.height(), 70));
        QVERIFY2(near(r.localTopLeft.x(), topLeft.x()) && near(r.localTopLeft.y(), topLeft.y()),
                 qPrintable(QStringLiteral("%1 %2").arg(r.localTopLeft.x()).arg(r.localTopLeft.y())));
    }

    void resizeInATurnedFrame()
    {
        const Frame frame{0, 0, 100, 50, 90};
        // The frame's bottom-right corner, dragged further out along its diagonal.
        const QPointF corner = frame.mapToPaper(QPointF(100, 50));
        const QPointF further = frame.mapToPaper(QPointF(150, 75));
        const Session::CornerResizeResult r =
            Session::resizeFromCorner(frame, Session::BottomRight, corner, further, QSizeF(), true, QSizeF());
        QVERIFY(near(r.scaleX, 1.5));
        QCOMPARE(r.frame.rotation, 90.0);
        // The anchor (the frame's top-left corner) stays where it was on paper.
        const Frame after = r.frame;
        const QPointF anchorBefore = frame.mapToPaper(QPointF(0, 0));
        const QPointF anchorAfter = after.mapToPaper(QPointF(after.x, after.y));
        QVERIFY(near(anchorBefore.x(), anchorAfter.x(), 1e-6) && near(anchorBefore.y(), anchorAfter.y(), 1e-6));
        const Session::CornerResizeResult none =
            Session::resizeFromCorner(Frame{0, 0, 0, 5, 0}, Session::BottomRight, {}, {}, {}, true, {});
        QVERIFY(!none.valid);
        QCOMPARE(none.scaleX, 1.0);
    }

    void previewsOfAnotherKindAreInvalid()
    {
        const Frame frame{0, 0, 100, 50, 0};
        const Session::State move = Session::beginMove(frame, {}, QPointF());
        QVERIFY(!Session::previewResize(move, QPointF(5, 5)).valid);
        QVERIFY(!Session::previewRotate(move, QPointF(5, 5), QPointF()).valid);
        const Session::State empty = Session::beginMove(Frame{0, 0, 0, 50, 0}, {}, QPointF());
        const Session::GroupTransformPreview p = Session::previewMove(empty, QPointF(5, 5));
        QVERIFY(!p.valid);
        QVERIFY(p.items.isEmpty());
        QCOMPARE(p.scaleX, 1.0);
        QVERIFY(p.delta.isIdentity());
    }

    void helpers()
    {
        const Frame frame{0, 0, 100, 50, 0};
        QCOMPARE(Session::scalePaperPoint(frame, QPointF(100, 50), QPointF(0, 0), 2, 3), QPointF(200, 150));
        QCOMPARE(Session::makeMoveDelta(QPointF(3, 4)).map(QPointF(1, 1)), QPointF(4, 5));
        const QPointF turned = Session::makeRotateDelta(QPointF(10, 10), 90).map(QPointF(20, 10));
        QVERIFY(near(turned.x(), 10) && near(turned.y(), 20));
        const Geom g = Session::mapItemByRigidDelta(Geom{0, 0, 10, 20, 5}, Session::makeRotateDelta(QPointF(0, 0), 90));
        QVERIFY2(nearGeom(g, Geom{-15, -5, 10, 20, 95}), qPrintable(show(g)));
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasGroupTransformSession)
#include "tst_canvas_group_transform_session.moc"
