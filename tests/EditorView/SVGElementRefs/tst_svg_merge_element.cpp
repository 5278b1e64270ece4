// The merge element: operands per kind, the outline of each kind from
// resetPath and getMergePath, hidden and nested operands, the difference by
// halves, the path-changed mark and paint attributes passed to operands.

#include "TestSupport.h"
#include "refs_fixtures.h"

#include "SVGElementMerge.h"

#include <memory>

using namespace refs;

Q_DECLARE_METATYPE(QList<QRectF>)
Q_DECLARE_METATYPE(QList<QPointF>)

namespace {

using Points = QList<QPointF>;

// Every sample point of a grid over the rectangle, in steps.
Points grid(const QRectF& area, qreal step)
{
    Points out;
    for (qreal y = area.top(); y <= area.bottom(); y += step)
        for (qreal x = area.left(); x <= area.right(); x += step)
            out << QPointF(x, y);
    return out;
}

}  // namespace

class TestSvgMergeElement : public QObject {
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;
    CSVGElement* root = nullptr;

    CSVGElementMerge* merge(int kind, CSVGElement* parent = nullptr)
    {
        auto* m = make<CSVGElementMerge>(*doc, L"merge", {}, parent ? parent : root);
        m->setMergeType(kind);
        return m;
    }

    CSVGElementMerge* mergeOfRects(int kind, const QList<QRectF>& rects)
    {
        CSVGElementMerge* m = merge(kind);
        for (const QRectF& r : rects)
            rect(*doc, r, m);
        return m;
    }

    // The outline resetPath builds (the mark set first).
    static QPainterPath drawnOutline(CSVGElementMerge* m)
    {
        m->setPathHasChanged(true);
        m->resetPath();
        return m->GetOriginalPath();
    }

private slots:
    void init()
    {
        doc.reset(new CSVGDocument);
        root = doc->GetRootSVGElement();
    }
    void cleanup() { doc.reset(); }

    void factoryMakesMerge()
    {
        std::unique_ptr<CSVGElement> e(doc->createElement(L"merge"));
        auto* m = dynamic_cast<CSVGElementMerge*>(e.get());
        QVERIFY(m);
        QCOMPARE(int(m->getNodeType()), 97);
        QCOMPARE(qs(m->getTagName()), QStringLiteral("merge"));
        QVERIFY(m->IsShape());
        QVERIFY(m->IsGroup());
    }

