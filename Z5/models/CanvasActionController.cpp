#include "CanvasActionController.h"

#include "CanvasPaper.h"

namespace {

constexpr double kDefaultPxPerMm = 11.811023622047244;

}  // namespace

CanvasActionController::CanvasActionController(QObject* parent) : QObject(parent) {}

void CanvasActionController::setCanvas(CanvasPaper* paper)
{
    if (paper == m_canvas.data())
        return;
    for (const QMetaObject::Connection& c : qAsConst(m_connections))
        disconnect(c);
    m_connections.clear();
    m_canvas = paper;
    if (paper) {
        for (auto signal :
             {&CanvasPaper::selectedItemChanged, &CanvasPaper::selectionChanged, &CanvasPaper::itemCountChanged,
              &CanvasPaper::canUndoChanged, &CanvasPaper::canRedoChanged, &CanvasPaper::actionAvailabilityChanged})
            m_connections.append(connect(paper, signal, this, &CanvasActionController::scheduleActionStateUpdate));
        m_connections.append(connect(paper, &QObject::destroyed, this, [this] {
            m_canvas = nullptr;
            emit canvasChanged();
            scheduleActionStateUpdate();
        }));
    }
    emit canvasChanged();
    scheduleActionStateUpdate();
}

bool CanvasActionController::available(int action, bool editingRule) const
{
    CanvasPaper* paper = m_canvas.data();
    if (!paper || action < ClearSelection || action > Cancel)
        return false;
    const bool selected = paper->selectedItem() || !paper->selectionList().isEmpty();
    if (action == ClearSelection || action == Cancel)
        return selected;
    if (editingRule && paper->selectedItem() && paper->selectedItem()->isEditing())
        return false;
    switch (action) {
    case DeleteSelection: return paper->canDeleteSelection();
    case Copy: return paper->canCopySelection();
    case Cut: return paper->canCutSelection();
    case Paste: return paper->hasClipboardData();
    case Duplicate: return paper->canDuplicateSelection();
    case SelectAll: return paper->itemCount() > 0;
    case Undo: return paper->canUndo();
    case Redo: return paper->canRedo();
    case BringToFront: return paper->canBringSelectionToFront();
    case SendToBack: return paper->canSendSelectionToBack();
    case BringForward: return paper->canRaiseSelection();
    case SendBackward: return paper->canLowerSelection();
    case Group: return paper->canGroupSelection();
    case Ungroup: return paper->canUngroupSelection();
    default: {
        if (!selected)
            return false;
        for (CanvasItem* item : paper->selectionList()) {
            if (item && item->isLocked())
                return false;
        }
        return true;
    }
    }
}

bool CanvasActionController::canExecute(int action) const
{
    return available(action, true);
}

bool CanvasActionController::canExecuteFromSelectionUi(int action) const
{
    return available(action, false);
}

bool CanvasActionController::execute(int action, const QVariant& extraData)
{
    CanvasPaper* paper = m_canvas.data();
    if (!paper || !canExecute(action))
        return false;
    const double mm = paper->pxPerMm() > 0 ? paper->pxPerMm() : kDefaultPxPerMm;
    const double d = 0.2 * mm;
    const double big = 2 * mm;
    switch (action) {
    case ClearSelection:
    case Cancel: paper->clearSelection(); break;
    case DeleteSelection: paper->deleteSelectedItems(); break;
    case Copy: paper->copySelectedItems(); break;
    case Cut: paper->cutSelectedItems(); break;
    case Paste: paper->pasteItems(extraData); break;
    case Duplicate: paper->duplicateSelectedItems(); break;
    case SelectAll: paper->selectAll(); break;
    case Undo: paper->undo(); break;
    case Redo: paper->redo(); break;
    case BringToFront: paper->bringSelectionToFront(); break;
    case SendToBack: paper->sendSelectionToBack(); break;
    case BringForward: paper->raiseSelection(); break;
    case SendBackward: paper->lowerSelection(); break;
    case Group: paper->groupSelection(extraData); break;
    case Ungroup: paper->ungroupSelection(extraData); break;
    case MoveLeft:
    case MoveUp:
    case MoveRight:
    case MoveDown:
    case ShiftMoveLeft:
    case ShiftMoveUp:
    case ShiftMoveRight:
    case ShiftMoveDown: {
        // Left, up, right, down; the shifted moves take the larger step.
        static const QPointF directions[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
        const int index = (action - MoveLeft) % 4;
        const double step = action >= ShiftMoveLeft ? big : d;
        paper->moveSelectionBy(directions[index].x() * step, directions[index].y() * step);
        break;
    }
    default: return false;
    }
    return true;
}

bool CanvasActionController::executeFromSelectionUi(int action, const QVariant& extraData)
{
    if (!canExecuteFromSelectionUi(action))
        return false;
    CanvasPaper* paper = m_canvas.data();
    if (paper && paper->selectedItem() && paper->selectedItem()->isEditing())
        paper->finishTextEdit(paper->selectedItem());
    return execute(action, extraData);
}

void CanvasActionController::scheduleActionStateUpdate()
{
    if (m_updatePending)
        return;
    m_updatePending = true;
    QMetaObject::invokeMethod(this, "deliverActionStateUpdate", Qt::QueuedConnection);
}

void CanvasActionController::deliverActionStateUpdate()
{
    m_updatePending = false;
    ++m_revision;
    emit actionStateChanged();
}
