// Accounts and the user centre through the real frame, its main window and
// the QML windows against the fake account service: the start-up version
// check offers a newer version; the title bar's "Log in now" opens the
// account window; a user signs in with an account, registers a new account
// and resets a forgotten password; the user view opens the settings dialog,
// the help centre, the About dialog, the firmware line and the calibration
// entry; feedback from the make page and the
// AI chat reaches the server; the user signs out.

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
#include "QuickWholeRepaint.h"
#include "JxLoginMgr.h"
#include "JxDeviceMgr.h"
#include "JxMainFrame.h"
#include "JxMainFrameDeviceHost.h"
#include "JxToastEx.h"
#include "device_manager.h"
#include "jxcalibrationlauncher.h"
#include "JxPageHost.h"
#include "JxRecentLogin.h"
#include "JxSetting.h"
#include "JxQuickWidget.h"
#include "JxUserInfoViewMgr.h"
#include "UpdateDescriptionView.h"
#include "JxWebCommon.h"
#include "SubBridge.h"
#include "captchawidget.h"
#include "WindowTabButton.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickView>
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
    QList<QUrl> opened;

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

    JxUserInfoViewMgr* userCentre() const { return frame->m_userInfoViewMgr; }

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
            return Jxen::JxAccountManager::Instance()->getLoginState()
                   && frame->m_loginMgr->getLoginAccount() == account && !accountWindow()->isVisible();
        });
    }

    // The captcha page reports a solved captcha.
    void solveCaptcha()
    {
        QVERIFY(testsupport::waitUntil([this] { return frame->m_loginMgr->captchaWindow() != nullptr; }));
        frame->m_loginMgr->onCaptchaCodeGet(service->acceptedCaptcha);
    }

