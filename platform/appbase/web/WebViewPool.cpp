#include "WebViewPool.h"

#include "JxWebEngine.h"
#include "JxWebView.h"

#include <QVBoxLayout>
#include <QWidget>

WebViewPool::WebViewPool(QObject* parent, int capacity) : QObject(parent), m_capacity(capacity > 0 ? capacity : 1) {}

WebViewPool::~WebViewPool()
{
    for (Entry& entry : m_entries) {
        // Containers without a parent belong to the pool.
        if (entry.container && !entry.container->parent())
            delete entry.container.data();
    }
}

WebViewPool::Entry& WebViewPool::entryFor(const QString& url, QWidget* parent, bool& created)
{
    created = false;
    Entry& entry = m_entries[url];
    if (!entry.container) {
        entry.container = new QWidget(parent);
        auto* layout = new QVBoxLayout(entry.container);
        layout->setContentsMargins(0, 0, 0, 0);
        entry.container->hide();
    } else if (parent && entry.container->parentWidget() != parent) {
        entry.container->setParent(parent);
    }
    if (!entry.view) {
        entry.view = JxWebEngine::install()->createWebEngineView(QUrl(url), entry.container);
        entry.container->layout()->addWidget(entry.view);
        created = true;
    }
    entry.lastUse = ++m_clock;
    return entry;
}

void WebViewPool::preload(const QString& url, int n)
{
    if (n < 1 || url.isEmpty())
        return;
    bool created = false;
    Entry& entry = entryFor(url, nullptr, created);
    Q_UNUSED(entry)
    if (!m_urls.contains(url))
        m_urls << url;
    enforceCapacity();
}

JxWebView* WebViewPool::acquire(const QString& url, QWidget* parent, bool& created, QWidget* window)
{
    Q_UNUSED(window)
    Entry& entry = entryFor(url, parent, created);
    entry.inUse = true;
    JxWebView* view = entry.view;
    enforceCapacity();
    return view;
}

QWidget* WebViewPool::getContainer(const QString& url) const
{
    return m_entries.value(url).container.data();
}

JxWebView* WebViewPool::showView(const QString& url, QWidget* parent, const QRect& rect)
{
    bool created = false;
    JxWebView* view = acquire(url, parent, created);
    QWidget* container = getContainer(url);
    if (container) {
        container->setGeometry(rect);
        container->show();
        container->raise();
    }
    m_current = url;
    return view;
}

JxWebView* WebViewPool::getWebViewFromUrl(const QString& url) const
{
    return m_entries.value(url).view.data();
}

void WebViewPool::release(const QString& url)
{
    auto it = m_entries.find(url);
    if (it == m_entries.end())
        return;
    it->inUse = false;
    if (it->container)
        it->container->hide();
    enforceCapacity();
}

void WebViewPool::closeView(const QString& url)
{
    auto it = m_entries.find(url);
    if (it == m_entries.end())
        return;
    const Entry entry = it.value();
    m_entries.erase(it);
    if (entry.view)
        JxWebEngine::install()->closeWebEngineView(entry.view->m_url);
    if (entry.container)
        entry.container->deleteLater();
    if (m_current == url)
        m_current.clear();
}

void WebViewPool::closeAll()
{
    const QHash<QString, Entry> entries = m_entries;
    m_entries.clear();
    m_current.clear();
    // A view may have been moved out of its container (the main page sits in
    // the window's splitter): both go. The engine registry forgets each view
    // through its destroyed() signal.
    for (const Entry& entry : entries) {
        delete entry.view.data();
        delete entry.container.data();
    }
}

void WebViewPool::closeView()
{
    if (!m_current.isEmpty())
        closeView(m_current);
}

int WebViewPool::liveViewCount() const
{
    int n = 0;
    for (const Entry& entry : m_entries)
        if (entry.view)
            ++n;
    return n;
}

void WebViewPool::enforceCapacity()
{
    if (liveViewCount() <= m_capacity)
        return;
    emit memoryThresholdExceeded();
    while (liveViewCount() > m_capacity) {
        QString oldest;
        quint64 oldestUse = 0;
        for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
            if (it->view && !it->inUse && it.key() != m_current && (oldest.isEmpty() || it->lastUse < oldestUse)) {
                oldest = it.key();
                oldestUse = it->lastUse;
            }
        }
        if (oldest.isEmpty())
            return;  // every view is in use: nothing to evict
        closeView(oldest);
    }
}
