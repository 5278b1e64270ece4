// Start-up server requests of the frame: region of the caller's IP address,
// server clock (and, while this computer has no visitor account, the visitor
// login) and the special-topic table. Nothing here blocks, retries or shows
// anything; answers go to the base library or into the topic table.

#include "JxMainFrame.h"

#include "AesBase64.h"
#include "AppConstants.h"
#include "Common.h"
#include "Encrypt.h"
#include "JxAccountManager.h"
#include "JxHelper.h"
#include "JxHttp.h"
#include "JsonNumber.h"
#include "ServerTimeReply.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMetaEnum>
#include <QNetworkRequest>

#include <cmath>

namespace {

const QString kRegionCode = QStringLiteral("HTTP_REQUEST_GET_IP_REGION");
const QString kTimeCode = QStringLiteral("HTTP_REQUEST_GET_SERVER_TIME");
const QString kTopicCode = QStringLiteral("HTTP_REQUEST_SPECIAL_TOPIC_QUERY_LIST");
const QString kVisitorCode = QStringLiteral("HTTP_REQUEST_LOGIN_VISITOR");

// A new client (child of the frame) whose answer goes to onResult and whose
// transport error is logged with the prefix; released after either.
template <typename Handler>
JxHttp* newClient(JxMainFrame* frame, bool appServer, const char* errorPrefix, Handler onResult)
{
    auto* http = new JxHttp(frame, appServer);
    QObject::connect(http, &JxHttp::signalReceiveResults, frame,
                     [http, onResult](const QString&, const QByteArray& body) {
                         onResult(body);
                         http->deleteLater();
                     });
    QObject::connect(http, &JxHttp::signalHttpError, frame, [http, errorPrefix](const QString& text) {
        qCWarning(lcDorvik) << errorPrefix << text;
        http->deleteLater();
    });
    return http;
}

// An integer member read the way the topic table wants it: a whole JSON
// number (within 64 bits), anything else 0.
qint64 wholeNumber(const QJsonValue& value)
{
    return value.isDouble() ? Jxen::wholeInt64(value.toDouble()).value_or(0) : 0;
}

QByteArray cipherKey()
{
    return Key_Req.toLatin1();
}

QByteArray cipherIv()
{
    return IvParameter_Req.toLatin1();
}

}  // namespace

void JxMainFrame::updateIPRegion()
{
    JxHttp* http =
        newClient(this, true, "get ip region:", [this](const QByteArray& body) { updateIPRegionToHelper(body); });
    http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    http->get(kRegionCode, Common::Instance()->getHost() + QStringLiteral("/user/getIPRegion"));
}

void JxMainFrame::getServerTime()
{
    JxHttp* http = newClient(
        this, false, "get server time:", [this](const QByteArray& body) { updateTimeDifferenceToHelper(body); });
    http->get(kTimeCode, Common::Instance()->getHostNoSSL() + QStringLiteral("/verify/getTime"));
}

void JxMainFrame::getTopicInfo()
{
    JxHttp* http =
        newClient(this, true, "/specialTopic/app/queryList:", [this](const QByteArray& body) { praseTopicInfo(body); });
    http->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    http->post(kTopicCode, Common::Instance()->getHost() + QStringLiteral("/specialTopic/app/queryList"),
               QJsonObject());
}

QByteArray JxMainFrame::visitorPayload(const QString& uuid, qint64 serverMs)
{
    QJsonObject object;
    object.insert(QStringLiteral("type"), 7);
    object.insert(QStringLiteral("udid"), uuid);
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '*' + QByteArray::number(serverMs);
}

void JxMainFrame::loginByVisitor()
{
    // Local time at millisecond precision, corrected by the server difference.
    const qint64 now = localClock()() + Jxen::JxHelper::m_serverTimeDifference.load();
    const QByteArray plain = visitorPayload(Jxen::JxHelper::getDeviceUuid(), now);
    bool ok = false;
    const QByteArray cipher = qaes::encipherToBase64(plain, cipherKey(), cipherIv(), &ok);
    if (!ok) {
        qCWarning(lcDorvik) << "/login(visitor): the common cipher pair is not usable";
        return;
    }
    JxHttp* http = newClient(this, true, "/login(visitor):", [this](const QByteArray& body) { parseUserInfo(body); });
    QJsonObject json;
    json.insert(QStringLiteral("data"), QString::fromLatin1(cipher));
    http->post(kVisitorCode, Common::Instance()->getHost() + QStringLiteral("/login"), json);
}

QString JxMainFrame::getCurrentTopicId(const QString& topicId) const
{
    return m_topicMap.value(topicId);
}

