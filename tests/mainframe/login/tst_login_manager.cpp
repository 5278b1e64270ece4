// The login manager against the fake server: login envelopes, server time,
// session starts, login replies and the login watch, the account session
// (onlogin2), storage credentials, user information and avatars, and the
// login page's messages.

#include "AesBase64.h"
#include "AppConstants.h"
#include "CCosManager.h"
#include "Common.h"
#include "Encrypt.h"
#include "FakeAccountService.h"
#include "FakeHttpServer.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxCredentialStore.h"
#include "JxHelper.h"
#include "JxHttp.h"
#include "JxLoginEnvelope.h"
#include "JxLoginMgr.h"
#include "JxPath.h"
#include "JxRecentLogin.h"
#include "JxTrack.h"
#include "JxWebCommon.h"
#include "JxWindowHost.h"
#include "SubBridge.h"
#include "BusyWorkers.h"
#include "TestSupport.h"
#include "TrackRecorder.h"
#include "jxSubWinManager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTcpSocket>

Q_DECLARE_METATYPE(testsupport::FakeResponse)

using testsupport::FakeResponse;
using testsupport::RecordedRequest;

namespace {

qint64& clientMs()
{
    static qint64 ms = 1000;
    return ms;
}

// Deciphers an envelope text with the common pair.
QString open(const QString& base64)
{
    bool ok = false;
    const QByteArray plain =
        qaes::decipherFromBase64(base64.toLatin1(), Key_Req.toLatin1(), IvParameter_Req.toLatin1(), &ok);
    return ok ? QString::fromLatin1(plain) : QStringLiteral("<undecipherable>");
}

QString openBody(const RecordedRequest& request)
{
    return open(QJsonDocument::fromJson(request.body).object().value(QStringLiteral("data")).toString());
}

QString seal(const QByteArray& plain)
{
    return QString::fromLatin1(qaes::encipherToBase64(plain, Key_Req.toLatin1(), IvParameter_Req.toLatin1()));
}

QStringList trackCalls()
{
    QStringList list;
    for (const std::string& call : testsupport::TrackRecorder::calls())
        list << QString::fromStdString(call);
    return list;
}

QStringList& logLines()
{
    static QStringList lines;
    return lines;
}

void captureLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    logLines() << message;
}

const QString kMainPage = QStringLiteral("http://pages.test/index.html");
const QString kLoginPage = kMainPage + QStringLiteral("?page=LoginPage");

}  // namespace

class TestLoginManager : public QObject {
    Q_OBJECT

    testsupport::FakeHttpServer server;
    testsupport::FakeAccountService* accounts = nullptr;
    JxMemoryCredentialStore* store = nullptr;
    QList<QStringList> messages;  // page, method, value
    int guides = 0;

    // A manager whose read of the remembered secrets has been answered.
    JxLoginMgr* newManager()
    {
        auto* manager = new JxLoginMgr(this, store);
        if (!testsupport::waitUntil([manager] { return !manager->isReadingSecrets(); }))
            qWarning("the credential store did not answer");
        return manager;
    }

    void rememberAnn()
    {
        JxRecentLogin record;
        record.account = QStringLiteral("ann@example.com");
        record.password = QStringLiteral("pw");
        record.token = QStringLiteral("T");
        record.loginType = 3;
        QVERIFY(JxRecentLogin::write(record, store));
    }

