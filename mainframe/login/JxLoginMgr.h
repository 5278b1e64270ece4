#pragma once
// The login manager: signs the computer in at every session start (the
// remembered account through the account bridge, otherwise a visitor tied to
// this computer), keeps the server-time difference, runs the account-form
// login under a watch, completes an account session once the bridge has
// tokens (onlogin2), reports failed logins to the web pages ("LoginError"),
// hands temporary storage credentials to the storage client, fetches the
// user's information and avatar, owns the captcha window and answers the
// login page's messages.
//
// It lives in a library below the application frame: it reaches the frame
// through JxWindowHost (main page URL, messages to pages, main window, first
// guide) and tells it the rest by its signals (the frame installs the token
// on sig_installLoginToken, announces sigLogin on sig_accountLoggedIn ...).
//
// Choices of this implementation:
// - A successful account-form login installs its token for an account
//   (account token, login state true, visitor states cleared), not as a
//   visitor; its profile comes with the account window's sign-in
//   (onlogin2).
// - Logs never carry passwords, tokens, captcha results or storage
//   credentials; an account is shown masked (first and last two characters).
// - The avatar file name is the decoded last URL segment reduced to a safe
//   base name ("avatar.png" when nothing is left).
// - The login watch interval can be shortened for tests
//   (setLoginTimeoutInterval).
//
// GUI thread only.

#include "JxRecentLogin.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class CCaptchaWidget;
class JxCredentialStore;
class JxWebCommon;
class QUrl;

class JxLoginMgr : public QObject {
    Q_OBJECT
public:
    // store: the credential store of the remembered sign-in (default: the
    // program's JxCredentialStore::instance()).
    explicit JxLoginMgr(QObject* parent = nullptr, JxCredentialStore* store = nullptr);
    ~JxLoginMgr() override;

    // Session start, account window.
    void showView();
    void hideView();
    void showViewByType(const QString& type, bool flag);
    // The main window reloaded its main page: the next showView starts a new
    // session.
    void clearFirstLoginOrSkipOccurs() { m_loginOrSkipDone = false; }
    void onLoginSkipSuccess() { m_loginOrSkipDone = true; }
    // An account session has started: the automatic connection is offered,
    // the frame is told (loginOrSkipLoginOccurs) and the login view hides.
    void onLoginSuccess();
    // Whether the remembered sign-in's secrets are still being read from the
    // credential store (a session start waits for them).
    bool isReadingSecrets() const { return m_secretsPending; }
    // Whether the start-of-session sign-in has run in this session.
    bool loginOrSkipDone() const { return m_loginOrSkipDone; }
    void onLoginFromInvalidLogin();

    QString getLoginAccount() const { return m_loginAccount; }
    void setLoginAccount(const QString& account) { m_loginAccount = account; }
    // Logout: writes the cleared recent-login file.
    void clearLoginAccount() { serializeRecentLoginInfo(true); }

    // Recent-login record.
    void deserializeRecentLoginInfo();
    // A successful token login of the account bridge: kept in the record and
    // written (its secrets to the credential store).
    void rememberSignIn(const QString& account, const QString& password, const QString& token,
                        const QString& refreshToken, const QString& credential, int loginType);
    void serializeRecentLoginInfo(bool clear);
    const JxRecentLogin& recentLogin() const { return m_recent; }

    // Server time.
    void getServerTime();
    void onServerTime(const QByteArray& reply);
    void onServerToClientTimeDiff(qint64 timeDiff);
    qint64 timeDifference() const { return m_timeDifference; }
    qint64 loginStartTime() const { return m_loginStartTime; }

    // Logins.
    void _onLoginVisitor();
    void _onLoginBtnClick(const QString& account, const QString& password, bool bAuto);
    void onLogin(const QByteArray& reply, bool pageFlag, bool visitor);
    void onLoginTimeout();
    void setLoginTimeoutInterval(int ms) { m_loginTimeoutMs = ms; }
    bool isLoginWatchRunning() const { return m_loginTimer.isActive(); }
    void onlogin2(const QString& refreshToken, const QString& token, const QString& account, const QString& password);
    // The page login errors go to: the main page URL + "?page=LoginPage".
    QString loginPage() const;

    // User information and avatar.
    void getuserInfo();
    void downloadAvatarResources(const QString& url);
    // The avatar file's name for an address: the decoded last segment as a
    // safe base name, or "avatar.png".
    static QString avatarFileName(const QUrl& url);

    // Storage credentials.
    void getCosTempSecretKeyInfo();
    void onTempCredentials(const QByteArray& reply);
    void parseCosSecretKeyInfo(const QString& text);

    // Captcha window and login page messages.
    bool showCaptchaWindow(QString url);
    void onCaptchaCodeGet(QString validationCode);
    void onCaptchaViewClosed();
    CCaptchaWidget* captchaWindow() const;
    QString captchaCode() const { return m_captchaCode; }
    // The page URL of a captcha path ("file:///" + resources folder + path,
    // without the folder when the second character is ":"; no fourth slash
    // before an absolute Unix path).
    static QString captchaUrl(const QString& path);
    void _recvFromJs(JxWebCommon* page, const QString& name, const QString& content);
    void getCode(const QString& account, JxWebCommon* page);

    // An account shown in logs: first and last two characters.
    static QString maskAccount(const QString& account);

    // Set when this start found no earlier session on this computer.
    bool m_firstStart = false;

signals:
    void sig_closeVerificationCodeView(QString code);
    void sig_showAutoConnection(bool show);
    void seralizeRecentUsedFont();
    void exitLoginSuccess(bool flag);
    // For the frame: install the token for every later request
    // (JxMainFrame::setLoginToken).
    void sig_installLoginToken(QString token);
    // For the frame: CGlobalNotifyCenter::loginOrSkipLoginOccurs, hideLoginView
    // and sigLogin (with the user-information reply).
    void loginOrSkipLoginOccurs();
    void sig_hideLoginView();
    void sig_accountLoggedIn(QByteArray reply);
    // For the frame: a notice for the user (title, text), shown over the
    // main window.
    void sig_notice(QString title, QString text);

private:
    void setLoginToken(const QString& token);
    // POSTs a login body; the reply goes to onLogin with the two flags.
    void postLogin(const QString& url, const QJsonObject& body, bool pageFlag, bool visitor);
    void sendLoginError(const QString& page, const QString& text);
    void continueStartUp();
    // The session start proper (showView's first call of a session).
    void startSession();
    // The credential store answered the read of the remembered secrets.
    void continueAfterSecrets();
    void applyAccountProfile(const QJsonObject& data, const QString& account);
    void showAutoConnection();

    JxCredentialStore* m_store = nullptr;
    // The read of the remembered secrets: its number (a later one, or a new
    // sign-in, drops an earlier answer), whether it is still on its way,
    // whether it failed for a remembered account, and whether a session
    // start waits for it.
    quint64 m_secretsRead = 0;
    bool m_secretsPending = false;
    bool m_secretsUnreadable = false;
    bool m_sessionStartWaiting = false;
    QString m_loginAccount;
    qint64 m_timeDifference = 0;
    qint64 m_loginStartTime = 0;
    JxRecentLogin m_recent;
    bool m_loginOrSkipDone = false;
    bool m_keepMask = false;
    bool m_autoConnectionAsked = false;
    QTimer m_loginTimer;
    int m_loginTimeoutMs = 20000;
    QPointer<CCaptchaWidget> m_captcha;
    QString m_captchaCode;
};
