// SVG documents into shape and picture records: files refused by their
// signature, the tag table, group transforms, shapes, view boxes, embedded
// pictures, patterns, reuse of defs pictures, faulty XML and the limits on
// outside input.
#include "TestSupport.h"

#include "SvgFileParser.h"
#include "imgloader.h"

#include <QBuffer>
#include <QTemporaryDir>

namespace {

QString svg(const QString& body, const QString& rootAttributes = QString())
{
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" "
               "xmlns:xlink=\"http://www.w3.org/1999/xlink\" %1>%2</svg>")
        .arg(rootAttributes, body);
}

QString dataUri(const QSize& size, const char* format, const QColor& colour = Qt::red)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    const QString type = qstrcmp(format, "png") == 0 ? QStringLiteral("png") : QStringLiteral("jpeg");
    return QStringLiteral("data:image/%1;base64,").arg(type) + QString::fromLatin1(bytes.toBase64());
}

QPointF firstPoint(const SvgElement& e)
{
    const QPainterPath::Element p = e.path.elementAt(0);
    return QPointF(p.x, p.y);
}

bool near(QPointF a, QPointF b)
{
    return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9;
}

bool nearRect(const QRectF& a, const QRectF& b)
{
    return near(a.topLeft(), b.topLeft()) && near(a.bottomRight(), b.bottomRight());
}

}  // namespace

