#include "makepagewindow.h"

MakePageWindow::MakePageWindow(QWidget* parent) : QWidget(parent)
{
}

MakePageWindow::~MakePageWindow() = default;
