// The K8 language-pack transfer end to end: the K8 adapter's worker thread
// against the simulated K8 machine's language-pack receiver over the loopback
// link. Packet bytes, the machine's verdicts, stop, disconnection, an
// unreadable pack, a second transfer over a running one, and the
// acknowledgement routing once a transfer is over.
#include "TestSupport.h"

#include "JxLoopbackLink.h"
#include "ProgramEndWorkers.h"
#include "SimulatedLangPack.h"
#include "SimulatedMachine.h"
#include "SimulatedTextCutter.h"
#include "device_manager.h"
#include "langupgradeworker.h"
#include "tst_device_k8_fixture.h"

#include <QMutex>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

#include <memory>

using namespace Jxen;
using testsupport::SimulatedLangPack;
using testsupport::SimulatedMachine;
using testsupport::SimulatedTextCutter;

namespace {

// The device manager, recording each write's flag and the thread it came on.
class RecordingManager : public DeviceManager {
public:
    QList<bool> flags;
    QList<QByteArray> writes;
    bool allOnOwnThread = true;

    bool sendData(const QByteArray& bytes, bool flag) override
    {
        if (QThread::currentThread() != thread())
            allOnOwnThread = false;
        writes << bytes;
        flags << flag;
        return DeviceManager::sendData(bytes, flag);
    }
};

QByteArray pattern(int size)
{
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = char((i * 37 + i / 1000) & 0xff);
    return out;
}

QByteArray chunkPacket(const QByteArray& data)
{
    return QByteArray("TOVA") + QByteArray::fromHex("00400000") + data;
}

}  // namespace

class TestDeviceLangPack : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void byteOrderHelpers();
    void refusedPath_data();
    void refusedPath();
    void packetsOfAPack_data();
    void packetsOfAPack();
    void firstChunkAfterThePause_data();
    void firstChunkAfterThePause();
    void verdicts_data();
    void verdicts();
    void stopDuringTransfer();
    void stopWithASilentMachine();
    void disconnectDuringTransfer();
    void unopenablePack();
    void secondTransferStopsTheFirst();
    void noTransferOnceTheEndHasBegun();
    void theProgramsEndLetsARunningTransferGo();

private:
    QString writePack(const QString& name, const QByteArray& data);
    // The transfer is over on every side: every transfer's worker and thread
    // gone, flag clear. A thread deletes itself through the GUI thread's
    // queue behind everything its worker sent there, so by then every packet
    // and answer of the transfer has been handled.
    bool waitTransferOver();
    // A "0100;" from the machine is a cut-data acknowledgement again.
    void acknowledgementIsForCutDataAgain();

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RecordingManager> m_manager;
    std::unique_ptr<SimulatedMachine> m_machine;
    std::shared_ptr<SimulatedTextCutter> m_k8;
    std::shared_ptr<SimulatedLangPack> m_pack;
};

void TestDeviceLangPack::initTestCase()
{
    fixture::setCurrentMachine(fixture::kModelK8);
}

void TestDeviceLangPack::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_manager = std::make_unique<RecordingManager>();
    m_manager->setBackends({std::make_shared<JxLoopbackBackend>()});
    m_machine = std::make_unique<SimulatedMachine>();
    m_k8 = SimulatedTextCutter::install(*m_machine, SimulatedTextCutter::K8);
    m_pack = SimulatedLangPack::install(*m_machine);
    m_manager->connectToDevice(m_machine->record(), false);
    QVERIFY(testsupport::waitUntil([&] { return m_manager->isDeviceConnected(); }));
}

void TestDeviceLangPack::cleanup()
{
    Jxen::setProgramEnded(false);
    // No worker may outlive its test.
    QVERIFY(waitTransferOver());
    m_manager.reset();
    m_machine.reset();
    m_k8.reset();
    m_pack.reset();
    m_dir.reset();
}

QString TestDeviceLangPack::writePack(const QString& name, const QByteArray& data)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return QString();
    return path;
}

