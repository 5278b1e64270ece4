// Aligning, distributing and equalising the selection: where the rotated
// boxes end up, which elements stay, the order the selection is left in, one
// undo step per command, and the selections that change nothing.

#include "TestSupport.h"
#include "edit_fixtures.h"

#include <QtTest>

#include <cmath>

using namespace editfx;

namespace {

using Command = void (CSVGDocument::*)();

QRectF box(CSVGElementShape* s)
{
    return s->getMatrixRect();
}

QString rectText(const QRectF& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString boxes(const QList<CSVGElementShape*>& shapes)
{
    QStringList out;
    for (CSVGElementShape* s : shapes)
        out << rectText(box(s));
    return out.join(QStringLiteral(" | "));
}

// Three rectangles a (10,10 20x20), b (50,30 30x10), c (20,60 10x30), selected
// in that order.
struct Three : CanvasDoc {
    CSVGElementShape* a;
    CSVGElementShape* b;
    CSVGElementShape* c;
    Three()
    {
        a = add(path(doc, 10, 10, 20, 20, L"a"));
        b = add(path(doc, 50, 30, 30, 10, L"b"));
        c = add(path(doc, 20, 60, 10, 30, L"c"));
        selectInOrder({a, b, c});
    }
    QList<CSVGElementShape*> all() const { return {a, b, c}; }
};

// Checks that the boxes are `expected`, that one undo brings back `before`
// and that one redo reapplies the command.
void checkOneUndoStep(CanvasDoc& d, const QList<CSVGElementShape*>& shapes, const QList<QRectF>& before,
                      const QList<QRectF>& expected, int stepsBefore)
{
    for (int i = 0; i < shapes.size(); ++i)
        QVERIFY2(sameRect(box(shapes[i]), expected[i], 1e-2), qPrintable(boxes(shapes)));
    QCOMPARE(d.steps(), stepsBefore + 1);
    d.doc.Undo();
    for (int i = 0; i < shapes.size(); ++i)
        QVERIFY2(sameRect(box(shapes[i]), before[i], 1e-2), qPrintable(boxes(shapes)));
    d.doc.Redo();
    for (int i = 0; i < shapes.size(); ++i)
        QVERIFY2(sameRect(box(shapes[i]), expected[i], 1e-2), qPrintable(boxes(shapes)));
}

// Turns the element alone to `angle` degrees about its centre.
void turn(CanvasDoc& d, CSVGElementShape* s, float angle)
{
    d.select(s);
    d.doc.Rotate(angle, false);
    d.doc.ClearAllSelect();
}

}  // namespace

Q_DECLARE_METATYPE(Command)

class TestSvgEditAlign : public QObject {
    Q_OBJECT

private slots:
    void edgeAndCentreAlignmentsMoveEveryShapeInOneStep_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QList<QRectF>>("expected");
        QTest::newRow("left") << &CSVGDocument::LeftAlign
                              << QList<QRectF>{{10, 10, 20, 20}, {10, 30, 30, 10}, {10, 60, 10, 30}};
        QTest::newRow("top") << &CSVGDocument::TopAlign
                             << QList<QRectF>{{10, 10, 20, 20}, {50, 10, 30, 10}, {20, 10, 10, 30}};
        QTest::newRow("right") << &CSVGDocument::RightAlign
                               << QList<QRectF>{{60, 10, 20, 20}, {50, 30, 30, 10}, {70, 60, 10, 30}};
        QTest::newRow("bottom") << &CSVGDocument::BottomAlign
                                << QList<QRectF>{{10, 70, 20, 20}, {50, 80, 30, 10}, {20, 60, 10, 30}};
        // Union box (10,10)-(80,90): middle x 45, middle y 50.
        QTest::newRow("centres on a vertical line")
            << &CSVGDocument::VerLineAlign << QList<QRectF>{{35, 10, 20, 20}, {30, 30, 30, 10}, {40, 60, 10, 30}};
        QTest::newRow("centres on a horizontal line")
            << &CSVGDocument::HorLineAlign << QList<QRectF>{{10, 40, 20, 20}, {50, 45, 30, 10}, {20, 35, 10, 30}};
        QTest::newRow("centres on one point")
            << &CSVGDocument::CenterAlign << QList<QRectF>{{35, 40, 20, 20}, {30, 45, 30, 10}, {40, 35, 10, 30}};
    }

