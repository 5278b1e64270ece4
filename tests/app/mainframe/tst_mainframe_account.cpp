// Accounts through the real frame, its main window and the QML account
// window against the fake account service: the title bar's "Log in now"
// opens the account window; a user signs in with an account, signs out,
// registers a new account and resets a forgotten password.

#include "TestSupport.h"

#include "AppResources.h"
#include "QmlRegistration.h"
#include "CommonManager.h"
#include "FakeAccountService.h"
#include "FakeHttpServer.h"
#include "FakeWindowPages.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxCredentialStore.h"
#include "JxLoginMgr.h"
#include "JxMainFrame.h"
#include "JxRecentLogin.h"
#include "JxWebCommon.h"
#include "SubBridge.h"
#include "captchawidget.h"
#include "WindowTabButton.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>

using testsupport::FakeAccountService;
using testsupport::FakeHttpServer;

class TestMainFrameAccount : public QObject {
    Q_OBJECT

    FakeHttpServer server;
    FakeAccountService* service = nullptr;
    JxMemoryCredentialStore store;
    QTranslator translator;
    JxMainFrame* frame = nullptr;

    QQuickWindow* accountWindow() const { return jxSubWinManager::instance()->getQQuickWindow(); }
    SubBridge* bridge() const { return jxSubWinManager::instance()->getSubBridge(); }

    QObject* item(const char* name) const
    {
        QObject* found = accountWindow()->findChild<QObject*>(QString::fromLatin1(name));
        if (!found)
            qWarning("no QML object %s", name);
        return found;
    }

    void call(QObject* object, const char* method)
    {
        QVERIFY(object);
        QVERIFY2(QMetaObject::invokeMethod(object, method), method);
    }

    WindowTabButton* loginButton() const { return frame->getMainWindow()->tabButton(BAR_LOGIN_BTN); }

    // The title bar's "Log in now": the account window comes up.
    bool openAccountWindow()
    {
        loginButton()->click();
        return testsupport::waitUntil([this] { return accountWindow()->isVisible(); });
    }

    bool signedInAs(const QString& account)
    {
        return testsupport::waitUntil([this, account] {
            return Jxen::JxAccountManager::Instance()->getLoginState() && frame->m_loginMgr->getLoginAccount() == account
                && !accountWindow()->isVisible();
        });
    }

    // The captcha page reports a solved captcha.
    void solveCaptcha()
    {
        QVERIFY(testsupport::waitUntil([this] { return frame->m_loginMgr->captchaWindow() != nullptr; }));
        frame->m_loginMgr->onCaptchaCodeGet(service->acceptedCaptcha);
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Dorvik-tst_mainframe_account"));
        JxCredentialStore::setInstance(&store);
        Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
        config->reload();
        config->setTest(false);
        config->setBeginnerGuide(false);
        config->setUserAlreadyLogged(1);
        QVERIFY(server.listen());
        config->setValue(QStringLiteral("server/host"), server.baseUrl());
        config->setValue(QStringLiteral("server/midHost"), server.baseUrl());
        service = new FakeAccountService(&server, this);
        service->installAppServer();
        service->addUser(QStringLiteral("ann@example.com"), QStringLiteral("secret-1"), QStringLiteral("Ann"));
        AppResources::ensureLoaded();
        Jxen::qmlregisteralltype();
        JxMainFrame::windowPagesFactory() = [] { return new FakeWindowPages; };
        frame = JxMainFrame::install();
        frame->init(&translator, QStringLiteral("Mervo_en_US"), true);
        jxSubWinManager::instance()->initialize();
        QVERIFY(accountWindow());
        QVERIFY(!accountWindow()->isVisible());
        QCOMPARE(loginButton()->tabText(), tr("cut_LoginNow"));
    }

    void cleanupTestCase()
    {
        // Windows go before the application object does.
        delete frame->m_loginMgr->captchaWindow();
        jxSubWinManager::destroyInstance();
        delete frame->getMainWindow();
        JxCredentialStore::setInstance(nullptr);
    }

