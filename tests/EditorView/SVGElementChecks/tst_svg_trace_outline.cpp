// Outline tracing of pictures: the matrix conversion, the opaque-to-black
// copy, and a new picture cropped to its traced print-then-cut outline with
// its transform shifted, traced by the image routines.

#include "PictureData.h"
#include "TestSupport.h"
#include "checks_fixtures.h"

#include "SVGElementImage/SVGElementImage.h"

#include <QBuffer>
#include <QPainter>

#include <opencv2/core.hpp>

#include <cmath>
#include <memory>

using namespace checks;

namespace {

using testsupport::pngDataUrl;

// A picture with a coloured opaque block on a transparent ground.
QImage blockPicture(int w, int h, const QRect& block, int alpha = 255)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x)
            image.setPixel(x, y, qRgba(10, 20, 30, alpha));
    return image;
}

}  // namespace

class TestSvgTraceOutline : public QObject {
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;

    std::unique_ptr<CSVGElementImage> insertPicture(const QImage& picture)
    {
        std::unique_ptr<CSVGElementImage> img(make<CSVGElementImage>(*doc, L"image"));
        img->setAttribute(L"x", L"0", false);
        img->setAttribute(L"y", L"0", false);
        img->setFloatAttribute(L"width", picture.width(), false);
        img->setFloatAttribute(L"height", picture.height(), false);
        img->setAttribute(L"xlink:href", pngDataUrl(picture).toStdWString(), false);
        return img;
    }

private slots:
    void init() { doc.reset(new CSVGDocument); }
    void cleanup() { doc.reset(); }

