#include "BackgroundPool.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace Jxen {

namespace {

Q_GLOBAL_STATIC(QThreadPool, g_backgroundPool)

#ifdef Q_OS_LINUX
// On Linux, setpriority and getpriority with a thread's id act on that
// thread alone.
id_t threadId()
{
    return id_t(syscall(SYS_gettid));
}
#endif

}  // namespace

QThreadPool* backgroundPool()
{
    return g_backgroundPool();
}

int threadNiceness()
{
#ifdef Q_OS_LINUX
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, threadId());
    return errno == 0 ? nice : 0;
#else
    return 0;
#endif
}

void lowerToBackgroundPriority()
{
#ifdef Q_OS_LINUX
    // Once per thread: the tasks after find it done.
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
    if (threadNiceness() < kBackgroundNiceness)
        setpriority(PRIO_PROCESS, threadId(), kBackgroundNiceness);
#endif
}

}  // namespace Jxen
