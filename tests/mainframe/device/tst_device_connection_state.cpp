#include "TestSupport.h"
#include "TrackRecorder.h"

#include "DeviceMgrFixture.h"
#include "FakeHttpServer.h"
#include "JxLogManager.h"
#include "JxToastEx.h"
#include "SimulatedMachineRegistry.h"
#include "device_adapter_k8.h"
#include "device_adapter_k9.h"
#include "device_manager.h"
#include "ui_devicestatustipsview.h"
#include "ui_upgradeprocessview.h"

#include <QLabel>

using devicetest::RecordingHost;

class TestDeviceConnectionState : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;
    std::unique_ptr<testsupport::SimulatedMachineRegistry> registry;
    std::unique_ptr<RecordingHost> host;
    std::unique_ptr<JxDeviceMgr> mgr;
    QStringList order;  // the manager's signals, in order
    QStringList pageMessages;

    Jxen::DeviceManager& transport() { return Jxen::DeviceManager::instance(); }

    void makeManager(bool withHost = true)
    {
        mgr = std::make_unique<JxDeviceMgr>();
        if (withHost)
            mgr->setWindowHost(host.get());
        connect(mgr.get(), &JxDeviceMgr::sig_updateDeviceConnectionStatus, this,
                [this](bool connected, const QString&) { order << QStringLiteral("status:%1").arg(connected); });
        connect(mgr.get(), &JxDeviceMgr::sig_connectStateChanged, this,
                [this](const Jxen::_Jx_DEVICE_DATA&, bool connected) {
                    order << QStringLiteral("state:%1").arg(connected);
                });
        connect(mgr.get(), &JxDeviceMgr::sig_sendPageMessage, this,
                [this](const QString& page, const QString& method, const QString& value) {
                    pageMessages << page + '|' + method + '|' + value;
                });
    }

    bool connectTo(testsupport::SimulatedMachine* machine, bool automatic = false)
    {
        QSignalSpy changed(mgr.get(), &JxDeviceMgr::sig_connectStateChanged);
        transport().connectToDevice(machine->record(), automatic);
        return testsupport::waitForSignal(changed);
    }

    QList<Jxen::JxToastEx*> toasts() const { return host->window.findChildren<Jxen::JxToastEx*>(); }
    QStringList toastTexts() const
    {
        QStringList list;
        for (Jxen::JxToastEx* toast : toasts())
            list << toast->textLabel()->text();
        return list;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
        server.route("POST", "/device/snprefix/list", testsupport::FakeResponse::json("{}"));
        server.route("POST", "/device/upload", testsupport::FakeResponse::json("{\"code\":0}"));
        registry = std::make_unique<testsupport::SimulatedMachineRegistry>(transport());
        Jxen::DeviceAdapterText::Timings fast;
        fast.serialQueryDelayMs = 5;
        fast.macQueryDelayMs = 10;
        fast.shortSerialQueryDelayMs = 5;
        transport().k8Adapter()->setTimings(fast);
        transport().k9Adapter()->setTimings(fast);
        devicetest::useShortDelays();
    }

    void init()
    {
        mgr.reset();
        transport().disconnectDevice();
        registry->clear();
        // Answers still queued for an earlier manager go nowhere.
        QCoreApplication::processEvents();
        Common::Instance()->setGuide(false);
        Common::Instance()->m_isCalibration = false;
        devicetest::setCurrentModel(QStringLiteral("M760"));
        Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
        config->setLastConnectedAddress(QStringLiteral("old-address"));
        config->setLastConnectedModel(QStringLiteral("previous series"));
        config->setLastConnectedModelType(QStringLiteral("previous type"));
        config->setLastConnectedDeviceName(QStringLiteral("previous name"));
        config->setLastConnectedModelToMake(QStringLiteral("Velta Lumo"));
        testsupport::TrackRecorder::clear();
        host = std::make_unique<RecordingHost>();
        order.clear();
        pageMessages.clear();
    }

    void cleanupTestCase()
    {
        mgr.reset();
        transport().disconnectDevice();
        registry.reset();
    }

    void connectOverEachLink_data()
    {
        QTest::addColumn<int>("link");  // 1 Bluetooth, 2 USB, 4 HID
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("storedAddress");
        QTest::addColumn<bool>("wiredQuery");
        QTest::newRow("USB keeps the stored address") << 2 << "usb-9"
                                                      << "old-address" << true;
        QTest::newRow("HID stores its address") << 4 << "hid-9"
                                                << "hid-9" << true;
        QTest::newRow("Bluetooth stores its address") << 1 << "AA:BB:CC:00:00:01"
                                                      << "AA:BB:CC:00:00:01" << false;
        QTest::newRow("Bluetooth without an address") << 1 << ""
                                                      << "old-address" << false;
    }

    void connectOverEachLink()
    {
        QFETCH(int, link);
        QFETCH(QString, address);
        QFETCH(QString, storedAddress);
        QFETCH(bool, wiredQuery);
        Jxen::_Jx_DEVICE_DATA record = devicetest::knownModel(QStringLiteral("M760"));
        record.name = QStringLiteral("Lumo-%1").arg(link);
        record.address = address;
        record.isUsb = link == 2;
        record.isHid = link == 4;
        testsupport::SimulatedMachine* machine = registry->add(record);
        makeManager();

        QVERIFY(connectTo(machine));
        QCOMPARE(order, (QStringList{"status:1", "state:1"}));
        QCOMPARE(pageMessages, QStringList{"MainPage|DeviceConnect|1"});
        const Jxen::_Jx_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
        QVERIFY(current.isConnected);
        QCOMPARE(current.name, record.name);
        QCOMPARE(Jxen::JxConfigManager::instance()->getLastConnectedAddress(), storedAddress);
        QCOMPARE(Jxen::JxConfigManager::instance()->getLastConnectedModel(), QStringLiteral("Velta Lumo"));
        QCOMPARE(Jxen::JxConfigManager::instance()->getLastConnectedModelType(), QStringLiteral("M760"));
        QCOMPARE(Jxen::JxConfigManager::instance()->getLastConnectedDeviceName(), record.name);
        QCOMPARE(testsupport::TrackRecorder::superProperties().value("connect_status"),
                 sensors_analytics::PropertiesNode::Value(true));
        QCOMPARE(toastTexts(), QStringList{"cut_DeviceConnected"});

        // The serial number is asked for; a wired link also asks for the address.
        QVERIFY(machine->waitForCommands(1));
        QTRY_VERIFY(machine->receivedCommands().contains("SSSGETSN;"));
        if (wiredQuery)
            QTRY_VERIFY(machine->receivedCommands().contains("SSSGETBLUEMAC;"));

        // The connect report follows with the link kind.
        QTRY_COMPARE(devicetest::events("PCPerformanceDeviceLog").size(), 1);
        const auto report = devicetest::events("PCPerformanceDeviceLog").first();
        QCOMPARE(devicetest::text(report, "device_logType"), QStringLiteral("connect"));
        const QString kind = link == 2 ? "USB" : link == 4 ? "HID" : QString::fromUtf8(u8"蓝牙");
        QCOMPARE(devicetest::text(report, "connected_type"), kind);
        QVERIFY(devicetest::flag(report, "connected_status"));
        if (!wiredQuery)
            QVERIFY(!machine->receivedCommands().contains("SSSGETBLUEMAC;"));
    }

    void disconnectOfAConnectedMachine()
    {
        testsupport::SimulatedMachine* machine = registry->addUsb(QStringLiteral("M760-USB"));
        makeManager();
        QVERIFY(connectTo(machine));
        auto* firmwareView = new FirmwareUpgradeView(&host->window);
        auto* progressView = new UpgradeProcessView(&host->window);
        host->window.show();
        progressView->show();
        JxDevicePanelHostTestAccess::firmwareView(*host) = firmwareView;
        JxDevicePanelHostTestAccess::progressView(*host) = progressView;
        QPointer<FirmwareUpgradeView> watchFirmware(firmwareView);
        QSignalSpy uploads(&JxLogManager::Instance(), &JxLogManager::uploadRequested);
        order.clear();
        pageMessages.clear();

        machine->unplug();  // the link is lost: the connection log is asked for
        QTRY_COMPARE(order, (QStringList{"status:0", "state:0"}));
        QCOMPARE(pageMessages, QStringList{"MainPage|DeviceConnect|0"});
        const Jxen::_Jx_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
        QVERIFY(!current.isConnected && !current.isUsb);
        QVERIFY(current.name.isEmpty() && current.address.isEmpty());
        QCOMPARE(current.type, QStringLiteral("M760"));
        QCOMPARE(current.snPrefix, QStringLiteral("E001"));
        QVERIFY(!watchFirmware);
        QCOMPARE(progressView->form()->stackedWidgetMain->currentWidget(), progressView->form()->pageUpgradeFailed);
        QCOMPARE(uploads.count(), 1);
        QCOMPARE(uploads.first().first().toInt(), int(JxLogManager::UploadConnect));
        // The earlier connected toast is closed; the disconnected one stays.
        QTRY_COMPARE(toastTexts(), QStringList{"cut_DeviceDisconnected"});
        // The log manager's answer sends the connect report.
        QTRY_VERIFY(!devicetest::events("PCPerformanceDeviceLog").isEmpty());
    }

    void disconnectWithoutAMachine_data()
    {
        QTest::addColumn<bool>("upload");
        QTest::newRow("plain") << false;
        QTest::newRow("with the connection log") << true;
    }

    void disconnectWithoutAMachine()
    {
        QFETCH(bool, upload);
        makeManager();
        QSignalSpy uploads(&JxLogManager::Instance(), &JxLogManager::uploadRequested);
        const Jxen::_Jx_DEVICE_DATA before = Common::Instance()->getCurrentDevice();
        mgr->slot_connectStateChanged(devicetest::knownModel("M720"), false, true, true, upload);
        QCOMPARE(order, QStringList{"status:0"});
        QVERIFY(pageMessages.isEmpty());
        QVERIFY(toasts().isEmpty());
        QVERIFY(Common::Instance()->getCurrentDevice() == before);
        QCOMPARE(uploads.count(), upload ? 1 : 0);
        QVERIFY(devicetest::events("PCConnectResults").isEmpty());
    }

    void failedAttempt_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("reported");
        QTest::newRow("no failure text") << ""
                                         << "none";
        QTest::newRow("failure text") << "refused"
                                      << "refused";
    }

    void failedAttempt()
    {
        QFETCH(QString, reason);
        QFETCH(QString, reported);
        testsupport::SimulatedMachine* machine = registry->addHid(QStringLiteral("M760-HID"), QStringLiteral("M760"));
        machine->peer().setRefuseConnections(true);
        machine->peer().setRefuseReason(reason);
        makeManager();
        QSignalSpy failedLogs(&JxLogManager::Instance(), &JxLogManager::failedLogUploadRequested);
        transport().connectToDevice(machine->record(), false);
        QTRY_COMPARE(devicetest::events("PCConnectResults").size(), 1);
        const auto result = devicetest::events("PCConnectResults").first();
        QCOMPARE(devicetest::keysOf(result),
                 (QStringList{"connect_time", "is_success", "fail_reason", "connect_routine", "connect_method"}));
        QVERIFY(!devicetest::flag(result, "is_success"));
        QCOMPARE(devicetest::text(result, "fail_reason"), reported);
        QCOMPARE(devicetest::text(result, "connect_routine"), QStringLiteral("manual"));
        QCOMPARE(failedLogs.count(), 1);
        QVERIFY(!Common::Instance()->getCurrentDevice().isConnected);
    }

    void seriesAgainstTheMakeStep_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("preparedFor");
        QTest::addColumn<bool>("incompatible");
        QTest::newRow("other series") << "Velta Lumo"
                                      << "Velta Orna" << true;
        QTest::newRow("same series") << "Velta Orna"
                                     << "Velta Orna" << false;
        QTest::newRow("empty series counts as Velta Lumo") << ""
                                                           << "Velta Lumo" << false;
        QTest::newRow("empty series against another") << ""
                                                      << "Velta Pivo" << true;
    }

    void seriesAgainstTheMakeStep()
    {
        QFETCH(QString, series);
        QFETCH(QString, preparedFor);
        QFETCH(bool, incompatible);
        Jxen::JxConfigManager::instance()->setLastConnectedModelToMake(preparedFor);
        Jxen::_Jx_DEVICE_DATA record = devicetest::knownModel(QStringLiteral("M760"));
        record.series = series;
        record.name = QStringLiteral("machine");
        record.isUsb = true;
        record.address = QStringLiteral("usb-s");
        testsupport::SimulatedMachine* machine = registry->add(record);
        host->hasMakePage = true;
        host->makeStepShowing = true;
        makeManager();
        QVERIFY(connectTo(machine));
        const QList<DeviceStatusTipsView*> tips = host->window.findChildren<DeviceStatusTipsView*>();
        QCOMPARE(tips.size(), incompatible ? 1 : 0);
        if (incompatible) {
            QCOMPARE(tips.first()->form()->stackedWidget->currentWidget(),
                     tips.first()->form()->pageIncompatibleDevice);
            QVERIFY(!tips.first()->isHidden());
            delete tips.first();
        }
        const QString stored = Jxen::JxConfigManager::instance()->getLastConnectedModel();
        QCOMPARE(stored, incompatible ? QStringLiteral("previous series") : series);
        QCOMPARE(Jxen::JxConfigManager::instance()->getLastConnectedDeviceName(),
                 incompatible ? QStringLiteral("previous name") : QStringLiteral("machine"));
    }

    void dialogAndGuideDecideTheToast_data()
    {
        QTest::addColumn<bool>("dialogVisible");
        QTest::addColumn<bool>("guide");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("toast");
        QTest::newRow("plain connect") << false << false << false << true;
        QTest::newRow("dialog visible") << true << false << false << false;
        QTest::newRow("guide, automatic") << false << true << true << false;
        QTest::newRow("guide, chosen by hand") << false << true << false << true;
    }

    void dialogAndGuideDecideTheToast()
    {
        QFETCH(bool, dialogVisible);
        QFETCH(bool, guide);
        QFETCH(bool, automatic);
        QFETCH(bool, toast);
        testsupport::SimulatedMachine* machine = registry->addUsb(QStringLiteral("M760-USB"));
        makeManager();
        host->window.show();
        auto* dialog = new DeviceConnectionView(&host->window);
        dialog->setVisible(dialogVisible);
        JxDevicePanelHostTestAccess::connectionView(*host) = dialog;
        Common::Instance()->setGuide(guide);
        QVERIFY(connectTo(machine, automatic));
        QCOMPARE(toasts().size(), toast ? 1 : 0);

        // While the guide runs a disconnect still shows its toast and tells
        // the page that the make step lost its machine.
        pageMessages.clear();
        machine->unplug();
        QTRY_VERIFY(!Common::Instance()->getCurrentDevice().isConnected);
        QCOMPARE(pageMessages.contains("MainPage|confirmDisconnectDeviceInMake|"), guide);
        if (!dialogVisible)
            QTRY_COMPARE(toastTexts(), QStringList{"cut_DeviceDisconnected"});
        else
            QCOMPARE(toastTexts(), QStringList());
    }

    void makeEntryAfterAConnectForMaking_data()
    {
        QTest::addColumn<bool>("firmwareCheckStarts");
        QTest::newRow("enters the make view") << false;
        QTest::newRow("firmware check takes over") << true;
    }

    void makeEntryAfterAConnectForMaking()
    {
        // Without a firmware check the delayed make entry opens the make page;
        // with one, the check's answer does (here: nothing newer, the machine
        // reports no serial number) and the delayed entry stands back. Either
        // way the make page is opened once.
        QFETCH(bool, firmwareCheckStarts);
        JxDeviceMgr::Timing saved = JxDeviceMgr::timing();
        JxDeviceMgr::timing().makeEntryMs = 300;
        JxDeviceMgr::timing().makeStepMs = 0;
        JxDeviceMgr::timing().connectReportMs = 600;  // a later marker
        testsupport::SimulatedMachine* machine = registry->addUsb(QStringLiteral("M760-USB"));
        makeManager();
        host->window.show();
        auto* dialog = new DeviceConnectionView(&host->window);
        dialog->m_forMake = true;
        dialog->show();
        JxDevicePanelHostTestAccess::connectionView(*host) = dialog;
        // The machine answers its firmware version as the connection comes
        // up, before the delayed entry is due however slow this machine.
        QMetaObject::Connection answer;
        if (firmwareCheckStarts)
            answer = connect(mgr.get(), &JxDeviceMgr::sig_connectStateChanged, this,
                             [this] { emit transport().sig_transportFirmwareVersion(QStringLiteral("2.0.1")); });
        QVERIFY(connectTo(machine));
        disconnect(answer);
        QTRY_COMPARE(devicetest::events("PCPerformanceDeviceLog").size(), 1);
        QTRY_COMPARE(host->calls.count("canvasMake"), 1);
        QVERIFY(dialog->isHidden());
        JxDeviceMgr::timing() = saved;
    }

    void guideFocusesTheNextStepOnTheMakePage()
    {
        testsupport::SimulatedMachine* machine = registry->addUsb(QStringLiteral("M760-USB"));
        makeManager();
        host->hasMakePage = true;
        host->window.show();
        Common::Instance()->setGuide(true);
        QVERIFY(connectTo(machine));
        QCOMPARE(host->calls,
                 (QStringList{"focusBeginnerGuide:10,20,30,40:cut_confirmmat_click", "initMachineConnect"}));
    }

    void withoutAMainWindow()
    {
        // The QML editor has no main window: every main-window step is skipped.
        testsupport::SimulatedMachine* machine = registry->addUsb(QStringLiteral("M760-USB"));
        makeManager(false);
        Common::Instance()->setGuide(true);
        Jxen::JxConfigManager::instance()->setLastConnectedModelToMake(QStringLiteral("Velta Orna"));
        QVERIFY(connectTo(machine));
        QVERIFY(Common::Instance()->getCurrentDevice().isConnected);
        QCOMPARE(pageMessages, QStringList{"MainPage|DeviceConnect|1"});
        for (QWidget* widget : QApplication::allWidgets()) {
            QVERIFY(!qobject_cast<DeviceConnectionView*>(widget));
            QVERIFY(!qobject_cast<FirmwareUpgradeView*>(widget));
        }
        QCOMPARE(Jxen::JxConfigManager::instance()->getLastConnectedModel(), QStringLiteral("Velta Lumo"));
        machine->unplug();
        QTRY_VERIFY(!Common::Instance()->getCurrentDevice().isConnected);
        QVERIFY(toasts().isEmpty());
    }
};

DORVIK_TEST_MAIN(TestDeviceConnectionState)
#include "tst_device_connection_state.moc"
