#pragma once
// Makes a file append-only while the object lives (the file system's
// append-only attribute, as "chattr +a" sets it): it may grow, but nothing
// can cut it shorter, also not the super-user. Together with FileSizeLimit
// it makes a write cut short that cannot be taken back. Setting the
// attribute needs the super-user's right to (CAP_LINUX_IMMUTABLE) and a file
// system that keeps it (ext4, xfs, btrfs): active() says whether it is in
// force. The attribute goes with the end of the object.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace testsupport {

class AppendOnlyFile {
public:
    explicit AppendOnlyFile(const QString& path) : m_path(QFile::encodeName(path)) { m_active = set(true); }
    ~AppendOnlyFile()
    {
        if (m_active)
            set(false);
    }
    AppendOnlyFile(const AppendOnlyFile&) = delete;
    AppendOnlyFile& operator=(const AppendOnlyFile&) = delete;

    bool active() const { return m_active; }

private:
    bool set(bool on)
    {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_APPEND_FL) : (flags & ~FS_APPEND_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QByteArray m_path;
    bool m_active = false;
};

}  // namespace testsupport
