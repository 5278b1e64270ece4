// The device manager as the program's front: one instance, the adapter each
// operation goes to for each family, the mat check and edge scan with their
// cut-report fields, and the signals it relays from its adapters.
#include "TestSupport.h"

#include "CutReportContext.h"
#include "JxConfigManager.h"
#include "device_manager.h"
#include "tst_device_k8_fixture.h"

#include <QDateTime>

#include <functional>
#include <memory>

using namespace Jxen;

namespace {

const QByteArray kK7Key("0123456789abcdef");

// The manager with its writes kept instead of going to a link.
class RecordingManager : public DeviceManager {
public:
    bool linkOpen = true;
    QList<QByteArray> writes;

    bool isDeviceConnected() const override { return linkOpen; }
    bool sendData(const QByteArray& bytes, bool keepAlive) override
    {
        Q_UNUSED(keepAlive)
        if (!linkOpen)
            return false;
        writes.append(bytes);
        return true;
    }
};

using Operation = std::function<bool(DeviceManager&)>;

const QMap<QString, Operation>& operations()
{
    static const QMap<QString, Operation> ops = {
        {"getMachineStatus", [](DeviceManager& m) { return m.getMachineStatus(); }},
        {"sendCuttingData", [](DeviceManager& m) { return m.sendCuttingData("TOVA-packet"); }},
        {"setOffest", [](DeviceManager& m) { return m.setOffest(120, -35); }},
        {"getBleVersion", [](DeviceManager& m) { return m.getBleVersion(); }},
        {"getFirmwareVersion", [](DeviceManager& m) { return m.getFirmwareVersion(); }},
        {"setSNNumber", [](DeviceManager& m) { return m.setSNNumber("SN"); }},
        {"setSP", [](DeviceManager& m) { return m.setSP(-5); }},
        {"setCutSpeed", [](DeviceManager& m) { return m.setCutSpeed(200, 10); }},
        {"execCommand(16)", [](DeviceManager& m) { return m.execCommand(CMD_GET_BLUE_VERSION); }},
        {"execCommand(17)", [](DeviceManager& m) { return m.execCommand(CMD_GET_MARK_ZERO_OFFSET); }},
        {"checkedK8Lcd(1,5)", [](DeviceManager& m) { return m.checkedK8Lcd(LCD_SET_BRIGHTNESS, 5); }},
        {"makstrXYWL", [](DeviceManager& m) { return m.makstrXYWL(100, 200, 3000, 4000); }},
        {"stopUpgradeFirmware", [](DeviceManager& m) { return m.stopUpgradeFirmware(); }},
    };
    return ops;
}

}  // namespace

class TestDeviceManagerFront : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { fixture::setCurrentMachine(fixture::kModelNone, false); }
    void init() { CutReportContext::clear(); }

    void oneInstance();
    void forwarding_data();
    void forwarding();
    void cuttingDataGoesThroughTheFamilysWatchdog();
    void machineStatusOnlyAsksAK7();
    void jobStateGoesToTheServingAdapter();
    void matCheck_data();
    void matCheck();
    void edgeScanStoresItsBeginning();
    void relayedSignals();
    void k9FailuresReachTheCaller();
    void clearBufferEmptiesTheK9Buffer();
    void managerSignalsInOrder();
};

void TestDeviceManagerFront::initTestCase()
{
    JxConfigManager::instance()->setValue(DeviceAdapterK7::linkKeySettingName(), QString::fromLatin1(kK7Key));
}

void TestDeviceManagerFront::oneInstance()
{
    DeviceManager& first = DeviceManager::instance();
    DeviceManager& second = DeviceManager::instance();
    QCOMPARE(&first, &second);
    QVERIFY(first.k7Adapter() && first.k8Adapter() && first.k9Adapter());
    QVERIFY(!first.k7Adapter()->parent() && !first.k8Adapter()->parent() && !first.k9Adapter()->parent());
    QCOMPARE(first.k8Adapter()->transport(), &first);
    QCOMPARE(first.heartbeatInterval(), 1000);
    QVERIFY(!first.isHeartbeatRunning());
}

