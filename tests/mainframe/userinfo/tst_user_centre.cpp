// The user centre's pop-up, profile and logout: where the pop-up goes and
// when it hides, the profile refresh (one request at a time), applying a
// profile (nickname, avatar, title bar), the avatar upload, the machine's
// display report and the order of the logout.

#include "UserCentreFixture.h"

#include "JxCredentialStore.h"
#include "JxHelper.h"
#include "JxLoginMgr.h"
#include "JxRecentLogin.h"
#include "WindowTabButton.h"
#include "device_manager.h"

#include <QQuickView>
#include <QStandardPaths>

using testsupport::FakeResponse;

Q_DECLARE_METATYPE(testsupport::FakeResponse)

class TestUserCentre : public QObject {
    Q_OBJECT

    usercentretest::Fixture fixture;
    JxMemoryCredentialStore store;
    JxUserInfoViewMgr* centre = nullptr;
    JxLoginMgr* login = nullptr;
    QPoint cursor;

    QString avatarFolder() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/avatar");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(fixture.start());
        testsupport::FakeHttpServer& server = fixture.server;
        server.route("GET", "/app/cos/tempCredentials", FakeResponse::json("{\"ok\":false}"));
        server.route("GET", "/verify/getTime", FakeResponse::json("{\"ok\":true,\"data\":1}"));
        server.route("POST", "/login", FakeResponse::json("{\"ok\":true,\"data\":{\"token\":\"VISITOR\"}}"));
        server.route("GET", "/user/getInfo", FakeResponse::json("{\"ok\":true,\"data\":{\"name\":\"Ada\"}}"));
        server.route("GET", "/avatars/ada.png", FakeResponse::bytes("PNG!", "image/png"));
        server.route("GET", "/avatars/other.png", FakeResponse::bytes("PNG2", "image/png"));
        login = new JxLoginMgr(this, &store);
    }

    void init()
    {
        fixture.server.clearRequests();
        fixture.host.calls.clear();
        delete centre;
        centre = new JxUserInfoViewMgr(this);
        centre->setLoginMgr(login);
        centre->cursorPosition = [this] { return cursor; };
        usercentretest::signIn(QString());
        Jxen::JxAccountManager::Instance()->resetAccount();
    }

    void cleanupTestCase()
    {
        delete centre;
        centre = nullptr;
        delete login;
        fixture.stop();
    }

    // --- the pop-up ---

    void popUpSitsUnderTheLoginButton()
    {
        QQuickView* view = jxSubWinManager::instance()->getUserView();
        QVERIFY(view);
        centre->showView();
        QVERIFY(view->isVisible());
        JxMainWindow* window = fixture.window.get();
        QCOMPARE(view->position(), window->mapToGlobal(QPoint(window->width() - view->width() - 20, 45)));
        // 1200 wide and a 280 view: 900.
        QCOMPARE(window->width() - 280 - 20, 900);
    }

    void hideRule_data()
    {
        QTest::addColumn<QPoint>("offset");  // from the view's bottom-right corner (its edges)
        QTest::addColumn<bool>("inside");
        QTest::newRow("over the view") << QPoint(-10, -10) << true;
        QTest::newRow("4 px right") << QPoint(4, -10) << true;
        QTest::newRow("5 px right") << QPoint(5, -10) << true;
        QTest::newRow("6 px right") << QPoint(6, -10) << false;
        QTest::newRow("5 px below") << QPoint(-10, 5) << true;
        QTest::newRow("6 px below") << QPoint(-10, 6) << false;
    }

    void hideRule()
    {
        QFETCH(QPoint, offset);
        QFETCH(bool, inside);
        QQuickView* view = jxSubWinManager::instance()->getUserView();
        centre->showView();
        const QPoint origin = view->mapToGlobal(QPoint(0, 0));
        const QPoint edge = origin + QPoint(view->width(), view->height());
        cursor = edge + offset;
        centre->hideTimer()->start(1000);  // a leave just before
        centre->onLoginBtnMouseLeave();
        QCOMPARE(centre->hideTimer()->isActive(), !inside);
        if (!inside) {
            QCOMPARE(centre->hideTimer()->interval(), 1000);
            QVERIFY(centre->hideTimer()->isSingleShot());
        }
        // Left of the view: the same rule on the other side.
        cursor = origin - QPoint(inside ? 5 : 6, 0) + QPoint(0, 10);
        centre->onLoginBtnMouseLeave();
        QCOMPARE(centre->hideTimer()->isActive(), !inside);
        centre->hideTimer()->stop();
    }

    void hideTimerHidesThePopUpOnce()
    {
        QQuickView* view = jxSubWinManager::instance()->getUserView();
        centre->showView();
        QVERIFY(view->isVisible());
        cursor = QPoint(-5000, -5000);
        // Many leaves restart one timer; its end hides the view once.
        for (int i = 0; i < 3; ++i)
            centre->onLoginBtnMouseLeave();
        QSignalSpy fired(centre->hideTimer(), &QTimer::timeout);
        centre->hideTimer()->start(0);
        QVERIFY(testsupport::waitForSignal(fired));
        QTRY_VERIFY(!view->isVisible());
        // It fired once, and is not running to fire again.
        QCOMPARE(fired.count(), 1);
        QVERIFY(!centre->hideTimer()->isActive());
    }

    // --- profile ---

    void refreshSendsOneRequestAtATime()
    {
        // Signed out or a visitor: nothing goes out.
        centre->getUserInfo();
        usercentretest::signIn(QStringLiteral("ada@example.com"));
        JxHttp::setVisitor(true);
        centre->getUserInfo();
        QVERIFY(!centre->isRefreshing() && !centre->isRefreshPending());

        JxHttp::setVisitor(false);
        for (int i = 0; i < 4; ++i)
            centre->getUserInfo();
        QVERIFY(centre->isRefreshing() && centre->isRefreshPending());
        QVERIFY(testsupport::waitUntil(
            [this] { return !centre->isRefreshing() && fixture.profileRequests().size() == 2; }));
        QVERIFY(!centre->isRefreshPending());
        const testsupport::RecordedRequest request = fixture.profileRequests().first();
        QCOMPARE(request.header("token"), QByteArray("tok-ada@example.com"));
        QCOMPARE(centre->lastUserInfo(), QByteArray("{\"ok\":true,\"data\":{\"name\":\"Ada\"}}"));
        QCOMPARE(Jxen::JxAccountManager::Instance()->getAccountNickName(), QStringLiteral("Ada"));
    }

    void avatarOfAProfile_data()
    {
        QTest::addColumn<QString>("url");        // path on the fake server, or empty
        QTest::addColumn<QString>("localFile");  // the stored local avatar's name, or empty
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("first avatar") << "/avatars/ada.png"
                                      << "" << true << false;
        QTest::newRow("same file") << "/avatars/ada.png"
                                   << "ada.png" << false << false;
        QTest::newRow("another file") << "/avatars/other.png"
                                      << "ada.png" << true << true;
        QTest::newRow("avatar removed") << ""
                                        << "ada.png" << false << true;
        QTest::newRow("none at all") << ""
                                     << "" << false << false;
    }

    void avatarOfAProfile()
    {
        QFETCH(QString, url);
        QFETCH(QString, localFile);
        QFETCH(bool, download);
        QFETCH(bool, cleared);
        Jxen::JxAccountManager* account = Jxen::JxAccountManager::Instance();
        usercentretest::signIn(QStringLiteral("ada@example.com"));
        account->setAccountNickName(QStringLiteral("Kept"));
        const QString local = localFile.isEmpty() ? QString() : avatarFolder() + QLatin1Char('/') + localFile;
        account->setAccountAvatarFileLocalPath(local);
        const QString address = url.isEmpty() ? QString() : fixture.server.baseUrl() + url;
        const QJsonObject data{{"name", ""}, {"avatarFileUrl", address}};
        centre->setLoginInfo(QJsonDocument(QJsonObject{{"ok", true}, {"data", data}}).toJson(QJsonDocument::Compact));
        // An empty name keeps the stored nickname.
        QCOMPARE(account->getAccountNickName(), QStringLiteral("Kept"));
        if (download) {
            QVERIFY(testsupport::waitUntil([&] { return !fixture.server.requests("GET", url).isEmpty(); }));
            QVERIFY(testsupport::waitUntil(
                [&] { return account->getAccountAvatarFileLocalPath().endsWith(QFileInfo(url).fileName()); }));
        } else {
            QCOMPARE(account->getAccountAvatarFileLocalPath(), cleared ? QString() : local);
            // The avatar's download belongs to the application: once none of
            // its requests is on its way, one for this avatar would have
            // reached the server.
            QVERIFY(testsupport::waitForClientsAnswered({QCoreApplication::instance()}));
            QVERIFY(url.isEmpty() || fixture.server.requests("GET", url).isEmpty());
        }
        if (cleared && download)
            QVERIFY(fixture.server.requests("GET", url).size() == 1);
        // The settings model and the title bar follow.
        QVERIFY(centre->setting()->loggedIn());
        QCOMPARE(fixture.window->tabButton(BAR_LOGIN_BTN)->tabText(), QStringLiteral("Kept"));
    }

    void emptyReplySignsTheSettingsOut()
    {
        usercentretest::signIn(QStringLiteral("ada@example.com"));
        centre->setLoginInfo(QByteArray("{\"ok\":true,\"data\":{\"name\":\"Ada\"}}"));
        QVERIFY(centre->setting()->loggedIn());
        usercentretest::signIn(QString());
        centre->setLoginInfo(QByteArray());
        QVERIFY(!centre->setting()->loggedIn());
        QCOMPARE(centre->lastUserInfo(), QByteArray());
        QCOMPARE(fixture.window->tabButton(BAR_LOGIN_BTN)->tabText(), QStringLiteral("cut_LoginNow"));
    }

    // --- avatar upload ---

    void avatarUploadStoresTheKeyAndDropsTheStagedPicture_data()
    {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<QString>("key");
        QTest::newRow("accepted") << FakeResponse::json("{\"ok\":true,\"data\":{\"fileKey\":\"k\"}}") << "k";
        QTest::newRow("refused") << FakeResponse::json("{\"ok\":false,\"code\":7}") << "";
        QTest::newRow("not JSON") << FakeResponse::json("<html>") << "";
        QTest::newRow("no answer") << FakeResponse::dropped() << "";
    }

    void avatarUploadStoresTheKeyAndDropsTheStagedPicture()
    {
        QFETCH(FakeResponse, answer);
        QFETCH(QString, key);
        usercentretest::signIn(QStringLiteral("ada@example.com"));
        Jxen::JxAccountManager::Instance()->setAccountAvatarFileKey(QString());
        fixture.server.enqueue("POST", "/user/avatar/upload", answer);
        usercentretest::writeFile(centre->stagedAvatarPath(), "picture");
        centre->uploadAvatar(centre->stagedAvatarPath());
        QVERIFY(testsupport::waitUntil([&] { return !QFile::exists(centre->stagedAvatarPath()); }));
        const testsupport::RecordedRequest sent = fixture.server.requests("POST", "/user/avatar/upload").last();
        QCOMPARE(sent.query.queryItemValue("userUploadType"), QStringLiteral("4"));
        QCOMPARE(sent.header("REQUEST_CODE"), QByteArray("HTTP_REQUEST_PROFILE_UPLOAD_AVATAR"));
        QCOMPARE(Jxen::JxAccountManager::Instance()->getAccountAvatarFileKey(), key);
    }

    void avatarReplyOfAnotherRequestIsIgnored()
    {
        Jxen::JxAccountManager::Instance()->setAccountAvatarFileKey(QStringLiteral("before"));
        usercentretest::writeFile(centre->stagedAvatarPath(), "picture");
        QMetaObject::invokeMethod(centre, "onReceivedHttpResults", Q_ARG(QString, QStringLiteral("OTHER")),
                                  Q_ARG(QByteArray, QByteArray("{\"ok\":true,\"data\":{\"fileKey\":\"k\"}}")));
        QCOMPARE(Jxen::JxAccountManager::Instance()->getAccountAvatarFileKey(), QStringLiteral("before"));
        QVERIFY(!QFile::exists(centre->stagedAvatarPath()));
    }

    // --- display report ---

    void displayLanguageCode_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("code");
        QTest::newRow("255") << 255 << -1 << 255 << 255;
        QTest::newRow("2550") << 2550 << 255 << -1 << 255;
        QTest::newRow("25503") << 25503 << 255 << 3 << 3;
        QTest::newRow("102") << 102 << 1 << 2 << -1;
        QTest::newRow("10") << 10 << 1 << -1 << 1;
        QTest::newRow("0") << 0 << -1 << 0 << 0;
        QTest::newRow("703") << 703 << 7 << 3 << -1;
    }

    void displayLanguageCode()
    {
        QFETCH(int, value);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, code);
        const QPair<int, int> parsed = JxUserInfoViewMgr::parseLugValue(value);
        QCOMPARE(parsed.first, first);
        QCOMPARE(parsed.second, second);
        QCOMPARE(JxUserInfoViewMgr::machineLanguageCode(parsed), code);
    }

    void displayReportReachesTheSettingsModel_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("code");
        QTest::newRow("(-1, 1)") << -1 << 1 << 1;
        QTest::newRow("(255, 3)") << 255 << 3 << 3;
        QTest::newRow("(7, 3)") << 7 << 3 << -1;
        QTest::newRow("(10, -1)") << 10 << -1 << 10;
    }

    void displayReportReachesTheSettingsModel()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, code);
        QCOMPARE(JxUserInfoViewMgr::machineLanguageCode(qMakePair(first, second)), code);
        // A report through the device manager: stored, the missing key added.
        QSignalSpy done(centre, &JxUserInfoViewMgr::sig_getLcdInfoSuccess);
        QSignalSpy language(centre->setting(), &JxSetting::machineLanguageIndexChanged);
        emit Jxen::DeviceManager::instance().sig_transportLcd(
            QMap<QString, int>{{"ShowLanguage", 2}, {"Brightness", 4}});
        QCOMPARE(done.count(), 1);
        QCOMPARE(language.count(), 1);
        QCOMPARE(centre->lcdInfo().value("Brightness"), 4);
        QVERIFY(centre->lcdInfo().contains("Lug2"));
        QCOMPARE(centre->lcdInfo().value("Lug2"), 0);
        // Without "ShowLanguage" the report reads Lug0.
        emit Jxen::DeviceManager::instance().sig_transportLcd(QMap<QString, int>{{"Lug0", 10}});
        QCOMPARE(done.count(), 2);
        QCOMPARE(centre->lcdInfo().value("Lug0"), 10);
    }

    // --- logout ---

    void logoutRunsInOrder()
    {
        const QString account = QStringLiteral("ada/../x@example.com");
        usercentretest::signIn(account);
        Jxen::JxHelper::setUserId(42);
        login->setLoginAccount(account);
        const QString safe = FileUtil::safeFileNamePart(account);
        const QString custom =
            QDir(FileUtil::getAppdataDir()).filePath(QStringLiteral("customMater_%1.json").arg(safe));
        const QString recent =
            QDir(FileUtil::getAppdataDir()).filePath(QStringLiteral("recentlyMater_%1.json").arg(safe));
        usercentretest::writeFile(custom, "[]");
        usercentretest::writeFile(recent, "[]");
        JxRecentLogin record;
        record.account = account;
        record.token = QStringLiteral("T");
        QVERIFY(JxRecentLogin::write(record, &store));
        centre->setting()->setHaveCustomConsumables(true);
        Common::Instance()->m_isVisitor.store(false);

        QStringList order;
        connect(centre, &JxUserInfoViewMgr::sig_exitLoginSuccess, this, [&] {
            Jxen::JxAccountManager* manager = Jxen::JxAccountManager::Instance();
            order << QStringLiteral("hub");
            QVERIFY(!QFile::exists(custom) && !QFile::exists(recent));
            QVERIFY(!manager->getLoginState());
            QCOMPARE(usercentretest::readFile(JxRecentLogin::filePath()), QByteArray("\x00\x00\x00\x01\x00", 5));
            QCOMPARE(manager->getAccountToken(), QString());
            QCOMPARE(Jxen::JxHelper::getUserId(), qint64(-1));
            QVERIFY(!Common::Instance()->m_isVisitor.load());  // the visitor login comes after
        });
        connect(centre, &JxUserInfoViewMgr::sig_logout, this, [&] {
            order << QStringLiteral("logout");
            QVERIFY(Common::Instance()->m_isVisitor.load());
            QCOMPARE(Jxen::JxAccountManager::Instance()->getAccount(), QString());
            QCOMPARE(login->getLoginAccount(), QString());
            QVERIFY(!centre->setting()->haveCustomConsumables());
        });
        centre->exitLoginSuccess();
        QCOMPARE(order, (QStringList{"hub", "logout"}));
        // The visitor login went out between the two.
        QVERIFY(testsupport::waitUntil([this] { return fixture.server.requests("POST", "/login").size() == 1; }));
        // The account's files are names inside the data folder, whatever the account.
        QVERIFY(!safe.contains(QLatin1Char('/')));
        QCOMPARE(QFileInfo(custom).absolutePath(), QFileInfo(FileUtil::getAppdataDir() + "/x").absolutePath());
    }
};

DORVIK_TEST_MAIN(TestUserCentre)
#include "tst_user_centre.moc"
