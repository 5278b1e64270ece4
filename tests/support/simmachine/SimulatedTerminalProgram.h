#pragma once
// The simulated machine as the front of a standard program on a serial line:
// the program reads its standard input from the far end of a
// pseudo-terminal, every block the program under test writes to the machine
// goes to the terminal unchanged (or through a filter that damages it on
// purpose), and what the standard program writes comes back as the
// machine's replies. Its standard output is a pipe: a program that flushes
// its terminal when it ends (as lrzsz does) would take its last answer back
// from a pseudo-terminal before this side read it, where a serial line has
// sent it already. Used to hold the program's protocols against tools
// other programs use (lrzsz's "rb --ymodem" as a Ymodem receiver).
//
//   testsupport::SimulatedMachine machine;
//   auto rb = testsupport::SimulatedTerminalProgram::install(machine);
//   rb->start("rb", {"--ymodem"}, folder);   // rb asks with "C" by itself
//   ... sender runs ...
//   QVERIFY(testsupport::waitUntil([&] { return rb->isFinished(); }));
//
// Everything runs on the GUI thread through socket notifiers: nothing here
// waits or keeps time. The terminal is raw (no echo, no line editing) before
// the program starts.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "SimulatedMachine.h"

class QSocketNotifier;

namespace testsupport {

class SimulatedTerminalProgram : public SimulatedMachine::Behaviour {
public:
    SimulatedTerminalProgram();
    ~SimulatedTerminalProgram() override;

    // Sets this bridge as the machine's behaviour (raw bytes, no framing).
    static std::shared_ptr<SimulatedTerminalProgram> install(SimulatedMachine& machine);

    // Opens the terminal and starts the program in `folder`; false (with
    // errorText()) when either fails.
    bool start(SimulatedMachine& machine, const QString& program, const QStringList& arguments, const QString& folder);

    // Sees every block on its way to the program and returns what arrives.
    std::function<QByteArray(const QByteArray&)> filter;

    bool isFinished() const { return m_finished; }
    int exitCode() const { return m_exitCode; }
    QString errorText() const { return m_error; }
    // What the program said on its standard error.
    QByteArray diagnostics() const { return m_diagnostics; }
    // Every byte that reached the program, and every byte it wrote back.
    QByteArray toProgram() const { return m_toProgram; }
    QByteArray fromProgram() const { return m_fromProgram; }

    void onCommand(SimulatedMachine& machine, const QByteArray& command) override;

private:
    void readFromProgram();
    void flushToProgram();
    void closeTerminal();

    SimulatedMachine* m_machine = nullptr;
    QProcess m_process;
    int m_master = -1;
    int m_slave = -1;
    std::unique_ptr<QSocketNotifier> m_writable;
    QByteArray m_pending;
    QByteArray m_toProgram;
    QByteArray m_fromProgram;
    QByteArray m_diagnostics;
    QString m_error;
    bool m_finished = false;
    int m_exitCode = -1;
};

}  // namespace testsupport
