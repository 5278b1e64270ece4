// The SVG artwork item: loading from files and text (picture files refused),
// the 40 mm initial size, identifiers, overrides and their reset on reload,
// picture fills, dashes, rounding, stretching, and what paint() draws.
#include "PictureData.h"
#include "TestSupport.h"

#include "CanvasSvgShape.h"
#include "TestCanvasPaper.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>

namespace {

const QString kSquare = QStringLiteral(
    "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"sq\"><rect width=\"100\" height=\"100\" fill=\"#00ff00\"/></svg>");

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QImage rendered(CanvasSvgShape& shape)
{
    shape.renderContent();
    return shape.contentImage();
}

bool isColour(QRgb pixel, const QColor& colour, int tolerance = 3)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance
           && qAbs(qBlue(pixel) - colour.blue()) <= tolerance && qAbs(qAlpha(pixel) - colour.alpha()) <= tolerance;
}

QString dataUri(const QImage& image)
{
    return testsupport::pngDataUrl(image);
}

}  // namespace

class TestCanvasSvgShape : public QObject {
    Q_OBJECT

private slots:
    void defaults()
    {
        CanvasSvgShape shape;
        QCOMPARE(shape.itemType(), QStringLiteral("CanvasSvgShape"));
        QCOMPARE(shape.minSize(), QSizeF(20, 20));
        QCOMPARE(shape.fillColor(), QColor(0, 120, 215));
        QCOMPARE(shape.borderColor(), QColor(Qt::black));
        QCOMPARE(shape.borderWidth(), 1.5);
        QCOMPARE(shape.dashSegment(), 6.0);
        QCOMPARE(shape.dashGap(), 4.0);
        QVERIFY(shape.isShapeSvg());
        QCOMPARE(shape.displayFillColor(), QColor(0, 120, 215));
    }

