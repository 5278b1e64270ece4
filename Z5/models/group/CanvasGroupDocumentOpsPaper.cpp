#include "CanvasGroupDocumentOps.h"

#include "CanvasGroup.h"
#include "CanvasGroupCommands.h"
#include "CanvasGroupHost.h"
#include "CanvasGroupLogic.h"
#include "CanvasItem.h"
#include "DorvikLog.h"

#include <QAtomicInteger>
#include <QQuickItem>
#include <QSet>
#include <QThread>

#include <algorithm>

namespace {

QAtomicInteger<quint64> traceSequence(0);

quint64 nextTraceSequence()
{
    return traceSequence.fetchAndAddOrdered(1) + 1;
}

QString address(const void* pointer)
{
    return QStringLiteral("0x%1").arg(quintptr(pointer), 0, 16);
}

QString describe(CanvasGroupHost* paper, const QList<CanvasItem*>& items)
{
    const QList<CanvasItem*> listed = paper ? paper->items() : QList<CanvasItem*>();
    QStringList entries;
    for (CanvasItem* item : items) {
        const bool live = item && listed.contains(item);
        entries << QStringLiteral("%1@%2:%3")
                       .arg(live ? item->itemId() : -1)
                       .arg(address(item))
                       .arg(live ? QStringLiteral("live") : QStringLiteral("detached-or-stale"));
    }
    return QLatin1Char('"') + entries.join(QLatin1Char(',')) + QLatin1Char('"');
}

void traceGroupLifecycle(CanvasGroupHost* paper, quint64 seq, const char* action, const char* stage,
                         const CanvasGroup* group, int groupId, const QList<CanvasItem*>& focus)
{
    QQuickItem* paperItem = paper ? paper->paperItem() : nullptr;
    const bool guiThread = !paperItem || paperItem->thread() == QThread::currentThread();
    const QList<CanvasItem*> listed = paper ? paper->items() : QList<CanvasItem*>();
    CanvasItem* primary = paper ? paper->selectedItem() : nullptr;
    const QString line =
        QStringLiteral(
            "[GroupLifecycle] seq=%1 action=%2 stage=%3 thread=%4 guiThread=%5 paper=%6 group=%7 "
            "groupId=%8 items=%9 selectionKind=%10 primary=%11 primaryLive=%12 selected=[%13] focus=[%14]")
            .arg(seq)
            .arg(QLatin1String(action), QLatin1String(stage), address(QThread::currentThreadId()),
                 guiThread ? QStringLiteral("true") : QStringLiteral("false"), address(paperItem), address(group))
            .arg(groupId)
            .arg(listed.size())
            .arg(paper ? int(paper->selectionKind()) : 0)
            .arg(address(primary),
                 primary && listed.contains(primary) ? QStringLiteral("true") : QStringLiteral("false"),
                 describe(paper, paper ? paper->selection() : QList<CanvasItem*>()), describe(paper, focus));
    qCInfo(lcDorvik).noquote() << line;
}

QList<CanvasItem*> resolve(CanvasGroupHost* paper, const QList<int>& ids)
{
    QList<CanvasItem*> items;
    for (int id : ids) {
        if (CanvasItem* item = paper->itemById(id))
            items.append(item);
    }
    return items;
}

void finishEditing(CanvasGroupHost* paper, const QList<CanvasItem*>& items)
{
    for (CanvasItem* item : items) {
        if (item && item->isEditing())
            paper->finishTextEdit(item);
    }
}

void unselect(const QList<CanvasItem*>& items)
{
    for (CanvasItem* item : items) {
        if (item) {
            item->setSelected(false);
            item->setHighlightOnly(false);
        }
    }
}

// New copies (not on the paper yet) of what duplicating `selected` exports.
QList<CanvasItem*> copiesOf(CanvasGroupHost* paper, const QList<CanvasItem*>& selected)
{
    const QList<CanvasItem*> exported = CanvasGroupDocumentOps::itemsForDuplicateExport(
        paper->items(), selected, [paper](int id) { return paper->itemById(id); });
    const QByteArray bytes = paper->serializeItems(exported);
    return bytes.isEmpty() ? QList<CanvasItem*>() : paper->deserializeItems(bytes);
}

bool isListed(CanvasGroupHost* paper, const CanvasItem* item)
{
    return paper->items().contains(const_cast<CanvasItem*>(item));
}

// Puts a group taken off the paper back into the item list.
void putBack(CanvasGroupHost* paper, CanvasGroup* group, int index, bool connect)
{
    paper->addItemInternal(group, index);
    group->setParentItem(paper->paperItem());
    if (connect)
        paper->connectItemSignals(group);
}

void takeOff(CanvasGroupHost* paper, CanvasGroup* group)
{
    paper->removeItemInternal(group);
    group->setParentItem(nullptr);
}

// Absorbed groups leave the paper: members back to the paper, the group off.
void removeAbsorbedGroups(CanvasGroupHost* paper, const QList<CanvasGroup*>& absorbed)
{
    for (CanvasGroup* group : absorbed) {
        if (!group || !isListed(paper, group))
            continue;
        for (int id : group->childIds()) {
            if (CanvasItem* member = paper->itemById(id))
                paper->detachGroupChild(group, member);
        }
        takeOff(paper, group);
    }
}

void restoreAbsorbedGroups(CanvasGroupHost* paper, const GroupSnapshot& snapshot, const QList<CanvasGroup*>& groups)
{
    QHash<int, CanvasGroup*> byId;
    for (CanvasGroup* group : groups) {
        if (group)
            byId.insert(group->itemId(), group);
    }
    QList<GroupSnapshot> ordered = snapshot.absorbedGroups.values();
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const GroupSnapshot& a, const GroupSnapshot& b) { return a.zIndex < b.zIndex; });
    for (const GroupSnapshot& s : ordered) {
        CanvasGroup* group = byId.value(s.groupId);
        if (group && !isListed(paper, group)) {
            group->setParentItem(paper->paperItem());
            paper->addItemInternal(group, s.zIndex);
        }
    }
    for (const GroupSnapshot& s : ordered) {
        if (CanvasGroup* group = byId.value(s.groupId))
            paper->replaceGroupChildrenByIds(group, s.memberIds);
    }
}

