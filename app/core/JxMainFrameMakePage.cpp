// The make page's connections to the application frame.

#include "JxMainFrame.h"

#include "CGlobalNotifyCenter.h"
#include "CommonManager.h"
#include "JxBeginner.h"
#include "JxCanvasMgr.h"
#include "JxDeviceMgr.h"
#include "JxUserInfoViewMgr.h"
#include "JxWebCommon.h"
#include "JxWebEngine.h"
#include "jxmainwindow.h"
#include "makepagewindow.h"

#include <QPointer>

void JxMainFrame::connectMakePage(MakePageWindow* page)
{
    if (!page)
        return;
    connect(page, &MakePageWindow::sig_sendPageMessage, this, &JxMainFrame::sendMsg, Qt::UniqueConnection);
    connect(page, &MakePageWindow::sig_guideEnded, this, &JxMainFrame::endMakePageGuide, Qt::UniqueConnection);
    connect(page, &MakePageWindow::sig_guideFocus, this, &JxMainFrame::focusMakePageGuide, Qt::UniqueConnection);
    connect(page, &MakePageWindow::sig_guideRestartAtMake, this, &JxMainFrame::restartGuideAtMake,
            Qt::UniqueConnection);
    connectMakePageToCanvas(page);
    if (m_canvasMgr) {
        // The make page's analytics carry the run id of the last Make press.
        QPointer<JxCanvasMgr> canvas = m_canvasMgr;
        page->setCutProcessIdSource([canvas] { return canvas ? canvas->cutProcessId() : QString(); });
        connect(page, &MakePageWindow::sig_showLoading, m_canvasMgr, &JxCanvasMgr::slot_showLoading,
                Qt::UniqueConnection);
        connect(page, &MakePageWindow::sig_hideLoading, m_canvasMgr, &JxCanvasMgr::slot_hideLoading,
                Qt::UniqueConnection);
        // The job's progress goes to the web main page.
        connect(page, &MakePageWindow::sig_selectChange, canvas, &JxCanvasMgr::onSelectChange, Qt::UniqueConnection);
        connect(page, &MakePageWindow::sig_cutAllFinish, canvas, &JxCanvasMgr::onCutAllFinish, Qt::UniqueConnection);
        connect(page, &MakePageWindow::sig_materialChecking, canvas, &JxCanvasMgr::onMaterialChecking,
                Qt::UniqueConnection);
        connect(page, &MakePageWindow::sig_startCut, canvas, &JxCanvasMgr::onStartCut, Qt::UniqueConnection);
        connect(page, &MakePageWindow::sig_updateCutCurrRate, canvas, &JxCanvasMgr::onUpdateCutCurrRate,
                Qt::UniqueConnection);
        connect(page, &MakePageWindow::sig_switchTool, canvas, &JxCanvasMgr::onSwitchTool, Qt::UniqueConnection);
        connect(page, &MakePageWindow::sig_updateCutImage, canvas, &JxCanvasMgr::onUpdateCutImage,
                Qt::UniqueConnection);
        connect(page, &MakePageWindow::sig_initCut, canvas, &JxCanvasMgr::onInitCut, Qt::UniqueConnection);
        connect(page, &MakePageWindow::sig_showPressCalibration, canvas, &JxCanvasMgr::showPressCalibration,
                Qt::UniqueConnection);
        // The print-then-cut mat of the chosen card is the one the alignment
        // calibration ("makeToAlign") works with.
        connect(page, &MakePageWindow::sig_printPlateSize, canvas, &JxCanvasMgr::setPlateSize, Qt::UniqueConnection);
    }
    if (m_deviceMgr) {
        connect(m_deviceMgr, &JxDeviceMgr::sig_confirmDisconnectDeviceInMake, page,
                &MakePageWindow::slot_confirmDisconnectDeviceInMake, Qt::UniqueConnection);
        connect(m_deviceMgr, &JxDeviceMgr::sig_closeConnectionView, page, &MakePageWindow::slot_closeConnectionView,
                Qt::UniqueConnection);
    }
    connectMakePageJob(page);
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, page,
            &MakePageWindow::slot_mainWindowResize, Qt::UniqueConnection);
    JxMainWindow* window = m_mainWindow;
    if (!window)
        return;
    page->setPopupFrame(window->centralWidget());
    QPointer<JxDeviceMgr> devices = m_deviceMgr;
    connect(page, &MakePageWindow::sig_shadowMask, window, [window, devices](bool show, const QString& styleSheet) {
        if (show) {
            window->showShadowMask(false, styleSheet);
            return;
        }
        window->hideShadowMask();
        // An open print view keeps its mask above the main window.
        if (devices)
            devices->raisePrintView();
    });
}

