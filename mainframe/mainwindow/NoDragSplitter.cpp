#include "NoDragSplitter.h"

NoDragSplitter::NoDragSplitter(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent) {}

QSplitterHandle* NoDragSplitter::createHandle()
{
    QSplitterHandle* handle = QSplitter::createHandle();
    handle->setEnabled(false);
    return handle;
}