CanvasGroupDocumentOps::IndexOf indexInItemList(CanvasGroupHost* paper)
{
    return [paper](CanvasItem* item) { return int(paper->items().indexOf(item)); };
}

// The ungrouping of one group, with its snapshot, its members and the items
// to select afterwards, done now and pushed for undo.
void ungroupNow(CanvasGroupHost* paper, CanvasGroup* group, const QList<CanvasItem*>& selectAfter, quint64 seq)
{
    const GroupSnapshot snapshot = CanvasGroupDocumentOps::captureGroupSnapshot(group, indexInItemList(paper));
    const QList<CanvasGroup*> groups{group};
    const QList<CanvasItem*> members = paper->flattenGroupMembers(group);
    if (seq)
        traceGroupLifecycle(paper, seq, "ungroup", "begin", group, group->itemId(), members);
    finishEditing(paper, members);
    CanvasGroupDocumentOps::applyUngroupFromSnapshot(paper, snapshot, groups, members, selectAfter);
    if (seq)
        traceGroupLifecycle(paper, seq, "ungroup", "applied", group, group->itemId(), selectAfter);
    paper->pushUndo(new UngroupCommand(paper, snapshot, groups, members, selectAfter));
    if (seq)
        traceGroupLifecycle(paper, seq, "ungroup", "end", group, group->itemId(), selectAfter);
}

}  // namespace

GroupSnapshot CanvasGroupDocumentOps::captureGroupSnapshot(const CanvasGroup* group, const IndexOf& indexOf)
{
    GroupSnapshot snapshot;
    if (!group)
        return snapshot;
    snapshot.groupId = group->itemId();
    snapshot.zIndex = indexOf ? indexOf(const_cast<CanvasGroup*>(group)) : -1;
    snapshot.memberIds = group->childIds();
    return snapshot;
}

