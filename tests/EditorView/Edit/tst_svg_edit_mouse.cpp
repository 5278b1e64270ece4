// Mouse moves and the left release: hover cursors, dragging, resizing and
// rotating the selection as one undo step, the rubber band, Option
// duplicate-drag, previews of shapes being drawn, panning and the zoom tools.

#include "TestSupport.h"
#include "edit_fixtures.h"

#include "SVGElementText.h"

#include <QSignalSpy>
#include <QtTest>

using namespace editfx;

namespace {

struct Doc {
    CSVGDocument doc;
    Doc()
    {
        doc.setScreenSVGMat(CSVGMatrix());
        doc.Resize(800, 600);
    }
    CSVGElementShape* add(CSVGElementShape* e)
    {
        doc.GetRootSVGElement()->addChild(e, true, false);
        int counter = 0;
        doc.ReSetChildElementIndex(doc.GetRootSVGElement(), counter);
        return e;
    }
    CSVGElementShape* box() { return sh(doc.getFocusPointInfo()); }
    // Press, the moves, release; returns the last move's cursor.
    int drag(const QVector<QPoint>& points, bool command = false, bool alt = false)
    {
        doc.OnMouseLButtonDown(points.first(), command, alt, false);
        int shape = 0;
        for (int i = 1; i < points.size(); ++i)
            shape = doc.OnMouseMove(points[i], command, alt, false);
        doc.OnMouseLButtonUp(points.last(), command, false);
        return shape;
    }
};

}  // namespace

