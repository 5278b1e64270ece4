// The batch sender: the form body (gzip, Base64, percent-encoding) and the
// post to a fake collector that accepts, fails, refuses or hangs.

#include "FakeHttpServer.h"
#include "TestSupport.h"
#include "TrackTestSupport.h"

#include "HttpSender.h"

#include <QTcpServer>

using sensors_analytics::HttpSender;

class TestJxTrackSender : public QObject {
    Q_OBJECT
private slots:
    void base64Vectors_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("encoded");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("a") << QByteArray("a") << QByteArray("YQ==");
        QTest::newRow("ab") << QByteArray("ab") << QByteArray("YWI=");
        QTest::newRow("abc") << QByteArray("abc") << QByteArray("YWJj");
        QTest::newRow("binary") << QByteArray("\xfb\xff\xfe", 3) << QByteArray("+//+");
        QTest::newRow("zero bytes") << QByteArray("\0\0\0\0", 4) << QByteArray("AAAAAA==");
    }
    void base64Vectors()
    {
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, encoded);
        QCOMPARE(QByteArray::fromStdString(HttpSender::Base64Encode(input.toStdString())), encoded);
        QCOMPARE(tracktest::percentEncoded(encoded).replace("%3D", "=").replace("%2B", "+").replace("%2F", "/"),
                 encoded);
    }

    void bodiesAreGzipThenBase64ThenPercentEncoded_data()
    {
        QTest::addColumn<QByteArray>("batch");
        QTest::newRow("empty batch") << QByteArray("[]");
        QTest::newRow("one record") << QByteArray("[{\"type\":\"track\",\"event\":\"PCMakeClick\"}]");
        QTest::newRow("non-ASCII") << QByteArray("[{\"language\":\"中文\"}]");
        QByteArray large = "[";
        for (int i = 0; i < 3000; ++i)
            large += QByteArray("{\"n\":") + QByteArray::number(i * 7919 % 104729) + "},";
        large.chop(1);
        large += "]";
        QTest::newRow("larger than one output chunk") << large;
    }
    void bodiesAreGzipThenBase64ThenPercentEncoded()
    {
        QFETCH(QByteArray, batch);
        std::string body = "unchanged";
        QVERIFY(HttpSender::EncodeToRequestBody(batch.toStdString(), body));
        const QByteArray expected =
            "data_list=" + tracktest::percentEncoded(tracktest::gzip(batch).toBase64()) + "&gzip=1";
        QCOMPARE(QByteArray::fromStdString(body), expected);
        QVERIFY(QByteArray::fromStdString(body).startsWith("data_list=H4sI"));
        QCOMPARE(tracktest::batchOf(QByteArray::fromStdString(body)), batch);

        // CompressString appends to what is there.
        std::string compressed = "xy";
        QVERIFY(HttpSender::CompressString(batch.toStdString(), compressed, 9));
        QCOMPARE(QByteArray::fromStdString(compressed), "xy" + tracktest::gzip(batch));
    }

    void paddingIsPercentEncodedAtTheEnd()
    {
        // A batch whose gzip stream leaves one byte over: Base64 ends "==".
        QByteArray batch;
        for (int n = 1; n < 64; ++n) {
            batch = "[\"" + QByteArray(n, 'a') + "\"]";
            if (tracktest::gzip(batch).size() % 3 == 1)
                break;
        }
        QVERIFY(tracktest::gzip(batch).size() % 3 == 1);
        std::string body;
        QVERIFY(HttpSender::EncodeToRequestBody(batch.toStdString(), body));
        QVERIFY(QByteArray::fromStdString(body).endsWith("%3D%3D&gzip=1"));
        const QByteArray payload = QByteArray::fromStdString(body).mid(10);
        QVERIFY(!payload.contains('+') && !payload.contains('/') && !payload.left(payload.size() - 7).contains('='));
    }

    void postsTheBodyToTheCollector_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("accepted") << 200;
        QTest::newRow("server error still received") << 500;
    }
    void postsTheBodyToTheCollector()
    {
        QFETCH(int, status);
        testsupport::FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("POST", "/sa", testsupport::FakeResponse::json("{\"error\":1}", status));
        HttpSender sender(server.url(QStringLiteral("/sa?project=default")).toString().toStdString(),
                          {{"X-Fixed", "1"}});
        tracktest::MessageCapture messages;
        const QByteArray batch = "[{\"event\":\"PCMakeClick\",\"distinct_id\":\"dorvik_dev\"}]";
        QVERIFY(sender.Send(batch.toStdString(), {{"Cookie", "c=1"}}));
        QVERIFY(messages.lines(QtWarningMsg).isEmpty());
        QCOMPARE(server.requestCount(), 1);
        const testsupport::RecordedRequest request = server.lastRequest();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/sa"));
        QCOMPARE(request.query.queryItemValue(QStringLiteral("project")), QStringLiteral("default"));
        QCOMPARE(request.header("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(request.header("x-fixed"), QByteArray("1"));
        QCOMPARE(request.header("cookie"), QByteArray("c=1"));
        QCOMPARE(tracktest::batchOf(request.body), batch);
    }

    void aRefusedConnectionFails()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        HttpSender sender(QStringLiteral("http://127.0.0.1:%1/sa?project=default").arg(port).toStdString(), {});
        tracktest::MessageCapture messages;
        QVERIFY(!sender.Send("[]", {}));
        QCOMPARE(messages.count(QtWarningMsg, QStringLiteral("send track data failed:")), 1);
        // The line names the error, never the collector's address.
        QVERIFY(!messages.lines(QtWarningMsg).join(' ').contains(QStringLiteral("127.0.0.1")));
    }

    void aCollectorThatDoesNotAnswerTimesOut()
    {
        testsupport::FakeHttpServer server;
        QVERIFY(server.listen());
        testsupport::FakeResponse late = testsupport::FakeResponse::json("{}");
        late.delayMs = 600000;
        server.route("POST", "/sa", late);
        HttpSender sender(server.url(QStringLiteral("/sa")).toString().toStdString(), {}, 200);
        QCOMPARE(sender.timeoutMs(), 200);
        tracktest::MessageCapture messages;
        QVERIFY(!sender.Send("[]", {}));
        QCOMPARE(server.requestCount(), 1);
        QCOMPARE(messages.lines(QtWarningMsg).size(), 1);
        QVERIFY(messages.lines(QtWarningMsg).front().startsWith(QStringLiteral("send track data failed:")));
        QCOMPARE(HttpSender("x", {}).timeoutMs(), 3000);
    }
};

DORVIK_TEST_CORE_MAIN(TestJxTrackSender)
#include "tst_jxtrack_sender.moc"
