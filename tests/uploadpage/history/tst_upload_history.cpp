// The local upload history on the test's own data folder: the table's life
// cycle, paging newest first, replacing and deleting rows, reopening an
// existing file and a file that cannot be opened.

#include "FileUtil.h"
#include "TestSupport.h"
#include "UploadDBManager.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

SourceImageInfo row(const QString& id, const QString& time, const QString& name = QString())
{
    SourceImageInfo info;
    info.id = id;
    info.materialFileKey = QStringLiteral("/cache/%1.svg").arg(id);
    info.name = name.isEmpty() ? QStringLiteral("picture %1").arg(id) : name;
    info.materialNo = QString();
    info.thumbnailFileUrl = QStringLiteral("/cache/%1_thumb.png").arg(id);
    info.updateTime = time;
    info.userId = -1;
    return info;
}

QString timeOf(int minute)
{
    return QStringLiteral("2026-01-02 10:%1:00.000").arg(minute, 2, 10, QLatin1Char('0'));
}

// The bytes of a history file with `rows` rows.
QByteArray historyFile(int rows)
{
    auto* db = UploadDBManager::instance();
    db->close();
    QFile::remove(UploadDBManager::filePath());
    db->init();
    for (int i = 0; i < rows; ++i)
        db->insertImage(row(QString::number(i), timeOf(i % 60), QString(40, QLatin1Char('n'))));
    db->close();
    return FileUtil::readFile(UploadDBManager::filePath());
}

// The bytes of a database file made by one statement.
QByteArray databaseFile(const QString& statement)
{
    const QString path = FileUtil::getAppdataDir() + QStringLiteral("/other.db");
    QFile::remove(path);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(path);
        if (other.open())
            QSqlQuery(other).exec(statement);
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    const QByteArray bytes = FileUtil::readFile(path);
    QFile::remove(path);
    return bytes;
}

}  // namespace

