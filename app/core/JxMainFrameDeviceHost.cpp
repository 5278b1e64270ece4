#include "JxMainFrameDeviceHost.h"

#include "JxBeginner.h"
#include "JxCanvasMgr.h"
#include "JxMainFrame.h"
#include "JxUserInfoViewMgr.h"
#include "JxWebCommon.h"
#include "JxWebEngine.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"
#include "makepagewindow.h"
#include "jxfont_view.h"
#include "view_mainwindow.h"

#include <QImage>
#include <QPageSize>
#include <QWidget>

JxMainWindow* JxMainFrameDeviceHost::mainFrameWindow() const
{
    return m_frame ? m_frame->getMainWindow() : nullptr;
}

QWidget* JxMainFrameDeviceHost::mainWindow() const
{
    return mainFrameWindow();
}

QWidget* JxMainFrameDeviceHost::makePage() const
{
    JxMainWindow* window = mainFrameWindow();
    return window ? window->existingMakePage() : nullptr;
}

bool JxMainFrameDeviceHost::makeViewIsVisible() const
{
    JxMainWindow* window = mainFrameWindow();
    return window && window->makeViewIsVisible();
}

bool JxMainFrameDeviceHost::makePageIsCutting() const
{
    auto* page = qobject_cast<MakePageWindow*>(makePage());
    return page && page->checkMakeCutting();
}

QRect JxMainFrameDeviceHost::makePageNextStepRect() const
{
    auto* page = qobject_cast<MakePageWindow*>(makePage());
    return page ? page->getNextStepRect() : QRect();
}

void JxMainFrameDeviceHost::makePageInitMachineConnect()
{
    if (auto* page = qobject_cast<MakePageWindow*>(makePage()))
        page->initMachineConnect();
}

void JxMainFrameDeviceHost::focusBeginnerGuide(const QRect& area, const QString& text)
{
    JxMainWindow* window = mainFrameWindow();
    if (!window)
        return;
    Jxen::JxBeginner::destroyInstance();
    window->initBeginner();
    if (Jxen::JxBeginner* guide = Jxen::JxBeginner::instance())
        guide->setFocusArea(area, 25, true, true, Jxen::JxBubbleWidget::ArrowBottomRight, QString(), text, false);
}

void JxMainFrameDeviceHost::cancelMakePage()
{
    // The window answers the page's cancel: make page hidden, back to the canvas.
    if (auto* page = qobject_cast<MakePageWindow*>(makePage()))
        emit page->sig_cancel();
}

void JxMainFrameDeviceHost::makePageReturnLastStepInMakeCut()
{
    if (auto* page = qobject_cast<MakePageWindow*>(makePage()))
        page->returnLastStepInKakeCut();
}

void JxMainFrameDeviceHost::finishPrint()
{
    if (JxMainWindow* window = mainFrameWindow())
        window->finishPrint();
}

QWidget* JxMainFrameDeviceHost::centralFrame() const
{
    JxMainWindow* window = mainFrameWindow();
    if (!window)
        return nullptr;
    if (QWidget* frame = window->windowFrame())
        return frame;
    return window;
}

void JxMainFrameDeviceHost::hideWithMask(QWidget* widget)
{
    if (JxMainWindow* window = mainFrameWindow())
        window->hideWithMask(widget);
    else if (widget)
        widget->hide();
}

void JxMainFrameDeviceHost::showShadowMask(bool raiseTitleBar, const QString& styleSheet)
{
    if (JxMainWindow* window = mainFrameWindow())
        window->showShadowMask(raiseTitleBar, styleSheet);
}

void JxMainFrameDeviceHost::hideShadowMask()
{
    if (JxMainWindow* window = mainFrameWindow())
        window->hideShadowMask();
}

void JxMainFrameDeviceHost::showWithMask(QWidget* widget, bool layout)
{
    if (JxMainWindow* window = mainFrameWindow())
        window->showWithMask(widget, layout);
    else
        JxDevicePanelHost::showWithMask(widget, layout);
}

