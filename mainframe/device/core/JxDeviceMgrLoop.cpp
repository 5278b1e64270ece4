// The start-up reconnect loop: one search over every link a few seconds after
// start, connecting the Bluetooth machine with the last connected address as
// soon as it is reported, or a wired machine once both wired sides reported.
// Its outcomes go to the device search report. While a machine is connected
// (or being connected) the loop connects nothing: a new connection would
// end that one first.

#include "JxDeviceMgr.h"

#include "Common.h"
#include "JxConfigManager.h"
#include "JxLogManager.h"
#include "device_manager.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonObject>
#include <QTimer>

namespace {

constexpr int kMaxLoopRetries = 5;

}  // namespace

void JxDeviceMgr::initLoopForLastConnection()
{
    Jxen::DeviceManager& transport = Jxen::DeviceManager::instance();
    // A second start replaces the subscriptions of the first.
    for (const QMetaObject::Connection& connection : qAsConst(m_loopConnections))
        disconnect(connection);
    m_loopConnections.clear();
    disconnect(m_rssiConnection);

    m_loopConnections << connect(&transport, &Jxen::JxDeviceManagerBase::sig_bluetoothNotTurnedOn, this,
                                 &JxDeviceMgr::onLoopBluetoothNotOn);
    m_loopConnections << connect(&transport, &Jxen::JxDeviceManagerBase::sig_bluetoothSearchErrorOccurred, this,
                                 &JxDeviceMgr::onLoopBluetoothSearchError);
    m_rssiConnection = connect(&transport, &Jxen::JxDeviceManagerBase::sig_updateRssi, this, &JxDeviceMgr::onLoopRssi);
    m_loopConnections << connect(&transport, &Jxen::JxDeviceManagerBase::sig_updateDeviceData, this,
                                 &JxDeviceMgr::onLoopDeviceData);
    m_loopConnections << connect(&transport, &Jxen::JxDeviceManagerBase::sig_updateUSBDeviceDataFinished, this,
                                 [this] { onLoopWiredFinished(true); });
    m_loopConnections << connect(&transport, &Jxen::JxDeviceManagerBase::sig_updateHIDDeviceDataFinished, this,
                                 [this] { onLoopWiredFinished(false); });
    m_loopConnections << connect(&transport, &Jxen::JxDeviceManagerBase::sig_bluetoothSetUpError, this,
                                 &JxDeviceMgr::onLoopBluetoothSetUpError);
    m_loopConnections << connect(&transport, &Jxen::JxDeviceManagerBase::sig_bluetoothSearchFinished, this,
                                 &JxDeviceMgr::onLoopBluetoothFinished);

    auto* timer = new QTimer(this);
    m_reconnectTimer = timer;
    timer->setSingleShot(true);
    m_loopRetryCount = 0;
    connect(timer, &QTimer::timeout, this, &JxDeviceMgr::onLoopTimer);
    qCInfo(lcDorvik) << "start last connection loop";
    timer->start(timing().loopStartMs);
}

void JxDeviceMgr::onLoopTimer()
{
    Jxen::DeviceManager& transport = Jxen::DeviceManager::instance();
    if (!transport.hasClientExistNotRun() && m_loopRetryCount < kMaxLoopRetries) {
        ++m_loopRetryCount;
        if (m_reconnectTimer)
            m_reconnectTimer->start(timing().loopRetryMs);
        return;
    }
    if (connectionViewVisible()) {
        // The user connects by hand.
        endReconnectTimer();
        return;
    }
    if (transport.isDeviceConnected() || transport.isConnecting()) {
        // A machine is connected already (by an earlier start of the loop, or
        // by hand), or being connected: connecting again would drop it for
        // nothing.
        qCInfo(lcDorvik) << "last connection loop: a machine is connected, no search";
        endReconnectTimer();
        disconnectConnectionBind();
        return;
    }

    const QList<Jxen::_Jx_DEVICE_DATA> known = Common::Instance()->getDevicesData();
    m_loopSearching = true;
    m_usbCandidate = Jxen::_Jx_DEVICE_DATA();
    m_hidCandidate = Jxen::_Jx_DEVICE_DATA();
    m_usbDone = false;
    m_hidDone = false;
    m_deviceReport.m_beginTime = QDateTime::currentDateTime();
    m_deviceReport.clearDevices();
    transport.startSearchDeviceList(known, Common::Instance()->getCurrentDevice().type, 10000);
    endReconnectTimer();
}

void JxDeviceMgr::endReconnectTimer()
{
    if (m_reconnectTimer) {
        m_reconnectTimer->stop();
        m_reconnectTimer->deleteLater();
        m_reconnectTimer = nullptr;
    }
}

bool JxDeviceMgr::loopFindsAMachineConnected()
{
    const Jxen::DeviceManager& transport = Jxen::DeviceManager::instance();
    if (!transport.isDeviceConnected() && !transport.isConnecting())
        return false;
    // Connected meanwhile (by hand, say): that connection stays.
    qCInfo(lcDorvik) << "last connection loop: a machine is connected, the found one is left alone";
    disconnectConnectionBind();
    return true;
}

void JxDeviceMgr::onLoopBluetoothNotOn()
{
    qCInfo(lcDorvik) << "bluetooth is not open(for last connection)";
    reportSearchResult(QStringLiteral("poweredOff"), false);
    disconnectConnectionBind();
}

