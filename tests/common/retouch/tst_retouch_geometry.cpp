// Growing rectangles, fitting pictures into a centred frame, line crossings.
#include "TestSupport.h"

#include "RIVadirerCore.h"
#include "RetouchTestSupport.h"

using retouchtest::refuses;
using RIVadirer::Core;
using RIVadirer::LineCrossing;

Q_DECLARE_METATYPE(cv::Rect)
Q_DECLARE_METATYPE(cv::Vec4i)
Q_DECLARE_METATYPE(cv::Size)

class TstRetouchGeometry : public QObject {
    Q_OBJECT

private slots:
    void amplifyRect_data()
    {
        QTest::addColumn<cv::Rect>("rect");
        QTest::addColumn<float>("grow");
        QTest::addColumn<cv::Rect>("expected");
        // Near edges 10 − 10 and 10 − 5, far edges 10 + 110 and 10 + 55.
        QTest::newRow("a tenth on each side") << cv::Rect(10, 10, 100, 50) << 0.1f << cv::Rect(0, 5, 120, 60);
        QTest::newRow("clipped to the bounds") << cv::Rect(900, 900, 200, 200) << 0.5f << cv::Rect(800, 800, 200, 200);
        QTest::newRow("near edge raised to 0") << cv::Rect(10, 20, 100, 100) << 0.5f << cv::Rect(0, 0, 160, 170);
        QTest::newRow("no growth") << cv::Rect(3, 4, 5, 6) << 0.f << cv::Rect(3, 4, 5, 6);
    }
    void amplifyRect()
    {
        QFETCH(cv::Rect, rect);
        QFETCH(float, grow);
        QFETCH(cv::Rect, expected);
        Core::AmplifyRect(rect, grow, grow, grow, grow, 1000, 1000);
        QCOMPARE(rect, expected);
    }

    void resizeImageCenter_data()
    {
        QTest::addColumn<cv::Size>("source");
        QTest::addColumn<cv::Size>("target");
        QTest::addColumn<cv::Rect>("placement");
        QTest::newRow("wide into square") << cv::Size(100, 50) << cv::Size(200, 200) << cv::Rect(0, 50, 200, 100);
        QTest::newRow("tall into square") << cv::Size(50, 100) << cv::Size(200, 200) << cv::Rect(50, 0, 100, 200);
        QTest::newRow("shrunk") << cv::Size(300, 100) << cv::Size(60, 60) << cv::Rect(0, 20, 60, 20);
        // 1 × 10 / 1000 truncates to 0: one pixel is kept.
        QTest::newRow("a side would vanish") << cv::Size(1000, 1) << cv::Size(10, 10) << cv::Rect(0, 4, 10, 1);
    }
    void resizeImageCenter()
    {
        QFETCH(cv::Size, source);
        QFETCH(cv::Size, target);
        QFETCH(cv::Rect, placement);
        for (int channels : {3, 4}) {
            cv::Mat image(source, CV_8UC(channels), cv::Scalar(10, 20, 30, 255));
            cv::Rect where;
            Core::ResizeImageCenter(image, target, where);
            QCOMPARE(where, placement);
            QCOMPARE(image.size(), target);
            QCOMPARE(image.channels(), channels);
            const cv::Mat picture(where.size(), image.type(), cv::Scalar(10, 20, 30, 255));
            QVERIFY(retouchtest::sameBytes(image(where), picture));
            // Everything outside the placement is white, transparent with alpha.
            cv::Mat expected(target, image.type(), cv::Scalar(255, 255, 255, 0));
            picture.copyTo(expected(where));
            QVERIFY(retouchtest::sameBytes(image, expected));
        }
    }

    void resizeImageCenterSameSizeUntouched()
    {
        cv::Mat image(40, 30, CV_8UC3, cv::Scalar(1, 2, 3));
        const uchar* pixels = image.data;
        cv::Rect where(7, 7, 7, 7);
        Core::ResizeImageCenter(image, cv::Size(30, 40), where);
        QCOMPARE(where, cv::Rect(0, 0, 30, 40));
        QVERIFY(image.data == pixels);
    }

