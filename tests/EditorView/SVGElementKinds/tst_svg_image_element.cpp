// The image element: attributes, decoding with its size caps, source-text
// helpers, outline from "d", pattern-tile fitting and its file rule,
// clipping, hit test and resizing.

#include "TestSupport.h"
#include "kinds_fixtures.h"

#include "SVGElementImage/SVGElementImage.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <memory>

using namespace kinds;

namespace {

quint32 crc32Of(const char* data, int size)
{
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 0; i < size; ++i) {
        crc ^= static_cast<uchar>(data[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header claims the given size (the pixel data stays tiny).
QByteArray pngClaiming(quint32 w, quint32 h)
{
    QByteArray png = QByteArray::fromBase64(pngBase64(2, 2));
    // IHDR data starts at byte 16: width, height (big-endian), then 5 bytes.
    qToBigEndian(w, reinterpret_cast<uchar*>(png.data() + 16));
    qToBigEndian(h, reinterpret_cast<uchar*>(png.data() + 20));
    const quint32 crc = crc32Of(png.constData() + 12, 17);  // chunk type + data
    qToBigEndian(crc, reinterpret_cast<uchar*>(png.data() + 29));
    return png;
}

// A gzip stream of the bytes in one stored block (an SVGZ file of an SVG).
QByteArray gzipStored(const QByteArray& bytes)
{
    QByteArray out("\x1f\x8b\x08\0\0\0\0\0\0\x03\x01", 11);
    const quint16 length = quint16(bytes.size());
    for (quint16 v : {length, quint16(~length)})
        out += char(v & 0xFF) + QByteArray(1, char(v >> 8));
    out += bytes;
    for (quint32 v : {crc32Of(bytes.constData(), bytes.size()), quint32(bytes.size())})
        for (int i = 0; i < 4; ++i)
            out += char((v >> (8 * i)) & 0xFF);
    return out;
}

}  // namespace

class TestSvgImageElement : public QObject {
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;

    std::unique_ptr<CSVGElementImage> image(std::initializer_list<Attr> attrs)
    {
        return std::unique_ptr<CSVGElementImage>(make<CSVGElementImage>(*doc, L"image", attrs));
    }

private slots:
    void init() { doc.reset(new CSVGDocument); }
    void cleanup() { doc.reset(); }

    void decodeCaps_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("wide") << QSize(3000, 1500) << QSize(2000, 1000);
        QTest::newRow("tall") << QSize(1500, 3000) << QSize(1000, 2000);
        QTest::newRow("truncated") << QSize(3001, 3000) << QSize(2000, 1999);
        QTest::newRow("just over") << QSize(2001, 2001) << QSize(2000, 2000);
        QTest::newRow("at the cap") << QSize(2000, 2000) << QSize(2000, 2000);
        QTest::newRow("small") << QSize(30, 20) << QSize(30, 20);
    }
    void decodeCaps()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, decoded);
        const QImage img = CSVGElementImage::LoadFromBase64(wide(pngBase64(source.width(), source.height())));
        QCOMPARE(img.size(), decoded);
    }

