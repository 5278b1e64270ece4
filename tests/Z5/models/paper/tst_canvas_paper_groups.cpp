// Groups on the paper: grouping through the paper, membership that keeps the
// paper transform, the group-aware click and press rules, layer order inside
// and outside a group, deleting groups and members with undo, moving a
// selected group, duplicating into a group, and the clipboard document's
// group links.
#include "TestSupport.h"

#include "CanvasCommand.h"
#include "CanvasCommandStack.h"
#include "CanvasGroup.h"
#include "CanvasImage.h"
#include "CanvasImageCache.h"
#include "PaperFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <cmath>

using namespace paperfixture;

namespace {

bool near(double a, double b, double eps = 1e-6)
{
    return std::abs(a - b) <= eps;
}

int steps(const CanvasPaper& paper)
{
    return paper.commandStack()->undoList().size();
}

// Three shapes A, B, C and a group G of two members m1, m2.
struct Fixture {
    Fixture()
    {
        a = addShape(paper, QStringLiteral("A"), 100, 100);
        m1 = addShape(paper, QStringLiteral("m1"), 300, 100);
        m2 = addShape(paper, QStringLiteral("m2"), 450, 100);
        b = addShape(paper, QStringLiteral("B"), 100, 300);
        c = addShape(paper, QStringLiteral("C"), 300, 300);
        paper.selectMultipleItems({m1, m2});
        paper.groupSelection();
        group = qobject_cast<CanvasGroup*>(paper.selectedItem());
        if (group)
            group->setObjectName(QStringLiteral("G"));
        paper.clearSelection();
    }
    CanvasPaper paper;
    CanvasShape* a = nullptr;
    CanvasShape* b = nullptr;
    CanvasShape* c = nullptr;
    CanvasShape* m1 = nullptr;
    CanvasShape* m2 = nullptr;
    CanvasGroup* group = nullptr;
};

}  // namespace

class TestCanvasPaperGroups : public QObject {
    Q_OBJECT

private slots:
    void groupingThroughThePaper()
    {
        Fixture f;
        QVERIFY(f.group);
        QCOMPARE(f.group->childIds(), (QList<int>{f.m1->itemId(), f.m2->itemId()}));
        QCOMPARE(f.m1->parentGroupId(), f.group->itemId());
        QCOMPARE(f.m1->parentItem(), f.group);
        QCOMPARE(f.group->parentItem(), &f.paper);
        QVERIFY(near(f.m2->ix(), 450));
        QVERIFY(f.paper.groupGraphIsValid());
        QCOMPARE(f.paper.items().size(), 6);
        QCOMPARE(f.paper.flattenGroupMembers(f.group), (QList<CanvasItem*>{f.m1, f.m2}));
        QCOMPARE(f.paper.outerSelectionRect(), QRectF());
        f.paper.selectItem(f.group);
        QCOMPARE(f.paper.selectionKind(), int(CanvasSelection::SingleGroup));
        QCOMPARE(f.paper.outerSelectionRect(), QRectF(300, 100, 250, 100));
        QVERIFY(f.paper.hasActiveOuterSelectionBox());
        QVERIFY(f.paper.canUngroupSelection());
        f.paper.selectAll();
        QCOMPARE(f.paper.selectionList(), (QList<CanvasItem*>{f.a, f.group, f.b, f.c}));
        QVERIFY(!f.m1->isSelected());
    }

