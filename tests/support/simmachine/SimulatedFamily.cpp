#include "SimulatedFamily.h"

#include "SimulatedK7.h"
#include "SimulatedMachine.h"
#include "SimulatedMachineRegistry.h"
#include "SimulatedTaggedCutter.h"
#include "SimulatedTextCutter.h"

namespace testsupport {

SimulatedFamilyMachine addFamilyMachine(SimulatedMachineRegistry& registry, const QString& family,
                                        const QByteArray& k7LinkKey)
{
    SimulatedFamilyMachine result;
    const bool k7 = family == QLatin1String("K7");
    const bool k8 = family == QLatin1String("K8");
    const bool k9 = family == QLatin1String("K9");
    if (!k7 && !k8 && !k9)
        return result;
    result.family = family;
    if (k7) {
        result.machine = registry.addHid(QStringLiteral("Simulated K7"), QStringLiteral("M72"));
        result.k7 = SimulatedK7::install(*result.machine, k7LinkKey);
        return result;
    }
    result.machine = registry.addUsb(k8 ? QStringLiteral("Simulated K8") : QStringLiteral("Simulated K9"),
                                     k8 ? QStringLiteral("M74") : QStringLiteral("M760"));
    const Jxen::_Jx_DEVICE_DATA found = result.machine->record();
    result.text = SimulatedTextCutter::install(*result.machine, k8 ? SimulatedTextCutter::K8 : SimulatedTextCutter::K9);
    // The job side reads the packets and answers them and the mat check
    // before the text commands are looked at.
    result.tagged = SimulatedTaggedCutter::install(*result.machine, SimulatedTaggedCutter::factorySecrets());
    result.machine->setRecord(found);  // keep the name, address and USB ids a search reports
    return result;
}

}  // namespace testsupport
