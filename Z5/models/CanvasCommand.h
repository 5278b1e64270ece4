#pragma once
// One entry of the canvas document's undo stack. The stack runs redo() as
// soon as a command is pushed and owns the command from then on; a command
// never owns the document or the items it points to.

#include <QObject>
#include <QString>

class CanvasCommand : public QObject {
    Q_OBJECT

public:
    explicit CanvasCommand(QObject* parent = nullptr) : QObject(parent) {}
    ~CanvasCommand() override = default;

    virtual void redo() = 0;
    virtual void undo() = 0;
    // Shown in the undo history ("Group", "Edit text" ...).
    virtual QString description() const { return QString(); }
};
