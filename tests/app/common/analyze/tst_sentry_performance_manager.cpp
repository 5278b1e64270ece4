#include "TestSupport.h"

#include "ReportTestHelpers.h"
#include "sentry.h"
#include "sentry_performance_manager.h"
#include "sentry_inspection.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <memory>
#include <unistd.h>

using reporttest::LogCapture;

namespace {

const QRegularExpression kUuidV4(
    QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));

void initLibrary()
{
    sentry_options_t* options = sentry_options_new();
    sentry_options_set_traces_sample_rate(options, 1.0);
    QCOMPARE(sentry_init(options), 0);
}

QStringList metricNames(const QList<PerformanceMetric>& metrics)
{
    QStringList names;
    for (const PerformanceMetric& metric : metrics)
        names << metric.name;
    return names;
}

bool hasApplicationFilter(SentryPerformanceManager& manager)
{
    // The filter is installed on the application object: an event sent to
    // any object passes through it.
    QObject probe;
    probe.setObjectName(QStringLiteral("probe"));
    const int before = manager.metrics().size();
    QEvent show(QEvent::Show);
    QCoreApplication::sendEvent(&probe, &show);
    return manager.metrics().size() > before;
}

}  // namespace

class TestSentryPerformanceManager : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        sentryinspection::reset();
        initLibrary();
        SentryPerformanceManager::setProcessStatFile(QStringLiteral("/proc/self/statm"));
    }
    void cleanup()
    {
        SentryPerformanceManager::destroyInstance();
        sentryinspection::reset();
    }

    // ---- configuration and life cycle ----

    void configDefaults()
    {
        const SentryPerformanceConfig config;
        QVERIFY(config.enableAutoMonitoring && config.enableManualMonitoring && config.enableUiEventMonitoring);
        QVERIFY(config.enableNetworkMonitoring && config.enableDatabaseMonitoring && config.enableFileMonitoring);
        QCOMPARE(config.tracesSampleRate, 0.1);
        QCOMPARE(config.profilesSampleRate, 0.05);
        QCOMPARE(config.autoMonitorIntervalMs, 5000);
        QCOMPARE(config.maxMetrics, 1000);
        QCOMPARE(config.flushIntervalMs, 30000);
        QCOMPARE(config.applicationName, QStringLiteral("Dorvik"));
        QCOMPARE(config.applicationVersion, QStringLiteral("1.0.0"));

        SentryPerformanceManager manager;
        QVERIFY(!manager.isInitialized());
        QVERIFY(!manager.isMonitoring());
        QCOMPARE(manager.config().maxMetrics, 1000);
        QVERIFY(!manager.autoMonitorTimer()->isActive());
        QVERIFY(!manager.flushTimer()->isActive());
    }

    void initializeTakesTheFirstConfigurationOnly()
    {
        SentryPerformanceManager manager;
        SentryPerformanceConfig first;
        first.enableManualMonitoring = false;
        first.tracesSampleRate = 0.25;
        first.maxMetrics = 7;
        SentryPerformanceConfig second;
        second.maxMetrics = 99;

        LogCapture log;
        QVERIFY(manager.initialize(first));
        QCOMPARE(
            log.texts(QtInfoMsg),
            (QStringList{"SentryPerformanceManager initialized with config:", "  Auto monitoring: true",
                         "  Manual monitoring: false", "  Traces sample rate: 0.25", "  Profiles sample rate: 0.05"}));
        log.clear();
        QVERIFY(manager.initialize(second));
        QCOMPARE(log.texts(QtWarningMsg), QStringList{"SentryPerformanceManager already initialized"});
        QVERIFY(log.texts(QtInfoMsg).isEmpty());
        QCOMPARE(manager.config().maxMetrics, 7);
        QVERIFY(manager.isInitialized());

        // setConfig replaces it at any time.
        manager.setConfig(second);
        QCOMPARE(manager.config().maxMetrics, 99);
    }

    void everythingWaitsForInitialisation()
    {
        SentryPerformanceManager manager;
        sentryinspection::clearCalls();
        LogCapture log;
        QCOMPARE(manager.startTransaction("t", "op"), QString());
        QCOMPARE(manager.startSpan("op", "d"), QString());
        manager.finishTransaction("missing", "ok");
        manager.finishSpan("missing", "ok");
        manager.setSpanTag("missing", "k", "v");
        manager.setSpanData("missing", "k", QJsonValue(1));
        manager.recordException("message", "type");
        manager.recordMetric("m", 1, "count");
        manager.collectSystemMetrics();
        manager.collectMemoryMetrics();
        manager.onAutoMonitor();
        manager.flush();
        manager.onFlushTimer();
        manager.stopMonitoring();
        QEvent press(QEvent::KeyPress);
        QVERIFY(!manager.eventFilter(&manager, &press));
        QVERIFY(log.lines().isEmpty());
        QVERIFY(sentryinspection::calls().isEmpty());
        QVERIFY(manager.metrics().isEmpty());

        manager.startMonitoring();
        QCOMPARE(log.texts(QtWarningMsg), QStringList{"SentryPerformanceManager not initialized"});
        QVERIFY(!manager.isMonitoring());
        QVERIFY(!manager.autoMonitorTimer()->isActive());
        QVERIFY(!manager.flushTimer()->isActive());
        QVERIFY(manager.initialize(SentryPerformanceConfig()));
        QVERIFY(!hasApplicationFilter(manager));
    }

    void manualMonitoringSwitch()
    {
        SentryPerformanceManager manager;
        SentryPerformanceConfig config;
        config.enableManualMonitoring = false;
        manager.initialize(config);
        sentryinspection::clearCalls();
        LogCapture log;
        QCOMPARE(manager.startTransaction("t", "op"), QString());
        QCOMPARE(manager.startSpan("op", "d"), QString());
        manager.finishTransaction("x", "ok");
        manager.finishSpan("x", "ok");
        manager.setSpanTag("x", "k", "v");
        manager.setSpanData("x", "k", QJsonValue("v"));
        QVERIFY(log.lines().isEmpty());
        QVERIFY(sentryinspection::calls().isEmpty());
        QCOMPARE(sentryinspection::openTransactionCount(), 0);

        // Metrics and events do not depend on it.
        manager.recordMetric("m", 2, "count");
        manager.recordException("message", "type");
        QCOMPARE(manager.metrics().size(), 1);
        QCOMPARE(sentryinspection::capturedEvents().size(), 1);
    }

    void startMonitoringFollowsTheSwitches_data()
    {
        QTest::addColumn<bool>("autoMonitoring");
        QTest::addColumn<bool>("uiEvents");
        QTest::newRow("all") << true << true;
        QTest::newRow("no auto") << false << true;
        QTest::newRow("no ui events") << true << false;
        QTest::newRow("flush only") << false << false;
    }

    void startMonitoringFollowsTheSwitches()
    {
        QFETCH(bool, autoMonitoring);
        QFETCH(bool, uiEvents);
        SentryPerformanceManager manager;
        SentryPerformanceConfig config;
        config.enableAutoMonitoring = autoMonitoring;
        config.enableUiEventMonitoring = uiEvents;
        config.autoMonitorIntervalMs = 4000;
        config.flushIntervalMs = 9000;
        manager.initialize(config);

        LogCapture log;
        manager.startMonitoring();
        QVERIFY(manager.isMonitoring());
        QCOMPARE(manager.autoMonitorTimer()->isActive(), autoMonitoring);
        QVERIFY(manager.flushTimer()->isActive());
        QCOMPARE(manager.flushTimer()->interval(), 9000);
        QStringList expected;
        if (autoMonitoring) {
            QCOMPARE(manager.autoMonitorTimer()->interval(), 4000);
            expected << "Auto monitoring started with interval: 4000 ms";
        }
        expected << "SentryPerformanceManager monitoring started";
        QCOMPARE(log.texts(QtInfoMsg), expected);
        QCOMPARE(hasApplicationFilter(manager), uiEvents);

        log.clear();
        manager.stopMonitoring();
        QCOMPARE(log.texts(QtInfoMsg), QStringList{"SentryPerformanceManager monitoring stopped"});
        QVERIFY(!manager.isMonitoring());
        QVERIFY(!manager.autoMonitorTimer()->isActive());
        QVERIFY(!manager.flushTimer()->isActive());
        QVERIFY(!hasApplicationFilter(manager));
    }

    void monitoringMisuseAndRestart()
    {
        SentryPerformanceManager manager;
        manager.initialize(SentryPerformanceConfig());
        manager.startMonitoring();
        LogCapture log;
        manager.startMonitoring();
        QCOMPARE(log.allTexts(), QStringList{"SentryPerformanceManager already monitoring"});
        manager.stopMonitoring();
        log.clear();
        manager.stopMonitoring();
        QVERIFY(log.lines().isEmpty());
        manager.startMonitoring();
        QVERIFY(manager.isMonitoring());
        QVERIFY(manager.flushTimer()->isActive());
    }

    void setConfigRetimesButNeverStartsOrStops()
    {
        SentryPerformanceManager manager;
        SentryPerformanceConfig config;
        config.enableAutoMonitoring = false;
        manager.initialize(config);

        // Not monitoring: nothing starts.
        config.enableAutoMonitoring = true;
        manager.setConfig(config);
        QVERIFY(!manager.autoMonitorTimer()->isActive());
        QVERIFY(!manager.flushTimer()->isActive());

        config.enableAutoMonitoring = false;
        manager.setConfig(config);
        manager.startMonitoring();
        QVERIFY(!manager.autoMonitorTimer()->isActive());

        // Turning auto monitoring on while monitoring waits for the next start.
        config.enableAutoMonitoring = true;
        config.autoMonitorIntervalMs = 1234;
        config.flushIntervalMs = 4321;
        manager.setConfig(config);
        QVERIFY(!manager.autoMonitorTimer()->isActive());
        QCOMPARE(manager.flushTimer()->interval(), 4321);
        QVERIFY(manager.flushTimer()->isActive());
        manager.stopMonitoring();
        manager.startMonitoring();
        QVERIFY(manager.autoMonitorTimer()->isActive());
        QCOMPARE(manager.autoMonitorTimer()->interval(), 1234);

        // Re-timing while running.
        config.autoMonitorIntervalMs = 2222;
        manager.setConfig(config);
        QCOMPARE(manager.autoMonitorTimer()->interval(), 2222);
        QVERIFY(manager.autoMonitorTimer()->isActive());

        // Turning it off leaves the timer running; its ticks record nothing.
        config.enableAutoMonitoring = false;
        manager.setConfig(config);
        QVERIFY(manager.autoMonitorTimer()->isActive());
        manager.onAutoMonitor();
        QVERIFY(manager.metrics().isEmpty());
    }

    void autoMonitorTickRecordsSystemAndMemoryFigures()
    {
        SentryPerformanceManager manager;
        SentryPerformanceConfig config;
        config.enableUiEventMonitoring = false;
        config.autoMonitorIntervalMs = 20;
        manager.initialize(config);
        manager.startMonitoring();
        QVERIFY(testsupport::waitUntil([&] { return manager.metrics().size() >= 5; }, 10000));
        manager.stopMonitoring();

        const QList<PerformanceMetric> metrics = manager.metrics().mid(0, 5);
        QCOMPARE(metricNames(metrics), (QStringList{"app.uptime", "system.cpu.count", "system.platform",
                                                    "memory.process.resident", "memory.process.virtual"}));
        QCOMPARE(metrics.at(0).unit, QStringLiteral("ms"));
        // Coarse timers may fire a little early: allow for it.
        QVERIFY(metrics.at(0).value >= 10);
        QVERIFY(metrics.at(0).tags.isEmpty());
        QCOMPARE(metrics.at(1).unit, QStringLiteral("count"));
        QCOMPARE(metrics.at(1).value, double(QThread::idealThreadCount()));
        QCOMPARE(metrics.at(2).value, 1.0);
        QCOMPARE(metrics.at(2).unit, QStringLiteral("count"));
        QCOMPARE(metrics.at(2).tags, (QJsonObject{{"platform", QSysInfo::productType()},
                                                  {"version", QSysInfo::productVersion()},
                                                  {"architecture", QSysInfo::currentCpuArchitecture()}}));
        QCOMPARE(metrics.at(3).unit, QStringLiteral("bytes"));
        QCOMPARE(metrics.at(4).unit, QStringLiteral("bytes"));
        QVERIFY(metrics.at(3).value > 0);
        QVERIFY(metrics.at(3).value <= metrics.at(4).value);
        const qint64 pageSize = ::sysconf(_SC_PAGESIZE);
        QCOMPARE(qint64(metrics.at(3).value) % pageSize, 0);
        for (const PerformanceMetric& metric : metrics)
            QCOMPARE(metric.timestamp.timeSpec(), Qt::LocalTime);
    }

    void memoryFiguresFromTheStatusFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<double>("residentPages");
        QTest::addColumn<double>("virtualPages");
        QTest::newRow("usual") << QByteArray("2500 600 100 10 0 900 0\n") << true << 600.0 << 2500.0;
        QTest::newRow("beyond 32 bits") << QByteArray("8589934592 4294967296 0\n") << true << 4294967296.0
                                        << 8589934592.0;
        QTest::newRow("one field") << QByteArray("2500\n") << false << 0.0 << 0.0;
        QTest::newRow("garbage") << QByteArray("abc def\n") << false << 0.0 << 0.0;
        QTest::newRow("empty") << QByteArray() << false << 0.0 << 0.0;
    }

    void memoryFiguresFromTheStatusFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, recorded);
        QFETCH(double, residentPages);
        QFETCH(double, virtualPages);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("statm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        SentryPerformanceManager::setProcessStatFile(path);

        SentryPerformanceManager manager;
        manager.initialize(SentryPerformanceConfig());
        manager.collectMemoryMetrics();
        const QList<PerformanceMetric> metrics = manager.metrics();
        if (!recorded) {
            QVERIFY(metrics.isEmpty());
            return;
        }
        const double pageSize = double(::sysconf(_SC_PAGESIZE));
        QCOMPARE(metricNames(metrics), (QStringList{"memory.process.resident", "memory.process.virtual"}));
        QCOMPARE(metrics.at(0).value, residentPages * pageSize);
        QCOMPARE(metrics.at(1).value, virtualPages * pageSize);
    }

    void unreadableStatusFileRecordsNothing()
    {
        SentryPerformanceManager::setProcessStatFile(QStringLiteral("/nonexistent/statm"));
        SentryPerformanceManager manager;
        manager.initialize(SentryPerformanceConfig());
        manager.onAutoMonitor();
        QCOMPARE(metricNames(manager.metrics()), (QStringList{"app.uptime", "system.cpu.count", "system.platform"}));
    }

    void flushUsesTheFlushInterval()
    {
        SentryPerformanceManager manager;
        SentryPerformanceConfig config;
        config.enableAutoMonitoring = false;
        config.enableUiEventMonitoring = false;
        config.flushIntervalMs = 25;
        manager.initialize(config);
        manager.flush();
        QCOMPARE(sentryinspection::flushCalls(), QList<quint64>{25});
        manager.startMonitoring();
        QVERIFY(testsupport::waitUntil([] { return sentryinspection::flushCalls().size() >= 3; }, 10000));
        manager.stopMonitoring();
        for (quint64 timeout : sentryinspection::flushCalls())
            QCOMPARE(timeout, quint64(25));
    }

    void destructionStopsFlushesOnceAndDropsOpenWork()
    {
        {
            auto manager = std::make_unique<SentryPerformanceManager>();
            SentryPerformanceConfig config;
            config.flushIntervalMs = 777;
            manager->initialize(config);
            manager->startMonitoring();
            manager->startTransaction("open", "op");
            manager->startSpan("op", "open span");
            manager->recordMetric("m", 1, "count");
            LogCapture log;
            manager.reset();
            QCOMPARE(log.texts(QtInfoMsg), QStringList{"SentryPerformanceManager monitoring stopped"});
        }
        QCOMPARE(sentryinspection::flushCalls(), QList<quint64>{777});
        QVERIFY(sentryinspection::finishedTransactions().isEmpty());
        QVERIFY(sentryinspection::finishedSpans().isEmpty());
        QCOMPARE(sentryinspection::openTransactionCount(), 1);
        QCOMPARE(sentryinspection::openSpanCount(), 1);
        // The filter is gone with it: events keep flowing.
        QWidget widget;
        widget.show();
        widget.hide();

        // An uninitialised manager does not flush.
        sentryinspection::reset();
        {
            SentryPerformanceManager idle;
        }
        QVERIFY(sentryinspection::flushCalls().isEmpty());
    }

    void processWideInstance()
    {
        QVERIFY(!SentryPerformanceManager::hasInstance());
        SentryPerformanceManager::destroyInstance();  // nothing to do
        QVERIFY(!SentryPerformanceManager::hasInstance());

        SentryPerformanceManager* first = SentryPerformanceManager::instance();
        QVERIFY(first);
        QVERIFY(!first->parent());
        QCOMPARE(SentryPerformanceManager::instance(), first);
        first->initialize(SentryPerformanceConfig());
        SentryPerformanceManager::destroyInstance();
        QVERIFY(!SentryPerformanceManager::hasInstance());
        QVERIFY(!SentryPerformanceManager::instance()->isInitialized());
    }

    // ---- transactions and spans ----

    void statusTextsMapCaseSensitively_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("expected");
        QTest::newRow("ok") << "ok" << int(SENTRY_SPAN_STATUS_OK);
        QTest::newRow("error") << "error" << int(SENTRY_SPAN_STATUS_INTERNAL_ERROR);
        QTest::newRow("timeout") << "timeout" << int(SENTRY_SPAN_STATUS_DEADLINE_EXCEEDED);
        QTest::newRow("OK") << "OK" << -1;
        QTest::newRow("Error") << "Error" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("other") << "cancelled" << -1;
    }

    void statusTextsMapCaseSensitively()
    {
        QFETCH(QString, status);
        QFETCH(int, expected);
        SentryPerformanceManager manager;
        manager.initialize(SentryPerformanceConfig());
        const QString tx = manager.startTransaction("load", "io");
        const QString span = manager.startSpan("parse", "json");

        LogCapture log;
        manager.finishSpan(span, status);
        manager.finishTransaction(tx, status);
        QCOMPARE(log.texts(QtDebugMsg),
                 (QStringList{QStringLiteral("Finished span: \"%1\" with status: \"%2\"").arg(span, status),
                              QStringLiteral("Finished transaction: \"%1\" with status: \"%2\"").arg(tx, status)}));
        QCOMPARE(sentryinspection::finishedTransactions().size(), 1);
        QCOMPARE(sentryinspection::finishedTransactions().first().status, expected);
        QCOMPARE(sentryinspection::finishedSpans().size(), 1);
        QCOMPARE(sentryinspection::finishedSpans().first().status, expected);

        // Both are gone: finishing again warns and touches no handle.
        log.clear();
        manager.finishTransaction(tx, status);
        manager.finishSpan(span, status);
        QCOMPARE(log.texts(QtWarningMsg), (QStringList{QStringLiteral("Transaction not found: \"%1\"").arg(tx),
                                                       QStringLiteral("Span not found: \"%1\"").arg(span)}));
        QCOMPARE(sentryinspection::invalidHandleUses(), 0);
        QCOMPARE(sentryinspection::finishedTransactions().size(), 1);
    }

    void idsAreFreshUuids()
    {
        SentryPerformanceManager manager;
        manager.initialize(SentryPerformanceConfig());
        LogCapture log;
        const QString tx = manager.startTransaction("load", "io");
        const QString span = manager.startSpan("parse", "json");
        QVERIFY2(kUuidV4.match(tx).hasMatch(), qPrintable(tx));
        QVERIFY2(kUuidV4.match(span).hasMatch(), qPrintable(span));
        QVERIFY(tx != span);
        QCOMPARE(log.texts(QtDebugMsg),
                 (QStringList{QStringLiteral("Started transaction: \"load\" with ID: \"%1\"").arg(tx),
                              QStringLiteral("Started span: \"parse\" with ID: \"%1\"").arg(span)}));
        QSet<QString> ids;
        for (int i = 0; i < 200; ++i) {
            const QString id = SentryPerformanceManager::generateSpanId();
            QVERIFY(kUuidV4.match(id).hasMatch());
            ids.insert(id);
        }
        QCOMPARE(ids.size(), 200);
    }

    void spansNestOnlyUnderSpans()
    {
        SentryPerformanceManager manager;
        manager.initialize(SentryPerformanceConfig());
        const QString tx = manager.startTransaction("load", "io");
        const QString top = manager.startSpan("ui", "click");
        const QString child = manager.startSpan("ui", "redraw", top);
        QVERIFY(!child.isEmpty());

        LogCapture log;
        QCOMPARE(manager.startSpan("ui", "under a transaction", tx), QString());
        QCOMPARE(manager.startSpan("ui", "under nothing", "no-such-id"), QString());
        QCOMPARE(log.texts(QtWarningMsg), (QStringList{QStringLiteral("Parent span not found: \"%1\"").arg(tx),
                                                       "Parent span not found: \"no-such-id\""}));
        QCOMPARE(sentryinspection::openSpanCount(), 2);

        manager.finishSpan(child, "ok");
        manager.finishSpan(top, "ok");
        const QList<sentryinspection::SpanRecord> spans = sentryinspection::finishedSpans();
        QCOMPARE(spans.size(), 2);
        QCOMPARE(spans.at(0).description, QStringLiteral("redraw"));
        QCOMPARE(spans.at(0).parentSpanId, spans.at(1).spanId);
        QVERIFY(spans.at(1).detached);
        QCOMPARE(sentryinspection::invalidHandleUses(), 0);
    }

    void tagsAndDataFindSpansThenTransactions()
    {
        SentryPerformanceManager manager;
        manager.initialize(SentryPerformanceConfig());
        const QString tx = manager.startTransaction("load", "io");
        const QString span = manager.startSpan("parse", "json");
        manager.setSpanTag(tx, "where", "cloud");
        manager.setSpanData(tx, "bytes", QJsonValue(2048));
        manager.setSpanTag(span, "file", "a.json");
        manager.setSpanData(span, "ok", QJsonValue(true));

        LogCapture log;
        manager.setSpanTag("nope", "k", "v");
        manager.setSpanData("nope", "k", QJsonValue(QJsonObject{{"a", "b"}}));
        QCOMPARE(log.texts(QtWarningMsg), (QStringList{"Span/Transaction not found for tag: \"nope\"",
                                                       "Span/Transaction not found for data: \"nope\""}));
        manager.finishSpan(span, "ok");
        manager.finishTransaction(tx, "ok");

        const sentryinspection::TransactionRecord txRecord = sentryinspection::finishedTransactions().first();
        QCOMPARE(txRecord.tags, (QJsonObject{{"where", "cloud"}}));
        QCOMPARE(txRecord.data, (QJsonObject{{"bytes", 2048}}));
        const sentryinspection::SpanRecord spanRecord = sentryinspection::finishedSpans().first();
        QCOMPARE(spanRecord.tags, (QJsonObject{{"file", "a.json"}}));
        QCOMPARE(spanRecord.data, (QJsonObject{{"ok", true}}));
        // The value converted for the unknown id was released, not leaked.
        QCOMPARE(sentryinspection::liveValueCount(), 0);
    }

    void dataConversion_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QJsonValue>("attached");
        QTest::newRow("string") << QJsonValue("text") << QJsonValue("text");
        QTest::newRow("number") << QJsonValue(2.5) << QJsonValue(2.5);
        QTest::newRow("true") << QJsonValue(true) << QJsonValue(true);
        QTest::newRow("false") << QJsonValue(false) << QJsonValue(false);
        QTest::newRow("object") << QJsonValue(
            QJsonObject{{"s", "kept"}, {"n", 3}, {"b", true}, {"o", QJsonObject{{"x", "y"}}}})
                                << QJsonValue(QJsonObject{{"s", "kept"}, {"n", ""}, {"b", ""}, {"o", ""}});
        QTest::newRow("empty object") << QJsonValue(QJsonObject()) << QJsonValue(QJsonObject());
        QTest::newRow("array") << QJsonValue(QJsonArray{1, 2}) << QJsonValue(QJsonValue::Null);
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QJsonValue(QJsonValue::Null);
        QTest::newRow("undefined") << QJsonValue(QJsonValue::Undefined) << QJsonValue(QJsonValue::Null);
    }

    void dataConversion()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QJsonValue, attached);
        SentryPerformanceManager manager;
        manager.initialize(SentryPerformanceConfig());
        const QString span = manager.startSpan("op", "d");
        manager.setSpanData(span, "value", value);
        manager.finishSpan(span, "ok");
        const QJsonObject data = sentryinspection::finishedSpans().first().data;
        QVERIFY(data.contains("value"));
        QCOMPARE(data.value("value"), attached);
        QCOMPARE(sentryinspection::liveValueCount(), 0);
    }

    void recordExceptionCapturesAnErrorEvent()
    {
        SentryPerformanceManager manager;
        manager.initialize(SentryPerformanceConfig());
        LogCapture log;
        manager.recordException("disk full", "IOError");
        QCOMPARE(log.texts(QtDebugMsg), QStringList{"Recorded exception: \"IOError\" - \"disk full\""});
        const QList<QJsonObject> events = sentryinspection::capturedEvents();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().value("message").toString(), QStringLiteral("disk full"));
        QCOMPARE(events.first().value("level").toString(), QStringLiteral("error"));
        QCOMPARE(events.first().value("exception").toArray(),
                 (QJsonArray{QJsonObject{{"type", "IOError"}, {"value", "disk full"}}}));
        QCOMPARE(sentryinspection::liveValueCount(), 0);
    }

    void concurrentCallers()
    {
        SentryPerformanceManager manager;
        manager.initialize(SentryPerformanceConfig());
        const int threads = 4;
        const int rounds = 100;
        QList<QThread*> workers;
        for (int t = 0; t < threads; ++t) {
            workers << QThread::create([&manager] {
                for (int i = 0; i < rounds; ++i) {
                    const QString tx = manager.startTransaction("t", "op");
                    const QString span = manager.startSpan("s", "d");
                    const QString child = manager.startSpan("c", "d", span);
                    manager.setSpanTag(tx, "k", "v");
                    manager.setSpanData(child, "n", QJsonValue(i));
                    manager.finishSpan(child, "ok");
                    manager.finishSpan(span, "error");
                    manager.finishTransaction(tx, "timeout");
                    manager.recordMetric("m", i, "count");
                }
            });
        }
        LogCapture quiet;  // keeps the debug lines out of the test output
        for (QThread* worker : workers)
            worker->start();
        for (QThread* worker : workers) {
            QVERIFY(worker->wait(60000));
            delete worker;
        }
        QCOMPARE(sentryinspection::finishedTransactions().size(), threads * rounds);
        QCOMPARE(sentryinspection::openTransactionCount(), 0);
        QCOMPARE(sentryinspection::openSpanCount(), 0);
        QCOMPARE(sentryinspection::invalidHandleUses(), 0);
        QCOMPARE(manager.metrics().size(), threads * rounds);
        QVERIFY(quiet.texts(QtWarningMsg).isEmpty());
    }

    // ---- metrics buffer ----

    void metricBufferKeepsTheNewest_data()
    {
        QTest::addColumn<int>("maxMetrics");
        QTest::addColumn<int>("calls");
        QTest::addColumn<int>("kept");
        QTest::newRow("defaults, one over") << 1000 << 1001 << 1000;
        QTest::newRow("under the bound") << 10 << 4 << 4;
        QTest::newRow("small bound") << 3 << 5 << 3;
        QTest::newRow("zero keeps nothing") << 0 << 5 << 0;
    }

    void metricBufferKeepsTheNewest()
    {
        QFETCH(int, maxMetrics);
        QFETCH(int, calls);
        QFETCH(int, kept);
        SentryPerformanceManager manager;
        SentryPerformanceConfig config;
        config.maxMetrics = maxMetrics;
        manager.initialize(config);
        const QJsonObject tags{{"screen", "canvas"}};
        const QDateTime before = QDateTime::currentDateTime();
        for (int i = 1; i <= calls; ++i) {
            manager.recordMetric("m", i, "count", tags);
            QVERIFY(manager.metrics().size() <= qMax(maxMetrics, 0));
        }
        const QList<PerformanceMetric> metrics = manager.metrics();
        QCOMPARE(metrics.size(), kept);
        for (int i = 0; i < kept; ++i) {
            QCOMPARE(metrics.at(i).value, double(calls - kept + 1 + i));
            QCOMPARE(metrics.at(i).unit, QStringLiteral("count"));
            QCOMPARE(metrics.at(i).tags, tags);
            QVERIFY(metrics.at(i).timestamp >= before);
        }
    }

    void loweringMaxMetricsBoundsTheBuffer()
    {
        SentryPerformanceManager manager;
        manager.initialize(SentryPerformanceConfig());
        for (int i = 0; i < 20; ++i)
            manager.recordMetric("m", i, "count");
        SentryPerformanceConfig smaller;
        smaller.maxMetrics = 5;
        manager.setConfig(smaller);
        manager.recordMetric("m", 20, "count");
        const QList<PerformanceMetric> metrics = manager.metrics();
        QCOMPARE(metrics.size(), 5);
        QCOMPARE(metrics.first().value, 16.0);
        QCOMPARE(metrics.last().value, 20.0);
    }

    // ---- event filter ----

    void eventFilterCountsTheUiEventTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("counted");
        for (int type : {2, 3, 5, 6, 7, 8, 9, 12, 13, 14, 17, 18})
            QTest::addRow("type %d", type) << type << true;
        for (int type : {0, 1, 4, 10, 11, 15, 16, 19, 24, 31, 43, 51, 77, 1000})
            QTest::addRow("type %d", type) << type << false;
    }

    void eventFilterCountsTheUiEventTypes()
    {
        QFETCH(int, type);
        QFETCH(bool, counted);
        SentryPerformanceManager manager;
        manager.initialize(SentryPerformanceConfig());
        QObject target;
        target.setObjectName(QStringLiteral("target"));
        QEvent event(static_cast<QEvent::Type>(type));
        QVERIFY(!manager.eventFilter(&target, &event));
        const QList<PerformanceMetric> metrics = manager.metrics();
        QCOMPARE(metrics.size(), counted ? 1 : 0);
        if (counted) {
            QCOMPARE(metrics.first().name, QStringLiteral("ui.event.count"));
            QCOMPARE(metrics.first().value, 1.0);
            QCOMPARE(metrics.first().unit, QStringLiteral("count"));
            QCOMPARE(metrics.first().tags,
                     (QJsonObject{{"event_type", type}, {"object_class", "QObject"}, {"object_name", "target"}}));
        }
    }

    void eventFilterOnTheApplicationNeverConsumes()
    {
        SentryPerformanceManager manager;
        SentryPerformanceConfig config;
        config.enableAutoMonitoring = false;
        manager.initialize(config);
        manager.startMonitoring();

        QLineEdit edit;
        edit.setObjectName(QStringLiteral("nameField"));
        QLineEdit unnamed;
        QTest::keyClick(&edit, Qt::Key_A);
        QTest::keyClick(&unnamed, Qt::Key_B);
        QTest::mouseDClick(&edit, Qt::LeftButton);
        QCOMPARE(edit.text(), QStringLiteral("a"));  // the key press still reached the widget
        QCOMPARE(unnamed.text(), QStringLiteral("b"));

        QList<QJsonObject> keyPresses;
        for (const PerformanceMetric& metric : manager.metrics()) {
            QCOMPARE(metric.name, QStringLiteral("ui.event.count"));
            QVERIFY(metric.tags.value("event_type").toInt() != int(QEvent::MouseButtonDblClick));
            if (metric.tags.value("event_type").toInt() == int(QEvent::KeyPress))
                keyPresses << metric.tags;
        }
        QVERIFY(keyPresses.contains(
            QJsonObject{{"event_type", 6}, {"object_class", "QLineEdit"}, {"object_name", "nameField"}}));
        QVERIFY(
            keyPresses.contains(QJsonObject{{"event_type", 6}, {"object_class", "QLineEdit"}, {"object_name", ""}}));
    }

    void eventFilterHonoursTheSwitch()
    {
        SentryPerformanceManager manager;
        SentryPerformanceConfig config;
        config.enableUiEventMonitoring = false;
        manager.initialize(config);
        QObject target;
        QEvent press(QEvent::KeyPress);
        QVERIFY(!manager.eventFilter(&target, &press));
        QVERIFY(manager.metrics().isEmpty());
    }
};

DORVIK_TEST_MAIN(TestSentryPerformanceManager)
#include "tst_sentry_performance_manager.moc"
