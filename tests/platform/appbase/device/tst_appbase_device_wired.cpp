// Wired links: the I/O thread of HID and plain-USB links (driven through a
// fake device), the machine-kind helpers, the real HID/USB backends without
// hardware, and the plug monitor.

#include "TestSupport.h"

#include "DeviceSignalLog.h"
#include "JxBluetoothBackend.h"
#include "JxDeviceManagerBase.h"
#include "JxHidBackend.h"
#include "JxLoopbackLink.h"
#include "JxMachineKinds.h"
#include "JxThreadedLink.h"
#include "JxUsbBackend.h"
#include "SimulatedMachine.h"

#include <QThread>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

using testsupport::SimulatedMachine;

namespace {

// What the fake device does and saw; shared between the test (GUI thread)
// and the link's I/O thread.
struct FakeDevice {
    std::mutex mutex;
    std::condition_variable wake;
    bool openOk = true;
    QString openError = QStringLiteral("access denied");
    std::deque<QByteArray> incoming;
    bool unplugged = false;
    bool failWrites = false;
    QList<QByteArray> written;
    bool open = false;
    int opens = 0;
    int closes = 0;
    int readsWhileClosed = 0;
    QThread* ioThread = nullptr;

    void push(const QByteArray& bytes)
    {
        std::lock_guard<std::mutex> lock(mutex);
        incoming.push_back(bytes);
        wake.notify_all();
    }
    void unplug()
    {
        std::lock_guard<std::mutex> lock(mutex);
        unplugged = true;
        wake.notify_all();
    }
    template <typename T, typename F>
    T get(F f)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return f();
    }
};

class FakeIo : public Jxen::JxRawDeviceIo {
public:
    explicit FakeIo(std::shared_ptr<FakeDevice> device) : m_device(std::move(device)) {}

    bool open(QString* error) override
    {
        std::lock_guard<std::mutex> lock(m_device->mutex);
        ++m_device->opens;
        m_device->ioThread = QThread::currentThread();
        if (!m_device->openOk) {
            *error = m_device->openError;
            return false;
        }
        m_device->open = true;
        return true;
    }
    int read(QByteArray& bytes, int timeoutMs, QString* error) override
    {
        std::unique_lock<std::mutex> lock(m_device->mutex);
        if (!m_device->open)
            ++m_device->readsWhileClosed;
        m_device->wake.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                [this] { return m_device->unplugged || !m_device->incoming.empty(); });
        if (m_device->unplugged) {
            *error = QStringLiteral("device gone");
            return -1;
        }
        if (m_device->incoming.empty())
            return 0;
        bytes = m_device->incoming.front();
        m_device->incoming.pop_front();
        return bytes.size();
    }
    bool write(const QByteArray& bytes, QString* error) override
    {
        std::lock_guard<std::mutex> lock(m_device->mutex);
        if (m_device->failWrites || m_device->unplugged) {
            *error = QStringLiteral("write refused");
            return false;
        }
        m_device->written.append(bytes);
        return true;
    }
    void close() override
    {
        std::lock_guard<std::mutex> lock(m_device->mutex);
        if (m_device->open)
            ++m_device->closes;
        m_device->open = false;
    }

private:
    std::shared_ptr<FakeDevice> m_device;
};

// Opens every record over a threaded link to the fake device.
class FakeBackend : public Jxen::JxDeviceBackend {
public:
    explicit FakeBackend(std::shared_ptr<FakeDevice> device) : m_device(std::move(device)) {}
    QString name() const override { return QStringLiteral("HID"); }
    QList<Jxen::_Jx_DEVICE_DATA> search(const QList<Jxen::_Jx_DEVICE_DATA>&, const QString&) override { return {}; }
    bool handles(const Jxen::_Jx_DEVICE_DATA&) const override { return true; }
    std::unique_ptr<Jxen::JxDeviceLink> createLink(const Jxen::_Jx_DEVICE_DATA&) override
    {
        auto link = std::make_unique<Jxen::JxThreadedLink>(Jxen::LinkHid, std::make_unique<FakeIo>(m_device), 5);
        lastLink = link.get();
        return link;
    }
    QPointer<Jxen::JxThreadedLink> lastLink;

private:
    std::shared_ptr<FakeDevice> m_device;
};

struct WiredRig {
    std::shared_ptr<FakeDevice> device = std::make_shared<FakeDevice>();
    std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>(device);
    std::unique_ptr<Jxen::JxDeviceManagerBase> manager = std::make_unique<Jxen::JxDeviceManagerBase>();
    DeviceSignalLog log{*manager};

