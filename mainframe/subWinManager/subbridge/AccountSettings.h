#pragma once
// The settings of the account window's external sign-in (Jxen::JxConfigManager
// keys, with their defaults). The account service itself is
// Common::getMidHost() ("server/midHost").
//   account/appleAuthHost     Apple's authorization site ["https://appleid.apple.com"]
//   account/appleServicesId   the application's Apple services identifier ["com.dorvik.signin"]
//   account/redirectUri       the product's web site, where Apple and Facebook
//                             send the user back ["https://www.dorvik.example/"]
//   account/googleAuthHost    Google's authorization site ["https://accounts.google.com"]
//   account/googleClientId    the application's Google client identifier, without
//                             the provider's fixed domain suffix ["dorvik-desktop"]
//   account/googleRedirectUri the loopback address Google sends the user back to,
//                             over plain HTTP ["http://127.0.0.1"]
//   account/facebookAuthHost  Facebook's authorization site ["https://www.facebook.com"]
//   account/facebookAppId     the application's Facebook identifier ["dorvik-app"]

#include "JxConfigManager.h"

#include <QString>

namespace accountsettings {

inline QString text(const char* key, const char* fallback)
{
    return Jxen::JxConfigManager::instance()->value(QString::fromLatin1(key), QString::fromLatin1(fallback)).toString();
}

inline QString appleAuthHost()
{
    return text("account/appleAuthHost", "https://appleid.apple.com");
}
inline QString appleServicesId()
{
    return text("account/appleServicesId", "com.dorvik.signin");
}
inline QString redirectUri()
{
    return text("account/redirectUri", "https://www.dorvik.example/");
}
inline QString googleAuthHost()
{
    return text("account/googleAuthHost", "https://accounts.google.com");
}
inline QString googleClientId()
{
    return text("account/googleClientId", "dorvik-desktop");
}
inline QString googleRedirectUri()
{
    return text("account/googleRedirectUri", "http://127.0.0.1");
}
inline QString facebookAuthHost()
{
    return text("account/facebookAuthHost", "https://www.facebook.com");
}
inline QString facebookAppId()
{
    return text("account/facebookAppId", "dorvik-app");
}

// The provider's fixed domain suffix of Google client identifiers.
inline QString googleClientSuffix()
{
    return QStringLiteral(".apps.googleusercontent.com");
}

}  // namespace accountsettings
