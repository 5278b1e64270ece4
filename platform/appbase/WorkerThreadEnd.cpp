#include "WorkerThreadEnd.h"

#include "DorvikLog.h"

#include <QThread>

namespace Jxen {

bool endWorkerThread(QThread* thread, unsigned long boundMs, const char* what)
{
    if (!thread)
        return true;
    thread->quit();
    if (thread->wait(boundMs))
        return true;
    qCWarning(lcDorvik) << what << "did not end within" << boundMs << "ms; it is left to end on its own";
    thread->setParent(nullptr);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater, Qt::UniqueConnection);
    // It may have finished between the wait and the connection.
    if (thread->isFinished())
        thread->deleteLater();
    return false;
}

}  // namespace Jxen
