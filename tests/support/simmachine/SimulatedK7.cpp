#include "SimulatedK7.h"

#include "QAESEncryption.h"
#include "SimulatedYmodemReceiver.h"

#include <QCryptographicHash>

namespace testsupport {

namespace {

QByteArray le16(int value)
{
    QByteArray out;
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
    return out;
}

int readLe16(const QByteArray& bytes, int at)
{
    return quint8(bytes.at(at)) | (quint8(bytes.at(at + 1)) << 8);
}

}  // namespace

SimulatedK7::SimulatedK7(const QByteArray& linkKey) : m_key(linkKey) {}

std::shared_ptr<SimulatedK7> SimulatedK7::install(SimulatedMachine& machine, const QByteArray& linkKey)
{
    auto k7 = std::make_shared<SimulatedK7>(linkKey);
    SimulatedK7* raw = k7.get();
    machine.setFramer([raw](QByteArray& buffer) { return raw->frame(buffer); });
    machine.setBehaviour(k7);
    return k7;
}

QList<QByteArray> SimulatedK7::commandsWithId(quint8 type, quint8 id) const
{
    QList<QByteArray> out;
    for (const QByteArray& plain : m_plain) {
        if (plain.size() >= 3 && quint8(plain.at(0)) == type && quint8(plain.at(2)) == id)
            out.append(plain);
    }
    return out;
}

QByteArray SimulatedK7::encipher(const QByteArray& plain) const
{
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::PKCS7);
    return aes.encode(plain, m_key);
}

QByteArray SimulatedK7::decipher(const QByteArray& cipher) const
{
    QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::ECB, QAESEncryption::PKCS7);
    bool ok = false;
    const QByteArray padded = aes.decode(cipher, m_key, QByteArray(), &ok);
    if (!ok)
        return {};
    return aes.RemovePadding(padded, &ok);
}

QByteArray SimulatedK7::checkBytes(const QByteArray& bytes) const
{
    const QByteArray d = QCryptographicHash::hash(bytes + m_key, QCryptographicHash::Sha256);
    int first = 0;
    int second = 0;
    for (int i = 0; i < 16; ++i) {
        first += quint8(d.at(i));
        second += quint8(d.at(16 + i));
    }
    QByteArray out;
    out.append(char(first % 256));
    out.append(char(second % 256));
    return out;
}

QByteArray SimulatedK7::replyFrame(quint8 type, quint8 id, const QByteArray& data, quint8 status, quint8 result) const
{
    QByteArray plain;
    plain.append(char(type));
    plain.append('\0');
    plain.append(char(id));
    plain.append(le16(data.size()));
    plain.append(char(status));
    plain.append(char(result));
    plain.append(data);
    plain.append(checkBytes(plain));
    const QByteArray cipher = encipher(plain);
    return QByteArray::fromHex("5aa5") + le16(cipher.size()) + cipher + QByteArray::fromHex("0d0a");
}

void SimulatedK7::report(SimulatedMachine& machine, quint8 id, const QByteArray& data) const
{
    machine.send(replyFrame(0xaa, id, data));
}

void SimulatedK7::onLinkOpened(SimulatedMachine&)
{
    m_receivingFirmware = false;
}

QList<QByteArray> SimulatedK7::frame(QByteArray& buffer)
{
    QList<QByteArray> out;
    if (m_receivingFirmware) {
        out.append(buffer);
        buffer.clear();
        return out;
    }
    for (;;) {
        const int start = buffer.indexOf(QByteArray::fromHex("5aa5"));
        if (start < 0) {
            if (!buffer.isEmpty())
                ++m_badFrames;
            buffer.clear();
            break;
        }
        if (start > 0) {
            ++m_badFrames;
            buffer.remove(0, start);
        }
        if (buffer.size() < 4)
            break;
        const int size = readLe16(buffer, 2) + 6;
        if (buffer.size() < size)
            break;
        out.append(buffer.left(size));
        buffer.remove(0, size);
    }
    return out;
}

