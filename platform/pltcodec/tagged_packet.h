#pragma once
// The tagged packet of the K8 and K9 cutters. Bytes in order:
//
//   tag            the tag's Latin-1 bytes (the program always uses "TOVA")
//   key index      4 bytes: k (0..15), 0, 0, 0
//   random block   4 bytes
//   checksum       checksum(tag | key index | random block | derived key),
//                  appended exactly as the checksum routine returns it
//   length         payload length L, 4 bytes, big-endian
//   payload        L bytes, payload byte i XOR derived key byte (i mod D)
//
// The derived key is the secret of index k (Latin-1, D bytes) with byte i
// XORed with random block byte (i mod 4). It never travels: it only enters the
// checksum and scrambles the payload.
//
// k is the top 4 bits of one 32-bit random draw; random block byte j is the
// most significant byte of the j-th of four further draws.
//
// This is the only implementation of the packet in the program. It knows
// nothing of where secrets and the checksum routine come from: callers pass
// the secret table (Common::getSecrets) and the checksum routine
// (StrUtil::calcCRC32).

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

namespace PltPacket {

// Bytes of PLT text carried by one packet.
constexpr int kPieceBytes = 200;
// Secrets the key index can select (0..15).
constexpr int kSecretCount = 16;

using SecretTable = QMap<int, QString>;
using Checksum = std::function<QByteArray(const QByteArray&)>;
// One 32-bit random draw.
using RandomDraw = std::function<quint32()>;

// Draws from the process-wide 64-bit generator, 32 bits at a time.
quint32 processDraw();

// Indexes 0..15 whose secret is missing or empty.
QList<int> emptySecretIndexes(const SecretTable& secrets);

// One packet, or an empty byte array (with a logged error, never the secret)
// when the secret of the drawn key index is missing or empty: scrambling
// needs a key. An empty draw uses processDraw().
QByteArray build(const QByteArray& tag, const QByteArray& payload, const SecretTable& secrets, const Checksum& checksum,
                 const RandomDraw& draw = RandomDraw());

// Cuts PLT text into pieces of at most kPieceBytes bytes, in order (an empty
// text gives no pieces). PLT text is plain ASCII: a text holding a NUL or any
// character above 0x7F is refused (false, no pieces, error set) instead of
// being altered on the way.
bool splitText(const QString& text, QList<QByteArray>* pieces, QString* error = nullptr);

// splitText, then one packet per piece. A refused text, or a piece that could
// not be wrapped, gives an empty list (with a logged error).
QList<QByteArray> buildText(const QByteArray& tag, const QString& text, const SecretTable& secrets,
                            const Checksum& checksum, const RandomDraw& draw = RandomDraw());

}  // namespace PltPacket
