#include "TestSupport.h"

#include "AppLauncher.h"
#include "AppProcess.h"
#include "FakeWindowPages.h"
#include "FileUtil.h"
#include "JxMainFrame.h"
#include "JxPath.h"
#include "jxmainwindow.h"

#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Another holder of the lock file: an open file of its own with the lock
// on it, as another process holds it.
class OtherHolder {
public:
    explicit OtherHolder(const QString& path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600))
    {}
    ~OtherHolder() { let(); }
    bool lock() { return m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0; }
    void let()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

}  // namespace

// Start-up environment, version text, the single-instance guard and the quit
// handler, in this process (whose data folder is the test's own).
class TestAppProcess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        JxMainFrame::windowPagesFactory() = [] { return new FakeWindowPages; };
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

    void lockLiesInTheDataFolder()
    {
        QCOMPARE(AppProcess::instanceLockPath(), QDir(Jxen::JxPath::getAppDataPath()).filePath("instance.lock"));
        QVERIFY(!AppProcess::anotherInstanceRuns());
        QFileInfo lock(AppProcess::instanceLockPath());
        QVERIFY(lock.isFile());
        QCOMPARE(lock.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
    }

    void firstCallTakesTheGuardLaterCallsRefuse()
    {
        QVERIFY(!AppProcess::anotherInstanceRuns());
        QVERIFY(AppProcess::holdsSingleInstance());
        // The holder itself asking again must not continue either.
        QVERIFY(AppProcess::anotherInstanceRuns());
        QVERIFY(AppProcess::holdsSingleInstance());
        // Let go, the lock is free for another copy.
        AppProcess::releaseSingleInstance();
        QVERIFY(!AppProcess::holdsSingleInstance());
        OtherHolder next(AppProcess::instanceLockPath());
        QVERIFY(next.lock());
    }

    // The lock of a copy that runs refuses; its file left behind by a copy
    // that ended (killed or not) does not.
    void onlyAHeldLockRefuses()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("instance.lock"));
        OtherHolder other(path);
        QVERIFY(other.lock());
        QVERIFY(AppProcess::anotherInstanceRuns(path));
        QVERIFY(!AppProcess::holdsSingleInstance());

        other.let();
        QVERIFY(QFile::exists(path));
        QVERIFY(!AppProcess::anotherInstanceRuns(path));
        QVERIFY(AppProcess::holdsSingleInstance());
    }

    // A lock that cannot be made (a folder gone) does not keep the program
    // from starting: it says so and runs unguarded.
    void lockThatCannotBeMadeLetsTheProgramStart()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the single-instance lock cannot be opened"));
        QVERIFY(!AppProcess::anotherInstanceRuns(QStringLiteral("/no/such/folder/instance.lock")));
        QVERIFY(!AppProcess::holdsSingleInstance());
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
        QVERIFY(!AppProcess::anotherInstanceRuns());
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
        // The guard stays until the end has ended the workers.
        QVERIFY(AppProcess::holdsSingleInstance());
        delete holder;
    }

    void quitHandlerOfTheQmlEditorOnlyReleasesItsWindow()
    {
        QVERIFY(!AppProcess::anotherInstanceRuns());
        auto* timer = new QTimer(qApp);
        timer->start(100000);

        AppProcess::handleAboutToQuit(QStringLiteral("Z5"));

        QVERIFY(timer->isActive());
        QVERIFY(AppProcess::holdsSingleInstance());
        delete timer;
    }
};

DORVIK_TEST_MAIN(TestAppProcess)
#include "tst_app_process.moc"
