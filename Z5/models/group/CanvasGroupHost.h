#pragma once
// What the group operations need of the canvas document. The document
// (CanvasPaper) implements it; the group code (CanvasGroupDocumentOps, the
// group commands) calls only this, so it builds and runs below the document.
//
// The item list holds every item on the paper, top-level and group members,
// in z order, bottom first; an item's z is its index after any reordering.
// The selection is in selection order. All of it runs on the GUI thread.

#include "CanvasSelection.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QVariant>

class CanvasCommand;
class CanvasGroup;
class CanvasItem;
class QQuickItem;

class CanvasGroupHost {
public:
    virtual ~CanvasGroupHost() = default;

    // The paper as an item: the visual and object parent of its top-level
    // items and groups.
    virtual QQuickItem* paperItem() = 0;

    // --- What is on the paper and what is selected. ---
    virtual QList<CanvasItem*> items() const = 0;
    virtual QList<CanvasItem*> selection() const = 0;
    virtual CanvasItem* selectedItem() const = 0;
    // The group whose member is selected in kind SingleChild, or null.
    virtual CanvasGroup* contextGroup() const = 0;
    virtual CanvasSelection::Kind selectionKind() const = 0;
    // The colour new items get.
    virtual QColor selectionColor() const = 0;
    virtual CanvasItem* itemById(int id) const = 0;
    virtual bool canGroupSelection() const = 0;
    // The group's members in member order that resolve and are no groups.
    virtual QList<CanvasItem*> flattenGroupMembers(CanvasGroup* group) const = 0;

    // --- The item list, without parenting or connecting. ---
    // Inserts at 0 <= index < count (renumbering z), else appends; nothing
    // when the item is listed already.
    virtual void addItemInternal(CanvasItem* item, int index) = 0;
    // Also drops the item from the selection; does not delete it.
    virtual void removeItemInternal(CanvasItem* item) = 0;
    // Connects the item's signals to the document once.
    virtual void connectItemSignals(CanvasItem* item) = 0;
    // The listed items of `order` first, the rest after; z renumbered.
    virtual void restoreItemOrder(const QList<CanvasItem*>& order) = 0;

    // --- Membership (CanvasGroupGraph), keeping paper geometry. ---
    virtual void attachGroupChild(CanvasGroup* group, CanvasItem* item) = 0;
    virtual bool detachGroupChild(CanvasGroup* group, CanvasItem* item) = 0;
    virtual bool replaceGroupChildren(CanvasGroup* group, const QList<CanvasItem*>& items) = 0;
    virtual bool replaceGroupChildrenByIds(CanvasGroup* group, const QList<int>& ids) = 0;
    // The group of the first member that has one moves to the place (and z)
    // of the last member of the list.
    virtual void updateGroupMembersZOrder(const QList<CanvasItem*>& members) = 0;

    // --- Selection. ---
    // The only selection (none for null).
    virtual void setSelectedInternal(CanvasItem* item, const QVariant& extra) = 0;
    virtual void selectMultipleItems(const QList<CanvasItem*>& items) = 0;
    virtual void clearSelection() = 0;
    virtual void notifyActionAvailabilityChanged() = 0;
    // Ends in-place editing of a text item that is being edited.
    virtual void finishTextEdit(CanvasItem* item) = 0;

    // --- Undo, deletion and copies. ---
    // The stack takes the command and runs its redo at once (or drops it
    // while recording is suspended).
    virtual void pushUndo(CanvasCommand* command) = 0;
    // Undoable.
    virtual void deleteItem(CanvasItem* item) = 0;
    // The clipboard form of the items, and new items (not on the paper yet)
    // built from it with their membership rewired to the new ids.
    virtual QByteArray serializeItems(const QList<CanvasItem*>& items) = 0;
    virtual QList<CanvasItem*> deserializeItems(const QByteArray& bytes) = 0;
    virtual void installDuplicatedItems(const QList<CanvasItem*>& items, double dx, double dy,
                                        const QList<CanvasItem*>& toSelect) = 0;
    virtual void installDuplicatedItemsIntoGroup(CanvasGroup* group, const QList<CanvasItem*>& items, double dx,
                                                 double dy) = 0;
};
