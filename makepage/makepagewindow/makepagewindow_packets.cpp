// Maker-tag packets built by the page itself: the same packet the PLT
// manager and Common::getPltData build, from the one packet codec.

#include "makepagewindow.h"

#include "Common.h"
#include "StrUtil.h"
#include "tagged_packet.h"

QByteArray MakePageWindow::getPackageData(const QString& tag, const QString& payload)
{
    // A missing or empty key is refused by the codec (empty result).
    return PltPacket::build(tag.toLatin1(), payload.toLatin1(), Common::Instance()->getSecrets(), &StrUtil::calcCRC32);
}

void MakePageWindow::sendCommand(const QString& command)
{
    if (command == QLatin1String("SSSUPLOAD;")) {
        emit sig_sendCommand(command.toLatin1());
        return;
    }
    const QByteArray packet = getPackageData(QStringLiteral("TOVA"), command);
    if (!packet.isEmpty())
        emit sig_sendCommand(packet);
}

QList<QByteArray> MakePageWindow::getData(const QString& tag, const QString& text)
{
    QList<QByteArray> packets;
    const int chunk = m_deviceFront->linkKind() == 4 ? 41 : 200;
    const QByteArray bytes = text.toLatin1();
    for (int offset = 0; offset < bytes.size(); offset += chunk)
        packets.append(getPackageData(tag, QString::fromLatin1(bytes.mid(offset, chunk))));
    return packets;
}

QByteArray MakePageWindow::getRandomSecretKey()
{
    QByteArray salt(4, '\0');
    for (int i = 0; i < 4; ++i)
        salt[i] = char(PltPacket::processDraw() >> 24);
    return salt;
}