void JxDeviceMgr::onLoopBluetoothSetUpError()
{
    reportSearchResult(QStringLiteral("resetting"), false);
    disconnectConnectionBind();
    Jxen::DeviceManager::instance().stopSearchDeviceList(false);
    qCInfo(lcDorvik) << "蓝牙进程有问题";
}

void JxDeviceMgr::onLoopBluetoothFinished()
{
    reportSearchResult(QStringLiteral("poweredOn"), true);
    disconnectConnectionBind();
    Jxen::DeviceManager::instance().stopSearchDeviceList(false);
    qCInfo(lcDorvik) << "search bluetooth device finished, not device found";
}

void JxDeviceMgr::onLoopBluetoothSearchError(const QString& error)
{
    qCInfo(lcDorvik) << "秒连搜索失败埋点上报------------" << m_deviceReport.getDeviceCount() << error;
    JxLogManager::Instance().uploadLogFile(JxLogManager::UploadSearch);
    m_lastSearchError = error;
    m_deviceReport.clearDevices();
    disconnectConnectionBind();
}

void JxDeviceMgr::onLoopRssi(const Jxen::_Jx_DEVICE_DATA& device)
{
    QJsonObject entry;
    entry.insert(QStringLiteral("mac"), device.address);
    entry.insert(QStringLiteral("rssi"), int(device.rssi));
    entry.insert(QStringLiteral("name"), device.name);
    m_deviceReport.upsertDevice(entry);
}

void JxDeviceMgr::onLoopDeviceData(const Jxen::_Jx_DEVICE_DATA& device)
{
    if (device.isUsb || device.isHid) {
        if (device.isUsb) {
            m_usbDone = true;
            m_usbCandidate = device;
        }
        if (device.isHid) {
            m_hidDone = true;
            m_hidCandidate = device;
        }
        return;
    }
    if (device.address != Jxen::JxConfigManager::instance()->getLastConnectedAddress())
        return;
    qCInfo(lcDorvik) << "found the last connected machine";
    if (loopFindsAMachineConnected())
        return;
    disconnectConnectionBind();
    qCInfo(lcDorvik) << "found bluetooth device, connect to bluetooth device, address:" << device.address;
    Jxen::_Jx_DEVICE_DATA target = device;
    const QJsonObject seen = m_deviceReport.getTargetDevice(device.address);
    if (!seen.isEmpty())
        target.rssi = qint16(seen.value(QStringLiteral("rssi")).toInt(0));
    // Bound to this manager: the report belongs to it.
    QTimer::singleShot(timing().loopFoundReportMs, this,
                       [this] { reportSearchResult(QStringLiteral("poweredOn"), true); });
    m_deviceReport.m_beginTime = QDateTime::currentDateTime();
    Jxen::DeviceManager::instance().connectToDevice(target, true);
}

void JxDeviceMgr::onLoopWiredFinished(bool usbSide)
{
    if (usbSide)
        m_usbDone = true;
    else
        m_hidDone = true;
    if (!m_usbDone || !m_hidDone)
        return;

    Jxen::DeviceManager& transport = Jxen::DeviceManager::instance();
    transport.stopSearchDeviceList(false);
    endReconnectTimer();

    const bool usbFound = !m_usbCandidate.name.isEmpty();
    const bool hidFound = !m_hidCandidate.name.isEmpty();
    std::optional<Jxen::_Jx_DEVICE_DATA> chosen;
    if (usbFound && !hidFound) {
        qCInfo(lcDorvik) << "connect to usb device for loop.";
        chosen = m_usbCandidate;
    } else if (hidFound && !usbFound) {
        qCInfo(lcDorvik) << "connect to hid device for loop.";
        chosen = m_hidCandidate;
    } else if (usbFound && hidFound) {
        qCInfo(lcDorvik) << "found usb or hid device, connect to usb or hid device";
        if (Common::Instance()->currentMachineIsK9())
            chosen = m_usbCandidate;
        else if (Common::Instance()->currentMachineIsK7())
            chosen = m_hidCandidate;
    }
    if (!chosen || loopFindsAMachineConnected())
        return;
    disconnectConnectionBind();
    m_deviceReport.m_beginTime = QDateTime::currentDateTime();
    transport.connectToDevice(*chosen, true);
}

void JxDeviceMgr::disconnectConnectionBind()
{
    m_loopSearching = false;
    for (const QMetaObject::Connection& connection : qAsConst(m_loopConnections))
        disconnect(connection);
    m_loopConnections.clear();
}

void JxDeviceMgr::reportSearchResult(const QString& bleStatus, bool success)
{
    m_deviceReport.m_endTime = QDateTime::currentDateTime();
    m_deviceReport.m_searchStatus = success;
    m_deviceReport.m_bleStatus = bleStatus.toUtf8().toStdString();
    m_deviceReport.m_logType = "search";
    m_deviceReport.PCPerformanceDeviceLog();
}

void JxDeviceMgr::onSearchLogUploaded(const QString& text)
{
    // Only the first answer in this manager's lifetime is handled.
    disconnect(m_searchLogConnection);
    m_deviceReport.m_log = text.toUtf8().toStdString();
    reportSearchResult(m_lastSearchError, false);
}

void JxDeviceMgr::onConnectLogUploaded(const QString& text)
{
    m_deviceReport.m_log = text.toUtf8().toStdString();
    m_deviceReport.PCPerformanceDeviceLog();
}
