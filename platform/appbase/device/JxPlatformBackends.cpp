#include "JxBluetoothBackend.h"
#include "JxDeviceManagerBase.h"

namespace Jxen {

JxDeviceManagerBase::BackendList JxDeviceManagerBase::platformBackends()
{
    BackendList list;
    list.push_back(std::make_shared<JxBluetoothBackend>());
    return list;
}

}  // namespace Jxen
