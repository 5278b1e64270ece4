// The PLT manager: its text commands as they reach the simulated cutter, the
// reply handling fed block by block through the device front's sig_readData
// (acknowledgements, rejections, mat checks, progress, the conditions under
// which replies count), the watchdog and completion fallback with short
// intervals, and whole calibration cuts against the simulated cutter.
#include "TestSupport.h"
#include "ProgramLanguage.h"

#include "Common.h"
#include "JxDeviceManagerBase.h"
#include "JxLoopbackLink.h"
#include "PltTestSecrets.h"
#include "SimulatedMachine.h"
#include "SimulatedTaggedCutter.h"
#include "plt_manager.h"

#include <functional>
#include <memory>

using namespace Jxen;
using testsupport::SimulatedMachine;
using testsupport::SimulatedTaggedCutter;

using ManagerCall = std::function<void(PLT_Manager&)>;
Q_DECLARE_METATYPE(ManagerCall)

namespace {

const QString kCutFailed = QStringLiteral("warn:Cutting failed. Please try again.");

QString pltJob(int bytes)
{
    QString text = QStringLiteral("IN;");
    for (int i = 0; text.size() < bytes - 4; ++i)
        text += QStringLiteral("PU%1,%2;PD%3,%4;").arg(i * 13).arg(i * 5).arg(i * 13 + 40).arg(i * 5);
    text.truncate(bytes - 4);
    return text + QStringLiteral("!PG;");
}

_Jx_DEVICE_DATA machineRecord(const QString& modelCode, bool connected)
{
    _Jx_DEVICE_DATA record;
    record.type = modelCode;
    record.isConnected = connected;
    return record;
}

STRUCT_BASE_PLATE_DATA mat30x30()
{
    STRUCT_BASE_PLATE_DATA plate;
    plate.type = QStringLiteral("General");
    plate.width = 30;
    plate.height = 30;
    plate.border = STRUCT_EDGE_DATA{1, 1, 1, 1};
    return plate;
}

}  // namespace

class TestPltManager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void commandsOnTheLink_data();
    void commandsOnTheLink();
    void unknownCommandWritesNothing();

    void replies_data();
    void replies();
    void newJobStartsAfresh();
    void pauseAndResume();

    void timerDefaults();
    void fallbackArming_data();
    void fallbackArming();
    void fallbackFinishesTheJob();
    void laterReportStopsTheFallback();
    void watchdogWarnsWhileConnected();
    void watchdogSilentWithoutMachine();
    void replyStopsTheWatchdog();

    void calibrationCut_data();
    void calibrationCut();
    void rejectedPacketIsResent();
    void cutterRejectingEverythingFailsTheJob();
    void matCheckOverTheLink();

private:
    void connectMachine();
    void feed(const QList<QByteArray>& blocks);
    void record(const QString& event) { m_events << event; }

    std::unique_ptr<JxDeviceManagerBase> m_device;
    std::unique_ptr<SimulatedMachine> m_machine;
    std::shared_ptr<SimulatedTaggedCutter> m_cutter;
    std::unique_ptr<PLT_Manager> m_plt;
    QStringList m_events;
};

void TestPltManager::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("DorvikPltManagerTest"));
    plttest::installSecrets();
}