void JxMainFrame::focusMakePageGuide(const QRect& area, int arrowDirection, const QString& text)
{
    auto* page = qobject_cast<MakePageWindow*>(sender());
    if (!m_mainWindow || !page)
        return;
    Jxen::JxBeginner::destroyInstance();
    if (area.isNull()) {
        // Nothing to point at: the overlay covers the page and lets clicks through.
        m_mainWindow->initBeginner(page, 0, 0, page->width(), page->height());
        Jxen::JxBeginner::instance()->setFocusArea(QRect(), 0, true, false, Jxen::JxBubbleWidget::ArrowDirection(0),
                                                   QString(), QString(), false);
        return;
    }
    m_mainWindow->initBeginner();
    const auto arrow = Jxen::JxBubbleWidget::ArrowDirection(arrowDirection);
    Jxen::JxBeginner::instance()->setFocusArea(area, 25, true, true, arrow, QString(), text, false);
}

void JxMainFrame::restartGuideAtMake()
{
    if (!m_canvasMgr || !m_mainWindow)
        return;
    if (JxWebCommon* shared = Jxen::CommonManager::Instance())
        shared->setGuideOverlay(false);
    Jxen::JxBeginner::destroyInstance();
    m_mainWindow->initBeginner();
    Jxen::JxBeginner* guide = Jxen::JxBeginner::instance();
    guide->setFocusArea(QRect(), 16, true, true, Jxen::JxBubbleWidget::ArrowDirection(0), QString(),
                        QStringLiteral("2"), true);
    guide->setStep(Jxen::SkipMakePressed);
    m_canvasMgr->makeBtnClicked(ProjectJsonInfo());
}

// The cutting job's view of the program: connection dialog, print view,
// mat-setting window, interface language, beginner guide, web bridge; and the
// connection changes of the device manager.
void JxMainFrame::connectMakePageJob(MakePageWindow* page)
{
    MakeJobHost host;
    host.deviceConnectionVisible = [this] { return m_deviceMgr && m_deviceMgr->isDeviceConnectionVisible(); };
    host.showDeviceConnectionView = [this](bool forMake, bool reconnectInCut, bool hideAfterConnect) {
        if (m_deviceMgr)
            m_deviceMgr->showDeviceConnectionView(forMake, reconnectInCut, hideAfterConnect);
    };
    host.raisePrintView = [this] {
        if (m_deviceMgr)
            m_deviceMgr->raisePrintView();
    };
    host.closePadSettingWidget = [this] {
        if (m_canvasMgr)
            m_canvasMgr->slot_closePadSettingWidget();
    };
    host.interfaceIsChinese = [this] {
        return m_userInfoViewMgr && m_userInfoViewMgr->m_currentLanguage == LANG_CHINESE;
    };
    host.destroyBeginnerGuide = [] { Jxen::JxBeginner::destroyInstance(); };
    host.guideOverlayOff = [] {
        if (JxWebCommon* bridge = Jxen::CommonManager::Instance())
            bridge->setGuideOverlay(false);
    };
    page->setJobHost(host);
    if (m_deviceMgr)
        connect(m_deviceMgr, &JxDeviceMgr::sig_connectStateChanged, page, &MakePageWindow::slot_connectStateChanged,
                Qt::UniqueConnection);
}
