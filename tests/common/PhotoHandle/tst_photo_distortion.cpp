// Logos pasted onto product scenes: placement per scene kind, the warps, the
// rotation, the levels table, the blend, and the mended edge cases (empty
// levels range, placements partly or wholly off the scene, burn 0 / 0).

#include "TestSupport.h"

#include "PhotoDistortion.h"

#include <QtTest>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

using Distortion::PhotoDistortion;

namespace {

cv::Mat whiteScene(int size = 1000)
{
    return cv::Mat(size, size, CV_8UC3, cv::Scalar(255, 255, 255));
}

cv::Mat logo(int w, int h, const cv::Scalar& bgra = cv::Scalar(0, 0, 0, 255))
{
    return cv::Mat(h, w, CV_8UC4, bgra);
}

// The box of the scene's pixels whose blue channel is below 128.
cv::Rect darkBox(const cv::Mat& scene)
{
    std::vector<cv::Mat> planes;
    cv::split(scene, planes);
    return cv::boundingRect(planes[0] < 128);
}

}  // namespace

class TestPhotoDistortion : public QObject {
    Q_OBJECT

private slots:
    void levelsTable_data()
    {
        QTest::addColumn<int>("black");
        QTest::addColumn<int>("white");
        QTest::addColumn<int>("in");
        QTest::addColumn<int>("out");
        QTest::newRow("55-255: 0") << 55 << 255 << 0 << 0;
        QTest::newRow("55-255: 55") << 55 << 255 << 55 << 0;
        QTest::newRow("55-255: 155") << 55 << 255 << 155 << 127;
        QTest::newRow("55-255: 255") << 55 << 255 << 255 << 255;
        QTest::newRow("0-220: 110") << 0 << 220 << 110 << 127;
        QTest::newRow("0-220: 220") << 0 << 220 << 220 << 255;
        QTest::newRow("0-220: 240") << 0 << 220 << 240 << 255;
        // No input range (white above 256, black at 255 or more): unchanged.
        QTest::newRow("empty range") << 290 << 300 << 77 << 77;
    }
    void levelsTable()
    {
        QFETCH(int, black);
        QFETCH(int, white);
        QFETCH(int, in);
        QFETCH(int, out);
        cv::Mat picture(2, 2, CV_8UC4, cv::Scalar(in, in, in, in));
        PhotoDistortion::set_image_colorlevel(picture, black, 1.0f, white);
        QCOMPARE(picture.at<cv::Vec4b>(1, 1), cv::Vec4b(uchar(out), uchar(out), uchar(out), uchar(out)));
        cv::Mat empty;
        PhotoDistortion::set_image_colorlevel(empty, black, 1.0f, white);
        QVERIFY(empty.empty());
    }

    void notebookPlacesTheLogoWithoutWarp()
    {
        cv::Mat scene = whiteScene();
        PhotoDistortion::stick(scene, logo(1000, 1000), Distortion::StickNotebook);
        QCOMPARE(scene.type(), CV_8UC4);
        QCOMPARE(darkBox(scene), cv::Rect(305, 300, 410, 410));
        QCOMPARE(scene.at<cv::Vec4b>(500, 500), cv::Vec4b(0, 0, 0, 255));
        QCOMPARE(scene.at<cv::Vec4b>(500, 304), cv::Vec4b(255, 255, 255, 255));

        // resizeImageFromMat: the smaller scale of the two sides.
        QCOMPARE(resizeImageFromMat(logo(1000, 500), 410, 550).size(), cv::Size(410, 205));
        QCOMPARE(resizeImageFromMat(logo(10, 20), 400, 450).size(), cv::Size(225, 450));
    }

