// The account window's QML logic under Qt Quick Test (tst_*.qml beside this
// file), with a recording bridge in place of "SubBridge".

#include "QuickTestMain.h"

#include "CatalogueTranslator.h"

#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>

namespace {

// What the window sees of the bridge; every call it makes is recorded as
// "name" or "name:arguments".
class FakeAccountBridge : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList dataSource MEMBER m_dataSource NOTIFY dataSourceChanged)
    Q_PROPERTY(int loginType READ loginType WRITE setLoginType NOTIFY loginTypeChanged)
    Q_PROPERTY(int registeredStatus MEMBER m_status NOTIFY registeredStatusChanged)
    Q_PROPERTY(QString errorMsg MEMBER m_error NOTIFY errorMsgChanged)
    Q_PROPERTY(QStringList calls MEMBER m_calls NOTIFY callsChanged)
    Q_PROPERTY(QVariantList toasts MEMBER m_toasts NOTIFY callsChanged)
    Q_PROPERTY(QString country MEMBER m_country)
    Q_PROPERTY(QVariantMap lastCode MEMBER m_lastCode NOTIFY callsChanged)
    Q_PROPERTY(QVariantMap lastPassword MEMBER m_lastPassword NOTIFY callsChanged)

public:
    int loginType() const { return m_loginType; }
    void setLoginType(int type)
    {
        record(QStringLiteral("loginType=%1").arg(type));
        m_loginType = type;
        emit loginTypeChanged();
    }

    Q_INVOKABLE void onLoginBtnClick(const QString& account, const QString&) { record("onLoginBtnClick:" + account); }
    Q_INVOKABLE void showVerificationCodeView() { record(QStringLiteral("showVerificationCodeView")); }
    Q_INVOKABLE void requestCountryCodes() { record(QStringLiteral("requestCountryCodes")); }
    Q_INVOKABLE void onLoginFromThree(const QString&) { record(QStringLiteral("onLoginFromThree")); }
    Q_INVOKABLE void openExternalSignIn() { record(QStringLiteral("openExternalSignIn")); }
    Q_INVOKABLE void processAfterCodeGet(QVariantMap data)
    {
        m_lastCode = data;
        record(QStringLiteral("processAfterCodeGet"));
    }
    Q_INVOKABLE void verifyCode(const QString& account, const QString& area, const QString& code)
    {
        record(QStringLiteral("verifyCode:%1,%2,%3").arg(account, area, code));
    }
    Q_INVOKABLE void registers(QVariantMap data)
    {
        m_lastPassword = data;
        record(QStringLiteral("registers"));
    }
    Q_INVOKABLE void resetPassword(QVariantMap data)
    {
        m_lastPassword = data;
        record(QStringLiteral("resetPassword"));
    }
    Q_INVOKABLE void setSmsCode(const QString& code)
    {
        record("setSmsCode:" + code);
        emit getSmsCode(code);
    }
    Q_INVOKABLE QString currentCountry() { return m_country; }
    Q_INVOKABLE void showToast(const QString& text, int kind)
    {
        m_toasts << QVariantMap{{"text", text}, {"kind", kind}};
        record(QStringLiteral("showToast:%1").arg(kind));
    }
    Q_INVOKABLE void openUserAgreement() { record(QStringLiteral("openUserAgreement")); }
    Q_INVOKABLE void openPrivacyPolicy() { record(QStringLiteral("openPrivacyPolicy")); }
    Q_INVOKABLE void closeLogin() { record(QStringLiteral("closeLogin")); }

    // What the service's answers do to the bridge.
    Q_INVOKABLE void finish(int code, const QString& message)
    {
        m_error = message;
        emit errorMsgChanged();
        m_status = code;
        emit registeredStatusChanged();
    }
    Q_INVOKABLE void setAreaCodes(const QVariantList& list)
    {
        m_dataSource = list;
        emit dataSourceChanged();
    }
    Q_INVOKABLE void clear()
    {
        m_calls.clear();
        m_toasts.clear();
        m_lastCode.clear();
        m_lastPassword.clear();
        emit callsChanged();
    }

signals:
    void dataSourceChanged();
    void loginTypeChanged();
    void registeredStatusChanged();
    void errorMsgChanged();
    void callsChanged();
    void getCode();
    void getSmsCode(QString code);
    void checkCodeSuccess();
    void jumpPage(int pageIndex, bool isemail);
    void sig_showLoading();
    void sig_hideLoading();
    void clearTimer();

private:
    void record(const QString& call)
    {
        m_calls << call;
        emit callsChanged();
    }

    QVariantList m_dataSource;
    int m_loginType = 1;
    int m_status = 0;
    QString m_error;
    QStringList m_calls;
    QVariantList m_toasts;
    QString m_country = QStringLiteral("en_US");
    QVariantMap m_lastCode;
    QVariantMap m_lastPassword;
};

// The shipped catalogues for the pages: "Catalogue.load(code)" translates
// what is created afterwards in that language, "Catalogue.unload()" goes back
// to the keys; "Catalogue.codes" lists the shipped languages.
class Catalogue : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList codes READ codes CONSTANT)

public:
    QStringList codes() const { return testsupport::CatalogueTranslator::shippedCodes(); }
    Q_INVOKABLE bool load(const QString& code)
    {
        unload();
        if (!m_translator.loadShipped(code))
            return false;
        m_installed = QCoreApplication::installTranslator(&m_translator);
        return m_installed;
    }
    Q_INVOKABLE void unload()
    {
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
        m_installed = false;
    }

private:
    testsupport::CatalogueTranslator m_translator;
    bool m_installed = false;
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->rootContext()->setContextProperty(QStringLiteral("SubBridge"), &m_bridge);
        engine->rootContext()->setContextProperty(QStringLiteral("Catalogue"), &m_catalogue);
    }

private:
    FakeAccountBridge m_bridge;
    Catalogue m_catalogue;
};

}  // namespace

int main(int argc, char** argv)
{
    Setup setup;
    return runQuickTests(argc, argv, "tst_account_window", QStringLiteral("tests/resources/login"), &setup);
}

#include "tst_account_window.moc"
