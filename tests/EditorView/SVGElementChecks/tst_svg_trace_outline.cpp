// Outline tracing of pictures: the matrix conversion, the opaque-to-black
// copy, the crop and transform shift with a tracer double, the tracer's
// result rules and the failure log.

#include "TestSupport.h"
#include "checks_fixtures.h"

#include "SVGElementImage/SVGElementImage.h"
#include "SVGElementImage/SVGImageTraceServices.h"

#include <QBuffer>

#include <memory>

using namespace checks;

namespace {

QString pngDataUrl(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

std::string svgWithRect(double x, double y, double w, double h)
{
    const QString d = QStringLiteral("M%1 %2 L%3 %2 L%3 %4 L%1 %4 Z").arg(x).arg(y).arg(x + w).arg(y + h);
    return QStringLiteral("<svg id=\"svg\" version=\"1.1\" width=\"400\" height=\"300\" "
                          "xmlns=\"http://www.w3.org/2000/svg\"><path d=\"%1\"/></svg>")
        .arg(d)
        .toStdString();
}

// A picture with a coloured opaque block on a transparent ground.
QImage blockPicture(int w, int h, const QRect& block)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x)
            image.setPixel(x, y, qRgba(10, 20, 30, 255));
    return image;
}

struct TracerDouble
{
    std::vector<std::string> result;
    int calls = 0;
    int channels = 0;
    cv::Vec4b firstPixel;

    void install()
    {
        OCTTree::setTracer([this](cv::Mat& m) {
            ++calls;
            channels = m.channels();
            firstPixel = m.at<cv::Vec4b>(0, 0);
            return result;
        });
    }
};

}  // namespace

class TestSvgTraceOutline : public QObject
{
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;
    TracerDouble tracer;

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
    void init()
    {
        doc.reset(new CSVGDocument);
        tracer = TracerDouble();
    }
    void cleanup()
    {
        OCTTree::setTracer(nullptr);
        doc.reset();
    }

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
        picture.setPixel(0, 0, 0x00123456u);     // fully transparent: kept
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
        tracer.result = {svgWithRect(50, 40, 200, 100), "unused"};
        tracer.install();
        auto img = insertPicture(blockPicture(400, 300, QRect(50, 40, 200, 100)));
        const QTransform before = QTransform::fromScale(2, 3);
        img->setTotalQTransform(before);
        img->resetPath();

