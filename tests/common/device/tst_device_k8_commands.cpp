// The K8 and K9 command texts as they reach the transport, the delayed
// serial-number query, the connection checks, and the reply watchdog of
// cut-data packets.
#include "TestSupport.h"

#include "tst_device_k8_fixture.h"

#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Jxen;
using fixture::RecordingTransport;

namespace {

enum Family { K8, K9 };

std::unique_ptr<DeviceAdapterText> makeAdapter(Family family, RecordingTransport& transport)
{
    fixture::setCurrentMachine(family == K8 ? fixture::kModelK8 : fixture::kModelK9);
    if (family == K8)
        return std::make_unique<DeviceAdapterK8>(&transport);
    return std::make_unique<DeviceAdapterK9>(&transport);
}

// The latest a query getSNNumber() delays can be written.
int longestQueryDelay(const DeviceAdapterText::Timings& t)
{
    return std::max({t.serialQueryDelayMs, t.macQueryDelayMs, t.shortSerialQueryDelayMs});
}

using Operation = std::function<bool(DeviceAdapterText&)>;

const QMap<QString, Operation>& operations()
{
    static const QMap<QString, Operation> ops = {
        {"setSP(-5)", [](DeviceAdapterText& a) { return a.setSP(-5); }},
        {"setSP(0)", [](DeviceAdapterText& a) { return a.setSP(0); }},
        {"setSP(120)", [](DeviceAdapterText& a) { return a.setSP(120); }},
        {"setCutSpeed(300,10)", [](DeviceAdapterText& a) { return a.setCutSpeed(300, 10); }},
        {"setCutCount(7)", [](DeviceAdapterText& a) { return a.setCutCount(7); }},
        {"setCutTYP(1)", [](DeviceAdapterText& a) { return a.setCutTYP(1); }},
        {"checkedPlate(30.2,30.0)", [](DeviceAdapterText& a) { return a.checkedPlate(30.2f, 30.0f); }},
        {"checkedPlate(10.0,10.2)", [](DeviceAdapterText& a) { return a.checkedPlate(10.0f, 10.2f); }},
        {"checkedPlate(-0.5,0.01)", [](DeviceAdapterText& a) { return a.checkedPlate(-0.5f, 0.01f); }},
        {"getFirmwareVersion", [](DeviceAdapterText& a) { return a.getFirmwareVersion(); }},
        {"getBleVersion", [](DeviceAdapterText& a) { return a.getBleVersion(); }},
        {"getMacAddress", [](DeviceAdapterText& a) { return a.getMacAddress(); }},
        {"stopUpgradeFirmware", [](DeviceAdapterText& a) { return a.stopUpgradeFirmware(); }},
        {"requestMachineErrorLog",
         [](DeviceAdapterText& a) {
             a.requestMachineErrorLog();
             return true;
         }},
        {"makstrXYWL(100,200,3000,4000)",
         [](DeviceAdapterText& a) { return static_cast<DeviceAdapterK8&>(a).makstrXYWL(100, 200, 3000, 4000); }},
        {"setOffest(12,-3)", [](DeviceAdapterText& a) { return static_cast<DeviceAdapterK8&>(a).setOffest(12, -3); }},
    };
    return ops;
}

}  // namespace

class TestDeviceK8Commands : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() { fixture::setCurrentMachine(fixture::kModelNone, false); }

    void commandTexts_data();
    void commandTexts();
    void execCommandTable_data();
    void execCommandTable();
    void lcdItems_data();
    void lcdItems();
    void commandsNeedAnOpenLink();
    void connectionCheckedCommands();
    void serialNumberQueryIsDelayed_data();
    void serialNumberQueryIsDelayed();
    void serialNumberQueryWhileDisconnected();
    void beginUpdateBytesAreOnlyReturned();
    void defaultIntervals();
    void watchdogAfterTheLastPacket();
    void commandsNeverArmTheWatchdog();
    void whatStopsTheWatchdog();
};