void TestPltManager::init()
{
    Common* common = Common::Instance();
    common->setCurrentDeviceData(machineRecord(QStringLiteral("M760"), true));
    common->m_isCalibration.store(true);
    common->setMetric(false);

    m_device = std::make_unique<JxDeviceManagerBase>();
    m_device->setBackends({std::make_shared<JxLoopbackBackend>()});
    m_machine = std::make_unique<SimulatedMachine>();
    m_cutter = SimulatedTaggedCutter::install(*m_machine, plttest::secretTable());
    m_plt = std::make_unique<PLT_Manager>(m_device.get(), nullptr);
    m_plt->setWatchdogInterval(60);
    m_plt->setFinishFallbackInterval(60);

    m_events.clear();
    PLT_Manager* plt = m_plt.get();
    const QMap<int, QString> secrets = plttest::secretTable();
    connect(plt, &PLT_Manager::sig_sendData, this, [this, secrets](const QByteArray& bytes) {
        const auto packet = testsupport::decodeTaggedPacket(bytes, secrets);
        record(packet.valid ? "packet:" + QString::fromLatin1(packet.payload) : "send:" + QString::fromLatin1(bytes));
    });
    connect(plt, &PLT_Manager::sig_showWarn, this, [this](const QString& text, bool) { record("warn:" + text); });
    connect(plt, &PLT_Manager::sig_pauseChanged, this,
            [this](bool state, bool) { record(QStringLiteral("pauseChanged:%1").arg(state)); });
    connect(plt, &PLT_Manager::sig_materialChecking, this,
            [this](bool state, bool) { record(QStringLiteral("checking:%1").arg(state)); });
    connect(plt, &PLT_Manager::sig_cutRate, this,
            [this](int value, bool) { record(QStringLiteral("rate:%1").arg(value)); });
    connect(plt, &PLT_Manager::sig_cutFinish, this,
            [this](bool state, bool) { record(QStringLiteral("finish:%1").arg(state)); });
    connect(plt, &PLT_Manager::sig_cutFailed, this, [this](bool) { record(QStringLiteral("failed")); });
    connect(plt, &PLT_Manager::sig_cutNextCali, this, [this] { record(QStringLiteral("next")); });
}

void TestPltManager::cleanup()
{
    m_plt.reset();
    m_device.reset();
    m_machine.reset();
    m_cutter.reset();
    Common::Instance()->m_isCalibration.store(false);
    Common::Instance()->setMetric(false);
}

void TestPltManager::connectMachine()
{
    m_device->connectToDevice(m_machine->record(), false);
    QVERIFY(testsupport::waitUntil([&] { return m_device->isDeviceConnected(); }));
}

void TestPltManager::feed(const QList<QByteArray>& blocks)
{
    for (const QByteArray& block : blocks)
        emit m_device->sig_readData(block);
}

// ---------------------------------------------------------------- commands

void TestPltManager::commandsOnTheLink_data()
{
    QTest::addColumn<ManagerCall>("call");
    QTest::addColumn<QByteArray>("bytes");
    const auto command = [](int n) { return ManagerCall([n](PLT_Manager& m) { m.execCommand(TYPE_COMMAND(n)); }); };
    QTest::newRow("serial number") << command(0) << QByteArray("SSSGETSN");
    QTest::newRow("version") << command(1) << QByteArray("SSSGETVER");
    QTest::newRow("Bluetooth address") << command(2) << QByteArray("SSSGETBLUEMAC");
    QTest::newRow("eject") << command(3) << QByteArray("SSSUPLOAD;");
    QTest::newRow("clear USB buffer") << command(4) << QByteArray("SSSUSBCLRALLBUF");
    QTest::newRow("blade tip") << command(5) << QByteArray("SSSAJTKNFTIP;");
    QTest::newRow("cut count 5") << ManagerCall([](PLT_Manager& m) { m.setCutCount(5); })
                                 << QByteArray("SSSDDDTOTALCUT:5;");
    QTest::newRow("cut count 12") << ManagerCall([](PLT_Manager& m) { m.setCutCount(12); })
                                  << QByteArray("SSSDDDTOTALCUT:12;");
    QTest::newRow("mat check rounds up, second first")
        << ManagerCall([](PLT_Manager& m) { m.checkedPlate(30.5f, 20.1f); }) << QByteArray("SSSSTART:21,31;");
    QTest::newRow("mat check whole numbers")
        << ManagerCall([](PLT_Manager& m) { m.checkedPlate(1.0f, 10800.0f); }) << QByteArray("SSSSTART:10800,1;");
    QTest::newRow("mat check zero") << ManagerCall([](PLT_Manager& m) { m.checkedPlate(0.0f, 0.0f); })
                                    << QByteArray("SSSSTART:0,0;");
    QTest::newRow("alarm information") << ManagerCall([](PLT_Manager& m) { m.requestMachineErrorLog(); })
                                       << QByteArray("SSSGETALARMIFO;");
    QTest::newRow("raw bytes unchanged") << ManagerCall([](PLT_Manager& m) {
        m.sendData(QByteArray::fromHex("544f5641000000ff00800d0a"));
    }) << QByteArray::fromHex("544f5641000000ff00800d0a");
}

