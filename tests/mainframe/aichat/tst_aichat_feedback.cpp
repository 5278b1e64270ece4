#include "TestSupport.h"

#include "AIChatFixture.h"
#include "JxHttp.h"

using namespace aichattest;
using testsupport::FakeResponse;

// Likes and dislikes of generated pictures, against the fake server.
class TestAiChatFeedback : public QObject {
    Q_OBJECT

    std::unique_ptr<ChatFixture> f;

    bool generate(qint64 taskId)
    {
        f->server.route("POST", kGeneratePath,
                        FakeResponse::json(generateReply(taskId, {QStringLiteral("ftp://h/p.png")})));
        f->chat->sendMessage(QStringLiteral("picture please"));
        return testsupport::waitUntil([this] { return !f->chat->generationInFlight(); });
    }

    QList<QJsonObject> feedbackBodies() const
    {
        QList<QJsonObject> bodies;
        for (const auto& request : f->server.requests("POST", kFeedbackPath))
            bodies << QJsonDocument::fromJson(request.body).object();
        return bodies;
    }

    QVariantMap shownAnswer(qint64 id) const
    {
        return f->chat->findReceiveMessage(f->chat->messageList(), id, f->chat->shownUserKey());
    }

    // Waits until the request for id has been answered and handled.
    bool settled(qint64 id)
    {
        return testsupport::waitUntil([&] { return !f->chat->feedbackInFlight().contains(id); });
    }

private slots:
    void init()
    {
        f.reset(new ChatFixture);
        QVERIFY(f->start());
        QVERIFY(f->loadStyles(styleReply({{0, {1}}})));
        QVERIFY(generate(60));
    }

    void cleanup() { f.reset(); }

