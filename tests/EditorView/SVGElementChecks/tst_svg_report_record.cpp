// The element report record: defaults for non-shapes, the dash adjustment
// of hole and embossing pens, display and original paths, pictures, texts,
// children, lists, compliance fields and the meta type.

#include "TestSupport.h"
#include "checks_fixtures.h"

#include "../record_fixtures.h"

#include "SVGElementImage/SVGElementImage.h"
#include "SVGElementText.h"
#include "SVGElementTspan.h"
#include "SVGGlobal.h"

#include <QVariant>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using namespace checks;

namespace {

// The words and brackets of a tree written as "g(a b g(c))".
QStringList treeTokens(QString tree)
{
    tree.replace(QLatin1Char('('), QStringLiteral(" ( ")).replace(QLatin1Char(')'), QStringLiteral(" ) "));
    return tree.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace

class TestSvgReportRecord : public QObject {
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;

private slots:
    void init() { doc.reset(new CSVGDocument); }
    void cleanup()
    {
        CSVGComplianceSource::install(nullptr);
        doc.reset();
    }
    void cleanupTestCase() { setFamily(QString()); }

    void nonShapeGivesDefaults_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::newRow("gradient") << "linearGradient";
        QTest::newRow("comment") << "comment_node";
        QTest::newRow("defs") << "defs";
    }
    void nonShapeGivesDefaults()
    {
        QFETCH(QString, tag);
        std::unique_ptr<CSVGElement> e(doc->createElement(tag.toStdWString()));
        QVERIFY(e && !e->IsShape());
        e->setIndex(7);
        e->setAttribute(L"ctype", L"_ct_dk", false);
        const STRUCT_ELEMENT_DATA r = e->getElementInfo();
        QCOMPARE(r.index, 0);
        QCOMPARE(r.nodeType, static_cast<unsigned short>(0));
        QCOMPARE(r.scale, 1.0f);
        QVERIFY(r.cutTypeCompliant);
        QVERIFY(r.editNameEnable);
        QVERIFY(r.sizeCompliance.isNull());
        QVERIFY(r.children.isEmpty());
        QVERIFY(r.attrs.isEmpty());
        QVERIFY(!r.aiStyleInfo.isNull() && r.aiStyleInfo.isEmpty());
    }

    void holeAndEmbossingDashesFollowTheZoom_data()
    {
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<QString>("dash");
        QTest::addColumn<QVector<qreal>>("expected");
        QTest::newRow("embossing, three entries") << "_ct_yw"
                                                  << "4,2,1" << QVector<qreal>{8, 4};
        QTest::newRow("hole") << "_ct_ck"
                              << "3 1" << QVector<qreal>{6, 2};
        QTest::newRow("hole, solid pen unchanged") << "_ct_ck"
                                                   << "" << QVector<qreal>{};
        QTest::newRow("other cut types unchanged") << "_ct_jc"
                                                   << "3 1" << QVector<qreal>{3, 1};
    }
    void holeAndEmbossingDashesFollowTheZoom()
    {
        QFETCH(QString, ctype);
        QFETCH(QString, dash);
        QFETCH(QVector<qreal>, expected);
        doc->SetScale(2.0);
        std::unique_ptr<CSVGElementShape> r(make(
            *doc, L"rect", {{L"width", L"10"}, {L"height", L"10"}, {L"stroke", L"#000000"}, {L"stroke-width", L"1"}}));
        r->setAttribute(L"ctype", ctype.toStdWString(), false);
        if (dash == QLatin1String("4,2,1"))  // odd patterns are completed by QPen
            QTest::ignoreMessage(QtWarningMsg, "QPen::setDashPattern: Pattern not of even length");
        if (!dash.isEmpty())
            r->setAttribute(L"stroke-dasharray", dash.toStdWString(), false);
        const STRUCT_ELEMENT_DATA rec = r->getElementInfo();
        QCOMPARE(rec.scale, 2.0f);
        if (expected.isEmpty())
            QCOMPARE(rec.pen.style(), Qt::SolidLine);
        else
            QCOMPARE(rec.pen.dashPattern(), expected);
    }

    void displayAndOriginalPaths()
    {
        std::unique_ptr<CSVGElementShape> p(make(*doc, L"path", {{L"d", L"M0 0 L10 0 L10 10 Z"}}));
        p->resetPath();
        QPainterPath distorted;
        distorted.addEllipse(QRectF(100, 100, 50, 20));
        p->setDistortPath(distorted);
        const STRUCT_ELEMENT_DATA r = p->getElementInfo();
        QCOMPARE(r.path.boundingRect(), QRectF(100, 100, 50, 20));
        QCOMPARE(r.originalPath.boundingRect(), QRectF(0, 0, 10, 10));
        QCOMPARE(r.nodeType, static_cast<unsigned short>(SVGNode::Path));
        QCOMPARE(r.attrs.value("d"), QStringLiteral("M0 0 L10 0 L10 10 Z"));
    }

    // The record's attributes are the element's, by name, links left out,
    // whatever elements were recorded before (other names, the same names
    // with other values, names never seen before).
    void attributesByName()
    {
        using Attrs = std::vector<std::pair<std::wstring, std::wstring>>;
        const Attrs sets[] = {
            {{L"d", L"M0 0 L10 0"},
             {L"zz-late-name", L"1"},
             {L"id", L"p1"},
             {L"aa-early-name", L"2"},
             {L"fill", L"#FF0000"}},
            {{L"d", L"M0 0 L5 5"}, {L"href", L"#x"}, {L"id", L"p2"}, {L"mm-middle-name", L"3"}},
            // The names of the one before, with other values.
            {{L"d", L"M0 0 L6 6"}, {L"href", L"#y"}, {L"id", L"p2b"}, {L"mm-middle-name", L"3b"}},
            {{L"d", L"M1 1 L2 2"},
             {L"zz-late-name", L"4"},
             {L"id", L"p3"},
             {L"aa-early-name", L"5"},
             {L"fill", L"#00FF00"}},
            {{L"d", L"M1 1 L2 3"},
             {L"zz-late-name", L"4b"},
             {L"id", L"p3b"},
             {L"aa-early-name", L"5b"},
             {L"fill", L"#00FF01"}},
            {{L"d", L"M1 1 L3 3"},
             {L"mm-middle-name", L"6"},
             {L"id", L"p4"},
             {L"stroke", L"#0000FF"},
             {L"fill", L"#0000FF"}},
        };
        // Each record keeps its own values while the next ones are made.
        std::vector<std::pair<STRUCT_ELEMENT_DATA, QMap<QString, QString>>> made;
        for (const Attrs& set : sets) {
            std::unique_ptr<CSVGElementShape> p(make(*doc, L"path", {}));
            for (const auto& a : set)
                p->setAttribute(a.first, a.second, false);
            QMap<QString, QString> expected;
            for (const auto& entry : p->getMapAttrValue()) {
                const QString name = QString::fromStdWString(global.getAttrNameByIndex(entry.first));
                if (name != QLatin1String("href") && name != QLatin1String("xlink:href"))
                    expected.insert(name, QString::fromStdWString(entry.second));
            }
            const STRUCT_ELEMENT_DATA r = p->getElementInfo();
            QCOMPARE(r.attrs, RecordAttributes(expected));
            for (const auto& a : set) {
                const QString name = QString::fromStdWString(a.first);
                QCOMPARE(r.attrs.value(name),
                         name == QLatin1String("href") ? QString() : QString::fromStdWString(a.second));
            }
            QCOMPARE(r.attrs.keys(), expected.keys());
            made.emplace_back(r, expected);
        }
        for (const auto& record : made)
            QCOMPARE(record.first.attrs, RecordAttributes(record.second));
    }

    void placementFields()
    {
        std::unique_ptr<CSVGElementShape> r(make(*doc, L"rect", {{L"width", L"10"}, {L"height", L"4"}}));
        r->setIndex(12);
        r->setRotate(30);
        r->setCenter(QPointF(5, 2));
        r->setRect(QRectF(0, 0, 10, 4));
        r->setLineType(2);
        r->setMergeType(MERGE_WELD);
        const STRUCT_ELEMENT_DATA rec = r->getElementInfo();
        QCOMPARE(rec.index, 12);
        QCOMPARE(rec.rotate, 30.0f);
        QCOMPARE(rec.center, QPointF(5, 2));
        QCOMPARE(rec.rect, QRectF(0, 0, 10, 4));
        QCOMPARE(rec.lineType, 2);
        QCOMPARE(rec.mergeType, int(MERGE_WELD));
        QCOMPARE(rec.path.boundingRect(), QRectF(0, 0, 10, 4));
        QVERIFY(rec.extraImage.isNull());
    }

    void pictureReportsImageAndSourceButNotHref_data()
    {
        QTest::addColumn<QString>("attr");
        QTest::newRow("href") << "href";
        QTest::newRow("xlink:href") << "xlink:href";
    }
    void pictureReportsImageAndSourceButNotHref()
    {
        QFETCH(QString, attr);
        std::unique_ptr<CSVGElementImage> img(
            make<CSVGElementImage>(*doc, L"image", {{L"width", L"4"}, {L"height", L"3"}}));
        img->setLayerQueried(true);
        img->setAttribute(attr.toStdWString(), L"picture.png", false);
        QImage picture(4, 3, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        img->setImage(picture);
        const STRUCT_ELEMENT_DATA r = img->getElementInfo();
        QCOMPARE(r.imageData, QStringLiteral("picture.png"));
        QCOMPARE(r.image, picture);
        QVERIFY(!r.attrs.contains("href"));
        QVERIFY(!r.attrs.contains("xlink:href"));
        QCOMPARE(r.attrs.value("width"), QStringLiteral("4"));
    }

    void textReportsNoChildrenAndItsNameFlag()
    {
        auto* text = new CSVGElementShape(doc.get(), L"text", SVGNode::Text);
        std::unique_ptr<CSVGElementShape> owner(text);
        text->addChild(new CSVGElementShape(doc.get(), L"tspan", SVGNode::Tspan), false, false);
        text->setEditNameEnable(false);
        const STRUCT_ELEMENT_DATA r = text->getElementInfo();
        QVERIFY(r.children.isEmpty());
        QVERIFY(!r.editNameEnable);
        QVERIFY(!r.svgFont);

        // Other kinds always report an editable name.
        std::unique_ptr<CSVGElementShape> path(make(*doc, L"path"));
        path->setEditNameEnable(false);
        QVERIFY(path->getElementInfo().editNameEnable);
    }

    void textElementReportsItsFontKindWithoutItsParts()
    {
        // The text element itself: a run and a span below it, an SVG font
        // from the application's table.
        const SVGFontFamilyTable saved = Common::Instance()->getSVGFontFamilyData();
        SVGFontFamilyTable table = saved;
        table.insert(QStringLiteral("stroke-font"), SVGFontElements());
        Common::Instance()->setSVGFontFamilyData(table);
        auto* text = static_cast<CSVGElementText*>(doc->createElement(L"text"));
        std::unique_ptr<CSVGElement> owner(text);
        text->setNodeValue(L"ab", false);
        auto* span = static_cast<CSVGElementTspan*>(doc->createElement(L"tspan"));
        text->addChild(span, false, false);
        span->setNodeValue(L"cd", false);
        QCOMPARE(text->getChildCount(), 2u);
        text->setEditNameEnable(false);

        STRUCT_ELEMENT_DATA r = owner->getElementInfo();
        QCOMPARE(r.nodeType, static_cast<unsigned short>(SVGNode::Text));
        QVERIFY(r.children.isEmpty());
        QVERIFY(!r.editNameEnable);
        QVERIFY(!r.svgFont);
        QCOMPARE(r.text, QStringLiteral("ab\rcd"));

        text->setAttribute(L"json-font-id", L"stroke-font", false);
        r = owner->getElementInfo();
        QVERIFY(r.svgFont);
        QCOMPARE(r.attrs.value(QStringLiteral("json-font-id")), QStringLiteral("stroke-font"));
        QVERIFY(r.children.isEmpty());
        Common::Instance()->setSVGFontFamilyData(saved);
    }

    void groupReportsShapeChildrenAndItsOwnLists()
    {
        CSVGElementShape* rect = make(*doc, L"rect", {{L"width", L"3"}, {L"height", L"3"}});
        std::unique_ptr<CSVGElementShape> g(group(*doc, {rect, doc->createElement(L"linearGradient")}));
        g->setGoodsInfo({{QStringLiteral("G"), 1}});
        rect->goodsInfo() = {{QStringLiteral("R"), 2}};
        rect->topicIds() = {QStringLiteral("topic")};
        g->setAttribute(L"aiStyleInfo", L"{\"style\":1}", false);
        const STRUCT_ELEMENT_DATA r = g->getElementInfo();
        QCOMPARE(r.children.size(), 1);
        QCOMPARE(r.children.at(0).nodeType, static_cast<unsigned short>(SVGNode::Rect));
        QCOMPARE(r.goodsInfo, (QVector<GoodsInfo>{{QStringLiteral("G"), 1}}));
        QCOMPARE(r.children.at(0).goodsInfo, (QVector<GoodsInfo>{{QStringLiteral("R"), 2}}));
        QCOMPARE(r.children.at(0).topicInfo, QVector<QString>{QStringLiteral("topic")});
        QCOMPARE(r.aiStyleInfo, QStringLiteral("{\"style\":1}"));
        QVERIFY(!r.children.at(0).aiStyleInfo.isNull() && r.children.at(0).aiStyleInfo.isEmpty());
    }

    // The rows of a loaded design of nested, hidden and transformed groups,
    // whose elements carry sets of attributes in turn: each row holds its
    // element's attributes in name order, its paint and its outline, and
    // the rows made again are the same.
    void rowsOfNestedHiddenAndTransformedGroups()
    {
        const std::wstring svg =
            L"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\">"
            L"<g id=\"layer\" transform=\"translate(2,3)\">"
            L"<g id=\"turned\" transform=\"rotate(30 50 50)\">"
            L"<path id=\"a\" style=\"fill:#ff0000;stroke:#1a1a1a;stroke-width:0.5\" d=\"M0 0L10 0L10 10Z\"/>"
            L"<path id=\"b\" fill=\"#00ff00\" d=\"M20 0L30 0L30 10Z\"/></g>"
            L"<g id=\"hidden\" visibility=\"hidden\"><path id=\"c\" d=\"M0 40L10 40L10 50Z\"/>"
            L"<g id=\"scaled\" transform=\"scale(2)\"><path id=\"d\" stroke=\"#0000ff\" d=\"M0 30L5 30L5 35Z\"/>"
            L"</g></g>"
            L"<path id=\"e\" style=\"fill:none;stroke:#123456\" d=\"M50 50L60 50L60 60Z\"/></g></svg>";
        doc->LoadFromBuff(svg, QStringLiteral("design"));
        int rows = 0;
        std::function<void(const QList<STRUCT_ELEMENT_DATA>&, CSVGElement*)> check =
            [&](const QList<STRUCT_ELEMENT_DATA>& records, CSVGElement* parent) {
                int at = 0;
                for (CSVGElement* child : parent->childList()) {
                    if (!child || !child->IsShape())
                        continue;
                    QVERIFY(at < records.size());
                    const STRUCT_ELEMENT_DATA& r = records.at(at++);
                    auto* s = static_cast<CSVGElementShape*>(child);
                    const QString id = QString::fromStdWString(child->getAttribute(L"layer-id"));
                    QVERIFY2(r.attrs == recordfx::heldAttributes(child), qPrintable(id));
                    QVERIFY2(r.nodeType == child->getNodeType(), qPrintable(id));
                    QVERIFY2(r.pen == s->GetPen() && r.brush == s->GetSingleBrush(), qPrintable(id));
                    QVERIFY2(r.path == s->GetPainterPath() && r.rect == s->getRect(), qPrintable(id));
                    ++rows;
                    check(r.children, child);
                }
                QCOMPARE(at, records.size());
            };
        const QList<STRUCT_ELEMENT_DATA> first = doc->getCanvasELementData();
        check(first, doc->GetRootSVGElement());
        QCOMPARE(rows, 9);
        const QList<STRUCT_ELEMENT_DATA> again = doc->getCanvasELementData();
        rows = 0;
        check(again, doc->GetRootSVGElement());
        QCOMPARE(rows, 9);
        QCOMPARE(again.size(), first.size());
        for (int i = 0; i < first.size(); ++i)
            QVERIFY(again.at(i).attrs == first.at(i).attrs);
    }

    void complianceVerdicts()
    {
        FixtureSource source;
        source.mats = {mat("None", 11, 11)};
        source.defaultMat = mat("General", 30, 30);
        SourceGuard guard(&source);
        setFamily(QStringLiteral("K8"));
        std::unique_ptr<CSVGElementShape> big(rectCm(*doc, 12, 12, {{L"ctype", L"_ct_jc"}}));
        std::unique_ptr<CSVGElementShape> sculpture(rectCm(*doc, 12, 12, {{L"ctype", L"_ct_dk"}}));
        std::unique_ptr<CSVGElementShape> small(rectCm(*doc, 2, 2, {{L"ctype", L"_ct_jc"}}));
        const STRUCT_ELEMENT_DATA a = big->getElementInfo();
        QCOMPARE(a.sizeCompliance, QStringLiteral("_ct_jc"));
        QVERIFY(a.cutTypeCompliant);
        const STRUCT_ELEMENT_DATA b = sculpture->getElementInfo();
        QVERIFY(!b.cutTypeCompliant);
        // Each report reads the machine family anew: none keeps the one of
        // the report before.
        setFamily(QStringLiteral("K7"));
        QVERIFY(sculpture->getElementInfo().cutTypeCompliant);
        std::unique_ptr<CSVGElementShape> foil(rectCm(*doc, 2, 2, {{L"ctype", L"_ct_bzy"}}));
        QVERIFY(!foil->getElementInfo().cutTypeCompliant);
        setFamily(QStringLiteral("K8"));
        QVERIFY(!sculpture->getElementInfo().cutTypeCompliant);
        QVERIFY(foil->getElementInfo().cutTypeCompliant);
        const STRUCT_ELEMENT_DATA c = small->getElementInfo();
        QVERIFY(!c.sizeCompliance.isNull() && c.sizeCompliance.isEmpty());
    }

    // A group of many leaves reports, in each leaf's record, the verdict the
    // leaf has on its own (the group measures them all first when only the
    // last fails), and a later report measures again.
    void groupOfManyLeavesReportsEachLeafsOwnVerdict()
    {
        FixtureSource source;
        source.mats = {mat("None", 11, 11)};
        source.defaultMat = mat("General", 30, 30);
        SourceGuard guard(&source);
        setFamily(QStringLiteral("K8"));
        std::unique_ptr<CSVGElementShape> g(group(*doc, {}));
        const int count = 300;
        std::vector<CSVGElement*> leaves;
        for (int i = 0; i < count; ++i) {
            const double side = i == count - 1 ? 12 : 2 + i % 5;
            leaves.push_back(rectCm(*doc, side, side, {{L"ctype", L"_ct_jc"}}));
            g->addChild(leaves.back(), false, false);
        }
        const STRUCT_ELEMENT_DATA r = g->getElementInfo();
        QCOMPARE(r.sizeCompliance, QStringLiteral("_ct_jc"));
        QCOMPARE(r.children.size(), count);
        for (int i = 0; i < count; ++i) {
            const QString own = leaves[static_cast<size_t>(i)]->IsComplianceSize();
            QCOMPARE(own, i == count - 1 ? QStringLiteral("_ct_jc") : QString());
            QCOMPARE(r.children.at(i).sizeCompliance, own);
        }

        // Every leaf fails on a smaller mat: no verdict of the report before
        // is kept.
        source.mats = {mat("None", 1.5, 1.5)};
        const STRUCT_ELEMENT_DATA again = g->getElementInfo();
        QCOMPARE(again.sizeCompliance, QStringLiteral("_ct_jc"));
        for (const STRUCT_ELEMENT_DATA& child : again.children)
            QCOMPARE(child.sizeCompliance, QStringLiteral("_ct_jc"));
    }

    // A group's record tells the verdict of its first failing leaf, in the
    // order its size check walks them (into groups, switches and
    // distortions; a link or a nested svg is one leaf), and every record of
    // the report tells what its element's check gives when asked alone.
    // Trees: "g(...)", "switch(...)", "a(...)", "svg(...)" hold the nodes
    // inside; a leaf is a rectangle "<cut type><side in cm>", "h" hiding it.
    void groupRecordsTellTheirFirstFailingLeaf_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("none fails") << "g(jc2 jc3 dk12)"
                                    << "";
        QTest::newRow("first of two failures") << "g(jc2 pc2 jc12)"
                                               << "_ct_pc";
        QTest::newRow("hidden leaf not measured") << "g(jc12h jc2)"
                                                  << "";
        QTest::newRow("failure in a nested group") << "g(jc2 g(jc3 jc12) pc2)"
                                                   << "_ct_jc";
        QTest::newRow("failure before a nested group") << "g(pc2 g(jc2 jc12))"
                                                       << "_ct_pc";
        QTest::newRow("nested groups fail alike") << "g(g(g(jc12) pc2))"
                                                  << "_ct_jc";
        QTest::newRow("switch walked") << "g(switch(g(jc2) jc12) pc2)"
                                       << "_ct_jc";
        QTest::newRow("link is one leaf") << "g(jc2 a(pc2 jc12))"
                                          << "";
        QTest::newRow("nested svg is one leaf") << "g(dk2 svg(jc2 pc2))"
                                                << "";
        QTest::newRow("link asked alone walks its leaves") << "a(jc2 g(pc2) jc12)"
                                                           << "_ct_pc";
    }
    void groupRecordsTellTheirFirstFailingLeaf()
    {
        QFETCH(QString, tree);
        QFETCH(QString, verdict);
        FixtureSource source;
        source.mats = {mat("None", 11, 11)};
        source.defaultMat = mat("General", 30, 30);
        SourceGuard guard(&source);
        setFamily(QStringLiteral("K8"));

        const QStringList tokens = treeTokens(tree);
        int at = 0;
        std::vector<CSVGElement*> order;  // the elements, parents before their children
        std::function<CSVGElementShape*()> node = [&]() -> CSVGElementShape* {
            const QString token = tokens.at(at++);
            if (at < tokens.size() && tokens.at(at) == QLatin1String("(")) {
                ++at;
                const std::wstring tag = token.toStdWString();
                CSVGElementShape* holder = make(*doc, tag.c_str());
                order.push_back(holder);
                while (tokens.at(at) != QLatin1String(")"))
                    holder->addChild(node(), false, false);
                ++at;
                return holder;
            }
            const bool hidden = token.endsWith(QLatin1Char('h'));
            const std::wstring ctype = L"_ct_" + token.left(2).toStdWString();
            const double side = token.mid(2, hidden ? token.size() - 3 : -1).toDouble();
            CSVGElementShape* leaf = rectCm(*doc, side, side, {{L"ctype", ctype.c_str()}});
            if (hidden)
                leaf->setAttribute(L"visibility", L"hidden", false);
            order.push_back(leaf);
            return leaf;
        };
        std::unique_ptr<CSVGElementShape> root(node());
        QVERIFY(root);
        QCOMPARE(at, tokens.size());

        const STRUCT_ELEMENT_DATA report = root->getElementInfo();
        QCOMPARE(report.sizeCompliance, verdict);
        std::vector<const STRUCT_ELEMENT_DATA*> records;
        std::function<void(const STRUCT_ELEMENT_DATA&)> collect = [&](const STRUCT_ELEMENT_DATA& r) {
            records.push_back(&r);
            for (const STRUCT_ELEMENT_DATA& child : r.children)
                collect(child);
        };
        collect(report);
        QCOMPARE(records.size(), order.size());
        for (size_t i = 0; i < order.size(); ++i)
            QCOMPARE(records[i]->sizeCompliance, order[i]->IsComplianceSize());
    }

    // A group's rows are those of its shape children in their order, the
    // other children left out wherever they stand (first, last, several in
    // a row, every other one), nested groups of any size among them: each
    // row is the record its element gives when asked alone. Trees: "g(...)"
    // holds the nodes inside, "s" is a path, "n" a gradient.
    void rowsOfGroupsMixingShapesAndOtherChildren_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::newRow("shapes only") << "g(s s s s s s)";
        QTest::newRow("others first and last") << "g(n n s s s n)";
        QTest::newRow("others in a row") << "g(s n n n n s s n n n s)";
        QTest::newRow("every other one") << "g(s n s n s n s n)";
        QTest::newRow("no shape") << "g(n n n)";
        QTest::newRow("no child") << "g()";
        QTest::newRow("groups first") << "g(g(s s) g() g(s) s s)";
        QTest::newRow("groups among others") << "g(s n g(n s n) s g(g(s s s s) n) n g(s) s)";
        QTest::newRow("groups last") << "g(s s g(s s s) g(n) g(s g(s)))";
    }
    void rowsOfGroupsMixingShapesAndOtherChildren()
    {
        QFETCH(QString, tree);
        const QStringList tokens = treeTokens(tree);
        int at = 0;
        int made = 0;
        std::function<CSVGElement*()> node = [&]() -> CSVGElement* {
            const QString token = tokens.at(at++);
            if (token == QLatin1String("g")) {
                ++at;  // "("
                CSVGElementShape* g = group(*doc, {});
                while (tokens.at(at) != QLatin1String(")"))
                    g->addChild(node(), false, false);
                ++at;
                return g;
            }
            if (token == QLatin1String("n"))
                return doc->createElement(L"linearGradient");
            // Each path of its own place, paint and names.
            ++made;
            const std::wstring n = std::to_wstring(made);
            CSVGElementShape* path = make(*doc, L"path",
                                          {{L"d", (L"M" + n + L" 0L" + n + L" 9L0 " + n + L"Z").c_str()},
                                           {L"fill", (L"#0000" + std::wstring(made < 10 ? L"0" : L"") + n).c_str()}});
            path->setAttribute(L"id", L"p" + n, false);
            if (made % 3 == 0)
                path->setAttribute(L"stroke-width", n, false);
            return path;
        };
        std::unique_ptr<CSVGElement> root(node());
        QCOMPARE(at, tokens.size());

        int rows = 0;
        std::function<void(const STRUCT_ELEMENT_DATA&, CSVGElement*, const QString&)> check =
            [&](const STRUCT_ELEMENT_DATA& r, CSVGElement* e, const QString& where) {
                const STRUCT_ELEMENT_DATA alone = e->getElementInfo();
                ++rows;
                QVERIFY2(r.nodeType == e->getNodeType() && r.nodeType == alone.nodeType, qPrintable(where));
                QVERIFY2(r.attrs == alone.attrs && r.attrs == recordfx::heldAttributes(e), qPrintable(where));
                QVERIFY2(r.pen == alone.pen && r.brush == alone.brush, qPrintable(where));
                QVERIFY2(r.path == alone.path && r.rect == alone.rect, qPrintable(where));
                QVERIFY2(r.sizeCompliance == alone.sizeCompliance, qPrintable(where));
                QVERIFY2(r.cutTypeCompliant == alone.cutTypeCompliant, qPrintable(where));
                std::vector<CSVGElement*> shapes;
                for (CSVGElement* child : e->childList())
                    if (child && child->IsShape())
                        shapes.push_back(child);
                QVERIFY2(static_cast<size_t>(r.children.size()) == shapes.size(), qPrintable(where));
                for (size_t i = 0; i < shapes.size(); ++i)
                    check(r.children.at(static_cast<int>(i)), shapes[i], where + QStringLiteral("/%1").arg(i));
            };
        const STRUCT_ELEMENT_DATA report = root->getElementInfo();
        check(report, root.get(), QStringLiteral("g"));
        QCOMPARE(rows, made + tree.count(QStringLiteral("g(")));
    }

    void recordIsAValueThatSurvivesItsElement()
    {
        STRUCT_ELEMENT_DATA r;
        {
            std::unique_ptr<CSVGElementShape> g(group(*doc, {make(*doc, L"path", {{L"d", L"M0 0 L4 4"}})}));
            r = g->getElementInfo();
        }
        const QVariant v = QVariant::fromValue(r);
        QCOMPARE(QMetaType::type("ELEMENT_DATA"), v.userType());
        const STRUCT_ELEMENT_DATA back = v.value<STRUCT_ELEMENT_DATA>();
        QCOMPARE(back.children.size(), 1);
        QCOMPARE(back.children.at(0).path.boundingRect(), QRectF(0, 0, 4, 4));
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgReportRecord)
#include "tst_svg_report_record.moc"
