// K8 and K9 machines end to end: the device manager talks to the simulated
// machine's K8 / K9 personality over the loopback link.
#include "TestSupport.h"

#include "JxLoopbackLink.h"
#include "SimulatedMachine.h"
#include "SimulatedTaggedCutter.h"
#include "SimulatedTextCutter.h"
#include "device_manager.h"
#include "tst_device_k8_fixture.h"

#include <memory>

using namespace Jxen;
using testsupport::SimulatedMachine;
using testsupport::SimulatedTextCutter;

namespace {

// Sends packets the way the cutting job does: the next one on each
// acceptance, the same one again on a resend request.
class JobRunner : public QObject {
public:
    JobRunner(DeviceManager& manager, const QList<QByteArray>& packets) : m_manager(manager), m_packets(packets)
    {
        connect(&manager, &DeviceManager::sig_sendCuttingDataSuccess, this, [this](bool ok) {
            if (!ok) {
                failed = true;
                return;
            }
            if (++m_current < m_packets.size())
                m_manager.sendCuttingData(m_packets[m_current]);
            else
                done = true;
        });
        connect(&manager, &DeviceManager::sig_reSendCuttData, this, [this] {
            ++resends;
            m_manager.sendCuttingData(m_packets[m_current]);
        });
    }

    void start() { m_manager.sendCuttingData(m_packets.first()); }

    bool done = false;
    bool failed = false;
    int resends = 0;

private:
    DeviceManager& m_manager;
    QList<QByteArray> m_packets;
    int m_current = 0;
};

}  // namespace

class TestDeviceK8Machine : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void identityChain_data() { families(); }
    void identityChain();
    void matCheckAndJob_data() { families(); }
    void matCheckAndJob();
    void silentMachineEndsTheJob_data() { families(); }
    void silentMachineEndsTheJob();
    void machineErrorEndsTheWaitForAnAnswer_data() { families(); }
    void machineErrorEndsTheWaitForAnAnswer();
    void thirdRejectionFailsTheJob_data() { families(); }
    void thirdRejectionFailsTheJob();
    void matCheckErrorFetchesTheAlarm_data() { families(); }
    void matCheckErrorFetchesTheAlarm();
    void splitAndMergedReplies_data() { families(); }
    void splitAndMergedReplies();
    void jobReportsFromTheMachine_data() { families(); }
    void jobReportsFromTheMachine();
    void taggedPltJob_data() { families(); }
    void taggedPltJob();
    void k8ScanAndMarks();
    void k8DisplaySettingsAndOffsets();

private:
    void families();
    void setUp(SimulatedTextCutter::Family family);

    std::unique_ptr<DeviceManager> m_manager;
    std::unique_ptr<SimulatedMachine> m_machine;
    std::shared_ptr<SimulatedTextCutter> m_cutter;
};

void TestDeviceK8Machine::families()
{
    QTest::addColumn<int>("family");
    QTest::newRow("K8") << int(SimulatedTextCutter::K8);
    QTest::newRow("K9") << int(SimulatedTextCutter::K9);
}

void TestDeviceK8Machine::init()
{
    m_manager = std::make_unique<DeviceManager>();
    m_manager->setBackends({std::make_shared<JxLoopbackBackend>()});
    DeviceAdapterText::Timings t;
    t.serialQueryDelayMs = 30;
    t.macQueryDelayMs = 60;
    t.shortSerialQueryDelayMs = 30;
    t.replyTimeoutMs = 600;
    t.fallbackMs = 60;
    m_manager->k8Adapter()->setTimings(t);
    m_manager->k9Adapter()->setTimings(t);
    m_machine = std::make_unique<SimulatedMachine>();
}

void TestDeviceK8Machine::cleanup()
{
    if (m_manager)
        m_manager->disconnectDevice();
    m_manager.reset();
    m_cutter.reset();
    m_machine.reset();
    fixture::setCurrentMachine(fixture::kModelNone, false);
}

void TestDeviceK8Machine::setUp(SimulatedTextCutter::Family family)
{
    m_cutter = SimulatedTextCutter::install(*m_machine, family);
    // The program makes the connected machine current (its model code picks
    // the family).
    Jxen::_Jx_DEVICE_DATA record = m_machine->record();
    record.isConnected = true;
    Common::Instance()->setCurrentDeviceData(record);
    QSignalSpy state(m_manager.get(), &JxDeviceManagerBase::sig_connectStateChanged);
    m_manager->connectToDevice(m_machine->record(), false);
    QVERIFY(testsupport::waitForSignal(state));
    QVERIFY(state.last().at(1).toBool());
}