    // Kinds whose two outlines agree: operand rectangles, points inside and
    // points outside the result.
    void outlineByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<QRectF>>("rects");
        QTest::addColumn<Points>("inside");
        QTest::addColumn<Points>("outside");
        const QRectF big(0, 0, 100, 100), inner(25, 25, 50, 50);
        const QRectF left(0, 0, 60, 40), right(40, 0, 60, 40);
        const Points overlapping{{10, 20}, {50, 20}, {90, 20}};
        const Points around{{-5, 20}, {105, 20}, {50, 45}};
        QTest::newRow("weld") << 1 << QList<QRectF>{left, right} << overlapping << around;
        QTest::newRow("unify") << 2 << QList<QRectF>{left, right} << overlapping << around;
        QTest::newRow("merge") << 8 << QList<QRectF>{left, right} << overlapping << around;
        QTest::newRow("subtract: hole") << 3 << QList<QRectF>{big, inner} << Points{{10, 10}, {90, 50}, {50, 90}}
                                        << Points{{50, 50}, {30, 30}, {110, 50}};
        QTest::newRow("subtract: reversed is empty")
            << 3 << QList<QRectF>{inner, big} << Points{} << Points{{50, 50}, {10, 10}, {30, 30}};
        QTest::newRow("subtract: in turn") << 3 << QList<QRectF>{big, QRectF(0, 0, 50, 100), QRectF(50, 0, 50, 50)}
                                           << Points{{75, 75}} << Points{{25, 25}, {25, 75}, {75, 25}};
        QTest::newRow("subtract: one operand") << 3 << QList<QRectF>{inner} << Points{{50, 50}} << Points{{10, 10}};
        QTest::newRow("intersect") << 4 << QList<QRectF>{left, right} << Points{{50, 20}} << Points{{10, 20}, {90, 20}};
        QTest::newRow("intersect: disjoint")
            << 4 << QList<QRectF>{QRectF(0, 0, 10, 10), QRectF(20, 0, 10, 10)} << Points{} << Points{{5, 5}, {25, 5}};
        QTest::newRow("intersect: one operand") << 4 << QList<QRectF>{inner} << Points{{50, 50}} << Points{{10, 10}};
        QTest::newRow("difference") << 5 << QList<QRectF>{left, right} << Points{{10, 20}, {90, 20}}
                                    << Points{{50, 20}, {50, 45}};
        QTest::newRow("difference: one operand") << 5 << QList<QRectF>{inner} << Points{{50, 50}} << Points{{10, 10}};
        QTest::newRow("no kind") << -1 << QList<QRectF>{left, right} << Points{} << overlapping;
        QTest::newRow("kind 0") << 0 << QList<QRectF>{left, right} << Points{} << overlapping;
        QTest::newRow("kind 9") << 9 << QList<QRectF>{left, right} << Points{} << overlapping;
        QTest::newRow("no operands") << 2 << QList<QRectF>{} << Points{} << Points{{0, 0}};
    }
    void outlineByKind()
    {
        QFETCH(int, kind);
        QFETCH(QList<QRectF>, rects);
        QFETCH(Points, inside);
        QFETCH(Points, outside);
        CSVGElementMerge* m = mergeOfRects(kind, rects);
        const QPainterPath fromMerge = m->getMergePath();
        const QPainterPath drawn = drawnOutline(m);
        for (const QPainterPath& path : {fromMerge, drawn}) {
            QVERIFY2(wrongPoints(path, inside, true).isEmpty(), qPrintable(wrongPoints(path, inside, true)));
            QVERIFY2(wrongPoints(path, outside, false).isEmpty(), qPrintable(wrongPoints(path, outside, false)));
            if (inside.isEmpty())
                QVERIFY(path.boundingRect().isEmpty());
        }
        // The shape base answers the same outline for a merge.
        QCOMPARE(static_cast<CSVGElementShape*>(m)->GetMergePath(), fromMerge);
    }

    void intersectClosesTheOutline()
    {
        CSVGElementMerge* m = mergeOfRects(4, {QRectF(0, 0, 60, 40), QRectF(40, 0, 60, 40)});
        for (const QPainterPath& path : {m->getMergePath(), drawnOutline(m)}) {
            const QList<QPolygonF> polygons = path.toSubpathPolygons();
            QVERIFY(!polygons.isEmpty());
            for (const QPolygonF& polygon : polygons)
                QVERIFY(polygon.isClosed());
        }
    }

    // Attach and flatten keep every contour when drawn and unite them for
    // the merge outline.
    void appendedKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("attach") << 6;
        QTest::newRow("flatten") << 7;
    }
    void appendedKinds()
    {
        QFETCH(int, kind);
        CSVGElementMerge* m = mergeOfRects(kind, {QRectF(0, 0, 60, 40), QRectF(40, 0, 60, 40)});
        const QPainterPath drawn = drawnOutline(m);
        QCOMPARE(drawn.toSubpathPolygons().size(), 2);
        QCOMPARE(drawn.boundingRect(), QRectF(0, 0, 100, 40));
        // Odd-even filling of two overlapping contours leaves the overlap out.
        QVERIFY(!drawn.contains(QPointF(50, 20)));
        const QPainterPath united = m->getMergePath();
        QCOMPARE(united.toSubpathPolygons().size(), 1);
        QVERIFY(wrongPoints(united, {{10, 20}, {50, 20}, {90, 20}}, true).isEmpty());
    }

    // Operands: the attach leaves of every child (a group is opened), and
    // for attach the drawable leaves of the merge.
    void operandsFromGroups()
    {
        CSVGElementMerge* m = merge(3);
        CSVGElement* g = make(*doc, L"g", {}, m);
        rect(*doc, QRectF(0, 0, 100, 100), g);
        rect(*doc, QRectF(25, 25, 50, 50), m);
        const QPainterPath path = m->getMergePath();
        QVERIFY(path.contains(QPointF(10, 10)));
        QVERIFY(!path.contains(QPointF(50, 50)));
        QVERIFY(drawnOutline(m).contains(QPointF(10, 10)));
        QVERIFY(!m->GetOriginalPath().contains(QPointF(50, 50)));

        CSVGElementMerge* attach = merge(6);
        CSVGElement* ag = make(*doc, L"g", {}, attach);
        rect(*doc, QRectF(0, 0, 10, 10), ag);
        rect(*doc, QRectF(20, 0, 10, 10), ag);
        QCOMPARE(drawnOutline(attach).toSubpathPolygons().size(), 2);
    }

    // A difference of three overlapping circles is the region covered an odd
    // number of times, whether computed by halves or folded from the left.
    void differenceOfThreeCircles()
    {
        CSVGElementMerge* m = merge(5);
        const QList<QPair<QPointF, qreal>> circles{{{40, 40}, 30}, {{70, 40}, 30}, {{55, 65}, 30}};
        for (const auto& c : circles)
            circle(*doc, float(c.first.x()), float(c.first.y()), float(c.second), m);
        const QPainterPath left = m->getMergePath();
        const QPainterPath halves = drawnOutline(m);
        int checked = 0;
        for (const QPointF& p : grid(QRectF(0, 0, 110, 110), 2.5)) {
            int covered = 0;
            bool nearEdge = false;
            for (const auto& c : circles) {
                const qreal d = QLineF(p, c.first).length();
                nearEdge = nearEdge || qAbs(d - c.second) < 1.0;
                covered += d < c.second ? 1 : 0;
            }
            if (nearEdge)
                continue;
            ++checked;
            const bool expected = covered % 2 == 1;
            QVERIFY2(left.contains(p) == expected,
                     qPrintable(QStringLiteral("left fold at (%1,%2)").arg(p.x()).arg(p.y())));
            QVERIFY2(halves.contains(p) == expected,
                     qPrintable(QStringLiteral("halves at (%1,%2)").arg(p.x()).arg(p.y())));
        }
        QVERIFY(checked > 1000);
    }

    // batchUnionSubtract over n overlapping strips keeps the points covered
    // an odd number of times.
    void differenceByHalves_data()
    {
        QTest::addColumn<int>("count");
        for (int n : {1, 2, 3, 4, 5, 7})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void differenceByHalves()
    {
        QFETCH(int, count);
        // Strip i covers x from 10 i to 10 i + 25: each x is in up to three.
        QList<QPainterPath> strips;
        for (int i = 0; i < count; ++i) {
            QPainterPath p;
            p.addRect(QRectF(10 * i, 0, 25, 10));
            strips << p;
        }
        const QPainterPath result = CSVGElementMerge::batchUnionSubtract(strips, 0, count - 1);
        for (qreal x = 2.5; x < 10 * count + 25; x += 5) {
            int covered = 0;
            for (int i = 0; i < count; ++i)
                covered += (x > 10 * i && x < 10 * i + 25) ? 1 : 0;
            QVERIFY2(result.contains(QPointF(x, 5)) == (covered % 2 == 1), qPrintable(QString::number(x)));
        }
        // A sub-range only combines its own paths.
        if (count >= 3) {
            const QPainterPath tail = CSVGElementMerge::batchUnionSubtract(strips, 2, 2);
            QCOMPARE(tail.boundingRect(), QRectF(20, 0, 25, 10));
        }
    }

    void differenceByHalvesBadRange()
    {
        QPainterPath p;
        p.addRect(0, 0, 10, 10);
        const QList<QPainterPath> one{p};
        QVERIFY(CSVGElementMerge::batchUnionSubtract({}, 0, 0).isEmpty());
        QVERIFY(CSVGElementMerge::batchUnionSubtract(one, 0, 1).isEmpty());
        QVERIFY(CSVGElementMerge::batchUnionSubtract(one, 1, 0).isEmpty());
        QVERIFY(CSVGElementMerge::batchUnionSubtract(one, -1, 0).isEmpty());
    }

    void hiddenOperand_data()
    {
        QTest::addColumn<QString>("visibility");
        QTest::newRow("hidden") << "hidden";
        QTest::newRow("none") << "none";
    }
    void hiddenOperand()
    {
        QFETCH(QString, visibility);
        CSVGElementMerge* m = mergeOfRects(3, {QRectF(0, 0, 100, 100), QRectF(25, 25, 50, 50)});
        static_cast<CSVGElement*>(m->getChild(1))->setAttribute(L"visibility", visibility.toStdWString(), false);
        // Left out of the drawn outline: no hole.
        QVERIFY(drawnOutline(m).contains(QPointF(50, 50)));
        // Used by the merge outline: the hole is there.
        QVERIFY(!m->getMergePath().contains(QPointF(50, 50)));
        QVERIFY(m->getMergePath().contains(QPointF(10, 10)));
    }

    // A hidden nested merge gives its own merge outline, even when it was
    // never drawn; a visible one its drawn outline.
    void nestedMerge()
    {
        CSVGElementMerge* outer = merge(1);
        CSVGElementMerge* inner = merge(3, outer);
        rect(*doc, QRectF(0, 0, 100, 100), inner);
        rect(*doc, QRectF(25, 25, 50, 50), inner);
        rect(*doc, QRectF(200, 0, 10, 10), outer);
        inner->setAttribute(L"visibility", L"hidden", false);
        QVERIFY(inner->GetOriginalPath().isEmpty());
        const QPainterPath all = outer->getMergePath();
        QVERIFY(all.contains(QPointF(10, 10)));
        QVERIFY(!all.contains(QPointF(50, 50)));
        QVERIFY(all.contains(QPointF(205, 5)));
        QVERIFY(inner->GetOriginalPath().isEmpty());  // not changed by the query
        // The drawn outline leaves the hidden nested merge out.
        const QPainterPath drawn = drawnOutline(outer);
        QVERIFY(!drawn.contains(QPointF(10, 10)));
        QVERIFY(drawn.contains(QPointF(205, 5)));
        // Visible and built: its drawn outline (with the hole) counts.
        inner->setAttribute(L"visibility", L"visible", false);
        drawnOutline(inner);
        const QPainterPath again = drawnOutline(outer);
        QVERIFY(again.contains(QPointF(10, 10)));
        QVERIFY(!again.contains(QPointF(50, 50)));
    }

    void distortedOrCurvedOutlineWins()
    {
        CSVGElementMerge* m = mergeOfRects(2, {QRectF(0, 0, 10, 10)});
        QPainterPath curved;
        curved.addEllipse(QRectF(100, 100, 20, 20));
        m->setCurvedPath(curved);
        QCOMPARE(m->getMergePath(), curved);
        QPainterPath distorted;
        distorted.addRect(QRectF(300, 300, 5, 5));
        m->setDistortPath(distorted);
        QCOMPARE(m->getMergePath(), distorted);
    }

    void clearMarkKeepsOutline()
    {
        CSVGElementMerge* m = mergeOfRects(2, {QRectF(0, 0, 10, 10)});
        const QPainterPath before = drawnOutline(m);
        QCOMPARE(before.boundingRect(), QRectF(0, 0, 10, 10));
        auto* child = static_cast<CSVGElementShape*>(m->getChild(0));
        child->setAttribute(L"width", L"50", true);
        child->resetPath();
        m->setPathHasChanged(false);
        m->resetPath();
        QCOMPARE(m->GetOriginalPath(), before);
        QVERIFY(!m->getPathHasChanged());
        // With the mark set the outline follows the child.
        QCOMPARE(drawnOutline(m).boundingRect(), QRectF(0, 0, 50, 10));
    }

    void lineOperandIsRebuilt()
    {
        CSVGElementMerge* m = merge(6);
        rect(*doc, QRectF(0, 0, 10, 10), m);
        auto* line = make(*doc, L"line", {{L"x1", L"20"}, {L"y1", L"0"}, {L"x2", L"40"}, {L"y2", L"0"}}, m);
        line->setPathHasChanged(true);
        QCOMPARE(drawnOutline(m).boundingRect(), QRectF(0, 0, 40, 10));
    }

    // Paint attributes reach the operand leaves for unify, subtract,
    // intersect and difference; other kinds and other attributes stay on the
    // merge.
    void attributesToOperands_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("passed");
        QTest::newRow("unify fill") << 2 << "fill" << true;
        QTest::newRow("subtract stroke") << 3 << "stroke" << true;
        QTest::newRow("intersect ctype") << 4 << "ctype" << true;
        QTest::newRow("difference opacity") << 5 << "opacity" << true;
        QTest::newRow("unify color-name") << 2 << "color-name" << true;
        QTest::newRow("weld fill") << 1 << "fill" << false;
        QTest::newRow("attach fill") << 6 << "fill" << false;
        QTest::newRow("merge fill") << 8 << "fill" << false;
        QTest::newRow("unify transform") << 2 << "transform" << false;
        QTest::newRow("unify name") << 2 << "layer-id" << false;
    }
    void attributesToOperands()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(bool, passed);
        CSVGElementMerge* m = merge(kind);
        const wchar_t* d = L"M0 0 L10 0 L10 10 Z";
        CSVGElement* p1 = make(*doc, L"path", {{L"d", d}}, m);
        CSVGElement* g = make(*doc, L"g", {}, m);
        CSVGElement* p2 = make(*doc, L"path", {{L"d", d}}, g);
        CSVGElement* p3 = make(*doc, L"path", {{L"d", d}}, g);
        const std::wstring n = name.toStdWString();
        const std::wstring value = name == "transform" ? L"translate(1,2)" : L"0.5";
        m->setPathHasChanged(false);
        m->setAttribute(n, value, true);
        QVERIFY(m->getPathHasChanged());
        QCOMPARE(qs(m->getAttribute(n)), qs(value));
        for (CSVGElement* leaf : {p1, p2, p3})
            QCOMPARE(qs(leaf->getAttribute(n)), passed ? qs(value) : QString());
        QCOMPARE(qs(g->getAttribute(n)), QString());
        // Without notify the mark stays as it was.
        m->setPathHasChanged(false);
        m->setAttribute(n, value, false);
        QVERIFY(!m->getPathHasChanged());
    }

    void drawnMergeFillsItsOutline()
    {
        CSVGElementMerge* m = mergeOfRects(3, {QRectF(0, 0, 40, 40), QRectF(10, 10, 20, 20)});
        m->setAttribute(L"fill", L"#00ff00", false);
        m->setAttribute(L"ctype", L"_ct_jc", false);
        m->setPathHasChanged(true);
        m->resetPath();
        const QImage image = drawn(m, 50, 50);
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::green));
        QCOMPARE(image.pixelColor(20, 20).alpha(), 0);
        QCOMPARE(image.pixelColor(45, 45).alpha(), 0);
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgMergeElement)
#include "tst_svg_merge_element.moc"
