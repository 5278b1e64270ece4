// The paper's selection model and its group-aware click rules.
#include "CanvasPaper.h"

#include "CanvasGroupDocumentOps.h"
#include "CanvasGroupGraph.h"
#include "CanvasGroupLogic.h"

#include "DorvikLog.h"

#include <QGuiApplication>

#include <algorithm>


// --- Helpers. ---

void CanvasPaper::finishTextEditOf(CanvasItem* item)
{
    if (!item || !item->isEditing())
        return;
    if (CanvasText* text = asText(item))
        text->finishEdit();
}

void CanvasPaper::deselect(CanvasItem* item) const
{
    if (!item)
        return;
    item->setSelected(false);
    item->setHighlightOnly(false);
}

QVariantList CanvasPaper::selectedItems() const
{
    QVariantList out;
    for (CanvasItem* item : m_selectedItems)
        out.append(QVariant::fromValue(item));
    return out;
}

// --- Changing the selection. ---

void CanvasPaper::setSelectedInternal(CanvasItem* item, const QVariant& extra)
{
    Q_UNUSED(extra)
    if (item == m_selectedItem && m_selectedItems.size() == 1 && m_selectedItems.first() == item
        && (!item || item->isSelected()))
        return;
    for (CanvasItem* other : qAsConst(m_selectedItems)) {
        if (other && other != item) {
            finishTextEditOf(other);
            deselect(other);
        }
    }
    m_selectedItems.clear();
    if (m_selectedItem && m_selectedItem != item) {
        finishTextEditOf(m_selectedItem);
        deselect(m_selectedItem);
    }
    m_selectedItem = item;
    if (item) {
        item->setSelected(true);
        m_selectedItems.append(item);
        qCDebug(lcDorvik) << "selectedItemChanged, isGroup:" << (item->isGroup() ? "true" : "false")
                          << "m_selectedItems.size =" << m_selectedItems.size();
    }
    emit selectedItemChanged();
    updateMultiSelectState();
}

void CanvasPaper::selectItem(CanvasItem* item)
{
    if (item && !m_items.contains(item))
        return;
    setSelectedInternal(item, QVariant());
}

void CanvasPaper::clearSelection()
{
    for (CanvasItem* item : qAsConst(m_selectedItems)) {
        if (!item)
            continue;
        finishTextEditOf(item);
        deselect(item);
    }
    if (m_selectedItems.isEmpty() && !m_selectedItem)
        return;
    m_selectedItems.clear();
    m_selectedItem = nullptr;
    emit selectedItemChanged();
    updateMultiSelectState();
}

void CanvasPaper::selectAll()
{
    for (CanvasItem* item : qAsConst(m_selectedItems))
        deselect(item);
    m_selectedItems.clear();
    for (CanvasItem* item : qAsConst(m_items)) {
        if (!item || item->parentGroupId() != 0)
            continue;
        item->setSelected(true);
        m_selectedItems.append(item);
    }
    m_selectedItem = m_selectedItems.isEmpty() ? nullptr : m_selectedItems.last();
    emit selectedItemChanged();
    updateMultiSelectState();
}

void CanvasPaper::selectMultipleItems(const QList<CanvasItem*>& items)
{
    for (CanvasItem* item : qAsConst(m_selectedItems)) {
        finishTextEditOf(item);
        deselect(item);
    }
    m_selectedItems.clear();
    m_selectedItem = nullptr;
    for (CanvasItem* item : items) {
        if (!item || !m_items.contains(item) || m_selectedItems.contains(item))
            continue;
        item->setSelected(true);
        m_selectedItems.append(item);
        m_selectedItem = item;
    }
    emit selectedItemChanged();
    updateMultiSelectState();
}

void CanvasPaper::promoteSelectionToRootUnits()
{
    QList<CanvasItem*> units;
    for (CanvasItem* item : qAsConst(m_selectedItems)) {
        if (!item)
            continue;
        CanvasItem* unit = item;
        if (item->parentGroupId() != 0) {
            CanvasItem* group = itemById(item->parentGroupId());
            if (group != item) {
                deselect(item);
                if (!group)
                    continue;
                unit = group;
            }
        }
        if (!units.contains(unit)) {
            unit->setSelected(true);
            units.append(unit);
        }
    }
    m_selectedItems = units;
    m_selectedItem = units.isEmpty() ? nullptr : units.last();
}

