// The CIELAB k-means colour layers: order by area, stacking, k = 1,
// reproducible runs that leave other random generators alone, transparency
// ignored, and the clustering's own errors.

#include "TestSupport.h"

#include "PhotoQuantized.h"

#include <QtTest>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cstdlib>

namespace {

// 100 × 40 BGR: columns 0–59 blue, 60–84 green, 85–99 red.
cv::Mat threeAreas()
{
    cv::Mat picture(40, 100, CV_8UC3, cv::Scalar(200, 0, 0));
    picture.colRange(60, 85).setTo(cv::Scalar(0, 200, 0));
    picture.colRange(85, 100).setTo(cv::Scalar(0, 0, 200));
    return picture;
}

bool near(const cv::Vec4b& pixel, const cv::Scalar& colour, int tolerance)
{
    for (int c = 0; c < 3; ++c)
        if (std::abs(int(pixel[c]) - int(colour[c])) > tolerance)
            return false;
    return true;
}

bool sameLayers(const std::vector<cv::Mat>& a, const std::vector<cv::Mat>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].size() != b[i].size() || cv::norm(a[i], b[i], cv::NORM_INF) != 0)
            return false;
    return true;
}

}  // namespace

class TestPhotoQuantized : public QObject {
    Q_OBJECT

private slots:
    void flatAreasGiveStackedLayersByArea()
    {
        const std::vector<cv::Mat> layers = PhotoQuantized::quantized(threeAreas(), 3, 5);
        QCOMPARE(layers.size(), size_t(3));
        // Colours of the areas, largest first (boundary pixels blur into the centres).
        const cv::Scalar colours[3] = {{200, 0, 0}, {0, 200, 0}, {0, 0, 200}};
        // Interior columns of each area, away from the blurred edges.
        const int inside[3] = {30, 72, 95};
        for (int i = 0; i < 3; ++i) {
            const cv::Mat& layer = layers[size_t(i)];
            QCOMPARE(layer.type(), CV_8UC4);
            QCOMPARE(layer.size(), cv::Size(100, 40));
            QVERIFY2(near(layer.at<cv::Vec4b>(0, 0), colours[i], 30), qPrintable(QString::number(i)));
            for (int area = 0; area < 3; ++area) {
                const int alpha = layer.at<cv::Vec4b>(20, inside[area])[3];
                QCOMPARE(alpha, area >= i ? 255 : 0);
            }
        }
    }

    void oneClusterIsOneOpaqueLayer()
    {
        const std::vector<cv::Mat> layers = PhotoQuantized::quantized(threeAreas(), 1, 3);
        QCOMPARE(layers.size(), size_t(1));
        std::vector<cv::Mat> planes;
        cv::split(layers[0], planes);
        QCOMPARE(cv::countNonZero(planes[3] != 255), 0);
        // One colour everywhere, the picture's overall colour: blue dominates.
        QCOMPARE(cv::countNonZero(planes[0] != planes[0].at<uchar>(0, 0)), 0);
        const cv::Vec4b c = layers[0].at<cv::Vec4b>(0, 0);
        QVERIFY2(c[0] > c[1] && c[0] > c[2], qPrintable(QStringLiteral("%1 %2 %3").arg(c[0]).arg(c[1]).arg(c[2])));
    }

    void runsAreReproducibleAndLeaveOtherGeneratorsAlone()
    {
        // A noisy picture whose clusters depend on the seeding.
        cv::Mat noise(30, 30, CV_8UC3);
        cv::RNG(99).fill(noise, cv::RNG::UNIFORM, 0, 256);

        std::srand(7);
        const int expectedRand = std::rand();
        std::srand(7);
        const uint64_t opencvState = cv::theRNG().state;
        const std::vector<cv::Mat> first = PhotoQuantized::quantized(noise, 4, 3);
        QCOMPARE(std::rand(), expectedRand);
        QCOMPARE(cv::theRNG().state, opencvState);

        cv::theRNG().next();  // a different generator state changes nothing
        const std::vector<cv::Mat> second = PhotoQuantized::quantized(noise, 4, 3);
        QVERIFY(sameLayers(first, second));
        QVERIFY(!first.empty());
    }

    void transparencyIsDropped()
    {
        const cv::Mat bgr = threeAreas();
        cv::Mat bgra;
        cv::cvtColor(bgr, bgra, cv::COLOR_BGR2BGRA);
        // Half the picture fully transparent: the same layers as without alpha.
        cv::Mat alpha(bgra.size(), CV_8UC1, cv::Scalar(255));
        alpha.rowRange(0, 20).setTo(0);
        cv::insertChannel(alpha, bgra, 3);
        QVERIFY(sameLayers(PhotoQuantized::quantized(bgra, 3, 5), PhotoQuantized::quantized(bgr, 3, 5)));

        // A grey picture is expanded to three channels.
        cv::Mat grey(10, 10, CV_8UC1, cv::Scalar(90));
        const std::vector<cv::Mat> layers = PhotoQuantized::quantized(grey, 1, 3);
        QCOMPARE(layers.size(), size_t(1));
        QVERIFY(near(layers[0].at<cv::Vec4b>(5, 5), cv::Scalar(90, 90, 90), 2));
    }

    void twoCentresOfOneColourMergeInTheTable()
    {
        // A flat picture split into three clusters: every centre is the same
        // colour, so the table and the result hold fewer than k entries.
        const cv::Mat flat(8, 8, CV_8UC3, cv::Scalar(40, 120, 200));
        const std::vector<cv::Mat> layers = PhotoQuantized::quantized(flat, 3, 3);
        QVERIFY(!layers.empty() && layers.size() < 3);
    }

    void clusteringErrorsReachTheCaller_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("blur");
        QTest::newRow("k 0") << 0 << 3;
        QTest::newRow("more clusters than pixels") << 17 << 3;
        QTest::newRow("even blur") << 2 << 4;
    }
    void clusteringErrorsReachTheCaller()
    {
        QFETCH(int, k);
        QFETCH(int, blur);
        const uint64_t opencvState = cv::theRNG().state;
        QVERIFY_EXCEPTION_THROWN(PhotoQuantized::quantized(cv::Mat(4, 4, CV_8UC3, cv::Scalar(1, 2, 3)), k, blur),
                                 cv::Exception);
        QCOMPARE(cv::theRNG().state, opencvState);
    }
};

DORVIK_TEST_CORE_MAIN(TestPhotoQuantized)
#include "tst_photo_quantized.moc"