void TestDeviceManagerFront::forwarding_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("wire");  // "K7" = one K7 frame

    using fixture::kModelK7;
    using fixture::kModelK8;
    using fixture::kModelK9;
    using fixture::kModelNone;
    QTest::newRow("sendCuttingData without family") << kModelNone << "sendCuttingData" << false << QByteArray();
    QTest::newRow("sendCuttingData on K8") << kModelK8 << "sendCuttingData" << true << QByteArray("TOVA-packet");
    QTest::newRow("sendCuttingData on K9") << kModelK9 << "sendCuttingData" << true << QByteArray("TOVA-packet");
    QTest::newRow("sendCuttingData on K7") << kModelK7 << "sendCuttingData" << true << QByteArray("TOVA-packet");
    QTest::newRow("setOffest on K9") << kModelK9 << "setOffest" << false << QByteArray();
    QTest::newRow("setOffest on K7") << kModelK7 << "setOffest" << false << QByteArray();
    QTest::newRow("setOffest on K8") << kModelK8 << "setOffest" << true
                                     << QByteArray("SSSDDDSETXYMRKZEROPOSOFT:120,-35;");
    QTest::newRow("getBleVersion on K7") << kModelK7 << "getBleVersion" << false << QByteArray();
    QTest::newRow("getBleVersion without family") << kModelNone << "getBleVersion" << false << QByteArray();
    QTest::newRow("getBleVersion on K8") << kModelK8 << "getBleVersion" << true << QByteArray("SSSGETBLUEVER");
    QTest::newRow("getBleVersion on K9") << kModelK9 << "getBleVersion" << true << QByteArray("SSSGETBLUEVER");
    QTest::newRow("getFirmwareVersion on K7") << kModelK7 << "getFirmwareVersion" << true << QByteArray("K7");
    QTest::newRow("getFirmwareVersion without family goes to K9")
        << kModelNone << "getFirmwareVersion" << true << QByteArray("SSSGETVER;");
    QTest::newRow("setSNNumber on K8") << kModelK8 << "setSNNumber" << false << QByteArray();
    QTest::newRow("setSNNumber on K7") << kModelK7 << "setSNNumber" << true << QByteArray("K7");
    QTest::newRow("setSP on K7 speaks K8") << kModelK7 << "setSP" << true << QByteArray("SP-5;");
    QTest::newRow("setCutSpeed on K9") << kModelK9 << "setCutSpeed" << true << QByteArray("SSSDDDSETXYAZSPDMM:200,10;");
    QTest::newRow("execCommand 16 on K9") << kModelK9 << "execCommand(16)" << true << QByteArray("SSSGETBLUEVER");
    QTest::newRow("execCommand 16 on K8") << kModelK8 << "execCommand(16)" << false << QByteArray();
    QTest::newRow("execCommand 17 on K9") << kModelK9 << "execCommand(17)" << false << QByteArray();
    QTest::newRow("execCommand 17 on K8")
        << kModelK8 << "execCommand(17)" << true << QByteArray("SSSGETXYMRKZEROPOSOFT;");
    QTest::newRow("checkedK8Lcd on K8") << kModelK8 << "checkedK8Lcd(1,5)" << true << QByteArray("SSSDDDLCDSHOBRT:5;");
    QTest::newRow("checkedK8Lcd on K9") << kModelK9 << "checkedK8Lcd(1,5)" << false << QByteArray();
    QTest::newRow("makstrXYWL on K9 goes to K8")
        << kModelK9 << "makstrXYWL" << true << QByteArray("SSSDDDMAKSTRXYWL:100,200,3000,4000;");
    QTest::newRow("stopUpgradeFirmware on K8")
        << kModelK8 << "stopUpgradeFirmware" << true << QByteArray::fromHex("1f1116");
    QTest::newRow("stopUpgradeFirmware on K7")
        << kModelK7 << "stopUpgradeFirmware" << true << QByteArray::fromHex("04");
}

