// The Ymodem file sender as the program uses it: through the device manager
// over the loopback link, against the simulated machine's Ymodem receiver.
// Whole files of several sizes, the status and progress the owner sees, the
// receiver's NAKs, repeated requests and cancels, silence, the owner's stop,
// files that cannot be read or must not be sent, a link lost mid-transfer and
// a receiver that drops the link right behind its last answer. Then the same
// sender against a standard receiver: lrzsz's rb on a pseudo-terminal behind
// the simulated machine.
#include "TestSupport.h"

#include "JxLoopbackLink.h"
#include "SimulatedMachine.h"
#include "SimulatedTerminalProgram.h"
#include "SimulatedYmodemReceiver.h"
#include "device_manager.h"
#include "tst_device_k8_fixture.h"
#include "ymodemfiletransmit.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

using namespace Jxen;
using testsupport::SimulatedMachine;
using testsupport::SimulatedTerminalProgram;
using testsupport::SimulatedYmodemReceiver;

namespace {

constexpr int kStepMs = 2;
constexpr int kFinalMs = 20;

QByteArray pattern(int size)
{
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = char((i * 73 + i / 509) & 0xff);
    return out;
}

// What the owner of a sender sees, in order.
struct Watch {
    QList<int> statuses;
    QList<int> progress;

    explicit Watch(YmodemFileTransmit& tx)
    {
        QObject::connect(&tx, &YmodemFileTransmit::transmitStatus, [this](Ymodem::Status s) { statuses << int(s); });
        QObject::connect(&tx, &YmodemFileTransmit::transmitProgress, [this](int p) { progress << p; });
    }
    int finals() const
    {
        return int(std::count_if(statuses.begin(), statuses.end(), [](int s) { return s >= 2; }));
    }
    bool waitFinal(int timeoutMs = 10000) const
    {
        return testsupport::waitUntil([this] { return finals() > 0; }, timeoutMs);
    }
};

}  // namespace

class TestDeviceYmodemTransmit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaults();
    void startWithoutMachineStartsNothing();
    void fileArrivesIdentical_data();
    void fileArrivesIdentical();
    void headerBlockBytes();
    void naksAndARepeatedRequest();
    void receiverCancels_data();
    void receiverCancels();
    void noReceiverTimesOut();
    void receiverFallsSilent();
    void ownerStops();
    void unopenableFile();
    void refusedBeforeTheHeader_data();
    void refusedBeforeTheHeader();
    void fileShrinksDuringTransfer();
    void linkLostMidTransfer();
    void receiverDropsTheLinkWhenDone_data();
    void receiverDropsTheLinkWhenDone();
    void standardReceiverWritesTheFile_data();
    void standardReceiverWritesTheFile();

private:
    QString writeFile(const QString& name, const QByteArray& data);
    std::unique_ptr<YmodemFileTransmit> makeSender(const QString& path);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SimulatedMachine> m_machine;
    std::shared_ptr<SimulatedYmodemReceiver> m_rx;
};

void TestDeviceYmodemTransmit::initTestCase()
{
    // No family: the adapters stay out of the byte stream, and the USB link
    // kind keeps the heartbeat off.
    fixture::setCurrentMachine(fixture::kModelNone);
    DeviceManager::instance().setBackends({std::make_shared<JxLoopbackBackend>()});
}

void TestDeviceYmodemTransmit::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_machine = std::make_unique<SimulatedMachine>();
    m_machine->setIdentity(QStringLiteral("YM-SIM"), QStringLiteral("sim-ymodem"), LinkUsb);
    m_rx = SimulatedYmodemReceiver::install(*m_machine);
    DeviceManager& manager = DeviceManager::instance();
    manager.connectToDevice(m_machine->record(), false);
    QVERIFY(testsupport::waitUntil([&] { return manager.isDeviceConnected(); }));
}

void TestDeviceYmodemTransmit::cleanup()
{
    DeviceManager& manager = DeviceManager::instance();
    if (manager.isDeviceConnected()) {
        manager.disconnectDevice();
        QVERIFY(testsupport::waitUntil([&] { return !manager.isDeviceConnected(); }));
    }
    m_machine.reset();
    m_rx.reset();
    m_dir.reset();
}

QString TestDeviceYmodemTransmit::writeFile(const QString& name, const QByteArray& data)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return QString();
    return path;
}

std::unique_ptr<YmodemFileTransmit> TestDeviceYmodemTransmit::makeSender(const QString& path)
{
    auto tx = std::make_unique<YmodemFileTransmit>();
    tx->setFileName(path);
    tx->setStepInterval(kStepMs);
    tx->setFinalDelay(kFinalMs);
    return tx;
}

