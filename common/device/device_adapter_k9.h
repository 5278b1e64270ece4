#pragma once
// Adapter of the K9 cutter family: the text command set without the LCD,
// edge-scan, offset, language-pack and get-all commands, with a Bluetooth
// module version command of its own; its parser knows the replies both text
// families share (serial number, versions, alarm, MAC, acknowledgements,
// mat check, progress) and drops the rest.
//
// - The reply watchdog is stopped when the machine accepts a packet or asks
//   for it again, not by other bytes and not by the final rejection.
// - A mat-check error asks for the alarm log at once.
// - The single-tool fallback timer is released after it fired and made anew
//   the next time it is needed.
// - clearBuffer() forgets a reply of which only a part has arrived.

#include "device_adapter_text.h"

namespace Jxen {

class DeviceAdapterK9 : public DeviceAdapterText {
    Q_OBJECT
public:
    explicit DeviceAdapterK9(JxDeviceManagerBase* manager, QObject* parent = nullptr);
    ~DeviceAdapterK9() override;

    void pause(bool paused);

public slots:
    void clearBuffer();

protected:
    bool isCurrentFamily() const override;
    bool hasCommand(TYPE_COMMAND command) const override;
    bool hasLcdItem(TYPE_MACHINE item) const override;
    void afterMatCheckError() override;
    QString firmwareVersionFrom(const QString& field) const override;
    void logPlateCheck(float width, float length) const override;
    void onSingleFallbackFired() override;
};

}  // namespace Jxen
