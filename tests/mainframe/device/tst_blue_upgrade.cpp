#include "TestSupport.h"

#include "BlueUpgrade.h"
#include "Common.h"
#include "DeviceMgrFixture.h"
#include "FakeHttpServer.h"
#include "FirmwareUpgradeViewModel.h"
#include "JxConfigManager.h"
#include "SimulatedMachineRegistry.h"
#include "device_manager.h"
#include "upgrade_packets.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <memory>

// The Bluetooth-module upgrade: version check and offer rule against the fake
// server, the USB and Bluetooth transfers against a simulated module, and the
// window's pages.
class TestBlueUpgrade : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;
    std::unique_ptr<testsupport::SimulatedMachineRegistry> registry;
    testsupport::SimulatedMachine* usbMachine = nullptr;
    testsupport::SimulatedMachine* bleMachine = nullptr;
    const QByteArray moduleFile = QByteArray("module firmware image");
    int lookups = 0;  // firmware lookup clients made since the test began

    Jxen::DeviceManager& transport() { return Jxen::DeviceManager::instance(); }

    // Connects the machine and makes it the current one with a module file
    // ready in the model.
    void connectTo(testsupport::SimulatedMachine* machine)
    {
        transport().disconnectDevice();
        QTRY_VERIFY(!transport().isDeviceConnected());
        transport().connectToDevice(machine->record(), false);
        QTRY_VERIFY(transport().isDeviceConnected());
        Jxen::_Jx_DEVICE_DATA current = machine->record();
        current.isConnected = true;
        current.snNumber = QStringLiteral("SN1");
        Common::Instance()->setCurrentDeviceData(current);
        machine->clearRecording();
        machine->clearRules();
    }

    // A model whose module file was downloaded (through the check).
    void download(BlueUpgrade& model)
    {
        server.route(
            "POST", "/firmware/version/latestWithType",
            testsupport::FakeResponse::json(QByteArray("{\"data\":{\"firmWareFileUrl\":\"") + server.baseUrl().toUtf8()
                                            + "/files/ble_1.1.bin\",\"version\":\"1.1\"}}"));
        server.route("GET", "/files/ble_1.1.bin", testsupport::FakeResponse::bytes(moduleFile));
        QSignalSpy offered(&model, &BlueUpgrade::sig_showBleUpgrade);
        model.setCurrentBlueVer(QStringLiteral("1.0"));
        model.checkUpgradeVersion();
        QVERIFY(testsupport::waitForSignal(offered, offered.count() + 1));
    }

    QByteArray payload() const
    {
        return getCrc16Data(moduleFile) + littleEndian32(quint32(moduleFile.size())) + moduleFile;
    }

