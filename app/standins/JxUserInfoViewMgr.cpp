#include "JxUserInfoViewMgr.h"

JxUserInfoViewMgr::JxUserInfoViewMgr(QObject* parent)
    : QObject(parent)
{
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
    m_callsForStandIn << QStringLiteral("setLoginInfo");
}

void JxUserInfoViewMgr::showView()
{
    m_callsForStandIn << QStringLiteral("showView");
}

void JxUserInfoViewMgr::hideView()
{
    m_callsForStandIn << QStringLiteral("hideView");
}

void JxUserInfoViewMgr::exitLoginSuccess()
{
    m_callsForStandIn << QStringLiteral("exitLoginSuccess");
    emit sig_logout();
}

void JxUserInfoViewMgr::slot_machineCbIndexChanged(int)
{
    m_callsForStandIn << QStringLiteral("slot_machineCbIndexChanged");
}

void JxUserInfoViewMgr::slot_updateDeviceList()
{
    m_callsForStandIn << QStringLiteral("slot_updateDeviceList");
}
