#pragma once
// One undoable change of the QML canvas document. A command captures, when it
// is built, everything it needs to apply (redo) and revert (undo) its change,
// and refers to the items it touches by pointer; it does not own them (items
// taken off the paper stay alive as the paper's children, so the pointers stay
// valid for the paper's life). Built without a parent; the stack it is pushed
// on becomes its parent.

#include <QObject>
#include <QList>
#include <QString>

class CanvasCommand : public QObject {
    Q_OBJECT
public:
    CanvasCommand();
    ~CanvasCommand() override;

    virtual void redo() = 0;
    virtual void undo() = 0;
    // "Command" unless a kind names itself.
    virtual QString description() const;
};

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
