#include "TestSupport.h"
#include "InstanceKeyFolder.h"

#include "AppLauncher.h"
#include "AppProcess.h"
#include "FakeWindowPages.h"
#include "FileUtil.h"
#include "JxMainFrame.h"
#include "jxmainwindow.h"

#include <QQuickWindow>
#include <QSystemSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <stdexcept>

#include <unistd.h>

// Start-up environment, version text, the single-instance test and the quit
// handler, in this process. Qt derives the SysV keys from files in TMPDIR, so
// the test uses its own folder and never meets a running program.
class TestAppProcess : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_tmp{testsupport::instanceKeyFolderTemplate()};

private slots:
    void initTestCase()
    {
        JxMainFrame::windowPagesFactory() = [] { return new FakeWindowPages; };
        QVERIFY(m_tmp.isValid());
        qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
        QCOMPARE(QDir::tempPath(), QDir(m_tmp.path()).canonicalPath());
    }

    void cleanup() { AppProcess::releaseSingleInstance(); }

    void versionText_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("version");
        QTest::newRow("one-digit day") << "Nov  5 2026"
                                       << "09:03:01"
                                       << "Ver 1.0(2026-11-05 09:03:01)";
        QTest::newRow("two-digit day") << "Nov 12 2026"
                                       << "23:59:59"
                                       << "Ver 1.0(2026-11-12 23:59:59)";
        QTest::newRow("new year") << "Jan  1 2027"
                                  << "00:00:00"
                                  << "Ver 1.0(2027-01-01 00:00:00)";
        QTest::newRow("leap day") << "Feb 29 2028"
                                  << "12:30:45"
                                  << "Ver 1.0(2028-02-29 12:30:45)";
        QTest::newRow("september") << "Sep 30 2026"
                                   << "18:07:09"
                                   << "Ver 1.0(2026-09-30 18:07:09)";
    }

    void versionText()
    {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, version);
        QCOMPARE(AppProcess::buildVersionText(date, time), version);
    }

    void versionTextOfThisBuildParses()
    {
        const QString version = AppProcess::buildVersionText(QStringLiteral(__DATE__), QStringLiteral(__TIME__));
        QVERIFY2(QRegularExpression(QStringLiteral("^Ver 1\\.0\\(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\)$"))
                     .match(version)
                     .hasMatch(),
                 qPrintable(version));
    }

    void webEngineEnvironmentReplacesEarlierValues()
    {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --enable-logging");
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "0");
        AppProcess::applyWebEngineEnvironment();
        QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"),
                 QByteArray("--disable-features=ElasticOverscroll,OverscrollHistoryNavigation"));
        QCOMPARE(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), QByteArray("1"));
        // Without OpenGL the engine takes its software path.
        AppProcess::applyWebEngineEnvironment(true);
        QCOMPARE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"),
                 QByteArray("--disable-features=ElasticOverscroll,OverscrollHistoryNavigation"
                            " --disable-gpu --disable-gpu-compositing"));
    }

    void platformsWithoutOpenGl_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("without");
        QTest::newRow("offscreen") << "offscreen" << true;
        QTest::newRow("offscreen with options") << "offscreen:fontengine=freetype" << true;
        QTest::newRow("minimal") << "minimal" << true;
        QTest::newRow("vnc") << "vnc" << true;
        QTest::newRow("xcb") << "xcb" << false;
        QTest::newRow("wayland") << "wayland" << false;
        QTest::newRow("unset") << "" << false;
    }

    void platformsWithoutOpenGl()
    {
        QFETCH(QString, platform);
        QFETCH(bool, without);
        const QByteArray before = qgetenv("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORM", platform.toLatin1());
        QCOMPARE(AppProcess::platformWithoutOpenGl(), without);
        qputenv("QT_QPA_PLATFORM", before);
    }

    // On this test's offscreen platform OpenGL does not work: Qt Quick is
    // switched to its software scene graph.
    void softwareScenesWithoutOpenGl()
    {
        QVERIFY(!AppProcess::openGlWorks());
        QVERIFY(AppProcess::chooseSceneGraph());
        QCOMPARE(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
    }

    void softwareRenderers_data()
    {
        QTest::addColumn<QByteArray>("renderer");
        QTest::addColumn<bool>("software");
        QTest::newRow("llvmpipe") << QByteArray("llvmpipe (LLVM 15.0.6, 256 bits)") << true;
        QTest::newRow("softpipe") << QByteArray("softpipe") << true;
        QTest::newRow("classic swrast") << QByteArray("Software Rasterizer") << true;
        QTest::newRow("Intel") << QByteArray("Mesa Intel(R) UHD Graphics 620 (KBL GT2)") << false;
        QTest::newRow("AMD") << QByteArray("AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)")
                             << false;
        QTest::newRow("NVIDIA") << QByteArray("NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2") << false;
        QTest::newRow("virgl") << QByteArray("virgl (Intel(R) UHD Graphics 620)") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void softwareRenderers()
    {
        QFETCH(QByteArray, renderer);
        QFETCH(bool, software);
        QCOMPARE(AppProcess::softwareRenderer(renderer), software);
    }

    // On a platform without OpenGL the probe answers at once, without a
    // child (the X case, where a child answers, is the start-up test's).
    void probeOpenGlWithoutOpenGlPlatform()
    {
        const QByteArray before = qgetenv("QT_QPA_PLATFORM");
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QCOMPARE(AppProcess::probeOpenGl(), AppProcess::OpenGl::None);
        qputenv("QT_QPA_PLATFORM", before);
    }

    void keys()
    {
        // One copy per user of the machine.
        const QString user = QStringLiteral(".") + QString::number(::getuid());
        QCOMPARE(AppProcess::semaphoreKey(), QStringLiteral("DorvikSemaphore") + user);
        QVERIFY(!AppProcess::hadSharedMemory());
        QCOMPARE(sharedMemory.key(), QStringLiteral("com.jx.dorvik.singleinstance") + user);
        QCOMPARE(sharedMemory.size(), 56);
    }

    void firstCallCreatesLaterCallsRefuse()
    {
        QVERIFY(!AppProcess::hadSharedMemory());
        QVERIFY(sharedMemory.isAttached());
        // The holder itself asking again must not continue either.
        QVERIFY(AppProcess::hadSharedMemory());
        QVERIFY(sharedMemory.isAttached());
    }

    void segmentOfAnotherHolderRefuses()
    {
        QSharedMemory other(AppProcess::sharedMemoryKey());
        QVERIFY(other.create(56));

        QSystemSemaphore semaphore(AppProcess::semaphoreKey(), 1, QSystemSemaphore::Open);
        QVERIFY(AppProcess::anotherInstanceRuns(semaphore));
        QVERIFY(!sharedMemory.isAttached());
        QVERIFY(other.isAttached());

        // Once the other holder is gone this process may start; the
        // semaphore was released after the refusal.
        other.detach();
        QVERIFY(!AppProcess::anotherInstanceRuns(semaphore));
        QVERIFY(sharedMemory.isAttached());
    }

    // A failure inside the guarded section must not leave the semaphore
    // taken (every later start would hang) nor the segment held.
    void exceptionInsideTheGuardReleasesEverything()
    {
        QSystemSemaphore semaphore(AppProcess::semaphoreKey(), 1, QSystemSemaphore::Open);
        QTest::ignoreMessage(QtDebugMsg, "use mem and sema error");
        bool thrown = false;
        try {
            AppProcess::anotherInstanceRuns(semaphore, [] {
                AppProcess::hadSharedMemory();
                throw std::runtime_error("disk gone");
                return false;
            });
        } catch (const std::runtime_error&) {
            thrown = true;
        }
        QVERIFY(thrown);
        QVERIFY(!sharedMemory.isAttached());

        // The semaphore is free again: another process's guard gets through.
        std::atomic<bool> passed{false};
        QThread* other = QThread::create([&passed] {
            QSystemSemaphore theirs(AppProcess::semaphoreKey(), 1, QSystemSemaphore::Open);
            passed = theirs.acquire() && theirs.release();
        });
        other->start();
        const bool finished = other->wait(5000);
        if (!finished)
            semaphore.release();  // unblock it before failing
        other->wait();
        delete other;
        QVERIFY(finished);
        QVERIFY(passed);
    }

    void stopAllTimersStopsActiveDescendantsOnly()
    {
        QTimer root;
        root.start(100000);
        auto* child = new QTimer(&root);
        child->start(100000);
        auto* holder = new QObject(&root);
        auto* grandChild = new QTimer(holder);
        grandChild->setObjectName(QStringLiteral("anything"));
        grandChild->start(100000);
        auto* idle = new QTimer(holder);
        idle->setInterval(1234);

        AppProcess::stopAllTimers(&root);

        QVERIFY(root.isActive());  // the root is not examined
        QVERIFY(!child->isActive());
        QVERIFY(!grandChild->isActive());
        QVERIFY(!idle->isActive());
        QCOMPARE(idle->interval(), 1234);
        AppProcess::stopAllTimers(nullptr);
    }

    void quitHandlerOfTheWidgetEditor()
    {
        QVERIFY(!AppProcess::hadSharedMemory());
        JxMainFrame* frame = JxMainFrame::install();
        frame->init(nullptr, QStringLiteral("Mervo_en_US"), false);
        QVERIFY(frame->getMainWindow());
        auto* holder = new QObject(qApp);
        auto* timer = new QTimer(holder);
        timer->start(100000);
        QFile::remove(JxMainWindow::windowSizeFilePath());
        frame->getMainWindow()->resize(1010, 707);
        frame->getMainWindow()->show();

        AppProcess::handleAboutToQuit(QStringLiteral("M760"));

        QVERIFY(!timer->isActive());
        // The window's closing work ran: its size is on disk.
        QFile size(JxMainWindow::windowSizeFilePath());
        QVERIFY(size.open(QIODevice::ReadOnly));
        QCOMPARE(size.readAll(), QByteArray::fromHex("000003F2000002C3"));
        QVERIFY(!sharedMemory.isAttached());
        delete holder;
    }

    void quitHandlerOfTheQmlEditorOnlyReleasesItsWindow()
    {
        QVERIFY(!AppProcess::hadSharedMemory());
        auto* timer = new QTimer(qApp);
        timer->start(100000);

        AppProcess::handleAboutToQuit(QStringLiteral("Z5"));

        QVERIFY(timer->isActive());
        QVERIFY(sharedMemory.isAttached());
        delete timer;
    }
};

DORVIK_TEST_MAIN(TestAppProcess)
#include "tst_app_process.moc"
