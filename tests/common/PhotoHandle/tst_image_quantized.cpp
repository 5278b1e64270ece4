// The histogram colour quantiser: main colours from 32-wide histogram bins,
// cumulative masks darkest first, layers painted in the colour of the pixels
// new at each level.

#include "TestSupport.h"

#include "ImageQuantized.h"

#include <QtTest>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <map>

using RIVadirer::ImageQuantized;

namespace {

using Colors = std::vector<std::vector<int>>;
using Color = std::vector<int>;

// Vertical bands of equal width, one per colour, left to right.
cv::Mat bands(const std::vector<cv::Vec3b>& colors, int bandWidth = 20, int height = 24)
{
    cv::Mat picture(height, bandWidth * static_cast<int>(colors.size()), CV_8UC3);
    for (std::size_t i = 0; i < colors.size(); ++i)
        picture(cv::Rect(static_cast<int>(i) * bandWidth, 0, bandWidth, height)).setTo(cv::Scalar(colors[i]));
    return picture;
}

// A mask of the picture's size, 255 over the first `count` bands.
cv::Mat bandMask(const cv::Mat& picture, int count, int bandWidth = 20)
{
    cv::Mat mask = cv::Mat::zeros(picture.size(), CV_8UC1);
    mask(cv::Rect(0, 0, count * bandWidth, picture.rows)).setTo(255);
    return mask;
}

bool sameMask(const cv::Mat& a, const cv::Mat& b)
{
    return a.size() == b.size() && a.type() == b.type() && cv::countNonZero(a != b) == 0;
}

// The layer's pixels: `color` (alpha 255) inside the mask, alpha 0 outside.
bool paintedExactly(const cv::Mat& layer, const cv::Mat& inside, const cv::Vec3b& color)
{
    if (layer.type() != CV_8UC4 || layer.size() != inside.size())
        return false;
    for (int y = 0; y < layer.rows; ++y)
        for (int x = 0; x < layer.cols; ++x) {
            const cv::Vec4b p = layer.at<cv::Vec4b>(y, x);
            if (inside.at<uchar>(y, x)) {
                if (p != cv::Vec4b(color[0], color[1], color[2], 255))
                    return false;
            } else if (p[3] != 0) {
                return false;
            }
        }
    return true;
}

// A poster of four flat colours with antialiased edges and a little noise.
cv::Mat noisyPoster(int width, int height, int seed)
{
    cv::Mat picture(height, width, CV_8UC3, cv::Scalar(224, 232, 240));
    cv::rectangle(picture, cv::Rect(width / 10, height / 10, width / 2, height / 3), cv::Scalar(40, 30, 20), cv::FILLED,
                  cv::LINE_AA);
    cv::circle(picture, cv::Point(width * 2 / 3, height * 2 / 3), std::min(width, height) / 4, cv::Scalar(30, 60, 200),
               cv::FILLED, cv::LINE_AA);
    cv::ellipse(picture, cv::Point(width / 3, height * 3 / 4), cv::Size(width / 6, height / 8), 30, 0, 360,
                cv::Scalar(40, 180, 230), cv::FILLED, cv::LINE_AA);
    cv::Mat noise(picture.size(), CV_8UC3);
    cv::RNG rng(seed);
    rng.fill(noise, cv::RNG::UNIFORM, 0, 6);
    return picture + noise;
}

// The masks of the old algorithm: OpenCV's k-means over every filtered
// pixel, the rest as createProgressiveMasks does it.
std::vector<cv::Mat> masksByOpenCvKMeans(const cv::Mat& picture, int K)
{
    cv::Mat filtered;
    cv::bilateralFilter(picture, filtered, 9, 75.0, 75.0);
    cv::Mat samples;
    filtered.reshape(1, picture.rows * picture.cols).convertTo(samples, CV_32F);
    cv::Mat labels;
    cv::kmeans(samples, K, labels, cv::TermCriteria(cv::TermCriteria::EPS + cv::TermCriteria::COUNT, 50, 1.0), 10,
               cv::KMEANS_PP_CENTERS);
    const cv::Mat labelImage = labels.reshape(1, picture.rows);
    std::vector<std::pair<int, float>> brightness;
    for (int i = 0; i < K; ++i) {
        Colors colours;
        for (int y = 0; y < picture.rows; ++y)
            for (int x = 0; x < picture.cols; ++x) {
                const cv::Vec3b c = picture.at<cv::Vec3b>(y, x);
                if (labelImage.at<int>(y, x) == i && (c[0] || c[1] || c[2]))
                    colours.push_back({c[0], c[1], c[2]});
            }
        const Color main = ImageQuantized::getMainColorHistogramAdvanced(colours, 8);
        brightness.emplace_back(i, static_cast<float>(ImageQuantized::getColorIntensity(main)));
    }
    std::sort(brightness.begin(), brightness.end(),
              [](const std::pair<int, float>& a, const std::pair<int, float>& b) { return a.second < b.second; });
    std::vector<cv::Mat> masks;
    cv::Mat cumulative = cv::Mat::zeros(picture.rows, picture.cols, CV_8UC1);
    for (const auto& cluster : brightness) {
        cumulative.setTo(255, labelImage == cluster.first);
        masks.push_back(cumulative.clone());
    }
    return masks;
}

}  // namespace

