// The colour clustering: one-colour pictures, a deepened layer and its
// boundaries, diagonal joining, merge-limit runs, equal distances, keyed
// pixels, tick sizes that must not change the result, and the refusals.
// Expected labels follow the scan by hand (labels start at 1; the top row and
// the left column start new clusters that later rows fold in).
#include "TestSupport.h"

#include "PictureArt.h"
#include "hueloom/color_clusters/runner.h"

#include <QtTest>

#include <random>

using hueloom::color::Color;
using hueloom::color_clusters::ClusteringConfig;
using hueloom::color_clusters::container::Clusters;
using hueloom::color_clusters::runner::Runner;
using hueloom::image::ColorImage;
using pictureart::rgb;

using Labels = QList<quint32>;

namespace {

const Color kWhite = rgb(255, 255, 255);
const Color kBlack = rgb(0, 0, 0);

// The settings of a stacked run with speckle side 4, six colour bits and a
// layer gap of 16.
ClusteringConfig stacked(ColorImage image)
{
    ClusteringConfig config;
    config.min_area = 16;
    config.max_area = image.width() * image.height();
    config.hollow_max_neighbours = 1;
    config.merge_limit = 4294967295u;
    config.pixels_per_tick = 25600;
    config.is_same_color_a = 2;
    config.same_color_tolerance = 1;
    config.deepen_threshold = 16;
    config.discard_keyed = true;
    config.image = std::move(image);
    return config;
}

Clusters run(ClusteringConfig config)
{
    auto result = Runner::run(std::move(config));
    if (!result.ok())
        qFatal("clustering failed: %s", result.error().c_str());
    return std::move(result).value();
}

Labels outputOf(const Clusters& result)
{
    return Labels(result.output_order.begin(), result.output_order.end());
}

// The label of the output cluster that holds pixel (x, y) as its own.
quint32 outputHolding(const Clusters& result, std::uint32_t x, std::uint32_t y)
{
    const std::uint32_t index = y * result.width + x;
    for (std::uint32_t label : result.output_order) {
        const auto& pixels = result.clusters[label].pixels;
        if (std::find(pixels.begin(), pixels.end(), index) != pixels.end())
            return label;
    }
    return 0xFFFFFFFFu;
}

}  // namespace

