#include "JxBluetoothBackend.h"
#include "JxDeviceManagerBase.h"
#include "JxHidBackend.h"
#include "JxUsbBackend.h"

namespace Jxen {

JxDeviceManagerBase::BackendList JxDeviceManagerBase::platformBackends()
{
    BackendList list;
    list.push_back(std::make_shared<JxUsbBackend>());
    list.push_back(std::make_shared<JxHidBackend>());
    list.push_back(std::make_shared<JxBluetoothBackend>());
    return list;
}

}  // namespace Jxen
