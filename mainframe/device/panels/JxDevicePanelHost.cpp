// The connection dialogs and the tips of the connection manager.

#include "JxDevicePanelHost.h"

#include "Common.h"
#include "DeleteLater.h"
#include "JxConfigManager.h"
#include "JxDeviceMgr.h"
#include "JxDeviceNotifier.h"
#include "device_connection_view.h"
#include "devicestatustipsview.h"
#include "newdevicetipsview.h"

#include <QWidget>

JxDevicePanelHost* JxDevicePanelHost::of(const JxDeviceMgr* manager)
{
    return manager ? dynamic_cast<JxDevicePanelHost*>(manager->windowHost()) : nullptr;
}

// ---- the main window's widgets

void JxDevicePanelHost::showWithMask(QWidget* widget, bool layout)
{
    Q_UNUSED(layout)
    if (widget) {
        widget->show();
        widget->raise();
    }
}

bool JxDevicePanelHost::hasMainWindow() const
{
    return mainWindow() != nullptr;
}

bool JxDevicePanelHost::mainWindowVisible() const
{
    QWidget* window = mainWindow();
    return window && window->isVisible();
}

bool JxDevicePanelHost::hasMakePage() const
{
    return makePage() != nullptr;
}

bool JxDevicePanelHost::makePageVisible() const
{
    QWidget* page = makePage();
    return page && page->isVisible();
}

DeviceConnectionView* JxDevicePanelHost::connectionView() const
{
    return m_connectionView;
}

DeviceConnectionView* JxDevicePanelHost::calibrationConnectionView() const
{
    return m_calibrationConnectionView;
}

NewDeviceTipsView* JxDevicePanelHost::newDeviceTipsView() const
{
    return m_newDeviceTipsView;
}

DeviceStatusTipsView* JxDevicePanelHost::printTipsView() const
{
    return m_printTipsView;
}

// ---- the main connection dialog

void JxDevicePanelHost::openConnectionPanel(JxDeviceMgr* manager, bool forMake)
{
    if (!m_connectionView) {
        if (!mainWindow())
            return;
        auto* dialog = new DeviceConnectionView(centralFrame());
        m_connectionView = dialog;
        QObject::connect(dialog, &DeviceConnectionView::closeWindow, manager, &JxDeviceMgr::onConnectionViewClosed);
        QObject::connect(JxDeviceNotifier::instance(), &JxDeviceNotifier::hideDeviceConnect, manager, [this, manager] {
            JxDevicePanelHost* host = of(manager);
            if (m_connectionView && host)
                host->hideWithMask(m_connectionView);
        });
        QObject::connect(dialog, &DeviceConnectionView::disconnectCurrentDevice, manager,
                         &JxDeviceMgr::disconnectCurrentDevice);
        QObject::connect(dialog, &DeviceConnectionView::disconnectConnectingDevice, manager,
                         &JxDeviceMgr::disconnectConnectingDevice);
        QObject::connect(dialog, &DeviceConnectionView::sig_confirmDisconnectDeviceInMake, manager,
                         &JxDeviceMgr::sig_confirmDisconnectDeviceInMake);
        QObject::connect(dialog, &DeviceConnectionView::sig_confirmChangeDeviceInMake, manager,
                         &JxDeviceMgr::sig_confirmChangeDeviceInMake);
        QObject::connect(dialog, &DeviceConnectionView::sig_updateSearchStatus, manager, &JxDeviceMgr::onSearchStatus);
    }
    m_connectionView->initConnectionStats();
    if (Common::Instance()->isGuide()) {
        m_connectionView->show();
        m_connectionView->raise();
    } else {
        showWithMask(m_connectionView, false);
    }
    m_connectionView->m_forMake = forMake;
    // The keys go to the dialog (Escape closes it), also when a pop-up such
    // as the user menu had them.
    m_connectionView->activateWindow();
    m_connectionView->setFocus(Qt::OtherFocusReason);
    manager->deviceReport().clearDevices();
    m_connectionView->searchDeviceAgain(2000);
}

