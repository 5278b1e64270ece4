// Selection handles: the layout of handles and frame lines by element kind,
// the focus manager's list, the handle hit test in widget pixels and the
// cursor a press on each handle returns.

#include "TestSupport.h"
#include "edit_fixtures.h"

#include "SVGElementText.h"

#include <QFontDatabase>
#include <QtTest>

using namespace editfx;

namespace {

QString num(double v)
{
    const double r = std::round(v * 100) / 100;
    return QString::number(r == 0 ? 0.0 : r, 'g', 8);
}

QString pointsText(const QVector<FOCUS_POINT_INFO>& points)
{
    QStringList out;
    for (const FOCUS_POINT_INFO& p : points)
        out << QStringLiteral("%1@%2,%3").arg(p.handleKind).arg(num(p.point.x), num(p.point.y));
    return out.join(QLatin1Char(';'));
}

QString linesText(const QVector<FOCUS_LINE_INFO>& lines)
{
    QStringList out;
    for (const FOCUS_LINE_INFO& l : lines)
        out << QStringLiteral("%1,%2-%3,%4")
                   .arg(num(l.line.startX), num(l.line.startY), num(l.line.endX), num(l.line.endY));
    return out.join(QLatin1Char(';'));
}

CSVGElementShape* groupWithFrame(CSVGDocument& doc, const QRectF& r)
{
    CSVGElementShape* g = group(doc, L"g");
    g->setRect(r);
    g->setCenter(r.center());
    return g;
}

// One element of each kind the layout table names.
CSVGElementShape* build(CSVGDocument& doc, const QString& kind)
{
    if (kind == QLatin1String("rect")) {
        auto* r = sh(doc.createElement(L"rect"));
        r->setFloatAttribute(L"width", 100, false);
        r->setFloatAttribute(L"height", 50, false);
        return r;
    }
    if (kind == QLatin1String("circle")) {
        auto* c = sh(doc.createElement(L"circle"));
        c->setFloatAttribute(L"cx", 50, false);
        c->setFloatAttribute(L"cy", 25, false);
        c->setFloatAttribute(L"r", 25, false);
        return c;
    }
    if (kind == QLatin1String("ellipse")) {
        auto* c = sh(doc.createElement(L"ellipse"));
        c->setFloatAttribute(L"cx", 50, false);
        c->setFloatAttribute(L"cy", 25, false);
        c->setFloatAttribute(L"rx", 50, false);
        c->setFloatAttribute(L"ry", 25, false);
        return c;
    }
    if (kind == QLatin1String("group"))
        return groupWithFrame(doc, QRectF(0, 0, 100, 50));
    if (kind == QLatin1String("thin vertical group"))
        return groupWithFrame(doc, QRectF(0, 0, 0.5, 80));
    if (kind == QLatin1String("thin horizontal group"))
        return groupWithFrame(doc, QRectF(0, 0, 80, 0.5));
    if (kind == QLatin1String("tiny group"))
        return groupWithFrame(doc, QRectF(0, 0, 0.5, 0.5));
    if (kind == QLatin1String("zero-width group"))
        return groupWithFrame(doc, QRectF(0, 0, 0, 50));
    if (kind.startsWith(QLatin1String("line"))) {
        CSVGElementShape* l = line(doc, 10, 10, 110, 10, L"l");
        l->setLineType(kind.endsWith(QLatin1String("horizontal")) ? 2 : 1);
        l->setCenter(QPointF(60, 10));
        return l;
    }
    if (kind == QLatin1String("polygon in a moved group")) {
        CSVGElementShape* g = group(doc, L"moved");
        g->setAttribute(L"transform", L"translate(100,0)", false);
        doc.GetRootSVGElement()->addChild(g, true, false);
        auto* p = sh(doc.createElement(L"polygon"));
        p->setAttribute(L"points", L"0,0 100,0 100,50 0,50", false);
        g->addChild(p, true, false);
        g->resetUseMatrix(nullptr);
        return p;
    }
    if (kind == QLatin1String("polyline")) {
        auto* p = sh(doc.createElement(L"polyline"));
        p->setAttribute(L"points", L"0,0 10,5 20,0", false);
        return p;
    }
    return nullptr;
}

QString family()
{
    return testFontFamily();
}

}  // namespace

class TestSvgEditHandles : public QObject {
    Q_OBJECT

private slots:
    void layoutByKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<float>("scale");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QColor>("lineColour");

