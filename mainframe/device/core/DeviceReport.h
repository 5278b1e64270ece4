#pragma once
// The device search and connection report: collects the machines seen during
// a search with their signal strengths, when the search or connection began
// and ended, the Bluetooth state and the link kind, and sends it as the
// analytics event "PCPerformanceDeviceLog". Sending copies the current
// machine, posts the event and then clears only the log type, the machine
// and the log: the machines seen, the times and the statuses carry over into
// the next report until they are overwritten (or, for the machines, emptied).
// GUI thread only.

#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>

#include <string>

#include "JxDeviceData.h"
#include "PropertiesNode.h"

class DeviceReport : public QObject {
    Q_OBJECT
public:
    explicit DeviceReport(QObject* parent = nullptr);

    // Stores {"mac", "rssi", "name"} under its "mac" text, replacing an entry
    // with the same address.
    void upsertDevice(const QJsonObject& device);
    // The entry of that address, or an empty object.
    QJsonObject getTargetDevice(const QString& address) const;
    int getDeviceCount() const;
    void clearDevices();

    // Empties the log type and the log and resets the machine; everything
    // else is kept.
    void clear();

    // The event's properties as they would be sent now (machine field as it
    // stands).
    sensors_analytics::PropertiesNode properties() const;
    // Copies the current machine, sends the event, flushes, then clear().
    void PCPerformanceDeviceLog();

    std::string m_logType;
    Jxen::_Jx_DEVICE_DATA m_device;
    QMap<QString, QJsonObject> m_devices;
    QDateTime m_beginTime;
    QDateTime m_endTime;
    std::string m_bleStatus;
    std::string m_connectedType;
    std::string m_log;
    bool m_searchStatus = false;
};
