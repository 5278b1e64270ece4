// Text and code enhancement, automatic levels and alpha from ink.
#include "TestSupport.h"

#include "RIVadirerAIProcess.h"
#include "RetouchTestSupport.h"

#include <opencv2/imgproc.hpp>

using retouchtest::refuses;
using retouchtest::sameBytes;
using retouchtest::uniform;
using retouchtest::valuesOf;
using RIVadirer::AIProcess;

namespace {

// Diagonal ramp over the three channels, dark overall when `dark`.
cv::Mat ramp(int rows, int cols, bool dark)
{
    cv::Mat picture(rows, cols, CV_8UC3);
    picture.forEach<cv::Vec3b>([dark, rows, cols](cv::Vec3b& p, const int* pos) {
        const int v = (pos[0] * 255 / rows + pos[1] * 255 / cols) / 2;
        const int level = dark ? v / 3 : v;
        p = cv::Vec3b(uchar(level), uchar(level), uchar(level));
    });
    return picture;
}

}  // namespace

class TstRetouchEnhance : public QObject {
    Q_OBJECT

private slots:
    // Flat pictures: dark text goes to the darkest level (1), white paper
    // to 254 (the sampled curve stops short of its last point); the unsharp
    // mask finds nothing to sharpen on a flat picture.
    void textEnhance()
    {
        for (const QPair<int, int>& level : QVector<QPair<int, int>>{{0, 1}, {100, 1}, {255, 254}}) {
            cv::Mat flat(6, 6, CV_8UC1, cv::Scalar(level.first));
            AIProcess::TextEnhance(flat);
            QVERIFY2(uniform(flat, cv::Scalar(level.second)), qPrintable(QString::number(level.first)));
        }
    }

    void qrBarEnhance()
    {
        cv::Mat output(1, 1, CV_8UC1, cv::Scalar(9));
        AIProcess::QRBarEnhance(cv::Mat(), cv::Size(20, 20), output, true);
        QVERIFY(uniform(output, cv::Scalar(9)));

        const cv::Mat picture = ramp(30, 60, false);
        const cv::Mat before = picture.clone();
        AIProcess::QRBarEnhance(picture, cv::Size(40, 40), output, true);
        QCOMPARE(output.type(), CV_8UC1);
        QCOMPARE(output.size(), cv::Size(40, 40));
        QCOMPARE(valuesOf(output), (std::set<int>{0, 255}));
        QVERIFY(sameBytes(picture, before));  // resized first: new pixels

        AIProcess::QRBarEnhance(picture, cv::Size(40, 40), output, false);
        QCOMPARE(int(output.at<uchar>(0, 0)), 255);  // the white frame above the picture
        QVERIFY(valuesOf(output).size() > 2);

        std::vector<RIVadirer::QRBarObject> codes(1);
        AIProcess::QRBarDetect(picture, codes);
        QCOMPARE(int(codes.size()), 1);
    }

    void imageEnhanceOutput_data()
    {
        QTest::addColumn<bool>("code");
        QTest::addColumn<bool>("dither");
        QTest::addColumn<int>("channels");
        QTest::newRow("text") << false << false << 3;
        QTest::newRow("text, dithered") << false << true << 3;
        QTest::newRow("code") << true << false << 3;
        QTest::newRow("code, dithered") << true << true << 3;
        QTest::newRow("grey text") << false << false << 1;
        QTest::newRow("four channels, code") << true << false << 4;
    }
    void imageEnhanceOutput()
    {
        QFETCH(bool, code);
        QFETCH(bool, dither);
        QFETCH(int, channels);
        cv::Mat picture = ramp(24, 36, true);
        if (channels == 1)
            cv::cvtColor(picture, picture, cv::COLOR_BGR2GRAY);
        if (channels == 4)
            cv::cvtColor(picture, picture, cv::COLOR_BGR2BGRA);
        cv::Mat output;
        AIProcess::ImageEnhance(picture, cv::Size(50, 30), output, code, dither);
        QCOMPARE(output.type(), CV_8UC1);
        QCOMPARE(output.size(), cv::Size(50, 30));
        if (dither)
            QCOMPARE(valuesOf(output), (std::set<int>{0, 255}));
    }

