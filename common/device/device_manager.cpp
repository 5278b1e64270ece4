#include "device_manager.h"

#include "Common.h"
#include "CutReportContext.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDebug>
#include <QTimer>

namespace Jxen {

namespace {

// Mat sizes arrive in the make page's units; the cut report wants them in mm.
constexpr double kMatUnitsPerMillimetre = 14.109347442680775;

void storeBeginTimestamp()
{
    CutReportContext::set(QStringLiteral("begin_timestamp"), QString::number(QDateTime::currentMSecsSinceEpoch()));
}

}  // namespace

DeviceManager& DeviceManager::instance()
{
    static DeviceManager manager;
    return manager;
}

DeviceManager::DeviceManager(QObject* parent) : JxDeviceManagerBase(parent)
{
    initDeviceAdapter();
    startHeartbeat();
}

DeviceManager::~DeviceManager()
{
    qCDebug(lcDorvik) << "~DeviceManager";
    if (m_heartbeatTimer)
        m_heartbeatTimer->stop();
    // The adapters stay alive; only the guarded pointers are let go.
    m_k7Adapter.clear();
    m_k8Adapter.clear();
    m_k9Adapter.clear();
}

void DeviceManager::initDeviceAdapter()
{
    if (m_k7Adapter)
        delete m_k7Adapter.data();
    m_k7Adapter = new DeviceAdapterK7(this, nullptr);
    relayK7(m_k7Adapter);

    if (m_k8Adapter)
        delete m_k8Adapter.data();
    m_k8Adapter = new DeviceAdapterK8(this, nullptr);
    relayK8(m_k8Adapter);

    if (m_k9Adapter)
        delete m_k9Adapter.data();
    m_k9Adapter = new DeviceAdapterK9(this, nullptr);
    relayK9(m_k9Adapter);

    connect(this, &DeviceManager::clearBuffer, m_k9Adapter.data(), &DeviceAdapterK9::clearBuffer);
}

void DeviceManager::relayIdentity(DeviceAdapterBase* a)
{
    connect(a, &DeviceAdapterBase::sig_transportSN, this, &DeviceManager::sig_transportSN);
    connect(a, &DeviceAdapterBase::sig_transportFirmwareVersion, this, &DeviceManager::sig_transportFirmwareVersion);
    connect(a, &DeviceAdapterBase::sig_transportMacAddr, this, &DeviceManager::sig_transportMacAddr);
    connect(a, &DeviceAdapterBase::sig_reportMachineError, this, &DeviceManager::sig_reportMachineError);
}

// What both text families relay; K9 relays the job status and pause like K8,
// so a silent K9 machine ends the job with an error.
void DeviceManager::relayText(DeviceAdapterText* a)
{
    relayIdentity(a);
    connect(a, &DeviceAdapterBase::sig_transportBlueVer, this, &DeviceManager::sig_transportBlueVer);
    connect(a, &DeviceAdapterBase::sig_transportMachineError, this, &DeviceManager::sig_transportMachineError);
    connect(a, &DeviceAdapterText::sig_sendCuttingDataSuccess, this, &DeviceManager::sig_sendCuttingDataSuccess);
    connect(a, &DeviceAdapterText::sig_cuttingStatus, this, &DeviceManager::sig_cuttingStatus);
    connect(a, &DeviceAdapterText::sig_updateCutCurrRate, this, &DeviceManager::sig_updateCutCurrRateK8);
    connect(a, &DeviceAdapterText::sig_pauseCutting, this, &DeviceManager::sig_pauseCutting);
    connect(a, &DeviceAdapterText::sig_reSendCuttData, this, &DeviceManager::sig_reSendCuttData);
    connect(a, &DeviceAdapterText::sig_sendDataTimeout, this, &DeviceManager::sig_sendDataTimeout);
    connect(a, &DeviceAdapterText::sig_materialChecking, this, &DeviceManager::sig_materialChecking);
    connect(a, &DeviceAdapterText::sig_error, this, &DeviceManager::sig_error);
}

void DeviceManager::relayK7(DeviceAdapterK7* a)
{
    connect(a, &DeviceAdapterK7::sig_sendDataTimeout, this, &DeviceManager::sig_sendDataTimeout);
    relayIdentity(a);
    connect(a, &DeviceAdapterK7::sig_updateFirmwareProgress, this, &DeviceManager::sig_updateFirmwareProgress);
    connect(a, &DeviceAdapterK7::sig_updateFirmwareFinished, this, &DeviceManager::sig_updateFirmwareFinished);
    connect(a, &DeviceAdapterK7::sig_feedPaperSwitchStatus, this, &DeviceManager::sig_feedPaperSwitchStatus);
    connect(a, &DeviceAdapterK7::sig_readyPaperSuccess, this, &DeviceManager::sig_readyPaperSuccess);
    connect(a, &DeviceAdapterK7::sig_cancelFeedPaperSuccess, this, &DeviceManager::sig_cancelFeedPaperSuccess);
    connect(a, &DeviceAdapterK7::sig_requestPaperEjectionSuccess, this,
            &DeviceManager::sig_requestPaperEjectionSuccess);
    connect(a, &DeviceAdapterK7::sig_requestPaperEjectionRightNowSuccess, this,
            &DeviceManager::sig_requestPaperEjectionRightNowSuccess);
    connect(a, &DeviceAdapterK7::sig_setCuttingHeadSuccess, this, &DeviceManager::sig_setCuttingHeadSuccess);
    connect(a, &DeviceAdapterK7::sig_setCuttingToolTypeSuccess, this, &DeviceManager::sig_setCuttingToolTypeSuccess);
    connect(a, &DeviceAdapterK7::sig_setCuttingToolPressureSuccess, this,
            &DeviceManager::sig_setCuttingToolPressureSuccess);
    connect(a, &DeviceAdapterK7::sig_requestReadyCutSuccess, this, &DeviceManager::sig_requestReadyCutSuccess);
    connect(a, &DeviceAdapterK7::sig_responseStartCut, this, &DeviceManager::sig_responseStartCut);
    connect(a, &DeviceAdapterK7::sig_checkCuttingHead, this, &DeviceManager::sig_checkCuttingHead);
    connect(a, &DeviceAdapterK7::sig_sendCuttingDataSuccess, this, &DeviceManager::sig_sendCuttingDataSuccess);
    connect(a, &DeviceAdapterK7::sig_cuttingStatus, this, &DeviceManager::sig_cuttingStatus);
    connect(a, &DeviceAdapterK7::sig_feedPaperStatus, this, &DeviceManager::sig_feedPaperStatus);
    connect(a, &DeviceAdapterK7::sig_updateCutCurrRate, this, &DeviceManager::sig_updateCutCurrRate);
    connect(a, &DeviceAdapterK7::sig_readCalibraStatus, this, &DeviceManager::sig_readCalibraStatus);
    connect(a, &DeviceAdapterK7::sig_eccentricToolRadius, this, &DeviceManager::sig_eccentricToolRadius);
    connect(a, &DeviceAdapterK7::sig_setEccentricToolRadiusSuccess, this,
            &DeviceManager::sig_setEccentricToolRadiusSuccess);
    connect(a, &DeviceAdapterK7::sig_cameraCalibrationSuccess, this, &DeviceManager::sig_cameraCalibrationSuccess);
    connect(a, &DeviceAdapterK7::sig_pauseCutting, this, &DeviceManager::sig_pauseCutting);
    connect(a, &DeviceAdapterK7::sig_continueCutting, this, &DeviceManager::sig_continueCutting);
    connect(a, &DeviceAdapterK7::sig_continueCutWhenReconnect, this, &DeviceManager::sig_continueCutWhenReconnect);
    connect(a, &DeviceAdapterK7::sig_linkKeyRefused, this, [this](bool missing) {
        // Nothing can be said to the machine: the connection is of no use.
        disconnectDevice();
        emit sig_linkKeyRefused(missing);
    });
    connect(a, &DeviceAdapterK7::sig_reSendCuttData, this, &DeviceManager::sig_reSendCuttData);
}

void DeviceManager::relayK8(DeviceAdapterK8* a)
{
    relayText(a);
    connect(a, &DeviceAdapterK8::sig_responseStartCut, this, &DeviceManager::sig_responseStartCut);
    connect(a, &DeviceAdapterK8::sig_continueCutting, this, &DeviceManager::sig_continueCutting);
    connect(a, &DeviceAdapterK8::sig_transportLcd, this, &DeviceManager::sig_transportLcd);
    connect(a, &DeviceAdapterK8::sig_scanSuccess, this, &DeviceManager::sig_scanSuccess);
    connect(a, &DeviceAdapterK8::sig_upgradeLangStatu, this, &DeviceManager::sig_upgradeLangStatu);
    connect(a, &DeviceAdapterK8::sig_cancelFinish, this, &DeviceManager::sig_cancelFinish);
    connect(a, &DeviceAdapterK8::sig_unloadFinish, this, &DeviceManager::sig_unloadFinish);
    connect(a, &DeviceAdapterK8::sig_machineOffest, this, &DeviceManager::sig_machineOffest);
}

void DeviceManager::relayK9(DeviceAdapterK9* a)
{
    relayText(a);
}

void DeviceManager::slot_comHIDDevicePlug(const QString& devicePath)
{
    Q_UNUSED(devicePath)
}

// ---------------------------------------------------------------- heartbeat

void DeviceManager::startHeartbeat()
{
    m_heartbeatTimer = new QTimer(this);
    connect(m_heartbeatTimer, &QTimer::timeout, this, &DeviceManager::onHeartbeatTick);
    connect(this, &JxDeviceManagerBase::sig_connectFailed, this, &DeviceManager::sig_reportMachineError);
    connect(this, &JxDeviceManagerBase::sig_connectStateChanged, this,
            [this](const _Jx_DEVICE_DATA&, bool connected, bool, bool, bool) { onConnectStateChanged(connected); });
    connect(this, &JxDeviceManagerBase::sig_disconnectDevice, this, &DeviceManager::onDisconnectDevice);
}

void DeviceManager::onHeartbeatTick()
{
    // HID machines are the K7 family in practice; any other family would
    // only receive frames it cannot read.
    if (!m_k7Adapter || !Common::Instance()->currentMachineIsK7())
        return;
    m_k7Adapter->getHeartbeatPacket();
}

void DeviceManager::onConnectStateChanged(bool connected)
{
    if (connected) {
        if (!m_heartbeatTimer || getConnectType() != LinkHid)
            return;
        if (m_heartbeatTimer->isActive())
            m_heartbeatTimer->stop();
        m_heartbeatTimer->start(m_heartbeatIntervalMs);
        if (m_k7Adapter)
            m_k7Adapter->setHeartbeatSuspended(false);
        return;
    }
    // Whatever was on its way is lost with the link; no adapter may later
    // end the job as a failed transfer or count it as finished.
    if (m_k7Adapter)
        m_k7Adapter->abandonTransfer();
    if (m_k8Adapter)
        m_k8Adapter->abandonTransfer();
    if (m_k9Adapter)
        m_k9Adapter->abandonTransfer();
    emit sig_closeFromDisconnect();
    emit sig_upgradeLangStatu(false);
    stopHeartbeatAndResume();
}

void DeviceManager::onDisconnectDevice()
{
    emit sig_deviceDisconnected();
    stopHeartbeatAndResume();
}

void DeviceManager::stopHeartbeatAndResume()
{
    if (!m_heartbeatTimer || !m_heartbeatTimer->isActive())
        return;
    m_heartbeatTimer->stop();
    if (m_k7Adapter)
        m_k7Adapter->setHeartbeatSuspended(false);
}

void DeviceManager::setHeartbeatInterval(int ms)
{
    m_heartbeatIntervalMs = qMax(1, ms);
    if (m_heartbeatTimer && m_heartbeatTimer->isActive())
        m_heartbeatTimer->start(m_heartbeatIntervalMs);
}

bool DeviceManager::isHeartbeatRunning() const
{
    return m_heartbeatTimer && m_heartbeatTimer->isActive();
}

void DeviceManager::restoreHIDHeartbeat()
{
    if (m_k7Adapter)
        m_k7Adapter->setHeartbeatSuspended(false);
}

void DeviceManager::disableHIDHeartbeat()
{
    if (m_k7Adapter)
        m_k7Adapter->setHeartbeatSuspended(true);
}

bool DeviceManager::getHeartbeat()
{
    return m_k7Adapter && m_k7Adapter->getHeartbeatPacket();
}

// ---------------------------------------------------------------- forwarding

DeviceAdapterBase* DeviceManager::familyAdapter() const
{
    const Common* common = Common::Instance();
    if (common->currentMachineIsK7())
        return m_k7Adapter.data();
    if (common->currentMachineIsK8())
        return m_k8Adapter.data();
    return m_k9Adapter.data();
}

DeviceAdapterText* DeviceManager::textAdapter() const
{
    if (Common::Instance()->currentMachineIsK9())
        return m_k9Adapter.data();
    return m_k8Adapter.data();
}

bool DeviceManager::getMachineStatus()
{
    if (Common::Instance()->currentMachineIsK7())
        return m_k7Adapter && m_k7Adapter->getMachineStatus();
    return true;
}

bool DeviceManager::getSNNumber(bool flag)
{
    qCDebug(lcDorvik) << "========getSNNumber=========";
    DeviceAdapterBase* adapter = familyAdapter();
    return adapter && adapter->getSNNumber(flag);
}

bool DeviceManager::setSNNumber(const QByteArray& sn)
{
    if (!Common::Instance()->currentMachineIsK7())
        return false;
    return m_k7Adapter && m_k7Adapter->setSNNumber(sn);
}

bool DeviceManager::getFirmwareVersion()
{
    qCDebug(lcDorvik) << "========getFirmwareVersion=========";
    DeviceAdapterBase* adapter = familyAdapter();
    return adapter && adapter->getFirmwareVersion();
}

bool DeviceManager::getBleVersion()
{
    const Common* common = Common::Instance();
    if (common->currentMachineIsK9())
        return m_k9Adapter && m_k9Adapter->getBleVersion();
    if (common->currentMachineIsK8())
        return m_k8Adapter && m_k8Adapter->getBleVersion();
    return false;
}

bool DeviceManager::stopUpgradeFirmware()
{
    const Common* common = Common::Instance();
    if (common->currentMachineIsK7())
        return m_k7Adapter && m_k7Adapter->stopUpgradeFirmware();
    if (common->currentMachineIsK8())
        return m_k8Adapter && m_k8Adapter->stopUpgradeFirmware();
    return m_k9Adapter && m_k9Adapter->stopUpgradeFirmware();
}

bool DeviceManager::sendCuttingData(const QByteArray& packet)
{
    const Common* common = Common::Instance();
    if (common->currentMachineIsK7())
        return m_k7Adapter && m_k7Adapter->sendCuttingData(packet);
    if (common->currentMachineIsK8()) {
        if (m_k8Adapter)
            m_k8Adapter->sendDataProcess(packet, false);
        return true;
    }
    if (common->currentMachineIsK9()) {
        if (m_k9Adapter)
            m_k9Adapter->sendDataProcess(packet, false);
        return true;
    }
    return false;
}

bool DeviceManager::setSP(int pressure)
{
    DeviceAdapterText* adapter = textAdapter();
    return adapter && adapter->setSP(pressure);
}

bool DeviceManager::setCutCount(int count)
{
    DeviceAdapterText* adapter = textAdapter();
    return adapter && adapter->setCutCount(count);
}

bool DeviceManager::setCutTYP(int type)
{
    DeviceAdapterText* adapter = textAdapter();
    return adapter && adapter->setCutTYP(type);
}

bool DeviceManager::setCutSpeed(int first, int second)
{
    DeviceAdapterText* adapter = textAdapter();
    return adapter && adapter->setCutSpeed(first, second);
}

bool DeviceManager::checkedK8Lcd(TYPE_MACHINE item, int value)
{
    DeviceAdapterText* adapter = textAdapter();
    return adapter && adapter->checkedK8Lcd(item, value);
}

bool DeviceManager::execCommand(TYPE_COMMAND command)
{
    DeviceAdapterText* adapter = textAdapter();
    return adapter && adapter->execCommand(command);
}

void DeviceManager::setProgressBarValue(int value)
{
    if (DeviceAdapterText* adapter = textAdapter())
        adapter->setProgressBarValue(value);
}

void DeviceManager::clearCache()
{
    if (DeviceAdapterText* adapter = textAdapter())
        adapter->clearCache();
}

void DeviceManager::stopSingleRateTimer()
{
    if (DeviceAdapterText* adapter = textAdapter())
        adapter->stopSingleRateTimer();
}

bool DeviceManager::setOffest(int x, int y)
{
    if (!Common::Instance()->currentMachineIsK8())
        return false;
    return m_k8Adapter && m_k8Adapter->setOffest(x, y);
}

bool DeviceManager::makstrXYWL(int x, int y, int width, int length)
{
    storeBeginTimestamp();
    return m_k8Adapter && m_k8Adapter->makstrXYWL(x, y, width, length);
}

void DeviceManager::upgradeLang(const QString& path)
{
    if (m_k8Adapter)
        m_k8Adapter->upgradeLang(path);
}

void DeviceManager::checkedPlate(float width, float length, const QString& matName)
{
    CutReportContext::set(QStringLiteral("cut_width"), QString::number(width / kMatUnitsPerMillimetre, 'g', 17));
    CutReportContext::set(QStringLiteral("cut_length"), QString::number(length / kMatUnitsPerMillimetre, 'g', 17));
    storeBeginTimestamp();
    const int cutType = matName == QLatin1String("Card") ? 1 : 0;
    DeviceAdapterText* adapter = textAdapter();
    if (!adapter)
        return;
    adapter->setCutTYP(cutType);
    adapter->checkedPlate(width, length);
}

// ---------------------------------------------------------------- K7 only

#define K7_FORWARD(call) return m_k7Adapter && m_k7Adapter->call

bool DeviceManager::startUpgradeFirmwareRequest(const QString& file)
{
    K7_FORWARD(prepareUpgradeFirmware(file));
}
bool DeviceManager::readFeedPaperSwitchState()
{
    K7_FORWARD(readFeedPaperSwitchState());
}
bool DeviceManager::requestReadyFeedPaper(int length)
{
    K7_FORWARD(requestReadyFeedPaper(length));
}
bool DeviceManager::requestCancelFeedPaper()
{
    K7_FORWARD(requestCancelFeedPaper());
}
bool DeviceManager::requestPaperEjection()
{
    K7_FORWARD(requestPaperEjection());
}
bool DeviceManager::requestPaperEjectionRightNow()
{
    K7_FORWARD(requestPaperEjectionRightNow());
}
bool DeviceManager::setCuttingHead(int head)
{
    K7_FORWARD(setCuttingHead(head));
}
bool DeviceManager::checkBladeCode()
{
    K7_FORWARD(checkBladeCode());
}
bool DeviceManager::setBladeCode(const QString& code)
{
    K7_FORWARD(setBladeCode(code));
}
bool DeviceManager::setCuttingToolType(int type)
{
    K7_FORWARD(setCuttingToolType(type));
}
bool DeviceManager::setCuttingToolPressure(int pressure)
{
    K7_FORWARD(setCuttingToolPressure(pressure));
}
bool DeviceManager::requestReadyCut()
{
    K7_FORWARD(requestReadyCut());
}
bool DeviceManager::requestReadyCutPause()
{
    K7_FORWARD(requestReadyCutPause());
}
bool DeviceManager::sendCalibraData()
{
    K7_FORWARD(sendCalibraData());
}
bool DeviceManager::readCalibraStatus()
{
    K7_FORWARD(readCalibraStatus());
}
bool DeviceManager::readEccentricToolRadius()
{
    K7_FORWARD(readEccentricToolRadius());
}
bool DeviceManager::setEccentricToolRadius(int radius)
{
    K7_FORWARD(setEccentricToolRadius(radius));
}
bool DeviceManager::CameraCalibration()
{
    K7_FORWARD(CameraCalibration());
}
bool DeviceManager::readCameraCalibrationStatus()
{
    K7_FORWARD(readCameraCalibrationStatus());
}

#undef K7_FORWARD

QByteArray DeviceManager::getFirstPackage(const QString& fileName, int totalSize)
{
    return m_k7Adapter ? m_k7Adapter->getFirstPackage(fileName, totalSize) : QByteArray();
}

QByteArray DeviceManager::getOtherPackage(const QByteArray& chunk, int index)
{
    return m_k7Adapter ? m_k7Adapter->getOtherPackage(chunk, index) : QByteArray();
}

}  // namespace Jxen