class TestHueloomClustering : public QObject {
    Q_OBJECT

private slots:
    // Pictures of one colour end as one output cluster holding every pixel.
    void oneColour_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<Labels>("stageOneAreas");  // areas by label from 1, after the scan
        QTest::newRow("3 x 3: the corner alone, the rest one cluster") << 3 << 3 << Labels{1, 8};
        QTest::newRow("5 x 4") << 5 << 4 << Labels{1, 19};
        QTest::newRow("one pixel wide: one cluster per pixel") << 1 << 4 << Labels{1, 1, 1, 1};
        QTest::newRow("one pixel high") << 5 << 1 << Labels{1, 1, 1, 1, 1};
        QTest::newRow("single pixel") << 1 << 1 << Labels{1};
    }
    void oneColour()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(Labels, stageOneAreas);
        const Color tone = rgb(40, 90, 200);
        const ColorImage picture = pictureart::squareOn(width, height, tone, 0, 0, 0, 0, tone);

        // The scan alone (no merging): clusters by area, then label.
        ClusteringConfig scanOnly = stacked(picture);
        scanOnly.merge_limit = 0;
        const Clusters scanned = run(std::move(scanOnly));
        Labels areas;
        for (std::size_t label = 1; label < scanned.clusters.size(); ++label)
            if (scanned.clusters[label].area() > 0)
                areas.append(quint32(scanned.clusters[label].area()));
        QCOMPARE(areas, stageOneAreas);

        const Clusters merged = run(stacked(picture));
        QCOMPARE(merged.output_order.size(), std::size_t(1));
        const auto& only = merged.clusters[merged.output_order[0]];
        QCOMPARE(only.area(), std::size_t(width * height));
        QCOMPARE(only.own_sum.average(), tone);
        QCOMPARE(only.depth, 0u);
        for (std::uint32_t label : merged.labels)
            QCOMPARE(label, merged.output_order[0]);
    }

    // A far-coloured 6 x 6 square on a 20 x 20 background with min_area 16:
    // the square becomes a layer over the background, which also covers the
    // square's pixels while keeping its own colour.
    void deepenedLayer()
    {
        const Clusters result = run(stacked(pictureart::squareOn(20, 20, kWhite, 7, 7, 13, 13, kBlack)));
        QCOMPARE(result.output_order.size(), std::size_t(2));
        const auto& square = result.clusters[result.output_order[0]];
        const auto& background = result.clusters[result.output_order[1]];
        QCOMPARE(square.area(), std::size_t(36));
        QCOMPARE(square.rect, (hueloom::image::PixelRect{7, 7, 13, 13}));
        QCOMPARE(square.own_sum.average(), kBlack);
        QCOMPARE(square.merged_into, result.output_order[1]);
        QCOMPARE(background.area(), std::size_t(400));
        QCOMPARE(background.own_sum.average(), kWhite);
        QCOMPARE(background.own_sum.count, std::uint64_t(364));
        QCOMPARE(background.sum.count, std::uint64_t(400));
        QCOMPARE(background.depth, 1u);
        // One neighbour: recorded as the background's hole.
        QCOMPARE(background.holes_recorded, 1u);
        QCOMPARE(background.holes.size(), std::size_t(36));
        QCOMPARE(background.to_image_with_hole(20, true).count_set(), std::size_t(364));
        // Every pixel carries the background's label.
        for (std::uint32_t label : result.labels)
            QCOMPARE(label, result.output_order[1]);
    }

    // A patch of exactly min_area or max_area pixels is not deepened; with
    // min_area 0 the perimeter check is off, so a one-pixel-thick line
    // (perimeter = area) is deepened only then.
    void deepenBoundaries_data()
    {
        QTest::addColumn<bool>("line");
        QTest::addColumn<int>("minArea");
        QTest::addColumn<int>("maxArea");
        QTest::addColumn<bool>("deepened");
        QTest::newRow("square above min_area") << false << 35 << 400 << true;
        QTest::newRow("square of exactly min_area") << false << 36 << 400 << false;
        QTest::newRow("square below max_area") << false << 16 << 37 << true;
        QTest::newRow("square of exactly max_area") << false << 16 << 36 << false;
        QTest::newRow("line, min_area 0: no perimeter check") << true << 0 << 120 << true;
        QTest::newRow("line, min_area 1: perimeter = area") << true << 1 << 120 << false;
    }
    void deepenBoundaries()
    {
        QFETCH(bool, line);
        QFETCH(int, minArea);
        QFETCH(int, maxArea);
        QFETCH(bool, deepened);
        ClusteringConfig config = stacked(line ? pictureart::squareOn(12, 10, kWhite, 2, 5, 10, 6, kBlack)
                                               : pictureart::squareOn(20, 20, kWhite, 7, 7, 13, 13, kBlack));
        config.min_area = std::size_t(minArea);
        config.max_area = std::size_t(maxArea);
        const std::size_t total = line ? 120 : 400;
        const std::size_t patch = line ? 8 : 36;
        const Clusters result = run(std::move(config));
        QCOMPARE(result.output_order.size(), std::size_t(deepened ? 2 : 1));
        const auto& background = result.clusters[result.output_order.back()];
        QCOMPARE(background.area(), total);
        if (deepened) {
            QCOMPARE(result.clusters[result.output_order[0]].area(), patch);
            QCOMPARE(background.own_sum.average(), kWhite);
        } else {
            // Dissolved flat: its colour went into the background's own colour.
            QCOMPARE(background.own_sum.count, std::uint64_t(total));
            QCOMPARE(int(background.own_sum.average().r), int(255 * (total - patch) / total));
        }
    }

    // Diagonal joining, seen with the merging off (output ordered by
    // area × 65535 + label).
    void joinDiagonals_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("join");
        QTest::addColumn<Labels>("order");
        QTest::addColumn<Labels>("areas");  // of the output, in order
        // Up and left are white, the pixel between them black: joined only
        // with diagonal joining, whatever the pixel's own colour.
        QTest::newRow("up and left joined, on")
            << QStringList{"ww", "wb"} << true << Labels{1, 3, 2} << Labels{1, 1, 2};
        QTest::newRow("up and left kept, off")
            << QStringList{"ww", "wb"} << false << Labels{1, 2, 3, 4} << Labels{1, 1, 1, 1};
        QTest::newRow("diagonal line, on")
            << QStringList{"bww", "wbw", "wwb"} << true << Labels{2, 1, 3} << Labels{2, 3, 4};
        QTest::newRow("diagonal line, off")
            << QStringList{"bww", "wbw", "wwb"} << false << Labels{1, 2, 4, 5, 7, 3, 6} << Labels{1, 1, 1, 1, 1, 2, 2};
    }
    void joinDiagonals()
    {
        QFETCH(QStringList, rows);
        QFETCH(bool, join);
        QFETCH(Labels, order);
        QFETCH(Labels, areas);
        ClusteringConfig config = stacked(pictureart::colors(rows, {{'w', kWhite}, {'b', kBlack}}));
        config.merge_limit = 0;
        config.join_diagonals = join;
        const Clusters result = run(std::move(config));
        QCOMPARE(outputOf(result), order);
        Labels actual;
        for (std::uint32_t label : result.output_order)
            actual.append(quint32(result.clusters[label].area()));
        QCOMPARE(actual, areas);
    }

    // merge_limit 64 (the cut-out's second run): nothing is deepened; a
    // cluster of up to 64 pixels dissolves into its nearest neighbour, a
    // larger one is output as it stands.
    void mergeLimit64_data()
    {
        QTest::addColumn<int>("squareWidth");
        QTest::addColumn<int>("squareHeight");
        QTest::addColumn<Labels>("areas");
        QTest::newRow("36 pixels dissolve") << 6 << 6 << Labels{400};
        QTest::newRow("70 pixels stay") << 10 << 7 << Labels{70, 330};
    }
    void mergeLimit64()
    {
        QFETCH(int, squareWidth);
        QFETCH(int, squareHeight);
        QFETCH(Labels, areas);
        ClusteringConfig config =
            stacked(pictureart::squareOn(20, 20, kWhite, 5, 5, 5 + squareWidth, 5 + squareHeight, kBlack));
        config.merge_limit = 64;
        const Clusters result = run(std::move(config));
        Labels actual;
        for (std::uint32_t label : result.output_order) {
            actual.append(quint32(result.clusters[label].area()));
            QCOMPARE(result.clusters[label].depth, 0u);
            QVERIFY(result.clusters[label].holes.empty());
        }
        QCOMPARE(actual, areas);
        // No pixel belongs to two output clusters.
        std::size_t covered = 0;
        for (std::uint32_t label : result.output_order)
            covered += result.clusters[label].area();
        QCOMPARE(covered, std::size_t(400));
        if (areas.size() == 1)
            QCOMPARE(int(result.clusters[result.output_order[0]].own_sum.average().r), 364 * 255 / 400);
    }

    // A column between two regions at the same colour distance goes to the
    // region of the lower label, the left one, whichever colour it has.
    void equalDistanceLowerLabelWins_data()
    {
        QTest::addColumn<int>("leftRed");
        QTest::addColumn<int>("rightRed");
        QTest::newRow("darker left") << 100 << 160;
        QTest::newRow("darker right") << 160 << 100;
    }
    void equalDistanceLowerLabelWins()
    {
        QFETCH(int, leftRed);
        QFETCH(int, rightRed);
        const QStringList rows{"aaxbb", "aaxbb", "aaxbb"};
        ClusteringConfig config = stacked(pictureart::colors(
            rows, {{'a', rgb(leftRed, 100, 100)}, {'x', rgb(130, 100, 100)}, {'b', rgb(rightRed, 100, 100)}}));
        config.is_same_color_a = 0;
        config.merge_limit = 3;
        const Clusters result = run(std::move(config));
        QCOMPARE(result.output_order.size(), std::size_t(2));
        const quint32 left = outputHolding(result, 0, 0);
        const quint32 right = outputHolding(result, 4, 0);
        QVERIFY(left < right);
        QCOMPARE(outputOf(result), (Labels{right, left}));
        QCOMPARE(result.clusters[left].area(), std::size_t(9));
        QCOMPARE(result.clusters[right].area(), std::size_t(6));
        for (std::uint32_t y = 0; y < 3; ++y)
            QCOMPARE(result.labels[y * 5 + 2], std::uint32_t(left));
    }

    // Keyed pixels: discarded, they belong to no cluster and islands among
    // them are still output; kept, they form cluster 0, which merges like any
    // cluster while nothing is merged into it: here it is deepened into the
    // lower-labelled island (equal distances), which, now mostly key-coloured,
    // is deepened into the other island in turn.
    void keyedPixels_data()
    {
        QTest::addColumn<bool>("discard");
        QTest::newRow("discarded") << true;
        QTest::newRow("kept in cluster 0") << false;
    }
    void keyedPixels()
    {
        QFETCH(bool, discard);
        const Color key = rgb(255, 0, 0);
        const QStringList rows{"kkkkkkk", "kwkwwkk", "kkkwwkk", "kkkkkkk"};
        ClusteringConfig config = stacked(pictureart::colors(rows, {{'k', key}, {'w', kWhite}}));
        config.min_area = 0;
        config.keying_color = key;
        config.discard_keyed = discard;
        const Clusters result = run(std::move(config));
        if (discard) {
            QCOMPARE(outputOf(result), (Labels{1, 3}));
            QCOMPARE(result.clusters[1].area(), std::size_t(1));
            QCOMPARE(result.clusters[3].area(), std::size_t(4));
            QCOMPARE(result.clusters[0].area(), std::size_t(0));
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 7; ++x)
                    if (rows[y][x] == QLatin1Char('k'))
                        QCOMPARE(result.labels[std::size_t(y * 7 + x)], 0u);
        } else {
            QCOMPARE(outputOf(result), (Labels{0, 1, 3}));
            QCOMPARE(result.clusters[0].area(), std::size_t(23));
            QCOMPARE(result.clusters[0].own_sum.average(), key);
            QCOMPARE(result.clusters[0].merged_into, 1u);
            QCOMPARE(result.clusters[1].area(), std::size_t(24));
            QCOMPARE(result.clusters[1].own_sum.average(), kWhite);
            QCOMPARE(result.clusters[1].merged_into, 3u);
            QCOMPARE(result.clusters[3].area(), std::size_t(28));
            QCOMPARE(result.clusters[3].own_sum.average(), kWhite);
        }
    }

    // The tick sizes divide the work; the result is the same.
    void tickSizeDoesNotMatter()
    {
        std::mt19937 draw(7);
        const Color palette[] = {kWhite, kBlack, rgb(200, 30, 30), rgb(30, 30, 200), rgb(205, 34, 30)};
        ColorImage picture = ColorImage::new_w_h(48, 40).value();
        // Blobs of a few colours with speckles, so that both stages have work.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 48; ++x) {
                int tone = ((x / 9) + (y / 7)) % 4;
                if (draw() % 11 == 0)
                    tone = int(draw() % 5);
                picture.set_pixel(std::size_t(x), std::size_t(y), palette[tone]);
            }
        ClusteringConfig slow = stacked(picture);
        slow.min_area = 4;
        slow.pixels_per_tick = 1;
        ClusteringConfig fast = stacked(picture);
        fast.min_area = 4;
        const Clusters one = run(std::move(slow));
        const Clusters many = run(std::move(fast));
        QVERIFY(one.output_order.size() > 2);
        QCOMPARE(outputOf(one), outputOf(many));
        QVERIFY(one.labels == many.labels);
        QCOMPARE(one.clusters.size(), many.clusters.size());
        for (std::size_t i = 0; i < one.clusters.size(); ++i) {
            QVERIFY(one.clusters[i].pixels == many.clusters[i].pixels);
            QVERIFY(one.clusters[i].holes == many.clusters[i].holes);
            QVERIFY(one.clusters[i].own_sum == many.clusters[i].own_sum);
            QCOMPARE(one.clusters[i].depth, many.clusters[i].depth);
            QCOMPARE(one.clusters[i].merged_into, many.clusters[i].merged_into);
        }
    }

    void refusals_data()
    {
        QTest::addColumn<int>("shift");
        QTest::addColumn<int>("pixelsPerTick");
        QTest::addColumn<QString>("message");
        QTest::newRow("shift 8") << 8 << 25600 << "assertion failed: is_same_color_a < 8";
        QTest::newRow("shift 9") << 9 << 25600 << "assertion failed: is_same_color_a < 8";
        QTest::newRow("no pixels per tick") << 2 << 0 << "pixels_per_tick must be at least 1";
    }
    void refusals()
    {
        QFETCH(int, shift);
        QFETCH(int, pixelsPerTick);
        QFETCH(QString, message);
        ClusteringConfig config = stacked(pictureart::squareOn(4, 4, kWhite, 0, 0, 2, 2, kBlack));
        config.is_same_color_a = shift;
        config.pixels_per_tick = std::uint32_t(pixelsPerTick);
        const auto result = Runner::run(std::move(config));
        QVERIFY(!result.ok());
        QCOMPARE(QString::fromStdString(result.error()), message);
    }

    // Runs in which no cluster holds a pixel end with an empty output.
    void nothingToCluster_data()
    {
        QTest::addColumn<bool>("keyed");
        QTest::newRow("picture without pixels") << false;
        QTest::newRow("every pixel keyed and discarded") << true;
    }
    void nothingToCluster()
    {
        QFETCH(bool, keyed);
        const Color key = rgb(0, 255, 0);
        ClusteringConfig config =
            stacked(keyed ? pictureart::squareOn(5, 3, key, 0, 0, 0, 0, key) : ColorImage::new_w_h(0, 0).value());
        config.keying_color = keyed ? key : Color{};
        const Clusters result = run(std::move(config));
        QVERIFY(result.output_order.empty());
    }
};

DORVIK_TEST_CORE_MAIN(TestHueloomClustering)
#include "tst_hueloom_clustering.moc"
