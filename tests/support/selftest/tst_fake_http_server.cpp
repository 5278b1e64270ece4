#include "FakeHttpServer.h"
#include "TestSupport.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>

using testsupport::FakeHttpServer;
using testsupport::FakeResponse;

class TestFakeHttpServer : public QObject {
    Q_OBJECT

    QNetworkReply* waitFor(QNetworkReply* reply)
    {
        QSignalSpy finished(reply, &QNetworkReply::finished);
        if (!reply->isFinished())
            testsupport::waitForSignal(finished);
        return reply;
    }

private slots:
    void answersScriptedRoutesAndRecords()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        QVERIFY(server.port() != 0);
        server.route("POST", "/api/login", FakeResponse::json(R"({"ok":true})"));

        QNetworkAccessManager nam;
        QNetworkRequest request(server.url("/api/login?lang=en&x=1"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        request.setRawHeader("REQUEST_CODE", "42");
        std::unique_ptr<QNetworkReply> reply(waitFor(nam.post(request, QByteArray(R"({"name":"a"})"))));

        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QCOMPARE(reply->readAll(), QByteArray(R"({"ok":true})"));

        QCOMPARE(server.requestCount(), 1);
        const auto recorded = server.lastRequest();
        QCOMPARE(recorded.method, QByteArray("POST"));
        QCOMPARE(recorded.path, QStringLiteral("/api/login"));
        QCOMPARE(recorded.query.queryItemValue("lang"), QStringLiteral("en"));
        QCOMPARE(recorded.header("request_code"), QByteArray("42"));
        QCOMPARE(recorded.body, QByteArray(R"({"name":"a"})"));
    }

    void unscriptedRoutesAre404AndRecorded()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("GET", "/known", FakeResponse::json("{}"));

        QNetworkAccessManager nam;
        std::unique_ptr<QNetworkReply> wrongPath(waitFor(nam.get(QNetworkRequest(server.url("/unknown")))));
        QCOMPARE(wrongPath->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
        std::unique_ptr<QNetworkReply> wrongMethod(
            waitFor(nam.post(QNetworkRequest(server.url("/known")), QByteArray("x"))));
        QCOMPARE(wrongMethod->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);

        QCOMPARE(server.requests("GET", "/unknown").size(), 1);
        QCOMPARE(server.requests("POST", "/known").size(), 1);
        QCOMPARE(server.requests("GET", "/known").size(), 0);
    }

    void queuedAnswersComeFirstThenTheStandingRoute()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("GET", "/r", FakeResponse::json("standing"));
        server.enqueue("GET", "/r", FakeResponse::json("first", 503));

        QNetworkAccessManager nam;
        std::unique_ptr<QNetworkReply> a(waitFor(nam.get(QNetworkRequest(server.url("/r")))));
        std::unique_ptr<QNetworkReply> b(waitFor(nam.get(QNetworkRequest(server.url("/r")))));
        QCOMPARE(a->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 503);
        QCOMPARE(a->readAll(), QByteArray("first"));
        QCOMPARE(b->readAll(), QByteArray("standing"));
    }

