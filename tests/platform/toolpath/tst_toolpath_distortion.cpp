// CNCTool::distortionPath: identity, the nine styles, continuity.
#include "TestSupport.h"

#include "CNCTool.h"
#include "PathText.h"
#include "ToolpathTestUtil.h"
#include "Warp.h"

#include <random>

using namespace tptest;

namespace {

// A frame 200 x 100 with a straight top, a quadratic side and a cubic
// bottom, plus a small square inside.
const char* const kFigure =
    "M0,0;L200,0;Q240,50 200,100;C150,120 50,80 0,100;L0,0;Z;"
    "M80,40;L120,40;L120,60;L80,60;Z;";

std::vector<P> samplePiece(const toolpath::Warp& warp, toolpath::Vec2 start, const toolpath::PathPiece& piece)
{
    std::vector<P> pts;
    for (int i = 0; i <= 400; ++i) {
        const double t = i / 400.0, s = 1 - t;
        toolpath::Vec2 p;
        if (piece.kind == toolpath::PathPiece::Line)
            p = start * s + piece.end * t;
        else if (piece.kind == toolpath::PathPiece::Quadratic)
            p = start * (s * s) + piece.c1 * (2 * s * t) + piece.end * (t * t);
        else
            p = start * (s * s * s) + piece.c1 * (3 * s * s * t) + piece.c2 * (3 * s * t * t) + piece.end * (t * t * t);
        const toolpath::Vec2 q = warp.map(p);
        pts.push_back({q.x, q.y});
    }
    return pts;
}

// Largest distance from a point of `a` to the polyline through `b`.
double directedGap(const std::vector<P>& a, const std::vector<P>& b)
{
    double worst = 0;
    for (const P& p : a)
        worst = std::max(worst, polyDist(p, b, false));
    return worst;
}

std::vector<P> allSamples(const CNCContourList& list)
{
    std::vector<P> pts;
    for (const CNCContour& c : list) {
        const std::vector<P> s = sampleChain(c, 16);
        pts.insert(pts.end(), s.begin(), s.end());
    }
    return pts;
}

}  // namespace

class TstToolpathDistortion : public QObject {
    Q_OBJECT

private slots:
    void valueZeroIsTheInput_data();
    void valueZeroIsTheInput();
    void everyStyleFollowsItsWarp_data();
    void everyStyleFollowsItsWarp();
    void stylesBendTheWayTheirNamesSay_data();
    void stylesBendTheWayTheirNamesSay();
    void pointsMoveContinuouslyWithTheValue();
    void jointBoxOfAllTexts();
    void anyInputIsSafe();
};

void TstToolpathDistortion::valueZeroIsTheInput_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("style");
    for (int style = 0; style < 9; ++style)
        QTest::newRow(qPrintable(QStringLiteral("value 0 style %1").arg(style))) << 0.f << style;
    QTest::newRow("unknown style 9") << 50.f << 9;
    QTest::newRow("negative style") << 50.f << -1;
    QTest::newRow("negative value") << -20.f << 2;
    QTest::newRow("not a number") << float(qQNaN()) << 4;
}

void TstToolpathDistortion::valueZeroIsTheInput()
{
    QFETCH(float, value);
    QFETCH(int, style);
    const auto result = CNCTool::distortionPath({kFigure, ""}, value, style);
    QCOMPARE(result.size(), size_t(2));
    QVERIFY(result[1].empty());
    QCOMPARE(result[0].size(), size_t(2));
    const CNCContour& frame = result[0][0];
    QCOMPARE(frame.size(), size_t(4));
    auto near = [](FitCurves::Point a, double x, double y) {
        return std::fabs(a.x - x) < 0.01 && std::fabs(a.y - y) < 0.01;
    };
    // The line as a straight cubic, the quadratic raised, the cubic as it is.
    QVERIFY(near(frame[0].p0, 0, 0) && near(frame[0].c1, 200.0 / 3, 0) && near(frame[0].c2, 400.0 / 3, 0)
            && near(frame[0].p3, 200, 0));
    QVERIFY(near(frame[1].c1, 200 + 80.0 / 3, 100.0 / 3) && near(frame[1].c2, 200 + 80.0 / 3, 200.0 / 3)
            && near(frame[1].p3, 200, 100));
    QVERIFY(near(frame[2].c1, 150, 120) && near(frame[2].c2, 50, 80) && near(frame[2].p3, 0, 100));
    QVERIFY(near(frame[3].p3, 0, 0));
    // "Z" adds no closing piece: the square keeps its four sides only.
    QCOMPARE(result[0][1].size(), size_t(3));
}

