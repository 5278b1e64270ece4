// Editing on the mat canvas: hit testing, dragging with the content bound,
// card position switch, rotation and its undo, panning, the toolbar's hide,
// show and move commands, mirroring and the re-layout after a paper change.

#include "canvas_fixtures.h"

#include "shadowlabel.h"

using namespace fixtures;

namespace {

QRectF bbox(const ELEMENT_INFO& e)
{
    return e.path.boundingRect();
}

bool inside(const QRectF& inner, const QRectF& outer, double tolerance = 0.011)
{
    return inner.left() >= outer.left() - tolerance && inner.top() >= outer.top() - tolerance
           && inner.right() <= outer.right() + tolerance && inner.bottom() <= outer.bottom() + tolerance;
}

// A General mat of the series table with a 20 x 20 cm material, painted once
// so that its content rectangle is known.
void generalCanvas(CanvasView& view)
{
    view.resize(1000, 1100);
    view.setPlateData(Common::Instance()->getBasePlateData().at(1));
    view.setPlateSize(20, 20);
    view.updateSize();
    render(view);
}

STRUCT_PAPER_DATA paperOf(double width, double height, const QString& tag = QString())
{
    STRUCT_PAPER_DATA paper;
    paper.width = width;
    paper.height = height;
    STRUCT_ADAPTER_SIZES_DATA size;
    size.width = width;
    size.height = height;
    size.tag = tag;
    paper.adapterSizes = {size};
    return paper;
}

ELEMENT_INFO withImagePart(ELEMENT_INFO e)
{
    e.pathInfos[0].elementData.nodeType = ElementNode::Image;
    e.pathInfos[0].image = QImage(4, 4, QImage::Format_ARGB32);
    return e;
}

ELEMENT_INFO attachWithFlatten(const QRectF& printRect, const QRectF& baseRect, int key)
{
    QPainterPath printPath;
    printPath.addRect(printRect);
    QPainterPath basePath;
    basePath.addRect(baseRect);
    STRUCT_ELEMENT_DATA print = shapeData(printPath, CutType::PrintCut);
    STRUCT_ELEMENT_DATA flatten;
    flatten.nodeType = ElementNode::Merge;
    flatten.mergeType = ElementNode::MergeFlatten;
    flatten.children = {print};
    flatten.path = printPath;
    STRUCT_ELEMENT_DATA attach;
    attach.nodeType = ElementNode::Merge;
    attach.mergeType = ElementNode::MergeAttach;
    attach.children = {flatten, shapeData(basePath, CutType::Base)};
    return initElementInfo(attach, key);
}

}  // namespace

class TestCanvasEditing : public QObject {
    Q_OBJECT
private slots:
    void init() { useFamily("M760"); }

    void clickSelectsTheTopVisibleElementByItsCorners()
    {
        CanvasView view;
        view.resize(800, 900);
        view.setPlateData(mat("None", 25, 25));
        view.updateSize();
        QPainterPath triangle;
        triangle.moveTo(300, 100);
        triangle.lineTo(400, 100);
        triangle.lineTo(300, 200);
        triangle.closeSubpath();
        const ELEMENT_INFO tri = initElementInfo(shapeData(triangle, CutType::Base), 2);
        view.setELementInfoData(mapOf({box(QRectF(100, 100, 100, 100), 0), box(QRectF(150, 150, 100, 100), 1), tri}));
        QSignalSpy updates(&view, &CanvasView::sig_updateElementData);

        press(&view, toScreen(view, {175, 175}));
        release(&view, toScreen(view, {175, 175}));
        QCOMPARE(view.curElementInfo().index, 1);
        QVERIFY(view.getElementInfoMap().value(1).isSelected);
        QVERIFY(!view.getElementInfoMap().value(0).isSelected);
        QVERIFY(view.toolbar()->isVisibleTo(&view));
        QCOMPARE(updates.count(), 2);  // press and release
        QVERIFY((updates.first().first().value<QMap<int, ELEMENT_INFO>>().value(1).isSelected));

        // Outside the outline but inside the corner rectangle still hits.
        press(&view, toScreen(view, {390, 190}));
        release(&view, toScreen(view, {390, 190}));
        QCOMPARE(view.curElementInfo().index, 2);

        // A hidden element is never hit; the one below it is.
        QMap<int, ELEMENT_INFO> map = view.getElementInfoMap();
        map[1].isVisible = false;
        view.setELementInfoData(map);
        press(&view, toScreen(view, {175, 175}));
        release(&view, toScreen(view, {175, 175}));
        QCOMPARE(view.curElementInfo().index, 0);

        // Empty space clears the selection and hides the toolbar.
        const int before = updates.count();
        press(&view, toScreen(view, {600, 600}));
        QCOMPARE(updates.count(), before + 1);
        for (const ELEMENT_INFO& e : view.getElementInfoMap())
            QVERIFY(!e.isSelected);
        QVERIFY(!view.toolbar()->isVisibleTo(&view));
        QCOMPARE(view.opType(), 0);
        release(&view, toScreen(view, {600, 600}));
    }

