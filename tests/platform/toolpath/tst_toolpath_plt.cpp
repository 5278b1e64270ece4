// PLT cut text of CNCTool::getPLTString and the scan text.
#include "TestSupport.h"

#include <random>

#include "CNCTool.h"
#include "ToolpathTestUtil.h"

using namespace tptest;

Q_DECLARE_METATYPE(std::vector<CNCPoint>)

namespace {

std::string plt(const QString& text, CNCToolType tool = CNCToolBlade, int radius = 0, int times = 1,
                bool outline = false, float sharp = 0.f, float closure = 0.f, bool finalCut = true,
                std::vector<CNCPoint> source = {}, std::vector<CNCPoint> target = {})
{
    std::string s = text.toStdString();
    return CNCTool::getPLTString(s, CNCDeviceK9, tool, radius, times, outline, sharp, closure, source, target,
                                 finalCut);
}

// All pen-down points of a plot, in order.
std::vector<P> cutPoints(const Plot& plot)
{
    std::vector<P> pts;
    for (const auto& s : plot.strokes)
        pts.insert(pts.end(), s.begin(), s.end());
    return pts;
}

// Where the tip of a drag knife goes when its holder axis follows the
// strokes: the tip trails the axis at distance r and is pulled along; with
// the blade up it keeps its direction. The blade starts aligned with the
// first cutting move.
std::vector<P> simulateTip(const Plot& plot, double r)
{
    std::vector<P> tips;
    bool known = false;
    P offset;  // tip - axis
    for (const auto& stroke : plot.strokes) {
        if (stroke.size() < 2)
            continue;
        P axis = stroke[0];
        if (!known) {
            const double l = dist(stroke[0], stroke[1]);
            offset = {-r * (stroke[1].x - axis.x) / l, -r * (stroke[1].y - axis.y) / l};
            known = true;
        }
        P tip{axis.x + offset.x, axis.y + offset.y};
        for (size_t i = 1; i < stroke.size(); ++i) {
            const P a = stroke[i - 1], b = stroke[i];
            const int steps = std::max(1, int(dist(a, b) / 0.05));
            for (int k = 1; k <= steps; ++k) {
                axis = {a.x + (b.x - a.x) * k / steps, a.y + (b.y - a.y) * k / steps};
                const double d = dist(axis, tip);
                if (d > r)
                    tip = {axis.x - r * (axis.x - tip.x) / d, axis.y - r * (axis.y - tip.y) / d};
                tips.push_back(tip);
            }
        }
        offset = {tip.x - axis.x, tip.y - axis.y};
    }
    return tips;
}

}  // namespace

class TstToolpathPlt : public QObject {
    Q_OBJECT

private slots:
    void exactOutput_data();
    void exactOutput();
    void outputIsPlainHpgl();
    void cubicsReadEndFirstAndFlattenClosely();
    void dragKnifeTipFollowsThePath_data();
    void dragKnifeTipFollowsThePath();
    void overcuts_data();
    void overcuts();
    void projectiveCorrection();
    void projectiveNeedsFourGoodPoints_data();
    void projectiveNeedsFourGoodPoints();
    void scanText();
    void anyInputIsSafe();
    void hugeCurvesStayBounded();
};

