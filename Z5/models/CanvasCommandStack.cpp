#include "CanvasCommandStack.h"

#include "CanvasCommand.h"

CanvasCommandStack::CanvasCommandStack(QObject* parent) : QObject(parent) {}

CanvasCommandStack::~CanvasCommandStack()
{
    // The commands are children and go with the stack; the lists only must not
    // be read by a command's destructor.
    m_undo.clear();
    m_redo.clear();
}

void CanvasCommandStack::push(CanvasCommand* command)
{
    if (!command)
        return;
    while (!m_redo.isEmpty())
        delete m_redo.takeLast();
    command->setParent(this);
    m_undo.append(command);
    command->redo();
    emit canUndoRedoChanged();
}

void CanvasCommandStack::undo()
{
    if (m_undo.isEmpty())
        return;
    CanvasCommand* command = m_undo.takeLast();
    m_redo.append(command);
    m_replaying = true;
    command->undo();
    m_replaying = false;
    emit canUndoRedoChanged();
}

void CanvasCommandStack::redo()
{
    if (m_redo.isEmpty())
        return;
    CanvasCommand* command = m_redo.takeLast();
    m_undo.append(command);
    m_replaying = true;
    command->redo();
    m_replaying = false;
    emit canUndoRedoChanged();
}

void CanvasCommandStack::clear()
{
    while (!m_undo.isEmpty())
        delete m_undo.takeLast();
    while (!m_redo.isEmpty())
        delete m_redo.takeLast();
    emit canUndoRedoChanged();
}