    int postsTo(const QString& path) const { return server.requests("POST", path).size(); }

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen());
        Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
        config->setValue(QStringLiteral("server/host"), server.baseUrl());
        config->setDesignToolModel(false);
        JxLoginEnvelope::clientClock() = [] { return clientMs(); };
        JxWindowHost* host = JxWindowHost::instance();
        host->mainPageUrlHook = [] { return kMainPage; };
        host->sendMsgHook = [this](const QString& page, const QString& method, const QString& value) {
            messages << QStringList{page, method, value};
        };
        host->startFirstGuideHook = [this] { ++guides; };
        server.route("GET", "/app/cos/tempCredentials", FakeResponse::json("{\"ok\":false}"));
        server.route("GET", "/verify/getTime", FakeResponse::json("{\"ok\":true,\"data\":1000}"));
        server.route("POST", "/login", FakeResponse::json("{\"ok\":true,\"data\":{\"token\":\"VISITOR-T\"}}"));
        server.route("GET", "/user/getInfo", FakeResponse::json("{\"ok\":true,\"data\":{}}"));
        config->setValue(QStringLiteral("server/midHost"), server.baseUrl());
        accounts = new testsupport::FakeAccountService(&server, this);
        accounts->addUser(QStringLiteral("ann@example.com"), QStringLiteral("pw"));
        accounts->acceptAccessToken(QStringLiteral("CRED"), QStringLiteral("ann@example.com"));
    }

    void init()
    {
        delete store;
        store = new JxMemoryCredentialStore;
        messages.clear();
        guides = 0;
        server.clearRequests();
        QFile::remove(JxRecentLogin::filePath());
        Jxen::JxConfigManager::instance()->setUserAlreadyLogged(0);
        Jxen::JxConfigManager::instance()->setShowDeviceSection(false);
        Common::Instance()->m_isVisitor.store(false);
        Jxen::JxAccountManager::Instance()->resetAccount();
        testsupport::TrackRecorder::clear();
        clientMs() = 1000;
    }

    void cleanup()
    {
        // Let every request a test started be answered (each client is
        // released after its answer), so none reaches the next test.
        for (JxLoginMgr* manager : findChildren<JxLoginMgr*>()) {
            const bool drained =
                testsupport::waitUntil([manager] { return manager->findChildren<JxHttp*>().isEmpty(); }, 20000);
            delete manager;
            QVERIFY(drained);
        }
        // The account bridge's requests too.
        JxHttp* bridgeClient = jxSubWinManager::instance()->getSubBridge()->client();
        QVERIFY(
            testsupport::waitUntil([bridgeClient] { return bridgeClient->findChildren<QNetworkReply*>().isEmpty(); }));
    }

    // --- envelopes ---

    void envelopes_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<qint64>("difference");
        QTest::addColumn<QString>("plain");
        QTest::newRow("visitor") << JxLoginEnvelope::visitorPayload(QStringLiteral("U-1")) << qint64(500)
                                 << QStringLiteral("{\"type\":7,\"udid\":\"U-1\"}*1500");
        QTest::newRow("phone") << JxLoginEnvelope::accountPayload(QStringLiteral("13800000000"), QStringLiteral("pw"))
                               << qint64(-200)
                               << QStringLiteral("{\"account\":\"13800000000\",\"password\":\"pw\",\"type\":1}*800");
        QTest::newRow("mail") << JxLoginEnvelope::accountPayload(QStringLiteral("a@b.co"), QStringLiteral("p\"w"))
                              << qint64(0)
                              << QStringLiteral("{\"account\":\"a@b.co\",\"password\":\"p\\\"w\",\"type\":2}*1000");
        QTest::newRow("not latin-1") << QStringLiteral("\u5f20x") << qint64(1) << QStringLiteral("?x*1001");
    }

    void envelopes()
    {
        QFETCH(QString, payload);
        QFETCH(qint64, difference);
        QFETCH(QString, plain);
        QCOMPARE(open(JxLoginEnvelope::seal(payload, difference)), plain);
    }

    void designerBodiesAreplain()
    {
        QCOMPARE(QJsonDocument(JxLoginEnvelope::designerVisitorBody()).toJson(QJsonDocument::Compact),
                 QByteArray("{\"loginDevice\":\"Mac OS\"}"));
        QCOMPARE(QJsonDocument(JxLoginEnvelope::designerAccountBody("a", "b")).toJson(QJsonDocument::Compact),
                 QByteArray("{\"loginDevice\":\"Mac OS\",\"loginName\":\"a\",\"password\":\"b\"}"));
    }

    void visitorAndFormLoginsPostTheirEnvelopes()
    {
        JxLoginMgr* manager = newManager();
        Jxen::JxHelper::m_serverTimeDifference.store(70);
        manager->onServerToClientTimeDiff(-30);
        QCOMPARE(Encrypt::timeGap.load(), qint64(-30));
        manager->_onLoginVisitor();
        QVERIFY(testsupport::waitUntil([this] { return postsTo("/login") == 1; }));
        QCOMPARE(openBody(server.requests("POST", "/login").at(0)),
                 JxLoginEnvelope::visitorPayload(Jxen::JxHelper::getDeviceUuid()) + QStringLiteral("*1070"));
        manager->_recvFromJs(nullptr, QStringLiteral("onLoginBtnClick"),
                             QStringLiteral("{\"account\":\"x@y.z\",\"password\":\"pw\"}"));
        QVERIFY(testsupport::waitUntil([this] { return postsTo("/login") == 2; }));
        QCOMPARE(openBody(server.requests("POST", "/login").at(1)),
                 QStringLiteral("{\"account\":\"x@y.z\",\"password\":\"pw\",\"type\":2}*970"));
        Jxen::JxHelper::m_serverTimeDifference.store(0);

        // Designer mode: the plain body to the content-administration server.
        Jxen::JxConfigManager::instance()->setDesignToolModel(true);
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/designHost"), server.baseUrl() + "/cms");
        server.route("POST", "/cms/login", FakeResponse::json("{\"ok\":false}"));
        manager->_onLoginVisitor();
        Jxen::JxConfigManager::instance()->setDesignToolModel(false);
        QVERIFY(testsupport::waitUntil([this] { return postsTo("/cms/login") == 1; }));
        QCOMPARE(server.requests("POST", "/cms/login").at(0).body, QByteArray("{\"loginDevice\":\"Mac OS\"}"));
    }

    void getCodeAnswersThePage()
    {
        JxLoginMgr* manager = newManager();
        manager->onServerToClientTimeDiff(5);
        JxWebCommon page;
        QSignalSpy sent(&page, &JxWebCommon::qtToJs);
        manager->_recvFromJs(&page, QStringLiteral("getCode"), QStringLiteral("{\"account\":\"13800000000\"}"));
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toString(), QStringLiteral("onGetCode"));
        QCOMPARE(open(sent.at(0).at(1).toString()), QStringLiteral("13800000000*1005"));
        // Names are case-sensitive; without a page nothing is sent.
        manager->_recvFromJs(&page, QStringLiteral("GetCode"), QStringLiteral("{\"account\":\"1\"}"));
        manager->getCode(QStringLiteral("1"), nullptr);
        QCOMPARE(sent.count(), 1);
        // A copy puts the text on the clipboard as it came.
        manager->_recvFromJs(&page, QStringLiteral("onCopyClick"), QStringLiteral("code 42 {"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("code 42 {"));
    }

    // --- server time ---

    void serverTime_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("difference");
        QTest::newRow("fraction cut") << QByteArray("{\"ok\":true,\"data\":5123.9}") << qint64(5000) << qint64(123);
        QTest::newRow("behind") << QByteArray("{\"ok\":true,\"data\":4000}") << qint64(5000) << qint64(-1000);
        QTest::newRow("ok false keeps") << QByteArray("{\"ok\":false,\"data\":9000}") << qint64(5000) << qint64(77);
        QTest::newRow("no object keeps") << QByteArray("[1]") << qint64(5000) << qint64(77);
        // A server time beyond 64 bits, or one whose difference from the
        // start would pass them, is refused as a failed reply is.
        QTest::newRow("past 64 bits keeps") << QByteArray("{\"ok\":true,\"data\":1e19}") << qint64(5000) << qint64(77);
        QTest::newRow("64-bit minimum keeps")
            << QByteArray("{\"ok\":true,\"data\":-9223372036854775808}") << qint64(5000) << qint64(77);
    }

    void serverTime()
    {
        QFETCH(QByteArray, reply);
        QFETCH(qint64, start);
        QFETCH(qint64, difference);
        JxLoginMgr* manager = newManager();
        manager->onServerToClientTimeDiff(77);
        server.enqueue("GET", "/verify/getTime", FakeResponse::json(reply));
        clientMs() = start;
        Jxen::JxConfigManager::instance()->setUserAlreadyLogged(1);
        manager->showView();
        QCOMPARE(manager->loginStartTime(), start);
        QVERIFY(testsupport::waitUntil([this] { return server.requests("GET", "/verify/getTime").size() == 1; }));
        // Every client is released after its reply.
        QVERIFY(testsupport::waitUntil([manager] { return manager->findChildren<JxHttp*>().isEmpty(); }));
        QCOMPARE(manager->timeDifference(), difference);
        QCOMPARE(Encrypt::timeGap.load(), difference);
    }

    // --- session start ---

    void sessionStart_data()
    {
        QTest::addColumn<int>("alreadyLogged");
        QTest::addColumn<int>("remembered");  // 0 none, 1 password, 2 external credential
        QTest::addColumn<bool>("visitorLogin");
        QTest::addColumn<bool>("firstStart");
        QTest::addColumn<int>("guidesStarted");
        QTest::addColumn<QStringList>("bridgeLogin");  // the fields of the account-service login
        QTest::newRow("first start") << 0 << 0 << true << true << 0 << QStringList();
        QTest::newRow("later start") << 1 << 0 << true << false << 1 << QStringList();
        QTest::newRow("remembered password")
            << 1 << 1 << false << false << 1
            << QStringList{"account=ann@example.com", "authType=1", "device=web", "password=pw"};
        QTest::newRow("remembered credential")
            << 1 << 2 << false << false << 1 << QStringList{"accessToken=CRED", "authType=3", "device=web"};
        QTest::newRow("remembered, never logged")
            << 0 << 1 << false << false << 0
            << QStringList{"account=ann@example.com", "authType=1", "device=web", "password=pw"};
    }

    // The credential store answers late (a slow or locked keyring): the
    // session start does not wait for it, and the remembered sign-in goes
    // on once the secrets are there.
    void sessionStartGoesOnWhenTheStoreAnswers()
    {
        rememberAnn();
        Jxen::JxConfigManager::instance()->setUserAlreadyLogged(1);
        store->setHeld(true);
        auto* manager = new JxLoginMgr(this, store);
        SubBridge* bridge = jxSubWinManager::instance()->getSubBridge();
        connect(bridge, &SubBridge::sig_login, manager, &JxLoginMgr::onlogin2);
        QVERIFY(manager->isReadingSecrets());
        const qint64 held = testsupport::guiHeldMs([manager] { manager->showView(); });
        QVERIFY2(held < testsupport::kGuiHoldLimitMs, qPrintable(QString::number(held)));
        QVERIFY(manager->loginOrSkipDone());
        QVERIFY(testsupport::letTimersFire(0));
        QVERIFY(accounts->requests("/logister/api/login").isEmpty());
        QCOMPARE(postsTo("/login"), 0);
        QCOMPARE(store->heldAnswers(), 1);

        store->answerHeld();
        QVERIFY(testsupport::waitUntil([this] { return !accounts->requests("/logister/api/login").isEmpty(); }));
        QVERIFY(!manager->isReadingSecrets());
        const QMap<QString, QString> sent =
            testsupport::FakeAccountService::fields(accounts->requests("/logister/api/login").first());
        QCOMPARE(sent.value("account"), QStringLiteral("ann@example.com"));
        QCOMPARE(sent.value("password"), QStringLiteral("pw"));
        QCOMPARE(postsTo("/login"), 0);
        bridge->setLoginType(1);
    }

    // The store cannot give the remembered secrets (no answer in time, a
    // refused keyring): the session starts as a visitor and the user is
    // told to sign in again.
    void unreadableSecretsEndInANotice()
    {
        rememberAnn();
        Jxen::JxConfigManager::instance()->setUserAlreadyLogged(1);
        store->setAvailable(false);
        auto* manager = new JxLoginMgr(this, store);
        QSignalSpy notices(manager, &JxLoginMgr::sig_notice);
        manager->showView();
        QVERIFY(testsupport::waitForSignal(notices));
        QCOMPARE(notices.first().at(1).toString(), QStringLiteral("cut_RememberedSignInUnreadable"));
        QVERIFY(testsupport::waitUntil([this] { return postsTo("/login") == 1; }));
        QVERIFY(accounts->requests("/logister/api/login").isEmpty());
        // Said once.
        manager->clearFirstLoginOrSkipOccurs();
        manager->showView();
        QVERIFY(testsupport::letTimersFire(0));
        QCOMPARE(notices.count(), 1);
    }

    void sessionStart()
    {
        QFETCH(int, alreadyLogged);
        QFETCH(int, remembered);
        QFETCH(bool, visitorLogin);
        QFETCH(bool, firstStart);
        QFETCH(int, guidesStarted);
        QFETCH(QStringList, bridgeLogin);
        if (remembered) {
            JxRecentLogin record;
            record.account = QStringLiteral("ann@example.com");
            record.password = QStringLiteral("pw");
            record.token = QStringLiteral("T");
            record.credential = remembered == 2 ? QStringLiteral("CRED") : QString();
            record.loginType = 3;
            QVERIFY(JxRecentLogin::write(record, store));
        }
        Jxen::JxConfigManager::instance()->setUserAlreadyLogged(alreadyLogged);
        JxLoginMgr* manager = newManager();
        SubBridge* bridge = jxSubWinManager::instance()->getSubBridge();
        // What the sub-window manager connects in the program.
        connect(bridge, &SubBridge::sig_login, manager, &JxLoginMgr::onlogin2);
        manager->showView();
        QCOMPARE(Common::Instance()->m_isVisitor.load(), visitorLogin);
        QCOMPARE(manager->m_firstStart, firstStart);
        QCOMPARE(Jxen::JxConfigManager::instance()->getUserAlreadyLogged(), visitorLogin ? 1 : alreadyLogged);
        QCOMPARE(guides, guidesStarted);
        bridge->setLoginType(1);
        if (!bridgeLogin.isEmpty()) {
            QVERIFY(testsupport::waitUntil([this] { return !accounts->requests("/logister/api/login").isEmpty(); }));
            QStringList fields;
            const QMap<QString, QString> sent =
                testsupport::FakeAccountService::fields(accounts->requests("/logister/api/login").first());
            for (auto it = sent.cbegin(); it != sent.cend(); ++it)
                fields << it.key() + "=" + it.value();
            QCOMPARE(fields, bridgeLogin);
            // The bridge's token login completes the session and is remembered.
            QVERIFY(testsupport::waitUntil([manager] { return manager->getLoginAccount() == "ann@example.com"; }));
            QCOMPARE(manager->recentLogin().token, accounts->tokenOf("ann@example.com"));
            JxRecentLogin stored;
            QVERIFY(JxRecentLogin::read(&stored));
            stored.completeSecrets(store->entry(JxRecentLogin::kCredentialEntry));
            QCOMPARE(stored.token, accounts->tokenOf("ann@example.com"));
            QCOMPARE(stored.credential, remembered == 2 ? QStringLiteral("CRED") : QString());
        } else {
            QVERIFY(accounts->requests("/logister/api/login").isEmpty());
        }
        if (visitorLogin)
            QVERIFY(testsupport::waitUntil([this] { return postsTo("/login") == 1; }));

        // A second start in the same session logs in no more, but asks the
        // server time again.
        Common::Instance()->m_isVisitor.store(false);
        manager->showView();
        QVERIFY(!Common::Instance()->m_isVisitor.load());
        QCOMPARE(guides, guidesStarted);
        QVERIFY(testsupport::waitUntil([this] { return server.requests("GET", "/verify/getTime").size() == 2; }));
        // After a reload of the main page the session starts again.
        manager->clearFirstLoginOrSkipOccurs();
        manager->showView();
        QCOMPARE(Common::Instance()->m_isVisitor.load(), visitorLogin);
    }

    // --- login replies ---

    void loginReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("pageFlag");
        QTest::addColumn<bool>("visitor");
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QString>("accountId");
        QTest::addColumn<QString>("errorPage");  // empty: no message
        QTest::addColumn<bool>("userInfoAsked");
        const QByteArray okToken = "{\"ok\":true,\"data\":{\"token\":\"T1\"}}";
        const QByteArray failed = "{\"ok\":false,\"code\":5,\"msg\":\"bad\"}";
        QTest::newRow("visitor token") << okToken << false << true << QStringList{"T1"} << "Visitor"
                                       << "" << true;
        QTest::newRow("no token") << QByteArray("{\"ok\":true,\"data\":{}}") << false << true << QStringList() << ""
                                  << "" << true;
        QTest::newRow("form login token") << okToken << false << false << QStringList{"T1"} << ""
                                          << "" << true;
        QTest::newRow("failed, main page") << failed << true << false << QStringList() << ""
                                           << "MainPage" << true;
        QTest::newRow("failed, login page") << failed << false << true << QStringList() << "" << kLoginPage << true;
        QTest::newRow("not an object") << QByteArray("nonsense") << false << true << QStringList() << ""
                                       << "" << false;
    }

    void loginReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, pageFlag);
        QFETCH(bool, visitor);
        QFETCH(QStringList, tokens);
        QFETCH(QString, accountId);
        QFETCH(QString, errorPage);
        QFETCH(bool, userInfoAsked);
        JxLoginMgr* manager = newManager();
        QStringList installed;
        connect(manager, &JxLoginMgr::sig_installLoginToken, this, [&installed](const QString& t) { installed << t; });
        const int clients = manager->findChildren<JxHttp*>().size();
        manager->onLogin(reply, pageFlag, visitor);
        QCOMPARE(installed, tokens);
        QCOMPARE(Jxen::JxAccountManager::Instance()->getAccountId(), accountId);
        if (!tokens.isEmpty()) {
            QCOMPARE(Jxen::JxAccountManager::Instance()->getAccountToken(), tokens.first());
            QCOMPARE(JxHttp::getVisitor(), visitor);
            QCOMPARE(Jxen::JxAccountManager::Instance()->getLoginState(), !visitor);
            QCOMPARE(jxSubWinManager::instance()->getSubBridge()->visitor(), visitor);
        }
        if (errorPage.isEmpty())
            QVERIFY(messages.isEmpty());
        else
            QCOMPARE(messages, (QList<QStringList>{{errorPage, "LoginError", QString::fromUtf8(reply)}}));
        QCOMPARE(manager->findChildren<JxHttp*>().size() - clients, userInfoAsked ? 1 : 0);
    }

    void loginTransportErrorAndWatch()
    {
        JxLoginMgr* manager = newManager();
        // A server that cannot be reached: "LoginError" with an empty text.
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"),
                                                    QStringLiteral("http://127.0.0.1:9"));
        manager->_onLoginBtnClick(QStringLiteral("a"), QStringLiteral("b"), true);
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
        QVERIFY(manager->isLoginWatchRunning());
        QVERIFY(testsupport::waitUntil([this] { return !messages.isEmpty(); }, 20000));
        QCOMPARE(messages, (QList<QStringList>{{kLoginPage, "LoginError", ""}}));
        QVERIFY(!manager->isLoginWatchRunning());

        // No answer within the watch: "LoginError" once, the request goes on
        // and its late failure is still reported.
        messages.clear();
        manager->setLoginTimeoutInterval(1);
        FakeResponse late = FakeResponse::json("{\"ok\":false}");
        late.delayMs = 5000;
        server.enqueue("POST", "/login", late);
        manager->_onLoginBtnClick(QStringLiteral("a"), QStringLiteral("b"), false);
        QVERIFY(testsupport::waitUntil([this] { return messages.size() == 1; }));
        QCOMPARE(messages.at(0), (QStringList{kLoginPage, "LoginError", ""}));
        QVERIFY(testsupport::waitUntil([this] { return messages.size() == 2; }, 20000));
        QCOMPARE(messages.at(1), (QStringList{kLoginPage, "LoginError", "{\"ok\":false}"}));
    }

    // --- account session ---

    void accountSessionCompletes()
    {
        server.enqueue("GET", "/user/getInfo",
                       FakeResponse::json("{\"ok\":true,\"data\":{\"account\":\"ann@x.io\",\"bizUniqUserId\":\" 42 \","
                                          "\"name\":\"Ann\"}}"));
        JxLoginMgr* manager = newManager();
        QStringList order;
        connect(manager, &JxLoginMgr::sig_installLoginToken, this,
                [&order](const QString& t) { order << "token:" + t; });
        connect(manager, &JxLoginMgr::seralizeRecentUsedFont, this, [&order] { order << "fonts"; });
        connect(manager, &JxLoginMgr::sig_showAutoConnection, this,
                [&order](bool s) { order << (s ? "auto:true" : "auto:false"); });
        connect(manager, &JxLoginMgr::loginOrSkipLoginOccurs, this, [&order] { order << "loginOrSkip"; });
        connect(manager, &JxLoginMgr::sig_hideLoginView, this, [&order] { order << "hide"; });
        QSignalSpy loggedIn(manager, &JxLoginMgr::sig_accountLoggedIn);
        manager->onlogin2(QStringLiteral("REF"), QStringLiteral("TOK"), QStringLiteral("typed"), QStringLiteral("pw"));
        QVERIFY(Jxen::JxAccountManager::Instance()->getLoginState());
        QCOMPARE(Jxen::JxAccountManager::Instance()->getAccountRefreshToken(), QStringLiteral("REF"));
        QVERIFY(testsupport::waitForSignal(loggedIn));
        QCOMPARE(server.requests("GET", "/user/getInfo").at(0).header("token"), QByteArray("TOK"));
        QCOMPARE(order, (QStringList{"token:TOK", "fonts", "auto:true", "loginOrSkip", "hide"}));
        QCOMPARE(Jxen::JxAccountManager::Instance()->getAccountId(), QStringLiteral("42"));
        QCOMPARE(Jxen::JxAccountManager::Instance()->getAccount(), QStringLiteral("ann@x.io"));
        QCOMPARE(Jxen::JxAccountManager::Instance()->getAccountNickName(), QStringLiteral("Ann"));
        QVERIFY(trackCalls().contains(QStringLiteral("Identify:dorvik_42,1")));
        QCOMPARE(manager->getLoginAccount(), QStringLiteral("ann@x.io"));
        QCOMPARE(manager->recentLogin().token, QStringLiteral("TOK"));
        QCOMPARE(manager->recentLogin().password, QStringLiteral("pw"));
        QVERIFY(!JxHttp::getVisitor());

        // A second session: the auto-connection prompt is not offered again.
        order.clear();
        server.enqueue("GET", "/user/getInfo", FakeResponse::json("{\"ok\":true,\"data\":{}}"));
        manager->onlogin2(QStringLiteral("R2"), QStringLiteral("T2"), QStringLiteral("  bob  "), QString());
        QVERIFY(testsupport::waitForSignal(loggedIn, 2));
        QVERIFY(order.contains(QStringLiteral("auto:false")));
        // No user id in the reply: the trimmed account name.
        QCOMPARE(Jxen::JxAccountManager::Instance()->getAccountId(), QStringLiteral("bob"));
    }

    void accountSessionFallsBackToVisitor_data()
    {
        QTest::addColumn<FakeResponse>("answer");
        QTest::newRow("ok false") << FakeResponse::json("{\"ok\":false}");
        FakeResponse failure = FakeResponse::bytes("gone", "text/plain");
        failure.status = 500;
        QTest::newRow("error status") << failure;
    }

    void accountSessionFallsBackToVisitor()
    {
        QFETCH(FakeResponse, answer);
        server.enqueue("GET", "/user/getInfo", answer);
        JxLoginMgr* manager = newManager();
        QSignalSpy loggedIn(manager, &JxLoginMgr::sig_accountLoggedIn);
        manager->onlogin2(QStringLiteral("R"), QStringLiteral("T"), QStringLiteral("a"), QStringLiteral("p"));
        QVERIFY(testsupport::waitUntil([this] { return postsTo("/login") == 1; }, 20000));
        QVERIFY(Common::Instance()->m_isVisitor.load());
        QCOMPARE(loggedIn.count(), 0);
        QVERIFY(manager->getLoginAccount().isEmpty());
    }

    // --- storage credentials ---

    // The storage keys and the sign-in travel over TLS only: with the
    // server on both schemes they arrive over HTTPS, and while plain HTTP is
    // the only road (no test host named) they are not sent at all.
    void secretsOnlyOverTls()
    {
        if (!server.enableTls())
            QSKIP("TLS is not available to Qt here");
        Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
        config->remove(QStringLiteral("http/plainHttpTestHost"));
        config->setValue(QStringLiteral("server/host"), server.tlsBaseUrl());
        server.clearRequests();
        const QByteArray keys =
            "{\"credentials\":{\"sessionToken\":\"t3\",\"tmpSecretId\":\"i3\",\"tmpSecretKey\":\"k3\"}}";
        server.enqueue("GET", "/app/cos/tempCredentials",
                       FakeResponse::json("{\"ok\":true,\"data\":\"" + seal(keys).toLatin1() + "\"}"));
        JxLoginMgr* manager = newManager();
        CCosManager* cos = CCosManager::instance();
        const bool held = testsupport::waitUntil([cos] { return cos->holdsSecret("i3", "k3", "t3"); });
        manager->_onLoginBtnClick(QStringLiteral("ann@example.com"), QStringLiteral("pw-tls"), false);
        const bool posted = testsupport::waitUntil([this] { return postsTo("/login") == 1; });

        // Plain HTTP only: the same requests are refused before they leave
        // (the loop below finds none of them over plain HTTP).
        config->setValue(QStringLiteral("server/host"), server.baseUrl());
        messages.clear();
        emit cos->getCosTempSecret();
        manager->_onLoginBtnClick(QStringLiteral("ann@example.com"), QStringLiteral("pw-plain"), false);
        const bool refused = testsupport::waitUntil([this] { return !messages.isEmpty(); });
        // Every request the manager made has ended (each client goes with its
        // answer or its refusal): one that left reached the server before.
        const bool ended = testsupport::waitUntil(
            [manager] { return manager->findChildren<JxHttp*>(QString(), Qt::FindDirectChildrenOnly).isEmpty(); });
        config->setValue(QStringLiteral("http/plainHttpTestHost"), QStringLiteral("127.0.0.1"));
        QVERIFY(held);
        QVERIFY(posted);
        QVERIFY(refused);
        QVERIFY(ended);
        QCOMPARE(messages.first(), (QStringList{kLoginPage, "LoginError", ""}));
        for (const testsupport::RecordedRequest& request : server.requests()) {
            if (request.path == QLatin1String("/app/cos/tempCredentials") || request.path == QLatin1String("/login"))
                QVERIFY2(request.tls, qPrintable(request.path));
        }
    }

    void storageCredentials()
    {
        const QByteArray plain =
            "{\"credentials\":{\"sessionToken\":\"SESSION-SECRET\",\"tmpSecretId\":\"ID-SECRET\","
            "\"tmpSecretKey\":\"KEY-SECRET\"}}*1700000000000";
        server.enqueue("GET", "/app/cos/tempCredentials",
                       FakeResponse::json("{\"ok\":true,\"data\":\"" + seal(plain).toLatin1() + "\"}"));
        logLines().clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureLog);
        JxLoginMgr* manager = newManager();
        CCosManager* cos = CCosManager::instance();
        const bool held =
            testsupport::waitUntil([cos] { return cos->holdsSecret("ID-SECRET", "KEY-SECRET", "SESSION-SECRET"); });
        qInstallMessageHandler(previous);
        QVERIFY(held);
        for (const QString& line : logLines())
            QVERIFY2(!line.contains(QStringLiteral("SECRET")), qPrintable(line));

        // Every request of the storage client is answered; the last reply
        // decides. A text without "*" is read whole.
        server.clearRequests();
        server.enqueue(
            "GET", "/app/cos/tempCredentials",
            FakeResponse::json("{\"ok\":true,\"data\":\"" + seal("{\"credentials\":{}}").toLatin1() + "\"}"));
        const QByteArray second =
            "{\"credentials\":{\"sessionToken\":\"s2\",\"tmpSecretId\":\"i2\",\"tmpSecretKey\":\"k2\"}}";
        server.enqueue("GET", "/app/cos/tempCredentials",
                       FakeResponse::json("{\"ok\":true,\"data\":\"" + seal(second).toLatin1() + "\"}"));
        emit cos->getCosTempSecret();
        QVERIFY(testsupport::waitUntil([cos] { return cos->holdsSecret("", "", ""); }));
        emit cos->getCosTempSecret();
        QVERIFY(testsupport::waitUntil([cos] { return cos->holdsSecret("i2", "k2", "s2"); }));
        QCOMPARE(server.requests("GET", "/app/cos/tempCredentials").size(), 2);
        // "ok" false changes nothing.
        manager->onTempCredentials("{\"ok\":false,\"data\":\"x\"}");
        QVERIFY(cos->holdsSecret("i2", "k2", "s2"));
    }

    // --- user information and avatar ---

    void visitorIdentityKeepsTheIdAsReceived()
    {
        server.enqueue("GET", "/user/getInfo",
                       FakeResponse::json("{\"ok\":true,\"data\":{\"bizUniqUserId\":\" 7 \"}}"));
        JxLoginMgr* manager = newManager();
        manager->getuserInfo();
        QVERIFY(testsupport::waitUntil([] { return trackCalls().contains(QStringLiteral("Identify:dorvik_ 7 ,0")); }));
    }

    void avatarNames_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "https://h.test/a/face.png"
                               << "face.png";
        QTest::newRow("trailing slash") << "https://h.test/a/"
                                        << "avatar.png";
        QTest::newRow("encoded space") << "https://h.test/a/my%20face.png"
                                       << "my face.png";
        QTest::newRow("encoded traversal") << "https://h.test/a/..%2F..%2Fevil.png"
                                           << "evil.png";
        QTest::newRow("encoded dots only") << "https://h.test/a/%2E%2E"
                                           << "avatar.png";
        QTest::newRow("backslash") << "https://h.test/a/x%5C..%5Cy.png"
                                   << "y.png";
        QTest::newRow("control") << "https://h.test/a/b%0Ac.png"
                                 << "bc.png";
    }

    void avatarNames()
    {
        QFETCH(QString, url);
        QFETCH(QString, name);
        QCOMPARE(JxLoginMgr::avatarFileName(QUrl(url)), name);
    }

    void avatarDownload()
    {
        server.route("GET", "/files/pic one.png", FakeResponse::bytes("PNGDATA", "image/png"));
        JxLoginMgr* manager = newManager();
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/avatar/";
        manager->downloadAvatarResources(server.baseUrl() + "/files/pic%20one.png");
        QVERIFY(testsupport::waitUntil(
            [] { return !Jxen::JxAccountManager::Instance()->getAccountAvatarFileLocalPath().isEmpty(); }));
        QCOMPARE(Jxen::JxAccountManager::Instance()->getAccountAvatarFileLocalPath(), folder + "pic one.png");
        QFile file(folder + "pic one.png");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("PNGDATA"));
        const QList<RecordedRequest> fetched = server.requests("GET", "/files/pic one.png");
        QCOMPARE(fetched.size(), 1);
        QCOMPARE(fetched.at(0).header("user-agent"), QByteArray("QtAvatarDownloader"));

        // A failed download writes nothing and keeps the path.
        logLines().clear();
        const QtMessageHandler previous = qInstallMessageHandler(captureLog);
        manager->downloadAvatarResources(server.baseUrl() + "/files/missing.png");
        const bool failed =
            testsupport::waitUntil([] { return logLines().join("\n").contains(QStringLiteral("Download failed:")); });
        qInstallMessageHandler(previous);
        QVERIFY(failed);
        QVERIFY(!QFile::exists(folder + "missing.png"));
        QCOMPARE(Jxen::JxAccountManager::Instance()->getAccountAvatarFileLocalPath(), folder + "pic one.png");
    }

    void captchaPageAddress()
    {
        const QString page = Jxen::JxPath::getAppResPath() + "/webres/html/captcha_show.html";
        QVERIFY(page.startsWith(QLatin1Char('/')));
        QCOMPARE(JxLoginMgr::captchaUrl("/webres/html/captcha_show.html"), "file://" + page);
        QCOMPARE(QUrl(JxLoginMgr::captchaUrl("/webres/html/captcha_show.html")).toLocalFile(), page);
        QCOMPARE(JxLoginMgr::captchaUrl("C:/pages/c.html"), QStringLiteral("file:///C:/pages/c.html"));
    }

    void cleanupTestCase()
    {
        JxWindowHost::instance()->clearHooks();
        delete store;
        // The sub-window manager goes before the application object does.
        // Its account bridge's HTTP client keeps an idle connection to the
        // fake server on a network thread of its own; were the manager left
        // alive, that thread would be woken by the server closing the
        // connection as the test object ends and would deliver its socket
        // events through the application object while it is destroyed.
        jxSubWinManager::destroyInstance();
        // No client holds a connection to the fake server any more.
        QVERIFY(testsupport::waitUntil([this] { return server.findChildren<QTcpSocket*>().isEmpty(); }));
    }
};


DORVIK_TEST_MAIN(TestLoginManager)

#include "tst_login_manager.moc"
