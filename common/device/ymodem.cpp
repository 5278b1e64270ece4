#include "ymodem.h"

#include <cstring>

namespace {

constexpr uint32_t kSohPacket = Ymodem::kHeaderSize + 5;
constexpr uint32_t kStxPacket = Ymodem::kBlockSize + 5;

}  // namespace

Ymodem::Ymodem(uint32_t timeDivide, uint32_t timeMax, uint32_t errorMax)
    : m_timeDivide(timeDivide), m_timeMax(timeMax), m_errorMax(errorMax)
{}

Ymodem::~Ymodem() = default;

uint16_t Ymodem::crc16(const uint8_t* data, uint32_t length)
{
    uint16_t crc = 0;
    for (uint32_t i = 0; i < length; ++i) {
        crc = uint16_t(crc ^ (uint16_t(data[i]) << 8));
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ 0x1021) : uint16_t(crc << 1);
    }
    return crc;
}

void Ymodem::reset()
{
    m_packetState = 0;
    m_stage = StageNone;
    restartCounters();
    m_blockCounter = 0;
}

void Ymodem::abort()
{
    reset();
    for (int i = 0; i < kCancelCount; ++i)
        sendControl(CodeCan);
}

void Ymodem::giveUp(Status status)
{
    abort();
    callback(status, nullptr, nullptr);
}

void Ymodem::reportAborted()
{
    reset();
    callback(StatusAborted, nullptr, nullptr);
}

void Ymodem::idle(Status giveUpStatus, bool repeat)
{
    ++m_timeCount;
    const uint32_t period = m_timeDivide + 1;
    if (m_timeCount / period > m_timeMax) {
        giveUp(giveUpStatus);
        return;
    }
    if (repeat && m_timeCount % period == 0)
        sendBuffer();
}

void Ymodem::cancelOrIdle(Code code, Status giveUpStatus, bool repeat)
{
    if (isCancel(code))
        reportAborted();
    else
        idle(giveUpStatus, repeat);
}

void Ymodem::restartCounters()
{
    m_timeCount = 0;
    m_errorCount = 0;
}

bool Ymodem::countError()
{
    ++m_errorCount;
    if (m_errorCount > m_errorMax) {
        giveUp(StatusFailed);
        return true;
    }
    return false;
}

void Ymodem::sendControl(uint8_t code)
{
    uint8_t byte = code;
    write(&byte, 1);
}

void Ymodem::sendControls(uint8_t first, uint8_t second)
{
    uint8_t bytes[2] = {first, second};
    write(bytes, 2);
}

void Ymodem::sendBuffer()
{
    if (m_txLength > 0)
        write(m_txBuffer, m_txLength);
}

void Ymodem::buildBlock(uint8_t header, uint8_t number, uint32_t dataLength)
{
    m_txBuffer[0] = header;
    m_txBuffer[1] = number;
    m_txBuffer[2] = uint8_t(0xff - number);
    const uint16_t crc = crc16(m_txBuffer + 3, dataLength);
    m_txBuffer[3 + dataLength] = uint8_t(crc >> 8);
    m_txBuffer[4 + dataLength] = uint8_t(crc & 0xff);
    m_txLength = dataLength + 5;
}

void Ymodem::buildEot()
{
    m_txBuffer[0] = CodeEot;
    m_txLength = 1;
}

Ymodem::Code Ymodem::requestData(uint32_t* length)
{
    std::memset(m_txBuffer + 3, 0, kBlockSize);
    return callback(StatusData, m_txBuffer + 3, length);
}

void Ymodem::buildEndOfBatch()
{
    std::memset(m_txBuffer + 3, 0, kHeaderSize);
    buildBlock(CodeSoh, 0x00, kHeaderSize);
}

Ymodem::Code Ymodem::receivePacket()
{
    if (m_packetState == 0) {
        if (read(m_rxBuffer, 1) == 0)
            return CodeNone;
        const uint8_t first = m_rxBuffer[0];
        if (first != CodeSoh && first != CodeStx)
            return Code(first);
        const uint32_t total = first == CodeSoh ? kSohPacket : kStxPacket;
        const uint32_t got = read(m_rxBuffer + 1, total - 1);
        if (got == total - 1) {
            m_rxLength = total;
            return Code(first);
        }
        m_rxLength = 1 + got;
        m_packetState = first == CodeSoh ? 1 : 2;
        return CodeNone;
    }
    const uint32_t total = m_packetState == 1 ? kSohPacket : kStxPacket;
    m_rxLength += read(m_rxBuffer + m_rxLength, total - m_rxLength);
    if (m_rxLength < total)
        return CodeNone;
    const Code code = m_packetState == 1 ? CodeSoh : CodeStx;
    m_packetState = 0;
    return code;
}

