#include "CProjectSqliteOperator.h"

#include "FileUtil.h"

#include <QDebug>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

CProjectSqliteOperator::CProjectSqliteOperator(const QString& path, QObject* parent)
    : CSqliteOperator(path, parent)
{
}

bool CProjectSqliteOperator::deleteProjectById(const QString& table, const QString& id)
{
    QSqlQuery query(m_db);
    // The table name is one of the program's own; the id is bound.
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE projectId = :projectId").arg(table));
    query.bindValue(QStringLiteral(":projectId"), id);
    if (!query.exec()) {
        qDebug() << query.lastError().text();
        return false;
    }
    qDebug() << "deleted data success!";
    return true;
}

QString CProjectSqliteOperator::accountFolderName(const QString& account)
{
    if (account.isEmpty())
        return QStringLiteral("public");
    QString name = FileUtil::safeFileNamePart(account);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return name;
}

QString CProjectSqliteOperator::accountFolder(const QString& account)
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("project") + QDir::separator()
        + QStringLiteral("db") + QDir::separator() + accountFolderName(account);
}