void TestPltManager::commandsOnTheLink()
{
    QFETCH(ManagerCall, call);
    QFETCH(QByteArray, bytes);
    connectMachine();
    call(*m_plt);
    QVERIFY(m_machine->waitForCommands(1));
    QCOMPARE(m_machine->receivedBlocks(), QList<QByteArray>{bytes});
    // Text commands travel bare, never inside a tagged packet.
    QVERIFY(m_cutter->packets().isEmpty());
}

void TestPltManager::unknownCommandWritesNothing()
{
    connectMachine();
    QSignalSpy sent(m_plt.get(), &PLT_Manager::sig_sendData);
    m_plt->execCommand(TYPE_COMMAND(6));
    m_plt->execCommand(TYPE_COMMAND(-1));
    QCOMPARE(sent.count(), 2);
    QVERIFY(sent.at(0).at(0).toByteArray().isEmpty());
    QVERIFY(sent.at(1).at(0).toByteArray().isEmpty());
    m_plt->execCommand(TYPE_COMMAND(0));
    QVERIFY(m_machine->waitForCommands(1));
    QCOMPARE(m_machine->receivedBlocks(), QList<QByteArray>{"SSSGETSN"});
}

// ---------------------------------------------------------------- replies

void TestPltManager::replies_data()
{
    QTest::addColumn<QString>("setup");  // words: sent, plate, inch, noflag, k8
    QTest::addColumn<QList<QByteArray>>("blocks");
    QTest::addColumn<QStringList>("events");

    using B = QList<QByteArray>;
    const QString pause = QStringLiteral("packet:SSSPAUSE");
    const QString alarm = QStringLiteral("send:SSSGETALARMIFO;");
    const QString paused = QStringLiteral("pauseChanged:0");
    const QStringList failed{paused, pause, kCutFailed, "failed"};
    const auto machineError = [&](const QString& message) {
        return QStringList{paused, pause, "warn:" + message, alarm};
    };

    QTest::newRow("acknowledgement") << "" << B{"0100;"} << QStringList{"next"};
    QTest::newRow("acknowledgement split in two") << "" << B{"01", "00;"} << QStringList{"next"};
    QTest::newRow("three pieces keep the last") << "" << B{"08", "01", "00;"} << QStringList{"next"};
    QTest::newRow("two acknowledgements in one read") << "" << B{"0100;0100;"} << QStringList{"next", "next"};
    QTest::newRow("unterminated read waits") << "" << B{"0100"} << QStringList{};
    QTest::newRow("NUL ends the read") << ""
                                       << B{QByteArray("0100;\0"
                                                       "0100;",
                                                       11)}
                                       << QStringList{"next"};
    QTest::newRow("other four characters") << "" << B{"0200;1000;"} << QStringList{};
    QTest::newRow("longer text with 0100") << "" << B{"X0100;"} << QStringList{};

    QTest::newRow("two rejections resend the last packet")
        << "sent" << B{"0800;", "0800;"} << QStringList{"send:PKT", "send:PKT"};
    QTest::newRow("third rejection fails the job")
        << "sent" << B{"0800;", "0800;", "0800;"} << QStringList{"send:PKT", "send:PKT"} + failed;
    QTest::newRow("fourth rejection fails without a second pause packet")
        << "sent" << B{"0800;0800;0800;", "0800;"}
        << QStringList{"send:PKT", "send:PKT"} + failed + QStringList{paused, kCutFailed, "failed"};
    QTest::newRow("acknowledgement starts the count again")
        << "sent" << B{"0800;", "0800;", "0100;", "0800;", "0800;"}
        << QStringList{"send:PKT", "send:PKT", "next", "send:PKT", "send:PKT"};
    QTest::newRow("rejection with nothing sent writes nothing") << "" << B{"0800;"} << QStringList{};

    QTest::newRow("mat checked") << "" << B{"SSSPAPERERR:OK;"} << QStringList{"checking:1"};
    QTest::newRow("mat still checking") << "" << B{"SSSPAPERERR:Checking;"} << QStringList{"checking:0"};
    QTest::newRow("X motor") << "" << B{"SSSPAPERERR:X_Motor;"} << machineError("X-axis motor error");
    QTest::newRow("Y motor") << "" << B{"SSSPAPERERR:Y_Motor;"} << machineError("Y-axis motor error");
    QTest::newRow("centre sensor") << "" << B{"SSSPAPERERR:M_Sensor;"}
                                   << machineError("The material center cannot be detected.");
    QTest::newRow("side sensors") << "" << B{"SSSPAPERERR:L&R_Sensor;"}
                                  << machineError("The material left or right cannot be detected.");
    QTest::newRow("X limit") << "" << B{"SSSPAPERERR:X_PLimit;"}
                             << machineError(
                                    "The machine is malfunctioning and cannot operate normally. Please "
                                    "contact customer service. (Error: Positive blade X-axis has exceeds "
                                    "the limit.)");
    QTest::newRow("unknown word") << "" << B{"SSSPAPERERR:Jam;"} << machineError("Unknow Error");
    QTest::newRow("empty value") << "" << B{"SSSPAPERERR:;"} << machineError("Unknow Error");
    QTest::newRow("no colon is no mat check") << "" << B{"SSSPAPERERR;"} << QStringList{};
    QTest::newRow("mat length in cm") << "plate" << B{"SSSPAPERERR:Length;"}
                                      << machineError(
                                             "The mat size is unsuitable. Please replace it with a "
                                             "28.00*28.00cm mat.");
    QTest::newRow("mat width in inch") << "plate inch" << B{"SSSPAPERERR:Width_Err;"}
                                       << machineError(
                                              "The mat size is unsuitable. Please replace it with a "
                                              "11.03*11.03Inch mat.");
    // The numbers as the program's language writes them; the pattern stays.
    QTest::newRow("mat length, German numbers") << "plate german" << B{"SSSPAPERERR:Length;"}
                                                << machineError(
                                                       "The mat size is unsuitable. Please replace it with a "
                                                       "28,00*28,00cm mat.");
    QTest::newRow("mat size without a mat") << "" << B{"SSSPAPERERR:Length;"} << machineError("Unknow Error");
    QTest::newRow("first matching word wins") << "plate" << B{"SSSPAPERERR:X_Motor,Length;"}
                                              << machineError(
                                                     "The mat size is unsuitable. Please replace it "
                                                     "with a 28.00*28.00cm mat.");
    QTest::newRow("error word before Checking")
        << "" << B{"SSSPAPERERR:Checking,Y_Motor;"} << machineError("Y-axis motor error");
    QTest::newRow("second machine error: no second pause packet")
        << "" << B{"SSSPAPERERR:X_Motor;SSSPAPERERR:Y_Motor;"}
        << machineError("X-axis motor error") + QStringList{paused, "warn:Y-axis motor error", alarm};

    QTest::newRow("progress") << "" << B{"SSSRATE:50;"} << QStringList{"rate:0"};
    QTest::newRow("progress complete") << "" << B{"SSSRATE:100;"} << QStringList{"rate:0", "finish:1"};
    QTest::newRow("progress not a number") << "" << B{"SSSRATE:abc;"} << QStringList{"rate:0"};
    QTest::newRow("progress without colon") << "" << B{"SSSRATE;"} << QStringList{};
    QTest::newRow("merged replies in order")
        << "" << B{"SSSPAPERERR:OK;0100;SSSRATE:100;"} << QStringList{"checking:1", "next", "rate:0", "finish:1"};

    QTest::newRow("calibration flag clear")
        << "noflag" << B{"0100;", "SSSRATE:100;", "SSSPAPERERR:OK;"} << QStringList{};
    QTest::newRow("machine not K9") << "k8" << B{"0100;", "SSSRATE:100;", "SSSPAPERERR:X_Motor;"} << QStringList{};
}

