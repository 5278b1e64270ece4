#include "TestSupport.h"
#include "TrackRecorder.h"

#include "DeviceMgrFixture.h"
#include "FakeHttpServer.h"
#include "JxLogManager.h"
#include "SimulatedMachineRegistry.h"
#include "device_manager.h"

using Outcome = testsupport::SimulatedMachineRegistry::Outcome;

class TestDeviceReconnectLoop : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;
    std::unique_ptr<testsupport::SimulatedMachineRegistry> registry;
    std::unique_ptr<devicetest::RecordingHost> host;
    std::unique_ptr<JxDeviceMgr> mgr;

    Jxen::DeviceManager& transport() { return Jxen::DeviceManager::instance(); }

    QList<sensors_analytics::PropertiesNode> searchReports() const
    {
        QList<sensors_analytics::PropertiesNode> list;
        for (const auto& report : devicetest::events("PCPerformanceDeviceLog")) {
            if (devicetest::text(report, "device_logType") == QLatin1String("search"))
                list << report;
        }
        return list;
    }

    void startLoop(const QString& currentModel)
    {
        mgr = std::make_unique<JxDeviceMgr>();
        mgr->setWindowHost(host.get());
        devicetest::setCurrentModel(currentModel);
        mgr->initLoopForLastConnection();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
        server.route("POST", "/device/snprefix/list", testsupport::FakeResponse::json("{}"));
        registry = std::make_unique<testsupport::SimulatedMachineRegistry>(transport());
        devicetest::useShortDelays();
    }

    void init()
    {
        mgr.reset();
        transport().disconnectDevice();
        registry->clear();
        registry->setReady(true);
        registry->setBluetoothOutcome(Outcome::Finished);
        QCoreApplication::processEvents();
        testsupport::TrackRecorder::clear();
        host = std::make_unique<devicetest::RecordingHost>();
    }

    void cleanupTestCase()
    {
        mgr.reset();
        transport().disconnectDevice();
        registry.reset();
    }

    void choice_data()
    {
        QTest::addColumn<QStringList>("machines");  // kind:name[:address]
        QTest::addColumn<QString>("currentModel");
        QTest::addColumn<QString>("connected");  // name, or empty for none
        QTest::addColumn<QString>("bleStatus");  // search report expected, or empty for none
        QTest::newRow("last Bluetooth machine") << QStringList{"bt:Other:AA:02", "bt:Mine:AA:01"} << "M760"
                                                << "Mine"
                                                << "poweredOn";
        QTest::newRow("another Bluetooth machine only") << QStringList{"bt:Other:AA:02"} << "M760"
                                                        << ""
                                                        << "poweredOn";
        QTest::newRow("USB only") << QStringList{"usb:M760-USB"} << "M720"
                                  << "M760-USB"
                                  << "";
        QTest::newRow("HID only") << QStringList{"hid:M720-HID"} << "M760"
                                  << "M720-HID"
                                  << "";
        QTest::newRow("both, K9") << QStringList{"hid:M720-HID", "usb:M760-USB"} << "M760"
                                  << "M760-USB"
                                  << "";
        QTest::newRow("both, K7") << QStringList{"hid:M720-HID", "usb:M760-USB"} << "M720"
                                  << "M720-HID"
                                  << "";
        QTest::newRow("both, K8") << QStringList{"hid:M720-HID", "usb:M760-USB"} << "M74"
                                  << ""
                                  << "poweredOn";
        QTest::newRow("nothing") << QStringList() << "M760"
                                 << ""
                                 << "poweredOn";
    }

    void choice()
    {
        QFETCH(QStringList, machines);
        QFETCH(QString, currentModel);
        QFETCH(QString, connected);
        QFETCH(QString, bleStatus);
        Jxen::JxConfigManager::instance()->setLastConnectedAddress(QStringLiteral("AA:01"));
        for (const QString& spec : machines) {
            const QStringList parts = spec.split(':');
            if (parts[0] == "usb")
                registry->addUsb(parts[1]);
            else if (parts[0] == "hid")
                registry->addHid(parts[1]);
            else
                registry->addBluetooth(parts[1], parts.mid(2).join(':'), -40);
        }
        const int searches = registry->searchCount();
        startLoop(currentModel);
        QTRY_COMPARE(registry->searchCount(), searches + 1);
        QVERIFY(!JxDeviceMgrTestAccess::reconnectTimer(*mgr));
        if (!connected.isEmpty()) {
            QTRY_VERIFY(transport().isDeviceConnected());
            QCOMPARE(transport().connectedDevice().name, connected);
            QCOMPARE(transport().getConnectRoutine(), QStringLiteral("auto"));
            QVERIFY(!JxDeviceMgrTestAccess::loopSearching(*mgr));
        }
        if (!bleStatus.isEmpty()) {
            QTRY_COMPARE(searchReports().size(), 1);
            QCOMPARE(devicetest::text(searchReports().first(), "ble_status"), bleStatus);
            QVERIFY(devicetest::flag(searchReports().first(), "search_status"));
            QVERIFY(!searchReports().first().contains("device_mac"));
        } else {
            // A wired choice ends the subscriptions: no Bluetooth report follows.
            QTRY_VERIFY(!devicetest::events("PCPerformanceDeviceLog").isEmpty());  // the connect report
            QVERIFY(searchReports().isEmpty());
        }
        if (connected.isEmpty())
            QVERIFY(!transport().isDeviceConnected());
    }

    // The program starts the loop a second time once the machine is chosen;
    // by then the first start may have connected the machine: the second
    // leaves that connection alone (no search, no new connection, nothing
    // ends it), and so does a search that finds a machine connected
    // meanwhile.
    void aConnectedMachineStaysConnected_data()
    {
        QTest::addColumn<bool>("connectedDuringTheSearch");
        QTest::newRow("connected when the loop starts") << false;
        QTest::newRow("connected during the search") << true;
    }
    void aConnectedMachineStaysConnected()
    {
        QFETCH(bool, connectedDuringTheSearch);
        registry->addUsb(QStringLiteral("M760-USB"));
        startLoop(QStringLiteral("M760"));
        QTRY_VERIFY(transport().isDeviceConnected());
        QTRY_VERIFY(!JxDeviceMgrTestAccess::loopSearching(*mgr));
        QSignalSpy states(&transport(), &Jxen::JxDeviceManagerBase::sig_connectStateChanged);
        const int searches = registry->searchCount();
        if (connectedDuringTheSearch) {
            // The search reports the machine after the loop saw none connected.
            transport().disconnectDevice();
            QTRY_VERIFY(!transport().isDeviceConnected());
            QObject::connect(&transport(), &Jxen::JxDeviceManagerBase::sig_updateUSBDeviceDataFinished, mgr.get(),
                             [this] {
                                 if (!transport().isDeviceConnected())
                                     transport().connectToDevice(registry->machines().first()->record(), false);
                             });
            states.clear();
        }
        mgr->initLoopForLastConnection();
        QPointer<QTimer> timer = JxDeviceMgrTestAccess::reconnectTimer(*mgr);
        QVERIFY(timer);
        QTRY_VERIFY(!timer);
        if (connectedDuringTheSearch) {
            QTRY_COMPARE(registry->searchCount(), searches + 1);
            QTRY_VERIFY(!JxDeviceMgrTestAccess::loopSearching(*mgr));
        } else {
            QCOMPARE(registry->searchCount(), searches);
            QVERIFY(!JxDeviceMgrTestAccess::loopSearching(*mgr));
        }
        QVERIFY(transport().isDeviceConnected());
        QVERIFY(testsupport::letTimersFire(50));
        // Nothing ended the connection the loop found.
        QStringList changes;
        for (const QList<QVariant>& state : states)
            changes << (state.at(1).toBool() ? QStringLiteral("connected") : QStringLiteral("disconnected"));
        QCOMPARE(changes, connectedDuringTheSearch ? QStringList{"connected"} : QStringList());
    }

    void lastBluetoothMachineKeepsItsSeenSignalStrength()
    {
        Jxen::JxConfigManager::instance()->setLastConnectedAddress(QStringLiteral("AA:01"));
        registry->addBluetooth(QStringLiteral("Mine"), QStringLiteral("AA:01"), -37);
        startLoop(QStringLiteral("M760"));
        QTRY_VERIFY(transport().isDeviceConnected());
        QCOMPARE(int(transport().connectedDevice().rssi), -37);
        QTRY_COMPARE(searchReports().size(), 1);
        const auto report = searchReports().first();
        const auto list = std::get<std::vector<std::string>>(report.value("search_devices"));
        QCOMPARE(int(list.size()), 1);
        QVERIFY(QString::fromStdString(list.front()).contains("\"rssi\":-37"));
    }

    void transportReadiness_data()
    {
        QTest::addColumn<bool>("ready");
        QTest::addColumn<int>("waits");
        QTest::newRow("ready at once") << true << 0;
        QTest::newRow("never ready") << false << 5;
    }

    void transportReadiness()
    {
        QFETCH(bool, ready);
        QFETCH(int, waits);
        registry->setReady(ready);
        const int searches = registry->searchCount();
        startLoop(QStringLiteral("M760"));
        QVERIFY(JxDeviceMgrTestAccess::reconnectTimer(*mgr));
        QCOMPARE(JxDeviceMgrTestAccess::reconnectTimer(*mgr)->interval(), JxDeviceMgr::timing().loopStartMs);
        QTRY_COMPARE(registry->searchCount(), searches + 1);
        QCOMPARE(JxDeviceMgrTestAccess::loopRetries(*mgr), waits);
    }

    void dialogVisibleWhenTheTimerFires()
    {
        registry->addUsb(QStringLiteral("M760-USB"));
        const int searches = registry->searchCount();
        startLoop(QStringLiteral("M760"));
        host->window.show();
        auto* dialog = new DeviceConnectionView(&host->window);
        dialog->show();
        JxDevicePanelHostTestAccess::connectionView(*host) = dialog;
        QPointer<QTimer> timer = JxDeviceMgrTestAccess::reconnectTimer(*mgr);
        QVERIFY(timer);
        QTRY_VERIFY(!timer);
        QCOMPARE(registry->searchCount(), searches);
        QVERIFY(!transport().isDeviceConnected());
    }

    void bluetoothOutcomes_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("bleStatus");
        QTest::newRow("off") << int(Outcome::NotTurnedOn) << "poweredOff";
        QTest::newRow("set-up error") << int(Outcome::SetUpError) << "resetting";
        QTest::newRow("search error") << int(Outcome::SearchError) << "adapter gone";
    }

    void bluetoothOutcomes()
    {
        QFETCH(int, outcome);
        QFETCH(QString, bleStatus);
        registry->setBluetoothOutcome(Outcome(outcome), QStringLiteral("adapter gone"));
        QSignalSpy uploads(&JxLogManager::Instance(), &JxLogManager::uploadRequested);
        // Connected before the manager: the spy counts an answer just before
        // the manager handles it, in the same emission.
        QSignalSpy answers(&JxLogManager::Instance(), &JxLogManager::PCPerformanceSearchLog);
        const int searches = registry->searchCount();
        startLoop(QStringLiteral("M760"));
        QTRY_COMPARE(searchReports().size(), 1);
        const auto report = searchReports().first();
        QCOMPARE(devicetest::text(report, "ble_status"), bleStatus);
        QVERIFY(!devicetest::flag(report, "search_status"));
        const bool searchError = Outcome(outcome) == Outcome::SearchError;
        QCOMPARE(uploads.count(), searchError ? 1 : 0);
        QVERIFY(!JxDeviceMgrTestAccess::loopSearching(*mgr));

        if (searchError) {
            // Only the first search log answer in the manager's life is reported.
            mgr->initLoopForLastConnection();
            QTRY_COMPARE(uploads.count(), 2);
            QTRY_COMPARE(registry->searchCount(), searches + 2);
            // The second upload's answer has come and been handled.
            QTRY_COMPARE(answers.count(), 2);
            QCOMPARE(searchReports().size(), 1);
        }
    }
};

DORVIK_TEST_MAIN(TestDeviceReconnectLoop)
#include "tst_device_reconnect_loop.moc"
