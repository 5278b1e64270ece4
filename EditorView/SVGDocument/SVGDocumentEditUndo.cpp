// Keyboard moves of the selection, the end of an operation, and undo and
// redo with the refresh of handles, grid and layer list around them.

#include "SVGDocument.h"
#include "SVGDocumentAttributeStep.h"
#include "SVGDocumentEditCommon.h"
#include "Undo/SVGElementLife.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QUndoStack>

#include <unordered_set>
#include <vector>

using namespace svgedit;

void CSVGDocument::MoveSelect(int dx, int dy)
{
    if (refuseWhileBusy("MoveSelect"))
        return;
    if (m_selection.isEmpty())
        return;
    if (m_selection.size() == 1 && m_selection.first() && m_selection.first()->getEditState())
        return;
    // The steps of one key press, auto-repeats included, share one
    // composite; only another edit or MoveOver closes it.
    m_keyboardStep = false;
    BeginElementTransformAction();
    m_keyboardStep = true;
    TranslateG(QTransform::fromTranslate(dx, dy), m_focusPointInfo, m_recordTransform);
    m_recordTransform = false;
    checkedElementPos(m_selection);
    updateParentElementRect(m_focusPointInfo, true);
    // The shapes filed again and their cells drawn, with the handles; the
    // background (the canvas and its grid) stays as it is.
    fileTopsOfSelectionAgain(true);
    m_redrawAreas = true;
    m_redrawForeground = true;
}

void CSVGDocument::MoveOver()
{
    // A move by the keys ends as one by the mouse does: the design tells it
    // changed, so it is marked unsaved and auto-saved.
    const bool keyboardMove = m_keyboardStep && m_transformComposite;
    EndElementAttrAction();
    if (keyboardMove)
        emit sig_saveDoProject();
}

void CSVGDocument::OptOver()
{
    emit sig_saveDoProject();
}

bool CSVGDocument::CanUndo() const
{
    return m_undoManager && m_undoManager->canUndo();
}

bool CSVGDocument::CanRedo() const
{
    return m_undoManager && m_undoManager->canRedo();
}

void CSVGDocument::rebuildAfterUndo(bool undoing, ListReport report)
{
    CSVGElementShape* edited = m_selection.size() == 1 ? shape(m_selection.first()) : nullptr;
    if (edited && edited->getEditState()) {
        if (!undoing)
            updateParentElementRect(edited, true);
        updateParentElementRect(m_focusPointInfo, true);
        m_focusManager.RemoveElement(m_focusPointInfo);
        m_showFlash = true;
        if (!undoing)
            ResetAllFocus();
        m_focusManager.ResetFocus(edited, m_textEditIndex);
        if (!undoing)
            UpdatePropertyInfo(false);
    } else {
        renumber();
        updateParentElementRect(m_focusPointInfo, true);
        m_focusManager.ResetFocus(m_focusPointInfo, -1);
    }
    ResettoAreaIfChange(m_root);
    m_redrawForeground = true;
    m_redrawAreas = true;
    if (report == ListReport::Now)
        emitCanvasLists();
    else
        m_listsDue = true;
}

void CSVGDocument::reportDueLists()
{
    if (m_listsDue) {
        emitCanvasLists();
        return;
    }
    if (m_recordsDue.empty())
        return;
    // Those still in the design (a later edit may have taken one away).
    const auto inDesign = [this](CSVGElement* e) {
        while (e && e != m_root)
            e = e->getParentNode();
        return e && e == m_root;
    };
    QVector<CSVGElement*> painted;
    for (const auto& [element, serial] : m_recordsDue)
        if (svgElementLife::isAlive(element, serial) && inDesign(element))
            painted.append(element);
    m_recordsDue.clear();
    if (!painted.isEmpty())
        emit sig_updateElement(recordsOf(painted));
}

QVector<CSVGElement*> CSVGDocument::paintedByStep(const QUndoCommand* command) const
{
    ElementsOnce painted;
    const auto* step = dynamic_cast<const UndoCommandComposite*>(command);
    if (!step)
        return {};
    for (SVGElementUndoCommand* action : const_cast<UndoCommandComposite*>(step)->GetActions()) {
        const auto* change = dynamic_cast<const UndoCommandAttr*>(action);
        if (!change || !change->element() || !change->element()->IsShape() || !attributePaintsOnly(change->attribute()))
            return {};
        painted.note(change->element());
    }
    return painted.list();
}

void CSVGDocument::finishPaintStep(const QVector<CSVGElement*>& painted, ListReport report)
{
    // The selection is what it was; so is its box, but it is fitted again
    // as after any step (a selected group's box follows its members').
    updateParentElementRect(m_focusPointInfo, true);
    m_focusManager.ResetFocus(m_focusPointInfo, -1);
    fileAgainWherePainted(painted);
    m_redrawForeground = true;
    m_redrawAreas = true;
    if (report == ListReport::Now) {
        emit sig_updateElement(recordsOf(painted));
        return;
    }
    // Told with the lists of the step's turn; lists due already tell it.
    if (m_listsDue)
        return;
    std::unordered_set<const CSVGElement*> due;
    for (const auto& entry : m_recordsDue)
        due.insert(entry.first);
    for (CSVGElement* e : painted)
        if (due.insert(e).second)
            m_recordsDue.emplace_back(e, svgElementLife::serial(e));
}

