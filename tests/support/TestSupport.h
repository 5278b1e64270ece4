#pragma once
// Entry and waiting helpers shared by every test executable.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QThreadPool>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace testsupport {

// Installs the listener of TrackRecorder.h on the analytics facade.
void installTrackRecorder();

// Runs a test offscreen (unless the test runner chose a platform) and keeps
// every standard location inside Qt's test folders, never the user's. Each
// test program gets a home folder of its own, so test programs running side
// by side never share settings, data or cache files; child processes it
// starts inherit that home. The folder is removed when the program ends.
inline void prepareTestEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/dorvik-test-home-XXXXXX"));
    if (home.isValid())
        qputenv("HOME", QFile::encodeName(home.path()));
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qunsetenv(name);
    QStandardPaths::setTestModeEnabled(true);
    // What the program reports through the analytics facade (TrackRecorder.h).
    installTrackRecorder();
}

inline void nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("DorvikTests"));
    QCoreApplication::setApplicationName(QStringLiteral("Dorvik"));
}

// How long the waits below give a healthy step by default: generous, since
// test machines run loaded; only a failing test waits that long.
constexpr int kDefaultWaitMs = 30000;

// QtTest's QTRY_VERIFY, QTRY_VERIFY2 and QTRY_COMPARE give up after 5 s, which
// a loaded machine can take for a healthy step: in these tests they wait as
// long as the waits below.
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), testsupport::kDefaultWaitMs)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression) \
    QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), testsupport::kDefaultWaitMs)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), expected, testsupport::kDefaultWaitMs)

// Waits until the spy has seen at least `count` emissions or the time is up.
inline bool waitForSignal(QSignalSpy& spy, int count = 1, int timeoutMs = kDefaultWaitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (spy.count() < count && timer.elapsed() < timeoutMs)
        QTest::qWait(5);
    return spy.count() >= count;
}

// Waits until the predicate holds or the time is up.
template <typename Predicate>
bool waitUntil(Predicate predicate, int timeoutMs = kDefaultWaitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate() && timer.elapsed() < timeoutMs)
        QTest::qWait(5);
    return predicate();
}

// Lets every timer of this thread that was started before the call with a
// delay of at most `longestMs` fire, however loaded the machine is: a precise
// sentinel timer falling due after all of them is started and waited for (Qt
// fires due timers in the order they fall due; the margin covers coarse
// timers firing up to 5 % late). Checks that something did NOT happen after
// such delays use this instead of sleeping for a guessed time.
inline bool letTimersFire(int longestMs, int timeoutMs = 30000)
{
    QObject context;
    bool fired = false;
    QTimer::singleShot(longestMs + longestMs / 10 + 2, Qt::PreciseTimer, &context, [&fired] { fired = true; });
    return waitUntil([&fired] { return fired; }, timeoutMs);
}

// Reads a value just before a delay of `delayMs` runs out that the code
// under test starts after this object is made: a precise timer of a
// millisecond less starts here, and Qt fires due timers in the order they
// fall due, so it fires first however loaded the machine is (the delay
// being precise too, as QTimer::singleShot makes those under 2 s). Checks
// that something does NOT happen before its delay read seen() once it has:
// what `read` gave then, -1 before.
class EarlierTimer {
public:
    EarlierTimer(int delayMs, std::function<int()> read)
    {
        QTimer::singleShot(std::max(0, delayMs - 1), Qt::PreciseTimer, &m_context,
                           [this, read = std::move(read)] { m_seen = read(); });
    }
    EarlierTimer(const EarlierTimer&) = delete;
    EarlierTimer& operator=(const EarlierTimer&) = delete;
    int seen() const { return m_seen; }

private:
    QObject m_context;
    int m_seen = -1;
};

// Delivers this thread's posted events of `type` (all types with
// QEvent::None), and those their handling posts, round after round until a
// round finds none: what was queued here before the call, and what that
// queued in turn, has then been handled, however loaded the machine is.
// Timers do not fire meanwhile (their work is not posted), nor are deferred
// deletes done. False when events still came after `rounds` rounds.
inline bool settlePosted(QEvent::Type type = QEvent::None, int rounds = 1000)
{
    struct Counter : QObject {
        QEvent::Type type = QEvent::None;
        int seen = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (type == QEvent::None || event->type() == type)
                ++seen;
            return false;
        }
    } counter;
    counter.type = type;
    QCoreApplication::instance()->installEventFilter(&counter);
    for (int round = 0; round < rounds; ++round) {
        counter.seen = 0;
        QCoreApplication::sendPostedEvents(nullptr, type);
        if (counter.seen == 0)
            return true;
    }
    return false;
}