        QCOMPARE(tracer.calls, 1);
        QCOMPARE(tracer.channels, 4);
        QCOMPARE(img->getAttribute(L"width"), std::wstring(L"200"));
        QCOMPARE(img->getAttribute(L"height"), std::wstring(L"100"));
        QCOMPARE(img->getTotalQTransform(), before * QTransform::fromTranslate(50, 40));
        img->resetPath();  // decodes the cropped picture from the new source text
        QCOMPARE(img->getImage().size(), QSize(200, 100));
        QCOMPARE(img->getImage().pixel(0, 0), qRgba(10, 20, 30, 255));
        QCOMPARE(img->GetPainterPath().boundingRect(), QRectF(50, 40, 200, 100));
        QVERIFY(img->getAttribute(L"href").find(L"data:") == std::wstring::npos);  // bare Base64
        QCOMPARE(tracer.calls, 1);  // traced once per element
    }

    void tracerSeesRedFirst()
    {
        tracer.result = {svgWithRect(0, 0, 1, 1), ""};
        tracer.install();
        QImage picture(2, 2, QImage::Format_ARGB32);
        picture.fill(qRgba(200, 100, 50, 255));
        auto img = insertPicture(picture);
        img->resetPath();
        QCOMPARE(int(tracer.firstPixel[0]), 200);
        QCOMPARE(int(tracer.firstPixel[1]), 100);
        QCOMPARE(int(tracer.firstPixel[2]), 50);
        QCOMPARE(int(tracer.firstPixel[3]), 255);
    }

    void fractionalOutlineCropsAtTruncatedIntegers()
    {
        tracer.result = {svgWithRect(10.5, 20.25, 100.75, 50.5), ""};
        tracer.install();
        auto img = insertPicture(blockPicture(400, 300, QRect(0, 0, 400, 300)));
        img->resetPath();
        QCOMPARE(img->getAttribute(L"width"), std::wstring(L"100"));
        QCOMPARE(img->getAttribute(L"height"), std::wstring(L"50"));
        QCOMPARE(img->getTotalQTransform(), QTransform::fromTranslate(10.5, 20.25));
    }

    void otherResultLengthsChangeNothing_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("none") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("three") << 3;
    }
    void otherResultLengthsChangeNothing()
    {
        QFETCH(int, count);
        tracer.result.assign(size_t(count), svgWithRect(50, 40, 200, 100));
        tracer.install();
        auto img = insertPicture(blockPicture(40, 30, QRect(5, 5, 10, 10)));
        const std::wstring href = img->getAttribute(L"xlink:href");
        img->resetPath();
        QCOMPARE(tracer.calls, 1);
        QCOMPARE(img->getAttribute(L"xlink:href"), href);
        QCOMPARE(img->getAttribute(L"width"), std::wstring(L"40"));
        QVERIFY(img->getAttribute(L"d").empty());
        QCOMPARE(img->getImage().size(), QSize(40, 30));
        QCOMPARE(img->getTotalQTransform(), QTransform());
    }

    void outlineWithoutShapesKeepsTheWholePicture()
    {
        tracer.result = {"<svg id=\"svg\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\"></svg>", ""};
        tracer.install();
        auto img = insertPicture(blockPicture(40, 30, QRect(5, 5, 10, 10)));
        img->resetPath();
        QCOMPARE(img->getAttribute(L"width"), std::wstring(L"40"));
        QCOMPARE(img->getAttribute(L"height"), std::wstring(L"30"));
        QCOMPARE(img->getTotalQTransform(), QTransform());
        img->resetPath();
        QCOMPARE(img->getImage().size(), QSize(40, 30));
    }

    void nullPictureIsLoggedAndNotTracedAgain()
    {
        tracer.result = {svgWithRect(0, 0, 1, 1), ""};
        tracer.install();
        std::unique_ptr<CSVGElementImage> img(make<CSVGElementImage>(*doc, L"image"));
        img->setAttribute(L"xlink:href", L"not a picture", false);
        QTest::ignoreMessage(QtDebugMsg, "图像元素加载失败！");
        img->resetPath();
        QVERIFY(img->layerQueried());
        img->pathHasChange();
        img->resetPath();  // no second log line, no tracing
        QCOMPARE(tracer.calls, 0);
    }

    void queriedElementsAreNeverTraced()
    {
        tracer.result = {svgWithRect(5, 5, 10, 10), ""};
        tracer.install();
        auto img = insertPicture(blockPicture(40, 30, QRect(5, 5, 10, 10)));
        img->setLayerQueried(true);  // as copies, pastes and project images are
        img->resetPath();
        QCOMPARE(tracer.calls, 0);
        QCOMPARE(img->getImage().size(), QSize(40, 30));
    }

    void documentCopiesAreNeverTraced()
    {
        // An untraced picture inside a group, and a picture already traced
        // and cropped: copies of either keep the source's picture and
        // catalogue references and are never handed to the tracer.
        tracer.result = {svgWithRect(5, 5, 10, 10), ""};
        tracer.install();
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
        QCOMPARE(tracer.calls, 0);
        QCOMPARE(inner->getImage().size(), QSize(40, 30));  // decoded, not cropped

        auto traced = insertPicture(blockPicture(40, 30, QRect(5, 5, 10, 10)));
        traced->resetPath();
        traced->resetPath();
        QCOMPARE(tracer.calls, 1);
        const QImage cropped = traced->getImage();
        QCOMPARE(cropped.size(), QSize(10, 10));
        std::unique_ptr<CSVGElement> copy(doc->CopyByNode(traced.get()));
        auto* picture = dynamic_cast<CSVGElementImage*>(copy.get());
        QVERIFY(picture);
        QCOMPARE(picture->getImage(), cropped);
        picture->resetPath();
        QCOMPARE(tracer.calls, 1);
        QCOMPARE(picture->getImage().size(), QSize(10, 10));
        QCOMPARE(picture->GetPainterPath().boundingRect(), QRectF(5, 5, 10, 10));
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgTraceOutline)
#include "tst_svg_trace_outline.moc"
