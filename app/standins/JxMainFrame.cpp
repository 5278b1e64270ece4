#include "JxMainFrame.h"

#include "JxCanvasMgr.h"
#include "JxMainWindow.h"
#include "JxUserInfoViewMgr.h"

JxMainFrame* JxMainFrame::install()
{
    static JxMainFrame frame;
    return &frame;
}

void JxMainFrame::init(QTranslator* /*translator*/, const QString& /*i18nName*/, bool show)
{
    if (!m_initialised) {
        m_initialised = true;
        m_canvasMgr = new JxCanvasMgr(this);
        m_userInfoViewMgr = new JxUserInfoViewMgr(this);
    }
    showMainWindow(show);
}

void JxMainFrame::showMainWindow(bool show)
{
    if (!m_mainWindow) {
        m_mainWindow = new JxMainWindow();  // no parent; never deleted by the frame
        m_mainWindow->resize(900, 600);
    }
    if (show) {
        m_mainWindow->show();
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    } else {
        m_mainWindow->hide();
    }
}
