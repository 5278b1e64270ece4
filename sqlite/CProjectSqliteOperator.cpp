#include "CProjectSqliteOperator.h"

#include "FileUtil.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

CProjectSqliteOperator::CProjectSqliteOperator(const QString& path, QObject* parent)
    : CSqliteOperator(path, parent), m_accountFolder(QFileInfo(path).dir().dirName())
{}

QString CProjectSqliteOperator::localTableStatement()
{
    return QStringLiteral(
        "CREATE TABLE project_local (projectId INTEGER PRIMARY KEY NOT NULL, "
        "projectName TEXT NOT NULL, imageFileData TEXT NOT NULL, jsonFilePath TEXT NOT NULL, "
        "updateTime TEXT NOT NULL, isEncrypt BOOLEAN NOT NULL)");
}

QString CProjectSqliteOperator::cloudTableStatement()
{
    return QStringLiteral(
        "CREATE TABLE project_cloud (id INTEGER PRIMARY KEY NOT NULL, projectId TEXT NOT NULL, "
        "projectName TEXT NOT NULL, imageFileData TEXT NOT NULL, jsonFilePath TEXT NOT NULL, "
        "updateTime TEXT NOT NULL)");
}

QString CProjectSqliteOperator::localInsertStatement()
{
    return QStringLiteral(
               "INSERT INTO %1 (projectName,imageFileData,jsonFilePath,updateTime,isEncrypt) "
               "VALUES(:projectName,:imageFileData,:jsonFilePath,:updateTime,:isEncrypt)")
        .arg(localTable());
}

QString CProjectSqliteOperator::cloudInsertStatement()
{
    return QStringLiteral(
               "INSERT INTO %1 (projectId,projectName,imageFileData,jsonFilePath,updateTime) "
               "VALUES(:projectId,:projectName,:imageFileData,:jsonFilePath,:updateTime)")
        .arg(cloudTable());
}

QString CProjectSqliteOperator::queryLocalProjectId(const QString& jsonPath)
{
    // Rows name their files in more than one way (see the header): they are
    // compared by the file each names.
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT projectId, jsonFilePath FROM project_local ORDER BY projectId"))) {
        qCWarning(lcDorvik) << "Error: Fail to query table. " << query.lastError();
        return QString();
    }
    const QString wanted = resolved(jsonPath);
    while (query.next()) {
        if (resolved(query.value(1).toString()) == wanted)
            return query.value(0).toString();
    }
    return QString();
}

bool CProjectSqliteOperator::queryOne(const QString& table, const char* column, const QString& value, QString& name,
                                      QString& image, QString& jsonPath, QString& updateTime, bool& found,
                                      QString& error)
{
    found = false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = :value").arg(table, QLatin1String(column)));
    query.bindValue(QStringLiteral(":value"), value);
    if (!query.exec()) {
        error = query.lastError().text();
        return false;
    }
    if (!query.next())
        return true;
    // The cloud table starts with its own row id.
    const int offset = table == QLatin1String("project_cloud") ? 1 : 0;
    name = query.value(offset + 1).toString();
    image = query.value(offset + 2).toString();
    jsonPath = resolved(query.value(offset + 3).toString());
    updateTime = query.value(offset + 4).toString();
    found = true;
    return true;
}

bool CProjectSqliteOperator::queryTableByProjectId(const QString& table, const QString& projectId, QString& name,
                                                   QString& image, QString& jsonPath, QString& updateTime)
{
    bool found = false;
    QString error;
    if (queryOne(table, "projectId", projectId, name, image, jsonPath, updateTime, found, error))
        return true;
    qCWarning(lcDorvik) << "Error: Fail to query table. " << error;
    return false;
}

bool CProjectSqliteOperator::queryTableByProjectName(const QString& table, const QString& projectName, QString& name,
                                                     QString& image, QString& jsonPath, QString& updateTime)
{
    bool found = false;
    QString error;
    if (!queryOne(table, "projectName", projectName, name, image, jsonPath, updateTime, found, error)) {
        qCWarning(lcDorvik) << "❌ SQL执行失败:" << error;
        return false;
    }
    if (!found)
        qCDebug(lcDorvik) << "⚠️ 没有找到匹配的项目 ID";  // the name is the user's: not logged
    return found;
}

