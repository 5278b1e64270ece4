// What the connection manager does around its device panels (which the
// host opens): the main and the calibration connection dialog with their
// close handlers, the new-machine tip's link switches, the
// incompatible-machine and disconnect-during-printing tips, and the two
// disconnect operations.

#include "JxDeviceMgr.h"

#include "DeleteLater.h"
#include "Common.h"
#include "JxConfigManager.h"
#include "JxDeviceNotifier.h"
#include "JxDeviceWindowHost.h"
#include "device_manager.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDebug>
#include <QTimer>

namespace {

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

}  // namespace

bool JxDeviceMgr::makePageVisible() const
{
    return m_host && m_host->makePageVisible();
}

void JxDeviceMgr::stopReconnectLoop()
{
    if (m_reconnectTimer && m_reconnectTimer->isActive()) {
        qCInfo(lcDorvik) << "stop connect last device timer";
        Jxen::deleteLaterAndForget(m_reconnectTimer);
    }
    if (m_loopSearching) {
        qCInfo(lcDorvik) << "stop connect process";
        Jxen::DeviceManager::instance().stopSearchDeviceList(true);
    }
    disconnectConnectionBind();
}

void JxDeviceMgr::showDeviceConnectionView(bool forMake, bool reconnectInCut, bool hideAfterConnect)
{
    Jxen::DeviceManager::instance().getBleVersion();
    m_reconnectInCut = reconnectInCut;
    const bool guide = Common::Instance()->isGuide();
    if (guide && m_host)
        m_host->setBeginnerGuideStep(3);
    m_hideAfterConnect = hideAfterConnect;
    if (connectionViewVisible())
        return;
    stopReconnectLoop();
    qCDebug(lcDorvik) << "===========isReconnectInMakeCut" << boolText(m_reconnectInCut);

    if (m_host)
        m_host->openConnectionPanel(this, forMake);
}

void JxDeviceMgr::onConnectionViewClosed()
{
    Common* common = Common::Instance();
    if (m_host && m_host->connectionPanelExists()) {
        if (m_cancelMake && !common->isGuide()) {
            m_cancelMake = false;
            if (hostHasMakePage())
                m_host->cancelMakePage();
        }
        m_host->hideConnectionPanel();
    }
    emit sig_closeConnectionView();
    qCDebug(lcDorvik) << "===========isReconnectInMakeCut2" << boolText(m_reconnectInCut);
    if (m_reconnectInCut && makePageVisible())
        m_host->makePageReturnLastStepInMakeCut();
    if (common->isGuide() && makePageVisible() && !m_host->makePageIsCutting()) {
        m_host->destroyBeginnerGuide();
        m_host->focusBeginnerGuide(m_host->makePageNextStepRect(), tr("cut_confirmmat_click"));
    }
    raisePrintView();
}

void JxDeviceMgr::onSearchStatus(bool found, const QString& text)
{
    m_deviceReport.m_searchStatus = found;
    m_deviceReport.m_bleStatus = text.toUtf8().toStdString();
}

void JxDeviceMgr::showDeviceConnectionView(QObject* parent, bool calibrationForMake, bool padSetting)
{
    m_calibrationForMake = calibrationForMake;
    m_padSetting = padSetting;
    if (m_host && m_host->calibrationConnectionPanelVisible())
        return;
    stopReconnectLoop();
    if (m_host)
        m_host->openCalibrationConnectionPanel(this, parent);
}

void JxDeviceMgr::onCalibrationConnectionViewClosed()
{
    qCDebug(lcDorvik) << "==================ReconnectInMakeCut" << boolText(m_calibrationForMake);
    if (!m_calibrationForMake)
        return;
    if (m_padSetting)
        emit sig_closePadSettingWidget();
    else if (m_host)
        m_host->hidePressCalibration();
    m_cancelMake = false;
    if (m_host && hostHasMakePage())
        m_host->cancelMakePage();
}

void JxDeviceMgr::hideDeviceConnectionView()
{
    if (m_host)
        m_host->hideConnectionPanel();
}

bool JxDeviceMgr::isDeviceConnectionVisible() const
{
    return m_host && (m_host->connectionPanelVisible() || m_host->calibrationConnectionPanelVisible());
}

