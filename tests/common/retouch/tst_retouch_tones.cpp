// Levels, gamma, the free tone curve and contrast / lightness on every level
// 0 … 255, with the expected levels worked out by hand from the rules.
#include "TestSupport.h"

#include "RIVadirerCore.h"
#include "RetouchTestSupport.h"

#include <cmath>

using retouchtest::allLevels;
using retouchtest::refuses;
using RIVadirer::Core;
using LevelPairs = QVector<QPair<int, int>>;
Q_DECLARE_METATYPE(LevelPairs)

namespace {

int levelAfter(const cv::Mat& mapped, int level)
{
    return mapped.at<uchar>(0, level);
}

// Every (level, expected) pair holds in the mapped row of all levels.
template <typename Pairs>
void checkLevels(const cv::Mat& mapped, const Pairs& levels)
{
    for (const auto& level : levels)
        QVERIFY2(levelAfter(mapped, level.first) == level.second, qPrintable(QStringLiteral("%1 → %2, expected %3")
                                                                                 .arg(level.first)
                                                                                 .arg(levelAfter(mapped, level.first))
                                                                                 .arg(level.second)));
}

}  // namespace

class TstRetouchTones : public QObject {
    Q_OBJECT

private slots:
    void colorLevel_data()
    {
        QTest::addColumn<int>("black");
        QTest::addColumn<float>("gamma");
        QTest::addColumn<int>("white");
        QTest::addColumn<LevelPairs>("levels");
        using L = LevelPairs;
        QTest::newRow("identity") << 0 << 1.0f << 255
                                  << L{{0, 0}, {1, 1}, {77, 77}, {128, 128}, {254, 254}, {255, 255}};
        // 255 × (v − 80) / 175, each division truncated.
        QTest::newRow("black point 80") << 80 << 1.0f << 255
                                        << L{{0, 0}, {50, 0}, {80, 0}, {81, 1}, {167, 126}, {254, 253}, {255, 255}};
        // Black point 200 above white 150 becomes 148: range 2.
        QTest::newRow("black point clamped below white")
            << 200 << 1.0f << 150 << L{{0, 0}, {148, 0}, {149, 127}, {150, 255}, {255, 255}};
        // Gamma 0 acts as 0.01: 128 → (128 / 255)^100 × 255 truncates to 0.
        QTest::newRow("gamma clamped to 0.01") << 0 << 0.0f << 255 << L{{128, 0}, {254, 172}, {255, 255}};
        // Gamma 100 acts as 9.99: 1 → (1 / 255)^(1 / 9.99) × 255 = 146.4.
        QTest::newRow("gamma clamped to 9.99") << 0 << 100.0f << 255 << L{{0, 0}, {1, 146}, {255, 255}};
    }
    void colorLevel()
    {
        QFETCH(int, black);
        QFETCH(float, gamma);
        QFETCH(int, white);
        QFETCH(LevelPairs, levels);
        cv::Mat image = allLevels();
        Core::SetColorLevel(image, black, gamma, white, 0, 255);
        checkLevels(image, levels);
    }

    void colorLevelOutputRangeAndAlpha()
    {
        // Output 100 … 200: entry = 100 + v × 100 / 255.
        cv::Mat image = allLevels();
        Core::SetColorLevel(image, 0, 1.0f, 255, 100, 200);
        QCOMPARE(levelAfter(image, 0), 100);
        QCOMPARE(levelAfter(image, 128), 150);
        QCOMPARE(levelAfter(image, 255), 200);

        cv::Mat bgra(2, 2, CV_8UC4, cv::Scalar(10, 60, 200, 40));
        Core::SetColorLevel(bgra, 50, 1.0f, 255, 0, 255);
        QCOMPARE(bgra.at<cv::Vec4b>(1, 1), cv::Vec4b(0, 12, 186, 0));  // the alpha is levelled as well
    }

    void gammaCorrection()
    {
        cv::Mat image = allLevels();
        Core::GammaCorrection(image, 2.0f);
        QCOMPARE(levelAfter(image, 128), 64);
        QCOMPARE(levelAfter(image, 255), 255);
        QCOMPARE(levelAfter(image, 0), 0);
        image = allLevels();
        Core::GammaCorrection(image, 1.0f);
        QVERIFY(retouchtest::sameBytes(image, allLevels()));
        cv::Mat empty;
        Core::GammaCorrection(empty, 2.0f);
        QVERIFY(empty.empty());
    }

    void toneCurve()
    {
        const Core::CurvePoints diagonal = {{0, 255}, {128, 127}, {255, 0}};
        cv::Mat image = allLevels();
        Core::SetImageBspline(image, diagonal);
        QCOMPARE(image.type(), CV_8UC1);
        QCOMPARE(levelAfter(image, 0), 1);      // y 255 gives 1/256 of white
        QCOMPARE(levelAfter(image, 255), 254);  // the curve stops short of its last point
        for (int v = 1; v < 256; ++v)
            QVERIFY(levelAfter(image, v) >= levelAfter(image, v - 1));

        // A curve that starts at x 10: levels more than one unit left of it
        // get no point and stay 0.
        image = allLevels();
        Core::SetImageBspline(image, {{10, 0}, {128, 0}, {255, 0}});
        QCOMPARE(levelAfter(image, 0), 0);
        QCOMPARE(levelAfter(image, 8), 0);
        QCOMPARE(levelAfter(image, 12), 255);
    }

