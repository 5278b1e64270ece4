#include "JxUserInfoViewMgr.h"

#include "CallJournal.h"
#include <QTimer>

JxUserInfoViewMgr::JxUserInfoViewMgr(QObject* parent)
    : QObject(parent)
{
}

void JxUserInfoViewMgr::queryLatestVersion(bool delayed)
{
    record(QStringLiteral("queryLatestVersion:%1").arg(delayed));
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
    record(QStringLiteral("setLoginInfo"));
}

void JxUserInfoViewMgr::showView()
{
    record(QStringLiteral("showView"));
}

void JxUserInfoViewMgr::hideView()
{
    record(QStringLiteral("hideView"));
}

void JxUserInfoViewMgr::exitLoginSuccess()
{
    record(QStringLiteral("exitLoginSuccess"));
    emit sig_logout();
}

void JxUserInfoViewMgr::slot_machineCbIndexChanged(int)
{
    record(QStringLiteral("slot_machineCbIndexChanged"));
}

void JxUserInfoViewMgr::slot_updateDeviceList()
{
    record(QStringLiteral("slot_updateDeviceList"));
}
