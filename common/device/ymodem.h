#pragma once
// Transport-free YMODEM engine (batch XMODEM with 128- and 1024-byte blocks,
// a file-header block and CRC-16/XMODEM), both directions.
//
// The engine advances one step per call of transmit() or receive(). It reads
// and writes bytes through the pure virtual read() and write(), and asks its
// owner for data (or tells it what arrived, and how the batch ended) through
// callback(). Nothing here blocks or keeps time: the owner calls a step at a
// steady pace, and every step that brings nothing the stage expects counts as
// one idle step.
//
// Idle steps and errors, with timeDivide d, timeMax m and errorMax e:
// - every (d + 1)th idle step repeats the stage's last output;
// - when idle steps / (d + 1) exceeds m, the engine gives up: it resets, sends
//   CAN five times and reports the stage's time-out status;
// - a NAK (sending) or a bad block (receiving) counts as an error; more than e
//   errors give up with StatusFailed;
// - CAN, 'A' or 'a' from the peer reset the engine and report StatusAborted
//   without sending anything.
//
// Block on the wire: SOH (128 data bytes) or STX (1024), block number,
// 0xFF - number, the data, the CRC-16 of the data, high byte first.
//
// Choices made here where the protocol leaves room:
// - While a data block waits for its answer, a 'C' counts like a NAK and
//   the block goes again at once: a standard receiver asks with 'C' again
//   when the first block it gets is damaged.
// - The EOT of an empty file goes out when the receiver asks with 'C' after
//   taking the header, as a first data block would.
// - The receiving direction ends the batch at the first header after the
//   file (the end-of-batch header): one file per batch.
// - In the receiving direction an STX block while the header is awaited is
//   ignored like any other unexpected byte (it only counts as idle).

#include <cstdint>

class Ymodem {
public:
    enum Code : uint8_t {
        CodeNone = 0x00,
        CodeSoh = 0x01,
        CodeStx = 0x02,
        CodeEot = 0x04,
        CodeAck = 0x06,
        CodeNak = 0x15,
        CodeCan = 0x18,
        CodeC = 0x43,
        CodeA1 = 0x41,
        CodeA2 = 0x61,
    };

    enum Status {
        StatusHeader = 0,    // sending: fill in the header; receiving: header arrived
        StatusData = 1,      // sending: fill in the next block; receiving: block arrived
        StatusDone = 2,      // the batch ended normally
        StatusAborted = 3,   // the peer (or the owner) cancelled
        StatusTimedOut = 4,  // no first answer in time
        StatusFailed = 5,    // too many errors, or a time-out after the first exchange
    };

    enum Stage {
        StageNone = 0,
        StageEstablishing = 1,
        StageEstablished = 2,
        StageTransmitting = 3,
        StageFinishing = 4,
        StageFinished = 5,
    };

    static constexpr uint32_t kHeaderSize = 128;
    static constexpr uint32_t kBlockSize = 1024;
    static constexpr uint32_t kPacketSize = kBlockSize + 5;
    static constexpr int kCancelCount = 5;

    Ymodem(uint32_t timeDivide = 499, uint32_t timeMax = 5, uint32_t errorMax = 999);
    virtual ~Ymodem();

    void setTimeDivide(uint32_t timeDivide) { m_timeDivide = timeDivide; }
    uint32_t getTimeDivide() const { return m_timeDivide; }
    void setTimeMax(uint32_t timeMax) { m_timeMax = timeMax; }
    uint32_t getTimeMax() const { return m_timeMax; }
    void setErrorMax(uint32_t errorMax) { m_errorMax = errorMax; }
    uint32_t getErrorMax() const { return m_errorMax; }

    // One step of the sending / receiving direction.
    void transmit();
    void receive();
    // Resets the engine and sends CAN five times.
    void abort();