void TstToolpathPlt::exactOutput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("outline");
    QTest::addColumn<QString>("expected");

    const QString tri = QStringLiteral("M0,0;L400,0;L400,400;L0,0");
    const QString once = QStringLiteral("PU0,0;PD400,0;PD400,400;PD0,0;");
    QTest::newRow("lines") << tri << 4 << 0 << 1 << false << once;
    QTest::newRow("cut twice") << tri << 4 << 0 << 2 << false << once + once;
    QTest::newRow("zero times is once") << tri << 4 << 0 << 0 << false << once;
    QTest::newRow("negative times is once") << tri << 4 << 0 << -3 << false << once;
    QTest::newRow("glued texts") << "M0,0;L10,0M20,20;L30,20" << 4 << 0 << 1 << false
                                 << "PU0,0;PD10,0;PU20,20;PD30,20;";
    QTest::newRow("each sub-path repeated in turn") << "M0,0;L10,0;M20,20;L30,20" << 4 << 0 << 2 << false
                                                    << "PU0,0;PD10,0;PU0,0;PD10,0;PU20,20;PD30,20;PU20,20;PD30,20;";
    QTest::newRow("pen ignores the radius") << tri << 0 << 20 << 1 << false << once;
    QTest::newRow("outline closes the loop") << "M0,0;L400,0;L400,400" << 3 << 0 << 1 << true << once;
    QTest::newRow("closed outline not closed twice") << tri << 3 << 0 << 1 << true << once;
    QTest::newRow("Z cuts the closing edge") << "M400,400;L4400,400;L4400,4400;L400,4400;Z" << 4 << 0 << 1 << false
                                             << "PU400,400;PD4400,400;PD4400,4400;PD400,4400;PD400,400;";
    QTest::newRow("Z at the start point adds no edge")
        << "M0,0;L10,0;L10,10;L0,0;Z" << 4 << 0 << 1 << false << "PU0,0;PD10,0;PD10,10;PD0,0;";
    QTest::newRow("Z closes each sub-path of a glued text")
        << "M0,0;L10,0;L10,10;ZM20,20;L30,20;L30,30;Z" << 0 << 0 << 1 << false
        << "PU0,0;PD10,0;PD10,10;PD0,0;PU20,20;PD30,20;PD30,30;PD20,20;";
    QTest::newRow("open sub-path stays open") << "M0,0;L10,0;L10,10" << 4 << 0 << 1 << false << "PU0,0;PD10,0;PD10,10;";
    QTest::newRow("repeated points written once") << "M0,0;L0,0;L10,0;L10,0" << 4 << 0 << 1 << false << "PU0,0;PD10,0;";
    QTest::newRow("negative coordinates") << "M-5,-7;L-100,3" << 4 << 0 << 1 << false << "PU-5,-7;PD-100,3;";
    QTest::newRow("unreadable command ends the text")
        << "M0,0;L10,0;X;L20,0" << 4 << 0 << 1 << false << "PU0,0;PD10,0;";
    QTest::newRow("missing number ends the text")
        << "M0,0;L10,0;L20;M5,5;L6,6" << 4 << 0 << 1 << false << "PU0,0;PD10,0;";
    QTest::newRow("lone move cuts nothing") << "M5,5" << 4 << 0 << 1 << false << "";
    QTest::newRow("empty") << "" << 4 << 0 << 1 << false << "";
}

void TstToolpathPlt::exactOutput()
{
    QFETCH(QString, text);
    QFETCH(int, tool);
    QFETCH(int, radius);
    QFETCH(int, times);
    QFETCH(bool, outline);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(plt(text, CNCToolType(tool), radius, times, outline)), expected);
}

// Every call, whatever the options, writes only "PU"/"PD" with two integers,
// each command ended by ";", ASCII, no framing.
void TstToolpathPlt::outputIsPlainHpgl()
{
    const QString text = QStringLiteral(
        "M0,0;L400,0;C800.00,400.00 600.00,0.00 800.00,200.00;L0,400;L0,0"
        "M1000,1000;L1200,1000");
    for (int tool : {0, 3, 4}) {
        for (int radius : {0, 20}) {
            const std::string out = plt(text, CNCToolType(tool), radius, 2, tool == 3, 0.6f, 0.6f);
            const Plot plot = readPlt(out);
            QVERIFY2(plot.ok, out.c_str());
            QVERIFY(plot.commands > 4);
            QVERIFY(out.find("IN;") == std::string::npos && out.find("!PG;") == std::string::npos);
            QCOMPARE(out.rfind("PU", 0), size_t(0));
        }
    }
}

// "C" lists the end point first. The flattened curve stays within a quarter
// unit (plus the rounding to integers) of the true curve.
void TstToolpathPlt::cubicsReadEndFirstAndFlattenClosely()
{
    const std::string out = plt(QStringLiteral("M0,0;C1000.00,0.00 0.00,1000.00 1000.00,1000.00"));
    const Plot plot = readPlt(out);
    QVERIFY(plot.ok);
    QCOMPARE(plot.strokes.size(), size_t(1));
    const std::vector<P>& pts = plot.strokes[0];
    QVERIFY(pts.size() > 10);
    QCOMPARE(pts.front().x, 0.0);
    QCOMPARE(pts.back().x, 1000.0);
    QCOMPARE(pts.back().y, 0.0);

    FitCurves::BezierCurve c{{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}};
    std::vector<P> truth;
    for (int i = 0; i <= 20000; ++i)
        truth.push_back(bezierAt(c, i / 20000.0));
    double worst = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        worst = std::max(worst, polyDist(pts[i], truth, false));
        if (i > 0)
            worst =
                std::max(worst, polyDist({(pts[i].x + pts[i - 1].x) / 2, (pts[i].y + pts[i - 1].y) / 2}, truth, false));
    }
    QVERIFY2(worst <= 0.25 + 0.75, qPrintable(QString::number(worst)));
    // The curve peaks at y = 750 between its controls.
    QCOMPARE(boundsOf(pts).maxY, 750.0);
}

