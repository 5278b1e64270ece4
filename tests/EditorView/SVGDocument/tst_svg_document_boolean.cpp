// The boolean and grouping commands of the document: the requests they hand
// the worker, the dissolving of merge groups with their undo, the cut-style
// rule of merge groups and the structure queries.

#include "TestSupport.h"
#include "ops_fixtures.h"

#include <QLineF>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(QPainterPath)

using namespace opsfx;

namespace {

using Command = void (CSVGDocument::*)();

struct StartCase {
    Command command;
    MERGE_TYPE type;
    QString log;
};

const StartCase kStartCases[] = {
    {&CSVGDocument::layerWeld, MERGE_WELD, QStringLiteral("合并操作：元素焊接")},
    {&CSVGDocument::layerUnified, MERGE_UNIFY, QStringLiteral("合并操作：元素统一")},
    {&CSVGDocument::layerSub, MERGE_SUBTRACT, QStringLiteral("合并操作：元素相减")},
    {&CSVGDocument::layerIntersect, MERGE_INTERSECT, QStringLiteral("合并操作：元素交集")},
    {&CSVGDocument::layerDifference, MERGE_DIFFERENCE, QStringLiteral("合并操作：元素差集")},
    {&CSVGDocument::layerAttach, MERGE_ATTACH, QStringLiteral("元素操作： 元素附上")},
    {&CSVGDocument::layerFlat, MERGE_FLATTEN, QStringLiteral("元素操作： 元素压平")},
    {&CSVGDocument::layerMerge, MERGE_MERGE, QStringLiteral("元素操作： 合并元素")},
};

// Two unify groups, a subtract group and a path at the top level.
struct DissolveFixture {
    CSVGDocument doc;
    CSVGElement* root = doc.GetRootSVGElement();
    CSVGElementShape* u1 = container(doc, L"merge", L"u1", root, MERGE_UNIFY);
    CSVGElementShape* a = rectPath(doc, 0, 0, 10, 10, L"a", u1);
    CSVGElementShape* b = rectPath(doc, 5, 0, 10, 10, L"b", u1);
    CSVGElementShape* s = container(doc, L"merge", L"s", root, MERGE_SUBTRACT);
    CSVGElementShape* e = rectPath(doc, 30, 0, 10, 10, L"e", s);
    CSVGElementShape* f = rectPath(doc, 35, 0, 10, 10, L"f", s);
    CSVGElementShape* u2 = container(doc, L"merge", L"u2", root, MERGE_UNIFY);
    CSVGElementShape* c = rectPath(doc, 60, 0, 10, 10, L"c", u2);
    CSVGElementShape* d = rectPath(doc, 65, 0, 10, 10, L"d", u2);
    CSVGElementShape* p = rectPath(doc, 90, 0, 10, 10, L"p", root);

    DissolveFixture()
    {
        for (CSVGElement* g : {u1, s, u2})
            doc.updateParentElementRect(g, true);
        doc.ReSetAllElementIndex();
    }
};

// An attach group of a pen, a base cut, a ripple and a print-then-cut
// member.
struct AttachFixture {
    CSVGDocument doc;
    CSVGElement* root = doc.GetRootSVGElement();
    CSVGElementShape* group = container(doc, L"merge", L"t", root, MERGE_ATTACH);
    CSVGElementShape* pen = member(L"pen", L"_ct_hb", L"#00FF00", L"#222222", L"3");
    CSVGElementShape* base = member(L"base", L"_ct_jc", L"#FF0000", L"#111111", L"2");
    CSVGElementShape* ripple = member(L"ripple", L"_ct_bw", L"#0000FF", L"#333333", L"4");
    CSVGElementShape* print = member(L"print", L"_ct_pc", L"#ABCDEF", L"#444444", L"5");

    CSVGElementShape* member(const wchar_t* id, const wchar_t* ct, const wchar_t* fill, const wchar_t* stroke,
                             const wchar_t* width)
    {
        CSVGElementShape* m = rectPath(doc, 0, 0, 10, 10, id, group);
        m->setAttribute(L"ctype", ct, false);
        m->setAttribute(L"fill", fill, false);
        m->setAttribute(L"stroke", stroke, false);
        m->setAttribute(L"stroke-width", width, false);
        return m;
    }
};

}  // namespace

