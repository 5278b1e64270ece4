// The design rendered into a picture: fitting and centring with the margin,
// pens and fills by cut type, hidden leaves left out; and SVG text rendered
// through a temporary document.

#include "TestSupport.h"

#include "PaintedDesign.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGGlobal.h"

#include <QtTest>

namespace {

CSVGElementShape* square(CSVGDocument& doc, const QRectF& r, const wchar_t* ctype,
                         std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> attrs = {})
{
    auto* p = static_cast<CSVGElementShape*>(doc.createElement(L"path"));
    QPainterPath outline;
    outline.addRect(r);
    p->setAttribute(L"d", global.pathToString(outline), false);
    p->setAttribute(L"ctype", ctype, false);
    p->setAttribute(L"fill", L"#ff0000", false);
    p->setAttribute(L"stroke", L"#00ff00", false);
    p->setAttribute(L"stroke-width", L"1", false);
    for (const auto& a : attrs)
        p->setAttribute(a.first, a.second, false);
    doc.GetRootSVGElement()->addChild(p, true, false);
    return p;
}

QColor at(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

bool transparent(const QColor& c)
{
    return c.alpha() == 0;
}

bool opaque(const QColor& c, const QColor& expected)
{
    return c.alpha() == 255 && qAbs(c.red() - expected.red()) <= 2 && qAbs(c.green() - expected.green()) <= 2
           && qAbs(c.blue() - expected.blue()) <= 2;
}

// Some of the outline's colour, seen through antialiasing.
bool tinted(const QColor& c, const QColor& expected)
{
    if (c.alpha() == 0)
        return false;
    return qAbs(c.red() - expected.red()) <= 12 && qAbs(c.green() - expected.green()) <= 12
           && qAbs(c.blue() - expected.blue()) <= 12;
}

QString describe(const QColor& c)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

}  // namespace

class TestSvgDocumentExport : public QObject {
    Q_OBJECT

private slots:
    // A square of side 100 in a 220 x 220 picture: the box with its margin
    // (140 x 140) is smaller, so nothing is scaled; the square covers 60..160.
    void baseCutIsFilledWithABlackOutline()
    {
        CSVGDocument doc;
        square(doc, QRectF(200, 200, 100, 100), L"_ct_jc");
        // Hidden leaves neither widen the box nor appear.
        square(doc, QRectF(3000, 3000, 100, 100), L"_ct_jc", {{L"visibility", L"hidden"}});
        square(doc, QRectF(-3000, 200, 100, 100), L"_ct_jc", {{L"visibility", L"none"}});
        const QImage image = doc.SaveElementImage(220, 220);
        QCOMPARE(image.size(), QSize(220, 220));
        QCOMPARE(image.format(), QImage::Format_ARGB32);
        QVERIFY2(opaque(at(image, 110, 110), Qt::red), qPrintable(describe(at(image, 110, 110))));
        QVERIFY(opaque(at(image, 62, 62), Qt::red));
        QVERIFY2(tinted(at(image, 59, 110), Qt::black), qPrintable(describe(at(image, 59, 110))));
        QVERIFY2(tinted(at(image, 160, 110), Qt::black), qPrintable(describe(at(image, 160, 110))));
        QVERIFY(transparent(at(image, 56, 110)));
        QVERIFY(transparent(at(image, 110, 164)));
        QVERIFY(transparent(at(image, 5, 5)));
    }

    void widerContentIsScaledToThePicture()
    {
        // 101 x 100: the box is 141 x 140, so the factor is 220 / 141 and the
        // square spans 101 * 220 / 141 = 157.6 pixels about the centre.
        CSVGDocument doc;
        square(doc, QRectF(0, 0, 101, 100), L"_ct_jc");
        const QImage image = doc.SaveElementImage(220, 220);
        QVERIFY(opaque(at(image, 110, 110), Qt::red));
        QVERIFY(opaque(at(image, 34, 110), Qt::red));
        QVERIFY(transparent(at(image, 28, 110)));
        QVERIFY(opaque(at(image, 185, 110), Qt::red));

        // 2000 x 500 in 450 x 450: 450 / 2040 both ways, centred vertically
        // (content from about y 170 to 280).
        CSVGDocument wide;
        square(wide, QRectF(0, 0, 2000, 500), L"_ct_jc");
        const QImage strip = wide.SaveElementImage(450, 450);
        QVERIFY(opaque(at(strip, 225, 225), Qt::red));
        QVERIFY(opaque(at(strip, 225, 176), Qt::red));
        QVERIFY(transparent(at(strip, 225, 160)));
        QVERIFY(transparent(at(strip, 225, 290)));
    }

