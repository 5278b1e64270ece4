#include "TestSupport.h"

#include "SVGGlobal.h"
#include "SVGLine.h"
#include "SVGLineF.h"
#include "SVGMatrix.h"
#include "SVGPointF.h"
#include "SVGRect.h"
#include "SVGRectF.h"

#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(CSVGRectF)
Q_DECLARE_METATYPE(CSVGPointF)
Q_DECLARE_METATYPE(CSVGMatrix)

namespace {

bool closeTo(float actual, float expected, float tolerance = 1e-4f)
{
    return std::fabs(actual - expected) <= tolerance;
}

QString describe(const CSVGMatrix& m)
{
    return QStringLiteral("(%1, %2, %3, %4, %5, %6)").arg(m.a).arg(m.b).arg(m.c).arg(m.d).arg(m.e).arg(m.f);
}

// Entry-wise comparison with a small absolute tolerance.
bool sameEntries(const CSVGMatrix& m, const CSVGMatrix& expected, float tolerance = 1e-4f)
{
    return closeTo(m.a, expected.a, tolerance) && closeTo(m.b, expected.b, tolerance)
           && closeTo(m.c, expected.c, tolerance) && closeTo(m.d, expected.d, tolerance)
           && closeTo(m.e, expected.e, tolerance) && closeTo(m.f, expected.f, tolerance);
}

}  // namespace

class TestSvgValues : public QObject {
    Q_OBJECT
private slots:
    void pointBasics()
    {
        QVERIFY(!CSVGPointF(0, 0));
        QVERIFY(!CSVGPointF(-0.0f, 0));
        QVERIFY(!(!CSVGPointF(0, 1)));
        QVERIFY(!(!CSVGPointF(std::numeric_limits<float>::quiet_NaN(), 0)));
        QVERIFY(CSVGPointF(1, 2) == CSVGPointF(1, 2));
        QVERIFY(!(CSVGPointF(1, 2) == CSVGPointF(1.00001f, 2)));  // no tolerance

        const CSVGPointF v(3, 4);
        QCOMPARE(v.length(), 5.0f);
        const CSVGPointF unit = v.normalize();
        QVERIFY(closeTo(unit.x, 0.6f) && closeTo(unit.y, 0.8f));
        QCOMPARE(v.x, 3.0f);  // unchanged
        QVERIFY(v.add(CSVGPointF(1, -1)) == CSVGPointF(4, 3));
        QVERIFY(v.multiply(2) == CSVGPointF(6, 8));
        QCOMPARE(v.dot(CSVGPointF(2, 1)), 10.0f);
        QVERIFY(!std::isfinite(CSVGPointF(0, 0).normalize().x));

        const CSVGMatrix m(2, 0, 0, 3, 10, 20);
        QVERIFY(CSVGPointF(1, 1).matrixTransform(m) == CSVGPointF(12, 23));
    }

    void pointAngle_data()
    {
        QTest::addColumn<CSVGPointF>("a");
        QTest::addColumn<CSVGPointF>("b");
        QTest::addColumn<float>("degrees");
        QTest::newRow("right angle") << CSVGPointF(1, 0) << CSVGPointF(0, 1) << 90.0f;
        QTest::newRow("opposite") << CSVGPointF(1, 0) << CSVGPointF(-1, 0) << 180.0f;
        QTest::newRow("same direction") << CSVGPointF(2, 0) << CSVGPointF(5, 0) << 0.0f;
        QTest::newRow("diagonal") << CSVGPointF(1, 1) << CSVGPointF(0, 3) << 45.0f;
    }

    void pointAngle()
    {
        QFETCH(CSVGPointF, a);
        QFETCH(CSVGPointF, b);
        QFETCH(float, degrees);
        QVERIFY2(closeTo(a.angle(b), degrees, 1e-3f), qPrintable(QString::number(a.angle(b))));
        QVERIFY(std::isnan(CSVGPointF(0, 0).angle(b)));
    }