    void linesIntersection_data()
    {
        QTest::addColumn<cv::Vec4i>("a");
        QTest::addColumn<cv::Vec4i>("b");
        QTest::addColumn<int>("found");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("angle");
        QTest::newRow("right angle") << cv::Vec4i(0, 0, 10, 0) << cv::Vec4i(5, -5, 5, 5) << 1 << QPoint(5, 0) << 90;
        QTest::newRow("horizontals") << cv::Vec4i(0, 0, 10, 0) << cv::Vec4i(0, 5, 10, 5) << 0 << QPoint(0, 0) << 0;
        QTest::newRow("verticals") << cv::Vec4i(3, 0, 3, 9) << cv::Vec4i(7, 1, 7, 2) << 0 << QPoint(0, 0) << 0;
        QTest::newRow("same slope") << cv::Vec4i(0, 0, 2, 1) << cv::Vec4i(0, 3, 4, 5) << 0 << QPoint(0, 0) << 0;
        // Rays from (5, 0) to the end points (10, 0) and (8, 4): cos 0.6.
        QTest::newRow("rays to the ends")
            << cv::Vec4i(0, 0, 10, 0) << cv::Vec4i(2, -4, 8, 4) << 1 << QPoint(5, 0) << 53;
        QTest::newRow("rays, reversed second")
            << cv::Vec4i(0, 0, 10, 0) << cv::Vec4i(8, 4, 2, -4) << 1 << QPoint(5, 0) << 126;
        // Both end at the crossing (10, 0): the directions count, cos −0.6.
        QTest::newRow("end on the crossing")
            << cv::Vec4i(0, 0, 10, 0) << cv::Vec4i(13, 4, 10, 0) << 1 << QPoint(10, 0) << 126;
        QTest::newRow("crossing truncated")
            << cv::Vec4i(0, 0, 3, 1) << cv::Vec4i(0, 2, 3, 0) << 1 << QPoint(2, 0) << 52;
        // A segment whose two ends coincide has no direction.
        QTest::newRow("point against a line")
            << cv::Vec4i(4, 4, 4, 4) << cv::Vec4i(0, 0, 10, 3) << 0 << QPoint(0, 0) << 0;
    }
    void linesIntersection()
    {
        QFETCH(cv::Vec4i, a);
        QFETCH(cv::Vec4i, b);
        QFETCH(int, found);
        QFETCH(QPoint, point);
        QFETCH(int, angle);
        const LineCrossing x = Core::LinesIntersection(a, b);
        QCOMPARE(x.found, found);
        QCOMPARE(QPoint(x.point.x, x.point.y), point);
        QCOMPARE(x.angle, angle);
    }

    // Nearly straight angles: rounding may push the cosine past ±1; the
    // angle stays a number from 0 to 180.
    void nearlyStraightAnglesStayInRange()
    {
        for (int i = 1; i < 400; ++i) {
            const LineCrossing x = Core::LinesIntersection(cv::Vec4i(0, 0, 100000, i), cv::Vec4i(-3 * i, 0, 99999, i));
            if (!x.found)
                continue;
            QVERIFY2(x.angle >= 0 && x.angle <= 180, qPrintable(QString::number(x.angle)));
        }
    }

    void detectionEntryPointsLeaveOutputs()
    {
        const cv::Mat picture(4, 4, CV_8UC3, cv::Scalar::all(9));
        cv::Mat out(1, 1, CV_8UC1, cv::Scalar(77));
        Core::HttpOcrDetect(picture, out);
        QCOMPARE(int(out.at<uchar>(0, 0)), 77);
        std::vector<RIVadirer::QRBarObject> codes(2);
        codes[0].text = "kept";
        Core::HttpQrbarDetect(picture, codes);
        QCOMPARE(int(codes.size()), 2);
        QCOMPARE(codes[0].text, std::string("kept"));
        int formula = 5;
        Core::HttpFormulaDetect(picture, formula);
        QCOMPARE(formula, 5);
    }

    void refusedInputs()
    {
        cv::Mat image(10, 20, CV_8UC3, cv::Scalar(1, 2, 3));
        cv::Rect where;
        QVERIFY(refuses([&] { Core::ResizeImageCenter(image, cv::Size(0, 10), where); }));
        QVERIFY(refuses([&] { Core::ResizeImageCenter(image, cv::Size(10, -1), where); }));
        QCOMPARE(image.size(), cv::Size(20, 10));
        cv::Mat empty;
        QVERIFY(refuses([&] { Core::ResizeImageCenter(empty, cv::Size(10, 10), where); }));
        // An empty picture asked for no area is already of that size.
        Core::ResizeImageCenter(empty, cv::Size(0, 0), where);
        QCOMPARE(where, cv::Rect(0, 0, 0, 0));
    }
};

DORVIK_TEST_CORE_MAIN(TstRetouchGeometry)
#include "tst_retouch_geometry.moc"
