#include "DeviceResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerDeviceBundle()
{
    Q_INIT_RESOURCE(device_panels);
    Q_INIT_RESOURCE(device_upgrade);
}

void initDeviceResources()
{
    static const bool registered = [] {
        registerDeviceBundle();
        return true;
    }();
    Q_UNUSED(registered)
}
