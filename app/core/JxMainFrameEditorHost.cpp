// What the design window asks of the frame for its notifications, the
// beginner guide and the font panel: hooks of the process-wide EditorHost
// that reach the frame's main window and canvas manager (looked up at each
// call, so objects made later are found and missing ones are skipped).

#include "JxMainFrame.h"

#include "EditorHost.h"
#include "JxBeginner.h"
#include "JxCanvasCommon.h"
#include "JxCanvasMgr.h"
#include "jxfont_filter.h"
#include "WindowTabButton.h"
#include "jxfont_view.h"
#include "jxmainwindow.h"

#include "Common.h"
#include "JxAccountManager.h"

void JxMainFrame::installEditorHost()
{
    EditorHost* host = EditorHost::instance();
    host->guideFrameHook = [this]() -> QWidget* { return m_mainWindow ? m_mainWindow->windowFrame() : nullptr; };
    host->renewGuideOverlayHook = [this]() -> Jxen::JxMaskWidgetBase* {
        // While the main page leads the guide, its steps own the overlay.
        if (pageLeadsGuide())
            return nullptr;
        Jxen::JxBeginner::destroyInstance();
        if (m_mainWindow)
            m_mainWindow->initBeginner();
        return Jxen::JxBeginner::instance();
    };
    host->designUnsavedHook = [this] {
        const WindowTabButton* tab = m_mainWindow ? m_mainWindow->tabButton(BAR_CANVAS_TAB) : nullptr;
        return tab && tab->isDirty();
    };
    host->showShadowMaskHook = [this](bool raiseDraggable, const QString& styleSheet) {
        if (m_mainWindow)
            m_mainWindow->showShadowMask(raiseDraggable, styleSheet);
    };
    host->hideShadowMaskHook = [this] {
        if (m_mainWindow)
            m_mainWindow->hideShadowMask();
    };

    host->makeBtnPositionHook = [this](int step, const QRect& rect) {
        if (m_canvasMgr)
            emit m_canvasMgr->sig_getMakeBtnPosition(step, rect);
    };
    host->makeBtnClickedHook = [this](const ProjectJsonInfo& info) {
        if (m_canvasMgr)
            m_canvasMgr->makeBtnClicked(info);
    };
    host->closePadSettingHook = [this] {
        if (m_canvasMgr)
            m_canvasMgr->slot_closePadSettingWidget();
    };
    host->isAboutAddingHook = [this] {
        JxCanvasCommon* common = m_mainWindow ? m_mainWindow->canvasCommon() : nullptr;
        return common && common->isAboutAdding();
    };
    host->loadSvgSuccessHook = [this](bool ok) {
        if (m_mainWindow)
            m_mainWindow->loadSVGSuccess(ok);
    };
    host->reportEventHook = [this](const QString& name, const QJsonObject& common, const QJsonObject& properties) {
        reportEvent(name, common, properties);
    };

    // The font panel: the signed-in account, the login view, the shadow
    // mask and the interface language.
    JxFontWidget::Host& fonts = JxFontWidget::host();
    fonts.loginAccount = [] {
        Jxen::JxAccountManager* account = Jxen::JxAccountManager::Instance();
        return account->getLoginState() ? account->getAccount() : QString();
    };
    fonts.showLoginView = [this] { showLoginView(); };
    fonts.maskShown = [this] { return m_mainWindow && m_mainWindow->checkMask(); };
    fonts.interfaceLanguage = [this] { return int(Common::getLanguageType(getLanguage())); };
    JxFontFilterWidget::interfaceLanguage() = fonts.interfaceLanguage;
}
