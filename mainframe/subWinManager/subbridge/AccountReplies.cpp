#include "AccountReplies.h"

#include "Encrypt.h"

#include <QJsonArray>
#include <QJsonValue>

#include <cmath>

namespace accountreplies {

int codeOf(const QJsonObject& reply)
{
    return reply.value(QStringLiteral("code")).toInt(0);
}

bool isSuccess(const QJsonObject& reply)
{
    return reply.contains(QStringLiteral("code")) && codeOf(reply) == 0;
}

QString messageOf(const QJsonObject& reply)
{
    return reply.value(QStringLiteral("message")).toString();
}

QJsonDocument openDataKey(const QJsonObject& reply)
{
    return QJsonDocument::fromJson(Encrypt::aesDecrypt(reply.value(QStringLiteral("dataKey")).toString()).toUtf8());
}

Tokens tokensOf(const QJsonObject& reply)
{
    Tokens tokens;
    const QJsonDocument inner = openDataKey(reply);
    if (!inner.isObject())
        return tokens;
    tokens.read = true;
    tokens.refreshToken = inner.object().value(QStringLiteral("refreshToken")).toString();
    tokens.token = inner.object().value(QStringLiteral("token")).toString();
    return tokens;
}

bool countryCodesOf(const QJsonObject& reply, QVariantList* codes)
{
    if (!reply.contains(QStringLiteral("dataKey")))
        return false;
    const QJsonDocument inner = openDataKey(reply);
    if (!inner.isArray())
        return false;
    QVariantList list;
    for (const QJsonValue& group : inner.array()) {
        const QJsonValue sms = group.toObject().value(QStringLiteral("sms"));
        if (!sms.isArray())
            continue;
        for (const QJsonValue& entry : sms.toArray()) {
            if (entry.isObject())
                list << entry.toObject().toVariantMap();
        }
    }
    *codes = list;
    return true;
}

bool serviceClockOffset(const QJsonObject& reply, qint64 localMs, qint64* offset)
{
    const QJsonValue data = reply.value(QStringLiteral("data"));
    qint64 serviceMs = 0;
    if (data.isString()) {
        bool ok = false;
        serviceMs = data.toString().toLongLong(&ok, 10);
        if (!ok)
            return false;
    } else if (data.isDouble()) {
        // A number is taken when it is a time after 1970 (0 is none).
        const double value = data.toDouble();
        if (!std::isfinite(value) || value <= 0 || value > double(kLatestServiceTimeMs))
            return false;
        serviceMs = qint64(value);
    } else {
        return false;
    }
    if (serviceMs < 0 || serviceMs > kLatestServiceTimeMs || localMs < 0)
        return false;
    *offset = serviceMs - localMs;
    return true;
}

}  // namespace accountreplies
