#include "SimulatedMachinePlugin.h"

#include "JxConfigManager.h"
#include "SimulatedK7.h"
#include "SimulatedMachineRegistry.h"
#include "SimulatedTextCutter.h"

#include <QCoreApplication>

SimulatedMachinePlugin::SimulatedMachinePlugin() = default;
SimulatedMachinePlugin::~SimulatedMachinePlugin() = default;

bool SimulatedMachinePlugin::offer(Jxen::JxDeviceManagerBase& manager, const QString& family)
{
    using testsupport::SimulatedMachineRegistry;
    const bool k7 = family == QLatin1String("K7");
    const bool k8 = family == QLatin1String("K8");
    const bool k9 = family == QLatin1String("K9");
    if (!k7 && !k8 && !k9)
        return false;
    m_registry = new SimulatedMachineRegistry(manager, QCoreApplication::instance(),
                                              SimulatedMachineRegistry::Backends::AddToPlatform);
    if (k7) {
        testsupport::SimulatedMachine* machine = m_registry->addHid(QStringLiteral("Simulated K7"),
                                                                    QStringLiteral("M72"));
        // The same setting the program's K7 link reads its key from.
        const QByteArray key = Jxen::JxConfigManager::instance()->value(QStringLiteral("device/k7LinkKey"))
                                   .toString()
                                   .toLatin1();
        m_personality = testsupport::SimulatedK7::install(*machine, key);
        return true;
    }
    testsupport::SimulatedMachine* machine =
        m_registry->addUsb(k8 ? QStringLiteral("Simulated K8") : QStringLiteral("Simulated K9"),
                           k8 ? QStringLiteral("M74") : QStringLiteral("M760"));
    const Jxen::_Jx_DEVICE_DATA found = machine->record();
    m_personality = testsupport::SimulatedTextCutter::install(
        *machine, k8 ? testsupport::SimulatedTextCutter::K8 : testsupport::SimulatedTextCutter::K9);
    machine->setRecord(found);  // keep the name, address and USB ids a search reports
    return true;
}
