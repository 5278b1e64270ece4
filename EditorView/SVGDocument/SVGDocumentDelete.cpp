// Deleting the selected elements as one undo step.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElement/SVGElementShape.h"
#include "SVGElementText.h"
#include "Undo/SVGElementUndoCommand.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QHash>

#include <algorithm>

using namespace svgedit;

// Records the deletion of `element` in `composite`. A group whose children
// are all deleted is deleted in the same step, so one undo brings the group
// back with them. Answers the records of what is deleted.
QVector<STRUCT_ELEMENT_DATA> CSVGDocument::recordDeletion(UndoCommandComposite* composite, CSVGElement* element,
                                                          QHash<CSVGElement*, unsigned int>& taken)
{
    QVector<STRUCT_ELEMENT_DATA> removed;
    CSVGElement* parent = element->getParentNode();
    composite->PushBack(new UndoCommandDelete(this, element));
    removed.append(element->getElementInfo());
    setParentDrawChild(parent, false);
    if (parent && parent != m_root) {
        const unsigned int count = ++taken[parent];
        if (count == parent->getChildCount()) {
            composite->PushBack(new UndoCommandDelete(this, parent));
            if (CSVGElement* grand = parent->getParentNode(); grand && grand != m_root)
                updateParentElementRect(grand, true);
            removed.append(parent->getElementInfo());
        } else {
            updateParentElementRect(parent, true);
        }
    }
    return removed;
}

// Delete (forward) or Backspace in the text being edited: the selected
// characters, else the character after (before) the caret. Positions count
// characters (code points) and are clamped to the text; every change, also
// down to an empty or blank text, is one undo step.
bool CSVGDocument::deleteInText(CSVGElement* element, bool backward)
{
    CSVGTextServices* services = text(element);
    CSVGElementShape* s = shape(element);
    if (!services || !s)
        return true;
    std::wstring value = element->getNodeValue();
    const int length = static_cast<int>(value.size());
    if (length < m_textEditIndex)
        return false;
    auto* composite = new UndoCommandComposite(this);
    const int caretBefore = m_textEditIndex;
    QList<int> numbers = services->getSelectTextIndex();
    std::sort(numbers.begin(), numbers.end());
    if (!numbers.isEmpty()) {
        const int first = numbers.first();
        const int from = std::min(std::max(first, 1) - 1, length);
        value.erase(static_cast<size_t>(from), static_cast<size_t>(std::min<int>(numbers.size(), length - from)));
        m_textEditIndex = std::min(first <= 0 ? 0 : first - 1, static_cast<int>(value.size()));
    } else if (backward) {
        if (m_textEditIndex > 0) {
            --m_textEditIndex;
            value.erase(static_cast<size_t>(m_textEditIndex), 1);
        }
    } else if (m_textEditIndex < length) {
        value.erase(static_cast<size_t>(m_textEditIndex), 1);
    }
    if (backward)
        qCDebug(lcDorvik) << QString::fromStdWString(value);
    auto* command = new UndoCommandValue(this, element, value, caretBefore);
    element->setNodeValue(value, true);
    services->resetPath(true);
    services->resetMatrix(true);
    command->EndValue();
    composite->PushBack(command);
    if (element->getEditState()) {
        services->updateSelectIndex(CSVGRectF());
        if (auto* t = dynamic_cast<CSVGElementText*>(element)) {
            const QRectF r = t->getEditBoundingRect();
            refreshRect(s, r.center(), r);
        }
        AddElementToArea(s);
        if (element->getEditNameEnable()) {
            if (!value.empty())
                composite->PushBack(new UndoCommandAttr(this, element, L"name", value, true));
            element->setAttribute(L"name", value, true);
        }
        updateParentElementRect(m_focusPointInfo, true);
        m_focusManager.RemoveElement(m_focusPointInfo);
        m_showFlash = true;
        m_focusManager.ResetAllFocus();
        m_focusManager.ResetFocus(element, m_textEditIndex);
        m_redrawForeground = true;
        m_redrawAreas = true;
    }
    if (m_undoManager) {
        // The value is already in place: pushing re-applies the same state.
        m_undoManager->addCommand(composite);
    } else {
        delete composite;
    }
    if (m_root)
        ResettoAreaIfChange(m_root);
    UpdatePropertyInfo(false);
    return true;
}

// Pushes the deletion (or runs it without an undo manager), empties the
// selection and refreshes the selection box and the grid.
void CSVGDocument::commitDeletion(UndoCommandComposite* composite)
{
    if (m_undoManager) {
        m_undoManager->addCommand(composite);
    } else {
        composite->redo();
        delete composite;
    }
    ClearAllSelect();
    if (m_focusPointInfo) {
        updateParentElementRect(m_focusPointInfo, true);
        m_focusManager.ResetFocus(m_focusPointInfo, -1);
    }
    m_redrawAreas = true;
    if (m_root)
        ResettoAreaIfChange(m_root);
}

bool CSVGDocument::Delete()
{
    if (m_textEditIndex >= 0) {
        CSVGElement* alone = m_selection.size() == 1 ? m_selection.first() : nullptr;
        if (alone && alone->getNodeType() == SVGNode::Text)
            return deleteInText(alone, false);
        if (m_root)
            ResettoAreaIfChange(m_root);
        UpdatePropertyInfo(false);
        return true;
    }
    qCDebug(lcDorvik) << "元素操作："
                      << "删除元素:" << m_selection.size();
    if (m_selection.isEmpty())
        return true;
    auto* composite = new UndoCommandComposite(this);
    QVector<STRUCT_ELEMENT_DATA> removed;
    QVector<CSVGElement*> touched;
    QHash<CSVGElement*, unsigned int> taken;
    for (CSVGElement* e : m_selection) {
        if (!e)
            continue;
        CSVGElement* parent = e->getParentNode();
        removed += recordDeletion(composite, e, taken);
        for (CSVGElement* p = parent; p && p != m_root; p = p->getParentNode())
            touched.append(p);
    }
    commitDeletion(composite);
    QVector<STRUCT_ELEMENT_DATA> touchedData;
    for (CSVGElement* p : touched)
        if (p)
            touchedData.append(p->getElementInfo());
    emit sig_updateElement(touchedData);
    reportRemovedElements(removed);
    return true;
}

void CSVGDocument::DeleteElement()
{
    CSVGElement* alone = m_selection.size() == 1 ? m_selection.first() : nullptr;
    if (m_textEditIndex >= 0 && alone && alone->getNodeType() == SVGNode::Text && alone->getEditState()) {
        if (CSVGTextServices* t = dynamic_cast<CSVGTextServices*>(alone))
            t->updateSelectIndex(CSVGRectF());
        m_focusManager.RemoveElement(alone);
        CSVGElement* parent = alone->getParentNode();
        alone->remove(true);
        if (parent)
            updateParentElementRect(parent, true);
        if (m_root)
            ResettoAreaIfChange(m_root);
        return;
    }
    qCDebug(lcDorvik) << "元素操作："
                      << "删除元素";
    if (m_selection.isEmpty())
        return;
    auto* composite = new UndoCommandComposite(this);
    std::sort(m_selection.begin(), m_selection.end(), SortElementByIndex);
    QHash<CSVGElement*, unsigned int> taken;
    for (CSVGElement* e : m_selection)
        if (e)
            recordDeletion(composite, e, taken);
    commitDeletion(composite);
    emit sig_svgRootElement(getCanvasELementData(), m_root ? m_root->getAttribute(L"id") : std::wstring(),
                            QList<STRUCT_ELEMENT_DATA>());
}