    // A dark three-channel picture is auto-contrasted and then every
    // lightness value is raised by the same amount, 128 minus the mean, in
    // the caller's own pixels; a grey picture is only auto-contrasted there.
    void imageEnhanceLiftsDarkPictures()
    {
        cv::Mat colour(24, 36, CV_8UC3, cv::Scalar(20, 40, 30));
        colour(cv::Rect(0, 0, 6, 1)).setTo(cv::Scalar::all(0));
        colour(cv::Rect(0, 23, 6, 1)).setTo(cv::Scalar::all(255));
        colour(cv::Rect(10, 5, 10, 10)).setTo(cv::Scalar(60, 50, 40));
        cv::Mat contrasted = colour.clone();
        AIProcess::AutoContrast(contrasted);
        cv::Mat labBefore;
        cv::cvtColor(contrasted, labBefore, cv::COLOR_BGR2Lab);
        const double mean = cv::mean(labBefore)[0];
        QVERIFY(mean < 100.0);
        const int lift = int(std::lround(128.0 - mean));

        cv::Mat output;
        AIProcess::ImageEnhance(colour, cv::Size(36, 24), output, false, false);
        cv::Mat labAfter;
        cv::cvtColor(colour, labAfter, cv::COLOR_BGR2Lab);
        for (const cv::Point at : {cv::Point(30, 20), cv::Point(15, 10), cv::Point(2, 0), cv::Point(2, 23)}) {
            const int before = labBefore.at<cv::Vec3b>(at)[0];
            const int after = labAfter.at<cv::Vec3b>(at)[0];
            QVERIFY2(qAbs(after - std::min(before + lift, 255)) <= 2,
                     qPrintable(QStringLiteral("%1 → %2, lift %3").arg(before).arg(after).arg(lift)));
        }

        cv::Mat grey;
        cv::cvtColor(colour, grey, cv::COLOR_BGR2GRAY);
        cv::Mat expected = grey.clone();
        AIProcess::AutoContrast(expected);
        AIProcess::ImageEnhance(grey, cv::Size(36, 24), output, false, false);
        QVERIFY(sameBytes(grey, expected));
    }

    void autoLevels()
    {
        // One flat value: low and high are that value, everything turns 0.
        for (int level : {0, 77, 255}) {
            cv::Mat flat(10, 10, CV_8UC3, cv::Scalar::all(level));
            AIProcess::AutoContrast(flat);
            QVERIFY(uniform(flat, cv::Scalar::all(0)));
            cv::Mat flatToo(10, 10, CV_8UC1, cv::Scalar(level));
            AIProcess::AutoColorLevel(flatToo);
            QVERIFY(uniform(flatToo, cv::Scalar(0)));
        }

        // Blue 200, green 100, red 50. AutoContrast: low 50 (red), high 200
        // (blue); green maps to (100 − 50) / 150 × 255 = 85. AutoColorLevel
        // takes both bounds from the grey 96: ≤ 96 → 0, above → 255.
        cv::Mat contrast(10, 10, CV_8UC3, cv::Scalar(200, 100, 50));
        AIProcess::AutoContrast(contrast);
        QVERIFY(uniform(contrast, cv::Scalar(255, 85, 0)));
        cv::Mat levels(10, 10, CV_8UC3, cv::Scalar(200, 100, 50));
        AIProcess::AutoColorLevel(levels);
        QVERIFY(uniform(levels, cv::Scalar(255, 255, 0)));

        // 0.5 % of 400 pixels is 2: one outlier at each end is clipped.
        cv::Mat clipped(20, 20, CV_8UC1, cv::Scalar(100));
        clipped.at<uchar>(0, 0) = 0;
        clipped.at<uchar>(0, 1) = 255;
        clipped(cv::Rect(0, 10, 20, 10)).setTo(cv::Scalar(200));
        AIProcess::AutoContrast(clipped);
        QCOMPARE(int(clipped.at<uchar>(0, 0)), 0);
        QCOMPARE(int(clipped.at<uchar>(0, 1)), 255);
        QCOMPARE(int(clipped.at<uchar>(5, 5)), 0);
        QCOMPARE(int(clipped.at<uchar>(15, 5)), 255);
    }

    void rgbToRgba()
    {
        cv::Mat bgra(3, 3, CV_8UC4, cv::Scalar(1, 2, 3, 4));
        AIProcess::RGBToRGBA(bgra);
        QVERIFY(uniform(bgra, cv::Scalar(1, 2, 3, 4)));

        // Grey three times, then the brightened ink: white paper 255 → 0 → 1,
        // black ink 0 → 255 → 254.
        cv::Mat grey(1, 2, CV_8UC1);
        grey.at<uchar>(0, 0) = 255;
        grey.at<uchar>(0, 1) = 0;
        AIProcess::RGBToRGBA(grey);
        QCOMPARE(grey.type(), CV_8UC4);
        QCOMPARE(grey.at<cv::Vec4b>(0, 0), cv::Vec4b(255, 255, 255, 1));
        QCOMPARE(grey.at<cv::Vec4b>(0, 1), cv::Vec4b(0, 0, 0, 254));

        // Three channels: the alpha follows channel 0 (blue) alone.
        cv::Mat colour(1, 1, CV_8UC3, cv::Scalar(255, 0, 0));
        AIProcess::RGBToRGBA(colour);
        QCOMPARE(colour.at<cv::Vec4b>(0, 0), cv::Vec4b(255, 0, 0, 1));

        cv::Mat none;
        QVERIFY(refuses([&] { AIProcess::RGBToRGBA(none); }));
        QVERIFY(refuses([&] { AIProcess::AutoContrast(none); }));
    }
};

DORVIK_TEST_CORE_MAIN(TstRetouchEnhance)
#include "tst_retouch_enhance.moc"
