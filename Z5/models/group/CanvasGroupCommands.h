#pragma once
// The undo entries of grouping and ungrouping. CanvasGroupDocumentOps does
// the change before the command exists, and the stack runs redo() when the
// command is pushed, so each command skips its first redo; afterwards redo
// replays and undo reverts from the snapshot. The commands point to the
// document, groups and items without owning them. "[GroupCommandTrace]"
// lines (info) follow every call.

#include "CanvasCommand.h"
#include "CanvasGroupDocumentOps.h"

#include <QList>

class CanvasGroup;
class CanvasGroupHost;
class CanvasItem;

class GroupCommand : public CanvasCommand {
    Q_OBJECT

public:
    GroupCommand(CanvasGroupHost* paper, const GroupSnapshot& snapshot, CanvasGroup* group,
                 const QList<CanvasGroup*>& absorbedGroups);

    void redo() override;
    void undo() override;
    QString description() const override;

private:
    CanvasGroupHost* m_paper;
    GroupSnapshot m_snapshot;
    CanvasGroup* m_group;
    QList<CanvasGroup*> m_absorbedGroups;
    bool m_firstRedoDone = false;
};

class UngroupCommand : public CanvasCommand {
    Q_OBJECT

public:
    UngroupCommand(CanvasGroupHost* paper, const GroupSnapshot& snapshot, const QList<CanvasGroup*>& groups,
                   const QList<CanvasItem*>& members, const QList<CanvasItem*>& selectAfter);

    void redo() override;
    void undo() override;
    QString description() const override;

private:
    CanvasGroupHost* m_paper;
    GroupSnapshot m_snapshot;
    QList<CanvasGroup*> m_groups;
    QList<CanvasItem*> m_members;
    QList<CanvasItem*> m_selectAfter;
    bool m_firstRedoDone = false;
};
