#pragma once
// TEMPORARY MINIMAL STAND-IN, to be replaced by the owning component
// (account, login and user centre). Only the interface the application core
// and the application frame call.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "Common.h"
#include "JxDeviceData.h"

class QTranslator;

class JxUserInfoViewMgr : public QObject {
    Q_OBJECT
public:
    explicit JxUserInfoViewMgr(QObject* parent = nullptr);

    // When a settings dialog is open, schedules it for deletion and forgets
    // it; otherwise does nothing.
    void closeSettingDialog();

    // Set by the frame right after construction.
    QTranslator* m_translator = nullptr;
    Type_Language m_currentLanguage = LANG_FOLLOW_SYSTEM;

    // Keeps the login (or user-info) reply.
    void setLoginInfo(const QByteArray& reply);
    void showView();
    void hideView();
    // Finishes a logout; emits the frame's sigLogout.
    void exitLoginSuccess();

    // Stand-in only: the open settings dialog (none by default), the replies
    // given to setLoginInfo and the calls made, in order.
    QPointer<QWidget> m_settingDialog;
    QList<QByteArray> m_loginInfos;
    QStringList m_callsForStandIn;

public slots:
    void slot_machineCbIndexChanged(int index);
    void slot_updateDeviceList();

signals:
    void sig_deviceChange(Jxen::_Jx_DEVICE_DATA device);
    void sig_sizeChange();
    void sig_selectMachineValidate(Jxen::_Jx_DEVICE_DATA device, int index);
    void sig_showLoading();
    void sig_hideLoading();
    void sig_hideLoading2();
    void getDeviceDatas();
    void sig_closeLangUpdate();
};
