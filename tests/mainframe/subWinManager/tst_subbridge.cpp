// The account window's bridge: its properties, the account-service requests
// against the fake account service (fields, headers, the service clock before
// them), the reply dispatcher as one table per request id, the one toast per
// batch of network errors, and the reading of the external sign-in answers.

#include "TestSupport.h"

#include "AccountSettings.h"
#include "Common.h"
#include "Encrypt.h"
#include "FakeAccountService.h"
#include "FakeHttpServer.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxExternalSignIn.h"
#include "JxHttp.h"
#include "SubBridge.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrlQuery>

Q_DECLARE_METATYPE(Jxen::JxToastEx::ToastType)

using testsupport::FakeAccountService;
using testsupport::FakeHttpServer;
using testsupport::RecordedRequest;

namespace {

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString sealed(const QByteArray& text)
{
    return Encrypt::aesEncrypt(QString::fromUtf8(text));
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

// A JSON web token whose payload holds the claims (signature left empty).
QString idToken(const QJsonObject& claims)
{
    const auto part = [](const QByteArray& bytes) {
        return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    return part("{\"alg\":\"none\"}") + "." + part(json(claims)) + ".";
}

}  // namespace

class TestSubBridge : public QObject {
    Q_OBJECT

    FakeHttpServer server;
    FakeAccountService* service = nullptr;
    SubBridge* bridge = nullptr;

    // Waits until every request of the bridge is answered.
    bool drained(int posts)
    {
        return testsupport::waitUntil([&] {
            int count = 0;
            for (const RecordedRequest& request : server.requests())
                count += request.method == "POST";
            return count >= posts;
        });
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<Jxen::JxToastEx::ToastType>();
        QVERIFY(server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/midHost"), server.baseUrl());
        service = new FakeAccountService(&server, this);
        service->addUser(QStringLiteral("ann@example.com"), QStringLiteral("secret-1"));
    }

    void init()
    {
        delete bridge;
        bridge = new SubBridge(this);
        server.clearRequests();
        logLines().clear();
    }

    void cleanupTestCase()
    {
        delete bridge;
        bridge = nullptr;
    }

    // --- properties ---

    void propertiesNotify()
    {
        QSignalSpy type(bridge, &SubBridge::loginTypeChanged);
        bridge->setLoginType(1);
        QCOMPARE(type.count(), 0);  // only on change
        bridge->setLoginType(2);
        bridge->setLoginType(2);
        QCOMPARE(type.count(), 1);

        // The others notify every time, also with the value they hold.
        QSignalSpy status(bridge, &SubBridge::registeredStatusChanged);
        QSignalSpy error(bridge, &SubBridge::errorMsgChanged);
        QSignalSpy locale(bridge, &SubBridge::currentLocaleChanged);
        QSignalSpy visitor(bridge, &SubBridge::visitorChanged);
        QSignalSpy logout(bridge, &SubBridge::logoutDisabledChange);
        for (int i = 0; i < 2; ++i) {
            bridge->setRegisteredStatus(5);
            bridge->setErrorMsg(QStringLiteral("m"));
            bridge->setCurrentLocale(QStringLiteral("en_US"));
            bridge->setVisitor(true);
            bridge->setLogoutDisabled(false);
        }
        for (QSignalSpy* spy : {&status, &error, &locale, &visitor, &logout})
            QCOMPARE(spy->count(), 2);
        QVERIFY(!bridge->userPageInfo().isValid());

        QSignalSpy toast(bridge, &SubBridge::sig_showToast);
        bridge->showToast(QStringLiteral("hello"), 1);
        QCOMPARE(toast.count(), 1);
        QCOMPARE(toast.at(0).at(0).toString(), QStringLiteral("hello"));
        QCOMPARE(toast.at(0).at(1).value<Jxen::JxToastEx::ToastType>(), Jxen::JxToastEx::Success);
        QCOMPARE(toast.at(0).at(2).toBool(), false);
        QCOMPARE(toast.at(0).at(3).toInt(), 3000);
    }

    // --- requests ---

    void passwordLoginSendsEncipheredFieldsAndAsksTheClock()
    {
        QSignalSpy login(bridge, &SubBridge::sig_login);
        QSignalSpy loading(bridge, &SubBridge::sig_showLoading);
        qInstallMessageHandler(captureLog);
        bridge->setLoginType(2);
        bridge->onLoginBtnClick(QStringLiteral("ann@example.com"), QStringLiteral("secret-1"));
        QVERIFY(testsupport::waitForSignal(login));
        qInstallMessageHandler(nullptr);
        QCOMPARE(loading.count(), 1);

        // The service's clock is asked too; its reply comes on its own, so
        // the two requests may reach the service in either order.
        QTRY_COMPARE(server.requests("GET", "/logister/api/verify/getTime").size(), 1);
        QVERIFY(server.requests("GET", "/logister/api/verify/getTime").first().header("appName").isEmpty());
        const QList<RecordedRequest> logins = service->requests(QStringLiteral("/logister/api/login"));
        QCOMPARE(logins.size(), 1);
        QVERIFY(FakeAccountService::signedProperly(logins.first()));
        const QMap<QString, QString> fields = FakeAccountService::fields(logins.first());
        QCOMPARE(fields.keys(), (QStringList{"account", "authType", "device", "password"}));
        QCOMPARE(fields.value("account"), QStringLiteral("ann@example.com"));
        QCOMPARE(fields.value("authType"), QStringLiteral("2"));
        QCOMPARE(fields.value("device"), QStringLiteral("web"));
        QCOMPARE(fields.value("password"), QStringLiteral("secret-1"));
        // The body carries nothing readable.
        QVERIFY(!logins.first().body.contains("secret-1"));
        QVERIFY(!logins.first().body.contains("ann@example.com"));

        const QString token = service->tokenOf(QStringLiteral("ann@example.com"));
        QCOMPARE(login.at(0).at(0).toString(), QStringLiteral("REFRESH-") + token);
        QCOMPARE(login.at(0).at(1).toString(), token);
        QCOMPARE(login.at(0).at(2).toString(), QStringLiteral("ann@example.com"));
        QCOMPARE(login.at(0).at(3).toString(), QStringLiteral("secret-1"));
        QCOMPARE(Jxen::JxAccountManager::Instance()->getAccountRefreshToken(), QStringLiteral("REFRESH-") + token);

        // Neither the password nor the tokens reach the log; the account only masked.
        const QString log = logLines().join(QLatin1Char('\n'));
        QVERIFY(!log.contains(QLatin1String("secret-1")));
        QVERIFY(!log.contains(token));
        QVERIFY(!log.contains(QLatin1String("ann@example.com")));
        QVERIFY(log.contains(SubBridge::maskAccount(QStringLiteral("ann@example.com"))));
    }

    void externalLoginSendsTheAccessTokenOnly()
    {
        service->acceptAccessToken(QStringLiteral("GOOGLE-ID-TOKEN"), QStringLiteral("ann@example.com"));
        QSignalSpy saved(bridge, &SubBridge::sig_saveLoginRecord);
        bridge->setLoginType(8);
        bridge->onLoginFromThree(QStringLiteral("GOOGLE-ID-TOKEN"));
        QVERIFY(testsupport::waitForSignal(saved));
        const QMap<QString, QString> fields =
            FakeAccountService::fields(service->requests(QStringLiteral("/logister/api/login")).last());
        QCOMPARE(fields.keys(), (QStringList{"accessToken", "authType", "device"}));
        QCOMPARE(fields.value("accessToken"), QStringLiteral("GOOGLE-ID-TOKEN"));
        QCOMPARE(fields.value("authType"), QStringLiteral("8"));
        // The remembered sign-in keeps the credential and the kind.
        QCOMPARE(saved.at(0).at(4).toString(), QStringLiteral("GOOGLE-ID-TOKEN"));
        QCOMPARE(saved.at(0).at(5).toInt(), 8);

        // A later password login forgets it before the record is written.
        bridge->setLoginType(2);
        bridge->onLoginBtnClick(QStringLiteral("ann@example.com"), QStringLiteral("secret-1"));
        QVERIFY(testsupport::waitForSignal(saved, 2));
        QCOMPARE(saved.at(1).at(0).toString(), QStringLiteral("ann@example.com"));
        QCOMPARE(saved.at(1).at(1).toString(), QStringLiteral("secret-1"));
        QCOMPARE(saved.at(1).at(4).toString(), QString());
        QCOMPARE(saved.at(1).at(5).toInt(), 2);
    }

    void areaCodesAskedInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("type");
        QTest::newRow("Chinese") << "zh-CN"
                                 << "0";
        QTest::newRow("English") << "en-US"
                                 << "1";
    }

    void areaCodesAskedInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, type);
        const QString before = JxHttp::getI18nName();
        JxHttp::setI18nName(language);
        QSignalSpy list(bridge, &SubBridge::dataSourceChanged);
        bridge->requestCountryCodes();
        QVERIFY(testsupport::waitForSignal(list));
        JxHttp::setI18nName(before);
        const RecordedRequest request = service->requests(QStringLiteral("/logister/api/login/getAreaCode")).last();
        QCOMPARE(Encrypt::aesDecrypt(request.query.queryItemValue("type", QUrl::FullyDecoded)), type);
        QVERIFY(request.header("appName").isEmpty());
        QVERIFY(!request.header("sign").isEmpty());
        QCOMPARE(bridge->dataSource().size(), 3);
        QCOMPARE(bridge->dataSource().at(1).toMap().value("areaCode").toString(), QStringLiteral("1"));
    }