    void replyVerdicts_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("transport");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("toast");
        QTest::newRow("ok true") << QByteArray("{\"ok\": true}") << false << true << "";
        QTest::newRow("code 0 only") << QByteArray("{\"code\": 0}") << false << true << "";
        QTest::newRow("ok false code 0") << QByteArray("{\"ok\": false, \"code\": 0}") << false << true << "";
        QTest::newRow("refused without msg")
            << QByteArray("{\"ok\": false, \"code\": 500, \"msg\": \" \"}") << false << false << "cut_Send_failed";
        QTest::newRow("refused with msg")
            << QByteArray("{\"ok\": false, \"code\": 500, \"msg\": \"no\"}") << false << false << "";
        QTest::newRow("empty object") << QByteArray("{}") << false << false << "cut_Send_failed";
        QTest::newRow("ok as text") << QByteArray("{\"ok\": \"true\", \"code\": 3}") << false << false
                                    << "cut_Send_failed";
        QTest::newRow("not json") << QByteArray("<html>") << false << false << "cut_Send_failed";
        QTest::newRow("transport") << QByteArray() << true << false << "cut_NetworkError";
    }

    void replyVerdicts()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, transport);
        QFETCH(bool, accepted);
        QFETCH(QString, toast);
        FakeResponse response = FakeResponse::json(reply);
        if (transport) {
            response = FakeResponse::bytes("down", "text/plain");
            response.status = 503;
        }
        f->server.route("POST", kFeedbackPath, response);
        QSignalSpy changed(f->chat.get(), &AIChatController::receiveFeedbackChanged);
        f->chat->like(60);
        QVERIFY(settled(60));
        QCOMPARE(feedbackBodies().size(), 1);
        const QJsonObject body = feedbackBodies().first();
        QCOMPARE(body.value("taskId").toInt(), 60);
        QCOMPARE(body.value("feedbackType").toInt(), 1);
        QVERIFY(!body.contains("reason"));
        QCOMPARE(changed.count(), accepted ? 1 : 0);
        QCOMPARE(shownAnswer(60).value("isLike").toBool(), accepted);
        QCOMPARE(f->toasts(), toast.isEmpty() ? QStringList() : QStringList{toast});
        AIMessageStore store;
        QCOMPARE(store.loadMessages(f->chat->shownUserKey()).last().toMap().value("isLike").toBool(), accepted);
    }

    void ratingsReplaceEachOther()
    {
        f->server.route("POST", kFeedbackPath, FakeResponse::json("{\"ok\": true}"));
        QSignalSpy changed(f->chat.get(), &AIChatController::receiveFeedbackChanged);
        QSignalSpy rows(f->chat.get(), &AIChatController::historyGalleryRowsChanged);
        f->chat->like(60);
        QVERIFY(settled(60));
        QCOMPARE(changed.last(), (QList<QVariant>{60LL, true, false}));
        QVERIFY(rows.count() >= 1);  // the history held the answer
        QVERIFY(f->chat->findReceiveMessage(f->chat->historyMessages(), 60, f->chat->shownUserKey())
                    .value("isLike")
                    .toBool());
        // A dislike of a liked answer turns the like off and asks why.
        f->chat->unlike(60);
        QVERIFY(settled(60));
        QCOMPARE(feedbackBodies().last().value("feedbackType").toInt(), 2);
        QCOMPARE(changed.last(), (QList<QVariant>{60LL, false, true}));
        QCOMPARE(f->feedbackViews.size(), 1);
        QCOMPARE(f->feedbackViews.first().first, 2);
        const QVariantList reasons = f->feedbackViews.first().second;
        QCOMPARE(reasons.size(), 3);
        QCOMPARE(reasons.at(0).toMap(), (QVariantMap{{"id", 8}, {"label", "cut_styleMismatch"}}));
        QCOMPARE(reasons.at(1).toMap(), (QVariantMap{{"id", 9}, {"label", "cut_OutputQuality"}}));
        QCOMPARE(reasons.at(2).toMap(), (QVariantMap{{"id", 0}, {"labelKey", "cut_others1"}}));
        // Withdrawing the dislike sends 0 and opens nothing.
        f->chat->unlike(60);
        QVERIFY(settled(60));
        QCOMPARE(feedbackBodies().last().value("feedbackType").toInt(), 0);
        QCOMPARE(changed.last(), (QList<QVariant>{60LL, false, false}));
        QCOMPARE(f->feedbackViews.size(), 1);
        // Like, then like again withdraws it.
        f->chat->like(60);
        QVERIFY(settled(60));
        f->chat->like(60);
        QVERIFY(settled(60));
        QCOMPARE(feedbackBodies().last().value("feedbackType").toInt(), 0);
        QVERIFY(!shownAnswer(60).value("isLike").toBool());
    }

    void oneRequestAtATimePerAnswer()
    {
        f->server.route("POST", kFeedbackPath, FakeResponse::held());
        f->chat->like(60);
        f->chat->like(60);
        f->chat->unlike(60);
        QTRY_COMPARE_WITH_TIMEOUT(f->server.heldCount("POST", kFeedbackPath), 1, 30000);
        QCOMPARE(f->chat->feedbackInFlight(), QSet<qlonglong>{60});
        QVERIFY(f->server.releaseHeld("POST", kFeedbackPath,
                                      FakeResponse::json("{\"ok\": false, \"code\": 1, \"msg\": \"x\"}")));
        QVERIFY(settled(60));
        QCOMPARE(feedbackBodies().size(), 1);
        f->chat->like(60);
        QTRY_COMPARE_WITH_TIMEOUT(f->server.heldCount("POST", kFeedbackPath), 1, 30000);
        QCOMPARE(feedbackBodies().size(), 2);
        f->server.releaseHeld("POST", kFeedbackPath, FakeResponse::json("{}"));
        QVERIFY(settled(60));
    }

    void unknownAnswersSendNothing()
    {
        f->chat->like(0);
        f->chat->unlike(404);
        f->chat->requestReceiveFeedback(0, 1, QString());
        QVERIFY(f->chat->feedbackInFlight().isEmpty());
        // A reason is sent trimmed, only when given.
        f->server.route("POST", kFeedbackPath, FakeResponse::json("{\"ok\": true}"));
        f->chat->requestReceiveFeedback(60, 2, QStringLiteral("  too dark "));
        QVERIFY(settled(60));
        QCOMPARE(feedbackBodies().size(), 1);
        QCOMPARE(feedbackBodies().first().value("reason").toString(), QStringLiteral("too dark"));
    }

    void replyForAnEarlierUserChangesNothing()
    {
        f->server.route("POST", kFeedbackPath, FakeResponse::held());
        const QString guest = f->chat->shownUserKey();
        f->chat->unlike(60);
        QTRY_COMPARE_WITH_TIMEOUT(f->server.heldCount("POST", kFeedbackPath), 1, 30000);
        signInAs(QStringLiteral("55"));
        f->chat->ensureCurrentUser();
        QVERIFY(f->chat->feedbackInFlight().isEmpty());
        QSignalSpy changed(f->chat.get(), &AIChatController::receiveFeedbackChanged);
        QVERIFY(f->server.releaseHeld("POST", kFeedbackPath, FakeResponse::json("{\"ok\": true}")));
        // The reply is handled once its client is gone.
        QTRY_VERIFY_WITH_TIMEOUT(f->chat->findChildren<JxHttp*>().isEmpty(), 30000);
        QCOMPARE(changed.count(), 0);
        QVERIFY(f->feedbackViews.isEmpty());
        QVERIFY(f->toasts().isEmpty());
        AIMessageStore store;
        QVERIFY(!store.loadMessages(guest).last().toMap().value("isUnLike").toBool());
        signInAs(QString());
    }
};

DORVIK_TEST_MAIN(TestAiChatFeedback)
#include "tst_aichat_feedback.moc"
