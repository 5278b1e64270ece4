#pragma once
// Bluetooth machines. This platform has no Bluetooth transport for the
// machines: a search reports none and no record is opened over it (a connect
// to a Bluetooth record fails with "Bluetooth is not available").

#include "JxDeviceLink.h"

namespace Jxen {

class JxBluetoothBackend : public JxDeviceBackend {
public:
    QString name() const override;
    QList<_Jx_DEVICE_DATA> search(const QList<_Jx_DEVICE_DATA>& knownModels, const QString& modelCode) override;
    bool handles(const _Jx_DEVICE_DATA& record) const override;
    std::unique_ptr<JxDeviceLink> createLink(const _Jx_DEVICE_DATA& record) override;
};

}  // namespace Jxen
