// The upload page of the main window: made on first use in the page stack,
// wired to the canvas, and opened with its starting index.

#include "jxmainwindow.h"

#include "Common.h"
#include "JxPageHost.h"
#include "JxWebCommon.h"
#include "JxWindowHost.h"
#include "NoDragSplitter.h"
#include "UploadPageHost.h"
#include "UploadPageWindow.h"
#include "view_mainwindow.h"
#include "DorvikLog.h"

#include <QQuickWidget>
#include <QStackedWidget>
#include <QtDebug>

void JxMainWindow::showUploadView(int preIndex)
{
    supersedePendingPageOpens();
    if (m_splitter && m_splitter->widget(0) != m_mainPageView)
        swapWebAndStack(false);
    qCDebug(lcDorvik) << "跳转上传页" << preIndex;
    if (m_homeTabActive) {
        if (m_upperBar)
            m_upperBar->hide();
    } else {
        if (JxWebCommon* bridge = JxWindowHost::instance()->sharedBridge())
            bridge->setGuide(Common::Instance()->isGuide(), false);
        if (m_upperBar)
            m_upperBar->show();
    }
    m_currentPage = PAGE_UPLOAD;
    m_pageHistory.removeAll(PAGE_UPLOAD);
    m_pageHistory.append(PAGE_UPLOAD);
    if (m_aiChatWidget)
        m_aiChatWidget->hide();
    if (!m_uploadPage) {
        installUploadPageHost();
        auto* page = new UploadPageWindow(this);
        m_uploadPage = page;
        if (m_stack)
            m_stack->addWidget(page);
        connect(page, &UploadPageWindow::showCanvas, this, [this] {
            addTab(PAGE_CANVAS);
            titlerbarClick(PAGE_CANVAS);
        });
        connect(page, &UploadPageWindow::sig_addSvgData, this,
                [this](const QByteArray& svg, const QString& name, bool jump) {
                    if (jump)
                        JxWindowHost::instance()->sendMsg(QStringLiteral("MainPage"), QStringLiteral("JumpPage"),
                                                          QStringLiteral("MainPage/Canvas/Project"));
                    if (m_designWindow)
                        m_designWindow->_addSVGShapeData(svg, QVector<GoodsInfo>(), QVector<QString>(), MaterialType(5),
                                                         name, -1, true);
                });
        connect(page, &UploadPageWindow::loginFromInvalidLogin, this,
                [] { JxPageHost::call(JxPageHost::instance()->loginFromInvalidLoginHook); });
        connect(page, &UploadPageWindow::sig_showLoading, this,
                [] { JxWindowHost::call(JxWindowHost::instance()->showCanvasLoadingHook); });
        connect(page, &UploadPageWindow::sig_hideLoading, this,
                [] { JxWindowHost::call(JxWindowHost::instance()->hideCanvasLoadingHook); });
        connect(page, &UploadPageWindow::sig_reportEvent, this,
                [](const QString& name, const QJsonObject& pageObject, const QJsonObject& element) {
                    JxPageHost::call(JxPageHost::instance()->reportEventHook, name, pageObject, element);
                });
    }
    m_uploadPage->setPreIndex(preIndex);
    if (m_mainPageView)
        m_mainPageView->show();
    if (m_stack) {
        m_stack->setCurrentWidget(m_uploadPage);
        m_stack->show();
        fitWebPanelBesideTheStack();
    }
}

void JxMainWindow::installUploadPageHost()
{
    auto* host = UploadPageHost::instance();
    QPointer<JxMainWindow> self(this);
    host->mainWindowHook = [self]() -> QWidget* { return self.data(); };
    host->frameWidgetHook = [self]() -> QWidget* { return self ? self->windowFrame() : nullptr; };
    host->showShadowMaskHook = [self](const QString& style) {
        if (self)
            self->showShadowMask(true, style);
    };
    host->hideShadowMaskHook = [self] {
        if (self)
            self->hideShadowMask();
    };
    host->sendMsgHook = [](const QString& page, const QString& method, const QString& value) {
        JxWindowHost::instance()->sendMsg(page, method, value);
    };
    auto* windowHost = JxWindowHost::instance();
    connect(windowHost, &JxWindowHost::exitLoginSuccess, host, &UploadPageHost::exitLoginSuccess, Qt::UniqueConnection);
    connect(windowHost, &JxWindowHost::accountLoggedIn, host, &UploadPageHost::accountLoggedIn, Qt::UniqueConnection);
    connect(windowHost, &JxWindowHost::mainWindowResized, host, &UploadPageHost::mainWindowResized,
            Qt::UniqueConnection);
}

void JxMainWindow::hideUploadView()
{
    if (m_stack)
        m_stack->hide();
}