        const QString resize =
            "10000@0,0;10001@50,0;10002@100,0;10003@100,25;10004@100,50;10005@50,50;"
            "10006@0,50;10007@0,25;";
        const QString box = "0,0-100,0;100,0-100,50;100,50-0,50;0,0-0,50;30,25-70,25;50,5-50,45";
        const QColor frame(QStringLiteral("#558EF0"));
        QTest::newRow("rect") << "rect" << 1.0f << resize + "10008@-15,-15;10009@115,-15;10010@115,65;10011@-15,65"
                              << box << frame;
        QTest::newRow("ellipse") << "ellipse" << 1.0f
                                 << resize + "10008@-15,-15;10009@115,-15;10010@115,65;10011@-15,65" << box
                                 << QColor(Qt::gray);
        QTest::newRow("circle")
            << "circle" << 1.0f
            << "10000@25,0;10001@50,0;10002@75,0;10003@75,25;10004@75,50;10005@50,50;10006@25,50;10007@25,25;"
               "10008@10,-15;10009@90,-15;10010@90,65;10011@10,65"
            << "25,0-75,0;75,0-75,50;75,50-25,50;25,0-25,50;30,25-70,25;50,5-50,45" << QColor(Qt::gray);
        QTest::newRow("group, screen scale 2")
            << "group" << 2.0f << resize + "10008@0,0;10009@100,0;10010@100,50;10011@0,50;10012@50,-15" << box << frame;
        QTest::newRow("thin vertical group")
            << "thin vertical group" << 1.0f << "20001@0.25,0;20003@0.25,80;20005@0.25,-10;20007@0.25,90;10012@0.25,-30"
            << "0.25,0-0.25,80;-19.75,40-20.25,40;0.25,20-0.25,60" << frame;
        QTest::newRow("thin horizontal group")
            << "thin horizontal group" << 1.0f << "20002@80,0.25;20004@0,0.25;20006@90,0.25;20008@-10,0.25;10012@40,-30"
            << "80,0.25-0,0.25;20,0.25-60,0.25;40,-19.75-40,20.25" << frame;
        QTest::newRow("group under one unit both ways")
            << "tiny group" << 1.0f
            << "10000@0,0;10001@0.25,0;10002@0.5,0;10003@0.5,0.25;10004@0.5,0.5;10005@0.25,0.5;10006@0,0.5;"
               "10007@0,0.25;10008@0,0;10009@0.5,0;10010@0.5,0.5;10011@0,0.5;10012@0.25,-30"
            << "0,0-0.5,0;0.5,0-0.5,0.5;0.5,0.5-0,0.5;0,0-0,0.5;-19.75,0.25-20.25,0.25;0.25,-19.75-0.25,20.25" << frame;
        QTest::newRow("zero-width group") << "zero-width group" << 1.0f << ""
                                          << "" << frame;
        QTest::newRow("horizontal line") << "line horizontal" << 1.0f
                                         << "0@10,10;1@110,10;10008@5,10;10009@115,10;10012@60,-10"
                                         << "" << frame;
        QTest::newRow("vertical line kind")
            << "line vertical" << 1.0f << "0@10,10;1@110,10;10008@10,5;10010@110,15;10012@10,-10"
            << "" << frame;
        QTest::newRow("polygon in a group moved by 100")
            << "polygon in a moved group" << 1.0f
            << "10000@100,0;10001@150,0;10002@200,0;10003@200,25;10004@200,50;10005@150,50;10006@100,50;"
               "10007@100,25;10008@95,-5;10009@205,-5;10010@205,55;10011@95,55;10012@150,-20"
            << "100,0-200,0;200,0-200,50;200,50-100,50;100,0-100,50" << QColor(Qt::gray);
        QTest::newRow("polyline") << "polyline" << 1.0f << "0@0,0;1@10,5;2@20,0"
                                  << "" << frame;
    }

    void layoutByKind()
    {
        QFETCH(QString, kind);
        QFETCH(float, scale);
        QFETCH(QString, points);
        QFETCH(QString, lines);
        QFETCH(QColor, lineColour);
        CSVGDocument doc;
        doc.setScreenSVGMat(CSVGMatrix(scale, 0, 0, scale, 0, 0));
        CSVGElementShape* e = build(doc, kind);
        QVERIFY(e);
        if (!e->getParentNode())
            doc.GetRootSVGElement()->addChild(e, true, false);
        CFocusForElement focus(e, Qt::red);
        focus.ResetFocus(-1);
        QCOMPARE(pointsText(focus.GetFocusPoints()), points);
        QCOMPARE(linesText(focus.GetFocusLines()), lines);
        for (const FOCUS_POINT_INFO& p : focus.GetFocusPoints()) {
            QCOMPARE(p.color, QColor(Qt::white));  // the colour argument has no effect
            QCOMPARE(p.subIndex, -1);
            QCOMPARE(p.element, static_cast<CSVGElement*>(e));
        }
        for (const FOCUS_LINE_INFO& l : focus.GetFocusLines()) {
            QCOMPARE(l.color, lineColour);
            QCOMPARE(l.width, 2);
            QCOMPARE(l.penStyle, 1);
        }
        // A second build gives the same lists: nothing accumulates.
        focus.ResetFocus(-1);
        QCOMPARE(pointsText(focus.GetFocusPoints()), points);
        QCOMPARE(linesText(focus.GetFocusLines()), lines);
        if (!e->getParentNode())
            delete e;
    }

    // A turned path: handles follow the turn, zone offsets stay 5 pixels.
    void rotatedPathZonesMeasureFivePixels_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QPointF>("zone");
        QTest::newRow("scale 2") << 2.0f << QPointF(77.5, -27.5);
        QTest::newRow("scale 4") << 4.0f << QPointF(76.25, -26.25);
    }

    void rotatedPathZonesMeasureFivePixels()
    {
        QFETCH(float, scale);
        QFETCH(QPointF, zone);
        CSVGDocument doc;
        doc.setScreenSVGMat(CSVGMatrix(scale, 0, 0, scale, 0, 0));
        CSVGElementShape* p = path(doc, 0, 0, 100, 50, L"p");
        doc.GetRootSVGElement()->addChild(p, true, false);
        p->setRotate(90);
        CFocusForElement focus(p, Qt::green);
        focus.ResetFocus(-1);
        const QVector<FOCUS_POINT_INFO> points = focus.GetFocusPoints();
        QCOMPARE(points.size(), 13);
        QCOMPARE(points[0].handleKind, FocusHandle::ResizeTopLeft);
        QVERIFY(qAbs(points[0].point.x - 75) < 1e-3 && qAbs(points[0].point.y + 25) < 1e-3);
        QCOMPARE(points[8].handleKind, FocusHandle::RotateTopLeft);
        QVERIFY2(qAbs(points[8].point.x - zone.x()) < 1e-3 && qAbs(points[8].point.y - zone.y()) < 1e-3,
                 qPrintable(pointsText({points[8]})));
        // The centre cross turns too: its first line is now upright.
        const FOCUS_LINE_INFO cross = focus.GetFocusLines()[4];
        QVERIFY(qAbs(cross.line.startX - 50) < 1e-3 && qAbs(cross.line.endX - 50) < 1e-3);
    }

    void editedTextGetsFrameAndCaretOnly()
    {
        if (family().isEmpty())
            QSKIP("test font missing");
        CSVGDocument doc;
        auto* t = static_cast<CSVGElementText*>(doc.createElement(L"text"));
        doc.GetRootSVGElement()->addChild(t, true, false);
        t->setAttribute(L"font-family", family().toStdWString(), false);
        t->setAttribute(L"font-size", L"20", false);
        t->setNodeValue(L"AB", false);
        t->resetPath(true);
        t->resetMatrix(true);
        doc.updateParentElementRect(t, true);
        t->setEditState(true);
        CFocusManager manager;
        manager.ResetFocus(t, 0);
        CFocusForElement* focus = manager.GetFocusElement().first();
        QCOMPARE(focus->GetFocusPoints().size(), 0);
        QCOMPARE(focus->GetFocusLines().size(), 4);
        QVERIFY(focus->GetFlashFocus());
        QCOMPARE(focus->GetFlashFocus()->width, 4);
        QCOMPARE(manager.GetFlashFocus(), focus->GetFlashFocus());
        // Without a caret, and after a rebuild of all, there is none.
        manager.ResetAllFocus();
        QVERIFY(!manager.GetFlashFocus());
        manager.ResetFocus(t, 1);
        QVERIFY(manager.GetFlashFocus());
        manager.ResetFocus(t, -1);
        QVERIFY(!focus->GetFlashFocus());
    }

    void managerKeepsOneObjectPerElement()
    {
        CSVGDocument doc;
        CSVGElementShape* a = path(doc, 0, 0, 10, 10, L"a");
        CSVGElementShape* b = path(doc, 20, 0, 10, 10, L"b");
        CSVGElementShape* c = path(doc, 40, 0, 10, 10, L"c");
        for (CSVGElementShape* e : {a, b, c})
            doc.GetRootSVGElement()->addChild(e, true, false);
        CFocusManager manager;
        CFocusForElement* first = manager.AddElement(a, Qt::red);
        QCOMPARE(manager.AddElement(a, Qt::blue), first);
        QCOMPARE(manager.ResetFocus(b, -1)->GetElement(), static_cast<CSVGElement*>(b));
        manager.AddElement(c, Qt::red);
        QCOMPARE(manager.GetFocusElement().size(), 3);
        QVERIFY(!manager.ResetFocus(nullptr, -1));
        manager.RemoveElement(nullptr);
        manager.RemoveElement(doc.GetRootSVGElement());  // no object: no change
        QCOMPARE(manager.GetFocusElement().size(), 3);
        manager.RemoveElement(b);
        QCOMPARE(manager.GetFocusElement().size(), 2);
        QCOMPARE(manager.GetFocusElement()[0]->GetElement(), static_cast<CSVGElement*>(a));
        QCOMPARE(manager.GetFocusElement()[1]->GetElement(), static_cast<CSVGElement*>(c));
        manager.ClearAll();
        QVERIFY(manager.GetFocusElement().isEmpty());
    }

    void hitTestInWidgetPixels_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("sizeLock");
        QTest::addColumn<float>("rotation");
        QTest::addColumn<int>("expected");
        QTest::newRow("corner") << QPointF(3, 4) << false << 0.0f << 10000;
        QTest::newRow("ring outside the corner") << QPointF(-15, -15) << false << 0.0f << 10008;
        QTest::newRow("resize wins over ring") << QPointF(-5, -5) << false << 0.0f << 10000;
        QTest::newRow("top bar, long side") << QPointF(60, 2) << false << 0.0f << 10001;
        QTest::newRow("top bar, short side") << QPointF(45, 2) << false << 0.0f << 10001;
        QTest::newRow("between handles") << QPointF(75, 2) << false << 0.0f << -1;
        QTest::newRow("rotate knob is never hit") << QPointF(50, -30) << false << 0.0f << -1;
        QTest::newRow("edge bar under size lock") << QPointF(50, 2) << true << 0.0f << -1;
        QTest::newRow("corner under size lock") << QPointF(100, 50) << true << 0.0f << 10004;
        QTest::newRow("turned bar") << QPointF(30, 50) << false << 180.0f << 10001;
    }

    void hitTestInWidgetPixels()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, sizeLock);
        QFETCH(float, rotation);
        QFETCH(int, expected);
        CSVGDocument doc;
        doc.setScreenSVGMat(CSVGMatrix());
        CSVGElementShape* g = groupWithFrame(doc, QRectF(0, 0, 100, 50));
        doc.GetRootSVGElement()->addChild(g, true, false);
        g->SizeLock(sizeLock);
        g->setRotate(rotation);
        CFocusManager manager;
        manager.AddElement(g, Qt::green);
        const FOCUS_POINT_INFO hit =
            manager.GetElementFocusPointInfo(g, CSVGPointF(float(point.x()), float(point.y())));
        QCOMPARE(hit.handleKind, expected);
        if (expected < 0) {
            QVERIFY(!hit.element);
            QCOMPARE(hit.subIndex, -1);
            QCOMPARE(hit.color, QColor(Qt::green));
            QCOMPARE(hit.point, CSVGPointF(0, 0));
        } else {
            QCOMPARE(hit.element, static_cast<CSVGElement*>(g));
        }
    }

    void hitTestWithoutObjectFindsNothing()
    {
        CSVGDocument doc;
        CSVGElementShape* g = groupWithFrame(doc, QRectF(0, 0, 100, 50));
        doc.GetRootSVGElement()->addChild(g, true, false);
        CFocusManager manager;
        QCOMPARE(manager.GetElementFocusPointInfo(g, CSVGPointF(0, 0)).handleKind, -1);
        manager.AddElement(g, Qt::green);
        QCOMPARE(manager.GetElementFocusPointInfo(nullptr, CSVGPointF(0, 0)).handleKind, -1);
    }

    // Line handles are compared in widget pixels, like every other handle.
    void lineHandlesHitInWidgetPixels()
    {
        CSVGDocument doc;
        doc.setScreenSVGMat(CSVGMatrix(4, 0, 0, 4, 20, 20));
        CSVGElementShape* l = line(doc, 10, 10, 110, 10, L"l");
        l->setLineType(2);
        doc.GetRootSVGElement()->addChild(l, true, false);
        CFocusManager manager;
        manager.AddElement(l, Qt::green);
        // The start point (10, 10) sits at (60, 60) on the widget.
        QCOMPARE(manager.GetElementFocusPointInfo(l, CSVGPointF(63, 58)).handleKind, 0);
        QCOMPARE(manager.GetElementFocusPointInfo(l, CSVGPointF(10, 10)).handleKind, -1);
        QCOMPARE(manager.GetElementFocusPointInfo(l, CSVGPointF(460, 61)).handleKind, 1);
    }

    void pressOnHandleGivesCursor_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<int>("handle");
        QTest::addColumn<int>("cursor");
        QTest::newRow("top-left") << QPoint(0, 0) << 10000 << 13;
        QTest::newRow("top") << QPoint(50, 0) << 10001 << 11;
        QTest::newRow("top-right") << QPoint(100, 0) << 10002 << 12;
        QTest::newRow("right") << QPoint(100, 25) << 10003 << 10;
        QTest::newRow("bottom-right") << QPoint(100, 50) << 10004 << 13;
        QTest::newRow("bottom") << QPoint(50, 50) << 10005 << 11;
        QTest::newRow("bottom-left") << QPoint(0, 50) << 10006 << 12;
        QTest::newRow("left") << QPoint(0, 25) << 10007 << 10;
        QTest::newRow("rotation zone") << QPoint(-15, -15) << 10008 << 9;
    }

    void pressOnHandleGivesCursor()
    {
        QFETCH(QPoint, press);
        QFETCH(int, handle);
        QFETCH(int, cursor);
        CSVGDocument doc;
        doc.setScreenSVGMat(CSVGMatrix());
        CSVGElementShape* p = path(doc, 0, 0, 100, 50, L"p");
        doc.GetRootSVGElement()->addChild(p, true, false);
        p->SizeLock(false);
        doc.AddToSelect(p);
        sh(doc.getFocusPointInfo())->setRotate(30);  // read by the rotation zone
        doc.focusManager().ResetFocus(doc.getFocusPointInfo(), -1);
        // The handles of a turned frame sit turned: press where they are.
        const QVector<FOCUS_POINT_INFO> points = doc.focusManager().GetFocusElement().first()->GetFocusPoints();
        QPoint at = press;
        for (const FOCUS_POINT_INFO& info : points) {
            if (info.handleKind != handle)
                continue;
            // The ring of a corner lies outside the corner, turned with it.
            const QPointF offset = handle == 10008 ? QTransform().rotate(30).map(QPointF(-20, -20)) : QPointF();
            at = QPointF(info.point.x + offset.x(), info.point.y + offset.y()).toPoint();
        }
        QCOMPARE(doc.OnMouseLButtonDown(at, false, false, false), cursor);
        QCOMPARE(doc.pressHandle().handleKind, handle);
        if (cursor == 9)
            QCOMPARE(doc.selectRotate(), 30.0f);
        QCOMPARE(doc.GetSelectElements().size(), 1);  // a handle press keeps the selection
    }

    // A frame under one unit across gets the end handles of a thin frame.
    void thinFrameEndsGiveCursor()
    {
        CSVGDocument doc;
        doc.setScreenSVGMat(CSVGMatrix());
        CSVGElementShape* v = path(doc, 50, 0, 0.5, 80, L"v");
        v->setLineType(1);
        doc.GetRootSVGElement()->addChild(v, true, false);
        doc.AddToSelect(v);
        QCOMPARE(doc.OnMouseLButtonDown(QPoint(50, 0), false, false, false), 11);
        QCOMPARE(doc.pressHandle().handleKind, 20001);
        CSVGElementShape* h = path(doc, 0, 200, 80, 0.5, L"h");
        h->setLineType(2);
        doc.GetRootSVGElement()->addChild(h, true, false);
        doc.ClearAllSelect();
        doc.AddToSelect(h);
        QCOMPARE(doc.OnMouseLButtonDown(QPoint(80, 200), false, false, false), 10);
        QCOMPARE(doc.pressHandle().handleKind, 20002);
    }

    void toolsStartWithTheirCursor_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("cursor");
        for (int tool = 1; tool <= 9; ++tool)
            QTest::addRow("tool %d", tool) << tool << 1;
        QTest::newRow("zoom in") << 14 << 2;
        QTest::newRow("zoom out") << 15 << 3;
        QTest::newRow("pan") << 16 << 7;
        QTest::newRow("text") << 11 << 0;
    }

    void toolsStartWithTheirCursor()
    {
        QFETCH(int, tool);
        QFETCH(int, cursor);
        CSVGDocument doc;
        doc.setCurrentTool(tool);
        QCOMPARE(doc.OnMouseLButtonDown(QPoint(100, 100), false, false, false), cursor);
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgEditHandles)
#include "tst_svg_edit_handles.moc"
