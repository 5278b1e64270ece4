// The group rules: grouping and ungrouping, ordering, selection kinds, what
// clicks, double clicks and blank presses do, highlight-only members, the
// outer box's targets and predicates.
#include "TestSupport.h"

#include "CanvasGroup.h"
#include "CanvasGroupLogic.h"

namespace {

using Logic = CanvasGroupLogic;
using Kind = CanvasSelection::Kind;

// A text-like item for the double-click rules.
class TextItem : public CanvasItem {
public:
    QString itemType() const override { return QStringLiteral("CanvasText"); }
};

}  // namespace

class TestCanvasGroupLogic : public QObject {
    Q_OBJECT

private slots:
    void grouping()
    {
        CanvasItem a;
        CanvasItem b;
        QVERIFY(!Logic::canGroupSelection({&a}));
        QVERIFY(Logic::canGroupSelection({&a, &b}));
        QVERIFY(!Logic::canGroupSelection({&a, nullptr}));
        b.setLocked(true);
        QVERIFY(!Logic::canGroupSelection({&a, &b}));
        b.setLocked(false);
        b.setParentGroupId(7);
        QVERIFY(!Logic::canGroupSelection({&a, &b}));

        CanvasGroup group;
        QVERIFY(Logic::canUngroupSelection(&group, CanvasSelection::SingleGroup, nullptr));
        QVERIFY(!Logic::canUngroupSelection(&a, CanvasSelection::SingleGroup, nullptr));
        QVERIFY(Logic::canUngroupSelection(nullptr, CanvasSelection::SingleChild, &group));
        QVERIFY(!Logic::canUngroupSelection(&a, CanvasSelection::SingleChild, nullptr));
        QVERIFY(!Logic::canUngroupSelection(&group, CanvasSelection::MultiRoot, &group));
        QCOMPARE(Logic::ungroupSelectionTargetIds(CanvasSelection::SingleChild, {4, 5}), QList<int>({4, 5}));
        QVERIFY(Logic::ungroupSelectionTargetIds(CanvasSelection::SingleGroup, {4, 5}).isEmpty());
    }

    void degenerateGroups_data()
    {
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("action");
        QTest::newRow("-1") << -1 << int(Logic::DegenerateGroupAction::DeleteGroup);
        QTest::newRow("0") << 0 << int(Logic::DegenerateGroupAction::DeleteGroup);
        QTest::newRow("1") << 1 << int(Logic::DegenerateGroupAction::Ungroup);
        QTest::newRow("2") << 2 << int(Logic::DegenerateGroupAction::None);
    }
    void degenerateGroups()
    {
        QFETCH(int, members);
        QFETCH(int, action);
        QCOMPARE(int(Logic::degenerateGroupActionAfterMemberRemoval(members)), action);
    }

    void ordering()
    {
        QList<CanvasItem*> reference;
        for (int i = 0; i < 8; ++i)
            reference.append(new CanvasItem);
        QCOMPARE(Logic::groupInsertIndex({reference[3], reference[7]}, reference), 7);
        CanvasItem stray;
        QCOMPARE(Logic::groupInsertIndex({&stray}, reference), 0);
        QCOMPARE(Logic::groupInsertIndex({}, reference), 0);
        // z 2, 1, 2; the two z = 2 items at reference positions 5 and 4.
        reference[5]->setZ(2);
        reference[1]->setZ(1);
        reference[4]->setZ(2);
        const QList<int> sorted =
            Logic::childIdsSortedByZ({reference[5], reference[1], nullptr, reference[4]}, reference);
        QCOMPARE(sorted, QList<int>({reference[1]->itemId(), reference[4]->itemId(), reference[5]->itemId()}));
        qDeleteAll(reference);
    }

