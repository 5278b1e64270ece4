#include "TestSupport.h"

#include "AIChatTestSupport.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtConcurrent/QtConcurrentRun>

using namespace aichattest;

namespace {

AIChatMessageData answer(const QString& user, qint64 receiveId, const QDateTime& time, const QStringList& urls)
{
    AIChatMessageData m;
    m.userKey = user;
    m.byMe = false;
    m.timestamp = time;
    m.receiveId = receiveId;
    m.imageUrls = urls;
    m.networkImageUrls = urls;
    return m;
}

AIChatMessageData prompt(const QString& user, qint64 receiveId, const QString& text)
{
    AIChatMessageData m;
    m.userKey = user;
    m.byMe = true;
    m.timestamp = QDateTime::currentDateTime();
    m.sendMessage = text;
    m.receiveId = receiveId;
    return m;
}

QStringList columnsOf(const QString& path)
{
    QStringList names;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspect"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("PRAGMA table_info(ai_messages)"));
            while (q.next())
                names << q.value(1).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspect"));
    return names;
}

}  // namespace

// The message record, its map form and the SQLite store of the AI chat.
class TestAiChatStore : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        clearAiFolder();
        AIMessageStore::resetExpiryThrottle();
    }

    void mapFormHasTheTwentyKeys()
    {
        AIChatMessageData m;
        const QVariantMap map = messageDataToMap(m);
        QCOMPARE(map.size(), 20);
        QVERIFY(map.contains(QStringLiteral("userId")));
        QVERIFY(!map.contains(QStringLiteral("userKey")));
        QCOMPARE(map.value(QStringLiteral("sendIsSuccess")).toBool(), true);
        QCOMPARE(map.value(QStringLiteral("imageCount")).toInt(), 1);

        m.userKey = QStringLiteral("account:7");
        m.receiveId = 5000000000LL;
        m.imageUrls = QStringList{"a", "b"};
        m.inSendding = true;
        m.transientId = QStringLiteral("t");
        const AIChatMessageData back = messageDataFromMap(messageDataToMap(m));
        QCOMPARE(back.userKey, m.userKey);
        QCOMPARE(back.receiveId, m.receiveId);
        QCOMPARE(back.imageUrls, m.imageUrls);
        QVERIFY(back.inSendding);
        QCOMPARE(back.transientId, m.transientId);
    }

    void imageCountReadsAtLeastOne_data()
    {
        QTest::addColumn<QVariant>("given");
        QTest::addColumn<int>("read");
        QTest::newRow("missing") << QVariant() << 1;
        QTest::newRow("0") << QVariant(0) << 1;
        QTest::newRow("1") << QVariant(1) << 1;
        QTest::newRow("-3") << QVariant(-3) << 1;
        QTest::newRow("4") << QVariant(4) << 4;
    }

    void imageCountReadsAtLeastOne()
    {
        QFETCH(QVariant, given);
        QFETCH(int, read);
        QVariantMap map;
        if (given.isValid())
            map.insert(QStringLiteral("imageCount"), given);
        QCOMPARE(messageDataFromMap(map).imageCount, read);

        // The store keeps the same rule.
        AIMessageStore store;
        AIChatMessageData m = prompt(QStringLiteral("u"), 1, QStringLiteral("p"));
        m.imageCount = given.isValid() ? given.toInt() : 1;
        QVERIFY(store.insertMessage(m));
        QCOMPARE(m.imageCount, given.isValid() ? given.toInt() : 1);  // unchanged in memory
        QCOMPARE(store.loadMessages(QStringLiteral("u")).first().toMap().value("imageCount").toInt(), read);
    }

    void stringListsAreCompactJson_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("empty array") << "[]" << QStringList();
        QTest::newRow("two") << "[\"a\",\"b\"]" << QStringList{"a", "b"};
        QTest::newRow("object") << "{}" << QStringList();
        QTest::newRow("mixed") << "[1,\"a\"]" << QStringList{"", "a"};
        QTest::newRow("blank") << "   " << QStringList();
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("not json") << "a,b" << QStringList();
    }

    void stringListsAreCompactJson()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, list);
        AIMessageStore store;
        QCOMPARE(store.decodeStringList(text), list);
        QCOMPARE(store.encodeStringList({}), QStringLiteral("[]"));
        QCOMPARE(store.encodeStringList({"a", "b"}), QStringLiteral("[\"a\",\"b\"]"));
    }

    void tableIsCreatedAsSpecified()
    {
        AIMessageStore store;
        QVERIFY(QFile::exists(aiFolder() + QStringLiteral("/AIMessage.db")));
        QCOMPARE(store.databasePath(), aiFolder() + QStringLiteral("/AIMessage.db"));
        QString text;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("schema"));
            db.setDatabaseName(store.databasePath());
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'ai_messages'")));
            QVERIFY(q.next());
            text = q.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("schema"));
        QVERIFY2(text.endsWith(QStringLiteral(
                     "ai_messages (id INTEGER PRIMARY KEY AUTOINCREMENT,userKey TEXT NOT NULL,byMe INTEGER NOT "
                     "NULL,timestamp TEXT NOT NULL,sendMessage TEXT,sendIsSuccess INTEGER NOT NULL,receiveId INTEGER "
                     "NOT NULL DEFAULT 0,imageUrls TEXT,networkImageUrls TEXT,localImageUrls TEXT,imageIds "
                     "TEXT,isLike INTEGER NOT NULL DEFAULT 0,isUnLike INTEGER NOT NULL DEFAULT 0,styleId INTEGER NOT "
                     "NULL DEFAULT 0,scale INTEGER NOT NULL DEFAULT 0,style INTEGER NOT NULL DEFAULT 0,imageCount "
                     "INTEGER NOT NULL DEFAULT 1)")),
                 qPrintable(text));
    }

    void insertWritesTheRowIdAndValuesAreBound()
    {
        AIMessageStore store;
        // Quotes and SQL in the values are stored as text.
        AIChatMessageData m =
            prompt(QStringLiteral("guest:x' OR '1'='1"), 9, QStringLiteral("a'); DROP TABLE ai_messages;--"));
        QCOMPARE(m.id, qint64(0));
        QVERIFY(store.insertMessage(m));
        QVERIFY(m.id > 0);
        const QVariantList rows = store.loadMessages(m.userKey);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().toMap().value("sendMessage").toString(), m.sendMessage);
        QCOMPARE(rows.first().toMap().value("id").toLongLong(), m.id);
        QVERIFY(store.loadMessages(QStringLiteral("guest:x")).isEmpty());
        QVERIFY(store.loadMessages(QStringLiteral("other")).isEmpty());
    }

    void timestampsRoundTripWithMilliseconds()
    {
        AIMessageStore store;
        const QDateTime time(QDate(2025, 3, 1), QTime(14, 5, 9, 123));
        AIChatMessageData m = answer(QStringLiteral("u"), 3, time, {"x"});
        QVERIFY(store.insertMessage(m));
        QCOMPARE(store.loadMessages(QStringLiteral("u")).first().toMap().value("timestamp").toDateTime(), time);
    }

    void recentMessagesAreTheNewestOldestFirst()
    {
        AIMessageStore store;
        for (int i = 0; i < 130; ++i) {
            AIChatMessageData m = prompt(QStringLiteral("u"), i, QString::number(i));
            QVERIFY(store.insertMessage(m));
        }
        const QVariantList recent = store.loadRecentMessages(QStringLiteral("u"), 120);
        QCOMPARE(recent.size(), 120);
        QCOMPARE(recent.first().toMap().value("sendMessage").toString(), QStringLiteral("10"));
        QCOMPARE(recent.last().toMap().value("sendMessage").toString(), QStringLiteral("129"));
        QVERIFY(store.loadRecentMessages(QStringLiteral("u"), 0).isEmpty());
    }

    void historyPagesAnswersWithPictures_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("returned");
        QTest::addColumn<bool>("hasMore");
        QTest::newRow("24 of 24") << 24 << 0 << 24 << 24 << false;
        QTest::newRow("24 of 25") << 25 << 0 << 24 << 24 << true;
        QTest::newRow("second page") << 25 << 24 << 24 << 1 << false;
        QTest::newRow("limit 0") << 5 << 0 << 0 << 0 << false;
        QTest::newRow("offset -5") << 5 << -5 << 24 << 5 << false;
    }

    void historyPagesAnswersWithPictures()
    {
        QFETCH(int, rows);
        QFETCH(int, offset);
        QFETCH(int, limit);
        QFETCH(int, returned);
        QFETCH(bool, hasMore);
        AIMessageStore store;
        const QDateTime start = QDateTime::currentDateTime().addDays(-1);
        for (int i = 0; i < rows; ++i) {
            AIChatMessageData m = answer(QStringLiteral("u"), i + 1, start.addSecs(i), {"http://h/p.png"});
            QVERIFY(store.insertMessage(m));
        }
        // Prompts, answers without pictures and other users never show.
        AIChatMessageData p = prompt(QStringLiteral("u"), 1, QStringLiteral("p"));
        AIChatMessageData none = answer(QStringLiteral("u"), 99, start, {});
        AIChatMessageData other = answer(QStringLiteral("v"), 98, start, {"http://h/q.png"});
        QVERIFY(store.insertMessage(p) && store.insertMessage(none) && store.insertMessage(other));
        bool more = !hasMore;
        const QVariantList page = store.loadHistoryMessages(QStringLiteral("u"), offset, limit, &more);
        QCOMPARE(page.size(), returned);
        QCOMPARE(more, hasMore);
        if (returned > 0 && offset <= 0)
            QCOMPARE(page.first().toMap().value("receiveId").toLongLong(), qint64(rows));  // newest first
    }

    void historyOrdersEqualTimesByIdDescending()
    {
        AIMessageStore store;
        const QDateTime time = QDateTime::currentDateTime();
        AIChatMessageData a = answer(QStringLiteral("u"), 1, time, {"x"});
        AIChatMessageData b = answer(QStringLiteral("u"), 2, time, {"y"});
        QVERIFY(store.insertMessage(a) && store.insertMessage(b));
        const QVariantList page = store.loadHistoryMessages(QStringLiteral("u"), 0, 24, nullptr);
        QCOMPARE(page.size(), 2);
        QCOMPARE(page.at(0).toMap().value("id").toLongLong(), b.id);
        QCOMPARE(page.at(1).toMap().value("id").toLongLong(), a.id);
    }

    void promptOfAnAnswerAndUpdates()
    {
        AIMessageStore store;
        AIChatMessageData first = prompt(QStringLiteral("u"), 7, QStringLiteral("old"));
        AIChatMessageData second = prompt(QStringLiteral("u"), 7, QStringLiteral("new"));
        AIChatMessageData reply = answer(QStringLiteral("u"), 7, QDateTime::currentDateTime(), {"n"});
        QVERIFY(store.insertMessage(first) && store.insertMessage(second) && store.insertMessage(reply));
        QCOMPARE(store.loadSendMessageByReceiveId(QStringLiteral("u"), 7).value("sendMessage").toString(),
                 QStringLiteral("new"));
        QVERIFY(store.loadSendMessageByReceiveId(QStringLiteral("v"), 7).isEmpty());
        QVERIFY(store.loadSendMessageByReceiveId(QStringLiteral("u"), 8).isEmpty());

        QVERIFY(store.updateImageCacheUrls(QStringLiteral("u"), 7, {"file:///l.png"}, {"n"}, {"file:///l.png"}));
        QVERIFY(store.updateFeedback(QStringLiteral("u"), 7, true, false));
        QVERIFY(store.updateFeedback(QStringLiteral("u"), 404, true, false));  // ran, nothing matched
        const QVariantList rows = store.loadMessages(QStringLiteral("u"));
        const QVariantMap stored = rows.last().toMap();
        QCOMPARE(stored.value("localImageUrls").toStringList(), QStringList{"file:///l.png"});
        QVERIFY(stored.value("isLike").toBool());
        QVERIFY(!stored.value("isUnLike").toBool());
        // The prompts keep their values.
        QCOMPARE(rows.first().toMap().value("isLike").toBool(), false);

        QVERIFY(store.removeUserData(QStringLiteral("   ")));
        QCOMPARE(store.loadMessages(QStringLiteral("u")).size(), 3);
        QVERIFY(store.removeUserData(QStringLiteral("u")));
        QVERIFY(store.loadMessages(QStringLiteral("u")).isEmpty());
    }

    void oldFileGainsTheTwoColumns()
    {
        QDir().mkpath(aiFolder());
        const QString path = aiFolder() + QStringLiteral("/AIMessage.db");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral(
                "CREATE TABLE ai_messages (id INTEGER PRIMARY KEY AUTOINCREMENT,userKey TEXT NOT NULL,byMe INTEGER "
                "NOT NULL,timestamp TEXT NOT NULL,sendMessage TEXT,sendIsSuccess INTEGER NOT NULL,receiveId INTEGER "
                "NOT NULL DEFAULT 0,imageUrls TEXT,imageIds TEXT,isLike INTEGER NOT NULL DEFAULT 0,isUnLike INTEGER "
                "NOT NULL DEFAULT 0,styleId INTEGER NOT NULL DEFAULT 0,scale INTEGER NOT NULL DEFAULT 0,style "
                "INTEGER NOT NULL DEFAULT 0,imageCount INTEGER NOT NULL DEFAULT 1)")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO ai_messages (userKey, byMe, timestamp, sendIsSuccess, "
                                          "receiveId, imageUrls) VALUES ('u', 0, '%1', 1, 4, '[\"http://h/a.png\"]')")
                               .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs))));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("old"));
        QVERIFY(!columnsOf(path).contains(QStringLiteral("localImageUrls")));

        AIMessageStore store;
        const QStringList columns = columnsOf(path);
        QVERIFY(columns.contains(QStringLiteral("networkImageUrls")));
        QVERIFY(columns.contains(QStringLiteral("localImageUrls")));
        QVERIFY(columns.indexOf(QStringLiteral("networkImageUrls"))
                < columns.indexOf(QStringLiteral("localImageUrls")));
        const QVariantMap row = store.loadMessages(QStringLiteral("u")).first().toMap();
        QCOMPARE(row.value("imageUrls").toStringList(), QStringList{"http://h/a.png"});
        QVERIFY(row.value("networkImageUrls").toStringList().isEmpty());
        QVERIFY(row.value("localImageUrls").toStringList().isEmpty());
    }

    void instancesHaveTheirOwnConnections()
    {
        AIMessageStore mine;
        QString taskConnection;
        {
            AIMessageStore task;
            taskConnection = task.connectionName();
            QVERIFY(taskConnection != mine.connectionName());
            QVERIFY(taskConnection.startsWith(QStringLiteral("ai_message_store_")));
            AIChatMessageData m = prompt(QStringLiteral("u"), 1, QStringLiteral("from task"));
            QVERIFY(task.insertMessage(m));
        }
        QVERIFY(!QSqlDatabase::contains(taskConnection));
        QVERIFY(QSqlDatabase::contains(mine.connectionName()));
        QCOMPARE(mine.loadMessages(QStringLiteral("u")).size(), 1);
        // A store made on a pool thread reads the same file.
        const int seen =
            QtConcurrent::run([] { return AIMessageStore().loadMessages(QStringLiteral("u")).size(); }).result();
        QCOMPARE(seen, 1);
    }

    // Old messages go with their cached pictures, but only files inside
    // the "ai" folder are deleted: a stored path outside it, a path that
    // differs from the folder only in letter case and a link pointing out
    // of it all survive.
    void expiryDeletesOnlyInsideTheAiFolder()
    {
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        const QString cache = aiFolder() + QStringLiteral("/image_cache/abc");
        QVERIFY(QDir().mkpath(cache));
        const QString inside = cache + QStringLiteral("/1_0_x.png");
        const QString outsideFile = outside.filePath(QStringLiteral("keep.png"));
        const QString otherCase = FileUtil::getAppdataDir() + QStringLiteral("/AI/keep.png");
        QVERIFY(QDir().mkpath(FileUtil::getAppdataDir() + QStringLiteral("/AI")));
        const QString link = aiFolder() + QStringLiteral("/link.png");
        for (const QString& file : {inside, outsideFile, otherCase}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        QVERIFY(QFile::link(outsideFile, link));
        {
            AIMessageStore store;
            AIChatMessageData old = answer(QStringLiteral("u"), 1, QDateTime::currentDateTime().addDays(-61), {"a"});
            old.localImageUrls = QStringList{QUrl::fromLocalFile(inside).toString(), outsideFile, otherCase,
                                             QUrl::fromLocalFile(link).toString(), QStringLiteral("  ")};
            AIChatMessageData fresh = answer(QStringLiteral("v"), 2, QDateTime::currentDateTime().addDays(-59), {"b"});
            QVERIFY(store.insertMessage(old) && store.insertMessage(fresh));
        }
        AIMessageStore::resetExpiryThrottle();
        AIMessageStore store;
        QVERIFY(!QFile::exists(inside));
        QVERIFY(QFile::exists(outsideFile));
        QVERIFY(QFile::exists(otherCase));
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(store.loadMessages(QStringLiteral("u")).isEmpty());
        QCOMPARE(store.loadMessages(QStringLiteral("v")).size(), 1);
        QVERIFY(QFileInfo(aiFolder() + QStringLiteral("/image_cache")).isDir());
        QDir(FileUtil::getAppdataDir() + QStringLiteral("/AI")).removeRecursively();
    }

    void expirySweepsOldCacheFiles()
    {
        const QString folder = aiFolder() + QStringLiteral("/image_cache/user");
        QVERIFY(QDir().mkpath(folder));
        const QString old = folder + QStringLiteral("/old.png");
        const QString fresh = folder + QStringLiteral("/fresh.png");
        const QString emptyFolder = aiFolder() + QStringLiteral("/image_cache/gone");
        QVERIFY(QDir().mkpath(emptyFolder));
        for (const QString& file : {old, fresh}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        {
            QFile f(old);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(-70), QFileDevice::FileModificationTime));
        }
        AIMessageStore store;
        QVERIFY(!QFile::exists(old));
        QVERIFY(QFile::exists(fresh));
        QVERIFY(!QFileInfo::exists(emptyFolder));
    }

    void expiryRunsOncePerSixHours()
    {
        {
            AIMessageStore first;
        }  // trims now
        AIMessageStore store;
        AIChatMessageData old = answer(QStringLiteral("u"), 1, QDateTime::currentDateTime().addDays(-61), {"a"});
        QVERIFY(store.insertMessage(old));
        {
            AIMessageStore second;
        }
        // Another thread's store does not trim again either.
        QtConcurrent::run([] { AIMessageStore third; }).waitForFinished();
        QCOMPARE(store.loadMessages(QStringLiteral("u")).size(), 1);
        AIMessageStore::resetExpiryThrottle();
        {
            AIMessageStore fourth;
        }
        QVERIFY(store.loadMessages(QStringLiteral("u")).isEmpty());
    }
};

DORVIK_TEST_MAIN(TestAiChatStore)
#include "tst_aichat_store.moc"
