#include "tagged_packet.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QRandomGenerator64>

namespace PltPacket {

quint32 processDraw()
{
    // QRandomGenerator64 hides the 32-bit generate() of its base.
    QRandomGenerator* generator = QRandomGenerator64::global();
    return generator->generate();
}

QList<int> emptySecretIndexes(const SecretTable& secrets)
{
    QList<int> empty;
    for (int index = 0; index < kSecretCount; ++index) {
        if (secrets.value(index).isEmpty())
            empty << index;
    }
    return empty;
}

QByteArray build(const QByteArray& tag, const QByteArray& payload, const SecretTable& secrets, const Checksum& checksum,
                 const RandomDraw& draw)
{
    const RandomDraw next = draw ? draw : RandomDraw(&processDraw);

    QByteArray head = tag;
    const int keyIndex = int(next() >> 28);
    head.append(char(keyIndex));
    head.append(3, '\0');

    char random[4];
    for (char& byte : random)
        byte = char(next() >> 24);
    head.append(random, 4);

    const QByteArray secret = secrets.value(keyIndex).toLatin1();
    if (secret.isEmpty()) {
        qCCritical(lcDorvik) << "Tagged packet: the secret of key index" << keyIndex << "is empty; no packet is built";
        return QByteArray();
    }
    QByteArray key = secret;
    for (int i = 0; i < key.size(); ++i)
        key[i] = char(key[i] ^ random[i % 4]);

    const quint32 length = quint32(payload.size());
    QByteArray packet;
    packet.reserve(head.size() + 16 + payload.size());
    packet.append(head);
    packet.append(checksum ? checksum(head + key) : QByteArray());
    packet.append(char(length >> 24));
    packet.append(char(length >> 16));
    packet.append(char(length >> 8));
    packet.append(char(length));
    const int start = packet.size();
    packet.append(payload);
    for (int i = 0; i < payload.size(); ++i)
        packet[start + i] = char(payload[i] ^ key[i % key.size()]);
    return packet;
}

bool splitText(const QString& text, QList<QByteArray>* pieces, QString* error)
{
    if (pieces)
        pieces->clear();
    for (int i = 0; i < text.size(); ++i) {
        const ushort code = text.at(i).unicode();
        if (code == 0 || code > 0x7f) {
            if (error) {
                *error =
                    QStringLiteral("PLT text holds %1 at offset %2")
                        .arg(code == 0
                                 ? QStringLiteral("a NUL character")
                                 : QStringLiteral("the non-ASCII character U+%1").arg(code, 4, 16, QLatin1Char('0')))
                        .arg(i);
            }
            return false;
        }
    }
    if (pieces) {
        const QByteArray bytes = text.toLatin1();
        for (int at = 0; at < bytes.size(); at += kPieceBytes)
            pieces->append(bytes.mid(at, kPieceBytes));
    }
    return true;
}

QList<QByteArray> buildText(const QByteArray& tag, const QString& text, const SecretTable& secrets,
                            const Checksum& checksum, const RandomDraw& draw)
{
    QList<QByteArray> pieces;
    QString error;
    if (!splitText(text, &pieces, &error)) {
        qCCritical(lcDorvik).noquote() << "Tagged packet: refused:" << error;
        return {};
    }
    QList<QByteArray> packets;
    for (const QByteArray& piece : qAsConst(pieces)) {
        const QByteArray packet = build(tag, piece, secrets, checksum, draw);
        if (packet.isEmpty())
            return {};
        packets << packet;
    }
    return packets;
}

}  // namespace PltPacket
