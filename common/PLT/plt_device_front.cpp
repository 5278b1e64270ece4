#include "plt_device_front.h"

#include "JxDeviceManagerBase.h"

#include <QCoreApplication>
#include <QThread>

// TEMPORARY MINIMAL STAND-IN for Jxen::DeviceManager::instance(); see the
// header.
Jxen::JxDeviceManagerBase& pltDeviceFront()
{
    static Jxen::JxDeviceManagerBase* front = [] {
        auto* manager = new Jxen::JxDeviceManagerBase;
        if (QCoreApplication::instance() && manager->thread() != QCoreApplication::instance()->thread())
            manager->moveToThread(QCoreApplication::instance()->thread());
        return manager;
    }();
    return *front;
}
