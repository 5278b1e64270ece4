// TEMPORARY minimal stand-in for the K8 language-pack transfer, to be replaced
// by the language-pack worker's owner (this file goes away with it). Until
// then a requested transfer is answered at once as failed, so the caller is
// never left waiting for a verdict that cannot come.
#include "device_adapter_k8.h"

#include <QDebug>

namespace Jxen {

void DeviceAdapterK8::upgradeLang(const QString& path)
{
    qWarning() << "K8 language-pack transfer is not available in this build:" << path;
    emit sig_upgradeLangStatu(false);
}

}  // namespace Jxen
