#pragma once
// The bridge of the QML account window ("SubBridge") and of the user-centre
// view ("UserBridge"): one object, created by the sub-window manager. It
// carries the account window's actions to the account service under
// Common::getMidHost() + "/logister/api": password login and the token login
// of an external sign-in, the verification-code flow with its captcha step,
// registration, password reset, the telephone area codes and the service's
// clock. Results go back to QML through properties and signals, a completed
// sign-in to the login manager (sig_login, which the sub-window manager
// passes to JxLoginMgr::onlogin2).
//
// Requests: each POST sends its fields enciphered one by one
// (Encrypt::aesEncrypt) with the headers of Encrypt::buildHeaders(path) and
// "appName": "Dorvik"; the ids of the requests sent since the last reported
// network error are kept, so that a batch of failures shows one toast.
//
// The bridge sits below the user centre and the application frame: what it
// asks of them it says by signals (the user centre and the frame connect
// them): sig_requestSettingView, sig_requestHelpCenter, sig_requestAbout,
// sig_requestFirmwareUpdate, sig_requestFirmwareVersion, sig_closeLogin, and
// sig_saveLoginRecord for the remembered sign-in, which the login manager
// writes (its secrets go to the credential store, never to a readable file).
//
// Choices of this implementation:
// - A request that gets no answer shows the network message both as the
//   toast and in the page (errorMsg, registeredStatus kNoAnswer).
// - Logs carry field and header names only; an account is shown masked
//   (first and last two characters); passwords, tokens, codes, captcha
//   results and deciphered replies are never logged.
// - The external sign-in runs in JxSignInWindow, opened by
//   openExternalSignIn() for the current loginType; an answer that does not
//   belong to the sign-in (a forged Facebook state, a Google token without
//   the nonce sent) starts no login and shows "cut_ExternalSignInRefused".
//
// GUI thread only.

#include "JxToastEx.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class JxHttp;
class JxSignInWindow;

class SubBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList dataSource READ dataSource NOTIFY dataSourceChanged)
    Q_PROPERTY(int loginType READ loginType WRITE setLoginType NOTIFY loginTypeChanged)
    Q_PROPERTY(int registeredStatus READ registeredStatus WRITE setRegisteredStatus NOTIFY registeredStatusChanged)
    Q_PROPERTY(QString currentLocale READ currentLocale WRITE setCurrentLocale NOTIFY currentLocaleChanged)
    Q_PROPERTY(QString errorMsg READ errorMsg WRITE setErrorMsg NOTIFY errorMsgChanged)
    Q_PROPERTY(QVariant userPageInfo READ userPageInfo NOTIFY userInfoChanged)
    Q_PROPERTY(bool visitor READ visitor WRITE setVisitor NOTIFY visitorChanged)
    Q_PROPERTY(bool logoutDisabled READ logoutDisabled WRITE setLogoutDisabled NOTIFY logoutDisabledChange)

public:
    // Business type of a code request ("scenes").
    enum BizType { Registration = 1, PasswordReset = 2 };
    // Account kind ("authType" of the code, registration and reset requests).
    enum AccountKind { Phone = 1, Email = 2 };
    // registeredStatus after a request that got no answer (no network, time-out).
    static constexpr int kNoAnswer = -1;

    explicit SubBridge(QObject* parent = nullptr);
    ~SubBridge() override;

    QVariantList dataSource() const { return m_dataSource; }
    int loginType() const { return m_loginType; }
    void setLoginType(int type);
    int registeredStatus() const { return m_registeredStatus; }
    void setRegisteredStatus(int status);
    QString currentLocale() const { return m_currentLocale; }
    void setCurrentLocale(const QString& locale);
    QString errorMsg() const { return m_errorMsg; }
    void setErrorMsg(const QString& message);
    QVariant userPageInfo() const { return m_userPageInfo; }
    bool visitor() const { return m_visitor; }
    void setVisitor(bool visitor);
    bool logoutDisabled() const { return m_logoutDisabled; }
    void setLogoutDisabled(bool disabled);

    // The captcha page's validation text (set by the sub-window manager).
    void setValidate(const QString& validate) { m_validate = validate; }
    QString validate() const { return m_validate; }

    // Account-service requests.
    void getDorvikToken(bool external);
    void getTimerOffest();
    void verifyCaptcha(const QString& account, const QString& kind, const QString& areaCode);
    void sendScode(const QString& account, const int& type, const int& bizType, const QString& areaCode,
                   QString captchaResult);

    // An account as logs show it: first and last two characters.
    static QString maskAccount(const QString& account);

    // The open external sign-in window (null when none).
    JxSignInWindow* signInWindow() const;
    // The HTTP client of every account-service request.
    JxHttp* client() const { return m_http; }

    Q_INVOKABLE void fromQmlCall(const QString& msg);
    Q_INVOKABLE void onLoginBtnClick(const QString& account, const QString& password);
    Q_INVOKABLE void showVerificationCodeView();
    Q_INVOKABLE void requestCountryCodes();
    Q_INVOKABLE void onLoginFromThree(const QString& threeToken);
    Q_INVOKABLE void processAfterCodeGet(QVariantMap data);
    Q_INVOKABLE void verifyCode(const QString& account, const QString& smsCode, const QString& code);
    Q_INVOKABLE void clearBrowserData();
    Q_INVOKABLE void resetPassword(QVariantMap data);
    Q_INVOKABLE void registers(QVariantMap data);
    Q_INVOKABLE void setSmsCode(const QString& code);
    Q_INVOKABLE void openUserAgreement();
    Q_INVOKABLE void openPrivacyPolicy();
    Q_INVOKABLE void showToast(const QString& content, int type);
    Q_INVOKABLE void showSetting();
    Q_INVOKABLE void openHelpCenter();
    Q_INVOKABLE void showLoginView();
    Q_INVOKABLE void closeLogin();
    Q_INVOKABLE void openManual();
    Q_INVOKABLE void openAbout();
    Q_INVOKABLE void onFirmwareUpdateClick(const QString& cnt);
    Q_INVOKABLE void queryLatestFirmwareVersion();
    Q_INVOKABLE void loginOut();
    Q_INVOKABLE QString currentCountry();
    // Opens the external sign-in window for the current loginType (6, 7, 8).
    Q_INVOKABLE void openExternalSignIn();