    void membershipKeepsThePaperTransform()
    {
        Fixture f;
        f.group->setOrientedFrame(f.group->orientedFrame().rect(), 30);
        const QPointF centre = f.m1->mapToItem(&f.paper, QPointF(50, 50));
        QVERIFY(near(f.m1->irot(), 30));
        QVERIFY(f.paper.detachGroupChild(f.group, f.m1));
        QCOMPARE(f.m1->parentItem(), &f.paper);
        QCOMPARE(f.m1->parentGroupId(), 0);
        QVERIFY(near(f.m1->rotation(), 30));
        const QPointF after = f.m1->mapToItem(&f.paper, QPointF(50, 50));
        QVERIFY(near(after.x(), centre.x()) && near(after.y(), centre.y()));
        // Attaching it again puts it inside the turned group at the same place.
        QVERIFY(f.paper.attachGroupChildChecked(f.group, f.m1));
        QCOMPARE(f.m1->parentItem(), f.group);
        QVERIFY(near(f.m1->irot(), 30));
        QVERIFY(near(f.m1->rotation(), 0));
        // A group is never a member.
        auto* other = new CanvasGroup(&f.paper);
        f.paper.addItemInternal(other);
        QVERIFY(!f.paper.attachGroupChildChecked(f.group, other));
        QVERIFY(!f.paper.replaceGroupChildren(f.group, {f.m1, f.m1}));
        QCOMPARE(f.group->childIds().size(), 2);
        QVERIFY(!f.paper.replaceGroupChildrenByIds(f.group, {f.m1->itemId(), 987654}));
        QCOMPARE(f.group->childIds().size(), 2);
        QVERIFY(f.paper.replaceGroupChildren(f.group, {f.m1, f.a}));
        QCOMPARE(f.m2->parentGroupId(), 0);
        QCOMPARE(f.m2->parentItem(), &f.paper);
        QCOMPARE(f.paper.flattenGroupMembers(f.group), (QList<CanvasItem*>{f.m1, f.a}));
    }

    void clicksStepIntoAndOutOfTheGroup()
    {
        Fixture f;
        QSignalSpy kind(&f.paper, &CanvasPaper::selectionChanged);
        emit f.m1->clicked(f.m1);
        QCOMPARE(f.paper.selectedItem(), f.group);
        QCOMPARE(f.paper.selectionKind(), int(CanvasSelection::SingleGroup));
        QVERIFY(f.paper.isActiveGroupSelectionMemberItem(f.m1));
        QVERIFY(f.paper.shouldSelectGroupMemberOnClick(f.m2));
        emit f.m1->clicked(f.m1);
        QCOMPARE(f.paper.selectedItem(), f.m1);
        QCOMPARE(f.paper.selectionKind(), int(CanvasSelection::SingleChild));
        QCOMPARE(f.paper.contextGroup(), f.group);
        QCOMPARE(f.paper.contextSelectionRect(), QRectF(300, 100, 250, 100));
        const int seen = kind.count();
        QSignalSpy item(&f.paper, &CanvasPaper::selectedItemChanged);
        emit f.m1->clicked(f.m1);
        QCOMPARE(item.count(), 0);
        QCOMPARE(kind.count(), seen);
        // A sibling is selected in its turn; a blank press inside the frame
        // steps back out to the group.
        emit f.m2->clicked(f.m2);
        QCOMPARE(f.paper.selectedItem(), f.m2);
        QVERIFY(f.paper.applyPriorityBlankPress(QPointF(420, 150)));
        QCOMPARE(f.paper.selectedItem(), f.group);
        QVERIFY(!f.paper.applyPriorityBlankPress(QPointF(20, 20)));
        // A press on a group from blank paper selects it.
        f.paper.clearSelection();
        QVERIFY(f.paper.trySelectGroupAt(QPointF(320, 120)));
        QCOMPARE(f.paper.selectedItem(), f.group);
        QVERIFY(!f.paper.trySelectGroupAt(QPointF(20, 20)));
        // A double click on a shape member steps in, as a click would.
        f.paper.clearSelection();
        emit f.m2->doubleClicked(f.m2);
        QCOMPARE(f.paper.selectedItem(), f.m2);
    }