void TestDeviceK8Machine::identityChain()
{
    QFETCH(int, family);
    setUp(SimulatedTextCutter::Family(family));
    m_cutter->setSerialNumber("SN-0042");
    m_cutter->setFirmwareReply("FW_V2.4.1B");
    m_cutter->setBlueVersionReply("BLE_V3.1");
    m_cutter->setMacAddress("00AABB11CC22");

    QSignalSpy sn(m_manager.get(), &DeviceManager::sig_transportSN);
    QSignalSpy mac(m_manager.get(), &DeviceManager::sig_transportMacAddr);
    QSignalSpy version(m_manager.get(), &DeviceManager::sig_transportFirmwareVersion);
    QSignalSpy blue(m_manager.get(), &DeviceManager::sig_transportBlueVer);
    QVERIFY(m_manager->getSNNumber(true));
    QVERIFY(testsupport::waitForSignal(mac));
    QCOMPARE(sn.count(), 1);
    QCOMPARE(sn.at(0).at(0).toString(), QStringLiteral("SN-0042"));
    QCOMPARE(mac.at(0).at(0).toString(), QStringLiteral("00:AA:BB:11:CC:22"));

    QVERIFY(m_manager->getFirmwareVersion());
    QVERIFY(testsupport::waitForSignal(version));
    QCOMPARE(version.at(0).at(0).toString(), QStringLiteral("2.4.1"));
    QVERIFY(m_manager->getBleVersion());
    QVERIFY(testsupport::waitForSignal(blue));
    QCOMPARE(blue.at(0).at(0).toString(), QStringLiteral("3.1"));
    QCOMPARE(m_cutter->textCommands(),
             QList<QByteArray>({"SSSGETSN;", "SSSGETBLUEMAC;", "SSSGETVER;", "SSSGETBLUEVER"}));
}

void TestDeviceK8Machine::matCheckAndJob()
{
    QFETCH(int, family);
    setUp(SimulatedTextCutter::Family(family));

    QSignalSpy mat(m_manager.get(), &DeviceManager::sig_materialChecking);
    m_manager->checkedPlate(304.8f, 609.6f, QStringLiteral("Card"));
    QVERIFY(testsupport::waitForSignal(mat, 2));
    QCOMPARE(mat.at(0), QVariantList({false, false}));
    QCOMPARE(mat.at(1), QVariantList({true, false}));
    QCOMPARE(m_cutter->textCommands(), QList<QByteArray>({"SSSDDDSETPPRTYP:1;", "SSSSTART:610,305;"}));

    m_manager->setCutCount(3);
    QTRY_COMPARE(m_cutter->cutCount(), 3);
    // The first packet is rejected once, the second twice; every acceptance
    // is followed by a progress report.
    m_cutter->scriptAcks({SimulatedTextCutter::Reject, SimulatedTextCutter::Accept, SimulatedTextCutter::Reject,
                          SimulatedTextCutter::Reject, SimulatedTextCutter::Accept});
    m_cutter->planRates({30, 60, 100});
    QSignalSpy rates(m_manager.get(), &DeviceManager::sig_updateCutCurrRateK8);
    const QList<QByteArray> packets = {"TOVA\x01-first", "TOVA\x02-second", "TOVA\x03-third"};
    JobRunner job(*m_manager, packets);
    job.start();
    QVERIFY(testsupport::waitUntil([&] { return job.done || job.failed; }));
    QVERIFY(job.done);
    QCOMPARE(job.resends, 3);
    QCOMPARE(m_cutter->packets(),
             QList<QByteArray>({packets[0], packets[0], packets[1], packets[1], packets[1], packets[2]}));
    QVERIFY(testsupport::waitForSignal(rates, 3));
    QCOMPARE(rates.at(0), QVariantList({30.0f, false}));
    QCOMPARE(rates.at(2), QVariantList({100.0f, false}));
}

