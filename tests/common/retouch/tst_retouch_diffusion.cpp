// Error diffusion to few grey levels and the line-picture preparation.
#include "TestSupport.h"

#include "RIVadirerAIProcess.h"
#include "RIVadirerCore.h"
#include "RetouchTestSupport.h"

#include <opencv2/imgproc.hpp>

#include <set>

using retouchtest::refuses;
using retouchtest::sameBytes;
using retouchtest::uniform;
using retouchtest::valuesOf;
using RIVadirer::AIProcess;
using RIVadirer::Core;

namespace {

cv::Mat twoRows()
{
    return (cv::Mat_<uchar>(2, 3) << 0, 127, 0, 0, 110, 120);
}

}  // namespace

class TstRetouchDiffusion : public QObject {
    Q_OBJECT

private slots:
    // The two diffusions differ in the lower row's weights (and in what the
    // edges spread): the Floyd–Steinberg example of two rows.
    void twoRowExample()
    {
        cv::Mat mirrored = twoRows();
        Core::FloydSteinberg(mirrored);
        QVERIFY(sameBytes(mirrored, (cv::Mat_<uchar>(2, 3) << 0, 0, 0, 0, 255, 255)));
        cv::Mat classic = twoRows();
        Core::ErrorDiffusion(classic);
        QVERIFY(sameBytes(classic, (cv::Mat_<uchar>(2, 3) << 0, 0, 0, 0, 255, 0)));
    }

    void thresholds_data()
    {
        QTest::addColumn<int>("routine");  // 0 ErrorDiffusion, 1 FloydSteinberg
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("topLeft");
        QTest::newRow("error diffusion 128") << 0 << 4 << 128 << 255;
        QTest::newRow("error diffusion 127") << 0 << 4 << 127 << 0;
        QTest::newRow("error diffusion one pixel 200") << 0 << 1 << 200 << 255;
        QTest::newRow("floyd one row of 127") << 1 << 1 << 127 << 0;
        QTest::newRow("floyd one row of 128") << 1 << 1 << 128 << 255;
    }
    void thresholds()
    {
        QFETCH(int, routine);
        QFETCH(int, rows);
        QFETCH(int, value);
        QFETCH(int, topLeft);
        cv::Mat picture(rows, rows == 1 && routine == 0 ? 1 : 6, CV_8UC1, cv::Scalar(value));
        if (routine == 0)
            Core::ErrorDiffusion(picture);
        else
            Core::FloydSteinberg(picture);
        QCOMPARE(int(picture.at<uchar>(0, 0)), topLeft);
        // One row: nothing is spread, every pixel is only thresholded.
        if (routine == 1)
            QVERIFY(uniform(picture, cv::Scalar(topLeft)));
        for (const int v : valuesOf(picture))
            QVERIFY(v == 0 || v == 255);
    }

    // 7/16 of an error of ±127 clamps at the ends of the byte range.
    void floydClamps()
    {
        cv::Mat up = (cv::Mat_<uchar>(2, 4) << 0, 127, 250, 0, 0, 0, 0, 0);
        Core::FloydSteinberg(up);
        QCOMPARE(int(up.at<uchar>(0, 2)), 255);
        cv::Mat down = (cv::Mat_<uchar>(2, 4) << 0, 128, 5, 0, 0, 0, 0, 0);
        Core::FloydSteinberg(down);
        QCOMPARE(int(down.at<uchar>(0, 2)), 0);
    }

    void sixteenLevels()
    {
        cv::Mat grey(12, 12, CV_8UC1, cv::Scalar(100));
        Core::FloydSteinberg16(grey);
        QCOMPARE(valuesOf(grey), (std::set<int>{96, 112}));

        for (const int v : {0, 255}) {
            cv::Mat flat(6, 6, CV_8UC1, cv::Scalar(v));
            Core::FloydSteinberg16(flat);
            QVERIFY(uniform(flat, cv::Scalar(v)));
        }
        cv::Mat ramp(1, 256, CV_8UC1);
        for (int i = 0; i < 256; ++i)
            ramp.at<uchar>(0, i) = uchar(i);
        Core::FloydSteinberg16(ramp);
        for (const int v : valuesOf(ramp))
            QVERIFY2(v == 255 || v % 16 == 0, qPrintable(QString::number(v)));

        cv::Mat colour(12, 12, CV_8UC3, cv::Scalar(100, 100, 100));
        Core::FloydSteinberg16(colour);
        QCOMPARE(colour.type(), CV_8UC1);
        QCOMPARE(valuesOf(colour), (std::set<int>{96, 112}));
    }

