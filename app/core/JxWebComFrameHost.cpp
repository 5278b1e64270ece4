#include "JxWebComFrameHost.h"

#include "AppLauncher.h"
#include "CGlobalNotifyCenter.h"
#include "CommonManager.h"
#include "JxBeginner.h"
#include "JxCanvasMgr.h"
#include "JxDeviceMgr.h"
#include "JxLoginMgr.h"
#include "JxMainFrame.h"
#include "JxSceneGraph.h"
#include "jxmainwindow.h"
#include "JxTitleMgr.h"
#include "JxTrack.h"
#include "JxUserInfoViewMgr.h"
#include "JxWebCommon.h"
#include "device_adapter_text.h"
#include "device_manager.h"
#include "view_mainwindow.h"

#include <QCoreApplication>

JxWebComFrameHost::JxWebComFrameHost(JxMainFrame* frame) : JxWebComHost(frame), m_frame(frame)
{
    connect(frame, &JxMainFrame::i18nNameChange, this, &JxWebComHost::i18nNameChange);
    connect(frame, &JxMainFrame::sigLogin, this, &JxWebComHost::sigLogin);
    connect(frame, &JxMainFrame::sigLogout, this, &JxWebComHost::sigLogout);
    connect(JxSceneGraph::install(), &JxSceneGraph::sig_sendMsg, this,
            [this](const QString& page, const QString& method, const QString& payload) {
                m_frame->sendMsg(page, method, payload);
            });
}

void JxWebComFrameHost::getPhoto(const QString& logo, int operateTypeId, int type)
{
    emit JxSceneGraph::install()->sigGetPhoto(logo, operateTypeId, type);
}

JxWebComCanvas* JxWebComFrameHost::canvas()
{
    return m_frame->m_canvasMgr ? this : nullptr;
}

JxWebComWindow* JxWebComFrameHost::window()
{
    return m_frame->getMainWindow() ? this : nullptr;
}

JxWebComUserInfo* JxWebComFrameHost::userInfo()
{
    return m_frame->m_userInfoViewMgr ? this : nullptr;
}

JxWebComLogin* JxWebComFrameHost::login()
{
    return m_frame->m_loginMgr ? this : nullptr;
}

JxWebComDevices* JxWebComFrameHost::devices()
{
    return m_frame->m_deviceMgr ? this : nullptr;
}

JxWebComTitles* JxWebComFrameHost::titles()
{
    return m_frame->m_titleMgr ? this : nullptr;
}

JxWebCommon* JxWebComFrameHost::sharedBridge()
{
    return Jxen::CommonManager::Instance();
}

// --- frame ---

QString JxWebComFrameHost::deviceJson()
{
    return m_frame->getDevice();
}

QString JxWebComFrameHost::mainPageUrl()
{
    return m_frame->getMainPageUrl();
}

void JxWebComFrameHost::sendMsg(const QString& page, const QString& method, const QString& payload)
{
    m_frame->sendMsg(page, method, payload);
}

void JxWebComFrameHost::showLoginView()
{
    // The main page's Sign in: the user asks to sign in.
    m_frame->askSignIn();
}

void JxWebComFrameHost::hideLoginView()
{
    m_frame->hideLoginView();
}

void JxWebComFrameHost::showUserInfoView()
{
    m_frame->showUserInfoView();
}

void JxWebComFrameHost::hideUserInfoView()
{
    m_frame->hideUserInfoView();
}

void JxWebComFrameHost::addSubGuide(const QString& text)
{
    m_frame->addSubGuide(text);
}

void JxWebComFrameHost::openSubject(const QString& a, const QString& b)
{
    emit m_frame->sigOpenSubject(a, b);
}

void JxWebComFrameHost::queryLatestFirmwareVersion()
{
    m_frame->queryLastestFirmwareVersion();
}

void JxWebComFrameHost::hideDeviceConnect()
{
    emit CGlobalNotifyCenter::instance()->sig_hideDeviceConnect();
}

void JxWebComFrameHost::restartApplication()
{
    AppLauncher::restartToApplyMachineSwitch();
}

void JxWebComFrameHost::quitApplication()
{
    JxMainWindow::quitApplication()();
}

void JxWebComFrameHost::destroyBeginnerGuide()
{
    // The page ended or skipped the guide: its overlay goes, and nothing
    // watches the first guide any more.
    m_frame->stopGuideWatch();
    Jxen::JxBeginner::destroyInstance();
}

void JxWebComFrameHost::requestPaperEjectionRightNow()
{
    Jxen::DeviceManager::instance().requestPaperEjectionRightNow();
}

void JxWebComFrameHost::execCommand(int command)
{
    Jxen::DeviceManager::instance().execCommand(static_cast<TYPE_COMMAND>(command));
}

void JxWebComFrameHost::registerCommonProperties(const std::string& json)
{
    Jxen::JxTrack::registerCommonProperties(json);
}