bool TestDeviceLangPack::waitTransferOver()
{
    DeviceAdapterK8* k8 = m_manager->k8Adapter();
    return testsupport::waitUntil([k8] {
        return !k8->langWorker() && !k8->langThread() && k8->langThreads().isEmpty() && !k8->isLangTransferActive();
    });
}

void TestDeviceLangPack::acknowledgementIsForCutDataAgain()
{
    QSignalSpy cutAck(m_manager.get(), &DeviceManager::sig_sendCuttingDataSuccess);
    QSignalSpy chunkRequest(m_manager->k8Adapter(), &DeviceAdapterK8::sig_requestNextChunk);
    m_machine->send("0100;");
    QVERIFY(testsupport::waitForSignal(cutAck));
    QCOMPARE(cutAck.first().at(0).toBool(), true);
    QCOMPARE(chunkRequest.count(), 0);
}

void TestDeviceLangPack::byteOrderHelpers()
{
    LangUpgradeWorker worker(QStringLiteral("unused.bin"));
    QCOMPARE(worker.int2Bytes(40000), QByteArray::fromHex("00009c40"));
    QCOMPARE(worker.reverseBytes(worker.int2Bytes(40000)), QByteArray::fromHex("409c0000"));
    QCOMPARE(worker.int2Bytes(-1), QByteArray::fromHex("ffffffff"));
    QCOMPARE(worker.reverseBytes(QByteArray()), QByteArray());
    QCOMPARE(worker.getBeginUpdate(), QByteArray::fromHex("1f1414"));
    QCOMPARE(worker.getPrefix(), QByteArray::fromHex("544f564100400000"));
}

void TestDeviceLangPack::refusedPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("other suffix") << QStringLiteral("pack.txt");
    QTest::newRow(".bin inside the name") << QStringLiteral("pack.bin.txt");
    QTest::newRow("capital suffix") << QStringLiteral("pack.BIN");
    QTest::newRow("empty") << QString();
}

void TestDeviceLangPack::refusedPath()
{
    QFETCH(QString, name);
    const QString path = name.isEmpty() ? QString() : writePack(name, pattern(100));
    QTest::ignoreMessage(QtWarningMsg, "the lang format is incorrect");
    m_manager->upgradeLang(path);
    DeviceAdapterK8* k8 = m_manager->k8Adapter();
    // No worker and no thread: nothing is left that could send.
    QVERIFY(!k8->isLangTransferActive());
    QVERIFY(!k8->langWorker());
    QVERIFY(!k8->langThread());
    QVERIFY(k8->langThreads().isEmpty());
    QVERIFY(m_manager->writes.isEmpty());
    acknowledgementIsForCutDataAgain();
}

void TestDeviceLangPack::packetsOfAPack_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("begin");
    QTest::addColumn<QList<int>>("chunkSizes");
    QTest::newRow("40000 bytes") << 40000 << QByteArray::fromHex("1f1414409c0000") << QList<int>{16384, 16384, 7232};
    QTest::newRow("empty") << 0 << QByteArray::fromHex("1f141400000000") << QList<int>{};
    QTest::newRow("one chunk exactly") << 16384 << QByteArray::fromHex("1f141400400000") << QList<int>{16384};
    QTest::newRow("one byte over") << 16385 << QByteArray::fromHex("1f141401400000") << QList<int>{16384, 1};
}

void TestDeviceLangPack::packetsOfAPack()
{
    QFETCH(int, size);
    QFETCH(QByteArray, begin);
    QFETCH(QList<int>, chunkSizes);
    const QByteArray pack = pattern(size);
    QSignalSpy verdict(m_manager.get(), &DeviceManager::sig_upgradeLangStatu);
    m_manager->upgradeLang(writePack("lang_de.bin", pack));
    QVERIFY(m_manager->k8Adapter()->isLangTransferActive());
    QVERIFY(testsupport::waitForSignal(verdict));
    QCOMPARE(verdict.first().at(0).toBool(), true);
    QVERIFY(waitTransferOver());

    QList<QByteArray> expected{begin};
    QList<bool> flags{false};
    int at = 0;
    for (int chunk : chunkSizes) {
        expected << chunkPacket(pack.mid(at, chunk));
        flags << true;
        at += chunk;
    }
    QCOMPARE(m_pack->packets(), expected);
    QCOMPARE(m_manager->writes, expected);
    QCOMPARE(m_manager->flags, flags);
    QVERIFY(m_manager->allOnOwnThread);
    QCOMPARE(m_pack->data(), pack);
    QCOMPARE(verdict.count(), 1);
    acknowledgementIsForCutDataAgain();
}

