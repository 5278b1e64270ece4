// Text-to-image requests: sending a prompt, resending a failed one,
// regenerating the pictures of an answer, and the reply handling that shows
// and stores the exchange.

#include "AIChatController.h"

#include "AIMessageStore.h"
#include "Common.h"
#include "DorvikLog.h"
#include "JxAccountManager.h"
#include "JxHttp.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace {

constexpr int kConversationLimit = 120;

}  // namespace

bool AIChatController::isCurrent(qint64 epoch, const QString& userKey) const
{
    return epoch == m_userEpoch && userKey == m_currentUserKey;
}

QString AIChatController::imageRatioPreset(int scaleType) const
{
    switch (scaleType) {
    case 1: return QStringLiteral("ratio_2_3");
    case 2: return QStringLiteral("ratio_3_2");
    default: return QStringLiteral("square");
    }
}

void AIChatController::sendMessage(const QString& text)
{
    if (m_generationInFlight)
        return;
    ensureCurrentUser();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || m_selectImgStyleId <= 0)
        return;
    sendMessageInternal(trimmed, m_selectImgStyleId, m_selectedScaleType, m_selectedImageCount);
}

void AIChatController::reSendMessage(const QVariantMap& message)
{
    if (m_generationInFlight)
        return;
    ensureCurrentUser();
    const AIChatMessageData record = messageDataFromMap(message);
    removeTransientMessage(record.transientId);
    sendMessageInternal(record.sendMessage, record.styleId, record.scale, record.imageCount);
}

void AIChatController::regenerate(qlonglong receiveId)
{
    if (m_generationInFlight)
        return;
    ensureCurrentUser();
    if (receiveId <= 0)
        return;
    const qint64 generation = ++m_regenerateGeneration;
    const qint64 epoch = m_userEpoch;
    const QString userKey = m_currentUserKey;
    using Result = QPair<QString, QVariantMap>;
    Common::runAsyncWithWatcher(
        this,
        [userKey, receiveId]() -> Result {
            AIMessageStore store;
            return Result(userKey, store.loadSendMessageByReceiveId(userKey, receiveId));
        },
        [this, generation, epoch](const Result& result) {
            if (generation != m_regenerateGeneration || epoch != m_userEpoch || result.first != m_currentUserKey
                || result.second.isEmpty())
                return;
            const AIChatMessageData record = messageDataFromMap(result.second);
            sendMessageInternal(record.sendMessage, record.styleId, record.scale, record.imageCount);
        },
        [](const QString&) {});
}

void AIChatController::removeTransientMessage(const QString& transientId)
{
    for (int i = 0; i < m_messageList.size(); ++i) {
        if (m_messageList.at(i).toMap().value(QStringLiteral("transientId")).toString() == transientId) {
            m_messageList.removeAt(i);
            return;
        }
    }
}

void AIChatController::patchTransientMessage(const QString& transientId, const QVariantMap& patch)
{
    for (int i = 0; i < m_messageList.size(); ++i) {
        QVariantMap entry = m_messageList.at(i).toMap();
        if (entry.value(QStringLiteral("transientId")).toString() != transientId)
            continue;
        for (auto it = patch.cbegin(); it != patch.cend(); ++it)
            entry.insert(it.key(), it.value());
        m_messageList[i] = entry;
        return;
    }
}

bool AIChatController::replaceReceiveMessageInList(QVariantList& list, qlonglong receiveId,
                                                   const QVariantMap& message) const
{
    bool replaced = false;
    for (int i = 0; i < list.size(); ++i) {
        const QVariantMap entry = list.at(i).toMap();
        if (entry.value(QStringLiteral("receiveId")).toLongLong() == receiveId
            && !entry.value(QStringLiteral("byMe")).toBool()) {
            list[i] = message;
            replaced = true;
        }
    }
    return replaced;
}

