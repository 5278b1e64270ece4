#include "TrackWorker.h"

#include "DorvikLog.h"
#include "SensorsAnalyticsSdk.h"

#include <QThread>

namespace Jxen {

TrackWorker::TrackWorker(QObject* parent) : QObject(parent) {}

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
