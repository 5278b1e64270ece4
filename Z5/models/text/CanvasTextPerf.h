#pragma once
// The text item's timing log: per operation name a process-wide sum, count
// and one-second window; "[TextOutlinePerf] sample op=<name> total=<ms>ms"
// for the first event of a window and "[TextOutlinePerf] op=<name>
// events=<n> avg.total=<ms>" once a window has run a second. Always on.

#include <QElapsedTimer>
#include <QString>

namespace CanvasTextPerf {

void record(const QString& name, qint64 ns);

// A duration as the text logs write it: "<milliseconds, 6 digits>ms".
QString ms(double ns);

// Records the time from its construction to its end under a name.
class Scope {
public:
    explicit Scope(QString name) : m_name(std::move(name)) { m_timer.start(); }
    ~Scope() { record(m_name, m_timer.nsecsElapsed()); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    QString m_name;
    QElapsedTimer m_timer;
};

}  // namespace CanvasTextPerf
