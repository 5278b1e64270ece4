// The K7 adapter against the simulated K7 machine over the loopback link:
// commands and replies end to end, whole cut jobs with acknowledgements,
// resends, give-up and refusal, the heartbeat around a job, and the firmware
// hand-off.
#include "TestSupport.h"

#include "JxDeviceManagerBase.h"
#include "JxLoopbackLink.h"
#include "JxConfigManager.h"
#include "SimulatedK7.h"
#include "SimulatedMachine.h"
#include "SimulatedYmodemReceiver.h"
#include "device_adapter_k7.h"
#include "device_manager.h"
#include "tst_device_k8_fixture.h"
#include "ymodemfiletransmit.h"

#include "CNCTool.h"

#include <QTemporaryDir>

#include <memory>

using namespace Jxen;
using testsupport::SimulatedK7;
using testsupport::SimulatedMachine;
using testsupport::SimulatedYmodemReceiver;

namespace {

const QByteArray kKey("0123456789abcdef");

// Sends a job the way the cutting job does: all packages built first, the
// next one on each success, the same one again on a resend request, the
// heartbeat restored once the last one is out.
class JobRunner : public QObject {
public:
    JobRunner(DeviceAdapterK7& adapter, int chunkSize) : m_adapter(adapter), m_chunkSize(chunkSize)
    {
        connect(&adapter, &DeviceAdapterK7::sig_sendCuttingDataSuccess, this, [this](bool ok) {
            if (ok)
                sendNext();
        });
        connect(&adapter, &DeviceAdapterK7::sig_reSendCuttData, this, [this] {
            ++resends;
            m_adapter.sendCuttingData(m_packages.value(m_current));
        });
    }

    void start(const QByteArray& data)
    {
        m_packages.clear();
        m_packages << m_adapter.getFirstPackage(QStringLiteral("Dorvik_CUT_FILE_"), data.size());
        int sequence = 2;
        for (int at = 0; at < data.size(); at += m_chunkSize) {
            const bool last = at + m_chunkSize >= data.size();
            m_packages << m_adapter.getOtherPackage(data.mid(at, m_chunkSize), last ? 0 : sequence);
            sequence = sequence == 255 ? 2 : sequence + 1;
        }
        m_current = 0;
        m_adapter.sendCuttingData(m_packages.first());
    }

    int packageCount() const { return m_packages.size(); }
    bool allSent = false;
    int resends = 0;

private:
    void sendNext()
    {
        if (m_current + 1 >= m_packages.size())
            return;
        ++m_current;
        m_adapter.sendCuttingData(m_packages[m_current]);
        if (m_current + 1 == m_packages.size()) {
            allSent = true;
            m_adapter.setHeartbeatSuspended(false);  // the device manager's restore
        }
    }

    DeviceAdapterK7& m_adapter;
    int m_chunkSize;
    QList<QByteArray> m_packages;
    int m_current = 0;
};

QByteArray jobText(int size)
{
    QByteArray text = "IN;";
    for (int i = 0; text.size() < size; ++i)
        text +=
            "PU" + QByteArray::number(i * 10) + "," + QByteArray::number(i * 7) + ";PD" + QByteArray::number(i) + ",0;";
    text.truncate(size - 4);
    return text + "!PG;";
}

}  // namespace

class TestDeviceK7Machine : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void queriesAndSettingsEndToEnd();
    void repliesCutIntoPiecesOrMerged_data();
    void repliesCutIntoPiecesOrMerged();
    void refusedSetCommand();

    void wholeJobWithHeartbeatSuspended();
    void jobOverUsbUses200ByteChunks();
    void droppedAcknowledgementsAreResent();
    void silentMachineEndsTheJob();
    void refusedAcknowledgementEndsTheJob();
    void acknowledgementResult5CountsAsSuccess();
    void jobEndFaultReachesTheCaller();
    void markScanInFrontOfTheCutData_data();
    void markScanInFrontOfTheCutData();
    void reconnectResumesTheHeartbeat();
    void connectionWithoutTheLinkKeyIsRefused_data();
    void connectionWithoutTheLinkKeyIsRefused();

    void firmwareHandOff_data();
    void firmwareHandOff();