public slots:
    void onReceivedHttpResults(QString requestCode, QByteArray bytes);
    void onRequestError(QString error);

signals:
    void notifyQml(QString msg);
    void sig_showVerificationCodeView(QString url);
    void dataSourceChanged();
    void registeredStatusChanged();
    void currentLocaleChanged();
    void errorMsgChanged();
    void loginTypeChanged();
    void visitorChanged();
    void logoutDisabledChange();
    void getCode();
    void getSmsCode(QString code);
    void checkCodeSuccess();
    void jumpPage(int pageIndex, bool isemail = false);
    void sig_login(QString refreshToken, QString token, QString account, QString password);
    void sig_showToast(const QString& content, Jxen::JxToastEx::ToastType type, bool wordWrapOn = false,
                       int milliseconds = 3000);
    void sig_hideLoading();
    void sig_showLoading();
    // Emitted on the bridge by the user centre and the frame.
    void checkVersion(QString data);
    void deviceNotConnected();
    void alreadyLatestFirmwareVersion(QString data);
    void existNewFirmwareVersion(QString data);
    void firmwareCheckFailed();
    void userInfoChange();
    void relogin();
    void sig_showLogin();
    void sig_hideUser();
    // Never emitted here.
    void userInfoChanged();
    void userLogin();
    void clearTimer();

    // To the user centre and the frame.
    void sig_requestSettingView();
    void sig_requestHelpCenter();
    void sig_requestAbout();
    void sig_requestFirmwareUpdate(QString message);
    void sig_requestFirmwareVersion();
    void sig_closeLogin();
    // The remembered sign-in of a successful token login, for the login
    // manager's recent-login record.
    void sig_saveLoginRecord(QString account, QString password, QString token, QString refreshToken, QString credential,
                             int loginType);

private:
    // POSTs the fields, each enciphered, with the path's headers and "appName".
    void postFields(const QString& requestId, const QString& path, const QMap<QString, QString>& fields);
    void onTokenLogin(const QJsonObject& reply);
    void onRegistered(const QJsonObject& reply);
    void onCountryCodes(const QJsonObject& reply);
    void onServerTime(const QJsonObject& reply);

    JxHttp* m_http = nullptr;
    QVariantList m_dataSource;
    int m_loginType = 1;
    int m_registeredStatus = 0;
    QString m_currentLocale;
    QString m_validate;
    QString m_errorMsg;
    // The action in progress.
    int m_bizType = 0;
    int m_accountKind = 0;
    QString m_account;
    QString m_password;
    QString m_areaCode;
    QString m_threeToken;
    // The last successful token login.
    QString m_rememberedAccount;
    QString m_rememberedPassword;
    QString m_rememberedToken;
    QString m_rememberedRefreshToken;
    QSet<QString> m_sentIds;
    QString m_verificationCode;
    QVariant m_userPageInfo;
    bool m_visitor = true;
    bool m_logoutDisabled = false;
    bool m_external = false;
    QPointer<JxSignInWindow> m_signInWindow;
};