void TestDeviceLangPack::firstChunkAfterThePause_data()
{
    QTest::addColumn<bool>("stopInThePause");
    QTest::newRow("the pause passes") << false;
    QTest::newRow("a stop in the pause") << true;
}

// The machine does not acknowledge the begin packet: the first chunk follows
// it once a pause has passed on the worker's thread, and a stop in the pause
// leaves the chunk unsent.
void TestDeviceLangPack::firstChunkAfterThePause()
{
    QFETCH(bool, stopInThePause);
    DeviceAdapterK8* k8 = m_manager->k8Adapter();
    QMutex mutex;
    QList<int> delays;
    std::function<void()> pause;
    k8->setLangDelayScheduler([&](int ms, std::function<void()> step) {
        QMutexLocker lock(&mutex);
        delays << ms;
        pause = std::move(step);
    });
    const auto paused = [&] {
        QMutexLocker lock(&mutex);
        return bool(pause);
    };
    QSignalSpy verdict(m_manager.get(), &DeviceManager::sig_upgradeLangStatu);
    const QByteArray pack = pattern(20000);
    m_manager->upgradeLang(writePack("pack.bin", pack));
    QVERIFY(testsupport::waitUntil(paused));
    // Once the worker's start has returned and what it queued here is
    // handled, only the begin packet went out.
    testsupport::ThreadHold afterTheStart(k8->langThread());
    QVERIFY(afterTheStart.held());
    afterTheStart.release();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_manager->writes, QList<QByteArray>{QByteArray::fromHex("1f1414204e0000")});
    QCOMPARE(delays, QList<int>{LangUpgradeWorker::kFirstChunkDelayMs});

    LangUpgradeWorker* worker = k8->langWorker();
    QVERIFY(worker);
    if (stopInThePause)
        emit m_manager->sig_closeLangUpdate();
    QMetaObject::invokeMethod(
        worker, [&] { pause(); }, Qt::QueuedConnection);
    if (stopInThePause) {
        QVERIFY(waitTransferOver());
        QCOMPARE(m_manager->writes.size(), 1);
        QVERIFY(m_pack->chunks().isEmpty());
        QCOMPARE(verdict.count(), 0);
        m_pack->reset();
    } else {
        QVERIFY(testsupport::waitForSignal(verdict));
        QCOMPARE(verdict.first().at(0).toBool(), true);
        QVERIFY(waitTransferOver());
        QCOMPARE(m_pack->chunks(), (QList<QByteArray>{chunkPacket(pack.left(16384)), chunkPacket(pack.mid(16384))}));
    }
    QCOMPARE(delays.size(), 1);
    acknowledgementIsForCutDataAgain();
}

void TestDeviceLangPack::verdicts_data()
{
    QTest::addColumn<int>("verdict");
    QTest::addColumn<bool>("ok");
    QTest::newRow("UPGRADE:OK;") << int(SimulatedLangPack::Ok) << true;
    QTest::newRow("UPGRADE:OK") << int(SimulatedLangPack::OkWithoutEnd) << true;
    QTest::newRow("UPGRADE:FAIL;") << int(SimulatedLangPack::Fail) << false;
    QTest::newRow("0180;") << int(SimulatedLangPack::Error0180) << false;
}

