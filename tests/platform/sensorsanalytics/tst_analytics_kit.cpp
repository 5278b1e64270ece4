// The analytics kit: property nodes, records, names and ids, the queue with
// its limit and staging file, batched flushes through a sender.

#include "StreamCapture.h"
#include "TestSupport.h"
#include "FileSizeLimit.h"
#include "AppendOnlyFile.h"

#include "SensorsAnalyticsSdk.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cmath>

using sensors_analytics::PropertiesNode;
using sensors_analytics::Sdk;

namespace {

// The sender the kit gets: it answers as the test says and keeps what it
// was given.
struct SenderScript {
    bool accept = true;
    std::function<void()> duringSend;
    std::vector<std::string> batches;
    std::vector<std::string> urls;
};
SenderScript g_script;

class ScriptedSender : public sensors_analytics::Sender {
public:
    explicit ScriptedSender(std::string url) : m_url(std::move(url)) {}
    bool Send(const std::string& data, const sensors_analytics::HeaderList& headers) override
    {
        g_script.batches.push_back(data);
        g_script.urls.push_back(m_url);
        if (!headers.empty())
            return false;
        if (g_script.duringSend) {
            auto once = std::move(g_script.duringSend);
            g_script.duringSend = nullptr;
            once();
        }
        return g_script.accept;
    }

private:
    std::string m_url;
};

QJsonObject parsed(const std::string& json)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
}

QStringList eventsOf(const std::vector<std::string>& records)
{
    QStringList names;
    for (const std::string& record : records)
        names << parsed(record).value(QStringLiteral("event")).toString();
    return names;
}

QByteArray fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestAnalyticsKit : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_folder;
    QString staging() const { return m_folder.filePath(QStringLiteral("track/data/staging_file")); }
    bool start(const std::string& id = "anon-1", bool login = false, int limit = 200)
    {
        return Sdk::Init(staging().toStdString(), "http://collector.test/sa?project=default", id, login, limit);
    }

