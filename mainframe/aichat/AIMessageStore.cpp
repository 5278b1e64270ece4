#include "AIMessageStore.h"

#include "DorvikLog.h"
#include "FileUtil.h"
#include "JsonText.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace {

const QString kTable = QStringLiteral("ai_messages");
const QString kColumns = QStringLiteral(
    "id, userKey, byMe, timestamp, sendMessage, sendIsSuccess, receiveId, imageUrls, networkImageUrls, "
    "localImageUrls, imageIds, isLike, isUnLike, styleId, scale, style, imageCount");
constexpr qint64 kTrimIntervalMs = 21600000;  // 6 hours
constexpr int kExpiryDays = 60;

QMutex& trimMutex()
{
    static QMutex mutex;
    return mutex;
}

qint64& lastTrimMs()
{
    static qint64 ms = 0;
    return ms;
}

QString stamp(const QDateTime& time)
{
    return time.toString(Qt::ISODateWithMs);
}

QString sql(const QString& text)
{
    return text.arg(kTable);
}

Qt::CaseSensitivity pathCase()
{
#if defined(Q_OS_MACOS) || defined(Q_OS_WIN)
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

// True when the existing file's real path lies inside the real folder.
bool insideFolder(const QString& file, const QString& folder)
{
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    const QString realFile = QFileInfo(file).canonicalFilePath();
    if (realFolder.isEmpty() || realFile.isEmpty())
        return false;
    return realFile.startsWith(realFolder + QLatin1Char('/'), pathCase());
}

}  // namespace

QString AIMessageStore::aiFolder()
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("ai");
}

AIMessageStore::AIMessageStore(QObject* parent) : QObject(parent)
{
    m_connectionName = QStringLiteral("ai_message_store_%1").arg(quintptr(this));
    m_databasePath = aiFolder() + QDir::separator() + QStringLiteral("AIMessage.db");
    if (!FileUtil::isDirExist(aiFolder()))
        FileUtil::createDir(aiFolder());
    ensureTable();
}