    void selectionKinds_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("isGroup");
        QTest::addColumn<int>("parentGroupId");
        QTest::addColumn<int>("kind");
        QTest::newRow("child among several") << 3 << false << 12 << int(CanvasSelection::SingleChild);
        QTest::newRow("one group") << 1 << true << 0 << int(CanvasSelection::SingleGroup);
        QTest::newRow("group rule first") << 1 << true << 7 << int(CanvasSelection::SingleGroup);
        QTest::newRow("nothing") << 0 << true << 7 << int(CanvasSelection::None);
        QTest::newRow("one free item") << 1 << false << 0 << int(CanvasSelection::SingleRoot);
        QTest::newRow("several") << 2 << true << 0 << int(CanvasSelection::MultiRoot);
    }
    void selectionKinds()
    {
        QFETCH(int, count);
        QFETCH(bool, isGroup);
        QFETCH(int, parentGroupId);
        QFETCH(int, kind);
        QCOMPARE(int(Logic::inferSelectionKind(count, isGroup, parentGroupId)), kind);
    }

    void drillingIntoMembers()
    {
        CanvasGroup group;
        CanvasGroup other;
        CanvasItem member;
        member.setParentGroupId(group.itemId());
        CanvasItem free;
        QVERIFY(Logic::shouldDrillIntoGroupMember(CanvasSelection::SingleGroup, &group, nullptr, &member));
        QVERIFY(!Logic::shouldDrillIntoGroupMember(CanvasSelection::SingleGroup, &other, nullptr, &member));
        QVERIFY(!Logic::shouldDrillIntoGroupMember(CanvasSelection::SingleGroup, &free, nullptr, &member));
        QVERIFY(Logic::shouldDrillIntoGroupMember(CanvasSelection::SingleChild, &member, &group, &member));
        QVERIFY(!Logic::shouldDrillIntoGroupMember(CanvasSelection::SingleChild, &member, &other, &member));
        QVERIFY(!Logic::shouldDrillIntoGroupMember(CanvasSelection::MultiRoot, &group, &group, &member));
        QVERIFY(!Logic::shouldDrillIntoGroupMember(CanvasSelection::SingleGroup, &group, nullptr, &free));
        QVERIFY(!Logic::shouldDrillIntoGroupMember(CanvasSelection::SingleGroup, &group, nullptr, nullptr));
    }

    void clicks()
    {
        CanvasGroup group;
        CanvasItem member;
        member.setParentGroupId(group.itemId());
        CanvasItem free;
        auto click = [&](Kind kind, CanvasItem* selected, CanvasItem* item, bool shift = false) {
            Logic::ItemClickInput in;
            in.kind = kind;
            in.selectedItem = selected;
            in.contextGroup = kind == CanvasSelection::SingleChild ? &group : nullptr;
            in.item = item;
            in.shiftHeld = shift;
            in.drillIntoMember = Logic::shouldDrillIntoGroupMember(kind, selected, in.contextGroup, item);
            return Logic::resolveItemClick(in);
        };
        QCOMPARE(click(CanvasSelection::None, nullptr, &member), Logic::ItemClickAction::SelectParentGroup);
        QCOMPARE(click(CanvasSelection::SingleGroup, &group, &member), Logic::ItemClickAction::SelectItem);
        QCOMPARE(click(CanvasSelection::SingleChild, &member, &member), Logic::ItemClickAction::None);
        QCOMPARE(click(CanvasSelection::SingleGroup, &group, &member, true), Logic::ItemClickAction::ToggleSelection);
        QCOMPARE(click(CanvasSelection::None, nullptr, &free), Logic::ItemClickAction::SelectItem);
        QCOMPARE(click(CanvasSelection::SingleRoot, &free, &free, true), Logic::ItemClickAction::ToggleSelection);
        QCOMPARE(click(CanvasSelection::None, nullptr, nullptr), Logic::ItemClickAction::None);
        Logic::ItemClickInput control;
        control.item = &member;
        control.controlHeld = true;
        QCOMPARE(Logic::resolveItemClick(control), Logic::ItemClickAction::ToggleSelection);
        // A group that names a parent (a nested group from pasted data).
        CanvasGroup nested;
        nested.setParentGroupId(group.itemId());
        QCOMPARE(click(CanvasSelection::SingleGroup, &group, &nested), Logic::ItemClickAction::SelectParentGroup);
    }

    void doubleClicks()
    {
        CanvasGroup group;
        TextItem text;
        CanvasItem shape;
        auto doubleClick = [&](Kind kind, CanvasItem* item, bool inGroup, bool active) {
            Logic::DoubleClickInput in;
            in.kind = kind;
            in.item = item;
            in.inGroup = inGroup;
            in.isText = item && item->itemType() == QLatin1String("CanvasText");
            in.isActiveMember = active;
            return Logic::resolveDoubleClick(in);
        };
        QCOMPARE(doubleClick(CanvasSelection::None, &text, false, false), Logic::DoubleClickAction::EditText);
        QCOMPARE(doubleClick(CanvasSelection::None, &shape, false, false), Logic::DoubleClickAction::None);
        QCOMPARE(doubleClick(CanvasSelection::SingleChild, &text, true, true),
                 Logic::DoubleClickAction::EditMemberText);
        QCOMPARE(doubleClick(CanvasSelection::SingleGroup, &text, true, false), Logic::DoubleClickAction::SelectMember);
        QCOMPARE(doubleClick(CanvasSelection::SingleChild, &shape, true, true), Logic::DoubleClickAction::SelectMember);
        QCOMPARE(doubleClick(CanvasSelection::MultiRoot, &text, true, true), Logic::DoubleClickAction::SelectMember);
        QCOMPARE(doubleClick(CanvasSelection::None, nullptr, false, false), Logic::DoubleClickAction::None);
    }

    void blankPresses_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("insideContextFrame");
        QTest::addColumn<bool>("hitsContextMember");
        QTest::addColumn<bool>("insideAsChild");
        QTest::addColumn<int>("action");
        QTest::newRow("blank inside the context frame") << int(CanvasSelection::SingleChild) << true << false << true
                                                        << int(Logic::BlankPressAction::SelectGroupFromBlank);
        QTest::newRow("on a member of the context group") << int(CanvasSelection::SingleChild) << true << true << true
                                                          << int(Logic::BlankPressAction::SelectGroupInFrame);
        QTest::newRow("outside the frame")
            << int(CanvasSelection::SingleChild) << false << false << false << int(Logic::BlankPressAction::None);
        QTest::newRow("other kinds") << int(CanvasSelection::SingleGroup) << true << false << false
                                     << int(Logic::BlankPressAction::None);
    }
    void blankPresses()
    {
        QFETCH(int, kind);
        QFETCH(bool, insideContextFrame);
        QFETCH(bool, hitsContextMember);
        QFETCH(bool, insideAsChild);
        QFETCH(int, action);
        Logic::BlankPressInput in;
        in.kind = Kind(kind);
        in.insideContextFrame = insideContextFrame;
        in.hitsContextMember = hitsContextMember;
        in.insideContextFrameAsChild = insideAsChild;
        QCOMPARE(int(Logic::resolvePriorityBlankPress(in)), action);
    }

    void outerBox()
    {
        CanvasGroup group;
        CanvasItem a;
        CanvasItem b;
        CanvasItem c;
        const Logic::MembersOf membersOf = [&](CanvasGroup* g) {
            return g == &group ? QList<CanvasItem*>{&a, &b} : QList<CanvasItem*>();
        };
        QCOMPARE(Logic::outerTransformTargets(CanvasSelection::MultiRoot, &group, {&group, &c}, membersOf),
                 QList<CanvasItem*>({&a, &b, &c}));
        QCOMPARE(Logic::outerTransformTargets(CanvasSelection::SingleGroup, &group, {&group}, membersOf),
                 QList<CanvasItem*>({&a, &b}));
        QCOMPARE(Logic::outerTransformTargets(CanvasSelection::SingleGroup, &c, {&c}, membersOf),
                 QList<CanvasItem*>{&c});
        QCOMPARE(Logic::outerTransformTargets(CanvasSelection::SingleRoot, &c, {&c}, membersOf),
                 QList<CanvasItem*>{&c});

        QVERIFY(!Logic::hasActiveOuterSelectionBox(CanvasSelection::SingleChild, true, true));
        QVERIFY(Logic::hasActiveOuterSelectionBox(CanvasSelection::SingleGroup, false, true));
        QVERIFY(!Logic::hasActiveOuterSelectionBox(CanvasSelection::SingleGroup, true, false));
        QVERIFY(Logic::hasActiveOuterSelectionBox(CanvasSelection::MultiRoot, true, false));
        QVERIFY(!Logic::hasActiveOuterSelectionBox(CanvasSelection::MultiRoot, false, true));
        QVERIFY(Logic::usesContextRectOnly(CanvasSelection::SingleChild));
        QVERIFY(!Logic::usesContextRectOnly(CanvasSelection::SingleGroup));
        QVERIFY(Logic::blankPressBeforeOuterBox(CanvasSelection::SingleChild));
        QVERIFY(!Logic::blankPressBeforeOuterBox(CanvasSelection::MultiRoot));
        QVERIFY(Logic::shouldUseOuterMoveCursor(true, 0));
        QVERIFY(Logic::shouldUseOuterMoveCursor(false, 9));
        QVERIFY(!Logic::shouldUseOuterMoveCursor(false, 3));
        QVERIFY(Logic::shouldClearSelectionOnOuterRelease(CanvasSelection::MultiRoot, false, false));
        QVERIFY(!Logic::shouldClearSelectionOnOuterRelease(CanvasSelection::MultiRoot, true, false));
        QVERIFY(!Logic::shouldClearSelectionOnOuterRelease(CanvasSelection::MultiRoot, false, true));
        QVERIFY(!Logic::shouldClearSelectionOnOuterRelease(CanvasSelection::SingleGroup, false, false));
        QVERIFY(Logic::shouldShowOuterRotateHandle(CanvasSelection::MultiRoot));
        QVERIFY(Logic::shouldShowOuterRotateHandle(CanvasSelection::SingleGroup));
        QVERIFY(!Logic::shouldShowOuterRotateHandle(CanvasSelection::SingleRoot));
        QVERIFY(!Logic::shouldShowOuterRotateHandle(CanvasSelection::SingleChild));
        QVERIFY(Logic::shouldHighlightOnly(CanvasSelection::MultiRoot, &a, &b, true));
        QVERIFY(!Logic::shouldHighlightOnly(CanvasSelection::MultiRoot, &a, &b, false));
        QVERIFY(!Logic::shouldHighlightOnly(CanvasSelection::SingleGroup, &a, &b, true));
        QVERIFY(!Logic::shouldHighlightOnly(CanvasSelection::MultiRoot, nullptr, &b, true));
    }
};

DORVIK_TEST_GUI_MAIN(TestCanvasGroupLogic)
#include "tst_canvas_group_logic.moc"
