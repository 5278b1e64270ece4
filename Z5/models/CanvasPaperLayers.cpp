// The paper's layer order and deleting.
#include "CanvasPaper.h"

#include "CanvasGroupDocumentOps.h"
#include "CanvasGroupGraph.h"
#include "CanvasGroupLogic.h"

#include "CanvasCommandStack.h"
#include "CanvasPaperCommands.h"


// --- Layer order. ---

QList<CanvasItem*> CanvasPaper::mergeSiblingOrder(const QList<CanvasItem*>& full, const QList<CanvasItem*>& scope)
{
    QList<CanvasItem*> out = full;
    int next = 0;
    for (int i = 0; i < out.size() && next < scope.size(); ++i) {
        if (scope.contains(out[i]))
            out[i] = scope[next++];
    }
    return out;
}

QList<CanvasItem*> CanvasPaper::layerScopeOf(CanvasItem* item) const
{
    QList<CanvasItem*> scope;
    if (!item)
        return scope;
    for (CanvasItem* other : m_items) {
        if (other && other->parentGroupId() == item->parentGroupId())
            scope.append(other);
    }
    return scope;
}

bool CanvasPaper::selectionScope(QList<CanvasItem*>* scope) const
{
    if (m_selectedItems.isEmpty())
        return false;
    const int parentId = m_selectedItems.first() ? m_selectedItems.first()->parentGroupId() : 0;
    for (CanvasItem* item : m_selectedItems) {
        if (!item || item->parentGroupId() != parentId)
            return false;
    }
    *scope = layerScopeOf(m_selectedItems.first());
    return true;
}

void CanvasPaper::reorderScope(const QList<CanvasItem*>& scope, const QList<CanvasItem*>& newScope)
{
    if (scope == newScope)
        return;
    const QList<CanvasItem*> after = mergeSiblingOrder(m_items, newScope);
    if (after == m_items)
        return;
    pushUndo(new ZOrderChangeCommand(this, m_items, after));
}

void CanvasPaper::layerBringToFront(CanvasItem* item)
{
    QList<CanvasItem*> scope = layerScopeOf(item);
    if (!scope.contains(item) || scope.last() == item)
        return;
    QList<CanvasItem*> order = scope;
    order.removeAll(item);
    order.append(item);
    reorderScope(scope, order);
}

void CanvasPaper::layerSendToBack(CanvasItem* item)
{
    QList<CanvasItem*> scope = layerScopeOf(item);
    if (!scope.contains(item) || scope.first() == item)
        return;
    QList<CanvasItem*> order = scope;
    order.removeAll(item);
    order.prepend(item);
    reorderScope(scope, order);
}

void CanvasPaper::layerRaise(CanvasItem* item)
{
    QList<CanvasItem*> scope = layerScopeOf(item);
    const int i = scope.indexOf(item);
    if (i < 0 || i == scope.size() - 1)
        return;
    QList<CanvasItem*> order = scope;
    order.swapItemsAt(i, i + 1);
    reorderScope(scope, order);
}

void CanvasPaper::layerLower(CanvasItem* item)
{
    QList<CanvasItem*> scope = layerScopeOf(item);
    const int i = scope.indexOf(item);
    if (i <= 0)
        return;
    QList<CanvasItem*> order = scope;
    order.swapItemsAt(i, i - 1);
    reorderScope(scope, order);
}

bool CanvasPaper::canBringSelectionToFront() const
{
    QList<CanvasItem*> scope;
    if (!selectionScope(&scope))
        return false;
    const int n = m_selectedItems.size();
    if (!(n > 0 && n < scope.size()))
        return false;
    for (int i = scope.size() - n; i < scope.size(); ++i) {
        if (!m_selectedItems.contains(scope[i]))
            return true;
    }
    return false;
}

bool CanvasPaper::canSendSelectionToBack() const
{
    QList<CanvasItem*> scope;
    if (!selectionScope(&scope))
        return false;
    const int n = m_selectedItems.size();
    if (!(n > 0 && n < scope.size()))
        return false;
    for (int i = 0; i < n; ++i) {
        if (!m_selectedItems.contains(scope[i]))
            return true;
    }
    return false;
}

void CanvasPaper::moveSelectionToEnd(bool front)
{
    QList<CanvasItem*> scope;
    if (!(front ? canBringSelectionToFront() : canSendSelectionToBack()) || !selectionScope(&scope))
        return;
    QList<CanvasItem*> rest;
    QList<CanvasItem*> chosen;
    for (CanvasItem* item : qAsConst(scope))
        (m_selectedItems.contains(item) ? chosen : rest).append(item);
    reorderScope(scope, front ? rest + chosen : chosen + rest);
}

void CanvasPaper::bringSelectionToFront()
{
    moveSelectionToEnd(true);
}

void CanvasPaper::sendSelectionToBack()
{
    moveSelectionToEnd(false);
}

void CanvasPaper::raiseSelection()
{
    QList<CanvasItem*> scope;
    if (!canBringSelectionToFront() || !selectionScope(&scope))
        return;
    QList<CanvasItem*> order = scope;
    for (int i = order.size() - 2; i >= 0; --i) {
        if (m_selectedItems.contains(order[i]) && !m_selectedItems.contains(order[i + 1]))
            order.swapItemsAt(i, i + 1);
    }
    reorderScope(scope, order);
}

