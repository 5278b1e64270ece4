// Layer structure edits of the layer panel: moving an element before or
// after another one (into another parent too) as one undo step, and the
// small state queries the design window and the canvas manager ask.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElement/SVGElementShape.h"
#include "DorvikLog.h"

#include <QDebug>

using namespace svgedit;

void CSVGDocument::appendChildToParent(std::wstring oldParentId, std::wstring newParentId, std::wstring elementId,
                                       std::wstring targetId, bool after)
{
    if (!m_root)
        return;
    CSVGElement* oldParent = m_root->CSVGElement::getElementById(oldParentId);
    CSVGElement* newParent = m_root->CSVGElement::getElementById(newParentId);
    CSVGElement* element = m_root->CSVGElement::getElementById(elementId);
    CSVGElement* target = m_root->CSVGElement::getElementById(targetId);
    if (!oldParent || !newParent || !element || !target)
        return;
    qCDebug(lcDorvik) << "图层操作："
                      << "拖拽图层";
    if (element == target || refuseWhileBusy("appendChildToParent"))
        return;
    // A drop into the moved element's own subtree would cut it off the tree.
    for (CSVGElement* p = newParent; p; p = p->getParentNode())
        if (p == element) {
            qCDebug(lcDorvik) << "图层操作："
                              << "refused: the target lies inside the moved element";
            return;
        }

    ClearAllSelect();
    auto* composite = new UndoCommandComposite(this);
    const auto layerCommand = [&](CSVGElement* parent) -> SVGElementUndoCommand* {
        if (after)
            return new UndoCommandLayerAfter(this, parent, element, target);
        return new UndoCommandLayerBefore(this, parent, element, target);
    };
    if (oldParent == newParent) {
        composite->PushBack(layerCommand(newParent));
        m_undoManager->addCommand(composite);
        resetMergeElement(element, composite);
        updateParentElementRect(newParent, true);
    } else {
        composite->PushBack(layerCommand(newParent));
        const std::wstring visibility = newParent->getAttribute(L"visibility");
        composite->PushBack(new UndoCommandAttr(this, element, L"visibility", visibility, true));
        element->setChildAttribute(L"visibility", visibility, composite, true);
        if (oldParent == m_root) {
            m_undoManager->addCommand(composite);
            updateParentElementRect(element, true);
        } else {
            updateParentElementRect(element, true);
            m_undoManager->addCommand(composite);
        }
        // A group the move left empty stays in the tree (the rectangle code
        // would take it out, and undo could then not put the element back):
        // the groups above it are measured instead.
        if (oldParent->getChildCount() > 0)
            updateParentElementRect(oldParent, true);
        else
            updateParentElementRect(oldParent->getParentNode(), true);
        resetMergeElement(element, composite);
    }
    m_redrawAreas = true;
    renumber();
    for (CSVGElement* e : {element, target}) {
        if (CSVGElementShape* s = shape(e)) {
            if (isGroupLike(e))
                s->setDrawChild(false);
        }
        setParentDrawChild(e, false);
    }
    m_redrawForeground = true;
    AddToSelect(element, QColor(Qt::green), true);
    refreshSelectionBox(true);
    ResettoAreaIfChange(m_root);
    QList<STRUCT_ELEMENT_DATA> moved;
    if (CSVGElementShape* s = shape(element))
        moved.append(s->getElementInfo());
    emit sig_svgRootElement(getCanvasELementData(), m_root->getAttribute(L"id"), moved);
}

bool CSVGDocument::hasSelectText() const
{
    for (CSVGElement* e : m_selection)
        if (e && e->getNodeType() == SVGNode::Text)
            return true;
    return false;
}

void CSVGDocument::resetLayer()
{
    if (!m_root)
        return;
    emit sig_svgRootElement(QList<STRUCT_ELEMENT_DATA>(), m_root->getAttributeId(), QList<STRUCT_ELEMENT_DATA>());
}

bool CSVGDocument::undoStatckEmpty() const
{
    return m_undoManager && m_undoManager->count() == 0;
}
