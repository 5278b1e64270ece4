#pragma once
// The undo stack of one canvas document: two plain lists of commands, no
// merging, no depth limit, no clean state.
//
// push() discards the redo list, records the command and then applies it
// (redo), so a command's first redo may meet a document that already shows its
// change. undo() and redo() move one command between the lists with the
// replaying flag set while it runs; on an empty list they do nothing and emit
// nothing. The stack is the parent of every command pushed on it.
//
// GUI thread only.

#include <QObject>
#include <QVector>

class CanvasCommand;

class CanvasCommandStack : public QObject {
    Q_OBJECT
public:
    explicit CanvasCommandStack(QObject* parent = nullptr);
    ~CanvasCommandStack() override;

    // A null command is ignored.
    void push(CanvasCommand* command);
    void undo();
    void redo();
    // Deletes every recorded command (undo list last to first, then the redo list).
    void clear();

    bool canUndo() const { return !m_undo.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }
    // True only while undo() or redo() runs a command.
    bool isReplaying() const { return m_replaying; }
    // Oldest first, and the most recently undone last.
    const QVector<CanvasCommand*>& undoList() const { return m_undo; }
    const QVector<CanvasCommand*>& redoList() const { return m_redo; }

signals:
    // After every push, undo, redo and clear.
    void canUndoRedoChanged();

private:
    QVector<CanvasCommand*> m_undo;
    QVector<CanvasCommand*> m_redo;
    bool m_replaying = false;
};
