#include "CanvasGroupGraph.h"

#include "CanvasGroup.h"
#include "CanvasItem.h"

#include <QHash>
#include <QSet>

namespace {

QList<int> withoutRepeats(const QList<int>& ids)
{
    QList<int> result;
    QSet<int> seen;
    for (int id : ids) {
        if (!seen.contains(id)) {
            seen.insert(id);
            result.append(id);
        }
    }
    return result;
}

// Does a chain of member groups lead from `group` back to `start`?
bool leadsBackTo(const CanvasGroup* group, int start, const CanvasGroupGraph::IdLookup& lookup, QSet<int>& visited)
{
    if (visited.contains(group->itemId()))
        return false;
    visited.insert(group->itemId());
    for (int id : group->childIds()) {
        if (id == start)
            return true;
        if (auto* member = qobject_cast<CanvasGroup*>(lookup(id))) {
            if (leadsBackTo(member, start, lookup, visited))
                return true;
        }
    }
    return false;
}

void collectLeaves(const CanvasGroup* group, const CanvasGroupGraph::IdLookup& lookup, QSet<int>& walked,
                   QSet<CanvasItem*>& added, QList<CanvasItem*>& leaves)
{
    walked.insert(group->itemId());
    for (int id : group->childIds()) {
        CanvasItem* item = lookup(id);
        if (!item)
            continue;
        if (auto* inner = qobject_cast<CanvasGroup*>(item)) {
            if (!walked.contains(inner->itemId()))
                collectLeaves(inner, lookup, walked, added, leaves);
        } else if (!added.contains(item)) {
            added.insert(item);
            leaves.append(item);
        }
    }
}

}  // namespace

bool CanvasGroupGraph::attachChild(CanvasGroup* group, CanvasItem* item, const IdLookup& lookup)
{
    if (!group || !item || item->isGroup())
        return false;
    const int previous = item->parentGroupId();
    if (previous != 0 && previous != group->itemId() && lookup) {
        if (auto* old = qobject_cast<CanvasGroup*>(lookup(previous)))
            old->removeChildId(item->itemId());
    }
    group->addChildId(item->itemId());
    item->setParentGroupId(group->itemId());
    return true;
}

bool CanvasGroupGraph::detachChild(CanvasGroup* group, CanvasItem* item)
{
    if (!group || !item)
        return false;
    const bool removed = group->removeChildId(item->itemId());
    if (item->parentGroupId() == group->itemId())
        item->setParentGroupId(0);
    return removed;
}

bool CanvasGroupGraph::replaceChildren(CanvasGroup* group, const QList<CanvasItem*>& items, const IdLookup& lookup)
{
    if (!group)
        return false;
    QSet<int> newIds;
    for (CanvasItem* item : items) {
        if (!item || item->isGroup() || newIds.contains(item->itemId()))
            return false;
        newIds.insert(item->itemId());
    }
    const QList<int> oldIds = group->childIds();
    for (int id : oldIds) {
        CanvasItem* old = lookup ? lookup(id) : nullptr;
        if (old && !newIds.contains(id) && old->parentGroupId() == group->itemId())
            old->setParentGroupId(0);
    }
    group->clearChildIds();
    for (CanvasItem* item : items) {
        if (!attachChild(group, item, lookup))
            return false;
    }
    return true;
}

CanvasGroupGraph::GroupGraphReport CanvasGroupGraph::validate(const QList<CanvasItem*>& items, const IdLookup& lookup)
{
    GroupGraphReport report;
    if (!lookup)
        return report;
    QHash<int, int> owner;
    for (CanvasItem* item : items) {
        auto* group = qobject_cast<CanvasGroup*>(item);
        if (!group)
            continue;
        QSet<int> seenHere;
        for (int id : group->childIds()) {
            CanvasItem* member = lookup(id);
            if (!member) {
                report.missingMemberIds.append(id);
                continue;
            }
            if (seenHere.contains(id) || owner.contains(id))
                report.duplicateMemberIds.append(id);
            seenHere.insert(id);
            owner.insert(id, group->itemId());
            if (member->parentGroupId() != group->itemId())
                report.parentMismatchIds.append(id);
            if (member->isGroup())
                report.nestedGroupMemberIds.append(id);
        }
        QSet<int> visited;
        if (leadsBackTo(group, group->itemId(), lookup, visited))
            report.cycleGroupIds.append(group->itemId());
    }
    for (CanvasItem* item : items) {
        if (!item || item->parentGroupId() == 0)
            continue;
        const auto listed = owner.constFind(item->itemId());
        if (listed == owner.constEnd() || *listed != item->parentGroupId())
            report.parentMismatchIds.append(item->itemId());
    }
    report.missingMemberIds = withoutRepeats(report.missingMemberIds);
    report.duplicateMemberIds = withoutRepeats(report.duplicateMemberIds);
    report.parentMismatchIds = withoutRepeats(report.parentMismatchIds);
    report.cycleGroupIds = withoutRepeats(report.cycleGroupIds);
    report.nestedGroupMemberIds = withoutRepeats(report.nestedGroupMemberIds);
    return report;
}

QList<CanvasGroup*> CanvasGroupGraph::flattenHierarchy(const QList<CanvasItem*>& items, const IdLookup& lookup)
{
    QList<CanvasGroup*> roots;
    QList<CanvasGroup*> inner;
    for (CanvasItem* item : items) {
        if (auto* group = qobject_cast<CanvasGroup*>(item))
            (group->parentGroupId() == 0 ? roots : inner).append(group);
    }
    QList<QList<CanvasItem*>> leaves;
    for (CanvasGroup* root : roots) {
        QSet<int> walked;
        QSet<CanvasItem*> added;
        QList<CanvasItem*> collected;
        if (lookup)
            collectLeaves(root, lookup, walked, added, collected);
        leaves.append(collected);
    }
    for (CanvasItem* item : items) {
        if (!item)
            continue;
        item->setParentGroupId(0);
        if (auto* group = qobject_cast<CanvasGroup*>(item))
            group->clearChildIds();
    }
    for (int i = 0; i < roots.size(); ++i)
        replaceChildren(roots.at(i), leaves.at(i), lookup);
    return inner;
}
