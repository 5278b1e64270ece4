#include "CanvasGroupCommands.h"

#include "CanvasGroupHost.h"
#include "DorvikLog.h"

#include <QQuickItem>
#include <QThread>

namespace {

QString address(const void* pointer)
{
    return QStringLiteral("0x%1").arg(quintptr(pointer), 0, 16);
}

QString threadId()
{
    return address(QThread::currentThreadId());
}

const void* paperAddress(CanvasGroupHost* paper)
{
    return paper ? static_cast<const void*>(paper->paperItem()) : nullptr;
}

void trace(const QString& line)
{
    qCInfo(lcDorvik).noquote() << line;
}

}  // namespace

GroupCommand::GroupCommand(CanvasGroupHost* paper, const GroupSnapshot& snapshot, CanvasGroup* group,
                           const QList<CanvasGroup*>& absorbedGroups)
    : m_paper(paper), m_snapshot(snapshot), m_group(group), m_absorbedGroups(absorbedGroups)
{}

void GroupCommand::redo()
{
    trace(QStringLiteral("[GroupCommandTrace] command=%1 action=group-redo phase=enter first=%2 paper=%3 group=%4 "
                         "thread=%5")
              .arg(address(this), m_firstRedoDone ? QStringLiteral("false") : QStringLiteral("true"),
                   address(paperAddress(m_paper)), address(m_group), threadId()));
    if (m_firstRedoDone) {
        CanvasGroupDocumentOps::applyGroupFromSnapshot(m_paper, m_snapshot, m_group, m_absorbedGroups);
        return;
    }
    m_firstRedoDone = true;
    trace(QStringLiteral("[GroupCommandTrace] command=%1 action=group-redo phase=first-skip").arg(address(this)));
}

void GroupCommand::undo()
{
    trace(QStringLiteral("[GroupCommandTrace] command=%1 action=group-undo phase=enter paper=%2 group=%3 thread=%4")
              .arg(address(this), address(paperAddress(m_paper)), address(m_group), threadId()));
    CanvasGroupDocumentOps::revertGroupFromSnapshot(m_paper, m_snapshot, m_group, m_absorbedGroups);
}

QString GroupCommand::description() const
{
    return QStringLiteral("Group");
}

UngroupCommand::UngroupCommand(CanvasGroupHost* paper, const GroupSnapshot& snapshot, const QList<CanvasGroup*>& groups,
                               const QList<CanvasItem*>& members, const QList<CanvasItem*>& selectAfter)
    : m_paper(paper), m_snapshot(snapshot), m_groups(groups), m_members(members), m_selectAfter(selectAfter)
{}

void UngroupCommand::redo()
{
    trace(QStringLiteral("[GroupCommandTrace] command=%1 action=ungroup-redo phase=enter first=%2 paper=%3 groups=%4 "
                         "thread=%5")
              .arg(address(this), m_firstRedoDone ? QStringLiteral("false") : QStringLiteral("true"),
                   address(paperAddress(m_paper)), QString::number(m_groups.size()), threadId()));
    if (m_firstRedoDone) {
        CanvasGroupDocumentOps::applyUngroupFromSnapshot(m_paper, m_snapshot, m_groups, m_members, m_selectAfter);
        return;
    }
    m_firstRedoDone = true;
    trace(QStringLiteral("[GroupCommandTrace] command=%1 action=ungroup-redo phase=first-skip").arg(address(this)));
}

void UngroupCommand::undo()
{
    trace(QStringLiteral("[GroupCommandTrace] command=%1 action=ungroup-undo phase=enter paper=%2 groups=%3 thread=%4")
              .arg(address(this), address(paperAddress(m_paper)), QString::number(m_groups.size()), threadId()));
    CanvasGroupDocumentOps::revertUngroupFromSnapshot(m_paper, m_snapshot, m_groups);
}

QString UngroupCommand::description() const
{
    return QStringLiteral("Ungroup");
}
