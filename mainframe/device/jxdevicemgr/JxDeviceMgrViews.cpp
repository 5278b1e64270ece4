// The device panels of the connection manager: the main and the calibration
// connection dialog, the new-machine tip with its link switches, the
// incompatible-machine and disconnect-during-printing tips, and the two
// disconnect operations.

#include "JxDeviceMgr.h"

#include "DeleteLater.h"
#include "Common.h"
#include "JxConfigManager.h"
#include "JxDeviceNotifier.h"
#include "JxDeviceWindowHost.h"
#include "device_connection_view.h"
#include "device_manager.h"
#include "devicestatustipsview.h"
#include "newdevicetipsview.h"
#include "DorvikLog.h"

#include <QDateTime>
#include <QDebug>
#include <QTimer>
#include <QWidget>

namespace {

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

}  // namespace

DeviceConnectionView* JxDeviceMgr::calibrationConnectionView() const
{
    return m_calibrationConnectionView;
}

NewDeviceTipsView* JxDeviceMgr::newDeviceTipsView() const
{
    return m_newDeviceTipsView;
}

DeviceStatusTipsView* JxDeviceMgr::printTipsView() const
{
    return m_printTipsView;
}

QWidget* JxDeviceMgr::hostCentralFrame() const
{
    return m_host ? m_host->centralFrame() : nullptr;
}

bool JxDeviceMgr::makePageVisible() const
{
    QWidget* page = hostMakePage();
    return page && page->isVisible();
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

    if (!m_connectionView) {
        if (!hostMainWindow())
            return;
        auto* dialog = new DeviceConnectionView(hostCentralFrame());
        m_connectionView = dialog;
        connect(dialog, &DeviceConnectionView::closeWindow, this, &JxDeviceMgr::onConnectionViewClosed);
        connect(JxDeviceNotifier::instance(), &JxDeviceNotifier::hideDeviceConnect, this, [this] {
            if (m_connectionView && m_host)
                m_host->hideWithMask(m_connectionView);
        });
        connect(dialog, &DeviceConnectionView::disconnectCurrentDevice, this, &JxDeviceMgr::disconnectCurrentDevice);
        connect(dialog, &DeviceConnectionView::disconnectConnectingDevice, this,
                &JxDeviceMgr::disconnectConnectingDevice);
        connect(dialog, &DeviceConnectionView::sig_confirmDisconnectDeviceInMake, this,
                &JxDeviceMgr::sig_confirmDisconnectDeviceInMake);
        connect(dialog, &DeviceConnectionView::sig_confirmChangeDeviceInMake, this,
                &JxDeviceMgr::sig_confirmChangeDeviceInMake);
        connect(dialog, &DeviceConnectionView::sig_updateSearchStatus, this, &JxDeviceMgr::onSearchStatus);
    }
    m_connectionView->initConnectionStats();
    if (guide) {
        m_connectionView->show();
        m_connectionView->raise();
    } else {
        m_host->showWithMask(m_connectionView, false);
    }
    m_connectionView->m_forMake = forMake;
    // The keys go to the dialog (Escape closes it), also when a pop-up such
    // as the user menu had them.
    m_connectionView->activateWindow();
    m_connectionView->setFocus(Qt::OtherFocusReason);
    m_deviceReport.clearDevices();
    m_connectionView->searchDeviceAgain(2000);
}

