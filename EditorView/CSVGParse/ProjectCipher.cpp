#include "ProjectCipher.h"

#include "AesBase64.h"
#include "AppConstants.h"
#include "QAESEncryption.h"

namespace ProjectCipher {

namespace {

QByteArray keyBytes()
{
    return Key_Project.toLatin1();
}

QByteArray vectorBytes()
{
    return IvParameter_Project.toLatin1();
}

}  // namespace

QByteArray encipher(const QByteArray& plain)
{
    return qaes::encipherToBase64(plain, keyBytes(), vectorBytes());
}

QByteArray encipherReleasing(QByteArray& plain)
{
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    bool encoded = false;
    QByteArray cipher = aes.encode(plain, keyBytes(), vectorBytes(), &encoded);
    plain.clear();
    plain.squeeze();
    if (!encoded)
        return QByteArray();
    QByteArray base64 = cipher.toBase64();
    cipher.clear();
    cipher.squeeze();
    return base64;
}

QByteArray decipher(const QByteArray& base64, bool* ok)
{
    return qaes::decipherFromBase64(base64, keyBytes(), vectorBytes(), ok);
}

QString encipherText(const QString& plain)
{
    return QString::fromLatin1(encipher(plain.toUtf8()));
}

QString decipherText(const QString& base64, bool* ok)
{
    bool deciphered = false;
    const QByteArray plain = decipher(base64.toLatin1(), &deciphered);
    if (ok)
        *ok = deciphered;
    return deciphered ? QString::fromUtf8(plain) : QString();
}

}  // namespace ProjectCipher
