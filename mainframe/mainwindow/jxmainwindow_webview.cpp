// Pooled web pages shown as floating panels over the main window: placing
// them, greeting each page with its first message once it is ready, hiding,
// releasing and closing them, posting messages, and the page error pop-up.

#include "jxmainwindow.h"

#include "JxErrorPopup.h"
#include "JxWebCommon.h"
#include "JxWindowHost.h"
#include "JxWindowPages.h"
#include "MaskBinder.h"

#include <QLayout>
#include <QTimer>

bool JxMainWindow::_sendMsg(const QString& url, const QString& name, const QByteArray& data)
{
    if (!m_pages)
        return true;
    const bool status = m_pages->getLoadStatue();
    JxWebCommon* bridge = m_pages->getWebCommon(url);
    if (!bridge)
        return status;
    const int end = data.indexOf('\0');
    bridge->sendToJs(name, QString::fromUtf8(end < 0 ? data : data.left(end)));
    return status;
}

QWidget* JxMainWindow::showWebView(int x, int y, int width, int height, const QString& styleSheet, int webWidth,
                                   int webHeight, const QString& url, const QString& id, const QString& data,
                                   const QString& xRatio, const QString& yRatio, bool& created, QWidget* updateWindow,
                                   bool isToast, const int& inset)
{
    Q_UNUSED(isToast)
    created = false;
    if (!m_pages)
        return nullptr;
    QWidget* view = m_pages->acquire(url, this, created, updateWindow);
    QWidget* container = m_pages->getContainer(url);
    if (created) {
        if (JxWebCommon* bridge = m_pages->getWebCommon(url))
            JxWindowHost::call(JxWindowHost::instance()->connectWebcomHook, bridge);
    }
    if (!container || !view)
        return nullptr;

    container->setStyleSheet(styleSheet);
    if (!xRatio.isEmpty())
        x = int(xRatio.toFloat() * float(this->width()) - float(width / 2));
    if (!yRatio.isEmpty())
        y = int(yRatio.toFloat() * float(this->height()) - float(height / 2));
    if (updateWindow) {
        const QRect main = geometry();
        x = main.x() + (main.width() - width) / 2;
        y = main.y() + (main.height() - height) / 2;
    }
    container->setGeometry(x, y, width, height);
    const int left = inset != 0 ? inset : (width - webWidth) / 2;
    placeInContainer(container, view, QRect(left, (height - webHeight) / 2, webWidth - inset, webHeight));
    m_webViews.insert(url, qMakePair(QPointer<QWidget>(container), view));

    const QByteArray first = data.toUtf8();
    QPointer<QWidget> guard(container);
    if (created) {
        m_pages->disconnectLoadFinished(view, this);
        m_pages->onLoadFinished(view, this, [this, url, id, first, guard](bool ok) {
            emit sig_loadFinished(url, ok);
            JxWebCommon* bridge = m_pages ? m_pages->getWebCommon(url) : nullptr;
            if (!bridge)
                return;
            disconnect(m_jsInitConnections.take(url));
            m_jsInitConnections.insert(url, connect(bridge, &JxWebCommon::jsInit, this, [this, url, id, first, guard] {
                                           _sendMsg(url, id, first);
                                           QTimer::singleShot(0, this, [guard] {
                                               if (guard) {
                                                   guard->show();
                                                   guard->raise();
                                               }
                                           });
                                       }));
        });
    } else {
        _sendMsg(url, id, first);
        QTimer::singleShot(timing().reusedViewShowMs, this, [guard] {
            if (guard) {
                guard->raise();
                guard->show();
            }
        });
    }
    view->setFocus(Qt::OtherFocusReason);
    view->show();
    return container;
}

void JxMainWindow::placeInContainer(QWidget* container, QWidget* view, const QRect& rect)
{
    if (!view)
        return;
    if (QLayout* layout = container ? container->layout() : nullptr)
        layout->removeWidget(view);
    view->setGeometry(rect);
}

void JxMainWindow::hideWebView(const QString& url)
{
    QWidget* container = m_pages ? m_pages->getContainer(url) : nullptr;
    if (!container)
        return;
    if (Jxen::MaskBinder* binder = Jxen::MaskBinder::from(container)) {
        popFrameResizeBlock();
        binder->requestHide();
        return;
    }
    container->hide();
}

void JxMainWindow::closeWebView(const QString& url)
{
    if (!m_pages)
        return;
    if (url == m_mainPageUrl)
        emit sig_mainPageLost();
    if (QWidget* container = m_pages->getContainer(url))
        container->hide();
    if (url.contains(QLatin1String("MsgBox")))
        m_pages->release(url);
    else
        m_pages->closeView(url);
}

void JxMainWindow::closeWebView()
{
    if (m_pages)
        m_pages->closeView();
}

bool JxMainWindow::checkWebView(const QString& url)
{
    QWidget* view = m_pages ? m_pages->getWebViewFromUrl(url) : nullptr;
    return view && view->isVisible();
}

void JxMainWindow::setWebView(const QString& url, int width, int height, int webWidth, int webHeight)
{
    auto it = m_webViews.find(url);
    if (it == m_webViews.end())
        return;
    QWidget* container = it->first;
    if (container)
        container->resize(width, height);
    if (container && it->second)
        it->second->resize(webWidth, webHeight);
    if (container)
        container->raise();
}

QWidget* JxMainWindow::getWebView(const QString& page)
{
    const QString key = JxWindowHost::instance()->mainPageUrl() + QStringLiteral("?page=%1").arg(page);
    const auto it = m_webViews.constFind(key);
    if (it == m_webViews.constEnd())
        return nullptr;
    QWidget* container = it->first;
    return container && container->isVisible() ? container : nullptr;
}

void JxMainWindow::showWebErrorPopup(const QString& message, std::function<void()> reload)
{
    showShadowMask2(true, QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
    static QPointer<JxErrorPopup> popup;
    if (!popup)
        popup = new JxErrorPopup(this);
    popup->setMessage(message);
    popup->setReloadCallback([this, reload] {
        if (reload)
            reload();
        hideShadowMask2();
    });
    popup->move((this->width() - popup->width()) / 2, (this->height() - popup->height()) / 2);
    popup->show();
    popup->raise();
}
