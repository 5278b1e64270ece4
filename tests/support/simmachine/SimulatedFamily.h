#pragma once
// One simulated machine of a cutter family, complete enough to be connected
// and to cut a whole job: a K7 over HID (frames deciphered with the link
// key), or a K8 / K9 over USB that answers the "SSS" text commands
// (SimulatedTextCutter) and reads the tagged job packets back into the PLT
// text of each tool (SimulatedTaggedCutter, with the cutter's factory
// secrets). The program's test start and the end-to-end tests set machines
// up through here, so both meet the same machine.
//
//   testsupport::SimulatedMachineRegistry registry(Jxen::DeviceManager::instance());
//   testsupport::SimulatedFamilyMachine k8 = testsupport::addFamilyMachine(registry, "K8", QByteArray());
//   ... k8.tagged->toolTexts() ...

#include <QByteArray>
#include <QString>

#include <memory>

namespace testsupport {

class SimulatedK7;
class SimulatedMachine;
class SimulatedMachineRegistry;
class SimulatedTaggedCutter;
class SimulatedTextCutter;

struct SimulatedFamilyMachine {
    QString family;                                 // "K7", "K8" or "K9"
    SimulatedMachine* machine = nullptr;            // owned by the registry
    std::shared_ptr<SimulatedK7> k7;                // K7 only
    std::shared_ptr<SimulatedTextCutter> text;      // K8 and K9
    std::shared_ptr<SimulatedTaggedCutter> tagged;  // K8 and K9

    bool isValid() const { return machine != nullptr; }
};

// Adds a machine of the family to the registry ("Simulated K7" with model
// code M72, "Simulated K8" M74, "Simulated K9" M760); nothing (an invalid
// result) for another family. A K7 deciphers with k7LinkKey, which must be
// the program's link key setting.
SimulatedFamilyMachine addFamilyMachine(SimulatedMachineRegistry& registry, const QString& family,
                                        const QByteArray& k7LinkKey);

}  // namespace testsupport