void CanvasGroupDocumentOps::groupSelection(CanvasGroupHost* paper, const QVariant& extraData)
{
    if (!paper || !paper->canGroupSelection())
        return;
    const quint64 seq = nextTraceSequence();
    const QList<CanvasItem*> selection = paper->selection();
    traceGroupLifecycle(paper, seq, "group", "begin", nullptr, 0, selection);

    GroupSnapshot snapshot;
    QList<CanvasItem*> members;
    QList<CanvasGroup*> absorbed;
    for (CanvasItem* item : selection) {
        if (!item)
            continue;
        snapshot.selectionIds.append(item->itemId());
        if (auto* group = qobject_cast<CanvasGroup*>(item)) {
            snapshot.absorbedGroups.insert(group->itemId(), captureGroupSnapshot(group, indexInItemList(paper)));
            absorbed.append(group);
            for (CanvasItem* member : paper->flattenGroupMembers(group)) {
                if (!members.contains(member))
                    members.append(member);
            }
        } else if (!members.contains(item)) {
            members.append(item);
        }
    }
    if (members.size() < 2)
        return;
    finishEditing(paper, members);
    traceGroupLifecycle(paper, seq, "group", "flattened", nullptr, 0, members);

    const QList<CanvasItem*> itemList = paper->items();
    snapshot.memberIds = CanvasGroupLogic::childIdsSortedByZ(members, itemList);
    snapshot.zIndex = CanvasGroupLogic::groupInsertIndex(selection, itemList);

    auto* group = new CanvasGroup(paper->paperItem());
    group->setSelectionColor(paper->selectionColor());
    snapshot.groupId = group->itemId();
    traceGroupLifecycle(paper, seq, "group", "shell-created", group, snapshot.groupId, members);

    unselect(selection);
    paper->addItemInternal(group, snapshot.zIndex);
    group->setParentItem(paper->paperItem());
    paper->connectItemSignals(group);
    removeAbsorbedGroups(paper, absorbed);
    paper->restoreItemOrder(paper->items());
    snapshot.zIndex = paper->items().indexOf(group);
    traceGroupLifecycle(paper, seq, "group", "absorbed-removed", group, snapshot.groupId, members);

    const CanvasGroupBounds::OrientedFrame frame =
        CanvasGroupBounds::orientedFrameForItems(members, paper->paperItem(), 0);
    if (frame.w > 0 && frame.h > 0)
        group->setOrientedFrame(frame.rect(), frame.rotation);

    const QList<CanvasItem*> ordered = resolve(paper, snapshot.memberIds);
    if (paper->replaceGroupChildren(group, ordered)) {
        paper->setSelectedInternal(group, extraData);
        traceGroupLifecycle(paper, seq, "group", "selected", group, snapshot.groupId, members);
        // In z order, so the group takes the place of its topmost member.
        paper->updateGroupMembersZOrder(ordered);
        snapshot.zIndex = paper->items().indexOf(group);
        paper->pushUndo(new GroupCommand(paper, snapshot, group, absorbed));
        paper->notifyActionAvailabilityChanged();
        traceGroupLifecycle(paper, seq, "group", "end", group, snapshot.groupId, members);
        return;
    }
    traceGroupLifecycle(paper, seq, "group", "attach-failed", group, snapshot.groupId, members);
    takeOff(paper, group);
    restoreAbsorbedGroups(paper, snapshot, absorbed);
    paper->selectMultipleItems(resolve(paper, snapshot.selectionIds));
    group->deleteLater();
}

void CanvasGroupDocumentOps::applyGroupFromSnapshot(CanvasGroupHost* paper, const GroupSnapshot& snapshot,
                                                    CanvasGroup* group, const QList<CanvasGroup*>& absorbedGroups)
{
    const quint64 seq = nextTraceSequence();
    traceGroupLifecycle(paper, seq, "group-redo", "enter", group, snapshot.groupId, {});
    if (!paper || !group)
        return;
    const QList<CanvasItem*> selected = resolve(paper, snapshot.selectionIds);
    if (!isListed(paper, group)) {
        const int index =
            selected.isEmpty() ? snapshot.zIndex : CanvasGroupLogic::groupInsertIndex(selected, paper->items());
        putBack(paper, group, index, true);
    }
    removeAbsorbedGroups(paper, absorbedGroups);
    paper->restoreItemOrder(paper->items());
    paper->replaceGroupChildrenByIds(group, snapshot.memberIds);
    const QList<CanvasItem*> members = resolve(paper, snapshot.memberIds);
    unselect(members);
    paper->setSelectedInternal(group, QVariant());
    paper->updateGroupMembersZOrder(members);
    paper->notifyActionAvailabilityChanged();
    traceGroupLifecycle(paper, seq, "group-redo", "exit", group, snapshot.groupId, members);
}

void CanvasGroupDocumentOps::revertGroupFromSnapshot(CanvasGroupHost* paper, const GroupSnapshot& snapshot,
                                                     CanvasGroup* group, const QList<CanvasGroup*>& absorbedGroups)
{
    const quint64 seq = nextTraceSequence();
    traceGroupLifecycle(paper, seq, "group-undo", "enter", group, snapshot.groupId, {});
    if (!paper || !group)
        return;
    for (CanvasItem* member : resolve(paper, snapshot.memberIds))
        paper->detachGroupChild(group, member);
    takeOff(paper, group);
    restoreAbsorbedGroups(paper, snapshot, absorbedGroups);
    const QList<CanvasItem*> selected = resolve(paper, snapshot.selectionIds);
    paper->selectMultipleItems(selected);
    paper->notifyActionAvailabilityChanged();
    traceGroupLifecycle(paper, seq, "group-undo", "exit", group, snapshot.groupId, selected);
}