    void codeRequestsByBusinessType_data()
    {
        QTest::addColumn<int>("bizType");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("reset, no captcha")
            << 2 << 2 << "/logister/api/verify/scode" << QStringList{"account", "areaCode", "authType", "scenes"};
        QTest::newRow("registration by e-mail: captcha first")
            << 1 << 2 << "/logister/api/verify/captcha" << QStringList{"account", "areaCode", "validate"};
        QTest::newRow("registration by phone: captcha first")
            << 1 << 1 << "/logister/api/verify/captcha" << QStringList{"account", "areaCode", "validate"};
    }

    void codeRequestsByBusinessType()
    {
        QFETCH(int, bizType);
        QFETCH(int, kind);
        QFETCH(QString, path);
        QFETCH(QStringList, fields);
        QSignalSpy loading(bridge, &SubBridge::sig_showLoading);
        QSignalSpy status(bridge, &SubBridge::registeredStatusChanged);
        bridge->setValidate(QStringLiteral("VALIDATION"));
        bridge->processAfterCodeGet(
            {{"bizType", bizType}, {"type", kind}, {"account", "ann@example.com"}, {"smsCode", "49"}});
        QCOMPARE(loading.count(), 1);
        QVERIFY(testsupport::waitForSignal(status));
        const QList<RecordedRequest> sent = service->requests(path);
        QCOMPARE(sent.size(), 1);
        const QMap<QString, QString> got = FakeAccountService::fields(sent.first());
        QCOMPARE(got.keys(), fields);
        QCOMPARE(got.value("areaCode"), QStringLiteral("49"));
        if (got.contains("validate"))
            QCOMPARE(got.value("validate"), QStringLiteral("VALIDATION"));
        if (got.contains("authType"))
            QCOMPARE(got.value("authType"), QString::number(kind));
        // The service's clock was asked too (in either order, see above).
        QTRY_COMPARE(server.requests("GET", "/logister/api/verify/getTime").size(), 1);
    }