Q_DECLARE_METATYPE(Colors)
Q_DECLARE_METATYPE(Color)

class TestImageQuantized : public QObject {
    Q_OBJECT

private slots:
    void histogramCountsValuesInTheirBins()
    {
        std::vector<int> histogram(8, 0);
        std::vector<double> edges(9, 0.0);
        // -1 and 256 lie outside [0, 256); 255 is in the last bin.
        ImageQuantized::calculateHistogram({-1, 0, 31, 32, 100, 255, 256}, 8, 0.0, 256.0, histogram, edges);
        QCOMPARE(histogram, (std::vector<int>{2, 1, 0, 1, 0, 0, 0, 1}));
        QCOMPARE(edges, (std::vector<double>{0, 32, 64, 96, 128, 160, 192, 224, 256}));
    }

    void weightedCentreOfThePeakAndItsNeighbours_data()
    {
        QTest::addColumn<std::vector<int>>("histogram");
        QTest::addColumn<double>("centre");
        // Bin centres of 8 bins over [0, 256): 16, 48, 80, …
        QTest::newRow("peak inside") << std::vector<int>{0, 60, 40, 0, 0, 0, 0, 0} << (60 * 48 + 40 * 80) / 100.0;
        QTest::newRow("both neighbours") << std::vector<int>{0, 10, 30, 20, 0, 5, 0, 0}
                                         << (10 * 48 + 30 * 80 + 20 * 112) / 60.0;
        QTest::newRow("peak first: two bins") << std::vector<int>{10, 5, 0, 0, 0, 0, 0, 9} << (10 * 16 + 5 * 48) / 15.0;
        QTest::newRow("peak last: two bins") << std::vector<int>{8, 0, 0, 0, 0, 0, 3, 9} << (3 * 208 + 9 * 240) / 12.0;
        QTest::newRow("tie: lowest index") << std::vector<int>{0, 0, 7, 0, 0, 7, 0, 0} << 80.0;
        QTest::newRow("empty: first bin's centre") << std::vector<int>(8, 0) << 16.0;
    }
    void weightedCentreOfThePeakAndItsNeighbours()
    {
        QFETCH(std::vector<int>, histogram);
        QFETCH(double, centre);
        const std::vector<double> edges{0, 32, 64, 96, 128, 160, 192, 224, 256};
        QCOMPARE(ImageQuantized::getWeightedCenter(histogram, edges), centre);
    }

