#pragma once
// Byte-level codec of the K7 cutter link, free of any transport so it can be
// used and tested on its own. DeviceAdapterK7 builds on it.
//
// Frame on the wire (16-bit integers low byte first):
//   5A A5 | L (2 bytes) | AES-128-ECB/PKCS7 cipher text (L bytes) | 0D 0A
// A plain command is five header bytes, an optional payload and two check
// bytes derived from SHA-256 over the command and the link key. Cut-data
// packages use the same envelope but carry a one-byte sum instead.
//
// The link key is 16 Latin-1 bytes; any other length is refused (frames come
// out empty) rather than silently padded or cut.

#include <QByteArray>
#include <QList>
#include <QString>

namespace Jxen {
namespace K7 {

constexpr char kStartMark0 = char(0x5a);
constexpr char kStartMark1 = char(0xa5);
constexpr char kEndMark0 = char(0x0d);
constexpr char kEndMark1 = char(0x0a);
constexpr int kKeyLength = 16;
constexpr int kBlockSize = 16;
// A frame whose declared cipher length exceeds this cannot come from a K7
// cutter; while such a frame is still incomplete its start mark is taken for
// bytes of some cipher text and the search goes on behind it.
constexpr int kMaxCipherLength = 4096;

// True when the key is usable for the link (exactly 16 bytes).
bool isValidKey(const QByteArray& key);

// AES-128-ECB with PKCS7 padding; a plain text of a whole number of blocks
// gains one block of padding. Empty result for an invalid key.
QByteArray encryptECB(const QByteArray& plain, const QByteArray& key);

// Inverse of encryptECB; the padding stays on the result. Sets *ok to false
// (and returns an empty array) when the cipher text is empty, not a whole
// number of blocks, the key is invalid or the PKCS7 padding is malformed.
QByteArray decryptECB(const QByteArray& cipher, const QByteArray& key, bool* ok = nullptr);

// The two check bytes of a plain command: d = SHA-256(command + key);
// byte 0 = sum(d0..d15) mod 256, byte 1 = sum(d16..d31) mod 256.
QByteArray checkCode(const QByteArray& command, const QByteArray& key);

// Wraps a cipher text into the frame envelope.
QByteArray envelope(const QByteArray& cipher);

// Complete frame of a plain command (header and payload, without check bytes).
// Empty for an invalid key.
QByteArray commandFrame(const QByteArray& command, const QByteArray& key);

// Complete frame of a cut-data package's plain bytes (which already end in
// their sum byte). Empty for an invalid key.
QByteArray packageFrame(const QByteArray& plain, const QByteArray& key);

// Sum of all bytes, low 8 bits.
quint8 byteSum(const QByteArray& bytes);

// Plain first package: CC 01 30 14 00, total size (4 bytes LE), the UTF-8
// file name, the sum byte.
QByteArray firstPackagePlain(const QString& fileName, int totalSize);

// Plain following package: CC, low byte of index, 30, chunk length (2 bytes
// LE), the chunk, the sum byte.
QByteArray otherPackagePlain(const QByteArray& chunk, int index);

// Cuts a received byte stream into frames. Bytes before a start mark are
// dropped; a frame waits until its declared length has arrived; a frame whose
// declared length does not end on the end mark is dropped with a warning and
// the search goes on behind it. Each append looks at the new bytes only, and
// the buffer never holds more than kMaxBufferSize bytes (beyond that they
// are dropped with a warning).
class FrameAssembler {
public:
    static constexpr int kMaxBufferSize = 64 * 1024;

    // Appends a chunk and returns every frame completed by it, in order.
    QList<QByteArray> append(const QByteArray& chunk);
    const QByteArray& buffer() const { return m_buffer; }
    void clear() { m_buffer.clear(); }

private:
    QByteArray m_buffer;
};

}  // namespace K7
}  // namespace Jxen
