// The main window's canvas common object: the front of project loading.

#include "jxmainwindow.h"

#include "JxAccountManager.h"
#include "JxCanvasCommon.h"
#include "JxWindowHost.h"

#include <QPointer>

JxCanvasCommon* JxMainWindow::canvasCommon()
{
    if (!m_canvasCommon) {
        m_canvasCommon = new JxCanvasCommon;
        m_canvasCommon->setMainWindow(this);
        JxCanvasCommon::Host& host = m_canvasCommon->host();
        host.sendMsg = [](const QString& page, const QString& message, const QString& value) {
            JxWindowHost::instance()->sendMsg(page, message, value);
        };
        host.mainPageUrl = [] { return JxWindowHost::instance()->mainPageUrl(); };
        // The front may outlive the window by a moment (deferred deletion).
        QPointer<JxMainWindow> window(this);
        host.showCanvasTab = [window] {
            if (window)
                window->addTab(PAGE_CANVAS);
        };
        host.canvasHoldsElements = [window] { return window && !window->dataIsEmpty(); };
        host.loginAccount = [] {
            Jxen::JxAccountManager* account = Jxen::JxAccountManager::Instance();
            return account->getLoginState() ? account->getAccount() : QString();
        };
        connect(m_canvasCommon, &JxCanvasCommon::sig_hideMsgBox, this, &JxMainWindow::hideMsgBox);
        connect(this, &QObject::destroyed, m_canvasCommon, &QObject::deleteLater);
    }
    return m_canvasCommon;
}