    void dragStopsAtTheContentEdge()
    {
        CanvasView view;
        generalCanvas(view);
        const QRectF c = view.contentRect();
        const ELEMENT_INFO e = withImagePart(box(QRectF(c.x() + 50, c.y() + 50, 100, 60), 0));
        view.setELementInfoData(mapOf({e}));
        const QPoint start = toScreen(view, bbox(e).center());
        press(&view, start);
        QCOMPARE(view.opType(), 1);
        moveTo(&view, start + QPoint(2000, 0));
        ELEMENT_INFO moved = view.getElementInfoMap().value(0);
        QVERIFY(near(bbox(moved).right(), c.right(), 0.011));
        QVERIFY(near(bbox(moved).top(), c.y() + 50, 1e-6));
        // Parts and their transforms moved with the outline.
        const double shift = bbox(moved).left() - (c.x() + 50);
        QVERIFY(near(moved.pathInfos.first().path.boundingRect().left(), bbox(moved).left()));
        QVERIFY(near(moved.pathInfos.first().transform.dx(), shift, 1e-6));
        QVERIFY(near(moved.topRight.x(), bbox(moved).right()));
        QCOMPARE(moved.center, bbox(moved).center());
        // Past the top-left corner it stops on both edges.
        moveTo(&view, start + QPoint(-5000, -5000));
        moved = view.getElementInfoMap().value(0);
        QVERIFY(near(bbox(moved).left(), c.left(), 0.011));
        QVERIFY(near(bbox(moved).top(), c.top(), 0.011));

        QSignalSpy updates(&view, &CanvasView::sig_updateElementData);
        release(&view, start + QPoint(-5000, -5000));
        QCOMPARE(updates.count(), 1);
        QCOMPARE(view.opType(), 0);
        QVERIFY(inside(bbox(view.getElementInfoMap().value(0)), c));
        QVERIFY(view.getElementInfoMap().value(0).isSelected);
    }

