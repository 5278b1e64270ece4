// The reply parsers of the K8 and K9 adapters, fed directly: every reply
// kind, split and merged blocks, the acknowledgement counter, the mat check,
// progress with its fallback timers, scan points and mark offsets.
#include "TestSupport.h"

#include "CutReportContext.h"
#include "tst_device_k8_fixture.h"

#include <memory>

using namespace Jxen;
using fixture::EventLog;
using fixture::RecordingTransport;

namespace {

enum Family { K8, K9 };

struct Rig {
    explicit Rig(Family family)
    {
        fixture::setCurrentMachine(family == K8 ? fixture::kModelK8 : fixture::kModelK9);
        if (family == K8)
            adapter.reset(new DeviceAdapterK8(&transport));
        else
            adapter.reset(new DeviceAdapterK9(&transport));
        DeviceAdapterText::Timings t;
        t.fallbackMs = 60;
        t.replyTimeoutMs = 5000;
        adapter->setTimings(t);
        log.watch(adapter.get());
        log.watch(transport);
    }

    DeviceAdapterK8* k8() const { return qobject_cast<DeviceAdapterK8*>(adapter.get()); }

    // Feeds the blocks one by one; "|" marks the end of each block.
    void feed(const QList<QByteArray>& blocks)
    {
        for (const QByteArray& block : blocks) {
            adapter->parseData(block);
            log.add("|");
        }
    }

    RecordingTransport transport;
    std::unique_ptr<DeviceAdapterText> adapter;
    EventLog log;
};

}  // namespace

class TestDeviceK8Replies : public QObject {
    Q_OBJECT
private slots:
    void init() { CutReportContext::clear(); }
    void cleanupTestCase() { fixture::setCurrentMachine(fixture::kModelNone, false); }

    void replyTable_data();
    void replyTable();
    void blockOfAnotherFamilyIsDropped();
    void alarmReportReachesTheCutReport();
    void acknowledgementCounter();
    void languagePackTransferTakesTheAcceptance();
    void resendFromInsideTheSignalKeepsItsWatchdog();
    void progressFallbacks_data();
    void progressFallbacks();
    void laterReportStopsTheFallback();
    void jobCallsStopTheFallbacks();
    void k9SingleToolTimerIsMadeAnew();
    void scanPoints();
    void shortScanWaitsForTheNextBlock();
    void receiveBufferIsCapped();
    void k9ClearBufferForgetsAPartialReply();
};

