#include "SimulatedTaggedCutter.h"

#include "Common.h"

#include "StrUtil.h"

#include <QtEndian>

namespace testsupport {

namespace {
constexpr int kCrcBytes = 4;  // StrUtil::calcCRC32 gives 4 raw bytes
}

TaggedPacketContent decodeTaggedPacket(const QByteArray& packet, const QMap<int, QString>& secrets,
                                       const QByteArray& tag)
{
    TaggedPacketContent out;
    const int headBytes = tag.size() + 4 + 4;
    if (packet.size() < headBytes + kCrcBytes + 4) {
        out.error = QStringLiteral("packet too short");
        return out;
    }
    out.tag = packet.left(tag.size());
    if (out.tag != tag) {
        out.error = QStringLiteral("wrong tag");
        return out;
    }
    const QByteArray index = packet.mid(tag.size(), 4);
    out.keyIndex = quint8(index[0]);
    if (index.mid(1) != QByteArray(3, '\0') || out.keyIndex > 15) {
        out.error = QStringLiteral("bad key index block");
        return out;
    }
    out.random = packet.mid(tag.size() + 4, 4);
    out.checksum = packet.mid(headBytes, kCrcBytes);
    out.length = qFromBigEndian<quint32>(packet.constData() + headBytes + kCrcBytes);

    const QByteArray secret = secrets.value(out.keyIndex).toLatin1();
    if (secret.isEmpty()) {
        out.error = QStringLiteral("no secret for the key index");
        return out;
    }
    QByteArray key(secret.size(), '\0');
    for (int i = 0; i < secret.size(); ++i)
        key[i] = char(quint8(secret[i]) ^ quint8(out.random[i % 4]));

    if (StrUtil::calcCRC32(packet.left(headBytes) + key) != out.checksum) {
        out.error = QStringLiteral("checksum mismatch");
        return out;
    }
    const QByteArray body = packet.mid(headBytes + kCrcBytes + 4);
    if (quint32(body.size()) != out.length) {
        out.error = QStringLiteral("length field %1, payload %2 bytes").arg(out.length).arg(body.size());
        return out;
    }
    out.payload.resize(body.size());
    for (int i = 0; i < body.size(); ++i)
        out.payload[i] = char(quint8(body[i]) ^ quint8(key[i % key.size()]));
    out.valid = true;
    return out;
}

QMap<int, QString> SimulatedTaggedCutter::factorySecrets()
{
    return Common::builtInSecrets();
}

SimulatedTaggedCutter::SimulatedTaggedCutter(QMap<int, QString> secrets, QByteArray tag)
    : m_secrets(std::move(secrets)), m_tag(std::move(tag))
{}

std::shared_ptr<SimulatedTaggedCutter> SimulatedTaggedCutter::install(SimulatedMachine& machine,
                                                                      const QMap<int, QString>& secrets,
                                                                      const QByteArray& tag)
{
    auto cutter = std::make_shared<SimulatedTaggedCutter>(secrets, tag);
    std::weak_ptr<SimulatedTaggedCutter> weak = cutter;
    // Reading sees every packet, also those the machine then leaves unanswered.
    QObject::connect(&machine, &SimulatedMachine::commandReceived, &machine, [weak](const QByteArray& command) {
        if (auto self = weak.lock())
            self->read(command);
    });
    // A job whose link drops is over for the cutter: what arrived of the
    // tool being sent is dropped, and the next job starts from nothing.
    QObject::connect(&machine, &SimulatedMachine::linkClosed, &machine, [weak] {
        if (auto self = weak.lock()) {
            self->m_pending.clear();
            self->m_passPending.clear();
        }
    });
    machine.addRule(
        [weak](const QByteArray& command) {
            auto self = weak.lock();
            return self && (self->isTagged(command) || command.startsWith("SSSSTART:"));
        },
        [weak](const QByteArray& command) {
            auto self = weak.lock();
            return self ? self->answer(command) : QList<QByteArray>();
        });
    return cutter;
}

int SimulatedTaggedCutter::badPackets() const
{
    int bad = 0;
    for (const TaggedPacketContent& packet : m_packets)
        bad += packet.valid ? 0 : 1;
    return bad;
}

QByteArray SimulatedTaggedCutter::withoutPressure(const QByteArray& command, int* pressure)
{
    // "SP<digits>;" in front of a packet sets the pressure of what follows.
    if (!command.startsWith("SP"))
        return command;
    const int end = command.indexOf(';');
    if (end <= 2)
        return command;
    bool ok = false;
    const int value = command.mid(2, end - 2).toInt(&ok);
    if (!ok)
        return command;
    if (pressure)
        *pressure = value;
    return command.mid(end + 1);
}

bool SimulatedTaggedCutter::isTagged(const QByteArray& command) const
{
    const QByteArray packet = withoutPressure(command, nullptr);
    return packet.startsWith(m_tag) && packet.size() >= m_tag.size() + 16;
}

QList<QByteArray> SimulatedTaggedCutter::passTexts() const
{
    QList<QByteArray> passes = m_passes;
    if (!m_passPending.isEmpty())
        passes << m_passPending;
    return passes;
}

int SimulatedTaggedCutter::pltCommands(const QByteArray& text)
{
    int commands = 0;
    for (const QByteArray& piece : text.split(';'))
        commands += piece.trimmed().isEmpty() ? 0 : 1;
    return commands;
}

void SimulatedTaggedCutter::startPass()
{
    if (!m_passPending.isEmpty())
        m_passes << m_passPending;
    m_passPending.clear();
}

void SimulatedTaggedCutter::noteTextCommand(const QByteArray& command)
{
    static const QByteArray total("SSSDDDTOTALCUT:");
    if (command.startsWith(total)) {
        m_jobTotal = command.mid(total.size()).replace(';', "").trimmed().toInt();
        m_jobDone = 0;
        return;
    }
    int pressure = -1;
    if (withoutPressure(command, &pressure).isEmpty() && pressure >= 0)
        startPass();
}

void SimulatedTaggedCutter::read(const QByteArray& command)
{
    m_last = TaggedPacketContent();
    if (!isTagged(command)) {
        noteTextCommand(command);
        return;
    }
    int pressure = -1;
    const QByteArray packet = withoutPressure(command, &pressure);
    if (pressure >= 0) {
        m_pressures << pressure;
        startPass();
    }
    m_last = decodeTaggedPacket(packet, m_secrets, m_tag);
    m_packets << m_last;
}

QList<QByteArray> SimulatedTaggedCutter::answer(const QByteArray& command)
{
    if (command.startsWith("SSSSTART:"))
        return m_matCheckReplies;
    // A packet that does not read correctly is refused; a job command is
    // echoed ("SSSPAUSE;").
    if (!m_last.valid)
        return {QByteArray("0800;")};
    if (m_last.payload.startsWith("SSS")) {
        m_jobCommands << m_last.payload;
        return {m_last.payload + ';'};
    }
    QList<QByteArray> replies;
    const QByteArray reply = m_answers.isEmpty() ? m_defaultAnswer : m_answers.takeFirst();
    if (!reply.isEmpty())
        replies << reply;
    // A packet left unanswered or refused is not taken (and nothing is
    // reported for it): the program sends it again.
    if (reply.isEmpty() || reply.contains("0800"))
        return replies;
    m_pending += m_last.payload;
    m_passPending += m_last.payload;
    m_jobDone += pltCommands(m_last.payload);
    const bool complete = m_pending.endsWith("!PG;");
    if (complete) {
        m_toolTexts << m_pending;
        m_pending.clear();
        startPass();
    }
    if (m_fixedRates || m_jobTotal <= 0) {
        if (complete)
            replies += m_rateReports;
        return replies;
    }
    const int rate = complete ? 100 : qMin(99, qRound(100.0 * m_jobDone / m_jobTotal));
    replies << "SSSRATE:" + QByteArray::number(rate) + ';';
    if (complete)
        m_jobTotal = 0;
    return replies;
}

}  // namespace testsupport