void CanvasPaper::toggleItemSelection(CanvasItem* item)
{
    if (!item || !m_items.contains(item))
        return;
    promoteSelectionToRootUnits();
    CanvasItem* unit = rootSelectableOf(item);
    if (!unit || !m_items.contains(unit))
        return;
    for (CanvasItem* selected : qAsConst(m_selectedItems))
        finishTextEditOf(selected);
    finishTextEditOf(unit);
    if (m_selectedItems.contains(unit)) {
        unit->setSelected(false);
        m_selectedItems.removeAll(unit);
        if (m_selectedItem == unit)
            m_selectedItem = m_selectedItems.isEmpty() ? nullptr : m_selectedItems.last();
        unit->setHighlightOnly(false);
    } else {
        unit->setSelected(true);
        m_selectedItems.append(unit);
        m_selectedItem = unit;
    }
    emit selectedItemChanged();
    updateMultiSelectState();
}

void CanvasPaper::addItemToSelection(CanvasItem* item)
{
    if (!item || !m_items.contains(item))
        return;
    promoteSelectionToRootUnits();
    CanvasItem* unit = rootSelectableOf(item);
    if (!unit || !m_items.contains(unit) || m_selectedItems.contains(unit))
        return;
    for (CanvasItem* selected : qAsConst(m_selectedItems))
        finishTextEditOf(selected);
    finishTextEditOf(unit);
    unit->setSelected(true);
    m_selectedItems.append(unit);
    m_selectedItem = unit;
    emit selectedItemChanged();
    updateMultiSelectState();
}

// --- Derived state. ---

void CanvasPaper::updateSelectionKind()
{
    const int count = m_selectedItems.size();
    const bool isGroup = m_selectedItem && m_selectedItem->isGroup();
    const int parentId = m_selectedItem ? m_selectedItem->parentGroupId() : 0;
    const CanvasSelection::Kind kind = CanvasGroupLogic::inferSelectionKind(count, isGroup, parentId);
    CanvasGroup* context = nullptr;
    if (kind == CanvasSelection::SingleChild)
        context = groupById(parentId);
    if (kind == m_selectionKind && context == m_contextGroup)
        return;
    m_selectionKind = kind;
    m_contextGroup = context;
    emit selectionChanged();
}

void CanvasPaper::updateMultiSelectState()
{
    updateSelectionKind();
    const auto kind = static_cast<CanvasSelection::Kind>(m_selectionKind);
    if (kind == CanvasSelection::MultiRoot) {
        for (CanvasItem* item : qAsConst(m_selectedItems))
            finishTextEditOf(item);
    }
    for (CanvasItem* item : qAsConst(m_items)) {
        const bool on = CanvasGroupLogic::shouldHighlightOnly(kind, item, m_selectedItem, item && item->isSelected());
        if (item && item->highlightOnly() != on)
            item->setHighlightOnly(on);
    }
    m_outerRect = QRectF();
    m_contextRect = QRectF();
    m_outerHandleMode = 0;
    if (kind == CanvasSelection::MultiRoot) {
        QList<int> ids;
        for (CanvasItem* item : qAsConst(m_selectedItems))
            ids.append(item->itemId());
        std::sort(ids.begin(), ids.end());
        const bool changed = ids != m_lastMultiRootIds;
        m_lastMultiRootIds = ids;
        syncMultiRootOuterRect(changed);
        m_outerHandleMode = 3;
        refreshMultiRootGroupHighlights();
    } else {
        m_lastMultiRootIds.clear();
        setMultiRootFrame(QRectF(), 0);
        if (kind == CanvasSelection::SingleGroup) {
            if (CanvasGroup* group = asGroup(m_selectedItem)) {
                syncSingleGroupOuterRect(group);
                clearGroupMemberSelectionStates(group);
            }
            m_outerHandleMode = 3;
        } else if (kind == CanvasSelection::SingleChild) {
            if (m_contextGroup)
                syncContextSelectionFrame(false);
            m_outerHandleMode = 0;
        }
    }
    m_outerRectDirty = true;
    m_contextRectDirty = true;
    notifySelectionRectsChanged();
    update();
}

