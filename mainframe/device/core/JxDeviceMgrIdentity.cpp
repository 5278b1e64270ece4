// The connected machine's identity (serial number, firmware version,
// Bluetooth-module version, address), machine error logs and the
// transport's requests to move a machine to another link.

#include "JxDeviceMgr.h"

#include "Common.h"
#include "JxConfigManager.h"
#include "JxDeviceWindowHost.h"
#include "JxHelper.h"
#include "JxLogManager.h"
#include "JxTrack.h"
#include "device_manager.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDebug>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Process-wide time of the last error-log upload (none yet at start).
std::optional<qint64>& lastErrorLogUpload()
{
    static std::optional<qint64> last;
    return last;
}

}  // namespace

void JxDeviceMgr::onSerialNumber(const QString& sn)
{
    Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    qCInfo(lcDorvik) << "get sn(source):" << sn;
    QString printable = sn;
    printable.remove(QRegularExpression(QStringLiteral("[^\\x20-\\x7E]")));
    QString used = sn;
    if (printable.isEmpty()) {
        // No usable serial number: a substitute made from the machine's
        // address, else from this computer's identifier.
        used = QStringLiteral("E003E552001")
               + (!device.address.isEmpty() ? device.address : Jxen::JxHelper::getDeviceUuid().right(4));
        if (!m_substituteSnWritten) {
            m_substituteSnWritten = true;
            qCWarning(lcDorvik) << "the machine reported no usable serial number; writing the substitute" << used;
            Jxen::DeviceManager::instance().setSNNumber(used.toUtf8());
        }
    }
    qCInfo(lcDorvik) << "get sn(lastest):" << used;
    device.snNumber = used;
    _setCurrentConnectDeviceData(device);
    Jxen::JxConfigManager::instance()->setLastConnectedSN(sn);
    if (m_host)
        m_host->showConnectedSerialNumber(sn);
    Jxen::DeviceManager::instance().getFirmwareVersion();
}

void JxDeviceMgr::onFirmwareVersion(const QString& version)
{
    Jxen::DeviceManager& transport = Jxen::DeviceManager::instance();
    transport.getBleVersion();
    Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    device.firmwareVer = version;
    qCInfo(lcDorvik) << "++++++++++++++++++++firmwareVer" << device.name;
    _setCurrentConnectDeviceData(device);
    Jxen::JxConfigManager::instance()->setLastConnectedFirmwareVer(version);
    if (m_host)
        m_host->showConnectedFirmwareVersion(version);
    if (!m_firmwareChecked) {
        m_firmwareChecked = true;
        doFirmwareUpdate(transport.getUpgradeFlag());
    }
    Jxen::JxTrack::updateConnectedDeviceData();
    sensors_analytics::PropertiesNode result;
    result.SetNumber("connect_time", std::int64_t(transport.getConnectTime()));
    result.SetBool("is_success", true);
    result.SetString("connect_routine", transport.getConnectRoutine().toUtf8().toStdString());
    result.SetString("connect_method", transport.getConnectMethod().toUtf8().toStdString());
    Jxen::JxTrack::trackEvent("PCConnectResults", result);
    Jxen::JxTrack::flush();
    if (!device.isUsb)
        uploadDeviceData();
}

void JxDeviceMgr::onBleVersion(const QString& version)
{
    if (m_host)
        m_host->showConnectedBleVersion(version);
}

void JxDeviceMgr::onMacAddress(const QString& address)
{
    Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    device.address = address;
    qCInfo(lcDorvik) << "++++++++++++++++++++address" << device.name;
    _setCurrentConnectDeviceData(device);
    if (m_host)
        m_host->showConnectedAddress(address);
    uploadDeviceData();
}

void JxDeviceMgr::onReportMachineError()
{
    const qint64 now = monotonicClock()();
    std::optional<qint64>& last = lastErrorLogUpload();
    if (!last || now - *last >= timing().errorLogWindowMs) {
        last = now;
        JxLogManager::Instance().uploadLogFile(JxLogManager::UploadCut);
    } else {
        qCWarning(lcDorvik) << "Stop uploadLogFile skip.";
    }
}

void JxDeviceMgr::onChangeToNewDevice(const QString& oldName, const QString& newName)
{
    if (m_host)
        m_host->hideConnectionPanel();
    showChangeToNewDevice(oldName, newName);
}

void JxDeviceMgr::onChangeLink(DEVICETYPE type, bool usb)
{
    Jxen::DeviceManager::instance().disconnectDevice();
    QTimer::singleShot(timing().linkChangeMs, this, [this, type, usb] {
        Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getDeviceFromDeviceType(type);
        device.name = Jxen::deviceTable.value(type).name;
        device.isUsb = usb;
        device.isHid = !usb;
        Jxen::DeviceManager::instance().connectToDevice(device, false);
        m_deviceReport.clearDevices();
        m_deviceReport.m_beginTime = QDateTime::currentDateTime();
        if (m_host)
            m_host->searchAgainInConnectionPanel();
    });
}

void JxDeviceMgr::onConnectionStart()
{
    m_firmwareChecked = false;
    m_substituteSnWritten = false;
}