private:
    void connectMachine();

    std::unique_ptr<JxDeviceManagerBase> m_manager;
    std::unique_ptr<SimulatedMachine> m_machine;
    std::shared_ptr<SimulatedK7> m_k7;
    std::unique_ptr<DeviceAdapterK7> m_adapter;
};

void TestDeviceK7Machine::init()
{
    m_manager = std::make_unique<JxDeviceManagerBase>();
    m_manager->setBackends({std::make_shared<JxLoopbackBackend>()});
    m_machine = std::make_unique<SimulatedMachine>();
    m_k7 = SimulatedK7::install(*m_machine, kKey);
    m_adapter = std::make_unique<DeviceAdapterK7>(m_manager.get(), kKey);
    m_adapter->setResendInterval(60);
}

void TestDeviceK7Machine::cleanup()
{
    m_adapter.reset();
    m_manager.reset();
    m_machine.reset();
    m_k7.reset();
}

// A connection is usable only with the machine's key: without a key the
// first heartbeat says so, with another key than the machine's the
// heartbeats go unanswered and the refusal follows them; with the right key
// nothing is said. Once per connection, again after a reconnect.
void TestDeviceK7Machine::connectionWithoutTheLinkKeyIsRefused_data()
{
    QTest::addColumn<QByteArray>("programKey");
    QTest::addColumn<int>("refusals");
    QTest::addColumn<bool>("missing");
    QTest::newRow("no key") << QByteArray() << 1 << true;
    QTest::newRow("another key") << QByteArray("fedcba9876543210") << 1 << false;
    QTest::newRow("the machine's key") << kKey << 0 << false;
}

void TestDeviceK7Machine::connectionWithoutTheLinkKeyIsRefused()
{
    QFETCH(QByteArray, programKey);
    QFETCH(int, refusals);
    QFETCH(bool, missing);
    m_adapter = std::make_unique<DeviceAdapterK7>(m_manager.get(), programKey);
    QSignalSpy refused(m_adapter.get(), &DeviceAdapterK7::sig_linkKeyRefused);
    for (int connection = 1; connection <= 2; ++connection) {
        connectMachine();
        if (refusals == 0) {
            // The machine answered something: the link is proven.
            QSignalSpy sn(m_adapter.get(), &DeviceAdapterK7::sig_transportSN);
            QVERIFY(m_adapter->getSNNumber());
            QVERIFY(testsupport::waitForSignal(sn));
        }
        for (int i = 0; i <= DeviceAdapterK7::kUnansweredHeartbeats + 1; ++i)
            m_adapter->getHeartbeatPacket();
        QCOMPARE(refused.count(), refusals * connection);
        if (refusals)
            QCOMPARE(refused.last().at(0).toBool(), missing);
        m_manager->disconnectDevice();
        QVERIFY(testsupport::waitUntil([&] { return !m_manager->isDeviceConnected(); }));
    }
}

void TestDeviceK7Machine::connectMachine()
{
    m_manager->connectToDevice(m_machine->record(), false);
    QVERIFY(testsupport::waitUntil([&] { return m_manager->isDeviceConnected(); }));
}