    // Float pictures stay float and unscaled; values outside 0 … 1 (and NaN)
    // are clamped before the lookup.
    void toneCurveOnFloat()
    {
        cv::Mat image(1, 5, CV_32FC1);
        const float values[] = {0.f, 1.f, 2.f, -1.f, std::nanf("")};
        for (int i = 0; i < 5; ++i)
            image.at<float>(0, i) = values[i];
        Core::SetImageBspline(image, {{0, 0}, {128, 128}, {255, 255}});
        QCOMPARE(image.type(), CV_32FC1);
        QCOMPARE(image.at<float>(0, 0), 1.f);                    // y 0 is white
        QCOMPARE(image.at<float>(0, 2), image.at<float>(0, 1));  // 2 → 1
        QCOMPARE(image.at<float>(0, 3), image.at<float>(0, 0));  // −1 → 0
        QCOMPARE(image.at<float>(0, 4), image.at<float>(0, 0));  // NaN → 0
    }

    void contrastLightness_data()
    {
        QTest::addColumn<int>("contrast");
        QTest::addColumn<int>("lightness");
        QTest::addColumn<LevelPairs>("levels");
        using L = LevelPairs;
        // kC = 1 / (1 − 50 / 255) − 1 = 0.2439: v + rnd((v − 128) kC).
        QTest::newRow("contrast 50") << 50 << 0 << L{{0, 0}, {128, 128}, {200, 218}};
        // Lightness first, then contrast: 100 → 124 → 124 (the other order gives 117).
        QTest::newRow("contrast 50 lightness 50") << 50 << 50 << L{{100, 124}};
        // Contrast first (kC = −50 / 255), then lightness: 200 → 187 → 233.
        QTest::newRow("contrast -50 lightness 50") << -50 << 50 << L{{200, 233}};
        // Factor −1: everything collapses onto the middle.
        QTest::newRow("contrast -255") << -255 << 0 << L{{0, 128}, {128, 128}, {129, 129}, {255, 129}};
        // Threshold at 128 after lightness 10 (kL = 10 / 245): 122 → 127, 123 → 128.
        QTest::newRow("contrast 255 lightness 10") << 255 << 10 << L{{0, 0}, {122, 0}, {123, 255}, {255, 255}};
        QTest::newRow("contrast 300 acts as threshold") << 300 << 0 << L{{127, 0}, {128, 255}};
        // Lightness −100: v + rnd(−0.392 v), truncated toward zero.
        QTest::newRow("lightness -100") << 0 << -100 << L{{0, 0}, {100, 62}, {255, 156}};
    }
    void contrastLightness()
    {
        QFETCH(int, contrast);
        QFETCH(int, lightness);
        QFETCH(LevelPairs, levels);
        cv::Mat image = allLevels();
        Core::SetImageContrastLightness(image, contrast, lightness);
        checkLevels(image, levels);
    }

    void contrastLightnessKeepsAlpha()
    {
        cv::Mat bgra(3, 3, CV_8UC4);
        for (int i = 0; i < 9; ++i)
            bgra.at<cv::Vec4b>(i / 3, i % 3) = cv::Vec4b(uchar(20 * i), uchar(200 - 10 * i), 128, uchar(i * 31));
        const cv::Mat before = bgra.clone();
        Core::SetImageContrastLightness(bgra, 255, 0);
        for (int i = 0; i < 9; ++i) {
            const cv::Vec4b now = bgra.at<cv::Vec4b>(i / 3, i % 3);
            const cv::Vec4b was = before.at<cv::Vec4b>(i / 3, i % 3);
            QCOMPARE(now[3], was[3]);
            QCOMPARE(int(now[0]), was[0] >= 128 ? 255 : 0);
        }
        // (0, 0) does nothing, even where the table could not be applied.
        cv::Mat wide(2, 2, CV_16UC3, cv::Scalar(1000, 2000, 3000));
        Core::SetImageContrastLightness(wide, 0, 0);
        QCOMPARE(wide.at<cv::Vec3w>(1, 1), cv::Vec3w(1000, 2000, 3000));
    }

    void refusedInputs()
    {
        cv::Mat image = allLevels();
        // Black point 255 with white 300: no input range left.
        QVERIFY(refuses([&] { Core::SetColorLevel(image, 255, 1.0f, 300, 0, 255); }));
        QVERIFY(refuses([&] { Core::SetColorLevel(image, 400, 1.0f, 600, 0, 255); }));
        QVERIFY(retouchtest::sameBytes(image, allLevels()));
        cv::Mat floats(2, 2, CV_32FC1, cv::Scalar(0.5));
        QVERIFY(refuses([&] { Core::SetColorLevel(floats, 0, 1.0f, 255, 0, 255); }));
        QVERIFY(refuses([&] { Core::GammaCorrection(floats, 2.0f); }));
    }
};

DORVIK_TEST_CORE_MAIN(TstRetouchTones)
#include "tst_retouch_tones.moc"
