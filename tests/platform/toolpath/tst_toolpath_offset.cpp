// CNCTool::pathOffset: squares, circles, rings, erased shapes, lines.
#include "TestSupport.h"

#include "CNCTool.h"
#include "ToolpathTestUtil.h"

#include <random>

using namespace tptest;

namespace {

const char* const kSquare = "M0,0;L100,0;L100,100;L0,100;L0,0;Z;";
const char* const kRing = "M0,0;L100,0;L100,100;L0,100;L0,0;Z;M40,40;L60,40;L60,60;L40,60;L40,40;Z;";
// Circle of radius 50 about (50, 50) from four cubics, as a painter path writes it.
const char* const kCircle =
    "M100,50;C100,77.6142 77.6142,100 50,100;C22.3858,100 0,77.6142 0,50;"
    "C0,22.3858 22.3858,0 50,0;C77.6142,0 100,22.3858 100,50;Z;";

std::vector<P> squareOutline(double a, double b)
{
    return {{a, a}, {b, a}, {b, b}, {a, b}};
}

void verifyClosedChains(const CNCContourList& contours)
{
    for (const CNCContour& c : contours) {
        QVERIFY(!c.empty());
        QVERIFY2(chainGap(c, true) < 1e-9, qPrintable(QString::number(chainGap(c, true))));
    }
}

// Signed distance from the square [0,100]² outline: negative inside.
double squareSignedDistance(P p)
{
    const double dx = std::max(std::fabs(p.x - 50) - 50, 0.0), dy = std::max(std::fabs(p.y - 50) - 50, 0.0);
    const double outside = std::hypot(dx, dy);
    if (outside > 0)
        return outside;
    return -std::min({p.x, 100 - p.x, p.y, 100 - p.y});
}

}  // namespace

class TstToolpathOffset : public QObject {
    Q_OBJECT

private slots:
    void squares_data();
    void squares();
    void roundCornersHaveTheDistanceAsRadius();
    void mitredCornersStaySharpAndStraight();
    void circleGrowsAndShrinks_data();
    void circleGrowsAndShrinks();
    void ringOffsetsBothContours();
    void erasedShapeGivesNoContour();
    void oneResultPerText();
    void lineGrowsIntoABand();
    void glyphSizedOutlineWithCurves();
    void anyInputIsSafe();
};

void TstToolpathOffset::squares_data()
{
    QTest::addColumn<float>("distance");
    QTest::addColumn<bool>("round");
    QTest::addColumn<double>("size");

    QTest::newRow("+10 round") << 10.f << true << 120.0;
    QTest::newRow("+10 mitred") << 10.f << false << 120.0;
    QTest::newRow("-10 round") << -10.f << true << 80.0;
    QTest::newRow("-10 mitred") << -10.f << false << 80.0;
    QTest::newRow("+2.835 round (1 mm)") << 2.835f << true << 105.67;
    QTest::newRow("0 keeps the square") << 0.f << true << 100.0;
}

void TstToolpathOffset::squares()
{
    QFETCH(float, distance);
    QFETCH(bool, round);
    QFETCH(double, size);
    const auto result = CNCTool::pathOffset({kSquare}, distance, round, false);
    QCOMPARE(result.size(), size_t(1));
    QCOMPARE(result[0].size(), size_t(1));
    verifyClosedChains(result[0]);
    const Bounds b = boundsOf(sampleChain(result[0][0]));
    QVERIFY2(std::fabs(b.width() - size) <= 0.5, qPrintable(QString::number(b.width())));
    QVERIFY2(std::fabs(b.height() - size) <= 0.5, qPrintable(QString::number(b.height())));
    QVERIFY(std::fabs(b.minX - (50 - size / 2)) <= 0.25);
}

