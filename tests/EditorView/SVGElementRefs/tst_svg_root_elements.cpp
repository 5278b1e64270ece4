// The root svg element's attribute routing and owner matrix, and the switch
// and symbol elements behaving as groups.

#include "TestSupport.h"
#include "refs_fixtures.h"

#include "SVGElementSVG.h"
#include "SVGElementSwitch.h"
#include "SVGElementSymbol.h"

#include <memory>

using namespace refs;

class TestSvgRootElements : public QObject {
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;
    CSVGElement* root = nullptr;

private slots:
    void init()
    {
        doc.reset(new CSVGDocument);
        root = doc->GetRootSVGElement();
    }
    void cleanup() { doc.reset(); }

    void factoryKinds_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("type");
        QTest::newRow("svg") << "svg" << 82;
        QTest::newRow("switch") << "switch" << 83;
        QTest::newRow("symbol") << "symbol" << 84;
    }
    void factoryKinds()
    {
        QFETCH(QString, tag);
        QFETCH(int, type);
        std::unique_ptr<CSVGElement> e(doc->createElement(tag.toStdWString()));
        QCOMPARE(int(e->getNodeType()), type);
        QCOMPARE(qs(e->getTagName()), tag);
        if (tag == "svg") {
            auto* svg = dynamic_cast<CSVGElementSVG*>(e.get());
            QVERIFY(svg);
            const CSVGMatrix m = svg->getOwnerMatrix();
            QVERIFY(m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.e == 0 && m.f == 0);
            svg->setAttribute(L"transform", L"translate(5,5)", true);
            QCOMPARE(svg->getOwnerMatrix().e, 0.0f);
        } else if (tag == "switch") {
            QVERIFY(dynamic_cast<CSVGElementSwitch*>(e.get()));
        } else {
            QVERIFY(dynamic_cast<CSVGElementSymbol*>(e.get()));
        }
    }

    // Attribute, value, whether it lands in the style map.
    void rootAttributeRouting_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("styled");
        QTest::newRow("width") << "width"
                               << "300mm" << false;
        QTest::newRow("height") << "height"
                                << "20cm" << false;
        QTest::newRow("x") << "x"
                           << "7" << false;
        QTest::newRow("y") << "y"
                           << "-2" << false;
        QTest::newRow("xmlns") << "xmlns"
                               << "http://www.w3.org/2000/svg" << false;
        QTest::newRow("xmlns:xlink") << "xmlns:xlink"
                                     << "http://www.w3.org/1999/xlink" << false;
        QTest::newRow("viewBox numbers") << "viewBox"
                                         << "0 0 10 20" << false;
        QTest::newRow("viewBox text") << "viewBox"
                                      << "not four numbers" << false;
        QTest::newRow("style") << "style"
                               << "fill:#ff0000" << true;
        QTest::newRow("fill") << "fill"
                              << "#00ff00" << true;
        QTest::newRow("stroke-width") << "stroke-width"
                                      << "3" << true;
    }
    void rootAttributeRouting()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(bool, styled);
        auto* svg = dynamic_cast<CSVGElementSVG*>(root);
        QVERIFY(svg);
        const std::wstring n = name.toStdWString();
        svg->getAttrxml();  // a cached text that the change must replace
        svg->setAttribute(n, value.toStdWString(), true);
        QCOMPARE(qs(svg->getAttribute(n)), value);
        QCOMPARE(svg->GetSelfStyle().contains(global.getIndexByAttrName(n)), styled);
        QVERIFY(qs(svg->getAttrxml()).contains(QStringLiteral("%1=\"%2\"").arg(name, value)));
        if (name == "style")
            QCOMPARE(qs(svg->getUseStyle(L"fill")), QStringLiteral("#ff0000"));
    }

    // Switch and symbol answer hit tests, grouping and boxes like a "g".
    void groupLikeG_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::newRow("switch") << "switch";
        QTest::newRow("symbol") << "symbol";
    }
    void groupLikeG()
    {
        QFETCH(QString, tag);
        auto* g = make<CSVGElementG>(*doc, L"g", {{L"id", L"g1"}}, root);
        auto* other = make<CSVGElementG>(*doc, tag.toStdWString().c_str(), {{L"id", L"o1"}}, root);
        QVERIFY(other);
        for (CSVGElementG* container : {g, other}) {
            rect(*doc, QRectF(10, 10, 20, 20), container);
            rect(*doc, QRectF(40, 10, 10, 10), container);
            container->calBBox();
            container->setRect(QRectF(10, 10, 40, 20));
            container->setCenter(QPointF(30, 20));
            container->setRotate(30);
        }
        QCOMPARE(other->getBBox(), g->getBBox());
        QCOMPARE(other->getBBox(), CSVGRectF(10, 10, 40, 20));
        for (const QPointF& p : grid(QRectF(0, -10, 60, 50), 2.5)) {
            std::wstring f1, s1, f2, s2;
            const bool gHit = g->IsPtInShape(float(p.x()), int(p.y()), f1, s1);
            QCOMPARE(other->IsPtInShape(float(p.x()), int(p.y()), f2, s2), gHit);
            QCOMPARE(qs(s2), gHit ? QStringLiteral("o1") : QString());
        }
        // Grouping lists the children of both.
        QCOMPARE(other->GetAllChildElementByGroup().size(), 2);
        QCOMPARE(g->GetAllChildElementByGroup().size(), 2);
    }

    void symbolDrawsItsChildren()
    {
        auto* g = make<CSVGElementG>(*doc, L"g", {}, root);
        auto* symbol = make<CSVGElementG>(*doc, L"symbol", {}, root);
        for (CSVGElementG* container : {g, symbol}) {
            CSVGElementShape* r = rect(*doc, QRectF(5, 5, 10, 10), container);
            r->setAttribute(L"fill", L"#0000ff", false);
            r->setAttribute(L"ctype", L"_ct_jc", false);
        }
        const QImage fromG = drawn(g, 20, 20);
        const QImage fromSymbol = drawn(symbol, 20, 20);
        QCOMPARE(fromG.pixelColor(10, 10), QColor(Qt::blue));
        QCOMPARE(fromSymbol, fromG);
    }

private:
    static QList<QPointF> grid(const QRectF& area, qreal step)
    {
        QList<QPointF> out;
        for (qreal y = area.top(); y <= area.bottom(); y += step)
            for (qreal x = area.left(); x <= area.right(); x += step)
                out << QPointF(x, y);
        return out;
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgRootElements)
#include "tst_svg_root_elements.moc"