    void cardDragMovesPathsOnlyAndSwitchesCardPosition()
    {
        CanvasView view;
        view.resize(1000, 1100);
        STRUCT_BASE_PLATE_DATA card = fourCardMat("S", "L");
        view.setPlateData(card);
        view.updateSize();
        view.setMaterData(paperOf(8.9, 12.4, "short"), true);
        view.setELementInfoData(mapOf({withImagePart(box(QRectF(10, 10, 50, 40), 0))}));
        render(view);
        const QMap<int, QList<QRectF>> positions = view.cardContentRects();
        QCOMPARE(positions.size(), 4);
        const QRectF first = positions.value(0).first();
        const QRectF second = positions.value(1).first();
        QVERIFY(nearRect(view.contentRect(), first, 0.006));
        // The re-layout centred the element on card position 0.
        ELEMENT_INFO e = view.getElementInfoMap().value(0);
        QVERIFY(near(bbox(e).center().x(), first.center().x(), 0.01));
        QVERIFY(near(bbox(e).center().y(), first.center().y(), 0.01));

        const QTransform laidOut = e.pathInfos.first().transform;
        const QPoint start = toScreen(view, bbox(e).center());
        press(&view, start);
        const QPoint target = toScreen(view, second.center());
        moveTo(&view, target);
        QCOMPARE(view.contentRect(), second);
        moveTo(&view, target + QPoint(1, 0));
        release(&view, target + QPoint(1, 0));
        e = view.getElementInfoMap().value(0);
        QVERIFY(inside(bbox(e), second));
        QCOMPARE(e.pathInfos.first().transform, laidOut);
        QVERIFY(inside(e.pathInfos.first().path.boundingRect(), second));

        // A card position of another size is never taken.
        press(&view, toScreen(view, bbox(e).center()));
        moveTo(&view, toScreen(view, positions.value(2).at(1).center()) + QPoint(0, 200));
        release(&view, toScreen(view, positions.value(2).at(1).center()) + QPoint(0, 200));
        QVERIFY(view.contentRect() != positions.value(2).at(1));
    }

    void rotationThatDoesNotFitIsUndone_data()
    {
        QTest::addColumn<double>("top");
        QTest::addColumn<float>("angle");
        QTest::newRow("fits") << 400.0 << 90.0f;
        QTest::newRow("passes the top edge") << 20.0 << 0.0f;
    }
    void rotationThatDoesNotFitIsUndone()
    {
        QFETCH(double, top);
        QFETCH(float, angle);
        CanvasView view;
        view.resize(1000, 1000);
        view.setPlateData(mat("None", 30, 30));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        render(view);
        const QRectF original(200, top, 400, 20);
        view.setELementInfoData(mapOf({box(original, 0)}));
        const QPointF centre = original.center();
        const QPoint grip = toScreen(view, centre + QPointF(100, 0));
        press(&view, grip);
        release(&view, grip);
        QTest::mousePress(view.toolbar()->rotateButton(), Qt::LeftButton);
        QCOMPARE(view.opType(), 3);

        // A quarter turn clockwise around the element's centre.
        moveTo(&view, toScreen(view, centre + QPointF(0, 100)));
        ELEMENT_INFO e = view.getElementInfoMap().value(0);
        // Screen positions are whole pixels, so the turn is a quarter within a
        // fraction of a degree.
        QVERIFY(near(e.angle, 90.0, 0.5));
        QVERIFY(near(bbox(e).width(), 20, 4) && near(bbox(e).height(), 400, 1));
        QSignalSpy updates(&view, &CanvasView::sig_updateElementData);
        release(&view, toScreen(view, centre + QPointF(0, 100)));
        QTest::mouseRelease(view.toolbar()->rotateButton(), Qt::LeftButton);
        QCOMPARE(updates.count(), 1);
        e = view.getElementInfoMap().value(0);
        QVERIFY(near(e.angle, angle, 0.5));
        if (angle == 0.0f) {
            QCOMPARE(e.angle, 0.0f);
            QVERIFY(nearRect(bbox(e), original, 1e-3));
        } else {
            QVERIFY(near(bbox(e).height(), 400, 1));
        }
        QCOMPARE(view.opType(), 0);
    }

    void smallCounterClockwiseTurnNormalisesTheAngle()
    {
        CanvasView view;
        view.resize(1000, 1000);
        view.setPlateData(mat("None", 30, 30));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        render(view);
        const QRectF original(300, 300, 100, 100);
        view.setELementInfoData(mapOf({box(original, 0)}));
        const QPointF centre = original.center();
        press(&view, toScreen(view, centre + QPointF(40, 0)));
        release(&view, toScreen(view, centre + QPointF(40, 0)));
        view.slot_rotate();
        moveTo(&view, toScreen(view, centre + QPointF(40, -4)));
        const ELEMENT_INFO e = view.getElementInfoMap().value(0);
        QVERIFY(e.angle > 350.0f && e.angle < 360.0f);
        view.releaseMouse();
    }