void TestDeviceK8Machine::silentMachineEndsTheJob()
{
    QFETCH(int, family);
    setUp(SimulatedTextCutter::Family(family));
    DeviceAdapterText::Timings t = m_manager->k8Adapter()->timings();
    t.replyTimeoutMs = 150;
    m_manager->k8Adapter()->setTimings(t);
    m_manager->k9Adapter()->setTimings(t);
    m_cutter->scriptAcks({SimulatedTextCutter::Silent});

    QSignalSpy status(m_manager.get(), &DeviceManager::sig_cuttingStatus);
    QVERIFY(m_manager->sendCuttingData("TOVA-lost"));
    QVERIFY(testsupport::waitForSignal(status));
    QCOMPARE(status.at(0), QVariantList({4, 0}));
    QCOMPARE(m_cutter->packets().size(), 1);
}

void TestDeviceK8Machine::machineErrorEndsTheWaitForAnAnswer()
{
    // The machine reports an error while a packet waits for its answer: the
    // error ends the job, no time-out follows it.
    QFETCH(int, family);
    setUp(SimulatedTextCutter::Family(family));
    // A watchdog that never runs out while the test runs, however slow the
    // machine: whether a time-out would follow is read off the watchdog.
    DeviceAdapterText::Timings t = m_manager->k8Adapter()->timings();
    t.replyTimeoutMs = 10 * testsupport::kDefaultWaitMs;
    m_manager->k8Adapter()->setTimings(t);
    m_manager->k9Adapter()->setTimings(t);
    m_cutter->scriptAcks({SimulatedTextCutter::Silent});
    DeviceAdapterText* adapter = family == SimulatedTextCutter::K8
                                     ? static_cast<DeviceAdapterText*>(m_manager->k8Adapter())
                                     : static_cast<DeviceAdapterText*>(m_manager->k9Adapter());

    QSignalSpy errors(m_manager.get(), &DeviceManager::sig_error);
    QSignalSpy status(m_manager.get(), &DeviceManager::sig_cuttingStatus);
    QVERIFY(m_manager->sendCuttingData("TOVA-in-flight"));
    QVERIFY(testsupport::waitUntil([&] { return m_cutter->packets().size() == 1; }));
    QVERIFY(adapter->isReplyWatchdogActive());
    m_machine->send("SSSPAPERERR:X_Motor;");
    QVERIFY(testsupport::waitForSignal(errors));
    QCOMPARE(errors.first().first().toString(), QStringLiteral("X_Motor"));
    QVERIFY(!adapter->isReplyWatchdogActive());
    QCOMPARE(status.count(), 0);
}

void TestDeviceK8Machine::thirdRejectionFailsTheJob()
{
    QFETCH(int, family);
    setUp(SimulatedTextCutter::Family(family));
    m_cutter->scriptAcks({SimulatedTextCutter::Reject, SimulatedTextCutter::Reject, SimulatedTextCutter::Reject});
    JobRunner job(*m_manager, {"TOVA-bad"});
    job.start();
    QVERIFY(testsupport::waitUntil([&] { return job.done || job.failed; }));
    QVERIFY(job.failed);
    QCOMPARE(job.resends, 2);
    QCOMPARE(m_cutter->packets().size(), 3);
}

void TestDeviceK8Machine::matCheckErrorFetchesTheAlarm()
{
    QFETCH(int, family);
    setUp(SimulatedTextCutter::Family(family));
    const bool k8 = family == SimulatedTextCutter::K8;
    m_cutter->setMatCheckResult("X_Motor");
    QSignalSpy error(m_manager.get(), &DeviceManager::sig_error);
    QSignalSpy alarm(m_manager.get(), &DeviceManager::sig_transportMachineError);

    m_manager->checkedPlate(100, 100, QStringLiteral("Standard"));
    QVERIFY(testsupport::waitForSignal(error));
    QCOMPARE(error.at(0).at(0).toString(), QStringLiteral("X_Motor"));
    if (k8) {
        // The K8 machine is asked for its alarm once the mat is out.
        QVERIFY(testsupport::letTimersFire(100));
        QCOMPARE(alarm.count(), 0);
        QSignalSpy unloaded(m_manager.get(), &DeviceManager::sig_unloadFinish);
        QVERIFY(m_manager->execCommand(CMD_UNLOAD));
        QVERIFY(testsupport::waitForSignal(unloaded));
    }
    QVERIFY(testsupport::waitForSignal(alarm));
    QVERIFY(m_cutter->textCommands().contains("SSSGETALARMIFO;"));
}