void JxDeviceMgr::onConnectionViewClosed()
{
    Common* common = Common::Instance();
    if (m_connectionView) {
        if (m_cancelMake && !common->isGuide()) {
            m_cancelMake = false;
            if (m_host && hostMakePage())
                m_host->cancelMakePage();
        }
        if (m_host)
            m_host->hideWithMask(m_connectionView);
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

void JxDeviceMgr::showDeviceConnectionView(QWidget* parent, bool calibrationForMake, bool padSetting)
{
    m_calibrationForMake = calibrationForMake;
    m_padSetting = padSetting;
    if (m_calibrationConnectionView && m_calibrationConnectionView->isVisible())
        return;
    stopReconnectLoop();

    if (!m_calibrationConnectionView) {
        auto* dialog = new DeviceConnectionView(parent);
        m_calibrationConnectionView = dialog;
        dialog->setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
        connect(dialog, &DeviceConnectionView::closeWindow, this, &JxDeviceMgr::onCalibrationConnectionViewClosed);
        connect(JxDeviceNotifier::instance(), &JxDeviceNotifier::hideDeviceConnect, dialog, [this, dialog] {
            if (m_calibrationConnectionView == dialog)
                Jxen::deleteLaterAndForget(m_calibrationConnectionView);
        });
        connect(dialog, &DeviceConnectionView::disconnectCurrentDevice, this, &JxDeviceMgr::disconnectCurrentDevice);
        connect(dialog, &DeviceConnectionView::disconnectConnectingDevice, this,
                &JxDeviceMgr::disconnectConnectingDevice);
        connect(dialog, &DeviceConnectionView::sig_updateSearchStatus, this, &JxDeviceMgr::onSearchStatus);
    }
    DeviceConnectionView* dialog = m_calibrationConnectionView;
    const Jxen::_Jx_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    dialog->setItemConnectionStatus(current, current.isConnected ? CONNECTION_SUCCESS : CONNECTION_NONE);
    dialog->show();
    dialog->centerWidget();
    dialog->raise();
    dialog->setFocus(Qt::OtherFocusReason);
    dialog->activateWindow();
    m_deviceReport.clearDevices();
    dialog->searchDeviceAgain(2000);
}

void JxDeviceMgr::onCalibrationConnectionViewClosed()
{
    // Called inside the dialog's own close signal.
    Jxen::deleteLaterAndForget(m_calibrationConnectionView);
    qCDebug(lcDorvik) << "==================ReconnectInMakeCut" << boolText(m_calibrationForMake);
    if (!m_calibrationForMake)
        return;
    if (m_padSetting)
        emit sig_closePadSettingWidget();
    else if (m_host)
        m_host->hidePressCalibration();
    m_cancelMake = false;
    if (m_host && hostMakePage())
        m_host->cancelMakePage();
}

void JxDeviceMgr::hideDeviceConnectionView()
{
    if (m_connectionView && m_host)
        m_host->hideWithMask(m_connectionView);
}

bool JxDeviceMgr::isDeviceConnectionVisible() const
{
    return (m_connectionView && m_connectionView->isVisible())
           || (m_calibrationConnectionView && m_calibrationConnectionView->isVisible());
}

void JxDeviceMgr::showDeviceConnectionFailed(bool)
{
    if (m_connectionView)
        m_connectionView->clearSelectedState();
}

void JxDeviceMgr::disconnectCurrentDevice(bool)
{
    emit sig_updateDeviceConnectionStatus(false, QString());
    Jxen::DeviceManager::instance().disconnectDevice();
    Jxen::_Jx_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    current.clearConnectionFields();
    _setCurrentConnectDeviceData(current);
    if (m_connectionView)
        m_connectionView->setItemConnectionStatus(current, CONNECTION_NONE);
}

void JxDeviceMgr::disconnectConnectingDevice()
{
    Jxen::DeviceManager::instance().disconnectDevice();
}

void JxDeviceMgr::showChangeToNewDevice(const QString& currentName, const QString& newName)
{
    if (!hostMainWindow())
        return;
    if (!m_newDeviceTipsView) {
        auto* tip = new NewDeviceTipsView(hostCentralFrame());
        m_newDeviceTipsView = tip;
        connect(tip, &NewDeviceTipsView::sig_close, this, [this] {
            if (m_host && m_host->mainWindow())
                m_host->hideShadowMask();
            if (m_newDeviceTipsView)
                m_newDeviceTipsView->close();
        });
        connect(tip, &NewDeviceTipsView::changeToUSB, this, &JxDeviceMgr::switchToUsb);
        connect(tip, &NewDeviceTipsView::changeToHID, this, &JxDeviceMgr::switchToHid);
    }
    m_newDeviceTipsView->setDeviceInfo(currentName, newName);
    m_host->showWithMask(m_newDeviceTipsView, false);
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
        if (m_connectionView)
            m_connectionView->searchDeviceAgain(0);
    });
}