    void matrixKeepsTheByteOrder_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("alpha");
        QTest::newRow("ARGB32") << int(QImage::Format_ARGB32) << 40;
        QTest::newRow("RGB32 is opaque") << int(QImage::Format_RGB32) << 255;
        QTest::newRow("RGB888 converted") << int(QImage::Format_RGB888) << 255;
        QTest::newRow("RGBA8888 converted") << int(QImage::Format_RGBA8888) << 40;
    }
    void matrixKeepsTheByteOrder()
    {
        QFETCH(int, format);
        QFETCH(int, alpha);
        QImage argb(3, 2, QImage::Format_ARGB32);
        argb.fill(qRgba(10, 20, 30, 40));
        const QImage picture = argb.convertToFormat(QImage::Format(format));
        const cv::Mat m = CSVGElementImage::QImage2Mat(picture);
        QCOMPARE(m.type(), CV_8UC4);
        QCOMPARE(m.rows, 2);
        QCOMPARE(m.cols, 3);
        const cv::Vec4b px = m.at<cv::Vec4b>(1, 2);
        QCOMPARE(int(px[3]), alpha);
        if (alpha == 255) {
            QCOMPARE(int(px[0]), 30);
            QCOMPARE(int(px[2]), 10);
        } else {
            QCOMPARE(int(px[0]), 30);  // blue first
            QCOMPARE(int(px[1]), 20);
            QCOMPARE(int(px[2]), 10);
        }
    }

    void matrixOwnsItsPixels()
    {
        QImage picture(4, 4, QImage::Format_ARGB32);
        picture.fill(qRgba(1, 2, 3, 4));
        const cv::Mat m = CSVGElementImage::QImage2Mat(picture);
        picture.fill(qRgba(200, 200, 200, 200));
        QCOMPARE(int(m.at<cv::Vec4b>(0, 0)[3]), 4);
        QVERIFY(CSVGElementImage::QImage2Mat(QImage()).empty());
    }

    void opaqueAreasBecomeBlack()
    {
        QImage picture(3, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, 0x00123456u);  // fully transparent: kept
        picture.setPixel(1, 0, qRgba(255, 0, 0, 128));
        picture.setPixel(2, 0, qRgba(1, 2, 3, 255));
        const QImage out = CSVGElementImage::makeOpaqueAreasBlackFast(picture);
        QCOMPARE(out.format(), QImage::Format_ARGB32);
        QCOMPARE(out.pixel(0, 0), 0x00123456u);
        QCOMPARE(out.pixel(1, 0), 0x80000000u);
        QCOMPARE(out.pixel(2, 0), 0xFF000000u);
        QCOMPARE(picture.pixel(2, 0), qRgba(1, 2, 3, 255));  // the source is untouched
    }

    void cropsToTheOutlineAndShiftsTheTransform()
    {
        auto img = insertPicture(blockPicture(400, 300, QRect(50, 40, 200, 100)));
        const QTransform before = QTransform::fromScale(2, 3);
        img->setTotalQTransform(before);
        img->resetPath();

        QVERIFY(img->layerQueried());
        QCOMPARE(img->getAttribute(L"width"), std::wstring(L"200"));
        QCOMPARE(img->getAttribute(L"height"), std::wstring(L"100"));
        QCOMPARE(img->getTotalQTransform(), before * QTransform::fromTranslate(50, 40));
        img->resetPath();  // decodes the cropped picture from the new source text
        QCOMPARE(img->getImage().size(), QSize(200, 100));
        QCOMPARE(img->getImage().pixel(0, 0), qRgba(10, 20, 30, 255));
        QCOMPARE(img->GetPainterPath().boundingRect(), QRectF(50, 40, 200, 100));
        // Stored as an embedded PNG the element decodes again after tracing.
        QVERIFY(img->getAttribute(L"href").rfind(L"data:image/png;base64,", 0) == 0);
        QCOMPARE(img->getImage().size(), QSize(200, 100));
        // Traced once: the cropped picture stays as it is.
        QCOMPARE(img->getTotalQTransform(), before * QTransform::fromTranslate(50, 40));
    }

    // The embedded picture is the source's pixels inside the crop, exactly:
    // a large picture (written in several bands) of varied colours with
    // partial alpha along antialiased edges.
    void embeddedPictureKeepsThePixels()
    {
        QImage picture(900, 760, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            QLinearGradient ground(0, 0, 900, 760);
            ground.setColorAt(0, QColor(250, 20, 90));
            ground.setColorAt(1, QColor(10, 200, 120, 200));
            painter.setBrush(ground);
            painter.drawEllipse(QPointF(470.3, 380.6), 400.2, 330.7);
            painter.setBrush(QColor(20, 40, 240, 90));
            painter.drawEllipse(QPointF(300, 300), 120, 80);
        }
        auto img = insertPicture(picture);
        img->resetPath();
        const std::wstring href = img->getAttribute(L"href");
        const std::wstring prefix = L"data:image/png;base64,";
        QVERIFY(href.rfind(prefix, 0) == 0);
        const QImage embedded = QImage::fromData(
            QByteArray::fromBase64(QString::fromStdWString(href.substr(prefix.size())).toLatin1()), "PNG");
        const QTransform shift = img->getTotalQTransform();
        const QRect crop(int(shift.dx()), int(shift.dy()), std::stoi(img->getAttribute(L"width")),
                         std::stoi(img->getAttribute(L"height")));
        QVERIFY2(crop.width() > 700 && crop.height() > 600,
                 qPrintable(QStringLiteral("%1 x %2").arg(crop.width()).arg(crop.height())));
        QCOMPARE(embedded.size(), crop.size());
        QCOMPARE(embedded.convertToFormat(QImage::Format_ARGB32), picture.copy(crop));
        QCOMPARE(img->getImage().convertToFormat(QImage::Format_ARGB32), picture.copy(crop));
    }

    // Alpha 128 is inside the outline, 127 outside; a picture without
    // transparency is its own outline.
    void outlineFollowsTheAlphaEdge_data()
    {
        QTest::addColumn<int>("groundAlpha");
        QTest::addColumn<QRect>("crop");
        QTest::newRow("ground 127: the block") << 127 << QRect(12, 7, 20, 10);
        QTest::newRow("ground 128: everything") << 128 << QRect(0, 0, 50, 30);
    }
    void outlineFollowsTheAlphaEdge()
    {
        QFETCH(int, groundAlpha);
        QFETCH(QRect, crop);
        QImage picture = blockPicture(50, 30, QRect(12, 7, 20, 10));
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 50; ++x)
                if (qAlpha(picture.pixel(x, y)) == 0)
                    picture.setPixel(x, y, qRgba(200, 200, 200, groundAlpha));
        auto img = insertPicture(picture);
        img->resetPath();
        QCOMPARE(img->getAttribute(L"width"), std::to_wstring(crop.width()));
        QCOMPARE(img->getAttribute(L"height"), std::to_wstring(crop.height()));
        QCOMPARE(img->getTotalQTransform(), QTransform::fromTranslate(crop.x(), crop.y()));
    }

    void curvedOutlineCropsAtTruncatedIntegers()
    {
        // A disc: its traced outline has fractional extremes; the picture is
        // cut at their integer parts and the transform moves by the exact
        // corner of the outline.
        QImage picture(120, 100, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(200, 30, 30));
            painter.drawEllipse(QPointF(60.3, 50.6), 30.2, 30.2);
        }
        auto img = insertPicture(picture);
        img->resetPath();
        const QRectF outline = img->GetPainterPath().boundingRect();
        QVERIFY2(std::abs(outline.left() - 30.1) < 1.0 && std::abs(outline.right() - 90.5) < 1.0,
                 qPrintable(QStringLiteral("%1 %2").arg(outline.left()).arg(outline.right())));
        QVERIFY(std::abs(outline.top() - 20.4) < 1.0 && std::abs(outline.bottom() - 80.8) < 1.0);
        QCOMPARE(img->getAttribute(L"width"), std::to_wstring(int(outline.width())));
        QCOMPARE(img->getAttribute(L"height"), std::to_wstring(int(outline.height())));
        // The outline as the element stores it is written to a few decimals.
        const QTransform shift = img->getTotalQTransform();
        QVERIFY(shift.isTranslating() && !shift.isScaling() && !shift.isRotating());
        QVERIFY2(
            std::abs(shift.dx() - outline.x()) < 0.01 && std::abs(shift.dy() - outline.y()) < 0.01,
            qPrintable(
                QStringLiteral("%1 %2 / %3 %4").arg(shift.dx()).arg(shift.dy()).arg(outline.x()).arg(outline.y())));
        img->resetPath();
        QCOMPARE(img->getImage().size(), QSize(int(outline.width()), int(outline.height())));
    }

    void fullyTransparentPictureKeepsItsWholeArea()
    {
        // Nothing is opaque: the outline is the picture's rectangle.
        auto img = insertPicture(blockPicture(40, 30, QRect()));
        img->resetPath();
        QCOMPARE(img->getAttribute(L"width"), std::wstring(L"40"));
        QCOMPARE(img->getAttribute(L"height"), std::wstring(L"30"));
        QCOMPARE(img->getTotalQTransform(), QTransform());
        img->resetPath();
        QCOMPARE(img->getImage().size(), QSize(40, 30));
    }

    void nullPictureIsLoggedAndNotTracedAgain()
    {
        std::unique_ptr<CSVGElementImage> img(make<CSVGElementImage>(*doc, L"image"));
        img->setAttribute(L"xlink:href", L"not a picture", false);
        QTest::ignoreMessage(QtDebugMsg, "图像元素加载失败！");
        img->resetPath();
        QVERIFY(img->layerQueried());
        img->pathHasChange();
        img->resetPath();  // no second log line, no tracing
        QCOMPARE(img->getAttribute(L"xlink:href"), std::wstring(L"not a picture"));
        QVERIFY(img->getAttribute(L"d").empty());
    }

    void queriedElementsAreNeverTraced()
    {
        auto img = insertPicture(blockPicture(40, 30, QRect(5, 5, 10, 10)));
        img->setLayerQueried(true);  // as copies, pastes and project images are
        img->resetPath();
        QCOMPARE(img->getImage().size(), QSize(40, 30));
        QCOMPARE(img->getAttribute(L"width"), std::wstring(L"40"));
        QVERIFY(img->getAttribute(L"d").empty());
    }

    void documentCopiesAreNeverTraced()
    {
        // An untraced picture inside a group, and a picture already traced
        // and cropped: copies of either keep the source's picture and
        // catalogue references and are never traced again.
        auto fresh = insertPicture(blockPicture(40, 30, QRect(5, 5, 10, 10)));
        fresh->setGoodsInfo({{QStringLiteral("G"), 3}});
        std::unique_ptr<CSVGElementShape> g(group(*doc, {fresh.release()}));
        std::unique_ptr<CSVGElement> groupCopy(doc->CopyByNode(g.get()));
        QCOMPARE(groupCopy->getChildCount(), 1u);
        auto* inner = dynamic_cast<CSVGElementImage*>(groupCopy->getChild(0));
        QVERIFY(inner);
        QVERIFY(inner->layerQueried());
        QCOMPARE(inner->goodsInfo(), (QVector<GoodsInfo>{{QStringLiteral("G"), 3}}));
        inner->resetPath();
        QCOMPARE(inner->getImage().size(), QSize(40, 30));  // decoded, not cropped

        auto traced = insertPicture(blockPicture(40, 30, QRect(5, 5, 10, 10)));
        traced->resetPath();
        traced->resetPath();
        const QImage cropped = traced->getImage();
        QCOMPARE(cropped.size(), QSize(10, 10));
        std::unique_ptr<CSVGElement> copy(doc->CopyByNode(traced.get()));
        auto* picture = dynamic_cast<CSVGElementImage*>(copy.get());
        QVERIFY(picture);
        QCOMPARE(picture->getImage(), cropped);
        picture->resetPath();
        QCOMPARE(picture->getImage().size(), QSize(10, 10));
        QCOMPARE(picture->GetPainterPath().boundingRect(), QRectF(5, 5, 10, 10));
        QCOMPARE(picture->getTotalQTransform(), QTransform::fromTranslate(5, 5));
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgTraceOutline)
#include "tst_svg_trace_outline.moc"
