// A separate process that ends as the program does, through the program's
// own end (AppProcess::runToTheEnd): its window's close ends the main loop,
// the end begins at aboutToQuit, the workers get that one deadline; when
// something still runs, the process ends at once, otherwise the window and
// the application go as usual.
//   program_end_probe <bound ms> <held|ending|failed> <kind>...
// Kinds: pool (the global thread pool), background (the background pool),
// released (a worker thread let go), kept (a thread of an owner kept to the
// end), font (a task of a font task pool), keyring (the keyring store's
// thread), analytics (the analytics worker). With "held" each worker's step
// never ends; with "ending" it ends once the program's end has begun. Each
// worker says "held <kind>" once its step runs; a line on the standard input
// closes the window. With "failed" the steps end as with "ending", and the
// line ends a start that failed instead (AppProcess::endAfterFailedStart,
// no main loop). The probe says "ended at once" before a hard end (with
// whether the end's bound was used up by then) and "normal end" after a
// normal one.
// Kinds of what comes after the end, for a normal end: late-keyring (the
// keyring store, whose thread the end let go, is asked to write), late-font
// (a pool of one font task whose task runs to the end and another waits),
// region (a region lookup of analytics asked for as the end begins, at a
// server that never answers). After the end the probe delivers what is
// still queued (as the windows' destruction may) and asks for the late
// work; it says "<what> started after the end" for any of it that starts.
#include "FontTaskPool.h"
#include "JxConfigManager.h"
#include "JxCredentialStore.h"
#include "JxTrack.h"
#include "AppProcess.h"
#include "BackgroundPool.h"
#include "WorkerThreadEnd.h"

#include <QApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QSemaphore>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QThreadPool>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>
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

// The keyring store of the program, where no keyring answers: a job fails at
// once and the thread stays for the next one.
JxKeyringCredentialStore* keyringWithoutBus()
{
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/dorvik-probe-bus");
    return dynamic_cast<JxKeyringCredentialStore*>(JxCredentialStore::instance());
}

// A server that takes requests and never answers them; says "held region"
// once a region lookup has reached it.
class SilentServer : public QTcpServer {
public:
    SilentServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    m_seen += socket->readAll();
                    if (!m_said && m_seen.contains("/user/getIPRegion")) {
                        m_said = true;
                        say("held region");
                    }
                });
        });
    }

private:
    QByteArray m_seen;
    bool m_said = false;
};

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
    const bool failedStart = args.at(2) == QLatin1String("failed");

    auto window = std::make_unique<QWidget>();
    window->resize(200, 100);
    window->show();

    // Kept by the window to the end, as the main window keeps its pages'.
    Jxen::WorkerThreads kept(lcProbe, "a kept worker");
    auto* fontTasks = new FontTaskPool(FontTaskPool::kDefaultMaxRunning, window.get());
    // What is asked for as the end begins and after it.
    std::vector<std::function<void()>> atQuit;
    std::vector<std::function<void()>> afterTheEnd;
    SilentServer silent;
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
            if (!kept.add(thread))
                return 6;
            postStep(thread, kind);
        } else if (kind == "font") {
            auto* task = new QObject;
            fontTasks->submit(task,
                              [task, kind] { QMetaObject::invokeMethod(task, stepOf(kind), Qt::QueuedConnection); });
        } else if (kind == "keyring") {
            JxKeyringCredentialStore* keyring = keyringWithoutBus();
            if (!keyring)
                return 3;
            keyring->remove(QStringLiteral("probe"));
            postStep(keyring->jobThread(), kind);
        } else if (kind == "analytics") {
            // As the program starts it; no collector answers.
            Jxen::JxTrack::init(std::string(), false, "http://127.0.0.1:9", "1.0");
            postStep(Jxen::JxTrack::workerThread(), kind);
        } else if (kind == "late-keyring") {
            // The store has its thread, which the end lets go; a window
            // that goes after the end asks it to remember a sign-in.
            JxKeyringCredentialStore* keyring = keyringWithoutBus();
            if (!keyring)
                return 3;
            keyring->remove(QStringLiteral("probe"));
            say("held " + kind);
            afterTheEnd.push_back([keyring] {
                keyring->write(QStringLiteral("probe"), "secret", nullptr, {});
                if (keyring->jobThread())
                    say("the keyring's thread started after the end");
            });
        } else if (kind == "late-font") {
            // One place: the first task holds it until the end lets its
            // thread go, the second waits for it.
            auto* pool = new FontTaskPool(1, window.get());
            auto* task = new QObject;
            pool->submit(task, [task, kind] { QMetaObject::invokeMethod(task, stepOf(kind), Qt::QueuedConnection); });
            pool->submit(new QObject, [] { say("a waiting font task started after the end"); });
        } else if (kind == "region") {
            // Analytics against a server that never answers, with a region
            // time-out far beyond the bound; a lookup is asked for again as
            // the end begins.
            if (!silent.listen(QHostAddress::LocalHost))
                return 5;
            Jxen::JxConfigManager::instance()->setValue(QStringLiteral("analytics/regionTimeoutMs"), 600000);
            const std::string server = "http://127.0.0.1:" + std::to_string(silent.serverPort());
            Jxen::JxTrack::init(std::string(), false, server, "1.0");
            atQuit.push_back([] { Jxen::JxTrack::updateIpRegionProperties(); });
        } else {
            return 4;
        }
    }

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    // A start that fails runs a loop of its own first (the start page's).
    QEventLoop startLoop;
    QObject::connect(&input, &QSocketNotifier::activated, window.get(), [&window, &input, &startLoop, failedStart] {
        char line[64];
        (void)::read(STDIN_FILENO, line, sizeof line);
        input.setEnabled(false);
        if (failedStart)
            startLoop.quit();
        else
            window->close();
    });
    AppProcess::EndSteps steps;
    steps.atQuit = [held, &atQuit] {
        if (!held)
            g_endBegun.release();
        for (const auto& step : atQuit)
            step();
    };
    steps.beforeHardEnd = [] {
        say(Jxen::programEndDeadline().hasExpired() ? "ended at once, the bound used up"
                                                    : "ended at once, some of the bound left");
    };
    int status = 0;
    if (failedStart) {
        startLoop.exec();
        g_endBegun.release();
        for (const auto& step : atQuit)
            step();
        status = AppProcess::endAfterFailedStart(steps) == AppProcess::kFailedStartStatus ? 0 : 7;
    } else {
        status = AppProcess::runToTheEnd(app, steps);
    }

    // What is still queued is delivered, then the late work is asked for.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& step : afterTheEnd)
        step();
    window.reset();
    say("normal end");
    return status;
}
