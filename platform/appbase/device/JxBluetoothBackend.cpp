#include "JxBluetoothBackend.h"

#include "JxDeviceManagerBase.h"

#include <QMetaObject>

namespace Jxen {

namespace {

// A link that can never open.
class UnavailableLink : public JxDeviceLink {
public:
    int linkKind() const override { return LinkBluetooth; }
    void open() override
    {
        QMetaObject::invokeMethod(
            this, [this] { emit openFailed(QStringLiteral("Bluetooth is not available")); }, Qt::QueuedConnection);
    }
    void close() override {}
    bool isOpen() const override { return false; }
    bool write(const QByteArray&) override { return false; }
};

}  // namespace

QString JxBluetoothBackend::name() const
{
    return QStringLiteral("Bluetooth");
}

QList<_Jx_DEVICE_DATA> JxBluetoothBackend::search(const QList<_Jx_DEVICE_DATA>&, const QString&)
{
    return {};
}

bool JxBluetoothBackend::handles(const _Jx_DEVICE_DATA& record) const
{
    return linkKindOfRecord(record) == LinkBluetooth;
}

std::unique_ptr<JxDeviceLink> JxBluetoothBackend::createLink(const _Jx_DEVICE_DATA&)
{
    return std::make_unique<UnavailableLink>();
}

}  // namespace Jxen
