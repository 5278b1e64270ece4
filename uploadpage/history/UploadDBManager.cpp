#include "UploadDBManager.h"

#include "FileUtil.h"
#include "DorvikLog.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

UploadDBManager::UploadDBManager(QObject* parent) : QObject(parent) {}

UploadDBManager* UploadDBManager::instance()
{
    static UploadDBManager manager;
    return &manager;
}

QString UploadDBManager::connectionName()
{
    return QStringLiteral("Dorvik_upload.db");
}

QString UploadDBManager::tableName()
{
    return QStringLiteral("upload_local");
}

QString UploadDBManager::folderPath()
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("upload") + QDir::separator()
           + QStringLiteral("db");
}

QString UploadDBManager::filePath()
{
    return folderPath() + QDir::separator() + connectionName();
}

void UploadDBManager::init()
{
    const QString folder = folderPath();
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    if (QSqlDatabase::contains(connectionName()))
        m_db = QSqlDatabase::database(connectionName(), false);
    else
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
    m_db.setDatabaseName(filePath());
    FileUtil::keepPrivate(filePath());
    if (!m_db.open()) {
        qCWarning(lcDorvik) << "open db failed:" << m_db.lastError().text();
        return;
    }
    const Soundness soundness = checkSoundness();
    if (soundness == Soundness::Damaged) {
        // Left as it is (never overwritten), and not used.
        qCWarning(lcDorvik) << "upload history refused: the database file is damaged or not the history's";
        m_db.close();
        return;
    }
    if (soundness == Soundness::Sound)
        return;
    QSqlQuery query(m_db);
    if (query.exec(QStringLiteral("CREATE TABLE upload_local (id TEXT PRIMARY KEY,materialFileKey TEXT,name TEXT,"
                                  "materialNo TEXT,thumbnailFileUrl TEXT,updateTime TEXT,userId INTEGER)")))
        qCDebug(lcDorvik) << "Table created!" << tableName();
    else
        qCWarning(lcDorvik) << "Error: Fail to create table. " << query.lastError().text();
    if (!query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_updateTime ON upload_local(updateTime DESC)")))
        qCWarning(lcDorvik) << "create index idx_updateTime failed:" << query.lastError().text();
}

UploadDBManager::Soundness UploadDBManager::checkSoundness() const
{
    // SQLite reads the file only now: a file that is no database, or one
    // that is damaged, fails its integrity check. The whole check, as an
    // index that lists other rows than its table holds passes the quick one
    // (the history would list other rows than it counts); the history is
    // small, so the check costs nothing a user sees.
    QSqlQuery check(m_db);
    if (!check.exec(QStringLiteral("PRAGMA integrity_check")) || !check.next()
        || check.value(0).toString() != QLatin1String("ok"))
        return Soundness::Damaged;
    check.finish();
    QSqlQuery columns(m_db);
    if (!columns.exec(QStringLiteral("PRAGMA table_info(%1)").arg(tableName())))
        return Soundness::Damaged;
    QStringList names;
    while (columns.next())
        names << columns.value(1).toString();
    if (names.isEmpty())
        return Soundness::NoTable;
    for (const char* column :
         {"id", "materialFileKey", "name", "materialNo", "thumbnailFileUrl", "updateTime", "userId"})
        if (!names.contains(QLatin1String(column)))
            return Soundness::Damaged;
    return Soundness::Sound;
}

void UploadDBManager::close()
{
    m_db.close();
    m_db = QSqlDatabase();
    if (QSqlDatabase::contains(connectionName()))
        QSqlDatabase::removeDatabase(connectionName());
}

QSqlDatabase UploadDBManager::database() const
{
    // Never opens a connection that init() did not open.
    if (!m_db.isValid() || !m_db.isOpen())
        return QSqlDatabase();
    return m_db;
}

bool UploadDBManager::insertImage(const SourceImageInfo& row)
{
    QSqlDatabase db = database();
    if (!db.isValid())
        return false;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO %1 (id,materialFileKey,name,materialNo,thumbnailFileUrl,"
                                 "updateTime,userId) VALUES (?,?,?,?,?,?,?)")
                      .arg(tableName()));
    query.addBindValue(row.id);
    query.addBindValue(row.materialFileKey);
    query.addBindValue(row.name);
    query.addBindValue(row.materialNo);
    query.addBindValue(row.thumbnailFileUrl);
    query.addBindValue(row.updateTime);
    query.addBindValue(row.userId);
    qCDebug(lcDorvik) << query.lastQuery();
    const bool ok = query.exec();
    if (!ok)
        qCWarning(lcDorvik) << "insert image failed:" << query.lastError().text();
    return ok;
}

bool UploadDBManager::deleteImage(const QString& id)
{
    QSqlDatabase db = database();
    if (!db.isValid())
        return false;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE id=?").arg(tableName()));
    query.addBindValue(id);
    const bool ok = query.exec();
    if (!ok)
        qCWarning(lcDorvik) << "delete image failed:" << query.lastError().text();
    return ok;
}

QList<SourceImageInfo> UploadDBManager::queryImageList(int page, int size)
{
    QList<SourceImageInfo> rows;
    QSqlDatabase db = database();
    if (!db.isValid() || size <= 0)
        return rows;
    const qint64 offset = qint64(size) * qint64(qMax(page, 1) - 1);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY updateTime DESC LIMIT %2 OFFSET %3")
                      .arg(tableName())
                      .arg(size)
                      .arg(offset));
    if (!query.exec()) {
        qCWarning(lcDorvik) << "query image list failed:" << query.lastError().text();
        return rows;
    }
    while (query.next()) {
        SourceImageInfo info;
        info.id = query.value(QStringLiteral("id")).toString();
        info.materialFileKey = query.value(QStringLiteral("materialFileKey")).toString();
        info.name = query.value(QStringLiteral("name")).toString();
        info.materialNo = query.value(QStringLiteral("materialNo")).toString();
        info.thumbnailFileUrl = query.value(QStringLiteral("thumbnailFileUrl")).toString();
        info.updateTime = query.value(QStringLiteral("updateTime")).toString();
        info.userId = query.value(QStringLiteral("userId")).toInt();
        rows.append(info);
    }
    return rows;
}

int UploadDBManager::queryTotalCount()
{
    QSqlDatabase db = database();
    if (!db.isValid())
        return 0;
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tableName())) && query.next())
        return query.value(0).toInt();
    return 0;
}