// Waits until `idle` holds once this thread's posted events have been
// handled (settlePosted): what was queued before the call, and what work
// the wait sees end queues in turn, cannot make it false any more, however
// loaded the machine is. Timers do not count as queued. False when it does
// not hold at the time-out.
template <typename Predicate>
bool waitUntilSettled(Predicate idle, int timeoutMs = kDefaultWaitMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (!settlePosted())
            return false;
        if (idle())
            return true;
        if (!waitUntil(idle, int(std::max<qint64>(0, timeoutMs - clock.elapsed()))))
            return false;
    }
}

// The layouts of shown widgets have done all that the changes before the
// call asked of them (their requests are posted).
inline bool settleLayouts()
{
    return settlePosted(QEvent::LayoutRequest);
}

// For a test that holds a worker busy while the GUI thread lets go of what
// the worker works for: should the GUI thread wait for the worker instead,
// `release` (which lets the worker go on) runs on a thread of this guard
// after timeoutMs, so that the test fails (rescued()) instead of hanging.
// Call back() once the GUI thread has come back.
class StuckGuiRescue {
public:
    explicit StuckGuiRescue(std::function<void()> release, int timeoutMs = kDefaultWaitMs)
        : m_thread([this, release = std::move(release), timeoutMs] {
              if (!m_back.tryAcquire(1, timeoutMs)) {
                  m_rescued = true;
                  release();
              }
          })
    {}
    ~StuckGuiRescue() { back(); }
    StuckGuiRescue(const StuckGuiRescue&) = delete;
    StuckGuiRescue& operator=(const StuckGuiRescue&) = delete;

    // The GUI thread came back; true when it did so without the rescue.
    bool back()
    {
        if (m_thread.joinable()) {
            m_back.release();
            m_thread.join();
        }
        return !m_rescued;
    }
    bool rescued() const { return m_rescued; }

private:
    QSemaphore m_back;
    std::atomic<bool> m_rescued{false};
    std::thread m_thread;
};

// Holds a worker thread busy: a step that waits for release() is queued to
// the thread, for the tests of owners that go away (or wait) while their
// worker is still at work. held() tells when the step has begun (after
// whatever the thread had queued before it). The step's object deletes
// itself once the step is over. release() may come from any thread, also
// before the step is queued; the destructor releases the step.
class ThreadHold {
public:
    ThreadHold() = default;
    explicit ThreadHold(QThread* thread) { post(thread); }
    ~ThreadHold() { release(); }
    ThreadHold(const ThreadHold&) = delete;
    ThreadHold& operator=(const ThreadHold&) = delete;

    // Queues the step to the thread (once).
    void post(QThread* thread)
    {
        if (!thread || m_posted.exchange(true))
            return;
        auto* step = new QObject;
        step->moveToThread(thread);
        QMetaObject::invokeMethod(
            step,
            [state = m_state, step] {
                state->begun.release();
                state->goOn.acquire();
                step->deleteLater();
            },
            Qt::QueuedConnection);
    }
    bool held(int timeoutMs = kDefaultWaitMs) { return m_state->begun.tryAcquire(1, timeoutMs); }
    void release()
    {
        if (!m_released.exchange(true))
            m_state->goOn.release();
    }

private:
    struct State {
        QSemaphore begun;
        QSemaphore goOn;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
    std::atomic<bool> m_posted{false};
    std::atomic<bool> m_released{false};
};

// Writes `bytes` as the whole of the file at `path`.
inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Readable and writable by the owner, nothing for group or others.
inline bool ownerOnly(const QString& path)
{
    const QFileDevice::Permissions p = QFile::permissions(path);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                            | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return (p & QFileDevice::ReadOwner) && (p & QFileDevice::WriteOwner) && !(p & others);
}

// Sets up what a test with web engine views needs before its application
// object exists: shared OpenGL contexts, a browser without GPU or sandbox,
// and the end of the browser's helper processes with the test program (see
// WebEngineTestSupport.cpp).
void prepareWebEngineTest();

// A file of the source tree, given relative to its top folder. CTest hands
// every test the top folder in DORVIK_SOURCE_DIR, so no absolute path is
// compiled into a test.
inline QString sourcePath(const QString& relative)
{
    const QString root = qEnvironmentVariable("DORVIK_SOURCE_DIR");
    if (root.isEmpty())
        qWarning("DORVIK_SOURCE_DIR is not set: run the test through ctest or set it to the source folder");
    return QDir(root).filePath(relative);
}

// The program's source folders: every top-level folder of the source tree but
// the tests, the tools around the build and the build folders themselves.
inline QStringList programSourceFolders()
{
    static const QStringList skipped = {QStringLiteral("tests"), QStringLiteral("bench"), QStringLiteral("fuzz"),
                                        QStringLiteral("cmake"), QStringLiteral("scripts")};
    QStringList folders;
    const QDir root(sourcePath(QString()));
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!skipped.contains(name) && !name.startsWith(QLatin1String("build")))
            folders << root.filePath(name);
    }
    return folders;
}

