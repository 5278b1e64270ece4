#include "JxWebEngine.h"

#include "JxConfigManager.h"
#include "JxPath.h"
#include "JxWebCommon.h"
#include "JxWebPage.h"
#include "JxWebView.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QDir>
#include <QUrlQuery>
#include <QWebChannel>
#include <QWebEnginePage>

JxWebEngine* JxWebEngine::install()
{
    static JxWebEngine* engine = new JxWebEngine;
    return engine;
}

JxWebEngine::JxWebEngine()
{
    // Messages that QML or native code addresses to a page by name.
    JxWebCommon::setPageRouter([](const QString& page, const QString& method, const QString& payload) {
        if (JxWebCommon* bridge = JxWebEngine::install()->getWebCommon(page))
            bridge->sendToJs(method, payload);
    });
}

QString JxWebEngine::pageNameOf(const QUrl& url)
{
    return QUrlQuery(url).queryItemValue(QStringLiteral("page"));
}

bool JxWebEngine::isAllowedPageUrl(const QUrl& url)
{
    if (!url.isValid())
        return false;
    if (url.scheme() == QLatin1String("about") && url.path() == QLatin1String("blank"))
        return true;
    if (url.isLocalFile()) {
        if (!url.host().isEmpty())
            return false;  // a file on another machine
        const QString folder = QDir::cleanPath(Jxen::JxPath::getAppWebRespath());
        const QString path = QDir::cleanPath(url.toLocalFile());
        return !folder.isEmpty() && path.startsWith(folder + QLatin1Char('/'));
    }
    const Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
    if (!config->isTest())
        return false;
    const QUrl server(config->testPageUrl());
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    return web && server.isValid() && !server.host().isEmpty() && url.scheme() == server.scheme()
           && url.host().compare(server.host(), Qt::CaseInsensitive) == 0
           && url.port(url.scheme() == QLatin1String("https") ? 443 : 80)
                  == server.port(server.scheme() == QLatin1String("https") ? 443 : 80);
}

JxWebView* JxWebEngine::createWebEngineView(const QUrl& url, QWidget* parent)
{
    auto* view = new JxWebView(parent);
    auto* page = new JxWebPage(view);
    view->setPage(page);
    auto* bridge = new JxWebCommon(view);
    auto* channel = new QWebChannel(view->page());
    channel->registerObject(QStringLiteral("webCommon"), bridge);
    view->page()->setWebChannel(channel);
    view->m_webCommon = bridge;
    view->m_url = url.toString();

    const QString urlKey = url.toString();
    const QString name = pageNameOf(url);
    if (JxWebView* previous = viewOf(m_views.value(urlKey)))
        forget(previous);
    m_views.insert(urlKey, view);
    if (!name.isEmpty())
        m_views.insert(name, view);

    connect(view, &QWebEngineView::loadFinished, this, [view](bool ok) { view->m_loadOk = ok; });
    connect(view->page(), &QWebEnginePage::renderProcessTerminated, this,
            [this, view](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                if (status == QWebEnginePage::NormalTerminationStatus)
                    return;
                emit hideQtView();
                emit recreateWebView(view->page());
            });
    // Emitted from ~QWidget: the object is no JxWebView any more, so it is
    // only compared as a QObject.
    connect(view, &QObject::destroyed, this, [this](QObject* gone) { forget(gone); });
    // The page refuses any other address as well; checking here keeps the
    // engine from starting work for a page that is never shown.
    if (isAllowedPageUrl(url))
        view->load(url);
    else
        qCWarning(lcDorvik) << "web view: refused to load"
                            << url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment).toString();
    return view;
}

JxWebView* JxWebEngine::viewOf(const QPointer<QObject>& entry)
{
    return qobject_cast<JxWebView*>(entry.data());
}

void JxWebEngine::forget(const QObject* view)
{
    // Keys of a view that is still whole are announced while they still
    // lead to its bridge, so listeners can tell which page goes; keys of a
    // view being destroyed (or already gone) only after they were dropped.
    QStringList live;
    for (auto it = m_views.cbegin(); it != m_views.cend(); ++it) {
        if (it.value().data() == view && viewOf(it.value()))
            live << it.key();
    }
    for (const QString& key : live)
        emit clearChannel(key);

    QStringList dropped;
    for (auto it = m_views.begin(); it != m_views.end();) {
        if (it.value().isNull() || it.value().data() == view) {
            if (!live.contains(it.key()))
                dropped << it.key();
            it = m_views.erase(it);
        } else {
            ++it;
        }
    }
    for (const QString& key : dropped)
        emit clearChannel(key);
}

void JxWebEngine::closeWebEngineView(const QString& key)
{
    JxWebView* view = viewOf(m_views.value(key));
    if (!view)
        return;
    forget(view);
    view->close();
    view->deleteLater();
}

JxWebCommon* JxWebEngine::getWebCommon(const QString& key) const
{
    JxWebView* view = viewOf(m_views.value(key));
    return view ? view->m_webCommon.data() : nullptr;
}

JxWebView* JxWebEngine::getWebView(const QString& key) const
{
    return viewOf(m_views.value(key));
}

QWebEngineView* JxWebEngine::getWebEngineView(JxWebCommon* bridge) const
{
    if (!bridge)
        return nullptr;
    for (const QPointer<QObject>& entry : m_views)
        if (JxWebView* view = viewOf(entry); view && view->m_webCommon == bridge)
            return view;
    return nullptr;
}

void JxWebEngine::showDebugView(JxWebCommon* bridge)
{
    QWebEngineView* view = getWebEngineView(bridge);
    if (!view)
        return;
    auto* tools = new QWebEngineView;
    tools->setAttribute(Qt::WA_DeleteOnClose);
    tools->setWindowTitle(QStringLiteral("Developer tools"));
    view->page()->setDevToolsPage(tools->page());
    connect(view, &QObject::destroyed, tools, &QWidget::close);
    tools->resize(900, 700);
    tools->show();
}

bool JxWebEngine::getLoadStatue() const
{
    JxWebView* main = viewOf(m_views.value(QStringLiteral("MainPage")));
    return !main || !main->m_loadOk;
}

QStringList JxWebEngine::keys() const
{
    QStringList out = m_views.keys();
    out.sort();
    return out;
}
