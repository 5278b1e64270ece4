#include "AppProcess.h"

#include "AppLauncher.h"
#include "JxLogManager.h"
#include "JxMainFrame.h"
#include "jxmainwindow.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QGuiApplication>
#include <QLocale>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSystemSemaphore>
#include <QTimer>
#include <QtWebEngine/qtwebengineglobal.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

QSharedMemory sharedMemory;

namespace AppProcess {

namespace {

QString forThisUser(const QString& key)
{
    return key + QLatin1Char('.') + QString::number(::getuid());
}

}  // namespace

QString semaphoreKey()
{
    return forThisUser(QLatin1String(kApplicationName) + QStringLiteral("Semaphore"));
}

QString sharedMemoryKey()
{
    return forThisUser(QLatin1String(kSharedMemoryKey));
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
    return QStringLiteral("Ver 1.0(%1)").arg(built.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

bool hadSharedMemory()
{
    sharedMemory.setKey(sharedMemoryKey());
    if (sharedMemory.isAttached())
        return true;
    // A copy that crashed leaves its segment behind with nobody attached;
    // attaching and detaching again removes it.
    if (sharedMemory.attach(QSharedMemory::ReadWrite))
        sharedMemory.detach();
    const int size = int(qstrlen(kSharedMemoryKey)) * 2;
    return !sharedMemory.create(size, QSharedMemory::ReadWrite);
}

bool anotherInstanceRuns(QSystemSemaphore& semaphore, const std::function<bool()>& test)
{
    try {
        semaphore.acquire();
        const bool taken = test();
        semaphore.release();
        return taken;
    } catch (...) {
        qCDebug(lcDorvik) << "use mem and sema error";
        semaphore.release();
        releaseSingleInstance();
        throw;
    }
}

void releaseSingleInstance()
{
    if (sharedMemory.isAttached())
        sharedMemory.detach();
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
    if (JxMainWindow* window = JxMainFrame::install()->getMainWindow()) {
        window->closeWindow();
        window->releaseWebViews();
    }
    releaseSingleInstance();
}

void endProcessNow(int status)
{
    JxLogManager::Instance().shutdown();
    std::fflush(nullptr);
    ::_exit(status);
}

}  // namespace AppProcess
