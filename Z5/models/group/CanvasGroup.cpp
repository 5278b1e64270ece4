#include "CanvasGroup.h"

CanvasGroup::CanvasGroup(QQuickItem* parent) : CanvasItem(parent)
{
    setFlag(ItemHasContents, false);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setTransformOrigin(QQuickItem::Center);
}

QString CanvasGroup::itemType() const
{
    return QStringLiteral("CanvasGroup");
}

bool CanvasGroup::isGroup() const
{
    return true;
}

bool CanvasGroup::paperDrawsSelectionFrame() const
{
    return true;
}

QList<int> CanvasGroup::supportedHandles() const
{
    return {TopLeft, TopRight, BottomLeft, BottomRight, Rotate};
}

void CanvasGroup::updateContentNode(QSGNode*) {}

void CanvasGroup::invalidateContentNode() {}

bool CanvasGroup::contains(const QPointF&) const
{
    return false;
}

// --- Members. ---

void CanvasGroup::membersChanged()
{
    m_boundsDirty = true;
    update();
    emit childIdsChanged();
}

void CanvasGroup::setChildIds(const QList<int>& ids)
{
    if (ids == m_childIds)
        return;
    m_childIds = ids;
    membersChanged();
}

void CanvasGroup::addChildId(int id)
{
    if (m_childIds.contains(id))
        return;
    m_childIds.append(id);
    membersChanged();
}

bool CanvasGroup::removeChildId(int id)
{
    if (m_childIds.removeAll(id) == 0)
        return false;
    membersChanged();
    return true;
}

void CanvasGroup::clearChildIds()
{
    if (m_childIds.isEmpty())
        return;
    m_childIds.clear();
    membersChanged();
}

void CanvasGroup::invalidateBounds()
{
    m_boundsDirty = true;
    update();
}

void CanvasGroup::cachePaperBounds(const QRectF& bounds)
{
    m_cachedPaperBounds = bounds;
    m_boundsDirty = false;
}

// --- Frame. ---

CanvasGroupBounds::OrientedFrame CanvasGroup::orientedFrame() const
{
    return CanvasGroupBounds::OrientedFrame{ix(), iy(), width(), height(), irot()};
}

void CanvasGroup::setOrientedFrame(const QRectF& rect, double angleDeg)
{
    setGeometrySilent(rect.x(), rect.y(), rect.width(), rect.height(), angleDeg);
    m_boundsDirty = true;
}

void CanvasGroup::setGroupRotationDeg(double deg)
{
    setGeometrySilent(ix(), iy(), width(), height(), deg);
    m_boundsDirty = true;
}

void CanvasGroup::refitTo(const QList<CanvasItem*>& members, QQuickItem* paper, double angle)
{
    const CanvasGroupBounds::OrientedFrame frame = CanvasGroupBounds::orientedFrameForItems(members, paper, angle);
    if (frame.isDegenerate())
        return;
    QList<GeomSnapshot> before;
    before.reserve(members.size());
    for (CanvasItem* member : members)
        before.append(member ? member->snapshot() : GeomSnapshot());
    setGeometrySilent(frame.x, frame.y, frame.w, frame.h, frame.rotation);
    m_boundsDirty = true;
    for (int i = 0; i < members.size(); ++i) {
        if (CanvasItem* member = members.at(i)) {
            const GeomSnapshot& s = before.at(i);
            member->setGeometryBatched(s.x, s.y, s.w, s.h, s.rotation);
        }
    }
}

void CanvasGroup::syncOrientedFrameBoundsFromMembers(const QList<CanvasItem*>& members, QQuickItem* paper)
{
    refitTo(members, paper, irot());
}

void CanvasGroup::syncOrientedFrameFromMembers(const QList<CanvasItem*>& members, QQuickItem* paper)
{
    refitTo(members, paper, 0);
}

void CanvasGroup::syncOrientedFrameBoundsFromMembers(QQuickItem* paper)
{
    syncOrientedFrameBoundsFromMembers(CanvasGroupBounds::flattenGroupMembers(this, paper), paper);
}

void CanvasGroup::syncOrientedFrameFromMembers(QQuickItem* paper)
{
    syncOrientedFrameFromMembers(CanvasGroupBounds::flattenGroupMembers(this, paper), paper);
}
