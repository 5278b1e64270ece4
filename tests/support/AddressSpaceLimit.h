#pragma once
// Makes a large allocation fail: while an AddressSpaceLimit lives, the
// process may map at most `extraBytes` more than it had mapped when the
// object was made (RLIMIT_AS), so code that reserves memory for a size it
// was only told of (and not yet given) fails there, as malloc returns null
// and Qt's containers throw std::bad_alloc. Keep the guarded call short and
// on one thread: other threads of the process meet the limit too. The
// previous limit comes back with the end of the object.

#include <QFile>
#include <QtGlobal>

#include <sys/resource.h>

namespace testsupport {

class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(qint64 extraBytes)
    {
        const qint64 mapped = mappedBytes();
        m_ok = mapped > 0 && ::getrlimit(RLIMIT_AS, &m_before) == 0;
        if (!m_ok)
            return;
        struct rlimit limit = m_before;
        limit.rlim_cur = rlim_t(mapped + extraBytes);
        if (m_before.rlim_max != RLIM_INFINITY && limit.rlim_cur > m_before.rlim_max)
            limit.rlim_cur = m_before.rlim_max;
        m_ok = ::setrlimit(RLIMIT_AS, &limit) == 0;
    }
    ~AddressSpaceLimit()
    {
        if (m_ok)
            ::setrlimit(RLIMIT_AS, &m_before);
    }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

    // The limit is in force.
    bool active() const { return m_ok; }

    // What the process maps now ("VmSize" of /proc/self/status), 0 where
    // that cannot be read.
    static qint64 mappedBytes()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmSize:"))
                return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
        return 0;
    }

private:
    struct rlimit m_before {};
    bool m_ok = false;
};

}  // namespace testsupport