    void signInWithAnAccount()
    {
        QVERIFY(openAccountWindow());
        QCOMPARE(accountWindow()->property("currentIndex").toInt(), 0);
        call(item("emailPhoneButton"), "press");
        QCOMPARE(accountWindow()->property("currentIndex").toInt(), 1);
        QObject* login = item("loginPage");
        login->setProperty("account", QStringLiteral("ann@example.com"));
        login->setProperty("password", QStringLiteral("wrong-one"));
        call(item("loginButton"), "press");
        QVERIFY(testsupport::waitUntil([login] { return !login->property("message").toString().isEmpty(); }));
        QCOMPARE(login->property("message").toString(), QStringLiteral("cut_Incorrect_Account_Password"));
        QVERIFY(accountWindow()->isVisible());

        login->setProperty("password", QStringLiteral("secret-1"));
        QSignalSpy signedIn(frame, &JxMainFrame::sigLogin);
        call(item("loginButton"), "press");
        QVERIFY(signedInAs(QStringLiteral("ann@example.com")));
        QCOMPARE(signedIn.count(), 1);
        QCOMPARE(loginButton()->tabText(), QStringLiteral("Ann"));
        // Remembered for the next start, the token in the credential store only.
        JxRecentLogin record;
        QVERIFY(JxRecentLogin::read(&record, &store));
        QCOMPARE(record.account, QStringLiteral("ann@example.com"));
        QCOMPARE(record.token, service->tokenOf(QStringLiteral("ann@example.com")));
        QFile file(JxRecentLogin::filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains(QByteArray("s\0e\0c\0r\0e\0t", 11)));
    }

private:
    // The code step of the registration or reset page: the code is asked
    // for (after the captcha) and entered, then the password is chosen.
    void passCodeStepAndChoose(QObject* page, const QString& password)
    {
        call(page, "send");
        solveCaptcha();
        QObject* countdown = page->property("countdown").value<QObject*>();
        QVERIFY(testsupport::waitUntil([countdown] { return countdown->property("running").toBool(); }));
        page->setProperty("code", service->sentCode);
        call(page, "next");
        QVERIFY(testsupport::waitUntil([page] { return page->property("passwordStep").toBool(); }));
        page->setProperty("account", password);
        page->setProperty("code", password);
        call(page, "confirm");
    }

    // The main page asks for the account window on a page.
    void openOnPage(const QString& page)
    {
        emit Jxen::CommonManager::Instance()->jsToQt(QStringLiteral("showViewByType"),
                                                      QStringLiteral("{\"id\":\"%1\",\"isEmail\":true}").arg(page));
        QVERIFY(testsupport::waitUntil([this] { return accountWindow()->isVisible(); }));
        QCOMPARE(accountWindow()->property("currentIndex").toInt(), page.toInt());
    }

private slots:
    void registerANewAccount()
    {
        openOnPage(QStringLiteral("3"));
        QObject* page = item("registerPage");
        QVERIFY(page->property("emailMode").toBool());
        page->setProperty("account", QStringLiteral("new@example.com"));
        passCodeStepAndChoose(page, QStringLiteral("chosen-9"));
        QVERIFY(signedInAs(QStringLiteral("new@example.com")));
        QCOMPARE(service->passwordOf(QStringLiteral("new@example.com")), QStringLiteral("chosen-9"));
        QCOMPARE(loginButton()->tabText(), QStringLiteral("new"));
    }

    void resetAForgottenPassword()
    {
        openOnPage(QStringLiteral("1"));
        item("loginPage")->setProperty("account", QStringLiteral("ann@example.com"));
        call(item("forgetPasswordLink"), "clicked");
        QCOMPARE(accountWindow()->property("currentIndex").toInt(), 2);
        QObject* page = item("resetPage");
        QVERIFY(page->property("emailMode").toBool());
        QCOMPARE(page->property("account").toString(), QStringLiteral("ann@example.com"));
        passCodeStepAndChoose(page, QStringLiteral("renewed-7"));
        // Accepted: back on the login page, then signed in with the new password.
        QVERIFY(testsupport::waitUntil([this] { return accountWindow()->property("currentIndex").toInt() == 1; }));
        QCOMPARE(service->passwordOf(QStringLiteral("ann@example.com")), QStringLiteral("renewed-7"));
        QObject* login = item("loginPage");
        QCOMPARE(login->property("account").toString(), QStringLiteral("ann@example.com"));
        login->setProperty("password", QStringLiteral("renewed-7"));
        call(item("loginButton"), "press");
        QVERIFY(signedInAs(QStringLiteral("ann@example.com")));
    }

    void closingTheWindowEndsTheSignIn()
    {
        openOnPage(QStringLiteral("3"));
        call(accountWindow(), "closeWindow");
        QVERIFY(testsupport::waitUntil([this] { return !accountWindow()->isVisible(); }));
        QCOMPARE(accountWindow()->property("currentIndex").toInt(), 0);
    }

    void signOut()
    {
        // Out from the user view: the main page runs the logout.
        JxWebCommon* shared = Jxen::CommonManager::Instance();
        QSignalSpy toPages(shared, &JxWebCommon::qtToJs);
        bridge()->loginOut();
        QVERIFY(std::any_of(toPages.cbegin(), toPages.cend(),
                            [](const QList<QVariant>& m) { return m.at(0).toString() == "onLogoutClick"; }));
        QSignalSpy signedOut(frame, &JxMainFrame::sigLogout);
        emit shared->jsToQt(QStringLiteral("exitLoginSuccess"), QString());
        QVERIFY(testsupport::waitForSignal(signedOut));
        QCOMPARE(loginButton()->tabText(), tr("cut_LoginNow"));
    }
};

DORVIK_TEST_WEB_MAIN(TestMainFrameAccount)
#include "tst_mainframe_account.moc"
