// A separate process that ends as the program does: its window's close ends
// the main loop, the end begins at aboutToQuit (Jxen::programEndDeadline),
// and after the loop AppProcess::endWorkers waits for the workers within
// that one deadline; when something still runs, the process ends at once
// (AppProcess::endProcessNow), otherwise the window and the application go
// as usual.
//   program_end_probe <bound ms> <held|ending> <kind>...
// Kinds: pool (the global thread pool), background (the background pool),
// released (a worker thread let go), kept (a thread of an owner kept to the
// end), font (a task of a font task pool), keyring (the keyring store's
// thread), analytics (the analytics worker). With "held" each worker's step
// never ends; with "ending" it ends once the program's end has begun. Each
// worker says "held <kind>" once its step runs; a line on the standard input
// closes the window. The probe says "ended at once" before a hard end and
// "normal end" after a normal one.
#include "FontTaskPool.h"
#include "JxConfigManager.h"
#include "JxCredentialStore.h"
#include "JxTrack.h"
#include "AppProcess.h"
#include "BackgroundPool.h"
#include "WorkerThreadEnd.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QSemaphore>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcProbe, "dorvik.probe")

// Opened once when the program's end begins ("ending"), never ("held").
QSemaphore g_endBegun;

void say(const QByteArray& line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

// The step of a worker: it says that it holds its thread (and releases
// `begun`, when given) and goes on until the end has begun (never, when
// held).
std::function<void()> stepOf(const QByteArray& kind, QSemaphore* begun = nullptr)
{
    return [kind, begun] {
        say("held " + kind);
        if (begun)
            begun->release();
        g_endBegun.acquire();
        g_endBegun.release();
    };
}

// Runs the step on the thread's event loop.
void postStep(QThread* thread, const QByteArray& kind, QSemaphore* begun = nullptr)
{
    auto* step = new QObject;
    step->moveToThread(thread);
    QObject::connect(thread, &QThread::finished, step, &QObject::deleteLater);
    QMetaObject::invokeMethod(step, stepOf(kind, begun), Qt::QueuedConnection);
}

QThread* startedThread()
{
    auto* thread = new QThread;
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    return thread;
}

}  // namespace

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("DorvikTests"));
    QCoreApplication::setApplicationName(QStringLiteral("DorvikEndProbe"));
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    Jxen::JxConfigManager::instance()->setValue(QStringLiteral("app/workerStopBoundMs"), args.at(1).toInt());
    const bool held = args.at(2) == QLatin1String("held");

    auto window = std::make_unique<QWidget>();
    window->resize(200, 100);
    window->show();

    // Kept by the window to the end, as the main window keeps its pages'.
    Jxen::WorkerThreads kept(lcProbe, "a kept worker");
    auto* fontTasks = new FontTaskPool(FontTaskPool::kDefaultMaxRunning, window.get());
    for (const QString& name : args.mid(3)) {
        const QByteArray kind = name.toLatin1();
        if (kind == "pool") {
            QThreadPool::globalInstance()->start(stepOf(kind));
        } else if (kind == "background") {
            Jxen::runInBackground(stepOf(kind));
        } else if (kind == "released") {
            // Let go once its step runs (a thread asked to quit before its
            // loop runs would never run it).
            QThread* thread = startedThread();
            QSemaphore begun;
            postStep(thread, kind, &begun);
            begun.acquire();
            Jxen::releaseWorkerThread(thread, lcProbe, "a released worker");
        } else if (kind == "kept") {
            QThread* thread = startedThread();
            kept.add(thread);
            postStep(thread, kind);
        } else if (kind == "font") {
            auto* task = new QObject;
            fontTasks->submit(task,
                              [task, kind] { QMetaObject::invokeMethod(task, stepOf(kind), Qt::QueuedConnection); });
        } else if (kind == "keyring") {
            // No keyring answers here: the job fails at once and the thread
            // stays for the next one.
            qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/dorvik-probe-bus");
            auto* keyring = dynamic_cast<JxKeyringCredentialStore*>(JxCredentialStore::instance());
            if (!keyring)
                return 3;
            keyring->remove(QStringLiteral("probe"));
            postStep(keyring->jobThread(), kind);
        } else if (kind == "analytics") {
            // As the program starts it; no collector answers.
            Jxen::JxTrack::init(std::string(), false, "http://127.0.0.1:9", "1.0");
            postStep(Jxen::JxTrack::workerThread(), kind);
        } else {
            return 4;
        }
    }

    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [held] {
        Jxen::programEndDeadline();
        if (!held)
            g_endBegun.release();
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, window.get(), [&window, &input] {
        char line[64];
        (void)::read(STDIN_FILENO, line, sizeof line);
        input.setEnabled(false);
        window->close();
    });
    const int status = app.exec();

    if (!AppProcess::endWorkers(Jxen::programEndDeadline())) {
        say("ended at once");
        AppProcess::endProcessNow(status);
    }
    window.reset();
    say("normal end");
    return status;
}
