#include "TestSupport.h"
#include "TrackRecorder.h"

#include "DeviceMgrFixture.h"
#include "DeviceReport.h"
#include "FakeHttpServer.h"
#include "JxHelper.h"
#include "JxLogManager.h"
#include "SimulatedK7.h"
#include "SimulatedMachineRegistry.h"
#include "device_adapter_k7.h"
#include "device_manager.h"
#include "ui_device_connection_view.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QByteArray kLinkKey("0123456789abcdef");

Jxen::_Jx_DEVICE_DATA connectedModel(const QString& code, const QString& address, int link)
{
    Jxen::_Jx_DEVICE_DATA device = devicetest::knownModel(code);
    device.name = code + QStringLiteral("-dev");
    device.address = address;
    device.isUsb = link == 2;
    device.isHid = link == 4;
    device.isConnected = true;
    return device;
}

}  // namespace

class TestDeviceIdentity : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;
    std::unique_ptr<testsupport::SimulatedMachineRegistry> registry;
    std::unique_ptr<JxDeviceMgr> mgr;

    Jxen::DeviceManager& transport() { return Jxen::DeviceManager::instance(); }

    void makeManager(const Jxen::_Jx_DEVICE_DATA& current)
    {
        mgr = std::make_unique<JxDeviceMgr>();
        Common::Instance()->setCurrentDeviceData(current);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
        Jxen::JxConfigManager::instance()->setValue(Jxen::DeviceAdapterK7::linkKeySettingName(),
                                                    QString::fromLatin1(kLinkKey));
        transport().initDeviceAdapter();
        server.route("POST", "/device/snprefix/list", testsupport::FakeResponse::json("{}"));
        server.route("POST", "/device/upload", testsupport::FakeResponse::json("{\"code\":0}"));
        registry = std::make_unique<testsupport::SimulatedMachineRegistry>(transport());
        devicetest::useShortDelays();
    }

    void init()
    {
        mgr.reset();
        transport().disconnectDevice();
        registry->clear();
        QCoreApplication::processEvents();
        testsupport::TrackRecorder::clear();
        server.clearRequests();
    }

    void cleanupTestCase()
    {
        mgr.reset();
        transport().disconnectDevice();
        registry.reset();
    }

    void serialNumbers_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("used");
        const QString uuidTail = Jxen::JxHelper::getDeviceUuid().right(4);
        QTest::newRow("printable") << "E001A7"
                                   << "AA:01"
                                   << "E001A7";
        QTest::newRow("control characters only, address") << QString("\x01\x02\x7f") << "AA:01"
                                                          << "E003E552001AA:01";
        QTest::newRow("empty, no address") << ""
                                           << ""
                                           << "E003E552001" + uuidTail;
        QTest::newRow("mixed is kept as received") << QString(
            "E0\x01"
            "01") << "AA:01"
                                                   << QString(
                                                          "E0\x01"
                                                          "01");
    }

    void serialNumbers()
    {
        QFETCH(QString, raw);
        QFETCH(QString, address);
        QFETCH(QString, used);
        makeManager(connectedModel(QStringLiteral("M760"), address, 1));
        devicetest::PanelsWithoutWindow panels;
        mgr->setWindowHost(&panels);
        auto* dialog = new DeviceConnectionView;
        JxDevicePanelHostTestAccess::connectionView(panels) = dialog;
        emit transport().sig_transportSN(raw);
        QCOMPARE(Common::Instance()->getCurrentDevice().snNumber, used);
        QCOMPARE(Jxen::JxConfigManager::instance()->getLastConnectedSN(), raw);
        QCOMPARE(dialog->form()->labDeviceSN->text(), raw);
        delete dialog;
        mgr->setWindowHost(nullptr);
    }

    void chainOfAK7MachineAndItsSubstituteSerial()
    {
        testsupport::SimulatedMachine* machine = registry->addHid(QStringLiteral("M720-HID"), QStringLiteral("M720"));
        auto k7 = testsupport::SimulatedK7::install(*machine, kLinkKey);
        k7->setSerialNumber(QByteArray("\x01\x02\x03", 3));
        k7->setFirmwareVersion("V2.3.4");
        makeManager(devicetest::knownModel(QStringLiteral("M720")));
        QSignalSpy changed(mgr.get(), &JxDeviceMgr::sig_connectStateChanged);
        // A K7 machine on a HID link gets no firmware check.
        QTest::ignoreMessage(QtInfoMsg, "Does not support HID firmware upgrade(K7).");
        transport().connectToDevice(machine->record(), false);
        QVERIFY(testsupport::waitForSignal(changed, changed.count() + 1));

        // serial number, then firmware version: the substitute goes into the
        // machine once, the firmware check starts once, the result is reported.
        QTRY_COMPARE(Common::Instance()->getCurrentDevice().firmwareVer, QStringLiteral("2.3.4"));
        const QString substitute = QStringLiteral("E003E552001") + machine->record().address;
        QCOMPARE(Common::Instance()->getCurrentDevice().snNumber, substitute);
        QCOMPARE(k7->commandsWithId(0xbb, 0x79).size(), 1);
        QVERIFY(k7->commandsWithId(0xbb, 0x79).first().contains(substitute.toUtf8().left(15)));
        QVERIFY(!mgr->firmwareCheckModel());
        QCOMPARE(devicetest::events("PCConnectResults").size(), 1);
        QVERIFY(devicetest::flag(devicetest::events("PCConnectResults").first(), "is_success"));
        const std::vector<std::string> calls = testsupport::TrackRecorder::calls();
        QVERIFY(std::find(calls.begin(), calls.end(), "updateConnectedDeviceData") != calls.end());
        QTRY_COMPARE(server.requests("POST", "/device/upload").size(), 1);  // HID: uploaded

        // A second unusable serial number of the same connection writes nothing.
        emit transport().sig_transportSN(QString("\x01"));
        QVERIFY(testsupport::waitUntil([&] { return k7->commandsWithId(0xaa, 0x7a).size() >= 2; }));
        QCOMPARE(k7->commandsWithId(0xbb, 0x79).size(), 1);
    }

    void firmwareCheckOncePerConnection()
    {
        // Each check asks the server once.
        server.route("POST", "/firmware/version/latest", testsupport::FakeResponse::json("{\"data\":{}}"));
        Jxen::_Jx_DEVICE_DATA device = connectedModel(QStringLiteral("M760"), QStringLiteral("AA:01"), 1);
        device.snNumber = QStringLiteral("SN1");
        makeManager(device);
        const auto checks = [&] { return server.requests("POST", "/firmware/version/latest").size(); };
        for (int i = 0; i < 2; ++i)
            emit transport().sig_transportFirmwareVersion(QStringLiteral("1.0.%1").arg(i));
        QTRY_COMPARE(checks(), 1);
        QCOMPARE(Jxen::JxConfigManager::instance()->getLastConnectedFirmwareVer(), QStringLiteral("1.0.1"));
        QCOMPARE(devicetest::events("PCConnectResults").size(), 2);
        emit transport().sig_startConnect();
        emit transport().sig_transportFirmwareVersion(QStringLiteral("1.0.2"));
        QTRY_COMPARE(checks(), 2);
        emit transport().sig_clientDisconnected();
        emit transport().sig_transportFirmwareVersion(QStringLiteral("1.0.3"));
        QTRY_COMPARE(checks(), 3);
        QCOMPARE(QJsonDocument::fromJson(server.requests("POST", "/firmware/version/latest").last().body)
                     .object()
                     .value("version")
                     .toString(),
                 QStringLiteral("1.0.3"));
    }

    void uploadsAfterFirmwareAndAddress_data()
    {
        QTest::addColumn<int>("link");
        QTest::addColumn<int>("afterFirmware");
        QTest::newRow("USB") << 2 << 0;
        QTest::newRow("HID") << 4 << 1;
        QTest::newRow("Bluetooth") << 1 << 1;
    }

    void uploadsAfterFirmwareAndAddress()
    {
        QFETCH(int, link);
        QFETCH(int, afterFirmware);
        makeManager(connectedModel(QStringLiteral("M760"), QString(), link));
        emit transport().sig_transportFirmwareVersion(QStringLiteral("3.1"));
        emit transport().sig_transportMacAddr(QStringLiteral("AA:BB:CC"));
        QCOMPARE(Common::Instance()->getCurrentDevice().address, QStringLiteral("AA:BB:CC"));
        QTRY_COMPARE(server.requests("POST", "/device/upload").size(), afterFirmware + 1);
    }

    void errorLogThrottle()
    {
        makeManager(Jxen::_Jx_DEVICE_DATA());
        qint64 now = 1000000000;
        const auto saved = JxDeviceMgr::monotonicClock();
        JxDeviceMgr::monotonicClock() = [&] { return now; };
        QSignalSpy uploads(&JxLogManager::Instance(), &JxLogManager::uploadRequested);
        QSignalSpy failed(&JxLogManager::Instance(), &JxLogManager::failedLogUploadRequested);
        emit transport().sig_reportMachineError();
        now += 500;
        emit transport().sig_reportMachineError();
        QCOMPARE(uploads.count(), 1);
        now += 1500;  // 2000 ms after the first upload
        emit transport().sig_reportMachineError();
        QCOMPARE(uploads.count(), 2);
        QCOMPARE(uploads.first().first().toInt(), int(JxLogManager::UploadCut));
        emit transport().sig_transportMachineError();
        emit transport().sig_transportMachineError();
        QCOMPARE(failed.count(), 2);
        JxDeviceMgr::monotonicClock() = saved;
    }

    void linkChangeDisconnectsThenConnectsLater()
    {
        testsupport::SimulatedMachine* bluetooth =
            registry->addBluetooth(QStringLiteral("Lumo"), QStringLiteral("AA:01"), -50);
        registry->addUsb(QStringLiteral("M760-USB"));
        makeManager(devicetest::knownModel(QStringLiteral("M760")));
        QSignalSpy changed(mgr.get(), &JxDeviceMgr::sig_connectStateChanged);
        transport().connectToDevice(bluetooth->record(), false);
        QVERIFY(testsupport::waitForSignal(changed, changed.count() + 1));
        devicetest::PanelsWithoutWindow panels;
        mgr->setWindowHost(&panels);
        auto* dialog = new DeviceConnectionView;
        JxDevicePanelHostTestAccess::connectionView(panels) = dialog;
        mgr->deviceReport().upsertDevice(QJsonObject{{"mac", "AA:01"}, {"rssi", -50}, {"name", "Lumo"}});
        const int searches = registry->searchCount();

        emit transport().sig_changeToUSB(DEVICE_M760_USB);
        QVERIFY(!transport().isDeviceConnected());  // disconnected at once
        QVERIFY(!transport().isConnecting());
        QTRY_VERIFY(transport().isDeviceConnected());
        const Jxen::_Jx_DEVICE_DATA now = transport().connectedDevice();
        QCOMPARE(now.name, QStringLiteral("M760-USB"));
        QVERIFY(now.isUsb && !now.isHid);
        QCOMPARE(mgr->deviceReport().getDeviceCount(), 0);
        QVERIFY(mgr->deviceReport().m_beginTime.isValid());
        // The dialog searches again at once.
        QTRY_VERIFY(registry->searchCount() > searches);
        delete dialog;
        mgr->setWindowHost(nullptr);

        // A manager gone before the delay connects nothing.
        emit transport().sig_changeToHID(DEVICE_M720_HID);
        QVERIFY(!transport().isDeviceConnected());
        mgr.reset();
        QSignalSpy attempts(&transport(), &Jxen::JxDeviceManagerBase::sig_startConnect);
        // Every timer of the delay has fired, and what it queued has run.
        QVERIFY(testsupport::letTimersFire(JxDeviceMgr::timing().linkChangeMs));
        QVERIFY(testsupport::letTimersFire(0));
        QCOMPARE(attempts.count(), 0);
    }

    void reportProperties()
    {
        DeviceReport report;
        report.upsertDevice(QJsonObject{{"mac", "BB"}, {"rssi", -60}, {"name", "one"}});
        report.upsertDevice(QJsonObject{{"mac", "AA"}, {"rssi", -70}, {"name", "two"}});
        report.upsertDevice(QJsonObject{{"mac", "BB"}, {"rssi", -40}, {"name", "one"}});
        QCOMPARE(report.getDeviceCount(), 2);
        QCOMPARE(report.getTargetDevice("BB").value("rssi").toInt(), -40);
        QVERIFY(report.getTargetDevice("CC").isEmpty());

        const QStringList common{"device_logType", "search_devices", "begin_timestamp",
                                 "end_timestamp",  "ble_status",     "search_status"};
        report.m_logType = "search";
        QCOMPARE(devicetest::keysOf(report.properties()), common + QStringList{"log"});
        const auto devices = std::get<std::vector<std::string>>(report.properties().value("search_devices"));
        QCOMPARE(QString::fromStdString(devices.front()),
                 QStringLiteral("{\"mac\":\"AA\",\"name\":\"two\",\"rssi\":-70}"));

        report.m_logType = "connect";
        const QStringList connectKeys{"connected_type", "connected_status", "device_mac",
                                      "device_sn",      "device_rssi",      "device_type",
                                      "device_name",    "device_version",   "log"};
        QCOMPARE(devicetest::keysOf(report.properties()), common + connectKeys);

        // Sending clears only the log type, the machine and the log.
        report.m_beginTime = QDateTime::fromMSecsSinceEpoch(1234);
        report.m_bleStatus = "poweredOn";
        report.m_log = "file";
        report.PCPerformanceDeviceLog();
        QCOMPARE(devicetest::events("PCPerformanceDeviceLog").size(), 1);
        QVERIFY(report.m_logType.empty() && report.m_log.empty());
        QCOMPARE(report.getDeviceCount(), 2);
        QCOMPARE(report.m_beginTime.toMSecsSinceEpoch(), qint64(1234));
        QCOMPARE(report.m_bleStatus, std::string("poweredOn"));
        QVERIFY(testsupport::TrackRecorder::calls().back() == "flush");
    }
};

DORVIK_TEST_MAIN(TestDeviceIdentity)
#include "tst_device_identity.moc"
