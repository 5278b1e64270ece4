#include "JxThreadedLink.h"

#include <QDebug>
#include <QMetaObject>

namespace Jxen {

JxThreadedLink::JxThreadedLink(int linkKind, std::unique_ptr<JxRawDeviceIo> io, int pollMs, QObject* parent)
    : JxDeviceLink(parent), m_linkKind(linkKind), m_pollMs(qMax(1, pollMs)), m_io(std::move(io))
{}

JxThreadedLink::~JxThreadedLink()
{
    stopThread();
}

int JxThreadedLink::linkKind() const
{
    return m_linkKind;
}

void JxThreadedLink::open()
{
    if (m_state != State::Closed || !m_io)
        return;
    stopThread();  // a thread of an earlier, ended session
    m_state = State::Opening;
    m_stop = false;
    m_running = true;
    m_thread = std::thread([this] { run(); });
}

void JxThreadedLink::close()
{
    m_state = State::Closed;
    stopThread();
}

bool JxThreadedLink::isOpen() const
{
    return m_state == State::Open;
}

bool JxThreadedLink::write(const QByteArray& bytes)
{
    if (m_state != State::Open)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writes.push_back(bytes);
    return true;
}

bool JxThreadedLink::threadRunning() const
{
    return m_running;
}

void JxThreadedLink::stopThread()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void JxThreadedLink::run()
{
    QString error;
    if (!m_io->open(&error)) {
        m_io->close();
        m_running = false;
        postOpenFailed(error.isEmpty() ? QStringLiteral("the machine cannot be opened") : error);
        return;
    }
    postOpened();

    auto writeQueued = [this, &error]() -> bool {
        for (;;) {
            QByteArray next;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_writes.empty())
                    return true;
                next = std::move(m_writes.front());
                m_writes.pop_front();
            }
            if (!m_io->write(next, &error))
                return false;
        }
    };

    bool failed = false;
    while (!m_stop) {
        if (!writeQueued()) {
            failed = true;
            break;
        }
        QByteArray bytes;
        const int n = m_io->read(bytes, m_pollMs, &error);
        if (n < 0) {
            failed = true;
            break;
        }
        if (n > 0)
            postData(bytes.left(n));
    }
    if (!failed)
        writeQueued();  // what was written before close() still goes out
    m_io->close();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_writes.clear();
    }
    m_running = false;
    if (failed)
        postLost(error.isEmpty() ? QStringLiteral("device I/O failed") : error);
}

void JxThreadedLink::postOpened()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_state != State::Opening)
                return;
            m_state = State::Open;
            emit opened();
        },
        Qt::QueuedConnection);
}

void JxThreadedLink::postOpenFailed(const QString& reason)
{
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            if (m_state != State::Opening)
                return;
            m_state = State::Closed;
            stopThread();
            emit openFailed(reason);
        },
        Qt::QueuedConnection);
}

void JxThreadedLink::postData(const QByteArray& bytes)
{
    QMetaObject::invokeMethod(
        this,
        [this, bytes] {
            if (m_state == State::Open)
                emit dataReceived(bytes);
        },
        Qt::QueuedConnection);
}

void JxThreadedLink::postLost(const QString& reason)
{
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            if (m_state == State::Closed)
                return;
            const bool wasOpen = m_state == State::Open;
            m_state = State::Closed;
            stopThread();
            if (wasOpen)
                emit lost(reason);
            else
                emit openFailed(reason);
        },
        Qt::QueuedConnection);
}

}  // namespace Jxen
