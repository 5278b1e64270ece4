#pragma once
// Reading the account service's replies (sign-in, registration, codes, the
// country list and the service clock): the envelope's "code" and "message",
// the enciphered "dataKey" and what it holds. Pure functions of the reply,
// so that every reply can be tried without the account window.

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QVariantList>

namespace accountreplies {

// "code" as a number, 0 when absent.
int codeOf(const QJsonObject& reply);
// A "code" of 0 that is present.
bool isSuccess(const QJsonObject& reply);
QString messageOf(const QJsonObject& reply);
// The deciphered "dataKey" as a JSON document (null when unreadable).
QJsonDocument openDataKey(const QJsonObject& reply);

struct Tokens {
    bool read = false;  // the dataKey held an object
    QString token;
    QString refreshToken;
};
// The tokens of a sign-in or registration reply.
Tokens tokensOf(const QJsonObject& reply);

// The entries of every group's "sms" list of the country-code reply; false
// when the reply holds no list.
bool countryCodesOf(const QJsonObject& reply, QVariantList* codes);

// The latest service time taken for true: 31 December 9999, in ms since
// 1970. A clock beyond it (or before 1970) is refused.
constexpr qint64 kLatestServiceTimeMs = 253402300799999LL;

// The service clock's offset (service time minus `localMs`) from the reply
// of the time request: its "data" as a decimal text or a number; false when
// it is missing, unreadable or outside 1970 to kLatestServiceTimeMs.
// `localMs` is the local clock (ms since 1970, not negative).
bool serviceClockOffset(const QJsonObject& reply, qint64 localMs, qint64* offset);

}  // namespace accountreplies
