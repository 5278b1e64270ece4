#include "FakeHttpServer.h"
#include "TestSupport.h"

#include "JxConfigManager.h"
#include "JxHttp.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTcpServer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

using testsupport::FakeHttpServer;
using testsupport::FakeResponse;
using testsupport::RecordedRequest;

namespace {

QStringList g_logged;
void captureMessages(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_logged << message;
}

// One client with spies on its answer signals.
struct Call {
    explicit Call(bool appServer = true)
        : http(nullptr, appServer),
          results(&http, &JxHttp::signalReceiveResults),
          errors(&http, &JxHttp::signalHttpError),
          downloads(&http, &JxHttp::signalDownloadFinish)
    {}

    // Waits for the first answer, then until no request of the client is on
    // its way and what its answers queued has been handled: a second answer,
    // of the same request, of another one it sent or queued, has come by then.
    int answers(int timeoutMs = 10000)
    {
        testsupport::waitUntil([this] { return total() > 0; }, timeoutMs);
        testsupport::waitForClientsAnswered({&http}, timeoutMs);
        return total();
    }
    int total() const { return results.count() + errors.count() + downloads.count(); }

    JxHttp http;
    QSignalSpy results;
    QSignalSpy errors;
    QSignalSpy downloads;
};

quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

}  // namespace

class TestAppbaseHttp : public QObject {
    Q_OBJECT

    FakeHttpServer* server = nullptr;

private slots:
    void init()
    {
        server = new FakeHttpServer(this);
        QVERIFY(server->listen());
        JxHttp::setLoginTokenGlobal(QString());
        JxHttp::setI18nName(QString());
        JxHttp::setReloginCodes({401});
    }

    void cleanup()
    {
        delete server;
        server = nullptr;
    }

    void getAndPostDeliverBodyWithRequestCode()
    {
        server->route("GET", "/a", FakeResponse::json(R"({"ok":true,"code":0,"data":1})"));
        server->route("POST", "/b", FakeResponse::json(R"({"ok":true,"code":0,"data":2})"));

        Call get;
        get.http.get(QStringLiteral("HTTP_REQUEST_A"), server->url("/a").toString());
        QCOMPARE(get.total(), 0);  // never answered inside the call
        QCOMPARE(get.answers(), 1);
        QCOMPARE(get.results.count(), 1);
        QCOMPARE(get.results.at(0).at(0).toString(), QStringLiteral("HTTP_REQUEST_A"));
        QCOMPARE(get.results.at(0).at(1).toByteArray(), QByteArray(R"({"ok":true,"code":0,"data":1})"));

        Call post;
        post.http.post(QStringLiteral("HTTP_REQUEST_B"), server->url("/b").toString(),
                       QJsonObject{{"fontId", 12}, {"name", "x"}});
        QCOMPARE(post.answers(), 1);
        QCOMPARE(post.results.count(), 1);
        QCOMPARE(post.results.at(0).at(0).toString(), QStringLiteral("HTTP_REQUEST_B"));
        const auto req = server->lastRequest();
        QCOMPARE(req.method, QByteArray("POST"));
        QCOMPARE(QJsonDocument::fromJson(req.body).object(), (QJsonObject{{"fontId", 12}, {"name", "x"}}));
        QVERIFY(req.header("content-type").startsWith("application/json"));
    }

    void getWithParametersPutsThemInTheQuery()
    {
        server->route("GET", "/q", FakeResponse::json("{}"));
        Call call;
        call.http.get(QStringLiteral("HTTP_REQUEST_Q"), server->url("/q").toString(),
                      QJsonObject{{"page", 2}, {"name", "a b"}, {"flag", true}});
        QCOMPARE(call.answers(), 1);
        const auto req = server->lastRequest();
        QCOMPARE(req.query.queryItemValue("page"), QStringLiteral("2"));
        QCOMPARE(req.query.queryItemValue("name", QUrl::FullyDecoded), QStringLiteral("a b"));
        QCOMPARE(req.query.queryItemValue("flag"), QStringLiteral("true"));
    }

