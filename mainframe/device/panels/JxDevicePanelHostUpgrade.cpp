// The firmware prompt and its progress view, the print page of a
// print-then-cut job and the connection toast.

#include "JxDevicePanelHost.h"

#include "Common.h"
#include "JxDeviceMgr.h"
#include "JxK7PrintView.h"
#include "JxToastEx.h"
#include "firmwareupgradeview.h"
#include "upgradeprocessview.h"

#include <QPageSize>
#include <QWidget>

namespace {

// Hides the first shadow mask while the manager's host has a main window.
void hideMask(JxDeviceMgr* manager)
{
    JxDeviceWindowHost* host = manager->windowHost();
    if (host && host->hasMainWindow())
        host->hideShadowMask();
}

}  // namespace

FirmwareUpgradeView* JxDevicePanelHost::firmwareUpgradeView() const
{
    return m_firmwareUpgradeView;
}

UpgradeProcessView* JxDevicePanelHost::upgradeProcessView() const
{
    return m_upgradeProcessView;
}

JxK7PrintView* JxDevicePanelHost::printView() const
{
    return m_printView;
}

// ---- the firmware prompt and its progress view

void JxDevicePanelHost::openFirmwarePrompt(JxDeviceMgr* manager, const QString& filePath, bool forced,
                                           const QString& latestVersion, bool skippable)
{
    if (!mainWindow())
        return;
    hideConnectionPanel();

    auto* progress = new UpgradeProcessView(centralFrame());
    progress->hide();
    m_upgradeProcessView = progress;
    auto* prompt = new FirmwareUpgradeView(centralFrame());
    prompt->setWindowFlags(Qt::WindowStaysOnTopHint);
    m_firmwareUpgradeView = prompt;
    QObject::connect(prompt, &QObject::destroyed, manager, [this, manager] {
        JxDeviceWindowHost* host = manager->windowHost();
        if (host && host->hasMainWindow() && m_upgradeProcessView && m_upgradeProcessView->isHidden()) {
            host->hideShadowMask();
            delete m_upgradeProcessView.data();
        }
    });
    QObject::connect(prompt, &FirmwareUpgradeView::sig_upgradeNow, manager,
                     [this, manager, forced, filePath] { onUpgradeNow(manager, forced, filePath); });
    showShadowMask(true, JxDeviceMgr::maskStyle());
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
    hideTextFilterPopup();
}

void JxDevicePanelHost::onUpgradeNow(JxDeviceMgr* manager, bool forced, const QString& path)
{
    UpgradeProcessView* progress = m_upgradeProcessView;
    if (!progress)
        return;
    QObject::connect(progress, &QObject::destroyed, manager, [manager] { hideMask(manager); });
    QObject::connect(progress, &UpgradeProcessView::sig_showDeviceConnectionView, manager, [manager, progress] {
        progress->deleteLater();
        manager->showDeviceConnectionView(false, false, true);
    });
    JxDeviceWindowHost* host = manager->windowHost();
    if (host && host->hasMainWindow())
        host->showShadowMask(true, JxDeviceMgr::maskStyle());
    if (forced)
        progress->setForcedUpgradeMode();
    progress->doUpgradeAction(path);
    progress->show();
    progress->raise();
    progress->centerWidget();
}

bool JxDevicePanelHost::firmwarePromptOpen() const
{
    return m_firmwareUpgradeView;
}

void JxDevicePanelHost::closeFirmwarePrompt()
{
    if (!m_firmwareUpgradeView)
        return;
    delete m_firmwareUpgradeView.data();
    m_firmwareUpgradeView = nullptr;
}

void JxDevicePanelHost::firmwareProgressLostMachine()
{
    if (m_upgradeProcessView && m_upgradeProcessView->isVisible())
        m_upgradeProcessView->setDeviceFailed();
}

// ---- the print page

void JxDevicePanelHost::openPrintPanel(JxDeviceMgr* manager)
{
    if (!mainWindow())
        return;
    auto* view = new JxK7PrintView(centralFrame());
    m_printView = view;
    QObject::connect(view, &JxK7PrintView::sig_closeWindow, manager, [this, manager, view] {
        hideMask(manager);
        view->deleteLater();
        if (m_printView == view)
            m_printView = nullptr;
    });
    QObject::connect(view, &JxK7PrintView::sig_finishPrint, manager, [this, manager, view] {
        emit manager->sig_sendPageMessage(QStringLiteral("MainPage"), QStringLiteral("getPrintStatus"),
                                          QStringLiteral("1"));
        JxDeviceWindowHost* host = manager->windowHost();
        if (host && host->hasMainWindow()) {
            host->hideShadowMask();
            host->finishPrint();
        }
        view->deleteLater();
        if (m_printView == view)
            m_printView = nullptr;
    });
    showShadowMask(true, JxDeviceMgr::maskStyle());
    QImage image;
    QPageSize size;
    QString sizeName;
    bool centreLine = false;
    if (makePagePrintData(&image, &size, &sizeName, &centreLine)) {
        view->setPreviewImages(image);
        view->setPrinterPageSize(size, sizeName);
        view->m_hasCenterCutLine = centreLine;
    }
    view->show();
    view->raise();
}

void JxDevicePanelHost::raisePrintPanel()
{
    if (!m_printView || !m_printView->isVisible())
        return;
    if (mainWindow())
        showShadowMask(true, JxDeviceMgr::maskStyle());
    m_printView->raise();
}

// ---- the connection toast

void JxDevicePanelHost::showConnectionToast(const QString& text)
{
    QWidget* window = mainWindow();
    if (!window)
        return;
    auto* toast = new Jxen::JxToastEx(window);
    m_connectionToast = toast;
    toast->setContent(text, Jxen::JxToastEx::Info, false);
    toast->showWithTimeout(3000);
    toast->raise();
    toast->placeOver(window);
}

void JxDevicePanelHost::closeConnectionToast()
{
    if (m_connectionToast)
        m_connectionToast->close();
}
