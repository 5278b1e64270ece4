// The left press: selection rules, groups opening and closing, the rubber
// band, the drawing tools with their undo steps, direction snapping and
// regular polygons; select-all and selecting by id.

#include "TestSupport.h"
#include "edit_fixtures.h"

#include "SVGElementPolyline.h"
#include "SVGPathSeg.h"

#include <QSignalSpy>
#include <QtTest>

#include <map>
#include <vector>

using namespace editfx;

namespace {

// Two rectangles, a group of two paths and a hidden rectangle, on an
// identity screen matrix (widget pixels are document units).
struct Fixture {
    CSVGDocument doc;
    CSVGElementShape* r1;
    CSVGElementShape* r2;
    CSVGElementShape* g;
    CSVGElementShape* p1;
    CSVGElementShape* p2;
    CSVGElementShape* hidden;

    Fixture()
    {
        doc.setScreenSVGMat(CSVGMatrix());
        doc.Resize(800, 600);
        CSVGElement* root = doc.GetRootSVGElement();
        r1 = path(doc, 0, 0, 100, 50, L"r1");
        r2 = path(doc, 200, 0, 100, 50, L"r2");
        g = group(doc, L"g");
        p1 = path(doc, 0, 200, 50, 50, L"p1");
        p2 = path(doc, 100, 200, 50, 50, L"p2");
        hidden = path(doc, 400, 0, 50, 50, L"h");
        hidden->setAttribute(L"visibility", L"hidden", false);
        root->addChild(r1, true, false);
        root->addChild(r2, true, false);
        root->addChild(g, true, false);
        g->addChild(p1, true, false);
        g->addChild(p2, true, false);
        root->addChild(hidden, true, false);
        doc.updateParentElementRect(g, true);
        int counter = 0;
        doc.ReSetChildElementIndex(root, counter);
    }

    void select(const QString& ids)
    {
        doc.ClearAllSelect();
        for (const QString& id : ids.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            doc.AddToSelect(doc.GetRootSVGElement()->getElementById(id.toStdWString()));
    }
};

// What the grid holds: each cell's entries by cell key, in the cell's order.
std::map<int64_t, std::vector<std::pair<std::wstring, CSVGElementShape*>>> gridEntries(CSVGDocument& doc)
{
    std::map<int64_t, std::vector<std::pair<std::wstring, CSVGElementShape*>>> out;
    for (AreaManager* cell : doc.areaList())
        for (const auto& entry : cell->m_shapes)
            out[cell->m_key].emplace_back(entry.first.text(), entry.second);
    return out;
}

// Two layers of three groups of four paths each (the third a weld, whose
// parts the grid files only while it is open), and a path on its own at
// the root; ids "L<l>", "L<l>g<g>" and "L<l>g<g>p<p>".
struct Layers {
    CSVGDocument doc;
    std::vector<CSVGElementShape*> groups;

    Layers()
    {
        doc.setScreenSVGMat(CSVGMatrix());
        doc.Resize(800, 600);
        CSVGElement* root = doc.GetRootSVGElement();
        for (int l = 0; l < 2; ++l) {
            const std::wstring layerId = L"L" + std::to_wstring(l);
            CSVGElementShape* layer = group(doc, layerId);
            root->addChild(layer, true, false);
            for (int g = 0; g < 3; ++g) {
                const std::wstring groupId = layerId + L"g" + std::to_wstring(g);
                CSVGElementShape* inner = g == 2 ? merge(doc, MERGE_WELD, groupId) : group(doc, groupId);
                layer->addChild(inner, true, false);
                for (int p = 0; p < 4; ++p)
                    inner->addChild(
                        path(doc, 20 + 60 * p, 20 + 120 * l + 40 * g, 30, 20, groupId + L"p" + std::to_wstring(p)),
                        true, false);
                doc.updateParentElementRect(inner, true);
                groups.push_back(inner);
            }
            doc.updateParentElementRect(layer, true);
            groups.push_back(layer);
        }
        root->addChild(path(doc, 500, 400, 40, 40, L"alone"), true, false);
        int counter = 0;
        doc.ReSetChildElementIndex(root, counter);
        doc.ResettoAreaIfChange(root);
    }