void TestDeviceK8Replies::replyTable_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QList<QByteArray>>("blocks");
    QTest::addColumn<QStringList>("expected");

    auto both = [](const char* name, const QList<QByteArray>& blocks, const QStringList& expected) {
        QTest::newRow(qPrintable(QStringLiteral("K8 ") + name)) << int(K8) << blocks << expected;
        QTest::newRow(qPrintable(QStringLiteral("K9 ") + name)) << int(K9) << blocks << expected;
    };
    auto k8 = [](const char* name, const QList<QByteArray>& blocks, const QStringList& expected) {
        QTest::newRow(qPrintable(QStringLiteral("K8 ") + name)) << int(K8) << blocks << expected;
    };
    auto k9 = [](const char* name, const QList<QByteArray>& blocks, const QStringList& expected) {
        QTest::newRow(qPrintable(QStringLiteral("K9 ") + name)) << int(K9) << blocks << expected;
    };

    // Identity replies.
    both("serial", {"SSSGETSN:ABC123;"}, {"sn:ABC123", "|"});
    both("serial lower case", {"sssgetsn:ABC123;"}, {"sn:ABC123", "|"});
    both("serial with noise before the tag", {"\r\nSSSGETSN:Q1;"}, {"sn:Q1", "|"});
    both("zero byte ends the text", {QByteArray("SSSGETSN:AB\0CD;", 15)}, {"sn:AB", "|"});
    both("serial with Num is an alarm", {"SSSGETSN:Num04.AlarmInfo:E1;"}, {"report", "alarm", "|"});
    both("firmware with build mark", {"SSSGETVER:FW_V1.2.3B;"}, {"ver:1.2.3", "|"});
    k8("firmware without _V", {"SSSGETVER:1.2-rc3;"}, {"ver:1.2-rc3", "|"});
    k9("firmware without _V", {"SSSGETVER:1.2-rc3;"}, {"ver:1.23", "|"});
    both("firmware lower case tag", {"sssgetver:FW_V2.0.1;"}, {"ver:2.0.1", "|"});
    both("module version", {"SSSGETBLUEVER:BT_V1.2.3;"}, {"blue:1.2.3", "|"});
    both("module version without number", {"SSSGETBLUEVER:BT_V1;"}, {"blue:", "|"});
    both("mac", {"SSSGETBLUEMAC:A1B2C3D4E5F6;"}, {"mac:A1:B2:C3:D4:E5:F6", "|"});
    both("mac of odd length", {"SSSGETBLUEMAC:ABC;"}, {"mac:AB:C", "|"});
    both("two tags give no mac", {"SSSGETBLUEMAC:AB SSSGETBLUEMAC:CD;"}, {"|"});

    // Blocks: merged, split, left over.
    both("two replies in one block", {"SSSGETVER:FW_V1.0.0;0100;"}, {"ver:1.0.0", "ok", "|"});
    both("reply split over two blocks", {"SSSRA", "TE:40;"}, {"|", "rate:40,0", "|"});
    both("reply in three pieces", {"SSSGET", "SN:K", "9X;SSSGETBLUEMAC:0A0B;"}, {"|", "|", "sn:K9X", "mac:0A:0B", "|"});
    both("unknown reply dropped", {"HELLO;SSSRATE:5;"}, {"rate:5,0", "|"});

    // Mat check.
    both("mat ok", {"SSSPAPERERR:OK;"}, {"mat:1,0", "|"});
    both("mat checking", {"SSSPAPERERR:Checking;"}, {"mat:0,0", "|"});
    k8("width error reads as length", {"SSSPAPERERR:Width_Err;"}, {"error:Length", "report", "|"});
    k9("width error reads as length", {"SSSPAPERERR:Width_Err;"},
       {"error:Length", "send:SSSGETALARMIFO;", "report", "|"});
    k8("machine error, alarm after unload", {"SSSPAPERERR:X_Motor;", "SSSUPLOADFINISH;", "SSSUPLOAD;"},
       {"error:X_Motor", "report", "|", "unload", "send:SSSGETALARMIFO;", "|", "unload", "|"});
    k9("machine error, alarm at once", {"SSSPAPERERR:L&R_Sensor;"},
       {"error:L&R_Sensor", "send:SSSGETALARMIFO;", "report", "|"});
    k8("first error word wins", {"SSSPAPERERR:X_PLimit,Y_Motor;"}, {"error:Y_Motor", "report", "|"});
    k9("first error word wins", {"SSSPAPERERR:X_PLimit,Y_Motor;"},
       {"error:Y_Motor", "send:SSSGETALARMIFO;", "report", "|"});
    k8("scan mark error", {"SSSPAPERERR:Scan_Mrk_Err;"}, {"status:2,0", "report", "|"});
    k9("scan mark error is nothing", {"SSSPAPERERR:Scan_Mrk_Err;"}, {"|"});
    k8("unknown mat word asks for the alarm after unload", {"SSSPAPERERR:Odd;", "SSSUPLOAD;"},
       {"|", "unload", "send:SSSGETALARMIFO;", "|"});

    // Job reports.
    k8("pause toggles", {"SSSPAUSE;SSSPAUSE;SSSPAUSE;"}, {"pause", "continue", "pause", "|"});
    k8("start clears the pause", {"SSSPAUSE;SSSSTART;SSSPAUSE;"}, {"pause", "start", "pause", "|"});
    k8("continue clears the pause", {"SSSPAUSE;SSSCONTINUE;SSSPAUSE;"}, {"pause", "start", "pause", "|"});
    k8("cancel and cancel finished", {"SSSCANCEL;SSSCANCELFINISH;"}, {"status:3,0", "cancelFinish", "|"});
    k9("job reports are dropped", {"SSSSTART;SSSPAUSE;SSSCANCEL;SSSUPLOADFINISH;"}, {"|"});

    // LCD and language-pack results.
    k8("lcd map", {"LCD:ShowLanguage=2, Brightness = 5,System:Lug2=1;"},
       {"lcd:Brightness=5,Lug2=1,ShowLanguage=2", "|"});
    k8("lcd odd pieces", {"LCD:A=1=2,B,C=x,A=3;"}, {"lcd:A=3,C=0", "|"});
    k8("lcd empty", {"LCD:;"}, {"lcd:", "|"});
    k9("lcd dropped", {"LCD:Brightness=5;"}, {"|"});
    k8("language pack ok without end", {"UPGRADE:OK"}, {"lang:1", "|"});
    k8("language pack failed", {"UPGRADE:FAIL;"}, {"lang:0", "|"});
    k8("language pack 0180", {"0180;"}, {"lang:0", "|"});
    k9("language pack dropped", {"UPGRADE:OK;"}, {"|"});

    // Mark offsets.
    k8("offsets", {"MrkZroPOft:SorZroPstOft_X=120,SorZroPstOft_Y=-35;"},
       {"offset:SorZroPstOft_X=120,SorZroPstOft_Y=-35", "|"});
    k8("offset with spaces", {"MrkZroPOft:SorZroPstOft_X = 7;"}, {"offset:SorZroPstOft_X=7", "|"});
    k8("offset out of range", {"MrkZroPOft:X=99999999999;"}, {"offset:X=0", "|"});
    k8("offsets empty", {"MrkZroPOft;"}, {"offset:", "|"});

    // Codes inside other reports are not acknowledgements.
    k8("coordinate 10100 in a scan", {"SCNGRPPST:10100,2,3,4,5,6,7,8;"},
       {"scan:(10100,2)(3,4)(5,6)(7,8)<-(0,0)(0,0)(0,0)(0,0)", "|"});
    k8("offset 10800", {"MrkZroPOft:X=10800;"}, {"offset:X=10800", "|"});
    both("mat word with 0100", {"SSSPAPERERR:Checking0100;"}, {"mat:0,0", "|"});
}

