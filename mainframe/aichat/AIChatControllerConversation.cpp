// The current user, the conversation loaded from the store on the global
// thread pool, and the history gallery paged in by 24 answers.

#include "AIChatController.h"

#include "AIMessageStore.h"
#include "Common.h"
#include "JxAccountManager.h"
#include "JxHelper.h"

#include <QLocale>

namespace {

constexpr int kConversationLimit = 120;
constexpr int kHistoryPage = 24;
constexpr int kRowSize = 3;

}  // namespace

QString AIChatController::currentUserKey() const
{
    Jxen::JxAccountManager* account = Jxen::JxAccountManager::Instance();
    if (account->getLoginState() && !account->getAccountId().isEmpty())
        return QStringLiteral("account:%1").arg(account->getAccountId());
    return QStringLiteral("guest:%1").arg(Jxen::JxHelper::getDeviceUuid());
}

void AIChatController::ensureCurrentUser()
{
    const QString key = currentUserKey();
    if (key == m_currentUserKey)
        return;
    ++m_userEpoch;
    ++m_messagesLoadGeneration;
    ++m_historyLoadGeneration;
    ++m_regenerateGeneration;
    ++m_styleGroupGeneration;
    m_currentUserKey = key;
    m_generationInFlight = false;
    m_messagesLoading = false;
    m_feedbackInFlight.clear();
    m_imageCacheDownloadKeys.clear();
    m_pendingCanvasAdds.clear();
    m_imageCacheDownloadQueue.clear();
    m_activeImageCacheDownloads = 0;
    m_messages.clear();
    m_historyMessages.clear();
    m_historyGalleryRows.clear();
    m_historyCount = 0;
    m_historyHasMore = true;
    m_historyLoadingMore = false;
    m_messageList = buildDisplayMessages(QVariantList());
    emit messageListChanged();
    emit historyGalleryRowsChanged();
    emit historyHasMoreChanged();
    emit historyLoadingMoreChanged();
    emit generationInFlightChanged();
}

void AIChatController::loadMessages()
{
    if (m_currentUserKey.isEmpty())
        m_currentUserKey = currentUserKey();
    if (m_messagesLoading)
        return;
    const QString key = m_currentUserKey;
    const qint64 epoch = m_userEpoch;
    const qint64 generation = ++m_messagesLoadGeneration;
    m_messagesLoading = true;
    m_historyMessages.clear();
    m_historyGalleryRows.clear();
    m_historyCount = 0;
    m_historyHasMore = true;
    m_historyLoadingMore = false;
    emit historyGalleryRowsChanged();
    emit historyHasMoreChanged();
    emit historyLoadingMoreChanged();

    using Result = QPair<QString, QVariantList>;
    Common::runAsyncWithWatcher(
        this,
        [key]() -> Result {
            AIMessageStore store;
            return Result(key, store.loadRecentMessages(key, kConversationLimit));
        },
        [this, key, epoch, generation](const Result& result) {
            if (generation != m_messagesLoadGeneration || epoch != m_userEpoch || result.first != m_currentUserKey)
                return;
            m_messagesLoading = false;
            m_messages = resolveMessageImageSourcesInList(result.second);
            scheduleImageCacheSyncForMessages(m_messages);
            m_messageList = buildDisplayMessages(m_messages);
            emit messageListChanged();
        },
        // A load that threw is logged by the helper; its own flag is
        // cleared so that the next display loads again.
        [this, epoch, generation](const QString&) {
            if (generation == m_messagesLoadGeneration && epoch == m_userEpoch)
                m_messagesLoading = false;
        });
    loadMoreHistory();
}

