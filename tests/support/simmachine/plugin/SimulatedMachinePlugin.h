#pragma once
// The simulated machine as a plugin of the program's test start: offers one
// machine of a family (K7 over HID, K8 and K9 over USB) to the device
// manager's searches, next to the real transports, through the registry of
// this folder's parent. The machine is set up as the tests set theirs up
// (SimulatedFamily.h): it answers the family's commands and takes whole jobs;
// a K7 deciphers with the program's link key setting.

#include "JxSimulatedMachineOffer.h"
#include "SimulatedFamily.h"

#include <QObject>
#include <QPointer>


namespace testsupport {
class SimulatedMachineRegistry;
}  // namespace testsupport

class SimulatedMachinePlugin : public QObject, public Jxen::JxSimulatedMachineOffer
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID JxSimulatedMachineOffer_iid)
    Q_INTERFACES(Jxen::JxSimulatedMachineOffer)

public:
    SimulatedMachinePlugin();
    ~SimulatedMachinePlugin() override;

    bool offer(Jxen::JxDeviceManagerBase& manager, const QString& family) override;

private:
    // Owned by the application object, so the machine leaves the loopback bus
    // before the process tears its statics down.
    QPointer<testsupport::SimulatedMachineRegistry> m_registry;
    testsupport::SimulatedFamilyMachine m_machine;  // keeps the machine's behaviour alive
};