// ------------------------------------------------------------ sending

void Ymodem::transmit()
{
    switch (m_stage) {
    case StageNone: transmitStageNone(); break;
    case StageEstablishing: transmitStageEstablishing(); break;
    case StageEstablished: transmitStageEstablished(); break;
    case StageTransmitting: transmitStageTransmitting(); break;
    case StageFinishing: transmitStageFinishing(); break;
    default: transmitStageFinished(); break;
    }
}

void Ymodem::transmitStageNone()
{
    reset();
    m_txLength = 0;
    m_stage = StageEstablishing;
}

void Ymodem::transmitStageEstablishing()
{
    const Code code = receivePacket();
    if (code == CodeC) {
        std::memset(m_txBuffer + 3, 0, kHeaderSize);
        uint32_t length = kHeaderSize;
        if (callback(StatusHeader, m_txBuffer + 3, &length) != CodeAck) {
            abort();
            return;
        }
        // The header block is a 128-byte block whatever the owner reports.
        if (length > kHeaderSize)
            length = kHeaderSize;
        buildBlock(CodeSoh, 0x00, kHeaderSize);
        m_stage = StageEstablished;
        restartCounters();
        m_blockCounter = 0;
        sendBuffer();
        return;
    }
    cancelOrIdle(code, StatusTimedOut, false);
}

void Ymodem::transmitStageEstablished()
{
    const Code code = receivePacket();
    switch (code) {
    case CodeAck: {
        uint32_t length = kBlockSize;
        const Code answer = requestData(&length);
        if (answer == CodeEot) {
            // An empty file: its EOT waits for the receiver's 'C' like a
            // first block would (a receiver that meets the EOT before it
            // asked drops it, or takes the second one for a stray byte).
            buildEot();
            m_blockCounter = 2;
            restartCounters();
        } else if (answer == CodeAck) {
            const bool small = length <= kHeaderSize;
            buildBlock(small ? CodeSoh : CodeStx, 0x01, small ? kHeaderSize : kBlockSize);
            m_blockCounter = 1;
            restartCounters();
        } else {
            abort();
        }
        return;
    }
    case CodeC:
        if (m_errorCount + 1 > m_errorMax) {
            giveUp(StatusFailed);
            return;
        }
        restartCounters();
        m_stage = m_stage + m_blockCounter;
        sendBuffer();
        return;
    case CodeNak:
        if (!countError())
            sendBuffer();
        return;
    default: cancelOrIdle(code, StatusFailed, true); return;
    }
}

void Ymodem::transmitStageTransmitting()
{
    const Code code = receivePacket();
    switch (code) {
    case CodeAck: {
        uint32_t length = kBlockSize;
        const Code answer = requestData(&length);
        if (answer == CodeEot) {
            m_stage = StageFinishing;
            restartCounters();
            m_blockCounter = 0;
            buildEot();
            sendBuffer();
        } else if (answer == CodeAck) {
            ++m_blockCounter;
            restartCounters();
            const bool small = length <= kHeaderSize;
            buildBlock(small ? CodeSoh : CodeStx, m_blockCounter, small ? kHeaderSize : kBlockSize);
            sendBuffer();
        } else {
            abort();
        }
        return;
    }
    case CodeNak:
    case CodeC:
        // A receiver that has not taken a block yet asks again with 'C'
        // where later it would say NAK: either way the block goes again.
        if (!countError())
            sendBuffer();
        return;
    default: cancelOrIdle(code, StatusFailed, true); return;
    }
}

void Ymodem::transmitStageFinishing()
{
    const Code code = receivePacket();
    if (code == CodeNak) {
        buildEot();
        restartCounters();
        sendBuffer();
        return;
    }
    if (code == CodeC) {
        buildEndOfBatch();
        m_stage = StageFinished;
        restartCounters();
        sendBuffer();
        return;
    }
    cancelOrIdle(code, StatusFailed, true);
}

void Ymodem::transmitStageFinished()
{
    const Code code = receivePacket();
    if (code == CodeAck) {
        reset();
        callback(StatusDone, nullptr, nullptr);
        return;
    }
    if (code == CodeNak || code == CodeC) {
        if (!countError())
            sendBuffer();
        return;
    }
    cancelOrIdle(code, StatusFailed, true);
}

// ------------------------------------------------------------ receiving