AIMessageStore::~AIMessageStore()
{
    if (m_db.isValid() && m_db.isOpen())
        m_db.close();
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

bool AIMessageStore::ensureDatabase()
{
    if (m_db.isValid() && m_db.isOpen())
        return true;
    if (QSqlDatabase::contains(m_connectionName)) {
        m_db = QSqlDatabase::database(m_connectionName, false);
    } else {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    }
    m_db.setDatabaseName(m_databasePath);
    FileUtil::keepPrivate(m_databasePath);
    if (!m_db.open()) {
        qCWarning(lcDorvik) << "open AI message db failed:" << m_db.lastError().text();
        return false;
    }
    return true;
}

bool AIMessageStore::ensureTable()
{
    if (!ensureDatabase())
        return false;
    QSqlQuery query(m_db);
    if (!query.exec(sql(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS %1 (id INTEGER PRIMARY KEY AUTOINCREMENT,userKey TEXT NOT NULL,byMe INTEGER "
            "NOT NULL,timestamp TEXT NOT NULL,sendMessage TEXT,sendIsSuccess INTEGER NOT NULL,receiveId INTEGER NOT "
            "NULL DEFAULT 0,imageUrls TEXT,networkImageUrls TEXT,localImageUrls TEXT,imageIds TEXT,isLike INTEGER "
            "NOT NULL DEFAULT 0,isUnLike INTEGER NOT NULL DEFAULT 0,styleId INTEGER NOT NULL DEFAULT 0,scale INTEGER "
            "NOT NULL DEFAULT 0,style INTEGER NOT NULL DEFAULT 0,imageCount INTEGER NOT NULL DEFAULT 1)")))) {
        qCWarning(lcDorvik) << "create AI message table failed:" << query.lastError().text();
        return false;
    }
    const bool network = ensureColumn(QStringLiteral("networkImageUrls"));
    const bool local = ensureColumn(QStringLiteral("localImageUrls"));
    if (!network || !local)
        return false;
    maybeTrimExpiredMessages();
    return true;
}

bool AIMessageStore::ensureColumn(const QString& column)
{
    QSqlQuery info(m_db);
    if (!info.exec(sql(QStringLiteral("PRAGMA table_info(%1)")))) {
        qCWarning(lcDorvik) << "query AI message table info failed:" << info.lastError().text();
        return false;
    }
    while (info.next()) {
        if (info.value(1).toString() == column)
            return true;
    }
    // The column name is one of the two constants above, never outside text.
    QSqlQuery alter(m_db);
    if (!alter.exec(sql(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT")).arg(column))) {
        qCWarning(lcDorvik) << "alter AI message table failed:" << alter.lastError().text();
        return false;
    }
    return true;
}

QVariantMap AIMessageStore::readRow(const QSqlQuery& q) const
{
    AIChatMessageData m;
    m.id = q.value(0).toLongLong();
    m.userKey = q.value(1).toString();
    m.byMe = q.value(2).toLongLong() != 0;
    m.timestamp = QDateTime::fromString(q.value(3).toString(), Qt::ISODateWithMs);
    m.sendMessage = q.value(4).toString();
    m.sendIsSuccess = q.value(5).toLongLong() != 0;
    m.receiveId = q.value(6).toLongLong();
    m.imageUrls = decodeStringList(q.value(7).toString());
    m.networkImageUrls = decodeStringList(q.value(8).toString());
    m.localImageUrls = decodeStringList(q.value(9).toString());
    m.imageIds = decodeStringList(q.value(10).toString());
    m.isLike = q.value(11).toLongLong() != 0;
    m.isUnLike = q.value(12).toLongLong() != 0;
    m.styleId = q.value(13).toLongLong();
    m.scale = q.value(14).toInt();
    m.style = q.value(15).toInt();
    const int count = q.value(16).toInt();
    m.imageCount = count < 2 ? 1 : count;
    return messageDataToMap(m);
}

QVariantList AIMessageStore::loadMessages(const QString& userKey)
{
    QVariantList result;
    if (!ensureTable())
        return result;
    QSqlQuery q(m_db);
    q.prepare(sql(QStringLiteral("SELECT %2 FROM %1 WHERE userKey = ? ORDER BY id ASC")).arg(kColumns));
    q.addBindValue(userKey);
    if (!q.exec()) {
        qCWarning(lcDorvik) << "load AI messages failed:" << q.lastError().text();
        return result;
    }
    while (q.next())
        result.append(readRow(q));
    return result;
}

QVariantList AIMessageStore::loadRecentMessages(const QString& userKey, int limit)
{
    QVariantList result;
    if (!ensureTable() || limit <= 0)
        return result;
    QSqlQuery q(m_db);
    q.prepare(sql(QStringLiteral("SELECT %2 FROM %1 WHERE userKey = ? ORDER BY id DESC LIMIT ?")).arg(kColumns));
    q.addBindValue(userKey);
    q.addBindValue(limit);
    if (!q.exec()) {
        qCWarning(lcDorvik) << "load recent AI messages failed:" << q.lastError().text();
        return result;
    }
    while (q.next())
        result.prepend(readRow(q));
    return result;
}

QVariantList AIMessageStore::loadHistoryMessages(const QString& userKey, int offset, int limit, bool* hasMore)
{
    QVariantList result;
    if (hasMore)
        *hasMore = false;
    if (!ensureTable() || limit <= 0)
        return result;
    QSqlQuery q(m_db);
    q.prepare(sql(QStringLiteral("SELECT %2 FROM %1 WHERE userKey = ? AND byMe = 0 AND imageUrls IS NOT NULL AND "
                                 "imageUrls != '' AND imageUrls != '[]' ORDER BY timestamp DESC, id DESC LIMIT ? "
                                 "OFFSET ?"))
                  .arg(kColumns));
    q.addBindValue(userKey);
    q.addBindValue(limit + 1);
    q.addBindValue(qMax(0, offset));
    if (!q.exec()) {
        qCWarning(lcDorvik) << "load AI history messages failed:" << q.lastError().text();
        return result;
    }
    while (q.next())
        result.append(readRow(q));
    if (result.size() > limit) {
        if (hasMore)
            *hasMore = true;
        result.removeLast();
    }
    return result;
}

QVariantMap AIMessageStore::loadSendMessageByReceiveId(const QString& userKey, qlonglong receiveId)
{
    if (!ensureTable())
        return {};
    QSqlQuery q(m_db);
    q.prepare(sql(QStringLiteral("SELECT %2 FROM %1 WHERE userKey = ? AND byMe = 1 AND receiveId = ? ORDER BY id "
                                 "DESC LIMIT 1"))
                  .arg(kColumns));
    q.addBindValue(userKey);
    q.addBindValue(receiveId);
    if (!q.exec()) {
        qCWarning(lcDorvik) << "load AI send message failed:" << q.lastError().text();
        return {};
    }
    return q.next() ? readRow(q) : QVariantMap();
}

bool AIMessageStore::insertMessage(AIChatMessageData& m)
{
    if (!ensureTable())
        return false;
    QSqlQuery q(m_db);
    q.prepare(sql(QStringLiteral(
        "INSERT INTO %1 (userKey, byMe, timestamp, sendMessage, sendIsSuccess, receiveId, imageUrls, "
        "networkImageUrls, localImageUrls, imageIds, isLike, isUnLike, styleId, scale, style, imageCount) VALUES "
        "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")));
    q.addBindValue(m.userKey);
    q.addBindValue(m.byMe ? 1 : 0);
    q.addBindValue(stamp(m.timestamp));
    q.addBindValue(m.sendMessage);
    q.addBindValue(m.sendIsSuccess ? 1 : 0);
    q.addBindValue(m.receiveId);
    q.addBindValue(encodeStringList(m.imageUrls));
    q.addBindValue(encodeStringList(m.networkImageUrls));
    q.addBindValue(encodeStringList(m.localImageUrls));
    q.addBindValue(encodeStringList(m.imageIds));
    q.addBindValue(m.isLike ? 1 : 0);
    q.addBindValue(m.isUnLike ? 1 : 0);
    q.addBindValue(m.styleId);
    q.addBindValue(m.scale);
    q.addBindValue(m.style);
    q.addBindValue(m.imageCount < 2 ? 1 : m.imageCount);
    if (!q.exec()) {
        qCWarning(lcDorvik) << "insert AI message failed:" << q.lastError().text();
        return false;
    }
    m.id = q.lastInsertId().toLongLong();
    return true;
}

bool AIMessageStore::updateImageCacheUrls(const QString& userKey, qlonglong receiveId, const QStringList& imageUrls,
                                          const QStringList& networkImageUrls, const QStringList& localImageUrls)
{
    if (!ensureTable())
        return false;
    QSqlQuery q(m_db);
    q.prepare(
        sql(QStringLiteral("UPDATE %1 SET imageUrls = ?, networkImageUrls = ?, localImageUrls = ? WHERE "
                           "userKey = ? AND receiveId = ? AND byMe = 0")));
    q.addBindValue(encodeStringList(imageUrls));
    q.addBindValue(encodeStringList(networkImageUrls));
    q.addBindValue(encodeStringList(localImageUrls));
    q.addBindValue(userKey);
    q.addBindValue(receiveId);
    if (!q.exec()) {
        qCWarning(lcDorvik) << "update AI image cache urls failed:" << q.lastError().text();
        return false;
    }
    return true;
}

bool AIMessageStore::updateFeedback(const QString& userKey, qlonglong receiveId, bool isLike, bool isUnLike)
{
    if (!ensureTable())
        return false;
    QSqlQuery q(m_db);
    q.prepare(
        sql(QStringLiteral("UPDATE %1 SET isLike = ?, isUnLike = ? WHERE userKey = ? AND receiveId = ? AND byMe = 0")));
    q.addBindValue(isLike ? 1 : 0);
    q.addBindValue(isUnLike ? 1 : 0);
    q.addBindValue(userKey);
    q.addBindValue(receiveId);
    if (!q.exec()) {
        qCWarning(lcDorvik) << "update AI feedback failed:" << q.lastError().text();
        return false;
    }
    return true;
}

bool AIMessageStore::removeUserData(const QString& userKey)
{
    if (!ensureTable())
        return false;
    if (userKey.trimmed().isEmpty())
        return true;
    QSqlQuery q(m_db);
    q.prepare(sql(QStringLiteral("DELETE FROM %1 WHERE userKey = ?")));
    q.addBindValue(userKey);
    if (!q.exec()) {
        qCWarning(lcDorvik) << "remove AI user data failed:" << q.lastError().text();
        return false;
    }
    return true;
}

void AIMessageStore::resetExpiryThrottle()
{
    QMutexLocker lock(&trimMutex());
    lastTrimMs() = 0;
}

void AIMessageStore::maybeTrimExpiredMessages()
{
    {
        QMutexLocker lock(&trimMutex());
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (lastTrimMs() > 0 && now - lastTrimMs() < kTrimIntervalMs)
            return;
        lastTrimMs() = now;
    }
    trimExpiredMessages();
}

void AIMessageStore::trimExpiredMessages()
{
    const QDateTime cutoff = QDateTime::currentDateTime().addDays(-kExpiryDays);
    const QString cutoffText = stamp(cutoff);
    const QString folder = aiFolder();

    QSqlQuery pictures(m_db);
    pictures.prepare(sql(QStringLiteral("SELECT localImageUrls FROM %1 WHERE timestamp < ?")));
    pictures.addBindValue(cutoffText);
    if (!pictures.exec()) {
        qCWarning(lcDorvik) << "query expired AI message images failed:" << pictures.lastError().text();
    } else {
        while (pictures.next()) {
            for (const QString& entry : decodeStringList(pictures.value(0).toString())) {
                const QString trimmed = entry.trimmed();
                if (trimmed.isEmpty())
                    continue;
                const QUrl url(trimmed, QUrl::TolerantMode);
                const QString path = url.isLocalFile() ? url.toLocalFile() : trimmed;
                if (QFileInfo::exists(path) && insideFolder(path, folder))
                    FileUtil::deleteFile(QFileInfo(path).canonicalFilePath());
            }
        }
    }

    QSqlQuery trim(m_db);
    trim.prepare(sql(QStringLiteral("DELETE FROM %1 WHERE timestamp < ?")));
    trim.addBindValue(cutoffText);
    if (!trim.exec())
        qCWarning(lcDorvik) << "trim AI messages failed:" << trim.lastError().text();

    const QString cache = folder + QDir::separator() + QStringLiteral("image_cache");
    if (QFileInfo(cache).isDir())
        sweepCacheFolder(cache, cutoff);
}

void AIMessageStore::sweepCacheFolder(const QString& folder, const QDateTime& cutoff)
{
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::DirsFirst | QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink()) {
            // A link is swept as a file of the cache (the link itself goes);
            // what it points at is never touched.
            const QDateTime modified = entry.lastModified();
            if (modified.isValid() && modified < cutoff)
                QFile::remove(entry.absoluteFilePath());
            continue;
        }
        if (entry.isDir()) {
            sweepCacheFolder(entry.absoluteFilePath(), cutoff);
            dir.rmdir(entry.fileName());  // only when it has become empty
            continue;
        }
        const QDateTime modified = entry.lastModified();
        if (modified.isValid() && modified < cutoff)
            FileUtil::deleteFile(entry.absoluteFilePath());
    }
}

QString AIMessageStore::encodeStringList(const QStringList& list) const
{
    return QString::fromUtf8(asciiJson(QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact)));
}

QStringList AIMessageStore::decodeStringList(const QString& text) const
{
    QStringList list;
    if (text.trimmed().isEmpty())
        return list;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(asciiJson(text.toUtf8()), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return list;
    for (const QJsonValue& value : doc.array())
        list.append(value.isString() ? value.toString() : QString());
    return list;
}
