#pragma once
// A link whose device I/O runs on a thread of its own (HID and plain USB).
// The thread opens the device, then alternates between writing what is queued
// (in call order) and waiting a short while for incoming bytes. Results reach
// the GUI thread as the link's signals. A device that fails while reading or
// writing (for example unplugged mid-read) ends the thread and the link
// reports lost(); close() stops the thread after the writes already queued
// and waits for it.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "JxDeviceLink.h"

namespace Jxen {

// The device operations the link thread calls; all of them on that thread.
class JxRawDeviceIo {
public:
    virtual ~JxRawDeviceIo() = default;
    virtual bool open(QString* error) = 0;
    // Waits up to timeoutMs for bytes. Returns the number of bytes put into
    // `bytes` (0 when none came), or -1 when the device failed (`error` says why).
    virtual int read(QByteArray& bytes, int timeoutMs, QString* error) = 0;
    virtual bool write(const QByteArray& bytes, QString* error) = 0;
    virtual void close() = 0;
};

class JxThreadedLink : public JxDeviceLink {
    Q_OBJECT
public:
    // pollMs: the longest wait for incoming bytes before queued writes go out.
    JxThreadedLink(int linkKind, std::unique_ptr<JxRawDeviceIo> io, int pollMs = 10, QObject* parent = nullptr);
    ~JxThreadedLink() override;

    int linkKind() const override;
    void open() override;
    void close() override;
    bool isOpen() const override;
    bool write(const QByteArray& bytes) override;

    // Whether the I/O thread is still running (for tests).
    bool threadRunning() const;

private:
    enum class State { Closed, Opening, Open };

    void run();
    void stopThread();
    void postOpened();
    void postOpenFailed(const QString& reason);
    void postData(const QByteArray& bytes);
    void postLost(const QString& reason);

    const int m_linkKind;
    const int m_pollMs;
    std::unique_ptr<JxRawDeviceIo> m_io;
    State m_state = State::Closed;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
    mutable std::mutex m_mutex;
    std::deque<QByteArray> m_writes;
};

}  // namespace Jxen