void Ymodem::receive()
{
    switch (m_stage) {
    case StageNone: receiveStageNone(); break;
    case StageEstablishing: receiveStageEstablishing(); break;
    case StageEstablished: receiveStageEstablished(); break;
    case StageTransmitting: receiveStageTransmitting(); break;
    case StageFinishing: receiveStageFinishing(); break;
    default: receiveStageFinished(); break;
    }
}

// The first EOT of the sender: ask for it again to be sure.
void Ymodem::beginReceiveFinishing()
{
    m_stage = StageFinishing;
    restartCounters();
    m_blockCounter = 0;
    sendControl(CodeNak);
}

bool Ymodem::blockIs(uint8_t number) const
{
    if (m_rxBuffer[1] != number || m_rxBuffer[2] != uint8_t(0xff - number))
        return false;
    const uint32_t length = receivedDataLength();
    const uint16_t crc = crc16(m_rxBuffer + 3, length);
    return m_rxBuffer[3 + length] == uint8_t(crc >> 8) && m_rxBuffer[4 + length] == uint8_t(crc & 0xff);
}

uint32_t Ymodem::receivedDataLength() const
{
    return m_rxBuffer[0] == CodeSoh ? kHeaderSize : kBlockSize;
}

void Ymodem::receiveStageNone()
{
    reset();
    m_stage = StageEstablishing;
    m_txBuffer[0] = CodeC;
    m_txLength = 1;
    sendBuffer();
}

void Ymodem::receiveStageEstablishing()
{
    const Code code = receivePacket();
    if (code == CodeSoh) {
        if (blockIs(0x00)) {
            uint32_t length = kHeaderSize;
            if (callback(StatusHeader, m_rxBuffer + 3, &length) != CodeAck) {
                abort();
                return;
            }
            m_stage = StageEstablished;
            restartCounters();
            // A repeat now asks for the block again.
            m_txBuffer[0] = CodeNak;
            m_txLength = 1;
            sendControls(CodeAck, CodeC);
            return;
        }
        if (!countError())
            sendControl(CodeC);
        return;
    }
    cancelOrIdle(code, StatusTimedOut, true);
}

bool Ymodem::deliverReceivedBlock()
{
    uint32_t length = receivedDataLength();
    if (callback(StatusData, m_rxBuffer + 3, &length) == CodeAck)
        return true;
    abort();
    return false;
}

void Ymodem::refuseBlock()
{
    if (!countError())
        sendControl(CodeNak);
}

void Ymodem::receiveNonBlock(Code code)
{
    if (code == CodeEot) {
        beginReceiveFinishing();
        return;
    }
    cancelOrIdle(code, StatusFailed, true);
}

void Ymodem::receiveStageEstablished()
{
    const Code code = receivePacket();
    if (code == CodeSoh || code == CodeStx) {
        if (blockIs(0x01)) {
            if (!deliverReceivedBlock())
                return;
            m_blockCounter = 1;
            m_stage = StageTransmitting;
            restartCounters();
            sendControl(CodeAck);
            return;
        }
        if (code == CodeSoh && blockIs(0x00)) {
            if (!countError())
                sendControls(CodeAck, CodeC);
            return;
        }
        refuseBlock();
        return;
    }
    receiveNonBlock(code);
}

void Ymodem::receiveStageTransmitting()
{
    const Code code = receivePacket();
    if (code == CodeSoh || code == CodeStx) {
        const uint8_t next = uint8_t(m_blockCounter + 1);
        if (blockIs(next)) {
            if (!deliverReceivedBlock())
                return;
            restartCounters();
            m_blockCounter = next;
            sendControl(CodeAck);
            return;
        }
        if (blockIs(m_blockCounter)) {
            if (!countError())
                sendControl(CodeAck);
            return;
        }
        refuseBlock();
        return;
    }
    receiveNonBlock(code);
}

void Ymodem::receiveStageFinishing()
{
    const Code code = receivePacket();
    if (code == CodeEot) {
        m_stage = StageFinished;
        restartCounters();
        sendControls(CodeAck, CodeC);
        return;
    }
    cancelOrIdle(code, StatusFailed, true);
}

void Ymodem::receiveStageFinished()
{
    const Code code = receivePacket();
    if (code == CodeSoh) {
        if (blockIs(0x00)) {
            reset();
            sendControl(CodeAck);
            callback(StatusDone, nullptr, nullptr);
            return;
        }
        if (!countError())
            sendControl(CodeNak);
        return;
    }
    if (code == CodeEot) {
        if (!countError())
            sendControls(CodeAck, CodeC);
        return;
    }
    cancelOrIdle(code, StatusFailed, true);
}
