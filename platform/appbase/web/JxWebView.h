#pragma once
// A web view that knows the bridge object of the page it shows.

#include "JxWebCommon.h"

#include <QPointer>
#include <QWebEngineView>

class JxWebView : public QWebEngineView {
    Q_OBJECT
public:
    explicit JxWebView(QWidget* parent = nullptr) : QWebEngineView(parent) {}

    // The page's bridge; null once it is gone.
    QPointer<JxWebCommon> m_webCommon;
    // The address the view was created for.
    QString m_url;
    // Result of the last finished load (false until one finished well).
    bool m_loadOk = false;
};