    void pensAndFillsByCutType_data()
    {
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<QString>("preCtype");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QColor>("outline");  // invalid: no outline
        QTest::newRow("pen keeps its own pen, no fill") << "_ct_hb"
                                                        << "" << false << QColor(Qt::green);
        QTest::newRow("foil keeps its own pen, no fill") << "_ct_bzy"
                                                         << "" << false << QColor(Qt::green);
        QTest::newRow("guide") << "_ct_yd"
                               << "" << false << QColor(26, 153, 162);
        QTest::newRow("hole") << "_ct_ck"
                              << "" << false << QColor(Qt::black);
        QTest::newRow("sunken") << "_ct_ax"
                                << "" << false << QColor(Qt::black);
        QTest::newRow("sculpture") << "_ct_dk"
                                   << "" << false << QColor(Qt::black);
        QTest::newRow("ripple") << "_ct_bw"
                                << "" << true << QColor(Qt::black);
        QTest::newRow("no cut type") << ""
                                     << "" << true << QColor(Qt::black);
        QTest::newRow("print then cut, was pen") << "_ct_pc"
                                                 << "_ct_hb" << true << QColor(Qt::green);
        QTest::newRow("print then cut") << "_ct_pc"
                                        << "_ct_jc" << true << QColor();
    }

    void pensAndFillsByCutType()
    {
        QFETCH(QString, ctype);
        QFETCH(QString, preCtype);
        QFETCH(bool, filled);
        QFETCH(QColor, outline);
        CSVGDocument doc;
        CSVGElementShape* s = square(doc, QRectF(200, 200, 100, 100), L"");
        s->setAttribute(L"ctype", ctype.toStdWString(), false);
        if (!preCtype.isEmpty())
            s->setAttribute(L"pre-ctype", preCtype.toStdWString(), false);
        const QImage image = doc.SaveElementImage(220, 220);
        const QColor centre = at(image, 110, 110);
        QVERIFY2(filled ? opaque(centre, Qt::red) : transparent(centre), qPrintable(describe(centre)));
        const QColor edge = at(image, 59, 110);
        if (outline.isValid())
            QVERIFY2(tinted(edge, outline), qPrintable(describe(edge)));
        else
            QVERIFY2(transparent(edge), qPrintable(describe(edge)));
    }

    // The design's picture (the project card's at 450, the finished job's
    // at 1000, the uploaded project's at 220) paints each element as the
    // canvas does: gradients, a pattern, a red text and a plain colour.
    void designPicturePaintsAsTheCanvas_data()
    {
        QTest::addColumn<int>("side");
        QTest::newRow("project card") << 450;
        QTest::newRow("all done") << 1000;
        QTest::newRow("uploaded project") << 220;
    }