void TestPltManager::replies()
{
    QFETCH(QString, setup);
    QFETCH(QList<QByteArray>, blocks);
    QFETCH(QStringList, events);
    const QStringList words = setup.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.contains("sent"))
        m_plt->sendData("PKT");
    if (words.contains("plate"))
        m_plt->setPlateData(mat30x30());
    if (words.contains("inch"))
        Common::Instance()->setMetric(true);
    if (words.contains("noflag"))
        Common::Instance()->m_isCalibration.store(false);
    if (words.contains("k8"))
        Common::Instance()->setCurrentDeviceData(machineRecord(QStringLiteral("M74"), true));
    const testsupport::DefaultLocale locale(words.contains("german") ? QStringLiteral("de_DE")
                                                                     : QStringLiteral("en_US"));
    m_events.clear();

    feed(blocks);
    QCOMPARE(m_events, events);
}

void TestPltManager::newJobStartsAfresh()
{
    m_plt->sendData("A");
    feed({"0800;", "0800;", "0800;"});
    QVERIFY(m_events.contains("failed"));
    QVERIFY(!m_plt->isRunning());
    feed({"01"});  // half a reply of the old job

    m_plt->clear();
    QCOMPARE(m_plt->sendAttempts(), 1);
    QVERIFY(m_plt->isRunning());
    QVERIFY(m_plt->currentPacket().isEmpty());
    QVERIFY(m_plt->replyBuffer().isEmpty());
    QVERIFY(!m_plt->isWatchdogActive());

    m_events.clear();
    m_plt->sendData("B");
    feed({"00;"});  // the rest of the old reply is no acknowledgement
    feed({"0800;", "0800;", "0800;"});
    QCOMPARE(m_events,
             (QStringList{"send:B", "send:B", "send:B", "pauseChanged:0", "packet:SSSPAUSE", kCutFailed, "failed"}));
}

