#pragma once
// Keeps both sides of group membership in step: a group lists its members'
// ids (CanvasGroup::childIds) and every member names its group
// (CanvasItem::parentGroupId, 0 for none). Groups have one level: a group is
// never a member. Pasted or loaded data may break that (nested groups,
// cycles, ids listed twice); validate() reports it and flattenHierarchy()
// repairs it. Every walk keeps its own visited set, so cycles end.
// Static, GUI thread.

#include "CanvasGroupBounds.h"

#include <QList>

class CanvasGroup;
class CanvasItem;

class CanvasGroupGraph {
public:
    CanvasGroupGraph() = delete;

    using IdLookup = CanvasGroupBounds::IdLookup;

    // Each list without repeats, in the order the ids were first met.
    struct GroupGraphReport {
        // Listed by a group, but no item has the id.
        QList<int> missingMemberIds;
        // Listed twice in one group, or by more than one group.
        QList<int> duplicateMemberIds;
        // parentGroupId disagrees with membership (either side).
        QList<int> parentMismatchIds;
        // Groups whose chain of member groups leads back to themselves.
        QList<int> cycleGroupIds;
        // Members that are groups.
        QList<int> nestedGroupMemberIds;

        bool isConsistent() const
        {
            return missingMemberIds.isEmpty() && duplicateMemberIds.isEmpty() && parentMismatchIds.isEmpty()
                   && cycleGroupIds.isEmpty() && nestedGroupMemberIds.isEmpty();
        }
    };

    // Takes the item out of its previous group; refuses groups.
    static bool attachChild(CanvasGroup* group, CanvasItem* item, const IdLookup& lookup);
    // True when the id was listed; the parent id is cleared when it named
    // the group either way.
    static bool detachChild(CanvasGroup* group, CanvasItem* item);
    // Exactly these items become the members, in order. A null entry, an item
    // twice or a group in the list changes nothing and gives false.
    static bool replaceChildren(CanvasGroup* group, const QList<CanvasItem*>& items, const IdLookup& lookup);
    static GroupGraphReport validate(const QList<CanvasItem*>& items, const IdLookup& lookup);
    // One-level membership again: every root group (in no group) takes the
    // plain items below it, inner groups end empty and unattached and are
    // returned for the caller to dispose of.
    static QList<CanvasGroup*> flattenHierarchy(const QList<CanvasItem*>& items, const IdLookup& lookup);
};