void TestDeviceManagerFront::forwarding()
{
    QFETCH(QString, model);
    QFETCH(QString, operation);
    QFETCH(bool, result);
    QFETCH(QByteArray, wire);

    fixture::setCurrentMachine(model);
    RecordingManager manager;
    // Forwarders that serve no family stay silent; an adapter asked for a
    // command its family lacks says so.
    if (wire.isEmpty() && (operation.startsWith("execCommand") || operation.startsWith("checkedK8Lcd")))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no such command"));
    QCOMPARE(operations().value(operation)(manager), result);
    if (wire.isEmpty()) {
        QVERIFY(manager.writes.isEmpty());
    } else if (wire == "K7") {
        QCOMPARE(manager.writes.size(), 1);
        QCOMPARE(manager.writes.at(0).left(1), QByteArray::fromHex("5a"));  // a K7 frame
    } else {
        QCOMPARE(manager.writes, QList<QByteArray>{wire});
    }
}

void TestDeviceManagerFront::cuttingDataGoesThroughTheFamilysWatchdog()
{
    for (const QString& model : {fixture::kModelK8, fixture::kModelK9}) {
        fixture::setCurrentMachine(model);
        RecordingManager manager;
        QVERIFY(manager.sendCuttingData("TOVA"));
        const bool k9 = model == fixture::kModelK9;
        QCOMPARE(manager.k9Adapter()->isReplyWatchdogActive(), k9);
        QCOMPARE(manager.k8Adapter()->isReplyWatchdogActive(), !k9);
    }
}

void TestDeviceManagerFront::machineStatusOnlyAsksAK7()
{
    fixture::setCurrentMachine(fixture::kModelK8);
    RecordingManager k8;
    QVERIFY(k8.getMachineStatus());
    fixture::setCurrentMachine(fixture::kModelK7);
    RecordingManager k7;
    QVERIFY(k7.getMachineStatus());
    // The K7 query goes out after its short delay; the K8 call sent nothing.
    QVERIFY(testsupport::waitUntil([&] { return k7.writes.size() == 1; }));
    QVERIFY(testsupport::letTimersFire(100));
    QVERIFY(k8.writes.isEmpty());
}

void TestDeviceManagerFront::jobStateGoesToTheServingAdapter()
{
    for (const QString& model : {fixture::kModelK8, fixture::kModelK9}) {
        fixture::setCurrentMachine(model);
        RecordingManager manager;
        DeviceAdapterText* serving =
            model == fixture::kModelK9 ? static_cast<DeviceAdapterText*>(manager.k9Adapter()) : manager.k8Adapter();
        DeviceAdapterText* other =
            serving == manager.k8Adapter() ? static_cast<DeviceAdapterText*>(manager.k9Adapter()) : manager.k8Adapter();
        for (DeviceAdapterText* a : {serving, other}) {
            DeviceAdapterText::Timings t;
            t.fallbackMs = 5000;
            a->setTimings(t);
            a->setCutCount(4);
            a->setProgressBarValue(3);
        }
        manager.setCutCount(8);
        manager.setProgressBarValue(5);
        QCOMPARE(serving->cutCount(), 8);
        QCOMPARE(serving->progressValue(), 5);
        QCOMPARE(other->cutCount(), 4);

        // Arm the single-tool fallback on both; the manager stops only one.
        manager.setProgressBarValue(3);
        serving->setCutCount(4);
        serving->parseData("SSSRATE:72;");
        fixture::setCurrentMachine(other == manager.k9Adapter() ? fixture::kModelK9 : fixture::kModelK8);
        other->parseData("SSSRATE:72;");
        fixture::setCurrentMachine(model);
        QVERIFY(serving->isSingleFallbackActive() && other->isSingleFallbackActive());
        manager.stopSingleRateTimer();
        QVERIFY(!serving->isSingleFallbackActive());
        QVERIFY(other->isSingleFallbackActive());

        manager.clearCache();
        QCOMPARE(serving->cutCount(), 0);
        QCOMPARE(other->cutCount(), 4);
        other->clearCache();
    }
}

