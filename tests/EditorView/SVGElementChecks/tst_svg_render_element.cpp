// An element rendered into a picture of its own: fit and centring, fills
// and pens by cut type, faded hidden leaves, pictures, empty elements.

#include "TestSupport.h"
#include "checks_fixtures.h"

#include "SVGElementImage/SVGElementImage.h"

#include <memory>

using namespace checks;

namespace {

bool isTransparent(const QImage& img, int x, int y)
{
    return qAlpha(img.pixel(x, y)) == 0;
}

}  // namespace

class TestSvgRenderElement : public QObject {
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;

    std::unique_ptr<CSVGElementShape> rect(double w, double h, std::initializer_list<Attr> attrs)
    {
        std::unique_ptr<CSVGElementShape> r(make(*doc, L"rect", attrs));
        r->setFloatAttribute(L"width", static_cast<float>(w), false);
        r->setFloatAttribute(L"height", static_cast<float>(h), false);
        return r;
    }

private slots:
    void init() { doc.reset(new CSVGDocument); }
    void cleanup() { doc.reset(); }

    void fitAndCentre_data()
    {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        // Smaller than the picture: uniform scale 10; larger: 100 / 200.
        QTest::newRow("scaled up by 10") << 10.0 << 5.0;
        QTest::newRow("scaled down by max side") << 200.0 << 100.0;
    }
    void fitAndCentre()
    {
        QFETCH(double, w);
        QFETCH(double, h);
        auto r = rect(w, h, {{L"fill", L"#ff0000"}, {L"ctype", L"_ct_jc"}});
        const QImage img = r->SaveElementImage(100, 100);
        QCOMPARE(img.size(), QSize(100, 100));
        QCOMPARE(img.format(), QImage::Format_ARGB32);
        // The outline becomes 100 x 50, centred: rows 25 to 75.
        QCOMPARE(img.pixel(50, 50), qRgba(255, 0, 0, 255));
        QCOMPARE(img.pixel(10, 35), qRgba(255, 0, 0, 255));
        QCOMPARE(img.pixel(90, 65), qRgba(255, 0, 0, 255));
        QVERIFY(isTransparent(img, 50, 10));
        QVERIFY(isTransparent(img, 50, 90));
        QVERIFY(isTransparent(img, 0, 0));
        // Its black 1-pixel outline on the top edge.
        const QRgb edge = img.pixel(50, 25);
        QVERIFY(qRed(edge) < 200 && qAlpha(edge) > 0);
    }

    void nonUniformWhenLargerThanThePicture()
    {
        auto r = rect(300, 100, {{L"fill", L"#00ff00"}});
        // 200 x 100 picture: sx = 200 / 300, sy = 100 / 300: outline 200 x 33.3.
        const QImage img = r->SaveElementImage(200, 100);
        QCOMPARE(img.pixel(100, 50), qRgba(0, 255, 0, 255));
        QCOMPARE(img.pixel(100, 40), qRgba(0, 255, 0, 255));
        QVERIFY(isTransparent(img, 100, 20));
        QVERIFY(isTransparent(img, 100, 80));
    }

    void noFillCutTypes_data()
    {
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<bool>("filled");
        for (const char* c : {"_ct_hb", "_ct_yd", "_ct_dk", "_ct_ax", "_ct_ck", "_ct_yw", "_ct_bzy", "_ct_kh"})
            QTest::addRow("%s", c) << c << false;
        for (const char* c : {"_ct_jc", "_ct_bw", "_ct_pc", ""})
            QTest::addRow("filled %s", c) << c << true;
    }
    void noFillCutTypes()
    {
        QFETCH(QString, ctype);
        QFETCH(bool, filled);
        auto r = rect(10, 5, {{L"fill", L"#0000ff"}, {L"stroke", L"#0000ff"}});
        r->setAttribute(L"ctype", ctype.toStdWString(), false);
        const QImage img = r->SaveElementImage(100, 100);
        QCOMPARE(img.pixel(50, 50) == qRgba(0, 0, 255, 255), filled);
        if (!filled)
            QVERIFY(isTransparent(img, 50, 50));
    }

    void guidePenColour()
    {
        auto r = rect(10, 5, {{L"fill", L"#0000ff"}, {L"ctype", L"_ct_yd"}});
        const QImage img = r->SaveElementImage(100, 100);
        // The 1-pixel guide outline along the left edge at x = 0.
        bool found = false;
        for (int x = 0; x < 3 && !found; ++x) {
            const QRgb p = img.pixel(x, 50);
            found = qAlpha(p) > 0 && qGreen(p) > qRed(p) && qBlue(p) > qRed(p);
        }
        QVERIFY(found);
    }

    void thinLineIsWidenedAndDrawnUnderTheFit()
    {
        // A horizontal line 10 long: its box is widened to 10 x 20, scaled by
        // 100 / 20 = 5 and centred, so the segment runs along row 50 from
        // x 25 to 75 with a 1-unit pen drawn 5 pixels thick.
        std::unique_ptr<CSVGElementShape> line(
            make(*doc, L"line", {{L"x1", L"0"}, {L"y1", L"5"}, {L"x2", L"10"}, {L"y2", L"5"}, {L"ctype", L"_ct_jc"}}));
        const QImage img = line->SaveElementImage(100, 100);
        QCOMPARE(img.pixel(50, 50), qRgba(0, 0, 0, 255));
        QCOMPARE(img.pixel(30, 51), qRgba(0, 0, 0, 255));
        QVERIFY(isTransparent(img, 50, 45));
        QVERIFY(isTransparent(img, 15, 50));
        QVERIFY(isTransparent(img, 85, 50));
    }

