#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the login manager (account,
// login and user centre): it has the interface the application frame calls,
// records the calls and shows no page. When the user asks to sign in it
// tells the frame that signing in is not available yet
// (sig_signInUnavailableForStandIn), which says so to the user.

#include "CallJournal.h"

#include <QObject>
#include <QStringList>

class JxLoginMgr : public QObject {
    Q_OBJECT
public:
    explicit JxLoginMgr(QObject* parent = nullptr) : QObject(parent) {}

    void showView() { record(QStringLiteral("showView")); }
    void hideView() { record(QStringLiteral("hideView")); }
    void showViewByType(const QString& page, bool isEmail)
    {
        record(QStringLiteral("showViewByType:") + page + QStringLiteral(",%1").arg(isEmail));
    }
    void clearFirstLoginOrSkipOccurs() { record(QStringLiteral("clearFirstLoginOrSkipOccurs")); }
    void showCaptchaWindow(const QString& path) { record(QStringLiteral("showCaptchaWindow:") + path); }
    void onlogin2(const QString& account, const QString&, const QString&, const QString&)
    {
        // The password is not recorded.
        record(QStringLiteral("onlogin2:") + account);
    }

    // Stand-in only: the user asked to sign in (the title bar's "Log in
    // now", the main page's Sign in); there is no account window to open.
    void askSignInForStandIn()
    {
        record(QStringLiteral("askSignIn"));
        emit sig_signInUnavailableForStandIn();
    }

    // True once showView opened the account window as the first-start login.
    bool m_firstStart = false;

    // Stand-in only: the calls made, in order.
    // Journals one call (CallJournal.h).
    void record(const QString& call) { CallJournal::record(m_callsForStandIn, call); }
    QStringList m_callsForStandIn;

signals:
    // The captcha window's result ("error" on failure).
    void sig_closeVerificationCodeView(QString result);
    // Stand-in only: signing in is not available (see askSignInForStandIn).
    void sig_signInUnavailableForStandIn();
};
