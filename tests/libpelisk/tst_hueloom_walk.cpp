// The boundary walk and the colour cluster's pictures and measures: corner
// lists clockwise and anticlockwise, the walk's two failures, perimeter,
// neighbour lists and the picture with and without holes.
#include "TestSupport.h"

#include "PictureArt.h"
#include "hueloom/color_clusters/cluster.h"
#include "hueloom/path/paths.h"
#include "hueloom/path/walker.h"
#include "hueloom/shape.h"

#include <QPoint>
#include <QtTest>

using hueloom::color_clusters::cluster::Cluster;
using hueloom::image::BinaryImage;
using hueloom::path::paths::PathI32;
using pictureart::binary;

using Corners = QList<QPoint>;
using Labels = QList<quint32>;

namespace {

Corners cornersOf(const PathI32& path)
{
    Corners out;
    for (const auto& p : path.path)
        out.append(QPoint(p.x, p.y));
    return out;
}

// A cluster of the pixels of a picture (row-major, `width` wide) whose label
// is `label`, as the clustering would hold it.
Cluster clusterOf(const std::vector<std::uint32_t>& labels, std::uint32_t width, std::uint32_t label)
{
    Cluster cluster;
    for (std::uint32_t i = 0; i < labels.size(); ++i)
        if (labels[i] == label)
            cluster.add_pixel(i, std::int32_t(i % width), std::int32_t(i / width), {});
    return cluster;
}

}  // namespace

class TestHueloomWalk : public QObject {
    Q_OBJECT

private slots:
    void outline_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("clockwise");
        QTest::addColumn<Corners>("corners");

        QStringList pixelAt57;
        for (int y = 0; y < 9; ++y)
            pixelAt57.append(QString(8, QLatin1Char('.')));
        pixelAt57[7][5] = '#';
        QTest::newRow("one pixel at (5, 7), clockwise")
            << pixelAt57 << true << Corners{{5, 7}, {6, 7}, {6, 8}, {5, 8}, {5, 7}};
        QTest::newRow("one pixel alone, anticlockwise")
            << QStringList{"#"} << false << Corners{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
        QTest::newRow("3 x 3 block: straight runs pass their corners")
            << QStringList{"###", "###", "###"} << true << Corners{{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}};
        // A hole's own picture is walked the other way round.
        QTest::newRow("hole picture, anticlockwise")
            << QStringList{"##.", "###"} << false << Corners{{0, 0}, {0, 2}, {3, 2}, {3, 1}, {2, 1}, {2, 0}, {0, 0}};
        QTest::newRow("inward corner, clockwise")
            << QStringList{"#.", "##"} << true << Corners{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {0, 2}, {0, 0}};
        // The first set pixel in row order starts the walk; other shapes are
        // not walked.
        QTest::newRow("first shape only")
            << QStringList{"..#", "...", "#.."} << true << Corners{{2, 0}, {3, 0}, {3, 1}, {2, 1}, {2, 0}};
        QTest::newRow("empty picture") << QStringList{"...", "..."} << true << Corners{};
    }
    void outline()
    {
        QFETCH(QStringList, rows);
        QFETCH(bool, clockwise);
        QFETCH(Corners, corners);
        const auto path = PathI32::image_to_path_baseline(binary(rows), clockwise);
        QVERIFY2(path.ok(), path.error().c_str());
        QCOMPARE(cornersOf(path.value()), corners);
    }

    // A walker started where no boundary step leaves the corner cannot go on.
    void noWayToGo()
    {
        const BinaryImage empty = binary({"...", "..."});
        hueloom::path::walker::PathWalker walk(empty, {1, 1}, true);
        const auto first = walk.next();
        QVERIFY(first.ok());
        QCOMPARE(first.value()->x, 1);
        const auto second = walk.next();
        QVERIFY(!second.ok());
        QCOMPARE(QString::fromStdString(second.error()), QStringLiteral("no way to go?"));
    }