bool CSVGDocument::deferWhileBusy(bool undo)
{
    // Behind steps still waiting too, so they are taken in the order asked.
    if (!isBusy() && m_deferredUndoSteps.empty())
        return false;
    qCDebug(lcDorvik) << "元素操作：" << (undo ? "Undo" : "Redo") << "waits for the worker to hand the elements back";
    m_deferredUndoSteps.push_back(undo);
    return true;
}

void CSVGDocument::takeDeferredUndoSteps()
{
    // A step that sends the worker a request makes the rest wait again.
    bool taken = false;
    while (!m_deferredUndoSteps.empty() && !isBusy()) {
        const bool undo = m_deferredUndoSteps.front();
        m_deferredUndoSteps.pop_front();
        if (undo)
            undoStep(ListReport::Now);
        else
            redoStep(ListReport::Now);
        taken = true;
    }
    // The view shows it as it does after an undo of its own.
    if (taken)
        emit sig_update();
}

void CSVGDocument::Undo(ListReport report)
{
    if (!deferWhileBusy(true))
        undoStep(report);
}

std::vector<CSVGElement*> CSVGDocument::topLevelElements() const
{
    std::vector<CSVGElement*> top;
    if (m_root)
        for (CSVGElement* child : m_root->childList())
            top.push_back(child);
    return top;
}

void CSVGDocument::reselectNested(CSVGElement* parent, const std::unordered_set<const CSVGElement*>& wanted)
{
    for (CSVGElement* child : parent->childList()) {
        // As they were: not given up for their group (the undo key holds
        // Ctrl, which would make a group whose shapes are all selected take
        // their place).
        if (parent != m_root && wanted.count(child) && shape(child) && isVisibleOrUnset(child))
            AddToSelect(child, QColor(Qt::green), false);
        reselectNested(child, wanted);
    }
}

void CSVGDocument::reselectAfterStep(const QVector<CSVGElement*>& selected, const std::vector<CSVGElement*>& before)
{
    // By identity: what the step brought onto the canvas (a deleted element
    // back, the parts of an ungrouped group, a redone add) and what was
    // selected and is still there. Elements the step took away are only
    // compared, never touched.
    const std::unordered_set<CSVGElement*> was(before.begin(), before.end());
    // The lists reported after the step carry the selection to the layer
    // panel.
    {
        const EditBatch batch(this);
        for (CSVGElement* child : topLevelElements()) {
            if (!shape(child) || !isVisibleOrUnset(child))
                continue;
            if (was.count(child) && !selected.contains(child))
                continue;
            AddToSelect(child, QColor(Qt::green), true);
        }
        // What was selected inside a group (rows of the layer panel) and is
        // still in the design stays selected too: found by walking the tree,
        // so that an element the step took away is never touched.
        std::unordered_set<const CSVGElement*> nested;
        for (CSVGElement* e : selected)
            if (!was.count(e))
                nested.insert(e);
        if (!nested.empty() && m_root)
            reselectNested(m_root, nested);
    }
    std::stable_sort(m_selection.begin(), m_selection.end(), SortElementByIndex);
}

void CSVGDocument::undoStep(ListReport report)
{
    closeKeyboardStep();
    CSVGElement* alone = m_selection.size() == 1 ? m_selection.first() : nullptr;
    const bool editing = alone && alone->getEditState();
    if (!editing && m_undoManager && m_undoManager->canUndo()) {
        const QUndoStack* stack = m_undoManager->stack();
        const QVector<CSVGElement*> painted = paintedByStep(stack->command(stack->index() - 1));
        if (!painted.isEmpty()) {
            qCDebug(lcDorvik) << "元素操作："
                              << "撤销";
            m_undoManager->undo();
            finishPaintStep(painted, report);
            return;
        }
    }
    const QVector<CSVGElement*> selected = m_selection;
    const std::vector<CSVGElement*> before = topLevelElements();
    if (editing) {
        // Nothing typed since editing began: nothing to take back.
        if (alone->getBaseNodeValue() == alone->getNodeValue())
            return;
    } else {
        ClearAllSelect();
    }
    qCDebug(lcDorvik) << "元素操作："
                      << "撤销";
    if (m_undoManager)
        m_undoManager->undo();
    if (!editing)
        reselectAfterStep(selected, before);
    rebuildAfterUndo(true, report);
}

void CSVGDocument::Redo(ListReport report)
{
    if (!deferWhileBusy(false))
        redoStep(report);
}

void CSVGDocument::redoStep(ListReport report)
{
    closeKeyboardStep();
    CSVGElement* alone = m_selection.size() == 1 ? m_selection.first() : nullptr;
    const bool editing = alone && alone->getEditState();
    if (!editing && m_undoManager && m_undoManager->canRedo()) {
        const QUndoStack* stack = m_undoManager->stack();
        const QVector<CSVGElement*> painted = paintedByStep(stack->command(stack->index()));
        if (!painted.isEmpty()) {
            qCDebug(lcDorvik) << "元素操作："
                              << "重做";
            m_undoManager->redo();
            finishPaintStep(painted, report);
            return;
        }
    }
    const QVector<CSVGElement*> selected = m_selection;
    const std::vector<CSVGElement*> before = topLevelElements();
    if (!editing)
        ClearAllSelect();
    qCDebug(lcDorvik) << "元素操作："
                      << "重做";
    if (m_undoManager)
        m_undoManager->redo();
    if (!editing)
        reselectAfterStep(selected, before);
    rebuildAfterUndo(false, report);
}
