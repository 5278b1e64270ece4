#include "CanvasCommand.h"

CanvasCommand::CanvasCommand() : QObject(nullptr) {}

CanvasCommand::~CanvasCommand() = default;

QString CanvasCommand::description() const
{
    return QStringLiteral("Command");
}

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
