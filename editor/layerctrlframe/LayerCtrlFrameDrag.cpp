// Dragging rows: drop marks (black accepted, red refused) while a row drag
// moves over the pages, scrolling the page near its edges, and the drop:
// on the layer page a move of the element next to another one (into or out
// of groups), on the colour page a new fill colour for the dragged element
// or for every element of a dragged colour group. The panel never moves rows
// itself; the design window's answer rebuilds them.

#include "LayerCtrlFrame.h"

#include "JxFlowLayout.h"
#include "SVGElement/SVGElement.h"
#include "DorvikLog.h"

#include <QCursor>
#include <QDebug>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

namespace {

const QColor kAccepted(0, 0, 0);
const QColor kRefused(255, 0, 0);
constexpr int kEdgeBand = 62;

bool isBooleanMerge(const STRUCT_ELEMENT_DATA& record)
{
    return record.nodeType == SVGNode::Merge && record.mergeType >= MERGE_UNIFY && record.mergeType <= MERGE_DIFFERENCE;
}

}  // namespace

// ---- Rules ----------------------------------------------------------------------------------

bool LayerCtrlFrame::IsParentToChildItem(LayerCtrlFrameItem* a, LayerCtrlFrameItem* b) const
{
    return a && b && a != b && a->getAllChildNodes().contains(b);
}

bool LayerCtrlFrame::IsToMergeItem(LayerCtrlFrameItem* source, LayerCtrlFrameItem* target) const
{
    if (!source || !target || source->getParentItem() == target->getParentItem())
        return false;
    if (isBooleanMerge(target->getSVGElementData()) && target->getMoveItemLevel() == target->getItemLevel())
        return false;
    LayerCtrlFrameItem* merge = target->getParentItem();
    while (merge && !isBooleanMerge(merge->getSVGElementData()))
        merge = merge->getParentItem();
    return merge && target->getItemLevel() <= target->getMoveItemLevel() && source->getSVGElementData().lineType != 0;
}

bool LayerCtrlFrame::IsToMergeFlatItem(LayerCtrlFrameItem* item) const
{
    return item && item->isFlatCompanion();
}

bool LayerCtrlFrame::layerDropRefused(LayerCtrlFrameItem* source, LayerCtrlFrameItem* target) const
{
    return IsParentToChildItem(source, target) || IsToMergeItem(source, target) || IsToMergeFlatItem(target);
}

bool LayerCtrlFrame::colourDropRefused(LayerCtrlFrameItem* source, LayerCtrlFrameItem* target) const
{
    return target->getItemLevel() == 0 || IsParentToChildItem(source, target)
           || source->getParentItem() == target->getParentItem();
}

// ---- Drag over ------------------------------------------------------------------------------

void LayerCtrlFrame::markPage(int type, LayerCtrlFrameItem* marked, const QColor& colour)
{
    for (LayerCtrlFrameItem* row : pageRows(type == 0 ? 0 : 1)) {
        if (row == marked)
            row->setDrawDragPos(true, colour);
        else
            row->setDrawDragPos(false, kAccepted);
    }
}

void LayerCtrlFrame::slot_OnDragPosItem(int from, int to, bool top, int type)
{
    // The drop rules look at whole row trees (of the page dragged over).
    completePagesFor(type);
    if (type == 1) {
        LayerCtrlFrameItem* target = rowAt(m_colorLayout, to);
        markPage(1, target, target && target->getItemLevel() == 0 ? kRefused : kAccepted);
        if (target)
            target->setPosState(top);
        autoScroll(m_colorArea);
        return;
    }
    LayerCtrlFrameItem* source = rowAt(m_layerLayout, from);
    LayerCtrlFrameItem* target = rowAt(m_layerLayout, to);
    if (!source || !target) {
        markPage(0, nullptr, kAccepted);
        return;
    }
    markPage(0, target, layerDropRefused(source, target) ? kRefused : kAccepted);
    target->setPosState(top);
    autoScroll(m_layerArea);
}

void LayerCtrlFrame::autoScroll(QScrollArea* area)
{
    const int y = area->mapFromGlobal(m_cursorPos ? m_cursorPos() : QCursor::pos()).y();
    const int h = area->height();
    if (y > h - kEdgeBand) {
        m_scrollDirection = 2;
    } else if (y >= kEdgeBand) {
        m_scrollDirection = 1;
        m_scrollTimer->stop();
        return;
    } else {
        m_scrollDirection = 0;
    }
    if (!m_scrollTimer->isActive())
        m_scrollTimer->start();
}

void LayerCtrlFrame::scrollDown()
{
    QScrollArea* area = m_ui->stackedWidget->currentIndex() == 0 ? m_layerArea : m_colorArea;
    QScrollBar* bar = area->verticalScrollBar();
    if (m_scrollDirection == 2) {
        if (bar->value() >= bar->maximum())
            m_scrollTimer->stop();
        else
            bar->setValue(bar->value() + bar->singleStep());
    } else if (m_scrollDirection == 0) {
        if (bar->value() <= bar->minimum())
            m_scrollTimer->stop();
        else
            bar->setValue(bar->value() - bar->singleStep());
    }
}

void LayerCtrlFrame::slot_moveOver(int type)
{
    if (type == 0 || type == 1)
        markPage(type, nullptr, kAccepted);
}

// ---- Drop -----------------------------------------------------------------------------------

QString LayerCtrlFrame::rowIdOrRoot(LayerCtrlFrameItem* row) const
{
    LayerCtrlFrameItem* parent = row->getParentItem();
    return parent ? parent->getItemID() : QString::fromStdWString(m_currId);
}

void LayerCtrlFrame::slot_OnDragItem(int from, int to, bool top, int type)
{
    completePagesFor(type);
    if (type == 1) {
        markPage(1, nullptr, kAccepted);
        LayerCtrlFrameItem* source = rowAt(m_colorLayout, from);
        int index = qMax(to, 0);
        if (index == m_colorLayout->count())
            index = m_colorLayout->count() - 1;
        LayerCtrlFrameItem* target = rowAt(m_colorLayout, index);
        if (!source || !target || colourDropRefused(source, target))
            return;
        LayerCtrlFrameItem* header = target->getParentItem();
        if (!header)
            return;
        // The row goes under the header at once; the page is listed anew
        // at the change the document reports.
        colourPageChanged();
        QList<std::wstring> ids;
        if (LayerCtrlFrameItem* oldHeader = source->getParentItem()) {
            oldHeader->removeChildItem(source);
            source->setParentItem(header);
            ids.append(source->getItemID().toStdWString());
        } else {
            for (LayerCtrlFrameItem* child : source->getChildNodes())
                ids.append(child->getItemID().toStdWString());
        }
        emit sig_updateLayer(ids, L"fill", header->getItemName().toStdWString(), true);
        return;
    }
    markPage(0, nullptr, kAccepted);
    LayerCtrlFrameItem* source = rowAt(m_layerLayout, from);
    LayerCtrlFrameItem* target = rowAt(m_layerLayout, to);
    if (!source || !target || layerDropRefused(source, target))
        return;
    qCDebug(lcDorvik) << from << to << top;
    emit sig_appendChild(rowIdOrRoot(source).toStdWString(), rowIdOrRoot(target).toStdWString(),
                         source->getItemID().toStdWString(), target->getItemID().toStdWString(), top);
}
