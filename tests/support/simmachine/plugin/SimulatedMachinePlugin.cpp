#include "SimulatedMachinePlugin.h"

#include "JxConfigManager.h"
#include "SimulatedFamily.h"
#include "SimulatedMachineRegistry.h"

#include <QCoreApplication>

SimulatedMachinePlugin::SimulatedMachinePlugin() = default;
SimulatedMachinePlugin::~SimulatedMachinePlugin() = default;

bool SimulatedMachinePlugin::offer(Jxen::JxDeviceManagerBase& manager, const QString& family)
{
    using testsupport::SimulatedMachineRegistry;
    if (family != QLatin1String("K7") && family != QLatin1String("K8") && family != QLatin1String("K9"))
        return false;
    m_registry = new SimulatedMachineRegistry(manager, QCoreApplication::instance(),
                                              SimulatedMachineRegistry::Backends::AddToPlatform);
    // The same setting the program's K7 link reads its key from.
    const QByteArray key = Jxen::JxConfigManager::instance()->value(QStringLiteral("device/k7LinkKey"))
                               .toString()
                               .toLatin1();
    m_machine = testsupport::addFamilyMachine(*m_registry, family, key);
    return m_machine.isValid();
}
