#pragma once
// The local upload history: one SQLite file "<app data>/upload/db/Dorvik_upload.db"
// (connection name "Dorvik_upload.db") with the table "upload_local", newest
// rows first by updateTime. init() opens it once at start-up and creates the
// table and its index only when the table is missing. A file that is no
// database, is damaged or holds a table of that name without the history's
// columns is refused (left as it is, not used). When the file cannot be
// opened or is refused every later operation fails quietly (false, an empty
// list, 0).
// Every value reaches SQLite as a bound parameter; LIMIT and OFFSET are
// written from integers. GUI thread only.

#include "SourceImageInfo.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>

class UploadDBManager : public QObject {
    Q_OBJECT
public:
    static UploadDBManager* instance();

    static QString connectionName();
    static QString tableName();
    // "<app data>/upload/db" and the database file in it.
    static QString folderPath();
    static QString filePath();

    void init();
    // Whether init() opened the database file.
    bool isOpen() const { return m_db.isOpen(); }
    bool insertImage(const SourceImageInfo& row);
    bool deleteImage(const QString& id);
    // Page numbers start at 1 (a smaller number reads page 1).
    QList<SourceImageInfo> queryImageList(int page, int size);
    int queryTotalCount();

    // Closes and forgets the connection (start-up runs init() once; tests
    // open the file again after this).
    void close();

private:
    enum class Soundness { Sound, NoTable, Damaged };

    explicit UploadDBManager(QObject* parent = nullptr);
    // What the opened file holds.
    Soundness checkSoundness() const;
    QSqlDatabase database() const;

    QSqlDatabase m_db;
};