void AIChatController::loadMoreHistory()
{
    ensureCurrentUser();
    if (m_historyLoadingMore || (!m_historyHasMore && m_historyCount >= 1))
        return;
    const QString key = m_currentUserKey;
    const int offset = m_historyCount;
    const qint64 epoch = m_userEpoch;
    const qint64 generation = ++m_historyLoadGeneration;
    m_historyLoadingMore = true;
    emit historyLoadingMoreChanged();

    struct Page {
        QString key;
        QVariantList messages;
        bool hasMore = false;
    };
    Common::runAsyncWithWatcher(
        this,
        [key, offset]() -> Page {
            AIMessageStore store;
            Page page;
            page.key = key;
            page.messages = store.loadHistoryMessages(key, offset, kHistoryPage, &page.hasMore);
            return page;
        },
        [this, epoch, generation](const Page& page) {
            if (generation != m_historyLoadGeneration || epoch != m_userEpoch || page.key != m_currentUserKey)
                return;
            const QVariantList resolved = resolveMessageImageSourcesInList(page.messages);
            scheduleImageCacheSyncForMessages(resolved);
            m_historyMessages.append(resolved);
            m_historyCount += resolved.size();
            m_historyHasMore = page.hasMore;
            m_historyGalleryRows = buildHistoryGalleryRows(m_historyMessages);
            m_historyLoadingMore = false;
            emit historyHasMoreChanged();
            emit historyGalleryRowsChanged();
            emit historyLoadingMoreChanged();
        },
        [this, epoch, generation](const QString&) {
            if (generation == m_historyLoadGeneration && epoch == m_userEpoch) {
                m_historyLoadingMore = false;
                emit historyLoadingMoreChanged();
            }
        });
}

QVariantList AIChatController::buildDisplayMessages(const QVariantList& messages) const
{
    AIChatMessageData tip;
    tip.userKey = m_currentUserKey;
    tip.byMe = false;
    tip.timestamp = QDateTime::currentDateTime().addSecs(-600);
    tip.isTipText = true;
    QVariantList list;
    list.append(messageDataToMap(tip));
    list.append(messages);
    return list;
}

QVariantList AIChatController::buildHistoryGalleryRows(const QVariantList& history) const
{
    QVariantList rows;
    QString currentLabel;
    QVariantList pending;
    auto flush = [&rows, &pending] {
        for (int start = 0; start < pending.size(); start += kRowSize) {
            QVariantMap row;
            row.insert(QStringLiteral("rowType"), QStringLiteral("images"));
            row.insert(QStringLiteral("items"), pending.mid(start, kRowSize));
            rows.append(row);
        }
        pending.clear();
    };
    for (const QVariant& value : history) {
        const QVariantMap message = value.toMap();
        if (message.value(QStringLiteral("byMe")).toBool())
            continue;
        QVariantList items;
        for (const QString& url : message.value(QStringLiteral("imageUrls")).toStringList()) {
            if (url.trimmed().isEmpty())
                continue;
            QVariantMap item;
            item.insert(QStringLiteral("receiveId"), message.value(QStringLiteral("receiveId")).toLongLong());
            item.insert(QStringLiteral("styleId"), message.value(QStringLiteral("styleId")).toLongLong());
            item.insert(QStringLiteral("imageUrl"), url);
            item.insert(QStringLiteral("scale"), message.value(QStringLiteral("scale")).toInt());
            items.append(item);
        }
        if (items.isEmpty())
            continue;
        const QDateTime time = message.value(QStringLiteral("timestamp")).toDateTime();
        const QString label = time.isValid() ? QLocale().toString(time, QStringLiteral("yyyy/MM/dd")) : QString();
        if (label != currentLabel) {
            flush();
            currentLabel = label;
            QVariantMap header;
            header.insert(QStringLiteral("rowType"), QStringLiteral("header"));
            header.insert(QStringLiteral("dateLabel"), label.isEmpty() ? QStringLiteral("--/--/--") : label);
            rows.append(header);
        }
        for (const QVariant& item : items) {
            pending.append(item);
            if (pending.size() == kRowSize)
                flush();
        }
    }
    flush();
    return rows;
}

void AIChatController::resetHistoryGallery()
{
    m_historyMessages.clear();
    m_historyGalleryRows.clear();
    m_historyCount = 0;
    m_historyHasMore = true;
    m_historyLoadingMore = false;
}
