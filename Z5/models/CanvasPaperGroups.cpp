// The paper's group bookkeeping and the outer selection frame.
#include "CanvasPaper.h"

#include "CanvasGroupDocumentOps.h"
#include "CanvasGroupGraph.h"
#include "CanvasGroupLogic.h"

#include <cmath>


namespace {

constexpr double kDegreesPerRadian = 180.0 / M_PI;

double paperAngleOf(QQuickItem* item, QQuickItem* paper, const QPointF& from, const QPointF& to)
{
    const QPointF a = item->mapToItem(paper, from);
    const QPointF b = item->mapToItem(paper, to);
    return std::atan2(b.y() - a.y(), b.x() - a.x()) * kDegreesPerRadian;
}

}  // namespace

CanvasGroupBounds::IdLookup CanvasPaper::lookup() const
{
    return [this](int id) { return itemById(id); };
}

// --- Membership. ---

CanvasGroup* CanvasPaper::groupById(int id) const
{
    return asGroup(itemById(id));
}

void CanvasPaper::reparentItemPreservingPaperTransform(CanvasItem* item, QQuickItem* newParent)
{
    if (!item || !newParent || item->parentItem() == newParent)
        return;
    const QPointF centreLocal(item->width() / 2, item->height() / 2);
    const QPointF c = item->mapToItem(this, centreLocal);
    const double itemAngle = paperAngleOf(item, this, centreLocal, centreLocal + QPointF(1, 0));
    const double parentAngle = paperAngleOf(newParent, this, QPointF(0, 0), QPointF(1, 0));
    const QPointF centreInParent = newParent->mapFromItem(this, c);
    item->setParentItem(newParent);
    item->setLocalGeometrySilent(centreInParent.x() - item->width() / 2, centreInParent.y() - item->height() / 2,
                                 item->width(), item->height(), itemAngle - parentAngle);
}

bool CanvasPaper::attachGroupChildChecked(CanvasGroup* group, CanvasItem* item)
{
    CanvasGroup* previous = item ? groupById(item->parentGroupId()) : nullptr;
    if (!CanvasGroupGraph::attachChild(group, item, lookup()))
        return false;
    reparentItemPreservingPaperTransform(item, static_cast<CanvasItem*>(group));
    if (previous) {
        m_memberCache.remove(static_cast<CanvasItem*>(previous)->itemId());
        previous->invalidateBounds();
    }
    m_memberCache.remove(static_cast<CanvasItem*>(group)->itemId());
    group->invalidateBounds();
    return true;
}

bool CanvasPaper::detachGroupChild(CanvasGroup* group, CanvasItem* item)
{
    if (!CanvasGroupGraph::detachChild(group, item))
        return false;
    reparentItemPreservingPaperTransform(item, this);
    m_memberCache.remove(static_cast<CanvasItem*>(group)->itemId());
    group->invalidateBounds();
    return true;
}

bool CanvasPaper::replaceGroupChildren(CanvasGroup* group, const QList<CanvasItem*>& items)
{
    QList<CanvasItem*> old;
    if (group) {
        for (int id : group->childIds()) {
            if (CanvasItem* member = itemById(id))
                old.append(member);
        }
    }
    if (!CanvasGroupGraph::replaceChildren(group, items, lookup()))
        return false;
    for (CanvasItem* item : items) {
        if (item)
            reparentItemPreservingPaperTransform(item, static_cast<CanvasItem*>(group));
    }
    for (CanvasItem* member : qAsConst(old)) {
        if (!items.contains(member))
            reparentItemPreservingPaperTransform(member, this);
    }
    m_memberCache.remove(static_cast<CanvasItem*>(group)->itemId());
    group->invalidateBounds();
    return true;
}

bool CanvasPaper::replaceGroupChildrenByIds(CanvasGroup* group, const QList<int>& ids)
{
    QList<CanvasItem*> items;
    for (int id : ids) {
        CanvasItem* item = itemById(id);
        if (!item)
            return false;
        items.append(item);
    }
    return replaceGroupChildren(group, items);
}

QList<CanvasItem*> CanvasPaper::flattenGroupMembers(CanvasGroup* group) const
{
    if (!group)
        return {};
    const int id = static_cast<CanvasItem*>(group)->itemId();
    auto cached = m_memberCache.constFind(id);
    if (cached != m_memberCache.constEnd())
        return cached.value();
    const QList<CanvasItem*> members = CanvasGroupBounds::flattenGroupMembers(group, lookup());
    m_memberCache.insert(id, members);
    return members;
}

