#include "TestSupport.h"

#include "RoadGeometry.h"

#include <QPainterPath>

namespace {

// What differs from the expectation: an empty problem wants a clean report,
// any other one a report that names it.
QString mismatchOf(const road::GeometryReport& report, const QString& problem)
{
    if (problem.isEmpty())
        return report.ok() ? QString() : report.text();
    if (report.ok())
        return QStringLiteral("nothing found, expected: ") + problem;
    return report.text().contains(problem) ? QString() : report.text();
}

}  // namespace

// The geometry check itself: PLT texts read back into runs, and the
// comparison with outlines in millimetres finding what a machine would have
// cut wrongly.
class TestRoadGeometry : public QObject {
    Q_OBJECT

private:
    // A 30 x 20 mm rectangle at (10, 10) mm and a 10 mm open line below it.
    static QList<road::Outline> design()
    {
        QPainterPath rect;
        rect.addRect(10, 10, 30, 20);
        QPainterPath line;
        line.moveTo(10, 40);
        line.lineTo(20, 40);
        return road::outlinesOf(rect, "rectangle") + road::outlinesOf(line, "line");
    }

private slots:
    void pltRunsAreReadBack()
    {
        // Pen-up travel between runs, a run given as several points in one
        // command, framing and settings commands around them.
        const QByteArray plt =
            "IN;SP300;VS10;PU0,0;PU400,400;PD1600,400;PD1600,1200;PD400,1200;PD400,400;"
            "PU400,1600;PD800,1600,800,1610;PU0,0;!PG;";
        const QList<road::Outline> runs = road::decodePlt(plt);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.at(0).box(), QRectF(400, 400, 1200, 800));
        QVERIFY(runs.at(0).closed);
        QCOMPARE(runs.at(0).points.first(), QPointF(400, 400));
        QCOMPARE(runs.at(1).points, QPolygonF({QPointF(400, 1600), QPointF(800, 1600), QPointF(800, 1610)}));
        QVERIFY(!runs.at(1).closed);
        QVERIFY(road::decodePlt("IN;PU0,0;!PG;").isEmpty());
    }

    void outlinesAreInPlotterUnits()
    {
        const QList<road::Outline> outlines = design();
        QCOMPARE(outlines.size(), 2);
        QCOMPARE(outlines.at(0).box(), QRectF(400, 400, 1200, 800));
        QVERIFY(outlines.at(0).closed);
        QVERIFY(!outlines.at(1).closed);
        QCOMPARE(road::boundsOf(outlines), QRectF(400, 400, 1200, 1200));
    }

    void comparisonFindsWhatWasCutWrongly_data()
    {
        QTest::addColumn<QByteArray>("plt");
        QTest::addColumn<int>("placement");
        QTest::addColumn<QString>("problem");  // empty: the cut matches
        const int aligned = int(road::Placement::AlignCorners);
        const int asGiven = int(road::Placement::AsGiven);
        const QByteArray line = "PU400,1600;PD800,1600;";
        QTest::newRow("as designed") << ("PU400,400;PD1600,400;PD1600,1200;PD400,1200;PD400,400;" + line) << asGiven
                                     << "";
        QTest::newRow("moved on the mat") << QByteArray(
            "PU2400,400;PD3600,400;PD3600,1200;PD2400,1200;PD2400,400;"
            "PU2400,1600;PD2800,1600;") << aligned
                                          << "";
        QTest::newRow("within half a millimetre")
            << ("PU410,390;PD1615,390;PD1615,1210;PD410,1210;PD410,392;" + line) << asGiven << "";
        QTest::newRow("moved, compared as given")
            << QByteArray("PU2400,400;PD3600,400;PD3600,1200;PD2400,1200;PD2400,400;PU2400,1600;PD2800,1600;")
            << asGiven << "rectangle";
        QTest::newRow("one millimetre too wide")
            << ("PU400,400;PD1640,400;PD1640,1200;PD400,1200;PD400,400;" + line) << asGiven << "rectangle";
        QTest::newRow("scaled in inches")
            << QByteArray("PU400,400;PD1168,400;PD1168,912;PD400,912;PD400,400;PU400,1168;PD656,1168;") << asGiven
            << "rectangle";
        QTest::newRow("left open") << ("PU400,400;PD1600,400;PD1600,1200;PD400,1200;PD400,600;" + line) << asGiven
                                   << "rectangle: the received path is open";
        QTest::newRow("cut twice")
            << ("PU400,400;PD1600,400;PD1600,1200;PD400,1200;PD400,400;"
                "PU400,400;PD1600,400;PD1600,1200;PD400,1200;PD400,400;"
                + line)
            << asGiven << "matches no outline";
        QTest::newRow("split in two") << ("PU400,400;PD1600,400;PD1600,1200;PU1600,1200;PD400,1200;PD400,400;" + line)
                                      << asGiven << "rectangle";
        QTest::newRow("missing") << line << asGiven << "rectangle";
        QTest::newRow("nothing received") << QByteArray("IN;!PG;") << aligned << "rectangle";
    }

    void comparisonFindsWhatWasCutWrongly()
    {
        QFETCH(QByteArray, plt);
        QFETCH(int, placement);
        QFETCH(QString, problem);
        const road::GeometryReport report =
            road::compareOutlines(road::decodePlt(plt), design(), road::Placement(placement));
        const QString mismatch = mismatchOf(report, problem);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // The mat layout places each design element on its own; the contours of
    // one element (a letter and its hole) stay together.
    void elementsMayMoveOnTheirOwn_data()
    {
        QTest::addColumn<QByteArray>("plt");
        QTest::addColumn<QString>("problem");  // empty: the cut matches
        // "ring": 20 x 20 mm outer square at (0, 0) with a 10 x 10 mm hole at (5, 5); "line" 10 mm.
        QTest::newRow("elements placed apart") << QByteArray(
            "PU2000,400;PD2800,400;PD2800,1200;PD2000,1200;PD2000,400;"
            "PU2200,600;PD2600,600;PD2600,1000;PD2200,1000;PD2200,600;PU0,0;PD400,0;")
                                               << "";
        QTest::newRow("hole out of place") << QByteArray(
            "PU2000,400;PD2800,400;PD2800,1200;PD2000,1200;PD2000,400;"
            "PU2100,600;PD2500,600;PD2500,1000;PD2100,1000;PD2100,600;PU0,0;PD400,0;")
                                           << "ring";
        QTest::newRow("hole missing") << QByteArray(
            "PU2000,400;PD2800,400;PD2800,1200;PD2000,1200;PD2000,400;"
            "PU0,0;PD400,0;") << "ring";
    }

    void elementsMayMoveOnTheirOwn()
    {
        QFETCH(QByteArray, plt);
        QFETCH(QString, problem);
        QPainterPath ring;
        ring.addRect(0, 0, 20, 20);
        ring.addRect(5, 5, 10, 10);
        QPainterPath line;
        line.moveTo(30, 30);
        line.lineTo(40, 30);
        const QList<road::Outline> design = road::outlinesOf(ring, "ring") + road::outlinesOf(line, "line");
        const road::GeometryReport report =
            road::compareOutlines(road::decodePlt(plt), design, road::Placement::PerGroup);
        const QString mismatch = mismatchOf(report, problem);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void nothingToCompareWithIsAProblem()
    {
        QVERIFY(!road::compareOutlines(road::decodePlt("PU0,0;PD40,0;"), {}).ok());
    }
};

DORVIK_TEST_CORE_MAIN(TestRoadGeometry)
#include "tst_road_geometry.moc"
