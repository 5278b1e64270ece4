// Lengths with units, viewBox rectangles and the viewBox-to-viewport
// transforms SVG files are read with.

#include "TestSupport.h"

#include "SVGUnits.h"

#include <cmath>

using namespace svgunits;

Q_DECLARE_METATYPE(svgunits::Axis)

class TestSvgUnits : public QObject {
    Q_OBJECT

private slots:
    void lengthsInUserUnits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Axis>("axis");
        QTest::addColumn<double>("expected");
        // 96 user units to the inch.
        QTest::newRow("plain number") << "12.5" << Axis::X << 12.5;
        QTest::newRow("px") << "12px" << Axis::X << 12.0;
        QTest::newRow("in") << "1in" << Axis::X << 96.0;
        QTest::newRow("cm") << "2.54cm" << Axis::Y << 96.0;
        QTest::newRow("mm") << "25.4mm" << Axis::X << 96.0;
        QTest::newRow("pt") << "72pt" << Axis::X << 96.0;
        QTest::newRow("pc") << "6pc" << Axis::X << 96.0;
        QTest::newRow("exponent and unit") << "1e1mm" << Axis::X << 960 / 25.4;
        QTest::newRow("spaces around") << " 3in " << Axis::X << 288.0;
        // The font size is 12: em is 12, ex half of it.
        QTest::newRow("em") << "2em" << Axis::X << 24.0;
        QTest::newRow("ex") << "2ex" << Axis::Y << 12.0;
        // The viewport is 200 x 100, the outermost one 400 x 300.
        QTest::newRow("% of width") << "50%" << Axis::X << 100.0;
        QTest::newRow("% of height") << "50%" << Axis::Y << 50.0;
        QTest::newRow("% of the diagonal") << "50%" << Axis::Other << std::sqrt((200.0 * 200 + 100 * 100) / 2) / 2;
        QTest::newRow("vw") << "10vw" << Axis::Y << 40.0;
        QTest::newRow("vh") << "10vh" << Axis::X << 30.0;
        QTest::newRow("vmin") << "10vmin" << Axis::X << 30.0;
        QTest::newRow("vmax") << "10vmax" << Axis::X << 40.0;
    }
    void lengthsInUserUnits()
    {
        QFETCH(QString, text);
        QFETCH(Axis, axis);
        QFETCH(double, expected);
        const Viewport viewport{200, 100, 400, 300};
        bool ok = false;
        const double v = toUserUnits(text.toStdWString(), axis, viewport, 12, &ok);
        QVERIFY(ok);
        QVERIFY2(std::fabs(v - expected) < 1e-9, qPrintable(QString::number(v, 'g', 12)));
    }

    void lengthsThatAreNotLengths()
    {
        bool ok = true;
        QCOMPARE(toUserUnits(L"abc", Axis::X, Viewport(), 12, &ok), 0.0);
        QVERIFY(!ok);
        toUserUnits(L"10furlongs", Axis::X, Viewport(), 12, &ok);
        QVERIFY(!ok);
        // A list of numbers is not one length.
        toUserUnits(L"10 20", Axis::X, Viewport(), 12, &ok);
        QVERIFY(!ok);
        QVERIFY(hasUnit(L"3mm"));
        QVERIFY(hasUnit(L"50%"));
        QVERIFY(!hasUnit(L"3"));
        QVERIFY(!hasUnit(L"3px"));
        QVERIFY(!hasUnit(L"none"));
    }

    void viewBoxes()
    {
        QRectF box;
        QVERIFY(parseViewBox(L"0,0 10 20", box));
        QCOMPARE(box, QRectF(0, 0, 10, 20));
        QVERIFY(parseViewBox(L" -5 -5  10.5 2 ", box));
        QCOMPARE(box, QRectF(-5, -5, 10.5, 2));
        QVERIFY(!parseViewBox(L"0 0 -1 5", box));
        QVERIFY(!parseViewBox(L"0 0 0 5", box));
        QVERIFY(!parseViewBox(L"0 0 10", box));
        QVERIFY(!parseViewBox(L"a b c d", box));
    }

    void viewBoxToViewport_data()
    {
        QTest::addColumn<QString>("preserve");
        QTest::addColumn<QRectF>("viewBox");
        QTest::addColumn<QRectF>("placed");
        // The viewBox 0 0 10 10 fitted into the viewport (20, 20, 40 x 20).
        const QRectF square(0, 0, 10, 10);
        QTest::newRow("default: xMidYMid meet") << "" << square << QRectF(30, 20, 20, 20);
        QTest::newRow("xMinYMin meet") << "xMinYMin meet" << square << QRectF(20, 20, 20, 20);
        QTest::newRow("xMaxYMax") << "xMaxYMax" << square << QRectF(40, 20, 20, 20);
        QTest::newRow("xMidYMid slice") << "xMidYMid slice" << square << QRectF(20, 10, 40, 40);
        QTest::newRow("xMinYMax slice") << "xMinYMax slice" << square << QRectF(20, 0, 40, 40);
        QTest::newRow("none stretches") << "none" << square << QRectF(20, 20, 40, 20);
        QTest::newRow("defer is ignored") << "defer xMinYMin" << square << QRectF(20, 20, 20, 20);
        QTest::newRow("viewBox away from the origin") << "none" << QRectF(5, 5, 10, 10) << QRectF(20, 20, 40, 20);
    }
    void viewBoxToViewport()
    {
        QFETCH(QString, preserve);
        QFETCH(QRectF, viewBox);
        QFETCH(QRectF, placed);
        const QTransform t = viewBoxTransform(viewBox, QRectF(20, 20, 40, 20), preserve.toStdWString());
        QCOMPARE(t.mapRect(viewBox), placed);
        QCOMPARE(isSlice(preserve.toStdWString()), preserve.contains(QStringLiteral("slice")));
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgUnits)
#include "tst_svg_units.moc"
