// The unsharp mask on a step edge (blur weights worked out by hand), the
// one-knob sharpening, and the table-driven error diffusion: levels, shift
// against division, the margins that pass nothing on, refusals.
#include "TestSupport.h"

#include "RIVadirerCore.h"
#include "RetouchTestSupport.h"

using retouchtest::refuses;
using retouchtest::sameBytes;
using retouchtest::valuesOf;
using RIVadirer::Core;

namespace {

// Five rows; columns 0 … 3 at `left`, 4 … 7 at `right`.
cv::Mat stepEdge(int left = 50, int right = 200, int channels = 1)
{
    cv::Mat image(5, 8, CV_8UC(channels), cv::Scalar::all(left));
    image.colRange(4, 8).setTo(cv::Scalar::all(right));
    return image;
}

cv::Mat grey(std::initializer_list<std::initializer_list<int>> rows)
{
    cv::Mat image(int(rows.size()), int(rows.begin()->size()), CV_8UC1);
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (int v : row)
            image.at<uchar>(r, c++) = uchar(v);
        ++r;
    }
    return image;
}

}  // namespace

class TstRetouchSharpen : public QObject {
    Q_OBJECT

private slots:
    // Kernel 3, sigma 1: weights 0.274, 0.452, 0.274. Column 3 blurs to 91
    // (d = −41), column 4 to 159 (d = 41); columns 2 and 5 stay flat.
    void unsharpStepEdge_data()
    {
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QVector<int>>("row");
        QTest::newRow("amount 100") << 100 << 0 << QVector<int>{50, 50, 50, 9, 241, 200, 200, 200};
        QTest::newRow("amount 200 clamps") << 200 << 0 << QVector<int>{50, 50, 50, 0, 255, 200, 200, 200};
        QTest::newRow("amount 50 truncates") << 50 << 0 << QVector<int>{50, 50, 50, 30, 220, 200, 200, 200};
        QTest::newRow("threshold 40 lets 41 through") << 100 << 40 << QVector<int>{50, 50, 50, 9, 241, 200, 200, 200};
        QTest::newRow("threshold 41 is strict") << 100 << 41 << QVector<int>{50, 50, 50, 50, 200, 200, 200, 200};
        QTest::newRow("threshold 255 changes nothing")
            << 300 << 255 << QVector<int>{50, 50, 50, 50, 200, 200, 200, 200};
        QTest::newRow("amount 0 writes the source back") << 0 << 0 << QVector<int>{50, 50, 50, 50, 200, 200, 200, 200};
    }
    void unsharpStepEdge()
    {
        QFETCH(int, amount);
        QFETCH(int, threshold);
        QFETCH(QVector<int>, row);
        cv::Mat image = stepEdge();
        Core::USMSharpFilter(image, 3, 1, amount, threshold);
        for (int r = 0; r < image.rows; ++r)
            for (int c = 0; c < 8; ++c)
                QVERIFY2(image.at<uchar>(r, c) == row[c],
                         qPrintable(QStringLiteral("(%1, %2) = %3").arg(r).arg(c).arg(image.at<uchar>(r, c))));
    }

    // Even radii grow by one: 4 and 5 both blur 5 × 5, so column 2 (two
    // pixels from the edge) sees it: blur 58, d = −8. Radius 3 does not.
    void unsharpKernelSize()
    {
        cv::Mat r3 = stepEdge(), r4 = stepEdge(), r5 = stepEdge();
        Core::USMSharpFilter(r3, 3, 1, 100, 0);
        Core::USMSharpFilter(r4, 4, 1, 100, 0);
        Core::USMSharpFilter(r5, 5, 1, 100, 0);
        QCOMPARE(int(r3.at<uchar>(2, 2)), 50);
        QCOMPARE(int(r4.at<uchar>(2, 2)), 42);
        QVERIFY(sameBytes(r4, r5));
    }

