// The membership graph on a small fixture (items 1 to 6, groups A and B):
// attach, detach, replace, the consistency report, and flattening nested
// groups back to one level.
#include "TestSupport.h"

#include "CanvasGroup.h"
#include "CanvasGroupGraph.h"

#include <memory>

namespace {

struct Fixture {
    Fixture()
    {
        for (int i = 0; i < 6; ++i)
            items.push_back(std::make_unique<CanvasItem>());
        all = {A.get(), B.get()};
        for (const auto& item : items)
            all.append(item.get());
    }
    CanvasItem* item(int n) const { return items.at(n - 1).get(); }
    int id(int n) const { return item(n)->itemId(); }
    CanvasGroupGraph::IdLookup lookup() const
    {
        return [this](int id) -> CanvasItem* {
            for (CanvasItem* candidate : all) {
                if (candidate->itemId() == id)
                    return candidate;
            }
            return nullptr;
        };
    }
    CanvasGroupGraph::GroupGraphReport validate() const { return CanvasGroupGraph::validate(all, lookup()); }

    std::unique_ptr<CanvasGroup> A = std::make_unique<CanvasGroup>();
    std::unique_ptr<CanvasGroup> B = std::make_unique<CanvasGroup>();
    std::vector<std::unique_ptr<CanvasItem>> items;
    QList<CanvasItem*> all;
};

}  // namespace

class TestCanvasGroupGraph : public QObject {
    Q_OBJECT

private slots:
    void attachAndDetach()
    {
        Fixture f;
        QVERIFY(CanvasGroupGraph::attachChild(f.A.get(), f.item(1), f.lookup()));
        QVERIFY(CanvasGroupGraph::attachChild(f.A.get(), f.item(1), f.lookup()));
        QCOMPARE(f.A->childIds(), QList<int>{f.id(1)});
        QCOMPARE(f.item(1)->parentGroupId(), f.A->itemId());
        // Moving to another group leaves the first.
        QVERIFY(CanvasGroupGraph::attachChild(f.B.get(), f.item(1), f.lookup()));
        QVERIFY(f.A->childIds().isEmpty());
        QCOMPARE(f.B->childIds(), QList<int>{f.id(1)});
        QCOMPARE(f.item(1)->parentGroupId(), f.B->itemId());
        // Groups are never members.
        QVERIFY(!CanvasGroupGraph::attachChild(f.A.get(), f.B.get(), f.lookup()));
        QVERIFY(f.A->childIds().isEmpty());
        QCOMPARE(f.B->parentGroupId(), 0);
        QVERIFY(!CanvasGroupGraph::attachChild(nullptr, f.item(2), f.lookup()));
        QVERIFY(!CanvasGroupGraph::attachChild(f.A.get(), nullptr, f.lookup()));

        QVERIFY(CanvasGroupGraph::detachChild(f.B.get(), f.item(1)));
        QCOMPARE(f.item(1)->parentGroupId(), 0);
        // Not listed, yet naming the group: the name is cleared.
        f.item(2)->setParentGroupId(f.B->itemId());
        QVERIFY(!CanvasGroupGraph::detachChild(f.B.get(), f.item(2)));
        QCOMPARE(f.item(2)->parentGroupId(), 0);
        QVERIFY(!CanvasGroupGraph::detachChild(f.B.get(), nullptr));
        QVERIFY(f.validate().isConsistent());
    }

    void replaceChildren()
    {
        Fixture f;
        QVERIFY(CanvasGroupGraph::replaceChildren(f.A.get(), {f.item(1), f.item(2)}, f.lookup()));
        QVERIFY(CanvasGroupGraph::replaceChildren(f.B.get(), {f.item(3)}, f.lookup()));
        const QList<int> before = f.A->childIds();
        QVERIFY(!CanvasGroupGraph::replaceChildren(f.A.get(), {f.item(4), nullptr}, f.lookup()));
        QVERIFY(!CanvasGroupGraph::replaceChildren(f.A.get(), {f.item(4), f.item(4)}, f.lookup()));
        QVERIFY(!CanvasGroupGraph::replaceChildren(f.A.get(), {f.item(4), f.B.get()}, f.lookup()));
        QCOMPARE(f.A->childIds(), before);
        QCOMPARE(f.item(4)->parentGroupId(), 0);
        // Item 3 moves out of B; item 1 stays; item 2 leaves.
        QVERIFY(CanvasGroupGraph::replaceChildren(f.A.get(), {f.item(3), f.item(1)}, f.lookup()));
        QCOMPARE(f.A->childIds(), QList<int>({f.id(3), f.id(1)}));
        QVERIFY(f.B->childIds().isEmpty());
        QCOMPARE(f.item(2)->parentGroupId(), 0);
        QCOMPARE(f.item(3)->parentGroupId(), f.A->itemId());
        QVERIFY(f.validate().isConsistent());
        QVERIFY(CanvasGroupGraph::replaceChildren(f.A.get(), {}, f.lookup()));
        QVERIFY(f.A->childIds().isEmpty());
        QCOMPARE(f.item(1)->parentGroupId(), 0);
        QCOMPARE(f.item(3)->parentGroupId(), 0);
        QVERIFY(!CanvasGroupGraph::replaceChildren(nullptr, {}, f.lookup()));
    }

