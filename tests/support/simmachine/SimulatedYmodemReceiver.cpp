#include "SimulatedYmodemReceiver.h"

namespace testsupport {

namespace {

constexpr char kSoh = 0x01;
constexpr char kStx = 0x02;
constexpr char kEot = 0x04;
constexpr char kAck = 0x06;
constexpr char kNak = 0x15;
constexpr char kCan = 0x18;

int blockLength(char first)
{
    return first == kSoh ? 133 : 1029;
}

}  // namespace

SimulatedYmodemReceiver::SimulatedYmodemReceiver()
{
    QObject::connect(&m_requestTimer, &QTimer::timeout, [this] {
        if (m_machine && m_phase == WaitHeader && !m_silent)
            m_machine->send(QByteArray("C"));
    });
}

SimulatedYmodemReceiver::~SimulatedYmodemReceiver() = default;

std::shared_ptr<SimulatedYmodemReceiver> SimulatedYmodemReceiver::install(SimulatedMachine& machine)
{
    auto rx = std::make_shared<SimulatedYmodemReceiver>();
    machine.setFramer(nullptr);
    machine.setBehaviour(rx);
    return rx;
}

quint16 SimulatedYmodemReceiver::crc(const QByteArray& data)
{
    quint16 value = 0;
    for (char c : data) {
        value ^= quint16(quint8(c)) << 8;
        for (int i = 0; i < 8; ++i)
            value = (value & 0x8000) ? quint16((value << 1) ^ 0x1021) : quint16(value << 1);
    }
    return value;
}

void SimulatedYmodemReceiver::start(SimulatedMachine& machine)
{
    m_machine = &machine;
    m_phase = WaitHeader;
    m_buffer.clear();
    m_raw.clear();
    m_name.clear();
    m_size = -1;
    m_data.clear();
    m_blocks.clear();
    m_dataSizes.clear();
    m_taken = 0;
    m_lastNumber = 0;
    m_headers = 0;
    m_eots = 0;
    m_badBlocks = 0;
    m_cancelBytes = 0;
    m_silent = m_silentFrom == 0;
    if (m_silent)
        return;
    machine.send(QByteArray("C"));
    if (m_requestIntervalMs > 0)
        m_requestTimer.start(m_requestIntervalMs);
}

QByteArray SimulatedYmodemReceiver::data() const
{
    return m_size >= 0 ? m_data.left(int(m_size)) : m_data;
}

void SimulatedYmodemReceiver::onCommand(SimulatedMachine& machine, const QByteArray& command)
{
    onBytes(machine, command);
}

void SimulatedYmodemReceiver::onLinkClosed(SimulatedMachine&)
{
    m_requestTimer.stop();
}

void SimulatedYmodemReceiver::answer(SimulatedMachine& machine, const QByteArray& bytes)
{
    if (!m_silent)
        machine.send(bytes);
}

bool SimulatedYmodemReceiver::blockValid(const QByteArray& block)
{
    const int length = block.size() - 5;
    if (quint8(block.at(1)) != quint8(~quint8(block.at(2))))
        return false;
    const quint16 expected = crc(block.mid(3, length));
    return quint8(block.at(3 + length)) == (expected >> 8) && quint8(block.at(4 + length)) == (expected & 0xff);
}

void SimulatedYmodemReceiver::onBytes(SimulatedMachine& machine, const QByteArray& bytes)
{
    if (m_phase == Idle)
        return;
    m_raw += bytes;
    m_buffer += bytes;
    while (!m_buffer.isEmpty()) {
        const char first = m_buffer.at(0);
        if (first == kSoh || first == kStx) {
            const int length = blockLength(first);
            if (m_buffer.size() < length)
                return;
            const QByteArray block = m_buffer.left(length);
            m_buffer.remove(0, length);
            handleBlock(machine, block);
            continue;
        }
        m_buffer.remove(0, 1);
        if (first == kEot)
            handleEot(machine);
        else if (first == kCan) {
            ++m_cancelBytes;
            m_requestTimer.stop();
            m_phase = Cancelled;
        }
    }
}

void SimulatedYmodemReceiver::handleBlock(SimulatedMachine& machine, const QByteArray& block)
{
    m_blocks.append(block);
    if (m_phase == Finished || m_phase == Cancelled)
        return;
    if (!blockValid(block)) {
        ++m_badBlocks;
        answer(machine, QByteArray(1, m_phase == WaitHeader ? 'C' : kNak));
        return;
    }
    const quint8 number = quint8(block.at(1));
    if (m_phase == WaitHeader || (m_phase == Data && m_taken == 0 && number == 0)) {
        handleHeader(machine, block);
        return;
    }
    if (m_phase == WaitEndOfBatch) {
        if (number == 0 && block.at(3) == 0) {
            m_phase = Finished;
            answer(machine, QByteArray(1, kAck));
            if (m_unplugWhenDone)
                machine.unplug();
        } else {
            answer(machine, QByteArray(1, kNak));
        }
        return;
    }
    if (m_phase == Data)
        handleDataBlock(machine, block, number);
}

void SimulatedYmodemReceiver::handleHeader(SimulatedMachine& machine, const QByteArray& block)
{
    m_requestTimer.stop();
    ++m_headers;
    if (m_silentFrom == 0)
        m_silent = true;
    const QByteArray field = block.mid(3, 128);
    const int nameEnd = field.indexOf('\0');
    m_name = field.left(nameEnd);
    const int sizeEnd = field.indexOf('\0', nameEnd + 1);
    m_size = field.mid(nameEnd + 1, sizeEnd - nameEnd - 1).toLongLong();
    m_phase = Data;
    if (m_repeatRequest && m_headers == 1) {
        answer(machine, QByteArray("C"));
        return;
    }
    answer(machine, QByteArray(1, kAck) + "C");
}

void SimulatedYmodemReceiver::handleDataBlock(SimulatedMachine& machine, const QByteArray& block, quint8 number)
{
    const quint8 expected = quint8(m_lastNumber + 1);
    if (number == m_lastNumber && m_taken > 0) {
        answer(machine, QByteArray(1, kAck));  // our ACK got lost: take it again
        return;
    }
    if (number != expected) {
        ++m_badBlocks;
        answer(machine, QByteArray(1, kNak));
        return;
    }
    const int index = m_taken + 1;
    if (index == m_unplugAt) {
        m_unplugAt = -1;
        machine.unplug();
        return;
    }
    if (index == m_silentFrom)
        m_silent = true;
    if (m_naks.value(index) > 0) {
        --m_naks[index];
        answer(machine, QByteArray(1, kNak));
        return;
    }
    if (index == m_cancelBlock) {
        m_phase = Cancelled;
        answer(machine, QByteArray(2, m_cancelCode));
        if (m_unplugWhenDone)
            machine.unplug();
        return;
    }
    m_data += block.mid(3, block.size() - 5);
    m_dataSizes.append(block.size() - 5);
    m_lastNumber = number;
    m_taken = index;
    answer(machine, QByteArray(1, kAck));
}

void SimulatedYmodemReceiver::handleEot(SimulatedMachine& machine)
{
    switch (m_phase) {
    case Data:
        ++m_eots;
        m_phase = WaitSecondEot;
        answer(machine, QByteArray(1, kNak));
        break;
    case WaitSecondEot:
        ++m_eots;
        m_phase = WaitEndOfBatch;
        answer(machine, QByteArray(1, kAck) + "C");
        break;
    case WaitEndOfBatch:
        ++m_eots;
        answer(machine, QByteArray(1, kAck) + "C");
        break;
    default: break;
    }
}

}  // namespace testsupport
