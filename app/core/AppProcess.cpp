#include "AppProcess.h"

#include "AppLauncher.h"
#include "BackgroundPool.h"
#include "JxLogManager.h"
#include "JxCanvasMgr.h"
#include "JxMainFrame.h"
#include "JxPath.h"
#include "JxTrack.h"
#include "WorkerThreadEnd.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"
#include "DorvikLog.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QDebug>
#include <QGuiApplication>
#include <QLocale>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QtWebEngine/qtwebengineglobal.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace AppProcess {

namespace {

// The open lock file while this process holds the guard, else -1 (read on
// any thread: whether the guard is still held while the end waits).
std::atomic<int>& instanceLock()
{
    static std::atomic<int> fd{-1};
    return fd;
}

}  // namespace

QString instanceLockPath()
{
    return QDir(Jxen::JxPath::getAppDataPath()).filePath(QStringLiteral("instance.lock"));
}

void applyWebEngineEnvironment(bool withoutGpu)
{
    QByteArray flags(kChromiumFlags);
    if (withoutGpu)
        flags += " --disable-gpu --disable-gpu-compositing";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

bool platformWithoutOpenGl()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(':'), 0, 0).trimmed();
    static const QStringList withoutOpenGl = {QStringLiteral("offscreen"), QStringLiteral("minimal"),
                                              QStringLiteral("vnc"), QStringLiteral("linuxfb")};
    return withoutOpenGl.contains(platform);
}

bool openGlWorks()
{
    if (platformWithoutOpenGl())
        return false;
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    context.doneCurrent();
    return true;
}

bool softwareRenderer(const QByteArray& renderer)
{
    const QByteArray name = renderer.toLower();
    for (const char* software : {"llvmpipe", "softpipe", "software rasterizer", "swrast", "swr "})
        if (name.contains(software))
            return true;
    return false;
}

namespace {

// In the child: the display's OpenGL as one letter ('n', 's', 'h').
char probeHere()
{
    // The child ends by _exit: the application object stays (its arguments
    // must outlive it).
    static int argc = 1;
    static char name[] = "Dorvik";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    QOpenGLContext context;
    if (!context.create())
        return 'n';
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return 'n';
    const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const char answer = softwareRenderer(QByteArray(renderer ? renderer : "")) ? 's' : 'h';
    context.doneCurrent();
    return answer;
}

}  // namespace

OpenGl probeOpenGl(int timeoutMs)
{
    if (platformWithoutOpenGl())
        return OpenGl::None;
    int fds[2];
    // Where no child can run, the check is made here once the application
    // object exists (chooseSceneGraph).
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return OpenGl::Unchecked;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return OpenGl::Unchecked;
    }
    if (child == 0) {
        ::close(fds[0]);
        const char answer = probeHere();
        ssize_t written;
        do
            written = ::write(fds[1], &answer, 1);
        while (written < 0 && errno == EINTR);
        ::_exit(0);
    }
    ::close(fds[1]);
    char answer = 'n';
    pollfd pending{fds[0], POLLIN, 0};
    int ready;
    do
        ready = ::poll(&pending, 1, timeoutMs);
    while (ready < 0 && errno == EINTR);
    bool answered = false;
    if (ready > 0) {
        ssize_t got;
        do
            got = ::read(fds[0], &answer, 1);
        while (got < 0 && errno == EINTR);
        answered = got == 1;
    }
    ::close(fds[0]);
    if (!answered) {
        // No answer in time, or the child died in the driver.
        ::kill(child, SIGKILL);
        answer = 'n';
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return answer == 'h' ? OpenGl::Hardware : answer == 's' ? OpenGl::Software : OpenGl::None;
}

void renderWithoutOpenGl()
{
    qputenv("QT_XCB_GL_INTEGRATION", "none");
}

bool chooseSceneGraph(OpenGl probed)
{
    // A hardware context the probe made current needs no second one here.
    if (probed == OpenGl::Hardware || (probed == OpenGl::Unchecked && openGlWorks()))
        return false;
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    return true;
}

void initialiseWebEngine()
{
    QtWebEngine::initialize();
}

