// The paper's connections to its items and the multi-item drag.
#include "CanvasPaper.h"

#include "CanvasGroupDocumentOps.h"
#include "CanvasGroupGraph.h"
#include "CanvasGroupLogic.h"

#include "CanvasPaperCommands.h"


namespace {

bool sameSnapshot(const CanvasItem::GeomSnapshot& a, const CanvasItem::GeomSnapshot& b)
{
    return !CanvasItem::differs(a.x, b.x) && !CanvasItem::differs(a.y, b.y) && !CanvasItem::differs(a.w, b.w)
           && !CanvasItem::differs(a.h, b.h) && !CanvasItem::differs(a.rotation, b.rotation);
}

}  // namespace

bool CanvasPaper::handlersQuiet() const
{
    return !m_batch && !m_multiDrag && m_outerHandle == None;
}

void CanvasPaper::connectItemSignals(CanvasItem* item)
{
    // One set of connections per item object, however often it comes back.
    if (!item || m_connected.contains(item))
        return;
    m_connected.insert(item);
    connect(item, &QObject::destroyed, this, [this, item] { m_connected.remove(item); });
    connect(item, &CanvasItem::clicked, this, &CanvasPaper::onItemClicked);
    connect(item, &CanvasItem::geometryCommitted, this, &CanvasPaper::onItemGeometryCommitted);
    for (auto signal : {&CanvasItem::ixChanged, &CanvasItem::iyChanged, &CanvasItem::iwChanged, &CanvasItem::ihChanged,
                        &CanvasItem::irotChanged}) {
        connect(item, signal, this, [this, item] {
            onItemGeometryChanged(item);
            onItemStateChanged();
        });
    }
    for (auto signal : {&CanvasItem::selectedChanged, &CanvasItem::lockedChanged, &CanvasItem::highlightOnlyChanged,
                        &CanvasItem::selectionPadChanged, &CanvasItem::editingChanged}) {
        connect(item, signal, this, &CanvasPaper::onItemStateChanged);
    }
    // What the editing actions allow depends on whether an item is locked
    // or its text is being typed (CanvasActionController's editing rule).
    for (auto signal : {&CanvasItem::lockedChanged, &CanvasItem::editingChanged})
        connect(item, signal, this, &CanvasPaper::notifyActionAvailabilityChanged);
    connect(item, &CanvasItem::draggingChanged, this, [this] {
        onItemStateChanged();
        if (handlersQuiet())
            recomputeDragging();
    });
    connect(item, &CanvasItem::multiDragStarted, this, &CanvasPaper::onMultiDragStarted);
    connect(item, &CanvasItem::multiDragMoved, this, &CanvasPaper::onMultiDragMoved);
    connect(item, &CanvasItem::multiDragFinished, this, &CanvasPaper::onMultiDragFinished);
    connect(item, &CanvasItem::rightClicked, this, &CanvasPaper::onItemRightClicked);
    connect(item, &CanvasItem::doubleClicked, this, &CanvasPaper::handleItemDoubleClicked);
    if (CanvasText* text = asText(item)) {
        connect(text, &CanvasText::textEditCommitted, this,
                [this](CanvasText* edited, const QString& before, const QString& after) {
                    pushUndo(new TextEditCommand(edited, before, after));
                });
        connect(text, &CanvasText::styleCommitted, this, &CanvasPaper::onTextStyleCommitted);
        connect(text, &CanvasText::outlineWidthChanged, this, &CanvasPaper::onItemStateChanged);
    }
}

void CanvasPaper::onItemGeometryChanged(CanvasItem* item)
{
    if (!handlersQuiet() || !item)
        return;
    if (!item->isDragging()) {
        if (CanvasGroup* group = groupById(item->parentGroupId()))
            group->invalidateBounds();
        syncEditedMemberGroupFrame(item);
        return;
    }
    if (m_selectionKind == CanvasSelection::SingleChild && isMemberOfGroup(item, m_contextGroup)) {
        m_contextRectDirty = true;
        clearMultiRootFrame();
        emit outerSelectionRectChanged();
        emit contextSelectionRectChanged();
        update();
    }
}

