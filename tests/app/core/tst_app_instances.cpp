#include "TestSupport.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <memory>

namespace {

// How long a copy may take to start or to end: generous, since a loaded
// machine may take long over the start-up still running when the signal
// comes.
constexpr int kProcessWaitMs = 120000;

// One data folder (home and XDG folders; the data folder holds the
// single-instance lock) shared by the copies a test starts.
class Sandbox {
public:
    bool isValid() const { return m_dir.isValid(); }
    QString path(const QString& relative) const { return m_dir.filePath(relative); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* folder : {"home", "data", "config", "cache", "runtime", "tmp"})
            QDir().mkpath(path(QLatin1String(folder)));
        QFile::setPermissions(path(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        env.insert(QStringLiteral("TMPDIR"), path(QStringLiteral("tmp")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
        return env;
    }

    // The machine the next copy starts with, stored as the program stores it.
    bool setLastMachine(const QString& modelCode) const
    {
        const QString folder = path(QStringLiteral("data/Dorvik/recently used/machine"));
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/last_machine_seralize.dat"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        QDataStream out(&file);
        out << modelCode;
        return true;
    }

    QString log() const
    {
        QFile file(path(QStringLiteral("data/Dorvik/logs/dorvik.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The crash marker of the copy that runs: "<pid> <start time>".
    QByteArray crashMarker() const
    {
        QFile file(path(QStringLiteral("data/Dorvik/crash/running.marker")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Copies that got past the single-instance guard have started their log.
    // When they have not, what the last copy said is printed.
    bool waitForStarts(int count, QProcess& last, int timeoutMs = kProcessWaitMs) const
    {
        if (testsupport::waitUntil([&] { return log().count(QLatin1String("Application start")) >= count; }, timeoutMs))
            return true;
        qWarning().noquote() << "the copy did not start: state" << last.state() << "exit code" << last.exitCode()
                             << "\nits error output:\n"
                             << QString::fromLocal8Bit(last.readAllStandardError()) << "\nthe log:\n"
                             << log();
        return false;
    }

    // The copies whose main window has shown (each says so once the events
    // of the showing have run) number at least `count`, and `running` still
    // runs: it came up undisturbed, however long a loaded machine took.
    bool waitUntilUp(int count, QProcess& running, int timeoutMs = kProcessWaitMs) const
    {
        const bool up = testsupport::waitUntil(
            [&] {
                return log().count(QLatin1String("Main window is up")) >= count || running.state() != QProcess::Running;
            },
            timeoutMs);
        if (up && running.state() == QProcess::Running)
            return true;
        qWarning().noquote() << "the copy did not come up: state" << running.state() << "exit code"
                             << running.exitCode() << "\nthe log:\n"
                             << log();
        return false;
    }

    std::unique_ptr<QProcess> start(const QStringList& extraEnvironment = {}) const
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = environment();
        for (const QString& entry : extraEnvironment)
            env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        process->setProcessEnvironment(env);
        process->start(qEnvironmentVariable("DORVIK_EXECUTABLE"), QStringList());
        process->waitForStarted(10000);
        return process;
    }

private:
    QTemporaryDir m_dir;
};

// What in the sandbox's data, cache and configuration folders others may
// read, write or enter (symbolic links aside), relative to the sandbox.
QStringList openToOthers(const Sandbox& box)
{
    QStringList open;
    for (const char* top : {"data", "cache", "config"}) {
        QDirIterator it(box.path(QLatin1String(top)),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (it.fileInfo().isSymLink())
                continue;
            if (QFile::permissions(path)
                & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                   | QFileDevice::WriteOther | QFileDevice::ExeOther))
                open << QDir(box.path(QString())).relativeFilePath(path);
        }
    }
    open.sort();
    return open;
}

// The umask of a running process as its status file gives it ("0022").
QByteArray umaskOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return QByteArray();
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("Umask:"))
            return line.mid(6).trimmed();
    return QByteArray();
}

// The umask of the test (and of the copies it starts) while the value lives.
struct FileMask {
    explicit FileMask(mode_t mask) : previous(::umask(mask)) {}
    ~FileMask() { ::umask(previous); }
    const mode_t previous;
};

bool quitWith(QProcess& process, int signalNumber)
{
    ::kill(static_cast<pid_t>(process.processId()), signalNumber);
    return process.waitForFinished(kProcessWaitMs);
}

// Two copies started at the same moment: one of them is refused (the
// refusal line, exit status -1, no start of its own) and the other comes up
// and ends normally; `starts` copies had started in the box before.
void oneOfTwoRuns(const Sandbox& box, int starts)
{
    auto first = box.start();
    auto second = box.start();
    QVERIFY(testsupport::waitUntil(
        [&] { return first->state() == QProcess::NotRunning || second->state() == QProcess::NotRunning; },
        kProcessWaitMs));
    QProcess& refused = first->state() == QProcess::NotRunning ? *first : *second;
    QProcess& running = &refused == first.get() ? *second : *first;
    QCOMPARE(refused.exitStatus(), QProcess::NormalExit);
    QCOMPARE(refused.exitCode(), 255);
    QVERIFY(refused.readAllStandardError().contains("Dorvik is running, can not start up again"));
    QVERIFY(box.waitForStarts(starts + 1, running));
    QVERIFY(box.waitUntilUp(1, running));
    QCOMPARE(box.log().count(QLatin1String("Application start")), starts + 1);
    QVERIFY(quitWith(running, SIGTERM));
    QCOMPARE(running.exitCode(), 0);
}

}  // namespace

// The built program as child processes: single instance, the end of a run
// and a failed editor start.
class TestAppInstances : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(QFile::exists(qEnvironmentVariable("DORVIK_EXECUTABLE"))); }

    void secondCopyIsRefused()
    {
        Sandbox box;
        QVERIFY(box.isValid());
        auto first = box.start();
        QVERIFY(box.waitForStarts(1, *first));
        const QByteArray marker = box.crashMarker();
        QVERIFY2(marker.startsWith(QByteArray::number(first->processId()) + ' '), marker.constData());

        auto second = box.start();
        QVERIFY(second->waitForFinished(kProcessWaitMs));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 255);  // -1
        const QByteArray refusal = second->readAllStandardError();
        QVERIFY(refusal.contains("Dorvik is running, can not start up again"));
        // The refused copy neither takes the running copy's marker for a
        // crash nor replaces it.
        QVERIFY2(!refusal.contains("did not end normally"), refusal.constData());
        QCOMPARE(box.crashMarker(), marker);
        // The log of the copy that runs tells of it as well, once, and the
        // running copy's own lines go on after it.
        QCOMPARE(box.log().count(QLatin1String("Dorvik is running, can not start up again")), 1);
        QCOMPARE(
            QFileInfo(box.path(QStringLiteral("data/Dorvik/logs/dorvik.log"))).permissions()
                & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
            QFileDevice::Permissions());

        // The first copy runs on undisturbed and ends normally.
        QVERIFY(box.waitUntilUp(1, *first));
        QCOMPARE(box.log().count(QLatin1String("Application start")), 1);
        QVERIFY(quitWith(*first, SIGTERM));
        QCOMPARE(first->exitStatus(), QProcess::NormalExit);
        QCOMPARE(first->exitCode(), 0);
        QVERIFY(box.log().contains(QLatin1String("------------------ Application end ------------------")));
        QVERIFY(box.crashMarker().isEmpty());

        // With the first copy gone, a new one starts and sees no crash.
        auto third = box.start();
        QVERIFY(box.waitForStarts(2, *third));
        QVERIFY(box.waitUntilUp(2, *third));
        QVERIFY(quitWith(*third, SIGINT));
        QCOMPARE(third->exitCode(), 0);
        QVERIFY(!third->readAllStandardError().contains("did not end normally"));
    }

    // What a run makes on disk is its user's alone (files 0600, folders
    // 0700), what Qt and the web engine keep of their own included, and so
    // becomes what an earlier run left open to others there; this under a
    // umask that leaves new files readable by others, which the program
    // keeps as its own (what the user saves elsewhere follows it).
    void filesAreTheUsersAlone()
    {
        const FileMask mask(022);
        Sandbox box;
        QVERIFY(box.isValid());
        box.environment();
        const QStringList leftOpen{QStringLiteral("data/Dorvik/QtWebEngine/Default/Visited Links"),
                                   QStringLiteral("cache/Dorvik/qmlcache/left.qmlc"),
                                   QStringLiteral("config/QtProject.conf")};
        const QFileDevice::Permissions folder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::ExeOther;
        for (const QString& relative : leftOpen) {
            const QFileInfo info(box.path(relative));
            QVERIFY(QDir().mkpath(info.path()));
            for (QDir dir = info.dir(); dir.path().startsWith(box.path(QStringLiteral("data/Dorvik")))
                                        || dir.path().startsWith(box.path(QStringLiteral("cache/Dorvik")));
                 dir.cdUp())
                QVERIFY(QFile::setPermissions(dir.path(), folder));
            QFile file(info.filePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("earlier run");
            file.close();
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                        | QFileDevice::ReadOther));
        }
        QVERIFY(!openToOthers(box).isEmpty());

        auto first = box.start();
        QVERIFY(box.waitUntilUp(1, *first));
        QCOMPARE(umaskOf(first->processId()), QByteArray("0022"));
        QVERIFY2(testsupport::waitUntil([&box] { return openToOthers(box).isEmpty(); }, kProcessWaitMs),
                 qPrintable(openToOthers(box).join('\n')));
        for (const QString& relative : leftOpen)
            QVERIFY2(QFile::exists(box.path(relative)), qPrintable(relative));
        QVERIFY(quitWith(*first, SIGTERM));
        QCOMPARE(first->exitCode(), 0);
        // Up to its end (the web engine's profile written on the way out).
        QCOMPARE(openToOthers(box), QStringList());
    }

    // Two starts at the same moment run one copy; so do two starts right
    // after a copy was killed (its lock file stays behind).
    void twoStartsAtOnceRunOneCopy()
    {
        Sandbox box;
        QVERIFY(box.isValid());
        oneOfTwoRuns(box, 0);
        if (QTest::currentTestFailed())
            return;

        auto killed = box.start();
        QVERIFY(box.waitForStarts(2, *killed));
        QVERIFY(quitWith(*killed, SIGKILL));
        QVERIFY(QFile::exists(box.path(QStringLiteral("data/Dorvik/instance.lock"))));
        oneOfTwoRuns(box, 2);
    }

    // A start with another temporary folder (another shell, another
    // launcher) meets the same data folder, so it is refused too.
    void aStartWithAnotherTemporaryFolderIsRefused()
    {
        Sandbox box;
        QVERIFY(box.isValid());
        auto first = box.start();
        QVERIFY(box.waitForStarts(1, *first));
        QTemporaryDir other;
        QVERIFY(other.isValid());
        auto second = box.start({QStringLiteral("TMPDIR=") + other.path()});
        QVERIFY(second->waitForFinished(kProcessWaitMs));
        QCOMPARE(second->exitCode(), 255);
        const QByteArray refusal = second->readAllStandardError();
        QVERIFY(refusal.contains("Dorvik is running, can not start up again"));
        QVERIFY2(!refusal.contains("did not end normally"), refusal.constData());
        QVERIFY(box.waitUntilUp(1, *first));
        QVERIFY(quitWith(*first, SIGTERM));
        QCOMPARE(first->exitCode(), 0);
    }

    // A stop request while the program is still starting (its event loop not
    // yet running) still ends it in order.
    void terminationDuringStartUpEndsInOrder()
    {
        Sandbox box;
        auto run = box.start();
        QVERIFY(box.waitForStarts(1, *run));
        QVERIFY(quitWith(*run, SIGTERM));
        QCOMPARE(run->exitStatus(), QProcess::NormalExit);
        QCOMPARE(run->exitCode(), 0);
        QVERIFY(box.log().contains(QLatin1String("------------------ Application end ------------------")));
    }

    void copyAfterACrashStarts()
    {
        Sandbox box;
        auto crashed = box.start();
        QVERIFY(box.waitForStarts(1, *crashed));
        QVERIFY(quitWith(*crashed, SIGKILL));  // leaves its lock file behind
        QCOMPARE(crashed->exitStatus(), QProcess::CrashExit);

        // (The killed copy may or may not have come up before it was killed.)
        const int ups = box.log().count(QLatin1String("Main window is up"));
        auto next = box.start();
        QVERIFY(box.waitForStarts(2, *next));
        QVERIFY(box.waitUntilUp(ups + 1, *next));
        QVERIFY(quitWith(*next, SIGTERM));
        QCOMPARE(next->exitCode(), 0);
        // The killed copy's marker was left behind and is reported.
        QVERIFY(next->readAllStandardError().contains("the previous run did not end normally"));
    }

    void failedQmlEditorStartEndsWithMinusOne()
    {
        Sandbox box;
        QVERIFY(box.setLastMachine(QStringLiteral("Z5")));
        auto run = box.start({QStringLiteral("DORVIK_Z5_MAIN_QML=qrc:/no/such/Main.qml")});
        QVERIFY(run->waitForFinished(kProcessWaitMs));
        QCOMPARE(run->exitStatus(), QProcess::NormalExit);
        QCOMPARE(run->exitCode(), 255);
        QVERIFY(run->readAllStandardError().contains("Z5EditorEngine start failed"));
        // The event loop never ran.
        QVERIFY(!box.log().contains(QLatin1String("Application end")));

        // The guard went with the process.
        QVERIFY(box.setLastMachine(QStringLiteral("M760")));
        auto next = box.start();
        QVERIFY(box.waitForStarts(2, *next));
        QVERIFY(quitWith(*next, SIGTERM));
        QCOMPARE(next->exitCode(), 0);
    }

    void qmlEditorRunEndsAtOnceAndReleasesTheGuard()
    {
        Sandbox box;
        QVERIFY(box.setLastMachine(QStringLiteral("Z5")));
        auto run = box.start();
        QVERIFY(box.waitForStarts(1, *run));
        QVERIFY(box.waitUntilUp(1, *run));  // past the start page's reveal
        QVERIFY(quitWith(*run, SIGTERM));
        QCOMPARE(run->exitStatus(), QProcess::NormalExit);
        QCOMPARE(run->exitCode(), 0);
        QVERIFY(box.log().contains(QLatin1String("------------------ Application end ------------------")));

        auto next = box.start();
        QVERIFY(box.waitForStarts(2, *next));
        QVERIFY(box.waitUntilUp(2, *next));
        QVERIFY(quitWith(*next, SIGTERM));
        QCOMPARE(next->exitCode(), 0);
    }
};

DORVIK_TEST_CORE_MAIN(TestAppInstances)
#include "tst_app_instances.moc"
