// Sticker-sheet plate detection: the plate outline in a photo, its
// straightening, the grid border inside it checked against the plate
// layouts, and the neutral results for pictures that hold no plate.

#include "TestSupport.h"

#include "StickerIdentifier.h"

#include <QtTest>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <stdexcept>

Q_DECLARE_METATYPE(cv::Scalar)

namespace {

using Points = std::vector<cv::Point>;

// A photo (1000 × 1300, dark ground) of a light plate seen slightly askew,
// its straightened size about width × height, with a dark grid border drawn
// at the given fractions of the straightened plate (top, right, left, bottom).
struct PlatePhoto {
    cv::Mat photo;
    Points corners;  // top-left, bottom-left, top-right, bottom-right
};

PlatePhoto platePhoto(int width, int height, float top, float right, float left, float bottom)
{
    PlatePhoto out;
    out.photo = cv::Mat(1300, 1000, CV_8UC3, cv::Scalar(40, 35, 30));
    const cv::Point tl(150, 100), tr(150 + width, 106), br(154 + width, 100 + height), bl(146, 96 + height);
    out.corners = {tl, bl, tr, br};
    const std::vector<cv::Point> plate{tl, tr, br, bl};
    cv::fillConvexPoly(out.photo, plate, cv::Scalar(225, 225, 225), cv::LINE_AA);
    // The border, placed through the plate's own perspective.
    const cv::Point2f flat[4] = {{0, 0}, {float(width), 0}, {float(width), float(height)}, {0, float(height)}};
    const cv::Point2f seen[4] = {tl, tr, br, bl};
    const cv::Mat toPhoto = cv::getPerspectiveTransform(flat, seen);
    std::vector<cv::Point2f> border{{left * width, top * height},
                                    {right * width, top * height},
                                    {right * width, bottom * height},
                                    {left * width, bottom * height}};
    cv::perspectiveTransform(border, border, toPhoto);
    std::vector<cv::Point> polygon;
    for (const cv::Point2f& p : border)
        polygon.emplace_back(cvRound(p.x), cvRound(p.y));
    cv::polylines(out.photo, polygon, true, cv::Scalar(60, 60, 60), 3, cv::LINE_AA);
    return out;
}

bool closeTo(const Points& a, const Points& b, int tolerance)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i].x - b[i].x) > tolerance || std::abs(a[i].y - b[i].y) > tolerance)
            return false;
    return true;
}

QString text(const Points& points)
{
    QStringList parts;
    for (const cv::Point& p : points)
        parts << QStringLiteral("(%1,%2)").arg(p.x).arg(p.y);
    return parts.join(QLatin1Char(' '));
}

}  // namespace

class TestStickerPlate : public QObject {
    Q_OBJECT

private slots:
    void cornersAreSortedCounterClockwise()
    {
        const std::vector<cv::Point2f> sorted =
            StickerIdentifier::sortCorners({{10, 10}, {100, 12}, {8, 200}, {110, 190}});
        QVERIFY((sorted == std::vector<cv::Point2f>{{10, 10}, {8, 200}, {110, 190}, {100, 12}}));
        QVERIFY(StickerIdentifier::sortCorners({{1, 1}, {2, 2}, {3, 3}}).empty());
        QCOMPARE(StickerIdentifier::distancePoint({0, 0}, {3, 4}), 5.0);
    }

    void standardPlateWithItsGridBorder()
    {
        // 720 × 1108: ratio 0.65, in the standard window (the right border
        // line lies 45 pixels inside the plate's edge, past the inset).
        const PlatePhoto p = platePhoto(720, 1108, 0.11343561f, 0.93785715f, 0.12142857f, 0.8809856f);
        const StickerIdentifier::BasePlateInfo info = StickerIdentifier::identifiedBasePlate(p.photo, 0);
        QVERIFY2(closeTo(info.corners, p.corners, 3), qPrintable(text(info.corners) + " / " + text(p.corners)));
        QVERIFY(info.isStandardRatio);
        QVERIFY(info.hasGridLine);

        // The straightened plate (the longer of each pair of opposite edges:
        // bottom 728, left 1104) and the area inside its border.
        const cv::Mat plate = StickerIdentifier::getBasePlate(p.photo);
        QVERIFY2(std::abs(plate.cols - 728) <= 3 && std::abs(plate.rows - 1104) <= 3,
                 qPrintable(QStringLiteral("%1 x %2").arg(plate.cols).arg(plate.rows)));
        const Points border = StickerIdentifier::getGridBorderLinePoints(plate);
        QCOMPARE(border.size(), size_t(4));
        // Grid-border order, in the plate's coordinates (past the 40-pixel inset).
        QVERIFY(border[0].x < border[2].x && border[0].y < border[1].y && border[3].x > border[1].x);
        QVERIFY(border[0].x > 40 && border[0].y > 40);
        QVERIFY(StickerIdentifier::containGridLine(plate, 0));
        QVERIFY(!StickerIdentifier::containGridLine(plate, 1));
        const cv::Mat inside = StickerIdentifier::getGridBorderImage(plate, border);
        QVERIFY2(std::abs(inside.cols - (border[2].x - border[0].x)) <= 3
                     && std::abs(inside.rows - (border[1].y - border[0].y)) <= 3,
                 qPrintable(QStringLiteral("%1 x %2").arg(inside.cols).arg(inside.rows)));
    }