void CanvasGroupDocumentOps::ungroupSelection(CanvasGroupHost* paper, const QVariant&)
{
    if (!paper)
        return;
    CanvasGroup* group = nullptr;
    QList<CanvasItem*> selectAfter;
    const CanvasSelection::Kind kind = paper->selectionKind();
    if (kind == CanvasSelection::SingleChild) {
        group = paper->contextGroup();
        if (!group)
            return;
        selectAfter = resolve(paper, CanvasGroupLogic::ungroupSelectionTargetIds(kind, group->childIds()));
    } else if (kind == CanvasSelection::SingleGroup) {
        group = qobject_cast<CanvasGroup*>(paper->selectedItem());
        if (!group)
            return;
        selectAfter = resolve(paper, group->childIds());
    } else {
        return;
    }
    ungroupNow(paper, group, selectAfter, nextTraceSequence());
}

void CanvasGroupDocumentOps::applyUngroupFromSnapshot(CanvasGroupHost* paper, const GroupSnapshot& snapshot,
                                                      const QList<CanvasGroup*>& groups,
                                                      const QList<CanvasItem*>& members,
                                                      const QList<CanvasItem*>& selectAfter)
{
    const quint64 seq = nextTraceSequence();
    traceGroupLifecycle(paper, seq, "ungroup-redo", "enter", nullptr, snapshot.groupId, members);
    if (!paper)
        return;
    // The anchor: the nearest top-level item above the group.
    const QList<CanvasItem*> before = paper->items();
    CanvasItem* anchor = nullptr;
    int groupIndex = -1;
    for (int i = 0; i < before.size(); ++i) {
        if (before.at(i) && before.at(i)->itemId() == snapshot.groupId) {
            groupIndex = i;
            break;
        }
    }
    if (groupIndex >= 0) {
        for (int i = groupIndex + 1; i < before.size() && !anchor; ++i) {
            if (before.at(i) && before.at(i)->parentGroupId() == 0)
                anchor = before.at(i);
        }
    }
    for (CanvasGroup* group : groups) {
        if (!group || !isListed(paper, group))
            continue;
        traceGroupLifecycle(paper, seq, "ungroup-redo", "detach-shell-begin", group, group->itemId(), {});
        for (int id : group->childIds()) {
            if (CanvasItem* member = paper->itemById(id))
                paper->detachGroupChild(group, member);
        }
        takeOff(paper, group);
        traceGroupLifecycle(paper, seq, "ungroup-redo", "detach-shell-end", group, group->itemId(), {});
    }
    QList<CanvasItem*> order = paper->items();
    const QList<CanvasItem*> run = resolve(paper, snapshot.memberIds);
    for (CanvasItem* member : run)
        order.removeAll(member);
    const int at = anchor ? order.indexOf(anchor) : -1;
    for (int i = 0; i < run.size(); ++i) {
        if (at >= 0)
            order.insert(at + i, run.at(i));
        else
            order.append(run.at(i));
    }
    paper->restoreItemOrder(order);
    const QList<CanvasItem*> selection = selectAfter.isEmpty() ? run : selectAfter;
    traceGroupLifecycle(paper, seq, "ungroup-redo", "select-begin", nullptr, snapshot.groupId, selection);
    paper->selectMultipleItems(selection);
    paper->notifyActionAvailabilityChanged();
    traceGroupLifecycle(paper, seq, "ungroup-redo", "exit", nullptr, snapshot.groupId, selection);
}

void CanvasGroupDocumentOps::revertUngroupFromSnapshot(CanvasGroupHost* paper, const GroupSnapshot& snapshot,
                                                       const QList<CanvasGroup*>& groups)
{
    const quint64 seq = nextTraceSequence();
    traceGroupLifecycle(paper, seq, "ungroup-undo", "enter", nullptr, snapshot.groupId, {});
    if (!paper)
        return;
    auto* group = qobject_cast<CanvasGroup*>(paper->itemById(snapshot.groupId));
    for (int i = 0; !group && i < groups.size(); ++i) {
        if (groups.at(i) && groups.at(i)->itemId() == snapshot.groupId)
            group = groups.at(i);
    }
    if (!group)
        return;
    if (!isListed(paper, group))
        putBack(paper, group, snapshot.zIndex, true);
    paper->replaceGroupChildrenByIds(group, snapshot.memberIds);
    paper->setSelectedInternal(group, QVariant());
    paper->notifyActionAvailabilityChanged();
    traceGroupLifecycle(paper, seq, "ungroup-undo", "exit", group, snapshot.groupId, {group});
}