    WiredRig() { manager->setBackends({backend}); }
    bool connect()
    {
        Jxen::_Jx_DEVICE_DATA record;
        record.name = QStringLiteral("M720-HID");
        record.isHid = true;
        manager->connectToDevice(record, false);
        return testsupport::waitUntil([this] { return manager->isDeviceConnected(); });
    }
    bool deviceClosed()
    {
        return device->get<bool>([this] { return !device->open && device->closes == 1; });
    }
};

}  // namespace

class TestWiredLinks : public QObject {
    Q_OBJECT

private slots:
    void readsAndWritesCrossTheIoThread();
    void unplugMidReadEndsTheConnection();
    void failedWriteEndsTheConnection();
    void openFailureReportsTheReason();
    void disconnectStopsTheThreadAfterQueuedWrites();
    void managerDestroyedWhileConnected();
    void machineKindLookups_data();
    void machineKindLookups();
    void foundRecordTakesTheKnownModel();
    void usbIdsForRecords();
    void realBackendsWithoutHardware_data();
    void realBackendsWithoutHardware();
    void plugMonitorAsksForSwitch();
    void plugMonitorStaysQuietWhenBusy_data();
    void plugMonitorStaysQuietWhenBusy();
};

void TestWiredLinks::readsAndWritesCrossTheIoThread()
{
    WiredRig rig;
    QVERIFY(rig.connect());
    QCOMPARE(rig.manager->getConnectType(), int(Jxen::LinkHid));
    QVERIFY(rig.log.states.first().device.isHid);
    QThread* ioThread = rig.device->get<QThread*>([&] { return rig.device->ioThread; });
    QVERIFY(ioThread != nullptr);
    QVERIFY(ioThread != QThread::currentThread());

    for (const QByteArray& b : {QByteArray("one"), QByteArray(64, '\0'), QByteArray("three")})
        rig.device->push(b);
    QVERIFY(testsupport::waitUntil([&] { return rig.log.reads.size() == 3; }));
    QCOMPARE(rig.log.reads, (QList<QByteArray>{"one", QByteArray(64, '\0'), "three"}));
    QVERIFY(!rig.log.readOffThread);

    const QList<QByteArray> writes{"a", "bb", QByteArray::fromHex("00ff00"), "dddd"};
    for (const QByteArray& w : writes)
        QVERIFY(rig.manager->sendData(w, false));
    QVERIFY(testsupport::waitUntil(
        [&] { return rig.device->get<int>([&] { return int(rig.device->written.size()); }) == writes.size(); }));
    QCOMPARE(rig.device->get<QList<QByteArray>>([&] { return rig.device->written; }), writes);
}

void TestWiredLinks::unplugMidReadEndsTheConnection()
{
    WiredRig rig;
    QVERIFY(rig.connect());
    rig.device->push("partial");
    QVERIFY(testsupport::waitUntil([&] { return rig.log.reads.size() == 1; }));
    rig.device->unplug();  // while the thread waits in its next read
    QVERIFY(testsupport::waitUntil([&] { return rig.log.events.contains("disconnectDevice"); }));
    QCOMPARE(rig.log.events.mid(2), (QStringList{"read", "notConnected", "disconnectDevice"}));
    const ConnectState s = rig.log.states.last();
    QVERIFY(s.passive);
    QVERIFY(s.upload);
    QVERIFY(!rig.manager->isDeviceConnected());
    QVERIFY(rig.deviceClosed());
    QVERIFY(!rig.manager->sendData("x", false));
    // The thread is gone: the link (if still alive) reports it stopped.
    QVERIFY(testsupport::waitUntil([&] { return !rig.backend->lastLink || !rig.backend->lastLink->threadRunning(); }));
}

void TestWiredLinks::failedWriteEndsTheConnection()
{
    WiredRig rig;
    QVERIFY(rig.connect());
    rig.device->get<int>([&] {
        rig.device->failWrites = true;
        return 0;
    });
    QVERIFY(rig.manager->sendData("doomed", false));  // accepted, fails on the I/O thread
    QVERIFY(testsupport::waitUntil([&] { return rig.log.events.contains("disconnectDevice"); }));
    QVERIFY(rig.log.states.last().upload);
    QVERIFY(rig.deviceClosed());
}