void TestDeviceK8Machine::splitAndMergedReplies()
{
    QFETCH(int, family);
    setUp(SimulatedTextCutter::Family(family));
    QSignalSpy version(m_manager.get(), &DeviceManager::sig_transportFirmwareVersion);
    QSignalSpy sn(m_manager.get(), &DeviceManager::sig_transportSN);
    QSignalSpy mac(m_manager.get(), &DeviceManager::sig_transportMacAddr);

    // Replies cut into 3-byte blocks.
    m_machine->setSplitSize(3);
    QVERIFY(m_manager->getFirmwareVersion());
    QVERIFY(testsupport::waitForSignal(version));
    QCOMPARE(version.at(0).at(0).toString(), QStringLiteral("1.0.8"));
    QVERIFY(m_machine->sentBlocks().size() > 3);

    // Several replies in one block.
    m_machine->setSplitSize(0);
    m_machine->holdReplies();
    m_manager->execCommand(CMD_GET_SN);
    m_manager->execCommand(CMD_GET_BLUE_MAC);
    m_manager->execCommand(CMD_GET_VERSION);
    QVERIFY(testsupport::waitUntil([&] { return m_cutter->textCommands().size() == 4; }));
    const int blocksBefore = m_machine->sentBlocks().size();
    m_machine->releaseReplies();
    QVERIFY(testsupport::waitForSignal(version, 2));
    QCOMPARE(m_machine->sentBlocks().size(), blocksBefore + 1);
    QCOMPARE(sn.count(), 1);
    QCOMPARE(mac.count(), 1);
}

void TestDeviceK8Machine::jobReportsFromTheMachine()
{
    QFETCH(int, family);
    setUp(SimulatedTextCutter::Family(family));
    QStringList events;
    connect(m_manager.get(), &DeviceManager::sig_pauseCutting, this, [&] { events << "pause"; });
    connect(m_manager.get(), &DeviceManager::sig_continueCutting, this, [&] { events << "continue"; });
    connect(m_manager.get(), &DeviceManager::sig_responseStartCut, this, [&] { events << "start"; });
    connect(m_manager.get(), &DeviceManager::sig_cuttingStatus, this,
            [&](int s, int) { events << QStringLiteral("status:%1").arg(s); });
    connect(m_manager.get(), &DeviceManager::sig_cancelFinish, this, [&] { events << "cancelFinish"; });
    connect(m_manager.get(), &DeviceManager::sig_unloadFinish, this, [&] { events << "unload"; });
    connect(m_manager.get(), &DeviceManager::sig_updateCutCurrRateK8, this,
            [&](float v, bool) { events << QStringLiteral("rate:%1").arg(double(v)); });

    for (const char* report :
         {"SSSSTART;", "SSSPAUSE;", "SSSPAUSE;", "SSSCANCEL;", "SSSCANCELFINISH;", "SSSUPLOADFINISH;", "SSSRATE:12;"})
        m_cutter->report(*m_machine, report);
    QVERIFY(testsupport::waitUntil([&] { return events.contains("rate:12"); }));
    if (family == SimulatedTextCutter::K8)
        QCOMPARE(events, QStringList({"start", "pause", "continue", "status:3", "cancelFinish", "unload", "rate:12"}));
    else
        QCOMPARE(events, QStringList({"rate:12"}));
}

void TestDeviceK8Machine::taggedPltJob()
{
    // A real job: PLT text cut into maker-tagged packets as the cutting job
    // makes them, sent through the manager and read back by the machine.
    QFETCH(int, family);
    setUp(SimulatedTextCutter::Family(family));
    auto reader = testsupport::SimulatedTaggedCutter::install(*m_machine, Common::Instance()->getSecrets());
    reader->queueAnswers({"0800;"});

    QByteArray text = "IN;";
    for (int i = 0; text.size() < 430; ++i)
        text += "PU" + QByteArray::number(i * 37) + "," + QByteArray::number(i * 11) + ";PD" + QByteArray::number(i)
                + ",0;";
    text += "!PG;";
    const QList<QByteArray> packets = Common::Instance()->getPltData(QStringLiteral("TOVA"), QString::fromLatin1(text));
    QCOMPARE(packets.size(), (text.size() + 199) / 200);

    QSignalSpy mat(m_manager.get(), &DeviceManager::sig_materialChecking);
    m_manager->checkedPlate(300, 300, QStringLiteral("Standard"));
    QVERIFY(testsupport::waitForSignal(mat, 2));
    QCOMPARE(mat.at(1), QVariantList({true, false}));

    m_manager->setCutCount(1);
    m_manager->setProgressBarValue(1);
    QSignalSpy rates(m_manager.get(), &DeviceManager::sig_updateCutCurrRateK8);
    JobRunner job(*m_manager, packets);
    job.start();
    QVERIFY(testsupport::waitUntil([&] { return job.done || job.failed; }));
    QVERIFY(job.done);
    QCOMPARE(job.resends, 1);
    QCOMPARE(reader->badPackets(), 0);
    QCOMPARE(reader->toolTexts(), QList<QByteArray>{text});
    QVERIFY(testsupport::waitUntil([&] { return rates.count() >= 2; }));
    QCOMPARE(rates.last(), QVariantList({100.0f, false}));
    // The text personality still answers the queries on the same link.
    QSignalSpy sn(m_manager.get(), &DeviceManager::sig_transportSN);
    m_manager->execCommand(CMD_GET_SN);
    QVERIFY(testsupport::waitForSignal(sn));
}