void TestDeviceK8Replies::replyTable()
{
    QFETCH(int, family);
    QFETCH(QList<QByteArray>, blocks);
    QFETCH(QStringList, expected);

    Rig rig{Family(family)};
    rig.feed(blocks);
    QCOMPARE(rig.log.lines, expected);
}

void TestDeviceK8Replies::blockOfAnotherFamilyIsDropped()
{
    Rig k8(K8);
    Rig k9(K9);  // the current machine is now a K9
    k8.adapter->parseData("SSSGETSN:A");
    k9.adapter->parseData("SSSGETSN:B");
    QVERIFY(k8.adapter->receiveBuffer().isEmpty());
    QCOMPARE(k9.adapter->receiveBuffer(), QByteArray("SSSGETSN:B"));

    fixture::setCurrentMachine(fixture::kModelK8);
    k8.adapter->parseData("0100;");
    k9.adapter->parseData(";");
    QCOMPARE(k8.log.lines, QStringList({"ok"}));
    QVERIFY(k9.log.lines.isEmpty());
}

void TestDeviceK8Replies::alarmReportReachesTheCutReport()
{
    for (Family family : {K8, K9}) {
        CutReportContext::clear();
        Rig rig(family);
        QSignalSpy reports(rig.adapter.get(), &DeviceAdapterBase::sig_cutReport);
        rig.feed({"SSSGETALARMIFO:Num04.AlarmInfo:E07,Y_Motor;"});
        QCOMPARE(rig.log.lines, QStringList({"report", "alarm", "|"}));
        QCOMPARE(CutReportContext::get(QStringLiteral("alarm_info")), QStringLiteral("E07,Y_Motor"));
        // The report carried the alarm that was just recorded.
        QCOMPARE(reports.count(), 1);
        QCOMPARE(reports.at(0).at(0).toJsonObject().value(QStringLiteral("alarm_info")).toString(),
                 QStringLiteral("E07,Y_Motor"));
    }
}

void TestDeviceK8Replies::acknowledgementCounter()
{
    for (Family family : {K8, K9}) {
        Rig rig(family);
        rig.feed({"0100;", "0800;", "0800;", "0800;", "0800;"});
        QCOMPARE(rig.log.lines.join(' '), QStringLiteral("ok | resend | resend | fail | fail |"));
        QCOMPARE(rig.adapter->attemptCounter(), 5);
        rig.log.lines.clear();
        // The next acceptance starts the count again.
        rig.feed({"0100;0800;"});
        QCOMPARE(rig.log.lines.join(' '), QStringLiteral("ok resend |"));
        QCOMPARE(rig.adapter->attemptCounter(), 2);
    }
}