void TestPltManager::pauseAndResume()
{
    // Running: resuming sends nothing.
    m_plt->pause(true);
    QVERIFY(m_events.isEmpty());
    QVERIFY(!m_plt->isWatchdogActive());

    m_plt->pause(false);
    QCOMPARE(m_events, (QStringList{"pauseChanged:0", "packet:SSSPAUSE"}));
    QVERIFY(!m_plt->isRunning());
    QVERIFY(m_plt->isWatchdogActive());
    QVERIFY(!m_plt->pausePacket().isEmpty());

    m_events.clear();
    m_plt->pause(false);  // already paused: reported, not sent again
    QCOMPARE(m_events, QStringList{"pauseChanged:0"});

    m_events.clear();
    m_plt->pause(true);
    QCOMPARE(m_events, QStringList{"packet:SSSPAUSE"});
    QVERIFY(m_plt->isRunning());
}

// ---------------------------------------------------------------- timers

void TestPltManager::timerDefaults()
{
    PLT_Manager fresh(nullptr, nullptr);
    QCOMPARE(fresh.watchdogInterval(), 3000);
    QCOMPARE(fresh.finishFallbackInterval(), 600);
    QVERIFY(!fresh.isWatchdogActive());
    QVERIFY(!fresh.isFinishFallbackActive());
    QVERIFY(fresh.isRunning());
    QCOMPARE(fresh.sendAttempts(), 1);
}

void TestPltManager::fallbackArming_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<bool>("armed");
    QTest::newRow("94") << 94 << false;
    QTest::newRow("95") << 95 << true;
    QTest::newRow("99") << 99 << true;
    QTest::newRow("100 finishes at once") << 100 << false;
}

void TestPltManager::fallbackArming()
{
    QFETCH(int, rate);
    QFETCH(bool, armed);
    m_plt->setFinishFallbackInterval(60000);
    feed({QStringLiteral("SSSRATE:%1;").arg(rate).toLatin1()});
    QCOMPARE(m_plt->isFinishFallbackActive(), armed);
}

