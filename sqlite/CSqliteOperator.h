#pragma once
// A thin wrapper around Qt SQL's default connection ("QSQLITE") for one
// operation: made on the stack with the database file's path, released at
// the end of the operation (the connection stays registered and open for the
// next operator). Every statement binds its values; nothing is written into
// SQL text but table names the program chooses itself.
//
// GUI thread only: the default connection is used from that thread alone.

#include <QObject>
#include <QSqlDatabase>
#include <QString>

class CSqliteOperator : public QObject {
    Q_OBJECT
public:
    // Points the default connection at the file: reuses it when it already
    // serves that path (opening it when closed), else adds it anew.
    CSqliteOperator(const QString& path, QObject* parent);
    ~CSqliteOperator() override;

    // Opens the connection; false (logged with the driver's error) when it
    // cannot be opened.
    bool openDb();
    void closeDb();
    // Whether the open database has a user table of exactly that name.
    bool isTableExist(const QString& table);

    // The file the default connection is set to (empty before the first operator).
    static QString currentPath();

protected:
    QSqlDatabase m_db;

private:
    static QString s_dbPath;
};