    void appServerHeadersPresentOnlyForAppServerClients()
    {
        server->route("GET", "/h", FakeResponse::json("{}"));
        JxHttp::setI18nName(QStringLiteral("de-DE"));

        Call app(true);
        app.http.setLoginToken(QStringLiteral("tok-1234"));
        app.http.get(QStringLiteral("HTTP_REQUEST_H"), server->url("/h").toString());
        QCOMPARE(app.answers(), 1);
        auto req = server->lastRequest();
        QCOMPARE(req.header("token"), QByteArray("tok-1234"));
        QCOMPARE(req.header("lang"), QByteArray("de-DE"));
        QCOMPARE(req.header("request_code"), QByteArray("HTTP_REQUEST_H"));

        Call plain(false);
        plain.http.setLoginToken(QStringLiteral("tok-1234"));
        plain.http.get(QStringLiteral("HTTP_REQUEST_H"), server->url("/h").toString());
        QCOMPARE(plain.answers(), 1);
        req = server->lastRequest();
        QVERIFY(!req.headers.contains("token"));
        QVERIFY(!req.headers.contains("lang"));
        QVERIFY(!req.headers.contains("request_code"));
    }

    // Tokens and credentials go over TLS only: to a plain-HTTP address
    // that is not the named test host a request goes without them, and a
    // client that carries secrets sends nothing at all. The fake server
    // answers both schemes on one port.
    void secretsTravelOnlyOverTls_data()
    {
        QTest::addColumn<bool>("tls");
        QTest::addColumn<QString>("testHost");  // http/plainHttpTestHost
        QTest::addColumn<bool>("secretsSent");
        QTest::newRow("https") << true << QString() << true;
        QTest::newRow("http") << false << QString() << false;
        QTest::newRow("http, another test host") << false << QStringLiteral("localhost") << false;
        QTest::newRow("http, the named test host") << false << QStringLiteral("127.0.0.1") << true;
    }
    void secretsTravelOnlyOverTls()
    {
        QFETCH(bool, tls);
        QFETCH(QString, testHost);
        QFETCH(bool, secretsSent);
        if (!server->enableTls())
            QSKIP("TLS is not available to Qt here");
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("http/plainHttpTestHost"), testHost);
        const QString base = tls ? server->tlsBaseUrl() : server->baseUrl();
        server->route("*", "/s", FakeResponse::json("{}"));
        JxHttp::setLoginTokenGlobal(QStringLiteral("global-tok-77"));
        g_logged.clear();
        qInstallMessageHandler(captureMessages);

        Call app(true);
        app.http.get(QStringLiteral("S1"), base + "/s");
        QCOMPARE(app.answers(), 1);
        QCOMPARE(server->requestCount(), 1);
        RecordedRequest req = server->lastRequest();
        QCOMPARE(req.tls, tls);
        QCOMPARE(req.header("token"), secretsSent ? QByteArray("global-tok-77") : QByteArray());
        QCOMPARE(req.header("request_code"), QByteArray("S1"));  // the request itself goes

        Call three(false);
        three.http.getFromThree(QStringLiteral("S2"), base + "/s",
                                {{"Authorization", "Bearer b-88"}, {"Cookie", "c=99"}, {"appName", "Dorvik"}});
        QCOMPARE(three.answers(), 1);
        req = server->lastRequest();
        QCOMPARE(req.header("authorization"), secretsSent ? QByteArray("Bearer b-88") : QByteArray());
        QCOMPARE(req.header("cookie"), secretsSent ? QByteArray("c=99") : QByteArray());
        QCOMPARE(req.header("appname"), QByteArray("Dorvik"));

