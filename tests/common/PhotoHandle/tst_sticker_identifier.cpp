// Sticker cut-outs: the region around the visible pixels, and the opaque
// picture with the semi-transparent rim filled from the solid colours.

#include "TestSupport.h"

#include "StickerIdentifier.h"
#include "stderr_capture.h"

#include <QtTest>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace {

const cv::Vec3b kCore(200, 0, 0);
const cv::Vec3b kRing(0, 0, 200);

// 64 × 64 BGRA: a solid square [16, 48) in the core colour, a 6-pixel ring
// around it in the ring colour with the given alpha, transparent outside.
cv::Mat ringedSticker(int ringAlpha)
{
    cv::Mat sticker(64, 64, CV_8UC4, cv::Scalar(kRing[0], kRing[1], kRing[2], 0));
    sticker(cv::Rect(10, 10, 44, 44)).setTo(cv::Scalar(kRing[0], kRing[1], kRing[2], ringAlpha));
    sticker(cv::Rect(16, 16, 32, 32)).setTo(cv::Scalar(kCore[0], kCore[1], kCore[2], 255));
    return sticker;
}

}  // namespace

class TestStickerIdentifier : public QObject {
    Q_OBJECT

private slots:
    void cutOutIsTheBoxOfVisiblePixels()
    {
        cv::Mat sticker(10, 12, CV_8UC4, cv::Scalar(9, 9, 9, 0));
        StickerIdentifier::StickerImage cut = StickerIdentifier::getStickerImage(cv::Mat(), sticker);
        QVERIFY(cut.image.empty());
        QCOMPARE(cut.origin, cv::Point(0, 0));

        sticker.at<cv::Vec4b>(3, 7) = cv::Vec4b(0, 0, 0, 1);
        cut = StickerIdentifier::getStickerImage(cv::Mat(5, 5, CV_8UC1), sticker);
        QCOMPARE(cut.image.size(), cv::Size(1, 1));
        QCOMPARE(cut.origin, cv::Point(7, 3));
        // A view sharing the sticker's pixels.
        cut.image.at<cv::Vec4b>(0, 0) = cv::Vec4b(1, 2, 3, 4);
        QCOMPARE(sticker.at<cv::Vec4b>(3, 7), cv::Vec4b(1, 2, 3, 4));

        QVERIFY(StickerIdentifier::getStickerImage(cv::Mat(), cv::Mat()).image.empty());
        QVERIFY_EXCEPTION_THROWN(StickerIdentifier::getStickerImage(cv::Mat(), cv::Mat(4, 4, CV_8UC1)), cv::Exception);
    }

    void threeChannelsSeeGreyAboveOne_data()
    {
        QTest::addColumn<int>("grey");
        QTest::addColumn<bool>("visible");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << false;
        QTest::newRow("2") << 2 << true;
    }
    void threeChannelsSeeGreyAboveOne()
    {
        QFETCH(int, grey);
        QFETCH(bool, visible);
        cv::Mat sticker(8, 8, CV_8UC3, cv::Scalar(0, 0, 0));
        sticker(cv::Rect(2, 5, 3, 2)).setTo(cv::Scalar(grey, grey, grey));
        const StickerIdentifier::StickerImage cut = StickerIdentifier::getStickerImage(cv::Mat(), sticker);
        QCOMPARE(!cut.image.empty(), visible);
        QCOMPARE(cut.origin, visible ? cv::Point(2, 5) : cv::Point(0, 0));
        if (visible)
            QCOMPARE(cut.image.size(), cv::Size(3, 2));
    }

    void edgeFillRefusesWhatItCannotTake()
    {
        {
            StderrCapture capture;
            QVERIFY(StickerIdentifier::fillTransparentEdgeLayer(cv::Mat()).empty());
            QCOMPARE(capture.text(), QByteArray("错误：输入图像为空\n"));
        }
        {
            const cv::Mat twoChannels(3, 4, CV_8UC2, cv::Scalar(5, 6));
            StderrCapture capture;
            const cv::Mat out = StickerIdentifier::fillTransparentEdgeLayer(twoChannels);
            QCOMPARE(capture.text(), QByteArray("错误：不支持的通道数 2\n"));
            QCOMPARE(out.type(), CV_8UC2);
            QCOMPARE(cv::norm(out, twoChannels, cv::NORM_INF), 0.0);
            QVERIFY(out.data != twoChannels.data);
        }
        {
            cv::Mat bgr(5, 5, CV_8UC3, cv::Scalar(1, 2, 3));
            StderrCapture capture;
            const cv::Mat out = StickerIdentifier::fillTransparentEdgeLayer(bgr);
            QVERIFY(capture.text().isEmpty());
            QCOMPARE(cv::norm(out, bgr, cv::NORM_INF), 0.0);
            QVERIFY(out.data != bgr.data);
        }
    }

