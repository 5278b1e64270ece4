// The main window's make page: created once in the page stack, wired to the
// window, and shown as the preview or the execution step.

#include "jxmainwindow.h"

#include "makepagewindow.h"

#include <QStackedWidget>

MakePageWindow* JxMainWindow::makePage()
{
    if (m_makePage)
        return m_makePage;
    auto* page = new MakePageWindow(this);
    m_makePage = page;
    page->hide();
    if (m_stack)
        m_stack->addWidget(page);
    connect(this, &JxMainWindow::sig_cancel, page, &MakePageWindow::slot_cancel);
    connect(this, &JxMainWindow::sig_resetMaterial, page, &MakePageWindow::slot_resetMaterial);
    connect(this, &JxMainWindow::sig_guideFeedPaperRead, page, &MakePageWindow::slot_guideFeedPaperRead);
    connect(page, &MakePageWindow::sig_next, this, &JxMainWindow::onNext);
    connect(page, &MakePageWindow::sig_makeLog, this, &JxMainWindow::slot_makeLog);
    emit sig_makePageCreated(page);
    return page;
}

void JxMainWindow::showMakeView(int page)
{
    MakePageWindow* makePageWidget = makePage();
    if (m_stack) {
        m_stack->setCurrentWidget(makePageWidget);
        m_stack->show();
    }
    makePageWidget->resizeMakeView(page == 3);
}