void JxWebComFrameHost::trackEvent(const std::string& name)
{
    Jxen::JxTrack::trackEvent(name);
}

void JxWebComFrameHost::trackEvent(const std::string& name, const std::string& json)
{
    Jxen::JxTrack::trackEvent(name, json);
}

void JxWebComFrameHost::flushTrack()
{
    Jxen::JxTrack::flush();
}

// --- canvas manager (callers checked canvas()) ---

void JxWebComFrameHost::showSaveProjectWindow(bool flag)
{
    m_frame->m_canvasMgr->showSaveProjectWindow(flag);
}

void JxWebComFrameHost::makeBtnClicked()
{
    m_frame->m_canvasMgr->makeBtnClicked(ProjectJsonInfo());
}

void JxWebComFrameHost::showMakeTip(bool show, int delayMs)
{
    m_frame->m_canvasMgr->showMakeTip(show, delayMs);
}

void JxWebComFrameHost::newCanvas(const QString& target)
{
    m_frame->m_canvasMgr->newCanvas(target);
}

void JxWebComFrameHost::saveCanvas(bool flag)
{
    m_frame->m_canvasMgr->saveCanvas(flag);
}

void JxWebComFrameHost::replaceCanvas(bool first, bool second)
{
    m_frame->m_canvasMgr->replaceCanvas(first, second);
}

QList<JxWebComLocalProject> JxWebComFrameHost::queryLocalDbLocalProject()
{
    QList<LocalProjectInfo> rows;
    m_frame->m_canvasMgr->queryLocalDbLocalProject(rows);
    QList<JxWebComLocalProject> out;
    for (const LocalProjectInfo& row : rows)
        out << JxWebComLocalProject{row.projectId,    row.imageFileData, row.localName, row.projectName,
                                    row.jsonFilePath, row.updateTime,    row.isEncrypt};
    return out;
}

void JxWebComFrameHost::editProject(const QString& fileKey, const QString& id, const QString& name, int projectType,
                                    bool isEncrypt)
{
    m_frame->m_canvasMgr->editProject(fileKey, id, name, projectType, isEncrypt);
}

void JxWebComFrameHost::makeProject(const QString& fileKey, const QString& id, const QString& name, int projectType,
                                    const QString& reportInfo, bool isEncrypt)
{
    m_frame->m_canvasMgr->makeProject(fileKey, id, name, projectType, reportInfo, isEncrypt);
}

void JxWebComFrameHost::drawText(bool flag)
{
    m_frame->m_canvasMgr->drawText(flag);
}

void JxWebComFrameHost::resetProjectId(const QString& id)
{
    m_frame->m_canvasMgr->resetProjectId(id);
}

void JxWebComFrameHost::loadDefaultCanvasProject(bool asSaved)
{
    m_frame->m_canvasMgr->loadDefaultCanvasProject(asSaved);
}

void JxWebComFrameHost::openSampleProject()
{
    m_frame->m_canvasMgr->openSampleProject();
}

void JxWebComFrameHost::closePadSettingWidget()
{
    m_frame->m_canvasMgr->slot_closePadSettingWidget();
}

void JxWebComFrameHost::stopGuideRevertCanvas()
{
    m_frame->m_canvasMgr->stopGuideRevertCanvas();
}

void JxWebComFrameHost::addImageToCanvas(const QString& materialId, int materialType, const QString& url,
                                         const QString& name, const QString& extra)
{
    m_frame->m_canvasMgr->addImageToCanvas(materialId, static_cast<MaterialType>(materialType), url, name, extra);
}

// --- main window (callers checked window()) ---

void JxWebComFrameHost::showMsgBox(const QString& description)
{
    m_frame->getMainWindow()->showMsgBox(description);
}

void JxWebComFrameHost::hideMsgBox()
{
    m_frame->getMainWindow()->hideMsgBox();
}

bool JxWebComFrameHost::dataIsEmpty()
{
    return m_frame->getMainWindow()->dataIsEmpty();
}

void JxWebComFrameHost::setDraggable(int x, int y, int width, int height)
{
    m_frame->getMainWindow()->setDraggable(x, y, width, height);
}

void JxWebComFrameHost::setToastClearance(int height)
{
    m_frame->getMainWindow()->setToastClearance(height);
}

void JxWebComFrameHost::addTab(int pageType)
{
    m_frame->getMainWindow()->addTab(pageType);
}

void JxWebComFrameHost::showCanvasView()
{
    m_frame->getMainWindow()->showCanvasView();
}

void JxWebComFrameHost::setUpDistort()
{
    if (View_MainWindow* design = m_frame->getMainWindow()->designWindow())
        design->setUpDistort();
}