    // The grid as filing the whole tree again leaves it (the state stays
    // as it is otherwise).
    std::map<int64_t, std::vector<std::pair<std::wstring, CSVGElementShape*>>> filedWhole()
    {
        doc.ResettoAreaIfChange(doc.GetRootSVGElement());
        return gridEntries(doc);
    }
};

QString pointList(const QList<CSVGPointF>& points)
{
    QStringList out;
    for (const CSVGPointF& p : points)
        out << QStringLiteral("%1,%2").arg(qRound(p.x * 100) / 100.0).arg(qRound(p.y * 100) / 100.0);
    return out.join(QLatin1Char(' '));
}

QList<CSVGPointF> pointsOf(const QString& text)
{
    QList<CSVGPointF> out;
    for (const QString& pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(QLatin1Char(','));
        out << CSVGPointF(xy[0].toFloat(), xy[1].toFloat());
    }
    return out;
}

}  // namespace

class TestSvgEditPress : public QObject {
    Q_OBJECT

private slots:
    void selectionRules_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<bool>("command");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("after");
        QTest::newRow("plain press selects") << "" << QPoint(50, 25) << false << false << 6 << "r1";
        QTest::newRow("plain press replaces") << "r1" << QPoint(250, 25) << false << false << 6 << "r2";
        QTest::newRow("shift adds") << "r1" << QPoint(250, 25) << false << true << 6 << "r1 r2";
        QTest::newRow("command adds") << "r1" << QPoint(250, 25) << true << false << 6 << "r1 r2";
        QTest::newRow("press inside the selection keeps it")
            << "r1 r2" << QPoint(150, 25) << false << false << 0 << "r1 r2";
        QTest::newRow("command inside the selection changes nothing")
            << "r1 r2" << QPoint(250, 25) << true << false << 0 << "r1 r2";
        QTest::newRow("a group is selected whole") << "" << QPoint(125, 225) << false << false << 6 << "g";
        QTest::newRow("hidden element is empty canvas") << "r1" << QPoint(425, 25) << false << false << 0 << "";
        QTest::newRow("empty canvas clears") << "r1 r2" << QPoint(600, 500) << false << false << 0 << "";
    }

    void selectionRules()
    {
        QFETCH(QString, before);
        QFETCH(QPoint, press);
        QFETCH(bool, command);
        QFETCH(bool, shift);
        QFETCH(int, cursor);
        QFETCH(QString, after);
        Fixture f;
        f.select(before);
        QSignalSpy added(&f.doc, &CSVGDocument::sig_addSelectElement);
        QCOMPARE(f.doc.OnMouseLButtonDown(press, command, false, shift), cursor);
        QCOMPARE(selectionIds(f.doc), after);
        QCOMPARE(added.count(), cursor == 6 ? 1 : 0);
        QVERIFY(!f.doc.deselectOnRelease());
        if (after.isEmpty()) {
            // The rubber band starts at the press point.
            QCOMPARE(f.doc.rubberBand(), CSVGRectF(press.x(), press.y(), 0, 0));
            QCOMPARE(f.doc.textSelectRect(), CSVGRectF(press.x(), press.y(), 0, 0));
        }
    }

    void pressInsideOpenGroupSelectsSibling()
    {
        Fixture f;
        f.doc.AddToSelects({QStringLiteral("p1")});
        QVERIFY(f.g->getDrawChild());  // selecting a child opens its group
        QCOMPARE(selectionIds(f.doc), QStringLiteral("p1"));
        QCOMPARE(f.doc.OnMouseLButtonDown(QPoint(125, 225), false, false, false), 6);
        QCOMPARE(selectionIds(f.doc), QStringLiteral("p2"));
        QVERIFY(!f.doc.clampOnRelease());
        // A press on empty canvas closes the group again.
        QCOMPARE(f.doc.OnMouseLButtonDown(QPoint(600, 500), false, false, false), 0);
        QVERIFY(!f.g->getDrawChild());
        QVERIFY(f.doc.clampOnRelease());
    }