void JxMainFrameDeviceHost::showShadowMask2(bool raiseTitleBar, const QString& styleSheet)
{
    if (JxMainWindow* window = mainFrameWindow())
        window->showShadowMask2(raiseTitleBar, styleSheet);
}

void JxMainFrameDeviceHost::hideShadowMask2()
{
    if (JxMainWindow* window = mainFrameWindow())
        window->hideShadowMask2();
}

void JxMainFrameDeviceHost::setBeginnerGuideStep(int step)
{
    Jxen::JxBeginner::instance()->setStep(static_cast<Jxen::SkipStep>(step));
}

void JxMainFrameDeviceHost::destroyBeginnerGuide()
{
    Jxen::JxBeginner::destroyInstance();
}

void JxMainFrameDeviceHost::coverMakePageWithGuide()
{
    JxMainWindow* window = mainFrameWindow();
    QWidget* page = makePage();
    if (!window || !page)
        return;
    Jxen::JxBeginner::destroyInstance();
    window->initBeginner(page, 0, 0, page->width(), page->height());
    if (Jxen::JxBeginner* guide = Jxen::JxBeginner::instance())
        guide->setFocusArea(QRect(), 0, true, false, Jxen::JxBubbleWidget::ArrowNone, QString(), QString(), false);
}

void JxMainFrameDeviceHost::hideTextFilterPopup()
{
    JxMainWindow* window = mainFrameWindow();
    View_MainWindow* design = window ? window->designWindow() : nullptr;
    if (QWidget* popup = design ? design->fontPanel() : nullptr)
        popup->hide();
}

void JxMainFrameDeviceHost::resetResizableWidget(bool enabled)
{
    if (JxMainWindow* window = mainFrameWindow())
        window->resetResizableWidget(enabled);
}

void JxMainFrameDeviceHost::setMainPageGuide(bool on, bool extra)
{
    if (!m_frame)
        return;
    const QString key = m_frame->getMainPageUrl() + QStringLiteral("?page=MainPage");
    if (JxWebCommon* bridge = JxWebEngine::install()->getWebCommon(key))
        bridge->setGuide(on, extra);
}

void JxMainFrameDeviceHost::canvasMake()
{
    if (m_frame && m_frame->m_canvasMgr)
        m_frame->m_canvasMgr->make();
}

void JxMainFrameDeviceHost::closePadSettingWidget()
{
    if (m_frame && m_frame->m_canvasMgr)
        m_frame->m_canvasMgr->slot_closePadSettingWidget();
}

void JxMainFrameDeviceHost::stopGuideRevertCanvas()
{
    if (m_frame && m_frame->m_canvasMgr)
        m_frame->m_canvasMgr->stopGuideRevertCanvas();
}

void JxMainFrameDeviceHost::hidePressCalibration()
{
    jxSubWinManager::instance()->hidePressCalibration();
}

bool JxMainFrameDeviceHost::openHelpCenter()
{
    if (!m_frame || !m_frame->m_userInfoViewMgr)
        return false;
    m_frame->m_userInfoViewMgr->openHelpCenter();
    return true;
}

void JxMainFrameDeviceHost::showNotice(const QString& title, const QString& text)
{
    if (m_frame && m_frame->m_mainWindow)
        m_frame->m_mainWindow->showNotice(title, text);
}

bool JxMainFrameDeviceHost::interfaceIsChinese() const
{
    return m_frame && m_frame->m_userInfoViewMgr && m_frame->m_userInfoViewMgr->m_currentLanguage == LANG_CHINESE;
}

QString JxMainFrameDeviceHost::translationName() const
{
    return m_frame ? m_frame->i18nName() : QString();
}

bool JxMainFrameDeviceHost::makePagePrintData(QImage* image, QPageSize* size, QString* sizeName, bool* centreLine)
{
    JxMainWindow* window = mainFrameWindow();
    MakePageWindow* page = window ? window->existingMakePage() : nullptr;
    if (!page)
        return false;
    if (image)
        *image = page->getPcImage();
    if (size)
        *size = page->getPapcrSize();
    if (sizeName)
        *sizeName = page->getPapcrSizeStr();
    if (centreLine)
        *centreLine = page->hasCenterCutLine();
    return true;
}
