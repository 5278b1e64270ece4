#pragma once
// Machines on USB HID (hidapi, hidraw). A search lists the devices whose
// (vendor id, product id) is one of the supported HID machines; the record
// gets the connection name of the machine kind ("M720-HID"), the model fields
// of the known model with that model code, the USB ids, the device path as its
// address and the HID flag.
//
// Reports: the machines use one unnumbered report of reportSize bytes (64 by
// default). A write is cut into reports of that size, each sent with report id
// 0 and zero-padded to full size; every report read is handed on whole.
// Opening uses the record's address as device path when it has one, else the
// first device with the record's USB ids (from the machine-kind table when the
// record has none).

#include "JxDeviceLink.h"

namespace Jxen {

class JxHidBackend : public JxDeviceBackend {
public:
    explicit JxHidBackend(int reportSize = 64);
    ~JxHidBackend() override;

    QString name() const override;
    QList<_Jx_DEVICE_DATA> search(const QList<_Jx_DEVICE_DATA>& knownModels, const QString& modelCode) override;
    bool handles(const _Jx_DEVICE_DATA& record) const override;
    std::unique_ptr<JxDeviceLink> createLink(const _Jx_DEVICE_DATA& record) override;

private:
    int m_reportSize;
    bool m_ready = false;
};

}  // namespace Jxen
