#pragma once
// The project tables of the project database. The database of an account
// lies in "<app data>/project/db/<account folder>/Dorvik_Project.db"; the
// account folder is the account name made safe for a folder name ("public"
// when nobody is signed in), the same rule wherever that folder is built.
//
// project_local: projectId INTEGER PRIMARY KEY NOT NULL, projectName,
// imageFileData, jsonFilePath, updateTime (TEXT NOT NULL each), isEncrypt
// BOOLEAN NOT NULL. project_cloud: id INTEGER PRIMARY KEY NOT NULL,
// projectId, projectName, imageFileData, jsonFilePath, updateTime (TEXT NOT
// NULL each). Rows are read by position, so the column order is part of the
// format. Every value is bound; table names are the program's own.
//
// jsonFilePath: rows name a project file by its name inside the data folder
// ("project/json/<account folder>/<file>"), so that they still name it once
// the home folder (with the data folder in it) is renamed, restored from a
// backup or copied to another computer. Rows written by older versions hold
// an absolute path; they are still read: a file of the data folder as it
// is, one of another folder (a home that is no more, or another system's,
// written with "\\" and a drive) as the file of that name in this data
// folder. Every reader below answers paths resolved that way (absolute, in
// this data folder).

#include "CSqliteOperator.h"

#include <QList>
#include <QSet>
#include <QStringList>

// One project row in memory.
struct LocalProjectInfo {
    QString projectId = QLatin1String("");
    QString imageFileData = QLatin1String("");  // Base64 PNG text
    QString localName = QLatin1String("");      // the stored name, filled when rows are read
    QString projectName = QLatin1String("");
    QString jsonFilePath = QLatin1String("");
    QString updateTime = QLatin1String("");
    bool isEncrypt = false;
};

class CProjectSqliteOperator : public CSqliteOperator {
    Q_OBJECT
public:
    // `path` is "<account folder>/Dorvik_Project.db": rows of old versions
    // are resolved into that account's folder of project files.
    CProjectSqliteOperator(const QString& path, QObject* parent);

    static QString localTable() { return QStringLiteral("project_local"); }
    static QString cloudTable() { return QStringLiteral("project_cloud"); }
    // The CREATE statements of the two tables.
    static QString localTableStatement();
    static QString cloudTableStatement();
    // The inserts, prepared by the caller and run with singleInsertData.
    static QString localInsertStatement();
    static QString cloudInsertStatement();

    // The projectId of the first project_local row of that JSON path, or "".
    QString queryLocalProjectId(const QString& jsonPath);
    // Whether the query ran (also when no row matched); the outputs are set
    // from the first row only when there is one.
    bool queryTableByProjectId(const QString& table, const QString& projectId, QString& name, QString& image,
                               QString& jsonPath, QString& updateTime);
    // True only when a row of exactly that name was found (outputs filled).
    bool queryTableByProjectName(const QString& table, const QString& projectName, QString& name, QString& image,
                                 QString& jsonPath, QString& updateTime);
    // Appends every row, newest update first; the list is not cleared.
    bool queryTableAllProject(const QString& table, QList<LocalProjectInfo>& projects);
    // Rewrites name, thumbnail, JSON path and time of the row of that id in
    // project_cloud (cloud) or project_local; a missing id still counts as run.
    bool updateProjectByProjectId(const QString& table, const QString& projectId, const LocalProjectInfo& info,
                                  bool cloud);
    // Deletes the rows of the table whose projectId equals id (a bound
    // value); logs the outcome; whether the statement ran.
    bool deleteProjectById(const QString& table, const QString& id);
    // The file names (without folder) of the project files the rows of both
    // tables name; false when a table that exists cannot be read.
    // `hasProjectTable`, when given, tells whether either table exists.
    bool namedJsonFiles(QSet<QString>& named, bool* hasProjectTable = nullptr);
    // The file name a row's stored path ends in, whichever separator ("/" or
    // "\\") it was written with.
    static QString storedFileName(const QString& stored);

    // What a row stores for the project file at that path: its name inside
    // the data folder, with "/" between the parts; a path outside the data
    // folder stays as it is.
    static QString storedJsonPath(const QString& path);
    // The project file a row's stored path names (see above) for a database
    // of that account folder: an absolute path in this data folder.
    static QString resolvedJsonPath(const QString& stored, const QString& accountFolderName);

    // The project files ("project_save_*.json" directly in an account folder
    // of "project/json") are kept as long as a row names them. These remove
    // the project files among `files` (or, below, every project file) whose
    // file name no row of either table of any account's database names (by
    // whatever folder and separator: a row of an older version may name the
    // file under a home that has moved), and only when the database of the
    // file's own account exists, opens and holds its project table (of this
    // computer's projects, or of the cloud's for an account that saved only
    // there): without it nothing tells whether a project holds the file,
    // which then stays (said once in the log). A file a row names is never
    // removed, and nothing is removed when a database that exists cannot be
    // read. They answer how many went.
    // GUI thread: they point the default connection at each database.
    // `writtenForAFailedSave`: the files were written by a save of this run
    // that failed, so no project holds them; they go (when no row names
    // them) also where their account has no project list yet.
    static int removeUnnamedProjectFiles(const QStringList& files, bool writtenForAFailedSave = false);
    // Every project file of every account folder: what saves interrupted
    // before their row was written, or rows changed by older runs, left.
    static int removeAllUnnamedProjectFiles();

    // "public" for an empty account; otherwise the name with separators and
    // control characters replaced, and "." / ".." mapped away, so that the
    // folder always lies directly inside "project/db".
    static QString accountFolderName(const QString& account);
    // "<app data>/project/db/<accountFolderName(account)>".
    static QString accountFolder(const QString& account);
    // "<app data>/project/json/<accountFolderName(account)>": where the
    // account's project files are kept.
    static QString jsonFolder(const QString& account);
    static QString databaseFileName() { return QStringLiteral("Dorvik_Project.db"); }

private:
    QString resolved(const QString& stored) const { return resolvedJsonPath(stored, m_accountFolder); }
    QString m_accountFolder;
    bool queryOne(const QString& table, const char* column, const QString& value, QString& name, QString& image,
                  QString& jsonPath, QString& updateTime, bool& found, QString& error);
};
