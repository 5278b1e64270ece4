// The potrace bridge: bitmaps traced into one SVG path element or into
// closed contours, the Bézier sampling of the contour form, and the number
// text under a comma-decimal locale.

#include "TestSupport.h"

#include "PotraceHandle.h"
#include "stderr_capture.h"
#include "svg_paths.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <climits>
#include <cmath>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <locale>

using svgpaths::dataBox;
using svgpaths::pathElements;
using svgpaths::subPathCount;

namespace {

// A width × height bitmap with the given rectangles set.
std::vector<int> bitmapWith(int width, int height, const std::vector<cv::Rect>& filled,
                            const std::vector<cv::Rect>& cleared = {})
{
    std::vector<int> bitmap(static_cast<std::size_t>(width * height), 0);
    auto paint = [&](const cv::Rect& r, int value) {
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                bitmap[static_cast<std::size_t>(y * width + x)] = value;
    };
    for (const cv::Rect& r : filled)
        paint(r, 1);
    for (const cv::Rect& r : cleared)
        paint(r, 0);
    return bitmap;
}

using Points = std::vector<cv::Point>;

// A decimal point that is a comma, as under a German locale.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

}  // namespace

Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(Points)

class TestPotraceHandle : public QObject {
    Q_OBJECT

private slots:
    void emptyBitmapGivesTheTransparentRectangle()
    {
        const std::vector<int> zeros(640 * 480, 0);
        const std::string expected =
            "<path d=\"M 0 0 L 640 0 L 640 480 L 0 480 Z\" stroke=\"none\" fill=\"#00000000\"/>\n";
        QCOMPARE(PotraceHandle::vector(640, 480, zeros, "#123456", 0, 10, false), expected);
        QCOMPARE(PotraceHandle::vector(640, 480, zeros, "#123456", 0, 10, true), expected);
        QVERIFY(PotraceHandle::extractContoursFromPotrace(640, 480, zeros, 0, 10).empty());
    }

    // Each bitmap traced both ways: the path element's sub-paths and fill
    // rule, and the number of contours.
    void bitmaps_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<std::vector<int>>("bitmap");
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("outerOnly");
        QTest::addColumn<int>("subPaths");
        QTest::addColumn<int>("contours");

        const std::vector<int> square = bitmapWith(60, 50, {cv::Rect(10, 10, 30, 20)});
        const std::vector<int> ring = bitmapWith(60, 60, {cv::Rect(10, 10, 40, 40)}, {cv::Rect(20, 20, 20, 20)});
        // A ring with an island in its hole: the island lies inside a hole.
        std::vector<int> island = bitmapWith(60, 60, {cv::Rect(5, 5, 50, 50)}, {cv::Rect(15, 15, 30, 30)});
        for (int y = 25; y < 35; ++y)
            for (int x = 25; x < 35; ++x)
                island[static_cast<std::size_t>(y * 60 + x)] = 1;
        const std::vector<int> twenty = bitmapWith(30, 30, {cv::Rect(5, 5, 4, 5)});
        const std::vector<int> twentyOne = bitmapWith(30, 30, {cv::Rect(5, 5, 3, 7)});
        const std::vector<int> pixel = bitmapWith(10, 10, {cv::Rect(3, 5, 1, 1)});

