// The firmware offer after a connection, the step from the connection dialog
// to the make page, and the print page of a print-then-cut job.

#include "JxDeviceMgr.h"

#include "Common.h"
#include "FirmwareUpgradeViewModel.h"
#include "JxConfigManager.h"
#include "JxDeviceWindowHost.h"
#include "JxK7PrintView.h"
#include "device_connection_view.h"
#include "device_manager.h"
#include "firmwareupgradeview.h"
#include "upgradeprocessview.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QTimer>

QString JxDeviceMgr::maskStyle()
{
    return QStringLiteral("background-color: rgba(0, 0, 0, 76);");
}

FirmwareUpgradeView* JxDeviceMgr::firmwareUpgradeView() const
{
    return m_firmwareUpgradeView;
}

UpgradeProcessView* JxDeviceMgr::upgradeProcessView() const
{
    return m_upgradeProcessView;
}

FirmwareUpgradeViewModel* JxDeviceMgr::firmwareCheckModel() const
{
    return m_firmwareCheckModel;
}

JxK7PrintView* JxDeviceMgr::printView() const
{
    return m_printView;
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
                makePageVisible() || (m_connectionView && m_connectionView->isVisible() && m_connectionView->m_forMake);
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
    if (!hostMainWindow())
        return;
    if (m_connectionView)
        m_host->hideWithMask(m_connectionView);

    auto* progress = new UpgradeProcessView(hostCentralFrame());
    progress->hide();
    m_upgradeProcessView = progress;
    auto* prompt = new FirmwareUpgradeView(hostCentralFrame());
    prompt->setWindowFlags(Qt::WindowStaysOnTopHint);
    m_firmwareUpgradeView = prompt;
    connect(prompt, &QObject::destroyed, this, [this] {
        if (m_host && m_host->mainWindow() && m_upgradeProcessView && m_upgradeProcessView->isHidden()) {
            m_host->hideShadowMask();
            delete m_upgradeProcessView.data();
        }
    });
    connect(prompt, &FirmwareUpgradeView::sig_upgradeNow, this,
            [this, forced, filePath] { onUpgradeNow(forced, filePath); });
    m_host->showShadowMask(true, maskStyle());
    if (forced)
        prompt->setForcedUpgradeMode();
    else if (!skippable)
        prompt->setNotSecondsModel();
    prompt->setCurrentVersion(Common::Instance()->getCurrentDevice().firmwareVer);
    prompt->setLatestVersion(latestVersion);
    prompt->show();
    prompt->raise();
    prompt->setFocus(Qt::OtherFocusReason);
    prompt->centerWidget();
    m_host->hideTextFilterPopup();
}

void JxDeviceMgr::onUpgradeNow(bool forced, const QString& path)
{
    UpgradeProcessView* progress = m_upgradeProcessView;
    if (!progress)
        return;
    connect(progress, &QObject::destroyed, this, [this] {
        if (m_host && m_host->mainWindow())
            m_host->hideShadowMask();
    });
    connect(progress, &UpgradeProcessView::sig_showDeviceConnectionView, this, [this, progress] {
        progress->deleteLater();
        showDeviceConnectionView(false, false, true);
    });
    if (m_host && m_host->mainWindow())
        m_host->showShadowMask(true, maskStyle());
    if (forced)
        progress->setForcedUpgradeMode();
    progress->doUpgradeAction(path);
    progress->show();
    progress->raise();
    progress->centerWidget();
}

void JxDeviceMgr::hideUpgradeView()
{
    if (!m_firmwareUpgradeView)
        return;
    qCDebug(lcDorvik) << "隐藏固件升级弹窗";
    // Never called inside the prompt's own signals (its buttons close it);
    // deleted at once, so that its mask and idle progress view go before a
    // new prompt shows its own.
    delete m_firmwareUpgradeView.data();
    m_firmwareUpgradeView = nullptr;
}

void JxDeviceMgr::enterMakeView()
{
    qCDebug(lcDorvik) << "enterMakeView-------------";
    if (makePageVisible())
        return;
    if (m_connectionView && m_connectionView->m_forMake)
        QTimer::singleShot(timing().makeStepMs, this, &JxDeviceMgr::runMakeStep);
}

void JxDeviceMgr::runMakeStep()
{
    qCDebug(lcDorvik) << "DeviceConnectionView hide and enter make-------------";
    if (!m_host)
        return;
    if (m_connectionView)
        m_host->hideWithMask(m_connectionView);
    m_host->hideShadowMask();
    m_host->canvasMake();
    if (hostMakePage() && m_host->makePageIsCutting() && Common::Instance()->isGuide() && makePageVisible())
        m_host->coverMakePageWithGuide();
}

void JxDeviceMgr::showGoPrint()
{
    QWidget* window = hostMainWindow();
    if (!window)
        return;
    auto* view = new JxK7PrintView(hostCentralFrame());
    m_printView = view;
    connect(view, &JxK7PrintView::sig_closeWindow, this, [this, view] {
        if (m_host && m_host->mainWindow())
            m_host->hideShadowMask();
        view->deleteLater();
        if (m_printView == view)
            m_printView = nullptr;
    });
    connect(view, &JxK7PrintView::sig_finishPrint, this, [this, view] {
        emit sig_sendPageMessage(QStringLiteral("MainPage"), QStringLiteral("getPrintStatus"), QStringLiteral("1"));
        if (m_host && m_host->mainWindow()) {
            m_host->hideShadowMask();
            m_host->finishPrint();
        }
        view->deleteLater();
        if (m_printView == view)
            m_printView = nullptr;
    });
    m_host->showShadowMask(true, maskStyle());
    QImage image;
    QPageSize size;
    QString sizeName;
    bool centreLine = false;
    if (m_host->makePagePrintData(&image, &size, &sizeName, &centreLine)) {
        view->setPreviewImages(image);
        view->setPrinterPageSize(size, sizeName);
        view->m_hasCenterCutLine = centreLine;
    }
    view->show();
    view->raise();
}

void JxDeviceMgr::raisePrintView()
{
    if (!m_printView || !m_printView->isVisible())
        return;
    if (m_host && m_host->mainWindow())
        m_host->showShadowMask(true, maskStyle());
    m_printView->raise();
}