    void closingFromDeepInsideClosesEveryGroup()
    {
        Fixture f;
        CSVGElementShape* inner = group(f.doc, L"inner");
        CSVGElementShape* leaf = path(f.doc, 0, 300, 10, 10, L"leaf");
        f.g->addChild(inner, true, false);
        inner->addChild(leaf, true, false);
        CSVGElementShape* other = group(f.doc, L"other");
        f.doc.GetRootSVGElement()->addChild(other, true, false);
        other->setDrawChild(true);
        f.doc.setParentDrawChild(leaf, true);
        QVERIFY(inner->getDrawChild() && f.g->getDrawChild());
        f.doc.setParentDrawChild(leaf, false);
        QVERIFY(!inner->getDrawChild() && !f.g->getDrawChild());
        QVERIFY(!other->getDrawChild());  // not an ancestor, closed all the same
    }

    void topmostChildUnderPoint()
    {
        Fixture f;
        CSVGElementShape* over = path(f.doc, 20, 200, 50, 50, L"over");
        f.g->addChild(over, true, false);
        QCOMPARE(f.doc.GetSelectChildElement(f.g, 30, 210), static_cast<CSVGElement*>(over));
        QCOMPARE(f.doc.GetSelectChildElement(f.g, 5, 210), static_cast<CSVGElement*>(f.p1));
        QVERIFY(!f.doc.GetSelectChildElement(f.g, 90, 210));
    }

    void aloneSelectedElement()
    {
        Fixture f;
        f.select(QStringLiteral("g"));
        QCOMPARE(f.doc.GetAloneSelectElement(true), static_cast<CSVGElement*>(f.g));
        QCOMPARE(f.doc.GetAloneSelectElement(false), static_cast<CSVGElement*>(f.g));
        f.select(QStringLiteral("r1 r2"));
        QVERIFY(!f.doc.GetAloneSelectElement(true));
        QCOMPARE(f.doc.GetFirstSelectElement(), static_cast<CSVGElement*>(f.r1));
        QCOMPARE(f.doc.getSelectElementData().size(), 2);
    }

    // Selecting by ids from the layer panel takes, for each id, the element
    // selecting it alone would take: the first of that id in document
    // order; ids nobody has are passed over, an id asked twice is
    // selected once.
    void selectingByIdsTakesWhatEachIdAloneWould()
    {
        Layers a;
        // A second element with the id of a path in the second layer,
        // later in the document.
        a.doc.GetRootSVGElement()->addChild(path(a.doc, 600, 20, 30, 30, L"L1g2p3"), true, false);
        const QStringList ids{"L1g2p3", "nothing", "L0g1p0", "alone", "L0g1p0", "L1g0p2", "", "L0g2p1"};
        QVector<CSVGElement*> expected;
        for (const QString& id : ids) {
            CSVGElement* e = a.doc.GetRootSVGElement()->getElementById(id.toStdWString());
            if (e && e->IsShape() && !expected.contains(e))
                expected << e;
        }
        QCOMPARE(expected.size(), 5);
        a.doc.AddToSelects(ids);
        QCOMPARE(a.doc.GetSelectElements(), expected);
        // The twin later in the document is not the one taken.
        QCOMPARE(a.doc.GetSelectElements().first()->getParentNode()->getAttribute(L"id"), std::wstring(L"L1g2"));
        // The selection box is the one selecting them one at a time leaves.
        Layers b;
        for (CSVGElement* e : expected)
            b.doc.AddToSelect(b.doc.GetRootSVGElement()->getElementById(e->getAttribute(L"id")));
        QCOMPARE(b.doc.GetSelectElements().size(), expected.size());
        QVERIFY(sh(a.doc.getFocusPointInfo()) && sh(b.doc.getFocusPointInfo()));
        QVERIFY(!sh(a.doc.getFocusPointInfo())->getRect().isEmpty());
        QCOMPARE(sh(a.doc.getFocusPointInfo())->getRect(), sh(b.doc.getFocusPointInfo())->getRect());
    }

