#include "TestSupport.h"

#include "RoadGeometry.h"

#include <QPainterPath>

Q_DECLARE_METATYPE(QPainterPath)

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
        QTest::newRow("as drawn") << ("PU400,400;PD1600,400;PD1600,1200;PD400,1200;PD400,400;" + line) << asGiven << "";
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

    // The shared area of two shapes, their boxes' centres met: the same
    // shape anywhere shares all; a smaller copy, a hole left out or a turn
    // share what their areas have in common (mm², over the area of either).
    void overlapShareMeasuresTheCoveredArea_data()
    {
        QTest::addColumn<QPainterPath>("received");
        QTest::addColumn<bool>("quarterTurns");
        QTest::addColumn<double>("share");
        // Against a 40 x 20 mm block with a 20 x 10 mm hole (600 mm²).
        const auto block = [](double x, double y, double scale, bool hole) {
            QPainterPath path;
            path.addRect(x, y, 40 * scale, 20 * scale);
            if (hole)
                path.addRect(x + 10 * scale, y + 5 * scale, 20 * scale, 10 * scale);
            return path;
        };
        QPainterPath turned;
        turned.addRect(0, 0, 20, 40);
        turned.addRect(5, 10, 10, 20);
        QTest::newRow("the same, elsewhere") << block(70, 30, 1, true) << false << 1.0;
        // Exactly in the hole.
        QTest::newRow("half the size") << block(0, 0, 0.5, true) << false << 0.0;
        QTest::newRow("without the hole") << block(0, 0, 1, false) << false << 600.0 / 800.0;
        // The 20 x 20 mm middle both cover, less both holes' parts there.
        QTest::newRow("turned, no turn allowed") << turned << false << 100.0 / (600 + 600 - 100);
        QTest::newRow("turned, turns allowed") << turned << true << 1.0;
    }

    void overlapShareMeasuresTheCoveredArea()
    {
        QFETCH(QPainterPath, received);
        QFETCH(bool, quarterTurns);
        QFETCH(double, share);
        QPainterPath expected;
        expected.addRect(10, 10, 40, 20);
        expected.addRect(20, 15, 20, 10);
        const double measured = road::overlapShare(road::outlinesOf(received, "received"),
                                                   road::outlinesOf(expected, "expected"), 0, quarterTurns);
        QVERIFY2(std::abs(measured - share) < 0.01,
                 qPrintable(QStringLiteral("shared %1, expected %2").arg(measured).arg(share)));
    }

    // Within the band the blade's compensation may leave its marks: a cut
    // 1 mm wider on every side shares all outside a band of 1 mm, and a
    // copy of half the size does not come near.
    void overlapShareLeavesOutTheBand_data()
    {
        QTest::addColumn<QRectF>("received");
        QTest::addColumn<double>("toleranceMm");
        QTest::addColumn<double>("share");
        QTest::newRow("wider, no band") << QRectF(9, 9, 42, 22) << 0.0 << 800.0 / (42 * 22);
        QTest::newRow("wider, in the band") << QRectF(9, 9, 42, 22) << 1.0 << 1.0;
        // Outside the band: the expected 38 x 18 mm core around the
        // received 20 x 10 mm block.
        QTest::newRow("half the size") << QRectF(0, 0, 20, 10) << 1.0 << 200.0 / (38.0 * 18.0);
    }

    void overlapShareLeavesOutTheBand()
    {
        QFETCH(QRectF, received);
        QFETCH(double, toleranceMm);
        QFETCH(double, share);
        QPainterPath cut;
        cut.addRect(received);
        QPainterPath expected;
        expected.addRect(10, 10, 40, 20);
        const double measured =
            road::overlapShare(road::outlinesOf(cut, "cut"), road::outlinesOf(expected, "expected"), toleranceMm);
        QVERIFY2(std::abs(measured - share) < 0.02,
                 qPrintable(QStringLiteral("shared %1, expected %2").arg(measured).arg(share)));
    }

    // As the paths lie: a copy moved or cut to a corner shares only what
    // still lies on the original; each path's own fill rule counts.
    void overlapShareInPlaceKeepsThePlaces_data()
    {
        QTest::addColumn<QPainterPath>("received");
        QTest::addColumn<double>("share");
        // Against a 40 x 40 frame around a 20 x 20 hole (1200).
        const auto frame = [](double x, double y, Qt::FillRule rule) {
            QPainterPath path;
            path.setFillRule(rule);
            path.addRect(x, y, 40, 40);
            path.addRect(x + 10, y + 10, 20, 20);
            return path;
        };
        QPainterPath corner;
        corner.addRect(0, 0, 20, 20);
        QTest::newRow("the same") << frame(0, 0, Qt::OddEvenFill) << 1.0;
        // Both cover the 20 x 40 between x 20 and 40 but for a 10 x 20 part
        // of either hole: 400 shared of 1200 + 1200 - 400.
        QTest::newRow("moved by half") << frame(20, 0, Qt::OddEvenFill) << 400.0 / 2000.0;
        // The top-left quarter holds 300 of the frame and 100 of its hole.
        QTest::newRow("its top-left quarter") << corner << 300.0 / 1300.0;
        // Filled by the winding rule the hole is covered too.
        QTest::newRow("the hole filled") << frame(0, 0, Qt::WindingFill) << 1200.0 / 1600.0;
    }

    void overlapShareInPlaceKeepsThePlaces()
    {
        QFETCH(QPainterPath, received);
        QFETCH(double, share);
        QPainterPath expected;
        expected.setFillRule(Qt::OddEvenFill);
        expected.addRect(0, 0, 40, 40);
        expected.addRect(10, 10, 20, 20);
        const double measured = road::overlapShareInPlace(received, expected);
        QVERIFY2(std::abs(measured - share) < 0.01,
                 qPrintable(QStringLiteral("shared %1, expected %2").arg(measured).arg(share)));
    }

    void nothingToCompareWithIsAProblem()
    {
        QVERIFY(!road::compareOutlines(road::decodePlt("PU0,0;PD40,0;"), {}).ok());
    }
};

DORVIK_TEST_CORE_MAIN(TestRoadGeometry)
#include "tst_road_geometry.moc"