    void reportsProblems()
    {
        Fixture f;
        CanvasGroupGraph::replaceChildren(f.A.get(), {f.item(1), f.item(2)}, f.lookup());
        CanvasGroupGraph::replaceChildren(f.B.get(), {f.item(3)}, f.lookup());
        QVERIFY(f.validate().isConsistent());
        // Item 2 listed by both groups and twice in B; an unknown id; item 4
        // naming A without being listed.
        f.B->setChildIds({f.id(3), f.id(2), f.id(2), f.id(2), 987654});
        f.item(4)->setParentGroupId(f.A->itemId());
        const CanvasGroupGraph::GroupGraphReport r = f.validate();
        QCOMPARE(r.duplicateMemberIds, QList<int>{f.id(2)});
        QCOMPARE(r.missingMemberIds, QList<int>{987654});
        QCOMPARE(r.parentMismatchIds, QList<int>({f.id(2), f.id(4)}));
        QVERIFY(r.cycleGroupIds.isEmpty());
        QVERIFY(r.nestedGroupMemberIds.isEmpty());
        QVERIFY(!r.isConsistent());
    }

    void reportsCyclesAndNestedGroups()
    {
        Fixture f;
        f.A->setChildIds({f.B->itemId(), f.id(1)});
        f.B->setChildIds({f.A->itemId()});
        f.A->setParentGroupId(f.B->itemId());
        f.B->setParentGroupId(f.A->itemId());
        f.item(1)->setParentGroupId(f.A->itemId());
        const CanvasGroupGraph::GroupGraphReport r = f.validate();
        QCOMPARE(r.cycleGroupIds, QList<int>({f.A->itemId(), f.B->itemId()}));
        QCOMPARE(r.nestedGroupMemberIds, QList<int>({f.B->itemId(), f.A->itemId()}));
        QVERIFY(r.parentMismatchIds.isEmpty());
        QVERIFY(r.duplicateMemberIds.isEmpty());
    }

    // R:[a, G, d], G:[b, c] becomes R:[a, b, c, d] with G empty.
    void flattenNestedGroups()
    {
        Fixture f;
        CanvasGroup* R = f.A.get();
        CanvasGroup* G = f.B.get();
        R->setChildIds({f.id(1), G->itemId(), f.id(4)});
        G->setChildIds({f.id(2), f.id(3)});
        G->setParentGroupId(R->itemId());
        for (int n : {1, 4})
            f.item(n)->setParentGroupId(R->itemId());
        for (int n : {2, 3})
            f.item(n)->setParentGroupId(G->itemId());
        const QList<CanvasGroup*> inner = CanvasGroupGraph::flattenHierarchy(f.all, f.lookup());
        QCOMPARE(inner, QList<CanvasGroup*>{G});
        QCOMPARE(R->childIds(), QList<int>({f.id(1), f.id(2), f.id(3), f.id(4)}));
        QVERIFY(G->childIds().isEmpty());
        QCOMPARE(G->parentGroupId(), 0);
        for (int n : {1, 2, 3, 4})
            QCOMPARE(f.item(n)->parentGroupId(), R->itemId());
        QVERIFY(f.validate().isConsistent());
    }

    void flattenTerminatesOnCycles()
    {
        Fixture f;
        // Two roots that list each other and share item 1.
        f.A->setChildIds({f.B->itemId(), f.id(1)});
        f.B->setChildIds({f.A->itemId(), f.id(1), f.id(2)});
        const QList<CanvasGroup*> inner = CanvasGroupGraph::flattenHierarchy(f.all, f.lookup());
        QVERIFY(inner.isEmpty());
        // Each root collected 1 and 2 (through the other); the later root keeps them.
        QVERIFY(f.A->childIds().isEmpty());
        QCOMPARE(f.B->childIds(), QList<int>({f.id(1), f.id(2)}));
        QVERIFY(f.validate().isConsistent());
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasGroupGraph)
#include "tst_canvas_group_graph.moc"
