#include "TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

// Starts the real executable offscreen, sees it stay up, and asks it to quit.
class TestAppStartup : public QObject {
    Q_OBJECT
private slots:
    void staysUpAndQuitsOnRequest_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void staysUpAndQuitsOnRequest()
    {
        QFETCH(int, signalNumber);
        const QString program = qEnvironmentVariable("DORVIK_EXECUTABLE");
        QVERIFY2(QFile::exists(program), qPrintable(program));

        // Its own data folders and TMPDIR (which keys the single-instance
        // guard), so it neither writes into the user's folders nor meets
        // another running copy.
        QTemporaryDir sandbox;
        QVERIFY(sandbox.isValid());
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "TMPDIR"}) {
            const QString folder = sandbox.filePath(QLatin1String(name));
            QVERIFY(QDir().mkpath(folder));
            env.insert(QLatin1String(name), folder);
        }
        process.setProcessEnvironment(env);
        process.start(program, QStringList());
        QVERIFY(process.waitForStarted(10000));

        // Still running after a moment: it did not exit or crash on start.
        QVERIFY(!process.waitForFinished(1500));
        QCOMPARE(process.state(), QProcess::Running);

        ::kill(static_cast<pid_t>(process.processId()), signalNumber);
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }
};

DORVIK_TEST_CORE_MAIN(TestAppStartup)
#include "tst_app_startup.moc"