// The family of a font file of the source tree (see sourcePath), added to
// the application's fonts on first use; empty when the file does not load.
inline QString fontFamily(const QString& relative)
{
    static QHash<QString, QString> families;
    auto known = families.constFind(relative);
    if (known != families.constEnd())
        return *known;
    const int id = QFontDatabase::addApplicationFont(sourcePath(relative));
    const QStringList names = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return *families.insert(relative, names.value(0));
}

// Test executables built by dorvik_test() hold the test classes of one
// folder, one class per source file: each class registers its entry under its
// CTest name and the executable's main runs the class its first argument
// names (see TestMain.cpp).
using TestEntry = int (*)(int argc, char** argv);
bool registerTest(const char* name, TestEntry entry);
// The name the shared executable runs this class by (set by its main), to be
// given again to a child process of the same class; empty in an executable
// of its own.
QString runningTestName();
void setRunningTestName(const QString& name);

// Waits, at most `boundMs` each, for the tasks of Qt's global pool and of
// the program's background pool (thumbnails).
void waitForPoolsAtEnd(int boundMs);

}  // namespace testsupport

#define DORVIK_TEST_ENTRY_BODY(AppClass, TestObject, prepare) \
    {                                                         \
        prepare;                                              \
        testsupport::prepareTestEnvironment();                \
        AppClass app(argc, argv);                             \
        testsupport::nameApplication();                       \
        TestObject tc;                                        \
        QTEST_SET_MAIN_SOURCE_PATH                            \
        const int status = QTest::qExec(&tc, argc, argv);     \
        /* Pool tasks a test left running end before the */   \
        /* application's fonts and painting are torn down. */ \
        testsupport::waitForPoolsAtEnd(60000);                \
        return status;                                        \
    }

#ifdef DORVIK_TEST_NAME
// Compiled into a shared test executable: the class registers itself. The
// classes of a folder are compiled together, so the registration's name is
// made unique in its unit.
#define DORVIK_TEST_JOIN_(a, b) a##b
#define DORVIK_TEST_JOIN(a, b) DORVIK_TEST_JOIN_(a, b)
#define DORVIK_TEST_DEFINE_ENTRY(AppClass, TestObject, prepare)                              \
    [[maybe_unused]] static const bool DORVIK_TEST_JOIN(dorvikTestRegistered, __COUNTER__) = \
        testsupport::registerTest(                                                           \
            DORVIK_TEST_NAME, [](int argc, char** argv) -> int DORVIK_TEST_ENTRY_BODY(AppClass, TestObject, prepare));
#else
// Compiled into an executable of its own: the class's entry is main.
#define DORVIK_TEST_DEFINE_ENTRY(AppClass, TestObject, prepare) \
    int main(int argc, char** argv) DORVIK_TEST_ENTRY_BODY(AppClass, TestObject, prepare)
#endif

#define DORVIK_TEST_MAIN_WITH(AppClass, TestObject) DORVIK_TEST_DEFINE_ENTRY(AppClass, TestObject, (void)0)

// Widgets available (QApplication).
#define DORVIK_TEST_MAIN(TestObject) DORVIK_TEST_MAIN_WITH(QApplication, TestObject)
// Fonts, images and painting without widgets (QGuiApplication).
#define DORVIK_TEST_GUI_MAIN(TestObject) DORVIK_TEST_MAIN_WITH(QGuiApplication, TestObject)
// Pure logic and networking (QCoreApplication).
#define DORVIK_TEST_CORE_MAIN(TestObject) DORVIK_TEST_MAIN_WITH(QCoreApplication, TestObject)
// Widgets with web engine views (QApplication, see prepareWebEngineTest).
#define DORVIK_TEST_WEB_MAIN(TestObject) \
    DORVIK_TEST_DEFINE_ENTRY(QApplication, TestObject, testsupport::prepareWebEngineTest())