    void artworkIsSizedToFortyMillimetres()
    {
        CanvasPaper paper;
        CanvasSvgShape shape(&paper);
        QVERIFY(
            shape.loadSvgData(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 50\">"
                                             "<rect width=\"100\" height=\"50\"/></svg>")));
        QVERIFY(qAbs(shape.width() - 472.44094488) < 1e-6);
        QVERIFY(qAbs(shape.height() - 236.22047244) < 1e-6);
        QCOMPARE(shape.sourceRect(), QRectF(0, 0, 100, 50));
        // A visible stroke widens the source box by half its width.
        QVERIFY(
            shape.loadSvgData(QStringLiteral("<svg><rect width=\"100\" height=\"50\" stroke=\"red\" "
                                             "stroke-width=\"4\"/></svg>")));
        QCOMPARE(shape.sourceRect(), QRectF(-2, -2, 104, 54));
        // Without a paper: 300 dpi; on a paper with another scale, its own.
        CanvasSvgShape free;
        QVERIFY(free.loadSvgData(kSquare));
        QVERIFY(qAbs(free.width() - 472.44094488) < 1e-6);
        paper.setPxPerMm(10);
        CanvasSvgShape scaled(&paper);
        QVERIFY(scaled.loadSvgData(kSquare));
        QCOMPARE(scaled.width(), 400.0);
        QCOMPARE(scaled.height(), 400.0);
    }

    void loadingFromFiles()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "a.svg", kSquare.toUtf8());
        CanvasSvgShape shape;
        QVERIFY(shape.loadSvgFile(QStringLiteral("file://") + path));
        QCOMPARE(shape.svgPath(), path);
        QCOMPARE(shape.svgElementId(), QStringLiteral("sq"));
        QCOMPARE(shape.sourceElements().size(), 1);
        QVERIFY(shape.loadSvgFile(QStringLiteral("FILE://") + path));
        QCOMPARE(shape.svgPath(), path);
        QSignalSpy pathChanged(&shape, &CanvasSvgShape::svgPathChanged);
        const QString other =
            writeFile(dir, "b.svg", "<svg><rect id=\"r\" data-name=\"Box\" width=\"10\" height=\"20\"/></svg>");
        shape.setSvgPath(other);
        QCOMPARE(pathChanged.count(), 1);
        QCOMPARE(shape.svgElementId(), QStringLiteral("r"));
        QCOMPARE(shape.svgDataName(), QStringLiteral("Box"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[SVG\\] Cannot open file:"));
        QVERIFY(!shape.loadSvgFile(dir.filePath("missing.svg")));
    }

    void pictureFilesAreRefusedBeforeParsing_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("kind");
        QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n<svg><rect width='1' height='1'/></svg>", 45) << "PNG";
        QTest::newRow("jpeg") << QByteArray("\xFF\xD8\xFF<svg/>", 9) << "JPEG";
        QTest::newRow("bmp") << QByteArray("BM<svg><rect width='1' height='1'/></svg>") << "BMP";
        QTest::newRow("gif") << QByteArray("GIF89a<svg><rect width='1' height='1'/></svg>") << "GIF";
    }
    void pictureFilesAreRefusedBeforeParsing()
    {
        QFETCH(QByteArray, header);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = writeFile(dir, "picture.svg", header);
        CanvasSvgShape shape;
        QVERIFY(shape.loadSvgData(kSquare));
        const QSizeF size = shape.size();
        QTest::ignoreMessage(
            QtWarningMsg, qPrintable(QStringLiteral("[SVG] File is actually a %1 image, not SVG: %2").arg(kind, path)));
        QVERIFY(!shape.loadSvgFile(path));
        QCOMPARE(shape.size(), size);
        QCOMPARE(shape.svgElementId(), QStringLiteral("sq"));
    }

    void compressedSvgIsRefusedByTheParser()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "c.svgz", QByteArray("\x1F\x8B\x08\x00\x00\x00", 6));
        CanvasSvgShape shape;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("gzip compressed"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^\\[SVG\\] CanvasSvgShape: failed to parse SVG .*SVGZ"));
        QVERIFY(!shape.loadSvgFile(path));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^CanvasSvgShape: failed to parse SVG data"));
        QVERIFY(!shape.loadSvgData(QStringLiteral("<svg></svg>")));
        QVERIFY(shape.sourceElements().isEmpty());
    }

    void overridesResetWithNewArtwork()
    {
        CanvasSvgShape shape;
        QVERIFY(shape.loadSvgData(kSquare));
        QCOMPARE(shape.fillColor(), QColor(0, 255, 0));
        QCOMPARE(shape.displayFillColor(), QColor(0, 255, 0));
        QVERIFY(!shape.fillColorSet());
        shape.setFillColor(Qt::red);
        shape.setBorderColor(Qt::blue);
        shape.setBorderWidth(3);
        QVERIFY(shape.fillColorSet() && shape.borderColorSet() && shape.borderWidthSet());
        QCOMPARE(shape.displayFillColor(), QColor(Qt::red));
        QImage image = rendered(shape);
        QVERIFY(isColour(image.pixel(200, 200), Qt::red));
        QVERIFY(isColour(image.pixel(0, 200), Qt::blue));
        QVERIFY(shape.loadSvgData(QStringLiteral(
            "<svg><rect width=\"10\" height=\"10\" fill=\"#0000ff\" stroke=\"#ff00ff\" stroke-width=\"2\"/></svg>")));
        QVERIFY(!shape.fillColorSet() && !shape.borderColorSet() && !shape.borderWidthSet());
        QCOMPARE(shape.fillColor(), QColor(0, 0, 255));
        QCOMPARE(shape.borderColor(), QColor(255, 0, 255));
        QCOMPARE(shape.borderWidth(), 2.0);
        image = rendered(shape);
        QVERIFY(isColour(image.pixel(200, 200), QColor(0, 0, 255)));
    }

    void userWidthOfZeroDrawsNoOutline()
    {
        CanvasSvgShape shape;
        QVERIFY(shape.loadSvgData(QStringLiteral(
            "<svg><rect width=\"100\" height=\"100\" fill=\"#00ff00\" stroke=\"#000000\" stroke-width=\"4\"/></svg>")));
        QVERIFY(isColour(rendered(shape).pixel(2, 200), Qt::black, 30));
        shape.setBorderWidth(0);
        QVERIFY(!isColour(rendered(shape).pixel(2, 200), Qt::black, 30));
        shape.setBorderWidth(-2);
        QVERIFY(!isColour(rendered(shape).pixel(2, 200), Qt::black, 30));
    }

    void roundnessIsClamped()
    {
        CanvasSvgShape shape;
        QSignalSpy spy(&shape, &CanvasSvgShape::roundnessChanged);
        shape.setRoundness(150);
        QCOMPARE(shape.roundness(), 100);
        shape.setRoundness(-5);
        QCOMPARE(shape.roundness(), 0);
        shape.setRoundness(0);
        QCOMPARE(spy.count(), 2);
        // A rounded square leaves its corners empty.
        QVERIFY(shape.loadSvgData(kSquare));
        QVERIFY(isColour(rendered(shape).pixel(3, 3), QColor(0, 255, 0)));
        shape.setRoundness(100);
        QCOMPARE(qAlpha(rendered(shape).pixel(3, 3)), 0);
        QVERIFY(shape.outlinePath().elementCount() > 4);
    }

    void artworkStretchesWithTheItem()
    {
        CanvasSvgShape shape;
        QVERIFY(
            shape.loadSvgData(QStringLiteral("<svg><rect width=\"10\" height=\"10\" fill=\"#00ff00\"/>"
                                             "<rect x=\"5\" width=\"5\" height=\"5\" fill=\"#ff0000\"/></svg>")));
        shape.setSize(QSizeF(200, 100));
        const QTransform t = shape.svgTransform();
        QCOMPARE(t.m11(), 20.0);
        QCOMPARE(t.m22(), 10.0);
        const QImage image = rendered(shape);
        QVERIFY(isColour(image.pixel(150, 25), Qt::red));
        QVERIFY(isColour(image.pixel(50, 25), QColor(0, 255, 0)));
        QVERIFY(isColour(image.pixel(150, 75), QColor(0, 255, 0)));
        QCOMPARE(shape.outlinePath().boundingRect(), QRectF(0, 0, 200, 100));
    }

    void pathDataShowsAFilledOutlineWithoutStroke()
    {
        CanvasSvgShape shape;
        shape.setSize(QSizeF(100, 100));
        shape.setFillColor(QColor(200, 10, 10));
        shape.setPathData(QStringLiteral("M0 0 L10 0 L10 10 Z"));
        QCOMPARE(shape.size(), QSizeF(100, 100));
        QCOMPARE(shape.sourceRect(), QRectF(0, 0, 10, 10));
        const QImage image = rendered(shape);
        QVERIFY(isColour(image.pixel(90, 20), QColor(200, 10, 10)));
        QCOMPARE(qAlpha(image.pixel(10, 90)), 0);
        QVERIFY(isColour(image.pixel(99, 50), QColor(200, 10, 10)));  // No outline at the edge.
    }

    void onlyVectorArtworkTakesOverrides()
    {
        QImage picture(4, 4, QImage::Format_ARGB32);
        picture.fill(QColor(10, 20, 200));
        CanvasSvgShape shape;
        QVERIFY(shape.loadSvgData(
            QStringLiteral("<svg><image width=\"10\" height=\"10\" href=\"%1\"/></svg>").arg(dataUri(picture))));
        QVERIFY(!shape.isShapeSvg());
        const QImage before = rendered(shape);
        QVERIFY(isColour(before.pixel(100, 100), QColor(10, 20, 200)));
        shape.setFillColor(Qt::red);
        shape.setBorderColor(Qt::green);
        shape.setBorderWidth(9);
        shape.setDashed(true);
        shape.setUseImageFill(true);
        shape.setFillImageData(picture.mirrored());
        QCOMPARE(rendered(shape), before);
    }

    void pictureFillIsClippedToTheOutline()
    {
        QImage picture(10, 10, QImage::Format_ARGB32);
        picture.fill(QColor(250, 200, 0));
        CanvasSvgShape shape;
        shape.setSize(QSizeF(100, 100));
        shape.setPathData(QStringLiteral("M0 0 L10 0 L10 10 Z"));
        shape.setFillImageData(picture);
        shape.setUseImageFill(true);
        const QImage image = rendered(shape);
        QVERIFY(isColour(image.pixel(90, 20), QColor(250, 200, 0)));
        QCOMPARE(qAlpha(image.pixel(10, 90)), 0);
        // A pattern fill makes the artwork no pure vector: no picture fill.
        QVERIFY(shape.loadSvgData(QStringLiteral("<svg><defs><pattern id=\"p\"><image width=\"4\" height=\"4\" "
                                                 "href=\"%1\"/></pattern></defs><rect width=\"10\" height=\"10\" "
                                                 "fill=\"url(#p)\"/><rect x=\"20\" width=\"10\" height=\"10\" "
                                                 "fill=\"#ff0000\"/></svg>")
                                      .arg(dataUri(QImage(4, 4, QImage::Format_ARGB32)))));
        QVERIFY(!shape.isShapeSvg());
        QVERIFY(isColour(rendered(shape).pixel(int(shape.width()) - 5, 5), Qt::red));
    }

    void missingFillPictureClearsTheUrl()
    {
        QTemporaryDir dir;
        CanvasSvgShape shape;
        QSignalSpy spy(&shape, &CanvasSvgShape::fillImageChanged);
        shape.setFillImage(QUrl::fromLocalFile(dir.filePath("none.png")));
        QVERIFY(shape.fillImage().isEmpty());
        QVERIFY(shape.fillImageData().isNull());
        QCOMPARE(spy.count(), 1);
        QImage picture(3, 3, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        const QString path = dir.filePath("fill.png");
        QVERIFY(picture.save(path));
        shape.setFillImage(QUrl::fromLocalFile(path));
        QCOMPARE(shape.fillImage(), QUrl::fromLocalFile(path));
        QCOMPARE(shape.fillImageData().size(), QSize(3, 3));
        QCOMPARE(spy.count(), 2);
    }

    void dashedOutline()
    {
        CanvasSvgShape shape;
        QVERIFY(shape.loadSvgData(kSquare));
        shape.setSize(QSizeF(200, 200));
        shape.setFillColor(Qt::white);
        shape.setBorderColor(Qt::blue);
        shape.setBorderWidth(4);
        auto edgeGaps = [&] {
            const QImage image = rendered(shape);
            int gaps = 0;
            for (int y = 20; y < 180; ++y)
                gaps += !isColour(image.pixel(0, y), Qt::blue, 60);
            return gaps;
        };
        QCOMPARE(edgeGaps(), 0);
        QSignalSpy spy(&shape, &CanvasSvgShape::dashChanged);
        shape.setDashed(true);
        QVERIFY(edgeGaps() > 20);
        shape.setDashSegment(6);  // The current value: no change.
        shape.setDashGap(5);
        QCOMPARE(spy.count(), 2);
    }

    void restoredElementsKeepTheItemSize()
    {
        CanvasSvgShape source;
        QVERIFY(source.loadSvgData(kSquare));
        CanvasSvgShape copy;
        copy.setSize(QSizeF(50, 60));
        copy.setSourceElements(source.sourceElements());
        QCOMPARE(copy.size(), QSizeF(50, 60));
        QCOMPARE(copy.sourceRect(), QRectF(0, 0, 100, 100));
        QCOMPARE(copy.fillColor(), QColor(0, 255, 0));
        QVERIFY(isColour(rendered(copy).pixel(25, 30), QColor(0, 255, 0)));
        CanvasSvgShape empty;
        empty.setSize(QSizeF(10, 10));
        QCOMPARE(qAlpha(rendered(empty).pixel(5, 5)), 0);
    }

    void resizeOutsideADragRendersAgain()
    {
        CanvasSvgShape shape;
        QVERIFY(shape.loadSvgData(kSquare));
        rendered(shape);
        shape.setWidth(300);
        QVERIFY(shape.isContentDirty());
        QCOMPARE(shape.outlinePath().boundingRect().width(), 300.0);
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasSvgShape)
#include "tst_canvas_svg_shape.moc"