void TestPltManager::fallbackFinishesTheJob()
{
    feed({"SSSRATE:97;"});
    QCOMPARE(m_events, QStringList{"rate:0"});
    QVERIFY(testsupport::waitUntil([&] { return m_events.contains("finish:1"); }));
    QCOMPARE(m_events, (QStringList{"rate:0", "finish:1"}));
    QVERIFY(testsupport::letTimersFire(3 * 60));  // it fires once
    QCOMPARE(m_events.count("finish:1"), 1);
    QVERIFY(!m_plt->isFinishFallbackActive());

    // With the calibration page closed meanwhile, progress is reported too.
    m_events.clear();
    feed({"SSSRATE:98;"});
    Common::Instance()->m_isCalibration.store(false);
    QVERIFY(testsupport::waitUntil([&] { return m_events.contains("finish:1"); }));
    QCOMPARE(m_events, (QStringList{"rate:0", "rate:0", "finish:1"}));
}

void TestPltManager::laterReportStopsTheFallback()
{
    m_plt->setFinishFallbackInterval(150);
    feed({"SSSRATE:97;"});
    feed({"SSSRATE:60;"});
    QVERIFY(!m_plt->isFinishFallbackActive());
    QVERIFY(testsupport::letTimersFire(2 * 150));
    QVERIFY(!m_events.contains("finish:1"));

    // A new report of 95..99 arms it again, and the job ends once.
    feed({"SSSRATE:96;", "SSSRATE:99;"});
    QVERIFY(testsupport::waitUntil([&] { return m_events.contains("finish:1"); }));
    QVERIFY(testsupport::letTimersFire(2 * 150));
    QCOMPARE(m_events.count("finish:1"), 1);
}

void TestPltManager::watchdogWarnsWhileConnected()
{
    m_plt->sendData("PKT");
    feed({"0800;"});
    QVERIFY(m_plt->isWatchdogActive());
    QVERIFY(testsupport::waitUntil([&] { return m_events.contains(kCutFailed); }));
    QCOMPARE(m_events, (QStringList{"send:PKT", "send:PKT", kCutFailed}));
    QVERIFY(!m_plt->isWatchdogActive());
    QVERIFY(!m_events.contains("failed"));  // a warning only; nothing is resent
}

void TestPltManager::watchdogSilentWithoutMachine()
{
    Common::Instance()->setCurrentDeviceData(machineRecord(QStringLiteral("M760"), false));
    m_plt->sendData("PKT");
    feed({"0800;"});
    QVERIFY(m_plt->isWatchdogActive());
    QVERIFY(testsupport::waitUntil([&] { return !m_plt->isWatchdogActive(); }));
    QCOMPARE(m_events, (QStringList{"send:PKT", "send:PKT"}));
}

void TestPltManager::replyStopsTheWatchdog()
{
    m_plt->setWatchdogInterval(60000);
    m_plt->sendData("PKT");
    feed({"0800;"});
    QVERIFY(m_plt->isWatchdogActive());
    feed({"SSSRATE:10;"});
    QVERIFY(!m_plt->isWatchdogActive());

    // Replies that are not followed leave it running.
    feed({"0800;"});
    Common::Instance()->m_isCalibration.store(false);
    feed({"0100;"});
    QVERIFY(m_plt->isWatchdogActive());
}

// ---------------------------------------------------------------- whole cuts

void TestPltManager::calibrationCut_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("merged");
    QTest::newRow("one packet") << 120 << false;
    QTest::newRow("four packets") << 650 << false;
    QTest::newRow("four packets, replies merged") << 650 << true;
}