void CanvasPaper::onItemStateChanged()
{
    if (handlersQuiet())
        syncChrome();
}

void CanvasPaper::onItemRightClicked(CanvasItem* item, const QPointF& scenePos)
{
    if (!item)
        return;
    if (!m_selectedItems.contains(item))
        setSelectedInternal(item, QVariant());
    emit contextMenuRequested(scenePos.x(), scenePos.y(), true);
}

// --- Multi-item drag. ---

void CanvasPaper::onMultiDragStarted(CanvasItem* item)
{
    Q_UNUSED(item)
    m_multiDrag = true;
    if (m_selectionKind == CanvasSelection::MultiRoot || m_selectionKind == CanvasSelection::SingleGroup)
        m_dragTargets = outerTransformTargets();
    else
        m_dragTargets = m_selectedItems;
    m_dragStarts.clear();
    for (CanvasItem* target : qAsConst(m_dragTargets))
        m_dragStarts.append(target ? target->snapshot() : CanvasItem::GeomSnapshot());
    m_dragStartRect = QRectF();
    m_dragStartRotation = 0;
    if (m_selectionKind == CanvasSelection::MultiRoot) {
        m_dragStartRect = multiRootFrameRect();
        m_dragStartRotation = multiRootFrameRotation();
    } else if (m_selectionKind == CanvasSelection::SingleGroup) {
        if (CanvasGroup* group = asGroup(m_selectedItem)) {
            const OrientedFrame frame = group->orientedFrame();
            m_dragStartRect = frame.rect();
            m_dragStartRotation = frame.rotation;
        }
    }
    captureSelectedGroupFramesForTransform();
    recomputeDragging();
}

void CanvasPaper::onMultiDragMoved(const QPointF& delta)
{
    if (!m_multiDrag)
        return;
    auto moveTargets = [this, &delta] {
        for (int i = 0; i < m_dragTargets.size(); ++i) {
            CanvasItem* target = m_dragTargets[i];
            if (!target)
                continue;
            const CanvasItem::GeomSnapshot& s = m_dragStarts[i];
            target->setGeometryBatched(s.x + delta.x(), s.y + delta.y(), s.w, s.h, s.rotation);
        }
    };
    if (m_selectionKind == CanvasSelection::MultiRoot) {
        if (m_dragStartRect.width() != 0 || m_dragStartRect.height() != 0)
            m_outerRect = m_dragStartRect.translated(delta);
        else
            syncMultiRootOuterRect(false);
        applySelectedGroupFramesForMove(delta);
        moveTargets();
    } else if (m_selectionKind == CanvasSelection::SingleGroup) {
        if (CanvasGroup* group = asGroup(m_selectedItem)) {
            const QRectF rect = m_dragStartRect.translated(delta);
            group->setOrientedFrame(rect, m_dragStartRotation);
            m_outerRect = rect;
        }
    } else {
        moveTargets();
    }
    syncChrome();
    commonLayoutEnding();
}