    // Many shapes selected across both layers, then a press on empty
    // canvas, or a move of the selection: every group closes and the grid
    // holds what filing the whole tree again gives.
    void manySelectedInLayersAreFiledAsTheWholeTree()
    {
        for (const bool press : {true, false}) {
            Layers a;
            QStringList ids;
            for (int l = 0; l < 2; ++l)
                for (int g = 0; g < 3; ++g)
                    for (int p = 0; p < 4; p += 1 + g % 2)
                        ids << QStringLiteral("L%1g%2p%3").arg(l).arg(g).arg(p);
            a.doc.AddToSelects(ids);
            QCOMPARE(a.doc.GetSelectElements().size(), ids.size());
            for (CSVGElementShape* g : a.groups)
                QVERIFY(g->getDrawChild());
            if (press) {
                QCOMPARE(a.doc.OnMouseLButtonDown(QPoint(700, 550), false, false, false), 0);
                QVERIFY(a.doc.GetSelectElements().isEmpty());
                for (CSVGElementShape* g : a.groups)
                    QVERIFY(!g->getDrawChild());
            } else {
                a.doc.MoveSelect(7, 3);
                a.doc.MoveOver();
            }
            const auto filed = gridEntries(a.doc);
            QVERIFY(!filed.empty());
            QCOMPARE(filed, a.filedWhole());
        }
    }

    void selectAllSkipsHiddenAndSortsByIndex()
    {
        Fixture f;
        f.select(QStringLiteral("r2 r1"));
        f.g->setDrawChild(true);
        f.doc.SelectAll();
        QCOMPARE(selectionIds(f.doc), QStringLiteral("r1 r2 g"));
        QVERIFY(!f.g->getDrawChild());
    }

    void selectByIdBringsIntoView()
    {
        Fixture f;
        f.doc.Resize(300, 200);
        // The canvas origin at the rulers' corner.
        f.doc.OnZoomRestore();
        QSignalSpy moved(&f.doc, &CSVGDocument::sig_canvasMove);
        f.doc.AddToSelects({QStringLiteral("r1")});  // in view already
        QCOMPARE(moved.count(), 0);
        CSVGElementShape* far = path(f.doc, 5000, 4000, 100, 100, L"far");
        f.doc.GetRootSVGElement()->addChild(far, true, false);
        f.doc.AddToSelects({QStringLiteral("nothing"), QStringLiteral("far")});
        QCOMPARE(moved.count(), 1);
        QCOMPARE(selectionIds(f.doc), QStringLiteral("far"));
        // The centre of the area inside the rulers, (20 + 280 / 2, 20 + 180 / 2),
        // now lies on the element (shown at 20 + 5050, 20 + 4050 before).
        const QPoint shift(moved.first()[0].toInt(), moved.first()[1].toInt());
        QCOMPARE(shift, QPoint(160 - 5070, 110 - 4070));
        QCOMPARE(f.doc.getScreenSVGMat().e, float(20 + shift.x()));
    }