void TestDeviceLangPack::verdicts()
{
    QFETCH(int, verdict);
    QFETCH(bool, ok);
    m_pack->setVerdict(SimulatedLangPack::Verdict(verdict));
    QSignalSpy status(m_manager.get(), &DeviceManager::sig_upgradeLangStatu);
    m_manager->upgradeLang(writePack("pack.bin", pattern(20000)));
    QVERIFY(testsupport::waitForSignal(status));
    QCOMPARE(status.first().at(0).toBool(), ok);
    QVERIFY(waitTransferOver());
    QCOMPARE(status.count(), 1);
    acknowledgementIsForCutDataAgain();
}

void TestDeviceLangPack::stopDuringTransfer()
{
    m_pack->silentFromChunk(2);  // chunk 2 stays unacknowledged for now
    QSignalSpy status(m_manager.get(), &DeviceManager::sig_upgradeLangStatu);
    m_manager->upgradeLang(writePack("pack.bin", pattern(60000)));
    QVERIFY(testsupport::waitUntil([&] { return m_pack->chunks().size() == 2; }));
    DeviceAdapterK8* k8 = m_manager->k8Adapter();
    QSignalSpy ended(k8->langWorker(), &LangUpgradeWorker::finished);
    emit m_manager->sig_closeLangUpdate();
    // The worker has taken the stop once a step queued behind it runs: it
    // waits for the acknowledgement of the chunk in flight.
    testsupport::ThreadHold afterTheStop(k8->langThread());
    QVERIFY(afterTheStop.held());
    QCOMPARE(ended.count(), 0);
    afterTheStop.release();
    QVERIFY(k8->langWorker());
    // The acknowledgement of the chunk in flight ends the worker: no chunk 3.
    m_machine->send("0100;");
    QVERIFY(waitTransferOver());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_manager->writes.size(), 3);  // the begin packet and two chunks
    QCOMPARE(m_pack->chunks().size(), 2);
    QCOMPARE(status.count(), 0);
    m_pack->reset();
    acknowledgementIsForCutDataAgain();
}

void TestDeviceLangPack::stopWithASilentMachine()
{
    QCOMPARE(m_manager->k8Adapter()->langStopGrace(), DeviceAdapterK8::kDefaultLangStopGraceMs);
    m_manager->k8Adapter()->setLangStopGrace(150);
    m_pack->silentFromChunk(2);  // the chunk in flight is never acknowledged
    QSignalSpy status(m_manager.get(), &DeviceManager::sig_upgradeLangStatu);
    m_manager->upgradeLang(writePack("pack.bin", pattern(60000)));
    QVERIFY(testsupport::waitUntil([&] { return m_pack->chunks().size() == 2; }));
    QTest::ignoreMessage(QtWarningMsg, "language pack: no acknowledgement after the stop; transfer ended");
    emit m_manager->sig_closeLangUpdate();
    // No acknowledgement comes: the transfer still ends, without a verdict.
    QVERIFY(waitTransferOver());
    QCOMPARE(m_pack->chunks().size(), 2);
    QCOMPARE(status.count(), 0);
    m_pack->reset();
    // The next cut job's acknowledgement is not taken for a chunk request.
    acknowledgementIsForCutDataAgain();
}

void TestDeviceLangPack::disconnectDuringTransfer()
{
    m_pack->unplugAtChunk(2);
    QSignalSpy status(m_manager.get(), &DeviceManager::sig_upgradeLangStatu);
    m_manager->upgradeLang(writePack("pack.bin", pattern(60000)));
    QVERIFY(testsupport::waitForSignal(status));
    QCOMPARE(status.first().at(0).toBool(), false);
    // The worker ends at once, without any acknowledgement.
    QVERIFY(waitTransferOver());
    QCOMPARE(status.count(), 1);
    QCOMPARE(m_pack->chunks().size(), 2);

    m_machine->plugIn();
    m_manager->connectToDevice(m_machine->record(), false);
    QVERIFY(testsupport::waitUntil([&] { return m_manager->isDeviceConnected(); }));
    m_pack->reset();
    acknowledgementIsForCutDataAgain();
}