    void plateRatioDecidesTheCorners_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("corners");
        QTest::addColumn<bool>("standard");
        QTest::newRow("narrow 0.4") << 440 << 1100 << true << false;
        QTest::newRow("0.5: neither window") << 550 << 1100 << false << true;
    }
    void plateRatioDecidesTheCorners()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, corners);
        QFETCH(bool, standard);
        const PlatePhoto p = platePhoto(width, height, 0.2f, 0.8f, 0.2f, 0.8f);
        const StickerIdentifier::BasePlateInfo info = StickerIdentifier::identifiedBasePlate(p.photo, 0);
        QCOMPARE(!info.corners.empty(), corners);
        if (corners)
            QVERIFY2(closeTo(info.corners, p.corners, 3), qPrintable(text(info.corners)));
        QCOMPARE(info.isStandardRatio, standard);
        QVERIFY(!info.hasGridLine);  // the border is not where layout 0 expects it

        // Layouts other than 0 are not looked at.
        for (int layout : {1, 2}) {
            const StickerIdentifier::BasePlateInfo other = StickerIdentifier::identifiedBasePlate(p.photo, layout);
            QVERIFY(other.corners.empty() && !other.isStandardRatio && !other.hasGridLine);
        }
    }

    // Corners in grid-border order on a picture of the given size.
    void borderChecksPerLayout_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QRect>("border");  // left, top, right − left, bottom − top in pixels
        QTest::addColumn<bool>("expected");
        // Layout 0, standard ratio 0.65: top 0.1134, right 0.9379, left 0.1214, bottom 0.8810.
        QTest::newRow("0 standard") << QSize(650, 1000) << 0 << QRect(79, 113, 609 - 79, 881 - 113) << true;
        QTest::newRow("0 standard, top 0.03 off")
            << QSize(650, 1000) << 0 << QRect(79, 143, 609 - 79, 881 - 143) << false;
        // Other ratio: top 5/71, bottom 66/71.
        QTest::newRow("0 square") << QSize(710, 710) << 0 << QRect(86, 50, 666 - 86, 660 - 50) << true;
        QTest::newRow("1") << QSize(1000, 1400) << 1 << QRect(52, 100, 948 - 52, 1300 - 100) << true;
        // Layout 2 outside its ratio window: the bottom line at half the height.
        QTest::newRow("2 wide") << QSize(1320, 1000) << 2 << QRect(50, 38, 1270 - 50, 500 - 38) << true;
        QTest::newRow("2 wide, bottom low") << QSize(1320, 1000) << 2 << QRect(50, 38, 1270 - 50, 930 - 38) << false;
        QTest::newRow("2 square") << QSize(1320, 1400) << 2 << QRect(50, 99, 1270 - 50, 1301 - 99) << true;
        // Any other layout expects every line at 0: 0.01 passes, 0.02 (on the bound) fails.
        QTest::newRow("3 at 0.01") << QSize(100, 100) << 3 << QRect(1, 1, 0, 0) << true;
        QTest::newRow("3 on the bound") << QSize(100, 100) << 3 << QRect(2, 1, 0, 0) << false;
    }
    void borderChecksPerLayout()
    {
        QFETCH(QSize, size);
        QFETCH(int, layout);
        QFETCH(QRect, border);
        QFETCH(bool, expected);
        const cv::Mat plate(size.height(), size.width(), CV_8UC1, cv::Scalar(0));
        const int l = border.x(), t = border.y(), r = border.x() + border.width(), b = border.y() + border.height();
        const Points corners{{l, t}, {l, b}, {r, t}, {r, b}};
        QCOMPARE(StickerIdentifier::isGridBorderLinePoints(plate, layout, corners), expected);
        QVERIFY(
            !StickerIdentifier::isGridBorderLinePoints(plate, layout, Points(corners.begin(), corners.begin() + 3)));
    }

    void picturesWithoutAPlate()
    {
        // Too small for the inset, or unsupported channels: no border, no error.
        for (int channels : {1, 2, 3, 4}) {
            QVERIFY(StickerIdentifier::getGridBorderLinePoints(cv::Mat(80, 200, CV_8UC(channels), cv::Scalar::all(90)))
                        .empty());
            QVERIFY(StickerIdentifier::getGridBorderLinePoints(cv::Mat(81, 81, CV_8UC(channels), cv::Scalar::all(90)))
                        .empty());
        }
        QVERIFY(StickerIdentifier::getRectPoints(cv::Mat(300, 300, CV_8UC2, cv::Scalar::all(200))).empty());
        QVERIFY(StickerIdentifier::getRectPoints(cv::Mat(2, 300, CV_8UC1)).empty());

        // No outline: the photo itself, sharing its pixels; tiny: empty.
        const cv::Mat flat(200, 300, CV_8UC3, cv::Scalar(90, 90, 90));
        const cv::Mat same = StickerIdentifier::getBasePlate(flat);
        QCOMPARE(same.data, flat.data);
        QVERIFY(StickerIdentifier::getBasePlate(cv::Mat(2, 2, CV_8UC3)).empty());
        const StickerIdentifier::BasePlateInfo none = StickerIdentifier::identifiedBasePlate(flat, 0);
        QVERIFY(none.corners.empty() && !none.isStandardRatio && !none.hasGridLine);

        // A degenerate border or one of other than four corners: the plate itself.
        QCOMPARE(StickerIdentifier::getGridBorderImage(flat, {{5, 5}, {5, 5}, {5, 5}, {5, 5}}).data, flat.data);
        QCOMPARE(StickerIdentifier::getGridBorderImage(flat, {{5, 5}, {5, 50}}).data, flat.data);
    }

    void smallerOutlinesAreNotPlates()
    {
        // A light square of about 30 × 30 (area below 1000) is no plate; one
        // of 60 × 60 is.
        cv::Mat small(300, 300, CV_8UC1, cv::Scalar(30));
        cv::rectangle(small, cv::Rect(100, 100, 30, 30), cv::Scalar(220), cv::FILLED);
        QVERIFY(StickerIdentifier::getRectPoints(small).empty());
        cv::Mat large(300, 300, CV_8UC1, cv::Scalar(30));
        cv::rectangle(large, cv::Rect(100, 100, 60, 60), cv::Scalar(220), cv::FILLED);
        QCOMPARE(StickerIdentifier::getRectPoints(large).size(), size_t(4));
    }

    // Flat pictures, where the sharpening changes nothing, worked out by hand:
    // contrast 30 / lightness 10 (lightness first: kL = 10 / 245, kC = 30 / 225)
    // takes B 60, G 120, R 200 to 54, 125, 219; saturation + 0.1 in HSL (hue
    // 25.8°, saturation 0.696 → 0.796, lightness 0.535) to 42, 123, 230. The
    // other order of the two steps would give 39, 123, 233.
    void preProcessingAdjustsTheCallersPixels_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<cv::Scalar>("before");
        QTest::addColumn<cv::Scalar>("after");
        QTest::newRow("BGR") << 3 << cv::Scalar(60, 120, 200) << cv::Scalar(42, 123, 230);
        QTest::newRow("BGRA keeps its alpha") << 4 << cv::Scalar(60, 120, 200, 77) << cv::Scalar(42, 123, 230, 77);
        // One channel: no saturation; 100 → 104 → 102.
        QTest::newRow("grey") << 1 << cv::Scalar(100) << cv::Scalar(102);
    }
    void preProcessingAdjustsTheCallersPixels()
    {
        QFETCH(int, channels);
        QFETCH(cv::Scalar, before);
        QFETCH(cv::Scalar, after);
        // The picture is a view into a larger one: only the view's pixels
        // change, and the caller's own header shows them.
        cv::Mat sheet(12, 16, CV_8UC(channels), before);
        cv::Mat picture = sheet(cv::Rect(4, 2, 8, 6));
        const uchar* pixels = picture.data;
        StickerIdentifier::preProcessMat(picture);
        QCOMPARE(picture.data, pixels);
        QCOMPARE(cv::norm(picture, cv::Mat(picture.size(), picture.type(), after), cv::NORM_INF), 0.0);
        cv::Mat outside = sheet.clone();
        outside(cv::Rect(4, 2, 8, 6)).setTo(before);
        QCOMPARE(cv::norm(outside, cv::Mat(sheet.size(), sheet.type(), before), cv::NORM_INF), 0.0);
    }

    // The sharpening comes last, on the adjusted tones: away from a step the
    // two sides keep their flat values (60 → 62 → 54, 200 → 208 → 219), next
    // to it the dark side dips below and the light side rises above them.
    void preProcessingSharpensAfterTheTones()
    {
        cv::Mat step(20, 64, CV_8UC1, cv::Scalar(60));
        step(cv::Rect(32, 0, 32, 20)).setTo(cv::Scalar(200));
        StickerIdentifier::preProcessMat(step);
        QCOMPARE(int(step.at<uchar>(10, 2)), 54);
        QCOMPARE(int(step.at<uchar>(10, 61)), 219);
        QVERIFY(step.at<uchar>(10, 31) < 54);
        QVERIFY(step.at<uchar>(10, 32) > 219);
    }

    void preProcessingLeavesWhatItCannotTake()
    {
        cv::Mat empty;
        StickerIdentifier::preProcessMat(empty);
        QVERIFY(empty.empty());
        // Refused before anything is written (the saturation step cannot
        // take two channels, the tone table no 16-bit values).
        for (const int type : {CV_8UC2, CV_16UC3}) {
            cv::Mat picture(4, 4, type, cv::Scalar(60, 120, 200));
            const cv::Mat kept = picture.clone();
            QVERIFY_EXCEPTION_THROWN(StickerIdentifier::preProcessMat(picture), std::invalid_argument);
            QCOMPARE(cv::norm(picture, kept, cv::NORM_INF), 0.0);
        }
    }
};

DORVIK_TEST_CORE_MAIN(TestStickerPlate)
#include "tst_sticker_plate.moc"
