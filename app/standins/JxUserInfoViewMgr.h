#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the user-info view manager
// (account, login and user centre): it has the interface the application core
// and the application frame call, records the calls and shows no view of its
// own. The About view is the main window's web About page, which the frame
// shows and hides on sig_aboutPageForStandIn; the help centre is the
// program's bundled manual, which the frame opens on sig_manualForStandIn;
// the settings page's material editor is the make page's editor of the
// user's own materials, which the frame opens on
// sig_materialEditorForStandIn. It
// asks no server for the latest version: the start-up version check
// (queryLatestVersion with the launch flag) reports itself over on the next
// event-loop turn through sig_launchVersionCheckFinished.

#include "CallJournal.h"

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
    // Finishes a logout; emits sig_logout (relayed as the frame's sigLogout).
    void exitLoginSuccess();

    // Requests of the web pages. The stand-in has no views or settings:
    // each call is recorded as "name" or "name:arguments" in
    // m_callsForStandIn.
    void onRestart() { record(QStringLiteral("onRestart")); }
    void onLoginBtnMouseLeave() { record(QStringLiteral("onLoginBtnMouseLeave")); }
    void showAboutView(bool a, bool b)
    {
        record(QStringLiteral("showAboutView:%1,%2").arg(a).arg(b));
        emit sig_aboutPageForStandIn(true);
    }
    void hideAboutView()
    {
        record(QStringLiteral("hideAboutView"));
        emit sig_aboutPageForStandIn(false);
    }
    void showSettingView() { record(QStringLiteral("showSettingView")); }
    // The help centre's site cannot be reached from here: the bundled
    // manual stands in for it.
    void openHelpCenter()
    {
        record(QStringLiteral("openHelpCenter"));
        emit sig_manualForStandIn();
    }
    void queryLatestVersion(bool delayed);
    void saveLanguageForRestart() { record(QStringLiteral("saveLanguageForRestart")); }
    void deleteLocal(int id) { record(QStringLiteral("deleteLocal:%1").arg(id)); }
    void uploadCustom() { record(QStringLiteral("uploadCustom")); }
    // Machine section of the settings and the series' last mat.
    void setCurrentDevice(const Jxen::_Jx_DEVICE_DATA& device, bool rebuild)
    {
        record(QStringLiteral("setCurrentDevice:%1,%2").arg(device.type).arg(rebuild));
    }
    void seralizeRecentUsedPad(const QString& series, int index)
    {
        record(QStringLiteral("seralizeRecentUsedPad:%1,%2").arg(series).arg(index));
    }
    // Feedback window of a function (1: an unsatisfactory cut) with arguments.
    void showFeedBackView(int function, const QStringList& arguments)
    {
        record(QStringLiteral("showFeedBackView:%1,").arg(function) + arguments.join(QLatin1Char('|')));
    }
    // Whether the program closes to restart for a language switch.
    bool isForSwitchLanguageRestartApp() const { return m_switchLanguageRestart; }
    bool m_switchLanguageRestart = false;

    // Stand-in only: the open settings dialog (none by default), the replies
    // given to setLoginInfo and the calls made, in order.
    QPointer<QWidget> m_settingDialog;
    QList<QByteArray> m_loginInfos;
    // Journals one call (CallJournal.h).
    void record(const QString& call) { CallJournal::record(m_callsForStandIn, call); }
    QStringList m_callsForStandIn;

public slots:
    void slot_machineCbIndexChanged(int index);
    void slot_updateDeviceList();
    // Without the settings page, the frame opens the material editor
    // itself (sig_materialEditorForStandIn).
    void slot_openSetDialog(QString text, const int& n)
    {
        record(QStringLiteral("slot_openSetDialog:%1,").arg(n) + text);
        emit sig_materialEditorForStandIn();
    }

signals:
    // A logout has finished (emitted by exitLoginSuccess).
    void sig_logout();
    void sig_deviceChange(Jxen::_Jx_DEVICE_DATA device);
    void sig_sizeChange();
    void sig_selectMachineValidate(Jxen::_Jx_DEVICE_DATA device, int index);
    void sig_showLoading();
    void sig_hideLoading();
    void sig_hideLoading2();
    void getDeviceDatas();
    void sig_closeLangUpdate();
    // The version check of the program's start is over (the frame goes on
    // with JxMainWindow::appUpdateVersionFinished).
    void sig_launchVersionCheckFinished();
    // Stand-in only: show (true) or hide the main window's About page; open
    // the bundled manual.
    void sig_aboutPageForStandIn(bool show);
    void sig_materialEditorForStandIn();
    void sig_manualForStandIn();
};