    void captchaSuccessSendsTheCodeRequestWithItsResult()
    {
        bridge->setValidate(service->acceptedCaptcha);
        QSignalSpy status(bridge, &SubBridge::registeredStatusChanged);
        bridge->processAfterCodeGet({{"bizType", 1}, {"type", 2}, {"account", "new@example.com"}, {"smsCode", "86"}});
        QVERIFY(testsupport::waitForSignal(status));
        QCOMPARE(bridge->registeredStatus(), 0);
        const QMap<QString, QString> got =
            FakeAccountService::fields(service->requests(QStringLiteral("/logister/api/verify/v2/scode")).last());
        QCOMPARE(got.keys(), (QStringList{"account", "areaCode", "authType", "captchaResult", "scenes"}));
        QCOMPARE(got.value("captchaResult"), service->captchaResult);
        QCOMPARE(got.value("scenes"), QStringLiteral("1"));
        QCOMPARE(got.value("authType"), QStringLiteral("2"));
    }

    void otherBusinessTypesSendNothing()
    {
        QSignalSpy loading(bridge, &SubBridge::sig_showLoading);
        bridge->processAfterCodeGet({{"bizType", 3}, {"type", 1}, {"account", "a"}, {"smsCode", "86"}});
        bridge->processAfterCodeGet({{"bizType", 1}, {"type", 3}, {"account", "a"}, {"smsCode", "86"}});
        QCOMPARE(loading.count(), 2);  // shown, and left shown
        // Nothing was sent: an area-code request afterwards is the first.
        QSignalSpy list(bridge, &SubBridge::dataSourceChanged);
        bridge->requestCountryCodes();
        QVERIFY(testsupport::waitForSignal(list));
        QCOMPARE(server.requestCount(), 1);
    }

