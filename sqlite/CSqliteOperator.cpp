#include "CSqliteOperator.h"
#include "DorvikLog.h"
#include "FileUtil.h"

#include <QDebug>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

QString CSqliteOperator::s_dbPath;

CSqliteOperator::CSqliteOperator(const QString& path, QObject* parent) : QObject(parent)
{
    const QString name = QString::fromLatin1(QSqlDatabase::defaultConnection);
    // A file removed behind the open connection (its folder deleted, say) is
    // opened afresh: the old handle would only see a read-only ghost.
    if (QSqlDatabase::contains(name) && path == s_dbPath && QFileInfo::exists(path)) {
        m_db = QSqlDatabase::database(name, true);
        return;
    }
    if (QSqlDatabase::contains(name)) {
        // Close and drop the old file's connection before it is replaced; the
        // operators that held it are gone (they live for one operation).
        {
            QSqlDatabase old = QSqlDatabase::database(name, false);
            old.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    s_dbPath = path;
    m_db.setDatabaseName(path);
}

CSqliteOperator::~CSqliteOperator() = default;

QString CSqliteOperator::currentPath()
{
    return s_dbPath;
}

bool CSqliteOperator::openDb()
{
    if (m_db.isOpen())
        return true;
    // SQLite makes a new database file with everyone's read rights.
    FileUtil::keepPrivate(m_db.databaseName());
    if (m_db.open())
        return true;
    qCWarning(lcDorvik) << "Error: Failed to connect database." << m_db.lastError().text();
    return false;
}

void CSqliteOperator::closeDb()
{
    m_db.close();
}

bool CSqliteOperator::isTableExist(const QString& table)
{
    QSqlDatabase db = QSqlDatabase::database(QString::fromLatin1(QSqlDatabase::defaultConnection), true);
    return db.tables().contains(table, Qt::CaseSensitive);
}

bool CSqliteOperator::createTable(const QString& statement)
{
    QSqlQuery query(m_db);
    if (query.prepare(statement) && query.exec()) {
        qCDebug(lcDorvik) << "Table created!";
        return true;
    }
    qCWarning(lcDorvik) << "Error: Fail to create table. " << query.lastError();
    return false;
}

namespace {

bool run(QSqlQuery& query, bool batch, const char* failure)
{
    if (batch ? query.execBatch() : query.exec())
        return true;
    qCWarning(lcDorvik) << failure << query.lastError();
    return false;
}

}  // namespace

bool CSqliteOperator::singleInsertData(QSqlQuery& query)
{
    return run(query, false, "Error: Fail to insert data. ");
}
bool CSqliteOperator::multiInsertData(QSqlQuery& query)
{
    return run(query, true, "Error: Fail to insert data. ");
}
bool CSqliteOperator::modifyData(QSqlQuery& query)
{
    return run(query, false, "Error: Fail to update data. ");
}
bool CSqliteOperator::deleteData(QSqlQuery& query)
{
    return run(query, false, "Error: Fail to delete data. ");
}

void CSqliteOperator::createTable()
{
    createTable(
        QStringLiteral("CREATE TABLE student (id INTEGER PRIMARY KEY NOT NULL, name TEXT NOT NULL, "
                       "age INTEGER NOT NULL)"));
}

void CSqliteOperator::queryTable()
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT * FROM student"))) {
        qCWarning(lcDorvik) << "Error: Fail to query table. " << query.lastError();
        return;
    }
    // The rows are data, not log lines: only how many there are.
    int rows = 0;
    while (query.next())
        ++rows;
    qCDebug(lcDorvik) << "student rows:" << rows;
}

void CSqliteOperator::singleInsertData(w2dba& row)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO student VALUES(:id,:name,:age)"));
    query.bindValue(QStringLiteral(":id"), row.id);
    query.bindValue(QStringLiteral(":name"), row.name);
    query.bindValue(QStringLiteral(":age"), row.age);
    singleInsertData(query);
}

void CSqliteOperator::multiInsertData(QList<w2dba>& rows)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO student VALUES(?,?,?)"));
    QVariantList ids, names, ages;
    for (const w2dba& row : rows) {
        ids << row.id;
        names << row.name;
        ages << row.age;
    }
    query.addBindValue(ids);
    query.addBindValue(names);
    query.addBindValue(ages);
    if (!query.execBatch())
        qCWarning(lcDorvik) << query.lastError();
}

void CSqliteOperator::modifyData(int id, const QString& name, int age)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE student SET name=?,age=? WHERE id=?"));
    query.addBindValue(name);
    query.addBindValue(age);
    query.addBindValue(id);
    if (query.exec())
        qCDebug(lcDorvik) << "updated data success!";
    else
        qCWarning(lcDorvik) << query.lastError();
}

void CSqliteOperator::deleteData(int id)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM student WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (query.exec())
        qCDebug(lcDorvik) << "deleted data success!";
    else
        qCWarning(lcDorvik) << query.lastError();
}

void CSqliteOperator::deleteTable(QString& table)
{
    QSqlQuery query(m_db);
    // Quoted as an identifier: a table name never ends a statement.
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    if (query.exec(QStringLiteral("DROP TABLE \"%1\"").arg(quoted)))
        qCDebug(lcDorvik) << "deleted table success";
    else
        qCWarning(lcDorvik) << query.lastError();
}
