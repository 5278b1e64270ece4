#include "TrackWorker.h"

#include "DorvikLog.h"
#include "SensorsAnalyticsSdk.h"

namespace Jxen {

TrackWorker::TrackWorker(QObject* parent) : QObject(parent) {}

void TrackWorker::doFlush()
{
    const bool empty = sensors_analytics::Sdk::Flush();
    qCInfo(lcDorvik).noquote() << "flush state:" << (empty ? "true" : "false");
}

}  // namespace Jxen