void TestDeviceLangPack::unopenablePack()
{
    QSignalSpy status(m_manager.get(), &DeviceManager::sig_upgradeLangStatu);
    m_manager->upgradeLang(m_dir->filePath("missing/pack.bin"));
    QVERIFY(testsupport::waitForSignal(status));
    QCOMPARE(status.first().at(0).toBool(), false);
    QVERIFY(waitTransferOver());
    QVERIFY(m_manager->writes.isEmpty());
    QCOMPARE(status.count(), 1);
    acknowledgementIsForCutDataAgain();
}

void TestDeviceLangPack::secondTransferStopsTheFirst()
{
    m_pack->silentFromChunk(1);  // nothing acknowledged until the test says so
    const QByteArray first = pattern(40000);
    const QByteArray second = pattern(20000).right(20000 - 7) + "second!";
    m_manager->upgradeLang(writePack("first.bin", first));
    QVERIFY(testsupport::waitUntil([&] { return m_pack->chunks().size() == 1; }));
    m_manager->upgradeLang(writePack("second.bin", second));
    QVERIFY(testsupport::waitUntil([&] { return m_pack->chunks().size() == 2; }));
    QCOMPARE(m_pack->beginPackets(), 2);
    QCOMPARE(m_pack->chunks().at(1), chunkPacket(second.left(16384)));

    // One acknowledgement: the first worker ends, the second sends its next
    // chunk; then the second goes on alone.
    m_pack->silentFromChunk(-1);
    m_machine->send("0100;");
    QVERIFY(testsupport::waitUntil([&] { return m_pack->chunks().size() == 3; }));
    QCOMPARE(m_pack->chunks().at(2), chunkPacket(second.mid(16384)));
    // The machine acknowledges the last chunk itself: the second worker ends.
    QVERIFY(waitTransferOver());
    QCOMPARE(m_pack->data(), second);
    QCOMPARE(m_manager->writes.size(), 5);  // two begin packets and three chunks
    QCOMPARE(m_pack->chunks().size(), 3);
}

// Once the program's end has begun a transfer asked for starts no thread and
// sends nothing: it ends as a failed one, told by its verdict.
void TestDeviceLangPack::noTransferOnceTheEndHasBegun()
{
    QSignalSpy status(m_manager.get(), &DeviceManager::sig_upgradeLangStatu);
    const QString path = writePack("pack.bin", pattern(20000));
    Jxen::setProgramEnded();
    QTest::ignoreMessage(QtWarningMsg, "language pack transfer not started: the program is ending");
    m_manager->upgradeLang(path);
    QVERIFY(!m_manager->k8Adapter()->langThread());
    QVERIFY(m_manager->k8Adapter()->langThreads().isEmpty());
    QVERIFY(testsupport::waitForSignal(status));
    QCOMPARE(status.first().at(0).toBool(), false);
    QVERIFY(!m_manager->k8Adapter()->isLangTransferActive());
    QVERIFY(m_manager->writes.isEmpty());
    QCOMPARE(m_pack->beginPackets(), 0);
}

// A transfer waiting for the machine when the program ends: the end lets its
// thread go and waits for it within its bound; no verdict comes, and the
// acknowledgements are the cut data's again.
void TestDeviceLangPack::theProgramsEndLetsARunningTransferGo()
{
    m_pack->silentFromChunk(1);
    QSignalSpy status(m_manager.get(), &DeviceManager::sig_upgradeLangStatu);
    m_manager->upgradeLang(writePack("pack.bin", pattern(60000)));
    QVERIFY(testsupport::waitUntil([&] { return m_pack->chunks().size() == 1; }));
    const QString fault = testsupport::endOfProgramWaitsFor(m_manager->k8Adapter()->langThread());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(waitTransferOver());
    QVERIFY(m_manager->k8Adapter()->langThreads().isEmpty());
    QCOMPARE(status.count(), 0);
    QCOMPARE(m_pack->chunks().size(), 1);
    Jxen::setProgramEnded(false);
    m_pack->reset();
    acknowledgementIsForCutDataAgain();
}

DORVIK_TEST_CORE_MAIN(TestDeviceLangPack)
#include "tst_device_langpack.moc"