void TestDeviceK7Machine::queriesAndSettingsEndToEnd()
{
    connectMachine();
    m_k7->setSerialNumber("K7SN20260001");
    m_k7->setFirmwareVersion("v2.1V4");
    QSignalSpy sn(m_adapter.get(), &DeviceAdapterK7::sig_transportSN);
    QSignalSpy version(m_adapter.get(), &DeviceAdapterK7::sig_transportFirmwareVersion);
    QSignalSpy blade(m_adapter.get(), &DeviceAdapterK7::sig_checkCuttingHead);
    QSignalSpy radius(m_adapter.get(), &DeviceAdapterK7::sig_eccentricToolRadius);
    QSignalSpy paper(m_adapter.get(), &DeviceAdapterK7::sig_readyPaperSuccess);
    QSignalSpy ejected(m_adapter.get(), &DeviceAdapterK7::sig_requestPaperEjectionSuccess);
    QSignalSpy cont(m_adapter.get(), &DeviceAdapterK7::sig_continueCutWhenReconnect);

    QVERIFY(m_adapter->getSNNumber());
    QVERIFY(testsupport::waitForSignal(sn));
    QCOMPARE(sn.first().at(0).toString(), QString("K7SN20260001"));
    QCOMPARE(m_adapter->requestState(), 1);

    QVERIFY(m_adapter->getFirmwareVersion());
    QVERIFY(testsupport::waitForSignal(version));
    QCOMPARE(version.first().at(0).toString(), QString("2.14"));

    QVERIFY(m_adapter->setBladeCode("XY"));
    QVERIFY(m_adapter->checkBladeCode());
    QVERIFY(testsupport::waitForSignal(blade));
    QCOMPARE(blade.first().at(0).toString(), QString("XY"));

    QVERIFY(m_adapter->setEccentricToolRadius(515));
    QVERIFY(m_adapter->readEccentricToolRadius());
    QVERIFY(testsupport::waitForSignal(radius));
    QCOMPARE(radius.first().at(0).toInt(), 515);

    QVERIFY(m_adapter->requestReadyFeedPaper(300));
    QVERIFY(testsupport::waitForSignal(paper));
    QCOMPARE(paper.first().at(0).toBool(), true);
    QCOMPARE(m_adapter->requestState(), 1);

    QVERIFY(m_adapter->requestPaperEjection());
    QVERIFY(testsupport::waitForSignal(ejected));

    m_k7->setUnfinishedJob(true);
    QVERIFY(m_adapter->getMachineStatus());
    QVERIFY(testsupport::waitForSignal(cont));
    QCOMPARE(cont.first().at(0).toBool(), true);

    // Every frame the machine saw carried correct check bytes.
    QCOMPARE(m_k7->badFrames(), 0);
    QCOMPARE(m_k7->commandsWithId(0xbb, 0x53).value(0).mid(5, 4), QByteArray::fromHex("00005859"));
}

void TestDeviceK7Machine::repliesCutIntoPiecesOrMerged_data()
{
    QTest::addColumn<int>("splitSize");
    QTest::addColumn<bool>("merge");
    QTest::newRow("3-byte pieces") << 3 << false;
    QTest::newRow("7-byte pieces") << 7 << false;
    QTest::newRow("merged") << 0 << true;
}

void TestDeviceK7Machine::repliesCutIntoPiecesOrMerged()
{
    QFETCH(int, splitSize);
    QFETCH(bool, merge);
    connectMachine();
    m_machine->setSplitSize(splitSize);
    m_machine->setMergeReplies(merge);
    QSignalSpy cleared(m_adapter.get(), &DeviceAdapterK7::sig_requestPaperEjectionSuccess);
    QSignalSpy feed(m_adapter.get(), &DeviceAdapterK7::sig_feedPaperStatus);
    // BB 66 is answered with three frames: BB 66, AA 7C and AA 69.
    QVERIFY(m_adapter->requestPaperEjection());
    QVERIFY(testsupport::waitForSignal(cleared));
    QCOMPARE(feed.count(), 1);
    QCOMPARE(m_adapter->requestState(), 1);
    QVERIFY(m_adapter->receiveBuffer().isEmpty());
}

void TestDeviceK7Machine::refusedSetCommand()
{
    connectMachine();
    m_k7->refuse(0x11);
    QSignalSpy pressure(m_adapter.get(), &DeviceAdapterK7::sig_setCuttingToolPressureSuccess);
    QVERIFY(m_adapter->setCuttingToolPressure(300));
    QVERIFY(testsupport::waitForSignal(pressure));
    QCOMPARE(pressure.first().at(0).toBool(), false);
    QCOMPARE(m_k7->commandsWithId(0xbb, 0x11).value(0).mid(5, 2), QByteArray::fromHex("2c01"));
}

