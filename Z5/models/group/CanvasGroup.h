#pragma once
// A group of canvas items. It lists its members by item id; its own paper
// geometry (ix, iy, iw, ih, irot) is the group's oriented frame around them.
// The document makes every member a child item of the group, keeping the
// member's paper geometry, so moving or turning the group carries the
// members along.
//
// The group draws nothing and never takes the pointer (contains() is always
// false): clicks land on the members and the group rules decide when a click
// means the group. The paper draws its selection frame. Handles: the four
// corners and the rotate icon. Groups have one level: members are never
// groups (CanvasGroupGraph keeps it so).

#include "CanvasGroupBounds.h"
#include "CanvasItem.h"

#include <QList>
#include <QRectF>

class CanvasGroup : public CanvasItem {
    Q_OBJECT
    Q_PROPERTY(QList<int> childIds READ childIds WRITE setChildIds NOTIFY childIdsChanged)

public:
    explicit CanvasGroup(QQuickItem* parent = nullptr);

    QList<int> childIds() const { return m_childIds; }
    // Every change marks the bounds cache, repaints and emits childIdsChanged;
    // a call that changes nothing does none of this.
    void setChildIds(const QList<int>& ids);
    Q_INVOKABLE void addChildId(int id);
    // Removes every occurrence; true when there was one.
    Q_INVOKABLE bool removeChildId(int id);
    Q_INVOKABLE void clearChildIds();

    // The document's cache of the members' axis-aligned paper bounds.
    void invalidateBounds();
    void cachePaperBounds(const QRectF& bounds);
    bool boundsDirty() const { return m_boundsDirty; }
    QRectF cachedPaperBounds() const { return m_cachedPaperBounds; }

    CanvasGroupBounds::OrientedFrame orientedFrame() const;
    // Moves the frame; the members are not adjusted (they move with it).
    void setOrientedFrame(const QRectF& rect, double angleDeg);
    void setGroupRotationDeg(double deg);
    // Refit the frame to the members, at the current angle or at 0, while
    // every member keeps its paper position, size and rotation.
    void syncOrientedFrameBoundsFromMembers(const QList<CanvasItem*>& members, QQuickItem* paper);
    void syncOrientedFrameFromMembers(const QList<CanvasItem*>& members, QQuickItem* paper);
    void syncOrientedFrameBoundsFromMembers(QQuickItem* paper);
    void syncOrientedFrameFromMembers(QQuickItem* paper);

    QString itemType() const override;
    bool isGroup() const override;
    bool paperDrawsSelectionFrame() const override;
    QList<int> supportedHandles() const override;
    void updateContentNode(QSGNode* parent) override;
    void invalidateContentNode() override;
    bool contains(const QPointF& point) const override;

signals:
    void childIdsChanged();

private:
    void membersChanged();
    void refitTo(const QList<CanvasItem*>& members, QQuickItem* paper, double angle);

    QList<int> m_childIds;
    bool m_boundsDirty = true;
    QRectF m_cachedPaperBounds;
};