void TstToolpathPlt::dragKnifeTipFollowsThePath_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("times");

    QTest::newRow("square r20") << "M0,0;L400,0;L400,400;L0,400;L0,0" << 20 << 1;
    QTest::newRow("triangle r20") << "M0,0;L800,0;L400,300;L0,0" << 20 << 1;
    QTest::newRow("curve and corner r40") << "M0,0;L400,0;C400.00,800.00 800.00,200.00 800.00,600.00" << 40 << 1;
    // The blade ends the first pass pointing up; the second pass must turn
    // it back before cutting on.
    QTest::newRow("square cut twice") << "M0,0;L400,0;L400,400;L0,400;L0,0" << 20 << 2;
    QTest::newRow("two figures") << "M0,0;L400,0;L400,400M1000,0;L600,0;L600,400" << 20 << 1;
}

// The blade tip, dragged behind the holder axis that the PLT text moves,
// must run along the wanted figure and reach its corners. The same check
// on the uncompensated text shows how far a dragged blade cuts off corners.
void TstToolpathPlt::dragKnifeTipFollowsThePath()
{
    QFETCH(QString, text);
    QFETCH(int, radius);
    QFETCH(int, times);

    const Plot wanted = readPlt(plt(text));
    QVERIFY(wanted.ok && !wanted.strokes.empty());
    std::vector<std::vector<P>> paths = wanted.strokes;

    auto deviation = [&](const Plot& plot, double& cornerMiss) {
        const std::vector<P> tips = simulateTip(plot, radius);
        double worst = 0;
        for (const P& t : tips) {
            double best = 1e300;
            for (const auto& path : paths)
                best = std::min(best, polyDist(t, path, false));
            worst = std::max(worst, best);
        }
        cornerMiss = 0;
        for (const auto& path : paths) {
            for (const P& corner : path)
                cornerMiss = std::max(cornerMiss, polyDist(corner, tips, false));
        }
        return worst;
    };

    const Plot compensated = readPlt(plt(text, CNCToolBlade, radius, times));
    QVERIFY(compensated.ok);
    double miss = 0;
    const double off = deviation(compensated, miss);
    QVERIFY2(off < 1.5, qPrintable(QString::number(off)));
    QVERIFY2(miss < 2.5, qPrintable(QString::number(miss)));

    const Plot naive = readPlt(plt(text, CNCToolPen, radius));
    double naiveMiss = 0;
    deviation(naive, naiveMiss);
    QVERIFY2(naiveMiss > 5.0, qPrintable(QString::number(naiveMiss)));
}

