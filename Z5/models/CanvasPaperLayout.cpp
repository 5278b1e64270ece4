// Align, flip, the layout panel's direct edits of the outer frame and the
// programmatic moves of the selection.
#include "CanvasPaper.h"

#include "CanvasGroupDocumentOps.h"
#include "CanvasGroupGraph.h"
#include "CanvasGroupLogic.h"

#include "CanvasCommand.h"
#include "CanvasPaperCommands.h"

#include <QtMath>

#include <cmath>


namespace {

bool zeroDelta(double dx, double dy)
{
    return std::abs(dx) <= 1e-12 && std::abs(dy) <= 1e-12;
}

bool validRect(const QRectF& r)
{
    return r.width() > 0 && r.height() > 0;
}

QPointF turned(const QPointF& p, const QPointF& pivot, double degrees)
{
    const double r = qDegreesToRadians(degrees);
    const QPointF d = p - pivot;
    return pivot + QPointF(d.x() * std::cos(r) - d.y() * std::sin(r), d.x() * std::sin(r) + d.y() * std::cos(r));
}

bool snapshotsDiffer(const CanvasItem::GeomSnapshot& a, const CanvasItem::GeomSnapshot& b)
{
    return CanvasItem::differs(a.x, b.x) || CanvasItem::differs(a.y, b.y) || CanvasItem::differs(a.w, b.w)
           || CanvasItem::differs(a.h, b.h) || CanvasItem::differs(a.rotation, b.rotation);
}

}  // namespace

// --- Align. ---

QRectF CanvasPaper::canvasAlignReferenceBounds() const
{
    return QRectF(m_bleedLeftMm * m_pxPerMm, m_bleedTopMm * m_pxPerMm, m_safeWmm * m_pxPerMm, m_safeHmm * m_pxPerMm);
}

QRectF CanvasPaper::selectionAlignReferenceBounds() const
{
    if (m_selectionKind != CanvasSelection::MultiRoot)
        return QRectF();
    const OrientedFrame frame = multiRootOrientedFrame();
    if (frame.rect().isNull() || frame.isDegenerate())
        return QRectF();
    return std::abs(frame.rotation) <= 1e-12 ? frame.rect() : frame.aabb();
}

bool CanvasPaper::alignedTopLeft(const QRectF& unit, const QRectF& reference, const QString& key, QPointF* topLeft)
{
    QPointF p = unit.topLeft();
    if (key == QLatin1String("left"))
        p.setX(reference.left());
    else if (key == QLatin1String("hCenter"))
        p.setX(reference.left() + (reference.width() - unit.width()) / 2);
    else if (key == QLatin1String("right"))
        p.setX(reference.left() + reference.width() - unit.width());
    else if (key == QLatin1String("top"))
        p.setY(reference.top());
    else if (key == QLatin1String("vCenter"))
        p.setY(reference.top() + (reference.height() - unit.height()) / 2);
    else if (key == QLatin1String("bottom"))
        p.setY(reference.top() + reference.height() - unit.height());
    else
        return false;
    *topLeft = p;
    return true;
}

bool CanvasPaper::alignUnitsToReference(const QList<CanvasItem*>& units, const QRectF& reference, const QString& key,
                                        const std::function<QRectF(CanvasItem*)>& bounds,
                                        const std::function<void(CanvasItem*, double, double)>& move)
{
    if (units.isEmpty() || !validRect(reference))
        return false;
    bool moved = false;
    for (CanvasItem* unit : units) {
        if (!unit)
            continue;
        const QRectF u = bounds(unit);
        if (!validRect(u))
            continue;
        QPointF target;
        if (!alignedTopLeft(u, reference, key, &target))
            continue;
        const QPointF d = target - u.topLeft();
        if (zeroDelta(d.x(), d.y()))
            continue;
        move(unit, d.x(), d.y());
        moved = true;
    }
    return moved;
}

void CanvasPaper::moveRootUnit(CanvasItem* item, double dx, double dy)
{
    if (!item || zeroDelta(dx, dy))
        return;
    item->applyLayoutGeometry(item->ix() + dx, item->iy() + dy, item->width(), item->height(), item->irot());
}

