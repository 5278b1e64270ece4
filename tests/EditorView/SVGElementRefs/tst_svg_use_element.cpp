// The use element: reference and offsets, target lookup, box and point hit
// test, preparation of the target, and references that lead back to the use.

#include "TestSupport.h"
#include "refs_fixtures.h"

#include "SVGElementUse.h"

#include <memory>

using namespace refs;

namespace {

bool hits(CSVGElementShape* e, float x, int y, std::wstring* id = nullptr)
{
    std::wstring first = L"untouched", second;
    const bool hit = e->IsPtInShape(x, y, first, second);
    if (first != L"untouched")
        return !hit;  // first must never change: make the check fail
    if (id)
        *id = second;
    return hit;
}

bool sameBox(const CSVGRectF& a, const QRectF& b)
{
    return a == CSVGRectF(float(b.x()), float(b.y()), float(b.width()), float(b.height()));
}

QString boxText(const CSVGRectF& r)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.x).arg(r.y).arg(r.width).arg(r.height);
}

}  // namespace

class TestSvgUseElement : public QObject {
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;
    CSVGElement* root = nullptr;

    CSVGElementUse* use(std::initializer_list<Attr> attrs, CSVGElement* parent = nullptr)
    {
        return make<CSVGElementUse>(*doc, L"use", attrs, parent ? parent : root);
    }

private slots:
    void init()
    {
        doc.reset(new CSVGDocument);
        root = doc->GetRootSVGElement();
    }
    void cleanup() { doc.reset(); }

    void factoryMakesUse()
    {
        std::unique_ptr<CSVGElement> e(doc->createElement(L"use"));
        auto* u = dynamic_cast<CSVGElementUse*>(e.get());
        QVERIFY(u);
        QCOMPARE(int(u->getNodeType()), 90);
        QCOMPARE(qs(u->getTagName()), QStringLiteral("use"));
        QVERIFY(u->IsShape());
        QVERIFY(u->getHref().empty());
        QCOMPARE(u->getX(), 0.0f);
        QCOMPARE(u->getY(), 0.0f);
        QCOMPARE(u->getUseElement(), static_cast<CSVGElement*>(nullptr));
    }

