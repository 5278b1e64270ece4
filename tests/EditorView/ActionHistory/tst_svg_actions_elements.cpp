// Element actions of the action history: each action's undo and redo pair,
// the attribute rules ("d", "angle", text, the fill kept on EndValue), the
// positions elements come back to, and which elements an action destroys
// with itself.

#include "TestSupport.h"
#include "edit_fixtures.h"
#include "ActionHistory/ElementActions.h"
#include "text_fixtures.h"

#include <QtTest>

#include <memory>

using namespace editfx;

namespace {

// Moves `element` to `index` among its parent's children.
void moveTo(CSVGElement* parent, CSVGElement* element, int index)
{
    parent->removeChildOnly(element);
    CSVGElement* reference = index < int(parent->getChildCount()) ? parent->getChild(unsigned(index)) : nullptr;
    if (reference)
        parent->insertBefore(element, reference, true, false);
    else
        parent->addChild(element, true, false);
}

struct Row {
    CSVGDocument doc;
    CSVGElement* root = nullptr;
    Row()
    {
        root = doc.GetRootSVGElement();
        for (const wchar_t* id : {L"a", L"b", L"c", L"d"})
            root->addChild(path(doc, 0, 0, 5, 5, id), true, false);
        doc.ReSetAllElementIndex();
    }
    CSVGElement* get(const QString& id) { return doc.getElementById(id.toStdWString()); }
};

}  // namespace

class TestSvgActionsElements : public QObject {
    Q_OBJECT

private slots:
    void attributeUndoRedoAndLogLines()
    {
        CSVGDocument doc;
        CSVGElementShape* p = path(doc, 0, 0, 10, 10, L"p");
        doc.GetRootSVGElement()->addChild(p, true, false);
        p->setAttribute(L"stroke", L"#111111", false);
        CActionAttr action(&doc, p, L"stroke");
        QCOMPARE(action.kind(), 4);
        p->setAttribute(L"stroke", L"#222222", true);
        action.EndValue();
        QCOMPARE(qs(action.oldValue()), QStringLiteral("#111111"));
        QCOMPARE(qs(action.newValue()), QStringLiteral("#222222"));

        QTest::ignoreMessage(QtDebugMsg, "====CActionAttr::Undo()====");
        QCOMPARE(qs(action.Undo()), QString());
        QCOMPARE(qs(p->getAttribute(L"stroke")), QStringLiteral("#111111"));
        QTest::ignoreMessage(QtDebugMsg, "====CActionAttr::Redo()====");
        action.Redo();
        QCOMPARE(qs(p->getAttribute(L"stroke")), QStringLiteral("#222222"));
        QVERIFY(doc.IsModify());

        // Without an element nothing is touched and nothing fails.
        CActionAttr none(&doc, nullptr, L"fill");
        none.EndValue();
        none.Undo();
        none.Redo();
        QCOMPARE(qs(none.newValue()), QString());
    }

    // A fill cleared by the change: redo writes the fill the shape showed.
    void clearedFillKeepsTheUsedFill()
    {
        CSVGDocument doc;
        CSVGElementShape* g = group(doc, L"g");
        g->setAttribute(L"fill", L"#ff0000", false);
        CSVGElementShape* p = path(doc, 0, 0, 10, 10, L"p");
        p->setAttribute(L"fill", L"#00ff00", false);
        g->addChild(p, true, false);
        doc.GetRootSVGElement()->addChild(g, true, false);

        CActionAttr action(&doc, p, L"fill");
        p->setAttribute(L"fill", L"", true);
        QCOMPARE(qs(p->getAttribute(L"fill")), QString());
        const std::wstring used = p->GetUseStyleVlaue(0);
        QVERIFY(!used.empty());
        action.EndValue();
        QCOMPARE(qs(action.newValue()), qs(used));
        action.Undo();
        QCOMPARE(qs(p->getAttribute(L"fill")), QStringLiteral("#00ff00"));
        action.Redo();
        QCOMPARE(qs(p->getAttribute(L"fill")), qs(used));

        // Another attribute cleared stays empty.
        CActionAttr stroke(&doc, p, L"stroke");
        p->setAttribute(L"stroke", L"#000000", true);
        CActionAttr cleared(&doc, p, L"stroke");
        p->setAttribute(L"stroke", L"", true);
        cleared.EndValue();
        QCOMPARE(qs(cleared.newValue()), QString());
    }

