#include "TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

// Starts the real executable offscreen (no OpenGL there: it renders in
// software), waits until its main window is up, asks it to quit, and sees it
// end normally.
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
        QVERIFY(process.waitForStarted(kWaitMs));

        // Up: its main window has shown (it says so once the showing's
        // events have run), however long a loaded machine takes to get there.
        QByteArray output;
        const bool up = testsupport::waitUntil(
            [&] {
                output += process.readAllStandardError();
                return output.contains("Main window is up") || process.state() != QProcess::Running;
            },
            kWaitMs);
        QVERIFY2(up && process.state() == QProcess::Running, output.right(4000).constData());
        // Every hook of the frame's hosts was set (an unset one is reported
        // after start-up and when called).
        QVERIFY2(!output.contains("host hook"), output.constData());

        ::kill(static_cast<pid_t>(process.processId()), signalNumber);
        QVERIFY(process.waitForFinished(kWaitMs));
        output += process.readAllStandardError();
        QVERIFY2(process.exitStatus() == QProcess::NormalExit, output.right(4000).constData());
        QCOMPARE(process.exitCode(), 0);
    }

private:
    // Generous: the machine may be loaded well beyond its cores.
    static constexpr int kWaitMs = 150000;
};

DORVIK_TEST_CORE_MAIN(TestAppStartup)
#include "tst_app_startup.moc"
