// Latest firmware check of the connected cutter: the lookup and download
// belong to the firmware view model; the frame opens the upgrade dialog or
// tells the user that the cutter's firmware is the latest, or that the check
// could not be made (with a click to try again).

#include "JxMainFrame.h"

#include "Common.h"
#include "FirmwareUpgradeViewModel.h"
#include "JxDeviceMgr.h"
#include "jxmainwindow.h"
#include "JxToastEx.h"
#include "device_manager.h"
#include "DorvikLog.h"

#include <QDebug>

std::function<FirmwareUpgradeViewModel*()>& JxMainFrame::firmwareViewModelFactory()
{
    static std::function<FirmwareUpgradeViewModel*()> factory = [] { return new FirmwareUpgradeViewModel(nullptr); };
    return factory;
}

void JxMainFrame::showFirmwareToast(bool checked)
{
    if (!m_mainWindow)
        return;
    auto* toast = new Jxen::JxToastEx(m_mainWindow);
    if (checked) {
        toast->setContent(tr("cut_LatestVer"), Jxen::JxToastEx::Info, false);
    } else {
        // The check could not be made: say so, and offer it again.
        toast->setContent(tr("cut_FirmwareCheckFailed"), Jxen::JxToastEx::Error, false);
        toast->setAction(tr("cut_TryAgain"));
        connect(toast, &Jxen::JxToastEx::actionTriggered, this, &JxMainFrame::queryLastestFirmwareVersion);
    }
    toast->showWithTimeout(checked ? 3000 : 8000);
    toast->placeOver(m_mainWindow);
}

void JxMainFrame::queryLastestFirmwareVersion()
{
    if (!Jxen::DeviceManager::instance().isDeviceConnected()) {
        qCInfo(lcDorvik) << "device is not connected when check latest firmware version";
        if (m_deviceMgr)
            m_deviceMgr->showDeviceConnectionView(false, false, true);
        return;
    }

    FirmwareUpgradeViewModel* model = firmwareViewModelFactory()();
    if (!model)
        return;

    connect(model, &FirmwareUpgradeViewModel::sig_upgradeVersion, this,
            [this, model](const QString& filePath, bool forced, const QString& newVersion) {
                const char* force = forced ? "true" : "false";
                qCInfo(lcDorvik).noquote() << "found the new firmware version available, filepath:" << filePath
                                           << ", force:" << force << ", new version:" << newVersion;
                qCInfo(lcDorvik).noquote() << "exist new firmware version:" << newVersion
                                           << ", old version:" << Common::Instance()->getCurrentDevice().firmwareVer
                                           << ", force version:" << force;
                if (!filePath.isEmpty()) {
                    if (m_deviceMgr)
                        m_deviceMgr->showFirmwareUpgradeView(filePath, forced, newVersion, true, false);
                } else {
                    qCInfo(lcDorvik) << "firmware file is missing";
                    showFirmwareToast(false);
                }
                model->deleteLater();
            });
    connect(model, &FirmwareUpgradeViewModel::sig_checkUpgradeFinish, this, [model] { model->deleteLater(); });
    connect(model, &FirmwareUpgradeViewModel::sig_noLocalVersionInfo, this, [] {
        qCInfo(lcDorvik)
            << "device is not connected(get state from getCurrentDevice) when check latest firmware version";
    });
    connect(model, &FirmwareUpgradeViewModel::sig_alreadyLatestVersion, this, [this](const QString&) {
        qCInfo(lcDorvik) << "current device is the latest firmware version";
        showFirmwareToast(true);
    });
    connect(model, &FirmwareUpgradeViewModel::sig_checkUpgradeFailed, this, [this](const QString& reason) {
        qCWarning(lcDorvik) << "latest firmware lookup failed:" << reason;
        showFirmwareToast(false);
    });

    model->checkUpgradeVersion(true);
}
