// Cut-out of a colour region: what becomes transparent, the tolerance
// boundary, feathering, the alpha of four-channel sources and the inputs
// that leave the picture whole.
#include "TestSupport.h"

#include "RIVadirerAIProcess.h"
#include "RetouchTestSupport.h"

#include <opencv2/imgproc.hpp>

using retouchtest::refuses;
using retouchtest::sameBytes;
using RIVadirer::AIProcess;

namespace {

cv::Mat alphaOf(const cv::Mat& bgra)
{
    cv::Mat alpha;
    cv::extractChannel(bgra, alpha, 3);
    return alpha;
}

cv::Mat colourOf(const cv::Mat& bgra)
{
    cv::Mat bgr;
    cv::cvtColor(bgra, bgr, cv::COLOR_BGRA2BGR);
    return bgr;
}

// Columns of one row whose alpha lies strictly between 0 and 255.
int softColumns(const cv::Mat& alpha, int row)
{
    int count = 0;
    for (int c = 0; c < alpha.cols; ++c) {
        const int a = alpha.at<uchar>(row, c);
        count += (a > 0 && a < 255) ? 1 : 0;
    }
    return count;
}

}  // namespace

class TstRetouchMatting : public QObject {
    Q_OBJECT

private slots:
    // The fill turns white green, but green was already 255: no change, no
    // region, nothing transparent.
    void allWhiteKeepsEverything()
    {
        const cv::Mat white(8, 8, CV_8UC3, cv::Scalar::all(255));
        cv::Mat result;
        AIProcess::ImageMatting(white, result, cv::Point(4, 4), 20, 20, false);
        QCOMPARE(result.type(), CV_8UC4);
        QCOMPARE(cv::countNonZero(alphaOf(result) != 255), 0);

        cv::Mat whiteBgra(8, 8, CV_8UC4, cv::Scalar::all(255));
        whiteBgra.at<cv::Vec4b>(1, 1)[3] = 0;
        whiteBgra.at<cv::Vec4b>(6, 2)[3] = 90;
        AIProcess::ImageMatting(whiteBgra, result, cv::Point(4, 4), 20, 20, false);
        QVERIFY(sameBytes(alphaOf(result), alphaOf(whiteBgra)));
    }

