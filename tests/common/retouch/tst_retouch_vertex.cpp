// Corners of a large quadrilateral: found from the outline of a bright
// region, from straight lines where the outline is not closed, or the
// picture's own corners; and straightening a quadrilateral.
#include "TestSupport.h"

#include "RIVadirerAIProcess.h"
#include "RetouchTestSupport.h"

#include <opencv2/imgproc.hpp>

using retouchtest::refuses;
using RIVadirer::AIProcess;
using Corners = AIProcess::Corners;

namespace {

// A bright page with the given corners on dark ground.
cv::Mat page(cv::Size size, const std::vector<cv::Point>& corners)
{
    cv::Mat picture(size, CV_8UC3, cv::Scalar::all(20));
    cv::fillConvexPoly(picture, corners, cv::Scalar::all(235));
    return picture;
}

QString describe(const Corners& corners)
{
    QStringList parts;
    for (const auto& p : corners)
        parts << QStringLiteral("(%1, %2)").arg(p.x).arg(p.y);
    return parts.join(QLatin1Char(' '));
}

bool near(const Corners& found, const std::vector<cv::Point>& expected, float tolerance)
{
    if (found.size() != expected.size())
        return false;
    for (std::size_t i = 0; i < found.size(); ++i)
        if (std::abs(found[i].x - expected[i].x) > tolerance || std::abs(found[i].y - expected[i].y) > tolerance)
            return false;
    return true;
}

}  // namespace

class TstRetouchVertex : public QObject {
    Q_OBJECT

private slots:
    // The page's closed outline covers more than 30 %: its polygon answers,
    // in the order top-left, top-right, bottom-right, bottom-left, whatever
    // order the page was drawn in.
    void contourRoad()
    {
        const std::vector<cv::Point> corners = {{40, 30}, {160, 20}, {175, 140}, {25, 130}};
        const std::vector<cv::Point> drawn = {corners[2], corners[3], corners[0], corners[1]};
        for (int channels : {3, 4}) {
            cv::Mat picture = page(cv::Size(200, 160), drawn);
            if (channels == 4)
                cv::cvtColor(picture, picture, cv::COLOR_BGR2BGRA);
            const cv::Mat before = picture.clone();
            Corners found = {{1, 1}};
            AIProcess::VertexDetect(picture, found);
            QVERIFY2(near(found, corners, 3.f), qPrintable(describe(found)));
            QVERIFY(retouchtest::sameBytes(picture, before));
        }
    }

    // One side of the page fades into the ground: no edge there, so the
    // outline is open and covers nothing. The four sides' lines, lengthened
    // to the border, cross near the page's corners.
    void lineRoad()
    {
        const std::vector<cv::Point> corners = {{50, 40}, {270, 30}, {290, 200}, {30, 210}};
        cv::Mat picture = page(cv::Size(320, 240), corners);
        cv::Mat faded = picture(cv::Rect(0, 70, 110, 100));
        cv::GaussianBlur(faded.clone(), faded, cv::Size(91, 91), 0);
        Corners found;
        AIProcess::VertexDetect(picture, found);
        QVERIFY2(near(found, corners, 5.f), qPrintable(describe(found)));
    }

    // Nothing plausible: the picture's own corners.
    void fallbackCorners_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("uniform") << 0;
        QTest::newRow("small bright square") << 1;
        QTest::newRow("one diagonal line") << 2;
    }
    void fallbackCorners()
    {
        QFETCH(int, kind);
        cv::Mat picture(120, 90, CV_8UC3, cv::Scalar::all(kind == 0 ? 128 : 20));
        if (kind == 1)
            cv::rectangle(picture, cv::Rect(30, 40, 20, 20), cv::Scalar::all(235), cv::FILLED);
        if (kind == 2)
            cv::line(picture, cv::Point(0, 0), cv::Point(89, 119), cv::Scalar::all(235), 3);
        Corners found;
        AIProcess::VertexDetect(picture, found);
        QVERIFY2(found == Corners({{0, 0}, {89, 0}, {89, 119}, {0, 119}}), qPrintable(describe(found)));
    }

    // A pure translation: every result pixel is the source pixel 10 right
    // and 10 down, and the size is 100 × 50.
    void transform()
    {
        cv::Mat source(80, 130, CV_8UC3);
        source.forEach<cv::Vec3b>([](cv::Vec3b& p, const int* pos) {
            p = cv::Vec3b(uchar(pos[1] * 2), uchar(pos[0] * 3), uchar((pos[0] * 7 + pos[1] * 5) % 256));
        });
        cv::Mat result;
        AIProcess::VertexTransform(source, result, {{10, 10}, {110, 10}, {110, 60}, {10, 60}, {0, 0}});
        QCOMPARE(result.size(), cv::Size(100, 50));
        QVERIFY(retouchtest::sameBytes(result, source(cv::Rect(10, 10, 100, 50))));

        // The longer of two opposite sides counts; corners are mapped in order.
        AIProcess::VertexTransform(source, result, {{20, 10}, {60, 10}, {70, 40}, {10, 40}});
        QCOMPARE(result.size(), cv::Size(60, 31));
        QCOMPARE(result.at<cv::Vec3b>(0, 0), source.at<cv::Vec3b>(10, 20));
    }

    void refusedInputs()
    {
        const cv::Mat source(20, 20, CV_8UC3, cv::Scalar::all(9));
        cv::Mat result(1, 1, CV_8UC1, cv::Scalar(5));
        QVERIFY(refuses([&] { AIProcess::VertexTransform(source, result, {{0, 0}, {10, 0}, {10, 10}}); }));
        QCOMPARE(result.size(), cv::Size(1, 1));
        Corners found = {{3, 3}};
        QVERIFY(refuses([&] { AIProcess::VertexDetect(cv::Mat(), found); }));
        QCOMPARE(int(found.size()), 1);
    }
};

DORVIK_TEST_CORE_MAIN(TstRetouchVertex)
#include "tst_retouch_vertex.moc"