void TestDeviceYmodemTransmit::defaults()
{
    YmodemFileTransmit tx;
    QCOMPARE(tx.stepInterval(), 10);
    QCOMPARE(tx.finalDelay(), 100);
    QCOMPARE(tx.getTimeDivide(), 499u);
    QCOMPARE(tx.getTimeMax(), 5u);
    QCOMPARE(tx.getErrorMax(), 999u);
    QCOMPARE(tx.getTransmitProgress(), 0);
}

void TestDeviceYmodemTransmit::startWithoutMachineStartsNothing()
{
    DeviceManager::instance().disconnectDevice();
    QVERIFY(testsupport::waitUntil([] { return !DeviceManager::instance().isDeviceConnected(); }));
    auto tx = makeSender(writeFile("fw.bin", pattern(500)));
    Watch watch(*tx);
    QVERIFY(!tx->startTransmit());
    QVERIFY(!tx->isRunning());
    QVERIFY(testsupport::letTimersFire(5 * kFinalMs));
    QVERIFY(watch.statuses.isEmpty());
}

void TestDeviceYmodemTransmit::fileArrivesIdentical_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("blockSizes");  // empty: not checked
    QTest::newRow("128") << 128 << QList<int>{128};
    QTest::newRow("129") << 129 << QList<int>{1024};
    QTest::newRow("1152") << 1152 << QList<int>{1024, 128};
    QTest::newRow("300 KB") << 300 * 1024 + 5 << QList<int>{};
}

void TestDeviceYmodemTransmit::fileArrivesIdentical()
{
    QFETCH(int, size);
    QFETCH(QList<int>, blockSizes);
    const QByteArray file = pattern(size);
    auto tx = makeSender(writeFile("firmware.bin", file));
    tx->setStepInterval(1);
    Watch watch(*tx);
    QVERIFY(tx->startTransmit());
    m_rx->start(*m_machine);
    QVERIFY(watch.waitFinal(30000));
    QCOMPARE(watch.statuses.last(), int(Ymodem::StatusDone));
    QVERIFY(testsupport::letTimersFire(3 * kFinalMs));
    QCOMPARE(watch.finals(), 1);
    QVERIFY(m_rx->isFinished());
    QCOMPARE(m_rx->fileName(), QByteArray("firmware.bin"));
    QCOMPARE(m_rx->fileSize(), qint64(size));
    QCOMPARE(m_rx->data(), file);
    if (!blockSizes.isEmpty())
        QCOMPARE(m_rx->dataBlockSizes(), blockSizes);
    QCOMPARE(watch.statuses.first(), int(Ymodem::StatusHeader));
    QCOMPARE(tx->getTransmitStatus(), Ymodem::StatusDone);
    QCOMPARE(watch.progress.size(), m_rx->dataBlockSizes().size());
    QVERIFY(std::is_sorted(watch.progress.begin(), watch.progress.end()));
    QCOMPARE(watch.progress.last(), 100);
    QCOMPARE(tx->getTransmitProgress(), 100);
    // Header, one status 1 per block, one more at the end of the file, done.
    QCOMPARE(watch.statuses.size(), 1 + watch.progress.size() + 1 + 1);
    QCOMPARE(watch.statuses.count(int(Ymodem::StatusData)), watch.progress.size() + 1);
}

void TestDeviceYmodemTransmit::headerBlockBytes()
{
    auto tx = makeSender(writeFile("fw.bin", pattern(1000)));
    Watch watch(*tx);
    QVERIFY(tx->startTransmit());
    m_rx->start(*m_machine);
    QVERIFY(watch.waitFinal());
    QVERIFY(m_rx->isFinished());
    const QByteArray header = m_rx->blocks().first();
    QByteArray expected = QByteArray::fromHex("0100ff") + QByteArray("fw.bin") + '\0' + "1000" + '\0';
    expected = expected.leftJustified(131, '\0') + QByteArray::fromHex("82ab");
    QCOMPARE(header, expected);
    QCOMPARE(m_rx->blocks().last(), QByteArray::fromHex("0100ff") + QByteArray(130, '\0'));
}