bool CProjectSqliteOperator::queryTableAllProject(const QString& table, QList<LocalProjectInfo>& projects)
{
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("SELECT * FROM \"%1\" order by updateTime desc").arg(table))) {
        qCWarning(lcDorvik) << "Error: Fail to query table. " << query.lastError();
        return false;
    }
    while (query.next()) {
        LocalProjectInfo info;
        info.projectId = query.value(0).toString();
        info.projectName = query.value(1).toString();
        info.localName = info.projectName;
        info.imageFileData = query.value(2).toString();
        info.jsonFilePath = resolved(query.value(3).toString());
        info.updateTime = query.value(4).toString();
        info.isEncrypt = query.value(5).toBool();
        projects.append(info);
    }
    return true;
}

bool CProjectSqliteOperator::updateProjectByProjectId(const QString&, const QString& projectId,
                                                      const LocalProjectInfo& info, bool cloud)
{
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE %1 SET projectName=:projectName,imageFileData=:projectImageBytes,"
                                 "jsonFilePath=:projectJsonUrl,updateTime=:updateTime WHERE projectId=:projectId")
                      .arg(cloud ? cloudTable() : localTable()));
    query.bindValue(QStringLiteral(":projectName"), info.projectName);
    query.bindValue(QStringLiteral(":projectImageBytes"), info.imageFileData);
    query.bindValue(QStringLiteral(":projectJsonUrl"), storedJsonPath(info.jsonFilePath));
    query.bindValue(QStringLiteral(":updateTime"), info.updateTime);
    query.bindValue(QStringLiteral(":projectId"), projectId);
    if (!query.exec()) {
        qCWarning(lcDorvik) << query.lastError();
        return false;
    }
    qCDebug(lcDorvik) << "updated data success!";
    return true;
}

bool CProjectSqliteOperator::deleteProjectById(const QString& table, const QString& id)
{
    QSqlQuery query(m_db);
    // The table name is one of the program's own; the id is bound.
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE projectId = :projectId").arg(table));
    query.bindValue(QStringLiteral(":projectId"), id);
    if (!query.exec()) {
        qCWarning(lcDorvik) << query.lastError().text();
        return false;
    }
    qCDebug(lcDorvik) << "deleted data success!";
    return true;
}

bool CProjectSqliteOperator::namedJsonFiles(QSet<QString>& named, bool* hasProjectTable)
{
    if (hasProjectTable)
        *hasProjectTable = false;
    // A file that is no database (or a damaged one) answers no query: then
    // nothing is known of what its rows name.
    QSqlQuery tables(m_db);
    if (!tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        qCWarning(lcDorvik) << "Error: Fail to query table. " << tables.lastError();
        return false;
    }
    QStringList present;
    while (tables.next())
        present << tables.value(0).toString();
    for (const QString& table : {localTable(), cloudTable()}) {
        if (!present.contains(table))
            continue;
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("SELECT jsonFilePath FROM %1").arg(table))) {
            qCWarning(lcDorvik) << "Error: Fail to query table. " << query.lastError();
            return false;
        }
        while (query.next()) {
            const QString name = storedFileName(query.value(0).toString());
            if (!name.isEmpty())
                named.insert(name);
        }
    }
    if (hasProjectTable)
        *hasProjectTable = present.contains(localTable()) || present.contains(cloudTable());
    return true;
}

QString CProjectSqliteOperator::storedFileName(const QString& stored)
{
    // A row written on a system whose separator is a backslash names its
    // file with either separator.
    const int cut = std::max(stored.lastIndexOf(QLatin1Char('/')), stored.lastIndexOf(QLatin1Char('\\')));
    return stored.mid(cut + 1);
}

namespace {

const QString kProjectFilePattern = QStringLiteral("project_save_*.json");

QString projectRoot(const char* kind)
{
    return FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("project") + QDir::separator()
           + QLatin1String(kind);
}

// What the project lists of all accounts say: the file names their rows
// name, and the account folders whose list can tell which of its files are
// a project's (it exists, opens and holds a project table).
struct ProjectLists {
    QSet<QString> named;
    QSet<QString> vouching;
    bool allRead = true;  // false when a list that exists cannot be read
};

ProjectLists readProjectLists()
{
    ProjectLists lists;
    const QDir databases(projectRoot("db"));
    for (const QString& folder : databases.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString path =
            databases.filePath(folder) + QDir::separator() + CProjectSqliteOperator::databaseFileName();
        if (!QFileInfo(path).isFile())
            continue;
        CProjectSqliteOperator database(path, nullptr);
        bool hasProjectTable = false;
        if (!database.openDb() || !database.namedJsonFiles(lists.named, &hasProjectTable)) {
            lists.allRead = false;
            continue;
        }
        if (hasProjectTable)
            lists.vouching.insert(folder);
    }
    return lists;
}

// A project file: "project_save_*.json" directly in an account folder of
// "project/json".
bool isProjectFile(const QString& path)
{
    const QFileInfo info(path);
    const QString root = QDir::cleanPath(QFileInfo(projectRoot("json")).absoluteFilePath());
    return QDir::cleanPath(QFileInfo(info.absolutePath()).absolutePath()) == root
           && QDir::match(kProjectFilePattern, info.fileName());
}

}  // namespace