    // "d" changes only a path; the group's rectangle is refreshed anyway.
    void pathDataOnlyOnPaths()
    {
        CSVGDocument doc;
        CSVGElementShape* g = group(doc, L"g");
        CSVGElementShape* r = sh(doc.createElement(L"rect"));
        r->setAttribute(L"id", L"r", false);
        for (auto kv : {std::make_pair(L"x", L"0"), std::make_pair(L"y", L"0"), std::make_pair(L"width", L"10"),
                        std::make_pair(L"height", L"10")})
            r->setAttribute(kv.first, kv.second, false);
        settle(r);
        CSVGElementShape* p = path(doc, 0, 0, 10, 10, L"p");
        g->addChild(r, true, false);
        g->addChild(p, true, false);
        doc.GetRootSVGElement()->addChild(g, true, false);
        doc.updateParentElementRect(r, true, nullptr);
        const QRectF before = g->getRect();

        CActionAttr onRect(&doc, r, L"d");
        r->setAttribute(L"d", L"M0 0 L5 5", false);  // as if set by hand
        onRect.EndValue();
        // A stale group frame: the action's run refreshes it all the same.
        QVERIFY(!before.isEmpty());
        g->setRect(QRectF());
        r->delAttribute(L"d");
        onRect.Redo();
        QCOMPARE(qs(r->getAttribute(L"d")), QString());
        QVERIFY(sameRect(g->getRect(), before));
        g->setRect(QRectF());
        onRect.Undo();
        QCOMPARE(qs(r->getAttribute(L"d")), QString());
        QVERIFY(sameRect(g->getRect(), before));

        QPainterPath moved;
        moved.addRect(QRectF(50, 50, 10, 10));
        const std::wstring d2 = global.pathToString(moved);
        CActionAttr onPath(&doc, p, L"d");
        const std::wstring d1 = p->getAttribute(L"d");
        p->setAttribute(L"d", d2, true);
        onPath.EndValue();
        onPath.Undo();
        QCOMPARE(qs(p->getAttribute(L"d")), qs(d1));
        QVERIFY(p->getPathHasChanged());
        onPath.Redo();
        QCOMPARE(qs(p->getAttribute(L"d")), qs(d2));
    }

    void angleAlsoTurnsTheShape()
    {
        CSVGDocument doc;
        CSVGElementShape* p = path(doc, 0, 0, 10, 10, L"p");
        doc.GetRootSVGElement()->addChild(p, true, false);
        CActionAttr action(&doc, p, L"angle");
        p->setAttribute(L"angle", L"30.5", true);
        action.EndValue();
        action.Undo();
        QCOMPARE(qs(p->getAttribute(L"angle")), QString());
        QCOMPARE(p->getRotate(), 0.0f);
        action.Redo();
        QCOMPARE(qs(p->getAttribute(L"angle")), QStringLiteral("30.5"));
        QCOMPARE(p->getRotate(), 30.5f);

        // Not a shape: nothing is set.
        CSVGElement* defs = doc.createElement(L"defs");
        doc.GetRootSVGElement()->addChild(defs, true, false);
        CActionAttr onDefs(&doc, defs, L"angle");
        defs->setAttribute(L"angle", L"10", false);
        onDefs.EndValue();
        defs->setAttribute(L"angle", L"", false);
        onDefs.Redo();
        QCOMPARE(qs(defs->getAttribute(L"angle")), QString());
    }

    void valueActionRestoresValueAndFrame()
    {
        CSVGDocument doc;
        CSVGElementShape* p = path(doc, 0, 0, 20, 10, L"p");
        doc.GetRootSVGElement()->addChild(p, true, false);
        p->setNodeValue(L"old", false);
        CActionValue action(&doc, p);
        QCOMPARE(action.kind(), 5);
        p->setNodeValue(L"new", true);
        action.EndValue();
        p->setRotate(90);
        p->setRect(QRectF());
        action.Undo();
        QCOMPARE(qs(p->getNodeValue()), QStringLiteral("old"));
        // The frame is the outline's box with the rotation taken out.
        QVERIFY(sameRect(p->getRect(), QRectF(5, -5, 10, 20)));
        QCOMPARE(p->getCenter(), QPointF(10, 5));
        QVERIFY(doc.needRedrawAreas());
        action.Redo();
        QCOMPARE(qs(p->getNodeValue()), QStringLiteral("new"));

        CActionValue none(&doc, nullptr);
        none.Undo();
        none.Redo();
        QCOMPARE(qs(none.oldValue()), QString());
    }

