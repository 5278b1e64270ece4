#include "JxMainWindow.h"

#include "JxCanvasMgr.h"
#include "JxMainFrame.h"

JxMainWindow::JxMainWindow(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Dorvik"));
}

void JxMainWindow::closeWindow()
{
    m_closing = true;
    if (JxCanvasMgr* canvas = JxMainFrame::install()->m_canvasMgr)
        canvas->flushSaveCurrCanvasProject();
}
