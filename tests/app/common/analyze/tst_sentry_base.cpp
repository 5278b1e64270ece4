#include "TestSupport.h"

#include "ReportTestHelpers.h"
#include "sentry.h"
#include "sentry_performance_manager.h"
#include "sentry_inspection.h"

#include <QJsonArray>
#include <QTemporaryDir>

using reporttest::LogCapture;
using reporttest::ThreadedFakeServer;

namespace {

QStringList setUpCalls()
{
    QStringList out;
    for (const QString& call : sentryinspection::calls()) {
        if (call.startsWith(QLatin1String("sentry_options_")) || call == QLatin1String("sentry_init"))
            out << call;
    }
    return out;
}

}  // namespace

// The owned manager lives for the whole process, so these run in order:
// before set-up, set-up, monitoring.
class TestSentryBase : public QObject {
    Q_OBJECT
private slots:
    void init() { sentryinspection::reset(); }

    void nothingBeforeThePerformanceSetUp()
    {
        QVERIFY(!SentryBase::getPerformanceManager());
        LogCapture log;
        SentryBase::startSentryPerformance();
        SentryBase::stopSentryPerformance();
        QVERIFY(log.lines().isEmpty());
        QVERIFY(!SentryBase::getPerformanceManager());
        QVERIFY(!SentryPerformanceManager::hasInstance());
    }

