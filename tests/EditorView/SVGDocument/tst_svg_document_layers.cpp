// Layer visibility as one undo step, the corners of regular polygons, the
// report after a deletion, provenance stamps and collections, and the small
// attribute operations of the document.

#include "TestSupport.h"
#include "tst_svg_element_fixtures.h"

#include "SVGDocument/SVGDocument.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

using namespace fixtures;

namespace {

CSVGElement* add(CSVGElement* parent, CSVGElement* child, const std::wstring& id)
{
    child->setAttribute(L"id", id, false);
    parent->addChild(child, true, false);
    return child;
}

QStringList ids(const QVector<STRUCT_ELEMENT_DATA>& records)
{
    QStringList out;
    for (const STRUCT_ELEMENT_DATA& r : records)
        out << r.attrs.value(QStringLiteral("id"));
    return out;
}

QString visibilityOf(CSVGElement* e)
{
    return ws(e->getAttribute(L"visibility"));
}

GoodsInfo goods(const char* id, int type)
{
    return GoodsInfo{QString::fromLatin1(id), type};
}

ParentInfo parentRef(const char* id, int type)
{
    return ParentInfo{QString::fromLatin1(id), type};
}

}  // namespace

class TestSvgDocumentLayers : public QObject {
    Q_OBJECT

private slots:
    void hidingAFlattenGroupIsOneStep()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElement* flat = add(root, merge(&doc, MERGE_FLATTEN), L"flat");
        QList<CSVGElement*> members;
        for (int i = 0; i < 3; ++i)
            members << add(flat, rect(&doc, 10.0f * i, 0, 5, 5), L"m" + std::to_wstring(i));
        members[1]->setAttribute(L"visibility", L"visible", false);
        doc.AddToSelect(flat);
        QSignalSpy updated(&doc, &CSVGDocument::sig_updateElement);
        QSignalSpy report(&doc, &CSVGDocument::sig_toolBarChange);

        doc.layerVisible({L"flat"}, L"hidden");
        QCOMPARE(visibilityOf(flat), QStringLiteral("hidden"));
        for (CSVGElement* m : members)
            QCOMPARE(visibilityOf(m), QStringLiteral("hidden"));
        QCOMPARE(doc.undoManager()->count(), 1);
        // Four attribute changes: the group and its three members.
        const auto* step = dynamic_cast<const UndoCommandComposite*>(doc.undoManager()->stack()->command(0));
        QVERIFY(step);
        QCOMPARE(step->count(), 4);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(ids(updated.first().first().value<QVector<STRUCT_ELEMENT_DATA>>()), QStringList{"flat"});
        QVERIFY(doc.GetSelectElements().isEmpty());
        QVERIFY(report.count() >= 1);

