#pragma once
// Registry of the embedded web pages: creates their views, publishes a
// bridge (JxWebCommon) to each page through QWebChannel under the name
// "webCommon", and finds bridges and views again.
//
// A page is registered under its URL text and, when the URL has a query item
// "page" (as in "...index.html?page=MainPage"), also under that page name.
// getLoadStatue() is true while the page registered as "MainPage" is missing
// or its last load failed (such a page cannot answer a close request itself).
// When a page's render process ends abnormally the engine emits hideQtView()
// and then recreateWebView(page) so the owner can rebuild it.
//
// The web engine runs without its sandbox, so the views load only our own
// pages: local files inside the embedded web pages folder
// (Jxen::JxPath::getAppWebRespath()) and, only while config.ini sets test
// mode, the configured development page server (same scheme, host and port
// as "server/testPageUrl"). A view created for another address loads nothing;
// its page refuses later navigations elsewhere (JxWebPage).
//
// GUI thread only. This header includes no web engine header.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class JxWebCommon;
class JxWebView;
class QWebEnginePage;
class QWebEngineView;
class QWidget;

class JxWebEngine : public QObject {
    Q_OBJECT
public:
    static JxWebEngine* install();

    // A new view of url with its own bridge, parented to parent.
    JxWebView* createWebEngineView(const QUrl& url, QWidget* parent = nullptr);
    // Closes and releases the view registered under that URL or page name.
    void closeWebEngineView(const QString& key);
    JxWebCommon* getWebCommon(const QString& key) const;
    QWebEngineView* getWebEngineView(JxWebCommon* bridge) const;
    JxWebView* getWebView(const QString& key) const;
    // Opens the developer tools of the bridge's page in a window of its own.
    void showDebugView(JxWebCommon* bridge);
    bool getLoadStatue() const;
    // Registered keys (URL texts and page names).
    QStringList keys() const;

    // The page name of a URL: its query item "page", else empty.
    static QString pageNameOf(const QUrl& url);
    // Whether a view may show url (see the rule above); "about:blank" too.
    static bool isAllowedPageUrl(const QUrl& url);

signals:
    void clearChannel(const QString& key);
    void hideQtView();
    void recreateWebView(QWebEnginePage* page);

private:
    JxWebEngine();
    void forget(const QObject* view);
    // The live view of an entry; null for a view that is gone or being
    // destroyed (its destroyed() signal comes after it stopped being a JxWebView).
    static JxWebView* viewOf(const QPointer<QObject>& entry);

    QHash<QString, QPointer<QObject>> m_views;
};
