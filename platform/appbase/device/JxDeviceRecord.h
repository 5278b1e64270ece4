#pragma once
// The machine record the device transport works with.
//
// TEMPORARY MINIMAL STAND-IN, to be replaced by the owning component: the
// record belongs to the global-state part of this library (Common). Until it
// is there this header holds a record with exactly its fields; once it lands,
// this header only includes the owner's header.

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>

namespace Jxen {

struct _Jx_DEVICE_DATA {
    int id = -1;
    QString snPrefix;
    QString type = QStringLiteral("M760");
    int serieId = 0;
    QString series = QStringLiteral("Velta Lumo");
    QString maker;
    QString imgFileUrl;
    QString localImgFile;
    bool isUsb = false;
    bool isHid = false;
    QString snNumber;
    std::uint16_t pid = 0;
    std::uint16_t vid = 0;
    QString name;
    std::int16_t rssi = 0;
    QString address;
    QString firmwareVer;
    QString bleVer;
    bool isConnected = false;
};

}  // namespace Jxen

Q_DECLARE_METATYPE(Jxen::_Jx_DEVICE_DATA)
