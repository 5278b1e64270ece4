#include "JxMachineKinds.h"

#include "JxDeviceLink.h"

namespace Jxen {

namespace {

bool isHidName(const QString& name)
{
    return name.endsWith(QLatin1String("-HID"));
}

}  // namespace

std::optional<DEVICETYPE> machineKindOf(quint16 vid, quint16 pid, bool hid)
{
    for (auto it = deviceTable.cbegin(); it != deviceTable.cend(); ++it) {
        if (it->vid == vid && it->pid == pid && isHidName(it->name) == hid)
            return it.key();
    }
    return std::nullopt;
}

std::optional<DEVICETYPE> machineKindNamed(const QString& name)
{
    for (auto it = deviceTable.cbegin(); it != deviceTable.cend(); ++it) {
        if (it->name == name)
            return it.key();
    }
    return std::nullopt;
}

_Jx_DEVICE_DATA recordForKind(DEVICETYPE kind, const QList<_Jx_DEVICE_DATA>& knownModels)
{
    const DeviceInfo info = deviceTable.value(kind);
    const QString modelCode = info.name.section(QLatin1Char('-'), 0, 0);
    _Jx_DEVICE_DATA record;
    record.type = modelCode;
    for (const _Jx_DEVICE_DATA& model : knownModels) {
        if (model.type == modelCode) {
            record = model;
            break;
        }
    }
    record.name = info.name;
    record.vid = info.vid;
    record.pid = info.pid;
    record.isConnected = false;
    applyLinkKindToRecord(record, isHidName(info.name) ? LinkHid : LinkUsb);
    return record;
}

bool usbIdsForRecord(const _Jx_DEVICE_DATA& record, quint16* vid, quint16* pid)
{
    if (record.vid != 0 || record.pid != 0) {
        *vid = record.vid;
        *pid = record.pid;
        return true;
    }
    if (const auto kind = machineKindNamed(record.name)) {
        const DeviceInfo info = deviceTable.value(*kind);
        *vid = info.vid;
        *pid = info.pid;
        return true;
    }
    return false;
}

}  // namespace Jxen