    void edgeAndCentreAlignmentsMoveEveryShapeInOneStep()
    {
        QFETCH(Command, command);
        QFETCH(QList<QRectF>, expected);
        Three d;
        const QList<QRectF> before{box(d.a), box(d.b), box(d.c)};
        const int steps = d.steps();
        (d.doc.*command)();
        QCOMPARE(selectionIds(d.doc), QStringLiteral("a b c"));
        checkOneUndoStep(d, d.all(), before, expected, steps);
    }

    void rightAlignUsesTheRotatedBox()
    {
        CanvasDoc d;
        // 40 x 10 turned a quarter about its centre (120, 105): box 115..125.
        CSVGElementShape* turned = d.add(path(d.doc, 100, 100, 40, 10, L"t"));
        CSVGElementShape* plain = d.add(path(d.doc, 0, 0, 10, 10, L"p"));
        turn(d, turned, 90);
        QVERIFY2(sameRect(box(turned), QRectF(115, 85, 10, 40), 1e-2), qPrintable(rectText(box(turned))));
        d.selectInOrder({plain, turned});
        d.doc.RightAlign();
        QVERIFY2(sameRect(box(plain), QRectF(115, 0, 10, 10), 1e-2), qPrintable(rectText(box(plain))));
        QVERIFY2(sameRect(box(turned), QRectF(115, 85, 10, 40), 1e-2), qPrintable(rectText(box(turned))));
    }