void TestWiredLinks::openFailureReportsTheReason()
{
    WiredRig rig;
    rig.device->openOk = false;
    Jxen::_Jx_DEVICE_DATA record;
    record.isHid = true;
    rig.manager->connectToDevice(record, false);
    QVERIFY(testsupport::waitUntil([&] { return rig.log.states.size() == 1; }));
    QCOMPARE(rig.log.events, (QStringList{"startConnect", "connectFailed", "notConnected"}));
    QCOMPARE(rig.manager->getConnectFailReason(), QStringLiteral("access denied"));
    QCOMPARE(rig.device->get<int>([&] { return rig.device->opens; }), 1);
}

void TestWiredLinks::disconnectStopsTheThreadAfterQueuedWrites()
{
    WiredRig rig;
    QVERIFY(rig.connect());
    QPointer<Jxen::JxThreadedLink> link = rig.backend->lastLink;
    QVERIFY(link);
    QVERIFY(link->threadRunning());
    QVERIFY(rig.manager->sendData("w1", false));
    QVERIFY(rig.manager->sendData("w2", false));
    rig.manager->disconnectDevice();
    // close() waited for the thread: the device is closed right away.
    QVERIFY(rig.deviceClosed());
    QVERIFY(!link || !link->threadRunning());
    QCOMPARE(rig.device->get<QList<QByteArray>>([&] { return rig.device->written; }), (QList<QByteArray>{"w1", "w2"}));
    rig.device->push("too late");
    // The I/O thread has ended: what it handed to the GUI thread is all
    // there is, and it has been delivered.
    QVERIFY(testsupport::settlePosted());
    QVERIFY(rig.log.reads.isEmpty());
    QCOMPARE(rig.device->get<int>([&] { return rig.device->readsWhileClosed; }), 0);
    QCOMPARE(rig.log.events, (QStringList{"startConnect", "connected", "notConnected", "disconnectDevice"}));
    QVERIFY(!rig.log.states.last().upload);
}

void TestWiredLinks::managerDestroyedWhileConnected()
{
    WiredRig rig;
    QVERIFY(rig.connect());
    rig.device->push("in flight");
    rig.manager.reset();
    QVERIFY(rig.deviceClosed());
    // The I/O thread ended with the link: what it had handed to the GUI
    // thread is delivered (to nothing: it went with the link).
    QVERIFY(testsupport::settlePosted());
}

void TestWiredLinks::machineKindLookups_data()
{
    QTest::addColumn<int>("vid");
    QTest::addColumn<int>("pid");
    QTest::addColumn<bool>("hid");
    QTest::addColumn<int>("kind");  // -1: none
    QTest::newRow("M720 on HID") << 0x0483 << 0x5750 << true << 0;
    QTest::newRow("M72 on HID") << 0x04E7 << 0x5818 << true << 1;
    QTest::newRow("M760 on USB") << 0x2E3C << 0x5740 << false << 2;
    QTest::newRow("M74 on USB") << 0x2E3C << 0x5730 << false << 4;
    QTest::newRow("HID ids asked as USB") << 0x0483 << 0x5750 << false << -1;
    QTest::newRow("USB ids asked as HID") << 0x2E3C << 0x5741 << true << -1;
    QTest::newRow("right product, other vendor") << 0x1234 << 0x5750 << true << -1;
    QTest::newRow("unknown") << 0x0001 << 0x0002 << false << -1;
}

void TestWiredLinks::machineKindLookups()
{
    QFETCH(int, vid);
    QFETCH(int, pid);
    QFETCH(bool, hid);
    QFETCH(int, kind);
    const auto found = Jxen::machineKindOf(quint16(vid), quint16(pid), hid);
    QCOMPARE(found ? int(*found) : -1, kind);
    if (kind >= 0) {
        const QString name = Jxen::deviceTable.value(DEVICETYPE(kind)).name;
        const auto named = Jxen::machineKindNamed(name);
        QVERIFY(named.has_value());
        QCOMPARE(int(*named), kind);
    }
}

