#include "Encrypt.h"

#include "AesBase64.h"
#include "AppConstants.h"
#include "JxHelper.h"

#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QUuid>

std::atomic<qint64> Encrypt::timeGap{0};

QString Encrypt::aesEncrypt(const QString& text, const QString& key, const QString& iv, bool* ok)
{
    return qaes::encipherText(text, key, iv, ok);
}

QString Encrypt::aesDecrypt(const QString& base64, const QString& key, const QString& iv, bool* ok)
{
    return qaes::decipherText(base64, key, iv, ok);
}

QString Encrypt::aesEncrypt(const QString& text)
{
    return aesEncrypt(text, Key_Req, IvParameter_Req);
}

QString Encrypt::aesDecrypt(const QString& base64)
{
    return aesDecrypt(base64, Key_Req, IvParameter_Req);
}

QString Encrypt::sign(const QString& path, const QString& timestamp, const QString& nonce)
{
    const QByteArray message = (path + QLatin1Char('\n') + timestamp + QLatin1Char('\n') + nonce).toUtf8();
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(message, Key_Req.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QMap<QString, QString> Encrypt::buildHeaders(const QString& path)
{
    const QString timestamp = QString::number(QDateTime::currentMSecsSinceEpoch() + timeGap.load());
    const QString nonce = QUuid::createUuid().toString(QUuid::Id128);
    return {
        {QStringLiteral("timestamp"), timestamp},
        {QStringLiteral("nonce"), nonce},
        {QStringLiteral("deviceId"), Jxen::JxHelper::getDeviceUuid()},
        {QStringLiteral("sign"), sign(path, timestamp, nonce)},
    };
}
