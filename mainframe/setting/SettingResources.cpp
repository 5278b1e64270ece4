#include "SettingResources.h"

#include <QResource>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initSettingResources()
{
    Q_INIT_RESOURCE(setting);
}

void ensureSettingResources()
{
    static const bool done = [] {
        initSettingResources();
        return true;
    }();
    Q_UNUSED(done);
}
