#include "AnalyticsBatch.h"
#include "FakeHttpServer.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>

namespace {

// The records of one posted batch.
QJsonArray recordsOf(const QByteArray& body)
{
    return QJsonDocument::fromJson(tracktest::batchOf(body)).array();
}

int countOfType(const QJsonArray& records, const QString& type)
{
    int n = 0;
    for (const QJsonValue& record : records)
        n += record.toObject().value(QStringLiteral("type")).toString() == type ? 1 : 0;
    return n;
}

}  // namespace

// Starts the real program twice with the analytics collector and the
// application server on a fake server. The first run's upload fails, so its
// records stay on disk; the second run sends them with its own. Both runs
// quit normally (the analytics worker is stopped at the end).
class TestAppAnalytics : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_sandbox;
    QTemporaryDir m_temporary;
    testsupport::FakeHttpServer m_server;

    QString dataFolder() const { return m_sandbox.filePath(QStringLiteral("XDG_DATA_HOME/Dorvik")); }

    // Runs the program until the collector has seen a post (and, with
    // accept, a post whose batch passes the check), then stops it.
    void run(bool accept, const std::function<bool(const QJsonArray&)>& check, QJsonArray* batch)
    {
        m_server.clearRequests();
        m_server.route("POST", QStringLiteral("/sa"),
                       accept ? testsupport::FakeResponse::json("{\"code\":0}") : testsupport::FakeResponse::dropped());
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            env.insert(QLatin1String(name), m_sandbox.filePath(QLatin1String(name)));
        env.insert(QStringLiteral("TMPDIR"), m_temporary.path());
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(qEnvironmentVariable("DORVIK_EXECUTABLE"), QStringList());
        QVERIFY(process.waitForStarted(kWaitMs));
        QByteArray output;
        const bool posted = testsupport::waitUntil(
            [&] {
                output += process.readAll();
                for (const testsupport::RecordedRequest& post : m_server.requests("POST", QStringLiteral("/sa"))) {
                    if (!accept || check(recordsOf(post.body))) {
                        *batch = recordsOf(post.body);
                        return true;
                    }
                }
                return process.state() != QProcess::Running;
            },
            kWaitMs);
        QVERIFY2(posted && process.state() == QProcess::Running, output.right(4000).constData());
        ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(kWaitMs));
        output += process.readAll();
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                 output.right(4000).constData());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QFile::exists(qEnvironmentVariable("DORVIK_EXECUTABLE")));
        QVERIFY(m_sandbox.isValid() && m_temporary.isValid());
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "TMPDIR"})
            QVERIFY(QDir().mkpath(m_sandbox.filePath(QLatin1String(name))));
        QVERIFY(m_server.listen());
        QVERIFY(QDir().mkpath(dataFolder()));
        QSettings config(dataFolder() + QStringLiteral("/config.ini"), QSettings::IniFormat);
        config.setValue(QStringLiteral("analytics/collector"), m_server.baseUrl());
        config.setValue(QStringLiteral("server/host"), m_server.baseUrl());
        config.sync();
        QCOMPARE(config.status(), QSettings::NoError);
    }

    void recordsOfARunWithoutCollectorArriveWithTheNextRun()
    {
        // First run: the collector drops the upload.
        QJsonArray first;
        run(false, nullptr, &first);
        if (QTest::currentTestFailed())
            return;
        const QString staging = dataFolder() + QStringLiteral("/track/data/staging_file");
        QFile file(staging);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(staging));
        const QByteArray kept = file.readAll();
        QVERIFY(kept.contains("\"type\":\"profile_set\""));
        QVERIFY(testsupport::ownerOnly(staging));

        // Second run: its first upload holds both runs' start-up records.
        QJsonArray batch;
        // The region lookup runs beside the upload: the run goes on until both arrived.
        run(
            true,
            [this](const QJsonArray& records) {
                return countOfType(records, QStringLiteral("profile_set")) >= 2
                       && !m_server.requests("GET", QStringLiteral("/user/getIPRegion")).isEmpty();
            },
            &batch);
        if (QTest::currentTestFailed())
            return;
        qInfo() << "second run's first upload:" << batch.size() << "records";
        QJsonObject profile;
        for (const QJsonValue& record : batch) {
            if (record.toObject().value(QStringLiteral("type")).toString() == QLatin1String("profile_set"))
                profile = record.toObject();
        }
        const QString distinct = profile.value(QStringLiteral("distinct_id")).toString();
        QVERIFY2(distinct.startsWith(QLatin1String("dorvik_")) && distinct.size() > 7, qPrintable(distinct));
        const QJsonObject properties = profile.value(QStringLiteral("properties")).toObject();
        QCOMPARE(properties.value(QStringLiteral("register_device")).toString(), distinct);
        QCOMPARE(properties.value(QStringLiteral("app_name")).toString(), QStringLiteral("Dorvik"));
        // The region lookup asked the application server.
        QVERIFY(!m_server.requests("GET", QStringLiteral("/user/getIPRegion")).isEmpty());
    }

private:
    static constexpr int kWaitMs = 150000;
};

DORVIK_TEST_CORE_MAIN(TestAppAnalytics)
#include "tst_app_analytics.moc"
