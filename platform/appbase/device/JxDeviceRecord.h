#pragma once
// The machine record the device transport works with: Jxen::_Jx_DEVICE_DATA
// of the global-state part of this library (JxDeviceData.h).

#if __has_include("JxDeviceData.h")
#include "JxDeviceData.h"
#else
// TEMPORARY MINIMAL STAND-IN, to be replaced by the owning component (the
// record of the global-state part, JxDeviceData.h); used only while that
// header is absent.
#include <QList>
#include <QMetaType>
#include <QString>

namespace Jxen {

struct _Jx_DEVICE_DATA {
    qint32 id = -1;
    QString snPrefix;
    QString type = QStringLiteral("M760");
    qint32 serieId = 0;
    QString series = QStringLiteral("Velta Lumo");
    QString maker;
    QString imgFileUrl;
    QString localImgFile;
    bool isUsb = false;
    bool isHid = false;
    QString snNumber;
    quint16 pid = 0;
    quint16 vid = 0;
    QString name;
    qint16 rssi = 0;
    QString address;
    QString firmwareVer;
    QString bleVer;
    bool isConnected = false;
};

}  // namespace Jxen

Q_DECLARE_METATYPE(Jxen::_Jx_DEVICE_DATA)
#endif
