#include "FirmwareOffer.h"

#include "JxHttp.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

namespace {

std::function<void(JxHttp*)>& lookupObserver()
{
    static std::function<void(JxHttp*)> observer;
    return observer;
}

}  // namespace

FirmwareOffer parseFirmwareOffer(const QByteArray& reply)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    const QJsonObject data = document.object().value(QStringLiteral("data")).toObject();
    FirmwareOffer offer;
    offer.answered = document.isObject() && document.object().value(QStringLiteral("ok")).toBool(true);
    offer.fileUrl = data.value(QStringLiteral("firmWareFileUrl")).toString();
    offer.version = data.value(QStringLiteral("version")).toString();
    offer.forced = data.value(QStringLiteral("forcedFlag")).toBool(false);
    return offer;
}

QString upgradeFileNameForUrl(const QString& url)
{
    const QUrl parsed(url);
    const QString path = parsed.isValid() ? parsed.path(QUrl::FullyEncoded) : url;
    QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    if (name.isEmpty() || name.count(QLatin1Char('.')) == name.size())
        name = QStringLiteral("firmware.bin");
    return name;
}

JxHttp* newFirmwareLookupClient()
{
    auto* http = new JxHttp(nullptr, true);
    if (lookupObserver())
        lookupObserver()(http);
    return http;
}

void setFirmwareLookupObserver(std::function<void(JxHttp*)> observer)
{
    lookupObserver() = std::move(observer);
}