    void opaqueAndTransparentStickers()
    {
        // Fully opaque: the colours come back unchanged.
        cv::Mat opaque(40, 40, CV_8UC4);
        cv::RNG(5).fill(opaque, cv::RNG::UNIFORM, 0, 256);
        opaque.forEach<cv::Vec4b>([](cv::Vec4b& p, const int*) { p[3] = 255; });
        cv::Mat bgr;
        cv::cvtColor(opaque, bgr, cv::COLOR_BGRA2BGR);
        const cv::Mat out = StickerIdentifier::fillTransparentEdgeLayer(opaque);
        QCOMPARE(out.type(), CV_8UC3);
        QCOMPARE(cv::norm(out, bgr, cv::NORM_INF), 0.0);

        // Fully transparent: nothing to take colours from; a BGR picture of the same size.
        const cv::Mat clear(20, 30, CV_8UC4, cv::Scalar(10, 20, 30, 0));
        const cv::Mat filled = StickerIdentifier::fillTransparentEdgeLayer(clear);
        QCOMPARE(filled.type(), CV_8UC3);
        QCOMPARE(filled.size(), clear.size());
    }

    // A pixel in the middle of the ring (2 pixels in from its outer edge):
    // in the semi-transparent band (13 … 242) it takes the solid colour; at
    // 243 and above it keeps its own; at 12 and below it is faint and mostly
    // the inpainted ground, with a little of its own colour.
    void ringAlphaDecidesTheColour_data()
    {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("kind");  // 0 core colour, 1 own colour, 2 faint mix
        QTest::newRow("12") << 12 << 2;
        QTest::newRow("13") << 13 << 0;
        QTest::newRow("242") << 242 << 0;
        QTest::newRow("243") << 243 << 1;
        QTest::newRow("250") << 250 << 1;
    }
    void ringAlphaDecidesTheColour()
    {
        QFETCH(int, alpha);
        QFETCH(int, kind);
        const cv::Mat out = StickerIdentifier::fillTransparentEdgeLayer(ringedSticker(alpha));
        const cv::Vec3b pixel = out.at<cv::Vec3b>(32, 12);
        const QString text = QStringLiteral("%1 %2 %3").arg(pixel[0]).arg(pixel[1]).arg(pixel[2]);
        if (kind == 0)
            QVERIFY2(pixel == kCore, qPrintable(text));
        else if (kind == 1)
            QVERIFY2(pixel == kRing, qPrintable(text));
        else
            QVERIFY2(pixel[2] >= 5 && pixel[2] <= 15 && pixel[0] > 150, qPrintable(text));
        // The solid core never changes.
        QCOMPARE(out.at<cv::Vec3b>(32, 32), kCore);
    }

    void nearestColourIsSearchedInNearbyCellsOnly()
    {
        // 256 × 32: a solid block at the left end, a semi-transparent strip
        // from column 100 on. Column 100 lies in cell 3, whose 5 × 5 block
        // reaches back to cell 1 (column 32) and takes the block's colour;
        // column 230 (cell 7) finds no solid pixel and keeps its own.
        cv::Mat sticker(32, 256, CV_8UC4, cv::Scalar(0, 0, 0, 0));
        sticker(cv::Rect(0, 0, 40, 32)).setTo(cv::Scalar(kCore[0], kCore[1], kCore[2], 255));
        sticker(cv::Rect(100, 0, 156, 32)).setTo(cv::Scalar(kRing[0], kRing[1], kRing[2], 128));
        const cv::Mat out = StickerIdentifier::fillTransparentEdgeLayer(sticker);
        const cv::Vec3b nearPixel = out.at<cv::Vec3b>(16, 110);
        const cv::Vec3b farPixel = out.at<cv::Vec3b>(16, 230);
        QVERIFY2(nearPixel == kCore, qPrintable(QStringLiteral("%1 %2").arg(nearPixel[0]).arg(nearPixel[2])));
        QVERIFY2(farPixel == kRing, qPrintable(QStringLiteral("%1 %2").arg(farPixel[0]).arg(farPixel[2])));
    }
};

DORVIK_TEST_CORE_MAIN(TestStickerIdentifier)
#include "tst_sticker_identifier.moc"
