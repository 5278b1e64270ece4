#include "TestSupport.h"

#include <QProcess>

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

        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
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