void TestDeviceK7Machine::wholeJobWithHeartbeatSuspended()
{
    connectMachine();
    QCOMPARE(m_manager->getConnectType(), 4);
    // The device manager's heartbeat, ticking fast.
    QTimer heartbeat;
    connect(&heartbeat, &QTimer::timeout, m_adapter.get(), [&] { m_adapter->getHeartbeatPacket(); });
    heartbeat.start(5);
    QVERIFY(testsupport::waitUntil([&] { return m_k7->heartbeats() >= 2; }));

    QSignalSpy status(m_adapter.get(), &DeviceAdapterK7::sig_cuttingStatus);
    QSignalSpy progress(m_adapter.get(), &DeviceAdapterK7::sig_updateCutCurrRate);
    const QByteArray data = jobText(500);
    JobRunner job(*m_adapter, 41);
    job.start(data);
    QCOMPARE(job.packageCount(), 1 + 13);
    QVERIFY(testsupport::waitForSignal(status, 1, 10000));
    QCOMPARE(status.first(), (QList<QVariant>{1, 0}));
    QCOMPARE(progress.count(), 1);
    QCOMPARE(job.resends, 0);
    QCOMPARE(m_k7->jobName(), QString("Dorvik_CUT_FILE_"));
    QCOMPARE(m_k7->jobData(), data);
    QCOMPARE(m_k7->packageSequence(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0}));

    // No heartbeat between the first package and the last one.
    const QList<QByteArray> plain = m_k7->plainCommands();
    int first = -1;
    int last = -1;
    for (int i = 0; i < plain.size(); ++i) {
        if (quint8(plain[i].at(0)) == 0xcc) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    QCOMPARE(last - first + 1, 14);
    // It runs again after the job.
    const int before = m_k7->heartbeats();
    QVERIFY(testsupport::waitUntil([&] { return m_k7->heartbeats() > before; }));
    QVERIFY(!m_adapter->isHeartbeatSuspended());
    QCOMPARE(m_k7->badFrames(), 0);
}

void TestDeviceK7Machine::jobOverUsbUses200ByteChunks()
{
    m_machine->setIdentity("K7-USB", "sim-usb", LinkUsb);
    connectMachine();
    QCOMPARE(m_manager->getConnectType(), 2);
    QSignalSpy status(m_adapter.get(), &DeviceAdapterK7::sig_cuttingStatus);
    const QByteArray data = jobText(450);
    JobRunner job(*m_adapter, m_manager->getConnectType() == 4 ? 41 : 200);
    job.start(data);
    QVERIFY(testsupport::waitForSignal(status, 1, 10000));
    QCOMPARE(status.first(), (QList<QVariant>{1, 0}));
    QCOMPARE(m_k7->packageSequence(), (QList<int>{1, 2, 3, 0}));
    QCOMPARE(m_k7->jobData(), data);
}

void TestDeviceK7Machine::droppedAcknowledgementsAreResent()
{
    connectMachine();
    QSignalSpy status(m_adapter.get(), &DeviceAdapterK7::sig_cuttingStatus);
    const QByteArray data = jobText(100);
    JobRunner job(*m_adapter, 41);
    // The first package goes astray twice; the third copy gets through.
    m_machine->ignoreNext(2);
    job.start(data);
    QVERIFY(testsupport::waitForSignal(status, 1, 10000));
    QCOMPARE(status.first(), (QList<QVariant>{1, 0}));
    QCOMPARE(job.resends, 2);
    QCOMPARE(m_k7->jobData(), data);
    QCOMPARE(m_adapter->resendCount(), 0);
}