private slots:
    void initTestCase()
    {
        setFirmwareLookupObserver([this](JxHttp*) { ++lookups; });
        QVERIFY(server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
        transport().initDeviceAdapter();
        registry = std::make_unique<testsupport::SimulatedMachineRegistry>(transport());
        usbMachine = registry->addUsb(QStringLiteral("M760-USB"));
        bleMachine = registry->addBluetooth(QStringLiteral("M760-BLE"), QStringLiteral("AA:BB:CC:00:11:22"));
        BlueUpgrade::timing().modeLineMs = 20;
        BlueUpgrade::timing().afterUploadMs = 20;
        BlueUpgrade::timing().trackingMs = 5;
    }

    void init()
    {
        server.clearRoutes();
        server.clearRequests();
        lookups = 0;
        BlueUpgrade::timing().timeoutMs = 66000;
        Jxen::JxConfigManager::instance()->setNotUpdateBleVersion(QString());
    }

    void cleanupTestCase()
    {
        setFirmwareLookupObserver({});
        transport().disconnectDevice();
        registry.reset();
    }

    void offerRule_data()
    {
        QTest::addColumn<QString>("putOff");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("module");
        QTest::addColumn<bool>("offer");
        QTest::newRow("newer") << "" << true << false << "1.3"
                               << "1.2" << true;
        QTest::newRow("older counts too") << "" << true << false << "1.1"
                                          << "1.2" << true;
        QTest::newRow("equal") << "" << true << false << "1.2"
                               << "1.2" << false;
        QTest::newRow("prefix differs") << "" << true << false << "1.2.0"
                                        << "1.2" << true;
        QTest::newRow("put off") << "1.3" << true << false << "1.3"
                                 << "1.2" << false;
        QTest::newRow("put off, forced") << "1.3" << true << true << "1.3"
                                         << "1.2" << true;
        QTest::newRow("put off, flag clear") << "1.3" << false << false << "1.3"
                                             << "1.2" << true;
    }

    void offerRule()
    {
        QFETCH(QString, putOff);
        QFETCH(bool, flag);
        QFETCH(bool, forced);
        QFETCH(QString, server);
        QFETCH(QString, module);
        QFETCH(bool, offer);
        Jxen::JxConfigManager::instance()->setNotUpdateBleVersion(putOff);
        transport().setUpgradeFlag(flag);
        BlueUpgrade model;
        model.setCurVer(module);
        model.setLastVer(server);
        model.setForced(forced);
        QSignalSpy window(&model, &BlueUpgrade::sig_showBleUpgrade);
        QSignalSpy language(&model, &BlueUpgrade::sig_showMachineLangUpgrade);
        model.showUpgradeView();
        QCOMPARE(window.size(), offer ? 1 : 0);
        QCOMPARE(language.size(), offer ? 0 : 1);
        transport().setUpgradeFlag(true);
    }

    void checkRequestAndDownload()
    {
        connectTo(usbMachine);
        BlueUpgrade model;
        QSignalSpy curVer(&model, &BlueUpgrade::curVerChanged);
        emit transport().sig_transportBlueVer(QStringLiteral("1.0"));
        QCOMPARE(curVer.size(), 1);
        QCOMPARE(Common::Instance()->getCurrentDevice().bleVer, QStringLiteral("1.0"));
        download(model);
        const QJsonObject body =
            QJsonDocument::fromJson(server.requests("POST", "/firmware/version/latestWithType").first().body).object();
        QCOMPARE(body.value("version").toString(), QStringLiteral("1.0"));
        QCOMPARE(body.value("sn").toString(), QStringLiteral("SN1"));
        QCOMPARE(body.value("firmWareType").toInt(), 1);
        QCOMPARE(lookups, 1);
        QCOMPARE(model.lastVer(), QStringLiteral("1.1"));
        QCOMPARE(model.moduleFilePath(), QDir(upgradeDownloadFolder()).filePath(QStringLiteral("ble_1.1.bin")));
        QFile file(model.moduleFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), moduleFile);
    }

    void checkWithoutVersionGoesOn()
    {
        connectTo(usbMachine);
        BlueUpgrade model;
        model.setCurrentBlueVer(QString());
        QSignalSpy language(&model, &BlueUpgrade::sig_showMachineLangUpgrade);
        model.checkUpgradeVersion();
        QCOMPARE(language.size(), 1);
        // No client was made that could ask the server.
        QCOMPARE(lookups, 0);
    }

    void usbTransfer_data()
    {
        QTest::addColumn<QByteArray>("answer");  // empty: silence
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("failPacket");
        const QByteArray crc = getCrc16Data(QByteArray("module firmware image"));
        QTest::newRow("OK with the checksum") << QByteArray("+UPGRADE:" + crc + "OK\r\n") << 1002 << false;
        QTest::newRow("NG with the checksum") << QByteArray("+UPGRADE:" + crc + "NG") << 1003 << true;
        QTest::newRow("wrong checksum") << QByteArray("+UPGRADE:\x01\x02OK") << 1003 << true;
        QTest::newRow("no ending") << QByteArray("+UPGRADE:" + crc) << 1003 << true;
        QTest::newRow("ERROR") << QByteArray("ERROR") << 1003 << false;
        QTest::newRow("silence") << QByteArray() << 1003 << true;
    }

    void usbTransfer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, outcome);
        QFETCH(bool, failPacket);
        connectTo(usbMachine);
        BlueUpgrade model;
        download(model);
        if (answer.isEmpty())
            BlueUpgrade::timing().timeoutMs = 200;
        QSignalSpy cleared(&transport(), &Jxen::DeviceManager::clearBuffer);
        model.upgrade();
        QCOMPARE(model.upgradeStatus(), BlueUpgrade::Status_Upgrade_Doing);
        QCOMPARE(model.processValue(), 30);
        const QByteArray frame = QByteArray::fromHex("1f1214") + payload();
        QTRY_COMPARE(usbMachine->receivedBytes(), frame);
        QTRY_VERIFY(model.processValue() > 30);  // one more per tick
        if (!answer.isEmpty())
            usbMachine->send(answer);
        QTRY_COMPARE(int(model.upgradeStatus()), outcome);
        const QByteArray tail = outcome == 1002 ? QByteArray::fromHex("1f1115")
                                                : (failPacket ? QByteArray::fromHex("1f1116") : QByteArray());
        QTRY_COMPARE(usbMachine->receivedBytes(), frame + tail);
        if (outcome == 1002)
            QCOMPARE(model.processValue(), 100);
        QCOMPARE(cleared.size(), answer.isEmpty() ? 0 : 1);
    }

    void bluetoothDialogue()
    {
        connectTo(bleMachine);
        BlueUpgrade model;
        download(model);
        QList<int> steps;
        connect(&model, &BlueUpgrade::processtValueChanged, this, [&] { steps << model.processValue(); });
        model.upgrade();
        QTRY_COMPARE(bleMachine->receivedBytes(), QByteArray::fromHex("1f110f") + "AT+MODE=1\r");
        // The module accepts the mode line: the upload line follows.
        bleMachine->send("OK\r\n");
        const QByteArray upload = QByteArray("AT+OTA=") + payload();
        QTRY_COMPARE(bleMachine->receivedBytes(), QByteArray::fromHex("1f110f") + "AT+MODE=1\r" + upload);
        QTRY_VERIFY(steps.contains(80));
        // A second "OK" does not send the file again.
        bleMachine->send("OK");
        bleMachine->send("+UPGRADE:" + getCrc16Data(moduleFile) + "OK");
        QTRY_COMPARE(model.upgradeStatus(), BlueUpgrade::Status_Upgrade_Success);
        QTRY_VERIFY(bleMachine->receivedBytes().endsWith(QByteArray::fromHex("1f1115")));
        QCOMPARE(bleMachine->receivedBytes().count(upload), 1);
        QCOMPARE(steps, (QList<int>{20, 30, 50, 80, 100}));
    }

    void answersOutsideAnUpgradeDoNothing()
    {
        connectTo(bleMachine);
        BlueUpgrade model;
        download(model);
        QSignalSpy cleared(&transport(), &Jxen::DeviceManager::clearBuffer);
        QSignalSpy read(&transport(), &Jxen::DeviceManager::sig_readData);
        for (const QByteArray& line : {QByteArray("OK"), QByteArray("ERROR"), QByteArray("+UPGRADE:\x01\x02OK")})
            bleMachine->send(line);
        QTRY_COMPARE(read.size(), 3);
        QCOMPARE(model.upgradeStatus(), BlueUpgrade::Status_Upgrade_Invalid);
        QCOMPARE(bleMachine->receivedBytes(), QByteArray());
        QCOMPARE(cleared.size(), 0);

        // Also an "OK" before the mode line went out sends nothing.
        BlueUpgrade::timing().modeLineMs = 60000;
        model.upgrade();
        bleMachine->send("OK");
        QTRY_COMPARE(read.size(), 4);
        QCOMPARE(bleMachine->receivedBytes(), QByteArray::fromHex("1f110f"));
        BlueUpgrade::timing().modeLineMs = 20;
    }

    void refusedFiles()
    {
        BlueUpgrade model;
        model.upgrade();  // no module file downloaded
        QCOMPARE(model.upgradeStatus(), BlueUpgrade::Status_Upgrade_Failed);
        model.setOpType(BlueUpgrade::Type_Setting_Sensor);
        model.upgrade();
        QCOMPARE(model.upgradeStatus(), BlueUpgrade::Status_Upgrade_Failed);
    }

    void retryAndStop()
    {
        // Retry without a connected machine closes the window instead of
        // upgrading; stop closes it too.
        connectTo(usbMachine);
        BlueUpgrade model;
        download(model);
        Jxen::_Jx_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
        current.isConnected = false;
        Common::Instance()->setCurrentDeviceData(current);
        QSignalSpy closed(&model, &BlueUpgrade::sig_closeWindow);
        model.retry();
        QCOMPARE(closed.size(), 1);
        QCOMPARE(model.upgradeStatus(), BlueUpgrade::Status_Upgrade_Invalid);
        model.stopUpgrade();
        QCOMPARE(closed.size(), 2);
    }

    void windowFollowsTheStatus()
    {
        BlueUpgrade model;
        model.setLastVer(QStringLiteral("1.1"));
        model.setCurVer(QStringLiteral("1.0"));
        model.setProcessValue(40);
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("UpgradeModel"), &model);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/device_upgrade/UpgradeWin.qml")));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QCOMPARE(root->property("page").toInt(), 1);
        QCOMPARE(model.processValue(), 0);  // reset on opening
        auto* current = root->findChild<QObject*>(QStringLiteral("textCurrentVersion"));
        QVERIFY(current);
        QCOMPARE(current->property("text").toString(), QStringLiteral("V1.0"));

        // Forced: no later and no close button.
        auto* later = root->findChild<QQuickItem*>(QStringLiteral("btnUpgradeLater"));
        QVERIFY(later && later->isVisible());
        model.setForced(true);
        QVERIFY(!later->isVisible());
        model.setForced(false);

        // Upgrade now without a file: running, then failed.
        QSignalSpy status(&model, &BlueUpgrade::upgradeChanged);
        QVERIFY(QMetaObject::invokeMethod(root->findChild<QObject*>(QStringLiteral("btnUpgradeNow")), "clicked"));
        QCOMPARE(status.size(), 2);
        QCOMPARE(root->property("page").toInt(), 3);
        auto* title = root->findChild<QObject*>(QStringLiteral("textOutcomeTitle"));
        QCOMPARE(title->property("text").toString(), QStringLiteral("cut_UpdateFailedTitle"));
        model.setUpgradeStatus(BlueUpgrade::Status_Upgrade_Doing);
        QCOMPARE(root->property("page").toInt(), 2);
        model.setUpgradeStatus(BlueUpgrade::Status_Upgrade_Success);
        QCOMPARE(root->property("page").toInt(), 3);
        QCOMPARE(title->property("text").toString(), QStringLiteral("cut_aboutdorvik_upgrade_success"));

        // "Upgrade later" closes and puts the version off.
        QSignalSpy closed(&model, &BlueUpgrade::sig_closeWindow);
        QVERIFY(QMetaObject::invokeMethod(later, "clicked"));
        QCOMPARE(closed.size(), 1);
        QCOMPARE(Jxen::JxConfigManager::instance()->getNotUpdateBleVersion(), QStringLiteral("1.1"));
    }
};

DORVIK_TEST_MAIN(TestBlueUpgrade)
#include "tst_blue_upgrade.moc"