public slots:
    void openUrl(const QUrl& url) { opened << url; }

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
        // The server offers a newer version than the running one.
        config->setNotUpdateAppVersion(QString());
        server.route("POST", "/app/appInfo",
                     testsupport::FakeResponse::json("{\"ok\":true,\"data\":{\"version\":\"9.9.9\",\"content\":\"New\","
                                                     "\"resource\":\"https://downloads.example/dorvik-9.9.9.exe\"}}"));
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
        AppResources::ensureLoaded();
        Jxen::qmlregisteralltype();
        JxMainFrame::windowPagesFactory() = [] { return new FakeWindowPages; };
        frame = JxMainFrame::install();
        frame->init(&translator, QStringLiteral("Mervo_en_US"), false);
        // The reply, not the start-up wait, decides here: the wait never ends.
        userCentre()->startWait = [](int, std::function<void()>) {};
        jxSubWinManager::instance()->initialize();
        frame->getMainWindow()->show();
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
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    void startUpOffersTheNewerVersion()
    {
        // The first showing of the main window asks; the start-up waits for the answer.
        QVERIFY(testsupport::waitUntil([this] { return userCentre()->updatePrompt() != nullptr; }));
        UpdateDescriptionView* prompt = userCentre()->updatePrompt();
        QVERIFY(prompt->isVisible());
        QCOMPARE(prompt->parentWidget(), frame->getMainWindow()->findChild<QWidget*>(QStringLiteral("windowFrame")));
        QCOMPARE(server.requests("POST", "/app/appInfo").size(), 1);
        QVERIFY(!frame->m_loginMgr->loginOrSkipDone());
        // "Later": not offered again, and the start-up goes on.
        emit prompt->sig_updateLater(QStringLiteral("9.9.9"));
        QCOMPARE(Jxen::JxConfigManager::instance()->getNotUpdateAppVersion(), QStringLiteral("9.9.9"));
        QVERIFY(frame->m_loginMgr->loginOrSkipDone());
        QVERIFY(testsupport::waitUntil([this] { return userCentre()->updatePrompt() == nullptr; }));
        QVERIFY(!accountWindow()->isVisible());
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
        QVERIFY(JxRecentLogin::read(&record));
        record.completeSecrets(store.entry(JxRecentLogin::kCredentialEntry));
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

    // The account window is the main window's dialog whatever state the main
    // window is in when it opens (the window manager keeps it above that
    // window only), and stays above no other program.
    void theAccountWindowBelongsToTheMainWindow()
    {
        JxMainWindow* main = frame->getMainWindow();
        const struct {
            const char* name;
            void (QWidget::*show)();
        } states[] = {
            {"full screen", &QWidget::showFullScreen},
            {"maximised", &QWidget::showMaximized},
            {"restored", &QWidget::showNormal},
        };
        for (const auto& state : states) {
            (main->*state.show)();
            openOnPage(QStringLiteral("3"));
            QQuickWindow* account = accountWindow();
            QVERIFY2(account->transientParent() == main->windowHandle(), state.name);
            QVERIFY2((account->flags() & Qt::WindowType_Mask) == Qt::Dialog, state.name);
            QVERIFY2(!account->flags().testFlag(Qt::WindowStaysOnTopHint), state.name);
            call(account, "closeWindow");
            QVERIFY(testsupport::waitUntil([this] { return !accountWindow()->isVisible(); }));
        }
    }

    void userViewOpensTheSettingsDialog()
    {
        QVERIFY(Jxen::JxAccountManager::Instance()->getLoginState());
        QVERIFY(!userCentre()->settingDialog());
        bridge()->showSetting();
        JxQuickWidget* dialog = userCentre()->settingDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QWidget* central = frame->getMainWindow()->findChild<QWidget*>(QStringLiteral("windowFrame"));
        QCOMPARE(dialog->parentWidget(), central);
        QCOMPARE(dialog->geometry(), QRect(QPoint(0, 0), central->size()));
        QVERIFY(dialog->rootObject());
        // The dialog's model says who is signed in.
        QCOMPARE(userCentre()->setting()->loggedIn(), true);
        userCentre()->closeSettingDialog();
        QVERIFY(testsupport::waitUntil([this] { return !userCentre()->settingDialog(); }));
    }

    void userViewOpensTheHelpCentre()
    {
        opened.clear();
        bridge()->openHelpCenter();
        QCOMPARE(opened, QList<QUrl>{QUrl(JxUserInfoViewMgr::helpCenterUrl())});
    }

    void userViewOpensTheAboutDialog()
    {
        bridge()->openAbout();
        QQuickView* about = userCentre()->aboutView();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QVERIFY(QuickWholeRepaint::isInstalled(about));
        // The main window's dialog: above it, above no other program.
        QCOMPARE(about->transientParent(), frame->getMainWindow()->windowHandle());
        QCOMPARE(about->flags() & Qt::WindowType_Mask, Qt::WindowFlags(Qt::Dialog));
        QVERIFY(!about->flags().testFlag(Qt::WindowStaysOnTopHint));
        QQuickItem* root = about->rootObject();
        QVERIFY(root);
        // The offered version is known from the start-up check: the button offers it.
        QCOMPARE(root->property("latestVersion").toString(), QStringLiteral("9.9.9"));
        QObject* button = root->findChild<QObject*>(QStringLiteral("updateButton"));
        QVERIFY(button);
        QCOMPARE(button->property("status").toInt(), 3);
        // A check from the dialog (as after a first answer) reaches the server and answers the dialog.
        server.clearRequests();
        button->setProperty("status", 2);
        QVERIFY(QMetaObject::invokeMethod(button, "press"));
        QVERIFY(button->property("loading").toBool());
        QVERIFY(testsupport::waitUntil(
            [button] { return button->property("status").toInt() == 3 && !button->property("loading").toBool(); }));
        QCOMPARE(server.requests("POST", "/app/appInfo").size(), 1);
        // The page's close button closes the window.
        QVERIFY(QMetaObject::invokeMethod(root, "closeWindow"));
        QVERIFY(testsupport::waitUntil([this] { return !userCentre()->aboutView(); }));
    }

    void userViewFirmwareAndCalibrationWithoutAMachine()
    {
        JxDeviceMgr* devices = frame->m_deviceMgr;
        QVERIFY(devices);
        QVERIFY(!Jxen::DeviceManager::instance().isDeviceConnected());
        // The firmware line of the user view: no machine, no request.
        server.clearRequests();
        QSignalSpy notConnected(bridge(), &SubBridge::deviceNotConnected);
        bridge()->queryLatestFirmwareVersion();
        QCOMPARE(notConnected.count(), 1);
        QCOMPARE(server.requestCount(), 0);
        // Its click while not connected opens the connection dialog.
        bridge()->onFirmwareUpdateClick(QStringLiteral(R"({"type":1})"));
        QVERIFY(testsupport::waitUntil([devices] { return devices->isDeviceConnectionVisible(); }));
        devices->hideDeviceConnectionView();
        // A newer firmware without its file: the latest-version toast.
        const QList<Jxen::JxToastEx*> before = frame->getMainWindow()->findChildren<Jxen::JxToastEx*>();
        bridge()->onFirmwareUpdateClick(QStringLiteral(R"({"type":3,"data":{}})"));
        QList<Jxen::JxToastEx*> toasts = frame->getMainWindow()->findChildren<Jxen::JxToastEx*>();
        for (Jxen::JxToastEx* old : before)
            toasts.removeAll(old);
        QCOMPARE(toasts.size(), 1);
        QVERIFY(!frame->m_deviceHost->firmwareUpgradeView());
        // The settings dialog's calibration without a machine: the launcher
        // waits for one and the connection dialog opens.
        bridge()->showSetting();
        QVERIFY(userCentre()->settingDialog());
        QVERIFY(QMetaObject::invokeMethod(userCentre()->setting(), "startMachineCalibration", Q_ARG(int, 0)));
        QVERIFY(frame->calibrationLauncher()->isWaitingForMachine());
        QVERIFY(testsupport::waitUntil([devices] { return devices->isDeviceConnectionVisible(); }));
        devices->hideDeviceConnectionView();
        frame->calibrationLauncher()->setWaitingForMachine(false);
        userCentre()->closeSettingDialog();
        QVERIFY(testsupport::waitUntil([this] { return !userCentre()->settingDialog(); }));
    }

    void feedbackReachesTheServer()
    {
        server.route("POST", "/feedback/report", testsupport::FakeResponse::json(R"({"ok":true})"));
        server.clearRequests();
        // The make page's "not satisfied" after a cut: the dialog over the
        // main window with its own tags.
        frame->getMainWindow()->onMakeView(QStringLiteral(R"({"id":"showUnsatisfactoryWin"})"), nullptr);
        JxQuickWidget* dialog = userCentre()->feedbackDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->parentWidget(), frame->getMainWindow());
        QQuickItem* root = dialog->rootObject();
        QVERIFY(root);
        QCOMPARE(root->property("feedbackFunction").toInt(), 1);
        QCOMPARE(root->property("chips").toList().size(), 8);
        QVERIFY(QMetaObject::invokeMethod(root, "toggleChip", Q_ARG(QVariant, 1)));
        auto* input = root->property("description").value<QObject*>();
        QVERIFY(input);
        auto* area = input->property("textArea").value<QObject*>();
        QVERIFY(area);
        area->setProperty("text", QStringLiteral("The blade missed the corner."));
        root->property("emailField").value<QObject*>()->setProperty("text", QStringLiteral("ann@example.com"));
        QVERIFY(QMetaObject::invokeMethod(root, "submit"));
        QVERIFY(testsupport::waitUntil([this] { return !server.requests("POST", "/feedback/report").isEmpty(); }));
        const QJsonObject body =
            QJsonDocument::fromJson(server.requests("POST", "/feedback/report").first().body).object();
        QCOMPARE(body.value("content").toString(), QStringLiteral("The blade missed the corner."));
        QCOMPARE(body.value("contact").toString(), QStringLiteral("ann@example.com"));
        QCOMPARE(body.value("feedbackFunction").toInt(), 1);
        QCOMPARE(body.value("type").toArray(), QJsonArray{2});
        QVERIFY(testsupport::waitUntil([root] { return !root->property("submitting").toBool(); }));
        QVERIFY(root->property("closeTimer").value<QObject*>()->property("running").toBool());

        // The AI chat's rating asks with its own reasons: they are the tags.
        const QStringList reasons{QStringLiteral(R"({"id":8,"label":"Style"})"),
                                  QStringLiteral(R"({"id":0,"labelKey":"cut_others1"})")};
        JxPageHost::call(JxPageHost::instance()->showFeedBackViewHook, 2, reasons);
        QCOMPARE(userCentre()->feedbackDialog(), dialog);
        // Opened anew, the dialog no longer closes for the earlier success.
        QVERIFY(!root->property("closeTimer").value<QObject*>()->property("running").toBool());
        QCOMPARE(root->property("feedbackFunction").toInt(), 2);
        const QVariantList chips = root->property("chips").toList();
        QCOMPARE(chips.size(), 2);
        QCOMPARE(chips.at(0).toMap().value("id").toInt(), 8);
        QCOMPARE(chips.at(0).toMap().value("text").toString(), QStringLiteral("Style"));
        QCOMPARE(chips.at(1).toMap().value("id").toInt(), 0);
        QVERIFY(QMetaObject::invokeMethod(root, "closeClicked"));
        QVERIFY(testsupport::waitUntil([this] { return !userCentre()->feedbackDialog(); }));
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
        QVERIFY(!Jxen::JxAccountManager::Instance()->getLoginState());
    }
};

DORVIK_TEST_WEB_MAIN(TestMainFrameAccount)
#include "tst_mainframe_account.moc"
