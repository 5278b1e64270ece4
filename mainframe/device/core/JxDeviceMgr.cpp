// Construction, start-up choice of the current machine, installing the
// current machine and the handler of a connection state change.

#include "JxDeviceMgr.h"

#include "Common.h"
#include "JxConfigManager.h"
#include "JxDeviceNotifier.h"
#include "JxDeviceWindowHost.h"
#include "JxLogManager.h"
#include "JxTrack.h"
#include "device_manager.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDebug>
#include <QElapsedTimer>
#include <QTimer>

namespace {

const QString kMainPage = QStringLiteral("MainPage");
const QString kDefaultSeries = QStringLiteral("Velta Lumo");

// The report's name of a record's link kind (the USB flag first).
std::string linkKindText(const Jxen::_Jx_DEVICE_DATA& device)
{
    if (device.isUsb)
        return "USB";
    if (device.isHid)
        return "HID";
    return u8"蓝牙";
}

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

}  // namespace

JxDeviceMgr::Timing& JxDeviceMgr::timing()
{
    static Timing values;
    return values;
}

std::function<qint64()>& JxDeviceMgr::monotonicClock()
{
    static std::function<qint64()> clock = [] {
        static QElapsedTimer timer;
        if (!timer.isValid())
            timer.start();
        return timer.elapsed();
    };
    return clock;
}

namespace {

QPointer<JxDeviceMgr>& programManagerPointer()
{
    static QPointer<JxDeviceMgr> manager;
    return manager;
}

}  // namespace

JxDeviceMgr* JxDeviceMgr::programManager()
{
    return programManagerPointer();
}

JxDeviceMgr::JxDeviceMgr(QObject* parent)
    : QObject(parent), m_pictureDownloads(lcDorvik, "device models: the picture download"), m_deviceReport(nullptr)
{
    programManagerPointer() = this;
    Jxen::registerDeviceDataMetaType();
    init();
    getServerDeviceInfo();

    Jxen::DeviceManager& device = Jxen::DeviceManager::instance();
    connect(&device, &Jxen::DeviceManager::sig_transportSN, this, &JxDeviceMgr::onSerialNumber);
    connect(&device, &Jxen::DeviceManager::sig_transportBlueVer, this, &JxDeviceMgr::onBleVersion);
    connect(&device, &Jxen::DeviceManager::sig_transportFirmwareVersion, this, &JxDeviceMgr::onFirmwareVersion);
    connect(&device, &Jxen::DeviceManager::sig_transportMacAddr, this, &JxDeviceMgr::onMacAddress);
    connect(&device, &Jxen::DeviceManager::sig_transportMachineError, this,
            [] { JxLogManager::Instance().uploadFailedLog(); });
    connect(&device, &Jxen::DeviceManager::sig_reportMachineError, this, &JxDeviceMgr::onReportMachineError);
    // A K7 the program cannot talk to is not left looking connected: the
    // user hears why and what to set.
    connect(&device, &Jxen::DeviceManager::sig_linkKeyRefused, this, [this](bool missing) {
        if (m_host)
            m_host->showNotice(tr("cut_K7LinkKey_title"),
                               missing ? tr("cut_K7LinkKeyMissing") : tr("cut_K7LinkKeyRefused"));
    });
    connect(&device, &Jxen::JxDeviceManagerBase::sig_connectStateChanged, this,
            [this](const Jxen::_Jx_DEVICE_DATA& record, bool connected, bool passive, bool isAutoConnect, bool upload) {
                slot_connectStateChanged(record, connected, passive, isAutoConnect, upload);
            });
    connect(&device, &Jxen::JxDeviceManagerBase::sig_changeToNewDevice, this, &JxDeviceMgr::onChangeToNewDevice);
    connect(&device, &Jxen::JxDeviceManagerBase::sig_changeToUSB, this,
            [this](DEVICETYPE type) { onChangeLink(type, true); });
    connect(&device, &Jxen::JxDeviceManagerBase::sig_changeToHID, this,
            [this](DEVICETYPE type) { onChangeLink(type, false); });
    connect(&device, &Jxen::JxDeviceManagerBase::sig_startConnect, this, &JxDeviceMgr::onConnectionStart);
    connect(&device, &Jxen::JxDeviceManagerBase::sig_clientDisconnected, this, &JxDeviceMgr::onConnectionStart);

    JxLogManager& log = JxLogManager::Instance();
    m_searchLogConnection =
        connect(&log, &JxLogManager::PCPerformanceSearchLog, this, &JxDeviceMgr::onSearchLogUploaded);
    connect(&log, &JxLogManager::PCPerformanceConnectLog, this, &JxDeviceMgr::onConnectLogUploaded);
}

JxDeviceMgr::~JxDeviceMgr() = default;

void JxDeviceMgr::setWindowHost(JxDeviceWindowHost* host)
{
    m_host = host;
}

bool JxDeviceMgr::mainWindowVisible() const
{
    return m_host && m_host->mainWindowVisible();
}

bool JxDeviceMgr::hostHasMakePage() const
{
    return m_host && m_host->hasMakePage();
}