void TestDeviceK8Commands::commandTexts_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("wire");

    const QList<QPair<QString, QByteArray>> shared = {
        {"setSP(-5)", "SP-5;"},
        {"setSP(0)", "SP0;"},
        {"setSP(120)", "SP120;"},
        {"setCutSpeed(300,10)", "SSSDDDSETXYAZSPDMM:300,10;"},
        {"setCutCount(7)", "SSSDDDTOTALCUT:7;"},
        {"setCutTYP(1)", "SSSDDDSETPPRTYP:1;"},
        {"checkedPlate(30.2,30.0)", "SSSSTART:30,31;"},
        {"checkedPlate(10.0,10.2)", "SSSSTART:11,10;"},
        {"checkedPlate(-0.5,0.01)", "SSSSTART:1,0;"},
        {"getFirmwareVersion", "SSSGETVER;"},
        {"getBleVersion", "SSSGETBLUEVER"},
        {"getMacAddress", "SSSGETBLUEMAC;"},
        {"stopUpgradeFirmware", QByteArray::fromHex("1f1116")},
        {"requestMachineErrorLog", "SSSGETALARMIFO;"},
    };
    for (int family : {int(K8), int(K9)}) {
        for (const auto& row : shared)
            QTest::newRow(qPrintable((family == K8 ? "K8 " : "K9 ") + row.first)) << family << row.first << row.second;
    }
    QTest::newRow("K8 makstrXYWL") << int(K8) << "makstrXYWL(100,200,3000,4000)"
                                   << QByteArray("SSSDDDMAKSTRXYWL:100,200,3000,4000;");
    QTest::newRow("K8 setOffest") << int(K8) << "setOffest(12,-3)" << QByteArray("SSSDDDSETXYMRKZEROPOSOFT:12,-3;");
}

void TestDeviceK8Commands::commandTexts()
{
    QFETCH(int, family);
    QFETCH(QString, operation);
    QFETCH(QByteArray, wire);

    RecordingTransport transport;
    auto adapter = makeAdapter(Family(family), transport);
    QVERIFY(operations().value(operation)(*adapter));
    QCOMPARE(transport.writes, QList<QByteArray>{wire});
    QCOMPARE(transport.flags, QList<bool>{false});
}

void TestDeviceK8Commands::execCommandTable_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("wire");

    const QList<QByteArray> k8 = {"SSSGETSN",
                                  "SSSGETVER",
                                  "SSSGETBLUEMAC",
                                  "SSSUPLOAD;",
                                  "SSSUSBCLRALLBUF",
                                  "SSSAJTKNFTIP;",
                                  "SSSGETALL;",
                                  "SSSLSHRUN;",
                                  "SSSLSHPASBTNPRS",
                                  "SSSLSHPASBTNRPCPEN",
                                  "SSSLSHPASBTNRPCSCOR",
                                  "SSSLSHPASBTNRPCCUT",
                                  "SSSLSHIOBTNPRS",
                                  "SSSLSHIOBTNUPL",
                                  "SSSLSHIOBTNMAKFNS",
                                  "SSSCUTGTORPCPOS",
                                  "",
                                  "SSSGETXYMRKZEROPOSOFT;"};
    const QList<QByteArray> k9 = {"SSSGETSN",
                                  "SSSGETVER",
                                  "SSSGETBLUEMAC",
                                  "SSSUPLOAD;",
                                  "SSSUSBCLRALLBUF",
                                  "SSSAJTKNFTIP;",
                                  "",
                                  "",
                                  "",
                                  "",
                                  "",
                                  "",
                                  "",
                                  "",
                                  "",
                                  "SSSCUTGTORPCPOS",
                                  "SSSGETBLUEVER",
                                  ""};
    for (int value = 0; value < 18; ++value) {
        QTest::newRow(qPrintable(QStringLiteral("K8 %1").arg(value))) << int(K8) << value << k8[value];
        QTest::newRow(qPrintable(QStringLiteral("K9 %1").arg(value))) << int(K9) << value << k9[value];
    }
    QTest::newRow("K8 out of range") << int(K8) << 18 << QByteArray();
    QTest::newRow("K9 negative") << int(K9) << -1 << QByteArray();
}

void TestDeviceK8Commands::execCommandTable()
{
    QFETCH(int, family);
    QFETCH(int, command);
    QFETCH(QByteArray, wire);

    RecordingTransport transport;
    auto adapter = makeAdapter(Family(family), transport);
    if (wire.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no such command"));
    const bool sent = adapter->execCommand(TYPE_COMMAND(command));
    // A command the family lacks writes nothing at all and says so.
    QCOMPARE(sent, !wire.isEmpty());
    QCOMPARE(transport.writes, wire.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{wire});
}

void TestDeviceK8Commands::lcdItems_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("wire");

    QTest::newRow("K8 read") << int(K8) << 0 << -1 << QByteArray("SSSGETLCDSHOIFO;");
    QTest::newRow("K8 brightness") << int(K8) << 1 << 5 << QByteArray("SSSDDDLCDSHOBRT:5;");
    QTest::newRow("K8 language") << int(K8) << 2 << 11 << QByteArray("SSSDDDLCDSHOLUG:11;");
    QTest::newRow("K8 tool change") << int(K8) << 3 << 2 << QByteArray("SSSDDDCUTRPCTYP:2;");
    QTest::newRow("K8 unknown") << int(K8) << 4 << 1 << QByteArray();
    QTest::newRow("K9 read") << int(K9) << 0 << -1 << QByteArray();
    QTest::newRow("K9 brightness") << int(K9) << 1 << 5 << QByteArray();
    QTest::newRow("K9 language") << int(K9) << 2 << 1 << QByteArray();
    QTest::newRow("K9 tool change") << int(K9) << 3 << 0 << QByteArray("SSSDDDCUTRPCTYP:0;");
}