    void unsharpLeavesAlpha()
    {
        cv::Mat bgra = stepEdge(50, 200, 4);
        bgra.forEach<cv::Vec4b>([](cv::Vec4b& p, const int* pos) { p[3] = pos[1] < 4 ? 10 : 250; });
        Core::USMSharpFilter(bgra, 3, 1, 100, 0);
        QCOMPARE(bgra.at<cv::Vec4b>(2, 3), cv::Vec4b(9, 9, 9, 10));
        QCOMPARE(bgra.at<cv::Vec4b>(2, 4), cv::Vec4b(241, 241, 241, 250));

        cv::Mat mixed = stepEdge(50, 200, 4);
        mixed.colRange(0, 4).setTo(cv::Scalar(50, 50, 50, 0));
        const cv::Mat before = mixed.clone();
        Core::SetImageUSMSharp(mixed, 100);
        for (int c = 0; c < 8; ++c)
            QCOMPARE(mixed.at<cv::Vec4b>(1, c)[3], before.at<cv::Vec4b>(1, c)[3]);
    }

    void oneKnobSharpening()
    {
        cv::Mat reference = stepEdge();
        Core::USMSharpFilter(reference, 0, 3, 150, 0);

        cv::Mat full = stepEdge();
        Core::SetImageUSMSharp(full, 100);
        QVERIFY(sameBytes(full, reference));

        // Halfway between the picture and the sharpened copy, rounded.
        cv::Mat half = stepEdge();
        Core::SetImageUSMSharp(half, 50);
        const cv::Mat original = stepEdge();
        for (int c = 0; c < 8; ++c) {
            const double expected = 0.5 * reference.at<uchar>(2, c) + 0.5 * original.at<uchar>(2, c);
            QVERIFY(qAbs(half.at<uchar>(2, c) - expected) <= 0.5);
        }

        for (int amount : {0, -20}) {
            cv::Mat untouched = stepEdge();
            Core::SetImageUSMSharp(untouched, amount);
            QVERIFY(sameBytes(untouched, original));
        }
        cv::Mat empty;
        Core::SetImageUSMSharp(empty, 50);
        QVERIFY(empty.empty());
    }