        // Undo restores all four values.
        doc.Undo();
        QCOMPARE(visibilityOf(flat), QString());
        QCOMPARE(visibilityOf(members[0]), QString());
        QCOMPARE(visibilityOf(members[1]), QStringLiteral("visible"));
        QCOMPARE(visibilityOf(members[2]), QString());
        doc.Redo();
        QCOMPARE(visibilityOf(members[1]), QStringLiteral("hidden"));
    }

    void nestedElementReportsItsGroups()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElement* outer = add(root, doc.createElement(L"g"), L"outer");
        CSVGElement* inner = add(outer, doc.createElement(L"g"), L"inner");
        CSVGElement* leafRect = add(inner, rect(&doc, 0, 0, 5, 5), L"leaf");
        add(inner, rect(&doc, 10, 0, 5, 5), L"sibling");
        QSignalSpy updated(&doc, &CSVGDocument::sig_updateElement);
        doc.layerVisible({L"leaf"}, L"hidden");
        QCOMPARE(visibilityOf(leafRect), QStringLiteral("hidden"));
        // The group still shows its sibling.
        QCOMPARE(visibilityOf(inner), QStringLiteral("visible"));
        QCOMPARE(ids(updated.first().first().value<QVector<STRUCT_ELEMENT_DATA>>()),
                 (QStringList{"leaf", "inner", "outer"}));
    }

    void unknownIdsStillMakeAStep()
    {
        CSVGDocument doc;
        QSignalSpy updated(&doc, &CSVGDocument::sig_updateElement);
        doc.layerVisible({L"nothing", L"nobody"}, L"hidden");
        QCOMPARE(doc.undoManager()->count(), 1);
        QCOMPARE(updated.count(), 1);
        QVERIFY(updated.first().first().value<QVector<STRUCT_ELEMENT_DATA>>().isEmpty());
    }

    void regularPolygonCorners_data()
    {
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<int>("count");
        QTest::newRow("right of the centre, square") << QPointF(110, 100) << 4;
        QTest::newRow("left of the centre, hexagon") << QPointF(90, 100) << 6;
        QTest::newRow("above, triangle") << QPointF(100, 70) << 3;
    }

    void regularPolygonCorners()
    {
        QFETCH(QPointF, first);
        QFETCH(int, count);
        const CSVGPointF centre(100, 100);
        const std::list<CSVGPointF> corners =
            GetRegularPoints(centre, CSVGPointF(float(first.x()), float(first.y())), count);
        QCOMPARE(int(corners.size()), count);
        QCOMPARE(QPointF(corners.front().x, corners.front().y), first);
        const double r = std::hypot(first.x() - 100, first.y() - 100);
        const double step = 2 * M_PI / count;
        double previous = std::atan2(first.y() - 100, first.x() - 100);
        for (auto it = std::next(corners.begin()); it != corners.end(); ++it) {
            QVERIFY(std::fabs(std::hypot(it->x - 100.0, it->y - 100.0) - r) < 1e-3);
            const double angle = std::atan2(it->y - 100.0, it->x - 100.0);
            const double turned = std::remainder(angle - previous, 2 * M_PI);
            QVERIFY2(std::fabs(turned - step) < 1e-4, qPrintable(QString::number(turned)));
            previous = angle;
        }
        // Fewer than two corners, or the first on the centre.
        QCOMPARE(int(GetRegularPoints(centre, CSVGPointF(110, 100), 1).size()), 1);
        for (const CSVGPointF& p : GetRegularPoints(centre, centre, 5))
            QVERIFY(p.x == 100 && p.y == 100);
    }

    void removalIsReportedLater()
    {
        CSVGDocument doc;
        QSignalSpy removed(&doc, &CSVGDocument::sig_removeElement);
        STRUCT_ELEMENT_DATA record;
        record.attrs.insert(QStringLiteral("id"), QStringLiteral("gone"));
        doc.reportRemovedElements({record});
        QCOMPARE(removed.count(), 0);
        QVERIFY(testsupport::waitForSignal(removed, removed.count() + 1));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(ids(removed.first().first().value<QVector<STRUCT_ELEMENT_DATA>>()), QStringList{"gone"});
    }

    void provenanceIsCollectedOncePerId()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElement* group = add(root, doc.createElement(L"g"), L"group");
        CSVGElement* a = add(group, rect(&doc, 0, 0, 5, 5), L"a");
        CSVGElement* b = add(group, rect(&doc, 10, 0, 5, 5), L"b");
        CSVGElement* hiddenOne = add(root, rect(&doc, 20, 0, 5, 5), L"hidden");
        CSVGElement* noneOne = add(root, rect(&doc, 30, 0, 5, 5), L"none");
        hiddenOne->setAttribute(L"visibility", L"hidden", false);
        noneOne->setAttribute(L"visibility", L"none", false);

        // A group made from one catalogue item reports it once.
        group->setGoodsInfo({goods("g1", 1)});
        a->setParentInfo({parentRef("p1", 1), parentRef("p1", 2)});
        b->setParentInfo({parentRef("p2", 1)});
        hiddenOne->setGoodsInfo({goods("gh", 1)});
        hiddenOne->setParentInfo({parentRef("ph", 1)});
        hiddenOne->setTopicInfo({QStringLiteral("th")});
        noneOne->setGoodsInfo({goods("gn", 1), goods("g1", 9)});
        noneOne->setTopicInfo({QStringLiteral("tn"), QStringLiteral("th")});

        QCOMPARE(doc.getElementGoodsInfoDatas(), (QList<GoodsInfo>{goods("g1", 1), goods("gn", 1)}));
        QCOMPARE(doc.getElementParentInfoDatas(),
                 (QList<ParentInfo>{parentRef("p1", 1), parentRef("p2", 1), parentRef("ph", 1)}));
        QCOMPARE(doc.getElementTopicInfoDatas(), (QVector<QString>{"th", "tn"}));
    }

    void provenanceStamps()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElement* group = add(root, doc.createElement(L"g"), L"group");
        CSVGElement* inside = add(group, rect(&doc, 0, 0, 5, 5), L"inside");
        CSVGElement* other = add(root, rect(&doc, 20, 0, 5, 5), L"other");
        CSVGElement* untouched = add(root, rect(&doc, 40, 0, 5, 5), L"untouched");
        doc.AddToSelect(group);
        doc.AddToSelect(other);
        const QVector<GoodsInfo> shape{goods("shape", 3)};
        const QVector<QString> topics{QStringLiteral("t1"), QStringLiteral("t2")};
        doc.setGoodsInfo(shape, topics);
        for (CSVGElement* e : {group, inside, other}) {
            QCOMPARE(e->goodsInfo(), shape);
            QCOMPARE(e->topicIds(), topics);
        }
        QVERIFY(untouched->goodsInfo().isEmpty());

        const QVector<GoodsInfo> replaced{goods("ex", 1)};
        doc.setExGoodsInfoById(L"group", replaced);
        QCOMPARE(inside->goodsInfo(), replaced);
        QCOMPARE(other->goodsInfo(), shape);
        doc.setExGoodsInfoById(L"no such id", {goods("x", 0)});
        QCOMPARE(group->goodsInfo(), replaced);
    }

    void nestedSvgElementsAreOpened()
    {
        CSVGDocument doc;
        CSVGElement* holder = doc.createElement(L"g");
        CSVGElement* first = add(holder, rect(&doc, 0, 0, 1, 1), L"first");
        CSVGElement* svg = add(holder, doc.createElement(L"svg"), L"svg");
        CSVGElement* inSvg = add(svg, rect(&doc, 0, 0, 1, 1), L"inSvg");
        CSVGElement* deeper = add(add(svg, doc.createElement(L"svg"), L"deeper"), rect(&doc, 0, 0, 1, 1), L"deep");
        add(holder, doc.createElement(L"svg"), L"empty");
        CSVGElement* group = add(holder, doc.createElement(L"g"), L"group");
        add(group, rect(&doc, 0, 0, 1, 1), L"inGroup");
        QCOMPARE(doc.getParseElementData(holder), (QList<CSVGElement*>{first, inSvg, deeper, group}));
        QVERIFY(doc.getParseElementData(nullptr).isEmpty());
        delete holder;
    }

    void smallAttributeOperations()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElement* outer = add(root, doc.createElement(L"g"), L"outer");
        CSVGElement* r = add(outer, doc.createElement(L"rect"), L"r");
        r->setAttribute(L"x", L"5", false);
        r->setAttribute(L"y", L"6", false);
        r->setAttribute(L"fill", L"#112233", false);
        CSVGElement* line = add(outer, doc.createElement(L"line"), L"l");
        line->setAttribute(L"x1", L"1", false);
        line->setAttribute(L"x2", L"2", false);
        CSVGElement* poly = add(outer, doc.createElement(L"polygon"), L"p");
        poly->setAttribute(L"points", L"0,0 10,0 10,10", false);

        doc.Translate(outer, QPointF(10, 20));
        QCOMPARE(r->getFloatAttribute(L"x"), 15.0f);
        QCOMPARE(r->getFloatAttribute(L"y"), 26.0f);
        QCOMPARE(line->getFloatAttribute(L"x2"), 12.0f);
        QCOMPARE(line->getFloatAttribute(L"y1"), 20.0f);
        QCOMPARE(ws(poly->getAttribute(L"points")), QStringLiteral("10,20 20,20 20,30"));

        QVERIFY(doc.ChildHasGroup(root));
        QVERIFY(!doc.ChildHasGroup(outer));

        QMap<QString, QString> attrs;
        doc.getChildElementAttr(root, attrs);
        QCOMPARE(attrs.value("fill"), QStringLiteral("#112233"));
        QCOMPARE(attrs.value("id"), QStringLiteral("p"));  // the last element wins
        QVERIFY(!attrs.contains("name") || attrs.value("id") != QStringLiteral("outer"));

        doc.Scale(QTransform::fromScale(2, 2), outer, QPoint(), 0, false);
        QCOMPARE(ws(r->getAttribute(L"transform")), QStringLiteral("matrix(2,0,0,2,0,0)"));
        QCOMPARE(ws(line->getAttribute(L"transform")), QStringLiteral("matrix(2,0,0,2,0,0)"));
        QVERIFY(outer->getAttribute(L"transform").empty());
    }
};

DORVIK_TEST_MAIN(TestSvgDocumentLayers)
#include "tst_svg_document_layers.moc"
