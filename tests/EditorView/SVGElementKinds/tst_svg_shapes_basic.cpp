// Basic shapes: attributes, outlines, boxes, point and handle hit tests,
// points text and pattern scaling.

#include "TestSupport.h"
#include "kinds_fixtures.h"

#include "SVGElementCircle.h"
#include "SVGElementEllipse.h"
#include "SVGElementLine.h"
#include "SVGElementPolygon.h"
#include "SVGElementPolyline.h"
#include "SVGElementRect.h"

#include <memory>

using namespace kinds;

namespace {

bool hits(CSVGElementShape* s, float x, float y)
{
    std::wstring first, second;
    return s->IsPtInShape(x, static_cast<int>(y), first, second);
}

}  // namespace

class TestSvgShapesBasic : public QObject {
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;

    template <typename T>
    std::unique_ptr<T> shape(const wchar_t* tag, std::initializer_list<Attr> attrs)
    {
        return std::unique_ptr<T>(make<T>(*doc, tag, attrs));
    }

private slots:
    void init() { doc.reset(new CSVGDocument); }
    void cleanup() { doc.reset(); }

    void factoryKinds_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("type");
        QTest::newRow("circle") << "circle" << 20;
        QTest::newRow("ellipse") << "ellipse" << 27;
        QTest::newRow("line") << "line" << 65;
        QTest::newRow("rect") << "rect" << 77;
        QTest::newRow("polyline") << "polyline" << 75;
        QTest::newRow("polygon") << "polygon" << 74;
    }
    void factoryKinds()
    {
        QFETCH(QString, tag);
        QFETCH(int, type);
        std::unique_ptr<CSVGElement> e(doc->createElement(tag.toStdWString()));
        QVERIFY(e->IsShape());
        QCOMPARE(int(e->getNodeType()), type);
        QCOMPARE(qs(e->getTagName()), tag);
        QVERIFY(dynamic_cast<CSVGElementShape*>(e.get()));
    }

    void outlinesAndBoxes_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("attrs");  // name=value;...
        QTest::addColumn<QRectF>("outline");
        QTest::addColumn<QRectF>("box");
        QTest::newRow("circle") << "circle"
                                << "cx=10;cy=20;r=5" << QRectF(5, 15, 10, 10) << QRectF(5, 15, 10, 10);
        QTest::newRow("ellipse") << "ellipse"
                                 << "cx=10;cy=20;rx=5;ry=3" << QRectF(5, 17, 10, 6) << QRectF(5, 17, 10, 6);
        QTest::newRow("line") << "line"
                              << "x1=30;y1=5;x2=10;y2=25" << QRectF(10, 5, 20, 20) << QRectF(10, 5, 20, 20);
        QTest::newRow("rect") << "rect"
                              << "x=1;y=2;width=30;height=40" << QRectF(1, 2, 30, 40) << QRectF(1, 2, 30, 40);
        QTest::newRow("polyline") << "polyline"
                                  << "points=0,0 10,5 -5,20" << QRectF(-5, 0, 15, 20) << QRectF(-5, 0, 15, 20);
        QTest::newRow("empty polyline") << "polyline"
                                        << "points=" << QRectF() << QRectF(0, 0, 0, 0);
    }
    void outlinesAndBoxes()
    {
        QFETCH(QString, tag);
        QFETCH(QString, attrs);
        QFETCH(QRectF, outline);
        QFETCH(QRectF, box);
        std::unique_ptr<CSVGElement> e(doc->createElement(tag.toStdWString()));
        auto* s = static_cast<CSVGElementShape*>(e.get());
        for (const QString& pair : attrs.split(';')) {
            const QStringList kv = pair.split('=');
            s->setAttribute(kv[0].toStdWString(), kv[1].toStdWString(), true);
        }
        s->resetPath();
        QCOMPARE(s->GetOriginalPath().boundingRect(), outline);
        s->calBBox();
        const CSVGRectF b = s->getBBox();  // no stroke width: the box as computed
        QCOMPARE(QRectF(b.x, b.y, b.width, b.height), box);
    }

    void geometryOnlyMarksThePath()
    {
        auto c = shape<CSVGElementCircle>(L"circle", {{L"r", L"5"}});
        c->resetPath();
        c->setPathHasChanged(false);
        c->setAttribute(L"r", L"50", false);  // no notify: flag stays clear
        c->resetPath();
        QCOMPARE(c->GetOriginalPath().boundingRect().width(), 10.0);
        c->setAttribute(L"r", L"50", true);
        QVERIFY(c->getPathHasChanged());
        c->resetPath();
        QCOMPARE(c->GetOriginalPath().boundingRect().width(), 100.0);
        QCOMPARE(qs(c->getAttribute(L"r")), QString("50"));
        // Style attributes still reach the style layer.
        c->setAttribute(L"stroke-width", L"3", true);
        QCOMPARE(qs(c->getUseStyle(L"stroke-width")), QString("3"));
    }

    void attributeNames()
    {
        auto c = shape<CSVGElementCircle>(L"circle", {});
        const auto cn = c->getAttrNames();
        QVERIFY(cn.count(L"r") && cn.count(L"cx") && cn.count(L"cy") && cn.count(L"transform"));
        auto r = shape<CSVGElementRect>(L"rect", {});
        const auto rn = r->getAttrNames();
        for (const wchar_t* n : {L"x", L"y", L"width", L"height", L"rx", L"ry"})
            QVERIFY(rn.count(n));
        auto l = shape<CSVGElementLine>(L"line", {});
        const auto ln = l->getAttrNames();
        for (const wchar_t* n : {L"x1", L"y1", L"x2", L"y2"})
            QVERIFY(ln.count(n));
    }

    void circleAndEllipseHits_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("radii");
        QTest::addColumn<QString>("stroke");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("hit");
        // The whole stroke width is added to the radius.
        QTest::newRow("circle on stroke") << "circle"
                                          << "10"
                                          << "2" << QPointF(12, 0) << true;
        QTest::newRow("circle past stroke") << "circle"
                                            << "10"
                                            << "2" << QPointF(12.1, 0) << false;
        QTest::newRow("circle r 0 centre") << "circle"
                                           << "0"
                                           << "0" << QPointF(0, 0) << true;
        QTest::newRow("circle r 0 near") << "circle"
                                         << "0"
                                         << "0" << QPointF(0.01, 0) << false;
        QTest::newRow("ellipse inside") << "ellipse"
                                        << "20 10"
                                        << "0" << QPointF(19, 0) << true;
        QTest::newRow("ellipse outside y") << "ellipse"
                                           << "20 10"
                                           << "0" << QPointF(0, 11) << false;
        QTest::newRow("ellipse stroke grows") << "ellipse"
                                              << "20 10"
                                              << "1" << QPointF(0, 11) << true;
    }
    void circleAndEllipseHits()
    {
        QFETCH(QString, tag);
        QFETCH(QString, radii);
        QFETCH(QString, stroke);
        QFETCH(QPointF, point);
        QFETCH(bool, hit);
        std::unique_ptr<CSVGElement> e(doc->createElement(tag.toStdWString()));
        const QStringList r = radii.split(' ');
        if (tag == "circle") {
            e->setAttribute(L"r", r[0].toStdWString(), false);
        } else {
            e->setAttribute(L"rx", r[0].toStdWString(), false);
            e->setAttribute(L"ry", r[1].toStdWString(), false);
        }
        e->setAttribute(L"stroke-width", stroke.toStdWString(), false);
        e->setAttribute(L"id", L"s1", false);
        auto* s = static_cast<CSVGElementShape*>(e.get());
        std::wstring first = L"kept", second;
        QCOMPARE(s->IsPtInShape(static_cast<float>(point.x()), static_cast<int>(point.y()), first, second), hit);
        QCOMPARE(qs(second), hit ? QString("s1") : QString());
        QCOMPARE(qs(first), QString("kept"));
    }

    void circleUsesItsPlacement()
    {
        // The point is brought into the circle's own coordinates by the
        // inverse of its used matrix.
        auto c = shape<CSVGElementCircle>(L"circle", {{L"r", L"5"}, {L"transform", L"translate(100,0)"}});
        std::unique_ptr<CSVGElement> g(doc->createElement(L"g"));
        auto* raw = c.release();
        g->addChild(raw, false, false);
        raw->resetUseMatrix(nullptr);
        QCOMPARE(raw->getUsedMatrix().e, 100.0f);
        QVERIFY(hits(raw, 103, 0));
        QVERIFY(!hits(raw, 0, 0));
    }

    void rectHitAndRadii()
    {
        auto r = shape<CSVGElementRect>(L"rect", {{L"x", L"10"}, {L"y", L"0"}, {L"width", L"-20"}, {L"height", L"10"}});
        QVERIFY(hits(r.get(), -10, 5));
        QVERIFY(hits(r.get(), 10, 5));
        QVERIFY(!hits(r.get(), 10.5f, 5));
        QVERIFY(!hits(r.get(), -10.5f, 5));
        r->calBBox();
        QCOMPARE(r->getBBox(), CSVGRectF(10, 0, -20, 10));
        // Stroke grows the test rectangle on every side.
        r->setAttribute(L"stroke-width", L"2", true);
        QVERIFY(hits(r.get(), 11.5f, 5));

        auto rounded =
            shape<CSVGElementRect>(L"rect", {{L"width", L"40"}, {L"height", L"40"}, {L"rx", L"5"}, {L"ry", L"0"}});
        rounded->resetPath();
        QCOMPARE(rounded->ry(), 5.0f);
        QCOMPARE(rounded->rx(), 5.0f);
        QVERIFY(!rounded->GetOriginalPath().contains(QPointF(0.5, 0.5)));  // corner cut away
        QVERIFY(rounded->GetOriginalPath().contains(QPointF(20, 0.5)));

        auto copyRy = shape<CSVGElementRect>(L"rect", {{L"width", L"40"}, {L"height", L"40"}, {L"ry", L"7"}});
        copyRy->resetPath();
        QCOMPARE(copyRy->rx(), 7.0f);

        auto plain = shape<CSVGElementRect>(L"rect", {{L"width", L"40"}, {L"height", L"40"}});
        plain->resetPath();
        QVERIFY(plain->GetOriginalPath().contains(QPointF(0.5, 0.5)));
    }

    void pointsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::newRow("odd part ignored") << "10,20 30,40 50" << QVector<QPointF>{{10, 20}, {30, 40}};
        QTest::newRow("mixed separators") << "10 20,30 40" << QVector<QPointF>{{10, 20}, {30, 40}};
        QTest::newRow("line breaks and tabs") << "1,2\n3\t4\r\n" << QVector<QPointF>{{1, 2}, {3, 4}};
        QTest::newRow("entities") << "1,2&#xA;3,4&#x20;5,6" << QVector<QPointF>{{1, 2}, {3, 4}, {5, 6}};
        QTest::newRow("not a number") << "a,2 3,4" << QVector<QPointF>{{0, 2}, {3, 4}};
        QTest::newRow("empty") << "" << QVector<QPointF>{};
    }
    void pointsText()
    {
        QFETCH(QString, text);
        QFETCH(QVector<QPointF>, points);
        auto p = shape<CSVGElementPolyline>(L"polyline", {});
        p->setAttribute(L"points", text.toStdWString(), false);
        QVector<QPointF> got;
        for (const CSVGPointF& q : p->getPoints())
            got.append(QPointF(q.x, q.y));
        QCOMPARE(got, points);
    }

    void pointsValueRoundTrip()
    {
        const QList<CSVGPointF> pts = {{1.5f, 2}, {-3, 4.25f}};
        QCOMPARE(qs(CSVGElementPolyline::PointsToValue(pts)), QString("1.50,2 -3,4.25"));
        QCOMPARE(qs(CSVGElementPolyline::PointsToValue({})), QString());
        const QList<CSVGPointF> back = CSVGElementPolyline::LoadFrompoints(CSVGElementPolyline::PointsToValue(pts));
        QCOMPARE(back.size(), 2);
        QCOMPARE(back[1], CSVGPointF(-3, 4.25f));
    }

    void polylineHits_data()
    {
        QTest::addColumn<QString>("fillOpacity");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("hit");
        // Unfilled: a band of stroke width + 2 on each side.
        QTest::newRow("band inside") << "0"
                                     << "0,0 0,100" << QPointF(2.9, 50) << true;
        QTest::newRow("band outside") << "0"
                                      << "0,0 0,100" << QPointF(3.1, 50) << false;
        QTest::newRow("band other side") << "0"
                                         << "0,0 0,100" << QPointF(-2.9, 50) << true;
        QTest::newRow("second segment") << "0"
                                        << "0,0 0,100 100,100" << QPointF(50, 102) << true;
        QTest::newRow("single point") << "0"
                                      << "0,0" << QPointF(0, 0) << false;
        // Filled: the polygon of the points; a two-point run has no area.
        QTest::newRow("filled two points") << "1"
                                           << "0,0 0,100" << QPointF(2.9, 50) << false;
        QTest::newRow("filled inside") << "1"
                                       << "0,0 100,0 100,100" << QPointF(80, 20) << true;
        QTest::newRow("filled outside") << "1"
                                        << "0,0 100,0 100,100" << QPointF(20, 80) << false;
    }
    void polylineHits()
    {
        QFETCH(QString, fillOpacity);
        QFETCH(QString, points);
        QFETCH(QPointF, point);
        QFETCH(bool, hit);
        auto p = shape<CSVGElementPolyline>(L"polyline", {{L"stroke-width", L"1"}});
        p->setAttribute(L"fill-opacity", fillOpacity.toStdWString(), false);
        p->setAttribute(L"points", points.toStdWString(), false);
        QCOMPARE(hits(p.get(), static_cast<float>(point.x()), static_cast<float>(point.y())), hit);
    }

    void polygonOutlineAndValidity()
    {
        auto two = shape<CSVGElementPolygon>(L"polygon", {{L"points", L"0,0 10,0"}});
        two->resetPath();
        QVERIFY(!two->isValidShape());
        QVERIFY(!two->IsClosePath());
        auto three = shape<CSVGElementPolygon>(L"polygon", {{L"points", L"0,0 10,0 10,10"}});
        three->resetPath();
        QVERIFY(three->isValidShape());
        QVERIFY(three->IsClosePath());
        QVERIFY(hits(three.get(), 8, 2));
        QVERIFY(!hits(three.get(), 2, 8));
        // Stroke and fill play no part in the polygon test.
        three->setAttribute(L"stroke-width", L"50", true);
        three->setAttribute(L"fill-opacity", L"0", true);
        QVERIFY(!hits(three.get(), 2, 8));
        // The polyline run stays open.
        auto line = shape<CSVGElementPolyline>(L"polyline", {{L"points", L"0,0 10,0 10,10"}});
        line->resetPath();
        QVERIFY(!line->IsClosePath());
    }

    void handleTests()
    {
        auto l = shape<CSVGElementLine>(L"line", {{L"x1", L"0"}, {L"y1", L"0"}, {L"x2", L"2"}, {L"y2", L"1"}});
        QCOMPARE(l->HitTest(1, 0, nullptr), 0);  // both ends near: the start wins
        auto far = shape<CSVGElementLine>(L"line", {{L"x1", L"0"}, {L"y1", L"0"}, {L"x2", L"100"}, {L"y2", L"50"}});
        QCOMPARE(far->HitTest(98, 52, nullptr), 1);
        QCOMPARE(far->HitTest(50, 25, nullptr), -1);
        // The view matrix is undone before the test.
        const CSVGMatrix zoom(2, 0, 0, 2, 0, 0);
        QCOMPARE(far->HitTest(200, 100, &zoom), 1);

        auto c = shape<CSVGElementCircle>(L"circle", {{L"cx", L"50"}, {L"cy", L"50"}, {L"r", L"10.7"}});
        c->calBBox();  // box (39.3, 39.3, 21.4, 21.4) -> corners 39, 39 + 21 = 60
        QCOMPARE(c->HitTest(39, 39, nullptr), int(SVGHandle::TopLeft));
        QCOMPARE(c->HitTest(60, 39, nullptr), int(SVGHandle::TopRight));
        QCOMPARE(c->HitTest(39, 60, nullptr), int(SVGHandle::BottomLeft));
        QCOMPARE(c->HitTest(60, 60, nullptr), int(SVGHandle::BottomRight));
        QCOMPARE(c->HitTest(50, 50, nullptr), -1);

        auto p = shape<CSVGElementPolyline>(L"polyline", {{L"points", L"0,0 50,50 100,0"}});
        QCOMPARE(p->HitTest(51, 48, nullptr), 1);
        QCOMPARE(p->HitTest(20, 20, nullptr), -1);
        auto empty = shape<CSVGElementPolyline>(L"polyline", {});
        QCOMPARE(empty->HitTest(0, 0, nullptr), -1);
    }

    void lineHitHasNoBand()
    {
        auto l = shape<CSVGElementLine>(L"line", {{L"x1", L"0"}, {L"y1", L"0"}, {L"x2", L"100"}, {L"y2", L"0"}});
        l->setRect(QRectF(0, 0, 100, 0));
        l->setCenter(QPointF(50, 0));
        QVERIFY(!hits(l.get(), 50, 1));
        l->setRect(QRectF(0, -5, 100, 10));
        QVERIFY(hits(l.get(), 50, 1));
        l->setRotate(90);  // now spans x 45..55, y -50..50
        QVERIFY(hits(l.get(), 52, 40));
        QVERIFY(!hits(l.get(), 80, 1));
    }

    void rectangleSelection()
    {
        auto l = shape<CSVGElementLine>(L"line", {});
        l->setRect(QRectF(0, 0, 10, 10));
        l->setCenter(QPointF(5, 5));
        QVERIFY(l->IsShapeInRectByValue(CSVGRectF(8, 8, 10, 10)));
        QVERIFY(!l->IsShapeInRectByValue(CSVGRectF(20, 20, 10, 10)));

        auto p = shape<CSVGElementPolyline>(L"polyline", {{L"points", L"0,0 100,100"}});
        QVERIFY(p->IsShapeInRect(CSVGRectF(90, 90, 10, 10)));   // border included
        QVERIFY(!p->IsShapeInRect(CSVGRectF(40, 40, 20, 20)));  // only the run passes
    }

    void clonesKeepGeometry_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("attrs");
        QTest::addColumn<QRectF>("outline");
        QTest::newRow("circle") << "circle"
                                << "cx=10;cy=20;r=5" << QRectF(5, 15, 10, 10);
        QTest::newRow("ellipse") << "ellipse"
                                 << "cx=10;cy=20;rx=5;ry=3" << QRectF(5, 17, 10, 6);
        QTest::newRow("line") << "line"
                              << "x1=30;y1=5;x2=10;y2=25" << QRectF(10, 5, 20, 20);
        QTest::newRow("rect") << "rect"
                              << "x=1;y=2;width=30;height=40;rx=3" << QRectF(1, 2, 30, 40);
        QTest::newRow("polygon") << "polygon"
                                 << "points=0,0 10,5 -5,20" << QRectF(-5, 0, 15, 20);
        QTest::newRow("path") << "path"
                              << "d=M0 0 L10 0 L10 30 Z" << QRectF(0, 0, 10, 30);
    }
    void clonesKeepGeometry()
    {
        QFETCH(QString, tag);
        QFETCH(QString, attrs);
        QFETCH(QRectF, outline);
        std::unique_ptr<CSVGElement> e(doc->createElement(tag.toStdWString()));
        for (const QString& pair : attrs.split(';')) {
            const QStringList kv = pair.split('=');
            e->setAttribute(kv[0].toStdWString(), kv[1].toStdWString(), true);
        }
        for (bool withId : {false, true}) {
            std::unique_ptr<CSVGElement> copy(withId ? e->cloneNodeWithId(false) : e->cloneNode(false));
            auto* s = dynamic_cast<CSVGElementShape*>(copy.get());
            QVERIFY(s);
            s->resetPath();
            QCOMPARE(s->GetOriginalPath().boundingRect(), outline);
        }
    }

    void patternScaling()
    {
        auto r = shape<CSVGElementRect>(L"rect", {{L"width", L"10"}, {L"height", L"20"}});
        r->setPathHasChanged(true);
        r->resetpatternPath(100, 100);
        QVERIFY(!r->getPathHasChanged());
        const QRectF o = r->GetOriginalPath().boundingRect();
        QVERIFY(qAbs(o.width() - 100) < 0.01 && qAbs(o.height() - 100) < 0.01);
        const CSVGRectF b = r->getBBox();
        QVERIFY(qAbs(b.width - 100) < 0.01f && qAbs(b.height - 100) < 0.01f);

        auto l = shape<CSVGElementLine>(L"line", {{L"x1", L"0"}, {L"y1", L"0"}, {L"x2", L"10"}, {L"y2", L"5"}});
        l->setPathHasChanged(true);
        l->resetpatternPath(20, 20);
        QVERIFY(qAbs(l->GetOriginalPath().currentPosition().x() - 20) < 0.01);
        QVERIFY(qAbs(l->GetOriginalPath().currentPosition().y() - 20) < 0.01);

        // A horizontal line has no height: the fit is skipped instead of
        // scaling by an infinite factor.
        auto flat = shape<CSVGElementLine>(L"line", {{L"x2", L"10"}});
        flat->resetPath();
        flat->setPathHasChanged(true);
        flat->resetpatternPath(20, 20);
        QCOMPARE(flat->GetOriginalPath().currentPosition(), QPointF(10, 0));
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgShapesBasic)
#include "tst_svg_shapes_basic.moc"