    // Attribute sequences (name=value;...) and the id of the element found.
    void referenceForms_data()
    {
        QTest::addColumn<QString>("attrs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("xlink:href") << "xlink:href=#a"
                                    << "a";
        QTest::newRow("href") << "href=#b"
                              << "b";
        QTest::newRow("url form") << "href=url(#a)"
                                  << "a";
        QTest::newRow("href after xlink:href") << "xlink:href=#a;href=#b"
                                               << "b";
        QTest::newRow("xlink:href after href") << "href=#b;xlink:href=#a"
                                               << "a";
        QTest::newRow("unknown id") << "href=#nothing"
                                    << "";
        QTest::newRow("empty") << "href="
                               << "";
        QTest::newRow("none") << ""
                              << "";
    }
    void referenceForms()
    {
        QFETCH(QString, attrs);
        QFETCH(QString, expected);
        rect(*doc, QRectF(0, 0, 10, 10), root)->setAttribute(L"id", L"a", false);
        rect(*doc, QRectF(20, 0, 10, 10), root)->setAttribute(L"id", L"b", false);
        CSVGElementUse* u = use({});
        for (const QString& pair : attrs.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const int eq = pair.indexOf(QLatin1Char('='));
            u->setAttribute(pair.left(eq).toStdWString(), pair.mid(eq + 1).toStdWString(), false);
        }
        CSVGElement* target = u->getUseElement();
        QCOMPARE(target ? qs(target->getAttributeId()) : QString(), expected);
    }

    void plainAttributesAndPathMark()
    {
        CSVGElementUse* u = use({});
        u->setPathHasChanged(false);
        u->setAttribute(L"x", L"12.5", false);
        u->setAttribute(L"y", L"-3", false);
        QVERIFY(!u->getPathHasChanged());
        QCOMPARE(u->getX(), 12.5f);
        QCOMPARE(u->getY(), -3.0f);
        QCOMPARE(qs(u->getAttribute(L"x")), QStringLiteral("12.5"));
        QCOMPARE(qs(u->getAttribute(L"y")), QStringLiteral("-3"));
        for (const wchar_t* name : {L"x", L"y", L"href", L"xlink:href"}) {
            u->setPathHasChanged(false);
            u->setAttribute(name, L"1", true);
            QVERIFY2(u->getPathHasChanged(), qPrintable(qs(name)));
        }
        // Style attributes take the style path.
        u->setAttribute(L"stroke-width", L"4", false);
        QCOMPARE(qs(u->GetSelfStyle().value(global.getIndexByAttrName(L"stroke-width"))), QStringLiteral("4"));
    }

    // Target rectangle and its stroke width, use offsets, expected box.
    void boxFromTarget_data()
    {
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<QString>("strokeWidth");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<QRectF>("box");
        QTest::newRow("no offset") << QRectF(10, 20, 30, 40) << "" << QPointF(0, 0) << QRectF(10, 20, 30, 40);
        QTest::newRow("offset") << QRectF(10, 20, 30, 40) << "" << QPointF(5, -7) << QRectF(15, 13, 30, 40);
        QTest::newRow("target stroke") << QRectF(10, 20, 30, 40) << "2" << QPointF(5, 7) << QRectF(13, 25, 34, 44);
    }
    void boxFromTarget()
    {
        QFETCH(QRectF, target);
        QFETCH(QString, strokeWidth);
        QFETCH(QPointF, offset);
        QFETCH(QRectF, box);
        CSVGElementShape* t = rect(*doc, target, root);
        t->setAttribute(L"id", L"t", false);
        if (!strokeWidth.isEmpty())
            t->setAttribute(L"stroke-width", strokeWidth.toStdWString(), false);
        CSVGElementUse* u = use({{L"xlink:href", L"#t"}});
        u->setFloatAttribute(L"x", float(offset.x()), false);
        u->setFloatAttribute(L"y", float(offset.y()), false);
        u->calBBox();
        QVERIFY2(sameBox(u->getBBox(), box), qPrintable(boxText(u->getBBox())));
    }

    void targetLookedUpOnEveryCall()
    {
        CSVGElementShape* a = rect(*doc, QRectF(0, 0, 10, 10), root);
        a->setAttribute(L"id", L"a", false);
        CSVGElementUse* u = use({{L"href", L"#a"}, {L"x", L"100"}, {L"y", L"50"}});
        u->calBBox();
        QVERIFY(sameBox(u->getBBox(), QRectF(100, 50, 10, 10)));
        // The target grows: the next call follows it.
        a->setAttribute(L"width", L"40", true);
        a->resetPath();
        a->calBBox();
        u->calBBox();
        QVERIFY2(sameBox(u->getBBox(), QRectF(100, 50, 40, 10)), qPrintable(boxText(u->getBBox())));
        // The target leaves the tree (and the id index): nothing dangles.
        a->remove(true);
        QCOMPARE(u->getUseElement(), static_cast<CSVGElement*>(nullptr));
        u->calBBox();
        QVERIFY(sameBox(u->getBBox(), QRectF(100, 50, 0, 0)));
        delete a;
        u->resetPath();
        QVERIFY(u->getPathHasChanged());
    }

    void missingTargetHitsOnlyNearItsPoint_data()
    {
        QTest::addColumn<QString>("strokeWidth");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("hit");
        QTest::newRow("the point, no stroke") << "" << QPointF(100, 50) << true;
        QTest::newRow("beside, no stroke") << "" << QPointF(101, 50) << false;
        QTest::newRow("within stroke") << "3" << QPointF(102.5, 47) << true;
        QTest::newRow("on stroke edge") << "3" << QPointF(97, 53) << true;
        QTest::newRow("past stroke") << "3" << QPointF(103.5, 50) << false;
    }
    void missingTargetHitsOnlyNearItsPoint()
    {
        QFETCH(QString, strokeWidth);
        QFETCH(QPointF, point);
        QFETCH(bool, hit);
        CSVGElementUse* u = use({{L"href", L"#missing"}, {L"x", L"100"}, {L"y", L"50"}, {L"id", L"u1"}});
        if (!strokeWidth.isEmpty())
            u->setAttribute(L"stroke-width", strokeWidth.toStdWString(), false);
        u->calBBox();
        QVERIFY(sameBox(u->getBBox(), QRectF(100, 50, 0, 0)) || !strokeWidth.isEmpty());
        QCOMPARE(hits(u, float(point.x()), int(point.y())), hit);
    }

    void strokeWidensTheHitBox()
    {
        CSVGElementShape* t = rect(*doc, QRectF(0, 0, 10, 10), root);
        t->setAttribute(L"id", L"t", false);
        CSVGElementUse* u = use({{L"href", L"#t"}, {L"stroke-width", L"4"}, {L"id", L"u1"}});
        u->calBBox();
        std::wstring id;
        QVERIFY(hits(u, 12, 5, &id));  // 2 units right of the box
        QCOMPARE(qs(id), QStringLiteral("u1"));
        QVERIFY(hits(u, -4, -4));
        QVERIFY(!hits(u, 14.5f, 5));
        QVERIFY(!hits(u, 5, 15));
        u->setAttribute(L"stroke-width", L"0", true);
        QVERIFY(!hits(u, 12, 5));
        QVERIFY(hits(u, 10, 10));
    }

    void hitTestFollowsUsedMatrix()
    {
        CSVGElementShape* t = rect(*doc, QRectF(0, 0, 10, 10), root);
        t->setAttribute(L"id", L"t", false);
        CSVGElementUse* u = use({{L"href", L"#t"}, {L"transform", L"translate(100,0)"}});
        u->resetUseMatrix(nullptr);
        u->calBBox();
        QVERIFY(hits(u, 105, 5));
        QVERIFY(!hits(u, 5, 5));
    }

    void resetPathPreparesTarget()
    {
        CSVGElement* defs = make<CSVGElement>(*doc, L"defs", {}, root);
        CSVGElementShape* t = rect(*doc, QRectF(0, 0, 10, 10), defs);
        t->setAttribute(L"id", L"t", false);
        t->setAttribute(L"transform", L"translate(5,6)", false);
        t->setAttribute(L"stroke", L"#0000ff", false);
        CSVGElementUse* u = use({{L"href", L"#t"}, {L"transform", L"scale(2)"}, {L"fill", L"#ff0000"}});
        u->resetUseMatrix(nullptr);
        u->resetPath();
        const CSVGMatrix m = t->getUsedMatrix();
        QCOMPARE(m.a, 2.0f);
        QCOMPARE(m.d, 2.0f);
        QCOMPARE(m.e, 10.0f);
        QCOMPARE(m.f, 12.0f);
        // The target's used style is completed from the use, not its parent.
        QCOMPARE(qs(t->getUseStyle(L"fill")), QStringLiteral("#ff0000"));
        QCOMPARE(qs(t->getUseStyle(L"stroke")), QStringLiteral("#0000ff"));
        QVERIFY(u->getPathHasChanged());
    }

    // A reference to the use itself, to a group holding it, or a ring of uses
    // is treated like a missing target and never recurses.
    void referencesBackToTheUse_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("itself") << "self";
        QTest::newRow("parent group") << "parent";
        QTest::newRow("outer group") << "ancestor";
        QTest::newRow("ring of uses") << "ring";
    }
    void referencesBackToTheUse()
    {
        QFETCH(QString, kind);
        CSVGElement* outer = make(*doc, L"g", {{L"id", L"outer"}}, root);
        CSVGElement* inner = make(*doc, L"g", {{L"id", L"inner"}, {L"transform", L"translate(3,0)"}}, outer);
        rect(*doc, QRectF(0, 0, 10, 10), inner);
        CSVGElementUse* u = use({{L"id", L"u1"}, {L"x", L"7"}, {L"y", L"8"}}, inner);
        CSVGElementUse* other = nullptr;
        if (kind == "self") {
            u->setAttribute(L"href", L"#u1", false);
        } else if (kind == "parent") {
            u->setAttribute(L"href", L"#inner", false);
        } else if (kind == "ancestor") {
            u->setAttribute(L"href", L"#outer", false);
        } else {
            other = use({{L"id", L"u2"}, {L"href", L"#u1"}}, root);
            u->setAttribute(L"href", L"#u2", false);
        }
        QVERIFY(u->getUseElement());
        auto* innerShape = static_cast<CSVGElementShape*>(inner);
        innerShape->resetUseMatrix(nullptr);
        const CSVGMatrix before = innerShape->getUsedMatrix();
        u->resetPath();
        u->calBBox();
        if (kind == "ring") {
            // The other use is a real target; its own target (u) leads back.
            other->calBBox();
            other->resetPath();
            QVERIFY(u->getBBox().width <= 0.0f);
        } else {
            QVERIFY2(sameBox(u->getBBox(), QRectF(7, 8, 0, 0)), qPrintable(boxText(u->getBBox())));
        }
        // The group's matrix is not rebuilt from the use inside it.
        const CSVGMatrix after = innerShape->getUsedMatrix();
        QCOMPARE(after.e, before.e);
        QCOMPARE(after.a, before.a);
        // The group's own box and drawing still finish.
        static_cast<CSVGElementShape*>(outer)->calBBox();
        QImage image = drawn(static_cast<CSVGElementShape*>(outer), 40, 40);
        QVERIFY(!image.isNull());
    }

