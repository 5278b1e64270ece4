#pragma once
// The settings of the web pages' services (Jxen::JxConfigManager keys, with
// their defaults):
//   server/agreementHost  host of the user agreement and privacy policy pages,
//                         opened over HTTPS ["www.dorvik.example"]
//   captcha/loaderHost    base address of the captcha service's loader script
//                         ["https://captcha.dorvik.example"]
//   captcha/id            the application's captcha identifier
//                         ["dorvik-account-captcha"]

#include "JxConfigManager.h"

#include <QString>
#include <QUrl>

namespace webcomsettings {

inline QString agreementHost()
{
    return Jxen::JxConfigManager::instance()
        ->value(QStringLiteral("server/agreementHost"), QStringLiteral("www.dorvik.example"))
        .toString();
}

// The agreement page of a path prefix ("/agreement/user_agreement_",
// "/agreement/privacy_policy_") in a language ("en-US" ...), over HTTPS.
inline QString agreementUrl(const QString& pathPrefix, const QString& language)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(agreementHost());
    url.setPath(pathPrefix + language);
    return url.toString();
}

inline QString captchaLoaderHost()
{
    return Jxen::JxConfigManager::instance()
        ->value(QStringLiteral("captcha/loaderHost"), QStringLiteral("https://captcha.dorvik.example"))
        .toString();
}

inline QString captchaId()
{
    return Jxen::JxConfigManager::instance()
        ->value(QStringLiteral("captcha/id"), QStringLiteral("dorvik-account-captcha"))
        .toString();
}

}  // namespace webcomsettings
