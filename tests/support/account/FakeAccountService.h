#pragma once
// The account service ("/logister/api" of the middle-tier server) and the
// account routes of the application server on a FakeHttpServer, for tests
// of the account window, its bridge and the login manager.
//
// Account service: every POST must carry "appName": "Dorvik" and headers
// whose "sign" matches Encrypt::sign for its path, else it answers code 4001.
// Fields are read deciphered (Encrypt::aesDecrypt); "dataKey" answers are
// enciphered the same way.
//   GET  /logister/api/verify/getTime   {"code":0,"data":"<server ms>"}
//   GET  /logister/api/login/getAreaCode {"code":0,"dataKey": [{"sms":[...]}]}
//   POST /logister/api/login            a known account and password, or an
//        accepted access token: tokens; else 5051 (wrong password) or 5027
//   POST /logister/api/verify/captcha   validate == acceptedCaptcha: {"code":0,"data":captchaResult}
//   POST /logister/api/verify/v2/scode  captchaResult right: code sent (0); an
//        account already registered: 5024
//   POST /logister/api/verify/scode     a registered account: code sent (0), else 5027
//   POST /logister/api/verify/vcode     smsCode == the code sent: 0, else 5048
//   POST /logister/api/register         the code sent and a new account: tokens
//   POST /logister/api/resetPassword    the code sent: the password changes
// Application server (installAppServer): visitor "/login" with a token,
// "/verify/getTime", "/app/cos/tempCredentials" (refused), "/user/getInfo"
// answering the profile of the account whose token the request carries (a
// visitor profile otherwise).

#include "FakeHttpServer.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>

namespace testsupport {

class FakeAccountService : public QObject {
    Q_OBJECT
public:
    explicit FakeAccountService(FakeHttpServer* server, QObject* parent = nullptr);

    void addUser(const QString& account, const QString& password, const QString& name = QString());
    bool hasUser(const QString& account) const { return m_passwords.contains(account); }
    QString passwordOf(const QString& account) const { return m_passwords.value(account); }
    // The access token the service gave the account (empty when none).
    QString tokenOf(const QString& account) const { return m_tokens.value(account); }
    // An external sign-in token the service accepts for the account.
    void acceptAccessToken(const QString& accessToken, const QString& account);
    // Routes of the application server on the same fake server.
    void installAppServer();

    // The deciphered fields of a recorded account-service POST.
    static QMap<QString, QString> fields(const RecordedRequest& request);
    // The "nonce" claim of a JSON web token.
    static QString nonceOf(const QString& idToken);
    // Whether a recorded request carries valid account-service headers.
    static bool signedProperly(const RecordedRequest& request);
    QList<RecordedRequest> requests(const QString& path) const;

    QString acceptedCaptcha = QStringLiteral("CAPTCHA-OK");
    QString captchaResult = QStringLiteral("CAPTCHA-RESULT");
    QString sentCode = QStringLiteral("246810");
    QString visitorToken = QStringLiteral("VISITOR-TOKEN");

private:
    FakeResponse tokens(const QString& account);
    FakeResponse onLogin(const RecordedRequest& request);

    FakeHttpServer* m_server = nullptr;
    QHash<QString, QString> m_passwords;
    QHash<QString, QString> m_names;
    QHash<QString, QString> m_tokens;
    QHash<QString, QString> m_accessTokens;
    int m_issued = 0;
};

}  // namespace testsupport