    void toggleWorksOnWholeGroups()
    {
        Fixture f;
        f.paper.selectMultipleItems({f.a, f.group});
        QVERIFY(f.paper.isMemberOfSelectedRootGroupInMultiRoot(f.m1));
        QVERIFY(f.paper.isActiveGroupSelectionMemberItem(f.m1));
        f.paper.toggleItemSelection(f.m1);
        QCOMPARE(f.paper.selectionList(), QList<CanvasItem*>{f.a});
        f.paper.toggleItemSelection(f.m2);
        QCOMPARE(f.paper.selectionList(), (QList<CanvasItem*>{f.a, f.group}));
        QVERIFY(!f.m2->isSelected());
    }

    void layerOrderScopes()
    {
        Fixture f;
        const QList<CanvasItem*> before = f.paper.items();
        const int g = before.indexOf(f.group);
        const int im1 = before.indexOf(f.m1);
        f.paper.layerBringToFront(f.group);
        const QList<CanvasItem*> after = f.paper.items();
        // Only the top-level scope moved: the members keep their slots.
        QCOMPARE(after.indexOf(f.m1), im1);
        QVERIFY(after.indexOf(f.group) > g);
        QCOMPARE(names(CanvasPaper::mergeSiblingOrder(before, {f.a, f.b, f.c, f.group})).size(), before.size());
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(after[i]->z(), double(i + 1));
        // Members form their own scope.
        f.paper.layerRaise(f.m1);
        QVERIFY(f.paper.items().indexOf(f.m1) > f.paper.items().indexOf(f.m2));
        f.paper.undo();
        f.paper.undo();
        QCOMPARE(f.paper.items(), before);
    }

    void deletingASelectedGroupTakesItsMembers()
    {
        Fixture f;
        f.paper.selectItem(f.group);
        const int before = steps(f.paper);
        QSignalSpy removed(&f.paper, &CanvasPaper::itemRemoved);
        f.paper.deleteSelectedItems();
        QCOMPARE(steps(f.paper), before + 3);
        QCOMPARE(removed.count(), 3);
        QCOMPARE(f.paper.items().size(), 3);
        for (int i = 0; i < 3; ++i)
            f.paper.undo();
        QCOMPARE(f.paper.items().size(), 6);
        QCOMPARE(f.group->childIds().size(), 2);
        QCOMPARE(f.m1->parentItem(), f.group);
        QVERIFY(near(f.m2->ix(), 450));
        QVERIFY(f.paper.groupGraphIsValid());
    }

    void deletingTheChildOfATwoMemberGroupUngroups()
    {
        Fixture f;
        emit f.m1->clicked(f.m1);
        emit f.m1->clicked(f.m1);
        QCOMPARE(f.paper.selectionKind(), int(CanvasSelection::SingleChild));
        f.paper.deleteSelectedItems();
        QVERIFY(!f.paper.items().contains(f.m1));
        QVERIFY(!f.paper.items().contains(f.group));
        QCOMPARE(f.m2->parentGroupId(), 0);
        QCOMPARE(f.paper.selectedItem(), f.m2);
        QCOMPARE(f.paper.selectionKind(), int(CanvasSelection::SingleRoot));
        f.paper.undo();
        f.paper.undo();
        QVERIFY(f.paper.items().contains(f.group));
        QVERIFY(f.paper.items().contains(f.m1));
        QCOMPARE(f.m1->parentGroupId(), f.group->itemId());
        QCOMPARE(f.m2->parentGroupId(), f.group->itemId());
        QVERIFY(f.paper.groupGraphIsValid());
    }

    void deletingAMemberRestoresTheFrameOnUndo()
    {
        Fixture f;
        const QRectF frame = f.group->orientedFrame().rect();
        const int index = f.paper.items().indexOf(f.m2);
        f.paper.deleteItem(f.m2);
        QCOMPARE(f.group->childIds(), QList<int>{f.m1->itemId()});
        QVERIFY(near(f.group->width(), 100));
        f.paper.undo();
        QCOMPARE(f.paper.items().indexOf(f.m2), index);
        QCOMPARE(f.group->childIds().size(), 2);
        QCOMPARE(f.group->orientedFrame().rect(), frame);
        QVERIFY(near(f.m2->ix(), 450) && near(f.m2->iy(), 100));
    }