        QTest::newRow("square, outer only") << 60 << 50 << square << 20 << true << 1 << 1;
        QTest::newRow("square, all") << 60 << 50 << square << 20 << false << 1 << 1;
        QTest::newRow("ring, all") << 60 << 60 << ring << 20 << false << 2 << 2;
        QTest::newRow("ring, outer only") << 60 << 60 << ring << 20 << true << 1 << 2;
        QTest::newRow("island in a hole, all") << 60 << 60 << island << 20 << false << 3 << 3;
        QTest::newRow("island in a hole, outer only") << 60 << 60 << island << 20 << true << 1 << 3;
        QTest::newRow("20 pixels, area 20: dropped") << 30 << 30 << twenty << 20 << false << 0 << 0;
        QTest::newRow("21 pixels, area 20: kept") << 30 << 30 << twentyOne << 20 << false << 1 << 1;
        QTest::newRow("one pixel, area 0") << 10 << 10 << pixel << 0 << false << 1 << 1;
        QTest::newRow("one pixel, area 1") << 10 << 10 << pixel << 1 << false << 0 << 0;
        // An area at or above the picture's drops everything, even the
        // whole picture set.
        QTest::newRow("full picture, area above it") << 8 << 8 << std::vector<int>(64, 1) << 1000 << false << 0 << 0;
    }
    void bitmaps()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(std::vector<int>, bitmap);
        QFETCH(int, area);
        QFETCH(bool, outerOnly);
        QFETCH(int, subPaths);
        QFETCH(int, contours);

        const std::string text = PotraceHandle::vector(width, height, bitmap, "#abcdef", area, 10, outerOnly);
        QVERIFY(text.size() > 2 && text.back() == '\n');
        const auto paths = pathElements(text);
        QCOMPARE(paths.size(), std::size_t(1));
        if (subPaths == 0) {
            QCOMPARE(text, svgpaths::transparentRectangle(width, height));
        } else {
            QCOMPARE(subPathCount(paths[0].d), subPaths);
            QCOMPARE(paths[0].fill, QStringLiteral("#abcdef"));
            QCOMPARE(paths[0].stroke, QStringLiteral("none"));
            QCOMPARE(paths[0].fillRule, outerOnly ? QStringLiteral("nonzero") : QStringLiteral("evenodd"));
            // The data: "M x y " then segments, every number followed by one
            // blank, no closing command.
            QVERIFY(paths[0].d.startsWith(QLatin1String("M ")));
            QVERIFY(paths[0].d.endsWith(QLatin1Char(' ')));
            QVERIFY(!paths[0].d.contains(QLatin1Char('Z')));
            QVERIFY(!paths[0].d.contains(QLatin1String("  ")));
        }

        const auto traced = PotraceHandle::extractContoursFromPotrace(width, height, bitmap, area, 10);
        QCOMPARE(int(traced.size()), contours);
        for (const Points& contour : traced) {
            QVERIFY(contour.size() >= 3);
            QCOMPARE(contour.front(), contour.back());
        }
    }

    // A rectangle keeps its corners: the outline runs along the pixel edges
    // with the rows as they are (no vertical flip).
    void squareOutlineRunsAlongItsPixelCorners()
    {
        const std::vector<int> bitmap = bitmapWith(60, 50, {cv::Rect(10, 10, 30, 20)});
        const auto paths = pathElements(PotraceHandle::vector(60, 50, bitmap, "#000000", 20, 10, false));
        QCOMPARE(paths.size(), std::size_t(1));
        const QString& d = paths[0].d;
        for (const cv::Point& corner : {cv::Point(10, 10), cv::Point(40, 10), cv::Point(40, 30), cv::Point(10, 30)})
            QVERIFY2(svgpaths::hasPoint(d, corner.x, corner.y), qPrintable(d));
        QCOMPARE(dataBox(d), cv::Rect2d(10, 10, 30, 20));

        const auto contours = PotraceHandle::extractContoursFromPotrace(60, 50, bitmap, 20, 10);
        QCOMPARE(contours.size(), std::size_t(1));
        QCOMPARE(cv::boundingRect(contours[0]), cv::Rect(10, 10, 31, 21));  // inclusive of the far corners
        QCOMPARE(cv::contourArea(contours[0]), 600.0);
    }

    void singlePixelIsOutlinedWithinItsSquare()
    {
        const std::vector<int> bitmap = bitmapWith(10, 10, {cv::Rect(3, 5, 1, 1)});
        const auto paths = pathElements(PotraceHandle::vector(10, 10, bitmap, "#000000", 0, 10, false));
        QCOMPARE(paths.size(), std::size_t(1));
        const cv::Rect2d box = dataBox(paths[0].d);
        QVERIFY2(box.x >= 3 && box.y >= 5 && box.x + box.width <= 4 && box.y + box.height <= 6, qPrintable(paths[0].d));
        QVERIFY(box.width > 0.5 && box.height > 0.5);
    }

    void numbersKeepTheirPointUnderACommaLocale()
    {
        // Both the C library's numeric locale (as Qt sets it from the
        // environment) and the C++ global locale could turn "3.5" into "3,5".
        const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
        const std::string cBefore = std::setlocale(LC_NUMERIC, nullptr);
        std::setlocale(LC_NUMERIC, "C.UTF-8");
        const std::vector<int> bitmap = bitmapWith(10, 10, {cv::Rect(3, 5, 1, 1)});
        const std::string text = PotraceHandle::vector(10, 10, bitmap, "#000000", 0, 10, false);
        std::locale::global(before);
        std::setlocale(LC_NUMERIC, cBefore.c_str());

        const QString d = pathElements(text).at(0).d;
        QVERIFY2(d.contains(QLatin1Char('.')), qPrintable(d));  // a pixel's curve has fractions
        QVERIFY2(!d.contains(QLatin1Char(',')), qPrintable(d));
    }

    void bitmapRecordPacksRowsOfWords()
    {
        potrace_bitmap_t* bitmap = PotraceHandle::bm_new(65, 3);
        QVERIFY(bitmap);
        QCOMPARE(bitmap->w, 65);
        QCOMPARE(bitmap->h, 3);
        QCOMPARE(bitmap->dy, 2);  // (65 + 63) / 64 words per row
        for (int i = 0; i < 2 * 3; ++i)
            QCOMPARE(bitmap->map[i], potrace_word(0));
        PotraceHandle::bm_free(bitmap);
        PotraceHandle::bm_free(nullptr);

        // Sizes whose words cannot exist fail cleanly, never allocating a
        // wrapped-around size.
        QVERIFY(!PotraceHandle::bm_new(INT_MAX, INT_MAX));
        QVERIFY(!PotraceHandle::bm_new(-1, 10));
    }

    void failuresPrintALineAndGiveTheEmptyResult()
    {
        // A bitmap whose words cannot be allocated: the tracer says so on the
        // standard error stream and its callers get nothing.
        StderrCapture capture;
        QCOMPARE(PotraceHandle::vector(INT_MAX, INT_MAX, {}, "#000000", 0, 10, false), std::string());
        QVERIFY(PotraceHandle::extractContoursFromPotrace(INT_MAX, INT_MAX, {}, 0, 10).empty());
        const QByteArray said = capture.text();
        const QByteArray line = "Error allocating bitmap: " + QByteArray(std::strerror(ENOMEM)) + "\n";
        QCOMPARE(said, line + line);
    }

    // ---- sampling of Bézier curves

    void nearestIntegerPointsRoundHalvesAwayFromZero_data()
    {
        QTest::addColumn<int>("endX");
        QTest::addColumn<int>("expectedX");
        // The curve (0,0) (0,0) (e,0) (e,0) is at e / 2 for t = 0.5.
        QTest::newRow("0.5 gives 1") << 1 << 1;
        QTest::newRow("-0.5 gives -1") << -1 << -1;
        QTest::newRow("2.5 gives 3") << 5 << 3;
        QTest::newRow("-2.5 gives -3") << -5 << -3;
        QTest::newRow("3 stays") << 6 << 3;
    }
    void nearestIntegerPointsRoundHalvesAwayFromZero()
    {
        QFETCH(int, endX);
        QFETCH(int, expectedX);
        const cv::Point o(0, 0), e(endX, 0);
        QCOMPARE(bezierPoint(o, o, e, e, 0.5), cv::Point(expectedX, 0));
        QCOMPARE(bezierPoint(o, o, e, e, 0.0), o);
        QCOMPARE(bezierPoint(o, o, e, e, 1.0), e);
    }

    void curveLengthFollowsTheRoundedPolyline()
    {
        const cv::Point a(0, 0), b(10, 0), c(20, 0), d(30, 40);
        QCOMPARE(curveLength(a, b, c, d, 0), 0.0);
        QCOMPARE(curveLength(a, b, c, d, -3), 0.0);
        QCOMPARE(curveLength(a, a, d, d, 1), 50.0);  // one step: the chord 30-40-50
        QCOMPARE(curveLength(cv::Point(0, 0), cv::Point(100, 0), cv::Point(200, 0), cv::Point(300, 0), 20), 300.0);
    }

    void adaptiveSampling_data()
    {
        QTest::addColumn<Points>("controls");
        QTest::addColumn<Points>("expected");

        // All four points equal: the start point alone.
        QTest::newRow("degenerate") << Points{{5, 5}, {5, 5}, {5, 5}, {5, 5}} << Points{{5, 5}};
        // Length 12, tolerance 5: m = 2 gives 2 steps (6 apart), then one
        // pass puts a midpoint into both gaps.
        QTest::newRow("length 12") << Points{{0, 0}, {4, 0}, {8, 0}, {12, 0}}
                                   << Points{{0, 0}, {3, 0}, {6, 0}, {9, 0}, {12, 0}};
        // Midpoints truncate toward zero: (0 + -7) / 2 = -3, (-7 + -14) / 2 = -10.
        QTest::newRow("negative midpoints")
            << Points{{0, 0}, {0, 0}, {-14, 0}, {-14, 0}} << Points{{0, 0}, {-3, 0}, {-7, 0}, {-10, 0}, {-14, 0}};
        // Length 195 with evenly spaced controls: 39 steps of exactly 5,
        // nothing to refine.
        Points steps195;
        for (int x = 0; x <= 195; x += 5)
            steps195.emplace_back(x, 0);
        QTest::newRow("length 195, 39 steps") << Points{{0, 0}, {65, 0}, {130, 0}, {195, 0}} << steps195;
        // Length 300: m = 60 is capped at 50 steps of 6, then a midpoint in
        // every gap: points every 3.
        Points steps300;
        for (int x = 0; x <= 300; x += 3)
            steps300.emplace_back(x, 0);
        QTest::newRow("length 300, capped") << Points{{0, 0}, {100, 0}, {200, 0}, {300, 0}} << steps300;
        // Vertical as well: 45 units, 9 steps of 5.
        Points vertical;
        for (int y = 0; y >= -45; y -= 5)
            vertical.emplace_back(7, y);
        QTest::newRow("vertical, upwards") << Points{{7, 0}, {7, -15}, {7, -30}, {7, -45}} << vertical;
    }
    void adaptiveSampling()
    {
        QFETCH(Points, controls);
        QFETCH(Points, expected);
        QCOMPARE(sampleBezierAdaptive(controls[0], controls[1], controls[2], controls[3], 5.0), expected);
    }

    void straightCurvesAreSampledByTheirLength()
    {
        // (0,0) to (200,0) with its controls on the line: 40 steps, never
        // farther apart than the tolerance, never a repeated point.
        const Points short200 = sampleBezierAdaptive({0, 0}, {67, 0}, {133, 0}, {200, 0}, 5.0);
        // (0,0) to (400,0): the 50-step cap leaves gaps of about 8, each of
        // which gets its midpoint.
        const Points long400 = sampleBezierAdaptive({0, 0}, {133, 0}, {267, 0}, {400, 0}, 5.0);
        for (const Points* sampled : {&short200, &long400}) {
            QCOMPARE(sampled->front(), cv::Point(0, 0));
            for (std::size_t i = 1; i < sampled->size(); ++i) {
                QCOMPARE((*sampled)[i].y, 0);
                const int gap = (*sampled)[i].x - (*sampled)[i - 1].x;
                QVERIFY2(gap >= 1 && gap <= 5, qPrintable(QString::number(i)));
            }
        }
        QCOMPARE(short200.back(), cv::Point(200, 0));
        QCOMPARE(long400.back(), cv::Point(400, 0));
        QVERIFY(short200.size() >= 41 && short200.size() < 51);  // 40 steps, few (if any) midpoints
        QCOMPARE(long400.size(), std::size_t(101));              // 50 steps, a midpoint in each
    }

    void contoursOfCurvesAreSampledAndClosed()
    {
        // A disc traced with curves: one closed contour that hugs the disc.
        const int size = 80;
        std::vector<int> disc(size * size, 0);
        int pixels = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if ((x - 40) * (x - 40) + (y - 40) * (y - 40) <= 30 * 30) {
                    disc[static_cast<std::size_t>(y * size + x)] = 1;
                    ++pixels;
                }
        const auto contours = PotraceHandle::extractContoursFromPotrace(size, size, disc, 1, 10);
        QCOMPARE(contours.size(), std::size_t(1));
        const Points& contour = contours[0];
        QCOMPARE(contour.front(), contour.back());
        QVERIFY(contour.size() > 20);
        for (std::size_t i = 1; i < contour.size(); ++i) {
            QVERIFY(contour[i] != contour[i - 1]);
            const double r = cv::norm(cv::Point2d(contour[i]) - cv::Point2d(40.5, 40.5));
            QVERIFY2(r > 28.5 && r < 32.5, qPrintable(QString::number(r)));
        }
        const double area = cv::contourArea(contour);
        QVERIFY2(std::abs(area - pixels) < 60, qPrintable(QString::number(area)));
    }

    // A one-channel mask traces as the bitmap of its non-zero bytes does,
    // widths across word boundaries included.
    void maskTracesAsItsBitmap_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("outerOnly");
        QTest::newRow("narrow") << 37 << 29 << false;
        QTest::newRow("one word") << 64 << 40 << false;
        QTest::newRow("words and a rest, outer only") << 150 << 90 << true;
    }

    void maskTracesAsItsBitmap()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, outerOnly);
        cv::Mat mask = cv::Mat::zeros(height, width, CV_8UC1);
        cv::RNG rng(width * 31 + height);
        for (int i = 0; i < 12; ++i)
            cv::circle(mask, cv::Point(rng.uniform(0, width), rng.uniform(0, height)), rng.uniform(2, 14),
                       cv::Scalar(rng.uniform(1, 256)), cv::FILLED);
        std::vector<int> bits;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                bits.push_back(mask.at<uchar>(y, x) != 0 ? 1 : 0);
        const std::string expected = PotraceHandle::vector(width, height, bits, "#123456", 3, 8, outerOnly);
        QCOMPARE(QString::fromStdString(PotraceHandle::vectorOfMask(mask, "#123456", 3, 8, outerOnly)),
                 QString::fromStdString(expected));
        QVERIFY(expected.find(" C ") != std::string::npos || expected.find(" L ") != std::string::npos);
    }
};

DORVIK_TEST_CORE_MAIN(TestPotraceHandle)
#include "tst_potrace_handle.moc"
