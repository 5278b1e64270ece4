#include "SimulatedTerminalProgram.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace testsupport {

SimulatedTerminalProgram::SimulatedTerminalProgram()
{
    QObject::connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
                     [this](int code, QProcess::ExitStatus status) {
                         // What it wrote last may still wait in the pipe.
                         readFromProgram();
                         m_diagnostics += m_process.readAllStandardError();
                         m_exitCode = status == QProcess::NormalExit ? code : -1;
                         m_finished = true;
                     });
    QObject::connect(&m_process, &QProcess::readyReadStandardError,
                     [this] { m_diagnostics += m_process.readAllStandardError(); });
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { readFromProgram(); });
}

SimulatedTerminalProgram::~SimulatedTerminalProgram()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    closeTerminal();
}

std::shared_ptr<SimulatedTerminalProgram> SimulatedTerminalProgram::install(SimulatedMachine& machine)
{
    auto bridge = std::make_shared<SimulatedTerminalProgram>();
    machine.setFramer(nullptr);
    machine.setBehaviour(bridge);
    return bridge;
}

bool SimulatedTerminalProgram::start(SimulatedMachine& machine, const QString& program, const QStringList& arguments,
                                     const QString& folder)
{
    m_machine = &machine;
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        m_error = QStringLiteral("no pseudo-terminal: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        closeTerminal();
        return false;
    }
    const QString far = QString::fromLocal8Bit(ptsname(m_master));
    // Raw before the program sets its own mode: no echo of what the sender
    // writes, no line editing, eight clean bits. This end stays open while
    // the bridge lives, so the terminal outlives the program.
    m_slave = ::open(far.toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    termios mode{};
    if (m_slave < 0 || tcgetattr(m_slave, &mode) != 0) {
        m_error = QStringLiteral("cannot open %1").arg(far);
        closeTerminal();
        return false;
    }
    cfmakeraw(&mode);
    tcsetattr(m_slave, TCSANOW, &mode);
    m_writable = std::make_unique<QSocketNotifier>(m_master, QSocketNotifier::Write);
    m_writable->setEnabled(false);
    QObject::connect(m_writable.get(), &QSocketNotifier::activated, [this] { flushToProgram(); });

    m_process.setWorkingDirectory(folder);
    m_process.setStandardInputFile(far);
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(30000)) {
        m_error = m_process.errorString();
        closeTerminal();
        return false;
    }
    return true;
}

void SimulatedTerminalProgram::onCommand(SimulatedMachine&, const QByteArray& command)
{
    const QByteArray bytes = filter ? filter(command) : command;
    m_toProgram += bytes;
    m_pending += bytes;
    flushToProgram();
}

void SimulatedTerminalProgram::flushToProgram()
{
    while (m_master >= 0 && !m_pending.isEmpty()) {
        const ssize_t n = ::write(m_master, m_pending.constData(), size_t(m_pending.size()));
        if (n > 0) {
            m_pending.remove(0, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;  // the terminal is full: go on when it takes more
    }
    if (m_writable)
        m_writable->setEnabled(m_master >= 0 && !m_pending.isEmpty());
}

void SimulatedTerminalProgram::readFromProgram()
{
    const QByteArray bytes = m_process.readAllStandardOutput();
    if (bytes.isEmpty())
        return;
    m_fromProgram += bytes;
    if (m_machine)
        m_machine->send(bytes);
}

void SimulatedTerminalProgram::closeTerminal()
{
    m_writable.reset();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = -1;
    m_slave = -1;
}

}  // namespace testsupport