void TestDeviceManagerFront::matCheck_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("mat");
    QTest::addColumn<QList<QByteArray>>("wire");
    QTest::newRow("K9 card") << fixture::kModelK9 << "Card"
                             << QList<QByteArray>{"SSSDDDSETPPRTYP:1;", "SSSSTART:31,31;"};
    QTest::newRow("K9 card in lower case")
        << fixture::kModelK9 << "card" << QList<QByteArray>{"SSSDDDSETPPRTYP:0;", "SSSSTART:31,31;"};
    QTest::newRow("K8 other mat") << fixture::kModelK8 << "Standard"
                                  << QList<QByteArray>{"SSSDDDSETPPRTYP:0;", "SSSSTART:31,31;"};
    QTest::newRow("K7 speaks K8") << fixture::kModelK7 << "Card"
                                  << QList<QByteArray>{"SSSDDDSETPPRTYP:1;", "SSSSTART:31,31;"};
}

void TestDeviceManagerFront::matCheck()
{
    QFETCH(QString, model);
    QFETCH(QString, mat);
    QFETCH(QList<QByteArray>, wire);

    fixture::setCurrentMachine(model);
    RecordingManager manager;
    const float width = 30.2f;
    const float length = 30.6f;
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    manager.checkedPlate(width, length, mat);
    const qint64 after = QDateTime::currentMSecsSinceEpoch();
    QCOMPARE(manager.writes, wire);

    bool ok = false;
    const double cutWidth = CutReportContext::get("cut_width").toDouble(&ok);
    QVERIFY(ok);
    QCOMPARE(cutWidth, double(width) / 14.109347442680775);
    QCOMPARE(CutReportContext::get("cut_length").toDouble(), double(length) / 14.109347442680775);
    const qint64 begin = CutReportContext::get("begin_timestamp").toLongLong(&ok);
    QVERIFY(ok);
    QVERIFY(begin >= before && begin <= after);
}

void TestDeviceManagerFront::edgeScanStoresItsBeginning()
{
    fixture::setCurrentMachine(fixture::kModelK8);
    RecordingManager manager;
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    QVERIFY(manager.makstrXYWL(100, 200, 3000, 4000));
    const qint64 begin = CutReportContext::get("begin_timestamp").toLongLong();
    QVERIFY(begin >= before && begin <= QDateTime::currentMSecsSinceEpoch());
    QCOMPARE(manager.k8Adapter()->scanArea(), QRect(100, 200, 3000, 4000));
}