    // A picture over the cap is read at the capped size in its own format,
    // looking as the whole picture scaled smoothly (8-bit RGB and RGBA PNGs
    // are decoded straight to the capped size).
    void cappedDecodeKeepsFormatAndLook_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("opaque, by 1.2") << QSize(2400, 1600) << false << QSize(2000, 1333);
        QTest::newRow("transparent ground, by 1.2") << QSize(2400, 1600) << true << QSize(2000, 1333);
        QTest::newRow("opaque, halved") << QSize(4000, 3000) << false << QSize(2000, 1500);
        QTest::newRow("transparent ground, halved") << QSize(4000, 3000) << true << QSize(2000, 1500);
        QTest::newRow("transparent ground, uneven") << QSize(4001, 4000) << true << QSize(2000, 1999);
    }
    void cappedDecodeKeepsFormatAndLook()
    {
        QFETCH(QSize, source);
        QFETCH(bool, alpha);
        QFETCH(QSize, decoded);
        QImage picture(source, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        picture.fill(alpha ? Qt::transparent : Qt::white);
        {
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x30, 0x60, 0xC0));
            p.drawEllipse(
                QRectF(source.width() * 0.1, source.height() * 0.2, source.width() * 0.6, source.height() * 0.5));
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        const QImage read = CSVGElementImage::LoadFromBase64(wide(bytes.toBase64()));
        QCOMPARE(read.size(), decoded);
        QCOMPARE(read.format(), picture.format());
        // Compared as drawn (premultiplied): the colour of a pixel hardly
        // opaque means little.
        const QImage shown = read.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage expected = picture.scaled(decoded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Off by less than a level on the average: the outline traced from it
        // is that of the picture.
        qint64 off = 0;
        for (int y = 0; y < decoded.height(); ++y) {
            const QRgb* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
            const QRgb* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
            for (int x = 0; x < decoded.width(); ++x)
                off += std::abs(qAlpha(a[x]) - qAlpha(b[x])) + std::abs(qBlue(a[x]) - qBlue(b[x]))
                       + std::abs(qGreen(a[x]) - qGreen(b[x])) + std::abs(qRed(a[x]) - qRed(b[x]));
        }
        const double mean = double(off) / (4.0 * decoded.width() * decoded.height());
        QVERIFY2(mean < 1.0, qPrintable(QString::number(mean)));
    }

    void sourceForms()
    {
        const QByteArray data = pngBase64(12, 7, Qt::blue);
        const QImage bare = CSVGElementImage::LoadFromBase64(wide(data));
        auto e = image({{L"xlink:href", (L"data:image/png;base64," + wide(data)).c_str()}});
        e->resetPath();
        QCOMPARE(e->getImage().size(), QSize(12, 7));
        QCOMPARE(e->getImage().convertToFormat(QImage::Format_ARGB32), bare.convertToFormat(QImage::Format_ARGB32));

        // Entities breaking the text are ignored; junk decodes to nothing.
        QString broken = QString::fromLatin1(data);
        broken.insert(10, "&#10;");
        broken.insert(30, "&#10;");
        QCOMPARE(CSVGElementImage::LoadFromBase64(broken.toStdWString()).size(), QSize(12, 7));
        QVERIFY(CSVGElementImage::LoadFromBase64(L"bm90IGEgcGljdHVyZQ==").isNull());
        QVERIFY(CSVGElementImage::LoadFromBase64(L"").isNull());
    }

    // Source texts as files and editors break them decode as the clean
    // text: breaks, spaces and characters that are no base64 digit
    // (outside Latin-1 too, whose low byte may look like one) are skipped.
    void brokenSourceTextsDecodeAlike_data()
    {
        QTest::addColumn<QString>("gap");
        QTest::addColumn<int>("every");
        QTest::newRow("line feeds") << QStringLiteral("\n") << 76;
        QTest::newRow("CR LF") << QStringLiteral("\r\n") << 64;
        QTest::newRow("entities") << QStringLiteral("&#10;") << 40;
        QTest::newRow("spaces and tabs") << QStringLiteral(" \t ") << 7;
        QTest::newRow("outside Latin-1") << QString(QChar(0x0141)) + QChar(0x2B2F) << 33;
        QTest::newRow("Latin-1 letters") << QStringLiteral("\u00e9\u00c1") << 19;
    }
    void brokenSourceTextsDecodeAlike()
    {
        QFETCH(QString, gap);
        QFETCH(int, every);
        QImage picture(70, 45, QImage::Format_ARGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgba(x * 3, y * 5, (x * y) % 256, 40 + (x + y) % 200));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        const QString clean = QString::fromLatin1(bytes.toBase64());
        QString broken;
        for (int at = 0; at < clean.size(); at += every)
            broken += clean.mid(at, every) + gap;
        const QImage read = CSVGElementImage::LoadFromBase64(broken.toStdWString());
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), picture);
        QCOMPARE(read, CSVGElementImage::LoadFromBase64(clean.toStdWString()));
    }

    void oversizedPicturesAreRefused()
    {
        // 20000 x 20000 declared: refused from the header, before reading.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Image refused"));
        const QImage refused = CSVGElementImage::LoadFromBase64(wide(pngClaiming(20000, 20000).toBase64()));
        QVERIFY(refused.isNull());
    }

    // Embedded bytes no raster reader reads (a drawing), or whose decoder
    // would allocate past the cap (the PNG inside an icon at its own size,
    // the icon's directory saying 16 x 16), are refused before any reader
    // runs.
    void drawingsAndIconsAreRefusedBeforeDecoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray svg(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
            "<rect width=\"10\" height=\"10\"/></svg>");
        QTest::newRow("SVG") << svg;
        QTest::newRow("SVGZ") << gzipStored(svg);
        const QByteArray png = pngClaiming(20000, 20000);
        QByteArray icon("\0\0\1\0\1\0\x10\x10\0\0\1\0\x20\0", 14);
        for (quint32 v : {quint32(png.size()), 22u})
            for (int i = 0; i < 4; ++i)
                icon += char((v >> (8 * i)) & 0xFF);
        QTest::newRow("ICO holding a PNG") << icon + png;
    }
    void drawingsAndIconsAreRefusedBeforeDecoding()
    {
        QFETCH(QByteArray, bytes);
        const std::wstring base64 = wide(bytes.toBase64());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Image refused before decoding"));
        QVERIFY(CSVGElementImage::LoadFromBase64(base64).isNull());
        QCOMPARE(CSVGElementImage::decodedSize(L"data:image/png;base64," + base64), QSize());
    }

    void embeddedDataHelpers_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("embedded");
        QTest::addColumn<QString>("firstPart");
        QTest::addColumn<QString>("lastPart");
        QTest::newRow("data url") << "data:image/png;base64,AAA" << true << "AAA"
                                  << "AAA";
        QTest::newRow("capitals") << "DATA:IMAGE/PNG;base64,AAA" << false << ""
                                  << "AAA";
        QTest::newRow("anywhere") << "xx data:image/png;base64,AAA" << true << "AAA"
                                  << "AAA";
        QTest::newRow("metafile") << "data:metafile;base64,BB" << true << "BB"
                                  << "BB";
        QTest::newRow("no marker") << "data:image/png,AAA" << true << ""
                                   << "data:image/png,AAA";
        QTest::newRow("two markers") << "data:image/png;base64,AA base64,BB" << true << "AA base64,BB"
                                     << "BB";
        QTest::newRow("bare") << "AAAA" << false << ""
                              << "AAAA";
    }
    void embeddedDataHelpers()
    {
        QFETCH(QString, source);
        QFETCH(bool, embedded);
        QFETCH(QString, firstPart);
        QFETCH(QString, lastPart);
        auto e = image({});
        e->setAttribute(L"href", source.toStdWString(), false);
        QCOMPARE(e->IsEmbedImage(), embedded);
        QCOMPARE(qs(e->GetEmbedImageData()), firstPart);
        QCOMPARE(qs(CSVGElementImage::GetEmbedImageDataBySrcImage(source.toStdWString())), lastPart);
        QCOMPARE(qs(e->getImageData()), source);
    }

    void attributesAndBox()
    {
        auto e = image({{L"x", L"1"}, {L"y", L"2"}, {L"width", L"30"}, {L"height", L"40"}});
        e->calBBox();
        QCOMPARE(e->getBBox(), CSVGRectF(1, 2, 30, 40));
        QCOMPARE(qs(e->getAttribute(L"width")), QString("30"));
        const auto names = e->getAttrNames();
        QVERIFY(names.count(L"x") && names.count(L"height") && !names.count(L"d") && !names.count(L"href"));
        e->setAttribute(L"opacity", L"0.5", true);  // a style attribute
        QCOMPARE(qs(e->getUseStyle(L"opacity")), QString("0.5"));
    }

    void outlineAndDecodingFollowD()
    {
        const std::wstring data = wide(pngBase64(8, 8));
        auto e = image({{L"href", data.c_str()}, {L"d", L"M0 0 L8 0&#xA; L8 8&#x9; Z"}});
        QVERIFY(!e->layerQueried());
        QCOMPARE(int(e->outlineSegments().size()), 4);
        QVERIFY(e->getImage().isNull());  // decoded lazily
        QCOMPARE(e->GetPainterPath().boundingRect(), QRectF(0, 0, 8, 8));
        QVERIFY(!e->getImage().isNull());
        QVERIFY(e->layerQueried());  // tracing started once

        // "d" while the flag is clear: stored, outline kept.
        e->setPathHasChanged(false);
        e->setAttribute(L"d", L"M0 0 L1 1", false);
        QCOMPARE(int(e->outlineSegments().size()), 4);
        QCOMPARE(qs(e->getAttribute(L"d")), QString("M0 0 L1 1"));
        // With the flag set a new outline drops the picture; it comes back
        // from the source text on the next painter-path request.
        e->setPathHasChanged(true);
        e->setAttribute(L"d", L"M0 0 L4 0 L4 4 Z", true);
        QVERIFY(e->getImage().isNull());
        QCOMPARE(e->GetPainterPath().boundingRect(), QRectF(0, 0, 4, 4));
        QCOMPARE(e->getImage().size(), QSize(8, 8));
    }

    void copiesDecodeTheSamePicture()
    {
        auto e = image({{L"width", L"30"},
                        {L"height", L"20"},
                        {L"href", wide(pngBase64(6, 4)).c_str()},
                        {L"d", L"M0 0 L6 0 L6 4 Z"}});
        std::unique_ptr<CSVGElement> copy(e->cloneNode(false));
        auto* c = dynamic_cast<CSVGElementImage*>(copy.get());
        QVERIFY(c);
        QCOMPARE(c->width(), 30.0f);
        QCOMPARE(c->GetPainterPath().boundingRect(), QRectF(0, 0, 6, 4));
        QCOMPARE(c->getImage().size(), QSize(6, 4));
    }

    void replacedSourceShowsTheNewPicture()
    {
        auto e = image({{L"xlink:href", wide(pngBase64(8, 8)).c_str()}});
        e->resetPath();
        QCOMPARE(e->getImage().size(), QSize(8, 8));
        e->setAttribute(L"xlink:href", e->getImageData(), true);  // same text: kept
        QCOMPARE(e->getImage().size(), QSize(8, 8));
        e->setAttribute(L"xlink:href", wide(pngBase64(5, 3)), true);
        e->resetPath();
        QCOMPARE(e->getImage().size(), QSize(5, 3));
    }

    void clipWritesBareBase64()
    {
        auto e = image({{L"href", (L"data:image/png;base64," + wide(pngBase64(20, 20, Qt::red))).c_str()}});
        e->resetPath();
        QPainterPath clip;
        clip.addRect(0, 0, 10, 20);
        e->setClipPath(clip);
        const QImage clipped = e->getImage();
        QCOMPARE(clipped.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(clipped.pixelColor(15, 5).alpha(), 0);
        const QString source = qs(e->getImageData());
        QVERIFY(!source.startsWith("data:"));
        QCOMPARE(qs(e->getAttribute(L"href")), source);
        // The clipped picture stays decoded and matches its new source text.
        const QImage reread = CSVGElementImage::LoadFromBase64(e->getImageData());
        QCOMPARE(reread.pixelColor(15, 5).alpha(), 0);
        QCOMPARE(e->getImage().pixelColor(15, 5).alpha(), 0);
    }

    void hitIgnoresTransparency()
    {
        auto e = image({{L"id", L"pic"}});
        e->setRect(QRectF(0, 0, 100, 20));
        e->setCenter(QPointF(50, 10));
        std::wstring first = L"kept", second;
        QVERIFY(e->IsPtInShape(90, 15, first, second));  // no picture at all: the rectangle counts
        QCOMPARE(qs(second), QString("pic"));
        QCOMPARE(qs(first), QString("kept"));
        e->setRotate(90);  // now x 40..60, y -40..60
        second.clear();
        QVERIFY(!e->IsPtInShape(90, 15, first, second));
        QVERIFY(e->IsPtInShape(55, 50, first, second));
    }

    void sizeTo_data()
    {
        QTest::addColumn<int>("handle");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QRectF>("box");
        const int L = SVGHandle::MiddleLeft, B = SVGHandle::BottomMiddle;
        QTest::newRow("left past right") << L << QPoint(100008, 5) << QRectF(105, 0, 5, 50);
        QTest::newRow("left inward") << L << QPoint(20, 5) << QRectF(20, 0, 90, 50);
        QTest::newRow("bottom above top") << B << QPoint(5, -40) << QRectF(10, 0, 100, 5);
        QTest::newRow("top left") << int(SVGHandle::TopLeft) << QPoint(0, -10) << QRectF(0, -10, 110, 60);
        QTest::newRow("top past bottom") << int(SVGHandle::TopMiddle) << QPoint(0, 80) << QRectF(10, 45, 100, 5);
        QTest::newRow("bottom right") << int(SVGHandle::BottomRight) << QPoint(50, 30) << QRectF(10, 0, 40, 30);
        QTest::newRow("top right") << int(SVGHandle::TopRight) << QPoint(60, 10) << QRectF(10, 10, 50, 40);
        QTest::newRow("bottom left") << int(SVGHandle::BottomLeft) << QPoint(0, 70) << QRectF(0, 0, 110, 70);
        QTest::newRow("right") << int(SVGHandle::MiddleRight) << QPoint(200, 0) << QRectF(10, 0, 190, 50);
        QTest::newRow("not a handle") << int(SVGHandle::Rotate) << QPoint(0, 0) << QRectF(10, 0, 100, 50);
    }
    void sizeTo()
    {
        QFETCH(int, handle);
        QFETCH(QPoint, point);
        QFETCH(QRectF, box);
        auto e = image({{L"x", L"10"}, {L"y", L"0"}, {L"width", L"100"}, {L"height", L"50"}});
        e->setPathHasChanged(false);
        e->SizeTo(handle, point.x(), point.y(), CSVGMatrix());
        QCOMPARE(QRectF(e->x(), e->y(), e->width(), e->height()), box);
        QVERIFY(!e->getPathHasChanged());
        QCOMPARE(e->getFloatAttribute(L"width"), static_cast<float>(box.width()));
    }

    void patternTileFit()
    {
        // A picture already of the tile's size is left as it is.
        const std::wstring square = L"data:image/png;base64," + wide(pngBase64(10, 10, Qt::red));
        auto same = image({{L"width", L"10"}, {L"height", L"10"}, {L"href", square.c_str()}});
        same->setPathHasChanged(true);
        same->resetpatternPath(10, 10);
        QCOMPARE(same->getImage().size(), QSize(10, 10));
        QVERIFY(!same->getPathHasChanged());

        // A wide picture in a square tile: scaled to the width and offset
        // vertically by half of (element height - scaled height).
        const std::wstring wideData = L"data:image/png;base64," + wide(pngBase64(40, 10, Qt::red));
        auto w = image({{L"width", L"20"}, {L"height", L"20"}, {L"href", wideData.c_str()}});
        w->setPathHasChanged(true);
        w->resetpatternPath(20, 20);
        const QImage tile = w->getImage();
        QCOMPARE(tile.size(), QSize(20, 20));
        QCOMPARE(tile.pixelColor(10, 2).alpha(), 0);
        QCOMPARE(tile.pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(tile.pixelColor(10, 17).alpha(), 0);
    }

    void patternFilesStayInTheLocalFolder()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QDir(root.path()).mkdir("doc");
        QImage red(4, 4, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(root.path() + "/doc/tile.png"));
        QVERIFY(red.save(root.path() + "/private.png"));
        doc->setLocalFolder((root.path() + "/doc/").toStdWString());

        auto fit = [&](const QString& source) {
            auto e = image({{L"width", L"8"}, {L"height", L"8"}});
            e->setAttribute(L"href", source.toStdWString(), false);
            e->setPathHasChanged(true);
            e->resetpatternPath(8, 8);
            return e->getImage();
        };
        QCOMPARE(fit("tile.png").size(), QSize(8, 8));                     // relative, inside
        QCOMPARE(fit(root.path() + "/doc/tile.png").size(), QSize(8, 8));  // absolute, inside
        QVERIFY(fit("../private.png").isNull());                           // escapes the folder
        QVERIFY(fit(root.path() + "/private.png").isNull());               // absolute, outside
        QVERIFY(fit(QString::fromLatin1(pngBase64(4, 4))).isNull());       // bare Base64 is no file
        doc->setLocalFolder(L"");
        QVERIFY(fit("tile.png").isNull());  // no folder: nothing is resolved
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgImageElement)
#include "tst_svg_image_element.moc"