void JxDeviceMgr::showDeviceConnectionFailed(bool)
{
    if (m_host)
        m_host->clearConnectionPanelSelection();
}

void JxDeviceMgr::disconnectCurrentDevice(bool)
{
    emit sig_updateDeviceConnectionStatus(false, QString());
    Jxen::DeviceManager::instance().disconnectDevice();
    Jxen::_Jx_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    current.clearConnectionFields();
    _setCurrentConnectDeviceData(current);
    if (m_host)
        m_host->showDisconnectedInConnectionPanel(current);
}

void JxDeviceMgr::disconnectConnectingDevice()
{
    Jxen::DeviceManager::instance().disconnectDevice();
}

void JxDeviceMgr::showChangeToNewDevice(const QString& currentName, const QString& newName)
{
    if (m_host)
        m_host->openNewDevicePanel(this, currentName, newName);
}

void JxDeviceMgr::switchToUsb()
{
    Jxen::DeviceManager::instance().disconnectDevice();
    QTimer::singleShot(timing().linkChangeMs, this, [this] {
        Jxen::_Jx_DEVICE_DATA device;
        device.name = QStringLiteral("M760-USB");
        device.isUsb = true;
        m_deviceReport.m_beginTime = QDateTime::currentDateTime();
        Jxen::DeviceManager::instance().connectToDevice(device, false);
    });
}

void JxDeviceMgr::switchToHid()
{
    Jxen::DeviceManager::instance().disconnectDevice();
    QTimer::singleShot(timing().linkChangeMs, this, [this] {
        Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getFirstDeviceK7();
        device.name = QStringLiteral("M720-HID");
        device.isHid = true;
        m_deviceReport.m_beginTime = QDateTime::currentDateTime();
        Jxen::DeviceManager::instance().connectToDevice(device, false);
        m_deviceReport.clearDevices();
        if (m_host)
            m_host->searchAgainInConnectionPanel();
    });
}

void JxDeviceMgr::showDeviceStatusTipsView(const Jxen::_Jx_DEVICE_DATA& device, bool rememberAsLast)
{
    if (m_host)
        m_host->openIncompatibleDevicePanel(this, device, rememberAsLast);
}

void JxDeviceMgr::rememberAsLastConnected(const QString& deviceName)
{
    Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
    const Jxen::_Jx_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    config->setLastConnectedModelType(current.type);
    config->setLastConnectedModel(current.series);
    config->setLastConnectedDeviceName(deviceName);
}

void JxDeviceMgr::onIncompatibleContinue(const Jxen::_Jx_DEVICE_DATA& device)
{
    m_statusTipsConfirmed = true;
    Common* common = Common::Instance();
    if (m_host && hostHasMakePage()) {
        if (common->isGuide()) {
            // The button read "exit the tutorial": the beginner guide ends.
            // The guide is over before the canvas is looked at: what the user
            // made during it is kept as their unsaved work.
            Jxen::JxConfigManager::instance()->setBeginnerGuide(false);
            common->setGuide(false);
            m_host->setMainPageGuide(false, false);
            emit JxDeviceNotifier::instance()->requestHideDeviceConnect();
            emit sig_sendPageMessage(QStringLiteral("MainPage"), QStringLiteral("stopGuideToMainPage"), QString());
            m_host->closePadSettingWidget();
            m_host->stopGuideRevertCanvas();
            m_host->destroyBeginnerGuide();
            m_host->resetResizableWidget(true);
        } else {
            m_cancelMake = false;
            m_host->cancelMakePage();
            QTimer::singleShot(timing().remakeMs, this, [this] {
                if (m_host)
                    m_host->canvasMake();
            });
        }
    }
    rememberAsLastConnected(device.name);
}

void JxDeviceMgr::onIncompatibleReconnect(const Jxen::_Jx_DEVICE_DATA& device, bool rememberAsLast)
{
    if (rememberAsLast)
        rememberAsLastConnected(device.name);
    m_statusTipsConfirmed = true;
    showDeviceConnectionView(false, false, true);
    m_cancelMake = true;
}

void JxDeviceMgr::showDisconnectDeviceInPrintTips()
{
    if (m_host)
        m_host->openDisconnectInPrintPanel(this);
}
