#pragma once
// An open link for the protocol targets: it reports a connected machine and
// drops whatever the adapter under test sends.

#include "Common.h"
#include "JxDeviceManagerBase.h"

namespace fuzz {

// Makes the current machine the given model, connected, so the family's
// adapter takes the bytes it is fed.
inline void selectModel(const QString& modelCode)
{
    Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    if (device.type == modelCode && device.isConnected)
        return;
    device.type = modelCode;
    device.isConnected = true;
    Common::Instance()->setCurrentDeviceData(device);
}

class SilentLink : public Jxen::JxDeviceManagerBase {
public:
    bool isDeviceConnected() const override { return true; }
    bool sendData(const QByteArray&, bool) override { return true; }
};

}  // namespace fuzz