    // A held request waits, unanswered, until the test answers it; later
    // requests of the route are held in turn and released oldest first.
    void heldRequestsWaitForTheTest()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("GET", "/slow", FakeResponse::held());
        QNetworkAccessManager nam;
        std::unique_ptr<QNetworkReply> first(nam.get(QNetworkRequest(server.url("/slow?n=1"))));
        QTRY_COMPARE_WITH_TIMEOUT(server.heldCount("GET", "/slow"), 1, 30000);
        std::unique_ptr<QNetworkReply> second(nam.get(QNetworkRequest(server.url("/slow?n=2"))));
        QTRY_COMPARE_WITH_TIMEOUT(server.heldCount("GET", "/slow"), 2, 30000);
        QVERIFY(!first->isFinished() && !second->isFinished());
        QVERIFY(server.releaseHeld("GET", "/slow", FakeResponse::json("{\"n\":1}")));
        waitFor(first.get());
        QCOMPARE(first->readAll(), QByteArray("{\"n\":1}"));
        QVERIFY(!second->isFinished());
        QVERIFY(server.releaseHeld("GET", "/slow", FakeResponse::json("{\"n\":2}", 500)));
        waitFor(second.get());
        QCOMPARE(second->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 500);
        QVERIFY(!server.releaseHeld("GET", "/slow", FakeResponse::json("{}")));
    }

    void handlersSeeTheRequest()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("*", "/echo",
                     [](const testsupport::RecordedRequest& r) { return FakeResponse::json(r.method + ":" + r.body); });
        QNetworkAccessManager nam;
        std::unique_ptr<QNetworkReply> reply(waitFor(nam.put(QNetworkRequest(server.url("/echo")), QByteArray("abc"))));
        QCOMPARE(reply->readAll(), QByteArray("PUT:abc"));
    }

    void multipartPartsAreSplit()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("POST", "/upload", FakeResponse::json("{}"));

        auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart text;
        text.setHeader(QNetworkRequest::ContentDispositionHeader, QVariant("form-data; name=\"kind\""));
        text.setBody("avatar");
        QHttpPart file;
        file.setHeader(QNetworkRequest::ContentTypeHeader, QVariant("image/png"));
        file.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QVariant("form-data; name=\"file\"; filename=\"a.png\""));
        const QByteArray binary("\x89PNG\r\n\x1a\n\0\1\2--boundary-like\r\n", 26);
        file.setBody(binary);
        multi->append(text);
        multi->append(file);

        QNetworkAccessManager nam;
        std::unique_ptr<QNetworkReply> reply(waitFor(nam.post(QNetworkRequest(server.url("/upload")), multi)));
        multi->setParent(reply.get());
        QCOMPARE(reply->error(), QNetworkReply::NoError);

        const auto parts = server.lastRequest().parts;
        QCOMPARE(parts.size(), 2);
        QCOMPARE(parts.at(0).name, QByteArray("kind"));
        QCOMPARE(parts.at(0).body, QByteArray("avatar"));
        QCOMPARE(parts.at(1).name, QByteArray("file"));
        QCOMPARE(parts.at(1).fileName, QByteArray("a.png"));
        QCOMPARE(parts.at(1).contentType, QByteArray("image/png"));
        QCOMPARE(parts.at(1).body, binary);
    }

    void servesBinaryDownloads()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        QByteArray blob;
        for (int i = 0; i < 300000; ++i)
            blob.append(char(i % 251));
        server.route("GET", "/files/big.bin", FakeResponse::bytes(blob));

        QNetworkAccessManager nam;
        std::unique_ptr<QNetworkReply> reply(waitFor(nam.get(QNetworkRequest(server.url("/files/big.bin")))));
        QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(),
                 QStringLiteral("application/octet-stream"));
        QCOMPARE(reply->readAll(), blob);
    }

    void delaysAndDropsReplies()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        FakeResponse slow = FakeResponse::json("late");
        slow.delayMs = 400;
        server.route("GET", "/slow", slow);
        server.route("GET", "/drop", FakeResponse::dropped());

        QNetworkAccessManager nam;
        // No answer while the timers due before the delay (400 ms, coarse:
        // 380 at the earliest) fire; then it comes.
        QNetworkReply* pending = nam.get(QNetworkRequest(server.url("/slow")));
        QVERIFY(testsupport::letTimersFire(300));
        QVERIFY(!pending->isFinished());
        std::unique_ptr<QNetworkReply> late(waitFor(pending));
        QCOMPARE(late->readAll(), QByteArray("late"));

        // A client timeout shorter than the delay sees no answer.
        QNetworkRequest impatient(server.url("/slow"));
        impatient.setTransferTimeout(100);
        std::unique_ptr<QNetworkReply> timedOut(waitFor(nam.get(impatient)));
        QCOMPARE(timedOut->error(), QNetworkReply::OperationCanceledError);

        std::unique_ptr<QNetworkReply> dropped(waitFor(nam.get(QNetworkRequest(server.url("/drop")))));
        QVERIFY(dropped->error() != QNetworkReply::NoError);
        QVERIFY(dropped->readAll().isEmpty());
        // Qt retries an idempotent request once on a closed connection.
        QVERIFY(!server.requests("GET", "/drop").isEmpty());
    }
};

DORVIK_TEST_CORE_MAIN(TestFakeHttpServer)
#include "tst_fake_http_server.moc"
