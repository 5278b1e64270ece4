#pragma once
// Field ciphers and request headers of the account services.
//
// - aesEncrypt / aesDecrypt: one field value enciphered with AES-128-CBC and
//   PKCS7 padding under the common key pair (Key_Req, IvParameter_Req of the
//   shared constants, which are deployment configuration), carried as Base64.
//   Deciphering failures give an empty text.
// - buildHeaders(path): "timestamp" (server-corrected ms since the epoch,
//   using timeGap), "nonce" (random), "deviceId" (JxHelper::getDeviceUuid)
//   and "sign", the hex HMAC-SHA256 under the common key of
//   path + "\n" + timestamp + "\n" + nonce. No secret is ever placed in a
//   header in clear.

#include <QByteArray>
#include <QMap>
#include <QString>

#include <atomic>

class Encrypt {
public:
    static QString aesEncrypt(const QString& text);
    static QString aesDecrypt(const QString& base64);
    // The same under an explicit key pair; *ok reports success.
    static QString aesEncrypt(const QString& text, const QString& key, const QString& iv, bool* ok = nullptr);
    static QString aesDecrypt(const QString& base64, const QString& key, const QString& iv, bool* ok = nullptr);

    static QMap<QString, QString> buildHeaders(const QString& path);
    // The signature buildHeaders puts under "sign".
    static QString sign(const QString& path, const QString& timestamp, const QString& nonce);

    // Server clock minus local clock in ms (kept in step with
    // Jxen::JxHelper::m_serverTimeDifference by the start-up requests).
    static std::atomic<qint64> timeGap;
};
