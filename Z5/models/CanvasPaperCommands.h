#pragma once
// The undo commands of the canvas document. Each captures what it needs when it
// is built and refers to its items by pointer (items taken off the paper stay
// the paper's children, so the pointers stay valid for the paper's life).

#include "CanvasCommand.h"
#include "CanvasItem.h"
#include "CanvasText.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QString>

class CanvasGroup;
class CanvasPaper;
class CanvasText;

// A list of child commands applied and reverted as one step. Both redo() and
// undo() run the children from the last added to the first; an empty macro
// does nothing. The macro owns its children.
class MacroCommand : public CanvasCommand {
    Q_OBJECT
public:
    explicit MacroCommand(const QString& text);
    ~MacroCommand() override;

    void append(CanvasCommand* child);
    int childCount() const { return m_children.size(); }
    CanvasCommand* child(int index) const { return m_children.value(index); }

    void redo() override;
    void undo() override;
    QString description() const override;

private:
    QList<CanvasCommand*> m_children;
    QString m_text;
};

// A new item. The item is already on the paper when the command is pushed, so
// the first redo does nothing; later redos put it back on top (keeping its z
// value) and into the group it belonged to when the command was built.
class AddItemCommand : public CanvasCommand {
    Q_OBJECT
public:
    AddItemCommand(CanvasPaper* paper, CanvasItem* item, int parentGroupId);
    void redo() override;
    void undo() override;
    QString description() const override { return QStringLiteral("Command"); }
    CanvasItem* item() const { return m_item; }

private:
    CanvasPaper* m_paper;
    CanvasItem* m_item;
    int m_parentGroupId;
    bool m_firstRedoDone = false;
};

// One item taken off the paper. Undo puts it back at its old list position,
// into its group with the group frame and the member geometry captured here,
// and, for a group, re-attaches the members that are still on the paper.
class DeleteItemCommand : public CanvasCommand {
    Q_OBJECT
public:
    DeleteItemCommand(CanvasPaper* paper, CanvasItem* item, int index);
    void redo() override;
    void undo() override;
    QString description() const override { return QStringLiteral("Command"); }

private:
    CanvasPaper* m_paper;
    CanvasItem* m_item;
    int m_index;
    CanvasGroup* m_parentGroup = nullptr;
    CanvasItem::GeomSnapshot m_groupFrame;
    QList<CanvasItem*> m_groupMembers;
    QList<CanvasItem::GeomSnapshot> m_groupMemberSnapshots;
    QList<CanvasItem*> m_ownMembers;
};

// A change of the item order (bring to front, raise, ...).
class ZOrderChangeCommand : public CanvasCommand {
    Q_OBJECT
public:
    ZOrderChangeCommand(CanvasPaper* paper, const QList<CanvasItem*>& before, const QList<CanvasItem*>& after);
    void redo() override;
    void undo() override;
    QString description() const override;

private:
    CanvasPaper* m_paper;
    QList<CanvasItem*> m_before;
    QList<CanvasItem*> m_after;
};

class FlipChangeCommand : public CanvasCommand {
    Q_OBJECT
public:
    FlipChangeCommand(CanvasItem* item, int before, int after);
    void redo() override;
    void undo() override;
    QString description() const override;

private:
    CanvasItem* m_item;
    int m_before;
    int m_after;
};

// A finished geometry change of one item; applied through restore(), which
// emits no new geometryCommitted.
class GeometryChangeCommand : public CanvasCommand {
    Q_OBJECT
public:
    GeometryChangeCommand(CanvasItem* item, const CanvasItem::GeomSnapshot& before,
                          const CanvasItem::GeomSnapshot& after);
    void redo() override;
    void undo() override;
    QString description() const override { return QStringLiteral("Command"); }
    CanvasItem* item() const { return m_item; }
    CanvasItem::GeomSnapshot before() const { return m_before; }
    CanvasItem::GeomSnapshot after() const { return m_after; }

private:
    CanvasItem* m_item;
    CanvasItem::GeomSnapshot m_before;
    CanvasItem::GeomSnapshot m_after;
};

// A finished style change of a text, applied through restore(): the style
// and the box it had before or after, together.
class TextStyleCommand : public GeometryChangeCommand {
    Q_OBJECT
public:
    using GeometryChangeCommand::GeometryChangeCommand;
    QString description() const override { return QStringLiteral("Text style"); }
};

// A change of a group's oriented frame.
class GroupFrameChangeCommand : public CanvasCommand {
    Q_OBJECT
public:
    GroupFrameChangeCommand(CanvasPaper* paper, CanvasGroup* group, const QRectF& beforeRect, double beforeRotation,
                            const QRectF& afterRect, double afterRotation);
    void redo() override;
    void undo() override;
    QString description() const override { return QStringLiteral("Command"); }

private:
    CanvasPaper* m_paper;
    CanvasGroup* m_group;
    QRectF m_beforeRect;
    double m_beforeRotation;
    QRectF m_afterRect;
    double m_afterRotation;
};

// A committed in-place text edit.
class TextEditCommand : public CanvasCommand {
    Q_OBJECT
public:
    TextEditCommand(CanvasText* text, const QString& before, const QString& after);
    void redo() override;
    void undo() override;
    QString description() const override;

private:
    QPointer<CanvasText> m_text;
    QString m_before;
    QString m_after;
};
