// Line drawings, line enhancement, the Fourier spectrum and the gamma
// limited by level and neighbourhood.
#include "TestSupport.h"

#include "RIVadirerAIProcess.h"
#include "RIVadirerCore.h"
#include "RetouchTestSupport.h"

#include <opencv2/imgproc.hpp>

using retouchtest::refuses;
using retouchtest::sameBytes;
using retouchtest::uniform;
using RIVadirer::AIProcess;
using RIVadirer::Core;

namespace {

// A dark disc on light ground: edges but no long straight ones.
cv::Mat disc(int channels)
{
    cv::Mat picture(40, 40, CV_8UC(channels), cv::Scalar::all(220));
    cv::circle(picture, cv::Point(20, 20), 7, cv::Scalar::all(30), cv::FILLED);
    return picture;
}

cv::Mat drafted(cv::Mat picture, int level)
{
    AIProcess::LineDraft(picture, level);
    return picture;
}

}  // namespace

class TstRetouchLines : public QObject {
    Q_OBJECT

private slots:
    void lineDraftLevels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("sameAs");
        QTest::newRow("0 as 1") << 0 << 1;
        QTest::newRow("-5 as 1") << -5 << 1;
        QTest::newRow("10 as 9") << 10 << 9;
        QTest::newRow("99 as 9") << 99 << 9;
    }
    void lineDraftLevels()
    {
        QFETCH(int, level);
        QFETCH(int, sameAs);
        QVERIFY(sameBytes(drafted(disc(3), level), drafted(disc(3), sameAs)));
    }

    void lineDraftOutput()
    {
        for (const int channels : {1, 3}) {
            const cv::Mat out = drafted(disc(channels), 5);
            QCOMPARE(out.type(), CV_8UC1);
            QCOMPARE(out.size(), cv::Size(40, 40));
        }
        // Levels 7 and 8 end with the levelled edges: white ground, dark
        // strokes, and level 8's 3 × 3 element draws wider ones.
        const cv::Mat seven = drafted(disc(1), 7);
        const cv::Mat eight = drafted(disc(1), 8);
        QCOMPARE(int(seven.at<uchar>(2, 2)), 255);
        QCOMPARE(int(seven.at<uchar>(20, 20)), 255);
        QVERIFY(cv::countNonZero(seven < 128) > 0);
        QVERIFY(cv::countNonZero(eight < 128) > cv::countNonZero(seven < 128));
        // Level 1's curve lifts black: the strokes come out pale.
        double lowest = 0;
        cv::minMaxLoc(drafted(disc(1), 1), &lowest);
        QVERIFY(lowest > 40);
    }

    // A flat picture has no edges: one value, 255 at levels 7 and 8 and
    // what each curve makes of 255 elsewhere.
    void lineDraftFlat()
    {
        for (int level = 1; level <= 9; ++level) {
            const cv::Mat out = drafted(cv::Mat(8, 8, CV_8UC3, cv::Scalar::all(99)), level);
            QCOMPARE(retouchtest::valuesOf(out).size(), size_t(1));
            const int v = *retouchtest::valuesOf(out).begin();
            if (level == 7 || level == 8)
                QCOMPARE(v, 255);
            else
                QVERIFY2(v >= 250, qPrintable(QStringLiteral("level %1 gives %2").arg(level).arg(v)));
        }
    }

    void lineEnhance()
    {
        // No straight edges: only levels and sharpening, so the values match
        // those two steps alone and no black line appears on the light ground.
        cv::Mat round = disc(1);
        cv::Mat expected = round.clone();
        Core::SetColorLevel(expected, 80, 1.0f, 255, 0, 255);
        Core::USMSharpFilter(expected, 0, 3, 200, 0);
        AIProcess::LineEnhance(round);
        QVERIFY(sameBytes(round, expected));

        // A long faint line is found on the untouched picture even though
        // the levels step turns it to the ground's black, and it is drawn
        // black on the light frame.
        cv::Mat ruled(40, 40, CV_8UC3, cv::Scalar::all(240));
        cv::line(ruled, cv::Point(2, 20), cv::Point(37, 20), cv::Scalar::all(40), 1);
        AIProcess::LineEnhance(ruled);
        QCOMPARE(ruled.type(), CV_8UC3);
        QCOMPARE(ruled.size(), cv::Size(40, 40));
        int black = 0;
        for (int x = 5; x < 35; ++x)
            black +=
                ruled.at<cv::Vec3b>(19, x) == cv::Vec3b(0, 0, 0) || ruled.at<cv::Vec3b>(21, x) == cv::Vec3b(0, 0, 0);
        QVERIFY2(black > 20, qPrintable(QString::number(black)));
    }

    // --- spectrum --------------------------------------------------------------

    void spectrumSizes_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("paddedRows");
        QTest::addColumn<int>("paddedCols");
        QTest::newRow("optimal sides") << 100 << 100 << 100 << 100;
        QTest::newRow("prime sides padded") << 7 << 11 << 8 << 12;
        QTest::newRow("odd optimal side cropped") << 9 << 10 << 9 << 10;
    }
    void spectrumSizes()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(int, paddedRows);
        QFETCH(int, paddedCols);
        cv::Mat picture(rows, cols, CV_8UC3);
        cv::randu(picture, 0, 256);
        const cv::Mat before = picture.clone();
        cv::Mat magnitude, spectrum;
        Core::DFTTransformer(picture, magnitude, spectrum);
        QCOMPARE(magnitude.type(), CV_32FC1);
        QCOMPARE(magnitude.size(), cv::Size(paddedCols & -2, paddedRows & -2));
        QCOMPARE(spectrum.type(), CV_32FC2);
        QCOMPARE(spectrum.size(), cv::Size(paddedCols, paddedRows));
        QVERIFY(sameBytes(picture, before));
        double lo = 0, hi = 0;
        cv::minMaxLoc(magnitude, &lo, &hi);
        QVERIFY2(qAbs(lo) < 1e-6 && qAbs(hi - 1.0) < 1e-6, qPrintable(QStringLiteral("%1 … %2").arg(lo).arg(hi)));
    }

    void spectrumCentre()
    {
        const cv::Mat flat(10, 12, CV_8UC1, cv::Scalar(50));
        cv::Mat magnitude, spectrum;
        Core::DFTTransformer(flat, magnitude, spectrum);
        cv::Point at;
        double hi = 0;
        cv::minMaxLoc(magnitude, nullptr, &hi, nullptr, &at);
        QCOMPARE(hi, 1.0);
        QCOMPARE(at, cv::Point(6, 5));
        // The zero frequency of the complex spectrum moved there as well.
        QCOMPARE(spectrum.at<cv::Vec2f>(5, 6)[0], 50.f * 120.f);
        QCOMPARE(spectrum.at<cv::Vec2f>(0, 0)[0], 0.f);
    }

    // --- range-limited gamma ---------------------------------------------------

    void gammaWindow_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("changed");
        // The centre pixel (200) on a ground of 100: alone its mean passes
        // the bounds 150 … 255, in a 3 × 3 window (mean 111) it does not.
        QTest::newRow("-1 the pixel alone") << -1 << true;
        QTest::newRow("0 the pixel alone") << 0 << true;
        QTest::newRow("1 the pixel alone") << 1 << true;
        QTest::newRow("2 is 3 x 3") << 2 << false;
        QTest::newRow("3 is 3 x 3") << 3 << false;
        QTest::newRow("-2 has no sample") << -2 << false;
    }
    void gammaWindow()
    {
        QFETCH(int, window);
        QFETCH(bool, changed);
        cv::Mat picture(3, 3, CV_8UC1, cv::Scalar(100));
        picture.at<uchar>(1, 1) = 200;
        Core::GammaCorrectionLimite(picture, 1.0, 2.0, 150, 255, window, 150, 255);
        // (200/255)² · 255 = 156.86 → 157.
        QCOMPARE(int(picture.at<uchar>(1, 1)), changed ? 157 : 200);
        QCOMPARE(int(picture.at<uchar>(0, 0)), 100);
    }

    void gammaBordersAndBounds()
    {
        // Corner with window 3: (200 + 200 + 200 + 20) / 4 = 155 passes 150;
        // with all nine samples of the 3 × 3 ring it would not.
        cv::Mat corner(3, 3, CV_8UC1, cv::Scalar(20));
        corner(cv::Rect(0, 0, 2, 2)).setTo(200);
        corner.at<uchar>(1, 1) = 20;
        Core::GammaCorrectionLimite(corner, 1.0, 2.0, 150, 255, 3, 150, 255);
        QCOMPARE(int(corner.at<uchar>(0, 0)), 157);

        // A mean equal to a bound never changes a pixel; neither does a
        // value outside the level range, nor gain 1 with exponent 1.
        cv::Mat flat(4, 4, CV_8UC1, cv::Scalar(200));
        Core::GammaCorrectionLimite(flat, 1.0, 2.0, 0, 255, 3, 200, 255);
        QVERIFY(uniform(flat, cv::Scalar(200)));
        Core::GammaCorrectionLimite(flat, 1.0, 2.0, 0, 255, 3, 0, 200);
        QVERIFY(uniform(flat, cv::Scalar(200)));
        Core::GammaCorrectionLimite(flat, 1.0, 2.0, 0, 199, 3, 0, 255);
        QVERIFY(uniform(flat, cv::Scalar(200)));
        cv::Mat levels = retouchtest::allLevels();
        Core::GammaCorrectionLimite(levels, 1.0, 1.0, 0, 255, 1, -1, 256);
        QVERIFY(sameBytes(levels, retouchtest::allLevels()));
    }

    // The scan is in place: a corrected pixel lowers the mean its right
    // neighbour sees.
    void gammaInPlace()
    {
        cv::Mat row = (cv::Mat_<uchar>(1, 2) << 200, 200);
        Core::GammaCorrectionLimite(row, 1.0, 2.0, 150, 255, 3, 180, 255);
        QCOMPARE(int(row.at<uchar>(0, 0)), 157);
        QCOMPARE(int(row.at<uchar>(0, 1)), 200);  // (157 + 200) / 2 < 180
    }

    // With several channels the window averages the same channel of the
    // neighbours: a light blue channel is corrected, the dark ones not.
    void gammaChannels()
    {
        cv::Mat picture(3, 3, CV_8UC3, cv::Scalar(200, 10, 10));
        Core::GammaCorrectionLimite(picture, 1.0, 2.0, 150, 255, 3, 150, 255);
        QCOMPARE(picture.at<cv::Vec3b>(0, 0), cv::Vec3b(157, 10, 10));
        cv::Mat empty;
        Core::GammaCorrectionLimite(empty, 1.0, 2.0, 0, 255, 3, 0, 255);
        QVERIFY(empty.empty());
        cv::Mat floats(2, 2, CV_32FC1);
        QVERIFY(refuses([&] { Core::GammaCorrectionLimite(floats, 1.0, 2.0, 0, 255, 3, 0, 255); }));
    }
};

DORVIK_TEST_CORE_MAIN(TstRetouchLines)
#include "tst_retouch_lines.moc"