void CanvasPaper::alignMultiRootUnits(const QString& key)
{
    const QRectF reference = selectionAlignReferenceBounds();
    if (m_selectedItems.isEmpty() || !validRect(reference))
        return;
    const bool moved = alignUnitsToReference(
        m_selectedItems, reference, key,
        [this](CanvasItem* item) { return asGroup(item) ? rootUnitVisualBounds(item) : itemBoundsInPaper(item); },
        [this](CanvasItem* item, double dx, double dy) { moveRootUnit(item, dx, dy); });
    if (!moved)
        return;
    syncMultiRootOuterRect(false);
    refreshMultiRootGroupHighlights();
    commonLayoutEnding();
}

void CanvasPaper::alignSingleRootToCanvas(const QString& key)
{
    CanvasItem* item = m_selectedItem;
    if (!item || item->isLocked() || !validRect(canvasAlignReferenceBounds()))
        return;
    alignUnitsToReference(
        {item}, canvasAlignReferenceBounds(), key, [this](CanvasItem* it) { return itemBoundsInPaper(it); },
        [](CanvasItem* it, double dx, double dy) {
            it->applyLayoutGeometry(it->ix() + dx, it->iy() + dy, it->width(), it->height(), it->irot());
        });
}

void CanvasPaper::alignSingleGroupToCanvas(const QString& key)
{
    if (m_selectionKind != CanvasSelection::SingleGroup && m_selectionKind != CanvasSelection::SingleChild)
        return;
    const QRectF u = outerSelectionVisualRect();
    const QRectF reference = canvasAlignReferenceBounds();
    QPointF target;
    if (!validRect(u) || !validRect(reference) || !alignedTopLeft(u, reference, key, &target))
        return;
    if (m_selectionKind == CanvasSelection::SingleChild) {
        if (m_contextGroup)
            moveRigidGroupBy(m_contextGroup, target.x() - u.left(), target.y() - u.top());
        return;
    }
    const QPointF now = outerSelectionVisualRect().topLeft();
    const QPointF d = target - now;
    if (zeroDelta(d.x(), d.y()))
        return;
    moveSelectionBy(d.x(), d.y());
}

void CanvasPaper::alignSelection(const QString& alignType)
{
    switch (m_selectionKind) {
    case CanvasSelection::SingleGroup:
    case CanvasSelection::SingleChild: alignSingleGroupToCanvas(alignType); break;
    case CanvasSelection::MultiRoot: alignMultiRootUnits(alignType); break;
    case CanvasSelection::SingleRoot: alignSingleRootToCanvas(alignType); break;
    default: break;
    }
}

void CanvasPaper::alignOuterSelection(const QString& alignType)
{
    if (m_selectionKind == CanvasSelection::MultiRoot)
        alignMultiRootUnits(alignType);
    else if (m_selectionKind == CanvasSelection::SingleGroup)
        alignSingleGroupToCanvas(alignType);
}

// --- Flip. ---

