// The main window's canvas common object.

#include "jxmainwindow.h"

#include "JxCanvasCommon.h"

JxCanvasCommon* JxMainWindow::canvasCommon()
{
    if (!m_canvasCommon) {
        m_canvasCommon = new JxCanvasCommon;
        m_canvasCommon->setMainWindow(this);
        connect(m_canvasCommon, &JxCanvasCommon::sig_hideMsgBox, this, &JxMainWindow::hideMsgBox);
        connect(this, &QObject::destroyed, m_canvasCommon, &QObject::deleteLater);
    }
    return m_canvasCommon;
}
