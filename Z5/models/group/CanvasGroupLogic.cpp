#include "CanvasGroupLogic.h"

#include "CanvasGroup.h"
#include "CanvasItem.h"

#include <algorithm>

namespace {

bool inGroup(const CanvasItem* item)
{
    return item && item->parentGroupId() != 0;
}

}  // namespace

bool CanvasGroupLogic::canGroupSelection(const QList<CanvasItem*>& items)
{
    if (items.size() < 2)
        return false;
    for (const CanvasItem* item : items) {
        if (!item || item->isLocked() || item->parentGroupId() != 0)
            return false;
    }
    return true;
}

bool CanvasGroupLogic::canUngroupSelection(const CanvasItem* selectedItem, CanvasSelection::Kind kind,
                                           const CanvasGroup* contextGroup)
{
    if (kind == CanvasSelection::SingleChild)
        return contextGroup != nullptr;
    if (kind == CanvasSelection::SingleGroup)
        return selectedItem && selectedItem->isGroup();
    return false;
}

QList<int> CanvasGroupLogic::ungroupSelectionTargetIds(CanvasSelection::Kind kind, const QList<int>& ids)
{
    return kind == CanvasSelection::SingleChild ? ids : QList<int>();
}

CanvasGroupLogic::DegenerateGroupAction CanvasGroupLogic::degenerateGroupActionAfterMemberRemoval(int memberCount)
{
    if (memberCount <= 0)
        return DegenerateGroupAction::DeleteGroup;
    if (memberCount == 1)
        return DegenerateGroupAction::Ungroup;
    return DegenerateGroupAction::None;
}

QList<int> CanvasGroupLogic::childIdsSortedByZ(const QList<CanvasItem*>& members, const QList<CanvasItem*>& reference)
{
    QList<CanvasItem*> sorted;
    for (CanvasItem* member : members) {
        if (member)
            sorted.append(member);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [&reference](const CanvasItem* a, const CanvasItem* b) {
        if (CanvasItem::differs(a->z(), b->z()))
            return a->z() < b->z();
        return reference.indexOf(const_cast<CanvasItem*>(a)) < reference.indexOf(const_cast<CanvasItem*>(b));
    });
    QList<int> ids;
    for (const CanvasItem* member : sorted)
        ids.append(member->itemId());
    return ids;
}

int CanvasGroupLogic::groupInsertIndex(const QList<CanvasItem*>& items, const QList<CanvasItem*>& reference)
{
    if (items.isEmpty())
        return 0;
    int highest = -1;
    for (CanvasItem* item : items)
        highest = std::max(highest, int(reference.indexOf(item)));
    return std::max(highest, 0);
}

CanvasSelection::Kind CanvasGroupLogic::inferSelectionKind(int selectedCount, bool selectedIsGroup,
                                                           int selectedParentGroupId)
{
    if (selectedCount <= 0)
        return CanvasSelection::None;
    if (selectedCount == 1 && selectedIsGroup)
        return CanvasSelection::SingleGroup;
    if (selectedParentGroupId != 0)
        return CanvasSelection::SingleChild;
    if (selectedCount == 1)
        return CanvasSelection::SingleRoot;
    return CanvasSelection::MultiRoot;
}

bool CanvasGroupLogic::shouldDrillIntoGroupMember(CanvasSelection::Kind kind, const CanvasItem* selectedItem,
                                                  const CanvasGroup* contextGroup, const CanvasItem* clicked)
{
    if (!inGroup(clicked))
        return false;
    if (kind == CanvasSelection::SingleGroup && selectedItem)
        return selectedItem->isGroup() && clicked->parentGroupId() == selectedItem->itemId();
    if (kind == CanvasSelection::SingleChild && contextGroup)
        return clicked->parentGroupId() == contextGroup->itemId();
    return false;
}

