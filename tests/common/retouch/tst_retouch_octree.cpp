// Octree colour quantiser: pixel orders that decide which node collapses.
#include "TestSupport.h"

#include "RIVadirerOctTree.h"
#include "RetouchTestSupport.h"

#include <set>
#include <tuple>
#include <vector>

using retouchtest::refuses;
using retouchtest::sameBytes;
using RIVadirer::node;
using RIVadirer::OCTTree;

namespace {

using Rgb = std::tuple<int, int, int>;

// One row of pixels given as (red, green, blue).
cv::Mat rowOf(const std::vector<Rgb>& colours)
{
    cv::Mat row(1, int(colours.size()), CV_8UC3);
    for (int i = 0; i < row.cols; ++i)
        row.at<cv::Vec3b>(0, i) =
            cv::Vec3b(uchar(std::get<2>(colours[size_t(i)])), uchar(std::get<1>(colours[size_t(i)])),
                      uchar(std::get<0>(colours[size_t(i)])));
    return row;
}

int distinctColours(const cv::Mat& image)
{
    std::set<std::tuple<int, int, int>> seen;
    for (int r = 0; r < image.rows; ++r)
        for (int c = 0; c < image.cols; ++c) {
            const cv::Vec3b p = image.at<cv::Vec3b>(r, c);
            seen.emplace(p[0], p[1], p[2]);
        }
    return int(seen.size());
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<Rgb>)

class TstRetouchOctree : public QObject {
    Q_OBJECT

private slots:
    void pixelOrders_data()
    {
        QTest::addColumn<std::vector<Rgb>>("pixels");
        QTest::addColumn<int>("maxColors");
        QTest::addColumn<std::vector<Rgb>>("expected");
        QTest::newRow("black, white, blue 1 with 2") << std::vector<Rgb>{{0, 0, 0}, {255, 255, 255}, {0, 0, 1}} << 2
                                                     << std::vector<Rgb>{{0, 0, 0}, {255, 255, 255}, {0, 0, 0}};
        QTest::newRow("red, green, blue with 2 collapse the root") << std::vector<Rgb>{
            {255, 0, 0}, {0, 255, 0}, {0, 0, 255}} << 2 << std::vector<Rgb>{{85, 85, 85}, {85, 85, 85}, {85, 85, 85}};
        QTest::newRow("three blues with 3")
            << std::vector<Rgb>{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 0, 255}, {0, 0, 254}} << 3
            << std::vector<Rgb>{{255, 0, 0}, {0, 255, 0}, {0, 0, 254}, {0, 0, 254}, {0, 0, 254}};
        QTest::newRow("max 1 gives the mean") << std::vector<Rgb>{{10, 20, 30}, {11, 200, 31}, {40, 20, 100}} << 1
                                              << std::vector<Rgb>{{20, 80, 53}, {20, 80, 53}, {20, 80, 53}};
        QTest::newRow("max 0 behaves as 1") << std::vector<Rgb>{{10, 20, 30}, {11, 200, 31}, {40, 20, 100}} << 0
                                            << std::vector<Rgb>{{20, 80, 53}, {20, 80, 53}, {20, 80, 53}};
        QTest::newRow("few colours unchanged") << std::vector<Rgb>{{1, 2, 3}, {200, 100, 50}, {1, 2, 3}} << 2
                                               << std::vector<Rgb>{{1, 2, 3}, {200, 100, 50}, {1, 2, 3}};
        QTest::newRow("one colour unchanged at 1")
            << std::vector<Rgb>{{7, 8, 9}, {7, 8, 9}} << 1 << std::vector<Rgb>{{7, 8, 9}, {7, 8, 9}};
    }
    void pixelOrders()
    {
        QFETCH(std::vector<Rgb>, pixels);
        QFETCH(int, maxColors);
        QFETCH(std::vector<Rgb>, expected);
        cv::Mat picture = rowOf(pixels);
        OCTTree::ColorQuantify(picture, maxColors);
        QVERIFY2(sameBytes(picture, rowOf(expected)), qPrintable(retouchtest::describe(picture)));
    }

    void neverMoreThanAllowed()
    {
        cv::Mat picture(16, 16, CV_8UC3);
        cv::randu(picture, 0, 256);
        for (const int limit : {1, 2, 5, 16, 64}) {
            cv::Mat copy = picture.clone();
            OCTTree::ColorQuantify(copy, limit);
            QVERIFY2(distinctColours(copy) <= limit, qPrintable(QString::number(limit)));
        }
    }

    // Sums of a level-0 node over more than 16 843 009 white pixels would
    // wrap in 32 bits and give a wrong mean.
    void largeWhitePictureKeepsItsMean()
    {
        cv::Mat picture(4200, 4200, CV_8UC3, cv::Scalar::all(255));
        picture.at<cv::Vec3b>(0, 0) = cv::Vec3b(0, 0, 0);
        OCTTree::ColorQuantify(picture, 1);
        QCOMPARE(picture.at<cv::Vec3b>(100, 100), cv::Vec3b(254, 254, 254));
        QCOMPARE(picture.at<cv::Vec3b>(0, 0), cv::Vec3b(254, 254, 254));
    }

    void queryAndTree()
    {
        std::vector<node*> nodes;
        std::vector<int> levels[8];
        int leaves = 0;
        node* root = new node;
        root->nodeIndex = 0;
        nodes.push_back(root);
        levels[0].push_back(0);
        OCTTree::addColor(root, 4, 255, 0, 0, false, nodes, levels, leaves);
        OCTTree::addColor(root, 4, 0, 0, 255, false, nodes, levels, leaves);
        QCOMPARE(leaves, 2);
        QCOMPARE(int(nodes.size()), 17);            // the root and two paths of 8
        QCOMPARE(root->children[4]->nodeIndex, 1);  // red at bit 7: slot 4
        QCOMPARE(root->children[1]->nodeIndex, 9);  // blue: slot 1
        QCOMPARE(OCTTree::QueryColor(root, 255, 0, 0), 8);
        QCOMPARE(OCTTree::QueryColor(root, 0, 0, 255), 16);
        // A colour never added meets a missing child.
        QCOMPARE(OCTTree::QueryColor(root, 0, 255, 0), -1);
        QCOMPARE(OCTTree::QueryColor(root, 255, 0, 1), -1);
        OCTTree::deleteTree(root);
        OCTTree::deleteTree(nullptr);
    }

    void otherPictures()
    {
        cv::Mat empty(0, 5, CV_8UC3);
        OCTTree::ColorQuantify(empty, 2);
        QVERIFY(empty.empty());
        cv::Mat grey(2, 2, CV_8UC1, cv::Scalar(3));
        QVERIFY(refuses([&] { OCTTree::ColorQuantify(grey, 2); }));
        cv::Mat withAlpha(2, 2, CV_8UC4, cv::Scalar::all(3));
        QVERIFY(refuses([&] { OCTTree::ColorQuantify(withAlpha, 2); }));
    }
};

DORVIK_TEST_CORE_MAIN(TstRetouchOctree)
#include "tst_retouch_octree.moc"
