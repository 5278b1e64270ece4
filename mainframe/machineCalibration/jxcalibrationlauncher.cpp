#include "jxcalibrationlauncher.h"

#include "CalibrationDeviceFront.h"
#include "Common.h"
#include "JxWindowHost.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"

#include <QStringList>

JxCalibrationLauncher::Hooks JxCalibrationLauncher::defaultHooks()
{
    Hooks hooks;
    hooks.showDeviceConnectionView = [] { JxWindowHost::call(JxWindowHost::instance()->showDeviceConnectionViewHook); };
    hooks.showPressCalibration = [] {
        jxSubWinManager* manager = jxSubWinManager::instance();
        manager->setMakeIndex(false);
        manager->setSelectIndex(QVariant());
        manager->showPressCalibration();
    };
    hooks.connectAdapterK7 = [](bool connect) {
        // The make page follows the K7 replies through the main window.
        if (JxMainWindow* window = JxWindowHost::instance()->mainWindow())
            window->connectAdapterK7(connect);
    };
    hooks.centralFrame = []() -> QWidget* {
        JxMainWindow* window = JxWindowHost::instance()->mainWindow();
        return window ? window->windowFrame() : nullptr;
    };
    return hooks;
}

JxCalibrationLauncher::JxCalibrationLauncher(QObject* parent) : QObject(parent), m_hooks(defaultHooks()) {}

void JxCalibrationLauncher::showMachineCalibraView(Type_MachCal type, bool fromMake)
{
    m_lastType = int(type);
    Common* common = Common::Instance();
    const Jxen::_Jx_DEVICE_DATA current = common->getCurrentDevice();
    if (!current.isConnected) {
        m_waiting = true;
        JxWindowHost::call(m_hooks.showDeviceConnectionView);
        return;
    }
    if (type == MachCal_Pressure) {
        if (common->currentMachineIsK9())
            JxWindowHost::call(m_hooks.showPressCalibration);
        else
            showNotSupported(QStringLiteral("M760"));
        return;
    }
    if (!common->currentMachineIsK7() && !common->currentMachineIsK8()) {
        QStringList models;
        for (const Jxen::_Jx_DEVICE_DATA& device : common->getDevicesData()) {
            if (device.type != current.type)
                models.append(device.type);
        }
        showNotSupported(models.join(QLatin1Char('/')));
        return;
    }
    QWidget* frame = m_hooks.centralFrame ? m_hooks.centralFrame() : nullptr;
    if (!frame)
        return;
    m_waiting = false;
    closeWindow();
    auto* window = new JxMachineCalibration(frame, type);
    m_window = window;
    window->setCalibraType(type);
    if (fromMake)
        emit window->sig_calibraFromMake();
    window->setDevice(current);
    window->setGeometry(0, 0, frame->width(), frame->height());
    window->show();
    window->raise();
    JxWindowHost::call(m_hooks.connectAdapterK7, false);

    connect(window, &JxMachineCalibration::sig_showDeviceConnectView, this,
            [this] { JxWindowHost::call(m_hooks.showDeviceConnectionView); });
    connect(window, &JxMachineCalibration::sig_exitCalibra, this, [this] {
        closeWindow();
        JxWindowHost::call(m_hooks.closeSettingDialog);
        JxWindowHost::call(m_hooks.connectAdapterK7, true);
    });
    connect(window, &JxMachineCalibration::sig_returnSettingView, this, [this] {
        closeWindow();
        JxWindowHost::call(m_hooks.connectAdapterK7, true);
        Common* common = Common::Instance();
        if (common->currentMachineIsK7())
            calibrationDeviceFront().readFeedPaperSwitchState();
        else if (common->currentMachineIsK8())
            calibrationDeviceFront().execCommand(3);
    });
}

void JxCalibrationLauncher::closeWindow()
{
    if (m_window)
        m_window->close();
}

void JxCalibrationLauncher::showNotSupported(const QString& models)
{
    QWidget* frame = m_hooks.centralFrame ? m_hooks.centralFrame() : nullptr;
    if (!frame)
        return;
    auto* box = new JxCalibraWarningWidget(frame);
    box->setFixedSize(frame->size());
    box->setMessageSize(480, 152);
    box->setTitle(JxMachineCalibration::tr("cut_not_supported"));
    box->setContent(
        JxMachineCalibration::tr("cut_calibration_supported").arg(Common::Instance()->getCurrentDevice().type, models));
    box->setCancelPbText(JxMachineCalibration::tr("cut_exit"));
    box->setEnterPbText(JxMachineCalibration::tr("cut_Reconnect"));
    box->setGeometry(0, 0, box->width(), box->height());
    box->show();
    box->raise();
    m_warning = box;
    connect(box, &JxCalibraWarningWidget::sig_I_know, this,
            [this] { JxWindowHost::call(m_hooks.showDeviceConnectionView); });
}