    // CRC-16/XMODEM (polynomial 0x1021, initial 0, no reflection, no final
    // XOR); 0 for length 0.
    static uint16_t crc16(const uint8_t* data, uint32_t length);

    // Observers (for owners and tests).
    int stage() const { return m_stage; }
    uint8_t blockCounter() const { return m_blockCounter; }
    uint32_t timeCount() const { return m_timeCount; }
    uint32_t errorCount() const { return m_errorCount; }

protected:
    // Assembles at most one block or control byte from read(): CodeSoh or
    // CodeStx for a complete block (in the receive buffer), a control byte
    // unchanged, CodeNone when nothing complete is there yet.
    Code receivePacket();

    // Answers the engine with a control code (ACK to go on, EOT for the end
    // of the file when sending, anything else to cancel). data / length point
    // to the block's data field and its length, or are null for final
    // statuses.
    virtual Code callback(Status status, uint8_t* data, uint32_t* length) = 0;
    // Delivers up to length bytes; 0 when nothing is there.
    virtual uint32_t read(uint8_t* buffer, uint32_t length) = 0;
    // Sends length bytes; returns the number sent.
    virtual uint32_t write(uint8_t* buffer, uint32_t length) = 0;

    const uint8_t* receiveBuffer() const { return m_rxBuffer; }
    // Back to stage 0 with all counters cleared; sends nothing.
    void reset();

private:
    void giveUp(Status status);
    void reportAborted();
    // Counts an idle step: repeats (when given) on every (divide + 1)th step,
    // gives up with the status beyond the limit.
    void idle(Status giveUpStatus, bool repeat);
    // What every stage does with a code it does not expect: a cancel ends the
    // session, anything else counts as an idle step.
    void cancelOrIdle(Code code, Status giveUpStatus, bool repeat);
    // Clears the idle and error counts after progress.
    void restartCounters();
    // Counts an error; true when the engine gave up.
    bool countError();
    void sendControl(uint8_t code);
    void sendControls(uint8_t first, uint8_t second);
    void sendBuffer();
    // Builds a block of the data already in the send buffer's data field.
    void buildBlock(uint8_t header, uint8_t number, uint32_t dataLength);
    void buildEndOfBatch();
    // The single EOT byte in the send buffer.
    void buildEot();
    // Asks the owner for the next data block into the cleared data field.
    Code requestData(uint32_t* length);
    void beginReceiveFinishing();
    static bool isCancel(uint8_t code) { return code == CodeCan || code == CodeA1 || code == CodeA2; }
    // Checks the number, its complement and the CRC of the block in the
    // receive buffer.
    bool blockIs(uint8_t number) const;
    uint32_t receivedDataLength() const;
    // Hands the received block's data to the owner; false (and the session
    // aborted) when the owner refuses it.
    bool deliverReceivedBlock();
    // What a receiving stage does with a block it does not expect (a NAK
    // unless the errors end the session) and with a packet that holds no
    // block (end of file begins the finishing, anything else cancels or
    // waits).
    void refuseBlock();
    void receiveNonBlock(Code code);

    void transmitStageNone();
    void transmitStageEstablishing();
    void transmitStageEstablished();
    void transmitStageTransmitting();
    void transmitStageFinishing();
    void transmitStageFinished();

    void receiveStageNone();
    void receiveStageEstablishing();
    void receiveStageEstablished();
    void receiveStageTransmitting();
    void receiveStageFinishing();
    void receiveStageFinished();

    uint32_t m_timeDivide;
    uint32_t m_timeMax;
    uint32_t m_errorMax;
    uint32_t m_timeCount = 0;
    uint32_t m_errorCount = 0;
    uint8_t m_blockCounter = 0;
    int m_packetState = 0;
    int m_stage = StageNone;
    uint8_t m_rxBuffer[kPacketSize] = {};
    uint8_t m_txBuffer[kPacketSize] = {};
    uint32_t m_rxLength = 0;
    uint32_t m_txLength = 0;
};
