// Group operations on a small document: grouping with undo and redo,
// absorbing selected groups, ungrouping a selected group or from a selected
// member, dissolving groups that lost members, duplicating a group or
// members into their group, the export list, and the command traces.
#include "TestSupport.h"

#include "CanvasGroup.h"
#include "CanvasGroupCommands.h"
#include "CanvasGroupDocumentOps.h"
#include "TestCanvasPaper.h"

#include <cmath>

namespace {

using Ops = CanvasGroupDocumentOps;

// Collects the messages written while it lives (and passes them on).
class LogCapture {
public:
    LogCapture()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList matching(const QString& text) const { return lines.filter(text); }
    QStringList lines;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (s_current) {
            s_current->lines.append(message);
            s_current->m_previous(type, context, message);
        }
    }
    static LogCapture* s_current;
    QtMessageHandler m_previous = nullptr;
};
LogCapture* LogCapture::s_current = nullptr;

struct Doc {
    CanvasItem* item(double x, double y = 0)
    {
        auto* item = new CanvasItem(&paper);
        paper.add(item);
        item->setGeometrySilent(x, y, 20, 10, 0);
        return item;
    }
    CanvasGroup* selectedGroup() const { return qobject_cast<CanvasGroup*>(paper.selectedItem()); }
    // Groups two items through the operation and returns the new group.
    CanvasGroup* group(CanvasItem* a, CanvasItem* b)
    {
        paper.selectMultipleItems({a, b});
        Ops::groupSelection(&paper);
        return selectedGroup();
    }
    QString ids(const QList<CanvasItem*>& items) const
    {
        QStringList out;
        for (CanvasItem* item : items)
            out << QString::number(item->itemId());
        return out.join(' ');
    }

    CanvasPaper paper;
};

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

}  // namespace

class TestCanvasGroupDocumentOps : public QObject {
    Q_OBJECT

private slots:
    void groupingUndoAndRedo()
    {
        Doc d;
        CanvasItem* a = d.item(0);
        CanvasItem* x = d.item(100);
        CanvasItem* b = d.item(40, 30);
        const CanvasItem::GeomSnapshot bBefore = b->snapshot();
        d.paper.selectMultipleItems({b, a});
        LogCapture log;
        Ops::groupSelection(&d.paper);
        CanvasGroup* g = d.selectedGroup();
        QVERIFY(g);
        QCOMPARE(d.paper.selection(), QList<CanvasItem*>{g});
        QCOMPARE(d.paper.selectionKind(), CanvasSelection::SingleGroup);
        QCOMPARE(g->childIds(), QList<int>({a->itemId(), b->itemId()}));
        QCOMPARE(a->parentGroupId(), g->itemId());
        QCOMPARE(b->parentItem(), g);
        QVERIFY(!a->isSelected() && !a->highlightOnly());
        // The group takes the place of its topmost member.
        QCOMPARE(d.paper.items(), QList<CanvasItem*>({a, x, b, g}));
        QVERIFY(near(b->ix(), bBefore.x) && near(b->iy(), bBefore.y));
        const CanvasGroupBounds::OrientedFrame frame = g->orientedFrame();
        QVERIFY(near(frame.x, 0) && near(frame.y, 0) && near(frame.w, 60) && near(frame.h, 40));
        QCOMPARE(g->selectionColor(), QColor(48, 204, 216));
        QCOMPARE(d.paper.undoDescriptions(), QStringList{"Group"});
        QCOMPARE(d.paper.connectionsOf(g), 1);
        // The push only arms the command.
        QCOMPARE(log.matching("action=group-redo phase=enter first=true").size(), 1);
        QCOMPARE(log.matching("action=group-redo phase=first-skip").size(), 1);
        QStringList stages;
        for (const QString& line : log.matching("[GroupLifecycle]"))
            stages << line.section(" stage=", 1).section(' ', 0, 0);
        QCOMPARE(stages, QStringList({"begin", "flattened", "shell-created", "absorbed-removed", "selected", "end"}));
        QVERIFY(log.matching("[GroupLifecycle]").first().contains(" action=group stage=begin "));
        QVERIFY(log.matching("stage=end").first().contains(QStringLiteral(":live")));

        d.paper.undo();
        QVERIFY(!d.paper.items().contains(g));
        QVERIFY(!g->parentItem());
        QCOMPARE(g->parent(), &d.paper);  // Still alive for redo.
        QCOMPARE(a->parentGroupId(), 0);
        QCOMPARE(a->parentItem(), &d.paper);
        QCOMPARE(d.paper.selection(), QList<CanvasItem*>({b, a}));
        QVERIFY(near(b->ix(), bBefore.x) && near(b->iy(), bBefore.y));

        d.paper.redo();
        QCOMPARE(d.selectedGroup(), g);
        QCOMPARE(g->childIds(), QList<int>({a->itemId(), b->itemId()}));
        QCOMPARE(d.paper.items(), QList<CanvasItem*>({a, x, b, g}));
        QCOMPARE(b->parentItem(), g);

        d.paper.undo();
        QVERIFY(!d.paper.items().contains(g));
        QCOMPARE(d.paper.selection(), QList<CanvasItem*>({b, a}));
        QCOMPARE(d.paper.redoCount(), 1);
    }

