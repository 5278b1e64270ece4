// The Ymodem engine on its own: the CRC, block layout, and the sending
// direction against the engine's own receiving direction over an in-process
// byte pipe, stepped by hand (no timers), with faults injected on the wire.
#include "TestSupport.h"

#include "ymodem.h"

#include <QByteArray>
#include <QList>

#include <functional>

namespace {

// One side of the pipe: an engine whose read / write use byte queues.
class PipeEnd : public Ymodem {
public:
    PipeEnd() : Ymodem(499, 5, 999) {}

    QByteArray inbox;    // bytes waiting for this side
    QByteArray written;  // everything this side wrote
    QList<QByteArray> writes;
    std::function<void(const QByteArray&)> onWrite;
    QList<Status> reports;  // final statuses reported through the callback

    using Ymodem::receivePacket;

protected:
    uint32_t read(uint8_t* buffer, uint32_t length) override
    {
        const uint32_t count = qMin<uint32_t>(length, uint32_t(inbox.size()));
        memcpy(buffer, inbox.constData(), count);
        inbox.remove(0, int(count));
        return count;
    }
    uint32_t write(uint8_t* buffer, uint32_t length) override
    {
        const QByteArray bytes(reinterpret_cast<const char*>(buffer), int(length));
        written += bytes;
        writes << bytes;
        if (onWrite)
            onWrite(bytes);
        return length;
    }
};

class Sender : public PipeEnd {
public:
    QByteArray file;
    QByteArray name = "fw.bin";
    int offset = 0;
    QList<int> progress;
    Code headerAnswer = CodeAck;

protected:
    Code callback(Status status, uint8_t* data, uint32_t* length) override
    {
        if (status == StatusHeader) {
            const QByteArray header = name + '\0' + QByteArray::number(file.size()) + '\0';
            memcpy(data, header.constData(), size_t(header.size()));
            *length = 128;
            return headerAnswer;
        }
        if (status == StatusData) {
            if (offset >= file.size())
                return CodeEot;
            const int remaining = file.size() - offset;
            const int size = remaining > 128 ? 1024 : 128;
            const QByteArray piece = file.mid(offset, size);
            memcpy(data, piece.constData(), size_t(piece.size()));
            offset += piece.size();
            *length = uint32_t(size);
            progress << offset;
            return CodeAck;
        }
        reports << status;
        return status == StatusDone ? CodeAck : CodeCan;
    }
};

class Receiver : public PipeEnd {
public:
    QByteArray header;
    QByteArray data;
    QList<int> blockSizes;

    QByteArray file() const
    {
        const int nameEnd = header.indexOf('\0');
        const int size = header.mid(nameEnd + 1, header.indexOf('\0', nameEnd + 1) - nameEnd - 1).toInt();
        return data.left(size);
    }

protected:
    Code callback(Status status, uint8_t* bytes, uint32_t* length) override
    {
        if (status == StatusHeader) {
            header = QByteArray(reinterpret_cast<const char*>(bytes), int(*length));
            return CodeAck;
        }
        if (status == StatusData) {
            data += QByteArray(reinterpret_cast<const char*>(bytes), int(*length));
            blockSizes << int(*length);
            return CodeAck;
        }
        reports << status;
        return CodeAck;
    }
};

QByteArray pattern(int size)
{
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = char((i * 131 + i / 251) & 0xff);
    return out;
}

// Couples two engines: what one writes lands in the other's inbox, through
// an optional filter on the sender's writes (to corrupt, drop or inspect).
struct Pipe {
    Sender tx;
    Receiver rx;
    std::function<QByteArray(const QByteArray&)> filter;

    Pipe()
    {
        tx.onWrite = [this](const QByteArray& bytes) { rx.inbox += filter ? filter(bytes) : bytes; };
        rx.onWrite = [this](const QByteArray& bytes) { tx.inbox += bytes; };
    }

