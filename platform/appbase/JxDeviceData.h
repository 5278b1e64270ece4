#pragma once
// The machine record passed by value everywhere in the program: a machine
// model (fields id .. localImgFile) and, for a found or connected machine, its
// link (fields isUsb .. isConnected). A default record is the "Velta Lumo"
// model "M760" with no connection.

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

namespace Jxen {

struct _Jx_DEVICE_DATA {
    // Model identity.
    qint32 id = -1;
    QString snPrefix;
    QString type = QStringLiteral("M760");
    qint32 serieId = 0;
    QString series = QStringLiteral("Velta Lumo");
    QString maker;
    QString imgFileUrl;
    QString localImgFile;
    // Connection fields.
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

    // Resets the connection fields to their start values, keeping the model.
    void clearConnectionFields()
    {
        const _Jx_DEVICE_DATA blank;
        isUsb = blank.isUsb;
        isHid = blank.isHid;
        snNumber = blank.snNumber;
        pid = blank.pid;
        vid = blank.vid;
        name = blank.name;
        rssi = blank.rssi;
        address = blank.address;
        firmwareVer = blank.firmwareVer;
        bleVer = blank.bleVer;
        isConnected = blank.isConnected;
    }

    bool operator==(const _Jx_DEVICE_DATA& o) const
    {
        return id == o.id && snPrefix == o.snPrefix && type == o.type && serieId == o.serieId && series == o.series
               && maker == o.maker && imgFileUrl == o.imgFileUrl && localImgFile == o.localImgFile && isUsb == o.isUsb
               && isHid == o.isHid && snNumber == o.snNumber && pid == o.pid && vid == o.vid && name == o.name
               && rssi == o.rssi && address == o.address && firmwareVer == o.firmwareVer && bleVer == o.bleVer
               && isConnected == o.isConnected;
    }
    bool operator!=(const _Jx_DEVICE_DATA& o) const { return !(*this == o); }
};

// The web form in which the pages receive a machine: "id", "localName",
// "maker", "name", "serieId", "series", "type", "pid", "vid", "address",
// "deviceName", "firmwareVer"; the device name goes under "localName", "name"
// and "deviceName", the USB ids as numbers.
QJsonObject deviceWebForm(const _Jx_DEVICE_DATA& device);

// Registers the record (and its list) with the meta-type system under the
// name "Jxen::Jx_DEVICE_DATA" so that queued signals can carry it. Safe to
// call any number of times from any thread.
void registerDeviceDataMetaType();

}  // namespace Jxen

Q_DECLARE_METATYPE(Jxen::_Jx_DEVICE_DATA)
