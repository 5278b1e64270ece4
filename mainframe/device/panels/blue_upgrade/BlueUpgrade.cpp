#include "BlueUpgrade.h"

#include "Common.h"
#include "DevicePanel.h"
#include "FirmwareUpgradeViewModel.h"
#include "JxConfigManager.h"
#include "JxDeviceMgr.h"
#include "JxDeviceWindowHost.h"
#include "JxHttp.h"
#include "device_manager.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QTimer>
#include <QVersionNumber>

#include <memory>

namespace {

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

Jxen::DeviceManager& device()
{
    return Jxen::DeviceManager::instance();
}

}  // namespace

BlueUpgrade::Timing& BlueUpgrade::timing()
{
    static Timing values;
    return values;
}

BlueUpgrade::BlueUpgrade(QObject* parent) : QObject(parent)
{
    m_timeoutTimer = new QTimer(this);
    m_timeoutTimer->setSingleShot(true);
    connect(m_timeoutTimer, &QTimer::timeout, this, &BlueUpgrade::slot_upgradeTimeout);
    connect(&device(), &Jxen::DeviceManager::sig_transportBlueVer, this, &BlueUpgrade::setCurrentBlueVer);
    connect(&device(), &Jxen::DeviceManager::sig_readData, this, &BlueUpgrade::slot_readData);
}

BlueUpgrade::~BlueUpgrade() = default;

void BlueUpgrade::setCurVer(const QString& value)
{
    if (m_curVer == value)
        return;
    m_curVer = value;
    emit curVerChanged();
}

void BlueUpgrade::setLastVer(const QString& value)
{
    if (m_lastVer == value)
        return;
    m_lastVer = value;
    emit lastVerChanged();
}

void BlueUpgrade::setForced(bool value)
{
    if (m_forced == value)
        return;
    m_forced = value;
    emit forcedChanged();
}

void BlueUpgrade::setUpgradeStatus(OperatorStatus value)
{
    if (m_upgradeStatus == value)
        return;
    m_upgradeStatus = value;
    emit upgradeChanged();
}

void BlueUpgrade::setOpType(OperatorType value)
{
    if (m_opType == value)
        return;
    m_opType = value;
    emit opTypeChanged();
}

void BlueUpgrade::setProcessValue(int value)
{
    if (m_processValue == value)
        return;
    m_processValue = value;
    emit processtValueChanged();
}

void BlueUpgrade::setCurrentStatus(OperatorStatus status)
{
    m_upgradeStatus = status;
    emit upgradeChanged();
}

void BlueUpgrade::updateProcess(int value)
{
    m_processValue = value;
    emit processtValueChanged();
}

void BlueUpgrade::stopUpgradeTimer()
{
    if (m_timeoutTimer->isActive())
        m_timeoutTimer->stop();
}

void BlueUpgrade::setCurrentBlueVer(const QString& version)
{
    Jxen::_Jx_DEVICE_DATA record = Common::Instance()->getCurrentDevice();
    record.bleVer = version;
    Common::Instance()->setCurrentDeviceData(record);
    m_curVer = version;
    emit curVerChanged();
}