class TestUploadHistory : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        UploadDBManager::instance()->close();
        QDir(FileUtil::getAppdataDir() + QStringLiteral("/upload")).removeRecursively();
        UploadDBManager::instance()->init();
        QVERIFY(UploadDBManager::instance()->isOpen());
    }

    void cleanupTestCase() { UploadDBManager::instance()->close(); }

    void emptyTableHasNoRows()
    {
        auto* db = UploadDBManager::instance();
        QVERIFY(QFile::exists(FileUtil::getAppdataDir() + QStringLiteral("/upload/db/Dorvik_upload.db")));
        QCOMPARE(db->queryTotalCount(), 0);
        QVERIFY(db->queryImageList(1, 15).isEmpty());
    }

    void pagesHoldFifteenNewestFirst()
    {
        auto* db = UploadDBManager::instance();
        // Inserted in a scrambled order: the order of the pages comes from updateTime.
        for (int i : {3, 15, 0, 7, 12, 1, 9, 14, 2, 11, 5, 8, 13, 4, 10, 6})
            QVERIFY(db->insertImage(row(QStringLiteral("id%1").arg(i), timeOf(i))));
        QCOMPARE(db->queryTotalCount(), 16);
        const QList<SourceImageInfo> first = db->queryImageList(1, 15);
        QCOMPARE(first.size(), 15);
        for (int i = 0; i < 15; ++i)
            QCOMPARE(first.at(i).id, QStringLiteral("id%1").arg(15 - i));
        const QList<SourceImageInfo> second = db->queryImageList(2, 15);
        QCOMPARE(second.size(), 1);
        const SourceImageInfo& oldest = second.constFirst();
        QCOMPARE(oldest.id, QStringLiteral("id0"));
        QCOMPARE(oldest.materialFileKey, QStringLiteral("/cache/id0.svg"));
        QCOMPARE(oldest.thumbnailFileUrl, QStringLiteral("/cache/id0_thumb.png"));
        QCOMPARE(oldest.name, QStringLiteral("picture id0"));
        QCOMPARE(oldest.materialNo, QString());
        QCOMPARE(oldest.updateTime, timeOf(0));
        QCOMPARE(oldest.userId, -1);
        QVERIFY(oldest.thumbnail.isNull());
        QVERIFY(db->queryImageList(3, 15).isEmpty());
        // A page number below 1 reads the first page.
        QCOMPARE(db->queryImageList(0, 15).constFirst().id, QStringLiteral("id15"));
    }

    void sameIdReplacesRow()
    {
        auto* db = UploadDBManager::instance();
        QVERIFY(db->insertImage(row(QStringLiteral("a"), timeOf(1), QStringLiteral("old name"))));
        QVERIFY(db->insertImage(row(QStringLiteral("b"), timeOf(2))));
        QVERIFY(db->insertImage(row(QStringLiteral("a"), timeOf(3), QStringLiteral("new name"))));
        QCOMPARE(db->queryTotalCount(), 2);
        const QList<SourceImageInfo> rows = db->queryImageList(1, 15);
        QCOMPARE(rows.constFirst().id, QStringLiteral("a"));
        QCOMPARE(rows.constFirst().name, QStringLiteral("new name"));
    }

    void valuesAreBoundNotSpliced()
    {
        auto* db = UploadDBManager::instance();
        const QString hostile = QStringLiteral("x'); DROP TABLE upload_local; --");
        QVERIFY(db->insertImage(row(hostile, timeOf(1), hostile)));
        QCOMPARE(db->queryImageList(1, 15).constFirst().name, hostile);
        QVERIFY(db->deleteImage(QStringLiteral("' OR '1'='1")));
        QCOMPARE(db->queryTotalCount(), 1);
        QVERIFY(db->deleteImage(hostile));
        QCOMPARE(db->queryTotalCount(), 0);
    }

    void deletingUnknownIdSucceedsAndChangesNothing()
    {
        auto* db = UploadDBManager::instance();
        QVERIFY(db->insertImage(row(QStringLiteral("kept"), timeOf(1))));
        QVERIFY(db->deleteImage(QStringLiteral("missing")));
        QCOMPARE(db->queryTotalCount(), 1);
        QVERIFY(db->deleteImage(QStringLiteral("kept")));
        QCOMPARE(db->queryTotalCount(), 0);
    }

    void reopeningKeepsRowsAndCreatesNothing()
    {
        auto* db = UploadDBManager::instance();
        QVERIFY(db->insertImage(row(QStringLiteral("a"), timeOf(1))));
        db->close();
        // A second start finds the table: no create statement runs and
        // nothing about the table is logged.
        QStringList lines;
        static QStringList* sink = nullptr;
        sink = &lines;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { sink->append(text); });
        db->init();
        qInstallMessageHandler(previous);
        QVERIFY(db->isOpen());
        for (const QString& line : lines)
            QVERIFY2(!line.contains(QLatin1String("Table created")) && !line.contains(QLatin1String("create")),
                     qPrintable(line));
        QCOMPARE(db->queryTotalCount(), 1);
    }

    // A history file that is no database, is damaged or is not the
    // history's is refused: never used, never overwritten.
    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("not a database") << QByteArray(3000, 'x');
        QTest::newRow("a database header, then noise")
            << QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\xff');
        QTest::newRow("a database cut short") << historyFile(200).left(12000);
        QTest::newRow("a table of that name without its columns")
            << databaseFile(QStringLiteral("CREATE TABLE upload_local (id TEXT, picture BLOB)"));
    }
    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, file);
        auto* db = UploadDBManager::instance();
        db->close();
        QVERIFY(FileUtil::writeToFile(UploadDBManager::filePath(), file));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^upload history refused:")));
        db->init();
        QVERIFY(!db->isOpen());
        QVERIFY(!db->insertImage(row(QStringLiteral("a"), timeOf(1))));
        QVERIFY(db->queryImageList(1, 15).isEmpty());
        db->close();
        QCOMPARE(FileUtil::readFile(UploadDBManager::filePath()), file);
    }

    // The failure is a warning in the log, the rest of the program goes on.
    void unopenableFileFailsQuietly()
    {
        auto* db = UploadDBManager::instance();
        db->close();
        // A file where the database folder should be: the folder cannot be made.
        const QString upload = FileUtil::getAppdataDir() + QStringLiteral("/upload");
        QDir(upload).removeRecursively();
        QVERIFY(QDir().mkpath(upload));
        QFile blocker(upload + QStringLiteral("/db"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^open db failed:")));
        db->init();
        QVERIFY(!db->isOpen());
        QVERIFY(!db->insertImage(row(QStringLiteral("a"), timeOf(1))));
        QVERIFY(!db->deleteImage(QStringLiteral("a")));
        QVERIFY(db->queryImageList(1, 15).isEmpty());
        QCOMPARE(db->queryTotalCount(), 0);
        db->close();
        QFile::remove(upload + QStringLiteral("/db"));
    }
};

DORVIK_TEST_MAIN(TestUploadHistory)
#include "tst_upload_history.moc"
