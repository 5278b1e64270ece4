#pragma once
// Machines on plain USB (libusb, bulk endpoints). A search lists the devices
// whose USB ids belong to a machine kind reached over USB ("M760-USB" ...);
// the record gets the connection name, the model fields of the known model
// with that model code, the USB ids, the address "usb:<bus>:<device address>"
// and the USB flag. Opening takes the device at the record's address when it
// has one, else the first device with the record's USB ids (from the
// machine-kind table when the record has none), claims the first interface
// that has a bulk IN and a bulk OUT endpoint (detaching a kernel driver that
// holds it) and moves bytes over those two endpoints.

#include <memory>

#include "JxDeviceLink.h"

namespace Jxen {

class JxUsbBackend : public JxDeviceBackend {
public:
    JxUsbBackend();
    ~JxUsbBackend() override;

    QString name() const override;
    QList<_Jx_DEVICE_DATA> search(const QList<_Jx_DEVICE_DATA>& knownModels, const QString& modelCode) override;
    bool handles(const _Jx_DEVICE_DATA& record) const override;
    std::unique_ptr<JxDeviceLink> createLink(const _Jx_DEVICE_DATA& record) override;

    struct Context;

private:
    std::shared_ptr<Context> m_context;
};

}  // namespace Jxen
