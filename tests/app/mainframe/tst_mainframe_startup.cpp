#include "TestSupport.h"

#include "AesBase64.h"
#include "AppConstants.h"
#include "CCosManager.h"
#include "Encrypt.h"
#include "FakeHttpServer.h"
#include "JxAccountManager.h"
#include "JxConfigManager.h"
#include "JxHelper.h"
#include "JxHttp.h"
#include "JxMainFrame.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

namespace {

// The Base64 cipher text of `plain`; empty when the cipher failed (callers
// check with QVERIFY).
QByteArray encipher(const QByteArray& plain, const QByteArray& key = Key_Req.toLatin1())
{
    bool ok = false;
    const QByteArray cipher = qaes::encipherToBase64(plain, key, IvParameter_Req.toLatin1(), &ok);
    return ok ? cipher : QByteArray();
}

QByteArray topicAnswer(const QByteArray& data, bool encrypted)
{
    if (encrypted)
        return "{\"ok\":true,\"encrypt\":true,\"data\":\"" + data + "\"}";
    return "{\"ok\":true,\"data\":" + data + "}";
}

}  // namespace

// The start-up requests against the fake application server.
class TestMainFrameStartup : public QObject {
    Q_OBJECT

    FakeHttpServer server;
    JxMainFrame* frame = nullptr;

    // True once every client of the frame has answered and been released.
    bool waitForClients()
    {
        return testsupport::waitUntil([this] { return frame->findChildren<JxHttp*>().isEmpty(); }, 10000);
    }

    void setRegion(const QString& text)
    {
        Jxen::JxHelper::setIp(text);
        Jxen::JxHelper::setCountry(text);
        Jxen::JxHelper::setCity(text);
        Jxen::JxHelper::setProvince(text);
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Dorvik-tst_mainframe_startup"));
        Jxen::JxConfigManager::instance()->reload();
        QVERIFY(server.listen());
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
        Jxen::JxAccountManager::Instance()->setAccountToken(QStringLiteral("account-token"));
        frame = JxMainFrame::install();
    }

    void init()
    {
        server.clearRoutes();
        server.clearRequests();
        JxMainFrame::localClock() = [] { return qint64(400); };
        Jxen::JxHelper::setVisitorUserId(-1);
    }

    void cleanup()
    {
        QVERIFY(waitForClients());
        JxMainFrame::localClock() = [] { return QDateTime::currentMSecsSinceEpoch(); };
    }

    void region_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("expected");  // ip, country, city, province
        QTest::addColumn<QString>("warning");