void TestDeviceK8Commands::lcdItems()
{
    QFETCH(int, family);
    QFETCH(int, item);
    QFETCH(int, value);
    QFETCH(QByteArray, wire);

    RecordingTransport transport;
    auto adapter = makeAdapter(Family(family), transport);
    if (wire.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no such command"));
    QCOMPARE(adapter->checkedK8Lcd(TYPE_MACHINE(item), value), !wire.isEmpty());
    QCOMPARE(transport.writes, wire.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{wire});
}

void TestDeviceK8Commands::commandsNeedAnOpenLink()
{
    for (Family family : {K8, K9}) {
        RecordingTransport transport;
        transport.linkOpen = false;
        auto adapter = makeAdapter(family, transport);
        QVERIFY(!adapter->setSP(10));
        QVERIFY(!adapter->execCommand(CMD_UNLOAD));
        QVERIFY(transport.writes.isEmpty());
        // The job's cut count is kept even when the text could not go out.
        QVERIFY(!adapter->setCutCount(3));
        QCOMPARE(adapter->cutCount(), 3);
    }
}

void TestDeviceK8Commands::connectionCheckedCommands()
{
    for (Family family : {K8, K9}) {
        RecordingTransport transport;
        auto adapter = makeAdapter(family, transport);
        fixture::setCurrentMachine(family == K8 ? fixture::kModelK8 : fixture::kModelK9, false);
        QVERIFY(!adapter->getMacAddress());
        QVERIFY(!adapter->stopUpgradeFirmware());
        QVERIFY(transport.writes.isEmpty());
        // Other commands do not look at the connected flag.
        QVERIFY(adapter->getFirmwareVersion());
        QCOMPARE(transport.writes, QList<QByteArray>{"SSSGETVER;"});
    }
}

void TestDeviceK8Commands::serialNumberQueryIsDelayed_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("withMac");
    QTest::addColumn<QList<QByteArray>>("wire");
    for (int family : {int(K8), int(K9)}) {
        const char* f = family == K8 ? "K8" : "K9";
        QTest::newRow(qPrintable(QStringLiteral("%1 with MAC").arg(f)))
            << family << true << QList<QByteArray>{"SSSGETSN;", "SSSGETBLUEMAC;"};
        QTest::newRow(qPrintable(QStringLiteral("%1 alone").arg(f)))
            << family << false << QList<QByteArray>{"SSSGETSN;"};
    }
}

void TestDeviceK8Commands::serialNumberQueryIsDelayed()
{
    QFETCH(int, family);
    QFETCH(bool, withMac);
    QFETCH(QList<QByteArray>, wire);

    RecordingTransport transport;
    auto adapter = makeAdapter(Family(family), transport);
    DeviceAdapterText::Timings t;
    t.serialQueryDelayMs = 400;
    t.macQueryDelayMs = 450;
    t.shortSerialQueryDelayMs = 400;
    adapter->setTimings(t);

    QVERIFY(adapter->getSNNumber(withMac));
    QCoreApplication::sendPostedEvents();
    QVERIFY2(transport.writes.isEmpty(), "the query waits for its delay");
    QVERIFY(testsupport::waitUntil([&] { return transport.writes.size() >= wire.size(); }));
    QVERIFY(testsupport::letTimersFire(longestQueryDelay(t)));
    QCOMPARE(transport.writes, wire);
}

void TestDeviceK8Commands::serialNumberQueryWhileDisconnected()
{
    for (Family family : {K8, K9}) {
        RecordingTransport transport;
        auto adapter = makeAdapter(family, transport);
        DeviceAdapterText::Timings t;
        t.serialQueryDelayMs = 20;
        t.macQueryDelayMs = 30;
        t.shortSerialQueryDelayMs = 20;
        adapter->setTimings(t);
        QVERIFY(adapter->getSNNumber(true));
        QVERIFY(adapter->getSNNumber(false));
        // The machine goes away before the timers fire.
        fixture::setCurrentMachine(family == K8 ? fixture::kModelK8 : fixture::kModelK9, false);
        QVERIFY(testsupport::letTimersFire(longestQueryDelay(t)));
        QVERIFY(transport.writes.isEmpty());
    }
}

void TestDeviceK8Commands::beginUpdateBytesAreOnlyReturned()
{
    RecordingTransport transport;
    auto adapter = makeAdapter(K8, transport);
    QCOMPARE(static_cast<DeviceAdapterK8&>(*adapter).getBeginUpdate(), QByteArray::fromHex("1f1414"));
    QVERIFY(transport.writes.isEmpty());
}

