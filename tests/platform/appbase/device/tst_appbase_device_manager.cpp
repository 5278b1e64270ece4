// The device manager base and the adapter base over the loopback link, with
// the simulated machine as the other end.

#include "TestSupport.h"

#include "CutReportContext.h"
#include "DeviceAdapterBase.h"
#include "DeviceSignalLog.h"
#include "JxDeviceManagerBase.h"
#include "JxLoopbackLink.h"
#include "SimulatedMachine.h"

#include <atomic>
#include <memory>
#include <thread>

using testsupport::SimulatedMachine;

namespace {

void useLoopback(Jxen::JxDeviceManagerBase& manager)
{
    manager.setBackends({std::make_shared<Jxen::JxLoopbackBackend>()});
}

bool connectTo(Jxen::JxDeviceManagerBase& manager, const Jxen::_Jx_DEVICE_DATA& device)
{
    manager.connectToDevice(device, false);
    return testsupport::waitUntil([&] { return manager.isDeviceConnected(); });
}

// What the manager and the machine had queued before the call has been
// handled: a marker went to the machine over the link and the machine's
// answer to it came back (the loopback keeps the order of the writes and of
// the replies). The answer stays in the log.
const QByteArray kMarkerAnswer("MARK!");
bool roundTrip(Jxen::JxDeviceManagerBase& manager, SimulatedMachine& machine, const DeviceSignalLog& log)
{
    machine.onceOn("MARK?", kMarkerAnswer);
    return manager.sendData("MARK?", false)
           && testsupport::waitUntil([&log] { return log.reads.contains(kMarkerAnswer); });
}

// What the searches asked for before the call had to report has been
// reported: a search of another manager, asked for after them, has ended
// (searches run from the event loop in the order they were asked for).
bool earlierSearchesHaveRun()
{
    Jxen::JxDeviceManagerBase other;
    useLoopback(other);
    bool ended = false;
    QObject::connect(&other, &Jxen::JxDeviceManagerBase::sig_bluetoothSearchFinished, &other,
                     [&ended] { ended = true; });
    other.startSearchDeviceList({}, QString(), 10000);
    return testsupport::waitUntil([&ended] { return ended; });
}

// An adapter that keeps what the transport hands to its parser.
class RecordingAdapter : public Jxen::DeviceAdapterBase {
public:
    using DeviceAdapterBase::DeviceAdapterBase;
    void parseData(const QByteArray& bytes) override { parsed.append(bytes); }
    QList<QByteArray> parsed;
};

}  // namespace

class TestDeviceManager : public QObject {
    Q_OBJECT

private slots:
    void connectReportsStateAndLinkKind_data();
    void connectReportsStateAndLinkKind();
    void connectFailureSignalsInOrder_data();
    void connectFailureSignalsInOrder();
    void noBackendFailsTheAttempt();
    void retryFromTheFailureSignal();
    void bytesReachTheMachineUnchangedAndInOrder();
    void sendWithoutLinkWritesNothing();
    void writesFromAnotherThreadKeepTheirOrder();
    void machineBlocksArriveInOrderOnGuiThread();
    void machineEndsTheLink_data();
    void machineEndsTheLink();
    void disconnectByProgram();
    void cancelAttemptBeforeItOpens();
    void connectWhileConnectedEndsOldLinkFirst();
    void searchReportsWiredThenBluetooth();
    void stoppedSearchReportsNothing();
    void resetEndsTheSearchAndKeepsTheConnection();
    void adapterParsesEveryBlockInOrder();
    void adapterSendWithoutTransportOrLink();
    void cutReportCarriesTheStoredFields();
};

void TestDeviceManager::connectReportsStateAndLinkKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("autoConnect");
    QTest::newRow("hid manual") << int(Jxen::LinkHid) << false;
    QTest::newRow("usb auto") << int(Jxen::LinkUsb) << true;
    QTest::newRow("bluetooth manual") << int(Jxen::LinkBluetooth) << false;
}