void TestDeviceManagerFront::relayedSignals()
{
    fixture::setCurrentMachine(fixture::kModelK8);
    RecordingManager manager;
    fixture::EventLog log;
    connect(&manager, &DeviceManager::sig_transportSN, &log, [&log](const QString& s) { log.add("sn:" + s); });
    connect(&manager, &DeviceManager::sig_updateCutCurrRateK8, &log,
            [&log](float v, bool b) { log.add(QStringLiteral("rateK8:%1,%2").arg(double(v)).arg(int(b))); });
    connect(&manager, &DeviceManager::sig_updateCutCurrRate, &log,
            [&log](int v, bool b) { log.add(QStringLiteral("rate:%1,%2").arg(v).arg(int(b))); });
    connect(&manager, &DeviceManager::sig_responseStartCut, &log, [&log] { log.add("start"); });
    connect(&manager, &DeviceManager::sig_pauseCutting, &log, [&log] { log.add("pause"); });
    connect(&manager, &DeviceManager::sig_continueCutting, &log, [&log] { log.add("continue"); });
    connect(&manager, &DeviceManager::sig_materialChecking, &log,
            [&log](bool s, bool d) { log.add(QStringLiteral("mat:%1,%2").arg(int(s)).arg(int(d))); });
    connect(&manager, &DeviceManager::sig_error, &log, [&log](const QString& e) { log.add("error:" + e); });
    connect(&manager, &DeviceManager::sig_sendCuttingDataSuccess, &log,
            [&log](bool ok) { log.add(ok ? "ok" : "fail"); });
    connect(&manager, &DeviceManager::sig_reSendCuttData, &log, [&log] { log.add("resend"); });
    connect(&manager, &DeviceManager::sig_transportLcd, &log,
            [&log](const QMap<QString, int>& m) { log.add("lcd:" + fixture::mapText(m)); });
    connect(&manager, &DeviceManager::sig_scanSuccess, &log,
            [&log](const QVector<QPointF>& d, const QVector<QPointF>&) { log.add("scan:" + fixture::pointsText(d)); });
    connect(&manager, &DeviceManager::sig_machineOffest, &log,
            [&log](const QMap<QString, int>& m) { log.add("offset:" + fixture::mapText(m)); });
    connect(&manager, &DeviceManager::sig_unloadFinish, &log, [&log] { log.add("unload"); });
    connect(&manager, &DeviceManager::sig_cancelFinish, &log, [&log] { log.add("cancelFinish"); });
    connect(&manager, &DeviceManager::sig_cuttingStatus, &log,
            [&log](int s, int e) { log.add(QStringLiteral("status:%1,%2").arg(s).arg(e)); });
    connect(&manager, &DeviceManager::sig_transportMachineError, &log, [&log] { log.add("alarm"); });
    connect(&manager, &DeviceManager::sig_upgradeLangStatu, &log,
            [&log](bool ok) { log.add(QStringLiteral("lang:%1").arg(int(ok))); });
    connect(&manager, &DeviceManager::sig_feedPaperStatus, &log,
            [&log](bool ok) { log.add(QStringLiteral("feed:%1").arg(int(ok))); });
    QSignalSpy reportErrors(&manager, &DeviceManager::sig_reportMachineError);

    // K8 replies arrive as the transport reads them.
    emit manager.sig_readData("SSSGETSN:K8A;SSSSTART;SSSPAUSE;SSSPAUSE;SSSRATE:40;SSSPAPERERR:OK;");
    emit manager.sig_readData("SSSPAPERERR:Y_Motor;0100;0800;LCD:Brightness=2;SSSCANCEL;SSSCANCELFINISH;");
    emit manager.sig_readData("SCNGRPPST:1,2,3,4,5,6,7,8;MrkZroPOft:X=1;SSSUPLOAD;Num04.AlarmInfo:E;UPGRADE:OK;");
    QCOMPARE(log.lines, QStringList({"sn:K8A", "start", "pause", "continue", "rateK8:40,0", "mat:1,0", "error:Y_Motor",
                                     "ok", "resend", "lcd:Brightness=2", "status:3,0", "cancelFinish",
                                     "scan:(1,2)(3,4)(5,6)(7,8)", "offset:X=1", "unload", "alarm", "lang:1"}));
    // The K8 adapter asked for the alarm log after the unload.
    QVERIFY(manager.writes.contains("SSSGETALARMIFO;"));

    // K9 replies reach the same signals.
    log.lines.clear();
    fixture::setCurrentMachine(fixture::kModelK9);
    emit manager.sig_readData("SSSGETSN:K9B;SSSRATE:7;SSSPAPERERR:Checking;0100;");
    QCOMPARE(log.lines, QStringList({"sn:K9B", "rateK8:7,0", "mat:0,0", "ok"}));

    // K7 signals too, and the base's connection failure.
    log.lines.clear();
    emit manager.k7Adapter()->sig_updateCutCurrRate(33, false);
    emit manager.k7Adapter()->sig_feedPaperStatus(true);
    emit manager.k7Adapter()->sig_cuttingStatus(1, 0);
    emit manager.sig_connectFailed();
    QCOMPARE(log.lines, QStringList({"rate:33,0", "feed:1", "status:1,0"}));
    QCOMPARE(reportErrors.count(), 1);
}

