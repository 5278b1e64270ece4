#include "TestCanvasPaper.h"

CanvasPaper::CanvasPaper(QQuickItem* parent) : QQuickItem(parent) {}

void CanvasPaper::takeKeyboardFocus()
{
    ++focusRequests;
}

bool CanvasPaper::hasSelectionChrome() const
{
    return chrome;
}

bool CanvasPaper::isActiveGroupSelectionMemberItem(CanvasItem* item) const
{
    return activeGroupMembers.contains(item);
}

bool CanvasPaper::isMemberOfSelectedRootGroupInMultiRoot(CanvasItem* item) const
{
    return multiRootGroupMembers.contains(item);
}

bool CanvasPaper::shouldSelectGroupMemberOnClick(CanvasItem* item) const
{
    return drillMembers.contains(item);
}

bool CanvasPaper::outerSelectionConsumesPaperPoint(QPointF paperLocal)
{
    askedPaperPoints.append(paperLocal);
    return outerSelectionArea.contains(paperLocal);
}

void CanvasPaper::setSelectionKind(int value)
{
    if (kind == value)
        return;
    kind = value;
    emit selectionKindChanged();
}

void CanvasPaper::setPxPerMm(double value)
{
    if (m_pxPerMm == value)
        return;
    m_pxPerMm = value;
    emit pxPerMmChanged();
}
