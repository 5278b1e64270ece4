// Colour-layer tracing and the small routines every outline routine shares:
// fitting, transparency, colour counts and texts, the smoothing table and
// the 0/1 bitmap.

#include "TestSupport.h"

#include "PhotoHandle.h"
#include "PotraceHandle.h"
#include "stderr_capture.h"
#include "svg_paths.h"

#include <QtTest>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

using svgpaths::dataBox;
using svgpaths::pathElements;

namespace {

// Vertical bands of equal width, one per colour (three or four channels).
cv::Mat bands(const std::vector<cv::Scalar>& colors, int type, int bandWidth = 30, int height = 40)
{
    cv::Mat picture(height, bandWidth * static_cast<int>(colors.size()), type);
    for (std::size_t i = 0; i < colors.size(); ++i)
        picture(cv::Rect(static_cast<int>(i) * bandWidth, 0, bandWidth, height)).setTo(colors[i]);
    return picture;
}

QStringList colorList(const std::vector<std::string>& result)
{
    return QString::fromStdString(result.at(1)).split(QLatin1Char(';'));
}

// A photo-like picture: a colour ramp with noise, no plain colours.
cv::Mat noisyRamp()
{
    cv::Mat picture(200, 300, CV_8UC3);
    cv::setRNGSeed(11);
    cv::randu(picture, cv::Scalar::all(0), cv::Scalar::all(40));
    for (int y = 0; y < picture.rows; ++y)
        for (int x = 0; x < picture.cols; ++x)
            picture.at<cv::Vec3b>(y, x) += cv::Vec3b(uchar(x * 200 / picture.cols), uchar(y * 200 / picture.rows), 90);
    return picture;
}

// One of the long routines on the picture with the stop check: what it gave
// (empty when it gave nothing). The clustering's generator is seeded the
// same for every run.
std::string runLongRoutine(const QString& routine, const cv::Mat& picture, const photohandle::StopCheck& stop)
{
    cv::Mat work = picture.clone();
    cv::setRNGSeed(5);
    if (routine == QLatin1String("held colours")) {
        const int held = OCTTree::heldColourCount(work, 9, stop);
        return held > 0 ? std::to_string(held) : std::string();
    }
    if (routine == QLatin1String("subject layers")) {
        const std::vector<std::string> result = OCTTree::getSubjectSvg(work, 9, 1, 1, 1, stop);
        return result.empty() ? std::string() : result[0] + result[1];
    }
    if (routine == QLatin1String("layers")) {
        const std::vector<std::string> result = OCTTree::getSvg(work, 9, 1, 1, 1, stop);
        return result.empty() ? std::string() : result[0] + result[1];
    }
    const OCTTree::ColourLayers layers = OCTTree::getColourLayers(work, 9, 1, false, stop);
    std::string colours;
    for (const std::string& colour : layers.colours)
        colours += colour;
    return colours;
}

}  // namespace

Q_DECLARE_METATYPE(cv::Scalar)
Q_DECLARE_METATYPE(cv::Rect2d)

class TestPhotoHandleLayers : public QObject {
    Q_OBJECT

private slots:
    // ---- the shared routines