    void movingASelectedGroupRecordsItsFrameOnly()
    {
        Fixture f;
        f.paper.selectItem(f.group);
        const int before = steps(f.paper);
        f.paper.handlePressAt(400, 150);
        f.paper.handleMoveAt(420, 160);
        f.paper.handleReleaseAt(420, 160, Qt::LeftButton);
        QCOMPARE(steps(f.paper), before + 1);
        auto* macro = f.paper.commandStack()->undoList().last();
        QCOMPARE(macro->description(), QStringLiteral("Transform selection"));
        QVERIFY(near(f.m1->ix(), 320) && near(f.m2->iy(), 110));
        QCOMPARE(f.paper.selectionKind(), int(CanvasSelection::SingleGroup));
        f.paper.undo();
        QVERIFY(near(f.m1->ix(), 300) && near(f.m1->iy(), 100));
        QVERIFY(near(f.group->ix(), 300));

        // moveSelectionBy of a group is one rigid move of its frame.
        f.paper.moveSelectionBy(10, 0);
        QVERIFY(near(f.m2->ix(), 460));
        QCOMPARE(f.paper.commandStack()->undoList().last()->description(), QStringLiteral("Move selection"));
        f.paper.undo();
        QVERIFY(near(f.m2->ix(), 450));
    }

    void duplicatingAMemberStaysInTheGroup()
    {
        Fixture f;
        emit f.m1->clicked(f.m1);
        emit f.m1->clicked(f.m1);
        const QList<CanvasItem*> copies = f.paper.deserializeItems(f.paper.serializeItems({f.m1}));
        QCOMPARE(copies.size(), 1);
        f.paper.installDuplicatedItemsIntoGroup(f.group, copies, 23.62204724409449, 23.62204724409449);
        CanvasItem* copy = copies.first();
        QVERIFY(near(copy->ix(), 300 + 23.62204724409449));
        QCOMPARE(copy->parentGroupId(), f.group->itemId());
        QCOMPARE(copy->parentItem(), f.group);
        QVERIFY(f.group->childIds().contains(copy->itemId()));
        QCOMPARE(f.paper.selectedItem(), copy);
        QCOMPARE(f.paper.selectionKind(), int(CanvasSelection::SingleChild));
        QCOMPARE(f.paper.contextGroup(), f.group);
        QVERIFY(f.paper.groupGraphIsValid());
        f.paper.undo();
        QVERIFY(!f.paper.items().contains(copy));
        QCOMPARE(f.group->childIds().size(), 2);
    }

