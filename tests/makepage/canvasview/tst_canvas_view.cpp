// The mat canvas's view: scroll rectangle and ranges, wheel zoom and scroll,
// the zoom setters, auto size, keeping an element in view, the toolbar's
// place and the mat, size and card picture setters.

#include "canvas_fixtures.h"

#include "shadowlabel.h"

using namespace fixtures;

class TestCanvasView : public QObject {
    Q_OBJECT
private slots:
    void init() { useFamily(QStringLiteral("M760")); }

    void scrollRectangleDependsOnTheMatKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("extraWidth");
        QTest::addColumn<double>("extraHeight");
        QTest::newRow("None has margins") << "None" << 17.0 << 52.0;
        QTest::newRow("General has room below") << "General" << 0.0 << 40.0;
    }
    void scrollRectangleDependsOnTheMatKind()
    {
        QFETCH(QString, kind);
        QFETCH(double, extraWidth);
        QFETCH(double, extraHeight);
        CanvasView view;
        view.resize(600, 400);
        QSignalSpy ranges(&view, &CanvasView::sig_scrollBarMaxValueChange);
        view.setPlateData(mat(kind, 33, 370));
        const double w = 33 * 28.35 + extraWidth;
        const double h = 370 * 28.35 + extraHeight;
        const QRectF r = view.getScrollRect();
        QVERIFY(near(r.width(), w, 1e-9));
        QVERIFY(near(r.height(), h, 1e-9));
        // A mat taller than the widget starts at the widget's top edge.
        QVERIFY(near(r.y(), 0));
        QVERIFY(!ranges.isEmpty());
        QCOMPARE(ranges.last().at(0).toInt(), int(w) - 600);
        QCOMPARE(ranges.last().at(1).toInt(), int(h) - 400);
    }

    void matThatFitsKeepsItsOffset()
    {
        CanvasView view;
        view.resize(600, 800);
        QSignalSpy ranges(&view, &CanvasView::sig_scrollBarMaxValueChange);
        view.setPlateData(mat("General", 10, 10));
        QCOMPARE(view.getScreenMat(), QTransform::fromTranslate(300 - 10 * 28.35 * 0.5, 50));
        QCOMPARE(ranges.last().at(0).toInt(), 0);
        QCOMPARE(ranges.last().at(1).toInt(), 0);
        // A mat that would pass the bottom edge is pulled up until it ends on it.
        view.resize(600, 300);
        view.setPlateData(mat("General", 10, 8));
        QVERIFY(near(view.getScrollRect().bottom(), 299));
    }

    void wheelZoomsWithinBoundsOrScrolls_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("scaleSignal");  // -1: none
        QTest::addColumn<int>("scroll");       // 0: none
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("in from 100") << 100 << ctrl << 120 << 110 << 110 << 0;
        QTest::newRow("in from 595 stops at 600") << 595 << ctrl << 120 << 600 << 600 << 0;
        QTest::newRow("in at 600 is dropped") << 600 << ctrl << 120 << 600 << -1 << 0;
        QTest::newRow("out from 35 stops at 30") << 35 << ctrl << -120 << 30 << 30 << 0;
        QTest::newRow("out at 30 is dropped") << 30 << ctrl << -120 << 30 << -1 << 0;
        QTest::newRow("zero delta zooms out") << 100 << ctrl << 0 << 90 << 90 << 0;
        QTest::newRow("ctrl and shift scroll up") << 100 << (ctrl | int(Qt::ShiftModifier)) << 120 << 100 << -1 << -50;
        QTest::newRow("plain wheel scrolls down") << 100 << 0 << -120 << 100 << -1 << 50;
        QTest::newRow("plain zero does nothing") << 100 << 0 << 0 << 100 << -1 << 0;
    }
    void wheelZoomsWithinBoundsOrScrolls()
    {
        QFETCH(int, start);
        QFETCH(int, modifiers);
        QFETCH(int, delta);
        QFETCH(int, expected);
        QFETCH(int, scaleSignal);
        QFETCH(int, scroll);
        CanvasView view;
        view.resize(600, 400);
        view.setPlateData(mat("General", 33, 35.56));
        view.setScale(start);
        QSignalSpy scales(&view, &CanvasView::sig_canvasScale);
        QSignalSpy scrolls(&view, &CanvasView::sig_vBarValueChange);
        wheel(&view, delta, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(view.getScale(), expected);
        QVERIFY(near(view.getScreenMat().m11(), expected / 100.0, 1e-4));
        if (scaleSignal < 0) {
            QCOMPARE(scales.count(), 0);
        } else {
            QCOMPARE(scales.count(), 1);
            QCOMPARE(scales.first().first().toInt(), scaleSignal);
        }
        if (scroll == 0) {
            QCOMPARE(scrolls.count(), 0);
        } else {
            QCOMPARE(scrolls.count(), 1);
            QCOMPARE(scrolls.first().first().toInt(), scroll);
        }
    }

    void zoomSettersAndTheirSignals()
    {
        CanvasView view;
        view.resize(600, 400);
        QSignalSpy scales(&view, &CanvasView::sig_canvasScale);
        view.setPlateData(mat("General", 33, 35.56));
        QCOMPARE(scales.count(), 1);
        QCOMPARE(scales.first().first().toInt(), 100);
        view.setScale(250);
        QCOMPARE(view.getScale(), 250);
        QVERIFY(near(view.getScreenMat().m11(), 2.5));
        QCOMPARE(scales.count(), 1);
        // A zoom of 0 or less would make the view singular: it is ignored.
        view.setScale(0);
        view.setScale(-20);
        QCOMPARE(view.getScale(), 250);
        QVERIFY(view.getScreenMat().isInvertible());
        // A new mat starts again at 100 %.
        view.setPlateData(mat("General", 33, 35.56));
        QCOMPARE(view.getScale(), 100);
        QVERIFY(near(view.getScreenMat().m11(), 1.0));
    }

    void autoSizeFitsTheMatWidth()
    {
        CanvasView view;
        view.setAutoSize(true);
        view.resize(400, 300);
        view.setPlateData(mat("General", 33, 35.56));
        QSignalSpy scales(&view, &CanvasView::sig_canvasScale);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const int expected = int(100.0f * float(399.0 / (33 * 28.35)));
        QCOMPARE(view.getScale(), expected);
        QCOMPARE(scales.last().first().toInt(), expected);
        // The mat now spans the widget's width.
        QVERIFY(view.getScrollRect().width() <= 400);

        // A mat narrower than the widget keeps its zoom.
        CanvasView wide;
        wide.setAutoSize(true);
        wide.resize(800, 300);
        wide.setPlateData(mat("General", 20, 20));
        wide.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wide));
        QCOMPARE(wide.getScale(), 100);
    }

    void autoSizeOnASlimWidgetKeepsTheViewUsable()
    {
        CanvasView view;
        view.setAutoSize(true);
        view.setMinimumSize(0, 0);
        view.resize(1, 200);
        view.setPlateData(mat("General", 33, 35.56));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(view.getScale() >= 1);
        QVERIFY(view.getScreenMat().isInvertible());
        view.setScale(50);
        QCOMPARE(view.getScale(), 50);
        QVERIFY(view.getScreenMat().isInvertible());
        // Mouse handling inverts the view transform: it must stay finite.
        moveTo(&view, QPointF(0, 10), Qt::NoButton);
        QVERIFY(qIsFinite(view.getScreenMat().m11()));
    }

    void toolbarStandsRightOfTheSelectedElement()
    {
        CanvasView view;
        view.resize(1000, 1100);
        view.setPlateData(mat("General", 33, 35.56));
        ELEMENT_INFO e = box(QRectF(200, 200, 100, 50), 0);
        e.isSelected = true;
        view.setELementInfoData(mapOf({box(QRectF(0, 0, 10, 10), 1), e}));
        const QRectF r = view.getScreenMat().mapRect(e.path.boundingRect());
        QCOMPARE(view.toolbar()->pos(), QPoint(int(r.x() + r.width() + 16), int(r.y() + r.height() * 0.5 - 60)));
        QVERIFY(view.toolbar()->isVisibleTo(&view));
        QCOMPARE(view.curElementInfo().index, 0);
        // A pan carries the toolbar along.
        view.moveCanvas(30, 20);
        QCOMPARE(view.toolbar()->pos(),
                 QPoint(int(r.x() + r.width() + 16) - 30, int(r.y() + r.height() * 0.5 - 60) - 20));

        // No selected element: no toolbar, no current element.
        view.setELementInfoData(mapOf({box(QRectF(0, 0, 10, 10), 0)}));
        QVERIFY(!view.toolbar()->isVisibleTo(&view));
        QCOMPARE(view.curElementInfo().index, -1);
        // A selected but hidden element gets no toolbar either.
        e.isVisible = false;
        view.setELementInfoData(mapOf({e}));
        QVERIFY(!view.toolbar()->isVisibleTo(&view));
    }

    void moveDisabledLeavesOnlyRotate()
    {
        CanvasView view;
        QCOMPARE(view.toolbar()->size(), QSize(40, 120));
        QCOMPARE(view.toolbar()->rotatePanel()->geometry(), QRect(2, 2, 36, 36));
        QCOMPARE(view.toolbar()->optionPanel()->geometry(), QRect(2, 50, 36, 68));
        view.setMoveEable(false);
        view.setMoveEable(true);
        QCOMPARE(view.toolbar()->size(), QSize(40, 40));
        QVERIFY(view.toolbar()->optionPanel()->isHidden());
        QVERIFY(!view.toolbar()->rotatePanel()->isHidden());
    }

    void showViewPosPansAnElementIntoView()
    {
        CanvasView view;
        view.resize(400, 300);
        view.setPlateData(mat("General", 33, 35.56));
        view.setScale(300);
        const QTransform before = view.getScreenMat();
        // Past the right edge: its left edge comes to the widget's left edge.
        const ELEMENT_INFO right = box(QRectF(500, 50, 60, 40), 0);
        QVERIFY(before.mapRect(right.path.boundingRect()).x() > 0);
        QVERIFY(before.mapRect(right.path.boundingRect()).right() > 399);
        view.showViewPos(right);
        QVERIFY(near(view.getScreenMat().mapRect(right.path.boundingRect()).x(), 0, 1e-3));

        // Past the bottom edge: its bottom comes to the widget's last row.
        view.setPlateData(mat("General", 33, 35.56));
        const ELEMENT_INFO low = box(QRectF(100, 600, 40, 40), 1);
        view.showViewPos(low);
        QVERIFY(near(view.getScreenMat().mapRect(low.path.boundingRect()).bottom(), 299, 1e-3));

        // Wider than the view on both sides: the horizontal position stays.
        view.setPlateData(mat("General", 33, 35.56));
        const QTransform start = view.getScreenMat();
        view.showViewPos(box(QRectF(-200, 50, 1400, 20), 2));
        QCOMPARE(view.getScreenMat().dx(), start.dx());
    }

    void plateSizeFollowsTheMatKind()
    {
        QVERIFY(!Common::Instance()->getBasePlateData().isEmpty());
        CanvasView view;
        view.resize(600, 400);
        STRUCT_BASE_PLATE_DATA general = Common::Instance()->getBasePlateData().at(1);
        QCOMPARE(general.type, QStringLiteral("General"));
        general.materColor = QStringLiteral("#123456");
        general.materColorAlpha = 0.5f;
        view.setPlateData(general);
        // A taller material takes the first General mat that holds it, with
        // the material colour of the mat shown so far.
        view.setPlateSize(11, 30);
        QVERIFY(view.plateData().height >= 30);
        QVERIFY(view.plateData().height > general.height);
        QCOMPARE(view.plateData().type, QStringLiteral("General"));
        QCOMPARE(view.plateData().materColor, QStringLiteral("#123456"));
        QCOMPARE(view.plateData().materColorAlpha, 0.5f);
        QVERIFY(near(view.plateSize().height(), view.plateData().height * 28.35));
        QVERIFY(near(view.materSize().width(), 11 * 28.35) && near(view.materSize().height(), 30 * 28.35));
        // Above every mat: the mat stays.
        const STRUCT_BASE_PLATE_DATA kept = view.plateData();
        view.setPlateSize(30, 1000);
        QCOMPARE(view.plateData(), kept);

        view.setPlateData(mat("None", 30, 30));
        view.setPlateSize(20, 120);
        QVERIFY(near(view.plateSize().height(), 120 * 28.35) && near(view.materSize().width(), 20 * 28.35));

        view.setPlateData(mat("Card", 33, 35.56));
        view.setPlateSize(8.9, 12.4);
        QVERIFY(near(view.plateSize().width(), 33 * 28.35));
        QVERIFY(near(view.materSize().width(), 8.9 * 28.35));
    }

    void cardPictureFollowsFamilyUnitAndWidth_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("inch");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("picture");
        QTest::newRow("K9 narrow card cm") << "M760" << false << 8.9 << ":/images/Make_icon/CardPlate_cm1.png";
        QTest::newRow("K9 narrow card inch") << "M760" << true << 8.9 << ":/images/Make_icon/CardPlate_inch1.png";
        QTest::newRow("K9 10.8 cm card") << "M760" << false << 10.8 << ":/images/Make_icon/CardPlate_cm2.png";
        QTest::newRow("K9 11.4 cm card inch") << "M760" << true << 11.4 << ":/images/Make_icon/CardPlate_inch2.png";
        QTest::newRow("K8") << "M74" << false << 8.9 << ":/images/Make_icon/CardPlate_cm_K8.png";
        QTest::newRow("K8 inch") << "M74" << true << 8.9 << ":/images/Make_icon/CardPlate_inch_K8.png";
        QTest::newRow("K7 has none") << "M72" << false << 8.9 << "";
    }
    void cardPictureFollowsFamilyUnitAndWidth()
    {
        QFETCH(QString, model);
        QFETCH(bool, inch);
        QFETCH(double, width);
        QFETCH(QString, picture);
        useFamily(model, inch);
        CanvasView view;
        view.resize(600, 400);
        view.setPlateData(mat("Card", 33, 35.56));
        view.setPlateSize(width, 12.4);
        QCOMPARE(view.platePixmapPath(), picture);
        QCOMPARE(view.platePixmap().isNull(), picture.isEmpty());
        useFamily("M760");
    }

    void paperSetsTheMaterialSize()
    {
        STRUCT_PAPER_DATA paper;
        paper.width = 21;
        paper.height = 29.7;
        STRUCT_ADAPTER_SIZES_DATA longSize;
        longSize.width = 20;
        longSize.height = 60;
        longSize.tag = "long";
        STRUCT_ADAPTER_SIZES_DATA shortSize = longSize;
        shortSize.height = 28;
        shortSize.tag = "short";
        paper.adapterSizes = {longSize, shortSize};
        CanvasView view;
        view.setPlateData(mat("General", 33, 35.56));
        view.setMaterData(paper, false);
        // K9: the paper's size tagged with the mat's spec.
        QVERIFY(near(view.materSize().height(), 28 * 28.35));
        QCOMPARE(view.getK9AdapaterData("nothing"), STRUCT_ADAPTER_SIZES_DATA());
        useFamily("M74");
        view.setMaterData(paper, false);
        QVERIFY(near(view.materSize().width(), 21 * 28.35) && near(view.materSize().height(), 29.7 * 28.35));
        useFamily("M760");
        STRUCT_BASE_PLATE_DATA other = mat("General", 33, 35.56);
        other.spec = "unknown";
        view.setPlateData(other);
        view.setMaterData(paper, false);
        QCOMPARE(view.materSize(), QSizeF(0, 0));
    }
};

DORVIK_TEST_MAIN(TestCanvasView)
#include "tst_canvas_view.moc"
