// From a patch's pixels to path data: staircase removal and chord penalties,
// smoothing and splice points, compound paths with holes and pieces, and the
// number and point text.
#include "TestSupport.h"

#include "PictureArt.h"
#include "hueloom/clusters.h"
#include "hueloom/color_clusters/container.h"
#include "hueloom/path/compound.h"
#include "hueloom/path/simplify.h"
#include "hueloom/path/smooth.h"
#include "hueloom/path/spline.h"

#include <QPointF>
#include <QtTest>

#include <cmath>

using hueloom::path::compound::CompoundPath;
using hueloom::path::compound::TraceSettings;
using hueloom::path::paths::PathF64;
using hueloom::path::paths::PathI32;
using hueloom::path::paths::TraceMode;
using hueloom::path::simplify::PathSimplify;
using hueloom::path::smooth::SubdivideSmooth;
using hueloom::path::spline::Spline;
using hueloom::point::NumberFormat;
using pictureart::binary;

using Points = QList<QPoint>;
using RealPoints = QList<QPointF>;
using Outlines = QList<Points>;
Q_DECLARE_METATYPE(Outlines)

namespace {

constexpr double kPi = 3.141592653589793;

PathI32 pathOf(const Points& points)
{
    PathI32 path;
    for (const QPoint& p : points)
        path.add({p.x(), p.y()});
    return path;
}

Points pointsOf(const PathI32& path)
{
    Points out;
    for (const auto& p : path.path)
        out.append(QPoint(p.x, p.y));
    return out;
}

RealPoints realPointsOf(const std::vector<hueloom::point::PointF64>& points)
{
    RealPoints out;
    for (const auto& p : points)
        out.append(QPointF(p.x, p.y));
    return out;
}

Outlines integerOutlines(const CompoundPath& compound)
{
    Outlines out;
    for (const auto& element : compound.paths)
        out.append(pointsOf(std::get<PathI32>(element)));
    return out;
}

TraceSettings settings(TraceMode mode)
{
    TraceSettings s;
    s.mode = mode;
    s.corner_threshold = 60.0 / 180.0 * kPi;
    s.splice_threshold = 45.0 / 180.0 * kPi;
    return s;
}

const Points kSquare10{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};

}  // namespace

