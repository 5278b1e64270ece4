#include "JxUserInfoViewMgr.h"

#include "CallJournal.h"
#include <QTimer>

JxUserInfoViewMgr::JxUserInfoViewMgr(QObject* parent)
    : QObject(parent)
{
}

void JxUserInfoViewMgr::queryLatestVersion(bool delayed)
{
    CallJournal::record(m_callsForStandIn, QStringLiteral("queryLatestVersion:%1").arg(delayed));
    if (delayed)
        QTimer::singleShot(0, this, &JxUserInfoViewMgr::sig_launchVersionCheckFinished);
}

void JxUserInfoViewMgr::closeSettingDialog()
{
    if (!m_settingDialog)
        return;
    m_settingDialog->deleteLater();
    m_settingDialog = nullptr;
}

void JxUserInfoViewMgr::setLoginInfo(const QByteArray& reply)
{
    m_loginInfos << reply;
    CallJournal::record(m_callsForStandIn, QStringLiteral("setLoginInfo"));
}

void JxUserInfoViewMgr::showView()
{
    CallJournal::record(m_callsForStandIn, QStringLiteral("showView"));
}

void JxUserInfoViewMgr::hideView()
{
    CallJournal::record(m_callsForStandIn, QStringLiteral("hideView"));
}

void JxUserInfoViewMgr::exitLoginSuccess()
{
    CallJournal::record(m_callsForStandIn, QStringLiteral("exitLoginSuccess"));
    emit sig_logout();
}

void JxUserInfoViewMgr::slot_machineCbIndexChanged(int)
{
    CallJournal::record(m_callsForStandIn, QStringLiteral("slot_machineCbIndexChanged"));
}

void JxUserInfoViewMgr::slot_updateDeviceList()
{
    CallJournal::record(m_callsForStandIn, QStringLiteral("slot_updateDeviceList"));
}