CanvasGroupLogic::ItemClickAction CanvasGroupLogic::resolveItemClick(const ItemClickInput& in)
{
    const bool modified = in.shiftHeld || in.controlHeld;
    if (!in.item)
        return ItemClickAction::None;
    if (!inGroup(in.item))
        return modified ? ItemClickAction::ToggleSelection : ItemClickAction::SelectItem;
    if (in.item->isGroup())
        return ItemClickAction::SelectParentGroup;
    if (modified)
        return ItemClickAction::ToggleSelection;
    if (!in.drillIntoMember)
        return ItemClickAction::SelectParentGroup;
    if (in.kind == CanvasSelection::SingleChild && in.selectedItem == in.item)
        return ItemClickAction::None;
    return ItemClickAction::SelectItem;
}

CanvasGroupLogic::DoubleClickAction CanvasGroupLogic::resolveDoubleClick(const DoubleClickInput& in)
{
    if (!in.item)
        return DoubleClickAction::None;
    if (!in.inGroup)
        return in.isText ? DoubleClickAction::EditText : DoubleClickAction::None;
    if (in.isText && in.isActiveMember && in.kind != CanvasSelection::MultiRoot)
        return DoubleClickAction::EditMemberText;
    return DoubleClickAction::SelectMember;
}

CanvasGroupLogic::BlankPressAction CanvasGroupLogic::resolvePriorityBlankPress(const BlankPressInput& in)
{
    if (in.kind == CanvasSelection::SingleChild && in.insideContextFrame && !in.hitsContextMember)
        return BlankPressAction::SelectGroupFromBlank;
    if (in.insideContextFrameAsChild)
        return BlankPressAction::SelectGroupInFrame;
    return BlankPressAction::None;
}

bool CanvasGroupLogic::shouldHighlightOnly(CanvasSelection::Kind kind, const CanvasItem* item, const CanvasItem*,
                                           bool inSelection)
{
    return kind == CanvasSelection::MultiRoot && item && inSelection;
}

QList<CanvasItem*> CanvasGroupLogic::outerTransformTargets(CanvasSelection::Kind kind, CanvasItem* selectedItem,
                                                           const QList<CanvasItem*>& selection,
                                                           const MembersOf& membersOf)
{
    if (kind == CanvasSelection::MultiRoot) {
        QList<CanvasItem*> targets;
        for (CanvasItem* entry : selection) {
            auto* group = qobject_cast<CanvasGroup*>(entry);
            if (group && membersOf)
                targets.append(membersOf(group));
            else if (!group)
                targets.append(entry);
        }
        return targets;
    }
    if (kind == CanvasSelection::SingleGroup) {
        if (auto* group = qobject_cast<CanvasGroup*>(selectedItem))
            return membersOf ? membersOf(group) : QList<CanvasItem*>();
    }
    return selection;
}

bool CanvasGroupLogic::hasActiveOuterSelectionBox(CanvasSelection::Kind kind, bool outerBoxAllowed, bool frameHasArea)
{
    if (kind == CanvasSelection::SingleChild)
        return false;
    if (kind == CanvasSelection::SingleGroup)
        return frameHasArea;
    return outerBoxAllowed;
}

bool CanvasGroupLogic::usesContextRectOnly(CanvasSelection::Kind kind)
{
    return kind == CanvasSelection::SingleChild;
}

bool CanvasGroupLogic::blankPressBeforeOuterBox(CanvasSelection::Kind kind)
{
    return kind == CanvasSelection::SingleChild;
}

bool CanvasGroupLogic::shouldUseOuterMoveCursor(bool outerMoveActive, int outerHandle)
{
    return outerMoveActive || outerHandle == 9;
}

bool CanvasGroupLogic::shouldClearSelectionOnOuterRelease(CanvasSelection::Kind kind, bool changedByDrag,
                                                          bool pressTookGroup)
{
    return kind == CanvasSelection::MultiRoot && !changedByDrag && !pressTookGroup;
}

bool CanvasGroupLogic::shouldShowOuterRotateHandle(CanvasSelection::Kind kind)
{
    return kind == CanvasSelection::MultiRoot || kind == CanvasSelection::SingleGroup;
}