    // A text's value and transform: its layout is rebuilt on every run.
    void textValueAndTransform()
    {
        CSVGDocument doc;
        CSVGElementText* t = textfx::text(&doc, L"ab", {{L"font-size", L"20"}});
        t->resetPath(true);
        t->resetMatrix(true);
        CActionValue value(&doc, t);
        t->setNodeValue(L"abcdef", true);
        value.EndValue();
        QCOMPARE(qs(value.oldValue()), QStringLiteral("ab"));
        QCOMPARE(qs(value.newValue()), QStringLiteral("abcdef"));

        value.Undo();
        QCOMPARE(qs(t->getNodeValue()), QStringLiteral("ab"));
        const QRectF shortRect = t->getRect();
        QVERIFY(shortRect.width() > 0);
        QVERIFY(textfx::nearRect(shortRect, t->getBoundingRect()));
        QVERIFY(textfx::near(t->getCenter().x(), shortRect.center().x()));
        value.Redo();
        QCOMPARE(qs(t->getNodeValue()), QStringLiteral("abcdef"));
        QVERIFY(t->getRect().width() > shortRect.width() * 2);

        CActionAttr move(&doc, t, L"transform");
        t->setAttribute(L"transform", L"translate(5,0)", true);
        move.EndValue();
        move.Undo();
        QVERIFY(t->getTotalQTransform().isIdentity());
        move.Redo();
        QCOMPARE(t->getTotalQTransform(), QTransform::fromTranslate(5, 0));
    }

