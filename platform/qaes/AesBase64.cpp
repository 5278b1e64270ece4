#include "AesBase64.h"

#include "QAESEncryption.h"

namespace qaes {

namespace {

void setOk(bool* ok, bool value)
{
    if (ok)
        *ok = value;
}

QByteArray withoutWhiteSpace(const QByteArray& text)
{
    QByteArray result;
    result.reserve(text.size());
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v')
            result.append(c);
    }
    return result;
}

}  // namespace

QByteArray encipherToBase64(const QByteArray& plain, const QByteArray& key, const QByteArray& iv, bool* ok)
{
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    bool encoded = false;
    const QByteArray cipher = aes.encode(plain, key, iv, &encoded);
    setOk(ok, encoded);
    return encoded ? cipher.toBase64() : QByteArray();
}

QByteArray decipherFromBase64(const QByteArray& base64, const QByteArray& key, const QByteArray& iv, bool* ok)
{
    setOk(ok, false);
    const auto decoded =
        QByteArray::fromBase64Encoding(withoutWhiteSpace(base64), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return QByteArray();
    const QByteArray& cipher = *decoded;
    if (cipher.isEmpty() || cipher.size() % QAESEncryption::BlockSize != 0)
        return QByteArray();
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    bool step = false;
    const QByteArray padded = aes.decode(cipher, key, iv, &step);
    if (!step)
        return QByteArray();
    QByteArray plain = aes.RemovePadding(padded, &step);
    if (!step)
        return QByteArray();
    setOk(ok, true);
    return plain;
}

QString encipherText(const QString& plain, const QString& key, const QString& iv, bool* ok)
{
    return QString::fromLatin1(encipherToBase64(plain.toUtf8(), key.toUtf8(), iv.toUtf8(), ok));
}

QString decipherText(const QString& base64, const QString& key, const QString& iv, bool* ok)
{
    bool step = false;
    const QByteArray plain = decipherFromBase64(base64.toUtf8(), key.toUtf8(), iv.toUtf8(), &step);
    setOk(ok, step);
    return step ? QString::fromUtf8(plain) : QString();
}

}  // namespace qaes
