// Layer order, quarter turns and mirrors of the selection.

#include "SVGDocument.h"
#include "SVGDocumentEditCommon.h"

#include "SVGElement/SVGElementShape.h"
#include "Undo/SVGElementUndoCommand.h"
#include "DorvikLog.h"

#include <QDebug>

using namespace svgedit;

namespace {

CSVGElement* layerParent(CSVGElement* element, CSVGElement* root)
{
    CSVGElement* parent = element->getParentNode();
    return parent ? parent : root;
}

// Writes the command's log line; answers the element selected alone with its
// parent, or null when not exactly one element is selected.
CSVGElement* aloneForLayerMove(CSVGDocument& doc, const char* words, CSVGElement*& parent)
{
    qCDebug(lcDorvik) << "元素操作：" << words;
    const QVector<CSVGElement*> selection = doc.GetSelectElements();
    if (selection.size() != 1 || !selection.first())
        return nullptr;
    parent = layerParent(selection.first(), doc.GetRootSVGElement());
    return parent ? selection.first() : nullptr;
}

}  // namespace

// Renumbers the tree, selects the moved element alone and reports the new
// order.
void CSVGDocument::finishLayerMove(CSVGElement* element)
{
    int counter = 0;
    if (m_root)
        ReSetChildElementIndex(m_root, counter);
    m_redrawAreas = true;
    ClearAllSelect();
    AddToSelect(element, QColor(Qt::green), true);
    emit sig_svgRootElement(getCanvasELementData(), m_root ? m_root->getAttribute(L"id") : std::wstring(),
                            {element->getElementInfo()});
}

// Moves the single selected element with `move` inside one undo step.
template <typename Move>
static void layerMove(CSVGDocument* doc, CSVGElement* element, SVGElementUndoManager* undo, Move move)
{
    auto* command = new UndoCommandLayer(doc, element);
    move();
    command->EndValue();
    if (undo)
        undo->addCommand(command);
    else
        delete command;
}

void CSVGDocument::LayerTop()
{
    CSVGElement* parent = nullptr;
    CSVGElement* e = aloneForLayerMove(*this, "元素移至顶层", parent);
    if (!e)
        return;
    layerMove(this, e, m_undoManager, [&] { parent->appendChild(e, true); });
    finishLayerMove(e);
}

void CSVGDocument::LayerBottom()
{
    qCDebug(lcDorvik) << "元素操作："
                      << "元素移至最底层";
    if (m_selection.size() != 1 || !m_selection.first())
        return;
    CSVGElement* e = m_selection.first();
    CSVGElement* parent = e->getParentNode();
    if (!e->IsShape() || !parent || parent->getChildCount() == 0)
        return;
    CSVGElement* first = parent->getChild(0);
    if (!first || first == e || first->getAttribute(L"id").empty())
        return;
    auto* command = new UndoCommandLayerBefore(this, parent, e, first);
    // Pushing runs the move.
    if (m_undoManager) {
        m_undoManager->addCommand(command);
    } else {
        command->redo();
        delete command;
    }
    finishLayerMove(e);
}

void CSVGDocument::LayerUP()
{
    CSVGElement* parent = nullptr;
    CSVGElement* e = aloneForLayerMove(*this, "元素上移", parent);
    if (!e)
        return;
    const std::wstring id = GetLayerUp(e);
    CSVGElement* above = id.empty() ? nullptr : getElementById(id);
    layerMove(this, e, m_undoManager, [&] { parent->insertAfter(e, above, true, false); });
    finishLayerMove(e);
}

void CSVGDocument::LayerDown()
{
    CSVGElement* parent = nullptr;
    CSVGElement* e = aloneForLayerMove(*this, "元素下移", parent);
    if (!e)
        return;
    const std::wstring id = GetLayerDown(e);
    CSVGElement* below = id.empty() ? nullptr : getElementById(id);
    layerMove(this, e, m_undoManager, [&] { parent->insertBefore(e, below, true, true, false); });
    finishLayerMove(e);
}

// A quarter turn of every selected element about its own rotated box, as
// one undo step.
void CSVGDocument::turnSelection(bool right)
{
    if (m_selection.isEmpty())
        return;
    auto* composite = new UndoCommandComposite(this);
    for (CSVGElement* e : m_selection) {
        if (!e)
            continue;
        const std::wstring matrix = right ? GetTurnRight(e) : GetTurnLeft(e);
        if (matrix.empty())
            continue;
        auto* command = new UndoCommandAttr(this, e, L"transform", matrix, true);
        command->redo();
        e->resetUseMatrix(nullptr);
        composite->PushBack(command);
        m_focusManager.AddElement(e, QColor(Qt::green));
    }
    m_redrawForeground = true;
    m_redrawAreas = true;
    if (m_undoManager && composite->count() > 0)
        m_undoManager->addCommand(composite);
    else
        delete composite;
}

void CSVGDocument::TurnRight()
{
    turnSelection(true);
}

void CSVGDocument::TurnLeft()
{
    turnSelection(false);
}

void CSVGDocument::mirrorSelection(qreal sx, qreal sy)
{
    if (m_selection.isEmpty() || !m_focusPointInfo)
        return;
    auto* box = static_cast<CSVGElementShape*>(m_focusPointInfo);
    const QPointF c = box->getCenter();
    const QTransform t = QTransform().translate(c.x(), c.y()).scale(sx, sy).translate(-c.x(), -c.y());
    m_recordTransform = true;
    BeginElementTransformAction();
    ScaleG(t, box, box, m_recordTransform);
    m_redrawForeground = true;
    m_redrawAreas = true;
    EndElementAttrAction();
    box->setRotate(0);
    updateParentElementRect(box, false);
}

void CSVGDocument::MirrorRight()
{
    qCDebug(lcDorvik) << "元素操作："
                      << "元素垂直翻转";
    mirrorSelection(-1, 1);
}

void CSVGDocument::MirrorBottom()
{
    qCDebug(lcDorvik) << "元素操作："
                      << "元素水平翻转";
    mirrorSelection(1, -1);
}