class TestSvgDocumentBoolean : public QObject {
    Q_OBJECT

private slots:
    void startCommandsRequestTheirOperation_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("emptySelection");
        for (int i = 0; i < int(sizeof(kStartCases) / sizeof(kStartCases[0])); ++i) {
            const QByteArray name = QByteArray::number(int(kStartCases[i].type));
            QTest::newRow(("kind " + name).constData()) << i << false;
            QTest::newRow(("kind " + name + ", nothing selected").constData()) << i << true;
        }
    }
    void startCommandsRequestTheirOperation()
    {
        QFETCH(int, index);
        QFETCH(bool, emptySelection);
        const StartCase& c = kStartCases[index];
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElementShape* x = rectPath(doc, 0, 0, 10, 10, L"x", root);
        CSVGElementShape* y = rectPath(doc, 5, 5, 10, 10, L"y", root);
        if (!emptySelection)
            selectOnly(doc, {y, x});
        struct Request {
            int elements;
            bool composite;
            MERGE_TYPE type;
        };
        QVector<Request> requests;
        QObject::connect(&doc, &CSVGDocument::sig_layerMerge,
                         [&](QVector<CSVGElement*> elements, UndoCommandComposite* composite, MERGE_TYPE type) {
                             requests.append({elements.size(), composite != nullptr, type});
                         });
        LogCapture log;

        (doc.*c.command)();

        QVERIFY(log.contains(c.log));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().elements, emptySelection ? 0 : 2);
        QVERIFY(requests.first().composite);
        QCOMPARE(requests.first().type, c.type);
        // The command itself leaves the selection and the tree alone.
        QCOMPARE(selectionIds(doc), emptySelection ? QString() : QStringLiteral("y x"));
        QCOMPARE(childIds(root), QStringLiteral("x y"));
        QTRY_VERIFY(!doc.isBusy());
    }

    void dissolvingUnifyTakesOnlyUnifyGroupsApartInOneStep()
    {
        DissolveFixture fx;
        fx.b->setAttribute(L"visibility", L"hidden", false);
        selectOnly(fx.doc, {fx.u1, fx.s, fx.u2, fx.p});
        QSignalSpy lists(&fx.doc, &CSVGDocument::sig_svgRootElement);
        LogCapture log;

        fx.doc.layerUndoUnified();

        QVERIFY(log.contains(QStringLiteral("合并操作：撤销统一")));
        QCOMPARE(childIds(fx.root), QStringLiteral("a b s c d p"));
        QCOMPARE(childIds(fx.s), QStringLiteral("e f"));
        QCOMPARE(fx.doc.undoManager()->count(), 1);
        // The visible former members, in document order; the hidden one is
        // not selected.
        QCOMPARE(selectionIds(fx.doc), QStringLiteral("a c d"));
        QCOMPARE(lists.count(), 1);
        QCOMPARE(lists.first().at(2).value<QList<STRUCT_ELEMENT_DATA>>().size(), 3);

        fx.doc.Undo();
        QCOMPARE(childIds(fx.root), QStringLiteral("u1 s u2 p"));
        QCOMPARE(childIds(fx.u1), QStringLiteral("a b"));
        QCOMPARE(childIds(fx.u2), QStringLiteral("c d"));
        fx.doc.Redo();
        QCOMPARE(childIds(fx.root), QStringLiteral("a b s c d p"));
    }

    // Taking back (and doing again) a step of many shapes reports the
    // design to the layer panel once, with its selection, and not shape by
    // shape.
    void undoOfAStepOfManyShapesReportsOnce()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElementShape* unify = container(doc, L"merge", L"u", root, MERGE_UNIFY);
        for (int i = 0; i < 300; ++i)
            rectPath(doc, (i % 20) * 12, (i / 20) * 12, 10, 10, L"r" + std::to_wstring(i), unify);
        doc.updateParentElementRect(unify, true);
        doc.ReSetAllElementIndex();
        selectOnly(doc, {unify});
        doc.layerUndoUnified();
        QCOMPARE(int(root->getChildCount()), 300);

        QSignalSpy lists(&doc, &CSVGDocument::sig_svgRootElement);
        QSignalSpy one(&doc, &CSVGDocument::sig_addSelectElement);
        QSignalSpy many(&doc, &CSVGDocument::sig_addSelectElements);
        QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
        QSignalSpy removed(&doc, &CSVGDocument::sig_removeElement);
        doc.Undo();
        QCOMPARE(childIds(root), QStringLiteral("u"));
        QCOMPARE(lists.count(), 1);
        doc.Redo();
        QCOMPARE(int(root->getChildCount()), 300);
        QCOMPARE(lists.count(), 2);
        QCOMPARE(lists.last().at(0).value<QList<STRUCT_ELEMENT_DATA>>().size(), 300);
        QCOMPARE(one.count() + many.count() + added.count() + removed.count(), 0);
    }

    void dissolvingWithoutAGroupOfTheKindLeavesNoStep()
    {
        DissolveFixture fx;
        selectOnly(fx.doc, {fx.u1, fx.p});
        QSignalSpy lists(&fx.doc, &CSVGDocument::sig_svgRootElement);
        fx.doc.layerUndoIntersect();
        QCOMPARE(childIds(fx.root), QStringLiteral("u1 s u2 p"));
        QVERIFY(fx.doc.undoStatckEmpty());
        QVERIFY(fx.doc.GetSelectElements().isEmpty());
        QCOMPARE(lists.count(), 1);
    }

    void dissolvingSubtractAndAttachUseTheirOwnKinds()
    {
        DissolveFixture fx;
        CSVGElementShape* t = container(fx.doc, L"merge", L"t", fx.root, MERGE_ATTACH);
        rectPath(fx.doc, 0, 40, 10, 10, L"t1", t);
        rectPath(fx.doc, 0, 40, 5, 5, L"t2", t);
        selectOnly(fx.doc, {fx.u1, fx.s, t});
        fx.doc.layerUndoSub();
        QCOMPARE(childIds(fx.root), QStringLiteral("u1 e f u2 p t"));
        selectOnly(fx.doc, {fx.u1, t});
        fx.doc.layerUnAttach();
        QCOMPARE(childIds(fx.root), QStringLiteral("u1 e f u2 p t1 t2"));
        QCOMPARE(fx.doc.undoManager()->count(), 2);
        fx.doc.Undo();
        QCOMPARE(childIds(fx.root), QStringLiteral("u1 e f u2 p t"));
        QCOMPARE(childIds(t), QStringLiteral("t1 t2"));
    }

    void unflatteningRestoresTheFormerCutTypes()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElementShape* flat = container(doc, L"merge", L"flat", root, MERGE_FLATTEN);
        CSVGElementShape* ripple = rectPath(doc, 0, 0, 10, 10, L"r", flat);
        ripple->setAttribute(L"pre-ctype", L"_ct_bw", false);
        CSVGElementShape* plain = rectPath(doc, 20, 0, 10, 10, L"q", flat);
        CSVGElementShape* nested = container(doc, L"merge", L"inner", flat, MERGE_FLATTEN);
        CSVGElementShape* deep = rectPath(doc, 40, 0, 10, 10, L"z", nested);
        for (CSVGElementShape* e : {ripple, plain, nested, deep})
            e->setAttribute(L"ctype", L"_ct_pc", false);
        nested->setAttribute(L"ctype", L"_ct_hb", false);
        deep->setAttribute(L"pre-ctype", L"_ct_jc", false);
        selectOnly(doc, {flat});

        doc.layerUnFlat();

        QCOMPARE(childIds(root), QStringLiteral("r q inner"));
        QCOMPARE(attr(ripple, L"ctype"), QStringLiteral("_ct_bw"));
        QCOMPARE(attr(plain, L"ctype"), QStringLiteral("_ct_pc"));
        // A nested flatten group and its members keep their cut types.
        QCOMPARE(attr(nested, L"ctype"), QStringLiteral("_ct_hb"));
        QCOMPARE(attr(deep, L"ctype"), QStringLiteral("_ct_pc"));
        QCOMPARE(attr(ripple, L"pre-ctype"), QStringLiteral("_ct_bw"));
        QCOMPARE(doc.undoManager()->count(), 1);

        doc.Undo();
        QCOMPARE(childIds(root), QStringLiteral("flat"));
        QCOMPARE(childIds(flat), QStringLiteral("r q inner"));
        QCOMPARE(attr(ripple, L"ctype"), QStringLiteral("_ct_pc"));
        doc.Redo();
        QCOMPARE(attr(ripple, L"ctype"), QStringLiteral("_ct_bw"));
    }

    void dissolvingIsRefusedWhileTheWorkerHoldsElements()
    {
        DissolveFixture fx;
        selectOnly(fx.doc, {fx.u1});
        fx.doc.layerWeld();
        QVERIFY(fx.doc.isBusy());
        fx.doc.layerUndoUnified();
        QCOMPARE(fx.u1->getParentNode(), fx.root);
        QTRY_VERIFY(!fx.doc.isBusy());
    }

    void attachGroupFollowsItsBaseLeaf()
    {
        AttachFixture fx;
        auto* step = new UndoCommandComposite(&fx.doc);
        fx.doc.undoManager()->addCommand(step);

        fx.doc.resetMergeElement(fx.pen, step);

        // The group and the base and ripple members take all style
        // attributes of the first base or ripple leaf.
        for (CSVGElement* e : {static_cast<CSVGElement*>(fx.group), static_cast<CSVGElement*>(fx.ripple)}) {
            QCOMPARE(attr(e, L"fill"), QStringLiteral("#FF0000"));
            QCOMPARE(attr(e, L"stroke"), QStringLiteral("#111111"));
            QCOMPARE(attr(e, L"stroke-width"), QStringLiteral("2"));
        }
        QCOMPARE(attr(fx.ripple, L"ctype"), QStringLiteral("_ct_bw"));
        // A pen only the fill.
        QCOMPARE(attr(fx.pen, L"fill"), QStringLiteral("#FF0000"));
        QCOMPARE(attr(fx.pen, L"stroke"), QStringLiteral("#222222"));
        QCOMPARE(attr(fx.pen, L"stroke-width"), QStringLiteral("3"));
        // Print then cut nothing.
        QCOMPARE(attr(fx.print, L"fill"), QStringLiteral("#ABCDEF"));
        QCOMPARE(attr(fx.print, L"stroke"), QStringLiteral("#444444"));

        // The changes belong to the caller's step.
        QCOMPARE(fx.doc.undoManager()->count(), 1);
        fx.doc.Undo();
        QCOMPARE(attr(fx.pen, L"fill"), QStringLiteral("#00FF00"));
        QCOMPARE(attr(fx.ripple, L"stroke"), QStringLiteral("#333333"));
        QCOMPARE(attr(fx.group, L"fill"), QString());
        fx.doc.Redo();
        QCOMPARE(attr(fx.ripple, L"stroke"), QStringLiteral("#111111"));
    }

    void attachGroupWithoutBaseLeafKeepsItsOwnStyle()
    {
        AttachFixture fx;
        fx.base->setAttribute(L"ctype", L"_ct_hb", false);
        fx.ripple->setAttribute(L"ctype", L"_ct_hb", false);
        auto* step = new UndoCommandComposite(&fx.doc);
        fx.doc.undoManager()->addCommand(step);
        fx.doc.resetMergeElement(fx.base, step);
        // The first leaf (the pen) is the reference: the others take its fill.
        QCOMPARE(attr(fx.group, L"fill"), QString());
        QCOMPARE(attr(fx.base, L"fill"), QStringLiteral("#00FF00"));
        QCOMPARE(attr(fx.base, L"stroke"), QStringLiteral("#111111"));
        QCOMPARE(attr(fx.print, L"fill"), QStringLiteral("#ABCDEF"));
    }

    void attachGroupWithoutLeavesIsLeftAlone()
    {
        CSVGDocument doc;
        CSVGElementShape* group = container(doc, L"merge", L"t", doc.GetRootSVGElement(), MERGE_ATTACH);
        CSVGElementShape* empty = container(doc, L"g", L"g1", group);
        container(doc, L"g", L"g2", group);
        auto* step = new UndoCommandComposite(&doc);
        doc.undoManager()->addCommand(step);
        doc.resetMergeElement(empty, step);
        QCOMPARE(step->count(), 0);
        QCOMPARE(attr(group, L"fill"), QString());
    }

    void unifyGroupFollowsItsFirstVisibleLeaf()
    {
        CSVGDocument doc;
        CSVGElementShape* u = container(doc, L"merge", L"u", doc.GetRootSVGElement(), MERGE_UNIFY);
        CSVGElementShape* hidden = rectPath(doc, 0, 0, 10, 10, L"h", u);
        hidden->setAttribute(L"visibility", L"hidden", false);
        hidden->setAttribute(L"fill", L"#111111", false);
        hidden->setAttribute(L"ctype", L"_ct_hb", false);
        CSVGElementShape* first = rectPath(doc, 5, 0, 10, 10, L"v", u);
        first->setAttribute(L"fill", L"#222222", false);
        first->setAttribute(L"ctype", L"_ct_jc", false);
        CSVGElementShape* later = rectPath(doc, 10, 0, 10, 10, L"w", u);
        later->setAttribute(L"fill", L"#333333", false);
        later->setAttribute(L"ctype", L"_ct_bw", false);

        // Without a composite nothing changes.
        doc.resetMergeElement(later, nullptr);
        QCOMPARE(attr(u, L"fill"), QString());

        auto* step = new UndoCommandComposite(&doc);
        doc.undoManager()->addCommand(step);
        doc.resetMergeElement(later, step);
        QCOMPARE(attr(u, L"fill"), QStringLiteral("#222222"));
        QCOMPARE(attr(u, L"ctype"), QStringLiteral("_ct_jc"));
        QCOMPARE(attr(later, L"fill"), QStringLiteral("#222222"));
        QCOMPARE(attr(later, L"ctype"), QStringLiteral("_ct_jc"));
        // Undo gives every leaf its own style back (the group hands its cut
        // style on to its operands).
        doc.Undo();
        QCOMPARE(attr(later, L"ctype"), QStringLiteral("_ct_bw"));
        QCOMPARE(attr(later, L"fill"), QStringLiteral("#333333"));
        QCOMPARE(attr(first, L"fill"), QStringLiteral("#222222"));
        QCOMPARE(attr(hidden, L"fill"), QStringLiteral("#111111"));
        QCOMPARE(attr(u, L"fill"), QString());
        doc.Redo();
        QCOMPARE(attr(later, L"fill"), QStringLiteral("#222222"));
    }

    void flattenAndDistortAncestors()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElementShape* outer = container(doc, L"distort", L"d1", root);
        CSVGElementShape* flat = container(doc, L"merge", L"f", outer, MERGE_FLATTEN);
        CSVGElementShape* inner = container(doc, L"distort", L"d2", flat);
        CSVGElementShape* leafPath = rectPath(doc, 0, 0, 10, 10, L"l", inner);
        CSVGElementShape* free = rectPath(doc, 0, 0, 10, 10, L"free", root);
        QVERIFY(doc.IsParentHasFlatElement(leafPath));
        QVERIFY(doc.IsParentHasFlatElement(flat));
        QVERIFY(!doc.IsParentHasFlatElement(outer));
        QVERIFY(!doc.IsParentHasFlatElement(free));
        QCOMPARE(doc.getParentDistortElement(leafPath), outer);
        QCOMPARE(doc.getParentDistortElement(inner), outer);
        QCOMPARE(doc.getParentDistortElement(outer), nullptr);
        QCOMPARE(doc.getParentDistortElement(free), nullptr);
        QCOMPARE(doc.getParentDistortElement(nullptr), nullptr);
    }

    void endPointsDecideIntersecting_data()
    {
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<bool>("expected");
        QTest::newRow("inside to outside") << QLineF(5, 5, 50, 50) << true;
        QTest::newRow("end on the border") << QLineF(-5, -5, 10, 3) << true;
        QTest::newRow("through, both ends outside") << QLineF(-5, 5, 50, 5) << false;
        QTest::newRow("apart") << QLineF(20, 20, 30, 30) << false;
    }
    void endPointsDecideIntersecting()
    {
        QFETCH(QLineF, line);
        QFETCH(bool, expected);
        QCOMPARE(CSVGDocument::IsIntersecting(QRectF(0, 0, 10, 10), line), expected);
    }

    void mirroringTurnsChildrenAboutTheReference_data()
    {
        QTest::addColumn<float>("reference");
        QTest::addColumn<float>("child");
        QTest::addColumn<float>("expected");
        QTest::newRow("0: 30") << 0.0f << 30.0f << 150.0f;
        QTest::newRow("0: 200") << 0.0f << 200.0f << 340.0f;
        QTest::newRow("90: 120") << 90.0f << 120.0f << 240.0f;
    }
    void mirroringTurnsChildrenAboutTheReference()
    {
        QFETCH(float, reference);
        QFETCH(float, child);
        QFETCH(float, expected);
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        CSVGElementShape* g = container(doc, L"g", L"g", root);
        CSVGElementShape* a = rectPath(doc, 0, 0, 10, 10, L"a", g);
        CSVGElementShape* nested = container(doc, L"g", L"n", g);
        CSVGElementShape* deep = rectPath(doc, 0, 0, 10, 10, L"deep", nested);
        CSVGElementShape* m = container(doc, L"merge", L"m", g, MERGE_UNIFY);
        CSVGElementShape* inMerge = rectPath(doc, 0, 0, 10, 10, L"im", m);
        CSVGElementShape* ref = rectPath(doc, 0, 0, 10, 10, L"ref", root);
        ref->setRotate(reference);
        for (CSVGElementShape* e : {a, deep, inMerge})
            e->setRotate(child);
        doc.upfatGroupeElementMirrorRect(g, ref);
        QCOMPARE(a->getRotate(), expected);
        QCOMPARE(deep->getRotate(), expected);
        // Members of a nested merge group are not turned.
        QCOMPARE(inMerge->getRotate(), child);
        // A plain shape is not a group: nothing happens.
        doc.upfatGroupeElementMirrorRect(a, ref);
        QCOMPARE(a->getRotate(), expected);
    }

    void closedOutlines_data()
    {
        QTest::addColumn<QPainterPath>("outline");
        QTest::addColumn<bool>("closed");
        QPainterPath rect;
        rect.addRect(0, 0, 10, 10);
        QPainterPath open;
        open.moveTo(0, 0);
        open.lineTo(10, 0);
        open.lineTo(10, 10);
        QPainterPath mixed = rect;
        mixed.addPath(open);
        QTest::newRow("rectangle") << rect << true;
        QTest::newRow("open polyline") << open << false;
        QTest::newRow("closed and open") << mixed << false;
        QTest::newRow("empty") << QPainterPath() << true;
    }
    void closedOutlines()
    {
        QFETCH(QPainterPath, outline);
        QFETCH(bool, closed);
        CSVGDocument doc;
        QCOMPARE(doc.isCloseedPath(outline), closed);
    }

    void sortingByDocumentIndex()
    {
        DissolveFixture fx;
        const std::vector<CSVGElement*> sorted = fx.doc.getSortElementByIndex({fx.p, fx.u2, fx.a, fx.u1});
        QCOMPARE(sorted, (std::vector<CSVGElement*>{fx.u1, fx.a, fx.u2, fx.p}));
    }
};

DORVIK_TEST_MAIN(TestSvgDocumentBoolean)
#include "tst_svg_document_boolean.moc"