    void refusedGroupings()
    {
        Doc d;
        CanvasItem* a = d.item(0);
        d.paper.setSelectedInternal(a, QVariant());
        Ops::groupSelection(&d.paper);
        QCOMPARE(d.paper.undoCount(), 0);
        // Two empty groups give fewer than two members.
        auto* e1 = new CanvasGroup(&d.paper);
        auto* e2 = new CanvasGroup(&d.paper);
        d.paper.add(e1);
        d.paper.add(e2);
        d.paper.selectMultipleItems({e1, e2});
        const QList<CanvasItem*> before = d.paper.items();
        Ops::groupSelection(&d.paper);
        QCOMPARE(d.paper.items(), before);
        QCOMPARE(d.paper.undoCount(), 0);
        Ops::groupSelection(nullptr);
        Ops::ungroupSelection(nullptr);
        d.paper.setSelectedInternal(a, QVariant());
        Ops::ungroupSelection(&d.paper);
        QCOMPARE(d.paper.undoCount(), 0);
    }

    void selectedGroupsAreAbsorbed()
    {
        Doc d;
        CanvasItem* m1 = d.item(0);
        CanvasItem* m2 = d.item(30);
        CanvasItem* p = d.item(80);
        CanvasGroup* G = d.group(m1, m2);
        const int gIndex = d.paper.items().indexOf(G);
        d.paper.selectMultipleItems({G, p});
        Ops::groupSelection(&d.paper);
        CanvasGroup* N = d.selectedGroup();
        QVERIFY(N && N != G);
        QCOMPARE(N->childIds(), QList<int>({m1->itemId(), m2->itemId(), p->itemId()}));
        QVERIFY(!d.paper.items().contains(G));
        QVERIFY(!G->parentItem());
        QCOMPARE(m1->parentGroupId(), N->itemId());
        QCOMPARE(m1->parentItem(), N);
        QCOMPARE(d.paper.undoDescriptions(), QStringList({"Group", "Group"}));

        d.paper.undo();
        QCOMPARE(d.paper.items().indexOf(G), gIndex);
        QCOMPARE(G->childIds(), QList<int>({m1->itemId(), m2->itemId()}));
        QCOMPARE(m1->parentGroupId(), G->itemId());
        QCOMPARE(m2->parentItem(), G);
        QCOMPARE(p->parentGroupId(), 0);
        QVERIFY(!d.paper.items().contains(N));
        QCOMPARE(d.paper.selection(), QList<CanvasItem*>({G, p}));

        d.paper.redo();
        QCOMPARE(d.selectedGroup(), N);
        QVERIFY(!d.paper.items().contains(G));
        QCOMPARE(N->childIds().size(), 3);
    }

    void ungroupingKeepsMembersTogetherInZ()
    {
        Doc d;
        CanvasItem* a = d.item(0);
        CanvasItem* x = d.item(100);
        CanvasItem* b = d.item(40);
        CanvasItem* y = d.item(200);
        CanvasGroup* g = d.group(a, b);
        QCOMPARE(d.paper.items(), QList<CanvasItem*>({a, x, b, g, y}));
        const int gIndex = d.paper.items().indexOf(g);
        LogCapture log;
        Ops::ungroupSelection(&d.paper);
        QCOMPARE(d.paper.items(), QList<CanvasItem*>({x, a, b, y}));
        QCOMPARE(d.paper.selection(), QList<CanvasItem*>({a, b}));
        QCOMPARE(a->parentGroupId(), 0);
        QCOMPARE(a->parentItem(), &d.paper);
        QCOMPARE(d.paper.undoDescriptions(), QStringList({"Group", "Ungroup"}));
        QCOMPARE(log.matching("action=ungroup-redo phase=first-skip").size(), 1);
        QStringList stages;
        for (const QString& line : log.matching("[GroupLifecycle]"))
            stages << line.section(" action=", 1).section(' ', 0, 1);
        QCOMPARE(stages, QStringList({"ungroup stage=begin", "ungroup-redo stage=enter",
                                      "ungroup-redo stage=detach-shell-begin", "ungroup-redo stage=detach-shell-end",
                                      "ungroup-redo stage=select-begin", "ungroup-redo stage=exit",
                                      "ungroup stage=applied", "ungroup stage=end"}));

        d.paper.undo();
        QCOMPARE(d.paper.items().indexOf(g), gIndex);
        QCOMPARE(d.selectedGroup(), g);
        QCOMPARE(a->parentItem(), g);
        d.paper.redo();
        QCOMPARE(d.paper.items(), QList<CanvasItem*>({x, a, b, y}));
        QCOMPARE(d.paper.selection(), QList<CanvasItem*>({a, b}));
    }