    void tumblerWrapsTheLogoRoundTheCylinder()
    {
        cv::Mat scene = whiteScene();
        PhotoDistortion::stick(scene, logo(400, 400), Distortion::StickTumbler);
        const cv::Rect box = darkBox(scene);
        // About 84 % of 400 wide, centred on the box (x 360 … 760); no row moves.
        QVERIFY2(box.width >= 330 && box.width <= 342, qPrintable(QString::number(box.width)));
        QVERIFY2(std::abs(box.x + box.width / 2.0 - 560) <= 2, qPrintable(QString::number(box.x)));
        QCOMPARE(box.y, 325);
        QCOMPARE(box.height, 400);
        // Transparent side columns: the scene shows through beside the logo.
        QCOMPARE(scene.at<cv::Vec4b>(525, box.x - 2), cv::Vec4b(255, 255, 255, 255));
        QCOMPARE(scene.at<cv::Vec4b>(525, box.x + box.width + 1), cv::Vec4b(255, 255, 255, 255));
    }

    void rotatedKindsStayCentredOnTheirBox_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPointF>("centre");
        QTest::newRow("drop") << int(Distortion::StickDrop) << QPointF(460, 650);
        QTest::newRow("card") << int(Distortion::StickCard) << QPointF(580, 515);
        QTest::newRow("phone") << int(Distortion::StickPhone) << QPointF(560, 580);
    }
    void rotatedKindsStayCentredOnTheirBox()
    {
        QFETCH(int, kind);
        QFETCH(QPointF, centre);
        cv::Mat scene = whiteScene(1200);
        const cv::Mat square = logo(200, 200);
        PhotoDistortion::stick(scene, square, Distortion::stickType(kind));
        const cv::Rect box = darkBox(scene);
        QVERIFY2(std::abs(box.x + box.width / 2.0 - centre.x()) <= 1.5
                     && std::abs(box.y + box.height / 2.0 - centre.y()) <= 1.5,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(box.x).arg(box.y).arg(box.width).arg(box.height)));
        // Turned: the box around the dark square holds much more than it.
        std::vector<cv::Mat> planes;
        cv::split(scene, planes);
        const int dark = cv::countNonZero(planes[0] < 128);
        QVERIFY2(box.area() > 1.2 * dark, qPrintable(QStringLiteral("%1 / %2").arg(box.area()).arg(dark)));
    }

    void transparentLogoAndGreyScene()
    {
        cv::Mat grey(900, 900, CV_8UC1);
        cv::RNG(3).fill(grey, cv::RNG::UNIFORM, 0, 256);
        cv::Mat expected;
        cv::cvtColor(grey, expected, cv::COLOR_GRAY2BGRA);
        cv::Mat scene = grey.clone();
        PhotoDistortion::stick(scene, logo(300, 300, cv::Scalar(0, 0, 0, 0)), Distortion::StickPillow);
        QCOMPARE(scene.type(), CV_8UC4);
        QVERIFY(cv::norm(scene, expected, cv::NORM_INF) <= 1);

        // Other kinds and empty pictures do nothing.
        cv::Mat untouched = grey.clone();
        PhotoDistortion::stick(untouched, logo(10, 10), Distortion::stickType(8));
        PhotoDistortion::stick(untouched, cv::Mat(), Distortion::StickCard);
        QCOMPARE(untouched.type(), CV_8UC1);
        QCOMPARE(cv::norm(untouched, grey, cv::NORM_INF), 0.0);

        // A logo without alpha is refused before anything is pasted.
        cv::Mat bgrScene = whiteScene();
        QVERIFY_EXCEPTION_THROWN(PhotoDistortion::stick(bgrScene, cv::Mat(50, 50, CV_8UC3), Distortion::StickCard),
                                 cv::Exception);
    }

    void burnOfWhiteOnBlackIsWhite()
    {
        // A black scene darkens to 0: the burn's 0 / 0 counts as light, so a
        // white logo stays white instead of becoming not-a-number.
        cv::Mat scene(1000, 1000, CV_8UC3, cv::Scalar(0, 0, 0));
        PhotoDistortion::stick(scene, logo(100, 100, cv::Scalar(255, 255, 255, 255)), Distortion::StickNotebook);
        QCOMPARE(scene.at<cv::Vec4b>(500, 500), cv::Vec4b(255, 255, 255, 255));
        QCOMPARE(scene.at<cv::Vec4b>(100, 100), cv::Vec4b(0, 0, 0, 255));
    }

    void placementsOffTheScene()
    {
        // Starting left of the scene: the part inside keeps its place. The
        // 60-wide logo with its 3-pixel margin starts at x = -20.
        cv::Mat scene(300, 300, CV_8UC4, cv::Scalar(255, 255, 255, 255));
        Distortion::distortion_info info;
        info.rect = cv::Rect(-20, 100, 60, 60);
        PhotoDistortion::Distortion(scene, logo(60, 60), info);
        QCOMPARE(darkBox(scene), cv::Rect(0, 100, 40, 60));

        // Wholly outside: nothing pasted, no error.
        cv::Mat other(300, 300, CV_8UC4, cv::Scalar(255, 255, 255, 255));
        for (const cv::Rect& r : {cv::Rect(-5000, -5000, 50, 50), cv::Rect(400, 10, 50, 50), cv::Rect(10, 299, 5, 5)}) {
            info.rect = r;
            PhotoDistortion::Distortion(other, logo(50, 50), info);
        }
        QCOMPARE(darkBox(other).area(), 0);
    }

    void barrelKeepsPixelsWhoseSourceIsOutside()
    {
        cv::Mat picture(40, 50, CV_8UC4);
        cv::RNG(11).fill(picture, cv::RNG::UNIFORM, 0, 256);
        const cv::Mat before = picture.clone();
        // Power 1, scale 1: every pixel samples its own place.
        PhotoDistortion::image_distortion_barrel(picture, 1.0, 1.0);
        QVERIFY(cv::norm(picture, before, cv::NORM_INF) <= 1);
        // Power 2: the corners' sources fall outside and keep their pixels.
        picture = before.clone();
        PhotoDistortion::image_distortion_barrel(picture, 2.0, 1.0);
        QCOMPARE(picture.at<cv::Vec4b>(0, 0), before.at<cv::Vec4b>(0, 0));
        QCOMPARE(picture.at<cv::Vec4b>(39, 0), before.at<cv::Vec4b>(39, 0));
        QVERIFY(cv::norm(picture, before, cv::NORM_INF) > 1);
    }

    void cylinderMapsForwardIntoTransparency()
    {
        // Bend 1 (none), bow 0.5: the side columns move down half the
        // height, the middle one stays; nothing lands on their tops.
        cv::Mat picture(20, 21, CV_8UC4, cv::Scalar(9, 9, 9, 255));
        PhotoDistortion::image_distortion_cylindrical(picture, 1.0f, 0.5f);
        QCOMPARE(picture.at<cv::Vec4b>(9, 0), cv::Vec4b(0, 0, 0, 0));
        QCOMPARE(picture.at<cv::Vec4b>(10, 0), cv::Vec4b(9, 9, 9, 255));
        QCOMPARE(picture.at<cv::Vec4b>(0, 10), cv::Vec4b(9, 9, 9, 255));
    }

    void bicubicSamples()
    {
        cv::Mat row = (cv::Mat_<uchar>(1, 4) << 0, 0, 255, 255);
        QCOMPARE(int(PhotoDistortion::cubic_inner(row, 0, 2.0f, 0.0f)), 255);
        QCOMPARE(int(PhotoDistortion::cubic_inner(row, 0, 1.0f, 0.0f)), 0);
        QCOMPARE(int(PhotoDistortion::cubic_inner(row, 0, 1.5f, 0.0f)), 127);
        cv::Mat colour(3, 3, CV_8UC3, cv::Scalar(10, 20, 30));
        colour.at<cv::Vec3b>(1, 2) = cv::Vec3b(40, 50, 60);
        QCOMPARE(int(PhotoDistortion::cubic_inner(colour, 1, 2.0f, 1.0f)), 50);
        QCOMPARE(int(PhotoDistortion::cubic_inner(colour, 2, 0.0f, 2.0f)), 30);
    }
};

DORVIK_TEST_CORE_MAIN(TestPhotoDistortion)
#include "tst_photo_distortion.moc"
