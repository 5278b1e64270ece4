#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

// Starts the real executable on a display with or without OpenGL (without,
// it renders in software instead of aborting), waits until its main window
// is up, asks it to quit, and sees it end normally. The test runs under Xvfb
// for the X rows.
class TestAppStartup : public QObject {
    Q_OBJECT
private slots:
    void staysUpAndQuitsOnRequest_data()
    {
        QTest::addColumn<QString>("platform");
        // The X server's OpenGL integration: "none" leaves it without OpenGL.
        QTest::addColumn<QString>("glIntegration");
        QTest::addColumn<int>("signalNumber");
        // The start-up's line on how it renders.
        QTest::addColumn<QByteArray>("rendering");
        const QByteArray missing =
            "OpenGL is not available: Qt Quick renders in software and the web engine without GPU";
        const QByteArray rasterised =
            "OpenGL is rasterised in software: Qt Quick renders in software and the web engine without GPU";
        QTest::newRow("offscreen, SIGTERM") << "offscreen"
                                            << "" << int(SIGTERM) << missing;
        QTest::newRow("offscreen, SIGINT") << "offscreen"
                                           << "" << int(SIGINT) << missing;
        QTest::newRow("X without OpenGL, SIGTERM") << "xcb"
                                                   << "none" << int(SIGTERM) << missing;
        // Xvfb's OpenGL is a software rasteriser (and the test asks Mesa for
        // one): Qt Quick renders in software there too, and the process
        // loads no OpenGL driver.
        QTest::newRow("X with software OpenGL, SIGTERM") << "xcb"
                                                         << "xcb_glx" << int(SIGTERM) << rasterised;
    }

    void staysUpAndQuitsOnRequest()
    {
        QFETCH(QString, platform);
        QFETCH(QString, glIntegration);
        QFETCH(int, signalNumber);
        QFETCH(QByteArray, rendering);
        const QString program = qEnvironmentVariable("DORVIK_EXECUTABLE");
        QVERIFY2(QFile::exists(program), qPrintable(program));
        if (platform == QLatin1String("xcb"))
            QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "the X rows run under Xvfb");

        // Its own data folders (which hold the single-instance lock) and
        // temporary folder, so it neither writes into the user's folders nor
        // meets another running copy.
        QTemporaryDir sandbox;
        QTemporaryDir temporary;
        QVERIFY(sandbox.isValid() && temporary.isValid());
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        env.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), glIntegration);
        env.insert(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"), QStringLiteral("1"));
        env.insert(QStringLiteral("TMPDIR"), temporary.path());
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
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
        // Software rendering is chosen where OpenGL does not work or is only
        // a software rasteriser, and said so.
        QVERIFY2(output.contains(rendering), output.right(4000).constData());
        if (platform == QLatin1String("xcb")) {
            // No OpenGL driver in the process itself.
            QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
            QVERIFY(maps.open(QIODevice::ReadOnly));
            const QByteArray mapped = maps.readAll();
            QVERIFY2(!mapped.contains("_dri.so") && !mapped.contains("libLLVM"), "an OpenGL driver is loaded");
        }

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