void TestDeviceYmodemTransmit::naksAndARepeatedRequest()
{
    const QByteArray file = pattern(5000);
    auto tx = makeSender(writeFile("fw.bin", file));
    Watch watch(*tx);
    m_rx->repeatRequestOnFirstHeader(true);
    m_rx->nakBlock(1, 1);
    m_rx->nakBlock(3, 2);
    QVERIFY(tx->startTransmit());
    m_rx->start(*m_machine);
    QVERIFY(watch.waitFinal());
    QCOMPARE(watch.statuses.last(), int(Ymodem::StatusDone));
    QCOMPARE(m_rx->data(), file);
    QCOMPARE(m_rx->headers(), 2);
    // Five data blocks, three of them refused once more: eight went out, and
    // each refused one came again unchanged.
    QList<QByteArray> third;
    int dataBlocks = 0;
    for (const QByteArray& block : m_rx->blocks()) {
        if (block.size() == 1029) {
            ++dataBlocks;
            if (quint8(block.at(1)) == 3)
                third << block;
        }
    }
    QCOMPARE(dataBlocks, 8);
    QCOMPARE(third.size(), 3);
    QCOMPARE(third.at(0), third.at(2));
}

void TestDeviceYmodemTransmit::receiverCancels_data()
{
    QTest::addColumn<char>("code");
    QTest::newRow("CAN") << char(0x18);
    QTest::newRow("A") << 'A';
    QTest::newRow("a") << 'a';
}

void TestDeviceYmodemTransmit::receiverCancels()
{
    QFETCH(char, code);
    auto tx = makeSender(writeFile("fw.bin", pattern(8000)));
    Watch watch(*tx);
    m_rx->cancelAtBlock(2, code);
    QVERIFY(tx->startTransmit());
    m_rx->start(*m_machine);
    QVERIFY(watch.waitFinal());
    QCOMPARE(watch.statuses.last(), int(Ymodem::StatusAborted));
    QVERIFY(testsupport::letTimersFire(3 * kFinalMs));
    QCOMPARE(watch.finals(), 1);
    // Nothing went back: no cancel, no further block.
    QCOMPARE(m_rx->cancelBytes(), 0);
    QVERIFY(m_rx->rawBytes().endsWith(m_rx->blocks().last()));
    QCOMPARE(quint8(m_rx->blocks().last().at(1)), quint8(2));
}

void TestDeviceYmodemTransmit::noReceiverTimesOut()
{
    auto tx = makeSender(writeFile("fw.bin", pattern(300)));
    tx->setTimeDivide(9);
    tx->setTimeMax(2);
    Watch watch(*tx);
    QVERIFY(tx->startTransmit());  // the receiver never asks
    QVERIFY(watch.waitFinal());
    QCOMPARE(watch.statuses, QList<int>{int(Ymodem::StatusTimedOut)});
    QCOMPARE(m_machine->receivedBytes(), QByteArray(5, char(0x18)));
}

void TestDeviceYmodemTransmit::receiverFallsSilent()
{
    auto tx = makeSender(writeFile("fw.bin", pattern(6000)));
    tx->setTimeDivide(9);
    tx->setTimeMax(2);
    Watch watch(*tx);
    m_rx->silentFromBlock(2);
    QVERIFY(tx->startTransmit());
    m_rx->start(*m_machine);
    QVERIFY(watch.waitFinal());
    QCOMPARE(watch.statuses.last(), int(Ymodem::StatusFailed));
    // Block 2 went out again at each repeat (after 10 and 20 idle steps),
    // then five CAN.
    int second = 0;
    for (const QByteArray& block : m_rx->blocks())
        second += block.size() == 1029 && quint8(block.at(1)) == 2;
    QCOMPARE(second, 3);
    QVERIFY(m_rx->rawBytes().endsWith(QByteArray(5, char(0x18))));
}

void TestDeviceYmodemTransmit::ownerStops()
{
    auto tx = makeSender(writeFile("fw.bin", pattern(200000)));
    Watch watch(*tx);
    QVERIFY(tx->startTransmit());
    m_rx->start(*m_machine);
    QVERIFY(testsupport::waitUntil([&] { return m_rx->dataBlockSizes().size() >= 3; }));
    tx->stopTransmit();
    QVERIFY(watch.finals() == 0);  // reported only after the delay
    QVERIFY(watch.waitFinal());
    QCOMPARE(watch.statuses.last(), int(Ymodem::StatusAborted));
    QVERIFY(testsupport::letTimersFire(10 * kStepMs + 3 * kFinalMs));
    QCOMPARE(watch.finals(), 1);
    QVERIFY(m_rx->rawBytes().endsWith(QByteArray(5, char(0x18))));
    QVERIFY(!m_rx->isFinished());
    QVERIFY(!tx->isRunning());
}