    void rectPredicates()
    {
        const CSVGRectF r(0, 0, 10, 10);
        QVERIFY(r.PtInRect(CSVGPointF(10, 10)));
        QVERIFY(r.PtInRect(CSVGPointF(0, 0)));
        QVERIFY(!r.PtInRect(CSVGPointF(10.0001f, 5)));
        QVERIFY(!r.PtInRect(CSVGPointF(5, -0.01f)));

        QVERIFY(r.Intersectrect(CSVGRectF(10, 0, 5, 5)));  // shared edge
        QVERIFY(r.Intersectrect(CSVGRectF(-5, -5, 6, 6)));
        QVERIFY(!r.Intersectrect(CSVGRectF(10.5f, 0, 5, 5)));

        QVERIFY(r.IsIncludeRect(r));
        QVERIFY(r.RectInThis(CSVGRectF(2, 2, 8, 8)));
        QVERIFY(!r.IsIncludeRect(CSVGRectF(2, 2, 8.5f, 8)));

        QVERIFY(r == CSVGRectF(0.00005f, 0, 10, 10));
        QVERIFY(!(r == CSVGRectF(0.001f, 0, 10, 10)));

        QVERIFY(CSVGRectF(0, 0, 1e-7f, 100).IsEmpty());
        QVERIFY(CSVGRectF(0, 0, 100, -1e-7f).IsEmpty());
        QVERIFY(!CSVGRectF(0, 0, -3, 4).IsEmpty());
        CSVGRectF cleared(1, 2, 3, 4);
        cleared.Empty();
        QVERIFY(cleared == CSVGRectF());
        QVERIFY(cleared.IsEmpty());
    }

    void rectTransformAndInflate()
    {
        CSVGMatrix rotate;
        rotate.Rotate(45);
        const CSVGRectF box = CSVGRectF(0, 0, 10, 10).matrixTransform(rotate);
        QVERIFY2(closeTo(box.width, 14.1421f, 1e-3f) && closeTo(box.height, 14.1421f, 1e-3f),
                 qPrintable(QString::number(box.width)));
        QVERIFY(closeTo(box.x, -7.0711f, 1e-3f) && closeTo(box.y, 0.0f, 1e-3f));

        const CSVGRectF moved = CSVGRectF(1, 2, 3, 4).matrixTransform(CSVGMatrix(2, 0, 0, -1, 10, 0));
        QVERIFY2(moved == CSVGRectF(12, -6, 6, 4),
                 qPrintable(QString("%1 %2 %3 %4").arg(moved.x).arg(moved.y).arg(moved.width).arg(moved.height)));

        const CSVGRectF r(0, 0, 10, 10);
        QVERIFY(r.Inflate(2, 3) == CSVGRectF(-2, -3, 14, 16));
        QVERIFY(r.Inflate(-1, -1) == CSVGRectF(1, 1, 8, 8));
        QVERIFY(r == CSVGRectF(0, 0, 10, 10));

        const CSVGLineF diagonal = CSVGRectF(1, 2, 3, 4).ToLineF();
        QVERIFY(diagonal == CSVGLineF(1, 2, 4, 6));
        const CSVGLine intDiagonal = CSVGRect(1, 2, 3, 4).ToLine();
        QVERIFY(intDiagonal == CSVGLine(1, 2, 4, 6));
    }

    // AddRect is a true union: no edge of either rectangle is lost.
    void rectUnion_data()
    {
        QTest::addColumn<CSVGRectF>("base");
        QTest::addColumn<CSVGRectF>("added");
        QTest::addColumn<CSVGRectF>("expected");
        QTest::newRow("inside") << CSVGRectF(0, 0, 10, 10) << CSVGRectF(2, 2, 3, 3) << CSVGRectF(0, 0, 10, 10);
        QTest::newRow("right and below") << CSVGRectF(0, 0, 10, 10) << CSVGRectF(5, 5, 10, 10)
                                         << CSVGRectF(0, 0, 15, 15);
        QTest::newRow("left and above keeps the old far edges")
            << CSVGRectF(0, 0, 10, 10) << CSVGRectF(-5, -5, 2, 2) << CSVGRectF(-5, -5, 15, 15);
        QTest::newRow("around") << CSVGRectF(0, 0, 10, 10) << CSVGRectF(-1, -1, 20, 20) << CSVGRectF(-1, -1, 20, 20);
    }

