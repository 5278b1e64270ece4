#include "TestSupport.h"

#include "Common.h"
#include "DeviceMgrFixture.h"
#include "FakeHttpServer.h"
#include "FirmwareUpgradeViewModel.h"
#include "JxConfigManager.h"
#include "JxDeviceNotifier.h"
#include "JxPath.h"
#include "SimulatedMachineRegistry.h"
#include "device_manager.h"
#include "upgrade_packets.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using Status = FirmwareUpgradeViewModel::OperatorStatus;
Q_DECLARE_METATYPE(Status)

namespace {

Jxen::_Jx_DEVICE_DATA machineWith(const QString& firmware, const QString& sn)
{
    Jxen::_Jx_DEVICE_DATA device = devicetest::knownModel(QStringLiteral("M760"));
    device.firmwareVer = firmware;
    device.snNumber = sn;
    return device;
}

QList<int> statuses(const QSignalSpy& spy)
{
    QList<int> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toInt();
    return out;
}

QList<int> progress(const QSignalSpy& spy)
{
    QList<int> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toInt();
    return out;
}

}  // namespace

// The firmware check against the fake server and the transfer to a simulated
// machine, with the exact bytes seen on the link.
class TestFirmwareUpgradeModel : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;
    std::unique_ptr<testsupport::SimulatedMachineRegistry> registry;
    testsupport::SimulatedMachine* machine = nullptr;
    QTemporaryDir files;
    int lookups = 0;  // firmware lookup clients made since the test began

    Jxen::DeviceManager& transport() { return Jxen::DeviceManager::instance(); }

    QString writeFile(const QString& name, const QByteArray& content)
    {
        const QString path = files.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path;
    }

    // The blocks the machine received that belong to the upgrade (the
    // adapter's own polling is left out).
    QList<QByteArray> upgradeBlocks() const
    {
        QList<QByteArray> out;
        for (const QByteArray& block : machine->receivedBlocks()) {
            if (block.startsWith("\x1f") || block.startsWith("FW"))
                out << block;
        }
        return out;
    }

    // Everything sent to the machine so far has arrived: a marker sent after
    // it has (the link keeps the order of the writes).
    bool linkDelivered()
    {
        const QByteArray marker("LINK-MARK;");
        transport().sendData(marker, false);
        return testsupport::waitUntil([&] { return machine->receivedBlocks().contains(marker); });
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Status>("FirmwareUpgradeViewModel::OperatorStatus");
        setFirmwareLookupObserver([this](JxHttp*) { ++lookups; });
        QVERIFY(server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
        transport().initDeviceAdapter();
        registry = std::make_unique<testsupport::SimulatedMachineRegistry>(transport());
        machine = registry->addUsb(QStringLiteral("M760-USB"));
        transport().connectToDevice(machine->record(), false);
        QTRY_VERIFY(transport().isDeviceConnected());
        FirmwareUpgradeViewModel::timing().fileDelayMs = 50;
    }

    void init()
    {
        server.clearRequests();
        lookups = 0;
        server.clearRoutes();
        machine->clearRecording();
        machine->clearRules();
        FirmwareUpgradeViewModel::timing().verdictTimeoutMs = 15000;
    }

    void cleanupTestCase()
    {
        setFirmwareLookupObserver({});
        transport().disconnectDevice();
        registry.reset();
    }

    // Without a version nothing can be asked; without the serial number the
    // server cannot be asked either: no answer, so no "latest".
    void checkWithoutRequest_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("sn");
        QTest::addColumn<bool>("noLocal");
        QTest::newRow("no version") << ""
                                    << "SN1" << true;
        QTest::newRow("marker only") << "XY_V"
                                     << "SN1" << true;
        QTest::newRow("no serial") << "XY_V2.1.0"
                                   << "" << false;
    }

    void checkWithoutRequest()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, sn);
        QFETCH(bool, noLocal);
        Common::Instance()->setCurrentDeviceData(machineWith(firmware, sn));
        FirmwareUpgradeViewModel model;
        QSignalSpy finished(&model, &FirmwareUpgradeViewModel::sig_checkUpgradeFinish);
        QSignalSpy noLocalInfo(&model, &FirmwareUpgradeViewModel::sig_noLocalVersionInfo);
        QSignalSpy latest(&model, &FirmwareUpgradeViewModel::sig_alreadyLatestVersion);
        QSignalSpy failed(&model, &FirmwareUpgradeViewModel::sig_checkUpgradeFailed);
        model.checkUpgradeVersion(true);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(noLocalInfo.size(), noLocal ? 1 : 0);
        QCOMPARE(failed.size(), noLocal ? 0 : 1);
        QCOMPARE(latest.size(), 0);
        // No client was made that could ask the server.
        QCOMPARE(lookups, 0);
    }

    // The server's answer without a file: the machine has the latest
    // firmware. Anything that is not its answer says nothing of the kind.
    void checkWithoutFile_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("thenModule");
        QTest::addColumn<bool>("answered");
        QTest::newRow("no address, module check asked")
            << QByteArray("{\"data\":{\"version\":\"2.1.0\"}}") << 200 << true << true;
        QTest::newRow("no address, no module check") << QByteArray("{\"data\":{}}") << 200 << false << true;
        QTest::newRow("reply not JSON") << QByteArray("<html>") << 200 << true << false;
        QTest::newRow("error envelope") << QByteArray("{\"ok\":false,\"code\":500,\"data\":null}") << 500 << true
                                        << false;
        QTest::newRow("server error") << QByteArray() << 503 << true << false;
    }

    void checkWithoutFile()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(bool, thenModule);
        QFETCH(bool, answered);
        Common::Instance()->setCurrentDeviceData(machineWith(QStringLiteral("1.9"), QStringLiteral("SN9")));
        testsupport::FakeResponse response = testsupport::FakeResponse::json(reply);
        response.status = status;
        server.route("POST", "/firmware/version/latest", response);
        FirmwareUpgradeViewModel model;
        QSignalSpy finished(&model, &FirmwareUpgradeViewModel::sig_checkUpgradeFinish);
        QSignalSpy latest(&model, &FirmwareUpgradeViewModel::sig_alreadyLatestVersion);
        QSignalSpy failed(&model, &FirmwareUpgradeViewModel::sig_checkUpgradeFailed);
        QSignalSpy module(JxDeviceNotifier::instance(), &JxDeviceNotifier::requestModuleUpgradeCheck);
        model.checkUpgradeVersion(thenModule);
        QVERIFY(testsupport::waitForSignal(finished, finished.count() + 1));
        QCOMPARE(latest.size(), answered ? 1 : 0);
        QCOMPARE(failed.size(), answered ? 0 : 1);
        if (answered)
            QCOMPARE(latest.first().at(0).toString(), QStringLiteral("1.9"));  // whole text without "_V"
        QCOMPARE(module.size(), thenModule && answered ? 1 : 0);
        QCOMPARE(lookups, 1);
        const QJsonObject body = QJsonDocument::fromJson(server.lastRequest().body).object();
        QCOMPARE(body.value("version").toString(), QStringLiteral("1.9"));
        QCOMPARE(body.value("sn").toString(), QStringLiteral("SN9"));
    }

    void checkDownloadsTheFileIntoItsOwnFolder()
    {
        Common::Instance()->setCurrentDeviceData(machineWith(QStringLiteral("XY_V2.0.0"), QStringLiteral("SN1")));
        const QString userFolder = Jxen::JxPath::getAppUserDataPath();
        const QString mine = QDir(userFolder).filePath(QStringLiteral("language.bin"));
        QFile keep(mine);
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.write("pack");
        keep.close();
        const QString folder = upgradeDownloadFolder();
        QFile old(QDir(folder).filePath(QStringLiteral("old.bin")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();

        server.route(
            "POST", "/firmware/version/latest",
            testsupport::FakeResponse::json(QByteArray("{\"data\":{\"firmWareFileUrl\":\"") + server.baseUrl().toUtf8()
                                            + "/files/fw_2.1.0.bin\",\"version\":\"2.1.0\",\"forcedFlag\":true}}"));
        server.route("GET", "/files/fw_2.1.0.bin", testsupport::FakeResponse::bytes("FIRMWARE"));
        FirmwareUpgradeViewModel model;
        QSignalSpy offered(&model, &FirmwareUpgradeViewModel::sig_upgradeVersion);
        QSignalSpy finished(&model, &FirmwareUpgradeViewModel::sig_checkUpgradeFinish);
        model.checkUpgradeVersion(true);
        QVERIFY(testsupport::waitForSignal(offered, offered.count() + 1));
        const QString path = QDir(folder).filePath(QStringLiteral("fw_2.1.0.bin"));
        QCOMPARE(offered.first().at(0).toString(), path);
        QCOMPARE(offered.first().at(1).toBool(), true);
        QCOMPARE(offered.first().at(2).toString(), QStringLiteral("2.1.0"));
        QCOMPARE(finished.size(), 0);
        QFile downloaded(path);
        QVERIFY(downloaded.open(QIODevice::ReadOnly));
        QCOMPARE(downloaded.readAll(), QByteArray("FIRMWARE"));
        QVERIFY(!old.exists());
        QVERIFY(QFile::exists(mine));  // other files of the user's folder stay
        QFile::remove(mine);
    }

    void downloadFailuresEndTheCheck_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("status");
        QTest::newRow("download error") << QByteArray() << 404;
        QTest::newRow("empty file") << QByteArray() << 200;
    }

    void downloadFailuresEndTheCheck()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, status);
        Common::Instance()->setCurrentDeviceData(machineWith(QStringLiteral("XY_V2.0.0"), QStringLiteral("SN1")));
        server.route(
            "POST", "/firmware/version/latest",
            testsupport::FakeResponse::json(QByteArray("{\"data\":{\"firmWareFileUrl\":\"") + server.baseUrl().toUtf8()
                                            + "/files/a%2F..%2Fevil.bin\",\"version\":\"2.1.0\"}}"));
        testsupport::FakeResponse answer = testsupport::FakeResponse::bytes(file);
        answer.status = status;
        answer.contentType = "text/plain";
        server.route("GET", "/files/a%2F..%2Fevil.bin", answer);
        server.route("GET", "/files/a/../evil.bin", answer);
        FirmwareUpgradeViewModel model;
        QSignalSpy offered(&model, &FirmwareUpgradeViewModel::sig_upgradeVersion);
        QSignalSpy finished(&model, &FirmwareUpgradeViewModel::sig_checkUpgradeFinish);
        QSignalSpy latest(&model, &FirmwareUpgradeViewModel::sig_alreadyLatestVersion);
        QSignalSpy failed(&model, &FirmwareUpgradeViewModel::sig_checkUpgradeFailed);
        model.checkUpgradeVersion(false);
        QVERIFY(testsupport::waitForSignal(finished, finished.count() + 1));
        QCOMPARE(offered.size(), 0);
        QCOMPARE(latest.size(), 0);  // a newer version exists: not the latest
        QCOMPARE(failed.size(), 1);
    }

    void fileNamesFromAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "https://h/x/fw_2.1.0.bin"
                               << "fw_2.1.0.bin";
        QTest::newRow("query dropped") << "https://h/fw.bin?sig=1/2"
                                       << "fw.bin";
        QTest::newRow("unsafe characters") << "https://h/f w%2F..bin"
                                           << "f_20w_2F..bin";
        QTest::newRow("dots only") << "https://h/.."
                                   << "firmware.bin";
        QTest::newRow("empty") << "https://h/"
                               << "firmware.bin";
    }

    void fileNamesFromAddresses()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QCOMPARE(upgradeFileNameForUrl(url), name);
    }

    void transfer_data()
    {
        QTest::addColumn<QByteArray>("verdict");  // blocks the machine sends, "|" between them
        QTest::addColumn<int>("outcome");
        const QByteArray file("firmware image bytes");
        const QByteArray crc = QByteArray::fromHex(getCrc32(file).toLatin1());
        QTest::newRow("matching verdict") << QByteArray("\x01\x02" + crc) << 1002;
        QTest::newRow("mismatching verdict") << QByteArray("\x01\x02\x00\x00\x00\x00", 6) << 1003;
        QTest::newRow("version reply first") << QByteArray("SSSGETVER:1.2;|\x01\x02" + crc) << 1002;
        QTest::newRow("text reply first") << QByteArray("SSSOK;|\x01\x02" + crc) << 1002;
        QTest::newRow("verdict in two blocks") << QByteArray("\x01\x02" + crc.left(1) + "|" + crc.mid(1)) << 1002;
        QTest::newRow("silence") << QByteArray() << 1003;
    }

    void transfer()
    {
        QFETCH(QByteArray, verdict);
        QFETCH(int, outcome);
        const QByteArray content("firmware image bytes");
        const QString path = writeFile(QStringLiteral("fw.bin"), content);
        if (verdict.isEmpty())
            FirmwareUpgradeViewModel::timing().verdictTimeoutMs = 300;
        FirmwareUpgradeViewModel model;
        QSignalSpy status(&model, &FirmwareUpgradeViewModel::sig_upgradeStatus);
        QSignalSpy steps(&model, &FirmwareUpgradeViewModel::sig_updateProcess);
        model.upgradeFirmware(path);
        const QByteArray begin = QByteArray::fromHex("1f1114") + littleEndian32(quint32(content.size()));
        QTRY_VERIFY(machine->receivedBytes().contains(content));
        QVERIFY(machine->receivedBytes().startsWith(begin));
        QCOMPARE(progress(steps), (QList<int>{20, 50, 80}));
        if (!verdict.isEmpty()) {
            for (const QByteArray& block : verdict.split('|'))
                machine->send(block);
        }
        QTRY_COMPARE(statuses(status).size(), 2);
        QCOMPARE(statuses(status), (QList<int>{1001, outcome}));
        const QByteArray tail = outcome == 1002 ? QByteArray::fromHex("1f1115") : QByteArray::fromHex("1f1116");
        QTRY_VERIFY(machine->receivedBytes().endsWith(tail));
        QCOMPARE(machine->receivedBytes(), begin + content + tail);
        QCOMPARE(progress(steps), outcome == 1002 ? (QList<int>{20, 50, 80, 100}) : (QList<int>{20, 50, 80}));

        // A verdict after the end changes nothing; a second transfer of the
        // same model decides once.
        QSignalSpy read(&transport(), &Jxen::DeviceManager::sig_readData);
        machine->send(QByteArray("\x01\x02\x00\x00\x00\x00", 6));
        QVERIFY(testsupport::waitForSignal(read, read.count() + 1));
        QCOMPARE(statuses(status).size(), 2);
    }

    void secondTransferOfOneModelDecidesOnce()
    {
        const QByteArray content("other image");
        const QString path = writeFile(QStringLiteral("fw2.bin"), content);
        FirmwareUpgradeViewModel model;
        QSignalSpy status(&model, &FirmwareUpgradeViewModel::sig_upgradeStatus);
        for (int round = 0; round < 2; ++round) {
            machine->clearRecording();
            model.upgradeFirmware(path);
            QTRY_VERIFY(machine->receivedBytes().contains(content));
            machine->send("\x01\x02" + QByteArray::fromHex(getCrc32(content).toLatin1()));
            QTRY_COMPARE(statuses(status).size(), 2 * (round + 1));
            QTRY_VERIFY(machine->receivedBytes().endsWith(QByteArray::fromHex("1f1115")));
            QCOMPARE(machine->receivedBytes().count(QByteArray::fromHex("1f1115")), 1);
        }
        QCOMPARE(statuses(status), (QList<int>{1001, 1002, 1001, 1002}));
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("create");
        QTest::newRow("wrong name") << "fw.BIN" << true;
        QTest::newRow("unreadable") << "missing.bin" << false;
        QTest::newRow("empty file") << "empty.bin" << true;
    }

    void refusedFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, create);
        const QString path =
            create ? writeFile(name, name == "empty.bin" ? QByteArray() : QByteArray("data")) : files.filePath(name);
        FirmwareUpgradeViewModel model;
        QSignalSpy status(&model, &FirmwareUpgradeViewModel::sig_upgradeStatus);
        QSignalSpy steps(&model, &FirmwareUpgradeViewModel::sig_updateProcess);
        model.upgradeFirmware(path);
        QCOMPARE(statuses(status), (QList<int>{1001, 1003}));
        QCOMPARE(steps.size(), 0);
        QVERIFY(linkDelivered());
        QVERIFY(upgradeBlocks().isEmpty());
    }
};

DORVIK_TEST_MAIN(TestFirmwareUpgradeModel)
#include "tst_firmware_upgrade_model.moc"
