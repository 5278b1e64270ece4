// Drawable base (display path, boxes, handle and rectangle hit tests, focus
// rectangle, transform setters) and the group and structural elements.

#include "TestSupport.h"
#include "tst_svg_element_fixtures.h"

#include "../record_fixtures.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElementClipPath.h"
#include "SVGElementG.h"
#include "SVGElementSVG.h"

#include <algorithm>
#include <functional>
#include <memory>

using namespace fixtures;

namespace {

// A shape that stores values under any index, as the element classes may:
// also under indices that name nothing (no name, or the empty one).
class AnyIndexShape : public CSVGElementShape {
public:
    explicit AnyIndexShape(CSVGDocument* doc) : CSVGElementShape(doc, L"path", SVGNode::Path) {}
    void store(int index, const std::wstring& value) { storeAttribute(index, value, true); }
};

}  // namespace

class TestSvgElementShape : public QObject {
    Q_OBJECT

private slots:
    void init() { doc.reset(new CSVGDocument); }
    void cleanup() { doc.reset(); }

    void displayPathChoice()
    {
        std::unique_ptr<TestRect> r(rect(doc.get(), 0, 0, 10, 10));
        QPainterPath distorted;
        distorted.addEllipse(0, 0, 5, 5);
        QPainterPath curved;
        curved.addRect(1, 1, 2, 2);

        const int before = r->resetCount;
        QCOMPARE(r->GetPainterPath().boundingRect(), QRectF(0, 0, 10, 10));
        QCOMPARE(r->resetCount, before + 1);

        r->setCurvedPath(curved);
        QCOMPARE(r->GetPainterPath(), curved);
        r->setDistortPath(distorted);
        const int rebuilt = r->resetCount;
        QCOMPARE(r->GetPainterPath(), distorted);
        QCOMPARE(r->resetCount, rebuilt);  // no rebuild while a distorted path exists

        // A text is not rebuilt here.
        std::unique_ptr<TestRect> text(leaf(doc.get(), L"text", 85));
        text->GetPainterPath();
        QCOMPARE(text->resetCount, 0);

        // Closed outline and mapping.
        QVERIFY(r->IsClosePath());  // addRect ends where it started
        QPainterPath open;
        open.moveTo(0, 0);
        open.lineTo(5, 5);
        r->setPath(open);
        QVERIFY(!r->IsClosePath());
        open.lineTo(0, 0);
        r->setPath(open);
        QVERIFY(r->IsClosePath());
        r->setCurvedPath(QPainterPath());
        r->updateTransfrom(QTransform::fromTranslate(10, 0));
        QCOMPARE(r->GetOriginalPath().boundingRect(), QRectF(10, 0, 5, 5));
        QCOMPARE(r->GetDistortPath().boundingRect(), QRectF(10, 0, 5, 5));
    }

    void boxes()
    {
        TestRect* r = rect(doc.get(), 0, 0, 10, 10);
        r->setAttribute(L"stroke-width", L"2", false);
        doc->GetRootSVGElement()->addChild(r, true, false);
        const CSVGRectF b = r->getBBox();
        QCOMPARE(b, CSVGRectF(-2, -2, 14, 14));

        CSVGElement* g = doc->createElement(L"g");
        g->addChild(rect(doc.get(), 0, 0, 10, 10), false, false);
        g->addChild(rect(doc.get(), 20, 5, 10, 10), false, false);
        g->addChild(doc->createElement(L"clipPath"), false, false);
        doc->GetRootSVGElement()->addChild(g, true, false);
        g->resetUseMatrix(nullptr);
        auto* group = static_cast<CSVGElementShape*>(g);
        group->calBBox();
        QCOMPARE(group->getBBox(), CSVGRectF(0, 0, 30, 15));

        // A child's own transform moves its box into the group's frame.
        g->getChild(1)->setAttribute(L"transform", L"translate(100,0)", false);
        g->resetUseMatrix(nullptr);
        group->calBBox();
        QCOMPARE(group->getBBox(), CSVGRectF(0, 0, 130, 15));

        // Leaves keep their box without children.
        r->calBBox();
        QCOMPARE(r->getBBox(), CSVGRectF(-2, -2, 14, 14));

        // Bounding rectangle and position skip hidden shapes.
        CSVGElement* h = doc->createElement(L"g");
        h->addChild(rect(doc.get(), -0.5f, 3.7f, 10, 10), false, false);
        TestRect* hidden = rect(doc.get(), -50, -50, 10, 10);
        hidden->setAttribute(L"visibility", L"hidden", false);
        h->addChild(hidden, false, false);
        doc->GetRootSVGElement()->addChild(h, true, false);
        auto* hg = static_cast<CSVGElementShape*>(h);
        QCOMPARE(hg->getShapePos(), QPointF(0, 3));
        QCOMPARE(hg->getBoundingRect(), QRectF(-0.5, double(3.7f), 10, 10));

        // Rotated rectangle.
        r->setRect(QRectF(0, 0, 100, 50));
        r->setCenter(QPointF(50, 25));
        r->setRotate(90);
        QCOMPARE(r->getMatrixRect().toRect(), QRect(25, -25, 50, 100));
        const CSVGRectF mb = r->getMatrixBBox();
        QCOMPARE(QRectF(mb.x, mb.y, mb.width, mb.height).toRect(), QRect(25, -25, 50, 100));
    }