void TestDeviceManager::connectReportsStateAndLinkKind()
{
    QFETCH(int, kind);
    QFETCH(bool, autoConnect);
    SimulatedMachine machine;
    machine.setIdentity(QStringLiteral("M760-USB"), QStringLiteral("sim-kind"), kind);
    Jxen::JxDeviceManagerBase manager;
    useLoopback(manager);
    DeviceSignalLog log(manager);

    Jxen::_Jx_DEVICE_DATA wanted;
    wanted.address = QStringLiteral("sim-kind");
    wanted.name = QStringLiteral("M760-USB");
    Jxen::applyLinkKindToRecord(wanted, kind);
    manager.connectToDevice(wanted, autoConnect);
    QCOMPARE(log.events, QStringList{"startConnect"});  // the outcome never comes inside the call
    QVERIFY(manager.isConnecting());
    QVERIFY(!manager.isDeviceConnected());

    QVERIFY(testsupport::waitUntil([&] { return log.states.size() == 1; }));
    QCOMPARE(log.events, (QStringList{"startConnect", "connected"}));
    const ConnectState s = log.states.first();
    QVERIFY(s.connected);
    QVERIFY(!s.passive);
    QCOMPARE(s.isAutoConnect, autoConnect);
    QVERIFY(!s.upload);
    QVERIFY(s.linkOpenDuringSignal);
    QVERIFY(s.device.isConnected);
    QCOMPARE(s.device.address, QStringLiteral("sim-kind"));
    QCOMPARE(Jxen::linkKindOfRecord(s.device), kind);
    QVERIFY(manager.isDeviceConnected());
    QVERIFY(!manager.isConnecting());
    QCOMPARE(manager.getConnectType(), kind);
    QCOMPARE(manager.getConnectMethod(), QStringLiteral("Loopback"));
    QCOMPARE(manager.getConnectRoutine(), autoConnect ? QStringLiteral("auto") : QStringLiteral("manual"));
    QVERIFY(manager.getConnectFailReason().isEmpty());
    QVERIFY(manager.connectedDevice().isConnected);
    QVERIFY(machine.isLinked());
}

void TestDeviceManager::connectFailureSignalsInOrder_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("no such machine") << "missing";
    QTest::newRow("machine refuses") << "refused";
    QTest::newRow("machine unplugged") << "unplugged";
    QTest::newRow("machine busy with another host") << "busy";
}

void TestDeviceManager::connectFailureSignalsInOrder()
{
    QFETCH(QString, situation);
    SimulatedMachine machine;
    Jxen::JxDeviceManagerBase other;
    useLoopback(other);
    Jxen::_Jx_DEVICE_DATA wanted = machine.record();
    if (situation == "missing")
        wanted.address = QStringLiteral("nowhere");
    else if (situation == "refused")
        machine.setRefuseConnections(true);
    else if (situation == "unplugged")
        machine.unplug();
    else if (situation == "busy")
        QVERIFY(connectTo(other, machine.record()));

    Jxen::JxDeviceManagerBase manager;
    useLoopback(manager);
    DeviceSignalLog log(manager);
    manager.connectToDevice(wanted, false);
    QVERIFY(testsupport::waitUntil([&] { return log.states.size() == 1; }));
    QCOMPARE(log.events, (QStringList{"startConnect", "connectFailed", "notConnected"}));
    const ConnectState s = log.states.first();
    QVERIFY(!s.connected);
    QVERIFY(!s.passive);  // the outcome of a request: the connection dialog shows the failure
    QVERIFY(!s.isAutoConnect);
    QVERIFY(s.upload);
    QVERIFY(s.attemptDuringSignal);  // listeners can still see the attempt
    QVERIFY(log.attemptDuringFailed);
    QVERIFY(!manager.isConnecting());
    QVERIFY(!manager.isDeviceConnected());
    QCOMPARE(manager.getConnectType(), int(Jxen::LinkNone));
    QVERIFY(!manager.getConnectFailReason().isEmpty());
    QVERIFY(!manager.sendData("x", false));
    if (situation == "busy")
        QVERIFY(other.isDeviceConnected());  // the first host keeps its link
}

void TestDeviceManager::noBackendFailsTheAttempt()
{
    Jxen::JxDeviceManagerBase manager;
    manager.setBackends({});
    DeviceSignalLog log(manager);
    manager.connectToDevice(Jxen::_Jx_DEVICE_DATA(), true);
    QCOMPARE(log.events, QStringList{"startConnect"});
    QVERIFY(testsupport::waitUntil([&] { return log.states.size() == 1; }));
    QCOMPARE(log.events, (QStringList{"startConnect", "connectFailed", "notConnected"}));
    QVERIFY(log.states.first().isAutoConnect);
    QVERIFY(!manager.isConnecting());
}