    void ditherLevels_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("pattern");
        QTest::addColumn<int>("step");
        QTest::newRow("1 bit, Floyd–Steinberg") << 1 << 0 << 255;
        QTest::newRow("1 bit, Jarvis") << 1 << 1 << 255;
        QTest::newRow("3 bits, Stucki") << 3 << 2 << 36;
        QTest::newRow("2 bits, Atkinson") << 2 << 7 << 85;
        QTest::newRow("7 bits, Sierra Lite") << 7 << 6 << 2;
    }
    void ditherLevels()
    {
        QFETCH(int, bits);
        QFETCH(int, pattern);
        QFETCH(int, step);
        cv::Mat ramp(16, 32, CV_8UC1);
        ramp.forEach<uchar>([](uchar& v, const int* pos) { v = uchar((pos[0] * 32 + pos[1]) / 2); });
        Core::FSDither(ramp, uchar(bits), uchar(pattern));
        for (int v : valuesOf(ramp)) {
            QVERIFY2(v % step == 0 && v <= (255 / step) * step, qPrintable(QString::number(v)));
        }
        QVERIFY(valuesOf(ramp).size() > 1);
    }

    // Floyd–Steinberg at one bit on two rows of 100: (0, 1) passes
    // 7/16 × 100 = 43 right and 18, 31, 6 below; the rest only quantises.
    void ditherFloydSteinbergWalk()
    {
        cv::Mat image = grey({{100, 100, 100}, {100, 100, 100}});
        Core::FSDither(image, 1, 0);
        QVERIFY(sameBytes(image, grey({{0, 0, 255}, {0, 255, 0}})));
    }

    // An error of −1 (254 quantised to 255): a shift gives −7 >> 4 = −1, so
    // the 128 beside it drops to 127 and becomes 0; the division of pattern
    // 1 gives −7 / 48 = 0 and it stays 128, so 255.
    void ditherShiftAgainstDivision()
    {
        cv::Mat shifted = grey({{0, 254, 128}, {0, 0, 0}});
        Core::FSDither(shifted, 1, 0);
        QVERIFY(sameBytes(shifted, grey({{0, 255, 0}, {0, 0, 0}})));

        cv::Mat divided = grey({{0, 254, 128, 128}, {0, 0, 0, 0}, {0, 0, 0, 0}});
        Core::FSDither(divided, 1, 1);
        QVERIFY(sameBytes(divided, grey({{0, 255, 255, 255}, {0, 0, 0, 0}, {0, 0, 0, 0}})));
    }

    // Atkinson counts its zero weight as a row: the last three rows pass
    // nothing on. 100 at (0, 1) sends 12 to the 120 beside it (→ 132 → 255);
    // the same pair one row lower passes nothing.
    void ditherMarginsPassNothing()
    {
        cv::Mat top = grey({{0, 100, 120, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
        Core::FSDither(top, 1, 7);
        QVERIFY(sameBytes(top, grey({{0, 0, 255, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}})));

        cv::Mat lower = grey({{0, 0, 0, 0}, {0, 100, 120, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}});
        Core::FSDither(lower, 1, 7);
        QCOMPARE(cv::countNonZero(lower), 0);

        // The first column passes nothing: 100 there leaves its neighbour
        // of 120 below the middle.
        cv::Mat first = grey({{100, 120, 0}, {0, 0, 0}});
        Core::FSDither(first, 1, 0);
        QCOMPARE(cv::countNonZero(first), 0);

        // One column: every pixel is quantised on its own.
        cv::Mat column = grey({{100}, {200}, {37}, {255}});
        Core::FSDither(column, 3, 0);
        QVERIFY(sameBytes(column, grey({{108}, {216}, {36}, {252}})));
    }

    void ditherBitsOutsideRangeDoNothing()
    {
        for (int bits : {0, 8, 9}) {
            cv::Mat image = grey({{10, 100, 200}});
            Core::FSDither(image, uchar(bits), 0);
            QVERIFY(sameBytes(image, grey({{10, 100, 200}})));
        }
    }

    void quantizeAndPower()
    {
        uchar a = 200, b = 100, c = 128;
        Core::quantize(1, a, b, c);
        QCOMPARE(QVector<int>({a, b, c}), QVector<int>({255, 0, 255}));
        a = 200, b = 100, c = 37;
        Core::quantize(3, a, b, c);
        QCOMPARE(QVector<int>({a, b, c}), QVector<int>({216, 108, 36}));
        a = 201, b = 7, c = 255;
        Core::quantize(8, a, b, c);
        QCOMPARE(QVector<int>({a, b, c}), QVector<int>({201, 7, 255}));

        const QVector<QPair<int, int>> powers = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {16, 4}, {48, 5}, {65535, 15}};
        for (const auto& p : powers)
            QCOMPARE(int(Core::_twos_power(ushort(p.first))), p.second);
    }

    void refusedInputs()
    {
        cv::Mat image = grey({{10, 100, 200}});
        QVERIFY(refuses([&] { Core::FSDither(image, 1, 9); }));
        cv::Mat colour(3, 3, CV_8UC3, cv::Scalar(100, 100, 100));
        QVERIFY(refuses([&] { Core::FSDither(colour, 1, 0); }));
        cv::Mat big(6, 6, CV_8UC1, cv::Scalar(100));
        cv::Mat window = big(cv::Rect(1, 1, 3, 3));
        QVERIFY(refuses([&] { Core::FSDither(window, 1, 0); }));
        QCOMPARE(int(big.at<uchar>(2, 2)), 100);
        cv::Mat tall(65536, 1, CV_8UC1, cv::Scalar(0));
        QVERIFY(refuses([&] { Core::FSDither(tall, 1, 0); }));
        uchar a = 1, b = 2, c = 3;
        QVERIFY(refuses([&] { Core::quantize(0, a, b, c); }));
        QVERIFY(refuses([&] { Core::quantize(9, a, b, c); }));
        QCOMPARE(QVector<int>({a, b, c}), QVector<int>({1, 2, 3}));
        cv::Mat floats(2, 2, CV_32FC1, cv::Scalar(0.5));
        QVERIFY(refuses([&] { Core::USMSharpFilter(floats, 0, 3, 100, 0); }));
        QVERIFY(refuses([&] { Core::SetImageUSMSharp(floats, 50); }));
    }
};

DORVIK_TEST_CORE_MAIN(TstRetouchSharpen)
#include "tst_retouch_sharpen.moc"