void CanvasPaper::flipSelection(const QString& axis)
{
    int bit = 0;
    if (axis == QLatin1String("horizontal"))
        bit = 1;
    else if (axis == QLatin1String("vertical"))
        bit = 2;
    if (bit == 0)
        return;
    if (m_selectionKind == CanvasSelection::SingleRoot || m_selectionKind == CanvasSelection::SingleChild) {
        CanvasItem* item = m_selectedItem;
        if (item && !item->isLocked() && !item->isGroup()) {
            const int before = item->flip();
            pushUndo(new FlipChangeCommand(item, before, before ^ bit));
            update();
        }
        return;
    }
    OrientedFrame frame;
    if (m_selectionKind == CanvasSelection::SingleGroup) {
        if (CanvasGroup* group = asGroup(m_selectedItem))
            frame = group->orientedFrame();
    } else if (m_selectionKind == CanvasSelection::MultiRoot) {
        frame = multiRootOrientedFrame();
    } else {
        return;
    }
    const QList<CanvasItem*> targets = outerTransformTargets();
    if (targets.isEmpty() || frame.isDegenerate())
        return;
    QList<CanvasItem*> eligible;
    for (CanvasItem* item : targets) {
        if (item && !item->isGroup() && (!item->isLocked() || item->parentGroupId() != 0))
            eligible.append(item);
    }
    if (eligible.isEmpty())
        return;
    QList<CanvasItem::GeomSnapshot> before;
    QList<int> flips;
    for (CanvasItem* item : eligible) {
        before.append(item->snapshot());
        flips.append(item->flip());
    }
    const double sx = bit == 1 ? -1 : 1;
    const double sy = bit == 2 ? -1 : 1;
    const QPointF pivot = frame.mapFromPaper(frame.rect().center());
    const double r = frame.rotation;
    const QHash<int, OrientedFrame> groupFrames = selectedRootGroupFrames();
    auto* macro = new MacroCommand(bit == 1 ? QStringLiteral("Flip horizontal") : QStringLiteral("Flip vertical"));
    m_batch = true;
    if (m_selectionKind == CanvasSelection::MultiRoot) {
        for (auto it = groupFrames.constBegin(); it != groupFrames.constEnd(); ++it) {
            CanvasGroup* group = groupById(it.key());
            if (!group)
                continue;
            const OrientedFrame& g = it.value();
            const QPointF c = CanvasGroupTransformSession::scalePaperPoint(frame, g.rect().center(), pivot, sx, sy);
            group->setOrientedFrame(QRectF(c.x() - g.rect().width() / 2, c.y() - g.rect().height() / 2,
                                           g.rect().width(), g.rect().height()),
                                    2 * r - g.rotation);
        }
    }
    for (int i = 0; i < eligible.size(); ++i) {
        CanvasItem* item = eligible[i];
        const CanvasItem::GeomSnapshot& s = before[i];
        const QPointF c =
            CanvasGroupTransformSession::scalePaperPoint(frame, QPointF(s.x + s.w / 2, s.y + s.h / 2), pivot, sx, sy);
        item->setGeometryBatched(c.x() - s.w / 2, c.y() - s.h / 2, s.w, s.h, 2 * r - s.rotation);
        emit item->ixChanged();
        emit item->iyChanged();
        emit item->irotChanged();
        item->setFlip(flips[i] ^ bit);
        const CanvasItem::GeomSnapshot after = item->snapshot();
        if (snapshotsDiffer(after, s))
            macro->append(new GeometryChangeCommand(item, s, after));
        macro->append(new FlipChangeCommand(item, flips[i], flips[i] ^ bit));
    }
    m_batch = false;
    if (m_selectionKind == CanvasSelection::MultiRoot) {
        for (auto it = groupFrames.constBegin(); it != groupFrames.constEnd(); ++it) {
            CanvasGroup* group = groupById(it.key());
            if (!group)
                continue;
            static_cast<CanvasItem*>(group)->refreshSelectionForZoom();
            const OrientedFrame now = group->orientedFrame();
            macro->append(new GroupFrameChangeCommand(this, group, it.value().rect(), it.value().rotation, now.rect(),
                                                      now.rotation));
        }
        refreshMultiRootGroupHighlights();
    }
    m_outerRectDirty = true;
    notifySelectionRectsChanged();
    update();
    if (macro->childCount() == 0) {
        delete macro;
        return;
    }
    pushUndo(macro);
}

// --- Layout panel. ---

void CanvasPaper::publishSelectionFrames()
{
    if (m_selectionKind == CanvasSelection::MultiRoot)
        setMultiRootFrame(m_outerRect, multiRootFrameRotation());
    else
        clearMultiRootFrame();
    emit outerSelectionRectChanged();
    emit contextSelectionRectChanged();
}

void CanvasPaper::commonLayoutEnding()
{
    m_outerRectDirty = true;
    m_contextRectDirty = true;
    publishSelectionFrames();
    update();
}