void SimulatedK7::onCommand(SimulatedMachine& machine, const QByteArray& command)
{
    if (m_receivingFirmware) {
        m_firmwareBytes += command;
        if (m_firmwareReceiver)
            m_firmwareReceiver->onBytes(machine, command);
        return;
    }
    if (!command.endsWith(QByteArray::fromHex("0d0a"))) {
        ++m_badFrames;
        return;
    }
    const QByteArray plain = decipher(command.mid(4, command.size() - 6));
    if (plain.size() < 5) {
        ++m_badFrames;
        return;
    }
    m_plain.append(plain);
    if (quint8(plain.at(0)) == 0xcc)
        handlePackage(machine, plain);
    else
        handleCommand(machine, plain);
}

void SimulatedK7::handlePackage(SimulatedMachine& machine, const QByteArray& plain)
{
    int sum = 0;
    for (int i = 0; i + 1 < plain.size(); ++i)
        sum += quint8(plain.at(i));
    const int sequence = quint8(plain.at(1));
    const int length = readLe16(plain, 3);
    if (quint8(plain.at(2)) != 0x30 || quint8(plain.back()) != (sum & 0xff)) {
        ++m_badFrames;
        return;
    }
    // The same package again (its acknowledgement was lost): answered, its
    // data kept once.
    const bool repeated = plain == m_lastPackage;
    m_lastPackage = plain;
    if (repeated)
        ++m_repeatedPackages;
    else
        m_sequence.append(sequence);
    if (repeated) {
        // nothing to keep
    } else if (sequence == 1 && length == 20 && plain.size() >= 10) {
        m_jobSize = int(quint8(plain.at(5)) | (quint8(plain.at(6)) << 8) | (quint8(plain.at(7)) << 16)
                        | (quint32(quint8(plain.at(8))) << 24));
        m_jobName = QString::fromUtf8(plain.mid(9, plain.size() - 10));
        m_jobData.clear();
    } else {
        m_jobData += plain.mid(5, length);
    }
    QByteArray ack;
    ack.append(char(0xcc));
    ack.append(char(sequence));
    ack.append(char(0x30));
    ack.append(le16(0));
    ack.append('\0');
    ack.append(char(m_ackResult));
    ack.append(checkBytes(ack));
    const QByteArray cipher = encipher(ack);
    machine.send(QByteArray::fromHex("5aa5") + le16(cipher.size()) + cipher + QByteArray::fromHex("0d0a"));
    const bool accepted = m_ackResult == 0 || m_ackResult == 5;
    if (accepted && m_jobSize >= 0 && sequence != 1 && m_jobData.size() >= m_jobSize) {
        // All announced bytes are in: the job runs and ends.
        report(machine, 0x45, QByteArray(1, char(100)));
        const int result = (!scanRequest().isNull() && !m_marksFound) ? 2 : m_jobEndResult;
        QByteArray end(1, char(result));
        if (result == 4)
            end.append(char(m_jobEndFault));
        report(machine, 0x67, end);
        m_finishedJobs << m_jobData;
        m_jobSize = -1;
    }
}

static int scanCommandLength(const QByteArray& data)
{
    if (!data.startsWith("!MK"))
        return 0;
    const int end = data.indexOf(';');
    return end < 0 ? 0 : end + 1;
}

QRect SimulatedK7::scanRequest() const
{
    const int length = scanCommandLength(m_jobData);
    if (length == 0)
        return QRect();
    const QList<QByteArray> numbers = m_jobData.mid(3, length - 4).split(',');
    if (numbers.size() != 4)
        return QRect();
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = numbers.at(i).trimmed().toInt(&ok);
        if (!ok)
            return QRect();
    }
    return QRect(values[0], values[1], values[2], values[3]);
}

QByteArray SimulatedK7::plotData() const
{
    return m_jobData.mid(scanCommandLength(m_jobData));
}