    void middleButtonPans()
    {
        CanvasView view;
        view.resize(600, 400);
        view.setPlateData(mat("None", 33, 370));
        const double dy = view.getScreenMat().dy();
        moveTo(&view, QPointF(300, 200), Qt::NoButton);
        press(&view, QPointF(300, 200), Qt::MiddleButton);
        moveTo(&view, QPointF(300, 170), Qt::MiddleButton);
        QVERIFY(near(view.getScreenMat().dy(), dy - 30));
        QVERIFY(near(view.getScrollRect().y(), -30));
        // The top of the mat never moves below the widget's top edge.
        moveTo(&view, QPointF(300, 400), Qt::MiddleButton);
        QVERIFY(near(view.getScrollRect().y(), 0));
        release(&view, QPointF(300, 400), Qt::MiddleButton);
    }

    void hideClearsFlagsAndReportsInOrder()
    {
        CanvasView view;
        view.resize(800, 900);
        view.setPlateData(mat("None", 25, 25));
        ELEMENT_INFO e = attachWithFlatten(QRectF(100, 100, 50, 50), QRectF(100, 200, 50, 50), 3);
        e.isSelected = true;
        view.setELementInfoData(mapOf({box(QRectF(400, 400, 20, 20), 0), e}));
        QStringList order;
        connect(&view, &CanvasView::sig_hideElementInfo, this, [&](ELEMENT_INFO hidden) {
            order << QStringLiteral("hide:%1").arg(hidden.index);
            QVERIFY(!hidden.isVisible);
        });
        connect(&view, &CanvasView::sig_updateElementData, this,
                [&](QMap<int, ELEMENT_INFO> map) { order << QStringLiteral("update:%1").arg(map.value(3).isVisible); });
        QTest::mouseClick(view.toolbar()->hideButton(), Qt::LeftButton);
        QCOMPARE(order, QStringList({"hide:3", "update:0"}));
        ELEMENT_INFO hidden = view.getElementInfoMap().value(3);
        QVERIFY(!hidden.isVisible);
        QVERIFY(hidden.pathInfos.at(0).visible);  // the flattened part stands for its children
        QVERIFY(!hidden.pathInfos.at(0).children.first().visible);
        QVERIFY(!hidden.pathInfos.at(1).visible);
        QVERIFY(!view.toolbar()->isVisibleTo(&view));
        QCOMPARE(view.curElementInfo().index, 3);

        // Showing it again emits nothing and, as it is still selected, brings
        // the toolbar back.
        order.clear();
        view.slot_showElement(3);
        QVERIFY(order.isEmpty());
        hidden = view.getElementInfoMap().value(3);
        QVERIFY(hidden.isVisible);
        QVERIFY(hidden.pathInfos.at(0).children.first().visible);
        QVERIFY(hidden.pathInfos.at(1).visible);
        QVERIFY(view.toolbar()->isVisibleTo(&view));

        // An unselected element comes back without the toolbar; an unknown
        // index writes nothing.
        view.setELementInfoData(view.getElementInfoMap());
        QMap<int, ELEMENT_INFO> map = view.getElementInfoMap();
        map[0].isVisible = false;
        map[3].isSelected = false;
        view.setELementInfoData(map);
        view.slot_showElement(0);
        QVERIFY(view.getElementInfoMap().value(0).isVisible);
        QVERIFY(!view.toolbar()->isVisibleTo(&view));
        view.slot_showElement(42);
        QVERIFY(!view.getElementInfoMap().contains(42));
    }

    void hideWithoutSelectionDoesNothing()
    {
        CanvasView view;
        view.setELementInfoData(mapOf({box(QRectF(0, 0, 10, 10), 0)}));
        QSignalSpy hides(&view, &CanvasView::sig_hideElementInfo);
        QSignalSpy updates(&view, &CanvasView::sig_updateElementData);
        view.slot_hideElement();
        QCOMPARE(hides.count(), 0);
        QCOMPARE(updates.count(), 0);
        QVERIFY(view.getElementInfoMap().value(0).isVisible);
    }

