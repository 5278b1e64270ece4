#pragma once
// The AI chat's messages on disk: the SQLite table ai_messages in
// "<app data>/ai/AIMessage.db", one row per message (AIChatMessageData),
// rows keyed by the user they belong to. Every statement binds its values.
//
// Each instance opens its own named connection ("ai_message_store_<address>")
// and must be used only on the thread that created it; several instances
// may use the file at once. The controller keeps one on the GUI thread;
// background loads make a short-lived one each.
//
// Encodings: picture lists as compact JSON arrays of strings ("[]",
// ["a","b"]), timestamps as ISO 8601 text with milliseconds, flags as 1/0.
//
// Expiry: messages older than 60 days are deleted with their cached picture
// files, and the picture cache folder is swept of files older than that.
// It runs on the first store operation of the process and then at most
// once every 6 hours, whichever instance and thread comes first. Only files
// whose real path (symbolic links resolved) lies inside "<app data>/ai/"
// are ever deleted; on case-sensitive file systems the comparison is
// case-sensitive.

#include "AIChatMessageData.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class QDateTime;
class QSqlQuery;

class AIMessageStore : public QObject {
    Q_OBJECT
public:
    explicit AIMessageStore(QObject* parent = nullptr);
    ~AIMessageStore() override;

    bool ensureDatabase();
    bool ensureTable();

    // Every message of the user, oldest first.
    QVariantList loadMessages(const QString& userKey);
    // The newest `limit` messages of the user, oldest first.
    QVariantList loadRecentMessages(const QString& userKey, int limit);
    // One page of answers with pictures, newest first (timestamp, then id);
    // *hasMore tells whether a further page exists.
    QVariantList loadHistoryMessages(const QString& userKey, int offset, int limit, bool* hasMore);
    // The newest prompt that led to the answer receiveId (empty when none).
    QVariantMap loadSendMessageByReceiveId(const QString& userKey, qlonglong receiveId);
    // Writes the new row id into message.id on success.
    bool insertMessage(AIChatMessageData& message);
    bool updateImageCacheUrls(const QString& userKey, qlonglong receiveId, const QStringList& imageUrls,
                              const QStringList& networkImageUrls, const QStringList& localImageUrls);
    bool updateFeedback(const QString& userKey, qlonglong receiveId, bool isLike, bool isUnLike);
    bool removeUserData(const QString& userKey);

    void maybeTrimExpiredMessages();
    void trimExpiredMessages();
    // Forgets when the process last trimmed: the next store operation trims.
    static void resetExpiryThrottle();

    QString encodeStringList(const QStringList& list) const;
    QStringList decodeStringList(const QString& text) const;

    QString connectionName() const { return m_connectionName; }
    QString databasePath() const { return m_databasePath; }
    // "<app data>/ai".
    static QString aiFolder();

private:
    bool ensureColumn(const QString& column);
    QVariantMap readRow(const QSqlQuery& query) const;
    void sweepCacheFolder(const QString& folder, const QDateTime& cutoff);

    QString m_connectionName;
    QString m_databasePath;
    QSqlDatabase m_db;
};
