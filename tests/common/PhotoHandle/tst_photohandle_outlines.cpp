// Single-layer, print-then-cut, image and sticker outlines, the alpha mask,
// and the AI picture cut free of its light ground.

#include "TestSupport.h"

#include "PhotoHandle.h"
#include "PotraceHandle.h"
#include "svg_paths.h"

#include <QtTest>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <functional>

using svgpaths::dataBox;
using svgpaths::pathElements;

namespace {

// The only path element of an outline document.
svgpaths::PathElement onlyPath(const std::string& document)
{
    const auto paths = pathElements(document);
    return paths.size() == 1 ? paths[0] : svgpaths::PathElement();
}

// A four-channel picture, transparent but for an opaque rectangle.
cv::Mat opaqueBlock(int width, int height, const cv::Rect& block, int alpha = 255)
{
    cv::Mat picture(height, width, CV_8UC4, cv::Scalar(200, 100, 50, 0));
    picture(block).setTo(cv::Scalar(200, 100, 50, alpha));
    return picture;
}

// A transparent picture with an opaque square ring.
cv::Mat opaqueRing(int size, const cv::Rect& outer, const cv::Rect& hole)
{
    cv::Mat picture = opaqueBlock(size, size, outer);
    picture(hole).setTo(cv::Scalar(0, 0, 0, 0));
    return picture;
}

// A document as the outline routines frame their one path.
std::string framed(int width, int height, const std::string& path)
{
    return "<svg id=\"svg\" version=\"1.1\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height)
           + "\" xmlns=\"http://www.w3.org/2000/svg\">\n" + path + "</svg>";
}

// A transparent picture with an antialiased star and a ring, so that alpha
// takes every value along their edges.
cv::Mat softShapes(int width, int height)
{
    cv::Mat picture(height, width, CV_8UC4, cv::Scalar(10, 20, 30, 0));
    std::vector<cv::Point> star;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 ? 0.2 : 0.45) * std::min(width, height);
        const double a = CV_PI / 5 * i;
        star.emplace_back(int(width * 0.35 + r * std::cos(a)), int(height * 0.5 + r * std::sin(a)));
    }
    cv::fillPoly(picture, std::vector<std::vector<cv::Point>>{star}, cv::Scalar(10, 20, 30, 255), cv::LINE_AA);
    cv::circle(picture, cv::Point(width * 3 / 4, height / 2), std::min(width, height) / 5, cv::Scalar(10, 20, 30, 200),
               std::min(width, height) / 12, cv::LINE_AA);
    return picture;
}

bool samePixels(const cv::Mat& a, const cv::Mat& b)
{
    return a.size() == b.size() && a.type() == b.type() && cv::countNonZero(a.reshape(1) != b.reshape(1)) == 0;
}

// Runs the call and gives the OpenCV assertion it raises ("" when none).
struct Raised {
    int code = 0;
    QString text;
    QString function;
};
Raised raisedBy(const std::function<void()>& call)
{
    Raised raised;
    try {
        call();
    } catch (const cv::Exception& e) {
        raised.code = e.code;
        raised.text = QString::fromStdString(e.err);
        raised.function = QString::fromStdString(e.func);
    }
    return raised;
}

}  // namespace

Q_DECLARE_METATYPE(std::function<void()>)

class TestPhotoHandleOutlines : public QObject {
    Q_OBJECT

private slots:
    // ---- single layer

