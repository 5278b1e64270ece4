// HSL conversion of single pixels and the saturation step on pictures.
#include "TestSupport.h"

#include "RIVadirerCommand.h"
#include "RIVadirerCore.h"
#include "RetouchTestSupport.h"

using retouchtest::refuses;
using retouchtest::sameBytes;
using retouchtest::uniform;
using RIVadirer::Command;
using RIVadirer::Core;

class TstRetouchHsl : public QObject {
    Q_OBJECT

private slots:
    void rgbToHsl_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<double>("h");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("l");
        QTest::newRow("red") << 255 << 0 << 0 << 0.0 << 1.0 << 0.5;
        QTest::newRow("green") << 0 << 255 << 0 << 120.0 << 1.0 << 0.5;
        QTest::newRow("blue") << 0 << 0 << 255 << 240.0 << 1.0 << 0.5;
        QTest::newRow("grey") << 128 << 128 << 128 << 0.0 << 0.0 << 128 / 255.0;
        QTest::newRow("yellow, two maxima") << 255 << 255 << 0 << 60.0 << 1.0 << 0.5;
        // Red largest, green below blue: (0 − 128/255) / 1 + 6, times 60.
        QTest::newRow("rose") << 255 << 0 << 128 << (6.0 - 128 / 255.0) * 60.0 << 1.0 << 0.5;
        // Light: S = d / (1 − |2L − 1|) with L = 0.75.
        QTest::newRow("light red") << 255 << 128 << 128 << 0.0 << (127 / 255.0) / (1 - (2 * (383 / 510.0) - 1))
                                   << 383 / 510.0;
    }
    void rgbToHsl()
    {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(double, h);
        QFETCH(double, s);
        QFETCH(double, l);
        double hue = -1, saturation = -1, lightness = -1;
        Command::RGB2HSL(uchar(r), uchar(g), uchar(b), hue, saturation, lightness);
        QVERIFY2(qAbs(hue - h) < 1e-9, qPrintable(QString::number(hue)));
        QVERIFY(qAbs(saturation - s) < 1e-9);
        QVERIFY(qAbs(lightness - l) < 1e-9);
    }

    void hslToRgb_data()
    {
        QTest::addColumn<float>("h");
        QTest::addColumn<float>("s");
        QTest::addColumn<float>("l");
        QTest::addColumn<QVector<int>>("rgb");
        QTest::newRow("red") << 0.f << 1.f << 0.5f << QVector<int>{255, 0, 0};
        QTest::newRow("hue 360 is 0") << 360.f << 1.f << 0.5f << QVector<int>{255, 0, 0};
        QTest::newRow("hue -120 is 240") << -120.f << 1.f << 0.5f << QVector<int>{0, 0, 255};
        QTest::newRow("hue 480 is 120") << 480.f << 1.f << 0.5f << QVector<int>{0, 255, 0};
        QTest::newRow("white") << 77.f << 0.f << 1.f << QVector<int>{255, 255, 255};
        QTest::newRow("above 1 counts as 1") << 0.f << 3.f << 0.5f << QVector<int>{255, 0, 0};
        // q = 0.25 + 0.25 = 0.5, p = 0: green 127.5 truncates.
        QTest::newRow("dark green") << 120.f << 1.f << 0.25f << QVector<int>{0, 127, 0};
        QTest::newRow("grey truncates") << 0.f << 0.f << 0.5f << QVector<int>{127, 127, 127};
        // A hue that is no number counts as 0.
        QTest::newRow("endless hue") << std::numeric_limits<float>::infinity() << 1.f << 0.5f
                                     << QVector<int>{255, 0, 0};
    }
    void hslToRgb()
    {
        QFETCH(float, h);
        QFETCH(float, s);
        QFETCH(float, l);
        QFETCH(QVector<int>, rgb);
        uchar r = 1, g = 1, b = 1;
        Command::HSL2RGB(h, s, l, r, g, b);
        QCOMPARE(QVector<int>({r, g, b}), rgb);
    }

    void saturation()
    {
        // −500 clamps the saturation to 0: pure red becomes the grey of its
        // lightness, 0.5 × 255 truncated.
        cv::Mat red(2, 3, CV_8UC3, cv::Scalar(0, 0, 255));
        Core::SetImageSaturation(red, -500);
        QVERIFY(uniform(red, cv::Scalar(127, 127, 127)));

        // +100 gives a grey the saturation 0.2 at hue 0: L = 128 / 255,
        // q = 0.2 + L − 0.2 L = 0.6016, p = 2L − q = 0.4024.
        cv::Mat grey(2, 2, CV_8UC4, cv::Scalar(128, 128, 128, 17));
        Core::SetImageSaturation(grey, 100);
        QVERIFY(uniform(grey, cv::Scalar(102, 102, 153, 17)));

        // Fully saturated colours stay as they are when raised.
        cv::Mat blue(1, 2, CV_8UC3, cv::Scalar(255, 0, 0));
        Core::SetImageSaturation(blue, 80);
        QVERIFY(uniform(blue, cv::Scalar(255, 0, 0)));
    }

    void saturationLeavesAlone()
    {
        cv::Mat colour(2, 2, CV_8UC3, cv::Scalar(10, 90, 200));
        Core::SetImageSaturation(colour, 0);
        QVERIFY(uniform(colour, cv::Scalar(10, 90, 200)));
        cv::Mat one(2, 2, CV_8UC1, cv::Scalar(90));
        Core::SetImageSaturation(one, 100);
        QVERIFY(uniform(one, cv::Scalar(90)));
        Core::SetImageVibranceSSE(colour, 100);
        QVERIFY(uniform(colour, cv::Scalar(10, 90, 200)));

        cv::Mat two(2, 2, CV_8UC2, cv::Scalar(1, 2));
        QVERIFY(refuses([&] { Core::SetImageSaturation(two, 50); }));
        cv::Mat wide(2, 2, CV_16UC3, cv::Scalar(1, 2, 3));
        QVERIFY(refuses([&] { Core::SetImageSaturation(wide, 50); }));
        QVERIFY(uniform(two, cv::Scalar(1, 2)));
    }
};

DORVIK_TEST_CORE_MAIN(TstRetouchHsl)
#include "tst_retouch_hsl.moc"
