// The canvas manager's view of the frame's other managers.

#include "JxMainFrame.h"

#include "AppLauncher.h"
#include "CGlobalNotifyCenter.h"
#include "JxCanvasMgr.h"
#include "JxUserInfoViewMgr.h"

#include <QPointer>

void JxMainFrame::installCanvasAppServices()
{
    if (!m_canvasMgr)
        return;
    QPointer<JxMainFrame> frame(this);
    JxCanvasMgr::AppServices services;
    services.setUserCentreDevice = [frame](const Jxen::_Jx_DEVICE_DATA& device, bool rebuild) {
        if (frame && frame->m_userInfoViewMgr)
            frame->m_userInfoViewMgr->setCurrentDevice(device, rebuild);
    };
    services.seralizeRecentUsedPad = [frame](const QString& series, int index) {
        if (frame && frame->m_userInfoViewMgr)
            frame->m_userInfoViewMgr->seralizeRecentUsedPad(series, index);
    };
    services.restartToApplyMachineSwitch = [] { AppLauncher::restartToApplyMachineSwitch(); };
    services.notifyDeviceChange = [] { emit CGlobalNotifyCenter::instance()->sig_deviceChange(); };
    services.clearLanguageRestart = [frame] {
        if (frame && frame->m_userInfoViewMgr)
            frame->m_userInfoViewMgr->setIsForSwitchLanguageRestartApp(false);
    };
    m_canvasMgr->setAppServices(services);
}