    // Black on the left, red from column 10. Blurred with the 5-tap kernel
    // (weights 0.208, 0.204, 0.192), column 8 gets 0.192 × 255 = 49 of red
    // and column 9 about 101: both beyond 20. Columns 0 … 7 stay black.
    void blackAreaBoundedByColour()
    {
        cv::Mat picture(20, 20, CV_8UC4, cv::Scalar(0, 0, 0, 255));
        picture.colRange(10, 20).setTo(cv::Scalar(0, 0, 255, 255));
        picture.at<cv::Vec4b>(3, 15)[3] = 0;  // already transparent, outside the region
        const cv::Mat before = picture.clone();
        cv::Mat result;
        AIProcess::ImageMatting(picture, result, cv::Point(2, 10), 20, 20, false);
        QVERIFY(sameBytes(picture, before));
        const cv::Mat alpha = alphaOf(result);
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 20; ++c) {
                const int expected = (r == 3 && c == 15) ? 0 : (c < 8 ? 0 : 255);
                QVERIFY2(alpha.at<uchar>(r, c) == expected,
                         qPrintable(QStringLiteral("(%1, %2) = %3").arg(r).arg(c).arg(alpha.at<uchar>(r, c))));
            }
        // The colours are the unblurred source colours, inside the region too.
        QVERIFY(sameBytes(colourOf(result), colourOf(before)));
    }

    // Grey (100, 100, 100) on the left, the right half's red moved by
    // `shift`. The blurred boundary columns 15 and 16 hold about 100 + 0.6 ×
    // shift and 100 + 0.81 × shift; from column 17 on the full shift.
    void toleranceBoundary_data()
    {
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("firstKept");
        QTest::newRow("red +20 joins") << 20 << 30;
        QTest::newRow("red +21 stays") << 21 << 17;
        QTest::newRow("red −20 joins") << -20 << 30;
        QTest::newRow("red −21 stays") << -21 << 17;
    }
    void toleranceBoundary()
    {
        QFETCH(int, shift);
        QFETCH(int, firstKept);
        cv::Mat picture(30, 30, CV_8UC3, cv::Scalar(100, 100, 100));
        picture.colRange(15, 30).setTo(cv::Scalar(100, 100, 100 + shift));
        cv::Mat result;
        AIProcess::ImageMatting(picture, result, cv::Point(2, 15), 20, 20, false);
        const cv::Mat alpha = alphaOf(result);
        for (int c = 0; c < 30; ++c)
            QVERIFY2(alpha.at<uchar>(15, c) == (c < firstKept ? 0 : 255), qPrintable(QString::number(c)));
    }

    // The feather kernel is 9 up to a smaller side of 1200 and 15 from 1201:
    // a 9-tap blur softens 8 columns of a straight edge, a 15-tap one 14.
    void featherKernel_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<bool>("feather");
        QTest::addColumn<int>("soft");
        QTest::newRow("1200 rows: kernel 9") << 1200 << 1300 << true << 8;
        QTest::newRow("1201 × 1201: kernel 15") << 1201 << 1201 << true << 14;
        QTest::newRow("small picture: kernel 9") << 40 << 60 << true << 8;
        QTest::newRow("no feathering: hard edge") << 40 << 60 << false << 0;
    }
    void featherKernel()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(bool, feather);
        QFETCH(int, soft);
        cv::Mat picture(rows, cols, CV_8UC3, cv::Scalar(0, 0, 0));
        picture.colRange(cols / 2, cols).setTo(cv::Scalar(255, 255, 255));
        cv::Mat result;
        AIProcess::ImageMatting(picture, result, cv::Point(1, rows / 2), 20, 20, feather);
        const cv::Mat alpha = alphaOf(result);
        QCOMPARE(softColumns(alpha, rows / 2), soft);
        QCOMPARE(int(alpha.at<uchar>(rows / 2, 0)), 0);
        QCOMPARE(int(alpha.at<uchar>(rows / 2, cols - 1)), 255);
    }

    // Inputs the fill cannot take leave the picture whole, as BGRA.
    void untouchedResults()
    {
        cv::Mat colour(6, 6, CV_8UC3, cv::Scalar(10, 20, 30));
        cv::Mat result;
        for (const cv::Point seed : {cv::Point(-1, 2), cv::Point(6, 0), cv::Point(0, 6)}) {
            AIProcess::ImageMatting(colour, result, seed, 20, 20, true);
            QCOMPARE(result.type(), CV_8UC4);
            QVERIFY(retouchtest::uniform(result, cv::Scalar(10, 20, 30, 255)));
        }
        cv::Mat bgra(6, 6, CV_8UC4, cv::Scalar(10, 20, 30, 255));
        bgra.at<cv::Vec4b>(0, 0)[3] = 0;
        AIProcess::ImageMatting(bgra, result, cv::Point(99, 99), 20, 20, false);
        QVERIFY(sameBytes(result, bgra));

        cv::Mat grey(5, 5, CV_8UC1, cv::Scalar(70));
        AIProcess::ImageMatting(grey, result, cv::Point(2, 2), 20, 20, false);
        QCOMPARE(result.type(), CV_8UC4);
        QVERIFY(retouchtest::uniform(result, cv::Scalar(70, 70, 70, 255)));
        cv::Mat twoChannels(5, 5, CV_8UC2, cv::Scalar(40, 200));
        AIProcess::ImageMatting(twoChannels, result, cv::Point(2, 2), 20, 20, false);
        QVERIFY(retouchtest::uniform(result, cv::Scalar(40, 40, 40, 255)));

        cv::Mat wide(5, 5, CV_16UC3, cv::Scalar::all(1000));
        QVERIFY(refuses([&] { AIProcess::ImageMatting(wide, result, cv::Point(2, 2), 20, 20, false); }));
    }
};

DORVIK_TEST_CORE_MAIN(TstRetouchMatting)
#include "tst_retouch_matting.moc"