bool CanvasPaper::panelKind() const
{
    return m_selectionKind == CanvasSelection::MultiRoot || m_selectionKind == CanvasSelection::SingleGroup;
}

void CanvasPaper::setOuterSelectionPos(double aabbLeft, double aabbTop)
{
    if (!panelKind())
        return;
    const QRectF visual = outerSelectionVisualRect();
    if (!validRect(visual))
        return;
    const double dx = aabbLeft - visual.left();
    const double dy = aabbTop - visual.top();
    if (zeroDelta(dx, dy))
        return;
    moveSelectionBy(dx, dy);
}

void CanvasPaper::setOuterSelectionSize(double width, double height)
{
    if (!panelKind() || width < 10 || height < 10)
        return;
    const QRectF frameRect = outerSelectionFrameRect();
    const QList<CanvasItem*> targets = outerTransformTargets();
    if (!validRect(frameRect) || targets.isEmpty())
        return;
    const double sx = width / frameRect.width();
    const double sy = height / frameRect.height();
    if (!CanvasItem::differs(sx, 1) && !CanvasItem::differs(sy, 1))
        return;
    const double s = std::abs(sx - 1) >= std::abs(sy - 1) ? sx : sy;
    OrientedFrame frame;
    setFrameRect(frame, frameRect);
    frame.rotation = outerSelectionRotation();
    const QPointF corner = frameRect.topLeft();
    const QPointF newCentre =
        frame.mapToPaper(QPointF(corner.x() + s * frameRect.width() / 2, corner.y() + s * frameRect.height() / 2));
    const QSizeF newSize(frameRect.width() * s, frameRect.height() * s);
    const QRectF newRect(newCentre.x() - newSize.width() / 2, newCentre.y() - newSize.height() / 2, newSize.width(),
                         newSize.height());
    QList<CanvasItem::GeomSnapshot> starts;
    for (CanvasItem* target : targets)
        starts.append(target ? target->snapshot() : CanvasItem::GeomSnapshot());
    const QHash<int, OrientedFrame> groupFrames = selectedRootGroupFrames();
    CanvasGroup* group = m_selectionKind == CanvasSelection::SingleGroup ? asGroup(m_selectedItem) : nullptr;
    m_batch = true;
    if (m_selectionKind == CanvasSelection::MultiRoot) {
        for (auto it = groupFrames.constBegin(); it != groupFrames.constEnd(); ++it) {
            CanvasGroup* g = groupById(it.key());
            if (!g)
                continue;
            const QPointF c =
                CanvasGroupTransformSession::scalePaperPoint(frame, it.value().rect().center(), corner, s, s);
            const QSizeF size = it.value().rect().size() * s;
            g->setOrientedFrame(
                QRectF(c.x() - size.width() / 2, c.y() - size.height() / 2, size.width(), size.height()),
                it.value().rotation);
        }
    } else if (group) {
        group->setOrientedFrame(newRect, frame.rotation);
    }
    for (int i = 0; i < targets.size(); ++i) {
        CanvasItem* target = targets[i];
        if (!target)
            continue;
        const CanvasItem::GeomSnapshot& g = starts[i];
        const QPointF c =
            CanvasGroupTransformSession::scalePaperPoint(frame, QPointF(g.x + g.w / 2, g.y + g.h / 2), corner, s, s);
        if (CanvasText* text = asText(target)) {
            text->applyUniformGroupScaleCentered(s, c, g.rotation);
        } else {
            const QSizeF min = target->minSize();
            const double w = std::max(g.w * s, min.width());
            const double h = std::max(g.h * s, min.height());
            target->setGeometryBatched(c.x() - w / 2, c.y() - h / 2, w, h, g.rotation);
        }
        target->emitGeometryNotifications(1 | 2 | 4 | 8);
    }
    m_batch = false;
    m_outerRect = newRect;
    if (m_selectionKind == CanvasSelection::MultiRoot) {
        refreshMultiRootGroupHighlights();
        setMultiRootFrame(newRect, frame.rotation);
    }
    commonLayoutEnding();
    if (!m_propertyGesture.active) {
        m_batch = true;
        commitOuterGeometryMacro(QStringLiteral("Resize selection"), targets, starts, group, frameRect, frame.rotation,
                                 groupFrames);
        m_batch = false;
    }
}

