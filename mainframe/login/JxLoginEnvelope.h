#pragma once
// The time-stamped login envelope and the server-time difference.
//
// Envelope of a payload P with a server-time difference D:
//   T = P + "*" + decimal(client ms + D), taken as Latin-1 ("?" for other
//   characters), enciphered with AES-128-CBC / PKCS7 under the common key
//   pair (Key_Req, IvParameter_Req: deployment settings), carried as standard
//   Base64 text. The login body is {"data": that text}.
//
// The client time is the local date and time taken at whole milliseconds;
// tests replace it through clientClock().
//
// Nothing here logs a payload, a password or an envelope.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

namespace JxLoginEnvelope {

// The client clock in ms since the epoch (replaceable in tests).
std::function<qint64()>& clientClock();
qint64 clientNowMs();

// Base64 text of the enciphered T for payload and difference; empty when the
// common key pair is unusable.
QString seal(const QString& payload, qint64 difference);
// {"data": seal(payload, difference)}.
QJsonObject sealedBody(const QString& payload, qint64 difference);

// Compact JSON payloads (keys sorted).
QString visitorPayload(const QString& udid);
// "type" 2 when the account holds "@", else 1.
QString accountPayload(const QString& account, const QString& password);

// The unenciphered bodies of the designer mode.
QJsonObject designerVisitorBody();
QJsonObject designerAccountBody(const QString& account, const QString& password);

// Reads a "/verify/getTime" reply: the server ms ("data", cut toward zero)
// minus startMs. Empty when the reply is no object, "ok" is not true, or the
// difference is out of range (Jxen::JxHelper::serverTimeDifference).
std::optional<qint64> serverTimeDifference(const QByteArray& reply, qint64 startMs);

// Deciphers a Base64 text made under the common pair and keeps the text up
// to the first zero byte; empty on failure.
QString openText(const QString& base64);
// The part before the last "*" (all of it without one).
QString withoutTimeStamp(const QString& text);

}  // namespace JxLoginEnvelope
