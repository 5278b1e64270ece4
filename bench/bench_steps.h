#pragma once
// What the benchmarks of the design window share to time a user's step: an
// application that can list the events that kept the GUI thread longest,
// and a step run until the window has caught up, with its time and the
// longest gap between two ticks of a 1 ms timer on the GUI thread (the
// longest the window did not answer).
//
// With <PREFIX>_EVENTS set (the prefix each bench gives its application),
// each step also lists the events that kept the GUI thread longest, then
// the events within its longest gap in their order (wall and thread CPU
// time, how often the thread waited for something and how often it was
// taken off its core while it could run, the event's type and receiver).
// Under callgrind, <PREFIX>_PROFILE=<step> (the start of a step's name)
// counts the instructions of that step alone (valgrind --tool=callgrind
// --collect-atstart=no ...); under perf, with <PREFIX>_PERF_CONTROL=<fifo>
// as well, the step alone is sampled (perf record -D -1
// --control=fifo:<fifo> ...: the bench writes "enable" and "disable" into
// the fifo around the step).

#include "bench_support.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define BENCH_TOGGLE_COLLECT() ((void)0)
#endif

namespace bench {

constexpr double kGoalStallMs = 100;

struct Step {
    double completeMs = 0;
    double longestGapMs = 0;
};

// The application, timing the events it delivers from the event loop (or
// from the bench itself) while asked to.
class TimedApplication : public QApplication {
public:
    // `prefix` names the bench's environment variables (see above).
    TimedApplication(int& argc, char** argv, const char* prefix) : QApplication(argc, argv), m_prefix(prefix) {}

    struct Event {
        qint64 startNs;  // on the gap meter's clock
        double wallMs;
        double cpuMs;
        ThreadSwitches switches;  // during the event
        int type;
        QString receiver;
    };

    QByteArray variable(const char* suffix) const { return qgetenv((m_prefix + "_" + suffix).constData()); }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!m_meter || m_depth > 0)
            return QApplication::notify(receiver, event);
        const int type = event->type();
        QString name = QString::fromLatin1(receiver->metaObject()->className());
        if (QObject* parent = receiver->parent())
            name += QStringLiteral(" in ") + QString::fromLatin1(parent->metaObject()->className());
        const qint64 start = m_meter->now();
        const double cpu = threadCpuMs();
        const ThreadSwitches before = threadSwitches();
        ++m_depth;
        const bool handled = QApplication::notify(receiver, event);
        --m_depth;
        const double wall = (m_meter->now() - start) / 1e6;
        if (wall >= 1.0) {
            const ThreadSwitches after = threadSwitches();
            m_events.push_back({start,
                                wall,
                                threadCpuMs() - cpu,
                                {after.waited - before.waited, after.preempted - before.preempted},
                                type,
                                name});
        }
        return handled;
    }

    // Records the events of a step timed by `meter`, until stopRecording
    // (the meter stopped).
    void startRecording(const GapMeter* meter)
    {
        m_events.clear();
        m_recorded = !variable("EVENTS").isNull();
        m_meter = m_recorded ? meter : nullptr;
    }
    void stopRecording()
    {
        if (!m_meter)
            return;
        m_gapFrom = m_meter->longestFrom();
        m_gapTo = m_meter->longestTo();
        m_meter = nullptr;
    }
    // Prints the longest events of the step recorded last, then those
    // within its longest gap in their order: whether the gap is one event
    // or several in a row, and where its wall time went.
    void printLongest()
    {
        if (!m_recorded)
            return;
        m_recorded = false;
        const qint64 from = m_gapFrom;
        const qint64 to = m_gapTo;
        const auto print = [](const char* what, const Event& e) {
            std::printf("    %-6s %7.2f ms wall %7.2f ms cpu  waited %3ld preempted %3ld  type %4d  %s\n", what,
                        e.wallMs, e.cpuMs, e.switches.waited, e.switches.preempted, e.type, qPrintable(e.receiver));
        };
        std::vector<Event> inGap;
        for (const Event& e : m_events)
            if (e.startNs >= from && e.startNs < to)
                inGap.push_back(e);
        std::sort(m_events.begin(), m_events.end(), [](const Event& a, const Event& b) { return a.wallMs > b.wallMs; });
        for (size_t i = 0; i < m_events.size() && i < 6; ++i)
            print("event", m_events[i]);
        for (const Event& e : inGap)
            print("in gap", e);
    }