void CanvasPaper::setOuterSelectionRotation(double degrees)
{
    if (!panelKind())
        return;
    const double current = outerSelectionRotation();
    const double d = degrees - current;
    const QList<CanvasItem*> targets = outerTransformTargets();
    if (std::abs(d) <= 1e-12 || targets.isEmpty())
        return;
    const QHash<int, OrientedFrame> groupFrames = selectedRootGroupFrames();
    if (m_selectionKind == CanvasSelection::SingleGroup) {
        CanvasGroup* group = asGroup(m_selectedItem);
        if (!group)
            return;
        const OrientedFrame start = group->orientedFrame();
        group->setOrientedFrame(start.rect(), degrees);
        commonLayoutEnding();
        if (!m_propertyGesture.active) {
            m_batch = true;
            commitOuterGeometryMacro(QStringLiteral("Rotate selection"), {}, {}, group, start.rect(), start.rotation,
                                     groupFrames);
            m_batch = false;
        }
        return;
    }
    const OrientedFrame frame = multiRootOrientedFrame();
    const QPointF pivot = frame.rect().center();
    QList<CanvasItem::GeomSnapshot> starts;
    for (CanvasItem* target : targets)
        starts.append(target ? target->snapshot() : CanvasItem::GeomSnapshot());
    m_batch = true;
    for (auto it = groupFrames.constBegin(); it != groupFrames.constEnd(); ++it) {
        CanvasGroup* g = groupById(it.key());
        if (!g)
            continue;
        const QPointF c = turned(it.value().rect().center(), pivot, d);
        const QSizeF size = it.value().rect().size();
        g->setOrientedFrame(QRectF(c.x() - size.width() / 2, c.y() - size.height() / 2, size.width(), size.height()),
                            it.value().rotation + d);
    }
    for (int i = 0; i < targets.size(); ++i) {
        CanvasItem* target = targets[i];
        if (!target)
            continue;
        const CanvasItem::GeomSnapshot& g = starts[i];
        const QPointF c = turned(QPointF(g.x + g.w / 2, g.y + g.h / 2), pivot, d);
        target->setGeometryBatched(c.x() - g.w / 2, c.y() - g.h / 2, g.w, g.h, g.rotation + d);
        target->emitGeometryNotifications(1 | 2 | 16);
    }
    m_batch = false;
    refreshMultiRootGroupHighlights();
    setMultiRootFrame(frame.rect(), degrees);
    m_outerRect = frame.rect();
    commonLayoutEnding();
    if (!m_propertyGesture.active) {
        m_batch = true;
        commitOuterGeometryMacro(QStringLiteral("Rotate selection"), targets, starts, nullptr, QRectF(), 0,
                                 groupFrames);
        m_batch = false;
    }
}

void CanvasPaper::beginOuterPropertyGesture()
{
    if (m_propertyGesture.active || !panelKind())
        return;
    const QList<CanvasItem*> targets = outerTransformTargets();
    if (targets.isEmpty())
        return;
    m_propertyGesture = PropertyGesture();
    m_propertyGesture.targets = targets;
    for (CanvasItem* target : targets)
        m_propertyGesture.starts.append(target ? target->snapshot() : CanvasItem::GeomSnapshot());
    m_propertyGesture.groupFrames = selectedRootGroupFrames();
    if (asGroup(m_selectedItem)) {
        m_propertyGesture.groupId = m_selectedItem->itemId();
        m_propertyGesture.groupRect =
            QRectF(m_selectedItem->ix(), m_selectedItem->iy(), m_selectedItem->width(), m_selectedItem->height());
        m_propertyGesture.groupRotation = m_selectedItem->irot();
    }
    m_propertyGesture.active = true;
}