    void mainColourPerChannel_data()
    {
        QTest::addColumn<Colors>("colors");
        QTest::addColumn<Color>("main");
        QTest::newRow("flat red") << Colors(5, {0, 0, 255}) << Color{16, 16, 240};
        QTest::newRow("flat grey 100") << Colors(5, {100, 100, 100}) << Color{112, 112, 112};
        // Channel 0: 60 values in the bin around 48, 40 in the bin around
        // 80: 60.8, truncated.
        Colors twoBins(60, {40, 200, 0});
        twoBins.insert(twoBins.end(), 40, {70, 200, 0});
        QTest::newRow("two neighbouring bins") << twoBins << Color{60, 208, 16};
        QTest::newRow("empty list") << Colors() << Color{16, 16, 16};
    }
    void mainColourPerChannel()
    {
        QFETCH(Colors, colors);
        QFETCH(Color, main);
        QCOMPARE(ImageQuantized::getMainColorHistogramAdvanced(colors, 8), main);
    }

    void intensityIsTheMeanOfTheChannels()
    {
        QCOMPARE(ImageQuantized::getColorIntensity({0, 0, 0}), 0.0);
        QCOMPARE(ImageQuantized::getColorIntensity({255, 255, 255}), 1.0);
        QCOMPARE(ImageQuantized::getColorIntensity({16, 16, 240}), (16 + 16 + 240) / 765.0);
    }

    // Three flat, well separated colours: one cluster each, masks from the
    // darkest alone to all three, layers in the bin-centre colours.
    void flatColoursGiveCumulativeMasksDarkestFirst()
    {
        // Brightness of the main colours: red (16,16,240) 0.356, grey
        // (112,112,112) 0.439, light (240,240,240) 0.941; the bands are
        // placed out of that order.
        const cv::Mat picture = bands({{230, 230, 230}, {0, 0, 255}, {100, 100, 100}});
        const std::vector<cv::Mat> masks = ImageQuantized::createProgressiveMasks(picture, 3);
        QCOMPARE(masks.size(), std::size_t(3));
        cv::Mat red = cv::Mat::zeros(picture.size(), CV_8UC1), grey = red.clone();
        red(cv::Rect(20, 0, 20, 24)).setTo(255);
        grey(cv::Rect(40, 0, 20, 24)).setTo(255);
        QVERIFY(sameMask(masks[0], red));
        QVERIFY(sameMask(masks[1], red | grey));
        QVERIFY(sameMask(masks[2], cv::Mat(picture.size(), CV_8UC1, cv::Scalar(255))));

        const std::vector<cv::Mat> layers = ImageQuantized::applyColorToMasks(masks, picture);
        QCOMPARE(layers.size(), std::size_t(3));
        QVERIFY(paintedExactly(layers[0], masks[0], {16, 16, 240}));
        QVERIFY(paintedExactly(layers[1], masks[1], {112, 112, 112}));
        QVERIFY(paintedExactly(layers[2], masks[2], {240, 240, 240}));
    }

    void oneClusterCoversThePicture()
    {
        // Two colours in one cluster: the main colour of all pixels, per
        // channel (channel 0: 400 pixels around 48 and 80 → the pair's mean).
        const cv::Mat picture = bands({{40, 90, 200}, {70, 90, 200}});
        const std::vector<cv::Mat> masks = ImageQuantized::createProgressiveMasks(picture, 1);
        QCOMPARE(masks.size(), std::size_t(1));
        QCOMPARE(cv::countNonZero(masks[0]), picture.rows * picture.cols);
        const std::vector<cv::Mat> layers = ImageQuantized::applyColorToMasks(masks, picture);
        QVERIFY(paintedExactly(layers[0], masks[0], {64, 80, 208}));
    }

    void pureBlackClusterTakesTheFirstBinsColour()
    {
        const cv::Mat picture = bands({{255, 255, 255}, {0, 0, 0}});
        const std::vector<cv::Mat> masks = ImageQuantized::createProgressiveMasks(picture, 2);
        QCOMPARE(masks.size(), std::size_t(2));
        QVERIFY(sameMask(masks[0], ~bandMask(picture, 1)));  // the black band
        const std::vector<cv::Mat> layers = ImageQuantized::applyColorToMasks(masks, picture);
        QVERIFY(paintedExactly(layers[0], masks[0], {16, 16, 16}));
        QVERIFY(paintedExactly(layers[1], masks[1], {240, 240, 240}));
    }