    void centreAlignmentUsesTheRotationCentre()
    {
        CanvasDoc d;
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 20, 20, L"a"));
        CSVGElementShape* b = d.add(path(d.doc, 80, 0, 20, 20, L"b"));
        // The rotation centre of a stands off the middle of its box.
        a->setCenter(QPointF(0, 10));
        d.selectInOrder({a, b});
        d.doc.VerLineAlign();
        QVERIFY2(std::abs(a->getCenter().x() - 50) < 1e-2, qPrintable(QString::number(a->getCenter().x())));
        QVERIFY2(std::abs(b->getCenter().x() - 50) < 1e-2, qPrintable(QString::number(b->getCenter().x())));
        QVERIFY2(sameRect(box(a), QRectF(50, 0, 20, 20), 1e-2), qPrintable(rectText(box(a))));
    }

    void centreDistributionMovesOnlyTheMiddleElements()
    {
        CanvasDoc d;
        CSVGElementShape* right = d.add(path(d.doc, 100, 0, 20, 20, L"r"));
        CSVGElementShape* middle = d.add(path(d.doc, 20, 50, 10, 10, L"m"));
        CSVGElementShape* left = d.add(path(d.doc, 0, 0, 10, 10, L"l"));
        d.selectInOrder({right, middle, left});
        const QList<QRectF> before{box(right), box(middle), box(left)};
        const int steps = d.steps();
        d.doc.VerticalAlign();
        QCOMPARE(selectionIds(d.doc), QStringLiteral("l m r"));
        // Centres 110 and 5: the middle one goes half-way, to 57.5.
        checkOneUndoStep(d, {right, middle, left}, before, {before[0], {52.5, 50, 10, 10}, before[2]}, steps);
    }

    void centreDistributionKeepsTheOrderAndSpreadsAlongY()
    {
        CanvasDoc d;
        CSVGElementShape* top = d.add(path(d.doc, 0, 0, 10, 10, L"t"));
        CSVGElementShape* low = d.add(path(d.doc, 0, 70, 10, 10, L"low"));
        CSVGElementShape* high = d.add(path(d.doc, 0, 20, 10, 10, L"high"));
        CSVGElementShape* bottom = d.add(path(d.doc, 0, 290, 10, 10, L"b"));
        d.selectInOrder({low, bottom, top, high});
        d.doc.HorizontalAlign();
        // Centres 5 .. 295 in three steps of 96.67; "high" stays above "low".
        QVERIFY2(std::abs(high->getCenter().y() - (5 + 290.0 / 3)) < 1e-2,
                 qPrintable(QString::number(high->getCenter().y())));
        QVERIFY2(std::abs(low->getCenter().y() - (5 + 2 * 290.0 / 3)) < 1e-2,
                 qPrintable(QString::number(low->getCenter().y())));
        QCOMPARE(selectionIds(d.doc), QStringLiteral("t high low b"));
    }

    void centreDistributionAroundOneWideElementGathersOnItsCentre()
    {
        CanvasDoc d;
        CSVGElementShape* wide = d.add(path(d.doc, 0, 0, 200, 10, L"w"));
        CSVGElementShape* p = d.add(path(d.doc, 20, 50, 10, 10, L"p"));
        CSVGElementShape* q = d.add(path(d.doc, 150, 80, 10, 10, L"q"));
        d.selectInOrder({p, wide, q});
        d.doc.VerticalAlign();
        QVERIFY(std::abs(p->getCenter().x() - 100) < 1e-2);
        QVERIFY(std::abs(q->getCenter().x() - 100) < 1e-2);
        QVERIFY(sameRect(box(wide), QRectF(0, 0, 200, 10)));
    }

    void gapDistributionAveragesGapsAndSortsTheSelection()
    {
        CanvasDoc d;
        // Gaps 10 and -6 (the last two overlap): 2 each afterwards.
        CSVGElementShape* c = d.add(path(d.doc, 84, 0, 20, 10, L"c"));
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 50, 10, L"a"));
        CSVGElementShape* b = d.add(path(d.doc, 60, 40, 30, 10, L"b"));
        d.selectInOrder({c, a, b});
        const QList<QRectF> before{box(a), box(b), box(c)};
        const int steps = d.steps();
        d.doc.HorSpaceAlign();
        QCOMPARE(selectionIds(d.doc), QStringLiteral("a b c"));
        checkOneUndoStep(d, {a, b, c}, before, {{0, 0, 50, 10}, {52, 40, 30, 10}, {84, 0, 20, 10}}, steps);
    }

    void sizeCommandAfterAGapDistributionTakesTheLeftmostAsReference()
    {
        CanvasDoc d;
        CSVGElementShape* wide = d.add(path(d.doc, 0, 0, 50, 10, L"wide"));
        CSVGElementShape* narrow = d.add(path(d.doc, 100, 0, 20, 10, L"narrow"));
        CSVGElementShape* mid = d.add(path(d.doc, 60, 0, 30, 10, L"mid"));
        d.selectInOrder({narrow, wide, mid});
        d.doc.HorSpaceAlign();
        d.doc.SameWidthAlign();
        QVERIFY2(std::abs(box(mid).width() - 50) < 1e-2 && std::abs(box(narrow).width() - 50) < 1e-2,
                 qPrintable(boxes({wide, mid, narrow})));
    }

    void gapDistributionAlongYWithOverlaps()
    {
        CanvasDoc d;
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 10, 40, L"a"));
        CSVGElementShape* b = d.add(path(d.doc, 30, 30, 10, 40, L"b"));
        CSVGElementShape* c = d.add(path(d.doc, 0, 60, 10, 30, L"c"));
        d.selectInOrder({b, c, a});
        // Gaps -10 and -10: the middle element already sits evenly.
        d.doc.VerSpaceAlign();
        QVERIFY2(sameRect(box(b), QRectF(30, 30, 10, 40), 1e-2), qPrintable(rectText(box(b))));
        QCOMPARE(selectionIds(d.doc), QStringLiteral("a b c"));
    }

    void sameSizeScalesAboutTheBoxCorner_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("width") << &CSVGDocument::SameWidthAlign << QRectF(100, 50, 40, 10);
        QTest::newRow("height") << &CSVGDocument::SameHeightAlign << QRectF(100, 50, 10, 20);
        QTest::newRow("both") << &CSVGDocument::SameSizeAlign << QRectF(100, 50, 40, 20);
    }

    void sameSizeScalesAboutTheBoxCorner()
    {
        QFETCH(Command, command);
        QFETCH(QRectF, expected);
        CanvasDoc d;
        CSVGElementShape* ref = d.add(path(d.doc, 0, 0, 40, 20, L"ref"));
        CSVGElementShape* other = d.add(path(d.doc, 100, 50, 10, 10, L"o"));
        CSVGElementShape* vertical = d.add(line(d.doc, 200, 0, 200, 30, L"v"));
        d.selectInOrder({ref, other, vertical});
        const QRectF lineBefore = box(vertical);
        const int steps = d.steps();
        (d.doc.*command)();
        checkOneUndoStep(d, {ref, other}, {{0, 0, 40, 20}, {100, 50, 10, 10}}, {{0, 0, 40, 20}, expected}, steps);
        // A line without width is left alone by the width scale.
        if (command == &CSVGDocument::SameWidthAlign || command == &CSVGDocument::SameSizeAlign)
            QVERIFY2(sameRect(box(vertical), lineBefore), qPrintable(rectText(box(vertical))));
        else
            QVERIFY2(std::abs(box(vertical).height() - 20) < 1e-2, qPrintable(rectText(box(vertical))));
    }

    void sameWidthStretchesARotatedElementAlongThePage()
    {
        CanvasDoc d;
        CSVGElementShape* ref = d.add(path(d.doc, 0, 0, 40, 20, L"ref"));
        CSVGElementShape* turned = d.add(path(d.doc, 100, 100, 40, 10, L"t"));
        turn(d, turned, 90);
        d.selectInOrder({ref, turned});
        d.doc.SameWidthAlign();
        QVERIFY2(sameRect(box(turned), QRectF(115, 85, 40, 40), 1e-2), qPrintable(rectText(box(turned))));
    }

    void sameHeightOfEqualHeightsIsStillOneStep()
    {
        CanvasDoc d;
        CSVGElementShape* a = d.add(path(d.doc, 0, 0, 40, 20, L"a"));
        CSVGElementShape* b = d.add(path(d.doc, 100, 0, 10, 20, L"b"));
        d.selectInOrder({a, b});
        const int steps = d.steps();
        d.doc.SameHeightAlign();
        QCOMPARE(d.steps(), steps + 1);
        QVERIFY(sameRect(box(b), QRectF(100, 0, 10, 20)));
    }

    void selectionsThatCannotBeArrangedChangeNothing_data()
    {
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("firstIsVerticalLine");
        QTest::newRow("left, one") << &CSVGDocument::LeftAlign << 1 << false;
        QTest::newRow("top, one") << &CSVGDocument::TopAlign << 1 << false;
        QTest::newRow("right, one") << &CSVGDocument::RightAlign << 1 << false;
        QTest::newRow("bottom, one") << &CSVGDocument::BottomAlign << 1 << false;
        QTest::newRow("vertical line, one") << &CSVGDocument::VerLineAlign << 1 << false;
        QTest::newRow("horizontal line, one") << &CSVGDocument::HorLineAlign << 1 << false;
        QTest::newRow("centre, one") << &CSVGDocument::CenterAlign << 1 << false;
        QTest::newRow("centres along x, two") << &CSVGDocument::VerticalAlign << 2 << false;
        QTest::newRow("centres along y, two") << &CSVGDocument::HorizontalAlign << 2 << false;
        QTest::newRow("gaps along x, two") << &CSVGDocument::HorSpaceAlign << 2 << false;
        QTest::newRow("gaps along y, two") << &CSVGDocument::VerSpaceAlign << 2 << false;
        QTest::newRow("same width, one") << &CSVGDocument::SameWidthAlign << 1 << false;
        QTest::newRow("same height, one") << &CSVGDocument::SameHeightAlign << 1 << false;
        QTest::newRow("same size, one") << &CSVGDocument::SameSizeAlign << 1 << false;
        QTest::newRow("same width, reference without width") << &CSVGDocument::SameWidthAlign << 3 << true;
        QTest::newRow("same size, reference without width") << &CSVGDocument::SameSizeAlign << 3 << true;
    }

    void selectionsThatCannotBeArrangedChangeNothing()
    {
        QFETCH(Command, command);
        QFETCH(int, selected);
        QFETCH(bool, firstIsVerticalLine);
        CanvasDoc d;
        QList<CSVGElementShape*> shapes;
        if (firstIsVerticalLine)
            shapes << d.add(line(d.doc, 5, 0, 5, 30, L"v"));
        shapes << d.add(path(d.doc, 40, 40, 20, 20, L"a")) << d.add(path(d.doc, 100, 10, 30, 10, L"b"));
        for (int i = 0; i < selected; ++i)
            d.doc.AddToSelect(shapes[i]);
        QList<QRectF> before;
        for (CSVGElementShape* s : shapes)
            before << box(s);
        const int steps = d.steps();
        (d.doc.*command)();
        QCOMPARE(d.steps(), steps);
        for (int i = 0; i < shapes.size(); ++i)
            QVERIFY(sameRect(box(shapes[i]), before[i]));
    }
};

DORVIK_TEST_MAIN(TestSvgEditAlign)
#include "tst_svg_edit_align.moc"
