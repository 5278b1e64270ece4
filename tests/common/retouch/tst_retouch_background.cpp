// Background correction presets, the heat-transfer conversion and the
// alpha blend it is built from.
#include "TestSupport.h"

#include "RIVadirerAIProcess.h"
#include "RetouchTestSupport.h"

#include <opencv2/imgproc.hpp>

using retouchtest::refuses;
using retouchtest::sameBytes;
using retouchtest::uniform;
using retouchtest::valuesOf;
using RIVadirer::AIProcess;
using RIVadirer::Core;

class TstRetouchBackground : public QObject {
    Q_OBJECT

private slots:
    // A flat picture is as light as its surroundings: ratio 1, level 255,
    // which every preset keeps white; the result is one grey channel.
    void flatPictureTurnsWhite_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("channels");
        for (int mode = -1; mode <= 5; ++mode)
            QTest::addRow("mode %d", mode) << mode << (mode % 2 == 0 ? 3 : 4);
        QTest::newRow("grey source") << 1 << 1;
    }
    void flatPictureTurnsWhite()
    {
        QFETCH(int, mode);
        QFETCH(int, channels);
        cv::Mat picture(40, 30, CV_8UC(channels), cv::Scalar::all(100));
        AIProcess::BackgroundCorrection(picture, mode);
        QCOMPARE(picture.type(), CV_8UC1);
        QCOMPARE(picture.size(), cv::Size(30, 40));
        QVERIFY(uniform(picture, cv::Scalar(255)));
    }

    // White page (mean 0.72, shifted down by 0.22) with a black block wider
    // than the blur: in the block's middle the shifted value and its
    // background are both −0.22. Their ratio would be 1 (white); the divisor
    // is held at one level, so the block stays black. All black stays black
    // (no 0 / 0).
    void darkAreasStayDark()
    {
        cv::Mat picture(300, 300, CV_8UC1, cv::Scalar(255));
        picture(cv::Rect(70, 70, 160, 160)).setTo(cv::Scalar(0));
        AIProcess::BackgroundCorrection(picture, 5);
        QCOMPARE(int(picture.at<uchar>(150, 150)), 0);
        QCOMPARE(int(picture.at<uchar>(5, 5)), 255);

        cv::Mat black(50, 50, CV_8UC3, cv::Scalar::all(0));
        AIProcess::BackgroundCorrection(black, 1);
        QVERIFY(uniform(black, cv::Scalar(0)));
    }

    void heatTransferWhiteStaysWhite()
    {
        for (int channels : {1, 3, 4}) {
            cv::Mat white(24, 16, CV_8UC(channels), cv::Scalar::all(255));
            AIProcess::HeatTransferPrint(white);
            QVERIFY(uniform(white, cv::Scalar(255)));
        }
        cv::Mat empty;
        AIProcess::HeatTransferPrint(empty);
        QVERIFY(empty.empty());
    }

    void heatTransferIsBlackAndWhite()
    {
        cv::Mat ramp(32, 48, CV_8UC3);
        ramp.forEach<cv::Vec3b>([](cv::Vec3b& p, const int* pos) {
            p = cv::Vec3b(uchar(pos[1] * 5), uchar(pos[0] * 8), uchar((pos[0] + pos[1]) * 3));
        });
        AIProcess::HeatTransferPrint(ramp);
        QCOMPARE(ramp.type(), CV_8UC1);
        QCOMPARE(ramp.size(), cv::Size(48, 32));
        QCOMPARE(valuesOf(ramp), (std::set<int>{0, 255}));
    }

    void alphaBlend_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("expected");
        QTest::newRow("alpha 0 keeps src1") << 0 << 40;
        QTest::newRow("alpha 255 takes src2") << 255 << 200;
        // 200 × 128/255 + 40 × 127/255 = 100.4 + 19.9.
        QTest::newRow("alpha 128 mixes") << 128 << 120;
    }
    void alphaBlend()
    {
        QFETCH(int, alpha);
        QFETCH(int, expected);
        cv::Mat src1(3, 4, CV_8UC3, cv::Scalar::all(40));
        const cv::Mat src2(3, 4, CV_8UC3, cv::Scalar::all(200));
        const cv::Mat weights(3, 4, CV_8UC1, cv::Scalar(alpha));
        Core::AlphaBlen(src1, src2, weights);
        QVERIFY(uniform(src1, cv::Scalar::all(expected)));
        // The caller's src2 and alpha keep their 8-bit pixels.
        QVERIFY(uniform(src2, cv::Scalar::all(200)));
        QVERIFY(uniform(weights, cv::Scalar(alpha)));
    }

    void alphaBlendRefusesMismatches()
    {
        cv::Mat src1(3, 4, CV_8UC3, cv::Scalar::all(40));
        const cv::Mat small(2, 4, CV_8UC3, cv::Scalar::all(200));
        const cv::Mat weights(3, 4, CV_8UC1, cv::Scalar(255));
        QVERIFY(refuses([&] { Core::AlphaBlen(src1, small, weights); }));
        QVERIFY(refuses([&] { Core::AlphaBlen(src1, src1.clone(), cv::Mat(3, 3, CV_8UC1, cv::Scalar(1))); }));
        QVERIFY(refuses([&] { Core::AlphaBlen(src1, cv::Mat(3, 4, CV_8UC1, cv::Scalar(1)), weights); }));
        QVERIFY(uniform(src1, cv::Scalar::all(40)));
    }
};

DORVIK_TEST_CORE_MAIN(TstRetouchBackground)
#include "tst_retouch_background.moc"
