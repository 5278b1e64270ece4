#include "JxWebEngine.h"

#include "JxWebCommon.h"
#include "JxWebView.h"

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

JxWebView* JxWebEngine::createWebEngineView(const QUrl& url, QWidget* parent)
{
    auto* view = new JxWebView(parent);
    auto* bridge = new JxWebCommon(view);
    auto* channel = new QWebChannel(view->page());
    channel->registerObject(QStringLiteral("webCommon"), bridge);
    view->page()->setWebChannel(channel);
    view->m_webCommon = bridge;
    view->m_url = url.toString();

    const QString urlKey = url.toString();
    const QString name = pageNameOf(url);
    if (m_views.value(urlKey))
        forget(m_views.value(urlKey));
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
    connect(view, &QObject::destroyed, this, [this, view] { forget(view); });
    view->load(url);
    return view;
}

void JxWebEngine::forget(JxWebView* view)
{
    QStringList dropped;
    for (auto it = m_views.begin(); it != m_views.end();) {
        if (it.value().isNull() || it.value().data() == view) {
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
    JxWebView* view = m_views.value(key);
    if (!view)
        return;
    forget(view);
    view->close();
    view->deleteLater();
}

JxWebCommon* JxWebEngine::getWebCommon(const QString& key) const
{
    JxWebView* view = m_views.value(key);
    return view ? view->m_webCommon.data() : nullptr;
}

JxWebView* JxWebEngine::getWebView(const QString& key) const
{
    return m_views.value(key).data();
}

QWebEngineView* JxWebEngine::getWebEngineView(JxWebCommon* bridge) const
{
    if (!bridge)
        return nullptr;
    for (const QPointer<JxWebView>& view : m_views)
        if (view && view->m_webCommon == bridge)
            return view.data();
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
    JxWebView* main = m_views.value(QStringLiteral("MainPage"));
    return !main || !main->m_loadOk;
}

QStringList JxWebEngine::keys() const
{
    QStringList out = m_views.keys();
    out.sort();
    return out;
}