bool JxDeviceMgr::connectionViewVisible() const
{
    return m_host && m_host->connectionPanelVisible();
}

void JxDeviceMgr::init()
{
    QString stored;
    Common::Instance()->deseralizeRecentUsedMachine(stored);
    const QList<Jxen::_Jx_DEVICE_DATA> known = Common::Instance()->getDevicesData();
    if (known.isEmpty())
        return;
    Jxen::_Jx_DEVICE_DATA chosen = known.first();
    if (!stored.trimmed().isEmpty()) {
        for (const Jxen::_Jx_DEVICE_DATA& model : known) {
            if (model.type == stored) {
                chosen = model;
                break;
            }
        }
    }
    _setCurrentConnectDeviceData(chosen);
}

void JxDeviceMgr::_setCurrentConnectDeviceData(const Jxen::_Jx_DEVICE_DATA& device)
{
    Common::Instance()->setCurrentDeviceData(device);
    if (Common::Instance()->getCurrentDevice().isConnected)
        emit JxDeviceNotifier::instance()->deviceChange();
}

void JxDeviceMgr::slot_getServerDeviceInfo()
{
    getServerDeviceInfo();
}

void JxDeviceMgr::slot_connectStateChanged(const Jxen::_Jx_DEVICE_DATA& device, bool connected, bool passive,
                                           bool isAutoConnect, bool upload)
{
    // 1-3
    reportConnectionChange(device, connected, upload);

    // 4: a disconnect without a connected machine changes nothing more,
    // except that a failed connection attempt is still reported as such.
    const bool failedAttempt = !connected && !isAutoConnect && Jxen::DeviceManager::instance().isConnecting();
    if (!connected && !Common::Instance()->getCurrentDevice().isConnected) {
        if (failedAttempt)
            reportFailedConnection();
        return;
    }

    // 5-10
    const QString seriesToMake = Jxen::JxConfigManager::instance()->getLastConnectedModelToMake();
    const QString newSeries = device.series.isEmpty() ? kDefaultSeries : device.series;
    recordConnectionChange(device, connected, passive, newSeries);

    // 11-17
    const bool hasMakePage = hostHasMakePage();
    const QString toastText =
        connected ? onMachineConnected(device, hasMakePage) : onMachineDisconnected(passive, failedAttempt);

    // 18-22
    updateViewsAfterConnectionChange(device, connected, passive, isAutoConnect, toastText, hasMakePage);

    // 23-25
    if (connected)
        finishConnection(device, seriesToMake, newSeries, hasMakePage);
}

void JxDeviceMgr::reportConnectionChange(const Jxen::_Jx_DEVICE_DATA& device, bool connected, bool upload)
{
    emit sig_updateDeviceConnectionStatus(connected, device.name);
    m_deviceReport.m_connectedType = linkKindText(device);
    m_deviceReport.m_logType = "connect";
    m_deviceReport.m_endTime = QDateTime::currentDateTime();
    if (connected) {
        QTimer::singleShot(timing().connectReportMs, this, [this] { m_deviceReport.PCPerformanceDeviceLog(); });
    } else if (upload) {
        JxLogManager::Instance().uploadLogFile(JxLogManager::UploadConnect);
    }
}

void JxDeviceMgr::recordConnectionChange(const Jxen::_Jx_DEVICE_DATA& device, bool connected, bool passive,
                                         const QString& newSeries)
{
    Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
    qCInfo(lcDorvik) << "preDevice------------" << config->getLastConnectedModel();
    qCInfo(lcDorvik) << "curDevice------------" << newSeries;
    m_statusTipsConfirmed = false;
    qCInfo(lcDorvik).noquote() << "connect state changed(mainwindow), connected:" << boolText(connected)
                               << ", passive:" << boolText(passive) << ", usb:" << boolText(device.isUsb) << device.name
                               << device.series << device.type;
    if (!device.isUsb && connected && !device.address.isEmpty())
        config->setLastConnectedAddress(device.address);
    sensors_analytics::PropertiesNode status;
    status.SetBool("connect_status", connected);
    Jxen::JxTrack::registerCommonProperties(status);
}

QString JxDeviceMgr::onMachineConnected(const Jxen::_Jx_DEVICE_DATA& device, bool hasMakePage)
{
    // A dialog hidden by this connection is not closed by the user: a
    // pending cancel of the make page no longer applies.
    m_cancelMake = false;
    qCInfo(lcDorvik) << "++++++++++++++++++++slot_connectStateChanged" << device.name << device.series << device.type;
    Jxen::_Jx_DEVICE_DATA local = device;
    local.isConnected = true;
    _setCurrentConnectDeviceData(local);
    emit sig_sendPageMessage(kMainPage, QStringLiteral("DeviceConnect"), QStringLiteral("1"));
    Jxen::DeviceManager::instance().getSNNumber(device.isUsb || device.isHid);
    if (Common::Instance()->isGuide() && hasMakePage && makePageVisible() && !m_host->makePageIsCutting())
        m_host->focusBeginnerGuide(m_host->makePageNextStepRect(), tr("cut_confirmmat_click"));
    emit sig_deviceDataForUserCentre(local);
    return tr("cut_DeviceConnected");
}