private:
    QByteArray m_prefix;
    const GapMeter* m_meter = nullptr;
    bool m_recorded = false;
    qint64 m_gapFrom = 0;
    qint64 m_gapTo = 0;
    int m_depth = 0;
    std::vector<Event> m_events;
};

inline TimedApplication* timedApp()
{
    return static_cast<TimedApplication*>(QCoreApplication::instance());
}

// Runs `act`, then the event loop until `done` and the pool is quiet.
inline Step measure(const std::function<void()>& act, const std::function<bool()>& done)
{
    GapMeter meter;
    timedApp()->startRecording(&meter);
    QElapsedTimer clock;
    meter.start();
    clock.start();
    act();
    while (!done() && clock.elapsed() < 300000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!done())
        std::fprintf(stderr, "a step did not finish within five minutes\n");
    // Thumbnails rendered on the pool come back to the rows.
    drainPool();
    Step step;
    step.completeMs = clock.nsecsElapsed() / 1e6;
    step.longestGapMs = meter.stop();
    timedApp()->stopRecording();
    return step;
}

// Whether callgrind is to count the step called `name`.
inline bool profiled(const char* name)
{
    const QByteArray wanted = timedApp()->variable("PROFILE");
    return !wanted.isEmpty() && QByteArray(name).startsWith(wanted);
}

// Tells perf, through its control fifo when one is named, to start or stop
// sampling.
inline void tellPerf(const char* command)
{
    const QByteArray fifo = timedApp()->variable("PERF_CONTROL");
    if (fifo.isEmpty())
        return;
    if (std::FILE* f = std::fopen(fifo.constData(), "w")) {
        std::fprintf(f, "%s\n", command);
        std::fclose(f);
    }
}

// `name`'s step: `act`, then the event loop until `done`.
inline Step step(const char* name, const std::function<void()>& act, const std::function<bool()>& done)
{
    const bool counted = profiled(name);
    if (counted) {
        BENCH_TOGGLE_COLLECT();
        tellPerf("enable");
    }
    const Step taken = measure(act, done);
    if (counted) {
        tellPerf("disable");
        BENCH_TOGGLE_COLLECT();
    }
    return taken;
}

// Shows `window` at the size of a laptop's screen, active, as a user has it.
inline void showWindow(QWidget& window)
{
    window.resize(1440, 900);
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowActive(&window))
        std::fprintf(stderr, "the design window was not shown\n");
}

// Prints the line of `step`: its name (in a column `nameWidth` wide), N, the
// time until the window had caught up, the longest gap and that gap over its
// goal, with "ABOVE GOAL" where the gap, or the time beyond a goal above 0, is
// above its goal (and, `withLoad`, the machine's load average of the last
// minute as the step ends); then, when they are listed, the step's longest
// events. Whether the step met its goals.
inline bool printStep(const char* name, int n, const Step& step, double completeGoalMs, int nameWidth,
                      bool withLoad = false)
{
    const bool met = step.longestGapMs <= kGoalStallMs && (completeGoalMs <= 0 || step.completeMs <= completeGoalMs);
    std::fflush(stdout);
    char load[32] = "";
    if (withLoad)
        std::snprintf(load, sizeof load, "load %.2f ", loadAverage());
    std::printf("%-*s %6d %12.1f %16.1f %8.2f %s%s\n", nameWidth, name, n, step.completeMs, step.longestGapMs,
                step.longestGapMs / kGoalStallMs, load, met ? "" : "ABOVE GOAL");
    timedApp()->printLongest();
    std::fflush(stdout);
    return met;
}

}  // namespace bench