void CanvasPaper::endOuterPropertyGesture()
{
    if (!m_propertyGesture.active)
        return;
    const PropertyGesture g = m_propertyGesture;
    m_propertyGesture = PropertyGesture();
    QList<CanvasItem*> targets;
    QList<CanvasItem::GeomSnapshot> starts;
    for (int i = 0; i < g.targets.size(); ++i) {
        if (g.targets[i] && m_items.contains(g.targets[i])) {
            targets.append(g.targets[i]);
            starts.append(g.starts[i]);
        }
    }
    CanvasGroup* group = g.groupId ? groupById(g.groupId) : nullptr;
    m_batch = true;
    if (group && !CanvasItem::differs(static_cast<CanvasItem*>(group)->width(), g.groupRect.width())
        && !CanvasItem::differs(static_cast<CanvasItem*>(group)->height(), g.groupRect.height()))
        commitOuterGeometryMacro(QStringLiteral("Edit selection geometry"), {}, {}, group, g.groupRect, g.groupRotation,
                                 g.groupFrames);
    else
        commitOuterGeometryMacro(QStringLiteral("Edit selection geometry"), targets, starts, group, g.groupRect,
                                 g.groupRotation, g.groupFrames);
    m_batch = false;
}

// --- Programmatic moves. ---

void CanvasPaper::moveSelectionBy(double dx, double dy)
{
    if (zeroDelta(dx, dy) || !m_selectedItem)
        return;
    const QList<CanvasItem*> targets = outerTransformTargets();
    if (targets.isEmpty())
        return;
    if (m_selectionKind == CanvasSelection::SingleGroup) {
        if (CanvasGroup* group = asGroup(m_selectedItem))
            moveRigidGroupBy(group, dx, dy);
        return;
    }
    QList<CanvasItem::GeomSnapshot> starts;
    for (CanvasItem* target : targets)
        starts.append(target ? target->snapshot() : CanvasItem::GeomSnapshot());
    const QHash<int, OrientedFrame> groupFrames = selectedRootGroupFrames();
    m_batch = true;
    for (auto it = groupFrames.constBegin(); it != groupFrames.constEnd(); ++it) {
        if (CanvasGroup* g = groupById(it.key()))
            g->setOrientedFrame(it.value().rect().translated(dx, dy), it.value().rotation);
    }
    for (int i = 0; i < targets.size(); ++i) {
        CanvasItem* target = targets[i];
        if (!target)
            continue;
        const CanvasItem::GeomSnapshot& g = starts[i];
        target->setGeometryBatched(g.x + dx, g.y + dy, g.w, g.h, g.rotation);
        target->emitGeometryNotifications(1 | 2);
    }
    m_batch = false;
    if (m_selectionKind == CanvasSelection::SingleChild && m_contextGroup) {
        syncContextSelectionFrame(true);
    } else if (m_selectionKind == CanvasSelection::MultiRoot) {
        refreshMultiRootGroupHighlights();
        if (!m_outerRect.isNull())
            m_outerRect.translate(dx, dy);
        else
            syncMultiRootOuterRect(false);
    }
    commonLayoutEnding();
    if (!m_propertyGesture.active) {
        m_batch = true;
        commitOuterGeometryMacro(QStringLiteral("Move selection"), targets, starts, nullptr, QRectF(), 0, groupFrames);
        m_batch = false;
    }
}

void CanvasPaper::moveRigidGroupBy(CanvasGroup* group, double dx, double dy)
{
    if (!group || zeroDelta(dx, dy))
        return;
    const OrientedFrame start = group->orientedFrame();
    group->setOrientedFrame(start.rect().translated(dx, dy), start.rotation);
    CanvasItem* g = static_cast<CanvasItem*>(group);
    if (m_selectionKind == CanvasSelection::SingleChild && group == m_contextGroup)
        syncContextSelectionFrame(false);
    else if (m_selectionKind == CanvasSelection::SingleGroup)
        m_outerRect = QRectF(g->ix(), g->iy(), g->width(), g->height());
    commonLayoutEnding();
    if (!m_propertyGesture.active)
        commitOuterGeometryMacro(QStringLiteral("Move selection"), {}, {}, group, start.rect(), start.rotation, {});
}