void CanvasGroupDocumentOps::restoreGroupFromSnapshot(CanvasGroupHost* paper, const GroupSnapshot& snapshot,
                                                      CanvasGroup* group)
{
    if (!paper || !group)
        return;
    if (!isListed(paper, group))
        putBack(paper, group, snapshot.zIndex, true);
    paper->replaceGroupChildrenByIds(group, snapshot.memberIds);
}

bool CanvasGroupDocumentOps::dissolveDegenerateGroupIfNeeded(CanvasGroupHost* paper, CanvasGroup* group)
{
    if (!paper || !group || !isListed(paper, group))
        return false;
    const auto action = CanvasGroupLogic::degenerateGroupActionAfterMemberRemoval(group->childIds().size());
    if (action == CanvasGroupLogic::DegenerateGroupAction::None)
        return false;
    auto deleteGroup = [&] {
        paper->deleteItem(group);
        paper->clearSelection();
        paper->notifyActionAvailabilityChanged();
        return true;
    };
    if (action == CanvasGroupLogic::DegenerateGroupAction::DeleteGroup)
        return deleteGroup();
    const QList<CanvasItem*> remaining = resolve(paper, group->childIds());
    if (remaining.isEmpty())
        return deleteGroup();
    ungroupNow(paper, group, remaining, 0);
    return true;
}

void CanvasGroupDocumentOps::duplicateGroupAsUnit(CanvasGroupHost* paper, CanvasGroup* group)
{
    if (!paper || !group || !isListed(paper, group))
        return;
    finishEditing(paper, paper->flattenGroupMembers(group));
    const QList<CanvasItem*> copies = copiesOf(paper, {group});
    if (copies.isEmpty())
        return;
    CanvasItem* select = nullptr;
    for (CanvasItem* copy : copies) {
        if (copy && copy->parentGroupId() == 0 && copy->isGroup())
            select = copy;
    }
    paper->installDuplicatedItems(copies, kGroupDuplicateOffset, kGroupDuplicateOffset,
                                  select ? QList<CanvasItem*>{select} : QList<CanvasItem*>());
    paper->notifyActionAvailabilityChanged();
}

void CanvasGroupDocumentOps::duplicateIntoParentGroup(CanvasGroupHost* paper, CanvasGroup* group)
{
    if (!paper || !group)
        return;
    const QList<CanvasItem*> selection = paper->selection();
    if (selection.isEmpty())
        return;
    finishEditing(paper, selection);
    const QList<CanvasItem*> copies = copiesOf(paper, selection);
    if (copies.isEmpty())
        return;
    paper->installDuplicatedItemsIntoGroup(group, copies, kMemberDuplicateOffset, kMemberDuplicateOffset);
}

QList<CanvasItem*> CanvasGroupDocumentOps::itemsForDuplicateExport(const QList<CanvasItem*>& paperItems,
                                                                   const QList<CanvasItem*>& selected,
                                                                   const IdLookup& lookup)
{
    QSet<CanvasItem*> wanted;
    QSet<int> selectedGroupIds;
    for (CanvasItem* item : selected) {
        if (!item)
            continue;
        wanted.insert(item);
        if (auto* group = qobject_cast<CanvasGroup*>(item)) {
            selectedGroupIds.insert(group->itemId());
            for (int id : group->childIds()) {
                if (CanvasItem* member = lookup ? lookup(id) : nullptr)
                    wanted.insert(member);
            }
        }
    }
    for (CanvasItem* item : paperItems) {
        if (item && selectedGroupIds.contains(item->parentGroupId()))
            wanted.insert(item);
    }
    QList<CanvasItem*> result;
    for (CanvasItem* item : paperItems) {
        if (item && wanted.contains(item) && !result.contains(item))
            result.append(item);
    }
    return result;
}

int CanvasGroupDocumentOps::commonDirectParentGroupId(const QList<CanvasItem*>& items)
{
    if (items.isEmpty())
        return 0;
    int common = 0;
    for (const CanvasItem* item : items) {
        if (!item || item->isGroup() || item->parentGroupId() == 0)
            return 0;
        if (common != 0 && item->parentGroupId() != common)
            return 0;
        common = item->parentGroupId();
    }
    return common > 0 ? common : 0;
}

void CanvasGroupDocumentOps::reconcileGroupOrientedFrame(CanvasGroup* group, QQuickItem* parentItem)
{
    reconcileGroupOrientedFrame(group, parentItem, CanvasGroupBounds::lookupBelow(parentItem));
}

void CanvasGroupDocumentOps::reconcileGroupOrientedFrame(CanvasGroup* group, QQuickItem* parentItem,
                                                         const IdLookup& lookup)
{
    CanvasGroupBounds::onStructuralChange(group, parentItem, lookup);
}
