#pragma once
// The page type of every embedded web view. The web engine runs without its
// sandbox (the pages are our own local files), so a view only ever shows
// what JxWebEngine::isAllowedPageUrl accepts: a main-frame navigation to any
// other address (a link, a script, a redirect) is refused and reported.
// Requests for new windows are refused as well (no window is created).

#include <QUrl>
#include <QWebEnginePage>

class JxWebPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit JxWebPage(QObject* parent = nullptr);

signals:
    // A main-frame navigation to url was refused.
    void navigationRefused(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};