void CanvasPaper::invalidateGroupTopology(CanvasGroup* group)
{
    if (!group)
        return;
    m_memberCache.remove(static_cast<CanvasItem*>(group)->itemId());
    group->invalidateBounds();
}

void CanvasPaper::invalidateGroupBoundsChain(CanvasGroup* group)
{
    if (group)
        group->invalidateBounds();
}

bool CanvasPaper::groupGraphIsValid() const
{
    if (!CanvasGroupGraph::validate(m_items, lookup()).isConsistent())
        return false;
    for (CanvasItem* item : m_items) {
        if (!item)
            return false;
        if (item->parentGroupId() == 0) {
            if (item->parentItem() != this)
                return false;
            continue;
        }
        CanvasGroup* group = groupById(item->parentGroupId());
        if (!group || item->parentItem() != static_cast<CanvasItem*>(group))
            return false;
    }
    return true;
}

// --- Outer selection frame. ---

QRectF CanvasPaper::multiRootFrameRect() const
{
    if (!m_multiRootFrame)
        return m_outerRect;
    return QRectF(m_multiRootFrame->x(), m_multiRootFrame->y(), m_multiRootFrame->width(), m_multiRootFrame->height());
}

double CanvasPaper::multiRootFrameRotation() const
{
    return m_multiRootFrame ? m_multiRootFrame->rotation() : 0;
}

CanvasPaper::OrientedFrame CanvasPaper::multiRootOrientedFrame() const
{
    OrientedFrame frame;
    setFrameRect(frame, multiRootFrameRect());
    frame.rotation = multiRootFrameRotation();
    return frame;
}

void CanvasPaper::setMultiRootFrame(const QRectF& rect, double rotation)
{
    if (!m_multiRootFrame)
        return;
    m_outerRect = rect;
    m_multiRootFrame->setX(rect.x());
    m_multiRootFrame->setY(rect.y());
    m_multiRootFrame->setWidth(rect.width());
    m_multiRootFrame->setHeight(rect.height());
    m_multiRootFrame->setRotation(rotation);
    m_multiRootFrame->setVisible(!m_rubberBandActive && !rect.isNull() && rect.width() > 0 && rect.height() > 0);
}

void CanvasPaper::clearMultiRootFrame()
{
    if (m_multiRootFrame)
        m_multiRootFrame->setVisible(false);
}

void CanvasPaper::syncMultiRootOuterRect(bool resetAngle)
{
    const double angle = resetAngle || !m_multiRootFrame ? 0.0 : m_multiRootFrame->rotation();
    if (m_selectedItems.isEmpty()) {
        setMultiRootFrame(QRectF(), 0);
        return;
    }
    const OrientedFrame frame = CanvasGroupBounds::orientedFrameForItems(m_selectedItems, this, angle);
    QRectF rect = frame.rect();
    if (frame.isDegenerate())
        rect = computeMultiSelectBounds();
    setMultiRootFrame(rect, angle);
}

void CanvasPaper::refreshMultiRootGroupHighlights()
{
    if (m_selectionKind != CanvasSelection::MultiRoot)
        return;
    for (CanvasItem* item : qAsConst(m_selectedItems)) {
        if (asGroup(item))
            item->refreshSelectionForZoom();
    }
}

QHash<int, CanvasPaper::OrientedFrame> CanvasPaper::selectedRootGroupFrames() const
{
    QHash<int, OrientedFrame> frames;
    if (m_selectionKind != CanvasSelection::MultiRoot)
        return frames;
    for (CanvasItem* item : m_selectedItems) {
        CanvasGroup* group = asGroup(item);
        if (!group)
            continue;
        const OrientedFrame frame = group->orientedFrame();
        if (!frame.isDegenerate())
            frames.insert(item->itemId(), frame);
    }
    return frames;
}

void CanvasPaper::syncSingleGroupOuterRect(CanvasGroup* group)
{
    if (!group)
        return;
    CanvasItem* g = static_cast<CanvasItem*>(group);
    if (g->width() == 0 && g->height() == 0)
        CanvasGroupBounds::resetSelectionFrameFromMembers(group, this, lookup());
    m_outerRect = QRectF(g->ix(), g->iy(), g->width(), g->height());
}

void CanvasPaper::recomputeOuterSelRectFromTargets()
{
    if (m_selectionKind == CanvasSelection::MultiRoot) {
        syncMultiRootOuterRect(false);
    } else if (CanvasGroup* group =
                   m_selectionKind == CanvasSelection::SingleGroup ? asGroup(m_selectedItem) : nullptr) {
        CanvasItem* g = static_cast<CanvasItem*>(group);
        if ((g->width() == 0 && g->height() == 0) || std::abs(g->irot()) <= 1e-12)
            CanvasGroupBounds::syncSelectionFrameKeepAngle(group, this, lookup());
        m_outerRect = QRectF(g->ix(), g->iy(), g->width(), g->height());
    } else {
        m_outerRect = computeMultiSelectBounds();
    }
    publishSelectionFrames();
}