void TestDeviceManager::retryFromTheFailureSignal()
{
    // A listener that retries with the right address as soon as a connect fails.
    SimulatedMachine machine;
    Jxen::JxDeviceManagerBase manager;
    useLoopback(manager);
    DeviceSignalLog log(manager);
    bool retried = false;
    QObject::connect(&manager, &Jxen::JxDeviceManagerBase::sig_connectFailed, &manager, [&] {
        if (!retried) {
            retried = true;
            manager.connectToDevice(machine.record(), false);
        }
    });
    Jxen::_Jx_DEVICE_DATA wrong = machine.record();
    wrong.address = QStringLiteral("wrong");
    manager.connectToDevice(wrong, false);
    QVERIFY(testsupport::waitUntil([&] { return manager.isDeviceConnected(); }));
    QVERIFY(testsupport::waitUntil([&] { return log.events.contains(QStringLiteral("connected")); }));
    QVERIFY(roundTrip(manager, machine, log));
    // The new request ends the failed attempt quietly (passive, no failure
    // page); its own failure state change is not reported over the new one.
    QCOMPARE(log.events,
             (QStringList{"startConnect", "connectFailed", "notConnected", "startConnect", "connected", "read"}));
    QVERIFY(log.states.first().passive);
    QVERIFY(!log.states.first().upload);
    QVERIFY(machine.isLinked());
}

void TestDeviceManager::bytesReachTheMachineUnchangedAndInOrder()
{
    SimulatedMachine machine;
    Jxen::JxDeviceManagerBase manager;
    useLoopback(manager);
    QVERIFY(connectTo(manager, machine.record()));

    const QList<QByteArray> writes{QByteArray::fromHex("5aa5100000ff0d0a"), QByteArray(1, '\0'),
                                   QByteArray("SSSGETSN;"), QByteArray(300, '\x7f')};
    for (const QByteArray& bytes : writes)
        QVERIFY(manager.sendData(bytes, false));
    QVERIFY(manager.sendData(QByteArray(), false));  // nothing to write, not an error
    QVERIFY(manager.sendData("beat", true));
    QVERIFY(machine.waitForCommands(writes.size() + 1));
    QCOMPARE(machine.receivedBlocks(), writes + QList<QByteArray>{"beat"});
}

void TestDeviceManager::sendWithoutLinkWritesNothing()
{
    SimulatedMachine machine;
    Jxen::JxDeviceManagerBase manager;
    useLoopback(manager);
    QVERIFY(!manager.sendData("early", false));
    manager.connectToDevice(machine.record(), false);
    QVERIFY(!manager.sendData("while connecting", false));
    QVERIFY(testsupport::waitUntil([&] { return manager.isDeviceConnected(); }));
    manager.disconnectDevice();
    QVERIFY(!manager.sendData("late", false));
    // A marker written over a new link arrives after whatever the program
    // still had on its way to the machine: nothing but the marker came.
    QVERIFY(connectTo(manager, machine.record()));
    QVERIFY(manager.sendData("marker", false));
    QVERIFY(testsupport::waitUntil([&] { return machine.receivedBlocks().contains("marker"); }));
    QCOMPARE(machine.receivedBlocks(), QList<QByteArray>{"marker"});
}

