#pragma once
// The object on the analytics worker thread: every upload the facade asks
// for (JxTrack::flush, a queued call of doFlush) runs here, one after
// another. An upload waits for the collector in a local event loop of this
// thread, which also delivers the next queued doFlush: that call does not
// start a second upload inside the first (the kit's queue lock is held
// there), it asks for one more round when the running one ends.

//
// The region lookup is an ordinary request of this thread: lookUpRegion
// sends it and returns; its answer arrives later through the thread's event
// loop. The thread's end (endRequests, called on this thread as it
// finishes) aborts a lookup still on its way, so no lookup outlives the
// thread or holds up its end.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QNetworkAccessManager;

namespace Jxen {

class TrackWorker : public QObject {
    Q_OBJECT
public:
    explicit TrackWorker(QObject* parent = nullptr);

    // On this thread: GETs the URL; `ended` runs here once it is over, with
    // the body when an answer came without a network error, and with
    // nothing (answered false) after an error, once no byte arrived for
    // timeoutMs, or when the thread ends first.
    void lookUpRegion(const QString& url, int timeoutMs, std::function<void(bool answered, const QByteArray&)> ended);

public slots:
    // Sends what the kit has queued; logs "flush state:" with whether the
    // queue ended empty.
    void doFlush();
    // Aborts the lookups on their way and lets the network go (on this
    // thread, as it finishes).
    void endRequests();

private:
    bool m_flushing = false;
    bool m_again = false;
    QNetworkAccessManager* m_network = nullptr;
};

}  // namespace Jxen
