#pragma once
// The test start of the program: with the configuration's test flag
// ("app/test") on and a machine family in "test/simulatedMachine" ("K7",
// "K8" or "K9"), the simulated-machine plugin named by
// "test/simulatedMachinePlugin" (the library the test build makes in
// tests/support/simmachine/plugin) offers one simulated machine to the device
// manager's searches, next to the real transports. Anything else, the default
// included, offers nothing and loads nothing.

#include <QString>

namespace Jxen {
class JxDeviceManagerBase;
}

namespace JxTestMachine {

// Offers the configured simulated machine once per process; true when one is
// offered (now or before). A plugin that cannot be loaded or refuses the
// family is logged and leaves the manager as it was.
bool offerConfigured(Jxen::JxDeviceManagerBase& manager);

}  // namespace JxTestMachine
