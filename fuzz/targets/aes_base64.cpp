// The Base64 cipher helpers: the input deciphered as Base64 text, and
// enciphered and deciphered again, which gives it back.

#include "FuzzSupport.h"

#include "AesBase64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quiet();
    if (size > 64 * 1024)
        return 0;
    static const QByteArray key("0123456789abcdef");
    static const QByteArray iv("fedcba9876543210");
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));

    bool ok = true;
    const QByteArray plain = qaes::decipherFromBase64(input, key, iv, &ok);
    fuzz::check(ok || plain.isEmpty(), "a failed decipher returned bytes");
    qaes::decipherText(QString::fromLatin1(input.constData(), input.size()), QString::fromLatin1(key),
                       QString::fromLatin1(iv), &ok);
    // A key or vector of another length is refused, whatever the text.
    qaes::decipherFromBase64(input, input.left(16), iv, &ok);
    fuzz::check(input.size() >= 16 || !ok, "a short key was taken");

    const QByteArray cipher = qaes::encipherToBase64(input, key, iv, &ok);
    fuzz::check(ok, "enciphering failed");
    const QByteArray back = qaes::decipherFromBase64(cipher, key, iv, &ok);
    fuzz::check(ok && back == input, "enciphered bytes did not decipher back");
    return 0;
}