QString buildVersionText(const QString& compilerDate, const QString& compilerTime)
{
    QString date = compilerDate;
    date.replace(QStringLiteral("  "), QStringLiteral(" 0"));
    const QDateTime built =
        QLocale(QLocale::English, QLocale::UnitedStates)
            .toDateTime(date + QLatin1Char(' ') + compilerTime, QStringLiteral("MMM d yyyy hh:mm:ss"));
    return QStringLiteral("Ver 1.0(%1)").arg(QLocale::c().toString(built, QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

bool anotherInstanceRuns(const QString& lockPath)
{
    if (holdsSingleInstance())
        return true;
    const QByteArray path = QFile::encodeName(lockPath);
    int fd;
    do
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        qCWarning(lcDorvik) << "the single-instance lock cannot be opened:" << std::strerror(errno)
                            << "- this copy starts unguarded";
        return false;
    }
    int locked;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return true;
        qCWarning(lcDorvik) << "the single-instance lock cannot be taken:" << std::strerror(error)
                            << "- this copy starts unguarded";
        return false;
    }
    instanceLock() = fd;
    return false;
}

bool holdsSingleInstance()
{
    return instanceLock() >= 0;
}

void releaseSingleInstance()
{
    // Closing the file lets its lock go.
    const int fd = instanceLock().exchange(-1);
    if (fd >= 0)
        ::close(fd);
}

void stopAllTimers(QObject* root)
{
    if (!root)
        return;
    const QList<QTimer*> timers = root->findChildren<QTimer*>();
    for (QTimer* timer : timers) {
        if (timer->isActive())
            timer->stop();
    }
}

void handleAboutToQuit(const QString& machine)
{
    if (machine == QLatin1String("Z5")) {
        AppLauncher::prepareQuit();
        return;
    }
    stopAllTimers(QCoreApplication::instance());
    JxMainFrame* frame = JxMainFrame::install();
    // A project save still writing is finished first, within the end's
    // bound: the window's close then hands the auto-save the canvas as
    // saved.
    if (frame->m_canvasMgr)
        frame->m_canvasMgr->finishSavesAtEnd(Jxen::programEndDeadline());
    if (JxMainWindow* window = frame->getMainWindow()) {
        window->closeWindow();
        window->releaseWebViews();
    }
    // The single-instance guard stays until the end has finished the
    // workers' files (finishTheEnd lets it go last).
}

bool endWorkers(const QDeadlineTimer& deadline)
{
    // From here on no owner starts new work. Everything that can be asked
    // to stop is asked before the first wait, so that all of it ends side by
    // side within the one deadline.
    Jxen::setProgramEnded();
    Jxen::releaseWorkerThreadsAtProgramEnd();
    bool ended = Jxen::JxTrack::cleanup(ulong(Jxen::remainingMs(deadline)));
    const struct {
        QThreadPool* pool;
        const char* name;
    } pools[] = {{QThreadPool::globalInstance(), "the global thread pool"},
                 {Jxen::backgroundPool(), "the background thread pool"}};
    for (const auto& p : pools) {
        const int givenMs = Jxen::remainingMs(deadline);
        if (p.pool->waitForDone(givenMs))
            continue;
        ended = false;
        qCWarning(lcDorvik).nospace() << "the work of " << p.name
                                      << " did not end within the bound of the program's end (" << givenMs
                                      << " ms of it left at its wait); it is left running";
    }
    return Jxen::waitForReleasedWorkerThreads(deadline) && ended;
}

void endProcessNow(int status)
{
    JxLogManager::Instance().shutdown();
    std::fflush(nullptr);
    ::_exit(status);
}

QStringList placesQtWrites()
{
    return {QDir(Jxen::JxPath::getAppDataPath()).filePath(QStringLiteral("QtWebEngine")),
            Jxen::JxPath::getAppCachePath(),
            QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                .filePath(QStringLiteral("QtProject.conf"))};
}

namespace {

// What follows the main loop (or a start that failed): the workers get what
// is left of the end's one bound, then the process ends at once or goes on
// to destroy the application.
int finishTheEnd(int status, const EndSteps& steps)
{
    AppLauncher::shutdown();
    const bool workersEnded = endWorkers(Jxen::programEndDeadline());
    if (!workersEnded || AppLauncher::needsHardProcessExit()) {
        if (steps.beforeHardEnd)
            steps.beforeHardEnd();
        releaseSingleInstance();
        endProcessNow(status);
    }
    jxSubWinManager::destroyInstance();
    releaseSingleInstance();
    return status;
}

}  // namespace

int runToTheEnd(QApplication& app, const EndSteps& steps)
{
    QObject::connect(
        &app, &QCoreApplication::aboutToQuit, &app,
        [atQuit = steps.atQuit] {
            Jxen::programEndDeadline();
            if (atQuit)
                atQuit();
        },
        Qt::DirectConnection);
    const int status = app.exec();
    qCInfo(lcDorvik) << "------------------ Application end ------------------";
    return finishTheEnd(status, steps);
}

int endAfterFailedStart(const EndSteps& steps)
{
    // No main loop ran: the log's line of the application's end is left
    // out.
    Jxen::programEndDeadline();
    return finishTheEnd(kFailedStartStatus, steps);
}

void preparePlacesQtWrites()
{
    const QStringList places = placesQtWrites();
    // The web engine's profile and the cache (the QML cache in it) exist
    // before Qt writes there, the user's alone with what comes into them.
    Jxen::JxPath::ensurePrivateFolder(places.at(0));
    Jxen::JxPath::ensurePrivateFolder(QDir(places.at(1)).filePath(QStringLiteral("qmlcache")));
    // Qt rewrites its settings file with the rights of the file it replaces:
    // a missing one is made the user's alone (empty, which Qt reads as no
    // settings).
    const QString settings = places.at(2);
    QDir().mkpath(QFileInfo(settings).absolutePath());
    const QByteArray name = QFile::encodeName(settings);
    int fd;
    do
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    while (fd < 0 && errno == EINTR);
    if (fd >= 0)
        ::close(fd);
}

int takeOthersRights(const QStringList& places)
{
    int changed = 0;
    const auto tighten = [&changed](const QString& path) {
        struct stat status {};
        const QByteArray name = QFile::encodeName(path);
        if (::lstat(name.constData(), &status) != 0 || S_ISLNK(status.st_mode))
            return;
        // What comes into a folder from now on is the user's too.
        if (S_ISDIR(status.st_mode))
            Jxen::JxPath::keepNewEntriesPrivate(path);
        if ((status.st_mode & 077) == 0)
            return;
        if (::chmod(name.constData(), status.st_mode & 07700) == 0)
            ++changed;
    };
    for (const QString& place : places) {
        tighten(place);
        if (!QFileInfo(place).isDir() || QFileInfo(place).isSymLink())
            continue;
        QDirIterator it(place, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            tighten(it.next());
    }
    return changed;
}

void tidyPlacesQtWrites()
{
    preparePlacesQtWrites();
    const QStringList places = placesQtWrites();
    QThreadPool::globalInstance()->start([places] {
        const int changed = takeOthersRights(places);
        if (changed > 0)
            qCInfo(lcDorvik) << "files and folders made private:" << changed;
    });
}

}  // namespace AppProcess