    void ungroupingFromASelectedMember()
    {
        Doc d;
        CanvasItem* a = d.item(0);
        CanvasItem* b = d.item(40);
        CanvasItem* c = d.item(80);
        d.paper.selectMultipleItems({a, b, c});
        Ops::groupSelection(&d.paper);
        CanvasGroup* g = d.selectedGroup();
        d.paper.setSelectedInternal(b, QVariant());
        QCOMPARE(d.paper.selectionKind(), CanvasSelection::SingleChild);
        QCOMPARE(d.paper.contextGroup(), g);
        Ops::ungroupSelection(&d.paper);
        QVERIFY(!d.paper.items().contains(g));
        QCOMPARE(d.paper.selection(), QList<CanvasItem*>({a, b, c}));
        QCOMPARE(c->parentGroupId(), 0);
    }

    void dissolvingGroupsThatLostMembers()
    {
        Doc d;
        CanvasItem* a = d.item(0);
        CanvasItem* b = d.item(40);
        CanvasItem* c = d.item(80);
        d.paper.selectMultipleItems({a, b, c});
        Ops::groupSelection(&d.paper);
        CanvasGroup* g = d.selectedGroup();
        const int steps = d.paper.undoCount();
        QVERIFY(!Ops::dissolveDegenerateGroupIfNeeded(&d.paper, g));  // Three members.
        // Two members deleted: the last one is ungrouped and selected.
        for (CanvasItem* gone : {a, b}) {
            g->removeChildId(gone->itemId());
            d.paper.deleteItem(gone);
        }
        QVERIFY(Ops::dissolveDegenerateGroupIfNeeded(&d.paper, g));
        QVERIFY(!d.paper.items().contains(g));
        QCOMPARE(d.paper.selection(), QList<CanvasItem*>{c});
        QCOMPARE(c->parentGroupId(), 0);
        QCOMPARE(d.paper.undoCount(), steps + 3);
        QCOMPARE(d.paper.undoDescriptions().last(), QStringLiteral("Ungroup"));

        // No member left: the group is deleted, the selection cleared.
        CanvasItem* p = d.item(0);
        CanvasItem* q = d.item(50);
        CanvasGroup* h = d.group(p, q);
        for (CanvasItem* gone : {p, q}) {
            h->removeChildId(gone->itemId());
            d.paper.deleteItem(gone);
        }
        QVERIFY(Ops::dissolveDegenerateGroupIfNeeded(&d.paper, h));
        QVERIFY(!d.paper.items().contains(h));
        QVERIFY(d.paper.selection().isEmpty());
        QCOMPARE(d.paper.undoDescriptions().last(), QStringLiteral("Delete"));
        d.paper.undo();
        QVERIFY(d.paper.items().contains(h));
        QVERIFY(!Ops::dissolveDegenerateGroupIfNeeded(nullptr, h));
        QVERIFY(!Ops::dissolveDegenerateGroupIfNeeded(&d.paper, nullptr));
    }

    void duplicatingAGroupAsAUnit()
    {
        Doc d;
        CanvasItem* a = d.item(0);
        CanvasItem* b = d.item(40, 20);
        CanvasGroup* g = d.group(a, b);
        const int count = d.paper.items().size();
        Ops::duplicateGroupAsUnit(&d.paper, g);
        CanvasGroup* copy = d.selectedGroup();
        QVERIFY(copy && copy != g);
        QCOMPARE(d.paper.items().size(), count + 3);
        QCOMPARE(copy->childIds().size(), 2);
        for (int id : copy->childIds()) {
            CanvasItem* member = d.paper.itemById(id);
            QVERIFY(member && member != a && member != b);
            QCOMPARE(member->parentItem(), copy);
        }
        const double offset = Ops::kGroupDuplicateOffset;
        QVERIFY(near(offset, 5 * 11.811023622047244));
        QVERIFY(near(copy->ix(), g->ix() + offset));
        QVERIFY(near(copy->iy(), g->iy() + offset));
        CanvasItem* copiedB = d.paper.itemById(copy->childIds().at(1));
        QVERIFY(near(copiedB->ix(), b->ix() + offset) && near(copiedB->iy(), b->iy() + offset));
        QCOMPARE(g->childIds(), QList<int>({a->itemId(), b->itemId()}));
        Ops::duplicateGroupAsUnit(&d.paper, nullptr);
    }

