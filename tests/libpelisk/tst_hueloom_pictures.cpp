// The tracer's picture types and the 4-connected patches of a one-bit
// picture: colour text, bit layout, rect rules, size refusals, and
// to_clusters on tiny pictures (corner contact, the U shape's point order,
// label reuse, the 16-bit label limit).
#include "TestSupport.h"

#include "PictureArt.h"
#include "hueloom/clusters.h"
#include "hueloom/image.h"

#include <QPoint>
#include <QRect>
#include <QtTest>

using hueloom::image::BinaryImage;
using hueloom::image::ColorImage;
using hueloom::image::PixelRect;
using pictureart::binary;
using pictureart::rgb;

using Patch = QList<QPoint>;
Q_DECLARE_METATYPE(QList<Patch>)

namespace {

Patch pointsOf(const hueloom::clusters::Cluster& cluster)
{
    Patch out;
    for (const auto& p : cluster.points)
        out.append(QPoint(p.x, p.y));
    return out;
}

}  // namespace

class TestHueloomPictures : public QObject {
    Q_OBJECT

private slots:
    void colorText_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("a");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero-padded") << 10 << 171 << 205 << 255 << "#0AABCD";
        QTest::newRow("upper case") << 255 << 0 << 10 << 255 << "#FF000A";
        QTest::newRow("alpha left out") << 10 << 11 << 12 << 0 << "#0A0B0C";
        QTest::newRow("black") << 0 << 0 << 0 << 255 << "#000000";
    }
    void colorText()
    {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(int, a);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(rgb(r, g, b, a).to_hex_string()), text);
    }

    // Pixel (x, y) is bit y × width + x, kept as bit p mod 32 of word p div 32.
    void binaryBitLayout()
    {
        BinaryImage image = BinaryImage::new_w_h(7, 5);
        QCOMPARE(image.words().size(), std::size_t(2));  // 35 bits
        image.set_pixel(3, 4, true);                     // bit 31
        image.set_pixel(6, 4, true);                     // bit 34
        image.set_pixel(1, 0, true);                     // bit 1
        QCOMPARE(image.words()[0], 0x80000002u);
        QCOMPARE(image.words()[1], 0x00000004u);
        QVERIFY(image.get_pixel(3, 4));
        QVERIFY(!image.get_pixel(4, 4));
        // Reads outside the picture are clear, even where a bit would exist.
        QVERIFY(!image.get_pixel(7, 3));  // bit 28 would be (0, 4)
        QVERIFY(!image.get_pixel(0, 5));
        QVERIFY(!image.get_pixel(-1, 0));
        image.set_pixel(3, 4, false);
        QCOMPARE(image.words()[0], 0x00000002u);
        QCOMPARE(image.count_set(), std::size_t(2));
    }

    void binaryNegative()
    {
        const BinaryImage image = binary({"#..", ".#."});
        const BinaryImage inverted = image.negative();
        QCOMPARE(inverted.width(), std::size_t(3));
        QCOMPARE(inverted.height(), std::size_t(2));
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                QCOMPARE(inverted.get_pixel(x, y), !image.get_pixel(x, y));
        // Only pixels are counted: the unused bits of the last word stay clear.
        QCOMPARE(inverted.count_set(), std::size_t(4));
    }

    // Only the red byte decides: below 128 is set.
    void colorToBinary()
    {
        const ColorImage image = pictureart::colors(
            {"abcd"},
            {{'a', rgb(127, 255, 255)}, {'b', rgb(128, 0, 0)}, {'c', rgb(0, 255, 255, 0)}, {'d', rgb(200, 0, 0, 0)}});
        const BinaryImage bits = image.to_binary_image();
        QVERIFY(bits.get_pixel(0, 0));
        QVERIFY(!bits.get_pixel(1, 0));
        QVERIFY(bits.get_pixel(2, 0));
        QVERIFY(!bits.get_pixel(3, 0));
        QCOMPARE(image.get_pixel(2, 0), rgb(0, 255, 255, 0));
        QCOMPARE(image.get_pixel_at(1), rgb(128, 0, 0));
    }

    void rectRules()
    {
        PixelRect rect;
        QVERIFY(rect.is_empty());
        rect.add_point(4, 5);
        QCOMPARE(rect, (PixelRect{4, 5, 5, 6}));
        rect.add_point(2, 9);
        QCOMPARE(rect, (PixelRect{2, 5, 5, 10}));
        rect.add_point(7, 1);
        QCOMPARE(rect, (PixelRect{2, 1, 8, 10}));

        PixelRect joined;
        joined.merge(PixelRect{});
        QVERIFY(joined.is_empty());
        joined.merge(PixelRect{3, 3, 4, 6});
        QCOMPARE(joined, (PixelRect{3, 3, 4, 6}));
        joined.merge(PixelRect{});
        QCOMPARE(joined, (PixelRect{3, 3, 4, 6}));
        joined.merge(PixelRect{0, 4, 2, 8});
        QCOMPARE(joined, (PixelRect{0, 3, 4, 8}));
    }

    // Pictures whose indices or coordinates would not fit 32 bits are refused
    // where they enter, and so are pixel data of the wrong length.
    void pictureSizeRefusals()
    {
        QVERIFY(hueloom::image::check_picture_size(65535, 65535).ok());
        QVERIFY(!hueloom::image::check_picture_size(65536, 65536).ok());
        QVERIFY(!hueloom::image::check_picture_size(std::size_t(1) << 31, 1).ok());
        QVERIFY(!hueloom::image::check_picture_size(1, std::size_t(1) << 31).ok());
        const auto mismatch = ColorImage::from_rgba(std::vector<std::uint8_t>(15), 2, 2);
        QVERIFY(!mismatch.ok());
        QVERIFY(!mismatch.error().empty());
        QVERIFY(ColorImage::from_rgba(std::vector<std::uint8_t>(16), 2, 2).ok());
    }

    void patches_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QList<Patch>>("patches");
        QTest::addColumn<QRect>("rect");  // of every set pixel, as left, top, width, height

        QTest::newRow("corner contact is two patches")
            << QStringList{"#.", ".#"} << QList<Patch>{{QPoint(0, 0)}, {QPoint(1, 1)}} << QRect(0, 0, 2, 2);
        // The left arm is larger when the bottom joins it: its points first.
        QTest::newRow("U shape, larger arm first")
            << QStringList{"#.#", "#.#", "###"}
            << QList<Patch>{{QPoint(0, 0), QPoint(0, 1), QPoint(0, 2), QPoint(1, 2), QPoint(2, 0), QPoint(2, 1),
                             QPoint(2, 2)}}
            << QRect(0, 0, 3, 3);
        // Two points each when they meet: the upper patch takes the left one.
        QTest::newRow("equal sizes, upper first")
            << QStringList{"..#", "..#", "###"}
            << QList<Patch>{{QPoint(2, 0), QPoint(2, 1), QPoint(0, 2), QPoint(1, 2), QPoint(2, 2)}}
            << QRect(0, 0, 3, 3);
        QTest::newRow("island in a ring")
            << QStringList{"#####", "#...#", "#.#.#", "#...#", "#####"}
            << QList<Patch>{{QPoint(0, 0), QPoint(1, 0), QPoint(2, 0), QPoint(3, 0), QPoint(4, 0), QPoint(0, 1),
                             QPoint(4, 1), QPoint(0, 2), QPoint(4, 2), QPoint(0, 3), QPoint(4, 3), QPoint(0, 4),
                             QPoint(1, 4), QPoint(2, 4), QPoint(3, 4), QPoint(4, 4)},
                            {QPoint(2, 2)}}
            << QRect(0, 0, 5, 5);
        QTest::newRow("patches keep label order")
            << QStringList{"...#", "#...", "..#."} << QList<Patch>{{QPoint(3, 0)}, {QPoint(0, 1)}, {QPoint(2, 2)}}
            << QRect(0, 0, 4, 3);
        QTest::newRow("no set pixel") << QStringList{"...", "..."} << QList<Patch>{} << QRect();
        QTest::newRow("no rows") << QStringList{} << QList<Patch>{} << QRect();
        QTest::newRow("rows without width") << QStringList{"", ""} << QList<Patch>{} << QRect();
    }
    void patches()
    {
        QFETCH(QStringList, rows);
        QFETCH(QList<Patch>, patches);
        QFETCH(QRect, rect);
        const auto result = binary(rows).to_clusters();
        QVERIFY2(result.ok(), result.error().c_str());
        const auto& found = result.value();
        QList<Patch> actual;
        for (const auto& cluster : found.clusters)
            actual.append(pointsOf(cluster));
        QCOMPARE(actual, patches);
        const PixelRect& r = found.rect;
        QCOMPARE(QRect(r.left, r.top, r.width(), r.height()), rect);
        if (rect.isNull())
            QVERIFY(r == PixelRect{});
        // Each patch's rect bounds exactly its points.
        for (const auto& cluster : found.clusters) {
            PixelRect expected;
            for (const auto& p : cluster.points)
                expected.add_point(p.x, p.y);
            QCOMPARE(cluster.rect, expected);
        }
        QVERIFY(!found.get_cluster(found.size()).ok());
    }

    // Every row makes a new patch at the left that the next pixel folds into
    // the column: the emptied newest label is handed out again, so 70000 rows
    // never come near the 16-bit label limit.
    void emptiedNewestLabelIsReused()
    {
        const int pairs = 70000;
        BinaryImage image = BinaryImage::new_w_h(2, std::size_t(2 * pairs));
        for (int y = 0; y < 2 * pairs; ++y) {
            image.set_pixel(1, std::size_t(y), true);
            if (y % 2 == 1)
                image.set_pixel(0, std::size_t(y), true);
        }
        const auto result = image.to_clusters();
        QVERIFY2(result.ok(), result.error().c_str());
        QCOMPARE(result.value().size(), std::size_t(1));
        QCOMPARE(result.value().clusters[0].size(), std::size_t(3 * pairs));
        QCOMPARE(result.value().clusters[0].to_binary_image().count_set(), std::size_t(3 * pairs));
    }

    // Labels 0 to 65533 can be handed out: 65534 separate pixels are fine,
    // one more is "overflow".
    void labelLimit_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("fits");
        QTest::newRow("65534 patches") << 65534 << true;
        QTest::newRow("65535 patches") << 65535 << false;
    }
    void labelLimit()
    {
        QFETCH(int, pixels);
        QFETCH(bool, fits);
        BinaryImage row = BinaryImage::new_w_h(std::size_t(2 * pixels - 1), 1);
        for (int i = 0; i < pixels; ++i)
            row.set_pixel(std::size_t(2 * i), 0, true);
        const auto result = row.to_clusters();
        QCOMPARE(result.ok(), fits);
        if (fits)
            QCOMPARE(result.value().size(), std::size_t(pixels));
        else
            QCOMPARE(QString::fromStdString(result.error()), QStringLiteral("overflow"));
    }

    void patchPicture()
    {
        const auto result = binary({"....", ".#..", ".##.", "...."}).to_clusters();
        QVERIFY(result.ok());
        const BinaryImage picture = result.value().clusters[0].to_binary_image();
        QCOMPARE(picture.width(), std::size_t(2));
        QCOMPARE(picture.height(), std::size_t(2));
        QVERIFY(picture.get_pixel(0, 0));
        QVERIFY(!picture.get_pixel(1, 0));
        QVERIFY(picture.get_pixel(0, 1));
        QVERIFY(picture.get_pixel(1, 1));
    }
};

DORVIK_TEST_CORE_MAIN(TestHueloomPictures)
#include "tst_hueloom_pictures.moc"