void JxDevicePanelHost::hideConnectionPanel()
{
    if (m_connectionView)
        hideWithMask(m_connectionView);
}

bool JxDevicePanelHost::connectionPanelExists() const
{
    return m_connectionView;
}

bool JxDevicePanelHost::connectionPanelVisible() const
{
    return m_connectionView && m_connectionView->isVisible();
}

bool JxDevicePanelHost::connectionPanelForMake() const
{
    return m_connectionView && m_connectionView->m_forMake;
}

void JxDevicePanelHost::focusConnectionPanel()
{
    if (m_connectionView)
        m_connectionView->setFocus(Qt::OtherFocusReason);
}

void JxDevicePanelHost::clearConnectionPanelSelection()
{
    if (m_connectionView)
        m_connectionView->clearSelectedState();
}

void JxDevicePanelHost::searchAgainInConnectionPanel()
{
    if (m_connectionView)
        m_connectionView->searchDeviceAgain(0);
}

void JxDevicePanelHost::showConnectedSerialNumber(const QString& sn)
{
    if (m_connectionView)
        m_connectionView->updateConnectedDeviceSNToUI(sn);
}

void JxDevicePanelHost::showConnectedFirmwareVersion(const QString& version)
{
    if (m_connectionView)
        m_connectionView->updateConnectedDeviceFirmwareVerToUI(version);
}

void JxDevicePanelHost::showConnectedBleVersion(const QString& version)
{
    if (!m_connectionView)
        return;
    m_connectionView->checkBleVer();
    m_connectionView->updateConnectedDeviceBleVerToUI(version);
}

void JxDevicePanelHost::showConnectedAddress(const QString& address)
{
    if (m_connectionView)
        m_connectionView->updateConnectedDeviceMacAddrToUI(address);
}

void JxDevicePanelHost::showDisconnectedInConnectionPanel(const Jxen::_Jx_DEVICE_DATA& device)
{
    if (m_connectionView)
        m_connectionView->setItemConnectionStatus(device, CONNECTION_NONE);
}

// ---- the connection dialog of a calibration window

void JxDevicePanelHost::openCalibrationConnectionPanel(JxDeviceMgr* manager, QObject* parent)
{
    if (!m_calibrationConnectionView) {
        auto* dialog = new DeviceConnectionView(qobject_cast<QWidget*>(parent));
        m_calibrationConnectionView = dialog;
        dialog->setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
        QObject::connect(dialog, &DeviceConnectionView::closeWindow, manager, [this, manager] {
            // Inside the dialog's own close signal.
            Jxen::deleteLaterAndForget(m_calibrationConnectionView);
            manager->onCalibrationConnectionViewClosed();
        });
        QObject::connect(JxDeviceNotifier::instance(), &JxDeviceNotifier::hideDeviceConnect, dialog, [this, dialog] {
            if (m_calibrationConnectionView == dialog)
                Jxen::deleteLaterAndForget(m_calibrationConnectionView);
        });
        QObject::connect(dialog, &DeviceConnectionView::disconnectCurrentDevice, manager,
                         &JxDeviceMgr::disconnectCurrentDevice);
        QObject::connect(dialog, &DeviceConnectionView::disconnectConnectingDevice, manager,
                         &JxDeviceMgr::disconnectConnectingDevice);
        QObject::connect(dialog, &DeviceConnectionView::sig_updateSearchStatus, manager, &JxDeviceMgr::onSearchStatus);
    }
    DeviceConnectionView* dialog = m_calibrationConnectionView;
    const Jxen::_Jx_DEVICE_DATA current = Common::Instance()->getCurrentDevice();
    dialog->setItemConnectionStatus(current, current.isConnected ? CONNECTION_SUCCESS : CONNECTION_NONE);
    dialog->show();
    dialog->centerWidget();
    dialog->raise();
    dialog->setFocus(Qt::OtherFocusReason);
    dialog->activateWindow();
    manager->deviceReport().clearDevices();
    dialog->searchDeviceAgain(2000);
}

