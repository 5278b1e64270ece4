#include "SimulatedMachinePlugin.h"

#include "JxConfigManager.h"
#include "SimulatedFamily.h"
#include "SimulatedK7.h"
#include "SimulatedTaggedCutter.h"
#include "SimulatedMachineRegistry.h"

#include <QCoreApplication>

SimulatedMachinePlugin::SimulatedMachinePlugin() = default;
SimulatedMachinePlugin::~SimulatedMachinePlugin() = default;

QVariantList SimulatedMachinePlugin::finishedJobs() const
{
    QList<QByteArray> jobs;
    if (m_machine.k7)
        jobs = m_machine.k7->finishedJobs();
    else if (m_machine.tagged)
        jobs = m_machine.tagged->toolTexts();
    QVariantList list;
    for (const QByteArray& job : jobs)
        list << job;
    return list;
}

bool SimulatedMachinePlugin::offer(Jxen::JxDeviceManagerBase& manager, const QString& family)
{
    using testsupport::SimulatedMachineRegistry;
    if (family != QLatin1String("K7") && family != QLatin1String("K8") && family != QLatin1String("K9"))
        return false;
    m_registry = new SimulatedMachineRegistry(manager, QCoreApplication::instance(),
                                              SimulatedMachineRegistry::Backends::AddToPlatform);
    // The same setting the program's K7 link reads its key from.
    const QByteArray key =
        Jxen::JxConfigManager::instance()->value(QStringLiteral("device/k7LinkKey")).toString().toLatin1();
    m_machine = testsupport::addFamilyMachine(*m_registry, family, key);
    if (m_machine.k7) {
        // A machine ready for the materials the program suggests.
        const QString blade = Jxen::JxConfigManager::instance()
                                  ->value(QStringLiteral("test/simulatedBlade"), QStringLiteral("FP1"))
                                  .toString();
        m_machine.k7->setBladeCode(blade.toLatin1());
        m_machine.k7->setHasPaper(true);
    }
    return m_machine.isValid();
}
