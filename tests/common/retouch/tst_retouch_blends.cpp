// Blend modes and the neighbourhood filters built on them.
#include "TestSupport.h"

#include "RIVadirerCore.h"
#include "RetouchTestSupport.h"

#include <opencv2/imgproc.hpp>

using retouchtest::refuses;
using retouchtest::sameBytes;
using retouchtest::uniform;
using RIVadirer::Core;

namespace {

cv::Mat byte(int v)
{
    return cv::Mat(1, 1, CV_8UC1, cv::Scalar(v));
}

}  // namespace

class TstRetouchBlends : public QObject {
    Q_OBJECT

private slots:
    void byteBlends_data()
    {
        QTest::addColumn<int>("mode");  // 0 point light, 1 dark, 2 colour fade
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("expected");
        QTest::newRow("point light b 128 keeps a") << 0 << 200 << 128 << 200;
        QTest::newRow("point light b 129 gives min(a, 3)") << 0 << 200 << 129 << 3;
        QTest::newRow("point light b 255 keeps a") << 0 << 200 << 255 << 200;
        QTest::newRow("point light b 0 gives 0") << 0 << 200 << 0 << 0;
        QTest::newRow("point light small b doubles") << 0 << 200 << 40 << 80;
        QTest::newRow("dark takes the smaller") << 1 << 90 << 60 << 60;
        QTest::newRow("colour fade a 0 gives b") << 2 << 0 << 77 << 77;
        QTest::newRow("colour fade a 255, b 1") << 2 << 255 << 1 << 255;
        QTest::newRow("colour fade a 255, b 0") << 2 << 255 << 0 << 0;
        QTest::newRow("colour fade a 128, b 100") << 2 << 128 << 100 << 200;
    }
    void byteBlends()
    {
        QFETCH(int, mode);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, expected);
        cv::Mat src1 = byte(a);
        const cv::Mat src2 = byte(b);
        cv::Mat dst;
        if (mode == 0)
            Core::PointLightBlend(src1, src2, dst);
        else if (mode == 1)
            Core::DarkBlend(src1, src2, dst);
        else
            Core::ColorFadeBlend(src1, src2, dst);
        QCOMPARE(int(dst.at<uchar>(0, 0)), expected);
        QCOMPARE(int(src1.at<uchar>(0, 0)), a);
        QCOMPARE(int(src2.at<uchar>(0, 0)), b);
        QVERIFY(dst.data != src1.data);
    }

    // The sketch filter passes one matrix as src1 and dst: each element is
    // read before it is written, and a picture blended with itself comes
    // back as a copy.
    void byteBlendIntoSource()
    {
        cv::Mat picture(3, 4, CV_8UC3);
        cv::randu(picture, 0, 256);
        const cv::Mat before = picture.clone();
        Core::DarkBlend(picture, before, picture);
        QVERIFY(sameBytes(picture, before));

        cv::Mat fade(1, 2, CV_8UC1);
        fade.at<uchar>(0, 0) = 128;
        fade.at<uchar>(0, 1) = 0;
        cv::Mat other(1, 2, CV_8UC1, cv::Scalar(100));
        Core::ColorFadeBlend(fade, other, fade);
        QCOMPARE(int(fade.at<uchar>(0, 0)), 200);
        QCOMPARE(int(fade.at<uchar>(0, 1)), 100);
    }

    void normalisedBlends_data()
    {
        QTest::addColumn<bool>("overlay");
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<float>("expected");
        QTest::newRow("overlay a 0.5 gives b") << true << 0.5f << 0.3f << 0.3f;
        QTest::newRow("overlay a 0.25, b 1") << true << 0.25f << 1.f << 0.5f;
        QTest::newRow("overlay branch by src1, not src2") << true << 0.75f << 0.25f << 0.625f;
        QTest::newRow("linear light b 0.5 gives a") << false << 0.3f << 0.5f << 0.3f;
        QTest::newRow("linear light clamps high") << false << 0.9f << 0.9f << 1.f;
        QTest::newRow("linear light clamps low") << false << 0.1f << 0.1f << 0.f;
    }
    void normalisedBlends()
    {
        QFETCH(bool, overlay);
        QFETCH(float, a);
        QFETCH(float, b);
        QFETCH(float, expected);
        const cv::Mat src1(1, 1, CV_32FC1, cv::Scalar(a));
        const cv::Mat src2(1, 1, CV_32FC1, cv::Scalar(b));
        cv::Mat dst(1, 1, CV_32FC1, cv::Scalar(-1));
        if (overlay)
            Core::Overlay(src1, src2, dst);
        else
            Core::LinearLightBlen(src1, src2, dst);
        QCOMPARE(dst.type(), CV_32FC1);
        QVERIFY2(qAbs(dst.at<float>(0, 0) - expected) < 1e-6f, qPrintable(QString::number(dst.at<float>(0, 0))));
    }

    // Byte pictures go through 0 … 1 and back to dst's own type; 16-bit
    // pictures use the scale 65 535.
    void normalisedBlendScales()
    {
        cv::Mat dst(2, 2, CV_8UC1, cv::Scalar(7));
        Core::LinearLightBlen(cv::Mat(2, 2, CV_8UC1, cv::Scalar(255)), cv::Mat(2, 2, CV_8UC1, cv::Scalar(255)), dst);
        QCOMPARE(dst.type(), CV_8UC1);
        QVERIFY(uniform(dst, cv::Scalar(255)));

        // 100/255 + 2·(200/255) − 1 = 245/255.
        Core::LinearLightBlen(cv::Mat(2, 2, CV_8UC1, cv::Scalar(100)), cv::Mat(2, 2, CV_8UC1, cv::Scalar(200)), dst);
        QVERIFY(uniform(dst, cv::Scalar(245)));

        cv::Mat wide(1, 1, CV_16UC1, cv::Scalar(0));
        Core::Overlay(cv::Mat(1, 1, CV_16UC1, cv::Scalar(16384)), cv::Mat(1, 1, CV_16UC1, cv::Scalar(65535)), wide);
        QCOMPARE(wide.type(), CV_16UC1);
        QVERIFY(qAbs(int(wide.at<ushort>(0, 0)) - 32768) <= 1);
    }

    void emptyInputLeavesDst()
    {
        cv::Mat dst(2, 2, CV_8UC1, cv::Scalar(42));
        const uchar* data = dst.data;
        Core::Overlay(cv::Mat(), cv::Mat(2, 2, CV_8UC1, cv::Scalar(1)), dst);
        Core::LinearLightBlen(cv::Mat(2, 2, CV_8UC1, cv::Scalar(1)), cv::Mat(), dst);
        QCOMPARE(dst.data, data);
        QVERIFY(uniform(dst, cv::Scalar(42)));
    }

    // Mismatched sizes would read src2 (or write dst) outside its pixels:
    // refused before anything is written; an unallocated dst is made.
    void mismatchedSizes()
    {
        cv::Mat big(4, 4, CV_8UC1, cv::Scalar(9));
        const cv::Mat small(2, 2, CV_8UC1, cv::Scalar(9));
        cv::Mat dst(3, 3, CV_8UC1, cv::Scalar(5));
        QVERIFY(refuses([&] { Core::PointLightBlend(big, small, dst); }));
        QVERIFY(refuses([&] { Core::DarkBlend(big, small, dst); }));
        QVERIFY(refuses([&] { Core::ColorFadeBlend(big, small, dst); }));
        QVERIFY(refuses([&] { Core::Overlay(big, small, dst); }));
        QVERIFY(refuses([&] { Core::LinearLightBlen(big, small, dst); }));
        QVERIFY(refuses([&] { Core::DarkBlend(big, cv::Mat(4, 4, CV_8UC3), dst); }));
        QVERIFY(uniform(dst, cv::Scalar(5)));

        cv::Mat fresh;
        Core::LinearLightBlen(big, big, fresh);
        QCOMPARE(fresh.size(), big.size());
        QCOMPARE(fresh.type(), CV_8UC1);
        QVERIFY(uniform(fresh, cv::Scalar(0)));  // 9/255·3 − 1 < 0
    }

    // --- filters -------------------------------------------------------------

    void minFilter()
    {
        const cv::Mat source = (cv::Mat_<uchar>(3, 3) << 50, 40, 90, 30, 80, 70, 60, 20, 10);
        cv::Mat picture = source.clone();
        Core::MinFilter(picture, 1);
        // Pixel, upper, left and upper-left; the corner keeps itself.
        const cv::Mat expected = (cv::Mat_<uchar>(3, 3) << 50, 40, 40, 30, 30, 40, 30, 20, 10);
        QVERIFY2(sameBytes(picture, expected), qPrintable(retouchtest::describe(picture)));

        cv::Mat same = source.clone();
        Core::MinFilter(same, 0);
        QVERIFY(sameBytes(same, source));
        cv::Mat wide = source.clone();
        Core::MinFilter(wide, 2);
        QVERIFY(uniform(wide(cv::Rect(1, 1, 2, 2)), cv::Scalar(10)));
        QCOMPARE(int(wide.at<uchar>(0, 0)), 30);  // rows 0 … 1, columns 0 … 1
        cv::Mat floats(2, 2, CV_32FC1);
        QVERIFY(refuses([&] { Core::MinFilter(floats, 1); }));
    }

    void sketchFilter_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("expected");
        QTest::newRow("white") << 255 << 1 << 254;
        QTest::newRow("white colour") << 255 << 3 << 254;
        QTest::newRow("black") << 0 << 1 << 0;
    }
    void sketchFilter()
    {
        QFETCH(int, value);
        QFETCH(int, channels);
        QFETCH(int, expected);
        cv::Mat picture(5, 6, CV_8UC(channels), cv::Scalar::all(value));
        Core::SketchFilter(picture, 2);
        QCOMPARE(picture.type(), CV_8UC1);
        QCOMPARE(picture.size(), cv::Size(6, 5));
        QVERIFY(uniform(picture, cv::Scalar(expected)));
    }

    void highPass()
    {
        cv::Mat grey(6, 6, CV_8UC1, cv::Scalar(77));
        Core::HighPass(grey, 4, 1.0);
        QVERIFY(uniform(grey, cv::Scalar(128)));

        cv::Mat colour(6, 6, CV_8UC3, cv::Scalar(10, 200, 90));
        Core::HighPass(colour, 0, 0.0);
        QVERIFY(uniform(colour, cv::Scalar(128, 0, 0)));

        // An edge keeps its detail around mid-grey: darker side below 128.
        cv::Mat edge(6, 6, CV_8UC1, cv::Scalar(0));
        edge.colRange(3, 6).setTo(200);
        Core::HighPass(edge, 3, 1.0);
        QVERIFY(edge.at<uchar>(2, 2) < 128);
        QVERIFY(edge.at<uchar>(2, 3) > 128);
        QCOMPARE(int(edge.at<uchar>(2, 0)), 128);

        cv::Mat floats(4, 4, CV_32FC1, cv::Scalar(0.25));
        Core::HighPass(floats, 3, 1.0);
        QCOMPARE(floats.type(), CV_8UC1);
    }

    void highPassSharp()
    {
        cv::Mat picture(5, 5, CV_8UC3, cv::Scalar(100, 100, 100));
        Core::HighPassSharp(picture, 3, 1, 1.0);
        QVERIFY(uniform(picture, cv::Scalar(101, 0, 0)));

        cv::Mat kept(5, 5, CV_8UC3);
        cv::randu(kept, 0, 256);
        const cv::Mat before = kept.clone();
        Core::HighPassSharp(kept, 3, 1, 0.0);
        QVERIFY(sameBytes(kept, before));

        cv::Mat empty;
        Core::HighPassSharp(empty, 3, 1, 1.0);
        QVERIFY(empty.empty());
    }

    void kernelSharpen()
    {
        const cv::Mat flat(5, 5, CV_8UC1, cv::Scalar(90));
        QVERIFY(sameBytes(RIVadirer::KernelSharpen(flat, 1), flat));
        QVERIFY(sameBytes(RIVadirer::KernelSharpen(flat, 2), flat));
        QVERIFY(RIVadirer::KernelSharpen(flat, 3).empty());
        QVERIFY(RIVadirer::KernelSharpen(flat, 0).empty());

        cv::Mat dot(3, 3, CV_8UC1, cv::Scalar(10));
        dot.at<uchar>(1, 1) = 30;
        const cv::Mat before = dot.clone();
        const cv::Mat one = RIVadirer::KernelSharpen(dot, 1);
        const cv::Mat two = RIVadirer::KernelSharpen(dot, 2);
        QCOMPARE(int(one.at<uchar>(1, 1)), 5 * 30 - 4 * 10);
        QCOMPARE(int(two.at<uchar>(1, 1)), 9 * 30 - 8 * 10);
        // Above the dot: 5·10 − 2·30 (the border reflects the dot) − 2·10 < 0.
        QCOMPARE(int(one.at<uchar>(0, 1)), 0);
        QVERIFY(sameBytes(dot, before));
    }
};

DORVIK_TEST_CORE_MAIN(TstRetouchBlends)
#include "tst_retouch_blends.moc"