void TestDeviceK7Machine::silentMachineEndsTheJob()
{
    connectMachine();
    m_machine->setSilent(true);
    QSignalSpy status(m_adapter.get(), &DeviceAdapterK7::sig_cuttingStatus);
    QSignalSpy resend(m_adapter.get(), &DeviceAdapterK7::sig_reSendCuttData);
    JobRunner job(*m_adapter, 41);
    job.start(jobText(100));
    QVERIFY(testsupport::waitForSignal(status, 1, 10000));
    QCOMPARE(status.first(), (QList<QVariant>{4, 0}));
    QCOMPARE(resend.count(), 3);
    QVERIFY(testsupport::waitUntil([&] { return m_machine->receivedCommands().size() >= 4; }));
    QCOMPARE(m_machine->receivedCommands().size(), 4);
    QVERIFY(!m_adapter->isResendTimerActive());
}

void TestDeviceK7Machine::refusedAcknowledgementEndsTheJob()
{
    connectMachine();
    m_k7->setAckResult(1);
    QSignalSpy status(m_adapter.get(), &DeviceAdapterK7::sig_cuttingStatus);
    QSignalSpy resend(m_adapter.get(), &DeviceAdapterK7::sig_reSendCuttData);
    JobRunner job(*m_adapter, 41);
    job.start(jobText(100));
    QVERIFY(testsupport::waitForSignal(status, 1, 10000));
    QCOMPARE(status.first(), (QList<QVariant>{4, 0}));
    QVERIFY(testsupport::letTimersFire(200));
    QCOMPARE(resend.count(), 0);
    QCOMPARE(m_k7->packageSequence(), QList<int>{1});
}

void TestDeviceK7Machine::acknowledgementResult5CountsAsSuccess()
{
    connectMachine();
    m_k7->setAckResult(5);
    QSignalSpy status(m_adapter.get(), &DeviceAdapterK7::sig_cuttingStatus);
    const QByteArray data = jobText(120);
    JobRunner job(*m_adapter, 41);
    job.start(data);
    QVERIFY(testsupport::waitForSignal(status, 1, 10000));
    QCOMPARE(status.first(), (QList<QVariant>{1, 0}));
    QCOMPARE(m_k7->jobData(), data);
}

void TestDeviceK7Machine::jobEndFaultReachesTheCaller()
{
    connectMachine();
    m_k7->setJobEndResult(4, 2);
    QSignalSpy status(m_adapter.get(), &DeviceAdapterK7::sig_cuttingStatus);
    JobRunner job(*m_adapter, 41);
    job.start(jobText(60));
    QVERIFY(testsupport::waitForSignal(status, 1, 10000));
    QCOMPARE(status.first(), (QList<QVariant>{4, 2}));
    QVERIFY(!m_adapter->isHeartbeatSuspended());
}

void TestDeviceK7Machine::markScanInFrontOfTheCutData_data()
{
    QTest::addColumn<bool>("marksFound");
    QTest::addColumn<int>("status");
    QTest::newRow("marks found: the job runs") << true << 1;
    QTest::newRow("marks missing: scan failed") << false << 2;
}

// A print-then-cut job: the scan command of the tool-path library goes
// straight in front of the first PLT text, and the machine reads the mark
// rectangle from it before cutting.
void TestDeviceK7Machine::markScanInFrontOfTheCutData()
{
    QFETCH(bool, marksFound);
    QFETCH(int, status);
    connectMachine();
    m_k7->setMarksFound(marksFound);

    std::string path = "M0,0;L4000,0;L4000,4000;L0,4000;L0,0";
    const std::string plt =
        CNCTool::getPLTString(path, CNCDeviceK7, CNCToolFineBlade, 0, 1, true, 0.0f, 0.0f, {}, {}, true);
    QVERIFY(!plt.empty());
    const QByteArray cut = "IN;" + QByteArray::fromStdString(plt) + "!PG;";
    const QByteArray data = QByteArray::fromStdString(CNCTool::getScanPLTString(400, 800, 8000, 12000)) + cut;

    QSignalSpy statusSpy(m_adapter.get(), &DeviceAdapterK7::sig_cuttingStatus);
    JobRunner job(*m_adapter, 41);
    job.start(data);
    QVERIFY(testsupport::waitForSignal(statusSpy, 1, 10000));
    QCOMPARE(statusSpy.first().at(0).toInt(), status);
    QCOMPARE(m_k7->scanRequest(), QRect(400, 800, 8000, 12000));
    QCOMPARE(m_k7->plotData(), cut);
}

