// The crash bridge through its C interface, over our reporting kit, which
// records what reaches it. The bridge keeps process-wide state (the kit's
// handles, the once-only recorder creation), so the functions run in order:
// refused and early calls, start-up, the calls of a running kit, teardown.

#include "StreamCapture.h"
#include "TestSupport.h"

#include "Parfait.h"
#include "crashbridge.h"

#include <QTemporaryDir>

namespace {

using Calls = std::vector<std::string>;

ParfaitConfig fullConfig()
{
    ParfaitConfig config{};
    config.host = "reports.example";
    config.appId = 42;
    config.rootPathName = "root";
    config.did = "device-1";
    config.uid = "user-1";
    config.appVersion = "1.10.1";
    config.channel = "store";
    config.sessionId = "session-1";
    config.processName = "Dorvik";
    config.pid = "123";
    return config;
}

// What one step printed and what reached the kit.
struct Step {
    QByteArray printed;
    Calls calls;
};

template <typename Action>
Step run(Action action)
{
    parfait::ClearReceivedCalls();
    Step step;
    {
        testsupport::StreamCapture out(1);
        action();
        step.printed = out.text();
    }
    step.calls = parfait::ReceivedCalls();
    return step;
}

QString joined(const Calls& calls)
{
    QStringList list;
    for (const std::string& call : calls)
        list << QString::fromStdString(call);
    return list.join(QLatin1Char('|'));
}

}  // namespace

class TestCrashBridge : public QObject {
    Q_OBJECT
private slots:
    void refusesIncompleteConfigurations_data()
    {
        QTest::addColumn<int>("missing");
        QTest::newRow("appId 0") << 0;
        QTest::newRow("no host") << 1;
        QTest::newRow("no device id") << 2;
        QTest::newRow("no process name") << 3;
        QTest::newRow("no pid") << 4;
    }
    void refusesIncompleteConfigurations()
    {
        QFETCH(int, missing);
        ParfaitConfig config = fullConfig();
        switch (missing) {
        case 0: config.appId = 0; break;
        case 1: config.host = nullptr; break;
        case 2: config.did = nullptr; break;
        case 3: config.processName = nullptr; break;
        default: config.pid = nullptr; break;
        }
        bool started = true;
        const Step step = run([&] { started = InitParfaitSDK(config); });
        QVERIFY(!started);
        QCOMPARE(step.printed, QByteArray("Error: lack of necessary parameters when initialize Parfait SDK.\n"));
        QVERIFY(step.calls.empty());
    }

    void nothingReachesTheKitBeforeStartUp()
    {
        QTemporaryDir folder;
        const QByteArray file = folder.filePath(QStringLiteral("log.txt")).toUtf8();
        bool monitor = true;
        const Step step = run([&] {
            monitor = InitCrashMonitor("/tmp/crash");
            InitAlog("a", "b");
            AddCrashContext("k", "v");
            FlushCrashContext();
            AddRecordContext("k", "v");
            WriteAlog("a", "b");
            UploadAlog(1, 2);
            OpenCloudMessage();
            UploadCustomFile(file.constData());
            WriteACustomEvent("c", "m", "e");
            WriteACustomLog("c", "l");
            InitParfaitGlobalEnv(fullConfig());
            InitParfaitInstanceEnv(fullConfig());
            DestroyParfaitSDK();
        });
        QVERIFY(!monitor);
        QCOMPARE(step.printed, QByteArray("Error: lack of necessary parameters when initialize crash monitor.\n"
                                          "Error: lack of necessary parameters when initialize alog.\n"));
        QVERIFY2(step.calls.empty(), qPrintable(joined(step.calls)));
    }

    void aKitThatDoesNotStartIsReportedAsFailure()
    {
        parfait::FailNextWrapperCreation();
        bool started = true;
        const Step step = run([&] { started = InitParfaitSDK(fullConfig()); });
        QVERIFY(!started);
        QVERIFY(step.printed.isEmpty());
        QCOMPARE(joined(step.calls), QStringLiteral("CreateParfaitWrapper:failed"));
    }

    void startsBothEnvironmentsThenLaunchesAndUploads()
    {
        ParfaitConfig config = fullConfig();
        config.uid = nullptr;
        config.appVersion = nullptr;
        config.channel = nullptr;
        config.sessionId = nullptr;
        bool started = false;
        const Step step = run([&] { started = InitParfaitSDK(config); });
        QVERIFY(started);
        QVERIFY(step.printed.isEmpty());
        const Calls expected = {
            "CreateParfaitWrapper",
            "CreateParfaitGlobalEnvBuilder:42",
            "SetRootPathName:root",
            "SetHost:reports.example",
            "SetDid:device-1",
            "SetUid:",
            "SetAppVersion:",
            "SetChannel:",
            "SetSessionID:",
            "InitGlobalEnv:42",
            "DestroyParfaitGlobalEnvBuilder",
            "CreateParfaitEnvBuilder:42,instance",
            "SetProcessName:Dorvik",
            "SetPid:123",
            "InitInstanceEnv",
            "DestroyParfaitEnvBuilder",
            "LaunchReport",
            "Upload",
        };
        QCOMPARE(joined(step.calls), joined(expected));

        // A second start keeps the running kit.
        const Step again = run([&] { started = InitParfaitSDK(fullConfig()); });
        QVERIFY(started);
        QVERIFY(again.calls.empty());
    }