class TestHueloomOutlines : public QObject {
    Q_OBJECT

private slots:
    void simplification_data()
    {
        QTest::addColumn<Points>("input");
        QTest::addColumn<bool>("clockwise");
        QTest::addColumn<Points>("withoutSteps");
        QTest::addColumn<Points>("kept");
        // No chord of a unit square reaches the penalty 1: the start twice.
        QTest::newRow("single pixel") << Points{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}} << true
                                      << Points{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}} << Points{{0, 0}, {0, 0}};
        QTest::newRow("2 x 2 keeps its corners")
            << Points{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}} << true << Points{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}
            << Points{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}};
        const Points stairs{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}};
        QTest::newRow("staircase clockwise: inward corners go")
            << stairs << true << Points{{0, 0}, {1, 0}, {2, 1}, {3, 2}, {3, 3}} << Points{{0, 0}, {3, 3}};
        QTest::newRow("staircase anticlockwise: the other corners go")
            << stairs << false << Points{{0, 0}, {1, 1}, {2, 2}, {3, 3}} << Points{{0, 0}, {3, 3}};
        QTest::newRow("straight unit step dropped either way")
            << Points{{0, 0}, {1, 0}, {2, 0}} << false << Points{{0, 0}, {2, 0}} << Points{{0, 0}};
        QTest::newRow("one point") << Points{{4, 4}} << true << Points{{4, 4}} << Points{{4, 4}, {4, 4}};
        QTest::newRow("two points") << Points{{0, 0}, {5, 5}} << true << Points{{0, 0}, {5, 5}} << Points{{0, 0}};
        QTest::newRow("empty") << Points{} << true << Points{} << Points{};
    }
    void simplification()
    {
        QFETCH(Points, input);
        QFETCH(bool, clockwise);
        QFETCH(Points, withoutSteps);
        QFETCH(Points, kept);
        const PathI32 stepped = PathSimplify::remove_staircase(pathOf(input), clockwise);
        QCOMPARE(pointsOf(stepped), withoutSteps);
        QCOMPARE(pointsOf(PathSimplify::limit_penalties(stepped)), kept);
    }

    // A square whose corners are all flagged is left as it is.
    void smoothingKeepsCorners()
    {
        const auto smoothed = PathI32::smooth(pathOf(kSquare10), kPi / 3, 8.0, 4.0, 10);
        QVERIFY(smoothed.ok());
        QCOMPARE(realPointsOf(smoothed.value().path), (RealPoints{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
        const auto corners = SubdivideSmooth::find_corners(pathOf(kSquare10), kPi / 3);
        QCOMPARE(corners, (std::vector<bool>{true, true, true, true}));
        QCOMPARE(SubdivideSmooth::find_corners(pathOf(kSquare10), 2.0), (std::vector<bool>(4, false)));
    }

    // Without corners each edge gets its midpoint pushed outward by 1/8 of
    // the distance to the midpoint of the outer neighbours (10 / 8 = 1.25).
    void smoothingRoundsOff()
    {
        PathF64 square;
        for (const QPoint& p : kSquare10)
            square.add({double(p.x()), double(p.y())});
        const auto pass = SubdivideSmooth::subdivide_keep_corners(square, std::vector<bool>(4, false), 8.0, 4.0);
        QCOMPARE(
            realPointsOf(pass.path.path),
            (RealPoints{{0, 0}, {5, -1.25}, {10, 0}, {11.25, 5}, {10, 10}, {5, 11.25}, {0, 10}, {-1.25, 5}, {0, 0}}));
        QVERIFY(!pass.can_stop);
        QCOMPARE(pass.corners, (std::vector<bool>(8, false)));
        // Repeated passes go on until the halves are short enough.
        const auto smoothed = PathI32::smooth(pathOf(kSquare10), 2.0, 8.0, 4.0, 10);
        QVERIFY(smoothed.ok());
        QVERIFY(smoothed.value().len() > 9);
        QCOMPARE(realPointsOf({smoothed.value().path.back()}), RealPoints{QPointF(0, 0)});
    }

    void smoothingLimits()
    {
        // A segment length longer than the outline: one pass, nothing added.
        const auto unchanged = PathI32::smooth(pathOf(kSquare10), 2.0, 8.0, 100.0, 10);
        QVERIFY(unchanged.ok());
        QCOMPARE(realPointsOf(unchanged.value().path), (RealPoints{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
        const auto refused = PathI32::smooth(pathOf(kSquare10), 2.0, 8.0, 4.0, 0);
        QVERIFY(!refused.ok());
        QCOMPARE(QString::fromStdString(refused.error()), QStringLiteral("assertion failed: max_iterations > 0"));
        // A segment length of 0 would double the points on every pass until
        // memory runs out: refused once the outline grows too large.
        const auto runaway = PathI32::smooth(pathOf(kSquare10), 2.0, 8.0, 0.0, 1000);
        QVERIFY(!runaway.ok());
    }

    void splices_data()
    {
        QTest::addColumn<double>("threshold");
        QTest::addColumn<int>("curves");
        // Turns of 90° reach 45° at every corner.
        QTest::newRow("cut at every corner") << kPi / 4 << 4;
        // Above 2π nothing is cut: point 0 and point n div 2.
        QTest::newRow("threshold above 2 pi: two curves") << 7.0 << 2;
    }
    void splices()
    {
        QFETCH(double, threshold);
        QFETCH(int, curves);
        PathF64 square;
        for (const QPoint& p : kSquare10)
            square.add({double(p.x()), double(p.y())});
        const Spline spline = Spline::from_path_f64(square, threshold);
        QCOMPARE(int(spline.len()), 1 + 3 * curves);
        QCOMPARE(realPointsOf({spline.points.front()}), RealPoints{QPointF(0, 0)});
        QCOMPARE(realPointsOf({spline.points.back()}), RealPoints{QPointF(0, 0)});
        if (curves == 2)
            QCOMPARE(realPointsOf({spline.points[3]}), RealPoints{QPointF(10, 10)});
        const auto text = spline.to_svg_string(true, {0, 0}, std::nullopt);
        QVERIFY(text.ok());
        QVERIFY(QString::fromStdString(text.value()).startsWith("M0 0 C"));
        QCOMPARE(QString::fromStdString(text.value()).count('C'), curves);
        QVERIFY(QString::fromStdString(text.value()).endsWith("Z "));
    }

    void shortSplines()
    {
        PathF64 two;
        two.add({3, 3});
        two.add({3, 3});
        const Spline point = Spline::from_path_f64(two, 1.0);
        QCOMPARE(realPointsOf(point.points), RealPoints{QPointF(0, 0)});
        QCOMPARE(point.to_svg_string(true, {0, 0}, std::nullopt).value(), std::string());
        PathF64 three = two;
        three.path[1] = {5, 1};
        three.add({3, 3});
        QCOMPARE(realPointsOf(Spline::from_path_f64(three, 1.0).points), (RealPoints{{3, 3}, {5, 1}, {5, 1}, {5, 1}}));
        // A spline of a wrong length is refused, not written.
        const Spline broken{{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}};
        const auto refused = broken.to_svg_string(true, {0, 0}, std::nullopt);
        QVERIFY(!refused.ok());
        QCOMPARE(QString::fromStdString(refused.error()), QStringLiteral("Invalid spline! Length must be 1+3n."));
        // The fitter is handed the piece; its ends are the piece's ends.
        const auto fitted = SubdivideSmooth::fit_points_with_bezier({{0, 0}, {1, 2}, {3, 3}, {6, 3}});
        QCOMPARE(realPointsOf({fitted[0], fitted[3]}), (RealPoints{{0, 0}, {6, 3}}));
        QCOMPARE(realPointsOf({SubdivideSmooth::fit_points_with_bezier({{1, 1}})[0]}), RealPoints{QPointF(0, 0)});
    }

    void binaryCompound_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<Outlines>("outlines");  // of the first patch, in mode None
        QStringList pixel;
        for (int y = 0; y < 9; ++y)
            pixel.append(y == 7 ? QStringLiteral(".....#..") : QStringLiteral("........"));
        QTest::newRow("single pixel") << pixel << Outlines{{{5, 7}, {6, 7}, {6, 8}, {5, 8}, {5, 7}}};
        QTest::newRow("ring: outline and hole the other way round")
            << QStringList{"###", "#.#", "###"}
            << Outlines{{{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}}};
        QTest::newRow("clear region reaching the edge is no hole")
            << QStringList{"####", "#...", "####"}
            << Outlines{{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 2}, {4, 2}, {4, 3}, {0, 3}, {0, 0}}};
        // The hole runs along its outer edge only; the island is a patch of
        // its own.
        QTest::newRow("island inside a hole")
            << QStringList{"#####", "#...#", "#.#.#", "#...#", "#####"}
            << Outlines{{{0, 0}, {5, 0}, {5, 5}, {0, 5}, {0, 0}}, {{1, 1}, {1, 4}, {4, 4}, {4, 1}, {1, 1}}};
    }
    void binaryCompound()
    {
        QFETCH(QStringList, rows);
        QFETCH(Outlines, outlines);
        const auto patches = binary(rows).to_clusters();
        QVERIFY(patches.ok());
        const auto compound = patches.value().clusters[0].to_compound_path(settings(TraceMode::None));
        QVERIFY(compound.ok());
        QCOMPARE(integerOutlines(compound.value()), outlines);
    }

    void islandIsItsOwnPatch()
    {
        const auto patches = binary({"#####", "#...#", "#.#.#", "#...#", "#####"}).to_clusters();
        QVERIFY(patches.ok());
        QCOMPARE(patches.value().size(), std::size_t(2));
        const auto island = patches.value().clusters[1].to_compound_path(settings(TraceMode::None));
        QCOMPARE(integerOutlines(island.value()), (Outlines{{{2, 2}, {3, 2}, {3, 3}, {2, 3}, {2, 2}}}));
    }

    // A colour cluster whose pixels touch only at a corner is two pieces:
    // two outer outlines in one compound path.
    void colourClusterPieces()
    {
        hueloom::color_clusters::container::Clusters result;
        result.width = 3;
        result.height = 2;
        hueloom::color_clusters::cluster::Cluster cluster;
        cluster.add_pixel(0, 0, 0, {});
        cluster.add_pixel(4, 1, 1, {});
        result.clusters = {hueloom::color_clusters::cluster::Cluster{}, cluster};
        const hueloom::color_clusters::container::ClustersView view(result);
        const auto compound = view.get_cluster(1).value()->to_compound_path(view, false, settings(TraceMode::None));
        QVERIFY(compound.ok());
        QCOMPARE(integerOutlines(compound.value()),
                 (Outlines{{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, {{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}}}));
        QVERIFY(!view.get_cluster(2).ok());
    }

    // Path data relative to the outline's first point; the returned point
    // carries the position.
    void compoundText()
    {
        const auto patches = binary({"......", "..###.", "..#.#.", "..###."}).to_clusters();
        const auto compound = patches.value().clusters[0].to_compound_path(settings(TraceMode::None));
        const auto text = compound.value().to_svg_string(true, {0, 0}, 3);
        QVERIFY(text.ok());
        QCOMPARE(QString::fromStdString(text.value().first),
                 QStringLiteral("M0,0 L3,0 L3,3 L0,3 Z M1,1 L1,2 L2,2 L2,1 Z "));
        QCOMPARE(QPointF(text.value().second.x, text.value().second.y), QPointF(2, 1));
        const auto empty = CompoundPath{}.to_svg_string(true, {1.5, 2}, std::nullopt);
        QCOMPARE(empty.value().first, std::string());
        QCOMPARE(QPointF(empty.value().second.x, empty.value().second.y), QPointF(1.5, 2));
        // In spline mode a single pixel's outline is too short: no element.
        const auto dot = binary({"#"}).to_clusters().value().clusters[0].to_compound_path(settings(TraceMode::Spline));
        QVERIFY(dot.ok());
        QVERIFY(dot.value().is_empty());
    }

    void numberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");  // -1: none
        QTest::addColumn<QString>("text");
        QTest::newRow("whole, no point") << 12.0 << -1 << "12";
        QTest::newRow("shortest round trip") << 3.3333333333333335 << -1 << "3.3333333333333335";
        QTest::newRow("never an exponent, large") << 1e21 << -1 << "1000000000000000000000";
        QTest::newRow("never an exponent, small") << 1.5e-7 << -1 << "0.00000015";
        QTest::newRow("negative") << -0.1 << -1 << "-0.1";
        QTest::newRow("0 decimals rounds") << 2.7 << 0 << "3";
        QTest::newRow("3 decimals, zeros trimmed") << 2.5 << 3 << "2.5";
        QTest::newRow("3 decimals, point trimmed") << 3.0 << 3 << "3";
        QTest::newRow("rounds to 0") << 0.0004 << 3 << "0";
        QTest::newRow("negative rounds to -0") << -0.0004 << 3 << "-0";
        QTest::newRow("rounded up") << 1.23456 << 3 << "1.235";
        QTest::newRow("huge decimals") << 0.5 << 2000000000 << "0.5";
    }
    void numberText()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        const std::optional<std::uint32_t> d =
            decimals < 0 ? std::nullopt : std::optional<std::uint32_t>(std::uint32_t(decimals));
        // A locale with a decimal comma must not change the text.
        const char* before = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        const std::string written = NumberFormat::number_format(value, d);
        if (before)
            std::setlocale(LC_NUMERIC, "C");
        QCOMPARE(QString::fromStdString(written), text);
        QCOMPARE(QString::fromStdString(NumberFormat::number_format(std::int32_t(-42), d)), QStringLiteral("-42"));
    }
};

DORVIK_TEST_CORE_MAIN(TestHueloomOutlines)
#include "tst_hueloom_outlines.moc"
