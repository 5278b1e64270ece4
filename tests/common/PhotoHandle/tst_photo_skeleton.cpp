// The line-art skeleton tracer: thinning, the walk of the skeleton into
// paths (ends first, junctions, loops, lone pixels), the split at bends and
// the document text, on small pictures the tests draw.

#include "TestSupport.h"

#include <QtTest>

#include "PhotoSkeleton.h"

#include <opencv2/imgproc.hpp>

#include <QRegularExpression>
#include <QStringList>

#include <cfloat>
#include <locale>

namespace {

// White BGR picture.
cv::Mat canvas(int w, int h)
{
    return cv::Mat(h, w, CV_8UC3, cv::Scalar(255, 255, 255));
}

void dot(cv::Mat& picture, int x, int y)
{
    picture.at<cv::Vec3b>(y, x) = cv::Vec3b(0, 0, 0);
}

void line(cv::Mat& picture, cv::Point a, cv::Point b)
{
    cv::line(picture, a, b, cv::Scalar(0, 0, 0), 1, cv::LINE_8);
}

// The "d" value of a skeleton document.
QString pathData(const std::string& document)
{
    const QString text = QString::fromStdString(document);
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(" d=\"([^\"]*)\"")).match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The sub-paths of path data, each as its list of "x,y" pairs.
QList<QStringList> subPaths(const QString& data)
{
    QList<QStringList> out;
    for (const QString& part : data.split(QStringLiteral("M "), Qt::SkipEmptyParts)) {
        QStringList pairs;
        for (const QString& token : part.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (token != QLatin1String("C"))
                pairs << token;
        if (!pairs.isEmpty())
            out << pairs;
    }
    return out;
}

int curveCount(const QString& data)
{
    return data.count(QStringLiteral(" C "));
}

// A comma as decimal point, as under a German locale.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

}  // namespace

class TestPhotoSkeleton : public QObject {
    Q_OBJECT

private slots:
    void singlePixelGivesTheWholeDocument()
    {
        cv::Mat picture = canvas(20, 20);
        dot(picture, 5, 7);
        const std::string expected =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 20 20\">\n"
            "  <path stroke=\"black\" stroke-width=\"1\" fill=\"none\" id=\"pen_ct_hb\" "
            "d=\"M 5,7 C 5,7.33333 5,7.66667 5,8   \" />\n"
            "</svg>\n";
        QCOMPARE(QString::fromStdString(PhotoSkeleton::skeleton(picture)), QString::fromStdString(expected));

        // The same under a comma-decimal locale, and from a grey or BGRA picture.
        const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
        const std::string underComma = PhotoSkeleton::skeleton(picture);
        std::locale::global(before);
        QCOMPARE(underComma, expected);
        cv::Mat grey;
        cv::cvtColor(picture, grey, cv::COLOR_BGR2GRAY);
        QCOMPARE(PhotoSkeleton::skeleton(grey), expected);
        cv::Mat bgra;
        cv::cvtColor(picture, bgra, cv::COLOR_BGR2BGRA);
        QCOMPARE(PhotoSkeleton::skeleton(bgra), expected);
    }

    void picturesWithoutSkeletonGiveNoText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("all white") << 0;
        QTest::newRow("grey 51 is not line") << 1;
        QTest::newRow("solid 2 x 2 block thinned away") << 2;
    }
    void picturesWithoutSkeletonGiveNoText()
    {
        QFETCH(int, kind);
        cv::Mat picture = canvas(12, 12);
        if (kind == 1)
            picture.setTo(cv::Scalar(51, 51, 51));
        if (kind == 2)
            cv::rectangle(picture, cv::Rect(4, 4, 2, 2), cv::Scalar(0, 0, 0), cv::FILLED);
        QCOMPARE(PhotoSkeleton::skeleton(picture), std::string());
    }