    void designPicturePaintsAsTheCanvas()
    {
        QFETCH(int, side);
        CSVGDocument doc;
        const std::vector<CSVGElementShape*> leaves = paintfixture::load(doc);
        QCOMPARE(leaves.size(), paintfixture::elements().size());
        QRectF design;
        for (CSVGElementShape* leaf : leaves)
            design |= paintfixture::drawnBox(leaf);
        // The design with its margin of 20, fitted into the picture and
        // centred.
        const QRectF area = design.adjusted(-20, -20, 20, 20);
        const QImage picture = doc.SaveElementImage(side, side);
        const double k = side / std::max(area.width(), area.height());
        // The canvas zoomed to the picture's size.
        const QImage reference = paintfixture::canvas(doc, leaves, area, k);
        const QTransform fit = QTransform::fromTranslate(-area.center().x(), -area.center().y())
                               * QTransform::fromScale(k, k) * QTransform::fromTranslate(side / 2.0, side / 2.0);
        QString failed;
        for (size_t i = 0; i < leaves.size(); ++i) {
            const QRectF box = paintfixture::drawnBox(leaves[i]);
            const QRectF zoomed((box.topLeft() - area.topLeft()) * k, box.size() * k);
            failed += paintfixture::comparePaint(picture, fit.mapRect(box), reference, zoomed, i, 32);
        }
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    void emptyDesignGivesATransparentPicture()
    {
        CSVGDocument doc;
        square(doc, QRectF(0, 0, 50, 50), L"_ct_jc", {{L"visibility", L"hidden"}});
        const QImage image = doc.SaveElementImage(64, 48);
        QCOMPARE(image.size(), QSize(64, 48));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY(transparent(at(image, x, y)));
    }

    void svgTextAsPicture()
    {
        const std::wstring text =
            L"<svg width=\"40\" height=\"20\"><rect x=\"10\" y=\"5\" width=\"20\" "
            L"height=\"10\" fill=\"#0000ff\"/></svg>";
        const QImage own = CSVGDocument::SVGFileAsImage(text, L"png");
        QCOMPARE(own.size(), QSize(40, 20));
        QVERIFY2(opaque(at(own, 20, 10), Qt::blue), qPrintable(describe(at(own, 20, 10))));
        QVERIFY(transparent(at(own, 2, 2)));

        const QImage jpg = CSVGDocument::SVGFileAsImage(text, L"jpg");
        QCOMPARE(jpg.format(), QImage::Format_RGB32);
        QVERIFY(opaque(at(jpg, 2, 2), Qt::white));

        // A percentage size falls back to the viewBox.
        const QImage viewBox = CSVGDocument::SVGFileAsImage(
            L"<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 30 60\"><rect width=\"5\" height=\"5\"/></svg>",
            L"png");
        QCOMPARE(viewBox.size(), QSize(30, 60));

        // Fitted into 80 x 80, proportions kept: 2x, centred vertically.
        const QImage fitted = CSVGDocument::SVGFileAsImage(text, L"png", 80, 80);
        QCOMPARE(fitted.size(), QSize(80, 80));
        QVERIFY(opaque(at(fitted, 40, 40), Qt::blue));
        QVERIFY(transparent(at(fitted, 40, 25)));
        QCOMPARE(CSVGDocument::SVGFileAsImage(text, L"png", -1, -1).size(), QSize(40, 20));

        // The bounding box of the content, or 20 x 20 without content.
        QCOMPARE(CSVGDocument::SVGFileAsImageBound(text).size(), QSize(20, 10));
        QVERIFY(opaque(at(CSVGDocument::SVGFileAsImageBound(text), 10, 5), Qt::blue));
        QCOMPARE(CSVGDocument::SVGFileAsImageBound(L"<svg/>").size(), QSize(20, 20));
    }

    // A page sized in millimetres, as the program saves it, is drawn at its
    // size in points, one pixel per point: all of it, where it lies.
    void millimetrePageAsPicture()
    {
        CSVGDocument millimetres;
        QVERIFY(
            millimetres.LoadFromBuff(L"<svg width=\"60mm\" height=\"45mm\" viewBox=\"0 0 60 45\">"
                                     L"<rect width=\"10\" height=\"10\" fill=\"#0000ff\"/>"
                                     L"<rect x=\"50\" y=\"35\" width=\"10\" height=\"10\" fill=\"#ff0000\"/></svg>",
                                     QString()));
        const QImage page = CSVGDocument::SVGFileAsImage(millimetres.ToFileXml(), L"png");
        QCOMPARE(page.size(), QSize(170, 127));
        const double mm = 72 / 25.4;
        QVERIFY2(opaque(at(page, int(5 * mm), int(5 * mm)), Qt::blue), qPrintable(describe(at(page, 14, 14))));
        QVERIFY2(opaque(at(page, int(55 * mm), int(40 * mm)), Qt::red), qPrintable(describe(at(page, 155, 113))));
        QVERIFY(transparent(at(page, int(30 * mm), int(20 * mm))));
    }
};

DORVIK_TEST_MAIN(TestSvgDocumentExport)
#include "tst_svg_document_export.moc"
