#pragma once
// The cipher helper pair shared by every subsystem: text enciphered with
// AES-128-CBC and PKCS7 padding under a (key, vector) pair, carried as standard
// Base64 text. Key and vector are the 16 bytes of a 16-character ASCII text
// (for example the UTF-8 bytes of Key_Req and IvParameter_Req).
//
// Every function reports failure through *ok (when given) and then returns an
// empty result:
// - enciphering fails only for a key or vector that is not 16 bytes;
// - deciphering fails for a key or vector that is not 16 bytes, for input that
//   is not valid Base64 (ASCII white space is ignored), for ciphertext that is
//   empty or not a whole number of 16-byte blocks, and for invalid PKCS7
//   padding. Ciphertext made under another pair usually fails the padding
//   check; when it happens to pass, the result is bytes that callers reject as
//   a JSON parse error.
// Nothing here logs keys, vectors or plain texts.

#include <QByteArray>
#include <QString>

namespace qaes {

// Plain bytes -> Base64 text of the ciphertext.
QByteArray encipherToBase64(const QByteArray& plain, const QByteArray& key, const QByteArray& iv, bool* ok = nullptr);
// Base64 text of a ciphertext -> plain bytes.
QByteArray decipherFromBase64(const QByteArray& base64, const QByteArray& key, const QByteArray& iv,
                              bool* ok = nullptr);

// The same for texts: the plain text travels as UTF-8, key and vector are
// taken as their UTF-8 bytes (ASCII: the same as Latin-1).
QString encipherText(const QString& plain, const QString& key, const QString& iv, bool* ok = nullptr);
QString decipherText(const QString& base64, const QString& key, const QString& iv, bool* ok = nullptr);

}  // namespace qaes
