#include "CanvasPaperCommands.h"

#include "CanvasPaper.h"
#include "CanvasText.h"

#include "CanvasGroupDocumentOps.h"
#include "CanvasGroupGraph.h"
#include "CanvasGroupLogic.h"


// --- MacroCommand ---

MacroCommand::MacroCommand(const QString& text) : m_text(text) {}

MacroCommand::~MacroCommand()
{
    qDeleteAll(m_children);
}

void MacroCommand::append(CanvasCommand* child)
{
    if (child)
        m_children.append(child);
}

void MacroCommand::redo()
{
    for (int i = m_children.size() - 1; i >= 0; --i)
        m_children[i]->redo();
}

void MacroCommand::undo()
{
    for (int i = m_children.size() - 1; i >= 0; --i)
        m_children[i]->undo();
}

QString MacroCommand::description() const
{
    return m_text;
}

// --- AddItemCommand ---

AddItemCommand::AddItemCommand(CanvasPaper* paper, CanvasItem* item, int parentGroupId)
    : m_paper(paper), m_item(item), m_parentGroupId(parentGroupId)
{}

void AddItemCommand::redo()
{
    if (!m_firstRedoDone) {
        m_firstRedoDone = true;
        return;
    }
    if (!m_paper || !m_item)
        return;
    m_item->setParentItem(m_paper);
    m_paper->addItemInternal(m_item, -1);
    if (CanvasGroup* group = m_paper->groupById(m_parentGroupId))
        m_paper->attachGroupChild(group, m_item);
}

void AddItemCommand::undo()
{
    if (!m_paper || !m_item)
        return;
    if (CanvasGroup* group = m_paper->groupById(m_parentGroupId))
        m_paper->detachGroupChild(group, m_item);
    m_paper->removeItemInternal(m_item);
    m_item->setParentItem(nullptr);
}

// --- DeleteItemCommand ---

DeleteItemCommand::DeleteItemCommand(CanvasPaper* paper, CanvasItem* item, int index)
    : m_paper(paper), m_item(item), m_index(index)
{
    if (!paper || !item)
        return;
    m_parentGroup = paper->groupById(item->parentGroupId());
    if (m_parentGroup) {
        m_groupFrame = static_cast<CanvasItem*>(m_parentGroup)->snapshot();
        for (int id : m_parentGroup->childIds()) {
            if (CanvasItem* member = paper->itemById(id)) {
                m_groupMembers.append(member);
                m_groupMemberSnapshots.append(member->snapshot());
            }
        }
    }
    if (CanvasGroup* own = CanvasPaper::asGroup(item)) {
        for (int id : own->childIds()) {
            if (CanvasItem* member = paper->itemById(id))
                m_ownMembers.append(member);
        }
    }
}

void DeleteItemCommand::redo()
{
    if (!m_paper || !m_item)
        return;
    if (m_parentGroup)
        m_paper->detachGroupChild(m_parentGroup, m_item);
    if (CanvasGroup* own = CanvasPaper::asGroup(m_item)) {
        for (CanvasItem* member : m_ownMembers)
            m_paper->detachGroupChild(own, member);
    }
    m_paper->removeItemInternal(m_item);
    m_item->setParentItem(nullptr);
    if (m_parentGroup && !m_parentGroup->childIds().isEmpty())
        m_parentGroup->syncOrientedFrameBoundsFromMembers(m_paper);
}

void DeleteItemCommand::undo()
{
    if (!m_paper || !m_item)
        return;
    m_item->setParentItem(m_paper);
    m_paper->addItemInternal(m_item, m_index);
    const QList<CanvasItem*> onPaper = m_paper->items();
    if (m_parentGroup && onPaper.contains(static_cast<CanvasItem*>(m_parentGroup))) {
        m_paper->attachGroupChild(m_parentGroup, m_item);
        if (m_groupFrame.w != 0 || m_groupFrame.h != 0) {
            m_parentGroup->setOrientedFrame(QRectF(m_groupFrame.x, m_groupFrame.y, m_groupFrame.w, m_groupFrame.h),
                                            m_groupFrame.rotation);
            for (int i = 0; i < m_groupMembers.size(); ++i) {
                CanvasItem* member = m_groupMembers[i];
                if (!member || !onPaper.contains(member))
                    continue;
                const CanvasItem::GeomSnapshot& s = m_groupMemberSnapshots[i];
                member->setGeometryBatched(s.x, s.y, s.w, s.h, s.rotation);
            }
        }
    }
    if (CanvasGroup* own = CanvasPaper::asGroup(m_item)) {
        for (CanvasItem* member : m_ownMembers) {
            if (onPaper.contains(member))
                m_paper->attachGroupChild(own, member);
        }
    }
}

// --- ZOrderChangeCommand ---

ZOrderChangeCommand::ZOrderChangeCommand(CanvasPaper* paper, const QList<CanvasItem*>& before,
                                         const QList<CanvasItem*>& after)
    : m_paper(paper), m_before(before), m_after(after)
{}

void ZOrderChangeCommand::redo()
{
    if (m_paper)
        m_paper->restoreItemOrder(m_after);
}

void ZOrderChangeCommand::undo()
{
    if (m_paper)
        m_paper->restoreItemOrder(m_before);
}

QString ZOrderChangeCommand::description() const
{
    return QStringLiteral("Change z-order");
}

// --- FlipChangeCommand ---

FlipChangeCommand::FlipChangeCommand(CanvasItem* item, int before, int after)
    : m_item(item), m_before(before), m_after(after)
{}

void FlipChangeCommand::redo()
{
    if (m_item)
        m_item->setFlip(m_after);
}

void FlipChangeCommand::undo()
{
    if (m_item)
        m_item->setFlip(m_before);
}

QString FlipChangeCommand::description() const
{
    return QStringLiteral("Flip");
}

// --- GeometryChangeCommand ---

GeometryChangeCommand::GeometryChangeCommand(CanvasItem* item, const CanvasItem::GeomSnapshot& before,
                                             const CanvasItem::GeomSnapshot& after)
    : m_item(item), m_before(before), m_after(after)
{}

void GeometryChangeCommand::redo()
{
    if (m_item)
        m_item->restore(m_after);
}

void GeometryChangeCommand::undo()
{
    if (m_item)
        m_item->restore(m_before);
}

// --- GroupFrameChangeCommand ---

GroupFrameChangeCommand::GroupFrameChangeCommand(CanvasPaper* paper, CanvasGroup* group, const QRectF& beforeRect,
                                                 double beforeRotation, const QRectF& afterRect, double afterRotation)
    : m_paper(paper),
      m_group(group),
      m_beforeRect(beforeRect),
      m_beforeRotation(beforeRotation),
      m_afterRect(afterRect),
      m_afterRotation(afterRotation)
{}

void GroupFrameChangeCommand::redo()
{
    if (m_paper && m_group)
        m_paper->restoreGroupOrientedFrame(m_group, m_afterRect, m_afterRotation);
}

void GroupFrameChangeCommand::undo()
{
    if (m_paper && m_group)
        m_paper->restoreGroupOrientedFrame(m_group, m_beforeRect, m_beforeRotation);
}

// --- TextEditCommand ---

TextEditCommand::TextEditCommand(CanvasText* text, const QString& before, const QString& after)
    : m_text(text), m_before(before), m_after(after)
{}

void TextEditCommand::redo()
{
    if (m_text)
        m_text->setText(m_after);
}

void TextEditCommand::undo()
{
    if (m_text)
        m_text->setText(m_before);
}

QString TextEditCommand::description() const
{
    return QStringLiteral("Edit text");
}
