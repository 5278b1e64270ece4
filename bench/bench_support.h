#pragma once
// What the benchmark programs share: a quiet log, the sizes to run, and the
// timing loop of those that time the GUI thread: repeated runs and their
// median, the GUI thread's own CPU time between two returns to its event
// loop, the longest gap of a 1 ms timer, and the wait until the pool's tasks
// and what they posted back are through.

#include "BackgroundPool.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <functional>
#include <vector>

namespace bench {

// The document logs every element it frees; a benchmark keeps quiet and
// shows only warnings and errors.
inline void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

// The positive numbers among `arguments` (the program's name first), or
// `defaults` when there is none.
inline QList<int> sizesFromArguments(const QStringList& arguments, const QList<int>& defaults)
{
    QList<int> sizes;
    for (const QString& a : arguments.mid(1))
        if (a.toInt() > 0)
            sizes.append(a.toInt());
    return sizes.isEmpty() ? defaults : sizes;
}

// The positive numbers given on the command line, or `defaults` when none is.
inline QList<int> sizesFromArguments(const QList<int>& defaults)
{
    return sizesFromArguments(QCoreApplication::arguments(), defaults);
}

// Made before the application object: the offscreen platform, and a data
// folder of the benchmark's own for what the program writes there (removed
// at the end).
struct OffscreenData {
    QTemporaryDir folder;
    OffscreenData()
    {
        qputenv("XDG_DATA_HOME", folder.path().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
};

// The value after `option` among `arguments` (a null text when it is not
// there); the option and its value are taken out, so they are not sizes.
inline QString takeOption(QStringList& arguments, const QString& option)
{
    const int at = arguments.indexOf(option);
    if (at < 0 || at + 1 >= arguments.size())
        return QString();
    const QString value = arguments.at(at + 1);
    arguments.removeAt(at + 1);
    arguments.removeAt(at);
    return value;
}

// The value after "--runs", or `fallback` (also for a value below 1).
inline int runsFromArguments(QStringList& arguments, int fallback)
{
    const int runs = takeOption(arguments, QStringLiteral("--runs")).toInt();
    return runs > 0 ? runs : fallback;
}

// A benchmark program without widgets: its own offscreen data folder, the
// application, a quiet log, and its arguments with "--runs" taken out.
struct Program : OffscreenData {
    QGuiApplication app;
    QStringList arguments;
    int runs;
    Program(int& argc, char** argv, int defaultRuns)
        : app(argc, argv), arguments(QCoreApplication::arguments()), runs(0)
    {
        qInstallMessageHandler(quiet);
        runs = runsFromArguments(arguments, defaultRuns);
    }
};

// The median of the values (0 for none).
inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// The machine's load average of the last minute (0 when it cannot be read).
inline double loadAverage()
{
    double load = 0;
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = 0;
        std::fclose(f);
    }
    return load;
}

// The machine's load averages over 1, 5 and 15 minutes and its cores, as
// one line ("load 4.61 4.79 9.84 on 15 cores"): figures measured beside
// other work are read against it.
inline void printLoad()
{
    double load[3] = {0, 0, 0};
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3)
            load[0] = load[1] = load[2] = 0;
        std::fclose(f);
    }
    std::printf("load %.2f %.2f %.2f on %d cores\n", load[0], load[1], load[2], QThread::idealThreadCount());
}

// CPU time of the calling thread, in milliseconds: on a loaded machine the
// wall clock would count the time the thread waited for a core.
inline double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// How often the calling thread has left its core so far: to wait for
// something (a lock, a condition, a file) or taken off it while it could
// still run (its turn on a shared core was over).
struct ThreadSwitches {
    long waited = 0;
    long preempted = 0;
};
inline ThreadSwitches threadSwitches()
{
    ThreadSwitches switches;
#ifdef RUSAGE_THREAD
    rusage usage{};
    if (getrusage(RUSAGE_THREAD, &usage) == 0) {
        switches.waited = usage.ru_nvcsw;
        switches.preempted = usage.ru_nivcsw;
    }
#endif
    return switches;
}

// Spins the GUI event loop until `done`, measuring the longest work of the
// GUI thread between two returns to its loop (in thread CPU time; the
// request itself counts from `startedCpu`).
inline double spinUntil(const std::function<bool()>& done, double startedCpu)
{
    double last = threadCpuMs();
    double longest = last - startedCpu;
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const double now = threadCpuMs();
        longest = std::max(longest, now - last);
        last = now;
    }
    return longest;
}

// Spins the event loop until no task of Qt's global pool or of the
// program's background pool runs and three rounds in a row found less than
// 1 ms of work (pictures rendered on the pools come back, released rows are
// through); returns the longest GUI stretch of a round (thread CPU time).
// It never waits for the pools (a wait for one ends by joining its idle
// threads, which on a busy machine holds the GUI thread for as long as they
// take to get a core), so a 1 ms timer still ticks.
inline double drainPool()
{
    const auto active = [] {
        return QThreadPool::globalInstance()->activeThreadCount() + Jxen::backgroundPool()->activeThreadCount();
    };
    double longest = 0;
    int quiet = 0;
    while (quiet < 3) {
        const double before = threadCpuMs();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double spent = threadCpuMs() - before;
        longest = std::max(longest, spent);
        if (active() > 0)
            QThread::yieldCurrentThread();
        quiet = spent < 1.0 && active() == 0 ? quiet + 1 : 0;
    }
    return longest;
}

// The longest gap between two ticks of a 1 ms timer while it runs: the
// longest the GUI thread did not answer (in wall time), and when it began
// and ended on the meter's clock.
class GapMeter : public QObject {
public:
    GapMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_longest = 0;
        m_longestFrom = 0;
        m_timer.start();
    }
    // Stops the timer; the longest gap in milliseconds.
    double stop()
    {
        tick();
        m_timer.stop();
        return m_longest / 1e6;
    }
    // Nanoseconds since start (the clock the gap's ends are given in).
    qint64 now() const { return m_clock.nsecsElapsed(); }
    qint64 longestFrom() const { return m_longestFrom; }
    qint64 longestTo() const { return m_longestFrom + m_longest; }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        if (now - m_last > m_longest) {
            m_longest = now - m_last;
            m_longestFrom = m_last;
        }
        m_last = now;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    qint64 m_longestFrom = 0;
};

// `count` runs of `once` (a shared machine makes single runs noisy).
template <typename Run>
class Runs {
public:
    Runs(int count, const std::function<Run()>& once)
    {
        for (int i = 0; i < count; ++i)
            m_all.push_back(once());
    }
    // The run whose `key` is the median.
    template <typename Key>
    Run median(Key key) const
    {
        std::vector<Run> sorted = m_all;
        std::sort(sorted.begin(), sorted.end(), [&](const Run& a, const Run& b) { return key(a) < key(b); });
        return sorted[sorted.size() / 2];
    }
    // The largest `value` of all the runs (a GUI stretch: the worst counts).
    template <typename Value>
    double largest(Value value) const
    {
        double most = 0;
        for (const Run& r : m_all)
            most = std::max(most, double(value(r)));
        return most;
    }

private:
    std::vector<Run> m_all;
};

}  // namespace bench