void AIChatController::sendMessageInternal(const QString& text, qlonglong styleId, int scaleType, int imageCount)
{
    if (m_generationInFlight)
        return;
    const QString prompt = text.trimmed();
    if (styleId < 1 || prompt.isEmpty())
        return;
    ensureCurrentUser();
    const int count = imageCount >= 2 ? imageCount : 1;
    setGenerationInFlight(true);
    const QString transientId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString loadingId = transientId + QStringLiteral("_loading");

    AIChatMessageData sent;
    sent.userKey = m_currentUserKey;
    sent.byMe = true;
    sent.timestamp = QDateTime::currentDateTime();
    sent.sendMessage = prompt;
    sent.sendIsSuccess = true;
    sent.styleId = styleId;
    sent.scale = scaleType;
    sent.style = styleTypeForId(styleId);
    sent.imageCount = count;
    sent.transientId = transientId;
    AIChatMessageData loading;
    loading.userKey = m_currentUserKey;
    loading.timestamp = sent.timestamp;
    loading.inSendding = true;
    loading.transientId = loadingId;
    m_messageList.append(messageDataToMap(sent));
    m_messageList.append(messageDataToMap(loading));
    emit messageListChanged();

    QJsonObject body;
    body.insert(QStringLiteral("prompt"), prompt);
    body.insert(QStringLiteral("presetStyleId"), styleId);
    body.insert(QStringLiteral("generateNum"), count);
    body.insert(QStringLiteral("imageSizePreset"), imageRatioPreset(scaleType));

    const qint64 epoch = m_userEpoch;
    const QString userKey = m_currentUserKey;
    auto* client = new JxHttp(this, true);
    connect(client, &JxHttp::signalReceiveResults, this,
            [this, epoch, userKey, client, transientId, sent](const QString&, const QByteArray& reply) {
                onGenerateReply(client, epoch, userKey, transientId, sent, reply);
            });
    connect(client, &JxHttp::signalHttpError, this,
            [this, epoch, userKey, client, transientId](const QString& message) {
                client->deleteLater();
                qCWarning(lcDorvik) << "request AI image failed:" << message;
                applyGenerateFailure(epoch, userKey, transientId, QT_TR_NOOP("cut_Send_failed"));
            });
    client->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    client->post(QStringLiteral("HTTP_REQUEST_AI_TEXT_TO_IMAGE"),
                 Common::Instance()->getHost() + QStringLiteral("/ai/preset/style/textToImage"), body);
}

void AIChatController::applyGenerateFailure(qint64 epoch, const QString& userKey, const QString& transientId,
                                            const char* key)
{
    if (!isCurrent(epoch, userKey))
        return;
    setGenerationInFlight(false);
    patchTransientMessage(transientId, {{QStringLiteral("sendIsSuccess"), false}});
    removeTransientMessage(transientId + QStringLiteral("_loading"));
    emit messageListChanged();
    showToast(tr(key));
}

void AIChatController::onGenerateReply(JxHttp* client, qint64 epoch, const QString& userKey, const QString& transientId,
                                       const AIChatMessageData& sentRecord, const QByteArray& body)
{
    client->deleteLater();
    const aichatreplies::GenerateReply reply = aichatreplies::readGenerateReply(body);
    switch (reply.outcome) {
    case aichatreplies::GenerateReply::Unreadable:
        qCWarning(lcDorvik) << "parse AI generate response failed:" << body.size() << "bytes";
        applyGenerateFailure(epoch, userKey, transientId, QT_TR_NOOP("cut_Send_failed"));
        return;
    case aichatreplies::GenerateReply::Refused:
        qCWarning(lcDorvik) << "request AI image business failed:" << reply.code << reply.msg;
        applyGenerateFailure(epoch, userKey, transientId, QT_TR_NOOP("cut_Send_failed2"));
        return;
    case aichatreplies::GenerateReply::Invalid:
        qCWarning(lcDorvik) << "request AI image result invalid:" << reply.code << reply.msg;
        applyGenerateFailure(epoch, userKey, transientId, QT_TR_NOOP("cut_Send_failed2"));
        return;
    case aichatreplies::GenerateReply::Accepted: break;
    }
    const qint64 taskId = reply.taskId;
    const QStringList& urls = reply.urls;
    const QStringList& ids = reply.ids;

    // Stored for the user who sent it, whoever is shown now.
    AIChatMessageData sent = sentRecord;
    sent.receiveId = taskId;
    sent.transientId.clear();
    AIChatMessageData received;
    received.userKey = userKey;
    received.byMe = false;
    received.timestamp = QDateTime::currentDateTime();
    received.sendIsSuccess = true;
    received.receiveId = taskId;
    received.styleId = sent.styleId;
    received.scale = sent.scale;
    received.style = sent.style;
    received.imageCount = sent.imageCount;
    for (int i = 0; i < urls.size(); ++i) {
        received.imageUrls.append(urls.at(i));
        received.networkImageUrls.append(urls.at(i));
        received.localImageUrls.append(QString());
        received.imageIds.append(ids.at(i));
    }
    m_store->insertMessage(sent);
    m_store->insertMessage(received);
    if (!isCurrent(epoch, userKey))
        return;

    setGenerationInFlight(false);
    removeTransientMessage(transientId + QStringLiteral("_loading"));
    patchTransientMessage(transientId,
                          {{QStringLiteral("receiveId"), taskId}, {QStringLiteral("sendIsSuccess"), true}});
    const QVariantMap resolved = resolveMessageImageSources(messageDataToMap(received));
    m_messages.append(messageDataToMap(sent));
    m_messages.append(resolved);
    if (m_messages.size() > kConversationLimit) {
        m_messages = m_messages.mid(m_messages.size() - kConversationLimit);
        m_messageList = buildDisplayMessages(m_messages);
    } else {
        m_messageList.append(resolved);
    }
    m_historyMessages.prepend(resolved);
    ++m_historyCount;
    m_historyGalleryRows = buildHistoryGalleryRows(m_historyMessages);
    emit historyGalleryRowsChanged();
    emit messageListChanged();
    scheduleImageCacheSyncForMessage(resolved);
}