void TestDeviceK8Replies::languagePackTransferTakesTheAcceptance()
{
    Rig rig(K8);
    rig.feed({"0800;"});
    rig.k8()->setLangTransferActive(true);
    rig.feed({"0100;", "0100;"});
    QCOMPARE(rig.log.lines.join(' '), QStringLiteral("resend | next | next |"));
    QCOMPARE(rig.adapter->attemptCounter(), 2);  // untouched by the transfer
    rig.feed({"UPGRADE:OK;", "0100;"});
    QVERIFY(!rig.k8()->isLangTransferActive());
    QCOMPARE(rig.log.lines.mid(6).join(' '), QStringLiteral("lang:1 | ok |"));
}

void TestDeviceK8Replies::resendFromInsideTheSignalKeepsItsWatchdog()
{
    for (Family family : {K8, K9}) {
        Rig rig(family);
        DeviceAdapterText* adapter = rig.adapter.get();
        connect(adapter, &DeviceAdapterText::sig_reSendCuttData, adapter,
                [adapter] { adapter->sendDataProcess("TOVA-again", false); });
        connect(adapter, &DeviceAdapterText::sig_sendCuttingDataSuccess, adapter, [adapter](bool ok) {
            if (ok)
                adapter->sendDataProcess("TOVA-next", false);
        });
        adapter->sendDataProcess("TOVA-first", false);
        adapter->parseData("0800;");
        QVERIFY2(adapter->isReplyWatchdogActive(), "the resent packet must be watched");
        adapter->parseData("0100;");
        QVERIFY2(adapter->isReplyWatchdogActive(), "the next packet must be watched");
        QCOMPARE(rig.transport.writes, QList<QByteArray>({"TOVA-first", "TOVA-again", "TOVA-next"}));
    }
}

void TestDeviceK8Replies::progressFallbacks_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("cutCount");
    QTest::addColumn<int>("progressValue");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("expected");

    for (int family : {int(K8), int(K9)}) {
        const QString f = family == K8 ? QStringLiteral("K8 ") : QStringLiteral("K9 ");
        auto row = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(f + name)) << family; };
        row("diff 3 arms the single-tool fallback")
            << 4 << 3 << QByteArray("SSSRATE:72;") << QStringList{"rate:72,0", "rate:75,1"};
        row("diff 5 arms it") << 4 << 3 << QByteArray("SSSRATE:70;") << QStringList{"rate:70,0", "rate:75,1"};
        row("diff 6 does not") << 4 << 3 << QByteArray("SSSRATE:69;") << QStringList{"rate:69,0"};
        row("diff 0 does not") << 4 << 3 << QByteArray("SSSRATE:75;") << QStringList{"rate:75,0"};
        row("no progress value") << 4 << 0 << QByteArray("SSSRATE:-3;") << QStringList{"rate:-3,0"};
        row("last tool at 96 arms the overall fallback")
            << 2 << 2 << QByteArray("SSSRATE:96;") << QStringList{"rate:96,0", "rate:100,0"};
        row("95 arms it too") << 3 << 3 << QByteArray("SSSRATE:95;") << QStringList{"rate:95,0", "rate:100,0"};
        row("100 arms nothing") << 2 << 2 << QByteArray("SSSRATE:100;") << QStringList{"rate:100,0"};
        row("no cut count arms nothing") << 0 << 0 << QByteArray("SSSRATE:97;") << QStringList{"rate:97,0"};
        row("not a number reads 0") << 4 << 3 << QByteArray("SSSRATE:abc;") << QStringList{"rate:0,0"};
    }
}