    void sunkenOutlineIsTwiceAsThick()
    {
        // Both cut types leave the inside empty; "_ct_ax" strokes with 2
        // pixels, "_ct_dk" with 1.
        auto inkInColumn = [](const QImage& img) {
            int ink = 0;
            for (int y = 0; y < img.height(); ++y)
                ink += qAlpha(img.pixel(50, y));
            return ink;
        };
        auto sunken = rect(10, 5, {{L"ctype", L"_ct_ax"}});
        auto sculpture = rect(10, 5, {{L"ctype", L"_ct_dk"}});
        const int thick = inkInColumn(sunken->SaveElementImage(100, 100));
        const int thin = inkInColumn(sculpture->SaveElementImage(100, 100));
        QVERIFY(thin > 0);
        QVERIFY2(qAbs(thick - 2 * thin) <= thin / 4, qPrintable(QStringLiteral("%1 vs %2").arg(thick).arg(thin)));
    }

    void hiddenLeafIsFaded()
    {
        auto r = rect(10, 5, {{L"fill", L"#ff0000"}, {L"ctype", L"_ct_jc"}, {L"visibility", L"hidden"}});
        const QImage img = r->SaveElementImage(100, 100);
        const QRgb inside = img.pixel(50, 50);
        QVERIFY2(qAbs(qAlpha(inside) - 77) <= 2, qPrintable(QString::number(qAlpha(inside))));
        QCOMPARE(qRed(inside), 255);
        // The outline is faded too.
        QVERIFY(qAlpha(img.pixel(50, 25)) < 200);
    }

    void emptyElementIsTransparent()
    {
        std::unique_ptr<CSVGElementShape> g(group(*doc, {doc->createElement(L"linearGradient")}));
        const QImage img = g->SaveElementImage(40, 30);
        QCOMPARE(img.size(), QSize(40, 30));
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                QVERIFY(isTransparent(img, x, y));
        std::unique_ptr<CSVGElement> comment(doc->createElement(L"comment_node"));
        QVERIFY(isTransparent(comment->SaveElementImage(10, 10), 5, 5));
    }

    void groupLeavesShareOneFit()
    {
        // Two squares side by side: union 30 x 10 into 90 x 90 → scale 3.
        std::unique_ptr<CSVGElementShape> g(group(*doc, {}));
        auto* a = make(*doc, L"rect", {{L"width", L"10"}, {L"height", L"10"}, {L"fill", L"#ff0000"}});
        auto* b = make(*doc, L"rect", {{L"x", L"20"}, {L"width", L"10"}, {L"height", L"10"}, {L"fill", L"#0000ff"}});
        g->addChild(a, false, false);
        g->addChild(b, false, false);
        const QImage img = g->SaveElementImage(90, 90);
        QCOMPARE(img.pixel(15, 45), qRgba(255, 0, 0, 255));
        QCOMPARE(img.pixel(75, 45), qRgba(0, 0, 255, 255));
        QVERIFY(isTransparent(img, 45, 45));  // the gap between them
        QVERIFY(isTransparent(img, 45, 20));
    }

    void attachMergePaintsEachPartByItsCutType()
    {
        // Union 30 x 10 into 90 x 90: scale 3; the merge's own ctype is not used.
        auto* filled =
            make(*doc, L"rect", {{L"width", L"10"}, {L"height", L"10"}, {L"fill", L"#ff0000"}, {L"ctype", L"_ct_jc"}});
        auto* pen =
            make(*doc, L"rect",
                 {{L"x", L"20"}, {L"width", L"10"}, {L"height", L"10"}, {L"fill", L"#ff0000"}, {L"ctype", L"_ct_hb"}});
        std::unique_ptr<CSVGElementShape> m(merge(*doc, MERGE_ATTACH, {filled, pen}, {{L"ctype", L"_ct_hb"}}));
        QPainterPath cached;  // the merge's outline as computed earlier
        cached.addRect(0, 0, 10, 10);
        cached.addRect(20, 0, 10, 10);
        m->setPath(cached);
        const QImage img = m->SaveElementImage(90, 90);
        QCOMPARE(img.pixel(15, 45), qRgba(255, 0, 0, 255));
        QVERIFY(isTransparent(img, 75, 45));
    }

    void pictureLeafIsDrawnUnderItsTransform()
    {
        // A picture leaf beside a 10 x 10 rectangle: the picture has no
        // outline of its own, so the rectangle sets the fit (scale 10).
        std::unique_ptr<CSVGElementShape> g(group(*doc, {}));
        auto* img = make<CSVGElementImage>(*doc, L"image", {{L"width", L"2"}, {L"height", L"2"}});
        img->setLayerQueried(true);
        QImage picture(2, 2, QImage::Format_ARGB32);
        picture.fill(QColor(0, 255, 0));
        img->setImage(picture);
        img->setTotalQTransform(QTransform::fromTranslate(4, 4));
        g->addChild(make(*doc, L"rect", {{L"width", L"10"}, {L"height", L"10"}, {L"ctype", L"_ct_hb"}}), false, false);
        g->addChild(img, false, false);
        const QImage out = g->SaveElementImage(100, 100);
        QCOMPARE(out.pixel(50, 50), qRgba(0, 255, 0, 255));
        QVERIFY(isTransparent(out, 20, 20));
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgRenderElement)
#include "tst_svg_render_element.moc"