    void copiesKeepReferenceAndOffsets()
    {
        CSVGElementShape* t = rect(*doc, QRectF(0, 0, 10, 10), root);
        t->setAttribute(L"id", L"t", false);
        CSVGElementUse* u = use({{L"xlink:href", L"#other"}, {L"href", L"#t"}, {L"x", L"3"}, {L"y", L"4"}});
        std::unique_ptr<CSVGElement> copy(u->cloneNode(true));
        auto* c = dynamic_cast<CSVGElementUse*>(copy.get());
        QVERIFY(c);
        QCOMPARE(c->getUseElement(), static_cast<CSVGElement*>(t));
        c->calBBox();
        QVERIFY2(sameBox(c->getBBox(), QRectF(3, 4, 10, 10)), qPrintable(boxText(c->getBBox())));
    }

    void drawnAsItsTarget()
    {
        CSVGElement* defs = make<CSVGElement>(*doc, L"defs", {}, root);
        CSVGElementShape* t = rect(*doc, QRectF(2, 2, 6, 6), defs);
        t->setAttribute(L"id", L"t", false);
        t->setAttribute(L"fill", L"#ff0000", false);
        t->setAttribute(L"ctype", L"_ct_jc", false);
        CSVGElementUse* u = use({{L"href", L"#t"}});
        const QImage image = drawn(u, 12, 12);
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(image.pixelColor(10, 10).alpha(), 0);
        u->setAttribute(L"href", L"#missing", true);
        QCOMPARE(drawn(u, 12, 12).pixelColor(5, 5).alpha(), 0);
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgUseElement)
#include "tst_svg_use_element.moc"
