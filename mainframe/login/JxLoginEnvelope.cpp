#include "JxLoginEnvelope.h"

#include "AesBase64.h"
#include "AppConstants.h"
#include "JxHelper.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>

namespace JxLoginEnvelope {

namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");

QByteArray key()
{
    return Key_Req.toLatin1();
}

QByteArray iv()
{
    return IvParameter_Req.toLatin1();
}

qint64 systemClock()
{
    // Taken through its text form, so always a whole number of ms.
    const QString text = QLocale::c().toString(QDateTime::currentDateTime(), kTimeFormat);
    return QLocale::c().toDateTime(text, kTimeFormat).toMSecsSinceEpoch();
}

}  // namespace

std::function<qint64()>& clientClock()
{
    static std::function<qint64()> clock = systemClock;
    return clock;
}

qint64 clientNowMs()
{
    return clientClock() ? clientClock()() : systemClock();
}

QString seal(const QString& payload, qint64 difference)
{
    const QString text = payload + QLatin1Char('*') + QString::number(clientNowMs() + difference);
    bool ok = false;
    const QByteArray sealed = qaes::encipherToBase64(text.toLatin1(), key(), iv(), &ok);
    return ok ? QString::fromLatin1(sealed) : QString();
}

QJsonObject sealedBody(const QString& payload, qint64 difference)
{
    QJsonObject body;
    body.insert(QStringLiteral("data"), seal(payload, difference));
    return body;
}

QString visitorPayload(const QString& udid)
{
    QJsonObject object;
    object.insert(QStringLiteral("type"), 7);
    object.insert(QStringLiteral("udid"), udid);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString accountPayload(const QString& account, const QString& password)
{
    QJsonObject object;
    object.insert(QStringLiteral("account"), account);
    object.insert(QStringLiteral("password"), password);
    object.insert(QStringLiteral("type"), account.contains(QLatin1Char('@')) ? 2 : 1);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonObject designerVisitorBody()
{
    QJsonObject body;
    body.insert(QStringLiteral("loginDevice"), QStringLiteral("Mac OS"));
    return body;
}

QJsonObject designerAccountBody(const QString& account, const QString& password)
{
    QJsonObject body = designerVisitorBody();
    body.insert(QStringLiteral("loginName"), account);
    body.insert(QStringLiteral("password"), password);
    return body;
}

std::optional<qint64> serverTimeDifference(const QByteArray& reply, qint64 startMs)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (!object.value(QStringLiteral("ok")).toBool(false))
        return std::nullopt;
    return Jxen::JxHelper::serverTimeDifference(object.value(QStringLiteral("data")).toDouble(), startMs);
}

QString openText(const QString& base64)
{
    bool ok = false;
    QByteArray plain = qaes::decipherFromBase64(base64.toUtf8(), key(), iv(), &ok);
    if (!ok)
        return QString();
    const int zero = plain.indexOf('\0');
    if (zero >= 0)
        plain.truncate(zero);
    return QString::fromUtf8(plain);
}

QString withoutTimeStamp(const QString& text)
{
    const int star = text.lastIndexOf(QLatin1Char('*'));
    return star < 0 ? text : text.left(star);
}

}  // namespace JxLoginEnvelope