        Call secret(false);
        secret.http.setCarriesSecrets(true);
        secret.http.post(QStringLiteral("S3"), base + "/s", QJsonObject{{"password", "pw-66"}});
        QCOMPARE(secret.answers(), 1);
        QCOMPARE(secret.results.count(), secretsSent ? 1 : 0);
        QCOMPARE(secret.errors.count(), secretsSent ? 0 : 1);
        QCOMPARE(server->requestCount(), secretsSent ? 3 : 2);  // refused before anything is sent
        qInstallMessageHandler(nullptr);
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("http/plainHttpTestHost"),
                                                    QStringLiteral("127.0.0.1"));
        const QString log = g_logged.join('\n');
        for (const char* secretText : {"global-tok-77", "b-88", "c=99", "pw-66"})
            QVERIFY2(!log.contains(QLatin1String(secretText)), qPrintable(log));
    }

    void tokenAndLanguageChangesApplyToLaterRequests()
    {
        server->route("GET", "/t", FakeResponse::json("{}"));
        JxHttp::setLoginTokenGlobal(QStringLiteral("global-1"));
        JxHttp::setI18nName(QStringLiteral("en-US"));
        QCOMPARE(JxHttp::getI18nName(), QStringLiteral("en-US"));

        Call first;
        first.http.get(QStringLiteral("C1"), server->url("/t").toString());
        QCOMPARE(first.answers(), 1);
        QCOMPARE(server->lastRequest().header("token"), QByteArray("global-1"));
        QCOMPARE(server->lastRequest().header("lang"), QByteArray("en-US"));

        // A client's own token, set before a global change, loses to it.
        Call own;
        own.http.setLoginToken(QStringLiteral("own-token"));
        own.http.get(QStringLiteral("C2"), server->url("/t").toString());
        QCOMPARE(own.answers(), 1);
        QCOMPARE(server->lastRequest().header("token"), QByteArray("own-token"));

        JxHttp::setLoginTokenGlobal(QString());
        JxHttp::setI18nName(QStringLiteral("de-DE"));
        QCOMPARE(JxHttp::getI18nName(), QStringLiteral("de-DE"));
        QCOMPARE(JxHttp::getLang(), QByteArray("de-DE"));
        server->clearRequests();
        own.results.clear();
        own.http.get(QStringLiteral("C3"), server->url("/t").toString());
        QCOMPARE(own.answers(), 1);
        QVERIFY(!server->lastRequest().headers.contains("token"));
        QCOMPARE(server->lastRequest().header("lang"), QByteArray("de-DE"));

        Call later;
        later.http.get(QStringLiteral("C4"), server->url("/t").toString());
        QCOMPARE(later.answers(), 1);
        QVERIFY(!server->lastRequest().headers.contains("token"));
    }

    void reloginSignalledOnceAndBodyStillDelivered_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("appServer");
        QTest::addColumn<int>("relogins");
        QTest::newRow("http 401") << 401 << QByteArray(R"({"ok":false,"code":401,"msg":"expired"})") << true << 1;
        QTest::newRow("http 401, plain body") << 401 << QByteArray("denied") << true << 1;
        QTest::newRow("envelope code 401") << 200 << QByteArray(R"({"ok":false,"code":401})") << true << 1;
        QTest::newRow("envelope code as text") << 200 << QByteArray(R"({"ok":false,"code":"401"})") << true << 1;
        QTest::newRow("other code") << 200 << QByteArray(R"({"ok":false,"code":500})") << true << 0;
        QTest::newRow("plain client, 401") << 401 << QByteArray(R"({"code":401})") << false << 0;
    }

    void reloginSignalledOnceAndBodyStillDelivered()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, appServer);
        QFETCH(int, relogins);
        server->route("GET", "/r", FakeResponse::json(body, status));
        QSignalSpy relogin(JxHttp::notifyCenter(), &JxHttpNotifyCenter::requireRelogin);
        Call call(appServer);
        call.http.get(QStringLiteral("HTTP_REQUEST_R"), server->url("/r").toString());
        QCOMPARE(call.answers(), 1);
        QCOMPARE(call.results.count(), 1);
        QCOMPARE(call.results.at(0).at(1).toByteArray(), body);
        QCOMPARE(relogin.count(), relogins);
    }

    void configuredReloginCodesAreHonoured()
    {
        JxHttp::setReloginCodes({10401, 10402});
        server->route("GET", "/c", FakeResponse::json(R"({"code":10402})"));
        QSignalSpy relogin(JxHttp::notifyCenter(), &JxHttpNotifyCenter::requireRelogin);
        Call call;
        call.http.get(QStringLiteral("X"), server->url("/c").toString());
        QCOMPARE(call.answers(), 1);
        QCOMPARE(relogin.count(), 1);
    }

    void transportFailuresGiveExactlyOneError_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("connection refused") << "refused";
        QTest::newRow("timeout") << "timeout";
        QTest::newRow("dropped connection") << "dropped";
        QTest::newRow("404 with a non-JSON body") << "404";
        QTest::newRow("invalid url") << "invalid";
    }

    void transportFailuresGiveExactlyOneError()
    {
        QFETCH(QString, kind);
        QString url = server->url("/f").toString();
        FakeResponse slow = FakeResponse::json("{}");
        slow.delayMs = 4000;
        if (kind == "refused")
            url = QStringLiteral("http://127.0.0.1:%1/f").arg(closedPort());
        else if (kind == "timeout")
            server->route("GET", "/f", slow);
        else if (kind == "dropped")
            server->route("GET", "/f", FakeResponse::dropped());
        else if (kind == "404")
            server->route("GET", "/f", FakeResponse::bytes("<html>missing</html>", "text/html"));
        else
            url = QStringLiteral("not a url");
        if (kind == "404") {
            FakeResponse missing = FakeResponse::bytes("<html>missing</html>", "text/html");
            missing.status = 404;
            server->route("GET", "/f", missing);
        }

        Call call;
        call.http.setHttpRequestTimeOut(300);
        call.http.get(QStringLiteral("HTTP_REQUEST_F"), url);
        QCOMPARE(call.total(), 0);
        QCOMPARE(call.answers(), 1);
        QCOMPARE(call.errors.count(), 1);
        QVERIFY(!call.errors.at(0).at(0).toString().isEmpty());
    }

    void errorStatusWithEnvelopeIsDelivered()
    {
        server->route("POST", "/e", FakeResponse::json(R"({"ok":false,"code":500,"msg":"boom"})", 500));
        Call call;
        call.http.post(QStringLiteral("E"), server->url("/e").toString(), QJsonObject{});
        QCOMPARE(call.answers(), 1);
        QCOMPARE(call.results.count(), 1);
    }

    void uploadSendsTheFileAsMultipart()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("pic one.png");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\x89PNG-bytes");
        f.close();
        server->route("POST", "/up", FakeResponse::json(R"({"ok":true})"));

        Call call;
        call.http.uploadFile(QStringLiteral("HTTP_REQUEST_UP"), server->url("/up").toString(), path);
        QCOMPARE(call.answers(), 1);
        QCOMPARE(call.results.count(), 1);
        const auto parts = server->lastRequest().parts;
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts.at(0).name, QByteArray("file"));
        QCOMPARE(parts.at(0).fileName, QByteArray("pic one.png"));
        QCOMPARE(parts.at(0).body, QByteArray("\x89PNG-bytes"));

        Call missing;
        missing.http.uploadFile(QStringLiteral("HTTP_REQUEST_UP"), server->url("/up").toString(),
                                dir.filePath("absent.png"));
        QCOMPARE(missing.total(), 0);
        QCOMPARE(missing.answers(), 1);
        QCOMPARE(missing.errors.count(), 1);
    }

    void postImageSendsPictureAndFields()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.jpg");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("jpeg");
        f.close();
        server->route("POST", "/seg", FakeResponse::json(R"({"task":"7"})"));
        Call call;
        call.http.postImage(QStringLiteral("SEG"), server->url("/seg").toString(),
                            QJsonObject{{"image_file", path}, {"sync", "0"}});
        QCOMPARE(call.answers(), 1);
        QCOMPARE(call.results.count(), 1);
        const auto parts = server->lastRequest().parts;
        QCOMPARE(parts.size(), 2);
        for (const auto& part : parts) {
            if (part.name == "image_file") {
                QCOMPARE(part.body, QByteArray("jpeg"));
                QCOMPARE(part.fileName, QByteArray("p.jpg"));
            } else {
                QCOMPARE(part.name, QByteArray("sync"));
                QCOMPARE(part.body, QByteArray("0"));
            }
        }
    }

    void extraHeadersAndFieldsAreSent()
    {
        server->route("GET", "/g3", FakeResponse::json("{}"));
        server->route("POST", "/p3", FakeResponse::json("{}"));
        Call get;
        get.http.getFromThree("G3", server->url("/g3").toString(),
                              {{"appName", "Dorvik"}, {"bad", "x\r\nInjected: 1"}, {"sign", "abc"}});
        QCOMPARE(get.answers(), 1);
        auto req = server->lastRequest();
        QCOMPARE(req.header("appname"), QByteArray("Dorvik"));
        QCOMPARE(req.header("sign"), QByteArray("abc"));
        QVERIFY(!req.headers.contains("bad"));
        QVERIFY(!req.headers.contains("injected"));

        Call post;
        post.http.postFromThree("P3", server->url("/p3").toString(), {{"phone", "enc-1"}, {"code", "enc-2"}},
                                {{"appName", "Dorvik"}});
        QCOMPARE(post.answers(), 1);
        req = server->lastRequest();
        QCOMPARE(QJsonDocument::fromJson(req.body).object(), (QJsonObject{{"phone", "enc-1"}, {"code", "enc-2"}}));
        QCOMPARE(req.header("appname"), QByteArray("Dorvik"));
    }

    void uploadFileNamesCannotBreakThePartHeader()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("we\"ird\nname.png");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        server->route("POST", "/up2", FakeResponse::json("{}"));
        Call call;
        call.http.uploadFile("UP2", server->url("/up2").toString(), path);
        QCOMPARE(call.answers(), 1);
        const auto parts = server->lastRequest().parts;
        QCOMPARE(parts.size(), 1);
        QCOMPARE(parts.at(0).fileName, QByteArray("weirdname.png"));
        QCOMPARE(parts.at(0).body, QByteArray("x"));
    }

    void downloadWritesWholeFileThenFinishes()
    {
        QTemporaryDir dir;
        const QByteArray payload(200000, 'z');
        server->route("GET", "/file.bin", FakeResponse::bytes(payload));
        const QString target = dir.filePath("sub/file.bin");
        Call call(false);
        connect(&call.http, &JxHttp::signalDownloadFinish, this, [target, payload] {
            // The file is complete at the moment of the signal.
            QFile f(target);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), payload);
        });
        call.http.downloadFile(server->url("/file.bin").toString(), target);
        QCOMPARE(call.answers(), 1);
        QCOMPARE(call.downloads.count(), 1);
        QCOMPARE(QDir(dir.filePath("sub")).entryList(QDir::Files), QStringList{"file.bin"});
    }

    void failedDownloadLeavesNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("404") << "404";
        QTest::newRow("dropped") << "dropped";
        QTest::newRow("refused") << "refused";
    }

    void failedDownloadLeavesNoFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString url = server->url("/d.bin").toString();
        if (kind == "404") {
            FakeResponse missing = FakeResponse::bytes("nope");
            missing.status = 404;
            server->route("GET", "/d.bin", missing);
        } else if (kind == "dropped") {
            server->route("GET", "/d.bin", FakeResponse::dropped());
        } else {
            url = QStringLiteral("http://127.0.0.1:%1/d.bin").arg(closedPort());
        }
        Call call(false);
        call.http.downloadFile(url, dir.filePath("d.bin"));
        QCOMPARE(call.answers(), 1);
        QCOMPARE(call.errors.count(), 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void failedDownloadKeepsAnExistingFile()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("keep.bin");
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.close();
        server->route("GET", "/k", FakeResponse::dropped());
        Call call(false);
        call.http.downloadFile(server->url("/k").toString(), target);
        QCOMPARE(call.answers(), 1);
        QCOMPARE(call.errors.count(), 1);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old"));
    }

    void downloadRefusesBadTargets_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("empty") << "";
        QTest::newRow("folder only") << "sub/";
        QTest::newRow("dot") << "sub/.";
        QTest::newRow("dot dot") << "sub/..";
    }

    void downloadRefusesBadTargets()
    {
        QFETCH(QString, relative);
        QTemporaryDir dir;
        server->route("GET", "/x", FakeResponse::bytes("data"));
        const QString target = relative.isEmpty() ? QString() : dir.path() + "/" + relative;
        Call call(false);
        call.http.downloadFile(server->url("/x").toString(), target);
        QCOMPARE(call.total(), 0);
        QCOMPARE(call.answers(), 1);
        QCOMPARE(call.errors.count(), 1);
        QCOMPARE(server->requestCount(), 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    void tokenRefreshIsAnnouncedOnChange()
    {
        QSignalSpy refreshed(JxHttp::notifyCenter(), &JxHttpNotifyCenter::sig_refreshToken);
        JxHttp::setLoginTokenGlobal("t-1");
        JxHttp::setLoginTokenGlobal("t-1");
        JxHttp::setLoginTokenGlobal(QString());
        QCOMPARE(refreshed.count(), 2);
    }

    void clientOnAWorkerThreadAnswersThere()
    {
        server->route("GET", "/w", FakeResponse::json(R"({"ok":true})"));
        const QString url = server->url("/w").toString();
        struct Outcome {
            QByteArray body;
            bool sameThread = false;
        };
        QFuture<Outcome> done = QtConcurrent::run([url] {
            Outcome outcome;
            JxHttp http(nullptr, true);
            QEventLoop loop;
            QObject::connect(&http, &JxHttp::signalReceiveResults, &loop, [&](const QString&, const QByteArray& body) {
                outcome.body = body;
                outcome.sameThread = QThread::currentThread() == http.thread();
                loop.quit();
            });
            QObject::connect(&http, &JxHttp::signalHttpError, &loop, &QEventLoop::quit);
            QTimer::singleShot(15000, &loop, &QEventLoop::quit);
            http.get("W", url);
            loop.exec();
            return outcome;
        });
        QVERIFY(testsupport::waitUntil([&] { return done.isFinished(); }, 20000));
        QCOMPARE(done.result().body, QByteArray(R"({"ok":true})"));
        QVERIFY(done.result().sameThread);
    }

    void tokensNeverReachTheLog()
    {
        const QString token = QStringLiteral("secret-token-0123456789");
        server->route("GET", "/s401", FakeResponse::json(R"({"code":401})", 401));
        FakeResponse missing = FakeResponse::bytes("nope");
        missing.status = 404;
        server->route("GET", "/s404", missing);
        g_logged.clear();
        QtMessageHandler previous = qInstallMessageHandler(captureMessages);
        JxHttp::setLoginTokenGlobal(token);
        Call refused;
        refused.http.get("S1", server->url("/s401?token=" + token).toString());
        Call failed;
        failed.http.setLoginToken(token);
        failed.http.get("S2", server->url("/s404?t=" + token).toString());
        const int answers = refused.answers() + failed.answers();
        qInstallMessageHandler(previous);
        QCOMPARE(answers, 2);
        QVERIFY(!g_logged.isEmpty());  // something was logged about both
        for (const QString& line : qAsConst(g_logged)) {
            QVERIFY2(!line.contains(token), qPrintable(line));
            // Taking the address out of the error text raises no complaint of QUrl.
            QVERIFY2(!line.contains(QLatin1String("not permitted")), qPrintable(line));
        }
        QCOMPARE(failed.errors.count(), 1);
        const QString errorText = failed.errors.at(0).at(0).toString();
        QVERIFY2(!errorText.contains(token), qPrintable(errorText));
    }

    // A host that does not answer is one warning, not one per request,
    // until it answers again; each request still gets its error (also by
    // request code, for clients that share one).
    void unreachableHostIsLoggedOnceUntilItAnswers()
    {
        FakeResponse slow = FakeResponse::json("{}");
        slow.delayMs = 4000;
        server->route("GET", "/slow", slow);
        server->route("GET", "/fine", FakeResponse::json("{}"));
        const QString refused = QStringLiteral("http://127.0.0.1:%1/f").arg(closedPort());
        const auto warnings = [] {
            int count = 0;
            for (const QString& line : qAsConst(g_logged))
                count += line.contains(QLatin1String("cannot be reached")) ? 1 : 0;
            return count;
        };
        const auto failOnce = [](const QString& url, const QString& code) {
            Call call;
            QSignalSpy byCode(&call.http, &JxHttp::signalRequestError);
            call.http.setHttpRequestTimeOut(300);
            call.http.get(code, url);
            QCOMPARE(call.answers(), 1);
            QCOMPARE(call.errors.count(), 1);
            QCOMPARE(byCode.count(), 1);
            QCOMPARE(byCode.at(0).at(0).toString(), code);
            QCOMPARE(byCode.at(0).at(1).toString(), call.errors.at(0).at(0).toString());
        };
        g_logged.clear();
        QtMessageHandler previous = qInstallMessageHandler(captureMessages);
        for (int i = 0; i < 3; ++i)
            failOnce(refused, QStringLiteral("R%1").arg(i));
        const int refusedWarnings = warnings();
        QVERIFY(JxHttp::isKnownUnreachable(QUrl(refused)));
        // Another service: a warning of its own; after an answer the next
        // silence is told again.
        const QString slowUrl = server->url("/slow").toString();
        failOnce(slowUrl, QStringLiteral("T1"));
        failOnce(slowUrl, QStringLiteral("T2"));
        const int slowWarnings = warnings() - refusedWarnings;
        Call fine;
        fine.http.get(QStringLiteral("OK"), server->url("/fine").toString());
        QCOMPARE(fine.answers(), 1);
        QVERIFY(!JxHttp::isKnownUnreachable(QUrl(slowUrl)));
        failOnce(slowUrl, QStringLiteral("T3"));
        const int afterAnswer = warnings() - refusedWarnings - slowWarnings;
        qInstallMessageHandler(previous);
        QCOMPARE(refusedWarnings, 1);
        QCOMPARE(slowWarnings, 1);
        QCOMPARE(afterAnswer, 1);
    }

    void notifyCenterIsOneObject()
    {
        QVERIFY(JxHttp::notifyCenter() != nullptr);
        QCOMPARE(JxHttp::notifyCenter(), JxHttp::notifyCenter());
    }
};

DORVIK_TEST_CORE_MAIN(TestAppbaseHttp)
#include "tst_appbase_http.moc"