void CanvasPaper::notifySelectionRectsChanged()
{
    if (m_selectionKind == CanvasSelection::MultiRoot)
        setMultiRootFrame(m_outerRect, m_multiRootFrame ? m_multiRootFrame->rotation() : 0);
    else if (m_multiRootFrame)
        m_multiRootFrame->setVisible(false);
    emit outerSelectionRectChanged();
    emit contextSelectionRectChanged();
}

void CanvasPaper::clearGroupMemberSelectionStates(CanvasGroup* group) const
{
    for (CanvasItem* member : flattenGroupMembers(group))
        deselect(member);
}

void CanvasPaper::syncContextSelectionFrame(bool keepAngle)
{
    if (!m_contextGroup) {
        m_contextRect = QRectF();
        return;
    }
    CanvasItem* g = static_cast<CanvasItem*>(m_contextGroup);
    if (g->width() == 0 && g->height() == 0)
        CanvasGroupBounds::resetSelectionFrameFromMembers(m_contextGroup, this, lookup());
    else if (keepAngle)
        CanvasGroupBounds::syncSelectionFrameKeepAngle(m_contextGroup, this, lookup());
    m_contextRect = QRectF(g->ix(), g->iy(), g->width(), g->height());
}

// --- Queries. ---

CanvasGroup* CanvasPaper::parentGroupOf(CanvasItem* item) const
{
    if (!item || item->parentGroupId() == 0)
        return nullptr;
    return groupById(item->parentGroupId());
}

CanvasItem* CanvasPaper::rootSelectableOf(CanvasItem* item) const
{
    if (!item)
        return nullptr;
    if (item->parentGroupId() == 0)
        return item;
    return itemById(item->parentGroupId());
}

bool CanvasPaper::isMemberOfGroup(CanvasItem* item, CanvasGroup* group) const
{
    return item && group && item->parentGroupId() == static_cast<CanvasItem*>(group)->itemId();
}

void CanvasPaper::selectParentGroupOf(CanvasItem* item)
{
    if (CanvasGroup* group = parentGroupOf(item))
        setSelectedInternal(static_cast<CanvasItem*>(group), QVariant());
}

bool CanvasPaper::canGroupSelection() const
{
    return CanvasGroupLogic::canGroupSelection(m_selectedItems);
}

bool CanvasPaper::canUngroupSelection() const
{
    return CanvasGroupLogic::canUngroupSelection(m_selectedItem, static_cast<CanvasSelection::Kind>(m_selectionKind),
                                                 m_contextGroup);
}

void CanvasPaper::groupSelection(const QVariant& extraData)
{
    if (!canGroupSelection())
        return;
    CanvasGroupDocumentOps::groupSelection(this, extraData);
}

void CanvasPaper::ungroupSelection(const QVariant& extraData)
{
    CanvasGroupDocumentOps::ungroupSelection(this, extraData);
}

// --- Click rules. ---

void CanvasPaper::onItemClicked(CanvasItem* item)
{
    if (!item || !m_items.contains(item))
        return;
    const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    const auto kind = static_cast<CanvasSelection::Kind>(m_selectionKind);
    CanvasGroupLogic::ItemClickInput input;
    input.kind = kind;
    input.selectedItem = m_selectedItem;
    input.contextGroup = m_contextGroup;
    input.selection = m_selectedItems;
    input.item = item;
    input.shiftHeld = mods & Qt::ShiftModifier;
    input.controlHeld = mods & Qt::ControlModifier;
    input.drillIntoMember = CanvasGroupLogic::shouldDrillIntoGroupMember(kind, m_selectedItem, m_contextGroup, item);
    input.itemInSelection = m_selectedItems.contains(item);
    switch (static_cast<int>(CanvasGroupLogic::resolveItemClick(input))) {
    case 1: setSelectedInternal(item, QVariant()); break;
    case 2: selectParentGroupOf(item); break;
    case 3:
        if (item->parentGroupId() == 0) {
            toggleItemSelection(item);
        } else if (CanvasItem* group = itemById(item->parentGroupId())) {
            toggleItemSelection(group);
        }
        break;
    default: break;
    }
}