        const QStringList untouched{"old", "old", "old", "old"};
        QTest::newRow("code 0") << QByteArray(
            R"({"code":0,"data":{"ip":"1.2.3.4","country":"DE","city":"Köln","province":"NRW"}})")
                                << QStringList{"1.2.3.4", "DE", "Köln", "NRW"} << QString();
        QTest::newRow("code missing counts as 0, texts missing are empty")
            << QByteArray(R"({"data":{"ip":"5.6.7.8"}})") << QStringList{"5.6.7.8", "", "", ""} << QString();
        QTest::newRow("code 1 stores nothing")
            << QByteArray(R"({"code":1,"data":{"ip":"9.9.9.9"}})") << untouched << QString();
        QTest::newRow("not JSON") << QByteArray("<html>") << untouched << "get ip region, invalid JSON!";
        QTest::newRow("JSON array") << QByteArray("[1]") << untouched << "get ip region, invalid JSON!";
    }

    void region()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, expected);
        QFETCH(QString, warning);
        setRegion(QStringLiteral("old"));
        server.route("GET", "/user/getIPRegion", FakeResponse::json(body));
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        frame->updateIPRegion();
        QVERIFY(waitForClients());

        QCOMPARE(server.requestCount(), 1);
        const auto request = server.lastRequest();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.path, QStringLiteral("/user/getIPRegion"));
        QCOMPARE(request.header("REQUEST_CODE"), QByteArray("HTTP_REQUEST_GET_IP_REGION"));
        QCOMPARE(request.header("token"), QByteArray("account-token"));
        QCOMPARE((QStringList{Jxen::JxHelper::getIp(), Jxen::JxHelper::getCountry(), Jxen::JxHelper::getCity(),
                              Jxen::JxHelper::getProvince()}),
                 expected);
    }

    void regionTransportErrorKeepsValues()
    {
        setRegion(QStringLiteral("old"));
        server.route("GET", "/user/getIPRegion", FakeResponse::dropped());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^get ip region: "));
        frame->updateIPRegion();
        QVERIFY(waitForClients());
        QCOMPARE(Jxen::JxHelper::getIp(), QStringLiteral("old"));
    }

    void serverTime_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<qint64>("difference");

        QTest::newRow("number") << QByteArray(R"({"data":1000})") << true << qint64(600);
        QTest::newRow("decimal text") << QByteArray(R"({"data":"1000"})") << true << qint64(600);
        QTest::newRow("large number") << QByteArray(R"({"data":1765950000400})") << true << qint64(1765950000000);
        QTest::newRow("missing data") << QByteArray(R"({"ok":true})") << true << qint64(-400);
        QTest::newRow("not JSON") << QByteArray("now") << false << qint64(0);
        // A server time that leaves no 64-bit difference (or one the local
        // clock could not be corrected by) is refused: the difference kept
        // so far stays, and no visitor login is stamped with it.
        QTest::newRow("largest difference kept")
            << QByteArray(R"({"data":"4611686018427388304"})") << true << qint64(4611686018427387904);
        QTest::newRow("just past the largest difference")
            << QByteArray(R"({"data":"4611686018427388305"})") << false << qint64(0);
        QTest::newRow("number past 64 bits") << QByteArray(R"({"data":1e19})") << false << qint64(0);
        QTest::newRow("text at the 64-bit minimum")
            << QByteArray(R"({"data":"-9223372036854775808"})") << false << qint64(0);
        QTest::newRow("text at the 64-bit maximum")
            << QByteArray(R"({"data":"9223372036854775807"})") << false << qint64(0);
    }

    void serverTime()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, stored);
        QFETCH(qint64, difference);
        Jxen::JxHelper::m_serverTimeDifference.store(77);
        Encrypt::timeGap.store(77);
        server.route("GET", "/verify/getTime", FakeResponse::json(body));
        server.route("POST", "/login",
                     FakeResponse::json(R"({"ok":true,"data":{"account":"visitor-123456","userId":31}})"));

        if (!stored && body.startsWith('{'))
            QTest::ignoreMessage(QtWarningMsg, "get time difference with server: the server's time is out of range");
        frame->getServerTime();
        QVERIFY(waitForClients());

        const auto timeRequests = server.requests("GET", "/verify/getTime");
        QCOMPARE(timeRequests.size(), 1);
        QCOMPARE(timeRequests.first().header("token"), QByteArray());
        QCOMPARE(timeRequests.first().header("REQUEST_CODE"), QByteArray());
        const qint64 expected = stored ? difference : 77;
        QCOMPARE(Jxen::JxHelper::m_serverTimeDifference.load(), expected);
        QCOMPARE(Encrypt::timeGap.load(), expected);

        // While there is no visitor account, a time answer logs in as one.
        const auto logins = server.requests("POST", "/login");
        QCOMPARE(logins.size(), stored ? 1 : 0);
        QCOMPARE(Jxen::JxHelper::getVisitorUserId(), stored ? qint64(31) : qint64(-1));
    }

    void visitorLoginRequest()
    {
        server.route("GET", "/verify/getTime", FakeResponse::json(R"({"data":1000})"));
        server.route("POST", "/login",
                     FakeResponse::json(R"({"ok":true,"data":{"account":"visitor-123456","userId":31}})"));
        frame->getServerTime();
        QVERIFY(waitForClients());

        const auto logins = server.requests("POST", "/login");
        QCOMPARE(logins.size(), 1);
        const auto& login = logins.first();
        QCOMPARE(login.header("REQUEST_CODE"), QByteArray("HTTP_REQUEST_LOGIN_VISITOR"));
        QCOMPARE(login.header("token"), QByteArray());
        const QJsonObject body = QJsonDocument::fromJson(login.body).object();
        QCOMPARE(body.keys(), QStringList{"data"});
        bool ok = false;
        const QByteArray plain = qaes::decipherFromBase64(body.value("data").toString().toLatin1(), Key_Req.toLatin1(),
                                                          IvParameter_Req.toLatin1(), &ok);
        QVERIFY(ok);
        // Local 400 ms plus the difference 600 just learnt.
        QCOMPARE(plain, JxMainFrame::visitorPayload(Jxen::JxHelper::getDeviceUuid(), 1000));
        QVERIFY(plain.startsWith("{\"type\":7,\"udid\":\"" + Jxen::JxHelper::getDeviceUuid().toLatin1() + "\"}*"));

        // Signed in: a later time answer sends no new login.
        server.clearRequests();
        frame->getServerTime();
        QVERIFY(waitForClients());
        QCOMPARE(server.requests("GET", "/verify/getTime").size(), 1);
        QCOMPARE(server.requests("POST", "/login").size(), 0);
    }

    void storageCredentialRequestAsksTheServerTime()
    {
        server.route("GET", "/verify/getTime", FakeResponse::json(R"({"data":1400})"));
        server.route("POST", "/login", FakeResponse::json(R"({"ok":true,"data":{"account":"a","userId":3}})"));
        emit CCosManager::instance()->getCosTempSecret();
        QVERIFY(waitForClients());
        QCOMPARE(server.requests("GET", "/verify/getTime").size(), 1);
        QCOMPARE(Jxen::JxHelper::m_serverTimeDifference.load(), qint64(1000));
    }

    void visitorAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("userId");
        QTest::addColumn<QString>("warning");

        QTest::newRow("success") << QByteArray(R"({"ok":true,"data":{"account":"acc-987654321","userId":77}})")
                                 << qint64(77) << QString();
        QTest::newRow("data is a text") << QByteArray(R"({"ok":true,"data":"x"})") << qint64(-1) << QString();
        QTest::newRow("refused") << QByteArray(R"({"ok":false,"msg":"busy"})") << qint64(-1)
                                 << "login by visitor failed: \"busy\"";
        QTest::newRow("ok missing") << QByteArray(R"({"msg":"no"})") << qint64(-1) << "login by visitor failed: \"no\"";
        QTest::newRow("not JSON") << QByteArray("oops") << qint64(-1) << QString();
    }

    void visitorAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(qint64, userId);
        QFETCH(QString, warning);
        server.route("POST", "/login", FakeResponse::json(body));
        if (!warning.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        frame->loginByVisitor();
        QVERIFY(waitForClients());
        QCOMPARE(server.requests("POST", "/login").size(), 1);
        QCOMPARE(Jxen::JxHelper::getVisitorUserId(), userId);
    }

    void twoTimeAnswersBeforeVisitorAnswerLogInTwice()
    {
        server.route("GET", "/verify/getTime", FakeResponse::json(R"({"data":1000})"));
        FakeResponse slow = FakeResponse::json(R"({"ok":false,"msg":"later"})");
        slow.delayMs = 300;
        server.route("POST", "/login", slow);
        QTest::ignoreMessage(QtWarningMsg, "login by visitor failed: \"later\"");
        QTest::ignoreMessage(QtWarningMsg, "login by visitor failed: \"later\"");
        frame->getServerTime();
        frame->getServerTime();
        QVERIFY(waitForClients());
        QCOMPARE(server.requests("POST", "/login").size(), 2);
    }

    void topics()
    {
        frame->m_topicMap.clear();
        server.route("POST", "/specialTopic/app/queryList",
                     FakeResponse::json(topicAnswer(
                         R"([{"id":3,"libraryId":12},{"id":"5","libraryId":7},{"id":4,"libraryId":1.5}])", false)));
        frame->getTopicInfo();
        QVERIFY(waitForClients());

        const auto request = server.lastRequest();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/specialTopic/app/queryList"));
        QCOMPARE(request.header("REQUEST_CODE"), QByteArray("HTTP_REQUEST_SPECIAL_TOPIC_QUERY_LIST"));
        QCOMPARE(request.header("token"), QByteArray("account-token"));
        QCOMPARE(QJsonDocument::fromJson(request.body).object(), QJsonObject());
        QVERIFY(QJsonDocument::fromJson(request.body).isObject());

        QCOMPARE(frame->getCurrentTopicId("3"), QStringLiteral("12"));
        QCOMPARE(frame->getCurrentTopicId("0"), QStringLiteral("7"));  // a text id counts as 0
        QCOMPARE(frame->getCurrentTopicId("4"), QStringLiteral("0"));  // not a whole number
        QCOMPARE(frame->getCurrentTopicId("5"), QString());
        QCOMPARE(frame->getCurrentTopicId("99"), QString());

        // An enciphered answer adds to the table; earlier entries stay.
        const QByteArray list = encipher(R"([{"id":8,"libraryId":80},{"id":3,"libraryId":13}])");
        QVERIFY(!list.isEmpty());
        server.route("POST", "/specialTopic/app/queryList", FakeResponse::json(topicAnswer(list, true)));
        frame->getTopicInfo();
        QVERIFY(waitForClients());
        QCOMPARE(frame->getCurrentTopicId("8"), QStringLiteral("80"));
        QCOMPARE(frame->getCurrentTopicId("3"), QStringLiteral("13"));
        QCOMPARE(frame->getCurrentTopicId("0"), QStringLiteral("7"));
    }

    void rejectedTopicAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not JSON") << QByteArray("{\"data\":");
        QTest::newRow("array") << QByteArray("[]");
        QTest::newRow("invalid Base64") << topicAnswer("@@@not*base64@@@", true);
        QTest::newRow("not whole blocks") << topicAnswer(QByteArray("0123456789").toBase64(), true);
        const QByteArray otherKey = encipher(R"([{"id":1,"libraryId":2}])", "0123456789abcdef");
        const QByteArray noArray = encipher(R"({"id":1})");
        QVERIFY(!otherKey.isEmpty() && !noArray.isEmpty());
        QTest::newRow("other key: bad padding or not JSON") << topicAnswer(otherKey, true);
        QTest::newRow("deciphered but no array") << topicAnswer(noArray, true);
        QTest::newRow("empty ciphertext") << topicAnswer("", true);
    }

    void rejectedTopicAnswers()
    {
        QFETCH(QByteArray, body);
        frame->m_topicMap.clear();
        frame->m_topicMap.insert("1", "10");
        server.route("POST", "/specialTopic/app/queryList", FakeResponse::json(body));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^/specialTopic/app/queryList parse: .*, error is: "));
        frame->getTopicInfo();
        QVERIFY(waitForClients());
        QCOMPARE(frame->m_topicMap.size(), 1);
        QCOMPARE(frame->getCurrentTopicId("1"), QStringLiteral("10"));
    }

    void rawReplySlots()
    {
        server.route("GET", "/raw", FakeResponse::json(R"({"x":1})"));
        server.route("GET", "/missing", FakeResponse::json("gone", 404));
        QNetworkAccessManager manager;
        QSignalSpy results(frame, &JxMainFrame::signalReceiveResults);
        QSignalSpy errors(frame, &JxMainFrame::signalHttpError);

        QNetworkRequest request(server.url("/raw"));
        request.setRawHeader("REQUEST_CODE", "HTTP_REQUEST_RAW");
        QNetworkReply* ok = manager.get(request);
        connect(ok, &QNetworkReply::finished, frame, [ok] { JxMainFrame::install()->slotReplyFinished(ok); });
        QVERIFY(testsupport::waitForSignal(results, 1, 10000));
        QCOMPARE(results.at(0).at(0).toString(), QStringLiteral("HTTP_REQUEST_RAW"));
        QCOMPARE(results.at(0).at(1).toByteArray(), QByteArray(R"({"x":1})"));

        QNetworkReply* bad = manager.get(QNetworkRequest(server.url("/missing")));
        QPointer<QNetworkReply> guard(bad);
        connect(bad, &QNetworkReply::errorOccurred, frame, &JxMainFrame::slotError);
        connect(bad, &QNetworkReply::finished, frame, [bad] { JxMainFrame::install()->slotReplyFinished(bad); });
        QVERIFY(testsupport::waitForSignal(errors, 1, 10000));
        QVERIFY(!errors.at(0).at(0).toString().isEmpty());
        QVERIFY(testsupport::waitUntil([&] { return guard.isNull(); }, 10000));  // released
        QCOMPARE(results.count(), 1);

        // No error, or no reply as sender: ignored.
        frame->slotError(QNetworkReply::NoError);
        frame->slotError(QNetworkReply::TimeoutError);
        QCOMPARE(errors.count(), 1);
    }
};

DORVIK_TEST_MAIN(TestMainFrameStartup)
#include "tst_mainframe_startup.moc"