void BlueUpgrade::checkUpgradeVersion()
{
    const Jxen::_Jx_DEVICE_DATA record = Common::Instance()->getCurrentDevice();
    const QString sn = record.snNumber;
    QString version;
    int type = 0;
    if (m_opType == Type_Upgrade_Bluetooth) {
        version = record.bleVer;
        type = 1;
    } else if (m_opType == Type_Upgrade_Firmware) {
        const int at = record.firmwareVer.lastIndexOf(QLatin1String("_V"));
        version = at < 0 ? record.firmwareVer : record.firmwareVer.mid(at + 2);
    }
    if (version.isEmpty() || sn.isEmpty()) {
        emit sig_showMachineLangUpgrade();
        qCInfo(lcDorvik) << "deviceVer or deviceSN is empty:" << boolText(!version.isEmpty())
                         << boolText(!sn.isEmpty());
        return;
    }
    auto* http = newFirmwareLookupClient();
    QPointer<BlueUpgrade> self(this);
    connect(http, &JxHttp::signalHttpError, http, [self, http](const QString&) {
        http->deleteLater();
        if (self)
            emit self->sig_showMachineLangUpgrade();
    });
    connect(http, &JxHttp::signalReceiveResults, this, [this, http](const QString&, const QByteArray& reply) {
        http->deleteLater();
        qCDebug(lcDorvik) << "device blue file response:" << reply;
        const FirmwareOffer offer = parseFirmwareOffer(reply);
        m_lastVer = offer.version;
        emit lastVerChanged();
        m_forced = offer.forced;
        emit forcedChanged();
        const QString url = offer.fileUrl;
        if (url.isEmpty())
            return;
        const QString folder = upgradeDownloadFolder();
        m_bleFilePath = QDir(folder).filePath(upgradeFileNameForUrl(url));
        auto* download = new JxHttp(this, false);
        connect(download, &JxHttp::signalHttpError, this, [this, download](const QString& error) {
            qCWarning(lcDorvik) << "download file failed:" << error;
            download->deleteLater();
            emit sig_showMachineLangUpgrade();
        });
        connect(download, &JxHttp::signalDownloadFinish, this, [this, download] {
            download->deleteLater();
            if (QFileInfo(m_bleFilePath).size() <= 0) {
                qCWarning(lcDorvik) << "download file failed: empty file" << m_bleFilePath;
                QFile::remove(m_bleFilePath);
                emit sig_showMachineLangUpgrade();
                return;
            }
            qCInfo(lcDorvik) << "download file finished:" << m_bleFilePath;
            showUpgradeView();
        });
        deleteFilesInDirectory(folder);
        download->downloadFile(url, m_bleFilePath);
    });
    qCInfo(lcDorvik) << "get lastest blue version info";
    QJsonObject body;
    body.insert(QStringLiteral("version"), version);
    body.insert(QStringLiteral("sn"), sn);
    body.insert(QStringLiteral("firmWareType"), type);
    http->post(QStringLiteral("HTTP_REQUEST_FIRMWARE_FILE"),
               Common::Instance()->getHost() + "/firmware/version/latestWithType", body);
}

void BlueUpgrade::showUpgradeView()
{
    const QString putOff = Jxen::JxConfigManager::instance()->getNotUpdateBleVersion();
    if (putOff == m_lastVer && device().getUpgradeFlag() && !m_forced) {
        emit sig_showMachineLangUpgrade();
        return;
    }
    if (QVersionNumber::compare(QVersionNumber::fromString(m_lastVer), QVersionNumber::fromString(m_curVer)) != 0)
        emit sig_showBleUpgrade();
    else
        emit sig_showMachineLangUpgrade();
}

void BlueUpgrade::upgrade()
{
    ++m_run;
    setCurrentStatus(Status_Upgrade_Doing);
    m_fileCrc.clear();
    m_modeLineSent = false;
    QString path;
    if (m_opType == Type_Upgrade_Firmware)
        path = m_firmwareFilePath;
    else if (m_opType == Type_Upgrade_Bluetooth)
        path = m_bleFilePath;
    const QByteArray data = readUpgradeFile(path, "the bin format is incorrect");
    if (data.isEmpty()) {
        setCurrentStatus(Status_Upgrade_Failed);
        return;
    }
    updateProcess(20);
    m_timeoutTimer->start(timing().timeoutMs);
    if (m_opType == Type_Upgrade_Bluetooth)
        upgradeBlue(data);
    else
        upgradeFirmware(data);
}

void BlueUpgrade::upgradeBlue(const QByteArray& file)
{
    m_payload.clear();
    m_fileCrc = getCrc16(file);
    qCDebug(lcDorvik) << "firmware crc:" << m_fileCrc;
    m_payload = getCrc16Data(file) + littleEndian32(static_cast<quint32>(file.size())) + file;
    if (Common::Instance()->getCurrentDevice().isUsb) {
        updateProcess(30);
        device().sendData(m_portData.bleBeginUpdateUsb() + m_payload, false);
        progressTracking(30);
        return;
    }
    device().sendData(m_portData.bleBeginUpdate(), false);
    const int run = m_run;
    QTimer::singleShot(timing().modeLineMs, this, [this, run] {
        if (run != m_run || m_upgradeStatus != Status_Upgrade_Doing)
            return;
        device().sendData(m_portData.makeAtPacket(QStringLiteral("AT+MODE=1\r")), false);
        m_modeLineSent = true;
        updateProcess(30);
    });
}

void BlueUpgrade::upgradeFirmware(const QByteArray& file)
{
    m_fileCrc = getCrc32(file);
    qCDebug(lcDorvik) << "firmware crc:" << m_fileCrc;
    const QByteArray frame = m_portData.getBeginUpdate() + littleEndian32(static_cast<quint32>(file.size()));
    updateProcess(50);
    device().sendData(frame, false);
    const int run = m_run;
    QTimer::singleShot(timing().afterUploadMs, this, [this, run, file] {
        if (run != m_run || m_upgradeStatus != Status_Upgrade_Doing)
            return;
        updateProcess(80);
        device().sendData(file, false);
    });
}