    void drawnShapesUndoAndRedo_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("toolAfter");
        QTest::newRow("line") << 1 << "line" << 1;
        QTest::newRow("rectangle") << 2 << "rect" << 2;
        QTest::newRow("circle") << 3 << "circle" << 3;
        QTest::newRow("ellipse") << 4 << "ellipse" << 4;
        QTest::newRow("polyline") << 5 << "polyline" << 6;
        QTest::newRow("polygon") << 7 << "polygon" << 8;
        QTest::newRow("path") << 9 << "path" << 10;
    }

    void drawnShapesUndoAndRedo()
    {
        QFETCH(int, tool);
        QFETCH(QString, tag);
        QFETCH(int, toolAfter);
        Fixture f;
        CSVGElement* root = f.doc.GetRootSVGElement();
        const unsigned int before = root->getChildCount();
        f.doc.setCurrentTool(tool);
        QCOMPARE(f.doc.OnMouseLButtonDown(QPoint(500, 300), false, false, false), 1);
        QCOMPARE(root->getChildCount(), before + 1);
        CSVGElement* drawn = root->getChild(before);
        QCOMPARE(qs(drawn->getTagName()), tag);
        QCOMPARE(f.doc.GetSelectElements(), QVector<CSVGElement*>{drawn});
        QCOMPARE(f.doc.GetDrawTool(), toolAfter);
        QCOMPARE(qs(drawn->getAttribute(L"stroke")), qs(f.doc.GetDefaultStroke()));
        if (tool == 1)
            QCOMPARE(qs(drawn->getAttribute(L"x1") + L"," + drawn->getAttribute(L"y2")), QStringLiteral("500,300"));
        if (tool == 5 || tool == 7)
            QCOMPARE(qs(drawn->getAttribute(L"points")), QStringLiteral("500,300 500,300"));
        QVERIFY(f.doc.CanUndo());
        f.doc.Undo();
        QCOMPARE(root->getChildCount(), before);
        QVERIFY(f.doc.CanRedo());
        f.doc.Redo();
        QCOMPARE(root->getChildCount(), before + 1);
        QCOMPARE(root->getChild(before), drawn);
    }

    void pathClicksAddFixedAndDraggedSegments()
    {
        Fixture f;
        f.doc.setCurrentTool(9);
        f.doc.OnMouseLButtonDown(QPoint(500, 300), false, false, false);
        auto* p = dynamic_cast<CSVGElementPath*>(f.doc.GetFirstSelectElement());
        QVERIFY(p);
        QCOMPARE(p->GetPathSegSize(), 2);
        f.doc.OnMouseLButtonDown(QPoint(600, 300), false, false, false);
        QCOMPARE(f.doc.GetFirstSelectElement(), static_cast<CSVGElement*>(p));
        QCOMPARE(p->GetPathSegSize(), 3);
        QCOMPARE(int(p->getLastSeg(0)->getType()), int(CSVGPathSeg::PATHSEG_LINETO));
        QCOMPARE(int(p->getLastSeg(1)->getType()), int(CSVGPathSeg::PATHSEG_LINETO));

        // After a curved segment the next one starts with the mirrored control.
        p->removeSeg(p->getLastSeg(0));
        p->removeSeg(p->getLastSeg(0));
        p->createSVGPathSegCurvetoCubic(510, 280, 560, 280, 600, 300);
        p->createSVGPathSegLineto(600, 300);  // the dragged one
        f.doc.OnMouseLButtonDown(QPoint(700, 300), false, false, false);
        QCOMPARE(p->GetPathSegSize(), 4);
        auto* fixed = static_cast<CSVGPathSegCurvetoCubic*>(p->getLastSeg(1));
        QCOMPARE(int(fixed->getType()), int(CSVGPathSeg::PATHSEG_CURVETO_CUBIC));
        QCOMPARE(QPointF(fixed->ctrl1X, fixed->ctrl1Y), QPointF(640, 320));
        QCOMPARE(QPointF(fixed->x, fixed->y), QPointF(700, 300));
    }

    void polygonWithOptionBecomesRegular()
    {
        Fixture f;
        auto* poly = static_cast<CSVGElementPolyline*>(f.doc.createElement(L"polygon"));
        poly->setAttribute(L"points", L"0,400 10,400", false);
        f.doc.GetRootSVGElement()->addChild(poly, true, false);
        f.doc.AddToSelect(poly);
        f.doc.setCurrentTool(8);
        f.doc.OnMouseLButtonDown(QPoint(5, 405), false, true, false);
        QCOMPARE(pointList(poly->getPoints()), QStringLiteral("0,400 10,400 5,408.66"));
        // Without Option the click is appended as it is.
        f.doc.OnMouseLButtonDown(QPoint(0, 420), false, false, false);
        QCOMPARE(pointList(poly->getPoints()), QStringLiteral("0,400 10,400 5,408.66 0,420"));
    }

    void continueToolNeedsItsKind()
    {
        Fixture f;
        f.select(QStringLiteral("r1"));
        const std::wstring d = f.r1->getAttribute(L"d");
        f.doc.setCurrentTool(6);
        f.doc.OnMouseLButtonDown(QPoint(700, 500), false, false, false);
        QCOMPARE(qs(f.r1->getAttribute(L"d")), qs(d));
        QCOMPARE(f.doc.GetDrawTool(), 6);
    }

    void formatPoint_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPointF>("expected");
        QTest::newRow("diagonal down") << QPointF(10, 9) << QPointF(10, 10);
        QTest::newRow("horizontal") << QPointF(10, 5) << QPointF(10, 0);
        QTest::newRow("vertical") << QPointF(2, 10) << QPointF(0, 10);
        QTest::newRow("diagonal up") << QPointF(10, -9) << QPointF(10, -10);
        QTest::newRow("steep upwards") << QPointF(2, -10) << QPointF(0, -10);
        QTest::newRow("flat upwards") << QPointF(10, -5) << QPointF(10, 0);
        QTest::newRow("straight down, no run") << QPointF(0, 7) << QPointF(0, 7);
        QTest::newRow("at the lower threshold") << QPointF(100, 84) << QPointF(100, 100);
        QTest::newRow("at the upper threshold") << QPointF(100, 120) << QPointF(100, 100);
    }

    void formatPoint()
    {
        QFETCH(QPointF, point);
        QFETCH(QPointF, expected);
        const CSVGPointF r =
            CSVGDocument::GetFormatPoint(CSVGPointF(0, 0), CSVGPointF(float(point.x()), float(point.y())));
        QCOMPARE(QPointF(r.x, r.y), expected);
    }

    void regularPolygon_data()
    {
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two points unchanged") << "0,0 10,0"
                                              << "0,0 10,0";
        QTest::newRow("triangle on the side of C") << "0,0 10,0 5,5"
                                                   << "0,0 10,0 5,8.66";
        QTest::newRow("triangle flips with C") << "0,0 10,0 5,-5"
                                               << "0,0 5,-8.66 10,0";
        QTest::newRow("square") << "0,0 10,0 3,4 1,1"
                                << "0,0 10,0 10,10 0,10";
        QTest::newRow("coinciding first points unchanged") << "3,3 3,3 5,5"
                                                           << "3,3 3,3 5,5";
    }

    void regularPolygon()
    {
        QFETCH(QString, points);
        QFETCH(QString, expected);
        QCOMPARE(pointList(CSVGDocument::FormatToRegularPolygon(pointsOf(points))), expected);
    }

    // Seven corners use a half angle of 64 whole degrees: still regular,
    // but the side comes out a little shorter than the first side drawn.
    void heptagonUsesWholeDegrees()
    {
        const QList<CSVGPointF> in = pointsOf(QStringLiteral("0,0 10,0 5,5 0,0 0,0 0,0 0,0"));
        const QList<CSVGPointF> out = CSVGDocument::FormatToRegularPolygon(in);
        QCOMPARE(out.size(), 7);
        auto dist = [](const CSVGPointF& a, const CSVGPointF& b) { return std::hypot(a.x - b.x, a.y - b.y); };
        const double side = dist(out[0], out[1]);
        QVERIFY2(side < 9.95 && side > 9.8, qPrintable(QString::number(side)));
        for (int i = 1; i < 7; ++i)
            QVERIFY(qAbs(dist(out[i], out[(i + 1) % 7]) - side) < 1e-3);
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgEditPress)
#include "tst_svg_edit_press.moc"