// With round joins the outline keeps the distance everywhere: along the
// sides and round the corners (radius 10 about the old corner).
void TstToolpathOffset::roundCornersHaveTheDistanceAsRadius()
{
    const auto result = CNCTool::pathOffset({kSquare}, 10.f, true, false);
    QCOMPARE(result[0].size(), size_t(1));
    int nearCorner = 0;
    for (const P& p : sampleChain(result[0][0])) {
        QVERIFY2(std::fabs(squareSignedDistance(p) - 10) < 0.1, qPrintable(QString("%1,%2").arg(p.x).arg(p.y)));
        if (p.x > 100.5 && p.y > 100.5) {
            ++nearCorner;
            QVERIFY(std::fabs(dist(p, {100, 100}) - 10) < 0.1);
        }
    }
    QVERIFY(nearCorner > 3);
    const auto inward = CNCTool::pathOffset({kSquare}, -10.f, true, false);
    for (const P& p : sampleChain(inward[0][0]))
        QVERIFY(std::fabs(squareSignedDistance(p) + 10) < 0.1);
}

// Mitred joins keep the corner points; the straight sides come back as
// straight cubics (controls on the chord).
void TstToolpathOffset::mitredCornersStaySharpAndStraight()
{
    const auto result = CNCTool::pathOffset({kSquare}, 10.f, false, false);
    QCOMPARE(result[0].size(), size_t(1));
    const CNCContour& c = result[0][0];
    const std::vector<P> expected = squareOutline(-10, 110);
    for (const P& corner : expected) {
        bool found = false;
        for (const auto& curve : c)
            found = found || dist({curve.p0.x, curve.p0.y}, corner) < 0.01;
        QVERIFY(found);
    }
    for (const auto& curve : c) {
        const P a{curve.p0.x, curve.p0.y}, b{curve.p3.x, curve.p3.y};
        QVERIFY(segDist({curve.c1.x, curve.c1.y}, a, b) < 1e-6);
        QVERIFY(segDist({curve.c2.x, curve.c2.y}, a, b) < 1e-6);
    }
}

void TstToolpathOffset::circleGrowsAndShrinks_data()
{
    QTest::addColumn<float>("distance");
    QTest::addColumn<bool>("round");
    QTest::newRow("+5 round") << 5.f << true;
    QTest::newRow("+5 mitred") << 5.f << false;
    QTest::newRow("-20 round") << -20.f << true;
}

// A circle stays a circle of radius 50 + distance, and is drawn with a
// handful of smooth cubics rather than many small pieces.
void TstToolpathOffset::circleGrowsAndShrinks()
{
    QFETCH(float, distance);
    QFETCH(bool, round);
    const auto result = CNCTool::pathOffset({kCircle}, distance, round, false);
    QCOMPARE(result[0].size(), size_t(1));
    verifyClosedChains(result[0]);
    const CNCContour& c = result[0][0];
    for (const P& p : sampleChain(c))
        QVERIFY2(std::fabs(dist(p, {50, 50}) - (50 + distance)) < 0.15, qPrintable(QString::number(dist(p, {50, 50}))));
    QVERIFY2(c.size() <= 24, qPrintable(QString::number(c.size())));
}

void TstToolpathOffset::ringOffsetsBothContours()
{
    const auto grown = CNCTool::pathOffset({kRing}, 5.f, false, false);
    QCOMPARE(grown[0].size(), size_t(2));
    verifyClosedChains(grown[0]);
    std::vector<double> sizes;
    for (const CNCContour& c : grown[0])
        sizes.push_back(boundsOf(sampleChain(c)).width());
    std::sort(sizes.begin(), sizes.end());
    QVERIFY(std::fabs(sizes[0] - 10) <= 0.5);   // the hole shrinks
    QVERIFY(std::fabs(sizes[1] - 110) <= 0.5);  // the outside grows

    const auto outer = CNCTool::pathOffset({kRing}, 5.f, false, true);
    QCOMPARE(outer[0].size(), size_t(1));
    QVERIFY(std::fabs(boundsOf(sampleChain(outer[0][0])).width() - 110) <= 0.5);

    // Growing by more than half the hole closes it.
    const auto closed = CNCTool::pathOffset({kRing}, 12.f, true, false);
    QCOMPARE(closed[0].size(), size_t(1));
}