    void duplicatingMembersIntoTheirGroup()
    {
        Doc d;
        CanvasItem* a = d.item(0);
        CanvasItem* b = d.item(40, 20);
        CanvasItem* top = d.item(300);
        CanvasGroup* g = d.group(a, b);
        d.paper.setSelectedInternal(a, QVariant());
        QCOMPARE(d.paper.selectionKind(), CanvasSelection::SingleChild);
        Ops::duplicateIntoParentGroup(&d.paper, g);
        QCOMPARE(g->childIds().size(), 3);
        CanvasItem* copy = d.paper.selectedItem();
        QVERIFY(copy && copy != a);
        QCOMPARE(copy->parentGroupId(), g->itemId());
        QCOMPARE(copy->parentItem(), g);
        const double offset = Ops::kMemberDuplicateOffset;
        QVERIFY(near(offset, 2 * 11.811023622047244));
        QVERIFY(near(copy->ix(), a->ix() + offset) && near(copy->iy(), a->iy() + offset));
        // Above the group's members, below what was above them.
        const QList<CanvasItem*> items = d.paper.items();
        QVERIFY(items.indexOf(copy) > items.indexOf(b));
        QVERIFY(items.indexOf(copy) < items.indexOf(top));
        // The frame grew to take in the new member, lower than the others.
        QVERIFY(near(g->iy() + g->ih(), copy->iy() + copy->ih()));
        QVERIFY(near(g->ix() + g->iw(), b->ix() + b->iw()));
    }

    void exportListsAndCommonParents()
    {
        Doc d;
        CanvasItem* a = d.item(0);
        CanvasItem* free = d.item(100);
        CanvasItem* b = d.item(40);
        CanvasGroup* g = d.group(a, b);
        const auto lookup = [&d](int id) { return d.paper.itemById(id); };
        QCOMPARE(Ops::itemsForDuplicateExport(d.paper.items(), {g, b}, lookup), QList<CanvasItem*>({a, b, g}));
        QCOMPARE(Ops::itemsForDuplicateExport(d.paper.items(), {free, nullptr}, lookup), QList<CanvasItem*>{free});
        CanvasItem stray;
        QVERIFY(Ops::itemsForDuplicateExport(d.paper.items(), {&stray}, lookup).isEmpty());
        QCOMPARE(Ops::commonDirectParentGroupId({a, b}), g->itemId());
        QCOMPARE(Ops::commonDirectParentGroupId({a, free}), 0);
        QCOMPARE(Ops::commonDirectParentGroupId({a, g}), 0);
        QCOMPARE(Ops::commonDirectParentGroupId({}), 0);
    }

    void snapshotsAndRestore()
    {
        Doc d;
        CanvasItem* a = d.item(0);
        CanvasItem* b = d.item(40);
        CanvasGroup* g = d.group(a, b);
        const GroupSnapshot s =
            Ops::captureGroupSnapshot(g, [&d](CanvasItem* item) { return int(d.paper.items().indexOf(item)); });
        QCOMPARE(s.groupId, g->itemId());
        QCOMPARE(s.zIndex, 2);
        QCOMPARE(s.memberIds, g->childIds());
        QVERIFY(s.selectionIds.isEmpty());
        QCOMPARE(Ops::captureGroupSnapshot(nullptr, {}).groupId, 0);
        d.paper.detachGroupChild(g, a);
        d.paper.detachGroupChild(g, b);
        d.paper.removeItemInternal(g);
        Ops::restoreGroupFromSnapshot(&d.paper, s, g);
        QCOMPARE(d.paper.items().indexOf(g), 2);
        QCOMPARE(g->childIds(), s.memberIds);
        QCOMPARE(a->parentItem(), g);
    }

    void commandsWithoutADocumentStopAtTheirEntry()
    {
        LogCapture log;
        GroupCommand group(nullptr, GroupSnapshot(), nullptr, {});
        QCOMPARE(group.description(), QStringLiteral("Group"));
        group.redo();
        group.redo();
        group.undo();
        UngroupCommand ungroup(nullptr, GroupSnapshot(), {}, {}, {});
        QCOMPARE(ungroup.description(), QStringLiteral("Ungroup"));
        ungroup.redo();
        ungroup.redo();
        ungroup.undo();
        QCOMPARE(log.matching("action=group-redo phase=enter first=false").size(), 1);
        QCOMPARE(log.matching("action=ungroup-redo phase=enter first=true").size(), 1);
        QCOMPARE(log.matching("stage=enter").size(), 4);
        QCOMPARE(log.matching("stage=exit").size(), 0);
        QVERIFY(log.matching("[GroupCommandTrace]").first().contains(" paper=0x0 group=0x0 thread=0x"));
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasGroupDocumentOps)
#include "tst_canvas_group_document_ops.moc"
