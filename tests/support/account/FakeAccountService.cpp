#include "FakeAccountService.h"

#include "Encrypt.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace testsupport {

namespace {

FakeResponse answer(const QJsonObject& object)
{
    return FakeResponse::json(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

FakeResponse code(int value, const QString& message = QString())
{
    QJsonObject object{{QStringLiteral("code"), value}};
    if (!message.isEmpty())
        object.insert(QStringLiteral("message"), message);
    return answer(object);
}

QString sealed(const QJsonDocument& document)
{
    return Encrypt::aesEncrypt(QString::fromUtf8(document.toJson(QJsonDocument::Compact)));
}

}  // namespace

FakeAccountService::FakeAccountService(FakeHttpServer* server, QObject* parent) : QObject(parent), m_server(server)
{
    const auto guarded = [](std::function<FakeResponse(const RecordedRequest&)> handler) {
        return [handler](const RecordedRequest& request) {
            if (!signedProperly(request))
                return code(4001, QStringLiteral("bad signature"));
            return handler(request);
        };
    };
    server->route("GET", "/logister/api/verify/getTime", [](const RecordedRequest&) {
        return answer({{QStringLiteral("code"), 0},
                       {QStringLiteral("data"), QString::number(QDateTime::currentMSecsSinceEpoch())}});
    });
    server->route("GET", "/logister/api/login/getAreaCode", [](const RecordedRequest&) {
        const QJsonArray sms{QJsonObject{{"country", "China"}, {"code", "CN"}, {"areaCode", "86"}},
                             QJsonObject{{"country", "United States"}, {"code", "US"}, {"areaCode", "1"}},
                             QJsonObject{{"country", "Germany"}, {"code", "DE"}, {"areaCode", "49"}}};
        const QJsonArray groups{QJsonObject{{"sms", sms}}};
        return answer({{QStringLiteral("code"), 0}, {QStringLiteral("dataKey"), sealed(QJsonDocument(groups))}});
    });
    server->route("POST", "/logister/api/login", guarded([this](const RecordedRequest& r) { return onLogin(r); }));
    server->route("POST", "/logister/api/verify/captcha", guarded([this](const RecordedRequest& r) {
                      if (fields(r).value(QStringLiteral("validate")) != acceptedCaptcha)
                          return code(6001, QStringLiteral("captcha refused"));
                      return answer({{QStringLiteral("code"), 0}, {QStringLiteral("data"), captchaResult}});
                  }));
    server->route("POST", "/logister/api/verify/v2/scode", guarded([this](const RecordedRequest& r) {
                      const QMap<QString, QString> f = fields(r);
                      if (f.value(QStringLiteral("captchaResult")) != captchaResult)
                          return code(5045, QStringLiteral("code request failed"));
                      if (hasUser(f.value(QStringLiteral("account"))))
                          return code(5024, QStringLiteral("already registered"));
                      return code(0);
                  }));
    server->route("POST", "/logister/api/verify/scode", guarded([this](const RecordedRequest& r) {
                      if (!hasUser(fields(r).value(QStringLiteral("account"))))
                          return code(5027, QStringLiteral("not registered"));
                      return code(0);
                  }));
    server->route("POST", "/logister/api/verify/vcode", guarded([this](const RecordedRequest& r) {
                      if (fields(r).value(QStringLiteral("smsCode")) != sentCode)
                          return code(5048, QStringLiteral("code does not match"));
                      return code(0);
                  }));
    server->route("POST", "/logister/api/register", guarded([this](const RecordedRequest& r) {
                      const QMap<QString, QString> f = fields(r);
                      const QString account = f.value(QStringLiteral("account"));
                      if (f.value(QStringLiteral("code")) != sentCode)
                          return code(5048, QStringLiteral("code does not match"));
                      if (hasUser(account))
                          return code(5024, QStringLiteral("already registered"));
                      addUser(account, f.value(QStringLiteral("password")));
                      return tokens(account);
                  }));
    server->route("POST", "/logister/api/resetPassword", guarded([this](const RecordedRequest& r) {
                      const QMap<QString, QString> f = fields(r);
                      const QString account = f.value(QStringLiteral("account"));
                      if (f.value(QStringLiteral("code")) != sentCode)
                          return code(5048, QStringLiteral("code does not match"));
                      if (!hasUser(account))
                          return code(5027, QStringLiteral("not registered"));
                      m_passwords.insert(account, f.value(QStringLiteral("password")));
                      return answer({{QStringLiteral("code"), 0}, {QStringLiteral("data"), QStringLiteral("reset")}});
                  }));
}

void FakeAccountService::addUser(const QString& account, const QString& password, const QString& name)
{
    m_passwords.insert(account, password);
    m_names.insert(account, name.isEmpty() ? account.section(QLatin1Char('@'), 0, 0) : name);
}

void FakeAccountService::acceptAccessToken(const QString& accessToken, const QString& account)
{
    m_accessTokens.insert(accessToken, account);
}

FakeResponse FakeAccountService::tokens(const QString& account)
{
    const QString token = QStringLiteral("TOKEN-%1-%2").arg(++m_issued).arg(account);
    m_tokens.insert(account, token);
    const QJsonObject inner{{QStringLiteral("token"), token},
                            {QStringLiteral("refreshToken"), QStringLiteral("REFRESH-") + token}};
    return answer({{QStringLiteral("code"), 0},
                   {QStringLiteral("message"), QStringLiteral("ok")},
                   {QStringLiteral("dataKey"), sealed(QJsonDocument(inner))}});
}

FakeResponse FakeAccountService::onLogin(const RecordedRequest& request)
{
    const QMap<QString, QString> f = fields(request);
    if (f.contains(QStringLiteral("accessToken"))) {
        const QString account = m_accessTokens.value(f.value(QStringLiteral("accessToken")));
        if (account.isEmpty())
            return code(5052, QStringLiteral("sign-in not accepted"));
        return tokens(account);
    }
    const QString account = f.value(QStringLiteral("account"));
    if (!hasUser(account))
        return code(5027, QStringLiteral("not registered"));
    if (m_passwords.value(account) != f.value(QStringLiteral("password")))
        return code(5051, QStringLiteral("wrong password"));
    return tokens(account);
}

void FakeAccountService::installAppServer()
{
    m_server->route("GET", "/verify/getTime", [](const RecordedRequest&) {
        return answer(
            {{QStringLiteral("ok"), true}, {QStringLiteral("data"), double(QDateTime::currentMSecsSinceEpoch())}});
    });
    m_server->route("GET", "/app/cos/tempCredentials", FakeResponse::json("{\"ok\":false}"));
    m_server->route("POST", "/login", [this](const RecordedRequest&) {
        return answer({{QStringLiteral("ok"), true},
                       {QStringLiteral("data"), QJsonObject{{QStringLiteral("token"), visitorToken}}}});
    });
    m_server->route("GET", "/user/getInfo", [this](const RecordedRequest& request) {
        const QString token = QString::fromUtf8(request.header("token"));
        for (auto it = m_tokens.cbegin(); it != m_tokens.cend(); ++it) {
            if (it.value() == token) {
                const QJsonObject data{{QStringLiteral("account"), it.key()},
                                       {QStringLiteral("name"), m_names.value(it.key())},
                                       {QStringLiteral("bizUniqUserId"), QStringLiteral("uid-") + it.key()},
                                       {QStringLiteral("avatarFileUrl"), QString()}};
                return answer({{QStringLiteral("ok"), true}, {QStringLiteral("data"), data}});
            }
        }
        return answer(
            {{QStringLiteral("ok"), true},
             {QStringLiteral("data"), QJsonObject{{QStringLiteral("bizUniqUserId"), QStringLiteral("visitor")}}}});
    });
}

QMap<QString, QString> FakeAccountService::fields(const RecordedRequest& request)
{
    QMap<QString, QString> out;
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    for (auto it = body.begin(); it != body.end(); ++it)
        out.insert(it.key(), Encrypt::aesDecrypt(it.value().toString()));
    return out;
}

QString FakeAccountService::nonceOf(const QString& idToken)
{
    const QByteArray payload = QByteArray::fromBase64(idToken.section(QLatin1Char('.'), 1, 1).toLatin1(),
                                                      QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return QJsonDocument::fromJson(payload).object().value(QStringLiteral("nonce")).toString();
}

bool FakeAccountService::signedProperly(const RecordedRequest& request)
{
    const QString timestamp = QString::fromUtf8(request.header("timestamp"));
    const QString nonce = QString::fromUtf8(request.header("nonce"));
    return request.header("appName") == "Dorvik" && !timestamp.isEmpty()
           && QString::fromUtf8(request.header("sign")) == Encrypt::sign(request.path, timestamp, nonce);
}

QList<RecordedRequest> FakeAccountService::requests(const QString& path) const
{
    QList<RecordedRequest> out;
    for (const RecordedRequest& request : m_server->requests()) {
        if (request.path == path)
            out << request;
    }
    return out;
}

}  // namespace testsupport