    // Steps both sides until both reported an end (or the step budget ran out).
    bool run(int maxSteps = 100000)
    {
        for (int i = 0; i < maxSteps; ++i) {
            if (tx.reports.isEmpty())
                tx.transmit();
            if (rx.reports.isEmpty())
                rx.receive();
            if (!tx.reports.isEmpty() && !rx.reports.isEmpty())
                return true;
        }
        return false;
    }
};

QByteArray block(char head, quint8 number, const QByteArray& data)
{
    QByteArray out;
    out.append(head);
    out.append(char(number));
    out.append(char(0xff - number));
    out.append(data);
    const quint16 crc = Ymodem::crc16(reinterpret_cast<const uint8_t*>(data.constData()), uint32_t(data.size()));
    out.append(char(crc >> 8));
    out.append(char(crc & 0xff));
    return out;
}

}  // namespace

class TestDeviceYmodemEngine : public QObject {
    Q_OBJECT
private slots:
    void crc16_data();
    void crc16();
    void parameters();

    void fileArrivesIdentical_data();
    void fileArrivesIdentical();
    void headerAndEndOfBatchBytes();
    void blockNumbersWrap();

    void nakResendsTheSameBlock();
    void corruptedBlockIsResent();
    void repeatedRequestResendsTheHeader();
    void requestAgainWhileABlockWaits_data();
    void requestAgainWhileABlockWaits();
    void emptyFileEndsWhenAsked();
    void cancelFromTheReceiver_data();
    void cancelFromTheReceiver();
    void refusedHeaderCancelsWithoutStatus();

    void silentReceiverTimings();
    void silenceAfterTheHeaderFails();
    void tooManyNaksFail();
    void receiverGivesUpWithoutSender();
    void abortSendsFiveCancels();

    void packetAssemblyFromPieces();
};

void TestDeviceYmodemEngine::crc16_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("crc");
    QTest::newRow("check string") << QByteArray("123456789") << 0x31c3;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("one zero byte") << QByteArray(1, '\0') << 0;
    QTest::newRow("A") << QByteArray("A") << 0x58e5;
    QTest::newRow("128 zeros") << QByteArray(128, '\0') << 0;
    QTest::newRow("0xff") << QByteArray(1, char(0xff)) << 0x1ef0;
}

void TestDeviceYmodemEngine::crc16()
{
    QFETCH(QByteArray, data);
    QFETCH(int, crc);
    QCOMPARE(int(Ymodem::crc16(reinterpret_cast<const uint8_t*>(data.constData()), uint32_t(data.size()))), crc);
}

void TestDeviceYmodemEngine::parameters()
{
    Sender s;
    QCOMPARE(s.getTimeDivide(), 499u);
    QCOMPARE(s.getTimeMax(), 5u);
    QCOMPARE(s.getErrorMax(), 999u);
    s.setTimeDivide(9);
    s.setTimeMax(2);
    s.setErrorMax(3);
    QCOMPARE(s.getTimeDivide(), 9u);
    QCOMPARE(s.getTimeMax(), 2u);
    QCOMPARE(s.getErrorMax(), 3u);
    QCOMPARE(s.stage(), 0);
}

void TestDeviceYmodemEngine::fileArrivesIdentical_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("sizes");  // data block sizes; empty: computed
    QTest::newRow("empty") << 0 << QList<int>{};
    QTest::newRow("one byte") << 1 << QList<int>{128};
    QTest::newRow("128") << 128 << QList<int>{128};
    QTest::newRow("129") << 129 << QList<int>{1024};
    QTest::newRow("1024") << 1024 << QList<int>{1024};
    QTest::newRow("1152") << 1152 << QList<int>{1024, 128};
    QTest::newRow("1153") << 1153 << QList<int>{1024, 1024};
    QTest::newRow("300 KB") << 300 * 1024 + 77 << QList<int>{};
}