void TestDeviceK8Replies::progressFallbacks()
{
    QFETCH(int, family);
    QFETCH(int, cutCount);
    QFETCH(int, progressValue);
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, expected);

    Rig rig{Family(family)};
    rig.adapter->setCutCount(cutCount);
    rig.adapter->setProgressBarValue(progressValue);
    rig.log.lines.clear();
    rig.adapter->parseData(reply);
    QCOMPARE(rig.log.lines.value(0), expected.first());
    QCOMPARE(rig.log.lines.size(), 1);  // the fallback waits for silence
    if (expected.size() > 1)
        QVERIFY(testsupport::waitUntil([&] { return rig.log.lines.size() >= expected.size(); }));
    // Once neither fallback is armed nothing more can come.
    QTRY_VERIFY(!rig.adapter->isSingleFallbackActive() && !rig.adapter->isOverallFallbackActive());
    QCOMPARE(rig.log.lines, expected);
}

void TestDeviceK8Replies::laterReportStopsTheFallback()
{
    for (Family family : {K8, K9}) {
        Rig rig(family);
        rig.adapter->setCutCount(4);
        rig.adapter->setProgressBarValue(3);
        rig.adapter->parseData("SSSRATE:72;");
        QVERIFY(rig.adapter->isSingleFallbackActive());
        rig.adapter->parseData("SSSRATE:10;");
        // Neither fallback is left armed, so the guessed rate never comes.
        QVERIFY(!rig.adapter->isSingleFallbackActive());
        QVERIFY(!rig.adapter->isOverallFallbackActive());
        QVERIFY(!rig.log.lines.contains(QStringLiteral("rate:75,1")));
    }
}

void TestDeviceK8Replies::jobCallsStopTheFallbacks()
{
    for (Family family : {K8, K9}) {
        Rig rig(family);
        DeviceAdapterText& a = *rig.adapter;
        a.setCutCount(2);
        a.setProgressBarValue(2);
        a.parseData("SSSRATE:96;");
        QVERIFY(a.isOverallFallbackActive());
        a.setProgressBarValue(2);  // a new tool begins: no 100 % report
        QVERIFY(!a.isOverallFallbackActive());

        a.setCutCount(4);
        a.setProgressBarValue(3);
        a.parseData("SSSRATE:72;");
        QVERIFY(a.isSingleFallbackActive());
        a.stopSingleRateTimer();
        QVERIFY(!a.isSingleFallbackActive());

        a.parseData("SSSRATE:72;");
        a.clearCache();
        QVERIFY(!a.isSingleFallbackActive());
        QCOMPARE(a.cutCount(), 0);
        QCOMPARE(a.progressValue(), 0);

        // A new count (a new job, or none) ends the fallbacks armed for the
        // old one: with a count of 0 the single-tool one would report an
        // endless rate as the tool's end.
        struct Armed {
            int count;
            int progress;
            QByteArray reply;
            bool (DeviceAdapterText::*active)() const;
            int newCount;
        };
        for (const Armed& armed : {Armed{4, 3, "SSSRATE:72;", &DeviceAdapterText::isSingleFallbackActive, 0},
                                   Armed{2, 2, "SSSRATE:96;", &DeviceAdapterText::isOverallFallbackActive, 3}}) {
            a.setCutCount(armed.count);
            a.setProgressBarValue(armed.progress);
            a.parseData(armed.reply);
            QVERIFY((a.*armed.active)());
            a.setCutCount(armed.newCount);
            QVERIFY(!(a.*armed.active)());
        }

        if (family == K8) {
            a.setCutCount(4);
            a.setProgressBarValue(3);
            a.parseData("SSSRATE:72;");
            a.execCommand(CMD_LCD_PAUSE_REPLACE_PEN);  // the tool change stops it
            QVERIFY(!a.isSingleFallbackActive());
            a.parseData("SSSRATE:72;");
            a.parseData("SSSPAUSE;");  // and so does a pause
            QVERIFY(!a.isSingleFallbackActive());
        }
        // Neither fallback is left armed, so no guessed rate comes later.
        QVERIFY(!a.isSingleFallbackActive());
        QVERIFY(!a.isOverallFallbackActive());
        QVERIFY(!rig.log.lines.contains(QStringLiteral("rate:75,1")));
        QVERIFY(!rig.log.lines.contains(QStringLiteral("rate:100,0")));
        QVERIFY2(!rig.log.lines.join(QLatin1Char(' ')).contains(QLatin1String("inf")),
                 qPrintable(rig.log.lines.join(QLatin1Char(' '))));
    }
}

