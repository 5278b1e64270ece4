#include "FakeWindowPages.h"

#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

FakePageView::FakePageView(const QString& pageUrl, QWidget* parent)
    : QWidget(parent), url(pageUrl), bridge(new JxWebCommon(this))
{}

FakeWindowPages::FakeWindowPages(QObject* parent) : JxWindowPages(parent) {}

void FakeWindowPages::finishLoad(const QString& url, bool ok)
{
    if (FakePageView* page = view(url))
        emit page->loadFinished(ok);
}

void FakeWindowPages::pageReady(const QString& url)
{
    if (FakePageView* page = view(url); page && page->bridge)
        page->bridge->pageReady();
}

void FakeWindowPages::dropBridge(const QString& url)
{
    if (FakePageView* page = view(url); page && page->bridge)
        delete page->bridge.data();
}

FakePageView* FakeWindowPages::view(const QString& url) const
{
    return m_entries.value(url).view;
}

void FakeWindowPages::preload(const QString& url, int n)
{
    if (n < 1)
        return;
    bool made = false;
    acquire(url, nullptr, made, nullptr);
}

QWidget* FakeWindowPages::acquire(const QString& url, QWidget* parent, bool& made, QWidget*)
{
    made = false;
    if (!poolAlive)
        return nullptr;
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
        entry.view = new FakePageView(url, entry.container);
        entry.container->layout()->addWidget(entry.view);
        made = true;
        ++created;
    }
    return entry.view;
}

QWidget* FakeWindowPages::showView(const QString& url, QWidget* parent, const QRect& rect)
{
    bool made = false;
    QWidget* page = acquire(url, parent, made, nullptr);
    if (QWidget* container = getContainer(url)) {
        container->setGeometry(rect);
        container->show();
        container->raise();
    }
    m_current = url;
    return page;
}

QWidget* FakeWindowPages::getContainer(const QString& url) const
{
    return m_entries.value(url).container;
}

QWidget* FakeWindowPages::getWebViewFromUrl(const QString& url) const
{
    return m_entries.value(url).view;
}

JxWebCommon* FakeWindowPages::viewBridge(QWidget* page) const
{
    auto* fake = qobject_cast<FakePageView*>(page);
    return fake ? fake->bridge.data() : nullptr;
}

void FakeWindowPages::release(const QString& url)
{
    releasedUrls << url;
    if (QWidget* container = getContainer(url))
        container->hide();
}

void FakeWindowPages::closeView(const QString& url)
{
    closedUrls << url;
    const Entry entry = m_entries.take(url);
    if (entry.container)
        entry.container->deleteLater();
    if (m_current == url)
        m_current.clear();
}

void FakeWindowPages::closeView()
{
    ++closeCurrentCount;
    if (!m_current.isEmpty())
        closeView(m_current);
}

void FakeWindowPages::closeAll()
{
    const QHash<QString, Entry> entries = m_entries;
    m_entries.clear();
    m_current.clear();
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        closedUrls << it.key();
        delete it->view.data();
        delete it->container.data();
    }
}

JxWebCommon* FakeWindowPages::getWebCommon(const QString& key) const
{
    if (FakePageView* page = view(key))
        return page->bridge;
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        if (it->view && QUrlQuery(QUrl(it.key())).queryItemValue(QStringLiteral("page")) == key)
            return it->view->bridge;
    }
    return nullptr;
}

QMetaObject::Connection FakeWindowPages::onLoadFinished(QWidget* page, QObject* context,
                                                        std::function<void(bool ok)> done)
{
    auto* fake = qobject_cast<FakePageView*>(page);
    if (!fake)
        return {};
    return connect(fake, &FakePageView::loadFinished, context, std::move(done));
}

void FakeWindowPages::disconnectLoadFinished(QWidget* page, QObject* receiver)
{
    if (auto* fake = qobject_cast<FakePageView*>(page))
        disconnect(fake, &FakePageView::loadFinished, receiver, nullptr);
}
