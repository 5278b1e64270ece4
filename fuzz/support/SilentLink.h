#pragma once
// An open link for the protocol targets: it reports a connected machine and
// drops whatever the adapter under test sends.

#include "JxDeviceManagerBase.h"

namespace fuzz {

class SilentLink : public Jxen::JxDeviceManagerBase
{
public:
    bool isDeviceConnected() const override { return true; }
    bool sendData(const QByteArray&, bool) override { return true; }
};

}  // namespace fuzz