void TstToolpathPlt::overcuts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tool");
    QTest::addColumn<float>("sharp");
    QTest::addColumn<float>("closure");
    QTest::addColumn<bool>("finalCut");
    QTest::addColumn<QString>("expected");

    const QString square = QStringLiteral("M0,0;L400,0;L400,400;L0,400;L0,0");
    // 0.5 mm is 20 plotter units.
    QTest::newRow("closure runs on past the start")
        << square << 4 << 0.f << 0.5f << true << "PU0,0;PD400,0;PD400,400;PD0,400;PD0,0;PD20,0;";
    QTest::newRow("closure longer than the first edge")
        << "M0,0;L10,0;L10,10;L0,0" << 4 << 0.f << 0.6f << true << "PU0,0;PD10,0;PD10,10;PD0,0;PD10,0;PD10,10;PD7,7;";
    QTest::newRow("open path gets no closure")
        << "M0,0;L400,0;L400,400" << 4 << 0.f << 0.5f << true << "PU0,0;PD400,0;PD400,400;";
    QTest::newRow("sharp corner overcut")
        << "M0,0;L400,0;L400,400" << 4 << 0.5f << 0.f << true << "PU0,0;PD400,0;PD420,0;PD400,0;PD400,400;";
    QTest::newRow("gentle corner keeps its line")
        << "M0,0;L400,0;L800,400" << 4 << 0.5f << 0.f << true << "PU0,0;PD400,0;PD800,400;";
    QTest::newRow("fine blade overcuts too")
        << "M0,0;L400,0;L400,400" << 3 << 0.5f << 0.f << true << "PU0,0;PD400,0;PD420,0;PD400,0;PD400,400;";
    QTest::newRow("pens never overcut") << square << 0 << 0.5f << 0.5f << true
                                        << "PU0,0;PD400,0;PD400,400;PD0,400;PD0,0;";
    QTest::newRow("calibration cut has no overcut")
        << square << 3 << 0.6f << 0.6f << false << "PU0,0;PD400,0;PD400,400;PD0,400;PD0,0;";
    QTest::newRow("not a number is no overcut")
        << square << 4 << float(qQNaN()) << float(qQNaN()) << true << "PU0,0;PD400,0;PD400,400;PD0,400;PD0,0;";
}

void TstToolpathPlt::overcuts()
{
    QFETCH(QString, text);
    QFETCH(int, tool);
    QFETCH(float, sharp);
    QFETCH(float, closure);
    QFETCH(bool, finalCut);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(plt(text, CNCToolType(tool), 0, 1, false, sharp, closure, finalCut)), expected);
}

void TstToolpathPlt::projectiveCorrection()
{
    const std::vector<CNCPoint> source{{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}};
    const std::vector<CNCPoint> target{{30, 50}, {4080, 10}, {4010, 4120}, {-20, 3950}};
    // The four source corners land on the target points.
    const Plot corners = readPlt(
        plt(QStringLiteral("M0,0;L4000,0;L4000,4000;L0,4000"), CNCToolBlade, 0, 1, false, 0, 0, true, source, target));
    QVERIFY(corners.ok);
    const std::vector<P> pts = cutPoints(corners);
    QCOMPARE(pts.size(), size_t(4));
    for (size_t i = 0; i < 4; ++i) {
        QVERIFY(std::fabs(pts[i].x - target[i].x) <= 1.0);
        QVERIFY(std::fabs(pts[i].y - target[i].y) <= 1.0);
    }
    // Points along a straight line stay on a straight line.
    const Plot line = readPlt(plt(QStringLiteral("M0,1000;L500,1300;L1700,2020;L3000,2800;L4000,3400"), CNCToolBlade, 0,
                                  1, false, 0, 0, true, source, target));
    const std::vector<P> lp = cutPoints(line);
    QCOMPARE(lp.size(), size_t(5));
    for (const P& p : lp)
        QVERIFY2(segDist(p, lp.front(), lp.back()) <= 1.0,
                 qPrintable(QString::number(segDist(p, lp.front(), lp.back()))));
    // The mapping really moved the middle of the figure.
    QVERIFY(std::fabs(lp[2].x - 1700) + std::fabs(lp[2].y - 2020) > 10);
}

