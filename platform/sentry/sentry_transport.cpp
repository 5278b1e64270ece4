// Envelope delivery of our report client: one background thread with
// its own network access manager posts the queued envelopes.

#include "sentry_internal.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>

#include <condition_variable>
#include <mutex>

namespace sentryinspection::detail {

namespace {
// A report that cannot be delivered within this time is given up.
constexpr int kTransferTimeoutMs = 15000;
// How long the end of the transport waits for its thread.
constexpr unsigned long kStopBoundMs = 3000;
}  // namespace

bool parseDsn(const QByteArray& dsn, Endpoint* endpoint)
{
    const QUrl url(QString::fromUtf8(dsn), QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty()
        || url.userName().isEmpty())
        return false;
    QStringList segments = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.isEmpty())
        return false;
    const QString projectId = segments.takeLast();
    QString path = QStringLiteral("/");
    for (const QString& segment : segments)
        path += segment + QLatin1Char('/');
    path += QStringLiteral("api/") + projectId + QStringLiteral("/envelope/");

    QUrl target;
    target.setScheme(scheme);
    target.setHost(url.host());
    target.setPort(url.port());
    target.setPath(path);
    endpoint->url = target;
    endpoint->publicKey = url.userName().toUtf8();
    return true;
}

class TransportThread : public QThread {
public:
    TransportThread(const Endpoint& endpoint, bool debug) : m_endpoint(endpoint), m_debug(debug) {}

    ~TransportThread() override { stop(); }

    // Ends the thread's loop; true when it ended within the bound. Its posts
    // are asynchronous, so the loop answers the quit at once; one that does
    // not is left running rather than waited for without end.
    bool stopWithin(unsigned long boundMs)
    {
        quit();
        if (!wait(boundMs))
            return false;
        stop();
        return true;
    }

    bool startAndWait()
    {
        start();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait(lock, [this] { return m_receiver != nullptr || m_finished; });
        return m_receiver != nullptr;
    }

    void stop()
    {
        quit();
        wait();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = 0;
        m_cv.notify_all();
    }

    void enqueue(const QByteArray& envelope)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_receiver)
            return;
        ++m_pending;
        QMetaObject::invokeMethod(
            m_receiver, [this, envelope] { post(envelope); }, Qt::QueuedConnection);
    }

    bool waitIdle(quint64 timeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_pending == 0; });
    }

protected:
    void run() override
    {
        QNetworkAccessManager manager;
        QObject receiver;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_manager = &manager;
            m_receiver = &receiver;
        }
        m_cv.notify_all();
        exec();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_manager = nullptr;
        m_receiver = nullptr;
        m_finished = true;
        m_cv.notify_all();
    }

private:
    void post(const QByteArray& envelope)
    {
        QNetworkRequest request(m_endpoint.url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-sentry-envelope"));
        request.setRawHeader("X-Sentry-Auth", "Sentry sentry_version=7, sentry_client=dorvik-report/1.0, sentry_key="
                                                  + m_endpoint.publicKey);
        request.setTransferTimeout(kTransferTimeoutMs);
        QNetworkReply* reply = m_manager->post(request, envelope);
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const bool delivered = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
            if (m_debug && !delivered)
                qCDebug(lcDorvik) << "report client: delivery failed, HTTP status" << status;
            countDelivery(delivered);
            reply->deleteLater();
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_pending > 0)
                --m_pending;
            m_cv.notify_all();
        });
    }

    const Endpoint m_endpoint;
    const bool m_debug;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    QNetworkAccessManager* m_manager = nullptr;
    QObject* m_receiver = nullptr;
    bool m_finished = false;
    int m_pending = 0;
};

Transport::Transport(const Endpoint& endpoint, bool debug)
    : m_thread(std::make_unique<TransportThread>(endpoint, debug))
{}

Transport::~Transport()
{
    // A thread still running is never destroyed (that ends the program): it
    // is left to the end of the process.
    if (!m_thread->stopWithin(kStopBoundMs)) {
        qCWarning(lcDorvik) << "report client: the delivery thread did not end within" << kStopBoundMs
                            << "ms; it is left to the end of the process";
        (void)m_thread.release();
    }
}

bool Transport::start()
{
    if (!QCoreApplication::instance())
        return false;
    return m_thread->startAndWait();
}

void Transport::enqueue(const QByteArray& envelope)
{
    m_thread->enqueue(envelope);
}

bool Transport::waitIdle(quint64 timeoutMs)
{
    return m_thread->waitIdle(timeoutMs);
}

}  // namespace sentryinspection::detail
