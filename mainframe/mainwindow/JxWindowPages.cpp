#include "JxWindowPages.h"

#include "JxWebEngine.h"
#include "JxWebView.h"
#include "WebViewPool.h"

JxWebViewPoolPages::JxWebViewPoolPages(QObject* poolParent, int capacity, QObject* parent)
    : JxWindowPages(parent), m_pool(new WebViewPool(poolParent ? poolParent : this, capacity))
{
    connect(m_pool, &WebViewPool::memoryThresholdExceeded, this, &JxWindowPages::memoryThresholdExceeded);
}

WebViewPool* JxWebViewPoolPages::pool() const
{
    return m_pool;
}

bool JxWebViewPoolPages::hasPool() const
{
    return !m_pool.isNull();
}

void JxWebViewPoolPages::appendUrl(const QString& url)
{
    if (m_pool)
        m_pool->m_urls.append(url);
}

QStringList JxWebViewPoolPages::urls() const
{
    return m_pool ? m_pool->m_urls : QStringList();
}

void JxWebViewPoolPages::preload(const QString& url, int n)
{
    if (m_pool)
        m_pool->preload(url, n);
}

QWidget* JxWebViewPoolPages::showView(const QString& url, QWidget* parent, const QRect& rect)
{
    return m_pool ? m_pool->showView(url, parent, rect) : nullptr;
}

QWidget* JxWebViewPoolPages::acquire(const QString& url, QWidget* parent, bool& created, QWidget* window)
{
    created = false;
    return m_pool ? m_pool->acquire(url, parent, created, window) : nullptr;
}

QWidget* JxWebViewPoolPages::getContainer(const QString& url) const
{
    return m_pool ? m_pool->getContainer(url) : nullptr;
}

QWidget* JxWebViewPoolPages::getWebViewFromUrl(const QString& url) const
{
    return m_pool ? m_pool->getWebViewFromUrl(url) : nullptr;
}

JxWebCommon* JxWebViewPoolPages::viewBridge(QWidget* view) const
{
    auto* page = qobject_cast<JxWebView*>(view);
    return page ? page->m_webCommon.data() : nullptr;
}

void JxWebViewPoolPages::release(const QString& url)
{
    if (m_pool)
        m_pool->release(url);
}

void JxWebViewPoolPages::closeView(const QString& url)
{
    if (m_pool)
        m_pool->closeView(url);
}

void JxWebViewPoolPages::closeView()
{
    if (m_pool)
        m_pool->closeView();
}

void JxWebViewPoolPages::closeAll()
{
    if (m_pool)
        m_pool->closeAll();
}

JxWebCommon* JxWebViewPoolPages::getWebCommon(const QString& key) const
{
    return JxWebEngine::install()->getWebCommon(key);
}

bool JxWebViewPoolPages::getLoadStatue() const
{
    return JxWebEngine::install()->getLoadStatue();
}

QMetaObject::Connection JxWebViewPoolPages::onLoadFinished(QWidget* view, QObject* context,
                                                           std::function<void(bool ok)> done)
{
    auto* page = qobject_cast<QWebEngineView*>(view);
    if (!page)
        return {};
    return connect(page, &QWebEngineView::loadFinished, context, std::move(done));
}

void JxWebViewPoolPages::disconnectLoadFinished(QWidget* view, QObject* receiver)
{
    if (auto* page = qobject_cast<QWebEngineView*>(view))
        disconnect(page, &QWebEngineView::loadFinished, receiver, nullptr);
}