void TstToolpathPlt::projectiveNeedsFourGoodPoints_data()
{
    QTest::addColumn<std::vector<CNCPoint>>("source");
    QTest::addColumn<std::vector<CNCPoint>>("target");

    const std::vector<CNCPoint> good{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    const std::vector<CNCPoint> moved{{10, 10}, {1010, 10}, {1010, 1010}, {10, 1010}};
    QTest::newRow("empty lists") << std::vector<CNCPoint>{} << std::vector<CNCPoint>{};
    QTest::newRow("three points") << std::vector<CNCPoint>(good.begin(), good.begin() + 3)
                                  << std::vector<CNCPoint>(moved.begin(), moved.begin() + 3);
    QTest::newRow("source on a line") << std::vector<CNCPoint>{{0, 0}, {500, 0}, {1000, 0}, {0, 1000}} << moved;
    QTest::newRow("target points equal") << good << std::vector<CNCPoint>{{5, 5}, {5, 5}, {1000, 0}, {0, 1000}};
}

// Without four usable point pairs the path is cut as it is.
void TstToolpathPlt::projectiveNeedsFourGoodPoints()
{
    QFETCH(std::vector<CNCPoint>, source);
    QFETCH(std::vector<CNCPoint>, target);
    const std::string out =
        plt(QStringLiteral("M100,100;L900,300"), CNCToolBlade, 0, 1, false, 0, 0, true, source, target);
    QCOMPARE(QString::fromStdString(out), QStringLiteral("PU100,100;PD900,300;"));
}

void TstToolpathPlt::scanText()
{
    const std::string scan = CNCTool::getScanPLTString(739, 500, 7400, 10880);
    QCOMPARE(QString::fromStdString(scan), QStringLiteral("!MK739,500,7400,10880;"));
    // Glued in front of a cut text it stays a separate command.
    const std::string job = scan + plt(QStringLiteral("M0,0;L10,0"));
    QCOMPARE(QString::fromStdString(job).split(QLatin1Char(';'), Qt::SkipEmptyParts).size(), 3);
}

// Random and damaged texts with random options: the call returns with
// plain HP-GL (ctest's time-out catches a call that does not return).
void TstToolpathPlt::anyInputIsSafe()
{
    std::mt19937 rng(777);
    const std::string valid =
        "M0,0;L4000,0;C8000.00,4000.00 6000.00,0.00 8000.00,2000.00;L0,4000;L0,0M100,100;L200,200";
    const std::string alphabet = "MLCQZ0123456789.,;+-eE \n";
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        if (i % 3 == 0) {
            const size_t n = rng() % 60;
            for (size_t k = 0; k < n; ++k)
                text.push_back(static_cast<char>(rng() & 0xFF));
        } else if (i % 3 == 1) {
            const size_t n = rng() % 60;
            for (size_t k = 0; k < n; ++k)
                text.push_back(alphabet[rng() % alphabet.size()]);
        } else {
            text = valid.substr(0, rng() % (valid.size() + 1));
            if (!text.empty())
                text[rng() % text.size()] = alphabet[rng() % alphabet.size()];
        }
        std::vector<CNCPoint> src, dst;
        if (rng() % 2) {
            for (int k = 0; k < 4; ++k) {
                src.push_back({int(rng() % 9000) - 1000, int(rng() % 9000) - 1000});
                dst.push_back({int(rng() % 9000) - 1000, int(rng() % 9000) - 1000});
            }
        }
        const int tool = int(rng() % 5);
        const int radius = int(rng() % 3) == 0 ? int(rng()) : int(rng() % 50);
        const int times = int(rng() % 4);
        const float sharp = (rng() % 2) ? 0.6f : 1e30f;
        const std::string out = CNCTool::getPLTString(text, CNCDeviceType(rng() % 3), CNCToolType(tool), radius, times,
                                                      rng() % 2, sharp, 0.6f, src, dst, rng() % 2);
        QVERIFY2(readPlt(out).ok, text.c_str());
    }
}

// Curves spanning the whole coordinate range would need millions of points
// each: the call still returns, with a bounded, valid text (the bound on the
// text is the bound on the work).
void TstToolpathPlt::hugeCurvesStayBounded()
{
    std::string text = "M0,0;";
    for (int i = 0; i < 600; ++i)
        text += (i % 2) ? "C1e9,1e9 -1e9,1e9 1e9,-1e9;" : "C-1e9,-1e9 1e9,-1e9 -1e9,1e9;";
    const std::string out = CNCTool::getPLTString(text, CNCDeviceK9, CNCToolPen, 0, 1, false, 0.f, 0.f, {}, {}, true);
    const size_t commands = size_t(std::count(out.begin(), out.end(), ';'));
    QVERIFY(commands > 1000);
    QVERIFY(commands < 10000000);
    QCOMPARE(out.rfind("PU", 0), size_t(0));
    QCOMPARE(out.back(), ';');
    // The last curve, drawn as its chord at the latest, still ends at its end point.
    QVERIFY(out.size() > 40);
    const std::string tail = out.substr(out.rfind("PD"));
    QCOMPARE(QString::fromStdString(tail), QStringLiteral("PD1000000000,1000000000;"));
}

DORVIK_TEST_CORE_MAIN(TstToolpathPlt)
#include "tst_toolpath_plt.moc"
