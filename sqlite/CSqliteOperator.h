#pragma once
// A thin wrapper around Qt SQL's default connection ("QSQLITE") for one
// operation: made on the stack with the database file's path, released at
// the end of the operation (the connection stays registered and open for the
// next operator). Every statement binds its values; nothing is written into
// SQL text but table names the program chooses itself.
//
// Re-pointing the default connection at another file first closes the old
// one; operators are short-lived, so no handle of the old file is left.
//
// The generic runners take a statement the caller prepared and bound, run it
// and log the failure with the driver's error; the demonstration table
// "student" (id, name, age) has its own small operations.
//
// GUI thread only: the default connection is used from that thread alone.

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

class QSqlQuery;

// One row of the demonstration table.
struct w2dba {
    int id = 0;
    QString name;
    int age = 0;
};

class CSqliteOperator : public QObject {
    Q_OBJECT
public:
    // Points the default connection at the file: reuses it when it already
    // serves that path and the file is still there (opening it when closed),
    // else adds it anew.
    CSqliteOperator(const QString& path, QObject* parent);
    ~CSqliteOperator() override;

    // Opens the connection; false (logged with the driver's error) when it
    // cannot be opened.
    bool openDb();
    void closeDb();
    // Whether the open database has a user table of exactly that name.
    bool isTableExist(const QString& table);
    // Runs one CREATE statement.
    bool createTable(const QString& statement);

    // Runners of a prepared and bound statement; whether it ran.
    bool singleInsertData(QSqlQuery& query);
    bool multiInsertData(QSqlQuery& query);
    bool modifyData(QSqlQuery& query);
    bool deleteData(QSqlQuery& query);

    // The demonstration table.
    void createTable();
    void queryTable();
    void singleInsertData(w2dba& row);
    void multiInsertData(QList<w2dba>& rows);
    void modifyData(int id, const QString& name, int age);
    void deleteData(int id);
    void deleteTable(QString& table);

    // The file the default connection is set to (empty before the first operator).
    static QString currentPath();
    QSqlDatabase& database() { return m_db; }

protected:
    QSqlDatabase m_db;

private:
    static QString s_dbPath;
};