void TestDeviceYmodemEngine::fileArrivesIdentical()
{
    QFETCH(int, size);
    QFETCH(QList<int>, sizes);
    Pipe pipe;
    pipe.tx.file = pattern(size);
    QVERIFY(pipe.run());
    QCOMPARE(pipe.tx.reports, QList<Ymodem::Status>{Ymodem::StatusDone});
    QCOMPARE(pipe.rx.reports, QList<Ymodem::Status>{Ymodem::StatusDone});
    QCOMPARE(pipe.rx.file(), pipe.tx.file);
    QCOMPARE(pipe.rx.header.left(pipe.rx.header.indexOf('\0')), QByteArray("fw.bin"));
    if (size < 100000)
        QCOMPARE(pipe.rx.blockSizes, sizes);
    else
        QCOMPARE(pipe.rx.blockSizes.size(), (size + 1023) / 1024);
    // Padding of a short last block is zeros.
    QVERIFY(pipe.rx.data.mid(size).count('\0') == pipe.rx.data.size() - size);
    // Both engines are back at rest.
    QCOMPARE(pipe.tx.stage(), 0);
    QCOMPARE(pipe.rx.stage(), 0);
}

void TestDeviceYmodemEngine::headerAndEndOfBatchBytes()
{
    Pipe pipe;
    pipe.tx.file = pattern(1000);
    QVERIFY(pipe.run());
    const QByteArray header = pipe.tx.writes.first();
    QCOMPARE(header.size(), 133);
    QCOMPARE(header.left(3), QByteArray::fromHex("0100ff"));
    QByteArray field("fw.bin");
    field += '\0';
    field += "1000";
    field += '\0';
    field = field.leftJustified(128, '\0');
    QCOMPARE(header.mid(3, 128), field);
    QCOMPARE(header.right(2), QByteArray::fromHex("82ab"));
    // The end of the batch: SOH 00 FF and 130 zero bytes, the last thing sent.
    QByteArray end = QByteArray::fromHex("0100ff") + QByteArray(130, '\0');
    QCOMPARE(pipe.tx.writes.last(), end);
    // EOT went out (once for the NAK, once again after it).
    QVERIFY(pipe.tx.writes.count(QByteArray(1, Ymodem::CodeEot)) >= 2);
}

void TestDeviceYmodemEngine::blockNumbersWrap()
{
    Pipe pipe;
    pipe.tx.file = pattern(258 * 1024);
    QList<QByteArray> heads;
    pipe.filter = [&](const QByteArray& bytes) {
        if (bytes.size() == 1029)
            heads << bytes.left(3);
        return bytes;
    };
    QVERIFY(pipe.run());
    QCOMPARE(pipe.rx.file(), pipe.tx.file);
    QCOMPARE(heads.size(), 258);
    QCOMPARE(heads.at(0), QByteArray::fromHex("0201fe"));
    QCOMPARE(heads.at(254), QByteArray::fromHex("02ff00"));
    QCOMPARE(heads.at(255), QByteArray::fromHex("0200ff"));
    QCOMPARE(heads.at(256), QByteArray::fromHex("0201fe"));
}

void TestDeviceYmodemEngine::nakResendsTheSameBlock()
{
    // The receiver answers the second data block with NAK once (the block is
    // fine; the receiver only refuses it), so the sender must send it again
    // unchanged.
    Pipe pipe;
    pipe.tx.file = pattern(3000);
    QList<QByteArray> dataBlocks;
    int nakPending = 1;
    pipe.filter = [&](const QByteArray& bytes) {
        if (bytes.size() == 1029) {
            dataBlocks << bytes;
            if (quint8(bytes.at(1)) == 2 && nakPending > 0) {
                --nakPending;
                pipe.tx.inbox += char(Ymodem::CodeNak);
                return QByteArray();  // the receiver never takes it
            }
        }
        return bytes;
    };
    QVERIFY(pipe.run());
    QCOMPARE(pipe.rx.file(), pipe.tx.file);
    QCOMPARE(dataBlocks.size(), 4);
    QCOMPARE(dataBlocks.at(1), dataBlocks.at(2));
    QCOMPARE(quint8(dataBlocks.at(2).at(1)), quint8(2));
}