void JxWebComFrameHost::showWebView(int x, int y, int width, int height, const QString& styleSheet, int webWidth,
                                    int webHeight, const QString& url, const QString& id, const QString& data,
                                    const QString& rx, const QString& ry, bool& created, bool isToast, int inset)
{
    m_frame->getMainWindow()->showWebView(x, y, width, height, styleSheet, webWidth, webHeight, url, id, data, rx, ry,
                                          created, nullptr, isToast, inset);
}

void JxWebComFrameHost::hideWebView(const QString& url)
{
    m_frame->getMainWindow()->hideWebView(url);
}

void JxWebComFrameHost::setWebView(const QString& url, int width, int height, int webWidth, int webHeight)
{
    m_frame->getMainWindow()->setWebView(url, width, height, webWidth, webHeight);
}

void JxWebComFrameHost::onMakeView(const QString& data, JxWebCommon* sender)
{
    m_frame->getMainWindow()->onMakeView(data, sender);
}

void JxWebComFrameHost::clearDirty()
{
    m_frame->getMainWindow()->clearDirty();
}

void JxWebComFrameHost::showManualView()
{
    m_frame->getMainWindow()->showManualView();
}

void JxWebComFrameHost::hideManualView()
{
    m_frame->getMainWindow()->hideManualView();
}

void JxWebComFrameHost::resizeWeb(const QString& data)
{
    m_frame->getMainWindow()->resizeWeb(data);
}

void JxWebComFrameHost::hideAiChatPanel()
{
    m_frame->getMainWindow()->hideAiChatPanel();
}

void JxWebComFrameHost::showMainPage()
{
    m_frame->getMainWindow()->showMainPage();
}

void JxWebComFrameHost::closeWindow()
{
    m_frame->getMainWindow()->closeWindow();
}

void JxWebComFrameHost::closeCanvasTab()
{
    m_frame->getMainWindow()->closeCanvasTab();
}

void JxWebComFrameHost::resetResizableWidget(bool resizable)
{
    m_frame->getMainWindow()->resetResizableWidget(resizable);
}

void JxWebComFrameHost::resetCanvsTab()
{
    m_frame->getMainWindow()->resetCanvsTab();
}

void JxWebComFrameHost::showTargetPage(int pageType, const QString& data)
{
    m_frame->getMainWindow()->showTargetPage(pageType, data);
}

// --- user information (callers checked userInfo()) ---

void JxWebComFrameHost::onRestart()
{
    m_frame->m_userInfoViewMgr->onRestart();
}

void JxWebComFrameHost::onLoginBtnMouseLeave()
{
    m_frame->m_userInfoViewMgr->onLoginBtnMouseLeave();
}

void JxWebComFrameHost::showAboutView(bool a, bool b)
{
    m_frame->m_userInfoViewMgr->showAboutView(a, b);
}

void JxWebComFrameHost::hideAboutView()
{
    m_frame->m_userInfoViewMgr->hideAboutView();
}

void JxWebComFrameHost::exitLoginSuccess()
{
    m_frame->m_userInfoViewMgr->exitLoginSuccess();
}

void JxWebComFrameHost::showSettingView()
{
    m_frame->m_userInfoViewMgr->showSettingView();
}

void JxWebComFrameHost::closeSettingDialog()
{
    m_frame->m_userInfoViewMgr->closeSettingDialog();
}

void JxWebComFrameHost::openHelpCenter()
{
    m_frame->m_userInfoViewMgr->openHelpCenter();
}

void JxWebComFrameHost::deleteLocal(int id)
{
    m_frame->m_userInfoViewMgr->deleteLocal(id);
}

void JxWebComFrameHost::uploadCustom()
{
    m_frame->m_userInfoViewMgr->uploadCustom();
}

bool JxWebComFrameHost::isForSwitchLanguageRestartApp()
{
    return m_frame->m_userInfoViewMgr->isForSwitchLanguageRestartApp();
}

void JxWebComFrameHost::clearLanguageRestart()
{
    m_frame->m_userInfoViewMgr->setIsForSwitchLanguageRestartApp(false);
}

void JxWebComFrameHost::openSetDialog(const QString& text, int n)
{
    m_frame->m_userInfoViewMgr->slot_openSetDialog(text, n);
}

// --- login, devices, title tip ---

void JxWebComFrameHost::showViewByType(const QString& page, bool isEmail)
{
    m_frame->m_loginMgr->showViewByType(page, isEmail);
}

void JxWebComFrameHost::loginPageMessage(JxWebCommon* page, const QString& name, const QString& content)
{
    m_frame->m_loginMgr->_recvFromJs(page, name, content);
}

void JxWebComFrameHost::showDeviceConnectionView()
{
    m_frame->m_deviceMgr->showDeviceConnectionView(false, false, false);
}

void JxWebComFrameHost::show(const QString& data)
{
    m_frame->m_titleMgr->show(data);
}

void JxWebComFrameHost::hide()
{
    m_frame->m_titleMgr->hide();
}
