#include "BusyWorkers.h"
#include "ProgramEndWorkers.h"
#include "TestSupport.h"

#include "AIChatFixture.h"
#include "Common.h"
#include "JxHelper.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThread>

#include <memory>

using namespace aichattest;
using testsupport::FakeResponse;

namespace {

qint64 idOf(const QVariant& v)
{
    return v.toMap().value(QStringLiteral("id")).toLongLong();
}

QList<qint64> idsOf(const QVariantList& list)
{
    QList<qint64> ids;
    for (const QVariant& v : list)
        ids << idOf(v);
    return ids;
}

QVariantMap answerMap(qint64 receiveId, const QDateTime& time, const QStringList& urls, int scale = 0)
{
    AIChatMessageData m;
    m.receiveId = receiveId;
    m.timestamp = time;
    m.imageUrls = urls;
    m.styleId = 5;
    m.scale = scale;
    return messageDataToMap(m);
}

}  // namespace

// The chat controller: selections, the style catalogue, the network state,
// text-to-image requests, the current user and the history gallery.
class TestAiChatController : public QObject {
    Q_OBJECT

    std::unique_ptr<ChatFixture> f;

private slots:
    void init()
    {
        f.reset(new ChatFixture);
        QVERIFY(f->start());
    }

    void cleanup()
    {
        Jxen::setProgramEnded(false);
        f.reset();
    }

    // --- the end ---

