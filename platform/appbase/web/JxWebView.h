#pragma once
// A web view that knows the bridge object of the page it shows.

#include "JxWebCommon.h"

#include <QColor>
#include <QPointer>
#include <QWebEngineView>

class JxWebView : public QWebEngineView {
    Q_OBJECT
public:
    explicit JxWebView(QWidget* parent = nullptr);

    // The page's bridge; null once it is gone.
    QPointer<JxWebCommon> m_webCommon;
    // The address the view was created for.
    QString m_url;
    // Result of the last finished load (false until one finished well).
    bool m_loadOk = false;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The background of the page's body, read after each load (transparent
    // until then and for a transparent page).
    QColor m_pageBackground;
};
