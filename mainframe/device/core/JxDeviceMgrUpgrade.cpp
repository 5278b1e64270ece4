// The firmware offer after a connection, the step from the connection dialog
// to the make page, and the print page of a print-then-cut job (the host
// opens the prompt, the progress view and the print page).

#include "JxDeviceMgr.h"

#include "Common.h"
#include "FirmwareUpgradeViewModel.h"
#include "JxConfigManager.h"
#include "JxDeviceWindowHost.h"
#include "device_manager.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QTimer>

QString JxDeviceMgr::maskStyle()
{
    return QStringLiteral("background-color: rgba(0, 0, 0, 76);");
}

FirmwareUpgradeViewModel* JxDeviceMgr::firmwareCheckModel() const
{
    return m_firmwareCheckModel;
}

void JxDeviceMgr::doFirmwareUpdate(bool skippable)
{
    Common* common = Common::Instance();
    if (common->currentMachineIsK7() && common->getCurrentDevice().isHid) {
        qCInfo(lcDorvik) << "Does not support HID firmware upgrade(K7).";
        m_firmwareChecked = false;
        return;
    }
    if (common->isGuide()) {
        qCDebug(lcDorvik) << "新手引导期间不固件升级, 继续进入制作";
        enterMakeView();
        return;
    }
    auto* model = new FirmwareUpgradeViewModel(nullptr);
    m_firmwareCheckModel = model;
    connect(
        model, &FirmwareUpgradeViewModel::sig_upgradeVersion, this,
        [this, model, skippable](const QString& path, bool forced, const QString& latest) {
            const bool onTheWayToMaking =
                makePageVisible() || (m_host && m_host->connectionPanelVisible() && m_host->connectionPanelForMake());
            const bool show = forced || !onTheWayToMaking;
            qCDebug(lcDorvik) << "checkUpgradeVersion success needShowUpgrade===========" << (show ? "true" : "false");
            if (show) {
                showFirmwareUpgradeView(path, forced, latest, false, skippable);
            } else {
                qCDebug(lcDorvik) << "sig_upgradeVersion-------";
                enterMakeView();
            }
            model->deleteLater();
        });
    connect(model, &FirmwareUpgradeViewModel::sig_checkUpgradeFinish, this, [this, model] {
        qCDebug(lcDorvik) << "sig_checkUpgradeFinish--------";
        enterMakeView();
        model->deleteLater();
    });
    model->checkUpgradeVersion(true);
}

void JxDeviceMgr::showFirmwareUpgradeView(const QString& filePath, bool forced, const QString& latestVersion,
                                          bool askedByHand, bool skippable)
{
    if (!Jxen::DeviceManager::instance().isDeviceConnected())
        return;
    const QString putOff = Jxen::JxConfigManager::instance()->getNotUpdateFirmwareVersion();
    if (putOff == latestVersion && !askedByHand && !forced && skippable)
        return;
    hideUpgradeView();
    if (m_host)
        m_host->openFirmwarePrompt(this, filePath, forced, latestVersion, skippable);
}

void JxDeviceMgr::hideUpgradeView()
{
    if (!m_host || !m_host->firmwarePromptOpen())
        return;
    qCDebug(lcDorvik) << "隐藏固件升级弹窗";
    // Never called inside the prompt's own signals (its buttons close it);
    // deleted at once, so that its mask and idle progress view go before a
    // new prompt shows its own.
    m_host->closeFirmwarePrompt();
}

void JxDeviceMgr::enterMakeView()
{
    qCDebug(lcDorvik) << "enterMakeView-------------";
    if (makeEntryAsked())
        QTimer::singleShot(timing().makeStepMs, this, &JxDeviceMgr::runMakeStep);
}

bool JxDeviceMgr::makeEntryAsked() const
{
    // Only the connection dialog that Make opened, still open, goes on to
    // the make page: a dialog the user closed, or a make page that shows
    // already (the user pressed Make again meanwhile), starts none.
    return !makePageVisible() && m_host && m_host->connectionPanelVisible() && m_host->connectionPanelForMake();
}

void JxDeviceMgr::runMakeStep()
{
    qCDebug(lcDorvik) << "DeviceConnectionView hide and enter make-------------";
    if (!makeEntryAsked())
        return;
    m_host->hideConnectionPanel();
    m_host->hideShadowMask();
    m_host->canvasMake();
    if (hostHasMakePage() && m_host->makePageIsCutting() && Common::Instance()->isGuide() && makePageVisible())
        m_host->coverMakePageWithGuide();
}

void JxDeviceMgr::showGoPrint()
{
    if (m_host)
        m_host->openPrintPanel(this);
}

void JxDeviceMgr::raisePrintView()
{
    if (m_host)
        m_host->raisePrintPanel();
}