    void diff1976()
    {
        for (const int t : {0, 1, 128, 254, 255}) {
            cv::Mat black(5, 5, CV_8UC1, cv::Scalar(0));
            Core::Diff1976(black, t);
            QVERIFY(uniform(black, cv::Scalar(0)));
        }
        cv::Mat white(5, 5, CV_8UC1, cv::Scalar(255));
        Core::Diff1976(white, 0);
        QVERIFY(uniform(white, cv::Scalar(255)));
        cv::Mat grey(10, 10, CV_8UC1, cv::Scalar(128));
        Core::Diff1976(grey, 127);
        QCOMPARE(valuesOf(grey), (std::set<int>{0, 255}));
        const double share = cv::countNonZero(grey) / 100.0;
        QVERIFY2(share > 0.35 && share < 0.65, qPrintable(QString::number(share)));
    }

    void refusesOtherPictures()
    {
        cv::Mat colour(3, 3, CV_8UC3, cv::Scalar::all(9));
        cv::Mat floats(3, 3, CV_32FC1, cv::Scalar(0.5));
        QVERIFY(refuses([&] { Core::ErrorDiffusion(colour); }));
        QVERIFY(refuses([&] { Core::FloydSteinberg(colour); }));
        QVERIFY(refuses([&] { Core::Diff1976(colour, 128); }));
        QVERIFY(refuses([&] { Core::FloydSteinberg16(floats); }));
        QVERIFY(uniform(colour, cv::Scalar::all(9)));
    }

    void thinLineBold_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("ground");
        QTest::newRow("small dark") << 12 << 20 << 1 << 90;
        QTest::newRow("large light") << 600 << 500 << 1 << 230;
        QTest::newRow("colour") << 30 << 30 << 3 << 180;
    }
    void thinLineBold()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, channels);
        QFETCH(int, ground);
        cv::Mat picture(rows, cols, CV_8UC(channels), cv::Scalar::all(ground));
        cv::line(picture, cv::Point(1, 1), cv::Point(cols - 2, rows - 2), cv::Scalar::all(20), 1);
        AIProcess::ThinLineBold(picture);
        QCOMPARE(picture.size(), cv::Size(320, 480));
        QCOMPARE(picture.type(), CV_8UC1);
        QCOMPARE(valuesOf(picture), (std::set<int>{0, 255}));
    }

    // A mean of exactly 200 takes the gamma and level-2 branch: the darkened
    // light greys around a light ground come out differently from level 1.
    void thinLineBoldBranch()
    {
        cv::Mat picture(480, 320, CV_8UC1, cv::Scalar(200));
        AIProcess::ThinLineBold(picture);

        cv::Mat expected(480, 320, CV_8UC1, cv::Scalar(200));
        Core::GammaCorrectionLimite(expected, 1.0, 1.5, 150, 240, 5, 185, 255);
        expected = RIVadirer::KernelSharpen(expected, 2);
        cv::Mat other(480, 320, CV_8UC1, cv::Scalar(200));
        other = RIVadirer::KernelSharpen(other, 1);
        QVERIFY(!sameBytes(expected, other));
        // The diffusion keeps the mean: the share of white follows the
        // darkened branch, not the level-1 one.
        const double white = cv::countNonZero(picture) / double(picture.total());
        const double darkened = cv::mean(expected)[0] / 255.0;
        QVERIFY2(darkened < 190 / 255.0, qPrintable(QString::number(darkened)));
        QVERIFY2(qAbs(white - darkened) < 0.02, qPrintable(QStringLiteral("%1 vs %2").arg(white).arg(darkened)));
        cv::Mat empty;
        QVERIFY(refuses([&] { AIProcess::ThinLineBold(empty); }));
    }
};

DORVIK_TEST_CORE_MAIN(TstRetouchDiffusion)
#include "tst_retouch_diffusion.moc"
