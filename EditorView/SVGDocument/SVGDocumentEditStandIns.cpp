// TEMPORARY MINIMAL STAND-IN. Placeholders for the members of the document's
// editing half (ResetAllFocus, EditText, UpdatePropertyInfo,
// BeginElementTransformAction, EndElementAttrAction, MoveOver, Undo, Redo,
// CanUndo, CanRedo, CopyByNode) and of its operations half
// (updateDistortElement, getParentDistortElement, isCloseedPath,
// undoStatckEmpty) that the editing core calls. Each does what its interface
// promises in the simplest way and nothing more.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElementDistort.h"
#include "SVGElementImage/SVGElementImage.h"
#include "SVGGlobal.h"

using namespace svgedit;

void CSVGDocument::ResetAllFocus()
{
    for (CSVGElement* e : m_selection)
        m_focusManager.ResetFocus(e, -1);
    m_redrawForeground = true;
}

CSVGElement* CSVGDocument::getParentDistortElement(CSVGElement* element)
{
    if (!element)
        return nullptr;
    CSVGElement* outer = nullptr;
    for (CSVGElement* p = element->getParentNode(); p && p != m_root && p != this; p = p->getParentNode())
        if (p->getNodeType() == SVGNode::Distort)
            outer = p;
    return outer;
}

void CSVGDocument::updateDistortElement(CSVGElement* element, bool deep)
{
    CSVGElement* outer = getParentDistortElement(element);
    if (!outer)
        return;
    if (!deep) {
        outer->resetChildDistortPath();
    } else {
        for (CSVGElement* d : outer->GetAllDistortElement())
            if (d && d != outer && d->getNodeType() == SVGNode::Distort)
                static_cast<CSVGElementDistort*>(d)->resetDistortPath(true);
    }
    static_cast<CSVGElementDistort*>(outer)->resetDistortPath(true);
}

bool CSVGDocument::isCloseedPath(const QPainterPath& path)
{
    for (const QPolygonF& sub : path.toSubpathPolygons()) {
        if (sub.isEmpty() || !(sub.first() == sub.last()))
            return false;
    }
    return true;
}

void CSVGDocument::EditText()
{
    if (refuseWhileBusy("EditText"))
        return;
    if (m_selection.size() != 1)
        return;
    CSVGElementShape* t = shape(m_selection.first());
    if (!t || t->getNodeType() != SVGNode::Text)
        return;
    t->setEditState(true);
    m_focusManager.ResetFocus(t, -1);
    ResettoAreaIfChange(t);
}

void CSVGDocument::UpdatePropertyInfo(bool)
{
    if (m_selection.size() != 1 || !m_selection.first() || m_selection.first()->getNodeType() != SVGNode::Text)
        return;
    CSVGElement* t = m_selection.first();
    QMap<int, QString> map = global.stdmapToQMap(t->getMapAttrValue());
    const bool multi = isMultiLineText(t);
    setTextToolbarFlags(map, !multi, !multi, hasTextCurvature(t));
    emit sig_textToolbarChange(map, true);
}

void CSVGDocument::BeginElementTransformAction()
{
    if (!m_transformComposite)
        m_transformComposite = new UndoCommandComposite(this);
    if (!m_recordTransform)
        return;
    for (CSVGElement* e : m_selection) {
        if (!e)
            continue;
        m_transformComposite->PushBack(new UndoCommandTransform(this, e));
        for (CSVGElement* member : e->GetAllChildElementByMerge())
            if (member && member != e)
                m_transformComposite->PushBack(new UndoCommandTransform(this, member));
    }
}

void CSVGDocument::EndElementAttrAction()
{
    if (!m_transformComposite)
        return;
    UndoCommandComposite* composite = m_transformComposite;
    m_transformComposite = nullptr;
    composite->EndValue();
    if (composite->count() == 0 || !m_undoManager)
        delete composite;
    else
        m_undoManager->addCommand(composite);
}

void CSVGDocument::MoveOver()
{
    EndElementAttrAction();
}

void CSVGDocument::Undo()
{
    if (refuseWhileBusy("Undo"))
        return;
    if (m_undoManager)
        m_undoManager->undo();
    m_redrawBackground = m_redrawForeground = m_redrawAreas = true;
}

void CSVGDocument::Redo()
{
    if (refuseWhileBusy("Redo"))
        return;
    if (m_undoManager)
        m_undoManager->redo();
    m_redrawBackground = m_redrawForeground = m_redrawAreas = true;
}

bool CSVGDocument::CanUndo() const
{
    return m_undoManager && m_undoManager->canUndo();
}

bool CSVGDocument::CanRedo() const
{
    return m_undoManager && m_undoManager->canRedo();
}

bool CSVGDocument::undoStatckEmpty() const
{
    return m_undoManager && m_undoManager->count() == 0;
}

namespace {

// What a plain clone leaves out of a document copy: the catalogue
// references, and for pictures the decoded picture with the tracing marked
// as done, so a copy is never traced again. Walks source and copy side by
// side while their child lists match.
void carryOverCopyState(CSVGElement* source, CSVGElement* copy)
{
    if (!source || !copy)
        return;
    copy->goodsInfo() = source->goodsInfo();
    copy->parentInfo() = source->parentInfo();
    copy->topicIds() = source->topicIds();
    if (source->getNodeType() == SVGNode::Image && copy->getNodeType() == SVGNode::Image) {
        auto* from = dynamic_cast<CSVGElementImage*>(source);
        auto* to = dynamic_cast<CSVGElementImage*>(copy);
        if (from && to) {
            if (!from->getImage().isNull())
                to->setImage(from->getImage());
            to->setLayerQueried(true);
        }
    }
    if (source->getChildCount() != copy->getChildCount())
        return;
    for (unsigned int i = 0; i < source->getChildCount(); ++i)
        carryOverCopyState(source->getChild(i), copy->getChild(i));
}

}  // namespace

CSVGElement* CSVGDocument::CopyByNode(CSVGElement* element)
{
    if (!element)
        return nullptr;
    CSVGElement* copy = element->cloneNode(true);
    carryOverCopyState(element, copy);
    return copy;
}
