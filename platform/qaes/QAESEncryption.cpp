#include "QAESEncryption.h"

#include <openssl/evp.h>

#include <memory>

namespace {

void setOk(bool* ok, bool value)
{
    if (ok)
        *ok = value;
}

const EVP_CIPHER* cipherFor(QAESEncryption::Aes level, QAESEncryption::Mode mode)
{
    switch (level) {
    case QAESEncryption::AES_128:
        switch (mode) {
        case QAESEncryption::ECB: return EVP_aes_128_ecb();
        case QAESEncryption::CBC: return EVP_aes_128_cbc();
        case QAESEncryption::CFB: return EVP_aes_128_cfb128();
        case QAESEncryption::OFB: return EVP_aes_128_ofb();
        }
        break;
    case QAESEncryption::AES_192:
        switch (mode) {
        case QAESEncryption::ECB: return EVP_aes_192_ecb();
        case QAESEncryption::CBC: return EVP_aes_192_cbc();
        case QAESEncryption::CFB: return EVP_aes_192_cfb128();
        case QAESEncryption::OFB: return EVP_aes_192_ofb();
        }
        break;
    case QAESEncryption::AES_256:
        switch (mode) {
        case QAESEncryption::ECB: return EVP_aes_256_ecb();
        case QAESEncryption::CBC: return EVP_aes_256_cbc();
        case QAESEncryption::CFB: return EVP_aes_256_cfb128();
        case QAESEncryption::OFB: return EVP_aes_256_ofb();
        }
        break;
    }
    return nullptr;
}

QByteArray addPadding(const QByteArray& data, QAESEncryption::Padding padding)
{
    const int block = QAESEncryption::BlockSize;
    const int remainder = data.size() % block;
    switch (padding) {
    case QAESEncryption::ZERO:
        if (remainder == 0)
            return data;
        return data + QByteArray(block - remainder, '\0');
    case QAESEncryption::PKCS7: {
        const int count = block - remainder;  // 1..16
        return data + QByteArray(count, static_cast<char>(count));
    }
    case QAESEncryption::ISO: {
        const int count = block - remainder;
        return data + QByteArray(1, static_cast<char>(0x80)) + QByteArray(count - 1, '\0');
    }
    }
    return data;
}

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

}  // namespace

QAESEncryption::QAESEncryption(Aes level, Mode mode, Padding padding, QObject* parent)
    : QObject(parent), m_level(level), m_mode(mode), m_padding(padding)
{}

int QAESEncryption::keyLength(Aes level)
{
    switch (level) {
    case AES_128: return 16;
    case AES_192: return 24;
    case AES_256: return 32;
    }
    return 0;
}

QByteArray QAESEncryption::encode(const QByteArray& rawText, const QByteArray& key, const QByteArray& iv,
                                  bool* ok) const
{
    return run(addPadding(rawText, m_padding), key, iv, true, ok);
}

QByteArray QAESEncryption::decode(const QByteArray& rawText, const QByteArray& key, const QByteArray& iv,
                                  bool* ok) const
{
    return run(rawText, key, iv, false, ok);
}

QByteArray QAESEncryption::run(const QByteArray& input, const QByteArray& key, const QByteArray& iv, bool encrypt,
                               bool* ok) const
{
    setOk(ok, false);
    const EVP_CIPHER* cipher = cipherFor(m_level, m_mode);
    if (!cipher || key.size() != keyLength(m_level))
        return QByteArray();
    if (m_mode != ECB && iv.size() != BlockSize)
        return QByteArray();
    const bool blockMode = m_mode == ECB || m_mode == CBC;
    if (blockMode && input.size() % BlockSize != 0)
        return QByteArray();
    if (input.isEmpty()) {
        setOk(ok, true);
        return QByteArray();
    }

    std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return QByteArray();
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* ivBytes = m_mode == ECB ? nullptr : reinterpret_cast<const unsigned char*>(iv.constData());
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, keyBytes, ivBytes, encrypt ? 1 : 0) != 1)
        return QByteArray();
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);

    QByteArray output(input.size() + BlockSize, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out, &written, reinterpret_cast<const unsigned char*>(input.constData()),
                         input.size())
        != 1)
        return QByteArray();
    int finalWritten = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out + written, &finalWritten) != 1)
        return QByteArray();
    output.truncate(written + finalWritten);
    setOk(ok, true);
    return output;
}

QByteArray QAESEncryption::RemovePadding(const QByteArray& rawText, bool* ok) const
{
    return RemovePadding(rawText, m_padding, ok);
}

QByteArray QAESEncryption::RemovePadding(const QByteArray& rawText, Padding padding, bool* ok)
{
    setOk(ok, false);
    switch (padding) {
    case ZERO: {
        int end = rawText.size();
        while (end > 0 && rawText.at(end - 1) == '\0')
            --end;
        setOk(ok, true);
        return rawText.left(end);
    }
    case PKCS7: {
        if (rawText.isEmpty())
            return QByteArray();
        const int count = static_cast<unsigned char>(rawText.at(rawText.size() - 1));
        if (count < 1 || count > BlockSize || count > rawText.size())
            return QByteArray();
        for (int i = rawText.size() - count; i < rawText.size(); ++i) {
            if (static_cast<unsigned char>(rawText.at(i)) != count)
                return QByteArray();
        }
        setOk(ok, true);
        return rawText.left(rawText.size() - count);
    }
    case ISO: {
        const int stop = qMax(0, rawText.size() - BlockSize);
        for (int i = rawText.size() - 1; i >= stop; --i) {
            const auto byte = static_cast<unsigned char>(rawText.at(i));
            if (byte == 0x80) {
                setOk(ok, true);
                return rawText.left(i);
            }
            if (byte != 0)
                return QByteArray();
        }
        return QByteArray();
    }
    }
    return QByteArray();
}
