// SVG path data into painter paths: commands, relative forms, implicit
// repetition, compact numbers, smooth curves, arcs, and text that must not
// stall the reader.
#include "TestSupport.h"

#include "SvgPathParser.h"

#include <cmath>

namespace {

QString number(double v)
{
    if (std::abs(v) < 1e-9)
        v = 0;
    return QString::number(v, 'g', 6);
}

// "M x y", "L x y", "C x1 y1 x2 y2 x y" joined by "|"; Qt stores quadratic
// curves as cubic ones.
QString describe(const QPainterPath& path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement) {
            parts << QStringLiteral("M %1 %2").arg(number(e.x), number(e.y));
        } else if (e.type == QPainterPath::LineToElement) {
            parts << QStringLiteral("L %1 %2").arg(number(e.x), number(e.y));
        } else if (e.type == QPainterPath::CurveToElement) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            parts << QStringLiteral("C %1 %2 %3 %4 %5 %6")
                         .arg(number(e.x), number(e.y), number(c2.x), number(c2.y), number(end.x), number(end.y));
            i += 2;
        }
    }
    return parts.join('|');
}

// The cubic form of a quadratic curve from p0 through control c to p1.
QString quad(QPointF p0, QPointF c, QPointF p1)
{
    const QPointF c1 = p0 + 2.0 / 3.0 * (c - p0);
    const QPointF c2 = p1 + 2.0 / 3.0 * (c - p1);
    return QStringLiteral("C %1 %2 %3 %4 %5 %6")
        .arg(number(c1.x()), number(c1.y()), number(c2.x()), number(c2.y()), number(p1.x()), number(p1.y()));
}

QList<QPointF> curveEnds(const QPainterPath& path)
{
    QList<QPointF> ends;
    for (int i = 0; i < path.elementCount(); ++i) {
        if (path.elementAt(i).type == QPainterPath::CurveToElement) {
            const QPainterPath::Element end = path.elementAt(i + 2);
            ends << QPointF(end.x, end.y);
            i += 2;
        }
    }
    return ends;
}

bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
}

}  // namespace