    void registrationAndReset()
    {
        // The code step keeps the pending record; registration then sends
        // the checked code with the password of the registration. Debug
        // output of every area is on throughout: what the user types and
        // the account replies never reach the log.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\nqt.*.debug=false"));
        qInstallMessageHandler(captureLog);
        bridge->setValidate(service->acceptedCaptcha);
        QSignalSpy status(bridge, &SubBridge::registeredStatusChanged);
        QSignalSpy checked(bridge, &SubBridge::checkCodeSuccess);
        QSignalSpy login(bridge, &SubBridge::sig_login);
        QSignalSpy saved(bridge, &SubBridge::sig_saveLoginRecord);
        bridge->onLoginBtnClick(QStringLiteral("bob@example.com"), QStringLiteral("typed-on-login"));
        QVERIFY(testsupport::waitForSignal(status));  // 5027: not registered
        QCOMPARE(bridge->registeredStatus(), 5027);
        bridge->processAfterCodeGet({{"bizType", 1}, {"type", 2}, {"account", "bob@example.com"}, {"smsCode", "86"}});
        QVERIFY(testsupport::waitForSignal(status, 2));
        bridge->verifyCode(QStringLiteral("bob@example.com"), QStringLiteral("86"), service->sentCode);
        QVERIFY(testsupport::waitForSignal(checked));
        bridge->registers({{"account", "bob@example.com"}, {"password", "chosen-1"}});
        QVERIFY(testsupport::waitForSignal(login));
        QCOMPARE(login.at(0).at(2).toString(), QStringLiteral("bob@example.com"));
        QCOMPARE(login.at(0).at(3).toString(), QStringLiteral("chosen-1"));
        QCOMPARE(service->passwordOf(QStringLiteral("bob@example.com")), QStringLiteral("chosen-1"));
        QCOMPARE(saved.count(), 0);  // registration does not touch the remembered sign-in
        const QMap<QString, QString> got =
            FakeAccountService::fields(service->requests(QStringLiteral("/logister/api/register")).last());
        QCOMPARE(got.keys(), (QStringList{"account", "areaCode", "authType", "code", "device", "password"}));
        QCOMPARE(got.value("code"), service->sentCode);

        // Reset: the code flow of business type 2, then the new password.
        QSignalSpy jumped(bridge, &SubBridge::jumpPage);
        bridge->processAfterCodeGet({{"bizType", 2}, {"type", 2}, {"account", "bob@example.com"}, {"smsCode", "86"}});
        QVERIFY(testsupport::waitForSignal(status, 3));
        QCOMPARE(bridge->registeredStatus(), 0);
        bridge->verifyCode(QStringLiteral("bob@example.com"), QStringLiteral("86"), service->sentCode);
        QVERIFY(testsupport::waitForSignal(checked, 2));
        bridge->resetPassword({{"account", "bob@example.com"}, {"password", "changed-2"}});
        QVERIFY(testsupport::waitForSignal(jumped));
        QCOMPARE(jumped.at(0), (QList<QVariant>{1, false}));
        QCOMPARE(service->passwordOf(QStringLiteral("bob@example.com")), QStringLiteral("changed-2"));
        const QMap<QString, QString> reset =
            FakeAccountService::fields(service->requests(QStringLiteral("/logister/api/resetPassword")).last());
        QCOMPARE(reset.keys(), (QStringList{"account", "areaCode", "authType", "code", "password"}));

        // A reply's data is the service's answer to the account: never logged.
        bridge->onReceivedHttpResults(QStringLiteral("resetPassword"),
                                      json({{"code", 0}, {"data", "reset-reply-for-bob"}}));
        qInstallMessageHandler(nullptr);
        QLoggingCategory::setFilterRules(QString());
        const QString log = logLines().join(QLatin1Char('\n'));
        QVERIFY(!log.isEmpty());  // the capture worked: the requests were logged
        for (const QString& secret : {QStringLiteral("typed-on-login"), QStringLiteral("chosen-1"),
                                      QStringLiteral("changed-2"), service->sentCode, QStringLiteral("bob@example.com"),
                                      QStringLiteral("reset-reply-for-bob"), QStringLiteral("\"reset\"")})
            QVERIFY2(!log.contains(secret), qPrintable(secret + QStringLiteral(" in:\n") + log));
    }

