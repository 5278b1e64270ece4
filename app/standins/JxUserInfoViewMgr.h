#pragma once
// TEMPORARY MINIMAL STAND-IN, to be replaced by the owning component
// (account, login and user centre). Only the interface the application core
// calls.

#include <QObject>
#include <QPointer>
#include <QWidget>

class JxUserInfoViewMgr : public QObject {
    Q_OBJECT
public:
    explicit JxUserInfoViewMgr(QObject* parent = nullptr);

    // When a settings dialog is open, schedules it for deletion and forgets
    // it; otherwise does nothing.
    void closeSettingDialog();

    // Stand-in only: the open settings dialog (none by default).
    QPointer<QWidget> m_settingDialog;
};