private slots:
    void init()
    {
        g_script = SenderScript();
        Sdk::SetSenderFactory([](const std::string& url) { return std::make_unique<ScriptedSender>(url); });
    }
    void cleanup()
    {
        Sdk::Shutdown();
        QFile::remove(staging());
    }

    void textValuesAreCheckedBeforeTheyAreKept()
    {
        PropertiesNode node;
        QVERIFY(node.SetString("k", std::string(PropertiesNode::kMaxStringBytes, 'a')));
        QByteArray errors;
        {
            testsupport::StreamCapture err(2);
            QVERIFY(!node.SetString("k", std::string(PropertiesNode::kMaxStringBytes + 1, 'b')));
            QVERIFY(!node.SetString("k", "caf\xc3"));       // cut sequence
            QVERIFY(!node.SetString("k", "\xc0\xaf"));      // overlong "/"
            QVERIFY(!node.SetString("k", "\xed\xa0\x80"));  // surrogate
            QVERIFY(!node.SetString("fresh", "\xff"));
            errors = err.text();
        }
        QCOMPARE(errors.count('\n'), 5);
        QVERIFY(errors.contains("longer than 8192 bytes"));
        QVERIFY(errors.contains("not valid UTF-8"));
        QCOMPARE(std::get<std::string>(node.value("k")), std::string(PropertiesNode::kMaxStringBytes, 'a'));
        QVERIFY(!node.contains("fresh"));
        QVERIFY(node.SetString("k", "形状 ✓"));
        QCOMPARE(node.size(), std::size_t(1));
    }

    void nothingHappensWithoutAnInstance()
    {
        PropertiesNode node;
        node.SetString("a", "b");
        Sdk::RegisterSuperProperties(node);
        QVERIFY(!Sdk::Track("Event", node));
        QVERIFY(!Sdk::ProfileSet(node));
        QVERIFY(!Sdk::Login("user"));
        QVERIFY(!Sdk::Flush());
        QVERIFY(!Sdk::IsStarted());
        QVERIFY(Sdk::QueuedRecords().empty());
        QVERIFY(Sdk::SuperProperties().empty());
        QVERIFY(g_script.batches.empty());
    }

    void idsAreChecked_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("255 characters") << QByteArray(255, 'x') << true;
        QTest::newRow("256 characters") << QByteArray(256, 'x') << false;
        // Ids travel inside the JSON records: only UTF-8 reads back.
        QTest::newRow("not UTF-8") << QByteArray("anon-\xff\xfe") << false;
        QTest::newRow("UTF-8") << QByteArray("匿名-1") << true;
    }
    void idsAreChecked()
    {
        QFETCH(QByteArray, id);
        QFETCH(bool, accepted);
        testsupport::StreamCapture err(2);
        QCOMPARE(start(id.toStdString()), accepted);
        QCOMPARE(Sdk::IsStarted(), accepted);
        QCOMPARE(err.text().isEmpty(), accepted);
        if (accepted) {
            QVERIFY(!Sdk::Login(std::string(256, 'y')));
            QVERIFY(!Sdk::Login(std::string()));
            QCOMPARE(Sdk::DistinctId(), id.toStdString());
        }
    }

    void eventsCarryTheSuperPropertiesAndTheirOwn()
    {
        QVERIFY(start());
        PropertiesNode super;
        super.SetString("a", "super");
        super.SetString("b", "super");
        Sdk::RegisterSuperProperties(super);
        PropertiesNode own;
        own.SetString("b", "own");
        own.SetNumber("c", 7);
        own.SetList("tags", {"x", "y"});
        QVERIFY(Sdk::Track("PCMakeClick", own));

        const QJsonObject record = parsed(Sdk::QueuedRecords().back());
        QCOMPARE(record.value("type").toString(), QStringLiteral("track"));
        QCOMPARE(record.value("event").toString(), QStringLiteral("PCMakeClick"));
        QCOMPARE(record.value("distinct_id").toString(), QStringLiteral("anon-1"));
        const QJsonObject properties = record.value("properties").toObject();
        QCOMPARE(properties.value("a").toString(), QStringLiteral("super"));
        QCOMPARE(properties.value("b").toString(), QStringLiteral("own"));
        QCOMPARE(properties.value("c").toInt(), 7);
        QCOMPARE(properties.value("tags").toArray(), QJsonArray({"x", "y"}));
        QVERIFY(!properties.contains("$is_login_id"));
        QCOMPARE(record.value("lib").toObject(),
                 QJsonObject({{"$lib", "cpp"}, {"$lib_version", "1.1.0"}, {"$lib_method", "code"}}));
        QCOMPARE(record.value("identities").toObject(), QJsonObject({{"$identity_anonymous_id", "anon-1"}}));
        QVERIFY(record.value("_track_id").isDouble());
        QVERIFY(record.value("time").toDouble() > 0);
        QVERIFY(!record.contains("project"));
        QVERIFY(!record.contains("original_id"));

        // "$time" and "$project" leave the properties for the record.
        PropertiesNode special;
        special.SetDateTime("$time", 1700000000123);
        special.SetString("$project", "other");
        QVERIFY(Sdk::Track("Timed", special));
        const QJsonObject timed = parsed(Sdk::QueuedRecords().back());
        QCOMPARE(qint64(timed.value("time").toDouble()), Q_INT64_C(1700000000123));
        QCOMPARE(timed.value("project").toString(), QStringLiteral("other"));
        QVERIFY(!timed.value("properties").toObject().contains("$time"));
        QVERIFY(!timed.value("properties").toObject().contains("$project"));

        // Profile records carry their own properties alone.
        PropertiesNode profile;
        profile.SetNumber("user_identity", 0);
        QVERIFY(Sdk::ProfileSet(profile));
        const QJsonObject set = parsed(Sdk::QueuedRecords().back());
        QCOMPARE(set.value("type").toString(), QStringLiteral("profile_set"));
        QCOMPARE(set.value("properties").toObject(), QJsonObject({{"user_identity", 0}}));
        QVERIFY(!set.contains("event"));
    }

    void badNamesRefuseTheWholeRecord_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("kind");  // 0 text, 1 number, 2 date-time
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "Event"
                               << "key" << 0 << true;
        QTest::newRow("dollar and underscore") << "$pageview"
                                               << "_key$1" << 0 << true;
        QTest::newRow("100 characters") << QString(100, 'e') << QString(100, 'k') << 0 << true;
        QTest::newRow("hyphen in a key") << "Event"
                                         << "page-code" << 0 << false;
        QTest::newRow("digit first") << "1Event"
                                     << "key" << 0 << false;
        QTest::newRow("empty name") << ""
                                    << "key" << 0 << false;
        QTest::newRow("101 characters") << "Event" << QString(101, 'k') << 0 << false;
        QTest::newRow("space") << "My Event"
                               << "key" << 0 << false;
        QTest::newRow("$time as text") << "Event"
                                       << "$time" << 0 << false;
        QTest::newRow("$time as date-time") << "Event"
                                            << "$time" << 2 << true;
        QTest::newRow("$project as number") << "Event"
                                            << "$project" << 1 << false;
    }
    void badNamesRefuseTheWholeRecord()
    {
        QFETCH(QString, event);
        QFETCH(QString, key);
        QFETCH(int, kind);
        QFETCH(bool, accepted);
        QVERIFY(start());
        PropertiesNode node;
        node.SetString("fine", "value");
        if (kind == 0)
            node.SetString(key.toStdString(), "value");
        else if (kind == 1)
            node.SetNumber(key.toStdString(), 3);
        else
            node.SetDateTime(key.toStdString(), 1000);
        QByteArray errors;
        {
            testsupport::StreamCapture err(2);
            QCOMPARE(Sdk::Track(event.toStdString(), node), accepted);
            errors = err.text();
        }
        QCOMPARE(Sdk::QueuedRecords().size(), std::size_t(accepted ? 1 : 0));
        QCOMPARE(errors.count('\n'), accepted ? 0 : 1);
    }

    void superPropertiesWithBadKeysAreLeftOut()
    {
        QVERIFY(start());
        PropertiesNode node;
        node.SetString("good", "1");
        node.SetString("bad-key", "2");
        {
            testsupport::StreamCapture err(2);
            Sdk::RegisterSuperProperties(node);
            QVERIFY(err.text().contains("bad-key"));
        }
        QCOMPARE(Sdk::SuperProperties().keys(), std::vector<std::string>{"good"});
        QVERIFY(Sdk::Track("Event"));
    }

    void signUpAndIdentity()
    {
        QVERIFY(start());
        QVERIFY(Sdk::Login("user-9"));
        QCOMPARE(Sdk::DistinctId(), std::string("user-9"));
        QVERIFY(Sdk::IsLoginId());
        const QJsonObject signUp = parsed(Sdk::QueuedRecords().back());
        QCOMPARE(signUp.value("type").toString(), QStringLiteral("track_signup"));
        QCOMPARE(signUp.value("event").toString(), QStringLiteral("$SignUp"));
        QCOMPARE(signUp.value("original_id").toString(), QStringLiteral("anon-1"));
        QCOMPARE(signUp.value("properties").toObject().value("$is_login_id").toBool(), true);
        QCOMPARE(signUp.value("identities").toObject(),
                 QJsonObject({{"$identity_anonymous_id", "anon-1"}, {"$identity_login_id", "user-9"}}));
        // The same login again adds nothing.
        QVERIFY(Sdk::Login("user-9"));
        QCOMPARE(Sdk::QueuedRecords().size(), std::size_t(1));

        Sdk::Identify("anon-2", false);
        QCOMPARE(Sdk::DistinctId(), std::string("anon-2"));
        QVERIFY(!Sdk::IsLoginId());
        QVERIFY(Sdk::Track("Later"));
        const QJsonObject later = parsed(Sdk::QueuedRecords().back());
        QCOMPARE(later.value("distinct_id").toString(), QStringLiteral("anon-2"));
        QVERIFY(!later.value("properties").toObject().contains("$is_login_id"));
        Sdk::Identify(std::string(256, 'z'), true);
        QCOMPARE(Sdk::DistinctId(), std::string("anon-2"));
    }

    void theQueueKeepsTheNewestRecords()
    {
        QVERIFY(start("anon-1", false, 3));
        for (int i = 0; i < 5; ++i)
            QVERIFY(Sdk::Track("e" + std::to_string(i)));
        QCOMPARE(eventsOf(Sdk::QueuedRecords()), QStringList({"e2", "e3", "e4"}));
    }

    void flushSendsBatchesOfThirty()
    {
        QVERIFY(start());
        for (int i = 0; i < 65; ++i)
            QVERIFY(Sdk::Track("e" + std::to_string(i)));
        QVERIFY(Sdk::Flush());
        QCOMPARE(int(g_script.batches.size()), 3);
        const std::vector<int> sizes = {30, 30, 5};
        int next = 0;
        for (std::size_t b = 0; b < g_script.batches.size(); ++b) {
            const QJsonArray batch = QJsonDocument::fromJson(QByteArray::fromStdString(g_script.batches[b])).array();
            QCOMPARE(batch.size(), sizes[b]);
            for (const QJsonValue& record : batch)
                QCOMPARE(record.toObject().value("event").toString(), QStringLiteral("e%1").arg(next++));
        }
        QCOMPARE(g_script.urls.front(), std::string("http://collector.test/sa?project=default"));
        QVERIFY(Sdk::QueuedRecords().empty());
        QVERIFY(fileText(staging()).isEmpty());
        // Nothing left: nothing sent.
        QVERIFY(Sdk::Flush());
        QCOMPARE(int(g_script.batches.size()), 3);
    }

    void aFailedBatchStaysForTheNextFlush()
    {
        QVERIFY(start());
        QVERIFY(Sdk::Track("kept"));
        g_script.accept = false;
        QVERIFY(!Sdk::Flush());
        QCOMPARE(eventsOf(Sdk::QueuedRecords()), QStringList({"kept"}));
        QVERIFY(fileText(staging()).contains("\"event\":\"kept\""));
        g_script.accept = true;
        QVERIFY(Sdk::Flush());
        QCOMPARE(int(g_script.batches.size()), 2);
        QCOMPARE(g_script.batches[0], g_script.batches[1]);
        QVERIFY(Sdk::QueuedRecords().empty());
    }

    void recordsAddedWhileSendingAreKept()
    {
        QVERIFY(start());
        QVERIFY(Sdk::Track("first"));
        // The kit's lock is free while a batch is on its way.
        g_script.duringSend = [] { QVERIFY(Sdk::Track("meanwhile")); };
        QVERIFY(Sdk::Flush());
        QCOMPARE(int(g_script.batches.size()), 2);
        QCOMPARE(eventsOf({g_script.batches[1].substr(1, g_script.batches[1].size() - 2)}), QStringList({"meanwhile"}));
        QVERIFY(Sdk::QueuedRecords().empty());
    }

    void withoutASenderNothingIsLost()
    {
        Sdk::SetSenderFactory(nullptr);
        QVERIFY(start());
        QVERIFY(Sdk::Track("waiting"));
        QVERIFY(!Sdk::Flush());
        QCOMPARE(eventsOf(Sdk::QueuedRecords()), QStringList({"waiting"}));
    }

    // Values JSON cannot hold are refused when they are set: every record
    // stays readable, by the collector and after a restart.
    void valuesJsonCannotHoldAreRefused()
    {
        PropertiesNode node;
        QByteArray errors;
        {
            testsupport::StreamCapture err(2);
            node.SetNumber("nan", std::nan(""));
            node.SetNumber("inf", -HUGE_VAL);
            QVERIFY(!node.SetList("list", {"fine", "caf\xc3"}));
            QVERIFY(!node.SetList("list", {std::string(PropertiesNode::kMaxStringBytes + 1, 'l')}));
            errors = err.text();
        }
        QCOMPARE(errors.count('\n'), 4);
        QVERIFY(errors.contains("not a finite number"));
        QVERIFY(node.empty());
        node.SetNumber("speed", 12.5);
        QVERIFY(node.SetList("list", {"vinyl", "形状"}));

        QVERIFY(start());
        QVERIFY(Sdk::Track("CutStarted", node));
        const std::vector<std::string> queued = Sdk::QueuedRecords();
        QCOMPARE(queued.size(), std::size_t(1));
        const QJsonObject properties = parsed(queued.front()).value(QStringLiteral("properties")).toObject();
        QCOMPARE(properties.value(QStringLiteral("speed")).toDouble(), 12.5);
        QCOMPARE(properties.value(QStringLiteral("list")).toArray().at(1).toString(), QStringLiteral("形状"));
        Sdk::Shutdown();
        QVERIFY(start());
        QCOMPARE(Sdk::QueuedRecords(), queued);
    }

    // The staging file holds the user's and the device's ids: under a umask
    // of 022 it is the user's alone, wherever it lies, when an append makes
    // it, when it is rewritten whole, and when an older run left it open to
    // others.
    void stagingFileIsTheUsersAloneUnderUmask022()
    {
        const mode_t umaskBefore = ::umask(022);
        QVERIFY(start("anon-1", false, 4));
        QVERIFY(Sdk::Track("made"));
        const bool madeOwnerOnly = testsupport::ownerOnly(staging());
        // Past the limit and a batch, the file is written anew from the queue.
        for (int i = 0; i < 4 + Sdk::kFlushBatchSize; ++i)
            QVERIFY(Sdk::Track("more_" + std::to_string(i)));
        const int rewrittenLines = fileText(staging()).count('\n');
        const bool rewrittenOwnerOnly = testsupport::ownerOnly(staging());
        Sdk::Shutdown();
        QFile::setPermissions(staging(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                             | QFileDevice::ReadOther);
        QVERIFY(start("anon-1", false, 4));
        QVERIFY(Sdk::Track("appended"));
        const bool appendedOwnerOnly = testsupport::ownerOnly(staging());
        ::umask(umaskBefore);
        QVERIFY(madeOwnerOnly);
        QVERIFY2(rewrittenLines < 4 + Sdk::kFlushBatchSize, qPrintable(QString::number(rewrittenLines)));
        QVERIFY(rewrittenOwnerOnly);
        QVERIFY(appendedOwnerOnly);
        QVERIFY(fileText(staging()).contains("\"event\":\"appended\""));
    }

    void theQueueOutlivesARestart()
    {
        QVERIFY(start("anon-1", false, 4));
        for (int i = 0; i < 3; ++i)
            QVERIFY(Sdk::Track("run1_" + std::to_string(i)));
        Sdk::Shutdown();
        QVERIFY(!Sdk::IsStarted());
        QVERIFY(testsupport::ownerOnly(staging()));
        // A torn last line (the program died while writing) is skipped.
        QFile file(staging());
        QVERIFY(file.open(QIODevice::Append));
        file.write("{\"type\":\"tr");
        file.close();

        QVERIFY(start("anon-1", false, 4));
        QCOMPARE(eventsOf(Sdk::QueuedRecords()), QStringList({"run1_0", "run1_1", "run1_2"}));
        QVERIFY(Sdk::Track("run2_0"));
        QVERIFY(Sdk::Track("run2_1"));
        Sdk::Shutdown();
        // Read back within the limit: the newest four.
        QVERIFY(start("anon-1", false, 4));
        QCOMPARE(eventsOf(Sdk::QueuedRecords()), QStringList({"run1_1", "run1_2", "run2_0", "run2_1"}));
        QVERIFY(Sdk::Flush());
        QCOMPARE(QJsonDocument::fromJson(QByteArray::fromStdString(g_script.batches.front())).array().size(), 4);
    }

    // A record that cannot be appended whole (a full disk; here no file may
    // grow past its size) leaves the file with its whole lines and is not
    // counted as on disk: the next record that can be written rewrites the
    // file with the whole queue, so a restart finds every record.
    void aRecordThatDoesNotReachTheFileIsWrittenLater()
    {
        QVERIFY(start());
        QVERIFY(Sdk::Track("first"));
        const QByteArray before = fileText(staging());
        QVERIFY(before.endsWith('\n'));
        {
            testsupport::FileSizeLimit limit(rlim_t(before.size() + 10));
            QVERIFY(limit.active());
            testsupport::StreamCapture errors(2);
            QVERIFY(Sdk::Track("cut_short"));
            QVERIFY(errors.text().contains("cannot write the staging file"));
        }
        QCOMPARE(fileText(staging()), before);
        QVERIFY(Sdk::Track("after"));
        Sdk::Shutdown();
        for (const QByteArray& line : fileText(staging()).split('\n'))
            QVERIFY2(line.isEmpty() || QJsonDocument::fromJson(line).isObject(), line.constData());
        QVERIFY(start());
        QCOMPARE(eventsOf(Sdk::QueuedRecords()), QStringList({"first", "cut_short", "after"}));
    }

    // A record cut short that cannot be taken back (the file may not grow
    // past a few bytes more and cannot be cut shorter) is told as such; the
    // next record rewrites the file whole, so it holds whole lines only and a
    // restart finds every record.
    void aRecordCutShortIsToldAndTheFileWrittenWholeAgain()
    {
        QVERIFY(start());
        QVERIFY(Sdk::Track("first"));
        const QByteArray before = fileText(staging());
        {
            testsupport::AppendOnlyFile appendOnly(staging());
            if (!appendOnly.active())
                QSKIP("the file system or the user cannot make the staging file append-only");
            testsupport::FileSizeLimit limit(rlim_t(before.size() + 10));
            QVERIFY(limit.active());
            testsupport::StreamCapture errors(2);
            QVERIFY(Sdk::Track("cut_short"));
            QVERIFY2(errors.text().contains("a part of a record stays in it"), errors.text().constData());
        }
        QCOMPARE(fileText(staging()).size(), before.size() + 10);
        QVERIFY(Sdk::Track("after"));
        for (const QByteArray& line : fileText(staging()).split('\n'))
            QVERIFY2(line.isEmpty() || QJsonDocument::fromJson(line).isObject(), line.constData());
        Sdk::Shutdown();
        QVERIFY(start());
        QCOMPARE(eventsOf(Sdk::QueuedRecords()), QStringList({"first", "cut_short", "after"}));
    }

    void recordsReachTheFileAtFlushWhenNotAppended()
    {
        QVERIFY(start());
        Sdk::AppendRecordsToDisk(false);
        QVERIFY(Sdk::Track("in_memory"));
        QVERIFY(!fileText(staging()).contains("in_memory"));
        g_script.accept = false;
        QVERIFY(!Sdk::Flush());
        QVERIFY(fileText(staging()).contains("in_memory"));
        QVERIFY(Sdk::Track("at_shutdown"));
        Sdk::Shutdown();
        QVERIFY(fileText(staging()).contains("at_shutdown"));
    }

    void theConsoleLogNamesRecordsNotTheirProperties()
    {
        QVERIFY(start());
        Sdk::EnableLog(true);
        PropertiesNode node;
        node.SetString("MAC", "aa:bb");
        QByteArray errors;
        {
            testsupport::StreamCapture err(2);
            QVERIFY(Sdk::Track("Logged", node));
            errors = err.text();
        }
        QVERIFY(errors.contains("track Logged"));
        QVERIFY(!errors.contains("aa:bb"));
    }
};

DORVIK_TEST_CORE_MAIN(TestAnalyticsKit)
#include "tst_analytics_kit.moc"
