// Coverage distance-field encoding on small hand-made coverage images: the
// distance channel, the hole mask, the coverage channel and the frame.

#include "TestSupport.h"

#include "GlyphDistanceFieldCache.h"

#include <QtConcurrent>
#include <QtTest>

#include <limits>

using namespace GlyphDistanceFieldCache;

namespace {

QImage grey(int w, int h, uchar value = 0)
{
    QImage image(w, h, QImage::Format_Grayscale8);
    image.fill(uint(value));
    return image;
}

void set(QImage& image, int x, int y, uchar value)
{
    image.scanLine(y)[x] = value;
}

struct Px {
    int r, g, b, a;
};

Px px(const QImage& field, int x, int y)
{
    const uchar* p = field.constScanLine(y) + 4 * x;
    return Px{p[0], p[1], p[2], p[3]};
}

bool framed(const QImage& field, int x, int y)
{
    const Px p = px(field, x, y);
    return p.r == 255 && p.g == 0 && p.b == 0 && p.a == 255;
}

}  // namespace

class TestGlyphDistanceFieldEncoding : public QObject {
    Q_OBJECT

private slots:
    void transform1D()
    {
        const float far = 1e12f;
        const float f[6] = {far, 0, far, far, far, 0};
        float d[6];
        int v[6];
        float z[7];
        distanceTransform1D(f, d, 6, v, z);
        const float expected[6] = {1, 0, 1, 4, 1, 0};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(d[i], expected[i]);
    }

