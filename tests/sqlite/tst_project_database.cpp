// The project database layer against real files: the default connection
// reused for one file and re-pointed (closed first) for another, the
// project-table queries with bound values (quotes and SQL words in names,
// exact name match, newest first, appending), updates and deletes by id,
// the case-sensitive table check, and which project files go once no row
// names them.

#include "TestSupport.h"

#include "CProjectSqliteOperator.h"
#include "FileUtil.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Inserts a local row the way the canvas manager does; its id.
QString insertLocal(CProjectSqliteOperator& db, const QString& name, const QString& path, const QString& time)
{
    QSqlQuery insert(db.database());
    insert.prepare(CProjectSqliteOperator::localInsertStatement());
    insert.bindValue(QStringLiteral(":projectName"), name);
    insert.bindValue(QStringLiteral(":imageFileData"), QByteArray("aW1n"));
    insert.bindValue(QStringLiteral(":jsonFilePath"), path);
    insert.bindValue(QStringLiteral(":updateTime"), time);
    insert.bindValue(QStringLiteral(":isEncrypt"), true);
    if (!db.singleInsertData(insert))
        return QString();
    return insert.lastInsertId().toString();
}

}  // namespace

class TestProjectDatabase : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString file(const QString& name) const { return dir.filePath(name); }

