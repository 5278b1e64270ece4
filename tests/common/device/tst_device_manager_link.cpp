// The device manager over the loopback link: the heartbeat by link kind and
// family, its suspension, and what a disconnection reports.
#include "TestSupport.h"

#include "JxConfigManager.h"
#include "JxLoopbackLink.h"
#include "SimulatedK7.h"
#include "SimulatedMachine.h"
#include "device_manager.h"
#include "tst_device_k8_fixture.h"

#include <memory>

using namespace Jxen;
using testsupport::SimulatedK7;
using testsupport::SimulatedMachine;

namespace {

const QByteArray kK7Key("0123456789abcdef");
constexpr int kBeatMs = 40;

}  // namespace

class TestDeviceManagerLink : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void heartbeatRunsOnHidOnly_data();
    void heartbeatRunsOnHidOnly();
    void suspendedHeartbeatKeepsTickingSilently();
    void connectEndsASuspension();
    void heartbeatIsForK7MachinesOnly();
    void disconnectionReportsAndStops_data();
    void disconnectionReportsAndStops();
    void failedAttemptIsAMachineError();
    void linkLostMidPacketEndsNoJob_data();
    void linkLostMidPacketEndsNoJob();

private:
    bool connectMachine();

    std::unique_ptr<DeviceManager> m_manager;
    std::unique_ptr<SimulatedMachine> m_machine;
    std::shared_ptr<SimulatedK7> m_k7;
};

void TestDeviceManagerLink::initTestCase()
{
    JxConfigManager::instance()->setValue(DeviceAdapterK7::linkKeySettingName(), QString::fromLatin1(kK7Key));
}

void TestDeviceManagerLink::init()
{
    fixture::setCurrentMachine(fixture::kModelK7);
    m_manager = std::make_unique<DeviceManager>();
    m_manager->setBackends({std::make_shared<JxLoopbackBackend>()});
    m_manager->setHeartbeatInterval(kBeatMs);
    m_machine = std::make_unique<SimulatedMachine>();
    m_k7 = SimulatedK7::install(*m_machine, kK7Key);
}

void TestDeviceManagerLink::cleanup()
{
    m_manager.reset();
    m_k7.reset();
    m_machine.reset();
    fixture::setCurrentMachine(fixture::kModelNone, false);
}

bool TestDeviceManagerLink::connectMachine()
{
    QSignalSpy state(m_manager.get(), &JxDeviceManagerBase::sig_connectStateChanged);
    m_manager->connectToDevice(m_machine->record(), false);
    return testsupport::waitForSignal(state) && state.last().at(1).toBool();
}

void TestDeviceManagerLink::heartbeatRunsOnHidOnly_data()
{
    QTest::addColumn<int>("linkKind");
    QTest::addColumn<bool>("beats");
    QTest::newRow("HID") << int(LinkHid) << true;
    QTest::newRow("plain USB") << int(LinkUsb) << false;
    QTest::newRow("Bluetooth") << int(LinkBluetooth) << false;
}

void TestDeviceManagerLink::heartbeatRunsOnHidOnly()
{
    QFETCH(int, linkKind);
    QFETCH(bool, beats);

    m_machine->setIdentity(QStringLiteral("M720-SIM"), QStringLiteral("sim-k7"), linkKind);
    QVERIFY(connectMachine());
    QCOMPARE(m_manager->isHeartbeatRunning(), beats);
    if (beats) {
        QVERIFY(testsupport::waitUntil([&] { return m_k7->heartbeats() >= 3; }));
        QCOMPARE(m_k7->badFrames(), 0);
    } else {
        QVERIFY(testsupport::letTimersFire(6 * kBeatMs));
        QCOMPARE(m_k7->heartbeats(), 0);
    }
}

void TestDeviceManagerLink::suspendedHeartbeatKeepsTickingSilently()
{
    QVERIFY(connectMachine());
    QVERIFY(testsupport::waitUntil([&] { return m_k7->heartbeats() >= 1; }));
    m_manager->disableHIDHeartbeat();
    QVERIFY(testsupport::letTimersFire(kBeatMs));  // a beat already on its way may still arrive
    const int before = m_k7->heartbeats();
    QVERIFY(testsupport::letTimersFire(6 * kBeatMs));
    QCOMPARE(m_k7->heartbeats(), before);
    QVERIFY(m_manager->isHeartbeatRunning());
    // getHeartbeat says the tick was handled even though nothing went out.
    QVERIFY(m_manager->getHeartbeat());

    m_manager->restoreHIDHeartbeat();
    QVERIFY(testsupport::waitUntil([&] { return m_k7->heartbeats() > before; }));
}

void TestDeviceManagerLink::connectEndsASuspension()
{
    m_manager->disableHIDHeartbeat();
    QVERIFY(m_manager->k7Adapter()->isHeartbeatSuspended());
    QVERIFY(connectMachine());
    QVERIFY(!m_manager->k7Adapter()->isHeartbeatSuspended());
    QVERIFY(testsupport::waitUntil([&] { return m_k7->heartbeats() >= 1; }));
}

