#pragma once
// The device front the PLT manager writes to and reads from.
//
// TEMPORARY MINIMAL STAND-IN: until the device front Jxen::DeviceManager
// (common/device) lands, this is a process-wide transport base of its own
// (Jxen::JxDeviceManagerBase, with the platform's backends), offering exactly
// what the PLT manager uses of the device front: sendData(bytes, false) and
// sig_readData. To be replaced by Jxen::DeviceManager::instance().

namespace Jxen {
class JxDeviceManagerBase;
}

// The process-wide device front, created on first use in the application's
// thread.
Jxen::JxDeviceManagerBase& pltDeviceFront();