QString JxDeviceMgr::onMachineDisconnected(bool passive, bool failedAttempt)
{
    Common* common = Common::Instance();
    if (common->currentMachineIsK8())
        Jxen::DeviceManager::instance().stopSingleRateTimer();
    emit sig_sendPageMessage(kMainPage, QStringLiteral("DeviceConnect"), QStringLiteral("0"));
    if (common->isGuide())
        emit sig_sendPageMessage(kMainPage, QStringLiteral("confirmDisconnectDeviceInMake"), QString());
    if (failedAttempt)
        reportFailedConnection();
    Jxen::_Jx_DEVICE_DATA current = common->getCurrentDevice();
    current.clearConnectionFields();
    qCInfo(lcDorvik) << "++++++++++++++++++++重置未连接设备数据";
    _setCurrentConnectDeviceData(current);
    if (mainWindowVisible() && !passive && connectionViewVisible())
        m_host->clearConnectionPanelSelection();
    if (m_host) {
        m_host->closeFirmwarePrompt();
        if (!common->currentMachineIsK8())
            m_host->firmwareProgressLostMachine();
    }
    return tr("cut_DeviceDisconnected");
}

void JxDeviceMgr::updateViewsAfterConnectionChange(const Jxen::_Jx_DEVICE_DATA& device, bool connected, bool passive,
                                                   bool isAutoConnect, const QString& toastText, bool hasMakePage)
{
    // 18
    if (!passive && hasMakePage && makePageVisible() && connected) {
        m_host->makePageInitMachineConnect();
        m_host->hideConnectionPanel();
    }

    // 19: the toast, unless the dialog shows the state itself.
    if (!connectionViewVisible()) {
        qCInfo(lcDorvik) << "connect state(passive):" << boolText(connected);
        if (!toastText.isEmpty() && m_host) {
            m_host->closeConnectionToast();
            if (!(Common::Instance()->isGuide() && connected && isAutoConnect))
                m_host->showConnectionToast(toastText);
        }
        qCInfo(lcDorvik) << "toast content:" << toastText;
    }

    // 20
    if (m_host && m_host->connectionPanelExists()) {
        const bool forMake = m_host->connectionPanelForMake();
        qCInfo(lcDorvik).noquote() << QStringLiteral("device(usb) connect:%1, for make:").arg(connected ? 1 : 0)
                                   << forMake;
        if (m_host->connectionPanelVisible() && forMake && connected && !(hasMakePage && makePageVisible())) {
            QTimer::singleShot(timing().makeEntryMs, this, [this] {
                if (m_firmwareChecked)
                    return;
                qCInfo(lcDorvik) << "start enter make-------------";
                enterMakeView();
            });
        }
        if (m_host->connectionPanelVisible())
            m_host->focusConnectionPanel();
    }

    // 21
    emit sig_connectStateChanged(device, connected, passive, device.isUsb);

    // 22
    if (m_hideAfterConnect && hasMakePage && makePageVisible() && connectionViewVisible()) {
        m_host->hideConnectionPanel();
        m_host->hideShadowMask();
    }
}

void JxDeviceMgr::finishConnection(const Jxen::_Jx_DEVICE_DATA& device, const QString& seriesToMake,
                                   const QString& newSeries, bool hasMakePage)
{
    Common* common = Common::Instance();
    // 23
    const bool calibration = common->m_isCalibration.load();
    if (calibration && m_host && m_host->calibrationConnectionPanelVisible())
        m_host->hideCalibrationConnectionPanel();

    // 24: a machine of another series while a make step shows.
    if (!m_statusTipsConfirmed && hasMakePage && m_host->makeViewIsVisible() && seriesToMake != newSeries
        && !calibration) {
        showDeviceStatusTipsView(device, true);
        return;
    }

    // 25
    if (common->currentMachineIsK8())
        Jxen::DeviceManager::instance().checkedK8Lcd(TYPE_MACHINE(0), -1);
    const Jxen::_Jx_DEVICE_DATA current = common->getCurrentDevice();
    Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
    config->setLastConnectedModel(current.series);
    config->setLastConnectedModelType(current.type);
    config->setLastConnectedDeviceName(device.name);
}

void JxDeviceMgr::reportFailedConnection()
{
    const Jxen::DeviceManager& transport = Jxen::DeviceManager::instance();
    JxLogManager::Instance().uploadFailedLog();
    const QString reason = transport.getConnectFailReason();
    sensors_analytics::PropertiesNode result;
    result.SetNumber("connect_time", std::int64_t(transport.getConnectTime()));
    result.SetBool("is_success", false);
    result.SetString("fail_reason", reason.isEmpty() ? std::string("none") : reason.toUtf8().toStdString());
    result.SetString("connect_routine", transport.getConnectRoutine().toUtf8().toStdString());
    result.SetString("connect_method", transport.getConnectMethod().toUtf8().toStdString());
    Jxen::JxTrack::trackEvent("PCConnectResults", result);
    Jxen::JxTrack::flush();
}