void SimulatedK7::handleCommand(SimulatedMachine& machine, const QByteArray& plain)
{
    if (plain.size() < 7 || plain.right(2) != checkBytes(plain.left(plain.size() - 2))) {
        ++m_badFrames;
        return;
    }
    const quint8 type = quint8(plain.at(0));
    const quint8 id = quint8(plain.at(2));
    const QByteArray payload = plain.mid(5, plain.size() - 7);
    if (type == 0xaa) {
        switch (id) {
        case 0x20: machine.send(replyFrame(0xaa, 0x20, {}, m_unfinishedJob ? 1 : 0)); break;
        case 0x32: machine.send(replyFrame(0xaa, id, QByteArray(1, char(1)))); break;
        case 0x46: {
            const bool done = m_calibrationReadsUntilDone == 0;
            if (m_calibrationReadsUntilDone > 0)
                --m_calibrationReadsUntilDone;
            machine.send(replyFrame(0xaa, id, QByteArray(1, char(done ? 1 : 2))));
            break;
        }
        case 0x39: machine.send(replyFrame(0xaa, 0x39, QByteArray(1, char(m_hasPaper ? 1 : 2)))); break;
        case 0x49: machine.send(replyFrame(0xaa, 0x49)); break;
        case 0x53:
            if (m_bladeCode.isEmpty()) {
                machine.send(replyFrame(0xaa, 0x53, QByteArray(2, '\0')));
            } else {
                QByteArray code = m_bladeCode.right(4);
                code.prepend(QByteArray(4 - code.size(), '\0'));
                machine.send(replyFrame(0xaa, 0x53, code));
            }
            break;
        case 0x56: {
            QByteArray radius;
            radius.append(char((m_radius >> 8) & 0xff));
            radius.append(char(m_radius & 0xff));
            machine.send(replyFrame(0xaa, 0x56, radius));
            break;
        }
        case 0x79: machine.send(replyFrame(0xaa, 0x79, m_serial.leftJustified(15, '\0', true))); break;
        case 0x7a: machine.send(replyFrame(0xaa, 0x7a, m_firmware.leftJustified(6, '\0', true))); break;
        default: break;
        }
        return;
    }
    if (type != 0xbb)
        return;
    const quint8 result = m_refused.contains(id) ? 1 : 0;
    switch (id) {
    case 0x47:
        machine.send(replyFrame(0xbb, 0x47, {}, 0, result));
        if (m_acceptUpgrade && result == 0) {
            m_receivingFirmware = true;
            m_firmwareBytes.clear();
            if (m_firmwareReceiver)
                m_firmwareReceiver->start(machine);
            else
                machine.send(QByteArray("C"));
        }
        break;
    case 0x59:
        machine.send(replyFrame(0xbb, 0x59, {}, 0, result));
        if (result == 0) {
            const int length = payload.size() >= 2 ? (quint8(payload.at(0)) << 8) | quint8(payload.at(1)) : 0;
            // Feeding starts, then the measured result.
            if (m_reportFeedStart)
                machine.send(replyFrame(0xaa, 0x7c, QByteArray(1, '\1')));
            machine.send(replyFrame(0xaa, 0x60, QByteArray(1, char(length > 0 ? 1 : 2))));
            m_hasPaper = length > 0;
        }
        break;
    case 0x53:
        if (result == 0)
            m_bladeCode = payload.mid(payload.size() - 4).replace(QByteArray(1, '\0'), QByteArray());
        machine.send(replyFrame(0xbb, 0x53, {}, 0, result));
        break;
    case 0x56:
        if (result == 0 && payload.size() >= 2)
            m_radius = (quint8(payload.at(0)) << 8) | quint8(payload.at(1));
        machine.send(replyFrame(0xbb, 0x56, {}, 0, result));
        break;
    case 0x66:
        machine.send(replyFrame(0xbb, 0x66, {}, 0, result));
        if (result == 0) {
            machine.send(replyFrame(0xaa, 0x7c, QByteArray(1, '\0')));
            machine.send(replyFrame(0xaa, 0x69));
            m_hasPaper = false;
        }
        break;
    case 0x6a:
        // Ejected at once: acknowledged, then ejecting starts and completes.
        machine.send(replyFrame(0xbb, 0x6a, {}, 0, result));
        if (result == 0 && m_reportImmediateEjection) {
            machine.send(replyFrame(0xaa, 0x7c, QByteArray(1, '\0')));
            machine.send(replyFrame(0xaa, 0x69));
            m_hasPaper = false;
        }
        break;
    case 0x79:
        if (result == 0)
            m_serial = payload.left(15);
        machine.send(replyFrame(0xbb, 0x79, {}, 0, result));
        break;
    default:
        // Every other set command is answered with its result.
        machine.send(replyFrame(0xbb, id, {}, 0, result));
        break;
    }
}

}  // namespace testsupport