void TestDeviceK8Commands::defaultIntervals()
{
    RecordingTransport transport;
    auto adapter = makeAdapter(K9, transport);
    const DeviceAdapterText::Timings t = adapter->timings();
    QCOMPARE(t.replyTimeoutMs, 600);
    QCOMPARE(t.fallbackMs, 600);
    QCOMPARE(t.serialQueryDelayMs, 1200);
    QCOMPARE(t.macQueryDelayMs, 1500);
    QCOMPARE(t.shortSerialQueryDelayMs, 200);
}

void TestDeviceK8Commands::watchdogAfterTheLastPacket()
{
    // Two packets at least 35 % of the watchdog interval apart: one failure,
    // a full watchdog interval after the second. Decided by the order in
    // which timers fall due, not by the clock: a watchdog left running from
    // the first packet would fall due at most 70 % of the interval after the
    // second (coarse timers: 5 % either way), the one restarted by the second
    // at 95 % of it at the earliest; a precise timer of 80 % started with the
    // second packet comes between the two, however slow the machine. Once
    // the failure is reported no watchdog runs, so no other can follow.
    for (Family family : {K8, K9}) {
        RecordingTransport transport;
        auto adapter = makeAdapter(family, transport);
        DeviceAdapterText::Timings t;
        t.replyTimeoutMs = 2000;
        adapter->setTimings(t);
        QSignalSpy status(adapter.get(), &DeviceAdapterText::sig_cuttingStatus);

        QVERIFY(adapter->sendDataProcess("TOVA-1", false));
        QVERIFY(testsupport::letTimersFire(t.replyTimeoutMs * 35 / 100));
        QVERIFY(adapter->sendDataProcess("TOVA-2", false));
        bool betweenFired = false;
        QObject context;
        QTimer::singleShot(t.replyTimeoutMs * 80 / 100, Qt::PreciseTimer, &context,
                           [&betweenFired] { betweenFired = true; });
        QVERIFY(testsupport::waitForSignal(status));
        QVERIFY(betweenFired);
        QCOMPARE(status.at(0), QVariantList({4, 0}));
        QVERIFY(!adapter->isReplyWatchdogActive());
        QVERIFY(testsupport::letTimersFire(0));
        QCOMPARE(status.count(), 1);
        QCOMPARE(transport.writes, QList<QByteArray>({"TOVA-1", "TOVA-2"}));
        QCOMPARE(transport.flags, QList<bool>({false, false}));
    }
}

void TestDeviceK8Commands::commandsNeverArmTheWatchdog()
{
    for (Family family : {K8, K9}) {
        RecordingTransport transport;
        auto adapter = makeAdapter(family, transport);
        DeviceAdapterText::Timings t;
        t.replyTimeoutMs = 50;
        adapter->setTimings(t);
        QSignalSpy status(adapter.get(), &DeviceAdapterText::sig_cuttingStatus);
        adapter->setSP(100);
        adapter->checkedPlate(10, 10);
        adapter->execCommand(CMD_UNLOAD);
        QVERIFY(!adapter->isReplyWatchdogActive());
        QVERIFY(testsupport::letTimersFire(t.replyTimeoutMs));
        QCOMPARE(status.count(), 0);
    }
}

void TestDeviceK8Commands::whatStopsTheWatchdog()
{
    struct Case {
        Family family;
        QByteArray reply;
        bool stops;
    };
    const QList<Case> cases = {
        {K8, "SSSRA", true},                                    // any bytes at all
        {K8, "SSSRATE:10;", true}, {K9, "SSSRATE:10;", false},  // only an answer to the packet
        {K9, "0100;", true},       {K9, "0800;", true},
    };
    for (const Case& c : cases) {
        RecordingTransport transport;
        auto adapter = makeAdapter(c.family, transport);
        DeviceAdapterText::Timings t;
        t.replyTimeoutMs = 5000;
        adapter->setTimings(t);
        adapter->sendDataProcess("TOVA", false);
        adapter->parseData(c.reply);
        QCOMPARE(adapter->isReplyWatchdogActive(), !c.stops);
    }
    // The K9 adapter's third rejection is a failure; the watchdog keeps going.
    RecordingTransport transport;
    auto adapter = makeAdapter(K9, transport);
    DeviceAdapterText::Timings t;
    t.replyTimeoutMs = 5000;
    adapter->setTimings(t);
    adapter->parseData("0800;0800;");
    adapter->sendDataProcess("TOVA", false);
    adapter->parseData("0800;");
    QVERIFY(adapter->isReplyWatchdogActive());
}

DORVIK_TEST_CORE_MAIN(TestDeviceK8Commands)
#include "tst_device_k8_commands.moc"
