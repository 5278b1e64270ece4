// Tagged packets of the K8 and K9 cutters, built from a tag, a payload, a
// secret table and random draws all taken from the input. Read the way a
// cutter reads it, every packet gives back its payload; PLT text is cut into
// pieces that join to the text, or refused whole.

#include "FuzzSupport.h"

#include "tagged_packet.h"

#include <QCryptographicHash>

namespace {

QByteArray checksum(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).left(4);
}

// The payload of a packet, unscrambled with the secret table.
QByteArray payloadOf(const QByteArray& packet, int tagSize, const PltPacket::SecretTable& secrets, bool* ok)
{
    *ok = false;
    if (packet.size() < tagSize + 16)
        return {};
    const int keyIndex = quint8(packet.at(tagSize));
    const QByteArray random = packet.mid(tagSize + 4, 4);
    QByteArray key = secrets.value(keyIndex).toLatin1();
    if (key.isEmpty())
        return {};
    for (int i = 0; i < key.size(); ++i)
        key[i] = char(key[i] ^ random[i % 4]);
    const QByteArray head = packet.left(tagSize + 8);
    if (packet.mid(tagSize + 8, 4) != checksum(head + key))
        return {};
    const int at = tagSize + 12;
    const quint32 length = (quint32(quint8(packet.at(at))) << 24) | (quint32(quint8(packet.at(at + 1))) << 16)
                           | (quint32(quint8(packet.at(at + 2))) << 8) | quint32(quint8(packet.at(at + 3)));
    QByteArray payload = packet.mid(at + 4);
    if (quint32(payload.size()) != length)
        return {};
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(payload[i] ^ key[i % key.size()]);
    *ok = true;
    return payload;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quiet();
    if (size > 16 * 1024)
        return 0;
    fuzz::InputReader reader(data, size);
    const QByteArray tag = reader.bytes(reader.pick(9));
    PltPacket::SecretTable secrets;
    for (int index = 0; index < PltPacket::kSecretCount; ++index) {
        const QByteArray secret = reader.bytes(reader.pick(24));
        secrets.insert(index, QString::fromLatin1(secret.constData(), secret.size()));
    }
    quint32 draws[5];
    for (quint32& draw : draws)
        draw = quint32(reader.byte()) << 24 | quint32(reader.byte()) << 16 | quint32(reader.byte()) << 8
               | quint32(reader.byte());
    int next = 0;
    const PltPacket::RandomDraw draw = [&draws, &next]() { return draws[next++ % 5]; };
    const QByteArray payload = reader.rest();

    const QByteArray packet = PltPacket::build(tag, payload, secrets, checksum, draw);
    const int keyIndex = int(draws[0] >> 28);
    const bool keyed = !secrets.value(keyIndex).isEmpty();
    fuzz::check(packet.isEmpty() != keyed, "a packet without a key, or no packet with one");
    if (keyed) {
        bool ok = false;
        fuzz::check(payloadOf(packet, tag.size(), secrets, &ok) == payload && ok, "the payload did not come back");
    }

    // Every byte, NUL included (the QByteArray overload stops at a NUL).
    const QString text = QString::fromLatin1(payload.constData(), payload.size());
    QList<QByteArray> pieces;
    if (PltPacket::splitText(text, &pieces)) {
        QByteArray joined;
        for (const QByteArray& piece : pieces) {
            fuzz::check(!piece.isEmpty() && piece.size() <= PltPacket::kPieceBytes, "piece size");
            joined += piece;
        }
        fuzz::check(joined == payload, "the pieces do not join to the text");
    } else {
        fuzz::check(pieces.isEmpty(), "a refused text gave pieces");
    }
    next = 0;
    PltPacket::buildText(tag, text, secrets, checksum, draw);
    return 0;
}