    // The controller goes while its picture worker is converting: the GUI
    // thread does not wait for it, and the worker and its thread delete
    // themselves once the conversion is over.
    void goingDoesNotWaitForAConversion()
    {
        QThread* thread = nullptr;
        for (QThread* child : f->chat->findChildren<QThread*>())
            thread = child;
        QVERIFY(thread && thread->isRunning());
        const QString fault = testsupport::endWhileBusy({thread}, [this] { f->chat.reset(); });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The controller is still there when the program ends: the end lets its
    // picture worker go and waits for it within its bound; the controller
    // goes afterwards without it.
    void theProgramsEndLetsThePictureWorkerGo()
    {
        const QList<QThread*> threads = f->chat->findChildren<QThread*>();
        QCOMPARE(threads.size(), 1);
        const QString fault = testsupport::endOfProgramWaitsFor(threads.first());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        f->chat.reset();
    }

    // --- selections and panel state ---

    void selectCountStoresAtLeastOne_data()
    {
        QTest::addColumn<qlonglong>("given");
        QTest::addColumn<int>("stored");
        QTest::newRow("0") << 0LL << 1;
        QTest::newRow("1") << 1LL << 1;
        QTest::newRow("-3") << -3LL << 1;
        QTest::newRow("5") << 5LL << 5;
    }

    void selectCountStoresAtLeastOne()
    {
        QFETCH(qlonglong, given);
        QFETCH(int, stored);
        QSignalSpy changed(f->chat.get(), &AIChatController::selectedImageCountChanged);
        f->chat->selectCount(given);
        f->chat->selectCount(given);
        QCOMPARE(f->chat->selectedImageCount(), stored);
        QCOMPARE(changed.count(), 2);
    }

    void selectionsAreStoredAsGiven()
    {
        QSignalSpy style(f->chat.get(), &AIChatController::selectImgStyleIdChanged);
        QSignalSpy scale(f->chat.get(), &AIChatController::selectedScaleTypeChanged);
        f->chat->selectImageStyle(987654321012LL);
        f->chat->selectScaleStyle(2);
        QCOMPARE(f->chat->selectImgStyleId(), 987654321012LL);
        QCOMPARE(f->chat->selectedScaleType(), 2);
        QCOMPARE(style.count(), 1);
        QCOMPARE(scale.count(), 1);
    }

    void resetPanelStateSelectsTheFirstStyle()
    {
        QSignalSpy order(f->chat.get(), &AIChatController::selectedImageCountChanged);
        f->chat->selectImageStyle(44);
        f->chat->selectScaleStyle(1);
        f->chat->selectCount(2);
        f->chat->resetPanelState();
        QCOMPARE(f->chat->selectImgStyleId(), 0LL);  // empty catalogue
        QCOMPARE(f->chat->selectedScaleType(), 0);
        QCOMPARE(f->chat->selectedImageCount(), 1);

        QVERIFY(f->loadStyles(styleReply({{1, {30, 31}}, {0, {10, 11}}})));
        f->chat->selectImageStyle(31);
        QSignalSpy style(f->chat.get(), &AIChatController::selectImgStyleIdChanged);
        f->chat->resetPanelState();
        QCOMPARE(f->chat->selectImgStyleId(), 10LL);
        QCOMPARE(style.count(), 1);
    }

    void closeImagePreviewWithoutWindowResets()
    {
        QSignalSpy preview(f->chat.get(), &AIChatController::previewImageChanged);
        f->chat->closeImagePreview();
        QCOMPARE(preview.count(), 1);
        QCOMPARE(f->chat->previewImageUrl(), QString());
        QCOMPARE(f->chat->previewImageScale(), 0);
    }

    // --- the style catalogue ---

    void groupsSortByRankThenType()
    {
        QVERIFY(f->loadStyles(styleReply({{1, {1}}, {0, {2}}, {2, {3}}, {0, {4}}, {7, {5}}, {-1, {6}}})));
        QList<qint64> types;
        for (const QVariant& g : f->chat->imageStyleGroup())
            types << g.toMap().value(QStringLiteral("type")).toLongLong();
        QCOMPARE(types, (QList<qint64>{0, 0, 2, 1, -1, 7}));
        // Groups of equal type keep the server's order.
        QCOMPARE(f->chat->styleGroups().at(0).styleList.first().id, qint64(2));
        QCOMPARE(f->chat->styleGroups().at(1).styleList.first().id, qint64(4));
        // A style takes its group's type, not its own.
        QCOMPARE(f->chat->getStyleItemForId(5).type, qint64(7));
        QCOMPARE(f->chat->styleTypeForId(3), 2);
        QCOMPARE(f->chat->styleTypeForId(404), 0);
        QCOMPARE(f->chat->getStyleItemForId(404).id, qint64(0));
        QVERIFY(f->chat->getStyleItemForId(404).name.isEmpty());
        // The first cut style is selected.
        QCOMPARE(f->chat->selectImgStyleId(), 2LL);
    }

    void stylesSortStablyAndFlattenByPosition()
    {
        const QJsonArray sorted{QJsonObject{{"id", 1}, {"sort", 3}, {"name", "a"}},
                                QJsonObject{{"id", 2}, {"sort", 1}, {"name", "b"}},
                                QJsonObject{{"id", 3}, {"sort", "3"}, {"name", "c"}},
                                QJsonObject{{"id", 4}, {"sort", 2}, {"name", 17}},
                                7,
                                QJsonValue()};
        const QJsonArray data{QJsonObject{{"type", 0}, {"styleList", sorted}},
                              QJsonObject{{"type", 2}, {"styleList", QJsonArray{1, "x"}}}, "not a group"};
        QVERIFY(f->loadStyles(json(QJsonObject{{"data", data}})));
        QCOMPARE(f->chat->styleGroups().size(), 1);  // the group without objects is gone
        QCOMPARE(idsOf(f->chat->imageStyleGroup().first().toMap().value("styleList").toList()),
                 (QList<qint64>{2, 4, 1, 3}));
        QVERIFY(f->chat->getStyleItemForId(4).name.isEmpty());  // not a string

        // a1 a2 / b1 b2 b3 / c1 flatten to a1 b1 c1 a2 b2 b3.
        QVERIFY(f->loadStyles(styleReply({{0, {11, 12}}, {2, {21, 22, 23}}, {1, {31}}})));
        QCOMPARE(idsOf(f->chat->imageStyleList()), (QList<qint64>{11, 21, 31, 12, 22, 23}));
        QCOMPARE(f->chat->selectImgStyleId(), 2LL);  // a positive selection stays, even unknown
        const QVariantMap first = f->chat->imageStyleList().first().toMap();
        QCOMPARE(first.value("previewUrl").toString(), Common::Instance()->replaceHost(QStringLiteral("/p/11.png")));
    }

    void catalogueIsAskedOnceAndAgainAfterAFailure()
    {
        // Signed in from the start: every request carries the login token.
        Jxen::JxAccountManager::Instance()->setAccountToken(QStringLiteral("tok-1"));
        f->server.route("GET", kStylesPath, FakeResponse::json("not json"));
        f->chat->prepareForDisplay();
        f->chat->prepareForDisplay();
        QTRY_COMPARE_WITH_TIMEOUT(f->server.requests("GET", kStylesPath).size(), 1, 30000);
        // The unparseable reply allows a new request, without going offline.
        QVERIFY(testsupport::waitUntil([&] {
            f->chat->prepareForDisplay();
            return f->server.requests("GET", kStylesPath).size() >= 2;
        }));
        QVERIFY(!f->chat->aiNetworkUnavailable());
        f->server.route("GET", kStylesPath, FakeResponse::json(styleReply({{0, {1}}})));
        QSignalSpy applied(f->chat.get(), &AIChatController::imageStyleListChanged);
        QVERIFY(testsupport::waitUntil([&] {
            f->chat->prepareForDisplay();
            return applied.count() > 0;
        }));
        for (const auto& request : f->server.requests("GET", kStylesPath))
            QCOMPARE(request.header("token"), QByteArray("tok-1"));
        const int asked = f->server.requests("GET", kStylesPath).size();
        QVERIFY(f->tasksAnswered());
        f->chat->prepareForDisplay();
        QVERIFY(f->tasksAnswered());
        QCOMPARE(f->requestsOnTheirWay(), 0);
        QCOMPARE(f->server.requests("GET", kStylesPath).size(), asked);
        Jxen::JxAccountManager::Instance()->setAccountToken(QString());
    }

    void transportErrorGoesOfflineAndAReloadComesBack()
    {
        f->server.route("GET", kStylesPath, FakeResponse::dropped());
        QSignalSpy offline(f->chat.get(), &AIChatController::aiNetworkUnavailableChanged);
        f->chat->requestStyleGroups();
        QVERIFY(testsupport::waitForSignal(offline));
        QVERIFY(f->chat->aiNetworkUnavailable());

        // A failing check while offline shows the toast once; a second press
        // while it runs sends nothing.
        f->server.route("GET", kStylesPath, FakeResponse::held());
        QSignalSpy refreshing(f->chat.get(), &AIChatController::aiNetworkRefreshingChanged);
        f->chat->refreshAiChatNetworkState();
        f->chat->refreshAiChatNetworkState();
        QVERIFY(f->chat->aiNetworkRefreshing());
        QTRY_COMPARE_WITH_TIMEOUT(f->server.heldCount("GET", kStylesPath), 1, 30000);
        FakeResponse failure = FakeResponse::bytes("down", "text/plain");
        failure.status = 503;
        QVERIFY(f->server.releaseHeld("GET", kStylesPath, failure));
        QTRY_VERIFY_WITH_TIMEOUT(!f->chat->aiNetworkRefreshing(), 30000);
        QCOMPARE(refreshing.count(), 2);
        QCOMPARE(f->toasts(), QStringList{"cut_NetworkError"});
        QVERIFY(f->chat->aiNetworkUnavailable());

        // A good check clears the offline state and asks for the catalogue.
        f->server.route("GET", kStylesPath, FakeResponse::json(styleReply({{0, {1}}})));
        QSignalSpy applied(f->chat.get(), &AIChatController::imageStyleListChanged);
        f->chat->refreshAiChatNetworkState();
        QVERIFY(testsupport::waitForSignal(applied));
        QVERIFY(!f->chat->aiNetworkUnavailable());
        QCOMPARE(f->chat->imageStyleList().size(), 1);
        QCOMPARE(f->toasts().size(), 1);

        // A failing check while online shows nothing.
        f->server.route("GET", kStylesPath, FakeResponse::dropped());
        f->chat->refreshAiChatNetworkState();
        QTRY_VERIFY_WITH_TIMEOUT(!f->chat->aiNetworkRefreshing(), 30000);
        QCOMPARE(f->toasts().size(), 1);
    }

    // --- text to image ---

    void sendPostsTheSelectionsAndShowsTheExchange()
    {
        QVERIFY(f->loadStyles(styleReply({{2, {77}}})));
        Jxen::JxAccountManager::Instance()->setAccountToken(QStringLiteral("tok-2"));
        f->server.route("POST", kGeneratePath, FakeResponse::held());
        f->chat->selectCount(0);
        f->chat->selectScaleStyle(1);
        f->chat->ensureCurrentUser();
        QSignalSpy flag(f->chat.get(), &AIChatController::generationInFlightChanged);
        f->chat->sendMessage(QStringLiteral("   "));
        QCOMPARE(flag.count(), 0);
        QCOMPARE(f->shownEntries().size(), 0);
        f->chat->sendMessage(QStringLiteral("  a cat on a mat  "));
        QVERIFY(f->chat->generationInFlight());
        const QVariantList shown = f->shownEntries();
        QCOMPARE(shown.size(), 2);
        const QVariantMap sent = shown.at(0).toMap();
        QCOMPARE(sent.value("sendMessage").toString(), QStringLiteral("a cat on a mat"));
        QVERIFY(sent.value("byMe").toBool());
        QCOMPARE(sent.value("style").toInt(), 2);
        QCOMPARE(sent.value("transientId").toString().size(), 36);
        QCOMPARE(shown.at(1).toMap().value("transientId").toString(),
                 sent.value("transientId").toString() + QStringLiteral("_loading"));
        QVERIFY(shown.at(1).toMap().value("inSendding").toBool());
        // A second send while the first runs is ignored.
        f->chat->sendMessage(QStringLiteral("another"));
        QTRY_COMPARE_WITH_TIMEOUT(f->server.heldCount("POST", kGeneratePath), 1, 30000);
        QCOMPARE(f->generateRequests().size(), 1);
        const QJsonObject body = f->lastGenerateBody();
        QCOMPARE(body.value("prompt").toString(), QStringLiteral("a cat on a mat"));
        QCOMPARE(body.value("presetStyleId").toInt(), 77);
        QCOMPARE(body.value("generateNum").toInt(), 1);
        QCOMPARE(body.value("imageSizePreset").toString(), QStringLiteral("ratio_2_3"));
        QCOMPARE(f->generateRequests().first().header("token"), QByteArray("tok-2"));
        Jxen::JxAccountManager::Instance()->setAccountToken(QString());

        QSignalSpy history(f->chat.get(), &AIChatController::historyGalleryRowsChanged);
        QVERIFY(f->server.releaseHeld("POST", kGeneratePath,
                                      FakeResponse::json(generateReply(9001, {"http://127.0.0.1:9/a.png"}))));
        QTRY_VERIFY_WITH_TIMEOUT(!f->chat->generationInFlight(), 30000);
        const QVariantList after = f->shownEntries();
        QCOMPARE(after.size(), 2);
        QCOMPARE(after.at(0).toMap().value("receiveId").toLongLong(), 9001LL);
        QCOMPARE(after.at(1).toMap().value("imageUrls").toStringList(), QStringList{"http://127.0.0.1:9/a.png"});
        QCOMPARE(after.at(1).toMap().value("imageIds").toStringList(), QStringList{"img1"});
        QVERIFY(history.count() >= 1);
        QCOMPARE(f->chat->historyCount(), 1);
        // Both records are stored for the user.
        AIMessageStore store;
        const QVariantList rows = store.loadMessages(f->chat->shownUserKey());
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).toMap().value("receiveId").toLongLong(), 9001LL);
        QVERIFY(rows.at(0).toMap().value("byMe").toBool());
        QCOMPARE(rows.at(1).toMap().value("styleId").toLongLong(), 77LL);
        QCOMPARE(rows.at(1).toMap().value("scale").toInt(), 1);
    }

    void ratioTexts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "square";
        QTest::newRow("1") << 1 << "ratio_2_3";
        QTest::newRow("2") << 2 << "ratio_3_2";
        QTest::newRow("7") << 7 << "square";
    }

    void ratioTexts()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        QCOMPARE(f->chat->imageRatioPreset(index), text);
    }

    void replyVerdicts_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QString>("toast");
        const QByteArray pictures =
            "{\"taskId\": 5, \"imageList\": [{\"imageUrl\": \"http://h/a.png\", \"imageId\": \"1\"}]}";
        QTest::newRow("success without ok and code") << QByteArray("{\"data\": " + pictures + "}") << false << "";
        QTest::newRow("task id as text") << QByteArray(
            "{\"ok\": true, \"data\": {\"taskId\": \"6\", \"imageList\": [{\"imageUrl\": \"http://h/a.png\"}]}}")
                                         << false << "";
        QTest::newRow("ok false") << QByteArray("{\"ok\": false, \"data\": " + pictures + "}") << false
                                  << "cut_Send_failed2";
        QTest::newRow("code 200") << QByteArray("{\"ok\": true, \"code\": 200, \"data\": " + pictures + "}") << false
                                  << "cut_Send_failed2";
        QTest::newRow("invalid json") << QByteArray("<html>") << false << "cut_Send_failed";
        QTest::newRow("array") << QByteArray("[1]") << false << "cut_Send_failed";
        QTest::newRow("empty image list") << QByteArray("{\"ok\": true, \"data\": {\"taskId\": 5, \"imageList\": []}}")
                                          << false << "cut_Send_failed2";
        QTest::newRow("no object pictures")
            << QByteArray("{\"ok\": true, \"data\": {\"taskId\": 5, \"imageList\": [1, \"x\"]}}") << false
            << "cut_Send_failed2";
        QTest::newRow("task id 0") << QByteArray(
            "{\"ok\": true, \"data\": {\"taskId\": 0, \"imageList\": [{\"imageUrl\": \"u\"}]}}")
                                   << false << "cut_Send_failed2";
        QTest::newRow("transport error") << QByteArray() << true << "cut_Send_failed";
    }

    void replyVerdicts()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, drop);
        QFETCH(QString, toast);
        QVERIFY(f->loadStyles(styleReply({{0, {1}}})));
        f->server.route("POST", kGeneratePath, drop ? FakeResponse::dropped() : FakeResponse::json(reply));
        f->chat->sendMessage(QStringLiteral("hello"));
        QTRY_VERIFY_WITH_TIMEOUT(!f->chat->generationInFlight(), 30000);
        const QVariantList shown = f->shownEntries();
        AIMessageStore store;
        const QVariantList stored = store.loadMessages(f->chat->shownUserKey());
        if (toast.isEmpty()) {
            QVERIFY(f->toasts().isEmpty());
            QCOMPARE(shown.size(), 2);
            QCOMPARE(stored.size(), 2);
        } else {
            QCOMPARE(f->toasts(), QStringList{toast});
            QCOMPARE(shown.size(), 1);  // the loading entry is gone
            QCOMPARE(shown.first().toMap().value("sendIsSuccess").toBool(), false);
            QVERIFY(stored.isEmpty());
        }
    }

    void resendUsesTheFailedEntrysParameters()
    {
        QVERIFY(f->loadStyles(styleReply({{0, {1, 2}}})));
        f->server.route("POST", kGeneratePath, FakeResponse::json("{\"ok\": false}"));
        f->chat->selectImageStyle(2);
        f->chat->selectScaleStyle(2);
        f->chat->selectCount(2);
        f->chat->sendMessage(QStringLiteral("first"));
        QTRY_VERIFY_WITH_TIMEOUT(!f->chat->generationInFlight(), 30000);
        const QVariantMap failed = f->shownEntries().first().toMap();
        QCOMPARE(failed.value("sendIsSuccess").toBool(), false);

        f->chat->selectImageStyle(1);
        f->chat->selectScaleStyle(0);
        f->chat->selectCount(1);
        f->server.route("POST", kGeneratePath, FakeResponse::held());
        f->chat->reSendMessage(failed);
        const QVariantList shown = f->shownEntries();
        QCOMPARE(shown.size(), 2);  // the failed entry went, a new pair came
        QVERIFY(shown.first().toMap().value("transientId") != failed.value("transientId"));
        QTRY_COMPARE_WITH_TIMEOUT(f->server.heldCount("POST", kGeneratePath), 1, 30000);
        const QJsonObject body = f->lastGenerateBody();
        QCOMPARE(body.value("prompt").toString(), QStringLiteral("first"));
        QCOMPARE(body.value("presetStyleId").toInt(), 2);
        QCOMPARE(body.value("imageSizePreset").toString(), QStringLiteral("ratio_3_2"));
        QCOMPARE(body.value("generateNum").toInt(), 2);
        f->server.releaseHeld("POST", kGeneratePath, FakeResponse::json("{}"));
    }

    void regenerateAsksAgainWithTheStoredPrompt()
    {
        QVERIFY(f->loadStyles(styleReply({{0, {1, 3}}})));
        f->chat->ensureCurrentUser();
        {
            AIMessageStore store;
            AIChatMessageData sent;
            sent.userKey = f->chat->shownUserKey();
            sent.byMe = true;
            sent.timestamp = QDateTime::currentDateTime();
            sent.sendMessage = QStringLiteral("stored prompt");
            sent.receiveId = 55;
            sent.styleId = 3;
            sent.scale = 2;
            sent.imageCount = 2;
            QVERIFY(store.insertMessage(sent));
        }
        f->server.route("POST", kGeneratePath, FakeResponse::held());
        // Nothing for id 0 or an id without a stored prompt.
        f->chat->regenerate(0);
        f->chat->regenerate(404);
        // Two presses give one generation.
        f->chat->regenerate(55);
        f->chat->regenerate(55);
        QTRY_COMPARE_WITH_TIMEOUT(f->server.heldCount("POST", kGeneratePath), 1, 30000);
        // Both look-ups have answered; one generation is on its way.
        QVERIFY(f->tasksAnswered());
        QCOMPARE(f->requestsOnTheirWay(), 1);
        QCOMPARE(f->generateRequests().size(), 1);
        const QJsonObject body = f->lastGenerateBody();
        QCOMPARE(body.value("prompt").toString(), QStringLiteral("stored prompt"));
        QCOMPARE(body.value("presetStyleId").toInt(), 3);
        QCOMPARE(body.value("generateNum").toInt(), 2);
        QCOMPARE(body.value("imageSizePreset").toString(), QStringLiteral("ratio_3_2"));
        f->server.releaseHeld("POST", kGeneratePath, FakeResponse::json("{}"));
    }

    // A reply that arrives after the user changed is still stored for the
    // user who sent it; the new user's conversation is not touched.
    void staleReplyIsStoredForTheSender()
    {
        QVERIFY(f->loadStyles(styleReply({{0, {1}}})));
        f->chat->prepareForDisplay();
        QVERIFY(f->settle());
        const QString guest = f->chat->shownUserKey();
        QVERIFY(guest.startsWith(QStringLiteral("guest:")));
        f->server.route("POST", kGeneratePath, FakeResponse::held());
        f->chat->sendMessage(QStringLiteral("from the guest"));
        QTRY_COMPARE_WITH_TIMEOUT(f->server.heldCount("POST", kGeneratePath), 1, 30000);

        signInAs(QStringLiteral("42"));
        QSignalSpy list(f->chat.get(), &AIChatController::messageListChanged);
        QSignalSpy rows(f->chat.get(), &AIChatController::historyGalleryRowsChanged);
        QSignalSpy more(f->chat.get(), &AIChatController::historyHasMoreChanged);
        QSignalSpy loading(f->chat.get(), &AIChatController::historyLoadingMoreChanged);
        QSignalSpy flag(f->chat.get(), &AIChatController::generationInFlightChanged);
        f->chat->ensureCurrentUser();
        QCOMPARE(f->chat->shownUserKey(), QStringLiteral("account:42"));
        QVERIFY(!f->chat->generationInFlight());
        QCOMPARE(f->chat->messageList().size(), 1);  // the tip alone
        QCOMPARE(list.count() + rows.count() + more.count() + loading.count() + flag.count(), 5);

        QVERIFY(f->server.releaseHeld("POST", kGeneratePath,
                                      FakeResponse::json(generateReply(77, {"http://127.0.0.1:9/z.png"}))));
        AIMessageStore store;
        QTRY_COMPARE_WITH_TIMEOUT(store.loadMessages(guest).size(), 2, 30000);
        QCOMPARE(f->chat->messageList().size(), 1);
        QVERIFY(store.loadMessages(QStringLiteral("account:42")).isEmpty());
        QVERIFY(f->toasts().isEmpty());
        signInAs(QString());
    }

    void conversationKeepsTheNewest120()
    {
        QVERIFY(f->loadStyles(styleReply({{0, {1}}})));
        f->chat->ensureCurrentUser();
        {
            AIMessageStore store;
            for (int i = 0; i < 118; ++i) {
                AIChatMessageData m;
                m.userKey = f->chat->shownUserKey();
                m.byMe = true;
                m.timestamp = QDateTime::currentDateTime();
                m.sendMessage = QString::number(i);
                QVERIFY(store.insertMessage(m));
            }
        }
        f->chat->loadMessages();
        QVERIFY(f->settle());
        QCOMPARE(f->chat->loadedMessages().size(), 118);
        f->server.route("POST", kGeneratePath, FakeResponse::json(generateReply(1, {"http://127.0.0.1:9/a.png"})));
        f->chat->sendMessage(QStringLiteral("one"));
        QTRY_VERIFY_WITH_TIMEOUT(!f->chat->generationInFlight(), 30000);
        QCOMPARE(f->chat->loadedMessages().size(), 120);
        QCOMPARE(f->shownEntries().size(), 120);
        // The shown sent entry is the transient one, patched.
        QVERIFY(!f->shownEntries().at(118).toMap().value("transientId").toString().isEmpty());

        f->server.route("POST", kGeneratePath, FakeResponse::json(generateReply(2, {"http://127.0.0.1:9/b.png"})));
        f->chat->sendMessage(QStringLiteral("two"));
        QTRY_VERIFY_WITH_TIMEOUT(!f->chat->generationInFlight(), 30000);
        QCOMPARE(f->chat->loadedMessages().size(), 120);
        const QVariantList shown = f->shownEntries();
        QCOMPARE(shown.size(), 120);
        for (const QVariant& entry : shown) {
            QVERIFY(entry.toMap().value("transientId").toString().isEmpty());
            QVERIFY(!entry.toMap().value("inSendding").toBool());
        }
        QCOMPARE(shown.first().toMap().value("sendMessage").toString(), QStringLiteral("2"));
    }

    // --- current user, conversation and gallery ---

    void userKeyFollowsTheLogin()
    {
        signInAs(QString());
        QCOMPARE(f->chat->currentUserKey(), QStringLiteral("guest:") + Jxen::JxHelper::getDeviceUuid());
        Jxen::JxAccountManager::Instance()->setLoginState(true);  // signed in without an id
        QCOMPARE(f->chat->currentUserKey(), QStringLiteral("guest:") + Jxen::JxHelper::getDeviceUuid());
        signInAs(QStringLiteral("7"));
        QCOMPARE(f->chat->currentUserKey(), QStringLiteral("account:7"));
        signInAs(QString());
    }

    void userChangeResetsInTheStatedOrder()
    {
        f->chat->ensureCurrentUser();
        QStringList order;
        for (auto signal : {&AIChatController::messageListChanged, &AIChatController::historyGalleryRowsChanged,
                            &AIChatController::historyHasMoreChanged, &AIChatController::historyLoadingMoreChanged,
                            &AIChatController::generationInFlightChanged}) {
            const int index = order.size();
            Q_UNUSED(index)
            connect(f->chat.get(), signal, this, [&order, signal] {
                if (signal == &AIChatController::messageListChanged)
                    order << "list";
                else if (signal == &AIChatController::historyGalleryRowsChanged)
                    order << "rows";
                else if (signal == &AIChatController::historyHasMoreChanged)
                    order << "more";
                else if (signal == &AIChatController::historyLoadingMoreChanged)
                    order << "loading";
                else
                    order << "flag";
            });
        }
        f->chat->ensureCurrentUser();  // same user: nothing
        QVERIFY(order.isEmpty());
        signInAs(QStringLiteral("8"));
        f->chat->ensureCurrentUser();
        QCOMPARE(order, (QStringList{"list", "rows", "more", "loading", "flag"}));
        QVERIFY(f->chat->historyHasMore());
        const QVariantMap tip = f->chat->messageList().first().toMap();
        QVERIFY(tip.value("isTipText").toBool());
        QCOMPARE(tip.value("userId").toString(), QStringLiteral("account:8"));
        const qint64 age = tip.value("timestamp").toDateTime().secsTo(QDateTime::currentDateTime());
        QVERIFY(age >= 600 && age < 660);
        signInAs(QString());
        disconnect(f->chat.get(), nullptr, this, nullptr);
    }

    void conversationAndFirstPageLoadOnThePool()
    {
        f->chat->ensureCurrentUser();
        const QString user = f->chat->shownUserKey();
        {
            AIMessageStore store;
            for (int i = 0; i < 30; ++i) {
                AIChatMessageData m;
                m.userKey = user;
                m.timestamp = QDateTime::currentDateTime().addSecs(-i);
                m.receiveId = 100 + i;
                m.imageUrls = QStringList{QStringLiteral("http://127.0.0.1:9/%1.png").arg(i)};
                QVERIFY(store.insertMessage(m));
            }
        }
        f->chat->setImageCacheRetryDelay(600000);
        f->chat->loadMessages();
        f->chat->loadMessages();  // while loading: nothing more
        QVERIFY(f->settle());
        QCOMPARE(f->chat->loadedMessages().size(), 30);
        QCOMPARE(f->shownEntries().size(), 30);
        QCOMPARE(f->chat->historyCount(), 24);
        QVERIFY(f->chat->historyHasMore());
        f->chat->loadMoreHistory();
        f->chat->loadMoreHistory();  // one load
        QVERIFY(f->settle());
        QCOMPARE(f->chat->historyCount(), 30);
        QVERIFY(!f->chat->historyHasMore());
        f->chat->loadMoreHistory();  // no more pages
        QVERIFY(!f->chat->historyLoadingMore());
        QCOMPARE(f->chat->historyMessages().first().toMap().value("receiveId").toLongLong(), 100LL);
    }

    void staleHistoryPageIsDropped()
    {
        f->chat->ensureCurrentUser();
        {
            AIMessageStore store;
            AIChatMessageData m;
            m.userKey = f->chat->shownUserKey();
            m.timestamp = QDateTime::currentDateTime();
            m.receiveId = 3;
            m.imageUrls = QStringList{QStringLiteral("http://127.0.0.1:9/x.png")};
            QVERIFY(store.insertMessage(m));
        }
        f->chat->loadMessages();
        signInAs(QStringLiteral("9"));
        f->chat->ensureCurrentUser();
        QVERIFY(!f->chat->historyLoadingMore());
        QVERIFY(f->tasksAnswered());  // the first user's page among them
        QVERIFY(f->chat->historyMessages().isEmpty());
        QCOMPARE(f->chat->messageList().size(), 1);
        // The next load for the new user runs again.
        f->chat->loadMessages();
        QVERIFY(f->chat->messagesLoading());
        QVERIFY(f->settle());
        signInAs(QString());
    }

    void galleryRows_data()
    {
        QTest::addColumn<QVariantList>("history");
        QTest::addColumn<QStringList>("rows");
        const QDateTime may1(QDate(2024, 5, 1), QTime(10, 0));
        const QDateTime apr30(QDate(2024, 4, 30), QTime(10, 0));
        QVariantList seven;
        for (int i = 0; i < 7; ++i)
            seven << answerMap(i + 1, may1, {"u"});
        QTest::newRow("seven of one day") << seven << QStringList{"2024/05/01", "3", "3", "1"};
        QTest::newRow("two days") << QVariantList{answerMap(1, may1, {"a", "b"}),
                                                  answerMap(2, apr30, {"c", "d", "e", "f"})}
                                  << QStringList{"2024/05/01", "2", "2024/04/30", "3", "1"};
        QTest::newRow("blank entry") << QVariantList{answerMap(1, may1, {" ", "x"})} << QStringList{"2024/05/01", "1"};
        QTest::newRow("only blank") << QVariantList{answerMap(1, may1, {"  "})} << QStringList{};
        QTest::newRow("undated first") << QVariantList{answerMap(1, QDateTime(), {"x"})} << QStringList{"1"};
        QTest::newRow("undated after dated")
            << QVariantList{answerMap(1, may1, {"x"}), answerMap(2, QDateTime(), {"y"})}
            << QStringList{"2024/05/01", "1", "--/--/--", "1"};
        QVariantMap prompt = answerMap(1, may1, {"x"});
        prompt.insert("byMe", true);
        QTest::newRow("prompt ignored") << QVariantList{prompt} << QStringList{};
    }

    void galleryRows()
    {
        QFETCH(QVariantList, history);
        QFETCH(QStringList, rows);
        QStringList shape;
        for (const QVariant& row : f->chat->buildHistoryGalleryRows(history)) {
            const QVariantMap map = row.toMap();
            if (map.value("rowType") == QLatin1String("header"))
                shape << map.value("dateLabel").toString();
            else
                shape << QString::number(map.value("items").toList().size());
        }
        QCOMPARE(shape, rows);
    }

    void galleryItemsCarryTheAnswer()
    {
        const QVariantList rows =
            f->chat->buildHistoryGalleryRows({answerMap(12, QDateTime::currentDateTime(), {" u "}, 2)});
        const QVariantMap item = rows.at(1).toMap().value("items").toList().first().toMap();
        QCOMPARE(item.value("receiveId").toLongLong(), 12LL);
        QCOMPARE(item.value("styleId").toLongLong(), 5LL);
        QCOMPARE(item.value("imageUrl").toString(), QStringLiteral(" u "));  // untrimmed
        QCOMPARE(item.value("scale").toInt(), 2);
    }
};

DORVIK_TEST_MAIN(TestAiChatController)
#include "tst_aichat_controller.moc"
