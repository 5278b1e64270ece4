#pragma once
// Captures what the process writes to one of its standard streams (1:
// standard output, 2: standard error) while the object lives: the stream is
// pointed at a temporary file and put back on destruction.

#include <QByteArray>
#include <QFile>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace testsupport {

class StreamCapture {
public:
    explicit StreamCapture(int fd) : m_fd(fd)
    {
        std::fflush(stdout);
        std::fflush(stderr);
        if (!m_file.open())
            return;
        m_saved = ::dup(fd);
        ::dup2(m_file.handle(), fd);
    }
    ~StreamCapture()
    {
        std::fflush(stdout);
        std::fflush(stderr);
        if (m_saved >= 0) {
            ::dup2(m_saved, m_fd);
            ::close(m_saved);
        }
    }
    StreamCapture(const StreamCapture&) = delete;
    StreamCapture& operator=(const StreamCapture&) = delete;

    // Everything written so far.
    QByteArray text()
    {
        std::fflush(stdout);
        std::fflush(stderr);
        QFile reader(m_file.fileName());
        return reader.open(QIODevice::ReadOnly) ? reader.readAll() : QByteArray();
    }

private:
    int m_fd;
    int m_saved = -1;
    QTemporaryFile m_file;
};

}  // namespace testsupport