void TestDeviceYmodemEngine::corruptedBlockIsResent()
{
    Pipe pipe;
    pipe.tx.file = pattern(5000);
    int corrupt = 2;  // two damaged copies in a row
    pipe.filter = [&](const QByteArray& bytes) {
        if (bytes.size() == 1029 && quint8(bytes.at(1)) == 3 && corrupt > 0) {
            --corrupt;
            QByteArray damaged = bytes;
            damaged[500] = char(damaged[500] ^ 0x40);
            return damaged;
        }
        return bytes;
    };
    QVERIFY(pipe.run());
    QCOMPARE(corrupt, 0);
    QCOMPARE(pipe.rx.file(), pipe.tx.file);
    QCOMPARE(pipe.tx.reports, QList<Ymodem::Status>{Ymodem::StatusDone});
}

void TestDeviceYmodemEngine::repeatedRequestResendsTheHeader()
{
    Sender tx;
    tx.file = pattern(200);
    tx.transmit();  // stage 0 -> 1
    tx.inbox = "C";
    tx.transmit();
    QCOMPARE(tx.writes.size(), 1);
    const QByteArray header = tx.writes.first();
    // A second "C" before the ACK: the header goes out again.
    tx.inbox = "C";
    tx.transmit();
    QCOMPARE(tx.writes.size(), 2);
    QCOMPARE(tx.writes.at(1), header);
    // ACK prepares block 1 without sending; the "C" sends it.
    tx.inbox = QByteArray(1, Ymodem::CodeAck);
    tx.transmit();
    QCOMPARE(tx.writes.size(), 2);
    tx.inbox = "C";
    tx.transmit();
    QCOMPARE(tx.writes.size(), 3);
    QCOMPARE(tx.writes.at(2).left(3), QByteArray::fromHex("0201fe"));
    QCOMPARE(tx.stage(), int(Ymodem::StageTransmitting));
}

void TestDeviceYmodemEngine::requestAgainWhileABlockWaits_data()
{
    // A receiver that has taken no block yet answers a damaged one with "C"
    // where later it says NAK; both resend the waiting block in the step
    // that reads them, each counted as an error.
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("head");
    QTest::newRow("C after a short first block") << 100 << QByteArray("C") << QByteArray::fromHex("0101fe");
    QTest::newRow("C after a long first block") << 3000 << QByteArray("C") << QByteArray::fromHex("0201fe");
    QTest::newRow("NAK after the first block")
        << 3000 << QByteArray(1, Ymodem::CodeNak) << QByteArray::fromHex("0201fe");
}

void TestDeviceYmodemEngine::requestAgainWhileABlockWaits()
{
    QFETCH(int, size);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, head);
    Sender tx;
    tx.file = pattern(size);
    tx.transmit();
    for (const QByteArray& step : {QByteArray("C"), QByteArray(1, Ymodem::CodeAck), QByteArray("C")}) {
        tx.inbox = step;
        tx.transmit();
    }
    QCOMPARE(tx.writes.size(), 2);
    const QByteArray first = tx.writes.last();
    QCOMPARE(first.left(3), head);
    for (int again = 1; again <= 2; ++again) {
        tx.inbox = answer;
        tx.transmit();
        QCOMPARE(tx.writes.size(), 2 + again);
        QCOMPARE(tx.writes.last(), first);
        QCOMPARE(tx.errorCount(), uint32_t(again));
    }
    // Taken at last: the next block (or the end of the file) follows.
    tx.inbox = QByteArray(1, Ymodem::CodeAck);
    tx.transmit();
    QCOMPARE(tx.errorCount(), 0u);
    QCOMPARE(tx.writes.last().at(0), size > 1024 ? Ymodem::CodeStx : Ymodem::CodeEot);
}

