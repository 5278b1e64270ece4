#pragma once
// The project tables of the project database. The database of an account
// lies in "<app data>/project/db/<account folder>/Dorvik_Project.db"; the
// account folder is the account name made safe for a folder name ("public"
// when nobody is signed in), the same rule wherever that folder is built.

#include "CSqliteOperator.h"

class CProjectSqliteOperator : public CSqliteOperator {
    Q_OBJECT
public:
    CProjectSqliteOperator(const QString& path, QObject* parent);

    // Deletes the rows of the table whose projectId equals id (a bound
    // value); logs the outcome; whether the statement ran.
    bool deleteProjectById(const QString& table, const QString& id);

    // "public" for an empty account; otherwise the name with separators and
    // control characters replaced, and "." / ".." mapped away, so that the
    // folder always lies directly inside "project/db".
    static QString accountFolderName(const QString& account);
    // "<app data>/project/db/<accountFolderName(account)>".
    static QString accountFolder(const QString& account);
    static QString databaseFileName() { return QStringLiteral("Dorvik_Project.db"); }
};
