#pragma once
// The object on the analytics worker thread: every upload the facade asks
// for (JxTrack::flush, a queued call of doFlush) runs here, one after
// another. An upload waits for the collector in a local event loop of this
// thread, which also delivers the next queued doFlush: that call does not
// start a second upload inside the first (the kit's queue lock is held
// there), it asks for one more round when the running one ends.

#include <QObject>

namespace Jxen {

class TrackWorker : public QObject {
    Q_OBJECT
public:
    explicit TrackWorker(QObject* parent = nullptr);

public slots:
    // Sends what the kit has queued; logs "flush state:" with whether the
    // queue ended empty.
    void doFlush();

private:
    bool m_flushing = false;
    bool m_again = false;
};

}  // namespace Jxen