void TestDeviceYmodemEngine::emptyFileEndsWhenAsked()
{
    // The header of an empty file says 0 bytes; its EOT waits for the
    // receiver's "C" after the header's ACK, as a first block would.
    Sender tx;
    tx.transmit();
    tx.inbox = "C";
    tx.transmit();
    QCOMPARE(tx.writes.size(), 1);
    QCOMPARE(tx.writes.first().mid(3, 9), QByteArray("fw.bin\0"
                                                     "0\0",
                                                     9));
    tx.inbox = QByteArray(1, Ymodem::CodeAck);
    tx.transmit();
    QCOMPARE(tx.writes.size(), 1);
    tx.inbox = "C";
    tx.transmit();
    QCOMPARE(tx.writes.size(), 2);
    QCOMPARE(tx.writes.last(), QByteArray(1, Ymodem::CodeEot));
    QCOMPARE(tx.stage(), int(Ymodem::StageFinishing));
}

void TestDeviceYmodemEngine::cancelFromTheReceiver_data()
{
    QTest::addColumn<char>("code");
    QTest::addColumn<int>("atStage");  // 1: before the header, 3: during data, 5: end of batch
    QTest::newRow("CAN while establishing") << char(0x18) << 1;
    QTest::newRow("A during data") << 'A' << 3;
    QTest::newRow("a during data") << 'a' << 3;
    QTest::newRow("CAN at the end of the batch") << char(0x18) << 5;
}

void TestDeviceYmodemEngine::cancelFromTheReceiver()
{
    QFETCH(char, code);
    QFETCH(int, atStage);
    Pipe pipe;
    pipe.tx.file = pattern(4000);
    for (int i = 0; i < 10000 && pipe.tx.stage() != atStage; ++i) {
        pipe.tx.transmit();
        pipe.rx.receive();
    }
    QCOMPARE(pipe.tx.stage(), atStage);
    const int writes = pipe.tx.writes.size();
    pipe.tx.inbox = QByteArray(1, code);
    pipe.tx.transmit();
    QCOMPARE(pipe.tx.reports, QList<Ymodem::Status>{Ymodem::StatusAborted});
    QCOMPARE(pipe.tx.writes.size(), writes);  // nothing sent back
    QCOMPARE(pipe.tx.stage(), 0);
}

void TestDeviceYmodemEngine::refusedHeaderCancelsWithoutStatus()
{
    Sender tx;
    tx.headerAnswer = Ymodem::CodeCan;
    tx.transmit();
    tx.inbox = "C";
    tx.transmit();
    QCOMPARE(tx.written, QByteArray(5, char(0x18)));
    QVERIFY(tx.reports.isEmpty());
    QCOMPARE(tx.stage(), 0);
}

void TestDeviceYmodemEngine::silentReceiverTimings()
{
    // Before the first "C": no repeats, status 4 on the 3000th idle step.
    Sender tx;
    tx.transmit();  // establishing
    int steps = 0;
    while (tx.reports.isEmpty() && steps < 10000) {
        tx.transmit();
        ++steps;
    }
    QCOMPARE(steps, 3000);
    QCOMPARE(tx.reports, QList<Ymodem::Status>{Ymodem::StatusTimedOut});
    QCOMPARE(tx.written, QByteArray(5, char(0x18)));
}

void TestDeviceYmodemEngine::silenceAfterTheHeaderFails()
{
    // After the header: a repeat every 500 idle steps, status 5 on the 3000th.
    Sender tx;
    tx.file = pattern(10);
    tx.transmit();
    tx.inbox = "C";
    tx.transmit();
    const QByteArray header = tx.writes.first();
    QList<int> repeatSteps;
    int steps = 0;
    while (tx.reports.isEmpty() && steps < 10000) {
        const int before = tx.writes.size();
        tx.transmit();
        ++steps;
        if (tx.writes.size() > before && tx.writes.last() == header)
            repeatSteps << steps;
    }
    QCOMPARE(repeatSteps, (QList<int>{500, 1000, 1500, 2000, 2500}));
    QCOMPARE(steps, 3000);
    QCOMPARE(tx.reports, QList<Ymodem::Status>{Ymodem::StatusFailed});
    QVERIFY(tx.written.endsWith(QByteArray(5, char(0x18))));
}

