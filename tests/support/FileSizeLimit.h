#pragma once
// Makes writes to files fail part-way, also for the super-user (whom folder
// permissions do not bind): while a FileSizeLimit lives, no file of this
// process may grow past `bytes` (RLIMIT_FSIZE). A write past the limit
// writes what fits and then fails with EFBIG; the signal the kernel sends
// with it (SIGXFSZ) is ignored meanwhile. Pipes and terminals are not
// limited, so the test's own output goes on. The previous limit and signal
// handling come back with the end of the object.

#include <csignal>
#include <sys/resource.h>

namespace testsupport {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_ok = ::getrlimit(RLIMIT_FSIZE, &m_before) == 0;
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = m_before;
        limit.rlim_cur = bytes;
        m_ok = m_ok && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // The limit is in force.
    bool active() const { return m_ok; }

private:
    struct rlimit m_before {};
    void (*m_handler)(int) = SIG_DFL;
    bool m_ok = false;
};

}  // namespace testsupport