void TestDeviceManagerLink::heartbeatIsForK7MachinesOnly()
{
    // A HID link to a machine of another family: the timer runs (the family
    // may be settled later), but no K7 frame goes to that machine.
    auto machine = std::make_unique<SimulatedMachine>();
    machine->setIdentity(QStringLiteral("M74-HID"), QStringLiteral("sim-k8-hid"), LinkHid);
    machine->setSilent(true);
    fixture::setCurrentMachine(fixture::kModelK8);
    QSignalSpy state(m_manager.get(), &JxDeviceManagerBase::sig_connectStateChanged);
    m_manager->connectToDevice(machine->record(), false);
    QVERIFY(testsupport::waitForSignal(state));
    QVERIFY(m_manager->isHeartbeatRunning());
    QVERIFY(testsupport::letTimersFire(6 * kBeatMs));
    QVERIFY(machine->receivedBlocks().isEmpty());

    // Once the machine is known as a K7, the ticks send the query.
    fixture::setCurrentMachine(fixture::kModelK7);
    QVERIFY(testsupport::waitUntil([&] { return !machine->receivedBlocks().isEmpty(); }));
    m_manager->disconnectDevice();
}

void TestDeviceManagerLink::disconnectionReportsAndStops_data()
{
    QTest::addColumn<bool>("byMachine");
    QTest::newRow("disconnect asked for") << false;
    QTest::newRow("machine unplugged") << true;
}

void TestDeviceManagerLink::disconnectionReportsAndStops()
{
    QFETCH(bool, byMachine);

    QVERIFY(connectMachine());
    QVERIFY(m_manager->isHeartbeatRunning());
    m_manager->disableHIDHeartbeat();

    QStringList events;
    connect(m_manager.get(), &DeviceManager::sig_closeFromDisconnect, this, [&] { events << "close"; });
    connect(m_manager.get(), &DeviceManager::sig_upgradeLangStatu, this,
            [&](bool ok) { events << QStringLiteral("lang:%1").arg(int(ok)); });
    // The application frame turns this signal into the pages' message.
    connect(m_manager.get(), &DeviceManager::sig_deviceDisconnected, this, [&] { events << "disconnected"; });

    if (byMachine)
        m_machine->unplug();
    else
        m_manager->disconnectDevice();
    QVERIFY(testsupport::waitUntil([&] { return events.size() >= 3; }));
    QCOMPARE(events, QStringList({"close", "lang:0", "disconnected"}));
    QVERIFY(!m_manager->isHeartbeatRunning());
    QVERIFY(!m_manager->k7Adapter()->isHeartbeatSuspended());
    const int beats = m_k7->heartbeats();
    QVERIFY(testsupport::letTimersFire(4 * kBeatMs));
    QCOMPARE(m_k7->heartbeats(), beats);
}

void TestDeviceManagerLink::failedAttemptIsAMachineError()
{
    m_machine->setRefuseConnections(true);
    QSignalSpy errors(m_manager.get(), &DeviceManager::sig_reportMachineError);
    QSignalSpy closed(m_manager.get(), &DeviceManager::sig_closeFromDisconnect);
    m_manager->connectToDevice(m_machine->record(), false);
    QVERIFY(testsupport::waitForSignal(errors));
    QVERIFY(testsupport::waitForSignal(closed));
    QVERIFY(!m_manager->isHeartbeatRunning());
}

void TestDeviceManagerLink::linkLostMidPacketEndsNoJob_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("K7") << fixture::kModelK7;
    QTest::newRow("K8") << fixture::kModelK8;
    QTest::newRow("K9") << fixture::kModelK9;
}

void TestDeviceManagerLink::linkLostMidPacketEndsNoJob()
{
    // A packet is on its way when the cable is pulled: neither the resends
    // nor the reply watchdog may go on to end the job as a failed transfer
    // while the page waits for the user to reconnect and resume.
    QFETCH(QString, model);
    // The adapters' own intervals: the longest of them is how long a timer
    // left running would take to end the job.
    int longestMs = m_manager->k7Adapter()->resendInterval();
    for (DeviceAdapterText* adapter : {static_cast<DeviceAdapterText*>(m_manager->k8Adapter()),
                                       static_cast<DeviceAdapterText*>(m_manager->k9Adapter())})
        longestMs = qMax(longestMs, qMax(adapter->timings().replyTimeoutMs, adapter->timings().fallbackMs));
    QVERIFY(connectMachine());
    fixture::setCurrentMachine(model);
    m_machine->setSilent(true);
    QVERIFY(m_manager->sendCuttingData("TOVA-in-flight"));
    QVERIFY(m_manager->k7Adapter()->isResendTimerActive() || m_manager->k8Adapter()->isReplyWatchdogActive()
            || m_manager->k9Adapter()->isReplyWatchdogActive());

    QSignalSpy status(m_manager.get(), &DeviceManager::sig_cuttingStatus);
    QSignalSpy timedOut(m_manager.get(), &DeviceManager::sig_sendDataTimeout);
    QSignalSpy resend(m_manager.get(), &DeviceManager::sig_reSendCuttData);
    m_machine->unplug();
    QVERIFY(testsupport::waitUntil([&] { return !m_manager->isDeviceConnected(); }));
    QVERIFY(!m_manager->k7Adapter()->isResendTimerActive());
    QVERIFY(!m_manager->k8Adapter()->isReplyWatchdogActive());
    QVERIFY(!m_manager->k9Adapter()->isReplyWatchdogActive());
    // Every timer started before the unplug has had its time.
    QVERIFY(testsupport::letTimersFire(longestMs));
    QCOMPARE(status.count(), 0);
    QCOMPARE(timedOut.count(), 0);
    QCOMPARE(resend.count(), 0);
}

DORVIK_TEST_CORE_MAIN(TestDeviceManagerLink)
#include "tst_device_manager_link.moc"