void CanvasPaper::handleItemDoubleClicked(CanvasItem* item)
{
    if (!item || !m_items.contains(item))
        return;
    const auto kind = static_cast<CanvasSelection::Kind>(m_selectionKind);
    CanvasGroupLogic::DoubleClickInput input;
    input.kind = kind;
    input.selectedItem = m_selectedItem;
    input.contextGroup = m_contextGroup;
    input.selection = m_selectedItems;
    input.item = item;
    input.inGroup = item->parentGroupId() != 0;
    input.isText = item->itemType() == QLatin1String("CanvasText");
    input.isActiveMember = kind == CanvasSelection::SingleChild && m_contextGroup
                           && item->parentGroupId() == m_contextGroup->itemId()
                           && (item == m_selectedItem || m_selectedItems.contains(item));
    switch (static_cast<int>(CanvasGroupLogic::resolveDoubleClick(input))) {
    case 3:
        if (!(kind != CanvasSelection::MultiRoot && m_selectedItems.size() == 1 && m_selectedItems.first() == item))
            setSelectedInternal(item, QVariant());
        emit textEditRequested(item);
        break;
    case 2: emit textEditRequested(item); break;
    case 1: setSelectedInternal(item, QVariant()); break;
    default: break;
    }
}

bool CanvasPaper::groupHit(CanvasGroup* group, const QPointF& paperPoint) const
{
    CanvasItem* g = static_cast<CanvasItem*>(group);
    if (!g)
        return false;
    if ((g->width() == 0 && g->height() == 0) || !(g->width() > 0) || !(g->height() > 0)) {
        const QRectF bounds = computeGroupBounds(group);
        return bounds.width() > 0 && bounds.height() > 0 && bounds.contains(paperPoint);
    }
    return group->orientedFrame().containsPaperPoint(paperPoint);
}

bool CanvasPaper::applyPriorityBlankPress(const QPointF& paperPoint)
{
    const auto kind = static_cast<CanvasSelection::Kind>(m_selectionKind);
    const OrientedFrame context = contextSelectionFrame();
    CanvasItem* top = topmostItemAt(paperPoint);
    CanvasGroupLogic::BlankPressInput input;
    input.point = paperPoint;
    input.kind = kind;
    input.contextRect = context.rect();
    input.insideContextFrame = m_contextGroup && context.containsPaperPoint(paperPoint);
    input.hitsContextMember = m_contextGroup && top && top->parentGroupId() == m_contextGroup->itemId();
    input.insideContextFrameAsChild = kind == CanvasSelection::SingleChild && context.containsPaperPoint(paperPoint);
    if (CanvasGroupLogic::resolvePriorityBlankPress(input) == CanvasGroupLogic::BlankPressAction::None)
        return false;
    if (m_contextGroup)
        setSelectedInternal(static_cast<CanvasItem*>(m_contextGroup), QVariant());
    return true;
}

bool CanvasPaper::trySelectGroupAt(const QPointF& paperPoint)
{
    if (m_selectionKind == CanvasSelection::SingleChild && m_contextGroup
        && contextSelectionFrame().containsPaperPoint(paperPoint)) {
        setSelectedInternal(static_cast<CanvasItem*>(m_contextGroup), QVariant());
        return true;
    }
    for (int i = m_items.size() - 1; i >= 0; --i) {
        CanvasGroup* group = asGroup(m_items[i]);
        if (group && groupHit(group, paperPoint)) {
            setSelectedInternal(m_items[i], QVariant());
            return true;
        }
    }
    return false;
}

bool CanvasPaper::tryUnSelectGroupAt(const QPointF& paperPoint)
{
    if (m_selectionKind == CanvasSelection::SingleChild && m_contextGroup
        && contextSelectionFrame().containsPaperPoint(paperPoint)) {
        toggleItemSelection(static_cast<CanvasItem*>(m_contextGroup));
        return true;
    }
    for (int i = m_items.size() - 1; i >= 0; --i) {
        CanvasGroup* group = asGroup(m_items[i]);
        if (group && groupHit(group, paperPoint)) {
            toggleItemSelection(m_items[i]);
            return true;
        }
    }
    return false;
}