void TstToolpathDistortion::everyStyleFollowsItsWarp_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<float>("value");
    for (int style = 0; style < 9; ++style) {
        for (float value : {1.f, 50.f, 100.f})
            QTest::newRow(qPrintable(QStringLiteral("style %1 value %2").arg(style).arg(value))) << style << value;
    }
}

// The fitted curves lie on the warped input (within 0.1 unit for a 240 x
// 120 figure) and stay connected from piece to piece.
void TstToolpathDistortion::everyStyleFollowsItsWarp()
{
    QFETCH(int, style);
    QFETCH(float, value);
    const auto result = CNCTool::distortionPath({kFigure}, value, style);
    QCOMPARE(result.size(), size_t(1));
    QCOMPARE(result[0].size(), size_t(2));

    const toolpath::ReadResult read = toolpath::readPathText(kFigure, toolpath::CubicOrder::ControlsFirst);
    toolpath::Box box;
    toolpath::addToBox(read.subPaths, box);
    const toolpath::Warp warp(box, value, style);
    QVERIFY(!warp.isIdentity());

    for (size_t k = 0; k < 2; ++k) {
        const CNCContour& chain = result[0][k];
        QVERIFY(chainGap(chain, false) < 1e-9);
        std::vector<P> truth;
        toolpath::Vec2 current = read.subPaths[k].start;
        for (const toolpath::PathPiece& piece : read.subPaths[k].pieces) {
            const std::vector<P> s = samplePiece(warp, current, piece);
            truth.insert(truth.end(), s.begin(), s.end());
            current = piece.end;
        }
        const std::vector<P> got = sampleChain(chain, 24);
        const double off = directedGap(got, truth);
        QVERIFY2(off < 0.1, qPrintable(QString::number(off)));
        QVERIFY(directedGap(truth, got) < 0.6);
        const toolpath::Vec2 start = warp.map(read.subPaths[k].start);
        QVERIFY(dist({chain.front().p0.x, chain.front().p0.y}, {start.x, start.y}) < 1e-6);
    }
}

void TstToolpathDistortion::stylesBendTheWayTheirNamesSay_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("px");
    QTest::addColumn<double>("py");
    QTest::addColumn<int>("dxSign");
    QTest::addColumn<int>("dySign");

    // The figure's box is 0..200 x 0..100 (y down); a probe point, and the
    // way it must move at full strength (-1, 0 or +1 per axis).
    QTest::newRow("arch up lifts the middle") << 0 << 100.0 << 50.0 << 0 << -1;
    QTest::newRow("arch up keeps the ends") << 0 << 0.0 << 50.0 << 0 << 0;
    QTest::newRow("arch down lowers the middle") << 1 << 100.0 << 50.0 << 0 << 1;
    QTest::newRow("bulge raises the top middle") << 2 << 100.0 << 0.0 << 0 << -1;
    QTest::newRow("bulge lowers the bottom middle") << 2 << 100.0 << 100.0 << 0 << 1;
    QTest::newRow("pinch lowers the top middle") << 3 << 100.0 << 0.0 << 0 << 1;
    QTest::newRow("wave up on the left") << 4 << 50.0 << 50.0 << 0 << 1;
    QTest::newRow("wave down on the right") << 4 << 150.0 << 50.0 << 0 << -1;
    QTest::newRow("flag still at the pole") << 5 << 0.0 << 50.0 << 0 << 0;
    QTest::newRow("rise lifts the right") << 6 << 200.0 << 50.0 << 0 << -1;
    QTest::newRow("rise keeps the left") << 6 << 0.0 << 50.0 << 0 << 0;
    QTest::newRow("fish-eye pushes out from the middle") << 7 << 60.0 << 30.0 << -1 << -1;
    QTest::newRow("fish-eye keeps the corners") << 7 << 0.0 << 0.0 << 0 << 0;
    QTest::newRow("perspective narrows the top") << 8 << 0.0 << 0.0 << 1 << 0;
    QTest::newRow("perspective keeps the bottom") << 8 << 0.0 << 100.0 << 0 << 0;
}

