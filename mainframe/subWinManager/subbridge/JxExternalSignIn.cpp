#include "JxExternalSignIn.h"

#include "AccountSettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace JxExternalSignIn {

namespace {

QString fragmentValue(const QUrl& address, const QString& key)
{
    return QUrlQuery(address.fragment(QUrl::FullyEncoded)).queryItemValue(key, QUrl::FullyDecoded);
}

}  // namespace

QString randomState()
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString state;
    for (int i = 0; i < 32; ++i)
        state += alphabet.at(int(QRandomGenerator::system()->bounded(alphabet.size())));
    return state;
}

QString randomNonce()
{
    QByteArray bytes(16, '\0');
    for (char& byte : bytes)
        byte = char(QRandomGenerator::system()->bounded(256));
    return QString::fromLatin1(bytes.toHex());
}

Request request(int kind)
{
    return request(kind, randomState(), randomNonce());
}

Request request(int kind, const QString& state, const QString& nonce)
{
    Request out;
    out.kind = kind;
    out.state = state;
    out.nonce = nonce;
    QUrlQuery query;
    switch (kind) {
    case Apple:
        out.redirect = accountsettings::redirectUri();
        out.address = QUrl(accountsettings::appleAuthHost() + QStringLiteral("/auth/authorize"));
        query.addQueryItem(QStringLiteral("client_id"), accountsettings::appleServicesId());
        query.addQueryItem(QStringLiteral("redirect_uri"), out.redirect);
        query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code id_token"));
        query.addQueryItem(QStringLiteral("response_mode"), QStringLiteral("fragment"));
        break;
    case Google:
        out.redirect = accountsettings::googleRedirectUri();
        out.address = QUrl(accountsettings::googleAuthHost() + QStringLiteral("/o/oauth2/v2/auth"));
        query.addQueryItem(QStringLiteral("client_id"),
                           accountsettings::googleClientId() + accountsettings::googleClientSuffix());
        query.addQueryItem(QStringLiteral("redirect_uri"), out.redirect);
        query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("id_token"));
        query.addQueryItem(QStringLiteral("scope"), QStringLiteral("openid email profile"));
        query.addQueryItem(QStringLiteral("nonce"), nonce);
        query.addQueryItem(QStringLiteral("prompt"), QStringLiteral("consent"));
        break;
    case Facebook:
        out.redirect = accountsettings::redirectUri();
        out.address = QUrl(accountsettings::facebookAuthHost() + QStringLiteral("/v23.0/dialog/oauth"));
        query.addQueryItem(QStringLiteral("client_id"), accountsettings::facebookAppId());
        query.addQueryItem(QStringLiteral("redirect_uri"), out.redirect);
        query.addQueryItem(QStringLiteral("state"), state);
        query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("token"));
        break;
    default: return out;
    }
    // Spaces and the redirect address's own characters go percent-encoded.
    QString encoded;
    for (const auto& item : query.queryItems(QUrl::FullyDecoded)) {
        if (!encoded.isEmpty())
            encoded += QLatin1Char('&');
        encoded += item.first + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(item.second));
    }
    out.address.setQuery(encoded, QUrl::StrictMode);
    return out;
}

bool isRedirect(const QUrl& address, const QString& redirect)
{
    const QUrl target(redirect);
    if (!address.isValid() || !target.isValid() || target.host().isEmpty())
        return false;
    if (address.scheme().compare(target.scheme(), Qt::CaseInsensitive) != 0)
        return false;
    if (address.host().compare(target.host(), Qt::CaseInsensitive) != 0)
        return false;
    const int defaultPort = target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
    if (address.port(defaultPort) != target.port(defaultPort))
        return false;
    const QString path = target.path();
    return path.isEmpty() || path == QLatin1String("/") || address.path().startsWith(path);
}

QString nonceOfIdToken(const QString& idToken)
{
    const QStringList parts = idToken.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return QString();
    const QByteArray payload =
        QByteArray::fromBase64(parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    return QJsonDocument::fromJson(payload).object().value(QStringLiteral("nonce")).toString();
}

Result examine(const Request& request, const QUrl& address)
{
    Result result;
    if (!isRedirect(address, request.redirect))
        return result;
    switch (request.kind) {
    case Apple:
        if (address.hasFragment())
            result.token = fragmentValue(address, QStringLiteral("id_token"));
        break;
    case Google: {
        result.token = fragmentValue(address, QStringLiteral("id_token"));
        if (result.token.isEmpty() || request.nonce.isEmpty() || nonceOfIdToken(result.token) != request.nonce) {
            result.token.clear();
            result.outcome = Outcome::Refused;
            return result;
        }
        break;
    }
    case Facebook:
        if (address.toString(QUrl::FullyEncoded).contains(QLatin1String("error"))) {
            result.outcome = Outcome::Reload;
            return result;
        }
        if (!address.hasFragment())
            return result;
        result.token = fragmentValue(address, QStringLiteral("access_token"));
        if (!result.token.isEmpty() && fragmentValue(address, QStringLiteral("state")) != request.state) {
            result.token.clear();
            result.outcome = Outcome::Refused;
            return result;
        }
        break;
    default: return result;
    }
    if (!result.token.isEmpty())
        result.outcome = Outcome::Token;
    return result;
}

}  // namespace JxExternalSignIn
