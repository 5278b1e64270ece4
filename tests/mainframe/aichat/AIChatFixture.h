#pragma once
// One controller against the fake server, with a plain widget standing for
// the main window (the parent of the chat's toasts).

#include "AIChatTestSupport.h"
#include "JxToastEx.h"
#include "TestSupport.h"

#include <QFutureWatcher>
#include <QLabel>
#include <QNetworkReply>
#include <QWidget>

#include <memory>

namespace aichattest {

constexpr const char* kStylesPath = "/ai/preset/style/queryTypeGroupList";
constexpr const char* kGeneratePath = "/ai/preset/style/textToImage";
constexpr const char* kFeedbackPath = "/ai/preset/style/generate/feedback";

struct ChatFixture {
    testsupport::FakeHttpServer server;
    QWidget window;
    std::unique_ptr<AIChatController> chat;
    QStringList reported;
    QList<QPair<int, QVariantList>> feedbackViews;
    bool canvasManager = true;

    bool start()
    {
        clearAiFolder();
        AIMessageStore::resetExpiryThrottle();
        signInAs(QString());
        if (!server.listen())
            return false;
        useServer(server);
        makeController();
        return true;
    }

    // A new controller in place of the one there, with the fixture's host.
    void makeController()
    {
        chat.reset(new AIChatController);
        AIChatHost host;
        host.mainWindow = [this]() -> QWidget* { return &window; };
        host.hasCanvasManager = [this] { return canvasManager; };
        host.reportEvent = [this](const QString& event, const QJsonObject&, const QJsonObject& element) {
            reported << event + QLatin1Char(':') + element.value(QStringLiteral("element_name")).toString();
        };
        host.showFeedBackView = [this](int function, const QVariantList& options) {
            feedbackViews.append({function, options});
        };
        chat->setHost(host);
    }

    ~ChatFixture()
    {
        chat.reset();
        QThreadPool::globalInstance()->waitForDone();
    }

    // The catalogue of the reply, applied.
    bool loadStyles(const QByteArray& reply)
    {
        server.route("GET", kStylesPath, testsupport::FakeResponse::json(reply));
        QSignalSpy applied(chat.get(), &AIChatController::imageStyleListChanged);
        chat->requestStyleGroups();
        return testsupport::waitForSignal(applied);
    }

    QStringList toasts() const
    {
        QStringList texts;
        for (Jxen::JxToastEx* toast : window.findChildren<Jxen::JxToastEx*>())
            texts << toast->textLabel()->text();
        return texts;
    }

    QList<testsupport::RecordedRequest> generateRequests() const { return server.requests("POST", kGeneratePath); }

    QJsonObject lastGenerateBody() const
    {
        const auto requests = generateRequests();
        return requests.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(requests.last().body).object();
    }

    // Entries of the shown list that are not the tip.
    QVariantList shownEntries() const
    {
        QVariantList list = chat->messageList();
        if (!list.isEmpty() && list.first().toMap().value(QStringLiteral("isTipText")).toBool())
            list.removeFirst();
        return list;
    }

    // The controller's background tasks (the conversation's and the
    // history's loads, a regeneration's look-up) have all answered: each
    // task's watcher goes once its answer has been handled.
    bool tasksAnswered()
    {
        return testsupport::waitUntil([this] { return chat->findChildren<QFutureWatcherBase*>().isEmpty(); });
    }

    // The controller's requests still on their way (a request is on its way
    // from the moment it is sent).
    int requestsOnTheirWay() const
    {
        int running = 0;
        for (const QNetworkReply* reply : chat->findChildren<QNetworkReply*>())
            running += reply->isRunning() ? 1 : 0;
        return running;
    }

    // Waits for the conversation load and the first history page.
    bool settle()
    {
        return testsupport::waitUntil([this] { return !chat->messagesLoading() && !chat->historyLoadingMore(); });
    }
};

}  // namespace aichattest