    // One inside pixel: 0 there, 1 on its eight neighbours, the frame on the
    // two outer rings.
    void singleDot()
    {
        QImage coverage = grey(7, 7);
        set(coverage, 3, 3, 200);
        const QImage field = encodeCoverageDistanceField(coverage, true);
        QCOMPARE(field.format(), QImage::Format_RGBA8888);
        QCOMPARE(field.size(), QSize(7, 7));
        QCOMPARE(px(field, 3, 3).r, 0);
        QCOMPARE(px(field, 3, 3).b, 200);
        for (int y = 2; y <= 4; ++y) {
            for (int x = 2; x <= 4; ++x) {
                if (x == 3 && y == 3)
                    continue;
                QCOMPARE(px(field, x, y).r, 1);
                QCOMPARE(px(field, x, y).g, 0);
                QCOMPARE(px(field, x, y).b, 0);
                QCOMPARE(px(field, x, y).a, 255);
            }
        }
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 7; ++x) {
                if (x < 2 || y < 2 || x >= 5 || y >= 5)
                    QVERIFY(framed(field, x, y));
            }
        }
    }

    // The 128 threshold: a 127 pixel next to a 128 one is 1 away.
    void threshold()
    {
        QImage coverage = grey(8, 8);
        set(coverage, 3, 4, 127);
        set(coverage, 4, 4, 128);
        const QImage field = encodeCoverageDistanceField(coverage, false);
        QCOMPARE(px(field, 4, 4).r, 0);
        QCOMPARE(px(field, 3, 4).r, 1);
        QCOMPARE(px(field, 3, 4).b, 127);
        QCOMPARE(px(field, 4, 4).b, 128);
    }

    // Nothing inside: far everywhere, the coverage kept.
    void blank()
    {
        const QImage field = encodeCoverageDistanceField(grey(6, 6, 100), true);
        for (int y = 2; y < 4; ++y) {
            for (int x = 2; x < 4; ++x) {
                QCOMPARE(px(field, x, y).r, 255);
                QCOMPARE(px(field, x, y).g, 0);
                QCOMPARE(px(field, x, y).b, 100);
            }
        }
    }

    // Long distances: 254 stays, 255 and beyond read 255. A one-pixel-high
    // image has no frame.
    void farDistances()
    {
        QImage coverage = grey(300, 1);
        set(coverage, 0, 0, 255);
        const QImage field = encodeCoverageDistanceField(coverage, false);
        QCOMPARE(px(field, 0, 0).r, 0);
        QCOMPARE(px(field, 1, 0).r, 1);
        QCOMPARE(px(field, 254, 0).r, 254);
        QCOMPARE(px(field, 255, 0).r, 255);
        QCOMPARE(px(field, 299, 0).r, 255);
    }

    // A ring's counter is a hole; its anti-aliased pixels and the outside
    // are not. Without topology G stays 0.
    void ring()
    {
        QImage coverage = grey(12, 12);
        for (int i = 3; i <= 8; ++i) {
            set(coverage, i, 3, 255);
            set(coverage, i, 8, 255);
            set(coverage, 3, i, 255);
            set(coverage, 8, i, 255);
        }
        set(coverage, 4, 4, 40);  // anti-aliasing inside the counter
        const QImage field = encodeCoverageDistanceField(coverage, true);
        for (int y = 4; y <= 7; ++y) {
            for (int x = 4; x <= 7; ++x)
                QCOMPARE(px(field, x, y).g, (x == 4 && y == 4) ? 0 : 255);
        }
        QCOMPARE(px(field, 3, 3).g, 0);
        QCOMPARE(px(field, 2, 5).g, 0);
        QCOMPARE(px(field, 5, 5).r, 2);
        const QImage plain = encodeCoverageDistanceField(coverage, false);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x)
                QCOMPARE(px(plain, x, y).g, 0);
        }
    }

    // A zero-coverage pocket that touches the image edge is no hole.
    void pocketAtEdge()
    {
        QImage coverage = grey(10, 10);
        for (int i = 0; i <= 6; ++i) {
            set(coverage, 2, i, 255);
            set(coverage, 6, i, 255);
        }
        for (int x = 2; x <= 6; ++x)
            set(coverage, x, 6, 255);
        const QImage mask = topologyMask(coverage);
        QCOMPARE(mask.format(), QImage::Format_Grayscale8);
        for (int y = 0; y < 6; ++y) {
            for (int x = 3; x <= 5; ++x)
                QCOMPARE(int(mask.constScanLine(y)[x]), 0);
        }
        // Closing the top makes it a hole.
        for (int x = 2; x <= 6; ++x)
            set(coverage, x, 0, 255);
        QCOMPARE(int(topologyMask(coverage).constScanLine(3)[4]), 255);
    }

    void frameSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("frame");
        QTest::newRow("1 x 1") << QSize(1, 1) << 0;
        QTest::newRow("2 x 5") << QSize(2, 5) << 1;
        QTest::newRow("3 x 3") << QSize(3, 3) << 1;
        QTest::newRow("4 x 4") << QSize(4, 4) << 2;
        QTest::newRow("9 x 6") << QSize(9, 6) << 2;
    }
    void frameSizes()
    {
        QFETCH(QSize, size);
        QFETCH(int, frame);
        const QImage field = encodeCoverageDistanceField(grey(size.width(), size.height(), 255), false);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const bool edge = x < frame || y < frame || x >= size.width() - frame || y >= size.height() - frame;
                if (edge) {
                    QVERIFY(framed(field, x, y));
                } else {
                    QCOMPARE(px(field, x, y).r, 0);
                    QCOMPARE(px(field, x, y).b, 255);
                }
            }
        }
    }

    // Other formats are converted to greyscale; null or empty input gives
    // null.
    void inputs()
    {
        QImage argb(6, 6, QImage::Format_ARGB32);
        argb.fill(qRgb(255, 255, 255));
        const QImage field = encodeCoverageDistanceField(argb, false);
        QCOMPARE(px(field, 3, 3).r, 0);
        QCOMPARE(px(field, 3, 3).b, 255);
        QVERIFY(encodeCoverageDistanceField(QImage(), true).isNull());
        QVERIFY(encodeCoverageDistanceField(QImage(0, 5, QImage::Format_Grayscale8), true).isNull());
        // The input is left as it was.
        QImage coverage = grey(5, 5, 7);
        encodeCoverageDistanceField(coverage, true);
        QCOMPARE(int(coverage.constScanLine(0)[0]), 7);
    }

    void border_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("resultFormat");
        QTest::newRow("RGBA8888") << int(QImage::Format_RGBA8888) << int(QImage::Format_RGBA8888);
        QTest::newRow("ARGB32") << int(QImage::Format_ARGB32) << int(QImage::Format_ARGB32);
        QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied)
                                       << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("RGB32 converted") << int(QImage::Format_RGB32) << int(QImage::Format_RGBA8888);
    }
    void border()
    {
        QFETCH(int, format);
        QFETCH(int, resultFormat);
        QImage image(6, 6, QImage::Format(format));
        image.fill(QColor(0, 0, 255));
        markDistanceFieldBorder(image, 2);
        QCOMPARE(int(image.format()), resultFormat);
        QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(1, 4), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(2, 2), qRgb(0, 0, 255));
        QImage untouched(6, 6, QImage::Format_RGBA8888);
        untouched.fill(QColor(0, 0, 255));
        markDistanceFieldBorder(untouched, 0);
        QCOMPARE(untouched.pixel(0, 0), qRgb(0, 0, 255));
        QImage null;
        markDistanceFieldBorder(null, 2);
        QVERIFY(null.isNull());
    }

    // Encodings on several threads at once match the single-thread result.
    void concurrent()
    {
        QImage coverage = grey(40, 30);
        for (int y = 10; y < 20; ++y)
            for (int x = 5; x < 35; ++x)
                set(coverage, x, y, uchar((x * 7 + y * 3) & 0xFF));
        const QImage reference = encodeCoverageDistanceField(coverage, true);
        QVector<int> runs(32);
        const std::function<bool(const int&)> check = [&](const int&) {
            return encodeCoverageDistanceField(coverage, true) == reference;
        };
        const QVector<bool> same = QtConcurrent::blockingMapped<QVector<bool>>(runs, check);
        QCOMPARE(same.count(true), runs.size());
    }
};

DORVIK_TEST_GUI_MAIN(TestGlyphDistanceFieldEncoding)
#include "tst_glyph_distance_field_encoding.moc"
