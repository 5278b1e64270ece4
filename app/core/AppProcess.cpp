#include "AppProcess.h"

#include "AppLauncher.h"
#include "JxLogManager.h"
#include "JxMainFrame.h"
#include "jxmainwindow.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSystemSemaphore>
#include <QTimer>
#include <QtWebEngine/qtwebengineglobal.h>

#include <cstdio>
#include <unistd.h>

QSharedMemory sharedMemory;

namespace AppProcess {

QString semaphoreKey()
{
    return QLatin1String(kApplicationName) + QStringLiteral("Semaphore");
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

bool chooseSceneGraph()
{
    if (openGlWorks())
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
    sharedMemory.setKey(QLatin1String(kSharedMemoryKey));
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
