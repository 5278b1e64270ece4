#pragma once
// The 800 x 600 window in which the user signs in with Apple, Google or
// Facebook: a web view (zoom 0.8) on the provider's authorization page. Each
// address the view reaches is read by JxExternalSignIn; the first token ends
// the window (tokenReceived, then the window closes), an answer that does
// not belong to this sign-in ends it with refused(), a provider error starts
// the web view anew. The window deletes itself when closed.
//
// GUI thread only. Tokens are never logged.

#include "JxExternalSignIn.h"

#include <QPointer>
#include <QWebEngineView>
#include <QWidget>


class JxSignInWindow : public QWidget {
    Q_OBJECT
public:
    explicit JxSignInWindow(int kind, QWidget* parent = nullptr);

    const JxExternalSignIn::Request& request() const { return m_request; }
    QWebEngineView* view() const { return m_view; }
    // Reads one address as the view does (tests drive it with this).
    void examine(const QUrl& address);

signals:
    void tokenReceived(const QString& token);
    void refused();

private:
    void createView();

    JxExternalSignIn::Request m_request;
    QPointer<QWebEngineView> m_view;
    bool m_finished = false;
};