    void addUndoneThenDestroyedDestroysTheElement()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        int destroyed = 0;
        TrackedPath* p = tracked(doc, &destroyed, 0, L"p");
        root->addChild(p, true, false);
        auto action = std::make_unique<CActionAdd>(&doc, root, p);
        QCOMPARE(action->kind(), 2);
        doc.AddToSelect(p);
        QTest::ignoreMessage(QtDebugMsg, "====CActionAdd::Undo()====");
        action->Undo();
        QVERIFY(!p->getParentNode());
        QVERIFY(doc.GetSelectElements().isEmpty());
        QCOMPARE(action->toBeDeleted(), static_cast<CSVGElement*>(p));
        action->Redo();
        QCOMPARE(p->getParentNode(), root);
        QCOMPARE(selectionIds(doc), QStringLiteral("p"));
        QVERIFY(!action->toBeDeleted());
        action->Undo();
        action.reset();
        QCOMPARE(destroyed, 1);
        QVERIFY(root->getChildCount() == 0);
    }

    void addRedoneThenDestroyedLeavesTheElement()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        int destroyed = 0;
        TrackedPath* p = tracked(doc, &destroyed, 0, L"p");
        root->addChild(p, true, false);
        {
            CActionAdd action(&doc, root, p);
            action.Undo();
            action.Redo();
        }
        QCOMPARE(destroyed, 0);
        QCOMPARE(p->getParentNode(), root);
        // An element put back by other means is not destroyed either.
        {
            CActionAdd action(&doc, root, p);
            action.Undo();
            root->addChild(p, true, false);
        }
        QCOMPARE(destroyed, 0);
    }

    void deleteReinsertsWhereTheElementWas_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<QString>("target");
        QTest::newRow("only child") << "x"
                                    << "x";
        QTest::newRow("first") << "x a b"
                               << "x";
        QTest::newRow("middle") << "a x b"
                                << "x";
        QTest::newRow("last") << "a b x"
                              << "x";
    }

    void deleteReinsertsWhereTheElementWas()
    {
        QFETCH(QString, children);
        QFETCH(QString, target);
        CSVGDocument doc;
        CSVGElementShape* g = group(doc, L"g");
        doc.GetRootSVGElement()->addChild(g, true, false);
        int destroyed = 0;
        TrackedPath* x = nullptr;
        for (const QString& id : children.split(' ')) {
            if (id == target) {
                x = tracked(doc, &destroyed, 0, id.toStdWString());
                g->addChild(x, true, false);
            } else {
                g->addChild(path(doc, 0, 0, 5, 5, id.toStdWString()), true, false);
            }
        }
        auto action = std::make_unique<CActionDel>(&doc, x);
        QCOMPARE(action->kind(), 6);
        QCOMPARE(action->getToBeDeletedShapes(), std::vector<CSVGElement*>{x});
        x->remove(true);
        action->Undo();
        QCOMPARE(childIds(g), children);
        QCOMPARE(selectionIds(doc), target);
        QCOMPARE(action->getToBeDeletedShapes(), std::vector<CSVGElement*>{nullptr});
        action->Redo();
        QVERIFY(!x->getParentNode());
        QVERIFY(doc.GetSelectElements().isEmpty());
        action->Undo();
        action.reset();  // back in the tree: not destroyed
        QCOMPARE(destroyed, 0);
        QCOMPARE(childIds(g), children);

        action = std::make_unique<CActionDel>(&doc, x);
        action->Redo();
        action.reset();
        QCOMPARE(destroyed, 1);
    }

    void layerActions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("after");
        QTest::newRow("layer a behind c") << "layer"
                                          << "a" << 2 << "b c a d";
        QTest::newRow("layer c first") << "layer"
                                       << "c" << 0 << "c a b d";
        QTest::newRow("up b") << "up"
                              << "b" << 2 << "a c b d";
        QTest::newRow("up c to the end") << "up"
                                         << "c" << 3 << "a b d c";
        QTest::newRow("down c") << "down"
                                << "c" << 1 << "a c b d";
        QTest::newRow("down b to the start") << "down"
                                             << "b" << 0 << "b a c d";
        QTest::newRow("top b") << "top"
                               << "b" << 3 << "a c d b";
        QTest::newRow("bottom c") << "bottom"
                                  << "c" << 0 << "c a b d";
    }

    void layerActions()
    {
        QFETCH(QString, kind);
        QFETCH(QString, element);
        QFETCH(int, to);
        QFETCH(QString, after);
        Row row;
        CSVGElement* e = row.get(element);
        std::unique_ptr<CActionBase> action;
        if (kind == "layer")
            action = std::make_unique<CActionLayer>(&row.doc, e);
        else if (kind == "up")
            action = std::make_unique<CActionLayerUp>(&row.doc, e);
        else if (kind == "down")
            action = std::make_unique<CActionLayerDown>(&row.doc, e);
        else if (kind == "top")
            action = std::make_unique<CActionLayerTop>(&row.doc, e);
        else
            action = std::make_unique<CActionLayerBottom>(&row.doc, e);
        QCOMPARE(action->kind(), 0);
        moveTo(row.root, e, to);
        QCOMPARE(childIds(row.root), after);
        action->EndValue();
        action->Undo();
        QCOMPARE(childIds(row.root), QStringLiteral("a b c d"));
        QCOMPARE(e->getIndex(), row.root->getIndex() + 1 + QString("abcd").indexOf(element));
        action->Redo();
        QCOMPARE(childIds(row.root), after);
        action->Undo();
        QCOMPARE(childIds(row.root), QStringLiteral("a b c d"));
    }

    void layerActionFollowsTheElementAcrossParents()
    {
        Row row;
        CSVGElementShape* g = group(row.doc, L"g");
        g->addChild(path(row.doc, 0, 0, 5, 5, L"in"), true, false);
        row.root->addChild(g, true, false);
        CSVGElement* a = row.get("a");
        CActionLayer action(&row.doc, a);
        g->insertBefore(a, nullptr, true, false);  // moved into the group, first
        action.EndValue();
        action.Undo();
        QCOMPARE(childIds(row.root), QStringLiteral("a b c d g"));
        QCOMPARE(childIds(g), QStringLiteral("in"));
        action.Redo();
        QCOMPARE(childIds(g), QStringLiteral("a in"));
        QCOMPARE(childIds(row.root), QStringLiteral("b c d g"));

        CActionLayerTop none(&row.doc, nullptr);
        none.EndValue();
        none.Undo();
        none.Redo();
        QCOMPARE(childIds(row.root), QStringLiteral("b c d g"));
    }

    void groupUndoReturnsMembersInDocumentOrder()
    {
        Row row;
        int groups = 0;
        auto* g = new TrackedGroup(&row.doc, &groups);
        g->setAttribute(L"id", L"g", false);
        CSVGElement* a = row.get("a");
        CSVGElement* c = row.get("c");
        // Grouped in the order c, a; their indices still those from before.
        g->addChild(c, true, false);
        g->addChild(a, true, false);
        row.root->removeChildOnly(a);
        row.root->removeChildOnly(c);
        row.root->addChild(g, true, false);
        QCOMPARE(childIds(row.root), QStringLiteral("b d g"));
        QVERIFY(a->getIndex() < c->getIndex());

        auto action = std::make_unique<CActionGroup>(&row.doc, g);
        row.doc.AddToSelect(g);
        action->Undo();
        QCOMPARE(childIds(row.root), QStringLiteral("b d a c"));
        QVERIFY(!g->getParentNode());
        QCOMPARE(g->getChildCount(), 0u);
        QCOMPARE(action->toBeDeleted(), static_cast<CSVGElement*>(g));
        QVERIFY(row.doc.GetSelectElements().isEmpty());

        action->Redo();
        QCOMPARE(childIds(row.root), QStringLiteral("b d g"));
        QCOMPARE(childIds(g), QStringLiteral("a c"));
        QCOMPARE(selectionIds(row.doc), QStringLiteral("g"));
        QVERIFY(!action->toBeDeleted());

        action->Undo();
        action.reset();
        QCOMPARE(groups, 1);  // the group went with the action, its members stayed
        QCOMPARE(childIds(row.root), QStringLiteral("b d a c"));
    }

    void ungroupRedoAfterUndoPutsMembersWhereTheGroupWas()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        int groups = 0;
        root->addChild(path(doc, 0, 0, 5, 5, L"x"), true, false);
        auto* g = new TrackedGroup(&doc, &groups);
        g->setAttribute(L"id", L"g", false);
        g->setAttribute(L"transform", L"translate(10,0)", false);
        CSVGElementShape* p = path(doc, 0, 0, 5, 5, L"p");
        CSVGElementShape* q = path(doc, 0, 0, 5, 5, L"q");
        q->setAttribute(L"transform", L"scale(2)", false);
        g->addChild(p, true, false);
        g->addChild(q, true, false);
        root->addChild(g, true, false);
        root->addChild(path(doc, 0, 0, 5, 5, L"y"), true, false);

        auto action = std::make_unique<CActionUnGroup>(&doc, g);
        QCOMPARE(action->toBeDeleted(), static_cast<CSVGElement*>(g));
        action->Redo();
        QCOMPARE(childIds(root), QStringLiteral("x p q y"));
        QVERIFY(!g->getParentNode());
        QCOMPARE(q->getMatrix(), CSVGMatrix(2, 0, 0, 2, 10, 0));
        QCOMPARE(p->getMatrix(), CSVGMatrix(1, 0, 0, 1, 10, 0));

        action->Undo();
        QCOMPARE(childIds(root), QStringLiteral("x g y"));
        QCOMPARE(childIds(g), QStringLiteral("p q"));
        QCOMPARE(q->getMatrix(), CSVGMatrix(2, 0, 0, 2, 0, 0));
        QVERIFY(!action->toBeDeleted());

        action->Redo();
        QCOMPARE(childIds(root), QStringLiteral("x p q y"));
        QCOMPARE(action->toBeDeleted(), static_cast<CSVGElement*>(g));
        action.reset();
        QCOMPARE(groups, 1);
        QCOMPARE(childIds(root), QStringLiteral("x p q y"));
    }

    void ungroupUndoneThenDestroyedLeavesTheGroup()
    {
        CSVGDocument doc;
        CSVGElement* root = doc.GetRootSVGElement();
        int groups = 0;
        auto* g = new TrackedGroup(&doc, &groups);
        g->setAttribute(L"id", L"g", false);
        g->addChild(path(doc, 0, 0, 5, 5, L"p"), true, false);
        root->addChild(g, true, false);
        {
            CActionUnGroup action(&doc, g);
            action.Redo();
            action.Undo();
        }
        QCOMPARE(groups, 0);
        QCOMPARE(childIds(root), QStringLiteral("g"));
        // Made but never run: the group is still in the tree, so it stays.
        {
            CActionUnGroup action(&doc, g);
        }
        QCOMPARE(groups, 0);
    }

    void sortByIndex()
    {
        CSVGDocument doc;
        CSVGElement* a = path(doc, 0, 0, 1, 1, L"a");
        CSVGElement* b = path(doc, 0, 0, 1, 1, L"b");
        a->setIndex(1);
        b->setIndex(2);
        QVERIFY(CActionSortElementByIndex(a, b));
        QVERIFY(!CActionSortElementByIndex(b, a));
        QVERIFY(!CActionSortElementByIndex(a, a));
        QVERIFY(!CActionSortElementByIndex(nullptr, b));
        QVERIFY(!CActionSortElementByIndex(a, nullptr));
        delete a;
        delete b;
    }
};

DORVIK_TEST_GUI_MAIN(TestSvgActionsElements)
#include "tst_svg_actions_elements.moc"