void TstToolpathDistortion::stylesBendTheWayTheirNamesSay()
{
    QFETCH(int, style);
    QFETCH(double, px);
    QFETCH(double, py);
    QFETCH(int, dxSign);
    QFETCH(int, dySign);
    // The box text sets the frame; the probe is a tiny line starting at the point.
    const std::string probe = QStringLiteral("M%1,%2;L%3,%2;Z;").arg(px).arg(py).arg(px + 0.001).toStdString();
    const auto result = CNCTool::distortionPath({"M0,0;L200,0;L200,100;L0,100;Z;", probe}, 100.f, style);
    QCOMPARE(result.size(), size_t(2));
    QCOMPARE(result[1].size(), size_t(1));
    const FitCurves::Point moved = result[1][0].front().p0;
    auto sign = [](double d) { return d > 0.5 ? 1 : (d < -0.5 ? -1 : 0); };
    QCOMPARE(sign(moved.x - px), dxSign);
    QCOMPARE(sign(moved.y - py), dySign);
}

// Stepping the value by one moves every point a little: no jumps anywhere
// between 1 and 100, for every style.
void TstToolpathDistortion::pointsMoveContinuouslyWithTheValue()
{
    for (int style = 0; style < 9; ++style) {
        std::vector<P> previous = allSamples(CNCTool::distortionPath({kFigure}, 1.f, style)[0]);
        for (int value = 2; value <= 100; value += 1) {
            const auto result = CNCTool::distortionPath({kFigure}, float(value), style);
            const std::vector<P> now = allSamples(result[0]);
            const double step = std::max(directedGap(now, previous), directedGap(previous, now));
            QVERIFY2(step < 3.0,
                     qPrintable(QStringLiteral("style %1 value %2 step %3").arg(style).arg(value).arg(step)));
            previous = now;
        }
    }
}

// The warp spans the box of all texts together: a figure on the left half
// bends differently alone than beside a second figure.
void TstToolpathDistortion::jointBoxOfAllTexts()
{
    const char* left = "M0,0;L100,0;L100,50;L0,50;Z;";
    const char* right = "M100,0;L200,0;L200,50;L100,50;Z;";
    const auto alone = CNCTool::distortionPath({left}, 100.f, 0);
    const auto joint = CNCTool::distortionPath({left, right}, 100.f, 0);
    QCOMPARE(joint.size(), size_t(2));
    // Alone, the left figure's corner (100, 0) is an end of the arch; in the
    // pair it is the arch's top. The arch moves points up and down only.
    auto topAtX100 = [](const CNCContour& chain) {
        double y = 1e300;
        for (const auto& c : chain) {
            if (std::fabs(c.p3.x - 100) < 1e-6)
                y = std::min(y, c.p3.y);
        }
        return y;
    };
    QVERIFY(std::fabs(topAtX100(alone[0][0])) < 1e-6);
    const double jointY = topAtX100(joint[0][0]);
    QVERIFY(jointY < -20);
    // Both halves still meet there.
    QVERIFY(dist({100, jointY}, {joint[1][0][0].p0.x, joint[1][0][0].p0.y}) < 1e-6);
}

// Random and damaged texts: every call returns (ctest's time-out catches
// one that does not) with closed chains.
void TstToolpathDistortion::anyInputIsSafe()
{
    std::mt19937 rng(4242);
    const std::string valid = kFigure;
    const std::string alphabet = "MLCQZ0123456789.,;-e ";
    for (int i = 0; i < 1500; ++i) {
        std::vector<std::string> texts;
        for (int t = 0; t < 2; ++t) {
            std::string text;
            if ((i + t) % 2) {
                const size_t n = rng() % 80;
                for (size_t k = 0; k < n; ++k)
                    text.push_back(alphabet[rng() % alphabet.size()]);
            } else {
                text = valid.substr(0, rng() % (valid.size() + 1));
                if (!text.empty())
                    text[rng() % text.size()] = static_cast<char>(rng() & 0xFF);
            }
            texts.push_back(text);
        }
        const float values[] = {0.f, 1.f, 50.f, 100.f, 1e9f, -5.f, std::numeric_limits<float>::infinity()};
        const auto result = CNCTool::distortionPath(texts, values[rng() % 7], int(rng() % 13) - 2);
        QCOMPARE(result.size(), size_t(2));
        for (const CNCContourList& list : result) {
            for (const CNCContour& c : list)
                QVERIFY(chainGap(c, false) < 1e-6);
        }
    }
}

DORVIK_TEST_CORE_MAIN(TstToolpathDistortion)
#include "tst_toolpath_distortion.moc"
