#include "TrackWorker.h"

#include "DorvikLog.h"
#include "SensorsAnalyticsSdk.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QUrl>

namespace Jxen {

TrackWorker::TrackWorker(QObject* parent) : QObject(parent) {}

void TrackWorker::lookUpRegion(const QString& url, int timeoutMs,
                               std::function<void(bool answered, const QByteArray&)> ended)
{
    if (thread()->isInterruptionRequested()) {
        ended(false, QByteArray());
        return;
    }
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request{QUrl(url)};
    if (timeoutMs > 0)
        request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = m_network->get(request);
    // Once, whether the answer, an error, the time-out or the thread's end
    // comes first.
    connect(reply, &QNetworkReply::finished, this, [reply, ended = std::move(ended)] {
        const bool answered = reply->error() == QNetworkReply::NoError;
        reply->deleteLater();
        ended(answered, answered ? reply->readAll() : QByteArray());
    });
}

void TrackWorker::endRequests()
{
    if (!m_network)
        return;
    for (QNetworkReply* reply : m_network->findChildren<QNetworkReply*>())
        reply->abort();
    delete m_network;
    m_network = nullptr;
}

void TrackWorker::doFlush()
{
    if (m_flushing) {
        m_again = true;
        return;
    }
    m_flushing = true;
    do {
        m_again = false;
        const bool empty = sensors_analytics::Sdk::Flush();
        qCInfo(lcDorvik).noquote() << "flush state:" << (empty ? "true" : "false");
    } while (m_again && !thread()->isInterruptionRequested());
    m_flushing = false;
}

}  // namespace Jxen
