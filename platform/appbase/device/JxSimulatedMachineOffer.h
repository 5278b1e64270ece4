#pragma once
// The interface of the test build's simulated-machine plugin. A test start of
// the program (the configuration's test flag and a machine family chosen in
// the settings) loads the plugin and lets it offer one simulated machine to
// the device manager's searches, next to the real transports. Normal starts
// never load it.

#include <QString>
#include <QtPlugin>

namespace Jxen {

class JxDeviceManagerBase;

class JxSimulatedMachineOffer {
public:
    virtual ~JxSimulatedMachineOffer() = default;
    // Adds a simulated machine of the family ("K7", "K8" or "K9") to what the
    // manager's searches find, keeping the manager's own backends; false (and
    // nothing added) for another family.
    virtual bool offer(JxDeviceManagerBase& manager, const QString& family) = 0;
};

}  // namespace Jxen

#define JxSimulatedMachineOffer_iid "dorvik.test.JxSimulatedMachineOffer/1"
Q_DECLARE_INTERFACE(Jxen::JxSimulatedMachineOffer, JxSimulatedMachineOffer_iid)