    void clipboardDocumentKeepsGroupsOneLevelDeep()
    {
        Fixture f;
        QCOMPARE(f.paper.serializeItems({}), QByteArray("{\"formatVersion\":2,\"items\":[]}"));
        const QList<CanvasItem*> exported = f.paper.itemsForClipboardExport({f.group});
        QCOMPARE(exported, (QList<CanvasItem*>{f.m1, f.m2, f.group}));
        const QByteArray bytes = f.paper.serializeItems(exported);
        const QJsonObject root = QJsonDocument::fromJson(bytes).object();
        const QJsonArray items = root.value("items").toArray();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0].toObject().value("fillColor").toString(), QStringLiteral("#ff0078d7"));
        QCOMPARE(items[2].toObject().value("childIds").toArray(), (QJsonArray{f.m1->itemId(), f.m2->itemId()}));
        // A group written without its members has no child ids.
        const QJsonObject alone =
            QJsonDocument::fromJson(f.paper.serializeItems({f.group})).object().value("items").toArray()[0].toObject();
        QCOMPARE(alone.value("childIds").toArray(), QJsonArray());

        const QList<CanvasItem*> first = f.paper.deserializeItems(bytes);
        const QList<CanvasItem*> second = f.paper.deserializeItems(bytes);
        QCOMPARE(first.size(), 3);
        auto* copy = qobject_cast<CanvasGroup*>(first[2]);
        QVERIFY(copy);
        QCOMPARE(copy->childIds(), (QList<int>{first[0]->itemId(), first[1]->itemId()}));
        QCOMPARE(first[0]->parentGroupId(), copy->itemId());
        QVERIFY(first[0]->itemId() != second[0]->itemId());
        QCOMPARE(qobject_cast<CanvasGroup*>(second[2])->childIds().size(), 2);
        QVERIFY(near(first[1]->ix(), 450));
        qDeleteAll(first);
        qDeleteAll(second);
    }

    void clipboardRewiringRepairsNestingAndLosesLinksWithoutVersion()
    {
        Fixture f;
        // G1 lists G2, G2 lists A and B; and a child id naming nothing.
        const QByteArray nested = R"({"formatVersion":2,"items":[
            {"itemId":1,"type":"CanvasGroup","childIds":[2, 77],"x":0,"y":0,"w":0,"h":0},
            {"itemId":2,"type":"CanvasGroup","childIds":[3,4],"parentGroupId":1},
            {"itemId":3,"type":"CanvasShape","x":10,"y":10,"w":20,"h":20,"parentGroupId":2},
            {"itemId":4,"type":"CanvasShape","x":40,"y":10,"w":20,"h":20},
            {"itemId":5,"type":"Unknown"}
        ]})";
        const QList<CanvasItem*> items = f.paper.deserializeItems(nested);
        QCOMPARE(items.size(), 3);
        auto* outer = qobject_cast<CanvasGroup*>(items[0]);
        QVERIFY(outer);
        QCOMPARE(outer->childIds(), (QList<int>{items[1]->itemId(), items[2]->itemId()}));
        QCOMPARE(items[1]->parentGroupId(), outer->itemId());
        qDeleteAll(items);

        QByteArray old = nested;
        old.replace("\"formatVersion\":2,", "");
        const QList<CanvasItem*> loose = f.paper.deserializeItems(old);
        QCOMPARE(loose.size(), 4);
        for (CanvasItem* item : loose)
            QCOMPARE(item->parentGroupId(), 0);
        QVERIFY(qobject_cast<CanvasGroup*>(loose[0])->childIds().isEmpty());
        qDeleteAll(loose);
        QVERIFY(f.paper.deserializeItems("not json").isEmpty());
    }

    void clipboardPicturesTravelAsContentKeys()
    {
        CanvasPaper paper;
        auto* image = new CanvasImage(&paper);
        QImage picture(30, 20, QImage::Format_ARGB32);
        picture.fill(Qt::green);
        image->setSourceImage(picture);
        paper.finishCreateItem(image, 10, 10, false, true, true);
        const QJsonObject written =
            QJsonDocument::fromJson(paper.serializeItems({image})).object().value("items").toArray()[0].toObject();
        const QString key = written.value("cacheKey").toString();
        QVERIFY(key.startsWith(QStringLiteral("clip_")));
        QCOMPARE(key.size(), 5 + 32);
        QVERIFY(CanvasImageCache::instance().contains(key));
        const QList<CanvasItem*> back = paper.deserializeItems(paper.serializeItems({image}));
        QCOMPARE(back.size(), 1);
        auto* copy = qobject_cast<CanvasImage*>(back.first());
        QVERIFY(copy);
        QCOMPARE(copy->image().size(), QSize(30, 20));
        QCOMPARE(copy->image().pixelColor(5, 5), QColor(Qt::green));
        delete copy;

        // Without a picture and without a key nothing names one.
        auto* empty = new CanvasImage(&paper);
        QVERIFY(!QJsonDocument::fromJson(paper.serializeItems({empty}))
                     .object()
                     .value("items")
                     .toArray()[0]
                     .toObject()
                     .contains("cacheKey"));
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasPaperGroups)
#include "tst_canvas_paper_groups.moc"