void TestDeviceManagerFront::k9FailuresReachTheCaller()
{
    fixture::setCurrentMachine(fixture::kModelK9);
    RecordingManager manager;
    DeviceAdapterText::Timings t;
    t.replyTimeoutMs = 80;
    manager.k9Adapter()->setTimings(t);
    QSignalSpy status(&manager, &DeviceManager::sig_cuttingStatus);
    QSignalSpy paused(&manager, &DeviceManager::sig_pauseCutting);
    QVERIFY(manager.sendCuttingData("TOVA"));
    QVERIFY(testsupport::waitForSignal(status));
    QCOMPARE(status.at(0), QVariantList({4, 0}));
    emit manager.k9Adapter()->sig_pauseCutting();
    QCOMPARE(paused.count(), 1);
}

void TestDeviceManagerFront::clearBufferEmptiesTheK9Buffer()
{
    fixture::setCurrentMachine(fixture::kModelK9);
    RecordingManager manager;
    emit manager.sig_readData("SSSGETSN:PART");
    QCOMPARE(manager.k9Adapter()->receiveBuffer(), QByteArray("SSSGETSN:PART"));
    emit manager.clearBuffer();
    QVERIFY(manager.k9Adapter()->receiveBuffer().isEmpty());
}

void TestDeviceManagerFront::managerSignalsInOrder()
{
    // Callers connect to these by name; they come in this order after the
    // base's own signals.
    const QStringList expected = {"clearBuffer",
                                  "sig_sendDataTimeout",
                                  "sig_transportSN",
                                  "sig_transportFirmwareVersion",
                                  "sig_transportMacAddr",
                                  "sig_transportBlueVer",
                                  "sig_transportMachineError",
                                  "sig_reportMachineError",
                                  "sig_updateFirmwareProgress",
                                  "sig_updateFirmwareFinished",
                                  "sig_feedPaperSwitchStatus",
                                  "sig_readyPaperSuccess",
                                  "sig_cancelFeedPaperSuccess",
                                  "sig_requestPaperEjectionSuccess",
                                  "sig_requestPaperEjectionRightNowSuccess",
                                  "sig_setCuttingHeadSuccess",
                                  "sig_setCuttingToolTypeSuccess",
                                  "sig_setCuttingToolPressureSuccess",
                                  "sig_requestReadyCutSuccess",
                                  "sig_responseStartCut",
                                  "sig_checkCuttingHead",
                                  "sig_sendCuttingDataSuccess",
                                  "sig_feedPaperStatus",
                                  "sig_updateCutCurrRate",
                                  "sig_updateCutCurrRateK8",
                                  "sig_cuttingStatus",
                                  "sig_readCalibraStatus",
                                  "sig_eccentricToolRadius",
                                  "sig_setEccentricToolRadiusSuccess",
                                  "sig_cameraCalibrationSuccess",
                                  "sig_pauseCutting",
                                  "sig_continueCutting",
                                  "sig_reSendCuttData",
                                  "sig_materialChecking",
                                  "sig_transportLcd",
                                  "sig_scanSuccess",
                                  "sig_error",
                                  "sig_upgradeLangStatu",
                                  "sig_continueCutWhenReconnect",
                                  "sig_linkKeyRefused",
                                  "sig_closeLangUpdate",
                                  "sig_closeFromDisconnect",
                                  "sig_cancelFinish",
                                  "sig_unloadFinish",
                                  "sig_machineOffest",
                                  "sig_deviceDisconnected"};
    const QMetaObject& meta = DeviceManager::staticMetaObject;
    QStringList own;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            own << QString::fromLatin1(meta.method(i).name());
    }
    QCOMPARE(own, expected);
}

DORVIK_TEST_CORE_MAIN(TestDeviceManagerFront)
#include "tst_device_manager_front.moc"