void TestDeviceK7Machine::reconnectResumesTheHeartbeat()
{
    connectMachine();
    m_adapter->getFirstPackage(QStringLiteral("Dorvik_CUT_FILE_"), 10);
    QVERIFY(m_adapter->isHeartbeatSuspended());
    m_machine->closeLink();
    QVERIFY(testsupport::waitUntil([&] { return !m_manager->isDeviceConnected(); }));
    QVERIFY(!m_adapter->isHeartbeatSuspended());
    m_adapter->getFirstPackage(QStringLiteral("Dorvik_CUT_FILE_"), 10);
    connectMachine();
    QVERIFY(!m_adapter->isHeartbeatSuspended());
    QVERIFY(m_adapter->getHeartbeatPacket());
    QVERIFY(testsupport::waitUntil([&] { return m_k7->heartbeats() == 1; }));
}

void TestDeviceK7Machine::firmwareHandOff_data()
{
    // A cutter may reset (and drop the link) right after acknowledging the
    // end of its firmware: it is upgraded all the same.
    QTest::addColumn<bool>("resets");
    QTest::newRow("stays connected") << false;
    QTest::newRow("resets right after the last ACK") << true;
}

void TestDeviceK7Machine::firmwareHandOff()
{
    QFETCH(bool, resets);
    // The Ymodem sender talks to the process-wide device manager, so this
    // hand-off runs there, with the manager's own K7 adapter.
    JxConfigManager::instance()->setValue(DeviceAdapterK7::linkKeySettingName(), QString::fromLatin1(kKey));
    fixture::setCurrentMachine(fixture::kModelK7);
    DeviceManager& manager = DeviceManager::instance();
    manager.initDeviceAdapter();  // adapters with the key set above
    manager.setBackends({std::make_shared<JxLoopbackBackend>()});
    auto receiver = std::make_shared<SimulatedYmodemReceiver>();
    receiver->setRequestInterval(100);
    receiver->unplugWhenDone(resets);
    m_k7->setFirmwareReceiver(receiver);
    manager.connectToDevice(m_machine->record(), false);
    QVERIFY(testsupport::waitUntil([&] { return manager.isDeviceConnected(); }));

    QTemporaryDir dir;
    const QString path = dir.filePath("k7.bin");
    QByteArray firmware;
    for (int i = 0; i < 5000; ++i)
        firmware.append(char((i * 31) & 0xff));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(firmware);
    }
    QSignalSpy progress(&manager, &DeviceManager::sig_updateFirmwareProgress);
    QSignalSpy finished(&manager, &DeviceManager::sig_updateFirmwareFinished);

    QVERIFY(manager.startUpgradeFirmwareRequest(path));
    QVERIFY(testsupport::waitForSignal(finished, 1, 20000));
    QVERIFY(receiver->isFinished());
    QCOMPARE(receiver->fileName(), QByteArray("k7.bin"));
    QCOMPARE(receiver->data(), firmware);
    QCOMPARE(progress.last().at(0).toInt(), 100);
    QCOMPARE(progress.size(), 5);  // one per 1024-byte block
    QVERIFY(!manager.k7Adapter()->isHeartbeatSuspended());
    QVERIFY(testsupport::waitUntil([&] { return manager.k7Adapter()->firmwareTransmit() == nullptr; }));
    QCOMPARE(finished.count(), 1);

    manager.disconnectDevice();
    QVERIFY(testsupport::waitUntil([&] { return !manager.isDeviceConnected(); }));
    fixture::setCurrentMachine(fixture::kModelNone, false);
}

DORVIK_TEST_CORE_MAIN(TestDeviceK7Machine)
#include "tst_device_k7_machine.moc"