    void handles_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("code");
        QTest::newRow("top left") << QPoint(11, 12) << 100001;
        QTest::newRow("top right") << QPoint(108, 10) << 100003;
        QTest::newRow("bottom left") << QPoint(10, 60) << 100007;
        QTest::newRow("bottom right") << QPoint(112, 62) << 100005;
        QTest::newRow("middle left") << QPoint(10, 35) << 100008;
        QTest::newRow("top middle") << QPoint(60, 10) << 100002;
        QTest::newRow("middle right") << QPoint(110, 35) << 100004;
        QTest::newRow("bottom middle") << QPoint(60, 59) << 100006;
        QTest::newRow("rotation") << QPoint(60, -20) << 100009;
        QTest::newRow("inside") << QPoint(60, 35) << -1;
        QTest::newRow("just too far") << QPoint(13, 10) << -1;
    }

    void handles()
    {
        QFETCH(QPoint, point);
        QFETCH(int, code);
        std::unique_ptr<TestRect> r(rect(doc.get(), 10, 10, 100, 50));
        const CSVGMatrix identity;
        QCOMPARE(r->HitTest(point.x(), point.y(), &identity), code);
    }

    void handlesUnderAMatrix()
    {
        // The point is taken back through the view and used matrices.
        std::unique_ptr<TestRect> r(rect(doc.get(), 10, 10, 100, 50));
        const CSVGMatrix view(2, 0, 0, 2, 20, 20);
        QCOMPARE(r->HitTest(42, 44, &view), 100001);
        QCOMPARE(r->HitTest(11, 12, &view), -1);
    }

    void rectangleSelection()
    {
        TestRect* r = rect(doc.get(), 0, 0, 100, 50);
        doc->GetRootSVGElement()->addChild(r, true, false);
        QVERIFY(r->IsShapeInRect(CSVGRectF(90, 40, 20, 20)));
        QVERIFY(!r->IsShapeInRect(CSVGRectF(200, 200, 10, 10)));
        QVERIFY(!r->IsShapeInRect(CSVGRectF(30, -20, 10, 10)));
        r->setRotate(90);  // about (50, 25)
        QVERIFY(r->IsShapeInRect(CSVGRectF(30, -20, 10, 10)));

        // A thin element is tested by its outline, not its box.
        TestRect* line = rect(doc.get(), 0, 10, 100, 0);
        QPainterPath segment;
        segment.moveTo(0, 10);
        segment.lineTo(100, 10);
        line->setPath(segment);
        line->setRect(QRectF(0, 10, 100, 0));
        doc->GetRootSVGElement()->addChild(line, true, false);
        QVERIFY(line->IsShapeInRect(CSVGRectF(40, 5, 10, 10)));
        QVERIFY(!line->IsShapeInRect(CSVGRectF(40, 0, 10, 5)));

        // The document's root is never in a rectangle selection.
        auto* root = static_cast<CSVGElementShape*>(doc->GetRootSVGElement());
        root->setRect(QRectF(0, 0, 1000, 1000));
        QVERIFY(!root->IsShapeInRect(CSVGRectF(0, 0, 500, 500)));

        const std::vector<CSVGElement*> dragged = doc->GetDragingRectElement(CSVGRectF(0, 0, 120, 60));
        QCOMPARE(dragged.size(), size_t(2));
        QCOMPARE(dragged[0], static_cast<CSVGElement*>(line));  // last child first
        QCOMPARE(dragged[1], static_cast<CSVGElement*>(r));

        QVERIFY(r->IsContainsPt(10, 10));
        QVERIFY(!r->IsContainsPt(110, 10));
    }

    void selectionFlags()
    {
        auto* g = static_cast<CSVGElementShape*>(doc->createElement(L"g"));
        QVERIFY(!g->IsSelectAll());
        TestRect* a = rect(doc.get(), 0, 0, 1, 1);
        TestRect* b = rect(doc.get(), 0, 0, 1, 1);
        g->addChild(a, false, false);
        g->addChild(b, false, false);
        g->addChild(doc->createElement(L"title"), false, false);
        b->setSelectState(true);
        QVERIFY(!g->IsSelectAll());
        g->setSelectState(true);
        QVERIFY(a->getSelectState() && b->getSelectState());
        QVERIFY(g->IsSelectAll());
        g->setSelectState(false);
        QVERIFY(!b->getSelectState());
        delete g;
    }

    void focusRectangle()
    {
        TestRect* r = rect(doc.get(), 5, 6, 20, 10);
        doc->GetRootSVGElement()->addChild(r, true, false);
        r->setRect(QRectF());
        r->updateFocusInfo(nullptr, true);
        QCOMPARE(r->getRect(), QRectF());
        QCOMPARE(ws(r->getAttribute(L"rect-x")), QString());

        CActionComposite record;
        r->updateFocusInfo(&record, true);
        QCOMPARE(r->getRect(), QRectF(5, 6, 20, 10));
        QCOMPARE(r->getCenter(), QPointF(15, 11));
        QCOMPARE(record.actions().size(), size_t(4));
        const QStringList expected{"rect-x", "rect-y", "rect-width", "rect-height"};
        const QStringList values{"5", "6", "20", "10"};
        for (int i = 0; i < 4; ++i) {
            auto* action = static_cast<CActionAttr*>(record.actions()[size_t(i)]);
            QCOMPARE(ws(action->name()), expected[i]);
            QCOMPARE(ws(action->oldValue()), QString());
            QCOMPARE(ws(action->newValue()), values[i]);
        }

        // Without recording the values are set and no action is made.
        CActionComposite none;
        r->setAttribute(L"x", L"7", false);
        r->updateFocusInfo(&none, false);
        QVERIFY(none.actions().empty());
        QCOMPARE(ws(r->getAttribute(L"rect-x")), QStringLiteral("7"));

        // A rotated element gets its unrotated frame.
        r->setRotate(90);
        r->updateFocusInfo(&none, false);
        QCOMPARE(r->getRect().size(), QSizeF(10, 20));
    }

    void transformSetters()
    {
        CSVGElement* g = doc->createElement(L"g");
        CSVGElement* inner = doc->createElement(L"g");
        TestRect* a = rect(doc.get(), 0, 0, 1, 1);
        TestRect* b = rect(doc.get(), 0, 0, 1, 1);
        auto* clip = static_cast<CSVGElementShape*>(doc->createElement(L"clipPath"));
        inner->addChild(b, false, false);
        g->addChild(a, false, false);
        g->addChild(inner, false, false);
        g->addChild(clip, false, false);
        doc->GetRootSVGElement()->addChild(g, true, false);

        auto* group = static_cast<CSVGElementShape*>(g);
        group->setTranslateMatrix(QTransform::fromTranslate(5, 7));
        group->setTranslateMatrix(QTransform::fromTranslate(1, 1));
        for (CSVGElementShape* s : {group, static_cast<CSVGElementShape*>(inner), static_cast<CSVGElementShape*>(a),
                                    static_cast<CSVGElementShape*>(b)}) {
            QCOMPARE(s->getTranslateMatrix(), QTransform::fromTranslate(6, 8));
            QCOMPARE(s->getTotalQTransform(), QTransform::fromTranslate(6, 8));
            QCOMPARE(ws(s->getAttribute(L"translate-transform")),
                     ws(global.QTransformToSVGMatrix(QTransform::fromTranslate(6, 8)).getText()));
        }
        QCOMPARE(clip->getTranslateMatrix(), QTransform());
        QCOMPARE(ws(clip->getAttribute(L"translate-transform")), QString());

        group->setScaleMatrix(QTransform::fromScale(2, 2));
        QCOMPARE(b->getScaleMatrix(), QTransform::fromScale(2, 2));
        QVERIFY(!ws(b->getAttribute(L"scale-transform")).isEmpty());
        group->setRotateMatrix(QTransform().rotate(30));
        QVERIFY(!ws(b->getAttribute(L"rotate-transform")).isEmpty());

        group->setTotalQTransform(QTransform::fromTranslate(3, 3));
        QCOMPARE(b->getTotalQTransform(), QTransform::fromTranslate(3, 3));
        QCOMPARE(b->getTotalMatrix().e, 3.0f);
        QCOMPARE(clip->getTotalQTransform(), QTransform());

        QCOMPARE(group->GetAllPath().size(), 2);
    }

    void textServices()
    {
        // A text being edited is hit in its editing rectangle, widened to its
        // unrotated outline plus 5.
        auto* text = new TestText(doc.get());
        QPainterPath outline;
        outline.addRect(0, 0, 40, 10);
        text->setPath(outline);
        text->editRect = QRectF(0, 0, 10, 10);
        text->setRect(QRectF(0, 0, 10, 10));
        QVERIFY(!text->IsContainsPt(30, 5));  // not editing: its rectangle
        text->setEditState(true);
        QVERIFY(text->IsContainsPt(30, 5));
        QVERIFY(text->IsContainsPt(44, 5));
        QVERIFY(!text->IsContainsPt(46, 5));

        // A group lists a text's glyph outlines, not its display path.
        QPainterPath a, b;
        a.addRect(0, 0, 1, 1);
        b.addRect(2, 0, 1, 1);
        text->basePaths = {a, b};
        auto* g = static_cast<CSVGElementShape*>(doc->createElement(L"g"));
        g->addChild(text, false, false);
        g->addChild(rect(doc.get(), 5, 5, 1, 1), false, false);
        const QList<QPainterPath> paths = g->GetAllPath();
        QCOMPARE(paths.size(), 3);
        QCOMPARE(paths[0], a);
        QCOMPARE(paths[1], b);

        QVERIFY(g->GetMergePath().isEmpty());  // only a merge has a merged outline
        delete g;
    }

    void groupHitTest()
    {
        auto* g = static_cast<CSVGElementG*>(doc->createElement(L"g"));
        g->setAttribute(L"id", L"grp", false);
        g->setRect(QRectF(0, 0, 100, 50));
        g->setRotate(90);
        g->setCenter(QPointF(50, 25));
        std::wstring first = L"untouched", second;
        QVERIFY(g->IsPtInShape(50, 70, first, second));
        QCOMPARE(ws(second), QStringLiteral("grp"));
        QCOMPARE(ws(first), QStringLiteral("untouched"));
        second.clear();
        QVERIFY(!g->IsPtInShape(90, 25, first, second));
        QVERIFY(second.empty());

        // A thin group is hit within a band of 10 around its outline.
        g->setRotate(0);
        g->setRect(QRectF(0, 10, 100, 0.5));
        QVERIFY(!g->IsPtInShape(50, 19, first, second));  // no outline yet
        QPainterPath segment;
        segment.moveTo(0, 10);
        segment.lineTo(100, 10);
        g->setPath(segment);
        QVERIFY(g->IsPtInShape(50, 19, first, second));
        QVERIFY(!g->IsPtInShape(50, 21, first, second));

        // A link behaves as a group.
        std::unique_ptr<CSVGElement> link(doc->createElement(L"a"));
        QVERIFY(link->IsGroup() && link->IsShape() && link->IsStyleable());
        auto* a = static_cast<CSVGElementG*>(link.get());
        a->setRect(QRectF(0, 0, 10, 10));
        QVERIFY(a->IsPtInShape(5, 5, first, second));
        delete g;
    }

    void groupChildren()
    {
        auto* g = static_cast<CSVGElementG*>(doc->createElement(L"g"));
        TestRect* r = rect(doc.get(), 0, 0, 1, 1, L"r");
        auto* inner = doc->createElement(L"g");
        TestRect* c1 = leaf(doc.get(), L"circle", 20);
        TestRect* c2 = leaf(doc.get(), L"circle", 20);
        inner->addChild(c1, false, false);
        inner->addChild(c2, false, false);
        g->addChild(r, false, false);
        g->addChild(inner, false, false);
        g->addChild(doc->createElement(L"linearGradient"), false, false);
        TestGroup* m = merge(doc.get(), 3);
        TestRect* m1 = rect(doc.get(), 0, 0, 1, 1);
        m->addChild(m1, false, false);
        g->addChild(m, false, false);
        const QList<CSVGElement*> leaves = g->getChildPaths();
        QCOMPARE(leaves, (QList<CSVGElement*>{r, c1, c2, m1}));

        QVERIFY(g->IsShapeInRectByValue(CSVGRectF(0, 0, 5, 5)));
        QVERIFY(!g->IsShapeInRectByValue(CSVGRectF(50, 50, 5, 5)));
        std::unique_ptr<CSVGElementG> empty(static_cast<CSVGElementG*>(doc->createElement(L"g")));
        QVERIFY(!empty->IsShapeInRectByValue(CSVGRectF(0, 0, 5, 5)));
        QVERIFY(empty->getChildPaths().isEmpty());

        // resetPath reaches the children, texts excepted.
        TestRect* text = leaf(doc.get(), L"text", 85);
        g->addChild(text, false, false);
        const int before = r->resetCount;
        g->resetPath();
        QCOMPARE(r->resetCount, before + 1);
        QCOMPARE(text->resetCount, 0);
        QVERIFY(g->getPathHasChanged());
        delete g;
    }

    void clipPathBuiltOnce()
    {
        auto* clip = static_cast<CSVGElementClipPath*>(doc->createElement(L"clipPath"));
        QVERIFY(!clip->IsShape());
        TestRect* r = rect(doc.get(), 0, 0, 10, 10);
        clip->addChild(r, false, false);
        clip->resetPath();
        QVERIFY(clip->isBuilt());
        QCOMPARE(clip->GetOriginalPath().boundingRect(), QRectF(0, 0, 10, 10));
        r->setAttribute(L"width", L"50", true);
        clip->resetPath();
        QCOMPARE(clip->GetOriginalPath().boundingRect(), QRectF(0, 0, 10, 10));
        delete clip;
    }

    void rootAttributeRouting()
    {
        auto* root = static_cast<CSVGElementSVG*>(doc->GetRootSVGElement());
        root->setAttribute(L"viewBox", L"not four numbers", true);
        QCOMPARE(ws(root->getAttribute(L"viewBox")), QStringLiteral("not four numbers"));
        root->setAttribute(L"width", L"300", true);
        QCOMPARE(ws(root->getAttribute(L"width")), QStringLiteral("300"));
        QVERIFY(!root->GetSelfStyle().contains(global.getIndexByAttrName(L"width")));
        root->setAttribute(L"style", L"fill:red", true);
        QVERIFY(root->GetSelfStyle().contains(global.getIndexByAttrName(L"style")));
        QCOMPARE(ws(root->getUseStyle(L"fill")), QStringLiteral("red"));
        QVERIFY(ws(root->getAttrxml()).contains(QStringLiteral("width=\"300\"")));
    }

    // The report record holds each element's own values, also where one
    // element's value repeats the one before it, differs from it in one
    // character or holds characters beyond 16 bits.
    void recordValuesOfEachElement()
    {
        const std::vector<std::wstring> values{L"#aa0000", L"#aa0000", L"#aa0001", L"\U0001D11Eab",
                                               L"xyzab",   L"xyzab",   L"#aa0000"};
        QStringList seen;
        for (const std::wstring& value : values) {
            std::unique_ptr<CSVGElement> path(doc->createElement(L"path"));
            path->setAttribute(L"stroke", value, true);
            path->setAttribute(L"name", std::wstring(), true);
            const STRUCT_ELEMENT_DATA record = path->getElementInfo();
            QVERIFY(record.attrs.contains(QStringLiteral("name")));
            QVERIFY(record.attrs.value(QStringLiteral("name")).isEmpty());
            seen << record.attrs.value(QStringLiteral("stroke"));
        }
        QStringList expected;
        for (const std::wstring& value : values)
            expected << QString::fromStdWString(value);
        QCOMPARE(seen, expected);
    }

    // The record's attributes are those the element holds when the record
    // is made, after any kind of change, also when the record before it
    // was made from the same element; a record made earlier keeps its own.
    void recordAttributesFollowEveryChange()
    {
        std::unique_ptr<CSVGElement> path(doc->createElement(L"path"));
        path->setAttribute(L"d", L"M0 0L10 0L10 10Z", true);
        path->setAttribute(L"fill", L"#112233", true);
        path->setAttribute(L"href", L"picture.png", true);
        const std::vector<std::pair<const char*, std::function<void(CSVGElement*)>>> changes{
            {"nothing", [](CSVGElement*) {}},
            {"a new value", [](CSVGElement* e) { e->setAttribute(L"d", L"M0 0L20 0L20 20Z", true); }},
            {"by index",
             [](CSVGElement* e) { e->setAttributeAt(global.getIndexByAttrName(L"fill"), L"#445566", true); }},
            {"a new name", [](CSVGElement* e) { e->setAttribute(L"stroke", L"#000000", false); }},
            {"the same value", [](CSVGElement* e) { e->setAttribute(L"stroke", L"#000000", true); }},
            {"removed", [](CSVGElement* e) { e->delAttribute(L"fill"); }},
            {"all removed", [](CSVGElement* e) { e->delAllAttribute(); }},
            {"set again", [](CSVGElement* e) { e->setAttribute(L"d", L"M1 1L2 2Z", true); }},
        };
        for (const auto& change : changes) {
            const STRUCT_ELEMENT_DATA before = path->getElementInfo();
            const RecordAttributes kept = before.attrs;
            change.second(path.get());
            const STRUCT_ELEMENT_DATA after = path->getElementInfo();
            QVERIFY2(after.attrs == recordfx::heldAttributes(path.get()), change.first);
            QVERIFY2(before.attrs == kept, change.first);
        }
        // A clone's record is its own, and follows its own changes.
        path->setAttribute(L"d", L"M5 5L6 6Z", true);
        path->getElementInfo();
        std::unique_ptr<CSVGElement> copy(path->cloneNode(true));
        QVERIFY(copy->getElementInfo().attrs == recordfx::heldAttributes(copy.get()));
        copy->setAttribute(L"d", L"M7 7L8 8Z", true);
        QCOMPARE(copy->getElementInfo().attrs.value(QStringLiteral("d")), QStringLiteral("M7 7L8 8Z"));
        QCOMPARE(path->getElementInfo().attrs.value(QStringLiteral("d")), QStringLiteral("M5 5L6 6Z"));
    }

    // Records of elements holding different sets of names, in turn and
    // more sets than are remembered between records, names that begin
    // alike and differ in case among them: each record holds its own
    // element's attributes in name order.
    void recordAttributesOfManySetsOfNames()
    {
        const std::vector<std::vector<const wchar_t*>> sets{
            {L"d", L"fill", L"id"},
            {L"fill-opacity", L"fill", L"fill-rule", L"Fill"},
            {L"stroke-width", L"stroke", L"stroke-opacity", L"id", L"d"},
            {L"x", L"y", L"width", L"height", L"rect-x", L"rect-y"},
            {L"zz", L"a", L"m"},
            {L"\u00e9t\u00e9", L"\u4e2d", L"e", L"href", L"xlink:href"},
        };
        std::vector<std::unique_ptr<CSVGElement>> paths;
        for (int round = 0; round < 3; ++round)
            for (size_t at = 0; at < sets.size(); ++at) {
                // Each set is read in the order given and, every other
                // round, the other way round.
                std::vector<const wchar_t*> names = sets[at];
                if (round % 2 == 1)
                    std::reverse(names.begin(), names.end());
                paths.emplace_back(doc->createElement(L"path"));
                for (const wchar_t* name : names)
                    paths.back()->setAttribute(name, std::wstring(name) + std::to_wstring(round), true);
            }
        for (const auto& path : paths) {
            const RecordAttributes attrs = path->getElementInfo().attrs;
            QCOMPARE(attrs.keys(), recordfx::heldAttributes(path.get()).keys());
            QVERIFY(attrs == recordfx::heldAttributes(path.get()));
        }
    }

    // Values stored under indices that name nothing share the empty name:
    // the record holds it once, with the value of the last such index, as
    // a map of the names would.
    void recordAttributesOfNamelessIndices()
    {
        const int pastTheNames = 100000;
        const std::vector<std::vector<int>> stores{{-2, -1}, {-1, pastTheNames}, {-3, -2, -1}};
        for (const std::vector<int>& indices : stores) {
            AnyIndexShape shape(doc.get());
            shape.setAttribute(L"id", L"odd", true);
            for (const int index : indices)
                shape.store(index, L"value" + std::to_wstring(index));
            const RecordAttributes attrs = shape.getElementInfo().attrs;
            QCOMPARE(attrs.keys(), QStringList({QString(), QStringLiteral("id")}));
            QVERIFY(attrs == recordfx::heldAttributes(&shape));
        }
    }

private:
    std::unique_ptr<CSVGDocument> doc;
};

DORVIK_TEST_GUI_MAIN(TestSvgElementShape)
#include "tst_svg_element_shape.moc"