void TestDeviceYmodemTransmit::unopenableFile()
{
    auto tx = makeSender(m_dir->filePath("missing.bin"));
    Watch watch(*tx);
    QVERIFY(tx->startTransmit());
    m_rx->start(*m_machine);
    QVERIFY(watch.waitFinal());
    QCOMPARE(watch.statuses, QList<int>{int(Ymodem::StatusFailed)});
    QVERIFY(m_rx->blocks().isEmpty());
    QCOMPARE(m_rx->rawBytes(), QByteArray(5, char(0x18)));
}

void TestDeviceYmodemTransmit::refusedBeforeTheHeader_data()
{
    // Name, zero, "1000", zero: 122 name bytes fill the header exactly.
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("log");
    QTest::newRow("name fills the header") << 122 << 1000 << QString();
    QTest::newRow("name one byte too long") << 123 << 1000 << "file name too long";
    QTest::newRow("name far too long") << 200 << 1000 << "file name too long";
}

void TestDeviceYmodemTransmit::refusedBeforeTheHeader()
{
    QFETCH(int, nameLength);
    QFETCH(int, size);
    QFETCH(QString, log);
    const bool sent = log.isEmpty();
    const QString name = QString(nameLength - 4, QLatin1Char('n')) + QStringLiteral(".bin");
    const QByteArray file = pattern(size);
    const QString path = writeFile(name, file);
    QVERIFY(!path.isEmpty());
    auto tx = makeSender(path);
    Watch watch(*tx);
    if (!sent)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(log));
    QVERIFY(tx->startTransmit());
    m_rx->start(*m_machine);
    QVERIFY(watch.waitFinal());
    if (sent) {
        QCOMPARE(watch.statuses.last(), int(Ymodem::StatusDone));
        QCOMPARE(m_rx->fileName(), name.toLocal8Bit());
        QCOMPARE(m_rx->data(), file);
        QCOMPARE(m_rx->blocks().first().size(), 133);
    } else {
        QCOMPARE(watch.statuses, QList<int>{int(Ymodem::StatusFailed)});
        QVERIFY(m_rx->blocks().isEmpty());
        QCOMPARE(m_rx->rawBytes(), QByteArray(5, char(0x18)));
    }
}

void TestDeviceYmodemTransmit::fileShrinksDuringTransfer()
{
    const QString path = writeFile("fw.bin", pattern(20000));
    auto tx = makeSender(path);
    Watch watch(*tx);
    QVERIFY(tx->startTransmit());
    m_rx->start(*m_machine);
    QVERIFY(testsupport::waitUntil([&] { return m_rx->dataBlockSizes().size() >= 2; }));
    QVERIFY(QFile::resize(path, 4096));
    QVERIFY(watch.waitFinal());
    QCOMPARE(watch.statuses.last(), int(Ymodem::StatusFailed));
    QVERIFY(!m_rx->isFinished());
    QVERIFY(m_rx->rawBytes().endsWith(QByteArray(5, char(0x18))));
    // No block made of padding in place of the missing bytes.
    for (const QByteArray& block : m_rx->blocks()) {
        if (block.size() == 1029)
            QVERIFY(block.mid(3, 1024) != QByteArray(1024, '\0'));
    }
    QCOMPARE(m_rx->data(), pattern(20000).left(m_rx->data().size()));
}

void TestDeviceYmodemTransmit::linkLostMidTransfer()
{
    // Default time-outs: the sender must notice at once, not after 30 s.
    auto tx = makeSender(writeFile("fw.bin", pattern(20000)));
    tx->setStepInterval(10);
    Watch watch(*tx);
    m_rx->unplugAtBlock(3);
    QVERIFY(tx->startTransmit());
    m_rx->start(*m_machine);
    QVERIFY(watch.waitFinal(5000));
    QCOMPARE(watch.statuses.last(), int(Ymodem::StatusFailed));
    QVERIFY(!tx->isRunning());
    QVERIFY(!m_rx->isFinished());
}

void TestDeviceYmodemTransmit::receiverDropsTheLinkWhenDone_data()
{
    // The receiver closes the link right behind its final ACK (or its
    // cancel), in the same moment, as a machine that resets at once does.
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("cancelAt");  // data block answered with CAN; 0: none
    QTest::addColumn<int>("status");
    for (int size : {1, 128, 129, 1024, 1025, 1152, 5000, 65536, 300 * 1024 + 5})
        QTest::addRow("%d bytes", size) << size << 0 << int(Ymodem::StatusDone);
    QTest::newRow("cancel") << 8000 << 2 << int(Ymodem::StatusAborted);
}