    // --- the reply dispatcher ---

    void tokenLoginReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("login");
        QTest::addColumn<int>("status");  // -1: not set
        QTest::addColumn<QString>("error");
        QTest::newRow("tokens") << json({{"code", 0}, {"dataKey", sealed("{\"token\":\"T\",\"refreshToken\":\"R\"}")}})
                                << true << -1 << "";
        QTest::newRow("refused") << json({{"code", 5051}, {"message", "wrong"}}) << false << 5051 << "wrong";
        QTest::newRow("refused without code") << json({{"message", "odd"}}) << false << 0 << "odd";
        QTest::newRow("unreadable tokens") << json({{"code", 0}, {"dataKey", sealed("[1]")}}) << false << -1 << "";
        QTest::newRow("not an object") << QByteArray("[1,2]") << false << -1 << "";
        QTest::newRow("not JSON") << QByteArray("<html>") << false << -1 << "";
    }

    void tokenLoginReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, login);
        QFETCH(int, status);
        QFETCH(QString, error);
        QSignalSpy logins(bridge, &SubBridge::sig_login);
        QSignalSpy saved(bridge, &SubBridge::sig_saveLoginRecord);
        QSignalSpy statusSpy(bridge, &SubBridge::registeredStatusChanged);
        QSignalSpy hidden(bridge, &SubBridge::sig_hideLoading);
        QSignalSpy showLogin(bridge, &SubBridge::sig_showLogin);
        QString errorAtStatus = QStringLiteral("<none>");
        connect(bridge, &SubBridge::registeredStatusChanged, this, [&] { errorAtStatus = bridge->errorMsg(); });
        bridge->onReceivedHttpResults(QStringLiteral("getDorvikToken"), reply);
        QCOMPARE(logins.count(), login ? 1 : 0);
        QCOMPARE(saved.count(), login ? 1 : 0);
        QCOMPARE(statusSpy.count(), status >= 0 ? 1 : 0);
        QCOMPARE(hidden.count(), status >= 0 ? 1 : 0);
        QCOMPARE(showLogin.count(), status >= 0 ? 1 : 0);
        if (status >= 0) {
            QCOMPARE(bridge->registeredStatus(), status);
            QCOMPARE(errorAtStatus, error);  // the message comes first
        }
        if (login) {
            QCOMPARE(logins.at(0).at(0).toString(), QStringLiteral("R"));
            QCOMPARE(logins.at(0).at(1).toString(), QStringLiteral("T"));
        }
    }

    void otherReplies_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("emitted");  // in order
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        const QString none;
        QTest::newRow("reset ok") << "resetPassword" << json({{"code", 0}, {"data", "done"}}) << "jumpPage" << 0
                                  << none;
        QTest::newRow("reset refused") << "resetPassword" << json({{"code", 5048}, {"message", "m"}})
                                       << "sig_hideLoading registeredStatusChanged" << 5048 << none;
        QTest::newRow("reset without code")
            << "resetPassword" << json({{"message", "m"}}) << "sig_hideLoading registeredStatusChanged" << 0 << none;
        QTest::newRow("registered") << "registers"
                                    << json({{"code", 0},
                                             {"dataKey", sealed("{\"token\":\"T\",\"refreshToken\":\"R\"}")}})
                                    << "sig_login" << 0 << none;
        QTest::newRow("registration refused")
            << "registers" << json({{"code", 5024}, {"message", "m"}}) << "sig_hideLoading" << 0 << none;
        QTest::newRow("captcha ok") << "verifyCaptcha" << json({{"code", 0}, {"data", "R"}}) << "" << 0 << none;
        QTest::newRow("captcha refused") << "verifyCaptcha" << json({{"code", 6001}}) << "registeredStatusChanged" << 7
                                         << none;
        QTest::newRow("captcha without code")
            << "verifyCaptcha" << json({{"data", "R"}}) << "registeredStatusChanged" << 7 << none;
        QTest::newRow("code too often") << "sendScode" << json({{"code", 5049}, {"message", "m"}})
                                        << "errorMsgChanged registeredStatusChanged" << 5049 << "m";
        QTest::newRow("code sent") << "sendScode" << json({{"code", 0}, {"message", "fine"}})
                                   << "registeredStatusChanged" << 0 << none;
        QTest::newRow("code accepted") << "verifyCode" << json({{"code", 0}}) << "checkCodeSuccess" << 0 << none;
        QTest::newRow("code wrong") << "verifyCode" << json({{"code", 5048}, {"message", "w"}})
                                    << "errorMsgChanged registeredStatusChanged" << 5048 << "w";
        QTest::newRow("area codes, no sms")
            << "requestCountryCodes" << json({{"code", 0}, {"dataKey", sealed("[{\"x\":1},{\"sms\":3}]")}})
            << "dataSourceChanged" << 0 << none;
        QTest::newRow("area codes, not an array")
            << "requestCountryCodes" << json({{"code", 0}, {"dataKey", sealed("{\"sms\":[]}")}}) << "" << 0 << none;
        QTest::newRow("unknown id") << "somethingElse" << json({{"code", 5049}, {"message", "m"}}) << "" << 0 << none;
    }

    void otherReplies()
    {
        QFETCH(QString, id);
        QFETCH(QByteArray, reply);
        QFETCH(QString, emitted);
        QFETCH(int, status);
        QFETCH(QString, error);
        bridge->setErrorMsg(QString());
        bridge->setRegisteredStatus(0);
        // The dataSource starts non-empty to show it is replaced.
        bridge->onReceivedHttpResults(
            QStringLiteral("requestCountryCodes"),
            json({{"code", 0},
                  {"dataKey", sealed("[{\"sms\":[{\"country\":\"X\",\"code\":\"XX\",\"areaCode\":\"9\"}]}]")}}));
        QCOMPARE(bridge->dataSource().size(), 1);
        QStringList order;
        QObject recorder;
        connect(bridge, &SubBridge::jumpPage, &recorder, [&] { order << "jumpPage"; });
        connect(bridge, &SubBridge::sig_hideLoading, &recorder, [&] { order << "sig_hideLoading"; });
        connect(bridge, &SubBridge::registeredStatusChanged, &recorder, [&] { order << "registeredStatusChanged"; });
        connect(bridge, &SubBridge::sig_login, &recorder, [&] { order << "sig_login"; });
        connect(bridge, &SubBridge::errorMsgChanged, &recorder, [&] { order << "errorMsgChanged"; });
        connect(bridge, &SubBridge::checkCodeSuccess, &recorder, [&] { order << "checkCodeSuccess"; });
        connect(bridge, &SubBridge::dataSourceChanged, &recorder, [&] { order << "dataSourceChanged"; });
        bridge->onReceivedHttpResults(id, reply);
        QCOMPARE(order.join(' '), emitted);
        QCOMPARE(bridge->registeredStatus(), status);
        QCOMPARE(bridge->errorMsg(), error);
        if (id == "requestCountryCodes")
            QCOMPARE(bridge->dataSource().size(), emitted.isEmpty() ? 1 : 0);
    }

    void serviceClockReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("set");
        QTest::addColumn<qint64>("serverMs");
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        QTest::newRow("text") << json({{"data", QString::number(now + 60000)}}) << true << now + 60000;
        QTest::newRow("text zero") << json({{"data", "0"}}) << true << qint64(0);
        QTest::newRow("number") << json({{"data", double(now + 60000)}}) << true << now + 60000;
        QTest::newRow("number zero") << json({{"data", 0}}) << false << qint64(0);
        QTest::newRow("text not a number") << json({{"data", "soon"}}) << false << qint64(0);
        QTest::newRow("no data") << json({{"code", 0}}) << false << qint64(0);
        // Clocks before 1970 or after the year 9999 are no clock; the
        // offset to them would not fit (the lowest number).
        QTest::newRow("text before 1970") << json({{"data", "-60000"}}) << false << qint64(0);
        QTest::newRow("text lowest number") << json({{"data", "-9223372036854775808"}}) << false << qint64(0);
        QTest::newRow("text highest number") << json({{"data", "9223372036854775807"}}) << false << qint64(0);
        QTest::newRow("number beyond the year 9999") << json({{"data", 1e300}}) << false << qint64(0);
        QTest::newRow("text last ms of 9999") << json({{"data", "253402300799999"}}) << true << qint64(253402300799999);
    }

    void serviceClockReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, set);
        QFETCH(qint64, serverMs);
        Encrypt::timeGap.store(123456789);
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        bridge->onReceivedHttpResults(QStringLiteral("getTimerOffest"), reply);
        const qint64 after = QDateTime::currentMSecsSinceEpoch();
        const qint64 gap = Encrypt::timeGap.load();
        Encrypt::timeGap.store(0);
        if (!set) {
            QCOMPARE(gap, qint64(123456789));
            return;
        }
        QVERIFY(gap <= serverMs - before && gap >= serverMs - after);
    }

    void networkErrorsShowOneToastPerBatch()
    {
        QSignalSpy toast(bridge, &SubBridge::sig_showToast);
        QSignalSpy hidden(bridge, &SubBridge::sig_hideLoading);
        bridge->onRequestError(QStringLiteral("nothing sent yet"));
        QCOMPARE(toast.count(), 0);

        // Two requests to a service that cannot be reached: one toast.
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/midHost"),
                                                    QStringLiteral("http://127.0.0.1:1"));
        bridge->onLoginBtnClick(QStringLiteral("ann@example.com"), QStringLiteral("x"));
        bridge->requestCountryCodes();
        QVERIFY(testsupport::waitForSignal(toast));
        // The clock and both requests fail; every error after the first is quiet.
        QVERIFY(testsupport::waitUntil([&] { return bridge->client()->findChildren<QNetworkReply*>().isEmpty(); }));
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/midHost"), server.baseUrl());
        QCOMPARE(toast.count(), 1);
        QCOMPARE(toast.at(0).at(1).value<Jxen::JxToastEx::ToastType>(), Jxen::JxToastEx::Error);
        QCOMPARE(toast.at(0).at(3).toInt(), 3000);
        QCOMPARE(hidden.count(), 1);
        bridge->onRequestError(QStringLiteral("again"));
        QCOMPARE(toast.count(), 1);
        // A new request arms it again.
        QSignalSpy list(bridge, &SubBridge::dataSourceChanged);
        bridge->requestCountryCodes();
        QVERIFY(testsupport::waitForSignal(list));
        bridge->onRequestError(QStringLiteral("late"));
        QCOMPARE(toast.count(), 2);
    }

    // --- external sign-in answers ---

    void externalSignInAnswers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("token");
        const int nothing = int(JxExternalSignIn::Outcome::Nothing);
        const int token = int(JxExternalSignIn::Outcome::Token);
        const int reload = int(JxExternalSignIn::Outcome::Reload);
        const int refused = int(JxExternalSignIn::Outcome::Refused);
        const QString site = "https://www.dorvik.example/";
        const QString good = idToken({{"nonce", "N0NCE"}, {"sub", "1"}});
        const QString forged = idToken({{"nonce", "OTHER"}});
        QTest::newRow("apple token") << 7 << site + "#code=c&id_token=A%2BB" << token << "A+B";
        QTest::newRow("apple without token") << 7 << site + "#code=c" << nothing << "";
        QTest::newRow("apple, provider page") << 7 << "https://appleid.apple.com/auth/authorize?x=1" << nothing << "";
        QTest::newRow("look-alike host") << 7 << "https://www.dorvik.example.evil.test/#id_token=X" << nothing << "";
        QTest::newRow("google token with its nonce") << 8 << "http://127.0.0.1/#id_token=" + good << token << good;
        QTest::newRow("google token of another nonce") << 8 << "http://127.0.0.1/#id_token=" + forged << refused << "";
        QTest::newRow("google without token") << 8 << "http://127.0.0.1/#error=x" << refused << "";
        QTest::newRow("facebook token with its state") << 6 << site + "#access_token=F%20B&state=S7" << token << "F B";
        QTest::newRow("facebook forged state") << 6 << site + "#access_token=FB&state=S8" << refused << "";
        QTest::newRow("facebook error") << 6 << site + "?error=access_denied" << reload << "";
        QTest::newRow("facebook without token") << 6 << site + "#_=_" << nothing << "";
    }

    void externalSignInAnswers()
    {
        QFETCH(int, kind);
        QFETCH(QString, address);
        QFETCH(int, outcome);
        QFETCH(QString, token);
        const JxExternalSignIn::Request request =
            JxExternalSignIn::request(kind, QStringLiteral("S7"), QStringLiteral("N0NCE"));
        const JxExternalSignIn::Result result = JxExternalSignIn::examine(request, QUrl(address));
        QCOMPARE(int(result.outcome), outcome);
        QCOMPARE(result.token, token);
    }

    void externalSignInAddresses()
    {
        const JxExternalSignIn::Request google = JxExternalSignIn::request(8);
        QCOMPARE(google.address.host(), QStringLiteral("accounts.google.com"));
        QCOMPARE(google.address.path(), QStringLiteral("/o/oauth2/v2/auth"));
        const QUrlQuery query(google.address);
        QCOMPARE(query.queryItemValue("client_id"),
                 accountsettings::googleClientId() + accountsettings::googleClientSuffix());
        QCOMPARE(query.queryItemValue("response_type"), QStringLiteral("id_token"));
        QCOMPARE(query.queryItemValue("scope", QUrl::FullyDecoded), QStringLiteral("openid email profile"));
        QVERIFY(google.address.toString(QUrl::FullyEncoded).contains("scope=openid%20email%20profile"));
        QCOMPARE(query.queryItemValue("prompt"), QStringLiteral("consent"));
        QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(query.queryItemValue("nonce")).hasMatch());
        QCOMPARE(query.queryItemValue("nonce"), google.nonce);

        const JxExternalSignIn::Request facebook = JxExternalSignIn::request(6);
        QCOMPARE(facebook.address.path(), QStringLiteral("/v23.0/dialog/oauth"));
        const QUrlQuery fb(facebook.address);
        QVERIFY(QRegularExpression("^[A-Za-z0-9]{32}$").match(fb.queryItemValue("state")).hasMatch());
        QCOMPARE(fb.queryItemValue("response_type"), QStringLiteral("token"));
        QCOMPARE(fb.queryItemValue("redirect_uri", QUrl::FullyDecoded), accountsettings::redirectUri());
        QVERIFY(JxExternalSignIn::request(6).state != facebook.state);

        const JxExternalSignIn::Request apple = JxExternalSignIn::request(7);
        QCOMPARE(apple.address.path(), QStringLiteral("/auth/authorize"));
        const QUrlQuery ap(apple.address);
        QCOMPARE(ap.queryItemValue("response_type", QUrl::FullyDecoded), QStringLiteral("code id_token"));
        QCOMPARE(ap.queryItemValue("response_mode"), QStringLiteral("fragment"));
        QCOMPARE(ap.queryItemValue("client_id"), accountsettings::appleServicesId());

        QVERIFY(!JxExternalSignIn::request(1).address.isValid());
    }
};

DORVIK_TEST_MAIN(TestSubBridge)
#include "tst_subbridge.moc"