    // An outline of more than 1,000,000 steps is refused at the first turn
    // after the limit; one just under it is walked.
    void stepLimit_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("walked");
        QTest::newRow("999998 steps") << 499998 << true;
        QTest::newRow("1000004 steps") << 500001 << false;
    }
    void stepLimit()
    {
        QFETCH(int, height);
        QFETCH(bool, walked);
        BinaryImage column = BinaryImage::new_w_h(1, std::size_t(height));
        for (int y = 0; y < height; ++y)
            column.set_pixel(0, std::size_t(y), true);
        const auto path = PathI32::image_to_path_baseline(column, true);
        QCOMPARE(path.ok(), walked);
        if (walked)
            QCOMPARE(cornersOf(path.value()), (Corners{{0, 0}, {1, 0}, {1, height}, {0, height}, {0, 0}}));
        else
            QCOMPARE(QString::fromStdString(path.error()),
                     QStringLiteral("STUCK: shape should be broken down first without diagonally connected component"));
    }

    void boundaryPixels()
    {
        using hueloom::shape::geometry::Shape;
        const BinaryImage ring = binary({"....", ".###", ".###", ".###"});
        const auto first = Shape::image_boundary_and_position_length(ring);
        QVERIFY(first.has_value());
        QCOMPARE(QPoint(first->x, first->y), QPoint(1, 1));
        Corners listed;
        for (const auto& p : Shape::image_boundary_list_transpose(ring))
            listed.append(QPoint(p.x, p.y));
        // Every set pixel but (2, 2); the picture's edge counts as clear.
        QCOMPARE(listed, (Corners{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}}));
        QVERIFY(!Shape::image_boundary_and_position_length(binary({"..", ".."})).has_value());
    }

    void perimeter_data()
    {
        QTest::addColumn<QStringList>("rows");  // '#' member, 'o' member recorded as a hole
        QTest::addColumn<int>("perimeter");
        QTest::newRow("filled 3 x 3") << QStringList{"###", "###", "###"} << 8;
        QTest::newRow("single pixel") << QStringList{"#"} << 1;
        QTest::newRow("5 x 5, hole cleared in the middle")
            << QStringList{"#####", "#####", "##o##", "#####", "#####"} << 20;
        QTest::newRow("thin line") << QStringList{"####"} << 4;
    }
    void perimeter()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, perimeter);
        const std::uint32_t width = std::uint32_t(rows.first().size()) + 2;  // inside a wider picture
        Cluster cluster;
        for (int y = 0; y < rows.size(); ++y)
            for (int x = 0; x < rows[y].size(); ++x) {
                const std::uint32_t index = std::uint32_t(y + 3) * width + std::uint32_t(x + 1);
                cluster.add_pixel(index, x + 1, y + 3, {});
                if (rows[y][x] == QLatin1Char('o'))
                    cluster.holes.push_back(index);
            }
        QCOMPARE(cluster.perimeter_internal(width), std::size_t(perimeter));
    }

    void neighbours_data()
    {
        QTest::addColumn<Labels>("labels");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("label");
        QTest::addColumn<Labels>("neighbours");
        QTest::newRow("surrounded by one cluster") << Labels{1, 1, 1, 1, 2, 1, 1, 1, 1} << 3 << 2 << Labels{1};
        // The cluster in the top-left corner: nothing outside the picture,
        // and no wrap from the end of one row to the start of the next.
        QTest::newRow("at the picture's edge") << Labels{3, 1, 7, 5, 1, 1} << 3 << 3 << Labels{1, 5};
        QTest::newRow("right column does not wrap") << Labels{4, 4, 9, 6, 4, 2} << 3 << 9 << Labels{2, 4};
        QTest::newRow("label 0 is never a neighbour") << Labels{3, 1, 0, 5, 1, 1} << 3 << 1 << Labels{3, 5};
        QTest::newRow("each label once, ascending") << Labels{8, 2, 8, 6, 6, 6, 8, 2, 8} << 3 << 6 << Labels{2, 8};
    }
    void neighbours()
    {
        QFETCH(Labels, labels);
        QFETCH(int, width);
        QFETCH(int, label);
        QFETCH(Labels, neighbours);
        const std::vector<std::uint32_t> grid(labels.begin(), labels.end());
        const std::uint32_t height = std::uint32_t(grid.size()) / std::uint32_t(width);
        const Cluster cluster = clusterOf(grid, std::uint32_t(width), std::uint32_t(label));
        const auto found = cluster.neighbours_internal(grid, std::uint32_t(width), height);
        QCOMPARE(Labels(found.begin(), found.end()), neighbours);
    }

    void pictureWithHoles_data()
    {
        QTest::addColumn<bool>("cutHoles");
        QTest::newRow("hole flag set") << true;
        QTest::newRow("hole flag clear") << false;
    }
    void pictureWithHoles()
    {
        QFETCH(bool, cutHoles);
        // A 3 x 3 cluster at (1, 1) of a 5-wide picture; its centre pixel
        // belongs to a patch recorded as its hole.
        const std::uint32_t width = 5;
        Cluster cluster;
        for (std::int32_t y = 1; y < 4; ++y)
            for (std::int32_t x = 1; x < 4; ++x)
                cluster.add_pixel(std::uint32_t(y) * width + std::uint32_t(x), x, y, {});
        cluster.holes = {2 * width + 2};
        const BinaryImage picture = cluster.to_image_with_hole(width, cutHoles);
        QCOMPARE(picture.width(), std::size_t(3));
        QCOMPARE(picture.height(), std::size_t(3));
        QCOMPARE(picture.get_pixel(1, 1), !cutHoles);
        QCOMPARE(picture.count_set(), std::size_t(cutHoles ? 8 : 9));
    }
};

DORVIK_TEST_CORE_MAIN(TestHueloomWalk)
#include "tst_hueloom_walk.moc"