    void initSentryForDumpSetsTheOptionsInOrder_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::newRow("debug on") << true;
        QTest::newRow("debug off") << false;
    }

    void initSentryForDumpSetsTheOptionsInOrder()
    {
        QFETCH(bool, debug);
        QTemporaryDir dir;
        const QString database = dir.filePath(QStringLiteral("reports"));
        const QString dsn = QStringLiteral("https://projectkey@reports.invalid/17");
        LogCapture log;
        const int result = SentryBase::initSentryForDump(dsn, debug, QStringLiteral("dorvik@2.0.1"), database,
                                                         QStringLiteral("/opt/dorvik/crash_handler"));
        QCOMPARE(result, 0);
        QCOMPARE(setUpCalls(), (QStringList{"sentry_options_new", "sentry_options_set_dsn", "sentry_options_set_debug",
                                            "sentry_options_set_release", "sentry_options_set_environment",
                                            "sentry_options_set_database_path", "sentry_options_set_handler_path",
                                            "sentry_options_set_traces_sample_rate", "sentry_init"}));
        const sentryinspection::InitRecord options = sentryinspection::initCalls().value(0);
        QCOMPARE(options.dsn, dsn);
        QCOMPARE(options.debug, debug ? 1 : 0);
        QCOMPARE(options.release, QStringLiteral("dorvik@2.0.1"));
        QCOMPARE(options.environment, QStringLiteral("production"));
        QCOMPARE(options.databasePath, database);
        QCOMPARE(options.handlerPath, QStringLiteral("/opt/dorvik/crash_handler"));
        QCOMPARE(options.tracesSampleRate, 0.5);
        QVERIFY(sentryinspection::isInitialized());
        for (const QString& line : log.allTexts())
            QVERIFY2(!line.contains(QLatin1String("projectkey")) && !line.contains(QLatin1String("reports.invalid")),
                     qPrintable(line));
    }

    void initSentryForDumpPassesTheFailureOn()
    {
        LogCapture log;
        QVERIFY(
            SentryBase::initSentryForDump(QStringLiteral("not a dsn"), false, QStringLiteral("r"), QString(), QString())
            != 0);
        QVERIFY(!sentryinspection::isInitialized());
        QVERIFY(log.lines().isEmpty());
    }

    void initSentryUserNamesTheUser()
    {
        SentryBase::initSentryUser(QStringLiteral("user-42"));
        QCOMPARE(sentryinspection::user(), QJsonValue(QJsonObject{{"id", "user-42"}}));
        QCOMPARE(sentryinspection::liveValueCount(), 0);  // the library took the object over
        SentryBase::initSentryUser(QStringLiteral("user-43"));
        QCOMPARE(sentryinspection::user(), QJsonValue(QJsonObject{{"id", "user-43"}}));
    }

    void initSentryPerformanceKeepsTheFirstConfiguration()
    {
        SentryPerformanceConfig first;
        first.maxMetrics = 3;
        first.enableUiEventMonitoring = false;
        first.autoMonitorIntervalMs = 4000;
        SentryPerformanceConfig second;
        second.maxMetrics = 50;

        QVERIFY(SentryBase::initSentryPerformance(first));
        SentryPerformanceManager* manager = SentryBase::getPerformanceManager();
        QVERIFY(manager);
        QVERIFY(manager->isInitialized());
        QVERIFY(!manager->parent());

        LogCapture log;
        QVERIFY(SentryBase::initSentryPerformance(second));
        QCOMPARE(log.texts(QtWarningMsg), QStringList{"SentryPerformanceManager already initialized"});
        QCOMPARE(SentryBase::getPerformanceManager(), manager);
        QCOMPARE(manager->config().maxMetrics, 3);
    }

    void startAndStopDriveTheOwnedManagerOnly()
    {
        SentryPerformanceManager* manager = SentryBase::getPerformanceManager();
        QVERIFY(manager);
        SentryBase::startSentryPerformance();
        QVERIFY(manager->isMonitoring());
        QVERIFY(manager->autoMonitorTimer()->isActive());
        QCOMPARE(manager->autoMonitorTimer()->interval(), 4000);
        QVERIFY(!SentryPerformanceManager::hasInstance());

        // The process-wide manager is a different object and its end leaves ours alone.
        SentryPerformanceManager* processWide = SentryPerformanceManager::instance();
        QVERIFY(processWide != manager);
        QVERIFY(!processWide->isInitialized());
        SentryPerformanceManager::destroyInstance();
        QVERIFY(manager->isMonitoring());

        SentryBase::stopSentryPerformance();
        QVERIFY(!manager->isMonitoring());
        QVERIFY(!manager->flushTimer()->isActive());
    }

    void reportsReachTheConfiguredHost()
    {
        ThreadedFakeServer host;
        host.server()->route("POST", QStringLiteral("/api/5/envelope/"), testsupport::FakeResponse::json("{}"));
        QVERIFY(host.start());
        QCOMPARE(SentryBase::initSentryForDump(host.dsn(QStringLiteral("k5"), QStringLiteral("/5")), false,
                                               QStringLiteral("dorvik@2.0.1"), QString(), QString()),
                 0);
        SentryBase::initSentryUser(QStringLiteral("user-9"));
        SentryPerformanceManager* manager = SentryBase::getPerformanceManager();
        QVERIFY(manager);
        manager->recordException("cut job lost", "DeviceError");
        manager->flush();

        const QList<testsupport::RecordedRequest> requests = host.requests();
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.first().header("x-sentry-auth").contains("sentry_key=k5"));
        const QByteArray payload = requests.first().body.split('\n').value(2);
        const QJsonObject event = QJsonDocument::fromJson(payload).object();
        QCOMPARE(event.value("message").toString(), QStringLiteral("cut job lost"));
        QCOMPARE(event.value("environment").toString(), QStringLiteral("production"));
        QCOMPARE(event.value("release").toString(), QStringLiteral("dorvik@2.0.1"));
        QCOMPARE(event.value("user").toObject().value("id").toString(), QStringLiteral("user-9"));
        QCOMPARE(event.value("exception").toArray().first().toObject().value("type").toString(),
                 QStringLiteral("DeviceError"));
        QCOMPARE(sentryinspection::flushCalls(), QList<quint64>{30000});
        sentry_close();
    }
};

DORVIK_TEST_CORE_MAIN(TestSentryBase)
#include "tst_sentry_base.moc"