void TestDeviceK8Replies::k9SingleToolTimerIsMadeAnew()
{
    for (Family family : {K8, K9}) {
        Rig rig(family);
        rig.adapter->setCutCount(4);
        rig.adapter->setProgressBarValue(3);
        rig.log.lines.clear();
        rig.adapter->parseData("SSSRATE:72;");
        QVERIFY(testsupport::waitUntil([&] { return rig.log.lines.contains("rate:75,1"); }));
        rig.adapter->setProgressBarValue(2);
        rig.adapter->parseData("SSSRATE:47;");
        QVERIFY(testsupport::waitUntil([&] { return rig.log.lines.contains("rate:50,1"); }));
        QCOMPARE(rig.log.lines.join(QLatin1Char(' ')), QStringLiteral("rate:72,0 rate:75,1 rate:47,0 rate:50,1"));
    }
}

void TestDeviceK8Replies::scanPoints()
{
    Rig rig(K8);
    rig.k8()->makstrXYWL(100, 200, 3000, 4000);
    rig.log.lines.clear();
    rig.feed(
        {"SCNGRPPST:P0-X0Y0-X=101.5,P0-Y0X0-Y=202,P1-X1Y0-X=3101,P1-Y0X1-Y=199,"
         "P2-X0Y1-X=98,P2-Y1X0-Y=4203,P3-X1Y1-X=3099,P3-Y1X1-Y=4198;",
         "SCNGRPPST: P0-X0Y0-X=1, P0-Y0X0-Y=2, P1-X1Y0-X=3, P1-Y0X1-Y=4, P2-X0Y1-X=5,"
         " P2-Y1X0-Y=6, P3-X1Y1-X=7, P3-Y1X1-Y=8;",
         "SCNGRPPST:1,,2,3,4,5,6,7,8,9;", "SCNGRPPST:x,2,3,4,5,6,7,8;"});
    const QString source = "<-(100,200)(3100,200)(100,4200)(3100,4200)";
    QCOMPARE(rig.log.lines,
             QStringList({"scan:(101.5,202)(3101,199)(98,4203)(3099,4198)" + source, "|",
                          "scan:(1,2)(3,4)(5,6)(7,8)" + source, "|", "scan:(1,2)(3,4)(5,6)(7,8)" + source, "|",
                          "scan:(0,2)(3,4)(5,6)(7,8)" + source, "|"}));
    QCOMPARE(rig.k8()->getDestinationPoints("SCNGRPPST:P0-X0Y0-X=1, 2;"), QStringList({"1", "2"}));
}

void TestDeviceK8Replies::shortScanWaitsForTheNextBlock()
{
    Rig rig(K8);
    QTest::ignoreMessage(QtWarningMsg, "Invalid destination points data");
    rig.feed({"SCNGRPPST:1,2,3,4,5,6,7;SSSRATE:50;", "SSSRATE:60;"});
    QCOMPARE(rig.log.lines, QStringList({"|", "rate:50,0", "rate:60,0", "|"}));
}

void TestDeviceK8Replies::receiveBufferIsCapped()
{
    for (Family family : {K8, K9}) {
        Rig rig(family);
        const QByteArray chunk(16 * 1024, 'x');
        for (int i = 0; i < 4; ++i)
            rig.adapter->parseData(chunk);
        QCOMPARE(rig.adapter->receiveBuffer().size(), 4 * chunk.size());  // at the cap: kept
        rig.adapter->parseData("xx");
        QVERIFY(rig.adapter->receiveBuffer().isEmpty());
        // Replies after the dropped bytes are read normally.
        rig.adapter->parseData("SSSGETSN:Z;");
        QCOMPARE(rig.log.lines, QStringList({"sn:Z"}));
    }
}

void TestDeviceK8Replies::k9ClearBufferForgetsAPartialReply()
{
    Rig rig(K9);
    auto* k9 = qobject_cast<DeviceAdapterK9*>(rig.adapter.get());
    k9->parseData("SSSGETSN:HALF");
    k9->clearBuffer();
    QVERIFY(k9->receiveBuffer().isEmpty());
    k9->parseData("X;SSSGETSN:WHOLE;");
    QCOMPARE(rig.log.lines, QStringList({"sn:WHOLE"}));
}

DORVIK_TEST_CORE_MAIN(TestDeviceK8Replies)
#include "tst_device_k8_replies.moc"