void JxDeviceMgr::showDeviceStatusTipsView(const Jxen::_Jx_DEVICE_DATA& device, bool rememberAsLast)
{
    QWidget* window = hostMainWindow();
    if (!window)
        return;
    auto* tip = new DeviceStatusTipsView(window);
    connect(tip, &QObject::destroyed, this, [this] {
        if (m_host && m_host->mainWindow())
            m_host->hideShadowMask2();
    });
    connect(tip, &DeviceStatusTipsView::sig_deviceIncompatibleOK, this,
            [this, device, tip] { onIncompatibleContinue(device, tip); });
    connect(tip, &DeviceStatusTipsView::sig_reconnectDevice, this,
            [this, device, rememberAsLast, tip] { onIncompatibleReconnect(device, rememberAsLast, tip); });
    m_host->showShadowMask2(true, maskStyle());
    tip->changeToDeviceIncompatible(device.name, Jxen::JxConfigManager::instance()->getLastConnectedDeviceName());
    tip->show();
    tip->setFocus(Qt::OtherFocusReason);
    tip->raise();
}

void JxDeviceMgr::rememberAsLastConnected(const QString& deviceName)
{
    Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
    const Jxen::_Jx_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    config->setLastConnectedModelType(current.type);
    config->setLastConnectedModel(current.series);
    config->setLastConnectedDeviceName(deviceName);
}

void JxDeviceMgr::onIncompatibleContinue(const Jxen::_Jx_DEVICE_DATA& device, DeviceStatusTipsView* tip)
{
    if (m_host && m_host->mainWindow())
        m_host->hideShadowMask2();
    m_statusTipsConfirmed = true;
    Common* common = Common::Instance();
    if (m_host && hostMakePage()) {
        if (common->isGuide()) {
            // The button read "exit the tutorial": the beginner guide ends.
            m_host->setMainPageGuide(false, false);
            emit JxDeviceNotifier::instance()->requestHideDeviceConnect();
            emit sig_sendPageMessage(QStringLiteral("MainPage"), QStringLiteral("stopGuideToMainPage"), QString());
            m_host->closePadSettingWidget();
            m_host->stopGuideRevertCanvas();
            m_host->destroyBeginnerGuide();
            Jxen::JxConfigManager::instance()->setBeginnerGuide(false);
            common->setGuide(false);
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
    tip->close();
}

void JxDeviceMgr::onIncompatibleReconnect(const Jxen::_Jx_DEVICE_DATA& device, bool rememberAsLast,
                                          DeviceStatusTipsView* tip)
{
    if (m_host && m_host->mainWindow())
        m_host->hideShadowMask2();
    if (rememberAsLast)
        rememberAsLastConnected(device.name);
    m_statusTipsConfirmed = true;
    showDeviceConnectionView(false, false, true);
    m_cancelMake = true;
    tip->close();
}

void JxDeviceMgr::showDisconnectDeviceInPrintTips()
{
    if (!hostMainWindow())
        return;
    // Not inside the tip's own signals: deleted at once, so that its
    // destroyed handler (which hides the mask) runs before the new tip
    // shows the mask again.
    if (m_printTipsView)
        delete m_printTipsView.data();
    auto* tip = new DeviceStatusTipsView(hostCentralFrame());
    m_printTipsView = tip;
    connect(tip, &QObject::destroyed, this, [this] {
        if (m_host && m_host->mainWindow())
            m_host->hideShadowMask2();
    });
    connect(tip, &DeviceStatusTipsView::sig_reconnectDevice, this, [this] {
        emit sig_confirmDisconnectDeviceInMake();
        if (m_printTipsView)
            m_printTipsView->close();
        if (m_host && m_host->mainWindow())
            m_host->hideShadowMask2();
        showDeviceConnectionView(false, false, true);
    });
    m_host->showShadowMask2(true, maskStyle());
    tip->changeToDisconnectDeviceInPrintModel();
    tip->show();
    tip->setFocus(Qt::OtherFocusReason);
    tip->raise();
}