CanvasItem* CanvasPaper::topmostItemAt(const QPointF& paperPoint) const
{
    for (int i = m_items.size() - 1; i >= 0; --i) {
        CanvasItem* item = m_items[i];
        if (!item || !item->isVisible() || asGroup(item))
            continue;
        if (item->visualBounds().contains(item->mapFromItem(const_cast<CanvasPaper*>(this), paperPoint)))
            return item;
    }
    return nullptr;
}

CanvasPaper::OrientedFrame CanvasPaper::contextSelectionFrame() const
{
    if (m_contextGroup) {
        CanvasItem* g = static_cast<CanvasItem*>(m_contextGroup);
        if (m_selectionKind == CanvasSelection::SingleChild) {
            bool memberDragged = m_multiDrag;
            for (CanvasItem* item : m_selectedItems) {
                if (item && item->parentGroupId() == g->itemId() && item->isDragging())
                    memberDragged = true;
            }
            if (memberDragged) {
                const OrientedFrame frame =
                    CanvasGroupBounds::groupSelectionFrame(m_contextGroup, const_cast<CanvasPaper*>(this), lookup());
                if (!frame.isDegenerate())
                    return frame;
            }
        }
        if (!(g->width() == 0 && g->height() == 0))
            return m_contextGroup->orientedFrame();
    }
    OrientedFrame frame;
    setFrameRect(frame, m_contextRect);
    return frame;
}

QRectF CanvasPaper::contextSelectionRect() const
{
    return contextSelectionFrame().rect();
}

QList<CanvasItem*> CanvasPaper::rootItemsIntersectingRect(const QRectF& rect) const
{
    QList<CanvasItem*> out;
    for (CanvasItem* item : m_items) {
        if (!item || item->parentGroupId() != 0)
            continue;
        const QRectF b = rootUnitVisualBounds(item);
        if (b.width() > 0 && b.height() > 0 && b.intersects(rect))
            out.append(item);
    }
    return out;
}

void CanvasPaper::syncEditedMemberGroupFrame(CanvasItem* item)
{
    if (!item || m_selectionKind != CanvasSelection::SingleChild || !m_contextGroup
        || item->parentGroupId() != static_cast<CanvasItem*>(m_contextGroup)->itemId())
        return;
    CanvasGroup* group = groupById(item->parentGroupId());
    if (group && !group->childIds().isEmpty())
        CanvasGroupBounds::syncSelectionFrameKeepAngle(group, this, lookup());
    CanvasItem* g = static_cast<CanvasItem*>(m_contextGroup);
    m_contextRect = QRectF(g->ix(), g->iy(), g->width(), g->height());
    m_outerRectDirty = true;
    m_contextRectDirty = true;
    notifySelectionRectsChanged();
    update();
}

// --- Questions the items ask. ---

bool CanvasPaper::shouldSelectGroupMemberOnClick(CanvasItem* item)
{
    return CanvasGroupLogic::shouldDrillIntoGroupMember(selectionKind(), m_selectedItem, m_contextGroup, item);
}

bool CanvasPaper::isMemberOfSelectedRootGroupInMultiRoot(CanvasItem* item)
{
    if (!item || item->parentGroupId() == 0 || m_selectionKind != CanvasSelection::MultiRoot)
        return false;
    CanvasGroup* group = groupById(item->parentGroupId());
    return group && m_selectedItems.contains(static_cast<CanvasItem*>(group));
}

bool CanvasPaper::isActiveGroupSelectionMemberItem(CanvasItem* item)
{
    if (!item || item->parentGroupId() == 0)
        return false;
    if (m_selectionKind == CanvasSelection::MultiRoot)
        return isMemberOfSelectedRootGroupInMultiRoot(item);
    if (m_selectionKind == CanvasSelection::SingleGroup)
        return CanvasGroupLogic::shouldDrillIntoGroupMember(CanvasSelection::SingleGroup, m_selectedItem,
                                                            m_contextGroup, item);
    return false;
}
