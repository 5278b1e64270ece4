#include "CSqliteOperator.h"

#include <QDebug>
#include <QSqlError>
#include <QStringList>

QString CSqliteOperator::s_dbPath;

CSqliteOperator::CSqliteOperator(const QString& path, QObject* parent)
    : QObject(parent)
{
    if (QSqlDatabase::contains(QSqlDatabase::defaultConnection) && path == s_dbPath) {
        m_db = QSqlDatabase::database(QSqlDatabase::defaultConnection, true);
        return;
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
    if (m_db.isOpen() || m_db.open())
        return true;
    qDebug() << "Error: Failed to connect database." << m_db.lastError().text();
    return false;
}

void CSqliteOperator::closeDb()
{
    m_db.close();
}

bool CSqliteOperator::isTableExist(const QString& table)
{
    QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, true);
    return db.tables().contains(table, Qt::CaseSensitive);
}