    // A grey ramp: column x has grey x. Pixels at or below the threshold
    // are traced.
    void singleLayerTracesGreyAtOrBelowTheThreshold_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::newRow("128") << 128;
        QTest::newRow("200") << 200;
    }
    void singleLayerTracesGreyAtOrBelowTheThreshold()
    {
        QFETCH(int, threshold);
        cv::Mat ramp(12, 256, CV_8UC3);
        for (int x = 0; x < 256; ++x)
            ramp.col(x).setTo(cv::Scalar(x, x, x));
        const std::vector<std::string> result = OCTTree::getSingleLayerSvg(ramp, threshold, false, 1, 1, 1);
        QCOMPARE(result.size(), std::size_t(2));
        QCOMPARE(result[1], std::string());
        QVERIFY(QString::fromStdString(result[0]).startsWith(QLatin1String(
            "<svg id=\"svg\" version=\"1.1\" width=\"256\" height=\"12\" xmlns=\"http://www.w3.org/2000/svg\">\n")));
        const svgpaths::PathElement path = onlyPath(result[0]);
        QCOMPARE(path.fill, QStringLiteral("#000000"));
        QCOMPARE(path.fillRule, QStringLiteral("evenodd"));
        QCOMPARE(dataBox(path.d), cv::Rect2d(0, 0, threshold + 1, 12));
    }

    void singleLayerLeavesTransparentGroundOut()
    {
        // Black everywhere, but only a block is opaque: the rest turns white.
        cv::Mat picture(40, 60, CV_8UC4, cv::Scalar(0, 0, 0, 0));
        picture(cv::Rect(10, 5, 20, 15)).setTo(cv::Scalar(0, 0, 0, 255));
        const std::vector<std::string> result = OCTTree::getSingleLayerSvg(picture, 128, false, 1, 1, 1);
        QCOMPARE(dataBox(onlyPath(result[0]).d), cv::Rect2d(10, 5, 20, 15));
    }

    void nothingDarkGivesTheTransparentRectangle()
    {
        cv::Mat transparent(480, 640, CV_8UC4, cv::Scalar(0, 0, 0, 0));
        const std::string expected = svgpaths::documentOf(640, 480, svgpaths::transparentRectangle(640, 480));
        QCOMPARE(OCTTree::getSingleLayerSvg(transparent, 128, false, 1, 1, 1),
                 (std::vector<std::string>{expected, std::string()}));
        QCOMPARE(OCTTree::getPrintThenCutSVG(transparent), (std::vector<std::string>{expected, std::string()}));
        QCOMPARE(OCTTree::getImageSVG(transparent, true), expected);
    }

    void otsuSplitsTwoTones()
    {
        // Two tones close together: a fixed threshold of 128 traces neither,
        // Otsu's level between them traces the darker.
        cv::Mat picture(20, 40, CV_8UC3, cv::Scalar(200, 200, 200));
        picture(cv::Rect(0, 0, 15, 20)).setTo(cv::Scalar(180, 180, 180));
        QCOMPARE(onlyPath(OCTTree::getSingleLayerSvg(picture, 128, false, 1, 0, 1)[0]).fill,
                 QStringLiteral("#00000000"));
        QCOMPARE(dataBox(onlyPath(OCTTree::getSingleLayerSvg(picture, 128, true, 1, 0, 1)[0]).d),
                 cv::Rect2d(0, 0, 15, 20));
    }

    void binaryMatIsBlackWhereDark()
    {
        cv::Mat picture(4, 4, CV_8UC3, cv::Scalar(129, 129, 129));
        picture.at<cv::Vec3b>(1, 2) = cv::Vec3b(128, 128, 128);
        const cv::Mat bw = binaryMat(picture, 128, false, 0);
        QCOMPARE(bw.type(), CV_8UC3);
        cv::Mat expected(4, 4, CV_8UC3, cv::Scalar(255, 255, 255));
        expected.at<cv::Vec3b>(1, 2) = cv::Vec3b(0, 0, 0);
        QVERIFY(samePixels(bw, expected));
        QVERIFY_EXCEPTION_THROWN(binaryMat(cv::Mat(4, 4, CV_8UC1, cv::Scalar(0)), 128, false, 1), cv::Exception);
    }

    // ---- print-then-cut and image outlines

    void printThenCutOutlinesTheOpaqueArea()
    {
        // Three channels: the whole picture.
        cv::Mat three(30, 50, CV_8UC3, cv::Scalar(9, 9, 9));
        QCOMPARE(dataBox(onlyPath(OCTTree::getPrintThenCutSVG(three)[0]).d), cv::Rect2d(0, 0, 50, 30));

        // Alpha 127 is outside, 128 inside.
        cv::Mat picture = opaqueBlock(50, 30, cv::Rect(0, 0, 50, 30), 127);
        picture(cv::Rect(12, 7, 20, 10)).setTo(cv::Scalar(200, 100, 50, 128));
        const cv::Mat before = picture.clone();
        const std::vector<std::string> result = OCTTree::getPrintThenCutSVG(picture);
        QCOMPARE(result.size(), std::size_t(2));
        QCOMPARE(result[1], std::string());
        const svgpaths::PathElement path = onlyPath(result[0]);
        QCOMPARE(path.fill, QStringLiteral("#000000"));
        QCOMPARE(dataBox(path.d), cv::Rect2d(12, 7, 20, 10));
        QVERIFY(samePixels(picture, before));
    }

    void wrongChannelCountsRaiseAssertions_data()
    {
        QTest::addColumn<std::function<void()>>("call");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("function");
        static cv::Mat grey(8, 8, CV_8UC1, cv::Scalar(0));
        static cv::Mat rgba(8, 8, CV_8UC4, cv::Scalar(0, 0, 0, 255));
        static cv::Mat bgr(8, 8, CV_8UC3, cv::Scalar(0, 0, 0));
        QTest::newRow("print-then-cut, one channel") << std::function<void()>([] { OCTTree::getPrintThenCutSVG(grey); })
                                                     << "srcImg.channels() == 3 || srcImg.channels() == 4"
                                                     << "getPrintThenCutSVG";
        QTest::newRow("image outline, one channel") << std::function<void()>([] { OCTTree::getImageSVG(grey, true); })
                                                    << "src.channels() == 3 || src.channels() == 4"
                                                    << "getImageSVG";
        QTest::newRow("sticker, one channel") << std::function<void()>([] { OCTTree::getStickerSVG(grey); })
                                              << "src.channels() == 3 || src.channels() == 4"
                                              << "getImageSVG";
        QTest::newRow("alpha mask, three channels")
            << std::function<void()>([] { OCTTree::alphaToWhiteBlack(bgr, 10); }) << "rgba.type() == CV_8UC4"
            << "alphaToWhiteBlack";
        QTest::newRow("alpha mask, threshold 256")
            << std::function<void()>([] { OCTTree::alphaToWhiteBlack(rgba, 256); })
            << "alphaThreshold >= 0 && alphaThreshold <= 255"
            << "alphaToWhiteBlack";
        QTest::newRow("alpha mask, threshold -1") << std::function<void()>([] { OCTTree::alphaToWhiteBlack(rgba, -1); })
                                                  << "alphaThreshold >= 0 && alphaThreshold <= 255"
                                                  << "alphaToWhiteBlack";
    }
    void wrongChannelCountsRaiseAssertions()
    {
        QFETCH(std::function<void()>, call);
        QFETCH(QString, text);
        QFETCH(QString, function);
        const Raised raised = raisedBy(call);
        QCOMPARE(raised.code, int(cv::Error::StsAssert));
        QCOMPARE(raised.code, -215);
        QCOMPARE(raised.text, text);
        QCOMPARE(raised.function, function);
    }

    void singleLayerOfOneChannelRaises()
    {
        cv::Mat grey(8, 8, CV_8UC1, cv::Scalar(0));
        QVERIFY_EXCEPTION_THROWN(OCTTree::getSingleLayerSvg(grey, 128, false, 1, 1, 1), cv::Exception);
        cv::Mat empty;
        QVERIFY_EXCEPTION_THROWN(OCTTree::getPrintThenCutSVG(empty), cv::Exception);
    }

    void alphaMaskIsBlackAboveTheThreshold()
    {
        cv::Mat picture(1, 3, CV_8UC4);
        picture.at<cv::Vec4b>(0, 0) = cv::Vec4b(1, 1, 1, 99);
        picture.at<cv::Vec4b>(0, 1) = cv::Vec4b(1, 1, 1, 100);
        picture.at<cv::Vec4b>(0, 2) = cv::Vec4b(1, 1, 1, 101);
        const cv::Mat mask = OCTTree::alphaToWhiteBlack(picture, 100);
        QCOMPARE(mask.type(), CV_8UC1);
        QCOMPARE(mask.at<uchar>(0, 0), uchar(255));
        QCOMPARE(mask.at<uchar>(0, 1), uchar(255));
        QCOMPARE(mask.at<uchar>(0, 2), uchar(0));
    }

    // A 4-pixel notch cut into the top of an opaque block: the 5 × 5 closing
    // of pictures whose smaller side is at least 400 fills it, the 3 × 3 one
    // of smaller pictures does not.
    void closingKernelFollowsThePictureSize_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("notchClosed");
        QTest::newRow("1200 x 300: 3 x 3") << 300 << false;
        QTest::newRow("1200 x 400: 5 x 5") << 400 << true;
    }
    void closingKernelFollowsThePictureSize()
    {
        QFETCH(int, height);
        QFETCH(bool, notchClosed);
        const cv::Rect block(100, 100, 400, 150);
        const cv::Rect notch(300, 100, 4, 60);
        cv::Mat picture = opaqueBlock(1200, height, block);
        picture(notch).setTo(cv::Scalar(0, 0, 0, 0));
        const svgpaths::PathElement path = onlyPath(OCTTree::getImageSVG(picture, true));
        bool inNotch = false;
        for (const cv::Point2d& p : svgpaths::dataPoints(path.d))
            inNotch = inNotch || (p.x > 299 && p.x < 305 && p.y > 110 && p.y < 240);
        QCOMPARE(inNotch, !notchClosed);
        // The outline is the block's (the closing leaves at most a one-row
        // dent where the notch opens, which the curve fitting smooths away).
        const cv::Rect2d box = dataBox(path.d);
        QVERIFY(std::abs(box.x - block.x) < 0.5 && std::abs(box.y - block.y) < 0.5);
        QVERIFY(std::abs(box.br().x - block.br().x) < 0.5 && std::abs(box.br().y - block.br().y) < 0.5);
    }

    void ringKeepsItsHoleOnlyWithAllOutlines()
    {
        cv::Mat ring = opaqueRing(80, cv::Rect(10, 10, 60, 60), cv::Rect(30, 30, 20, 20));
        const svgpaths::PathElement all = onlyPath(OCTTree::getImageSVG(ring, true));
        QCOMPARE(svgpaths::subPathCount(all.d), 2);
        QCOMPARE(all.fillRule, QStringLiteral("evenodd"));
        const svgpaths::PathElement sticker = onlyPath(OCTTree::getStickerSVG(ring));
        QCOMPARE(svgpaths::subPathCount(sticker.d), 1);
        QCOMPARE(sticker.fillRule, QStringLiteral("nonzero"));
        QCOMPARE(dataBox(sticker.d), cv::Rect2d(10, 10, 60, 60));
        QCOMPARE(OCTTree::getImageSVG(ring, false), OCTTree::getStickerSVG(ring));
    }

    // ---- AI pictures

    // A dark square on a light ground of grey 241 or 240.
    void aiPictureGroundBrighterThan240IsCleared_data()
    {
        QTest::addColumn<int>("ground");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("241: ground") << 241 << true;
        QTest::newRow("240: subject") << 240 << false;
    }
    void aiPictureGroundBrighterThan240IsCleared()
    {
        QFETCH(int, ground);
        QFETCH(bool, cleared);
        cv::Mat picture(60, 80, CV_8UC3, cv::Scalar(ground, ground, ground));
        picture(cv::Rect(20, 15, 30, 25)).setTo(cv::Scalar(40, 60, 80));
        const cv::Mat result = OCTTree::getAIPrintThenCutImage(picture);
        QCOMPARE(result.size(), picture.size());
        QCOMPARE(result.type(), picture.type());
        QCOMPARE(result.at<cv::Vec3b>(27, 35), cv::Vec3b(40, 60, 80));  // the subject stays
        if (cleared) {
            QCOMPARE(result.at<cv::Vec3b>(2, 2), cv::Vec3b(0, 0, 0));
            QCOMPARE(result.at<cv::Vec3b>(50, 70), cv::Vec3b(0, 0, 0));
            // Nothing beyond a pixel around the subject is kept.
            cv::Mat kept;
            cv::cvtColor(result, kept, cv::COLOR_BGR2GRAY);
            const cv::Rect box = cv::boundingRect(kept);
            QVERIFY(box.x >= 19 && box.y >= 14 && box.x + box.width <= 51 && box.y + box.height <= 41);
        } else {
            QVERIFY(samePixels(result, picture));  // the whole picture is the subject
        }
    }

    void aiPictureWithoutSubjectComesBackAsACopy_data()
    {
        QTest::addColumn<int>("speck");
        QTest::newRow("nothing dark") << 0;
        QTest::newRow("4 x 4 speck (area 9)") << 4;
    }
    void aiPictureWithoutSubjectComesBackAsACopy()
    {
        QFETCH(int, speck);
        cv::Mat picture(40, 40, CV_8UC4, cv::Scalar(250, 250, 250, 255));
        if (speck)
            picture(cv::Rect(10, 10, speck, speck)).setTo(cv::Scalar(0, 0, 0, 255));
        const cv::Mat result = OCTTree::getAIPrintThenCutImage(picture);
        QVERIFY(samePixels(result, picture));
        QVERIFY(result.data != picture.data);
    }

    void aiPictureKeepsSubjectsWithTheirHoles()
    {
        // A 5 × 5 speck (area 16) counts; a ring's bright hole is filled in.
        cv::Mat picture(80, 100, CV_8UC4, cv::Scalar(255, 255, 255, 255));
        picture(cv::Rect(5, 5, 5, 5)).setTo(cv::Scalar(0, 0, 0, 255));
        picture(cv::Rect(40, 20, 40, 40)).setTo(cv::Scalar(10, 20, 30, 255));
        picture(cv::Rect(50, 30, 20, 20)).setTo(cv::Scalar(255, 255, 255, 255));
        const cv::Mat result = OCTTree::getAIPrintThenCutImage(picture);
        QCOMPARE(result.at<cv::Vec4b>(7, 7), cv::Vec4b(0, 0, 0, 255));
        QCOMPARE(result.at<cv::Vec4b>(40, 60), cv::Vec4b(255, 255, 255, 255));  // hole kept as it was
        QCOMPARE(result.at<cv::Vec4b>(25, 45), cv::Vec4b(10, 20, 30, 255));
        QCOMPARE(result.at<cv::Vec4b>(70, 20), cv::Vec4b(0, 0, 0, 0));  // ground: zero, transparent
        QCOMPARE(result.at<cv::Vec4b>(40, 90), cv::Vec4b(0, 0, 0, 0));
    }

    void contourMaskIsFilledOrDrawn()
    {
        const std::vector<std::vector<cv::Point>> square{{{2, 2}, {7, 2}, {7, 7}, {2, 7}, {2, 2}}};
        const cv::Mat filled = createMaskFromContours(10, 9, square, true);
        QCOMPARE(filled.size(), cv::Size(10, 9));
        QCOMPARE(filled.type(), CV_8UC1);
        QCOMPARE(cv::countNonZero(filled), 36);  // 6 × 6 pixels
        const cv::Mat lines = createMaskFromContours(10, 9, square, false);
        QCOMPARE(cv::countNonZero(lines), 20);  // the 6 × 6 square's rim
        QCOMPARE(lines.at<uchar>(4, 4), uchar(0));
    }

    // The outlines are traced from one-channel masks: the documents are
    // those of the black-and-white pictures traced pixel by pixel
    // (getBitMap) as the routines describe them.
    void outlinesAreThoseOfTheirBlackAndWhitePictures()
    {
        for (const cv::Size size : {cv::Size(211, 133), cv::Size(64, 300)}) {
            const cv::Mat picture = softShapes(size.width, size.height);
            std::vector<cv::Mat> channels;
            cv::split(picture, channels);

            // Print-then-cut: black where alpha >= 128, no blur, threshold 128.
            cv::Mat blackWhite(picture.size(), CV_8UC4, cv::Scalar(255, 255, 255, 255));
            blackWhite.setTo(cv::Scalar(0, 0, 0, 255), channels[3] >= 128);
            cv::Mat bw3 = binaryMat(blackWhite, 128, false, 0);
            cv::Mat copy = picture.clone();
            QCOMPARE(
                QString::fromStdString(OCTTree::getPrintThenCutSVG(copy)[0]),
                QString::fromStdString(framed(
                    size.width, size.height,
                    PotraceHandle::vector(size.width, size.height, OCTTree::getBitMap(bw3), "#000000", 0, 10, false))));

            // Single layer of the colour picture, threshold 128, level 1.
            cv::Mat colour = picture.clone();
            const cv::Mat white = changeTransparentToWhite(colour);
            cv::Mat grey3 = binaryMat(white, 128, false, 1);
            QCOMPARE(
                QString::fromStdString(OCTTree::getSingleLayerSvg(colour, 128, false, 1, 1, 1)[0]),
                QString::fromStdString(framed(size.width, size.height,
                                              PotraceHandle::vector(size.width, size.height, OCTTree::getBitMap(grey3),
                                                                    "#000000", 20, 1, false))));

            // Image outline: alpha > 127 closed, inverted, black traced.
            for (const bool all : {true, false}) {
                cv::Mat opaque;
                cv::threshold(channels[3], opaque, 127, 255, cv::THRESH_BINARY);
                const int side = std::min(opaque.cols, opaque.rows) >= 400 ? 5 : 3;
                cv::morphologyEx(opaque, opaque, cv::MORPH_CLOSE,
                                 cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(side, side)));
                cv::Mat inverted3;
                cv::cvtColor(~opaque, inverted3, cv::COLOR_GRAY2BGR);
                cv::Mat again = picture.clone();
                QCOMPARE(QString::fromStdString(OCTTree::getImageSVG(again, all)),
                         QString::fromStdString(
                             framed(size.width, size.height,
                                    PotraceHandle::vector(size.width, size.height, OCTTree::getBitMap(inverted3),
                                                          "#000000", 2, 3, !all))));
            }
        }
    }
};

DORVIK_TEST_CORE_MAIN(TestPhotoHandleOutlines)
#include "tst_photohandle_outlines.moc"