void BlueUpgrade::progressTracking(int start)
{
    if (m_trackingTimer)
        m_trackingTimer->deleteLater();
    auto* timer = new QTimer(this);
    m_trackingTimer = timer;
    timer->setInterval(timing().trackingMs);
    auto counter = std::make_shared<int>(start);
    connect(timer, &QTimer::timeout, this, [this, timer, counter] {
        if (*counter < 90 && m_processValue != 100) {
            *counter = qMin(90, *counter + 1);
            updateProcess(*counter);
        } else {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

void BlueUpgrade::slot_readData(const QByteArray& recvbuf)
{
    if (m_opType == Type_Upgrade_Firmware)
        handelFirmware(recvbuf);
    else if (m_opType == Type_Upgrade_Bluetooth)
        handelBlue(recvbuf);
}

void BlueUpgrade::fail(bool sendFailPacket)
{
    stopUpgradeTimer();
    m_fileCrc.clear();
    m_modeLineSent = false;
    setCurrentStatus(Status_Upgrade_Failed);
    if (sendFailPacket)
        device().sendData(m_portData.updateFail(), false);
}

void BlueUpgrade::handelBlue(const QByteArray& bytes)
{
    if (m_upgradeStatus != Status_Upgrade_Doing)
        return;
    qCDebug(lcDorvik) << "------------------------" << bytes;
    const QByteArray text = bytes.trimmed();
    if (text.startsWith("+UPGRADE:")) {
        const QByteArray rest = text.mid(9);
        const bool ok = rest.endsWith("OK");
        const bool ng = rest.endsWith("NG");
        const QByteArray checksum = (ok || ng) ? rest.left(rest.size() - 2) : QByteArray();
        qCDebug(lcDorvik) << checksum << checksum.toHex() << rest;
        stopUpgradeTimer();
        if (ok && !m_fileCrc.isEmpty() && QString::fromLatin1(checksum.toHex()) == m_fileCrc) {
            device().sendData(m_portData.updateSuccess(), false);
            m_fileCrc.clear();
            m_modeLineSent = false;
            qCInfo(lcDorvik) << "blue upgrade success";
            setCurrentStatus(Status_Upgrade_Success);
            updateProcess(100);
        } else {
            qCInfo(lcDorvik) << "blue upgrade failed";
            fail(true);
        }
        emit device().clearBuffer();
    } else if (text == "OK") {
        if (!m_modeLineSent)
            return;
        m_modeLineSent = false;
        device().sendData(m_portData.makeAtPacket(QStringLiteral("AT+OTA=")) + m_payload, false);
        updateProcess(50);
        const int run = m_run;
        QTimer::singleShot(timing().afterUploadMs, this, [this, run] {
            if (run == m_run && m_upgradeStatus == Status_Upgrade_Doing)
                updateProcess(80);
        });
    } else if (text == "ERROR") {
        fail(false);
        emit device().clearBuffer();
    }
}

void BlueUpgrade::handelFirmware(const QByteArray& bytes)
{
    if (m_upgradeStatus != Status_Upgrade_Doing || m_fileCrc.isEmpty())
        return;
    const QString reported = QString::fromLatin1(bytes.mid(2).toHex());
    stopUpgradeTimer();
    if (reported == m_fileCrc) {
        device().sendData(m_portData.updateSuccess(), false);
        m_fileCrc.clear();
        qCInfo(lcDorvik) << "firmware upgrade success";
        setCurrentStatus(Status_Upgrade_Success);
        updateProcess(100);
    } else {
        qCInfo(lcDorvik) << "firmware upgrade failed";
        fail(true);
    }
}

void BlueUpgrade::slot_upgradeTimeout()
{
    if (m_upgradeStatus != Status_Upgrade_Doing)
        return;
    qCInfo(lcDorvik) << "upgrade firmware timeout...";
    fail(true);
}

void BlueUpgrade::closeWin()
{
    emit sig_closeWindow();
}

void BlueUpgrade::retry()
{
    if (Common::Instance()->getCurrentDevice().isConnected) {
        upgrade();
        return;
    }
    closeWin();
    if (JxDeviceMgr* manager = JxDeviceMgr::programManager())
        manager->showDeviceConnectionView(false, false, true);
}

void BlueUpgrade::setNotUpdateBleVersion()
{
    Jxen::JxConfigManager::instance()->setNotUpdateBleVersion(m_lastVer);
}

void BlueUpgrade::stopUpgrade()
{
    device().stopUpgradeFirmware();
    closeWin();
}

void BlueUpgrade::openHelpCenter()
{
    disconnectAndOpenHelpCenter();
}