private slots:
    void connectionIsReusedOrRepointed()
    {
        {
            CProjectSqliteOperator first(file("a.db"), nullptr);
            QVERIFY(first.openDb());
            QVERIFY(first.createTable(CProjectSqliteOperator::localTableStatement()));
        }
        {
            // Same file: the open connection serves the next operator.
            CProjectSqliteOperator again(file("a.db"), nullptr);
            QVERIFY(again.database().isOpen());
            QVERIFY(again.isTableExist(QStringLiteral("project_local")));
        }
        {
            // Another file: re-pointed, the path remembered, the old table not seen.
            CProjectSqliteOperator other(file("b.db"), nullptr);
            QCOMPARE(CSqliteOperator::currentPath(), file("b.db"));
            QVERIFY(other.openDb());
            QVERIFY(!other.isTableExist(QStringLiteral("project_local")));
        }
        CProjectSqliteOperator back(file("a.db"), nullptr);
        QVERIFY(back.openDb());
        QVERIFY(back.isTableExist(QStringLiteral("project_local")));
        // Letter case counts.
        QVERIFY(!back.isTableExist(QStringLiteral("Project_Local")));
    }

    void localQueries()
    {
        CProjectSqliteOperator db(file("local.db"), nullptr);
        QVERIFY(db.openDb());
        QVERIFY(db.createTable(CProjectSqliteOperator::localTableStatement()));
        const QString tricky = QStringLiteral("Bob's \"plan\"; DROP TABLE project_local; --");
        const QString early = insertLocal(db, "Plan", "project/json/public/plan.json", "2026-01-02 09:00:00.000");
        const QString late = insertLocal(db, tricky, "project/json/public/tricky.json", "2026-01-02 10:00:00.000");
        const QString data = FileUtil::getAppdataDir();
        QVERIFY(!early.isEmpty() && !late.isEmpty());

        QString name, image, path, time;
        QVERIFY(db.queryTableByProjectName("project_local", tricky, name, image, path, time));
        QCOMPARE(name, tricky);
        // Rows name files inside the data folder; readers answer where they are.
        QCOMPARE(path, data + "/project/json/public/tricky.json");
        QCOMPARE(image, QStringLiteral("aW1n"));
        // Exact match only: another letter case is not found.
        QVERIFY(!db.queryTableByProjectName("project_local", "plan", name, image, path, time));
        QVERIFY(!db.queryTableByProjectName("project_local", "nobody", name, image, path, time));

        QCOMPARE(db.queryLocalProjectId(data + "/project/json/public/plan.json"), early);
        QCOMPARE(db.queryLocalProjectId("project/json/public/plan.json"), early);
        QCOMPARE(db.queryLocalProjectId(data + "/project/json/public/none.json"), QString());

        // Newest first, appended to what the list holds.
        QList<LocalProjectInfo> list{LocalProjectInfo()};
        QVERIFY(db.queryTableAllProject("project_local", list));
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(1).projectName, tricky);
        QCOMPARE(list.at(1).localName, tricky);
        QCOMPARE(list.at(2).projectId, early);
        QCOMPARE(list.at(2).jsonFilePath, data + "/project/json/public/plan.json");
        QVERIFY(list.at(2).isEncrypt);

        // An update of a missing id runs and changes nothing.
        LocalProjectInfo row;
        row.projectName = QStringLiteral("Renamed");
        row.updateTime = QStringLiteral("2026-01-03 08:00:00.000");
        QVERIFY(db.updateProjectByProjectId("project_local", "9999", row, false));
        QVERIFY(!db.queryTableByProjectName("project_local", "Renamed", name, image, path, time));
        QVERIFY(db.updateProjectByProjectId("project_local", early, row, false));
        QVERIFY(db.queryTableByProjectName("project_local", "Renamed", name, image, path, time));
        QCOMPARE(time, row.updateTime);

        // A text id matches the integer key: exactly that row goes.
        QVERIFY(db.deleteProjectById("project_local", late));
        list.clear();
        QVERIFY(db.queryTableAllProject("project_local", list));
        QCOMPARE(list.size(), 1);
        QCOMPARE(list.first().projectId, early);
    }

    void cloudRowsAreReadFromTheirOffset()
    {
        CProjectSqliteOperator db(file("cloud.db"), nullptr);
        QVERIFY(db.openDb());
        QVERIFY(db.createTable(CProjectSqliteOperator::cloudTableStatement()));
        QString name = "keep", image = "keep", path = "keep", time = "keep";
        // No row: the query ran, the outputs stay.
        QVERIFY(db.queryTableByProjectId("project_cloud", "C1", name, image, path, time));
        QCOMPARE(name + image + path + time, QStringLiteral("keepkeepkeepkeep"));
        QSqlQuery insert(db.database());
        insert.prepare(CProjectSqliteOperator::cloudInsertStatement());
        insert.bindValue(":projectId", "C1");
        insert.bindValue(":projectName", "Cloudy");
        insert.bindValue(":imageFileData", QByteArray("cG5n"));
        insert.bindValue(":jsonFilePath", "project/json/public/1.json");
        insert.bindValue(":updateTime", "1700000000");
        QVERIFY(db.singleInsertData(insert));
        QVERIFY(db.queryTableByProjectId("project_cloud", "C1", name, image, path, time));
        QCOMPARE(
            QStringList({name, image, path, time}),
            QStringList({"Cloudy", "cG5n", FileUtil::getAppdataDir() + "/project/json/public/1.json", "1700000000"}));
        // A missing table is a failure, not an empty answer.
        QVERIFY(!db.queryTableByProjectId("no_table", "C1", name, image, path, time));
    }

    // Of the files given, only a project file of an account folder that no
    // row of either table of any account's database names goes; nothing
    // goes while a database cannot be read.
    void projectFilesGoOnceNoRowNamesThem()
    {
        FileUtil::deleteDir(FileUtil::getAppdataDir() + "/project");
        const QString mine = CProjectSqliteOperator::jsonFolder(QString());
        const QString named = mine + "/project_save_2026-05-01 10-00-00-000.json";
        const QString namedElsewhere = mine + "/project_save_2026-05-01 10-00-00-001.json";
        const QString unnamed = mine + "/project_save_2026-05-01 10-00-00-002.json";
        const QString upload = mine + "/Card.json";
        const QString deeper = mine + "/deeper/project_save_2026-05-01 10-00-00-003.json";
        const QString outside = file("project_save_2026-05-01 10-00-00-004.json");
        const QStringList all{named, namedElsewhere, unnamed, upload, deeper, outside};
        for (const QString& path : all)
            QVERIFY(FileUtil::writeToFile(path, "whole"));
        const auto rowNaming = [](const QString& account, const QString& path) {
            QDir().mkpath(CProjectSqliteOperator::accountFolder(account));
            CProjectSqliteOperator db(
                CProjectSqliteOperator::accountFolder(account) + "/" + CProjectSqliteOperator::databaseFileName(),
                nullptr);
            return db.openDb() && db.createTable(CProjectSqliteOperator::localTableStatement())
                   && !insertLocal(db, "p", path, "2026-05-01 10:00:00").isEmpty();
        };
        QVERIFY(rowNaming(QString(), named));
        QVERIFY(rowNaming(QStringLiteral("ann@example.com"), namedElsewhere));

        // A database that cannot be read: nothing goes.
        const QString broken = CProjectSqliteOperator::accountFolder(QStringLiteral("broken")) + "/"
                               + CProjectSqliteOperator::databaseFileName();
        QVERIFY(FileUtil::writeToFile(broken, QByteArray(4096, 'x')));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no project file is removed"));
        QCOMPARE(CProjectSqliteOperator::removeUnnamedProjectFiles(all), 0);
        for (const QString& path : all)
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));

        QVERIFY(QFile::remove(broken));
        QCOMPARE(CProjectSqliteOperator::removeUnnamedProjectFiles(all), 1);
        QVERIFY(!QFileInfo::exists(unnamed));
        for (const QString& path : {named, namedElsewhere, upload, deeper, outside})
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    }

    // Rows of a home that moved: a row names its project file by its name
    // inside the data folder; rows of older versions named it by an
    // absolute path, which after a renamed, restored or copied home points
    // into a folder that is no more. Such a row still names the file of
    // that name here: readers answer it, lookups by path find the row, and
    // the sweep of files no row names keeps it.
    void rowsOfAMovedHomeNameTheirFilesHere_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");  // in the data folder
        const QString gone = QStringLiteral("/home/olduser/.local/share/Dorvik/project/json");
        QTest::newRow("name inside the data folder") << "project/json/public/project_save_1.json"
                                                     << "project/json/public/project_save_1.json";
        QTest::newRow("absolute in this data folder") << "@/project/json/public/project_save_1.json"
                                                      << "project/json/public/project_save_1.json";
        QTest::newRow("another home, same account folder") << gone + "/public/project_save_1.json"
                                                           << "project/json/public/project_save_1.json";
        QTest::newRow("another home, the old account folder holds it") << gone + "/ann/project_save_2.json"
                                                                       << "project/json/ann/project_save_2.json";
        QTest::newRow("another home, only the database's account folder holds it")
            << gone + "/old name/project_save_1.json"
            << "project/json/public/project_save_1.json";
        QTest::newRow("a folder of no project layout") << "/media/backup/project_save_1.json"
                                                       << "project/json/public/project_save_1.json";
        QTest::newRow("another system's path, backslashes and a drive")
            << "C:\\Users\\ann\\AppData\\Roaming\\Dorvik\\project\\json\\public\\project_save_1.json"
            << "project/json/public/project_save_1.json";
        QTest::newRow("name inside the data folder, backslashes") << "project\\json\\ann\\project_save_2.json"
                                                                  << "project/json/ann/project_save_2.json";
        QTest::newRow("empty") << ""
                               << "";
    }

    void rowsOfAMovedHomeNameTheirFilesHere()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        const QString data = FileUtil::getAppdataDir();
        stored.replace(QLatin1Char('@'), data);
        FileUtil::deleteDir(data + "/project");
        const QString mine = CProjectSqliteOperator::jsonFolder(QString());
        const QString others = CProjectSqliteOperator::jsonFolder(QStringLiteral("ann"));
        QVERIFY(FileUtil::writeToFile(mine + "/project_save_1.json", "whole"));
        QVERIFY(FileUtil::writeToFile(others + "/project_save_2.json", "whole"));
        const QString file = expected.isEmpty() ? QString() : data + "/" + expected;
        QCOMPARE(CProjectSqliteOperator::resolvedJsonPath(stored, QStringLiteral("public")), file);
        // What a row stores for it: its name inside the data folder.
        QCOMPARE(CProjectSqliteOperator::storedJsonPath(file), expected);

        QDir().mkpath(CProjectSqliteOperator::accountFolder(QString()));
        CProjectSqliteOperator db(
            CProjectSqliteOperator::accountFolder(QString()) + "/" + CProjectSqliteOperator::databaseFileName(),
            nullptr);
        QVERIFY(db.openDb());
        QVERIFY(db.createTable(CProjectSqliteOperator::localTableStatement()));
        const QString id = insertLocal(db, "Moved", stored, "2026-05-01 10:00:00.000");
        QVERIFY(!id.isEmpty());
        QList<LocalProjectInfo> rows;
        QVERIFY(db.queryTableAllProject("project_local", rows));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().jsonFilePath, file);
        QString name, image, path, time;
        QVERIFY(db.queryTableByProjectId("project_local", id, name, image, path, time));
        QCOMPARE(path, file);
        if (!file.isEmpty())
            QCOMPARE(db.queryLocalProjectId(file), id);

        // The start's sweep: the files rows name by any folder stay; a file
        // of a name no row has goes where its account has a list ("ann" has
        // none: its file stays).
        const QString unnamed = mine + "/project_save_3.json";
        QVERIFY(FileUtil::writeToFile(unnamed, "whole"));
        const int expectedGone = expected.startsWith(QLatin1String("project/json/public/")) ? 1 : 2;
        QCOMPARE(CProjectSqliteOperator::removeAllUnnamedProjectFiles(), expectedGone);
        QVERIFY(!QFileInfo::exists(unnamed));
        QVERIFY(QFileInfo::exists(others + "/project_save_2.json"));
        if (!file.isEmpty())
            QVERIFY(QFileInfo::exists(file));
    }

    // The start's sweep removes a project file only where the file's own
    // account has a project list that can tell: the list exists, opens and
    // holds its project table (this computer's, or only the cloud's for an
    // account that saved only there), and no row of any list names the file
    // (with either separator). Otherwise every file of that account stays,
    // which the log says once.
    void theSweepKeepsWhatNoListCanAccountFor_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("logged");  // the one line said, or ""
        const QString kept = QStringLiteral("the project database of their account is missing");
        QTest::newRow("a list with its table") << "table" << 2 << "";
        QTest::newRow("no list") << "missing" << 0 << kept;
        QTest::newRow("an empty file for a list") << "empty" << 0 << kept;
        QTest::newRow("a list that is no database") << "garbage" << 0 << "a project database cannot be read";
        QTest::newRow("a list of another table only") << "other table" << 0 << kept;
        QTest::newRow("a list of cloud projects only") << "cloud only" << 2 << "";
        QTest::newRow("a row naming the file with backslashes") << "backslashes" << 1 << "";
    }

    void theSweepKeepsWhatNoListCanAccountFor()
    {
        QFETCH(QString, list);
        QFETCH(int, removed);
        QFETCH(QString, logged);
        // The connection left open on the row before's list is let go.
        {
            CSqliteOperator elsewhere(file("elsewhere.db"), nullptr);
        }
        FileUtil::deleteDir(FileUtil::getAppdataDir() + "/project");
        const QString folder = CProjectSqliteOperator::jsonFolder(QString());
        const QStringList files{folder + "/project_save_2026-05-01 10-00-00-000.json",
                                folder + "/project_save_2026-05-01 10-00-00-001.json"};
        for (const QString& path : files)
            QVERIFY(FileUtil::writeToFile(path, "whole"));
        const QString database =
            CProjectSqliteOperator::accountFolder(QString()) + "/" + CProjectSqliteOperator::databaseFileName();
        QDir().mkpath(QFileInfo(database).absolutePath());
        if (list == QLatin1String("empty")) {
            QVERIFY(FileUtil::writeToFile(database, QByteArray()));
        } else if (list == QLatin1String("garbage")) {
            QVERIFY(FileUtil::writeToFile(database, QByteArray(4096, 'x')));
        } else if (list != QLatin1String("missing")) {
            CProjectSqliteOperator db(database, nullptr);
            QVERIFY(db.openDb());
            if (list == QLatin1String("other table")) {
                db.createTable();
            } else if (list == QLatin1String("cloud only")) {
                QVERIFY(db.createTable(CProjectSqliteOperator::cloudTableStatement()));
            } else {
                QVERIFY(db.createTable(CProjectSqliteOperator::localTableStatement()));
                if (list == QLatin1String("backslashes"))
                    QVERIFY(!insertLocal(db, "Win",
                                         "C:\\Users\\ann\\AppData\\Roaming\\Dorvik\\project\\json\\public\\"
                                         "project_save_2026-05-01 10-00-00-000.json",
                                         "2026-05-01 10:00:00.000")
                                 .isEmpty());
            }
        }

        static QStringList* sink = nullptr;
        QStringList lines;
        sink = &lines;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { sink->append(text); });
        const int gone = CProjectSqliteOperator::removeAllUnnamedProjectFiles();
        qInstallMessageHandler(previous);

        QCOMPARE(gone, removed);
        int left = 0;
        for (const QString& path : files)
            left += QFileInfo::exists(path) ? 1 : 0;
        QCOMPARE(left, files.size() - removed);
        if (list == QLatin1String("backslashes"))
            QVERIFY(QFileInfo::exists(files.first()));
        const QStringList said = lines.filter(QStringLiteral(" is removed"));
        if (logged.isEmpty()) {
            QVERIFY2(said.isEmpty(), qPrintable(said.join('\n')));
        } else {
            QCOMPARE(said.size(), 1);
            QVERIFY2(said.first().contains(logged), qPrintable(said.first()));
        }
    }

    void demonstrationTable()
    {
        CSqliteOperator db(file("demo.db"), nullptr);
        QVERIFY(db.openDb());
        db.createTable();
        QList<w2dba> rows{{1, "a", 10}, {2, "b", 20}};
        db.multiInsertData(rows);
        w2dba third{3, "c", 30};
        db.singleInsertData(third);
        db.modifyData(2, "bb", 21);
        db.deleteData(1);
        QSqlQuery q(db.database());
        QVERIFY(q.exec("SELECT id, name, age FROM student ORDER BY id"));
        QStringList seen;
        while (q.next())
            seen << QStringLiteral("%1:%2:%3")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toString())
                        .arg(q.value(2).toInt());
        QCOMPARE(seen, QStringList({"2:bb:21", "3:c:30"}));
        QString table = QStringLiteral("student");
        db.deleteTable(table);
        QVERIFY(!db.isTableExist("student"));
    }
};

DORVIK_TEST_MAIN(TestProjectDatabase)
#include "tst_project_database.moc"
