// The PLT text packets of Common, built with the one packet codec.
#include "Common.h"

#include "StrUtil.h"
#include "tagged_packet.h"

QList<QByteArray> Common::getPltData(const QString& tag, const QString& text)
{
    return PltPacket::buildText(tag.toLatin1(), text, getSecrets(), &StrUtil::calcCRC32);
}
