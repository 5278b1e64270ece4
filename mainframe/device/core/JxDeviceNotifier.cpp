#include "JxDeviceNotifier.h"

JxDeviceNotifier* JxDeviceNotifier::instance()
{
    static JxDeviceNotifier* notifier = new JxDeviceNotifier;
    return notifier;
}
