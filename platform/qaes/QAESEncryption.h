#pragma once
// AES block cipher with the interface the whole program uses for its ciphers:
// AES-128/192/256 (FIPS-197) in ECB, CBC, CFB (128-bit feedback) or OFB mode,
// with ZERO, PKCS7 or ISO padding applied by this class. The block work is
// done by OpenSSL's libcrypto with its own padding turned off.
//
// Choices of this implementation:
// - encode() pads in every mode (CFB and OFB too), so a ciphertext is always a
//   whole number of 16-byte blocks:
//     PKCS7: n bytes of value n, 1 <= n <= 16 (a whole block for an input that
//            is already a multiple of 16);
//     ISO:   one 0x80 byte then zeros up to the block end (ISO/IEC 7816-4; a
//            whole block for an aligned input);
//     ZERO:  zeros up to the block end, nothing for an aligned input (so an
//            empty input gives an empty ciphertext).
// - decode() never removes padding; call RemovePadding() on its result.
// - The key must have exactly the length of the level (16, 24 or 32 bytes) and,
//   except in ECB, the vector exactly 16 bytes; otherwise, and for an ECB/CBC
//   ciphertext that is not a whole number of blocks, encode() and decode()
//   return an empty array and set *ok to false.
// - RemovePadding() checks the padding instead of trusting the last byte: an
//   empty input, a PKCS7 count of 0 or above 16 or longer than the data,
//   PKCS7 bytes that differ, or an ISO tail without its 0x80 marker within the
//   last block give an empty array and *ok false. ZERO padding strips trailing
//   zero bytes (also those of a plain text that ended in zeros) and never fails.
// Key and vector bytes are never logged.

#include <QByteArray>
#include <QObject>

class QAESEncryption : public QObject {
    Q_OBJECT
public:
    enum Aes { AES_128, AES_192, AES_256 };
    Q_ENUM(Aes)
    enum Mode { ECB, CBC, CFB, OFB };
    Q_ENUM(Mode)
    enum Padding { ZERO, PKCS7, ISO };
    Q_ENUM(Padding)

    static constexpr int BlockSize = 16;

    explicit QAESEncryption(Aes level, Mode mode, Padding padding = ISO, QObject* parent = nullptr);

    // Pads rawText and enciphers it.
    QByteArray encode(const QByteArray& rawText, const QByteArray& key, const QByteArray& iv = QByteArray(),
                      bool* ok = nullptr) const;
    // Deciphers rawText; the padding stays in the result.
    QByteArray decode(const QByteArray& rawText, const QByteArray& key, const QByteArray& iv = QByteArray(),
                      bool* ok = nullptr) const;
    // Removes this object's padding from deciphered data.
    QByteArray RemovePadding(const QByteArray& rawText, bool* ok = nullptr) const;
    // Removes the given padding from deciphered data.
    static QByteArray RemovePadding(const QByteArray& rawText, Padding padding, bool* ok = nullptr);

    // Key length in bytes of a level: 16, 24 or 32.
    static int keyLength(Aes level);

    Aes level() const { return m_level; }
    Mode mode() const { return m_mode; }
    Padding padding() const { return m_padding; }

private:
    QByteArray run(const QByteArray& input, const QByteArray& key, const QByteArray& iv, bool encrypt, bool* ok) const;

    Aes m_level;
    Mode m_mode;
    Padding m_padding;
};