int CProjectSqliteOperator::removeUnnamedProjectFiles(const QStringList& files, bool writtenForAFailedSave)
{
    QStringList candidates;
    for (const QString& file : files) {
        if (!file.isEmpty() && isProjectFile(file) && QFileInfo(file).isFile())
            candidates << QDir::cleanPath(QFileInfo(file).absoluteFilePath());
    }
    if (candidates.isEmpty())
        return 0;
    const ProjectLists lists = readProjectLists();
    if (!lists.allRead) {
        qCWarning(lcDorvik) << "project files: a project database cannot be read; no project file is removed";
        return 0;
    }
    int removed = 0;
    int unvouched = 0;
    for (const QString& file : qAsConst(candidates)) {
        const QFileInfo info(file);
        if (lists.named.contains(info.fileName()))
            continue;
        // Without its account's list nothing tells whether a project holds
        // the file (the list was deleted, emptied or never made): it stays,
        // unless a save that failed has just written it.
        if (!writtenForAFailedSave && !lists.vouching.contains(info.dir().dirName())) {
            ++unvouched;
            continue;
        }
        if (QFile::remove(file))
            ++removed;
        else
            qCWarning(lcDorvik) << "project files: a project file no row names cannot be removed";
    }
    if (unvouched > 0)
        qCWarning(lcDorvik) << "project files: the project database of their account is missing, empty or holds no "
                               "project table; none of its project files is removed, kept:"
                            << unvouched;
    if (removed > 0)
        qCInfo(lcDorvik) << "project files no row names any more removed:" << removed;
    return removed;
}

int CProjectSqliteOperator::removeAllUnnamedProjectFiles()
{
    QStringList files;
    const QDir root(projectRoot("json"));
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QDir account(root.filePath(folder));
        for (const QString& name : account.entryList({kProjectFilePattern}, QDir::Files | QDir::Hidden))
            files << account.filePath(name);
    }
    return removeUnnamedProjectFiles(files);
}

QString CProjectSqliteOperator::jsonFolder(const QString& account)
{
    return projectRoot("json") + QDir::separator() + accountFolderName(account);
}

namespace {

QString dataFolder()
{
    return QDir::cleanPath(QFileInfo(FileUtil::getAppdataDir()).absoluteFilePath());
}

}  // namespace

QString CProjectSqliteOperator::storedJsonPath(const QString& path)
{
    if (path.isEmpty() || QDir::isRelativePath(path))
        return path;
    const QString data = dataFolder();
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (!file.startsWith(data + QLatin1Char('/')))
        return path;
    return file.mid(data.size() + 1);
}

QString CProjectSqliteOperator::resolvedJsonPath(const QString& stored, const QString& accountFolderName)
{
    if (stored.isEmpty())
        return stored;
    const QString data = dataFolder();
    // A row written where the separator is a backslash (and paths start
    // with a drive) names a file of another data folder, or one inside it.
    const QString path = QString(stored).replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:/"));
    const bool otherSystem = drive.match(path).hasMatch();
    if (!otherSystem && QDir::isRelativePath(path))
        return QDir::cleanPath(data + QLatin1Char('/') + path);
    const QString file = QDir::cleanPath(path);
    if (!otherSystem && file.startsWith(data + QLatin1Char('/')))
        return file;
    // A row of an older version naming the file under another data folder
    // (a home renamed, restored or copied): the file of that name in this
    // one, in the account folder the old path named (".../project/json/
    // <account folder>/<file>"), else in the database's own account folder.
    const QStringList parts = file.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const int n = parts.size();
    const bool projectLayout =
        n >= 4 && parts.at(n - 3) == QLatin1String("json") && parts.at(n - 4) == QLatin1String("project");
    const QString root = data + QStringLiteral("/project/json/");
    const QString inOwnFolder = root + accountFolderName + QLatin1Char('/') + parts.value(n - 1);
    if (projectLayout && parts.at(n - 2) != accountFolderName) {
        const QString inOldFolder = root + parts.at(n - 2) + QLatin1Char('/') + parts.at(n - 1);
        if (QFileInfo(inOldFolder).isFile() || !QFileInfo(inOwnFolder).isFile())
            return inOldFolder;
    }
    return inOwnFolder;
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
    return projectRoot("db") + QDir::separator() + accountFolderName(account);
}
