#pragma once
// TEMPORARY MINIMAL STAND-IN for the device connection dialog: a plain
// widget with the operations the connection manager calls on it. Each call
// is recorded in callsForStandIn ("name" or "name:argument"); nothing is
// shown or searched.

#include <QString>
#include <QStringList>
#include <QWidget>

class DeviceConnectionView : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceConnectionView(QWidget* parent = nullptr) : QWidget(parent) {}

    // Set by the connection manager: the dialog was opened to connect before
    // making.
    bool m_forMake = false;

    void clearSelectedState() { m_callsForStandIn << QStringLiteral("clearSelectedState"); }
    void updateConnectedDeviceSNToUI(const QString& sn) { record(QStringLiteral("sn"), sn); }
    void updateConnectedDeviceFirmwareVerToUI(const QString& version) { record(QStringLiteral("firmware"), version); }
    void updateConnectedDeviceBleVerToUI(const QString& version) { record(QStringLiteral("ble"), version); }
    void updateConnectedDeviceMacAddrToUI(const QString& address) { record(QStringLiteral("mac"), address); }
    void checkBleVer() { m_callsForStandIn << QStringLiteral("checkBleVer"); }
    void searchDeviceAgain(int delay) { record(QStringLiteral("searchDeviceAgain"), QString::number(delay)); }

    QStringList m_callsForStandIn;

private:
    void record(const QString& name, const QString& argument) { m_callsForStandIn << name + QLatin1Char(':') + argument; }
};