class TestSvgFileParser : public QObject {
    Q_OBJECT

private slots:
    void filesRefusedByTheirSignature_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("error");
        QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n<svg/>", 14) << "File is PNG image, not SVG:"
                             << "File is a PNG image, not SVG";
        QTest::newRow("jpeg") << QByteArray("\xFF\xD8\xFF\xE0<svg/>", 10) << "File is JPEG image, not SVG:"
                              << "File is a JPEG image, not SVG";
        QTest::newRow("gzip") << QByteArray("\x1F\x8B\x08\x00<svg/>", 10)
                              << "File is gzip compressed (SVGZ), not supported:"
                              << "SVGZ (compressed SVG) is not supported. Please save as uncompressed .svg";
    }
    void filesRefusedByTheirSignature()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, warning);
        QFETCH(QString, error);
        QTemporaryDir dir;
        const QString path = dir.filePath("shape.svg");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape("[SVG-Parser] " + warning)));
        const SvgFileParser::ParseResult result = SvgFileParser::parseFile(path);
        QVERIFY(!result.ok);
        QVERIFY(result.elements.isEmpty());
        QCOMPARE(result.error, error);
    }

    void fileTextEndsAtTheFirstZeroByte()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.svg");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(svg("<rect width=\"4\" height=\"4\"/>").toUtf8());
        file.write(QByteArray("\0<<<not xml", 11));
        file.close();
        const SvgFileParser::ParseResult result = SvgFileParser::parseFile(path);
        QVERIFY(result.ok);
        QVERIFY(result.error.isEmpty());
        QCOMPARE(result.elements.size(), 1);
        // Too short for a signature: parsed as text.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("\x89PN");
        file.close();
        QVERIFY(!SvgFileParser::parseFile(path).error.startsWith("File is"));
    }

    void missingFile()
    {
        const SvgFileParser::ParseResult result = SvgFileParser::parseFile("/nonexistent/x.svg");
        QVERIFY(!result.ok);
        QVERIFY2(result.error.startsWith("Cannot open file: /nonexistent/x.svg ("), qPrintable(result.error));
    }

    void shapesInsideDefsAreNotImported()
    {
        const SvgFileParser::ParseResult result = SvgFileParser::parseData(
            svg("<defs><path id=\"hidden\" d=\"M0 0 L1 1\"/></defs><path id=\"shown\" d=\"M0 0 L1 1\"/>"));
        QCOMPARE(result.elements.size(), 1);
        QCOMPARE(result.elements[0].id, QStringLiteral("shown"));
    }

    void groupTransforms_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QPointF>("first");
        QTest::newRow("translate, own transform ignored")
            << "<g transform=\"translate(10,20)\"><rect width=\"5\" height=\"5\" transform=\"translate(100,0)\"/></g>"
            << QPointF(10, 20);
        QTest::newRow("outer translate around inner scale")
            << "<g transform=\"translate(10,0)\"><g transform=\"scale(2)\"><path d=\"M1 1 L2 2\"/></g></g>"
            << QPointF(12, 2);
        QTest::newRow("rotate about a point")
            << "<g transform=\"rotate(90 5 5)\"><path d=\"M5 0 L6 0\"/></g>" << QPointF(10, 5);
        QTest::newRow("rotate about the origin")
            << "<g transform=\"rotate(90)\"><path d=\"M5 0\"/></g>" << QPointF(0, 5);
        QTest::newRow("only the first kind found: translate before rotate")
            << "<g transform=\"translate(10 20) rotate(45)\"><path d=\"M1 0\"/></g>" << QPointF(11, 20);
        QTest::newRow("rotate written first still only translates")
            << "<g transform=\"rotate(45) translate(10)\"><path d=\"M1 0\"/></g>" << QPointF(11, 0);
        QTest::newRow("matrix") << "<g transform=\"matrix(1 0 0 1 3 4)\"><path d=\"M1 1\"/></g>" << QPointF(4, 5);
        QTest::newRow("short matrix is the identity")
            << "<g transform=\"matrix(2 0 0)\"><path d=\"M1 1\"/></g>" << QPointF(1, 1);
        QTest::newRow("scale with one argument") << "<g transform=\"scale(3)\"><path d=\"M1 2\"/></g>" << QPointF(3, 6);
        QTest::newRow("skew alone is the identity")
            << "<g transform=\"skewX(30)\"><path d=\"M1 2\"/></g>" << QPointF(1, 2);
        QTest::newRow("spaces inside the parentheses")
            << "<g transform=\"translate( 10, 20 )\"><path d=\"M0 0\"/></g>" << QPointF(10, 20);
        QTest::newRow("closed group stops applying")
            << "<g transform=\"translate(50,50)\"><path d=\"M0 0\"/></g><path d=\"M1 1\"/>" << QPointF(1, 1);
    }
    void groupTransforms()
    {
        QFETCH(QString, body);
        QFETCH(QPointF, first);
        const SvgFileParser::ParseResult result = SvgFileParser::parseData(svg(body));
        QVERIFY(!result.elements.isEmpty());
        const QPointF got = firstPoint(result.elements.last());
        QVERIFY2(near(got, first), qPrintable(QStringLiteral("%1 %2").arg(got.x()).arg(got.y())));
    }

    void translatedRectangle()
    {
        const SvgFileParser::ParseResult result =
            SvgFileParser::parseData(svg("<g transform=\"translate(10,20)\"><rect width=\"5\" height=\"5\"/></g>"));
        QCOMPARE(result.elements.size(), 1);
        QVERIFY(nearRect(result.elements[0].path.boundingRect(), QRectF(10, 20, 5, 5)));
    }

    void shapes()
    {
        const SvgFileParser::ParseResult result =
            SvgFileParser::parseData(svg("<rect id=\"r1\" x=\"1\" y=\"2\" width=\"20\" height=\"10\" rx=\"3\"/>"
                                         "<rect id=\"r2\" x=\"1\" y=\"2\" width=\"20\" height=\"10\" ry=\"3\"/>"
                                         "<rect id=\"r3\" width=\"20\" height=\"10\" rx=\"30\" ry=\"30\"/>"
                                         "<circle cx=\"10\" cy=\"10\" r=\"5\"/>"
                                         "<ellipse cx=\"10\" cy=\"10\" rx=\"6\" ry=\"2\"/>"
                                         "<line x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\"/>"
                                         "<polyline points=\"1,1 2,2 3\"/>"
                                         "<polygon points=\"0,0 4,0 4,4\"/>"
                                         "<polyline points=\"7\"/>"
                                         "<rect width=\"10mm\" height=\"5\"/>"));
        QCOMPARE(result.elements.size(), 10);
        QPainterPath rounded;
        rounded.addRoundedRect(QRectF(1, 2, 20, 10), 3, 3, Qt::AbsoluteSize);
        QCOMPARE(result.elements[0].path, rounded);
        QCOMPARE(result.elements[1].path, rounded);
        QPainterPath capped;
        capped.addRoundedRect(QRectF(0, 0, 20, 10), 10, 5, Qt::AbsoluteSize);
        QCOMPARE(result.elements[2].path, capped);
        QPainterPath circle;
        circle.addEllipse(QRectF(5, 5, 10, 10));
        QCOMPARE(result.elements[3].path, circle);
        QPainterPath ellipse;
        ellipse.addEllipse(QRectF(4, 8, 12, 4));
        QCOMPARE(result.elements[4].path, ellipse);
        QPainterPath line;
        line.moveTo(1, 2);
        line.lineTo(3, 4);
        QCOMPARE(result.elements[5].path, line);
        QPainterPath polyline;
        polyline.moveTo(1, 1);
        polyline.lineTo(2, 2);
        QCOMPARE(result.elements[6].path, polyline);
        QPainterPath polygon;
        polygon.moveTo(0, 0);
        polygon.lineTo(4, 0);
        polygon.lineTo(4, 4);
        polygon.closeSubpath();
        QCOMPARE(result.elements[7].path, polygon);
        // Kept, even with an empty outline; "10mm" reads as 0.
        QVERIFY(result.elements[8].path.isEmpty());
        QCOMPARE(result.elements[9].path.boundingRect().width(), 0.0);
        QCOMPARE(result.elements[0].id, QStringLiteral("r1"));
    }

    void viewBoxes_data()
    {
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<QRectF>("viewBox");
        QTest::newRow("view box wins") << "viewBox=\"0 0 100 50\" width=\"300\" height=\"30\"" << QRectF(0, 0, 100, 50);
        QTest::newRow("commas") << "viewBox=\"5,5,10,20\"" << QRectF(5, 5, 10, 20);
        QTest::newRow("size without view box") << "width=\"200\" height=\"100\"" << QRectF(0, 0, 200, 100);
        QTest::newRow("size with units") << "width=\"200mm\" height=\"100mm\"" << QRectF();
        QTest::newRow("three numbers") << "viewBox=\"0 0 100\" width=\"7\" height=\"8\"" << QRectF(0, 0, 7, 8);
        QTest::newRow("nothing") << "" << QRectF();
    }
    void viewBoxes()
    {
        QFETCH(QString, attributes);
        QFETCH(QRectF, viewBox);
        QCOMPARE(SvgFileParser::parseData(svg("<path d=\"M0 0\"/>", attributes)).viewBox, viewBox);
    }

    void identifiers()
    {
        const SvgFileParser::ParseResult result = SvgFileParser::parseData(
            svg("<path d=\"M0 0\" id=\"p\" data-name=\"leaf\"/>", "id=\"root\" data-name=\"Flower\""));
        QCOMPARE(result.svgId, QStringLiteral("root"));
        QCOMPARE(result.svgDataName, QStringLiteral("Flower"));
        QCOMPARE(result.elements[0].dataName, QStringLiteral("leaf"));
    }

    void embeddedPictures()
    {
        const QString png = dataUri(QSize(8, 4), "png");
        const SvgFileParser::ParseResult result = SvgFileParser::parseData(
            svg(QStringLiteral("<g transform=\"translate(10,0)\"><image x=\"1\" y=\"2\" width=\"16\" height=\"8\" "
                               "xlink:href=\"%1\"/></g>"
                               "<image href=\"%2\"/>"
                               "<image href=\"picture.png\" width=\"3\" height=\"3\"/>")
                    .arg(png, dataUri(QSize(5, 6), "jpg"))));
        QCOMPARE(result.elements.size(), 2);
        const SvgElement& placed = result.elements[0];
        QVERIFY(placed.isImage);
        QCOMPARE(placed.image.size(), QSize(8, 4));
        QCOMPARE(placed.imageRect, QRectF(11, 2, 16, 8));
        QCOMPARE(placed.path.boundingRect(), QRectF(11, 2, 16, 8));
        QVERIFY(!placed.fill.isValid());
        QVERIFY(!placed.stroke.isValid());
        // Without a size the picture's own.
        QCOMPARE(result.elements[1].imageRect, QRectF(0, 0, 5, 6));
        QCOMPARE(SvgFileParser::decodeDataUri("data:image/gif;base64,R0lGOD"), QImage());
        QVERIFY(!SvgFileParser::decodeDataUri(png).isNull());
    }

    void useOfDefsPictures()
    {
        const QString png = dataUri(QSize(6, 3), "png");
        const SvgFileParser::ParseResult result =
            SvgFileParser::parseData(svg(QStringLiteral("<use xlink:href=\"#later\" x=\"4\" y=\"5\"/>"
                                                        "<use href=\"#shape\"/>"
                                                        "<use href=\"later\"/>"
                                                        "<use href=\"#later\" width=\"30\" height=\"-1\"/>"
                                                        "<defs><image id=\"later\" width=\"12\" xlink:href=\"%1\"/>"
                                                        "<path id=\"shape\" d=\"M0 0 L1 1\"/></defs>")
                                             .arg(png)));
        QCOMPARE(result.elements.size(), 2);
        QVERIFY(result.elements[0].isImage);
        QCOMPARE(result.elements[0].imageRect, QRectF(4, 5, 12, 3));
        QCOMPARE(result.elements[1].imageRect, QRectF(0, 0, 30, 3));
    }

    void patternFills()
    {
        const QString png = dataUri(QSize(4, 4), "png");
        QTest::ignoreMessage(QtWarningMsg, "[SVG-Parser] Pattern not found: \"grad\"");
        const SvgFileParser::ParseResult result = SvgFileParser::parseData(
            svg(QStringLiteral("<defs><pattern id=\"p\" x=\"1\" y=\"2\" width=\"30\" height=\"40\">"
                               "<image width=\"4\" height=\"4\" xlink:href=\"%1\"/></pattern>"
                               "<linearGradient id=\"grad\"/></defs>"
                               "<rect width=\"10\" height=\"10\" fill=\"url(#p)\"/>"
                               "<rect width=\"10\" height=\"10\" fill=\"url(#grad)\"/>")
                    .arg(png)));
        QCOMPARE(result.elements.size(), 2);
        const SvgElement& patterned = result.elements[0];
        QVERIFY(patterned.hasPatternImage);
        QCOMPARE(patterned.patternImage.size(), QSize(4, 4));
        QCOMPARE(patterned.patternRect, QRectF(1, 2, 30, 40));
        QVERIFY(!patterned.fill.isValid());
        QVERIFY(!result.elements[1].hasPatternImage);
        QVERIFY(!result.elements[1].fill.isValid());
    }

    void faultyXmlKeepsWhatCameBefore()
    {
        const SvgFileParser::ParseResult result =
            SvgFileParser::parseData("<svg><path id=\"a\" d=\"M0 0\"/><path id=\"b\" d=\"M1 1\"/><g></svg>");
        QVERIFY(result.ok);
        QCOMPARE(result.elements.size(), 2);
        QVERIFY2(result.error.startsWith("XML parse error: "), qPrintable(result.error));
        const SvgFileParser::ParseResult nothing = SvgFileParser::parseData("not xml at all");
        QVERIFY(!nothing.ok);
        QVERIFY(nothing.error.startsWith("XML parse error: "));
    }

    void mergedPathAddsInOrder()
    {
        const SvgFileParser::ParseResult result = SvgFileParser::parseData(
            svg("<rect width=\"2\" height=\"2\" fill-rule=\"nonzero\"/><rect x=\"5\" width=\"2\" height=\"2\"/>"));
        const QPainterPath merged = SvgFileParser::mergedPath(result.elements);
        QCOMPARE(merged.fillRule(), Qt::OddEvenFill);
        QCOMPARE(merged.boundingRect(), QRectF(0, 0, 7, 2));
        QCOMPARE(merged.elementCount(), result.elements[0].path.elementCount() * 2);
    }

    void numberLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<double>>("numbers");
        QTest::newRow("spaces and commas") << "1, 2 ,3\t4" << QList<double>{1, 2, 3, 4};
        QTest::newRow("leading and trailing separators") << " ,1 2, " << QList<double>{1, 2};
        QTest::newRow("unreadable pieces read 0") << "1 x 3mm" << QList<double>{1, 0, 0};
        QTest::newRow("empty") << "" << QList<double>{};
    }
    void numberLists()
    {
        QFETCH(QString, text);
        QFETCH(QList<double>, numbers);
        QCOMPARE(SvgFileParser::numberList(text), numbers);
    }

    // Outside input: embedded pictures above the size cap are dropped before
    // decoding; huge number lists are cut.
    void limitsOnOutsideInput()
    {
        const int side = ImgLoader::maxSide();
        const qint64 pixels = ImgLoader::maxPixels();
        ImgLoader::setSizeCap(16, 200);
        const QString big = dataUri(QSize(20, 8), "png");
        const QString wide = dataUri(QSize(15, 15), "png");
        const QString fits = dataUri(QSize(10, 10), "png");
        const bool refusedSide = SvgFileParser::decodeDataUri(big).isNull();
        const bool refusedPixels = SvgFileParser::decodeDataUri(wide).isNull();
        const bool decoded = !SvgFileParser::decodeDataUri(fits).isNull();
        const SvgFileParser::ParseResult result =
            SvgFileParser::parseData(svg(QStringLiteral("<image href=\"%1\"/><image href=\"%2\"/>").arg(big, fits)));
        ImgLoader::setSizeCap(side, pixels);
        QVERIFY(refusedSide);
        QVERIFY(refusedPixels);
        QVERIFY(decoded);
        QCOMPARE(result.elements.size(), 1);
        QCOMPARE(result.elements[0].image.size(), QSize(10, 10));

        QString points;
        points.reserve(4 * SvgFileParser::kMaxListNumbers + 100);
        for (int i = 0; i < SvgFileParser::kMaxListNumbers / 2 + 10; ++i)
            points += QStringLiteral("1 2 ");
        QCOMPARE(SvgFileParser::numberList(points).size(), SvgFileParser::kMaxListNumbers);
    }

    void entityExpansionStaysBounded()
    {
        // A "billion laughs" document: the reader's expansion limit stops it.
        QString doctype = QStringLiteral("<!DOCTYPE svg [<!ENTITY a \"aaaaaaaaaa\">");
        QString previous = QStringLiteral("a");
        for (int i = 0; i < 8; ++i) {
            const QString name = QStringLiteral("e%1").arg(i);
            doctype +=
                QStringLiteral("<!ENTITY %1 \"%2\">").arg(name, QStringLiteral("&%1;").arg(previous).repeated(10));
            previous = name;
        }
        doctype += QStringLiteral("]>");
        const SvgFileParser::ParseResult result = SvgFileParser::parseData(
            doctype + QStringLiteral("<svg><path d=\"M0 0\" id=\"&%1;\"/></svg>").arg(previous));
        QVERIFY(!result.error.isEmpty());
        QVERIFY(result.elements.isEmpty() || result.elements[0].id.size() < 1000000);
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgFileParser)
#include "tst_svg_file_parser.moc"