void CanvasPaper::onMultiDragFinished()
{
    if (!m_multiDrag || m_dragTargets.isEmpty()) {
        m_multiDrag = false;
        m_outerGroupFramesAtStart.clear();
        recomputeDragging();
        return;
    }
    bool moved = false;
    for (int i = 0; i < m_dragTargets.size(); ++i) {
        if (m_dragTargets[i] && !sameSnapshot(m_dragTargets[i]->snapshot(), m_dragStarts[i]))
            moved = true;
    }
    m_batch = true;
    for (int i = 0; i < m_dragTargets.size(); ++i) {
        CanvasItem* target = m_dragTargets[i];
        if (!target)
            continue;
        quint8 bits = 0;
        if (CanvasItem::differs(target->ix(), m_dragStarts[i].x))
            bits |= 1;
        if (CanvasItem::differs(target->iy(), m_dragStarts[i].y))
            bits |= 2;
        target->emitGeometryNotifications(bits);
    }
    const QList<CanvasItem*> targets = m_dragTargets;
    const QList<CanvasItem::GeomSnapshot> starts = m_dragStarts;
    const QHash<int, OrientedFrame> groupFrames = m_outerGroupFramesAtStart;
    const QRectF startRect = m_dragStartRect;
    const double startRotation = m_dragStartRotation;
    m_multiDrag = false;
    m_dragTargets.clear();
    m_dragStarts.clear();
    m_outerGroupFramesAtStart.clear();
    m_batch = false;
    if (moved && m_selectionKind == CanvasSelection::SingleChild) {
        for (CanvasItem* target : targets) {
            if (isMemberOfGroup(target, m_contextGroup)) {
                syncEditedMemberGroupFrame(target);
                break;
            }
        }
    }
    syncChrome();
    recomputeDragging();
    if (!moved)
        return;
    CanvasGroup* draggedGroup = m_selectionKind == CanvasSelection::SingleGroup ? asGroup(m_selectedItem) : nullptr;
    m_batch = true;
    if (draggedGroup)
        commitOuterGeometryMacro(QStringLiteral("Move selection"), {}, {}, draggedGroup, startRect, startRotation,
                                 groupFrames);
    else
        commitOuterGeometryMacro(QStringLiteral("Move selection"), targets, starts, nullptr, QRectF(), 0, groupFrames);
    m_batch = false;
}

// --- Shared by the transforms. ---

void CanvasPaper::recomputeDragging()
{
    bool on = m_multiDrag || m_outerHandle != None || m_outerMoveActive || m_layoutPropertyDragging;
    for (CanvasItem* item : qAsConst(m_items)) {
        if (on)
            break;
        if (item && item->isDragging())
            on = true;
    }
    if (on == m_dragging)
        return;
    m_dragging = on;
    m_outerRectDirty = true;
    update();
    emit draggingChanged();
}

void CanvasPaper::captureSelectedGroupFramesForTransform()
{
    m_outerGroupFramesAtStart = selectedRootGroupFrames();
}

void CanvasPaper::applySelectedGroupFramesForMove(const QPointF& delta)
{
    for (auto it = m_outerGroupFramesAtStart.constBegin(); it != m_outerGroupFramesAtStart.constEnd(); ++it) {
        if (CanvasGroup* group = groupById(it.key()))
            group->setOrientedFrame(it.value().rect().translated(delta), it.value().rotation);
    }
}

void CanvasPaper::commitOuterGeometryMacro(const QString& description, const QList<CanvasItem*>& items,
                                           const QList<CanvasItem::GeomSnapshot>& starts, CanvasGroup* group,
                                           const QRectF& groupStartRect, double groupStartRotation,
                                           const QHash<int, OrientedFrame>& groupFramesAtStart)
{
    auto* macro = new MacroCommand(description);
    for (int i = 0; i < items.size() && i < starts.size(); ++i) {
        CanvasItem* item = items[i];
        if (!item)
            continue;
        const CanvasItem::GeomSnapshot now = item->snapshot();
        if (!sameSnapshot(now, starts[i]))
            macro->append(new GeometryChangeCommand(item, starts[i], now));
    }
    auto appendFrameChange = [this, macro](CanvasGroup* g, const QRectF& rect, double rotation) {
        const OrientedFrame now = g->orientedFrame();
        if (CanvasItem::differs(now.rect().x(), rect.x()) || CanvasItem::differs(now.rect().y(), rect.y())
            || CanvasItem::differs(now.rect().width(), rect.width())
            || CanvasItem::differs(now.rect().height(), rect.height()) || CanvasItem::differs(now.rotation, rotation))
            macro->append(new GroupFrameChangeCommand(this, g, rect, rotation, now.rect(), now.rotation));
    };
    if (group)
        appendFrameChange(group, groupStartRect, groupStartRotation);
    for (auto it = groupFramesAtStart.constBegin(); it != groupFramesAtStart.constEnd(); ++it) {
        if (CanvasGroup* g = groupById(it.key()))
            appendFrameChange(g, it.value().rect(), it.value().rotation);
    }
    if (macro->childCount() == 0) {
        delete macro;
        return;
    }
    pushUndo(macro);
}
