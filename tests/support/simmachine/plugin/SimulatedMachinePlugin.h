#pragma once
// The simulated machine as a plugin of the program's test start: offers one
// machine of a family (K7 over HID, K8 and K9 over USB) to the device
// manager's searches, next to the real transports, through the registry of
// this folder's parent. The machine answers as the family's personality does
// in the tests; a K7 deciphers with the program's link key setting.

#include "JxSimulatedMachineOffer.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace testsupport {
class SimulatedMachineRegistry;
class SimulatedMachine;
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
    std::shared_ptr<void> m_personality;  // keeps the machine's behaviour alive
};
