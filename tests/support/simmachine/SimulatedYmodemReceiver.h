#pragma once
// A YMODEM receiver for the simulated machine (the K7 firmware receiver, or a
// machine of its own). It is written independently of the program's Ymodem
// engine (own block parser and CRC), so that a fault in the sender shows up
// as a mismatch here.
//
//   testsupport::SimulatedMachine machine;
//   auto rx = testsupport::SimulatedYmodemReceiver::install(machine);
//   rx->start(machine);             // sends "C" (again every request interval)
//   ... sender runs ...
//   QCOMPARE(rx->data(), file);
//
// Inside the K7 personality: SimulatedK7::setFirmwareReceiver(rx) makes the
// machine answer BB 47 with rx->start() and hand the raw bytes that follow to
// the receiver.
//
// The exchange it plays: "C" -> header block 0 -> ACK "C"; each data block
// in order -> ACK (a repeat of the last block -> ACK again, anything else ->
// NAK); first EOT -> NAK; second EOT -> ACK "C"; end-of-batch block 0 with
// an empty name -> ACK, finished. A bad block (number, complement or CRC)
// -> NAK.
//
// Scripted faults, counted by data block (1 is the first data block, the
// count does not wrap): NAK a block n times before taking it, answer a block
// with a cancel byte (CAN, 'A' or 'a') instead of the ACK, go silent from a
// block on, unplug the machine when a block arrives, answer the first header
// with another "C" instead of the ACK. Unplugging when done closes the link
// right behind the receiver's last answer (its final ACK, or its cancel), as
// a machine that resets at once does.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QTimer>

#include <memory>

#include "SimulatedMachine.h"

namespace testsupport {

class SimulatedYmodemReceiver : public SimulatedMachine::Behaviour {
public:
    enum Phase { Idle, WaitHeader, Data, WaitSecondEot, WaitEndOfBatch, Finished, Cancelled };

    SimulatedYmodemReceiver();
    ~SimulatedYmodemReceiver() override;

    // Sets this receiver as the machine's behaviour (raw bytes, no framing).
    static std::shared_ptr<SimulatedYmodemReceiver> install(SimulatedMachine& machine);

    // Starts a new batch: forgets the last one and asks for the file with "C",
    // again every request interval (0: only once) until the header arrives.
    void start(SimulatedMachine& machine);
    void setRequestInterval(int ms) { m_requestIntervalMs = ms; }

    // ---- scripted faults
    void nakBlock(int block, int times = 1) { m_naks[block] = times; }
    void cancelAtBlock(int block, char code = 0x18)
    {
        m_cancelBlock = block;
        m_cancelCode = code;
    }
    void silentFromBlock(int block) { m_silentFrom = block; }  // 0: silent from the header on
    void unplugAtBlock(int block) { m_unplugAt = block; }
    void repeatRequestOnFirstHeader(bool repeat) { m_repeatRequest = repeat; }
    void unplugWhenDone(bool unplug) { m_unplugWhenDone = unplug; }

    // ---- what arrived
    Phase phase() const { return m_phase; }
    bool isFinished() const { return m_phase == Finished; }
    QByteArray fileName() const { return m_name; }
    qint64 fileSize() const { return m_size; }
    // The file: the data blocks taken, cut to the size of the header.
    QByteArray data() const;
    // Every complete block as it came (header, data, repeats, end of batch).
    QList<QByteArray> blocks() const { return m_blocks; }
    // Sizes of the data blocks taken (128 or 1024).
    QList<int> dataBlockSizes() const { return m_dataSizes; }
    int headers() const { return m_headers; }
    int eots() const { return m_eots; }
    int badBlocks() const { return m_badBlocks; }
    int cancelBytes() const { return m_cancelBytes; }
    // All bytes the sender wrote since start().
    QByteArray rawBytes() const { return m_raw; }

    // Its own CRC-16/XMODEM.
    static quint16 crc(const QByteArray& data);

    void onCommand(SimulatedMachine& machine, const QByteArray& command) override;
    void onLinkClosed(SimulatedMachine&) override;
    // Raw bytes from the sender (also used by the K7 personality).
    void onBytes(SimulatedMachine& machine, const QByteArray& bytes);

private:
    void handleBlock(SimulatedMachine& machine, const QByteArray& block);
    void handleHeader(SimulatedMachine& machine, const QByteArray& block);
    void handleDataBlock(SimulatedMachine& machine, const QByteArray& block, quint8 number);
    void handleEot(SimulatedMachine& machine);
    void answer(SimulatedMachine& machine, const QByteArray& bytes);
    static bool blockValid(const QByteArray& block);

    Phase m_phase = Idle;
    QTimer m_requestTimer;
    int m_requestIntervalMs = 0;
    SimulatedMachine* m_machine = nullptr;
    QByteArray m_buffer;
    QByteArray m_raw;

    QMap<int, int> m_naks;
    int m_cancelBlock = -1;
    char m_cancelCode = 0x18;
    int m_silentFrom = -1;
    int m_unplugAt = -1;
    bool m_repeatRequest = false;
    bool m_unplugWhenDone = false;
    bool m_silent = false;

    QByteArray m_name;
    qint64 m_size = -1;
    QByteArray m_data;
    QList<QByteArray> m_blocks;
    QList<int> m_dataSizes;
    int m_taken = 0;          // data blocks taken
    quint8 m_lastNumber = 0;  // number of the last block taken
    int m_headers = 0;
    int m_eots = 0;
    int m_badBlocks = 0;
    int m_cancelBytes = 0;
};

}  // namespace testsupport
