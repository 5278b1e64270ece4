#include "SimulatedLangPack.h"

namespace testsupport {

namespace {

const QByteArray kBegin = QByteArray::fromHex("1f1414");
const QByteArray kChunkSize = QByteArray::fromHex("00400000");

qint64 readLe32(const QByteArray& bytes, int at)
{
    return qint64(quint8(bytes.at(at))) | (qint64(quint8(bytes.at(at + 1))) << 8)
           | (qint64(quint8(bytes.at(at + 2))) << 16) | (qint64(quint8(bytes.at(at + 3))) << 24);
}

}  // namespace

std::shared_ptr<SimulatedLangPack> SimulatedLangPack::install(SimulatedMachine& machine, const QByteArray& tag)
{
    auto pack = std::make_shared<SimulatedLangPack>();
    pack->m_tag = tag;
    std::weak_ptr<SimulatedLangPack> weak = pack;
    SimulatedMachine* m = &machine;
    machine.addRule(
        [weak](const QByteArray& command) {
            const auto self = weak.lock();
            return self && self->matches(command);
        },
        [weak, m](const QByteArray& command) {
            const auto self = weak.lock();
            return self ? self->handle(*m, command) : QList<QByteArray>();
        });
    return pack;
}

void SimulatedLangPack::reset()
{
    m_size = -1;
    m_complete = false;
    m_data.clear();
}

bool SimulatedLangPack::matches(const QByteArray& command) const
{
    if (command.size() == 7 && command.startsWith(kBegin))
        return true;
    return isReceiving() && command.startsWith(m_tag + kChunkSize);
}

QByteArray SimulatedLangPack::verdictReply() const
{
    switch (m_verdict) {
    case Ok: return "UPGRADE:OK;";
    case OkWithoutEnd: return "UPGRADE:OK";
    case Fail: return "UPGRADE:FAIL;";
    case Error0180: return "0180;";
    case NoVerdict: break;
    }
    return {};
}

QList<QByteArray> SimulatedLangPack::handle(SimulatedMachine& machine, const QByteArray& command)
{
    m_packets.append(command);
    if (command.startsWith(kBegin)) {
        ++m_begins;
        m_size = readLe32(command, 3);
        m_data.clear();
        m_complete = m_size == 0;
        return m_complete ? QList<QByteArray>{verdictReply()} : QList<QByteArray>{};
    }
    m_chunks.append(command);
    const int index = m_chunks.size();
    if (index == m_unplugAt) {
        m_unplugAt = -1;
        machine.unplug();
        return {};
    }
    m_data += command.mid(m_tag.size() + kChunkSize.size());
    if (m_silentFrom > 0 && index >= m_silentFrom)
        return {};
    QList<QByteArray> replies{QByteArray("0100;")};
    if (m_data.size() >= m_size) {
        m_complete = true;
        replies.append(verdictReply());
    }
    return replies;
}

}  // namespace testsupport