    // One-pixel lines: one path from the end point first in row-major
    // order to the other, fitted by one curve.
    void straightLinesAreOneCurveFromTheirFirstEnd_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("horizontal, drawn right to left") << QPoint(40, 20) << QPoint(10, 20) << "10,20"
                                                         << "40,20";
        QTest::newRow("vertical") << QPoint(30, 5) << QPoint(30, 60) << "30,5"
                                  << "30,60";
        QTest::newRow("45 degrees") << QPoint(10, 10) << QPoint(40, 40) << "10,10"
                                    << "40,40";
        QTest::newRow("rising 45 degrees") << QPoint(10, 40) << QPoint(40, 10) << "40,10"
                                           << "10,40";
    }
    void straightLinesAreOneCurveFromTheirFirstEnd()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QString, first);
        QFETCH(QString, last);
        cv::Mat picture = canvas(80, 80);
        line(picture, {from.x(), from.y()}, {to.x(), to.y()});
        const QString data = pathData(PhotoSkeleton::skeleton(picture));
        const QList<QStringList> paths = subPaths(data);
        QCOMPARE(paths.size(), 1);
        QCOMPARE(curveCount(data), 1);
        QCOMPARE(paths.first().first(), first);
        QCOMPARE(paths.first().last(), last);
    }

    void closedRingStartsAndEndsAtItsTopLeftPixel()
    {
        cv::Mat picture = canvas(50, 40);
        cv::rectangle(picture, cv::Rect(10, 8, 21, 16), cv::Scalar(0, 0, 0), 1);
        const QList<QStringList> paths = subPaths(pathData(PhotoSkeleton::skeleton(picture)));
        QCOMPARE(paths.size(), 1);
        QCOMPARE(paths.first().first(), QStringLiteral("10,8"));
        QCOMPARE(paths.first().last(), QStringLiteral("10,8"));
    }

    void junctionEndsThePathAndStartsEveryBranch()
    {
        // A T: the bar from (10,20) to (40,20), the stem from (25,21) down to (25,40).
        cv::Mat picture = canvas(60, 60);
        line(picture, {10, 20}, {40, 20});
        line(picture, {25, 21}, {25, 40});
        const QList<QStringList> paths = subPaths(pathData(PhotoSkeleton::skeleton(picture)));
        QCOMPARE(paths.size(), 3);
        QCOMPARE(paths[0].first(), QStringLiteral("10,20"));
        QCOMPARE(paths[0].last(), QStringLiteral("25,20"));
        // East before south in the neighbour order.
        QCOMPARE(paths[1].first(), QStringLiteral("25,20"));
        QCOMPARE(paths[1].last(), QStringLiteral("40,20"));
        QCOMPARE(paths[2].first(), QStringLiteral("25,20"));
        QCOMPARE(paths[2].last(), QStringLiteral("25,40"));
    }

    void spurIsThinnedAndStaircaseIsOnePath_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("spur above a line") << 0;
        QTest::newRow("four-connected staircase") << 1;
        QTest::newRow("three-pixel-thick bar") << 2;
    }
    void spurIsThinnedAndStaircaseIsOnePath()
    {
        QFETCH(int, kind);
        cv::Mat picture = canvas(60, 60);
        if (kind == 0) {
            line(picture, {10, 30}, {50, 30});
            dot(picture, 30, 29);
        } else if (kind == 1) {
            for (int i = 0; i < 15; ++i) {
                dot(picture, 10 + i, 10 + i);
                dot(picture, 11 + i, 10 + i);
            }
        } else {
            cv::rectangle(picture, cv::Rect(10, 29, 41, 3), cv::Scalar(0, 0, 0), cv::FILLED);
        }
        const QList<QStringList> paths = subPaths(pathData(PhotoSkeleton::skeleton(picture)));
        QCOMPARE(paths.size(), 1);
    }

    void thinningLeavesTheBorderAlone()
    {
        cv::Mat binary = cv::Mat::zeros(10, 10, CV_8UC1);
        binary.row(0).setTo(255);                 // border row: never examined
        binary.col(9).setTo(255);                 // border column
        binary(cv::Rect(4, 4, 2, 2)).setTo(255);  // inside: vanishes
        const cv::Mat thin = PhotoSkeleton::skeletonize(binary);
        cv::Mat expected = cv::Mat::zeros(10, 10, CV_8UC1);
        expected.row(0).setTo(255);
        expected.col(9).setTo(255);
        QCOMPARE(cv::countNonZero(thin != expected), 0);
        QCOMPARE(cv::countNonZero(binary(cv::Rect(4, 4, 2, 2))), 4);  // the input is not changed

        // Too small to examine: unchanged.
        const cv::Mat tiny(2, 5, CV_8UC1, cv::Scalar(255));
        QCOMPARE(cv::countNonZero(PhotoSkeleton::skeletonize(tiny)), 10);
    }

    void walkPaths()
    {
        // Two neighbouring pixels: first, last, first. A lone pixel: a
        // one-pixel stroke downwards.
        cv::Mat skeleton = cv::Mat::zeros(20, 20, CV_8UC1);
        skeleton.at<uchar>(3, 3) = 255;
        skeleton.at<uchar>(3, 4) = 255;
        skeleton.at<uchar>(10, 12) = 255;
        PhotoSkeleton::NeighbourTable neighbours;
        neighbours[cv::Point(3, 3)] = {cv::Point(4, 3)};
        neighbours[cv::Point(4, 3)] = {cv::Point(3, 3)};
        neighbours[cv::Point(12, 10)] = {};
        PhotoSkeleton::PointSet visited;
        std::vector<PhotoSkeleton::Path> paths;
        PhotoSkeleton::dfsPath(cv::Point(3, 3), neighbours, visited, paths);
        PhotoSkeleton::dfsPath(cv::Point(12, 10), neighbours, visited, paths);
        QCOMPARE(paths.size(), size_t(2));
        QVERIFY((paths[0] == PhotoSkeleton::Path{{3, 3}, {4, 3}, {3, 3}}));
        QVERIFY((paths[1] == PhotoSkeleton::Path{{12, 10}, {12, 11}}));
        QCOMPARE(visited.size(), size_t(3));

        QVERIFY(PhotoSkeleton::shouldRemoveDiagonal({5, 5}, {6, 6}, {{6, 5}, {6, 6}}));
        QVERIFY(PhotoSkeleton::shouldRemoveDiagonal({5, 5}, {6, 6}, {{5, 6}, {6, 6}}));
        QVERIFY(!PhotoSkeleton::shouldRemoveDiagonal({5, 5}, {6, 6}, {{4, 5}, {6, 6}}));
    }

    void longStrokeIsWalkedWithoutRecursion()
    {
        // A long zig-zag stroke of some 20000 pixels: the walk keeps its
        // frames on the heap.
        cv::Mat picture = canvas(1000, 45);
        for (int row = 0; row < 20; ++row) {
            const int y = 2 + row * 2;
            line(picture, {2, y}, {997, y});
            if (row + 1 < 20) {
                const int x = row % 2 == 0 ? 997 : 2;
                dot(picture, x, y + 1);
            }
        }
        const QList<QStringList> paths = subPaths(pathData(PhotoSkeleton::skeleton(picture)));
        QCOMPARE(paths.size(), 1);
        QCOMPARE(paths.first().first(), QStringLiteral("2,2"));
    }

    void bendsSplitThePathIntoCurves()
    {
        // 30 points to the right, then 30 at 45 degrees: boundaries only
        // around the bend, at least 10 points apart and from either end.
        std::vector<cv::Point2f> points;
        for (int i = 0; i < 30; ++i)
            points.emplace_back(float(i), 0.0f);
        for (int i = 1; i <= 30; ++i)
            points.emplace_back(float(29 + i), float(i));
        const std::vector<int> bounds = PhotoSkeleton::findSegmentPointsImproved(points, 10);
        QVERIFY(bounds.size() >= 3);
        QCOMPARE(bounds.front(), 0);
        QCOMPARE(bounds.back(), 59);
        for (size_t i = 1; i + 1 < bounds.size(); ++i) {
            QVERIFY2(bounds[i] >= 15 && bounds[i] <= 44, qPrintable(QString::number(bounds[i])));
            QVERIFY(bounds[i] - bounds[i - 1] >= 10);
        }
        QVERIFY(bounds.back() - bounds[bounds.size() - 2] >= 10);
        const std::vector<PhotoSkeleton::Curve> curves = PhotoSkeleton::fitMultiBezier(points);
        QCOMPARE(curves.size(), bounds.size() - 1);
        QCOMPARE(curves[0][3], curves[1][0]);  // pieces share their boundary point

        // Short paths are one piece; a vertical run has the direction 0.
        QVERIFY((PhotoSkeleton::findSegmentPointsImproved(std::vector<cv::Point2f>(9), 10) == std::vector<int>{0, 8}));
        QVERIFY(
            (PhotoSkeleton::findSegmentPointsImproved(std::vector<cv::Point2f>(20), 10) == std::vector<int>{0, 19}));
        const std::vector<cv::Point2f> vertical{{3, 0}, {3, 1}, {3, 2}, {3, 3}};
        QCOMPARE(PhotoSkeleton::computeSegmentDirection(vertical, 0, 3), 0.0f);
        const std::vector<cv::Point2f> diagonal{{0, 0}, {1, 1}, {2, 2}};
        QVERIFY(std::abs(PhotoSkeleton::computeSegmentDirection(diagonal, 0, 2) - float(CV_PI / 4)) < 1e-6f);
        QCOMPARE(PhotoSkeleton::computeSegmentDirection(diagonal, 0, 1), 0.0f);
    }

    void curveHelpers()
    {
        QVERIFY(PhotoSkeleton::fitBezier({{1, 1}}, 100, 0.01f).empty());
        // Two equal points: tangents of length 0 count as 1, controls stay on the point.
        const PhotoSkeleton::Curve still = PhotoSkeleton::fitBezier({{4, 4}, {4, 4}}, 100, 0.01f);
        QCOMPARE(still.size(), size_t(4));
        QCOMPARE(still[1], cv::Point2f(4, 4));
        QCOMPARE(still[2], cv::Point2f(4, 4));

        const cv::Point2f p0(0, 0), p1(0, 3), p2(3, 3), p3(3, 0);
        QCOMPARE(PhotoSkeleton::bezierPoint(p0, p1, p2, p3, 0.5f), cv::Point2f(1.5f, 2.25f));
        QCOMPARE(PhotoSkeleton::pointToBezierDistance({1.5f, 3.25f}, p0, p1, p2, p3, 20), 1.0f);
        QCOMPARE(PhotoSkeleton::pointToBezierDistance({1.5f, 3.25f}, p0, p1, p2, p3, -1), FLT_MAX);

        QCOMPARE(PhotoSkeleton::bezierToSVGPath({}), std::string());
        // Curves of another size are skipped; numbers in %g style.
        const std::vector<PhotoSkeleton::Curve> curves{{{12.5f, 100}, {1.0f / 3, 2}, {1234.5678f, 0}, {7, 8}},
                                                       {{7, 8}, {9, 9}}};
        QCOMPARE(PhotoSkeleton::bezierToSVGPath(curves), std::string("M 12.5,100 C 0.333333,2 1234.57,0 7,8"));
    }
};

DORVIK_TEST_CORE_MAIN(TestPhotoSkeleton)
#include "tst_photo_skeleton.moc"
