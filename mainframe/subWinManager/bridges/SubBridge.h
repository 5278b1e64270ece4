#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the bridge of the QML account
// and user-information pages: it carries the signals the sub-window manager
// wires and emits by name, keeps the visitor, logout-disabled and locale
// properties and the captcha result, and records the firmware-version
// query; it talks to no server and shows nothing.

#include "CallJournal.h"
#include "JxToastEx.h"

#include <QObject>
#include <QString>
#include <QStringList>

class SubBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visitor READ visitor WRITE setVisitor NOTIFY visitorChanged)
    Q_PROPERTY(bool logoutDisabled READ logoutDisabled WRITE setLogoutDisabled NOTIFY logoutDisabledChanged)
    Q_PROPERTY(QString currentLocale READ currentLocale WRITE setCurrentLocale NOTIFY currentLocaleChanged)
public:
    explicit SubBridge(QObject* parent = nullptr) : QObject(parent) {}

    bool visitor() const { return m_visitor; }
    bool logoutDisabled() const { return m_logoutDisabled; }
    QString currentLocale() const { return m_locale; }
    QString validate() const { return m_validate; }

    void setVisitor(bool on)
    {
        m_visitor = on;
        emit visitorChanged();
    }
    void setLogoutDisabled(bool on)
    {
        m_logoutDisabled = on;
        emit logoutDisabledChanged();
    }
    void setCurrentLocale(const QString& locale)
    {
        m_locale = locale;
        emit currentLocaleChanged();
    }
    void setValidate(const QString& result) { m_validate = result; }
    Q_INVOKABLE void queryLatestFirmwareVersion() { CallJournal::record(m_callsForStandIn, QStringLiteral("queryLatestFirmwareVersion")); }
    // The remembered sign-in of a session start: recorded only (the
    // password and the credential are not).
    Q_INVOKABLE void setLoginType(int type) { CallJournal::record(m_callsForStandIn, QStringLiteral("setLoginType:%1").arg(type)); }
    Q_INVOKABLE void onLoginFromThree(const QString&) { CallJournal::record(m_callsForStandIn, QStringLiteral("onLoginFromThree")); }
    Q_INVOKABLE void onLoginBtnClick(const QString& account, const QString&)
    {
        CallJournal::record(m_callsForStandIn, QStringLiteral("onLoginBtnClick:") + account);
    }

    // Stand-in only: the calls recorded above.
    QStringList m_callsForStandIn;

signals:
    void visitorChanged();
    void logoutDisabledChanged();
    void currentLocaleChanged();
    void sig_showVerificationCodeView(QString path);
    void sig_login(QString account, QString password, const QString& a, const QString& b);
    void sig_showToast(const QString& text, Jxen::JxToastEx::ToastType type, bool wordWrap, int ms);
    void sig_showLogin();
    void sig_hideUser();
    void jumpPage(int page, bool flag);
    void sig_hideLoading();
    void getCode();
    // The login token was refused.
    void relogin();
    // Emitted by name through jxSubWinManager::emitToUserPage.
    void deviceNotConnected();
    void alreadyLatestFirmwareVersion(QString version);
    void existNewFirmwareVersion(QString version);
    void checkVersion(QString version);

private:
    bool m_visitor = false;
    bool m_logoutDisabled = false;
    QString m_locale;
    QString m_validate;
};
