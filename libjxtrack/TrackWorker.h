#pragma once
// The object on the analytics worker thread: every upload the facade asks
// for (JxTrack::flush, a queued call of doFlush) runs here, one after
// another.

#include <QObject>

namespace Jxen {

class TrackWorker : public QObject
{
    Q_OBJECT
public:
    explicit TrackWorker(QObject* parent = nullptr);

public slots:
    // Sends what the kit has queued; logs "flush state:" with whether the
    // queue ended empty.
    void doFlush();
};

}  // namespace Jxen
