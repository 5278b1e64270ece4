// Latest firmware check of the connected cutter: the lookup and download
// belong to the firmware view model; the frame opens the upgrade dialog or
// tells the user that the cutter's firmware is the latest.

#include "JxMainFrame.h"

#include "Common.h"
#include "FirmwareUpgradeViewModel.h"
#include "JxDeviceMgr.h"
#include "jxmainwindow.h"
#include "JxToastEx.h"
#include "device_manager.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QMetaMethod>
#include <QPointer>
#include <memory>

namespace {

const char kFailureSignal[] = "sig_checkUpgradeFailed(QString)";

}  // namespace

// Receives the failure signal of a view model that has one; lives as the
// view model's child.
class FirmwareFailureRelay : public QObject {
    Q_OBJECT
public:
    FirmwareFailureRelay(QObject* model, std::shared_ptr<bool> failed) : QObject(model), m_failed(std::move(failed)) {}

public slots:
    void onFailed(const QString& text)
    {
        *m_failed = true;
        qCWarning(lcDorvik) << "latest firmware lookup failed:" << text;
    }

private:
    std::shared_ptr<bool> m_failed;
};

std::function<FirmwareUpgradeViewModel*()>& JxMainFrame::firmwareViewModelFactory()
{
    static std::function<FirmwareUpgradeViewModel*()> factory = [] { return new FirmwareUpgradeViewModel(nullptr); };
    return factory;
}

void JxMainFrame::showLatestVersionToast(bool failed)
{
    if (!m_mainWindow)
        return;
    auto* toast = new Jxen::JxToastEx(m_mainWindow);
    toast->setContent(tr("cut_LatestVer"), failed ? Jxen::JxToastEx::Error : Jxen::JxToastEx::Info, false);
    toast->showWithTimeout(3000);
    const QPoint local(m_mainWindow->width() / 2 - toast->width() / 2, 90);
    toast->move(m_mainWindow->mapToGlobal(local));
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
    // Set when the view model reports a failed lookup (only view models that
    // have the failure signal can tell it apart from "already the latest").
    auto failed = std::make_shared<bool>(false);

    connect(model, &FirmwareUpgradeViewModel::sig_upgradeVersion, this,
            [this, model, failed](const QString& filePath, bool forced, const QString& newVersion) {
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
                    showLatestVersionToast(*failed);
                }
                model->deleteLater();
            });
    connect(model, &FirmwareUpgradeViewModel::sig_checkUpgradeFinish, this, [model] { model->deleteLater(); });
    connect(model, &FirmwareUpgradeViewModel::sig_noLocalVersionInfo, this, [] {
        qCInfo(lcDorvik)
            << "device is not connected(get state from getCurrentDevice) when check latest firmware version";
    });
    connect(model, &FirmwareUpgradeViewModel::sig_alreadyLatestVersion, this, [this, failed](const QString&) {
        if (*failed) {
            qCWarning(lcDorvik) << "latest firmware lookup failed; the answer shown is not a confirmed latest version";
        } else {
            qCInfo(lcDorvik) << "current device is the latest firmware version";
        }
        showLatestVersionToast(*failed);
    });

    const int failureIndex = model->metaObject()->indexOfSignal(kFailureSignal);
    if (failureIndex >= 0) {
        const QMetaMethod failure = model->metaObject()->method(failureIndex);
        auto* relay = new FirmwareFailureRelay(model, failed);
        const int slotIndex = relay->metaObject()->indexOfSlot("onFailed(QString)");
        QObject::connect(model, failure, relay, relay->metaObject()->method(slotIndex));
    }

    model->checkUpgradeVersion(true);
}

#include "JxMainFrameFirmware.moc"