    void levelWithoutNewPixelsIsPaintedBlack()
    {
        const cv::Mat picture = bands({{0, 0, 255}, {100, 100, 100}});
        const cv::Mat first = bandMask(picture, 1);
        const std::vector<cv::Mat> layers = ImageQuantized::applyColorToMasks({first, first.clone()}, picture);
        QCOMPARE(layers.size(), std::size_t(2));
        QVERIFY(paintedExactly(layers[0], first, {16, 16, 240}));
        QVERIFY(paintedExactly(layers[1], first, {0, 0, 0}));
    }

    void isolatedPixelsLeaveTheLayer()
    {
        const cv::Mat picture = bands({{0, 0, 255}, {0, 0, 255}, {0, 0, 255}});
        // A lone pixel of the colour on white, and a lone white pixel inside
        // the colour.
        cv::Mat speck = cv::Mat::zeros(picture.size(), CV_8UC1);
        speck.at<uchar>(10, 10) = 255;
        cv::Mat holed(picture.size(), CV_8UC1, cv::Scalar(255));
        holed.at<uchar>(12, 30) = 0;
        const std::vector<cv::Mat> layers = ImageQuantized::applyColorToMasks({speck, holed}, picture);
        cv::Mat alpha;
        cv::extractChannel(layers[0], alpha, 3);
        QCOMPARE(cv::countNonZero(alpha), 0);
        QCOMPARE(layers[1].at<cv::Vec4b>(12, 30)[3], uchar(255));
        QVERIFY(paintedExactly(layers[1], cv::Mat(picture.size(), CV_8UC1, cv::Scalar(255)), {16, 16, 240}));
    }

    // The clustering runs over the picture's distinct colours, each standing
    // for its pixels: it clusters as OpenCV's k-means of every pixel does
    // (the masks agree but for pixels on the edges between clusters, where
    // either answer is as close), and every run clusters alike.
    void clustersAsOpenCvsKMeansOfEveryPixel_data()
    {
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("seed");
        QTest::newRow("two") << 2 << 1;
        QTest::newRow("three") << 3 << 2;
        QTest::newRow("four") << 4 << 3;
    }

    void clustersAsOpenCvsKMeansOfEveryPixel()
    {
        QFETCH(int, K);
        QFETCH(int, seed);
        const cv::Mat picture = noisyPoster(160, 120, seed);
        const std::vector<cv::Mat> ours = ImageQuantized::createProgressiveMasks(picture, K);
        const std::vector<cv::Mat> theirs = masksByOpenCvKMeans(picture, K);
        QCOMPARE(ours.size(), theirs.size());
        const double pixels = double(picture.rows) * picture.cols;
        for (std::size_t i = 0; i < ours.size(); ++i) {
            const double differing = cv::countNonZero(ours[i] != theirs[i]) / pixels;
            QVERIFY2(differing < 0.002,
                     qPrintable(QStringLiteral("mask %1 differs in %2 of the pixels").arg(i).arg(differing)));
        }
        cv::setRNGSeed(seed);
        const std::vector<cv::Mat> once = ImageQuantized::createProgressiveMasks(picture, K);
        cv::setRNGSeed(seed);
        const std::vector<cv::Mat> again = ImageQuantized::createProgressiveMasks(picture, K);
        for (std::size_t i = 0; i < once.size(); ++i)
            QVERIFY(sameMask(once[i], again[i]));
    }

    void clusterCountOutsideThePictureRaises()
    {
        const cv::Mat picture = bands({{0, 0, 255}}, 2, 2);
        QVERIFY_EXCEPTION_THROWN(ImageQuantized::createProgressiveMasks(picture, 0), cv::Exception);
        QVERIFY_EXCEPTION_THROWN(ImageQuantized::createProgressiveMasks(picture, 5), cv::Exception);
    }
};

DORVIK_TEST_CORE_MAIN(TestImageQuantized)
#include "tst_image_quantized.moc"