void CanvasPaper::restoreGroupOrientedFrame(CanvasGroup* group, const QRectF& rect, double rotation)
{
    if (!group)
        return;
    group->setOrientedFrame(rect, rotation);
    CanvasItem* g = static_cast<CanvasItem*>(group);
    if (m_selectionKind == CanvasSelection::SingleGroup && m_selectedItem == g) {
        m_outerRect = rect;
        m_outerRectDirty = true;
    } else if (m_selectionKind == CanvasSelection::SingleChild && m_contextGroup == group) {
        m_contextRect = rect;
        m_contextRectDirty = true;
    } else {
        return;
    }
    clearMultiRootFrame();
    emit outerSelectionRectChanged();
    emit contextSelectionRectChanged();
    update();
}

QRectF CanvasPaper::computeMultiSelectBounds() const
{
    QRectF out;
    for (CanvasItem* item : m_selectedItems) {
        const QRectF b = itemBoundsInPaper(item);
        if (b.width() > 0 && b.height() > 0)
            out = out.isNull() ? b : out.united(b);
    }
    return out;
}

QRectF CanvasPaper::outerSelectionRect() const
{
    if (m_selectionKind == CanvasSelection::MultiRoot)
        return multiRootFrameRect();
    return m_outerRect;
}

QRectF CanvasPaper::itemBoundsInPaper(CanvasItem* item) const
{
    if (!item)
        return QRectF();
    if (CanvasGroup* group = asGroup(item)) {
        if (item->width() > 0 && item->height() > 0)
            return group->orientedFrame().aabb();
        return computeGroupBounds(group);
    }
    const QRectF r = item->visualBounds();
    auto* self = const_cast<CanvasPaper*>(this);
    const QPointF corners[] = {item->mapToItem(self, r.topLeft()), item->mapToItem(self, r.topRight()),
                               item->mapToItem(self, r.bottomRight()), item->mapToItem(self, r.bottomLeft())};
    double minX = corners[0].x(), maxX = minX, minY = corners[0].y(), maxY = minY;
    for (const QPointF& p : corners) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

QRectF CanvasPaper::itemLayoutAlignBounds(CanvasItem* item) const
{
    return item ? itemBoundsInPaper(item) : QRectF();
}

QRectF CanvasPaper::rootUnitVisualBounds(CanvasItem* item) const
{
    return itemBoundsInPaper(item);
}

QRectF CanvasPaper::computeGroupBounds(CanvasGroup* group) const
{
    if (!group)
        return QRectF();
    CanvasItem* g = static_cast<CanvasItem*>(group);
    if (g->width() > 0 && g->height() > 0)
        return group->orientedFrame().aabb();
    if (group->boundsDirty()) {
        const QRectF bounds =
            CanvasGroupBounds::unionItemsInPaper(flattenGroupMembers(group), const_cast<CanvasPaper*>(this));
        group->cachePaperBounds(bounds);
        return bounds;
    }
    return group->cachedPaperBounds();
}

QList<CanvasItem*> CanvasPaper::outerTransformTargets() const
{
    return CanvasGroupLogic::outerTransformTargets(static_cast<CanvasSelection::Kind>(m_selectionKind), m_selectedItem,
                                                   m_selectedItems,
                                                   [this](CanvasGroup* group) { return flattenGroupMembers(group); });
}

bool CanvasPaper::hasActiveOuterSelectionBox() const
{
    if (m_rubberBandActive)
        return false;
    const bool offered = m_outerHandleMode != 0 && !m_selectedItems.isEmpty();
    const QRectF frame = outerSelectionFrameRect();
    return CanvasGroupLogic::hasActiveOuterSelectionBox(static_cast<CanvasSelection::Kind>(m_selectionKind), offered,
                                                        frame.width() > 0 && frame.height() > 0);
}

QRectF CanvasPaper::outerSelectionFrameRect() const
{
    if (m_selectionKind == CanvasSelection::MultiRoot)
        return multiRootFrameRect();
    if (m_selectionKind == CanvasSelection::SingleGroup && m_selectedItem)
        return QRectF(m_selectedItem->ix(), m_selectedItem->iy(), m_selectedItem->width(), m_selectedItem->height());
    return QRectF();
}

double CanvasPaper::outerSelectionRotation() const
{
    if (m_selectionKind == CanvasSelection::MultiRoot)
        return multiRootFrameRotation();
    if (m_selectionKind == CanvasSelection::SingleGroup && m_selectedItem)
        return m_selectedItem->irot();
    return 0;
}

QRectF CanvasPaper::outerSelectionVisualRect() const
{
    switch (m_selectionKind) {
    case CanvasSelection::MultiRoot: {
        const OrientedFrame frame = multiRootOrientedFrame();
        return !frame.isDegenerate() ? frame.aabb() : m_outerRect;
    }
    case CanvasSelection::SingleGroup:
        if (CanvasGroup* group = asGroup(m_selectedItem)) {
            if (!(m_selectedItem->width() == 0 && m_selectedItem->height() == 0))
                return group->orientedFrame().aabb();
        }
        return m_outerRect;
    case CanvasSelection::SingleChild:
        if (CanvasGroup* group = m_selectedItem ? groupById(m_selectedItem->parentGroupId()) : nullptr)
            return group->orientedFrame().aabb();
        return m_outerRect;
    default: return m_outerRect;
    }
}

// --- Rotate icon and labels. ---

bool CanvasPaper::hasSelectionRotateTarget() const
{
    switch (m_selectionKind) {
    case CanvasSelection::MultiRoot:
    case CanvasSelection::SingleGroup: {
        if (m_rubberBandActive)
            return false;
        const QRectF frame = outerSelectionFrameRect();
        return hasActiveOuterSelectionBox() && frame.width() > 0 && frame.height() > 0;
    }
    case CanvasSelection::SingleRoot:
    case CanvasSelection::SingleChild: {
        CanvasItem* item = m_selectedItem;
        return item && item->isSelected() && !item->isLocked() && !item->highlightOnly()
               && !item->paperDrawsSelectionFrame() && !item->isEditing() && item->supportsRotateHandle();
    }
    default: return false;
    }
}

bool CanvasPaper::selectionRotateHandleVisible() const
{
    if (m_dragging || m_outerHandle == Rotate)
        return false;
    return hasSelectionRotateTarget();
}

QPointF CanvasPaper::selectionRotateIconCenter() const
{
    if (!hasSelectionRotateTarget())
        return QPointF();
    if (m_selectionKind == CanvasSelection::MultiRoot || m_selectionKind == CanvasSelection::SingleGroup) {
        OrientedFrame frame;
        if (m_selectionKind == CanvasSelection::MultiRoot)
            frame = multiRootOrientedFrame();
        else if (CanvasGroup* group = asGroup(m_selectedItem))
            frame = group->orientedFrame();
        if (frame.isDegenerate()) {
            frame = OrientedFrame();
            setFrameRect(frame, m_outerRect);
        }
        const double z = m_zoom > 0 ? m_zoom : 1.0;
        return frame.bottomRotateIconRect(28 / z, 10 / z).center();
    }
    return m_selectedItem ? m_selectedItem->rotateIconCenterInParent() : QPointF();
}

QPointF CanvasPaper::outerSelectionTopCenter() const
{
    QRectF box;
    if (m_selectionKind == CanvasSelection::SingleGroup) {
        if (CanvasGroup* group = asGroup(m_selectedItem))
            box = group->orientedFrame().aabb();
    } else if (m_selectionKind == CanvasSelection::MultiRoot) {
        box = multiRootOrientedFrame().aabb();
    }
    if (!(box.width() > 0 && box.height() > 0))
        box = m_outerRect;
    if (!(box.width() > 0 && box.height() > 0))
        return QPointF();
    return QPointF(box.center().x(), box.top());
}

QPointF CanvasPaper::contextSelectionTopCenter() const
{
    const QRectF box = contextSelectionFrame().aabb();
    if (!(box.width() > 0 && box.height() > 0))
        return QPointF();
    return QPointF(box.center().x(), box.top());
}

QPointF CanvasPaper::outerSelectionRotateLabelAnchor() const
{
    if (m_selectionKind == CanvasSelection::SingleGroup) {
        if (CanvasGroup* group = asGroup(m_selectedItem)) {
            if (!(m_selectedItem->width() == 0 && m_selectedItem->height() == 0))
                return group->orientedFrame().topCenterPaper();
        }
    } else if (m_selectionKind == CanvasSelection::MultiRoot) {
        const OrientedFrame frame = multiRootOrientedFrame();
        if (!frame.rect().isNull())
            return frame.topCenterPaper();
    }
    return outerSelectionTopCenter();
}
