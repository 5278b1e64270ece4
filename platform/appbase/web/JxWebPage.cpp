#include "JxWebPage.h"

#include "JxWebEngine.h"
#include "DorvikLog.h"

#include <QDebug>

JxWebPage::JxWebPage(QObject* parent) : QWebEnginePage(parent) {}

bool JxWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (!isMainFrame || JxWebEngine::isAllowedPageUrl(url))
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    // No query or user info in the log: they may carry tokens.
    qCWarning(lcDorvik) << "web view: refused to load"
                        << url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo | QUrl::RemoveFragment).toString();
    emit navigationRefused(url);
    return false;
}