    void fitChoosesTheBoundByOrientation_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("fittedWidth");
        QTest::addColumn<int>("fittedHeight");
        QTest::newRow("wide") << 3000 << 2000 << 1200 << 800;
        QTest::newRow("slightly tall") << 1900 << 2000 << 1710 << 1800;
        QTest::newRow("square over the width bound") << 1500 << 1500 << 1800 << 1800;
        QTest::newRow("fits") << 1000 << 1000 << 1000 << 1000;
        QTest::newRow("fits exactly") << 1200 << 1800 << 1200 << 1800;
    }
    void fitChoosesTheBoundByOrientation()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, fittedWidth);
        QFETCH(int, fittedHeight);
        const cv::Mat picture(height, width, CV_8UC3, cv::Scalar(10, 20, 30));
        const cv::Mat fitted = OCTTree::resizeWithAspectRatio(picture, 1200, 1800);
        QCOMPARE(fitted.cols, fittedWidth);
        QCOMPARE(fitted.rows, fittedHeight);
        // A picture that fits is the same pixels, not a copy.
        QCOMPARE(fitted.data == picture.data, width == fittedWidth && height == fittedHeight);
        QCOMPARE(fitted.at<cv::Vec3b>(fittedHeight / 2, fittedWidth / 2), cv::Vec3b(10, 20, 30));
    }

    // A four-channel picture opaque throughout stays opaque when it is fitted
    // (the area average of 2,001 pixels into 2,000 once gave an alpha of
    // 254, and the picture was whitened as a transparent one); one with a
    // transparent pixel keeps its averaged alpha.
    void fittingKeepsAnOpaquePictureOpaque_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("transparentCorner");
        QTest::newRow("2001 opaque") << 2001 << false;
        QTest::newRow("2002 opaque") << 2002 << false;
        QTest::newRow("2001 with a transparent corner") << 2001 << true;
    }
    void fittingKeepsAnOpaquePictureOpaque()
    {
        QFETCH(int, side);
        QFETCH(bool, transparentCorner);
        cv::Mat picture(side, side, CV_8UC4, cv::Scalar(255, 255, 255, 255));
        cv::circle(picture, cv::Point(side / 2, side / 2), side / 3, cv::Scalar(0, 0, 0, 255), cv::FILLED, cv::LINE_AA);
        if (transparentCorner)
            picture(cv::Rect(0, 0, 8, 8)).setTo(cv::Scalar(0, 0, 0, 0));
        const cv::Mat fitted = OCTTree::resizeWithAspectRatio(picture, 2000, 2000);
        QCOMPARE(fitted.size(), cv::Size(2000, 2000));
        QCOMPARE(hasTransparentBackground(fitted), transparentCorner);
        cv::Mat alpha;
        cv::extractChannel(fitted, alpha, 3);
        QCOMPARE(cv::countNonZero(alpha == 0) > 0, transparentCorner);
        // The colours are the area average all the same: the disc's centre
        // black, the ground white.
        QCOMPARE(fitted.at<cv::Vec4b>(1000, 1000), cv::Vec4b(0, 0, 0, 255));
        QCOMPARE(fitted.at<cv::Vec4b>(1999, 1999), cv::Vec4b(255, 255, 255, 255));
    }

    void transparency()
    {
        cv::Mat opaque(2, 2, CV_8UC4, cv::Scalar(1, 2, 3, 255));
        QVERIFY(!hasTransparentBackground(opaque));
        QVERIFY(!hasTransparentBackground(cv::Mat(2, 2, CV_8UC3, cv::Scalar(0, 0, 0))));
        cv::Mat picture = opaque.clone();
        picture.at<cv::Vec4b>(0, 1) = cv::Vec4b(0, 0, 0, 0);        // fully transparent
        picture.at<cv::Vec4b>(1, 0) = cv::Vec4b(0, 100, 255, 128);  // half
        QVERIFY(hasTransparentBackground(picture));

        const cv::Mat white = changeTransparentToWhite(picture);
        QCOMPARE(white.type(), CV_8UC3);
        QCOMPARE(white.at<cv::Vec3b>(0, 0), cv::Vec3b(1, 2, 3));
        QCOMPARE(white.at<cv::Vec3b>(0, 1), cv::Vec3b(255, 255, 255));
        // c × 128/255 + 255 × 127/255: 0 → 127, 100 → 177.2, 255 → 255.
        QCOMPARE(white.at<cv::Vec3b>(1, 0), cv::Vec3b(127, 177, 255));

        // Without an alpha channel: the picture itself, and a line saying so.
        const cv::Mat three(2, 2, CV_8UC3, cv::Scalar(9, 9, 9));
        StderrCapture capture;
        const cv::Mat same = changeTransparentToWhite(three);
        QCOMPARE(capture.text(), QByteArray("Error: The image does not have an alpha channel.\n"));
        QVERIFY(same.data == three.data);
    }

    void uniqueColoursIgnoreAlpha()
    {
        cv::Mat picture(1, 4, CV_8UC4);
        picture.at<cv::Vec4b>(0, 0) = cv::Vec4b(1, 2, 3, 255);
        picture.at<cv::Vec4b>(0, 1) = cv::Vec4b(1, 2, 3, 0);
        picture.at<cv::Vec4b>(0, 2) = cv::Vec4b(3, 2, 1, 255);
        picture.at<cv::Vec4b>(0, 3) = cv::Vec4b(0, 0, 0, 255);
        QCOMPARE(countUniqueColors(picture), 3);
        cv::Mat three;
        cv::cvtColor(picture, three, cv::COLOR_BGRA2BGR);
        QCOMPARE(countUniqueColors(three), 3);
        // Counting stops at the limit asked for; a higher one counts all.
        QCOMPARE(countUniqueColors(picture, 2), 2);
        QCOMPARE(countUniqueColors(picture, 3), 3);
        QCOMPARE(countUniqueColors(picture, 4), 3);
        // The colours' bytes tell them apart, the highest of them included.
        cv::Mat extremes(1, 3, CV_8UC3);
        extremes.at<cv::Vec3b>(0, 0) = cv::Vec3b(255, 255, 255);
        extremes.at<cv::Vec3b>(0, 1) = cv::Vec3b(255, 255, 254);
        extremes.at<cv::Vec3b>(0, 2) = cv::Vec3b(0, 255, 255);
        QCOMPARE(countUniqueColors(extremes), 3);
        QVERIFY_EXCEPTION_THROWN(countUniqueColors(cv::Mat(2, 2, CV_8UC1, cv::Scalar(0))), cv::Exception);
    }

    void colourTexts_data()
    {
        QTest::addColumn<int>("c0");
        QTest::addColumn<int>("c1");
        QTest::addColumn<int>("c2");
        QTest::addColumn<QString>("text");
        QTest::newRow("channel order, lower case") << 255 << 128 << 0 << "#ff8000";
        QTest::newRow("zero padded") << 1 << 10 << 171 << "#010aab";
        QTest::newRow("black") << 0 << 0 << 0 << "#000000";
        QTest::newRow("white") << 255 << 255 << 255 << "#ffffff";
    }
    void colourTexts()
    {
        QFETCH(int, c0);
        QFETCH(int, c1);
        QFETCH(int, c2);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(BGRToHex(cv::Vec3b(uchar(c0), uchar(c1), uchar(c2)))), text);
    }

    void smoothingTable_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("kernel");
        const int table[][2] = {{-3, 1}, {0, 1},  {1, 1},  {2, 7},  {3, 11},  {4, 15}, {5, 19},
                                {6, 23}, {7, 27}, {8, 31}, {9, 35}, {10, 35}, {12, 35}};
        for (const auto& row : table)
            QTest::addRow("level %d", row[0]) << row[0] << row[1];
    }
    void smoothingTable()
    {
        QFETCH(int, level);
        QFETCH(int, kernel);
        QCOMPARE(OCTTree::gaussianKernelSize(level), kernel);
    }

    void bitmapMarksDarkPixels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<cv::Scalar>("pixel");
        QTest::addColumn<int>("bit");
        QTest::newRow("grey 128") << CV_8UC1 << cv::Scalar(128) << 1;
        QTest::newRow("grey 129") << CV_8UC1 << cv::Scalar(129) << 0;
        QTest::newRow("(0, 0, 128): grey 14") << CV_8UC3 << cv::Scalar(0, 0, 128) << 1;
        QTest::newRow("(255, 255, 128): grey 240") << CV_8UC3 << cv::Scalar(255, 255, 128) << 0;
        // 0.299 × 130 + 0.587 × 128 + 0.114 × 127 = 128.5: truncated to 128.
        QTest::newRow("grey 128.5 truncated") << CV_8UC3 << cv::Scalar(130, 128, 127) << 1;
    }
    void bitmapMarksDarkPixels()
    {
        QFETCH(int, type);
        QFETCH(cv::Scalar, pixel);
        QFETCH(int, bit);
        cv::Mat mask(2, 3, type, cv::Scalar::all(255));
        mask(cv::Rect(1, 1, 1, 1)).setTo(pixel);
        const std::vector<int> bitmap = OCTTree::getBitMap(mask);
        std::vector<int> expected(6, 0);
        expected[4] = bit;  // row 1, column 1
        QCOMPARE(bitmap, expected);
    }

    void bitmapOfOtherChannelCountsIsEmpty()
    {
        cv::Mat four(2, 2, CV_8UC4, cv::Scalar::all(0));
        cv::Mat two(2, 2, CV_8UC2, cv::Scalar::all(0));
        QVERIFY(OCTTree::getBitMap(four).empty());
        QVERIFY(OCTTree::getBitMap(two).empty());
    }

    // ---- colour layers

    void threeFlatColoursGiveThreeLayersLargestFirst()
    {
        // Colour channels in index order: (0, 0, 255) is the darkest main
        // colour (16, 16, 240), then (112, 112, 112), then (240, 240, 240).
        cv::Mat picture = bands({{100, 100, 100}, {230, 230, 230}, {0, 0, 255}}, CV_8UC3);
        const cv::Mat before = picture.clone();
        const std::vector<std::string> result = OCTTree::getSvg(picture, 8, 1, 1, 1);
        QCOMPARE(result.size(), std::size_t(2));
        QCOMPARE(result[1], std::string("#f0f0f0;#707070;#1010f0"));

        const std::string& document = result[0];
        QVERIFY(QString::fromStdString(document).startsWith(QLatin1String(
            "<svg id=\"svg\" version=\"1.1\" width=\"90\" height=\"40\" xmlns=\"http://www.w3.org/2000/svg\">\n<path ")));
        QVERIFY(QString::fromStdString(document).endsWith(QLatin1String("/>\n</svg>")));
        const auto paths = pathElements(document);
        QCOMPARE(paths.size(), std::size_t(3));
        // Each layer's path covers its cumulative area: all three bands, the
        // grey and red ones, the red one.
        QCOMPARE(paths[0].fill, QStringLiteral("#f0f0f0"));
        QCOMPARE(dataBox(paths[0].d), cv::Rect2d(0, 0, 90, 40));
        QCOMPARE(paths[1].fill, QStringLiteral("#707070"));
        QCOMPARE(svgpaths::subPathCount(paths[1].d), 2);  // the first and third bands
        QCOMPARE(paths[2].fill, QStringLiteral("#1010f0"));
        QCOMPARE(dataBox(paths[2].d), cv::Rect2d(60, 0, 30, 40));
        for (const auto& path : paths)
            QCOMPARE(path.fillRule, QStringLiteral("evenodd"));
        QCOMPARE(cv::countNonZero(before.reshape(1) != picture.reshape(1)), 0);  // the caller's picture is kept
    }

    // A layer has its pixels' main colour itself, whatever its number of
    // pixels (49 and 98 once came out a shade darker).
    void layerColourIsTheMainColourOfItsPixels_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("49 pixels a band") << 7;
        QTest::newRow("1600 pixels a band") << 40;
    }
    void layerColourIsTheMainColourOfItsPixels()
    {
        QFETCH(int, side);
        cv::Mat picture = bands({{100, 100, 100}, {0, 0, 255}}, CV_8UC3, side, side);
        QCOMPARE(colorList(OCTTree::getSvg(picture, 2, 1, 1, 1)), QStringList({"#707070", "#1010f0"}));
        cv::Mat layered = bands({{100, 100, 100}, {0, 0, 255}}, CV_8UC3, side, side);
        const OCTTree::ColourLayers layers = OCTTree::getColourLayers(layered, 2, 1);
        QCOMPARE(layers.colours, std::vector<std::string>({"#707070", "#1010f0"}));
        QCOMPARE(cv::countNonZero(layers.masks.at(1)), side * side);
    }

    void colourLimitOneGivesOnePathOverEverything()
    {
        cv::Mat picture = bands({{0, 0, 255}, {0, 0, 255}, {100, 100, 100}}, CV_8UC3);
        const std::vector<std::string> result = OCTTree::getSvg(picture, 1, 1, 1, 1);
        const auto paths = pathElements(result[0]);
        QCOMPARE(paths.size(), std::size_t(1));
        QCOMPARE(dataBox(paths[0].d), cv::Rect2d(0, 0, 90, 40));
        // Main colour of all pixels: channel 0 and 1 have 2400 values in the
        // first bin and 1200 in the fourth (not beside it), channel 2 2400 in
        // the last bin and 1200 in the fourth.
        QCOMPARE(result[1], std::string("#1010f0"));
    }

    void fullyTransparentPictureGivesTheEmptyLayer()
    {
        cv::Mat picture(30, 50, CV_8UC4, cv::Scalar(12, 34, 56, 0));
        const std::vector<std::string> result = OCTTree::getSvg(picture, 8, 1, 1, 1);
        QCOMPARE(result[0], svgpaths::documentOf(50, 30, svgpaths::transparentRectangle(50, 30)));
        QCOMPARE(result[1], std::string("#000000"));
    }

    // A black left half beside a black right half of alpha 0 or 128: fully
    // transparent pixels belong to no layer, half transparent ones are
    // whitened halfway and traced like any other colour.
    void alphaZeroBelongsToNoLayer_data()
    {
        QTest::addColumn<int>("rightAlpha");
        QTest::addColumn<cv::Rect2d>("firstLayerBox");
        QTest::addColumn<QString>("colors");
        // The first layer's colour is that of the pixels new at its level: the
        // whitened ones, which then leave it.
        QTest::newRow("alpha 0") << 0 << cv::Rect2d(0, 0, 30, 40) << "#f0f0f0;#101010";
        QTest::newRow("alpha 128") << 128 << cv::Rect2d(0, 0, 60, 40) << "#707070;#101010";
    }
    void alphaZeroBelongsToNoLayer()
    {
        QFETCH(int, rightAlpha);
        QFETCH(cv::Rect2d, firstLayerBox);
        QFETCH(QString, colors);
        cv::Mat picture = bands({{0, 0, 0, 255}, {0, 0, 0, double(rightAlpha)}}, CV_8UC4);
        const std::vector<std::string> result = OCTTree::getSvg(picture, 8, 1, 1, 1);
        const auto paths = pathElements(result[0]);
        QCOMPARE(paths.size(), std::size_t(2));
        QCOMPARE(dataBox(paths[0].d), firstLayerBox);
        QCOMPARE(dataBox(paths[1].d), cv::Rect2d(0, 0, 30, 40));
        QCOMPARE(QString::fromStdString(result[1]), colors);
    }

    void opaqueFourChannelPictureIsTracedWhole()
    {
        cv::Mat picture = bands({{0, 0, 255, 255}, {230, 230, 230, 255}}, CV_8UC4);
        const std::vector<std::string> result = OCTTree::getSvg(picture, 8, 1, 1, 1);
        QCOMPARE(colorList(result), QStringList({"#f0f0f0", "#1010f0"}));
        QCOMPARE(dataBox(pathElements(result[0]).at(0).d), cv::Rect2d(0, 0, 60, 40));
    }

    // Traced fitted to 1200 wide, written in the picture's own pixels.
    void largePicturesAreFittedFirst()
    {
        cv::Mat picture = bands({{0, 0, 0}, {255, 255, 255}}, CV_8UC3, 1200, 100);  // 2400 × 100
        const std::vector<std::string> result = OCTTree::getSvg(picture, 2, 1, 1, 1);
        QVERIFY(QString::fromStdString(result[0]).startsWith(
            QLatin1String("<svg id=\"svg\" version=\"1.1\" width=\"2400\" height=\"100\" ")));
        QCOMPARE(dataBox(pathElements(result[0]).at(1).d), cv::Rect2d(0, 0, 1200, 100));
    }

    void colourLimitBelowOneRaises()
    {
        cv::Mat picture = bands({{0, 0, 255}}, CV_8UC3);
        QVERIFY_EXCEPTION_THROWN(OCTTree::getSvg(picture, 0, 1, 1, 1), cv::Exception);
        cv::Mat empty;
        QVERIFY_EXCEPTION_THROWN(OCTTree::getSvg(empty, 4, 1, 1, 1), cv::Exception);
    }

    // The colour document holds, layer by layer, what the pixel-by-pixel
    // bitmap of each layer's black-and-white mask traces to.
    void layersTraceAsTheirBlackAndWhiteMasks()
    {
        cv::Mat picture(90, 140, CV_8UC4, cv::Scalar(230, 230, 220, 255));
        cv::circle(picture, cv::Point(45, 45), 30, cv::Scalar(200, 40, 40, 255), cv::FILLED, cv::LINE_AA);
        cv::rectangle(picture, cv::Rect(80, 10, 50, 40), cv::Scalar(30, 30, 90, 255), cv::FILLED, cv::LINE_AA);
        cv::Mat copy = picture.clone();
        cv::setRNGSeed(11);
        const std::vector<std::string> result = OCTTree::getSvg(copy, 3, 1, 1, 1);
        cv::setRNGSeed(11);
        copy = picture.clone();
        OCTTree::ColourLayers layers = OCTTree::getColourLayers(copy, 3, 1);
        std::string expected =
            "<svg id=\"svg\" version=\"1.1\" width=\"140\" height=\"90\" "
            "xmlns=\"http://www.w3.org/2000/svg\">\n";
        std::string colours;
        for (std::size_t i = 0; i < layers.masks.size(); ++i) {
            cv::Mat blackWhere(layers.masks[i].size(), CV_8UC1, cv::Scalar(255));
            blackWhere.setTo(0, layers.masks[i] != 0);
            cv::Mat mask3;
            cv::cvtColor(blackWhere, mask3, cv::COLOR_GRAY2BGR);
            expected += PotraceHandle::vector(140, 90, OCTTree::getBitMap(mask3), layers.colours[i], 20, 1, false);
            colours += (i ? ";" : "") + layers.colours[i];
        }
        expected += "</svg>";
        QCOMPARE(layers.masks.size(), std::size_t(3));
        QCOMPARE(QString::fromStdString(result[0]), QString::fromStdString(expected));
        QCOMPARE(QString::fromStdString(result[1]), QString::fromStdString(colours));
    }

    // ---- the subject without its plain ground

    // A black ring on white, near-white noise on the border: the ground is
    // the white around the ring, not the white it encloses; a border of
    // two colours (each half of it) is no plain ground; transparent pixels
    // are ground whatever the border.
    void plainGroundIsTheBorderColourThatReachesTheBorder()
    {
        cv::Mat ring(80, 100, CV_8UC3, cv::Scalar(255, 255, 255));
        ring.at<cv::Vec3b>(0, 10) = cv::Vec3b(240, 245, 250);
        cv::circle(ring, cv::Point(50, 40), 25, cv::Scalar(0, 0, 0), 6);
        const cv::Mat ground = OCTTree::plainGround(ring, cv::Mat());
        QCOMPARE(ground.at<uchar>(0, 10), uchar(255));
        QCOMPARE(ground.at<uchar>(2, 2), uchar(255));
        QCOMPARE(ground.at<uchar>(40, 50), uchar(0));  // white inside the ring
        QCOMPARE(ground.at<uchar>(40, 25), uchar(0));  // the ring
        // All but the ring and what it encloses.
        cv::Mat inside = ring.clone();
        const int enclosed = cv::floodFill(inside, cv::Point(50, 40), cv::Scalar(1, 2, 3));
        cv::Mat black;
        cv::inRange(ring, cv::Scalar(0, 0, 0), cv::Scalar(0, 0, 0), black);
        QCOMPARE(cv::countNonZero(ground), 80 * 100 - cv::countNonZero(black) - enclosed);

        const cv::Mat halves = bands({{255, 255, 255}, {0, 0, 200}}, CV_8UC3, 50, 80);
        QCOMPARE(cv::countNonZero(OCTTree::plainGround(halves, cv::Mat())), 0);
        cv::Mat alpha(80, 100, CV_8UC1, cv::Scalar(255));
        alpha(cv::Rect(0, 0, 10, 10)).setTo(0);
        QCOMPARE(cv::countNonZero(OCTTree::plainGround(halves, alpha)), 100);
    }

    // A black square on white (3 colours: its grey edges are no colour of
    // their own): traced as the picture's own colours it is a square over a
    // white one covering everything; traced as its subject it is the black
    // square alone, in its own colour.
    void theSubjectIsTracedWithoutItsGround()
    {
        cv::Mat picture(90, 120, CV_8UC3, cv::Scalar(255, 255, 255));
        cv::rectangle(picture, cv::Rect(30, 20, 50, 40), cv::Scalar(0, 0, 0), cv::FILLED);
        cv::Mat copy = picture.clone();
        const std::vector<std::string> whole = OCTTree::getSvg(copy, 2, 1, 1, 1);
        QCOMPARE(pathElements(whole[0]).size(), std::size_t(2));
        QCOMPARE(dataBox(pathElements(whole[0]).at(0).d), cv::Rect2d(0, 0, 120, 90));
        copy = picture.clone();
        const std::vector<std::string> subject = OCTTree::getSubjectSvg(copy, 2, 1, 1, 1);
        const auto paths = pathElements(subject[0]);
        QCOMPARE(paths.size(), std::size_t(1));
        QCOMPARE(dataBox(paths.at(0).d), cv::Rect2d(30, 20, 50, 40));
        QCOMPARE(subject[1], std::string("#101010"));
        QCOMPARE(OCTTree::heldColourCount(copy, 9), 1);
    }

    // Two colours on a transparent ground: the layers are the subject's
    // colours only (the whitened ground once made a white layer of its own
    // under them), and a picture without a plain ground is traced whole.
    void theSubjectsColoursAreItsOwn()
    {
        cv::Mat picture(60, 150, CV_8UC4, cv::Scalar(0, 0, 0, 0));
        picture(cv::Rect(10, 10, 50, 40)).setTo(cv::Scalar(220, 30, 30, 255));
        picture(cv::Rect(90, 10, 50, 40)).setTo(cv::Scalar(30, 30, 150, 255));
        cv::Mat copy = picture.clone();
        // Each the centre of its 32-level bins; the brighter one first.
        QCOMPARE(colorList(OCTTree::getSubjectSvg(copy, 9, 1, 1, 1)), QStringList({"#d01010", "#101090"}));
        QCOMPARE(OCTTree::heldColourCount(copy, 9), 2);
        QCOMPARE(OCTTree::heldColourCount(copy, 1), 1);

        cv::Mat halves = bands({{255, 255, 255}, {0, 0, 200}}, CV_8UC3, 50, 80);
        cv::setRNGSeed(5);
        cv::Mat first = halves.clone();
        const std::vector<std::string> asSubject = OCTTree::getSubjectSvg(first, 2, 1, 1, 1);
        cv::setRNGSeed(5);
        cv::Mat second = halves.clone();
        QCOMPARE(asSubject, OCTTree::getSvg(second, 2, 1, 1, 1));
    }

    // A long routine looks at its stop between its steps and within its long
    // loops (every 64 rows of a colour count, before each centre of the
    // colour clustering is seeded and each of its rounds, before each
    // layer's tracing) and ends at the look that says stop: it does nothing
    // more (no further look) and gives nothing. A check that never says stop
    // changes nothing.
    void longRoutinesEndAtTheLookThatSaysStop_data()
    {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<int>("fewestLooks");
        // A colour count of 200 rows; nine colours clustered in ten attempts
        // of two rounds at least (and eight centres seeded in each), then
        // traced layer by layer.
        QTest::newRow("held colours") << "held colours" << 4;
        QTest::newRow("colour layers") << "colour layers" << 10 * (2 + 8);
        QTest::newRow("layers") << "layers" << 10 * (2 + 8) + 9;
        QTest::newRow("subject layers") << "subject layers" << 10 * (2 + 8) + 9;
    }
    void longRoutinesEndAtTheLookThatSaysStop()
    {
        QFETCH(QString, routine);
        QFETCH(int, fewestLooks);
        cv::Mat picture = noisyRamp();
        if (routine == QLatin1String("held colours")) {
            // Plain colours to count: two flat halves over the noise.
            picture(cv::Rect(0, 0, 150, 200)).setTo(cv::Scalar(20, 40, 200));
            picture(cv::Rect(150, 0, 150, 200)).setTo(cv::Scalar(200, 200, 30));
        }
        const std::string unchecked = runLongRoutine(routine, picture, {});
        QVERIFY(!unchecked.empty());
        int looks = 0;
        QCOMPARE(runLongRoutine(routine, picture, [&looks] { return ++looks < 0; }), unchecked);
        QVERIFY2(looks >= fewestLooks, qPrintable(QString::number(looks)));
        for (const int at : {1, 2, looks / 2, looks - 1, looks}) {
            int seen = 0;
            const std::string stopped = runLongRoutine(routine, picture, [&seen, at] { return ++seen >= at; });
            QVERIFY2(stopped.empty(), qPrintable(QStringLiteral("stopped at look %1 of %2").arg(at).arg(looks)));
            QCOMPARE(seen, at);
        }
    }

    // The colours a picture plainly holds: its flat colours, however many
    // pixels their blends at the edges take; none for a smooth ramp or
    // noise.
    void heldColours_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("held");
        QTest::newRow("antialiased black disc on white") << "disc" << 1;
        QTest::newRow("three flat bands") << "bands" << 3;
        QTest::newRow("smooth ramp") << "ramp" << 0;
        QTest::newRow("two greys close together") << "close" << 1;
        QTest::newRow("noise") << "noise" << 0;
    }
    void heldColours()
    {
        QFETCH(QString, kind);
        QFETCH(int, held);
        cv::Mat picture;
        if (kind == QLatin1String("disc")) {
            picture = cv::Mat(400, 400, CV_8UC4, cv::Scalar(255, 255, 255, 255));
            cv::circle(picture, cv::Point(200, 200), 150, cv::Scalar(0, 0, 0, 255), cv::FILLED, cv::LINE_AA);
        } else if (kind == QLatin1String("bands")) {
            picture = bands({{200, 30, 30}, {30, 200, 30}, {30, 30, 200}}, CV_8UC3, 60, 60);
        } else if (kind == QLatin1String("ramp")) {
            picture = cv::Mat(64, 256, CV_8UC3);
            for (int x = 0; x < 256; ++x)
                picture.col(x).setTo(cv::Scalar(x, 255 - x, 128));
        } else if (kind == QLatin1String("close")) {
            picture = bands({{100, 100, 100}, {110, 104, 100}}, CV_8UC3, 60, 60);
        } else {
            picture = cv::Mat(120, 120, CV_8UC3);
            cv::setRNGSeed(3);
            cv::randu(picture, cv::Scalar::all(0), cv::Scalar::all(256));
        }
        QCOMPARE(OCTTree::heldColourCount(picture, 9), held);
    }
};

DORVIK_TEST_CORE_MAIN(TestPhotoHandleLayers)
#include "tst_photohandle_layers.moc"
