#include "LineEdit.h"

#include <QContextMenuEvent>

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent) {}

void LineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    event->ignore();
}
