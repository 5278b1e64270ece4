#pragma once
// A test paper for canvas items and groups. Items find their paper as the
// nearest ancestor whose class is named "CanvasPaper" and ask it questions by
// invoking methods by name; this one answers them from the fields below,
// which the tests set, and records what it was asked. For the group
// operations it is a plain document: an item list in z order, a selection,
// membership that keeps paper geometry, an undo stack, and a clipboard form
// of items (type, id, group, members, geometry).
//
// It carries the class name of the real document, so a test executable links
// either this library or the real paper, never both.

#include "CanvasGroupHost.h"
#include "CanvasItem.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QSet>

class CanvasPaper : public QQuickItem, public CanvasGroupHost {
    Q_OBJECT
    Q_PROPERTY(int selectionKind READ selectionKindValue NOTIFY selectionKindChanged)
    Q_PROPERTY(double pxPerMm READ pxPerMm WRITE setPxPerMm NOTIFY pxPerMmChanged)

public:
    explicit CanvasPaper(QQuickItem* parent = nullptr);
    ~CanvasPaper() override;

    // --- Questions items ask by name. ---
    Q_INVOKABLE void takeKeyboardFocus();
    Q_INVOKABLE bool hasSelectionChrome() const;
    Q_INVOKABLE bool isActiveGroupSelectionMemberItem(CanvasItem* item) const;
    Q_INVOKABLE bool isMemberOfSelectedRootGroupInMultiRoot(CanvasItem* item) const;
    Q_INVOKABLE bool shouldSelectGroupMemberOnClick(CanvasItem* item) const;
    Q_INVOKABLE bool outerSelectionConsumesPaperPoint(QPointF paperLocal);

    int selectionKindValue() const { return int(selectionKind()); }
    void setSelectionKind(int value);
    double pxPerMm() const { return m_pxPerMm; }
    void setPxPerMm(double value);

    // Answers. A kind of -1 follows the selection.
    int kind = -1;
    bool chrome = false;
    QSet<CanvasItem*> activeGroupMembers;
    QSet<CanvasItem*> multiRootGroupMembers;
    QSet<CanvasItem*> drillMembers;
    // Paper points inside this rectangle are taken by the outer selection.
    QRectF outerSelectionArea;

    // What was asked.
    int focusRequests = 0;
    QList<QPointF> askedPaperPoints;

    // --- The document for the group operations. ---
    // A new item on the paper at the top (parented, listed, connected).
    void add(CanvasItem* item);
    void undo();
    void redo();
    int undoCount() const { return m_undoIndex; }
    int redoCount() const { return m_commands.size() - m_undoIndex; }
    QStringList undoDescriptions() const;
    QString itemOrder() const;
    int connectionsOf(CanvasItem* item) const { return m_connections.value(item); }
    int actionNotifications = 0;
    QList<CanvasItem*> finishedEdits;

    QQuickItem* paperItem() override { return this; }
    QList<CanvasItem*> items() const override { return m_items; }
    QList<CanvasItem*> selection() const override { return m_selection; }
    CanvasItem* selectedItem() const override { return m_primary; }
    CanvasGroup* contextGroup() const override;
    CanvasSelection::Kind selectionKind() const override;
    QColor selectionColor() const override { return m_selectionColor; }
    CanvasItem* itemById(int id) const override;
    bool canGroupSelection() const override;
    QList<CanvasItem*> flattenGroupMembers(CanvasGroup* group) const override;
    void addItemInternal(CanvasItem* item, int index) override;
    void removeItemInternal(CanvasItem* item) override;
    void connectItemSignals(CanvasItem* item) override;
    void restoreItemOrder(const QList<CanvasItem*>& order) override;
    void attachGroupChild(CanvasGroup* group, CanvasItem* item) override;
    bool detachGroupChild(CanvasGroup* group, CanvasItem* item) override;
    bool replaceGroupChildren(CanvasGroup* group, const QList<CanvasItem*>& items) override;
    bool replaceGroupChildrenByIds(CanvasGroup* group, const QList<int>& ids) override;
    void updateGroupMembersZOrder(const QList<CanvasItem*>& members) override;
    void setSelectedInternal(CanvasItem* item, const QVariant& extra) override;
    void selectMultipleItems(const QList<CanvasItem*>& items) override;
    void clearSelection() override;
    void notifyActionAvailabilityChanged() override { ++actionNotifications; }
    void finishTextEdit(CanvasItem* item) override { finishedEdits.append(item); }
    void pushUndo(CanvasCommand* command) override;
    void deleteItem(CanvasItem* item) override;
    QByteArray serializeItems(const QList<CanvasItem*>& items) override;
    QList<CanvasItem*> deserializeItems(const QByteArray& bytes) override;
    void installDuplicatedItems(const QList<CanvasItem*>& items, double dx, double dy,
                                const QList<CanvasItem*>& toSelect) override;
    void installDuplicatedItemsIntoGroup(CanvasGroup* group, const QList<CanvasItem*>& items, double dx,
                                         double dy) override;

signals:
    void selectionKindChanged();
    void pxPerMmChanged();

private:
    void renumber();
    void reparentKeepingPaperGeometry(CanvasItem* item, QQuickItem* parent);
    void setSelection(const QList<CanvasItem*>& items);
    void installCopy(CanvasItem* item, double dx, double dy);

    double m_pxPerMm = 11.811023622047244;
    QColor m_selectionColor = QColor(48, 204, 216);
    QList<CanvasItem*> m_items;
    QList<CanvasItem*> m_selection;
    CanvasItem* m_primary = nullptr;
    QHash<CanvasItem*, int> m_connections;
    QList<CanvasCommand*> m_commands;
    int m_undoIndex = 0;
};