// The calibration bridge's way: packets built first, cut count and blade tip,
// the first packet, each further one on sig_cutNextCali, done on sig_cutFinish.
void TestPltManager::calibrationCut()
{
    QFETCH(int, bytes);
    QFETCH(bool, merged);
    connectMachine();
    m_machine->setMergeReplies(merged);

    const QString text = pltJob(bytes);
    QList<QByteArray> packets = m_plt->getPltData("TOVA", text);
    QCOMPARE(packets.size(), (bytes + 199) / 200);
    connect(m_plt.get(), &PLT_Manager::sig_cutNextCali, this, [&] {
        if (!packets.isEmpty())
            m_plt->sendData(packets.takeFirst());
    });
    m_plt->clear();
    m_plt->setCutCount(1);
    m_plt->execCommand(TYPE_COMMAND(5));
    m_plt->sendData(packets.takeFirst());

    QVERIFY(testsupport::waitUntil([&] { return m_events.contains("finish:1"); }));
    QCOMPARE(m_cutter->badPackets(), 0);
    QCOMPARE(m_cutter->toolTexts(), QList<QByteArray>{text.toLatin1()});
    const QList<QByteArray> received = m_machine->receivedBlocks();
    QCOMPARE(received.mid(0, 2), (QList<QByteArray>{"SSSDDDTOTALCUT:1;", "SSSAJTKNFTIP;"}));
    QCOMPARE(received.size(), 2 + (bytes + 199) / 200);
    QCOMPARE(m_events.count("next"), (bytes + 199) / 200);
    QVERIFY(!m_events.contains("failed"));
}

void TestPltManager::rejectedPacketIsResent()
{
    connectMachine();
    m_cutter->queueAnswers({"0100;", "0800;", "0800;"});  // the second packet is refused twice
    const QString text = pltJob(650);
    QList<QByteArray> packets = m_plt->getPltData("TOVA", text);
    const QByteArray second = packets.value(1);
    connect(m_plt.get(), &PLT_Manager::sig_cutNextCali, this, [&] {
        if (!packets.isEmpty())
            m_plt->sendData(packets.takeFirst());
    });
    m_plt->clear();
    m_plt->sendData(packets.takeFirst());

    QVERIFY(testsupport::waitUntil([&] { return m_events.contains("finish:1"); }));
    QCOMPARE(m_machine->receivedBlocks().mid(1, 3), (QList<QByteArray>{second, second, second}));
    QCOMPARE(m_cutter->toolTexts(), QList<QByteArray>{text.toLatin1()});
    QVERIFY(!m_events.contains("failed"));
    QVERIFY(!m_events.contains(kCutFailed));
}

void TestPltManager::cutterRejectingEverythingFailsTheJob()
{
    connectMachine();
    m_cutter->setDefaultAnswer("0800;");
    QList<QByteArray> packets = m_plt->getPltData("TOVA", pltJob(650));
    m_plt->clear();
    m_plt->sendData(packets.first());

    QVERIFY(testsupport::waitUntil([&] { return m_events.contains("failed"); }));
    QVERIFY(testsupport::waitUntil([&] { return m_cutter->jobCommands().size() == 1; }));
    QCOMPARE(m_cutter->jobCommands(), QList<QByteArray>{"SSSPAUSE"});
    QVERIFY(m_events.contains(kCutFailed));
    // Sent once and resent twice, then the pause packet.
    QCOMPARE(m_cutter->packets().size(), 4);
    QVERIFY(m_cutter->toolTexts().isEmpty());
}

void TestPltManager::matCheckOverTheLink()
{
    connectMachine();
    m_plt->checkedPlate(30.0f, 30.0f);
    QVERIFY(testsupport::waitUntil([&] { return m_events.size() >= 3; }));
    QCOMPARE(m_events, (QStringList{"send:SSSSTART:30,30;", "checking:0", "checking:1"}));

    m_events.clear();
    m_machine->clearRecording();
    m_cutter->setMatCheckReplies({"SSSPAPERERR:M_Sensor;"});
    m_plt->checkedPlate(30.0f, 30.0f);
    QVERIFY(testsupport::waitUntil([&] { return m_machine->receivedBlocks().size() >= 3; }));
    QCOMPARE(m_cutter->jobCommands(), QList<QByteArray>{"SSSPAUSE"});
    QCOMPARE(m_machine->receivedBlocks().last(), QByteArray("SSSGETALARMIFO;"));
    QVERIFY(m_events.contains("warn:The material center cannot be detected."));
}

DORVIK_TEST_CORE_MAIN(TestPltManager)
#include "tst_plt_manager.moc"