    void rectUnion()
    {
        QFETCH(CSVGRectF, base);
        QFETCH(CSVGRectF, added);
        QFETCH(CSVGRectF, expected);
        base.AddRect(added);
        QVERIFY2(base == expected,
                 qPrintable(QString("%1 %2 %3 %4").arg(base.x).arg(base.y).arg(base.width).arg(base.height)));
    }

    void lines()
    {
        // Empty means all four coordinates are zero, not only the start x.
        QVERIFY(CSVGLine().IsEmpty());
        QVERIFY(!CSVGLine(0, 5, 0, 0).IsEmpty());
        QVERIFY(!CSVGLine(0, 0, 0, 7).IsEmpty());
        CSVGLine line(CSVGPoint(1, 2), CSVGPoint(3, 4));
        QCOMPARE(line.endY, 4);
        line.SetEmpty();
        QVERIFY(line.IsEmpty());

        QVERIFY(CSVGLineF(0.00005f, 0, 0, -0.00005f).IsEmpty());
        QVERIFY(!CSVGLineF(0, 0, 3, 0).IsEmpty());
        QVERIFY(!CSVGLineF(0, 0.001f, 0, 0).IsEmpty());
        QVERIFY(CSVGLineF(1, 2, 3, 4) == CSVGLineF(1.00005f, 2, 3, 4));
        QVERIFY(!(CSVGLineF(1, 2, 3, 4) == CSVGLineF(1, 2, 3, 4.001f)));

        const CSVGLineF mapped =
            CSVGLineF(CSVGPointF(1, 1), CSVGPointF(2, 3)).matrixTransform(CSVGMatrix(1, 0, 0, 1, 5, 5));
        QVERIFY(mapped == CSVGLineF(6, 6, 7, 8));
    }

