// Catalogue, parent-material and topic references: the setters reach a
// placed subtree but not a text's parts; container getters gather over
// their leaves with the first entry of an id winning.

#include "TestSupport.h"
#include "checks_fixtures.h"

#include <QMetaType>
#include <QVariant>

#include <memory>

using namespace checks;

namespace {

CSVGElementShape* pathWithGoods(CSVGDocument& doc, QVector<GoodsInfo> goods)
{
    CSVGElementShape* p = make(doc, L"path", {{L"d", L"M0 0 L10 10"}});
    p->goodsInfo() = goods;
    return p;
}

}  // namespace

class TestSvgRefsCatalogue : public QObject {
    Q_OBJECT

    std::unique_ptr<CSVGDocument> doc;

private slots:
    void init() { doc.reset(new CSVGDocument); }
    void cleanup() { doc.reset(); }

    void settersReachSubtreeButNotTextParts()
    {
        auto* span = new CSVGElementShape(doc.get(), L"tspan", SVGNode::Tspan);
        span->goodsInfo() = {{QStringLiteral("own"), 9}};
        span->topicIds() = {QStringLiteral("own-topic")};
        auto* text = new CSVGElementShape(doc.get(), L"text", SVGNode::Text);
        text->addChild(span, false, false);
        CSVGElementShape* path = make(*doc, L"path");
        std::unique_ptr<CSVGElementShape> g(group(*doc, {path, text}));

        const QVector<GoodsInfo> goods = {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}};
        const QVector<ParentInfo> parents = {{QStringLiteral("P"), 4}};
        const QVector<QString> topics = {QStringLiteral("t1")};
        g->setGoodsInfo(goods);
        g->setParentInfo(parents);
        g->setTopicInfo(topics);

        for (CSVGElement* e :
             {static_cast<CSVGElement*>(g.get()), static_cast<CSVGElement*>(path), static_cast<CSVGElement*>(text)}) {
            QCOMPARE(e->goodsInfo(), goods);
            QCOMPARE(e->parentInfo(), parents);
            QCOMPARE(e->topicIds(), topics);
        }
        QCOMPARE(span->goodsInfo(), (QVector<GoodsInfo>{{QStringLiteral("own"), 9}}));
        QCOMPARE(span->topicIds(), QVector<QString>{QStringLiteral("own-topic")});
        QVERIFY(span->parentInfo().isEmpty());
    }

    void groupUnionKeepsFirstEntryOfAnId()
    {
        std::unique_ptr<CSVGElementShape> g(
            group(*doc, {pathWithGoods(*doc, {{QStringLiteral("A"), 1}}),
                         pathWithGoods(*doc, {{QStringLiteral("A"), 2}, {QStringLiteral("B"), 3}})}));
        g->goodsInfo() = {{QStringLiteral("own"), 7}};  // a container's own list is not used
        QCOMPARE(g->getGoodsInfo(), (QVector<GoodsInfo>{{QStringLiteral("A"), 1}, {QStringLiteral("B"), 3}}));
    }

    void unionOpensNestedGroupsAndMerges()
    {
        CSVGElementShape* deep = make(*doc, L"path");
        deep->parentInfo() = {{QStringLiteral("P2"), 2}, {QStringLiteral("P1"), 5}};
        CSVGElementShape* first = make(*doc, L"path");
        first->parentInfo() = {{QStringLiteral("P1"), 1}};
        std::unique_ptr<CSVGElementShape> g(group(*doc, {first, merge(*doc, MERGE_UNIFY, {group(*doc, {deep})})}));
        QCOMPARE(g->getParentInfo(), (QVector<ParentInfo>{{QStringLiteral("P1"), 1}, {QStringLiteral("P2"), 2}}));
    }

    void mergeTopicUnion()
    {
        CSVGElementShape* a = make(*doc, L"path");
        a->topicIds() = {QStringLiteral("t1"), QStringLiteral("t2")};
        CSVGElementShape* b = make(*doc, L"path");
        b->topicIds() = {QStringLiteral("t2"), QStringLiteral("t3")};
        std::unique_ptr<CSVGElementShape> m(merge(*doc, MERGE_ATTACH, {a, b}));
        QCOMPARE(m->getTopicInfo(),
                 (QVector<QString>{QStringLiteral("t1"), QStringLiteral("t2"), QStringLiteral("t3")}));
    }

    void groupWithoutShapesGivesEmptyList()
    {
        std::unique_ptr<CSVGElementShape> g(group(*doc, {doc->createElement(L"linearGradient")}));
        g->setGoodsInfo({{QStringLiteral("A"), 1}});
        QCOMPARE(g->goodsInfo().size(), 1);
        QVERIFY(g->getGoodsInfo().isEmpty());
    }

    void distortGathersAndSvgAnswersItsOwnList()
    {
        CSVGElementShape* leaf = make(*doc, L"path");
        leaf->parentInfo() = {{QStringLiteral("leaf"), 1}};
        std::unique_ptr<CSVGElement> distort(doc->createElement(L"distort"));
        distort->addChild(leaf, false, false);
        QCOMPARE(distort->getParentInfo(), (QVector<ParentInfo>{{QStringLiteral("leaf"), 1}}));

        std::unique_ptr<CSVGElement> svg(doc->createElement(L"svg"));
        CSVGElementShape* inner = make(*doc, L"path");
        inner->parentInfo() = {{QStringLiteral("inner"), 1}};
        svg->addChild(inner, false, false);
        svg->parentInfo() = {{QStringLiteral("svg-own"), 3}};
        QCOMPARE(svg->getParentInfo(), (QVector<ParentInfo>{{QStringLiteral("svg-own"), 3}}));
    }

    void clonesStartEmpty()
    {
        std::unique_ptr<CSVGElementShape> p(make(*doc, L"path", {{L"id", L"p1"}, {L"d", L"M0 0 L1 1"}}));
        p->setGoodsInfo({{QStringLiteral("A"), 1}});
        p->setParentInfo({{QStringLiteral("P"), 1}});
        p->setTopicInfo({QStringLiteral("t")});
        for (CSVGElement* copy : {p->cloneNode(true), p->cloneNodeWithId(true)}) {
            std::unique_ptr<CSVGElement> owned(copy);
            QVERIFY(copy);
            QVERIFY(copy->goodsInfo().isEmpty());
            QVERIFY(copy->parentInfo().isEmpty());
            QVERIFY(copy->topicIds().isEmpty());
        }
    }

    void listsTravelThroughTheMetaTypeSystem()
    {
        const int listType = QMetaType::type("QVector<GoodsInfo>");
        QVERIFY(listType != QMetaType::UnknownType);
        QCOMPARE(listType, qMetaTypeId<QVector<GoodsInfo>>());
        QCOMPARE(QMetaType::type("ELEMENT_DATA"), qMetaTypeId<STRUCT_ELEMENT_DATA>());
        const QVector<GoodsInfo> goods = {{QStringLiteral("A"), 1}};
        const QVariant v = QVariant::fromValue(goods);
        QCOMPARE(v.value<QVector<GoodsInfo>>(), goods);
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgRefsCatalogue)
#include "tst_svg_refs_catalogue.moc"
