#include "JxTestMachine.h"

#include "JxConfigManager.h"
#include "JxDeviceManagerBase.h"
#include "JxSimulatedMachineOffer.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QPluginLoader>

namespace JxTestMachine {

bool offerConfigured(Jxen::JxDeviceManagerBase& manager)
{
    static bool offered = false;
    if (offered)
        return true;
    const Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
    if (!config->isTest())
        return false;
    const QString family = config->value(QStringLiteral("test/simulatedMachine")).toString();
    if (family.isEmpty())
        return false;
    const QString path = config->value(QStringLiteral("test/simulatedMachinePlugin")).toString();
    // The loader keeps the library loaded for the rest of the process.
    QPluginLoader loader(path);
    auto* plugin = qobject_cast<Jxen::JxSimulatedMachineOffer*>(loader.instance());
    if (!plugin) {
        qCWarning(lcDorvik) << "test start: no simulated machine plugin at" << path << loader.errorString();
        return false;
    }
    if (!plugin->offer(manager, family)) {
        qCWarning(lcDorvik) << "test start: the simulated machine plugin has no machine of the family" << family;
        return false;
    }
    qCInfo(lcDorvik) << "test start: a simulated" << family << "machine is offered to device searches";
    offered = true;
    return true;
}

}  // namespace JxTestMachine
