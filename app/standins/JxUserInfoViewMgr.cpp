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