class TestSvgEditMouse : public QObject {
    Q_OBJECT

private slots:
    void hoverCursor_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("cursor");
        QTest::newRow("nothing selected") << false << QPoint(150, 125) << 0;
        QTest::newRow("over the selection") << true << QPoint(150, 125) << 6;
        QTest::newRow("top-left corner") << true << QPoint(100, 100) << 13;
        QTest::newRow("top-right corner") << true << QPoint(200, 100) << 12;
        QTest::newRow("rotation ring") << true << QPoint(85, 85) << 9;
        QTest::newRow("away") << true << QPoint(500, 500) << 0;
    }

    void hoverCursor()
    {
        QFETCH(bool, selected);
        QFETCH(QPoint, point);
        QFETCH(int, cursor);
        Doc d;
        CSVGElementShape* p = d.add(path(d.doc, 100, 100, 100, 50, L"p"));
        if (selected)
            d.doc.AddToSelect(p);
        QCOMPARE(d.doc.OnMouseMove(point, false, false, false), cursor);
    }

    void dragIsOneUndoStep()
    {
        Doc d;
        CSVGElementShape* p = d.add(path(d.doc, 100, 100, 100, 50, L"p"));
        d.doc.AddToSelect(p);
        QSignalSpy save(&d.doc, &CSVGDocument::sig_saveDoProject);
        QSignalSpy updated(&d.doc, &CSVGDocument::sig_updateElement);
        QCOMPARE(d.drag({QPoint(150, 125), QPoint(151, 125), QPoint(160, 130), QPoint(170, 140)}), 6);
        QVERIFY(sameRect(p->getRect(), QRectF(120, 115, 100, 50)));
        QCOMPARE(d.doc.undoManager()->count(), 1);
        QCOMPARE(save.count(), 1);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(d.doc.mouseOperation(), 0);
        d.doc.Undo();
        QVERIFY(sameRect(p->getRect(), QRectF(100, 100, 100, 50)));
    }

    // A drag of many shapes in one group of a layer tells the groups above
    // them at the release, each once (the shapes' own records are not sent
    // for a move).
    void dragOfShapesInALayerTellsEachOnce()
    {
        Doc d;
        const QStringList ids = layerOfPaths(d.doc, 4);
        d.doc.AddToSelects(ids);
        QSignalSpy updated(&d.doc, &CSVGDocument::sig_updateElement);
        QCOMPARE(d.drag({QPoint(115, 115), QPoint(116, 115), QPoint(125, 120), QPoint(135, 130)}), 6);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(selectionIds(d.doc), ids.join(QLatin1Char(' ')));
        QCOMPARE(toldIds(updated.at(0)), QStringList({"g", "L"}));
        QVERIFY(sameRect(sh(d.doc.GetRootSVGElement()->getElementById(L"p3"))->getRect(), QRectF(240, 115, 30, 30)));
    }

    void dragOffCanvasIsPulledBackInSameStep()
    {
        Doc d;
        CSVGElementShape* p = d.add(path(d.doc, 10, 10, 100, 50, L"p"));
        d.doc.AddToSelect(p);
        d.drag({QPoint(50, 30), QPoint(30, 20), QPoint(20, 15)});
        QVERIFY(sameRect(p->getRect(), QRectF(0, 0, 100, 50)));
        QCOMPARE(d.doc.undoManager()->count(), 1);
        d.doc.Undo();
        QVERIFY(sameRect(p->getRect(), QRectF(10, 10, 100, 50)));
    }

    void refusedResizeEndsTheDrag()
    {
        Doc d;
        CSVGElementShape* p = d.add(path(d.doc, 100, 100, 100, 50, L"p"));
        p->SizeLock(false);
        d.doc.AddToSelect(p);
        d.doc.OnMouseLButtonDown(QPoint(200, 150), false, false, false);  // bottom-right
        QCOMPARE(d.doc.OnMouseMove(QPoint(210, 155), false, false, false), 13);
        QCOMPARE(d.doc.OnMouseMove(QPoint(50, 50), false, false, false), 0);  // past the anchor
        QVERIFY(!d.doc.leftButtonDown());
        QCOMPARE(d.doc.lastMousePoint(), QPoint(210, 155));
        d.doc.OnMouseMove(QPoint(260, 200), false, false, false);  // no longer resizing
        QVERIFY(sameRect(p->getRect(), QRectF(100, 100, 110, 55)));
        d.doc.OnMouseLButtonUp(QPoint(260, 200), false, false);
        QCOMPARE(d.doc.undoManager()->count(), 1);
    }

    void rotationStepsSum()
    {
        Doc d;
        CSVGElementShape* p = d.add(path(d.doc, 100, 100, 100, 100, L"p"));
        d.doc.AddToSelect(p);
        // From the top-left ring around the centre (150, 150), a quarter turn
        // clockwise in three steps.
        const QPointF c(150, 150);
        QVector<QPoint> points;
        for (int i = 0; i <= 3; ++i) {
            const QTransform t = QTransform().translate(c.x(), c.y()).rotate(30 * i).translate(-c.x(), -c.y());
            points << t.map(QPointF(85, 85)).toPoint();
        }
        QCOMPARE(d.drag(points), 9);
        QVERIFY2(qAbs(p->getRotate() - 90) < 1.5, qPrintable(QString::number(p->getRotate())));
        QCOMPARE(d.doc.undoManager()->count(), 1);
        d.doc.Undo();
        QCOMPARE(p->getRotate(), 0.0f);
    }

    void rubberBandSelectsByOverlap()
    {
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 100, 100, 50, 50, L"a"));
        CSVGElementShape* b = d.add(path(d.doc, 300, 100, 50, 50, L"b"));
        CSVGElementShape* hidden = d.add(path(d.doc, 200, 100, 50, 50, L"h"));
        hidden->setAttribute(L"visibility", L"hidden", false);
        Q_UNUSED(a);
        Q_UNUSED(b);
        d.doc.OnMouseLButtonDown(QPoint(320, 90), false, false, false);
        d.doc.OnMouseMove(QPoint(200, 120), false, false, false);
        QCOMPARE(selectionIds(d.doc), QStringLiteral("b"));
        d.doc.OnMouseMove(QPoint(120, 120), false, false, false);
        QCOMPARE(selectionIds(d.doc), QStringLiteral("a b"));  // document order, hidden skipped
        d.doc.OnMouseLButtonUp(QPoint(120, 120), false, false);
        QCOMPARE(d.doc.rubberBand(), CSVGRectF(0, 0, 0, 0));
        QCOMPARE(d.doc.undoManager()->count(), 0);
    }

    // A band without width that has selected something moves it instead.
    void verticalBandTurnsIntoMove()
    {
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 100, 100, 50, 50, L"a"));
        d.doc.OnMouseLButtonDown(QPoint(120, 90), false, false, false);
        d.doc.OnMouseMove(QPoint(120, 110), false, false, false);
        QCOMPARE(selectionIds(d.doc), QStringLiteral("a"));
        d.doc.OnMouseMove(QPoint(120, 130), false, false, false);
        QVERIFY(sameRect(a->getRect(), QRectF(100, 120, 50, 50)));
    }

    void optionDragMovesADuplicate()
    {
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 100, 100, 50, 50, L"a"));
        d.doc.AddToSelect(a);
        // The duplicate comes from the worker: the steps made meanwhile
        // are applied to it when it arrives, and later steps move it.
        QSignalSpy added(&d.doc, &CSVGDocument::sig_addElement);
        d.doc.OnMouseLButtonDown(QPoint(120, 120), false, true, false);
        d.doc.OnMouseMove(QPoint(125, 120), false, true, false);
        d.doc.OnMouseMove(QPoint(130, 120), false, true, false);
        QVERIFY(testsupport::waitForSignal(added));
        QVERIFY(testsupport::waitUntil([&] { return !d.doc.isBusy(); }));
        QCOMPARE(d.doc.GetRootSVGElement()->getChildCount(), 2u);
        auto* copy = sh(d.doc.GetRootSVGElement()->getChild(1));
        QVERIFY(sameRect(copy->getRect(), QRectF(110, 100, 50, 50)));
        d.doc.OnMouseMove(QPoint(140, 120), false, true, false);
        d.doc.OnMouseLButtonUp(QPoint(140, 120), false, false);
        QVERIFY(sameRect(a->getRect(), QRectF(100, 100, 50, 50)));
        QVERIFY(sameRect(copy->getRect(), QRectF(120, 100, 50, 50)));
        QVERIFY(copy->getAttribute(L"id") != a->getAttribute(L"id"));
        QCOMPARE(d.doc.GetSelectElements(), QVector<CSVGElement*>{copy});
        // Released before the duplicate arrived: it lands where the drag ended.
        d.drag({QPoint(130, 120), QPoint(135, 125), QPoint(150, 140)}, false, true);
        QVERIFY(testsupport::waitForSignal(added, 2));
        QVERIFY(testsupport::waitUntil([&] { return !d.doc.isBusy(); }));
        QCOMPARE(d.doc.GetRootSVGElement()->getChildCount(), 3u);
        QVERIFY(sameRect(sh(d.doc.GetRootSVGElement()->getChild(2))->getRect(), QRectF(140, 120, 50, 50)));
        QVERIFY(sameRect(copy->getRect(), QRectF(120, 100, 50, 50)));
        d.doc.ClearAllSelect();
        d.doc.AddToSelect(copy);
        // Two selected elements: an Option drag does nothing.
        d.doc.AddToSelect(a);
        d.drag({QPoint(120, 120), QPoint(140, 140)}, false, true);
        QVERIFY(testsupport::waitUntil([&] { return !d.doc.isBusy(); }));
        QCOMPARE(d.doc.GetRootSVGElement()->getChildCount(), 3u);
        QVERIFY(sameRect(a->getRect(), QRectF(100, 100, 50, 50)));
    }

    void shapePreview_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<bool>("command");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("circle") << 3 << false << "cx cy r"
                                << "105 105 5";
        QTest::newRow("rectangle") << 2 << false << "width height"
                                   << "10 4";
        QTest::newRow("square with command") << 2 << true << "width height"
                                             << "10 10";
        QTest::newRow("ellipse") << 4 << false << "cx cy rx ry"
                                 << "105 102 5 2";
        QTest::newRow("line") << 1 << false << "x2 y2"
                              << "110 104";
        QTest::newRow("snapped line") << 1 << true << "x2 y2"
                                      << "110 100";
    }

    void shapePreview()
    {
        QFETCH(int, tool);
        QFETCH(bool, command);
        QFETCH(QString, attributes);
        QFETCH(QString, expected);
        Doc d;
        d.doc.setCurrentTool(tool);
        d.doc.OnMouseLButtonDown(QPoint(100, 100), false, false, false);
        d.doc.OnMouseMove(QPoint(110, 104), command, false, false);
        CSVGElement* drawn = d.doc.GetFirstSelectElement();
        QStringList values;
        for (const QString& name : attributes.split(QLatin1Char(' ')))
            values << qs(drawn->getAttribute(name.toStdWString()));
        QCOMPARE(values.join(QLatin1Char(' ')), expected);
    }

    void polylinePreviewDragsLastPoint()
    {
        Doc d;
        d.doc.setCurrentTool(5);
        d.doc.OnMouseLButtonDown(QPoint(100, 100), false, false, false);
        d.doc.OnMouseLButtonUp(QPoint(100, 100), false, false);
        d.doc.OnMouseMove(QPoint(150, 120), false, false, false);
        CSVGElement* drawn = d.doc.GetFirstSelectElement();
        QCOMPARE(qs(drawn->getAttribute(L"points")), QStringLiteral("100,100 150,120"));
        d.doc.OnMouseMove(QPoint(150, 110), true, false, false);  // snapped flat
        QCOMPARE(qs(drawn->getAttribute(L"points")), QStringLiteral("100,100 150,100"));
    }

    void middlePanKeepsViewCovered_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<QPoint>("shift");
        QTest::newRow("inside") << -100.0f << QPoint(90, 95) << 1 << QPoint(-10, -5);
        QTest::newRow("corrected at the top-left") << -100.0f << QPoint(250, 250) << 1 << QPoint(120, 120);
        QTest::newRow("corrected to nothing") << 20.0f << QPoint(130, 130) << 0 << QPoint(0, 0);
    }

    void middlePanKeepsViewCovered()
    {
        QFETCH(float, start);
        QFETCH(QPoint, to);
        QFETCH(int, emitted);
        QFETCH(QPoint, shift);
        Doc d;
        d.doc.setScreenSVGMat(CSVGMatrix(1, 0, 0, 1, start, start));
        QSignalSpy moved(&d.doc, &CSVGDocument::sig_canvasMove);
        d.doc.OnMouseMove(QPoint(100, 100), false, false, false);  // the last point
        d.doc.setMiddleButtonDown(true);
        d.doc.OnMouseMove(to, false, false, false);
        QCOMPARE(moved.count(), emitted);
        if (emitted)
            QCOMPARE(QPoint(moved.first()[0].toInt(), moved.first()[1].toInt()), shift);
        // (20, 20) stays on the canvas.
        const CSVGMatrix m = d.doc.getScreenSVGMat();
        QVERIFY(m.e <= 20 && m.f <= 20);
    }

    void handPanRefusesUncovering()
    {
        Doc d;
        d.doc.setScreenSVGMat(CSVGMatrix(1, 0, 0, 1, 0, 0));
        d.doc.setCurrentTool(16);
        QSignalSpy moved(&d.doc, &CSVGDocument::sig_canvasMove);
        d.doc.OnMouseLButtonDown(QPoint(100, 100), false, false, false);
        QCOMPARE(d.doc.OnMouseMove(QPoint(130, 130), false, false, false), 7);
        QCOMPARE(moved.count(), 0);  // the view's top-left would leave the canvas
        d.doc.OnMouseMove(QPoint(120, 125), false, false, false);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(d.doc.getScreenSVGMat().e, -10.0f);
        QCOMPARE(d.doc.getScreenSVGMat().f, -5.0f);
    }

    void zoomToolsScaleAboutTheClick_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<float>("factor");
        QTest::addColumn<int>("cursor");
        QTest::newRow("zoom in") << 14 << 1.2f << 2;
        QTest::newRow("zoom out") << 15 << 0.8f << 3;
    }

    void zoomToolsScaleAboutTheClick()
    {
        QFETCH(int, tool);
        QFETCH(float, factor);
        QFETCH(int, cursor);
        Doc d;
        d.doc.setCurrentTool(tool);
        d.doc.OnMouseLButtonDown(QPoint(300, 200), false, false, false);
        QCOMPARE(d.doc.OnMouseLButtonUp(QPoint(300, 200), false, false), cursor);
        const CSVGMatrix m = d.doc.getScreenSVGMat();
        QCOMPARE(m.a, factor);
        const CSVGPointF fixed = CSVGPointF(300, 200).matrixTransform(m);
        QVERIFY(qAbs(fixed.x - 300) < 1e-3 && qAbs(fixed.y - 200) < 1e-3);
        QCOMPARE(d.doc.getScale(), 1.0f);
    }

    void altElementsClearedOnRelease()
    {
        Doc d;
        CSVGElementShape* a = d.add(path(d.doc, 100, 100, 50, 50, L"a"));
        d.doc.AddToSelect(a);
        d.doc.OnMouseLButtonDown(QPoint(120, 120), false, true, false);
        QSignalSpy added(&d.doc, &CSVGDocument::sig_addElement);
        d.doc.OnMouseMove(QPoint(125, 120), false, true, false);
        QVERIFY(testsupport::waitForSignal(added));
        QVERIFY(testsupport::waitUntil([&] { return !d.doc.isBusy(); }));
        d.doc.OnMouseMove(QPoint(130, 120), false, true, false);
        QVERIFY(testsupport::waitUntil([&] { return !d.doc.isBusy(); }));
        QCOMPARE(d.doc.GetRootSVGElement()->getChildCount(), 2u);  // duplicated once per gesture
        d.doc.clearAltElement();
        d.doc.OnMouseMove(QPoint(135, 120), false, true, false);
        QVERIFY(testsupport::waitForSignal(added, 2));
        QCOMPARE(d.doc.GetRootSVGElement()->getChildCount(), 3u);  // Option released and held again
        QVERIFY(testsupport::waitUntil([&] { return !d.doc.isBusy(); }));
        d.doc.OnMouseLButtonUp(QPoint(135, 120), false, false);
    }

    void rightPressSelectsTextUnderCursor()
    {
        Doc d;
        auto* t = sh(d.doc.createElement(L"text"));
        d.add(t);
        t->setRect(QRectF(100, 100, 100, 40));
        t->setCenter(QPointF(150, 120));
        d.add(path(d.doc, 90, 90, 50, 50, L"over"));
        QSignalSpy added(&d.doc, &CSVGDocument::sig_addSelectElement);
        QCOMPARE(d.doc.OnMouseRButtonDown(QPoint(120, 110)), 6);
        QCOMPARE(d.doc.GetSelectElements(), QVector<CSVGElement*>{t});
        QCOMPARE(added.count(), 1);
        d.doc.ClearAllSelect();
        QCOMPARE(d.doc.OnMouseRButtonDown(QPoint(500, 500)), 0);
        QVERIFY(d.doc.GetSelectElements().isEmpty());
        QCOMPARE(d.doc.rubberBand(), CSVGRectF(500, 500, 0, 0));
    }

    void middleButtonBracketsThePan()
    {
        Doc d;
        d.doc.setScreenSVGMat(CSVGMatrix(1, 0, 0, 1, -100, -100));
        QSignalSpy moved(&d.doc, &CSVGDocument::sig_canvasMove);
        d.doc.OnMouseMove(QPoint(100, 100), false, false, false);
        d.doc.OnMouseMButtonDown(QPoint(100, 100));
        QCOMPARE(d.doc.mouseOperation(), 1);
        d.doc.OnMouseMove(QPoint(90, 90), false, false, false);
        QCOMPARE(moved.count(), 1);
        d.doc.OnMouseMButtonUp(QPoint(90, 90));
        d.doc.OnMouseMove(QPoint(80, 80), false, false, false);
        QCOMPARE(moved.count(), 1);
    }

    void doubleClickOpensGroupAndSelectsChild()
    {
        Doc d;
        CSVGElementShape* g = d.add(group(d.doc, L"g"));
        CSVGElementShape* a = path(d.doc, 100, 100, 50, 50, L"a");
        CSVGElementShape* b = path(d.doc, 200, 100, 50, 50, L"b");
        g->addChild(a, true, false);
        g->addChild(b, true, false);
        d.doc.updateParentElementRect(g, true);
        d.doc.AddToSelect(g);
        QCOMPARE(d.doc.OnMouseLDBClick(QPoint(220, 120)), 0);
        QVERIFY(g->getDrawChild());
        QCOMPARE(d.doc.GetSelectElements(), QVector<CSVGElement*>{b});
        QVERIFY(!d.doc.clampOnRelease());
        QVERIFY(d.doc.leftButtonDown());  // the moves that follow drag the child
    }

    void doubleClickStartsTextEditing()
    {
        if (testFontFamily().isEmpty())
            QSKIP("test font missing");
        Doc d;
        auto* t = static_cast<CSVGElementText*>(d.doc.createElement(L"text"));
        d.add(t);
        t->setAttribute(L"font-family", testFontFamily().toStdWString(), false);
        t->setAttribute(L"font-size", L"20", false);
        t->setNodeValue(L"abc", false);
        t->resetPath(true);
        t->resetMatrix(true);
        d.doc.updateParentElementRect(t, true);
        d.doc.AddToSelect(t);
        d.doc.OnMouseLDBClick(QPoint(5, 5));
        QVERIFY(t->getEditState());
        QCOMPARE(d.doc.getTextEditIndex(), 3);
        QCOMPARE(qs(t->getBaseNodeValue()), QStringLiteral("abc"));
        QVERIFY(t->getSelectTextIndex().size() >= 3);  // every character
        QVERIFY(d.doc.GetShowFlash());
        QVERIFY(d.doc.focusManager().GetFlashFocus());
        // A second double click on the edited text changes nothing.
        d.doc.setTextEditIndex(1);
        d.doc.OnMouseLDBClick(QPoint(5, 5));
        QCOMPARE(d.doc.getTextEditIndex(), 1);
    }

    void wheel_data()
    {
        QTest::addColumn<bool>("command");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("deltaY");
        QTest::addColumn<int>("moves");
        QTest::addColumn<QPoint>("shift0");
        QTest::newRow("down") << false << false << -120 << 1 << QPoint(0, -50);
        QTest::newRow("up at the top edge") << false << false << 120 << 1 << QPoint(0, 20);
        QTest::newRow("sideways with shift") << false << true << -120 << 1 << QPoint(-50, 0);
        QTest::newRow("no vertical delta") << false << false << 0 << 0 << QPoint();
        QTest::newRow("zoom emits no pan") << true << false << 120 << 0 << QPoint();
    }

    void wheel()
    {
        QFETCH(bool, command);
        QFETCH(bool, shift);
        QFETCH(int, deltaY);
        QFETCH(int, moves);
        QFETCH(QPoint, shift0);
        Doc d;
        d.doc.setScreenSVGMat(CSVGMatrix(1, 0, 0, 1, -100, 0));
        QSignalSpy moved(&d.doc, &CSVGDocument::sig_canvasMove);
        QSignalSpy zoomed(&d.doc, &CSVGDocument::sig_ZoomScale);
        QCOMPARE(d.doc.OnMouseWheel(QPoint(300, 200), command, shift, deltaY, 0), 0);
        QCOMPARE(moved.count(), moves);
        if (moves)
            QCOMPARE(QPoint(moved.first()[0].toInt(), moved.first()[1].toInt()), shift0);
        QCOMPARE(zoomed.count(), command ? 1 : 0);
    }

    void wheelZoomStopsAtTheLimit()
    {
        Doc d;
        d.doc.setScreenSVGMat(CSVGMatrix(5.9f, 0, 0, 5.9f, -1000, -1000));
        d.doc.SetScale(5.9);
        QSignalSpy zoomed(&d.doc, &CSVGDocument::sig_ZoomScale);
        const CSVGPointF before = CSVGPointF(400, 300).matrixTransform([&] {
            CSVGMatrix m = d.doc.getScreenSVGMat();
            m.Inverse();
            return m;
        }());
        d.doc.OnMouseWheel(QPoint(400, 300), true, false, 120, 0);
        QCOMPARE(d.doc.getScale(), 6.0f);
        QCOMPARE(zoomed.count(), 1);
        const CSVGPointF after = before.matrixTransform(d.doc.getScreenSVGMat());
        QVERIFY(qAbs(after.x - 400) < 0.05 && qAbs(after.y - 300) < 0.05);
        d.doc.OnMouseWheel(QPoint(400, 300), true, false, 120, 0);
        QCOMPARE(zoomed.count(), 1);
    }

    void scrollingKeepsRubberBandOnItsStart()
    {
        Doc d;
        d.doc.setScreenSVGMat(CSVGMatrix(1, 0, 0, 1, -100, -100));
        CSVGElementShape* a = d.add(path(d.doc, 300, 250, 20, 20, L"a"));
        d.doc.OnMouseLButtonDown(QPoint(150, 100), false, false, false);
        d.doc.OnMouseMove(QPoint(230, 140), false, false, false);
        QVERIFY(d.doc.GetSelectElements().isEmpty());
        d.doc.OnMouseWheel(QPoint(230, 140), false, false, -120, 0);  // content moves up 50
        QCOMPARE(d.doc.rubberBand(), CSVGRectF(150, 50, 80, 90));
        QCOMPARE(d.doc.GetSelectElements(), QVector<CSVGElement*>{a});
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgEditMouse)
#include "tst_svg_edit_mouse.moc"