    void moveButtonAsksForAnotherMat()
    {
        CanvasView view;
        ELEMENT_INFO e = box(QRectF(0, 0, 10, 10), 5);
        e.isSelected = true;
        view.setELementInfoData(mapOf({e}));
        QSignalSpy moves(&view, &CanvasView::sig_movePlate);
        QTest::mouseClick(view.toolbar()->moveButton(), Qt::LeftButton);
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.first().first().toInt(), 5);
        QVERIFY(view.toolbar()->isVisibleTo(&view));
        QCOMPARE(view.getElementInfoMap().value(5).path, e.path);
    }

    void toolbarButtonsSwapToTheirHoverPicture()
    {
        ShadowLabel toolbar;
        OptButton* button = toolbar.hideButton();
        QCOMPARE(button->shownPath(), QStringLiteral(":/images/Make_icon/hide.png"));
        QVERIFY(!button->icon().isNull());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
        QCOMPARE(button->shownPath(), QStringLiteral(":/images/Make_icon/hide_clicked.png"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        QCOMPARE(button->shownPath(), QStringLiteral(":/images/Make_icon/hide.png"));
        QSignalSpy rotate(&toolbar, &ShadowLabel::sig_rotate);
        QTest::mousePress(toolbar.rotateButton(), Qt::LeftButton);
        QCOMPARE(rotate.count(), 1);  // on press, before any release
        QTest::mouseRelease(toolbar.rotateButton(), Qt::LeftButton);
    }

    void mirrorFlipsTheLayoutAboutItsCommonCentre()
    {
        CanvasView view;
        view.setPlateData(mat("General", 20, 20));
        ELEMENT_INFO a = box(QRectF(100, 100, 50, 50), 0);
        a.angle = 15;
        ELEMENT_INFO hidden = box(QRectF(300, 100, 100, 50), 1);
        hidden.isVisible = false;
        const ELEMENT_INFO picture = withImagePart(box(QRectF(200, 300, 40, 40), 2));
        const QMap<int, ELEMENT_INFO> original = mapOf({a, hidden, picture});
        view.setELementInfoData(original);
        QSignalSpy updates(&view, &CanvasView::sig_updateElementData);
        view.setMirror();
        QCOMPARE(updates.count(), 0);
        QTRY_COMPARE(updates.count(), 1);
        const QMap<int, ELEMENT_INFO> once = updates.first().first().value<QMap<int, ELEMENT_INFO>>();
        // The axis runs through x = 250, the middle of all elements (hidden included).
        QVERIFY(nearRect(bbox(once.value(0)), QRectF(350, 100, 50, 50)));
        QVERIFY(nearRect(bbox(once.value(1)), QRectF(100, 100, 100, 50)));
        QVERIFY(near(once.value(0).topLeft.x(), 400));
        QCOMPARE(once.value(0).center, QPointF(375, 125));
        QCOMPARE(once.value(0).angle, 15.0f);
        QVERIFY(!once.value(1).isVisible);
        QVERIFY(near(once.value(2).pathInfos.first().transform.m11(), -1));

        view.setMirror();
        QTRY_COMPARE(updates.count(), 2);
        const QMap<int, ELEMENT_INFO> twice = view.getElementInfoMap();
        for (int key : original.keys()) {
            QVERIFY(nearRect(bbox(twice.value(key)), bbox(original.value(key))));
            QVERIFY(near(twice.value(key).topLeft.x(), original.value(key).topLeft.x()));
            QVERIFY(near(twice.value(key).center.x(), original.value(key).center.x()));
        }
        QVERIFY(twice.value(2).pathInfos.first().transform.isIdentity());
    }

    void mirrorOnACardMatKeepsPictureTransforms()
    {
        CanvasView view;
        view.setPlateData(mat("Card", 20, 20));
        view.setELementInfoData(mapOf({withImagePart(box(QRectF(100, 100, 60, 40), 0))}));
        view.setMirror();
        const ELEMENT_INFO e = view.getElementInfoMap().value(0);
        QVERIFY(e.pathInfos.first().transform.isIdentity());
        // One element flips in place about its own centre.
        QVERIFY(nearRect(bbox(e), QRectF(100, 100, 60, 40)));
        QVERIFY(near(e.topLeft.x(), 160));
    }

    void paperChangeLaysElementsOutInRows()
    {
        useFamily("M72");
        CanvasView view;
        view.resize(1000, 1000);
        view.setPlateData(mat("None", 30, 40));
        view.updateSize();
        view.setELementInfoData(mapOf({box(QRectF(700, 700, 200, 50), 0), box(QRectF(10, 900, 200, 80), 1),
                                       box(QRectF(300, 30, 200, 60), 2), box(QRectF(50, 50, 600, 300), 3)}));
        view.setMaterData(paperOf(500 / 28.35, 40), true);
        render(view);
        QVERIFY(nearRect(view.contentRect(), QRectF(0, 0, 500, 40 * 28.35), 0.006));
        const QMap<int, ELEMENT_INFO> map = view.getElementInfoMap();
        QVERIFY(nearRect(bbox(map.value(0)), QRectF(0, 0, 200, 50)));
        QVERIFY(nearRect(bbox(map.value(1)), QRectF(208.505, 0, 200, 80)));
        QVERIFY(nearRect(bbox(map.value(2)), QRectF(0, 88.505, 200, 60)));
        // Too wide but fits turned: laid 300 wide; it does not fit beside the
        // third element and starts the next row.
        QVERIFY(nearRect(bbox(map.value(3)), QRectF(0, 88.505 + 60 + 8.505, 300, 600), 1e-6));
        QVERIFY(near(map.value(3).pathInfos.first().path.boundingRect().width(), 300));
        QCOMPARE(map.value(0).topLeft, QPointF(0, 0));
        QCOMPARE(map.value(1).center, QPointF(308.505, 40));
    }

    void relaidLineKeepsItsSelectableBand()
    {
        useFamily("M72");
        CanvasView view;
        view.resize(1000, 1000);
        view.setPlateData(mat("None", 30, 40));
        view.updateSize();
        QPainterPath line;
        line.moveTo(100, 500);
        line.lineTo(400, 500);
        view.setELementInfoData(mapOf({initElementInfo(shapeData(line, CutType::Pen), 0)}));
        view.setMaterData(paperOf(25, 40), true);
        render(view);
        const ELEMENT_INFO e = view.getElementInfoMap().value(0);
        QCOMPARE(e.topLeft, QPointF(0, -10));
        QCOMPARE(e.bottomRight, QPointF(300, 10));
        QCOMPARE(e.center, QPointF(150, 0));
    }

    void cardMatCentresElementsOnTheCard()
    {
        useFamily("M72");
        STRUCT_BASE_PLATE_DATA card = mat("Card", 15, 20, edges(1, 1, 1, 1), edges(0.315, 0.315, 0.315, 0.315));
        card.cardLayout = "Single";
        CanvasView view;
        view.resize(800, 900);
        view.setPlateData(card);
        view.updateSize();
        view.setELementInfoData(mapOf({box(QRectF(300, 400, 60, 30), 0), box(QRectF(10, 10, 20, 20), 1)}));
        view.setMaterData(paperOf(8.9, 12.4), true);
        render(view);
        const QRectF content = view.contentRect();
        QVERIFY(near(content.width(), 8.27 * 28.35, 0.006) && near(content.height(), 11.77 * 28.35, 0.006));
        for (const ELEMENT_INFO& e : view.getElementInfoMap()) {
            QVERIFY(near(bbox(e).center().x(), content.center().x(), 1e-6));
            QVERIFY(near(bbox(e).center().y(), content.center().y(), 1e-6));
            QCOMPARE(e.center, bbox(e).center());
        }
    }
};

DORVIK_TEST_MAIN(TestCanvasEditing)
#include "tst_canvas_editing.moc"