void TestDeviceYmodemEngine::tooManyNaksFail()
{
    Sender tx;
    tx.file = pattern(2000);
    tx.transmit();
    tx.inbox = "C";
    tx.transmit();
    tx.inbox = QByteArray(1, Ymodem::CodeAck) + "C";
    tx.transmit();
    tx.transmit();  // block 1 out
    const int blocksBefore = tx.writes.size();
    int naks = 0;
    while (tx.reports.isEmpty() && naks < 2000) {
        tx.inbox = QByteArray(1, Ymodem::CodeNak);
        tx.transmit();
        ++naks;
    }
    QCOMPARE(naks, 1000);
    QCOMPARE(tx.writes.size() - blocksBefore, 999 + 5);  // 999 resends, then five CAN
    QCOMPARE(tx.reports, QList<Ymodem::Status>{Ymodem::StatusFailed});
}

void TestDeviceYmodemEngine::receiverGivesUpWithoutSender()
{
    Receiver rx;
    rx.setTimeDivide(9);
    rx.setTimeMax(2);
    rx.receive();  // sends "C"
    int steps = 0;
    while (rx.reports.isEmpty() && steps < 1000) {
        rx.receive();
        ++steps;
    }
    QCOMPARE(steps, 30);
    QCOMPARE(rx.reports, QList<Ymodem::Status>{Ymodem::StatusTimedOut});
    // "C" at the start and at each repeat (steps 10 and 20), then five CAN.
    QCOMPARE(rx.written, QByteArray("CCC") + QByteArray(5, char(0x18)));
}

void TestDeviceYmodemEngine::abortSendsFiveCancels()
{
    Pipe pipe;
    pipe.tx.file = pattern(50000);
    for (int i = 0; i < 10; ++i) {
        pipe.tx.transmit();
        pipe.rx.receive();
    }
    QCOMPARE(pipe.tx.stage(), int(Ymodem::StageTransmitting));
    pipe.tx.written.clear();
    pipe.tx.abort();
    QCOMPARE(pipe.tx.written, QByteArray(5, char(0x18)));
    QCOMPARE(pipe.tx.stage(), 0);
    // The receiver takes the cancel as an abort.
    for (int i = 0; i < 10 && pipe.rx.reports.isEmpty(); ++i)
        pipe.rx.receive();
    QCOMPARE(pipe.rx.reports, QList<Ymodem::Status>{Ymodem::StatusAborted});
}

void TestDeviceYmodemEngine::packetAssemblyFromPieces()
{
    PipeEnd::Code code;
    Sender end;
    const QByteArray whole = block(Ymodem::CodeStx, 7, pattern(1024));
    end.inbox = whole.left(1);
    QCOMPARE(int(end.receivePacket()), int(Ymodem::CodeNone));
    end.inbox = whole.mid(1, 600);
    QCOMPARE(int(end.receivePacket()), int(Ymodem::CodeNone));
    end.inbox = whole.mid(601);
    code = end.receivePacket();
    QCOMPARE(int(code), int(Ymodem::CodeStx));
    // A control byte passes unchanged; nothing there gives CodeNone.
    end.inbox = QByteArray(1, Ymodem::CodeNak);
    QCOMPARE(int(end.receivePacket()), int(Ymodem::CodeNak));
    QCOMPARE(int(end.receivePacket()), int(Ymodem::CodeNone));
    end.inbox = block(Ymodem::CodeSoh, 1, pattern(128));
    QCOMPARE(int(end.receivePacket()), int(Ymodem::CodeSoh));
}

DORVIK_TEST_CORE_MAIN(TestDeviceYmodemEngine)
#include "tst_device_ymodem_engine.moc"
