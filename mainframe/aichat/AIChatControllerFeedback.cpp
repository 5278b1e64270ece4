// Feedback on generated pictures: like, dislike and withdrawing a rating,
// sent to the server and, once accepted, stored and shown; an accepted
// dislike opens the user centre's feedback dialog with three reasons.

#include "AIChatController.h"

#include "AIMessageStore.h"
#include "Common.h"
#include "DorvikLog.h"
#include "JxAccountManager.h"
#include "JxHttp.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The user centre's rating dialog without picture attachments.
constexpr int kFeedbackFunctionRating = 2;

}  // namespace

QVariantList AIChatController::dislikeReasons()
{
    return {QVariantMap{
                {QStringLiteral("id"), 8},
                {QStringLiteral("label"), QStringLiteral(QT_TRANSLATE_NOOP("AIChatController", "cut_styleMismatch"))}},
            QVariantMap{
                {QStringLiteral("id"), 9},
                {QStringLiteral("label"), QStringLiteral(QT_TRANSLATE_NOOP("AIChatController", "cut_OutputQuality"))}},
            QVariantMap{
                {QStringLiteral("id"), 0},
                {QStringLiteral("labelKey"), QStringLiteral(QT_TRANSLATE_NOOP("AIChatController", "cut_others1"))}}};
}

void AIChatController::like(qlonglong receiveId)
{
    ensureCurrentUser();
    const QVariantMap message = findReceiveMessage(m_messageList, receiveId, m_currentUserKey);
    if (message.isEmpty())
        return;
    requestReceiveFeedback(receiveId, message.value(QStringLiteral("isLike")).toBool() ? 0 : 1, QString());
}

void AIChatController::unlike(qlonglong receiveId)
{
    ensureCurrentUser();
    const QVariantMap message = findReceiveMessage(m_messageList, receiveId, m_currentUserKey);
    if (message.isEmpty())
        return;
    requestReceiveFeedback(receiveId, message.value(QStringLiteral("isUnLike")).toBool() ? 0 : 2, QString());
}

void AIChatController::requestReceiveFeedback(qlonglong receiveId, int feedbackType, const QString& reason)
{
    ensureCurrentUser();
    if (receiveId < 1 || m_feedbackInFlight.contains(receiveId))
        return;
    m_feedbackInFlight.insert(receiveId);
    const QString userKey = m_currentUserKey;
    const qint64 epoch = m_userEpoch;
    QJsonObject body;
    body.insert(QStringLiteral("taskId"), receiveId);
    body.insert(QStringLiteral("feedbackType"), feedbackType);
    if (!reason.trimmed().isEmpty())
        body.insert(QStringLiteral("reason"), reason.trimmed());

    auto* client = new JxHttp(this, true);
    connect(client, &JxHttp::signalReceiveResults, this,
            [this, receiveId, epoch, userKey, client, feedbackType](const QString&, const QByteArray& data) {
                client->deleteLater();
                m_feedbackInFlight.remove(receiveId);
                const aichatreplies::FeedbackReply reply = aichatreplies::readFeedbackReply(data);
                if (!reply.readable) {
                    qCWarning(lcDorvik) << "parse AI feedback response failed:" << data.size() << "bytes";
                    if (isCurrent(epoch, userKey))
                        showToast(tr("cut_Send_failed"));
                    return;
                }
                if (!isCurrent(epoch, userKey))
                    return;
                if (reply.accepted) {
                    updateReceiveFeedback(receiveId, feedbackType == 1, feedbackType == 2);
                    if (feedbackType == 2 && m_host.showFeedBackView)
                        m_host.showFeedBackView(kFeedbackFunctionRating, dislikeReasons());
                    return;
                }
                const int code = reply.code;
                const QString& msg = reply.msg;
                qCWarning(lcDorvik) << "request AI feedback business failed:" << code << msg;
                if (msg.isEmpty())
                    showToast(tr("cut_Send_failed"));
            });
    connect(client, &JxHttp::signalHttpError, this, [this, receiveId, epoch, userKey, client](const QString& message) {
        client->deleteLater();
        m_feedbackInFlight.remove(receiveId);
        qCWarning(lcDorvik) << "request AI feedback failed:" << message;
        if (isCurrent(epoch, userKey))
            showToast(QCoreApplication::translate("SubBridge", "cut_NetworkError"));
    });
    client->setLoginToken(Jxen::JxAccountManager::Instance()->getAccountToken());
    client->post(QStringLiteral("HTTP_REQUEST_AI_GENERATE_FEEDBACK"),
                 Common::Instance()->getHost() + QStringLiteral("/ai/preset/style/generate/feedback"), body);
}

bool AIChatController::patchFeedbackInList(QVariantList& list, qlonglong receiveId, bool isLike, bool isUnLike) const
{
    bool changed = false;
    for (int i = 0; i < list.size(); ++i) {
        QVariantMap message = list.at(i).toMap();
        if (message.value(QStringLiteral("receiveId")).toLongLong() != receiveId
            || message.value(QStringLiteral("byMe")).toBool()
            || message.value(QStringLiteral("userId")).toString() != m_currentUserKey)
            continue;
        message.insert(QStringLiteral("isLike"), isLike);
        message.insert(QStringLiteral("isUnLike"), isUnLike);
        list[i] = message;
        changed = true;
    }
    return changed;
}

void AIChatController::updateReceiveFeedback(qlonglong receiveId, bool isLike, bool isUnLike)
{
    ensureCurrentUser();
    m_store->updateFeedback(m_currentUserKey, receiveId, isLike, isUnLike);
    patchFeedbackInList(m_messages, receiveId, isLike, isUnLike);
    const bool shownChanged = patchFeedbackInList(m_messageList, receiveId, isLike, isUnLike);
    if (patchFeedbackInList(m_historyMessages, receiveId, isLike, isUnLike)) {
        m_historyGalleryRows = buildHistoryGalleryRows(m_historyMessages);
        emit historyGalleryRowsChanged();
    }
    if (shownChanged)
        emit receiveFeedbackChanged(receiveId, isLike, isUnLike);
}
