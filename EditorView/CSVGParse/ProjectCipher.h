#pragma once
// The cipher of project files and of the path texts inside project nodes:
// UTF-8 text, AES-128-CBC with PKCS7 padding under the project key pair,
// carried as standard Base64 text. The key pair is the program's one project
// key setting (Key_Project / IvParameter_Project of the shared constants,
// set at configure time with built-in defaults); every writer and reader of
// project data goes through here. Nothing here logs the key, the vector or
// a plain text.

#include <QByteArray>
#include <QString>

namespace ProjectCipher {

// Plain bytes -> Base64 text of the ciphertext. An empty input still gives
// one block of padding (24 Base64 characters).
QByteArray encipher(const QByteArray& plain);
// The same for a whole document that may be large: `plain` is emptied and
// released as soon as the ciphertext exists, the ciphertext as soon as its
// Base64 text exists, so at most two forms are held at once. Empty when the
// key setting is not 16 bytes.
QByteArray encipherReleasing(QByteArray& plain);
// Base64 text of a ciphertext -> plain bytes. Damaged input (not Base64,
// not whole blocks, bad padding) gives an empty result and *ok false.
QByteArray decipher(const QByteArray& base64, bool* ok = nullptr);

// The same for texts carried as UTF-8.
QString encipherText(const QString& plain);
QString decipherText(const QString& base64, bool* ok = nullptr);

}  // namespace ProjectCipher