void TestDeviceK8Machine::k8ScanAndMarks()
{
    setUp(SimulatedTextCutter::K8);
    m_cutter->setMarks({QPointF(101.5, 202), QPointF(3101, 199), QPointF(98, 4203), QPointF(3099, 4198)});
    QSignalSpy scan(m_manager.get(), &DeviceManager::sig_scanSuccess);
    QVERIFY(m_manager->makstrXYWL(100, 200, 3000, 4000));
    QVERIFY(testsupport::waitForSignal(scan));
    const auto dest = scan.at(0).at(0).value<QVector<QPointF>>();
    const auto source = scan.at(0).at(1).value<QVector<QPointF>>();
    QCOMPARE(dest, QVector<QPointF>({{101.5, 202}, {3101, 199}, {98, 4203}, {3099, 4198}}));
    QCOMPARE(source, QVector<QPointF>({{100, 200}, {3100, 200}, {100, 4200}, {3100, 4200}}));

    // Marks at coordinates holding "0100" are still a scan result.
    m_cutter->setMarks({QPointF(10100, 200), QPointF(20800, 200), QPointF(10100, 4200), QPointF(20800, 4200)});
    QSignalSpy acks(m_manager.get(), &DeviceManager::sig_sendCuttingDataSuccess);
    QVERIFY(m_manager->makstrXYWL(10000, 100, 10000, 4000));
    QVERIFY(testsupport::waitForSignal(scan, 2));
    QCOMPARE(scan.at(1).at(0).value<QVector<QPointF>>().first(), QPointF(10100, 200));
    QCOMPARE(acks.count(), 0);

    m_cutter->setScanFails(true);
    QSignalSpy status(m_manager.get(), &DeviceManager::sig_cuttingStatus);
    QVERIFY(m_manager->makstrXYWL(100, 200, 3000, 4000));
    QVERIFY(testsupport::waitForSignal(status));
    QCOMPARE(status.at(0), QVariantList({2, 0}));
}

void TestDeviceK8Machine::k8DisplaySettingsAndOffsets()
{
    setUp(SimulatedTextCutter::K8);
    QSignalSpy lcd(m_manager.get(), &DeviceManager::sig_transportLcd);
    QVERIFY(m_manager->checkedK8Lcd(LCD_SET_BRIGHTNESS, 5));
    QVERIFY(m_manager->checkedK8Lcd(LCD_SET_LANGUAGE, 3));
    QVERIFY(m_manager->checkedK8Lcd(LCD_GET_INFO, -1));
    QVERIFY(testsupport::waitForSignal(lcd));
    const auto info = lcd.at(0).at(0).value<QMap<QString, int>>();
    QCOMPARE(info.value("Brightness"), 5);
    QCOMPARE(info.value("ShowLanguage"), 3);
    QCOMPARE(info.value(QStringLiteral("Lug%1").arg(info.value("ShowLanguage"))), 1);

    QSignalSpy offsets(m_manager.get(), &DeviceManager::sig_machineOffest);
    QVERIFY(m_manager->setOffest(120, -35));
    QVERIFY(m_manager->execCommand(CMD_GET_MARK_ZERO_OFFSET));
    QVERIFY(testsupport::waitForSignal(offsets));
    const auto offset = offsets.at(0).at(0).value<QMap<QString, int>>();
    QCOMPARE(offset, (QMap<QString, int>{{"SorZroPstOft_X", 120}, {"SorZroPstOft_Y", -35}}));
}

DORVIK_TEST_CORE_MAIN(TestDeviceK8Machine)
#include "tst_device_k8_machine.moc"
