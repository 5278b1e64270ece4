#pragma once
// The document-level group operations: grouping and ungrouping the selection
// with undo, the redo and undo bodies of the group and ungroup commands,
// dissolving a group that lost members, duplicating a group as a unit or
// members into their own group, the items a duplicate exports, and refitting
// a group's frame after its members changed. They work on the document
// through CanvasGroupHost and keep a GroupSnapshot of each change for the
// commands to replay and revert.
//
// Group objects outlive their removal from the paper: a group taken off
// (by undo, or absorbed into a new group) loses its visual parent but stays
// a child object of the paper, because the commands point to it.
//
// Every operation writes "[GroupLifecycle] seq=... action=... stage=..."
// lines (info) with one process-wide sequence number per call. GUI thread.

#include "CanvasGroupBounds.h"

#include <QList>
#include <QMap>
#include <QVariant>

#include <functional>

class CanvasGroup;
class CanvasGroupHost;
class CanvasItem;

// The record of one group change.
struct GroupSnapshot {
    int groupId = 0;
    // The group's index in the item list; -1 when it was not in it.
    int zIndex = 0;
    // The members: a captured group's childIds, or a new group's members in
    // z order, bottom first.
    QList<int> memberIds;
    // What was selected when the group was made, in selection order.
    QList<int> selectionIds;
    // The groups a grouping dissolved into the new group, by id.
    QMap<int, GroupSnapshot> absorbedGroups;
};

class CanvasGroupDocumentOps {
public:
    CanvasGroupDocumentOps() = delete;

    using IndexOf = std::function<int(CanvasItem*)>;
    using IdLookup = CanvasGroupBounds::IdLookup;

    // The copies of a duplicated group lie 5 mm right and down, those of
    // duplicated members 2 mm (at 11.811023622047244 px/mm).
    static constexpr double kGroupDuplicateOffset = 59.05511811023622;
    static constexpr double kMemberDuplicateOffset = 23.62204724409449;

    static GroupSnapshot captureGroupSnapshot(const CanvasGroup* group, const IndexOf& indexOf);

    // Groups the selection (selected groups are dissolved into the new one)
    // and pushes a GroupCommand; nothing when it cannot be grouped.
    static void groupSelection(CanvasGroupHost* paper, const QVariant& extraData = QVariant());
    // Ungroups the selected group (SingleGroup) or the context group
    // (SingleChild), selects its members and pushes an UngroupCommand.
    static void ungroupSelection(CanvasGroupHost* paper, const QVariant& extraData = QVariant());

    static void applyGroupFromSnapshot(CanvasGroupHost* paper, const GroupSnapshot& snapshot, CanvasGroup* group,
                                       const QList<CanvasGroup*>& absorbedGroups);
    static void revertGroupFromSnapshot(CanvasGroupHost* paper, const GroupSnapshot& snapshot, CanvasGroup* group,
                                        const QList<CanvasGroup*>& absorbedGroups);
    static void applyUngroupFromSnapshot(CanvasGroupHost* paper, const GroupSnapshot& snapshot,
                                         const QList<CanvasGroup*>& groups, const QList<CanvasItem*>& members,
                                         const QList<CanvasItem*>& selectAfter);
    static void revertUngroupFromSnapshot(CanvasGroupHost* paper, const GroupSnapshot& snapshot,
                                          const QList<CanvasGroup*>& groups);
    // Puts a group back at the snapshot's place (when it is off the list)
    // with the snapshot's members.
    static void restoreGroupFromSnapshot(CanvasGroupHost* paper, const GroupSnapshot& snapshot, CanvasGroup* group);

    // After members were deleted: no member left deletes the group, one
    // ungroups it (both undoable); true when either happened.
    static bool dissolveDegenerateGroupIfNeeded(CanvasGroupHost* paper, CanvasGroup* group);
    static void duplicateGroupAsUnit(CanvasGroupHost* paper, CanvasGroup* group);
    static void duplicateIntoParentGroup(CanvasGroupHost* paper, CanvasGroup* group);
    // The paper items a copy of `selected` holds: the selected items, the
    // members of selected groups; in paper order, each once.
    static QList<CanvasItem*> itemsForDuplicateExport(const QList<CanvasItem*>& paperItems,
                                                      const QList<CanvasItem*>& selected, const IdLookup& lookup);
    // The group all items belong to directly, or 0.
    static int commonDirectParentGroupId(const QList<CanvasItem*>& items);
    static void reconcileGroupOrientedFrame(CanvasGroup* group, QQuickItem* parentItem);
    static void reconcileGroupOrientedFrame(CanvasGroup* group, QQuickItem* parentItem, const IdLookup& lookup);
};
