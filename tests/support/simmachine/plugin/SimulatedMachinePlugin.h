#pragma once
// The simulated machine as a plugin of the program's test start: offers one
// machine of a family (K7 over HID, K8 and K9 over USB) to the device
// manager's searches, next to the real transports, through the registry of
// this folder's parent. The machine is set up as the tests set theirs up
// (SimulatedFamily.h): it answers the family's commands and takes whole jobs;
// a K7 deciphers with the program's link key setting, holds material and
// carries the fine-point blade "FP1" the default materials cut with (the
// setting "test/simulatedBlade" names another tool code, for trying a tool
// change).

#include "JxSimulatedMachineOffer.h"
#include "SimulatedFamily.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>


namespace testsupport {
class SimulatedMachineRegistry;
}  // namespace testsupport

class SimulatedMachinePlugin : public QObject, public Jxen::JxSimulatedMachineOffer {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID JxSimulatedMachineOffer_iid)
    Q_INTERFACES(Jxen::JxSimulatedMachineOffer)

public:
    SimulatedMachinePlugin();
    ~SimulatedMachinePlugin() override;

    bool offer(Jxen::JxDeviceManagerBase& manager, const QString& family) override;

    // For the end-to-end tests of the test start: the PLT text of every job
    // the machine took to its end, in order (K7: each finished job; K8 / K9:
    // each complete tool text), as QByteArray values.
    Q_INVOKABLE QVariantList finishedJobs() const;

private:
    // Owned by the application object, so the machine leaves the loopback bus
    // before the process tears its statics down.
    QPointer<testsupport::SimulatedMachineRegistry> m_registry;
    testsupport::SimulatedFamilyMachine m_machine;  // keeps the machine's behaviour alive
};