void TstToolpathOffset::erasedShapeGivesNoContour()
{
    const auto result = CNCTool::pathOffset({kSquare, kCircle}, -60.f, true, false);
    QCOMPARE(result.size(), size_t(2));
    QVERIFY(result[0].empty());
    QVERIFY(result[1].empty());
}

void TstToolpathOffset::oneResultPerText()
{
    const auto result = CNCTool::pathOffset({"", kSquare, "garbage", kRing}, 1.f, true, false);
    QCOMPARE(result.size(), size_t(4));
    QVERIFY(result[0].empty());
    QCOMPARE(result[1].size(), size_t(1));
    QVERIFY(result[2].empty());
    QCOMPARE(result[3].size(), size_t(2));
    QVERIFY(CNCTool::pathOffset({}, 1.f, true, false).empty());
}

// A sub-path without area (a line, closed by "Z") grows into a band round it.
void TstToolpathOffset::lineGrowsIntoABand()
{
    const auto round = CNCTool::pathOffset({"M0,0;L100,0;Z;"}, 5.f, true, false);
    QCOMPARE(round[0].size(), size_t(1));
    verifyClosedChains(round[0]);
    for (const P& p : sampleChain(round[0][0]))
        QVERIFY(std::fabs(segDist(p, {0, 0}, {100, 0}) - 5) < 0.1);
    const Bounds b = boundsOf(sampleChain(round[0][0]));
    QVERIFY(std::fabs(b.width() - 110) <= 0.5 && std::fabs(b.height() - 10) <= 0.5);
    // Shrinking a line leaves nothing.
    QVERIFY(CNCTool::pathOffset({"M0,0;L100,0;Z;"}, -5.f, true, false)[0].empty());
}

// Small outlines with curves and exponents, as the writer gives them for a
// glyph in mat units, offset by one millimetre.
void TstToolpathOffset::glyphSizedOutlineWithCurves()
{
    const char* text = "M1.5e-05,0;L10,0;C15,0 20,5 20,10;L20,20;L0,20;Z;";
    const auto result = CNCTool::pathOffset({text}, 2.835f, true, false);
    QCOMPARE(result[0].size(), size_t(1));
    verifyClosedChains(result[0]);
    const Bounds b = boundsOf(sampleChain(result[0][0]));
    QVERIFY(std::fabs(b.minX + 2.835) < 0.05 && std::fabs(b.maxX - 22.835) < 0.05);
    QVERIFY(std::fabs(b.minY + 2.835) < 0.05 && std::fabs(b.maxY - 22.835) < 0.05);
}

// Random and damaged texts: every call returns (ctest's time-out catches
// one that does not) with closed chains.
void TstToolpathOffset::anyInputIsSafe()
{
    std::mt19937 rng(99);
    const std::string valid = kRing;
    const std::string alphabet = "MLCZ0123456789.,;-e ";
    for (int i = 0; i < 1500; ++i) {
        std::string text;
        if (i % 2) {
            const size_t n = rng() % 80;
            for (size_t k = 0; k < n; ++k)
                text.push_back(alphabet[rng() % alphabet.size()]);
        } else {
            text = valid.substr(0, rng() % (valid.size() + 1));
            if (!text.empty())
                text[rng() % text.size()] = static_cast<char>(rng() & 0xFF);
        }
        const float distances[] = {0.f, 3.f, -3.f, 1e6f, -1e6f, std::numeric_limits<float>::quiet_NaN()};
        const auto result = CNCTool::pathOffset({text}, distances[rng() % 6], rng() % 2, rng() % 2);
        QCOMPARE(result.size(), size_t(1));
        verifyClosedChains(result[0]);
    }
}

DORVIK_TEST_CORE_MAIN(TstToolpathOffset)
#include "tst_toolpath_offset.moc"
