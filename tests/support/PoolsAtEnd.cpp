#include "TestSupport.h"

#include "BackgroundPool.h"

#include <QThreadPool>

namespace testsupport {

void waitForPoolsAtEnd(int boundMs)
{
    QThreadPool::globalInstance()->waitForDone(boundMs);
    Jxen::backgroundPool()->waitForDone(boundMs);
}

}  // namespace testsupport