class TestSvgPathParser : public QObject {
    Q_OBJECT

private slots:
    void commands_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("expected");
        QTest::newRow("implicit lines after a move") << "M10 10 20 20 30 30"
                                                     << "M 10 10|L 20 20|L 30 30";
        QTest::newRow("relative move at the start") << "m10 10 5 5"
                                                    << "M 10 10|L 15 15";
        QTest::newRow("compact minus") << "M0,0L10-5"
                                       << "M 0 0|L 10 -5";
        QTest::newRow("compact dots") << "M.5.5"
                                      << "M 0.5 0.5";
        QTest::newRow("exponents") << "M1e1,2E-1"
                                   << "M 10 0.2";
        QTest::newRow("separators mixed and repeated") << "M 1,,2\t\n3 ,4"
                                                       << "M 1 2|L 3 4";
        QTest::newRow("no-break space separates") << QString("M1") + QChar(0xA0) + "2"
                                                  << "M 1 2";
        QTest::newRow("horizontal and vertical") << "M1 2 H5 V7 h-1 v-2"
                                                 << "M 1 2|L 5 2|L 5 7|L 4 7|L 4 5";
        QTest::newRow("relative lines repeat relatively") << "M1 1 l1 0 0 1"
                                                          << "M 1 1|L 2 1|L 2 2";
        QTest::newRow("cubic then smooth reflects") << "M0 0 C1 1 2 2 3 3 S5 5 6 6"
                                                    << "M 0 0|C 1 1 2 2 3 3|C 4 4 5 5 6 6";
        QTest::newRow("smooth after a line starts at the current point") << "M0 0 L1 1 S2 2 3 3 4 4 5 5"
                                                                         << "M 0 0|L 1 1|C 1 1 2 2 3 3|C 4 4 4 4 5 5";
        QTest::newRow("relative cubic") << "M1 1 c1 0 1 1 0 1"
                                        << "M 1 1|C 2 1 2 2 1 2";
        QTest::newRow("quadratic then smooth")
            << "M0 0 Q1 1 2 0 T4 0"
            << "M 0 0|" + quad({0, 0}, {1, 1}, {2, 0}) + "|" + quad({2, 0}, {3, -1}, {4, 0});
        QTest::newRow("smooth quadratic without one before") << "M0 0 T2 2"
                                                             << "M 0 0|" + quad({0, 0}, {0, 0}, {2, 2});
        QTest::newRow("close returns to the subpath start") << "M0 0 L10 0 L10 10 Z L5 5"
                                                            << "M 0 0|L 10 0|L 10 10|L 0 0|M 0 0|L 5 5";
        QTest::newRow("relative after close starts at the subpath start") << "M5 5 L9 5 z l1 1"
                                                                          << "M 5 5|L 9 5|L 5 5|M 5 5|L 6 6";
        QTest::newRow("line without a move") << "l10 10"
                                             << "M 0 0|L 10 10";
        QTest::newRow("missing number reads 0") << "M 10"
                                                << "M 10 0";
        QTest::newRow("line at the very end") << "M3 4 L"
                                              << "M 3 4|L 0 0";
        // A line to the current point has no length: QPainterPath drops it.
        QTest::newRow("relative line at the very end") << "M3 4 l"
                                                       << "M 3 4";
        QTest::newRow("relative line at the very end, then on") << "M3 4 l L5 5"
                                                                << "M 3 4|L 5 5";
        QTest::newRow("numbers after a close are ignored") << "M0 0 L10 10 Z 5 5"
                                                           << "M 0 0|L 10 10|L 0 0";
        QTest::newRow("text before the first command") << "12 M1 2"
                                                       << "M 1 2";
        QTest::newRow("unreadable numbers read 0") << "M1e 5 L- ."
                                                   << "M 0 5|L 0 0";
        QTest::newRow("zero radius arc is a line") << "M0 0 A 0 5 0 0 1 10 10"
                                                   << "M 0 0|L 10 10";
        QTest::newRow("negative radius arc is a line") << "M0 0 A -3 5 0 0 1 10 10"
                                                       << "M 0 0|L 10 10";
        QTest::newRow("arc to its own start adds nothing") << "M10 10 A 5 5 0 0 1 10 10"
                                                           << "M 10 10";
        // Radii whose squares leave the number range give no centre or no
        // sweep: a straight line to the end (never points that are not
        // numbers, nor points beyond the range a label keeps).
        QTest::newRow("arc with a radius of 1e308") << "M10 10 A 5 1e308 1 0 1 1e100 20"
                                                    << "M 10 10|L 1e+100 20";
        QTest::newRow("arc with both radii 1e308") << "M0 0 A 1e308 1e308 0 0 1 10 10"
                                                   << "M 0 0|L 10 10";
        QTest::newRow("arc with radii of 1e-200") << "M0 0 A 1e-200 1e-200 0 0 1 10 0"
                                                  << "M 0 0|L 10 0";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("separators only") << " ,\n"
                                         << "";
        // Characters that neither start a number nor end a list are passed over.
        QTest::newRow("hash inside a list") << "M1 1 L#2 3"
                                            << "M 1 1|L 2 3";
        QTest::newRow("parenthesis and underscore") << "M(1 2)_3 4"
                                                    << "M 1 2|L 3 4";
        QTest::newRow("symbol after the last number") << "M1 2 ~"
                                                      << "M 1 2|L 0 0";
    }
    void commands()
    {
        QFETCH(QString, d);
        QFETCH(QString, expected);
        QCOMPARE(describe(SvgPathParser::parse(d)), expected);
    }

    void halfCircleArcScalesItsRadii()
    {
        const QPainterPath path = SvgPathParser::parse(QStringLiteral("M0 0 A 1 1 0 0 1 10 0"));
        const QList<QPointF> ends = curveEnds(path);
        QCOMPARE(ends.size(), 2);
        QVERIFY2(near(ends[0], QPointF(5, -5)), qPrintable(describe(path)));
        QVERIFY(near(ends[1], QPointF(10, 0)));
        // Every point of the curves lies on the circle of radius 5 about (5, 0).
        for (double t : {0.1, 0.25, 0.5, 0.75, 0.9}) {
            const QPointF p = path.pointAtPercent(t);
            QVERIFY(std::abs(std::hypot(p.x() - 5, p.y()) - 5) < 0.01);
        }
    }

    // "1010 10": large arc 1, sweep 0, end (10, 10). The radius is too small
    // for the distance, so it grows to a half circle about (5, 5), drawn
    // counter-clockwise through (0, 10).
    void packedArcFlags()
    {
        const QPainterPath path = SvgPathParser::parse(QStringLiteral("M0 0 A 5 5 0 1010 10"));
        const QList<QPointF> ends = curveEnds(path);
        QVERIFY2(QLineF(ends.last(), QPointF(10, 10)).length() < 1e-6, qPrintable(describe(path)));
        auto halfWay = [](const QPainterPath& p) { return p.pointAtPercent(0.5); };
        QVERIFY2(QLineF(halfWay(path), QPointF(0, 10)).length() < 0.05, qPrintable(describe(path)));
        const QPainterPath clockwise = SvgPathParser::parse(QStringLiteral("M0 0 A 5 5 0 1110 10"));
        QVERIFY(QLineF(halfWay(clockwise), QPointF(10, 0)).length() < 0.05);
    }

    void arcCurvesSpanAtMostAQuarter_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<int>("curves");
        QTest::newRow("quarter") << "M0 0 A 10 10 0 0 1 10 10" << 1;
        QTest::newRow("exactly half") << "M0 0 A 5 5 0 0 1 10 0" << 2;
        QTest::newRow("large three quarters") << "M0 0 A 10 10 0 1 1 10 10" << 3;
        QTest::newRow("relative end") << "M5 5 a 10 10 0 0 1 10 10" << 1;
        QTest::newRow("rotated ellipse half") << "M0 0 A 10 5 30 0 1 20 0" << 2;
    }
    void arcCurvesSpanAtMostAQuarter()
    {
        QFETCH(QString, d);
        QFETCH(int, curves);
        const QPainterPath path = SvgPathParser::parse(d);
        QCOMPARE(curveEnds(path).size(), curves);
    }

    void resultKeepsTheOddEvenRule()
    {
        QCOMPARE(SvgPathParser::parse(QStringLiteral("M0 0 L1 0 L1 1 Z")).fillRule(), Qt::OddEvenFill);
    }

    void numbersIgnoreTheUserLocale()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German));
        const QString d = describe(SvgPathParser::parse(QStringLiteral("M1.5,2.25")));
        QLocale::setDefault(before);
        QCOMPARE(d, QStringLiteral("M 1.5 2.25"));
    }

    // Untrusted path data: a huge list ends after a bounded number of
    // elements, and the read always moves on.
    void veryLongListsAreBounded()
    {
        QString d = QStringLiteral("M0 0");
        d.reserve(12 * (SvgPathParser::kMaxElements + 10));
        for (int i = 0; i < SvgPathParser::kMaxElements + 10; ++i)
            d += i % 2 ? QStringLiteral(" L1 1") : QStringLiteral(" L0 1");
        const QPainterPath path = SvgPathParser::parse(d);
        QCOMPARE(path.elementCount(), SvgPathParser::kMaxElements);
        QString junk(100000, QLatin1Char('#'));
        QCOMPARE(describe(SvgPathParser::parse("M5 5 L" + junk)), QStringLiteral("M 5 5|L 0 0"));
    }
};

DORVIK_TEST_CORE_MAIN(TestSvgPathParser)
#include "tst_svg_path_parser.moc"