void TestWiredLinks::foundRecordTakesTheKnownModel()
{
    Jxen::_Jx_DEVICE_DATA orna;
    orna.id = 7;
    orna.type = QStringLiteral("M720");
    orna.series = QStringLiteral("Velta Orna");
    orna.maker = QStringLiteral("Zf");
    orna.isConnected = true;  // must not leak into a found machine
    Jxen::_Jx_DEVICE_DATA lumo;
    lumo.type = QStringLiteral("M760");

    const Jxen::_Jx_DEVICE_DATA hid = Jxen::recordForKind(DEVICE_M720_HID, {lumo, orna});
    QCOMPARE(hid.id, 7);
    QCOMPARE(hid.series, QStringLiteral("Velta Orna"));
    QCOMPARE(hid.maker, QStringLiteral("Zf"));
    QCOMPARE(hid.name, QStringLiteral("M720-HID"));
    QCOMPARE(hid.vid, quint16(0x0483));
    QCOMPARE(hid.pid, quint16(0x5750));
    QVERIFY(hid.isHid);
    QVERIFY(!hid.isUsb);
    QVERIFY(!hid.isConnected);

    const Jxen::_Jx_DEVICE_DATA usb = Jxen::recordForKind(DEVICE_M76_USB, {lumo, orna});
    QCOMPARE(usb.type, QStringLiteral("M76"));  // no known model: the kind's own code
    QCOMPARE(usb.id, -1);
    QCOMPARE(usb.name, QStringLiteral("M76-USB"));
    QVERIFY(usb.isUsb);
    QVERIFY(!usb.isHid);
}

void TestWiredLinks::usbIdsForRecords()
{
    quint16 vid = 0;
    quint16 pid = 0;
    Jxen::_Jx_DEVICE_DATA byName;
    byName.name = QStringLiteral("M760-USB");
    QVERIFY(Jxen::usbIdsForRecord(byName, &vid, &pid));
    QCOMPARE(vid, quint16(0x2E3C));
    QCOMPARE(pid, quint16(0x5740));

    Jxen::_Jx_DEVICE_DATA own = byName;
    own.vid = 0x1111;
    own.pid = 0x2222;
    QVERIFY(Jxen::usbIdsForRecord(own, &vid, &pid));
    QCOMPARE(vid, quint16(0x1111));
    QCOMPARE(pid, quint16(0x2222));

    Jxen::_Jx_DEVICE_DATA none;
    none.name = QStringLiteral("M740-USB");  // a name without a table row
    QVERIFY(!Jxen::usbIdsForRecord(none, &vid, &pid));
}

void TestWiredLinks::realBackendsWithoutHardware_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isUsb");
    QTest::addColumn<bool>("isHid");
    QTest::newRow("usb, ids from the kind name") << "USB"
                                                 << "M760-USB" << true << false;
    QTest::newRow("usb, no ids at all") << "USB"
                                        << "M740-USB" << true << false;
    QTest::newRow("hid, ids from the kind name") << "HID"
                                                 << "M720-HID" << false << true;
    QTest::newRow("hid, no ids at all") << "HID"
                                        << "" << false << true;
    QTest::newRow("bluetooth") << "Bluetooth"
                               << "Velta Pivo" << false << false;
}

void TestWiredLinks::realBackendsWithoutHardware()
{
    QFETCH(QString, backend);
    QFETCH(QString, name);
    QFETCH(bool, isUsb);
    QFETCH(bool, isHid);
    // No machine is attached here: opening fails cleanly, without a crash,
    // through the normal failure signals.
    Jxen::JxDeviceManagerBase manager;
    Jxen::JxDeviceManagerBase::BackendList list = Jxen::JxDeviceManagerBase::platformBackends();
    manager.setBackends(list);
    QCOMPARE(int(list.size()), 3);
    DeviceSignalLog log(manager);
    Jxen::_Jx_DEVICE_DATA record;
    record.name = name;
    record.isUsb = isUsb;
    record.isHid = isHid;
    manager.connectToDevice(record, false);
    QCOMPARE(manager.getConnectMethod(), backend);
    QVERIFY(testsupport::waitUntil([&] { return log.states.size() == 1; }, 10000));
    QCOMPARE(log.events, (QStringList{"startConnect", "connectFailed", "notConnected"}));
    QVERIFY(!manager.getConnectFailReason().isEmpty());

    // A search reports no machine kinds that are not in the tables, and ends
    // with all three finished signals.
    log.events.clear();
    manager.startSearchDeviceList({}, QStringLiteral("M760"), 10000);
    QVERIFY(testsupport::waitUntil([&] { return log.events.contains("btDone"); }, 10000));
    QCOMPARE(log.events.mid(log.events.size() - 3), (QStringList{"usbDone", "hidDone", "btDone"}));
}

