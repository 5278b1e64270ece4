#include "DeviceReport.h"

#include "Common.h"
#include "JxTrack.h"

#include <QJsonDocument>

#include <vector>

namespace {

qint64 millis(const QDateTime& time)
{
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

}  // namespace

DeviceReport::DeviceReport(QObject* parent) : QObject(parent) {}

void DeviceReport::upsertDevice(const QJsonObject& device)
{
    m_devices.insert(device.value(QStringLiteral("mac")).toString(), device);
}

QJsonObject DeviceReport::getTargetDevice(const QString& address) const
{
    return m_devices.value(address);
}

int DeviceReport::getDeviceCount() const
{
    return m_devices.size();
}

void DeviceReport::clearDevices()
{
    m_devices.clear();
}

void DeviceReport::clear()
{
    m_logType.clear();
    m_log.clear();
    m_device = Jxen::_Jx_DEVICE_DATA();
}

sensors_analytics::PropertiesNode DeviceReport::properties() const
{
    sensors_analytics::PropertiesNode node;
    node.SetString("device_logType", m_logType);
    std::vector<std::string> devices;
    for (const QJsonObject& device : m_devices)  // ascending address order
        devices.push_back(QJsonDocument(device).toJson(QJsonDocument::Compact).toStdString());
    node.SetList("search_devices", devices);
    node.SetNumber("begin_timestamp", std::int64_t(millis(m_beginTime)));
    node.SetNumber("end_timestamp", std::int64_t(millis(m_endTime)));
    node.SetString("ble_status", m_bleStatus);
    node.SetBool("search_status", m_searchStatus);
    if (m_logType == "connect") {
        node.SetString("connected_type", m_connectedType);
        node.SetBool("connected_status", m_device.isConnected);
        node.SetString("device_mac", m_device.address.toUtf8().toStdString());
        node.SetString("device_sn", m_device.snNumber.toUtf8().toStdString());
        node.SetNumber("device_rssi", int(m_device.rssi));
        node.SetString("device_type", m_device.type.toUtf8().toStdString());
        node.SetString("device_name", m_device.name.toUtf8().toStdString());
        node.SetString("device_version", m_device.firmwareVer.toUtf8().toStdString());
    }
    node.SetString("log", m_log);
    return node;
}

void DeviceReport::PCPerformanceDeviceLog()
{
    m_device = Common::Instance()->getCurrentDevice();
    Jxen::JxTrack::trackEvent("PCPerformanceDeviceLog", properties());
    Jxen::JxTrack::flush();
    clear();
}