void TestDeviceManager::writesFromAnotherThreadKeepTheirOrder()
{
    SimulatedMachine machine;
    Jxen::JxDeviceManagerBase manager;
    useLoopback(manager);
    QVERIFY(connectTo(manager, machine.record()));

    // A transfer worker writes from its own thread while the GUI thread runs.
    constexpr int count = 200;
    std::atomic<int> accepted{0};
    std::atomic<bool> sawConnected{false};
    std::thread worker([&] {
        sawConnected = manager.isDeviceConnected();
        for (int i = 0; i < count; ++i)
            accepted += manager.sendData(QByteArray::number(i), true) ? 1 : 0;
    });
    QVERIFY(testsupport::waitUntil([&] { return machine.receivedBlocks().size() == count; }));
    worker.join();
    QVERIFY(sawConnected);
    QCOMPARE(accepted.load(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(machine.receivedBlocks().at(i), QByteArray::number(i));

    manager.disconnectDevice();
    bool acceptedAfter = true;
    std::thread late([&] { acceptedAfter = manager.sendData("late", false); });
    late.join();
    QVERIFY(!acceptedAfter);
}

void TestDeviceManager::machineBlocksArriveInOrderOnGuiThread()
{
    SimulatedMachine machine;
    machine.on("ask", QList<QByteArray>{"first", "second", QByteArray(5, '\0')});
    Jxen::JxDeviceManagerBase manager;
    useLoopback(manager);
    DeviceSignalLog log(manager);
    QVERIFY(connectTo(manager, machine.record()));

    QVERIFY(manager.sendData("ask", false));
    QVERIFY(testsupport::waitUntil([&] { return log.reads.size() == 3; }));
    QCOMPARE(log.reads, (QList<QByteArray>{"first", "second", QByteArray(5, '\0')}));

    // Split and merged replies still arrive whole and in order.
    log.reads.clear();
    machine.setSplitSize(4);
    machine.send("0123456789");
    QVERIFY(testsupport::waitUntil([&] { return log.readBytes() == "0123456789"; }));
    QCOMPARE(log.reads, (QList<QByteArray>{"0123", "4567", "89"}));
    log.reads.clear();
    machine.setSplitSize(0);
    machine.setMergeReplies(true);
    QVERIFY(manager.sendData("ask", false));
    QVERIFY(roundTrip(manager, machine, log));
    QCOMPARE(log.reads, (QList<QByteArray>{QByteArray("firstsecond") + QByteArray(5, '\0'), kMarkerAnswer}));
    QVERIFY(!log.readOffThread);
}

void TestDeviceManager::machineEndsTheLink_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("machine closes") << "close";
    QTest::newRow("cable pulled") << "unplug";
    QTest::newRow("machine gone") << "destroy";
}

void TestDeviceManager::machineEndsTheLink()
{
    QFETCH(QString, how);
    auto machine = std::make_unique<SimulatedMachine>();
    machine->on("ping", QByteArray("pong"));
    Jxen::JxDeviceManagerBase manager;
    useLoopback(manager);
    DeviceSignalLog log(manager);
    QVERIFY(connectTo(manager, machine->record()));
    const QString name = machine->record().name;

    // A reply already under way reaches the program before the end of the link.
    QVERIFY(manager.sendData("ping", false));
    QVERIFY(machine->waitForCommands(1));
    if (how == "close")
        machine->closeLink();
    else if (how == "unplug")
        machine->unplug();
    else
        machine.reset();

    QVERIFY(testsupport::waitUntil([&] { return log.events.contains("disconnectDevice"); }));
    QCOMPARE(log.events, (QStringList{"startConnect", "connected", "read", "notConnected", "disconnectDevice"}));
    QCOMPARE(log.reads, QList<QByteArray>{"pong"});
    const ConnectState s = log.states.last();
    QVERIFY(!s.connected);
    QVERIFY(s.passive);
    QVERIFY(s.upload);  // a lost link asks for the connection log
    QVERIFY(!s.device.isConnected);
    QCOMPARE(s.device.name, name);
    QVERIFY(!s.linkOpenDuringSignal);
    QVERIFY(!log.connectedDuringDisconnect);
    QVERIFY(!manager.isDeviceConnected());
    QCOMPARE(manager.getConnectType(), int(Jxen::LinkNone));
    QVERIFY(!manager.sendData("after", false));
}

void TestDeviceManager::disconnectByProgram()
{
    SimulatedMachine machine;
    QSignalSpy machineClosed(&machine, &SimulatedMachine::linkClosed);
    Jxen::JxDeviceManagerBase manager;
    useLoopback(manager);
    DeviceSignalLog log(manager);
    QVERIFY(connectTo(manager, machine.record()));

    QVERIFY(manager.sendData("last words", false));
    manager.disconnectDevice();
    // Reported at once, from inside the call.
    QCOMPARE(log.events, (QStringList{"startConnect", "connected", "notConnected", "disconnectDevice"}));
    const ConnectState s = log.states.last();
    QVERIFY(!s.connected);
    QVERIFY(s.passive);
    QVERIFY(!s.upload);
    QVERIFY(!manager.isDeviceConnected());
    QVERIFY(testsupport::waitForSignal(machineClosed));
    // What was written before the disconnect still reached the machine.
    QCOMPARE(machine.receivedBlocks(), QList<QByteArray>{"last words"});
    QVERIFY(!machine.isLinked());

    manager.disconnectDevice();  // nothing left to end
    QCOMPARE(log.events.size(), 4);
    // The machine can be connected again.
    QVERIFY(connectTo(manager, machine.record()));
}

void TestDeviceManager::cancelAttemptBeforeItOpens()
{
    SimulatedMachine machine;
    QSignalSpy machineLinks(&machine, &SimulatedMachine::linkOpened);
    Jxen::JxDeviceManagerBase manager;
    useLoopback(manager);
    DeviceSignalLog log(manager);
    manager.connectToDevice(machine.record(), false);
    manager.disconnectDevice();
    QCOMPARE(log.events, (QStringList{"startConnect", "notConnected"}));
    QVERIFY(log.states.first().passive);  // no failure page for a cancelled attempt
    QVERIFY(!manager.isConnecting());
    QVERIFY(!manager.isDeviceConnected());
    // The open of a new attempt goes the way of the cancelled one, after it:
    // once the new one has connected, the stale open has had its turn. It
    // neither reported nor reached the machine.
    QVERIFY(connectTo(manager, machine.record()));
    QCOMPARE(log.events, (QStringList{"startConnect", "notConnected", "startConnect", "connected"}));
    QCOMPARE(machineLinks.count(), 1);
}

void TestDeviceManager::connectWhileConnectedEndsOldLinkFirst()
{
    SimulatedMachine first;
    SimulatedMachine second;
    second.setIdentity(QStringLiteral("M760-USB"), QStringLiteral("sim-1"), Jxen::LinkUsb);
    Jxen::JxDeviceManagerBase manager;
    useLoopback(manager);
    DeviceSignalLog log(manager);
    QVERIFY(connectTo(manager, first.record()));
    manager.connectToDevice(second.record(), false);
    QVERIFY(testsupport::waitUntil([&] { return log.states.size() == 3; }));
    QCOMPARE(log.events, (QStringList{"startConnect", "connected", "notConnected", "disconnectDevice", "startConnect",
                                      "connected"}));
    QCOMPARE(log.states.last().device.address, QStringLiteral("sim-1"));
    QCOMPARE(manager.getConnectType(), int(Jxen::LinkUsb));
    QVERIFY(testsupport::waitUntil([&] { return !first.isLinked(); }));
    QVERIFY(manager.sendData("to second", false));
    QVERIFY(second.waitForCommands(1));
    QVERIFY(first.receivedBlocks().isEmpty());
}

void TestDeviceManager::searchReportsWiredThenBluetooth()
{
    SimulatedMachine hid;
    SimulatedMachine usb;
    usb.setIdentity(QStringLiteral("M760-USB"), QStringLiteral("usb-1"), Jxen::LinkUsb);
    SimulatedMachine ble;
    ble.setIdentity(QStringLiteral("Velta Pivo"), QStringLiteral("AA:BB:CC:DD:EE:FF"), Jxen::LinkBluetooth);
    SimulatedMachine away;
    away.setIdentity(QStringLiteral("away"), QStringLiteral("away-1"), Jxen::LinkUsb);
    away.unplug();

    Jxen::JxDeviceManagerBase manager;
    useLoopback(manager);
    DeviceSignalLog log(manager);
    manager.startSearchDeviceList({}, QStringLiteral("M760"), 10000);
    QVERIFY(log.events.isEmpty());  // results come from the event loop
    QVERIFY(testsupport::waitUntil([&] { return log.events.contains("btDone"); }));
    QStringList wired = log.events.mid(0, 2);
    wired.sort();
    QCOMPARE(wired, (QStringList{"update:M720-HID", "update:M760-USB"}));
    QCOMPARE(log.events.mid(2), (QStringList{"usbDone", "hidDone", "rssi:Velta Pivo", "update:Velta Pivo", "btDone"}));
}

void TestDeviceManager::stoppedSearchReportsNothing()
{
    SimulatedMachine machine;
    Jxen::JxDeviceManagerBase manager;
    useLoopback(manager);
    DeviceSignalLog log(manager);
    manager.startSearchDeviceList({}, QString(), 10000);
    manager.stopSearchDeviceList(true);
    QVERIFY(earlierSearchesHaveRun());
    QVERIFY(log.events.isEmpty());

    // Stopping without clearing ends only the wired side: the Bluetooth side
    // still reports its end.
    manager.startSearchDeviceList({}, QString(), 10000);
    manager.stopSearchDeviceList(false);
    QVERIFY(testsupport::waitUntil([&] { return log.events.contains("btDone"); }));
    QCOMPARE(log.events, QStringList{"btDone"});
    log.events.clear();

    // A second search replaces the first: one set of results only.
    manager.startSearchDeviceList({}, QString(), 10000);
    manager.startSearchDeviceList({}, QString(), 10000);
    QVERIFY(earlierSearchesHaveRun());
    QCOMPARE(log.events.count("btDone"), 1);
    QCOMPARE(log.events.count("update:M720-HID"), 1);
}

void TestDeviceManager::resetEndsTheSearchAndKeepsTheConnection()
{
    SimulatedMachine machine;
    Jxen::JxDeviceManagerBase manager;
    useLoopback(manager);
    DeviceSignalLog log(manager);
    QVERIFY(connectTo(manager, machine.record()));
    manager.setIsCuttingData(true);
    manager.startSearchDeviceList({}, QString(), 10000);
    manager.resetDeviceManager();
    QVERIFY(manager.isDeviceConnected());
    QVERIFY(manager.isCuttingData());
    // No search result and no disconnect follow the reset: the link still
    // carries a marker there and back.
    QVERIFY(earlierSearchesHaveRun());
    QVERIFY(roundTrip(manager, machine, log));
    QCOMPARE(log.events, (QStringList{"startConnect", "connected", "read"}));

    // Without a connection the cut-data flag goes as well.
    manager.disconnectDevice();
    manager.setIsCuttingData(true);
    manager.resetDeviceManager();
    QVERIFY(!manager.isCuttingData());
}

void TestDeviceManager::adapterParsesEveryBlockInOrder()
{
    SimulatedMachine machine;
    machine.on("q", QList<QByteArray>{"a", "bc", "def"});
    Jxen::JxDeviceManagerBase manager;
    useLoopback(manager);
    RecordingAdapter adapter(&manager);
    QCOMPARE(adapter.transport(), &manager);
    QVERIFY(connectTo(manager, machine.record()));
    QVERIFY(adapter.sendDataProcess("q", false));
    QVERIFY(testsupport::waitUntil([&] { return adapter.parsed.size() == 3; }));
    QCOMPARE(adapter.parsed, (QList<QByteArray>{"a", "bc", "def"}));
    QCOMPARE(machine.receivedBlocks(), QList<QByteArray>{"q"});
}

void TestDeviceManager::adapterSendWithoutTransportOrLink()
{
    RecordingAdapter orphan(nullptr);
    QSignalSpy orphanError(&orphan, &Jxen::DeviceAdapterBase::sig_reportMachineError);
    QVERIFY(!orphan.sendDataProcess("x", false));
    QVERIFY(!orphan.getSNNumber(true));
    QVERIFY(!orphan.getFirmwareVersion());
    QVERIFY(!orphan.getBleVersion());
    QCOMPARE(orphanError.count(), 0);  // nothing to report without a transport

    Jxen::JxDeviceManagerBase manager;
    useLoopback(manager);
    RecordingAdapter adapter(&manager);
    QSignalSpy error(&adapter, &Jxen::DeviceAdapterBase::sig_reportMachineError);
    QVERIFY(!adapter.sendDataProcess("x", false));
    QCOMPARE(error.count(), 1);

    // A transport that goes away leaves the adapter without one.
    auto shortLived = std::make_unique<Jxen::JxDeviceManagerBase>();
    RecordingAdapter left(shortLived.get());
    shortLived.reset();
    QCOMPARE(left.transport(), nullptr);
    QVERIFY(!left.sendDataProcess("x", false));
}

void TestDeviceManager::cutReportCarriesTheStoredFields()
{
    CutReportContext::clear();
    CutReportContext::set(QStringLiteral("cut_type"), QStringLiteral("_ct_jc"));
    CutReportContext::setArray(QStringLiteral("scan_result"), {QStringLiteral("a"), QStringLiteral("b")});
    RecordingAdapter adapter(nullptr);
    QSignalSpy report(&adapter, &Jxen::DeviceAdapterBase::sig_cutReport);
    adapter.reportCutLog();
    QCOMPARE(report.count(), 1);
    const QJsonObject sent = report.first().first().toJsonObject();
    QCOMPARE(sent.value("cut_type").toString(), QStringLiteral("_ct_jc"));
    QCOMPARE(sent.value("scan_result").toArray().size(), 2);
    QCOMPARE(CutReportContext::get(QStringLiteral("cut_type")), QStringLiteral("_ct_jc"));
    CutReportContext::clear();
}

DORVIK_TEST_CORE_MAIN(TestDeviceManager)
#include "tst_appbase_device_manager.moc"