    void crashMonitorReportsItsOutcome()
    {
        bool started = false;
        Step step = run([&] { started = InitCrashMonitor("/tmp/crash"); });
        QVERIFY(started);
        QCOMPARE(step.printed, QByteArray("Init crashpad succeed.\n"));
        QCOMPARE(joined(step.calls), QStringLiteral("InitCrashServer:/tmp/crash"));

        // The kit refuses an empty path.
        step = run([&] { started = InitCrashMonitor(""); });
        QVERIFY(!started);
        QCOMPARE(step.printed, QByteArray("Init crashpad fail.\n"));

        // No path: the parameters line, although the kit runs.
        step = run([&] { started = InitCrashMonitor(nullptr); });
        QVERIFY(!started);
        QCOMPARE(step.printed, QByteArray("Error: lack of necessary parameters when initialize crash monitor.\n"));
        QVERIFY(step.calls.empty());
    }

    void contextAlogAndCloudMessagesReachTheKit()
    {
        const Step step = run([] {
            AddCrashContext("k", "v");
            AddCrashContext(nullptr, "v");
            AddCrashContext("k", nullptr);
            FlushCrashContext();
            AddRecordContext("rk", "rv");
            AddRecordContext(nullptr, "rv");
            InitAlog("first", "second");
            InitAlog(nullptr, "second");
            WriteAlog("a", "b");
            WriteAlog("a", nullptr);
            UploadAlog(-1, 5);
            OpenCloudMessage();
        });
        QCOMPARE(step.printed, QByteArray("Error: lack of necessary parameters when initialize alog.\n"));
        const Calls expected = {
            "AddCrashContext:k,v",    "RefreshCrashContextInCrashServer",
            "AddRecordContext:rk,rv", "InitAlog:first,second",
            "UploadAlogIfCrashed",    "WriteAlog:a,b",
            "UploadAlog:-1,5",        "OpenCloudMessage:300000",
        };
        QCOMPARE(joined(step.calls), joined(expected));
    }

    // Both kinds were written before the start (nothingReachesTheKit...):
    // that spent nothing, the first writes now make the recorders.
    void recordersAreMadeOnceOnFirstWrite()
    {
        Step step = run([] {
            WriteACustomEvent("category", "metric", "extra");
            WriteACustomEvent(nullptr, nullptr, nullptr);
        });
        QCOMPARE(joined(step.calls),
                 QStringLiteral("CreateRecorder:10000,test|DoRecord:test,category,metric,extra|DoRecord:test,,,"));
        step = run([] {
            WriteACustomLog("category", "text");
            WriteACustomLog(nullptr, nullptr);
            CreateLogRecorder();
            CreateEventRecorder();
        });
        QCOMPARE(joined(step.calls),
                 QStringLiteral("CreateLogRecorder:10000,2|DoRecord:log,category,text|DoRecord:log,,"));
        QVERIFY(step.printed.isEmpty());
    }

    void fileUploadsPrintTheirOutcome()
    {
        QTemporaryDir folder;
        const QString present = folder.filePath(QStringLiteral("present.log"));
        QFile file(present);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("log");
        file.close();
        const QString missing = folder.filePath(QStringLiteral("missing.log"));
        const QByteArray presentPath = present.toUtf8();
        const QByteArray missingPath = missing.toUtf8();
        const Step step = run([&] {
            UploadCustomFile(presentPath.constData());
            UploadCustomFile(missingPath.constData());
            UploadCustomFile(nullptr);
        });
        QCOMPARE(step.printed,
                 "Uploaded custom file: " + presentPath + "\nFailed to upload custom file: " + missingPath + "\n");
        QCOMPARE(joined(step.calls),
                 QStringLiteral("UploadCustomFile:32,%1,true|UploadCustomFile:32,%2,true").arg(present, missing));
    }

    void debugModeGoesToTheKit()
    {
        const Step step = run([] { EnableParfaitDebugMode(true); });
        QVERIFY(parfait::ParfaitGlobalEnvBuilderBase::IsDebug());
        QCOMPARE(joined(step.calls), QStringLiteral("SetIsDebug:true"));
        run([] { EnableParfaitDebugMode(false); });
        QVERIFY(!parfait::ParfaitGlobalEnvBuilderBase::IsDebug());
    }

    void teardownDestroysRecordersThenTheKitOnce()
    {
        Step step = run([] { DestroyParfaitSDK(); });
        QCOMPARE(joined(step.calls), QStringLiteral("DestroyRecorder|DestroyLogRecorder|DestroyParfaitWrapper"));
        step = run([] {
            DestroyParfaitSDK();
            DestroyEventRecorder();
            DestroyLogRecorder();
            OpenCloudMessage();
        });
        QVERIFY(step.calls.empty());

        // Started again, the recorders' one creation is spent: writes of
        // both kinds are skipped.
        QVERIFY(InitParfaitSDK(fullConfig()));
        step = run([] {
            WriteACustomEvent("c", "m", "e");
            WriteACustomLog("c", "l");
        });
        QVERIFY2(step.calls.empty(), qPrintable(joined(step.calls)));
        run([] { DestroyParfaitSDK(); });
    }
};

DORVIK_TEST_CORE_MAIN(TestCrashBridge)
#include "tst_crashbridge.moc"
