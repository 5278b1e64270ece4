#pragma once
// Helpers over the machine-kind table of the shared constant header, for the
// wired backends.

#include <QList>
#include <QString>

#include <optional>

#include "AppConstants.h"
#include "JxDeviceRecord.h"

namespace Jxen {

// The kind whose USB ids are (vid, pid) and whose connection name ends in
// "-HID" (hid true) or "-USB" (hid false).
std::optional<DEVICETYPE> machineKindOf(quint16 vid, quint16 pid, bool hid);

// The kind whose connection name is `name` ("M720-HID").
std::optional<DEVICETYPE> machineKindNamed(const QString& name);

// A found machine of `kind`: the known model with the kind's model code (the
// text before "-"), or a default record with that model code, with the
// connection name, the USB ids and the link flags of the kind.
_Jx_DEVICE_DATA recordForKind(DEVICETYPE kind, const QList<_Jx_DEVICE_DATA>& knownModels);

// The USB ids to open for a record: its own, else those of the kind its name
// names. False when neither gives ids.
bool usbIdsForRecord(const _Jx_DEVICE_DATA& record, quint16* vid, quint16* pid);

}  // namespace Jxen