void JxMainFrame::updateIPRegionToHelper(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        qCWarning(lcDorvik) << "get ip region, invalid JSON!";
        return;
    }
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("code")).toInt(0) != 0)
        return;
    const QJsonObject data = object.value(QStringLiteral("data")).toObject();
    Jxen::JxHelper::setIp(data.value(QStringLiteral("ip")).toString());
    Jxen::JxHelper::setCountry(data.value(QStringLiteral("country")).toString());
    Jxen::JxHelper::setCity(data.value(QStringLiteral("city")).toString());
    Jxen::JxHelper::setProvince(data.value(QStringLiteral("province")).toString());
}

void JxMainFrame::updateTimeDifferenceToHelper(const QByteArray& body)
{
    const ServerTimeReply::Reading reading = ServerTimeReply::read(body, localClock()());
    if (!reading.isObject) {
        qCInfo(lcDorvik) << "get time difference with server, invalid JSON!";
        return;
    }
    if (!reading.difference) {
        // A server time that no 64-bit difference holds: the difference kept
        // so far stays.
        qCWarning(lcDorvik) << "get time difference with server: the server's time is out of range";
        return;
    }
    const qint64 difference = *reading.difference;
    Jxen::JxHelper::m_serverTimeDifference.store(difference);
    Encrypt::timeGap.store(difference);
    qCInfo(lcDorvik) << "get time difference with server:" << difference;
    if (Jxen::JxHelper::getVisitorUserId() < 0)
        loginByVisitor();
}

void JxMainFrame::praseTopicInfo(const QByteArray& body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        const QString reason =
            error.error != QJsonParseError::NoError ? error.errorString() : QStringLiteral("not a JSON object");
        qCWarning(lcDorvik) << "/specialTopic/app/queryList parse:" << body << ", error is:" << reason;
        return;
    }
    QJsonObject object = document.object();
    if (object.value(QStringLiteral("encrypt")).toBool()) {
        // Invalid Base64, a length that is not whole blocks or bad padding
        // is a parse failure; the table stays as it was.
        bool ok = false;
        const QByteArray plain = qaes::decipherFromBase64(object.value(QStringLiteral("data")).toString().toLatin1(),
                                                          cipherKey(), cipherIv(), &ok);
        if (!ok) {
            qCWarning(lcDorvik) << "/specialTopic/app/queryList parse:" << body << ", error is:"
                                << "the data cannot be deciphered";
            return;
        }
        QJsonParseError plainError{};
        const QJsonDocument plainDocument = QJsonDocument::fromJson(plain, &plainError);
        if (plainError.error != QJsonParseError::NoError || !plainDocument.isArray()) {
            const QString reason = plainError.error != QJsonParseError::NoError ? plainError.errorString()
                                                                                : QStringLiteral("not a JSON array");
            qCWarning(lcDorvik) << "/specialTopic/app/queryList parse:" << body << ", error is:" << reason;
            return;
        }
        object.insert(QStringLiteral("data"), plainDocument.array());
    }
    const QJsonArray list = object.value(QStringLiteral("data")).toArray();
    for (const QJsonValue& item : list) {
        const QJsonObject topic = item.toObject();
        const qint64 id = wholeNumber(topic.value(QStringLiteral("id")));
        const qint64 libraryId = wholeNumber(topic.value(QStringLiteral("libraryId")));
        m_topicMap.insert(QString::number(id), QString::number(libraryId));
    }
}

void JxMainFrame::parseUserInfo(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    const QJsonValue ok = object.value(QStringLiteral("ok"));
    if (ok.isBool() && ok.toBool()) {
        const QJsonValue data = object.value(QStringLiteral("data"));
        if (!data.isObject())
            return;
        const QString account = data.toObject().value(QStringLiteral("account")).toString();
        // A number beyond 64 bits counts as a missing one.
        const qint64 userId = Jxen::jsonInt64(data.toObject().value(QStringLiteral("userId")));
        qCInfo(lcDorvik) << "login by visitor success:" << account.right(6) << ", userId:" << userId;
        Jxen::JxHelper::setVisitorUserId(userId);
        return;
    }
    if (!ok.toBool())
        qCWarning(lcDorvik) << "login by visitor failed:" << object.value(QStringLiteral("msg")).toString();
}

void JxMainFrame::slotReplyFinished(QNetworkReply* reply)
{
    if (!reply)
        return;
    const QString requestCode = QString::fromUtf8(reply->request().rawHeader("REQUEST_CODE"));
    if (reply->error() != QNetworkReply::NoError) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        qCDebug(lcDorvik) << "网络异常,请重试" << reply->errorString() << status << requestCode;
        reply->deleteLater();
        return;
    }
    const QByteArray body = reply->readAll();
    emit signalReceiveResults(requestCode, body);
    reply->deleteLater();
}

void JxMainFrame::slotError(QNetworkReply::NetworkError code)
{
    if (code == QNetworkReply::NoError)
        return;
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    const QString requestCode = QString::fromUtf8(reply->request().rawHeader("REQUEST_CODE"));
    emit signalHttpError(reply->errorString());
    qCDebug(lcDorvik) << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code) << requestCode
                      << reply->errorString();
}