void TestDeviceYmodemTransmit::receiverDropsTheLinkWhenDone()
{
    QFETCH(int, size);
    QFETCH(int, cancelAt);
    QFETCH(int, status);
    const QByteArray file = pattern(size);
    auto tx = makeSender(writeFile("fw.bin", file));
    tx->setStepInterval(1);
    Watch watch(*tx);
    m_rx->unplugWhenDone(true);
    if (cancelAt > 0)
        m_rx->cancelAtBlock(cancelAt);
    QVERIFY(tx->startTransmit());
    m_rx->start(*m_machine);
    QVERIFY(watch.waitFinal(30000));
    QVERIFY(testsupport::waitUntil([] { return !DeviceManager::instance().isDeviceConnected(); }));
    QCOMPARE(watch.statuses.last(), status);
    QCOMPARE(watch.finals(), 1);
    QVERIFY(!tx->isRunning());
    if (status == int(Ymodem::StatusDone)) {
        QVERIFY(m_rx->isFinished());
        QCOMPARE(m_rx->data(), file);
    }
}

void TestDeviceYmodemTransmit::standardReceiverWritesTheFile_data()
{
    // The receiver's first data block damaged on the wire: rb asks for it
    // again with "C" (it has taken no block yet), later ones with NAK.
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("damaged");  // data block damaged once; 0: none
    QTest::newRow("empty file") << 0 << 0;
    QTest::newRow("1 byte") << 1 << 0;
    QTest::newRow("128") << 128 << 0;
    QTest::newRow("1152") << 1152 << 0;
    QTest::newRow("70 KB") << 70 * 1024 + 3 << 0;
    QTest::newRow("first block damaged") << 5000 << 1;
    QTest::newRow("short first block damaged") << 100 << 1;
    QTest::newRow("third block damaged") << 5000 << 3;
}

void TestDeviceYmodemTransmit::standardReceiverWritesTheFile()
{
    QFETCH(int, size);
    QFETCH(int, damaged);
    const QString rb = QStandardPaths::findExecutable(QStringLiteral("rb"));
    if (rb.isEmpty())
        QFAIL("rb (Debian package lrzsz, see scripts/install-deps.sh) is the standard receiver");
    auto receiver = SimulatedTerminalProgram::install(*m_machine);
    bool damageDone = false;
    receiver->filter = [&](const QByteArray& bytes) {
        const bool block = (bytes.size() == 133 || bytes.size() == 1029) && quint8(bytes.at(1)) != 0;
        if (!block || damageDone || quint8(bytes.at(1)) != damaged)
            return bytes;
        damageDone = true;
        QByteArray copy = bytes;
        copy[40] = char(copy.at(40) ^ 0x20);
        return copy;
    };
    const QByteArray file = pattern(size);
    auto tx = makeSender(writeFile("fw.bin", file));
    tx->setStepInterval(1);
    // The sender's own repeats out of reach: only the receiver's answers
    // move the transfer on.
    tx->setTimeDivide(100000000);
    Watch watch(*tx);
    QTemporaryDir inbox;
    QVERIFY(tx->startTransmit());
    QVERIFY2(receiver->start(*m_machine, rb, {QStringLiteral("--ymodem")}, inbox.path()),
             qPrintable(receiver->errorText()));
    const auto report = [&] {
        return QStringLiteral("rb %1 (exit code %2), sender statuses %3; rb wrote %4; rb said: %5")
            .arg(receiver->isFinished() ? QStringLiteral("ended") : QStringLiteral("still runs"))
            .arg(receiver->exitCode())
            .arg(QString::number(watch.statuses.size()) + QStringLiteral(" last ")
                 + QString::number(watch.statuses.value(watch.statuses.size() - 1, -1)))
            .arg(QString::fromLatin1(receiver->fromProgram().toHex(' ')))
            .arg(QString::fromLocal8Bit(receiver->diagnostics()));
    };
    QVERIFY2(testsupport::waitUntil([&] { return receiver->isFinished() && watch.finals() > 0; }, 60000),
             qPrintable(report()));
    QVERIFY2(receiver->exitCode() == 0, qPrintable(report()));
    QCOMPARE(watch.statuses.last(), int(Ymodem::StatusDone));
    QCOMPARE(damageDone, damaged > 0);
    QFile written(inbox.filePath(QStringLiteral("fw.bin")));
    QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(report()));
    QCOMPARE(written.readAll(), file);
}

DORVIK_TEST_CORE_MAIN(TestDeviceYmodemTransmit)
#include "tst_device_ymodem_transmit.moc"