void CanvasPaper::lowerSelection()
{
    QList<CanvasItem*> scope;
    if (!canSendSelectionToBack() || !selectionScope(&scope))
        return;
    QList<CanvasItem*> order = scope;
    for (int i = 1; i < order.size(); ++i) {
        if (m_selectedItems.contains(order[i]) && !m_selectedItems.contains(order[i - 1]))
            order.swapItemsAt(i, i - 1);
    }
    reorderScope(scope, order);
}

void CanvasPaper::restoreItemOrder(const QList<CanvasItem*>& order)
{
    QList<CanvasItem*> next;
    for (CanvasItem* item : order) {
        if (item && m_items.contains(item) && !next.contains(item))
            next.append(item);
    }
    for (CanvasItem* item : qAsConst(m_items)) {
        if (item && !next.contains(item))
            next.append(item);
    }
    m_items = next;
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i]->setZ(i + 1);
    updateMultiSelectState();
    emit actionAvailabilityChanged();
}

void CanvasPaper::updateGroupMembersZOrder(const QList<CanvasItem*>& members)
{
    if (members.isEmpty() || !members.last())
        return;
    CanvasItem* last = members.last();
    const int p = m_items.indexOf(last);
    for (CanvasItem* member : members) {
        if (!member)
            continue;
        CanvasGroup* group = groupById(member->parentGroupId());
        if (!group)
            continue;
        CanvasItem* g = static_cast<CanvasItem*>(group);
        const int at = m_items.indexOf(g);
        if (at < 0)
            return;
        g->setZ(last->z());
        if (p >= 0)
            m_items.move(at, p);
        return;
    }
}

// --- Deleting. ---

void CanvasPaper::deleteItem(CanvasItem* item)
{
    if (!item || !m_items.contains(item))
        return;
    cancelChromeInteraction();
    const int index = m_items.indexOf(item);
    const bool wasPrimary = m_selectedItem == item;
    m_selectedItems.removeAll(item);
    if (wasPrimary)
        m_selectedItem = m_selectedItems.isEmpty() ? nullptr : m_selectedItems.last();
    deselect(item);
    pushUndo(new DeleteItemCommand(this, item, index));
    emit itemRemoved(item);
    emit itemCountChanged();
    emit selectedItemChanged();
    updateMultiSelectState();
}

void CanvasPaper::deleteSelectedItems()
{
    if (m_selectionKind == CanvasSelection::SingleChild) {
        deleteGroupChildrenAndSelectGroup(m_selectedItems);
        return;
    }
    if (m_selectionKind == CanvasSelection::SingleGroup) {
        if (CanvasGroup* group = asGroup(m_selectedItem))
            deleteGroupWithMembers(group);
        return;
    }
    const QList<CanvasItem*> copy = m_selectedItems;
    if (copy.isEmpty()) {
        if (m_selectedItem)
            deleteItem(m_selectedItem);
        return;
    }
    for (CanvasItem* item : copy) {
        if (CanvasGroup* group = asGroup(item))
            deleteGroupWithMembers(group);
        else
            deselect(item);
    }
    m_selectedItems.clear();
    m_selectedItem = nullptr;
    emit selectedItemChanged();
    updateMultiSelectState();
    for (CanvasItem* item : copy) {
        if (item && m_items.contains(item))
            deleteItem(item);
    }
}

void CanvasPaper::deleteGroupWithMembers(CanvasGroup* group)
{
    if (!group)
        return;
    const QList<CanvasItem*> members = flattenGroupMembers(group);
    clearSelection();
    for (CanvasItem* member : members) {
        if (member && m_items.contains(member))
            deleteItem(member);
    }
    CanvasItem* g = static_cast<CanvasItem*>(group);
    if (m_items.contains(g))
        deleteItem(g);
}

void CanvasPaper::deleteGroupChildrenAndSelectGroup(const QList<CanvasItem*>& children)
{
    CanvasGroup* group = m_contextGroup;
    if (children.isEmpty()) {
        // As deleteSelectedItems for the kinds without a context.
        const QList<CanvasItem*> copy = m_selectedItems;
        if (copy.isEmpty() && m_selectedItem)
            deleteItem(m_selectedItem);
        return;
    }
    const QList<CanvasItem*> doomed = children;
    for (CanvasItem* child : doomed)
        deselect(child);
    m_selectedItems.clear();
    m_selectedItem = nullptr;
    emit selectedItemChanged();
    updateMultiSelectState();
    for (CanvasItem* child : doomed) {
        if (child && m_items.contains(child))
            deleteItem(child);
    }
    CanvasItem* g = static_cast<CanvasItem*>(group);
    if (group && m_items.contains(g)) {
        if (CanvasGroupDocumentOps::dissolveDegenerateGroupIfNeeded(this, group))
            return;
        setSelectedInternal(g, QVariant());
        return;
    }
    clearSelection();
}

void CanvasPaper::clearAll()
{
    cancelChromeInteraction();
    clearSelection();
    m_stack->clear();
    m_memberCache.clear();
    while (!m_items.isEmpty()) {
        CanvasItem* item = m_items.takeLast();
        m_idTable.remove(item->itemId());
        m_connected.remove(item);
        delete item;
    }
    emit itemCountChanged();
    updateMultiSelectState();
}
