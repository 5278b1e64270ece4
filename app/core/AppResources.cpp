#include "AppResources.h"

#include <QtGlobal>

#include <mutex>

static void registerBundles()
{
    Q_INIT_RESOURCE(app);
    Q_INIT_RESOURCE(qml);
    Q_INIT_RESOURCE(account);
    Q_INIT_RESOURCE(calication);
    Q_INIT_RESOURCE(library);
    Q_INIT_RESOURCE(resources);
}

void AppResources::ensureLoaded()
{
    static std::once_flag once;
    std::call_once(once, registerBundles);
}