    void matrixSetText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<CSVGMatrix>("expected");
        QTest::newRow("empty") << "" << CSVGMatrix();
        QTest::newRow("scale acts inside the translation")
            << "translate(10,20) scale(2)" << CSVGMatrix(2, 0, 0, 2, 10, 20);
        QTest::newRow("translate, comma") << "translate(10,20)" << CSVGMatrix(1, 0, 0, 1, 10, 20);
        QTest::newRow("translate, comma and space") << "translate(10, 20)" << CSVGMatrix(1, 0, 0, 1, 10, 20);
        QTest::newRow("translate, space") << "translate(10 20)" << CSVGMatrix(1, 0, 0, 1, 10, 20);
        QTest::newRow("translate, one number") << "translate(10)" << CSVGMatrix(1, 0, 0, 1, 10, 0);
        QTest::newRow("scale, one number") << "scale(3)" << CSVGMatrix(3, 0, 0, 3, 0, 0);
        QTest::newRow("scale, zero y is uniform") << "scale(3,0)" << CSVGMatrix(3, 0, 0, 3, 0, 0);
        QTest::newRow("scale, tiny y is kept") << "scale(3,0.001)" << CSVGMatrix(3, 0, 0, 0.001f, 0, 0);
        QTest::newRow("name in capitals") << "SCALE(2)" << CSVGMatrix(2, 0, 0, 2, 0, 0);
        QTest::newRow("matrix") << "matrix(1,2,3,4,5,6)" << CSVGMatrix(1, 2, 3, 4, 5, 6);
        QTest::newRow("matrix, seven and more numbers ignored")
            << "matrix(1,2,3,4,5,6,7,8,9)" << CSVGMatrix(1, 2, 3, 4, 5, 6);
        QTest::newRow("rotate") << "rotate(90)" << CSVGMatrix(0, 1, -1, 0, 0, 0);
        QTest::newRow("rotate about a centre") << "rotate(90,10,10)" << CSVGMatrix(0, 1, -1, 0, 20, 0);
        QTest::newRow("skewX") << "skewX(45)" << CSVGMatrix(1, 0, 1, 1, 0, 0);
        QTest::newRow("skewY") << "skewY(45)" << CSVGMatrix(1, 1, 0, 1, 0, 0);
        QTest::newRow("comma between items") << "translate(10,20),scale(2)" << CSVGMatrix(2, 0, 0, 2, 10, 20);
        QTest::newRow("comma and spaces between items")
            << "translate(10,20) ,  scale(2)" << CSVGMatrix(2, 0, 0, 2, 10, 20);
        QTest::newRow("spaces around the name and inside")
            << "  matrix  ( 1 0 0 1 20 30 )  " << CSVGMatrix(1, 0, 0, 1, 20, 30);
        QTest::newRow("space before the parenthesis") << "translate (100 100)" << CSVGMatrix(1, 0, 0, 1, 100, 100);
        QTest::newRow("numbers split by their signs") << "translate(60-5)" << CSVGMatrix(1, 0, 0, 1, 60, -5);
        QTest::newRow("numbers split by a second point") << "scale(.5.25)" << CSVGMatrix(0.5f, 0, 0, 0.25f, 0, 0);
        QTest::newRow("exponents") << "translate(1e2,5E-1)" << CSVGMatrix(1, 0, 0, 1, 100, 0.5f);
        QTest::newRow("spaces and a comma between numbers") << "translate(7 ,\n 8)" << CSVGMatrix(1, 0, 0, 1, 7, 8);
        QTest::newRow("missing close ignored") << "translate(10,20" << CSVGMatrix();
        QTest::newRow("last item without close") << "scale(2) translate(5,5" << CSVGMatrix(2, 0, 0, 2, 0, 0);
        QTest::newRow("unknown item skipped") << "foo(1) translate(5,5)" << CSVGMatrix(1, 0, 0, 1, 5, 5);
        QTest::newRow("white space around items")
            << "\t\r\n translate(1,2)\n  scale(2) " << CSVGMatrix(2, 0, 0, 2, 1, 2);
        QTest::newRow("zero character ends the list")
            << QString::fromStdWString(std::wstring(L"scale(2)\0translate(5,5)", 24)) << CSVGMatrix(2, 0, 0, 2, 0, 0);
        QTest::newRow("unreadable number is 0") << "translate(x,7)" << CSVGMatrix(1, 0, 0, 1, 0, 7);
        QTest::newRow("a sign alone is 0") << "translate(+ 5)" << CSVGMatrix(1, 0, 0, 1, 0, 5);
        QTest::newRow("an exponent without digits ends the number")
            << "translate(2e,3E+)" << CSVGMatrix(1, 0, 0, 1, 2, 3);
        QTest::newRow("numbers among letters") << "translate(x5y6)" << CSVGMatrix(1, 0, 0, 1, 5, 6);
        QTest::newRow("signed points and exponents") << "translate(-.5e1+2.)" << CSVGMatrix(1, 0, 0, 1, -5, 2);
        QTest::newRow("tab, vertical tab and form feed")
            << "translate(3\t\v4) scale(\f2)" << CSVGMatrix(2, 0, 0, 2, 3, 4);
        QTest::newRow("other characters")
            << QStringLiteral("translate(10\u00a05,\u00e97)") << CSVGMatrix(1, 0, 0, 1, 10, 5);
    }

    void matrixSetText()
    {
        QFETCH(QString, text);
        QFETCH(CSVGMatrix, expected);
        CSVGMatrix m(9, 9, 9, 9, 9, 9);
        m.setText(text.toStdWString());
        QVERIFY2(sameEntries(m, expected), qPrintable(describe(m)));
    }

    void matrixTextField()
    {
        CSVGMatrix m;
        m.setText(L"translate(1,2)");
        QVERIFY(m.storedText().empty());  // an applied item clears it
        m.setText(L"foo(3)");
        QCOMPARE(QString::fromStdWString(m.storedText()), QStringLiteral("foo(3)"));
        QVERIFY(m.IsEmpty());

        m.setText(L"bar(1)");
        m *= CSVGMatrix(2, 0, 0, 2, 0, 0);  // keeps the text
        QVERIFY(!m.storedText().empty());
        m.Translate(1, 1);
        QVERIFY(m.storedText().empty());

        m.setText(L"bar(1)");
        const CSVGMatrix copy(m);
        QVERIFY(copy.storedText().empty());
        CSVGMatrix assigned;
        assigned.setText(L"baz(2)");
        assigned = m;
        QVERIFY(assigned.storedText().empty());

        // A null item changes nothing.
        CSVGMatrix untouched(1, 2, 3, 4, 5, 6);
        untouched.parseMatrix(nullptr);
        QVERIFY(sameEntries(untouched, CSVGMatrix(1, 2, 3, 4, 5, 6)));
    }

    void matrixRotateAboutCentreKeepsCentre()
    {
        CSVGMatrix m;
        m.setText(L"rotate(90 10 10)");
        const CSVGPointF centre = CSVGPointF(10, 10).matrixTransform(m);
        QVERIFY2(closeTo(centre.x, 10) && closeTo(centre.y, 10), qPrintable(describe(m)));
        const CSVGPointF p = CSVGPointF(20, 10).matrixTransform(m);
        QVERIFY(closeTo(p.x, 10) && closeTo(p.y, 20));
    }

    void matrixGetText_data()
    {
        QTest::addColumn<CSVGMatrix>("matrix");
        QTest::addColumn<QString>("text");
        QTest::newRow("identity") << CSVGMatrix() << "matrix(1,0,0,1,0,0)";
        QTest::newRow("fractions") << CSVGMatrix(0.5f, 0, 0, 0.5f, 100.25f, 3)
                                   << "matrix(0.5000,0,0,0.5000,100.2500,3)";
        QTest::newRow("negative") << CSVGMatrix(-1, 0, 0, -1, -7.125f, 0.00001f) << "matrix(-1,0,0,-1,-7.1250,0)";
    }

    void matrixGetText()
    {
        QFETCH(CSVGMatrix, matrix);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdWString(matrix.getText()), text);
    }

    void matrixComposition()
    {
        CSVGMatrix right(2, 0, 0, 2, 0, 0);
        right.Translate(5, 0);
        QCOMPARE(right.e, 10.0f);
        CSVGMatrix left(2, 0, 0, 2, 0, 0);
        left.LTranslate(5, 0);
        QCOMPARE(left.e, 5.0f);

        const CSVGMatrix t(1, 0, 0, 1, 10, 0);
        const CSVGMatrix s(2, 0, 0, 2, 0, 0);
        CSVGMatrix added(t);
        added.Add(s);
        QVERIFY2(sameEntries(added, CSVGMatrix(2, 0, 0, 2, 10, 0)), qPrintable(describe(added)));
        CSVGMatrix leftAdded(t);
        leftAdded.LAdd(s);
        QVERIFY2(sameEntries(leftAdded, CSVGMatrix(2, 0, 0, 2, 20, 0)), qPrintable(describe(leftAdded)));
        QVERIFY(sameEntries(t.concat(s), added));
        QVERIFY(sameEntries(t, CSVGMatrix(1, 0, 0, 1, 10, 0)));

        CSVGMatrix ls(1, 2, 3, 4, 5, 6);
        ls.LScale(2, 10);
        QVERIFY(sameEntries(ls, CSVGMatrix(2, 20, 6, 40, 10, 60)));

        CSVGMatrix flips;
        flips.FlipX();
        QVERIFY(sameEntries(flips, CSVGMatrix(-1, 0, 0, 1, 0, 0)));
        flips.FlipY();
        QVERIFY(sameEntries(flips, CSVGMatrix(-1, 0, 0, -1, 0, 0)));

        CSVGMatrix lr(1, 0, 0, 1, 10, 0);
        lr.LRotate(90);  // rotates the translation too
        QVERIFY2(sameEntries(lr, CSVGMatrix(0, 1, -1, 0, 0, 10)), qPrintable(describe(lr)));

        CSVGMatrix zoom;
        zoom.LTranslate(-5, -5);
        zoom.LScale(2, 2);
        zoom.LTranslate(5, 5);
        const CSVGPointF fixed = CSVGPointF(5, 5).matrixTransform(zoom);
        QVERIFY(closeTo(fixed.x, 5) && closeTo(fixed.y, 5));

        CSVGMatrix sc;
        sc.Scale(3);
        sc.Scale(1, 2);
        QVERIFY(sameEntries(sc, CSVGMatrix(3, 0, 0, 6, 0, 0)));
    }

    void matrixEqualityAndIdentity()
    {
        QVERIFY(CSVGMatrix(1, 0, 0, 1, 5, 0) == CSVGMatrix(1, 0, 0, 1, 5.00005f, 0));
        QVERIFY(!(CSVGMatrix(1, 0, 0, 1, 5, 0) == CSVGMatrix(1, 0, 0, 1, 5.001f, 0)));
        QVERIFY(CSVGMatrix(1.00005f, 0, 0, 1, 0, 0).IsEmpty());
        QVERIFY(!CSVGMatrix(1.001f, 0, 0, 1, 0, 0).IsEmpty());

        CSVGMatrix m(3, 1, 4, 1, 5, 9);
        m.SetEmpty();
        QVERIFY(m.IsEmpty());

        staticmat = CSVGMatrix(2, 0, 0, 2, 1, 1);
        const CSVGMatrix null = CSVGMatrix::getNullMatrix();
        QVERIFY(null.IsEmpty());
        QVERIFY(staticmat.IsEmpty());
    }

    void matrixInverse()
    {
        CSVGMatrix m;
        m.setText(L"translate(10,20) rotate(30) scale(2,3)");
        CSVGMatrix inverse(m);
        inverse.Inverse();
        QVERIFY2(m.concat(inverse).IsEmpty(), qPrintable(describe(m.concat(inverse))));
        const CSVGPointF p = CSVGPointF(7, -4).matrixTransform(m).matrixTransform(inverse);
        QVERIFY(closeTo(p.x, 7, 1e-3f) && closeTo(p.y, -4, 1e-3f));

        // A singular matrix has no inverse: it stays as it was, all finite.
        CSVGMatrix singular(1, 2, 2, 4, 5, 6);
        singular.Inverse();
        QVERIFY2(sameEntries(singular, CSVGMatrix(1, 2, 2, 4, 5, 6)), qPrintable(describe(singular)));
        CSVGMatrix zero(0, 0, 0, 0, 1, 1);
        zero.Inverse();
        QVERIFY(std::isfinite(zero.a) && std::isfinite(zero.e));
    }

    void matrixRotateFromVector()
    {
        CSVGMatrix m;
        m.RotateFromVector(0, 1);
        QVERIFY2(sameEntries(m, CSVGMatrix(0, 1, -1, 0, 0, 0)), qPrintable(describe(m)));
        CSVGMatrix same(2, 0, 0, 2, 1, 1);
        same.RotateFromVector(0, 0);
        QVERIFY(sameEntries(same, CSVGMatrix(2, 0, 0, 2, 1, 1)));
    }

    void matrixQtConversions()
    {
        const CSVGMatrix m(1, 2, 3, 4, 5, 6);
        const QTransform t = global.SVGMatrixToQTransform(m);
        QCOMPARE(t.map(QPointF(1, 1)), QPointF(9, 12));
        QVERIFY(sameEntries(global.QTransformToSVGMatrix(t), m));

        const QTransform perspective(1, 2, 0.5, 3, 4, 0.25, 5, 6, 1);
        QVERIFY(sameEntries(global.QTransformToSVGMatrix(perspective), CSVGMatrix(1, 2, 3, 4, 5, 6)));
    }
};

DORVIK_TEST_CORE_MAIN(TestSvgValues)
#include "tst_svg_values.moc"