bool JxDevicePanelHost::calibrationConnectionPanelVisible() const
{
    return m_calibrationConnectionView && m_calibrationConnectionView->isVisible();
}

void JxDevicePanelHost::hideCalibrationConnectionPanel()
{
    if (m_calibrationConnectionView)
        m_calibrationConnectionView->hide();
}

// ---- the tips

void JxDevicePanelHost::openNewDevicePanel(JxDeviceMgr* manager, const QString& currentName, const QString& newName)
{
    if (!mainWindow())
        return;
    if (!m_newDeviceTipsView) {
        auto* tip = new NewDeviceTipsView(centralFrame());
        m_newDeviceTipsView = tip;
        QObject::connect(tip, &NewDeviceTipsView::sig_close, manager, [this, manager] {
            JxDeviceWindowHost* host = manager->windowHost();
            if (host && host->hasMainWindow())
                host->hideShadowMask();
            if (m_newDeviceTipsView)
                m_newDeviceTipsView->close();
        });
        QObject::connect(tip, &NewDeviceTipsView::changeToUSB, manager, &JxDeviceMgr::switchToUsb);
        QObject::connect(tip, &NewDeviceTipsView::changeToHID, manager, &JxDeviceMgr::switchToHid);
    }
    m_newDeviceTipsView->setDeviceInfo(currentName, newName);
    showWithMask(m_newDeviceTipsView, false);
}

namespace {

// The second shadow mask goes with a status tip (while the manager's host
// has a main window).
void hideTipMask(JxDeviceMgr* manager)
{
    JxDeviceWindowHost* host = manager->windowHost();
    if (host && host->hasMainWindow())
        host->hideShadowMask2();
}

}  // namespace

void JxDevicePanelHost::openIncompatibleDevicePanel(JxDeviceMgr* manager, const Jxen::_Jx_DEVICE_DATA& device,
                                                    bool rememberAsLast)
{
    QWidget* window = mainWindow();
    if (!window)
        return;
    auto* tip = new DeviceStatusTipsView(window);
    QObject::connect(tip, &QObject::destroyed, manager, [manager] { hideTipMask(manager); });
    QObject::connect(tip, &DeviceStatusTipsView::sig_deviceIncompatibleOK, manager, [manager, device, tip] {
        hideTipMask(manager);
        manager->onIncompatibleContinue(device);
        tip->close();
    });
    QObject::connect(tip, &DeviceStatusTipsView::sig_reconnectDevice, manager, [manager, device, rememberAsLast, tip] {
        hideTipMask(manager);
        manager->onIncompatibleReconnect(device, rememberAsLast);
        tip->close();
    });
    showShadowMask2(true, JxDeviceMgr::maskStyle());
    tip->changeToDeviceIncompatible(device.name, Jxen::JxConfigManager::instance()->getLastConnectedDeviceName());
    tip->show();
    tip->setFocus(Qt::OtherFocusReason);
    tip->raise();
}

void JxDevicePanelHost::openDisconnectInPrintPanel(JxDeviceMgr* manager)
{
    if (!mainWindow())
        return;
    // Not inside the tip's own signals: deleted at once, so that its
    // destroyed handler (which hides the mask) runs before the new tip
    // shows the mask again.
    if (m_printTipsView)
        delete m_printTipsView.data();
    auto* tip = new DeviceStatusTipsView(centralFrame());
    m_printTipsView = tip;
    QObject::connect(tip, &QObject::destroyed, manager, [manager] { hideTipMask(manager); });
    QObject::connect(tip, &DeviceStatusTipsView::sig_reconnectDevice, manager, [this, manager] {
        emit manager->sig_confirmDisconnectDeviceInMake();
        if (m_printTipsView)
            m_printTipsView->close();
        hideTipMask(manager);
        manager->showDeviceConnectionView(false, false, true);
    });
    showShadowMask2(true, JxDeviceMgr::maskStyle());
    tip->changeToDisconnectDeviceInPrintModel();
    tip->show();
    tip->setFocus(Qt::OtherFocusReason);
    tip->raise();
}