void TestWiredLinks::plugMonitorAsksForSwitch()
{
    SimulatedMachine already;  // plugged in before the monitor starts: no event
    Jxen::JxDeviceManagerBase manager;
    manager.setBackends({std::make_shared<Jxen::JxLoopbackBackend>()});
    manager.setPlugMonitorInterval(10);
    QSignalSpy toHid(&manager, &Jxen::JxDeviceManagerBase::sig_changeToHID);
    QSignalSpy toUsb(&manager, &Jxen::JxDeviceManagerBase::sig_changeToUSB);
    manager.initDeviceManager();
    // The first look notes what is there; the monitor's later turns find
    // nothing new in it.
    auto* monitor = manager.findChild<QTimer*>();
    QVERIFY(monitor);
    QSignalSpy turns(monitor, &QTimer::timeout);
    QVERIFY(testsupport::waitForSignal(turns, 3));
    QCOMPARE(toHid.count(), 0);

    SimulatedMachine hid;
    hid.unplug();
    hid.setIdentity(QStringLiteral("M72-HID"), QStringLiteral("hid-2"), Jxen::LinkHid);
    Jxen::_Jx_DEVICE_DATA r = hid.record();
    r.vid = 0x04E7;
    r.pid = 0x5818;
    hid.setRecord(r);
    hid.plugIn();
    QVERIFY(testsupport::waitForSignal(toHid));
    QCOMPARE(toHid.first().first().value<DEVICETYPE>(), DEVICE_M72_HID);

    SimulatedMachine usb;
    usb.unplug();
    usb.setIdentity(QStringLiteral("M760-USB"), QStringLiteral("usb-2"), Jxen::LinkUsb);
    r = usb.record();
    r.vid = 0x2E3C;
    r.pid = 0x5740;
    usb.setRecord(r);
    usb.plugIn();
    QVERIFY(testsupport::waitForSignal(toUsb));
    QCOMPARE(toUsb.first().first().value<DEVICETYPE>(), DEVICE_M760_USB);

    // Still plugged in: no repeat. Out and in again: once more.
    manager.setPlugMonitorInterval(0);
    manager.scanForPluggedMachines();
    QCOMPARE(toHid.count(), 1);
    QCOMPARE(toUsb.count(), 1);
    usb.unplug();
    manager.scanForPluggedMachines();
    usb.plugIn();
    manager.scanForPluggedMachines();
    QCOMPARE(toUsb.count(), 2);
    QCOMPARE(toHid.count(), 1);
}

void TestWiredLinks::plugMonitorStaysQuietWhenBusy_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("expectSwitch");
    QTest::newRow("connected over HID") << "hid" << false;
    QTest::newRow("connected over USB") << "usb" << false;
    QTest::newRow("cut data under way") << "cutting" << false;
    QTest::newRow("connected over Bluetooth") << "bluetooth" << true;
}

void TestWiredLinks::plugMonitorStaysQuietWhenBusy()
{
    QFETCH(QString, situation);
    QFETCH(bool, expectSwitch);
    SimulatedMachine current;
    if (situation == "usb")
        current.setIdentity(QStringLiteral("M76-USB"), QStringLiteral("cur"), Jxen::LinkUsb);
    else if (situation == "bluetooth")
        current.setIdentity(QStringLiteral("Velta Pivo"), QStringLiteral("AA:BB"), Jxen::LinkBluetooth);
    else
        current.setIdentity(QStringLiteral("M720-HID"), QStringLiteral("cur"), Jxen::LinkHid);
    Jxen::JxDeviceManagerBase manager;
    manager.setBackends({std::make_shared<Jxen::JxLoopbackBackend>()});
    manager.setPlugMonitorInterval(0);  // looks only when asked: no timing involved
    manager.initDeviceManager();
    if (situation == "cutting") {
        manager.setIsCuttingData(true);
    } else {
        manager.connectToDevice(current.record(), false);
        QVERIFY(testsupport::waitUntil([&] { return manager.isDeviceConnected(); }));
    }
    QSignalSpy toHid(&manager, &Jxen::JxDeviceManagerBase::sig_changeToHID);

    SimulatedMachine plugged;
    plugged.unplug();
    plugged.setIdentity(QStringLiteral("M720-HID"), QStringLiteral("new"), Jxen::LinkHid);
    plugged.plugIn();
    manager.scanForPluggedMachines();
    QCOMPARE(toHid.count(), expectSwitch ? 1 : 0);
    if (expectSwitch)
        QCOMPARE(toHid.first().first().value<DEVICETYPE>(), DEVICE_M720_HID);
}

DORVIK_TEST_CORE_MAIN(TestWiredLinks)
#include "tst_appbase_device_wired.moc"
